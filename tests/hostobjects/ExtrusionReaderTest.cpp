/*
 * Feeds ExtrusionReader flat shapes, 3-D polygons, extrudes, walls, curves and surfaces, and
 * checks the outline, the placement and what is left in the drawing. Read replaces the handle in
 * the CADObject with that of a flat outline, which normally lives only as long as the reader. Many
 * tests therefore hold the reader in an inner block, look at the outline inside it and compare
 * Added() after it. A refusal is either reported, with HasError and one alert, or quiet, with
 * neither. The tests of ObjectExtents measure extrudes in their own axes.
 */
#include "HostFixture.h"

#include <cmath>
#include <set>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/ExtrusionReader.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostTraversal.h"

namespace {

// Records which objects the drawing holds before the test body runs, so that each test can name
// exactly the objects that should remain at its end.
class ExtrusionReaderTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    void SetUp() override
    {
        // The base class has to set up first, since All() already walks the drawing. The baseline
        // is taken once and not renewed, so objects made later in the test count as added until
        // they are deleted.
        HostFixture::SetUp();
        fBefore = All();
    }
    // The drawing holds what the test made and nothing the reader made for itself.
    std::set<MCObjectHandle> Added()
    {
        std::set<MCObjectHandle> added;
        // Only additions are reported. An object of the baseline that disappears would not show up
        // here.
        for (MCObjectHandle h : All())
            if (!fBefore.count(h))
                added.insert(h);
        return added;
    }
    std::set<MCObjectHandle> All()
    {
        std::set<MCObjectHandle> all;
        // Returning false lets the traversal go on; the walk has to reach every object for the
        // comparison to mean anything.
        d().Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) {
            all.insert(h);
            return false;
        });
        return all;
    }
    MCObjectHandle Polygon3D(const std::vector<WorldPt3>& points)
    {
        MCObjectHandle p = d().Create3DPolygon();
        for (const WorldPt3& pt : points)
            d().Add3DVertex(p, pt, true);
        return p;
    }
    // Reads the corner positions in their stored order, counting vertices from 1. Kind and radius
    // are dropped, so an arc vertex would look like a corner here; the tests use the size of the
    // result as the corner count.
    std::vector<WorldPt> Outline(MCObjectHandle h)
    {
        std::vector<WorldPt> points;
        for (int16_t i = 1; i <= d().GetVertexCount(h); ++i) {
            WorldPt p;
            int16_t kind = 0;
            double radius = 0;
            d().GetVertex(h, i, p, kind, radius);
            points.push_back(p);
        }
        return points;
    }
    std::set<MCObjectHandle> fBefore;
};

}  // namespace

TEST_F(ExtrusionReaderTest, RectangleInTopViewIsPlacedAtItsUpperLeft)
{
    // The rectangle is given as top, left, bottom, right: it spans x 10 to 40 and y 20 to 60, so
    // its upper left corner is (10, 60).
    MCObjectHandle rect = d().CreateRectangle(WorldRect(60, 10, 20, 40));
    CADObject source(rect);
    {
        ExtrusionReader reader(source);
        // The orientation is asked for before Read, so it has to be settled when the reader is
        // constructed.
        EXPECT_EQ(ExtrusionOrientation::kTop, reader.GetOrientation());
        ASSERT_TRUE(reader.Read(false));
        EXPECT_EQ(WorldPt3(10, 60, 0), reader.GetPlacement().Offset());
        // The source now points to an outline made by the reader; the user's rectangle is kept and
        // must still be there at the end.
        EXPECT_NE(rect, source.GetHandle());
        EXPECT_EQ(4u, Outline(source.GetHandle()).size());
        EXPECT_FALSE(reader.HasError());
    }
    EXPECT_EQ(std::set<MCObjectHandle>{rect}, Added()) << "the outline and the converted copy are gone";
}

