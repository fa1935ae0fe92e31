// Door, drawer, shelf-stud and plinth fittings in the part layout, and the horizontal drillings of
// machining records: the objects made on a board, where they sit and which side they are drilled from.

#include <gtest/gtest.h>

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
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "SetBackZoneTree.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/InteriorModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/PlinthModel.h"
#include "fronts/division/FrontAufteilungModel.h"

namespace {

// What the tests read back of one NC object.
struct Made {
    WorldPt at;
    std::string pattern;  // "BohrBildTyp" of a pattern
    std::string dimensionClass;
    double diameter = 0, depth = 0, angle = 0, positionZ = 0, rotationZ = 0;
    std::string direction;
    bool mirrored = false;
    int32_t group = 0;
};

class FittingDrillingsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        SetBoard(400, 700, 19);
        fMeasure.PartKind = 3;
        fMeasure.SetCurrentPart(&fPart, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        WorkpiecePlacement = WorldPt(0, 0);
    }
    void TearDown() override
    {
        fMeasure.Unit = nullptr;
        fMeasure.CurrentNode = nullptr;
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    void SetBoard(double length, double width, double thickness)
    {
        const WorldPt3 front[4] = {{0, 0, 0}, {0, width, 0}, {length, width, 0}, {length, 0, 0}};
        const WorldPt3 back[4] = {{0, 0, thickness}, {0, width, thickness}, {length, width, thickness}, {length, 0, thickness}};
        fBoard.SetFaces(front, 4, back, 4);
        fPart.SetDimensions(length, width, thickness);
        fMeasure.CurrentBoard = &fBoard;
        fMeasure.BoardSize = WorldPt3(length, width, thickness);
    }
    std::vector<Made> Objects() const
    {
        std::vector<Made> out;
        IHostDocument& doc = Host().Document();
        for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m)) {
            PIOBaseHandler o(m);
            Made made;
            made.at = o.GetInsertionPoint();
            made.pattern = o.GetText("BohrBildTyp").c_str();
            made.dimensionClass = o.GetText("KlasseBemassungBD").c_str();
            made.diameter = o.GetReal("Durchmesser");
            made.depth = o.GetReal("BohrTiefe");
            made.angle = o.GetReal("BohrWinkel");
            made.positionZ = o.GetReal("PositionZ");
            made.rotationZ = o.GetReal("RotationZ");
            made.direction = o.GetText("BohrRichtung").c_str();
            made.mirrored = o.GetBool("YSpiegeln");
            made.group = o.GetLong("Baugruppe");
            out.push_back(made);
        }
        return out;
    }

    // One record's horizontal drilling on a board of the kind, into a fresh group: what it made.
    std::vector<Made> DrillRecord(int32_t partKind, bool own, int32_t side, const MachiningRecord& record)
    {
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.PartKind = partKind;
        fMeasure.RecordIsOwn = own;
        fMeasure.RecordSide = side;
        fMeasure.CreateRecordHorizontalDrilling(record, 5);
        return Objects();
    }

    // A shelf stud fitting: its holes 5 across and 12 deep, 37 from the edge.
    static FittingRecord Stud(int16_t quantity)
    {
        FittingRecord stud;
        stud.SetFittingKind(3);
        stud.SetQuantity(quantity);
        stud.SetStudDiameter(5);
        stud.SetStudDepth(12);
        stud.SetStudFrontDistance(37);
        return stud;
    }

    MeasureBoard fBoard{nullptr, false, 0, nullptr};
    PartListRecord fPart;
    MeasureKM fMeasure;
};

// The one drilling made, D8, where and how deep it is drilled, at its angle (kept to six decimals) and from
// its side.
void ExpectDrilling(const std::vector<Made>& made, const WorldPt& at, double depth, double angle,
                    const std::string& direction, const char* what)
{
    ASSERT_EQ(1u, made.size()) << what;
    EXPECT_NEAR(at.x, made[0].at.x, 1e-9) << what;
    EXPECT_NEAR(at.y, made[0].at.y, 1e-9) << what;
    EXPECT_DOUBLE_EQ(8, made[0].diameter) << what;
    EXPECT_NEAR(depth, made[0].depth, 1e-9) << what;
    EXPECT_NEAR(angle, made[0].angle, 1e-6) << what;
    EXPECT_EQ(direction, made[0].direction) << what;
}

// ---- horizontal drillings of records ----

// A record of code 6 with its axis rows, the plan offset (V0, V1) and the offset (edge depth, face
// depth, diameter), at (100, 50).
MachiningRecord Horizontal(int16_t source, int16_t target, const WorldPt3& row0, const WorldPt3& row2 = {0, 0, 1})
{
    MachiningRecord r;
    r.SetItemNumber(source);
    r.SetFace(target);
    r.SetMachiningKind(16);
    r.SetCodeA(6);
    r.SetCodeB(6);
    TransformMatrix p;
    p.v[0] = row0.x, p.v[1] = row0.y, p.v[2] = row0.z;
    p.v[3] = 0, p.v[4] = 1, p.v[5] = 0;
    p.v[6] = row2.x, p.v[7] = row2.y, p.v[8] = row2.z;
    p.SetOffset(WorldPt3(100, 50, 0));
    r.SetPosition(p);
    r.SetEndPosition(p);
    r.SetParameter(0, 3);
    r.SetParameter(1, 4);
    r.SetPoint3D(WorldPt3(30, 12, 8));
    r.SetArticleText("DOWEL-8");
    return r;
}

