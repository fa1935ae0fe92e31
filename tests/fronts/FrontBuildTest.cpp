// The fronts of a unit's front division on the headless drawing: doors, leaves, double fronts, blind
// fronts and drawers with their boxes and slides, where they stand and what the nodes keep of them.
#include <gtest/gtest.h>

#include "FrontBuildTestFixture.h"

namespace {

using namespace front_build_test_shared;

TEST_F(FrontBuildTest, ADoorStandsInFrontOfTheCarcassInsideItsGapsAndKeepsItsResultsInSlot0)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    EXPECT_EQ(0, Build(root));
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(1u, doors.size());
    EXPECT_NEAR(2, doors[0].cube.minX, 1e-6);
    EXPECT_NEAR(598, doors[0].cube.maxX, 1e-6);
    EXPECT_NEAR(-19, doors[0].cube.minY, 1e-6) << "an overlay door lies before the carcass";
    EXPECT_NEAR(0, doors[0].cube.maxY, 1e-6);
    EXPECT_NEAR(716, doors[0].Height(), 1e-6);
    FrontNode* node = LaidOut(-1);
    EXPECT_NE(nullptr, node->GetObjectHandle(kFrontHandleGroup, 0));
    EXPECT_EQ(nullptr, node->GetObjectHandle(kFrontHandleGroup, 1));
    node->GetBody(4).UpdateBounds();
    EXPECT_NEAR(596, node->GetBody(4).GetExtentX(), 1e-6) << "the front body is kept";
    EXPECT_NEAR(598, node->GetPoint(0).x, 1e-6) << "hinged on the right";

    // Inset, its front flush with the carcass; the gaps now count from inside the carcass boards.
    SetDoor(LaidOut(-1)->GetDoor(), 'z', 'r');
    BuildAgain();
    const std::vector<Part> inset = OfType(Parts(), 3);
    ASSERT_EQ(1u, inset.size());
    EXPECT_NEAR(0, inset[0].cube.minY, 1e-6);
    EXPECT_NEAR(19 + 2, inset[0].cube.minZ, 1e-6) << "above the bottom board";
}

TEST_F(FrontBuildTest, AnOpenDoorTurnsAboutItsHingeAndTheLayoutAnswersOpen)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'l');
    root->GetDoor().SetOpeningAngle1(90);
    EXPECT_EQ(1, Build(root));
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(1u, doors.size());
    EXPECT_NEAR(19, doors[0].Width(), 1e-6) << "turned square to the carcass";
    EXPECT_NEAR(596, doors[0].Depth(), 1e-6);
    EXPECT_NEAR(2, doors[0].cube.maxX, 1e-6) << "about its back left edge";
    EXPECT_NEAR(-596, doors[0].cube.minY, 1e-6) << "towards the room";
}

TEST_F(FrontBuildTest, ASlidingDoorMovesAlongItsBottomEdgeWithoutTurning)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 's', 'l');
    root->GetDoor().SetOpeningAngle1(50);
    Build(root);
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(1u, doors.size());
    EXPECT_NEAR(19, doors[0].Depth(), 1e-6);
    EXPECT_NEAR(2 + 596 / 2.0, doors[0].cube.minX, 1e-6) << "half its width along";
    EXPECT_NEAR(0, LaidOut(-1)->GetModelValue(0), 1e-12) << "no opening angle";
}

TEST_F(FrontBuildTest, ADoubleDoorSplitsAtTheMiddleWithHalfTheMiddleGapAndTheRightLeafInSlot1)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    root->GetDoor().SetState(2);
    Build(root);
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(2u, doors.size());
    EXPECT_NEAR(2, doors[0].cube.minX, 1e-6);
    EXPECT_NEAR(298.5, doors[0].cube.maxX, 1e-6);
    EXPECT_NEAR(301.5, doors[1].cube.minX, 1e-6);
    EXPECT_NEAR(598, doors[1].cube.maxX, 1e-6);
    FrontNode* node = LaidOut(-1);
    EXPECT_NE(nullptr, node->GetObjectHandle(kFrontHandleGroup, 0));
    EXPECT_NE(nullptr, node->GetObjectHandle(kFrontHandleGroup, 1));
    EXPECT_NEAR(2, node->GetPoint(0).x, 1e-6) << "left leaf hinged left";
    EXPECT_NEAR(598, node->GetPoint(1).x, 1e-6) << "right leaf hinged right";
    node->GetBody(5).UpdateBounds();
    EXPECT_NEAR(301.5, node->GetBody(5).GetMinX(), 1e-6) << "the right leaf's body";
    EXPECT_EQ('r', node->Door().GetHingeSide()) << "the element keeps its own hinge";
    EXPECT_EQ(0, node->GetId() / kSecondLeafIdOffset) << "and the node its id";

    // A handle strip in the middle widens the middle gap by twice its width.
    node->GetDoor().SetHandleRailFlag(true);
    node->GetDoor().SetHandleRailPosition(10);
    node->GetDoor().SetHandleRotation(2, 20);
    NewContainer();
    EXPECT_FALSE(Model()->LayoutDoubleFront(node, false));
    const std::vector<Part> strip = OfType(Parts(), 3);
    ASSERT_EQ(2u, strip.size());
    EXPECT_NEAR(298.5 - 20, strip[0].cube.maxX, 1e-6);
    EXPECT_NEAR(301.5 + 20, strip[1].cube.minX, 1e-6);

    // In the corner position the right leaf starts the panel's diagonal beyond the middle.
    node->GetDoor().SetHandleRailFlag(false);
    Model()->SetCornerFlag(true);
    NewContainer();
    Model()->LayoutDoubleFront(node, false);
    const std::vector<Part> corner = OfType(Parts(), 3);
    ASSERT_EQ(2u, corner.size());
    EXPECT_NEAR(298.5 - 0.001, corner[0].cube.maxX, 1e-6);
    EXPECT_NEAR(301.5 + 19 / 1.414213, corner[1].cube.minX, 1e-6);
}

// A double door in an opening whose right side slants in towards the top (600 at the bottom, 500 at the
// top): the leaves meet at a plumb joint at the middle, the left leaf square, the right one keeping the
// slant; without the cut the left leaf's middle edge would follow the slanted side.
TEST_F(FrontBuildTest, ADoubleDoorsLeavesAreCutPlumbAtTheMiddleOfASlantedOpening)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    Extended2DPoly o;
    o.SetKind(1);
    const WorldPt p[4] = {{0, 0}, {0, 720}, {500, 720}, {600, 0}};
    const int32_t codes[4] = {kSideLeft, kSideTop, kSideRight, kSideBottom};
    for (int i = 0; i < 4; ++i)
        o.AppendEdge(p[i], p[(i + 1) % 4], codes[i]);
    o.SetXRange(0, 600);
    o.SetYRange(0, 720);
    o.SetZRange(0, 560);
    o.OrderEdges();
    o.ComputeEdgeNormals();
    o.Normalize(true);
    root->SetOutline(o);
    SetDoor(root->GetDoor(), 'a', 'r');
    root->GetDoor().SetState(2);
    NewContainer();
    Model()->LayoutDoubleFront(root, false);
    const std::vector<Part> doors = LeftToRight(OfType(Parts(), 3));
    ASSERT_EQ(2u, doors.size());
    // The middle of the opening at its widest (0 + 2 and 600 - 2), half the middle gap 3 each side.
    EXPECT_NEAR(2, doors[0].cube.minX, 1e-6);
    EXPECT_NEAR(298.5, doors[0].cube.maxX, 1e-6);
    EXPECT_NEAR(301.5, doors[1].cube.minX, 1e-6);
    // The right leaf's lower corner: the slanted side 2 in, at the bottom gap's height.
    EXPECT_NEAR(600 - 2 * 100.0 / 720 - 2 * std::hypot(100, 720) / 720, doors[1].cube.maxX, 1e-6);
    // The node keeps its whole outline.
    EXPECT_NEAR(600, root->GetOutline().GetPointsMaxX(), 1e-6);
}

TEST_F(FrontBuildTest, DoorLeavesShareTheOpeningAndEverySecondLeafIsMirrored)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontElement& door = root->GetDoor();
    SetDoor(door, 'b', 'l');
    door.SetSecondCode(3);
    Build(root);
    const std::vector<Part> leaves = OfType(Parts(), 3);
    ASSERT_EQ(3u, leaves.size());
    const double w = (600 - 4 - 6) / 3.0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(w, leaves[i].Width(), 1e-6) << i;
        EXPECT_NEAR(2 + i * (w + 3), leaves[i].cube.minX, 1e-6) << i;
    }
    // Folding leaves shift by w / 1.3 against plain ones.
    FrontNode* node = LaidOut(-1);
    node->GetDoor().SetOpeningAngle1(90);
    node->GetDoor().SetSecondCode(2);
    BuildAgain();
    const std::vector<Part> plain = OfType(Parts(), 3);
    LaidOut(-1)->GetDoor().SetTypeCode('d');
    BuildAgain();
    const std::vector<Part> folding = OfType(Parts(), 3);
    ASSERT_EQ(2u, plain.size());
    ASSERT_EQ(2u, folding.size());
    const double leaf = (600 - 4 - 3) / 2.0;
    EXPECT_NEAR(leaf / 1.3, folding[0].cube.minX - plain[0].cube.minX, 1e-6) << "a folding door shifts by w / 1.3";

    // No leaf at all: nothing is built and nothing divided.
    FrontNode* again = LaidOut(-1);
    again->GetDoor().SetSecondCode(0);
    EXPECT_FALSE(Model()->LayoutDoorLeaves(again, false, 0));
    again->GetDoor().SetSecondCode(-2);
    EXPECT_FALSE(Model()->LayoutDoorLeaves(again, false, 0));
}

