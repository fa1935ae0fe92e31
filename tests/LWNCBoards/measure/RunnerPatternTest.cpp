// Drawer runners in the part layout: the contact list that carries a drawer's runner to the boards beside
// it, the runner's pattern object on a side, and the fixture patterns a runner row may leave out.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

class RunnerPatternTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        // A 19 thick side of 720 x 560.
        const WorldPt3 front[4] = {{0, 0, 0}, {0, 560, 0}, {720, 560, 0}, {720, 0, 0}};
        const WorldPt3 back[4] = {{0, 0, 19}, {0, 560, 19}, {720, 560, 19}, {720, 0, 19}};
        fBoard.SetKind(0);
        fBoard.SetFaces(front, 4, back, 4);
        fPart.SetDimensions(720, 560, 19);
        fMeasure.CurrentBoard = &fBoard;
        fMeasure.PartKind = 0;
        fMeasure.SetCurrentPart(&fPart, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        WorkpiecePlacement = WorldPt(0, 0);
        fRunner.SetArticleId("SL-1");
        fRunner.SetFittingKind(1);
        fRunner.SetComponentCode(kCodeDRWZ);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    std::vector<std::string> PatternTypes() const
    {
        std::vector<std::string> types;
        IHostRecords& records = Host().Records();
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m)) {
            MCObjectHandle record = records.GetParametricRecord(m);
            types.push_back(records.GetRecordField(record, records.FindRecordField(record, "BohrBildTyp")).c_str());
        }
        return types;
    }
    int32_t AddContact(const FittingRecord& fitting, const WorldRect* area = nullptr)
    {
        return fMeasure.AddFittingContact(fitting, WorldPt(100, 0), WorldPt(100, 0), nullptr, area, nullptr, 0, 1, 2, 3,
                                          4, "Side", 0);
    }

    // The drawer front of node 3 (720 long, its runner at 110) measured as a new part.
    void MeasureFrontFixtures(FrontNode& node, PartListRecord& part)
    {
        fMeasure.CurrentNode = &node;
        fMeasure.BoardSize = WorldPt3(720, 200, 19);
        fMeasure.SliderHeights[{nullptr, 3}] = 110;
        fMeasure.RunnerPatternCache["SL-1"] = {"Runner", "Fixture", "Back"};
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    }

    MeasureBoard fBoard{nullptr, false, 0, nullptr};
    PartListRecord fPart;
    MeasureKM fMeasure;
    FittingRecord fRunner;
};

TEST_F(RunnerPatternTest, ASideRunnerPatternIsNamedByTheCatalogueOrByItsArticleAndMadeOncePerPoint)
{
    fMeasure.RunnerPatternCache["SL-1"] = {};
    fMeasure.CreateSliderPattern(fRunner, 200, 37, false, 4, 200);
    EXPECT_EQ(std::vector<std::string>{"Auszug3SL-1"}, PatternTypes()) << "no separator after the prefix";
    fMeasure.CreateSliderPattern(fRunner, 200, 37, true, 4, 200);
    EXPECT_EQ(1u, PatternTypes().size()) << "the registry refuses a second pattern at the point";

    FittingRecord other = fRunner;
    other.SetArticleId("SL-2");
    fMeasure.RunnerPatternCache["SL-2"] = {"Runner SL-2", "", ""};
    fMeasure.CreateSliderPattern(other, 200, 37, false, 5, 200);
    fMeasure.CreateSliderPattern(other, 400, 37, false, 6, 400);
    EXPECT_EQ((std::vector<std::string>{"Auszug3SL-1", "Runner SL-2", "Runner SL-2"}), PatternTypes());
    EXPECT_DOUBLE_EQ(400, fMeasure.SliderHeights.at({nullptr, 6}));
}