TEST_F(ExtrusionReaderTest, CornerCountsOfFlatAnd3DSources)
{
    // Nine corners of which one lies on a straight edge, and nine true corners.
    const std::vector<WorldPt3> withStraight = {{0, 0, 5},   {20, 0, 5},  {40, 0, 5},  {40, 10, 5}, {30, 20, 5},
                                                {20, 28, 5}, {10, 30, 5}, {0, 20, 5},  {-5, 10, 5}};
    // The same outline starting at its straight corner: the first vertex is checked as well.
    const std::vector<WorldPt3> straightFirst = {{20, 0, 5}, {40, 0, 5}, {40, 10, 5}, {30, 20, 5}, {20, 28, 5},
                                                 {10, 30, 5}, {0, 20, 5}, {-5, 10, 5}, {0, 0, 5}};
    // The limit of 8 applies after straight corners are dropped. In withStraight, (20, 0) lies
    // between (0, 0) and (40, 0), which leaves 9 - 1 = 8 and passes; here nothing can be dropped
    // and 9 is refused. In straightFirst the test of the first vertex has to wrap round to the
    // last one, (0, 0).
    const std::vector<WorldPt3> nineTrue = {{0, 0, 5},   {40, 0, 5},  {45, 10, 5}, {40, 20, 5}, {30, 28, 5},
                                            {20, 31, 5}, {10, 28, 5}, {0, 20, 5},  {-5, 10, 5}};
    struct Case {
        const char* what;
        std::vector<WorldPt3> points;
        bool flat;  // a 2-D polygon of the x and y
        bool read;
    } cases[] = {
        {"3-D, one straight corner", withStraight, false, true},
        {"3-D, nine corners", nineTrue, false, false},
        {"2-D, one straight corner", withStraight, true, true},
        {"2-D, nine corners", nineTrue, true, false},
        {"3-D, the straight corner first", straightFirst, false, true},
        {"2-D, the straight corner first", straightFirst, true, true},
    };
    for (const Case& c : cases) {
        // Alerts pile up over the cases, so they are cleared to let the count below belong to this
        // case alone.
        alerts().ClearRecords();
        MCObjectHandle h = nullptr;
        if (c.flat) {
            h = d().CreatePolygon();
            for (const WorldPt3& p : c.points)
                d().AddVertex(h, WorldPt(p.x, p.y), VertexType::kCorner, 0, true);
        } else {
            h = Polygon3D(c.points);
        }
        CADObject source(h);
        {
            ExtrusionReader reader(source);
            EXPECT_EQ(c.read, reader.Read(false)) << c.what;
            EXPECT_EQ(!c.read, reader.HasError()) << c.what;
            if (c.read) {
                EXPECT_EQ(8u, Outline(source.GetHandle()).size()) << c.what;
            }
        }
        ASSERT_EQ(c.read ? 0u : 1u, alerts().Records().size()) << c.what;
        if (!c.read) {
            EXPECT_EQ("Polygons used to create cabinets should contain 8 vertices maximum.", alerts().Records()[0].text);
        }
        EXPECT_EQ(std::set<MCObjectHandle>{h}, Added()) << c.what;
        // The source is deleted so that the next case finds only its own polygon in Added().
        d().DeleteObject(h, false);
    }
}

TEST_F(ExtrusionReaderTest, RaisedPolygonGivesItsPlaneAndNonFlatOnesFailQuietly)
{
    MCObjectHandle raised = Polygon3D({{10, 20, 5}, {40, 20, 5}, {40, 60, 5}, {10, 60, 5}});
    CADObject source(raised);
    {
        ExtrusionReader reader(source);
        ASSERT_TRUE(reader.Read(false));
        // The placement starts at the first vertex and keeps the height of the plane, 5; the
        // outline itself is flat and only its size is checked.
        EXPECT_EQ(WorldPt3(10, 20, 5), reader.GetPlacement().Offset());
        const std::vector<WorldPt> outline = Outline(source.GetHandle());
        ASSERT_EQ(4u, outline.size());
        WorldRect box;
        d().Get2DBounds(source.GetHandle(), box);
        EXPECT_NEAR(30, box.Width(), 1e-9);
        EXPECT_NEAR(40, box.Height(), 1e-9);
    }
    // Three corners lie at height 0 and the third one at 5, so no single plane holds all four.
    // This is a quiet refusal: Read returns false without an alert, and callers cannot rely on
    // HasError alone to notice it.
    MCObjectHandle twisted = Polygon3D({{0, 0, 0}, {10, 0, 0}, {10, 10, 5}, {0, 10, 0}});
    CADObject other(twisted);
    {
        ExtrusionReader reader(other);
        EXPECT_FALSE(reader.Read(false));
        EXPECT_FALSE(reader.HasError());
    }
    EXPECT_TRUE(alerts().Records().empty());
    EXPECT_EQ((std::set<MCObjectHandle>{raised, twisted}), Added());
}

