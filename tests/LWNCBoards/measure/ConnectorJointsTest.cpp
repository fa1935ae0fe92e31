// Connectors and wooden pins of carcass boards: the heights of a bottom's and a top's joints, the
// stretchers' depths, the contact a board registers in the collect pass and the drillings a horizontal
// board makes of its contacts in the create pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "HostFixture.h"
#include "SideBoard.h"
#include "model/partlists/CNCInfo.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class ConnectorJointsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        fUnit = std::make_unique<CabinetUnit>();
        fUnit->SetPolygonKind(0);
        fUnit->SetHeight(720);
        fUnit->SetDepth(560);
        fMeasure.Unit = fUnit.get();
        fMeasure.UnitBottomThickness = fMeasure.UnitTopThickness = 19;
        fMeasure.UnitLeftThickness = fMeasure.UnitRightThickness = 19;
        fMeasure.UnitHoleRowDiameter = 5;
        fMeasure.UnitHoleRowDepth = 12;
        fMeasure.UnitHoleRowFront = fMeasure.UnitHoleRowBack = 37;
        // A box: upright sides, level top and bottom, the sides' front edges straight up.
        SetEdge(2, {0, 1, 0});
        SetEdge(3, {0, 1, 0});
        SetEdge(8, {0, 0, 1});
        SetEdge(10, {0, 0, 1});
        SetEdge(1, {1, 0, 0});
        SetEdge(0, {1, 0, 0});
        fMeasure.SetCurrentPart(&fPart, 1);
        fConnector.SetArticleId("C-1");
        fConnector.SetFittingKind(0);
        fConnector.SetQuantity(2);
        fConnector.SetPositionsText("37 -37");
        fConnector.SetD21(15);  // its drill diameter
        fConnector.SetD23(13);  // and depth
        fBolt.SetArticleId("B-1");
        fBolt.SetFittingKind(6);
        fBolt.SetD15(24);  // the connector spacing
    }
    void TearDown() override
    {
        fMeasure.CurrentBoard = nullptr;
        fMeasure.Unit = nullptr;
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // Edge group of the unit body: every segment the same direction.
    void SetEdge(int edge, const WorldPt3& v, int count = 1)
    {
        const int group = edge == 2 ? 0 : edge == 3 ? 1 : edge == 8 ? 2 : edge == 10 ? 3 : edge == 1 ? 4 : 5;
        for (int i = 0; i < 3; ++i)
            fMeasure.BodyEdgePoints[size_t(3 * group + i)] = v;
        fMeasure.BodyEdgePointCounts[size_t(group)] = count;
    }
    // An 800 x 560 board of the kind with its cutting-list record.
    void UseBoard(int16_t kind, int32_t position, int32_t firstEnd, int32_t secondEnd, char letter = 0)
    {
        CuttingListInfo record;
        record.SetPartType(kind);
        record.SetBodyRun(position, 0, 0);
        record.SetAuxIntegers(firstEnd, secondEnd);
        record.SetThickness(19);
        record.SetListLetter(uint8_t(letter));
        const MCObjectHandle object = Host().Document().CreateGroup();
        CNCInfo nc;
        WriteCuttingListInfo(CADObject(object), record, nc);
        fBoard = std::make_unique<MeasureBoard>(object, false, 0, nullptr);
        ASSERT_TRUE(fBoard->LoadRecord());
        const WorldPt3 front[4] = {{0, 0, 0}, {0, 560, 0}, {800, 560, 0}, {800, 0, 0}};
        const WorldPt3 back[4] = {{0, 0, 19}, {0, 560, 19}, {800, 560, 19}, {800, 0, 19}};
        fBoard->SetFaces(front, 4, back, 4);
        const WorldPt3 end[4] = {{0, 0, 0}, {0, 560, 0}, {0, 560, 19}, {0, 0, 19}};
        fBoard->AddEdgePolygon(2, end, 4);
        fBoard->AddEdgePolygon(3, end, 4);
        fMeasure.CurrentBoard = fBoard.get();
        fMeasure.PartKind = kind;
        fMeasure.BoardSize = WorldPt3(800, 560, 19);
        fPart.SetUnitGroup(kind);
    }
    void Register(const FittingRecord& fitting, const FittingRecord* companion = nullptr)
    {
        ASSERT_GT(fMeasure.AddFittingContact(fitting, WorldPt(0, 0), WorldPt(0, 0), companion, nullptr, nullptr, 0, 0, 0,
                                             0, 0, "B", 0),
                  0);
    }
    std::vector<JointDrilling> Drill()
    {
        auto table = std::make_unique<JointDrillingTable>();
        const int n = fMeasure.CollectHorizontalBoardJoints(*table);
        return std::vector<JointDrilling>(table->entries.begin(), table->entries.begin() + n);
    }
    static std::vector<double> Ys(const std::vector<JointDrilling>& entries)
    {
        std::vector<double> ys;
        for (const JointDrilling& e : entries)
            ys.push_back(std::round(e.facePos.y * 1000) / 1000);  // the last sits a hair before its end
        std::sort(ys.begin(), ys.end());
        return ys;
    }

    std::unique_ptr<CabinetUnit> fUnit;
    std::unique_ptr<MeasureBoard> fBoard;
    PartListRecord fPart;
    MeasureKM fMeasure;
    FittingRecord fConnector, fBolt;
};

