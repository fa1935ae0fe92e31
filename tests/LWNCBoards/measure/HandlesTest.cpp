// The edge machinings of the part layout: back grooves and rabbets, drawer-bottom grooves, rabbets of a
// back panel, mitres of inclined edges, chamfers and grip bevels of fronts, handle drillings and grip
// grooves, position frames of joined parts and notch cut-outs.

#include <gtest/gtest.h>

#include "GroovesAndHandlesTestFixture.h"

namespace {

using namespace grooves_and_handles_test_shared;

// A handle the drawing lacks comes from the sample handle libraries, only its definition; one that no
// library holds makes nothing.
TEST_F(GroovesAndHandlesTest, AHandleMissingInTheDrawingIsImportedFromTheLibrariesAndPlacedByItsExtent)
{
    const std::filesystem::path source = SourceDir();
    std::filesystem::create_directories(programDir() / "Libraries" / "lw");
    std::filesystem::copy(std::filesystem::path(source) / "data" / "Libraries" / "lw", programDir() / "Libraries" / "lw",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    IHostDocument& doc = Host().Document();
    FrontNode node;
    FrontElement door;
    door.SetState(1);
    door.SetHandleCount(1);
    door.SetHandleHorizontalLetter(0, 'm');
    door.SetHandleVerticalLetter(0, 'u');
    door.SetHandlePositionValue(0, 50);
    MakeBoard(3, 600, 700, 19);

    door.SetHandleName("No-Such-Handle");
    node.SetDoor(door);
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(nullptr, doc.GetNamedObject("Bar-Handle-96")) << "nothing else imported";

    door.SetHandleName("Bar-Handle-96");
    node.SetDoor(door);
    ASSERT_EQ(nullptr, doc.GetNamedObject("Bar-Handle-96"));
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    ASSERT_NE(nullptr, doc.GetNamedObject("Bar-Handle-96")) << "imported";
    EXPECT_EQ(nullptr, doc.GetNamedObject("Bar-Handle-192")) << "only the named definition";
    const SymbolExtent symbol("Bar-Handle-96");
    ASSERT_TRUE(symbol.HasBounds());
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    const WorldCube& cube = symbol.GetCube();
    EXPECT_NEAR((600 - cube.minX - cube.maxX) / 2.0, made[0].At().x, 1e-9) << "centred by the library extent";
    EXPECT_NEAR(50, made[0].At().y, 1e-9);
}

// The leaves of a pair mirror each other: a bar across the leaf by its ends, an upright bar by its pattern's
// line whatever the symbol's extent beside it (the sample's bars stand before their plane, their face above
// their screws).
TEST_F(GroovesAndHandlesTest, AnInnerHandleOfADoubleDoorSitsOnTheEdgeAwayFromEachLeafsHinge)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    MakeHandleSymbol("Standing bar", 0, 148, -10, 0, 30);
    const struct {
        const char* handle;
        double angle;
        char row;
        double left, right, y;  // x on the leaves with board positions 2 and 3, y on both
    } cases[] = {
        {"Bar", 0, 'o', 40, 500 - 40 - (-10 + 138), 700 - 60},
        {"Standing bar", 0, 'o', 40, 500 - 40 - 148, 700 - 60},
        {"Standing bar", 90, 'o', 40, 500 - 40, 700 - 60 - 148},
        {"Standing bar", 90, 'm', 40, 500 - 40, 60 + 350 - 74},
        {"Bar", 90, 'u', 40, 500 - 40, 60},
    };
    for (const auto& c : cases) {
        FrontNode node;
        FrontElement door;
        door.SetState(2);
        door.SetHandleName(c.handle);
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, 'i');
        door.SetHandleVerticalLetter(0, c.row);
        door.SetHandlePositionValue(0, 60);
        door.SetHandleHorizontalOffset(0, 40);
        door.SetHandleRotation(0, c.angle);
        node.SetDoor(door);
        // The leaves' boards carry the position their builder gave them by the hinge: 2 left, 3 right.
        for (const auto& [position, x] : {std::pair{2, c.left}, std::pair{3, c.right}}) {
            SCOPED_TRACE(testing::Message() << c.handle << " at " << c.angle << " row " << c.row << ", board position "
                                            << position);
            fPart = PartListRecord();
            fPart.SetBoardPosition(position);
            Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
            fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
            MakeBoard(3, 500, 700, 19);
            EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
            const auto made = Objects();
            ASSERT_EQ(1u, made.size());
            EXPECT_NEAR(x, made[0].At().x, 1e-9);
            EXPECT_NEAR(c.y, made[0].At().y, 1e-9);
        }
    }
}

