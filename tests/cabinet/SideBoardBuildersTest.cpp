#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "BoardPartFixture.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/LeftSideBuilder.h"
#include "fronts/builders/RightSideBuilder.h"
#include "geometry/Extended2DPoly.h"
#include "cabinet/regeneration/BottomTopBuilder.h"
#include "cabinet/regeneration/TraverseBuilder.h"
#include "model/records/SpanValueTable.h"
#include "sdk/IHostDocument.h"

namespace {

// A rectangle of the front plane from (x0, y0) to (x1, y1).
Extended2DPoly Rect(double x0, double y0, double x1, double y1)
{
    Extended2DPoly p(x1 - x0, y1 - y0, 1);
    for (int i = 0; i < 4; ++i) {
        const WorldPt s = p.GetStartPoint(i), e = p.GetEndPoint(i);
        p.SetStartPoint(i, WorldPt(s.x + x0, s.y + y0));
        p.SetEndPoint(i, WorldPt(e.x + x0, e.y + y0));
    }
    return p;
}

class SideBoardBuildersTest : public BoardPartFixture {
protected:
    // A unit 1200 wide, 720 high and 560 deep drawn from the front, all boards 19.
    Extended2DPoly Outline()
    {
        MarkMaterialsFilled(unit);
        unit.SetOutlineKind(1);
        // The mode in which a middle side up to the top is a piece of the sides.
        unit.SetRotationModeForTesting(1);
        unit.SetHasTopBoard(true);
        unit.SetHasBottomBoard(true);
        unit.SetHasLeftSide(true);
        unit.SetHasRightSide(true);
        unit.SetTopBoardThickness(19);
        unit.SetBottomBoardThickness(19);
        unit.SetLeftSideThickness(19);
        unit.SetRightSideThickness(19);
        unit.SetHasBack(false);
        unit.SetHasPlinth(false);
        Extended2DPoly outline;
        outline.SetRectangle(1200, 720, 1);
        outline.StoreReferencePoints();
        unit.SetDimensions(outline, 1200, 720, 560);
        outline.ComputeEdgeNormals();
        return outline;
    }
    // Middle sides at the x positions, 19 thick, reaching top and bottom with the termination kinds.
    FrontNode* Divide(const std::vector<double>& xs, int32_t topKind, int32_t bottomKind)
    {
        auto root = std::make_unique<FrontNode>();
        root->SetId(0);
        root->SetOrientation('V');
        root->SetOutline(Rect(0, 0, 1200, 720));
        FrontNode* r = root.get();
        unit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
        FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
        std::vector<double> edges = xs;
        edges.insert(edges.begin(), 0);
        edges.push_back(1200);
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            FrontNode* c = r->AddChild("1", model);
            c->SetOutline(Rect(edges[i], 0, edges[i + 1], 720));
            if (i > 0) {
                c->SetDivider('M', 0, 19, 0);
                c->SetAbschlussKind1(topKind);
                c->SetAbschlussKind2(bottomKind);
            }
        }
        r->LinkNeighbours();
        return r;
    }

    CabinetUnit unit;
};

TEST_F(SideBoardBuildersTest, WithoutMiddleSidesEachBoardIsOnePiece)
{
    Extended2DPoly outline = Outline();
    const CADObject cabinet = NewCabinet();
    LeftSideBuilder left(&unit);
    left.Build(outline, cabinet);
    ASSERT_EQ(1u, left.GetBuiltPieces().size());
    const side_boards::BuiltPiece& p = left.GetBuiltPieces()[0];
    EXPECT_EQ(-3, p.previousId);
    EXPECT_EQ(-4, p.id);
    EXPECT_EQ('P', p.codes.GetTopKind()) << "corner kind 'S'";
    EXPECT_NE(nullptr, left.GetPart());

    unit.SetCornerKindTopLeft('G');
    unit.SetCornerKindBottomLeft('X');
    left.Build(outline, cabinet);
    EXPECT_EQ('M', left.GetBuiltPieces()[0].codes.GetTopKind());
    EXPECT_EQ('I', left.GetBuiltPieces()[0].codes.GetBottomKind());
    unit.SetHasTopBoard(false);
    left.Build(outline, cabinet);
    EXPECT_EQ('P', left.GetBuiltPieces()[0].codes.GetTopKind()) << "neither top board nor traverse";

    BottomTopBuilder bottom(&unit);
    bottom.Build(outline, cabinet);
    ASSERT_EQ(1u, bottom.GetBuiltPieces().size());
    EXPECT_EQ(0, bottom.GetBuiltPieces()[0].minX);
    EXPECT_EQ(1200, bottom.GetBuiltPieces()[0].maxX);
    EXPECT_EQ('I', bottom.GetBuiltPieces()[0].codes.GetRightKind()) << "bottom-right corner 'S'";
    EXPECT_NE(nullptr, bottom.GetPart(true));
}

