// The edge machinings of the part layout: back grooves and rabbets, drawer-bottom grooves, rabbets of a
// back panel, mitres of inclined edges, chamfers and grip bevels of fronts, handle drillings and grip
// grooves, position frames of joined parts and notch cut-outs.

#include <gtest/gtest.h>

#include "GroovesAndHandlesTestFixture.h"

namespace {

using namespace grooves_and_handles_test_shared;

// ---- grooves and rabbets ----

TEST_F(GroovesAndHandlesTest, ASideGetsItsBackGrooveAlongTheBackEdgeOnce)
{
    // A left side: 560 deep (x), 720 high (y); its back edge at x 560.
    WorkpiecePlacement = WorldPt(100, 50);
    MakeBoard(0, 560, 720, 19, 8, 10, 15);
    EXPECT_EQ(0, fMeasure.AddBackGroove(0));
    EXPECT_EQ(0, fMeasure.AddBackGroove(0)) << "measured again";
    const auto made = Objects();
    ASSERT_EQ(1u, made.size()) << "the registry refuses the second groove";
    EXPECT_EQ(KindName(21984), made[0].type);
    EXPECT_DOUBLE_EQ(8, made[0].Real("Breite"));
    EXPECT_DOUBLE_EQ(10, made[0].Real("Tiefe"));
    EXPECT_DOUBLE_EQ(15, made[0].Real("Abstand"));
    EXPECT_FALSE(made[0].Bool("EingesetztStart"));
    EXPECT_FALSE(made[0].Bool("EingesetztEnde"));
    EXPECT_NEAR(100, made[0].At().x, 1e-9) << "moved by the workpiece's placement; its path stays the board's";
    EXPECT_NEAR(50, made[0].At().y, 1e-9);
    const auto path = made[0].Path();
    ASSERT_EQ(4u, path.size());
    EXPECT_NEAR(560 - 23, MinX(path), 1e-9);
    EXPECT_NEAR(560 - 15, MaxX(path), 1e-9);
    EXPECT_NEAR(0, MinY(path), 1e-9);
    EXPECT_NEAR(720, MaxY(path), 1e-9);
}

TEST_F(GroovesAndHandlesTest, GrooveValuesDecideBetweenDadoRabbetAndNothing)
{
    const struct {
        double w, d, a;
        bool reverse;
        const char* type;  // null: nothing
    } cases[] = {{8, 10, 15, false, "dado"}, {8, 10, 0, false, "rabbet"}, {8, 10, -2, false, "rabbet"},
                 {0, 10, 15, false, nullptr},      {8, 0, 15, false, nullptr},  {8, 10, 15, true, nullptr}};
    for (const auto& c : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(0, 560, 720, 19, c.w, c.d, c.a, c.reverse);
        fMeasure.AddBackGroove(0);
        const auto made = Objects();
        if (!c.type) {
            EXPECT_TRUE(made.empty()) << c.w << " " << c.d << " " << c.reverse;
            continue;
        }
        ASSERT_EQ(1u, made.size()) << c.a;
        const std::string type = KindName(std::string(c.type) == "rabbet" ? 21962 : 21984);
        EXPECT_EQ(type, made[0].type) << c.a;
        EXPECT_DOUBLE_EQ(c.w, made[0].Real("Breite"));
        EXPECT_DOUBLE_EQ(c.d, made[0].Real("Tiefe"));
    }
}

TEST_F(GroovesAndHandlesTest, AStoppedGrooveStartsAfterTheInsetAtASideWithSideCorners)
{
    CabinetUnit unit;
    unit.SetCornerKindBottomLeft('S');
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetLB(true);
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(30);
    fMeasure.Unit = &unit;
    MakeBoard(0, 560, 720, 19, 8, 10, 15);
    fMeasure.AddBackGroove(0);
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_TRUE(made[0].Bool("EingesetztStart"));
    EXPECT_FALSE(made[0].Bool("EingesetztEnde"));
    const auto path = made[0].Path();
    EXPECT_NEAR(30, MinY(path), 1e-9);
    EXPECT_NEAR(720, MaxY(path), 1e-9);
}

// A partition has back fields on both its faces: each entry grooves the fields on its own face only, the
// main entry those right of it (their left neighbour is the partition), the reverse entry those left of it.
TEST_F(GroovesAndHandlesTest, APartitionGroovesOnlyTheBackFieldsOfTheFaceItIsMeasuredOn)
{
    const auto outline = [](double low, double high) { return BandOutline(300, low, high); };
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, -3, -4);
    root.SetOutline(outline(0, 720));
    FrontNode* left = root.AddChild("300", nullptr);
    left->SetId(1);
    left->SetSideNeighbours(-1, 3, -3, -4);
    left->SetOutline(outline(0, 300));
    left->SetElementFlag(true);
    FrontNode* right = root.AddChild("420", nullptr);
    right->SetId(2);
    right->SetSideNeighbours(3, -2, -3, -4);
    right->SetOutline(outline(400, 720));
    right->SetElementFlag(true);
    FrontNode partition;
    partition.SetId(3);
    partition.SetSideNeighbours(-1, -2, -3, -4);

