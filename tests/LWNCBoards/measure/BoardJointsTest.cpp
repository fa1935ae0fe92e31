// The joints of bottoms, tops and stretchers and of partitions and shelves: which contacts a board takes,
// where the drillings of a contact fall, the mounting plates of hinges and the contacts already drilled.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/InteriorModel.h"
#include "bodies/BoxBody.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "SetBackZoneTree.h"

namespace {

struct Made {
    std::string type;
    WorldPt at;
    PIOBaseHandler object;
};

class BoardJointsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        WorkpiecePlacement = WorldPt(0, 0);
        fMeasure.UnitHoleRowDepth = 12;
        fMeasure.UnitHoleRowDiameter = 5;
        fMeasure.UnitHoleRowFront = 37;
        fMeasure.UnitHoleRowBack = 37;
        fMeasure.PartRangeStart = 0;
        fMeasure.PartRangeEnd = 800;
        fConnector.SetArticleId("CON-1");
        fConnector.SetFittingKind(0);
        fConnector.SetQuantity(4);
        fConnector.SetPositionsText("37 -50");
        NewBoard(1, 1, WorldPt3(800, 560, 19));
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // A board of a kind at a position code (1 bottom: id -4, 0 top: id -3, 2 left: id -1), measured anew.
    void NewBoard(int32_t kind, int32_t positionCode, const WorldPt3& size, bool reverse = false)
    {
        fBoard = std::make_unique<MeasureBoard>(nullptr, reverse, 10, nullptr);
        fBoard->SetKind(kind);
        fBoard->SetPositionCode(positionCode);
        fPart = std::make_unique<PartListRecord>();
        fMeasure.CurrentBoard = fBoard.get();
        fMeasure.SetCurrentPart(fPart.get(), 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.PartKind = kind;
        fMeasure.BoardSize = size;
        fMeasure.ReverseSide = reverse;
    }
    FittingContact& Add(const FittingRecord& fitting, int32_t recordedOn, int32_t left, int32_t right,
                        const WorldPt& start, const FittingRecord* companion = nullptr)
    {
        FittingContact c;
        c.Fitting = std::make_shared<FittingRecord>(fitting);
        if (companion)
            c.Companion = std::make_shared<FittingRecord>(*companion);
        c.PartKind = recordedOn;
        c.LeftBoardId = left;
        c.RightBoardId = right;
        c.StartPoint = c.EndPoint = start;
        c.PartSize = WorldPt3(700, 560, 19);
        fMeasure.FittingContacts.push_back(c);
        return fMeasure.FittingContacts.back();
    }
    FittingContact& AddPartition(char side, int32_t top, int32_t bottom, const WorldPt& start)
    {
        FittingContact& c = Add(fConnector, 5, BoardIds::kNone, BoardIds::kNone, start);
        FittingRecord fitting = fConnector;
        fitting.SetSide(side);
        c.Fitting = std::make_shared<FittingRecord>(fitting);
        c.OnPartition = true;
        c.TopBoardId = top;
        c.BottomBoardId = bottom;
        return c;
    }
    // The contacts anew, one of them the partition of the node standing between the board's neighbours.
    FittingContact& AddNodesPartition(int32_t node, int32_t first, int32_t second, char side, int32_t top, int32_t bottom)
    {
        CuttingListInfo record = fBoard->GetRecord();
        record.SetAuxIntegers(first, second);
        fBoard->SetRecord(record);
        fMeasure.FittingContacts.clear();
        FittingContact& c = AddPartition(side, top, bottom, WorldPt(300, 0));
        FittingRecord fitting = *c.Fitting;
        fitting.SetComponentId(node);
        c.Fitting = std::make_shared<FittingRecord>(fitting);
        c.NodeId = node;
        return c;
    }
    // A new last child of the node with the id.
    static FrontNode* Child(FrontNode& parent, int32_t id)
    {
        FrontNode* n = parent.AddChild(" ", nullptr);
        n->SetId(id);
        return n;
    }
    std::vector<Made> Objects() const
    {
        std::vector<Made> made;
        IHostRecords& records = Host().Records();
        MCObjectHandle connector = records.GetRecordFormat("LW NC Connector");
        MCObjectHandle punch = records.GetRecordFormat("LW NC Center Punch");
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m)) {
            MCObjectHandle format = records.GetRecordFormatOf(records.GetParametricRecord(m));
            PIOBaseHandler h(m);
            made.push_back({format == connector ? "connector" : format == punch ? "punch" : "drilling",
                            h.GetInsertionPoint(), h});
        }
        return made;
    }
    // The x of every drilling a partition (a board of position code 2, measured for the node) makes of one
    // contact at its left, recorded on a board of that kind for a node.
    std::vector<double> DrillOnPartition(const FrontNode* partition, const FittingRecord& fitting, int32_t recordedOn,
                                         const WorldPt& start, int32_t nodeId)
    {
        NewBoard(5, 2, WorldPt3(720, 560, 19));
        fMeasure.CurrentNode = partition;
        fMeasure.FittingContacts.clear();
        Add(fitting, recordedOn, BoardIds::kLeftSide, BoardIds::kNone, start).NodeId = nodeId;
        fMeasure.DrillBoardJoints();
        return Xs();
    }
    // The unit's back joined to the bottom from inside by one connector of 15 x 13, its record returned.
    FittingRecord BacksConnectorOnTheBottom(CabinetUnit& unit)
    {
        unit.GetBackModel()->GetRecord()->SetConnectorPosition(4, 'i');
        fMeasure.Unit = &unit;
        fMeasure.UnitBackKind = 1;
        FittingRecord fitting = fConnector;
        fitting.SetSide('b');
        fitting.SetQuantity(1);
        fitting.SetD21(15);  // the connector's drill diameter
        fitting.SetD23(13);  // and depth
        return fitting;
    }
    std::vector<double> Xs() const
    {
        std::vector<double> xs;
        for (const Made& m : Objects())
            xs.push_back(m.at.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    std::unique_ptr<MeasureBoard> fBoard;
    std::unique_ptr<PartListRecord> fPart;
    MeasureKM fMeasure;
    FittingRecord fConnector;
};

TEST_F(BoardJointsTest, ABottomDrillsTheConnectorsOfASideFromBothEndsOfTheJoint)
{
    // 37 from the far end, the last 50 from the near end (a negative last position counts from there),
    // half the side's quantity: the other half is the side's own.
    const struct {
        const char* positions;
        char side;
        std::vector<double> xs;
    } cases[] = {
        {"37 -50", 0, {50, 763}},
        {"-1000 -50", 0, {50, 763}},  // a distance beyond the board is the front row's 37
        {"37 500", 0, {60, 763}},     // a positive last position counts from the front: 560 - 500
        {"37 0 0 -50", 'm', {50, 287.666667, 525.333333, 763}},  // a middle piece keeps its whole quantity
        // The third of four 900 along, off the board: neither it nor the one after it is drilled.
        {"37 300 900 -50", 'm', {500, 763}},
    };
    for (const auto& k : cases) {
        NewBoard(1, 1, WorldPt3(800, 560, 19));
        fMeasure.FittingContacts.clear();
        FittingRecord fitting = fConnector;
        fitting.SetPositionsText(k.positions);
        fitting.SetSide(k.side);
        Add(fitting, 0, BoardIds::kBottom, BoardIds::kNone, WorldPt(0, 9.5));
        EXPECT_EQ(0, fMeasure.DrillBoardJoints());
        const std::vector<double> xs = Xs();
        ASSERT_EQ(k.xs.size(), xs.size()) << k.positions << " " << k.side;
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(k.xs[i], xs[i], 1e-5) << k.positions;
        for (const Made& m : Objects()) {
            EXPECT_EQ("drilling", m.type) << "not at a partition's end: plain drillings";
            EXPECT_DOUBLE_EQ(9.5, m.at.y);
            EXPECT_DOUBLE_EQ(5, m.object.GetReal("Durchmesser"));
            EXPECT_DOUBLE_EQ(12, m.object.GetReal("BohrTiefe")) << "the hole row's depth";
        }
    }
}

TEST_F(BoardJointsTest, AContactIsDrilledOnceAndOnlyByTheBoardItEndsOn)
{
    fMeasure.FittingContacts.reserve(8);
    FittingContact& taken = Add(fConnector, 0, BoardIds::kBottom, BoardIds::kNone, WorldPt(0, 9.5));
    FittingRecord unnamed = fConnector;
    unnamed.SetArticleId("");
    Add(unnamed, 0, BoardIds::kBottom, BoardIds::kNone, WorldPt(0, 100));
    Add(fConnector, 0, BoardIds::kTop, BoardIds::kNone, WorldPt(0, 200));
    FittingRecord inner = fConnector;
    inner.SetSide('u');
    Add(inner, 0, BoardIds::kBottom, BoardIds::kNone, WorldPt(0, 300));
    fMeasure.DrillBoardJoints();
    EXPECT_EQ(2u, Objects().size()) << "the first contact only";
    EXPECT_EQ(1, taken.LeftDone);

    // The board's reverse side (or a second pass) finds the contact done.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    fPart = std::make_unique<PartListRecord>();
    fMeasure.SetCurrentPart(fPart.get(), 1);
    fMeasure.DrillBoardJoints();
    EXPECT_TRUE(Objects().empty());
}

TEST_F(BoardJointsTest, APartitionsLowerJointIsTheBottomsAndItsUpperTheTops)
{
    AddPartition('L', BoardIds::kTop, BoardIds::kBottom, WorldPt(300, 0));
    AddPartition('l', BoardIds::kTop, BoardIds::kBottom, WorldPt(500, 0));
    fMeasure.DrillBoardJoints();
    std::vector<double> bottom = Xs();
    ASSERT_FALSE(bottom.empty());
    for (double x : bottom)
        EXPECT_DOUBLE_EQ(300, x) << "the 'L' contact only";

    NewBoard(32, 0, WorldPt3(800, 560, 19));
    fMeasure.DrillBoardJoints();
    std::vector<double> top = Xs();
    ASSERT_FALSE(top.empty());
    for (double x : top)
        EXPECT_DOUBLE_EQ(500, x) << "the 'l' contact only";
}

// A stretcher is measured across its width (x) and along the unit (y): a partition under it is drilled at
// the partition's place, across the width from the front; seen from the other face, mirrored across it.
TEST_F(BoardJointsTest, APartitionUnderAStretcherIsDrilledAcrossItsWidthFromEitherFace)
{
    const std::vector<double> expected[2] = {{50, 63, 75, 100}, {0, 25, 37, 50}};
    for (const bool reverse : {false, true}) {
        NewBoard(26, 0, WorldPt3(100, 800, 19), reverse);
        fMeasure.FittingContacts.clear();
        AddPartition('l', BoardIds::kTop, BoardIds::kBottom, WorldPt(300, 0));
        fMeasure.DrillBoardJoints();
        const std::vector<double> xs = Xs();
        ASSERT_EQ(expected[reverse].size(), xs.size()) << reverse;
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(expected[reverse][i], xs[i], 1e-5) << reverse;
        for (const Made& m : Objects())
            EXPECT_DOUBLE_EQ(300, m.at.y) << "at the partition";
    }
}

TEST_F(BoardJointsTest, APartitionsJointOnABottomRunningThroughTheSideMovesByTheCornersOffset)
{
    CabinetUnit unit;
    unit.SetShelfOverhangLeftBottom(4);
    fMeasure.Unit = &unit;
    for (const char corner : {'B', 'S'}) {
        unit.SetAllCornerKinds(corner);
        fMeasure.FittingContacts.clear();
        NewBoard(1, 1, WorldPt3(800, 560, 19));
        AddPartition('L', BoardIds::kTop, BoardIds::kBottom, WorldPt(300, 0));
        fMeasure.DrillBoardJoints();
        const std::vector<double> xs = Xs();
        ASSERT_FALSE(xs.empty()) << corner;
        for (double x : xs)
            EXPECT_DOUBLE_EQ(corner == 'B' ? 304 : 300, x) << corner;
    }
    fMeasure.Unit = nullptr;
}

// A partition standing slanted on a bottom (its joint line leaning, the partition 540 deep on a bottom 560
// wide, the back's allowance 10) is drilled from 37 + the 20 the bottom is wider to 50 from its back end;
// a bottom that holds the back has it stand the allowance further to the front, as a top that holds it. Seen
// from the other face, mirrored across the bottom.
TEST_F(BoardJointsTest, ASlantedPartitionsJointOnABottomHoldingTheBackStandsForwardByTheAllowance)
{
    CabinetUnit unit;
    unit.SetHasBack(true);
    fMeasure.Unit = &unit;
    fMeasure.UnitBackKind = 2;
    fMeasure.UnitBackAllowance = 10;
    fMeasure.BodyEdgePoints[12] = WorldPt3(0.8, 0, 0.6);
    const struct {
        int32_t kind;
        bool backInBoard, reverse;
        std::vector<double> ys;
    } cases[] = {
        {1, true, false, {47, 450, 475, 500}},
        {1, true, true, {60, 85, 110, 513}},
        {1, false, false, {57, 460, 485, 510}},
        {32, true, false, {47, 450, 475, 500}},
        {32, false, false, {57, 460, 485, 510}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.kind == 1 ? "bottom" : "top") << (k.backInBoard ? ", back in it" : ", not in it")
                                        << (k.reverse ? ", reverse" : ""));
        unit.SetBackInBottomBoard(k.kind == 1 && k.backInBoard);
        unit.SetBackInTopBoard(k.kind == 32 && k.backInBoard);
        NewBoard(k.kind, k.kind == 1 ? 1 : 0, WorldPt3(800, 560, 19), k.reverse);
        fMeasure.FittingContacts.clear();
        AddPartition(k.kind == 1 ? 'L' : 'l', BoardIds::kTop, BoardIds::kBottom, WorldPt(300, 0)).PartSize =
            WorldPt3(540, 560, 19);
        fMeasure.DrillBoardJoints();
        std::vector<double> ys;
        for (const Made& m : Objects())
            ys.push_back(std::round(m.at.y * 1e4) / 1e4);
        std::sort(ys.begin(), ys.end());
        EXPECT_EQ(k.ys, ys);
    }
    fMeasure.BodyEdgePoints[12] = WorldPt3();
    fMeasure.Unit = nullptr;
}

