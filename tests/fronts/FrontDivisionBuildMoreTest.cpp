// The layout driver and the dividing boards of a unit's front division on the headless drawing: which
// boards a tree builds, where they stand, what each node keeps of them, and the unit's regeneration.
#include <gtest/gtest.h>

#include "FrontDivisionBuildTestFixture.h"

namespace {

using namespace front_division_build_test_shared;

TEST_F(FrontDivisionBuildTest, AMiddleSideReachingIntoTheBackTakesTheGrooveOfTheFaceTheBackMeets)
{
    unit->SetHasBack(true);
    unit->SetBackKind(3);
    unit->SetBackWidth(10);
    unit->SetBackSetback(16);
    unit->SetHasBackInLeftSide(true);
    unit->SetHasBackInRightSide(true);
    unit->SetBackRebateLeft(7);
    unit->SetBackRebateRight(9);
    // Which of the two nodes beside the side has the back; what the side's one board records.
    struct Case {
        int32_t mode;
        bool leftFlagged, rightFlagged;
        char letter;
        int16_t count;
        double depth;
    };
    for (const Case& c : {Case{2, true, false, 'r', 2, 9}, Case{2, false, true, 'l', 3, 7},
                          Case{2, true, true, 'b', 3, 7}, Case{0, true, true, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.leftFlagged) + std::to_string(c.rightFlagged));
        NewCabinet();
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model())->SetElementFlag(c.leftFlagged);
        FrontNode* side = root->AddChild(" ", Model());
        side->SetDivider('M', 0, 19, 4);
        side->SetMode(c.mode);
        side->SetElementFlag(c.rightFlagged);
        UseTree(root);
        Build();
        const std::vector<CuttingListInfo> records = Records();
        ASSERT_EQ(1u, records.size());
        const CuttingListInfo& r = records[0];
        if (c.mode != 2) {
            EXPECT_EQ(0, r.GetMachiningValue(1)) << "no groove away from the back";
        } else {
            EXPECT_EQ(10, r.GetMachiningValue(1));
            EXPECT_EQ(c.depth, r.GetMachiningValue(2));
            EXPECT_NEAR(16 - 4, r.GetMachiningValue(3), 1e-9) << "set-back less the kind value";
            EXPECT_EQ(c.count, r.GetMachiningCode1());
            EXPECT_EQ(5, r.GetMachiningCode2());
            EXPECT_EQ(c.letter, r.GetMachiningKind());
        }
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, APairedMiddleSideGroovesItsSecondBoardForABackInItsLeftBoard)
{
    unit->SetHasBack(true);
    unit->SetBackKind(2);
    unit->SetBackWidth(10);
    unit->SetBackSetback(16);
    unit->SetHasBackInLeftSide(true);
    unit->SetHasBackInRightSide(true);
    unit->SetBackRebateLeft(7);
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* pair = root->AddChild(" ", Model());
    pair->SetDivider('M', 0, 19, 4);
    pair->SetPaired(true);
    pair->SetMode(2);
    pair->SetElementFlag(true);
    UseTree(root);
    Build();
    const std::vector<CuttingListInfo> records = Records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(0, records[0].GetMachiningValue(2)) << "a paired side's first board takes no left groove";
    EXPECT_EQ(2, records[0].GetMachiningCode1());
    EXPECT_EQ(10, records[1].GetMachiningValue(1));
    EXPECT_EQ(7, records[1].GetMachiningValue(2));
    EXPECT_EQ(0, records[1].GetMachiningValue(3)) << "a rebated back sits at the board's back";
    EXPECT_EQ(3, records[1].GetMachiningCode1());
    EXPECT_EQ(0, records[1].GetMachiningKind());
}

TEST_F(FrontDivisionBuildTest, AUserNamedGroupGivesItsMiddleSideTheGroupsAppearance)
{
    host().drawing().CreateTexture("Oak");
    ZURuraveVivazazu::GetInstance()->AddTexture("Oak");
    unit->SetUsesPartColors(true);
    auto group = std::make_unique<UnitGroup>("Oak sides", nullptr);
    Texture oak;
    oak.SetName("Oak");
    group->SetTexture(0, oak);
    UnitGroupManager::Instance()->AddGroup(std::move(group));
    ConstructionGroupRef named(ConstructionGroupRef::kUserNamed);
    named.SetName("Oak sides");
    int textured[2] = {};
    for (bool useGroup : {false, true}) {
        NewCabinet();
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model());
        FrontNode* side = root->AddChild(" ", Model());
        side->SetDivider('M', 0, 19, 0);
        if (useGroup)
            side->SetDividerPartKind(named);
        UseTree(root);
        Build();
        FrontNode* built = FirstBoardNode(Model()->GetRootNode());
        ASSERT_NE(nullptr, built);
        textured[useGroup] = TexturedFaces(built->GetObjectHandle(0, 0));
        const std::vector<CuttingListInfo> records = Records();
        ASSERT_EQ(1u, records.size());
        EXPECT_EQ(useGroup ? "Oak sides" : "", std::string(records[0].GetAssignmentName().c_str()))
            << "the record names the group";
        Model()->FreeTree();
    }
    EXPECT_EQ(0, textured[0]) << "the kind has no texture in this unit";
    EXPECT_LT(0, textured[1]) << "the group's texture";
}