TEST_F(FittingDrillingsTest, HorizontalDrillingsTakeTheirSideAndAngleFromTheBoardsAtTheirEnds)
{
    CabinetUnit unit(false);
    fMeasure.Unit = &unit;
    PlinthRecord& plinth = *unit.GetPlinthModel()->GetRecord();
    plinth.SetPlinthCornerFrontLeft(2);
    plinth.SetHasPlinthOverSides(false);
    const struct Case {
        const char* what;
        int32_t partKind;
        bool own;
        int32_t side;
        MachiningRecord record;
        WorldPt at;
        double depth, angle, positionZ, rotationZ;
        const char* direction;
    } cases[] = {
        // Plinth front to plinth front, face: straight up in elevation drills from the other side at 90.
        {"plinth face at 90", 7, true, 'f', Horizontal(7, 37, {0, 0, 1}), {100, 50}, 12, 90, 0, 0, "Right"},
        // Front-left corner of code 2: into the edge, the point moved by (V0, V1), turned in plan.
        {"plinth corner edge", 7, true, 1, Horizontal(7, 37, {0, 1, 0}), {103, 54}, 30, 0, 5, 90, "Left"},
        // A side below a plinth that does not pass under it: through the face, folded at 90.
        {"side from plinth", 0, false, 1, Horizontal(7, 0, {1, 0, 0}, {0, 0, 1}), {100, 50}, 12, 90, 0, 0, "Right"},
        // A fixed shelf's joint into a partition, the angle below 0: folded over and drilled from the top.
        {"partition from shelf", 5, false, 'x', Horizontal(11, 5, {-1, 0, -0.5}), {100, 50}, 12,
         90 + std::atan2(0.5, 1) * 180 / 3.14159265358979323846, 0, 0, "Top"},
        // A mitre joint (no corner kind known): its angle below 0.1 degrees drills at height 0.
        {"mitre flat", 2, true, 'x', Horizontal(0, 2, {1, 0, 0}), {100, 50}, 12, 0, 0, 0, "Left"},
        {"mitre at 45", 2, true, 'x', Horizontal(0, 2, {0, 1, 1}), {100, 50}, 12, 45, 5, 0, "Left"},
        // A stop's bolt into its upper end, the stop's axis along -x: unturned into its end, also where the
        // axis is a rounding off it (a stop a third of the unit across), either way.
        {"stop's upper end", 30, true, 'l', Horizontal(30, 30, {-1, 0, 0}), {103, 54}, 30, 0, 5, 0, "Bottom"},
        {"stop's upper end, axis rounded below", 30, true, 'l', Horizontal(30, 30, {-1, -1e-12, 0}), {103, 54}, 30,
         0, 5, 0, "Bottom"},
        {"stop's upper end, axis rounded above", 30, true, 'l', Horizontal(30, 30, {-1, 1e-12, 0}), {103, 54}, 30,
         0, 5, 0, "Bottom"},
        // A plinth's corner into the side, its axis a rounding off the side's.
        {"plinth to side, axis rounded", 7, true, 3, Horizontal(7, 0, {1e-12, -1, 0}), {97, 46}, 30, 0, 5, 0,
         "Right"},
        // A side's joint into a bottom's or a top's end: into the edge from that end, the point moved by
        // (V0, V1) away from it.
        {"bottom's first end", 1, false, 'L', Horizontal(0, 1, {1, 0, 0}), {97, 46}, 30, 0, 5, 0, "Right"},
        {"bottom's second end", 1, false, 'R', Horizontal(31, 1, {1, 0, 0}), {103, 54}, 30, 0, 5, 0, "Left"},
        {"top's second end", 32, false, 'r', Horizontal(31, 32, {1, 0, 0}), {103, 54}, 30, 0, 5, 0, "Left"},
    };
    for (const Case& c : cases) {
        const std::vector<Made> made = DrillRecord(c.partKind, c.own, c.side, c.record);
        ExpectDrilling(made, c.at, c.depth, c.angle, c.direction, c.what);
        if (made.size() != 1u)
            continue;
        EXPECT_NEAR(c.positionZ, made[0].positionZ, 1e-9) << c.what;
        EXPECT_NEAR(c.rotationZ, made[0].rotationZ, 1e-9) << c.what;
    }
}

TEST_F(FittingDrillingsTest, APlinthRecordOfAnotherBoardMakesNothingOnAPlinthAndCodeSixIsDispatched)
{
    fMeasure.PartKind = 7;
    fMeasure.RecordIsOwn = true;
    fMeasure.RecordSide = 1;
    // A plinth's own record towards a shelf: no rule drills it.
    fMeasure.CreateRecordHorizontalDrilling(Horizontal(7, 2, {1, 0, 0}), 5);
    EXPECT_TRUE(Objects().empty());
    fMeasure.RecordIsOwn = true;
    fMeasure.RecordSide = 'f';
    fMeasure.CreateRecordObjects(Horizontal(7, 39, {0, 0, 1}), 5);
    fMeasure.CreateRecordObjects(Horizontal(7, 39, {0, 0, 1}), 5);
    EXPECT_EQ(1u, Objects().size()) << "through the record dispatch, once per point";
}

TEST_F(FittingDrillingsTest, TheBackDrillAngleTurnsByTheBacksSide)
{
    const MachiningRecord r = Horizontal(8, 0, {1, 1, 0});
    const struct {
        int32_t side;
        bool reverse;
        double angle;
    } cases[] = {{'t', false, -45}, {'b', false, 45}, {'o', true, 225}, {'n', true, -135}, {'n', false, 45}};
    for (const auto& c : cases) {
        fMeasure.RecordSide = c.side;
        fMeasure.BoardReverseSide = c.reverse;
        EXPECT_NEAR(c.angle, fMeasure.GetBackDrillAngle(r), 1e-9) << char(c.side) << c.reverse;
    }
}

// A mitred drawer box of three pieces: its sides' front ends butt against the drawer front, so a front pin
// is drilled into the side's end and square into the front's face, each its own depth; the back corners
// stay mitred.
TEST_F(FittingDrillingsTest, AThreePieceBoxsFrontPinsEnterTheSidesEndAndTheFrontsFace)
{
    FrontNode drawer;
    drawer.SetBoxPieceCount(3);
    drawer.SetBoxJoint('G');
    fMeasure.CurrentNode = &drawer;
    const struct Case {
        const char* what;
        int32_t partKind, side;
        bool own;
        WorldPt at;
        double depth, angle;
        const char* direction;
    } cases[] = {
        {"the side's front end", 17, 1, true, {103, 54}, 30, 0, "Left"},
        {"the drawer front's face", 16, 1, false, {100, 50}, 12, 90, "Right"},
        {"the side's back corner, mitred", 17, 3, true, {100, 50}, 12, 45, "Right"},
    };
    for (const Case& c : cases)
        ExpectDrilling(DrillRecord(c.partKind, c.own, c.side, Horizontal(17, 16, {1, 0, 0})), c.at, c.depth, c.angle,
                       c.direction, c.what);
}

