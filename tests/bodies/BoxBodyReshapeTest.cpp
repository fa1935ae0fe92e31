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