// Edges of any length keep their corners and give the outline its size: an edge 1 long is no shorter
// than any other to the corner test and the frame.
TEST_F(ExtrusionReaderTest, ShortEdgesKeepTheirCornersAndTheOutlineItsSize)
{
    // The cut corner goes from (40, 59) to (39, 60): both ends stay, giving 5 corners in a box of
    // 30 by 40. In the last case (11, 20) lies on the line from (10, 20) to (40, 20) and is
    // dropped although it is only 1 from its neighbour, leaving 4.
    const struct {
        const char* what;
        std::vector<WorldPt3> points;
        size_t corners;
        double width, height;
    } cases[] = {
        {"a square of 1", {{10, 20, 5}, {11, 20, 5}, {11, 21, 5}, {10, 21, 5}}, 4, 1, 1},
        {"1 wide, 30 deep", {{10, 20, 5}, {11, 20, 5}, {11, 50, 5}, {10, 50, 5}}, 4, 1, 30},
        {"30 wide, 1 deep", {{10, 20, 5}, {40, 20, 5}, {40, 21, 5}, {10, 21, 5}}, 4, 30, 1},
        {"a corner cut by 1", {{10, 20, 5}, {40, 20, 5}, {40, 59, 5}, {39, 60, 5}, {10, 60, 5}}, 5, 30, 40},
        {"a straight corner 1 from the next", {{10, 20, 5}, {11, 20, 5}, {40, 20, 5}, {40, 60, 5}, {10, 60, 5}}, 4, 30,
         40},
    };
    for (const auto& c : cases) {
        MCObjectHandle h = Polygon3D(c.points);
        CADObject source(h);
        {
            ExtrusionReader reader(source);
            ASSERT_TRUE(reader.Read(false)) << c.what;
            EXPECT_EQ(WorldPt3(10, 20, 5), reader.GetPlacement().Offset()) << c.what;
            EXPECT_EQ(c.corners, Outline(source.GetHandle()).size()) << c.what;
            WorldRect box;
            d().Get2DBounds(source.GetHandle(), box);
            EXPECT_NEAR(c.width, box.Width(), 1e-9) << c.what;
            EXPECT_NEAR(c.height, box.Height(), 1e-9) << c.what;
        }
        d().DeleteObject(h, false);
    }
}

TEST_F(ExtrusionReaderTest, CurvedPolylineIsRefusedWithItsMessages)
{
    MCObjectHandle line = d().CreatePolyline();
    d().AddVertex(line, WorldPt(0, 0), VertexType::kCorner, 0, true);
    d().AddVertex(line, WorldPt(10, 0), VertexType::kArc, 3, true);
    d().AddVertex(line, WorldPt(10, 10), VertexType::kCorner, 0, true);
    CADObject source(line);
    ExtrusionReader reader(source);
    EXPECT_FALSE(reader.Read(false));
    EXPECT_TRUE(reader.HasError());
    // Both sentences belong to a single alert, one as its text and the other as its advice, so one
    // record is expected and not two.
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("This kind of polyline cannot be used.", alerts().Records()[0].text);
    EXPECT_EQ("Please select a polyline which only consists of straight lines.", alerts().Records()[0].advice);
}

