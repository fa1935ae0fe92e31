// The 32-mm hole row of a side: the walk over the grid positions with the fittings that stand on them
// (runner patterns, connectors and pins), the contacts it leaves for the side's joint drillings, and the
// side's joints themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/measure/JointValues.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "SetBackZoneTree.h"
#include "SideBoard.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/InteriorModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

class HoleRowTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        MakeLeftSide(fBoard);
        fPart.SetDimensions(720, 560, 19);
        fMeasure.CurrentBoard = &fBoard;
        fMeasure.PartKind = 0;
        fMeasure.BoardSize = WorldPt3(720, 560, 0);
        fMeasure.SetCurrentPart(&fPart, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.GridSpacing = 32;
        fMeasure.UnitGridStartOffset = 9.5;
        fMeasure.UnitGridEndOffset = 9.5;
        fMeasure.UnitHoleRowDiameter = 5;
        fMeasure.UnitHoleRowDepth = 12;
        fMeasure.UnitHoleRowFront = 37;
        fMeasure.UnitHoleRowBack = 37;
        WorkpiecePlacement = WorldPt(0, 0);
        fRunner.SetArticleId("SL-1");
        fRunner.SetFittingKind(1);
        fMeasure.RunnerPatternCache["SL-1"] = {"Runner", "", ""};
        fConnector.SetArticleId("CO-S");
        fConnector.SetFittingKind(0);
        fConnector.SetQuantity(2);
        // Its positions: 37 from the front, 37 from the back.
        fConnector.SetD18(37);
        fConnector.SetD19(37);
        fDowel.SetArticleId("BO-8");
        fDowel.SetFittingKind(6);
        fDowel.SetD26(8);
        fDowel.SetD25(11);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    FittingContact& AddContact(const FittingRecord& fitting, double height, int32_t partKind = 11,
                               const FittingRecord* companion = nullptr, int32_t nodeId = -1)
    {
        FittingContact c;
        c.Fitting = std::make_shared<FittingRecord>(fitting);
        if (companion)
            c.Companion = std::make_shared<FittingRecord>(*companion);
        // A runner keeps its height as x, other fittings as y.
        c.StartPoint = c.EndPoint = fitting.GetFittingKind() == 1 ? WorldPt(height, 0) : WorldPt(0, height);
        c.PartKind = partKind;
        c.NodeId = nodeId;
        c.LeftBoardId = -1;
        c.RightBoardId = -2;
        c.PartSize = WorldPt3(800, 560, 19);
        fMeasure.FittingContacts.push_back(c);
        return fMeasure.FittingContacts.back();
    }
    // A partition across x 300..319 from z low to 720, the current board of a unit with the hole row.
    void UsePartition(double low, const CuttingListInfo* record = nullptr)
    {
        const WorldPt3 outer[4] = {{300, 0, low}, {300, 560, low}, {300, 560, 720}, {300, 0, 720}};
        const WorldPt3 inner[4] = {{319, 0, low}, {319, 560, low}, {319, 560, 720}, {319, 0, 720}};
        fPartition = std::make_unique<MeasureBoard>(nullptr, false, 0, nullptr);
        fPartition->SetKind(5);
        fPartition->SetFaces(outer, 4, inner, 4);
        if (record)
            fPartition->SetRecord(*record);
        fPartition->Measure(WorldPt3(0, 0, 0));
        fMeasure.CurrentBoard = fPartition.get();
        fMeasure.PartKind = 5;
        fMeasure.UnitHasHoleRow32 = true;
    }
    std::vector<MCObjectHandle> Members() const
    {
        std::vector<MCObjectHandle> members;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m; m = Host().Document().NextObject(m))
            members.push_back(m);
        return members;
    }
    static std::string Parameter(MCObjectHandle object, const char* name)
    {
        IHostRecords& records = Host().Records();
        MCObjectHandle record = records.GetParametricRecord(object);
        return records.GetRecordField(record, records.FindRecordField(record, name)).c_str();
    }

    // What the current side drills of a top's connector, with its dowel, at 300 under a top edge of the
    // direction, measured anew.
    std::vector<MCObjectHandle> DrillUnderTop(const FittingRecord& connector, const WorldPt3& topEdge)
    {
        fMeasure.BodyEdgePoints[6] = topEdge;
        fMeasure.FittingContacts.clear();
        fTopPart = PartListRecord();
        fMeasure.SetCurrentPart(&fTopPart, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        AddContact(connector, 300, 32, &fDowel);
        fMeasure.DrillSideJoints();
        return Members();
    }

    MeasureBoard fBoard{nullptr, false, 0, nullptr};
    std::unique_ptr<MeasureBoard> fPartition;
    PartListRecord fPart, fTopPart;
    MeasureKM fMeasure;
    FittingRecord fRunner, fConnector, fDowel;
};

TEST_F(HoleRowTest, ASideWithoutHoleRowOrContactsGetsNothing)
{
    EXPECT_EQ(0, fMeasure.DrillSideHoleRow());
    fMeasure.UnitHasHoleRow32 = true;
    EXPECT_EQ(0, fMeasure.DrillSideHoleRow());
    EXPECT_TRUE(Members().empty());
    fMeasure.PartKind = 2;
    EXPECT_EQ(-1, fMeasure.DrillSideHoleRow()) << "not a side";
}

TEST_F(HoleRowTest, WithoutTheHoleRowTheRunnersAreDrilledAtTheirOwnHeights)
{
    AddContact(fRunner, 200.3, 19, nullptr, 4);
    AddContact(fConnector, 169.5, 11, &fDowel);
    EXPECT_EQ(0, fMeasure.DrillSideHoleRow());
    ASSERT_EQ(1u, Members().size()) << "the runner's pattern only";
    EXPECT_EQ("Runner", Parameter(Members()[0], "BohrBildTyp"));
    EXPECT_DOUBLE_EQ(200.3, fMeasure.SliderHeights.at({nullptr, 4}));
    EXPECT_EQ(0, fMeasure.GetFittingContacts()[1].LeftDone) << "the connector is left to the joints";
}