// As the drawing stands it: a bar at a plain leaf's free edge that, lying across, would reach over the
// leaf's middle (40 in + 148 long on a leaf under 376 wide) stands upright 40 in from that edge, its
// pattern running down from 60 below the top; a wider leaf, a door hinged at its top and a leaf lower than
// the bar is long (upright its holes would fall off it) keep the design's bar lying across.
TEST_F(GroovesAndHandlesTest, ABarTooLongForANarrowLeafsFreeHalfIsDrilledUprightAtItsFreeEdge)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    const struct {
        const char* name;
        int state;
        char column;
        int position;  // the board position its builder gave the leaf: 2 hinged left, 3 right, 6 neither
        double width;
        double angle, x, y;
        double offset = 40;  // the bar's end from the free edge, as designed
        double height = 700;
    } cases[] = {
        {"door 350 hinged left", 1, 'r', 2, 350, 90, 40, 700 - 60 - 128},
        {"door 350 hinged right", 1, 'l', 3, 350, 90, 350 - 40, 700 - 60 - 128},
        {"double door's left leaf 296.5", 2, 'i', 2, 296.5, 90, 40, 700 - 60 - 128},
        {"double door's right leaf 296.5", 2, 'i', 3, 296.5, 90, 296.5 - 40, 700 - 60 - 128},
        {"door 376 hinged left", 1, 'r', 2, 376, 0, 40, 700 - 60},
        {"door 350 hinged at its top", 1, 'r', 6, 350, 0, 40, 700 - 60},
        // Set at the very edge, or nearer it than the bar is wide (30), the upright bar stands its width in,
        // its screws on the board.
        {"door 280 hinged right, the bar at its edge", 1, 'l', 3, 280, 90, 280 - 30, 700 - 60 - 128, 0},
        {"door 280 hinged left, the bar 10 in", 1, 'r', 2, 280, 90, 30, 700 - 60 - 128, 10},
        {"door 363 wide and 130.33 high hinged left", 1, 'r', 2, 363, 0, 40, 130.33 - 60, 40, 130.33},
        {"door 350 wide and 150 high hinged left", 1, 'r', 2, 350, 90, 40, (150 - 128) / 2.0, 40, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrontNode node;
        node.SetDoor(BarDoor(c.state, c.column, 'o', 60, c.offset));
        fPart = PartListRecord();
        fPart.SetBoardPosition(c.position);
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(3, c.width, c.height, 19);
        EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        const auto made = Objects();
        ASSERT_EQ(1u, made.size());
        double degrees = 0, radians = 0;
        PIOBaseHandler(made[0].object).GetRotation(degrees, radians);
        EXPECT_NEAR(c.angle, degrees, 1e-9);
        EXPECT_NEAR(c.x, made[0].At().x, 1e-9);
        EXPECT_NEAR(c.y, made[0].At().y, 1e-9);
    }
}

TEST_F(GroovesAndHandlesTest, AHandleArticleIsLookedUpPlainThenWithoutDotsAndBlanksElseCutAtItsFirstDot)
{
    MakeHandleSymbol("Knob", -10, 10, -10, 10, 30, "123.45 67");
    const struct {
        const char* row;  // the catalogue's one row
        const char* pattern;
        const char* expected;
    } cases[] = {{"123.45 67", "Knob 96.1", "Knob 96"}, {"1234567", "K2", "K2"}, {"999", "K3", "123"}};
    for (const auto& c : cases) {
        fMeasure.HandlePatternLookup = [&](const TXString& key, TXString& text) {
            if (!key.EqualExact(c.row))
                return false;
            text = c.pattern;
            return true;
        };
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        FrontNode node;
        FrontElement door;
        door.SetState(1);
        door.SetHandleName("Knob");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, 'm');
        door.SetHandleVerticalLetter(0, 'm');
        node.SetDoor(door);
        MakeBoard(3, 600, 700, 19);
        fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0);
        const auto made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_EQ(c.expected, made[0].Text("BohrBildTyp")) << c.row;
        EXPECT_EQ("Knob", made[0].Text("ArtikelNr"));
        EXPECT_NEAR(300, made[0].At().x, 1e-9) << "in the middle";
        EXPECT_NEAR(350, made[0].At().y, 1e-9);
    }
}

