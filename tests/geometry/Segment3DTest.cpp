/*
 * Checks a 3D segment against coordinates worked out by hand: containment, crossings, angles,
 * rotations, plane normals and snapping an end to the nearest point. The crossing tests reuse one
 * result point from call to call, so each check reads what the call before it wrote. Segments of
 * no length get cases of their own, since they have no direction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bodies/Segment3D.h"

namespace {

void ExpectPoint(const WorldPt3& p, double x, double y, double z)
{
    EXPECT_NEAR(x, p.x, 1e-9);
    EXPECT_NEAR(y, p.y, 1e-9);
    EXPECT_NEAR(z, p.z, 1e-9);
}

}  // namespace

TEST(Segment3DTest, ContainmentIsTheWidenedBoxNotTheLine)
{
    const Segment3D s(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    EXPECT_TRUE(s.ContainsPoint(WorldPt3(10.0001, 0, 0)));
    EXPECT_TRUE(s.ContainsPoint(WorldPt3(-0.0001, 0.0001, -0.0001)));
    EXPECT_FALSE(s.ContainsPoint(WorldPt3(10.0003, 0, 0)));
    EXPECT_FALSE(s.ContainsPoint(WorldPt3(5, 0.0003, 0)));
    // A diagonal: a point off the line but inside the box counts.
    EXPECT_TRUE(Segment3D(WorldPt3(0, 0, 0), WorldPt3(10, 10, 0)).ContainsPoint(WorldPt3(9, 1, 0)));
}

TEST(Segment3DTest, IntersectionFormsApplyTheirRangeTests)
{
    const Segment3D a(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    const Segment3D b(WorldPt3(5, 2, 0), WorldPt3(5, 8, 0));  // its line crosses a at (5, 0), outside b
    WorldPt3 p;
    EXPECT_TRUE(a.IntersectLines(b, p));
    ExpectPoint(p, 5, 0, 0);
    EXPECT_TRUE(a.IntersectOnThis(b, p));
    // The crossing (5, 0) lies on a (x from 0 to 10) but not on b (y from 2 to 8), so the forms
    // that test b fail. Failing sets p back to the origin, over the (5, 0, 0) of the call before.
    EXPECT_FALSE(a.IntersectOnOther(b, p));
    ExpectPoint(p, 0, 0, 0);
    EXPECT_FALSE(a.IntersectSegments(b, p));
    EXPECT_TRUE(b.IntersectOnOther(a, p));
    ExpectPoint(p, 5, 0, 0);
}

TEST(Segment3DTest, ParallelLinesAndTwoPointsDoNotMeet)
{
    const Segment3D a(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    // Starts away from the origin, so the zeros below show that a failed call writes the point.
    WorldPt3 p(1, 1, 1);
    EXPECT_FALSE(a.IntersectLines(Segment3D(WorldPt3(0, 1, 0), WorldPt3(10, 1, 0)), p));
    ExpectPoint(p, 0, 0, 0);
    EXPECT_FALSE(a.IntersectLines(Segment3D(WorldPt3(10, 1, 0), WorldPt3(0, 1, 0)), p)) << "opposite direction";
    EXPECT_FALSE(Segment3D(WorldPt3(1, 1, 1), WorldPt3(1, 1, 1)).IntersectLines(Segment3D(WorldPt3(2, 2, 2), WorldPt3(2, 2, 2)), p));
}

TEST(Segment3DTest, APointMeetsALineWhereItsCoordinatesMatch)
{
    const Segment3D line(WorldPt3(0, 0, 0), WorldPt3(10, 10, 0));
    const Segment3D point(WorldPt3(4, 4, 0), WorldPt3(4, 4, 0));
    WorldPt3 p;
    EXPECT_TRUE(point.IntersectLines(line, p));
    ExpectPoint(p, 4, 4, 0);
    EXPECT_TRUE(line.IntersectSegments(point, p));
    ExpectPoint(p, 4, 4, 0);
}

TEST(Segment3DTest, SkewLinesAnswerTheCrossingOfTheirPlanProjectionsOnTheSecondLine)
{
    const Segment3D a(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    const Segment3D b(WorldPt3(5, -5, 3), WorldPt3(5, 5, 3));
    WorldPt3 p;
    EXPECT_TRUE(a.IntersectLines(b, p));
    // The plan crossing is (5, 0); the height 3 comes from b, the argument, not from a at 0.
    ExpectPoint(p, 5, 0, 3);
    // Lines in a vertical plane use the next projection.
    const Segment3D c(WorldPt3(0, 0, 0), WorldPt3(0, 0, 10));
    // Seen in plan c is a single point. Both lines lie in x = 0, where y and z give the meeting
    // point (0, 4).
    const Segment3D d(WorldPt3(0, -5, 4), WorldPt3(0, 5, 4));
    EXPECT_TRUE(c.IntersectLines(d, p));
    ExpectPoint(p, 0, 0, 4);
}

TEST(Segment3DTest, AnglesBetweenSegments)
{
    const Segment3D a(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    EXPECT_NEAR(180, a.AngleTo(Segment3D(WorldPt3(5, 5, 5), WorldPt3(-5, 5, 5))), 1e-9);
    EXPECT_NEAR(90, a.AngleTo(Segment3D(WorldPt3(0, 0, 0), WorldPt3(0, 0, 3))), 1e-9);
    EXPECT_NEAR(0, a.AngleTo(Segment3D(WorldPt3(2, 2, 2), WorldPt3(2, 2, 2))), 1e-12);
}

TEST(Segment3DTest, RotationsAboutTheAxes)
{
    Segment3D s(WorldPt3(1, 0, 0), WorldPt3(0, 1, 0));
    s.RotateAboutZ(90);  // x' = x cos + y sin, y' = y cos - x sin
    ExpectPoint(s.GetStart(), 0, -1, 0);
    ExpectPoint(s.GetEnd(), 1, 0, 0);

    Segment3D t(WorldPt3(0, 1, 0), WorldPt3(0, 0, 1));
    t.RotateAboutX(90);  // y' = y cos + z sin, z' = z cos - y sin
    ExpectPoint(t.GetStart(), 0, 0, -1);
    ExpectPoint(t.GetEnd(), 0, 1, 0);

    Segment3D u(WorldPt3(1, 0, 0), WorldPt3(0, 0, 1));
    u.RotateAboutY(90);  // x' = x cos - z sin, z' = x sin + z cos
    ExpectPoint(u.GetStart(), 0, 0, 1);
    ExpectPoint(u.GetEnd(), -1, 0, 0);
}

TEST(Segment3DTest, NormalsAndNearestPoints)
{
    // The direction turned clockwise by 90 degrees inside each plane, as a unit vector.
    struct Case {
        WorldPt3 end;
        WorldPt3 xy, xz, zy;
    };
    // In the XY plane (dx, dy) becomes (dy, -dx) divided by its length: (-3, 0) gives (0, 1). A
    // direction with no part in the plane gives the zero vector.
    const Case cases[] = {
        {{4, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 0}},
        {{0, 5, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}},
        {{0, 0, 2}, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}},
        {{-3, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}},
        {{1e-14, 1e-14, 1e-14}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // nearly a point: no normal
    };
    for (const Case& c : cases) {
        const Segment3D s(WorldPt3(0, 0, 0), c.end);
        ExpectPoint(s.GetNormalXY(), c.xy.x, c.xy.y, c.xy.z);
        ExpectPoint(s.GetNormalXZ(), c.xz.x, c.xz.y, c.xz.z);
        ExpectPoint(s.GetNormalZY(), c.zy.x, c.zy.y, c.zy.z);
    }

    Segment3D n(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    const WorldPt3 points[] = {WorldPt3(3, 0, 0), WorldPt3(-3, 0, 0), WorldPt3(9, 0, 0)};
    n.SnapStartToNearest(points, 3);
    ExpectPoint(n.GetStart(), 3, 0, 0);  // of equal distances the first wins
    // From (10, 0, 0) the distances are 7, 13 and 1, so the third point wins. A count of 0 further
    // down leaves the end where it is.
    n.SnapEndToNearest(points, 3);
    ExpectPoint(n.GetEnd(), 9, 0, 0);
    n.SnapEndToNearest(points, 0);
    ExpectPoint(n.GetEnd(), 9, 0, 0);
}
