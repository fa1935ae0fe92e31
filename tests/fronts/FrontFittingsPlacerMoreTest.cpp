// The connectors of a unit's front division on the headless drawing: which ends of the built boards get
// them, their "VERB" machining records and the markers their boards leave in the position lists.
#include <gtest/gtest.h>

#include "FrontFittingsPlacerTestFixture.h"

namespace {

using namespace front_fittings_placer_test_shared;

TEST_F(FrontDowelsTest, AShelfEndsDowelsLieAtHalfTheBoardOrAtTheDivisionValueWithTheirRecordsAndMarkers)
{
    struct Case {
        bool centrePins;
        double across;
    } cases[] = {{true, 9.5}, {false, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centrePins);
        Fittings().Clear();
        unit->GetRightSidePositions().Clear();
        SetCenterPins(c.centrePins);
        FrontNode* shelf = BuildDivider('H', 'K');
        shelf->SetDivisionValue(2, 6);
        AddDowel(kCodeFAUF, shelf->GetId(), 'r');
        const EdgeLine3D edge = shelf->GetSecondSideJointEdge(0);
        const std::vector<MachiningRecord> records = PlaceOf(kCodeDUEB);
        ASSERT_EQ(2u, records.size());
        for (const MachiningRecord& r : records) {
            EXPECT_EQ(shelf->GetId(), r.GetComponentId());
            EXPECT_EQ(16, r.GetMachiningKind());
            EXPECT_EQ(11, r.GetItemNumber()) << "a fixed shelf";
            EXPECT_EQ("WP-8x35", r.GetArticleText().bytes());
            EXPECT_EQ(6, r.GetCodeA()) << "the shelf's end";
            EXPECT_EQ(0, r.GetCodeB()) << "the carcass side's hole is the contact's";
            EXPECT_EQ(900, r.GetFace());
            EXPECT_EQ('r', r.GetCode32());
            // Where the NC export's edge and face drillings read them; the plan offset stays 0.
            EXPECT_EQ(22, r.GetOffset().x) << "a square edge adds no depth";
            EXPECT_EQ(12, r.GetOffset().y) << "the side's depth";
            EXPECT_EQ(8, r.GetOffset().z) << "the pin's diameter";
            EXPECT_EQ(0, r.GetValue(0));
            EXPECT_EQ(0, r.GetValue(1));
            EXPECT_NEAR(edge.GetStartPoint().y + c.across, r.GetPosition().Offset().z, 1e-6);
            EXPECT_NEAR(edge.GetStartPoint().x, r.GetPosition().Offset().x, 1e-6) << "at the side's face";
        }
        EXPECT_NEAR(50, records[0].GetPosition().Offset().y - edge.GetMinZ(), 1e-6);
        int markers = 0;
        for (const FittingMarker& m : unit->GetRightSidePositions().GetMarkers())
            if (m.kind == HoleRowPositions::kDowelRow) {
                ++markers;
                EXPECT_EQ(0, m.ignoreExtent);
                EXPECT_NEAR(20, m.extent.top, 1e-9);
            }
        EXPECT_EQ(2, markers) << "in the right carcass side's list";
    }
}

// A stop strip 25 wide between two doors, joined at each end by bolts into sockets, 50 in from the joint's
// ends: its ends are 25 long, too short for two, so each end takes one bolt in its middle, and the records
// count the one bolt and socket the end is drilled for.
TEST_F(FrontDowelsTest, ANarrowStopTakesOneBoltInTheMiddleOfEachEnd)
{
    FrontNode* stop = BuildDivider('V', 'M', false, {}, 0, 0, 25);
    ASSERT_TRUE(stop->GetLFlag());
    // The door before it stands on the bottom and under the top: the stop's ends meet both.
    ASSERT_TRUE(stop->GetPreviousSibling());
    stop->GetPreviousSibling()->SetKBUFlag(true);
    stop->GetPreviousSibling()->SetKBOFlag(true);
    // Its joint edges are its ends, across the strip: the lower one below the upper one.
    const EdgeLine3D lower = stop->GetSecondEndJointEdge(0), upper = stop->GetFirstEndJointEdge(0);
    EXPECT_NEAR(25, lower.GetLength(), 1e-6) << "the lower end";
    EXPECT_NEAR(25, upper.GetLength(), 1e-6) << "the upper end";
    EXPECT_LT(lower.GetMaxY(), upper.GetMinY());
    Fittings().Clear();
    for (const char end : {'l', 'L'}) {
        FittingRecord bolt = Record(kCodeFAUF, stop->GetId(), end, 6);
        bolt.SetT16("BOLT-8");
        bolt.SetArticleId("BOLT-8");
        bolt.SetQuantity(2);
        bolt.SetPositionsText("50 -50");
        bolt.SetD17(24);
        Fittings().Add(bolt);
        FittingRecord socket = Record(kCodeFAUF, stop->GetId(), end, 8);
        socket.SetT16("SOCKET-8");
        socket.SetArticleId("SOCKET-8");
        socket.SetQuantity(2);
        Fittings().Add(socket);
    }
    const double middle = (lower.GetMinX() + lower.GetMaxX()) / 2;
    // By end letter: where along x the bolt's end and its socket's face are drilled.
    std::map<int32_t, std::vector<double>> bolts, sockets;
    for (const MachiningRecord& r : PlaceOf(kCodeDUEB))
        (r.GetArticleText().bytes() == "SOCKET-8" ? sockets : bolts)[r.GetCode32()].push_back(r.GetPosition().Offset().x);
    for (const char end : {'l', 'L'}) {
        SCOPED_TRACE(end);
        ASSERT_EQ(1u, bolts[end].size());
        EXPECT_NEAR(middle, bolts[end][0], 1e-6);
        ASSERT_EQ(1u, sockets[end].size());
        EXPECT_NEAR(middle, sockets[end][0], 1e-6);
        EXPECT_EQ(1, Fittings().Find(kCodeFAUF, stop->GetId(), end, 6)->GetQuantity()) << "the bolts";
        EXPECT_EQ(1, Fittings().Find(kCodeFAUF, stop->GetId(), end, 8)->GetQuantity()) << "the sockets";
    }
}

// Bolts with no cam at a fixed shelf's end: their records drill the bolt's own hole into the shelf's end,
// as deep as it reaches (D17), 50 from the ends of the joint; the socket's hole in the side comes from the
// joint's contact with the side, so no record names the side.
TEST_F(FrontDowelsTest, BoltsIntoSocketsWithoutACamDrillTheShelfsEnd)
{
    FrontNode* shelf = BuildDivider('H', 'K');
    FittingRecord b = Record(kCodeFAUF, shelf->GetId(), 'r', 6);
    b.SetT16("BOLT-8");
    b.SetArticleId("BOLT-8");
    b.SetQuantity(2);
    b.SetD17(24);
    b.SetD25(8);
    b.SetD26(5);
    Fittings().Add(b);
    FittingRecord socket = Record(kCodeFAUF, shelf->GetId(), 'r', 8);
    socket.SetT16("SOCKET-10");
    socket.SetArticleId("SOCKET-10");
    socket.SetQuantity(2);
    socket.SetD15(10);
    socket.SetD25(10);
    Fittings().Add(socket);
    const EdgeLine3D edge = shelf->GetSecondSideJointEdge(0);
    const std::vector<MachiningRecord> records = PlaceOf(kCodeDUEB);
    ASSERT_EQ(2u, records.size());
    std::vector<double> along;
    for (const MachiningRecord& r : records) {
        EXPECT_EQ("BOLT-8", r.GetArticleText().bytes());
        EXPECT_EQ(6, r.GetCodeA()) << "the shelf's end";
        EXPECT_EQ(0, r.GetCodeB()) << "the side's socket is the contact's";
        EXPECT_EQ('r', r.GetCode32());
        EXPECT_NEAR(24, r.GetOffset().x, 1e-9) << "the bolt's reach into the end";
        EXPECT_NEAR(5, r.GetOffset().z, 1e-9) << "the bolt's drilling";
        EXPECT_NEAR(edge.GetStartPoint().x, r.GetPosition().Offset().x, 1e-6) << "at the side's face";
        along.push_back(r.GetPosition().Offset().y - edge.GetMinZ());
    }
    EXPECT_NEAR(50, std::min(along[0], along[1]), 1e-6);
    EXPECT_NEAR(edge.GetMaxZ() - edge.GetMinZ() - 50, std::max(along[0], along[1]), 1e-6);
    EXPECT_TRUE(PlaceOf(FrontFittingsPlacer::kCodeVERB).empty()) << "no cam, no connector record";
}

TEST_F(FrontDowelsTest, ASlantedEdgeDeepensTheDrillingAndAnUprightOneIsSkipped)
{
    FrontNode* shelf = BuildDivider('H', 'K');
    AddDowel(kCodeFAUF, shelf->GetId(), 'r', "50", 1);
    // Turned in its plane: the depth grows by k tan(a), k the board left beside the pin.
    EdgeLine3D& edge = shelf->GetEdgeLine(0, 1);
    edge.SetAllNormalsY(WorldPt3(0.6, 0.8, 0));
    std::vector<MachiningRecord> records = PlaceOf(kCodeDUEB);
    ASSERT_EQ(1u, records.size());
    EXPECT_NEAR(22 + 9.5 * 0.75, records[0].GetOffset().x, 1e-9);
    EXPECT_NEAR(9.5 * 0.75, records[0].GetPlaneValue(0), 1e-9) << "the extension's second part";

    // Upright, the edge's vectors give nothing to divide by: no pin, no record, no marker.
    edge = EdgeLine3D(WorldPt3(600, 300, 100), WorldPt3(600, 500, 100));
    unit->GetRightSidePositions().Clear();
    const int before = CountLoci(cabinet.GetHandle());
    EXPECT_EQ(1u, PlaceOf(kCodeDUEB).size()) << "only the first pass's record";
    EXPECT_EQ(before, CountLoci(cabinet.GetHandle()));
    for (const FittingMarker& m : unit->GetRightSidePositions().GetMarkers())
        EXPECT_NE(HoleRowPositions::kDowelRow, m.kind);
}

// A single pin's distance above zero counts from the joint's front, however small; below zero from its
// back; zero puts it in the middle of the joint.
TEST_F(FrontDowelsTest, ASinglePinStandsAtItsDistanceFromTheFrontOrTheBackOfTheJoint)
{
    struct Case {
        const char* positions;
        double fromFront;  // a negative value: from the back
        bool middle;
    } cases[] = {{"50", 50, false}, {"1", 1, false}, {"-1", -1, false}, {"-50", -50, false}, {"0", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positions);
        Fittings().Clear();
        FrontNode* shelf = BuildDivider('H', 'K');
        AddDowel(kCodeFAUF, shelf->GetId(), 'r', c.positions, 1);
        const EdgeLine3D edge = shelf->GetSecondSideJointEdge(0);
        const double length = edge.GetMaxZ() - edge.GetMinZ();
        const std::vector<MachiningRecord> records = PlaceOf(kCodeDUEB);
        ASSERT_EQ(1u, records.size());
        const double expected = c.middle ? length / 2 : c.fromFront > 0 ? c.fromFront : length + c.fromFront;
        EXPECT_NEAR(expected, records[0].GetPosition().Offset().y - edge.GetMinZ(), 1e-5);
    }
}

// A partition's lower end on the carcass side (end kinds 2 and 3) takes its pin in its own end: inside
// the partition, the division value from one of its faces, whichever end kind; a value of 0 is the
// partition's middle, as the Fittings page shows it.
TEST_F(FrontDowelsTest, ALowerSideEndsPinStaysInsideThePartition)
{
    struct Case {
        bool centre;
        double z, across;
    };
    for (const Case& c : {Case{true, 6, 9.5}, Case{false, 6, 6}, Case{true, 0, 9.5}, Case{false, 0, 9.5}}) {
        for (const int32_t end : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "end kind " << end << (c.centre ? ", centred" : ", not centred")
                                            << ", Z " << c.z);
            Fittings().Clear();
            SetCenterPins(c.centre);
            FrontNode* side = BuildDivider('V', 'M');
            for (int i = 0; i < 7; ++i)
                side->SetDivisionValue(i, c.z);
            side->SetAbschlussKind2(end);
            side->GetPreviousSibling()->SetKBUFlag(true);
            AddDowel(kCodeFAUF, side->GetId(), 'L', "50", 1);
            const std::vector<MachiningRecord> records = PlaceOf(kCodeDUEB);
            ASSERT_EQ(1u, records.size());
            BoxBody board = side->GetBody(0);
            board.UpdateBounds();
            const double x = records[0].GetPosition().Offset().x;
            EXPECT_EQ('L', records[0].GetCode32());
            EXPECT_NEAR(c.across, std::min(x - board.GetMinX(), board.GetMaxX() - x), 1e-9) << x;
        }
    }
}