// ---- doors ----

class DoorFittingsTest : public FittingDrillingsTest {
protected:
    void SetUp() override
    {
        FittingDrillingsTest::SetUp();
        fNode.SetId(4);
        fNode.SetOutline(Extended2DPoly(400, 700, 1));
        FrontElement& door = fNode.GetDoor();
        door.SetState(1);
        door.SetTypeCode('b');
        door.SetHingeSide('l');
        door.SetGap(3, 2);
        door.SetGap(4, 6);
        fMeasure.CurrentNode = &fNode;
        fMeasure.Unit = &fUnit;
        fHinge.SetFittingKind(21);
        fHinge.SetQuantity(3);
        fHinge.SetPositionsText("100 0 -100");
        fHinge.SetFirstPatternName("HingeA");
        fHinge.SetSecondPatternName("HingeB");
    }
    std::vector<Made> Leaf(int index, int last)
    {
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, index + 10);
        fMeasure.EdgeIndex = index;
        fMeasure.LastEdgeIndex = last;
        fMeasure.DrillCentreHinges(fHinge, false);
        fMeasure.SetCurrentPart(&fPart, 1);
        return Objects();
    }

    CabinetUnit fUnit{false};
    FrontNode fNode;
    FittingRecord fHinge;
};

TEST_F(DoorFittingsTest, CentreHingesOfAFoldingDoorAlternateTheirHalvesOverTheLeaves)
{
    fMeasure.BeschlagClass = "Fittings";
    const std::vector<Made> first = Leaf(0, 2);
    ASSERT_EQ(3u, fMeasure.DoorFittingPositions.size());
    ASSERT_EQ(3u, first.size());
    double y1 = 0, y2 = 0;
    fNode.GetHingeRange(fUnit, y1, y2, false);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(-3, first[i].at.x, 1e-9) << "half the gap between the leaves off the board";
        EXPECT_NEAR(fMeasure.DoorFittingPositions[i] - (y1 + 2), first[i].at.y, 1e-9);
        EXPECT_EQ("HingeA", first[i].pattern);
        EXPECT_FALSE(first[i].mirrored) << "drawn from the axis into the leaf";
        EXPECT_EQ("Fittings", first[i].dimensionClass) << "the pattern's dimensions in the fittings' class";
        EXPECT_EQ(1019, first[i].group);
    }
    const std::vector<Made> middle = Leaf(1, 2);
    ASSERT_EQ(6u, middle.size());
    EXPECT_NEAR(403, middle[0].at.x, 1e-9);
    EXPECT_EQ("HingeB", middle[0].pattern) << "an odd leaf exchanges the halves";
    EXPECT_TRUE(middle[0].mirrored) << "on the far edge the half points back into the leaf";
    EXPECT_NEAR(-3, middle[3].at.x, 1e-9);
    EXPECT_EQ("HingeA", middle[3].pattern);
    EXPECT_FALSE(middle[3].mirrored);
    const std::vector<Made> last = Leaf(2, 2);
    ASSERT_EQ(3u, last.size());
    EXPECT_NEAR(-3, last[0].at.x, 1e-9);
    EXPECT_FALSE(last[0].mirrored);
    const std::vector<Made> second = Leaf(1, 1);
    ASSERT_EQ(3u, second.size());
    EXPECT_NEAR(403, second[0].at.x, 1e-9) << "the second of two leaves, on its far edge";
    EXPECT_TRUE(second[0].mirrored);
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();

    // The same part entry makes each pattern once.
    fMeasure.EdgeIndex = 0;
    fMeasure.DrillCentreHinges(fHinge, false);
    fMeasure.DrillCentreHinges(fHinge, false);
    EXPECT_EQ(3u, Objects().size());
    fMeasure.DrillCentreHinges(fHinge, true);
    fNode.GetDoor().SetTypeCode('a');
    fMeasure.DrillCentreHinges(fHinge, false);
    EXPECT_EQ(3u, Objects().size()) << "nothing in the collect pass or on a door that does not fold";
}

TEST_F(DoorFittingsTest, DoorGuidesSitOnTheOuterLeavesOnly)
{
    FittingRecord guide;
    guide.SetFittingKind(25);
    guide.SetFirstPatternName("GuideTop");
    guide.SetSecondPatternName("GuideBottom");
    guide.SetTopDistance(10);
    guide.SetBottomDistance(7);
    fNode.SetUpperBoardDimension(19);
    fNode.GetDoor().SetTypeCode('d');
    fNode.GetDoor().SetHingeSide('r');
    fMeasure.LastEdgeIndex = 2;
    fMeasure.EdgeIndex = 1;
    fMeasure.DrillDoorGuides(guide, false);
    EXPECT_TRUE(Objects().empty()) << "a middle leaf";
    fMeasure.EdgeIndex = 2;
    fMeasure.DrillDoorGuides(guide, false);
    double y1 = 0, y2 = 0;
    fNode.GetHingeRange(fUnit, y1, y2, false);
    std::vector<Made> made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ("GuideTop", made[0].pattern);
    EXPECT_NEAR(400, made[0].at.x, 1e-9) << "a right hinged door's guide at the board's end, mirrored";
    EXPECT_TRUE(made[0].mirrored);
    EXPECT_NEAR(y2 - y1 - 19 - 10, made[0].at.y, 1e-9);
    EXPECT_EQ(1020, made[0].group);

    guide.SetFittingKind(27);
    guide.SetBottomLimit(-5);
    fMeasure.DrillDoorGuides(guide, false);
    made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ("GuideBottom", made[1].pattern);
    EXPECT_NEAR(-2 - 7, made[1].at.y, 1e-9) << "a guide below the door's lower edge";

    // Type c at the hinged end: nothing to run in.
    fNode.GetDoor().SetTypeCode('c');
    fMeasure.EdgeIndex = 0;
    fNode.GetDoor().SetHingeSide('l');
    fMeasure.DrillDoorGuides(guide, false);
    EXPECT_EQ(2u, Objects().size());
}