    CabinetUnit unit;
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetLB(true);  // the back fields are looked at
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(30);
    fMeasure.Unit = &unit;
    fMeasure.FrontRoot = &root;
    fMeasure.CurrentNode = &partition;
    const struct {
        bool reverse;
        double low, high;
    } cases[] = {{false, 400, 720}, {true, 0, 300}};
    for (const auto& c : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(5, 560, 720, 19, 8, 10, 15, c.reverse);
        fMeasure.BackFieldNodeList.Setup(3, c.reverse, 0, 0, 720);
        fMeasure.BackFieldNodeList.Fill(&root);
        fMeasure.AddBackGroove(0);
        const auto made = Objects();
        ASSERT_EQ(1u, made.size()) << c.reverse;
        const auto path = made[0].Path();
        EXPECT_NEAR(c.low, MinY(path), 1e-9) << c.reverse;
        EXPECT_NEAR(c.high, MaxY(path), 1e-9) << c.reverse;
    }
    // A field that begins past the board's end (740 on a board 720 long) grooves nothing; the one beside the
    // board is grooved as before, and a field reaching past the end is cut at it.
    FrontNode* above = root.AddChild("160", nullptr);
    above->SetId(4);
    above->SetSideNeighbours(3, -2, -3, -4);
    above->SetOutline(outline(740, 900));
    above->SetElementFlag(true);
    right->SetOutline(outline(400, 760));
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    MakeBoard(5, 560, 720, 19, 8, 10, 15, false);
    fMeasure.BackFieldNodeList.Setup(3, false, 0, 0, 720);
    fMeasure.BackFieldNodeList.Fill(&root);
    fMeasure.AddBackGroove(0);
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(400, MinY(made[0].Path()), 1e-9);
    EXPECT_NEAR(720, MaxY(made[0].Path()), 1e-9);
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
}

// A compartment with its back but no outline of its own (a tree read from its code and not laid out) makes no
// back field: a field of 0 to 0 was clamped to the stopped start and cut a second groove across the groove's line
// there, half its width past the stop.
TEST_F(GroovesAndHandlesTest, ACompartmentNotLaidOutMakesNoBackFieldOfItsOwn)
{
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, -3, -4);
    root.SetOutline(BandOutline(600, 0, 720));
    root.SetElementFlag(true);
    FrontNode* compartment = root.AddChild("300", nullptr);
    compartment->SetId(1);
    compartment->SetSideNeighbours(-1, 2, -3, -4);
    compartment->SetElementFlag(true);

    CabinetUnit unit;  // its corners at the sides: the sides run past the top and the bottom
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetLB(true);
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetLT(true);
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(30);
    fMeasure.Unit = &unit;
    fMeasure.FrontRoot = &root;
    MakeBoard(0, 560, 720, 19, 8, 10, 15);
    fMeasure.BackFieldNodeList.Setup(-1, false, 0, 0, 720);
    fMeasure.BackFieldNodeList.Fill(&root);
    fMeasure.AddBackGroove(0);
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_TRUE(made[0].Bool("EingesetztStart"));
    EXPECT_TRUE(made[0].Bool("EingesetztEnde"));
    EXPECT_NEAR(30, MinY(made[0].Path()), 1e-9);
    EXPECT_NEAR(690, MaxY(made[0].Path()), 1e-9);
}