TEST_F(HoleRowTest, RunnersOnAndOffTheGridAllKeepTheirPatternOnTheFrontRow)
{
    fMeasure.UnitHasHoleRow32 = true;
    // Grid positions are 9.5 + n x 32 from the side's lower end.
    AddContact(fRunner, 9.5 + 3 * 32, 19, nullptr, 4);
    AddContact(fRunner, 9.5 + 6 * 32 + 0.05, 19, nullptr, 5);
    fMeasure.DrillSideHoleRow();
    const std::vector<MCObjectHandle> patterns = Members();
    ASSERT_EQ(2u, patterns.size());
    EXPECT_DOUBLE_EQ(105.5, fMeasure.SliderHeights.at({nullptr, 4}));
    EXPECT_DOUBLE_EQ(201.55, fMeasure.SliderHeights.at({nullptr, 5})) << "off the grid, at its own height";
    const WorldPt a = PIOBaseHandler(patterns[0]).GetInsertionPoint();
    const WorldPt b = PIOBaseHandler(patterns[1]).GetInsertionPoint();
    EXPECT_NEAR(96.05, std::hypot(a.x - b.x, a.y - b.y), 1e-9) << "both on the same row across the side";
    // The board's x runs across the side's depth (from its back edge here), its y up the side.
    EXPECT_NEAR(37, std::min(a.x, 560 - a.x), 1e-9);
    EXPECT_NEAR(105.5, a.y, 1e-9);
    for (const FittingContact& c : fMeasure.GetFittingContacts())
        EXPECT_EQ(1, c.LeftDone);
    fMeasure.DrillSideHoleRow();
    EXPECT_EQ(2u, Members().size()) << "a second walk drills nothing again";
}

// A drawer above a board set back behind its front (the board's divider value) is drawn with its box and
// slides behind the front as the others: its runner's pattern stays on the front row, on and off the hole
// row, whatever that value or the back panel's notch value.
TEST_F(HoleRowTest, ADrawerAboveASetBackBoardKeepsItsRunnerPatternOnTheFrontRow)
{
    const struct {
        bool holeRow;
        double setback, notch;
    } cases[] = {
        {true, 0, 0}, {true, 20, 0}, {true, 20, 7}, {true, 0, 7}, {false, 0, 0}, {false, 20, 7},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "hole row " << k.holeRow << ", set-back " << k.setback << ", notch " << k.notch);
        FrontNode root;
        root.SetId(0);
        FrontNode* drawer = root.AddChild(" ", nullptr);
        drawer->SetId(4);
        drawer->SetDivider('F', k.setback, 19, 0);
        drawer->SetAKV(k.notch);
        fMeasure.FrontRoot = &root;
        fMeasure.UnitHasHoleRow32 = k.holeRow;
        fMeasure.FittingContacts.clear();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        AddContact(fRunner, 9.5 + 3 * 32, 19, nullptr, 4);
        fMeasure.DrillSideHoleRow();
        const std::vector<MCObjectHandle> patterns = Members();
        ASSERT_EQ(1u, patterns.size());
        // The board's x runs across the side's depth from its back edge.
        const WorldPt at = PIOBaseHandler(patterns[0]).GetInsertionPoint();
        EXPECT_NEAR(560 - 37, at.x, 1e-9);
        EXPECT_NEAR(105.5, at.y, 1e-9);
    }
    fMeasure.FrontRoot = nullptr;
}

// A face-frame unit's side runs down over the plinth to the floor: its runner's pattern stands at the
// runner's own height above the side's foot, the plinth counted once, on the row or off it.
TEST_F(HoleRowTest, OnAFaceFrameUnitsSideToTheFloorARunnerKeepsItsHeightAboveTheFoot)
{
    fMeasure.UnitHasFrontFaceFrame = true;
    fMeasure.UnitHasPlinth = true;
    fMeasure.UnitPlinthHeight = 100;
    for (const bool holeRow : {true, false}) {
        SCOPED_TRACE(holeRow ? "hole row" : "no hole row");
        fMeasure.UnitHasHoleRow32 = holeRow;
        fMeasure.FittingContacts.clear();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        AddContact(fRunner, 100 + 9.5 + 3 * 32, 19, nullptr, 4);
        fMeasure.DrillSideHoleRow();
        const std::vector<MCObjectHandle> patterns = Members();
        ASSERT_EQ(1u, patterns.size());
        EXPECT_NEAR(205.5, PIOBaseHandler(patterns[0]).GetInsertionPoint().y, 1e-9);
        EXPECT_DOUBLE_EQ(205.5, fMeasure.SliderHeights.at({nullptr, 4}));
    }
}

TEST_F(HoleRowTest, AConnectorOnTheGridIsDrilledAcrossTheSideAndLeftToNoOneElse)
{
    fMeasure.UnitHasHoleRow32 = true;
    AddContact(fConnector, 9.5 + 5 * 32, 11, &fDowel);
    fMeasure.DrillSideHoleRow();
    std::vector<MCObjectHandle> drillings = Members();
    ASSERT_EQ(2u, drillings.size()) << "a fixed shelf's connectors, 37 from the front and from the back";
    for (MCObjectHandle d : drillings)
        EXPECT_EQ(8, std::stod(Parameter(d, "Durchmesser"))) << "the bolt's diameter";
    const WorldPt a = PIOBaseHandler(drillings[0]).GetInsertionPoint();
    const WorldPt b = PIOBaseHandler(drillings[1]).GetInsertionPoint();
    EXPECT_NEAR(560 - 2 * 37, std::hypot(a.x - b.x, a.y - b.y), 1e-9);
    EXPECT_EQ(1, fMeasure.GetFittingContacts()[0].LeftDone);
    EXPECT_EQ(0, fMeasure.GetFittingContacts()[0].RightDone);
}

// At a side-through corner the connector object takes the measure's 3-D switch and its dimension flag
// like any drilling of the row.
TEST_F(HoleRowTest, AConnectorAtASideThroughCornerTakesThe3DSwitchAndTheDimensionFlag)
{
    CabinetUnit unit;
    unit.SetAllCornerKinds('B');
    fMeasure.Unit = &unit;
    fMeasure.UnitHasHoleRow32 = true;
    fMeasure.BohrungMass = true;
    fConnector.SetSide('L');  // on the bottom's left corner
    for (bool ignore : {false, true}) {
        fMeasure.Ignore3D = ignore;
        fMeasure.FittingContacts.clear();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.SetCurrentPart(&fPart, 1);
        AddContact(fConnector, 9.5 + 5 * 32 + (ignore ? 64 : 0), 1, &fDowel);
        fMeasure.DrillSideHoleRow();
        const std::vector<MCObjectHandle> made = Members();
        ASSERT_FALSE(made.empty());
        for (MCObjectHandle m : made) {
            EXPECT_EQ("Single", Parameter(m, "VerbinderArt")) << "a connector object";
            EXPECT_EQ(ignore ? "True" : "False", Parameter(m, "Ignore3D"));
            EXPECT_EQ("Inside", Parameter(m, "Bemassung"));
        }
    }
    fMeasure.Unit = nullptr;
}