TEST_F(FrontDivisionBuildTest, BoardsAtTheCarcassKeepBehindItsSetBackFront)
{
    struct Case {
        char orientation;
        bool spanValue;
        double depth;
    };
    for (const Case& c : {Case{'V', false, 560}, Case{'V', true, 535}, Case{'H', false, 560}, Case{'H', true, 530}}) {
        SCOPED_TRACE(std::string(1, c.orientation) + (c.spanValue ? " set back" : ""));
        NewCabinet();
        unit->GetTopSpanTable().Clear();
        unit->GetLeftSpanTable().Clear();
        if (c.spanValue) {
            unit->GetTopSpanTable().AddSpan(-1, 700, true, false, false);
            unit->GetTopSpanTable().SetFirstValue(-1, 700, 25);
            unit->GetLeftSpanTable().AddSpan(-1, 800, true, false, false);
            unit->GetLeftSpanTable().SetFirstValue(-1, 800, 30);
        }
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        root->AddChild("300", Model());
        root->AddChild(" ", Model())->SetDivider(c.orientation == 'V' ? 'M' : 'F', 0, 19, 0);
        UseTree(root);
        Build();
        const std::vector<Board> boards = Built();
        ASSERT_EQ(1u, boards.size());
        EXPECT_NEAR(c.depth, boards[0].Depth(), 1e-6);
        Model()->FreeTree();
    }
}

// The front-division model builds every kind of divider at the divider side value the node stores, so the
// fitting offset the NC measurement asks with the model is that value: the board's front and the offset agree.
TEST_F(FrontDivisionBuildTest, EveryKindOfDividerStandsAtItsStoredSideValueAsItsFittingOffsetSays)
{
    for (const char kind : {'M', 'F', 'E', 'K', 'D'}) {
        for (const double value : {0.0, 30.0}) {
            SCOPED_TRACE(std::string(1, kind) + " at " + std::to_string(value));
            NewCabinet();
            unit->GetTopSpanTable().Clear();
            unit->GetLeftSpanTable().Clear();
            const char orientation = kind == 'M' ? 'V' : 'H';
            FrontNode* root = MakeRoot(600, 720, orientation);
            root->AddChild("300", Model());
            FrontNode* divider = root->AddChild(" ", Model());
            divider->SetDivider(kind, value, 19, 0);
            const int32_t id = divider->GetId();
            UseTree(root);
            Build();
            const std::vector<Board> boards = Built();
            ASSERT_EQ(1u, boards.size());
            divider = Model()->FindNode(id);  // the tree the model built from
            ASSERT_NE(nullptr, divider);
            EXPECT_NEAR(value, boards[0].cube.minY, 1e-6) << "the board's front";
            EXPECT_NEAR(value, divider->GetFittingOffset(nullptr, Model()), 1e-9);
            EXPECT_NEAR(boards[0].cube.minY, divider->GetFittingOffset(nullptr, nullptr), 1e-6);
            Model()->FreeTree();
        }
    }
}

