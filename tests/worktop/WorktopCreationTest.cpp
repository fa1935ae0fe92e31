/*
 * Checks how worktops come into being: from a drawn object, from an outline, over selected
 * cabinets and from three clicks of a tool. A successful creation leaves a plug-in object with a
 * closed path and stored segments that name each edge front, back, left or right; Edges turns both
 * into a text that the tests compare. The first fixture regenerates worktops but knows no
 * cabinets, and the second registers cabinets, worktops and the tool together. Creation over
 * cabinets starts from the drawing's selection, so those tests select first and then read the
 * worktops, alerts and undo log.
 */
#include <cstring>
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "WorktopTypeFixture.h"
#include "host/HostAlerts.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWSelection.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopCreation.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopCreationTool.h"
#include "worktop/WorktopParts.h"
#include "worktop/WorktopSawCache.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopSegments.h"

namespace {

// The area of a plan polygon (shoelace).
double Area(const VWPolyLine& p)
{
    // Sums the cross products of neighbouring corners, which gives twice the signed area. The
    // index wraps round, so the closing edge counts too, and dropping the sign makes clockwise and
    // counter-clockwise paths compare equal.
    double twice = 0;
    const int16_t n = p.GetVertexCount();
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt a = p.GetVertexPoint(i), b = p.GetVertexPoint(int16_t((i + 1) % n));
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Each edge of the worktop's path with its kind: "x,y-x,y:K".
std::string Edges(const VWObjectHandle& worktop)
{
    const VWPolyLine path(Host().PluginObjects().GetPluginPath(worktop.GetHandle()));
    // The kinds are stored apart from the path and read back from the worktop. They are matched by
    // index: edge i runs from vertex i to the next one, and the last edge returns to vertex 0.
    WorktopSegmentCache cache(worktop);
    cache.LoadFromOwner();
    WorktopSegments kinds;
    cache.CopyKindsTo(kinds);
    // Indexed by kind: 1 is front, 2 back, 3 left and 4 right. Any other value is sent to index 0
    // and prints as a question mark instead of reading outside the text.
    const char* names = "?FBLR";
    std::string out;
    const int16_t n = path.GetVertexCount();
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt a = path.GetVertexPoint(i), b = path.GetVertexPoint(int16_t((i + 1) % n));
        const int16_t kind = kinds.GetKind(i);
        // Coordinates are cut towards zero, not rounded: 599.9999 would print as 599.
        out += (out.empty() ? "" : " ") + std::to_string(int(a.x)) + "," + std::to_string(int(a.y)) + "-" +
               std::to_string(int(b.x)) + "," + std::to_string(int(b.y)) + ":" +
               names[kind >= 0 && kind <= 4 ? kind : 0];
    }
    return out;
}

class WorktopCreationTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // With this callback a reset runs the worktop's real regeneration, which the naming and
        // bounds checks depend on.
        RegisterWorktopType(d(), [](MCObjectHandle object) { LWWorktop(VWObjectHandle(object)).Regenerate(); });
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle Polygon(const std::vector<WorldPt>& points)
    {
        // The closed flag supplies the last edge, so callers do not repeat the first corner.
        MCObjectHandle polygon = d().CreatePolygon();
        for (const WorldPt& p : points)
            d().AddVertex(polygon, p, VertexType::kCorner, 0, true);
        d().SetClosed(polygon, true);
        return polygon;
    }
    MCObjectHandle Extrude(MCObjectHandle profile)
    {
        // The body reaches from 0 to 40 along the extrude's own z axis, so its foot is at 0 until
        // a test moves or turns it.
        MCObjectHandle extrude = d().CreateExtrude(0, 40);
        d().AddToContainer(profile, extrude);
        return extrude;
    }
    std::vector<VWObjectHandle> Worktops()
    {
        std::vector<VWObjectHandle> out;
        for (int32_t i = 0; i < VWObjectList(VWObjectList::DocumentTraversal()).GetCount(); ++i) {
            const VWObjectHandle o = VWObjectList(VWObjectList::DocumentTraversal()).GetAt(i);
            if (o.IsPluginObjectNamed(kWorktopObjectName))
                out.push_back(o);
        }
        return out;
    }
};

TEST_F(WorktopCreationTest, ARectangleGivesItsShorterSidesToFrontAndBack)
{
    // 2000 x 600 drawn counter-clockwise from its lower left corner, as a polygon, as a rectangle and as a
    // flat 3-D polygon at 900 (which keeps its height).
    const MCObjectHandle flat = d().Create3DPolygon();
    for (const WorldPt3& p : {WorldPt3(0, 0, 900), WorldPt3(2000, 0, 900), WorldPt3(2000, 600, 900), WorldPt3(0, 600, 900)})
        d().Add3DVertex(flat, p, true);
    d().SetClosed(flat, true);
    // One 2000 x 600 rectangle drawn in three ways. The WorldRect numbers are top, left, bottom,
    // right.
    const MCObjectHandle sources[] = {Polygon({{0, 0}, {2000, 0}, {2000, 600}, {0, 600}}),
                                      d().CreateRectangle(WorldRect(600, 0, 0, 2000)), flat};
    for (MCObjectHandle source : sources) {
        const VWObjectHandle worktop = CreateWorktopFromObject(VWObjectHandle(source));
        ASSERT_TRUE(worktop.IsSet());
        EXPECT_EQ(source == flat ? 900 : 0, worktop.GetMatrix().Offset().z);
        const std::string edges = Edges(worktop);
        // The kinds of the two 600 edges, then of the two 2000 edges.
        std::string shorter, longer;
        // Every colon marks one edge: the numbers before it, back to the last space, are its ends,
        // and the letter after it is its kind. In "2000,0-0,0:L" the ends differ by 2000 + 0, so L
        // goes to the longer edges; a sum of 600 goes to the shorter ones. Adding the two
        // differences gives the length because the edges run along the axes.
        for (size_t at = 0; (at = edges.find(':', at)) != std::string::npos; ++at) {
            const size_t start = edges.rfind(' ', at) == std::string::npos ? 0 : edges.rfind(' ', at) + 1;
            int ax, ay, bx, by;
            sscanf(edges.c_str() + start, "%d,%d-%d,%d", &ax, &ay, &bx, &by);
            (std::abs(ax - bx) + std::abs(ay - by) == 600 ? shorter : longer) += edges[at + 1];
        }
        // Sorted, because which of the two short edges is the front and which long one is the left
        // is left open.
        std::sort(shorter.begin(), shorter.end());
        std::sort(longer.begin(), longer.end());
        EXPECT_EQ("BF", shorter) << edges;
        EXPECT_EQ("LR", longer) << edges;
        // Starts at -1, so the 0 expected below shows that the parameter was really read.
        double frontOffset = -1;
        GetWorktopRealParameter(worktop, frontOffset, 2);
        EXPECT_EQ(0, frontOffset);
        EXPECT_TRUE(d().IsSelected(worktop.GetHandle()));
        EXPECT_FALSE(d().IsSelected(source)) << "the new worktop is the only selected object";
    }
}

