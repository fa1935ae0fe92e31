// Outline polygons and faces of drawn objects, the view and plane functions, and the geometry cache.
#include "HostFixture.h"

#include <algorithm>
#include <vector>

#include "core/text/Tolerance.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/GeometryCache.h"
#include "geometry/OutlinePolygons.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/records/VWTagObject.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/PIOCacheGroups.h"
#include "sdk/IHostDocument.h"

namespace {

// Tests draw into the active layer of the host's document; comparing object counts before and
// after a call reveals working copies left behind.
class OutlinePolygonsTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // WorldRect takes top, left, bottom, right, so the box has one corner at the origin and spans
    // x 0 to width, y 0 to depth and z 0 to height.
    VWObjectHandle Box(double width, double depth, double height)
    {
        VWObjectHandle h;
        h.CreateBox(WorldRect(depth, 0, 0, width), height);
        return h;
    }
    // Counts the direct members of the active layer; objects inside a group or plug-in object do
    // not show up here.
    int CountObjects()
    {
        int all = 0;
        for (MCObjectHandle m = d().FirstMember(d().ActiveLayer()); m; m = d().NextObject(m))
            ++all;
        return all;
    }
    // The two extents of a flat polygon, smaller first.
    static std::pair<double, double> Extents(const VWObjectHandle& polygon)
    {
        // Sorting the two lengths keeps the checks independent of which way round a flattened
        // outline is laid.
        const WorldRect r = polygon.Get2DBounds();
        const double w = r.right - r.left, h = r.top - r.bottom;
        return {std::min(w, h), std::max(w, h)};
    }
};

TEST_F(OutlinePolygonsTest, FaceModes)
{
    VWObjectHandle box = Box(100, 50, 20);
    // These modes name no face and give an unset handle, not an error. Modes 4 and 6 both give the
    // top face, and mode 1 gives the front.
    for (int16_t mode : {0, 2, 3, 5})
        EXPECT_FALSE(CreateFacePolygon(box, mode).IsSet()) << mode;
    for (int16_t mode : {4, 6}) {
        VWObjectHandle top = CreateFacePolygon(box, mode);
        ASSERT_TRUE(top.Is3DPolygon()) << mode;
        EXPECT_TRUE(d().IsClosed(top.GetHandle()));
        ASSERT_EQ(top.GetVertexCount(), 4);
        // Object vertices are numbered from 1, so 1 and 3 are opposite corners of the top at z =
        // 20.
        EXPECT_EQ(top.Get3DVertex(1), WorldPt3(100, 0, 20));
        EXPECT_EQ(top.Get3DVertex(3), WorldPt3(0, 50, 20));
    }
    VWObjectHandle front = CreateFacePolygon(box, 1);
    ASSERT_TRUE(front.Is3DPolygon());
    EXPECT_EQ(front.Get3DVertex(1), WorldPt3(0, 0, 0));
    EXPECT_EQ(front.Get3DVertex(2), WorldPt3(0, 0, 20));
    EXPECT_EQ(front.Get3DVertex(4), WorldPt3(100, 0, 0));
}

TEST_F(OutlinePolygonsTest, CubeMatchAndLevelFacesOfABox)
{
    VWObjectHandle box = Box(100, 50, 20);
    VWPolyLine front;
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(0, 20), WorldPt(100, 20), WorldPt(100, 0)})
        front.AddVertex(p);
    EXPECT_TRUE(CubeMatchesPolyline(box, front));
    // The polyline holds the front face as x and z, so the depth of 50 plays no part. Indices 2
    // and 3 are the right-hand corners, and moving both to x = 101 widens the face.
    front.SetVertexPoint(2, WorldPt(101, 20));
    front.SetVertexPoint(3, WorldPt(101, 0));
    EXPECT_FALSE(CubeMatchesPolyline(box, front)) << "1 mm wider";
    front.SetVertexPoint(2, WorldPt(100, 21));
    front.SetVertexPoint(3, WorldPt(100, 0));
    EXPECT_FALSE(CubeMatchesPolyline(box, front)) << "1 mm higher";

    // The face at the largest y, whichever of the two level faces the host lists first: the box as drawn
    // and turned half round in place (its faces swap places, not their order).
    VWObjectHandle turned = Box(100, 50, 20);
    // The half turn about the origin takes the box to x -100 to 0 and y -50 to 0; the translation,
    // applied second, brings it back to 0 to 100 and 0 to 50. Corner (0, 0) thus lands on (100,
    // 50).
    turned.SetMatrix(TransformMatrix::RotationZ(180).Then(TransformMatrix::Translation(100, 50, 0)));
    for (const VWObjectHandle* b : {&box, &turned}) {
        const int before = CountObjects();
        VWPolyLine3D level;
        FindTopPolygon3D(*b, level);
        EXPECT_EQ(CountObjects(), before) << "neither the copy nor its faces stay";
        ASSERT_GE(level.GetVertexCount(), 4);
        for (int16_t i = 0; i < level.GetVertexCount(); ++i)
            EXPECT_NEAR(level.GetVertexPoint(i).y, 50, 1e-9) << (b == &box ? "as drawn" : "turned");
        // The points were read from a face that no longer exists, so the result must not keep a
        // handle to it.
        EXPECT_EQ(level.GetHostObject(), nullptr);
    }
}

