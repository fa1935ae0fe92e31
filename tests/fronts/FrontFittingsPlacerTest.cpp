// The connectors of a unit's front division on the headless drawing: which ends of the built boards get
// them, their "VERB" machining records and the markers their boards leave in the position lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "core/settings/UnitPreferences.h"
#include "fronts/builders/FrontFittingsPlacer.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/HoleRowBuilder.h"
#include "geometry/HoleRowPositions.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostClasses.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/PlinthModel.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

void CollectRecords(MCObjectHandle container, std::vector<MachiningRecord>& out,
                    uint32_t code = FrontFittingsPlacer::kCodeVERB)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        DataObject d = CADObject(m).GetDataObject(MachiningRecord::kTag);
        if (d.IsValid()) {
            MachiningRecord r;
            r.ReadFromStored(d);
            if (r.GetComponentCode() == code)
                out.push_back(r);
        }
        CollectRecords(m, out, code);
    }
}

int CountLoci(MCObjectHandle container)
{
    int n = 0;
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m))
        n += (Doc().GetObjectType(m) == ObjectType::kLocus3D ? 1 : 0) + CountLoci(m);
    return n;
}

class FrontFittingsPlacerTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareCabinet(outline);
    }
    // A root with a 300 leaf and a node carrying the divider; built, and the divider node answered.
    FrontNode* BuildDivider(char orientation, char letter, bool paired = false,
                            const std::function<void(FrontNode& first)>& fit = {}, double setback = 0,
                            double backInset = 0, double stopWidth = 0,
                            const std::function<void(FrontNode& board)>& fitBoard = {})
    {
        FrontNode* root = MakeRoot(600, 720, orientation);
        FrontNode* first = root->AddChild("300", Model());
        FrontNode* board = root->AddChild(" ", Model());
        board->SetDivider(letter, setback, 19, backInset);
        board->SetPaired(paired);
        if (stopWidth > 0)
            board->SetLDivider(true, stopWidth);
        if (fit)
            fit(*first);
        if (fitBoard)
            fitBoard(*board);
        TXString code;
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
        if (cabinet.GetHandle())
            Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        Extended2DPoly copy = outline;
        copy.SetSize3D(600, 720, 560);
        CADObjectGroup container(cabinet.GetHandle());
        Model()->BuildFrontParts(unit.get(), &copy, &container, false, false);
        return Model()->GetRootNode()->GetFirstChild()->GetNextSibling();
    }
    // A connector set for the end: connector, bolt and, when asked, a socket.
    void AddConnector(int32_t id, char side, const char* positions = "50 -50", int16_t quantity = 2,
                      const char* boltSecond = "", bool socket = false, char type = 'c')
    {
        FittingRecord c = Record(kCodeFAUF, id, side, 0);
        c.SetT16("CO-15");
        c.SetArticleId("CO-15");
        c.SetQuantity(quantity);
        c.SetPositionsText(positions);
        c.SetD21(15);
        c.SetD22(13.5);
        c.SetD23(12);
        c.SetD24(34);
        c.SetD20(9.5);
        c.SetSecondAccessorySecondLetter(type);
        Fittings().Add(c);
        FittingRecord b = Record(kCodeFAUF, id, side, 6);
        b.SetT16("BOLT-8");
        b.SetT17(boltSecond);
        b.SetArticleId("BOLT-8");
        b.SetD17(24);
        b.SetD25(11);
        b.SetD30(2);
        Fittings().Add(b);
        if (socket) {
            FittingRecord s = Record(kCodeFAUF, id, side, 8);
            s.SetT16("SOCKET-5");
            s.SetArticleId("SOCKET-5");
            Fittings().Add(s);
        }
    }
    std::vector<MachiningRecord> Place()
    {
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceJoints(nullptr, cabinet.GetHandle());
        std::vector<MachiningRecord> out;
        CollectRecords(cabinet.GetHandle(), out);
        return out;
    }
    // The 32 mm rows 37 from the front and the back, holes from 20 to 40 below the top, no middle row.
    void UseFrontAndBackRows()
    {
        unit->SetHoleRowDistanceFront(37);
        unit->SetHoleRowDistanceBack(37);
        unit->SetGridStartOffset(20);
        unit->SetGridEndOffset(40);
        unit->SetHasHoleRow32(true);
        unit->SetHasMiddleHoleRow(false);
    }
    static int CountSide(const std::vector<MachiningRecord>& records, char side)
    {
        int n = 0;
        for (const MachiningRecord& r : records)
            n += r.GetCode32() == side ? 1 : 0;
        return n;
    }

    Extended2DPoly outline;
    CADObject cabinet;
};

}  // namespace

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