// Zones stacked full width, each set back on the one below: a shelf inside a zone stands behind the
// zone's own board by its own set-back, however deep the nesting and whatever the offsets of the fronts.
TEST_F(FrontDivisionBuildTest, AShelfStandsBehindTheSetBackOfTheZoneItSpans)
{
    struct Case {
        const char* name;
        double zone, inner, shelf;  // set-backs of the zone, of a zone inside it, of the shelf in that
        std::vector<double> depths;  // the shelves' z, bottom to top
    };
    for (const Case& c : {Case{"nested zones", 50, 30, 0, {50, 80, 80}},
                          Case{"shelf set back further than its zone", 50, 0, 60, {50, 50, 110}},
                          Case{"no set-back", 0, 0, 20, {0, 0, 20}}}) {
        SCOPED_TRACE(c.name);
        NewCabinet();
        FrontNode* inner = MakeSetBackZones("300", c.zone, c.inner, 'H');
        inner->AddChild("100", Model());
        inner->AddChild(" ", Model())->SetDivider('F', c.shelf, 19, 0);
        UseTree(Model()->GetRootNode());
        Build();
        std::vector<Board> shelves = OfType(Built(), 2);
        ASSERT_EQ(3u, shelves.size());
        std::sort(shelves.begin(), shelves.end(),
                  [](const Board& a, const Board& b) { return a.cube.minZ < b.cube.minZ; });
        const std::vector<CuttingListInfo> records = Records();
        for (size_t i = 0; i < shelves.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(c.depths[i], shelves[i].cube.minY, 1e-6);
            EXPECT_NEAR(560 - c.depths[i], shelves[i].Depth(), 1e-6);
        }
        // The cutting list holds the same depths.
        std::vector<double> listed;
        for (const CuttingListInfo& r : records)
            listed.push_back(std::min(r.GetLength(), r.GetWidth()));
        std::sort(listed.begin(), listed.end());
        std::vector<double> expected;
        for (double d : c.depths)
            expected.push_back(560 - d);
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(expected.size(), listed.size());
        for (size_t i = 0; i < listed.size(); ++i)
            EXPECT_NEAR(expected[i], listed[i], 1e-6);
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, AShelfKeepsItsEdgesWithoutLeavingAScratchPartOrANumberGap)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->AddChild("200", Model());
    FrontNode* first = root->AddChild("200", Model());
    first->SetDivider('F', 0, 19, 0);
    first->SetDividerEndValue(20);
    root->AddChild(" ", Model())->SetDivider('F', 0, 19, 0);
    UseTree(root);
    CabinetUnit::ResetRunningNumber();
    Build();
    const std::vector<CuttingListInfo> records = Records();
    ASSERT_EQ(2u, records.size()) << "the scratch boards are gone";
    EXPECT_EQ(1, records[0].GetSerialNumber());
    EXPECT_EQ(2, records[1].GetSerialNumber());
    FrontNode* shelf = FirstBoardNode(Model()->GetRootNode());
    ASSERT_NE(nullptr, shelf);
    // Its two end edges, at the full length without the end allowance.
    const double ends[2] = {19, 581};
    for (int n = 0; n < 2; ++n) {
        const EdgeLine3D& edge = shelf->GetEdgeLine(0, n);
        EXPECT_NEAR(560, edge.GetLength(), 1e-6);
        EXPECT_NEAR(ends[n], edge.GetPoint(0).x, 1e-6);
    }
}