TEST_F(SideBoardBuildersTest, AMiddleSideCutsTheLeftSideAndTheBottom)
{
    Extended2DPoly outline = Outline();
    Divide({600}, 2, 2);
    const CADObject cabinet = NewCabinet();
    LeftSideBuilder left(&unit);
    left.Build(outline, cabinet);
    const std::vector<side_boards::BuiltPiece>& pieces = left.GetBuiltPieces();
    ASSERT_EQ(2u, pieces.size());
    EXPECT_DOUBLE_EQ(609.5, pieces[0].maxX);
    EXPECT_EQ('M', pieces[0].codes.GetTopKind()) << "\"AbGl\"";
    EXPECT_DOUBLE_EQ(590.5, pieces[1].minX);
    EXPECT_EQ('I', pieces[1].codes.GetBottomKind());
    EXPECT_EQ('I', pieces[1].codes.GetLeftKind());
    EXPECT_EQ(pieces[0].id, pieces[1].previousId);
    EXPECT_DOUBLE_EQ(590.5, pieces[1].previousCut);
    // The middle side's board: 19 thick at the cut, set into the bottom board, through to the top.
    BoxBody middle = left.GetPieceBody(0);
    middle.UpdateBounds();
    EXPECT_DOUBLE_EQ(590.5, middle.GetMinX());
    EXPECT_DOUBLE_EQ(609.5, middle.GetMaxX());
    EXPECT_DOUBLE_EQ(19, middle.GetMinY());
    EXPECT_DOUBLE_EQ(720, middle.GetMaxY());

    BottomTopBuilder bottom(&unit);
    bottom.Build(outline, cabinet);
    const std::vector<side_boards::BuiltPiece>& b = bottom.GetBuiltPieces();
    ASSERT_EQ(2u, b.size());
    EXPECT_DOUBLE_EQ(609.5, b[0].maxX);
    EXPECT_DOUBLE_EQ(590.5, b[1].minX);
    EXPECT_EQ('M', b[0].codes.GetRightKind());
    EXPECT_EQ('I', b[1].codes.GetLeftKind());
    EXPECT_EQ(19, b[0].thicknesses.GetRight());
    EXPECT_EQ(19, b[1].thicknesses.GetLeft());
    EXPECT_NE(bottom.GetPart(true), bottom.GetPart(false));

    // The cut edges keep the codes the cut gives them (the smaller-x piece's its right, the rest's its left):
    // every piece of either side is then a board of the unit's height, the middle side's included. Were a cut
    // edge coded as a bottom edge, the piece's face at the cut would shrink to the top corner and the board
    // built on it to no height at all (a 560 x 0 part in the lists).
    RightSideBuilder right(&unit);
    right.Build(outline, cabinet);
    for (const auto* built : {&left.GetBuiltPieces(), &right.GetBuiltPieces()}) {
        ASSERT_EQ(2u, built->size());
        for (const side_boards::BuiltPiece& p : *built) {
            WorldCube bounds;
            ASSERT_TRUE(Host().Document().Get3DBounds(p.group, bounds));
            EXPECT_GE(bounds.maxZ - bounds.minZ, 701 - 1e-9) << p.minX << " to " << p.maxX;
            EXPECT_NEAR(19, bounds.maxX - bounds.minX, 1e-9) << p.minX << " to " << p.maxX;
        }
    }
    for (const Drawn& d : Pieces(cabinet))
        if (d.hasRecord) {
            EXPECT_GE(std::min(d.record.GetLength(), d.record.GetWidth()), 560) << d.record.GetPartType();
        }

    // A paired middle side cuts at its position.
    unit.GetFrontNode()->GetSecondChild()->SetPaired(true);
    left.Build(outline, cabinet);
    ASSERT_EQ(2u, left.GetBuiltPieces().size());
    EXPECT_DOUBLE_EQ(600, left.GetBuiltPieces()[0].maxX);
    EXPECT_DOUBLE_EQ(600, left.GetBuiltPieces()[1].minX);
    EXPECT_EQ('P', left.GetBuiltPieces()[1].codes.GetBottomKind()) << "termination kind 3 of 0";
}