namespace {

// A door leaf's hinge and plate records: quantity hinges at 100 from either end.
void AddHinge(FittingList& list, int32_t id, int16_t quantity, bool withPlate = true, bool onGrid = false,
              const char* plateSymbol = "PL-0")
{
    FittingRecord hinge;
    hinge.SetComponentCode(kCodeDOOR);
    hinge.SetComponentId(id);
    hinge.SetFittingKind(2);
    hinge.SetT16("HI-110");
    hinge.SetT17("HI-110 side");
    hinge.SetArticleId("HI-110");
    hinge.SetQuantity(quantity);
    hinge.SetPositionsText("100 -100");
    hinge.SetD26(35);
    hinge.SetD27(22.5 - 17.5);
    hinge.SetFirstAccessoryLetter(onGrid ? 0 : 1);
    list.Add(hinge);
    if (!withPlate)
        return;
    FittingRecord plate = hinge;
    plate.SetFittingKind(9);
    plate.SetT16(plateSymbol);
    plate.SetArticleId("PL-0");
    plate.SetD25(37);
    plate.SetD24(50);
    list.Add(plate);
}

}  // namespace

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

// Where a door's plate sits across the carcass side: its catalogue offset less the front's thickness (a
// framed front's is its frame's, not the panel's its thickness field holds), or on the side's front row when
// the plate is on the hole grid, whatever the front and the plate's offset.
TEST_F(FrontFittingsPlacerTest, APlateOnTheGridSitsOnTheFrontRowAndAnotherTakesItsOffsetLessTheFrontsThickness)
{
    struct Case {
        const char* name;
        bool framed, onGrid;
        double plateOffset, expected;
    } cases[] = {
        {"a board off the grid", false, false, 56, 37},
        {"a framed door off the grid", true, false, 56, 36},
        {"a board on the grid", false, true, 56, 37},
        {"a framed door on the grid", true, true, 56, 37},
        {"a plate of no offset on the grid", false, true, 0, 37},
    };
    unit->SetHoleRowDistanceFront(37);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->GetLeftSidePositions().Clear();
        Fittings().Clear();
        BuildDivider('V', 'M', false, [](FrontNode& door) {
            door.GetDoor().SetState(1);
            door.GetDoor().SetTypeCode('a');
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

namespace {

// The hole-row runs (kind 19) under a container, per face flag: their count and summed length.
struct Rows {
    int runs[2] = {0, 0};
    double length[2] = {0, 0};
    std::vector<WorldPt3> starts;
    std::vector<double> lengths;  // each run's, as starts
};

void CollectRows(MCObjectHandle container, Rows& rows)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        const CADObject object(m);
        for (DataObject d = object.GetDataObject(MachiningRecord::kTag); d.IsValid();
             d = object.GetNextDataObject(d, MachiningRecord::kTag)) {
            MachiningRecord r;
            r.ReadFromStored(d);
            if (r.GetMachiningKind() != HoleRowBuilder::kHoleRowKind)
                continue;
            const int flag = r.GetFlag1() ? 1 : 0;
            rows.runs[flag] += 1;
            rows.length[flag] += r.GetParameter(2);
            rows.starts.push_back(r.GetPosition().Offset());
            rows.lengths.push_back(r.GetParameter(2));
        }
        CollectRows(m, rows);
    }
}

// The middle sides' rows placed under a container: the depths of their starts, front to back.
std::vector<double> PlaceRowDepths(CabinetUnit* unit, MCObjectHandle container)
{
    FrontFittingsPlacer placer(unit);
    placer.PlaceMiddleSideHoleRows(container);
    Rows rows;
    CollectRows(container, rows);
    std::vector<double> depths;
    for (const WorldPt3& p : rows.starts)
        depths.push_back(p.y);
    std::sort(depths.begin(), depths.end());
    return depths;
}

}  // namespace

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

TEST_F(FrontFittingsPlacerTest, AGDoorMovesItsHingesSidewaysByTheLinkedSize)
{
    double x[2] = {0, 0};
    double linked = 0;
    int k = 0;
    for (char type : {'a', 'g'}) {
        SCOPED_TRACE(type);
        Fittings().Clear();
        BuildDivider('V', 'M', false, [&](FrontNode& door) {
            door.GetDoor().SetState(1);
            door.GetDoor().SetTypeCode(type);
            door.GetDoor().SetHingeSide('r');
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
        x[k] = cups[0].GetPosition().Offset().x - door->GetBody(4).GetEdgeLine(7).GetStartPoint().x;
        linked = door->GetRightLinkedSize();
        ++k;
    }
    EXPECT_GT(std::fabs(linked), 1) << "the middle side takes its thickness";
    EXPECT_NEAR(x[0] + linked, x[1], 1e-6);
}

// ---- dowels and shelf studs ----

namespace {

constexpr uint32_t kCodeDUEB = MakeTag('D', 'U', 'E', 'B');
constexpr uint32_t kCodeBOTR = MakeTag('B', 'O', 'T', 'R');

int CountExtrudes(MCObjectHandle container)
{
    int n = 0;
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m))
        n += (Doc().GetObjectType(m) == ObjectType::kExtrude ? 1 : 0) +
             (Doc().GetObjectType(m) == ObjectType::kSymbol ? 0 : CountExtrudes(m));
    return n;
}

class FrontDowelsTest : public FrontFittingsPlacerTest {
protected:
    void TearDown() override
    {
        SetCenterPins(true);
        FrontFittingsPlacerTest::TearDown();
    }
    void AddDowel(uint32_t code, int32_t id, char side, const char* positions = "50 -50", int16_t quantity = 2)
    {
        FittingRecord d = Record(code, id, side, 16);
        d.SetT16("WP-8x35");
        d.SetArticleId("WP-8x35");
        d.SetQuantity(quantity);
        d.SetPositionsText(positions);
        d.SetD14(8);
        d.SetD15(35);
        d.SetD16(12);
        d.SetD17(22);
        d.SetD28(9);
        Fittings().Add(d);
    }
    void AddStud(int32_t id, int16_t quantity)
    {
        FittingRecord s = Record(kCodeFAUF, id, '*', 3);
        s.SetT16("ST-5");
        s.SetArticleId("ST-5");
        s.SetQuantity(quantity);
        s.SetT18("STUD-NC");
        s.SetT19("STUD-TEXT");
        s.SetD20(5);
        Fittings().Add(s);
    }
    // The tree written as the unit's front code and built into a new cabinet object.
    void BuildTree(FrontNode* root)
    {
        TXString code;
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
        if (cabinet.GetHandle())
            Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        Extended2DPoly copy = outline;
        copy.SetSize3D(600, 720, 560);
        CADObjectGroup container(cabinet.GetHandle());
        Model()->BuildFrontParts(unit.get(), &copy, &container, false, false);
    }
    std::vector<MachiningRecord> PlaceOf(uint32_t code, int32_t rotationMode = 0)
    {
        FrontFittingsPlacer placer(unit.get());
        if (rotationMode != 0)
            placer.SetRotationModeForTest(rotationMode);
        placer.PlaceJoints(nullptr, cabinet.GetHandle());
        std::vector<MachiningRecord> out;
        CollectRecords(cabinet.GetHandle(), out, code);
        return out;
    }
};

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

}  // namespace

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
