// The fronts of a unit's front division on the headless drawing: doors, leaves, double fronts, blind
// fronts and drawers with their boxes and slides, where they stand and what the nodes keep of them.
#include <gtest/gtest.h>

#include "FrontBuildTestFixture.h"

namespace {

using namespace front_build_test_shared;

TEST_F(FrontBuildTest, HandlesStandOnTheDoorFaceTaggedWithTheUnitsShortText)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128");
    unit->GetCarcassRecord()->SetJobPositionName("Pos-7-long-position-text");
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontElement& door = root->GetDoor();
    SetDoor(door, 'a', 'r');
    door.SetHandleName("Bar-Handle-128");
    door.SetHandleCount(2);
    SetHandle(door, 0, 'l', 'o', 100, 40);
    SetHandle(door, 1, 'l', 'u', 100, 40);
    Build(root);
    EXPECT_EQ("Pos-7-long-po", unit->GetUnitShortText().bytes());
    const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
    ASSERT_EQ(2u, handles.size());
    const WorldCube doorCube = OfType(Parts(), 3)[0].cube;
    for (MCObjectHandle h : handles) {
        const WorldCube c = BoundsOf(h);
        EXPECT_GE(c.minX, doorCube.minX - 1e-6);
        EXPECT_LE(c.maxX, doorCube.maxX + 1e-6);
        EXPECT_GE(c.minZ, doorCube.minZ - 1e-6);
        EXPECT_LE(c.maxZ, doorCube.maxZ + 1e-6);
        EXPECT_LE(c.maxY, doorCube.minY + 1e-6) << "before the door's face";
        CuttingListInfo r;
        ASSERT_TRUE(FindHandlePartRecord(h, &r));
        EXPECT_EQ(kHandlePartType, r.GetPartType());
        EXPECT_EQ("Pos-7-long-po", r.GetPosition().bytes()) << "as much of the short text as the record holds";
    }
    // Top and bottom of the left column, each inserted 100 in from its edge and 40 in from the left.
    const WorldCube top = BoundsOf(handles[0]), bottom = BoundsOf(handles[1]);
    EXPECT_GT(top.minZ, bottom.maxZ);
    EXPECT_NEAR(doorCube.minX + 40, std::min(top.minX, bottom.minX), 1e-6);
    EXPECT_NEAR(doorCube.maxZ - 100, top.minZ, 1e-6);
    EXPECT_NEAR(doorCube.minZ + 100, bottom.minZ, 1e-6);

    // A missing symbol stops the loop.
    LaidOut(-1)->GetDoor().SetHandleName("Missing");
    BuildAgain();
    EXPECT_TRUE(OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol).empty());
}

// A handle in the middle column is centred on the door (2 to 598) and moved along it by its horizontal
// offset, in each row.
TEST_F(FrontBuildTest, AMiddleColumnHandleIsCentredAndMovedByItsOffset)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128");
    for (const char row : {'o', 'm', 'u'}) {
        for (const double offset : {0.0, 40.0, -40.0}) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", offset " << offset);
            NewContainer();
            FrontNode* root = MakeRoot(600, 720, 'H');
            FrontElement& door = root->GetDoor();
            SetDoor(door, 'a', 'r');
            door.SetHandleName("Bar-Handle-128");
            door.SetHandleCount(1);
            SetHandle(door, 0, 'm', row, 100, offset);
            Build(root);
            const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
            ASSERT_EQ(1u, handles.size());
            const WorldCube c = BoundsOf(handles[0]);
            EXPECT_NEAR(128, c.maxX - c.minX, 1e-6);
            EXPECT_NEAR(300 + offset, (c.minX + c.maxX) / 2, 1e-6);
            Model()->FreeTree();
        }
    }
}

// A door shown open turns its handle with it about its hinge (the door hinged right at x 598 on the
// carcass front), by however small an angle: the handle's bounds are the closed door's handle bounds
// turned as the door is.
TEST_F(FrontBuildTest, AnOpenDoorsHandleTurnsWithTheDoor)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128");
    WorldCube closed;
    for (double angle : {0.0, 1.0, 90.0}) {
        SCOPED_TRACE(angle);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& door = root->GetDoor();
        SetDoor(door, 'a', 'r');
        door.SetOpeningAngle1(angle);
        door.SetHandleName("Bar-Handle-128");
        door.SetHandleCount(1);
        SetHandle(door, 0, 'l', 'o', 100, 40);
        Build(root);
        const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        ASSERT_EQ(1u, handles.size());
        const WorldCube c = BoundsOf(handles[0]);
        if (angle == 0) {
            closed = c;
            Model()->FreeTree();
            continue;
        }
        if (angle == 90) {
            EXPECT_NEAR(598, OfType(Parts(), 3)[0].cube.minX, 1e-6) << "the door stands open about its right edge";
        }
        // The closed handle's plan corners turned about the hinge (598, 0) towards the room.
        const double a = angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (const double x : {closed.minX, closed.maxX})
            for (const double y : {closed.minY, closed.maxY}) {
                const double tx = 598 + (x - 598) * cs - y * sn, ty = (x - 598) * sn + y * cs;
                minX = std::min(minX, tx), maxX = std::max(maxX, tx);
                minY = std::min(minY, ty), maxY = std::max(maxY, ty);
            }
        EXPECT_NEAR(minX, c.minX, 1e-6);
        EXPECT_NEAR(maxX, c.maxX, 1e-6);
        EXPECT_NEAR(minY, c.minY, 1e-6);
        EXPECT_NEAR(maxY, c.maxY, 1e-6);
        EXPECT_NEAR(closed.minZ, c.minZ, 1e-6);
        EXPECT_NEAR(closed.maxZ, c.maxZ, 1e-6);
        Model()->FreeTree();
    }
}

// A double door's inner handles mirror about the leaves' meeting line: across the leaf by the bar's ends,
// upright by its insertion line (the line of its screws), whichever side of it the symbol's face lies.
TEST_F(FrontBuildTest, TheInnerHandlesOfADoubleDoorMirrorEachOther)
{
    // Short enough to lie on the leaves' free halves.
    MakeHandleSymbol("Bar-Handle-96", kHandlePartType, "HG-96", 96);
    for (const double angle : {0.0, 90.0}) {
        SCOPED_TRACE(angle);
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& door = root->GetDoor();
        SetDoor(door, 'a', 'r');
        door.SetState(2);
        door.SetHandleName("Bar-Handle-96");
        door.SetHandleCount(1);
        SetHandle(door, 0, 'i', 'm', 60, 40);
        door.SetHandleRotation(0, angle);
        Build(root);
        const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        ASSERT_EQ(2u, handles.size());
        // The leaves meet at 300 (298.5 and 301.5); each handle stands 40 in from its inner edge.
        std::vector<WorldPt3> at;
        for (MCObjectHandle h : handles) {
            TransformMatrix m;
            ASSERT_TRUE(Doc().GetMatrix(h, m));
            at.push_back(m.Offset());
        }
        const WorldCube left = BoundsOf(handles[0]), right = BoundsOf(handles[1]);
        ASSERT_LT(at[0].x, at[1].x);
        if (angle == 0) {
            EXPECT_NEAR(298.5 - 40, left.maxX, 1e-6);
            EXPECT_NEAR(301.5 + 40, right.minX, 1e-6);
        } else {
            EXPECT_NEAR(298.5 - 40, at[0].x, 1e-6) << "the left leaf's screw line";
            EXPECT_NEAR(301.5 + 40, at[1].x, 1e-6) << "the right leaf's screw line";
            EXPECT_NEAR(96, left.maxZ - left.minZ, 1e-6) << "upright";
        }
        EXPECT_NEAR(at[0].z, at[1].z, 1e-6) << "at one height";
        EXPECT_NEAR(left.maxZ, right.maxZ, 1e-6);
    }
}