// A partition run down into the plinth (end kind 4) takes its lower pins into the plinth: each lies the
// plinth's height and the bottom's thickness lower than on a unit without a plinth.
TEST_F(FrontDowelsTest, APartitionRunDownIntoThePlinthTakesItsPinsThatFarDown)
{
    std::vector<std::vector<WorldPt3>> ends;
    for (const bool plinth : {false, true}) {
        SCOPED_TRACE(plinth);
        Fittings().Clear();
        unit->SetHasPlinth(plinth);
        unit->GetPlinthModel()->GetRecord()->SetPlinthHeight(plinth ? 100 : 0);
        FrontNode* side = BuildDivider('V', 'M');
        side->SetAbschlussKind2(4);
        side->SetKBUFlag(true);
        AddDowel(kCodeFAUF, side->GetId(), 'L', "50", 1);
        ends.emplace_back();
        for (const MachiningRecord& r : PlaceOf(kCodeDUEB))
            ends.back().push_back(r.GetPosition().Offset());
    }
    ASSERT_EQ(2u, ends[0].size()) << "one pin from each face of the partition";
    ASSERT_EQ(ends[0].size(), ends[1].size());
    for (size_t i = 0; i < ends[0].size(); ++i) {
        const WorldPt3 d = ends[1][i] - ends[0][i];
        EXPECT_NEAR(100 + unit->GetBottomBoardThickness(), std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1e-6) << i;
    }
    unit->SetHasPlinth(false);
}