TEST_F(ExtrusionReaderTest, ExtrudeGivesItsProfileDepthAndOwnExtents)
{
    VWObjectHandle box;
    // The box spans x 10 to 80 and y 20 to 50, so it is 70 by 30 and 18 deep. Raised by 100, its
    // upper left corner is at (10, 50, 100).
    box.CreateBox(WorldRect(50, 10, 20, 80), 18);
    box.Move3D(0, 0, 100);
    CADObject source(box.GetHandle());
    {
        ExtrusionReader reader(source);
        ASSERT_TRUE(reader.Read(false));
        EXPECT_DOUBLE_EQ(18, reader.GetDepth());
        EXPECT_EQ(WorldPt3(10, 50, 100), reader.GetPlacement().Offset());
        EXPECT_EQ(ObjectType::kPolygon, d().GetObjectType(source.GetHandle()));
    }
    EXPECT_TRUE(VWObjectHandle(source.GetHandle()).IsValid()) << "the converted profile is the caller's";
    // Unlike the outlines of the other sources, this polygon outlives the reader, so whoever
    // called Read has to delete it.
    d().DeleteObject(source.GetHandle(), false);

    // A new CADObject is needed because the handle in source was replaced by the profile, which
    // has just been deleted.
    CADObject extrude(box.GetHandle());
    ObjectExtents extents;
    extents.SetObject(&extrude);
    EXPECT_EQ(0, extents.GetKind());
    double length = 0, width = 0, depth = 0;
    extents.GetExtrudeSize(length, width, depth);
    EXPECT_EQ(70, length);
    EXPECT_EQ(30, width);
    EXPECT_EQ(18, depth);
    // The box stands 100 above the ground, yet its cube runs from 0 to 18: the move is not part of
    // its own axes.
    const WorldCube cube = extents.GetCube();
    EXPECT_EQ(0, cube.minZ) << "measured in its own axes";
    EXPECT_EQ(18, cube.maxZ);
    // Its largest face is the profile's, the depth not measured; the faces' temporary group goes again.
    const std::set<MCObjectHandle> before = All();
    extents.GetLargestFaceSize(length, width, depth);
    EXPECT_DOUBLE_EQ(70, length);
    EXPECT_DOUBLE_EQ(30, width);
    EXPECT_EQ(0, depth);
    EXPECT_EQ(before, All());
    // After Clear the object is forgotten and the cube is back to zero, where maxX would otherwise
    // still hold a measured value.
    extents.Clear();
    EXPECT_EQ(0, extents.GetCube().maxX);
}