// A bar at a plain leaf's free edge that, lying across, would reach over the leaf's middle to the half of its
// hinges (40 in + 148 long) stands upright there, its screw line 40 in from that edge: on a narrow door,
// either way hinged, on a narrow double door's leaves, on the leaves of a door over a front corner (the
// inside corner's leaves 256.5 and 276 wide, the outside corner's right leaf); one that fits lies across as
// designed, and so does one on a leaf lower than the bar is long, over whose edges it would reach upright.
TEST_F(FrontBuildTest, ABarTooLongToLieOnANarrowLeafsFreeHalfStandsUprightAtItsEdge)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128", 148);
    const std::vector<WorldPt> narrow = {{0, 0}, {300, 0}, {300, 560}, {0, 560}};
    const std::vector<WorldPt> narrower = {{0, 0}, {280, 0}, {280, 560}, {0, 560}};
    const std::vector<int32_t> plain = {5, 4, 6, 3};
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        int state;
        char hinge, column;
        std::vector<bool> upright;  // from the left
        std::vector<double> screwLine;  // x of each upright bar's screw line
        double offset = 40;             // the bar's end from the free edge, as designed
        double height = 0;              // the front's, when not the outline's own
    };
    const Case cases[] = {
        {"inside corner", {{0, 0}, {300, 0}, {300, 260}, {600, 260}, {600, 560}, {0, 560}}, {3, 5, 5, 4, 6, 6}, 1,
         'l', 'r', {true, true}, {}},
        {"outside corner", {{0, 0}, {400, 0}, {600, 200}, {600, 560}, {0, 560}}, {5, 5, 4, 6, 3}, 1, 'l', 'r',
         {false, true}, {}},
        {"door 296 wide hinged left", narrow, plain, 1, 'l', 'r', {true}, {298 - 40}},
        {"door 296 wide hinged right", narrow, plain, 1, 'r', 'l', {true}, {2 + 40}},
        // Set at the very edge, or nearer it than the bar is wide (20), it stands its width in: its screws on
        // the door, not on its edge.
        {"door 276 wide hinged right, the bar at its edge", narrower, plain, 1, 'r', 'l', {true}, {2 + 20}, 0},
        {"door 276 wide hinged left, the bar 10 in", narrower, plain, 1, 'l', 'r', {true}, {278 - 20}, 10},
        {"door 596 wide", {{0, 0}, {600, 0}, {600, 560}, {0, 560}}, plain, 1, 'l', 'r', {false}, {}},
        {"door 296 wide, its front 130 high", narrow, plain, 1, 'l', 'r', {false}, {}, 40, 130},
        {"door 296 wide, its front 160 high", narrow, plain, 1, 'l', 'r', {true}, {298 - 40}, 40, 160},
        {"double door of two leaves 296.5 wide", {{0, 0}, {600, 0}, {600, 560}, {0, 560}}, plain, 2, 'l', 'i',
         {true, true}, {298.5 - 40, 301.5 + 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        Extended2DPoly outline = PlanOutline(c.points, c.codes, 600, 560);
        if (c.height > 0)
            outline.SetYRange(0, c.height);
        root->SetOutline(outline);
        FrontElement& door = root->GetDoor();
        SetDoor(door, 'a', c.hinge);
        door.SetState(c.state);
        door.SetHandleName("Bar-Handle-128");
        door.SetHandleCount(1);
        SetHandle(door, 0, c.column, 'o', 60, c.offset);
        Model()->BuildFronts(root, true);
        std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        ASSERT_EQ(c.upright.size(), handles.size());
        std::sort(handles.begin(), handles.end(),
                  [](MCObjectHandle a, MCObjectHandle b) { return BoundsOf(a).minX < BoundsOf(b).minX; });
        for (size_t leaf = 0; leaf < handles.size(); ++leaf) {
            SCOPED_TRACE(leaf);
            const WorldCube h = BoundsOf(handles[leaf]);
            EXPECT_NEAR(c.upright[leaf] ? 148 : 20, h.maxZ - h.minZ, 1e-6) << "the bar 148 long, 20 across";
            TransformMatrix m;
            ASSERT_TRUE(Doc().GetMatrix(handles[leaf], m));
            if (leaf < c.screwLine.size()) {
                EXPECT_NEAR(c.screwLine[leaf], m.Offset().x, 1e-3) << "the screw line";
            }
        }
        if (std::string(c.name) == "inside corner") {
            // The left leaf closes y 2 .. 258.5 before x = 300, the right one x 322 .. 598 before y = 260.
            TransformMatrix m;
            ASSERT_TRUE(Doc().GetMatrix(handles[0], m));
            EXPECT_NEAR(258.5 - 40, m.Offset().y, 1e-3) << "the left leaf's screw line";
            ASSERT_TRUE(Doc().GetMatrix(handles[1], m));
            EXPECT_NEAR(322 + 40, m.Offset().x, 1e-3) << "the right leaf's screw line";
        }
    }

    // A framed leaf's bar goes onto its members as designed, however narrow the leaf.
    NewContainer();
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->SetOutline(PlanOutline(narrow, plain, 600, 560));
    SetDoor(root->GetDoor(), 'a', 'l');
    Model()->BuildFronts(root, true);
    FrontElement& e = root->GetDoor();
    e.SetHandleName("Bar-Handle-128");
    e.SetHandleCount(1);
    SetHandle(e, 0, 'r', 'o', 60, 40);
    for (const int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        e.SetKind(kind);
        MCObjectHandle group = Doc().CreateGroup();
        Model()->PlaceHandles(group, root, e, root->GetBody(4), Segment3D(), 3, 0, 19);
        const std::vector<MCObjectHandle> h = OfObjectType(group, ObjectType::kSymbol);
        ASSERT_EQ(1u, h.size());
        EXPECT_NEAR(kind == 0 ? 148 : 20, BoundsOf(h[0]).maxZ - BoundsOf(h[0]).minZ, 1e-6);
    }
}

TEST_F(FrontBuildTest, TheSampleLibrariesHandlesStandOutOfTheDoorBoard)
{
    env().programFolder = (SourceDir() / "data").string() + "/";
    NoPreviews owner;
    for (const char* category : {"K\xFC" "che\\Bar handles", "K\xFC" "che\\Knobs"}) {
        CADResourceList list(&owner, category, "lw");
        ASSERT_GT(list.GetCount(), 0) << category;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const std::string name = list.GetName(i).bytes();
            SCOPED_TRACE(name);
            ASSERT_NE(nullptr, list.GetEntryObject(i));
            FrontNode* root = MakeRoot(600, 720, 'H');
            FrontElement& door = root->GetDoor();
            SetDoor(door, 'a', 'r');
            door.SetHandleName(name.c_str());
            door.SetHandleCount(1);
            SetHandle(door, 0, 'l', 'o', 100, 40);
            Build(root);
            const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
            ASSERT_EQ(1u, handles.size());
            const WorldCube c = BoundsOf(handles[0]), doorCube = OfType(Parts(), 3)[0].cube;
            EXPECT_LE(c.maxY, doorCube.minY + 1e-6) << "on the door's outside, not in its board";
            EXPECT_LT(c.minY, doorCube.minY - 5);
            EXPECT_GE(c.minX, doorCube.minX - 1e-6);
            EXPECT_LE(c.maxZ, doorCube.maxZ + 1e-6);
        }
    }
}