// In any other mode the front tree builds the middle side's board: the sides stay one board each, full
// height past a middle side that divides the top, and only the bottom and the top are cut at it.
TEST_F(SideBoardBuildersTest, OutsideModeOneAMiddleSideThroughTheTopLeavesTheSidesWhole)
{
    Extended2DPoly outline = Outline();
    unit.SetRotationModeForTesting(0);
    Divide({600}, 1, 1);
    const CADObject cabinet = NewCabinet();
    LeftSideBuilder left(&unit);
    RightSideBuilder right(&unit);
    left.Build(outline, cabinet);
    right.Build(outline, cabinet);
    for (const auto* pieces : {&left.GetBuiltPieces(), &right.GetBuiltPieces()}) {
        ASSERT_EQ(1u, pieces->size());
        EXPECT_EQ(-4, pieces->front().id);
        EXPECT_EQ('P', pieces->front().codes.GetTopKind()) << "the top corner's own kind, 'S'";
    }
    BoxBody l = left.GetPieceBody(0), r = right.GetPieceBody(0);
    l.UpdateBounds();
    r.UpdateBounds();
    EXPECT_DOUBLE_EQ(0, l.GetMinX());
    EXPECT_DOUBLE_EQ(19, l.GetMaxX());
    EXPECT_DOUBLE_EQ(1181, r.GetMinX());
    EXPECT_DOUBLE_EQ(1200, r.GetMaxX());
    BottomTopBuilder bottom(&unit);
    bottom.Build(outline, cabinet);
    EXPECT_EQ(2u, bottom.GetBuiltPieces().size()) << "the bottom still ends at the middle side";
}

TEST_F(SideBoardBuildersTest, FiveCutsKeepEveryPiece)
{
    Extended2DPoly outline = Outline();
    Divide({200, 400, 600, 800, 1000}, 1, 1);
    const CADObject cabinet = NewCabinet();
    LeftSideBuilder left(&unit);
    RightSideBuilder right(&unit);
    BottomTopBuilder bottom(&unit);
    left.Build(outline, cabinet);
    right.Build(outline, cabinet);
    bottom.Build(outline, cabinet);
    EXPECT_EQ(6u, left.GetBuiltPieces().size());
    EXPECT_EQ(6u, right.GetBuiltPieces().size());
    EXPECT_EQ(6u, bottom.GetBuiltPieces().size());
    for (const auto* list : {&left.GetBuiltPieces(), &right.GetBuiltPieces(), &bottom.GetBuiltPieces()})
        for (const side_boards::BuiltPiece& p : *list)
            EXPECT_NE(nullptr, p.group);
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(i == 0 ? 0 : 200 * i - 9.5, left.GetBuiltPieces()[size_t(i)].minX) << i;
        EXPECT_DOUBLE_EQ(i == 5 ? 1200 : 200 * (i + 1) + 9.5, bottom.GetBuiltPieces()[size_t(i)].maxX) << i;
    }
    EXPECT_EQ(-4, right.GetBuiltPieces().back().id);
    EXPECT_DOUBLE_EQ(990.5, right.GetBuiltPieces().back().minX);
}

