// NC contours from drawing objects: polygons, polylines broken up by the host's command, the log and
// the selection and object count around the command.

#include "SingletonsFixture.h"

#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCPolyLineDecomposer.h"
#include "LWNCBoards/machinings/PolyDefinitionList.h"
#include "RecordingTemplate.h"
#include "host/document/HostDrawing.h"

namespace {

// Checks how a drawing object becomes a list of line and arc segments, against a host whose
// drawing and command results the tests control. The decomposer tests build their objects, run
// Decompose into an empty segment list and then compare the segments, the log texts and what is
// left in the drawing. Drawing, application and logger are shared through the fixture, so object
// counts and log positions hold only when a test starts from a fresh state. The last test covers
// the numbering and joining of polyline definitions.
class NCPolyLineDecomposerTest : public SingletonsFixture {
protected:
    hostdoc::HostDrawing& doc() { return host().drawing(); }
    MCObjectHandle Poly(int16_t type, const std::vector<std::tuple<double, double, int16_t, double>>& vertices,
                        bool closed)
    {
        const MCObjectHandle h = type == ObjectType::kPolygon ? doc().CreatePolygon() : doc().CreatePolyline();
        for (const auto& [x, y, kind, radius] : vertices)
            doc().AddVertex(h, WorldPt(x, y), kind, radius, true);
        // Closing adds an edge but no vertex: four vertices give four segments when closed and
        // three when open.
        doc().SetClosed(h, closed);
        return h;
    }
    int CountObjects()
    {
        int n = 0;
        // The callback answers false so that the traversal runs on past each object, which a full
        // count needs.
        doc().Traverse(TraversalCode::kEverything, [&n](MCObjectHandle) {
            ++n;
            return false;
        });
        return n;
    }
    std::vector<std::string> Log()
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < NCLogger::Instance().GetCount(); ++i)
            out.push_back(NCLogger::Instance().GetEntry(i).GetText().bytes());
        return out;
    }
};

TEST_F(NCPolyLineDecomposerTest, ClosedPolygonGivesClosedLines)
{
    const MCObjectHandle polygon = Poly(ObjectType::kPolygon, {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 50, 0, 0}, {0, 50, 0, 0}},
                                        true);
    NCPolyLineSegmentList target;
    NCPolyLineDecomposer().Decompose(target, polygon);
    ASSERT_EQ(4, target.GetCount());
    // The closing edge is not among the vertices passed in; it leads from the last vertex back to
    // the first.
    EXPECT_EQ(WorldPt(0, 50), target.GetSegment(3).GetStart());
    EXPECT_EQ(WorldPt(0, 0), target.GetSegment(3).GetEnd());
    EXPECT_EQ((std::vector<std::string>{"Polyline - (4) segments", "L (0, 0) - (100, 0)", "L (100, 0) - (100, 50)",
                                        "L (100, 50) - (0, 50)", "L (0, 50) - (0, 0)"}),
              Log());
    EXPECT_TRUE(host().application().commandsRun.empty()) << "polygons need no command";
}