// A front's handle that the drawing has not imported comes in from the handle libraries with the front (the
// NC export drills it so, and the lists count what the front holds); one that no library holds places nothing.
TEST_F(FrontBuildTest, AFrontsHandleMissingInTheDrawingComesFromTheHandleLibraries)
{
    env().programFolder = (SourceDir() / "data").string() + "/";
    for (const char* name : {"No-Such-Handle", "Knob-25"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(nullptr, Doc().GetNamedObject(name));
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& door = root->GetDoor();
        SetDoor(door, 'a', 'r');
        door.SetHandleName(name);
        door.SetHandleCount(1);
        SetHandle(door, 0, 'l', 'o', 100, 40);
        Build(root);
        const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        if (std::string(name) == "Knob-25") {
            ASSERT_NE(nullptr, Doc().GetNamedObject(name)) << "imported";
            ASSERT_EQ(1u, handles.size());
            const WorldCube c = BoundsOf(handles[0]), doorCube = OfType(Parts(), 3)[0].cube;
            EXPECT_LE(c.maxY, doorCube.minY + 1e-6) << "on the door's outside";
        } else {
            EXPECT_EQ(nullptr, Doc().GetNamedObject(name));
            EXPECT_TRUE(handles.empty());
        }
        Model()->FreeTree();
    }
}

TEST_F(FrontBuildTest, HandlePositionTypesOfDrawerBoxesAndFromTheFloor)
{
    MakeHandleSymbol("Knob", kHandlePartType, "KN-30", 30);
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    Build(root);
    FrontNode* node = LaidOut(-1);
    FrontElement& e = node->GetDoor();
    e.SetHandleName("Knob");
    e.SetHandleCount(1);
    const BoxBody body = node->GetBody(4);
    auto place = [&](int sideCode) {
        MCObjectHandle group = Doc().CreateGroup();
        Model()->PlaceHandles(group, node, e, body, Segment3D(), sideCode, 0, 19);
        const std::vector<MCObjectHandle> h = OfObjectType(group, ObjectType::kSymbol);
        return h.size() == 1 ? BoundsOf(h[0]) : WorldCube();
    };

    // A drawer box's inner column gives type 10, placed as type 1 (left, middle).
    SetHandle(e, 0, 'i', 'm', 0, 25);
    ASSERT_EQ(10, e.GetHandlePositionType(0, 0, false, false));
    const WorldCube inner = place(0);
    SetHandle(e, 0, 'l', 'm', 0, 25);
    ASSERT_EQ(1, e.GetHandlePositionType(0, 3, false, false));
    const WorldCube left = place(3);
    ASSERT_FALSE(inner.IsEmpty());
    EXPECT_NEAR(left.minX, inner.minX, 1e-6);
    EXPECT_NEAR(left.minZ, inner.minZ, 1e-6);

    // From the floor, a top handle goes to the bottom row of its column, measured from the floor (an
    // overlay front does not count the bottom board).
    SetHandle(e, 0, 'l', 'o');
    e.SetHandleFromFloor(0, true);
    e.SetHandleFloorDistance(0, 300);
    const WorldCube floor = place(3);
    e.SetHandleFromFloor(0, false);
    const double bottomRow = 300 - node->GetOutline().GetMinY() - e.GetGap(3) - unit->GetInsertionHeight();
    SetHandle(e, 0, 'l', 'u', bottomRow);
    const WorldCube bottom = place(3);
    ASSERT_FALSE(floor.IsEmpty());
    EXPECT_NEAR(bottom.minZ, floor.minZ, 1e-6);
    EXPECT_NEAR(300, floor.minZ, 1e-6);
    EXPECT_NEAR(bottom.minX, floor.minX, 1e-6);
}

// A drawer without a front of its own carries its handle on its box front piece: the knob's back on the
// piece's face (the piece set back 10 behind the opening's front), centred on it; with the vertical-front
// flag as without it. Without a box front piece there is nothing to carry it.
TEST_F(FrontBuildTest, AFrontlessDrawersHandleStandsOnItsBoxFrontPiece)
{
    MakeHandleSymbol("Knob", kHandlePartType, "KN-30", 30);
    for (const bool vertical : {false, true}) {
        for (const int16_t sides : {4, 3}) {
            SCOPED_TRACE(testing::Message() << (vertical ? "vertical front, " : "") << sides << " box pieces");
            FrontNode* root = MakeRoot(600, 200, 'H');
            FrontElement& e = root->GetDrawer();
            SetDoor(e, 'o', 'r');
            e.SetSetback(10);
            e.SetVertical(vertical);
            e.SetHandleName("Knob");
            e.SetHandleCount(1);
            SetHandle(e, 0, 'm', 'm');
            root->SetDrawerSideCount(sides);
            root->SetSFLetter('S');
            Build(root);
            const std::vector<MCObjectHandle> knobs = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
            const std::vector<Part> pieces = OfType(Parts(), 25);
            if (sides == 3) {
                EXPECT_TRUE(knobs.empty());
                EXPECT_TRUE(pieces.empty());
                continue;
            }
            ASSERT_EQ(1u, knobs.size());
            ASSERT_EQ(1u, pieces.size());
            const WorldCube knob = BoundsOf(knobs[0]), piece = pieces[0].cube;
            EXPECT_NEAR(10, piece.minY, 1e-6) << "the piece stands its set-back behind the front";
            EXPECT_NEAR(piece.minY, knob.maxY, 1e-6) << "the knob's back on the piece's face";
            EXPECT_NEAR((piece.minX + piece.maxX) / 2, (knob.minX + knob.maxX) / 2, 1e-6);
            EXPECT_GT(knob.minZ, piece.minZ);
            EXPECT_LT(knob.maxZ, piece.maxZ);
        }
    }
}

TEST_F(FrontBuildTest, ACentredHandleOnAFramedFrontSitsOnItsPanelBehindTheFrame)
{
    MakeHandleSymbol("Knob", kHandlePartType, "KN-30", 30);
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    Build(root);
    FrontNode* node = LaidOut(-1);
    FrontElement& e = node->GetDoor();
    ASSERT_EQ(&e, node->GetActiveElement());
    e.SetHandleName("Knob");
    e.SetHandleCount(1);
    const BoxBody body = node->GetBody(4);
    auto placedY = [&](char row) {
        SetHandle(e, 0, 'm', row);
        MCObjectHandle group = Doc().CreateGroup();
        Model()->PlaceHandles(group, node, e, body, Segment3D(), 3, 0, 19);
        const std::vector<MCObjectHandle> h = OfObjectType(group, ObjectType::kSymbol);
        return h.size() == 1 ? BoundsOf(h[0]).maxY : NAN;
    };
    ASSERT_EQ(6, (SetHandle(e, 0, 'm', 'm'), e.GetHandlePositionType(0, 3, false, false)));
    const double plain = placedY('m'), plainTop = placedY('o');

    // Kind, frame flag, depth, the two offsets, the frame object's marker; the move into the front.
    const struct {
        int32_t kind;
        bool flag;
        double depth, offsetA, offsetB, marker, move;
    } cases[] = {
        {0, true, 8, 0, 0, 0, 0},       // a plain front has no frame
        {1, false, 8, 0, 0, 0, 0},      // without the frame flag
        {1, true, 8, 0, 0, 0, 8},       // the panel's depth behind the frame's face
        {1, true, 8, 2, 1, 0, 5},       // less a raised panel's profile heights
        {2, true, 8, 2, 1, -123, 3},    // a frame object keeps its panel's depth in the offsets
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flag " << c.flag << " offsets " << c.offsetA
                                        << "/" << c.offsetB << " marker " << c.marker);
        e.SetKind(c.kind);
        e.SetFrameFlagA(c.flag);
        e.SetFrameValueE(c.depth);
        e.SetPanelValue(5, c.offsetA);
        e.SetPanelValue(6, c.offsetB);
        e.SetLastChamferValue(c.marker);
        EXPECT_NEAR(plain + c.move, placedY('m'), 1e-6) << "towards the carcass";
        EXPECT_NEAR(plainTop, placedY('o'), 1e-6) << "only the centred handle moves";
    }
}

TEST_F(FrontBuildTest, AStripRecordOfLength2000RunsAlongTheWholeEdgeOnce)
{
    FrontNode* root = StripDoor();
    root->GetDoor().SetHandleRailPosition(7);
    Build(root);
    EXPECT_TRUE(OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol).empty()) << "a strip is no symbol";
    const std::vector<MCObjectHandle> extrudes = OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude);
    ASSERT_EQ(1u, extrudes.size());
    double bottom = 0, top = 0;
    ASSERT_TRUE(Doc().GetExtrudeValues(extrudes[0], bottom, top));
    BoxBody body = LaidOut(-1)->GetBody(4);
    body.UpdateBounds();
    const double edge = body.GetExtentX();
    EXPECT_NEAR(596, edge, 1e-6);
    EXPECT_NEAR(edge - 0.002, top - bottom, 1e-6);
    MCObjectHandle group = Doc().ParentObject(extrudes[0]);
    CuttingListInfo r;
    ASSERT_TRUE(FindHandlePartRecord(group, &r));
    EXPECT_EQ(kHandleStripPartType, r.GetPartType());
    EXPECT_EQ(1, r.GetQuantity());
    EXPECT_NEAR(edge, r.GetLength(), 1e-6);
    EXPECT_EQ(DediroVedodir::Instance()->GetClassID(kEntryHandleStrips, true), Doc().GetClassIndex(group));
    EXPECT_EQ(nullptr, Host().Records().FirstAuxObject(extrudes[0])) << "no strip text, no record";

    // The strip text names the record format each extrusion carries; a text naming none attaches nothing.
    MCObjectHandle format = Host().Records().CreateRecordFormat("Strip data");
    ASSERT_NE(nullptr, format);
    for (const char* text : {"Strip data", "No such format"}) {
        SCOPED_TRACE(text);
        LaidOut(-1)->GetDoor().SetHandleRailText(text);
        MCObjectHandle stripGroup = Doc().CreateGroup();
        double length = 0;
        int count = 0;
        MCObjectHandle built = Model()->BuildHandleStrip(stripGroup, LaidOut(-1), LaidOut(-1)->GetDoor(), body,
                                                         Segment3D(), 3, 0, r, length, count, 19);
        const std::vector<MCObjectHandle> pieces = OfObjectType(built, ObjectType::kExtrude);
        ASSERT_EQ(1u, pieces.size());
        EXPECT_EQ(text == std::string("Strip data"), Host().Records().GetRecordOf(pieces[0], format) != nullptr);
    }
}

// A strip runs along the edge its position names, its profile 5 across that edge and 20 before the face:
// the top and bottom edges across the door, the left and right edges up it (the door fills 2 to 598 and
// 2 to 718 inside its gaps; the strip stops 0.001 short of each end of its edge).
TEST_F(FrontBuildTest, AHandleStripRunsAlongTheEdgeItsPositionNames)
{
    FrontNode* root = StripDoor();
    root->GetDoor().SetHandleRailFlag(true);
    Build(root);
    const struct {
        int position;
        const char* edge;
        double minX, maxX, minZ, maxZ;
    } cases[] = {
        {7, "top", 2.001, 597.999, 713, 718},
        {8, "bottom", 2.001, 597.999, 2, 7},
        {1, "left", 2, 7, 2.001, 717.999},
        {4, "right", 593, 598, 2.001, 717.999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        LaidOut(-1)->GetDoor().SetHandleRailPosition(c.position);
        BuildAgain();
        const std::vector<MCObjectHandle> extrudes = OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude);
        ASSERT_EQ(1u, extrudes.size());
        const WorldCube s = BoundsOf(extrudes[0]);
        EXPECT_NEAR(c.minX, s.minX, 1e-6);
        EXPECT_NEAR(c.maxX, s.maxX, 1e-6);
        EXPECT_NEAR(c.minZ, s.minZ, 1e-6);
        EXPECT_NEAR(c.maxZ, s.maxZ, 1e-6);
        EXPECT_NEAR(-20, s.minY, 1e-6);
        EXPECT_NEAR(0, s.maxY, 1e-6);
    }
}

