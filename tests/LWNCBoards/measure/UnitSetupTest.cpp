// The values the part layout takes from a unit and from each of its boards before the aspects run, and
// the front nodes along a board that tell its hole row where it is wanted.

#include <gtest/gtest.h>

#include <cmath>

#include "HostFixture.h"
#include "LWNCBoards/measure/BackFieldNodes.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/WorkpiecePlacement.h"
#include "bodies/BoxBody.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/PartListRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Checks what the measuring object derives from a unit, its outline and single boards, against one
// fixture unit: 600 x 720 x 560, with 19 left, 16 right, 19 bottom and no top. SetUpUnit comes
// first, since the ranges SetUpBoardValues finds for the current board rest partly on the unit's
// body. The tests call both repeatedly on one measuring object, so a value left over from an
// earlier unit or board shows up as a failure. The hole row nodes and the placement and rectangle
// helpers are tested without that object, and the last test compares a rebuilt front tree with the
// drawing's layout.
class UnitSetupTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        fUnit.SetDepth(560);
        fUnit.SetHasLeftSide(true);
        fUnit.SetLeftSideThickness(19);
        fUnit.SetHasRightSide(true);
        fUnit.SetRightSideThickness(16);
        fUnit.SetHasBottomBoard(true);
        fUnit.SetBottomBoardThickness(19);
        fUnit.SetHasTopBoard(false);
        fUnit.SetOutline(&fOutline);
    }
    void TearDown() override
    {
        // The unit was given the address of a fixture member in SetUp. Clearing it first means the
        // unit no longer refers to the outline when the two members are destroyed after this
        // method.
        fUnit.SetOutline(nullptr);
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // A board object carrying a cutting-list record.
    MCObjectHandle BoardObject(const CuttingListInfo& record)
    {
        // Each call makes a new group with its own record data, so a test can alter one record and
        // turn it into several different boards.
        MCObjectHandle group = Host().Document().CreateGroup();
        CuttingListInfo copy(record);
        DataObject data = copy.CreateDataObject();
        data.AttachTo(CADObject(group));
        return group;
    }

    // A unit of 600 x 720 in the front view.
    Extended2DPoly fOutline{600, 720, 1};
    // Members are destroyed in reverse order: the measuring object goes before the unit it points
    // at, and the unit before the outline.
    CabinetUnit fUnit{false};
    MeasureKM fMeasure;
};