TEST_F(DoorFittingsTest, AFittingOnADoorFramePieceNeedsItsStileAndLeaf)
{
    fNode.GetDoor().SetFrameFlagB(true);
    fMeasure.PartKind = 15;
    const struct {
        char side;
        int32_t position;
        int32_t state;
        int32_t nodeId;
        bool collect;
        int32_t frameType;
        bool ok;
    } cases[] = {
        {'r', 3, 1, 4, false, 0, true},           {'r', 2, 1, 4, false, 0, false},
        {'l', 2, 1, 4, false, 0, true},           {'r', 3, 2, 4, false, 0, false},
        {'r', 3, 2, 987654325, false, 0, true},   {'l', 2, 2, 987654325, false, 0, false},
        {'l', 2, 1, 4, false, 'H', false},        {'l', 2, 1, 4, true, 'H', true},
    };
    for (const auto& c : cases) {
        fBoard.SetPositionCode(c.position);
        fNode.GetDoor().SetState(int16_t(c.state));
        fNode.GetDoor().SetFrameType(c.frameType);
        fPart.SetNodeIds({c.nodeId});
        EXPECT_EQ(c.ok, fMeasure.MayPlaceOnDoorFrame(c.side, c.collect))
            << c.side << " " << c.position << " " << c.state << " " << c.nodeId << " " << c.frameType;
    }
    fMeasure.PartKind = 3;
    EXPECT_TRUE(fMeasure.MayPlaceOnDoorFrame('r', false)) << "a door is no frame piece";
}

TEST_F(DoorFittingsTest, ATrackBecomesAContactOverTheNodesWidth)
{
    FittingRecord track;
    track.SetFittingKind(23);
    track.SetArticleId("TRACK-1");
    track.SetTrackWidth(20);
    track.SetTopDistance(-1);
    track.SetBottomDistance(8);
    fMeasure.AddTrackContact(track, false);
    EXPECT_TRUE(fMeasure.GetFittingContacts().empty()) << "the create pass makes nothing";
    fMeasure.AddTrackContact(track, true);
    ASSERT_EQ(1u, fMeasure.GetFittingContacts().size());
    const FittingContact& c = fMeasure.GetFittingContacts()[0];
    EXPECT_TRUE(c.HasAreas);
    EXPECT_DOUBLE_EQ(8, c.Area1.bottom);
    EXPECT_DOUBLE_EQ(8, c.Area1.top) << "a negative top distance leaves no height";
    EXPECT_DOUBLE_EQ(fNode.GetOutlineMinX(), c.Area1.left);
    EXPECT_DOUBLE_EQ(fNode.GetOutlineMaxX(), c.Area1.right);
    EXPECT_EQ(c.Area1, c.Area2);
    EXPECT_EQ("TRACK-1", std::string(c.Label.c_str()));
    EXPECT_FALSE(c.StartPoint.IsSet());
}

// Each cup's y dimension takes the next place on its side of the board, as every dimensioned drilling does.
TEST_F(DoorFittingsTest, HingeCupDimensionsStepOutwardOnTheNearerSide)
{
    FittingRecord hinge;
    hinge.SetFittingKind(2);
    hinge.SetD26(35);
    fMeasure.BohrungMass = true;
    fMeasure.TextSize = 2;
    fBoard.SetDimensionOffsetLow(-10);
    fBoard.SetDimensionOffsetHigh(10);
    const double width = fMeasure.BoardSize.x;
    for (double x : {20.0, 30.0, width - 20})
        fMeasure.CreateHingeCup(WorldPt(x, 50), hinge, true, false, x, width);
    std::vector<double> offsets;
    for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
         m = Host().Document().NextObject(m))
        offsets.push_back(PIOBaseHandler(m).GetReal("BemassungYAbstand"));
    EXPECT_EQ((std::vector<double>{-10, -14, 10}), offsets);
}

TEST_F(DoorFittingsTest, HingeCupsAreListedWithTheirPlateAndDrilledOnTheHingedLeaf)
{
    FittingRecord hinge, plate;
    hinge.SetFittingKind(2);
    hinge.SetArticleId("HINGE-35");
    hinge.SetQuantity(2);
    hinge.SetD26(35);
    hinge.SetD27(4);
    hinge.SetD28(13);
    plate.SetFittingKind(9);
    plate.SetQuantity(2);
    plate.SetPositionsText("100 -100");
    fMeasure.EdgeIndex = 0;
    fMeasure.LastEdgeIndex = 0;
    fPart.SetPartNumber(12);
    fMeasure.DrillHingeCups(hinge, plate, true);
    ASSERT_EQ(2u, fMeasure.GetFittingContacts().size());
    EXPECT_TRUE(fMeasure.GetFittingContacts()[0].Companion) << "the plate goes with the hinge";
    EXPECT_EQ(fBoard.GetName() + "-12", fMeasure.GetFittingContacts()[0].Label) << "the door's name and part number";
    fMeasure.DrillHingeCups(hinge, plate, false);
    fMeasure.DrillHingeCups(hinge, plate, false);
    IHostDocument& doc = Host().Document();
    std::vector<MCObjectHandle> cups;
    for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
        cups.push_back(m);
    ASSERT_EQ(2u, cups.size()) << "once per point";
    PIOBaseHandler cup(cups[0]);
    EXPECT_DOUBLE_EQ(35, cup.GetReal("TopfDurchmesser"));
    EXPECT_DOUBLE_EQ(13, cup.GetReal("BohrTiefe"));
    EXPECT_NEAR(400 - 4 - 17.5, cup.GetInsertionPoint().x, 1e-9) << "a left door's cups from the far edge";
    EXPECT_EQ("Left", std::string(cup.GetText("TDuebelPosition").c_str()));

    // A right door's cups belong to its last leaf; an upward opening door has none.
    fMeasure.LastEdgeIndex = 1;
    fNode.GetDoor().SetHingeSide('r');
    fMeasure.DrillHingeCups(hinge, plate, false);
    fNode.GetDoor().SetHingeSide('o');
    fMeasure.DrillHingeCups(hinge, plate, true);
    EXPECT_EQ(2u, fMeasure.GetFittingContacts().size());
    int count = 0;
    for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
        ++count;
    EXPECT_EQ(2, count);
}

