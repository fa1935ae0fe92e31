// The layout driver and the dividing boards of a unit's front division on the headless drawing: which
// boards a tree builds, where they stand, what each node keeps of them, and the unit's regeneration.
#include <gtest/gtest.h>

#include "FrontDivisionBuildTestFixture.h"

namespace {

using namespace front_division_build_test_shared;

// A child's divider stands at the child's start, centred on the line between it and the child
// before, so the first child has none. With widths 200, 200 and the rest of 600, the lines fall at
// 200 and 400, and a 19 board runs from 190.5 to 209.5. In height the boards fit between the 19
// thick bottom and top: 19 to 720 - 19 = 701.
TEST_F(FrontDivisionBuildTest, AVerticalDivisionBuildsItsMiddleSidesBetweenTheCarcassBoards)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("200", Model());
    root->AddChild("200", Model())->SetDivider('M', 0, 19, 0);
    // The blank size takes what the other children leave, here 600 - 200 - 200 = 200.
    root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    EXPECT_EQ(0, Build());
    const std::vector<Board> sides = OfType(Built(), 5);
    ASSERT_EQ(2u, sides.size());
    EXPECT_NEAR(190.5, sides[0].cube.minX, 1e-6);
    EXPECT_NEAR(209.5, sides[0].cube.maxX, 1e-6);
    EXPECT_NEAR(390.5, sides[1].cube.minX, 1e-6);
    for (const Board& b : sides) {
        EXPECT_NEAR(19, b.Width(), 1e-6);
        EXPECT_NEAR(19, b.cube.minZ, 1e-6) << "stands on the bottom board";
        EXPECT_NEAR(701, b.cube.maxZ, 1e-6) << "ends under the top board";
        EXPECT_NEAR(560, b.Depth(), 1e-6);
    }
    // The node keeps what was built from it: an unpaired divider fills slot 0 and leaves slot 1
    // null. The paired and stretcher cases further down use both slots.
    FrontNode* side = FirstBoardNode(Model()->GetRootNode());
    ASSERT_NE(nullptr, side);
    EXPECT_NE(nullptr, side->GetObjectHandle(0, 0));
    EXPECT_EQ(nullptr, side->GetObjectHandle(0, 1));
    // The bounds are recomputed before the extents are read, so the width comes from the body as
    // it now is.
    side->GetBody(0).UpdateBounds();
    EXPECT_NEAR(19, side->GetBody(0).GetMaxX() - side->GetBody(0).GetMinX(), 1e-6) << "the built body is kept";
}

TEST_F(FrontDivisionBuildTest, TheClassFillColoursGoIntoTheBoardPieces)
{
    IHostClasses& classes = Host().Classes();
    const int32_t cls = classes.CreateClass("LW-Mittelwand");
    // Each setting packs two colour indices into one integer, the low 16 bits holding the first
    // and the high 16 bits the second. The last argument therefore carries 7 and 9, which must
    // come back as the fill's foreground and background; the pair 3 and 4 is there so that a
    // mix-up of the two arguments would show.
    classes.SetClassSetting(cls, ClassManagerSetting::kColours, int32_t(3 | (4 << 16)), int32_t(7 | (9 << 16)));
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    EXPECT_EQ(0, Build());
    int seen = 0;
    // The pieces sit at an unknown depth below the cabinet, so the walk goes down into the members
    // of each object it meets. It is a std::function because a lambda held in auto could not call
    // itself by name here.
    const std::function<void(MCObjectHandle)> walk = [&](MCObjectHandle h) {
        for (MCObjectHandle m = Doc().FirstMember(h); m; m = Doc().NextObject(m)) {
            ObjectColors c;
            // Only 3D polygons in the divider's own class count, since carcass or helper objects
            // may carry other colours. GetColors has to succeed before c is read.
            if (Doc().GetObjectType(m) == ObjectType::kPolygon3D && Doc().GetClassIndex(m) == cls &&
                Doc().GetColors(m, c)) {
                ++seen;
                EXPECT_EQ(7, c.fillFore);
                EXPECT_EQ(9, c.fillBack);
            }
            walk(m);
        }
    };
    walk(cabinet.GetHandle());
    // Without this the test would pass when no polygon of the class was found and the colour
    // checks never ran.
    EXPECT_GT(seen, 0);
}

// A pair is centred as a whole on the dividing line: with the line at 300 and boards of 19, one
// runs from 281 to 300 and the other from 300 to 319. They touch on the line without a gap, and
// the node keeps a separate handle for each in slots 0 and 1.
TEST_F(FrontDivisionBuildTest, APairedMiddleSideBuildsTwoBoardsSideBySide)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* pair = root->AddChild(" ", Model());
    pair->SetDivider('M', 0, 19, 0);
    pair->SetPaired(true);
    UseTree(root);
    Build();
    const std::vector<Board> sides = OfType(Built(), 5);
    ASSERT_EQ(2u, sides.size());
    EXPECT_NEAR(281, sides[0].cube.minX, 1e-6);
    EXPECT_NEAR(300, sides[0].cube.maxX, 1e-6);
    EXPECT_NEAR(300, sides[1].cube.minX, 1e-6);
    EXPECT_NEAR(319, sides[1].cube.maxX, 1e-6);
    FrontNode* node = FirstBoardNode(Model()->GetRootNode());
    ASSERT_NE(nullptr, node);
    EXPECT_NE(nullptr, node->GetObjectHandle(0, 0));
    EXPECT_NE(nullptr, node->GetObjectHandle(0, 1));
    EXPECT_NE(node->GetObjectHandle(0, 0), node->GetObjectHandle(0, 1));
}