TEST_F(SideBoardBuildersTest, SidesToTheFloorExtendOnlyTheLastPieceOverThePlinth)
{
    const Extended2DPoly drawn = Outline();
    Divide({600}, 2, 2);
    unit.SetHasPlinth(true);
    unit.SetPlinthHeight(100);
    // A face frame stands on the carcass front: the sides stay on the plinth. Sides that run down to the
    // floor reach over it.
    const struct {
        char faceFrame;
        bool sidesToBottom;
        double lastMin;
    } cases[] = {{'A', false, 19}, {'N', true, -100}, {'A', true, -100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.faceFrame << " " << c.sidesToBottom);
        unit.SetFaceFrameKind(c.faceFrame);
        unit.SetHasSidesToBottom(c.sidesToBottom);
        Extended2DPoly outline = drawn;
        const CADObject cabinet = NewCabinet();
        LeftSideBuilder left(&unit);
        left.Build(outline, cabinet);
        ASSERT_EQ(2u, left.GetBuiltPieces().size());
        EXPECT_EQ('P', left.GetBuiltPieces()[0].codes.GetBottomKind());
        if (c.sidesToBottom) {
            EXPECT_EQ('P', left.GetBuiltPieces()[1].codes.GetBottomKind()) << "the last piece stands on the floor";
        }
        BoxBody last = left.GetPieceBody(0);
        last.UpdateBounds();
        EXPECT_DOUBLE_EQ(c.lastMin, last.GetMinY()) << "on the bottom board, or down over the plinth";
        WorldCube first;
        ASSERT_TRUE(Host().Document().Get3DBounds(left.GetBuiltPieces()[0].group, first));
        EXPECT_NEAR(0, first.minY, 1e-9) << "the first piece is not extended";
    }
}

TEST_F(SideBoardBuildersTest, ABackOfKindSixMitresTheSideUnlessNoBackPanelReachesIt)
{
    Extended2DPoly outline = Outline();
    unit.SetHasBack(true);
    unit.SetBackKind(6);
    const CADObject cabinet = NewCabinet();
    LeftSideBuilder left(&unit);
    left.Build(outline, cabinet);
    EXPECT_EQ('M', left.GetBuiltPieces()[0].codes.GetBackKind()) << "no front tree";
    FrontNode* root = Divide({600}, 0, 0);
    left.Build(outline, cabinet);
    EXPECT_EQ('M', left.GetBuiltPieces()[0].codes.GetBackKind()) << "the left column has a back panel";
    root->SetElementFlag(false);
    root->GetFirstChild()->SetElementFlag(false);
    left.Build(outline, cabinet);
    EXPECT_EQ('P', left.GetBuiltPieces()[0].codes.GetBackKind());
}

TEST_F(SideBoardBuildersTest, RangeTablesGiveTheFrontJoint)
{
    Extended2DPoly outline = Outline();
    unit.GetLeftSpanTable().AddSpan(0, 100, false, false, true);
    unit.GetLeftSpanTable().SetSpanValue(0, 100, 22);
    const CADObject cabinet = NewCabinet();
    LeftSideBuilder left(&unit);
    left.Build(outline, cabinet);
    EXPECT_EQ('M', left.GetBuiltPieces()[0].codes.GetFrontKind());
    RightSideBuilder right(&unit);
    right.Build(outline, cabinet);
    EXPECT_EQ('P', right.GetBuiltPieces()[0].codes.GetFrontKind()) << "the right side reads its own table";
}

// Each piece of the bottom takes the front joint of the bottom's range table where it starts: its value
// where the range has one, none (a plain front) where it has not.
TEST_F(SideBoardBuildersTest, EachBottomPieceTakesTheFrontJointOfItsOwnRange)
{
    Extended2DPoly outline = Outline();
    Divide({600}, 2, 2);
    unit.GetBottomSpanTable().AddSpan(0, 600, false, false, false);
    unit.GetBottomSpanTable().AddSpan(600, 1200, true, false, false);
    unit.GetBottomSpanTable().SetSpanValue(600, 1200, 30);
    const CADObject cabinet = NewCabinet();
    BottomTopBuilder bottom(&unit);
    bottom.Build(outline, cabinet);
    const std::vector<side_boards::BuiltPiece>& b = bottom.GetBuiltPieces();
    ASSERT_EQ(2u, b.size());
    EXPECT_EQ('P', b[0].codes.GetFrontKind());
    EXPECT_EQ(0, b[0].thicknesses.GetFront());
    EXPECT_EQ('M', b[1].codes.GetFrontKind());
    EXPECT_EQ(30, b[1].thicknesses.GetFront());

    unit.GetBottomSpanTable().SetSpanValue(0, 600, 22);
    bottom.Build(outline, cabinet);
    ASSERT_EQ(2u, b.size());
    EXPECT_EQ('M', b[0].codes.GetFrontKind());
    EXPECT_EQ(22, b[0].thicknesses.GetFront());
    EXPECT_EQ(30, b[1].thicknesses.GetFront());
}