TEST_F(ConnectorJointsTest, ABottomsLeftJointLiesByItsCornerKind)
{
    FittingRecord pin;
    pin.SetFittingKind(16);
    FittingRecord anglePin = pin;
    anglePin.SetD23(90);
    fMeasure.CornerBottomLeft = WorldPt(0.6, 0.8);
    fUnit->SetConnectorDistanceBottomLeftMitre(8);
    fUnit->SetConnectorDistanceBottomLeftSideThrough(9);
    const struct {
        char corner;
        const FittingRecord* fitting;
        double cosine, first, firstOffset;
        const char* what;
    } cases[] = {
        {'B', &fConnector, 0, 19, 19, "on the bottom: its thickness"},
        {'G', &fConnector, 0, 19 - 8 * 0.6, 0, "mitre: the thickness less the mitre distance along the mitre"},
        {'G', &anglePin, 0, 8, 0, "an angled pin keeps the mitre distance"},
        {'S', &fConnector, 0, 9, 0, "through the side"},
        {'S', &pin, 0, 9.5, 0, "a centred pin on a straight side"},
        {'S', &fConnector, 0.5, 9 + 19 * 0.5, 19 * 0.5, "a side leaning out"},
    };
    for (const auto& c : cases) {
        fUnit->SetCornerKindBottomLeft(c.corner);
        fMeasure.CornerCosines[0] = c.cosine;
        double first = 0, second = 0, firstOffset = 0, secondOffset = 0;
        fMeasure.GetBottomJointHeights(*c.fitting, first, second, firstOffset, secondOffset);
        EXPECT_NEAR(c.first, first, 1e-9) << c.what;
        EXPECT_NEAR(c.firstOffset, firstOffset, 1e-9) << c.what;
    }
    // A face frame over the plinth lifts both ends.
    fUnit->SetCornerKindBottomLeft('B');
    fUnit->SetCornerKindBottomRight('B');
    fMeasure.UnitHasFrontFaceFrame = true;
    fMeasure.UnitPlinthHeight = 100;
    double first = 0, second = 0, firstOffset = 0, secondOffset = 0;
    fMeasure.GetBottomJointHeights(fConnector, first, second, firstOffset, secondOffset);
    EXPECT_EQ((std::array<double, 4>{119, 119, 119, 119}), (std::array<double, 4>{first, second, firstOffset, secondOffset}));
}

TEST_F(ConnectorJointsTest, ATopsJointsLieAtTheSidesHeightLessWhatTheCornerTakes)
{
    fUnit->SetHasTopBoard(true);
    fUnit->SetTopBoardThickness(19);
    fUnit->SetConnectorDistanceTopRightMitre(6);
    fUnit->SetCornerKindTopLeft('B');
    fUnit->SetCornerKindTopRight('G');
    double first = 0, second = 0, firstOffset = 0, secondOffset = 0;
    fMeasure.GetTopJointHeights(fConnector, first, second, firstOffset, secondOffset);
    EXPECT_NEAR(720 - 19, first, 1e-9) << "the top sits on the left side";
    EXPECT_NEAR(720 - 19, firstOffset, 1e-9);
    // Mitred at the right: along the mitre's direction between the top and the right side.
    const double v = std::sqrt(0.5);
    EXPECT_NEAR(720 - (19 * 1 - 6 * v), second, 1e-9);
    EXPECT_NEAR(720, secondOffset, 1e-9);
}

