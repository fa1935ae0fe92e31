// The line-tool and path NC objects: the board frame, the chamfer, the dado and the routed contour with
// its buttons, parameter rules and widgets.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/draw/NCContourObject.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCLineToolObjects.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

// Pen index that marks arrowheads of an uninverted direction and contours containing curves.
constexpr uint16_t kRedIndex = 181;

// A widget list that refuses the parameters the object's type lacks, as the host does, and takes the
// buttons a handler appends through the host.
class Widgets : public IWidgetProvider {
public:
    explicit Widgets(MCObjectHandle object) : fObject(object) {}
    // Null for an unknown id. The pointer leads into the map, whose elements stay in place when
    // others are added, so a handler may keep it while it adds widgets.
    WidgetDefinition* GetWidgetByID(int32_t id) override
    {
        auto it = widgets.find(id);
        return it == widgets.end() ? nullptr : &it->second;
    }
    int32_t AddParameterWidget(int32_t id, const TXString& parameter) override
    {
        // A field index of 0 or below means that the object type has no such parameter. A used id
        // is refused too; both give 1, while 0 means success.
        if (PIOBaseHandler(fObject).GetFieldIndex(parameter) <= 0 || widgets.count(id))
            return 1;
        order.push_back(id);
        widgets[id] = WidgetDefinition{id, WidgetKind::kParameter, "", true, true, parameter, nullptr};
        return 0;
    }
    // Buttons have no parameter behind them, so nothing is checked against the object's fields
    // here.
    int32_t AddWidget(int16_t kind, int32_t id, const TXString& text) override
    {
        order.push_back(id);
        widgets[id] = WidgetDefinition{id, kind, text, true, true, "", nullptr};
        return 0;
    }
    TXString GetButtonText(int32_t) override { return {}; }
    // False also for a widget that does not exist, so an expected-disabled check cannot tell the
    // two apart. The order test makes sure that the ids are there.
    bool Enabled(int32_t id) { return GetWidgetByID(id) && GetWidgetByID(id)->enabled; }

    std::map<int32_t, WidgetDefinition> widgets;
    // Ids in the order of adding, kept apart because the map sorts by id.
    std::vector<int32_t> order;

private:
    MCObjectHandle fObject;
};

// Places plug-in objects on a host drawing and reads back what they drew inside themselves.
class NCLineToolObjectsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Has to follow the base set-up and come before the first object, because objects are
        // created by their type name.
        RegisterNCObjectTypes();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Creates an object, fills its fields and resets it once at the end, so it is drawn from the
    // complete set of values.
    MCObjectHandle Place(const char* type, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        MCObjectHandle object = Host().PluginObjects().CreatePluginObject(type, WorldPt(0, 0), 0);
        PIOBaseHandler h(object);
        for (const auto& [name, value] : values)
            h.SetText(name, value);
        d().ResetObject(object);
        return object;
    }
    // Sets the parameter as the palette does: the field, then the change event with its index, then a reset.
    void Change(MCObjectHandle object, const char* name, const char* value,
                int32_t (*handler)(MCObjectHandle, int32_t))
    {
        // The handler finds the field already holding its new value and is told by index which one
        // changed. The order matters: called earlier it would see the old value.
        PIOBaseHandler h(object);
        h.SetText(name, value);
        EXPECT_EQ(0, handler(object, h.GetFieldIndex(name)));
        d().ResetObject(object);
    }
    // The rectangle stays empty if the object has none to give.
    WorldRect Box(MCObjectHandle h)
    {
        WorldRect r;
        d().GetRectangle(h, r);
        return r;
    }
    // Follows the container's list up to the null handle; type 0 takes all members.
    std::vector<MCObjectHandle> Members(MCObjectHandle container, int16_t type = 0)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m))
            if (!type || d().GetObjectType(m) == type)
                out.push_back(m);
        return out;
    }
    std::vector<MCObjectHandle> Drawn(int16_t type = 0) { return Members(d().ActiveLayer(), type); }
    WorldPt Vertex(MCObjectHandle h, int16_t i)
    {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        d().GetVertex(h, i, p, type, radius);
        return p;
    }
    bool IsRed(MCObjectHandle h) { return PenColor(h) == kRedIndex; }
    uint16_t PenColor(MCObjectHandle h)
    {
        ObjectColors c;
        return d().GetColors(h, c) ? c.penFore : 0;
    }
};

void ExpectNear(const WorldPt& expected, const WorldPt& actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-9) << what;
}

}  // namespace