// Each new worktop is a unit of its own name: the first "Worktop n" no other worktop carries; a name the
// type's defaults give stays.
TEST_F(WorktopCreationTest, ANewWorktopIsNamedByTheFirstFreeNumber)
{
    // Each worktop is 600 deep and starts at a y of its own, 1000 further on, so no two of them
    // touch.
    const auto make = [&](double y) {
        return CreateWorktopFromObject(VWObjectHandle(Polygon({{0, y}, {2000, y}, {2000, y + 600}, {0, y + 600}})));
    };
    const VWObjectHandle first = make(0), second = make(1000);
    EXPECT_EQ("Worktop 1", std::string(GetWorktopUnitName(first).c_str()));
    EXPECT_EQ("Worktop 2", std::string(GetWorktopUnitName(second).c_str()));
    // Renaming the first worktop frees its number while "Worktop 2" stays in use. The next one
    // therefore takes 1 again and not 3.
    SetWorktopTextParameter(first, "Island", WorktopField::kUnitName);
    EXPECT_EQ("Worktop 1", std::string(GetWorktopUnitName(make(2000)).c_str())) << "the name set free again";
    IHostRecords& records = Host().Records();
    // The default belongs to the record format, so the next worktop starts out with the name
    // "Counter". A name that is already filled in is not replaced by a number.
    ASSERT_TRUE(records.SetRecordFieldDefault(records.GetRecordFormat(kWorktopObjectName), WorktopField::kUnitName, "Counter"));
    EXPECT_EQ("Counter", std::string(GetWorktopUnitName(make(3000)).c_str()));
}

// A worktop placed on a path of its own (a UI script's path line, a drawn path object) is named as the
// command names its worktops, at its first regeneration; a worktop regenerated later keeps the name it has,
// even an empty one the user gave it.
TEST_F(WorktopCreationTest, AWorktopPlacedOnAPathIsNamedAsTheCommandNamesIt)
{
    // This one comes from the command and takes number 1, so the placed ones have to continue with
    // 2 and 3 in the same numbering.
    const VWObjectHandle made =
        CreateWorktopFromObject(VWObjectHandle(Polygon({{0, 0}, {2000, 0}, {2000, 600}, {0, 600}})));
    ASSERT_EQ("Worktop 1", std::string(GetWorktopUnitName(made).c_str()));
    const auto place = [&](double y) {
        // As the host's listener hears of the new object, then its path is set and it is reset.
        const VWObjectHandle placed = NewTestWorktop(d(), {{0, y}, {2000, y}, {2000, y + 600}, {0, y + 600}}, false);
        // The mark has to be set before the reset, because the name is given during the first
        // regeneration of a worktop marked as new.
        MarkWorktopCreated(placed.GetHandle());
        VWObjectHandle(placed).Reset();
        return placed;
    };
    const VWObjectHandle placed = place(1000);
    EXPECT_EQ("Worktop 2", std::string(GetWorktopUnitName(placed).c_str()));
    EXPECT_EQ("Worktop 3", std::string(GetWorktopUnitName(place(2000)).c_str()));
    // No new mark precedes this second reset, so the regeneration treats the worktop as an
    // existing one and leaves the empty name alone.
    SetWorktopTextParameter(placed, "", WorktopField::kUnitName);
    VWObjectHandle(placed).Reset();
    EXPECT_EQ("", std::string(GetWorktopUnitName(placed).c_str())) << "only a new worktop is named";
}

TEST(WorktopCreationToolTest, TheThirdCornerLiesOnTheThirdClicksSide)
{
    // The first line runs from (0, 0) to (2000, 0). The corner stands square to it at its second
    // end, as far away as the third click is from that end. For the click (1500, -400) the
    // distance is the root of 500² + 400², which is 640.3124, and it goes below the line as the
    // click does. For (2300, 0) it is 300.
    const struct {
        WorldPt3 p2, corner;
    } cases[] = {
        {WorldPt3(2000, 600, 0), WorldPt3(2000, 600, 0)},
        {WorldPt3(1500, -400, 0), WorldPt3(2000, -640.3124, 0)},  // across the first line, depth |P2 - P1|
        {WorldPt3(2300, 0, 0), WorldPt3(2000, 300, 0)},           // on the line: the left side
    };
    for (const auto& c : cases) {
        const WorldPt3 got = WorktopCreationTool::ThirdCorner(WorldPt3(0, 0, 0), WorldPt3(2000, 0, 0), c.p2);
        EXPECT_NEAR(c.corner.x, got.x, 1e-3) << c.p2.x << "," << c.p2.y;
        EXPECT_NEAR(c.corner.y, got.y, 1e-3) << c.p2.x << "," << c.p2.y;
    }
}