// A stop of the front division stands as a strip the node's L value wide, centred where its node's divider
// stands: a bottom, a shelf or a partition spreads the stop's joint over that width less the fitting's
// first and last distances, not over the thickness its neighbours see (the node's side dimension).
TEST_F(BoardJointsTest, AStopsJointSpreadsOverTheStopsWidth)
{
    FrontNode stop;
    stop.SetId(7);
    stop.SetLDivider(true, 40);
    stop.SetFirstSideDimension(9.5);
    fMeasure.FrontRoot = &stop;
    FittingRecord fitting = fConnector;
    fitting.SetQuantity(2);
    fitting.SetPositionsText("5 -5");
    fitting.SetComponentId(7);
    for (const int32_t kind : {1, 32}) {
        NewBoard(kind, kind == 1 ? 1 : 0, WorldPt3(800, 560, 19));
        fMeasure.FittingContacts.clear();
        FittingContact& c = AddPartition(kind == 1 ? 'L' : 'l', BoardIds::kTop, BoardIds::kBottom, WorldPt(300, 0));
        fitting.SetSide(kind == 1 ? 'L' : 'l');
        c.Fitting = std::make_shared<FittingRecord>(fitting);
        c.NodeId = 7;
        fMeasure.DrillBoardJoints();
        const std::vector<double> xs = Xs();
        ASSERT_EQ(2u, xs.size()) << kind;
        EXPECT_NEAR(300 - 20 + 5, xs[0], 1e-5) << kind;
        EXPECT_NEAR(300 + 20 - 5, xs[1], 1e-5) << kind;
    }
    // A shelf under the stop likewise.
    NewBoard(2, 2, WorldPt3(800, 560, 19));
    fMeasure.FittingContacts.clear();
    FittingContact& c = AddPartition('L', BoardIds::kNone, fBoard->GetBoardId(), WorldPt(300, 0));
    fitting.SetSide('L');
    c.Fitting = std::make_shared<FittingRecord>(fitting);
    c.NodeId = 7;
    fMeasure.DrillBoardJoints();
    const std::vector<double> xs = Xs();
    ASSERT_EQ(2u, xs.size()) << "shelf";
    EXPECT_NEAR(300 - 20 + 5, xs[0], 1e-5) << "shelf";
    EXPECT_NEAR(300 + 20 - 5, xs[1], 1e-5) << "shelf";

    // A lying stop against a partition: up the partition over the strip's width about the stop's height.
    FrontNode partition;
    partition.SetId(3);
    NewBoard(5, 2, WorldPt3(720, 560, 19));
    fMeasure.CurrentNode = &partition;
    fMeasure.FittingContacts.clear();
    fitting.SetSide('l');
    FittingContact& lying = Add(fitting, 55, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(100, 300));
    lying.NodeId = 7;
    lying.PartSize = WorldPt3(700, 40, 19);
    fMeasure.DrillBoardJoints();
    std::vector<double> ys;
    for (const Made& m : Objects())
        ys.push_back(m.at.y);
    std::sort(ys.begin(), ys.end());
    ASSERT_EQ(2u, ys.size()) << "partition";
    EXPECT_NEAR(300 - 20 + 5, ys[0], 1e-5) << "partition";
    EXPECT_NEAR(300 + 20 - 5, ys[1], 1e-5) << "partition";
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
}

