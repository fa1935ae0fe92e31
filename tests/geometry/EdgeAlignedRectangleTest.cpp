/*
 * Checks the rectangle laid around an outline in line with one chosen edge. An
 * EdgeAlignedRectangle takes the outline and two edge points, and fixes the edge, its angle and
 * the centre at once; the rectangle stays empty until one of the two compute calls. The aligned
 * form is turned so that the edge lies along x, the oriented form lies where the board is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/EdgeAlignedRectangle.h"

namespace {

using Pts = std::vector<std::pair<double, double>>;

VWPolyLine Poly(const Pts& points)
{
    VWPolyLine p;
    for (const auto& [x, y] : points)
        p.AddVertex(WorldPt(x, y));
    return p;
}

void ExpectPoints(const VWPolyLine& p, const Pts& expected)
{
    ASSERT_EQ(p.GetVertexCount(), int16_t(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(p.GetVertexPoint(int16_t(i)).x, expected[i].first, 1e-9) << "vertex " << i;
        EXPECT_NEAR(p.GetVertexPoint(int16_t(i)).y, expected[i].second, 1e-9) << "vertex " << i;
    }
}

// The same 1000 x 600 board in both windings. For its left edge, kAligned is the board turned a
// quarter about the centre (500, 300): x runs 500 -/+ 300 and y 300 -/+ 500. kOriented is that
// rectangle turned back, so its first corner (200, -200) lands on (0, 600).
const Pts kClockwise{{0, 0}, {0, 600}, {1000, 600}, {1000, 0}};
const Pts kCounterClockwise{{1000, 0}, {1000, 600}, {0, 600}, {0, 0}};
const Pts kAligned{{200, -200}, {200, 800}, {800, 800}, {800, -200}};
const Pts kOriented{{0, 600}, {1000, 600}, {1000, 0}, {0, 0}};
const Pts kBounds{{0, 0}, {0, 600}, {1000, 600}, {1000, 0}};

TEST(EdgeAlignedRectangle, SideEdgeOfABoardInEitherOrderAndWinding)
{
    // The outline is held by reference, so it has to be one of the constants above and not a
    // temporary.
    struct Case {
        const Pts& outline;
        WorldPt first, second;
    };
    for (const Case& c : {Case{kClockwise, {0, 0}, {0, 600}}, Case{kClockwise, {0, 600}, {0, 0}},
                          Case{kCounterClockwise, {0, 0}, {0, 600}}, Case{kCounterClockwise, {0, 600}, {0, 0}}}) {
        EdgeAlignedRectangle aligned(Poly(c.outline), c.first, c.second);
        EXPECT_EQ(aligned.GetRectangle().GetVertexCount(), 0);
        // Whatever the order of the points and the winding, the edge comes out in clockwise
        // direction, here upwards. Its angle is measured from end to start, hence -90 and not 90.
        ExpectPoints(aligned.GetEdge(), {{0, 0}, {0, 600}});
        EXPECT_NEAR(aligned.GetEdgeAngle(), -90, 1e-12);
        EXPECT_FALSE(aligned.IsEdgeAlongX());
        EXPECT_NEAR(aligned.GetCentre().x, 500, 1e-12);
        EXPECT_NEAR(aligned.GetCentre().y, 300, 1e-12);
        aligned.ComputeAlignedRectangle();
        ExpectPoints(aligned.GetRectangle(), kAligned);

        EdgeAlignedRectangle oriented(Poly(c.outline), c.first, c.second);
        oriented.ComputeOrientedRectangle();
        ExpectPoints(oriented.GetRectangle(), kOriented);
        oriented.ComputeOrientedRectangle();  // the outline copy went back: same again
        ExpectPoints(oriented.GetRectangle(), kOriented);
    }
}

TEST(EdgeAlignedRectangle, LowestEdgeCoincidingPointsArcsAndNoVertices)
{
    // The lowest edge of a clockwise outline runs right to left: direction +x, nothing is turned.
    EdgeAlignedRectangle lowest(Poly(kClockwise), {1000, 0}, {0, 0});
    EXPECT_TRUE(lowest.IsEdgeAlongX());
    EXPECT_EQ(lowest.GetEdgeAngle(), 0);
    lowest.ComputeAlignedRectangle();
    EXPECT_EQ(lowest.GetRectangle().GetVertexPoint(2).x, 1000);
    ExpectPoints(lowest.GetRectangle(), kBounds);

    // Two equal points give no direction; the angle falls back to 0 and the result is the plain
    // bounding rectangle.
    EdgeAlignedRectangle same(Poly(kClockwise), {5, 5}, {5, 5});
    EXPECT_FALSE(same.IsEdgeAlongX());
    EXPECT_EQ(same.GetEdgeAngle(), 0);
    same.ComputeAlignedRectangle();
    ExpectPoints(same.GetRectangle(), kBounds);

    // An arc's bulge does not widen the board: only the vertex points count.
    VWPolyLine arc = Poly(kClockwise);
    arc.SetVertexType(1, 3);
    arc.SetVertexRadius(1, 300);
    EdgeAlignedRectangle arced(arc, {1000, 0}, {0, 0});
    arced.ComputeOrientedRectangle();
    ExpectPoints(arced.GetRectangle(), kBounds);

    // A tilted edge on no outline side keeps its order; the rectangle lies along it.
    EdgeAlignedRectangle free(Poly({{0, 0}, {0, 100}, {100, 100}, {100, 0}}), {0, 0}, {-100, -100});
    // From end (-100, -100) back to start (0, 0) the direction is (100, 100), which is 45 degrees.
    EXPECT_NEAR(free.GetEdgeAngle(), 45, 1e-12);
    free.ComputeAlignedRectangle();
    const VWPolyLine r = free.GetRectangle();
    // A 100 x 100 square seen at 45 degrees spans its diagonal, about 141.42, both ways.
    EXPECT_NEAR(r.GetVertexPoint(3).x - r.GetVertexPoint(0).x, 100 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.GetVertexPoint(1).y - r.GetVertexPoint(0).y, 100 * std::sqrt(2.0), 1e-9);

    // Without vertices there is nothing to enclose, so both calls leave the rectangle empty.
    EdgeAlignedRectangle empty(VWPolyLine(), {0, 0}, {1, 0});
    empty.ComputeAlignedRectangle();
    EXPECT_EQ(empty.GetRectangle().GetVertexCount(), 0);
    empty.ComputeOrientedRectangle();
    EXPECT_EQ(empty.GetRectangle().GetVertexCount(), 0);
}

}  // namespace