TEST_F(OutlinePolygonsTest, StraightPolylinesHaveCornersOnly)
{
    VWObjectHandle straight(d().CreatePolyline());
    VWObjectHandle bent(d().CreatePolyline());
    // Both polylines get the same three points and differ only at (50, 0), which is an arc vertex
    // in bent.
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(50, 0), WorldPt(50, 30)}) {
        d().AddVertex(straight.GetHandle(), p, VertexType::kCorner, 0, false);
        d().AddVertex(bent.GetHandle(), p, p.x == 50 && p.y == 0 ? VertexType::kArc : VertexType::kCorner, 5, false);
    }
    // Starts as the opposite of the first expected answer, and the first call leaves true for the
    // second, so each call has to write the output parameter itself.
    bool result = false;
    EXPECT_TRUE(IsStraightPolyline(straight, result));
    EXPECT_TRUE(result);
    EXPECT_FALSE(IsStraightPolyline(bent, result));
    EXPECT_FALSE(result);
}

TEST_F(OutlinePolygonsTest, OutlineOfAnExtrudeLeavesNoWorkingCopy)
{
    VWObjectHandle box = Box(100, 50, 20);
    const int before = CountObjects();
    struct Case { int16_t mode; double small, large; };
    // Mode 4 shows the footprint, 100 by 50, and mode 1 the front, 100 by 20.
    for (const Case& c : {Case{4, 50, 100}, Case{1, 20, 100}}) {
        VWObjectHandle outline = CreateOutlinePolygon(box, c.mode);
        ASSERT_TRUE(outline.IsPolygon()) << c.mode;
        EXPECT_TRUE(d().IsClosed(outline.GetHandle()));
        EXPECT_EQ(outline.GetVertexCount(), 5) << "four corners, closed up by repeating the first";
        const auto [small, large] = Extents(outline);
        EXPECT_NEAR(small, c.small, 1e-9) << c.mode;
        EXPECT_NEAR(large, c.large, 1e-9) << c.mode;
        EXPECT_EQ(CountObjects(), before + 1) << "only the result is new";
        // Removes the result so that the next pass, and the check after the loop, start again from
        // the same count.
        outline.Delete(false);
    }
    EXPECT_FALSE(CreateOutlinePolygon(box, 3).IsSet());
    EXPECT_EQ(CountObjects(), before) << "nothing left when there is no face";
}