// The stretcher flag turns a horizontal divider of letter 'F' into up to two boards of type 54 in
// place of a shelf of type 2. Value 1 is the depth of the front board and value 2 that of the back
// one; a zero depth leaves that board out.
TEST_F(FrontDivisionBuildTest, StretchersAreBuiltByTheirWidths)
{
    struct Case {
        double front, back;
        bool frontBoard, backBoard;
    };
    for (const Case& c : {Case{100, 0, true, false}, Case{0, 80, false, true}, Case{100, 80, true, true}}) {
        SCOPED_TRACE(std::to_string(c.front) + "/" + std::to_string(c.back));
        // The boards are counted from the cabinet's contents, so a new object is needed for each
        // case; boards left by the case before would be counted again. The unit itself is kept
        // across the cases.
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild("300", Model());
        FrontNode* tr = root->AddChild(" ", Model());
        tr->SetDivider('F', 0, 19, 0);
        tr->SetTRFlag(true);
        tr->SetTRValue(1, c.front);
        tr->SetTRValue(2, c.back);
        UseTree(root);
        Build();
        const std::vector<Board> stretchers = OfType(Built(), 54);
        ASSERT_EQ(size_t(c.frontBoard) + size_t(c.backBoard), stretchers.size());
        FrontNode* node = FirstBoardNode(Model()->GetRootNode());
        ASSERT_NE(nullptr, node);
        // The slots are tied to the position and not to the order of building: with 0/80 the
        // single board goes to slot 1 and slot 0 stays null.
        EXPECT_EQ(c.frontBoard, node->GetObjectHandle(0, 0) != nullptr);
        EXPECT_EQ(c.backBoard, node->GetObjectHandle(0, 1) != nullptr) << "the back stretcher takes slot 1";
        for (const Board& b : stretchers) {
            EXPECT_NEAR(19, b.Height(), 1e-6);
            // The front board starts at the front edge, near y = 0, while the back one ends at the
            // depth of 560 and so starts at 560 - 80 = 480. Any start below 1 thus picks out the
            // front board.
            if (b.cube.minY < 1)
                EXPECT_NEAR(c.front, b.Depth(), 1e-6) << "the front one";
            else
                EXPECT_NEAR(c.back, b.Depth(), 1e-6) << "the back one";
            if (b.cube.minY >= 1) {
                EXPECT_NEAR(560, b.cube.maxY, 1e-6);
            }
        }
        // The tree is released before the next case lays a new one into the same model.
        Model()->FreeTree();
    }
}

// A stop strip replaces the divider's board: exactly one board is built, of type 30 in a vertical
// division and 55 in a horizontal one. Its size across the division is the strip's own width, 30
// or 55, and not the 19 given to SetDivider.
TEST_F(FrontDivisionBuildTest, StopStripsTakeTheirWidthAndNoOtherBoard)
{
    struct Case {
        char orientation;
        double width;
        int16_t type;
    };
    for (const Case& c : {Case{'V', 30, 30}, Case{'H', 55, 55}}) {
        SCOPED_TRACE(c.orientation);
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        root->AddChild("300", Model());
        FrontNode* stop = root->AddChild(" ", Model());
        stop->SetDivider(c.orientation == 'V' ? 'M' : 'F', 0, 19, 0);
        stop->SetLDivider(true, c.width);
        UseTree(root);
        Build();
        // All boards are taken here, not just those of one type, so that a divider built in
        // addition to the strip would fail the count.
        const std::vector<Board> boards = Built();
        ASSERT_EQ(1u, boards.size());
        EXPECT_EQ(c.type, boards[0].type);
        EXPECT_NEAR(c.width, c.orientation == 'V' ? boards[0].Width() : boards[0].Height(), 1e-6);
        Model()->FreeTree();
    }
}

// Value 1 of the face frame is the width of the piece and value 2 its shift along the division.
// With width 50 and shift -8 the piece is centred at 292 and runs from 267 to 317, while the
// divider stays centred at 300.
TEST_F(FrontDivisionBuildTest, ADividersFaceFramePieceStandsCentredOnItShiftedByItsOffset)
{
    struct Case {
        char orientation;
        double width, shift;
        int16_t type;
    };
    // The divider's centre lies at 300 along the division; the piece's centre at 300 + shift.
    for (const Case& c : {Case{'V', 40, 0, 58}, Case{'V', 40, 10, 58}, Case{'H', 50, 0, 57}, Case{'H', 50, -8, 57}}) {
        SCOPED_TRACE(std::string(1, c.orientation) + " " + std::to_string(c.shift));
        NewCabinet();
        unit->SetFaceFrameKind('R');
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        root->AddChild("300", Model());
        FrontNode* divided = root->AddChild(" ", Model());
        // The divider is 16 thick, unlike the piece widths of 40 and 50, so the two boards cannot
        // be mistaken for each other by their size.
        divided->SetDivider(c.orientation == 'V' ? 'M' : 'F', 0, 16, 0);
        divided->SetFaceFrameFlag(true);
        divided->SetFaceFrameValue(1, c.width);
        divided->SetFaceFrameValue(2, c.shift);
        UseTree(root);
        Build();
        const std::vector<Board> dividers = OfType(Built(), c.orientation == 'V' ? 5 : 2);
        const std::vector<Board> pieces = OfType(Built(), c.type);
        ASSERT_EQ(1u, dividers.size());
        ASSERT_EQ(1u, pieces.size());
        const WorldCube& d = dividers[0].cube;
        const WorldCube& p = pieces[0].cube;
        // The division runs along x for 'V' and along z for 'H', so the centre and the width are
        // measured on the axis that fits the case. The centre comes from the board as built, which
        // makes the check one of the piece against its divider.
        const double dividerCentre = c.orientation == 'V' ? (d.minX + d.maxX) / 2 : (d.minZ + d.maxZ) / 2;
        const double from = c.orientation == 'V' ? p.minX : p.minZ, to = c.orientation == 'V' ? p.maxX : p.maxZ;
        EXPECT_NEAR(c.width, to - from, 1e-6);
        EXPECT_NEAR(dividerCentre + c.shift, (from + to) / 2, 1e-6) << "in front of its divider";
        Model()->FreeTree();
    }
}

