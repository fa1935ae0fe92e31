// Drawing the NC objects: the shared operations, dimension records, the drilling symbol and centre
// punch, the drilling drawer in its three views, and the two workpiece objects with their widgets.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/machinings/PIOPathTools.h"
#include "LWNCBoards/draw/NCBoardSegmentCache.h"
#include "LWNCBoards/draw/NCBoxObjects.h"
#include "LWNCBoards/draw/NCCenterPunchObject.h"
#include "LWNCBoards/draw/NCCountertopDrillingObject.h"
#include "LWNCBoards/draw/NCCutOutObject.h"
#include "LWNCBoards/draw/NCStripObjects.h"
#include "LWNCBoards/draw/NCDrillingObject.h"
#include "LWNCBoards/draw/NCWorkpieceObjects.h"
#include "LWNCBoards/draw/NCDimension.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDrillingDrawer.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"

namespace {

// Each test drives the drawing code against an in-memory host and then reads back what was drawn.
// The fixture registers the NC object types first, because an object can only be placed and reset
// once its type is known. From there the path is create, set fields as text, reset, and walk the
// members in drawing order to compare geometry, styles and colours. Palette behaviour is checked
// with a small widget list that is filled by an object's InitWidgets and then changed by
// PrepareWidgets. One test stands outside the fixture and installs a host of its own that refuses
// a call.
constexpr uint16_t kRedIndex = 181;

// A widget list that refuses the parameters the object's type lacks, as the host does.
class Widgets : public IWidgetProvider {
public:
    // The handle is kept only for looking up fields, so the list must be given an object of the
    // type whose widgets it will receive.
    explicit Widgets(MCObjectHandle object) : fObject(object) {}
    WidgetDefinition* GetWidgetByID(int32_t id) override
    {
        auto it = widgets.find(id);
        return it == widgets.end() ? nullptr : &it->second;
    }
    // Returns 1 for a field the type lacks or an id already taken, and 0 once the widget is
    // stored. Only accepted ids reach the order list, so comparing that list checks both the
    // sequence and that no parameter name was refused.
    int32_t AddParameterWidget(int32_t id, const TXString& parameter) override
    {
        // Field indices count from 1, so zero or below means the type has no such field.
        if (PIOBaseHandler(fObject).GetFieldIndex(parameter) <= 0 || widgets.count(id))
            return 1;
        order.push_back(id);
        // A new widget starts visible and enabled. A test that later finds it hidden or disabled
        // therefore sees the work of PrepareWidgets and not a leftover start value.
        widgets[id] = WidgetDefinition{id, WidgetKind::kParameter, "", true, true, parameter, nullptr};
        return 0;
    }
    // Widgets without a parameter are refused outright, so an InitWidgets that depends on one
    // cannot return 0 here.
    int32_t AddWidget(int16_t, int32_t, const TXString&) override { return 1; }
    TXString GetButtonText(int32_t) override { return {}; }
    // An id that was never added also counts as not visible. A check for a hidden widget is
    // conclusive only where the order list has shown that the widget exists.
    bool Visible(int32_t id) { return GetWidgetByID(id) && GetWidgetByID(id)->visible; }
    bool Enabled(int32_t id) { return GetWidgetByID(id) && GetWidgetByID(id)->enabled; }

    std::map<int32_t, WidgetDefinition> widgets;
    std::vector<int32_t> order;

private:
    MCObjectHandle fObject;
};

class NCObjectDrawingTest : public HostFixture {
protected:
    // The base set-up has to run first, since it provides the host that the type registration
    // works with.
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterNCObjectTypes();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Creates an object at the origin, writes the given fields as text and only then resets it,
    // because the reset is what draws the members. Fields left out keep the defaults of the type.
    // The angle is in degrees, and each call adds another object to the active layer.
    MCObjectHandle Place(const char* type, std::initializer_list<std::pair<const char*, const char*>> values,
                         double angle = 0)
    {
        MCObjectHandle object = Host().PluginObjects().CreatePluginObject(type, WorldPt(0, 0), angle);
        PIOBaseHandler h(object);
        for (const auto& [name, value] : values)
            h.SetText(name, value);
        d().ResetObject(object);
        return object;
    }
    // The object's members as "kind ..." lines of the dump, in order.
    std::vector<MCObjectHandle> Members(MCObjectHandle container, int16_t type = 0)
    {
        std::vector<MCObjectHandle> out;
        // The walk follows drawing order, which is why the tests can tell lines apart by index.
        // Type 0 stands for no filter.
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m))
            if (!type || d().GetObjectType(m) == type)
                out.push_back(m);
        return out;
    }
    // Everything drawn straight into the active layer by a drawer used outside an object.
    std::vector<MCObjectHandle> Drawn(int16_t type = 0) { return Members(d().ActiveLayer(), type); }
    // Serves rectangles and ovals alike. The corners of a WorldRect are given as top, left,
    // bottom, right, so WorldRect(5, 0, 5, 40) is flat at y = 5 and runs from x = 0 to x = 40.
    WorldRect Box(MCObjectHandle h)
    {
        WorldRect r;
        d().GetRectangle(h, r);
        return r;
    }
    std::pair<WorldPt, WorldPt> Line(MCObjectHandle h)
    {
        WorldPt a, b;
        d().GetLine(h, a, b);
        return {a, b};
    }
    // Vertices count from 1. An arrowhead is drawn in the order p1, p2, p3 with its tip last, so
    // the tests read the tip as vertex 3.
    WorldPt Vertex(MCObjectHandle h, int16_t i)
    {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        d().GetVertex(h, i, p, type, radius);
        return p;
    }
    // A member's location in its plug-in object's own coordinates.
    WorldPt Local(MCObjectHandle object, MCObjectHandle member)
    {
        // The location comes back in drawing coordinates. Undoing the object's own matrix lets the
        // expected values be written as if the object were neither moved nor turned.
        TransformMatrix m;
        d().GetMatrix(object, m);
        return m.Inverse().TransformPoint(d().GetLocation2D(member));
    }
    // Both pen colours have to match. The fill is not looked at, and an object whose colours
    // cannot be read counts as not red.
    bool IsRed(MCObjectHandle h)
    {
        ObjectColors c;
        return d().GetColors(h, c) && c.penFore == kRedIndex && c.penBack == kRedIndex;
    }
};

// For points that have gone through a root, a sine or a matrix, where exact equality could fail on
// rounding. A mismatch does not stop the test, and the label tells which point was off.
void ExpectNear(const WorldPt& expected, const WorldPt& actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-9) << what;
}

}  // namespace

// Covers the helpers the object drawers share, called directly and without any plug-in object, so
// their results land in the active layer.
TEST_F(NCObjectDrawingTest, SharedOperationsParseDrawAndPlaceArrowheads)
{
    // A box without height or without width becomes a line, and only one with both becomes a
    // rectangle. The line is then checked to run from left to right at the height of the box.
    EXPECT_EQ(ObjectType::kLine, d().GetObjectType(NCDrawRectOrLine(WorldRect(5, 0, 5, 40))));
    EXPECT_EQ(ObjectType::kLine, d().GetObjectType(NCDrawRectOrLine(WorldRect(10, 3, 0, 3))));
    EXPECT_EQ(ObjectType::kRectangle, d().GetObjectType(NCDrawRectOrLine(WorldRect(10, 0, 0, 40))));
    EXPECT_EQ(std::make_pair(WorldPt(0, 5), WorldPt(40, 5)), Line(NCDrawRectOrLine(WorldRect(5, 0, 5, 40))));

    // Each text goes through all three parsers, so a row also tests the fallbacks of the two it
    // was not meant for. Unknown text gives direction 4, dimension kind 0 and weights 28 and 14.
    // Letter case does not matter. The line group is matched as text and not as a number: "0.5"
    // gives 20 and 10, while "0.50" falls back to 28 and 14.
    const struct {
        const char* text;
        int32_t direction, kind;
        int16_t main, half;
    } kTexts[] = {{"Right", 4, 0, 28, 14}, {"left", 3, 0, 28, 14}, {"TOP", 1, 0, 28, 14}, {"Bottom", 2, 0, 28, 14},
                  {"", 4, 0, 28, 14},      {"Inside", 4, 1, 28, 14}, {"outside", 4, 2, 28, 14},
                  {"Baseline Dimension", 4, 3, 28, 14}, {"chain dimension", 4, 4, 28, 14}, {"None", 4, 0, 28, 14},
                  {"0.5", 4, 0, 20, 10}, {"0.7", 4, 0, 28, 14}, {"0.50", 4, 0, 28, 14}};
    for (const auto& t : kTexts) {
        EXPECT_EQ(t.direction, NCParseDirection(t.text)) << t.text;
        EXPECT_EQ(t.kind, NCParseDimensionKind(t.text)) << t.text;
        EXPECT_EQ(t.main, NCParseLineGroup(t.text).main) << t.text;
        EXPECT_EQ(t.half, NCParseLineGroup(t.text).half) << t.text;
    }
    // Three ways to name a class: "User-defined" takes the second argument, "Active Class" gives
    // an empty name, and anything else is itself the class name. The empty name matters later,
    // since a dimension given one stays in the active class.
    EXPECT_EQ(TXString("Mine"), NCResolveDimensionClass("User-defined", "Mine"));
    EXPECT_TRUE(NCResolveDimensionClass("Active Class", "Mine").IsEmpty());
    EXPECT_EQ(TXString("Dims"), NCResolveDimensionClass("Dims", "Mine"));

    // The base spans the whole height of a tall rectangle and sticks out of a low one.
    NCArrowPoints a = NCGetRectArrowPoints(WorldRect(40, 0, 0, 100), false, 10);
    // The box is 40 high with its centre at (50, 20), so the half base is 20: p1 lies at y = 40
    // and the tip 20 further along, at x = 70. For the box 8 high half the height would be just 4,
    // so the size 10 takes over: p1 at 4 + 10 = 14 and the reversed tip at 50 - 10 = 40.
    ExpectNear(WorldPt(50, 40), a.p1, "tall p1");
    ExpectNear(WorldPt(70, 20), a.p3, "tall tip");
    a = NCGetRectArrowPoints(WorldRect(8, 0, 0, 100), true, 10);
    ExpectNear(WorldPt(50, 14), a.p1, "low p1");
    ExpectNear(WorldPt(40, 4), a.p3, "low reversed tip");
    // Zero vectors leave every point where it is, with no NaN.
    for (const NCArrowPoints& p : {NCGetMidArrowPoints(WorldPt(3, 4), WorldPt(3, 4), false, 5),
                                   NCGetArrowPointsAt(WorldPt(3, 4), WorldPt(0, 0), true, 8, 5),
                                   NCGetTipArrowPoints(WorldPt(3, 4), WorldPt(3, 4), 10)})
        for (const WorldPt& q : {p.p1, p.p2, p.p3})
            EXPECT_EQ(WorldPt(3, 4), q);
    // The second point is the tip and the head is an equilateral triangle of side 10. Its base
    // lies 5 times the root of 3, about 8.66, behind the tip, which puts p1 near (11.34, 5).
    a = NCGetTipArrowPoints(WorldPt(0, 0), WorldPt(20, 0), 10);
    ExpectNear(WorldPt(20 - 5 * std::sqrt(3.0), 5), a.p1, "tip p1");

    // Empty text creates no object, so callers have to expect a null handle.
    EXPECT_EQ(nullptr, NCDrawCenteredText(WorldRect(10, 0, 0, 10), "", 3));
    // The box centre (10, 5) must be the centre of the text's bounds, not its insertion point. The
    // width of 12 is four characters of 3 each, as this host measures text of size 5.
    MCObjectHandle text = NCDrawCenteredText(WorldRect(10, 0, 0, 20), "ABCD", 5);
    WorldRect bounds;
    ASSERT_TRUE(d().Get2DBounds(text, bounds));
    ExpectNear(WorldPt(10, 5), bounds.Center(), "centred text");
    EXPECT_NEAR(12, bounds.Width(), 1e-9);

    MCObjectHandle red = NCDrawRedTriangle(WorldPt(0, 0), WorldPt(1, 0), WorldPt(0, 1), false);
    EXPECT_TRUE(IsRed(red));
    EXPECT_TRUE(d().IsClosed(red));
}

