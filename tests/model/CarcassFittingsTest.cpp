#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "UnitFixture.h"
#include "cabinet/regeneration/CarcassFittingsBuilder.h"
#include "core/settings/UnitPreferences.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/HoleRowPositions.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "model/unit/InteriorModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

constexpr uint32_t kBoxx = MakeTag('B', 'O', 'X', 'X');

struct Drilling {
    uint32_t code;
    int32_t letter;
    int16_t kind, item, code16, codeA;
    WorldPt3 at;
    // Where and how the board that takes the bolt drills it: the second frame, diameter and depth.
    WorldPt3 end;
    double diameter, depth;
    // The drilling's own axis and the first axes of its two frames, which show their turn about it.
    WorldPt3 axis, across, endAcross;
    // The connector's plane values: its D21, the bolt's D17, its D22 and D23.
    std::array<double, 4> plane;
};

class CarcassFittingsTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        WithoutFittingsCatalogue();
        fUnit.SetHasTopBoard(true);
        fUnit.SetHasBottomBoard(true);
        fUnit.SetHasLeftSide(true);
        fUnit.SetHasRightSide(true);
        fOutline.SetRectangle(600, 720, 1);
        fOutline.StoreReferencePoints();
        fUnit.SetDimensions(fOutline, 600, 720, 560);
        fOutline.ComputeEdgeNormals();
    }
    static void Symbol(const char* name)
    {
        MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
        Host().Document().AddToContainer(Host().Document().CreateSolidBox(WorldCube{5, 5, 0, -5, -5, -20}), def);
    }
    FittingRecord& Add(char letter, int16_t kind, const char* name, const char* positions = "50 -50")
    {
        FittingRecord r;
        r.SetFromCatalogue(TXString(name) + "-art", kBoxx, 0, letter, kind, "", "");
        r.SetT16(name);
        r.SetQuantity(2);
        r.SetPositionsText(positions);
        r.SetD17(12);
        fUnit.GetFittings()->GetList().Add(r);
        return *fUnit.GetFittings()->GetList().Find(kBoxx, -1, letter, kind);
    }
    // A connector with its bolt (and a dowel) at the joint.
    void AddJoint(char letter, bool dowel = true)
    {
        Add(letter, 0, "Con");
        Add(letter, 6, "Bolt");
        if (dowel)
            Add(letter, 16, "Pin");
    }
    static void Collect(MCObjectHandle h, std::vector<Drilling>& out)
    {
        IHostDocument& d = Host().Document();
        for (MCObjectHandle m = d.FirstMember(h); m; m = d.NextObject(m))
            Collect(m, out);
        for (DataObject o = CADObject(h).GetDataObject(MachiningRecord::kTag); o.IsValid();
             o = CADObject(h).GetNextDataObject(o, MachiningRecord::kTag)) {
            MachiningRecord r;
            r.ReadFromStored(o);
            out.push_back({r.GetComponentCode(), r.GetCode32(), r.GetMachiningKind(), r.GetItemNumber(),
                           r.GetCode16(), r.GetCodeA(), r.GetPosition().Offset(), r.GetEndPosition().Offset(),
                           r.GetParameter(3), r.GetParameter(6), r.GetPosition().Axis(2),
                           r.GetPosition().Axis(0), r.GetEndPosition().Axis(0),
                           {r.GetPlaneValue(0), r.GetPlaneValue(1), r.GetPlaneValue(2), r.GetPlaneValue(3)}});
        }
    }
    std::vector<Drilling> Regenerate()
    {
        const CADObject cabinet = NewCabinet();
        fUnit.RegenerateObject(&fOutline, cabinet, false, false, false);
        fLast = cabinet.GetHandle();
        std::vector<Drilling> out;
        Collect(cabinet.GetHandle(), out);
        return out;
    }
    // The depths (y) and heights (z) of the hole cylinders under h.
    static void Holes(MCObjectHandle h, std::set<double>& depths, std::set<double>& heights)
    {
        IHostDocument& d = Host().Document();
        for (MCObjectHandle m = d.FirstMember(h); m; m = d.NextObject(m)) {
            TransformMatrix t;
            if (d.GetObjectType(m) == ObjectType::kExtrude && d.GetMatrix(m, t)) {
                depths.insert(std::round(t.Offset().y * 100) / 100);
                heights.insert(std::round(t.Offset().z * 100) / 100);
            }
            Holes(m, depths, heights);
        }
    }
    static int Count(const std::vector<Drilling>& all, int16_t kind, int32_t letter = 0)
    {
        int n = 0;
        for (const Drilling& d : all)
            n += d.kind == kind && (letter == 0 || d.letter == letter);
        return n;
    }
    // A front outline 600 x 720 whose left (or right) edge bends 60 outwards at the height given, the other
    // side's edge straight with a vertex at the same height.
    void BendOneSide(bool left, double height)
    {
        const double l = left ? -60 : 0, r = left ? 600 : 660;
        Extended2DPoly o;
        o.AppendEdge(WorldPt(0, 0), WorldPt(l, height), 3);
        o.AppendEdge(WorldPt(l, height), WorldPt(0, 720), 3);
        o.AppendEdge(WorldPt(0, 720), WorldPt(600, 720), 1);
        o.AppendEdge(WorldPt(600, 720), WorldPt(r, height), 4);
        o.AppendEdge(WorldPt(r, height), WorldPt(600, 0), 4);
        o.AppendEdge(WorldPt(600, 0), WorldPt(0, 0), 2);
        fOutline = o;
        fOutline.StoreReferencePoints();
        fUnit.SetDimensions(fOutline, 660, 720, 560);
        fOutline.ComputeEdgeNormals();
    }
    CabinetUnit fUnit;
    Extended2DPoly fOutline;
    MCObjectHandle fLast = nullptr;
};