// A paired partition's end on the carcass: the record's first flag says the end runs through the carcass
// (end kind 2), not when it is let in (end kind 3).
TEST_F(FrontDowelsTest, APairedPartitionsEndOnTheCarcassFlagsAnEndRunningThrough)
{
    for (const int32_t end : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "end kind " << end);
        Fittings().Clear();
        FrontNode* side = BuildDivider('V', 'M', true);
        side->SetAbschlussKind2(end);
        AddDowel(kCodeFAUF, side->GetId(), 'L', "50", 1);
        const std::vector<MachiningRecord> records = PlaceOf(kCodeDUEB);
        ASSERT_EQ(1u, records.size());
        EXPECT_EQ(904, records[0].GetFace()) << "on the carcass";
        EXPECT_EQ(end == 2 ? 1 : 0, records[0].GetFlag1());
        EXPECT_EQ(0, records[0].GetFlag2());
    }
}

TEST_F(FrontDowelsTest, APartitionEndOnTheCarcassGetsTarget904)
{
    FrontNode* side = BuildDivider('V', 'M');
    AddDowel(kCodeFAUF, side->GetId(), 'l', "50", 1);
    const std::vector<MachiningRecord> records = PlaceOf(kCodeDUEB);
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(5, records[0].GetItemNumber());
    EXPECT_EQ(904, records[0].GetFace());
    EXPECT_EQ('l', records[0].GetCode32());
    EXPECT_EQ(0, records[0].GetPlaneValue(1)) << "upright on a square end: no extension";
}

