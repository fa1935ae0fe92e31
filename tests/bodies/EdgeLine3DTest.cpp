/*
 * Pins down the behaviour of an edge made of up to three joined segments, each carrying three
 * vectors of its own. Many cases start from a fresh copy of the same bent path, change or query it
 * and compare points within 1e-9, so no state passes from one test to the next. The expected
 * values also fix what lookups answer when nothing matches: an empty edge, a zero point or
 * kUnsetCoord, depending on the method.
 */
#include <gtest/gtest.h>

#include "bodies/EdgeLine3D.h"

namespace {

void ExpectPoint(const WorldPt3& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

// (0,0,0) -> (10,0,0) -> (10,5,0) -> (10,5,2), each segment with its own vectors.
EdgeLine3D ThreeSegments()
{
    EdgeLine3D e(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    e.AppendSegment(Segment3D(WorldPt3(10, 0, 0), WorldPt3(10, 5, 0)), false);
    e.AppendSegment(Segment3D(WorldPt3(10, 5, 0), WorldPt3(10, 5, 2)), false);
    // Vector i has length i and lies along its own slot's axis, so a value read back tells both
    // slot and segment: (0, 0, 2) is the z vector of segment 2. Segment 0 has zero vectors.
    for (int i = 0; i < 3; ++i) {
        e.SetNormalX(i, WorldPt3(i, 0, 0));
        e.SetNormalY(i, WorldPt3(0, i, 0));
        e.SetNormalZ(i, WorldPt3(0, 0, i));
    }
    return e;
}

}  // namespace

TEST(EdgeLine3D, EmptyEdgeAnswersZeroAndIgnoresSetters)
{
    EdgeLine3D e;
    e.SetStartPoint(WorldPt3(1, 2, 3));
    e.SetPoint(0, WorldPt3(1, 2, 3));
    e.SetFirstSegment(Segment3D(WorldPt3(1, 1, 1), WorldPt3(2, 2, 2)));
    ExpectPoint(e.GetStartPoint(), 0, 0, 0);
    ExpectPoint(e.GetEndPoint(), 0, 0, 0);
    EXPECT_EQ(e.GetStartPointXY(), WorldPt(0, 0));
    EXPECT_EQ(e.GetPointCount(), 0);
    EXPECT_EQ(e.GetLength(), 0);
    EXPECT_EQ(e.GetMaxZ(), 0);
    EXPECT_TRUE(e.IsDegenerate());
    EXPECT_EQ(e.GetSegmentAsEdge(0).GetSegmentCount(), 0);
    EXPECT_EQ(e.GetEndSegmentAsEdge(1).GetSegmentCount(), 0);
    ExpectPoint(e.GetSegmentDirection(0), 0, 0, 0);
    ExpectPoint(e.GetReverseDirectionAt(-1), 0, 0, 0);
    // A vector never set reads unset.
    EXPECT_EQ(e.GetNormalY(2).x, kUnsetCoord);
}

TEST(EdgeLine3D, CountOfFourReadsAsZeroAndDegenerateRules)
{
    // Four is more than an edge can hold; the count then reads 0 and is not clamped to 3.
    EdgeLine3D e = ThreeSegments();
    e.SetSegmentCount(4);
    EXPECT_EQ(e.GetSegmentCount(), 0);
    EXPECT_TRUE(EdgeLine3D(WorldPt3(1, 1, 1), WorldPt3(1, 1, 1)).IsDegenerate());
    // The zero-length rule applies to a single segment: two segments with all points at (1, 1, 1)
    // do not count as degenerate.
    EdgeLine3D two(WorldPt3(1, 1, 1), WorldPt3(1, 1, 1));
    two.AppendSegment(Segment3D(WorldPt3(1, 1, 1), WorldPt3(1, 1, 1)), false);
    EXPECT_FALSE(two.IsDegenerate());
}

TEST(EdgeLine3D, PointsAndSegmentsAsEdges)
{
    EdgeLine3D e = ThreeSegments();
    EXPECT_EQ(e.GetPointCount(), 4);
    ExpectPoint(e.GetPoint(3), 10, 5, 2);
    ExpectPoint(e.GetPoint(4), 0, 0, 0);
    EXPECT_EQ(e.GetPointXY(2), WorldPt(10, 5));
    // An inner point belongs to two segments, as the end of segment 0 and the start of segment 1;
    // both must move or the path breaks open.
    e.SetPoint(1, WorldPt3(11, 0, 0));
    ExpectPoint(e.GetSegment(0).GetEnd(), 11, 0, 0);
    ExpectPoint(e.GetSegment(1).GetStart(), 11, 0, 0);
    e.SetPoint(3, WorldPt3(10, 5, 3));
    ExpectPoint(e.GetEndPoint(), 10, 5, 3);

    const EdgeLine3D middle = e.GetSegmentAsEdge(1);
    EXPECT_EQ(middle.GetSegmentCount(), 1);
    ExpectPoint(middle.GetStartPoint(), 11, 0, 0);
    ExpectPoint(middle.GetNormalY(0), 0, 1, 0);
    EXPECT_EQ(e.GetSegmentAsEdge(3).GetSegmentCount(), 0);
    // Argument 1 yields segment 2, as the vector (0, 0, 2) shows; argument 2 yields an empty edge.
    ExpectPoint(e.GetEndSegmentAsEdge(1).GetNormalZ(0), 0, 0, 2);
    EXPECT_EQ(e.GetEndSegmentAsEdge(2).GetSegmentCount(), 0);
}

TEST(EdgeLine3D, PointAtDistance)
{
    const EdgeLine3D e = ThreeSegments();  // length 17
    struct Case {
        double d;
        int index;
        WorldPt3 point;
    };
    // 12 is 2 into segment 1, as segment 0 takes up 10. A negative distance counts back from the
    // end: 17 - 10 = 7.
    const Case cases[] = {
        {4, 0, WorldPt3(4, 0, 0)},
        {10.005, 0, WorldPt3(10.005, 0, 0)},   // under 0.01 past segment 0: stays on its extension
        {12, 1, WorldPt3(10, 2, 0)},
        {17.005, 2, WorldPt3(10, 5, 2.005)},   // past the end, on the last segment
        {-10, 0, WorldPt3(7, 0, 0)},           // 10 before the end
    };
    for (const Case& c : cases) {
        WorldPt3 dir, v0, v1, v2;
        int index = 9;
        const WorldPt3 p = e.GetPointAtDistance(c.d, dir, v0, v1, v2, &index);
        EXPECT_EQ(index, c.index) << c.d;
        ExpectPoint(p, c.point.x, c.point.y, c.point.z);
        ExpectPoint(v2, 0, 0, c.index);
    }
    WorldPt3 dir(7, 7, 7), v0, v1, v2;
    int index = 9;
    // 17.02 is more than 0.01 past the end: the point is unset, the index is -1 and dir keeps the
    // caller's 7s.
    EXPECT_EQ(e.GetPointAtDistance(17.02, dir, v0, v1, v2, &index).x, kUnsetCoord);
    EXPECT_EQ(index, -1);
    ExpectPoint(dir, 7, 7, 7);
    // Segment 2 begins at 15, so 16 reads its vector. Past the end this method answers zero, not
    // kUnsetCoord.
    ExpectPoint(e.GetNormalZAtDistance(16), 0, 0, 2);
    ExpectPoint(e.GetNormalZAtDistance(18), 0, 0, 0);
}

TEST(EdgeLine3D, PointAtCoordinate)
{
    const EdgeLine3D e = ThreeSegments();
    WorldPt3 dir, v0, v1, v2;
    ExpectPoint(e.GetPointAtX(3, dir, v0, v1, v2), 3, 0, 0);
    ExpectPoint(e.GetPointAtY(4, dir, v0, v1, v2), 10, 4, 0);
    ExpectPoint(v1, 0, 1, 0);
    // Segment 0 matches x = 10 first, at its end.
    ExpectPoint(e.GetPointAtX(10, dir, v0, v1, v2), 10, 0, 0);
    // A matching segment without extent along the axis answers its start.
    ExpectPoint(e.GetPointAtZ(0, dir, v0, v1, v2), 0, 0, 0);

    EdgeLine3D back(WorldPt3(10, 0, 0), WorldPt3(0, 0, 0));
    EXPECT_EQ(back.GetPointAtX(5, dir, v0, v1, v2).x, kUnsetCoord);
}

TEST(EdgeLine3D, TranslationsByAxisCode)
{
    struct Case {
        int code;
        WorldPt3 start;
    };
    // Codes 0 to 2 move along x, y and z, 3 to 5 along xy, yz and xz, 6 to 8 along the negative
    // axes; 9 and -1 move nothing.
    const Case cases[] = {
        {0, WorldPt3(2, 0, 0)}, {1, WorldPt3(0, 2, 0)}, {2, WorldPt3(0, 0, 2)},
        {3, WorldPt3(2, 2, 0)}, {4, WorldPt3(0, 2, 2)}, {5, WorldPt3(2, 0, 2)},
        {6, WorldPt3(-2, 0, 0)}, {7, WorldPt3(0, -2, 0)}, {8, WorldPt3(0, 0, -2)},
        {9, WorldPt3(0, 0, 0)}, {-1, WorldPt3(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EdgeLine3D e = ThreeSegments();
        e.Translate(c.code, 2);
        ExpectPoint(e.GetStartPoint(), c.start.x, c.start.y, c.start.z);
        e.TranslateBack(c.code, 2);
        ExpectPoint(e.GetStartPoint(), 0, 0, 0);
        ExpectPoint(e.GetEndPoint(), 10, 5, 2);
    }
    EdgeLine3D e = ThreeSegments();
    e.TranslateBy(WorldPt3(1, 2, 3));
    ExpectPoint(e.GetPoint(2), 11, 7, 3);
    // The end is at (11, 7, 5) by now, so the whole edge shifts back by that much and the start
    // goes from (1, 2, 3) to (-10, -5, -2).
    e.MoveEndTo(WorldPt3(0, 0, 0));
    ExpectPoint(e.GetStartPoint(), -10, -5, -2);
    e.MoveStartTo(WorldPt3(0, 0, 0));
    ExpectPoint(e.GetEndPoint(), 10, 5, 2);
}

TEST(EdgeLine3D, NegateNormalsByAxisCode)
{
    // Rows are codes, columns the x, y and z vectors. Codes 6 to 8 repeat 0 to 2, since the
    // direction along an axis makes no difference to a sign change.
    const bool expected[10][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1},
                                  {1, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    for (int code = 0; code < 10; ++code) {
        EdgeLine3D e = ThreeSegments();
        e.NegateNormalsForAxisCode(code);
        // Segment 1 is read because its vectors have length 1; the zero vectors of segment 0 would
        // not show a sign.
        EXPECT_EQ(e.GetNormalX(1).x, expected[code][0] ? -1 : 1) << code;
        EXPECT_EQ(e.GetNormalY(1).y, expected[code][1] ? -1 : 1) << code;
        EXPECT_EQ(e.GetNormalZ(1).z, expected[code][2] ? -1 : 1) << code;
    }
}

TEST(EdgeLine3D, ComputedNormalsAndTrims)
{
    EdgeLine3D e(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    e.ComputeNormalsXY(1);
    ExpectPoint(e.GetNormalY(0), 0, -1, 0);
    e.ComputeNormalsZY(2);  // no extent in z or y: stays zero
    ExpectPoint(e.GetNormalZ(0), 0, 0, 0);

    // TrimX pulls both ends inwards, 0 to 1 and 10 to 9. The y trims below add to the start and
    // subtract from the end, even though the edge has no extent in y.
    e.TrimX(1);
    ExpectPoint(e.GetStartPoint(), 1, 0, 0);
    ExpectPoint(e.GetEndPoint(), 9, 0, 0);
    e.TrimStartY(2);
    e.TrimEndY(3);
    ExpectPoint(e.GetStartPoint(), 1, 2, 0);
    ExpectPoint(e.GetEndPoint(), 9, -3, 0);
}

TEST(EdgeLine3D, Rotations)
{
    struct Case {
        int axis;
        WorldPt3 from, to;
    };
    // A positive angle turns against the right-hand rule on all three axes: 90 about z takes +x to
    // -y.
    const Case cases[] = {
        {0, WorldPt3(0, 1, 0), WorldPt3(0, 0, -1)},
        {1, WorldPt3(1, 0, 0), WorldPt3(0, 0, 1)},
        {2, WorldPt3(1, 0, 0), WorldPt3(0, -1, 0)},
    };
    for (const Case& c : cases) {
        EdgeLine3D e(c.from, c.from);
        e.SetNormalX(0, c.from);
        if (c.axis == 0) e.RotateAboutX(90);
        if (c.axis == 1) e.RotateAboutY(90);
        if (c.axis == 2) e.RotateAboutZ(90);
        ExpectPoint(e.GetStartPoint(), c.to.x, c.to.y, c.to.z);
        // Only the rotation about y turns the vectors.
        const WorldPt3 v = c.axis == 1 ? c.to : c.from;
        ExpectPoint(e.GetNormalX(0), v.x, v.y, v.z);
    }
}

TEST(EdgeLine3D, ReverseMovesVectorsWithSegments)
{
    EdgeLine3D e(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
    e.AppendSegment(Segment3D(WorldPt3(10, 0, 0), WorldPt3(10, 5, 0)), false);
    e.SetNormalX(0, WorldPt3(1, 0, 0));
    e.SetNormalX(1, WorldPt3(2, 0, 0));
    // The segments change places and swap their own ends; the vectors must follow or they would
    // describe the wrong segment.
    e.Reverse();
    ExpectPoint(e.GetSegment(0).GetStart(), 10, 5, 0);
    ExpectPoint(e.GetSegment(0).GetEnd(), 10, 0, 0);
    ExpectPoint(e.GetEndPoint(), 0, 0, 0);
    ExpectPoint(e.GetNormalX(0), 2, 0, 0);
    ExpectPoint(e.GetNormalX(1), 1, 0, 0);

    EdgeLine3D three = ThreeSegments();
    three.Reverse();
    ExpectPoint(three.GetStartPoint(), 10, 5, 2);
    ExpectPoint(three.GetNormalZ(0), 0, 0, 2);
    ExpectPoint(three.GetNormalZ(1), 0, 0, 1);
}

TEST(EdgeLine3D, RoundPointsLeavesLastEnd)
{
    EdgeLine3D e(WorldPt3(0.1234567891234, 0, 0), WorldPt3(1.0000000004, 0, 0));
    e.AppendSegment(Segment3D(WorldPt3(1.0000000004, 0, 0), WorldPt3(2.0000000004, 0, 0)), false);
    e.RoundPoints();
    // Compared exactly, because the 1e-9 tolerance of ExpectPoint would not tell 1.0000000004 from
    // 1.0. Points are rounded to nine decimals, except the last end.
    EXPECT_EQ(e.GetStartPoint().x, 0.123456789);
    EXPECT_EQ(e.GetSegment(0).GetEnd().x, 1.0);
    EXPECT_EQ(e.GetSegment(1).GetStart().x, 1.0);
    EXPECT_EQ(e.GetEndPoint().x, 2.0000000004);
    EXPECT_DOUBLE_EQ(PointDistance(WorldPt3(0, 0, 0), WorldPt3(2, 3, 6)), 7);
}

TEST(EdgeLine3D, AppendAndPrepend)
{
    EdgeLine3D e(WorldPt3(0, 0, 0), WorldPt3(1, 0, 0));
    e.SetNormalY(0, WorldPt3(0, 1, 0));
    EXPECT_TRUE(e.PrependSegment(Segment3D(WorldPt3(-1, 0, 0), WorldPt3(0, 0, 0)), false));
    ExpectPoint(e.GetStartPoint(), -1, 0, 0);
    ExpectPoint(e.GetNormalY(1), 0, 1, 0);
    ExpectPoint(e.GetNormalY(0), 0, 1, 0);  // vector 0 keeps what was there

    EdgeLine3D full = ThreeSegments();
    EXPECT_FALSE(full.AppendSegment(Segment3D(WorldPt3(), WorldPt3(9, 9, 9)), false));
    EXPECT_FALSE(full.PrependSegment(Segment3D(WorldPt3(9, 9, 9), WorldPt3()), false));
    ExpectPoint(full.GetStartPoint(), 0, 0, 0);
    ExpectPoint(full.GetEndPoint(), 10, 5, 2);
    // With the flag true a full edge accepts by replacement: the count stays 3, the outer ends
    // become (9, 9, 9) and (-1, -1, -1), and point 1 stays put.
    EXPECT_TRUE(full.AppendSegment(Segment3D(WorldPt3(), WorldPt3(9, 9, 9)), true));
    EXPECT_TRUE(full.PrependSegment(Segment3D(WorldPt3(-1, -1, -1), WorldPt3()), true));
    EXPECT_EQ(full.GetSegmentCount(), 3);
    ExpectPoint(full.GetStartPoint(), -1, -1, -1);
    ExpectPoint(full.GetEndPoint(), 9, 9, 9);
    ExpectPoint(full.GetPoint(1), 10, 0, 0);
}

// The direction of segment i, -1 naming the last; an edge set to the origin is one point there.
TEST(EdgeLine3D, DirectionAtASegmentAndTheOriginEdge)
{
    const EdgeLine3D e = ThreeSegments();
    const struct {
        int index;
        double x, y, z;
    } cases[] = {{0, 1, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1}, {-1, 0, 0, 1}};
    // Directions have unit length: segment 0 is 10 long and answers (1, 0, 0).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ExpectPoint(e.GetDirectionAt(c.index), c.x, c.y, c.z);
    }
    EdgeLine3D origin = ThreeSegments();
    origin.SetToOrigin();
    ASSERT_EQ(1, origin.GetSegmentCount());
    ExpectPoint(origin.GetStartPoint(), 0, 0, 0);
    ExpectPoint(origin.GetEndPoint(), 0, 0, 0);
}