// On the 32 mm grid a 'K' plate centres itself on the grid line: the drilled cups and plate holes move by
// half its value, as the placed plates do.
TEST_F(DoorFittingsTest, AKPlateOnTheGridMovesTheDrilledHingesByHalfItsValue)
{
    fUnit.SetHasHoleRow32(true);
    fUnit.SetGridSpacing(32);
    FittingRecord hinge, plate;
    hinge.SetFittingKind(2);
    hinge.SetQuantity(2);
    hinge.SetD26(35);
    plate.SetFittingKind(9);
    plate.SetComponentId(fNode.GetId());
    plate.SetQuantity(2);
    plate.SetPositionsText("100 -100");
    plate.SetD24(32);
    fMeasure.EdgeIndex = 0;
    fMeasure.LastEdgeIndex = 0;
    std::vector<double> placed[2];
    for (int k = 0; k < 2; ++k) {
        plate.SetC3(k == 0 ? 'A' : 'K');
        fMeasure.DrillHingeCups(hinge, plate, true);
        placed[k] = fMeasure.DoorFittingPositions;
        // The placer's own spread of the same plate.
        FrontNode copy(fNode);
        copy.Detach();
        copy.ComputeHingePositions(HingeRecordValues::OfPlate(plate, true), fUnit);
        EXPECT_EQ(copy.GetDoor().GetHingePositions(), placed[k]) << plate.GetC3();
    }
    ASSERT_EQ(2u, placed[0].size());
    ASSERT_EQ(2u, placed[1].size());
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(16, std::fabs(placed[1][i] - placed[0][i]), 1e-9) << i;
}

// ---- drawers and shelves ----

TEST_F(FittingDrillingsTest, DrawerBoxEndsAreDrilledAtBothEndsAndListedForTheSides)
{
    FrontNode node;
    node.SetId(7);
    // A box without bottom offsets: the dowels keep their positions.
    node.SetBottomKind('U');
    fMeasure.CurrentNode = &node;
    SetBoard(400, 100, 16);
    fMeasure.PartKind = 20;
    fPart.SetUnitGroup(20);
    FittingRecord dowel;
    dowel.SetFittingKind(16);
    dowel.SetQuantity(3);
    dowel.SetPositionsText("20 0 -20");
    dowel.SetDimensionA(8);
    dowel.SetEndDrillDepth(25);
    dowel.SetSideDrillDepth(12);
    dowel.SetEndDistance(9);
    fMeasure.DrillDrawerBoxEnds(dowel, true);
    ASSERT_EQ(6u, fMeasure.GetFittingContacts().size()) << "each position twice";
    EXPECT_DOUBLE_EQ(9, fMeasure.GetFittingContacts()[0].StartPoint.x) << "a box back lists its end distance";
    fMeasure.DrillDrawerBoxEnds(dowel, false);
    std::vector<Made> made = Objects();
    ASSERT_EQ(6u, made.size());
    const double heights[3] = {20, 50, 80};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(i < 3 ? 400 : 0, made[i].at.x, 1e-9);
        EXPECT_NEAR(heights[i % 3], made[i].at.y, 1e-9);
        EXPECT_EQ(i < 3 ? "Left" : "Right", made[i].direction);
        EXPECT_DOUBLE_EQ(25, made[i].depth);
        EXPECT_DOUBLE_EQ(9, made[i].positionZ);
    }
    fMeasure.ReverseSide = true;
    fMeasure.DrillDrawerBoxEnds(dowel, false);
    EXPECT_EQ(6u, Objects().size()) << "the reverse side makes nothing";
    fMeasure.ReverseSide = false;

    // The drawer sides drill the face holes; a left side only on its reverse side.
    fMeasure.PartKind = 17;
    SetBoard(500, 100, 16);
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord side;
    fMeasure.SetCurrentPart(&side, 2);
    fBoard.SetPositionCode(2);
    fMeasure.DrillDrawerSideDowels();
    EXPECT_TRUE(Objects().empty()) << "a left side from its main side";
    fMeasure.ReverseSide = true;
    fMeasure.DrillDrawerSideDowels();
    made = Objects();
    ASSERT_EQ(3u, made.size()) << "each position once";
    EXPECT_NEAR(500 - 9, made[0].at.x, 1e-9);
    EXPECT_DOUBLE_EQ(12, made[0].depth);
    EXPECT_DOUBLE_EQ(90, made[0].angle);
}