// A door of three leaves shares its opening by whichever side it is hinged: each leaf a third of the
// opening less the outer gaps and the two middle gaps, the middle gap between neighbours, side by side for a
// hinge on the left or right and stacked for one on the top or bottom.
TEST_F(FrontBuildTest, DoorLeavesAreLaidOutSideBySideOrStackedByTheirHinge)
{
    struct Case {
        char hinge;
        bool stacked;
    };
    for (const Case& c : {Case{'l', false}, Case{'r', false}, Case{'u', true}, Case{'o', true}}) {
        SCOPED_TRACE(c.hinge);
        FrontNode* root = MakeRoot(600, 720, 'H');
        SetDoor(root->GetDoor(), 'b', c.hinge);
        root->GetDoor().SetSecondCode(3);
        Build(root);
        std::vector<Part> leaves = OfType(Parts(), 3);
        ASSERT_EQ(3u, leaves.size());
        auto low = [&](const Part& p) { return c.stacked ? p.cube.minZ : p.cube.minX; };
        std::sort(leaves.begin(), leaves.end(), [&](const Part& a, const Part& b) { return low(a) < low(b); });
        const double w = ((c.stacked ? 720 : 600) - 4 - 6) / 3.0;
        for (int i = 0; i < 3; ++i) {
            const Part& leaf = leaves[i];
            EXPECT_NEAR(2 + i * (w + 3), low(leaf), 1e-6) << i;
            EXPECT_NEAR(w, c.stacked ? leaf.Height() : leaf.Width(), 1e-6) << i;
            EXPECT_NEAR(c.stacked ? 596 : 716, c.stacked ? leaf.Width() : leaf.Height(), 1e-6) << i;
        }
    }
}

TEST_F(FrontBuildTest, GapsAtConstructionBoardsAndFaceFrames)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    Build(root);
    FrontNode* node = LaidOut(-1);
    struct Case {
        char type;
        bool faceFrame;
        bool widened;
    } cases[] = {{'g', true, false}, {'g', false, false}, {'z', false, true}, {'a', false, false}, {'a', true, true}};
    for (const Case& c : cases) {
        double top = 1, bottom = 1, left = 1, right = 1;
        Model()->AdjustGapsForNeighbourBoards(node, c.type, 0, 0, c.faceFrame, top, bottom, left, right);
        const double expected = 1 + (c.widened ? node->GetUpperBoardDimension() : 0);
        EXPECT_NEAR(expected, top, 1e-9) << c.type << c.faceFrame;
    }

    // An overlay front on a full face frame overlaps it: every gap is negated before the widening.
    unit->SetFaceFrameKind('R');
    double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
    Model()->ComputeFrontGaps(node, left, right, top, bottom, depth, false);
    EXPECT_NEAR(-2 + node->GetFaceFrameLeftDimension(*unit), left, 1e-9);
    EXPECT_NEAR(-2 + node->GetFaceFrameTopDimension(*unit), top, 1e-9);
    EXPECT_NEAR(GetFaceFrameThicknessOf(*unit) + 19, depth, 1e-9);

    // The door fitting's offset moves the front in depth.
    unit->SetFaceFrameKind('N');
    FittingRecord hinge = Record(kCodeDOOR, node->GetId(), 'l', 2);
    hinge.SetSecondAccessoryValue(4);
    Fittings().Add(hinge);
    Model()->ComputeFrontGaps(node, left, right, top, bottom, depth, false);
    EXPECT_NEAR(19 + 4, depth, 1e-9);
    Model()->ComputeFrontGaps(node, left, right, top, bottom, depth, true);
    EXPECT_NEAR(19 - 4, depth, 1e-9);
}

// A front set in beside or over a segment with no divider between them gives way to no board there (the side
// or board the segment took from the whole front is the carcass's far one); beside a partition or over a
// fixed shelf it gives way to its half.
TEST_F(FrontBuildTest, ASetInFrontGivesWayToNoBoardWhereNoDividerStands)
{
    struct Case {
        char orientation;
        char divider;  // ' ': none
        const char* what;
    };
    for (const Case& c : {Case{'V', ' ', "side by side, no divider"}, Case{'V', 'M', "a partition 16 between"},
                          Case{'H', ' ', "one over the other, no shelf"}, Case{'H', 'F', "a fixed shelf 16 between"}}) {
        SCOPED_TRACE(c.what);
        const bool vertical = c.orientation == 'V';
        FrontNode* root = MakeRoot(1000, 720, c.orientation);
        root->SetFirstSideDimension(19);
        root->SetSecondSideDimension(19);
        root->SetLowerBoardDimension(19);
        root->SetUpperBoardDimension(19);
        FrontNode* first = root->AddChild(vertical ? "600" : "300", Model());
        FrontNode* second = root->AddChild("0", Model());
        if (c.divider != ' ')
            second->SetDivider(c.divider, 0, 16, 0);
        ASSERT_TRUE(root->Layout(Model(), 0, 0, true));
        const double inner = c.divider != ' ' ? 8 : 0;
        for (FrontNode* node : {first, second}) {
            double top = 0, bottom = 0, l = 0, r = 0;
            Model()->AdjustGapsForNeighbourBoards(node, 'z', 0, 0, false, top, bottom, l, r);
            // The first segment is the left or the lower one: the carcass on its far edge.
            const double near = node == first ? 19 : inner, far = node == first ? inner : 19;
            const char* which = node == first ? "first segment" : "second segment";
            EXPECT_NEAR(vertical ? near : 19, l, 1e-9) << which << ", left";
            EXPECT_NEAR(vertical ? far : 19, r, 1e-9) << which << ", right";
            EXPECT_NEAR(vertical ? 19 : near, bottom, 1e-9) << which << ", bottom";
            EXPECT_NEAR(vertical ? 19 : far, top, 1e-9) << which << ", top";
        }
    }
}

TEST_F(FrontBuildTest, FrontsSizedOverTheFrontsRunOverTheFillingsAndThePlinth)
{
    FillingsRecord& fillings = *unit->GetFillingsModel()->GetRecord();
    fillings.SetPosLeft(2);
    fillings.SetUeberschlagLinks(30);
    fillings.SetPosRight(1);
    fillings.SetUeberschlagRechts(40);
    fillings.SetPosition(2);
    fillings.SetUeberschlagOben(25);
    unit->SetHasPlinth(true);
    unit->SetPlinthHeight(100);
    const double board = unit->GetBottomBoardThickness();
    // Door gaps 2 all round; only a filling of kind 2 and the plinth change a gap at the carcass.
    struct Case {
        char orientation;
        bool overFronts;
        double left, right, top, bottom;
    };
    for (const Case& c : {Case{'V', true, 30 + 4, 2, 2, 2}, Case{'H', true, 2, 2, 25 + 4, board + 4 - 100},
                          Case{'V', false, 2, 2, 2, 2}, Case{'H', false, 2, 2, 2, 2}}) {
        SCOPED_TRACE(std::string(1, c.orientation) + (c.overFronts ? " over the fronts" : ""));
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        SetDoor(root->GetDoor(), 'a', 'r');
        Build(root);
        FrontNode* node = LaidOut(-1);
        // A root without children reads back as 'V'; the root is its own parent here.
        node->SetOrientation(c.orientation);
        node->SetFrontDimensionFlag(c.overFronts);
        double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
        Model()->ComputeFrontGaps(node, left, right, top, bottom, depth, false);
        EXPECT_NEAR(c.left, left, 1e-9);
        EXPECT_NEAR(c.right, right, 1e-9);
        EXPECT_NEAR(c.top, top, 1e-9);
        EXPECT_NEAR(c.bottom, bottom, 1e-9);
        Model()->FreeTree();
    }
}