// Two compartments one above the other, a fixed shelf of 19 between them, laid out as the front tree lays
// them out: each outline reaches to the shelf's middle, its board dimensions say how far. The side's back
// fields end at the shelf's faces, one groove each, stopped there; at the carcass they run to the side's own
// ends. Read from the outlines alone they met at the shelf's middle and ran on as one groove over it.
TEST_F(GroovesAndHandlesTest, ABackFieldIsItsCompartmentsOpeningBetweenTheBoardsAroundIt)
{
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, -3, -4);
    root.SetOutline(BandOutline(600, 0, 720));
    root.SetElementFlag(false);
    FrontNode* lower = root.AddChild("360", nullptr);
    lower->SetId(1);
    lower->SetSideNeighbours(-1, -2, 2, -4);
    lower->SetOutline(BandOutline(600, 0, 360));
    lower->SetLowerBoardDimension(19);
    lower->SetUpperBoardDimension(9.5);
    lower->SetElementFlag(true);
    FrontNode* upper = root.AddChild("360", nullptr);
    upper->SetId(2);
    upper->SetSideNeighbours(-1, -2, -3, 2);
    upper->SetOutline(BandOutline(600, 360, 720));
    upper->SetLowerBoardDimension(9.5);
    upper->SetUpperBoardDimension(19);
    upper->SetElementFlag(true);

    CabinetUnit unit;  // its corners at the sides: the side's y is the unit's
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetRT(true);  // the back fields are looked at
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(0);
    fMeasure.Unit = &unit;
    fMeasure.FrontRoot = &root;
    MakeBoard(0, 560, 720, 19, 8, 10, 15);
    fMeasure.BackFieldNodeList.Setup(-1, false, 0, 0, 720);
    fMeasure.BackFieldNodeList.Fill(&root);
    fMeasure.AddBackGroove(0);
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
    auto made = Objects();
    ASSERT_EQ(2u, made.size());
    std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) { return MinY(a.Path()) < MinY(b.Path()); });
    const struct {
        double low, high;
        bool stoppedStart, stoppedEnd;
    } fields[] = {{0, 350.5, false, true}, {369.5, 720, true, false}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fields[i].low, MinY(made[i].Path()), 1e-9);
        EXPECT_NEAR(fields[i].high, MaxY(made[i].Path()), 1e-9);
        EXPECT_EQ(fields[i].stoppedStart, made[i].Bool("EingesetztStart"));
        EXPECT_EQ(fields[i].stoppedEnd, made[i].Bool("EingesetztEnde"));
    }
}

// A side of a slanted unit runs along its body edge (here tan 0.75: 1.25 mm of board per mm of height).
// Leaning in over the bottom (20 thick), its back field begins and ends 20 * 0.75 further along; a sloped
// bottom or top leaning in over the left side (20) likewise.
TEST_F(GroovesAndHandlesTest, ABoardLeaningInOverItsNeighbourGroovesItsFieldTheLeanFurtherAlong)
{
    const auto outline = [](double low, double high) { return BandOutline(300, low, high); };
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, -3, -4);
    root.SetOutline(outline(0, 720));
    root.SetElementFlag(false);
    FrontNode* field = root.AddChild("680", nullptr);
    field->SetId(1);
    field->SetSideNeighbours(-1, -2, -3, -4);
    field->SetOutline(outline(20, 700));
    field->SetElementFlag(true);

    CabinetUnit unit;
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindBottomRight('S');
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetRT(true);  // the back fields are looked at
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(0);
    fMeasure.Unit = &unit;
    fMeasure.FrontRoot = &root;
    fMeasure.UnitBottomThickness = 20;
    fMeasure.UnitLeftThickness = 20;
    // A sloped bottom or top runs tan 0.28 / 0.96, 1 / 0.96 of board per mm of run.
    const double u = 1 / 0.96, lean = 20 * 0.28 * u;
    const struct {
        int32_t kind;
        int32_t outlineKind;
        WorldPt3 edge;
        double low, high;
    } cases[] = {
        {0, 1, {0.6, 0.8, 0}, 35 * 1.25, 715 * 1.25},    // leaning in
        {0, 1, {-0.6, -0.8, 0}, 35 * 1.25, 715 * 1.25},  // the same edge walked downwards
        {0, 1, {-0.6, 0.8, 0}, 20 * 1.25, 700 * 1.25},   // leaning out: no bevel to run across
        {31, 1, {-0.6, 0.8, 0}, 35 * 1.25, 715 * 1.25},  // a right side leaning in
        {31, 1, {0.6, 0.8, 0}, 20 * 1.25, 700 * 1.25},
        {0, 0, {0.6, 0.8, 0}, 20, 700},                   // not a slanted unit
        {1, 1, {0.96, 0.28, 0}, lean * u, (300 + lean) * u},  // a bottom rising from its start leans in
        {1, 1, {0.96, -0.28, 0}, 0, 300 * u},
        {32, 1, {0.96, -0.28, 0}, lean * u, (300 + lean) * u},  // a top falling from it
        {32, 1, {-0.96, -0.28, 0}, 0, 300 * u},                 // rising, walked backwards
    };
    for (const auto& c : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.UnitOutlineKind = c.outlineKind;
        fMeasure.BodyEdgePoints.fill(WorldPt3(0, 0, 0));
        fMeasure.BodyEdgePoints[c.kind == 0 ? 0 : c.kind == 31 ? 3 : c.kind == 1 ? 12 : 15] = c.edge;
        const bool flat = c.kind == 1 || c.kind == 32;
        MakeBoard(c.kind, flat ? 600 : 560, flat ? 560 : 900, 19, 8, 10, 15);
        fMeasure.BackFieldNodeList.Setup(c.kind == 0 ? -1 : c.kind == 31 ? -2 : c.kind == 1 ? -3 : -4, false, 0, 0, 720);
        fMeasure.BackFieldNodeList.Fill(&root);
        fMeasure.AddBackGroove(0);
        const auto made = Objects();
        ASSERT_EQ(1u, made.size()) << c.kind << " " << c.edge.x;
        const auto path = made[0].Path();
        EXPECT_NEAR(c.low, flat ? MinX(path) : MinY(path), 1e-9) << c.kind << " " << c.edge.x << " " << c.edge.y;
        EXPECT_NEAR(c.high, flat ? MaxX(path) : MaxY(path), 1e-9) << c.kind << " " << c.edge.x << " " << c.edge.y;
    }
    fMeasure.UnitOutlineKind = 0;
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
}