TEST_F(ExtrusionReaderTest, SideViewAndSingleMemberGroup)
{
    TransformMatrix front;
    front.v = {0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    // The layer's view is turned before the reader is made, because the orientation depends on the
    // view and not on the rectangle, which is drawn as in the top view.
    d().SetLayerViewRotation(d().ActiveLayer(), front);
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle rect = d().CreateRectangle(WorldRect(60, 10, 20, 40));
    // A group is read through its only member. Neither of the two may be used up by the reading,
    // so both are expected at the end.
    d().AddToContainer(rect, group);
    CADObject source(group);
    {
        ExtrusionReader reader(source);
        ASSERT_TRUE(reader.Read(false));
        EXPECT_EQ(ExtrusionOrientation::kSide6, reader.GetOrientation());
        EXPECT_EQ(4u, Outline(source.GetHandle()).size());
    }
    EXPECT_EQ((std::set<MCObjectHandle>{group, rect}), Added());
}

TEST_F(ExtrusionReaderTest, OutlineOfTheFirstReadableElement)
{
    MCObjectHandle line = d().CreateLine(WorldPt(0, 0), WorldPt(5, 5));
    MCObjectHandle rect = d().CreateRectangle(WorldRect(30, 0, 0, 20));
    VWObjectList list;
    list.Append(line);
    list.Append(rect);
    // The line gives no outline and is passed over; the rectangle does. The result is a new closed
    // polyline that stays in the drawing and belongs to the caller.
    const VWObjectHandle outline = list.CreateOutlineOfFirst();
    ASSERT_TRUE(outline.IsSet());
    EXPECT_EQ(ObjectType::kPolyline, outline.GetType());
    EXPECT_TRUE(d().IsClosed(outline.GetHandle()));
    EXPECT_EQ(4u, Outline(outline.GetHandle()).size());
    EXPECT_EQ((std::set<MCObjectHandle>{line, rect, outline.GetHandle()}), Added());
    // An empty list gives an unset handle.
    EXPECT_FALSE(VWObjectList().CreateOutlineOfFirst().IsSet());
}

TEST_F(ExtrusionReaderTest, WallIsReadFromItsLowerSideFace)
{
    // Heights are top and bottom at the start, then top and bottom at the end.
    const double heights[4] = {50, 0, 50, 0};
    MCObjectHandle wall = d().CreateWall(WorldPt(0, 0), WorldPt(100, 0), 10, heights);
    CADObject source(wall);
    {
        ExtrusionReader reader(source);
        ASSERT_TRUE(reader.Read(false));
        EXPECT_EQ(ExtrusionOrientation::kOther, reader.GetOrientation());
        EXPECT_FALSE(reader.HasError());
        ASSERT_EQ(4u, Outline(source.GetHandle()).size());
        WorldRect box;
        d().Get2DBounds(source.GetHandle(), box);
        // The area is compared because the face's own axes decide which side counts as the width.
        // 100 x 50 = 5000 also tells the side from the top, 100 x 10 = 1000, and from an end, 10 x
        // 50 = 500.
        EXPECT_NEAR(5000, box.Width() * box.Height(), 1e-6) << "a side face, 100 long and 50 high";
        const TransformMatrix& m = reader.GetPlacement();
        // Rows of unit length, square to each other: the placement turns without scaling.
        for (int i = 0; i < 3; ++i) {
            // The next row wraps round, so the pairs 0-1, 1-2 and 2-0 are all tested for a right
            // angle.
            const WorldPt3 a = m.Axis(i), b = m.Axis((i + 1) % 3);
            EXPECT_NEAR(1, a.x * a.x + a.y * a.y + a.z * a.z, 1e-9) << i;
            EXPECT_NEAR(0, a.x * b.x + a.y * b.y + a.z * b.z, 1e-9) << i;
        }
        // The wall is 10 thick, so each side face is 5 from the centre line. Either side passes
        // here; the table of the next test fixes which one it is.
        EXPECT_NEAR(5, std::abs(m.Offset().y), 1e-9) << "on one side of the centre line";
    }
    EXPECT_EQ(std::set<MCObjectHandle>{wall}, Added()) << "faces, group and outline are gone";
}

// The placement of a wall's face, row by row, and its outline: one wall off the axes by a hair, where the
// face's frame has a first row with all three values set.
TEST_F(ExtrusionReaderTest, WallPlacementAndOutlineInEachDirection)
{
    // The wall's length and the two parts of its unit direction, (s, c). s is about 0.00005, far
    // above the tolerance of 1e-9, so a reader that treated this wall as parallel to y would fail.
    const double l = std::hypot(0.005, 100), s = 0.005 / l, c = 100 / l;
    struct Case {
        const char* what;
        WorldPt start, end;
        double width, heights[4];
        WorldPt3 rows[3], offset;
        std::vector<WorldPt> outline;
    };
    // In the upright faces the outline's x runs up the wall and its y along it: with heights 50
    // and 30 the corners are (50, 0) and (30, 100). In the last case the wall is 100 wide and only
    // 10 high, so the lower face, 100 x 100, is larger than a side, 100 x 10, and is the one read.
    const std::vector<Case> cases = {
        {"along x", {0, 0}, {100, 0}, 10, {50, 0, 50, 0}, {{0, -1, 0}, {0, 0, -1}, {-1, 0, 0}}, {0, 5, 0},
         {{0, 0}, {50, 0}, {50, 100}, {0, 100}}},
        {"along x, backwards", {100, 0}, {0, 0}, 10, {50, 0, 50, 0}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}}, {100, -5, 0},
         {{0, -100}, {50, -100}, {50, 0}, {0, 0}}},
        {"along y", {0, 0}, {0, 100}, 10, {50, 0, 50, 0}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {-5, 0, 0},
         {{0, 0}, {50, 0}, {50, 100}, {0, 100}}},
        {"a hair off y", {0, 0}, {0.005, 100}, 10, {50, 0, 50, 0}, {{-s, 0, -c}, {c, 0, -s}, {0, 1, 0}}, {-5 * c, 5 * s, 0},
         {{0, 0}, {50, 0}, {50, l}, {0, l}}},
        {"lower at its end", {0, 0}, {100, 0}, 10, {50, 0, 30, 0}, {{0, -1, 0}, {0, 0, -1}, {-1, 0, 0}}, {0, 5, 0},
         {{0, 0}, {50, 0}, {30, 100}, {0, 100}}},
        {"wider than high: its lower face", {0, 0}, {100, 0}, 100, {10, 0, 10, 0}, {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
         {0, -50, 0}, {{0, -50}, {0, 50}, {100, 50}, {100, -50}}},
    };
    for (const Case& k : cases) {
        CADObject source(d().CreateWall(k.start, k.end, k.width, k.heights));
        // Declared after the source, so it is destroyed first in each pass, while the CADObject it
        // works on still exists.
        ExtrusionReader reader(source);
        ASSERT_TRUE(reader.Read(false)) << k.what;
        const TransformMatrix& m = reader.GetPlacement();
        for (int i = 0; i < 3; ++i) {
            const WorldPt3 a = m.Axis(i), b = m.Axis((i + 1) % 3);
            EXPECT_NEAR(k.rows[i].x, a.x, 1e-9) << k.what << " row " << i;
            EXPECT_NEAR(k.rows[i].y, a.y, 1e-9) << k.what << " row " << i;
            EXPECT_NEAR(k.rows[i].z, a.z, 1e-9) << k.what << " row " << i;
            EXPECT_NEAR(0, a.x * b.x + a.y * b.y + a.z * b.z, 1e-12) << k.what << " rows square, " << i;
        }
        EXPECT_NEAR(k.offset.x, m.Offset().x, 1e-9) << k.what;
        EXPECT_NEAR(k.offset.y, m.Offset().y, 1e-9) << k.what;
        EXPECT_NEAR(k.offset.z, m.Offset().z, 1e-9) << k.what;
        // Corners are compared one by one, so the starting corner and the direction of the outline
        // are fixed along with its shape.
        const std::vector<WorldPt> outline = Outline(source.GetHandle());
        ASSERT_EQ(k.outline.size(), outline.size()) << k.what;
        for (size_t i = 0; i < outline.size(); ++i) {
            EXPECT_NEAR(k.outline[i].x, outline[i].x, 1e-9) << k.what << " corner " << i;
            EXPECT_NEAR(k.outline[i].y, outline[i].y, 1e-9) << k.what << " corner " << i;
        }
    }
}