TEST_F(FrontBuildTest, BlindFrontClipsGoAlongTheSidesOfTheirRecords)
{
    ExpectDefaultAnswers();  // the clip tables of the catalogue are not installed here
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetBlindFront(), 'a', 'r');
    FittingRecord clip = Record(kCodeFRBL, 0, 'b', 33);
    clip.SetQuantity(2);
    clip.SetArticleId("UNKNOWN-CLIP");
    clip.SetSecondAccessoryId("none");
    Fittings().Add(clip);
    Build(root);
    const std::vector<MCObjectHandle> loci = OfObjectType(cabinet.GetHandle(), ObjectType::kLocus3D);
    ASSERT_EQ(4u, loci.size()) << "two clips and two bases, each a locus without its symbol";
    MCObjectHandle group = Doc().ParentObject(loci[0]);
    const int32_t clipClass = DediroVedodir::Instance()->GetClassID(92, true);
    EXPECT_EQ(clipClass, Doc().GetClassIndex(group));
    int records = 0;
    std::vector<double> xs;
    const WorldCube front = OfType(Parts(), 62)[0].cube;
    for (MCObjectHandle h : loci) {
        DataObject d = CADObject(h).GetDataObject(MachiningRecord::kTag);
        if (!d.IsValid())
            continue;
        MachiningRecord r;
        r.ReadFromStored(d);
        ++records;
        EXPECT_EQ('b', r.GetSideByte());
        EXPECT_EQ(33, r.GetMachiningKind());
        EXPECT_EQ(62, r.GetItemNumber());
        EXPECT_EQ(901, r.GetFace());
        EXPECT_EQ(0, r.GetCodeA()) << "an article the catalogue does not know";
        EXPECT_EQ(0, r.GetCodeB());
        EXPECT_EQ("UNKNOWN-CLIP", r.GetArticleText().bytes());
        EXPECT_NEAR(LaidOut(-1)->GetLowerBoardDimension(), r.GetPosition().Offset().z, 1e-6)
            << "along the bottom edge, on the carcass board";
        EXPECT_GT(r.GetPosition().Offset().x, front.minX);
        EXPECT_LT(r.GetPosition().Offset().x, front.maxX);
        xs.push_back(r.GetPosition().Offset().x);
    }
    EXPECT_EQ(2, records);
    std::sort(xs.begin(), xs.end());
    // One clip 17 in from each end of the front's bottom edge (2 to 598), not both at the same place.
    ASSERT_EQ(2u, xs.size());
    EXPECT_NEAR(19, xs[0], 1e-5);
    EXPECT_NEAR(581, xs[1], 1e-5);

    // A side without clips leaves no empty group behind.
    Fittings().Find(kCodeFRBL, 0, 'b', 33)->SetQuantity(0);
    Rebuild();
    EXPECT_TRUE(OfObjectType(cabinet.GetHandle(), ObjectType::kLocus3D).empty());
    if (clipClass > 0) {
        for (MCObjectHandle g : OfObjectType(cabinet.GetHandle(), ObjectType::kGroup))
            EXPECT_NE(clipClass, Doc().GetClassIndex(g));
    }
}

TEST_F(FrontBuildTest, TopClipsUnderATurnedBackTraverseSitAtItsRecess)
{
    ExpectDefaultAnswers();
    FittingRecord clip = Record(kCodeFRBL, 0, 't', 33);
    clip.SetQuantity(1);
    clip.SetArticleId("UNKNOWN-CLIP");
    Fittings().Add(clip);
    auto clipZ = [&] {
        FrontNode* root = MakeRoot(600, 720, 'H');
        SetDoor(root->GetBlindFront(), 'a', 'r');
        Build(root);
        for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kLocus3D)) {
            DataObject d = CADObject(h).GetDataObject(MachiningRecord::kTag);
            if (d.IsValid()) {
                MachiningRecord r;
                r.ReadFromStored(d);
                return r.GetPosition().Offset().z;
            }
        }
        return double(NAN);
    };
    auto top = [&] { return LaidOut(-1)->GetOutline().GetMaxY(); };
    // Built before the front is read: the order in which arguments are evaluated is the compiler's.
    const double below = clipZ();
    EXPECT_NEAR(top() - LaidOut(-1)->GetUpperBoardDimension(), below, 1e-6) << "below the top board";

    // A back traverse on edge holds the clips at its top recess instead of below the top board.
    unit->SetHasBackTraverse(true);
    unit->SetBackTraverseRecessTop(40);
    unit->SetBackTraverseDepth(100);
    unit->SetBackTraverseRotated(false);
    const double flat = clipZ();
    EXPECT_NEAR(top() - LaidOut(-1)->GetUpperBoardDimension(), flat, 1e-6) << "a flat traverse is the top board";
    unit->SetBackTraverseRotated(true);
    const double turned = clipZ();
    ASSERT_GT(std::fabs(LaidOut(-1)->GetUpperBoardDimension() - 40), 1);
    EXPECT_NEAR(top() - 40, turned, 1e-6);
}

TEST_F(FrontBuildTest, ClipPositionsCountANegativeStartFromTheEnd)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetBlindFront(), 'a', 'r');
    Build(root);
    FittingRecord clip = Record(kCodeFRBL, 0, 'b', 33);
    clip.SetQuantity(1);
    clip.SetPositionsText("-50");
    Fittings().Add(clip);
    BoxBody body;
    Extended2DPoly(600, 400, 1).FillBodyEdges(body);
    std::vector<WorldPt3> points, angles;
    const FittingRecord* used = nullptr;
    ASSERT_EQ(1, Model()->CollectClipPositions('b', points, angles, LaidOut(-1), body, used));
    EXPECT_NE(nullptr, used);
    WorldPt3 dir, a, b, c;
    EXPECT_NEAR(body.GetEdgeLine(5).GetPointAtDistance(550, dir, a, b, c).x, points[0].x, 1e-6);
    EXPECT_EQ(0, Model()->CollectClipPositions('t', points, angles, LaidOut(-1), body, used));
}

TEST_F(FrontBuildTest, ASlantedCarcassSideGetsNoClipsWhileASlantAgainstANodeKeepsThem)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    root->AddChild("300", Model());
    for (FrontNode* c = root->GetFirstChild(); c; c = c->GetNextSibling())
        SetDoor(c->GetBlindFront(), 'a', 'r');
    Build(root);
    FrontNode* left = LaidOut(0);
    ASSERT_LT(left->GetSideNeighbour1(), 0);
    ASSERT_GT(left->GetSideNeighbour2(), 0);
    for (char side : {'n', 'o'}) {
        FittingRecord clip = Record(kCodeFRBL, left->GetId(), side, 33);
        clip.SetQuantity(2);
        Fittings().Add(clip);
    }
    BoxBody body;
    Extended2DPoly(300, 400, 1).FillBodyEdges(body);
    std::vector<WorldPt3> points, angles;
    const FittingRecord* used = nullptr;
    struct Case {
        double lean;  // of both side edges of the front body, in x per y
        int leftClips;
        int rightClips;
    };
    for (const Case& k : {Case{0, 2, 2}, Case{0.00005, 2, 2}, Case{0.2, 0, 2}}) {
        SCOPED_TRACE(k.lean);
        BoxBody leaning = body;
        for (int edge : {6, 7}) {
            EdgeLine3D line = body.GetEdgeLine(edge);
            WorldPt3 end = line.GetEndPoint();
            end.x += k.lean * (end.y - line.GetStartPoint().y);
            line.SetEndPoint(end);
            leaning.SetEdgeLine(edge, line);
        }
        left->GetBody(4) = leaning;
        EXPECT_EQ(k.leftClips, Model()->CollectClipPositions('n', points, angles, left, body, used));
        EXPECT_EQ(k.rightClips, Model()->CollectClipPositions('o', points, angles, left, body, used))
            << "the right side lies on the next node";
    }
}

// ---- the room a segment has for what it holds ----