TEST_F(UnitSetupTest, TheUnitsValuesAreTakenWithTheirFallbacks)
{
    fUnit.SetHasPlinth(true);
    fUnit.SetPlinthHeight(100);
    fUnit.SetHasSidesToBottom(true);
    fUnit.SetHasPlinthHoleRow(true);
    fUnit.SetHasBack(false);
    fUnit.SetGridSpacing(37);
    fUnit.SetHoleRowDiameter(-1);
    fUnit.SetHoleRowDistanceFront(37);
    fUnit.SetHoleRowDistanceBack(37);
    // A middle distance of 0 asks for the halfway row. The span between front and back rows is 560
    // - 37 - 37 = 486, so the row comes out at 243.
    fUnit.SetHoleRowDistanceMiddle(0);
    fMeasure.SetUpUnit(&fUnit);

    EXPECT_EQ(&fUnit, fMeasure.Unit);
    EXPECT_TRUE(fMeasure.UnitHasFrontFaceFrame) << "the sides run down past the plinth";
    EXPECT_TRUE(fMeasure.UnitHasPlinthHoleRow);
    EXPECT_DOUBLE_EQ(100, fMeasure.UnitPlinthHeight);
    EXPECT_EQ(5, fMeasure.UnitBackKind) << "no back";
    EXPECT_DOUBLE_EQ(0, fMeasure.UnitBackAllowance);
    EXPECT_TRUE(fMeasure.UnitFrontEmpty);
    EXPECT_DOUBLE_EQ(37, fMeasure.GridSpacing);
    // The value is a squared distance: 37 x 37 / 4 = 342.25 is the square of half a grid, 18.5,
    // and the 0.01 on top makes 342.26.
    EXPECT_DOUBLE_EQ(37.0 * 37 / 4 + 0.01, fMeasure.BaseplateGridBoringOffsetSq) << "raised to a quarter grid";
    EXPECT_DOUBLE_EQ(10, fMeasure.UnitHoleRowDiameter) << "a negative diameter is the default hole";
    EXPECT_DOUBLE_EQ((560 - 37 - 37) / 2.0, fMeasure.UnitHoleRowMiddle) << "the middle row halfway";
    EXPECT_DOUBLE_EQ(0, fMeasure.UnitTopThickness) << "no top board";
    EXPECT_DOUBLE_EQ(16, fMeasure.UnitRightThickness);
    // Each corner holds the two board thicknesses scaled to length 1, the horizontal board first.
    // Bottom 19 and left 19 give (0.707, 0.707); a missing top counts as 0, so the top left corner
    // is (0, 19) / 19 = (0, 1).
    EXPECT_NEAR(std::sqrt(0.5), fMeasure.CornerBottomLeft.x, 1e-12);
    EXPECT_NEAR(std::sqrt(0.5), fMeasure.CornerBottomLeft.y, 1e-12);
    EXPECT_DOUBLE_EQ(0, fMeasure.CornerTopLeft.x) << "(top, left) with no top";
    EXPECT_DOUBLE_EQ(1, fMeasure.CornerTopLeft.y);
    EXPECT_EQ(3, fMeasure.ShelfStudFitting.GetFittingKind());
    EXPECT_EQ(4, fMeasure.ShelfStudFitting.GetQuantity());
    EXPECT_DOUBLE_EQ(5, fMeasure.ShelfStudFitting.GetD14());
    EXPECT_DOUBLE_EQ(10, fMeasure.ShelfStudFitting.GetD20());
    EXPECT_EQ(0, fMeasure.SideFitting.GetFittingKind());
    EXPECT_TRUE(fMeasure.SideFitting.GetArticleId().IsEmpty());

    // A middle row given from the back, and a diameter wider than the side.
    fUnit.SetHoleRowDistanceMiddle(-100);
    // A negative middle distance is added to the 486 between the rows, giving 386. The 25 diameter
    // exceeds both the 19 and the 16 side, so it falls back to 10, as the negative one did.
    fUnit.SetHoleRowDiameter(25);
    // Only the plinth flag is cleared. The height of 100, the sides running to the bottom and the
    // plinth hole row stay set on the unit, yet the measured values must all drop to false or 0.
    fUnit.SetHasPlinth(false);
    fMeasure.SetUpUnit(&fUnit);
    EXPECT_DOUBLE_EQ(-100 + 560 - 37 - 37, fMeasure.UnitHoleRowMiddle);
    EXPECT_DOUBLE_EQ(10, fMeasure.UnitHoleRowDiameter);
    EXPECT_FALSE(fMeasure.UnitHasFrontFaceFrame);
    EXPECT_FALSE(fMeasure.UnitHasPlinthHoleRow);
    EXPECT_DOUBLE_EQ(0, fMeasure.UnitPlinthHeight);
}

TEST_F(UnitSetupTest, AMitredCornersJointHeightFollowsTheMitreBetweenBoardsOfUnequalThickness)
{
    // A 25 bottom mitred to a 16 side: the mitre rises 25 over 16, so a joint 8 along it from the inner
    // corner lies 8 x 25 / hypot(25, 16) below the bottom's upper face.
    fUnit.SetBottomBoardThickness(25);
    fUnit.SetLeftSideThickness(16);
    fUnit.SetRightSideThickness(19);
    fUnit.SetCornerKindBottomLeft('G');
    fUnit.SetCornerKindBottomRight('G');
    fUnit.SetConnectorDistanceBottomLeftMitre(8);
    // The right corner has another side thickness and another distance than the left, so results
    // taken from the wrong end would not match.
    fUnit.SetConnectorDistanceBottomRightMitre(10);
    fMeasure.SetUpUnit(&fUnit);
    EXPECT_NEAR(25 / std::hypot(25.0, 16.0), fMeasure.CornerBottomLeft.x, 1e-12) << "(bottom, left)";
    EXPECT_NEAR(16 / std::hypot(25.0, 16.0), fMeasure.CornerBottomLeft.y, 1e-12);
    EXPECT_NEAR(25 / std::hypot(25.0, 19.0), fMeasure.CornerBottomRight.x, 1e-12) << "(bottom, right)";
    FittingRecord connector;
    connector.SetFittingKind(0);
    double first = 0, second = 0, firstOffset = 0, secondOffset = 0;
    fMeasure.GetBottomJointHeights(connector, first, second, firstOffset, secondOffset);
    // The left joint: hypot(25, 16) is about 29.68, so 8 along the mitre drops 6.74 and leaves a
    // height of 18.26. On the right, 10 along a mitre of length 31.40 drops 7.96 and leaves 17.04.
    EXPECT_NEAR(25 - 8 * 25 / std::hypot(25.0, 16.0), first, 1e-9);
    EXPECT_NEAR(25 - 10 * 25 / std::hypot(25.0, 19.0), second, 1e-9);
}