TEST_F(NCLineToolObjectsTest, BoardFrameIsADashedStripWithTheGroupLabelSizedByTheLayerScale)
{
    // The group is given as text. Groups 3 and 4 have no label even with the label shown, and the
    // last row hides a label that its group would have.
    const struct {
        const char* group;
        const char* show;
        const char* label;  // null: no text
    } cases[] = {
        {"0", "True", "KPS"}, {"32", "True", "KPB"}, {"11", "True", "KSB"}, {"1008", "True", "MP"},
        {"3", "True", nullptr}, {"4", "True", nullptr}, {"1008", "False", nullptr},
    };
    for (const auto& c : cases) {
        MCObjectHandle frame = Place("LW NC Board Frame",
                                     {{"LineLength", "300"}, {"BoxWidth", "40"}, {"ShowBaugruppe", c.show}, {"Baugruppe", c.group}});
        const auto boxes = Members(frame, ObjectType::kRectangle);
        ASSERT_EQ(1u, boxes.size()) << c.group;
        EXPECT_EQ(NCLineStyle::kDash10, d().GetLineStyle(boxes[0]));
        EXPECT_EQ(0, d().GetFillPattern(boxes[0]));
        const WorldRect r = Box(boxes[0]);
        // The strip lies centred on the line, so a width of 40 reaches from -20 to 20.
        EXPECT_DOUBLE_EQ(-20, r.bottom);
        EXPECT_DOUBLE_EQ(300, r.right);
        const auto texts = Members(frame, ObjectType::kText);
        if (!c.label) {
            EXPECT_TRUE(texts.empty()) << c.group << " " << c.show;
            // Nothing more to check for a frame without a label; going on would index an empty
            // list.
            continue;
        }
        ASSERT_EQ(1u, texts.size()) << c.group;
        EXPECT_EQ(TXString(c.label), d().GetText(texts[0])) << c.group;
        EXPECT_DOUBLE_EQ(12, d().GetObjectVariable(texts[0], TextVariable::kCharacterSize).realValue);
    }

    // Without a width the frame shrinks to its line but keeps the dashes.
    MCObjectHandle line = Place("LW NC Board Frame", {{"LineLength", "300"}, {"BoxWidth", "0"}});
    const auto lines = Members(line, ObjectType::kLine);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(NCLineStyle::kDash10, d().GetLineStyle(lines[0]));
    EXPECT_TRUE(Members(line, ObjectType::kRectangle).empty());

    // Sizes go by steps: 12 from scale 1 up, 10 from 0.2, 8 from 0.1 and 3 below that. The value 1
    // - 1e-14 still counts as 1, so a rounding error in the scale does not drop the label to the
    // next size.
    for (const auto& [scale, size] : std::vector<std::pair<double, double>>{
             {1.5, 12}, {1.0, 12}, {1.0 - 1e-14, 12}, {0.5, 10}, {0.2, 10}, {0.19, 8}, {0.1, 8}, {0.09, 3}, {0, 3}})
        EXPECT_DOUBLE_EQ(size, NCBoardFrameTextSize(scale)) << scale;
    ObjectVariable v;
    v.kind = ObjectVariable::kReal;
    v.realValue = 0.19;
    // Set before the frame is placed, because the label gets its size when the object is drawn.
    d().SetObjectVariable(Host().Classes().ActiveLayer(), LayerVariable::kScale, v);
    MCObjectHandle small = Place("LW NC Board Frame",
                                 {{"LineLength", "300"}, {"BoxWidth", "40"}, {"ShowBaugruppe", "True"}, {"Baugruppe", "2"}});
    const auto label = Members(small, ObjectType::kText);
    ASSERT_EQ(1u, label.size());
    EXPECT_EQ(TXString("FB"), d().GetText(label[0]));
    EXPECT_DOUBLE_EQ(8, d().GetObjectVariable(label[0], TextVariable::kCharacterSize).realValue);
}