// A partition that ends under the top is taken (its end's place told to the partition's own measurement)
// in the pass of the face its division code names: "l" the top's own face, any other the other face; never
// in both.
TEST_F(BoardJointsTest, APartitionEndingUnderTheTopIsDrilledInThePassOfItsCodesFace)
{
    FrontNode partition;
    partition.SetId(7);
    partition.SetThickness(19);
    partition.SetAbschlussKind1(1);
    fMeasure.FrontRoot = &partition;
    const struct {
        char code;
        size_t front, back;  // the joints taken in the pass of the top's face and of its other face
    } cases[] = {{'l', 1, 0}, {'r', 0, 1}};
    for (const auto& k : cases) {
        partition.SetDivisionCode(1, k.code);
        size_t taken[2] = {0, 0};
        for (const bool reverse : {false, true}) {
            NewBoard(32, 0, WorldPt3(800, 560, 19), reverse);
            AddNodesPartition(7, 7, BoardIds::kRightSide, 'l', BoardIds::kTop, BoardIds::kNone);
            fMeasure.DrillBoardJoints();
            taken[reverse] = Objects().size() + size_t(fMeasure.FittingContacts.back().Flag172);
        }
        EXPECT_EQ(k.front, taken[0]) << k.code;
        EXPECT_EQ(k.back, taken[1]) << k.code;
    }
    fMeasure.FrontRoot = nullptr;
}