TEST_F(FittingDrillingsTest, ShelfStudsAreListedByTheShelfAndDrilledInPairsByTheSide)
{
    CabinetUnit unit(false);
    unit.GetInteriorModel()->GetRecord()->SetHasMiddleHoleRow(true);
    fMeasure.Unit = &unit;
    FrontNode node;
    node.SetId(5);
    node.SetOutline(Extended2DPoly(560, 300, 1));
    fMeasure.CurrentNode = &node;
    FittingRecord stud;
    stud.SetFittingKind(3);
    stud.SetQuantity(8);
    stud.SetStudDiameter(5);
    stud.SetStudDepth(12);
    stud.SetStudFrontDistance(37);
    fMeasure.PartKind = 2;
    fPart.SetPartNumber(12);
    fMeasure.DrillShelfStuds(stud, true);
    ASSERT_EQ(1u, fMeasure.GetFittingContacts().size());
    EXPECT_EQ(fBoard.GetName() + "-12", fMeasure.GetFittingContacts()[0].Label) << "the shelf's name and part number";

    fMeasure.PartKind = 0;
    SetBoard(560, 720, 19);
    fMeasure.UnitHasHoleRow32 = true;
    fMeasure.UnitHoleRowFront = 37;
    fMeasure.UnitHoleRowBack = 37;
    fMeasure.DrillShelfStuds(stud, false);
    EXPECT_TRUE(Objects().empty()) << "studs are drilled from the side's reverse face";
    fMeasure.ReverseSide = true;
    fMeasure.DrillShelfStuds(stud, false);
    std::vector<Made> made = Objects();
    ASSERT_EQ(6u, made.size()) << "eight studs on the middle row become three pairs";
    EXPECT_EQ(6, fMeasure.GetFittingContacts()[0].Fitting->GetQuantity());
    const double rows[3] = {683, 360, 37};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(i % 2 == 0 ? 37 : 560 - 37, made[i].at.x, 1e-9);
        EXPECT_NEAR(rows[i / 2], made[i].at.y, 1e-9);
        EXPECT_DOUBLE_EQ(12, made[i].depth);
    }

    // A centred hole row is not the middle row: the eight studs stay four pairs.
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord centred;
    fMeasure.SetCurrentPart(&centred, 3);
    CabinetUnit centredUnit(false);
    centredUnit.SetHasCentredHoleRow(true);
    fMeasure.Unit = &centredUnit;
    fMeasure.FittingContacts[0].Fitting = std::make_shared<FittingRecord>(stud);
    fMeasure.DrillShelfStuds(stud, false);
    EXPECT_EQ(8u, Objects().size());
    EXPECT_EQ(8, fMeasure.GetFittingContacts()[0].Fitting->GetQuantity());
    fMeasure.Unit = &unit;

    // A row whose hole would leave less than its diameter to the board's end is skipped.
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    PartListRecord other;
    fMeasure.SetCurrentPart(&other, 3);
    fMeasure.UnitHoleRowFront = 15;
    stud.SetStudDiameter(20);
    fMeasure.DrillShelfStuds(stud, false);
    made = Objects();
    ASSERT_EQ(4u, made.size());
    EXPECT_NEAR(371, made[0].at.y, 1e-9);
    EXPECT_NEAR(37, made[2].at.y, 1e-9);
}