// Inverting the direction swaps the side, the edge and the two ends together, so the groove stays
// in place and just the arrow turns.
TEST_F(NCLineToolObjectsTest, DadoFlipKeepsTheGrooveAndTwoFlipsRestoreEveryParameter)
{
    MCObjectHandle dado = Place("LW NC Dado", {{"LineLength", "200"}, {"Breite", "8"}, {"Side", "Right"},
                                               {"AbstandVomRand", "20"}, {"Kante", "Right"}, {"EingesetztStart", "True"}});
    // Looks the rectangle up again at each call, since a reset redraws the object and an older
    // handle may no longer be valid. An empty rectangle is returned if none is found, so a failed
    // count does not lead to reading past the list.
    auto strip = [&] {
        const auto boxes = Members(dado, ObjectType::kRectangle);
        EXPECT_EQ(1u, boxes.size());
        return boxes.empty() ? WorldRect() : Box(boxes[0]);
    };
    EXPECT_DOUBLE_EQ(-20, strip().bottom);
    EXPECT_DOUBLE_EQ(-12, strip().top);
    PIOBaseHandler h(dado);
    // Right and Right become Left and Left, and the mark for the start moves to the end: seen
    // along the reversed line, the former start is the end.
    Change(dado, "InvertRichtung", "True", &NCDadoObject::OnParameterChanged);
    EXPECT_EQ(TXString("Left"), h.GetText("Side"));
    EXPECT_EQ(TXString("Left"), h.GetText("Kante"));
    EXPECT_FALSE(h.GetBool("EingesetztStart"));
    EXPECT_TRUE(h.GetBool("EingesetztEnde"));
    EXPECT_DOUBLE_EQ(-20, strip().bottom) << "the groove stays where it lies";
    EXPECT_DOUBLE_EQ(-12, strip().top);
    const auto arrows = Members(dado, ObjectType::kPolygon);
    ASSERT_EQ(1u, arrows.size());
    // The line is 200 long with its middle at 100, so a tip below 100 points backwards.
    EXPECT_LT(Vertex(arrows[0], 3).x, 100) << "the arrowhead points -x";

    // A second flip has to undo all four values, otherwise toggling the box would slowly change
    // the groove.
    Change(dado, "InvertRichtung", "False", &NCDadoObject::OnParameterChanged);
    EXPECT_EQ(TXString("Right"), h.GetText("Side"));
    EXPECT_EQ(TXString("Right"), h.GetText("Kante"));
    EXPECT_TRUE(h.GetBool("EingesetztStart"));
    EXPECT_FALSE(h.GetBool("EingesetztEnde"));

    // A middle edge stays, and a change of another parameter swaps nothing.
    Change(dado, "Kante", "Middle", &NCDadoObject::OnParameterChanged);
    EXPECT_EQ(TXString("Right"), h.GetText("Side"));
    // Middle has no opposite and stays, while the side still swaps.
    Change(dado, "InvertRichtung", "True", &NCDadoObject::OnParameterChanged);
    EXPECT_EQ(TXString("Middle"), h.GetText("Kante"));
    EXPECT_EQ(TXString("Left"), h.GetText("Side"));
    // Centred on -20 with a width of 8, so the lower edge is at -20 - 4.
    EXPECT_DOUBLE_EQ(-24, strip().bottom);

    // A groove laid along a path is outlined by a copy of its path alone (the host shows no path).
    MCObjectHandle along = Host().PluginObjects().CreatePluginObject("LW NC Dado", WorldPt(0, 0), 0);
    MCObjectHandle path = d().CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 8), WorldPt(0, 8)})
        d().AddVertex(path, p, 0, 0, true);
    // The path is attached before the reset that draws from it. The line length of 50 set below
    // must then have no effect.
    Host().PluginObjects().SetPluginPath(along, path);
    PIOBaseHandler(along).SetText("LineLength", "50");
    d().ResetObject(along);
    EXPECT_TRUE(Members(along, ObjectType::kRectangle).empty());
    const std::vector<MCObjectHandle> outlines = Members(along, ObjectType::kPolyline);
    ASSERT_EQ(1u, outlines.size());
    ASSERT_EQ(4, d().GetVertexCount(outlines[0]));
    WorldPt corner;
    int16_t type = 0;
    double radius = 0;
    // Vertices count from 1, so number 3 is the third point added, (100, 8).
    ASSERT_TRUE(d().GetVertex(outlines[0], 3, corner, type, radius));
    EXPECT_EQ(WorldPt(100, 8), corner);
    EXPECT_TRUE(d().IsClosed(outlines[0]));
}

// Toggles the direction of a chamfer for each side and expects the same strip each time.
TEST_F(NCLineToolObjectsTest, ChamferFlipsItsSideAndACentredOneStaysWhereItIs)
{
    const struct {
        const char* side;
        const char* flipped;
        // Lower edge of a strip 10 wide: on the right it covers -10..0, on the left 0..10, and
        // centred -5..5. An empty side counts as centred.
        double bottom;
    } cases[] = {{"Right", "Left", -10}, {"Left", "Right", 0}, {"Middle", "Middle", -5}, {"", "", -5}};
    for (const auto& c : cases) {
        MCObjectHandle chamfer = Place("LW NC Chamfer", {{"LineLength", "100"}, {"Breite", "10"}, {"Side", c.side}});
        PIOBaseHandler h(chamfer);
        // The place is checked before each change, so the passes see the chamfer as placed,
        // flipped once and flipped back. Three changes are an odd number, so Right ends as Left.
        for (const char* invert : {"True", "False", "True"}) {
            const auto boxes = Members(chamfer, ObjectType::kRectangle);
            ASSERT_EQ(1u, boxes.size());
            EXPECT_DOUBLE_EQ(c.bottom, Box(boxes[0]).bottom) << c.side;
            Change(chamfer, "InvertRichtung", invert, &NCChamferObject::OnParameterChanged);
        }
        EXPECT_EQ(TXString(c.flipped), h.GetText("Side"));
    }
    // A chamfer without width is drawn as a line and still gets its direction arrow.
    MCObjectHandle line = Place("LW NC Chamfer", {{"LineLength", "100"}, {"Breite", "0"}, {"Side", "Left"}});
    EXPECT_EQ(1u, Members(line, ObjectType::kLine).size());
    EXPECT_EQ(1u, Members(line, ObjectType::kPolygon).size()) << "the arrowhead";
}