TEST_F(UnitSetupTest, TheBodyEdgeDirectionsAndCornerCosinesComeFromTheUnitsOwnCopyOfItsOutline)
{
    fMeasure.SetUpUnit(&fUnit);
    ASSERT_NE(nullptr, fMeasure.UnitBody);
    EXPECT_NE(&fOutline, fMeasure.UnitOutline) << "a copy";
    EXPECT_EQ(1, fMeasure.UnitOutlineKind);
    // The plain rectangle puts exactly one edge in each of the seven groups. The unit without an
    // outline further down must bring each count back to 0.
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(1, fMeasure.BodyEdgePointCounts[size_t(g)]) << "group " << g;
    for (double c : fMeasure.CornerCosines)
        EXPECT_NEAR(0, c, 1e-12) << "square corners";
    const WorldPt3 left = fMeasure.BodyEdgePoints[0];
    EXPECT_NEAR(1, std::hypot(left.x, left.y, left.z), 1e-12) << "unit vectors";

    // A top rising by 100 to the right: its corners with the sides are no longer square.
    for (int i = 0; i < fOutline.GetVertexCount(); ++i) {
        if (fOutline.GetEndPoint(i).x == 600 && fOutline.GetEndPoint(i).y == 720)
            fOutline.SetEndPoint(i, WorldPt(600, 820));
        if (fOutline.GetStartPoint(i).x == 600 && fOutline.GetStartPoint(i).y == 720)
            fOutline.SetStartPoint(i, WorldPt(600, 820));
    }
    // The measuring object works on its own copy of the outline, so the moved corner is taken up
    // by setting the unit up again.
    fMeasure.SetUpUnit(&fUnit);
    // The cosine between the sloping top and an upright side equals the sine of the slope: 100 /
    // 608.28, about 0.164. The sign depends on the directions of the edges, so the top corners are
    // compared by magnitude. The bottom corners stay at 0 because the sides remain upright.
    const double sine = 100 / std::hypot(600.0, 100.0);
    EXPECT_NEAR(0, fMeasure.CornerCosines[0], 1e-9) << "bottom left";
    EXPECT_NEAR(0, fMeasure.CornerCosines[1], 1e-9) << "bottom right";
    EXPECT_NEAR(sine, std::fabs(fMeasure.CornerCosines[2]), 1e-9) << "top left";
    EXPECT_NEAR(sine, std::fabs(fMeasure.CornerCosines[3]), 1e-9) << "top right";
    // Capital letters name the bottom corners and small letters the top ones: 'L' reads entry 0
    // and 'r' entry 3.
    EXPECT_DOUBLE_EQ(fMeasure.CornerCosines[0], fMeasure.GetCornerCosine('L'));
    EXPECT_DOUBLE_EQ(fMeasure.CornerCosines[3], fMeasure.GetCornerCosine('r'));

    // The next unit, one without an outline, keeps nothing of the sloped one's body.
    CabinetUnit plain{false};
    plain.SetOutline(nullptr);
    fMeasure.SetUpUnit(&plain);
    EXPECT_EQ(nullptr, fMeasure.UnitBody);
    EXPECT_EQ(0, fMeasure.UnitOutlineKind);
    for (const char corner : {'L', 'R', 'l', 'r'})
        EXPECT_EQ(0, fMeasure.GetCornerCosine(corner)) << corner;
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(0, fMeasure.BodyEdgePointCounts[size_t(g)]) << "group " << g;
}