TEST_F(SideBoardBuildersTest, AMiddleSideUpToTheTopSplitsTheTopBoardAndBothStretchers)
{
    Extended2DPoly outline = Outline();
    unit.SetHasFrontDivision(true);
    Divide({600}, 1, 1);
    // A joint along the top's right half: the segment there takes the front letter 'M'.
    unit.GetTopSpanTable().AddSpan(605, 1200, false, false, true);
    unit.GetTopSpanTable().SetSpanValue(605, 1200, 22);
    const CADObject cabinet = NewCabinet();
    const auto segments = [&](int kind) {
        std::vector<TraverseBuilder::Segment> out;
        for (const TraverseBuilder::Segment& s : unit.GetTraverseBuilder()->GetSegments())
            if (s.kind == kind)
                out.push_back(s);
        return out;
    };
    unit.GetTraverseBuilder()->Build(&outline, cabinet);
    const std::vector<TraverseBuilder::Segment> top = segments(0);
    ASSERT_EQ(2u, top.size());
    // Termination kind 1: both segments stop at the middle side's faces.
    EXPECT_NEAR(590.5, top[0].maxX, 0.01);
    EXPECT_NEAR(609.5, top[1].minX, 0.01);
    EXPECT_EQ('P', top[0].front);
    EXPECT_EQ('M', top[1].front);

    unit.SetHasTopBoard(false);
    unit.SetHasFrontTraverse(true);
    unit.SetFrontTraverseDepth(80);
    unit.SetFrontTraverseThickness(19);
    unit.SetHasBackTraverse(true);
    unit.SetBackTraverseDepth(80);
    unit.SetBackTraverseThickness(19);
    unit.GetTraverseBuilder()->Build(&outline, cabinet);
    EXPECT_EQ(0u, segments(0).size());
    EXPECT_EQ(2u, segments(1).size());
    EXPECT_EQ(2u, segments(2).size());
}

