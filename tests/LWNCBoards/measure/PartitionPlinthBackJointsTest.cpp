// Wooden pins of plinth boards, connectors and pins of backs, and a partition's half of the joints
// registered for it: where the drillings sit, which face takes them, and that a point is drilled once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "core/text/SideCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/BackModel.h"
#include "model/unit/PlinthModel.h"

namespace {

struct Made {
    WorldPt at;
    double angle, positionZ, diameter, depth;
    std::string direction;
};

class PartitionPlinthBackJointsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        fUnit = std::make_unique<CabinetUnit>();
        fMeasure.Unit = fUnit.get();
        fMeasure.CurrentBoard = &fBoard;
        fMeasure.SetCurrentPart(&fPart, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.SetCurrentUnitObject(Host().Document().CreateGroup());
        WorkpiecePlacement = WorldPt(0, 0);
        fPin.SetArticleId("WP-8");
        fPin.SetFittingKind(16);
        fPin.SetQuantity(2);
        fPin.SetD14(8);   // dimension A
        fPin.SetSideDrillDepth(12);
        fPin.SetEndDrillDepth(25);
        fPin.SetPositionsText("30 -30");
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    PlinthRecord& Plinth() { return *fUnit->GetPlinthModel()->GetRecord(); }
    void PlinthBoard(int32_t kind, double length)
    {
        fMeasure.PartKind = kind;
        fMeasure.BoardSize = WorldPt3(length, 100, 19);
        Plinth().SetPlinthHeight(100);
    }
    std::vector<Made> Objects() const
    {
        std::vector<Made> made;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m)) {
            PIOBaseHandler h(m);
            // A drilling's diameter, or a connector object's.
            const double diameter = h.GetReal("Durchmesser") != 0 ? h.GetReal("Durchmesser") : h.GetReal("BohrDurchmesser");
            made.push_back({h.GetInsertionPoint(), h.GetReal("BohrWinkel"), h.GetReal("PositionZ"), diameter,
                            h.GetReal("BohrTiefe"), h.GetText("BohrRichtung").c_str()});
        }
        return made;
    }
    // A unit 1000 wide and 500 high with 19 sides and bottom; the back 8 into each side's rabbet and 11 into
    // the bottom and the top, behind at y 552..560.
    void BackInTheSidesRabbets()
    {
        fUnit->SetWidth(1000);
        fUnit->SetHeight(500);
        fMeasure.UnitLeftThickness = fMeasure.UnitRightThickness = 19;
        fMeasure.UnitBottomThickness = 19;
        fMeasure.UnitBackKind = 2;
        const WorldPt3 outer[4] = {{11, 560, 11}, {11, 560, 489}, {989, 560, 489}, {989, 560, 11}};
        const WorldPt3 inner[4] = {{11, 552, 11}, {11, 552, 489}, {989, 552, 489}, {989, 552, 11}};
        fBoard.SetKind(8);
        fBoard.SetFaces(outer, 4, inner, 4);
        fBoard.Measure(WorldPt3(0, 0, 0));
        fMeasure.PartKind = 8;
        fMeasure.BoardSize = WorldPt3(978, 478, 8);
    }
    static std::vector<double> Xs(const std::vector<Made>& made)
    {
        std::vector<double> xs;
        // The last piece of a row sits a hair before the row's end.
        for (const Made& m : made)
            xs.push_back(std::round(m.at.x * 1e4) / 1e4);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }

    std::unique_ptr<CabinetUnit> fUnit;
    MeasureBoard fBoard{nullptr, false, 0, nullptr};
    PartListRecord fPart;
    MeasureKM fMeasure;
    FittingRecord fPin;
};

TEST_F(PartitionPlinthBackJointsTest, CornerKindsTurnIntoJointLettersSeenFromEitherBoard)
{
    const struct {
        int32_t kind;
        char letter, opposite;
    } cases[] = {{0, 'x', 'x'}, {1, 'M', 'M'}, {2, 'I', 'P'}, {3, 'I', 'P'}, {4, 'P', 'I'}, {5, 'P', 'I'}, {-1, 'P', 'I'}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.letter, MeasureKM::PlinthCornerLetter(c.kind)) << c.kind;
        EXPECT_EQ(c.opposite, MeasureKM::PlinthCornerLetterOpposite(c.kind)) << c.kind;
    }
}

TEST_F(PartitionPlinthBackJointsTest, EndPinsGoIntoTheEndsOrUnderTheSidesWhereThePinFits)
{
    PlinthBoard(7, 900);
    Plinth().SetWoodenPinFrontZMeasure(9.5);
    fMeasure.UnitLeftThickness = fMeasure.UnitRightThickness = 19;

    // Into both ends, at the front z measure.
    EXPECT_EQ(0, fMeasure.MeasurePlinthPins(&fPin, false));
    std::vector<Made> made = Objects();
    ASSERT_EQ(4u, made.size());
    EXPECT_EQ((std::vector<double>{0, 900}), Xs(made));
    for (const Made& m : made) {
        EXPECT_EQ(0, m.angle);
        EXPECT_EQ(9.5, m.positionZ);
        EXPECT_EQ(8, m.diameter);
        EXPECT_EQ(25, m.depth) << "the end drilling depth";
        EXPECT_TRUE(std::fabs(m.at.y - 30) < 1e-4 || std::fabs(m.at.y - 70) < 1e-4) << m.at.y;
        EXPECT_EQ(m.at.x == 0 ? "Right" : "Left", m.direction);
    }
    // A single pin goes into each end at one of the positions; a quantity of none drills nothing.
    for (const auto& [quantity, count] : {std::pair(1, 2u), std::pair(0, 0u)}) {
        fPin.SetQuantity(int16_t(quantity));
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.MeasurePlinthPins(&fPin, false);
        made = Objects();
        ASSERT_EQ(count, made.size()) << quantity;
        for (const Made& m : made)
            EXPECT_TRUE(std::fabs(m.at.y - 30) < 1e-4 || std::fabs(m.at.y - 70) < 1e-4) << m.at.y;
    }
    fPin.SetQuantity(2);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();

    // Under a 19 mm side half its thickness in; a 12 mm pin fits under a 19 mm side (9.5 - 2.9999 >= 6)
    // but not under a 16 mm one (8 - 2.9999 < 6).
    Plinth().SetHasPlinthOverSides(true);
    fMeasure.UnitRightThickness = 16;
    fPin.SetD14(12);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    fMeasure.MeasurePlinthPins(&fPin, false);
    EXPECT_EQ(std::vector<double>{9.5}, Xs(Objects()));
    fPin.SetD14(8);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    fMeasure.MeasurePlinthPins(&fPin, false);
    made = Objects();
    ASSERT_EQ(4u, made.size());
    EXPECT_EQ((std::vector<double>{9.5, 892}), Xs(made));
    EXPECT_EQ(90, made[0].angle);
    EXPECT_EQ(0, made[0].positionZ);

    // The collect pass registers the joint on the plinth front, without areas under the sides.
    EXPECT_EQ(0, fMeasure.MeasurePlinthPins(&fPin, true));
    ASSERT_EQ(4u, fMeasure.GetFittingContacts().size());
    EXPECT_FALSE(fMeasure.GetFittingContacts()[0].HasAreas);
}