TEST_F(HoleRowTest, WithDimensionsAConnectorRowsFirstPositionAlsoShowsItsHeight)
{
    fMeasure.UnitHasHoleRow32 = true;
    fMeasure.BohrungMass = true;
    fMeasure.TextSize = 2.5;
    AddContact(fConnector, 9.5 + 5 * 32, 11, &fDowel);
    fMeasure.DrillSideHoleRow();
    const std::vector<MCObjectHandle> drillings = Members();
    ASSERT_EQ(2u, drillings.size());
    EXPECT_EQ("True", Parameter(drillings[0], "AbstandXEinblenden"));
    EXPECT_EQ("True", Parameter(drillings[1], "AbstandXEinblenden")) << "its own x";
    EXPECT_EQ("True", Parameter(drillings[0], "AbstandYEinblenden")) << "the row's first position";
    EXPECT_NE("True", Parameter(drillings[1], "AbstandYEinblenden"));
}

TEST_F(HoleRowTest, MoreConnectorsThanRowsAreSpreadEvenlyAndALoneOneStandsAtTheRowStart)
{
    fMeasure.UnitHasHoleRow32 = true;
    const struct {
        int16_t quantity;
        std::vector<double> across;
    } cases[] = {{3, {37, 280, 523}}, {4, {37, 199, 361, 523}}, {1, {37}}};
    for (const auto& k : cases) {
        fMeasure.FittingContacts.clear();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        FittingRecord connector = fConnector;
        connector.SetQuantity(k.quantity);
        AddContact(connector, 9.5 + 5 * 32, 11, &fDowel);
        fMeasure.DrillSideHoleRow();
        std::vector<double> across;
        for (MCObjectHandle m : Members())
            if (std::stod(Parameter(m, "Durchmesser")) == 8)
                across.push_back(std::round(560 - PIOBaseHandler(m).GetInsertionPoint().x));
        std::sort(across.begin(), across.end());
        EXPECT_EQ(k.across, across) << k.quantity;
    }
}

TEST_F(HoleRowTest, TheConnectorsOfAShelfWithTwoEndsAreShared)
{
    fMeasure.UnitHasHoleRow32 = true;
    FittingRecord shelfConnector = fConnector;
    shelfConnector.SetComponentId(3);
    AddContact(shelfConnector, 9.5 + 5 * 32, 2, &fDowel);
    fMeasure.DrillSideHoleRow();
    int bolts = 0;
    for (MCObjectHandle m : Members())
        bolts += std::stod(Parameter(m, "Durchmesser")) == 8;
    EXPECT_EQ(1, bolts) << "an adjustable shelf: half its connectors at each end";
}

TEST_F(HoleRowTest, AHoleRowDrillingGoesUnderAFittingWhoseOwnHolesDiffer)
{
    fMeasure.UnitHasHoleRow32 = true;
    fMeasure.UnitHoleRowBack = 100;
    AddContact(fConnector, 9.5 + 5 * 32, 11, &fDowel);
    fMeasure.DrillSideHoleRow();
    int rowHoles = 0;
    for (MCObjectHandle m : Members())
        if (std::stod(Parameter(m, "Durchmesser")) == 5)
            ++rowHoles;
    EXPECT_EQ(1, rowHoles) << "the back row lies apart from the connector's holes; the front row under one";
}

// On a mitred carcass the hole-row drilling under a fitting is doubled, moved along the row by the
// fitting's inset; a butt corner keeps one.
TEST_F(HoleRowTest, AMitredRowDrillsTheHoleRowAgainAtTheFittingsInset)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    fMeasure.UnitHasHoleRow32 = true;
    fMeasure.UnitHoleRowBack = 100;
    fConnector.SetSide('L');
    fConnector.SetD21(10);  // the inset: half the drill diameter and the dowel's spacing
    fDowel.SetD15(20);
    const double at = 9.5 + 5 * 32;
    for (char corner : {'S', 'G'}) {
        unit.SetAllCornerKinds(corner);
        fMeasure.FittingContacts.clear();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.SetCurrentPart(&fPart, 1);
        AddContact(fConnector, at, 11, &fDowel);
        fMeasure.DrillSideHoleRow();
        // The heights of the hole-row drillings.
        std::set<double> heights;
        for (MCObjectHandle m : Members()) {
            const WorldPt p = PIOBaseHandler(m).GetInsertionPoint();
            if (std::stod(Parameter(m, "Durchmesser")) == 5)
                heights.insert(fMeasure.BoardToUnit(WorldPt3(p.x, p.y, 0)).z);
        }
        const std::set<double> expected = corner == 'G' ? std::set<double>{at, at + 5 + 20} : std::set<double>{at};
        EXPECT_EQ(expected, heights) << corner;
    }
    fMeasure.Unit = nullptr;
}

TEST_F(HoleRowTest, TheBackRowKeepsClearOfALetInBackOnlyForTheBoardsReachingIt)
{
    CabinetUnit unit;
    unit.SetHasBack(true);
    fMeasure.Unit = &unit;
    fMeasure.UnitHasHoleRow32 = true;
    fMeasure.UnitBackKind = 2;
    fMeasure.UnitBackAllowance = 20;
    fMeasure.UnitHoleRowBack = 100;
    // A board made from a front node stands in front of the back unless its node takes no thickness for
    // its neighbours (mode 2).
    FrontNode node;
    node.SetId(4);
    fMeasure.FrontRoot = &node;
    const struct {
        int32_t partKind;
        bool backInBottom;
        int32_t nodeMode;  // -1: no node
        double backRow;
    } cases[] = {
        {1, false, -1, 560 - 100 - 20},  // a bottom in front of the back
        {1, true, -1, 560 - 100},        // a bottom holding the back reaches the side's back edge
        {19, false, -1, 560 - 100},      // a board without a node or carcass place
        {5, false, 0, 560 - 100 - 20},   // a partition's construction board
        {5, false, 2, 560 - 100},
        {2, false, 0, 560 - 100 - 20},   // an adjustable shelf
        {11, false, 0, 560 - 100 - 20},  // a fixed shelf
        {11, false, 2, 560 - 100},
        {54, false, 0, 560 - 100 - 20},  // a fixed middle board of the front
        {54, false, 2, 560 - 100},
    };
    for (const auto& k : cases) {
        unit.SetBackInBottomBoard(k.backInBottom);
        node.SetMode(std::max(0, k.nodeMode));
        fMeasure.FittingContacts.clear();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        AddContact(fConnector, 9.5 + 10 * 32, k.partKind, &fDowel, k.nodeMode < 0 ? -1 : 4);
        fMeasure.DrillSideHoleRow();
        std::vector<double> rowHoles;
        for (MCObjectHandle m : Members())
            if (std::stod(Parameter(m, "Durchmesser")) == 5)
                rowHoles.push_back(560 - PIOBaseHandler(m).GetInsertionPoint().x);
        ASSERT_EQ(1u, rowHoles.size()) << k.partKind << " " << k.backInBottom << " " << k.nodeMode;
        EXPECT_NEAR(k.backRow, rowHoles[0], 1e-6) << k.partKind << " " << k.backInBottom << " " << k.nodeMode;
    }
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
}