TEST_F(FrontDivisionBuildTest, FrontsOfTypeGSetTheSpanOfTheCarcassBoardsTheyMeet)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    Build();
    root = Model()->GetRootNode();
    FrontNode* left = root->GetFirstChild();
    ASSERT_NE(nullptr, left);
    FrontElement& door = left->GetDoor();
    door.SetState(1);
    door.SetTypeCode('g');
    door.SetThickness(22);
    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        door.SetKind(kind);
        door.SetFrameThickness(25);
        SpanValueTable top, bottom, sideL, sideR;
        for (SpanValueTable* t : {&top, &bottom}) {
            t->AddSpan(0, 300, true, false, false);
            t->AddSpan(300, 600, true, false, false);
        }
        sideL.AddSpan(0, 720, true, false, false);
        sideR.AddSpan(0, 720, true, false, false);
        root->SetSpanTables(top, bottom, sideL, sideR);
        const double expected = kind == 1 ? 25 : 22;
        double v = -1;
        EXPECT_TRUE(top.GetValueAt(100, v));
        EXPECT_EQ(expected, v);
        EXPECT_TRUE(bottom.GetValueAt(100, v));
        EXPECT_TRUE(sideL.GetValueAt(10, v));
        EXPECT_EQ(expected, v);
        EXPECT_FALSE(top.GetValueAt(450, v)) << "the column beside has no such front";
        EXPECT_FALSE(sideR.GetValueAt(10, v));
    }
    door.SetTypeCode('a');
    SpanValueTable top, bottom, sideL, sideR;
    top.AddSpan(0, 600, true, false, false);
    root->SetSpanTables(top, bottom, sideL, sideR);
    double v = 0;
    EXPECT_FALSE(top.GetValueAt(100, v)) << "other fronts leave the span open";
}

TEST_F(FrontDivisionBuildTest, ADoubleSideBesideAFrontOfTypeGIsMitredBehindIt)
{
    BandEveryEdge();
    // The door's type, or a door's of type 'a' with a drawer behind it of the type.
    for (const bool drawer : {false, true})
    for (char type : {'a', 'g'}) {
        SCOPED_TRACE(testing::Message() << type << (drawer ? " drawer" : " door"));
        NewCabinet();
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontNode* left = root->AddChild("300", Model());
        FrontElement& door = left->GetDoor();
        door.SetState(1);
        door.SetTypeCode(drawer ? 'a' : type);
        door.SetThickness(22);
        if (drawer) {
            left->GetDrawer().SetState(1);
            left->GetDrawer().SetTypeCode(type);
            left->GetDrawer().SetThickness(22);
        }
        FrontNode* pair = root->AddChild(" ", Model());
        pair->SetDivider('M', 0, 19, 0);
        pair->SetPaired(true);
        UseTree(root);
        Build();
        const std::vector<CuttingListInfo> records = Records();
        ASSERT_EQ(2u, records.size());
        EXPECT_EQ(type == 'g' ? 3 : 2, records[0].GetBodyRunType()) << "the half beside the front, mitred";
        EXPECT_EQ(2, records[1].GetBodyRunType());
        // The mitred front edge (edge 1) is bare; the other half keeps its band there.
        EXPECT_EQ(type == 'g' ? "" : "EB-1", records[0].GetEdge(1).bytes());
        EXPECT_EQ(type == 'g' ? 0 : 1, records[0].GetEdgeThickness(1));
        EXPECT_EQ("EB-2", records[0].GetEdge(2).bytes());
        EXPECT_EQ("EB-1", records[1].GetEdge(1).bytes());
        Model()->FreeTree();
    }
}

// A door mitred all round against the carcass takes no edge band: its mitres close on the carcass's, where a
// face-mounted door is banded on its four edges as its material says.
TEST_F(FrontDivisionBuildTest, ADoorMitredAllRoundTakesNoEdgeBand)
{
    BandEveryEdge();
    UseWholeCarcass();
    for (const char type : {'a', 'g'}) {
        SCOPED_TRACE(type);
        NewCabinet();
        UseOneDoor(type);
        Build();
        // The door's board lies in the front's groups.
        const std::vector<CuttingListInfo> records = RecordsBelow(cabinet.GetHandle());
        ASSERT_EQ(1u, records.size());
        for (int e = 1; e <= 4; ++e) {
            EXPECT_EQ(type == 'g' ? std::string() : "EB-" + std::to_string(e), records[0].GetEdge(e).bytes()) << e;
            EXPECT_EQ(type == 'g' ? 0 : e, records[0].GetEdgeThickness(e)) << e;
        }
        Model()->FreeTree();
    }
}

