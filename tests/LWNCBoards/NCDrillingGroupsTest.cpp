// The drilling groups of a board drawn as NC objects: grid drillings, cup hinges, connectors, drilling
// patterns with their child drillings, and the edge dimensions of the workpieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "core/settings/HostDocumentUnits.h"
#include "core/files/ProgramFolders.h"
#include "sdk/NativePath.h"
#include "LWNCBoards/draw/NCConcealedHingeObject.h"
#include "LWNCBoards/draw/NCConnectorObject.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCDrillingPatternObject.h"
#include "LWNCBoards/draw/NCGridDrillingObject.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

// A widget list that refuses the parameters the object's type lacks, as the host does.
class Widgets : public IWidgetProvider {
public:
    // The object is kept because the parameter names are checked against its record; a widget list
    // therefore serves one object and must not outlive it.
    explicit Widgets(MCObjectHandle object) : fObject(object) {}
    WidgetDefinition* GetWidgetByID(int32_t id) override
    {
        // An unknown id gives null. The pointers handed out stay valid while further widgets are
        // added, because std::map does not move its entries.
        auto it = widgets.find(id);
        return it == widgets.end() ? nullptr : &it->second;
    }
    int32_t AddParameterWidget(int32_t id, const TXString& parameter) override
    {
        // A field index of 0 or less means the type has no such parameter. An id added before is
        // refused in the same way, so neither case changes the map or the order.
        if (PIOBaseHandler(fObject).GetFieldIndex(parameter) <= 0 || widgets.count(id))
            return 1;
        order.push_back(id);
        // A new widget starts with both flags set, so a hidden widget in a test shows that
        // PrepareWidgets switched it off.
        widgets[id] = WidgetDefinition{id, WidgetKind::kParameter, "", true, true, parameter, nullptr};
        return 0;
    }
    // Widgets without a parameter are refused with the non-zero answer that AddParameterWidget
    // also gives for a failure. An InitWidgets that adds one leaves no trace of it here.
    int32_t AddWidget(int16_t, int32_t, const TXString&) override { return 1; }
    TXString GetButtonText(int32_t) override { return {}; }
    // An id that was never added reads as not visible, just like a hidden one. The tests tell the
    // two apart by comparing the order list first.
    bool Visible(int32_t id) { return GetWidgetByID(id) && GetWidgetByID(id)->visible; }

    std::map<int32_t, WidgetDefinition> widgets;
    // The ids in the order of their successful additions. The map sorts by id and so cannot show
    // the sequence in which the widgets were set up.
    std::vector<int32_t> order;

private:
    MCObjectHandle fObject;
};

// Both ends are included: Ids(101, 134, {130}) gives the 33 ids from 101 to 134 with 130 left out.
std::vector<int32_t> Ids(int32_t first, int32_t last, std::initializer_list<int32_t> without = {})
{
    std::vector<int32_t> ids;
    for (int32_t id = first; id <= last; ++id)
        if (std::find(without.begin(), without.end(), id) == without.end())
            ids.push_back(id);
    return ids;
}

// Shared ground of the tests: it places an object by its type name, lets it draw itself and reads
// the result back from its members. Members come in list order, which the tests rely on when they
// index dimensions, lines and texts.
class NCDrillingGroupsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The base set-up comes first, as the host must exist before types are registered with it.
        // Place then creates the objects by these registered names.
        RegisterNCObjectTypes();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // The values are written as text, the way they stand in the record, so numbers and switches go
    // through the object's own reading. Fields not listed keep what the new object was created
    // with.
    MCObjectHandle Place(const char* type, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        MCObjectHandle object = Host().PluginObjects().CreatePluginObject(type, WorldPt(0, 0), 0);
        PIOBaseHandler h(object);
        for (const auto& [name, value] : values)
            h.SetText(name, value);
        // Reset once after the last value, so that the drawing is made from the full set of fields
        // and not from a half-filled record.
        d().ResetObject(object);
        return object;
    }
    // Type 0 means no filter. Just the direct members are listed: what a child object draws must
    // be asked for with the child as container.
    std::vector<MCObjectHandle> Members(MCObjectHandle container, int16_t type = 0)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m))
            if (!type || d().GetObjectType(m) == type)
                out.push_back(m);
        return out;
    }
    // For drawers that run without an object around them and leave their result on the active
    // layer.
    std::vector<MCObjectHandle> Drawn(int16_t type = 0) { return Members(d().ActiveLayer(), type); }
    // Centres of the circles among the members.
    std::vector<WorldPt> Circles(MCObjectHandle container)
    {
        std::vector<WorldPt> out;
        for (MCObjectHandle m : Members(container, ObjectType::kOval)) {
            WorldRect r;
            d().GetRectangle(m, r);
            // The centre of the bounding rectangle is the circle's centre. The diameter is lost
            // here, so the tests check positions and counts with this.
            out.push_back(r.Center());
        }
        return out;
    }
    // Linear, angular and diameter dimensions come mixed, in member order; a test that needs one
    // kind must look at the kind field.
    std::vector<DimensionGeometry> Dimensions(MCObjectHandle container)
    {
        std::vector<DimensionGeometry> out;
        for (MCObjectHandle m : Members(container, ObjectType::kDimension)) {
            DimensionGeometry g;
            d().GetDimension(m, g);
            out.push_back(g);
        }
        return out;
    }
};

}  // namespace