TEST_F(OutlinePolygonsTest, OutlinesOfOtherKinds)
{
    VWObjectHandle rect(d().CreateRectangle(WorldRect(30, 0, 0, 80)));
    VWObjectHandle poly3D(d().Create3DPolygon());
    for (const WorldPt3& p : {WorldPt3(0, 0, 5), WorldPt3(40, 0, 5), WorldPt3(40, 0, 25), WorldPt3(0, 0, 25)})
        d().Add3DVertex(poly3D.GetHandle(), p, false);
    d().SetClosed(poly3D.GetHandle(), true);
    VWObjectHandle poly(d().CreatePolygon());
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(10, 0), WorldPt(5, 8)})
        d().AddVertex(poly.GetHandle(), p, 0, 0, false);
    VWObjectHandle locus(d().CreateLocus2D(WorldPt(1, 1)));
    const int before = CountObjects();

    VWObjectHandle fromRect = CreateOutlinePolygon(rect, 4);
    ASSERT_TRUE(fromRect.IsPolygon());
    EXPECT_EQ(Extents(fromRect), std::make_pair(30.0, 80.0));
    // The polygon stands upright in the plane y = 0, 40 wide and from z = 5 to z = 25. Its outline
    // keeps the true size of 40 by 20, while a view from above would show only a line.
    VWObjectHandle flat = CreateOutlinePolygon(poly3D, 4);
    ASSERT_TRUE(flat.IsPolygon());
    EXPECT_TRUE(d().IsClosed(flat.GetHandle()));
    const auto [small, large] = Extents(flat);
    EXPECT_NEAR(small, 20, 1e-9);
    EXPECT_NEAR(large, 40, 1e-9);
    VWObjectHandle copy = CreateOutlinePolygon(poly, 4);
    ASSERT_TRUE(copy.IsPolygon());
    EXPECT_NE(copy, poly);
    EXPECT_EQ(copy.GetVertexPoint(3), WorldPt(5, 8));
    EXPECT_FALSE(CreateOutlinePolygon(locus, 4).IsSet());
    // The rectangle, the 3D polygon and the polygon each add one outline; the locus has none and
    // adds nothing.
    EXPECT_EQ(CountObjects(), before + 3);
    EXPECT_TRUE(rect.IsRectangle()) << "the drawn object stays";
}

// A unit's top outline goes once round the top of its body, 560 deep: along the front edge, across the
// side, back along the back edge, across the other side, each side's points in their order along the
// ring, at the outline's heights (a gable's ridge at 800).
TEST_F(OutlinePolygonsTest, TheUnitsTopOutlineGoesOnceRoundTheTop)
{
    // Rows without unit values get zeros from the default initialiser. With {1, 40, 20, 30} the x
    // range 0 to 600 becomes -20 to 630 and the 40 has no effect; with {2, 40, 20, 30} the front
    // moves from y = 0 to y = 40 and the 20 and 30 have none.
    const struct {
        const char* label;
        std::vector<WorldPt> corners;
        std::vector<int> codes;
        std::vector<WorldPt3> round;  // the ring's corners in one of its two directions
        UnitTopOutlineValues unit = {};
    } cases[] = {
        {"rectangle", {{0, 0}, {0, 720}, {600, 720}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom},
         {{0, 0, 720}, {600, 0, 720}, {600, 560, 720}, {0, 560, 720}}},
        {"gable", {{0, 0}, {0, 720}, {300, 800}, {600, 720}, {600, 0}},
         {kSideLeft, kSideTop, kSideTop, kSideRight, kSideBottom},
         {{0, 0, 720}, {300, 0, 800}, {600, 0, 720}, {600, 560, 720}, {300, 560, 800}, {0, 560, 720}}},
        // The unit's polygon kind says which of its values move the top: kind 1 widens it by the side insets,
        // kind 2 sets its front back by the front offset, kind 0 takes neither.
        {"plain kind", {{0, 0}, {0, 720}, {600, 720}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom},
         {{0, 0, 720}, {600, 0, 720}, {600, 560, 720}, {0, 560, 720}}, {0, 40, 20, 30}},
        {"side insets", {{0, 0}, {0, 720}, {600, 720}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom},
         {{-20, 0, 720}, {630, 0, 720}, {630, 560, 720}, {-20, 560, 720}}, {1, 40, 20, 30}},
        {"front offset", {{0, 0}, {0, 720}, {600, 720}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom},
         {{0, 40, 720}, {600, 40, 720}, {600, 560, 720}, {0, 560, 720}}, {2, 40, 20, 30}},
    };
    for (const auto& c : cases) {
        // Edge i runs from corner i to the next one, and the modulo joins the last corner to the
        // first. Corners are given as x and height; the depth of 560 is set separately and becomes
        // the back's y.
        Extended2DPoly outline;
        for (size_t i = 0; i < c.corners.size(); ++i)
            outline.AppendEdge(c.corners[i], c.corners[(i + 1) % c.corners.size()], c.codes[i]);
        outline.SetKind(1);
        outline.SetDeclaredKind(1);
        outline.Normalize(true);
        outline.SetStoredSize(600);
        outline.SetZLength(560);
        outline.Normalize(false);
        MCObjectHandle edges[4] = {};
        const MCObjectHandle top = CreateUnitTopOutline(outline, edges, 4, c.unit);
        ASSERT_NE(nullptr, top) << c.label;
        const VWPolyLine3D ring(top);
        const int n = int(c.round.size());
        ASSERT_EQ(n, ring.GetVertexCount()) << c.label;
        // The ring may start at any corner and run either way, so the start is located first and
        // the direction is taken from the second corner.
        int at = -1;
        for (int k = 0; k < n; ++k)
            if (ArePoints3NearlyEqual(ring.GetVertexPoint(0), c.round[size_t(k)], 1e-9))
                at = k;
        ASSERT_NE(-1, at) << c.label << ": the first corner is none of the top's";
        // Stepping by n - 1 modulo n walks backwards without negative indices: with n = 4 and at =
        // 0 the corners compared are 0, 3, 2, 1.
        const int step = ArePoints3NearlyEqual(ring.GetVertexPoint(1), c.round[size_t((at + 1) % n)], 1e-9) ? 1 : n - 1;
        for (int i = 0; i < n; ++i) {
            const WorldPt3 want = c.round[size_t((at + step * i) % n)], got = ring.GetVertexPoint(int16_t(i));
            EXPECT_TRUE(ArePoints3NearlyEqual(want, got, 1e-9))
                << c.label << " corner " << i << ": " << got.x << ", " << got.y << ", " << got.z;
        }
    }
}