TEST_F(GroovesAndHandlesTest, AHorizontalFrameMemberSkipsSideHandlesOfASquareSymbolUnderLetterV)
{
    MakeHandleSymbol("Knob", -10, 10, -10, 10, 30);
    FrontNode node;
    FrontElement door;
    door.SetState(1);
    door.SetHandleName("Knob");
    door.SetHandleCount(1);
    door.SetHandleHorizontalLetter(0, 'l');
    door.SetHandleVerticalLetter(0, 'm');
    door.SetFrameType('V');
    door.SetFrameValueA(80);
    node.SetDoor(door);
    MakeBoard(15, 600, 80, 19);
    EXPECT_EQ(-1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), true, true, 0));
    EXPECT_TRUE(Objects().empty());
}

TEST_F(GroovesAndHandlesTest, AFlatHandleMakesAGripGrooveOnlyAlongAnEdge)
{
    MakeHandleSymbol("Profile", 0, 400, 0, 20, 0, "GP-1", 400);
    FrontNode node;
    FrontElement door = GripProfileDoor('r', 'u');
    door.SetHandleRailFloorDistance(5);
    node.SetDoor(door);
    MakeBoard(3, 600, 700, 19);
    EXPECT_EQ(-1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0)) << "right bottom";
    EXPECT_TRUE(Objects().empty());

    node.GetDoor().SetHandleVerticalLetter(0, 'm');
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ("LW NC Horizontal Dado", made[0].type);
    EXPECT_NEAR(0, made[0].At().x, 1e-9);
    EXPECT_NEAR(0, made[0].At().y, 1e-9);
    double degrees = 0, radians = 0;
    PIOBaseHandler(made[0].object).GetRotation(degrees, radians);
    EXPECT_NEAR(90, degrees, 1e-9);
    EXPECT_DOUBLE_EQ(400, made[0].Real("LineLength"));
    EXPECT_DOUBLE_EQ(12, made[0].Real("Breite"));
    EXPECT_DOUBLE_EQ(8, made[0].Real("Tiefe"));
    EXPECT_DOUBLE_EQ(5, made[0].Real("AbstandVomRand"));
    EXPECT_EQ("Right", made[0].Text("HorizontalSide"));
}

// Seen from the reverse side the door's left edge lies at the board's right: the groove moves across.
TEST_F(GroovesAndHandlesTest, OnTheReverseSideAGripGrooveAtASideEdgeMovesToTheOtherEdge)
{
    MakeHandleSymbol("Profile", 0, 400, 0, 20, 0, "GP-1", 400);
    const struct {
        char letter;
        bool reverse;
        double x;
        const char* side;
    } cases[] = {{'l', false, 600, "Left"}, {'r', false, 0, "Right"}, {'l', true, 0, "Right"}, {'r', true, 600, "Left"}};
    for (const auto& c : cases) {
        FrontNode node;
        node.SetDoor(GripProfileDoor(c.letter, 'm'));
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(3, 600, 700, 19, 0, 0, 0, c.reverse);
        EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        const auto made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_NEAR(c.x, made[0].At().x, 1e-9) << c.letter << c.reverse;
        EXPECT_EQ(c.side, made[0].Text("HorizontalSide")) << c.letter << c.reverse;
    }
}

// ---- position frames ----