// The two dimensions form an L from the first point to the second. The leg drawn first runs down
// from (0, 0) to the corner (0, -20), the other goes across to (30, -20). The corner takes x from
// the first point and y from the second.
TEST_F(NCObjectDrawingTest, XYDimensionsMeetInTheCornerWithCodesAndNegatedOffsets)
{
    NCDrawXYDimensions(WorldPt(0, 0), WorldPt(30, -20), true, 7, true, 9, "XY");
    const std::vector<MCObjectHandle> dims = Drawn(ObjectType::kDimension);
    ASSERT_EQ(2u, dims.size());
    // The variable x holds the dimension drawn first, which measures the vertical leg and has
    // orientation 1. The offsets 7 and 9 arrive as -7 and -9, so a change of sign in the drawing
    // code shows up here.
    DimensionGeometry x, y;
    ASSERT_TRUE(d().GetDimension(dims[0], x));
    ASSERT_TRUE(d().GetDimension(dims[1], y));
    EXPECT_EQ(WorldPt(0, 0), x.points[0]);
    EXPECT_EQ(WorldPt(0, -20), x.points[1]);
    EXPECT_EQ(1, x.orientation);
    EXPECT_EQ(-7, x.startOffset);
    EXPECT_EQ(WorldPt(0, -20), y.points[0]);
    EXPECT_EQ(WorldPt(30, -20), y.points[1]);
    EXPECT_EQ(0, y.orientation);
    EXPECT_EQ(-9, y.startOffset);
    // A named class is assigned and the pen then follows that class. The next test shows the
    // opposite for an empty name.
    EXPECT_EQ(TXString("XY"), d().GetClassName(d().GetClassIndex(dims[1])));
    EXPECT_TRUE(d().GetAttributeByClass(dims[1], ClassAttribute::kPen));
}

// Two properties of a dimension drawn on its own: what an empty class name leaves untouched, and
// which object variables a diameter dimension carries afterwards.
TEST_F(NCObjectDrawingTest, EmptyClassAssignsNoneAndDiameterGetsItsVariables)
{
    NCDimension linear;
    // Both measured points coincide, and a dimension is still expected. With an empty class it
    // stays in the active class and its pen does not follow the class.
    linear.InitLinear(WorldPt(0, 0), WorldPt(0, 0), 5, WorldPt(1, 0), 0, "");
    MCObjectHandle same = linear.DrawLinear();
    ASSERT_NE(nullptr, same);
    EXPECT_EQ(d().GetActiveClass(), d().GetClassIndex(same));
    EXPECT_FALSE(d().GetAttributeByClass(same, ClassAttribute::kPen));

    NCDimension diameter;
    diameter.InitDiameter(WorldPt(-4, 0), WorldPt(4, 0), WorldRect(4, -4, -4, 4), "D");
    MCObjectHandle h = diameter.DrawDiameter();
    EXPECT_TRUE(d().GetObjectVariable(h, DiameterDimensionVariable::kVariable3).boolValue);
    // Only the type of this variable is pinned down, not its value. Storing it as another kind
    // would fail here even if the number were the same.
    EXPECT_EQ(ObjectVariable::kLong, d().GetObjectVariable(h, DiameterDimensionVariable::kVariable41).kind);
    EXPECT_EQ(2.0, d().GetObjectVariable(h, DiameterDimensionVariable::kVariable43).realValue);
    EXPECT_EQ(TXString("D"), d().GetClassName(d().GetClassIndex(h)));
}

namespace {

// A drawing that refuses diameter dimensions and counts what is asked of it afterwards.
class RefusingDrawing : public hostdoc::HostDrawing {
public:
    // Refusing means returning a null handle, which is the case the caller has to stop at.
    MCObjectHandle CreateDiameterDimension(const WorldPt&, const WorldPt&, double, double, const WorldRect&, int16_t) override
    {
        return nullptr;
    }
    // The three overrides below forward to the real drawing and merely count, so anything the
    // caller goes on to do is recorded without changing the outcome.
    bool SetObjectVariable(MCObjectHandle h, int16_t s, const ObjectVariable& v) override
    {
        ++calls;
        return HostDrawing::SetObjectVariable(h, s, v);
    }
    int16_t ResetObject(MCObjectHandle h) override
    {
        ++calls;
        return HostDrawing::ResetObject(h);
    }
    void SetClassIndex(MCObjectHandle h, int32_t i) override
    {
        ++calls;
        HostDrawing::SetClassIndex(h, i);
    }
    // One counter serves all three overrides. Zero therefore proves that no variable was set, no
    // class assigned and no object reset.
    int calls = 0;
};

// Document and classes are the same drawing object, so a call is counted whichever of the two
// interfaces it comes through.
class RefusingHost : public IHost {
public:
    IHostDocument& Document() override { return drawing; }
    IHostClasses& Classes() override { return drawing; }
    RefusingDrawing drawing;
};

}  // namespace

// Uses TEST and not the fixture, because it needs a host whose drawing refuses the dimension.
TEST(NCDimensionRefused, ARefusedDiameterGetsNoVariablesClassOrReset)
{
    RefusingHost refusing;
    // InstallHost hands back the host that was active before. It has to be put back at the end,
    // since the new one is a local object and the global pointer would otherwise outlive it. The
    // checks in between are EXPECT and not ASSERT, so a failure cannot skip that step.
    IHost* previous = InstallHost(&refusing);
    NCDimension diameter;
    diameter.InitDiameter(WorldPt(-4, 0), WorldPt(4, 0), WorldRect(4, -4, -4, 4), "D");
    EXPECT_EQ(nullptr, diameter.DrawDiameter());
    EXPECT_EQ(0, refusing.drawing.calls);
    InstallHost(previous);
}