TEST_F(OutlinePolygonsTest, FrontFaceClipPolygons)
{
    // The contour holds the front face as x and z, starting at (0, 0) and going up first, so index
    // 2 is the upper right corner (100, 20).
    GPCPolygon clip = FrontFaceToClipPolygon(Box(100, 50, 20), 1);
    ASSERT_EQ(clip.GetContourCount(), 1);
    GPCContour contour;
    clip.GetContour(contour, 0);
    ASSERT_EQ(contour.GetCount(), 4);
    EXPECT_EQ(contour.GetX(2), 100);
    EXPECT_EQ(contour.GetY(2), 20);
    // A box without height has no front area, mode 4 is not the front, and a rectangle is no box:
    // each gives a polygon without contours, so callers can test the count.
    EXPECT_EQ(FrontFaceToClipPolygon(Box(100, 50, 0), 1).GetContourCount(), 0) << "no height";
    EXPECT_EQ(FrontFaceToClipPolygon(Box(100, 50, 20), 4).GetContourCount(), 0);
    EXPECT_EQ(FrontFaceToClipPolygon(VWObjectHandle(d().CreateRectangle(WorldRect(1, 0, 0, 1))), 1).GetContourCount(), 0);

    VWPolyLine front;
    FrontFaceToPolyline(Box(100, 50, 20), front);
    ASSERT_EQ(front.GetVertexCount(), 4);
    EXPECT_EQ(front.GetVertexPoint(1), WorldPt(0, 20));
    EXPECT_EQ(PolylineToClipPolygon(front).GetContourCount(), 1);
    EXPECT_EQ(GetFrontFaceCorners(VWObjectHandle()).Get(2), WorldPt3(0, 0, 0)) << "empty bounds";
}

TEST_F(OutlinePolygonsTest, PlacementOriginAndLocation)
{
    VWObjectHandle box = Box(100, 50, 20);
    TransformMatrix m = TransformMatrix::RotationZ(30);
    const WorldPt3 axis = m.Axis(0);
    // For a box only the offset is replaced and the 30 degree rotation stays, which is why the x
    // axis is saved beforehand. The offset is the corner that the face mode test finds as vertex
    // 1.
    SetPlacementOrigin(box, m);
    EXPECT_EQ(m.Offset(), WorldPt3(100, 0, 20)) << "first vertex of the top face";
    EXPECT_EQ(m.Axis(0), axis);
    VWObjectHandle poly(d().CreatePolygon());
    d().AddVertex(poly.GetHandle(), WorldPt(7, 8), 0, 0, false);
    // A polygon is treated differently: the rotation still in m is dropped and its first vertex,
    // at z = 0, becomes the offset.
    SetPlacementOrigin(poly, m);
    EXPECT_EQ(m.Axis(0), WorldPt3(1, 0, 0));
    EXPECT_EQ(m.Offset(), WorldPt3(7, 8, 0));
    EXPECT_EQ(GetLocationAtTop(box).z, 20);
    EXPECT_NEAR(GetRotationDegrees(box), 0, 1e-12);
}