TEST_F(HoleRowTest, AContactOffTheSidesOwnLetterOrDrilledAlreadyIsNotTakenByItsJoints)
{
    FittingRecord right = fConnector;
    right.SetSide('r');
    FittingRecord left = fConnector;
    left.SetSide('l');
    AddContact(right, 300, 1, &fDowel);
    AddContact(left, 300, 1, &fDowel).LeftDone = 1;
    AddContact(left, 400, 1, &fDowel);
    fMeasure.DrillSideJoints();
    const std::vector<FittingContact>& contacts = fMeasure.GetFittingContacts();
    EXPECT_EQ(0, contacts[0].LeftDone) << "a connector of the right end";
    EXPECT_EQ(1, contacts[1].LeftDone) << "drilled once only";
    EXPECT_EQ(1, contacts[2].LeftDone);
}

// A shelf's connectors at its left end ('l', 'L') are the left side's, those at its right end ('r', 'R') the
// right side's: each side drills only its own, the same number of holes each.
TEST_F(HoleRowTest, EachSideTakesOnlyTheConnectorsOfItsOwnEnd)
{
    const char letters[] = {'l', 'L', 'r', 'R'};
    const struct {
        const char* side;
        int32_t kind, position;
        const char* taken;  // by letter, 1 where the side drilled it
    } sides[] = {{"left", 0, 2, "1100"}, {"right", 31, 3, "0011"}};
    size_t drilled[2] = {};
    for (size_t s = 0; s < 2; ++s) {
        fMeasure.FittingContacts.clear();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fBoard.SetPositionCode(sides[s].position);
        fMeasure.PartKind = sides[s].kind;
        for (size_t i = 0; i < 4; ++i) {
            FittingRecord connector = fConnector;
            connector.SetSide(letters[i]);
            AddContact(connector, 100 + 100 * double(i), 1, &fDowel);
        }
        fMeasure.DrillSideJoints();
        std::string taken;
        for (const FittingContact& c : fMeasure.GetFittingContacts())
            taken += char('0' + (sides[s].kind == 0 ? c.LeftDone : c.RightDone));
        EXPECT_EQ(sides[s].taken, taken) << sides[s].side;
        drilled[s] = Members().size();
    }
    EXPECT_LT(0u, drilled[0]);
    EXPECT_EQ(drilled[0], drilled[1]);
}

TEST_F(HoleRowTest, APartitionsContactReachesTheSideOnlyByItsNodesUpperEnd)
{
    // A partition node whose upper end lies at 400 on the left side's outline edge.
    FrontNode node;
    node.SetId(4);
    Extended2DPoly outline;
    outline.AppendEdge(WorldPt(300, 100), WorldPt(300, 400), 3);
    outline.AppendEdge(WorldPt(300, 400), WorldPt(319, 400), 1);
    outline.AppendEdge(WorldPt(319, 400), WorldPt(319, 100), 4);
    outline.AppendEdge(WorldPt(319, 100), WorldPt(300, 100), 2);
    node.SetOutline(outline);
    fMeasure.FrontRoot = &node;
    FittingRecord left = fConnector;
    left.SetSide('l');
    fDowel.SetQuantity(2);
    const struct {
        int32_t topId, nodeId;
        size_t made;
    } cases[] = {
        {-1, 4, 2},   // its upper end on this side: drilled at the node's top
        {-2, 4, 0},   // on the right side
        {-1, 9, 0},   // its node is gone
        {-99, 4, 0},  // a lower-end fitting
    };
    for (const auto& k : cases) {
        fMeasure.FittingContacts.clear();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        FittingContact& c = AddContact(left, 0, 5, &fDowel, k.nodeId);
        c.OnPartition = true;
        c.LeftBoardId = c.RightBoardId = BoardIds::kNone;
        c.TopBoardId = k.topId;
        fMeasure.DrillSideJoints();
        const std::vector<MCObjectHandle> made = Members();
        ASSERT_EQ(k.made, made.size()) << k.topId << " " << k.nodeId;
        for (MCObjectHandle d : made)
            EXPECT_NEAR(400, PIOBaseHandler(d).GetInsertionPoint().y, 1e-9);
        EXPECT_EQ(k.made > 0 ? 1 : 0, fMeasure.GetFittingContacts()[0].LeftDone);
    }
    fMeasure.FrontRoot = nullptr;
}

TEST_F(HoleRowTest, ABottomsConnectorsAreDrilledIntoTheSideAtItsHeightOnce)
{
    FittingRecord left = fConnector;
    left.SetSide('l');
    fDowel.SetQuantity(2);
    AddContact(left, 300, 1, &fDowel).PartSize = WorldPt3(800, 560, 19);
    fMeasure.DrillSideJoints();
    std::vector<MCObjectHandle> drillings = Members();
    ASSERT_EQ(2u, drillings.size());
    for (MCObjectHandle d : drillings) {
        EXPECT_EQ(8, std::stod(Parameter(d, "Durchmesser"))) << "the bolt's hole in the side's face";
        EXPECT_NEAR(300, PIOBaseHandler(d).GetInsertionPoint().y, 1e-9) << "at the bottom's height";
    }
    const double a = PIOBaseHandler(drillings[0]).GetInsertionPoint().x;
    const double b = PIOBaseHandler(drillings[1]).GetInsertionPoint().x;
    EXPECT_NEAR(560 - 2 * 37, std::fabs(a - b), 1e-5) << "the record marks its last piece a hair before the end";
    fMeasure.DrillSideJoints();
    EXPECT_EQ(2u, Members().size()) << "a second pass drills nothing again";
}

TEST_F(HoleRowTest, OnlyConnectorsOnAGridPositionUpToTheLastAreTakenByTheWalk)
{
    fMeasure.UnitHasHoleRow32 = true;
    // 720 high, 9.5 at both ends: the span of 701 ends past half a step, at 9.5 + 22 x 32 = 713.5, which
    // lies beyond 720 - 9.5 and goes back one step to 681.5.
    const struct {
        double height;
        bool taken;
    } cases[] = {{9.5, true}, {105.5, true}, {105.55, false}, {681.5, true}, {713.5, false}, {-22.5, false}};
    // A front connector: the side's joints leave it to the walk.
    fConnector.SetSide('f');
    for (const auto& c : cases)
        AddContact(fConnector, c.height, 11, &fDowel);
    fMeasure.DrillSideHoleRow();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].taken ? 1 : 0, fMeasure.GetFittingContacts()[i].LeftDone) << cases[i].height;
}