TEST_F(GroovesAndHandlesTest, ALyingBackStretcherTakesAHorizontalDadoOrTurnedValues)
{
    // A back stretcher 800 long (x), 100 deep (y).
    fMeasure.UnitBackKind = BackRecord::kGrooved;
    MakeBoard(41, 800, 100, 19, 8, 10, 15, false, 0, 'f');
    fMeasure.AddBackGroove(0);
    auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ("LW NC Horizontal Dado", made[0].type);
    EXPECT_DOUBLE_EQ(800, made[0].Real("LineLength"));
    EXPECT_DOUBLE_EQ(8, made[0].Real("Breite"));
    EXPECT_DOUBLE_EQ(10, made[0].Real("Tiefe"));
    EXPECT_DOUBLE_EQ(15, made[0].Real("AbstandVomRand"));
    double degrees = 0, radians = 0;
    PIOBaseHandler(made[0].object).GetRotation(degrees, radians);
    EXPECT_NEAR(90, degrees, 1e-9);

    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    fMeasure.UnitBackKind = BackRecord::kRebated;
    MakeBoard(41, 800, 100, 19, 8, 10, 15, false, 0, 'f');
    fMeasure.AddBackGroove(0);
    made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ(KindName(21984), made[0].type);
    EXPECT_DOUBLE_EQ(10, made[0].Real("Breite")) << "width and depth exchanged";
    EXPECT_DOUBLE_EQ(8, made[0].Real("Tiefe"));
}

TEST_F(GroovesAndHandlesTest, DrawerBoxPartsGetAStraightGrooveAndTheBottomGroove)
{
    MakeBoard(20, 500, 150, 16, 8, 6, 12);
    EXPECT_EQ(0, fMeasure.AddBackGroove(0));
    EXPECT_EQ(0, fMeasure.AddBackGroove(0));
    fPart.SetDimensions(500, 150, 16);
    fPart.SetDrawerBottomGroove(7, 9, 11);
    EXPECT_EQ(0, fMeasure.AddDrawerBottomGroove());
    EXPECT_EQ(0, fMeasure.AddDrawerBottomGroove());
    const auto made = Objects();
    ASSERT_EQ(2u, made.size());
    const auto groove = made[0].Path();
    EXPECT_NEAR(0, MinX(groove), 1e-9);
    EXPECT_NEAR(500, MaxX(groove), 1e-9);
    EXPECT_NEAR(12, MinY(groove), 1e-9);
    EXPECT_NEAR(20, MaxY(groove), 1e-9);
    EXPECT_DOUBLE_EQ(9, made[1].Real("Breite"));
    EXPECT_DOUBLE_EQ(7, made[1].Real("Tiefe"));
    EXPECT_DOUBLE_EQ(11, made[1].Real("Abstand"));
    EXPECT_NEAR(11, MinY(made[1].Path()), 1e-9);
    EXPECT_NEAR(20, MaxY(made[1].Path()), 1e-9);
}