TEST_F(FrontBuildTest, ADrawerBuildsItsFrontBoxAndSlidesPulledOutTogether)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    FrontElement& drawer = d->GetDrawer();
    SetDoor(drawer, 'a', 'r');
    drawer.SetDrawerOpening(50);
    d->SetDrawerSideCount(3);
    d->SetSFLetter('S');
    d->SetSFValue(1, 10);
    d->SetSFValue(2, 12);
    d->SetSFValue(5, 400);
    SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
    EXPECT_EQ(1, Build(root));
    std::vector<Part> parts = Parts();
    ASSERT_EQ(1u, OfType(parts, 16).size());
    ASSERT_EQ(1u, OfType(parts, 62).size()) << "the blind front";
    EXPECT_EQ(2u, OfType(parts, 17).size());
    EXPECT_EQ(0u, OfType(parts, 25).size()) << "a box of kind 3 has no front piece";
    EXPECT_EQ(1u, OfType(parts, 20).size());
    EXPECT_EQ(1u, OfType(parts, 19).size());
    const std::vector<Part> slides = OfType(parts, 18);
    ASSERT_EQ(2u, slides.size());
    const Part front = OfType(parts, 16)[0], side = OfType(parts, 17)[0];
    EXPECT_NEAR(-19 - 50, front.cube.minY, 1e-6);
    EXPECT_NEAR(-50, side.cube.minY, 1e-6) << "the box starts behind the front";
    EXPECT_NEAR(-25, slides[0].cube.minY, 1e-6) << "the slides stand out half as far";
    EXPECT_NEAR(400, slides[0].Depth(), 1e-6);
    EXPECT_NEAR(19, LaidOut(0)->GetSBValue(1), 1e-9) << "bottom thickness 0 takes the panel thickness";
    EXPECT_NEAR(12, slides[0].Width(), 1e-6);

    // The usable depth: the opening less the back's allowance; the box is as long as its runner.
    FrontNode* laid = LaidOut(0);
    EXPECT_NEAR(560 - unit->GetBackDepthAllowance(), Model()->ComputeDrawerDepth(unit.get(), laid, nullptr, nullptr),
                1e-6);
    EXPECT_NEAR(400, side.Depth(), 1e-6);

    // Closed: the same parts stand in their place.
    EXPECT_EQ(1, Rebuild(true)) << "shown closed, still answering open";
    EXPECT_NEAR(-19, OfType(Parts(), 16)[0].cube.minY, 1e-6);
    LaidOut(0)->GetDrawer().SetDrawerOpening(0);
    EXPECT_EQ(0, BuildAgain());
}

// A drawer's box stands within its front's height. Behind an inset front, and behind a front set back into
// the carcass by its node's front offset (a construction board above it set back as far), the front keeps its
// gap to the carcass's boards and to a shelf over it, and so does the box, which stood on the board, over the
// front; with no shelf over it an inset front gives way to no board there and runs to its gap from the segment
// above. An overlay front reaches over the boards and the box stands between them. The drawer is 200 of 720,
// the boards 19.
TEST_F(FrontBuildTest, ADrawersBoxStandsWithinItsFrontsHeight)
{
    const struct {
        char type;
        char divider;  // over the drawer; ' ': none
        double frontOffset;
        double frontFrom, frontTo, boxFrom, boxTo;
    } cases[] = {{'z', ' ', 0, 21, 198, 21, 181},
                 {'z', 'F', 0, 21, 188.5, 21, 188.5},
                 {'a', 'K', 19, 21, 198, 21, 190.5},
                 {'a', ' ', 0, 2, 198, 19, 181}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.type) + " under '" + c.divider + "' set back " + std::to_string(c.frontOffset));
        FrontNode* root = Stack({"200", " "});
        FrontNode* d = root->GetFirstChild();
        SetDoor(d->GetDrawer(), c.type, 'r');
        d->SetDrawerSideCount(3);
        d->SetSFLetter('S');
        d->SetSFValue(1, 10);
        d->SetSFValue(2, 12);
        d->SetSFValue(5, 400);
        if (c.divider != ' ')
            d->GetNextSibling()->SetDivider(c.divider, c.frontOffset, 19, 0);
        Build(root);
        const std::vector<Part> parts = Parts();
        ASSERT_EQ(1u, OfType(parts, 16).size());
        const Part front = OfType(parts, 16)[0], side = OfType(parts, 17)[0];
        EXPECT_NEAR(c.frontFrom, front.cube.minZ, 1e-6);
        EXPECT_NEAR(c.frontTo, front.cube.maxZ, 1e-6);
        EXPECT_NEAR(c.boxFrom, side.cube.minZ, 1e-6);
        EXPECT_NEAR(c.boxTo, side.cube.maxZ, 1e-6);
        Model()->FreeTree();
    }
}

// A mitred drawer front of one board reaches over the carcass's bottom and top to their mitres and its box
// stands between the boards; one built of frame parts (stiles, rails and a panel, "Classic frame") stands
// inside the boards it would mitre onto, and the box within it, not above it on the board. The carcass 720
// high, its boards 19, the drawer 200 at the bottom or the top, its gaps 2.
TEST_F(FrontBuildTest, AMitredDrawersBoxStandsWithinItsFrontOfBoardOrOfFrameParts)
{
    const struct {
        bool framed, atTop;
        double frontFrom, frontTo, boxFrom, boxTo;
    } cases[] = {{false, false, 2, 198, 19, 181},
                 {false, true, 522, 718, 539, 701},
                 {true, false, 21, 198, 21, 181},
                 {true, true, 522, 699, 539, 699}};
    unit->SetHasTopBoard(true);
    unit->SetHasBottomBoard(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.framed ? "frame parts" : "one board") + (c.atTop ? " at the top" : " at the bottom"));
        FrontNode* root = c.atTop ? Stack({" ", "200"}) : Stack({"200", " "});
        FrontNode* d = c.atTop ? root->GetFirstChild()->GetNextSibling() : root->GetFirstChild();
        FrontElement& e = d->GetDrawer();
        SetDoor(e, 'g', 'r');
        if (c.framed) {
            e.SetKind(1);
            e.SetFrameType('H');
            e.SetFrameValueA(60);
            e.SetFrameValueB(60);
            e.SetFrameThickness(19);
            e.SetFrameFlagA(true);
            e.SetFrameFlagB(true);
            e.SetHasFilling(true);
            e.SetFrameValueE(3);
        }
        d->SetDrawerSideCount(3);
        d->SetSFLetter('S');
        d->SetSFValue(1, 10);
        d->SetSFValue(2, 12);
        d->SetSFValue(5, 400);
        Build(root);
        const std::vector<Part> parts = Parts();
        WorldCube front;  // empty: the parts of the front widen it
        for (const Part& p : parts)
            if (p.type == 16 || p.type == 44 || p.type == 45 || p.type == 46) {
                front.minZ = std::min(front.minZ, p.cube.minZ);
                front.maxZ = std::max(front.maxZ, p.cube.maxZ);
            }
        ASSERT_LT(front.minZ, front.maxZ);
        EXPECT_EQ(c.framed ? 0u : 1u, OfType(parts, 16).size());
        ASSERT_FALSE(OfType(parts, 17).empty());
        const Part side = OfType(parts, 17)[0];
        EXPECT_NEAR(c.frontFrom, front.minZ, 1e-6);
        EXPECT_NEAR(c.frontTo, front.maxZ, 1e-6);
        EXPECT_NEAR(c.boxFrom, side.cube.minZ, 1e-6);
        EXPECT_NEAR(c.boxTo, side.cube.maxZ, 1e-6);
        Model()->FreeTree();
    }
}

// Side slides of a drawer that stores no slide height: as high as its catalogue runner, or none at all
// without one (they were drawn flat, faces of two corners).
TEST_F(FrontBuildTest, SideSlidesWithoutAHeightTakeTheirRunnersOrAreNotDrawn)
{
    for (const double catalogue : {45.0, 0.0}) {
        SCOPED_TRACE(catalogue);
        const std::vector<Part> slides = SlidesWithoutAStoredHeight('S', catalogue);
        if (catalogue > 0) {
            ASSERT_EQ(2u, slides.size());
            for (const Part& s : slides)
                EXPECT_NEAR(catalogue, s.Height(), 1e-6);
        } else {
            EXPECT_EQ(0u, slides.size());
        }
        Model()->FreeTree();
    }
}

// Slides of a bottom-mounted runner built from the drawer's own values, with no slide height stored: the
// slide is as high as its catalogue runner, or left out without one (it was drawn flat), the runner's
// other parts built either way.
TEST_F(FrontBuildTest, BottomRunnerSlidesWithoutAHeightTakeTheirRunnersOrAreLeftOut)
{
    for (const double catalogue : {45.0, 0.0}) {
        SCOPED_TRACE(catalogue);
        const std::vector<Part> slides = SlidesWithoutAStoredHeight('U', catalogue);
        ASSERT_EQ(catalogue > 0 ? 8u : 6u, slides.size());
        int asHigh = 0;
        for (const Part& s : slides) {
            EXPECT_GT(s.Height(), 1e-6) << "no slide drawn flat";
            asHigh += std::fabs(s.Height() - catalogue) < 1e-6 ? 1 : 0;
        }
        if (catalogue > 0) {
            EXPECT_EQ(2, asHigh) << "one slide a side as high as the runner";
        }
        Model()->FreeTree();
    }
}