TEST_F(RunnerPatternTest, ARunnerBesideANeighbourNodeSitsOnItsBoardAndBehindTheDeeperFront)
{
    fMeasure.RunnerPatternCache["SL-1"] = {"Runner", "", ""};
    // The drawer (4) with a neighbour node (7) on its first side, whose outline starts at 100.
    // The root owns its children.
    FrontNode root;
    FrontNode& drawer = *new FrontNode;
    FrontNode& neighbour = *new FrontNode;
    root.SetId(0);
    drawer.SetId(4);
    neighbour.SetId(7);
    root.SetFirstChild(&drawer);
    drawer.SetNextSibling(&neighbour);
    drawer.SetParent(&root);
    neighbour.SetParent(&root);
    Extended2DPoly outline;
    outline.AppendEdge(WorldPt(0, 100), WorldPt(300, 100), 2);
    outline.AppendEdge(WorldPt(300, 100), WorldPt(300, 400), 4);
    neighbour.SetOutline(outline);
    neighbour.SetLowerBoardDimension(19);
    FrontElement front;
    front.SetThickness(22);
    fMeasure.FrontRoot = &root;
    const struct {
        int32_t neighbourId;
        char type;
        int32_t closing;
        double neighbourFront;  // the neighbour's front offset
        bool mirrored;          // the runner on the drawer's second side
        bool onRow;             // the hole row's point: 37 is the runner line's height on the board
        double y, height;
    } cases[] = {
        // The joint walks' point, 37 across the depth.
        {7, 'a', 0, 0, false, false, 37 + 22, 200 + 100 + 19},  // open drawer: moved back by its front, on the board
        {7, 'S', 0, 0, false, false, 37 - 22, 200 + 100 + 19},  // the other way for a closed one
        {7, 'a', 1, 0, false, false, 37 + 22, 200 + 100},       // a closed neighbour end has no board under the runner
        {-1, 'a', 0, 0, false, false, 37, 200},                 // a carcass side: the runner's own height and place
        {7, 'a', 0, 30, false, false, 37 + 30, 200 + 100 + 19}, // behind the neighbour's deeper front
        {7, 'a', 0, 0, true, false, 37 - 22, 200 + 100 + 19},   // the second side: its neighbour, the other way
        // On the row the point is the runner's own, as on the carcass side across the drawer: moved by the
        // front's thickness it was drilled that far above the drawer's runner line (up the board).
        {7, 'a', 0, 0, false, true, 37, 200 + 100 + 19},
        {7, 'S', 0, 30, true, true, 37, 200 + 100 + 19},
    };
    double x = 0;
    for (const auto& k : cases) {
        // The neighbour stands on the side the runner is on; the other side is the carcass's.
        drawer.SetSideNeighbours(k.mirrored ? -1 : k.neighbourId, k.mirrored ? k.neighbourId : -2, -3, -4);
        front.SetTypeCode(k.type);
        drawer.SetDrawer(front);
        neighbour.SetAbschlussKind2(k.closing);
        neighbour.SetDividerSideValue(k.neighbourFront);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.CreateSliderPattern(fRunner, x += 50, 37, k.mirrored, 4, 200,
                                     k.onRow ? std::optional<double>(-90) : std::nullopt);
        MCObjectHandle made = Host().Document().FirstMember(fMeasure.WorkpieceGroup);
        const std::string trace = std::string(1, k.type) + std::to_string(k.closing) + " " +
                                  std::to_string(k.neighbourFront) + (k.mirrored ? " mirrored" : "") +
                                  (k.onRow ? " on the row" : "");
        ASSERT_TRUE(made) << trace;
        EXPECT_NEAR(x, PIOBaseHandler(made).GetInsertionPoint().x, 1e-9) << trace;
        EXPECT_NEAR(k.y, PIOBaseHandler(made).GetInsertionPoint().y, 1e-9) << trace;
        EXPECT_DOUBLE_EQ(k.height, fMeasure.SliderHeights.at({nullptr, 4})) << trace;
    }
    fMeasure.FrontRoot = nullptr;
}

TEST_F(RunnerPatternTest, WithDimensionsASidePatternIsDimensionedFromTheNearerEdgeAndByHalfItsOffset)
{
    std::vector<MeasureKM::PatternDimension> made;
    fMeasure.PatternDimensionSink = [&](const MeasureKM::PatternDimension& d) { made.push_back(d); };
    fMeasure.BohrungMass = true;
    fMeasure.BeschlagPosClass = "Fitting positions";
    fMeasure.TextSize = 2.5;
    fMeasure.RunnerPatternCache["SL-1"] = {};
    // The side is 560 wide along its y.
    const struct {
        double y;
        size_t count;
        double edge, half;
    } cases[] = {{37, 2, 0, 18.5}, {0.05, 1, 0, 0}, {500, 2, 560, 530}};
    double x = 100;
    for (const auto& k : cases) {
        made.clear();
        fMeasure.CreateSliderPattern(fRunner, x += 50, k.y, false, 4, 200);
        ASSERT_EQ(k.count, made.size()) << k.y;
        EXPECT_EQ(WorldPt(x, k.edge), made[0].from) << k.y;
        EXPECT_EQ(WorldPt(x, k.y), made[0].to);
        EXPECT_EQ("Fitting positions", std::string(made[0].className.bytes()));
        if (k.count == 2) {
            EXPECT_NEAR(k.half, made[1].to.y, 1e-9);
        }
    }
    fMeasure.PatternDimensionSink = nullptr;
    EXPECT_EQ(2, fMeasure.AddPatternDimensions(WorldPt(10, 37), 0)) << "without a receiver nothing is made";
}