// A pair of row distances of a vertical board, shortened by the boards at its ends: a node's front offset and
// its back value with the back's allowance (none for a node that takes no thickness for its neighbours), or
// without a node the unit's distances at that board, with the allowance behind it when it does not hold the
// back.
TEST_F(ConnectorJointsTest, RowDistancesAreShortenedByTheBoardsAtTheEnds)
{
    fUnit->SetHasBack(true);
    fUnit->SetBottomDistanceFront(6);
    fUnit->SetBottomDistanceBack(7);
    fUnit->SetTopDistanceFront(4);
    fUnit->SetTopDistanceBack(3);
    fMeasure.UnitBackKind = 3;
    fMeasure.UnitBackAllowance = 9;
    FrontNode lower, upper;
    lower.SetDividerSideValue(5);
    lower.SetKindValue(12);
    upper.SetDividerSideValue(2);
    upper.SetKindValue(1);
    const struct {
        const char* what;
        bool lowerNode, upperNode;
        int32_t lowerMode, sideKind;
        bool backHeld;
        double front, back;
    } cases[] = {
        {"lower node", true, false, 0, 1, false, 37 - 5, 37 - 12 - 9},
        {"lower node through the allowance", true, false, 2, 1, false, 37 - 5, 37 - 12},
        {"on the bottom", false, false, 0, 1, false, 37 - 6, 37 - 7 - 9},
        {"on a bottom holding the back", false, false, 0, 1, true, 37 - 6, 37 - 7},
        {"under the top", false, false, 0, 0, false, 37 - 4, 37 - 3 - 9},
        {"a side of neither", false, false, 0, 2, false, 37, 37},
        {"both nodes", true, true, 0, 1, false, 37 - 5 + 2, 37 - 12 - 9 + 1 + 9},
    };
    for (const auto& c : cases) {
        lower.SetMode(c.lowerMode);
        fUnit->SetBackInBottomBoard(c.backHeld);
        fUnit->SetBackInTopBoard(c.backHeld);
        double front = 37, back = 37;
        EXPECT_EQ(0, fMeasure.AdjustRowForNodes(c.lowerNode ? &lower : nullptr, c.upperNode ? &upper : nullptr, front,
                                                back, c.sideKind));
        EXPECT_EQ(c.front, front) << c.what;
        EXPECT_EQ(c.back, back) << c.what;
    }
}

TEST_F(ConnectorJointsTest, StretchersAndTopsTakeTheirDepthsByTheirLetter)
{
    fUnit->SetBackTraverseRecessTop(3);
    fUnit->SetBackTraverseThickness(19);
    fUnit->SetBackTraverseDepth(100);
    fUnit->SetBackTraverseRecessBack(20);
    fUnit->SetFrontTraverseRecessTop(2);
    fUnit->SetFrontTraverseRecessFront(10);
    fUnit->SetFrontTraverseThickness(19);
    fUnit->SetFrontTraverseDepth(80);
    fUnit->SetTopBackOffset(4);
    fUnit->SetTopDistanceFront(6);
    fUnit->SetTopDistanceBack(7);
    fMeasure.UnitBackKind = 3;
    fMeasure.UnitBackAllowance = 9;
    const double allowance = fUnit->GetBackDepthAllowance();
    const struct {
        char letter;
        double front, back, z;
    } cases[] = {
        {'b', 560 - (20 + allowance) - 19, 20 + allowance, 3},
        {'B', 560 - (20 + allowance) - 100, 20 + allowance, 3},
        {'f', 10, 560 - 10 - 19, 2},
        {'F', 10, 560 - 10 - 80, 2},
        {0, 6, 7 + 9, 4},  // a top: the back's allowance where the back is not let into it
    };
    for (const auto& c : cases) {
        UseBoard(41, 0, -1, -2, c.letter);
        double front = 0, back = 0, z = 1;
        fMeasure.GetTraverseDepths(front, back, z);
        EXPECT_NEAR(c.front, front, 1e-9) << c.letter;
        EXPECT_NEAR(c.back, back, 1e-9) << c.letter;
        EXPECT_NEAR(1 + c.z, z, 1e-9) << "added to: " << c.letter;
    }

    // The stretchers stand in front of what the back puts behind the sides, not of its set-back: a
    // face-fixed back by its thickness, a rebated back set out by its negative set-back, a grooved one not.
    const struct {
        int16_t kind;
        double thickness, setback, rear;
    } backs[] = {{1, 8, 5, 8}, {2, 8, -6, 6}, {3, 8, 10, 0}};
    fUnit->SetHasBack(true);
    fUnit->SetFrontTraverseRotated(true);  // lying, as its letter 'f' says
    for (const auto& b : backs) {
        fUnit->SetBackKind(b.kind);
        fUnit->SetBackThickness(b.thickness);
        fUnit->SetBackSetback(b.setback);
        fMeasure.UnitBackKind = b.kind;
        UseBoard(26, 0, -1, -2, 'f');
        double front = 0, back = 0, z = 0;
        fMeasure.GetTraverseDepths(front, back, z);
        EXPECT_NEAR(560 - 10 - b.rear - 19, back, 1e-9) << "back kind " << b.kind;
        double frontEdge = 0, backEdge = 0;
        fMeasure.GetTraverseSpan(26, frontEdge, backEdge);
        EXPECT_NEAR(backEdge, back, 1e-9) << "the span the stretcher is drilled on, back kind " << b.kind;
        UseBoard(41, 0, -1, -2, 'b');
        const double allowance = fUnit->GetBackDepthAllowance();
        fMeasure.GetTraverseDepths(front, back, z);
        EXPECT_NEAR(560 - back - b.rear - 19, front, 1e-9) << "back kind " << b.kind;
        EXPECT_NEAR(20 + allowance, back, 1e-9) << "back kind " << b.kind;
    }
}