// The end value is shared between both ends of a shelf. With 20, a shelf in the opening from 19 to
// 581 loses 10 at each end and runs from 29 to 571. The letters 'K' and 'D' build type 11, which
// ignores the end value and fills the opening from side to side.
TEST_F(FrontDivisionBuildTest, ConstructionBottomsRunFullLengthAndShelvesLoseHalfTheirEndValue)
{
    for (char letter : {'F', 'K', 'D'}) {
        SCOPED_TRACE(letter);
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild("300", Model());
        FrontNode* board = root->AddChild(" ", Model());
        board->SetDivider(letter, 0, 19, 0);
        board->SetDividerEndValue(20);
        UseTree(root);
        Build();
        const std::vector<Board> boards = Built();
        ASSERT_EQ(1u, boards.size());
        const bool shelf = letter == 'F';
        EXPECT_EQ(shelf ? 2 : 11, boards[0].type);
        EXPECT_NEAR(shelf ? 29 : 19, boards[0].cube.minX, 1e-6);
        EXPECT_NEAR(shelf ? 571 : 581, boards[0].cube.maxX, 1e-6);
        Model()->FreeTree();
    }
}

// The shelf belongs to one column, yet its board reaches x = 581, the inner face of the right
// carcass side at 600 - 19. A stop strip does not end the shelf; its front edge moves back to y =
// 19 to clear the strip.
TEST_F(FrontDivisionBuildTest, AShelfRunsOnBelowARowOfStopStripsWithTheLargestOffset)
{
    BuildShelfBesideStopStrip("300");
    const std::vector<Board> shelves = OfType(Built(), 2);
    ASSERT_EQ(1u, shelves.size());
    EXPECT_NEAR(19, shelves[0].cube.minX, 1e-6);
    EXPECT_NEAR(581, shelves[0].cube.maxX, 1e-6) << "on below the right column up to the carcass side";
    EXPECT_NEAR(19, shelves[0].cube.minY, 1e-6) << "behind the stop strip, the largest offset of the row";
    EXPECT_EQ(1u, OfType(Built(), 30).size());
}

// The column beyond the stop strip divided at another height than the shelf's, above or below it: the
// shelf still runs on level at its own height, one flat board across both columns.
TEST_F(FrontDivisionBuildTest, AShelfRunsOnLevelBelowAColumnDividedAtAnotherHeight)
{
    // The three splits put the other column's division above, below and level with the shelf,
    // whose own centre is at 300. The underside must be 300 - 9.5 = 290.5 in all three.
    for (const char* split : {"400", "200", "300"}) {
        SCOPED_TRACE(split);
        NewCabinet();
        BuildShelfBesideStopStrip(split);
        const std::vector<Board> shelves = OfType(Built(), 2);
        ASSERT_EQ(1u, shelves.size());
        EXPECT_NEAR(19, shelves[0].cube.minX, 1e-6);
        EXPECT_NEAR(581, shelves[0].cube.maxX, 1e-6);
        EXPECT_NEAR(300 - 9.5, shelves[0].cube.minZ, 1e-6);
        EXPECT_NEAR(19, shelves[0].Height(), 1e-6) << "flat, not stepped to the other column's division";
        const std::vector<CuttingListInfo> records = Records();
        // The cutting list is checked besides the drawing: a board stepped between two heights
        // would have a bounding height above 19, and its record must not take that as the
        // thickness.
        for (const CuttingListInfo& r : records)
            if (r.GetPartType() == 2) {
                EXPECT_NEAR(19, r.GetThickness(), 1e-6);
            }
        Model()->FreeTree();
    }
}