TEST_F(CarcassFittingsTest, BottomCornersGetTheirDowelsAndConnectorsOnTheBottomBoard)
{
    for (const char* n : {"Con", "Bolt", "Pin"})
        Symbol(n);
    fUnit.SetCornerKindBottomLeft('S');
    fUnit.SetCornerKindBottomRight('S');
    AddJoint('L');
    AddJoint('R', false);
    for (char letter : {'L', 'R'}) {
        FittingRecord* bolt = fUnit.GetFittings()->GetList().Find(kBoxx, -1, letter, 6);
        bolt->SetD26(5);
        bolt->SetD25(8);
        bolt->SetD15(24);
        bolt->SetD30(34);
        FittingRecord* connector = fUnit.GetFittings()->GetList().Find(kBoxx, -1, letter, 0);
        connector->SetD21(15);
        connector->SetD22(13.5);
        connector->SetD23(11);
    }
    const std::vector<Drilling> all = Regenerate();
    EXPECT_EQ(2, Count(all, 16, 'L'));
    EXPECT_EQ(2, Count(all, 0, 'L'));
    EXPECT_EQ(2, Count(all, 0, 'R'));
    EXPECT_EQ(0, Count(all, 16, 'R')) << "no dowel record, no dowels";
    for (const Drilling& d : all) {
        if (d.code != MakeTag('V', 'E', 'R', 'B') || (d.letter != 'L' && d.letter != 'R'))
            continue;
        EXPECT_EQ(1, d.item) << "the bottom board receives the drilling";
        EXPECT_EQ(6, d.code16) << "without a socket";
        EXPECT_EQ(3, d.codeA) << "not a 'B' corner";
        EXPECT_EQ(5, d.diameter) << "the bolt's own drilling, not its connector distance";
        EXPECT_EQ(8, d.depth) << "the bolt's depth, not with its length";
        EXPECT_NEAR(fUnit.GetBottomBoardThickness() / 2, d.end.z, 1e-6)
            << "the side drills the bolt on the bottom's axis, not on its lower edge";
        EXPECT_EQ((std::array<double, 4>{15, 12, 13.5, 11}), d.plane) << "the connector's plane values";
    }
}