// A drawer front 5 thick stands the box 5 forward. In rotation mode 0 the box still ends at the usable
// depth behind the opening (one box length from the opening's front); in the other modes it is one box
// length long from its own front face.
TEST_F(FrontBuildTest, TheBoxEndsAtTheUsableDepthInRotationMode0)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->GetDrawer().SetSetback(5);
    d->SetDrawerSideCount(3);
    d->SetSFLetter('S');
    Build(root);
    const double usable = 560 - unit->GetBackDepthAllowance();
    Part side = OfType(Parts(), 17)[0];
    EXPECT_NEAR(-5, side.cube.minY, 1e-6);
    EXPECT_NEAR(usable, side.cube.maxY, 1e-6);

    Model()->SetRotationMode(1);
    Rebuild();
    side = OfType(Parts(), 17)[0];
    EXPECT_NEAR(-5, side.cube.minY, 1e-6);
    EXPECT_NEAR(usable - 5, side.cube.maxY, 1e-6);
    Model()->SetRotationMode(0);
}

// Before a plan drawer's box is built its outline is straightened: a slanted back becomes square at the
// shorter side (kept as it is with the "HS" flag), a side leaning outwards at the front runs straight back,
// a side leaning inwards is kept.
TEST_F(FrontBuildTest, APlanDrawerOutlineIsStraightenedBeforeItsBoxIsBuilt)
{
    FrontNode* root = MakeRoot(600, 200, 'H');
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        bool hs;
        const char* expected;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {600, 0}, {600, 500}, {0, 500}}, {5, 4, 6, 3}, false,
         "5:(0,0)-(600,0) 3:(0,0)-(0,500) 6:(0,500)-(600,500) 4:(600,0)-(600,500) "},
        {"slanted back", {{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}, false,
         "4:(600,0)-(600,450) 5:(0,0)-(600,0) 3:(0,0)-(0,450) 6:(0,450)-(600,450) "},
        {"slanted back, HS", {{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}, true,
         "5:(0,0)-(600,0) 3:(0,0)-(0,450) 6:(0,450)-(600,500) 4:(600,0)-(600,500) "},
        {"side leaning out", {{0, 0}, {600, 0}, {650, 100}, {650, 500}, {0, 500}}, {5, 4, 4, 6, 3}, false,
         "4:(600,0)-(600,500) 5:(0,0)-(600,0) 3:(0,0)-(0,500) 6:(0,500)-(600,500) "},
        {"side leaning in", {{0, 0}, {600, 0}, {550, 100}, {550, 500}, {0, 500}}, {5, 4, 4, 6, 3}, false,
         "4:(600,0)-(550,100) 4:(550,100)-(550,500) 5:(0,0)-(600,0) 3:(0,0)-(0,500) 6:(0,500)-(550,500) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->SetHSFlag(c.hs);
        Extended2DPoly o = PlanOutline(c.points, c.codes);
        Model()->CorrectDrawerOutline(root, o);
        EXPECT_EQ(c.expected, EdgesOf(o));
        EXPECT_EQ(0, o.GetKind());
    }
}

// A plan drawer on runners of 450 (left) and 500 (right): a box length of 500 is lowered to the shorter
// runner; without a box length the box is as long as the usable depth.
TEST_F(FrontBuildTest, APlanDrawerBoxIsNoLongerThanItsShorterRunner)
{
    NewContainer();
    FrontNode* root = MakeRoot(600, 200, 'H');
    root->SetOutline(PlanOutline({{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}));
    SetDoor(root->GetDrawer(), 'a', 'r');
    root->SetDrawerSideCount(3);
    root->SetSFLetter('S');
    root->SetSZValue(4, 500);
    double left = 0, right = 0;
    EXPECT_NEAR(450, Model()->ComputeDrawerDepth(unit.get(), root, &left, &right), 1e-6);
    EXPECT_NEAR(450, left, 1e-6);
    EXPECT_NEAR(500, right, 1e-6);
    struct Case {
        double boxLength;
        bool hs;
        double leftSide, rightSide;
    };
    const Case cases[] = {
        {500, false, 450, 450},
        {400, false, 400, 400},
        {0, false, 450, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxLength << (c.hs ? " HS" : ""));
        NewContainer();
        root->SetSZValue(4, c.boxLength);
        root->SetHSFlag(c.hs);
        Model()->LayoutDrawer(root, true);
        std::vector<Part> sides = OfType(Parts(), 17);
        ASSERT_EQ(2u, sides.size());
        const auto [l, r] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
            return a.cube.minX < b.cube.minX;
        });
        EXPECT_NEAR(c.leftSide, l.Depth(), 1e-6);
        EXPECT_NEAR(c.rightSide, r.Depth(), 1e-6);
    }
}

// With the "HS" flag the box is as long as the longer runner and follows the slanted back: each side's
// bounds reach the slant at its higher end (19 room + 19 thickness on the left, 600 - 19 on the right): the
// box standing in from the carcass sides does not grow through the back.
TEST_F(FrontBuildTest, APlanDrawerBoxFollowsItsSlantedBackWithHS)
{
    NewContainer();
    FrontNode* root = MakeRoot(600, 200, 'H');
    root->SetOutline(PlanOutline({{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}));
    SetDoor(root->GetDrawer(), 'a', 'r');
    root->SetDrawerSideCount(3);
    root->SetSFLetter('S');
    root->SetSZValue(4, 0);
    root->SetHSFlag(true);
    Model()->LayoutDrawer(root, true);
    std::vector<Part> sides = OfType(Parts(), 17);
    ASSERT_EQ(2u, sides.size());
    const auto [l, r] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
        return a.cube.minX < b.cube.minX;
    });
    EXPECT_NEAR(450 + 38.0 * 50 / 600, l.Depth(), 1e-6);
    EXPECT_NEAR(450 + 581.0 * 50 / 600, r.Depth(), 1e-6);
}

// A door over a plan front that turns a corner is two leaves, one over each edge, the first from the left
// gap to the corner under the node's id, the second from there on under the second leaf's id.
TEST_F(FrontBuildTest, ADoorOverAFrontCornerIsTwoLeaves)
{
    NewContainer();
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->SetOutline(PlanOutline({{0, 0}, {400, 0}, {600, 200}, {600, 560}, {0, 560}}, {5, 5, 4, 6, 3}, 600, 560));
    SetDoor(root->GetDoor(), 'a', 'l');
    Model()->BuildFronts(root, true);
    std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(2u, doors.size());
    std::sort(doors.begin(), doors.end(), [](const Part& a, const Part& b) { return a.cube.minX < b.cube.minX; });
    EXPECT_NEAR(2, doors.front().cube.minX, 1e-6) << "the left gap";
    EXPECT_EQ(root->GetId(), doors.front().record.GetPartReferenceNumber());
    EXPECT_EQ(root->GetId() + 987654321, doors.back().record.GetPartReferenceNumber()) << "the second leaf's id";
    EXPECT_LT(doors.front().cube.maxX, 410) << "the first leaf ends at the corner";
    EXPECT_GT(doors.back().cube.minX, 390) << "the second starts there";
}