TEST_F(GroovesAndHandlesTest, AShelfOnASideIsFramedOnceWithinTheShelfRangeAndCutToTheBoard)
{
    MakeBoard(0, 560, 720, 19);
    fMeasure.ShelfRangeStart = 0;
    fMeasure.ShelfRangeEnd = 720;
    auto contact = [&](const WorldRect& area) {
        FittingContact c;
        c.HasAreas = true;
        c.PartKind = 2;
        c.LeftBoardId = -1;
        c.Area1 = area;
        c.Label = "Shelf";
        fMeasure.FittingContacts.push_back(c);
    };
    contact(WorldRect(320, 0, 301, 560));
    contact(WorldRect(320, 0, 301, 560));
    contact(WorldRect(520, -100, 501, 300));
    contact(WorldRect(20, 500, 1, 900));
    contact(WorldRect(120, 700, 101, 900));
    EXPECT_EQ(0, fMeasure.AddJointPositionFrames());
    auto made = Objects();
    ASSERT_EQ(3u, made.size()) << "the second connector of the same shelf, and a frame beside the board, make none";
    EXPECT_EQ("LW NC Board Frame", made[0].type);
    EXPECT_DOUBLE_EQ(560, made[0].Real("LineLength"));
    EXPECT_DOUBLE_EQ(19, made[0].Real("BoxWidth"));
    EXPECT_EQ("Shelf", made[0].Text("Teilename"));
    EXPECT_EQ(2, PIOBaseHandler(made[0].object).GetLong("Baugruppe"));
    EXPECT_NEAR(0, made[0].At().x, 1e-9);
    EXPECT_NEAR(320 - 9.5, made[0].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(300, made[1].Real("LineLength")) << "cut to the overlap";
    EXPECT_DOUBLE_EQ(60, made[2].Real("LineLength"));

    // Outside the side's shelf range, or measured on the side's reverse entry: no frames.
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    fMeasure.ShelfRangeEnd = 200;
    fMeasure.AddJointPositionFrames();
    EXPECT_EQ(1u, Objects().size()) << "only the frame near the bottom";
    fPart = PartListRecord();
    fMeasure.ShelfRangeEnd = 720;
    MakeBoard(0, 560, 720, 19, 0, 0, 0, true);
    const size_t before = Objects().size();
    fMeasure.AddJointPositionFrames();
    EXPECT_EQ(before, Objects().size());

    // The shelf 301 to 320 is framed where the middle of its height, 310.5, lies within the range.
    const struct {
        double start, end;
        size_t frames;
    } ranges[] = {{300, 720, 1}, {311, 720, 0}, {0, 311, 1}, {0, 310, 0}, {310.5, 310.5, 1}};
    for (const auto& r : ranges) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(0, 560, 720, 19);
        fMeasure.FittingContacts.clear();
        contact(WorldRect(320, 0, 301, 560));
        fMeasure.ShelfRangeStart = r.start;
        fMeasure.ShelfRangeEnd = r.end;
        fMeasure.AddJointPositionFrames();
        EXPECT_EQ(r.frames, Objects().size()) << r.start << " to " << r.end;
    }
    fMeasure.ShelfRangeStart = 0;
    fMeasure.ShelfRangeEnd = 720;
}

// On a unit drawn in elevation a side standing at a slant (its edge more than a degree off a quarter turn)
// takes a shelf's frame as recorded; within a degree of upright or level the frame counts from the side's
// shelf range, here 100 up.
TEST_F(GroovesAndHandlesTest, ASlantedSidesFrameSkipsTheShelfRangeBeyondADegreeOffAQuarterTurn)
{
    fMeasure.UnitOutlineKind = 2;
    const struct {
        double edgeAngle;
        double y;
    } cases[] = {{0, 210.5}, {1, 210.5}, {45, 310.5}, {88.5, 310.5}, {89.5, 210.5}, {-89.5, 210.5}, {135, 310.5}};
    for (const auto& k : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(0, 560, 720, 19);
        fMeasure.FittingContacts.assign(1, ShelfOnTheSide(WorldRect(320, 0, 301, 560)));
        fMeasure.ShelfRangeStart = 100;
        fMeasure.PartEdgeAngle = k.edgeAngle;
        fMeasure.AddJointPositionFrames();
        const auto made = Objects();
        ASSERT_EQ(1u, made.size()) << k.edgeAngle;
        EXPECT_NEAR(k.y, made[0].At().y, 1e-9) << k.edgeAngle;
    }
    fMeasure.PartEdgeAngle = 0;
    fMeasure.UnitOutlineKind = 0;
}