TEST_F(ExtrusionReaderTest, WallWithoutTwoFacesFailsQuietly)
{
    // With no length and no height the wall has no usable faces. That counts as nothing to read
    // rather than as a user's mistake, so no alert is raised.
    const double none[4] = {0, 0, 0, 0};
    MCObjectHandle wall = d().CreateWall(WorldPt(10, 10), WorldPt(10, 10), 10, none);
    CADObject source(wall);
    {
        ExtrusionReader reader(source);
        EXPECT_FALSE(reader.Read(false));
        EXPECT_FALSE(reader.HasError());
    }
    EXPECT_TRUE(alerts().Records().empty());
    EXPECT_EQ(std::set<MCObjectHandle>{wall}, Added());
}

TEST_F(ExtrusionReaderTest, SegmentCurvesAndSurfaces)
{
    // A 30 x 20 rectangle standing in the x-z plane; its segments out of order and some reversed.
    const std::vector<std::pair<WorldPt3, WorldPt3>> square = {
        {{0, 0, 0}, {30, 0, 0}}, {{0, 0, 20}, {30, 0, 20}}, {{0, 0, 20}, {0, 0, 0}}, {{30, 0, 0}, {30, 0, 20}}};
    // These two segments meet in only three corners and are refused with an alert. The case with
    // three sides of the rectangle passes, because its four corners are all there and the missing
    // edge just joins the last to the first.
    const std::vector<std::pair<WorldPt3, WorldPt3>> open = {{{0, 0, 0}, {30, 0, 0}}, {{30, 0, 0}, {30, 0, 20}}};
    std::vector<WorldPt3> nine;
    // Nine points on a circle of radius 10, 40 degrees apart: none lies on a straight edge, so
    // none can be dropped to get down to 8.
    for (int i = 0; i < 9; ++i)
        nine.push_back(WorldPt3(10 * std::cos(i * 2 * M_PI / 9), 0, 10 * std::sin(i * 2 * M_PI / 9)));
    struct Case {
        const char* what;
        MCObjectHandle source;
        bool read;
        bool error;
    } cases[] = {
        {"curve of a rectangle", d().CreateSegmentCurve3D(square), true, false},
        {"open curve, three corners", d().CreateSegmentCurve3D(open), false, true},
        {"three sides, closed by the reading", d().CreateSegmentCurve3D({square[0], square[3], square[1]}), true, false},
        {"surface of a rectangle", d().CreateSurface3D({{0, 0, 0}, {30, 0, 0}, {30, 0, 20}, {0, 0, 20}}), true, false},
        {"surface of nine corners", d().CreateSurface3D(nine), false, true},
    };
    // The table above creates all five sources at once, so during the first case the others are
    // already in the drawing. The set starts with all of them and loses one after each case, in
    // step with the deletions.
    std::set<MCObjectHandle> made;
    for (const Case& c : cases)
        made.insert(c.source);
    for (const Case& c : cases) {
        alerts().ClearRecords();
        CADObject source(c.source);
        {
            ExtrusionReader reader(source);
            ASSERT_EQ(c.read, reader.Read(false)) << c.what;
            EXPECT_EQ(c.error, reader.HasError()) << c.what;
            EXPECT_EQ(c.error ? 1u : 0u, alerts().Records().size()) << c.what;
            if (c.read) {
                EXPECT_EQ(4u, Outline(source.GetHandle()).size()) << c.what;
                WorldRect box;
                d().Get2DBounds(source.GetHandle(), box);
                // The rectangle stands upright in x and z, so seen from above it has no height at
                // all. Getting 30 by 20 shows that the outline is measured in the plane of the
                // curve.
                EXPECT_NEAR(30, box.Width(), 1e-9) << c.what;
                EXPECT_NEAR(20, box.Height(), 1e-9) << c.what;
                EXPECT_EQ(WorldPt3(0, 0, 0), reader.GetPlacement().Offset()) << c.what;
            }
        }
        EXPECT_EQ(made, Added()) << c.what;
        d().DeleteObject(c.source, false);
        made.erase(c.source);
    }
}