TEST_F(RunnerPatternTest, RunnerRowsWithoutFixturePatternsMakeNothingOnTheFrontOrBack)
{
    const struct {
        const char* front;
        const char* back;
        char mounting;
        int frontResult, backResult;
    } cases[] = {{" - ", "none", 'U', -1, 1}, {"", "NONE", 'U', -1, 1}, {"-", "", 'U', -1, 1},
                 {" - ", "Back", 'S', -1, 1}};
    for (const auto& c : cases) {
        fMeasure.RunnerPatternCache["SL-1"] = {"Runner", c.front, c.back};
        fRunner.SetC1(c.mounting);
        EXPECT_EQ(c.frontResult, fMeasure.AddSliderPatternsOnFront(fRunner)) << '"' << c.front << '"';
        EXPECT_EQ(c.backResult, fMeasure.AddSliderPatternsOnBack(fRunner)) << '"' << c.back << '"';
    }
    EXPECT_TRUE(PatternTypes().empty());
}

TEST_F(RunnerPatternTest, FrontFixturesSitByTheDrawersGapsAndSidesAndAreMadeOnce)
{
    // A 720 long front; the drawer overlaps the node by 3 left, 2 right and 5 below; runner at 110.
    const struct {
        char type;
        bool onCarcassBottom;
        double x1, x2, y;
    } cases[] = {
        {'z', false, -2, 723, 110 + 5 - 100},
        {'z', true, -2, 723, 110 + 5 - 100 - 19},
        {'a', true, 16 - 2, 723 - 18, 110 + 5 - 100},
    };
    for (const auto& c : cases) {
        FrontNode parent, node;
        parent.SetId(c.onCarcassBottom ? 0 : 9);
        node.SetId(3);
        node.InheritNeighbours(parent);
        Extended2DPoly outline;
        outline.AppendEdge(WorldPt(0, 100), WorldPt(0, 300), 3);
        outline.AppendEdge(WorldPt(0, 300), WorldPt(700, 300), 1);
        outline.AppendEdge(WorldPt(700, 300), WorldPt(700, 100), 4);
        outline.AppendEdge(WorldPt(700, 100), WorldPt(0, 100), 2);
        node.SetOutline(outline);
        node.SetFirstSideDimension(18);
        node.SetSecondSideDimension(16);
        node.GetDrawer().SetTypeCode(c.type);
        node.GetDrawer().SetGap(0, 3);
        node.GetDrawer().SetGap(1, 2);
        node.GetDrawer().SetGap(3, -5);
        fMeasure.UnitBottomThickness = 19;
        PartListRecord part;
        MeasureFrontFixtures(node, part);

        EXPECT_EQ(0, fMeasure.AddSliderPatternsOnFront(fRunner)) << c.type;
        EXPECT_EQ(-1, fMeasure.AddSliderPatternsOnFront(fRunner)) << "the same runner again";
        std::vector<WorldPt> at;
        std::vector<bool> mirrored;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m)) {
            at.push_back(PIOBaseHandler(m).GetInsertionPoint());
            mirrored.push_back(PIOBaseHandler(m).GetBool("YSpiegeln"));
        }
        ASSERT_EQ(2u, at.size());
        EXPECT_NEAR(c.x1, at[0].x, 1e-9) << c.type << c.onCarcassBottom;
        EXPECT_NEAR(c.x2, at[1].x, 1e-9) << c.type << c.onCarcassBottom;
        EXPECT_NEAR(c.y, at[0].y, 1e-9) << c.type << c.onCarcassBottom;
        EXPECT_NEAR(c.y, at[1].y, 1e-9);
        EXPECT_EQ((std::vector<bool>{false, true}), mirrored) << "the second end's pattern is mirrored";
        fMeasure.CurrentNode = nullptr;
        fMeasure.SetCurrentPart(&fPart, 1);
    }
}