// With length 100, start 10 and pitch 32 the row is 10, 42, 74; the next, 106, would lie past the
// end. Mirrored, it counts down from 100 - 10 = 90 to 58 and 26, and -6 falls away. With length 30
// just the first drilling fits.
TEST_F(NCDrillingGroupsTest, GridDrillingLaysTheRowOnThePitchFromEitherEnd)
{
    const struct {
        const char* length;
        const char* pitch;
        const char* mirror;
        std::vector<double> xs;
    } kRows[] = {
        {"100", "32", "False", {10, 42, 74}},
        {"100", "32", "True", {90, 58, 26}},
        {"30", "32", "False", {10}},
        {"100", "0", "False", {}},
    };
    for (const auto& row : kRows) {
        MCObjectHandle grid = Place("LW NC Grid Drilling", {{"LineLength", row.length}, {"Durchmesser", "5"},
                                                            {"BohrTiefe", "12"}, {"Raster", row.pitch}, {"Start", "10"},
                                                            {"Ende", "10"}, {"LaengeSpiegeln", row.mirror}});
        std::vector<double> xs;
        for (const WorldPt& c : Circles(grid))
            xs.push_back(c.x);
        // The comparison is exact and depends on the order, so a mirrored row must be drawn
        // starting from its far end. Whole numbers of this size have no rounding error.
        EXPECT_EQ(row.xs, xs) << row.length << " " << row.pitch << " " << row.mirror;
        // A row without drillings leaves two loci in their place, so that the object does not
        // vanish from the drawing; a row with drillings has none.
        EXPECT_EQ(row.xs.empty() ? 2u : 0u, Members(grid, ObjectType::kLocus2D).size()) << row.pitch;
    }
}

// The row's offsets are the distance set for the dimension plus the drilling's radius 2.5, with a
// negative sign on side 1: 10, 30 and 20 become -12.5, -32.5 and -22.5.
TEST_F(NCDrillingGroupsTest, GridDrillingRowDimensionsAndTheFirstDrillingsDiameter)
{
    MCObjectHandle grid = Place("LW NC Grid Drilling",
                                {{"LineLength", "100"}, {"Durchmesser", "5"}, {"BohrTiefe", "12"}, {"Raster", "32"}, {"Start", "10"},
                                 {"Ende", "10"}, {"Bemassung", "Outside"}, {"Abstand", "4"}, {"RasterBemassung", "20"},
                                 {"StartBemassung", "10"}, {"EndBemassung", "30"}});
    const std::vector<DimensionGeometry> dims = Dimensions(grid);
    // The four are the diameter, the start, the end and the pitch, in this order. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(4u, dims.size());
    // Only the first drilling's diameter, above it (side 1 is "Top").
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(7.5, 0), WorldPt(12.5, 0)}), dims[0].points);
    // The set distance 4 plus the radius 2.5. The measured points are 10 - 2.5 and 10 + 2.5 on the
    // row's axis.
    EXPECT_EQ(6.5, dims[0].startOffset);
    const struct {
        WorldPt from, to;
        double offset;
    } kRow[] = {{{0, 0}, {10, 0}, -12.5}, {{74, 0}, {100, 0}, -32.5}, {{10, 0}, {42, 0}, -22.5}};
    // The index is shifted by one because the diameter dimension comes first. The end dimension
    // starts at the last drilling, 74, and not at the pitch's next step.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((std::vector<WorldPt>{kRow[i].from, kRow[i].to}), dims[i + 1].points) << i;
        EXPECT_EQ(kRow[i].offset, dims[i + 1].startOffset) << i;
        EXPECT_EQ(1, dims[i + 1].orientation) << i;
    }
    // On side 2 the offsets turn positive; one drilling's pitch dimension runs to (0, 0).
    MCObjectHandle one = Place("LW NC Grid Drilling", {{"LineLength", "30"}, {"Durchmesser", "5"}, {"BohrTiefe", "12"}, {"Raster", "32"},
                                                       {"Start", "10"}, {"Ende", "10"}, {"Bemassung", "Inside"},
                                                       {"AussenBemassung", "True"}});
    const std::vector<DimensionGeometry> single = Dimensions(one);
    // One drilling still gives four dimensions, although there is no second drilling for the pitch
    // to run to.
    ASSERT_EQ(4u, single.size());
    // "Inside" gives a dimension of the diameter kind here. It keeps its place at the front, so
    // the pitch is again at index 3.
    EXPECT_EQ(DimensionKind::kDiameter, single[0].kind);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(10, 0), WorldPt(0, 0)}), single[3].points);
    // No pitch distance is given, so the radius 2.5 alone remains as the offset.
    EXPECT_EQ(2.5, single[3].startOffset);
}

// Values for which a row cannot be laid out must neither hang nor flood the drawing: 1e6 at a
// pitch of 1e-6 would be about 1e12 drillings. Infinite or NaN values and such counts fall back to
// the two loci of a row without pitch.
TEST_F(NCDrillingGroupsTest, GridDrillingOutOfRangeRowsDrawAsWithoutPitch)
{
    const struct {
        double length, pitch, start;
        // The last row gives one circle. At 1e300 a double cannot resolve 10 or 1: length minus
        // end still equals the start, so the first drilling fits, while adding the pitch leaves
        // the position unchanged. A loop that waits for the position to pass the end would never
        // finish.
        size_t circles;
    } kRows[] = {{INFINITY, 32, 10, 0}, {1e6, 1e-6, 10, 0}, {100, NAN, 10, 0}, {100, 32, -INFINITY, 0},
                 {1e300, 1, 1e300, 1}};
    for (const auto& row : kRows) {
        // The layer keeps the results of the earlier rows, so the counts before drawing are taken
        // and the differences compared.
        const size_t loci = Drawn(ObjectType::kLocus2D).size(), circles = Drawn(ObjectType::kOval).size();
        // The drawer is called directly, which hands it the infinite and NaN values as they are,
        // without the detour through text fields.
        NCObjectGridDrillingDrawer drawer(row.length, 5, row.pitch, row.start, 10, false, false, 28, 14);
        drawer.Draw();
        EXPECT_EQ(row.circles ? 0u : 2u, Drawn(ObjectType::kLocus2D).size() - loci) << row.length << " " << row.pitch;
        EXPECT_EQ(row.circles, Drawn(ObjectType::kOval).size() - circles) << row.length << " " << row.pitch;
    }
}