// A door over the two front edges of a recess (an L-shaped plan: 600 x 560 less a recess 300 x 260 at the
// front right or left) turns an inside corner: the leaves are one per edge, square-ended, meeting butted,
// each hinged at its outer end. The left leaf runs into the corner, to half the middle gap (1.5) short of the
// other edge's face; the right one starts clear of the left leaf's face, which stands the door's thickness
// (19) and set-back before the carcass, by the middle gap (3). Neither leaf reaches through the other.
TEST_F(FrontBuildTest, ADoorOverAnInsideFrontCornerIsTwoButtedLeavesOnePerEdge)
{
    struct Box {
        double minX, maxX, minY, maxY;
    };
    struct HingeAt {
        char axis;
        double at;
    };
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        double setback;
        Box left, right;               // the leaves in plan
        double leftWidth, rightWidth;  // as listed
        HingeAt hinges[2];             // where each leaf's hinge edge lies
    };
    const std::vector<WorldPt> recessRight = {{0, 0}, {300, 0}, {300, 260}, {600, 260}, {600, 560}, {0, 560}};
    const std::vector<WorldPt> recessLeft = {{0, 260}, {300, 260}, {300, 0}, {600, 0}, {600, 560}, {0, 560}};
    const Case cases[] = {
        // Over x = 300 (y 2 .. 258.5), then over y = 260 from 300 + 19 + 3 to 598.
        {"recess at the right", recessRight, {3, 5, 5, 4, 6, 6}, 0, {300, 319, 2, 258.5}, {322, 598, 241, 260},
         256.5, 276, {{'y', 2}, {'x', 598}}},
        {"set forward", recessRight, {3, 5, 5, 4, 6, 6}, 0.5, {300.5, 319.5, 2, 258.5}, {322.5, 598, 240.5, 259.5},
         256.5, 275.5, {{'y', 2}, {'x', 598}}},
        // Over y = 260 (x 2 .. 298.5), then over x = 300 from 260 - 19 - 3 down to 2.
        {"recess at the left", recessLeft, {5, 5, 4, 6, 6, 3}, 0, {2, 298.5, 241, 260}, {281, 300, 2, 238}, 296.5,
         236, {{'x', 2}, {'y', 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->SetOutline(PlanOutline(c.points, c.codes, 600, 560));
        SetDoor(root->GetDoor(), 'a', 'l');
        root->GetDoor().SetSetback(c.setback);
        Model()->BuildFronts(root, true);
        std::vector<Part> doors = OfType(Parts(), 3);
        ASSERT_EQ(2u, doors.size());
        std::sort(doors.begin(), doors.end(), [](const Part& a, const Part& b) { return a.cube.minX < b.cube.minX; });
        EXPECT_EQ(root->GetId(), doors[0].record.GetPartReferenceNumber());
        EXPECT_EQ(root->GetId() + 987654321, doors[1].record.GetPartReferenceNumber()) << "the second leaf's id";
        const Box* expected[2] = {&c.left, &c.right};
        const double widths[2] = {c.leftWidth, c.rightWidth};
        for (int leaf = 0; leaf < 2; ++leaf) {
            SCOPED_TRACE(leaf);
            const WorldCube& cube = doors[size_t(leaf)].cube;
            EXPECT_NEAR(expected[leaf]->minX, cube.minX, 1e-6);
            EXPECT_NEAR(expected[leaf]->maxX, cube.maxX, 1e-6);
            EXPECT_NEAR(expected[leaf]->minY, cube.minY, 1e-6);
            EXPECT_NEAR(expected[leaf]->maxY, cube.maxY, 1e-6);
            // The outline's height 200 less the gaps; the listed sizes are the boards drawn.
            EXPECT_NEAR(196, doors[size_t(leaf)].Height(), 1e-6);
            EXPECT_NEAR(196, doors[size_t(leaf)].record.GetLength(), 1e-6);
            EXPECT_NEAR(widths[leaf], doors[size_t(leaf)].record.GetWidth(), 1e-6);
        }
        // Each leaf hinged at its outer end: the hinge edge the fittings go to (the first leaf's left, the
        // second's right) lies there.
        for (int leaf = 0; leaf < 2; ++leaf) {
            SCOPED_TRACE(leaf);
            const WorldPt3 hinge = root->GetBody(4 + leaf).GetEdgeLine(leaf == 0 ? 6 : 7).GetStartPoint();
            const HingeAt& h = c.hinges[leaf];
            EXPECT_NEAR(h.at, h.axis == 'x' ? hinge.x : hinge.y, 1e-6) << h.axis;
        }
    }
}

// A side-view drawer under a top sloping down to the back: a box length it has room for is the length of
// its sides and bottom, cut along the slope; a longer one or none gives the usable depth.
TEST_F(FrontBuildTest, ASideViewDrawerUnderASlopingTopIsItsBoxLengthLong)
{
    FrontNode* root = MakeRoot(600, 200, 'H');
    root->SetOutline(SideOutline({{0, 0}, {0, 200}, {300, 200}, {560, 100}, {560, 0}}, {5, 1, 1, 6, 2}));
    // A front without gaps: the box, within its front, fills the opening's height.
    SetDoor(root->GetDrawer(), 'a', 'r', 0);
    root->SetDrawerSideCount(3);
    root->SetSFLetter('S');
    struct Case {
        double boxLength, depth;
    };
    for (const Case& c : {Case{400, 400}, Case{300, 300}, Case{0, 551.732}, Case{600, 551.732}}) {
        SCOPED_TRACE(c.boxLength);
        NewContainer();
        root->SetSZValue(4, c.boxLength);
        Model()->LayoutDrawer(root, true);
        const std::vector<Part> parts = Parts();
        const std::vector<Part> sides = OfType(parts, 17), bottoms = OfType(parts, 19);
        ASSERT_EQ(2u, sides.size());
        ASSERT_EQ(1u, bottoms.size());
        for (const Part& side : sides) {
            EXPECT_NEAR(0, side.cube.minY, 1e-3);
            EXPECT_NEAR(c.depth, side.Depth(), 1e-3);
        }
        EXPECT_NEAR(c.depth, bottoms[0].Depth(), 1e-3);
        EXPECT_NEAR(c.depth, bottoms[0].record.GetWidth(), 1e-3) << "the bottom's listed depth";
    }
}

// A double door on a side-view outline (its width across the drawing, as the carcass gives it): two leaves
// each half the opening with half the middle gap beside the middle, as on a plan, by both paths that split
// a door in two (the double front and a door of two leaves).
TEST_F(FrontBuildTest, ADoubleDoorOnASideViewHasTwoLeavesEachHalfTheOpening)
{
    struct Case {
        const char* name;
        char type;
        int state, leaves;
    };
    for (const Case& c : {Case{"double front", 'a', 2, 0}, Case{"two leaves", 'b', 1, 2}}) {
        SCOPED_TRACE(c.name);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        Extended2DPoly side = SideOutline({{0, 0}, {0, 720}, {560, 720}, {560, 0}}, {5, 1, 6, 2});
        side.SetYRange(0, 720);
        side.SetZRange(0, 600);
        root->SetOutline(side);
        SetDoor(root->GetDoor(), c.type, 'l');
        root->GetDoor().SetState(c.state);
        root->GetDoor().SetSecondCode(c.leaves);
        if (c.state == 2)
            Model()->LayoutDoubleFront(root, false);
        else
            Model()->LayoutDoorLeaves(root, false, 0);
        const std::vector<Part> doors = LeftToRight(OfType(Parts(), 3));
        ASSERT_EQ(2u, doors.size());
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(i == 0 ? 2 : 301.5, doors[i].cube.minX, 1e-6) << i;
            EXPECT_NEAR(i == 0 ? 298.5 : 598, doors[i].cube.maxX, 1e-6) << i;
        }
        EXPECT_NEAR(716, doors[0].Height(), 1e-6);
        // The node keeps its whole width; the leaves' bodies the fittings go by are the leaves'.
        EXPECT_NEAR(600, root->GetOutline().GetZMax(), 1e-6);
        EXPECT_NEAR(600, root->GetOutline().GetXMax(), 1e-6);
        if (c.state == 2) {
            BoxBody left = root->GetLeftLeafBody(), right = root->GetRightLeafBody();
            left.UpdateBounds();
            right.UpdateBounds();
            EXPECT_NEAR(298.5, left.GetMaxX(), 1e-6);
            EXPECT_NEAR(301.5, right.GetMinX(), 1e-6);
        } else {
            // The first leaf hangs on the carcass: the node keeps its body and group, which its hinges go by.
            BoxBody first = root->GetBody(4);
            first.UpdateBounds();
            EXPECT_NEAR(2, first.GetMinX(), 1e-6);
            EXPECT_NEAR(298.5, first.GetMaxX(), 1e-6);
            EXPECT_NE(nullptr, root->GetObjectHandle(kFrontHandleGroup, 0));
        }
    }
}

// A plan drawer's box sides stand inside its opening, each its carcass side's room in from its end of the
// front and as thick as the node's side thickness, mirrored about the opening's middle; also when the
// outline is straightened first.
TEST_F(FrontBuildTest, APlanDrawerBoxStandsInsideItsOpening)
{
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {600, 0}, {600, 500}, {0, 500}}, {5, 4, 6, 3}},
        {"slanted back", {{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}},
        {"side leaning out", {{0, 0}, {600, 0}, {650, 100}, {650, 500}, {0, 500}}, {5, 4, 4, 6, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewContainer();
        FrontNode* root = MakeRoot(600, 200, 'H');
        root->SetOutline(PlanOutline(c.points, c.codes));
        SetDoor(root->GetDrawer(), 'a', 'r');
        root->SetDrawerSideCount(3);
        root->SetSFLetter('S');
        Model()->LayoutDrawer(root, true);
        std::vector<Part> sides = OfType(Parts(), 17);
        ASSERT_EQ(2u, sides.size());
        const auto [l, r] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
            return a.cube.minX < b.cube.minX;
        });
        const double thickness = root->GetSZValue(3);
        EXPECT_GT(l.cube.minX, 0);
        EXPECT_LT(r.cube.maxX, 600);
        EXPECT_NEAR(thickness, l.Width(), 1e-6);
        EXPECT_NEAR(thickness, r.Width(), 1e-6);
        EXPECT_NEAR(l.cube.minX, 600 - r.cube.maxX, 1e-6);
    }
}

