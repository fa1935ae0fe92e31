// The object a polygonal cabinet is made from, as a polygon of its own in its placement: the outline's
// points placed by the matrix are the source's, the polygon is the source's to delete, and what cannot be
// turned is refused without a word to the user.
#include "HostFixture.h"

#include <cmath>
#include <vector>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/PolygonSource.h"

namespace {

class PolygonSourceTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // The prepared polygon's corners placed by the source's matrix.
    std::vector<WorldPt3> Placed(const PolygonSource& source)
    {
        std::vector<WorldPt3> out;
        // Vertices are numbered from 1, so the last index equals the count.
        for (int16_t i = 1; i <= d().GetVertexCount(source.GetPolygon()); ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            d().GetVertex(source.GetPolygon(), i, p, type, radius);
            // The polygon itself is flat, so z goes in as 0 and any height in the result comes
            // from the matrix.
            out.push_back(source.GetTransformMatrix().TransformPoint(WorldPt3(p.x, p.y, 0)));
        }
        return out;
    }
    static void ExpectNear(const WorldPt3& a, const WorldPt3& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-9);
        EXPECT_NEAR(a.y, b.y, 1e-9);
        EXPECT_NEAR(a.z, b.z, 1e-9);
    }
};

TEST_F(PolygonSourceTest, PolygonWallAndUpright3DPolygonKeepTheirPlace)
{
    MCObjectHandle polygon = d().CreatePolygon();
    for (const WorldPt& p : {WorldPt(100, 50), WorldPt(900, 50), WorldPt(900, 610), WorldPt(100, 610)})
        d().AddVertex(polygon, p, VertexType::kCorner, 0, true);
    {
        PolygonSource source(polygon);
        ASSERT_TRUE(source.Prepare());
        EXPECT_EQ(PolygonSource::kPlanKind, source.GetPolygonKind());
        const std::vector<WorldPt3> placed = Placed(source);
        ASSERT_EQ(4u, placed.size());
        ExpectNear(placed[0], WorldPt3(100, 50, 0));
        ExpectNear(placed[2], WorldPt3(900, 610, 0));
        WorldPt low;
        int16_t type = 0;
        double radius = 0;
        d().GetVertex(source.GetPolygon(), 1, low, type, radius);
        EXPECT_EQ(0, low.x) << "the polygon starts at its own origin";
        // Copied first, so that the deleted object can still be asked for after the source has
        // dropped it.
        const MCObjectHandle prepared = source.GetPolygon();
        source.DeletePolygon();
        EXPECT_EQ(ObjectType::kNone, d().GetObjectType(prepared));
    }
    EXPECT_EQ(ObjectType::kPolygon, d().GetObjectType(polygon)) << "the user's polygon stays";

    // Top and foot at the start, then top and foot at the end: 2000 - 100 gives the height of
    // 1900, and the foot of 100 becomes the z of the footprint.
    const double heights[4] = {2000, 100, 2000, 100};
    PolygonSource wall(d().CreateWall(WorldPt(0, 0), WorldPt(0, 1000), 200, heights));
    ASSERT_TRUE(wall.Prepare());
    EXPECT_EQ(1900, wall.GetHeight());
    const std::vector<WorldPt3> footprint = Placed(wall);
    ASSERT_EQ(4u, footprint.size());
    // The wall runs along y and is 200 thick, so its long sides lie at x 100 and -100.
    ExpectNear(footprint[0], WorldPt3(100, 0, 100));
    ExpectNear(footprint[2], WorldPt3(-100, 1000, 100));
    // A wall rising along its length stands from its lowest foot to its highest top.
    const double sloped[4] = {2000, 100, 2400, 300};
    PolygonSource rising(d().CreateWall(WorldPt(0, 0), WorldPt(1000, 0), 200, sloped));
    ASSERT_TRUE(rising.Prepare());
    // The highest top is 2400 and the lowest foot 100, hence 2300.
    EXPECT_EQ(2300, rising.GetHeight());
    // This wall runs along x, so the first corner is at y -100: to the right of the direction, as
    // with the wall along y.
    ExpectNear(Placed(rising)[0], WorldPt3(0, -100, 100));

    MCObjectHandle upright = d().Create3DPolygon();
    // Stands on the diagonal of the plan, so the matrix has to turn it about the vertical and not
    // just set it upright.
    for (const WorldPt3& p : {WorldPt3(0, 0, 0), WorldPt3(600, 600, 0), WorldPt3(600, 600, 720), WorldPt3(0, 0, 720)})
        d().Add3DVertex(upright, p, true);
    PolygonSource front(upright);
    ASSERT_TRUE(front.Prepare());
    EXPECT_EQ(PolygonSource::kFrontKind, front.GetPolygonKind());
    const std::vector<WorldPt3> plane = Placed(front);
    ASSERT_EQ(4u, plane.size());
    ExpectNear(plane[1], WorldPt3(600, 600, 0));
    ExpectNear(plane[2], WorldPt3(600, 600, 720));
}

TEST_F(PolygonSourceTest, WhatCannotBeTurnedIsRefusedQuietly)
{
    // The third point moves by 500 in y and 300 in z, so the plane is neither level nor upright.
    MCObjectHandle slanted = d().Create3DPolygon();
    for (const WorldPt3& p : {WorldPt3(0, 0, 0), WorldPt3(600, 0, 0), WorldPt3(600, 500, 300)})
        d().Add3DVertex(slanted, p, true);
    MCObjectHandle curved = d().CreatePolygon();
    d().AddVertex(curved, WorldPt(0, 0), VertexType::kCorner, 0, true);
    // One arc among the corners is enough to have the whole polygon refused.
    d().AddVertex(curved, WorldPt(500, 0), VertexType::kArc, 100, true);
    d().AddVertex(curved, WorldPt(500, 500), VertexType::kCorner, 0, true);
    // A rectangle object and a null handle are refused in the same way, and the source must be
    // left without a polygon and without a reported error.
    for (MCObjectHandle h : {slanted, curved, d().CreateRectangle(WorldRect(100, 0, 0, 100)), MCObjectHandle()}) {
        PolygonSource source(h);
        EXPECT_FALSE(source.Prepare());
        EXPECT_FALSE(source.IsErrorReported());
        EXPECT_EQ(nullptr, source.GetPolygon());
    }
}

}  // namespace