// The dowels stand at the distance 9.5 to the right of the cup's centre and half of the 45 above
// and below it, at 22.5 and -22.5. The upper one comes first, and it is the one that carries the
// dowel dimension.
TEST_F(NCDrillingGroupsTest, HingeDowelsBesideTheCupWhichTheDoorEdgeCutsOff)
{
    MCObjectHandle hinge = Place("LW NC Concealed Hinge",
                                 {{"TopfDurchmesser", "35"}, {"BohrTiefe", "13"}, {"KanteTopfAbstand", "5"},
                                  {"TopfDuebel", "True"}, {"TDuebelDurchmesser", "8"}, {"DuebelBohrTiefe", "10"},
                                  {"TDuebelAbstandTopf", "9.5"}, {"DuebelAbstand", "45"}, {"TDuebelPosition", "Right"},
                                  {"Bemassung", "Outside"}, {"TopfBemassung", "5"}, {"DuebelBemassung", "6"},
                                  {"Duebel2Bemassung", "10"}});
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(9.5, 22.5), WorldPt(9.5, -22.5)}), Circles(hinge));
    // The cup is an arc with its chord 5 to the left of the centre.
    ASSERT_EQ(1u, Members(hinge, ObjectType::kArc).size());
    WorldPt a, b;
    // The chord is taken as the first line among the members, so it has to be drawn ahead of any
    // other line of the hinge.
    d().GetLine(Members(hinge, ObjectType::kLine).at(0), a, b);
    EXPECT_NEAR(-5, a.x, 1e-9);
    EXPECT_NEAR(-5, b.x, 1e-9);
    // Cup (left of it), first dowel (above it) and the dowel position, beyond the cup's radius.
    const std::vector<DimensionGeometry> dims = Dimensions(hinge);
    // The order is cup, dowel diameter, dowel position; the checks below index by it.
    ASSERT_EQ(3u, dims.size());
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, -17.5), WorldPt(0, 17.5)}), dims[0].points);
    // The cup's radius 17.5 plus its distance 5, negative because the dimension stands to the
    // left.
    EXPECT_EQ(-22.5, dims[0].startOffset);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(5.5, 22.5), WorldPt(13.5, 22.5)}), dims[1].points);
    // The dowel's radius 4 plus its distance 6; the points are 9.5 - 4 and 9.5 + 4.
    EXPECT_EQ(10, dims[1].startOffset);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, 0), WorldPt(9.5, 22.5)}), dims[2].points);
    // The position dimension is cleared from the cup and not from the dowel: 17.5 plus the
    // distance 10.
    EXPECT_EQ(27.5, dims[2].startOffset);
    EXPECT_EQ(1, dims[2].orientation);
    EXPECT_EQ(WorldPt(0, 1), dims[2].direction);

    // "None" leaves only the X/Y distances.
    PIOBaseHandler h(hinge);
    // The same hinge is changed and reset again. The two dimensions expected below also show that
    // the reset replaces the three drawn before instead of adding to them.
    h.SetText("Bemassung", "None");
    h.SetReal("ControlPoint01X", 30);
    h.SetReal("ControlPoint01Y", -20);
    h.SetBool("AbstandXBemassung", true);
    h.SetBool("AbstandYBemassung", true);
    d().ResetObject(hinge);
    const std::vector<DimensionGeometry> xy = Dimensions(hinge);
    ASSERT_EQ(2u, xy.size());
    // The way from the centre to the control point (30, -20) is split at the corner (0, -20):
    // first the Y leg, then the X leg from that corner.
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, 0), WorldPt(0, -20)}), xy[0].points);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, -20), WorldPt(30, -20)}), xy[1].points);
}

// No cup diameter is given. The marker stands in for a hinge that would otherwise draw nothing, so
// dowels that are switched off, or switched on with size 0, still need it, while real dowels
// replace it.
TEST_F(NCDrillingGroupsTest, HingeCupOfZeroSizeIsAMarkerOnlyWithoutRealDowels)
{
    const struct {
        const char* dowels;
        const char* diameter;
        size_t markerLines;
    } kCases[] = {{"False", "8", 2}, {"True", "0", 2}, {"True", "8", 0}};
    for (const auto& c : kCases) {
        // The one value serves as both diameter and depth of the dowels, so the case "0" clears
        // the two together.
        MCObjectHandle hinge = Place("LW NC Concealed Hinge", {{"TopfDuebel", c.dowels}, {"TDuebelDurchmesser", c.diameter},
                                                               {"DuebelBohrTiefe", c.diameter}, {"DuebelAbstand", "45"},
                                                               {"TDuebelAbstandTopf", "9.5"}});
        // The red X of the cup is the only pair of lines without the centre-line style.
        size_t plain = 0;
        // The comparison adds 1 for a line in another style than the centre line and 0 otherwise.
        // Counting lines alone would take in the centre lines as well.
        for (MCObjectHandle line : Members(hinge, ObjectType::kLine))
            plain += d().GetLineStyle(line) != NCLineStyle::kCentre;
        EXPECT_EQ(c.markerLines, plain) << c.dowels << " " << c.diameter;
    }
}