// A top cut in two at a partition that ends on it: the partition's own measurement learns how far each piece
// reaches from the unit's front and back. The front piece (edge 0) starts where the unit's top edge starts in
// depth and leaves the outline's depth less its width behind it; the back piece starts its width further back.
TEST_F(BoardJointsTest, ATopInTwoPiecesTellsThePartitionEndingOnItWhereEachPieceLies)
{
    FrontNode partition;
    partition.SetId(7);
    partition.SetThickness(19);
    partition.SetAbschlussKind1(1);      // it ends under the top
    partition.SetDivisionCode(1, 'l');   // drilled from the top's face measured here
    fMeasure.FrontRoot = &partition;
    Extended2DPoly outline(800, 600, 0);
    fMeasure.UnitOutline = &outline;
    BoxBody body;
    body.SetEdgeLine(10, EdgeLine3D(WorldPt3(0, 0, 30), WorldPt3(800, 0, 45)));
    fMeasure.UnitBody = &body;
    fMeasure.LastEdgeIndex = 1;
    const struct {
        int32_t edge;
        double front, back;
    } cases[] = {{0, 30, 600 - 560}, {1, 560, 0}};
    for (const auto& k : cases) {
        NewBoard(32, 0, WorldPt3(800, 560, 19));
        fMeasure.EdgeIndex = k.edge;
        AddNodesPartition(7, 7, BoardIds::kRightSide, 'l', BoardIds::kTop, BoardIds::kNone);
        fMeasure.DrillBoardJoints();
        ASSERT_TRUE(fMeasure.FittingContacts.back().Flag172) << k.edge;
        EXPECT_DOUBLE_EQ(k.front, fMeasure.FittingContacts.back().Offsets[0]) << k.edge;
        EXPECT_DOUBLE_EQ(k.back, fMeasure.FittingContacts.back().Offsets[1]) << k.edge;
    }
    fMeasure.LastEdgeIndex = 0;
    fMeasure.EdgeIndex = 0;
    fMeasure.UnitBody = nullptr;
    fMeasure.UnitOutline = nullptr;
    fMeasure.FrontRoot = nullptr;
}

// A glass door hung between the partition's own neighbours stands in the carcass by its panel: the partition's
// first drilling steps back by it, the last stays where the back leaves it.
TEST_F(BoardJointsTest, APartitionsJointStepsBackBehindAGlassDoorBetweenTheSameNeighbours)
{
    FrontNode partition, beside;
    partition.SetId(7);
    partition.SetThickness(19);
    partition.SetSideNeighbours(-1, -2, -3, -4);
    beside.SetId(8);
    partition.SetNextSibling(&beside);
    fConnector.SetQuantity(2);
    fMeasure.FrontRoot = &partition;
    const struct {
        char door;
        int32_t left;
        double shift;
    } cases[] = {{0, -1, 0}, {'g', -1, 4}, {'z', -1, 0}, {'g', 9, 0}};
    std::vector<double> plain;
    for (const auto& k : cases) {
        FrontElement door;
        if (k.door) {
            door.SetState(1);
            door.SetTypeCode(k.door);
            door.SetThickness(4);
        }
        beside.SetDoor(door);
        beside.SetSideNeighbours(k.left, -2, -3, -4);
        NewBoard(1, 1, WorldPt3(800, 560, 19));
        fMeasure.FittingContacts.clear();
        FittingContact& c = AddPartition('L', BoardIds::kTop, BoardIds::kBottom, WorldPt(300, 0));
        c.NodeId = 7;
        c.PartSize = WorldPt3(560, 720, 19);  // the partition's depth along the joint
        fMeasure.DrillBoardJoints();
        std::vector<double> ys;
        for (const Made& m : Objects())
            ys.push_back(m.at.y);
        std::sort(ys.begin(), ys.end());
        if (ys.size() != 2u) {
            ADD_FAILURE() << "two drillings " << k.door;
            continue;
        }
        if (plain.empty())
            plain = ys;
        EXPECT_DOUBLE_EQ(plain.front() + k.shift, ys.front()) << k.door << k.left;
        EXPECT_DOUBLE_EQ(plain.back(), ys.back()) << k.door << k.left;
    }
    partition.SetNextSibling(nullptr);
    fMeasure.FrontRoot = nullptr;
}

// A runner left to a partition's joints goes back with its drawer's front set-back (the zones it stands
// in), not by the drawer's back panel notch value nor by its own board's set-back.
TEST_F(BoardJointsTest, ARunnerOnAPartitionStandsBackByItsDrawersFrontSetBack)
{
    FittingRecord runner;
    runner.SetArticleId("SL-1");
    runner.SetFittingKind(1);
    fMeasure.RunnerPatternCache["SL-1"] = {"Runner", "", ""};
    FrontElement front;
    front.SetState(1);
    front.SetTypeCode('a');
    front.SetThickness(19);
    for (const SetBackZoneCase& k : SetBackZoneCases()) {
        SCOPED_TRACE(k.name);
        SetBackZoneTree tree(k.zone, k.inner, 'F', k.own);
        tree.board->SetDrawer(front);
        tree.board->SetAKV(7);
        FrontNode* partition = Child(*tree.root, 7);
        fMeasure.FrontRoot = tree.root.get();
        const std::vector<double> xs = DrillOnPartition(partition, runner, 19, WorldPt(300, 0), 6);
        ASSERT_EQ(1u, xs.size());
        // The front's 19 forward of the carcass front, then the zones' set-backs.
        EXPECT_DOUBLE_EQ(300 - 19 + k.zone + k.inner, xs[0]);
    }
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
}