namespace {

using Points = std::vector<std::pair<WorldPt, int16_t>>;

Points Corners(std::initializer_list<WorldPt> points)
{
    Points out;
    for (const WorldPt& p : points)
        out.emplace_back(p, VertexType::kCorner);
    return out;
}

// A counter-clockwise 100 x 50 rectangle from the origin.
const Points kRectangle = Corners({WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 50), WorldPt(0, 50)});

}  // namespace

// Adds contours, which unlike the line tools draw from a path attached to the object.
class NCContourTest : public NCLineToolObjectsTest {
protected:
    // An object without a path and an object with an empty path are different cases: the flag
    // leaves the path out, while an empty list of points attaches a path without vertices.
    MCObjectHandle Contour(const Points& points, bool closed, std::initializer_list<std::pair<const char*, const char*>> values,
                           bool withPath = true)
    {
        MCObjectHandle object = Host().PluginObjects().CreatePluginObject("LW NC Contour", WorldPt(0, 0), 0);
        if (withPath) {
            MCObjectHandle path = d().CreatePolygon();
            for (const auto& [p, type] : points)
                d().AddVertex(path, p, type, 0, true);
            d().SetClosed(path, closed);
            // Attached once vertices and closing are final, and before the reset, which needs the
            // path to draw the contour.
            Host().PluginObjects().SetPluginPath(object, path);
        }
        PIOBaseHandler h(object);
        for (const auto& [name, value] : values)
            h.SetText(name, value);
        d().ResetObject(object);
        return object;
    }
    // The contour itself is the first polyline inside the object; circles and arrows have other
    // types. Null when nothing was outlined.
    MCObjectHandle Outline(MCObjectHandle contour)
    {
        const auto lines = Members(contour, ObjectType::kPolyline);
        return lines.empty() ? nullptr : lines[0];
    }
    std::vector<WorldPt> PointsOf(MCObjectHandle polyline)
    {
        std::vector<WorldPt> out;
        // The count is read once, and the loop includes n because vertices are numbered from 1.
        for (int16_t i = 1, n = d().GetVertexCount(polyline); i <= n; ++i)
            out.push_back(Vertex(polyline, i));
        return out;
    }
};