// The same middle side is built twice, once with end kind 0 and once with 4. Only the difference
// of the two lower edges is checked: kind 4 goes down by the plinth height of 100 plus the
// thickness of the bottom board.
TEST_F(FrontDivisionBuildTest, AnEndToTheFloorLowersTheMiddleSideByPlinthAndBottomBoard)
{
    // The plinth is set once on the unit, which outlives the cabinets replaced in the loop, so
    // both builds have the same plinth and differ in the end kind alone.
    unit->SetHasPlinth(true);
    unit->SetPlinthHeight(100);
    double bottoms[2] = {};
    for (int32_t end : {0, 4}) {
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model());
        FrontNode* side = root->AddChild(" ", Model());
        side->SetDivider('M', 0, 19, 0);
        side->SetAbschlussKind2(end);
        UseTree(root);
        Build();
        const std::vector<Board> sides = OfType(Built(), 5);
        ASSERT_EQ(1u, sides.size());
        bottoms[end == 0 ? 0 : 1] = sides[0].cube.minZ;
        Model()->FreeTree();
    }
    EXPECT_NEAR(100 + unit->GetBottomBoardThickness(), bottoms[0] - bottoms[1], 1e-6);
}

// The recording model notes which builder is called for which node in place of building boards, so
// the string in calls shows both the choice and the order. A node with a door and a blind front is
// handed on twice, the door first.
TEST_F(FrontDivisionBuildTest, TheFrontsPhaseHandsEachNodeToItsBuilder)
{
    RecordingModel model(unit.get());
    auto root = std::make_unique<FrontNode>();
    root->SetId(0);
    root->SetOrientation('V');
    root->SetOutline(Extended2DPoly(600, 720, 1));
    FrontNode* leaves = root->AddChild("200", &model);
    // State 2 alone would make a double door; type code 'c' takes precedence and sends the node to
    // the leaves builder.
    leaves->GetDoor().SetState(2);
    leaves->GetDoor().SetTypeCode('c');
    FrontNode* both = root->AddChild("200", &model);
    both->GetDoor().SetState(1);
    both->GetBlindFront().SetState(2);
    FrontNode* drawer = root->AddChild(" ", &model);
    drawer->GetDrawer().SetState(1);
    // The raw pointer is taken before the move, since root is empty afterwards. The node itself
    // does not move and now belongs to the model.
    FrontNode* r = root.get();
    model.SetRootNode(std::move(root));
    // The nodes are laid out before the builders run, as in a real build; without success here the
    // checks below would mean nothing.
    ASSERT_TRUE(r->Layout(&model, 0, 0, true));
    EXPECT_EQ(1, model.BuildFronts(r, false)) << "the leaves builder answered true";
    const std::string ids = std::to_string(leaves->GetId());
    EXPECT_EQ("leaves" + ids + " single" + std::to_string(both->GetId()) + " double" + std::to_string(both->GetId()) +
                  " ",
              model.calls);
    // The record is emptied so that the next comparison sees the drawers phase alone. That phase
    // must pass over the two door nodes.
    model.calls.clear();
    EXPECT_EQ(0, model.BuildDrawers(r, false));
    EXPECT_EQ("drawer" + std::to_string(drawer->GetId()) + " ", model.calls);

}

// Edges of code 5 are the front. The pair 45, -45 and the pair 0, -90 both turn by 90 degrees, yet
// only the first is a corner, so the turn alone does not decide. The pair 45, -44 shows that a
// degree of deviation is accepted, and a third front edge rules the corner out.
TEST_F(FrontDivisionBuildTest, TheCornerFlagFollowsTheAngleOfTheTwoFrontEdges)
{
    const auto direction = [](double degrees) {
        const double a = degrees * M_PI / 180;
        return WorldPt(100 * std::cos(a), 100 * std::sin(a));
    };
    struct Case {
        std::vector<double> angles;
        bool corner;
    };
    for (const Case& c : {Case{{45, -45}, true}, Case{{45, -44}, true}, Case{{0, -90}, false},
                          Case{{45, -45, 45}, false}}) {
        Extended2DPoly poly;
        poly.SetKind(0);
        WorldPt at(0, 0);
        for (double a : c.angles) {
            const WorldPt d = direction(a);
            const WorldPt end(at.x + d.x, at.y + d.y);
            poly.AppendEdge(at, end, 5);
            // Each edge starts where the last one ended, so the front is one unbroken chain.
            at = end;
        }
        // The closing edge gets code 6 to keep it out of the front edges being counted.
        poly.AppendEdge(at, WorldPt(0, 0), 6);
        EXPECT_EQ(c.corner, FrontAufteilungModel::IsCornerOutline(poly)) << c.angles.size() << " " << c.angles[1];
    }
}