TEST_F(ConnectorJointsTest, ABottomRegistersItsJointHeightsAreasAndDistancesOnce)
{
    fUnit->SetCornerKindBottomLeft('B');
    fUnit->SetCornerKindBottomRight('B');
    fUnit->SetBottomBackOffset(5);
    fUnit->SetBottomDistanceFront(3);
    fUnit->SetBottomDistanceBack(4);
    UseBoard(1, 1, -1, -2, 'x');
    ASSERT_EQ(1, fMeasure.MeasureConnectorsAndPins(&fConnector, &fBolt, true));
    const FittingContact& c = fMeasure.GetFittingContacts().back();
    EXPECT_DOUBLE_EQ(19 + 5, c.StartPoint.y) << "on the bottom, moved by its recess";
    EXPECT_DOUBLE_EQ(19 + 5, c.EndPoint.y);
    EXPECT_DOUBLE_EQ(24, c.StartPoint.x) << "the bolt's connector spacing";
    ASSERT_TRUE(c.HasAreas);
    EXPECT_EQ(WorldRect(19 + 5 + 19, 0, 19 + 5, 560), c.Area1);
    EXPECT_EQ(WorldRect(19 + 5 + 19, 0, 19 + 5, 560), c.Area2);
    EXPECT_EQ((std::array<double, 4>{3, 4, 0, 0}), c.Offsets);
    EXPECT_EQ('x', c.PartLetter);
    EXPECT_EQ(fBoard->GetMachiningName(&fPart), c.Label);
    EXPECT_EQ("B-1", std::string(c.Companion->GetArticleId().c_str()));

    // A side registers only the connectors between its pieces.
    UseBoard(0, 2, -3, -4);
    fConnector.SetSide('L');
    EXPECT_EQ(-1, fMeasure.MeasureConnectorsAndPins(&fConnector, nullptr, true));
    EXPECT_EQ(1u, fMeasure.GetFittingContacts().size());
    fConnector.SetSide('s');
    EXPECT_EQ(2, fMeasure.MeasureConnectorsAndPins(&fConnector, nullptr, true));
    // In the create pass a side drills nothing here.
    EXPECT_EQ(0, fMeasure.MeasureConnectorsAndPins(&fConnector, nullptr, false));
}

TEST_F(ConnectorJointsTest, PartitionsAndShelvesRegisterTheirNodesHeightsAndAreas)
{
    fPart.SetDimensions(720, 560, 19);
    FrontNode node;
    node.SetId(4);
    Extended2DPoly outline;
    outline.AppendEdge(WorldPt(300, 100), WorldPt(300, 700), 3);
    outline.AppendEdge(WorldPt(300, 700), WorldPt(319, 700), 1);
    outline.AppendEdge(WorldPt(319, 700), WorldPt(319, 100), 4);
    outline.AppendEdge(WorldPt(319, 100), WorldPt(300, 100), 2);
    node.SetOutline(outline);
    node.SetThickness(19);
    node.SetKindValue(12);
    node.SetDividerSideValue(7);
    node.SetDivisionValue(1, 250);
    node.SetDivisionValue(3, 260);
    fMeasure.CurrentNode = &node;
    fMeasure.CurrentNodeId = 4;
    fUnit->SetHasLeftSide(true);
    fUnit->SetHasRightSide(false);

    // A partition: its node's division value; x its node's bottom (not the bolt's spacing), past the left
    // side's thickness where no side stands flush at that corner.
    UseBoard(5, 0, 0, 0);
    ASSERT_EQ(1, fMeasure.MeasureConnectorsAndPins(&fConnector, &fBolt, true));
    const double bottom = node.GetBottomZ();
    {
        const FittingContact& c = fMeasure.GetFittingContacts().back();
        EXPECT_DOUBLE_EQ(250, c.StartPoint.y);
        EXPECT_DOUBLE_EQ(bottom, c.StartPoint.x) << "a side stands flush at the left";
        EXPECT_DOUBLE_EQ(bottom + 19, c.EndPoint.x);
        EXPECT_EQ((std::array<double, 4>{0, 0, 12, 7}), c.Offsets);
        EXPECT_EQ(WorldRect(560, bottom - 9.5 - 19, 0, bottom + 9.5 - 19), c.Area1);
    }
    // Paired and measured from the right: the other division value, past the node's thickness; lifted by
    // the plinth where it stands on it.
    fMeasure.PartitionPaired = fMeasure.PartitionFromRight = true;
    fMeasure.PartitionLowerTermination = 4;
    fMeasure.UnitPlinthHeight = 100;
    ASSERT_EQ(2, fMeasure.MeasureConnectorsAndPins(&fConnector, &fBolt, true));
    {
        const FittingContact& c = fMeasure.GetFittingContacts().back();
        EXPECT_DOUBLE_EQ(360, c.StartPoint.y);
        EXPECT_DOUBLE_EQ(bottom + 19, c.StartPoint.x);
    }

    // A shelf in a node with the L flag: at its node's lower edge, its areas the node's thickness wide at
    // the left and ending at the node's usable depth at the right.
    fMeasure.PartitionPaired = fMeasure.PartitionFromRight = false;
    node.SetLDivider(true, 40);
    UseBoard(2, 0, 0, 0);
    ASSERT_EQ(3, fMeasure.MeasureConnectorsAndPins(&fConnector, &fBolt, true));
    const FittingContact& c = fMeasure.GetFittingContacts().back();
    const double U = node.GetUsableDepth(*fUnit);
    EXPECT_DOUBLE_EQ(100, c.StartPoint.y);
    EXPECT_DOUBLE_EQ(24, c.StartPoint.x) << "the bolt's connector spacing";
    EXPECT_EQ(WorldRect(120, 0, 80, 19), c.Area1);
    EXPECT_EQ(WorldRect(120, U - 19, 80, U), c.Area2);
    EXPECT_EQ((std::array<double, 4>{7, 12, 0, 0}), c.Offsets);
}