// A partition standing on the plinth (its lower end kind 4) meets the bottom a plinth higher: the bottom's
// place handed to the partition's own measurement is raised by it.
TEST_F(BoardJointsTest, APartitionOnThePlinthFindsTheBottomAPlinthHigher)
{
    FrontNode partition;
    partition.SetId(7);
    partition.SetThickness(19);
    fMeasure.FrontRoot = &partition;
    fMeasure.UnitPlinthHeight = 100;
    fMeasure.UnitBottomThickness = 19;
    for (const int32_t lowerEnd : {1, 4}) {
        partition.SetAbschlussKind2(lowerEnd);
        NewBoard(5, 1, WorldPt3(560, 720, 19));
        AddNodesPartition(7, BoardIds::kLeftSide, 7, 'L', BoardIds::kTop, BoardIds::kBottom);
        fMeasure.DrillBoardJoints();
        const FittingContact& done = fMeasure.FittingContacts.back();
        ASSERT_TRUE(done.Flag173) << lowerEnd;
        const double lift = lowerEnd == 4 ? 100 : 0;
        EXPECT_DOUBLE_EQ(lift, done.Area4.top) << lowerEnd;
        EXPECT_DOUBLE_EQ(19 + lift, done.Area4.bottom) << lowerEnd;
    }
    fMeasure.FrontRoot = nullptr;
}

// A partition standing on a fixed shelf is drilled into the shelf where it stands: the shelf begins
// behind the board at its first side, both boards of a paired middle side there.
TEST_F(BoardJointsTest, APartitionOnAShelfBesideAPairedMiddleSideIsDrilledFromTheShelfsOwnEnd)
{
    FrontNode root;
    root.SetId(0);
    FrontNode* pair = Child(root, 5);
    FrontNode* shelf = Child(root, 6);
    shelf->SetSideNeighbours(5, -2, -3, -4);
    shelf->SetFirstSideDimension(19);
    Extended2DPoly outline;
    outline.AppendEdge(WorldPt(100, 0), WorldPt(900, 0), 2);
    outline.AppendEdge(WorldPt(900, 0), WorldPt(900, 300), 4);
    shelf->SetOutline(outline);
    fMeasure.FrontRoot = &root;
    for (const bool paired : {false, true}) {
        SCOPED_TRACE(paired ? "paired" : "single");
        pair->SetPaired(paired);
        NewBoard(11, 1, WorldPt3(781, 560, 19));
        fMeasure.CurrentNode = shelf;
        fMeasure.FittingContacts.clear();
        FittingContact& c = AddPartition('L', BoardIds::kTop, BoardIds::kBottom, WorldPt(400, 0));
        FittingRecord fitting = *c.Fitting;
        fitting.SetComponentId(7);
        c.Fitting = std::make_shared<FittingRecord>(fitting);
        fMeasure.DrillBoardJoints();
        const std::vector<double> xs = Xs();
        ASSERT_FALSE(xs.empty());
        for (const double x : xs)
            EXPECT_DOUBLE_EQ(400 - 100 - (paired ? 2 : 1) * 19, x);
    }
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
}

// Under a sloped front (a side-view unit) a shelf is cut where its lower face, half its thickness below
// its line, meets the front: its joint on the partition lies that far back of the partition's front.
TEST_F(BoardJointsTest, AShelfUnderASlopedFrontIsJoinedToThePartitionBehindTheFrontAtItsLowerFace)
{
    FrontNode root;
    root.SetId(0);
    FrontNode* shelf = Child(root, 6);
    shelf->SetThickness(19);
    FrontNode* partition = Child(root, 7);
    fMeasure.FrontRoot = &root;
    fMeasure.UnitOutlineKind = 2;
    fMeasure.BodyEdgePointCounts[1] = 1;
    FittingRecord left = fConnector;
    left.SetSide('l');
    left.SetQuantity(1);
    left.SetPositionsText("100 -50");
    const struct {
        WorldPt3 front;
        double back;  // how far the front lies back of its foot at the shelf's lower face
    } cases[] = {
        {WorldPt3(0, 1, 0), 0},              // an upright front: no slope
        {WorldPt3(0, 0.5, 0.1), 0.2 * 290.5},  // the shelf's line at 300, its lower face at 290.5
        {WorldPt3(0, 0.5, -0.1), -0.2 * 290.5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.front.z);
        fMeasure.BodyEdgePoints[3] = k.front;
        const std::vector<double> xs = DrillOnPartition(partition, left, 11, WorldPt(0, 300), 6);
        ASSERT_EQ(1u, xs.size());
        EXPECT_NEAR(100 + k.back, xs[0], 1e-9);
    }
    fMeasure.UnitOutlineKind = 0;
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
}

// A fixed shelf's joint on a partition stands at the height of its Z measure: from the shelf's upper face
// ('o') or lower face ('u'), and at its middle for a measure of 0 or one never stored.
TEST_F(BoardJointsTest, AShelfsJointOnAPartitionStandsAtItsZMeasure)
{
    FrontNode root;
    root.SetId(0);
    FrontNode* shelf = Child(root, 6);
    shelf->SetThickness(19);
    FrontNode* partition = Child(root, 7);
    fMeasure.FrontRoot = &root;
    FittingRecord left = fConnector;
    left.SetSide('l');
    left.SetQuantity(1);
    left.SetPositionsText("100 -50");
    const struct {
        int32_t code;
        double value, height;  // the shelf's line at 300, its faces at 290.5 and 309.5
    } cases[] = {{0, 0, 300}, {'x', 5, 300}, {'o', 0, 300}, {'u', 0, 300}, {'o', 5, 304.5}, {'u', 5, 295.5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " value " << k.value);
        shelf->SetDivisionCode(1, k.code);
        shelf->SetDivisionValue(1, k.value);
        DrillOnPartition(partition, left, 11, WorldPt(0, 300), 6);
        const std::vector<Made> made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_NEAR(k.height, made[0].at.y, 1e-9);
    }
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
}