TEST_F(FrontDowelsTest, DrawerBoxEndsGetSideCodesOneToFourAndAnUnderMountBackFlagB)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontNode* d = root->AddChild("200", Model());
    root->AddChild(" ", Model());
    MakeDrawer(*d, 'S');
    d->SetSFValue(1, 10);
    d->SetSFValue(2, 12);
    d->SetSFValue(5, 400);
    BuildTree(root);
    const int32_t id = Model()->GetRootNode()->GetFirstChild()->GetId();
    AddDowel(kCodeDRVV, id, 'f', "20", 1);
    AddDowel(kCodeDRVH, id, 'h', "20", 1);
    std::vector<MachiningRecord> front = PlaceOf(kCodeDUEB);
    ASSERT_EQ(4u, front.size());
    std::vector<int> sides;
    for (const MachiningRecord& r : front) {
        sides.push_back(r.GetCode32());
        EXPECT_EQ(17, r.GetItemNumber());
        EXPECT_EQ(r.GetCode32() > 2 ? 20 : 16, r.GetFace()) << "the back, or the front of a box of kind 3";
        EXPECT_EQ(0, r.GetFlag2());
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), sides);

    // Without centre pins each pin moves across its joint to the box's pin distance (D28 = 9).
    SetCenterPins(false);
    const double side = Model()->GetRootNode()->GetFirstChild()->GetSZValue(3);
    std::vector<MachiningRecord> off = PlaceOf(kCodeDUEB);
    ASSERT_EQ(8u, off.size());
    auto nearestOf = [](const MachiningRecord& r, const std::vector<MachiningRecord>& others) {
        const WorldPt3 p = r.GetPosition().Offset();
        double nearest = 1e9;
        for (const MachiningRecord& f : others) {
            const WorldPt3 q = f.GetPosition().Offset();
            nearest = std::min(nearest, std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) +
                                                  (p.z - q.z) * (p.z - q.z)));
        }
        return nearest;
    };
    int moved = 0;
    for (const MachiningRecord& r : off) {
        const double nearest = nearestOf(r, front);
        if (nearest > 1e-6) {
            ++moved;
            EXPECT_NEAR(std::fabs(9 - side / 2), nearest, 1e-6) << r.GetCode32();
        }
    }
    EXPECT_EQ(4, moved);

    // The drawer-box page's distances, kept in the node, take the place of the records' own.
    FrontNode* laid = Model()->GetRootNode()->GetFirstChild();
    laid->SetFrontJointDistance(6);
    laid->SetBackJointDistance(7);
    const std::vector<MachiningRecord> paged = PlaceOf(kCodeDUEB);
    ASSERT_EQ(12u, paged.size());
    int paged4 = 0;
    for (const MachiningRecord& r : paged) {
        if (nearestOf(r, off) < 1e-6)
            continue;  // an earlier pass's pin
        ++paged4;
        EXPECT_NEAR(std::fabs((r.GetCode32() > 2 ? 7 : 6) - side / 2), nearestOf(r, front), 1e-6) << r.GetCode32();
    }
    EXPECT_EQ(4, paged4);
    laid->SetFrontJointDistance(0);
    laid->SetBackJointDistance(0);
    SetCenterPins(true);

    // On an under-mount runner the back is drilled with flag B.
    if (!Fittings().FindRunner(id))
        Fittings().Add(Record(kCodeFAUF, id, ' ', 1));
    Fittings().FindRunner(id)->SetT16("RUNNER-U");
    Fittings().FindRunner(id)->SetC2('U');
    std::vector<MachiningRecord> again = PlaceOf(kCodeDUEB);
    ASSERT_EQ(16u, again.size()) << "the earlier passes' records stay in the drawing";
    int backFlags = 0, frontFlags = 0;
    for (const MachiningRecord& r : again)
        (r.GetCode32() > 2 ? backFlags : frontFlags) += r.GetFlag2();
    // Only the last pass's two back pins see the runner.
    EXPECT_EQ(2, backFlags);
    EXPECT_EQ(0, frontFlags);
}