// A door closes one front edge, or two in line; two front edges that turn a corner meet at a vertex, and the
// leaves of a door over them meet on the mitre that halves the angle there.
TEST_F(FrontDivisionBuildTest, AFrontCornerIsWhereTwoFrontEdgesMeetOutOfLine)
{
    struct Case {
        const char* name;
        Extended2DPoly outline;
        bool corner;
        double mitreAngle;  // of the mitre direction, degrees
    };
    // The mitre is the sum of two unit vectors pointing from the vertex along each edge: (-1, 0)
    // back along the first and (cos 45, sin 45) along the second. That gives 112.5 degrees,
    // halfway between 45 and 180. The same rule gives (180 + 90) / 2 = 135 for the right angle and
    // (180 + 1.5) / 2 = 90.75 for the slight turn.
    const double diagonalMitre = std::atan2(std::sin(M_PI / 4), std::cos(M_PI / 4) - 1) * 180 / M_PI;
    const Case cases[] = {
        {"a straight front and a diagonal", TwoFrontEdges(45), true, diagonalMitre},
        {"a right-angled corner", TwoFrontEdges(90), true, 135},
        {"just out of line", TwoFrontEdges(1.5), true, 90.75},
        {"in line", TwoFrontEdges(0), false, 0},
        {"in line within the tolerance", TwoFrontEdges(0.5), false, 0},
        {"two front edges apart", TwoFrontEdges(45, true), false, 0},
        {"one front edge", UnitOutline(0, {{0, 0}, {600, 0}, {600, 560}, {0, 560}}, {5, 4, 6, 3}), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldPt vertex, mitre;
        // An assertion is used because the vertex and the mitre mean something only when a corner
        // was found. The cases without one stop at the continue below.
        ASSERT_EQ(c.corner, FrontAufteilungModel::FindFrontCorner(c.outline, vertex, mitre));
        if (!c.corner)
            continue;
        EXPECT_NEAR(600, vertex.x, 1e-9);
        EXPECT_NEAR(0, vertex.y, 1e-9);
        EXPECT_NEAR(c.mitreAngle, std::atan2(mitre.y, mitre.x) * 180 / M_PI, 1e-6);
    }
    // The shape is the one that gave a corner above; only the kind differs, so the refusal can
    // come from nothing else.
    Extended2DPoly upright = TwoFrontEdges(45);
    upright.SetKind(1);
    WorldPt vertex, mitre;
    EXPECT_FALSE(FrontAufteilungModel::FindFrontCorner(upright, vertex, mitre)) << "only a plan outline turns a corner";
}

// A hinge plate at a carcass side flaring outward in plan stands on a block (its face lies beyond the door's
// edge where the arm reaches); a side leaning inward, a square one or one within the plate's turn of square,
// and the sides of a front that turns a corner, do not flare.
TEST_F(FrontDivisionBuildTest, ASideFlaresOutwardWhereItsEdgeFromTheFrontsEndRunsAwayFromTheFront)
{
    struct Case {
        const char* name;
        Extended2DPoly outline;
        bool left, right;
    };
    // Edge code 5 is the front, 4 the right side and 3 the left. In the first case the right side
    // starts at (620, 0) and runs to (800, 280), away from the front, so it flares; the
    // trapezoid's runs from (931, 0) back to (300, 631) and does not. The side that is 1 off over
    // 560 leans by about 0.1 degree, which still counts as square.
    const Case cases[] = {
        {"a cut corner's diagonal taken for the right side",
         UnitOutline(0, {{0, 0}, {620, 0}, {800, 280}, {800, 900}, {0, 900}}, {5, 4, 4, 6, 3}), false, true},
        {"the same cut on the left",
         UnitOutline(0, {{180, 0}, {800, 0}, {800, 900}, {0, 900}, {0, 280}}, {5, 4, 6, 3, 3}), true, false},
        {"a trapezoid's right side leaning inward",
         UnitOutline(0, {{0, 0}, {931, 0}, {300, 631}, {0, 631}}, {5, 4, 6, 3}), false, false},
        {"square sides", UnitOutline(0, {{0, 0}, {600, 0}, {600, 560}, {0, 560}}, {5, 4, 6, 3}), false, false},
        {"a side 1 off square over its depth",
         UnitOutline(0, {{0, 0}, {600, 0}, {601, 560}, {0, 560}}, {5, 4, 6, 3}), false, false},
        {"a front turning a corner", TwoFrontEdges(45), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left, FrontAufteilungModel::SideFlaresOutward(c.outline, 'l'));
        EXPECT_EQ(c.right, FrontAufteilungModel::SideFlaresOutward(c.outline, 'r'));
        // A letter that names neither side gives false, even for an outline with a flaring side.
        EXPECT_FALSE(FrontAufteilungModel::SideFlaresOutward(c.outline, 'o'));
    }
}

// A single or double door over a front corner goes to the corner leaves' builder and counts as two leaves
// (a double door cut at the middle built the leaf over the corner again in two); a door over one edge stays
// a single door, a multi-leaf door its leaves.
TEST_F(FrontDivisionBuildTest, ADoorOverAFrontCornerIsBuiltAsTwoLeaves)
{
    struct Case {
        const char* name;
        Extended2DPoly outline;
        int state;
        char type;
        const char* builder;
        bool twoLeaves;
    };
    const Case cases[] = {
        {"single door over the corner", TwoFrontEdges(45), 1, 'a', "corner", true},
        {"double door over the corner", TwoFrontEdges(45), 2, 'a', "corner", true},
        {"double door over edges in line", TwoFrontEdges(0), 2, 'a', "double", true},
        {"single door over edges in line", TwoFrontEdges(0), 1, 'a', "single", false},
        {"folding door over the corner", TwoFrontEdges(45), 1, 'c', "leaves", false},
    };
    // The outline is set directly on a lone node, without a tree or a layout, so the choice of
    // builder rests on the node's own outline, door state and type code.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingModel model(unit.get());
        FrontNode node;
        node.SetId(7);
        node.SetOutline(c.outline);
        node.GetDoor().SetState(int16_t(c.state));
        node.GetDoor().SetTypeCode(c.type);
        EXPECT_EQ(c.twoLeaves, node.HasTwoDoorLeaves());
        model.BuildFronts(&node, false);
        EXPECT_EQ(std::string(c.builder) + "7 ", model.calls);
    }
}