TEST_F(PartitionPlinthBackJointsTest, CentrePlinthsArePinnedFromTheFrontAndBackPlinthOfTheirOwnUnit)
{
    fPin.SetSide('i');
    Plinth().SetWoodenPinPlinthZMeasure(9.5);
    Plinth().SetHasPlinthBuildLeft(false);
    Plinth().SetHasPlinthBuildRight(false);
    // The collect pass lists a centre plinth once, however many pin records it has.
    PlinthBoard(40, 500);
    CuttingListInfo record;
    record.SetAuxReal(300);
    fBoard.SetRecord(record);
    fMeasure.MeasurePlinthPins(&fPin, true);
    fMeasure.MeasurePlinthPins(&fPin, true);
    EXPECT_TRUE(fMeasure.GetFittingContacts().empty());
    ASSERT_EQ(1u, fMeasure.PlinthCentrePositions.size());
    EXPECT_EQ(std::vector<double>{300}, fMeasure.PlinthCentrePositions.begin()->second);

    PlinthBoard(7, 900);
    fMeasure.MeasurePlinthPins(&fPin, false);
    fMeasure.MeasurePlinthPins(&fPin, false);
    std::vector<Made> made = Objects();
    ASSERT_EQ(2u, made.size()) << "two pin records make the drillings once";
    EXPECT_EQ(std::vector<double>{590.5}, Xs(made));
    EXPECT_EQ(90, made[0].angle);
    EXPECT_EQ(12, made[0].depth) << "into the face: the side drilling depth";

    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord back;
    fMeasure.SetCurrentPart(&back, 2);
    PlinthBoard(39, 900);
    fMeasure.MeasurePlinthPins(&fPin, false);
    EXPECT_EQ(std::vector<double>{309.5}, Xs(Objects()));

    // A front plinth shorter than the centre plinth's offset cannot hold its pin.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord shortFront;
    fMeasure.SetCurrentPart(&shortFront, 4);
    PlinthBoard(7, 250);
    fMeasure.MeasurePlinthPins(&fPin, false);
    EXPECT_TRUE(Objects().empty());

    // Another unit's front plinth has no centre plinth.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord other;
    fMeasure.SetCurrentPart(&other, 3);
    fMeasure.SetCurrentUnitObject(Host().Document().CreateGroup());
    PlinthBoard(7, 900);
    fMeasure.MeasurePlinthPins(&fPin, false);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(PartitionPlinthBackJointsTest, CornerPinsFollowTheCornerKindOfEachEnd)
{
    fPin.SetSide('i');
    Plinth().SetWoodenPinPlinthZMeasure(9.5);
    Plinth().SetHasPlinthBuildLeft(true);
    Plinth().SetHasPlinthBuildRight(true);
    Plinth().SetPlinthSetbackRight(20);
    // Front plinth: the right end butts against the right plinth's face... seen from the front plinth a
    // kind 5 corner is a face joint ('P') moved in by the recess; the left corner has no joint.
    Plinth().SetPlinthCornerFrontRight(5);
    Plinth().SetPlinthCornerFrontLeft(0);
    PlinthBoard(7, 900);
    fMeasure.MeasurePlinthPins(&fPin, false);
    std::vector<Made> made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ(std::vector<double>{29.5}, Xs(made));
    EXPECT_EQ(90, made[0].angle);
    EXPECT_EQ(9.5, made[0].positionZ);

    // The left plinth sees the back corner 3 as 'P'; a mitred front corner (kind 1, 'M') gets no pins,
    // as pins straight into the two mitred ends would cross.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord left;
    fMeasure.SetCurrentPart(&left, 2);
    Plinth().SetHasPlinthBuildFront(true);
    Plinth().SetHasPlinthBuildBack(true);
    Plinth().SetPlinthCornerFrontLeft(1);
    Plinth().SetPlinthCornerBackLeft(3);
    Plinth().SetPlinthSetbackBack(10);
    PlinthBoard(37, 500);
    fMeasure.MeasurePlinthPins(&fPin, false);
    made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ((std::vector<double>{500 - 19.5}), Xs(made));
    EXPECT_EQ(90, made[0].angle);

    // A centre plinth 2 lower than the plinth: its end pins meet the front and back plinth's at 30 and
    // 70 above the floor, 28 and 68 above its own foot.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord centre;
    fMeasure.SetCurrentPart(&centre, 5);
    PlinthBoard(40, 522);
    fMeasure.BoardSize.y = 98;
    fMeasure.MeasurePlinthPins(&fPin, false);
    made = Objects();
    ASSERT_EQ(4u, made.size());
    std::vector<double> heights;
    for (const Made& m : made) {
        heights.push_back(std::round(m.at.y * 1e4) / 1e4);
        EXPECT_EQ(0, m.angle) << "into the ends";
    }
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ((std::vector<double>{28, 28, 68, 68}), heights);
}

TEST_F(PartitionPlinthBackJointsTest, APolygonalFrontRunIsPinnedAtItsOuterEndsOnly)
{
    // A polygonal plinth's front as a run of three pieces, left to right, both corners butting against
    // the side plinths' ends ('P'): the left piece is pinned at its left end (x = L), the right one at its
    // right end (x = 0), the pieces meeting on the outline's corners nowhere.
    fPin.SetSide('i');
    Plinth().SetWoodenPinPlinthZMeasure(9.5);
    Plinth().SetHasPlinthBuildLeft(true);
    Plinth().SetHasPlinthBuildRight(true);
    Plinth().SetPlinthCornerFrontLeft(4);
    Plinth().SetPlinthCornerFrontRight(4);
    IHostDocument& doc = Host().Document();
    const MCObjectHandle run = doc.CreateGroup();
    std::vector<MCObjectHandle> pieces;
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(doc.CreatePolygon());
        ASSERT_TRUE(doc.AddToContainer(pieces.back(), run));
    }
    const std::vector<double> expected[3] = {{338 - 9.5}, {}, {9.5}};
    for (int i = 0; i < 3; ++i) {
        MeasureBoard piece{pieces[size_t(i)], false, 0, nullptr};
        fMeasure.CurrentBoard = &piece;
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 10 + i);
        fMeasure.WorkpieceGroup = doc.CreateGroup();
        PlinthBoard(7, 338);
        fMeasure.MeasurePlinthPins(&fPin, false);
        EXPECT_EQ(expected[i], Xs(Objects())) << "piece " << i;
    }
    fMeasure.CurrentBoard = &fBoard;

    // A front of one piece keeps both ends' pins.
    const MCObjectHandle single = doc.CreateGroup();
    const MCObjectHandle whole = doc.CreatePolygon();
    ASSERT_TRUE(doc.AddToContainer(whole, single));
    MeasureBoard piece{whole, false, 0, nullptr};
    fMeasure.CurrentBoard = &piece;
    PartListRecord part;
    fMeasure.SetCurrentPart(&part, 20);
    fMeasure.WorkpieceGroup = doc.CreateGroup();
    PlinthBoard(7, 900);
    fMeasure.MeasurePlinthPins(&fPin, false);
    EXPECT_EQ((std::vector<double>{9.5, 900 - 9.5}), Xs(Objects()));
    fMeasure.CurrentBoard = &fBoard;
}