// A plan drawer's slides on a slanted front (40 mm further back on the right): each slide is cut square at
// the front corner of its outer face, the carcass side it is screwed to, and is the slide length long
// along its box side, from the box's front corner there (not measured across the slanted front).
TEST_F(FrontBuildTest, APlanDrawersSlidesRunTheirLengthAlongTheBoxSidesBehindASlantedFront)
{
    NewContainer();
    FrontNode* root = MakeRoot(600, 200, 'H');
    root->SetOutline(PlanOutline({{0, 0}, {600, 40}, {600, 500}, {0, 500}}, {5, 4, 6, 3}));
    SetDoor(root->GetDrawer(), 'a', 'r');
    root->SetDrawerSideCount(3);
    root->SetSFLetter('S');
    root->SetSFValue(1, 45);
    root->SetSFValue(5, 400);
    Model()->LayoutDrawer(root, true);
    std::vector<Part> slides = OfType(Parts(), 18);
    ASSERT_EQ(2u, slides.size());
    const auto [l, r] = std::minmax(slides[0], slides[1], [](const Part& a, const Part& b) {
        return a.cube.minX < b.cube.minX;
    });
    auto front = [](double x) { return x * 40 / 600; };
    EXPECT_NEAR(front(l.cube.minX), l.cube.minY, 1e-6);
    EXPECT_NEAR(front(r.cube.maxX), r.cube.minY, 1e-6);
    EXPECT_NEAR(front(l.cube.maxX) + 400, l.cube.maxY, 1e-6);
    EXPECT_NEAR(front(r.cube.minX) + 400, r.cube.maxY, 1e-6);
}

// A plan drawer's slides are the plain slab of their length behind the front when the box side's body
// has fewer segments at its front than at its back (cut from a back bent in two, a slide would keep the
// bend) or when both front corners are square; a slanted front on a straight back keeps the cut from the
// back. Only in rotation mode 0.
TEST_F(FrontBuildTest, PlanSlidesAreSlabsBehindTheFrontWhereTheBackHasMoreBendsOrTheCornersAreSquare)
{
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        int rotationMode;
        bool slab;
    };
    const Case cases[] = {
        {"slanted front, back bent in two", {{0, 0}, {600, 40}, {600, 500}, {300, 550}, {0, 500}}, {5, 4, 6, 6, 3}, 0,
         true},
        {"slanted front, straight back", {{0, 0}, {600, 40}, {600, 500}, {0, 500}}, {5, 4, 6, 3}, 0, false},
        {"square front", {{0, 0}, {600, 0}, {600, 500}, {0, 500}}, {5, 4, 6, 3}, 0, true},
        {"front bent in two, straight back", {{0, 0}, {300, 40}, {600, 0}, {600, 500}, {0, 500}}, {5, 5, 4, 6, 3}, 0,
         false},
        {"back bent in two, rotation mode 1", {{0, 0}, {600, 40}, {600, 500}, {300, 550}, {0, 500}}, {5, 4, 6, 6, 3},
         1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Extended2DPoly o = PlanOutline(c.points, c.codes);
        BoxBody side;
        o.FillBodyEdges(side);
        Model()->SetRotationMode(c.rotationMode);
        EXPECT_EQ(c.slab, Model()->SlidesAreSlabsBehindTheFront(side, o));
    }
    Model()->SetRotationMode(0);
}

// Drawer boxes of cabinets of other widths and depths on their runners: as long as the runner (the
// catalogue record's length, else the node's), or the length set, never longer than the usable depth; as
// wide as the opening less the runner's room on each side; the butted front piece and back between the
// sides, the bottom in the sides' grooves and between front piece and back.
TEST_F(FrontBuildTest, ADrawerBoxFitsItsRunnerAndItsCarcass)
{
    struct Case {
        const char* name;
        double width, depth;
        double recordLength, recordGap;  // the runner's catalogue record; none when its length is 0
        double runnerLength, sideGap, boxLength;  // the node's runner length, gap and box length
        double expectedLength, expectedGap;  // a length of 0: the usable depth
    };
    const Case cases[] = {
        {"catalogue runner 500 in 560", 800, 560, 500, 5, 500, 12.5, 0, 500, 12.5},
        {"the record's length before the node's", 600, 560, 450, 5, 500, 12.5, 0, 450, 12.5},
        {"the node's runner alone", 450, 600, 0, 0, 400, 12.5, 0, 400, 12.5},
        {"no gap: the side runner's width", 600, 560, 500, 5, 500, 0, 0, 500, 12.5},
        {"the record's gap when the node's is smaller", 600, 560, 500, 15, 500, 12.5, 0, 500, 15},
        {"a runner longer than the carcass", 600, 450, 500, 5, 500, 12.5, 0, 0, 12.5},
        {"the box length set", 600, 560, 500, 5, 500, 12.5, 450, 450, 12.5},
        {"no runner: the usable depth", 600, 560, 0, 0, 0, 12.5, 0, 0, 12.5},
    };
    constexpr double kCarcassSide = 19, kSide = 16, kPiece = 16, kBottom = 8, kGroove = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resize(c.width, c.depth);
        FrontNode* root = Stack({"200", " "});
        FrontNode* d = root->GetFirstChild();
        SetDoor(d->GetDrawer(), 'a', 'r');
        SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
        d->SetBoxPieceCount(4);
        d->SetBoxJoint('S');
        d->SetRunnerKind('S');
        d->SetRunnerWidth(12.5);
        d->SetRunnerHeight(45);
        d->SetRunnerLength(c.runnerLength);
        d->SetSideGap(c.sideGap);
        d->SetBoxLength(c.boxLength);
        d->SetSideThickness(kSide);
        d->SetFrontPieceThickness(kPiece);
        d->SetBackThickness(kPiece);
        d->SetBottomKind('N');
        d->SetBottomThickness(kBottom);
        d->SetBottomRecess(10);
        d->SetBottomGrooveWidth(kBottom);
        d->SetBottomGrooveDepth(kGroove);
        Fittings().Clear();
        Build(root);
        if (c.recordLength > 0) {
            FittingRecord runner = Record(kCodeDRWZ, LaidOut(0)->GetId(), ' ', 1);
            runner.SetD1(c.recordLength);
            runner.SetD10(c.recordGap);
            Fittings().Add(runner);
            BuildAgain();
        }
        const std::vector<Part> parts = Parts();
        const std::vector<Part> sides = OfType(parts, 17), fronts = OfType(parts, 25), backs = OfType(parts, 20),
                                bottoms = OfType(parts, 19);
        ASSERT_EQ(2u, sides.size());
        ASSERT_EQ(1u, fronts.size());
        ASSERT_EQ(1u, backs.size());
        ASSERT_EQ(1u, bottoms.size());
        const auto [left, right] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
            return a.cube.minX < b.cube.minX;
        });
        const double usable = Model()->ComputeDrawerDepth(unit.get(), LaidOut(0), nullptr, nullptr);
        const double length = c.expectedLength > 0 ? c.expectedLength : usable;
        EXPECT_NEAR(length, left.Depth(), 1e-6);
        EXPECT_NEAR(length, right.Depth(), 1e-6);
        EXPECT_LE(left.Depth(), usable + 1e-6) << "within the carcass";
        EXPECT_NEAR(kCarcassSide + c.expectedGap, left.cube.minX, 1e-6);
        EXPECT_NEAR(c.width - kCarcassSide - c.expectedGap, right.cube.maxX, 1e-6);
        // The pieces close: front piece and back between the sides, at the box's ends.
        const Part& front = fronts[0];
        const Part& back = backs[0];
        for (const Part* piece : {&front, &back}) {
            EXPECT_NEAR(left.cube.maxX, piece->cube.minX, 1e-6);
            EXPECT_NEAR(right.cube.minX, piece->cube.maxX, 1e-6);
            EXPECT_NEAR(kPiece, piece->Depth(), 1e-6);
        }
        EXPECT_NEAR(left.cube.minY, front.cube.minY, 1e-6);
        EXPECT_NEAR(left.cube.maxY, back.cube.maxY, 1e-6);
        // The bottom: into the sides' grooves, between front piece and back.
        const Part& bottom = bottoms[0];
        EXPECT_NEAR(left.cube.maxX - kGroove, bottom.cube.minX, 1e-6);
        EXPECT_NEAR(right.cube.minX + kGroove, bottom.cube.maxX, 1e-6);
        EXPECT_NEAR(front.cube.maxY, bottom.cube.minY, 1e-6);
        EXPECT_NEAR(back.cube.minY, bottom.cube.maxY, 1e-6);
    }
}

// A mitred box: every piece runs the box's whole length or width, its ends mitred into the next, and the
// bottom lies between front piece and back.
TEST_F(FrontBuildTest, AMitredBoxClosesAtItsCorners)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
    d->SetBoxPieceCount(4);
    d->SetBoxJoint('G');
    d->SetRunnerKind('S');
    d->SetRunnerWidth(12.5);
    d->SetRunnerLength(500);
    d->SetSideGap(12.5);
    d->SetBottomKind('N');
    Build(root);
    const std::vector<Part> parts = Parts();
    const std::vector<Part> sides = OfType(parts, 17);
    ASSERT_EQ(2u, sides.size());
    ASSERT_EQ(1u, OfType(parts, 25).size());
    ASSERT_EQ(1u, OfType(parts, 20).size());
    ASSERT_EQ(1u, OfType(parts, 19).size());
    const Part front = OfType(parts, 25)[0], back = OfType(parts, 20)[0], bottom = OfType(parts, 19)[0];
    const double boxWidth = 600 - 2 * 19 - 2 * 12.5;
    EXPECT_NEAR(500, sides[0].Depth(), 1e-6);
    EXPECT_NEAR(boxWidth, front.Width(), 1e-6) << "the whole box width";
    EXPECT_NEAR(boxWidth, back.Width(), 1e-6);
    EXPECT_NEAR(sides[0].cube.minY, front.cube.minY, 1e-6);
    EXPECT_NEAR(sides[0].cube.maxY, back.cube.maxY, 1e-6);
    // Pieces and bottom take the front's panel thickness, 19.
    EXPECT_NEAR(front.cube.maxY, bottom.cube.minY, 1e-6);
    EXPECT_NEAR(back.cube.minY, bottom.cube.maxY, 1e-6);
    EXPECT_NEAR(boxWidth - 2 * 19, bottom.Width(), 1e-6) << "between the sides, no groove";
}