// An open drawer's front fixtures keep inside the boards beside it, as its box does: a paired partition
// there stands with both its boards.
TEST_F(RunnerPatternTest, AnOpenDrawersFrontFixturesKeepClearOfBothBoardsOfAPairedPartition)
{
    const struct {
        bool firstPaired, secondPaired;
        double x1, x2;
    } cases[] = {
        {false, false, 16 - 2, 3 + 720 - 18},
        {true, false, 16 - 2, 3 + 720 - 2 * 18},
        {false, true, 2 * 16 - 2, 3 + 720 - 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "paired " << c.firstPaired << c.secondPaired);
        FrontNode root;
        root.SetId(0);
        FrontNode* left = root.AddChild(" ", nullptr);
        left->SetId(5);
        left->SetPaired(c.firstPaired);
        FrontNode* node = root.AddChild(" ", nullptr);
        node->SetId(3);
        FrontNode* right = root.AddChild(" ", nullptr);
        right->SetId(6);
        right->SetPaired(c.secondPaired);
        node->SetSideNeighbours(5, 6, -3, 9);
        Extended2DPoly outline;
        outline.AppendEdge(WorldPt(0, 100), WorldPt(700, 100), 2);
        outline.AppendEdge(WorldPt(700, 100), WorldPt(700, 300), 4);
        node->SetOutline(outline);
        node->SetFirstSideDimension(18);
        node->SetSecondSideDimension(16);
        node->GetDrawer().SetTypeCode('a');
        node->GetDrawer().SetGap(0, 3);
        node->GetDrawer().SetGap(1, 2);
        PartListRecord part;
        MeasureFrontFixtures(*node, part);
        EXPECT_EQ(0, fMeasure.AddSliderPatternsOnFront(fRunner));
        std::vector<double> xs;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m))
            xs.push_back(PIOBaseHandler(m).GetInsertionPoint().x);
        ASSERT_EQ(2u, xs.size());
        EXPECT_NEAR(c.x1, xs[0], 1e-9);
        EXPECT_NEAR(c.x2, xs[1], 1e-9);
        fMeasure.CurrentNode = nullptr;
        fMeasure.SetCurrentPart(&fPart, 1);
    }
}

// The back fixture sits at the box bottom's underside, measured on the back from its lower edge where the
// drawing builds the back: above the box's lower face by the back's bottom recess (5), or standing on the
// bottom, whose underside then lies below the back.
TEST_F(RunnerPatternTest, BackFixturesSitAtTheBoxBottomsUndersideOnTheBackAndValueEFromBothEnds)
{
    // Box values A..E: 8, 12, 30, 4, 37.
    const struct {
        char bottomKind;
        bool backOnBottom;
        double level;
    } cases[] = {
        {'N', false, 12 - 5},      // the bottom in the sides' groove 12 up, the back 5 up
        {'N', true, 12 - (12 + 30)},
        {'L', false, 12 - (8 + 12)},  // the back on the rebated bottom
        {'F', false, 30 - 8 - 5},
        {'U', false, 0 - 8},       // the back on a bottom under the box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.bottomKind) + (c.backOnBottom ? " on the bottom" : ""));
        FrontNode node;
        node.SetId(3);
        node.SetBottomKind(c.bottomKind);
        node.SetBottomBackPlain(c.backOnBottom);
        node.SetBackRecessBottom(5);
        const double values[] = {8, 12, 30, 4, 37};
        for (int i = 0; i < 5; ++i)
            node.SetSBValue(i + 1, values[i]);
        fMeasure.CurrentNode = &node;
        fMeasure.BoardSize = WorldPt3(500, 150, 16);
        fMeasure.RunnerPatternCache["SL-1"] = {"Runner", "Fixture", "Back"};
        fRunner.SetC1('U');
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();

        EXPECT_EQ(0, fMeasure.AddSliderPatternsOnBack(fRunner)) << c.bottomKind;
        EXPECT_EQ(-1, fMeasure.AddSliderPatternsOnBack(fRunner)) << "the same runner again";
        std::vector<WorldPt> at;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m))
            at.push_back(PIOBaseHandler(m).GetInsertionPoint());
        ASSERT_EQ(2u, at.size());
        EXPECT_NEAR(37, at[0].x, 1e-9);
        EXPECT_NEAR(500 - 37, at[1].x, 1e-9);
        EXPECT_NEAR(c.level, at[0].y, 1e-9) << c.bottomKind;
        EXPECT_EQ((std::vector<std::string>{"Back", "Back"}), PatternTypes());
        fMeasure.CurrentNode = nullptr;
        fMeasure.SetCurrentPart(&fPart, 1);
    }
}