TEST_F(CarcassFittingsTest, DowelsSitOnTheJointFaceAtTheAxisOffsetOrCentred)
{
    fUnit.SetCornerKindBottomLeft('S');
    fUnit.SetConnectorDistanceBottomLeftSideThrough(7);
    Add('L', 16, "Pin").SetD14(5);
    const bool centred = GetCenterPins();
    struct Case {
        bool centre;
        double dimensionA, height;
    };
    for (const Case& c : {Case{true, 5, 9.5}, Case{false, 5, 7}, Case{false, 8, 9.5}}) {
        SetCenterPins(c.centre);
        fUnit.GetFittings()->GetList().Find(kBoxx, -1, 'L', 16)->SetD14(c.dimensionA);
        std::vector<double> depths;
        for (const Drilling& d : Regenerate())
            if (d.kind == 16) {
                EXPECT_NEAR(19, d.at.x, 1e-9) << "on the left side's inner face";
                EXPECT_NEAR(c.height, d.at.z, 1e-9) << c.centre << " " << c.dimensionA;
                depths.push_back(std::round(d.at.y * 1000) / 1000);
            }
        // The first position (0 from the start) 50 into the joint, the negative one 50 back from its end.
        EXPECT_EQ((std::vector<double>{50, 510}), depths);
    }
    SetCenterPins(centred);
}

TEST_F(CarcassFittingsTest, RotationModesPlaceFiniteFrames)
{
    for (const char* n : {"Con", "Bolt", "Pin"})
        Symbol(n);
    fUnit.SetCornerKindBottomLeft('S');
    fUnit.SetCornerKindBottomRight('B');
    AddJoint('L');
    AddJoint('R');
    for (int mode : {0, 1, 2}) {
        fUnit.SetRotationModeForTesting(mode);
        const std::vector<Drilling> all = Regenerate();
        EXPECT_EQ(4, Count(all, 16)) << mode;
        EXPECT_EQ(4, Count(all, 0)) << mode;
        for (const Drilling& d : all)
            EXPECT_TRUE(std::isfinite(d.at.x) && std::isfinite(d.at.y) && std::isfinite(d.at.z)) << mode;
    }
    fUnit.SetRotationModeForTesting(0);
}

TEST_F(CarcassFittingsTest, IgnoredSocketedMitredAndMissingSymbols)
{
    Symbol("Bolt");
    fUnit.SetCornerKindBottomLeft('B');
    fUnit.SetCornerKindBottomRight('G');
    Add('L', 0, "ignore");
    Add('L', 6, "Bolt");
    Add('L', 8, "Socket");
    // The mitre needs a two-sided bolt.
    AddJoint('R', false);
    const std::vector<Drilling> all = Regenerate();
    ASSERT_EQ(2, Count(all, 0, 'L')) << "\"IGNORE\" places no connector but keeps the record";
    for (const Drilling& d : all)
        if (d.letter == 'L' && d.kind == 0) {
            EXPECT_EQ(8, d.code16);
            EXPECT_EQ(5, d.codeA);
        }
    EXPECT_EQ(0, Count(all, 0, 'R'));

    // A two-sided bolt drills each of the two positions from both boards of the mitre.
    fUnit.GetFittings()->GetList().Find(kBoxx, -1, 'R', 6)->SetFirstAccessoryLetter('1');
    std::vector<Drilling> mitre;
    for (const Drilling& d : Regenerate())
        if (d.letter == 'R' && d.kind == 0)
            mitre.push_back(d);
    ASSERT_EQ(4u, mitre.size());
    for (const Drilling& d : mitre)
        EXPECT_EQ(6, d.code16) << "the second drilling's -1 is an inner joint's";
}