// The carcass closed by a door mitred all round is mitred at its front behind it: the top, the bottom and the
// sides leave that edge bare (the first, the front one) and keep the material's band on their others, where
// behind a face-mounted door every carcass board keeps its four bands.
TEST_F(FrontDivisionBuildTest, CarcassBoardsMitredBehindTheDoorTakeNoBandOnTheirFront)
{
    BandEveryEdge();
    UseWholeCarcass();
    for (const char type : {'a', 'g'}) {
        SCOPED_TRACE(type);
        UseOneDoor(type);
        unit->RegenerateObject(&outline, cabinet, false, false, false);
        std::map<int, CuttingListInfo> carcass;
        for (const CuttingListInfo& r : RecordsBelow(cabinet.GetHandle()))
            carcass[r.GetPartType()] = r;
        for (const int part : {0, 31, 1, 32}) {
            SCOPED_TRACE(part);
            ASSERT_TRUE(carcass.count(part));
            const CuttingListInfo& r = carcass[part];
            for (int e = 1; e <= 4; ++e) {
                const bool bare = type == 'g' && e == 1;
                EXPECT_EQ(bare ? std::string() : "EB-" + std::to_string(e), r.GetEdge(e).bytes()) << e;
                EXPECT_EQ(bare ? 0 : e, r.GetEdgeThickness(e)) << e;
            }
        }
    }
}

// A mitred door closes the carcass: the bottom's front is mitred under it, its lower face 19 shorter than its
// upper. The side takes each cam's bolt across from the cam, on the bottom's axis, not leaned back with the
// mitre (at 59.5 and 519.5 where the cams are at 50 and 510).
TEST_F(FrontDivisionBuildTest, ABottomMitredUnderTheDoorTakesItsBoltsAcrossFromItsCams)
{
    const uint32_t boxx = MakeTag('B', 'O', 'X', 'X');
    for (const char* name : {"Con", "Bolt"}) {
        MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
        Doc().AddToContainer(Doc().CreateSolidBox(WorldCube{5, 5, 0, -5, -5, -20}), def);
        FittingRecord r;
        r.SetFromCatalogue(TXString(name) + "-art", boxx, 0, 'L', int16_t(name[0] == 'C' ? 0 : 6), "", "");
        r.SetT16(name);
        r.SetQuantity(2);
        r.SetPositionsText("50 -50");
        r.SetD17(12);
        Fittings().Add(r);
    }
    unit->SetHasBottomBoard(true);
    unit->SetHasLeftSide(true);
    unit->SetHasRightSide(true);
    unit->SetCornerKindBottomLeft('S');
    for (const char type : {'a', 'g'}) {
        SCOPED_TRACE(type);
        UseOneDoor(type);
        unit->RegenerateObject(&outline, cabinet, false, false, false);
        std::vector<double> cams, bolts;
        std::function<void(MCObjectHandle)> collect = [&](MCObjectHandle h) {
            for (MCObjectHandle m = Doc().FirstMember(h); m; m = Doc().NextObject(m))
                collect(m);
            for (DataObject o = CADObject(h).GetDataObject(MachiningRecord::kTag); o.IsValid();
                 o = CADObject(h).GetNextDataObject(o, MachiningRecord::kTag)) {
                MachiningRecord r;
                r.ReadFromStored(o);
                if (r.GetComponentCode() != MakeTag('V', 'E', 'R', 'B') || r.GetCode32() != 'L')
                    continue;
                cams.push_back(std::round(r.GetPosition().Offset().y * 100) / 100);
                bolts.push_back(std::round(r.GetEndPosition().Offset().y * 100) / 100);
                EXPECT_NEAR(unit->GetBottomBoardThickness() / 2, r.GetEndPosition().Offset().z, 1e-6)
                    << "on the bottom's axis";
            }
        };
        collect(cabinet.GetHandle());
        ASSERT_EQ(2u, cams.size());
        EXPECT_EQ(50, cams.front()) << "50 from the bottom's front";
        EXPECT_EQ(cams, bolts);
    }
}

// Without a back edge the sloping top is the shelf's back: it ends at the top board, as thick as that board.
TEST_F(SideViewShelfTest, TheLastTopEdgeIsTheBackOfAViewWithoutOne)
{
    const double top = unit->GetTopBoardThickness();
    ASSERT_GT(top, 0);
    BuildShelfAt(SideView(true), "300", 4);
    EXPECT_NEAR(556, ShelfDepth(), 1e-6) << "the back edge is there";
    BuildShelfAt(SideView(false), "300", 4);
    EXPECT_NEAR(556 - top, ShelfDepth(), 1e-6);
}