TEST_F(BoardJointsTest, AShelfTakesTheContactsOfItsOwnFaceBySideLetter)
{
    // An adjustable shelf (id -1 by its position code) between two fixed shelves' contacts.
    NewBoard(2, 2, WorldPt3(800, 500, 19));
    fMeasure.FittingContacts.reserve(8);
    FittingContact& wrongSide = Add(fConnector, 11, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(0, 100));
    FittingRecord left = fConnector;
    left.SetSide('l');
    FittingRecord right = fConnector;
    right.SetSide('r');
    wrongSide.Fitting = std::make_shared<FittingRecord>(right);
    Add(left, 11, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(0, 200));
    fMeasure.DrillBoardJoints();
    const std::vector<Made> made = Objects();
    ASSERT_FALSE(made.empty());
    for (const Made& m : made)
        EXPECT_DOUBLE_EQ(200, m.at.y) << "the 'r' contact matched on the left is skipped";
    EXPECT_EQ(0, wrongSide.LeftDone);

    // Measured on its reverse face the shelf leaves its left neighbours' contacts to the other face.
    NewBoard(2, 2, WorldPt3(800, 500, 19), true);
    fMeasure.FittingContacts.clear();
    Add(left, 11, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(0, 200));
    fMeasure.DrillBoardJoints();
    EXPECT_TRUE(Objects().empty());
}

TEST_F(BoardJointsTest, ShelfStudsNeedAnArticleAndAStartOnTheBoard)
{
    NewBoard(2, 2, WorldPt3(800, 500, 19));
    FittingRecord stud;
    stud.SetFittingKind(3);
    stud.SetQuantity(4);
    Add(stud, 0, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(0, 100));
    fMeasure.DrillBoardJoints();
    EXPECT_TRUE(Objects().empty()) << "no article";

    const struct {
        double y;
        size_t made;
    } cases[] = {{100, 2}, {-0.005, 2}, {-0.02, 0}, {500.02, 0}};
    stud.SetArticleId("STUD-5");
    stud.SetD20(5);
    for (const auto& k : cases) {
        NewBoard(2, 2, WorldPt3(800, 500, 19));
        fMeasure.FittingContacts.clear();
        Add(stud, 0, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(0, k.y));
        fMeasure.DrillBoardJoints();
        EXPECT_EQ(k.made, Objects().size()) << k.y;
    }
}

// On the 32-mm hole row with its middle row a shelf rests on three studs a side: the shelf drills three and
// leaves the side six to share out.
TEST_F(BoardJointsTest, ShelfStudsOnTheMiddleHoleRowAreThreeASide)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    fMeasure.UnitHasHoleRow32 = true;
    FittingRecord stud;
    stud.SetArticleId("STUD-8");
    stud.SetFittingKind(3);
    stud.SetQuantity(8);
    stud.SetD20(8);  // not the hole row's 5: the shelf drills them
    for (const bool middle : {true, false}) {
        unit.GetInteriorModel()->GetRecord()->SetHasMiddleHoleRow(middle);
        NewBoard(2, 2, WorldPt3(800, 500, 19));
        fMeasure.BackFieldNodeList.Setup(BoardIds::kLeftSide, false, 0, 0, 1000);
        fMeasure.FittingContacts.clear();
        Add(stud, 0, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(300, 100));
        fMeasure.DrillBoardJoints();
        EXPECT_EQ(middle ? 3u : 4u, Objects().size()) << middle;
        EXPECT_EQ(middle ? 6 : 8, fMeasure.FittingContacts.back().Fitting->GetQuantity()) << middle;
    }
    fMeasure.UnitHasHoleRow32 = false;
    fMeasure.Unit = nullptr;
}

TEST_F(BoardJointsTest, AHingesCrossPlateMakesTwoHolesAndACentrePunchWhenAsked)
{
    FittingRecord hinge;
    hinge.SetArticleId("HINGE-1");
    hinge.SetFittingKind(2);
    FittingRecord plate;
    plate.SetArticleId("PLATE-K");
    plate.SetFittingKind(9);
    plate.SetC3('K');
    plate.SetD6(5);
    plate.SetD23(10);
    plate.SetD24(32);
    for (bool punch : {true, false}) {
        NewBoard(2, 2, WorldPt3(700, 560, 19));
        fMeasure.FittingContacts.clear();
        fMeasure.MountingplateCenterpunch = punch;
        FittingContact& c = Add(hinge, 3, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(100, 200), &plate);
        c.HingeSide = 'l';
        c.NodeId = -1;
        fMeasure.DrillShelfAndPartitionJoints();
        std::vector<Made> made = Objects();
        ASSERT_EQ(punch ? 3u : 2u, made.size()) << punch;
        EXPECT_EQ("drilling", made.front().type);
        EXPECT_DOUBLE_EQ(100, made.front().at.x);
        EXPECT_DOUBLE_EQ(184, made.front().at.y) << "half the hole spacing below";
        EXPECT_DOUBLE_EQ(216, made.back().at.y);
        if (punch) {
            EXPECT_EQ("punch", made[1].type);
            EXPECT_DOUBLE_EQ(200, made[1].at.y);
        }
        EXPECT_EQ("HINGE-1", std::string(made.front().object.GetText("ArtikelNr").c_str()));
    }
    // A plate on the other side of the hinge is not this board's.
    NewBoard(2, 2, WorldPt3(700, 560, 19));
    fMeasure.FittingContacts.clear();
    FittingContact& c = Add(hinge, 3, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(100, 200), &plate);
    c.HingeSide = 'r';
    fMeasure.DrillShelfAndPartitionJoints();
    EXPECT_TRUE(Objects().empty());
}

