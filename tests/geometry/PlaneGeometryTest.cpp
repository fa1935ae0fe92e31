/*
 * Checks free geometry functions and small line types against results worked out by hand: angles,
 * slopes, intersections, side tests, point-list clean-up and pairs of 3D segments. The tests share
 * no state, but several functions change their arguments in place, so the order of calls inside a
 * test matters where a list or output point is used again. Tables of cases feed one loop, and the
 * text streamed after an expectation names the failing row. Exact comparisons stand where a
 * function must return a clean value, near comparisons where rounding is allowed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/PolyLineGeometry.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"

namespace {

// Keeps the given order and does not close the line, so the number of points listed is the number
// of vertices.
VWPolyLine3D Line3(std::initializer_list<WorldPt3> points)
{
    VWPolyLine3D p;
    for (const WorldPt3& q : points)
        p.AddVertex(q);
    return p;
}

// EXPECT lets the test go on after a failure, so a wrong x does not hide a wrong y. The failure is
// reported at these lines, not at the caller's.
void ExpectPoint(const WorldPt& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(PlaneGeometry, DirectionAnglesInDegrees)
{
    struct Case { double x, y, angle; };
    // The negative x axis must give -180, where a bare atan2(0, -1) would give +180. The zero
    // vector has no direction and answers 0.
    const Case cases[] = {{-1, 0, -180}, {0, 1, 90}, {0, -1, -90}, {1, 1, 45}, {-1, -1, -135}, {1, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(VectorAngle(WorldPt(c.x, c.y)), c.angle, 1e-12) << c.x << "," << c.y;
    // The angle is that of second minus first: (1, 3) - (1, 1) = (0, 2), straight up.
    EXPECT_NEAR(DirectionAngle(WorldPt(1, 1), WorldPt(1, 3)), 90, 1e-12);
    // From -170 to 170 degrees turns by 340, not -20.
    const WorldPt3 a(std::cos(-170 * M_PI / 180), std::sin(-170 * M_PI / 180), 0);
    const WorldPt3 b(std::cos(170 * M_PI / 180), std::sin(170 * M_PI / 180), 0);
    EXPECT_NEAR(TurnAngle3D(a, b), 340, 1e-9);
    // Height plays no part: (0, 5, 9) is seen in plan as (0, 5), hence 90 degrees.
    EXPECT_NEAR(AngleFromXAxis3D(WorldPt3(0, 0, 0), WorldPt3(0, 5, 9)), 90, 1e-12);
    const WorldPt3 r = RotatePointAboutAxis(WorldPt3(1, 0, 0), 90, 3);
    // Compared exactly on purpose. The floating-point cosine of 90 degrees is about 6e-17, so a
    // rotation that simply multiplies by it would fail here.
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 1);
    EXPECT_TRUE(SameDirection2D(WorldPt(2, 2), WorldPt(5, 5)));
    // Lying on the same line through the origin is not enough; (-5, -5) points the opposite way.
    EXPECT_FALSE(SameDirection2D(WorldPt(2, 2), WorldPt(-5, -5)));
    EXPECT_TRUE(PointsAlongY(WorldPt3(0, 7, 3)));
}

TEST(PlaneGeometry, SlopesLinesAndPerpendiculars)
{
    // With equal x the rise would be divided by zero, so a vertical line gets a marker value
    // instead. Intercept must recognise that marker and answer 0.
    EXPECT_EQ(Slope(WorldPt(2, 0), WorldPt(2, 9)), kVerticalSlope);
    EXPECT_EQ(Intercept(kVerticalSlope, WorldPt(2, 9)), 0);
    EXPECT_EQ(Slope(WorldPt(0, 1), WorldPt(2, 5)), 2);
    // A vertical line compares only x.
    EXPECT_TRUE(IsPointOnLine(WorldPt(2, 1000), WorldPt(2, 0), WorldPt(2, 1)));
    EXPECT_TRUE(IsPointOnLine(WorldPt(3, 7), WorldPt(0, 1), WorldPt(1, 3)));
    // The line is y = 2x + 1, which gives 7 at x = 3. Being off by 0.001 must already count as off
    // the line.
    EXPECT_FALSE(IsPointOnLine(WorldPt(3, 7.001), WorldPt(0, 1), WorldPt(1, 3)));

    ExpectPoint(FootOfPerpendicular(WorldPt(2, 0), WorldPt(2, 10), WorldPt(5, 7)), 2, 7);
    ExpectPoint(FootOfPerpendicular(WorldPt(0, 3), WorldPt(10, 3), WorldPt(5, 7)), 5, 3);
    ExpectPoint(IntersectLines2D(WorldPt(0, 0), WorldPt(4, 4), WorldPt(0, 4), WorldPt(4, 0)), 2, 2);
    // Lines are meant here, not segments: x = 3 meets y = x + 2 at (3, 5), beyond the ends of both
    // pairs. The next check swaps the arguments so that the vertical line is handled in either
    // place.
    ExpectPoint(IntersectLines2D(WorldPt(3, -1), WorldPt(3, 1), WorldPt(0, 2), WorldPt(1, 3)), 3, 5);
    ExpectPoint(IntersectLines2D(WorldPt(0, 2), WorldPt(1, 3), WorldPt(3, -1), WorldPt(3, 1)), 3, 5);

    WorldPt a(0, 0), b(10, 0);
    // Both ends are moved in place. Travelling along +x, a distance of 1 goes to the right, so y
    // drops from 0 to -1.
    OffsetSegment(1, a, b);
    ExpectPoint(a, 0, -1);
    ExpectPoint(b, 10, -1);

    Segment2D s, t;
    s.Set(WorldPt(0, 0), WorldPt(10, 10));
    t.Set(WorldPt(2, 2), WorldPt(5, 5));
    EXPECT_TRUE(SegmentContains(s, t));
    // The start still lies on s, but (11, 11) is past its end at (10, 10); being on the same line
    // does not make a segment contained.
    t.Set(WorldPt(2, 2), WorldPt(11, 11));
    EXPECT_FALSE(SegmentContains(s, t));
    // A segment has points 0 and 1; index 2 answers an unset point.
    EXPECT_FALSE(s.GetPoint(2).IsSet());
    EXPECT_TRUE(SegmentsIntersect(WorldPt(0, 0), WorldPt(10, 10), WorldPt(0, 10), WorldPt(10, 0)));
    // The two lines would meet at (5, 5), but the first segment stops at (1, 1).
    EXPECT_FALSE(SegmentsIntersect(WorldPt(0, 0), WorldPt(1, 1), WorldPt(0, 10), WorldPt(10, 0)));

    EXPECT_TRUE(SlopeLine(WorldPt(0, 0), WorldPt(1, 2)).IsPerpendicularTo(SlopeLine(WorldPt(0, 0), WorldPt(2, -1))));
    // A vertical line has no finite slope, so the product of slopes, 2 * -0.5 = -1 in the check
    // above, cannot decide this pair.
    EXPECT_TRUE(SlopeLine(WorldPt(0, 0), WorldPt(0, 5)).IsPerpendicularTo(SlopeLine(WorldPt(0, 0), WorldPt(5, 0))));

    // Pairs with a vertical line appear in both orders, because either side may lack a finite
    // slope. The last row has slopes 2 and 0.5: their product is 1, not -1, so reciprocal slopes
    // alone must not pass.
    const struct {
        WorldPt a, b;  // the second line's direction from the origin
        bool perpendicular;
    } pairs[] = {
        {{1, 1}, {1, -1}, true},   {{1, -1}, {1, 1}, true},  {{2, 1}, {-1, 2}, true},  {{5, 0}, {0, 3}, true},
        {{0, 3}, {5, 0}, true},    {{1, 1}, {1, 1}, false},  {{1, 1}, {0, 3}, false},  {{5, 0}, {2, 0}, false},
        {{0, 3}, {0, -2}, false},  {{1, 1}, {5, 0}, false},  {{1, 2}, {2, 1}, false},
    };
    for (const auto& p : pairs)
        EXPECT_EQ(p.perpendicular,
                  SlopeLine(WorldPt(0, 0), p.a).IsPerpendicularTo(SlopeLine(WorldPt(0, 0), p.b)))
            << p.a.x << "," << p.a.y << " and " << p.b.x << "," << p.b.y;
}

TEST(PlaneGeometry, SideAndContainmentTests)
{
    EXPECT_TRUE(IsRightOfLine(WorldPt(5, -1), WorldPt(0, 0), WorldPt(10, 0)));
    // A point on the line is on neither side, so "not right" must not be read as "left".
    EXPECT_FALSE(IsRightOfLine(WorldPt(5, 0), WorldPt(0, 0), WorldPt(10, 0)));
    EXPECT_TRUE(IsLeftOfLine(WorldPt(5, 1), WorldPt(0, 0), WorldPt(10, 0)));
    // Close to the line each side is still its own side; on it, neither.
    for (const auto& [y, right] : {std::pair{0.05, false}, {-0.05, true}, {0.0, false}, {-3.0, true}, {3.0, false}}) {
        EXPECT_EQ(right, IsRightOfLine(WorldPt(5, y), WorldPt(0, 0), WorldPt(10, 0))) << y;
        // The same case turned by a quarter: (5, y) becomes (-y, 5) and the line runs up the y
        // axis. The side must not change, which covers a vertical line too.
        EXPECT_EQ(right, IsRightOfLine(WorldPt(-y, 5), WorldPt(0, 0), WorldPt(0, 10))) << y;
    }
    const VWPolyLine square(std::vector<WorldPt>{{0, 0}, {0, 10}, {10, 10}, {10, 0}});  // clockwise
    EXPECT_TRUE(IsInsideConvexPolygon(WorldPt(5, 5), square));
    EXPECT_FALSE(IsInsideConvexPolygon(WorldPt(15, 5), square));
    // A point on an edge counts as outside.
    EXPECT_FALSE(IsInsideConvexPolygon(WorldPt(10, 5), square));

    // Starts at a value that none of the intersections gives, so the last check can tell whether
    // the output was written.
    WorldPt out(-1, -1);
    // The result is 0 when the line meets the segment itself, 1 when it meets the segment's line
    // beyond its ends, and -1 when the two are parallel. The point is written in the first two
    // cases, so a caller must look at the result before taking it as a hit.
    EXPECT_EQ(IntersectLineWithSegment(WorldPt(5, -5), WorldPt(5, 5), WorldPt(0, 0), WorldPt(10, 0), out), 0);
    ExpectPoint(out, 5, 0);
    EXPECT_EQ(IntersectLineWithSegment(WorldPt(15, -5), WorldPt(15, 5), WorldPt(0, 0), WorldPt(10, 0), out), 1);
    ExpectPoint(out, 15, 0);
    // The call before left (15, 0) here; without the reset an untouched output could not be
    // recognised.
    out = WorldPt(-1, -1);
    EXPECT_EQ(IntersectLineWithSegment(WorldPt(0, 1), WorldPt(5, 1), WorldPt(0, 0), WorldPt(10, 0), out), -1);
    ExpectPoint(out, -1, -1);
}

TEST(PlaneGeometry, CleanPointListRemovesRepeatsAndStraightRuns)
{
    std::vector<WorldPt> closed{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    // The closing point repeats the first and is dropped from the end, so (10, 0) becomes the last
    // one.
    EXPECT_EQ(CleanPointList(closed, false), 4);
    ExpectPoint(closed.back(), 10, 0);

    std::vector<WorldPt> midEdge{{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}};
    // Copied before the first call, since cleaning changes the list itself. With false the
    // midpoint (0, 5) goes and 4 remain; with true it stays and all 5 remain.
    std::vector<WorldPt> copy = midEdge;
    EXPECT_EQ(CleanPointList(midEdge, false), 4);
    EXPECT_EQ(CleanPointList(copy, true), 5);

    std::vector<WorldPt> empty;
    EXPECT_EQ(CleanPointList(empty, false), 0);
    std::vector<WorldPt> single{{1, 1}};
    EXPECT_EQ(CleanPointList(single, false), 0);  // a lone point repeats itself

    std::vector<WorldPt> ccw{{0, 0}, {10, 0}, {10, 10}};
    // True reports that the list was reversed, which puts the old last point (10, 10) first. A
    // second call finds it clockwise and changes nothing.
    EXPECT_TRUE(EnsureClockwiseStart(ccw));
    ExpectPoint(ccw[0], 10, 10);
    EXPECT_FALSE(EnsureClockwiseStart(ccw));
    // A first corner that does not turn is no counter-clockwise one: the list keeps its order.
    std::vector<WorldPt> straight{{0, 0}, {5, 0}, {10, 0}, {5, 5}};
    EXPECT_FALSE(EnsureClockwiseStart(straight));
    ExpectPoint(straight[0], 0, 0);
    std::vector<WorldPt> two{{0, 0}, {1, 1}};
    EXPECT_FALSE(EnsureClockwiseStart(two));
}

TEST(PlaneGeometry, PairsOf3DSegments)
{
    // A single vertex makes no line, and -1, which no distance can be, says so.
    EXPECT_EQ(DistancePointToLine3D(Line3({{0, 0, 0}}), Line3({{1, 1, 1}, {2, 2, 2}})), -1);
    // The point is the second line's first vertex: (5, 3, 4) is sqrt(9 + 16) = 5 away from the x
    // axis.
    EXPECT_NEAR(DistancePointToLine3D(Line3({{0, 0, 0}, {10, 0, 0}}), Line3({{5, 3, 4}, {0, 0, 0}})), 5, 1e-12);
    EXPECT_TRUE(SameSegment3D(Line3({{0, 0, 0}, {1, 2, 3}}), Line3({{1, 2, 3}, {0, 0, 0}})));
    // The ends may be swapped, as above, but a difference in z alone makes another segment.
    EXPECT_FALSE(SameSegment3D(Line3({{0, 0, 0}, {1, 2, 3}}), Line3({{1, 2, 3}, {0, 0, 1}})));
    // Parallel edges apart, collinear edges, crossing edges; the parallel test alone, and whether the edges
    // are parallel apart: edges on one line along an axis (touching end to end or overlapping) pass the
    // parallel test but lie on one line.
    const VWPolyLine3D base = Line3({{0, 0, 0}, {10, 0, 0}});
    // Parallel means proportional directions, whatever the length or sense: (1, 0, 2) and (2, 0,
    // 4) pass. In this table apart implies parallel, but not the other way round.
    const struct {
        WorldPt3 s0, s1, t0, t1;
        bool parallelNotCollinear, parallelApart;
    } pairs[] = {
        {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}, true, true},
        {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, true, true},  // the other way round
        {{0, 0, 0}, {10, 0, 0}, {0, 5, 3}, {10, 5, 3}, true, true},  // apart in y and z
        {{0, 0, 2}, {10, 0, 2}, {0, 0, 7}, {10, 0, 7}, true, true},
        {{0, 0, 0}, {1, 0, 2}, {5, 0, 0}, {7, 0, 4}, true, true},    // twice as long
        {{0, 0, 0}, {10, 0, 0}, {0, 1e-6, 0}, {10, 1e-6, 0}, true, true},  // a thousandth of a millimetre apart
        {{0, 0, 0}, {10, 0, 0}, {0, 1e-8, 0}, {10, 1e-8, 0}, true, false}, // apart by the tolerance: on one line
        {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 6, 0}, false, false},
        {{0, 0, 0}, {1, 0, 2}, {5, 0, 0}, {7, 1, 4}, false, false},
        {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, false, false},   // on one line in the x-z plane
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {4, 4, 4}, false, false},   // on one line across all axes
        {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {2, 2, 2}, false, false},   // touching on a line across all axes
        {{1, 1, 1}, {1, 1, 1}, {0, 5, 0}, {10, 5, 0}, false, false},  // no direction
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}, true, false},  // touching end to end along x
        {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {10, 0, 0}, true, false},  // the same, the other way round
        {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, true, false},   // overlapping along x
        {{0, 3, 0}, {0, 3, 10}, {0, 3, 10}, {0, 3, 20}, true, false},  // touching along z
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 5, 0}, false, false}, // touching at a square corner
        {{0, 0, 0}, {10, 0, 0}, {0, 0, 5}, {10, 5, 5}, false, false},  // apart, not parallel
    };
    for (const auto& p : pairs) {
        // Tells which row failed for both expectations below; s1 is not part of the text.
        SCOPED_TRACE(testing::Message() << "(" << p.s0.x << "," << p.s0.y << "," << p.s0.z << ") (" << p.t0.x << ","
                                        << p.t0.y << "," << p.t0.z << ")-(" << p.t1.x << "," << p.t1.y << "," << p.t1.z
                                        << ")");
        const VWPolyLine3D s = Line3({p.s0, p.s1}), t = Line3({p.t0, p.t1});
        EXPECT_EQ(p.parallelNotCollinear, AreParallelNotCollinear3D(s, t, 1e-8));
        // Takes no tolerance from the caller. The rows with gaps of 1e-6 and 1e-8 fix its limit
        // between those two values.
        EXPECT_EQ(p.parallelApart, AreParallelApart3D(s, t));
    }
    // Neither the height of 5 nor the gap from x = 10 to 20 matters; both segments lie on y = 0 in
    // plan.
    EXPECT_TRUE(SamePlanLine(base, Line3({{20, 0, 5}, {30, 0, 5}}), 1e-8));
    EXPECT_TRUE(PlanSegmentsTouch(base, Line3({{5, -5, 0}, {5, 5, 0}})));
    EXPECT_FALSE(PlanSegmentsTouch(base, Line3({{20, -5, 0}, {20, -4, 0}})));
    // The crossing on either segment is enough: on the first only, on the second only, on neither.
    EXPECT_TRUE(PlanSegmentsTouch(base, Line3({{5, 1, 0}, {5, 5, 0}})));
    EXPECT_TRUE(PlanSegmentsTouch(base, Line3({{20, -5, 0}, {20, 5, 0}})));
    EXPECT_FALSE(PlanSegmentsTouch(base, Line3({{20, 1, 0}, {20, 5, 0}})));
    EXPECT_FALSE(PlanSegmentsTouch(base, Line3({{0, 3, 0}, {10, 3, 0}}))) << "parallel";

    WorldPt3 run[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};  // clockwise
    // Reverses the array in place and returns true, so the old last point, x = 1, comes first.
    // Once turned, the run is left alone, and two points have no corner to judge.
    EXPECT_TRUE(OrientPointRun(run, 4, true));
    EXPECT_EQ(run[0].x, 1);
    EXPECT_FALSE(OrientPointRun(run, 4, true));
    EXPECT_FALSE(OrientPointRun(run, 2, true));
}

} // namespace

// The normal of a direction (dx, dy) is (dy, -dx) divided by the length. From (1, 1) to (4, 5)
// that is (4, -3) / 5 = (0.8, -0.6). Equal ends have length 0 and must give (0, 0), not a division
// by zero.
TEST(PlaneGeometry, SegmentUnitNormalLiesOnTheRight)
{
    struct Row {
        WorldPt start, end, normal;
    };
    const Row rows[] = {
        {WorldPt(0, 0), WorldPt(0, 0), WorldPt(0, 0)},
        {WorldPt(0, 0), WorldPt(10, 0), WorldPt(0, -1)},
        {WorldPt(0, 0), WorldPt(0, 5), WorldPt(1, 0)},
        {WorldPt(10, 0), WorldPt(0, 0), WorldPt(0, 1)},
        {WorldPt(1, 1), WorldPt(4, 5), WorldPt(0.8, -0.6)},
        {WorldPt(2, 3), WorldPt(7, 3), WorldPt(0, -1)},
        // Too short to scale: the normal comes back as it is.
        {WorldPt(0, 0), WorldPt(1e-14, 0), WorldPt(0, -1e-14)},
    };
    for (const Row& row : rows) {
        const Segment2D segment(row.start, row.end);
        EXPECT_EQ(segment.GetPoint(0), row.start);
        const WorldPt n = segment.GetUnitNormal();
        // Tighter than the 1e-14 of the last row, so an unscaled normal can be told from a zero
        // one.
        EXPECT_NEAR(n.x, row.normal.x, 1e-15) << row.end.x << "," << row.end.y;
        EXPECT_NEAR(n.y, row.normal.y, 1e-15) << row.end.x << "," << row.end.y;
    }
    EXPECT_EQ(Segment2D().GetUnitNormal(), WorldPt(0, 0));
}