TEST_F(FrontDowelsTest, ShelfStudsPerEndByQuantityAndHoleRowsWithTheirDrillingCodes)
{
    struct Case {
        const char* name;
        bool row32, middleRow;
        int16_t quantity;
        double frontDistance;
        bool adjustable;
        int perEnd;
        int frontCodeB;
    };
    const Case cases[] = {
        {"no row, eight studs", false, false, 8, 37, false, 3, 1},
        {"32 mm row: on the row beside a board on it", true, false, 8, 37, false, 2, 0},
        {"32 mm row with a middle row", true, true, 8, 37, false, 3, 0},
        {"a front row below 15", true, false, 4, 10, false, 2, 1},
        {"two studs", false, false, 2, 37, false, 1, 1},
        {"adjustable", false, false, 4, 37, true, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fittings().Clear();
        unit->SetHasHoleRow32(c.row32);
        unit->SetHasMiddleHoleRow(c.middleRow);
        unit->SetHoleRowDistanceFront(c.frontDistance);
        FrontNode* shelf = BuildDivider('H', 'F');
        shelf->SetClusterFlag(c.adjustable);
        shelf->SetClusterStepsAbove(2);
        shelf->SetClusterStepsBelow(1);
        AddStud(shelf->GetId(), c.quantity);
        const EdgeLine3D edge = shelf->GetSecondSideJointEdge(0);
        const int cylindersBefore = CountExtrudes(cabinet.GetHandle());
        const std::vector<MachiningRecord> records = PlaceOf(kCodeBOTR);
        ASSERT_EQ(size_t(2 * c.perEnd), records.size());
        const MachiningRecord& first = records[0];
        EXPECT_EQ(3, first.GetMachiningKind());
        EXPECT_EQ("ST-5", first.GetArticleText().bytes());
        EXPECT_EQ("STUD-TEXT", first.GetThirdText().bytes());
        EXPECT_EQ(1, first.GetFlag1());
        EXPECT_EQ(900, first.GetFace());
        EXPECT_EQ(c.frontCodeB, first.GetCodeB());
        if (c.perEnd == 3) {
            EXPECT_EQ(1, records[2].GetCodeB()) << "the middle stud is drilled: only the front and back ones meet the rows";
        }
        EXPECT_NEAR(edge.GetMinZ() + std::max(15.0, c.frontDistance), first.GetPosition().Offset().y, 1e-6)
            << "the front stud at the row's distance, 15 at least";
        if (c.adjustable) {
            EXPECT_EQ(32 * 4 + 0.5, first.GetParameter(2)) << "the row over the holes above and below";
            EXPECT_EQ(32, first.GetParameter(4));
            const int cylinders = CountExtrudes(cabinet.GetHandle()) - cylindersBefore;
            EXPECT_EQ(2 * c.perEnd * 4, cylinders) << "holes below, at and above each stud";
        } else {
            EXPECT_EQ("STUD-NC", first.GetFourthText().bytes());
        }
    }

    // A shelf end without a board to stand in gets no studs.
    Fittings().Clear();
    unit->SetHasHoleRow32(false);
    FrontNode* shelf = BuildDivider('H', 'F');
    AddStud(shelf->GetId(), 4);
    shelf->SetSecondSideDimension(0.5);
    const std::vector<MachiningRecord> records = PlaceOf(kCodeBOTR);
    ASSERT_EQ(2u, records.size()) << "the left end only";
}

// Zones stacked full width, each set back on the one below, and in the inner one a middle side and a shelf
// beside it: both boards stand behind the inner zone's board by their own set-backs, and the shelf's studs
// and the side's rows stay on the carcass rows, as they do without any set-back.
TEST_F(FrontDowelsTest, StudsAndRowsOfBoardsInNestedSetBackZonesStayOnTheCarcassRows)
{
    struct Case {
        const char* name;
        double zone, inner, side, shelf;  // set-backs of the zone, of the zone in it, of its side and shelf
    };
    const Case cases[] = {
        {"no set-back", 0, 0, 0, 0},
        {"one zone", 50, 0, 0, 0},
        {"nested zones", 50, 30, 0, 0},
        {"own set-backs in nested zones", 50, 30, 10, 5},
    };
    std::vector<double> carcassRows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fittings().Clear();
        unit->SetHasHoleRow32(true);
        unit->SetHasMiddleHoleRow(false);
        unit->SetHoleRowDistanceFront(100);
        // Both rows measured from the front.
        unit->SetHoleRowDistanceBack(500);
        unit->SetGridStartOffset(20);
        unit->SetGridEndOffset(40);
        FrontNode* inner = MakeSetBackZones("200", c.zone, c.inner, 'V');
        FrontNode* compartment = inner->AddChild("300", Model());
        compartment->SetOrientation('H');
        compartment->AddChild("100", Model());
        compartment->AddChild(" ", Model())->SetDivider('F', c.shelf, 19, 0);
        inner->AddChild(" ", Model())->SetDivider('M', c.side, 19, 0);
        BuildTree(Model()->GetRootNode());
        FrontNode* built = Model()->GetRootNode()->GetFirstChild()->GetNextSibling()->GetFirstChild()->GetNextSibling();
        FrontNode* shelf = built->GetFirstChild()->GetFirstChild()->GetNextSibling();
        FrontNode* side = built->GetFirstChild()->GetNextSibling();
        ASSERT_TRUE(shelf->IsShelf());
        ASSERT_TRUE(side->IsMiddleSide());
        const double shelfDepth = c.zone + c.inner + c.shelf, sideDepth = c.zone + c.inner + c.side;

        // The boards where they stand.
        const EdgeLine3D edge = shelf->GetSecondSideJointEdge(0);
        EXPECT_NEAR(shelfDepth, edge.GetMinZ(), 1e-6) << "the shelf's front";
        EXPECT_NEAR(560 - shelfDepth, edge.GetMaxZ() - edge.GetMinZ(), 1e-6) << "the shelf's depth";
        BoxBody body = side->GetBody(0);
        body.UpdateBounds();
        EXPECT_NEAR(sideDepth, body.GetMinZ(), 1e-6) << "the side's front";

        // The shelf's studs, front and back at both ends, on the carcass rows.
        AddStud(shelf->GetId(), 4);
        const std::vector<MachiningRecord> studs = PlaceOf(kCodeBOTR);
        ASSERT_EQ(4u, studs.size());
        std::vector<double> studDepths;
        for (const MachiningRecord& r : studs)
            studDepths.push_back(r.GetPosition().Offset().y);
        std::sort(studDepths.begin(), studDepths.end());
        const double rowDepths[] = {100, 100, 500, 500};
        for (size_t i = 0; i < studDepths.size(); ++i)
            EXPECT_NEAR(rowDepths[i], studDepths[i], 1e-6) << "stud " << i;

        // The side's rows, on both faces, where a side of no set-back has them.
        const std::vector<double> depths = PlaceRowDepths(unit.get(), cabinet.GetHandle());
        ASSERT_EQ(4u, depths.size());
        EXPECT_NEAR(100, depths[0], 1e-6) << "the front row";
        EXPECT_NEAR(500, depths[3], 1e-6) << "the back row";
        if (carcassRows.empty())
            carcassRows = depths;
        for (size_t i = 0; i < depths.size(); ++i)
            EXPECT_NEAR(carcassRows[i], depths[i], 1e-6) << i;
    }
}