TEST_F(CarcassFittingsTest, SecondBoltNamesAndTheTopCornerPieces)
{
    CarcassFittingsBuilder builder(&fUnit);
    Add('l', 6, "Bolt");
    Add('l', 0, "Con");
    FittingRecord& bolt = *fUnit.GetFittings()->GetList().Find(kBoxx, -1, 'l', 6);
    for (const auto& [name, looked] : std::vector<std::pair<const char*, bool>>{
             {"UNKNOWN", false}, {"unknown", false}, {"UNKNOWN2", true}, {"", false}}) {
        bolt.SetT17(name);
        CarcassFittingsBuilder b(&fUnit);
        EXPECT_TRUE(b.LoadJointFittings('l'));
        EXPECT_EQ(looked, b.GetLookedUpNames().count(name) == 1) << "\"" << name << "\"";
    }
    EXPECT_FALSE(builder.LoadJointFittings('R')) << "neither connector nor dowel";

    // With both stretchers and no top board each top corner is handled as piece 0 and piece 1.
    fUnit.SetHasTopBoard(false);
    fUnit.SetHasFrontTraverse(true);
    fUnit.SetFrontTraverseDepth(80);
    fUnit.SetHasBackTraverse(true);
    fUnit.SetBackTraverseDepth(60);
    const CADObject cabinet = NewCabinet();
    fUnit.RegenerateObject(&fOutline, cabinet, false, false, false);
    struct Seen {
        std::vector<std::pair<char, int16_t>> joints;
    } seen;
    CarcassFittingsBuilder top(&fUnit);
    top.SetJointObserver(
        [](void* c, char letter, int, int16_t item, double) {
            static_cast<Seen*>(c)->joints.emplace_back(letter, item);
        },
        &seen);
    top.BuildJointFittings(fOutline, cabinet.GetHandle());
    const std::vector<std::pair<char, int16_t>> expected{{'l', 26}, {'l', 41}};
    EXPECT_EQ(expected, seen.joints);
}

TEST_F(CarcassFittingsTest, HoleRowsFollowTheFlagAndTheSides)
{
    fUnit.SetHasHoleRow32(false);
    EXPECT_EQ(0, Count(Regenerate(), 19));
    fUnit.SetHasHoleRow32(true);
    fUnit.SetHasBack(false);
    fUnit.SetHoleRowDistanceFront(37);
    fUnit.SetHoleRowDistanceBack(37);
    fUnit.SetHasBackHoleRow(true);
    const std::vector<Drilling> both = Regenerate();
    // The front row 37 behind the front, the back row 37 before the back, the holes up the height.
    std::set<double> depths, heights;
    Holes(fLast, depths, heights);
    EXPECT_EQ((std::set<double>{37, 523}), depths);
    EXPECT_GT(heights.size(), 10u);
    EXPECT_LE(*heights.rbegin() - *heights.begin(), 720);
    int left = 0, right = 0;
    for (const Drilling& d : both)
        if (d.kind == 19) {
            left += d.item == 0;
            right += d.item == 31;
        }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    fUnit.SetHasLeftSide(false);
    for (const Drilling& d : Regenerate())
        if (d.kind == 19) {
            EXPECT_EQ(31, d.item);
        }
}

// Each side's holes are drilled from its inner face into the board: the cylinders of the left side point
// to -x, those of the right side to +x.
TEST_F(CarcassFittingsTest, HoleRowCylindersPointIntoTheirSide)
{
    fUnit.SetHasHoleRow32(true);
    fUnit.SetHoleRowDistanceFront(37);
    fUnit.SetHoleRowDistanceBack(37);
    fUnit.SetHasBackHoleRow(true);
    Regenerate();
    std::map<int, std::set<std::pair<double, double>>> axes;  // by side (x below or above the middle)
    std::function<void(MCObjectHandle)> visit = [&](MCObjectHandle h) {
        IHostDocument& d = Host().Document();
        for (MCObjectHandle m = d.FirstMember(h); m; m = d.NextObject(m)) {
            TransformMatrix t;
            if (d.GetObjectType(m) == ObjectType::kExtrude && d.GetMatrix(m, t)) {
                const WorldPt3 axis = t.TransformVector(WorldPt3(0, 0, 1));
                const double x = std::round(axis.x * 1000) / 1000, y = std::round(axis.y * 1000) / 1000;
                axes[t.Offset().x < 300 ? 0 : 1].insert({x, y});
            }
            visit(m);
        }
    };
    visit(fLast);
    EXPECT_EQ((std::set<std::pair<double, double>>{{-1, 0}}), axes[0]) << "left side";
    EXPECT_EQ((std::set<std::pair<double, double>>{{1, 0}}), axes[1]) << "right side";
}