// Where a middle side up to the top cuts the top board, by the way it meets the top (its first termination
// kind) and, for a double partition, by the way its second board does (its third): the piece before it ends
// at 600 less what the middle side takes of it, the piece after it starts at 600 plus that.
TEST_F(SideBoardBuildersTest, TheTopBoardIsCutAtAMiddleSideByItsTerminationKinds)
{
    const struct {
        const char* what;
        bool paired;
        int32_t first, third;
        double end, start;  // the first piece's end and the second's start
    } cases[] = {
        {"under the top", false, 1, 0, 590.5, 609.5},
        {"half under the top, mitred", false, 2, 0, 609.5, 609.5},
        {"the top over it, mitred", false, 3, 0, 590.5, 590.5},
        {"double, under the top, the second board under it too", true, 1, 1, 581, 619},
        {"double, under the top, the second board through", true, 1, 0, 581, 600},
        {"double, under the top, the second board mitred", true, 1, 3, 581, 600},
        {"double, the top through the first board, the second under it", true, 0, 1, 600, 619},
        {"double, the top through the first board, the second mitred", true, 0, 3, 600, 600},
        {"double, mitred, the second board under the top", true, 2, 1, 600, 619},
        {"double, mitred, the second board through", true, 2, 0, 600, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Extended2DPoly outline = Outline();
        unit.SetHasFrontDivision(true);
        FrontNode* root = Divide({600}, c.first, 1);
        FrontNode* middle = root->GetFirstChild()->GetNextSibling();
        middle->SetPaired(c.paired);
        middle->SetAbschlussKind3(c.third);
        const CADObject cabinet = NewCabinet();
        unit.GetTraverseBuilder()->Build(&outline, cabinet);
        std::vector<TraverseBuilder::Segment> top;
        for (const TraverseBuilder::Segment& s : unit.GetTraverseBuilder()->GetSegments())
            if (s.kind == 0)
                top.push_back(s);
        ASSERT_EQ(2u, top.size());
        EXPECT_NEAR(c.end, top[0].maxX, 0.01);
        EXPECT_NEAR(c.start, top[1].minX, 0.01);
    }
    // A middle side the top runs over (kind 0) leaves it whole.
    Extended2DPoly outline = Outline();
    Divide({600}, 0, 1);
    const CADObject cabinet = NewCabinet();
    unit.GetTraverseBuilder()->Build(&outline, cabinet);
    int pieces = 0;
    for (const TraverseBuilder::Segment& s : unit.GetTraverseBuilder()->GetSegments())
        pieces += s.kind == 0;
    EXPECT_EQ(1, pieces);
}

TEST_F(SideBoardBuildersTest, ABackRebateThatFillsTheBottomIsNotInIt)
{
    Extended2DPoly outline = Outline();
    unit.SetHasBack(true);
    unit.SetBackKind(2);
    unit.SetBackInBottomBoard(true);
    unit.SetBackWidth(10);
    unit.SetBottomDistanceBack(5);
    const CADObject cabinet = NewCabinet();
    BottomTopBuilder bottom(&unit);
    for (double rebate : {18.9995, 10.0}) {
        unit.SetBackRebateBottom(rebate);
        CADObject(cabinet).DeleteMembers();
        bottom.Build(outline, cabinet);
        const std::vector<Drawn> pieces = Pieces(cabinet);
        ASSERT_FALSE(pieces.empty());
        const bool grooved = pieces[0].record.GetMachiningValue(2) > 0;
        EXPECT_EQ(rebate < 18, grooved) << rebate;
    }
}

// A back let into a side grooves it: on a unit drawn from the front also where the side meets the top or
// the bottom in a mitre.
TEST_F(SideBoardBuildersTest, EachSideIsGroovedForItsBackAlsoAtAMitredCorner)
{
    Extended2DPoly outline = Outline();
    unit.SetHasBack(true);
    unit.SetBackKind(2);
    unit.SetHasBackInLeftSide(true);
    unit.SetHasBackInRightSide(true);
    unit.SetBackWidth(10);
    unit.SetBackRebateLeft(11);
    unit.SetBackRebateRight(12);
    const CADObject cabinet = NewCabinet();
    LeftSideBuilder left(&unit);
    RightSideBuilder right(&unit);
    for (const bool onRight : {false, true})
        for (const auto& [top, bottom] : {std::pair{'S', 'S'}, {'G', 'S'}, {'S', 'G'}, {'G', 'G'}}) {
            SCOPED_TRACE(testing::Message() << (onRight ? "right " : "left ") << top << bottom);
            unit.SetCornerKindTopLeft(top);
            unit.SetCornerKindBottomLeft(bottom);
            unit.SetCornerKindTopRight(top);
            unit.SetCornerKindBottomRight(bottom);
            CADObject(cabinet).DeleteMembers();
            if (onRight)
                right.Build(outline, cabinet);
            else
                left.Build(outline, cabinet);
            std::vector<CuttingListInfo> sides;
            for (const Drawn& d : Pieces(cabinet))
                if (d.hasRecord)
                    sides.push_back(d.record);
            ASSERT_EQ(1u, sides.size());
            EXPECT_EQ(onRight ? 31 : 0, sides[0].GetPartType());
            EXPECT_EQ(10, sides[0].GetMachiningValue(1)) << "the groove as wide as the back";
            EXPECT_EQ(onRight ? 12 : 11, sides[0].GetMachiningValue(2)) << "and the side's rebate deep";
        }
}

TEST_F(SideBoardBuildersTest, TheUnitAnswersItsNotchVariant)
{
    Extended2DPoly outline = Outline();
    EXPECT_FALSE(unit.HasNotchVariant(outline));
    FrontNode* root = Divide({600}, 2, 2);
    root->GetFirstChild()->SetAKH(5);
    EXPECT_TRUE(unit.HasNotchVariant(outline));
    unit.SetCornerKindTopRight('G');
    EXPECT_FALSE(unit.HasNotchVariant(outline));
}

// The profile points of every polygon drawn under h.
void ProfilePoints(MCObjectHandle h, std::vector<WorldPt>& out)
{
    IHostDocument& d = Host().Document();
    for (MCObjectHandle m = d.FirstMember(h); m; m = d.NextObject(m)) {
        const int16_t n = d.GetVertexCount(m);
        for (int16_t i = 1; i <= n; ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            if (d.GetVertex(m, i, p, type, radius))
                out.push_back(p);
        }
        ProfilePoints(m, out);
    }
}

// A left side notched for its fronts: each notch as deep as the front tree asks, at the front and the back.
TEST_F(SideBoardBuildersTest, ANotchedLeftSideIsNotchedAsDeepAsItsFrontsNotches)
{
    Extended2DPoly outline = Outline();
    FrontNode* root = Divide({600}, 2, 2);
    root->GetFirstChild()->SetAKH(5);
    root->GetFirstChild()->SetAKV(7);
    ASSERT_TRUE(unit.HasNotchVariant(outline));
    const CADObject cabinet = NewCabinet();
    LeftSideBuilder left(&unit);
    left.Build(outline, cabinet);
    std::vector<WorldPt> points;
    ProfilePoints(cabinet.GetHandle(), points);
    std::set<double> depths;
    for (const WorldPt& p : points)
        depths.insert(p.y);
    // The board's 560 of depth, its front notch 7 and its back notch 5 deep.
    EXPECT_EQ((std::set<double>{0, 7, 555, 560}), depths);
}

TEST(BoxFaceOrderTest, QuarterTurnsPermuteTheFaces)
{
    BoxFaceOrder o;
    EXPECT_EQ(6, o.GetFace(6));
    o.Apply(1, 2);  // A
    const int a[6] = {3, 2, 0, 1, 4, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a[i], o.GetFace(i)) << i;
    o.Apply(1, 0);  // A' undoes A
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i, o.GetFace(i));
    o.Apply(2, 9);  // C
    EXPECT_EQ(4, o.GetFace(2));
    o.Apply(7, 1);
    EXPECT_EQ(4, o.GetFace(2)) << "no such axis: nothing";
}

}  // namespace