// The symbol depends on the drilling angle: a cross at 90 degrees, a filled arrowhead for an
// angled punch and an open one at 0 degrees. The direction matters only for the two arrowheads.
TEST_F(NCObjectDrawingTest, CentrePunchSymbolsByAngleAndDirection)
{
    // A defaulted diameter: a cross of arms 5.
    MCObjectHandle punch = Place("LW NC Center Punch", {{"Durchmesser", "0"}, {"BohrWinkel", "90"}});
    std::vector<MCObjectHandle> lines = Members(punch, ObjectType::kLine);
    // The count is asserted before indexing. The horizontal arm comes first and the vertical one
    // second.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(std::make_pair(WorldPt(-5, 0), WorldPt(5, 0)), Line(lines[0]));
    EXPECT_EQ(std::make_pair(WorldPt(0, -5), WorldPt(0, 5)), Line(lines[1]));
    EXPECT_EQ(28, d().GetLineWeight(lines[0]));

    // 89.99 is angled: a filled arrowhead as long as the diameter; an unknown direction points to +x.
    punch = Place("LW NC Center Punch", {{"Durchmesser", "6"}, {"BohrWinkel", "89.99"}, {"BohrRichtung", "Sideways"}});
    std::vector<MCObjectHandle> arrows = Members(punch, ObjectType::kPolygon);
    ASSERT_EQ(1u, arrows.size());
    // The arrowhead replaces the cross and does not add to it, so no line may be left.
    EXPECT_TRUE(Members(punch, ObjectType::kLine).empty());
    ObjectColors c;
    d().GetColors(arrows[0], c);
    // The fill colour is what tells the angled symbol from the open one. It is looked up through
    // the host, so the test does not depend on the palette position of black.
    EXPECT_EQ(d().RGBToColorIndex({0, 0, 0}), c.fillFore);
    ExpectNear(WorldPt(6, 0), Vertex(arrows[0], 3), "angled tip");
    // At 0 degrees the open arrowhead is 5 long whatever the diameter.
    punch = Place("LW NC Center Punch", {{"Durchmesser", "12"}, {"BohrWinkel", "0"}, {"BohrRichtung", "Top"}});
    ExpectNear(WorldPt(0, 5), Vertex(Members(punch, ObjectType::kPolygon).at(0), 3), "horizontal tip");

    // A perpendicular punch hides the direction and height widgets; any other angle shows them.
    for (const char* angle : {"90", "45"}) {
        punch = Place("LW NC Center Punch", {{"BohrWinkel", angle}});
        Widgets w(punch);
        EXPECT_EQ(0, NCCenterPunchObject::InitWidgets(punch, &w));
        // The complete list is compared, so a missing, extra or reordered widget fails. It also
        // proves that the ids tested below exist, which makes the checks for hidden ones
        // meaningful.
        EXPECT_EQ((std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}), w.order);
        // Preparation can only act on widgets already in the list, so it has to follow
        // InitWidgets. The answer code tells the host that the palette was dealt with.
        EXPECT_EQ(ObjectEventAnswer::kWidgetsPrepared, NCCenterPunchObject::PrepareWidgets(punch, &w, ""));
        const bool shown = std::string(angle) != "90";
        EXPECT_EQ(shown, w.Visible(103)) << angle;
        EXPECT_EQ(shown, w.Visible(105)) << angle;
        EXPECT_TRUE(w.Visible(104));
        // No control point: the distance widgets stay hidden.
        EXPECT_FALSE(w.Visible(107));
    }
}

// Goes through the three views of a drilling, chosen by angle: from above at 90 degrees, from the
// side at 0 and angled in between. It also covers the cases where size or depth is missing and a
// marker or a replacement value steps in.
TEST_F(NCObjectDrawingTest, DrillingMarkersPunchesAndDepth)
{
    // A zero drilling: a red X of half-size 5 from above, a red circle of radius 3 and a locus from the side.
    MCObjectHandle top = Place("LW NC Drilling", {{"BohrWinkel", "90"}});
    std::vector<MCObjectHandle> lines = Members(top, ObjectType::kLine);
    ASSERT_EQ(2u, lines.size());
    // The first diagonal falls from the upper left to the lower right. The other is only counted
    // and checked for its colour.
    EXPECT_EQ(std::make_pair(WorldPt(-5, 5), WorldPt(5, -5)), Line(lines[0]));
    EXPECT_TRUE(IsRed(lines[1]));
    MCObjectHandle side = Place("LW NC Drilling", {{"BohrWinkel", "0"}});
    ASSERT_EQ(1u, Members(side, ObjectType::kOval).size());
    EXPECT_EQ(WorldRect(3, -3, -3, 3), Box(Members(side, ObjectType::kOval)[0]));
    EXPECT_TRUE(IsRed(Members(side, ObjectType::kOval)[0]));
    EXPECT_EQ(1u, Members(side, ObjectType::kLocus2D).size());
    // With no marker set the drawer draws nothing for it.
    const size_t before = Drawn().size();
    // The arguments after the point are diameter, depth, angle, the two line weights and the
    // direction. The comparison is with an earlier count and not with zero, because the two
    // objects placed above are themselves members of the active layer.
    NCObjectDrillingDrawer quiet(WorldPt(0, 0), 0, 0, 90, 28, 14, 4);
    quiet.Draw();
    EXPECT_EQ(before, Drawn().size());

    // A centre punch draws its symbol, not a circle.
    MCObjectHandle punch = Place("LW NC Drilling", {{"Durchmesser", "5"}, {"BohrTiefe", "0"}, {"BohrWinkel", "90"}});
    // With a depth of 0 the drilling counts as a centre punch although it has a diameter. A circle
    // here would mean that the ordinary top view was drawn.
    EXPECT_TRUE(Members(punch, ObjectType::kOval).empty());
    EXPECT_EQ(std::make_pair(WorldPt(-5, 0), WorldPt(5, 0)), Line(Members(punch, ObjectType::kLine).at(0)));

    // Depth -1 is drawn as 20: the side view's axis and its arrowhead tip.
    side = Place("LW NC Drilling", {{"Durchmesser", "8"}, {"BohrTiefe", "-1"}, {"BohrWinkel", "0"}});
    lines = Members(side, ObjectType::kLine);
    // The side view has five lines in a fixed order: the first is a hidden edge and the third is
    // the centre axis. Changing the order of drawing breaks these indices.
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ(std::make_pair(WorldPt(0, 0), WorldPt(20, 0)), Line(lines[2]));
    EXPECT_EQ(NCLineStyle::kCentre, d().GetLineStyle(lines[2]));
    EXPECT_EQ(NCLineStyle::kHidden, d().GetLineStyle(lines[0]));
    ExpectNear(WorldPt(20, 0), Vertex(Members(side, ObjectType::kPolygon).at(0), 3), "tip");

    // 89.9 is angled: an ellipse and an axis of cos(89.9 degrees) x T.
    MCObjectHandle angled = Place("LW NC Drilling", {{"Durchmesser", "8"}, {"BohrTiefe", "30"}, {"BohrWinkel", "89.9"}});
    // The diameter 8 gives the full height of the ellipse, and its width here is 12. An ordinary
    // top view would be a circle with equal sides.
    EXPECT_EQ(WorldRect(4, -6, -4, 6), Box(Members(angled, ObjectType::kOval).at(0)));
    // The axis is the depth seen from above: the cosine of 89.9 degrees is about 0.001745, times
    // 30 gives about 0.0524. So short a line shows that 89.9 is not rounded to perpendicular.
    EXPECT_NEAR(std::cos(89.9 * M_PI / 180) * 30, Line(Members(angled, ObjectType::kLine).at(0)).second.x, 1e-9);
}

// First a circle cut by an edge, drawn by the drawer alone, then which dimension kinds give a
// dimension in the top view. The drawings pile up in the active layer, so the arc counts below are
// running totals.
TEST_F(NCObjectDrawingTest, DrillingCutOffTopViewAndDimensionKinds)
{
    // Diameter 35 with an edge 10 from the centre on side 2, the bottom. The radius 17.5 reaches
    // beyond the edge, so the circle becomes an arc closed by a chord.
    NCObjectDrillingDrawer cut(WorldPt(0, 0), 35, 10, 90, 28, 14, 4);
    cut.SetCutOffDistance(10);
    cut.SetCutOffSide(2);
    cut.Draw();
    ASSERT_EQ(1u, Drawn(ObjectType::kArc).size());
    WorldRect box;
    double start = 0, sweep = 0;
    ASSERT_TRUE(d().GetArc(Drawn(ObjectType::kArc)[0], box, start, sweep));
    // Half the angle the chord spans, seen from the centre: acos(10 / 17.5) is about 55.15
    // degrees. The arc starts there and sweeps 360 - 110.30 = 249.70 degrees, leaving the gap for
    // the chord.
    const double h = std::acos(10 / 17.5) * 180 / M_PI;
    EXPECT_NEAR(h, start, 1e-9);
    EXPECT_NEAR(360 - 2 * h, sweep, 1e-9);
    const std::vector<MCObjectHandle> lines = Drawn(ObjectType::kLine);
    ASSERT_EQ(5u, lines.size());
    // The chord at x = 10 turned to the bottom side, the bottom axis ending at it.
    ExpectNear(WorldPt(std::sqrt(17.5 * 17.5 - 100), -10), Line(lines[0]).first, "chord");
    // Five lines are the chord and four axes. The bottom axis stops at the edge, at -10, while the
    // one to the right, which the edge does not touch, runs its full length of one diameter to 35.
    EXPECT_EQ(std::make_pair(WorldPt(0, 0), WorldPt(0, -10)), Line(lines[4]));
    EXPECT_EQ(std::make_pair(WorldPt(0, 0), WorldPt(35, 0)), Line(lines[2]));

    // A zero diameter or an edge beyond the far side keeps the circle whole: no NaN angles.
    for (double distance : {-20.0, 0.0}) {
        // At -20 the edge lies beyond a circle of radius 10, so the quotient for the arc cosine
        // would be -2. At 0 with diameter 0 it would be zero by zero. Both have to be caught
        // before the angle is computed.
        NCObjectDrillingDrawer whole(WorldPt(0, 0), distance < 0 ? 20 : 0, 10, 90, 28, 14, 4);
        whole.SetCutOffDistance(distance);
        whole.Draw();
    }
    // Still the one arc from the first drawer, so neither of the two drawings above added any.
    EXPECT_EQ(1u, Drawn(ObjectType::kArc).size());
    // An edge behind the centre (c = -D/4) leaves the smaller part: an arc of more than 180 degrees' gap.
    NCObjectDrillingDrawer behind(WorldPt(0, 0), 20, 10, 90, 28, 14, 4);
    // Radius 10 and distance -5 give acos(-0.5) = 120 degrees. The arc starts at 120 and sweeps
    // 360 - 240 = 120, the part left on the far side of the edge.
    behind.SetCutOffDistance(-5);
    behind.Draw();
    ASSERT_EQ(2u, Drawn(ObjectType::kArc).size());
    ASSERT_TRUE(d().GetArc(Drawn(ObjectType::kArc)[1], box, start, sweep));
    EXPECT_NEAR(120, start, 1e-9);
    EXPECT_NEAR(120, sweep, 1e-9);

    // An outside dimension lies the distance 5 beyond the circle, whose radius is 4, hence 9. The
    // sign follows the side: positive at the top, negative at the left and bottom. Code 1 belongs
    // to the left side, 0 to top and bottom. Baseline and chain give nothing in this view, just
    // like none.
    const struct {
        const char* kind;
        const char* side;
        size_t dimensions;
        int16_t code;
        double offset;
    } kKinds[] = {{"None", "Top", 0, 0, 0},  {"Baseline Dimension", "Top", 0, 0, 0}, {"Chain Dimension", "Top", 0, 0, 0},
                  {"Outside", "Top", 1, 0, 9}, {"Outside", "Left", 1, 1, -9}, {"Outside", "Bottom", 1, 0, -9},
                  {"Inside", "Top", 1, 0, 0}};
    for (const auto& k : kKinds) {
        MCObjectHandle drilling = Place("LW NC Drilling", {{"Durchmesser", "8"}, {"BohrTiefe", "10"}, {"BohrWinkel", "90"}, {"Bemassung", k.kind},
                                                           {"AussenBemassung", k.side}, {"Abstand", "5"}});
        const std::vector<MCObjectHandle> dims = Members(drilling, ObjectType::kDimension);
        ASSERT_EQ(k.dimensions, dims.size()) << k.kind;
        // The expected number has already been asserted, so an empty list here belongs to a kind
        // that draws no dimension, and there is nothing more to read.
        if (dims.empty())
            continue;
        DimensionGeometry g;
        d().GetDimension(dims[0], g);
        EXPECT_EQ(k.code, g.orientation) << k.kind << k.side;
        EXPECT_EQ(k.offset, g.startOffset) << k.kind << k.side;
        // Only the inside kind uses a true diameter dimension. The outside ones are linear
        // dimensions across the circle.
        EXPECT_EQ(std::string(k.kind) == "Inside" ? DimensionKind::kDiameter : DimensionKind::kLinear, g.kind);
    }
}