namespace {

// Like Place, for an object that is shaped by a path. The points keep the order given, and that
// order decides the direction in which the edges are dimensioned.
MCObjectHandle PlacePolygon(hostdoc::HostDrawing& d, std::vector<WorldPt> points,
                            std::initializer_list<std::pair<const char*, const char*>> values)
{
    MCObjectHandle object = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 0);
    MCObjectHandle path = d.CreatePolygon();
    for (const WorldPt& p : points)
        d.AddVertex(path, p, 0, 0, true);
    // The path has to be attached before the reset, since the reset draws the edges and their
    // dimensions from it.
    Host().PluginObjects().SetPluginPath(object, path);
    PIOBaseHandler h(object);
    for (const auto& [name, value] : values)
        h.SetText(name, value);
    d.ResetObject(object);
    return object;
}

}  // namespace

// Level and upright edges take one linear dimension each outside, slanted ones two. The right
// triangle thus has 1 + 2 + 1 = 4. Inside, the straight edges become texts, so the other
// triangle's 4 come from its two slanted edges.
TEST_F(NCDrillingGroupsTest, PolygonWorkpieceEdgesAndAngles)
{
    const std::vector<WorldPt> rectangle{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    // The start point repeated at the end must not count as a fifth corner: the expected result is
    // that of the plain rectangle.
    const std::vector<WorldPt> closedRectangle{{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    const std::vector<WorldPt> rightTriangle{{0, 0}, {100, 0}, {0, 50}};
    const std::vector<WorldPt> triangle{{0, 0}, {100, 0}, {30, 50}};
    const struct {
        const std::vector<WorldPt>* points;
        const char* kind;
        const char* angles;
        // A rectangle has two dimensions instead of four, as opposite edges are equal, and no
        // angles even when they are switched on. Baseline and chain are not drawn for a
        // workpiece's edges.
        size_t linear, angular;
    } kCases[] = {
        {&rectangle, "Outside", "True", 2, 0},       {&rightTriangle, "Outside", "False", 4, 0},
        {&closedRectangle, "Outside", "True", 2, 0},
        {&triangle, "Inside", "True", 4, 3},         {&rectangle, "Baseline Dimension", "False", 0, 0},
        {&triangle, "Chain Dimension", "False", 0, 0},
    };
    for (const auto& c : kCases) {
        // The stop position counts the path's points from 1, so "3" is the corner (100, 50) of the
        // rectangle.
        MCObjectHandle object = PlacePolygon(d(), *c.points,
                                             {{"BemassungTyp", c.kind}, {"BemassungAbstand", "20"},
                                              {"WinkelEinblenden", c.angles}, {"WinkelAbstand", "15"},
                                              {"AnschlagPosition", "3"}});
        size_t linear = 0, angular = 0;
        for (const DimensionGeometry& g : Dimensions(object)) {
            linear += g.kind == DimensionKind::kLinear;
            angular += g.kind == DimensionKind::kAngular;
        }
        EXPECT_EQ(c.linear, linear) << c.kind << " " << c.points->size();
        EXPECT_EQ(c.angular, angular) << c.kind << " " << c.points->size();
    }

    // The rectangle's two dimensions meet at the stop corner (100, 50), offset outwards on the counter-clockwise path.
    const std::vector<DimensionGeometry> stop =
        Dimensions(PlacePolygon(d(), rectangle, {{"BemassungTyp", "Outside"}, {"BemassungAbstand", "20"},
                                                 {"AnschlagPosition", "3"}}));
    // One dimension runs into the stop corner and one out of it, in the direction of the path.
    ASSERT_EQ(2u, stop.size());
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(100, 0), WorldPt(100, 50)}), stop[0].points);
    EXPECT_EQ(20, stop[0].startOffset);
    EXPECT_EQ(1, stop[0].orientation);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(100, 50), WorldPt(0, 50)}), stop[1].points);
    EXPECT_EQ(20, stop[1].startOffset);
    // The same outline drawn clockwise: the same corner, its edges taken the other way, still outwards.
    const std::vector<DimensionGeometry> clockwise =
        Dimensions(PlacePolygon(d(), {{0, 0}, {0, 50}, {100, 50}, {100, 0}},
                                {{"BemassungTyp", "Outside"}, {"BemassungAbstand", "20"}, {"AnschlagPosition", "3"}}));
    ASSERT_EQ(2u, clockwise.size());
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, 50), WorldPt(100, 50)}), clockwise[0].points);
    // The offset stays positive although the path turns the other way round. A sign taken from the
    // direction of the path alone would put these dimensions inside the outline.
    EXPECT_EQ(20, clockwise[0].startOffset);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(100, 50), WorldPt(100, 0)}), clockwise[1].points);
    EXPECT_EQ(20, clockwise[1].startOffset);

    // The slanted edge by its projections through the corner (100, 50) on the counter-clockwise path; the
    // inside length of the vertical edge turned and moved by the negated distance away from x = 0.
    MCObjectHandle inside = PlacePolygon(d(), rightTriangle, {{"BemassungTyp", "Inside"}, {"BemassungAbstand", "20"}});
    const std::vector<DimensionGeometry> slanted = Dimensions(inside);
    // Just the slanted edge has dimensions inside: its legs are 50 upright and 100 level, and they
    // meet at (100, 50). The two straight edges are the texts checked below.
    ASSERT_EQ(2u, slanted.size());
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(100, 0), WorldPt(100, 50)}), slanted[0].points);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(100, 50), WorldPt(0, 50)}), slanted[1].points);
    EXPECT_EQ(1, slanted[0].orientation);
    EXPECT_EQ(0, slanted[1].orientation);
    const std::vector<MCObjectHandle> texts = Members(inside, ObjectType::kText);
    // The texts follow the path: the lower edge first, then the edge on x = 0.
    ASSERT_EQ(2u, texts.size());
    TransformMatrix m;
    d().GetMatrix(texts[1], m);
    // The value is 1 for a text turned to run along the upright edge. The tolerance allows for the
    // rounding of the turn.
    EXPECT_NEAR(1, m.v[1], 1e-12);
    EXPECT_NEAR(20, d().GetLocation2D(texts[1]).x, 1e-9);
}