namespace {

// The user's job: a unit whose front code holds a middle side ending in the bottom, regenerated (the
// regeneration builds its tree from the code); the drawing holds two bottom-board pieces and both sides.
TEST_F(SideBoardBuildersTest, ARegeneratedUnitWithAMiddleSideEndingInTheBottom)
{
    Extended2DPoly outline = Outline();
    FrontNode* root = Divide({600}, 0, 2);
    root->GetFirstChild()->SetSizeText("600");
    root->GetLastChild()->SetSizeText(" ");
    TXString code;
    root->WriteFrontCode(code, &unit);
    unit.GetFrontAufteilungModel()->FreeTree();
    unit.SetFrontCode(code, false);
    unit.SetHasFrontDivision(true);
    const CADObject cabinet = NewCabinet();
    unit.RegenerateObject(&outline, cabinet, false, false, false);
    int left = 0, right = 0, bottom = 0;
    for (const Drawn& d : Pieces(cabinet)) {
        if (!d.hasRecord)
            continue;
        left += d.record.GetPartType() == 0;
        right += d.record.GetPartType() == 31;
        bottom += d.record.GetPartType() == 1;
    }
    EXPECT_EQ(1, left);
    EXPECT_EQ(1, right);
    EXPECT_EQ(2, bottom);
    EXPECT_NE(nullptr, unit.GetLeftSidePart());
    EXPECT_NE(nullptr, unit.GetRightSidePart());
    EXPECT_NE(unit.GetBottomTopPart(true), unit.GetBottomTopPart(false));
}

}  // namespace