// A piece of a polygonal front run takes the centre plinths standing wholly on it, one flush with either of
// its ends included; one beyond its end is another piece's.
TEST_F(PartitionPlinthBackJointsTest, APieceOfAFrontRunTakesTheCentrePlinthsWhollyOnIt)
{
    fPin.SetSide('i');
    Plinth().SetWoodenPinPlinthZMeasure(9.5);
    Plinth().SetHasPlinthBuildLeft(false);
    Plinth().SetHasPlinthBuildRight(false);
    PlinthBoard(40, 500);
    for (double offset : {100.0, 481.0, 482.0, 700.0}) {
        CuttingListInfo record;
        record.SetAuxReal(offset);
        fBoard.SetRecord(record);
        fMeasure.MeasurePlinthPins(&fPin, true);
    }
    IHostDocument& doc = Host().Document();
    const MCObjectHandle run = doc.CreateGroup();
    std::vector<MCObjectHandle> pieces;
    for (int i = 0; i < 2; ++i) {
        pieces.push_back(doc.CreatePolygon());
        ASSERT_TRUE(doc.AddToContainer(pieces.back(), run));
    }
    // The first piece from 100 to 500 across the unit, 19 deep, 100 high, its inner face behind; seen from
    // inside, its x runs from the unit's right to its left.
    MeasureBoard piece{pieces[0], false, 0, nullptr};
    piece.SetKind(7);
    const WorldPt3 front[4] = {{100, 0, 0}, {500, 0, 0}, {500, 0, 100}, {100, 0, 100}};
    const WorldPt3 back[4] = {{100, 19, 0}, {500, 19, 0}, {500, 19, 100}, {100, 19, 100}};
    piece.SetFaces(front, 4, back, 4);
    // Edge faces: the top, the bottom, the left end, the right end.
    const int corners[4][2] = {{3, 2}, {0, 1}, {0, 3}, {1, 2}};
    for (int e = 0; e < 4; ++e) {
        const int i = corners[e][0], j = corners[e][1];
        const WorldPt3 edge[4] = {front[i], front[j], back[j], back[i]};
        piece.AddEdgePolygon(e, edge, 4);
    }
    piece.ComputeEdgeAdjacency();
    piece.Measure(WorldPt3(0, 0, 0));
    fMeasure.CurrentBoard = &piece;
    PartListRecord part;
    fMeasure.SetCurrentPart(&part, 40);
    PlinthBoard(7, 400);
    fMeasure.MeasurePlinthPins(&fPin, false);
    EXPECT_EQ((std::vector<double>{500 - 490.5, 500 - 109.5}), Xs(Objects()))
        << "the plinth at 481 ends flush with the piece; the one at 482 passes it";
    fMeasure.CurrentBoard = &fBoard;
}

TEST_F(PartitionPlinthBackJointsTest, APolygonalSideRunIsPinnedAtItsOuterEndsOnly)
{
    // A side plinth along a plan's bent side as a run of two pieces, from the back to the front, its ends
    // drilled into ('I' seen from the side): the back piece only at its back end, the front one only at its
    // front end, the two meeting on the outline's corner nowhere. The left side's end 0 is its front, the
    // right side's its back.
    fPin.SetSide('i');
    Plinth().SetWoodenPinPlinthZMeasure(9.5);
    Plinth().SetHasPlinthBuildFront(true);
    Plinth().SetHasPlinthBuildBack(true);
    Plinth().SetPlinthCornerFrontLeft(4);
    Plinth().SetPlinthCornerFrontRight(4);
    Plinth().SetPlinthCornerBackLeft(4);
    Plinth().SetPlinthCornerBackRight(4);
    IHostDocument& doc = Host().Document();
    const struct {
        int32_t kind;
        std::vector<double> back, front;
    } cases[] = {{37, {500}, {0}}, {38, {0}, {500}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const MCObjectHandle run = doc.CreateGroup();
        std::vector<MCObjectHandle> pieces;
        for (int i = 0; i < 2; ++i) {
            pieces.push_back(doc.CreatePolygon());
            ASSERT_TRUE(doc.AddToContainer(pieces.back(), run));
        }
        for (int i = 0; i < 2; ++i) {
            MeasureBoard piece{pieces[size_t(i)], false, 0, nullptr};
            fMeasure.CurrentBoard = &piece;
            PartListRecord part;
            fMeasure.SetCurrentPart(&part, 30 + i + 2 * c.kind);
            fMeasure.WorkpieceGroup = doc.CreateGroup();
            PlinthBoard(c.kind, 500);
            fMeasure.MeasurePlinthPins(&fPin, false);
            EXPECT_EQ(i == 0 ? c.back : c.front, Xs(Objects())) << (i == 0 ? "the back piece" : "the front piece");
        }
        fMeasure.CurrentBoard = &fBoard;
    }
}

TEST_F(PartitionPlinthBackJointsTest, BackPinsNeedTheBoardAtTheJointAndTheRightFace)
{
    fMeasure.PartKind = 8;
    fMeasure.BoardSize = WorldPt3(600, 700, 8);
    fMeasure.UnitBottomThickness = 0;
    fPin.SetSide('b');
    EXPECT_EQ(-1, fMeasure.MeasureBackConnectors(&fPin, nullptr, false)) << "no bottom";
    EXPECT_EQ(-1, fMeasure.MeasureBackConnectors(nullptr, nullptr, false));
    fMeasure.UnitBottomThickness = 19;
    BackRecord& back = *fUnit->GetBackModel()->GetRecord();
    back.SetConnectorPosition(4, 'a');
    back.SetConnectorZMeasure(4, 9.5);

    // Screwed on from behind: into the back's face, the offset across the edge.
    fMeasure.UnitBackKind = 1;
    EXPECT_EQ(0, fMeasure.MeasureBackConnectors(&fPin, nullptr, false));
    std::vector<Made> made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ((std::vector<double>{30, 570}), Xs(made));
    EXPECT_EQ(9.5, made[0].at.y) << "the offset across the bottom edge";
    EXPECT_EQ(90, made[0].angle);
    EXPECT_EQ(12, made[0].depth);
    EXPECT_EQ("Top", made[0].direction);
    EXPECT_EQ(0, fMeasure.MeasureBackConnectors(&fPin, nullptr, false));
    EXPECT_EQ(2u, Objects().size()) << "a point is drilled once";

    // Back kind 4 with the joint from outside: only the reverse side, into the edge with the end depth.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord other;
    fMeasure.SetCurrentPart(&other, 2);
    fMeasure.UnitBackKind = 4;
    EXPECT_EQ(-1, fMeasure.MeasureBackConnectors(&fPin, nullptr, false)) << "the main side";
    fMeasure.ReverseSide = true;
    EXPECT_EQ(0, fMeasure.MeasureBackConnectors(&fPin, nullptr, false));
    made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ(WorldPt(30, 0), made[0].at);
    EXPECT_EQ(0, made[0].angle);
    EXPECT_EQ(9.5, made[0].positionZ);
    EXPECT_EQ(25, made[0].depth);
}

// Under a back stretcher the top edge meets the stretcher: its depth when the board lies (a lower-case list
// letter), its thickness when it stands or there is no board record to say; a joint board of 0 drills nothing.
TEST_F(PartitionPlinthBackJointsTest, ABacksTopPinsMeetTheBackStretcherByTheBoardsOrientation)
{
    fMeasure.PartKind = 8;
    fMeasure.BoardSize = WorldPt3(600, 700, 8);
    fMeasure.UnitBackKind = 1;
    fMeasure.UnitTopThickness = 0;
    fUnit->SetHasBackTraverse(true);
    fUnit->SetBackTraverseThickness(19);
    fUnit->SetBackTraverseDepth(0);
    BackRecord& back = *fUnit->GetBackModel()->GetRecord();
    back.SetConnectorPosition(3, 'a');
    back.SetConnectorZMeasure(3, 9.5);
    fPin.SetSide('t');
    MeasureBoard lying{Host().Document().CreatePolygon(), false, 0, nullptr};
    MeasureBoard standing{Host().Document().CreatePolygon(), false, 0, nullptr};
    CuttingListInfo record;
    record.SetListLetter('a');
    lying.SetRecord(record);
    record.SetListLetter('A');
    standing.SetRecord(record);
    const struct {
        const char* what;
        MeasureBoard* board;
        int result;
        size_t drilled;
    } cases[] = {
        {"no board", nullptr, 0, 2},
        {"a board without a record", &fBoard, 0, 2},
        {"a standing board", &standing, 0, 2},
        {"a lying board: the stretcher's depth of 0", &lying, -1, 0},
    };
    for (const auto& k : cases) {
        fMeasure.CurrentBoard = k.board;
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 4);
        EXPECT_EQ(k.result, fMeasure.MeasureBackConnectors(&fPin, nullptr, false)) << k.what;
        EXPECT_EQ(k.drilled, Objects().size()) << k.what;
    }
    fMeasure.CurrentBoard = &fBoard;
}