TEST_F(UnitSetupTest, ABoardTakesItsKindRangesAndSidesFromItsRecordAndTheUnitBody)
{
    fMeasure.SetUpUnit(&fUnit);
    CuttingListInfo record;
    record.SetPartType(1);
    record.SetPieceNumber(0);
    record.SetPiecesMinusOne(0);
    record.SetThickness(19);
    WorldCube cube;
    cube.Unite(WorldPt3(19, 0, 0));
    // The extent ends at 581, while 600 less the 16 right side would be 584. A range worked out
    // from the unit's boards instead of the record would therefore fail.
    cube.Unite(WorldPt3(581, 19, 540));
    record.SetBodyExtents(cube);
    MeasureBoard bottom(BoardObject(record), false, 0, nullptr);
    fMeasure.CurrentBoard = &bottom;
    // SetUpBoardValues has no parameters and works on CurrentBoard, so the board must be assigned
    // before each call.
    fMeasure.SetUpBoardValues();
    EXPECT_EQ(1, fMeasure.PartKind);
    EXPECT_EQ(3, fMeasure.EdgeGroup);
    EXPECT_DOUBLE_EQ(0, fMeasure.BodyRangeStart);
    EXPECT_DOUBLE_EQ(600, fMeasure.BodyRangeEnd);
    EXPECT_DOUBLE_EQ(19, fMeasure.PartRangeStart) << "a bottom's own extent";
    EXPECT_DOUBLE_EQ(581, fMeasure.PartRangeEnd);
    EXPECT_DOUBLE_EQ(600, fMeasure.EdgeCornerPoints[9].x);
    EXPECT_FALSE(fMeasure.ReverseSide);

    // A bought-in part is measured as the kind it was made as; a right side is measured mirrored.
    record.SetPartType(2000);
    record.SetSourcePartKind(11);
    MeasureBoard shelf(BoardObject(record), false, 0, nullptr);
    fMeasure.CurrentBoard = &shelf;
    fMeasure.SetUpBoardValues();
    EXPECT_EQ(11, fMeasure.PartKind);
    EXPECT_EQ(-1, fMeasure.EdgeGroup);
    // The record still carries the extent up to 581, but a board without an edge group gets no
    // part range. The 581 of the bottom measured before must not remain either.
    EXPECT_DOUBLE_EQ(0, fMeasure.PartRangeEnd);

    // The record keeps its source kind of 11, but with a part type of its own the board is treated
    // as a right side and gets edge group 1 rather than -1.
    record.SetPartType(31);
    MeasureBoard right(BoardObject(record), false, 0, nullptr);
    fMeasure.CurrentBoard = &right;
    fMeasure.SetUpBoardValues();
    EXPECT_EQ(1, fMeasure.EdgeGroup);
    EXPECT_TRUE(fMeasure.ReverseSide);
    EXPECT_TRUE(fMeasure.SideMirrored);
    EXPECT_FALSE(fMeasure.BoardReverseSide);
    EXPECT_DOUBLE_EQ(600, fMeasure.BodyRangeStart) << "the right side's edge";
    // For the side the shelf range runs over the unit's height, 0 to 720, while the body range
    // starts at the side's own edge, x = 600.
    EXPECT_DOUBLE_EQ(0, fMeasure.ShelfRangeStart);
    EXPECT_DOUBLE_EQ(720, fMeasure.ShelfRangeEnd);
    // The boards are locals and the measuring object outlives them, so the pointer is cleared
    // before they go.
    fMeasure.CurrentBoard = nullptr;
}

TEST_F(UnitSetupTest, ABackPanelsRabbetEdgesAreItsSteppedEdgesKeptOnThePartEntry)
{
    fMeasure.SetUpUnit(&fUnit);
    // This is a reference to the unit's own record, so the changes made in the loop reach the next
    // SetUpBoardValues without setting the unit up again.
    BackRecord& back = *fUnit.GetBackModel()->GetRecord();
    back.SetKind(BackRecord::kGrooveRebated);
    back.SetBackThickness(16);
    back.SetBackWidth(10);
    back.SetHasBackInLeftSide(true);
    back.SetHasBackInRightSide(true);
    back.SetBackInTopBoard(false);
    back.SetBackInBottomBoard(false);
    CuttingListInfo record;
    record.SetPartType(8);
    record.SetThickness(16);
    MeasureBoard panel(BoardObject(record), true, 0, nullptr);
    PartListRecord part;
    // The mask is written to the current part as well as to the measuring object, so the part has
    // to be set before the board values are taken.
    fMeasure.SetCurrentPart(&part, 1);
    fMeasure.CurrentBoard = &panel;
    const struct {
        int16_t kind;
        double width;
        uint8_t mask;
    } cases[] = {
        {BackRecord::kGrooveRebated, 10, 5},  // captured left and right, narrower than thick
        {BackRecord::kGrooveRebated, 16, 0},  // as wide as thick: no step
        {BackRecord::kRebated, 10, 0},        // a plain rebate keeps the full thickness
    };
    for (const auto& c : cases) {
        back.SetKind(c.kind);
        back.SetBackWidth(c.width);
        fMeasure.SetUpBoardValues();
        EXPECT_EQ(c.mask, part.GetBackEdgeMask()) << "kind " << c.kind << " width " << c.width;
        EXPECT_EQ(c.mask, fMeasure.BackEdgeMask);
    }
    // Another board has no rabbet edges.
    back.SetKind(BackRecord::kGrooveRebated);
    // The back is put back to the settings that gave 5, so the 0 expected below can come only from
    // the board being a side.
    back.SetBackWidth(10);
    record.SetPartType(0);
    MeasureBoard side(BoardObject(record), false, 0, nullptr);
    fMeasure.CurrentBoard = &side;
    fMeasure.SetUpBoardValues();
    EXPECT_EQ(0, fMeasure.BackEdgeMask);
    fMeasure.CurrentBoard = nullptr;
    fMeasure.SetCurrentPart(nullptr, 0);
}