// The rows of a shelf's studs, from the front row (683 on a board 720 long) to the back row (37): evenly
// spread, through the unit's middle row where the node range holds the front row, or straight to the back
// row from a node with stud rows of its own. The pairs stand the studs' front distance less half the
// node's second set-back from either edge.
TEST_F(FittingDrillingsTest, StudRowsStepEvenlyThroughTheMiddleRowOrToTheBackRow)
{
    const struct {
        const char* name;
        int16_t quantity;
        bool middleRow;
        bool nodeRange;
        int16_t rowsBelow;
        std::vector<double> rows;
    } cases[] = {
        {"evenly", 6, true, false, 0, {683, 360, 37}},
        {"through the middle row", 6, true, true, 0, {683, 433, 37}},
        {"four rows evenly", 8, false, false, 0, {683, 467.666666666667, 252.333333333333, 37}},
        {"a node's own rows", 8, false, false, 1, {683, 37}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CabinetUnit unit(false);
        unit.GetInteriorModel()->GetRecord()->SetHasMiddleHoleRow(c.middleRow);
        fMeasure.Unit = &unit;
        FrontNode node;
        node.SetId(5);
        node.SetOutline(Extended2DPoly(560, 300, 1));
        node.SetDividerEndValue(6);
        node.SetClusterStepsBelow(c.rowsBelow);
        fMeasure.CurrentNode = &node;
        fMeasure.FittingContacts.clear();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        const FittingRecord stud = Stud(c.quantity);
        fMeasure.PartKind = 2;
        fMeasure.ReverseSide = false;
        fMeasure.DrillShelfStuds(stud, true);
        ASSERT_EQ(1u, fMeasure.GetFittingContacts().size());

        fMeasure.PartKind = 0;
        SetBoard(560, 720, 19);
        fMeasure.UnitHasHoleRow32 = true;
        fMeasure.UnitHoleRowFront = 37;
        fMeasure.UnitHoleRowBack = 37;
        fMeasure.UnitHoleRowMiddle = 250;
        // Without nodes listed, the range holds every height within it.
        fMeasure.BackFieldNodeList.Setup(-1, false, 0, 0, c.nodeRange ? 1000 : 0);
        fMeasure.ReverseSide = true;
        fMeasure.DrillShelfStuds(stud, false);
        const std::vector<Made> made = Objects();
        ASSERT_EQ(2 * c.rows.size(), made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_NEAR(i % 2 == 0 ? 34 : 560 - 34, made[i].at.x, 1e-9) << i;
            EXPECT_NEAR(c.rows[i / 2], made[i].at.y, 1e-9) << i;
        }
        fMeasure.CurrentNode = nullptr;
        fMeasure.Unit = nullptr;
    }
}

// A shelf in nested set-back zones stands behind the inner zone's board by its own set-back (its board is
// that much shallower); its studs are drilled where the carcass rows lie, 100 from the carcass front.
TEST_F(FittingDrillingsTest, TheStudsOfAShelfInNestedSetBackZonesAreDrilledOnTheCarcassRows)
{
    for (const SetBackZoneCase& c : SetBackZoneCases()) {
        SCOPED_TRACE(c.name);
        SetBackZoneTree tree(c.zone, c.inner, 'F', c.own);
        FrontNode& shelf = *tree.board;
        shelf.SetOutline(Extended2DPoly(560, 300, 1));
        const double setback = c.Total();
        fMeasure.FittingContacts.clear();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        PartListRecord part;
        fMeasure.SetCurrentPart(&part, 1);
        fMeasure.CurrentNode = &shelf;
        const FittingRecord stud = Stud(4);
        fMeasure.PartKind = 2;
        fMeasure.ReverseSide = false;
        fMeasure.DrillShelfStuds(stud, true);
        ASSERT_EQ(1u, fMeasure.GetFittingContacts().size());
        fMeasure.PartKind = 0;
        SetBoard(560, 560 - setback, 19);
        fMeasure.UnitHoleRowFront = 100;
        fMeasure.UnitHoleRowBack = 37;
        fMeasure.ReverseSide = true;
        fMeasure.DrillShelfStuds(stud, false);
        const std::vector<Made> made = Objects();
        ASSERT_EQ(4u, made.size());
        // The board's front edge is its far edge in y.
        EXPECT_NEAR(560 - setback - (100 - setback), made[0].at.y, 1e-9) << "the front stud";
        EXPECT_NEAR(37, made[2].at.y, 1e-9) << "the back stud";
        fMeasure.CurrentNode = nullptr;
    }
}

// ---- plinth ----

TEST_F(FittingDrillingsTest, ThePlinthGrooveRunsAlongTheBoardInsetWhereTheCornersAsk)
{
    CabinetUnit unit(false);
    fMeasure.Unit = &unit;
    PlinthModel& plinth = *unit.GetPlinthModel();
    PlinthRecord& r = *plinth.GetRecord();
    r.SetFrontHasGroove(true);
    r.SetFrontGrooveInset(true);
    r.SetFrontGrooveWidth(5);
    r.SetFrontGrooveDepth(6);
    r.SetFrontGrooveRecess(40);
    r.SetFrontGrooveInsetRecess(25);
    r.SetPlinthCornerFrontLeft(1);
    r.SetPlinthCornerFrontRight(4);
    SetBoard(600, 100, 19);
    fMeasure.PartKind = 7;
    WorkpiecePlacement = WorldPt(1000, 2000);
    fMeasure.CreatePlinthGroove();
    fMeasure.CreatePlinthGroove();
    IHostDocument& doc = Host().Document();
    std::vector<MCObjectHandle> members;
    for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
        members.push_back(m);
    ASSERT_EQ(1u, members.size()) << "once per part";
    PIOBaseHandler dado(members[0]);
    EXPECT_DOUBLE_EQ(5, dado.GetReal("Breite"));
    EXPECT_DOUBLE_EQ(6, dado.GetReal("Tiefe"));
    EXPECT_DOUBLE_EQ(40, dado.GetReal("Abstand"));
    EXPECT_TRUE(dado.GetBool("EingesetztStart")) << "the front-right corner of code 4 stops the start";
    EXPECT_FALSE(dado.GetBool("EingesetztEnde"));
    WorldRect bounds;
    ASSERT_TRUE(doc.Get2DBounds(members[0], bounds));
    EXPECT_NEAR(1000 + 25, bounds.left, 1e-9);
    EXPECT_NEAR(1000 + 600, bounds.right, 1e-9);
    EXPECT_NEAR(2000 + 100 - 45, bounds.bottom, 1e-9);
    EXPECT_NEAR(2000 + 100 - 40, bounds.top, 1e-9);

    for (auto clear : {+[](PlinthRecord& p) { p.SetFrontGrooveWidth(0); }, +[](PlinthRecord& p) { p.SetFrontGrooveDepth(0); }}) {
        PartListRecord another;
        fMeasure.SetCurrentPart(&another, 9);
        PlinthRecord saved = r;
        clear(r);
        fMeasure.CreatePlinthGroove();
        r = saved;
    }
    fMeasure.PartKind = 40;
    fMeasure.CreatePlinthGroove();
    int count = 0;
    for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
        ++count;
    EXPECT_EQ(1, count) << "no groove without width or depth, none on a centre support";
}

// A corner unit's plan cut on the diagonal (the third sample kitchen's "Corner", as it is built on): its
// levellers stand where the plinth stands them, inside the plan near its corners, none beyond the cut corner
// where its bounding rectangle's would.
TEST_F(FittingDrillingsTest, PlinthLevellersOfAPolygonalUnitStandInsideItsPlan)
{
    CabinetUnit unit(false);
    Extended2DPoly plan;
    const WorldPt p[] = {{0, 892}, {900, 892}, {900, 326.87}, {592.13, 19}, {0, 19}};
    // Back, right, the diagonal front, the front, left.
    const WorldPt e[5][2] = {{p[0], p[1]}, {p[2], p[1]}, {p[3], p[2]}, {p[4], p[3]}, {p[4], p[0]}};
    const int32_t codes[] = {6, 4, 5, 5, 3};
    for (int i = 0; i < 5; ++i)
        plan.AppendEdge(e[i][0], e[i][1], codes[i]);
    plan.SetKind(0);
    plan.SetDepth(873);
    unit.SetWidth(900);
    unit.SetHeight(720);
    unit.SetDepth(873);
    unit.PrepareOutline(&plan);
    unit.SetOutline(&plan);
    unit.GetPlinthModel()->GetRecord()->SetPlinthHeight(100);
    fMeasure.Unit = &unit;
    FittingRecord leveller;
    leveller.SetFittingKind(20);
    leveller.SetQuantity(2);
    leveller.SetLevellerBackCount(2);
    leveller.SetLevellerDistanceLeft(80);
    leveller.SetLevellerDistanceRight(80);
    leveller.SetLevellerDistanceFront(80);
    leveller.SetLevellerDistanceBack(100);
    leveller.SetLevellerPlateValue(1, 90);
    leveller.SetLevellerPlateValue(2, -90);
    leveller.SetLevellerPlateValue(6, -30);
    leveller.SetLevellerPlateValue(7, 30);
    leveller.SetLevellerPlateValue(8, 30);
    leveller.SetLevellerPlateValue(9, -30);
    ASSERT_EQ(0, fMeasure.AddPlinthFittingContacts(&leveller));
    const std::vector<FittingContact>& contacts = fMeasure.GetFittingContacts();
    ASSERT_EQ(4u, contacts.size());
    // Back in the plan: the contacts keep y from the outline's stored depth.
    std::vector<WorldPt> standing;
    for (const FittingContact& c : contacts)
        standing.emplace_back(c.StartPoint.x, 873 - c.StartPoint.y);
    // (The prepared plan runs from its front at y 0.)
    const std::vector<WorldPt> expected = {{50, 50}, {850, 328.58}, {50, 803}, {850, 803}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i].x, standing[i].x, 0.01) << i;
        EXPECT_NEAR(expected[i].y, standing[i].y, 0.01) << i;
    }
    // The cut corner's leveller 50 in from the diagonal, as from the side, turned along the diagonal.
    const double fromDiagonal = (592.13 - (standing[1].x - standing[1].y)) / std::sqrt(2.0);
    EXPECT_NEAR(50, fromDiagonal, 0.01);
    EXPECT_NEAR(45, contacts[1].Value, 1e-6);
    unit.SetOutline(nullptr);
}