// Each source object gives a worktop whose path, placed by the worktop's matrix, lies where the object's
// outline lies: its height and its plane kept.
TEST_F(WorktopCreationTest, AWorktopKeepsItsSourceObjectsHeightAndPlane)
{
    const auto polygon3D = [&](const std::vector<WorldPt3>& points) {
        const MCObjectHandle h = d().Create3DPolygon();
        for (const WorldPt3& p : points)
            d().Add3DVertex(h, p, true);
        d().SetClosed(h, true);
        return h;
    };
    // A plane turned by 30 degrees about the x axis has the normal (0, -sin 30, cos 30), about (0,
    // -0.5, 0.866). The tilted cases expect it as the third axis of the worktop's matrix.
    const double c = std::cos(30 * M_PI / 180), s = std::sin(30 * M_PI / 180);
    // Tilted by 30 degrees about the x axis through (0, 0, 900).
    const auto tilt = [&](double x, double y) { return WorldPt3(x, y * c, 900 + y * s); };
    const std::vector<WorldPt3> rectangle900 = {{0, 0, 900}, {2000, 0, 900}, {2000, 600, 900}, {0, 600, 900}};
    const std::vector<WorldPt3> l900 = {{0, 0, 900},     {2000, 0, 900},   {2000, 600, 900},
                                        {600, 600, 900}, {600, 1500, 900}, {0, 1500, 900}};
    const std::vector<WorldPt3> tiltedRectangle = {tilt(0, 0), tilt(2000, 0), tilt(2000, 600), tilt(0, 600)};
    const std::vector<WorldPt3> tiltedL = {tilt(0, 0),     tilt(2000, 0),   tilt(2000, 600),
                                           tilt(600, 600), tilt(600, 1500), tilt(0, 1500)};
    // The gable point (500, 900) gives the profile five corners, so it cannot be mistaken for its
    // bounding rectangle.
    const MCObjectHandle upright = Extrude(Polygon({{0, 0}, {1000, 0}, {1000, 600}, {500, 900}, {0, 600}}));
    d().Move3D(upright, 100, 0, 800);
    const MCObjectHandle tilted = Extrude(Polygon({{0, 0}, {1000, 0}, {1000, 600}, {500, 900}, {0, 600}}));
    TransformMatrix turn = TransformMatrix::RotationX(30);
    turn.SetOffset(WorldPt3(0, 0, 700));
    d().SetMatrix(tilted, turn);
    const MCObjectHandle polyline = d().CreatePolyline();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(2000, 0), WorldPt(2000, 600), WorldPt(600, 600), WorldPt(600, 1500), WorldPt(0, 1500)})
        d().AddVertex(polyline, p, VertexType::kCorner, 0, true);
    d().SetClosed(polyline, true);
    // With an empty outline the loop compares heights alone. The tilted extrude's height is the
    // foot of its bounds, read while this table is filled and so before the extrude is converted.
    const struct {
        const char* name;
        MCObjectHandle source;
        std::vector<WorldPt3> outline;  // empty: only the height is known
        double z;                       // of the path where no outline is given
        WorldPt3 normal;
    } cases[] = {
        {"3-D polygon rectangle at 900", polygon3D(rectangle900), rectangle900, 900, {0, 0, 1}},
        {"3-D polygon L at 900", polygon3D(l900), l900, 900, {0, 0, 1}},
        {"tilted 3-D polygon rectangle", polygon3D(tiltedRectangle), tiltedRectangle, 900, {0, -s, c}},
        {"tilted 3-D polygon L", polygon3D(tiltedL), tiltedL, 900, {0, -s, c}},
        {"tilted 3-D polygon L drawn clockwise", polygon3D({tiltedL.rbegin(), tiltedL.rend()}), tiltedL, 900, {0, -s, c}},
        {"upright extrude", upright, {{100, 0, 800}, {1100, 0, 800}, {1100, 600, 800}, {600, 900, 800}, {100, 600, 800}}, 800, {0, 0, 1}},
        {"tilted extrude, in its plan", tilted, {}, VWObjectHandle(tilted).Get3DBounds().minZ, {0, 0, 1}},
        {"polyline", polyline, {{0, 0, 0}, {2000, 0, 0}, {2000, 600, 0}, {600, 600, 0}, {600, 1500, 0}, {0, 1500, 0}}, 0, {0, 0, 1}},
    };
    // The L drawn clockwise holds the same corners in reverse order and expects the same normal:
    // the direction of drawing must not turn the worktop's up side down.
    for (const auto& k : cases) {
        const VWObjectHandle worktop = CreateWorktopFromObject(VWObjectHandle(k.source));
        ASSERT_TRUE(worktop.IsSet()) << k.name;
        const TransformMatrix m = worktop.GetMatrix();
        EXPECT_NEAR(k.normal.x, m.Axis(2).x, 1e-9) << k.name;
        EXPECT_NEAR(k.normal.y, m.Axis(2).y, 1e-9) << k.name;
        EXPECT_NEAR(k.normal.z, m.Axis(2).z, 1e-9) << k.name;
        const VWPolyLine path(Host().PluginObjects().GetPluginPath(worktop.GetHandle()));
        std::vector<WorldPt3> placed;
        for (int16_t i = 0; i < path.GetVertexCount(); ++i) {
            // Path vertices are points in the worktop's own plane. With z 0 added, the matrix
            // carries them into the drawing, where they can be compared with the source's corners.
            const WorldPt p = path.GetVertexPoint(i);
            placed.push_back(m.TransformPoint(WorldPt3(p.x, p.y, 0)));
        }
        ASSERT_FALSE(placed.empty()) << k.name;
        if (k.outline.empty()) {
            for (const WorldPt3& p : placed)
                EXPECT_NEAR(k.z, p.z, 1e-6) << k.name;
            continue;
        }
        // The equal count rules out extra vertices. The lookup that follows accepts the corners in
        // any order, because the path may start at another corner or run the other way round.
        EXPECT_EQ(k.outline.size(), placed.size()) << k.name;
        for (const WorldPt3& want : k.outline) {
            const bool found = std::any_of(placed.begin(), placed.end(), [&](const WorldPt3& p) {
                return std::fabs(p.x - want.x) < 1e-6 && std::fabs(p.y - want.y) < 1e-6 && std::fabs(p.z - want.z) < 1e-6;
            });
            EXPECT_TRUE(found) << k.name << ": no path vertex at " << want.x << "," << want.y << "," << want.z;
        }
    }
}

TEST_F(WorktopCreationTest, ANurbsCurveIsConvertedFirstARectangleOneLiftedToItsHeight)
{
    const WorldPt3 a(0, 0, 900), b(2000, 0, 900), c(2000, 600, 900), e(0, 600, 900);
    // Four straight pieces joined end to end at height 900. In the path expected below, the 600
    // long edges at x 0 and x 2000 are the front and the back, just as for a drawn rectangle.
    const VWObjectHandle rectangle = CreateWorktopFromObject(VWObjectHandle(d().CreateSegmentCurve3D({{a, b}, {b, c}, {c, e}, {e, a}})));
    ASSERT_TRUE(rectangle.IsSet());
    EXPECT_NEAR(900, rectangle.Get3DBounds().minZ, 1e-9);
    EXPECT_EQ("2000,0-0,0:L 0,0-0,600:F 0,600-2000,600:R 2000,600-2000,0:B", Edges(rectangle)) << "the shorter sides front and back";
    const WorldPt3 f(1000, 900, 0);
    const VWObjectHandle shape = CreateWorktopFromObject(
        VWObjectHandle(d().CreateSegmentCurve3D({{WorldPt3(0, 0, 0), WorldPt3(2000, 0, 0)}, {WorldPt3(2000, 0, 0), f}, {f, WorldPt3(0, 0, 0)}})));
    ASSERT_TRUE(shape.IsSet()) << "a triangle through its plan";
    // Base 2000 times height 900, halved, is 900000. The area does not depend on where the path
    // starts or on additional points along its sides.
    EXPECT_NEAR(2000 * 900 / 2, Area(VWPolyLine(Host().PluginObjects().GetPluginPath(shape.GetHandle()))), 1e-6);
}

TEST_F(WorktopCreationTest, AnUprightExtrudeGivesItsProfileAndATiltedOneItsPlan)
{
    const MCObjectHandle profile = Polygon({{0, 0}, {1000, 0}, {1000, 600}, {500, 900}, {0, 600}});
    const MCObjectHandle upright = Extrude(profile);
    // Moved before the conversion, so the bounds checked below, 800 in z and 100 in x, can come
    // from nothing but the extrude's own placement.
    d().Move3D(upright, 100, 0, 800);
    const VWObjectHandle fromUpright = CreateWorktopFromObject(VWObjectHandle(upright));
    ASSERT_TRUE(fromUpright.IsSet());
    EXPECT_EQ(5, VWPolyLine(Host().PluginObjects().GetPluginPath(fromUpright.GetHandle())).GetVertexCount());
    EXPECT_NEAR(800, fromUpright.Get3DBounds().minZ, 1e-9) << "at the extrude's place";
    EXPECT_NEAR(100, fromUpright.Get3DBounds().minX, 1e-6);

    // The same five-cornered profile, tilted this time. Its corners are no longer level, so the
    // path comes from the plan of the whole body and has four corners instead of five.
    const MCObjectHandle tilted = Extrude(Polygon({{0, 0}, {1000, 0}, {1000, 600}, {500, 900}, {0, 600}}));
    d().SetMatrix(tilted, TransformMatrix::RotationX(30));
    const VWObjectHandle fromTilted = CreateWorktopFromObject(VWObjectHandle(tilted));
    ASSERT_TRUE(fromTilted.IsSet());
    EXPECT_EQ(4, VWPolyLine(Host().PluginObjects().GetPluginPath(fromTilted.GetHandle())).GetVertexCount())
        << "converted as a whole: its plan";
}