// The back's allowance of a flagged shelf counts only where its rear end meets the back: below a back that
// stops at 400 the rear runs in along an edge of side code 1 down to (400, 0).
TEST_F(SideViewShelfTest, AShelfEndingBelowTheBackTakesNoBackAllowance)
{
    unit->SetHasBack(true);
    unit->SetBackKind(2);
    unit->SetBackWidth(10);
    const double allowance = unit->GetBackDepthAllowance();
    ASSERT_GT(allowance, 0);
    const Extended2DPoly side =
        UnitOutline(2, {{0, 0}, {0, 720}, {560, 720}, {560, 400}, {400, 0}}, {5, 1, 6, 1, 2});
    BuildShelfAt(side, "500", 0, false, true);
    EXPECT_NEAR(560 - allowance, ShelfDepth(), 1e-6) << "at the back";
    BuildShelfAt(side, "300", 0, false, false);
    const double unflagged = ShelfDepth();
    BuildShelfAt(side, "300", 0, false, true);
    EXPECT_NEAR(unflagged, ShelfDepth(), 1e-6) << "no allowance below the back";
}

// Under an oblique front a G shelf is cut off plumb where its lower face meets the front; without the flag its
// ends lean with the front.
TEST_F(SideViewShelfTest, AGShelfIsCutAlongAnObliqueFront)
{
    // The front leans back 100 over the height: across the board's thickness of 19 that is 19 x 100 / 720.
    const double shift = 19.0 * 100 / 720;
    std::vector<Board> s, g;
    BuildShelfAt(SideView(true, 100), "300", 4, false);
    s = OfType(Built(), 2);
    BuildShelfAt(SideView(true, 100), "300", 4, true);
    g = OfType(Built(), 2);
    ASSERT_EQ(1u, s.size());
    ASSERT_EQ(1u, g.size());
    EXPECT_NEAR(290.5 * 100 / 720, s[0].cube.minY, 1e-6) << "the lower front corner on the front";
    EXPECT_NEAR(s[0].cube.minY, g[0].cube.minY, 1e-6);
    EXPECT_NEAR(s[0].Depth() - shift, g[0].Depth(), 1e-6) << "its ends plumb, not leaning with the front";
    EXPECT_NEAR(19, g[0].Height(), 1e-6);
    // A front that does not lean: the G flag changes nothing.
    BuildShelfAt(SideView(true), "300", 4, true);
    EXPECT_NEAR(556, ShelfDepth(), 1e-6);
}

// A G middle side of a plan outline is cut to the first run of its lower edge from the back: beside a
// straight side that is the whole side, so it stands as one without the flag (a paired one too).
TEST_F(FrontDivisionBuildTest, AGMiddleSideOfAPlanOutlineBesideAStraightSideIsWhole)
{
    for (int paired = 0; paired < 2; ++paired) {
        std::vector<Board> built[2];
        for (int g = 0; g < 2; ++g) {
            SCOPED_TRACE(testing::Message() << "paired " << paired << " g " << g);
            NewCabinet();
            Extended2DPoly plan =
                UnitOutline(0, {{0, 0}, {600, 0}, {600, 200}, {500, 560}, {0, 560}}, {5, 4, 4, 6, 3});
            FrontNode* root = MakeRoot(600, 560, 'V');
            root->AddChild("300", Model());
            FrontNode* side = root->AddChild(" ", Model());
            side->SetDivider('M', 0, 19, 0);
            side->SetPaired(paired == 1);
            side->SetGFlag(g == 1);
            UseTree(root);
            CADObjectGroup container(cabinet.GetHandle());
            Model()->BuildFrontParts(unit.get(), &plan, &container, false, false);
            built[g] = OfType(Built(), 5);
            ASSERT_EQ(paired ? 2u : 1u, built[g].size());
            EXPECT_NEAR(560, built[g][0].Depth(), 1e-6);
            Model()->FreeTree();
        }
        for (size_t i = 0; i < built[0].size(); ++i) {
            EXPECT_NEAR(built[0][i].cube.minX, built[1][i].cube.minX, 1e-6);
            EXPECT_NEAR(built[0][i].cube.maxX, built[1][i].cube.maxX, 1e-6);
        }
    }
}