// A shelf reaching past the side's front and back (both corners of its frame off the board): a unit of
// a plain rectangle shows it cut to the side; on a polygonal unit's side such a frame is left out.
TEST_F(GroovesAndHandlesTest, AFrameReachingPastBothEndsIsCutToTheBoardOnARectangularUnit)
{
    Extended2DPoly rectangle{600, 720, 1};
    Extended2DPoly polygon;
    polygon.AppendEdge(WorldPt(0, 0), WorldPt(600, 0), 2);
    polygon.AppendEdge(WorldPt(600, 0), WorldPt(600, 720), 4);
    polygon.AppendEdge(WorldPt(600, 720), WorldPt(100, 720), 1);
    polygon.AppendEdge(WorldPt(100, 720), WorldPt(0, 620), 1);
    polygon.AppendEdge(WorldPt(0, 620), WorldPt(0, 0), 3);
    const struct {
        Extended2DPoly* outline;
        int32_t kind;
        size_t frames;
    } cases[] = {{&rectangle, 1, 1}, {&polygon, 1, 0}, {nullptr, 0, 1}};
    for (const auto& k : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(0, 560, 720, 19);
        fMeasure.UnitOutline = k.outline;
        fMeasure.UnitOutlineKind = k.kind;
        fMeasure.FittingContacts.assign(1, ShelfOnTheSide(WorldRect(320, -10, 301, 570)));
        fMeasure.AddJointPositionFrames();
        const auto made = Objects();
        ASSERT_EQ(k.frames, made.size()) << "outline " << (k.outline ? k.outline->GetVertexCount() : 0);
        if (!made.empty()) {
            EXPECT_DOUBLE_EQ(560, made[0].Real("LineLength")) << "cut to the side";
        }
    }
    fMeasure.UnitOutline = nullptr;
    fMeasure.UnitOutlineKind = 0;
}

// A side whose front face stops 20 short of its back face at the top (a bevelled edge): a shelf under the
// top edge is framed on the workpiece's outline, both faces in plan, not on the shorter face.
TEST_F(GroovesAndHandlesTest, AFrameIsCutToTheWorkpiecesOutlineNotToItsShorterFace)
{
    MeasureBoard& board = MakeBoard(0, 560, 720, 19, 0, 0, 0, false, 20);
    WorldPt start;
    board.CreateOutlinePolygon(start, 0, 0);
    ASSERT_EQ(4, board.GetOutlineCount());
    fMeasure.FittingContacts.assign(1, ShelfOnTheSide(WorldRect(709, 0, 690, 560)));
    fMeasure.AddJointPositionFrames();
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_DOUBLE_EQ(560, made[0].Real("LineLength"));
    EXPECT_DOUBLE_EQ(19, made[0].Real("BoxWidth")) << "the shelf's whole thickness, 10 on the front face";
}

// A bottom cut at 300 from its run: frames come into the piece's own length, with the corrections of
// the partition they were recorded on; a partition takes the board it ends on as that board left it.
TEST_F(GroovesAndHandlesTest, FramesMoveByTheJointOffsetAndFollowThePartitionsTermination)
{
    FrontNode node;
    node.SetId(7);
    node.SetFirstSideDimension(40);
    fMeasure.FrontRoot = &node;
    auto pin = std::make_shared<FittingRecord>();
    pin->SetSide('l');
    const struct {
        const char* what;
        bool onPartition, paired;
        int32_t termination, firstNeighbour;
        double atX;  // -1: no frame
    } cases[] = {
        {"a joined part, moved by the joint offset", false, false, 0, 0, 50},
        {"a partition ending on the board", true, false, 0, 0, 50},
        {"a partition ending on a board of its own", true, false, 2, 0, -1},
        {"the board starts at a paired partition", true, true, 0, 7, 70},
    };
    for (const auto& k : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MeasureBoard& board = MakeBoard(1, 800, 560, 19);
        CuttingListInfo record = board.GetRecord();
        record.SetAuxReal(300);
        record.SetAuxIntegers(k.firstNeighbour, 0);
        board.SetRecord(record);
        node.SetPaired(k.paired);
        node.SetAbschlussKind1(k.termination);
        FittingContact c;
        c.HasAreas = true;
        c.PartKind = 5;
        c.OnPartition = k.onPartition;
        c.NodeId = 7;
        c.Fitting = pin;
        (k.onPartition ? c.TopBoardId : c.LeftBoardId) = board.GetBoardId();
        c.Area1 = WorldRect(560, 350, 0, 369);
        fMeasure.FittingContacts.assign(1, c);
        fMeasure.AddJointPositionFrames();
        const auto made = Objects();
        if (k.atX < 0) {
            EXPECT_TRUE(made.empty()) << k.what;
            continue;
        }
        ASSERT_EQ(1u, made.size()) << k.what;
        EXPECT_NEAR(k.atX, made[0].At().x, 1e-9) << k.what;
    }

    // The partition itself, standing on the bottom the contact came from.
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    MeasureBoard& partition = MakeBoard(5, 560, 720, 19);
    node.SetPaired(false);
    node.SetAbschlussKind1(2);
    node.SetKBUFlag(true);
    fMeasure.CurrentNode = &node;
    FittingContact c;
    c.HasAreas = true;
    c.PartKind = 1;
    c.OnPartition = true;
    c.NodeId = 7;
    c.Fitting = pin;
    c.BoardObject = partition.GetBoardObject();
    c.Extra0 = {100, 100};
    c.Flag173 = true;
    c.Area4 = WorldRect(0, 10, 19, 570);
    fMeasure.FittingContacts.assign(1, c);
    fMeasure.AddJointPositionFrames();
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(10, made[0].At().x, 1e-9);
    EXPECT_DOUBLE_EQ(550, made[0].Real("LineLength")) << "cut to the partition";
    EXPECT_DOUBLE_EQ(19, made[0].Real("BoxWidth"));
}