// A back in the sides' rabbets is wider than the bottom between the sides: the record's distances count from
// the bottom's ends, as the bottom's own half of the joint does, not from the back's edges.
TEST_F(PartitionPlinthBackJointsTest, ABacksPinsCountFromTheEndsOfTheBoardItMeets)
{
    BackInTheSidesRabbets();
    BackRecord& back = *fUnit->GetBackModel()->GetRecord();
    back.SetConnectorPosition(4, 'a');
    back.SetConnectorZMeasure(4, 9.5);
    fPin.SetSide('b');
    const struct {
        char corner;
        std::vector<double> xs;
    } cases[] = {
        {'S', {19 - 11 + 30, 1000 - 19 - 11 - 30}},  // the bottom between the sides: 38 and 940, not 30 and 948
        {'B', {30, 978 - 30}},                        // under the sides: the back's width holds it all
    };
    for (const auto& k : cases) {
        fUnit->SetAllCornerKinds(k.corner);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 3);
        ASSERT_EQ(0, fMeasure.MeasureBackConnectors(&fPin, nullptr, false)) << k.corner;
        EXPECT_EQ(k.xs, Xs(Objects())) << k.corner;
    }
}

// A back's pin drillings are dimensioned when the layout dimensions drillings, unless they are of the
// unit's hole-row diameter.
TEST_F(PartitionPlinthBackJointsTest, ABacksPinsAreDimensionedUnlessOfTheHoleRowsDiameter)
{
    BackInTheSidesRabbets();
    BackRecord& back = *fUnit->GetBackModel()->GetRecord();
    back.SetConnectorPosition(4, 'a');
    back.SetConnectorZMeasure(4, 9.5);
    fPin.SetSide('b');
    fUnit->SetAllCornerKinds('S');
    const struct {
        bool dimensioning;
        double holeRowDiameter;
        const char* shown;
    } cases[] = {{true, 5, "Inside"}, {true, 8, "None"}, {false, 5, "None"}, {false, 8, "None"}};
    for (const auto& k : cases) {
        fMeasure.BohrungMass = k.dimensioning;
        fMeasure.UnitHoleRowDiameter = k.holeRowDiameter;
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 3);
        ASSERT_EQ(0, fMeasure.MeasureBackConnectors(&fPin, nullptr, false));
        std::vector<std::string> shown;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m))
            shown.push_back(PIOBaseHandler(m).GetText("Bemassung").c_str());
        EXPECT_EQ(std::vector<std::string>(2, k.shown), shown)
            << "dimensioning " << k.dimensioning << ", hole rows of " << k.holeRowDiameter;
    }
}

// Up a back's left or right edge the record's distances count from the ends of the side it meets, as along
// its bottom and top edges from the ends of those boards: a side standing on a bottom through its corner
// begins above it, one ending under a top through its corner ends below it, and a side down to the floor
// past the plinth begins below the carcass.
TEST_F(PartitionPlinthBackJointsTest, ABacksSidePinsCountFromTheEndsOfTheSideItMeets)
{
    BackInTheSidesRabbets();
    fMeasure.UnitTopThickness = 19;
    BackRecord& back = *fUnit->GetBackModel()->GetRecord();
    const struct {
        char letter, corner;
        double plinth;
        std::vector<double> ys;
    } cases[] = {
        {'n', 'S', 0, {30, 478 - 30}},                      // the side past the bottom and the top: the back's edge
        {'n', 'B', 0, {19 - 11 + 30, 500 - 19 - 11 - 30}},  // on the bottom, under the top: 38 and 440
        {'o', 'B', 0, {19 - 11 + 30, 500 - 19 - 11 - 30}},
        // Down past the plinth: the side holds the whole back below the top. The back's frame runs down from
        // its top edge, so the first distance counts from under the top: 38, the last from the back's lower
        // edge: 448.
        {'n', 'B', 100, {19 - 11 + 30, 478 - 30}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.letter << " " << k.corner << " plinth " << k.plinth);
        fUnit->SetAllCornerKinds(k.corner);
        fMeasure.UnitHasFrontFaceFrame = k.plinth > 0;
        fMeasure.UnitPlinthHeight = k.plinth;
        back.SetConnectorPosition(k.letter == 'n' ? 1 : 2, 'a');
        back.SetConnectorZMeasure(k.letter == 'n' ? 1 : 2, 9.5);
        fPin.SetSide(k.letter);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 5);
        ASSERT_EQ(0, fMeasure.MeasureBackConnectors(&fPin, nullptr, false));
        const std::vector<Made> made = Objects();
        std::vector<double> ys;
        for (const Made& m : made) {
            ys.push_back(std::round(m.at.y * 1e4) / 1e4);
            EXPECT_EQ(k.letter == 'n' ? 9.5 : 978 - 9.5, m.at.x) << "the offset across the edge";
        }
        EXPECT_EQ(k.ys, ys);
    }
}