// The rectangle starts at x = 0 and lies evenly about the x axis, so width 400 gives y from -200
// to 200. The length is measured at the top or, mirrored, at the bottom; the width on the left or,
// mirrored, on the right.
TEST_F(NCDrillingGroupsTest, RectangleWorkpieceLengthAndWidth)
{
    const struct {
        const char* xKind;
        const char* xMirror;
        const char* yKind;
        const char* yMirror;
        std::vector<WorldPt> points;
        // The sign makes the dimension stand outside its edge. The two directions need opposite
        // signs: 50 is the unmirrored value for the length, -50 for the width.
        double offset;
        int16_t code;
    } kCases[] = {
        {"Outside", "False", "None", "False", {{0, 200}, {600, 200}}, 50, 0},
        {"Outside", "True", "None", "False", {{0, -200}, {600, -200}}, -50, 0},
        {"None", "False", "Outside", "False", {{0, 200}, {0, -200}}, -50, 1},
        {"None", "False", "Outside", "True", {{600, 200}, {600, -200}}, 50, 1},
    };
    for (const auto& c : kCases) {
        MCObjectHandle object = Place("LW NC Workpiece Rectangle",
                                      {{"LineLength", "600"}, {"BoxWidth", "400"}, {"BemassungXTyp", c.xKind},
                                       {"BemassungXSpiegeln", c.xMirror}, {"BemassungXAbstand", "50"},
                                       {"BemassungYTyp", c.yKind}, {"BemassungYSpiegeln", c.yMirror},
                                       {"BemassungYAbstand", "50"}});
        const std::vector<DimensionGeometry> dims = Dimensions(object);
        // One direction is set to "None" in each case, so the single dimension must belong to the
        // other.
        ASSERT_EQ(1u, dims.size()) << c.xKind << c.xMirror << c.yKind << c.yMirror;
        EXPECT_EQ(c.points, dims[0].points);
        EXPECT_EQ(c.offset, dims[0].startOffset);
        EXPECT_EQ(c.code, dims[0].orientation);
    }
    // Inside: the length texts; baseline and chain draw nothing.
    MCObjectHandle inside = Place("LW NC Workpiece Rectangle", {{"LineLength", "600"}, {"BoxWidth", "400"},
                                                                {"BemassungXTyp", "Inside"}, {"BemassungXAbstand", "50"},
                                                                {"BemassungYTyp", "Inside"}, {"BemassungYAbstand", "30"}});
    const std::vector<MCObjectHandle> texts = Members(inside, ObjectType::kText);
    ASSERT_EQ(2u, texts.size());
    // The expected text comes from the program's own formatting, so the check does not depend on
    // how units and decimals are written.
    EXPECT_EQ(FormatLengthText(600), d().GetText(texts[0]));
    EXPECT_EQ(FormatLengthText(400), d().GetText(texts[1]));
    // The length text stands its distance 50 below the upper edge, 200 - 50 = 150. The width text
    // stands 30 to the right of the left edge at x = 0.
    EXPECT_NEAR(150, d().GetLocation2D(texts[0]).y, 1e-9);
    EXPECT_NEAR(30, d().GetLocation2D(texts[1]).x, 1e-9);
    MCObjectHandle none = Place("LW NC Workpiece Rectangle", {{"LineLength", "600"}, {"BoxWidth", "400"},
                                                              {"BemassungXTyp", "Baseline Dimension"},
                                                              {"BemassungYTyp", "Chain Dimension"}});
    EXPECT_TRUE(Dimensions(none).empty());
    EXPECT_TRUE(Members(none, ObjectType::kText).empty());
}