// Checks the widget list, then how preparation reacts to the field values, and last the choices
// and defaults stored in the record format.
TEST_F(NCObjectDrawingTest, DrillingWidgetsInOrderAndTheirPreparation)
{
    MCObjectHandle drilling = Place("LW NC Drilling", {});
    Widgets w(drilling);
    EXPECT_EQ(0, NCDrillingObject::InitWidgets(drilling, &w));
    std::vector<int32_t> ids;
    for (int32_t id = 101; id <= 127; ++id)
        ids.push_back(id);
    EXPECT_EQ(ids, w.order);

    // The cases build on one another: they use the same object and the same widget list, so fields
    // set by one case keep their values in the next. Widget 108, for example, must show, hide and
    // possibly show again as the angle changes, so preparation has to set visibility both ways and
    // not only hide.
    const struct {
        std::vector<std::pair<const char*, const char*>> values;
        std::vector<int32_t> shown, hidden;
    } kCases[] = {
        {{{"BohrWinkel", "90"}, {"Bemassung", "Outside"}}, {108, 113, 114, 121}, {109, 110, 112, 104, 106, 115, 117, 123}},
        {{{"BohrWinkel", "0"}, {"BemasungStirnseitig", "True"}}, {109, 110, 111, 104, 106, 121}, {108, 113, 115, 117}},
        {{{"BohrWinkel", "90"}, {"Bemassung", "None"}, {"ControlPoint01X", "20"}, {"AbstandYEinblenden", "True"},
          {"KlasseBemassungXY", "User-defined"}},
         {115, 117, 118, 123, 124},
         {116, 121, 122}},
        {{{"Typ", "User-defined"}}, {120}, {}},
    };
    for (const auto& c : kCases) {
        PIOBaseHandler h(drilling);
        for (const auto& [name, value] : c.values)
            h.SetText(name, value);
        // The object is given, so the type name may stay empty. The fields are read directly and
        // no reset is needed between setting them and preparing.
        NCDrillingObject::PrepareWidgets(drilling, &w, "");
        for (int32_t id : c.shown)
            EXPECT_TRUE(w.Visible(id)) << id;
        for (int32_t id : c.hidden)
            EXPECT_FALSE(w.Visible(id)) << id;
    }
    // The popups offer their English entries; an empty default reads as the first.
    IHostRecords& records = Host().Records();
    MCObjectHandle format = records.GetRecordFormat("LW NC Drilling");
    // The choices are compared in order, since the first entry is what an empty value reads as.
    EXPECT_EQ((TXStringArray{"None", "Inside", "Outside", "Baseline Dimension", "Chain Dimension"}),
              records.GetRecordFieldChoices(format, records.FindRecordField(format, "Bemassung")));
    EXPECT_EQ(TXString("45"), records.GetRecordFieldDefault(format, records.FindRecordField(format, "WinkelInnenMass")));

    // Without an object the type's defaults count, and no control point.
    Widgets none(drilling);
    NCDrillingObject::InitWidgets(drilling, &none);
    // With a null object the type name is what leads to the values. Widget 108 showed at 90
    // degrees and 109 at 0 in the cases above, so 109 alone showing here means the default angle
    // is not read as perpendicular.
    EXPECT_EQ(ObjectEventAnswer::kWidgetsPrepared, NCDrillingObject::PrepareWidgets(nullptr, &none, "LW NC Drilling"));
    EXPECT_FALSE(none.Visible(108));
    EXPECT_TRUE(none.Visible(109));
    EXPECT_FALSE(none.Visible(115));
}

// Checks the outline, the stop symbol at its corner, the label of a turned workpiece and the state
// of the widgets.
TEST_F(NCObjectDrawingTest, RectangleWorkpieceStopSymbolsAndLabels)
{
    MCObjectHandle standard = Place("LW NC Workpiece Rectangle", {{"LineLength", "600"}, {"BoxWidth", "400"},
                                                                  {"AnschlagPosition", "3"}, {"AnschlagSymbolTyp", "Standard"},
                                                                  {"AnschlagBreite", "20"}});
    ASSERT_EQ(1u, Members(standard, ObjectType::kOval).size());
    // Length 600 and width 400 centred on the path put the upper right corner at (600, 200). Stop
    // position 3 is that corner, and the stop width 20 is the diameter of the circle around it,
    // from 590 to 610 and from 190 to 210.
    EXPECT_EQ(WorldRect(210, 590, 190, 610), Box(Members(standard, ObjectType::kOval)[0]));
    EXPECT_EQ(WorldRect(200, 0, -200, 600), Box(Members(standard, ObjectType::kRectangle).at(0)));
    EXPECT_FALSE(IsRed(Members(standard, ObjectType::kRectangle)[0]));

    MCObjectHandle custom = Place("LW NC Workpiece Rectangle", {{"LineLength", "600"}, {"BoxWidth", "400"},
                                                                {"AnschlagPosition", "5"}, {"AnschlagSymbolTyp", "Custom"},
                                                                {"PosSymbol", "Stop"}});
    // A custom stop never falls back to the standard circle. With this symbol name the outline is
    // the single member left.
    EXPECT_EQ(1u, Members(custom).size());

    // At 270 degrees the label sits at the bottom-right corner moved by (+d, -40), turned by 90.
    MCObjectHandle turned = Place("LW NC Workpiece Rectangle",
                                  {{"LineLength", "600"}, {"BoxWidth", "400"}, {"BezeichnungEinblende", "True"},
                                   {"BezeichnungWS", "Side"}, {"BezeichnungAbstand", "15"}},
                                  270);
    MCObjectHandle label = Members(turned, ObjectType::kText).at(0);
    TransformMatrix m;
    d().GetMatrix(label, m);
    // The lower right corner is (600, -200). Moved by the distance 15 and by -40 that gives (615,
    // -240) in the object's own coordinates.
    ExpectNear(WorldPt(615, -240), Local(turned, label), "label");
    // This matrix entry is the sine of the label's own turn. The label is turned back by the
    // object's angle so that it reads level in the drawing, and the sine of -270 degrees is 1.
    EXPECT_NEAR(1, m.v[1], 1e-12);
    // A turn by 270 degrees is a multiple of 90, so neither label nor outline gets the red of an
    // object turned off the grid.
    EXPECT_FALSE(IsRed(label));
    EXPECT_FALSE(IsRed(Members(turned, ObjectType::kRectangle).at(0)));

    // Widgets with the 3-D machinings shown: 103 stays enabled, 104 is disabled.
    Widgets w(standard);
    NCWorkpieceRectangleObject::InitWidgets(standard, &w);
    EXPECT_EQ(101, w.order.front());
    EXPECT_EQ(163, w.order.back());
    // The ids are not continuous: 152 lies between the first and last but gets no widget. Code
    // that loops over the range has to allow for a null result.
    EXPECT_EQ(0u, w.widgets.count(152));
    // Set after the object was drawn, and no reset follows. Preparation reads the field itself, so
    // the drawing need not be up to date.
    PIOBaseHandler(standard).SetBool("ShowBearbeitungen3D", true);
    NCWorkpieceRectangleObject::PrepareWidgets(standard, &w, "");
    EXPECT_TRUE(w.Enabled(103));
    EXPECT_FALSE(w.Enabled(104));
    EXPECT_FALSE(w.Enabled(101));
    EXPECT_TRUE(w.Visible(137));
    EXPECT_FALSE(w.Visible(139));
}

