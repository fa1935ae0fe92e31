// The fitting contacts a board registers in the collect pass: the ids of the boards at the joint's ends
// by part kind and cutting-list record, a partition's reach, the registering board's values it keeps and
// the hinge side of a door in two leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "HostFixture.h"
#include "model/partlists/CNCInfo.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

class FittingContactTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        fConnector.SetArticleId("C-1");
        fConnector.SetFittingKind(0);
        fConnector.SetSide('R');
        fMeasure.SetCurrentPart(&fPart, 1);
    }
    void TearDown() override
    {
        fMeasure.CurrentBoard = nullptr;
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // A board of the kind whose cutting-list record names its position, second code and end neighbours.
    void UseBoard(int16_t kind, int32_t position, int32_t firstEnd, int32_t secondEnd, bool reverse = false,
                  int32_t secondCode = 0)
    {
        CuttingListInfo record;
        record.SetPartType(kind);
        record.SetBodyRun(position, secondCode, 0);
        record.SetAuxIntegers(firstEnd, secondEnd);
        record.SetThickness(19);
        const MCObjectHandle object = Host().Document().CreateGroup();
        CNCInfo nc;
        WriteCuttingListInfo(CADObject(object), record, nc);
        fBoard = std::make_unique<MeasureBoard>(object, reverse, 0, nullptr);
        ASSERT_TRUE(fBoard->LoadRecord());
        fMeasure.CurrentBoard = fBoard.get();
        fMeasure.PartKind = kind;
        fPart.SetUnitGroup(kind);
    }
    const FittingContact& Add(const FittingRecord& fitting, const WorldRect* area = nullptr)
    {
        EXPECT_GT(fMeasure.AddFittingContact(fitting, WorldPt(5, 100), WorldPt(6, 200), nullptr, area, nullptr, 3, 1, 2,
                                             3, 4, "Board-1", 'f'),
                  0);
        return fMeasure.GetFittingContacts().back();
    }
    static std::array<int32_t, 4> Ids(const FittingContact& c)
    {
        return {c.GetLeftBoardId(), c.GetRightBoardId(), c.GetTopBoardId(), c.GetBottomBoardId()};
    }

    std::unique_ptr<MeasureBoard> fBoard;
    PartListRecord fPart;
    MeasureKM fMeasure;
    FittingRecord fConnector;
};

TEST_F(FittingContactTest, BoardIdsFollowThePartKindAndTheEndsOfItsCuttingListRecord)
{
    const struct {
        int16_t kind;
        int32_t position, firstEnd, secondEnd;
        std::array<int32_t, 4> ids;
    } cases[] = {
        {1, 1, -1, -2, {-1, -2, -3, -4}},   // a bottom between both sides
        {1, 1, -1, 7, {-1, -99, -3, -4}},   // its right end meets a middle side
        {32, 0, 4, -2, {-99, -2, -3, -4}},  // a top whose left end meets a node's board
        {0, 2, -3, 5, {-1, -2, -3, -99}},   // a side standing on a construction bottom
        {11, 0, 4, 0, {4, -2, -3, -4}},     // a fixed shelf: its recorded ends, an unrecorded one kept
        {2, 0, 0, 6, {-1, 6, -3, -4}},
    };
    for (const auto& c : cases) {
        UseBoard(c.kind, c.position, c.firstEnd, c.secondEnd);
        EXPECT_EQ(c.ids, Ids(Add(fConnector))) << "kind " << c.kind << " ends " << c.firstEnd << ", " << c.secondEnd;
    }
    // Plinth levellers reach the bottom at both ends.
    FittingRecord leveller;
    leveller.SetArticleId("LV");
    leveller.SetFittingKind(20);
    UseBoard(7, 0, 3, 4);
    EXPECT_EQ((std::array<int32_t, 4>{-4, -4, -3, -4}), Ids(Add(leveller)));
}