TEST_F(OutlinePolygonsTest, ViewPlaneAndUnits)
{
    FourPoints3D points;
    const WorldPt3 a(1, 2, 3), b(4, 5, 6), c(7, 8, 9), e(10, 11, 12);
    points.SetAll(a, b, c, e);
    // The slots do not follow the argument order: the fourth argument of SetAll is stored at index
    // 1. GetAll undoes this, so use the pair together and do not assume that Get(i) returns
    // argument i.
    EXPECT_EQ(points.Get(1), e);
    WorldPt3 a2, b2, c2, e2;
    points.GetAll(a2, b2, c2, e2);
    EXPECT_EQ(std::vector<WorldPt3>({a2, b2, c2, e2}), std::vector<WorldPt3>({a, b, c, e}));

    WritePlaneState(points);
    FourPoints3D read;
    ReadPlaneState(read);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(read.Get(i), points.Get(i)) << i;

    // The test first leaves the plan view, so the later true is the work of SwitchToTopPlanView.
    // Setting view mode 3 is enough to lose it again.
    d().SetLayerViewCode(d().ActiveLayer(), 0);
    EXPECT_FALSE(IsTopPlanView());
    SwitchToTopPlanView();
    EXPECT_TRUE(IsTopPlanView());
    d().SetViewMode(3);
    EXPECT_FALSE(IsTopPlanView());

    double length = 50;
    ScaleLengthForScript(length);
    EXPECT_EQ(length, 50);
    // The length is divided in place by this unit value: 50 / 2 = 25. A value of 0 leaves the
    // length alone, which avoids a division by zero.
    host().units().unitValues[0] = 2;
    ScaleLengthForScript(length);
    EXPECT_EQ(length, 25);
    host().units().unitValues[0] = 0;
    ScaleLengthForScript(length);
    EXPECT_EQ(length, 25);
}

TEST_F(OutlinePolygonsTest, GeometryCacheStoresAndRestoresDrawnMembers)
{
    // The type is registered before an object of that name is created.
    d().RegisterPluginType("LW Frame", {}, nullptr);
    VWObjectHandle frame(d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0));
    PIOCacheGroups groups(frame);
    GeometryCache cache(frame, &groups);
    ASSERT_TRUE(cache.GetGroup().IsSet());
    cache.Attach();
    EXPECT_EQ(GeometryCache(frame, &groups).GetGroup(), cache.GetGroup()) << "a second cache finds the first's group";

    EXPECT_FALSE(cache.HasGeometry());
    VWObjectHandle(d().CreateGroup()).AddToContainer(cache.GetGroup());
    EXPECT_FALSE(cache.HasGeometry()) << "groups only";

    VWObjectHandle(d().CreateLocus2D(WorldPt(3, 4))).AddToContainer(frame);
    VWObjectHandle(d().CreateGroup()).AddToContainer(frame);
    VWObjectHandle(d().CreateRectangle(WorldRect(1, 0, 0, 1))).AddToContainer(frame);
    // Store replaces what the cache group held: the group put there earlier is gone, and only the
    // locus and the rectangle are copied, in drawing order.
    cache.Store();
    std::vector<int16_t> kinds;
    for (VWObjectHandle m = cache.GetGroup().GetFirstMember(); m.IsSet(); m = m.GetNext())
        kinds.push_back(m.GetType());
    EXPECT_EQ(kinds, (std::vector<int16_t>{ObjectType::kLocus2D, ObjectType::kRectangle})) << "the group is skipped";
    EXPECT_TRUE(cache.HasGeometry());

    // Empties the frame to show that the cache group outlives its members. Restore fills the frame
    // with copies, so the cache still has its two objects and can be used again.
    frame.DeleteMembers(false);
    cache.Restore();
    kinds.clear();
    for (VWObjectHandle m = frame.GetFirstMember(); m.IsSet(); m = m.GetNext())
        kinds.push_back(m.GetType());
    EXPECT_EQ(kinds, (std::vector<int16_t>{ObjectType::kLocus2D, ObjectType::kRectangle}));
    EXPECT_EQ(cache.GetGroup().CountMembers(), 2) << "the cache keeps its copy";
}

}  // namespace