namespace {

// A unit drawn from its side (outline kind 2: depth across, height up, the width into the drawing), 1200
// wide with a middle side at 600 that ends in the bottom: the bottom is two boards, one each side of it.
TEST_F(SideBoardBuildersTest, ASideViewUnitCutsItsBottomAtTheMiddleSide)
{
    MarkMaterialsFilled(unit);
    unit.SetOutlineKind(2);
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
    unit.SetHasLeftSide(true);
    unit.SetHasRightSide(true);
    unit.SetHasBack(false);
    unit.SetHasPlinth(false);
    Extended2DPoly outline;
    outline.SetRectangle(560, 720, 2);
    outline.StoreReferencePoints();
    unit.SetDimensions(outline, 1200, 720, 560);
    outline.ComputeEdgeNormals();
    FrontNode* root = Divide({600}, 0, 2);
    root->GetFirstChild()->SetSizeText("600");
    root->GetLastChild()->SetSizeText(" ");
    TXString code;
    root->WriteFrontCode(code, &unit);
    unit.GetFrontAufteilungModel()->FreeTree();
    unit.SetFrontCode(code, false);
    unit.SetHasFrontDivision(true);
    const CADObject cabinet = NewCabinet();
    unit.RegenerateObject(&outline, cabinet, false, false, false);
    std::vector<double> lengths;
    for (const Drawn& d : Pieces(cabinet))
        if (d.hasRecord && d.record.GetPartType() == 1)
            lengths.push_back(std::max(d.record.GetLength(), d.record.GetWidth()));
    ASSERT_EQ(2u, lengths.size());
    for (double length : lengths)
        EXPECT_LT(length, 700) << "a board of one side of the middle side, not the whole width";
    // Together they span the width between the sides, as the pieces of a front view's bottom do.
    EXPECT_DOUBLE_EQ(1200 - 2 * 19, lengths[0] + lengths[1]);
}

// A unit drawn from its side, 560 deep and 720 high, whose front slants: its foot set back 100 (the front
// leans out as it rises) or its top (it leans back). The bottom and top boards' front edges follow the slant,
// butted or mitred carcass alike: a board at the set-back corner reaches as far forward as the front does
// at its inner face (2.64 short of the corner, 19 in from it), the other reaches the front's far corner,
// and each is listed as deep as its longer face.
TEST_F(SideBoardBuildersTest, ASideViewUnitsBottomAndTopFollowASlantedFront)
{
    struct Case {
        char joint;
        bool foot;  // the foot set back, else the top
        double bottomFront, topFront;
    };
    const double inner = 100 - 100.0 * 19 / 720;
    const Case cases[] = {
        {'G', true, inner, 0},
        {'M', true, inner, 0},
        {'G', false, 0, inner},
        {'M', false, 0, inner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "joint " << c.joint << (c.foot ? ", foot" : ", top") << " set back");
        CabinetUnit u;
        MarkMaterialsFilled(u);
        u.SetOutlineKind(2);
        u.SetHasTopBoard(true);
        u.SetHasBottomBoard(true);
        u.SetHasLeftSide(true);
        u.SetHasRightSide(true);
        u.SetHasBack(false);
        u.SetHasPlinth(false);
        u.SetCarcassJointKind(c.joint);
        // Edge 0 the front (up from the foot), 1 the top, 2 the back, 3 the bottom.
        Extended2DPoly outline;
        outline.SetRectangle(560, 720, 2);
        outline.SetSideCode(0, 5);
        outline.SetSideCode(2, 6);
        const WorldPt corner = c.foot ? outline.GetStartPoint(0) : outline.GetEndPoint(0);
        const WorldPt to(corner.x + 100, corner.y);
        if (c.foot) {
            outline.SetStartPoint(0, to);
            outline.SetEndPoint(3, to);
        } else {
            outline.SetEndPoint(0, to);
            outline.SetStartPoint(1, to);
        }
        outline.StoreReferencePoints();
        u.SetDimensions(outline, 1200, 720, 560);
        outline.ComputeEdgeNormals();
        const CADObject cabinet = NewCabinet();
        u.RegenerateObject(&outline, cabinet, false, false, false);
        std::map<int16_t, std::pair<double, double>> boards;  // part type: drawn front, listed depth
        for (const Drawn& d : Pieces(cabinet)) {
            WorldCube b;
            if (d.hasRecord && Host().Document().Get3DBounds(d.object, b))
                boards[d.record.GetPartType()] = {b.minY, d.record.GetWidth()};
        }
        ASSERT_EQ(1u, boards.count(1));
        ASSERT_EQ(1u, boards.count(32));
        EXPECT_NEAR(c.bottomFront, boards[1].first, 1e-9) << "the bottom";
        EXPECT_NEAR(560 - c.bottomFront, boards[1].second, 1e-9) << "the bottom";
        EXPECT_NEAR(c.topFront, boards[32].first, 1e-9) << "the top";
        EXPECT_NEAR(560 - c.topFront, boards[32].second, 1e-9) << "the top";
    }
}

}  // namespace