TEST_F(BoardJointsTest, ABacksContactOnABottomRunningThroughTheSideMovesByTheCornersOffset)
{
    CabinetUnit unit;
    unit.SetShelfOverhangLeftBottom(4);
    const FittingRecord fitting = BacksConnectorOnTheBottom(unit);
    for (const char corner : {'B', 'S'}) {
        unit.SetAllCornerKinds(corner);
        NewBoard(1, 1, WorldPt3(800, 560, 19));
        fMeasure.FittingContacts.clear();
        Add(fitting, 8, BoardIds::kNone, BoardIds::kNone, WorldPt(300, 0)).TopBoardId = BoardIds::kBottom;
        fMeasure.DrillBoardJoints();
        const std::vector<Made> made = Objects();
        ASSERT_EQ(1u, made.size()) << corner;
        EXPECT_DOUBLE_EQ(corner == 'B' ? 800 - 304 : 800 - 300, made[0].at.x) << corner;
    }
    fMeasure.Unit = nullptr;
}

// A rebated back's connector goes deeper by the back's width into the board that holds the back: the bottom
// by its own flag, the top by its own; the other board's flag leaves the depth alone.
TEST_F(BoardJointsTest, ARebatedBacksConnectorGoesDeeperOnlyIntoTheBoardHoldingIt)
{
    CabinetUnit unit;
    BackRecord& back = *unit.GetBackModel()->GetRecord();
    back.SetConnectorPosition(4, 'i');
    back.SetConnectorPosition(3, 'i');
    back.SetBackWidth(8);
    fMeasure.Unit = &unit;
    fMeasure.UnitBackKind = 2;
    FittingRecord fitting = fConnector;
    fitting.SetQuantity(1);
    fitting.SetD21(15);  // the connector's drill diameter
    fitting.SetD23(13);  // and depth
    const struct {
        int32_t board;
        bool inBottom, inTop;
        double depth;
    } cases[] = {
        {1, false, false, 13}, {1, true, false, 13 + 8}, {1, false, true, 13}, {1, true, true, 13 + 8},
        {32, false, false, 13}, {32, false, true, 13 + 8}, {32, true, false, 13}, {32, true, true, 13 + 8},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.board == 1 ? "bottom" : "top") << ", held in the bottom " << k.inBottom
                                        << ", in the top " << k.inTop);
        back.SetBackInBottomBoard(k.inBottom);
        back.SetBackInTopBoard(k.inTop);
        const bool bottom = k.board == 1;
        NewBoard(k.board, bottom ? 1 : 0, WorldPt3(800, 560, 19));
        fMeasure.FittingContacts.clear();
        fitting.SetSide(bottom ? 'b' : 't');
        Add(fitting, 8, BoardIds::kNone, BoardIds::kNone, WorldPt(300, 0)).TopBoardId =
            bottom ? BoardIds::kBottom : BoardIds::kTop;
        fMeasure.DrillBoardJoints();
        const std::vector<Made> made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_DOUBLE_EQ(k.depth, made[0].object.GetReal("BohrTiefe"));
    }
    fMeasure.Unit = nullptr;
}

// A back's connector on a bottom drills by its bolt only when the bolt is of the connector's own article;
// a bolt of another article, or none, leaves the connector's own drill diameter and depth.
TEST_F(BoardJointsTest, ABacksConnectorDrillsByItsBoltOnlyWhenTheBoltIsOfItsArticle)
{
    CabinetUnit unit;
    const FittingRecord fitting = BacksConnectorOnTheBottom(unit);
    FittingRecord same;
    same.SetArticleId("con-1");  // the connector's article in another case
    same.SetD26(7);              // bolt diameter
    same.SetD25(9);              // bolt depth
    FittingRecord other = same;
    other.SetArticleId("BOLT-6");
    const struct {
        const FittingRecord* bolt;
        double diameter, depth;
    } cases[] = {{&same, 7, 9}, {&other, 15, 13}, {nullptr, 15, 13}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.bolt ? k.bolt->GetArticleId().bytes() : std::string("no bolt"));
        NewBoard(1, 1, WorldPt3(800, 560, 19));
        fMeasure.FittingContacts.clear();
        Add(fitting, 8, BoardIds::kNone, BoardIds::kNone, WorldPt(300, 0), k.bolt).TopBoardId = BoardIds::kBottom;
        fMeasure.DrillBoardJoints();
        const std::vector<Made> made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_DOUBLE_EQ(k.diameter, made[0].object.GetReal("BohrDurchmesser"));
        EXPECT_EQ("connector", made[0].type);
        EXPECT_DOUBLE_EQ(k.depth, made[0].object.GetReal("BohrTiefe"));
    }
    fMeasure.Unit = nullptr;
}

TEST_F(BoardJointsTest, ANailersContactIsAFaceDrillingWhereItButtsAndElseAnEdgeConnector)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    BackRecord& back = *unit.GetBackModel()->GetRecord();
    FittingRecord bolt;
    bolt.SetArticleId("BOLT-1");
    bolt.SetD26(8);  // bolt diameter
    bolt.SetD25(11); // bolt depth
    // The bottom board (position 1) with the bottom nailer, the top board (position 0) with the top one; an
    // edge connector's bolt lies on the nailer's side of the board: above the bottom, below the top.
    const struct {
        int32_t board, position, nailer;
        char side;
        double recess;
        const char* type;
        double angle, y;
        const char* bolt;
    } cases[] = {
        {1, 1, 42, 'b', 0, "drilling", 90, 560 - 540, ""},  // butting: into the bottom's face, the nailer's place from the back edge
        {1, 1, 42, 'b', -5, "connector", 0, 560, "Top"},    // set into the bottom: into its back edge
        {32, 0, 27, 't', -5, "connector", 0, 0, "Bottom"},  // set into the top: its back edge is its y 0
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.board) + " " + std::to_string(k.recess));
        NewBoard(k.board, k.position, WorldPt3(800, 560, 19));
        fMeasure.FittingContacts.clear();
        back.SetBottomNailerRecessBottom(k.recess);
        back.SetTopNailerRecessTop(k.recess);
        FittingRecord fitting = fConnector;
        fitting.SetSide(k.side);
        fitting.SetQuantity(1);
        fitting.SetD21(15);  // the connector's drill diameter
        fitting.SetD23(13);  // and depth
        FittingContact& c = Add(fitting, k.nailer, BoardIds::kNone, BoardIds::kNone, WorldPt(300, 540), &bolt);
        c.TopBoardId = k.board == 1 ? BoardIds::kBottom : BoardIds::kTop;
        EXPECT_EQ(0, fMeasure.DrillBoardJoints());
        const std::vector<Made> made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_EQ(k.type, made[0].type);
        EXPECT_DOUBLE_EQ(300, made[0].at.x);
        EXPECT_NEAR(k.y, made[0].at.y, 1e-9);
        EXPECT_DOUBLE_EQ(k.angle, made[0].object.GetReal("BohrWinkel"));
        EXPECT_EQ(k.bolt, std::string(made[0].object.GetText("BolzenPosition").c_str()));
        EXPECT_EQ(1, fMeasure.FittingContacts.back().LeftDone) << "drilled once";
    }
    fMeasure.Unit = nullptr;
}