TEST_F(GroovesAndHandlesTest, ABackPanelIsRabbetedOnTheFlaggedEdgesOnly)
{
    CabinetUnit unit;
    BackRecord& back = *unit.GetBackModel()->GetRecord();
    back.SetBackThickness(16);
    back.SetBackRebateWidth(6);
    back.SetBackRebateLeft(12);
    back.SetBackRebateRight(14);
    back.SetBackRebateTop(10);
    fMeasure.Unit = &unit;
    MakeBoard(8, 600, 700, 16, 0, 0, 0, true);
    fMeasure.BackEdgeMask = 5;
    fMeasure.AddBackPanelRabbets();
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(2u, made.size()) << "left and right";
    EXPECT_DOUBLE_EQ(12, made[0].Real("Breite"));
    EXPECT_DOUBLE_EQ(14, made[1].Real("Breite"));
    for (const Made& m : made) {
        EXPECT_EQ(KindName(21962), m.type);
        EXPECT_DOUBLE_EQ(10, m.Real("Tiefe"));
    }
    // Left: edge face 1 at y 0, moved in to y 12.
    EXPECT_NEAR(0, MinY(made[0].Path()), 1e-9);
    EXPECT_NEAR(12, MaxY(made[0].Path()), 1e-9);
}

TEST_F(GroovesAndHandlesTest, AnEdgeOfTwoSegmentsGetsTwoRabbetsOneOfFourOnlyOne)
{
    MakeBoard(8, 600, 700, 16);
    const WorldPt3 line[8] = {{0, 0, 0}, {200, 0, 0}, {200, 0, 0}, {400, 0, 0}, {400, 0, 0}, {500, 0, 0}, {500, 0, 0}, {600, 0, 0}};
    const WorldPt3 offset[8] = {{0, 5, 0}, {200, 5, 0}, {200, 5, 0}, {400, 5, 0}, {400, 5, 0}, {500, 5, 0}, {500, 5, 0}, {600, 5, 0}};
    fMeasure.AddEdgeRabbet(line, offset, 4, 4, 5, 8);
    EXPECT_EQ(2u, Objects().size());
    fMeasure.AddEdgeRabbet(line + 4, offset + 4, 8, 8, 5, 8);
    EXPECT_EQ(3u, Objects().size()) << "four segments: only the first gets one";
}

// ---- mitres and chamfers ----

TEST_F(GroovesAndHandlesTest, InclinedEdgeFacesGetOneMitreSquareOnesNone)
{
    MakeBoard(32, 800, 500, 19);
    fMeasure.AddSlopedEdgeMitres();
    EXPECT_TRUE(Objects().empty()) << "square edges";

    // The front edge cut at 45 degrees through the 19 mm board.
    MakeBoard(32, 800, 500, 19, 0, 0, 0, false, 19);
    fMeasure.AddSlopedEdgeMitres();
    fMeasure.AddSlopedEdgeMitres();
    auto made = Objects();
    ASSERT_EQ(1u, made.size()) << "once, however often it is measured";
    EXPECT_EQ(KindName(21967), made[0].type);
    EXPECT_NEAR(19, made[0].Real("Breite"), 1e-9);
    EXPECT_NEAR(45, made[0].Real("Winkel"), 1e-9);

    // A sliver of less than a square millimetre.
    fPart = PartListRecord();
    MakeBoard(32, 0.5, 500, 19, 0, 0, 0, false, 1);
    fMeasure.AddSlopedEdgeMitres();
    EXPECT_EQ(1u, Objects().size());
}