TEST_F(FrontBuildTest, TheRoomOfADrawerBoxAndADoorLeafIsWhatTheBuildersGiveAndTooLittleIsFound)
{
    // Side by side over a middle side: a drawer on side runners 12.5 wide, its box sides as thick as its
    // front (19), and a door hinged right whose hinge's cups reach 5 + 35 from its edge.
    FrontNode* root = MakeRoot(600, 720, 'V');
    FrontNode* drawer = root->AddChild("300", Model());
    SetDoor(drawer->GetDrawer(), 'a', 'r');
    drawer->SetSFLetter('S');
    drawer->SetSFValue(1, 45);
    drawer->SetSFValue(2, 12.5);
    drawer->SetSFValue(5, 400);
    FrontNode* door = root->AddChild("0", Model());
    door->SetDivider('M', 0, 19, 0);
    SetDoor(door->GetDoor(), 'a', 'r');
    Build(root);
    FittingRecord hinge = Record(kCodeDOOR, LaidOut(1)->GetId(), ' ', 2);
    hinge.SetD26(35);
    hinge.SetD27(5);
    Fittings().Add(hinge);

    // As built: the box's inside between its two sides, the leaf's width.
    const std::vector<Part> parts = Parts();
    const std::vector<Part> sides = OfType(parts, 17), leaves = OfType(parts, 3);
    ASSERT_EQ(2u, sides.size());
    ASSERT_EQ(1u, leaves.size()) << "the door's leaf; the drawer's front is a part of its own kind";
    const double inside =
        std::max(sides[0].cube.minX, sides[1].cube.minX) - std::min(sides[0].cube.maxX, sides[1].cube.maxX);
    const Part& leaf = leaves[0];
    double opening = 0, taken = 0;
    EXPECT_NEAR(inside, Model()->DrawerBoxInnerWidth(*LaidOut(0), opening, taken), 1e-6);
    EXPECT_NEAR(300 - 19 - 9.5, opening, 1e-6) << "between the carcass side and half the middle side";
    EXPECT_NEAR(2 * 12.5 + 2 * 19, taken, 1e-6);
    EXPECT_NEAR(leaf.Width(), Model()->DoorLeafWidth(*LaidOut(1)), 1e-6);
    EXPECT_EQ(nullptr, Model()->FindCrampedSegment(*LaidOut(-1)).node);

    struct Case {
        const char* drawerWidth;  // the rest of the 600 is the door's
        int cramped;              // -1 none, else the index of the segment found
        bool drawer;
        double width, needs;
    };
    for (const Case& c : {Case{"93", -1, false, 0, 0}, Case{"91.5", 0, true, 63, 63}, Case{"60", 0, true, 31.5, 63},
                          Case{"556", -1, false, 0, 0}, Case{"556.5", 1, false, 39.5, 40}}) {
        SCOPED_TRACE(c.drawerWidth);
        LaidOut(0)->SetSizeText(c.drawerWidth);
        BuildAgain();
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        if (c.cramped < 0) {
            EXPECT_EQ(nullptr, found.node);
            continue;
        }
        EXPECT_EQ(LaidOut(c.cramped), found.node);
        EXPECT_EQ(c.drawer, found.drawer);
        EXPECT_NEAR(c.width, found.width, 1e-6);
        EXPECT_NEAR(c.needs, found.needs, 1e-6);
    }

    // A door hung on its top edge has no cups along its width: a narrow flap is no fault of its hinges.
    LaidOut(1)->GetDoor().SetHingeSide('o');
    EXPECT_EQ(nullptr, Model()->FindCrampedSegment(*LaidOut(-1)).node);

    // A double door: each leaf half the width less its outer gap and half the gap between them, as built;
    // 81 wide its leaves of 37 cannot hold the cups.
    for (const char* drawerWidth : {"300", "519"}) {
        SCOPED_TRACE(drawerWidth);
        LaidOut(0)->SetSizeText(drawerWidth);
        LaidOut(1)->GetDoor().SetState(2);
        BuildAgain();
        const std::vector<Part> doubled = OfType(Parts(), 3);
        ASSERT_EQ(2u, doubled.size());
        const double narrower = std::min(doubled[0].Width(), doubled[1].Width());
        EXPECT_NEAR(narrower, Model()->DoorLeafWidth(*LaidOut(1)), 1e-6);
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        EXPECT_EQ(narrower < 40 ? LaidOut(1) : nullptr, found.node) << narrower;
    }
}

// A plain leaf hung on its side holds two cups and their fixings 64 apart on its hinge edge: the front editor
// is told of a door too low for them (cups of 35, dowels of 8 45 apart: 26.5 of reach on either side, 117 in
// all), and one just high enough takes its two hinges that far apart about its middle, not in each other.
TEST_F(FrontBuildTest, ALeafTooLowForTwoHingesIsFoundAndOneJustHighEnoughHasThemApart)
{
    for (const double height : {114.0, 121.5, 130.0}) {
        SCOPED_TRACE(height);
        Fittings().Clear();
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontNode* low = root->AddChild(std::to_string(height + 4).c_str(), Model());
        root->AddChild("0", Model())->SetDivider('F', 0, 19, 0);
        SetDoor(low->GetDoor(), 'a', 'l');
        Build(root);
        FittingRecord hinge = Record(kCodeDOOR, LaidOut(0)->GetId(), ' ', 2);
        hinge.SetD26(35);
        hinge.SetD29(8);
        hinge.SetD30(45);
        hinge.SetQuantity(2);
        Fittings().Add(hinge);
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        if (height < 117) {
            EXPECT_EQ(LaidOut(0), found.node);
            EXPECT_TRUE(found.low);
            EXPECT_NEAR(height, found.width, 1e-6) << "the leaf's hinge edge";
            EXPECT_NEAR(117, found.needs, 1e-6);
            continue;
        }
        EXPECT_EQ(nullptr, found.node);
        HingeRecordValues values;
        values.componentId = LaidOut(0)->GetId();
        values.quantity = 2;
        values.positionsText = TXString("100 -100");
        LaidOut(0)->ComputeHingePositions(values, *unit);
        const std::vector<double> at = LaidOut(0)->GetDoor().GetHingePositions();
        ASSERT_EQ(2u, at.size());
        const double apart = std::fabs(at[1] - at[0]);
        EXPECT_GE(apart, 64 - 1e-6) << at[0] << " " << at[1];
        EXPECT_LE(apart, height - 2 * 26.5 + 1e-6) << "each cup and its fixings on the leaf";
    }
}