// The second leaf of a door over a front corner hangs on copies of the door's hinge and plate records under
// its own id; a second leaf with records of its own keeps them, and the records stay once made.
TEST_F(FrontDivisionBuildTest, TheSecondCornerLeafTakesTheDoorsHingesUnderItsOwnId)
{
    // The second leaf's id is the node's id plus a fixed offset, 987654328 for node 7, which still
    // fits into 32 bits. The lookup below fails if the offset used in the model differs from this
    // one.
    constexpr int32_t kSecond = 7 + 987654321;
    FittingList& list = unit->GetFittings()->GetList();
    // The list is emptied first so that the count of 4 covers only the two records added here and
    // their two copies.
    list.Clear();
    for (int16_t kind : {int16_t(2), int16_t(9)}) {
        FittingRecord r;
        r.SetComponentCode(MakeTag('D', 'O', 'O', 'R'));
        r.SetComponentId(7);
        r.SetFittingKind(kind);
        r.SetArticleId(kind == 2 ? "HI-110" : "MP-K-NB");
        r.SetQuantity(2);
        list.Add(r);
    }
    FrontAufteilungModel model(unit.get(), false);
    FrontNode node;
    node.SetId(7);
    node.SetOutline(TwoFrontEdges(45));
    node.GetDoor().SetState(1);
    model.GiveSecondLeafItsHinges(node);
    // The second call must find the copies already present and add nothing; copying again would
    // give more than 4 records.
    model.GiveSecondLeafItsHinges(node);
    ASSERT_EQ(4, list.GetCount()) << "copied once";
    for (int16_t kind : {int16_t(2), int16_t(9)}) {
        const FittingRecord* copy = list.Find(MakeTag('D', 'O', 'O', 'R'), kSecond, FittingList::kAnySide, kind);
        ASSERT_NE(nullptr, copy) << kind;
        EXPECT_EQ(2, copy->GetQuantity());
        EXPECT_STREQ(kind == 2 ? "HI-110" : "MP-K-NB", copy->GetArticleId().c_str());
    }
}

// An outline without a height takes the unit's 720, while one with a range of its own, 100 to 500,
// keeps it.
TEST_F(FrontDivisionBuildTest, TheLayoutOutlineTakesTheUnitsHeightAndRange)
{
    Extended2DPoly zero(600, 560, 0);
    zero.SetYLength(0);
    PrepareLayoutOutline(zero, 600, 720, 0, 0);
    EXPECT_EQ(720, zero.GetYLength());
    EXPECT_EQ(720, zero.GetYMax());

    Extended2DPoly set(600, 560, 0);
    set.SetYRange(100, 500);
    PrepareLayoutOutline(set, 600, 720, 0, 0);
    EXPECT_EQ(400, set.GetYLength()) << "a set height is kept";
    EXPECT_EQ(500, set.GetYMax());

    // A side view's range starts after what stands on the carcass's left, whatever stands on its right.
    for (double right : {0.05, 0.2}) {
        Extended2DPoly side(560, 720, 2);
        PrepareLayoutOutline(side, 600, 720, 30, right);
        EXPECT_EQ(30, side.GetZMin()) << right;
        EXPECT_EQ(630, side.GetZMax()) << right;
    }
}

// A side-view unit with scribes beside its carcass: the carcass outline and the front tree span the carcass
// across the width (a 30 mm scribe on the left: 30 to 600 of 600, not 0 to 570; with a 20 mm one on the
// right too: 30 to 580, not 0 to 550).
TEST_F(FrontDivisionBuildTest, ASideViewFrontTreeSpansTheCarcassBesideItsScribes)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->GetDoor().SetState(1);
    root->GetDoor().SetTypeCode('a');
    UseTree(root);
    unit->SetPolygonKind(2);
    struct Case {
        int16_t leftKind, rightKind;
        double left, right, zMin, zMax;
    };
    // The widths 30 and 20 are set in every case, but a scribe counts only if its kind is not 0.
    // That is why the first case spans the full 0 to 600 despite the widths.
    const Case cases[] = {
        {0, 0, 30, 20, 0, 600},
        {1, 0, 30, 20, 30, 600},
        {1, 1, 30, 20, 30, 580},
        {0, 1, 30, 20, 0, 580},
    };
    FillingsRecord& scribes = *unit->GetFillingsModel()->GetRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftKind << " " << c.rightKind);
        scribes.SetPosLeft(c.leftKind);
        scribes.SetPosRight(c.rightKind);
        scribes.SetBreiteLinks(c.left);
        scribes.SetBreiteRechts(c.right);
        Extended2DPoly side(560, 720, 2);
        Extended2DPoly carcass = side;
        carcass.SetSize3D(600, 720, 560);
        // Save and restore bracket the call to BuildOutline, so that the outline is back in its
        // earlier state before PrepareOutline is tried below.
        unit->SaveOutline(&carcass);
        const Extended2DPoly built = unit->BuildOutline(carcass);
        unit->RestoreOutline(&carcass);
        if (c.leftKind != 0 || c.rightKind != 0) {
            EXPECT_NEAR(c.zMin, built.GetZMin(), 1e-9) << "the carcass";
            EXPECT_NEAR(c.zMax, built.GetZMax(), 1e-9) << "the carcass";
        }
        ASSERT_EQ(0, unit->PrepareOutline(&side));
        const FrontNode* laid = Model()->GetRootNode();
        ASSERT_NE(nullptr, laid);
        EXPECT_NEAR(c.zMin, laid->Outline().GetZMin(), 1e-9);
        EXPECT_NEAR(c.zMax, laid->Outline().GetZMax(), 1e-9);
        // The scribes narrow the range laid out, but the unit's own width must stay 600; otherwise
        // each further case would start from a smaller unit.
        EXPECT_NEAR(600, unit->GetWidth(), 1e-9) << "the unit's width restored";
    }
    unit->SetPolygonKind(1);
}

