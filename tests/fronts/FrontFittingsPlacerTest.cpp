// The connectors of a unit's front division on the headless drawing: which ends of the built boards get
// them, their "VERB" machining records and the markers their boards leave in the position lists.
#include <gtest/gtest.h>

#include "FrontFittingsPlacerTestFixture.h"

namespace {

using namespace front_fittings_placer_test_shared;

TEST_F(FrontFittingsPlacerTest, AShelfTakesAtBothEndsAndROnlyAtTheSecond)
{
    FrontNode* shelf = BuildDivider('H', 'F');
    AddConnector(shelf->GetId(), 'A');
    std::vector<MachiningRecord> records = Place();
    EXPECT_EQ(2, CountSide(records, 'l'));
    EXPECT_EQ(2, CountSide(records, 'r'));
    for (const MachiningRecord& r : records) {
        EXPECT_EQ(shelf->GetId(), r.GetComponentId());
        EXPECT_EQ(0, r.GetMachiningKind());
        EXPECT_EQ(2, r.GetItemNumber()) << "an adjustable shelf";
        EXPECT_EQ(900, r.GetFace());
        EXPECT_EQ("CO-15", r.GetArticleText().bytes());
        EXPECT_EQ("BOLT-8", r.GetSecondText().bytes());
        EXPECT_EQ(6, r.GetCode16());
    }
    // A cam connector sits in the shelf, the bolt's bore's length (D17) from either end.
    const double ends[2] = {shelf->GetFirstSideJointEdge(0).GetMinX(), shelf->GetSecondSideJointEdge(0).GetMaxX()};
    EXPECT_NEAR(19, ends[0], 1e-6) << "between the carcass sides";
    for (const MachiningRecord& r : records) {
        const double end = ends[r.GetCode32() == 'l' ? 0 : 1];
        EXPECT_NEAR(r.GetCode32() == 'l' ? 24 : -24, r.GetPosition().Offset().x - end, 1e-6);
        EXPECT_NEAR(end, r.GetEndPosition().Offset().x, 1e-6) << "the bolt at the side's face";
    }

    Fittings().Clear();
    AddConnector(shelf->GetId(), 'r');
    records = Place();
    records.erase(records.begin(), records.begin() + 4);  // the first pass's records stay in the drawing
    EXPECT_EQ(0, CountSide(records, 'l'));
    EXPECT_EQ(2, CountSide(records, 'r'));
}

// A shelf's right end against a middle side (any node) marks its records for the side's other face; at the
// carcass side, and at its left end, they are not.
TEST_F(FrontFittingsPlacerTest, AShelfsRightEndAgainstAMiddleSideMarksItsRecordsForTheOtherFace)
{
    for (const int32_t right : {int32_t(kCarcassRight), 1, 3}) {
        SCOPED_TRACE(right);
        FrontNode* shelf = BuildDivider('H', 'F');
        shelf->SetSideNeighbours(shelf->GetSideNeighbour1(), right, shelf->GetSideNeighbour3(), shelf->GetSideNeighbour4());
        Fittings().Clear();
        AddConnector(shelf->GetId(), 'A');
        std::vector<MachiningRecord> records = Place();
        ASSERT_EQ(4u, records.size());
        for (const MachiningRecord& r : records)
            EXPECT_EQ(r.GetCode32() == 'r' && right >= 0 ? 1 : 0, r.GetFlag2()) << char(r.GetCode32());
    }
}

// A shelf's joint sets its cams' face and the bolt's height across the shelf: 'o' the upper face, 'u' the
// lower (its records marked for the lower face's program), each with the bolt the set Z measure in from it.
// A joint never set ('x' or none) has its cams in the upper face, which the shelf's program shows, and the
// bolt in the shelf's middle: drilled from the lower face unmarked, they reached no program.
TEST_F(FrontFittingsPlacerTest, AShelfsJointNeverSetHasItsCamsInTheUpperFaceAndTheBoltInItsMiddle)
{
    struct Placed {
        double cam = 0, bolt = 0;
        bool lowerFace = false;
    };
    const auto place = [&](int32_t code) {
        FrontNode* shelf = BuildDivider('H', 'F');
        for (int i = 0; i < 7; ++i) {
            shelf->SetDivisionCode(i, code);
            shelf->SetDivisionValue(i, 7);
        }
        Fittings().Clear();
        AddConnector(shelf->GetId(), 'A');
        const std::vector<MachiningRecord> records = Place();
        Placed p;
        if (!records.empty()) {
            const MachiningRecord& r = records.back();
            p = {r.GetPosition().Offset().z, r.GetEndPosition().Offset().z, r.GetFaceA()};
        }
        return p;
    };
    const Placed upper = place('o'), lower = place('u');
    const double t = upper.cam - lower.cam;
    ASSERT_NEAR(19, t, 1e-6) << "the cams of 'o' and 'u' a board's thickness apart";
    EXPECT_NEAR(upper.cam - 7, upper.bolt, 1e-6);
    EXPECT_NEAR(lower.cam + 7, lower.bolt, 1e-6);
    EXPECT_FALSE(upper.lowerFace);
    EXPECT_TRUE(lower.lowerFace);
    for (int32_t code : {int32_t('x'), int32_t(0)}) {
        SCOPED_TRACE(code);
        const Placed unset = place(code);
        EXPECT_NEAR(upper.cam, unset.cam, 1e-6) << "in the upper face";
        EXPECT_NEAR(lower.cam + t / 2, unset.bolt, 1e-6) << "in the shelf's middle";
        EXPECT_FALSE(unset.lowerFace);
    }
}

TEST_F(FrontFittingsPlacerTest, AConnectorWithoutItsBoltPlacesNothing)
{
    FrontNode* shelf = BuildDivider('H', 'K');
    FittingRecord c = Record(kCodeFAUF, shelf->GetId(), 'r', 0);
    c.SetT16("CO-15");
    c.SetQuantity(2);
    Fittings().Add(c);
    const int before = CountLoci(cabinet.GetHandle());
    EXPECT_TRUE(Place().empty());
    EXPECT_EQ(before, CountLoci(cabinet.GetHandle()));
}

TEST_F(FrontFittingsPlacerTest, ALastPositionOfZeroOrBelowCountsFromTheEndLessTheBackAllowance)
{
    FrontNode* shelf = BuildDivider('H', 'K');
    const EdgeLine3D edge = shelf->GetSecondSideJointEdge(0);
    AddConnector(shelf->GetId(), 'r', "50 -70", 2);
    std::vector<MachiningRecord> records = Place();
    ASSERT_EQ(2u, records.size());
    double front = 1e9, back = -1e9;
    for (const MachiningRecord& r : records) {
        front = std::min(front, r.GetPosition().Offset().y);
        back = std::max(back, r.GetPosition().Offset().y);
    }
    EXPECT_NEAR(edge.GetMinZ() + 50, front, 1e-6);
    EXPECT_NEAR(edge.GetMinZ() + edge.GetLength() - 70, back, 1e-6);

    // A board reaching into the back (mode 2) ends the range short of the back by the allowance.
    unit->SetHasBack(true);
    unit->SetBackKind(2);
    unit->SetBackWidth(10);
    const double allowance = unit->GetBackDepthAllowance();
    ASSERT_GT(allowance, 0);
    shelf->SetMode(2);
    std::vector<MachiningRecord> again = Place();
    ASSERT_EQ(4u, again.size());
    back = std::max(again[2].GetPosition().Offset().y, again[3].GetPosition().Offset().y);
    EXPECT_NEAR(edge.GetMinZ() + edge.GetLength() - 70 - allowance, back, 1e-6);
}

TEST_F(FrontFittingsPlacerTest, UnknownAndIgnoredSecondBoltSymbolsAreNotPlaced)
{
    struct Case {
        const char* second;
        int extraLoci;
    };
    int baseline = -1;
    for (const Case& c : {Case{"", 0}, Case{"UNKNOWN", 0}, Case{"ignore", 0}, Case{"BOLT-8-END", 1}}) {
        SCOPED_TRACE(c.second);
        Fittings().Clear();
        FrontNode* shelf = BuildDivider('H', 'K');
        AddConnector(shelf->GetId(), 'r', "50", 1, c.second);
        const int before = CountLoci(cabinet.GetHandle());
        ASSERT_EQ(1u, Place().size());
        const int placed = CountLoci(cabinet.GetHandle()) - before;
        if (baseline < 0)
            baseline = placed;
        EXPECT_EQ(baseline + c.extraLoci, placed);
    }
}

TEST_F(FrontFittingsPlacerTest, AVerticalJointEdgeIsSkippedInsteadOfWritingNaN)
{
    FrontNode* shelf = BuildDivider('H', 'K');
    AddConnector(shelf->GetId(), 'r', "50", 1);
    // The second side's edge standing upright: its direction has no depth component to divide by.
    shelf->GetEdgeLine(0, 1) = EdgeLine3D(WorldPt3(600, 300, 100), WorldPt3(600, 500, 100));
    const int before = CountLoci(cabinet.GetHandle());
    EXPECT_TRUE(Place().empty());
    EXPECT_EQ(before, CountLoci(cabinet.GetHandle()));
    for (const FittingMarker& m : unit->GetRightSidePositions().GetMarkers())
        EXPECT_NE(HoleRowPositions::kConnector, m.kind) << "no connector marker either";
}

TEST_F(FrontFittingsPlacerTest, UpperJointsOfAMiddleSideGoIntoTheTraversesThatAreNotTurned)
{
    struct Case {
        const char* name;
        bool frontTurned, backTurned;
        double frontTop, backTop;
        int expected;
        bool back;  // the one joint lies in the back traverse
    };
    for (const Case& c : {Case{"both turned", true, true, 0, 0, 0, false},
                          Case{"the lower of two", false, false, 0, 20, 1, true},
                          Case{"equal both", false, false, 10, 10, 2, false},
                          Case{"front turned", true, false, 0, 0, 1, true}}) {
        SCOPED_TRACE(c.name);
        Fittings().Clear();
        unit->SetHasFrontTraverse(true);
        unit->SetHasBackTraverse(true);
        unit->SetFrontTraverseDepth(100);
        unit->SetBackTraverseDepth(100);
        unit->SetFrontTraverseRotated(c.frontTurned);
        unit->SetBackTraverseRotated(c.backTurned);
        unit->SetFrontTraverseRecessTop(c.frontTop);
        unit->SetBackTraverseRecessTop(c.backTop);
        // Both upper letters go into the traverses; the lower joint meets the bottom, traverses or not.
        for (const char end : {'l', 'r', 'L'}) {
            SCOPED_TRACE(end);
            Fittings().Clear();
            // 'r' is the second board of a paired side.
            FrontNode* side = BuildDivider('V', 'M', end == 'r');
            AddConnector(side->GetId(), end, "50", 1);
            const std::vector<MachiningRecord> records = Place();
            if (end == 'L') {
                ASSERT_EQ(1u, records.size());
                EXPECT_NEAR(50, records[0].GetPosition().Offset().y, 1e-5) << "50 from the front";
                EXPECT_NEAR(43, records[0].GetPosition().Offset().z, 1e-9) << "the cam above the bottom";
                continue;
            }
            ASSERT_EQ(size_t(c.expected), records.size());
            if (c.expected == 1) {
                EXPECT_EQ(c.back, records[0].GetPosition().Offset().y > 280);
            }
        }
    }
}

TEST_F(FrontFittingsPlacerTest, FixedBoardsRegisterBoardMarkersAndShelvesOnTheHoleRowDoNot)
{
    for (char letter : {'F', 'K'}) {
        SCOPED_TRACE(letter);
        unit->GetLeftSidePositions().Clear();
        unit->GetRightSidePositions().Clear();
        BuildDivider('H', letter);
        Place();
        const int expected = letter == 'K' ? 1 : 0;
        ASSERT_EQ(expected, unit->GetLeftSidePositions().Count());
        ASSERT_EQ(expected, unit->GetRightSidePositions().Count());
        if (expected) {
            const FittingMarker& m = unit->GetRightSidePositions().GetMarkers()[0];
            EXPECT_EQ(HoleRowPositions::kBoardEnd, m.kind);
            EXPECT_EQ(0, m.ignoreExtent);
            EXPECT_NEAR(600, m.position.x, 1e-6);
            EXPECT_NEAR(-20, m.extent.left, 1e-9);
            EXPECT_NEAR(unit->GetLeftSidePositions().GetMarkers()[0].position.x, 0, 1e-6);
        }
    }
}

TEST_F(FrontFittingsPlacerTest, ConnectorRecordsOfAMiddleSideWithAnEndKindAndOfAPairedOne)
{
    // Standing through the carcass top: joint mode 3, then again in joint mode 4 with the board above.
    FrontNode* side = BuildDivider('V', 'M');
    side->SetAbschlussKind1(1);
    AddConnector(side->GetId(), 'l', "50", 1);
    std::vector<MachiningRecord> records = Place();
    ASSERT_EQ(2u, records.size());
    for (size_t i = 0; i < 2; ++i) {
        const MachiningRecord& r = records[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(5, r.GetItemNumber());
        EXPECT_EQ(904, r.GetFace()) << "a partition end on the carcass";
        EXPECT_EQ('l', r.GetCode32());
        EXPECT_EQ(1, r.GetFlag3()) << "end flag";
        EXPECT_EQ(4, r.GetCodeA());
        EXPECT_EQ(3, r.GetCodeB());
        EXPECT_EQ(15, r.GetPlaneValue(0)) << "connector D21, bolt D17, connector D22 and D23";
        EXPECT_EQ(24, r.GetPlaneValue(1));
        EXPECT_EQ(13.5, r.GetPlaneValue(2));
        EXPECT_EQ(12, r.GetPlaneValue(3));
        EXPECT_EQ(34, r.GetParameter(0));
        EXPECT_EQ(9.5, r.GetParameter(1));
        EXPECT_EQ(13, r.GetParameter(6)) << "bolt D25 + D30";
        EXPECT_EQ(' ', r.GetSideByte()) << "neither paired nor a type 'S' connector";
    }
    EXPECT_EQ(1, records[0].GetFlag1()) << "joint mode 3";
    EXPECT_EQ(0, records[1].GetFlag1()) << "joint mode 4";
    EXPECT_EQ(1, records[0].GetFlag2());

    // A paired middle side: its second board's upper end 'r' with a socket, no end kind.
    Fittings().Clear();
    FrontNode* pair = BuildDivider('V', 'M', true);
    AddConnector(pair->GetId(), 'r', "50", 1, "", true, 'S');
    records = Place();
    ASSERT_EQ(1u, records.size());
    const MachiningRecord& r = records[0];
    EXPECT_EQ('r', r.GetCode32());
    EXPECT_EQ('S', r.GetSideByte()) << "the connector's type letter on a paired side";
    EXPECT_EQ(8, r.GetCode16());
    EXPECT_EQ("SOCKET-5", r.GetSecondText().bytes());
    EXPECT_EQ(3, r.GetCodeA());
    EXPECT_EQ(5, r.GetCodeB());
    EXPECT_EQ(0, r.GetFlag3());
    EXPECT_EQ(904, r.GetFace());
    // Drilled in the second board's end, not again in the first's.
    BoxBody first = pair->GetBody(0), second = pair->GetBody(1);
    first.UpdateBounds();
    second.UpdateBounds();
    EXPECT_NEAR((second.GetMinX() + second.GetMaxX()) / 2, r.GetPosition().Offset().x, 1e-6);
}

TEST_F(FrontFittingsPlacerTest, TheUnitsRegenerationPlacesTheConnectorsOfItsFrontDivision)
{
    FrontNode* shelf = BuildDivider('H', 'K');
    const int32_t id = shelf->GetId();
    Model()->FreeTree();
    AddConnector(id, 'r', "50 -50", 2);
    unit->RegenerateObject(&outline, cabinet, false, false, false);
    std::vector<MachiningRecord> records;
    CollectRecords(cabinet.GetHandle(), records);
    EXPECT_EQ(2u, records.size()) << "two at the second end of the bottom";
    EXPECT_EQ(3, unit->GetRightSidePositions().Count()) << "the board's marker and the two connectors'";
    EXPECT_EQ(nullptr, Model()->GetRootNode()) << "the tree is freed after the regeneration";
}

TEST_F(FrontFittingsPlacerTest, DoorsGetHingesAndPlatesBesideThemOrMarkersAtTheCarcass)
{
    struct Case {
        const char* name;
        char hinge;
        int16_t state, quantity;
        size_t cups, plates;
        int middleMarkers, carcassMarkers;
        bool withPlate = true;
        bool onGrid = false;
        const char* plateSymbol = "PL-0";
    } cases[] = {
        {"hinged at the middle side", 'r', 1, 2, 2, 2, 2, 0},
        {"hinged at the carcass", 'l', 1, 2, 2, 0, 0, 2},
        {"no hinges", 'r', 1, 0, 0, 0, 0, 0},
        {"a double door", 'l', 2, 2, 4, 2, 2, 2},
        {"a hinge without its plate", 'r', 1, 2, 2, 0, 0, 0, false},
        {"on the hole grid", 'r', 1, 2, 2, 2, 2, 0, true, true},
        // A straight plate of the catalogue has no symbol: a locus carries it, at the middle side and at
        // the carcass.
        {"a plate without a symbol", 'r', 1, 2, 2, 2, 2, 0, true, false, ""},
        {"a plate without a symbol at the carcass", 'l', 1, 2, 2, 0, 0, 2, true, false, ""},
        {"a double door's plates without a symbol", 'l', 2, 2, 4, 2, 2, 2, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->GetLeftSidePositions().Clear();
        unit->GetRightSidePositions().Clear();
        Fittings().Clear();
        FrontNode* side = BuildDivider('V', 'M', false, [&](FrontNode& door) {
            door.GetDoor().SetState(c.state);
            door.GetDoor().SetTypeCode('a');
            door.GetDoor().SetHingeSide(c.hinge);
            door.GetDoor().SetThickness(19);
            door.GetDoor().SetGapsAll(2, 2, 2, 2, 3);
        });
        FrontNode* door = Model()->GetRootNode()->GetFirstChild();
        unit->SetHasHoleRow32(c.onGrid);
        AddHinge(Fittings(), door->GetId(), c.quantity, c.withPlate, c.onGrid, c.plateSymbol);
        AddHinge(Fittings(), door->GetId() + kSecondLeafIdOffset, c.quantity, c.withPlate, c.onGrid,
                 c.plateSymbol);
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceHinges(cabinet.GetHandle());
        std::vector<MachiningRecord> cups, plates;
        CollectRecords(cabinet.GetHandle(), cups, FrontFittingsPlacer::kCodeDOBN);
        CollectRecords(cabinet.GetHandle(), plates, FrontFittingsPlacer::kCodeDOGP);
        EXPECT_EQ(c.cups, cups.size());
        EXPECT_EQ(c.plates, plates.size());
        EXPECT_EQ(c.middleMarkers, side->GetPositionList(1).Count());
        EXPECT_EQ(0, side->GetPositionList(2).Count()) << "the face away from the door stays free";
        EXPECT_EQ(c.carcassMarkers, unit->GetLeftSidePositions().Count());
        // A carcass marker hands its plate to the carcass builder, which places it: one plate per hinge.
        for (const FittingMarker& m : unit->GetLeftSidePositions().GetMarkers()) {
            ASSERT_NE(nullptr, m.fitting) << "the plate record for the carcass side";
            EXPECT_EQ(9, m.fitting->GetFittingKind());
            EXPECT_EQ(m.value, m.plateOffset);
        }
        for (const MachiningRecord& p : plates) {
            EXPECT_EQ(side->GetId(), p.GetComponentId());
            EXPECT_EQ(9, p.GetMachiningKind());
            EXPECT_EQ(c.onGrid ? 10 : 9, p.GetCodeA()) << "10 on the grid, else 9";
            EXPECT_EQ(1, p.GetFlag1()) << "a plate right of the leaf";
            EXPECT_EQ(50, p.GetParameter(1)) << "the hole distance, as the plate drilling reads it";
        }
        // Each plate, placed or marked, at the height of a cup of its leaf.
        std::multiset<long> cupHeights, plateHeights;
        for (const MachiningRecord& r : cups)
            if (c.withPlate)
                cupHeights.insert(std::lround(r.GetPosition().Offset().z * 10));
        for (const MachiningRecord& p : plates)
            plateHeights.insert(std::lround(p.GetPosition().Offset().z * 10));
        for (const FittingMarker& m : unit->GetLeftSidePositions().GetMarkers())
            plateHeights.insert(std::lround(m.position.z * 10));
        EXPECT_EQ(cupHeights, plateHeights);
        int secondLeaf = 0;
        for (const MachiningRecord& r : cups)
            secondLeaf += r.GetComponentId() == door->GetId() + kSecondLeafIdOffset ? 1 : 0;
        EXPECT_EQ(c.state == 2 ? 2 : 0, secondLeaf);
        if (c.middleMarkers) {
            const FittingMarker& m = side->GetPositionList(1).GetMarkers()[0];
            EXPECT_EQ(HoleRowPositions::kMountingPlate, m.kind);
            EXPECT_EQ(1, m.ignoreExtent);
            EXPECT_NEAR(unit->GetGridSpacing() / 2, m.extent.right, 1e-9);
            if (c.onGrid) {
                const double step = std::fmod(m.position.z - unit->GetGridStartOffset(), 32.0);
                EXPECT_TRUE(std::fabs(step) < 1e-6 || std::fabs(step - 32) < 1e-6) << m.position.z << " on the grid";
            }
        }
    }
}

// A flap hangs on its hinges along its hinge edge: the cups in a line across its width by its top (bottom)
// edge, each hinge turned about the depth (its arm down from the top edge, up from the bottom one), and a
// plate at each on the board that edge closes, the carcass top (bottom) here, under (over) the cups; no marker
// goes to a side.
TEST_F(FrontFittingsPlacerTest, AFlapHangsOnItsHingeEdgeWithItsPlatesOnTheBoardThere)
{
    for (const char hinge : {'o', 'u'}) {
        SCOPED_TRACE(std::string(1, hinge));
        unit->GetLeftSidePositions().Clear();
        unit->GetRightSidePositions().Clear();
        Fittings().Clear();
        FrontNode* side = BuildDivider('V', 'M', false, [&](FrontNode& door) {
            door.GetDoor().SetState(1);
            door.GetDoor().SetTypeCode('a');
            door.GetDoor().SetHingeSide(hinge);
            door.GetDoor().SetThickness(19);
            door.GetDoor().SetGapsAll(2, 2, 2, 2, 3);
        });
        FrontNode* door = Model()->GetRootNode()->GetFirstChild();
        unit->SetHasHoleRow32(false);
        AddHinge(Fittings(), door->GetId(), 2, true, false, "PL-0");
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceHinges(cabinet.GetHandle());
        std::vector<MachiningRecord> cups, plates;
        CollectRecords(cabinet.GetHandle(), cups, FrontFittingsPlacer::kCodeDOBN);
        CollectRecords(cabinet.GetHandle(), plates, FrontFittingsPlacer::kCodeDOGP);
        ASSERT_EQ(2u, cups.size());
        ASSERT_EQ(2u, plates.size());
        EXPECT_EQ(0, side->GetPositionList(1).Count());
        EXPECT_EQ(0, unit->GetLeftSidePositions().Count() + unit->GetRightSidePositions().Count());
        const double cupHeight = cups[0].GetPosition().Offset().z;
        std::multiset<long> cupsAlong, platesAlong;
        for (const MachiningRecord& r : cups) {
            EXPECT_NEAR(cupHeight, r.GetPosition().Offset().z, 1e-9) << "one line along the edge";
            EXPECT_NEAR(hinge == 'o' ? -1 : 1, r.GetPosition().Axis(0).z, 1e-9) << "into the leaf from its edge";
            cupsAlong.insert(std::lround(r.GetPosition().Offset().x * 10));
        }
        EXPECT_GT(std::abs(*cupsAlong.rbegin() - *cupsAlong.begin()), 500) << "spread across the width";
        for (const MachiningRecord& p : plates) {
            EXPECT_EQ(hinge == 'o' ? kCarcassTop : kCarcassBottom, p.GetComponentId());
            EXPECT_EQ(hinge == 'o', p.GetPosition().Offset().z > cupHeight) << "on the board the edge closes";
            platesAlong.insert(std::lround(p.GetPosition().Offset().x * 10));
        }
        EXPECT_EQ(cupsAlong, platesAlong) << "a plate at each hinge";
    }
}

// Where a door's plate sits across the carcass side: its catalogue offset behind the door's front face (less
// the front's thickness, a framed front's is its frame's, not the panel's its thickness field holds), or on
// the side's front row, 37 behind the door's back face, when the plate is on the hole grid. A door set in has
// its front face on the carcass front, or on the face frame's front with its back face on the carcass front;
// an overlaid door on a face frame closes on the frame's front face.
TEST_F(FrontFittingsPlacerTest, APlateOnTheGridSitsOnTheFrontRowAndAnotherTakesItsOffsetLessTheFrontsThickness)
{
    struct Case {
        const char* name;
        bool framed, onGrid;
        double plateOffset, expected;
        char type = 'a';
        bool faceFrame = false;
    } cases[] = {
        {"a board off the grid", false, false, 56, 37},
        {"a framed door off the grid", true, false, 56, 36},
        {"a board on the grid", false, true, 56, 37},
        {"a framed door on the grid", true, true, 56, 37},
        {"a plate of no offset on the grid", false, true, 0, 37},
        {"a board set in off the grid", false, false, 56, 56, 'z'},
        {"a board set in on the grid", false, true, 56, 56, 'z'},
        {"a board set into a face frame off the grid", false, false, 56, 37, 'z', true},
        {"a board set into a face frame on the grid", false, true, 56, 37, 'z', true},
        {"a board on a face frame off the grid", false, false, 56, 18, 'a', true},
        {"a board on a face frame on the grid", false, true, 56, 18, 'a', true},
    };
    unit->SetHoleRowDistanceFront(37);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->GetLeftSidePositions().Clear();
        Fittings().Clear();
        unit->SetFaceFrameKind(c.faceFrame ? 'F' : 'N');
        BuildDivider('V', 'M', false, [&c](FrontNode& door) {
            door.GetDoor().SetState(1);
            door.GetDoor().SetTypeCode(c.type);
            door.GetDoor().SetHingeSide('l');
            door.GetDoor().SetThickness(19);
            door.GetDoor().SetGapsAll(2, 2, 2, 2, 3);
        });
        FrontNode* door = Model()->GetRootNode()->GetFirstChild();
        if (c.framed) {
            // A built frame object leaves its panel's thickness in the element and its own in the frame's.
            door->GetDoor().SetKind(2);
            door->GetDoor().SetThickness(16);
            door->GetDoor().SetFrameThickness(20);
        }
        unit->SetHasHoleRow32(c.onGrid);
        AddHinge(Fittings(), door->GetId(), 2, true, c.onGrid);
        Fittings().Find(kCodeDOOR, door->GetId(), FittingList::kAnySide, 9)->SetD25(c.plateOffset);
        FrontFittingsPlacer(unit.get()).PlaceHinges(cabinet.GetHandle());
        ASSERT_EQ(2, unit->GetLeftSidePositions().Count());
        for (const FittingMarker& m : unit->GetLeftSidePositions().GetMarkers())
            EXPECT_NEAR(c.expected, m.plateOffset, 1e-9);
    }
}

// A door beside a stop strip 19 deep, hinged on the carcass side away from it: the door hangs in front of the
// strip, so its plates keep to the side's front row (the strip's depth put them 19 further back, at 56).
TEST_F(FrontFittingsPlacerTest, ADoorBesideAStopHasItsCarcassPlatesOnTheFrontRow)
{
    unit->SetHoleRowDistanceFront(37);
    for (const bool onGrid : {false, true}) {
        SCOPED_TRACE(onGrid ? "on the grid" : "off the grid");
        unit->GetRightSidePositions().Clear();
        Fittings().Clear();
        BuildDivider('V', 'M', false, {}, 0, 0, 25, [](FrontNode& door) {
            door.GetDoor().SetState(1);
            door.GetDoor().SetTypeCode('a');
            door.GetDoor().SetHingeSide('r');
            door.GetDoor().SetThickness(19);
            door.GetDoor().SetGapsAll(2, 2, 2, 2, 3);
        });
        FrontNode* door = Model()->GetRootNode()->GetFirstChild()->GetNextSibling();
        ASSERT_TRUE(door->IsStopVertical());
        unit->SetHasHoleRow32(onGrid);
        AddHinge(Fittings(), door->GetId(), 2, true, onGrid);
        Fittings().Find(kCodeDOOR, door->GetId(), FittingList::kAnySide, 9)->SetD25(56);
        FrontFittingsPlacer(unit.get()).PlaceHinges(cabinet.GetHandle());
        ASSERT_EQ(2, unit->GetRightSidePositions().Count());
        for (const FittingMarker& m : unit->GetRightSidePositions().GetMarkers())
            EXPECT_NEAR(37, m.plateOffset, 1e-9);
    }
}

TEST_F(FrontFittingsPlacerTest, MiddleSidesGetHoleRowsOnBothFacesAroundTheirOwnMarkers)
{
    struct Case {
        const char* name;
        bool row32;
        int32_t topKind;
        bool middle;
        double middleDistance;
        bool marker;
    };
    const Case cases[] = {
        {"no 32 mm row", false, 0, false, 0, false},
        {"below the top closure", true, 0, false, 0, false},
        {"through the top", true, 1, false, 0, false},
        {"a plate on the first face", true, 0, false, 0, true},
        {"middle row at half depth", true, 0, true, 0, false},
        {"middle row from the back", true, 0, true, -100, false},
        {"middle row beyond the depth", true, 0, true, 10000, false},
    };
    unit->SetHoleRowDistanceFront(37);
    unit->SetHoleRowDistanceBack(37);
    // Holes at 20 + 32 k: the highest below the 701 top of the side lies within the 19 of the top board.
    unit->SetGridStartOffset(20);
    unit->SetGridEndOffset(40);
    std::vector<Rows> results;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->SetHasHoleRow32(c.row32);
        unit->SetHasMiddleHoleRow(c.middle);
        unit->SetHoleRowDistanceMiddle(c.middleDistance);
        FrontNode* side = BuildDivider('V', 'M');
        side->SetAbschlussKind1(c.topKind);
        ASSERT_EQ(kCarcassTop, side->GetSideNeighbour3());
        if (c.marker) {
            FittingMarker plate;
            plate.kind = HoleRowPositions::kMountingPlate;
            plate.ignoreExtent = 1;
            plate.extent = WorldRect(16, -1000, -16, 1000);
            plate.position = WorldPt3(0, 0, 360);
            plate.value = 37;
            side->GetPositionList(1).Append(plate);
        }
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceMiddleSideHoleRows(cabinet.GetHandle());
        Rows rows;
        CollectRows(cabinet.GetHandle(), rows);
        results.push_back(rows);
    }
    EXPECT_EQ(0, results[0].runs[0] + results[0].runs[1]);
    const Rows& plain = results[1];
    EXPECT_EQ(2, plain.runs[1]) << "front and back row on the first face";
    EXPECT_EQ(2, plain.runs[0]) << "and on the second";
    // Up to 660 each: below the top closure the grid's end (40 from the 720 top) holds; through the top the
    // top board's band (the body, 701 here, less the board and a hole) does.
    EXPECT_DOUBLE_EQ(2 * (660 + 32 - 52), plain.length[1]) << "below the top closure";
    EXPECT_DOUBLE_EQ(2 * (660 + 32 - 52), results[2].length[1]) << "through the top";
    EXPECT_GT(results[3].runs[1], plain.runs[1]) << "the plate splits the first face's rows";
    EXPECT_EQ(plain.runs[0], results[3].runs[0]);
    EXPECT_NEAR(plain.length[0], results[3].length[0], 1e-6) << "the second face is not touched";
    EXPECT_EQ(3, results[4].runs[1]);
    EXPECT_EQ(3, results[5].runs[0]);
    EXPECT_EQ(2, results[6].runs[1]) << "no middle row when it would leave the side";
}

// A middle side standing between the bottom and the top houses a cam at each end, the bolt's 24 in from it:
// the rows of both its faces keep a hole's diameter from the housing's half board, 14.5 (the housing, 13.5
// deep in the 19 board, meets a row hole from the other face too); without the cams each row has a hole
// there at the lower one.
TEST_F(FrontFittingsPlacerTest, AMiddleSidesRowsLeaveTheCamsAtItsEndsFree)
{
    UseFrontAndBackRows();
    for (const bool cams : {false, true}) {
        SCOPED_TRACE(cams ? "cams at both ends" : "no cams");
        Fittings().Clear();
        FrontNode* side = BuildDivider('V', 'M');
        ASSERT_EQ(0, side->GetAbschlussKind1());
        ASSERT_EQ(0, side->GetAbschlussKind2());
        if (cams) {
            AddConnector(side->GetId(), 'l');
            AddConnector(side->GetId(), 'L');
        }
        Place();
        BoxBody body = side->GetBody(0);
        body.UpdateBounds();
        const double housings[2] = {body.GetMinY() + 24, body.GetMaxY() - 24};
        const double clear = 19.0 / 2 + unit->GetHoleRowDiameter();
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceMiddleSideHoleRows(cabinet.GetHandle());
        Rows rows;
        CollectRows(cabinet.GetHandle(), rows);
        ASSERT_EQ(4u, rows.starts.size()) << "front and back row on each face";
        int inHousing = 0;
        for (size_t i = 0; i < rows.starts.size(); ++i)
            for (double h = rows.starts[i].z; h <= rows.starts[i].z + rows.lengths[i] + 1e-6; h += 32)
                for (const double housing : housings)
                    inHousing += std::fabs(h - housing) < clear - 1e-6 ? 1 : 0;
        EXPECT_EQ(cams ? 0 : 4, inHousing) << "row holes within " << clear << " of the housings at "
                                           << housings[0] << " and " << housings[1];
    }
}

// A double middle side shows the first board's left face and the second board's right face: each takes its
// face's rows, at the depths of a single side's, none on the faces the two boards touch with.
TEST_F(FrontFittingsPlacerTest, ADoubleMiddleSideDrillsItsOuterFaces)
{
    UseFrontAndBackRows();
    const std::vector<double> single = [&] {
        BuildDivider('V', 'M');
        return PlaceRowDepths(unit.get(), cabinet.GetHandle());
    }();
    FrontNode* side = BuildDivider('V', 'M', true);
    ASSERT_TRUE(side->IsPaired());
    FrontFittingsPlacer placer(unit.get());
    placer.PlaceMiddleSideHoleRows(cabinet.GetHandle());
    Rows rows;
    CollectRows(cabinet.GetHandle(), rows);
    // The boards' outer faces: the first board's smallest x, the second's largest (the front tree's x is
    // the unit's).
    BoxBody first = side->GetBody(0), second = side->GetBody(1);
    first.UpdateBounds();
    second.UpdateBounds();
    std::vector<double> faces, depths;
    for (const WorldPt3& start : rows.starts) {
        faces.push_back(start.x);
        depths.push_back(start.y);
    }
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ((std::vector<double>{first.GetMinX(), first.GetMinX(), second.GetMaxX(), second.GetMaxX()}), faces);
    std::sort(depths.begin(), depths.end());
    EXPECT_EQ(single, depths);
}

// The drawing's row holes of a middle side are drilled into the board from the face they are on: each
// cylinder's axis runs across the board, from its mouth just outside the face into the board, a single side's
// and a double one's outer faces alike.
TEST_F(FrontFittingsPlacerTest, AMiddleSidesRowHolesPointIntoTheBoardFromTheirFace)
{
    UseFrontAndBackRows();
    for (const bool paired : {false, true}) {
        SCOPED_TRACE(paired ? "a double middle side" : "a middle side");
        FrontNode* side = BuildDivider('V', 'M', paired);
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceMiddleSideHoleRows(cabinet.GetHandle());
        BoxBody first = side->GetBody(0), last = side->GetBody(paired ? 1 : 0);
        first.UpdateBounds();
        last.UpdateBounds();
        const double left = first.GetMinX(), right = last.GetMaxX();
        int holes[2] = {0, 0};  // from the left face, from the right
        std::function<void(MCObjectHandle)> walk = [&](MCObjectHandle container) {
            for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
                if (Doc().GetObjectType(m) == ObjectType::kSymbol)
                    continue;
                if (Doc().GetObjectType(m) != ObjectType::kExtrude) {
                    walk(m);
                    continue;
                }
                TransformMatrix placed;
                ASSERT_TRUE(Doc().GetMatrix(m, placed));
                const WorldPt3 mouth = placed.Offset(), axis = placed.Axis(2);
                const bool fromLeft = mouth.x < (left + right) / 2;
                ++holes[fromLeft ? 0 : 1];
                EXPECT_NEAR(fromLeft ? 1 : -1, axis.x, 1e-9) << "a hole at " << mouth.x << ", " << mouth.y << ", " << mouth.z;
                EXPECT_NEAR(0, axis.y, 1e-9);
                EXPECT_NEAR(0, axis.z, 1e-9);
                EXPECT_NEAR(fromLeft ? left - 0.02 : right + 0.02, mouth.x, 1e-9);
            }
        };
        walk(cabinet.GetHandle());
        EXPECT_GT(holes[0], 10);
        EXPECT_EQ(holes[0], holes[1]);
        if (HasFatalFailure())
            return;
    }
}