// The stop's widgets follow its kind: its width and class for any stop, the symbol name for a custom one,
// the standard symbol's own choice for a standard one.
TEST_F(NCObjectDrawingTest, StopWidgetsFollowTheStopsKind)
{
    const struct {
        const char* kind;
        bool standard, width, custom;  // widgets 137, 138 and 139
    } cases[] = {{"Standard", true, true, false}, {"Custom", false, true, true}, {"None", false, false, false}};
    // A new object and a new widget list for each kind. The widgets start visible again, so one
    // case cannot hide the faults of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        MCObjectHandle object = Place("LW NC Workpiece Rectangle", {{"AnschlagSymbolTyp", c.kind}});
        Widgets w(object);
        NCWorkpieceRectangleObject::InitWidgets(object, &w);
        NCWorkpieceRectangleObject::PrepareWidgets(object, &w, "");
        EXPECT_EQ(c.standard, w.Visible(137));
        EXPECT_EQ(c.width, w.Visible(138));
        EXPECT_EQ(c.custom, w.Visible(139));
    }
}

// The further fields of a workpiece show only when all are asked for; the others stay as they are.
TEST_F(NCObjectDrawingTest, TheFurtherWorkpieceFieldsShowWithShowAll)
{
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all);
        MCObjectHandle object = Place("LW NC Workpiece Rectangle", {{"ShowAll", all ? "True" : "False"}});
        Widgets w(object);
        NCWorkpieceRectangleObject::InitWidgets(object, &w);
        NCWorkpieceRectangleObject::PrepareWidgets(object, &w, "");
        // These ids follow the switch together. Because new widgets start visible, the run with
        // the switch off proves that preparation hides them, and the run with it on that it leaves
        // them shown.
        for (int32_t id : {110, 111, 112, 113, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 140, 141})
            EXPECT_EQ(all, w.Visible(id)) << id;
        // Checked in both runs, since these two must not depend on the switch.
        for (int32_t id : {109, 114})
            EXPECT_TRUE(w.Visible(id)) << id;
    }
}

// Red marks a polygon workpiece turned to an angle off the grid or having a Bezier vertex. The
// three shapes differ only in their angle and the type of their second vertex.
TEST_F(NCObjectDrawingTest, PolygonWorkpieceRedWhenTurnedOffGridOrCurved)
{
    // Place cannot be used here, because the outline comes from a path that has to be attached
    // before the reset. The second vertex takes the given type so that one corner can be made
    // curved, and the label is switched on so that its colour and place can be read as well.
    auto make = [&](double angle, int16_t secondType) {
        MCObjectHandle object = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), angle);
        MCObjectHandle path = d().CreatePolygon();
        d().AddVertex(path, WorldPt(0, 0), 0, 0, true);
        d().AddVertex(path, WorldPt(100, 0), secondType, 0, true);
        d().AddVertex(path, WorldPt(100, 50), 0, 0, true);
        d().AddVertex(path, WorldPt(0, 50), 0, 0, true);
        Host().PluginObjects().SetPluginPath(object, path);
        PIOBaseHandler h(object);
        h.SetBool("BezeichnungEinblende", true);
        h.SetText("BezeichnungWS", "Part");
        d().ResetObject(object);
        return object;
    };
    MCObjectHandle turned = make(30, VertexType::kCorner);
    MCObjectHandle outline = Members(turned, ObjectType::kPolyline).at(0);
    // Four vertices and closed: the closing edge comes from the closed state, not from a fifth
    // vertex repeating the first.
    EXPECT_EQ(4, d().GetVertexCount(outline));
    EXPECT_TRUE(d().IsClosed(outline));
    EXPECT_TRUE(IsRed(outline));
    MCObjectHandle label = Members(turned, ObjectType::kText).at(0);
    EXPECT_TRUE(IsRed(label));
    // The centre of a box 100 by 50. It is compared in the object's own coordinates, because the
    // object itself stands at 30 degrees.
    ExpectNear(WorldPt(50, 25), Local(turned, label), "centred label");
    TransformMatrix m;
    d().GetMatrix(label, m);
    // The label is turned back by 30 degrees to read level, and the sine of -30 degrees is -0.5.
    EXPECT_NEAR(-0.5, m.v[1], 1e-12);

    // A Bezier vertex is enough for red even without a turn. An arc vertex is not, and a turn by
    // 90 degrees stays on the grid, so the last shape keeps its normal colour.
    EXPECT_TRUE(IsRed(Members(make(0, VertexType::kBezier), ObjectType::kPolyline).at(0)));
    EXPECT_FALSE(IsRed(Members(make(90, VertexType::kArc), ObjectType::kPolyline).at(0)));
}

TEST_F(NCObjectDrawingTest, CountertopDrillingHatchedFromBelowOpenFromAboveCrossForAPunch)
{
    // Only "FromAbove" gives the open drawing. An unknown side and an empty one both read as from
    // below, so a mistyped value still draws the hatched form.
    const struct {
        const char* diameter;
        const char* depth;
        const char* side;
        bool below;
    } kSides[] = {{"35", "12", "FromBelow", true}, {"35", "12", "FromAbove", false}, {"35", "12", "Sideways", true},
                  {"35", "12", "", true}};
    for (const auto& k : kSides) {
        MCObjectHandle drilling = Place("LW NC Countertop Drilling", {{"Durchmesser", k.diameter}, {"BohrTiefe", k.depth},
                                                                      {"DrillingSide", k.side}});
        const std::vector<MCObjectHandle> circles = Members(drilling, ObjectType::kOval);
        ASSERT_EQ(1u, circles.size()) << k.side;
        EXPECT_EQ(WorldRect(17.5, -17.5, -17.5, 17.5), Box(circles[0]));
        // Fill pattern 5 is the hatch and 0 is no fill. The ticks change along with it, to line
        // style -4 from below and solid from above, while the weight is 28 either way.
        EXPECT_EQ(k.below ? 5 : 0, d().GetFillPattern(circles[0])) << k.side;
        EXPECT_EQ(28, d().GetLineWeight(circles[0]));
        const std::vector<MCObjectHandle> ticks = Members(drilling, ObjectType::kLine);
        ASSERT_EQ(4u, ticks.size());
        for (MCObjectHandle t : ticks) {
            EXPECT_EQ(k.below ? -4 : 0, d().GetLineStyle(t)) << k.side;
            EXPECT_EQ(28, d().GetLineWeight(t));
        }
        // The ticks run from the circle out to the diameter.
        EXPECT_EQ(std::make_pair(WorldPt(-35, 0), WorldPt(-17.5, 0)), Line(ticks[0]));
        EXPECT_EQ(std::make_pair(WorldPt(0, 17.5), WorldPt(0, 35)), Line(ticks[3]));
    }

    // Centre punches are a cross only: half-length 5 without a diameter, else the diameter.
    const struct {
        // The first row has no diameter and gets the default half-length 5. The second has a
        // diameter of 5 with the same result, so the third, a hair above 5, is needed to show that
        // the diameter itself is used. The comparison is exact, so the value must come through the
        // text field without rounding.
        const char* diameter;
        const char* depth;
        double half;
    } kPunches[] = {{"0", "0.5", 5}, {"5", "0", 5}, {"5.00000000000001", "0", 5.00000000000001}};
    for (const auto& k : kPunches) {
        MCObjectHandle punch = Place("LW NC Countertop Drilling", {{"Durchmesser", k.diameter}, {"BohrTiefe", k.depth},
                                                                   {"DrillingSide", "FromAbove"}});
        // Exactly two members, so neither a circle nor ticks may be drawn beside the cross.
        ASSERT_EQ(2u, Members(punch).size()) << k.diameter;
        EXPECT_EQ(std::make_pair(WorldPt(-k.half, 0), WorldPt(k.half, 0)), Line(Members(punch)[0]));
        EXPECT_EQ(std::make_pair(WorldPt(0, -k.half), WorldPt(0, k.half)), Line(Members(punch)[1]));
        EXPECT_EQ(0, d().GetLineStyle(Members(punch)[0]));
    }
    // No side is given, so this punch takes the drawing from below, and its cross has the style -4
    // in place of the solid line.
    MCObjectHandle below = Place("LW NC Countertop Drilling", {{"Durchmesser", "0"}, {"BohrTiefe", "0.5"}});
    EXPECT_EQ(-4, d().GetLineStyle(Members(below).at(1)));

    // Widgets 101 to 103; the side popup starts from below, as an unset side reads.
    Widgets w(below);
    EXPECT_EQ(0, NCCountertopDrillingObject::InitWidgets(below, &w));
    EXPECT_EQ((std::vector<int32_t>{101, 102, 103}), w.order);
    IHostRecords& records = Host().Records();
    MCObjectHandle format = records.GetRecordFormat("LW NC Countertop Drilling");
    const int16_t side = records.FindRecordField(format, "DrillingSide");
    // The order matters: the first entry is the one an unset side stands for.
    EXPECT_EQ((TXStringArray{"FromBelow", "FromAbove"}), records.GetRecordFieldChoices(format, side));
}