TEST_F(UnitSetupTest, TheHoleRowIsWantedWhereTheLastNodeAlongTheBoardWantsIt)
{
    // The rectangle is built from height 0 and then shifted up, both ends of each edge alike. For
    // 300 to 720 it is 420 high, moved up by 300.
    const auto outline = [](double low, double high) {
        Extended2DPoly o(600, high - low, 1);
        for (int i = 0; i < o.GetVertexCount(); ++i) {
            o.SetStartPoint(i, o.GetStartPoint(i) + WorldPt(0, low));
            o.SetEndPoint(i, o.GetEndPoint(i) + WorldPt(0, low));
        }
        return o;
    };
    FrontNode root;
    root.SetId(0);
    root.SetOutline(outline(0, 720));
    FrontNode* lower = root.AddChild("300", nullptr);
    lower->SetId(1);
    lower->InheritNeighbours(root);
    lower->SetOutline(outline(0, 300));
    lower->SetLRFlag(false);
    FrontNode* upper = root.AddChild("420", nullptr);
    upper->SetId(2);
    upper->InheritNeighbours(root);
    upper->SetOutline(outline(300, 720));

    BackFieldNodes left;
    // Collects the nodes whose first neighbour is board -1 and limits the row to heights from 37
    // to 690.
    left.Setup(-1, false, 0, 37, 690);
    left.Fill(&root);
    EXPECT_EQ(3u, left.GetNodes(0).size()) << "every node touches the left side";
    EXPECT_TRUE(left.GetNodes(1).empty());
    EXPECT_FALSE(left.ContainsHeight(20)) << "below the range";
    // Height 200 lies in the root, which wants the row, and in the lower node, which does not. The
    // node found last decides, so the answer is no.
    EXPECT_FALSE(left.ContainsHeight(200)) << "the lower node has no hole row";
    EXPECT_TRUE(left.ContainsHeight(500));
    // The height is a hair above 300 and still counts as the lower node's, so an edge is met
    // within a tolerance and the upper node does not claim its own lower edge.
    EXPECT_FALSE(left.ContainsHeight(300 + 1e-12)) << "a height on the lower node's top edge is the lower node's";
    EXPECT_FALSE(left.ContainsHeight(700)) << "above the range";

    // The right side reads the other list: the nodes whose right neighbour it is.
    BackFieldNodes right;
    right.Setup(-2, true, 0, 37, 690);
    right.Fill(&root);
    EXPECT_EQ(3u, right.GetNodes(1).size());
    EXPECT_FALSE(right.ContainsHeight(200));

    BackFieldNodes nothing;
    // Board -2 is looked for among the first neighbours, where no node has it. Without a node to
    // object, a height inside the range is accepted.
    nothing.Setup(-2, false, 0, 37, 690);
    nothing.Fill(&root);
    EXPECT_TRUE(nothing.ContainsHeight(200)) << "no node of the face holds the height";
}