// Unknown or unreadable texts must fall back to plain values, since the fields can hold whatever
// was typed into them.
TEST_F(NCContourTest, ApproachKindsAndSettingsReadWithUnknownTextsAsCorner)
{
    const struct {
        const char* instruction;
        const char* side;
        // For Parallel, Semicircle and Quarterarc the inner form is even and the outer one is the
        // next odd number, with an empty side read as outer. Corner and unknown words give 0,
        // whatever the side.
        int16_t kind;
    } cases[] = {{"Corner", "Outer", 0}, {"Polyline", "Inner", 1}, {"Parallel", "Inner", 2}, {"Parallel", "Outer", 3},
                 {"Semicircle", "Inner", 4}, {"Semicircle", "Outer", 5}, {"Quarterarc", "Inner", 6},
                 {"Quarterarc", "Outer", 7}, {"Quarterarc", "", 7}, {"Spiral", "Inner", 0}, {"", "", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.kind, NCContourObject::ParseApproachKind(c.instruction, c.side)) << c.instruction << "/" << c.side;

    MCObjectHandle object = Contour(kRectangle, true,
                                    {{"Breite", "12"}, {"Radiuskorrektur", "Left"}, {"AnfahrAnweisung", "Semicircle"},
                                     {"AnfahrAnweisungTyp", "Inner"}, {"Anfahrt", "abc"}, {"AbfahrAnweisung", "Zigzag"},
                                     {"PolyStartPtIndex", "-5"}, {"GroesseRichtung", "7"}});
    const NCContourSettings s = NCContourObject::ReadSettings(object);
    EXPECT_EQ(12, s.width);
    EXPECT_EQ(NCRadiusCorrection::kLeft, s.radiusCorrection);
    EXPECT_EQ(4, s.approachKind);
    // The text abc is no number and reads as 0. In the same way Zigzag becomes a corner exit, and
    // the start index -5 is raised to 1, the first vertex.
    EXPECT_EQ(0, s.approachLength);
    EXPECT_EQ(0, s.exitKind);
    EXPECT_EQ(1, s.startIndex);
    EXPECT_EQ(7, s.markSize);
    // A null object is allowed and gives the settings without a correction.
    EXPECT_EQ(NCRadiusCorrection::kNone, NCContourObject::ReadSettings(nullptr).radiusCorrection);
}

TEST_F(NCContourTest, ClosedPathStartsAtTheChosenCornerAndAnOpenOneIgnoresIt)
{
    const struct {
        bool closed;
        const char* start;
        // The vertex expected first in the drawn outline. Index 9 is cut down to 4 and index 0
        // raised to 1, while the open path keeps its own beginning because it cannot be entered in
        // the middle.
        WorldPt first;
    } cases[] = {
        {true, "3", WorldPt(100, 50)},   // vertex 3
        {true, "9", WorldPt(0, 50)},     // limited to the last vertex
        {true, "0", WorldPt(0, 0)},
        {false, "3", WorldPt(0, 0)},
    };
    for (const auto& c : cases) {
        MCObjectHandle line = Outline(Contour(kRectangle, c.closed, {{"PolyStartPtIndex", c.start}}));
        ASSERT_TRUE(line);
        const auto points = PointsOf(line);
        // Moving the start reorders the vertices but neither adds nor loses one.
        ASSERT_EQ(4u, points.size()) << c.start;
        ExpectNear(c.first, points[0], c.start);
        EXPECT_EQ(c.closed, d().IsClosed(line)) << c.start;
        EXPECT_FALSE(IsRed(line));
        EXPECT_EQ(0, d().GetFillPattern(line));
    }
    // The start moves on to the next corner followed by a corner.
    Points rounded = kRectangle;
    // Makes vertex 3 an arc. Starting at 2 fails because an arc follows, and 3 is no corner
    // itself, so the start moves to 4, which is followed by the corner at vertex 1.
    rounded[2].second = VertexType::kArc;
    const auto points = PointsOf(Outline(Contour(rounded, true, {{"PolyStartPtIndex", "2"}})));
    ExpectNear(WorldPt(0, 50), points.at(0), "after the arc");
}

// Very short paths are brought up to four vertices, curves are shown by colour, and an approach
// turns a closed contour into an open line.
TEST_F(NCContourTest, ShortPathsAreFilledCurvesTurnRedAndApproachesOpenTheOutline)
{
    // Two points: 0, 1/2, 3/4 and 1 of the segment.
    MCObjectHandle two = Outline(Contour(Corners({WorldPt(0, 0), WorldPt(0, 0), WorldPt(80, 0)}), false, {}));
    const std::vector<WorldPt> expected = {WorldPt(0, 0), WorldPt(40, 0), WorldPt(60, 0), WorldPt(80, 0)};
    ASSERT_EQ(expected.size(), PointsOf(two).size());
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectNear(expected[i], PointsOf(two)[i], "two points");
    // Three: the middle of the last segment joins.
    MCObjectHandle three = Outline(Contour(Corners({WorldPt(0, 0), WorldPt(80, 0), WorldPt(80, 40)}), false, {}));
    // Halfway between (80, 0) and (80, 40). The original corner at (80, 0) stays as the second
    // vertex.
    ExpectNear(WorldPt(80, 20), PointsOf(three).at(2), "three points");
    // Inverted: run backwards.
    MCObjectHandle back = Outline(Contour(Corners({WorldPt(0, 0), WorldPt(80, 0)}), false, {{"InvertRichtung", "True"}}));
    ExpectNear(WorldPt(80, 0), PointsOf(back).at(0), "inverted");

    Points curved = kRectangle;
    // Vertex 2 is a curve, so vertex 1 is not followed by a corner and the outline starts at
    // vertex 3. The order becomes 3, 4, 1, 2.
    curved[1].second = VertexType::kBezier;
    MCObjectHandle red = Outline(Contour(curved, true, {}));
    EXPECT_TRUE(IsRed(red));
    WorldPt p;
    // Starts at a value that is no vertex type, so a failed read cannot pass as the expected one.
    int16_t type = -1;
    double radius = 0;
    // The start moved on past the curve: it is the last vertex now.
    d().GetVertex(red, 4, p, type, radius);
    // The Bezier vertex comes back as an arc: its type is replaced while its place stays.
    EXPECT_EQ(VertexType::kArc, type);
    ExpectNear(WorldPt(100, 0), p, "the curve vertex");

    MCObjectHandle approached =
        Outline(Contour(kRectangle, true, {{"AnfahrAnweisung", "Parallel"}, {"AnfahrAnweisungTyp", "Outer"}, {"Anfahrt", "20"}}));
    // Approach and exit add vertices before and after the closed shape, so the line has two ends
    // and more than the rectangle's four vertices.
    EXPECT_FALSE(d().IsClosed(approached));
    EXPECT_GT(d().GetVertexCount(approached), 4);
}

TEST_F(NCContourTest, MarksShowStartDirectionAndToolOutlineAndNoPathIsALocus)
{
    MCObjectHandle marked = Contour(kRectangle, true,
                                    {{"ShowRichtung", "True"}, {"GroesseRichtung", "5"}, {"ShowRadiuskorrektur", "True"},
                                     {"Breite", "10"}, {"Radiuskorrektur", "Left"}});
    // The start circle is drawn before the tool outline, and the checks below rely on that order.
    const auto circles = Members(marked, ObjectType::kOval);
    ASSERT_EQ(2u, circles.size());
    WorldRect start, tool;
    d().GetRectangle(circles[0], start);
    d().GetRectangle(circles[1], tool);
    ExpectNear(WorldPt(0, 0), start.Center(), "start circle");
    EXPECT_DOUBLE_EQ(10, start.Width());
    // A quarter along the first segment is x = 25. The tool runs to the left of it, so its centre
    // lies half the width, 5, above the line and its edge touches the contour.
    ExpectNear(WorldPt(25, 5), tool.Center(), "tool outline left of the first quarter");
    EXPECT_DOUBLE_EQ(10, tool.Width());
    const auto arrows = Members(marked, ObjectType::kPolygon);
    ASSERT_EQ(1u, arrows.size());
    EXPECT_TRUE(IsRed(arrows[0]));
    // The tip is the mark size of 5 beyond the middle of the segment, 50 + 5.
    ExpectNear(WorldPt(55, 0), Vertex(arrows[0], 3), "arrow along the first segment");

    // One vertex: its polyline without marks.
    MCObjectHandle single = Contour(Corners({WorldPt(5, 5)}), false, {{"ShowRichtung", "True"}, {"ShowRadiuskorrektur", "True"}});
    EXPECT_EQ(1, d().GetVertexCount(Outline(single)));
    // With a single vertex there is no direction to show, so both kinds of marks are left out
    // although they are switched on.
    EXPECT_TRUE(Members(single, ObjectType::kOval).empty());
    EXPECT_TRUE(Members(single, ObjectType::kPolygon).empty());

    // A missing path and a path without vertices both leave a locus, so the object still has
    // something to be seen and picked by.
    for (MCObjectHandle none : {Contour({}, false, {}, false), Contour({}, true, {})}) {
        const auto members = Members(none);
        ASSERT_EQ(1u, members.size());
        EXPECT_EQ(ObjectType::kLocus2D, d().GetObjectType(members[0]));
    }
}

// The tool outline marks the first segment between two corners, whether the direction arrow shows or not.
TEST_F(NCContourTest, TheToolOutlineMarksTheFirstStraightSegmentAlsoWithoutTheArrow)
{
    // Vertex 2 is an arc, which rules out the segments on both sides of it. The first one between
    // two corners runs from vertex 3 to vertex 4.
    const Points curved = {{WorldPt(0, 0), VertexType::kCorner},
                           {WorldPt(100, 0), VertexType::kArc},
                           {WorldPt(100, 50), VertexType::kCorner},
                           {WorldPt(0, 50), VertexType::kCorner}};
    std::vector<WorldPt> centres;
    for (const char* arrow : {"True", "False"}) {
        MCObjectHandle marked = Contour(curved, false,
                                        {{"ShowRichtung", arrow}, {"GroesseRichtung", "5"}, {"ShowRadiuskorrektur", "True"},
                                         {"Breite", "10"}, {"Radiuskorrektur", "Left"}});
        const auto circles = Members(marked, ObjectType::kOval);
        ASSERT_FALSE(circles.empty()) << arrow;
        WorldRect tool;
        // The tool outline is taken from the back, because the start circle comes before it when
        // the arrow is shown.
        d().GetRectangle(circles.back(), tool);
        EXPECT_DOUBLE_EQ(10, tool.Width()) << arrow;
        centres.push_back(tool.Center());
    }
    // A quarter along the segment from (100, 50) to (0, 50), half the width to its left.
    ExpectNear(WorldPt(75, 45), centres[0], "with the arrow");
    ExpectNear(centres[0], centres[1], "without the arrow");
}

// The buttons change the stored start index, wrap at both ends and redraw the contour themselves.
TEST_F(NCContourTest, ButtonsStepTheStartRoundAClosedPath)
{
    Points six = Corners({WorldPt(0, 0), WorldPt(50, 0), WorldPt(100, 0), WorldPt(100, 50), WorldPt(50, 50), WorldPt(0, 50)});
    MCObjectHandle object = Contour(six, true, {{"PolyStartPtIndex", "1"}});
    PIOBaseHandler h(object);
    const struct {
        int32_t widget;
        // Index after the press, starting from 1: back wraps to 6, forward wraps to 1 and then
        // gives 2. Widget 21 is none of the two buttons and changes nothing, and back returns to
        // 1.
        int32_t index;
    } presses[] = {{NCContourObject::kPreviousButton, 6}, {NCContourObject::kNextButton, 1},
                   {NCContourObject::kNextButton, 2}, {21, 2}, {NCContourObject::kPreviousButton, 1}};
    for (const auto& p : presses) {
        // Answers 0 for the foreign widget as well, so the result does not tell whether a button
        // was recognised.
        EXPECT_EQ(0, NCContourObject::OnButton(object, p.widget));
        EXPECT_EQ(p.index, h.GetLong("PolyStartPtIndex")) << p.widget;
    }
    h.SetLong("PolyStartPtIndex", 6);
    NCContourObject::OnButton(object, NCContourObject::kPreviousButton);
    ExpectNear(WorldPt(50, 50), PointsOf(Outline(object)).at(0), "the object is reset at vertex 5");

    // Without vertices there is nothing to step through, so even an index out of range is left as
    // it is.
    MCObjectHandle empty = Contour({}, true, {{"PolyStartPtIndex", "4"}});
    NCContourObject::OnButton(empty, NCContourObject::kNextButton);
    EXPECT_EQ(4, PIOBaseHandler(empty).GetLong("PolyStartPtIndex"));
    // The largest 32-bit value: adding 1 to it would overflow, so the index has to be limited to
    // the path before it is stepped. From the last vertex the next one is 1.
    h.SetLong("PolyStartPtIndex", 2147483647);
    NCContourObject::OnButton(object, NCContourObject::kNextButton);
    EXPECT_EQ(1, h.GetLong("PolyStartPtIndex"));
}

// Changing one parameter adjusts others that depend on it, and which side is meant depends on the
// sense in which the path finally runs.
TEST_F(NCContourTest, ParameterRulesKeepCorrectionAndApproachSidesWithTheDirection)
{
    const Points clockwise = Corners({WorldPt(0, 0), WorldPt(0, 50), WorldPt(100, 50), WorldPt(100, 0)});
    // Unlike the fixture's Change this does not reset the object, so a redrawn outline seen
    // afterwards is the handler's own work.
    auto change = [&](MCObjectHandle object, const char* name, const char* value) {
        PIOBaseHandler h(object);
        h.SetText(name, value);
        EXPECT_EQ(0, NCContourObject::OnParameterChanged(object, h.GetFieldIndex(name)));
    };
    const struct {
        const Points* path;
        const char* invert;
        // Clearing a pocket keeps the tool inside: left of a counter-clockwise path, right of a
        // clockwise one. Inverting the counter-clockwise rectangle makes it run clockwise and
        // gives Right as well.
        const char* correction;
    } pockets[] = {{&kRectangle, "False", "Left"}, {&clockwise, "False", "Right"}, {&kRectangle, "True", "Right"}};
    for (const auto& c : pockets) {
        // Starts with values the pocket rule has to overwrite: plunging on, a semicircle approach
        // and an outer exit.
        MCObjectHandle object = Contour(*c.path, true, {{"InvertRichtung", c.invert}, {"Eintauchen", "True"},
                                                        {"AnfahrAnweisung", "Semicircle"}, {"AbfahrAnweisungTyp", "Outer"}});
        change(object, "TascheAusraeumen", "True");
        PIOBaseHandler h(object);
        EXPECT_EQ(TXString(c.correction), h.GetText("Radiuskorrektur")) << c.invert;
        EXPECT_FALSE(h.GetBool("Eintauchen"));
        EXPECT_EQ(TXString("Corner"), h.GetText("AnfahrAnweisung"));
        EXPECT_EQ(TXString("Corner"), h.GetText("AbfahrAnweisung"));
        EXPECT_EQ(TXString("Inner"), h.GetText("AnfahrAnweisungTyp"));
        EXPECT_EQ(TXString("Inner"), h.GetText("AbfahrAnweisungTyp"));
    }
    // An object without a path counts as counter-clockwise, so the rules can still choose a side.
    EXPECT_TRUE(NCContourObject::RunsCounterClockwise(Contour({}, false, {}, false)));

    MCObjectHandle object = Contour(kRectangle, true, {{"Radiuskorrektur", "Left"}, {"Eintauchen", "True"}});
    PIOBaseHandler h(object);
    // The other direction puts the old left side on the right, so the correction is exchanged to
    // keep the tool on the same side of the material.
    change(object, "InvertRichtung", "True");
    EXPECT_EQ(TXString("Right"), h.GetText("Radiuskorrektur"));
    ExpectNear(WorldPt(0, 50), PointsOf(Outline(object)).at(0), "reset: run backwards");
    // Inverted, the path runs clockwise: a right correction lies outside.
    change(object, "Radiuskorrektur", "Right");
    // The right of a clockwise path is its inside, so the approach type becomes Inner, and with
    // the correction on the left the types become Outer.
    EXPECT_EQ(TXString("Inner"), h.GetText("AnfahrAnweisungTyp"));
    change(object, "Radiuskorrektur", "Left");
    EXPECT_EQ(TXString("Outer"), h.GetText("AbfahrAnweisungTyp"));
    change(object, "Radiuskorrektur", "None");
    // Without a correction there is no side to derive, and the Outer of the previous change stays.
    EXPECT_EQ(TXString("Outer"), h.GetText("AbfahrAnweisungTyp"));
    change(object, "AnfahrAnweisung", "Polyline");
    // The approach instruction also sets plunging: Polyline switches it on and Corner off again.
    EXPECT_TRUE(h.GetBool("Eintauchen"));
    change(object, "AnfahrAnweisung", "Corner");
    EXPECT_FALSE(h.GetBool("Eintauchen"));
}

TEST_F(NCContourTest, WidgetsInOrderWithTheButtonsAndEnabledByTheValues)
{
    MCObjectHandle object = Contour(kRectangle, true, {});
    Widgets w(object);
    // Buttons do not come through the provider but through the host, which passes them to this
    // function. It is removed right after use because it refers to the local list w.
    d().SetWidgetAppender([&](int16_t kind, int32_t id, const TXString& text) { return w.AddWidget(kind, id, text) == 0; });
    NCContourObject::InitWidgets(object, &w);
    d().SetWidgetAppender(nullptr);
    std::vector<int32_t> ids;
    // All 27 widgets are expected, numbered 0 to 26 and added in that order, with the two buttons
    // in their place among the parameters.
    for (int32_t i = 0; i <= 26; ++i)
        ids.push_back(i);
    EXPECT_EQ(ids, w.order);
    EXPECT_EQ(WidgetKind::kButton, w.widgets[22].kind);
    EXPECT_EQ(TXString("Next"), w.widgets[22].text);
    EXPECT_EQ(TXString("Previous"), w.widgets[23].text);

    // Rows are field values with the widgets they enable and disable; ids in neither list are not
    // checked. Row three shows the correction at work: 7 stays enabled while 5 and 9 are disabled.
    // In the last row clearing a pocket takes the correction and approach widgets away but leaves
    // the start button.
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> values;
        std::vector<int32_t> enabled, disabled;
    } cases[] = {
        {{}, {2, 4, 8, 22, 23}, {5, 7, 9, 20}},
        {{{"AnfahrAnweisung", "Semicircle"}, {"AbfahrAnweisung", "Quarterarc"}, {"ShowRichtung", "True"}},
         {5, 7, 9, 20}, {}},
        {{{"AnfahrAnweisung", "Parallel"}, {"AbfahrAnweisung", "Quarterarc"}, {"Radiuskorrektur", "Left"}}, {7}, {5, 9}},
        {{{"AnfahrAnweisung", "Semicircle"}, {"TascheAusraeumen", "True"}}, {22}, {2, 4, 5, 7, 8}},
    };
    for (const auto& c : cases) {
        PIOBaseHandler h(object);
        // The same object serves all rows, so fields set by the row before are put back first.
        for (const char* name : {"AnfahrAnweisung", "AbfahrAnweisung", "Radiuskorrektur"})
            h.SetText(name, "");
        h.SetBool("ShowRichtung", false);
        h.SetBool("TascheAusraeumen", false);
        for (const auto& [name, value] : c.values)
            h.SetText(name, value);
        EXPECT_EQ(ObjectEventAnswer::kWidgetsPrepared, NCContourObject::PrepareWidgets(object, &w, "LW NC Contour"));
        for (int32_t id : c.enabled)
            EXPECT_TRUE(w.Enabled(id)) << id;
        for (int32_t id : c.disabled)
            EXPECT_FALSE(w.Enabled(id)) << id;
    }
    NCContourObject::PrepareWidgets(nullptr, &w, "LW NC Contour");
    EXPECT_FALSE(w.Enabled(22)) << "without an object the path counts as open";
    // Stepping the start makes sense just on a closed path, so an open contour disables the button
    // too.
    NCContourObject::PrepareWidgets(Contour(kRectangle, false, {}), &w, "LW NC Contour");
    EXPECT_FALSE(w.Enabled(23));
}