// The outline, a circle at its first corner and an arrow on its first edge. The second case has
// its four corners on one line, so the outline has no area, yet the same members are expected.
TEST_F(NCObjectDrawingTest, CutOutOutlineStartCircleAndArrowEvenWhenCollinear)
{
    // The arrow tip lies 10 beyond the middle of the first edge. From (10, 0) to (110, 0) the
    // middle is x = 60, so the tip is at 70. From (0, 0) to (0, 40) the middle is y = 20, so the
    // tip is at 30.
    const struct {
        std::vector<std::pair<const char*, const char*>> points;
        WorldPt start, arrowTip;
    } kCases[] = {
        {{{"Point01X", "10"}, {"Point01Y", "0"}, {"Point02X", "110"}, {"Point02Y", "0"}, {"Point03X", "110"},
          {"Point03Y", "50"}, {"Point04X", "10"}, {"Point04Y", "50"}},
         WorldPt(10, 0), WorldPt(70, 0)},
        {{{"Point01X", "0"}, {"Point01Y", "0"}, {"Point02X", "0"}, {"Point02Y", "40"}, {"Point03X", "0"},
          {"Point03Y", "80"}, {"Point04X", "0"}, {"Point04Y", "120"}},
         WorldPt(0, 0), WorldPt(0, 30)},
    };
    for (const auto& c : kCases) {
        MCObjectHandle cut = Place("LW NC Cut Out", {});
        for (const auto& [name, value] : c.points)
            PIOBaseHandler(cut).SetText(name, value);
        // Place has already drawn the object with its defaults. The second reset must replace
        // those members and not add to them, or the counts below would be doubled.
        d().ResetObject(cut);
        const std::vector<MCObjectHandle> polygons = Members(cut, ObjectType::kPolygon);
        // The outline comes first and the arrowhead second. Both are polygons, so only the order
        // tells them apart.
        ASSERT_EQ(2u, polygons.size());
        EXPECT_EQ(4, d().GetVertexCount(polygons[0]));
        EXPECT_TRUE(d().IsClosed(polygons[0]));
        EXPECT_EQ(0, d().GetFillPattern(polygons[0]));
        // The outline starts at the first corner even where that is not the object's origin, as in
        // the case starting at x = 10.
        EXPECT_EQ(c.start, Vertex(polygons[0], 1));
        const std::vector<MCObjectHandle> circles = Members(cut, ObjectType::kOval);
        ASSERT_EQ(1u, circles.size());
        ExpectNear(c.start, Box(circles[0]).Center(), "start circle");
        EXPECT_NEAR(30, Box(circles[0]).Width(), 1e-9);
        EXPECT_EQ(3, d().GetVertexCount(polygons[1]));
        EXPECT_EQ(0, d().GetFillPattern(polygons[1]));
        ExpectNear(c.arrowTip, Vertex(polygons[1], 3), "arrow tip");
    }

    // The first corner is where the object stands: disabled, the others and the depth editable.
    MCObjectHandle cut = Place("LW NC Cut Out", {});
    Widgets w(cut);
    NCCutOutObject::InitWidgets(cut, &w);
    // Eight coordinates and the depth. The first two are shown like the rest and are only disabled
    // by preparation.
    EXPECT_EQ((std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107, 108, 109}), w.order);
    EXPECT_EQ(ObjectEventAnswer::kWidgetsPrepared, NCCutOutObject::PrepareWidgets(cut, &w, ""));
    EXPECT_FALSE(w.Enabled(101));
    EXPECT_FALSE(w.Enabled(102));
    for (int32_t id = 103; id <= 109; ++id)
        EXPECT_TRUE(w.Enabled(id)) << id;
    // Neither an object nor a widget list is given, and the call must still answer as usual
    // without touching either pointer.
    EXPECT_EQ(ObjectEventAnswer::kWidgetsPrepared, NCCutOutObject::PrepareWidgets(nullptr, nullptr, ""));
}

// Saw, mitre and rabbet are drawn as a strip along the path with an arrowhead in its middle. The
// test ties the drawn side to the side code the machining classes read from the same object.
TEST_F(NCObjectDrawingTest, StripsLieBesideTheirPathAndPointTheirDirection)
{
    // The indices are looked up through the host and narrowed to the width in which an object
    // stores its pen colour.
    const uint16_t red = uint16_t(d().RGBToColorIndex(RGBColor{65535, 0, 0}));
    const uint16_t darkRed = uint16_t(d().RGBToColorIndex(RGBColor{32767, 0, 0}));
    // The side is meant as seen along the direction of work, so inverting mirrors it. With width
    // 8, a strip on the right lies from -8 to 0 and, inverted, from 0 to 8, while the middle stays
    // at -4 to 4. The arrow sits at x = 50 with its tip 10 further on: 60 forwards and 40
    // inverted.
    const struct {
        const char* type;
        const char* side;
        const char* invert;
        double bottom;
        double tipX;
    } kStrips[] = {
        {"LW NC Saw", "Middle", "True", -4, 40},  {"LW NC Saw", "Middle", "False", -4, 60},
        {"LW NC Mitre", "Right", "False", -8, 60}, {"LW NC Mitre", "Right", "True", 0, 40},
        {"LW NC Rabbet", "Left", "False", 0, 60}, {"LW NC Rabbet", "left", "True", -8, 40},
        {"LW NC Saw", "Sideways", "False", -4, 60},
        // A mitre or rabbet without a side lies where the NC export cuts it: on the left.
        {"LW NC Mitre", "", "False", 0, 60},      {"LW NC Rabbet", "Middle", "False", 0, 60},
        {"LW NC Mitre", "", "True", -8, 40},
    };
    for (const auto& k : kStrips) {
        MCObjectHandle strip = Place(k.type, {{"LineLength", "100"}, {"Breite", "8"}, {"Side", k.side}, {"InvertRichtung", k.invert}});
        const std::vector<MCObjectHandle> outlines = Members(strip, ObjectType::kRectangle);
        ASSERT_EQ(1u, outlines.size()) << k.type << k.side;
        EXPECT_EQ(WorldRect(k.bottom + 8, 0, k.bottom, 100), Box(outlines[0])) << k.type << k.side << k.invert;
        EXPECT_EQ(0, d().GetFillPattern(outlines[0]));
        const std::vector<MCObjectHandle> arrows = Members(strip, ObjectType::kPolygon);
        ASSERT_EQ(1u, arrows.size());
        EXPECT_NEAR(k.tipX, Vertex(arrows[0], 3).x, 1e-9) << k.type << k.side << k.invert;
        ObjectColors c;
        ASSERT_TRUE(d().GetColors(arrows[0], c));
        // Direction shows in the colour as well as in the arrow: inverted strips have the darker
        // red.
        EXPECT_EQ(std::string(k.invert) == "True" ? darkRed : red, c.penFore) << k.type << k.invert;
        if (std::string(k.type) == "LW NC Mitre") {
            // The code comes from the field alone and does not change with the direction: 2 for
            // the right and 1 for the rows without a side. Drawing and machining therefore agree
            // on what an empty side means.
            EXPECT_EQ(std::string(k.side) == "Right" ? 2 : 1, PIOLinienGehrung(strip, true).GetSideCode()) << k.side;
        } else if (std::string(k.type) == "LW NC Rabbet") {
            EXPECT_EQ(1, PIOLinienFalz(strip, true).GetSideCode()) << k.side;
        }
    }
    // Width 0 is a line along the path, still with its arrowhead.
    MCObjectHandle line = Place("LW NC Saw", {{"LineLength", "100"}, {"Breite", "0"}});
    // A strip without width collapses to a line, and the arrowhead does not depend on the width,
    // so the direction can still be seen.
    EXPECT_EQ(1u, Members(line, ObjectType::kLine).size());
    EXPECT_EQ(1u, Members(line, ObjectType::kPolygon).size());
}