TEST_F(CarcassFittingsTest, MountingPlatesOnlyFromPlateItems)
{
    const CADObject cabinet = NewCabinet();
    fUnit.RegenerateObject(&fOutline, cabinet, false, false, false);
    FittingRecord plate;
    plate.SetFromCatalogue("MP-1", MakeTag('F', 'A', 'U', 'F'), 1, 'l', 9, "", "");
    plate.SetT16("Plate");
    FittingMarker item;
    item.position = WorldPt3(0, 0, 100);
    item.kind = HoleRowPositions::kMountingPlate;
    item.fitting = &plate;
    fUnit.GetLeftSidePositions().Clear();
    fUnit.GetLeftSidePositions().Append(item);
    item.kind = HoleRowPositions::kConnector;
    fUnit.GetLeftSidePositions().Append(item);
    CarcassFittingsBuilder builder(&fUnit);
    builder.BuildMountingPlates();
    std::vector<Drilling> all;
    Collect(cabinet.GetHandle(), all);
    int plates = 0;
    for (const Drilling& d : all)
        plates += d.code == MakeTag('D', 'O', 'G', 'P');
    EXPECT_EQ(1, plates) << "the connector item is skipped; a plate symbol in no library still gets its record";
}

}  // namespace

// The side's row ends a hole's diameter below the top's joint: under the top with the sides through, and
// the top closure's thickness down from the side's end when the top runs over the sides (its joint lies in
// the side's end there).
TEST_F(CarcassFittingsTest, HoleRowEndsBelowTheTopsJoint)
{
    fUnit.SetHasHoleRow32(true);
    fUnit.SetHasBack(false);
    fUnit.SetHoleRowDistanceFront(37);
    fUnit.SetHoleRowDistanceBack(37);
    fUnit.SetHasBackHoleRow(true);
    fUnit.SetTopBoardThickness(19);
    struct Case {
        char corner;
        double sideEnd, highest;
    };
    for (const Case& c : {Case{'S', 720, 681.5}, Case{'B', 701, 649.5}}) {
        fUnit.SetCornerKindTopLeft(c.corner);
        fUnit.SetCornerKindTopRight(c.corner);
        Regenerate();
        std::set<double> depths, heights;
        Holes(fLast, depths, heights);
        ASSERT_FALSE(heights.empty()) << c.corner;
        EXPECT_DOUBLE_EQ(c.highest, *heights.rbegin()) << "top corner " << c.corner;
        EXPECT_LE(*heights.rbegin(), c.sideEnd - 19 - 5) << "top corner " << c.corner;
    }
}

// A side whose edge of the front outline bends is built of two pieces: the seam between them takes the
// joint's dowels on the first piece, the left side's as the right side's.
TEST_F(CarcassFittingsTest, ABentSidesSeamTakesItsDowels)
{
    for (const char* n : {"Con", "Bolt", "Pin"})
        Symbol(n);
    struct Case {
        char letter;
        bool bentLeft;
    };
    for (const Case& c : {Case{'m', true}, Case{'s', false}}) {
        SCOPED_TRACE(c.letter);
        fUnit.GetFittings()->GetList().Clear();
        BendOneSide(c.bentLeft, 360);
        AddJoint(c.letter);
        const std::vector<Drilling> all = Regenerate();
        std::vector<double> depths;
        for (const Drilling& d : all)
            if (d.letter == c.letter && d.kind == 16) {
                EXPECT_NEAR(360, d.at.z, 1e-6) << "at the bend's height";
                depths.push_back(d.at.y);
            }
        ASSERT_EQ(2u, depths.size());
        std::sort(depths.begin(), depths.end());
        // The right side is the left one mirrored in depth.
        const double front = c.bentLeft ? 69.2621 : 560 - 529.2621, back = c.bentLeft ? 529.2621 : 560 - 69.2621;
        EXPECT_NEAR(front, depths[0], 1e-3);
        EXPECT_NEAR(back, depths[1], 1e-3);
    }
}

