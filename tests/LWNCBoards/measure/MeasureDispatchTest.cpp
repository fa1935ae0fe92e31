// The dispatch of a board's aspects in the two passes of the part layout: which aspects run for which
// part kinds and sides, the fittings a part hands to them, and the placement it sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GroovedBoard.h"
#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

using Pass = MeasureKM::Pass;
using Log = std::vector<std::string>;

// Fixture for one board part measured by a MeasureKM. The measure works on the fixture's own board
// and part record, and while it runs it writes the name of each aspect it dispatches into fLog, so
// a test can compare names and order without looking at the drawn objects.
class MeasureDispatchTest : public HostFixture {
protected:
    // The base fixture comes up first and goes down last, so the host is there for everything done
    // in between, such as creating the workpiece group.
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        SetFaces(4);
        // The measure keeps the addresses of fBoard and fPart. Changing them in place, or
        // assigning a fresh value to them, takes effect without wiring again, but a test that
        // points CurrentBoard at another board has to put it back.
        fMeasure.CurrentBoard = &fBoard;
        fMeasure.SetCurrentPart(&fPart, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.DispatchLog = &fLog;
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // A 19 thick board of 720 x 560; with 5 points its front face has a cut corner.
    void SetFaces(int points)
    {
        // The corner at (720, 0) is replaced by the points (720, 100) and (620, 0), a cut of 100
        // by 100. The back faces repeat the front outlines at z 19, which gives the thickness.
        const WorldPt3 front[5] = {{0, 0, 0}, {0, 560, 0}, {720, 560, 0}, {720, 100, 0}, {620, 0, 0}};
        const WorldPt3 back[5] = {{0, 0, 19}, {0, 560, 19}, {720, 560, 19}, {720, 100, 19}, {620, 0, 19}};
        const WorldPt3 square[4] = {{0, 0, 0}, {0, 560, 0}, {720, 560, 0}, {720, 0, 0}};
        const WorldPt3 squareBack[4] = {{0, 0, 19}, {0, 560, 19}, {720, 560, 19}, {720, 0, 19}};
        // Any count other than 4 selects the five-point outline.
        if (points == 4)
            fBoard.SetFaces(square, 4, squareBack, 4);
        else
            fBoard.SetFaces(front, 5, back, 5);
    }
    // Measures the fixture's part once and returns a copy of the aspects it ran. Only the kind,
    // the side and the log are set afresh. Node ids, partner, EdgeIndex, BackEdgeMask and the unit
    // stay as the caller or an earlier run left them.
    Log Run(int32_t kind, bool reverse, Pass pass)
    {
        // Without this the names of the previous run would stand in front of this one's.
        fLog.clear();
        fMeasure.PartKind = kind;
        fMeasure.ReverseSide = reverse;
        // The kind goes into the part record as well as into the measure, so the two agree.
        fPart.SetUnitGroup(kind);
        // The Collect pass gets 1e100 in both coordinates instead of a real place; its workpiece
        // ends up at minus the board's size, as a test below checks. The Create pass puts the
        // workpiece at the origin.
        fMeasure.MeasurePart(pass, pass == Pass::Collect ? WorldPt(1e100, 1e100) : WorldPt(0, 0));
        return fLog;
    }
    // Builds a record that differs from others in code, id, side and kind. The article serves as
    // its name in the expectations; the quantity is 2 throughout and no test here reads it.
    static FittingRecord Fitting(uint32_t code, int32_t id, char side, int16_t kind, const char* article)
    {
        FittingRecord f;
        f.SetComponentCode(code);
        f.SetComponentId(id);
        f.SetSide(side);
        f.SetFittingKind(kind);
        f.SetArticleId(article);
        f.SetQuantity(2);
        return f;
    }

    // The board and the part are declared before fMeasure, which holds their addresses, so they
    // are destroyed after it.
    MeasureBoard fBoard{nullptr, false, 0, nullptr};
    PartListRecord fPart;
    MeasureKM fMeasure;
    Log fLog;
};

// Each row compares the whole log, so an aspect that is added, dropped or moved fails the row. An
// empty list means the part runs no aspect in that pass, as kind 6 does when collecting.
TEST_F(MeasureDispatchTest, EachKindOfBoardRunsItsAspectsInOrder)
{
    // The board has no unit: carcass boards, shelves and partitions meet their joints through the empty
    // connector, an adjustable shelf also through the synthetic shelf stud.
    const struct {
        int32_t kind;
        bool reverse;
        Pass pass;
        Log aspects;
    } cases[] = {
        {6, false, Pass::Collect, {}},
        {6, false, Pass::Create, {"AddSlopedEdgeMitres"}},
        {0, false, Pass::Collect, {"CollectMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins"}},
        {0, false, Pass::Create,
         {"PlaceMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins", "DrillSideHoleRow", "DrillBoardJoints",
          "AddJointPositionFrames", "AddSlopedEdgeMitres", "AddNotchCutOuts", "AddBackGroove"}},
        // The left side's hole row is on its main face only.
        {0, true, Pass::Create,
         {"PlaceMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins", "DrillBoardJoints",
          "AddJointPositionFrames", "AddSlopedEdgeMitres", "AddNotchCutOuts", "AddBackGroove"}},
        {2, false, Pass::Collect,
         {"CollectMachiningRecords", "SetupNodeRange", "DrillShelfStuds", "MeasureConnectorsAndPins"}},
        {2, true, Pass::Collect, {"CollectMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins"}},
        // A partition without a merged back face has no back groove.
        {5, false, Pass::Create,
         {"PlaceMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins", "DrillSideHoleRow", "DrillBoardJoints",
          "AddJointPositionFrames", "AddSlopedEdgeMitres", "AddNotchCutOuts"}},
        {3, false, Pass::Create, {"PlaceMachiningRecords", "SetupNodeRange", "AddSlopedEdgeMitres", "AddFrontChamfers"}},
        {8, false, Pass::Create, {"PlaceMachiningRecords", "SetupNodeRange", "AddSlopedEdgeMitres"}},
        {8, true, Pass::Create, {"PlaceMachiningRecords", "SetupNodeRange", "AddSlopedEdgeMitres"}},
        {7, false, Pass::Create, {"PlaceMachiningRecords", "SetupNodeRange", "AddSlopedEdgeMitres", "CreatePlinthGroove"}},
        {40, false, Pass::Create, {"PlaceMachiningRecords", "SetupNodeRange", "AddSlopedEdgeMitres"}},
        {17, false, Pass::Create,
         {"PlaceMachiningRecords", "SetupNodeRange", "DrillDrawerSideDowels", "AddSlopedEdgeMitres", "AddBackGroove"}},
        {16, false, Pass::Create, {"PlaceMachiningRecords", "SetupNodeRange", "AddFrontChamfers"}},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the message names
    // the row by kind, side and pass.
    for (const auto& c : cases)
        EXPECT_EQ(c.aspects, Run(c.kind, c.reverse, c.pass))
            << "kind " << c.kind << (c.reverse ? " reverse" : " main") << (c.pass == Pass::Collect ? " collect" : " create");
    // A back with rabbet edges gets them on its reverse entry, or on its only entry when it has no other.
    fMeasure.BackEdgeMask = 1;
    const Log rabbeted{"PlaceMachiningRecords", "SetupNodeRange", "AddSlopedEdgeMitres", "AddBackPanelRabbets"};
    // fPart has no partner yet, so its main entry is the only one and takes the rabbets.
    EXPECT_EQ(rabbeted, Run(8, false, Pass::Create));
    // A local whose address is handed to fPart. It is taken out again at the end of the test,
    // before it goes out of scope.
    PartListRecord reverseEntry;
    fPart.SetPartner(&reverseEntry);
    EXPECT_EQ(rabbeted, Run(8, true, Pass::Create));
    // With a partner present the main entry loses the rabbets that the reverse entry has just
    // received.
    EXPECT_EQ((Log{"PlaceMachiningRecords", "SetupNodeRange", "AddSlopedEdgeMitres"}), Run(8, false, Pass::Create));
    fPart.SetPartner(nullptr);
}

// A partition or a shelf takes its back groove only where the kernel drew a face grooved, as polygons the
// measurement merges into one (the partition without one, above, has none).
TEST_F(MeasureDispatchTest, APartitionOrAShelfWithAGroovedFaceRunsItsBackGroove)
{
    // The row of kind 5 is its row from the test above with AddBackGroove added at the end. A
    // shelf, kind 2, has its studs drilled before the connectors and gets neither a side hole row
    // nor notch cut-outs.
    const struct {
        int32_t kind;
        Log aspects;
    } cases[] = {
        {5,
         {"PlaceMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins", "DrillSideHoleRow", "DrillBoardJoints",
          "AddJointPositionFrames", "AddSlopedEdgeMitres", "AddNotchCutOuts", "AddBackGroove"}},
        {2,
         {"PlaceMachiningRecords", "SetupNodeRange", "DrillShelfStuds", "MeasureConnectorsAndPins", "DrillBoardJoints",
          "AddJointPositionFrames", "AddSlopedEdgeMitres", "AddBackGroove"}},
    };
    for (const auto& c : cases) {
        MeasureBoard grooved(MakeGroovedBoard(int16_t(c.kind), false), false, 0, nullptr);
        // The part info is loaded and the faces scanned before the merged face is asked for. A
        // board without one would merely run without AddBackGroove, so these steps are asserted to
        // keep a failed preparation apart from a wrong dispatch.
        ASSERT_TRUE(grooved.LoadPartInfo(nullptr));
        ASSERT_TRUE(grooved.ScanFaces());
        ASSERT_NE(0, grooved.GetMergedFace());
        fMeasure.CurrentBoard = &grooved;
        EXPECT_EQ(c.aspects, Run(c.kind, false, Pass::Create)) << "kind " << c.kind;
    }
    // Each grooved board lives for one turn of the loop only, so the measure is set back to the
    // fixture's board.
    fMeasure.CurrentBoard = &fBoard;
}

// The node of a part entry: a second leaf's id names its node; a paired partition is measured from the
// side its node stands on and takes that side's terminations; a missing node is skipped.
TEST_F(MeasureDispatchTest, APartsNodeIsFoundThroughASecondLeafsIdAndAPairedPartitionFromItsOwnSide)
{
    CabinetUnit unit(false);
    auto root = std::make_unique<FrontNode>();
    root->SetId(0);
    // The node belongs to the tree under root. Moving the unique_ptr into the model moves only
    // ownership, so this pointer stays good and can be compared with CurrentNode below.
    FrontNode* node = root->AddChild("300", nullptr);
    node->SetId(79);
    node->SetPaired(true);
    // The four kinds become 11 to 14, all different, so an expected value tells which slot it was
    // read from: second position 2 gives slots 1 and 2 (11 and 12), second position 3 gives slots
    // 3 and 4 (13 and 14).
    for (int n = 1; n <= 4; ++n)
        node->SetAbschlussKind(n, 10 + n);
    unit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
    fMeasure.Unit = &unit;
    fMeasure.FrontModel = unit.GetFrontAufteilungModel();
    // The id 79 + 987654321 leads back to node 79, while 80 names no node and is skipped. For the
    // paired partition, position 2 skips the main side and measures the reverse one; position 3
    // does the opposite and is measured from the right.
    const struct {
        int32_t kind;
        int32_t nodeId;
        int32_t secondPosition;
        bool reverse;
        bool skipped;
        bool fromRight;
        int32_t upper, lower;
    } cases[] = {
        {3, 79 + 987654321, 0, false, false, false, 0, 0},
        {3, 80, 0, false, true, false, 0, 0},
        {5, 79, 2, false, true, false, 11, 12},
        {5, 79, 2, true, false, false, 11, 12},
        {5, 79, 3, false, false, true, 13, 14},
        {5, 79, 3, true, true, true, 13, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", node " << c.nodeId << ", second position "
                                        << c.secondPosition << (c.reverse ? ", reverse" : ", main"));
        CuttingListInfo record;
        // The row's second position reaches the measure through the board's record, not through a
        // field of the measure.
        record.SetBodyRun(0, c.secondPosition, 0);
        fBoard.SetRecord(record);
        fMeasure.PartKind = c.kind;
        fMeasure.ReverseSide = c.reverse;
        fMeasure.CurrentNodeId = c.nodeId;
        // SelectPartNode is called directly, so the kind, the side and the node id are set by hand
        // here. It returns true when the part is to be skipped.
        EXPECT_EQ(c.skipped, fMeasure.SelectPartNode());
        // Being skipped does not mean having no node: the skipped side of the paired partition
        // still has its node and both terminations set. Only the unknown id 80 leaves CurrentNode
        // null.
        EXPECT_EQ(c.nodeId == 80 ? nullptr : node, fMeasure.CurrentNode);
        EXPECT_EQ(c.kind == 5, fMeasure.PartitionPaired);
        EXPECT_EQ(c.fromRight, fMeasure.PartitionFromRight);
        EXPECT_EQ(c.upper, fMeasure.PartitionUpperTermination);
        EXPECT_EQ(c.lower, fMeasure.PartitionLowerTermination);
    }
    // The unit and its front model are locals of this test and fMeasure outlives them, so both
    // pointers are cleared.
    fMeasure.FrontModel = nullptr;
    fMeasure.Unit = nullptr;
}

// The node range the hole rows read: the board by its kind, the face, and the grid's heights, from the
// grid start (less the node's lowest point for a board of a node) to the unit's height less the grid end.
TEST_F(MeasureDispatchTest, TheNodeRangeNamesTheBoardItsFaceAndTheGridsHeights)
{
    CabinetUnit unit(false);
    unit.SetHeight(720);
    auto root = std::make_unique<FrontNode>();
    root->SetId(0);
    FrontNode* node = root->AddChild("300", nullptr);
    node->SetId(6);
    Extended2DPoly outline;
    outline.SetKind(0);
    // The node's lowest point is 100, so a board of this node starts at 9.5 - 100 = -90.5 and a
    // board of the carcass at 9.5.
    outline.SetYRange(100, 400);
    node->SetOutline(outline);
    unit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
    fMeasure.Unit = &unit;
    fMeasure.FrontModel = unit.GetFrontAufteilungModel();
    fMeasure.UnitGridStartOffset = 9.5;
    fMeasure.UnitGridEndOffset = 12;
    // Kinds 5, 11 and 23 take the id of their node, 6; the others take a negative id that stands
    // for the board itself. The side flag is not simply the reverse flag: kinds 31 and 2 have it
    // set on their main side.
    const struct {
        int32_t kind;
        bool reverse;
        int32_t id;
        bool side;
        double start;
    } cases[] = {
        {0, false, -1, false, 9.5}, {1, false, -4, false, 9.5},   {5, true, 6, true, 9.5 - 100},
        {11, false, 6, false, 9.5 - 100}, {23, true, 6, true, 9.5 - 100}, {31, false, -2, true, 9.5},
        {32, false, -3, false, 9.5}, {2, false, -1, true, 9.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.reverse ? ", reverse" : ", main"));
        // Every row's part names node 6, so the rows with negative ids also show that those kinds
        // disregard the node.
        fPart.SetNodeIds({6});
        fMeasure.PartKind = c.kind;
        // The side is given to the board when it is constructed, so each row assigns a new board.
        // CurrentBoard still points at the same object, but the new value needs its faces set
        // again.
        fBoard = MeasureBoard(nullptr, c.reverse, 0, nullptr);
        SetFaces(4);
        fMeasure.SetupNodeRange();
        EXPECT_EQ(c.id, fMeasure.BackFieldNodeList.id);
        EXPECT_EQ(c.side, fMeasure.BackFieldNodeList.sideFlag);
        EXPECT_DOUBLE_EQ(c.start, fMeasure.BackFieldNodeList.start);
        // The end is 720 - 12 = 708 for every kind; the node's lowest point shifts the start only.
        EXPECT_DOUBLE_EQ(720 - 12, fMeasure.BackFieldNodeList.end);
    }
    fMeasure.FrontModel = nullptr;
    fMeasure.Unit = nullptr;
}

TEST_F(MeasureDispatchTest, ABoardThatIsNotARectangleOnlyCollectsButABottom)
{
    SetFaces(4);
    // The rectangular bottom's log is taken first as the reference for the same bottom with a cut
    // corner further down. The ASSERT after it pins the list itself, so two equally wrong logs
    // cannot pass.
    const Log bottom = Run(1, true, Pass::Create);
    ASSERT_EQ((Log{"PlaceMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins", "DrillBoardJoints",
                   "AddJointPositionFrames", "AddSlopedEdgeMitres", "AddBackGroove"}),
              bottom);
    // From here to the end of the test the board has its corner cut.
    SetFaces(5);
    // In the Create pass kind 32 stops after placing its collected records, although the Collect
    // pass below runs in full for the same outline.
    EXPECT_EQ((Log{"PlaceMachiningRecords"}), Run(32, false, Pass::Create));
    EXPECT_EQ((Log{"CollectMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins"}), Run(32, false, Pass::Collect));
    // A bottom of any outline is measured as a rectangular one: its levellers' plates and its joints drilled.
    EXPECT_EQ(bottom, Run(1, true, Pass::Create));
    EXPECT_EQ((Log{"CollectMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins"}), Run(1, false, Pass::Collect));
    // A side keeps all its aspects whatever its shape.
    EXPECT_EQ(9u, Run(0, false, Pass::Create).size());
}

// A board of 720 x 560 is collected with its placement at (-720, -560). The Create pass takes the
// placement it is given unchanged.
TEST_F(MeasureDispatchTest, TheCollectPassPlacesTheWorkpieceAtMinusItsSize)
{
    Run(2, false, Pass::Collect);
    EXPECT_DOUBLE_EQ(720, fMeasure.BoardSize.x);
    EXPECT_DOUBLE_EQ(560, fMeasure.BoardSize.y);
    EXPECT_DOUBLE_EQ(-720, WorkpiecePlacement.x);
    EXPECT_DOUBLE_EQ(-560, WorkpiecePlacement.y);
    // MeasurePart is called directly because Run would pass the origin, which could not be told
    // from a placement that was ignored. The kind and side are still those of the Run above.
    fMeasure.MeasurePart(Pass::Create, WorldPt(-5, 7));
    EXPECT_DOUBLE_EQ(-5, WorkpiecePlacement.x);
    EXPECT_DOUBLE_EQ(7, WorkpiecePlacement.y);
}

// The stretcher's 22 differs from the top's 19, so a value left behind after measuring would show.
// Only the restored value is checked, not the one in use during the run.
TEST_F(MeasureDispatchTest, AStretchersOwnThicknessStandsInForTheTopOnlyWhileItIsMeasured)
{
    CabinetUnit unit(false);
    unit.SetFrontTraverseThickness(22);
    fMeasure.Unit = &unit;
    fMeasure.UnitTopThickness = 19;
    Run(26, false, Pass::Collect);
    EXPECT_DOUBLE_EQ(19, fMeasure.UnitTopThickness);
}

// A drawer's handles are drilled in the board that carries them: its front, or the box front piece of a
// drawer without a front of its own ("without double panel"), where the drawing puts them.
TEST_F(MeasureDispatchTest, ADrawersHandlesAreDrilledInItsFrontOrTheBoxFrontPieceOfAFrontlessDrawer)
{
    // A bar 128 long between its holes' ends, centred on the board.
    IHostDocument& doc = Host().Document();
    // The symbol's body reaches from -10 to 138 in x and from -5 to 5 in y, so its origin is not
    // its middle. The expected position below depends on these numbers.
    MCObjectHandle bar = Host().Resources().CreateSymbolDefinition("Bar");
    MCObjectHandle body = doc.Create3DPolygon();
    for (const WorldPt3& p : {WorldPt3(-10, -5, 0), WorldPt3(138, -5, 0), WorldPt3(138, 5, 30), WorldPt3(-10, 5, 30)})
        doc.Add3DVertex(body, p, true);
    doc.AddToContainer(body, bar);
    CabinetUnit unit(false);
    auto root = std::make_unique<FrontNode>();
    root->SetId(0);
    FrontElement& drawer = root->GetDrawer();
    drawer.SetState(1);
    drawer.SetHandleName("Bar");
    drawer.SetHandleCount(1);
    // The letter m in both directions puts the bar in the middle of the board.
    drawer.SetHandleHorizontalLetter(0, 'm');
    drawer.SetHandleVerticalLetter(0, 'm');
    unit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
    fMeasure.Unit = &unit;
    fMeasure.FrontModel = unit.GetFrontAufteilungModel();
    fPart.SetNodeIds({0});
    // Types a and z have the handle in the front, kind 16. Type o has it in the box front piece,
    // kind 25, and nothing is drilled in its kind 16.
    const struct {
        char type;
        int32_t kind;
        bool drilled;
    } cases[] = {{'a', 16, true}, {'a', 25, false}, {'z', 16, true}, {'o', 16, false}, {'o', 25, true}};
    for (const auto& c : cases) {
        unit.GetFrontAufteilungModel()->GetRootNode()->GetDrawer().SetTypeCode(c.type);
        fPart = PartListRecord();
        fPart.SetNodeIds({0});
        // Each row starts with a new record and an empty group, so the patterns counted below come
        // from this run alone.
        doc.DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = doc.CreateGroup();
        Run(c.kind, false, Pass::Create);
        std::vector<WorldPt> patterns;
        // A drilling pattern is recognised by the format of its parametric record; other objects
        // the run puts into the group are passed over.
        MCObjectHandle format = Host().Records().GetRecordFormat("LW NC Drilling Pattern");
        for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
            if (Host().Records().GetRecordFormatOf(Host().Records().GetParametricRecord(m)) == format)
                patterns.push_back(PIOBaseHandler(m).GetInsertionPoint());
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", kind " << c.kind);
        // One handle gives one pattern. The count is asserted because the code below reads
        // patterns[0].
        ASSERT_EQ(c.drilled ? 1u : 0u, patterns.size());
        if (c.drilled) {
            // (720 + 10 - 138) / 2 = 296. Inserted there, the bar reaches from 286 to 434, which
            // is centred on 360, half the board's length.
            EXPECT_NEAR((720 - (-10) - 138) / 2.0, patterns[0].x, 1e-9);
            EXPECT_NEAR(560 / 2.0, patterns[0].y, 1e-9);
        }
    }
    fMeasure.FrontModel = nullptr;
    fMeasure.Unit = nullptr;
}