TEST_F(ConnectorJointsTest, BacksNailersAndPlinthsGoToTheirOwnRoutines)
{
    // The carcass's way would register a contact at the grid's start height; their own routines do not.
    fMeasure.UnitGridStartOffset = 32;
    for (int16_t kind : {8, 27, 42, 7, 37, 38, 39, 40}) {
        UseBoard(kind, 0, 0, 0);
        const size_t before = fMeasure.GetFittingContacts().size();
        fMeasure.MeasureConnectorsAndPins(&fConnector, nullptr, true);
        const auto& contacts = fMeasure.GetFittingContacts();
        for (size_t i = before; i < contacts.size(); ++i)
            EXPECT_NE(32, contacts[i].StartPoint.y) << kind;
    }
    // A plinth board measured on its reverse side takes the carcass's way with the default heights and
    // drills nothing.
    UseBoard(7, 0, 0, 0);
    fMeasure.ReverseSide = true;
    const int32_t count = int32_t(fMeasure.GetFittingContacts().size());
    ASSERT_EQ(count + 1, fMeasure.MeasureConnectorsAndPins(&fConnector, nullptr, true));
    EXPECT_DOUBLE_EQ(32, fMeasure.GetFittingContacts().back().StartPoint.y);
    EXPECT_EQ(0, fMeasure.MeasureConnectorsAndPins(&fConnector, nullptr, false));
}

TEST_F(ConnectorJointsTest, ABottomDrillsIntoBothEndsAtTheFittingsPositions)
{
    fUnit->SetConnectorDistanceBottomLeftSideThrough(9.5);
    fUnit->SetConnectorDistanceBottomRightSideThrough(8);
    fUnit->SetCornerDirection('L', 'o');
    fUnit->SetCornerDirection('R', 'o');
    UseBoard(1, 1, -1, -2);
    FittingRecord right = fConnector;
    right.SetSide('R');
    FittingRecord left = fConnector;
    left.SetSide('L');
    Register(right, &fBolt);
    Register(left, &fBolt);
    FittingRecord other = fConnector;
    other.SetArticleId("");
    Register(other);  // the dispatcher's empty record drills nothing

    const std::vector<JointDrilling> entries = Drill();
    ASSERT_EQ(4u, entries.size());
    std::set<std::pair<double, double>> points;
    for (const JointDrilling& e : entries) {
        points.insert({e.facePos.x, std::round(e.facePos.y * 1000) / 1000});
        const bool leftEnd = e.facePos.x == 0;
        EXPECT_EQ(leftEnd ? 1u : 0u, e.boltSide);
        EXPECT_EQ(leftEnd ? 2 : 1, e.direction);
        EXPECT_DOUBLE_EQ(leftEnd ? 9.5 : 8, e.positionZ) << "through the side";
        EXPECT_EQ(0, e.drillAngle) << "into the board's end";
        EXPECT_EQ(1, e.isConnector);
        EXPECT_EQ(uint32_t('S'), e.jointLetter);
        EXPECT_EQ(15, e.diameter);
        EXPECT_EQ(13, e.depth);
        EXPECT_EQ(24, e.connectorSpacing);
    }
    EXPECT_EQ((std::set<std::pair<double, double>>{{0, 37}, {0, 523}, {800, 37}, {800, 523}}), points);
    EXPECT_EQ(1, entries[0].firstOfLine);

    // The other face of the board has none of them.
    fMeasure.BoardReverseSide = true;
    EXPECT_TRUE(Drill().empty());
}