TEST_F(HoleRowTest, ASideCutByASlopedTopEndsItsRowBelowTheLowerTopCorner)
{
    // The side falls from 720 at the front to 620 at the back.
    const WorldPt3 outer[4] = {{0, 0, 0}, {0, 560, 0}, {0, 560, 620}, {0, 0, 720}};
    const WorldPt3 inner[4] = {{19, 0, 0}, {19, 560, 0}, {19, 560, 620}, {19, 0, 720}};
    MeasureBoard sloped{nullptr, false, 0, nullptr};
    sloped.SetKind(0);
    sloped.SetPositionCode(2);
    sloped.SetFaces(outer, 4, inner, 4);
    sloped.Measure(WorldPt3(0, 0, 0));
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    fMeasure.UnitHasHoleRow32 = true;
    fConnector.SetSide('f');
    const struct {
        MeasureBoard* board;
        double unitHeight, height;
        bool taken;
    } cases[] = {
        {&fBoard, 720, 681.5, true},   // level: the row ends 9.5 below the top
        {&sloped, 900, 617.5, true},   // the end offset grows by the 100 the top falls
        {&sloped, 900, 649.5, false},
    };
    for (const auto& k : cases) {
        unit.SetHeight(k.unitHeight);
        fMeasure.CurrentBoard = k.board;
        fMeasure.FittingContacts.clear();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        AddContact(fConnector, k.height, 11, &fDowel);
        fMeasure.DrillSideHoleRow();
        EXPECT_EQ(k.taken ? 1 : 0, fMeasure.GetFittingContacts()[0].LeftDone) << k.unitHeight << " " << k.height;
    }
    fMeasure.Unit = nullptr;
}

TEST_F(HoleRowTest, APartitionsRowKeepsToTheUnitsGridAndTakesTheCompartmentItFaces)
{
    // A partition standing on a board at 100.
    UsePartition(100);
    // Unit grid positions are 9.5 + n x 32; the partition's board id is the carcass's -3 here.
    FittingContact& onGrid = AddContact(fConnector, 9.5 + 5 * 32, 11, &fDowel);
    onGrid.LeftBoardId = -3;
    FittingContact& offGrid = AddContact(fConnector, 185, 11, &fDowel);
    offGrid.LeftBoardId = -3;
    FittingContact& otherFace = AddContact(fConnector, 9.5 + 7 * 32, 11, &fDowel);
    otherFace.LeftBoardId = -99;
    otherFace.RightBoardId = -3;
    fMeasure.DrillSideHoleRow();
    const std::vector<FittingContact>& contacts = fMeasure.GetFittingContacts();
    EXPECT_EQ(1, contacts[0].LeftDone);
    EXPECT_EQ(0, contacts[1].LeftDone);
    EXPECT_EQ(0, contacts[2].RightDone) << "the reverse side's compartment";
    fMeasure.ReverseSide = true;
    fMeasure.DrillSideHoleRow();
    EXPECT_EQ(1, contacts[2].RightDone);
}

TEST_F(HoleRowTest, APartitionBetweenNodeBoardsKeepsItsRowOffThemOnTheUnitsGrid)
{
    // A partition from 100 to 720 whose node has boards of 19 below and above it.
    CuttingListInfo record;
    record.SetPartReferenceNumber(4);
    UsePartition(100, &record);
    FrontNode node;
    node.SetId(4);
    node.SetSideNeighbours(-1, -2, 7, 8);
    node.SetLowerBoardDimension(19);
    node.SetUpperBoardDimension(19);
    fMeasure.FrontRoot = &node;
    fConnector.SetSide('f');
    // The unit's grid: 9.5 + n x 32. The lower allowance is twice the lower board; the row ends 19 lower.
    const struct {
        double height;
        bool taken;
    } cases[] = {
        {105.5, false}, {137.5, false}, {169.5, true},  // the first clear of 2 x 19 + the hole
        {649.5, true},  {681.5, false},                   // 620 - 38 long: the last at 649.5
    };
    for (const auto& k : cases) {
        FittingContact& c = AddContact(fConnector, k.height, 11, &fDowel);
        c.LeftBoardId = 4;
    }
    fMeasure.DrillSideHoleRow();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].taken ? 1 : 0, fMeasure.GetFittingContacts()[i].LeftDone) << cases[i].height;
    fMeasure.FrontRoot = nullptr;
}

// A partition node that takes no thickness for its neighbours (mode 2) reaches through the back's allowance:
// its back row stands that much further in from its back edge.
TEST_F(HoleRowTest, APartitionReachingThroughTheBacksAllowanceMovesItsBackRowIn)
{
    CuttingListInfo record;
    record.SetPartReferenceNumber(4);
    UsePartition(0, &record);
    FrontNode node;
    node.SetId(4);
    node.SetKindValue(3);
    fMeasure.FrontRoot = &node;
    fMeasure.UnitBackAllowance = 10;
    for (const int32_t mode : {0, 2}) {
        node.SetMode(mode);
        fMeasure.DrillSideHoleRow();
        EXPECT_DOUBLE_EQ(560 - (37 - 3 + (mode == 2 ? 10 : 0)), fMeasure.HoleRow.back) << mode;
    }
    fMeasure.FrontRoot = nullptr;
}

// A partition in nested set-back zones stands behind the inner zone's board by its own set-back: its front
// row, measured from its front edge, comes that much nearer to keep on the carcass row.
TEST_F(HoleRowTest, APartitionInNestedSetBackZonesKeepsItsFrontRowOnTheCarcassRow)
{
    CuttingListInfo record;
    record.SetPartReferenceNumber(6);
    UsePartition(0, &record);
    fMeasure.UnitHoleRowFront = 100;
    for (const SetBackZoneCase& c : SetBackZoneCases()) {
        SCOPED_TRACE(c.name);
        SetBackZoneTree tree(c.zone, c.inner, 'M', c.own);
        fMeasure.FrontRoot = tree.root.get();
        fMeasure.DrillSideHoleRow();
        EXPECT_DOUBLE_EQ(100 - c.Total(), fMeasure.HoleRow.front);
    }
    fMeasure.FrontRoot = nullptr;
}