TEST_F(GroovesAndHandlesTest, TheSlopeFactorIsHowMuchLongerTheSlopedTopRuns)
{
    Extended2DPoly outline;
    outline.AppendEdge(WorldPt(0, 0), WorldPt(400, 0), 2);
    outline.AppendEdge(WorldPt(400, 0), WorldPt(400, 1000), 4);
    outline.AppendEdge(WorldPt(400, 1000), WorldPt(0, 700), 1);
    outline.AppendEdge(WorldPt(0, 700), WorldPt(0, 0), 3);
    fMeasure.UnitOutline = &outline;
    fMeasure.UnitOutlineKind = 2;
    EXPECT_DOUBLE_EQ(1.25, fMeasure.SlopeFactor());
    fMeasure.UnitOutlineKind = 0;
    EXPECT_DOUBLE_EQ(1, fMeasure.SlopeFactor()) << "a plan outline has no slope";
    fMeasure.UnitOutline = nullptr;
}

// A side notched at its front foot: a shelf frame across the notch is cut around it, not over it.
TEST_F(GroovesAndHandlesTest, AFrameOverANotchOfTheBoardIsCutAroundIt)
{
    MeasureBoard& board = MakeBoard(0, 560, 720, 19);
    const WorldPt3 front[6] = {{60, 0, 0}, {560, 0, 0}, {560, 720, 0}, {0, 720, 0}, {0, 100, 0}, {60, 100, 0}};
    const WorldPt3 back[6] = {{60, 0, 19}, {560, 0, 19}, {560, 720, 19}, {0, 720, 19}, {0, 100, 19}, {60, 100, 19}};
    board.SetFaces(front, 6, back, 6);
    fMeasure.FittingContacts.push_back(ShelfOnTheSide(WorldRect(90, 0, 71, 560)));
    EXPECT_EQ(0, fMeasure.AddJointPositionFrames());
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(60, made[0].At().x, 1e-9) << "starts behind the notch";
    EXPECT_NEAR(500, made[0].Real("LineLength"), 1e-9);
    EXPECT_NEAR(19, made[0].Real("BoxWidth"), 1e-9);
}