TEST_F(ConnectorJointsTest, PositionsAlongTheBoardFollowTheQuantityTheBackAndTheFace)
{
    fUnit->SetCornerDirection('L', 'o');
    fConnector.SetSide('L');

    // A front node's fitting lists both ends: a bottom takes half, a fixed shelf all.
    FittingRecord nodeFitting = fConnector;
    nodeFitting.SetComponentId(5);
    nodeFitting.SetQuantity(4);
    nodeFitting.SetPositionsText("37 0 0 -37");
    for (int16_t kind : {1, 11}) {
        UseBoard(kind, kind == 1 ? 1 : 0, -1, -2);
        Register(nodeFitting);
        EXPECT_EQ(kind == 1 ? 2u : 4u, Drill().size()) << kind;
    }

    // The last position from the back: the back's allowance where the back stands in the bottom (the top
    // for a top) or stands free (back kind 4), less the board's back distance when that leaves 15 at least.
    fUnit->SetCornerDirection('l', 'u');
    const struct {
        int16_t kind;
        int16_t backKind;
        bool backInBoard;
        double backDistance;
        double last;
    } cases[] = {
        {1, 0, false, 0, 523}, {1, 0, true, 0, 513},  {1, 0, true, 50, 513},  {1, 0, true, 20, 533},
        {1, 4, false, 0, 513}, {1, 2, false, 0, 523}, {32, 0, false, 0, 523}, {32, 0, true, 0, 513},
        {32, 4, false, 0, 513}, {32, 2, false, 0, 523}, {32, 0, true, 20, 533},
    };
    fMeasure.UnitBackAllowance = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " back kind " << c.backKind << " in the board "
                                        << c.backInBoard << " back distance " << c.backDistance);
        fMeasure.FittingContacts.clear();
        fMeasure.UnitBackKind = c.backKind;
        const bool top = c.kind == 32;
        fUnit->SetBackInBottomBoard(!top && c.backInBoard);
        fUnit->SetBackInTopBoard(top && c.backInBoard);
        fUnit->SetBottomDistanceBack(top ? 0 : c.backDistance);
        fUnit->SetTopDistanceBack(top ? c.backDistance : 0);
        UseBoard(c.kind, top ? 0 : 1, -1, -2);
        FittingRecord fitting = fConnector;
        fitting.SetSide(top ? 'l' : 'L');
        Register(fitting);
        EXPECT_EQ((std::vector<double>{37, c.last}), Ys(Drill()));
    }
    fMeasure.UnitBackKind = 0;

    // Measured from the reverse side the positions run from the other edge.
    fUnit->SetBackInBottomBoard(false);
    fUnit->SetBottomDistanceBack(0);
    fConnector.SetPositionsText("30 -50");
    fMeasure.FittingContacts.clear();
    UseBoard(1, 1, -1, -2);
    Register(fConnector);
    EXPECT_EQ((std::vector<double>{30, 510}), Ys(Drill()));
    fMeasure.ReverseSide = fMeasure.BoardReverseSide = true;
    fUnit->SetCornerDirection('L', 'i');
    EXPECT_EQ((std::vector<double>{50, 530}), Ys(Drill()));
}

TEST_F(ConnectorJointsTest, ABottomOrTopAndItsSideDrillTheTwoHalvesOfAJointAtOneDepth)
{
    // The board's connectors, 37 from each end, and the side's holes they meet, at depths from the unit's
    // front; a back set in by an allowance of 10, held by the board or standing behind it, and the board
    // held back from the carcass's back or not.
    fMeasure.UnitBackAllowance = 10;
    fMeasure.UnitBackKind = 2;
    const struct {
        int16_t kind;
        bool held;
        double backDistance;
        double last;  // the board's own last connector, from its front
    } cases[] = {
        {1, false, 0, 560 - 37},
        {1, true, 0, 560 - 37 - 10},
        {1, true, 20, 560 - 37 - 10 + 20},
        {32, true, 0, 560 - 37 - 10},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " the back in the board " << k.held
                                        << " back distance " << k.backDistance);
        const bool top = k.kind == 32;
        fUnit->SetCornerDirection(top ? 'l' : 'L', top ? 'u' : 'o');
        fUnit->SetBackInBottomBoard(!top && k.held);
        fUnit->SetBackInTopBoard(top && k.held);
        fUnit->SetBottomDistanceBack(top ? 0 : k.backDistance);
        fUnit->SetTopDistanceBack(top ? k.backDistance : 0);
        fMeasure.FittingContacts.clear();
        UseBoard(k.kind, top ? 0 : 1, -1, -2);
        FittingRecord left = fConnector;
        left.SetSide(top ? 'l' : 'L');
        Register(left, &fBolt);
        const std::vector<double> board = Ys(Drill());
        ASSERT_EQ(2u, board.size());
        EXPECT_EQ(k.last, board[1]) << "the board's own last connector";

        // The left side the board's left end meets.
        MeasureBoard side{nullptr, false, 0, nullptr};
        MakeLeftSide(side);
        PartListRecord sidePart;
        sidePart.SetDimensions(720, 560, 19);
        fMeasure.CurrentBoard = &side;
        fMeasure.PartKind = 0;
        fMeasure.BoardSize = WorldPt3(720, 560, 0);
        fMeasure.SetCurrentPart(&sidePart, 1);
        auto table = std::make_unique<JointDrillingTable>();
        const int n = fMeasure.CollectSideJoints(*table);
        ASSERT_EQ(2, n);
        std::vector<double> sideDepths;
        for (int i = 0; i < n; ++i) {
            const JointDrilling& e = table->entries[size_t(i)];
            const double depth = fMeasure.BoardToUnit(WorldPt3(e.facePos.x, e.facePos.y, 0)).y;
            sideDepths.push_back(std::round(depth * 1000) / 1000);
        }
        std::sort(sideDepths.begin(), sideDepths.end());
        EXPECT_EQ(board, sideDepths) << "the side's holes";
        fMeasure.CurrentBoard = nullptr;
        fMeasure.SetCurrentPart(&fPart, 1);
    }
}