// A drawer without a front of its own ('o') closes its opening with its box front piece: the piece stands
// as high as its in-unit front would, within the front's gaps over the bottom board; toward the front above
// it keeps its own gap where the division builds no board (an in-unit front keeps the room of the carcass
// top its node inherits), and the board's room where it builds one. The box stays as high as it is.
TEST_F(FrontBuildTest, AFrontlessDrawersBoxFrontPieceStandsAsHighAsItsFrontWould)
{
    unit->SetHasTopBoard(true);
    unit->SetTopBoardThickness(19);
    const struct {
        const char* name;
        char board;  // the division's board above the drawer
    } cases[] = {{"no board above", ' '}, {"a shelf above", 'F'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto build = [&](char type) {
            NewContainer();
            FrontNode* root = Stack({"200", " "});
            FrontNode* d = root->GetFirstChild();
            SetDoor(d->GetDrawer(), type, 'r');
            SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
            d->GetNextSibling()->SetDivider(c.board, 0, 19, 0);
            d->SetBoxPieceCount(4);
            d->SetRunnerKind('S');
            d->SetSideGap(12.5);
            d->SetSZValue(1, 10);
            d->SetSZValue(2, 10);
            Build(root);
            return Parts();
        };
        const std::vector<Part> inset = build('z');
        const std::vector<Part> frontless = build('o');
        ASSERT_EQ(1u, OfType(inset, 16).size());
        ASSERT_EQ(1u, OfType(frontless, 25).size());
        ASSERT_TRUE(OfType(frontless, 16).empty()) << "no front of its own";
        const Part front = OfType(inset, 16)[0], piece = OfType(frontless, 25)[0];
        const Part side = OfType(frontless, 17)[0];
        EXPECT_NEAR(front.cube.minZ, piece.cube.minZ, 1e-6) << "over the bottom board as the front";
        if (c.board == ' ')
            EXPECT_NEAR(200 - 2, piece.cube.maxZ, 1e-6) << "its own gap under the front above";
        else
            EXPECT_NEAR(front.cube.maxZ, piece.cube.maxZ, 1e-6) << "under the board as the front";
        EXPECT_LT(piece.cube.minZ, side.cube.minZ) << "the piece reaches below the box";
        EXPECT_GT(piece.cube.maxZ, side.cube.maxZ) << "and above it";
        EXPECT_NEAR(OfType(inset, 17)[0].Height(), side.Height(), 1e-6) << "the box as high as before";
        EXPECT_NEAR(piece.Height(), piece.record.GetWidth(), 1e-6) << "listed as drawn";
        // As wide as the front, over the sides' front ends, which butt behind it.
        EXPECT_NEAR(front.cube.minX, piece.cube.minX, 1e-6) << "to the front's left edge";
        EXPECT_NEAR(front.cube.maxX, piece.cube.maxX, 1e-6) << "to the front's right edge";
        EXPECT_NEAR(piece.Width(), std::max(piece.record.GetLength(), piece.record.GetWidth()), 1e-6)
            << "listed as drawn";
        for (const Part& s : OfType(frontless, 17)) {
            EXPECT_NEAR(piece.cube.maxY, s.cube.minY, 1e-6) << "the side behind the piece";
            EXPECT_NEAR(s.Depth(), s.record.GetLength(), 1e-6) << "the side listed as drawn";
        }
    }
}

// A drawer without a front of its own runs its box front piece the front's width, beyond the box sides;
// the bottom's groove in it stops under the bottom's edges, which reach 6 into the 16 sides' grooves: 10
// inside each side's outer face, whatever the front's gaps each side (1.5 left, 4.5 right here). Only
// such a piece has its groove stopped.
TEST_F(FrontBuildTest, AFrontlessDrawersPieceGrooveStopsUnderTheBottomsEdges)
{
    const auto build = [&](char type, int pieces, char joint) {
        FrontNode* root = Stack({"200", " "});
        FrontNode* d = root->GetFirstChild();
        SetDoor(d->GetDrawer(), type, 'r');
        d->GetDrawer().SetGap(0, 1.5);
        d->GetDrawer().SetGap(1, 4.5);
        SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
        d->SetBoxPieceCount(pieces);
        d->SetRunnerKind('S');
        d->SetSideGap(12.5);
        d->SetSZValue(3, 16);
        d->SetSBLetter(joint);
        d->SetSBValue(1, 8);
        d->SetBottomRecess(10);
        d->SetBottomGrooveWidth(8);
        d->SetBottomGrooveDepth(6);
        d->SetBottomInFrontGroove(true);
        Build(root);
        return Parts();
    };
    const std::vector<Part> parts = build('o', 4, 'N');
    ASSERT_EQ(1u, OfType(parts, 25).size());
    ASSERT_EQ(1u, OfType(parts, 19).size());
    const Part piece = OfType(parts, 25)[0], bottom = OfType(parts, 19)[0];
    const std::vector<Part> sides = LeftToRight(OfType(parts, 17));
    ASSERT_EQ(2u, sides.size());
    EXPECT_GT(sides[0].cube.minX - piece.cube.minX, 1) << "the piece reaches past the left side";
    EXPECT_NEAR(piece.cube.maxX - sides[1].cube.maxX + 3, sides[0].cube.minX - piece.cube.minX, 1e-6)
        << "3 further past the left side than past the right one";
    double left = 0, right = 0;
    ASSERT_TRUE(Model()->FrontlessPieceGrooveStops(*LaidOut(0), left, right));
    EXPECT_NEAR(sides[0].cube.minX + 10 - piece.cube.minX, left, 1e-6);
    EXPECT_NEAR(piece.cube.maxX - (sides[1].cube.maxX - 10), right, 1e-6);
    EXPECT_NEAR(bottom.cube.minX - piece.cube.minX, left, 1e-6) << "under the bottom's left edge";
    EXPECT_NEAR(piece.cube.maxX - bottom.cube.maxX, right, 1e-6) << "under its right edge";
    const struct {
        const char* name;
        char type;
        int pieces;
        char joint;
    } whole[] = {{"a drawer with its front", 'z', 4, 'N'}, {"a box without a front piece", 'o', 3, 'N'},
                 {"a bottom butted under the piece", 'o', 4, 'U'}};
    for (const auto& c : whole) {
        SCOPED_TRACE(c.name);
        build(c.type, c.pieces, c.joint);
        EXPECT_FALSE(Model()->FrontlessPieceGrooveStops(*LaidOut(0), left, right));
    }
}

TEST_F(FrontBuildTest, BoxPiecesAndRunnerKinds)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->SetDrawerSideCount(4);
    d->SetSFLetter('S');
    d->SetSFValue(1, 10);
    d->SetSFValue(2, 12);
    d->SetSFValue(5, 0.01);
    d->SetSRValue(4, 5);
    // The same gap beside the box for every runner kind: only the back's allowance differs.
    d->SetSideGap(12);
    Build(root);
    std::vector<Part> parts = Parts();
    EXPECT_EQ(1u, OfType(parts, 25).size()) << "a box of kind 4 has its front piece";
    EXPECT_EQ(0u, OfType(parts, 18).size()) << "slides of length 0.01 are not built";
    const double back = OfType(parts, 20)[0].Width();

    FrontNode* laid = LaidOut(0);
    laid->SetSFLetter('Z');
    laid->SetSFValue(5, 300);
    BuildAgain();
    parts = Parts();
    EXPECT_EQ(0u, OfType(parts, 17).size()) << "runner Z builds no box sides";
    EXPECT_EQ(6u, OfType(parts, 18).size()) << "three parts a side";
    EXPECT_NEAR(back + 5, OfType(parts, 20)[0].Width(), 1e-6) << "the back's allowance counts for Z only";

    laid = LaidOut(0);
    laid->SetSFLetter('U');
    laid->SetSBValue(5, 8);
    BuildAgain();
    parts = Parts();
    EXPECT_EQ(8u, OfType(parts, 18).size()) << "four parts a side";

    // Two-part slides with a slide fitting: a subgroup a side, one below the box side's bottom.
    laid = LaidOut(0);
    laid->SetSFLetter('S');
    laid->SetSZValue(5, 5);
    FittingRecord slide = Record(kCodeDRWZ, laid->GetId(), 'l', 1);
    slide.SetD1(12);
    Fittings().Add(slide);
    BuildAgain();
    parts = Parts();
    const std::vector<Part> slides = OfType(parts, 18);
    ASSERT_EQ(4u, slides.size());
    EXPECT_EQ(2, slides[0].depth) << "in a subgroup of the drawer group";
    EXPECT_NEAR(OfType(parts, 17)[0].cube.minZ - 1, slides[0].cube.minZ, 1e-6);

    // Runner N notes its dado depth.
    laid = LaidOut(0);
    laid->SetSFLetter('N');
    BuildAgain();
    const std::vector<Part> n = OfType(Parts(), 18);
    ASSERT_EQ(2u, n.size());
    EXPECT_EQ(0, std::string(n[0].record.GetRemark().c_str()).find("Dado Depth:"));
    EXPECT_NE(std::string::npos, std::string(n[0].record.GetRemark().c_str()).find('7'));
}