// Of a folding door's leaves only the first carries the handle, as the drawing puts it; any other door's
// board, whichever piece of it, is drilled for its handle.
TEST_F(MeasureDispatchTest, OnlyTheFirstLeafOfAFoldingDoorIsDrilledForItsHandle)
{
    CabinetUnit unit(false);
    auto root = std::make_unique<FrontNode>();
    root->SetId(0);
    FrontElement& door = root->GetDoor();
    door.SetState(1);
    door.SetHandleName("Bar");
    door.SetHandleCount(1);
    unit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
    fMeasure.Unit = &unit;
    fMeasure.FrontModel = unit.GetFrontAufteilungModel();
    // Types b, c and e lose the handle on a leaf above 0, while b and d keep it on leaf 0. Types a
    // and s are drilled on leaf 1 as well.
    const struct {
        char type;
        int leaf;
        bool drilled;
    } cases[] = {{'a', 0, true}, {'a', 1, true}, {'b', 0, true}, {'b', 1, false}, {'c', 1, false},
                 {'d', 0, true}, {'e', 2, false}, {'s', 1, true}};
    for (const auto& c : cases) {
        unit.GetFrontAufteilungModel()->GetRootNode()->GetDoor().SetTypeCode(c.type);
        fPart = PartListRecord();
        fPart.SetNodeIds({0});
        // EdgeIndex carries the number of the leaf. Run leaves it alone, so it is set before the
        // run and put back to 0 after the loop for the same reason.
        fMeasure.EdgeIndex = c.leaf;
        const Log log = Run(3, false, Pass::Create);
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", leaf " << c.leaf);
        // Only the presence of the aspect is looked for; its place among the others is not checked
        // here.
        EXPECT_EQ(c.drilled, std::find(log.begin(), log.end(), "AddHandleDrilling") != log.end());
    }
    fMeasure.EdgeIndex = 0;
    fMeasure.FrontModel = nullptr;
    fMeasure.Unit = nullptr;
}

