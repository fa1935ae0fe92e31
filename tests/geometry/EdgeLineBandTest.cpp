/*
 * Checks which points count as within a band around an edge of two segments at a right angle, and
 * that an edge without segments holds none.
 */
#include <gtest/gtest.h>

#include "bodies/EdgeLine3D.h"

TEST(EdgeLineBand, PointInBandAroundABentEdge)
{
    // Along x, then up along y; slot 1 holds the normals the band is widened along.
    EdgeLine3D e(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    e.AppendSegment(Segment3D(WorldPt3(10, 0, 0), WorldPt3(10, 10, 0)), false);
    e.SetNormalY(0, WorldPt3(0, 1, 0));
    e.SetNormalY(1, WorldPt3(-1, 0, 0));
    struct Case {
        WorldPt p;
        bool inside;
    };
    // (5, 1.5) and (8, 5) are 1.5 and 2 away from their legs; (-1, 0) is in line with the first
    // leg but before its start.
    const Case cases[] = {
        {WorldPt(5, 0.5), true}, {WorldPt(5, -0.5), true}, {WorldPt(5, 1.5), false},
        {WorldPt(10.5, 5), true}, {WorldPt(8, 5), false}, {WorldPt(-1, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.IsPointInBand(1, 1, c.p), c.inside) << c.p.x << " " << c.p.y;
    EXPECT_FALSE(EdgeLine3D().IsPointInBand(1, 1, WorldPt(0, 0)));
}