// Only an extrude whose own up points straight up lends the worktop its placement; one turned over, tilted or
// squashed flat (no up at all) is placed in the plan at the foot of its bounds.
TEST_F(WorktopCreationTest, AnExtrudeLendsItsPlacementOnlyWhenItStandsUp)
{
    TransformMatrix squashed = TransformMatrix::Translation(0, 0, 300);
    // Entries 6 to 8 hold the matrix's third axis, the extrude's own up direction. Set to zero,
    // they leave it no direction that could be compared with straight up.
    squashed.v[6] = squashed.v[7] = squashed.v[8] = 0;
    const struct {
        const char* name;
        TransformMatrix matrix;
        bool placed;
    } cases[] = {{"moved", TransformMatrix::Translation(100, 0, 800), true},
                 {"turned in the plan", TransformMatrix::RotationZ(90).Then(TransformMatrix::Translation(0, 0, 500)), true},
                 {"turned over", TransformMatrix::RotationX(180).Then(TransformMatrix::Translation(0, 0, 700)), false},
                 {"tilted forward", TransformMatrix::RotationX(30), false},
                 {"tilted sideways", TransformMatrix::RotationY(30), false},
                 {"squashed flat", squashed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle extrude = Extrude(Polygon({{0, 0}, {1000, 0}, {1000, 600}, {500, 900}, {0, 600}}));
        d().SetMatrix(extrude, c.matrix);
        // Read before the conversion, so the expected height does not depend on what happens to
        // the source object afterwards.
        const WorldCube bounds = VWObjectHandle(extrude).Get3DBounds();
        const VWObjectHandle worktop = CreateWorktopFromObject(VWObjectHandle(extrude));
        ASSERT_TRUE(worktop.IsSet());
        const TransformMatrix m = worktop.GetMatrix();
        // An extrude that does not stand up lends neither its turn nor its plan offset, just the
        // foot of its bounds as the height. Turned over and then lifted by 700, the 40 thick body
        // spans z 660 to 700, so the worktop is expected at 660.
        const TransformMatrix want = c.placed ? c.matrix : TransformMatrix::Translation(0, 0, bounds.minZ);
        for (size_t i = 0; i < m.v.size(); ++i)
            EXPECT_NEAR(want.v[i], m.v[i], 1e-9) << "matrix entry " << i;
    }
}

TEST_F(WorktopCreationTest, UnusableObjectsAndOutlinesGiveTheirAlertsAndNoWorktop)
{
    const MCObjectHandle locus = d().CreateLocus2D(WorldPt(0, 0));
    // CreateWorktopsFromObjects takes no arguments and works on the selection, so the locus has to
    // be selected first. It is a single point and has no outline to offer.
    d().SetSelected(locus, true);
    CreateWorktopsFromObjects();
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, HostAlerts::Describe(alerts().Records()[0]).find("cannot be used to create a worktop"));
    EXPECT_TRUE(Worktops().empty());

    // Emptied so that the one record counted next belongs to the second refusal.
    alerts().ClearRecords();
    VWPolyLine3D crossing, none;
    // In this order the corners form a bow tie: the edge from (0, 0) to (2000, 600) and the one
    // from (2000, 0) to (0, 600) cross at (1000, 300). The result is an unset handle and one
    // alert.
    for (const WorldPt3& p : {WorldPt3(0, 0, 0), WorldPt3(2000, 600, 0), WorldPt3(2000, 0, 0), WorldPt3(0, 600, 0)})
        crossing.AddVertex(p);
    EXPECT_FALSE(CreateWorktopFromOutline(crossing, none, none, none, none, {}).IsSet());
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, HostAlerts::Describe(alerts().Records()[0]).find("a worktop can not be created"));
    EXPECT_TRUE(Worktops().empty());
}

// Overlapping outlines become one closed polyline of their union; outlines that do not meet give the
// first one's; nothing to merge gives none.
TEST_F(WorktopCreationTest, MergedOutlinesAreTheirUnion)
{
    const MCObjectHandle left = Polygon({{0, 0}, {0, 600}, {1000, 600}, {1000, 0}});
    // The two overlap from x 800 to 1000. Their areas add up to 600000 + 720000 = 1320000, while
    // the union has 2000 x 600 = 1200000, so the area check would notice an overlap counted twice.
    const MCObjectHandle right = Polygon({{800, 0}, {800, 600}, {2000, 600}, {2000, 0}});
    const MCObjectHandle far = Polygon({{5000, 0}, {5000, 100}, {5100, 100}, {5100, 0}});
    const MCObjectHandle merged = MergeObjectOutlines({left, right});
    ASSERT_NE(nullptr, merged);
    const VWPolyLine outline(merged);
    const WorldRect r = outline.BoundsRect();
    EXPECT_NEAR(2000, r.Width(), 1e-6);
    EXPECT_NEAR(600, r.Height(), 1e-6);
    EXPECT_NEAR(2000 * 600, Area(outline), 1e-3);
    EXPECT_TRUE(d().IsClosed(merged));
    const MCObjectHandle apart = MergeObjectOutlines({left, far});
    ASSERT_NE(nullptr, apart);
    EXPECT_NEAR(1000 * 600, Area(VWPolyLine(apart)), 1e-3);
    EXPECT_EQ(nullptr, MergeObjectOutlines({}));
}

TEST_F(WorktopCreationTest, AnOutlineOverCabinetsIsLiftedToTheirHighestTop)
{
    VWPolyLine3D outline, front, back, left, right;
    // From the left side through the front (y 0), the right and the back.
    for (const WorldPt3& p : {WorldPt3(0, 600, 0), WorldPt3(0, 0, 0), WorldPt3(1800, 0, 0), WorldPt3(1800, 600, 0)})
        outline.AddVertex(p);
    // Each side polyline holds the two ends of one outline edge, which ties that edge to its kind
    // whichever way the stored path runs.
    left.AddVertex(WorldPt3(0, 600, 0)), left.AddVertex(WorldPt3(0, 0, 0));
    front.AddVertex(WorldPt3(0, 0, 0)), front.AddVertex(WorldPt3(1800, 0, 0));
    right.AddVertex(WorldPt3(1800, 0, 0)), right.AddVertex(WorldPt3(1800, 600, 0));
    back.AddVertex(WorldPt3(1800, 600, 0)), back.AddVertex(WorldPt3(0, 600, 0));
    // The two points are cabinet tops at 850 and 870. The outline itself is given at 0, and the
    // higher of the two tops sets the worktop's height.
    const VWObjectHandle worktop =
        CreateWorktopFromOutline(outline, front, back, left, right, {WorldPt3(0, 0, 850), WorldPt3(600, 0, 870)});
    ASSERT_TRUE(worktop.IsSet());
    EXPECT_NEAR(870, worktop.Get3DBounds().minZ, 1e-9);
    EXPECT_EQ("1800,600-1800,0:R 1800,0-0,0:F 0,0-0,600:L 0,600-1800,600:B", Edges(worktop))
        << "drawn counter-clockwise, stored clockwise with each edge keeping its side";
}

}  // namespace