// The bottom's groove of a drawer box part runs its whole length, but in the box front piece of a drawer
// without a front of its own, which runs the front's width beyond the box sides: there it stops where the
// front model has the bottom's edges, each stop at its own end of the board (the front's gaps 1.5 left and
// 4.5 right make them differ), and is written as a groove stopped at both ends; a rabbeted bottom's rabbet
// the same.
TEST_F(MeasureDispatchTest, AFrontlessDrawersPieceTakesTheBottomsGrooveStoppedAtEachEnd)
{
    CabinetUnit unit(false);
    auto root = std::make_unique<FrontNode>();
    root->SetId(0);
    FrontElement& drawer = root->GetDrawer();
    drawer.SetState(1);
    drawer.SetThickness(19);
    // The left gap is 3 smaller than the right one, so the front reaches 3 further beyond the box
    // on the left and the left stop is 3 longer. Equal gaps would hide stops that were exchanged.
    drawer.SetGapsAll(1.5, 4.5, 2, 2, 3);
    root->SetBoxPieceCount(4);
    root->SetRunnerKind('S');
    root->SetSideGap(12.5);
    root->SetSZValue(3, 16);
    root->SetSBLetter('N');
    root->SetBottomGrooveWidth(8);
    root->SetBottomGrooveDepth(6);
    root->SetBottomInFrontGroove(true);
    unit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
    // The model owns the tree now, so the node is fetched from it; the rows change its drawer type
    // through this reference.
    FrontNode& node = *unit.GetFrontAufteilungModel()->GetRootNode();
    fMeasure.Unit = &unit;
    fMeasure.FrontModel = unit.GetFrontAufteilungModel();
    IHostDocument& doc = Host().Document();
    const struct {
        char type;
        int32_t kind;
        double distance;  // 0: a rabbet
        bool stopped;
    } cases[] = {{'o', 25, 12, true}, {'o', 25, 0, true}, {'o', 20, 12, false}, {'z', 25, 12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", kind " << c.kind << ", at " << c.distance);
        CuttingListInfo record;
        // The width of 8 written here is what the groove is found by below. The row's distance is
        // the third value, and 0 makes the groove a rabbet.
        record.SetMachining(8, 8, c.distance, 5, 6, 0);
        fBoard.SetRecord(record);
        node.GetDrawer().SetTypeCode(c.type);
        double left = 0, right = 0;
        // The front model gives stops for type o only. It does so for the row of kind 20 too,
        // whose groove still runs the whole length, so the choice also depends on the kind of
        // board.
        ASSERT_EQ(c.type == 'o', fMeasure.FrontModel->FrontlessPieceGrooveStops(node, left, right));
        if (c.stopped) {
            ASSERT_GT(left, 0);
            ASSERT_NEAR(right + 3, left, 1e-9) << "the left end 3 further beyond its side";
        }
        fPart = PartListRecord();
        fPart.SetNodeIds({0});
        doc.DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = doc.CreateGroup();
        Run(c.kind, false, Pass::Create);
        MCObjectHandle groove = nullptr;
        // The groove is picked out of the group by its width; 8 is exact in a double, so comparing
        // with == is sound.
        for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
            if (PIOBaseHandler(m).GetReal("Breite") == 8)
                groove = m;
        ASSERT_TRUE(groove);
        MCObjectHandle path = Host().PluginObjects().GetPluginPath(groove);
        // The limits start beyond any real coordinate, so the first vertex replaces both. Without
        // a path they stay at 1e100 and -1e100 and the comparisons below fail.
        double low = 1e100, high = -1e100;
        // Vertices are numbered from 1 up to and including the count.
        for (int16_t i = 1; path && i <= doc.GetVertexCount(path); ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            doc.GetVertex(path, i, p, type, radius);
            low = std::min(low, p.x), high = std::max(high, p.x);
        }
        // The left stop is measured from x = 0 and the right one back from 720. An unstopped
        // groove covers 0 to 720, and its two end flags are false.
        EXPECT_NEAR(c.stopped ? left : 0, low, 1e-9);
        EXPECT_NEAR(c.stopped ? 720 - right : 720, high, 1e-9);
        EXPECT_EQ(c.stopped, PIOBaseHandler(groove).GetBool("EingesetztStart"));
        EXPECT_EQ(c.stopped, PIOBaseHandler(groove).GetBool("EingesetztEnde"));
    }
    fMeasure.FrontModel = nullptr;
    fMeasure.Unit = nullptr;
}