// Wherever the unit stands and however it is turned, the symbol is placed in the unit's own frame.
TEST_F(FrontDivisionBuildTest, AFrontSymbolAlignedRightEndsAtTheNeighboursEdgeWhereverTheUnitStands)
{
    const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Wine rack");
    ASSERT_NE(nullptr, definition);
    const MCObjectHandle face = Doc().Create3DPolygon();
    // The face gives the symbol an extent of 0 to 100 in x from its insertion point, which is the
    // 100 subtracted in the expected position below.
    for (const WorldPt3& p : {WorldPt3(0, 0, 0), WorldPt3(100, 0, 0), WorldPt3(100, 50, 20), WorldPt3(0, 50, 20)})
        Doc().Add3DVertex(face, p, false);
    Doc().SetClosed(face, true);
    Doc().AddToContainer(face, definition);

    const struct {
        WorldPt at;
        double angle;
    } places[] = {{WorldPt(0, 0), 0}, {WorldPt(650, 0), 0}, {WorldPt(2000, 300), 0}, {WorldPt(650, 400), 90},
                  {WorldPt(-300, 1200), -45}};
    WorldPt3 first;
    // Built as the host regenerates a unit: what the build makes is made inside the object, in its frame.
    ASSERT_TRUE(host().drawing().RegisterPluginType("LW Regenerated Cabinet", {}, [this](MCObjectHandle) { Build(); }));
    for (const auto& c : places) {
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Regenerated Cabinet", c.at, c.angle));
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model());
        FrontNode* right = root->AddChild(" ", Model());
        right->SetDivider('M', 0, 19, 0);
        FrontSymbolInfo info("Inserts", "Racks.lib");
        info.SetSymbolName("Wine rack");
        // Alignment 2 puts the symbol's right edge at the opening's right edge. With a side of 19
        // the insertion point would be at 600 - 19 - 100 = 481, measured in the unit and not in
        // the drawing.
        info.SetHorizontalAlignment(2);
        right->SetSymbol(info);
        UseTree(root);
        Doc().ResetObject(cabinet.GetHandle());
        MCObjectHandle placed = nullptr;
        for (MCObjectHandle m = Doc().FirstMember(cabinet.GetHandle()); m; m = Doc().NextObject(m))
            if (Doc().GetObjectType(m) == ObjectType::kSymbol)
                placed = m;
        ASSERT_NE(nullptr, placed) << c.at.x;
        TransformMatrix m;
        ASSERT_TRUE(Doc().GetMatrix(placed, m));
        EXPECT_NEAR(600 - unit->GetRightSideThickness() - 100, m.Offset().x, 1e-6)
            << "flush with the opening's right edge, unit at " << c.at.x << ", " << c.at.y << " turned " << c.angle;
        // In depth and height as in a unit at the origin.
        if (c.angle == 0 && c.at.x == 0)
            first = m.Offset();
        EXPECT_NEAR(first.y, m.Offset().y, 1e-6) << c.at.x;
        EXPECT_NEAR(first.z, m.Offset().z, 1e-6) << c.at.x;
    }
}

// The projection comes from the fronts in the tree: 0 without any, and 19 for a door 19 thick. A
// set-back of -50 would bring the sum to 19 - 50 = -31, which is held at 0.
TEST_F(FrontDivisionBuildTest, TheFrontProjectionIsNeverBelowZero)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* door = root->AddChild(" ", Model());
    UseTree(root);
    EXPECT_EQ(0, Model()->GetFrontProjection()) << "no door, drawer or blind front";

    root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    door = root->AddChild(" ", Model());
    door->GetDoor().SetState(1);
    door->GetDoor().SetTypeCode('a');
    door->GetDoor().SetThickness(19);
    UseTree(root);
    EXPECT_EQ(19, Model()->GetFrontProjection());

    root = MakeRoot(600, 720, 'V');
    door = root->AddChild(" ", Model());
    door->GetDoor().SetState(1);
    door->GetDoor().SetTypeCode('a');
    door->GetDoor().SetThickness(19);
    door->GetDoor().SetSetback(-50);
    UseTree(root);
    EXPECT_EQ(0, Model()->GetFrontProjection()) << "a negative value never lowers it";
}

// The sizes 1 and -3 cannot be laid out with this size unit. Build still answers 0, so the return
// value does not reveal the failure; the cabinet must be left without a single member.
TEST_F(FrontDivisionBuildTest, AFailingLayoutBuildsNothing)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->SetSizeUnit('p');
    root->AddChild("1", Model());
    root->AddChild("-3", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    ExpectDefaultAnswers();
    EXPECT_EQ(0, Build());
    EXPECT_EQ(nullptr, Doc().FirstMember(cabinet.GetHandle()));
}

