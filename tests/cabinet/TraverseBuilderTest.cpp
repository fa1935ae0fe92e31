/*
 * Builds the top board and the front and back stretchers of a cabinet unit and checks the pieces
 * drawn. FrontOutline prepares a unit with a top board alone, a test then changes what it is
 * about, and Build empties the container, runs TraverseBuilder and returns the pieces. Most checks
 * read the cutting list record of the first piece: its part type, bounding cube and the machining
 * values that describe the groove for the back. The builder also keeps the ends and parts of its
 * last run, which some tests query after building.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardPartFixture.h"
#include "model/unit/InteriorModel.h"
#include "cabinet/regeneration/TraverseBuilder.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "sdk/NativePath.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/DediroVedodir.h"

namespace {

class TraverseBuilderTest : public BoardPartFixture {
protected:
    // A unit 600 wide and 720 high drawn from the front, with a top board of 19 and no stretchers.
    static Extended2DPoly FrontOutline(CabinetUnit& unit)
    {
        MarkMaterialsFilled(unit);
        // Both stretchers are switched off explicitly, so the top board is the only source of
        // pieces until a test switches more on. Changes to these switches must therefore come
        // after this call.
        unit.SetHasTopBoard(true);
        unit.SetTopBoardThickness(19);
        unit.SetHasFrontTraverse(false);
        unit.SetHasBackTraverse(false);
        Extended2DPoly outline;
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        // The outline holds only width and height. The depth of 560 enters here, and the z values
        // expected below count against it.
        unit.SetDimensions(outline, 600, 720, 560);
        outline.ComputeEdgeNormals();
        return outline;
    }
    static std::vector<Drawn> Build(CabinetUnit& /*unit*/, TraverseBuilder& builder, Extended2DPoly& outline,
                                    const CADObject& cabinet)
    {
        // Tests call this repeatedly on one container, and their piece counts and the use of
        // pieces[0] hold only if the pieces of the run before are gone.
        CADObject(cabinet).DeleteMembers();
        builder.Build(&outline, cabinet);
        return Pieces(cabinet);
    }
};

TEST_F(TraverseBuilderTest, TheTopBoardTakesTheBackOnlyWhenItsRebateFits)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    unit.SetHasBack(true);
    unit.SetBackKind(2);
    unit.SetBackInTopBoard(true);
    unit.SetBackWidth(10);
    const CADObject cabinet = NewCabinet();
    TraverseBuilder builder(&unit);
    // The board is 19 thick. A rebate of 10 leaves 9 of it, 19.5 would cut through, and 18.9995 is
    // refused too although it is less than 19, so a remainder of 0.0005 counts as nothing.
    const struct {
        double rebate;
        bool groove;
    } cases[] = {{18.9995, false}, {19.5, false}, {10, true}};
    for (const auto& c : cases) {
        unit.SetBackRebateTop(c.rebate);
        const std::vector<Drawn> pieces = Build(unit, builder, outline, cabinet);
        // A grooved board also leaves its plain copy.
        ASSERT_EQ(c.groove ? 2u : 1u, pieces.size()) << c.rebate;
        ASSERT_TRUE(pieces[0].hasRecord);
        const CuttingListInfo& r = pieces[0].record;
        EXPECT_EQ(32, r.GetPartType());
        if (c.groove) {
            EXPECT_EQ(10, r.GetMachiningValue(1)) << "the back's width";
            EXPECT_EQ(10, r.GetMachiningValue(2)) << "the rebate";
            EXPECT_EQ(1, r.GetMachiningCode1());
            EXPECT_EQ(5, r.GetMachiningCode2());
        } else {
            // One sum covers both values: without a groove neither the back's width nor the rebate
            // may be recorded.
            EXPECT_EQ(0, r.GetMachiningValue(1) + r.GetMachiningValue(2)) << c.rebate;
        }
    }
    // The top board counts as the front piece, though the front stretcher is off.
    EXPECT_TRUE(builder.HasFrontPiece());
    EXPECT_FALSE(builder.HasBackPiece());
}