// Adds a unit with a fittings list to the dispatch fixture, to check which records a part is
// handed by its kind, node and side, and which aspects those records start.
class PartFittingsTest : public MeasureDispatchTest {
protected:
    void SetUp() override
    {
        MeasureDispatchTest::SetUp();
        FittingList& list = fUnit.GetFittings()->GetList();
        // The records under one id differ in code, side or kind, so each filter has something to
        // leave out. Id 3 mixes a drawer's and a door's record, id 4 has one record without a side
        // and three with one, and id 7 has a dowel but no connector.
        list.Add(Fitting(kCodeDRWZ, 3, ' ', 1, "runner"));
        list.Add(Fitting(kCodeDOOR, 3, ' ', 21, "centre hinge"));
        list.Add(Fitting(kCodeFAUF, 4, ' ', 3, "stud"));
        list.Add(Fitting(kCodeFAUF, 4, 'L', 0, "connector L"));
        list.Add(Fitting(kCodeFAUF, 4, 'R', 0, "connector R"));
        list.Add(Fitting(kCodeFAUF, 4, 'l', 0, "connector l"));
        list.Add(Fitting(MakeTag('P', 'L', 'I', 'N'), -6, ' ', 20, "leveller"));
        // The f pin is added before the i pin, yet a plinth board is expected to list i first. The
        // order therefore comes from the collecting, not from the list. The t pin is handed to no
        // part in these tests.
        list.Add(Fitting(MakeTag('P', 'L', 'I', 'N'), -6, 'f', 16, "side pin"));
        list.Add(Fitting(MakeTag('P', 'L', 'I', 'N'), -6, 'i', 16, "corner pin"));
        list.Add(Fitting(MakeTag('P', 'L', 'I', 'N'), -6, 't', 16, "other pin"));
        list.Add(Fitting(kCodeDRWZ, 5, ' ', 1, "runner 5"));
        list.Add(Fitting(kCodeDRVV, 5, ' ', 16, "box pin"));
        list.Add(Fitting(kCodeFAUF, 6, ' ', 0, "connector"));
        list.Add(Fitting(kCodeFAUF, 6, ' ', 6, "dowel"));
        list.Add(Fitting(kCodeFAUF, 7, ' ', 6, "lone dowel"));
        fMeasure.Unit = &fUnit;
    }
    // Asks CollectPartFittings directly, without a measuring run, and returns the articles in the
    // order the records were handed over. A negative node leaves the part without node ids.
    std::vector<std::string> Articles(int32_t kind, int32_t node, bool reverse = false)
    {
        fMeasure.PartKind = kind;
        fMeasure.ReverseSide = reverse;
        fPart.SetNodeIds({});
        if (node >= 0)
            fPart.SetNodeIds({node});
        fMeasure.CurrentNodeId = node;
        std::vector<const FittingRecord*> items;
        // The items point at records instead of holding copies, so their articles are read out
        // straight away.
        fMeasure.CollectPartFittings(items, 0);
        std::vector<std::string> articles;
        for (const FittingRecord* f : items)
            articles.push_back(f->GetArticleId().c_str());
        return articles;
    }