TEST_F(ExtrusionReaderTest, TaperedExtrudeIsReadFromItsCurveTurnedUpright)
{
    const std::vector<std::pair<WorldPt3, WorldPt3>> square = {
        {{0, 0, 0}, {30, 0, 0}}, {{30, 0, 0}, {30, 20, 0}}, {{30, 20, 0}, {0, 20, 0}}, {{0, 20, 0}, {0, 0, 0}}};
    // Builds the same plug-in object under different names: a rectangular curve at the origin, put
    // into an object placed at (100, 50). The type is registered only if it is not known yet.
    auto make = [&](const char* name) {
        if (!d().IsPluginTypeRegistered(name))
            d().RegisterPluginType(name, {}, nullptr);
        MCObjectHandle object = d().CreatePluginObject(name, WorldPt(100, 50), 0);
        MCObjectHandle curve = d().CreateSegmentCurve3D(square);
        d().AddToContainer(curve, object);
        return object;
    };
    MCObjectHandle tapered = make("Tapered Extrude");
    CADObject source(tapered);
    {
        ExtrusionReader reader(source);
        ASSERT_TRUE(reader.Read(false));
        EXPECT_EQ(4u, Outline(source.GetHandle()).size());
        const TransformMatrix expected = TransformMatrix::RotationY(90);
        const TransformMatrix& m = reader.GetPlacement();
        // The first nine values are the rotation; the offset is checked separately below.
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(expected.v[i], m.v[i], 1e-12) << i;
        // The curve's corner (0, 0, 0) turned upright, then moved to the object's place.
        EXPECT_NEAR(100, m.Offset().x, 1e-9);
        EXPECT_NEAR(50, m.Offset().y, 1e-9);
        EXPECT_NEAR(0, m.Offset().z, 1e-9);
    }
    // Same content under another type name: the refusal can only come from the name.
    MCObjectHandle other = make("LW Frame");
    CADObject otherSource(other);
    {
        ExtrusionReader reader(otherSource);
        EXPECT_FALSE(reader.Read(false)) << "only the host's tapered extrude is read";
    }
    // The curves inside both objects must survive as well, so the reader may not take them out of
    // their containers or use them up.
    EXPECT_EQ((std::set<MCObjectHandle>{tapered, other, d().FirstMember(tapered), d().FirstMember(other)}), Added());
}

namespace {

// A 600 x 400 board extruded 19 high from a profile of the given kind, turned in plan itself or inside a
// turned group.
struct TurnedBoard {
    const char* name;
    int16_t profile;  // rectangle, polygon or polyline
    double turn;
    bool inGroup;
};

// Returns the extrude even if it was its group that was turned. The caller then measures an object
// whose rotation comes wholly from its parent.
MCObjectHandle MakeBoard(hostdoc::HostDrawing& d, const TurnedBoard& c)
{
    MCObjectHandle profile = nullptr;
    if (c.profile == ObjectType::kRectangle) {
        profile = d.CreateRectangle(WorldRect(400, 0, 0, 600));
    } else {
        profile = c.profile == ObjectType::kPolygon ? d.CreatePolygon() : d.CreatePolyline();
        for (const WorldPt& p : {WorldPt(0, 0), WorldPt(600, 0), WorldPt(600, 400), WorldPt(0, 400)})
            d.AddVertex(profile, p, 0, 0, true);
    }
    MCObjectHandle extrude = d.CreateExtrude(0, 19);
    d.AddToContainer(profile, extrude);
    // Names the object that gets the rotation: the extrude itself or the group around it.
    MCObjectHandle turned = extrude;
    if (c.inGroup) {
        turned = d.CreateGroup();
        d.AddToContainer(extrude, turned);
    }
    // Turned last, when the profile and the extrude are in their containers, so that they turn
    // along. The centre is (100, 50) and not the origin, so the board is shifted as well.
    if (c.turn != 0)
        d.RotateInPlan(turned, WorldPt(100, 50), c.turn);
    return extrude;
}

}  // namespace

