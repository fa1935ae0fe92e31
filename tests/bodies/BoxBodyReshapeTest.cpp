#include <gtest/gtest.h>

#include <cmath>

#include "BodyFixtures.h"

namespace {

void ExpectPoint(const WorldPt3& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

}  // namespace

TEST(BoxBodyReshape, CutEdgeFitsBetweenNeighbours)
{
    for (double shift : {-5.0, 5.0}) {
        BoxBody body = MakeBox(0, 10, 0, 20, 0, 2);
        EdgeLine3D top = body.GetEdgeLine0();
        top.Translate(1, shift);
        body.SetEdgeLine0(top);
        const EdgeLine3D cut = body.CutEdge(0, 0);
        ExpectPoint(cut.GetStartPoint(), 0, 0, 0);
        ExpectPoint(cut.GetEndPoint(), 0, 20 + shift, 0);
        EXPECT_EQ(body.GetEdgeLine2().GetEndPoint().y, 20);  // the body is unchanged
        ExpectPoint(body.CutEdge(0, 1).GetEndPoint(), 0, 20, 0);  // no bounds along y
    }
    EXPECT_EQ(MakeBox(0, 1, 0, 1, 0, 1).CutEdge(12, 0).GetSegmentCount(), 0);
}

TEST(BoxBodyReshape, SnapToCornersMovesOnlyTheOuterPoints)
{
    BoxBody body = MakeBox(0, 10, 0, 20, 0, 2);
    EdgeLine3D z(WorldPt3(1, 19, 0.5), WorldPt3(1, 19, 1));
    z.AppendSegment(Segment3D(WorldPt3(1, 19, 1), WorldPt3(1, 19, 1.5)), false);
    body.SetEdgeLine8(z);
    const BoxBody before = body;
    body.SnapEdgeToCorners(12);
    EXPECT_EQ(body.GetEdgeLine8().GetStartPoint(), before.GetEdgeLine8().GetStartPoint());
    body.SnapEdgeToCorners(8);
    ExpectPoint(body.GetEdgeLine8().GetStartPoint(), 0, 20, 0);
    ExpectPoint(body.GetEdgeLine8().GetPoint(1), 1, 19, 1);
    ExpectPoint(body.GetEdgeLine8().GetEndPoint(), 0, 20, 2);
}

TEST(BoxBodyReshape, RebuildsSetStraightEdgesAndVectors)
{
    BoxBody body = MakeBox(0, 10, 0, 20, 0, 2);
    body.RebuildZEdges();
    const EdgeLine3D e10 = body.GetEdgeLine10();
    ExpectPoint(e10.GetStartPoint(), 10, 20, 0);
    ExpectPoint(e10.GetEndPoint(), 10, 20, 2);
    ExpectPoint(e10.GetNormalX(0), -1, 0, 0);  // rev of edge 0
    ExpectPoint(e10.GetNormalY(0), 0, -1, 0);  // rev of edge 3
    body.RebuildCrossEdges();
    const EdgeLine3D e7 = body.GetEdgeLine7();
    ExpectPoint(e7.GetStartPoint(), 10, 0, 2);
    ExpectPoint(e7.GetEndPoint(), 10, 20, 2);
    ExpectPoint(e7.GetNormalX(0), -1, 0, 0);
    ExpectPoint(e7.GetNormalZ(0), 0, 0, -1);
    // An edge along y has no y normal, nor one along z a z normal.
    for (int k : {2, 3, 6, 7})
        ExpectPoint(body.GetEdgeLine(k).GetNormalY(0), 0, 0, 0);
    for (int k : {8, 9, 10, 11})
        ExpectPoint(body.GetEdgeLine(k).GetNormalZ(0), 0, 0, 0);
}

// The cross edges drawn anew between the x edges' ends on a body whose face 1 slants (its edges 1 and 5 rise
// 4 over their length of 10, face 0's stay level): each runs from the face-1 edge's end to the face-0 edge's,
// its x vector along the face-1 edge (forward at the start, back at the end), its z vector along the z edge
// at that corner (forward at face 4, back at face 5), no y vector.
TEST(BoxBodyReshape, CrossEdgesTakeTheirVectorsFromTheirOwnCorners)
{
    BoxBody body = MakeBox(0, 10, 0, 20, 0, 2);
    for (int k : {1, 5}) {
        EdgeLine3D e = body.GetEdgeLine(k);
        e.SetEndPoint(WorldPt3(10, 4, e.GetEndPoint().z));
        body.SetEdgeLine(k, e);
    }
    EdgeLine3D e11 = body.GetEdgeLine11();
    e11.SetStartPoint(WorldPt3(10, 4, 0));
    e11.SetEndPoint(WorldPt3(10, 4, 2));
    body.SetEdgeLine11(e11);
    body.RebuildCrossEdges();
    const double a = 10 / std::sqrt(116.0), b = 4 / std::sqrt(116.0);
    const struct {
        int edge;
        WorldPt3 from, to, x, z;
    } expected[] = {
        {2, {0, 0, 0}, {0, 20, 0}, {a, b, 0}, {0, 0, 1}},
        {3, {10, 4, 0}, {10, 20, 0}, {-a, -b, 0}, {0, 0, 1}},
        {6, {0, 0, 2}, {0, 20, 2}, {a, b, 0}, {0, 0, -1}},
        {7, {10, 4, 2}, {10, 20, 2}, {-a, -b, 0}, {0, 0, -1}},
    };
    for (const auto& c : expected) {
        SCOPED_TRACE(c.edge);
        const EdgeLine3D e = body.GetEdgeLine(c.edge);
        EXPECT_EQ(1, e.GetSegmentCount());
        ExpectPoint(e.GetStartPoint(), c.from.x, c.from.y, c.from.z);
        ExpectPoint(e.GetEndPoint(), c.to.x, c.to.y, c.to.z);
        ExpectPoint(e.GetNormalX(0), c.x.x, c.x.y, c.x.z);
        ExpectPoint(e.GetNormalY(0), 0, 0, 0);
        ExpectPoint(e.GetNormalZ(0), c.z.x, c.z.y, c.z.z);
    }
}

TEST(BoxBodyReshape, ThickeningOfABox)
{
    const BoxBody body = MakeBox(0, 10, 0, 20, 0, 2);
    BoxBody down, up;
    body.ThickenDown(down, 1, 0.5);
    body.ThickenUp(up, 1, 0.5);
    for (int k : {4, 5, 6, 7}) {
        EXPECT_NEAR(down.GetEdgeLine(k).GetStartPoint().z, 0.5, 1e-9) << k;
        EXPECT_NEAR(down.GetEdgeLine(k).GetEndPoint().z, 0.5, 1e-9) << k;
        EXPECT_EQ(up.GetEdgeLine(k).GetStartPoint().z, 0) << k;
        EXPECT_EQ(up.GetEdgeLine(k).GetNormalZ(0).z, -1) << k;
    }
    for (int k : {0, 1, 2, 3}) {
        EXPECT_EQ(down.GetEdgeLine(k).GetStartPoint().z, 0) << k;
        EXPECT_NEAR(up.GetEdgeLine(k).GetEndPoint().z, -0.5, 1e-9) << k;
    }
    ExpectPoint(down.GetEdgeLine9().GetEndPoint(), 0, 0, 0.5);
    EXPECT_EQ(body.GetEdgeLine4().GetStartPoint().z, 2);  // this body is unchanged
}

TEST(BoxBodyReshape, ThickeningAtBends)
{
    // Edge 1 bent by 90 degrees in the x-z plane: the inner point is mitred in mode 0.
    BoxBody body = MakeBox(0, 10, 0, 20, 0, 2);
    EdgeLine3D bent(WorldPt3(0, 0, 0), WorldPt3(5, 0, 0));
    bent.AppendSegment(Segment3D(WorldPt3(5, 0, 0), WorldPt3(5, 0, 5)), false);
    body.SetEdgeLine1(bent);
    EdgeLine3D partner = bent;
    partner.Translate(2, 2);
    body.SetEdgeLine5(partner);
    BoxBody out;
    body.ThickenDown(out, 0, 1);
    const WorldPt3 inner = out.GetEdgeLine5().GetPoint(1);
    const double moved = PointDistance(inner, WorldPt3(5, 0, 0));
    EXPECT_NEAR(moved, 1 / std::cos(M_PI / 4), 1e-9);
    ExpectPoint(inner, 4, 0, 1);

    // Mode 1: an inner point of a three-segment edge 1 moves the other way than its corners.
    BoxBody straight = MakeBox(0, 10, 0, 20, 0, 2);
    EdgeLine3D three(WorldPt3(0, 0, 0), WorldPt3(3, 0, 0));
    three.AppendSegment(Segment3D(WorldPt3(3, 0, 0), WorldPt3(6, 0, 0)), false);
    three.AppendSegment(Segment3D(WorldPt3(6, 0, 0), WorldPt3(10, 0, 0)), false);
    straight.SetEdgeLine1(three);
    straight.SetEdgeLine5(three);
    straight.ThickenDown(out, 1, 1);
    EXPECT_NEAR(out.GetEdgeLine5().GetPoint(0).z, 1, 1e-9);
    EXPECT_NEAR(out.GetEdgeLine5().GetPoint(1).z, -1, 1e-9);
    straight.ThickenUp(out, 1, 1);
    EXPECT_NEAR(out.GetEdgeLine1().GetPoint(1).z, 1, 1e-9);
    EXPECT_NEAR(out.GetEdgeLine1().GetPoint(3).z, -1, 1e-9);
}

// Edges 2 and 3 start where edge 1 starts and ends: thickened down, the start of edge 2 moves off the
// first segment of a bent edge 1, the start of edge 3 off its last one.
TEST(BoxBodyReshape, ThickeningTheEndEdgesFollowsTheSegmentOfTheEdgeTheyMeet)
{
    BoxBody body = MakeBox(0, 10, 0, 20, 0, 2);
    EdgeLine3D bent(WorldPt3(0, 0, 0), WorldPt3(5, 0, 0));
    bent.AppendSegment(Segment3D(WorldPt3(5, 0, 0), WorldPt3(10, 0, 5)), false);
    body.SetEdgeLine1(bent);
    BoxBody out;
    body.ThickenDown(out, 1, 1);
    const double h = std::sqrt(0.5);
    ExpectPoint(out.GetEdgeLine6().GetPoint(0), 0, 0, 1);   // square to the first segment, along x
    ExpectPoint(out.GetEdgeLine7().GetPoint(0), 10 - h, 0, h);  // square to the last, at 45 degrees
}

TEST(BoxBodyReshape, SegmentNearestYAndRigidMoves)
{
    BoxBody body = MakeBox(0, 10, 0, 20, 0, 2);
    EdgeLine3D e(WorldPt3(0, 0, 0), WorldPt3(1, 0, 0));
    e.AppendSegment(Segment3D(WorldPt3(1, 0, 0), WorldPt3(1, 5, 0)), false);
    e.AppendSegment(Segment3D(WorldPt3(1, 5, 0), WorldPt3(1, 2, 0)), false);
    body.SetEdgeLine2(e);
    ExpectPoint(body.GetSegmentNearestY(0).GetEnd(), 1, 5, 0);
    EdgeLine3D twoUp(WorldPt3(0, 0, 0), WorldPt3(0, 1, 0));
    twoUp.AppendSegment(Segment3D(WorldPt3(0, 1, 0), WorldPt3(0, 3, 0)), false);
    body.SetEdgeLine2(twoUp);
    ExpectPoint(body.GetSegmentNearestY(0).GetEnd(), 0, 1, 0);

    BoxBody moved = MakeBox(0, 10, 0, 20, 0, 2);
    moved.MoveTo(WorldPt3(3, 4, 5));
    ExpectPoint(moved.GetReferenceCorner(), 3, 4, 5);
    ExpectPoint(moved.GetEdgeLine7().GetEndPoint(), 13, 24, 7);

    BoxBody turned;
    turned.SetEdgeLine0(BodyEdge(WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(1, 0, 0), WorldPt3(0, 0, 0),
                                 WorldPt3(0, 0, 0)));
    turned.RotateAboutY(90);
    ExpectPoint(turned.GetEdgeLine0().GetStartPoint(), 0, 0, 1);
    ExpectPoint(turned.GetEdgeLine0().GetNormalX(0), 0, 0, 1);
    turned.RotateAboutX(90);
    ExpectPoint(turned.GetEdgeLine0().GetEndPoint(), 0, 0, -1);
    ExpectPoint(turned.GetEdgeLine0().GetNormalX(0), 0, 0, 1);
}