// A middle side set back from the front and in from the back keeps its holes on the carcass rows.
TEST_F(FrontFittingsPlacerTest, ASetBackMiddleSideDrillsItsRowsWhereTheCarcassRowsLie)
{
    UseFrontAndBackRows();
    std::vector<std::vector<double>> depths;
    for (double setback : {0.0, 30.0}) {
        FrontNode* side = BuildDivider('V', 'M', false, {}, setback, setback / 2);
        ASSERT_EQ(kCarcassTop, side->GetSideNeighbour3());
        depths.push_back(PlaceRowDepths(unit.get(), cabinet.GetHandle()));
    }
    ASSERT_EQ(4u, depths[0].size());
    ASSERT_EQ(depths[0].size(), depths[1].size());
    for (size_t i = 0; i < depths[0].size(); ++i)
        EXPECT_NEAR(depths[0][i], depths[1][i], 1e-6) << i;
}

// A middle side up to the carcass top drills its rows as high as the carcass sides do: a hole's diameter
// below the top closure (its body ends there already, under the closure and its back offset), and not
// beyond the grid's end offset from the carcass top, the nearer to the bottom of the two holding.
TEST_F(FrontFittingsPlacerTest, AMiddleSidesRowsEndWhereTheCarcassSidesRowsEnd)
{
    unit->SetHoleRowDistanceFront(37);
    unit->SetHoleRowDistanceBack(37);
    unit->SetHasHoleRow32(true);
    unit->SetHasMiddleHoleRow(false);
    // Holes at 20 + 32 k from 52; the carcass 720 high under a 19 top board, 5 mm holes.
    unit->SetGridStartOffset(20);
    const struct {
        double backOffset, gridEnd;
        double highest;  // the highest hole of each row
    } cases[] = {
        {0, 10, 692},   // below the top board (696): was 660, the board counted twice
        {0, 25, 692},   // the grid's end at 695
        {0, 40, 660},   // the grid's end at 680 holds: was 628
        {30, 70, 628},  // the top 30 lower, the grid's end at 650 holds: was 596
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.gridEnd);
        unit->SetTopBackOffset(k.backOffset);
        unit->SetGridEndOffset(k.gridEnd);
        FrontNode* side = BuildDivider('V', 'M');
        ASSERT_EQ(kCarcassTop, side->GetSideNeighbour3());
        ASSERT_DOUBLE_EQ(19, unit->GetTopClosureThickness());
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceMiddleSideHoleRows(cabinet.GetHandle());
        Rows rows;
        CollectRows(cabinet.GetHandle(), rows);
        ASSERT_EQ(4u, rows.starts.size());
        for (const WorldPt3& start : rows.starts)
            EXPECT_DOUBLE_EQ(52, start.z);
        // A run's length reaches one step past its last hole; two runs a face.
        EXPECT_DOUBLE_EQ(2 * (k.highest + 32 - 52), rows.length[0]) << "the second face";
        EXPECT_DOUBLE_EQ(2 * (k.highest + 32 - 52), rows.length[1]) << "the first face";
    }
}