// A partition set back in nested zones stands behind the carcass front by its own set-back on top of the
// zones': its joint on the bottom starts that far back, whatever the back panel's notch values say.
TEST_F(BoardJointsTest, APartitionSetBackInNestedZonesIsJoinedToTheBottomBehindItsSetBacks)
{
    fConnector.SetQuantity(2);
    for (const SetBackZoneCase& k : SetBackZoneCases()) {
        SCOPED_TRACE(k.name);
        SetBackZoneTree tree(k.zone, k.inner, 'M', k.own);
        tree.board->SetThickness(19);
        tree.board->SetAKV(7);  // a back panel notch: no set-back of the board
        fMeasure.FrontRoot = tree.root.get();
        NewBoard(1, 1, WorldPt3(800, 560, 19));
        fMeasure.FittingContacts.clear();
        FittingContact& c = AddPartition('L', BoardIds::kTop, BoardIds::kBottom, WorldPt(300, 0));
        c.NodeId = 6;
        c.PartSize = WorldPt3(560 - k.Total(), 720, 19);
        fMeasure.DrillBoardJoints();
        std::vector<double> ys;
        for (const Made& m : Objects())
            ys.push_back(m.at.y);
        std::sort(ys.begin(), ys.end());
        ASSERT_EQ(2u, ys.size());
        EXPECT_DOUBLE_EQ(37 + k.Total(), ys.front()) << "37 behind the partition's front";
        EXPECT_NEAR(510, ys.back(), 1e-5) << "the back one stays 50 before the carcass back";
    }
    fMeasure.FrontRoot = nullptr;
}

// A shelf set back in nested zones stands behind the carcass front by its own set-back on top of the
// zones': a joint measured from the carcass front (here 100 behind it) lies that much nearer its own front,
// whatever the back panel's notch values say.
TEST_F(BoardJointsTest, AShelfSetBackInNestedZonesTakesAJointFromTheCarcassFrontBehindItsSetBacks)
{
    FittingRecord left = fConnector;
    left.SetSide('l');
    left.SetQuantity(2);
    left.SetPositionsText("100 -50");
    for (const SetBackZoneCase& k : SetBackZoneCases()) {
        SCOPED_TRACE(k.name);
        SetBackZoneTree tree(k.zone, k.inner, 'F', k.own);
        tree.board->SetAKV(7);  // a back panel notch: no set-back of the board
        fMeasure.FrontRoot = tree.root.get();
        // The joint runs along the shelf's x: its depth.
        NewBoard(2, 2, WorldPt3(560 - k.Total(), 500, 19));
        fMeasure.CurrentNode = tree.board;
        fMeasure.FittingContacts.clear();
        Add(left, 11, BoardIds::kLeftSide, BoardIds::kNone, WorldPt(0, 200)).PartSize = WorldPt3(700, 560, 19);
        fMeasure.DrillBoardJoints();
        const std::vector<double> xs = Xs();
        ASSERT_EQ(2u, xs.size());
        EXPECT_DOUBLE_EQ(100 - k.Total(), xs.front());
    }
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
}

}  // namespace

namespace {

// A lying back stretcher beside a lying front one: its joint's first connector gives way by the front
// stretcher's thickness less what the back one stands lower; a unit without the front stretcher keeps it.
TEST_F(BoardJointsTest, ALyingStretcherGivesWayToTheOtherLyingStretcher)
{
    CabinetUnit unit;
    unit.SetDepth(560);
    unit.SetFrontTraverseThickness(19);
    unit.SetBackTraverseThickness(19);
    unit.SetFrontTraverseRecessTop(0);
    unit.SetBackTraverseRecessTop(5);
    unit.SetFrontTraverseRotated(true);
    unit.SetBackTraverseRotated(true);
    fMeasure.Unit = &unit;
    const auto drill = [&](char letter, int32_t kind, bool other) {
        if (kind == 41)
            unit.SetHasFrontTraverse(other);
        else
            unit.SetHasBackTraverse(other);
        NewBoard(kind, 0, WorldPt3(800, 100, 19));
        CuttingListInfo record = fBoard->GetRecord();
        record.SetListLetter(uint8_t(letter));
        fBoard->SetRecord(record);
        fMeasure.FittingContacts.clear();
        Add(fConnector, 0, BoardIds::kTop, BoardIds::kNone, WorldPt(0, 9.5));
        fMeasure.DrillBoardJoints();
        return Xs();
    };
    for (const auto& [letter, kind, shift] : {std::tuple{'b', 41, 19.0 - 5}, std::tuple{'f', 26, 19.0}}) {
        const std::vector<double> alone = drill(letter, kind, false), beside = drill(letter, kind, true);
        ASSERT_EQ(1u, alone.size()) << letter;
        ASSERT_EQ(1u, beside.size()) << letter;
        EXPECT_NEAR(800 - 37, alone[0], 1e-6) << letter;
        EXPECT_NEAR(800 - 37 - shift, beside[0], 1e-6) << letter;
    }
}

}  // namespace