// A partition takes the parts joined on the face it is measured on; a paired one only from the side it is
// measured from, so its pair is framed on one entry.
TEST_F(GroovesAndHandlesTest, APairedPartitionIsFramedOnlyFromTheSideItIsMeasuredFrom)
{
    const struct {
        bool paired, fromRight, reverse, joinedLeft;
        size_t frames;
    } cases[] = {
        {false, false, false, true, 1}, {false, false, true, true, 0}, {false, false, false, false, 0},
        {false, false, true, false, 1}, {true, true, false, true, 1},  {true, true, true, false, 0},
        {true, false, false, true, 0},  {true, false, true, false, 1},
    };
    for (const auto& k : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MeasureBoard& board = MakeBoard(5, 560, 720, 19, 0, 0, 0, k.reverse);
        fMeasure.PartitionPaired = k.paired;
        fMeasure.PartitionFromRight = k.fromRight;
        FittingContact c;
        c.HasAreas = true;
        c.PartKind = 2;
        (k.joinedLeft ? c.LeftBoardId : c.RightBoardId) = board.GetBoardId();
        (k.joinedLeft ? c.RightBoardId : c.LeftBoardId) = 999;
        c.Area1 = WorldRect(320, 0, 301, 560);
        fMeasure.FittingContacts.assign(1, c);
        fMeasure.AddJointPositionFrames();
        EXPECT_EQ(k.frames, Objects().size())
            << "paired " << k.paired << " from right " << k.fromRight << " reverse " << k.reverse << " left "
            << k.joinedLeft;
    }
}

// ---- notches ----