// When the direction is inverted the drawn side would jump across the path. Swapping left and
// right along with it keeps the strip in place: in the test above, right forwards and left
// inverted both lie from -8 to 0.
TEST_F(NCObjectDrawingTest, DirectionFlipKeepsTheSideOfEveryLineTool)
{
    // A middle side and an unknown one have no opposite and stay as they are. Case is ignored when
    // reading, but the swap writes its own spelling.
    const struct {
        const char* type;
        const char* sideField;
        const char* before;
        const char* after;
        int32_t (*changed)(MCObjectHandle, int32_t);
    } kFlips[] = {
        {"LW NC Saw", "Side", "Middle", "Middle", &NCSawObject::OnParameterChanged},
        {"LW NC Saw", "Side", "Left", "Right", &NCSawObject::OnParameterChanged},
        {"LW NC Mitre", "Side", "Right", "Left", &NCMitreObject::OnParameterChanged},
        {"LW NC Mitre", "Side", "rIGHT", "Left", &NCMitreObject::OnParameterChanged},
        {"LW NC Mitre", "Side", "Outer", "Outer", &NCMitreObject::OnParameterChanged},
        {"LW NC Rabbet", "Side", "Left", "Right", &NCRabbetObject::OnParameterChanged},
        {"LW NC Horizontal Dado", "HorizontalSide", "Right", "Left", &NCHorizontalDadoObject::OnParameterChanged},
    };
    for (const auto& k : kFlips) {
        // The inserted start is set for each tool in the table, though only the rabbet is expected
        // to make use of it.
        MCObjectHandle tool = Place(k.type, {{k.sideField, k.before}, {"EingesetztStart", "True"}});
        PIOBaseHandler h(tool);
        const int32_t invert = h.GetFieldIndex("InvertRichtung");
        // Another parameter, or none, changes nothing.
        EXPECT_EQ(0, k.changed(tool, h.GetFieldIndex("LineLength")));
        EXPECT_EQ(0, k.changed(tool, 0));
        EXPECT_EQ(TXString(k.before), h.GetText(k.sideField)) << k.type;
        EXPECT_EQ(0, k.changed(tool, invert));
        EXPECT_EQ(TXString(k.after), h.GetText(k.sideField)) << k.type << k.before;
        // A rabbet's inserted ends change places with the direction.
        const bool rabbet = std::string(k.type) == "LW NC Rabbet";
        if (rabbet) {
            // Start and end are exchanged, not just cleared: the end takes over the true of the
            // start.
            EXPECT_FALSE(h.GetBool("EingesetztStart"));
            EXPECT_TRUE(h.GetBool("EingesetztEnde"));
        }
        // Two flips restore every parameter.
        k.changed(tool, invert);
        // "rIGHT" goes to "Left" and comes back as "Right". The side is restored but not its
        // spelling, so this row is left out of the exact comparison.
        if (std::string(k.before) != "rIGHT") {
            EXPECT_EQ(TXString(k.before), h.GetText(k.sideField)) << k.type;
        }
        // For the rabbet the second flip has brought the inserted start back. The other tools are
        // expected to read false despite the value given to Place.
        EXPECT_EQ(rabbet, h.GetBool("EingesetztStart"));
        EXPECT_FALSE(h.GetBool("EingesetztEnde"));
    }
    // The saw's handler has to accept a null object and answer 0.
    EXPECT_EQ(0, NCSawObject::OnParameterChanged(nullptr, 1));
}

// The dado is a groove in the plan and an extruded body below it. The plan depends on side and
// direction, the height of the body on the edge it is measured from.
TEST_F(NCObjectDrawingTest, HorizontalDadoGrooveAndItsBodyBelowTheEdge)
{
    // In the plan the depth 12 lies below the path for right forwards or left inverted, and above
    // it for the other two. The top of the body lies at 0, -30 or -60: none, one or two times the
    // distance 30, for bottom, middle and top. "Down" and "Up" read as bottom and top, and an
    // unknown edge as the middle. The body is 4 high in each row.
    const struct {
        const char* side;
        const char* invert;
        const char* edge;
        double grooveBottom, grooveTop;
        double bottom, top;
    } kDados[] = {
        {"Right", "False", "Bottom", -12, 0, -4, 0},  {"Right", "True", "Top", 0, 12, -64, -60},
        {"Left", "False", "Middle", 0, 12, -34, -30}, {"Left", "True", "Sideways", -12, 0, -34, -30},
        {"Left", "False", "Up", 0, 12, -64, -60},     {"Left", "False", "Down", 0, 12, -4, 0},
    };
    for (const auto& k : kDados) {
        MCObjectHandle dado = Place("LW NC Horizontal Dado", {{"LineLength", "100"}, {"Breite", "8"}, {"Tiefe", "12"},
                                                              {"HorizontalSide", k.side}, {"InvertRichtung", k.invert},
                                                              {"Kante", k.edge}, {"AbstandVomRand", "30"}});
        const std::vector<MCObjectHandle> grooves = Members(dado, ObjectType::kRectangle);
        ASSERT_EQ(1u, grooves.size()) << k.side << k.edge;
        EXPECT_EQ(WorldRect(k.grooveTop, 0, k.grooveBottom, 100), Box(grooves[0])) << k.side << k.invert;
        const std::vector<MCObjectHandle> bodies = Members(dado, ObjectType::kExtrude);
        ASSERT_EQ(1u, bodies.size());
        double bottom = 0, top = 0;
        ASSERT_TRUE(d().GetExtrudeValues(bodies[0], bottom, top));
        // Compared exactly, which works because these heights are small whole numbers.
        EXPECT_EQ(k.bottom, bottom) << k.edge;
        EXPECT_EQ(k.top, top) << k.edge;
        // The profile is the first member inside the extrusion. It must be the same rectangle as
        // the groove, so that plan and body cannot drift apart.
        MCObjectHandle profile = d().FirstMember(bodies[0]);
        ASSERT_EQ(ObjectType::kRectangle, d().GetObjectType(profile));
        EXPECT_EQ(Box(grooves[0]), Box(profile));
    }
    // A height that doubles beyond the largest number makes no body.
    MCObjectHandle far = Place("LW NC Horizontal Dado", {{"LineLength", "100"}, {"Tiefe", "12"}, {"Kante", "Top"},
                                                         {"AbstandVomRand", "1e308"}});
    // For the top edge the distance is taken twice, and twice 1e308 is infinite. The body is left
    // out, while the groove in the plan does not depend on that height and is still drawn.
    EXPECT_EQ(0u, Members(far, ObjectType::kExtrude).size());
    EXPECT_EQ(1u, Members(far, ObjectType::kRectangle).size());
    MCObjectHandle hidden = Place("LW NC Horizontal Dado", {{"LineLength", "100"}, {"Tiefe", "12"}, {"Hide3D", "True"}});
    EXPECT_EQ(0u, Members(hidden, ObjectType::kExtrude).size());
    // Where the body is hidden, a single 3D locus takes its place. With the further switch set
    // below, that one goes too, and just two members remain.
    ASSERT_EQ(1u, Members(hidden, ObjectType::kLocus3D).size());
    MCObjectHandle ignored = Place("LW NC Horizontal Dado", {{"LineLength", "100"}, {"Tiefe", "12"}, {"Hide3D", "True"},
                                                             {"Ignore3D", "True"}});
    EXPECT_EQ(0u, Members(ignored, ObjectType::kLocus3D).size());
    EXPECT_EQ(2u, Members(ignored).size());
}

// Three objects drawn as boxes that lie differently on their path: the macro stands entirely above
// it, while the pocket and the box are centred across it.
TEST_F(NCObjectDrawingTest, MacroPocketAndBoxDrawTheirBoxes)
{
    // A macro without its text: the box and the start circle, dash style -1, unfilled.
    MCObjectHandle macro = Place("LW NC Macro Object", {{"LineLength", "120"}, {"BoxWidth", "60"}, {"NameMakro", "M1"},
                                                        {"TextSize", "20"}});
    ASSERT_EQ(2u, Members(macro).size());
    for (MCObjectHandle m : Members(macro)) {
        EXPECT_EQ(-1, d().GetLineStyle(m));
        EXPECT_EQ(0, d().GetFillPattern(m));
    }
    // The box starts at the path and rises by its full width of 60. The start circle has radius 15
    // around the object's origin and so reaches outside the box.
    EXPECT_EQ(WorldRect(60, 0, 0, 120), Box(Members(macro, ObjectType::kRectangle).at(0)));
    EXPECT_EQ(WorldRect(15, -15, -15, 15), Box(Members(macro, ObjectType::kOval).at(0)));
    // Shown, the name stands in the middle of the box in millimetres; a size of 0 or below shows nothing.
    const struct {
        const char* size;
        size_t texts;
    } kSizes[] = {{"72", 1}, {"0", 0}, {"-3", 0}};
    for (const auto& k : kSizes) {
        MCObjectHandle shown = Place("LW NC Macro Object", {{"LineLength", "120"}, {"BoxWidth", "60"}, {"NameMakro", "M1"},
                                                            {"ShowText", "True"}, {"TextSize", k.size}});
        const std::vector<MCObjectHandle> texts = Members(shown, ObjectType::kText);
        ASSERT_EQ(k.texts, texts.size()) << k.size;
        if (texts.empty())
            continue;
        // The field holds points and the text is created in millimetres: 72 points are one inch,
        // or 25.4 mm.
        EXPECT_NEAR(25.4, d().GetObjectVariable(texts[0], TextVariable::kCharacterSize).realValue, 1e-9);
        WorldRect bounds;
        ASSERT_TRUE(d().Get2DBounds(texts[0], bounds));
        // The centre of the box 120 by 60.
        ExpectNear(WorldPt(60, 30), bounds.Center(), "macro name");
    }

    // The pocket is one rounded rectangle centred on its path; radius 0 gives square corners.
    for (const auto& [radius, diameter] :
         {std::pair<const char*, double>{"0", 0}, {"6", 12}, {"-6", 0}, {"1e308", 0}}) {
        MCObjectHandle pocket = Place("LW NC Rectangular Pocket", {{"LineLength", "200"}, {"BoxWidth", "80"},
                                                                   {"CornerRadius", radius}});
        // One single member, so rounded corners are a property of the rectangle and not separate
        // arcs.
        ASSERT_EQ(1u, Members(pocket).size());
        MCObjectHandle shape = Members(pocket, ObjectType::kRoundRect).at(0);
        WorldRect bounds;
        ASSERT_TRUE(d().Get2DBounds(shape, bounds));
        EXPECT_EQ(WorldRect(40, 0, -40, 200), bounds);
        // Started at -1 so that a call which left them untouched could not pass for the expected
        // 0.
        double alongX = -1, alongY = -1;
        ASSERT_TRUE(d().GetCornerDiameters(shape, alongX, alongY));
        // The shape stores corner diameters, so radius 6 becomes 12. A negative radius and one
        // whose double overflows both give 0 and so square corners, which keeps invalid sizes out
        // of the drawing.
        EXPECT_EQ(diameter, alongX);
        EXPECT_EQ(diameter, alongY);
    }

    // The box lies across its path with the thick weight; its size is its first two reals.
    MCObjectHandle box = Place("LW NC Box", {{"LineLength", "300"}, {"BoxWidth", "50"}});
    MCObjectHandle outline = Members(box, ObjectType::kRectangle).at(0);
    EXPECT_EQ(WorldRect(25, 0, -25, 300), Box(outline));
    EXPECT_EQ(28, d().GetLineWeight(outline));
    MCObjectHandle format = Host().Records().GetRecordFormat("LW NC Box");
    // The positions of these two fields are fixed at 1 and 2. Adding another field in front of
    // them would break whatever reads the size by position.
    EXPECT_EQ(1, Host().Records().FindRecordField(format, "LineLength"));
    EXPECT_EQ(2, Host().Records().FindRecordField(format, "BoxWidth"));
}