TEST_F(FittingDrillingsTest, PlinthLevellersBecomeContactsForTheBottom)
{
    CabinetUnit unit(false);
    unit.SetWidth(600);
    unit.SetHeight(720);
    unit.SetDepth(560);
    Extended2DPoly unitOutline(600, 560, 1);
    unitOutline.SetDepth(560);
    // As the unit was built on it.
    unit.PrepareOutline(&unitOutline);
    unit.SetOutline(&unitOutline);
    unit.GetPlinthModel()->GetRecord()->SetPlinthHeight(100);
    fMeasure.Unit = &unit;
    EXPECT_EQ(-1, fMeasure.AddPlinthFittingContacts(nullptr));
    FittingRecord leveller;
    leveller.SetFittingKind(20);
    leveller.SetQuantity(2);
    leveller.SetLevellerBackCount(1);
    leveller.SetLevellerDistanceLeft(50);
    leveller.SetLevellerDistanceRight(50);
    leveller.SetLevellerDistanceFront(60);
    leveller.SetLevellerDistanceBack(70);
    leveller.SetLevellerPlateValue(6, -20);
    leveller.SetLevellerPlateValue(7, 10);
    leveller.SetLevellerPlateValue(8, 20);
    leveller.SetLevellerPlateValue(9, -10);
    ASSERT_NE(nullptr, unit.GetOutline());
    fPart.SetPartNumber(3);
    EXPECT_EQ(0, fMeasure.AddPlinthFittingContacts(&leveller));
    const std::vector<FittingContact>& contacts = fMeasure.GetFittingContacts();
    ASSERT_EQ(3u, contacts.size());
    EXPECT_EQ(fBoard.GetName() + "-3", contacts[0].Label) << "the board's name and part number";
    const Extended2DPoly& outline = *unit.GetOutline();
    const double d = outline.GetDepth();
    // Where the plinth stands them: each distance less the plate's footprint on that side (its right, 20, at
    // the ends of a row whose plates are not turned by 90; its top, 10, towards the front and the back).
    EXPECT_NEAR(outline.GetMinX() + 50 - 20, contacts[0].StartPoint.x, 1e-9);
    EXPECT_NEAR(d - (60 - 10), contacts[0].StartPoint.y, 1e-9);
    EXPECT_NEAR(outline.GetMaxX() - 50 + 20, contacts[1].StartPoint.x, 1e-9);
    // The contacts keep their y from the outline's stored extent; the back row stands in the unit's depth.
    EXPECT_NEAR(d - (560 - (70 - 10)), contacts[2].StartPoint.y, 1e-9) << "the back row";
    for (const FittingContact& c : contacts) {
        EXPECT_EQ(-4, c.LeftBoardId);
        EXPECT_EQ(-4, c.RightBoardId);
        EXPECT_TRUE(c.HasAreas);
        EXPECT_NEAR(c.StartPoint.x - 20, c.Area1.left, 1e-9);
        EXPECT_NEAR(c.StartPoint.x + 20, c.Area1.right, 1e-9);
    }
    // Each where the plinth stands its symbol, turned as it is.
    const std::vector<PlinthLevellerPlace> drawn =
        unit.GetPlinthModel()->LevellerPlaces(unit.BuildOutline(outline), leveller);
    ASSERT_EQ(contacts.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NEAR(drawn[i].at.x, contacts[i].StartPoint.x, 1e-9) << i;
        EXPECT_NEAR(d - drawn[i].at.y, contacts[i].StartPoint.y, 1e-9) << i;
        EXPECT_NEAR(-drawn[i].turn, contacts[i].Value, 1e-9) << i;
    }

    // A middle column without plinth: the front row stands a leveller at each of its edges and none under it,
    // as the plinth places the symbols.
    unit.SetFrontCode(TXString("V mm rm RW RW [1 'Left'] 200 : RW RW [2 'Mid'] 200 : RW RW [3 'Right'] 0"), false);
    Extended2DPoly front;
    front.SetRectangle(600, 720, 1);
    front.StoreReferencePoints();
    ASSERT_TRUE(unit.GetFrontAufteilungModel()->LayoutFront(&unit, &front, 0));
    FrontNode* mid = unit.GetFrontAufteilungModel()->GetRootNode()->FindNodeAt(WorldPt(300, 10));
    ASSERT_TRUE(mid);
    mid->SetSOCKFlag(false);
    const double gapFrom = mid->GetOutlineMinX() + mid->GetLinkedSize();
    const double gapTo = mid->GetOutlineMaxX() - mid->GetRightLinkedSize();
    leveller.SetLevellerBackCount(0);
    std::vector<double> xs;
    for (const PlinthLevellerPlace& p : unit.GetPlinthModel()->LevellerPlaces(outline, leveller))
        xs.push_back(p.at.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(4u, xs.size());
    EXPECT_NEAR(gapFrom - 50 + 20, xs[1], 1e-9);
    EXPECT_NEAR(gapTo + 50 - 20, xs[2], 1e-9);
    unit.SetOutline(nullptr);
}

}  // namespace