TEST_F(TraverseBuilderTest, TheTopTakesTheBacksGrooveOnlyWhereABackPanelReachesIt)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    unit.SetHasBack(true);
    unit.SetBackKind(2);
    unit.SetBackInTopBoard(true);
    unit.SetBackWidth(10);
    unit.SetBackRebateTop(10);
    // Two rows, the upper one under the top; the back panel flag on either.
    unit.SetHasFrontDivision(true);
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    auto owned = std::make_unique<FrontNode>();
    owned->SetId(0);
    owned->SetOrientation('H');
    owned->SetOutline(outline);
    // The plain pointer has to be taken before the move, since the model owns the node afterwards
    // and owned is empty.
    FrontNode* root = owned.get();
    model->SetRootNode(std::move(owned));
    FrontNode* lower = root->AddChild("1", model);
    FrontNode* upper = root->AddChild("1", model);
    // The neighbours can be linked only when both rows exist. The two asserts after it make sure
    // that the second child is the one touching the carcass top, on which the cases rely.
    root->LinkNeighbours();
    ASSERT_EQ(kCarcassTop, upper->GetSideNeighbour3());
    ASSERT_NE(kCarcassTop, lower->GetSideNeighbour3());
    const CADObject cabinet = NewCabinet();
    TraverseBuilder builder(&unit);
    const struct {
        const char* what;
        bool lowerPanel, upperPanel, groove;
    } cases[] = {
        {"back panel under the top", false, true, true},
        {"back panel in the lower row only", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The root's own flag is cleared so that only the flags of the rows decide, and both rows
        // are set anew for each case.
        root->SetElementFlag(false);
        lower->SetElementFlag(c.lowerPanel);
        upper->SetElementFlag(c.upperPanel);
        const std::vector<Drawn> pieces = Build(unit, builder, outline, cabinet);
        ASSERT_FALSE(pieces.empty());
        ASSERT_TRUE(pieces[0].hasRecord);
        // The unit's back settings would allow the groove in both cases. Value 2 is the rebate of
        // 10, or 0 when no back panel reaches the top.
        EXPECT_EQ(c.groove ? 10.0 : 0.0, pieces[0].record.GetMachiningValue(2));
    }
}

// The back set into the top's rebate grooves the top board, or the back stretcher where there is none: a
// back set back (kind 3) by its set-back, which the stretcher takes only within its depth of 80.
TEST_F(TraverseBuilderTest, TheBackStretcherTakesTheBacksGrooveWithinItsDepth)
{
    const struct {
        const char* what;
        bool topBoard;
        int16_t backKind;
        double setBack;
        bool groove;
        // Defaults for the rows that leave them out. With the board 30 in, a back 40 wide reaches
        // 10 into it, one 20 wide ends 10 short, and a set-back of exactly 30 still meets it. At
        // the stretcher, 50 lies within its depth of 80 and 100 lies past it.
        double distanceBack = 0, backWidth = 10;
    } cases[] = {
        {"the top board, a back in its rebate", true, 2, 0, true},
        {"the top board, a back set back 50", true, 3, 50, true},
        {"the back stretcher, a back in its rebate", false, 2, 0, true},
        {"the back stretcher, a back set back 50", false, 3, 50, true},
        {"the back stretcher, a back set back past it", false, 3, 100, false},
        // The top board 30 in from the back: a back set back less than that stands behind it.
        {"the top board 30 in, a back set back 20", true, 3, 20, false, 30, 40},
        {"the top board 30 in, a back set back 30", true, 3, 30, true, 30, 40},
        {"the top board 30 in, a back 40 wide in its rebate", true, 2, 0, true, 30, 40},
        {"the top board 30 in, a back 20 wide in its rebate", true, 2, 0, false, 30, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CabinetUnit unit;
        Extended2DPoly outline = FrontOutline(unit);
        unit.SetHasTopBoard(c.topBoard);
        // Either the board or the back stretcher exists, never both, so the first piece is the one
        // that may take the groove.
        unit.SetHasBackTraverse(!c.topBoard);
        unit.SetBackTraverseThickness(19);
        unit.SetBackTraverseDepth(80);
        unit.SetHasBack(true);
        unit.SetBackKind(c.backKind);
        unit.SetBackInTopBoard(true);
        unit.SetBackWidth(c.backWidth);
        unit.SetTopDistanceBack(c.distanceBack);
        unit.SetBackSetback(c.setBack);
        unit.SetBackRebateTop(10);
        const CADObject cabinet = NewCabinet();
        TraverseBuilder builder(&unit);
        const std::vector<Drawn> pieces = Build(unit, builder, outline, cabinet);
        ASSERT_FALSE(pieces.empty());
        ASSERT_TRUE(pieces[0].hasRecord);
        const CuttingListInfo& r = pieces[0].record;
        EXPECT_EQ(c.topBoard ? 32 : 41, r.GetPartType()) << "the top board or the back stretcher";
        EXPECT_EQ(c.groove ? 10.0 : 0.0, r.GetMachiningValue(2)) << "the rebate";
        if (c.groove) {
            EXPECT_EQ(1, r.GetMachiningCode1());
        }
    }
}

TEST_F(TraverseBuilderTest, ARotatedStretcherExchangesThicknessAndDepth)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    unit.SetHasTopBoard(false);
    unit.SetHasFrontTraverse(true);
    unit.SetFrontTraverseThickness(19);
    unit.SetFrontTraverseDepth(80);
    const CADObject cabinet = NewCabinet();
    TraverseBuilder builder(&unit);
    // The same unit and builder serve both turns, so the second build must follow the changed
    // switch and not the first result.
    for (bool rotated : {false, true}) {
        unit.SetFrontTraverseRotated(rotated);
        const std::vector<Drawn> pieces = Build(unit, builder, outline, cabinet);
        ASSERT_EQ(1u, pieces.size());
        const CuttingListInfo& r = pieces[0].record;
        EXPECT_EQ(26, r.GetPartType());
        const WorldCube cube = r.GetBoundingCube();
        // Height is y and depth is z. Upright, the piece is 80 high and 19 deep; flat, it is 19
        // high and 80 deep.
        EXPECT_NEAR(rotated ? 80 : 19, cube.maxY - cube.minY, 1e-9) << "rotated " << rotated;
        EXPECT_NEAR(rotated ? 19 : 80, cube.maxZ - cube.minZ, 1e-9) << "rotated " << rotated;
        // The letter's case tells the two positions apart in the list, while part type and class
        // stay the same.
        EXPECT_EQ(rotated ? 'f' : 'F', r.GetListLetter());
        EXPECT_EQ(Host().Classes().GetClassName(DediroVedodir::Instance()->GetClassID(43, false)).bytes(),
                  pieces[0].className);
    }
    EXPECT_TRUE(builder.HasFrontPiece());
}