    CabinetUnit fUnit{false};
};

TEST_F(PartFittingsTest, APartIsHandedTheFittingsOfItsNodeByItsKind)
{
    using A = std::vector<std::string>;
    EXPECT_EQ((A{"runner", "centre hinge"}), Articles(16, 3)) << "a drawer front takes every record of its node";
    // The same node 3 gives a door its hinge only; the drawer's runner is left out by its code.
    EXPECT_EQ((A{"centre hinge"}), Articles(3, 3));
    EXPECT_EQ((A{"stud"}), Articles(2, 4)) << "shelves take the node's own records";
    // The main side takes L and l; the record with R is left out.
    EXPECT_EQ((A{"connector L", "connector l"}), Articles(5, 4)) << "a partition its side's, the lower-case ones last";
    EXPECT_EQ((A{"leveller"}), Articles(1, -1, true)) << "the bottom's underside the plinth's levellers";
    EXPECT_EQ((A{}), Articles(1, -1));
    EXPECT_EQ((A{}), Articles(0, -1)) << "sides meet their fittings as contacts";
    EXPECT_EQ((A{"corner pin", "side pin"}), Articles(7, -1)) << "a plinth board its pieces' pins, then the sides'";
    EXPECT_EQ((A{}), Articles(7, 0)) << "a plinth board of a front node (node 0 is the root) takes its node's records";
    // Node 5 also has a box pin, which neither the box back nor the box front piece of kind 25 is
    // handed.
    EXPECT_EQ((A{"runner 5"}), Articles(20, 5)) << "a drawer box back only its runners";
    EXPECT_EQ((A{}), Articles(25, 5));
    EXPECT_EQ((A{}), Articles(8, -1));
    fMeasure.Unit = nullptr;
    std::vector<const FittingRecord*> items;
    // The result -1 tells a missing list apart from a list that has nothing for the part.
    EXPECT_EQ(-1, fMeasure.CollectPartFittings(items, 0)) << "without a fittings list";
}