// The first run frees the tree, so the second has to restore the division from what was stored
// with the cabinet. Equal boards, record bytes and front code show that nothing is lost or
// renumbered on the way.
TEST_F(FrontDivisionBuildTest, RegeneratingTwiceGivesTheSameBoardsIdsAndRecords)
{
    // The tree is nested to cover three kinds of board at once: a middle side of type 5 between
    // the columns, a shelf of type 2 on the left and a construction bottom of type 11 on the
    // right.
    FrontNode* root = MakeRoot(600, 720, 'V');
    FrontNode* left = root->AddChild("300", Model());
    left->SetOrientation('H');
    left->AddChild("300", Model());
    left->AddChild(" ", Model())->SetDivider('F', 0, 19, 0);
    FrontNode* right = root->AddChild(" ", Model());
    right->SetDivider('M', 0, 19, 0);
    right->SetOrientation('H');
    right->AddChild("200", Model());
    right->AddChild(" ", Model())->SetDivider('K', 0, 19, 0);
    UseTree(root);

    // The bytes are copied out, so the first set stays comparable after the second run has
    // rewritten the cabinet's records. The size reported for a data object is 44 more than the
    // bytes read from GetRecord, hence the subtraction.
    const auto records = [this] {
        std::vector<std::vector<uint8_t>> out;
        for (DataObject d = cabinet.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = cabinet.GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
            const uint8_t* bytes = d.GetRecord();
            out.emplace_back(bytes, bytes + Host().Records().GetDataObjectSize(d.GetHandle()) - 44);
        }
        return out;
    };
    unit->RegenerateObject(&outline, cabinet, false, false, false);
    const std::vector<Board> first = Built();
    const auto firstRecords = records();
    const TXString firstCode = unit->GetFrontCode();
    EXPECT_EQ(nullptr, Model()->GetRootNode()) << "the tree is freed after the regeneration";
    EXPECT_EQ(1u, OfType(first, 5).size());
    EXPECT_EQ(1u, OfType(first, 2).size());
    EXPECT_EQ(1u, OfType(first, 11).size());

    unit->RegenerateObject(&outline, cabinet, false, false, false);
    const std::vector<Board> second = Built();
    // The count is asserted first because the loop indexes both lists. The boards are compared
    // exactly and by position, so a change in the building order fails as well as a change in
    // size.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].type, second[i].type);
        EXPECT_EQ(first[i].cube.minX, second[i].cube.minX);
        EXPECT_EQ(first[i].cube.maxZ, second[i].cube.maxZ);
    }
    EXPECT_EQ(firstRecords, records());
    EXPECT_EQ(firstCode, unit->GetFrontCode()) << "the same node ids";
    EXPECT_TRUE(unit->HasFrontDivision());
}

// The same impossible sizes as in the failing build, now through the whole regeneration: the unit
// drops its division and goes on, so one bad tree does not cost the carcass.
TEST_F(FrontDivisionBuildTest, AUnitWhoseDivisionCannotBeLaidOutRegeneratesWithoutIt)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->SetSizeUnit('p');
    root->AddChild("1", Model());
    root->AddChild("-3", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    ExpectDefaultAnswers();
    unit->RegenerateObject(&outline, cabinet, false, false, false);
    EXPECT_FALSE(unit->HasFrontDivision());
    EXPECT_TRUE(OfType(Built(), 5).empty());
    EXPECT_FALSE(Built().empty()) << "the carcass is still built";
}

// The shelf is grooved for the back only in mode 2. The groove is as wide as the back, 10, and
// lies at the back's set-back less the divider's kind value, 16 - 4 = 12. The rebate of 6 comes
// from the top board's setting, as the flagged node has the back let in above it.
TEST_F(FrontDivisionBuildTest, AShelfReachingIntoTheBackTakesTheBacksGroove)
{
    unit->SetHasBack(true);
    unit->SetBackKind(3);
    unit->SetBackWidth(10);
    unit->SetBackSetback(16);
    unit->SetBackInTopBoard(true);
    unit->SetBackRebateTop(6);
    for (int32_t mode : {0, 2}) {
        SCOPED_TRACE(mode);
        NewCabinet();
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild("300", Model())->SetElementFlag(true);
        FrontNode* shelf = root->AddChild(" ", Model());
        // The last argument is the kind value of 4 that is taken off the set-back in the expected
        // groove position.
        shelf->SetDivider('F', 0, 19, 4);
        shelf->SetMode(mode);
        shelf->SetElementFlag(true);
        UseTree(root);
        Build();
        const std::vector<CuttingListInfo> records = Records();
        // The list must hold the shelf's record alone, since the values below are read from the
        // first entry.
        ASSERT_EQ(1u, records.size());
        const CuttingListInfo& r = records[0];
        if (mode != 2) {
            EXPECT_EQ(0, r.GetMachiningValue(1)) << "no groove away from the back";
        } else {
            EXPECT_EQ(10, r.GetMachiningValue(1));
            EXPECT_EQ(5, r.GetMachiningCode2());
            EXPECT_NEAR(16 - 4, r.GetMachiningValue(3), 1e-9) << "set-back less the kind value";
            EXPECT_EQ('B', r.GetMachiningKind()) << "the back is let into the board above the flagged node";
            EXPECT_EQ(1, r.GetMachiningCode1());
            EXPECT_EQ(6, r.GetMachiningValue(2)) << "the top rebate";
        }
        Model()->FreeTree();
    }
}

}  // namespace