// A top's measured face lies the other way round: its front edge drawn in on the measured face leans toward
// the other face, which the saw takes in. The board's program of that face cuts it; a board with no such
// program has it cut from this face, the saw tilted the other way.
TEST_F(GroovesAndHandlesTest, AnEdgeLeaningTowardTheOtherFaceIsCutThereOrHereTiltedTheOtherWay)
{
    PartListRecord otherFace;
    const struct {
        PartListRecord* partner;
        size_t mitres;
        double angle;
    } cases[] = {{nullptr, 1, -45}, {&otherFace, 0, 0}};
    for (const auto& c : cases) {
        fPart = PartListRecord();
        fPart.SetPartner(c.partner);
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(1, 412, 550, 19, 0, 0, 0, false, 19);
        fMeasure.AddSlopedEdgeMitres();
        const auto made = Objects();
        ASSERT_EQ(c.mitres, made.size()) << (c.partner ? "with" : "without") << " a program of the other face";
        if (made.empty())
            continue;
        EXPECT_EQ(KindName(21967), made[0].type);
        EXPECT_NEAR(19, made[0].Real("Breite"), 1e-9);
        EXPECT_NEAR(c.angle, made[0].Real("Winkel"), 1e-9);
        EXPECT_NEAR(531, MinY(made[0].Path()), 1e-9);
        EXPECT_NEAR(550, MaxY(made[0].Path()), 1e-9);
    }
}

TEST_F(GroovesAndHandlesTest, FrontChamfersAreMadeOnTheReverseEntryAndGripBevelsAsMitres)
{
    FrontNode node;
    node.SetId(2);
    FrontElement door;
    door.SetState(1);
    door.SetThickness(19);
    door.SetChamferBit(2, true);  // front face, element side 1 (the top): 4 wide, 2 deep
    door.SetFrontChamfer(0, 4);
    door.SetFrontChamfer(1, 2);
    door.SetFrontChamfer(4, 7);  // the bottom's, whose bit is clear
    door.SetFrontChamfer(5, 7);
    node.SetDoor(door);
    fMeasure.CurrentNode = &node;

    // A front with a back-side program cuts its front face's chamfers there; one without (a drawer front) from
    // its only program, the saw tilted toward the other face.
    PartListRecord otherFace;
    fPart.SetPartner(&otherFace);
    MakeBoard(3, 600, 700, 19);
    EXPECT_EQ(0, fMeasure.AddFrontChamfers());
    EXPECT_TRUE(Objects().empty()) << "the main entry of a front with a back side makes the front face's chamfers not";
    std::vector<Made> made;
    for (const bool reverse : {true, false}) {
        SCOPED_TRACE(reverse ? "the reverse entry" : "a front without a back side");
        fPart = PartListRecord();
        fPart.SetPartner(reverse ? &otherFace : nullptr);
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(3, 600, 700, 19, 0, 0, 0, reverse);
        EXPECT_EQ(0, fMeasure.AddFrontChamfers());
        made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_EQ(KindName(21963), made[0].type);
        EXPECT_NEAR(4, made[0].Real("Breite"), 1e-9);
        const double tilt = std::atan(2.0 / 4) * 180 / M_PI;
        EXPECT_NEAR(reverse ? tilt : -tilt, made[0].Real("Winkel"), 1e-9);
    }

    // A grip bevel 2 wide through the whole panel: a mitre, mirrored on side 4 only.
    for (const int type : {1, 4}) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        FrontElement grip;
        grip.SetState(1);
        grip.SetThickness(19);
        grip.SetHandleRailFlag(true);
        grip.SetHandleRailPosition(type);
        grip.SetHandleRailAngle(90 - std::atan(2.0 / 19) * 180 / M_PI);
        node.SetDoor(grip);
        MakeBoard(3, 600, 700, 19);
        fMeasure.AddFrontChamfers();
        made = Objects();
        ASSERT_EQ(1u, made.size()) << type;
        EXPECT_EQ(KindName(21967), made[0].type);
        EXPECT_NEAR(2, made[0].Real("Breite"), 1e-4);
        EXPECT_EQ(type == 4, made[0].Bool("LaengeSpiegeln")) << type;
    }

    FrontNode empty;
    fMeasure.CurrentNode = &empty;
    EXPECT_EQ(-1, fMeasure.AddFrontChamfers());
    fMeasure.CurrentNode = nullptr;
}

// ---- handles ----