// A side's seams are set up once each: none on a straight side, one on a side bent once, the right side's
// as the left one's.
TEST_F(CarcassFittingsTest, EachSideSetsUpOneJointPerSeam)
{
    for (const char* n : {"Con", "Bolt", "Pin"})
        Symbol(n);
    // The straight sides first: a bend stays in the outline.
    for (const bool bent : {false, true})
        for (const char letter : {'m', 's'}) {
            SCOPED_TRACE(testing::Message() << letter << (bent ? " bent" : " straight"));
            fUnit.GetFittings()->GetList().Clear();
            if (bent)
                BendOneSide(letter == 'm', 360);
            AddJoint(letter);
            const CADObject cabinet = NewCabinet();
            fUnit.RegenerateObject(&fOutline, cabinet, false, false, false);
            std::vector<int> seams;
            CarcassFittingsBuilder builder(&fUnit);
            builder.SetJointObserver(
                [](void* c, char l, int index, int16_t, double) {
                    if (l == 'm' || l == 's')
                        static_cast<std::vector<int>*>(c)->push_back(index);
                },
                &seams);
            builder.BuildJointFittings(fOutline, cabinet.GetHandle());
            EXPECT_EQ(bent ? std::vector<int>{0} : std::vector<int>{}, seams);
        }
}

// A dowel's drilling is turned with its corner: across the board under the side at a 'B' corner, along the
// side's face at an 'S' one, each corner the mirror of its neighbour.
TEST_F(CarcassFittingsTest, CornerDowelsAreTurnedWithTheirCorner)
{
    struct Case {
        char kind, letter;
        double x, z;
        WorldPt3 axis;
    };
    const Case cases[] = {
        {'B', 'L', 9.5, 19, {-1, 0, 0}},    {'B', 'R', 590.5, 19, {1, 0, 0}},
        {'B', 'l', 9.5, 701, {1, 0, 0}},    {'B', 'r', 590.5, 701, {-1, 0, 0}},
        {'S', 'L', 19, 9.5, {0, 0, 1}},     {'S', 'R', 581, 9.5, {0, 0, -1}},
        {'S', 'l', 19, 710.5, {0, 0, -1}},  {'S', 'r', 581, 710.5, {0, 0, 1}},
    };
    for (char kind : {'B', 'S'}) {
        SCOPED_TRACE(kind);
        fUnit.GetFittings()->GetList().Clear();
        fUnit.SetCornerKindBottomLeft(kind);
        fUnit.SetCornerKindBottomRight(kind);
        fUnit.SetCornerKindTopLeft(kind);
        fUnit.SetCornerKindTopRight(kind);
        for (char l : {'L', 'R', 'l', 'r'})
            Add(l, 16, "Pin").SetD14(5);
        const std::vector<Drilling> all = Regenerate();
        for (const Case& c : cases) {
            if (c.kind != kind)
                continue;
            std::vector<double> depths;
            for (const Drilling& d : all) {
                if (d.kind != 16 || d.letter != c.letter)
                    continue;
                EXPECT_NEAR(c.x, d.at.x, 1e-9) << c.letter;
                EXPECT_NEAR(c.z, d.at.z, 1e-9) << c.letter;
                EXPECT_NEAR(c.axis.x, d.axis.x, 1e-9) << c.letter;
                EXPECT_NEAR(c.axis.y, d.axis.y, 1e-9) << c.letter;
                EXPECT_NEAR(c.axis.z, d.axis.z, 1e-9) << c.letter;
                depths.push_back(std::round(d.at.y * 1000) / 1000);
            }
            EXPECT_EQ((std::vector<double>{50, 510}), depths) << c.letter;
        }
    }
}