// A shelf between the carcass's left side and a middle side: each end's studs on the 32 mm row need no
// drilling of their own only where the board at that end is on the row (the carcass side's end asks the
// shelf itself).
TEST_F(FrontDowelsTest, AShelfsStudsAskTheBoardAtTheirOwnEndWhetherItIsOnTheRow)
{
    const struct {
        bool shelfOnRow, sideOnRow;
        int left, right;  // the drilling codes of the end's studs
    } cases[] = {{true, true, 0, 0}, {true, false, 0, 1}, {false, true, 1, 0}, {false, false, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shelf " << c.shelfOnRow << ", side " << c.sideOnRow);
        Fittings().Clear();
        unit->SetHasHoleRow32(true);
        unit->SetHasMiddleHoleRow(false);
        unit->SetHoleRowDistanceFront(37);
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontNode* compartment = root->AddChild("300", Model());
        compartment->SetOrientation('H');
        compartment->AddChild("100", Model());
        compartment->AddChild(" ", Model())->SetDivider('F', 0, 19, 0);
        root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
        BuildTree(root);
        FrontNode* built = Model()->GetRootNode();
        FrontNode* shelf = built->GetFirstChild()->GetFirstChild()->GetNextSibling();
        FrontNode* side = built->GetFirstChild()->GetNextSibling();
        ASSERT_TRUE(shelf->IsShelf());
        ASSERT_TRUE(side->IsMiddleSide());
        ASSERT_LT(shelf->GetSideNeighbour1(), 0) << "the carcass side on the left";
        ASSERT_EQ(side->GetId(), shelf->GetSideNeighbour2());
        shelf->SetOnGrid(c.shelfOnRow);
        side->SetOnGrid(c.sideOnRow);
        AddStud(shelf->GetId(), 4);
        const std::vector<MachiningRecord> studs = PlaceOf(kCodeBOTR);
        ASSERT_EQ(4u, studs.size());
        int lefts = 0;
        for (const MachiningRecord& r : studs) {
            const bool left = r.GetPosition().Offset().x < 150;
            lefts += left ? 1 : 0;
            EXPECT_EQ(left ? c.left : c.right, r.GetCodeB()) << (left ? "left" : "right") << " end";
        }
        EXPECT_EQ(2, lefts) << "front and back at each end";
    }
}

TEST_F(FrontDowelsTest, RotationModesOneAndTwoPlaceTheSamePinsOfAMiddleSideStandingThroughTheTop)
{
    FrontNode* side = BuildDivider('V', 'M');
    side->SetAbschlussKind1(1);
    AddDowel(kCodeFAUF, side->GetId(), 'l', "50", 1);
    size_t total = 0;
    for (int32_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        const std::vector<MachiningRecord> records = PlaceOf(kCodeDUEB, mode);
        ASSERT_EQ(total + 2, records.size()) << "joint modes 3 and 4";
        total = records.size();
        for (size_t i = total - 2; i < total; ++i) {
            EXPECT_EQ(904, records[i].GetFace());
            for (double v : records[i].GetPosition().v)
                EXPECT_TRUE(std::isfinite(v));
        }
    }
}

// The box-front pins rise above the bottom only on a box with its own front piece; the back pins rise by the
// back's lower offset, less a bottom lying under the back.
TEST_F(FrontDowelsTest, DrawerBoxPinsRiseByTheBoxKindTheBottomAndItsGrooves)
{
    struct Case {
        const char* name;
        int16_t pieces;
        char bottom;
        bool frontGroove, backGroove;
        double backRecessBottom;
        double frontRaise, backRaise;
    };
    const Case cases[] = {
        {"three pieces, grooved bottom", 3, 'N', false, false, 0, 0, 0},
        {"front piece, bottom below it", 4, 'N', false, false, 0, 10 + 8 + 5, 0},
        {"front piece, bottom in its groove", 4, 'N', true, false, 0, 5, 0},
        {"front piece, bottom in the back's groove", 4, 'N', false, true, 0, 10 + 8 + 5, 0},
        {"back above its recess", 3, 'N', false, false, 12, 0, 12},
        {"bottom under the back", 3, 'U', false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontNode* d = root->AddChild("200", Model());
        root->AddChild(" ", Model());
        MakeDrawer(*d, 'S');
        d->SetDrawerSideCount(c.pieces);
        d->SetSFValue(1, 10);
        d->SetSFValue(2, 12);
        d->SetSFValue(5, 400);
        d->SetSBLetter(c.bottom);
        d->SetBottomThickness(16);
        d->SetSBValue(2, 10);
        d->SetSBValue(3, 8);
        d->SetSBValue(4, 4);
        d->SetBottomInFrontGroove(c.frontGroove);
        d->SetBottomInBackGroove(c.backGroove);
        d->SetFrontPieceThickness(16);
        d->SetFrontPieceRecessBottom(5);
        d->SetBackRecessBottom(c.backRecessBottom);
        BuildTree(root);
        FrontNode* built = Model()->GetRootNode()->GetFirstChild();
        const int32_t id = built->GetId();
        Fittings().Clear();
        AddDowel(kCodeDRVV, id, 'f', "20", 1);
        AddDowel(kCodeDRVH, id, 'h', "20", 1);
        std::vector<MachiningRecord> pins = PlaceOf(kCodeDUEB);
        ASSERT_EQ(4u, pins.size());
        for (const MachiningRecord& r : pins) {
            const bool back = r.GetCode32() > 2;
            EdgeLine3D edge = back ? built->GetDrawerBoxBackJointEdge(r.GetCode32() - 3)
                                   : built->GetDrawerBoxFrontJointEdge(r.GetCode32() - 1);
            // The pin's height in the unit is its distance along the edge from the edge's lower end.
            const double raise = r.GetPosition().Offset().z - edge.GetMinY() - 20;
            EXPECT_NEAR(back ? c.backRaise : c.frontRaise, raise, 1e-6) << (back ? "back" : "front") << r.GetCode32();
        }
    }
}

// A partition standing between the bottom and the top (each 19) of a unit 720 high has its cams the bolt's
// reach (D17, 24) in from its own ends, 19 and 701, where the NC drills them: the drawing had them 24 from the
// unit's outer faces, in the ends' joints.
TEST_F(FrontFittingsPlacerTest, APartitionsCamsStandTheBoltsReachInFromItsEnds)
{
    unit->SetHasTopBoard(true);
    unit->SetHasBottomBoard(true);
    FrontNode* partition = BuildDivider('V', 'M');
    AddConnector(partition->GetId(), 'l');
    AddConnector(partition->GetId(), 'L');
    const std::vector<MachiningRecord> records = Place();
    ASSERT_EQ(2, CountSide(records, 'l'));
    ASSERT_EQ(2, CountSide(records, 'L'));
    for (const MachiningRecord& r : records) {
        SCOPED_TRACE(char(r.GetCode32()));
        EXPECT_NEAR(r.GetCode32() == 'l' ? 701 - 24 : 19 + 24, r.GetPosition().Offset().z, 1e-6);
    }
}

TEST_F(FrontFittingsPlacerTest, APartitionsLowerEndOnTheCarcassTakesItsDepthFromTheBoardBelow)
{
    // A lower end standing on the carcass bottom, in both joint modes: the cams and bolts lie by the
    // thickness of the board below, whatever the one above is.
    const struct {
        double lower, upper;
    } cases[] = {{19, 19}, {25, 19}, {19, 30}, {25, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " below, " << c.upper << " above");
        Fittings().Clear();
        FrontNode* side = BuildDivider('V', 'M');
        side->SetAbschlussKind2(1);
        side->SetKBUFlag(true);
        side->SetLowerBoardDimension(c.lower);
        side->SetUpperBoardDimension(c.upper);
        AddConnector(side->GetId(), 'L', "50", 1);
        const std::vector<MachiningRecord> records = Place();
        ASSERT_EQ(2u, records.size());
        for (const MachiningRecord& r : records) {
            EXPECT_EQ('L', r.GetCode32());
            EXPECT_NEAR(c.lower, r.GetPosition().Offset().z, 1e-9) << "the cam";
            EXPECT_NEAR(c.lower - 9.5, r.GetEndPosition().Offset().z, 1e-9) << "the bolt, its joint measure in";
        }
        // Joint mode 3 on the partition's left face (290.5), mode 4 on its right (309.5), the cams the
        // bolt's reach out from them.
        EXPECT_EQ(1, records[0].GetFlag1());
        EXPECT_NEAR(290.5, records[0].GetEndPosition().Offset().x, 1e-9);
        EXPECT_NEAR(266.5, records[0].GetPosition().Offset().x, 1e-9);
        EXPECT_EQ(0, records[1].GetFlag1());
        EXPECT_NEAR(309.5, records[1].GetEndPosition().Offset().x, 1e-9);
        EXPECT_NEAR(333.5, records[1].GetPosition().Offset().x, 1e-9);
    }
}

// A stop shelf (its L flag) jointed 'u': each bolt lies beside its cam by the joint's Z measure, at the
// cam's own height, in the side's face; the cam the bolt's reach in from it. A Z measure of 0 is the
// 19 mm shelf's middle, as the Fittings page shows and stores it: not its face, where no bolt can go.
TEST_F(FrontFittingsPlacerTest, AStopShelfsLowerJointsSetTheBoltsBesideTheCamsByTheZMeasure)
{
    for (double z : {7.0, 9.0, 0.0}) {
        SCOPED_TRACE(z);
        FrontNode* shelf = BuildDivider('H', 'F');
        shelf->SetLDivider(true, 0);
        for (int i = 0; i < 7; ++i) {
            shelf->SetDivisionCode(i, 'u');
            shelf->SetDivisionValue(i, z);
        }
        Fittings().Clear();
        AddConnector(shelf->GetId(), 'A');
        const std::vector<MachiningRecord> records = Place();
        ASSERT_EQ(4u, records.size());
        EXPECT_EQ(2, CountSide(records, 'l'));
        EXPECT_EQ(2, CountSide(records, 'r'));
        for (const MachiningRecord& r : records) {
            const WorldPt3 cam = r.GetPosition().Offset(), bolt = r.GetEndPosition().Offset();
            const bool left = r.GetCode32() == 'l';
            EXPECT_NEAR(left ? 19 : 581, bolt.x, 1e-9) << "the bolt in the side's face";
            EXPECT_NEAR(left ? 24 : -24, cam.x - bolt.x, 1e-9);
            EXPECT_NEAR(z == 0 ? 9.5 : z, bolt.y - cam.y, 1e-9);
            EXPECT_NEAR(cam.z, bolt.z, 1e-9) << "at the cam's height";
        }
    }
}

// With no class set up for connectors the placed cams and bolts stay in the drawing's active class; they are
// not moved into the class "None".
TEST_F(FrontFittingsPlacerTest, ConnectorsWithoutAClassOfTheirOwnStayInTheActiveClass)
{
    ASSERT_EQ(0, DediroVedodir::Instance()->GetClassID(71, true)) << "no connector class in this set-up";
    const int32_t drawn = Host().Classes().CreateClass("Drawn");
    ASSERT_GT(drawn, 0);
    Host().Classes().SetActiveClass(drawn);
    FrontNode* shelf = BuildDivider('H', 'F');
    AddConnector(shelf->GetId(), 'A');
    ASSERT_EQ(4u, Place().size());
    std::vector<int32_t> classes;
    const std::function<void(MCObjectHandle)> walk = [&](MCObjectHandle container) {
        for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
            if (Doc().GetObjectType(m) == ObjectType::kLocus3D)
                classes.push_back(Doc().GetClassIndex(m));
            walk(m);
        }
    };
    walk(cabinet.GetHandle());
    EXPECT_EQ(std::vector<int32_t>(8, drawn), classes) << "four cams and four bolts";
}

// A middle side under a board of the division (any node, the first one's id 1 as well) runs its rows on to
// the board above, its upper end sloped or not; under the carcass top they stop at the grid's end.
TEST_F(FrontFittingsPlacerTest, AMiddleSideUnderABoardRunsItsRowsOnToTheBoard)
{
    UseFrontAndBackRows();
    const struct {
        int32_t top;
        double length;
    } cases[] = {{int32_t(kCarcassTop), 640}, {1, 672}, {2, 672}, {5, 672}};
    for (const auto& c : cases)
    for (const bool sloped : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.top << (sloped ? " sloped" : ""));
        FrontNode* side = BuildDivider('V', 'M');
        side->SetSideNeighbours(side->GetSideNeighbour1(), side->GetSideNeighbour2(), c.top, side->GetSideNeighbour4());
        if (sloped) {
            BoxBody& body = side->GetBody(0);
            EdgeLine3D upper = body.GetEdgeLine0();
            upper.SetAllNormalsZ(WorldPt3(0, -0.6, 0.8));
            body.SetEdgeLine0(upper);
        }
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceMiddleSideHoleRows(cabinet.GetHandle());
        Rows rows;
        CollectRows(cabinet.GetHandle(), rows);
        ASSERT_EQ(4u, rows.starts.size()) << "front and back row on each face";
        for (size_t i = 0; i < rows.starts.size(); ++i) {
            EXPECT_NEAR(52, rows.starts[i].z, 1e-9) << "the first hole 20 + 32 above the side's lower end";
            EXPECT_NEAR(c.length, rows.lengths[i], 1e-9);
        }
    }
}

}  // namespace