TEST_F(GroovesAndHandlesTest, AHandleDrillingSitsAtItsPositionOncePerPart)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    FrontNode node;
    FrontElement door;
    door.SetState(1);
    door.SetHandleName("Bar");
    door.SetHandleCount(1);
    door.SetHandleHorizontalLetter(0, 'm');
    door.SetHandleVerticalLetter(0, 'u');
    door.SetHandlePositionValue(0, 50);
    door.SetHandleHorizontalOffset(0, 20);
    node.SetDoor(door);
    MakeBoard(3, 600, 700, 19);
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    EXPECT_EQ(-1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0)) << "refused the second time";
    auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ("LW NC Drilling Pattern", made[0].type);
    EXPECT_NEAR((600 - (-10) - 138) / 2.0 - 20, made[0].At().x, 1e-9);
    EXPECT_NEAR(50, made[0].At().y, 1e-9);
    EXPECT_EQ("Bar", made[0].Text("BohrBildTyp")) << "without an article the handle's name";
    EXPECT_EQ(1003, PIOBaseHandler(made[0].object).GetLong("Baugruppe"));

    // From outside, left and right change places: left top becomes right top at x = across.
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    node.GetDoor().SetHandleHorizontalLetter(0, 'l');
    node.GetDoor().SetHandleVerticalLetter(0, 'o');
    fMeasure.HandleBoringFromOutside = true;
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(20, made[0].At().x, 1e-9);
    EXPECT_NEAR(700 - 50, made[0].At().y, 1e-9);
}

// A handle is drilled only where every hole of its pattern lies on the board: a pattern reaching 200 past
// the handle's point is drilled in the middle of a front 600 wide, not from the left column 20 in.
TEST_F(GroovesAndHandlesTest, AHandleWhosePatternsLastHoleRunsOffTheBoardIsNotDrilled)
{
    WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Fittings\\DrillingPatterns\\Bar.txt"),
                   "5\t0\t0\t\t\t\t\t\t\t\t\t\t\t12\t\r\n5\t200\t0\t\t\t\t\t\t\t\t\t\t\t12\t\r\n");
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    const struct {
        char column;
        size_t made;
        double x;
    } cases[] = {{'m', 1, (600 - 128) / 2.0 - 20}, {'l', 0, 0}, {'r', 1, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        FrontNode node;
        node.SetDoor(BarDoor(1, c.column, 'u', 50, 20));
        fPart = PartListRecord();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        WorldPt start;
        MakeBoard(3, 600, 700, 19).CreateOutlinePolygon(start, 0, 0);
        EXPECT_EQ(c.made ? 0 : -1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        const auto made = Objects();
        ASSERT_EQ(c.made, made.size());
        if (c.made) {
            EXPECT_NEAR(c.x, made[0].At().x, 1e-9);
        }
    }
}

// A handle set by its height above the floor is drilled where the drawing puts it: the floor height less
// how high the unit stands at the front (hung at its insertion height, on its plinth when the plinth is
// not in the front layout already, on a bottom cover over the plinth) and the front's lower gap.
TEST_F(GroovesAndHandlesTest, AHandleSetFromTheFloorIsDrilledAtItsHeightAboveTheFloor)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    const struct {
        const char* name;
        double insertion;
        bool plinth;
        int16_t polygonKind;
        bool coverOnPlinth;
        double frontLow, floor;
        double y;
    } cases[] = {
        {"wall unit hung at 1400", 1400, false, 0, false, 0, 1500, 1500 - 1400 - 2},
        {"base unit, its plinth in the front layout", 0, true, 0, false, 100, 700, 700 - 100 - 2},
        {"polygonal unit above its plinth", 0, true, 1, false, 0, 700, 700 - 100 - 2},
        {"base unit on a bottom cover over its plinth", 0, true, 0, true, 100, 700, 700 - 100 - 25 - 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CabinetUnit unit;
        unit.SetInsertionHeight(k.insertion);
        unit.SetHasPlinth(k.plinth);
        unit.SetPlinthHeight(100);
        unit.SetPolygonKind(k.polygonKind);
        unit.GetTopModel()->GetRecord()->SetHasBottomCover(k.coverOnPlinth);
        unit.GetTopModel()->GetRecord()->SetBottomCoverOnPlinth(k.coverOnPlinth);
        fMeasure.Unit = &unit;
        fMeasure.UnitHasPlinth = k.plinth;
        fMeasure.UnitPlinthHeight = 100;
        FrontNode node;
        Extended2DPoly outline;
        outline.AppendEdge(WorldPt(0, k.frontLow), WorldPt(600, k.frontLow), 2);
        outline.AppendEdge(WorldPt(600, k.frontLow), WorldPt(600, k.frontLow + 700), 4);
        node.SetOutline(outline);
        FrontElement door;
        door.SetState(1);
        door.SetTypeCode('a');
        door.SetGap(3, 2);
        door.SetHandleName("Bar");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, 'm');
        door.SetHandleVerticalLetter(0, 'o');
        door.SetHandleFromFloor(0, true);
        door.SetHandleFloorDistance(0, k.floor);
        node.SetDoor(door);
        fPart = PartListRecord();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(3, 600, 700, 19);
        EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        const auto made = Objects();
        if (made.size() != 1u) {
            ADD_FAILURE() << "one drilling on the front";
            continue;
        }
        EXPECT_NEAR(k.y, made[0].At().y, 1e-9) << "from the front's lower edge, as the drawing places it";
    }
    fMeasure.Unit = nullptr;
}