namespace {

// A pattern line: diameter, x, y, ten unread fields, depth, index.
std::string PatternLine(const char* d, const char* x, const char* y, const char* depth, const char* index = "")
{
    // The run of tabs keeps the places of the unread fields. With one tab more or less the depth
    // would be read from the wrong column. An empty index still has its tab before it, and the
    // lines end in CR LF.
    return std::string(d) + "\t" + x + "\t" + y + "\t\t\t\t\t\t\t\t\t\t\t" + depth + "\t" + index + "\r\n";
}

// Adds the pattern files that the pattern objects read by name. They are written anew for each
// test, into the program's data folder.
class NCDrillingPatternTest : public NCDrillingGroupsTest {
protected:
    void SetUp() override
    {
        NCDrillingGroupsTest::SetUp();
        ResetProgramFolders();
        // The folders have to be set up before the first WritePattern, which builds its path from
        // the data folder.
        SetUpProgramFolders();
        // Three drillings on one axis with the radii 2.5, 4 and 5, so that a dimension offset
        // shows which radius it was computed from.
        WritePattern("Row.txt", PatternLine("5", "0", "0", "12") + PatternLine("8", "32", "0", "12") +
                                    PatternLine("10", "64", "0", "12"));
        // Two drillings share x = 0 and two share y = 0, which gives a doubled coordinate in both
        // dimension directions.
        WritePattern("Column.txt", PatternLine("8", "0", "0", "12") + PatternLine("8", "0", "20", "12") +
                                       PatternLine("8", "40", "0", "12"));
        // The second line has no y, and the third has the negative index -1; just the first is an
        // ordinary drilling.
        WritePattern("Mixed.txt", PatternLine("8", "10", "50", "12") + PatternLine("8", "20", "", "12") +
                                      PatternLine("8", "30", "60", "12", "-1"));
    }
    void TearDown() override
    {
        // The folders are released while the host is still there, in the reverse order of the
        // set-up.
        ReleaseProgramFolders();
        NCDrillingGroupsTest::TearDown();
    }
    void WritePattern(const std::string& name, const std::string& content)
    {
        // The path is put together with backslashes and then turned into the form of the running
        // platform.
        WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Fittings\\DrillingPatterns\\" + TXString(name)), content);
    }
    // A pattern's drillings are plug-in objects of their own inside it; their circles are members
    // of the child, not of the pattern.
    std::vector<MCObjectHandle> Children(MCObjectHandle pattern) { return Members(pattern, ObjectType::kPluginObject); }
    // The child's position is the offset of its matrix, so mirroring shows here and not in the
    // child's own geometry.
    WorldPt At(MCObjectHandle child)
    {
        TransformMatrix m;
        d().GetMatrix(child, m);
        return WorldPt(m.Offset().x, m.Offset().y);
    }
};

}  // namespace

// The first dimension is placed at E plus the set distance: 5 + 10 = 15. A chain keeps that offset
// and measures from drilling to drilling. A baseline measures from the first drilling again and
// moves out by another 10, to 25.
TEST_F(NCDrillingPatternTest, ChainAndBaselineRunsOverTheChildren)
{
    const struct {
        const char* kind;
        std::vector<std::pair<WorldPt, WorldPt>> spans;
        std::vector<double> offsets;
    } kKinds[] = {
        // E is the row's y plus the largest radius of the later drillings, 5.
        {"Chain Dimension", {{{0, 0}, {32, 0}}, {{32, 0}, {64, 0}}}, {15, 15}},
        {"Baseline Dimension", {{{0, 0}, {32, 0}}, {{0, 0}, {64, 0}}}, {15, 25}},
        {"Inside", {}, {}},
    };
    for (const auto& k : kKinds) {
        MCObjectHandle pattern = Place("LW NC Drilling Pattern", {{"BohrBildTyp", "Row"}, {"TypBemassung", k.kind},
                                                                  {"ShowXBemassung", "True"}, {"AbstandBemassung", "10"}});
        // The drillings are there whatever the dimension kind, also for "Inside", which has no
        // dimensions in a pattern.
        ASSERT_EQ(3u, Children(pattern).size()) << k.kind;
        const std::vector<DimensionGeometry> dims = Dimensions(pattern);
        ASSERT_EQ(k.spans.size(), dims.size()) << k.kind;
        for (size_t i = 0; i < dims.size(); ++i) {
            EXPECT_EQ((std::vector<WorldPt>{k.spans[i].first, k.spans[i].second}), dims[i].points) << k.kind << i;
            EXPECT_EQ(k.offsets[i], dims[i].startOffset) << k.kind << i;
            EXPECT_EQ(1, dims[i].orientation);
            EXPECT_EQ(WorldPt(1, 0), dims[i].direction);
        }
    }
    // Two drillings on one x are dimensioned once: the upper one, or the lower one mirrored.
    for (const char* mirror : {"False", "True"}) {
        MCObjectHandle pattern = Place("LW NC Drilling Pattern",
                                       {{"BohrBildTyp", "Column"}, {"TypBemassung", "Chain Dimension"},
                                        {"ShowXBemassung", "True"}, {"XBemassungSpiegeln", mirror}});
        const std::vector<DimensionGeometry> dims = Dimensions(pattern);
        // The x values 0, 0, 40 leave two positions and so one span. Without the merging there
        // would be a further span of length 0.
        ASSERT_EQ(1u, dims.size()) << mirror;
        // At x = 0 the choice is between y = 0 and y = 20, so the first point shows which of the
        // two drillings was kept.
        EXPECT_EQ(WorldPt(0, std::string(mirror) == "True" ? 0 : 20), dims[0].points[0]) << mirror;
    }
    // Along y the x run takes the leftmost point of each y; the offsets run to the left.
    MCObjectHandle y = Place("LW NC Drilling Pattern", {{"BohrBildTyp", "Column"}, {"TypBemassung", "Chain Dimension"},
                                                        {"ShowYBemassung", "True"}, {"AbstandBemassung", "10"}});
    const std::vector<DimensionGeometry> dims = Dimensions(y);
    // The y values are 0, 20 and 0 again. At y = 0 the drilling at x = 0 is taken before the one
    // at x = 40, which leaves one span up the left side.
    ASSERT_EQ(1u, dims.size());
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, 0), WorldPt(0, 20)}), dims[0].points);
    // The radius 4 plus the distance 10, negative for the left side.
    EXPECT_EQ(-14, dims[0].startOffset);
    EXPECT_EQ(0, dims[0].orientation);
}

