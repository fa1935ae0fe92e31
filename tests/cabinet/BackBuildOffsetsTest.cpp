// The back panel's offsets from the carcass outline by back kind, and the panel they cut: sides 19 and 18,
// top board 17, bottom board 16, boards set back 5 at the top and 3 at the bottom, the back 8 thick, the
// rebate or groove 6 wide (unless a case says) and the back set back 12, rebate depths 10 left, 9 right,
// 8 top, 7 bottom. The cutting list reads the panel's extent, whether it is built as a stepped panel and its
// machining values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BoardPartFixture.h"
#include "DrawingShapes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/BackModel.h"
#include "model/unit/InteriorModel.h"

namespace {

class BackBuildOffsetsTest : public BoardPartFixture {
protected:
    // A mitred back 8 thick built on the unit: the drawn points (x, depth, height) of its inner face, at the
    // smaller depth, and of its outer face.
    void BuildMitredBack(CabinetUnit& unit, Extended2DPoly& outline, std::vector<WorldPt3>& inner,
                         std::vector<WorldPt3>& outer)
    {
        BackRecord& r = *unit.GetBackModel()->GetRecord();
        r.SetKind(BackRecord::kMitred);
        r.SetBackThickness(8);
        unit.GetBackModel()->Build(&outline, NewCabinet());
        ASSERT_NE(nullptr, unit.GetBackModel()->GetBackObject());
        std::vector<WorldPt3> points;
        CollectVertices(CADObject(unit.GetBackModel()->GetBackObject()), points);
        ASSERT_FALSE(points.empty());
        double front = 1e9, back = -1e9;
        for (const WorldPt3& p : points) {
            front = std::min(front, p.y);
            back = std::max(back, p.y);
        }
        for (const WorldPt3& p : points) {
            if (std::fabs(p.y - front) < 1e-6)
                inner.push_back(p);
            else if (std::fabs(p.y - back) < 1e-6)
                outer.push_back(p);
        }
    }
};

enum Captured : unsigned { kNo = 0, kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kAll = 15 };
enum Traverse { kNoTraverse, kFlat, kRotated };
// The unit: the back's width follows missing sides, no left side, no right side, no top and bottom boards.
enum UnitShape : unsigned { kWhole = 0, kToSides = 1, kNoLeft = 2, kNoRight = 4, kNoBoards = 8 };

TEST_F(BackBuildOffsetsTest, OffsetsAndPanelFollowTheBackKind)
{
    using B = BackRecord;
    const struct Case {
        const char* what;
        int16_t kind;
        unsigned captured;
        Traverse traverse;
        unsigned shape;
        double top, left, right, bottom, depth;
        uint32_t stepped;
        int32_t construction;  // 2: built as a stepped panel
        double machining[2];   // its first two machining values as listed
        double width = 6;      // of the rebate or groove
    } cases[] = {
        {"face fixed", B::kFaceFixed, kNo, kNoTraverse, kWhole, 13, 10, 9, 10, -8, 0, 0, {0, 0}},
        {"face fixed under a traverse", B::kFaceFixed, kNo, kFlat, kWhole, 12, 10, 9, 10, -8, 0, 0, {0, 0}},
        {"face fixed, to the missing side", B::kFaceFixed, kNo, kNoTraverse, kToSides | kNoLeft, 13, -9, 9, 10, -8,
         0, 0, {0, 0}},
        {"rebated, captured", B::kRebated, kAll, kNoTraverse, kWhole, 14, 9, 9, 12, -2, 0, 0, {8, 0}},
        {"rebated, butting", B::kRebated, kNo, kNoTraverse, kWhole, 13, 29, 27, 10, -2, 0, 0, {8, 0}},
        {"rebated, to the missing sides", B::kRebated, kAll, kNoTraverse, kToSides | kNoLeft | kNoRight, 14, -10, -9,
         12, -2, 0, 0, {8, 0}},
        {"grooved under a flat traverse", B::kGrooved, kAll, kFlat, kWhole, 17, 9, 9, 12, 10, 0, 0, {8, 0}},
        {"groove-captured under a rotated traverse", B::kGrooveRebated, kAll, kRotated, kWhole, 26, 9, 9, 12, 10, 15,
         2, {10, 8}},
        {"groove-captured left and top", B::kGrooveRebated, kLeft | kTop, kNoTraverse, kWhole, 14, 9, 27, 10, 10, 3,
         2, {10, 8}},
        {"groove-captured right and bottom", B::kGrooveRebated, kRight | kBottom, kNoTraverse, kWhole, 13, 29, 9, 12,
         10, 12, 2, {0, 8}},
        {"groove-captured as wide as the back", B::kGrooveRebated, kAll, kNoTraverse, kWhole, 14, 9, 9, 12, 12, 0, 0,
         {0, 8}, 8},
        {"free-standing", B::kFreeStanding, kNo, kNoTraverse, kWhole, 30, 29, 27, 26, 12, 0, 0, {0, 0}},
        {"free-standing under a flat traverse", B::kFreeStanding, kNo, kFlat, kWhole, 33, 29, 27, 26, 12, 0, 0, {0, 0}},
        {"free-standing under a rotated traverse", B::kFreeStanding, kNo, kRotated, kWhole, 42, 29, 27, 26, 12, 0, 0,
         {0, 0}},
        {"free-standing without boards", B::kFreeStanding, kNo, kNoTraverse, kNoBoards, 13, 29, 27, 10, 12, 0, 0,
         {0, 0}},
        {"mitred", B::kMitred, kAll, kNoTraverse, kWhole, 5, 0, 0, 3, 0, 0, 0, {0, 0}},
        {"mitred under a traverse", B::kMitred, kNo, kFlat, kWhole, 4, 0, 0, 3, 0, 0, 0, {0, 0}},
        {"mitred, to the missing right side", B::kMitred, kNo, kNoTraverse, kToSides | kNoRight, 5, 0, -18, 3, 0, 0,
         0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CabinetUnit unit;
        Extended2DPoly outline = FrontOutline(unit);
        unit.SetLeftSideThickness(19);
        unit.SetRightSideThickness(18);
        unit.SetTopBoardThickness(17);
        unit.SetBottomBoardThickness(16);
        unit.SetHasLeftSide(!(c.shape & kNoLeft));
        unit.SetHasRightSide(!(c.shape & kNoRight));
        unit.SetHasTopBoard(!(c.shape & kNoBoards));
        unit.SetHasBottomBoard(!(c.shape & kNoBoards));
        InteriorRecord& interior = *unit.GetInteriorModel()->GetRecord();
        interior.SetTopBackOffset(5);
        interior.SetBottomBackOffset(3);
        interior.SetHasBackTraverse(c.traverse != kNoTraverse);
        interior.SetBackTraverseRotated(c.traverse == kRotated);
        interior.SetBackTraverseRecessTop(4);
        interior.SetBackTraverseThickness(21);
        interior.SetBackTraverseDepth(30);

        BackRecord& r = *unit.GetBackModel()->GetRecord();
        r.SetKind(c.kind);
        r.SetBackThickness(8);
        r.SetBackWidth(c.width);
        r.SetBackSetback(12);
        r.SetBackRebateLeft(10);
        r.SetBackRebateRight(9);
        r.SetBackRebateTop(8);
        r.SetBackRebateBottom(7);
        r.SetHasBackInLeftSide(c.captured & kLeft);
        r.SetBackInTopBoard(c.captured & kTop);
        r.SetHasBackInRightSide(c.captured & kRight);
        r.SetBackInBottomBoard(c.captured & kBottom);
        r.SetHasBackWidthToSides(c.shape & kToSides);
        // No clearances: the panel's edges lie on the offsets.
        r.SetGrooveGapLeftRight(0);
        r.SetGrooveGapTopBottom(0);
        r.SetRebateGapLeftRight(0);
        r.SetRebateGapTopBottom(0);

        const CADObject cabinet = NewCabinet();
        BackModel& back = *unit.GetBackModel();
        back.Build(&outline, cabinet);
        const double expected[5] = {c.top, c.left, c.right, c.bottom, c.depth};
        const char* names[5] = {"top", "left", "right", "bottom", "depth"};
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(expected[i], back.GetBuildOffset(i)) << names[i];
        EXPECT_EQ(c.stepped, back.GetSteppedEdges());

        // The panel as the cutting list reads it: its extent in the front view.
        if (c.kind == BackRecord::kMitred)
            continue;  // mitred edges run past the offsets
        const std::vector<Drawn> pieces = Pieces(cabinet);
        const Drawn* panel = nullptr;
        for (const Drawn& d : pieces)
            if (d.hasRecord && d.record.GetPartType() == BackModel::kBackPanel)
                panel = &d;
        ASSERT_NE(nullptr, panel);
        const WorldCube cube = panel->record.GetBoundingCube();
        EXPECT_NEAR(c.left, cube.minX, 1e-6);
        EXPECT_NEAR(600 - c.right, cube.maxX, 1e-6);
        EXPECT_NEAR(c.bottom, cube.minY, 1e-6);
        EXPECT_NEAR(720 - c.top, cube.maxY, 1e-6);
        EXPECT_EQ(c.construction, panel->record.GetConstructionKind());
        EXPECT_EQ(c.construction == 2, panel->record.GetBuilderRunFlag());
        EXPECT_DOUBLE_EQ(c.machining[0], panel->record.GetMachiningValue(1));
        EXPECT_DOUBLE_EQ(c.machining[1], panel->record.GetMachiningValue(2));
    }
}

}  // namespace

namespace {

// A mitred back meets a top board, or a traverse where the unit has none, in a mitre: its inner face (drawn
// at the smaller depth) stops the top board's 19 below its outer face. With neither it ends square.
TEST_F(BackBuildOffsetsTest, AMitredBackMeetsATopBoardOrATraverseInAMitre)
{
    const struct {
        bool topBoard, traverse;
        bool mitred;
    } cases[] = {{true, false, true}, {false, true, true}, {true, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        CabinetUnit unit;
        Extended2DPoly outline = FrontOutline(unit);
        unit.SetHasTopBoard(c.topBoard);
        unit.GetInteriorModel()->GetRecord()->SetHasBackTraverse(c.traverse);
        std::vector<WorldPt3> inner, outer;
        BuildMitredBack(unit, outline, inner, outer);
        ASSERT_FALSE(inner.empty() || outer.empty());
        EXPECT_NEAR(8, outer[0].y - inner[0].y, 1e-6) << "the back's thickness";
        double innerTop = -1e9, outerTop = -1e9;
        for (const WorldPt3& p : inner)
            innerTop = std::max(innerTop, p.z);
        for (const WorldPt3& p : outer)
            outerTop = std::max(outerTop, p.z);
        EXPECT_NEAR(720, outerTop, 1e-6) << c.topBoard << c.traverse;
        EXPECT_NEAR(c.mitred ? 701 : 720, innerTop, 1e-6) << c.topBoard << c.traverse;
    }
}

// Its side edges meet the sides in mitres, each as deep as its own side: the inner face stops the left
// side's 19 and the right side's 16 in from the outer face's ends; a missing side leaves its edge square.
TEST_F(BackBuildOffsetsTest, AMitredBackMeetsEachSideInAMitreOfThatSidesThickness)
{
    const struct {
        bool left, right;
        double inner[2], outer[2];  // x of the inner and the outer face's ends
    } cases[] = {{true, true, {19, 584}, {0, 600}}, {false, true, {0, 584}, {0, 600}}, {true, false, {19, 600}, {0, 600}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << c.right);
        CabinetUnit unit;
        Extended2DPoly outline = FrontOutline(unit);
        unit.SetLeftSideThickness(19);
        unit.SetRightSideThickness(16);
        unit.SetHasLeftSide(c.left);
        unit.SetHasRightSide(c.right);
        std::vector<WorldPt3> innerFace, outerFace;
        BuildMitredBack(unit, outline, innerFace, outerFace);
        double inner[2] = {1e9, -1e9}, outer[2] = {1e9, -1e9};
        for (const auto& [face, ends] : {std::pair{&innerFace, inner}, std::pair{&outerFace, outer}})
            for (const WorldPt3& p : *face) {
                ends[0] = std::min(ends[0], p.x);
                ends[1] = std::max(ends[1], p.x);
            }
        EXPECT_NEAR(c.inner[0], inner[0], 1e-6);
        EXPECT_NEAR(c.inner[1], inner[1], 1e-6);
        EXPECT_NEAR(c.outer[0], outer[0], 1e-6);
        EXPECT_NEAR(c.outer[1], outer[1], 1e-6);
    }
}

}  // namespace