// A connector's two frames at the bottom corners: the right corner's are the left's turned half round, the
// board's drilling and the side's.
TEST_F(CarcassFittingsTest, BottomCornerConnectorFramesAreMirroredOnTheRight)
{
    for (const char* n : {"Con", "Bolt"})
        Symbol(n);
    fUnit.SetCornerKindBottomLeft('S');
    fUnit.SetCornerKindBottomRight('S');
    AddJoint('L', false);
    AddJoint('R', false);
    struct Case {
        char letter;
        double x, endX;
        WorldPt3 across, endAcross;
    };
    const Case cases[] = {{'L', 31, 19, {1, 0, 0}, {1, 0, 0}}, {'R', 569, 581, {-1, 0, 0}, {-1, 0, 0}}};
    const std::vector<Drilling> all = Regenerate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        std::vector<double> depths;
        for (const Drilling& d : all) {
            if (d.kind != 0 || d.letter != c.letter)
                continue;
            EXPECT_NEAR(c.x, d.at.x, 1e-9);
            EXPECT_NEAR(0, d.at.z, 1e-9);
            EXPECT_NEAR(c.endX, d.end.x, 1e-9);
            EXPECT_NEAR(d.at.y, d.end.y, 1e-9);
            EXPECT_NEAR(9.5, d.end.z, 1e-9) << "on the bottom board's axis";
            for (const auto& [want, got] : {std::pair{c.across, d.across}, std::pair{c.endAcross, d.endAcross},
                                            std::pair{WorldPt3(0, 0, 1), d.axis}}) {
                EXPECT_NEAR(want.x, got.x, 1e-9);
                EXPECT_NEAR(want.y, got.y, 1e-9);
                EXPECT_NEAR(want.z, got.z, 1e-9);
            }
            depths.push_back(std::round(d.at.y * 1000) / 1000);
        }
        EXPECT_EQ((std::vector<double>{50, 510}), depths);
    }
}

// A side whose edge of the front outline bends leans: its pieces take no row, whose holes 32 apart along
// the slant would leave the grid's heights the shelves, hinges and runners of both sides share. The other
// side, straight but in two pieces one above the other (its edge has a vertex at the bend's height), takes
// its front and back rows on both, each hole a diameter clear of the seam.
TEST_F(CarcassFittingsTest, ALeaningSideTakesNoRowAStraightOneInTwoPiecesTakesThemOnBoth)
{
    fUnit.SetHasHoleRow32(true);
    fUnit.SetHasBack(false);
    fUnit.SetHoleRowDistanceFront(37);
    fUnit.SetHoleRowDistanceBack(37);
    fUnit.SetHasBackHoleRow(true);
    // The top over the sides: the pieces below it keep their holes up to a diameter below the seam.
    fUnit.SetCornerKindTopLeft('B');
    fUnit.SetCornerKindTopRight('B');
    std::set<double> grid;  // 9.5 up by 32, none within 5 of the seam at 340, the last 5 under the top's joint
    for (double h = 41.5; h < 650; h += 32)
        if (std::fabs(h - 340) >= 5)
            grid.insert(h);
    for (bool bentLeft : {true, false}) {
        SCOPED_TRACE(bentLeft ? "left bent" : "right bent");
        BendOneSide(bentLeft, 340);
        std::set<std::pair<double, double>> runs;  // depth and height of each run's first hole
        for (const Drilling& d : Regenerate())
            if (d.kind == 19) {
                EXPECT_EQ(bentLeft ? 31 : 0, d.item) << "only the straight side";
                EXPECT_NEAR(bentLeft ? 641 : 19, d.at.x, 1e-9) << "on its inner face";
                runs.insert({std::round(d.at.y * 100) / 100, std::round(d.at.z * 100) / 100});
            }
        EXPECT_EQ((std::set<std::pair<double, double>>{{37, 41.5}, {37, 361.5}, {523, 41.5}, {523, 361.5}}), runs)
            << "a run on each piece";
        std::set<double> depths, heights;
        Holes(fLast, depths, heights);
        EXPECT_EQ((std::set<double>{37, 523}), depths);
        EXPECT_EQ(grid, heights);
    }
    // A middle row 200 behind the front row, on both pieces.
    fUnit.GetInteriorModel()->GetRecord()->SetHasMiddleHoleRow(true);
    fUnit.SetHoleRowDistanceMiddle(200);
    Regenerate();
    std::set<double> depths, heights;
    Holes(fLast, depths, heights);
    EXPECT_EQ((std::set<double>{37, 237, 523}), depths);
    EXPECT_EQ(grid, heights);
    int middle = 0;
    for (const Drilling& d : Regenerate())
        middle += d.kind == 19 && std::fabs(d.at.y - 237) < 1e-6;
    EXPECT_EQ(2, middle) << "a middle run on each piece";
}