#include "cabinet/object/KMPIO.h"
#include "core/files/ProgramFolders.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/settings/Singleton.h"
#include "LWNCBoards/machinings/BoardContourMeasurementRegistration.h"
#include "UiFixture.h"
#include "cabinet/regeneration/UnitBuildersRegistration.h"
#include "cabinet/regeneration/UnitRegenerationRegistration.h"
#include "fittings/lists/UnitFittingsUpgradeRegistration.h"
#include "fronts/division/FrontTreeNodesRegistration.h"
#include "fronts/division/UnitFrontDivisionRegistration.h"
#include "lists/cutting/UnitFormulaExpansionRegistration.h"
#include "registration/InterfaceComponents.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/RegistrationForm.h"
#include "registration/WorktopObjectEvents.h"
#include "sdk/NativePath.h"

namespace {

// The cabinet object registered as the library registers it, on the sample installation.
class WorktopOverCabinetsTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs for every test, while the registrations behind the static flag
        // below run once per process, when the first test of this fixture starts.
        UiFixture::SetUp();
        // What the libraries above supply to a cabinet's regeneration.
        static const bool registered = (RegisterUnitFittingsUpgrade(), RegisterUnitFormulaExpansion(),
                                        RegisterBoardContourMeasurement(), RegisterUnitFrontDivision(),
                                        RegisterFrontTreeNodes(), RegisterUnitBuilders(), RegisterUnitRegeneration(), true);
        (void)registered;
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        // The worktop type as the library registers it, its preferences event included.
        RegisterObjectPaneInterfaces();
        // One table brings in both object types and the tool, which the tool tests further down
        // start by its name.
        RegisterTable(RegistrationTable{{CabinetObjectRow(), WorktopObjectRow()}, {WorktopToolRow()}, {}, {}}, components);
        RegisterCabinetServices();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle PlaceCabinet(double x, double y = 0, double angle = 0)
    {
        // The reset builds the cabinet's geometry. Without it the tests would have no bounds or
        // tops to read right after placing.
        MCObjectHandle h = d().CreatePluginObject(kCabinetObjectName, WorldPt(x, y), angle);
        d().ResetObject(h);
        return h;
    }
    std::vector<VWObjectHandle> Worktops()
    {
        // Searches the whole document, so worktops from an earlier round of a loop would be found
        // as well. The looping tests below delete them before they create the next one.
        std::vector<VWObjectHandle> out;
        const VWObjectList all{VWObjectList::DocumentTraversal()};
        for (int32_t i = 0; i < all.GetCount(); ++i)
            if (all.GetAt(i).IsPluginObjectNamed(kWorktopObjectName))
                out.push_back(all.GetAt(i));
        return out;
    }
};

TEST_F(WorktopOverCabinetsTest, TwoCabinetsSideBySideGetOneWorktopOnTheirTop)
{
    const MCObjectHandle a = PlaceCabinet(0);
    const WorldCube unit = VWObjectHandle(a).Get3DBounds();
    // Set off by the first cabinet's width, so the two touch without a gap or an overlap.
    const MCObjectHandle b = PlaceCabinet(unit.maxX - unit.minX);
    d().SetSelected(a, true);
    d().SetSelected(b, true);
    CreateWorktopFromSelection();
    const std::vector<VWObjectHandle> worktops = Worktops();
    ASSERT_EQ(1u, worktops.size());
    const WorldCube box = worktops[0].Get3DBounds();
    EXPECT_NEAR(unit.minX, box.minX, 1e-6);
    EXPECT_NEAR(2 * (unit.maxX - unit.minX), box.maxX - box.minX, 1e-6);
    double w = 0, h = 0, dd = 0;
    KMPIO::GetDimensions(a, w, h, dd);
    const int width = int(w), depth = int(dd);  // the carcass: the doors stand out in front
    EXPECT_NEAR(unit.maxZ, box.minZ, 1e-6) << "on the carcasses' top (the default corner is a top one: they hang below it)";
    EXPECT_EQ(0, int(unit.minX));
    // The units' fronts at y 0 join into the front, the first unit's left and the last one's right stay.
    const std::string w2 = std::to_string(2 * width);
    const std::string dp = std::to_string(depth);
    EXPECT_EQ(w2 + "," + dp + "-" + w2 + ",0:R " + w2 + ",0-0,0:F 0,0-0," + dp + ":L 0," + dp + "-" + w2 + "," + dp + ":B",
              Edges(worktops[0]));
    EXPECT_TRUE(d().IsSelected(worktops[0].GetHandle()));
    // Read after the creation; the first record has to carry the text that names the whole step.
    const std::vector<UndoRecord> undo = d().UndoLog();
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ("Create worktop", undo.front().text.bytes()) << "one undo step";
}

// A corner: the last cabinet turned by -90 degrees with its left front corner at the run's right front
// corner, its front facing along the run. The worktop's front turns the inner corner with the fronts, its
// back closes over the corner square behind the turned cabinet, and both fronts are front sides.
TEST_F(WorktopOverCabinetsTest, ACabinetTurnedRoundTheCornerGivesOneCornerWorktop)
{
    const MCObjectHandle a = PlaceCabinet(0);
    double w = 0, h = 0, dd = 0;
    KMPIO::GetDimensions(a, w, h, dd);
    const MCObjectHandle b = PlaceCabinet(w);
    // Turned by -90 degrees, the cabinet's width runs down from y 0 to -w and its depth runs from
    // x 2w to 2w + dd. Its front therefore lies on the line x 2w, below the end of the run's
    // front.
    const MCObjectHandle c = PlaceCabinet(2 * w, 0, -90);
    for (MCObjectHandle cabinet : {a, b, c})
        d().SetSelected(cabinet, true);
    CreateWorktopFromSelection();
    const std::vector<VWObjectHandle> worktops = Worktops();
    ASSERT_EQ(1u, worktops.size());
    const std::string edges = Edges(worktops[0]);
    const auto s = [](double v) { return std::to_string(int(std::lround(v))); };
    // The corner points of the expected outline. For cabinets 600 wide, run is 1200 and end is
    // -600, so the two front edges are 1200,0-0,0 and 1200,-600-1200,0.
    const std::string run = s(2 * w), back = s(2 * w + dd), depth = s(dd), end = s(-w);
    // The edges are looked up one at a time, which leaves the path's starting corner open.
    for (const std::string& side : {run + ",0-0,0:F", run + "," + end + "-" + run + ",0:F", "0,0-0," + depth + ":L",
                                    back + "," + end + "-" + run + "," + end + ":R"})
        EXPECT_NE(std::string::npos, edges.find(side)) << side << " in " << edges;
    // Such an edge would mean that the back stops at the end of the run and leaves the square from
    // x 2w to 2w + dd, above y 0, uncovered.
    EXPECT_EQ(std::string::npos, edges.find(run + "," + depth + "-" + run)) << "no back along the turned cabinet's side: "
                                                                            << edges;
    const WorldCube box = worktops[0].Get3DBounds();
    EXPECT_NEAR(2 * w + dd, box.maxX - box.minX, 1e-6) << "over the corner square";
    EXPECT_NEAR(dd + w, box.maxY - box.minY, 1e-6);
}