// The objects can also be placed under a second set of type names. These have to lead to the same
// drawing and the same reaction to a change of direction.
TEST_F(NCObjectDrawingTest, OlderTypeNamesOfTheShapesAndLineToolsDrawAndFlipAlike)
{
    // Each row names a shape that the type draws exactly once: the outline of a line tool, the
    // body of the dado, or the start circle of the macro and the cut out.
    const struct {
        const char* type;
        int16_t shape;
    } kOlder[] = {{"Saw", ObjectType::kRectangle},          {"Rabbet LW (Line)", ObjectType::kRectangle},
                  {"Mitre LW (Line)", ObjectType::kRectangle}, {"Dado LW (Horizontal)", ObjectType::kExtrude},
                  {"NC Macro", ObjectType::kOval},          {"Cut Out", ObjectType::kOval}};
    for (const auto& k : kOlder) {
        MCObjectHandle object = Place(k.type, {{"LineLength", "100"}, {"Breite", "8"}, {"Tiefe", "12"}, {"BoxWidth", "20"},
                                               {"Side", "Left"}, {"HorizontalSide", "Left"}});
        EXPECT_EQ(1u, Members(object, k.shape).size()) << k.type;
    }
    // The host's palette sends the changed field's index; the older rabbet flips as the current one does.
    MCObjectHandle rabbet = Place("Rabbet LW (Line)", {{"Side", "Left"}});
    PIOBaseHandler h(rabbet);
    // The field is changed before the event is sent, as the palette does it: the handler is told
    // of a change that has already happened.
    h.SetBool("InvertRichtung", true);
    ObjectEventData e;
    e.event = ObjectEvent::kParameterChanged;
    e.object = rabbet;
    // The message carries the index of the changed field, the same number the direct calls pass as
    // their second argument.
    e.message = h.GetFieldIndex("InvertRichtung");
    // Sent through the host and not to the handler itself, so this also proves that the type name
    // is connected to its event handler.
    EXPECT_EQ(0, d().SendObjectEvent(e));
    EXPECT_EQ(TXString("Right"), h.GetText("Side"));
}

// Fixes which parameter stands behind which widget for seven object types. The ids run from 101
// without gaps, in the order of the names in the table.
TEST_F(NCObjectDrawingTest, LineToolAndBoxWidgetsInOrder)
{
    const struct {
        const char* type;
        int32_t (*init)(MCObjectHandle, IWidgetProvider*);
        std::vector<const char*> parameters;
    } kKinds[] = {
        {"LW NC Horizontal Dado", &NCHorizontalDadoObject::InitWidgets,
         {"LineLength", "Breite", "Tiefe", "HorizontalSide", "AbstandVomRand", "Kante", "Werkzeug", "InvertRichtung"}},
        {"LW NC Mitre", &NCMitreObject::InitWidgets, {"LineLength", "Breite", "Winkel", "Side", "Werkzeug", "InvertRichtung"}},
        {"LW NC Rabbet", &NCRabbetObject::InitWidgets,
         {"LineLength", "Breite", "Tiefe", "Side", "InvertRichtung", "EingesetztStart", "EingesetztEnde"}},
        {"LW NC Saw", &NCSawObject::InitWidgets,
         {"LineLength", "Breite", "Tiefe", "Winkel", "Radiuskorrektur", "VorritzTiefe", "Gegenlauf", "Anfahrtstrecke",
          "Werkzeug", "Drehzahl", "Side", "InvertRichtung"}},
        {"LW NC Macro Object", &NCMacroObject::InitWidgets,
         {"LineLength", "BoxWidth", "NameMakro", "Name1", "P1", "Name2", "P2", "Name3", "P3", "Name4", "P4", "Name5", "P5",
          "ShowText", "TextSize"}},
        {"LW NC Rectangular Pocket", &NCRectangularPocketObject::InitWidgets,
         {"LineLength", "BoxWidth", "CornerRadius", "Depth", "Zustellung", "PathOverlap", "Werkzeug"}},
        {"LW NC Box", &NCBoxObject::InitWidgets, {"LineLength", "BoxWidth", "KlasseBemassung"}},
    };
    for (const auto& k : kKinds) {
        MCObjectHandle object = Place(k.type, {});
        Widgets w(object);
        EXPECT_EQ(0, k.init(object, &w));
        // Asserted and not just expected, because the loop below uses the same index for both
        // lists and would run past the end of the names if they differed.
        ASSERT_EQ(k.parameters.size(), w.order.size()) << k.type;
        for (size_t i = 0; i < w.order.size(); ++i) {
            EXPECT_EQ(int32_t(101 + i), w.order[i]) << k.type;
            // Field names are compared without regard to case, so only a different parameter fails
            // here, not a different spelling.
            EXPECT_TRUE(w.widgets[w.order[i]].parameter.EqualNoCase(k.parameters[i])) << k.type << " " << k.parameters[i];
        }
    }
    // Each side popup starts with the side an unset one draws; the default stays unset.
    IHostRecords& records = Host().Records();
    const struct {
        const char* type;
        const char* field;
        TXStringArray choices;
    } kPopups[] = {{"LW NC Saw", "Side", {"Middle", "Left", "Right"}},
                   {"LW NC Rabbet", "Side", {"Middle", "Left", "Right"}},
                   {"LW NC Horizontal Dado", "Kante", {"Middle", "Top", "Bottom"}},
                   {"LW NC Horizontal Dado", "HorizontalSide", {"Left", "Right"}}};
    for (const auto& p : kPopups) {
        MCObjectHandle format = records.GetRecordFormat(p.type);
        const int16_t field = records.FindRecordField(format, p.field);
        EXPECT_EQ(p.choices, records.GetRecordFieldChoices(format, field)) << p.type << p.field;
        // The first entry shows in the popup, but the stored default has to stay empty, so that an
        // untouched field can still be told from a chosen one.
        EXPECT_TRUE(records.GetRecordFieldDefault(format, field).IsEmpty()) << p.type << p.field;
    }
}

// First a round trip through a carrier object, then damaged data. Reading has to compare the
// stored count with the bytes that are there before it takes any vertex.
TEST_F(NCObjectDrawingTest, SegmentCacheSavesAndLoadsAndRefusesCountsThePayloadDoesNotHold)
{
    MCObjectHandle carrier = d().CreateGroup();
    ValuedVertexList list;
    list.Append(ValuedVertex(WorldPt(1, 2), 3.5, 1));
    list.Append(ValuedVertex(WorldPt(-4, 5), 0, 0));
    // Setting the vertices is enough to store them: this cache is a temporary that is gone after
    // the line. What the second cache loads can therefore only come from the carrier.
    NCBoardSegmentCache(carrier).SetVertices(list);
    NCBoardSegmentCache loaded(carrier);
    loaded.LoadFromCarrier();
    ASSERT_TRUE(loaded.HasVertices());
    // Asserted before the vertices are read by index. Here the index counts from 0, unlike the
    // vertices of a drawn polygon.
    ASSERT_EQ(2, loaded.Vertices().GetCount());
    EXPECT_EQ(WorldPt(-4, 5), loaded.Vertices().GetVertex(1).GetPoint());
    EXPECT_EQ(3.5, loaded.Vertices().GetVertex(0).GetValue());

    // Two bytes of count come first, the high one in front, then 25 bytes for a vertex. The last
    // row holds exactly one and is accepted. A count of one with three bytes behind it gives an
    // empty list, and so does a count far beyond the data. A count of zero stays zero even when
    // bytes follow.
    const struct {
        std::vector<uint8_t> bytes;
        int16_t count;
    } kPayloads[] = {
        {{0, 0}, 0},
        {{0xFF, 0xFF, 1, 2, 3}, 0},
        {{0, 1, 1, 2, 3}, 0},
        {std::vector<uint8_t>(2 + 25 + 1, 0), 0},
        {[] { std::vector<uint8_t> b(2 + 25, 0); b[1] = 1; return b; }(), 1},
    };
    for (const auto& p : kPayloads) {
        // A new cache without a carrier for each payload, so no vertex can be left over from the
        // row before.
        NCBoardSegmentCache cache;
        // The reader gets only the start and end of the bytes, which stay in the table while it
        // reads.
        VWAuxObjectReader reader(p.bytes.data(), p.bytes.data() + p.bytes.size(), 1);
        cache.Read(reader);
        EXPECT_EQ(p.count, cache.Vertices().GetCount()) << p.bytes.size();
    }
}