TEST_F(GroovesAndHandlesTest, NotchesBecomeCutOutsMirroredOnTheRightSideAndNoneBelowTheBoard)
{
    MakeBoard(0, 560, 720, 19);
    fMeasure.CreateNotchCutOuts({WorldPt3(60, 100, 0), WorldPt3(60, -10, -50)}, {}, 0, false);
    fMeasure.CreateNotchCutOuts({WorldPt3(60, 100, 0)}, {}, 0, false);
    auto made = Objects();
    ASSERT_EQ(1u, made.size()) << "below the board, and measured twice, make none";
    EXPECT_EQ("LW NC Cut Out", made[0].type);
    EXPECT_NEAR(0, made[0].At().x, 1e-9);
    EXPECT_NEAR(0, made[0].At().y, 1e-9);
    const double corners[8] = {0, 0, 60, 0, 60, 100, 0, 100};
    const char* names[8] = {"Point01X", "Point01Y", "Point02X", "Point02Y", "Point03X", "Point03Y", "Point04X", "Point04Y"};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(corners[i], made[0].Real(names[i])) << names[i];

    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    MakeBoard(31, 560, 720, 19);
    fMeasure.CreateNotchCutOuts({WorldPt3(60, 100, 0)}, {WorldPt3(30, 720, 650)}, 0, true);
    made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_NEAR(560, made[0].At().x, 1e-9);
    EXPECT_NEAR(100, made[0].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(-60, made[0].Real("Point02X"));
    EXPECT_DOUBLE_EQ(-100, made[0].Real("Point03Y"));
    EXPECT_NEAR(0, made[1].At().x, 1e-9) << "the back edge's notch at the other end";
    EXPECT_DOUBLE_EQ(30, made[1].Real("Point02X"));
    EXPECT_NEAR(650, made[1].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(70, made[1].Real("Point03Y"));

    // A left side's back notch, 650 to 720 high, is cut from the back end down over its height.
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    MakeBoard(0, 560, 720, 19);
    fMeasure.CreateNotchCutOuts({}, {WorldPt3(30, 720, 650)}, 0, false);
    made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(560, made[0].At().x, 1e-9);
    EXPECT_NEAR(720, made[0].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(-30, made[0].Real("Point02X"));
    EXPECT_DOUBLE_EQ(-70, made[0].Real("Point03Y"));
}

TEST_F(GroovesAndHandlesTest, TheUnitsPlinthNotchIsCutIntoTheSidesShiftedByTheBottomAtBCorners)
{
    CabinetUnit unit;
    unit.SetHasPlinth(true);
    unit.SetPlinthNotchFront(60);
    unit.SetPlinthNotchFrontHeight(100);
    unit.SetCornerKindBottomRight('B');
    fMeasure.Unit = &unit;
    fMeasure.UnitBottomThickness = 19;
    MakeBoard(0, 560, 720, 19);
    fMeasure.AddNotchCutOuts();
    fMeasure.AddNotchCutOuts();
    MakeBoard(31, 560, 720, 19);
    fMeasure.BoardReverseSide = false;
    fMeasure.AddNotchCutOuts();
    fMeasure.BoardReverseSide = true;
    fMeasure.AddNotchCutOuts();
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(2u, made.size()) << "once per side, and none on the reverse side of a side";
    EXPECT_NEAR(0, made[0].At().x, 1e-9);
    EXPECT_NEAR(0, made[0].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(60, made[0].Real("Point03X"));
    EXPECT_DOUBLE_EQ(100, made[0].Real("Point03Y"));
    EXPECT_NEAR(560, made[1].At().x, 1e-9) << "mirrored";
    EXPECT_NEAR(100 - 19, made[1].At().y, 1e-9) << "the bottom's thickness off at a 'B' corner";
    EXPECT_DOUBLE_EQ(-60, made[1].Real("Point03X"));
    EXPECT_DOUBLE_EQ(-100, made[1].Real("Point03Y"));
}

TEST_F(GroovesAndHandlesTest, APartitionUnderATraverseIsNotchedForItAndTheFrontTreeStaysAsItWas)
{
    // A 900 x 720 unit divided in two side by side: the partition stands on the bottom and runs up to a
    // lying front traverse 19 high and 100 deep, 5 below the top.
    CabinetUnit unit;
    unit.SetHasFrontTraverse(true);
    unit.SetFrontTraverseThickness(19);
    unit.SetFrontTraverseDepth(100);
    unit.SetFrontTraverseRecessTop(5);
    auto owned = std::make_unique<FrontNode>();
    FrontNode* root = owned.get();
    root->SetId(0);
    root->SetOrientation('V');
    root->SetOutline(Extended2DPoly(900, 720, 1));
    unit.GetFrontAufteilungModel()->SetRootNode(std::move(owned));
    for (int i = 1; i <= 2; ++i)
        root->AddChild("1", nullptr)->SetId(i);
    root->LinkNeighbours();
    FrontNode* partition = root->GetFirstChild();
    TXString before;
    root->WriteFrontCode(before, &unit);

    fMeasure.Unit = &unit;
    MakeBoard(5, 560, 720, 19);
    fMeasure.CurrentNode = partition;
    fMeasure.CurrentNodeId = 1;
    for (bool reverse : {false, true}) {
        fMeasure.ReverseSide = reverse;
        fMeasure.AddNotchCutOuts();
    }
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(1u, made.size()) << "one entry of the partition, notched for the traverse";
    EXPECT_DOUBLE_EQ(100, made[0].Real("Point03X"));
    EXPECT_DOUBLE_EQ(19, std::fabs(made[0].Real("Point03Y")));

    TXString after;
    root->WriteFrontCode(after, &unit);
    EXPECT_EQ(std::string(before.c_str()), std::string(after.c_str()));
    EXPECT_EQ(2, root->CountChildren());
    EXPECT_EQ(partition->GetNextSibling(), root->GetLastChild());

    // Without a traverse no node is added.
    EXPECT_TRUE(partition->AddTemporaryTraverseNodes(CabinetUnit()).empty());
}

// A knob at a top corner of a framed door, on the top rail: a square knob under letter V is left to the
// stile, and one further along than the rail is wide lies off the rail; else the rail drills it at its corner.
TEST_F(GroovesAndHandlesTest, ACornerKnobIsDrilledOnTheRailOnlyWhenItLiesThereAndTheStileDoesNotTakeIt)
{
    MakeHandleSymbol("Knob", -10, 10, -10, 10, 30);
    const struct {
        char frame;
        double along;
        bool drilled;
    } cases[] = {{'V', 0, false}, {'H', 0, true}, {'H', 100, false}, {'H', 60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.along);
        const size_t before = Objects().size();
        FrontNode node;
        FrontElement door;
        door.SetState(1);
        door.SetHandleName("Knob");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, 'l');
        door.SetHandleVerticalLetter(0, 'o');
        door.SetHandlePositionValue(0, c.along);
        door.SetFrameType(c.frame);
        door.SetFrameValueA(80);
        node.SetDoor(door);
        MakeBoard(15, 600, 80, 19);
        EXPECT_EQ(c.drilled ? 0 : -1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), true, true, 0));
        const auto made = Objects();
        ASSERT_EQ(before + (c.drilled ? 1u : 0u), made.size());
        if (c.drilled) {
            EXPECT_NEAR(600 - c.along, made.back().At().x, 1e-9) << "along from the rail's end at 600";
            EXPECT_NEAR(80, made.back().At().y, 1e-9);
        }
    }
}

}  // namespace