TEST_F(WorktopOverCabinetsTest, TopsAtOtherHeightsGiveTheirAlertAndNoWorktop)
{
    const MCObjectHandle a = PlaceCabinet(0);
    const MCObjectHandle b = PlaceCabinet(600);
    // A taller unit on the same floor: set by a bottom corner, its top stands higher.
    for (const MCObjectHandle unit : {a, b})
        d().SetRecordField(d().GetParametricRecord(unit), CabinetParameter::kInsertionPoint, "4");
    // Field 3 is the height. Both units hang on the same bottom corner, so the whole difference in
    // height appears at their tops.
    d().SetRecordField(d().GetParametricRecord(b), 3, "900");
    d().ResetObject(a);
    d().ResetObject(b);
    d().SetSelected(a, true);
    d().SetSelected(b, true);
    alerts().ClearRecords();
    CreateWorktopFromSelection();
    EXPECT_TRUE(Worktops().empty());
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_NE(std::string::npos, HostAlerts::Describe(alerts().Records().back()).find("planar and at the same height"));
}

// Units of two depths side by side give one worktop whose back steps at their joint; units standing in
// each other give the outline alert and nothing, never a worktop folded over itself.
TEST_F(WorktopOverCabinetsTest, UnitsOfTwoDepthsGiveASteppedWorktopAndUnitsInEachOtherTheAlert)
{
    struct Case {
        double secondX;
        const char* edges;  // empty: refused with the outline alert
    };
    // At x 600 the second cabinet touches the first; at x 300 it stands 300 inside it. In the
    // first case the back lies at y 560 up to x 600 and at 500 beyond it, and the short edge that
    // joins the two levels is a back edge too.
    for (const Case& c : {Case{600, "1200,500-1200,0:R 1200,0-0,0:F 0,0-0,560:L 0,560-600,560:B 600,560-600,500:B "
                                     "600,500-1200,500:B"},
                          Case{300, ""}}) {
        SCOPED_TRACE(c.secondX);
        // Removes the worktop of the previous round, so the count below covers this case alone.
        for (const VWObjectHandle& w : Worktops())
            d().DeleteObject(w.GetHandle(), false);
        const MCObjectHandle a = PlaceCabinet(0);
        const MCObjectHandle b = PlaceCabinet(c.secondX);
        // Field 4 is the depth and field 2 the width. The resets follow once a cabinet's values
        // are set, so its geometry is built from the new sizes.
        d().SetRecordField(d().GetParametricRecord(a), 4, "560");
        d().SetRecordField(d().GetParametricRecord(b), 4, "500");
        for (const MCObjectHandle unit : {a, b}) {
            d().SetRecordField(d().GetParametricRecord(unit), 2, "600");
            d().ResetObject(unit);
        }
        // Creating a worktop leaves it selected, and a selected worktop asks for a reshape. The
        // selection is emptied so that it holds just the two cabinets.
        d().DeselectAll();
        d().SetSelected(a, true);
        d().SetSelected(b, true);
        alerts().ClearRecords();
        CreateWorktopFromSelection();
        const std::vector<VWObjectHandle> worktops = Worktops();
        if (*c.edges) {
            ASSERT_EQ(1u, worktops.size());
            // The same ring of edges from whichever vertex the path starts.
            const std::string edges = Edges(worktops[0]), ring = edges + " " + edges;
            EXPECT_EQ(std::strlen(c.edges), edges.size()) << edges;
            EXPECT_NE(std::string::npos, ring.find(c.edges)) << edges;
        } else {
            // The message is evaluated just when the check fails, and then there is a first
            // worktop to describe.
            EXPECT_TRUE(worktops.empty()) << Edges(worktops[0]);
            ASSERT_FALSE(alerts().Records().empty()) << "nothing made, and nothing said";
            EXPECT_NE(std::string::npos,
                      HostAlerts::Describe(alerts().Records().back()).find("a worktop can not be created"));
        }
        d().DeleteObject(a, false);
        d().DeleteObject(b, false);
    }
}

TEST_F(WorktopOverCabinetsTest, ASelectedWorktopIsReshapedOverTheCabinetsWithItsAccessories)
{
    const MCObjectHandle a = PlaceCabinet(0);
    const VWObjectHandle old = NewTestWorktop(d(), {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}}, true);
    WorktopAccessoryEntry sink;
    sink.SetName("Sink");
    sink.SetArticle("Sink 80");
    // Stored on the old worktop before the reshape, so finding it on the new one later shows that
    // the list was carried over.
    LWWorktopAccessoryList(old).Append(sink);
    d().SetSelected(a, true);
    // Selecting a worktop together with cabinets turns the creation into a reshape: a new worktop
    // over the cabinets takes the place of the selected one.
    d().SetSelected(old.GetHandle(), true);
    CreateWorktopFromSelection();
    const std::vector<VWObjectHandle> worktops = Worktops();
    ASSERT_EQ(1u, worktops.size());
    EXPECT_NE(old.GetHandle(), worktops[0].GetHandle()) << "the old worktop is gone";
    WorktopAccessoryEntries accessories;
    LWWorktopAccessoryList(worktops[0]).ReadAll(accessories);
    ASSERT_EQ(1u, accessories.size());
    EXPECT_EQ("Sink", accessories[0].GetName().bytes());
    // The old worktop was 3000 long. The new one has the 600 of the single cabinet, so its outline
    // comes from the cabinet and not from its predecessor.
    EXPECT_NEAR(600, worktops[0].Get3DBounds().maxX - worktops[0].Get3DBounds().minX, 1e-6);
    // The new worktop recorded as new and the old one as deleted, so that undoing the step swaps them back.
    const std::vector<UndoRecord> log = d().UndoLog();
    // Looks through the whole log for a record of the given kind and object, since the position of
    // the two records within the step is not fixed here.
    const auto recorded = [&](UndoRecord::Kind kind, MCObjectHandle object) {
        return std::any_of(log.begin(), log.end(), [&](const UndoRecord& r) { return r.kind == kind && r.object == object; });
    };
    EXPECT_TRUE(recorded(UndoRecord::kCreate, worktops[0].GetHandle()));
    EXPECT_TRUE(recorded(UndoRecord::kDelete, old.GetHandle()));
}