TEST_F(PartFittingsTest, AConnectorAndItsDowelReachTheConnectorAspectFromEachMember)
{
    // Node 6 has a connector and a dowel, and each of them starts the connector aspect once, hence
    // the name twice in the log.
    fPart.SetNodeIds({6});
    EXPECT_EQ((Log{"CollectMachiningRecords", "SetupNodeRange", "MeasureConnectorsAndPins", "MeasureConnectorsAndPins"}),
              Run(11, false, Pass::Collect));
    fPart.SetNodeIds({7});
    EXPECT_EQ((Log{"CollectMachiningRecords", "SetupNodeRange"}), Run(11, false, Pass::Collect))
        << "a dowel without its connector";
    // Node 3 serves the drawer box bottom, which picks the runner, and then the door, which picks
    // the centre hinge.
    fPart.SetNodeIds({3});
    EXPECT_EQ((Log{"CollectMachiningRecords", "SetupNodeRange", "AddSlideContact"}), Run(19, false, Pass::Collect))
        << "a drawer box bottom lists its runner";
    // The hinges are drilled before the edges are mitred and chamfered. The reverse side below
    // runs the same list without them.
    EXPECT_EQ((Log{"PlaceMachiningRecords", "SetupNodeRange", "DrillCentreHinges", "AddSlopedEdgeMitres",
                   "AddFrontChamfers"}),
              Run(3, false, Pass::Create));
    EXPECT_EQ((Log{"PlaceMachiningRecords", "SetupNodeRange", "AddSlopedEdgeMitres", "AddFrontChamfers"}),
              Run(3, true, Pass::Create))
        << "a door's fittings belong to its main face";
}

}  // namespace