// Both sides keep the row a hole's diameter clear of the bottom board they stand on, whatever the count of
// the side's pieces: a first hole 1 above the bottom's face is left out on the right side as on the left.
TEST_F(CarcassFittingsTest, BothSidesKeepTheirRowsClearOfTheBottomTheyStandOn)
{
    fUnit.SetHasHoleRow32(true);
    fUnit.SetHasBack(false);
    fUnit.SetHoleRowDistanceFront(37);
    fUnit.SetCornerKindBottomLeft('B');
    fUnit.SetCornerKindBottomRight('B');
    for (const auto& [start, first] : std::vector<std::pair<double, double>>{{20, 52}, {25, 25}}) {
        fUnit.SetEnteredGridStartOffset(start);
        std::map<int, double> lowest;  // by side
        for (const Drilling& d : Regenerate())
            if (d.kind == 19 && std::fabs(d.at.y - 37) < 1e-6)
                lowest[d.item] = lowest.count(d.item) ? std::min(lowest[d.item], d.at.z) : d.at.z;
        EXPECT_EQ((std::map<int, double>{{0, first}, {31, first}}), lowest) << "the grid from " << start;
    }
}

// A polygon drawn in a front view holds the plinth, as the outline of a unit sized overall does: the sides
// stand on the plinth, and their rows lie where that unit's lie, 9.5 above the sides' lower end and every
// 32 on (the first a spacing up, clear of the bottom's joint). A polygon drawn from the top holds the carcass
// only, as a unit sized by its carcass does.
TEST_F(CarcassFittingsTest, APolygonDrawnInAFrontViewHasItsSidesRowsOnTheirOwnGrid)
{
    fUnit.SetHasHoleRow32(true);
    fUnit.SetHasBack(false);
    fUnit.SetHoleRowDistanceFront(37);
    fUnit.SetHasPlinth(true);
    fUnit.SetPlinthHeight(100);
    const auto grid = [](double first, double last) {
        std::set<double> heights;
        for (double h = first; h <= last; h += 32)
            heights.insert(h);
        return heights;
    };
    const struct {
        const char* what;
        int16_t polygonKind;
        int32_t view;
        std::set<double> heights;  // the hole cylinders' heights in the cabinet
    } cases[] = {
        {"sized overall, seen from the front", 0, 1, grid(241.5, 785.5)},
        {"a polygon seen from the front", 2, 1, grid(241.5, 785.5)},
        {"sized by the carcass", 1, 1, grid(141.5, 781.5)},
        {"a polygon seen from the top", 2, 0, grid(141.5, 781.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fUnit.SetPolygonKind(c.polygonKind);
        fOutline.SetKind(c.view);
        fOutline.SetDeclaredKind(c.view);
        Regenerate();
        std::set<double> depths, heights;
        Holes(fLast, depths, heights);
        EXPECT_EQ(c.heights, heights);
    }
}

namespace {

// The middle row of a unit 560 deep, front row 37: a distance above 0 from the front row (237 for 200);
// 0 halfway between the front and the back row (280 with the back row 37 in, not at the side's back edge);
// a distance below 0 that far in front of the back row (423 for -100), where the NC program drills it.
// The rows' depths as drilled.
TEST_F(CarcassFittingsTest, TheMiddleRowStandsByItsDistance)
{
    fUnit.SetHasHoleRow32(true);
    fUnit.SetHasBack(false);
    fUnit.SetHoleRowDistanceFront(37);
    fUnit.SetHasBackHoleRow(true);
    fUnit.GetInteriorModel()->GetRecord()->SetHasMiddleHoleRow(true);
    const struct {
        double middle, back;
        std::set<double> depths;
    } cases[] = {
        {200, 37, {37, 237, 523}},
        {200, 60, {37, 237, 500}},
        {0, 37, {37, 280, 523}},
        {0, 60, {37, 268.5, 500}},
        {-100, 37, {37, 423, 523}},
        {-100, 60, {37, 400, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "middle " << c.middle << ", back " << c.back);
        fUnit.SetHoleRowDistanceBack(c.back);
        fUnit.SetHoleRowDistanceMiddle(c.middle);
        Regenerate();
        std::set<double> depths, heights;
        Holes(fLast, depths, heights);
        EXPECT_EQ(c.depths, depths);
    }
}

}  // namespace