// A sawn worktop reshaped over two cabinets keeps its cut, moved with the worktop's middle: it still runs
// across the new outline.
TEST_F(WorktopOverCabinetsTest, AReshapedWorktopKeepsItsSawCut)
{
    const MCObjectHandle a = PlaceCabinet(0);
    const WorldCube unit = VWObjectHandle(a).Get3DBounds();
    const MCObjectHandle b = PlaceCabinet(unit.maxX - unit.minX);
    const VWObjectHandle old = NewTestWorktop(d(), {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}}, true);
    WorktopSawCache saws(old);
    // The cut crosses the old worktop in its middle, x 1500 of 3000, and overshoots the 600 depth
    // by 50 at both edges.
    saws.AddCut(WorldPt3(1500, -50, 0), WorldPt3(1500, 650, 0), -1, -1, -1, -1, 1, 0);
    saws.SaveAll();
    for (const MCObjectHandle h : {a, b, old.GetHandle()})
        d().SetSelected(h, true);
    CreateWorktopFromSelection();
    const std::vector<VWObjectHandle> worktops = Worktops();
    ASSERT_EQ(1u, worktops.size());
    ASSERT_NE(old.GetHandle(), worktops[0].GetHandle());
    WorktopSawCache kept(worktops[0]);
    // A cache starts without the stored cuts, so they are loaded before they are counted.
    kept.LoadAll();
    ASSERT_EQ(1u, kept.GetCuts().size());
    const VWPolyLine path(Host().PluginObjects().GetPluginPath(worktops[0].GetHandle()));
    EXPECT_TRUE(CutCrossesPolyline(kept.GetCuts()[0], path));
    const WorldRect box = path.BoundsRect();
    // The cut sat in the old worktop's middle and has to sit in the new one's. Over two cabinets
    // 600 wide that is x 600, a shift of 900 from the old 1500.
    EXPECT_NEAR((box.left + box.right) / 2, kept.GetCuts()[0].start.x, 1e-6) << "in the new worktop's middle";
}

// The older storage: the cabinets' joined sides as the profile group of a worktop on a unit square, which
// its regeneration turns into the outline over the cabinets; tops that do not join give the alert.
TEST_F(WorktopOverCabinetsTest, TheSideGroupRoadGivesTheWorktopOverTheCabinetsThroughItsRegeneration)
{
    const MCObjectHandle a = PlaceCabinet(0);
    const WorldCube unit = VWObjectHandle(a).Get3DBounds();
    const MCObjectHandle b = PlaceCabinet(unit.maxX - unit.minX);
    d().SetSelected(a, true);
    d().SetSelected(b, true);
    std::vector<WorldPt3> tops;
    // On success tops is filled with one point for each of the two cabinets. The worktop has
    // already been regenerated by then, so its path, height and edge kinds can be read directly.
    ASSERT_TRUE(CreateWorktopOverCabinetsWithSideGroup(tops));
    ASSERT_EQ(2u, tops.size());
    const std::vector<VWObjectHandle> worktops = Worktops();
    ASSERT_EQ(1u, worktops.size());
    double w = 0, h = 0, dd = 0;
    KMPIO::GetDimensions(a, w, h, dd);
    const VWPolyLine path(Host().PluginObjects().GetPluginPath(worktops[0].GetHandle()));
    const WorldRect r = path.BoundsRect();
    EXPECT_NEAR(2 * w, r.Width(), 1e-6) << "no longer the unit square";
    EXPECT_NEAR(dd, r.Height(), 1e-6);
    EXPECT_NEAR(unit.maxZ, worktops[0].Get3DBounds().minZ, 1e-6) << "lifted to the cabinets' top";
    EXPECT_FALSE(HasProfileEdgePolygons(Host().PluginObjects().GetPluginProfileGroup(worktops[0].GetHandle())))
        << "the regeneration converted the four polygons";
    const std::string edges = Edges(worktops[0]);
    for (const char* kind : {":F", ":B", ":L", ":R"})
        EXPECT_NE(std::string::npos, edges.find(kind)) << edges;
    EXPECT_TRUE(d().IsSelected(worktops[0].GetHandle()));

    d().SetRecordField(d().GetParametricRecord(b), 3, "900");
    d().ResetObject(b);
    alerts().ClearRecords();
    std::vector<WorldPt3> other;
    EXPECT_FALSE(CreateWorktopOverCabinetsWithSideGroup(other));
    // The refused call leaves the earlier worktop in place and adds no second one, so the count
    // stays at one.
    EXPECT_EQ(1u, Worktops().size());
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_NE(std::string::npos, HostAlerts::Describe(alerts().Records().back()).find("planar and at the same height"));
}

TEST_F(WorktopOverCabinetsTest, ThreeClicksOfTheToolGiveTheWorktopWithItsBackOnTheFirstLine)
{
    ui::ToolSession& tools = userInterface().tools();
    WorldPt3 plane[4];
    // The plane is kept before the tool starts, because the tool moves it while it runs. Entry 0
    // is the plane's origin.
    d().GetPlaneState(plane);
    ASSERT_TRUE(tools.Start("Worktop"));
    EXPECT_EQ("Set Corner of Worktop.", tools.HelpText().bytes());
    // The first two clicks fix the line from (0, 0) to (2000, 0), which gives direction and width.
    // The third gives the depth of 600 and the side on which the worktop lies.
    ASSERT_TRUE(tools.Click(WorldPt3(0, 0, 0)));
    EXPECT_EQ("Set Rotation and Width of Worktop.", tools.HelpText().bytes());
    ASSERT_TRUE(tools.Click(WorldPt3(2000, 0, 0)));
    ASSERT_TRUE(tools.Click(WorldPt3(2000, 600, 0)));
    const std::vector<VWObjectHandle> worktops = Worktops();
    ASSERT_EQ(1u, worktops.size());
    // Seen from the front at y 600, looking towards the back at y 0, the right hand is at x 0 and
    // the left at x 2000, which explains the R and L in the text.
    EXPECT_EQ("0,0-0,600:R 0,600-2000,600:F 2000,600-2000,0:L 2000,0-0,0:B", Edges(worktops[0]))
        << "back on the first line, front on the third click's side";
    double frontOffset = -1;
    GetWorktopRealParameter(worktops[0], frontOffset, 2);
    EXPECT_EQ(0, frontOffset);
    // Ending the tool is what restores the plane, so the second reading has to come after it.
    tools.End();
    WorldPt3 after[4];
    d().GetPlaneState(after);
    EXPECT_EQ(plane[0].x, after[0].x) << "the working plane comes back";
    EXPECT_EQ(plane[0].y, after[0].y);
}