// With dimensioning each drilling gets two position dimensions from the placed workpiece origin, on the
// low side for handles left of the board's middle and the high side otherwise, each further one further out.
TEST_F(GroovesAndHandlesTest, DimensionedHandlesGetTwoPositionDimensionsAtGrowingDistances)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    MakeBoard(3, 600, 700, 19);
    fBoard->SetDimensionOffsetLow(-40);
    fBoard->SetDimensionOffsetHigh(40);
    fMeasure.BohrungMass = true;
    fMeasure.TextSize = 3;
    fMeasure.BeschlagPosClass = "Handle positions";
    WorkpiecePlacement = WorldPt(1000, 500);
    const struct {
        char horizontal, vertical;
        WorldPt at;
        double offset;
    } handles[] = {
        {'r', 'o', WorldPt(20, 650), -40},                     // left of the middle: low side
        {'m', 'u', WorldPt((600 + 10 - 138) / 2.0 - 20, 50), -46},  // low side again, one step out
        {'l', 'o', WorldPt(600 - 20 - 128, 650), 40},            // right of the middle: high side
        {'l', 'u', WorldPt(600 - 20 - 128, 50), 46},
    };
    IHostDocument& doc = Host().Document();
    for (const auto& h : handles) {
        SCOPED_TRACE(std::string(1, h.horizontal) + h.vertical);
        doc.DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = doc.CreateGroup();
        FrontNode node;
        FrontElement door;
        door.SetState(1);
        door.SetHandleName("Bar");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, h.horizontal);
        door.SetHandleVerticalLetter(0, h.vertical);
        door.SetHandlePositionValue(0, 50);
        door.SetHandleHorizontalOffset(0, 20);
        node.SetDoor(door);
        ASSERT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        std::vector<MCObjectHandle> dims;
        for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
            if (doc.GetObjectType(m) == ObjectType::kDimension)
                dims.push_back(m);
        ASSERT_EQ(2u, dims.size());
        const WorldPt directions[2] = {WorldPt(0, -1), WorldPt(-1, 0)};
        for (int i = 0; i < 2; ++i) {
            DimensionGeometry g;
            ASSERT_TRUE(doc.GetDimension(dims[size_t(i)], g));
            EXPECT_EQ(WorldPt(1000, 500), g.points[0]);
            EXPECT_NEAR(1000 + h.at.x, g.points[1].x, 1e-9);
            EXPECT_NEAR(500 + h.at.y, g.points[1].y, 1e-9);
            EXPECT_EQ(directions[i], g.direction);
            EXPECT_NEAR(i == 0 ? h.offset : h.offset / 2, g.startOffset, 1e-9);
            EXPECT_EQ("Handle positions",
                      std::string(Host().Classes().GetClassName(doc.GetClassIndex(dims[size_t(i)])).c_str()));
            EXPECT_EQ(3, doc.GetObjectVariable(dims[size_t(i)], TextVariable::kCharacterSize).realValue);
            EXPECT_FALSE(doc.GetObjectVariable(dims[size_t(i)], LinearDimensionVariable::kVariable1).boolValue);
            EXPECT_FALSE(doc.GetObjectVariable(dims[size_t(i)], LinearDimensionVariable::kVariable7).boolValue);
            EXPECT_TRUE(doc.GetObjectVariable(dims[size_t(i)], LinearDimensionVariable::kVariable8).boolValue);
        }
    }

    // Without dimensioning the drilling comes alone.
    fPart = PartListRecord();
    doc.DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = doc.CreateGroup();
    fMeasure.BohrungMass = false;
    FrontNode node;
    FrontElement door;
    door.SetState(1);
    door.SetHandleName("Bar");
    door.SetHandleCount(1);
    door.SetHandleHorizontalLetter(0, 'r');
    door.SetHandleVerticalLetter(0, 'o');
    node.SetDoor(door);
    ASSERT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    EXPECT_EQ(1u, Objects().size());
}

}  // namespace