TEST_F(NCPolyLineDecomposerTest, PolylineWithAnArcGoesThroughTheCommand)
{
    // An unrelated selected line, there to show that the selection outlives the command.
    const MCObjectHandle other = doc().CreateLine(WorldPt(0, 0), WorldPt(1, 1));
    doc().SetSelected(other, true);
    const MCObjectHandle polyline =
        Poly(ObjectType::kPolyline, {{0, 0, VertexType::kCorner, 0}, {100, 0, VertexType::kArc, 50},
                                     {100, 50, VertexType::kCorner, 0}},
             false);
    // Counted once the test's own objects exist, so only something the decomposer leaves behind
    // can change it.
    const int before = CountObjects();
    NCPolyLineSegmentList target;
    NCPolyLineDecomposer().Decompose(target, polyline);
    ASSERT_EQ(2, target.GetCount());
    EXPECT_TRUE(target.GetSegment(0).IsArc()) << "reversed: the arc first";
    EXPECT_EQ(50, target.GetSegment(0).GetRadius());
    EXPECT_TRUE(target.GetSegment(1).IsLine());
    // Only the order of the pieces is reversed; the line itself still runs from (0, 0) to (50, 0).
    EXPECT_EQ(WorldPt(0, 0), target.GetSegment(1).GetStart());
    EXPECT_EQ(WorldPt(50, 0), target.GetSegment(1).GetEnd());
    const std::vector<std::string> log = Log();
    ASSERT_EQ(3u, log.size());
    EXPECT_EQ("Polyline - (2) segments", log[0]);
    // A find result of 0 means that the text begins this way; the arc's numbers are not compared.
    EXPECT_EQ(0u, log[1].find("A ("));
    EXPECT_EQ("L (0, 0) - (50, 0)", log[2]);
    EXPECT_EQ(before, CountObjects()) << "the copy and its pieces are gone";
    EXPECT_EQ((std::vector<MCObjectHandle>{other}), doc().SelectedObjects()) << "the selection as before";
    EXPECT_EQ(1u, host().application().commandsRun.size());
}

TEST_F(NCPolyLineDecomposerTest, FailingCommandIsLoggedAndCleanedUp)
{
    const MCObjectHandle other = doc().CreateLine(WorldPt(0, 0), WorldPt(1, 1));
    doc().SetSelected(other, true);
    const MCObjectHandle polyline = Poly(ObjectType::kPolyline, {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 50, 0, 0}}, false);
    // Makes the host's command report failure; the same number must turn up in the log text.
    host().application().decomposeResult = -20;
    const int before = CountObjects();
    NCPolyLineSegmentList target;
    NCPolyLineDecomposer().Decompose(target, polyline);
    EXPECT_EQ(before, CountObjects());
    EXPECT_EQ((std::vector<MCObjectHandle>{other}), doc().SelectedObjects());
    const std::vector<std::string> log = Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(0u, log[0].find("'Decompose' returned an error: -20")) << log[0];
    EXPECT_EQ(2, target.GetCount()) << "the copy itself is read when nothing was decomposed";
}

TEST_F(NCPolyLineDecomposerTest, OtherObjectsAndZeroLengthSegmentsAreSkipped)
{
    NCPolyLineSegmentList target;
    NCPolyLineDecomposer decomposer;
    decomposer.Decompose(target, doc().CreateText(WorldPt(0, 0), "x"));
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ("Invalid Object Type: 10", Log().at(0));
    // The doubled first vertex makes a segment of no length, which is dropped. The polygon is
    // open, so only (0, 0) - (10, 0) is left.
    const MCObjectHandle doubled = Poly(ObjectType::kPolygon, {{0, 0, 0, 0}, {0, 0, 0, 0}, {10, 0, 0, 0}}, false);
    NCPolyLineSegmentList lines;
    decomposer.Decompose(lines, doubled);
    EXPECT_EQ(1, lines.GetCount());
    EXPECT_EQ("Decompose", NCPolyLineDecomposer::GetDecomposeCommandName().bytes());
}

TEST_F(NCPolyLineDecomposerTest, DefinitionsAreNumberedFromTheStart)
{
    RecordingTemplate tmpl;
    NCPolyLine a, b;
    // Numbering starts one above the value given: 4 makes the first definition 5. The null entry
    // takes no number, so b gets 6. The list only points to a and b, which are declared first and
    // so outlive it.
    PolyDefinitionList list(4);
    list.Add(&a);
    list.Add(nullptr);
    list.Add(&b);
    EXPECT_EQ(5, a.GetDefinitionNumber());
    EXPECT_EQ(6, b.GetDefinitionNumber());
    EXPECT_EQ("DEF 5 Undefiniert\r\nDEF 6 Undefiniert", list.JoinDefinitions(tmpl).bytes());
    EXPECT_EQ("", PolyDefinitionList(0).JoinDefinitions(tmpl).bytes());
}

}  // namespace