// Drawn along a slanted first line, the sides come as they do along a straight one: the back on the first
// line, the front on the third click's side, the right side at the first click.
TEST_F(WorktopOverCabinetsTest, ASlantedFirstLineGivesTheSidesAsAStraightOneDoes)
{
    ui::ToolSession& tools = userInterface().tools();
    ASSERT_TRUE(tools.Start("Worktop"));
    // The clicks describe the same 2000 x 600 shape, turned. The first line to (1600, 1200) is
    // 2000 long. The third click is (-360, 480) from its end, which is 600 long and square to the
    // line, so the fourth corner lies at (-360, 480).
    ASSERT_TRUE(tools.Click(WorldPt3(0, 0, 0)));
    ASSERT_TRUE(tools.Click(WorldPt3(1600, 1200, 0)));
    ASSERT_TRUE(tools.Click(WorldPt3(1240, 1680, 0)));
    const std::vector<VWObjectHandle> worktops = Worktops();
    ASSERT_EQ(1u, worktops.size());
    EXPECT_EQ("0,0--360,480:R -360,480-1240,1680:F 1240,1680-1600,1200:L 1600,1200-0,0:B", Edges(worktops[0]));
    tools.End();
}

// The host's query is answered with its tool interface's value; editing the defaults asks the worktop
// type's preferences (no object) inside one undo step and keeps the plane's origin on the first click.
TEST_F(WorktopOverCabinetsTest, TheToolAnswersTheHostsQueryAndEditsTheWorktopDefaultsInOneStep)
{
    ui::ToolSession& tools = userInterface().tools();
    ASSERT_TRUE(tools.Start("Worktop"));
    ASSERT_TRUE(tools.Click(WorldPt3(500, 400, 0)));
    ASSERT_TRUE(tools.Query());
    // Moved away from the first click on purpose: the origin (500, 400) checked below can then
    // come from EditDefaults alone, not from the click before it.
    d().SetPlaneOrigin(WorldPt3(0, 0, 0));
    // Emptied so that the first record in the log is the one that opens the edit step.
    d().ClearUndoLog();
    ASSERT_TRUE(tools.EditDefaults());
    const std::string transcript = TranscriptText();
    EXPECT_NE(std::string::npos, transcript.find("tool Worktop: query -> 1")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("preferences of type \"LW Worktop\"")) << transcript;
    const std::vector<UndoRecord> undo = d().UndoLog();
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ(UndoRecord::kBeginEvent, undo.front().kind);
    EXPECT_EQ(UndoKind::kObjectEdit, undo.front().stepKind);
    WorldPt3 plane[4];
    d().GetPlaneState(plane);
    EXPECT_EQ(500, plane[0].x) << "the origin back on the first click";
    EXPECT_EQ(400, plane[0].y);
    tools.End();
    // One click is not enough for a worktop, and neither the query nor the edited defaults create
    // one.
    EXPECT_TRUE(Worktops().empty());
}

TEST_F(WorktopOverCabinetsTest, TheToolsWorkingPlaneFollowsTheFirstClickAndComesBackWhenItEnds)
{
    ui::ToolSession& tools = userInterface().tools();
    WorldPt3 before[4];
    d().GetPlaneState(before);
    ASSERT_TRUE(tools.Start("Worktop"));
    ASSERT_TRUE(tools.Click(WorldPt3(500, 400, 0)));
    // Read between the click and the end of the tool, the time in which the plane's origin sits on
    // the clicked point.
    WorldPt3 during[4];
    d().GetPlaneState(during);
    EXPECT_EQ(500, during[0].x) << "the origin on the first click";
    EXPECT_EQ(400, during[0].y);
    tools.End();
    WorldPt3 after[4];
    d().GetPlaneState(after);
    EXPECT_EQ(before[0].x, after[0].x) << "ended after one click: the user's plane again";
    EXPECT_EQ(before[0].y, after[0].y);
    EXPECT_TRUE(Worktops().empty());
}

// A cabinet placed by any of its eight insertion corners and turned any way gets its worktop on its own top:
// the worktop lies against the cabinet as it does for the front left bottom corner unturned.
TEST_F(WorktopOverCabinetsTest, TheWorktopFollowsTheCabinetsInsertionCornerAndTurn)
{
    // Three turns with eight insertion corners each make 24 placements. The loop over the turns
    // starts with 0, the one case in which the bounds along x can also be compared directly.
    for (const double turn : {0.0, 90.0, 30.0}) {
        // One reference per turn, taken from corner 0. The bounds of a turned cabinet differ from
        // those of an unturned one, so values from different turns cannot be compared.
        std::vector<double> reference;
        for (int code = 0; code < 8; ++code) {
            SCOPED_TRACE("corner " + std::to_string(code) + ", turned " + std::to_string(turn));
            for (const VWObjectHandle& w : Worktops())
                d().DeleteObject(w.GetHandle(), false);
            const MCObjectHandle cabinet = PlaceCabinet(0);
            d().SetRecordField(d().GetParametricRecord(cabinet), CabinetParameter::kInsertionPoint,
                               std::to_string(code).c_str());
            TransformMatrix m = TransformMatrix::RotationZ(turn);
            m.SetOffset(WorldPt3(1000, 500, 0));
            // The matrix sets turn and position together, and the reset after it rebuilds the
            // cabinet for the new insertion corner. The worktop is created from the result, so the
            // reset has to come first.
            d().SetMatrix(cabinet, m);
            d().ResetObject(cabinet);
            d().SetSelected(cabinet, true);
            CreateWorktopFromSelection();
            const std::vector<VWObjectHandle> worktops = Worktops();
            ASSERT_EQ(1u, worktops.size());
            // The position is the same for all corners, so the cabinet's body lies elsewhere for
            // each of them. Heights and sides are therefore measured against the cabinet's own
            // bounds, not against fixed coordinates.
            const WorldCube unit = VWObjectHandle(cabinet).Get3DBounds(), top = worktops[0].Get3DBounds();
            EXPECT_NEAR(unit.maxZ, top.minZ, 1e-6) << "on the cabinet's top";
            // The distance between worktop and cabinet on each of the four sides. They need not be
            // 0, because the doors stand out in front of the carcass that the worktop covers, but
            // they must be the same for every corner.
            const std::vector<double> against = {top.minX - unit.minX, top.maxX - unit.maxX, top.minY - unit.minY,
                                                 top.maxY - unit.maxY};
            if (reference.empty())
                reference = against;
            for (size_t k = 0; k < against.size(); ++k)
                EXPECT_NEAR(reference[k], against[k], 1e-2) << "bound " << k;
            // Unturned, the worktop ends flush with the cabinet at the left and the right, which
            // the comparison with the reference alone would not show.
            if (turn == 0) {
                EXPECT_NEAR(unit.minX, top.minX, 1e-6);
                EXPECT_NEAR(unit.maxX, top.maxX, 1e-6);
            }
            // The next round places a new cabinet on the same spot, so this one has to go first or
            // the two would stand in each other.
            d().DeleteObject(cabinet, false);
        }
    }
}

}  // namespace
