// The machining base, drillings, horizontal drillings and connectors: preparation into the machine's
// frame, groups, tool changes and what each kind writes.

#include "SingletonsFixture.h"

#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCPartOrigin.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "LWNCBoards/machinings/NCVerbinder.h"
#include "NCTestBoards.h"
#include "RecordingTemplate.h"

namespace {

// Boards are filled with machinings, prepared, and written to a template that records its calls.
// The tests compare those calls, the changed positions and the returned outputs.
class NCMachiningTest : public SingletonsFixture {
protected:
    // Its `calls` list grows with each section written, so tests clear it between cases. Sections
    // named in `off` are treated as not available in the template.
    RecordingTemplate tmpl;

    // The defaults, diameter 8 and depth 12, give an ordinary blind drilling, so a test names just
    // the values it is about.
    static std::unique_ptr<NCVertikaleBohrung> Drilling(double x, double y, double d = 8, double depth = 12)
    {
        return std::make_unique<NCVertikaleBohrung>(x, y, d, depth, "Use", 0, 0, "", false, "ART");
    }
    template <class T>
    T* Add(NCWerkstueck& board, std::unique_ptr<T> m)
    {
        // Taken before the move, since the unique_ptr is empty afterwards. The board owns the
        // machining, so the returned pointer is valid no longer than the board.
        T* raw = m.get();
        board.AddMachining(std::move(m));
        return raw;
    }
    static std::string LastLog()
    {
        const NCLogger& log = NCLogger::Instance();
        // Guards the empty log, where the index would be -1, and returns an empty string instead.
        return log.GetCount() ? log.GetEntry(log.GetCount() - 1).GetText().bytes() : std::string();
    }
};

// Preparation rewrites a position as seen from the stop corner. On a board of 600 by 400, corner 2
// turns x 100 into 600 - 100 = 500, corner 4 turns y 50 into 400 - 50 = 350, and corner 3 does
// both.
TEST_F(NCMachiningTest, PartOriginCornersMirrorThePosition)
{
    const struct {
        int corner;
        double x, y;
    } cases[] = {{1, 100, 50}, {2, 500, 50}, {3, 500, 350}, {4, 100, 350}};
    for (const auto& c : cases) {
        // A new board for each corner, because preparation overwrites the drilling's position and
        // a second run would start from mirrored values.
        auto board = TestBoard();
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        NCVertikaleBohrung* d = Add(*board, Drilling(100, 50));
        board->PrepareForExport(tmpl);
        EXPECT_EQ(c.x, d->GetX()) << "corner " << c.corner;
        EXPECT_EQ(c.y, d->GetY()) << "corner " << c.corner;
        EXPECT_EQ(0, d->GetEdgeStopX());
        // The finished position equals the output position here, as there is no stop to subtract.
        EXPECT_EQ(d->GetX(), d->GetFinishedX()) << "no edge stop without the format flag";
    }
}

// On a formatted board the edge at the stop corner shifts the position. The stop is subtracted
// after mirroring: corner 2 gives 600 - 100 = 500, then 500 - 2 = 498.
TEST_F(NCMachiningTest, EdgeStopShiftsFormattedBoards)
{
    const struct {
        int corner;
        // Corners 1 and 4 share the x stop 1, corners 2 and 3 the x stop 2. In y, corners 1 and 2
        // have 4, corners 3 and 4 have 3. Four different values show which edge was used.
        double stopX, stopY;
    } cases[] = {{1, 1, 4}, {2, 2, 4}, {3, 2, 3}, {4, 1, 3}};
    for (const auto& c : cases) {
        // The last argument switches the format flag on; without it the stops stay 0, as the test
        // before shows.
        auto board = TestBoard(600, 400, 19, true);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        NCVertikaleBohrung* d = Add(*board, Drilling(100, 50));
        board->PrepareForExport(tmpl);
        EXPECT_EQ(c.stopX, d->GetEdgeStopX()) << "corner " << c.corner;
        EXPECT_EQ(c.stopY, d->GetEdgeStopY()) << "corner " << c.corner;
        const double mirroredX = c.corner == 2 || c.corner == 3 ? 500 : 100;
        const double mirroredY = c.corner >= 3 ? 350 : 50;
        EXPECT_EQ(mirroredX - c.stopX, d->GetX());
        // The finished position is mirrored but does not contain the stop, unlike GetX.
        EXPECT_EQ(mirroredY, d->GetFinishedY());
    }
    // A separately formatted board keeps the offsets at 0.
    auto separate = TestBoard(600, 400, 19, true);
    // Set before preparation, because the offsets are worked out there.
    separate->SetGetrenntFormatiert(true);
    NCVertikaleBohrung* d = Add(*separate, Drilling(100, 50));
    separate->PrepareForExport(tmpl);
    EXPECT_EQ(100, d->GetX());
    EXPECT_EQ(0, d->GetEdgeStopX());
}

// A quarter turn keeps the point inside the turned board. For 90 degrees (100, 50) becomes (50,
// 600 - 100), for 270 it becomes (400 - 50, 100). Angles that are no quarter turn leave the point
// alone.
TEST_F(NCMachiningTest, RotateTurnsInsideTheWorkpiece)
{
    auto board = TestBoard(600, 400);
    const struct {
        double angle, x, y;
    } cases[] = {{90, 50, 500}, {180, 500, 350}, {270, 350, 100}, {45, 100, 50}, {0, 100, 50}};
    for (const auto& c : cases) {
        NCVertikaleBohrung d(100, 50, 8, 12, "", 0, 0, "", false, "");
        // The drilling is not added to the board, but it needs the board's size to turn inside it.
        d.SetWorkpiece(board.get());
        d.Rotate(tmpl, c.angle);
        EXPECT_EQ(WorldPt(c.x, c.y), d.GetPosition()) << c.angle;
    }
    // The corner number wraps around at both ends: 4 plus a quarter is 1, back again is 4, and a
    // half turn from 4 goes over 1 to 2. A turn by 45 changes nothing.
    NCPartOrigin corner(4);
    corner.Rotate(90);
    EXPECT_EQ(1, corner.Get());
    corner.Rotate(-90);
    EXPECT_EQ(4, corner.Get());
    corner.Rotate(180);
    EXPECT_EQ(2, corner.Get());
    corner.Rotate(45);
    EXPECT_EQ(2, corner.Get());
    // The side of a horizontal drilling seen from each corner: x mirrored (2, 3) swaps sides 1 and 3,
    // y mirrored (3, 4) swaps 2 and 4; side 0 and any other stay.
    const struct {
        int32_t corner;
        const char* sides;  // sides 0 to 5 seen from the corner
    } corners[] = {{1, "012345"}, {2, "032145"}, {3, "034125"}, {4, "014325"}};
    for (const auto& c : corners) {
        std::string seen;
        for (int32_t side = 0; side <= 5; ++side)
            seen += char('0' + NCPartOrigin(c.corner).MirrorSide(side));
        // Corner 3 mirrors both axes and so makes both swaps: sides 1, 2, 3, 4 are seen as 3, 4,
        // 1, 2.
        EXPECT_EQ(c.sides, seen) << "corner " << c.corner;
    }
}

// A machining compares itself with the one before it and writes a change when the kind or the tool
// differs. Otherwise it returns null and the template is not called.
TEST_F(NCMachiningTest, ToolChangesFollowKindAndTool)
{
    auto board = TestBoard();
    NCVertikaleBohrung* a = Add(*board, Drilling(10, 10, 8));
    NCVertikaleBohrung* b = Add(*board, Drilling(20, 10, 8));
    NCVertikaleBohrung* c = Add(*board, Drilling(30, 10, 5));
    // With no predecessor a change is due in any case.
    auto first = a->WriteToolChangeIfNeeded(nullptr, tmpl, nullptr);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(NCKind::kVerticalDrilling, first->GetKind());
    EXPECT_EQ(nullptr, b->WriteToolChangeIfNeeded(a, tmpl, nullptr)) << "same diameter: one change";
    EXPECT_NE(nullptr, c->WriteToolChangeIfNeeded(b, tmpl, nullptr)) << "new diameter: a change";

    // Kinds without a tool: one change for a run, and the template is given no tool to look up.
    NCPolyLine p1, p2;
    // The predecessor is a drilling, so the change of kind alone calls for a tool change.
    EXPECT_NE(nullptr, p1.WriteToolChangeIfNeeded(c, tmpl, nullptr));
    EXPECT_EQ(nullptr, p2.WriteToolChangeIfNeeded(&p1, tmpl, nullptr));
    // Five machinings asked, three changes recorded: the second drilling and the second polyline
    // add no line.
    EXPECT_EQ((std::vector<std::string>{"TOOLCHANGE-BOHRUNG_VERT 8", "TOOLCHANGE-BOHRUNG_VERT 5",
                                        "TOOLCHANGE-GENERAL no tool"}),
              tmpl.calls);
}

// Sorting stays inside a run of neighbours of one kind, and number 0 goes behind the numbered
// ones. The polylines 0, 2, 1 become 1, 2, 0.
TEST_F(NCMachiningTest, OutputOrderSortsWithinRunsOfOneKind)
{
    auto line = [](int order) {
        NCPolyLineParameters a;
        a.sequenceNumber = order;
        return std::make_unique<NCPolyLine>(WorldPt(order, 0), NCPolyLineSegmentList(), a);
    };
    // Holds the machinings in the order of creation while the list of plain pointers is sorted, so
    // the indexes into `owned` below name the creation order.
    std::vector<std::unique_ptr<NCBearbeitung>> owned;
    owned.push_back(line(0));
    owned.push_back(line(2));
    owned.push_back(line(1));
    // The drilling ends the first run. The polyline with number 3 therefore stays behind it and
    // does not move ahead of the one with 0.
    owned.push_back(Drilling(0, 0));
    owned.push_back(line(3));
    std::vector<NCBearbeitung*> list;
    for (auto& m : owned)
        list.push_back(m.get());
    OrderByOutputOrder(list);
    EXPECT_EQ((std::vector<NCBearbeitung*>{owned[2].get(), owned[1].get(), owned[0].get(), owned[3].get(),
                                           owned[4].get()}),
              list);
}

// A null group takes in a machining of whatever surface, while a given group must match the
// surface it is worked from.
TEST_F(NCMachiningTest, GroupsAndSwitches)
{
    auto board = TestBoard();
    NCVertikaleBohrung* d = Add(*board, Drilling(10, 10));
    // The vertical drilling and the polyline belong to group (1, 5), the upper face, and not to
    // (2, 1), a group of an edge.
    const NCSortGroup top(1, 5), left(2, 1);
    EXPECT_TRUE(d->BelongsToGroup(nullptr));
    EXPECT_TRUE(d->BelongsToGroup(&top));
    EXPECT_FALSE(d->BelongsToGroup(&left));
    NCPolyLine p;
    EXPECT_TRUE(p.BelongsToGroup(&top));
    EXPECT_FALSE(p.BelongsToGroup(&left));
    // Switches start enabled, and turning off vertical drillings leaves polylines enabled.
    NCMachiningSwitches switches;
    EXPECT_TRUE(d->IsEnabled(switches));
    switches.Set(NCMachiningSwitches::kVerticalDrilling, false);
    EXPECT_FALSE(d->IsEnabled(switches));
    EXPECT_TRUE(p.IsEnabled(switches));
    EXPECT_EQ("Auszug", NCMachiningSwitches::GetLabel(NCMachiningSwitches::kDrawerPattern).bytes());
}

// Preparation mirrors the side for the stop corner, then turns it by the quarters in the angle. An
// angle of 250 on side 3 is nearest to 270, three quarters on over 4 and 1 to side 2, which leaves
// 250 - 270 = -20.
TEST_F(NCMachiningTest, HorizontalDrillingSidesAndAngles)
{
    const struct {
        int corner, side;
        double angle;
        // Side and surface number the edges differently: side 3 belongs to surface 1 and side 1 to
        // surface 3, while 2 and 4 agree.
        int effective, surface;
        // The direction is that of the mirrored side plus the angle and is not brought into one
        // full turn, hence -360 in one row. An angle halfway between two quarters counts to the
        // one nearer zero: 135 becomes 90 with residual 45.
        double direction, residual;
        bool parallel;
    } cases[] = {
        {1, 3, 0, 3, 1, 0, 0, true},       {1, 1, 0, 1, 3, 180, 0, true},    {1, 3, 90, 4, 4, 90, 0, true},
        {1, 3, 100, 4, 4, 100, 10, false}, {1, 3, 330, 3, 1, 330, 330, false}, {1, 3, 45, 3, 1, 45, 45, false},
        {1, 3, 135, 4, 4, 135, 45, false}, {2, 3, 0, 1, 3, 180, 0, true},     {4, 4, 0, 2, 2, -90, 0, true},
        {3, 2, -90, 3, 1, -360, 0, true},
        // Each quarter turn of the angle moves the drilling a side further, the rest is its residual.
        {1, 3, -100, 2, 2, -100, -10, false}, {1, 3, -135, 1, 3, -135, 45, false}, {1, 3, -200, 1, 3, -200, -20, false},
        {1, 3, 250, 2, 2, 250, -20, false},   {1, 3, -300, 4, 4, -300, -30, false}, {1, 3, 200, 1, 3, 200, 20, false},
    };
    for (const auto& c : cases) {
        // A new board for each row, so that the stop corner and the prepared drillings of one case
        // do not reach the next.
        auto board = TestBoard();
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        auto* h = Add(*board, std::make_unique<NCHorizontaleBohrung>(WorldPt(0, 100), 8.0, 30.0, 9.5, c.side, c.angle,
                                                                     "H", int16_t(0), 0.0, TXString(), false));
        // The surface is worked out by PrepareForExport and reads 0 until then.
        EXPECT_EQ(0, h->GetSurface()) << "unprepared";
        board->PrepareForExport(tmpl);
        const std::string label = "corner " + std::to_string(c.corner) + " side " + std::to_string(c.side) +
                                  " angle " + std::to_string(c.angle);
        EXPECT_EQ(c.effective, h->GetSide()) << label;
        EXPECT_EQ(c.surface, h->GetSurface()) << label;
        EXPECT_DOUBLE_EQ(c.direction, h->GetDirectionAngle()) << label;
        EXPECT_DOUBLE_EQ(c.residual, h->GetResidualAngle()) << label;
        EXPECT_EQ(c.parallel, h->IsAxisParallel()) << label;
    }
    // A full turn of 360 does not count as axis parallel, although it points the same way as 0.
    EXPECT_FALSE(NCHorizontaleBohrung(WorldPt(0, 0), 8, 30, 9, 1, 360, "", 0, 0, "", false).IsAxisParallel());
}

// One of diameter and depth being 0 gives a centre punch, both being 0 suppresses the drilling:
// nothing is written, null is returned and the log says so.
TEST_F(NCMachiningTest, HorizontalCentrePunchAndSuppressedForms)
{
    auto board = TestBoard();
    const struct {
        double d, depth;
        // The section name the recorded call must begin with; null marks the suppressed case.
        const char* written;
    } cases[] = {{5, 0, "ANKOERNUNG_HORIZONTAL"}, {0, 0.5, "ANKOERNUNG_HORIZONTAL"}, {8, 30, "BOHRUNG_HORIZONTAL"},
                 {0, 0, nullptr}};
    for (const auto& c : cases) {
        tmpl.calls.clear();
        NCHorizontaleBohrung h(WorldPt(0, 100), c.d, c.depth, 9.5, 3, 0, "H", 0, 0, "", false);
        // These drillings are not on a board's list, so the two steps needed before Write are made
        // by hand: linking the workpiece and computing the geometry.
        h.SetWorkpiece(board.get());
        h.ComputeGeometry(tmpl);
        auto out = h.Write(tmpl, nullptr);
        if (c.written) {
            ASSERT_EQ(1u, tmpl.calls.size());
            // A find result of 0 means the call starts with the section name; the position and
            // sizes after it are not compared.
            EXPECT_EQ(0u, tmpl.calls[0].find(c.written)) << tmpl.calls[0];
            EXPECT_EQ(NCKind::kHorizontalDrilling, out->GetKind());
            EXPECT_EQ(NCSurface::kLeft, out->GetSurface());
        } else {
            EXPECT_EQ(nullptr, out);
            EXPECT_TRUE(tmpl.calls.empty());
            EXPECT_EQ("Tried to drilled a suppressed drilling (diameter 0, depth 0, horizontal)", LastLog());
        }
    }
    // The centre punch as its own class: side 3 puts it in group (2, 1), and its tool value is its
    // diameter.
    NCHorizontaleAnkoernung punch(WorldPt(0, 0), 3, 1, 9.5, 3, 0, "P");
    punch.ComputeGeometry(tmpl);
    const NCSortGroup left(2, 1), back(2, 2);
    EXPECT_TRUE(punch.BelongsToGroup(&left));
    EXPECT_FALSE(punch.BelongsToGroup(&back));
    EXPECT_EQ(3, punch.GetToolValue(nullptr));
}

// Depth decides the section on a board 19 thick: 19 and more goes through, 18.9 does not, a
// negative depth also means through, and 0 is a centre punch.
TEST_F(NCMachiningTest, VerticalDrillingDepthsInAThickBoard)
{
    auto board = TestBoard(600, 400, 19);
    const struct {
        double d, depth;
        // The blank after BOHRUNG_VERT matters, because without it the text would also match the
        // beginning of BOHRUNG_VERT_DURCH.
        const char* section;
    } cases[] = {{8, 19, "BOHRUNG_VERT_DURCH"}, {8, 18.9, "BOHRUNG_VERT "}, {8, -1, "BOHRUNG_VERT_DURCH"},
                 {8, 25, "BOHRUNG_VERT_DURCH"}, {5, 0, "ANKOERNUNG_VERT"}};
    for (const auto& c : cases) {
        tmpl.calls.clear();
        NCVertikaleBohrung* d = Add(*board, Drilling(10, 10, c.d, c.depth));
        ASSERT_NE(nullptr, d->Write(tmpl, nullptr));
        ASSERT_EQ(1u, tmpl.calls.size());
        EXPECT_EQ(0u, tmpl.calls[0].find(c.section)) << c.depth << ": " << tmpl.calls[0];
    }
    tmpl.calls.clear();
    // When the template lacks the section for through drillings, the plain vertical section takes
    // its place and the drilling is still written.
    tmpl.off.insert("BOHRUNG_VERT_DURCH");
    EXPECT_NE(nullptr, Add(*board, Drilling(10, 10, 8, 19))->Write(tmpl, nullptr));
    // at() throws when nothing was recorded, where operator[] would read past the end.
    EXPECT_EQ(0u, tmpl.calls.at(0).find("BOHRUNG_VERT ")) << "a template without the through section";

    EXPECT_EQ(nullptr, Add(*board, Drilling(10, 10, 0, 0))->Write(tmpl, nullptr));
    EXPECT_EQ("Tried to drilled a suppressed drilling (diameter 0, depth 0, vertical)", LastLog());
}

// A connector is made of a face drilling, a bolt drilling into the edge and, if wanted, a pin.
// These tests check where the three end up and how they are written.
class NCConnectorTest : public NCMachiningTest {
protected:
    static std::unique_ptr<NCVerbinder> Connector(int side, double angle, bool pin = true, double pinD = 8)
    {
        // At (100, 50) the face drilling has diameter 15 and depth 13, the bolt 8 and 30, the pin
        // 8 and 12. The bolt starts 24 away from the face drilling and the pin 32 away on the
        // opposite side. A pin diameter of 0 also sets its depth to 0.
        return std::make_unique<NCVerbinder>(WorldPt(100, 50), 15, 13, 24, side, 8, 30, 9.5, pin, pinD, pinD == 0 ? 0 : 12,
                                             32, angle);
    }
};

// The connector belongs to two groups at once: the edge its bolt enters and the upper face. Which
// edge that is follows from the side after turning.
TEST_F(NCConnectorTest, RotatedSideSelectsTheHorizontalGroup)
{
    auto connector = Connector(NCVerbinder::kTop, 90);
    EXPECT_EQ(NCVerbinder::kLeft, connector->GetRotatedSide()) << "three quarter steps: 2, 4, 8, 1";
    const NCSortGroup left(2, 1), back(2, 2), top(1, 5);
    EXPECT_TRUE(connector->BelongsToGroup(&left));
    EXPECT_FALSE(connector->BelongsToGroup(&back));
    EXPECT_TRUE(connector->BelongsToGroup(&top));
    // The tool value depends on the group asked for: the bolt's diameter 8 at the edge, the face
    // drilling's 15 from above.
    EXPECT_EQ(8, connector->GetToolValue(&left));
    EXPECT_EQ(15, connector->GetToolValue(&top));
    EXPECT_EQ(NCVerbinder::kTop, Connector(NCVerbinder::kTop, 45)->GetRotatedSide()) << "45 takes the lower quarter";
}

// A connector turned by quarters (a board laid out turned) drills its bolt into the edge its side comes to:
// the same edge, from the same point, as a connector of that side unturned.
TEST_F(NCConnectorTest, ATurnedConnectorsBoltEntersTheEdgeItsSideTurnsTo)
{
    auto board = TestBoard();
    const struct {
        int side;
        double angle;
        // The side that a connector without a turn must have to drill the same bolt.
        int unturned;
    } cases[] = {{NCVerbinder::kTop, 90, NCVerbinder::kLeft},
                 {NCVerbinder::kBottom, 90, NCVerbinder::kRight},
                 {NCVerbinder::kRight, 180, NCVerbinder::kLeft},
                 {NCVerbinder::kLeft, 0, NCVerbinder::kLeft}};
    for (const auto& c : cases) {
        // Both connectors sit at (100, 50), so their bolts can be compared point by point. The
        // last row has no turn and serves as the baseline.
        NCVerbinder* turned = Add(*board, Connector(c.side, c.angle));
        NCVerbinder* plain = Add(*board, Connector(c.unturned, 0));
        board->PrepareForExport(tmpl);
        // Checked before the bolt drillings are used, as preparation is what builds them.
        ASSERT_TRUE(turned->IsBuilt() && plain->IsBuilt());
        EXPECT_EQ(plain->GetBoltDrilling()->GetSurface(), turned->GetBoltDrilling()->GetSurface())
            << c.side << " turned " << c.angle;
        EXPECT_NEAR(plain->GetBoltDrilling()->GetPosition().x, turned->GetBoltDrilling()->GetPosition().x, 1e-9);
        EXPECT_NEAR(plain->GetBoltDrilling()->GetPosition().y, turned->GetBoltDrilling()->GetPosition().y, 1e-9);
    }
}

// For the right side the bolt lies at 100 + 24 = 124 and the pin at 100 - 32 = 68. Which parts
// Write puts out depends on the group passed to it.
TEST_F(NCConnectorTest, BuiltDrillingsAndGroups)
{
    auto board = TestBoard();
    NCVerbinder* c = Add(*board, Connector(NCVerbinder::kRight, 0));
    board->PrepareForExport(tmpl);
    ASSERT_TRUE(c->IsBuilt());
    EXPECT_EQ(WorldPt(100, 50), c->GetFaceDrilling()->GetPosition());
    EXPECT_EQ(WorldPt(124, 50), c->GetBoltDrilling()->GetPosition());
    EXPECT_EQ(WorldPt(68, 50), c->GetPinDrilling()->GetPosition());
    // The bolt of a connector on the right side is a horizontal drilling of side 3, and that side
    // belongs to surface kLeft.
    EXPECT_EQ(NCSurface::kLeft, c->GetBoltDrilling()->GetSurface());
    EXPECT_EQ("Bolzen", c->GetBoltDrilling()->GetUsage().bytes());

    // Group (2, 1) fits the surface of the bolt, group (1, 5) that of the face drilling and the
    // pin.
    const NCSortGroup horizontal(2, 1), face(1, 5);
    auto bolt = c->Write(tmpl, &horizontal);
    ASSERT_NE(nullptr, bolt);
    // The output keeps the connector's kind, although the section written is that of a horizontal
    // drilling.
    EXPECT_EQ(NCKind::kConnector, bolt->GetKind());
    EXPECT_EQ((std::vector<std::string>{"BOHRUNG_HORIZONTAL 124,50 d8 t30 side 3"}), tmpl.calls);
    tmpl.calls.clear();
    auto faceOut = c->Write(tmpl, &face);
    EXPECT_EQ((std::vector<std::string>{"BOHRUNG_VERT 100,50 d15 t13", "ZAPFEN 68,50 d8 t12"}), tmpl.calls);
    // The face group writes two different sections, so the one output holds two kinds of text.
    EXPECT_EQ(2, faceOut->GetTextKindCount());

    tmpl.calls.clear();
    c->Write(tmpl, nullptr);
    EXPECT_EQ((std::vector<std::string>{"VERBINDER 100,50 d15 t13"}), tmpl.calls) << "complete: one section";
    tmpl.calls.clear();
    // Stays off for the rest of the test, so the split parts below are written without the
    // combined section too.
    tmpl.off.insert("VERBINDER");
    c->Write(tmpl, nullptr);
    EXPECT_EQ(3u, tmpl.calls.size()) << "without the section, part by part";

    // Split parts: the connector part writes no pin, the pin part no face.
    tmpl.calls.clear();
    auto part = SplitConnectorPart(*c);
    auto pin = SplitPinPart(*c);
    // The split connector part reports 15 even for the edge group, where a whole connector gives
    // the bolt's 8.
    EXPECT_EQ(15, part->GetToolValue(&horizontal));
    EXPECT_EQ(8, pin->GetToolValue(nullptr));
    part->Write(tmpl, &face);
    pin->Write(tmpl, &face);
    EXPECT_EQ((std::vector<std::string>{"BOHRUNG_VERT 100,50 d15 t13", "ZAPFEN 68,50 d8 t12"}), tmpl.calls);
}

// Without a pin the connector counts as incomplete, and the combined section is not used even
// though the template offers it.
TEST_F(NCConnectorTest, IncompleteConnectorIsWrittenPartByPart)
{
    auto board = TestBoard();
    // With the left side the bolt lies at 100 - 24 = 76 and drills as side 1.
    NCVerbinder* c = Add(*board, Connector(NCVerbinder::kLeft, 0, false, 0));
    board->PrepareForExport(tmpl);
    EXPECT_TRUE(c->IsIncomplete());
    EXPECT_EQ(nullptr, c->GetPinDrilling());
    c->Write(tmpl, nullptr);
    EXPECT_EQ((std::vector<std::string>{"BOHRUNG_VERT 100,50 d15 t13", "BOHRUNG_HORIZONTAL 76,50 d8 t30 side 1"}),
              tmpl.calls);
    // The left side points along 180 degrees, the same direction that side 1 has for a horizontal
    // drilling.
    EXPECT_DOUBLE_EQ(180, c->GetDirectionAngle());
}

}  // namespace