// A door set into the opening hangs on the plates of overlay 0 on the board beside it, its gap on the hinge
// edge taken up by the hinge's side adjustment of 2: a wider gap there is found, one elsewhere or on a door
// laid on the carcass is not.
TEST_F(FrontBuildTest, ADoorSetInFurtherFromItsPlatesThanItsHingesAdjustIsFound)
{
    struct Case {
        const char* name;
        char type;
        int16_t state;
        char hinge;
        double left, right;  // the gaps at the edges
        bool found;
        double gap;
    } cases[] = {
        {"set in by 1.5", 'z', 1, 'l', 1.5, 1.5, false, 0},
        {"set in by 2", 'z', 1, 'l', 2, 2, false, 0},
        {"set in by 2.5 at its hinges", 'z', 1, 'l', 2.5, 2, true, 2.5},
        {"set in by 4 away from its hinges", 'z', 1, 'l', 2, 4, false, 0},
        {"hinged right, set in by 4 there", 'z', 1, 'r', 2, 4, true, 4},
        {"a sliding door set in by 4", 'i', 1, 'l', 4, 4, true, 4},
        {"a pair set in by 3 at its right leaf's hinges", 'z', 2, 'l', 2, 3, true, 3},
        {"laid on with gaps of 4", 'a', 1, 'l', 4, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fittings().Clear();
        // The door beside a partition, the segment right of it holding a door without hinges.
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontNode* door = root->AddChild("300", Model());
        FrontNode* other = root->AddChild("0", Model());
        other->SetDivider('M', 0, 19, 0);
        SetDoor(other->GetDoor(), 'a', 'r');
        SetDoor(door->GetDoor(), c.type, c.hinge);
        door->GetDoor().SetState(c.state);
        door->GetDoor().SetGap(0, c.left);
        door->GetDoor().SetGap(1, c.right);
        Build(root);
        FittingRecord hinge = Record(kCodeDOOR, LaidOut(0)->GetId(), ' ', 2);
        hinge.SetD26(35);
        hinge.SetD27(5);
        Fittings().Add(hinge);
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        if (!c.found) {
            EXPECT_EQ(nullptr, found.node);
            continue;
        }
        EXPECT_EQ(LaidOut(0), found.node);
        EXPECT_TRUE(found.setIn);
        EXPECT_NEAR(c.gap, found.width, 1e-6) << "the gap on the hinge edge";
        EXPECT_NEAR(2, found.needs, 1e-6) << "the hinge's side adjustment";
    }
}

// A door hung on a stop strip has its plates screwed to the strip's face: a strip of 19 (the board it is cut
// from) cannot take holes 37 behind its front, and the front editor is told; nor can a strip deep enough for
// the holes take a plate wider than its depth about them. A strip deep enough, a door hinged away from it or
// on a partition is no fault.
TEST_F(FrontBuildTest, ADoorHungOnAStopStripTooShallowForItsPlatesIsFound)
{
    unit->SetHoleRowDistanceFront(37);
    unit->SetHoleRowDiameter(5);
    struct Case {
        const char* name;
        bool stop;
        double thickness;
        int doorAt;  // 0 the door left of the board, 1 the one right of it
        char hinge;
        int16_t state;
        bool onGrid;
        bool found;
        double needs;
        double plateWidth = 0;
        bool narrowerThanPlate = false;
    } cases[] = {
        {"hinged left on the strip", true, 19, 1, 'l', 1, false, true, 39.5},
        {"hinged right on the strip", true, 19, 0, 'r', 1, false, true, 39.5},
        {"on the grid", true, 19, 1, 'l', 1, true, true, 39.5},
        {"hinged away from the strip", true, 19, 1, 'r', 1, false, false, 0},
        {"a strip deep enough", true, 40, 1, 'l', 1, false, false, 0},
        {"a strip a hole's half too shallow", true, 39, 1, 'l', 1, false, true, 39.5},
        {"a double door's first leaf on the strip", true, 19, 1, 'l', 2, false, true, 39.5},
        {"hinged on a partition", false, 19, 1, 'l', 1, false, false, 0},
        {"deep enough for the holes, not for the plate", true, 40, 1, 'l', 1, false, true, 52, 52, true},
        {"the plate's back half beyond the strip", true, 62, 1, 'l', 1, false, true, 52, 52, true},
        {"deep enough for the plate", true, 63, 1, 'l', 1, false, false, 0, 52},
        {"too shallow for the holes, whatever the plate", true, 19, 1, 'l', 1, false, true, 39.5, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fittings().Clear();
        unit->SetHasHoleRow32(c.onGrid);
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontNode* first = root->AddChild("300", Model());
        FrontNode* second = root->AddChild("0", Model());
        second->SetDivider('M', 0, c.thickness, 0);
        if (c.stop)
            second->SetLDivider(true, 25);
        SetDoor(first->GetDoor(), 'a', c.doorAt == 0 ? c.hinge : 'l');
        SetDoor(second->GetDoor(), 'a', c.doorAt == 1 ? c.hinge : 'r');
        (c.doorAt == 0 ? first : second)->GetDoor().SetState(c.state);
        Build(root);
        for (int at = 0; at < 2; ++at)
            for (int32_t id : {LaidOut(at)->GetId(), LaidOut(at)->GetId() + kSecondLeafIdOffset}) {
                FittingRecord hinge = Record(kCodeDOOR, id, ' ', 2);
                hinge.SetD26(35);
                hinge.SetD27(5);
                Fittings().Add(hinge);
                // Off the grid the plate's offset less the overlay front's 19 puts its holes 37 back.
                FittingRecord plate = Record(kCodeDOOR, id, ' ', 9);
                plate.SetArticleId("MP-1");
                plate.SetD25(56);
                plate.SetD22(c.plateWidth);
                Fittings().Add(plate);
            }
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        if (!c.found) {
            EXPECT_EQ(nullptr, found.node);
            continue;
        }
        EXPECT_EQ(LaidOut(c.doorAt), found.node);
        EXPECT_TRUE(found.stop);
        EXPECT_EQ(c.narrowerThanPlate, found.plateWidth);
        EXPECT_NEAR(c.thickness, found.width, 1e-6) << "the strip's depth";
        EXPECT_NEAR(c.needs, found.needs, 1e-6) << "the plate's holes and half a hole behind the strip's front, or its width";
    }
}

// A door hinged on the edge it meets the next segment by, with no divider between them (a blind front beside
// it, or another door), has no board there for its plates: the door dialog is told, and the Front page and
// the Division page hinge it on its other edge, where the carcass side stands. Beside a partition, or hinged
// on the carcass side, it hangs where it is.
TEST_F(FrontBuildTest, ADoorHingedWhereNoDividerStandsFindsNoBoardAndHangsOnItsOtherEdge)
{
    struct Case {
        const char* name;
        bool divider;
        int doorAt;  // 0 the left segment, 1 the right one; the other a blind front
        char hinge;
        int16_t state;
        bool found;
        char turned;  // the side the door hangs on once turned to its board
    } cases[] = {
        {"right of the blind front, hinged toward it", false, 1, 'l', 1, true, 'r'},
        {"left of the blind front, hinged toward it", false, 0, 'r', 1, true, 'l'},
        {"hinged on the carcass side", false, 1, 'r', 1, false, 'r'},
        {"a double door's first leaf toward it", false, 1, 'l', 2, true, 'l'},
        {"beside a partition", true, 1, 'l', 1, false, 'l'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontNode* root = MakeRoot(650, 840, 'V');
        FrontNode* first = root->AddChild("260", Model());
        FrontNode* second = root->AddChild("0", Model());
        if (c.divider)
            second->SetDivider('M', 0, 19, 0);
        FrontNode* door = c.doorAt ? second : first;
        SetDoor(door->GetDoor(), 'a', c.hinge);
        door->GetDoor().SetState(c.state);
        (c.doorAt ? first : second)->GetBlindFront().SetState(1);
        Build(root);
        FrontNode* built = LaidOut(c.doorAt);
        const FrontAufteilungModel::CrampedSegment found = Model()->FindDoorOnNoBoard(*built);
        EXPECT_EQ(c.found ? built : nullptr, found.node);
        EXPECT_EQ(c.found, found.bare);
        EXPECT_EQ(c.turned != c.hinge, built->HingeOnTheEdgeWithABoard());
        EXPECT_EQ(c.turned, built->Door().GetHingeSide());
        if (c.state == 1) {
            EXPECT_EQ(nullptr, Model()->FindDoorOnNoBoard(*built).node) << "hung on its board";
        }
    }
}

TEST_F(FrontLockTest, ADoorWithoutHandleGetsItsCaseKeeperKeyAndRodsWithTheirRecords)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    AddLock(0, 3);
    Build(root);

    const std::vector<MachiningRecord> records = LockRecords();
    EXPECT_EQ((std::vector<std::string>{"KP-1||KEEPER-NC", "LC-T|CASE-NC|"}), Texts(records, kCodeSHKA))
        << "the keeper by the case's second keeper id (the first is NONE), then the case";
    // Up: two guides, the hook and the anchor; down: one guide, the hook and the anchor.
    const std::vector<std::string> rods = Texts(records, kCodeSHST);
    EXPECT_EQ(3, std::count(rods.begin(), rods.end(), "GUIDE-1|GUIDE-NC|"));
    EXPECT_EQ(2, std::count(rods.begin(), rods.end(), "|ANCHOR-NC|") + std::count(rods.begin(), rods.end(), "||ANCHOR-NC"));
    EXPECT_EQ(2u, std::count_if(rods.begin(), rods.end(), [](const std::string& s) { return s.rfind("HOOK-", 0) == 0; }));
    EXPECT_EQ(7u, rods.size());
    for (const MachiningRecord& r : records) {
        EXPECT_EQ(3, r.GetItemNumber()) << "a door";
        EXPECT_EQ(0, r.GetComponentId());
        for (double v : r.GetPosition().v)
            EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_EQ(1, CountSymbols("KEY-SYM")) << "a barrel without its own key takes the case's";
    EXPECT_EQ(1, CountSymbols("COLLAR-SYM"));
    EXPECT_EQ(2u, OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude).size()) << "one rod up, one down";
    // The collar sits on the door's face, the key its row's offset (12) out from the case: both on one line
    // through the door, as far apart as the door is thicker than the offset.
    std::map<std::string, WorldPt3> at;
    for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol)) {
        TransformMatrix m;
        ASSERT_TRUE(Doc().GetMatrix(h, m));
        at[Doc().GetObjectName(Doc().GetSymbolDefinition(h)).bytes()] = m.Offset();
    }
    ASSERT_EQ(1u, at.count("KEY-SYM"));
    ASSERT_EQ(1u, at.count("COLLAR-SYM"));
    const WorldPt3 d = at["COLLAR-SYM"] - at["KEY-SYM"];
    EXPECT_NEAR(root->GetDoor().GetThickness() - 12, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1e-6);

    // The rod record goes back with both rod lengths: together the opening's height and both reaches.
    const FittingRecord* rod = Fittings().Find(kCodeSHST, 0, ' ', 38);
    ASSERT_NE(nullptr, rod);
    const FrontNode* n = LaidOut(-1);
    const double opening = 720 - n->GetUpperBoardDimension() - n->GetLowerBoardDimension();
    EXPECT_GT(rod->GetLockBoltValue1(), 0);
    EXPECT_GT(rod->GetLockBoltValue2(), 0);
    EXPECT_NEAR(opening + 40, rod->GetLockBoltValue1() + rod->GetLockBoltValue2(), 1e-6);
}

// A door shown open turns its lock with it about its hinge: every piece stands where the closed door's
// piece stands, turned as the door is (the door hinged right at x 598 on the carcass front).
TEST_F(FrontLockTest, AnOpenDoorsLockTurnsWithTheDoor)
{
    std::map<std::string, WorldPt3> closed;
    for (double angle : {0.0, 90.0}) {
        SCOPED_TRACE(angle);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        SetDoor(root->GetDoor(), 'a', 'r');
        root->GetDoor().SetOpeningAngle1(angle);
        if (angle == 0)
            AddLock(0, 0);
        Build(root);
        const std::vector<Part> doors = OfType(Parts(), 3);
        ASSERT_EQ(1u, doors.size());
        const std::vector<MCObjectHandle> symbols = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        ASSERT_EQ(4u, symbols.size()) << "keeper, case, key and collar";
        for (MCObjectHandle h : symbols) {
            const std::string name = Doc().GetObjectName(Doc().GetSymbolDefinition(h)).bytes();
            TransformMatrix m;
            ASSERT_TRUE(Doc().GetMatrix(h, m));
            const WorldPt3 at = m.Offset();
            if (angle == 0) {
                closed[name] = at;
                continue;
            }
            SCOPED_TRACE(name);
            EXPECT_NEAR(598, doors[0].cube.minX, 1e-6) << "the door stands open about its right edge";
            const WorldPt3 c = closed[name];
            EXPECT_NEAR(598 - c.y, at.x, 1e-6);
            EXPECT_NEAR(c.x - 598, at.y, 1e-6);
            EXPECT_NEAR(c.z, at.z, 1e-6);
        }
        Model()->FreeTree();
    }
}