TEST_F(NCDrillingPatternTest, ChildrenMirroredPunchedAndNeverPiledUp)
{
    MCObjectHandle pattern = Place("LW NC Drilling Pattern", {{"BohrBildTyp", "Mixed"}, {"XSpiegeln", "True"},
                                                              {"LinienGruppe", "0.5"}});
    // The incomplete line is skipped; the negative index makes a centre punch.
    std::vector<MCObjectHandle> children = Children(pattern);
    ASSERT_EQ(2u, children.size());
    // XSpiegeln mirrors about the x axis: the y of 50 and 60 changes sign and x stays.
    EXPECT_EQ(WorldPt(10, -50), At(children[0]));
    EXPECT_EQ(WorldPt(30, -60), At(children[1]));
    ASSERT_EQ(1u, Members(children[0], ObjectType::kOval).size());
    // The line group "0.5" set on the pattern reaches the child's circle as the weight 20.
    EXPECT_EQ(20, d().GetLineWeight(Members(children[0], ObjectType::kOval)[0]));
    // A centre punch draws no circle, yet it is placed as a child and gets the line group like a
    // drilling.
    EXPECT_TRUE(Members(children[1], ObjectType::kOval).empty());
    EXPECT_EQ(TXString("0.5"), PIOBaseHandler(children[1]).GetText("LinienGruppe"));
    PIOBaseHandler(pattern).SetBool("YSpiegeln", true);
    d().ResetObject(pattern);
    // The second reset shows that the old children are removed before new ones are placed;
    // otherwise the count would grow with each redraw.
    d().ResetObject(pattern);
    // The children are fetched again, as handles taken before a reset may belong to objects that
    // it has replaced.
    children = Children(pattern);
    ASSERT_EQ(2u, children.size());
    // Both switches together change both signs: (10, 50) becomes (-10, -50).
    EXPECT_EQ(WorldPt(-10, -50), At(children[0]));

    // The line group "0,7" (with a comma) reads as the 28/14 weights.
    MCObjectHandle comma = Place("LW NC Drilling Pattern", {{"BohrBildTyp", "Row"}, {"LinienGruppe", "0,7"}});
    EXPECT_EQ(28, d().GetLineWeight(Members(Children(comma).at(0), ObjectType::kOval).at(0)));
}

// Names that contain path parts get the same answer as a plain unknown name, quoted in the label
// just as it was entered. The label and one locus keep the object visible and easy to pick.
TEST_F(NCDrillingPatternTest, EmptyMissingAndUnsafeNamesDrawTheirLabel)
{
    const struct {
        const char* name;
        const char* label;
    } kNames[] = {{"", "No drilling pattern given."},
                  {"Nothing", "Drilling pattern \"Nothing\" not found."},
                  {"../Row", "Drilling pattern \"../Row\" not found."},
                  {"/etc/passwd", "Drilling pattern \"/etc/passwd\" not found."},
                  {"C:\\Row", "Drilling pattern \"C:\\Row\" not found."}};
    for (const auto& n : kNames) {
        MCObjectHandle pattern = Place("LW NC Drilling Pattern", {{"BohrBildTyp", n.name}});
        EXPECT_TRUE(Children(pattern).empty()) << n.name;
        EXPECT_EQ(1u, Members(pattern, ObjectType::kLocus2D).size()) << n.name;
        const std::vector<MCObjectHandle> texts = Members(pattern, ObjectType::kText);
        ASSERT_EQ(1u, texts.size()) << n.name;
        EXPECT_EQ(TXString(n.label), d().GetText(texts[0]));
        // The text stands 5 to the right of the object's origin, clear of the locus.
        EXPECT_EQ(WorldPt(5, 0), d().GetLocation2D(texts[0]));
    }
}

TEST_F(NCDrillingGroupsTest, ConnectorBoltGrooveAndSecondDrilling)
{
    // A bolt nearer than the housing's radius is not drawn: no arrowhead, no side lines.
    MCObjectHandle near = Place("LW NC Connector", {{"BohrDurchmesser", "15"}, {"BohrTiefe", "12"},
                                                    {"VerbinderAbstand", "5"}, {"BolzenLaenge", "30"},
                                                    {"BolzenDurchmesser", "8"}});
    // The bolt distance 5 is less than the radius 7.5 of the 15 drilling, so the bolt would start
    // inside the housing. The polygon is the arrowhead.
    EXPECT_TRUE(Members(near, ObjectType::kPolygon).empty());
    EXPECT_EQ(1u, Members(near, ObjectType::kArc).size());

    // The groove runs along +x below the axis whatever the bolt side.
    for (const char* side : {"Top", "Left", "Right"}) {
        MCObjectHandle groove = Place("LW NC Connector", {{"BohrDurchmesser", "15"}, {"BohrTiefe", "12"},
                                                          {"VerbinderAbstand", "20"}, {"BolzenLaenge", "30"},
                                                          {"BolzenDurchmesser", "8"}, {"VerbinderNut", "True"},
                                                          {"BolzenPosition", side}});
        const std::vector<MCObjectHandle> strips = Members(groove, ObjectType::kRectangle);
        ASSERT_EQ(1u, strips.size()) << side;
        WorldRect box;
        d().GetRectangle(strips[0], box);
        // The strip is as long as the bolt, x from 0 to 30, and as wide as the bolt's diameter, y
        // from 0 down to -8. The same box is expected for the three sides, so the groove does not
        // turn with the bolt.
        EXPECT_EQ(WorldRect(0, 0, -8, 30), box) << side;
    }

    // Only a double connector has the second drilling and the drilling distance dimension.
    const struct {
        const char* kind;
        size_t circles, dimensions;
    } kKinds[] = {{"Single", 1, 3}, {"Double", 2, 5}};
    for (const auto& k : kKinds) {
        // The fields of the second drilling are filled for both kinds. With "Single" they must be
        // ignored, not merely be empty.
        MCObjectHandle connector =
            Place("LW NC Connector", {{"VerbinderArt", k.kind}, {"BohrDurchmesser", "15"}, {"BohrTiefe", "12"},
                                      {"BohrDurchmesser2", "8"}, {"Bohrtiefe2", "10"}, {"BohrAbstand", "25"},
                                      {"VerbinderAbstand", "20"}, {"BolzenLaenge", "30"}, {"BolzenDurchmesser", "8"},
                                      {"BolzenPosition", "Right"}, {"Bemassung", "Outside"},
                                      {"BohrabstandBemasung", "10"}});
        EXPECT_EQ(k.circles, Circles(connector).size()) << k.kind;
        const std::vector<DimensionGeometry> dims = Dimensions(connector);
        ASSERT_EQ(k.dimensions, dims.size()) << k.kind;
        if (k.circles == 2) {
            // The second drilling lies at the distance 25 on the side away from the bolt, which
            // points to the right.
            EXPECT_EQ(WorldPt(-25, 0), Circles(connector)[1]);
            EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, 0), WorldPt(-25, 0)}), dims.back().points);
            // The radius 7.5 of the first drilling plus the distance 10. The distance dimension is
            // the last one drawn.
            EXPECT_EQ(17.5, dims.back().startOffset);
            EXPECT_EQ(1, dims.back().orientation);
            EXPECT_EQ(WorldPt(0, 0), dims.back().direction) << "no direction of its own: it follows its orientation";
        }
    }
}

