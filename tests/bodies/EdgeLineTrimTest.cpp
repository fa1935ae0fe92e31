#include <gtest/gtest.h>

#include <vector>

#include "HostFixture.h"
#include "bodies/EdgeLine3D.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

void ExpectPoint(const WorldPt3& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

// An x-running edge of face 0 at y = 10 with its face normal (0, -1, 0) in slot 1.
EdgeLine3D AlongX(double x0, double x1, double y = 10)
{
    EdgeLine3D e(WorldPt3(x0, y, 0), WorldPt3(x1, y, 0));
    e.SetNormalY(0, WorldPt3(0, -1, 0));
    return e;
}

EdgeLine3D AlongY(double x, double y0 = 0, double y1 = 10) { return EdgeLine3D(WorldPt3(x, y0, 0), WorldPt3(x, y1, 0)); }

}  // namespace

TEST(SegmentIntersection, ParallelPointLikeAndBoxTolerance)
{
    const Segment3D x(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    WorldPt3 p(5, 5, 5);
    EXPECT_FALSE(x.IntersectLines(Segment3D(WorldPt3(0, 1, 0), WorldPt3(10, 1, 0)), p));
    ExpectPoint(p, 0, 0, 0);
    EXPECT_FALSE(x.IntersectLines(Segment3D(WorldPt3(10, 1, 0), WorldPt3(0, 1, 0)), p));
    EXPECT_FALSE(Segment3D(WorldPt3(1, 1, 1), WorldPt3(1, 1, 1)).IntersectLines(Segment3D(WorldPt3(2, 2, 2), WorldPt3(2, 2, 2)), p));
    EXPECT_TRUE(x.IntersectSegments(Segment3D(WorldPt3(10.0001, -1, 0), WorldPt3(10.0001, 1, 0)), p));
    EXPECT_FALSE(x.IntersectSegments(Segment3D(WorldPt3(10.001, -1, 0), WorldPt3(10.001, 1, 0)), p));
}

TEST(EdgeLineIntersections, EdgeAgainstEdgeHoldsNinePoints)
{
    // Three segments criss-crossing three others: nine crossings, all kept.
    EdgeLine3D zig(WorldPt3(0, 0, 0), WorldPt3(10, 10, 0));
    zig.AppendSegment(Segment3D(WorldPt3(10, 10, 0), WorldPt3(20, 0, 0)), false);
    zig.AppendSegment(Segment3D(WorldPt3(20, 0, 0), WorldPt3(30, 10, 0)), false);
    EdgeLine3D lines(WorldPt3(-5, 1, 0), WorldPt3(40, 1, 0));
    lines.AppendSegment(Segment3D(WorldPt3(40, 1, 0), WorldPt3(-5, 2, 0)), false);
    lines.AppendSegment(Segment3D(WorldPt3(-5, 2, 0), WorldPt3(40, 3, 0)), false);
    EdgeEdgePoints points;
    EXPECT_EQ(zig.CountEdgeIntersections(lines, points), 9);
    EXPECT_EQ(zig.CountEdgeLineIntersections(lines, points), 9);

    // Only segments the other edge holds count.
    EdgeLine3D one = lines;
    one.SetSegmentCount(1);
    EXPECT_EQ(zig.CountEdgeIntersections(one, points), 3);

    WorldPt3 far;
    EXPECT_EQ(zig.GetFarthestLineIntersection(Segment3D(WorldPt3(0, 5, 0), WorldPt3(1, 5, 0)), WorldPt3(0, 5, 0), far), 1);
    ExpectPoint(far, 25, 5, 0);
    EXPECT_EQ(AlongY(0).GetFarthestLineIntersection(Segment3D(WorldPt3(1, 0, 0), WorldPt3(1, 1, 0)), WorldPt3(), far), 0);
    EXPECT_EQ(far.x, kUnsetCoord);
}

TEST(EdgeLineTrim, CutsReachTheNeighbours)
{
    const EdgeLine3D e = AlongX(2, 8);
    const EdgeLine3D cut = e.CutBothAt(AlongY(0), AlongY(10));
    ExpectPoint(cut.GetStartPoint(), 0, 10, 0);
    ExpectPoint(cut.GetEndPoint(), 10, 10, 0);
    // A neighbour it never reaches leaves that end.
    const EdgeLine3D missed = e.CutBothAt(AlongY(0, 20, 30), AlongY(10));
    ExpectPoint(missed.GetStartPoint(), 2, 10, 0);
    ExpectPoint(e.CutEndAtLine(Segment3D(WorldPt3(12, 0, 0), WorldPt3(12, 1, 0))).GetEndPoint(), 12, 10, 0);
    // Cut at lines, which the edge reaches wherever their segments lie; a parallel line leaves its end.
    const Segment3D before(WorldPt3(-3, 50, 0), WorldPt3(-3, 51, 0)), after(WorldPt3(15, -40, 0), WorldPt3(15, -39, 0));
    const EdgeLine3D atLines = e.CutBothAtLines(before, after);
    ExpectPoint(atLines.GetStartPoint(), -3, 10, 0);
    ExpectPoint(atLines.GetEndPoint(), 15, 10, 0);
    ExpectPoint(e.CutStartAtLine(before).GetStartPoint(), -3, 10, 0);
    ExpectPoint(e.CutStartAtLine(before).GetEndPoint(), 8, 10, 0);
    ExpectPoint(e.CutStartAtLine(Segment3D(WorldPt3(0, 0, 0), WorldPt3(1, 0, 0))).GetStartPoint(), 2, 10, 0);
}

TEST(EdgeLineTrim, OffsetAndTrimFlags)
{
    uint8_t a = 9, b = 9, c = 9;
    // One segment moved to y = 8 between two sides that reach it.
    EdgeLine3D moved = AlongX(2, 8).OffsetAndTrim(1, AlongY(0), AlongY(10), 2, nullptr, a, b, c);
    ExpectPoint(moved.GetStartPoint(), 0, 8, 0);
    ExpectPoint(moved.GetEndPoint(), 10, 8, 0);
    EXPECT_EQ(a + b + c, 2);
    EXPECT_EQ(c, 0);

    // Bounds it meets nowhere: the moved ends stay, no flag.
    moved = AlongX(2, 8).OffsetAndTrim(1, AlongY(0, 20, 30), AlongY(10, 20, 30), 2, nullptr, a, b, c);
    ExpectPoint(moved.GetStartPoint(), 2, 8, 0);
    EXPECT_EQ(a + b + c, 0);

    // The alternative edge takes an end the bound misses.
    const EdgeLine3D alt = AlongY(9);
    moved = AlongX(2, 8).OffsetAndTrim(1, AlongY(0), AlongY(10, 20, 30), 2, &alt, a, b, c);
    ExpectPoint(moved.GetEndPoint(), 9, 8, 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    // And the start the bound misses.
    const EdgeLine3D nearStart = AlongY(1);
    moved = AlongX(2, 8).OffsetAndTrim(1, AlongY(0, 20, 30), AlongY(10), 2, &nearStart, a, b, c);
    ExpectPoint(moved.GetStartPoint(), 1, 8, 0);
    ExpectPoint(moved.GetEndPoint(), 10, 8, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);

    // Two segments set both flags even when nothing was met; the joint is re-made.
    EdgeLine3D bent = AlongX(0, 5);
    bent.AppendSegment(Segment3D(WorldPt3(5, 10, 0), WorldPt3(10, 15, 0)), false);
    bent.SetNormalY(1, WorldPt3(1, 0, 0));
    moved = bent.OffsetAndTrim(1, EdgeLine3D(), EdgeLine3D(), 1, nullptr, a, b, c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    ExpectPoint(moved.GetSegment(0).GetEnd(), 5, 9, 0);
    ExpectPoint(moved.GetSegment(1).GetStart(), 5, 9, 0);
    ExpectPoint(moved.GetEndPoint(), 11, 15, 0);
}

TEST(EdgeLineTrim, OffsetToSegmentsAndBySign)
{
    const EdgeLine3D e = AlongX(2, 8);
    const Segment3D left(WorldPt3(0, 0, 0), WorldPt3(0, 1, 0));
    const Segment3D right(WorldPt3(10, 0, 0), WorldPt3(10, 1, 0));
    const EdgeLine3D moved = e.OffsetAndTrimToSegments(1, left, right, -3);
    ExpectPoint(moved.GetStartPoint(), 0, 13, 0);
    ExpectPoint(moved.GetEndPoint(), 10, 13, 0);
    // Negative: the bounds' lines; they reach past the short sides.
    const EdgeLine3D bySign = e.OffsetAndTrimBySign(1, AlongY(0, 0, 1), AlongY(10, 0, 1), -3);
    ExpectPoint(bySign.GetStartPoint(), 0, 13, 0);
    const EdgeLine3D positive = e.OffsetAndTrimBySign(1, AlongY(0, 0, 1), AlongY(10, 0, 1), 3);
    ExpectPoint(positive.GetStartPoint(), 2, 7, 0);
}

TEST(EdgeLineTrim, FitBetween)
{
    // Meets nowhere: the edge extended by the cuts.
    const EdgeLine3D e = AlongX(2, 8);
    const EdgeLine3D far = e.FitBetween(0, AlongY(0, 20, 30), AlongY(10, 20, 30));
    ExpectPoint(far.GetStartPoint(), 2, 10, 0);

    // An edge stepping along x, then y, then x; the start neighbour crosses the middle segment and the
    // end neighbour the last one.
    EdgeLine3D step(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    step.AppendSegment(Segment3D(WorldPt3(10, 0, 0), WorldPt3(10, 10, 0)), false);
    step.AppendSegment(Segment3D(WorldPt3(10, 10, 0), WorldPt3(20, 10, 0)), false);
    step.SetNormalY(1, WorldPt3(0, 7, 0));
    const EdgeLine3D acrossMiddle(WorldPt3(8, 5, 0), WorldPt3(12, 5, 0));
    const EdgeLine3D acrossLast(WorldPt3(15, 9, 0), WorldPt3(15, 11, 0));
    EdgeLine3D fitted = step.FitBetween(0, acrossMiddle, acrossLast);
    ASSERT_EQ(fitted.GetSegmentCount(), 2);
    ExpectPoint(fitted.GetStartPoint(), 10, 5, 0);
    ExpectPoint(fitted.GetPoint(1), 10, 10, 0);
    ExpectPoint(fitted.GetEndPoint(), 15, 10, 0);
    ExpectPoint(fitted.GetNormalY(0), 0, 7, 0);  // vectors move with their segments

    // The end segment before the start segment: empty.
    fitted = step.FitBetween(0, acrossLast, acrossMiddle);
    EXPECT_EQ(fitted.GetSegmentCount(), 0);
}

class EdgeLineStripTest : public HostFixture {};

TEST_F(EdgeLineStripTest, OneQuadPerSegmentAndEmptyForDegenerate)
{
    EdgeLine3D low(WorldPt3(0, 0, 0), WorldPt3(5, 0, 0));
    low.AppendSegment(Segment3D(WorldPt3(5, 0, 0), WorldPt3(10, 0, 0)), false);
    const EdgeLine3D high(WorldPt3(0, 0, 3), WorldPt3(10, 0, 3));  // one segment: its end stands in
    CADObjectGroup group = low.BuildStripBetween(high, ObjectColors{1, 2, 3, 4}, nullptr, nullptr, "Strip", 0);
    ASSERT_EQ(group.CountMembers(), 2);
    CADObject second = group.GetNextObject(group.GetFirstMember());
    WorldPt3 points[8];
    ASSERT_EQ(second.GetVertices(8, points), 4);
    ExpectPoint(points[0], 5, 0, 0);
    ExpectPoint(points[1], 10, 3, 0);
    ExpectPoint(points[2], 10, 3, 0);
    ExpectPoint(points[3], 10, 0, 0);
    // Every quad is a closed polygon in the strip's colours.
    for (MCObjectHandle h : {group.GetFirstMember().GetHandle(), second.GetHandle()}) {
        EXPECT_TRUE(host().Document().IsClosed(h));
        ObjectColors colours;
        ASSERT_TRUE(host().Document().GetColors(h, colours));
        EXPECT_EQ(colours, (ObjectColors{1, 2, 3, 4}));
    }

    CADObjectGroup flipped = low.BuildStripBetween(high, ObjectColors{}, nullptr, nullptr, "", 1);
    second = flipped.GetNextObject(flipped.GetFirstMember());
    second.GetVertices(8, points);
    ExpectPoint(points[0], 10, 0, 0);

    CADObjectGroup empty = EdgeLine3D().BuildStripBetween(high, ObjectColors{}, nullptr, nullptr, "", 0);
    EXPECT_TRUE(empty.IsValid());
    EXPECT_EQ(empty.CountMembers(), 0);
}