TEST_F(HoleRowTest, APartitionCarriedDownOverThePlinthStartsItsRowAboveThePlinth)
{
    // A partition from the floor to 720 beside a plinth of 100.
    UsePartition(0);
    fMeasure.UnitPlinthHeight = 100;
    const struct {
        int32_t lowerEnd;
        bool plinthRow;
        double height;
        bool taken;
    } cases[] = {
        {4, false, 9.5 + 100, true},   // over the plinth: the first hole 9.5 above it
        {4, false, 9.5 + 64, false},   // the floor's grid is left
        {4, true, 9.5 + 64, true},     // the row runs on into the plinth
        {4, true, 9.5 + 100, false},
        {2, false, 9.5 + 64, true},    // standing on the bottom
        {2, false, 9.5 + 100, false},
    };
    for (const auto& k : cases) {
        fMeasure.PartitionLowerTermination = k.lowerEnd;
        fMeasure.UnitHasPlinthHoleRow = k.plinthRow;
        fMeasure.FittingContacts.clear();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        AddContact(fConnector, k.height, 11, &fDowel).LeftBoardId = -3;
        fMeasure.DrillSideHoleRow();
        EXPECT_EQ(k.taken ? 1 : 0, fMeasure.GetFittingContacts()[0].LeftDone)
            << k.lowerEnd << " " << k.plinthRow << " " << k.height;
    }
}

TEST_F(HoleRowTest, WithDimensionsARunnersPatternTakesTheNextLineOnItsHalfOfTheSide)
{
    fMeasure.BohrungMass = true;
    fMeasure.TextSize = 2.5;
    fMeasure.CreateSliderPattern(fRunner, 37, 100, false, 4, 100);
    fMeasure.CreateSliderPattern(fRunner, 37, 200, false, 5, 200);
    fMeasure.CreateSliderPattern(fRunner, 37, 600, false, 6, 600);
    const std::vector<MCObjectHandle> patterns = Members();
    ASSERT_EQ(3u, patterns.size());
    EXPECT_EQ(0, std::stod(Parameter(patterns[0], "AbstandY")));
    EXPECT_EQ(-5, std::stod(Parameter(patterns[1], "AbstandY"))) << "the lower line moves down";
    EXPECT_EQ(0, std::stod(Parameter(patterns[2], "AbstandY"))) << "the upper half's first line";
    EXPECT_EQ(5, fBoard.GetDimensionOffsetHigh());
}

TEST_F(HoleRowTest, ShelfStudsOnTheGridTakeAtMostTheThreeRowsAndSixWithTheMiddleRow)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    fMeasure.UnitHasHoleRow32 = true;
    FittingRecord stud;
    stud.SetArticleId("ST-5");
    stud.SetFittingKind(3);
    stud.SetSide('l');
    stud.SetQuantity(4);
    const struct {
        bool middleRow;
        double height, front;
        size_t made;
        int quantity;
    } cases[] = {
        {true, 9.5 + 5 * 32, 37, 3, 6},      // on the grid: three rows, six studs a shelf
        {false, 9.5 + 5 * 32, 37, 3, 4},     // without the middle row the record's own quantity
        {true, 9.5 + 5 * 32, 10, 2, 6},      // starting within the clearance of the front row: the first is left out
        {true, 9.5 + 5 * 32 + 7, 37, 4, 4},  // off the grid: the record's positions
    };
    for (const auto& k : cases) {
        unit.GetInteriorModel()->GetRecord()->SetHasMiddleHoleRow(k.middleRow);
        fMeasure.FittingContacts.clear();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        // A fixed shelf's studs: the side takes them all. A stretcher's back letter gives the front distance.
        FittingContact& c = AddContact(stud, k.height, 11);
        c.PartLetter = 'b';
        c.Offsets[0] = k.front;
        fMeasure.DrillSideJoints();
        EXPECT_EQ(k.made, Members().size()) << k.middleRow << " " << k.height << " " << k.front;
        EXPECT_EQ(k.quantity, fMeasure.GetFittingContacts()[0].Fitting->GetQuantity());
    }
    fMeasure.Unit = nullptr;
}

TEST_F(HoleRowTest, ASlopedTopsConnectorsTurnWithTheSlopeAndClimbWithTheDepth)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    fMeasure.UnitOutlineKind = 2;
    FittingRecord left = fConnector;
    left.SetSide('l');
    fDowel.SetQuantity(2);
    const struct {
        WorldPt3 topEdge;
        double rotation, climb;
    } cases[] = {
        {WorldPt3(0, 1, 0), 0, 0},                             // level: no turn
        {WorldPt3(0, 0, 0), 0, 0},                             // no edge direction: no turn, never NaN
        {WorldPt3(0, 0.8, 0.6), 90 - 53.130102354, 0.6 / 0.8},  // rising to the back
    };
    for (const auto& k : cases) {
        const std::vector<MCObjectHandle> made = DrillUnderTop(left, k.topEdge);
        ASSERT_EQ(2u, made.size()) << k.topEdge.y << " " << k.topEdge.z;
        for (MCObjectHandle d : made) {
            const WorldPt at = PIOBaseHandler(d).GetInsertionPoint();
            EXPECT_NEAR(-k.rotation, std::stod(Parameter(d, "RotationZ")), 1e-6) << k.topEdge.z;
            // The board's x runs across the depth from the back (the side's transform).
            const double across = 560 - at.x;
            EXPECT_NEAR(300 + across * k.climb, at.y, 1e-6) << k.topEdge.z;
        }
    }
    fMeasure.Unit = nullptr;
}

// The right side is the left one mirrored: its drillings under a sloped top turn the other way.
TEST_F(HoleRowTest, ASlopedTopsConnectorsTurnTheOtherWayOnTheRightSide)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    fMeasure.UnitOutlineKind = 2;
    MeasureBoard right(nullptr, false, 0, nullptr);
    MakeRightSide(right);
    fMeasure.CurrentBoard = &right;
    fMeasure.PartKind = 31;
    FittingRecord connector = fConnector;
    connector.SetSide('r');
    fDowel.SetQuantity(2);
    const struct {
        WorldPt3 topEdge;
        double rotation;
    } cases[] = {
        {WorldPt3(0, 1, 0), 0},
        {WorldPt3(0, 0.8, 0.6), 90 - 53.130102354},  // rising to the back
    };
    for (const auto& k : cases) {
        const std::vector<MCObjectHandle> made = DrillUnderTop(connector, k.topEdge);
        ASSERT_EQ(2u, made.size()) << k.topEdge.z;
        for (MCObjectHandle d : made)
            EXPECT_NEAR(k.rotation, std::stod(Parameter(d, "RotationZ")), 1e-6) << k.topEdge.z;
    }
    fMeasure.CurrentBoard = &fBoard;
    fMeasure.Unit = nullptr;
}