// A joint on the back's inner face is measured from the other face: across the back's rabbet in the bottom or
// top board when the back is let into that board (or stands free), across the board itself when it is not.
// The bottom 19 and the top 22 thick, a rabbet of 10 and 12 in them, a gap of 2 at the ends, the offset 4.
TEST_F(PartitionPlinthBackJointsTest, ABacksInnerJointCountsAcrossTheRabbetOrTheBoardItIsLetInto)
{
    fMeasure.PartKind = 8;
    fMeasure.BoardSize = WorldPt3(600, 700, 8);
    fMeasure.UnitBottomThickness = 19;
    fMeasure.UnitTopThickness = 22;
    fUnit->SetHasTopBoard(true);
    fUnit->SetTopBoardThickness(22);
    BackRecord& back = *fUnit->GetBackModel()->GetRecord();
    back.SetBackRebateBottom(10);
    back.SetBackRebateTop(12);
    back.SetRebateGapTopBottom(2);
    const struct {
        char letter;
        int16_t kind;
        bool letInto;
        double across, positionZ;
    } cases[] = {
        {'b', 2, true, 10 - 2 - 4, 0},        // the rabbet less the gap
        {'b', 2, false, 19 - 10 - 4, 0},      // the bottom less the back's rabbet
        {'b', 4, false, 10, 4},               // free standing: the rabbet, the offset up the edge
        {'t', 2, true, 700 - (12 - 2 - 4), 0},
        {'t', 2, false, 700 - (22 - 12 - 4), 0},
        {'t', 4, false, 700 - 12, 4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.letter << " kind " << k.kind << (k.letInto ? " let into" : ""));
        fMeasure.UnitBackKind = k.kind;
        back.SetKind(k.kind);
        back.SetBackInBottomBoard(k.letInto);
        back.SetBackInTopBoard(k.letInto);
        const int index = k.letter == 'b' ? 4 : 3;
        back.SetConnectorPosition(index, 'i');
        back.SetConnectorZMeasure(index, 4);
        fPin.SetSide(k.letter);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 6);
        ASSERT_EQ(0, fMeasure.MeasureBackConnectors(&fPin, nullptr, false));
        const std::vector<Made> made = Objects();
        ASSERT_EQ(2u, made.size());
        for (const Made& m : made) {
            EXPECT_DOUBLE_EQ(k.across, m.at.y);
            EXPECT_EQ(k.positionZ, m.positionZ);
        }
    }
}

// A back's connector drills the face by its bolt when it has one, else by its own dimension A and side depth.
TEST_F(PartitionPlinthBackJointsTest, ABacksConnectorWithoutABoltDrillsByItsOwnSize)
{
    fMeasure.PartKind = 8;
    fMeasure.BoardSize = WorldPt3(600, 700, 8);
    fMeasure.UnitBottomThickness = 19;
    fMeasure.UnitBackKind = 1;
    BackRecord& back = *fUnit->GetBackModel()->GetRecord();
    back.SetConnectorPosition(4, 'a');
    back.SetConnectorZMeasure(4, 9.5);
    FittingRecord connector = fPin;
    connector.SetSide('b');
    connector.SetFittingKind(0);
    FittingRecord bolt;
    bolt.SetArticleId("BOLT-6");
    bolt.SetD26(6);  // bolt diameter
    bolt.SetD25(11); // bolt depth
    const struct {
        const FittingRecord* companion;
        double diameter, depth;
    } cases[] = {{nullptr, 8, 12}, {&bolt, 6, 11}};
    for (const auto& k : cases) {
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 2);
        EXPECT_EQ(0, fMeasure.MeasureBackConnectors(&connector, k.companion, false));
        const std::vector<Made> made = Objects();
        ASSERT_EQ(2u, made.size()) << k.diameter;
        for (const Made& m : made) {
            EXPECT_EQ(k.diameter, m.diameter);
            EXPECT_EQ(k.depth, m.depth);
        }
    }
}

TEST_F(PartitionPlinthBackJointsTest, NailerPinsGoIntoTheEdgeOrTheFaceByTheNailersJoint)
{
    fMeasure.PartKind = 27;
    fMeasure.BoardSize = WorldPt3(600, 80, 19);
    fMeasure.UnitTopThickness = 19;
    fPin.SetSide('t');
    BackRecord& back = *fUnit->GetBackModel()->GetRecord();
    back.SetNailerPosition(true, 3, 'i');
    back.SetNailerZMeasure(true, 3, 9.5);

    // Butting against the top (a recess of 0 or more): into the nailer's upper edge, from the inside.
    EXPECT_EQ(-1, fMeasure.MeasureNailerConnectors(&fPin, nullptr, false)) << "the outer face";
    fMeasure.ReverseSide = true;
    EXPECT_EQ(0, fMeasure.MeasureNailerConnectors(&fPin, nullptr, false));
    std::vector<Made> made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ((std::vector<double>{30, 570}), Xs(made));
    EXPECT_EQ(80, made[0].at.y) << "on the top edge";
    EXPECT_EQ(0, made[0].angle);
    EXPECT_EQ(9.5, made[0].positionZ);
    EXPECT_EQ(25, made[0].depth) << "the end drilling depth";
    EXPECT_EQ("Bottom", made[0].direction);

    // Set into the top (a negative recess): through the face, on the reverse side only.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord other;
    fMeasure.SetCurrentPart(&other, 2);
    back.SetTopNailerRecessTop(-5);
    fMeasure.ReverseSide = false;
    EXPECT_EQ(-1, fMeasure.MeasureNailerConnectors(&fPin, nullptr, false));
    fMeasure.ReverseSide = true;
    EXPECT_EQ(0, fMeasure.MeasureNailerConnectors(&fPin, nullptr, false));
    made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ(80 - 9.5, made[0].at.y);
    EXPECT_EQ(90, made[0].angle);
    EXPECT_EQ(12, made[0].depth) << "the side drilling depth";

    // Without a top there is no joint.
    fMeasure.UnitTopThickness = 0;
    EXPECT_EQ(-1, fMeasure.MeasureNailerConnectors(&fPin, nullptr, false));
}

class PartitionJointsTest : public PartitionPlinthBackJointsTest {
protected:
    void SetUp() override
    {
        PartitionPlinthBackJointsTest::SetUp();
        // The root node: the carcass's boards on all four sides.
        fNode.SetId(0);
        fNode.SetDivisionValue(2, 9.5);
        fNode.SetDivisionCode(2, 'r');
        fNode.SetDivisionCode(1, 'r');
        fMeasure.FrontRoot = &fNode;
        fMeasure.CurrentNode = &fNode;
        fMeasure.PartKind = 5;
        // A partition 500 deep and 700 high.
        fMeasure.BoardSize = WorldPt3(500, 700, 19);
        fPin.SetPositionsText("40 -40");
    }
    // The partition's own contact, as its collect pass leaves it.
    void Register(char side)
    {
        fPin.SetSide(side);
        fMeasure.AddFittingContact(fPin, WorldPt(0, 0), WorldPt(0, 0), nullptr, nullptr, nullptr, 0, 0, 0, 0, 0,
                                   "Partition", 0);
    }
    // A cam connector CO-15 at the end of that letter, two 40 from the front and the back, and its bolt.
    static FittingRecord Cam(char side)
    {
        FittingRecord connector;
        connector.SetArticleId("CO-15");
        connector.SetFittingKind(0);
        connector.SetQuantity(2);
        connector.SetPositionsText("40 -40");
        connector.SetSide(side);
        connector.SetD21(15);   // drill diameter
        connector.SetD23(13.5); // drill depth
        return connector;
    }
    static FittingRecord Bolt()
    {
        FittingRecord bolt;
        bolt.SetArticleId("BO-34");
        bolt.SetFittingKind(6);
        bolt.SetD15(24);  // connector spacing
        bolt.SetD30(34);  // bolt length
        bolt.SetD26(8);   // bolt diameter
        return bolt;
    }
    FrontNode fNode;
};