// A Z measure of 0, or one the Fittings page never stored, is the board's middle, as the connector placer and
// the drawing have it: an adjustable shelf's end connectors, and a lying stop's joint on the side.
TEST_F(ConnectorJointsTest, AStoredZMeasureOfNoughtIsTheDividersMiddle)
{
    FrontNode node;
    node.SetId(7);
    node.SetThickness(19);
    fMeasure.FrontRoot = &node;
    const struct {
        int32_t code;
        double value, positionZ;
    } cases[] = {{0, 0, 9.5}, {'x', 6, 9.5}, {'o', 0, 9.5}, {'o', 6, 6}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " value " << k.value);
        node.SetDivisionCode(1, k.code);
        node.SetDivisionValue(1, k.value);
        fMeasure.FittingContacts.clear();
        UseBoard(2, 2, -1, -2);
        FittingRecord left = fConnector;
        left.SetSide('l');
        Register(left);
        fMeasure.FittingContacts.back().NodeId = 7;
        const std::vector<JointDrilling> shelf = Drill();
        ASSERT_EQ(2u, shelf.size());
        for (const JointDrilling& e : shelf)
            EXPECT_DOUBLE_EQ(k.positionZ, e.positionZ) << "the shelf's end";

        // A lying stop's end against the left side.
        FittingContact& stop = fMeasure.FittingContacts.back();
        stop.PartKind = 55;
        stop.LeftBoardId = BoardIds::kLeftSide;
        stop.LeftDone = stop.RightDone = 0;
        stop.PartSize = WorldPt3(560, 40, 19);
        MeasureBoard side{nullptr, false, 0, nullptr};
        MakeLeftSide(side);
        fMeasure.CurrentBoard = &side;
        fMeasure.PartKind = 0;
        fMeasure.BoardSize = WorldPt3(720, 560, 0);
        auto table = std::make_unique<JointDrillingTable>();
        const int n = fMeasure.CollectSideJoints(*table);
        ASSERT_EQ(2, n);
        for (int i = 0; i < n; ++i)
            EXPECT_DOUBLE_EQ(k.positionZ, table->entries[size_t(i)].positionZ) << "the side's holes";
        fMeasure.CurrentBoard = nullptr;
    }
    fMeasure.FrontRoot = nullptr;
}

// A lying stop keeps its ends' Z measures in entries 1 (left) and 2 (right), where the Fittings page and the
// connector placer have them: the right side's holes stand at the right end's measure, not at entry 3's.
TEST_F(ConnectorJointsTest, AStopsRightEndIsDrilledInTheRightSideAtItsRightEndsZMeasure)
{
    FrontNode node;
    node.SetId(7);
    node.SetDivider('F', 0, 16, 0);
    node.SetLDivider(true, 40);
    node.SetDivisionCode(2, 'o');
    node.SetDivisionValue(2, 5);
    node.SetDivisionCode(3, 'u');
    node.SetDivisionValue(3, 8);
    fMeasure.FrontRoot = &node;
    UseBoard(2, 2, -1, -2);
    FittingRecord right = fConnector;
    right.SetSide('r');
    Register(right);
    FittingContact& stop = fMeasure.FittingContacts.back();
    stop.NodeId = 7;
    stop.PartKind = 55;
    stop.RightBoardId = BoardIds::kRightSide;
    stop.LeftDone = stop.RightDone = 0;
    stop.PartSize = WorldPt3(560, 40, 16);
    MeasureBoard side{nullptr, false, 0, nullptr};
    MakeRightSide(side);
    fMeasure.CurrentBoard = &side;
    fMeasure.PartKind = 31;
    fMeasure.BoardSize = WorldPt3(720, 560, 0);
    auto table = std::make_unique<JointDrillingTable>();
    const int n = fMeasure.CollectSideJoints(*table);
    ASSERT_EQ(2, n);
    for (int i = 0; i < n; ++i)
        EXPECT_DOUBLE_EQ(5, table->entries[size_t(i)].positionZ);
    fMeasure.CurrentBoard = nullptr;
    fMeasure.FrontRoot = nullptr;
}