TEST_F(HoleRowTest, AMitredCornersDrillingSitsOnTheCutTheMitreDistanceBackFromTheInnerCorner)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    unit.SetLeftSideThickness(19);
    unit.GetInteriorModel()->GetRecord()->SetConnectorDistanceBottomLeftMitre(6);
    unit.GetInteriorModel()->GetRecord()->SetConnectorDistanceTopLeftMitre(6);
    fDowel.SetQuantity(2);
    const double s45 = std::sqrt(0.5);
    // The side is 19 thick (inner face at x 19, foot at 0, top at 720).
    const struct {
        char corner, letter;
        int32_t partKind;
        double boardThickness;
        WorldPt3 sideEdge;
        bool placed;
        double x, z;  // in the unit
    } cases[] = {
        {'G', 'L', 1, 19, {0, 0, 1}, true, 19 - 6 * s45, 19 - 6 * s45},
        // A thicker bottom turns the cut: it still ends where the inner faces meet (25 up, 19 in).
        {'G', 'L', 1, 25, {0, 0, 1}, true, 19 - 6 * 19 / std::hypot(19, 25), 25 - 6 * 25 / std::hypot(19, 25)},
        {'G', 'l', 32, 19, {0, 0, 1}, true, 19 - 6 * s45, 720 - 19 + 6 * s45},
        {'S', 'L', 1, 19, {0, 0, 1}, false, 0, 0},  // not mitred
        {'G', 'L', 1, 19, {0, 0, 0}, false, 0, 0},  // no side edge: no angle, never NaN
    };
    for (const auto& k : cases) {
        unit.SetAllCornerKinds(k.corner);
        unit.SetBottomBoardThickness(k.boardThickness);
        unit.SetTopBoardThickness(k.boardThickness);
        fMeasure.BodyEdgePoints[0] = k.sideEdge;
        fMeasure.BodyEdgePoints[12] = fMeasure.BodyEdgePoints[15] = WorldPt3(1, 0, 0);
        fMeasure.FittingContacts.clear();
        FittingRecord connector = fConnector;
        connector.SetSide(k.letter);
        AddContact(connector, k.partKind == 1 ? 10 : 710, k.partKind, &fDowel);
        auto table = std::make_unique<JointDrillingTable>();
        const int count = fMeasure.CollectSideJoints(*table);
        ASSERT_EQ(2, count) << k.corner << k.letter << k.boardThickness;
        for (int i = 0; i < count; ++i) {
            const JointDrilling& e = table->entries[size_t(i)];
            if (!k.placed) {
                EXPECT_EQ(JointDrilling::kUnset, e.point3D.x) << k.corner << " " << k.sideEdge.z;
                continue;
            }
            const WorldPt3 at = fMeasure.BoardToUnit(e.point3D);
            const WorldPt3 face = fMeasure.BoardToUnit(WorldPt3(e.facePos.x, e.facePos.y, 0));
            EXPECT_NEAR(k.x, at.x, 1e-6) << k.letter << " " << k.boardThickness;
            EXPECT_NEAR(k.z, at.z, 1e-6) << k.letter << " " << k.boardThickness;
            EXPECT_NEAR(face.y, at.y, 1e-6) << "at the entry's depth";
        }
    }
    fMeasure.Unit = nullptr;
}

TEST_F(HoleRowTest, AnAngledDowelUnderASlopedTopGrowsByTheTurnAcrossHalfTheTop)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    fMeasure.UnitOutlineKind = 2;
    fMeasure.UnitTopThickness = 19;
    fMeasure.BodyEdgePoints[6] = WorldPt3(0, 0.8, 0.6);  // turned by 90 - 53.13 degrees
    FittingRecord left = fConnector;
    left.SetSide('l');
    fDowel.SetQuantity(2);
    fDowel.SetD15(8);
    fDowel.SetD30(30);
    const double grow = std::tan((90 - 53.130102354) * JointValues::kPi / 180) * 19 / 2;
    // A side-through corner: the side takes the connector with the dowel's distance and length.
    unit.SetAllCornerKinds('B');
    for (const char variant : {'\0', '0', '1'}) {
        fDowel.SetC3(variant);
        fMeasure.FittingContacts.clear();
        AddContact(left, 300, 32, &fDowel);
        auto table = std::make_unique<JointDrillingTable>();
        ASSERT_EQ(2, fMeasure.CollectSideJoints(*table));
        const double expected = variant == '1' ? grow : 0;
        EXPECT_NEAR(8 + expected, table->entries[0].connectorSpacing, 1e-9) << int(variant);
        EXPECT_NEAR(30 + expected, table->entries[0].boltLength, 1e-9) << int(variant);
    }
    fMeasure.Unit = nullptr;
}

}  // namespace

namespace {

// Which half of a connector joint the side takes: the connector's own drilling on a side-through corner,
// a back or nailer fixed on the side's edge or free, and a one-piece connector; else the bolt's hole.
TEST_F(HoleRowTest, TheSideTakesTheConnectorWhereTheCornerTheBacksMountingOrAOnePieceSetSaySo)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    BackRecord& back = *unit.GetBackModel()->GetRecord();
    fDowel.SetQuantity(2);
    FittingRecord socket;
    socket.SetArticleId("MU-1");
    socket.SetFittingKind(8);
    socket.SetQuantity(2);
    const struct {
        char corner;
        int32_t partKind;
        char dowelFlag;
        bool socketSet;  // a socket for a companion, with its flag word
        int16_t backKind;
        bool backInSide;
        char expected;
    } cases[] = {
        {'S', 11, '0', false, 2, true, 0},   // a butt corner: the bolt's hole
        {'B', 11, '0', false, 2, true, 1},   // side-through: the connector
        {'S', 11, '1', false, 2, true, 1},   // a one-piece dowel
        {'S', 11, '0', true, 2, true, 1},    // a one-piece socket
        {'S', 8, '0', false, 2, true, 0},    // a back let into the side's rabbet
        {'S', 8, '0', false, 2, false, 1},   // the back fixed on the side's edge
        {'S', 8, '0', false, 1, true, 1},    // a face-fixed back
        {'B', 8, '1', false, 4, true, 0},    // a free-standing back's own joints never
        {'B', 27, '0', false, 2, true, 1},   // a nailer always stands on or between the sides
    };
    for (const auto& k : cases) {
        unit.SetAllCornerKinds(k.corner);
        back.SetKind(k.backKind);
        back.SetHasBackInLeftSide(k.backInSide);
        fMeasure.UnitBackKind = k.backKind;
        fMeasure.FittingContacts.clear();
        FittingRecord connector = fConnector;
        connector.SetSide('l');
        FittingRecord dowel = fDowel;
        dowel.SetC3(k.dowelFlag);
        socket.SetF1(k.socketSet ? 1 : 0);
        AddContact(connector, 300, k.partKind, k.socketSet ? &socket : &dowel);
        auto table = std::make_unique<JointDrillingTable>();
        ASSERT_LE(1, fMeasure.CollectSideJoints(*table)) << k.corner << " " << k.partKind;
        EXPECT_EQ(k.expected, table->entries[0].isConnector)
            << k.corner << " kind " << k.partKind << " flag " << k.dowelFlag << " back " << k.backKind;
    }
    fMeasure.Unit = nullptr;
}