TEST_F(PartitionJointsTest, PinsOfTheLowerEndAreBoltHolesIntoTheEndFromTheRightFace)
{
    Register('L');
    Register('L');
    fPin.SetSide('L');
    EXPECT_EQ(0, fMeasure.DrillPartitionJoints(&fPin));
    const std::vector<Made> made = Objects();
    ASSERT_EQ(2u, made.size()) << "two contacts at the same points drill once";
    EXPECT_EQ((std::vector<double>{40, 460}), Xs(made));
    for (const Made& m : made) {
        EXPECT_EQ(0, m.at.y) << "the lower end";
        EXPECT_EQ(8, m.diameter) << "the pin's diameter";
        EXPECT_EQ(25, m.depth) << "the end drilling depth";
        EXPECT_EQ("Top", m.direction) << "up into the lower end";
    }

    // The upper end's record does not concern the lower end's contacts.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    fPin.SetSide('l');
    fMeasure.DrillPartitionJoints(&fPin);
    EXPECT_TRUE(Objects().empty());
}

// The last pin of an end counts from the back of the board the partition stands on: the bottom's back
// distance (less the back's allowance where the bottom holds the back) or the back value of the node below,
// beyond the partition's own back value.
TEST_F(PartitionJointsTest, AnEndsLastPinKeepsToTheBackOfTheBoardBelow)
{
    fUnit->SetBottomDistanceBack(20);
    fUnit->SetHasBack(true);
    // The node below (7), under the root; the root owns its child.
    FrontNode& below = *new FrontNode;
    below.SetId(7);
    below.SetKindValue(30);
    below.SetParent(&fNode);
    fNode.SetFirstChild(&below);
    const struct {
        const char* what;
        int32_t below;
        double ownBack, allowance;
        bool backInBottom;
        std::vector<double> xs;
    } cases[] = {
        {"no board below", -99, 0, 0, false, {40, 460}},
        {"the bottom's back distance", -4, 0, 0, false, {40, 440}},
        {"beyond the partition's own back", -4, 10, 0, false, {40, 450}},
        {"a bottom holding the back", -4, 0, 9, true, {40, 449}},
        {"a bottom before the back", -4, 0, 9, false, {40, 440}},
        {"the node below", 7, 0, 0, false, {40, 430}},
    };
    int part = 2;
    for (const auto& c : cases) {
        fNode.SetSideNeighbours(-1, -2, -3, c.below);
        fNode.SetKindValue(c.ownBack);
        fMeasure.UnitBackAllowance = c.allowance;
        fUnit->SetBackInBottomBoard(c.backInBottom);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord record;
        fMeasure.SetCurrentPart(&record, part++);
        fMeasure.FittingContacts.clear();
        Register('L');
        fPin.SetSide('L');
        fMeasure.DrillPartitionJoints(&fPin);
        EXPECT_EQ(c.xs, Xs(Objects())) << c.what;
    }
    fNode.SetFirstChild(nullptr);
    delete &below;
}

// A division code of "x" at an end of a partition seen from the right: its joints are drilled all the same,
// into the end from its own face.
TEST_F(PartitionJointsTest, AnEndWithoutItsOwnFaceCodeIsDrilledFromItsSide)
{
    fMeasure.PartitionFromRight = true;
    fMeasure.UnitTopThickness = 19;
    fNode.SetKBOFlag(true);
    const struct {
        char side;
        int32_t termination;  // of the upper end
        std::vector<std::string> made;
    } cases[] = {
        {'l', 0, {"40 700 Bottom", "460 700 Bottom"}},
        {'L', 0, {"40 0 Top", "460 0 Top"}},
        // Drilled in the face under the top: from the right face, the top's thickness down.
        {'l', 1, {"40 681 ", "460 681 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " termination " << c.termination);
        fMeasure.PartitionUpperTermination = c.termination;
        fNode.SetDivisionCode(c.side == 'l' ? 3 : 4, 'x');
        fMeasure.FittingContacts.clear();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        Register(c.side);
        fPin.SetSide(c.side);
        EXPECT_EQ(0, fMeasure.DrillPartitionJoints(&fPin));
        std::vector<std::string> made;
        for (const Made& m : Objects())
            made.push_back(std::to_string(std::lround(m.at.x)) + " " + std::to_string(std::lround(m.at.y)) + " " +
                           m.direction);
        std::sort(made.begin(), made.end());
        EXPECT_EQ(c.made, made);
    }
}

// A stop's end joint runs over the strip its node's L value makes it, not over the board's whole length.
TEST_F(PartitionJointsTest, AStopsEndJointSpreadsOverItsNodesLValue)
{
    fNode.SetLDivider(true, 300);
    Register('L');
    fPin.SetSide('L');
    EXPECT_EQ(0, fMeasure.DrillPartitionJoints(&fPin));
    EXPECT_EQ((std::vector<double>{40, 300 - 40}), Xs(Objects()));
}

// An upper end under a sloped edge of a front-view outline is drilled square to the slope, and its hole moves
// down the end by as far as the slope falls over the joint's distance from the face (6 here). An edge that
// rises no more than 1 in 100 is taken as level.
TEST_F(PartitionJointsTest, AnUpperEndUnderASlopedOutlineEdgeIsDrilledAlongTheSlope)
{
    fNode.SetSideNeighbours(0, 0, -3, 0);  // the top above
    fNode.SetKBOFlag(true);
    fNode.SetDivisionValue(1, 6);
    fMeasure.UnitOutlineKind = 1;
    const double level = std::sqrt(100.0 * 100 - 1);  // a run under a rise of 1 that makes the edge 100 long
    const struct {
        WorldPt end;  // of the edge from the contact's start
        double angle, y, positionZ;
    } cases[] = {
        {WorldPt(800, 600), 53.130102354156, 700 - 6 * 0.75, 6 * 0.75},
        {WorldPt(800, -600), 53.130102354156, 700 - 6 * 0.75, 6 * 0.75},
        {WorldPt(level, 1), 0, 700, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end.x << " " << c.end.y);
        Extended2DPoly outline;
        outline.AppendEdge(WorldPt(0, 0), c.end, 1);
        fMeasure.UnitOutline = &outline;
        PartListRecord part;  // it has no points drilled yet
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.FittingContacts.clear();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        Register('l');
        fPin.SetSide('l');
        fMeasure.DrillPartitionJoints(&fPin);
        const std::vector<Made> made = Objects();
        ASSERT_EQ(2u, made.size());
        for (const Made& m : made) {
            EXPECT_NEAR(c.angle, m.angle, 1e-6) << "the drilling angle is kept to six places";
            EXPECT_NEAR(c.y, m.at.y, 1e-9);
            EXPECT_NEAR(c.positionZ, m.positionZ, 1e-9);
        }
    }
    fMeasure.SetCurrentPart(&fPart, 1);
    fMeasure.UnitOutline = nullptr;
    fMeasure.UnitOutlineKind = 0;
}

// A partition of a side-view unit under its sloped top (700 high at the front, 650 at 400 deep) whose
// back edge leans in to 500 deep at the floor: under the top board (19) its upper end is only 403.0036
// long, so the last pin keeps 40 from that end. The back's allowance (10) moves the back edge in, 10.3
// along the top; a node that reaches the back keeps its end and its last pin the allowance further in.
// Taken over the board's depth (500) the pin stood at 460, past the end of the partition's top.
TEST_F(PartitionJointsTest, AnUpperEndUnderASlopedTopRunsAlongThePartitionsTopEdge)
{
    fNode.SetSideNeighbours(0, 0, -3, 0);  // the top above
    Extended2DPoly profile;
    profile.AppendEdge(WorldPt(0, 0), WorldPt(0, 700), kSideFront);
    profile.AppendEdge(WorldPt(0, 700), WorldPt(400, 650), kSideTop);
    profile.AppendEdge(WorldPt(400, 650), WorldPt(500, 0), kSideBack);
    profile.AppendEdge(WorldPt(500, 0), WorldPt(0, 0), kSideBottom);
    profile.SetKind(2);
    fNode.SetOutline(profile);
    fMeasure.UnitOutlineKind = 2;
    fMeasure.UnitTopThickness = 19;
    fMeasure.UnitBottomThickness = 19;
    const struct {
        double allowance;
        int32_t mode;
        double last;
    } cases[] = {{0, 0, 363.0036}, {10, 0, 352.6875}, {10, 2, 353.0036}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allowance << " " << c.mode);
        fMeasure.UnitBackAllowance = c.allowance;
        fNode.SetMode(c.mode);
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.FittingContacts.clear();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        Register('l');
        fPin.SetSide('l');
        fMeasure.DrillPartitionJoints(&fPin);
        EXPECT_EQ((std::vector<double>{40, c.last}), Xs(Objects()));
    }
    fMeasure.SetCurrentPart(&fPart, 1);
    fMeasure.UnitOutlineKind = 0;
}

// The same partition's end drilled into its top edge, seen from its other face (the board turned: its front
// at 500): the holes follow the top's fall of 1 in 8 from its front end, 40 and 363.0036 from it. Counted
// from the end of the shorter run (403.0036) the hole 40 from the front stood 7.1 above the top's front.
TEST_F(PartitionJointsTest, AnEndUnderASlopedTopFallsFromTheFrontEndOfItsRun)
{
    fNode.SetSideNeighbours(0, 0, -3, 0);
    fNode.SetKBOFlag(true);
    Extended2DPoly profile;
    profile.AppendEdge(WorldPt(0, 0), WorldPt(0, 700), kSideFront);
    profile.AppendEdge(WorldPt(0, 700), WorldPt(400, 650), kSideTop);
    profile.AppendEdge(WorldPt(400, 650), WorldPt(500, 0), kSideBack);
    profile.AppendEdge(WorldPt(500, 0), WorldPt(0, 0), kSideBottom);
    profile.SetKind(2);
    fNode.SetOutline(profile);
    fMeasure.UnitOutline = &profile;
    fMeasure.UnitOutlineKind = 2;
    fMeasure.UnitTopThickness = 19;
    fMeasure.UnitBackAllowance = 0;
    fMeasure.PartitionUpperTermination = 1;
    fMeasure.PartitionPaired = true;
    fMeasure.PartitionFromRight = false;
    Register('l');
    fPin.SetSide('l');
    fMeasure.DrillPartitionJoints(&fPin);
    std::vector<Made> made = Objects();
    ASSERT_EQ(2u, made.size());
    std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) { return a.at.x < b.at.x; });
    // Under the top board (19) the end starts at 681 at the front.
    EXPECT_NEAR(500 - 363.00358622, made[0].at.x, 1e-6);
    EXPECT_NEAR(681 - 363.00358622 / 8, made[0].at.y, 1e-6);
    EXPECT_NEAR(460, made[1].at.x, 1e-5);  // the last of a row a hair before its end
    EXPECT_NEAR(681 - 40.0 / 8, made[1].at.y, 1e-5);
    fMeasure.UnitOutline = nullptr;
    fMeasure.UnitOutlineKind = 0;
    fMeasure.PartitionUpperTermination = 0;
    fMeasure.PartitionPaired = false;
}

