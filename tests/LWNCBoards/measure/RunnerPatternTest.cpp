// Drawer runners in the part layout: the contact list that carries a drawer's runner to the boards beside
// it, the runner's pattern object on a side, and the fixture patterns a runner row may leave out.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/PIOBase.h"
#include "model/PartListRecord.h"
#include "core/ProgramFolders.h"
#include "core/Singleton.h"
#include "hostobjects/FittingRecord.h"
#include "fronts/FrontNode.h"
#include "fronts/FrontNodeCodes.h"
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

TEST_F(RunnerPatternTest, FixturePatternsSitAtBothEndsOfTheBoardAtTheRunnersHeightOnce)
{
    // The board as a drawer front lying in the unit's frame: across x, its inner face at y 560.
    FrontNode node;
    node.SetId(3);
    fMeasure.CurrentNode = &node;
    fMeasure.SliderHeights[{nullptr, 3}] = 10;
    fMeasure.RunnerPatternCache["SL-1"] = {"Runner", "Fixture", "Back"};
    fRunner.SetC1('U');
    EXPECT_EQ(0, fMeasure.AddSliderPatternsOnFront(fRunner));
    EXPECT_EQ(-1, fMeasure.AddSliderPatternsOnFront(fRunner)) << "the same runner again";
    EXPECT_EQ(0, fMeasure.AddSliderPatternsOnBack(fRunner));
    EXPECT_EQ(-1, fMeasure.AddSliderPatternsOnBack(fRunner));
    EXPECT_EQ((std::vector<std::string>{"Fixture", "Fixture", "Back", "Back"}), PatternTypes());
    std::vector<WorldPt> at;
    std::vector<bool> mirrored;
    for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m; m = Host().Document().NextObject(m)) {
        at.push_back(PIOBaseHandler(m).GetInsertionPoint());
        mirrored.push_back(PIOBaseHandler(m).GetBool("YSpiegeln"));
    }
    EXPECT_NEAR(0, at[0].x, 1e-9);
    EXPECT_NEAR(720, at[1].x, 1e-9);
    EXPECT_NEAR(560, at[0].y, 1e-9) << "on the inner face";
    EXPECT_EQ((std::vector<bool>{false, true, false, true}), mirrored) << "the second end's pattern is mirrored";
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
}

}  // namespace