// InitWidgets must add exactly the expected ids in their sequence, and PrepareWidgets must then
// show or hide them from the object's fields.
TEST_F(NCDrillingGroupsTest, EveryWidgetOfTheGroupsHasItsParameterAndShowsByItsSettings)
{
    using Init = int32_t (*)(MCObjectHandle, IWidgetProvider*);
    using Prepare = int32_t (*)(MCObjectHandle, IWidgetProvider*, const char*);
    // The expected sequence is not sorted: 118 to 121 stand before 114 to 116, and 117 does not
    // occur.
    std::vector<int32_t> hinge = Ids(101, 113);
    for (int32_t id : {118, 119, 120, 121, 114, 115, 116, 122, 123, 124, 125})
        hinge.push_back(id);
    const struct {
        const char* type;
        Init init;
        Prepare prepare;
        std::vector<int32_t> order;
        std::vector<std::pair<const char*, const char*>> values;
        std::vector<int32_t> shown, hidden;
        // This id is also in the shown list of its kind, so it is seen hidden at first and visible
        // once a dimension kind is set.
        int32_t classWidget;
    } kKinds[] = {
        {"LW NC Grid Drilling", &NCGridDrillingObject::InitWidgets, &NCGridDrillingObject::PrepareWidgets,
         Ids(101, 119), {{"Bemassung", "Outside"}}, {112, 111, 113, 114, 115, 118}, {110, 116, 117, 119}, 118},
        {"LW NC Concealed Hinge", &NCConcealedHingeObject::InitWidgets, &NCConcealedHingeObject::PrepareWidgets,
         hinge, {{"TopfDuebel", "True"}, {"Bemassung", "Inside"}, {"ControlPoint01X", "20"}, {"AbstandYBemassung", "True"}},
         {107, 108, 113, 118, 120, 121, 122, 124}, {119, 123, 125}, 122},
        {"LW NC Connector", &NCConnectorObject::InitWidgets, &NCConnectorObject::PrepareWidgets,
         Ids(101, 134, {130}), {{"VerbinderArt", "Single"}, {"Bemassung", "Outside"}},
         {119, 120, 121, 125, 131}, {107, 108, 109, 118, 122, 123, 124, 126, 133}, 131},
        {"LW NC Drilling Pattern", &NCDrillingPatternObject::InitWidgets, &NCDrillingPatternObject::PrepareWidgets,
         Ids(101, 114), {{"TypBemassung", "Chain Dimension"}, {"ShowXBemassung", "True"}, {"Typ", "User-defined"}},
         {106, 107, 108, 109, 112, 113}, {110, 114}, 113},
    };
    for (const auto& k : kKinds) {
        MCObjectHandle object = Place(k.type, {});
        Widgets w(object);
        EXPECT_EQ(0, k.init(object, &w)) << k.type;
        // Compared before any visibility is checked, because a widget that is absent would pass as
        // hidden.
        EXPECT_EQ(k.order, w.order) << k.type;
        // Fresh from the record the dimension kind is empty, which reads as "None": no class widget.
        k.prepare(object, &w, "");
        EXPECT_FALSE(w.Visible(k.classWidget)) << k.type;
        // The fields are changed without a reset, and the same widget list is prepared a second
        // time. PrepareWidgets must therefore read the fields themselves and also switch on again
        // what it hid before.
        PIOBaseHandler h(object);
        for (const auto& [name, value] : k.values)
            h.SetText(name, value);
        EXPECT_EQ(ObjectEventAnswer::kWidgetsPrepared, k.prepare(object, &w, "")) << k.type;
        for (int32_t id : k.shown)
            EXPECT_TRUE(w.Visible(id)) << k.type << " " << id;
        for (int32_t id : k.hidden)
            EXPECT_FALSE(w.Visible(id)) << k.type << " " << id;
    }
}