TEST_F(FrontLockTest, HandlesNoRodBitsAndOwnKeysDecideWhatIsPlaced)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128");
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    root->GetDoor().SetHandleName("Bar-Handle-128");
    root->GetDoor().SetHandleCount(1);
    AddLock(0, 3);
    Build(root);
    // The lists bill the lock whether the front has handles or not: it is drawn beside them.
    EXPECT_EQ(2u, Texts(LockRecords(), kCodeSHKA).size()) << "a front with a handle keeps its lock";
    EXPECT_EQ(1, CountSymbols("CASE-SYM"));
    EXPECT_EQ(1, CountSymbols("Bar-Handle-128"));

    // Neither rod bit: the case, keeper and key, but no rods, hooks, guides or anchors, and the rod
    // record keeps its lengths.
    LaidOut(-1)->GetDoor().SetHandleName("");
    Fittings().Find(kCodeSHKA, 0, ' ', 36)->SetC3(0);
    rows.Add(LockComponentCatalogue::kKey, "KEY-2", {{1, "COLLAR-SYM"}});
    Fittings().Find(kCodeSHEI, 0, ' ', 37)->SetSecondAccessoryId("KEY-2");
    BuildAgain();
    const std::vector<MachiningRecord> records = LockRecords();
    EXPECT_EQ(2u, Texts(records, kCodeSHKA).size());
    EXPECT_TRUE(Texts(records, kCodeSHST).empty());
    EXPECT_TRUE(OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude).empty());
    EXPECT_EQ(0, Fittings().Find(kCodeSHST, 0, ' ', 38)->GetLockBoltValue1());
    EXPECT_EQ(0, CountSymbols("KEY-SYM")) << "the barrel's own key";
    EXPECT_EQ(2, CountSymbols("COLLAR-SYM")) << "the barrel's key and the collar";
}

// A case that prescribes its barrel, with no barrel of its own chosen, brings it and the barrel's key, as the
// lists bill them; a rod its case does not shoot is neither drawn nor billed.
TEST_F(FrontLockTest, ACasesOwnBarrelAndItsKeyAreDrawnAndOnlyTheRodsItShoots)
{
    MakeMarkerSymbol("BARREL-SYM");
    MakeMarkerSymbol("KEY-3-SYM");
    rows.Add(LockComponentCatalogue::kBarrel, "BAR-1", {{1, "BARREL-SYM"}, {6, "KEY-3"}});
    rows.Add(LockComponentCatalogue::kKey, "KEY-3", {{1, "KEY-3-SYM"}});
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    AddLock(0, 1);
    FittingRecord* box = Fittings().Find(kCodeSHKA, 0, ' ', 36);
    box->SetT2("BAR-1");
    box->SetT8("");
    Fittings().Find(kCodeSHST, 0, ' ', 38)->SetLockBoltValue2(400);
    Build(root);
    EXPECT_EQ(1, CountSymbols("BARREL-SYM"));
    EXPECT_EQ(1, CountSymbols("KEY-3-SYM"));
    EXPECT_EQ(0, CountSymbols("KEY-SYM"));
    EXPECT_EQ(1u, OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude).size()) << "the rod up only";
    const FittingRecord* rod = Fittings().Find(kCodeSHST, 0, ' ', 38);
    EXPECT_GT(rod->GetLockBoltValue1(), 0);
    EXPECT_EQ(0, rod->GetLockBoltValue2()) << "the front code's length of a rod not shot";
}

// A lock given its own place on the free edge ("le 40 ob 80" on a door hinged right) stands there, 80 below
// the door's top edge, as the front editor shows it.
TEST_F(FrontLockTest, ALocksOwnPlaceGivesItsHeight)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    FrontElement& door = root->GetDoor();
    door.SetHandleHorizontalLetter(3, 'l');
    door.SetHandleHorizontalOffset(3, 40);
    door.SetHandleVerticalLetter(3, 'o');
    door.SetHandlePositionValue(3, 80);
    AddLock(0, 0);
    Build(root);
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(1u, doors.size());
    for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol)) {
        if (Doc().GetObjectName(Doc().GetSymbolDefinition(h)).bytes() != "CASE-SYM")
            continue;
        TransformMatrix m;
        ASSERT_TRUE(Doc().GetMatrix(h, m));
        EXPECT_NEAR(doors[0].cube.maxZ - 80, m.Offset().z, 1e-6);
    }
    EXPECT_EQ(1, CountSymbols("CASE-SYM"));
}

// A barrel that takes a collar of its own carries the chosen one: the case then holds none, and the
// collar is drawn from the barrel's record.
TEST_F(FrontLockTest, ABarrelsOwnCollarIsDrawn)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    AddLock(0, 0);
    Fittings().Find(kCodeSHKA, 0, ' ', 36)->SetT10("");
    Fittings().Find(kCodeSHEI, 0, ' ', 37)->SetT5("COL-1");
    Build(root);
    EXPECT_EQ(1, CountSymbols("COLLAR-SYM"));
}

TEST_F(FrontLockTest, AnEspagnoletteLockReadFromFrontCodeGetsItsRodsAndGuides)
{
    // A door whose lock drives rods up and down ("LKKA 1 1") with two guides up and one down ("2 1").
    const char* code =
        "T as NDP (19 0 0 0) 1 re 2 2 2 2 3 <-1> RT 0 H \"\" \"\" \"\" 1 \"\" \"\" \"\" \"\" \"\" \"\" <-1> <-1> <-1> "
        "<-1> <-1> <-1> <-1> 0 0 0 0 0 LOKP \"LC-T\" 0 mi 0 mi 0 bod0 0 LIEF \"\" \"\" LKKA 1 1 \"KEY-1\" \"\" "
        "\"COL-1\" \"\" \"KP-1\" \"\" LKST \"ROD-T\" \"\" 0 0 \"HOOK-A\" \"\" \"HOOK-B\" \"\" \"ANCHOR-1\" \"\" "
        "\"GUIDE-1\" \"\" 2 1 ";
    FrontNode read;
    read.SetId(0);
    FrontFileParser parser(code, &Fittings(), unit.get());
    parser.Parse(&read, false, 1.0, 0, false, true, false);
    ASSERT_FALSE(parser.HadError());
    FittingRecord* box = Fittings().Find(kCodeSHKA, 0, ' ', 36);
    FittingRecord* rod = Fittings().Find(kCodeSHST, 0, ' ', 38);
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, rod);
    EXPECT_TRUE(box->GetRodFlagA() && box->GetRodFlagB());
    EXPECT_EQ(2, rod->GetRodGuideCountA());
    EXPECT_EQ(1, rod->GetRodGuideCountB());
    // The symbols the lock tables would add (not installed here).
    box->SetFirstAccessoryId("CASE-SYM");
    rod->SetFirstAccessoryId("ROD-SYM");
    unit->SetFrontCode(code, false);
    unit->SetHasFrontDivision(true);
    Rebuild();

    const std::vector<std::string> rods = Texts(LockRecords(), kCodeSHST);
    EXPECT_EQ(3, std::count(rods.begin(), rods.end(), "GUIDE-1|GUIDE-NC|")) << "two guides up, one down";
    EXPECT_EQ(2, std::count(rods.begin(), rods.end(), "||ANCHOR-NC")) << "a rod end each way";
    EXPECT_EQ(2u, std::count_if(rods.begin(), rods.end(), [](const std::string& s) { return s.rfind("HOOK-", 0) == 0; }));
    EXPECT_EQ(2u, OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude).size()) << "one rod up, one down";
    EXPECT_EQ(1, CountSymbols("KEY-SYM"));
    EXPECT_EQ(1, CountSymbols("COLLAR-SYM")) << "the free collar the code holds";
    EXPECT_GT(Fittings().Find(kCodeSHST, 0, ' ', 38)->GetLockBoltValue1(), 0);
}

// The lock view's row puts the lock 100 below the top, 100 above the middle or 100 above the bottom of
// the door (2 to 718), on its free edge whichever side it is hinged.
TEST_F(FrontLockTest, TheLockStandsInTheRowItsPositionNames)
{
    const struct {
        char row;
        double z;
    } rows[] = {{'o', 718 - 100}, {'m', 360 + 100}, {'u', 2 + 100}};
    double x[2] = {0, 0};
    for (const char hinge : {'l', 'r'}) {
        for (const auto& c : rows) {
            SCOPED_TRACE(testing::Message() << "hinged " << hinge << ", row " << c.row);
            NewContainer();
            Fittings().Clear();
            FrontNode* root = MakeRoot(600, 720, 'H');
            SetDoor(root->GetDoor(), 'a', hinge);
            SetHandle(root->GetDoor(), 3, '0', c.row, 100);
            AddLock(0, 0);
            Build(root);
            int cases = 0;
            for (const MachiningRecord& r : LockRecords())
                if (r.GetArticleText() == TXString("LC-T")) {
                    ++cases;
                    EXPECT_NEAR(c.z, r.GetPosition().Offset().z, 1e-6);
                    double& across = x[hinge == 'l' ? 0 : 1];
                    if (across == 0)
                        across = r.GetPosition().Offset().x;
                    EXPECT_NEAR(across, r.GetPosition().Offset().x, 1e-6) << "on the same edge in every row";
                }
            EXPECT_EQ(1, cases);
            Model()->FreeTree();
        }
    }
    EXPECT_GT(x[0], 300) << "hinged left, locked on the right";
    EXPECT_NEAR(600, x[0] + x[1], 1e-6) << "the two hinges mirror each other";
}