TEST_F(PartitionJointsTest, AnUpperEndUnderStretchersIsDrilledForTheFrontAndTheBackOne)
{
    fUnit->SetHasFrontTraverse(true);
    fUnit->SetHasBackTraverse(true);
    // The front stretcher's joint ends short of the back by the back's allowance.
    fMeasure.UnitBackAllowance = 10;
    Register('l');
    fPin.SetSide('l');
    fMeasure.DrillPartitionJoints(&fPin);
    const std::vector<Made> made = Objects();
    EXPECT_EQ((std::vector<double>{40, 460, 470}), Xs(made)) << "front 40 and 470, back 40 (made once) and 460";
    for (const Made& m : made)
        EXPECT_EQ(700, m.at.y) << "the upper end";

    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord other;
    fMeasure.SetCurrentPart(&other, 2);
    fUnit->SetFrontTraverseRotated(true);
    fUnit->SetFrontTraverseDepth(150);
    fMeasure.DrillPartitionJoints(&fPin);
    EXPECT_EQ(2u, Objects().size()) << "a rotated front stretcher takes every contact alone";
}

// Under two lying stretchers each joint keeps to its stretcher: 40 in from its front and back edges, the
// front one 5 behind the unit's front and 100 deep, the back one 7 before the unit's back and 100 deep.
TEST_F(PartitionJointsTest, AnUpperEndUnderLyingStretchersKeepsToEachStretchersEdges)
{
    fUnit->SetDepth(500);
    fUnit->SetHasFrontTraverse(true);
    fUnit->SetFrontTraverseRecessFront(5);
    fUnit->SetFrontTraverseDepth(100);
    fUnit->SetHasBackTraverse(true);
    fUnit->SetBackTraverseRecessBack(7);
    fUnit->SetBackTraverseDepth(100);
    fNode.SetSideNeighbours(-1, -2, -3, -4);
    Register('l');
    fPin.SetSide('l');
    fMeasure.DrillPartitionJoints(&fPin);
    EXPECT_EQ((std::vector<double>{45, 65, 393 + 40, 493 - 40}), Xs(Objects()));
}

// A front stretcher stood on its edge covers the partition's upper front corner: the pins go into the
// partition's front edge, down the stretcher's depth from the top, through the stretcher's recess and
// thickness.
TEST_F(PartitionJointsTest, AStandingFrontStretchersPinsGoIntoThePartitionsFrontEdge)
{
    fUnit->SetDepth(560);
    fUnit->SetHasFrontTraverse(true);
    fUnit->SetFrontTraverseRotated(true);
    fUnit->SetFrontTraverseDepth(150);
    fUnit->SetFrontTraverseRecessFront(10);
    fUnit->SetFrontTraverseThickness(19);
    fNode.SetSideNeighbours(-1, -2, -3, -4);
    Register('l');
    fPin.SetSide('l');
    fMeasure.DrillPartitionJoints(&fPin);
    std::vector<std::string> made;
    for (const Made& m : Objects())
        made.push_back(std::to_string(std::lround(m.at.x)) + " " + std::to_string(std::lround(m.at.y)) + " " +
                       std::to_string(std::lround(m.depth)) + " " + m.direction);
    std::sort(made.begin(), made.end());
    // Face 'r': the stretcher's recess in from the front and back out again; 40 below the top and 40 above
    // the stretcher's lower edge (700 - 150); the end drilling depth, the recess and the thickness deep.
    EXPECT_EQ((std::vector<std::string>{"0 590 54 Right", "0 660 54 Right"}), made);
}