// A mitred leaf is mitred where it closes on a carcass side or a double partition: its cups go in by that board,
// to the mitre's inner line. On a single divider its edge stays square and its cups keep the hinge's distance.
TEST_F(FrontFittingsPlacerTest, AGDoorMovesItsHingesSidewaysByTheLinkedSize)
{
    const struct {
        char hinge;
        bool paired;  // the divider a double partition
        bool moves;   // by the linked size, as the board builder mitres that edge
    } cases[] = {
        {'r', true, true},    // on the double partition
        {'r', false, false},  // on the divider: was moved in by it, its cups 8 too far in
        {'l', false, true},   // on the carcass side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.hinge) + (c.paired ? " paired" : " single"));
        double x[2] = {0, 0};
        double linked = 0;
        int k = 0;
        for (char type : {'a', 'g'}) {
            SCOPED_TRACE(type);
            Fittings().Clear();
            BuildDivider('V', 'M', c.paired, [&](FrontNode& door) {
                door.GetDoor().SetState(1);
                door.GetDoor().SetTypeCode(type);
                door.GetDoor().SetHingeSide(c.hinge);
                door.GetDoor().SetThickness(19);
                door.GetDoor().SetGapsAll(2, 2, 2, 2, 3);
            });
            FrontNode* door = Model()->GetRootNode()->GetFirstChild();
            AddHinge(Fittings(), door->GetId(), 2);
            FrontFittingsPlacer placer(unit.get());
            placer.PlaceHinges(cabinet.GetHandle());
            std::vector<MachiningRecord> cups;
            CollectRecords(cabinet.GetHandle(), cups, FrontFittingsPlacer::kCodeDOBN);
            ASSERT_EQ(2u, cups.size());
            // Measured from the leaf's own hinge edge, so that only the move remains.
            x[k] = cups[0].GetPosition().Offset().x -
                   door->GetBody(4).GetEdgeLine(c.hinge == 'l' ? 6 : 7).GetStartPoint().x;
            linked = c.hinge == 'l' ? door->GetLinkedSize() : door->GetRightLinkedSize();
            ++k;
        }
        EXPECT_GT(std::fabs(linked), 1) << "the board beside takes its thickness";
        // In from the hinge edge: to the left on a leaf hinged right, to the right on one hinged left.
        const double move = c.moves ? (c.hinge == 'l' ? linked : -linked) : 0.0;
        EXPECT_NEAR(x[0] + move, x[1], 1e-6);
    }
}

}  // namespace