TEST_F(ConnectorJointsTest, AStretcherSpreadsItsDrillingsAlongItsLengthAtItsLongEdges)
{
    fUnit->SetCornerDirection('l', 'u');
    fUnit->SetCornerDirection('r', 'u');
    UseBoard(26, 0, -1, -2);
    fMeasure.BoardSize = WorldPt3(800, 100, 19);
    for (char side : {'l', 'r'}) {
        FittingRecord f = fConnector;
        f.SetSide(side);
        Register(f);
    }
    std::set<std::tuple<double, double, int32_t, uint32_t>> drillings;
    for (const JointDrilling& e : Drill())
        drillings.insert({std::round(e.facePos.x * 1000) / 1000, e.facePos.y, e.direction, e.boltSide});
    EXPECT_EQ((std::set<std::tuple<double, double, int32_t, uint32_t>>{
                  {37, 100, 4, 1}, {763, 100, 4, 1}, {37, 0, 3, 0}, {763, 0, 3, 0}}),
              drillings);
}

TEST_F(ConnectorJointsTest, AMitredCornersPinsSitAlongTheMitreUnlessThePinIsAngled)
{
    fUnit->SetCornerKindBottomLeft('G');
    fUnit->SetConnectorDistanceBottomLeftMitre(8);
    FittingRecord pin;
    pin.SetArticleId("P-8");
    pin.SetFittingKind(16);
    pin.SetSide('L');
    pin.SetQuantity(2);
    pin.SetPositionsText("1000 -2000");  // both beyond the board: 37 from either edge
    pin.SetD14(8);                       // its diameter
    pin.SetSideDrillDepth(20);           // its depth into the face
    const double v = std::sqrt(0.5);
    const struct {
        double angle;
        double inset, positionZ;
    } cases[] = {{0, 19 - v * 8, v * 8}, {90, 8, 8}};
    for (const auto& c : cases) {
        pin.SetD23(c.angle);
        fMeasure.FittingContacts.clear();
        UseBoard(1, 1, -1, -2);
        Register(pin);
        const std::vector<JointDrilling> entries = Drill();
        ASSERT_EQ(2u, entries.size()) << c.angle;
        EXPECT_EQ((std::vector<double>{37, 523}), Ys(entries));
        for (const JointDrilling& e : entries) {
            EXPECT_NEAR(c.inset, e.facePos.x, 1e-9) << c.angle;
            EXPECT_NEAR(c.positionZ, e.positionZ, 1e-9) << c.angle;
            EXPECT_NEAR(45, e.drillAngle, 1e-9) << "half the corner between bottom and side";
            EXPECT_EQ(8, e.diameter);
            EXPECT_EQ(20, e.depth);
            EXPECT_EQ(0, e.isConnector);
            EXPECT_EQ(uint32_t('G'), e.jointLetter);
        }
    }
}

TEST_F(ConnectorJointsTest, ASideLetterChoosesTheEndAndAPieceJointLeansWithTheEdge)
{
    for (char corner : {'l', 'r'})
        fUnit->SetCornerDirection(corner, 'o');
    fUnit->SetCornerDirection('L', 'o');
    fUnit->SetCornerDirection('R', 'o');
    const struct {
        char side;
        double x;
    } ends[] = {{'l', 0}, {'L', 0}, {'r', 800}, {'R', 800}};
    for (const auto& c : ends) {
        fMeasure.FittingContacts.clear();
        UseBoard(1, 1, -1, -2);
        fConnector.SetSide(c.side);
        Register(fConnector);
        const std::vector<JointDrilling> entries = Drill();
        EXPECT_EQ(2u, entries.size()) << c.side;
        for (const JointDrilling& e : entries)
            EXPECT_EQ(c.x, e.facePos.x) << c.side;
    }

    // A top in pieces: the joint between two pieces follows the angle of the top's edges there.
    fUnit->SetConnectorDistanceTopIntra(8);
    fConnector.SetSide('u');
    fMeasure.EdgeIndex = 1;
    for (double degrees : {0.0, 30.0}) {
        const double a = degrees * kPi / 180;
        SetEdge(0, {std::cos(a), std::sin(a), 0}, 3);
        fMeasure.FittingContacts.clear();
        UseBoard(32, 0, 0, 0);
        Register(fConnector);
        const std::vector<JointDrilling> entries = Drill();
        ASSERT_EQ(4u, entries.size()) << degrees;
        const double b = (90 - degrees) * kPi / 180;
        for (const JointDrilling& e : entries) {
            EXPECT_NEAR(90 - degrees, e.drillAngle, 1e-9);
            EXPECT_NEAR(8 * std::sin(b), e.positionZ, 1e-9);
            const double inset = 19 * std::cos(b) / std::sin(b) - std::cos(b) * 8;
            EXPECT_NEAR(e.boltSide == 1 ? inset : 800 - inset, e.facePos.x, 1e-9);
            EXPECT_EQ(1, e.isConnector);
        }
    }
}

}  // namespace