// Two equal points give a segment of length 0. Dividing by that length would give no usable
// direction, so the marks have to stay at the point.
TEST_F(NCContourTest, MarksOnAZeroSegmentStayAtItsPoint)
{
    // Filled by hand, since DrawMarks is called directly and no object or field is involved.
    NCContourSettings s;
    s.width = 10;
    s.showRadiusCorrection = true;
    s.showDirection = true;
    s.markSize = 4;
    for (int32_t correction : {NCRadiusCorrection::kNone, NCRadiusCorrection::kLeft, NCRadiusCorrection::kRight}) {
        s.radiusCorrection = correction;
        // The marks go to the active layer and stay there, so each pass compares with the count
        // before it.
        const size_t before = Drawn(ObjectType::kOval).size();
        NCContourObject::DrawMarks(VWPolyLine(std::vector<WorldPt>{WorldPt(7, 3), WorldPt(7, 3)}), 0, s);
        const auto circles = Drawn(ObjectType::kOval);
        ASSERT_EQ(before + 1, circles.size());
        WorldRect r;
        d().GetRectangle(circles.back(), r);
        ExpectNear(WorldPt(7, 3), r.Center(), "no normal to move along");
        // The arrowhead also needs a direction to spread its points; without one its three
        // vertices fall together.
        for (int16_t i = 1; i <= 3; ++i)
            ExpectNear(WorldPt(7, 3), Vertex(Drawn(ObjectType::kPolygon).back(), i), "arrowhead");
    }
    // Counts objects of all types, so no mark of whatever kind may appear for the single vertex.
    const size_t before = Drawn().size();
    NCContourObject::DrawMarks(VWPolyLine(std::vector<WorldPt>{WorldPt(7, 3)}), 0, s);
    EXPECT_EQ(before, Drawn().size()) << "one vertex has no segment";
}