TEST_F(TraverseBuilderTest, TheEndEdgesAndTheirAngleAreKept)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    // Corners of kind 'B' keep the edges of the end bodies.
    unit.SetCornerKindTopLeft('B');
    unit.SetCornerKindTopRight('B');
    // FrontOutline left the top board on, so this gives two pieces: the board in slot 0 and the
    // back stretcher in slot 1.
    unit.SetHasBackTraverse(true);
    unit.SetBackTraverseThickness(19);
    unit.SetBackTraverseDepth(60);
    const CADObject cabinet = NewCabinet();
    TraverseBuilder builder(&unit);
    const std::vector<Drawn> pieces = Build(unit, builder, outline, cabinet);
    ASSERT_EQ(2u, pieces.size());
    for (int slot = 0; slot < 2; ++slot) {
        EdgeLine3D second, secondRight;
        double left = 0, right = 0;
        // The first edge is the return value. The second edge and the end's angle come back
        // through the arguments.
        const EdgeLine3D first = builder.GetLeftEnd(slot, second, left);
        const EdgeLine3D firstRight = builder.GetRightEnd(slot, secondRight, right);
        EXPECT_EQ(90.0, left) << slot;
        EXPECT_EQ(90.0, right) << slot;
        // Each end must be a single straight segment, or its start and end point would not
        // describe the whole edge.
        ASSERT_EQ(1, first.GetSegmentCount());
        ASSERT_EQ(1, firstRight.GetSegmentCount());
        EXPECT_LT(first.GetStartPoint().x, firstRight.GetStartPoint().x) << slot;
        // The ends' edges run along the top's depth (the back stretcher's 60 at the back), 701 up, on the
        // side's outer face and, the second, on its inner one.
        const double front = slot == 0 ? 0 : 500;
        // 701 is the height of 720 less the board's 19, and the stretcher starts at 560 - 60 =
        // 500. The inner edges lie one side thickness of 19 in: 0 + 19 and 600 - 19 = 581.
        const struct {
            // A reference to one of the four edges above, which live as long as this pass of the
            // loop.
            const EdgeLine3D& edge;
            double x;
        } ends[] = {{first, 0}, {second, 19}, {firstRight, 600}, {secondRight, 581}};
        for (const auto& e : ends) {
            EXPECT_EQ(e.x, e.edge.GetStartPoint().x) << slot;
            for (const WorldPt3& p : {e.edge.GetStartPoint(), e.edge.GetEndPoint()})
                EXPECT_EQ(701, p.y) << slot;
            EXPECT_EQ(front, e.edge.GetStartPoint().z) << slot << " at " << e.x;
            EXPECT_EQ(560, e.edge.GetEndPoint().z) << slot << " at " << e.x;
        }
        EXPECT_NE(first.GetStartPoint().x, second.GetStartPoint().x) << "the side's thickness lies between";
        // With no inner joint one piece runs from side to side, so the left and right part of a
        // slot are the same object.
        EXPECT_EQ(0, builder.GetInnerJointCount());
        EXPECT_NE(nullptr, builder.GetPart(true, slot));
        EXPECT_EQ(builder.GetPart(true, slot), builder.GetPart(false, slot));
    }
    EXPECT_TRUE(builder.HasBackPiece());
    // Only slots 0 and 1 are filled here. Asking for slot 2 gives null.
    EXPECT_EQ(nullptr, builder.GetPart(true, 2));
}

TEST_F(TraverseBuilderTest, AFrontStretcherFromAPresetTakesThePlaceOfTheTopBoard)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    const std::filesystem::path preset = Resources() / "Favorites" / "Stretcher.txt";
    // The preset asks for a top board and a front stretcher together, which is the conflict this
    // test is about.
    WriteFileBytes(preset, "HatBodenOben:1\r\nTraversFront:1\r\nTFDepth:90\r\n");
    // Loading has to follow FrontOutline, which switches the front stretcher off and would undo
    // the preset.
    unit.GetInteriorModel()->LoadFromPreset(NativePath::FromNative(preset.string()), &unit);
    const CADObject cabinet = NewCabinet();
    TraverseBuilder builder(&unit);
    const std::vector<Drawn> pieces = Build(unit, builder, outline, cabinet);
    // The board is switched on both by FrontOutline and by the preset, yet only the stretcher,
    // part type 26, is drawn.
    ASSERT_EQ(1u, pieces.size());
    EXPECT_EQ(26, pieces[0].record.GetPartType());
}

}  // namespace