TEST_F(ExtrusionReaderTest, AnExtrudeIsMeasuredInItsOwnAxesHoweverItOrItsGroupIsTurned)
{
    const TurnedBoard cases[] = {
        {"rectangle unturned", ObjectType::kRectangle, 0, false},
        {"rectangle turned 30", ObjectType::kRectangle, 30, false},
        {"rectangle turned 90", ObjectType::kRectangle, 90, false},
        {"polygon turned 30", ObjectType::kPolygon, 30, false},
        {"polygon in a group turned 30", ObjectType::kPolygon, 30, true},
        {"rectangle in a group turned 45", ObjectType::kRectangle, 45, true},
        {"polyline turned 30", ObjectType::kPolyline, 30, false},
    };
    for (const TurnedBoard& c : cases) {
        SCOPED_TRACE(c.name);
        CADObject extrude(MakeBoard(d(), c));
        ObjectExtents extents;
        extents.SetObject(&extrude);
        ASSERT_EQ(0, extents.GetKind());
        double length = 0, width = 0, depth = 0;
        extents.GetExtrudeSize(length, width, depth);
        // For a polyline profile the three sizes stay 0, which means not measured; the cube below
        // still gives the true size, and callers have to fall back on it.
        if (c.profile == ObjectType::kPolyline) {
            EXPECT_EQ(0, length + width + depth) << "a polyline profile is measured by its cube";
        } else {
            EXPECT_NEAR(600, length, 1e-9);
            EXPECT_NEAR(400, width, 1e-9);
            EXPECT_NEAR(19, depth, 1e-9);
        }
        const WorldCube cube = extents.GetCube();
        // Measured along the drawing's axes, a board turned by 30 degrees would be about 600 x
        // 0.866 + 400 x 0.5 = 720 wide instead of 600. Only the differences are compared, not
        // where the cube lies.
        EXPECT_NEAR(600, cube.maxX - cube.minX, 1e-9);
        EXPECT_NEAR(400, cube.maxY - cube.minY, 1e-9);
        EXPECT_NEAR(19, cube.maxZ - cube.minZ, 1e-9);
    }
}

TEST_F(ExtrusionReaderTest, AProfileCarriesItsOwnPlacementIntoTheExtrudesAxes)
{
    // The profile lies 100 along and 50 across inside its extrude by its own matrix, not by its outline.
    MCObjectHandle profile = d().CreateRectangle(WorldRect(400, 0, 0, 600));
    d().SetMatrix(profile, TransformMatrix::Translation(100, 50, 0));
    MCObjectHandle extrude = d().CreateExtrude(0, 19);
    d().AddToContainer(profile, extrude);
    CADObject object(extrude);
    ObjectExtents extents;
    extents.SetObject(&object);
    ASSERT_EQ(0, extents.GetKind());
    // The profile's own shift shows in the cube: 100 to 100 + 600 = 700 along, and 50 to 50 + 400
    // = 450 across. Were its matrix ignored, the cube would begin at 0.
    const WorldCube cube = extents.GetCube();
    EXPECT_NEAR(100, cube.minX, 1e-9);
    EXPECT_NEAR(700, cube.maxX, 1e-9);
    EXPECT_NEAR(50, cube.minY, 1e-9);
    EXPECT_NEAR(450, cube.maxY, 1e-9);
    double length = 0, width = 0, depth = 0;
    // The shift must not enter the size, which stays 600 by 400.
    extents.GetExtrudeSize(length, width, depth);
    EXPECT_NEAR(600, length, 1e-9);
    EXPECT_NEAR(400, width, 1e-9);
}