// Each piece of a lock goes into its own lock class, the first class of the drawing too (index 1).
TEST_F(FrontLockTest, TheLocksPiecesGoIntoTheLockClasses)
{
    WriteFileBytes(Resources() / "Configurations" / "Classes.txt",
                   "Schloss-Kasten:Lock case\r\nSchloss-Einsatz:Lock key\r\nSchloss-Stange:Lock rod\r\n");
    DediroVedodir::ReleaseInstance();
    ASSERT_EQ(1, Host().Classes().GetClassCount()) << "the drawing has its none class only";
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    AddLock(0, 3);
    Build(root);
    const int32_t caseClass = Host().Classes().FindClass("Lock case");
    EXPECT_EQ(1, caseClass) << "made first, for the keeper";
    const std::map<std::string, int32_t> expected = {
        {"KEEPER-SYM", caseClass},
        {"CASE-SYM", caseClass},
        {"KEY-SYM", Host().Classes().FindClass("Lock key")},
        {"COLLAR-SYM", Host().Classes().FindClass("Lock key")},
        {"HOOK-SYM-L", Host().Classes().FindClass("Lock rod")},
        {"HOOK-SYM-R", Host().Classes().FindClass("Lock rod")},
        {"GUIDE-SYM", Host().Classes().FindClass("Lock rod")},
        {"ANCHOR-SYM", Host().Classes().FindClass("Lock rod")},
    };
    for (const auto& [name, cls] : expected)
        EXPECT_GT(cls, 0) << name;
    int placed = 0;
    for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol)) {
        const std::string name = Doc().GetObjectName(Doc().GetSymbolDefinition(h)).bytes();
        SCOPED_TRACE(name);
        ASSERT_EQ(1u, expected.count(name));
        EXPECT_EQ(expected.at(name), Doc().GetClassIndex(h));
        ++placed;
    }
    EXPECT_GE(placed, 4) << "keeper, case, key and collar at least";
}

TEST_F(FrontLockTest, TheSecondLeafOfADoubleDoorLocksFromTheRightWithItsRaisedId)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'l');
    root->GetDoor().SetState(2);
    AddLock(0, 1);
    AddLock(kSecondLeafIdOffset, 1);
    Build(root);
    std::vector<std::string> hooks[2];
    for (const MachiningRecord& r : LockRecords()) {
        const bool second = r.GetComponentId() == kSecondLeafIdOffset;
        ASSERT_TRUE(second || r.GetComponentId() == 0);
        if (r.GetArticleText().bytes().rfind("HOOK-", 0) == 0)
            hooks[second ? 1 : 0].push_back(r.GetArticleText().bytes() + "|" + r.GetThirdText().bytes());
        EXPECT_TRUE(r.GetArticleText() != TXString("KP-1")) << "the leaves meet: no keeper";
    }
    // The left leaf's lock is turned over, so its upward rod takes the case's first hook; the right leaf's
    // does not and takes the case's crossed hook.
    EXPECT_EQ((std::vector<std::string>{"HOOK-A|HOOK-NC-L"}), hooks[0]);
    EXPECT_EQ((std::vector<std::string>{"HOOK-B|HOOK-NC-R"}), hooks[1]);
}

// A drawer's lock shoots up into the board above, whose underside carries the keeper: drawn pulled out, the
// drawer takes its case and key out with its front, the keeper stays on the carcass where the closed drawer
// meets it. The drawer is 200 of 720, at the bottom, its lock without rods.
// A flap hinged at the top locks at the opposite edge, its keeper on the bottom board.
TEST_F(FrontLockTest, AFlapHingedAtTheTopLocksInTheMiddleOfItsLowerEdge)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'o');
    AddLock(0, 0);
    Build(root);
    std::map<std::string, WorldPt3> at;
    for (const MachiningRecord& r : LockRecords())
        at[r.GetArticleText().bytes()] = r.GetPosition().Offset();
    ASSERT_EQ(1u, at.count("LC-T"));
    ASSERT_EQ(1u, at.count("KP-1"));
    const FrontNode* n = LaidOut(-1);
    EXPECT_NEAR(n->GetOutlineMinY() + n->GetLowerBoardDimension(), at.at("KP-1").z, 1e-6) << "the keeper on the bottom";
    EXPECT_NEAR(300, at.at("KP-1").x, 1e-6);
    EXPECT_NEAR(300, at.at("LC-T").x, 1e-6) << "the case across the middle";
    EXPECT_LT(at.at("LC-T").z, 360) << "in the lower half";
}

// A flap's rods run along its lower edge, each from the case to its end of the edge: the one to the right
// reaches past it by the case's D7 (20), the one to the left stops its D8 (20) short of the other end.
TEST_F(FrontLockTest, AFlapsRodsRunAlongItsEdgeFromTheCase)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'o');
    AddLock(0, 3);
    Build(root);
    const FittingRecord* rod = Fittings().Find(kCodeSHST, 0, ' ', 38);
    ASSERT_NE(nullptr, rod);
    const FrontNode* n = LaidOut(-1);
    const double left = n->GetOutlineMinX() + n->GetFirstSideDimension();
    const double right = n->GetOutlineMaxX() - n->GetSecondSideDimension();
    EXPECT_NEAR(right - 300 + 20, rod->GetLockBoltValue1(), 1e-6);
    EXPECT_NEAR(300 - left - 20, rod->GetLockBoltValue2(), 1e-6);
}

TEST_F(FrontLockTest, APulledOutDrawersKeeperStaysOnTheBoardAbove)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->SetDrawerSideCount(3);
    SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
    Build(root);
    const int32_t id = LaidOut(0)->GetId();
    FittingList& list = Fittings();
    list.RemoveByText(kCodeSHKA, id, 36, FittingList::kAnySide, nullptr);
    AddLock(id, 0);
    auto pieces = [&] {
        std::map<std::string, WorldPt3> at;
        for (const MachiningRecord& r : LockRecords()) {
            EXPECT_EQ(16, r.GetItemNumber()) << "a drawer's";
            at[r.GetArticleText().bytes()] = r.GetPosition().Offset();
        }
        return at;
    };
    BuildAgain();
    const auto closed = pieces();
    ASSERT_EQ(1u, closed.count("KP-1"));
    ASSERT_EQ(1u, closed.count("LC-T"));
    const FrontNode* n = LaidOut(0);
    EXPECT_NEAR(n->GetOutlineMaxY() - n->GetUpperBoardDimension(), closed.at("KP-1").z, 1e-6) << "at the top of the drawer's opening";

    LaidOut(0)->GetDrawer().SetDrawerOpening(50);
    BuildAgain();
    const auto open = pieces();
    ASSERT_EQ(1u, open.count("KP-1"));
    ASSERT_EQ(1u, open.count("LC-T"));
    EXPECT_NEAR(closed.at("LC-T").y - 50, open.at("LC-T").y, 1e-6) << "the case comes out with the front";
    EXPECT_NEAR(closed.at("KP-1").x, open.at("KP-1").x, 1e-6);
    EXPECT_NEAR(closed.at("KP-1").y, open.at("KP-1").y, 1e-6) << "the keeper stays in the carcass";
    EXPECT_NEAR(closed.at("KP-1").z, open.at("KP-1").z, 1e-6);
}

// A front whose slab follows the oblique edges of its opening (a frame object, or the "TO" flag) on a plan
// outline with a slanted side stands where the same front without it stands: an overlay door before the
// carcass, an inset one flush inside it. Only its ends follow the slant.
TEST_F(FrontBuildTest, AFrontFollowingASlantedOpeningStandsAtTheDepthOfItsKind)
{
    const struct {
        char type;
        double minY, maxY;
    } cases[] = {{'a', -19, 0}, {'z', 0, 19}};
    for (const auto& c : cases)
        for (bool follows : {false, true}) {
            SCOPED_TRACE(std::string(1, c.type) + (follows ? " following the slant" : " plain"));
            NewContainer();
            FrontNode* root = MakeRoot(600, 720, 'H');
            root->SetOutline(PlanOutline({{0, 0}, {600, 0}, {600, 560}, {100, 560}}, {5, 4, 6, 3}, 600, 560));
            SetDoor(root->GetDoor(), c.type, 'l');
            root->GetDoor().SetVertical(follows);
            Model()->BuildFronts(root, true);
            const std::vector<Part> doors = OfType(Parts(), 3);
            ASSERT_EQ(1u, doors.size());
            EXPECT_NEAR(c.minY, doors[0].cube.minY, 1e-6);
            EXPECT_NEAR(c.maxY, doors[0].cube.maxY, 1e-6);
            EXPECT_NEAR(598, doors[0].cube.maxX, 1e-6) << "the right gap";
        }
}

}  // namespace