TEST_F(RunnerPatternTest, ADrawerRunnerIsListedOncePerNodeAndUnit)
{
    FrontNode node;
    node.SetId(3);
    fMeasure.CurrentNode = &node;
    fMeasure.PartKind = 19;
    EXPECT_EQ(1, AddContact(fRunner));
    EXPECT_EQ(1, AddContact(fRunner)) << "the same node's runner again";
    FrontNode next;
    next.SetId(4);
    fMeasure.CurrentNode = &next;
    EXPECT_EQ(2, AddContact(fRunner));
    // Another unit has its own node 3.
    fMeasure.CurrentNode = &node;
    fMeasure.SetCurrentUnitObject(Host().Document().CreateGroup());
    EXPECT_EQ(3, AddContact(fRunner));

    const FittingContact& c = fMeasure.GetFittingContacts()[0];
    EXPECT_EQ(node.GetSideNeighbour1(), c.GetLeftBoardId());
    EXPECT_EQ(node.GetSideNeighbour2(), c.GetRightBoardId());
    EXPECT_EQ(3, c.NodeId);
    EXPECT_FALSE(c.HasAreas);
    EXPECT_EQ((std::array<double, 4>{0, 0, 0, 0}), c.Offsets) << "offsets without an area are 0";
    EXPECT_EQ("SL-1", std::string(c.Fitting->GetArticleId().c_str())) << "the contact keeps its own copy";
}

TEST_F(RunnerPatternTest, TheContactListGrowsByStepsAndKeepsWhatItHolds)
{
    FittingRecord connector;
    connector.SetFittingKind(0);
    fMeasure.PartKind = 2;
    for (int i = 0; i < 80; ++i) {
        connector.SetQuantity(int16_t(i));
        ASSERT_EQ(i + 1, AddContact(connector));
    }
    EXPECT_EQ(80u, fMeasure.GetFittingContactCapacity());
    const WorldRect area(10, 0, 0, 20);
    EXPECT_EQ(81, AddContact(connector, &area));
    EXPECT_EQ(160u, fMeasure.GetFittingContactCapacity());
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(i, fMeasure.GetFittingContacts()[size_t(i)].Fitting->GetQuantity());
    const FittingContact& last = fMeasure.GetFittingContacts().back();
    EXPECT_TRUE(last.HasAreas);
    EXPECT_EQ((std::array<double, 4>{1, 2, 3, 4}), last.Offsets);
    // Without a node the board ids are the carcass's own.
    EXPECT_EQ((std::array<int32_t, 4>{-1, -2, -3, -4}),
              (std::array<int32_t, 4>{last.LeftBoardId, last.RightBoardId, last.TopBoardId, last.BottomBoardId}));
}

TEST_F(RunnerPatternTest, DimensionValuesAreListedOnceAndUpToSixtyFour)
{
    std::array<double, 64> values{};
    int32_t count = 0;
    EXPECT_EQ(1, AddDimensionValue(values, count, 37));
    EXPECT_EQ(-1, AddDimensionValue(values, count, 37 + 1e-12));
    for (int i = 1; i < 64; ++i)
        AddDimensionValue(values, count, 100 + i);
    EXPECT_EQ(64, AddDimensionValue(values, count, 999));
    EXPECT_EQ(64, count);
    EXPECT_EQ(163, values[63]) << "the value past the end is dropped";

    // Only the values listed so far count: a drilling at the board's origin on a fresh board is dimensioned,
    // and so is one listed on the board before the list was emptied.
    std::array<double, 64> fresh{};
    int32_t none = 0;
    EXPECT_EQ(1, AddDimensionValue(fresh, none, 0));
    count = 0;
    EXPECT_EQ(1, AddDimensionValue(values, count, 150));
}

}  // namespace
