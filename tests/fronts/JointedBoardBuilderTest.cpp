/*
 * Checks a builder that cuts the board for one side of an enclosing box, where joint codes decide
 * how the board meets its neighbours. SetUp takes the box, codes, thicknesses and a template
 * record and has to come before Build, which leaves the board in piece 0 and its measures in
 * record 0. Code 'P' runs through, 'I' is set in and 'M' is mitred. The expected numbers follow
 * from the box size and a thickness of 19.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BodyFixtures.h"
#include "fronts/builders/JointedBoardBuilder.h"

namespace {

// An enclosing body 600 wide, 720 high and 560 deep.
BoxBody Box() { return MakeBox(0, 600, 0, 720, 0, 560); }

// With one thickness on all sides, a set-in end takes off 19 and two of them 38.
BoundaryThicknesses Nineteen()
{
    BoundaryThicknesses t;
    t.SetAll(19);
    return t;
}

// Builds side 0, whose board is thin in y, and returns the piece by value so that it outlives the
// local builder.
BoxBody BuildTop(const SideCodes& codes)
{
    JointedBoardBuilder b;
    b.SetUp(Box(), codes, Nineteen(), CuttingListInfo());
    b.Build(0, 0);
    EXPECT_EQ(1, b.GetPieceCount());
    return b.GetPiece(0);
}

// Compares edges number by number, start with start and end with end, so equal shapes with edges
// numbered or directed differently do not match.
void ExpectSameEdges(const BoxBody& a, const BoxBody& b)
{
    for (int e = 0; e < 12; ++e) {
        const WorldPt3 s1 = a.GetEdgeLine(e).GetStartPoint(), s2 = b.GetEdgeLine(e).GetStartPoint();
        const WorldPt3 e1 = a.GetEdgeLine(e).GetEndPoint(), e2 = b.GetEdgeLine(e).GetEndPoint();
        EXPECT_NEAR(0, std::fabs(s1.x - s2.x) + std::fabs(s1.y - s2.y) + std::fabs(s1.z - s2.z), 1e-9) << e;
        EXPECT_NEAR(0, std::fabs(e1.x - e2.x) + std::fabs(e1.y - e2.y) + std::fabs(e1.z - e2.z), 1e-9) << e;
    }
}

TEST(JointedBoardBuilderTest, FourRunningThroughCodesGiveTheBareSlab)
{
    BoxBody slab;
    Box().MakeOffsetLayer(slab, 0, 0, 19);
    ExpectSameEdges(slab, BuildTop(SideCodes('P')));
    // A code that is no joint counts as running through.
    ExpectSameEdges(slab, BuildTop(SideCodes('X')));
}

TEST(JointedBoardBuilderTest, SetInEndsShortenTheBoardAndAMitreKeepsTheOuterFace)
{
    SideCodes codes('P');
    codes.SetSide2('I');
    codes.SetSide3('I');
    BoxBody top = BuildTop(codes);
    // The extents are read from stored bounds, which have to be brought up to date first.
    top.UpdateBounds();
    EXPECT_NEAR(600 - 38, top.GetExtentX(), 1e-9);
    EXPECT_NEAR(19, top.GetExtentY(), 1e-9);
    EXPECT_NEAR(560, top.GetExtentZ(), 1e-9);
    // Square ends: outer (face 0) and inner edges start at the same x.
    EXPECT_NEAR(19, top.GetEdgeLine0().GetStartPoint().x, 1e-9);
    EXPECT_NEAR(19, top.GetEdgeLine1().GetStartPoint().x, 1e-9);

    // Side 3 stays set in, so the outer edge runs from 0 to 600 - 19 = 581, while the inner one
    // starts at 19.
    codes.SetSide2('M');
    const BoxBody mitred = BuildTop(codes);
    EXPECT_NEAR(0, mitred.GetEdgeLine0().GetStartPoint().x, 1e-9) << "outer edge keeps the full length";
    EXPECT_NEAR(19, mitred.GetEdgeLine1().GetStartPoint().x, 1e-9) << "inner edge ends 19 short";
    EXPECT_NEAR(581, mitred.GetEdgeLine0().GetEndPoint().x, 1e-9);
}

TEST(JointedBoardBuilderTest, TheRecordTakesTheExtentsOfTheBuiltBoard)
{
    SideCodes codes('P');
    codes.SetSide0('I');
    codes.SetSide1('I');
    JointedBoardBuilder b;
    CuttingListInfo templ;
    templ.SetRemark("left");
    b.SetUp(Box(), codes, Nineteen(), templ);
    b.Build(2, 2);
    const CuttingListInfo* r = b.GetCuttingListInfo(0);
    ASSERT_NE(nullptr, r);
    // The fields follow the axes x, y and z, not the board's own shape: the board on side 2 is
    // thin in x, so its 19 is the length.
    EXPECT_NEAR(19, r->GetLength(), 1e-9);
    EXPECT_NEAR(720 - 38, r->GetWidth(), 1e-9);
    EXPECT_NEAR(560, r->GetThickness(), 1e-9);
    EXPECT_EQ("left", std::string(b.CopyCuttingListInfo(5).GetRemark().bytes())) << "records 1-5 keep the template";
    EXPECT_EQ(0, b.CopyCuttingListInfo(5).GetLength());
}

TEST(JointedBoardBuilderTest, IndicesOutsideTheSlotsAreIgnored)
{
    JointedBoardBuilder b;
    EXPECT_EQ(0, b.GetPieceCount());
    b.SetPieceCount(3);
    EXPECT_EQ(3, b.GetPieceCount());
    // A count of 5 is not accepted and leaves 0, not the earlier 3.
    b.SetPieceCount(5);
    EXPECT_EQ(0, b.GetPieceCount());
    b.SetPiece(6, Box());
    BoxBody p6 = b.GetPiece(6);
    p6.UpdateBounds();
    EXPECT_EQ(0, p6.GetExtentX());
    EXPECT_EQ(nullptr, b.GetCuttingListInfo(6));
    EXPECT_EQ(nullptr, b.GetCuttingListInfo(-1));
    // A side outside 0 to 5 builds an empty piece 0.
    b.SetUp(Box(), SideCodes('I'), Nineteen(), CuttingListInfo());
    b.Build(0, 7);
    EXPECT_EQ(1, b.GetPieceCount());
    BoxBody p0 = b.GetPiece(0);
    p0.UpdateBounds();
    EXPECT_EQ(0, p0.GetExtentX());
}

TEST(JointedBoardBuilderTest, RotationTurnsPieceZeroAboutTheAxis)
{
    JointedBoardBuilder b;
    b.SetUp(Box(), SideCodes('P'), Nineteen(), CuttingListInfo());
    b.Build(0, 0);
    // A copy is needed because rotating changes the piece inside the builder.
    const BoxBody before = b.GetPiece(0);
    b.RotatePiece(Segment3D(WorldPt3(10, 0, 20), WorldPt3(10, 50, 20)), 0);
    ExpectSameEdges(before, b.GetPiece(0));

    // About a vertical axis through (0, 0, 0) by 90 degrees: (x, y, z) -> (-z, y, x).
    b.RotatePiece(Segment3D(WorldPt3(0, 0, 0), WorldPt3(0, 1, 0)), 90);
    // By this rule (600, 720, 560) goes to (-560, 720, 600). The copy still serves as the start,
    // since the turn by 0 changed nothing.
    const WorldPt3 p = before.GetEdgeLine0().GetEndPoint();
    const WorldPt3 q = b.GetPiece(0).GetEdgeLine0().GetEndPoint();
    EXPECT_NEAR(-p.z, q.x, 1e-9);
    EXPECT_NEAR(p.y, q.y, 1e-9);
    EXPECT_NEAR(p.x, q.z, 1e-9);
}

}  // namespace