// A side-mounted catalogue runner in the gap between carcass and box: the box side starts where the runner
// ends, the runner is a fitting of the lists (list letter 0) while the box side is a board (1); a wooden
// runner 'N' without catalogue article is a board too.
TEST_F(FrontBuildTest, TheBoxStandsBetweenItsRunnersWhichStayOutOfTheLists)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->SetSFLetter('S');
    d->SetSFValue(1, 45);
    d->SetSFValue(2, 12.5);
    d->SetSFValue(5, 400);
    Build(root);
    const double boxWithoutGap = OfType(Parts(), 17)[0].cube.minX;
    EXPECT_NEAR(19 + 12.5, boxWithoutGap, 1e-6) << "without a gap the side runner's width keeps the box off the side";

    FrontNode* laid = LaidOut(0);
    laid->SetSideGap(12.5);
    FittingRecord runner = Record(kCodeDRWZ, laid->GetId(), ' ', 1);
    runner.SetD1(500);
    Fittings().Add(runner);
    BuildAgain();
    std::vector<Part> parts = Parts();
    const std::vector<Part> sides = OfType(parts, 17), slides = OfType(parts, 18);
    ASSERT_EQ(2u, sides.size());
    ASSERT_EQ(2u, slides.size()) << "a runner as thick as the gap is one body a side";
    const auto [left, right] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
        return a.cube.minX < b.cube.minX;
    });
    const auto [leftRunner, rightRunner] = std::minmax(slides[0], slides[1], [](const Part& a, const Part& b) {
        return a.cube.minX < b.cube.minX;
    });
    EXPECT_NEAR(19 + 12.5, left.cube.minX, 1e-6) << "the box stands in by the gap";
    EXPECT_NEAR(19, leftRunner.cube.minX, 1e-6) << "the runner starts at the carcass side";
    EXPECT_NEAR(12.5, leftRunner.Width(), 1e-6);
    EXPECT_NEAR(left.cube.minX, leftRunner.cube.maxX, 1e-6) << "the runner ends at the box side";
    EXPECT_NEAR(right.cube.maxX, rightRunner.cube.minX, 1e-6);
    EXPECT_NEAR(12.5, rightRunner.Width(), 1e-6);
    EXPECT_NEAR(45, leftRunner.Height(), 1e-6);
    for (const Part& p : slides)
        EXPECT_EQ(0, p.record.GetListLetter()) << "a catalogue runner is listed as its fitting";
    for (const Part& p : sides)
        EXPECT_EQ(1, p.record.GetListLetter());

    // Runner N without catalogue article: a board of wood, listed.
    laid = LaidOut(0);
    laid->SetSFLetter('N');
    Fittings().RemoveMatching(kCodeDRWZ, laid->GetId(), '*');
    BuildAgain();
    for (const Part& p : OfType(Parts(), 18))
        EXPECT_EQ(1, p.record.GetListLetter());
}

TEST_F(FrontBuildTest, OpeningTrianglesPointToTheHingeAndTheDoorFlagExchangesLeftAndRight)
{
    Model()->SetPaintTriangleFlag(true);
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'l');
    Build(root);
    std::vector<WorldPt3> v = TriangleIn(cabinet.GetHandle());
    ASSERT_EQ(3u, v.size()) << "code 1, a V";
    EXPECT_NEAR(598, v[1].x, 1e-6) << "its point on the side away from the hinge";
    Model()->SetDoorTriangleFlag(true);
    Rebuild();
    v = TriangleIn(cabinet.GetHandle());
    ASSERT_EQ(3u, v.size());
    EXPECT_NEAR(2, v[1].x, 1e-6) << "code 2 with the exchange";

    struct Case {
        bool drawer;
        size_t vertices;
    } cases[] = {{true, 4}, {false, 6}};  // a drawer front 5, a blind front 6
    for (const Case& c : cases) {
        FrontNode* r = MakeRoot(600, 720, 'H');
        SetDoor(c.drawer ? r->GetDrawer() : r->GetBlindFront(), 'a', 'l');
        Build(r);
        EXPECT_EQ(c.vertices, TriangleIn(cabinet.GetHandle(), c.drawer).size()) << c.drawer;
    }
    FrontNode* none = MakeRoot(600, 720, 'H');
    SetDoor(none->GetDoor(), 'a', 'l');
    Build(none);
    LaidOut(-1)->GetDoor().SetHingeSide('x');
    NewContainer();
    uint8_t open = 1;
    EXPECT_NE(nullptr, Model()->LayoutSingleFront(LaidOut(-1), false, open));
    EXPECT_EQ(0, open);
    EXPECT_TRUE(TriangleIn(cabinet.GetHandle()).empty()) << "no triangle for another hinge letter";
}

TEST_F(FrontBuildTest, AFrameOutlineRunsThroughItsMarkerPointsInTheirOwnFrame)
{
    auto markers = [](std::initializer_list<WorldPt3> points) {
        CADObjectGroup outer(Doc().CreateGroup());
        CADObjectGroup inner(Doc().CreateGroup());
        outer.AddHandle(inner.GetHandle());
        for (const WorldPt3& p : points)
            inner.AddHandle(Doc().CreateLocus3D(p));
        return std::make_pair(outer.GetHandle(), inner.GetHandle());
    };
    TransformMatrix transform;
    double width = 0;
    const auto rect = markers({{0, 0, 0}, {100, 0, 0}, {100, 0, 50}, {0, 0, 50}});
    const MCObjectHandle polygon = Model()->BuildOutlineFromMarkers(rect.first, transform, width);
    ASSERT_NE(nullptr, polygon);
    EXPECT_EQ(4, Doc().GetVertexCount(polygon));
    EXPECT_NEAR(100, width, 1e-9);
    EXPECT_EQ(nullptr, Doc().FirstMember(rect.second)) << "the markers are taken out of the drawing";
    EXPECT_NEAR(0, transform.Offset().z, 1e-9) << "the reference point is the lower left one";

    // Too few points, or a first, second and last point on one line: no frame to map into.
    for (auto points : {markers({{0, 0, 0}, {100, 0, 0}}), markers({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}})}) {
        width = -1;
        EXPECT_EQ(nullptr, Model()->BuildOutlineFromMarkers(points.first, transform, width));
        EXPECT_EQ(0, width);
    }
}

TEST(AxisRotation, TurnsAboutTheAxisThroughItsStart)
{
    const WorldPt3 p = RotateAboutAxis(WorldPt3(11, 0, 5), WorldPt3(10, 0, 0), WorldPt3(10, 0, 1), 90);
    EXPECT_NEAR(10, p.x, 1e-12);
    EXPECT_NEAR(1, p.y, 1e-12);
    EXPECT_NEAR(5, p.z, 1e-12);
    const WorldPt3 q = RotateAboutAxis(WorldPt3(1, 2, 3), WorldPt3(0, 0, 0), WorldPt3(0, 0, 0), 45);
    EXPECT_EQ(1, q.x) << "a degenerate axis turns nothing";
}

// A drawer's parts stand in one group of the drawer class, also when that class is the drawing's first
// (index 1).
TEST_F(FrontBuildTest, ADrawersPartsStandInTheDrawerClassEvenTheDrawingsFirst)
{
    WriteFileBytes(Resources() / "Configurations" / "Classes.txt", "Schublade:Drawer box\r\n");
    DediroVedodir::ReleaseInstance();
    ASSERT_EQ(1, Host().Classes().GetClassCount()) << "the drawing has its none class only";
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->SetDrawerSideCount(3);
    d->SetSFLetter('S');
    d->SetSFValue(5, 400);
    Build(root);
    const int32_t drawerClass = Host().Classes().FindClass("Drawer box");
    ASSERT_EQ(1, drawerClass);
    std::vector<MCObjectHandle> classed;
    for (MCObjectHandle g : OfObjectType(cabinet.GetHandle(), ObjectType::kGroup))
        if (Doc().GetClassIndex(g) == drawerClass)
            classed.push_back(g);
    ASSERT_EQ(1u, classed.size());
    std::vector<Part> inside;
    CollectParts(classed[0], inside);
    EXPECT_EQ(2u, OfType(inside, 17).size()) << "the box sides";
    EXPECT_EQ(1u, OfType(inside, 16).size()) << "the front";
}

}  // namespace