TEST_F(FittingContactTest, APartitionReachesTheBoardsAboveAndBelowOrTheSlopedSideItEndsOn)
{
    // The unit's outline: a left side leaning in by 100 over the height, a top, a right side, a bottom.
    Extended2DPoly unit;
    unit.AppendEdge(WorldPt(0, 0), WorldPt(100, 720), 3);
    unit.AppendEdge(WorldPt(100, 720), WorldPt(600, 720), 1);
    unit.AppendEdge(WorldPt(600, 720), WorldPt(600, 0), 4);
    unit.AppendEdge(WorldPt(600, 0), WorldPt(0, 0), 2);
    fMeasure.UnitOutline = &unit;
    FrontNode parent, node;
    parent.SetId(0);
    node.SetId(5);
    node.InheritNeighbours(parent);
    auto outline = [](double x0, double x1) {
        Extended2DPoly o;
        o.AppendEdge(WorldPt(x0, 0), WorldPt(x0, 700), 3);
        o.AppendEdge(WorldPt(x0, 700), WorldPt(x1, 700), 1);
        o.AppendEdge(WorldPt(x1, 700), WorldPt(x1, 0), 4);
        o.AppendEdge(WorldPt(x1, 0), WorldPt(x0, 0), 2);
        return o;
    };
    UseBoard(5, 0, 0, 0);
    fMeasure.CurrentNode = &node;

    // A node starting in the middle ends under the top.
    node.SetOutline(outline(300, 400));
    const FittingContact& middle = Add(fConnector);
    EXPECT_EQ((std::array<int32_t, 4>{-99, -99, -3, -4}), Ids(middle));
    EXPECT_EQ(0, middle.EdgePoint.y) << "the top edge runs along x";
    EXPECT_TRUE(middle.OnPartition);

    // A node starting at the left side ends on the leaning side.
    node.SetOutline(outline(50, 400));
    const FittingContact& leaning = Add(fConnector);
    EXPECT_EQ(-1, leaning.GetTopBoardId());
    EXPECT_NEAR(100 / std::hypot(100, 720), leaning.EdgePoint.x, 1e-12);
    EXPECT_NEAR(720 / std::hypot(100, 720), leaning.EdgePoint.y, 1e-12);

    // Its lower end's fittings (side letter L) reach no board above it.
    fConnector.SetSide('L');
    EXPECT_EQ(-99, Add(fConnector).GetTopBoardId());

    // Without a node: the carcass's top and bottom.
    fMeasure.CurrentNode = nullptr;
    fConnector.SetSide('R');
    const FittingContact& plain = Add(fConnector);
    EXPECT_EQ((std::array<int32_t, 4>{-99, -99, -3, -4}), Ids(plain));
    EXPECT_EQ(0, plain.EdgePoint.x);
}

TEST_F(FittingContactTest, TheContactKeepsTheRegisteringBoardsValues)
{
    UseBoard(1, 1, -1, -2, true, 2);
    fMeasure.PartThickness = 22;
    fMeasure.BoardSize = WorldPt3(800, 560, 19);
    fMeasure.PartitionFromRight = true;
    const WorldRect area(10, 0, 0, 300);
    const FittingContact& c = Add(fConnector, &area);
    EXPECT_EQ(1, c.PartPosition);
    EXPECT_EQ(2, c.PartSide);
    EXPECT_EQ(1, c.PartKind);
    EXPECT_DOUBLE_EQ(22, c.PartThickness) << "the unit's thickness of the kind, not the record's 19";
    EXPECT_DOUBLE_EQ(800, c.PartSize.x);
    EXPECT_DOUBLE_EQ(560, c.PartSize.y);
    EXPECT_TRUE(c.PartitionSide);
    EXPECT_TRUE(c.IsFromReverseSide()) << "registered by the part's reverse-side entry";
    EXPECT_EQ(fBoard->GetBoardObject(), c.BoardObject);
    EXPECT_EQ("Board-1", std::string(c.Label.c_str()));
    EXPECT_EQ('f', c.PartLetter);
    EXPECT_DOUBLE_EQ(3, c.Value);
    EXPECT_TRUE(c.HasAreas);
    EXPECT_EQ(area, c.Area1);
    EXPECT_TRUE(c.Area2.IsEmpty());
    EXPECT_EQ((std::array<double, 4>{1, 2, 3, 4}), c.Offsets);
    EXPECT_EQ(0, c.LeftDone + c.RightDone);

    UseBoard(1, 1, -1, -2);
    EXPECT_FALSE(Add(fConnector).IsFromReverseSide());
}

TEST_F(FittingContactTest, AHingeTakesTheDoorsVariantOrTheLeafOfADoorInTwoLeaves)
{
    FittingRecord hinge;
    hinge.SetArticleId("H-1");
    hinge.SetFittingKind(2);
    FrontNode node;
    node.SetId(2);
    FrontElement door;
    door.SetHingeSide('o');
    node.SetDoor(door);
    fMeasure.CurrentNode = &node;
    UseBoard(3, 0, 0, 0, false, 2);
    EXPECT_EQ('o', Add(hinge).HingeSide);
    EXPECT_EQ(0, Add(fConnector).HingeSide) << "only hinges";

    door.SetState(2);
    node.SetDoor(door);
    const struct {
        int16_t kind;
        int32_t position, secondCode;
        char side;
    } cases[] = {
        {3, 0, 2, 'l'},   // a door: its second code
        {3, 2, 3, 'r'},
        {15, 2, 0, 'l'},  // a frame piece: its position code
        {15, 3, 2, 'r'},
    };
    for (const auto& c : cases) {
        UseBoard(c.kind, c.position, 0, 0, false, c.secondCode);
        EXPECT_EQ(c.side, Add(hinge).HingeSide) << c.kind << " " << c.position << " " << c.secondCode;
    }
}

}  // namespace