// A board of the front division stands between the sides with its ends on their faces: the side takes the
// bolt's half of its connectors whatever the carcass corners are, though a shelf's end letter 'l' also names
// the top-left corner (the board itself houses the cam). A carcass board, without a node, takes its own
// corner's joint.
TEST_F(HoleRowTest, AShelfsEndMeetsTheSidesFaceWhateverTheCorners)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    FrontNode root;
    root.SetId(3);
    fMeasure.FrontRoot = &root;
    fDowel.SetQuantity(2);
    const struct {
        int32_t partKind, nodeId;
        char letter, bottomLeft, topLeft, joint, connector;
    } cases[] = {
        {11, 3, 'l', 'S', 'B', 'S', 0},   // under a top over the side
        {11, 3, 'l', 'B', 'S', 'S', 0},   // over a bottom under the side
        {2, 3, 'l', 'S', 'B', 'S', 0},
        {11, -1, 'l', 'S', 'B', 'B', 1},  // without a node: the corner its letter names
        {32, -1, 't', 'S', 'B', 'B', 1},  // the top at its own corner
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.partKind << " node " << k.nodeId << " corners "
                                        << k.bottomLeft << k.topLeft);
        unit.SetCornerKindBottomLeft(k.bottomLeft);
        unit.SetCornerKindTopLeft(k.topLeft);
        fMeasure.FittingContacts.clear();
        FittingRecord connector = fConnector;
        connector.SetSide(k.letter);
        AddContact(connector, 300, k.partKind, &fDowel, k.nodeId);
        auto table = std::make_unique<JointDrillingTable>();
        ASSERT_LE(1, fMeasure.CollectSideJoints(*table));
        EXPECT_EQ(uint32_t(k.joint), table->entries[0].jointLetter);
        EXPECT_EQ(k.connector, table->entries[0].isConnector);
    }
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
}

// A set of a board that meets a side at each end is shared by its two ends; a bottom's, top's, fixed
// shelf's or stretcher's is counted per end, and so is a plinth board's (the plinth record's quantity is
// one end's: the unit's count multiplies it by its sides).
TEST_F(HoleRowTest, AJointsCountIsHalvedOnlyForABoardWhoseSetServesBothEnds)
{
    const struct {
        int32_t partKind;
        char letter;
        int16_t quantity;
        int expected;
    } cases[] = {
        {11, 'l', 4, 4},  // fixed shelf
        {2, 'l', 4, 2},   // adjustable shelf
        {1, 'l', 2, 2},   // bottom
        {41, 'l', 2, 2},  // back stretcher
        {54, 'l', 2, 2},  // stretcher
        {8, 'l', 4, 2},   // back
        {7, 'f', 2, 2},   // plinth front
    };
    for (const auto& k : cases) {
        fMeasure.FittingContacts.clear();
        FittingRecord connector = fConnector;
        connector.SetSide(k.letter);
        FittingRecord dowel = fDowel;
        dowel.SetQuantity(k.quantity);
        // Stretchers run their joint along their length: as long as the side is deep.
        AddContact(connector, 50, k.partKind, &dowel).PartSize = WorldPt3(560, 560, 19);
        auto table = std::make_unique<JointDrillingTable>();
        EXPECT_EQ(k.expected, fMeasure.CollectSideJoints(*table)) << "kind " << k.partKind;
    }
}

// A bottom that does not hold the back ends in front of it: its connectors keep their distances from its
// own ends, the back's room being already off its length (it is not taken off a second time).
TEST_F(HoleRowTest, ABottomInFrontOfTheBackKeepsItsConnectorsAtItsOwnEnds)
{
    CabinetUnit unit;
    fMeasure.Unit = &unit;
    unit.GetBackModel()->GetRecord()->SetKind(2);
    unit.GetBackModel()->GetRecord()->SetBackInBottomBoard(false);
    fMeasure.UnitBackKind = 2;
    FittingRecord connector = fConnector;
    connector.SetSide('l');
    fDowel.SetQuantity(2);
    for (const bool held : {false, true}) {
        unit.GetBackModel()->GetRecord()->SetBackInBottomBoard(held);
        fMeasure.FittingContacts.clear();
        // 560 deep, the back 19 in its rabbet behind a bottom that does not hold it.
        const double length = held ? 560 : 541;
        AddContact(connector, 300, 1, &fDowel).PartSize = WorldPt3(800, length, 19);
        auto table = std::make_unique<JointDrillingTable>();
        ASSERT_EQ(2, fMeasure.CollectSideJoints(*table)) << held;
        std::vector<double> depths;
        for (int i = 0; i < 2; ++i)
            depths.push_back(fMeasure.BoardToUnit(WorldPt3(table->entries[size_t(i)].facePos.x,
                                                           table->entries[size_t(i)].facePos.y, 0)).y);
        std::sort(depths.begin(), depths.end());
        EXPECT_NEAR(37, depths[0], 1e-6) << held;
        EXPECT_NEAR(length - 37, depths[1], 1e-3) << held;
    }
    fMeasure.Unit = nullptr;
}

}  // namespace

// A hinge's mounting plate takes the hole-row hole at the grid position nearest its centre, also where the
// plate's reach holds two: the last one in reach would stand off the plate past its centre, the first one
// in reach before it.
TEST_F(HoleRowTest, AHingePlateTakesTheGridPositionNearestItsCentre)
{
    FittingRecord hinge;
    hinge.SetArticleId("HI-1");
    hinge.SetFittingKind(2);
    hinge.SetQuantity(1);
    FittingRecord plate;
    plate.SetArticleId("PL-1");
    plate.SetFittingKind(9);
    plate.SetC3('G');
    fMeasure.UnitHasHoleRow32 = true;
    // No centre punch: the hole-row hole alone.
    fMeasure.MountingplateCenterpunch = false;
    const double base = 9.5 + 5 * 32;
    const struct {
        double centre, hole;
    } cases[] = {{base + 14, base}, {base + 18, base + 32}, {base, base}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.centre);
        fMeasure.FittingContacts.clear();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        // A reach of 20 holds both neighbours of a centre 14 or 18 past a grid position.
        fMeasure.BaseplateGridBoringOffsetSq = 400;
        FittingContact& c = AddContact(hinge, k.centre, 11, &plate);
        c.HingeSide = 'l';
        fMeasure.DrillSideHoleRow();
        std::vector<double> along;
        for (MCObjectHandle m : Members())
            if (std::stod(Parameter(m, "Durchmesser")) == 5)
                along.push_back(PIOBaseHandler(m).GetInsertionPoint().y);
        ASSERT_EQ(1u, along.size());
        EXPECT_NEAR(k.hole, along[0], 1e-9);
    }
}