TEST_F(PartitionJointsTest, ConnectorsSitBesideTheEndByTheBoltsSpacing)
{
    FittingRecord connector = Cam('L');
    FittingRecord bolt = Bolt();
    struct Connector {
        WorldPt at;
        std::string kind, boltPosition, boltArticle;
        double spacing, length;
    };
    auto connectors = [&] {
        std::vector<Connector> made;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m)) {
            PIOBaseHandler h(m);
            made.push_back({h.GetInsertionPoint(), h.GetText("VerbinderArt").c_str(), h.GetText("BolzenPosition").c_str(),
                            h.GetText("ArtikelNrBolzen").c_str(), h.GetReal("VerbinderAbstand"),
                            h.GetReal("BolzenLaenge")});
        }
        return made;
    };
    fMeasure.AddFittingContact(connector, WorldPt(0, 0), WorldPt(0, 0), &bolt, nullptr, nullptr, 0, 0, 0, 0, 0,
                               "Partition", 0);
    fMeasure.DrillPartitionJoints(&connector);
    std::vector<Connector> made = connectors();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ(40, made[0].at.x);
    EXPECT_EQ(24, made[0].at.y) << "the connector's spacing above the lower end";
    EXPECT_EQ("Single", made[0].kind);
    EXPECT_EQ("Bottom", made[0].boltPosition);
    EXPECT_EQ("BO-34", made[0].boltArticle);
    EXPECT_EQ(24, made[0].spacing);
    EXPECT_EQ(34, made[0].length);

    // A bolt of the connector's own article: its length is the spacing.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord other;
    fMeasure.SetCurrentPart(&other, 2);
    bolt.SetArticleId("CO-15");
    fMeasure.AddFittingContact(connector, WorldPt(0, 0), WorldPt(0, 0), &bolt, nullptr, nullptr, 0, 0, 0, 0, 0,
                               "Partition", 0);
    fMeasure.DrillPartitionJoints(&connector);
    made = connectors();
    ASSERT_EQ(4u, made.size()) << "the board's first contact again, and the new one";
    const auto own = std::count_if(made.begin(), made.end(), [](const Connector& c) {
        return c.at.y == 34 && c.spacing == 34 && c.boltArticle == "CO-15";
    });
    EXPECT_EQ(2, own);

    // The partition's other face (the reverse-side entry) takes no connector of the right face.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord third;
    fMeasure.SetCurrentPart(&third, 3);
    fMeasure.ReverseSide = true;
    fMeasure.DrillPartitionJoints(&connector);
    EXPECT_TRUE(connectors().empty());
}

// With dimensions on, each connector whose height is new on the partition shows its y dimension, placed at
// the board's running offsets: below for a connector in the front half, above for one in the back half.
TEST_F(PartitionJointsTest, ConnectorsYDimensionsTakeTheBoardsRunningOffsets)
{
    const FittingRecord bolt = Bolt();
    fMeasure.BohrungMass = true;
    fMeasure.TextSize = 3;
    fBoard.SetDimensionOffsetLow(-10);
    fBoard.SetDimensionOffsetHigh(10);
    for (char side : {'L', 'l'}) {
        const FittingRecord connector = Cam(side);
        fMeasure.AddFittingContact(connector, WorldPt(0, 0), WorldPt(0, 0), &bolt, nullptr, nullptr, 0, 0, 0, 0, 0,
                                   "Partition", 0);
    }
    // The aspect hands the partition each end's record in turn.
    for (char side : {'L', 'l'}) {
        const FittingRecord connector = Cam(side);
        fMeasure.DrillPartitionJoints(&connector);
    }
    struct Dimension {
        double x, y;
        bool shown;
        double distance;
    };
    std::vector<Dimension> made;
    for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
         m = Host().Document().NextObject(m)) {
        PIOBaseHandler h(m);
        made.push_back({h.GetInsertionPoint().x, h.GetInsertionPoint().y, h.GetBool("AbstandYEinblenden"),
                        h.GetReal("AbstandY")});
    }
    ASSERT_EQ(4u, made.size());
    // Lower end at 24 (x 40, then 460), upper end at 676 (x 40, then 460).
    EXPECT_TRUE(made[0].shown);
    EXPECT_DOUBLE_EQ(-10, made[0].distance) << "x 40 lies in the front half";
    EXPECT_FALSE(made[1].shown) << "24 is dimensioned already";
    EXPECT_TRUE(made[2].shown);
    EXPECT_DOUBLE_EQ(-16, made[2].distance) << "the next offset below";
    EXPECT_FALSE(made[3].shown);
    EXPECT_DOUBLE_EQ(-22, fBoard.GetDimensionOffsetLow());
    EXPECT_DOUBLE_EQ(10, fBoard.GetDimensionOffsetHigh());

    // Pins into the lower end standing on the bottom: the first of the row shows its y dimension; it lies in
    // the back half here, so it takes the offset above.
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord other;
    fMeasure.SetCurrentPart(&other, 2);
    fMeasure.FittingContacts.clear();
    fBoard.DimensionedYCount = 0;
    fMeasure.PartitionLowerTermination = 1;
    fNode.SetKBUFlag(true);
    fPin.SetPositionsText("300 -40");
    Register('L');
    fPin.SetSide('L');
    fMeasure.DrillPartitionJoints(&fPin);
    std::vector<double> distances;
    for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
         m = Host().Document().NextObject(m))
        distances.push_back(PIOBaseHandler(m).GetReal("AbstandY"));
    EXPECT_EQ((std::vector<double>{10, 0}), distances) << "x 300, then x 460 at the same height";
    EXPECT_DOUBLE_EQ(16, fBoard.GetDimensionOffsetHigh());
}


// An end's Z measure says where across the partition its connectors sit; an end whose entry was never set
// (code 'x', as a front design may store it) or whose measure is 0 (which the Fittings page shows and stores
// as the middle) has them in the board's middle, not in its face. The second board of a paired partition,
// whose lower end is entry 4, takes them in its right face either way.
TEST_F(PartitionJointsTest, ConnectorsOfAnEndNeverSetSitInTheBoardsMiddle)
{
    const FittingRecord connector = Cam('R');
    const FittingRecord bolt = Bolt();
    fNode.SetThickness(19);
    fMeasure.PartitionPaired = true;
    fMeasure.PartitionFromRight = true;
    const struct {
        double value;
        int32_t code;
        double positionZ;
    } cases[] = {{0, 'x', 9.5}, {6, 'r', 6}, {0, 'r', 9.5}};
    int part = 2;
    for (const auto& c : cases) {
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord record;
        fMeasure.SetCurrentPart(&record, part++);
        fMeasure.FittingContacts.clear();
        fNode.SetDivisionValue(4, c.value);
        fNode.SetDivisionCode(4, c.code);
        fMeasure.AddFittingContact(connector, WorldPt(0, 0), WorldPt(0, 0), &bolt, nullptr, nullptr, 0, 0, 0, 0, 0,
                                   "Partition", 0);
        fMeasure.DrillPartitionJoints(&connector);
        const std::vector<Made> made = Objects();
        ASSERT_EQ(2u, made.size()) << c.value << " " << char(c.code);
        for (const Made& m : made)
            EXPECT_EQ(c.positionZ, m.positionZ) << c.value << " " << char(c.code);
    }
}
}  // namespace