TEST(MeasuredPartServicesTest, PlacementAndRectanglesMoveOnlyWhenTheyShould)
{
    WorldPt saved;
    // The placement is shared state outside any object, so the old value is kept here and put back
    // before the test goes on.
    GetWorkpiecePlacement(saved);
    SetWorkpiecePlacement(WorldPt(3, 4));
    WorldPt now;
    GetWorkpiecePlacement(now);
    EXPECT_EQ(3, now.x);
    EXPECT_EQ(4, now.y);
    SetWorkpiecePlacement(saved);

    // The arguments are top, left, bottom, right. Moving by (5, 1) adds 5 to left and right and 1
    // to top and bottom: (10, 0, 0, 20) becomes (11, 5, 1, 25).
    WorldRect r(10, 0, 0, 20);
    OffsetIfValid(r, WorldPt(5, 1));
    EXPECT_EQ(WorldRect(11, 5, 1, 25), r);
    WorldRect inverted(0, 20, 10, 0);
    OffsetIfValid(inverted, WorldPt(5, 1));
    EXPECT_EQ(WorldRect(0, 20, 10, 0), inverted);
    WorldRect unset;
    OffsetIfValid(unset, WorldPt(5, 1));
    EXPECT_TRUE(unset.IsEmpty());

    // The tolerance is relative: at a million a difference of about 1e-8 is accepted, while at 1
    // the smaller 1e-9 is refused. At zero a relative tolerance shrinks to nothing, so exact
    // equality has to count by itself.
    EXPECT_TRUE(IsEqualOrNearlyEqual(1e6, 1e6 * (1 + 1e-14)));
    EXPECT_FALSE(IsEqualOrNearlyEqual(1, 1 + 1e-9));
    EXPECT_TRUE(IsEqualOrNearlyEqual(0, 0));
}


// The unit of a measured object is laid out as its drawing lays it out: a front of two compartments beside
// a partition, the left one 300 in the clear between the boards, has each node's outline where the unit's
// own layout puts it, also with a scribe of 33 on the left that moves the carcass in. The tree was rebuilt
// from the front code alone (only the root had an outline); laid out without the carcass boards the
// compartment ended at 300 for the drawing's 319, and on the outline before its scribe 33 left of it.
TEST_F(UnitSetupTest, TheFrontTreeOfAMeasuredUnitIsLaidOutAsItsDrawing)
{
    // The host may already know the type from an earlier test, so it is registered only when
    // missing.
    if (!host().drawing().IsPluginTypeRegistered("LW Cabinet"))
        host().drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
    for (double scribe : {0.0, 33.0}) {
        SCOPED_TRACE(scribe);
        CabinetUnit unit;
        unit.SetWidth(1000);
        unit.SetHeight(720);
        unit.SetDepth(560);
        unit.SetHasFrontDivision(true);
        unit.SetFrontCode("V mm lm RW RW [1 'Left'] 300 : RW RW [2 'Right'] 0", false);
        if (scribe > 0) {
            unit.GetFillingsModel()->GetRecord()->SetPosLeft(1);
            unit.GetFillingsModel()->GetRecord()->SetBreiteLinks(scribe);
        }
        Extended2DPoly outline;
        outline.SetRectangle(1000, 720, 1);
        outline.StoreReferencePoints();
        outline.SaveCurrentPoints();
        const CADObject cabinet(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        unit.WriteRecords(&outline, cabinet);

        // The drawing's layout, as the regeneration lays the front out on the unit as read.
        CabinetUnit drawn;
        Extended2DPoly read;
        // The order matters: the outline is read from the object, prepared, built into the carcass
        // outline, and only then can the front be laid out on it.
        ASSERT_TRUE(drawn.LoadFromObject(&read, cabinet, false, false));
        ASSERT_EQ(0, drawn.PrepareOutline(&read));
        Extended2DPoly built = drawn.BuildOutline(read);
        ASSERT_TRUE(drawn.GetFrontAufteilungModel()->LayoutFront(&drawn, &built, 0));

        MeasureKM measure;
        // The measuring object gets only the object's handle and shares nothing with the unit laid
        // out above, so it has to rebuild unit and front tree from the stored records.
        measure.SetUnitForPart(cabinet.GetHandle());
        for (int32_t id : {1, 2}) {
            SCOPED_TRACE(id);
            const FrontNode* expected = drawn.GetFrontAufteilungModel()->FindNode(id);
            const FrontNode* node = measure.FindFrontNode(id);
            ASSERT_TRUE(expected && node);
            EXPECT_NEAR(expected->GetOutlineMinX(), node->GetOutlineMinX(), 1e-9);
            EXPECT_NEAR(expected->GetOutlineMaxX(), node->GetOutlineMaxX(), 1e-9);
            EXPECT_NEAR(expected->GetOutlineMinY(), node->GetOutlineMinY(), 1e-9);
            EXPECT_NEAR(expected->GetOutlineMaxY(), node->GetOutlineMaxY(), 1e-9);
            // Two empty outlines could agree as well, so the node must also have a real width.
            EXPECT_LT(node->GetOutlineMinX(), node->GetOutlineMaxX());
        }
    }
}

}  // namespace