// Under a turned back traverse that the side's rear end reaches the side runs up to the carcass top (top
// thickness 0, no front traverse); a rear end clear of the traverse takes the front traverse's thickness. The pseudo node of
// the joint is gone after the build.
// A front node asking for a front notch of the sides beside it (the lowest of a column, 60 deep): the
// unit's middle side, standing on the bottom, is drawn cut back 60 from its front edge from the bottom up
// to half the shelf above the node; above it the side keeps its whole depth. Its front end face and its
// bottom end are drawn as the notch leaves them.
TEST_F(FrontDivisionBuildTest, AMiddleSideIsNotchedWhereAFrontNodeAsksForIt)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* right = root->AddChild(" ", Model());
    right->SetDivider('M', 0, 19, 0);
    right->SetOrientation('H');
    right->AddChild("250", Model())->SetAKV(60);
    right->AddChild(" ", Model())->SetDivider('E', 0, 19, 0);
    UseTree(root);
    Build();
    MCObjectHandle side = nullptr;
    for (MCObjectHandle m = Doc().FirstMember(cabinet.GetHandle()); m; m = Doc().NextObject(m))
        if (PartTypeIn(m) == 5)
            side = m;
    ASSERT_NE(nullptr, side);
    WorldCube box;
    Doc().Get3DBounds(side, box);
    EXPECT_NEAR(19, box.minZ, 1e-6) << "on the bottom";
    EXPECT_NEAR(0, box.minY, 1e-6);
    // The shelf above the node is centred on 250: the notch ends at 240.5. The side as drawn (its plain
    // copy after it is kept out of sight).
    std::vector<WorldPt3> points;
    CollectVertices(Doc().FirstMember(side), points);
    ASSERT_FALSE(points.empty());
    bool notchBottom = false, notchTop = false, frontAbove = false;
    for (const WorldPt3& p : points) {
        if (p.z < 240.5 - 1e-6) {
            EXPECT_GE(p.y, 60 - 1e-6) << "nothing of the side in front of the notch, at height " << p.z;
        }
        notchBottom = notchBottom || (std::fabs(p.y - 60) < 1e-6 && std::fabs(p.z - 19) < 1e-6);
        notchTop = notchTop || (std::fabs(p.y - 60) < 1e-6 && std::fabs(p.z - 240.5) < 1e-6);
        frontAbove = frontAbove || (std::fabs(p.y) < 1e-6 && std::fabs(p.z - 701) < 1e-6);
    }
    EXPECT_TRUE(notchBottom) << "the notch face from the side's bottom";
    EXPECT_TRUE(notchTop) << "up to half the shelf above the node";
    EXPECT_TRUE(frontAbove) << "the whole depth above";
}

TEST_F(FrontDivisionBuildTest, AMiddleSideMeetsTheTopThroughTurnedTraverses)
{
    struct Case {
        bool traverse;
        double recessBack;
        double top;
    };
    // The side's rear value is 0: a traverse 19 thick with its back recess 0 reaches it, with -30 not.
    for (const Case& c : {Case{false, 0, 701}, Case{true, 0, 720}, Case{true, -30, 701}}) {
        SCOPED_TRACE(testing::Message() << c.traverse << " " << c.recessBack);
        NewCabinet();
        unit->SetHasBackTraverse(c.traverse);
        unit->SetBackTraverseRotated(c.traverse);
        unit->SetBackTraverseRecessBack(c.recessBack);
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model());
        root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
        UseTree(root);
        Build();
        const std::vector<Board> sides = OfType(Built(), 5);
        ASSERT_EQ(1u, sides.size());
        EXPECT_NEAR(c.top, sides[0].cube.maxZ, 1e-6);
        EXPECT_NEAR(19, sides[0].cube.minZ, 1e-6);
        FrontNode* side = FirstBoardNode(Model()->GetRootNode());
        ASSERT_NE(nullptr, side);
        EXPECT_EQ(nullptr, side->GetFirstChild()) << "the pseudo node is removed";
        Model()->FreeTree();
    }
}

}  // namespace
