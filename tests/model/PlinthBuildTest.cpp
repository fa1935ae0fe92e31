// The plinth of a unit built into its cabinet object: pieces, centre supports, leveller symbols and the
// wooden-pin drillings of both placers.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstring>
#include <set>
#include <map>
#include <optional>
#include <vector>

#include "hostobjects/records/MachiningRecord.h"
#include "UnitFixture.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "geometry/Extended2DPoly.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "model/partlists/CuttingListInfo.h"
#include "cabinet/regeneration/PlinthBuildState.h"
#include "model/unit/PlinthFittingPresets.h"
#include "model/unit/PlinthModel.h"
#include "model/unit/FillingsModel.h"
#include "model/submodels/PlinthFields.h"
#include "core/text/ByteOrder.h"
#include "model/unit/TopModel.h"
#include "cabinet/regeneration/PlinthPinPlacers.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"

namespace {

constexpr uint32_t kPlin = PlinthModel::kComponentCode;

class PlinthBuildTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        WithoutFittingsCatalogue();
        // A plan outline: its edges on the left, back, right and front sides.
        fOutline.AppendEdge(WorldPt(0, 0), WorldPt(0, 560), 3);
        fOutline.AppendEdge(WorldPt(0, 560), WorldPt(600, 560), 6);
        fOutline.AppendEdge(WorldPt(600, 560), WorldPt(600, 0), 4);
        fOutline.AppendEdge(WorldPt(600, 0), WorldPt(0, 0), 5);
        fOutline.SetKind(0);
        fOutline.StoreReferencePoints();
        fUnit = std::make_unique<CabinetUnit>();
        fUnit->SetDimensions(fOutline, 600, 720, 560);
        fUnit->PrepareOutline(&fOutline);
        fUnit->SetHasPlinth(true);
        PlinthRecord& r = Record();
        r.SetPlinthHeight(100);
        r.SetPlinthThicknessFront(19);
        r.SetHasPlinthBuildFront(true);
        r.SetHasPlinthBuildBack(true);
        r.SetHasPlinthBuildLeft(true);
        r.SetHasPlinthBuildRight(true);
    }
    PlinthRecord& Record() { return *fUnit->GetPlinthModel()->GetRecord(); }
    PlinthModel& Model() { return *fUnit->GetPlinthModel(); }
    FittingList& Fittings() { return fUnit->GetFittings()->GetList(); }
    static MCObjectHandle Symbol(const char* name)
    {
        MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
        Host().Document().AddToContainer(Host().Document().CreateSolidBox(WorldCube{20, 20, 0, -20, -20, -80}), def);
        return def;
    }
    void AddPin(char side, int16_t quantity = 2)
    {
        FittingRecord pin;
        pin.SetFromCatalogue("WP-8x35", kPlin, -6, side, 16, "", "");
        pin.SetQuantity(quantity);
        pin.SetPositionsText("20 -20");
        pin.SetT16("WP-8x35");
        pin.SetD15(35);
        pin.SetD17(17);
        Fittings().Add(pin);
    }
    // The unit's front division from its code, laid out on a 600 x 720 front; its root.
    FrontNode* LayOutFront(const char* code)
    {
        fUnit->SetFrontCode(TXString(code), false);
        Extended2DPoly front;
        front.SetRectangle(600, 720, 1);
        front.StoreReferencePoints();
        return fUnit->GetFrontAufteilungModel()->LayoutFront(fUnit.get(), &front, 0)
                   ? fUnit->GetFrontAufteilungModel()->GetRootNode()
                   : nullptr;
    }
    // A leveller fitting: front and back counts, 40 from the sides and the front, 70 from the back.
    void AddLeveller(const char* plate, int16_t front, int16_t back)
    {
        FittingRecord leveller;
        leveller.SetFromCatalogue("LV-100", kPlin, -6, ' ', 20, "", "");
        leveller.SetFirstAccessoryId("LV-100");
        leveller.SetSecondAccessoryId(plate);
        leveller.SetQuantity(front);
        leveller.SetLevellerBackCount(back);
        leveller.SetLevellerDistanceRight(40), leveller.SetLevellerDistanceLeft(40), leveller.SetLevellerDistanceFront(40);
        leveller.SetLevellerDistanceBack(70);
        Fittings().Add(leveller);
    }
    // The plinth's leveller group in the built cabinet (invalid without one).
    static CADObject LevellerGroup(const CADObject& cabinet)
    {
        const CADObject group = cabinet.GetFirstMember();
        for (CADObject m = group.GetFirstMember(); m.IsValid(); m = group.GetNextObject(m))
            if (m.HasDataObject(MakeTag('I', 'G', 'C', 'L')))
                return m;
        return CADObject();
    }
    // Every drilling record under the object.
    static void CollectRecords(MCObjectHandle h, std::vector<MachiningRecord>& records)
    {
        IHostDocument& d = Host().Document();
        for (MCObjectHandle m = d.FirstMember(h); m; m = d.NextObject(m))
            CollectRecords(m, records);
        for (DataObject o = CADObject(h).GetDataObject(MachiningRecord::kTag); o.IsValid();
             o = CADObject(h).GetNextDataObject(o, MachiningRecord::kTag)) {
            MachiningRecord r;
            r.ReadFromStored(o);
            records.push_back(r);
        }
    }
    static std::vector<MachiningRecord> Records(const CADObject& object)
    {
        std::vector<MachiningRecord> records;
        CollectRecords(object.GetHandle(), records);
        return records;
    }
    // The joint codes of those records, in order.
    std::vector<int32_t> Joints(const CADObject& object)
    {
        std::vector<int32_t> joints;
        for (const MachiningRecord& r : Records(object))
            joints.push_back(r.GetCode32());
        std::sort(joints.begin(), joints.end());
        return joints;
    }
    // The plinth built anew: its front piece's cutting-list record and drawn bounds; false without one.
    bool BuildFrontPiece(CuttingListInfo& record, WorldCube& drawn)
    {
        IHostDocument& d = Host().Document();
        const CADObject cabinet = NewCabinet();
        Model().Build(&fOutline, cabinet);
        const MCObjectHandle front = d.FirstMember(cabinet.GetFirstMember().GetHandle());
        if (!front)
            return false;
        std::function<void(MCObjectHandle)> find = [&](MCObjectHandle h) {
            if (DataObject o = CADObject(h).GetDataObject(CuttingListInfo::kObjectTag); o.IsValid())
                record.ReadFromObject(o);
            for (MCObjectHandle m = d.FirstMember(h); m; m = d.NextObject(m))
                find(m);
        };
        find(front);
        return d.Get3DBounds(front, drawn);
    }
    Extended2DPoly fOutline;
    std::unique_ptr<CabinetUnit> fUnit;
};

TEST_F(PlinthBuildTest, HeightZeroBuildsNothingAndPiecesGoIntoOnePlinthGroup)
{
    const CADObject cabinet = NewCabinet();
    Record().SetPlinthHeight(0);
    Model().Build(&fOutline, cabinet);
    EXPECT_EQ(0, cabinet.CountMembers());

    Record().SetPlinthHeight(100);
    Model().Build(&fOutline, cabinet);
    ASSERT_EQ(1, cabinet.CountMembers()) << "one plinth group";
    EXPECT_EQ(4, cabinet.GetFirstMember().CountMembers()) << "front, back, left and right";
    for (int corner = 1; corner <= 4; ++corner)
        EXPECT_TRUE(Model().GetCornerHandle(corner)) << corner;
}

TEST_F(PlinthBuildTest, CentreSupportsAreSpreadAcrossTheSlab)
{
    const CADObject cabinet = NewCabinet();
    Record().SetPlinthCentreCount(2);
    Model().Build(&fOutline, cabinet);
    ASSERT_EQ(2u, Model().GetSupports().size());
    EXPECT_NEAR(190.5, Model().GetSupports()[0].x, 1e-9);
    EXPECT_NEAR(390.5, Model().GetSupports()[1].x, 1e-9);
    EXPECT_EQ(6, cabinet.GetFirstMember().CountMembers());
    EXPECT_TRUE(Model().HasPart(40));
    // Each support stands the plinth's height less its shrink, clear of the floor.
    for (const double shrink : {2.0, 5.0}) {
        Record().SetCenterShrink(shrink);
        Model().Build(&fOutline, NewCabinet());
        ASSERT_EQ(2u, Model().GetSupports().size());
        for (const PlinthSupport& support : Model().GetSupports()) {
            WorldCube drawn;
            ASSERT_TRUE(Host().Document().Get3DBounds(support.object, drawn));
            EXPECT_DOUBLE_EQ(100 - shrink, drawn.maxZ - drawn.minZ) << "shrink " << shrink;
        }
    }
    Record().SetCenterShrink(2);

    // Set-backs larger than the slab leave no room: no supports.
    Record().SetPlinthSetbackLeft(400);
    Record().SetPlinthSetbackRight(400);
    Model().Build(&fOutline, NewCabinet());
    EXPECT_TRUE(Model().GetSupports().empty());
}

TEST_F(PlinthBuildTest, LevellerRowsPlaceTheLevellerAndPlateSymbols)
{
    Symbol("LV-100");
    Symbol("LP-1");
    AddLeveller("LP-1", 2, 2);
    const CADObject cabinet = NewCabinet();
    Model().Build(&fOutline, cabinet);
    const CADObject levellers = LevellerGroup(cabinet);
    ASSERT_TRUE(levellers.IsValid()) << "the leveller group is skipped by the parts collector";
    EXPECT_EQ(8, levellers.CountMembers()) << "2 front and 2 back, each a leveller and a plate";

    // A row without count or without a leveller places nothing; the record stays.
    Fittings().GetAt(0)->SetQuantity(0);
    Fittings().GetAt(0)->SetLevellerBackCount(0);
    const CADObject bare = NewCabinet();
    Model().Build(&fOutline, bare);
    EXPECT_EQ(4, bare.GetFirstMember().CountMembers());
}

// Under a polygonal unit the levellers drop by its bottom cover: the cover's thickness and its offset from
// the bottom (the cover of 25 standing 10 off lowers them by 35; one right under the bottom by its 25, as
// the plinth under it, not twice); a rectangular unit's drop with the plinth only under a cover right
// under the bottom.
TEST_F(PlinthBuildTest, LevellersOfAPolygonalUnitDropByTheBottomCoverAndItsOffset)
{
    AddLeveller("", 2, 0);
    ASSERT_TRUE(fUnit->GetTopModel());
    TopRecord& top = *fUnit->GetTopModel()->GetRecord();
    const FittingRecord leveller = *Fittings().GetAt(0);
    auto heights = [&] {
        std::vector<double> z;
        for (const PlinthLevellerPlace& p : Model().LevellerPlaces(fOutline, leveller))
            z.push_back(p.at.z);
        return z;
    };
    const std::vector<double> bare = heights();
    ASSERT_EQ(2u, bare.size());
    struct Case {
        int16_t kind;
        bool cover;
        double offset, drop;
    };
    for (const Case c : {Case{1, true, 10, 35}, Case{1, true, 0, 25}, Case{1, false, 10, 0}, Case{0, true, 10, 0},
                         Case{0, true, 0, 25}}) {
        fUnit->SetPolygonKind(c.kind);
        top.SetHasBottomCover(c.cover);
        top.SetBottomCoverThickness(25);
        top.SetBottomCoverOffset(c.offset);
        const std::vector<double> z = heights();
        ASSERT_EQ(2u, z.size());
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(bare[i] - c.drop, z[i], 1e-9) << c.kind << " " << c.cover << " " << c.offset;
    }
}

// The front and back rows' end levellers: the row runs from the distances to the unit's sides, each end moved
// by the plate's extent on the side the plate's turn at that end (values 1 and 2) puts toward the side: its
// left extent when the first is 90 or the second -90, else its right one; each turned by its end's value
// (1 and 2 at the front, 3 and 4 at the back) from the row's direction, the front row the front distance
// in, the back row the back distance, both less the plate's top.
TEST_F(PlinthBuildTest, EndLevellersStandByThePlatesTurnAndExtent)
{
    AddLeveller("", 2, 2);
    FittingRecord& leveller = *Fittings().GetAt(0);
    // The plate without a symbol: left -30, top 20, right 50, bottom -20.
    const double extent[4] = {-30, 20, 50, -20};
    for (int n = 0; n < 4; ++n)
        leveller.SetLevellerPlateValue(6 + n, extent[n]);
    const struct {
        double turns[4];
        double left, right;  // the first and second leveller's x in each row
    } cases[] = {
        {{0, 0, 0, 0}, -10, 610},
        {{90, 0, 45, 180}, 10, 610},
        {{0, -90, 270, -90}, -10, 590},
        {{90, -90, 90, -90}, 10, 590},
        {{-90, 90, 0, 0}, -10, 610},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turns[0] << " " << c.turns[1] << " " << c.turns[2] << " " << c.turns[3]);
        for (int n = 0; n < 4; ++n)
            leveller.SetLevellerPlateValue(1 + n, c.turns[n]);
        const std::vector<PlinthLevellerPlace> places = Model().LevellerPlaces(fOutline, leveller);
        ASSERT_EQ(4u, places.size());
        for (size_t i = 0; i < 4; ++i) {
            const bool back = i >= 2, second = i % 2 == 1;
            EXPECT_NEAR(second ? c.right : c.left, places[i].at.x, 1e-9) << i;
            EXPECT_NEAR(back ? 560 - 70 + 20 : 40 - 20, places[i].at.y, 1e-9) << i;
            EXPECT_NEAR(c.turns[i], places[i].turn, 1e-9) << i;
        }
    }
}

using Along = std::vector<std::optional<double>>;

TEST_F(PlinthBuildTest, LevellerPositionsKeepToThirtyTwoAndClearOfDividers)
{
    EXPECT_EQ((Along{0.0, 500.0, 250.0}), PlinthLevellerPositions(3, 500, {}, -30, 30));
    EXPECT_EQ((Along{250.0}), PlinthLevellerPositions(1, 500, {}, -30, 30));
    EXPECT_EQ(32u, PlinthLevellerPositions(100, 500, {}, -30, 30).size());
    // A divider under the middle leveller's plate: moved to the nearer side.
    EXPECT_EQ((Along{0.0, 500.0, 289.0}), PlinthLevellerPositions(3, 500, {{240, 259}}, -30, 30));
    EXPECT_TRUE(PlinthLevellerPositions(0, 500, {}, -30, 30).empty());
}

// A column without plinth: a leveller at each of its edges, the others spread over the rest of the row and
// none under it; one at the row's end drops out when the gap reaches it.
TEST_F(PlinthBuildTest, LevellerPositionsStandAtTheEdgesOfAGapAndNotInIt)
{
    const PlinthLevellerGap middle{400, 600, 390, 610, 280};
    EXPECT_EQ((Along{0.0, 1000.0, 390.0, 610.0}), PlinthLevellerPositions(2, 1000, {}, -30, 30, {middle}));
    // 720 left of the row: the inner two at 240 and 480, the second past the gap at 760.
    EXPECT_EQ((Along{0.0, 1000.0, 390.0, 610.0, 240.0, 760.0}), PlinthLevellerPositions(4, 1000, {}, -30, 30, {middle}));
    EXPECT_EQ((Along{390.0, 610.0, 360.0}), PlinthLevellerPositions(1, 1000, {}, -30, 30, {middle}));
    const PlinthLevellerGap atEnd{900, 1100, 890, 1110, 280};
    EXPECT_EQ((Along{0.0, std::nullopt, 890.0, std::nullopt}), PlinthLevellerPositions(2, 1000, {}, -30, 30, {atEnd}));
}

TEST_F(PlinthBuildTest, CornerPinsSkipMitresAndJoinTheSupports)
{
    Symbol("WP-8x35");
    AddPin('i');
    Record().SetPlinthCornerFrontLeft(1);
    Record().SetPlinthCornerFrontRight(4);
    Record().SetPlinthCornerBackLeft(0);
    Record().SetPlinthCornerBackRight(1);
    Record().SetPlinthCentreCount(2);
    const CADObject cabinet = NewCabinet();
    Model().Build(&fOutline, cabinet);
    PlinthCornerPinPlacer placer(fUnit.get());
    ASSERT_TRUE(placer.HasPin());
    placer.Run(&fOutline, cabinet);
    const std::vector<int32_t> joints = Joints(cabinet);
    for (int32_t mitred : {1, 4})
        EXPECT_EQ(0, std::count(joints.begin(), joints.end(), mitred)) << "mitred corner " << mitred;
    EXPECT_GT(std::count(joints.begin(), joints.end(), 2), 0);
    EXPECT_GT(std::count(joints.begin(), joints.end(), 3), 0);
    EXPECT_EQ(std::count(joints.begin(), joints.end(), 102), std::count(joints.begin(), joints.end(), 104));
    EXPECT_GT(std::count(joints.begin(), joints.end(), 102), 0);

    // A thickness beyond the joint gives no root of a negative number.
    EXPECT_EQ(0, PlinthPinPlacer::JointOffset(100, 19));
    EXPECT_EQ(4, PlinthPinPlacer::JointOffset(25 + 64, 5));
    EXPECT_FALSE(std::isnan(PlinthPinPlacer::JointOffset(-1, 0)));
}

// Each corner pin's record: the joint's two part kinds, the end drill depth the offset across the joint
// deeper than the fitting's, the side depth and dimension A from the fitting.
TEST_F(PlinthBuildTest, CornerPinRecordsCarryTheJointsPartKindsAndDepths)
{
    Symbol("WP-8x35");
    AddPin('i');
    Fittings().GetAt(0)->SetD14(8);
    Fittings().GetAt(0)->SetD16(12);
    Record().SetPlinthThicknessBack(16);
    Record().SetPlinthThicknessLeft(16);
    Record().SetPlinthThicknessRight(16);
    Record().SetPlinthThicknessCentre(16);
    Record().SetPlinthCornerFrontLeft(1);
    Record().SetPlinthCornerFrontRight(4);
    Record().SetPlinthCornerBackLeft(0);
    Record().SetPlinthCornerBackRight(1);
    Record().SetPlinthCentreCount(2);
    const CADObject cabinet = NewCabinet();
    Model().Build(&fOutline, cabinet);
    PlinthCornerPinPlacer placer(fUnit.get());
    placer.Run(&fOutline, cabinet);
    const std::vector<MachiningRecord> records = Records(cabinet);
    struct Kinds {
        int16_t item, face;
    };
    const std::map<int32_t, Kinds> expected = {{2, {7, 38}}, {3, {39, 37}}, {102, {40, 7}}, {104, {40, 39}}};
    std::set<int32_t> seen;
    for (const MachiningRecord& r : records) {
        const auto kinds = expected.find(r.GetCode32());
        ASSERT_NE(kinds, expected.end()) << r.GetCode32();
        seen.insert(r.GetCode32());
        EXPECT_EQ(kinds->second.item, r.GetItemNumber()) << r.GetCode32();
        EXPECT_EQ(kinds->second.face, r.GetFace()) << r.GetCode32();
        // Square joints: nothing across them, the end drilled as deep as the fitting says.
        EXPECT_NEAR(0, r.GetParameter(8), 1e-9) << r.GetCode32();
        EXPECT_NEAR(17, r.GetParameter(0), 1e-9) << r.GetCode32();
        // A support's pins stand in the middle of its thickness, at its end, facing the front or the back.
        const TransformMatrix at = r.GetPosition();
        if (r.GetCode32() > 100) {
            EXPECT_NEAR(r.GetCode32() == 102 ? 90 : -90, std::atan2(at.v[1], at.v[0]) * 180 / M_PI, 1e-9);
            const auto& supports = Model().GetSupports();
            const bool nearFirst = std::fabs(at.Offset().x - supports[0].x) < std::fabs(at.Offset().x - supports[1].x);
            EXPECT_NEAR((nearFirst ? supports[0].x : supports[1].x) + 8, at.Offset().x, 1e-9) << r.GetCode32();
            if (r.GetCode32() == 102)
                EXPECT_LT(at.Offset().y, 100) << "at the front";
            else
                EXPECT_GT(at.Offset().y, 460) << "at the back";
        }
        EXPECT_EQ(12, r.GetParameter(1));
        EXPECT_EQ(8, r.GetParameter(2));
        EXPECT_EQ(0, r.GetParameter(7));
    }
    EXPECT_EQ((std::set<int32_t>{2, 3, 102, 104}), seen);
}

// A plinth too low for its pins' two rows ("20 -20" from either end) drills them as one row in the middle of
// the joint, where their holes (D8) would meet; a higher one keeps both, even when 8 apart.
TEST_F(PlinthBuildTest, CornerPinsOfALowPlinthMeetInOneRow)
{
    Symbol("WP-8x35");
    AddPin('i');
    Fittings().GetAt(0)->SetD14(8);
    Record().SetPlinthCornerFrontLeft(4);
    Record().SetPlinthCornerFrontRight(4);
    const struct {
        double height;
        std::vector<double> rows;  // from the plinth's foot
    } cases[] = {{100, {20, 80}}, {48, {20, 28}}, {47, {23.5}}, {40, {20}}, {36, {18}}};
    for (const auto& c : cases) {
        Record().SetPlinthHeight(c.height);
        const CADObject cabinet = NewCabinet();
        Model().Build(&fOutline, cabinet);
        PlinthCornerPinPlacer placer(fUnit.get());
        placer.Run(&fOutline, cabinet);
        std::vector<double> rows;
        for (const MachiningRecord& r : Records(cabinet))
            if (r.GetCode32() == 2)
                rows.push_back(r.GetPosition().Offset().z);
        std::sort(rows.begin(), rows.end());
        ASSERT_EQ(c.rows.size(), rows.size()) << "plinth " << c.height;
        // The plinth stands below the carcass: its foot at -height.
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_NEAR(c.rows[i], rows[i] + c.height, 1e-4) << "plinth " << c.height << ", row " << i;
    }
    EXPECT_EQ((std::vector<double>{33, 70}), JoinMeetingHoles({30, 70, 36}, 8));
    EXPECT_EQ((std::vector<double>{20, 28}), JoinMeetingHoles({20, 28}, 8)) << "holes touching, no more";
}

// The corner pins' turn in the drawing, corner by corner and code by code: a piece running on to the corner
// (4, 5) has its pins across the depth, turned 90 at the front and 270 at the back; a piece between (0, 2,
// 3) has them along the run, a right-hand corner turned round by 180.
TEST_F(PlinthBuildTest, CornerPinsTurnByTheirCornersCode)
{
    Symbol("WP-8x35");
    AddPin('i');
    const struct {
        int16_t frontLeft, frontRight, backLeft, backRight;
        double turns[4];
    } cases[] = {
        {4, 5, 2, 3, {90, 90, 0, 180}},
        {0, 0, 5, 4, {0, 180, -90, -90}},
        {5, 4, 0, 0, {90, 90, 0, 180}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frontLeft << c.frontRight << c.backLeft << c.backRight);
        Record().SetPlinthCornerFrontLeft(c.frontLeft);
        Record().SetPlinthCornerFrontRight(c.frontRight);
        Record().SetPlinthCornerBackLeft(c.backLeft);
        Record().SetPlinthCornerBackRight(c.backRight);
        const CADObject cabinet = NewCabinet();
        Model().Build(&fOutline, cabinet);
        PlinthCornerPinPlacer placer(fUnit.get());
        placer.Run(&fOutline, cabinet);
        std::map<int32_t, int> pins;
        for (const MachiningRecord& r : Records(cabinet)) {
            const int32_t corner = r.GetCode32();
            ASSERT_TRUE(corner >= 1 && corner <= 4) << corner;
            ++pins[corner];
            const TransformMatrix at = r.GetPosition();
            EXPECT_NEAR(c.turns[corner - 1], std::atan2(at.v[1], at.v[0]) * 180 / M_PI, 1e-9) << corner;
        }
        EXPECT_EQ((std::map<int32_t, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}), pins);
    }
}

// The back corners' pins by their corner code, without set-backs and with the pieces set back from the
// unit's sides (30 left, 15 right): a set-back moves the pins in from the side by as much and not across the
// depth, and every piece keeps its thickness. Code 4 sets the back piece back with the side pieces, code 5
// runs it to the unit's end past them: the joint is at the side piece either way.
TEST_F(PlinthBuildTest, BackCornerPinsFollowTheSetBackAlongTheBack)
{
    Symbol("WP-8x35");
    AddPin('i');
    Record().SetPlinthCornerFrontLeft(1);
    Record().SetPlinthCornerFrontRight(1);
    const struct {
        int16_t code;
        double x, y;  // the back-left corner's pins without set-backs; the right mirrors them
    } cases[] = {{0, 19, 532.5}, {2, 37, 550.5}, {3, 37, 550.5}, {4, 9.5, 523}, {5, 9.5, 523}};
    IHostDocument& d = Host().Document();
    for (const auto& c : cases)
        for (const double setback : {0.0, 30.0}) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << ", set back " << setback);
            Record().SetPlinthCornerBackLeft(c.code);
            Record().SetPlinthCornerBackRight(c.code);
            Record().SetPlinthSetbackLeft(setback);
            Record().SetPlinthSetbackRight(setback / 2);
            const CADObject cabinet = NewCabinet();
            Model().Build(&fOutline, cabinet);
            PlinthCornerPinPlacer placer(fUnit.get());
            placer.Run(&fOutline, cabinet);
            std::map<int32_t, std::vector<double>> heights;
            for (const MachiningRecord& r : Records(cabinet)) {
                const int32_t corner = r.GetCode32();
                ASSERT_TRUE(corner == 3 || corner == 4) << corner;
                const WorldPt3 at = r.GetPosition().Offset();
                EXPECT_NEAR(corner == 3 ? c.x + setback : 600 - c.x - setback / 2, at.x, 1e-9) << corner;
                EXPECT_NEAR(c.y, at.y, 1e-9) << corner;
                heights[corner].push_back(at.z);
            }
            for (int32_t corner : {3, 4}) {
                std::vector<double>& z = heights[corner];
                std::sort(z.begin(), z.end());
                ASSERT_EQ(2u, z.size()) << corner;
                EXPECT_NEAR(-80, z[0], 1e-5) << corner;
                EXPECT_NEAR(-20, z[1], 1e-5) << corner;
            }
            // The front piece (its first member) spans the set-back unit 19 deep.
            WorldCube front;
            ASSERT_TRUE(d.Get3DBounds(d.FirstMember(cabinet.GetFirstMember().GetHandle()), front));
            EXPECT_NEAR(setback, front.minX, 1e-9);
            EXPECT_NEAR(600 - setback / 2, front.maxX, 1e-9);
            EXPECT_NEAR(0, front.minY, 1e-9);
            EXPECT_NEAR(19, front.maxY, 1e-9);
        }
}

TEST_F(PlinthBuildTest, SidePinsAtTheRightCornerFollowItsCodeAndSetBack)
{
    Symbol("WP-8x35");
    AddPin('f');
    fUnit->SetHasSidesToBottom(true);
    fUnit->SetHasLeftSide(true);
    Record().SetPlinthCornerFrontLeft(1);
    Record().SetPlinthCornerBackLeft(1);
    Record().SetPlinthCornerBackRight(1);
    const struct { int16_t code; double setback; bool rightSide; bool pins; } cases[] = {
        {4, 0, true, true}, {4, 10, true, false}, {5, 10, true, true}, {5, 0, false, false}, {2, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.setback << " " << c.rightSide);
        Record().SetPlinthCornerFrontRight(c.code);
        Record().SetPlinthSetbackRight(c.setback);
        fUnit->SetHasRightSide(c.rightSide);
        const CADObject cabinet = NewCabinet();
        Model().Build(&fOutline, cabinet);
        PlinthSidePinPlacer placer(fUnit.get());
        placer.Run(&fOutline, cabinet);
        const std::vector<int32_t> joints = Joints(cabinet);
        EXPECT_EQ(c.pins, std::count(joints.begin(), joints.end(), 2) > 0);
    }
    // Without sides to the floor the side placer drills nothing.
    fUnit->SetHasSidesToBottom(false);
    Record().SetPlinthCornerFrontRight(5);
    const CADObject cabinet = NewCabinet();
    Model().Build(&fOutline, cabinet);
    PlinthSidePinPlacer placer(fUnit.get());
    placer.Run(&fOutline, cabinet);
    EXPECT_TRUE(Joints(cabinet).empty());
}



// The side pins' turn: along the side into its end, a right-hand joint turned round; with the plinth over
// the sides the front joints turn across to the front piece (90 at the left, 270 and round at the right).
TEST_F(PlinthBuildTest, SidePinsTurnAcrossToTheFrontUnderTheSides)
{
    Symbol("WP-8x35");
    AddPin('f');
    fUnit->SetHasSidesToBottom(true);
    fUnit->SetHasLeftSide(true);
    fUnit->SetHasRightSide(true);
    Record().SetPlinthCornerFrontLeft(5);
    Record().SetPlinthCornerFrontRight(5);
    Record().SetPlinthCornerBackLeft(1);
    Record().SetPlinthCornerBackRight(1);
    for (const bool overSides : {false, true}) {
        SCOPED_TRACE(overSides);
        Record().SetHasPlinthOverSides(overSides);
        const CADObject cabinet = NewCabinet();
        Model().Build(&fOutline, cabinet);
        PlinthSidePinPlacer placer(fUnit.get());
        placer.Run(&fOutline, cabinet);
        const double turns[2] = {overSides ? 90.0 : 0.0, overSides ? 90.0 : 180.0};
        std::map<int32_t, int> pins;
        for (const MachiningRecord& r : Records(cabinet)) {
            const int32_t corner = r.GetCode32();
            ASSERT_TRUE(corner == 1 || corner == 2) << corner;
            ++pins[corner];
            const TransformMatrix at = r.GetPosition();
            EXPECT_NEAR(turns[corner - 1], std::atan2(at.v[1], at.v[0]) * 180 / M_PI, 1e-9) << corner;
            EXPECT_EQ(7, r.GetItemNumber());
            EXPECT_EQ(corner == 1 ? 0 : 31, r.GetFace());
        }
        EXPECT_EQ((std::map<int32_t, int>{{1, 2}, {2, 2}}), pins);
    }
}

}  // namespace

// A middle side standing on the floor splits the front and back pieces; a column whose segment has its
// plinth switched off (room for an appliance) gets no plinth pieces and no centre support under it.
TEST_F(PlinthBuildTest, AColumnWithoutPlinthGetsNoPiecesOrSupportsUnderIt)
{
    FrontNode* root = LayOutFront("V mm rm RW RW [1 'Left'] 300 : RW RW [2 'Right'] 0");
    ASSERT_TRUE(root && root->GetSecondChild());
    FrontNode* right = root->GetSecondChild();
    right->SetKindLetter('M');  // a middle side on its left, down to the floor
    right->SetAbschlussKind2(4);
    Record().SetPlinthCentreCount(2);

    const CADObject cabinet = NewCabinet();
    Model().Build(&fOutline, cabinet);
    EXPECT_EQ(8, cabinet.GetFirstMember().CountMembers()) << "front and back in two, both sides, two supports";
    EXPECT_EQ(2u, Model().GetSupports().size());

    right->SetSOCKFlag(false);
    const CADObject without = NewCabinet();
    Model().Build(&fOutline, without);
    EXPECT_EQ(4 + 1, without.GetFirstMember().CountMembers()) << "the left column's front and back, both sides, one support";
    ASSERT_EQ(1u, Model().GetSupports().size());
    EXPECT_LT(Model().GetSupports()[0].x, right->GetOutlineMinX());
}

// A middle side down to the floor splits the front piece only where it reaches the front: one standing
// behind the front piece, or a notched front, leaves the front whole; the back is split either way.
TEST_F(PlinthBuildTest, TheFrontPieceIsSplitOnlyByADividerReachingItAndNotNotched)
{
    const struct {
        const char* label;
        double notch, dividerSetback;
        int frontPieces;
    } cases[] = {
        {"divider at the front", 0, 0, 2},
        {"divider just in the front piece", 0, 18, 2},
        {"divider behind the front piece", 0, 19, 1},
        {"divider far behind", 0, 60, 1},
        {"notched front, divider at the front", 30, 0, 1},
        {"notched front, divider behind", 30, 60, 1},
    };
    IHostDocument& d = Host().Document();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FrontNode* root = LayOutFront("V mm rm RW RW [1 'Left'] 300 : RW RW [2 'Right'] 0");
        ASSERT_TRUE(root && root->GetSecondChild());
        FrontNode* right = root->GetSecondChild();
        right->SetKindLetter('M');
        right->SetAbschlussKind2(4);
        right->SetDividerSideValue(c.dividerSetback);
        Record().SetPlinthNotchFront(c.notch);
        const CADObject cabinet = NewCabinet();
        Model().Build(&fOutline, cabinet);
        // The pieces across the unit at its front (y 0) and at its back (y 560), by their drawn bounds.
        int front = 0, back = 0;
        const MCObjectHandle group = cabinet.GetFirstMember().GetHandle();
        for (MCObjectHandle m = d.FirstMember(group); m; m = d.NextObject(m)) {
            WorldCube b;
            ASSERT_TRUE(d.Get3DBounds(m, b));
            if (b.maxX - b.minX <= b.maxY - b.minY)
                continue;
            (b.minY < 280 ? front : back) += 1;
        }
        EXPECT_EQ(c.frontPieces, front);
        EXPECT_EQ(2, back);
    }
}

// The levellers of a unit whose middle column has no plinth stand at the column's edges, none under it.
TEST_F(PlinthBuildTest, LevellersKeepOutOfAColumnWithoutPlinth)
{
    FrontNode* root = LayOutFront("V mm rm RW RW [1 'Left'] 200 : RW RW [2 'Mid'] 200 : RW RW [3 'Right'] 0");
    ASSERT_TRUE(root);
    FrontNode* mid = root->FindNodeAt(WorldPt(300, 10));
    ASSERT_TRUE(mid);
    mid->SetSOCKFlag(false);
    const double gapFrom = mid->GetOutlineMinX() + mid->GetLinkedSize();
    const double gapTo = mid->GetOutlineMaxX() - mid->GetRightLinkedSize();

    Symbol("LV-100");
    AddLeveller("None", 3, 0);
    const CADObject cabinet = NewCabinet();
    Model().Build(&fOutline, cabinet);
    const CADObject levellers = LevellerGroup(cabinet);
    ASSERT_TRUE(levellers.IsValid());
    std::vector<double> xs;
    for (CADObject m = levellers.GetFirstMember(); m.IsValid(); m = levellers.GetNextObject(m))
        xs.push_back(Host().Document().GetLocation2D(m.GetHandle()).x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(5u, xs.size()) << "both row ends, both edges of the column and one between";
    // The row runs from 40 - 20 to 600 - 40 + 20 (the leveller's footprint is 20 about its point); the gap
    // takes its width and 2 x 40 + 2 x 20 of it, the middle leveller stands half way along the rest.
    const double row = 560, usable = row - (gapTo - gapFrom + 120);
    const std::vector<double> expected = {20, 20 + usable / 2, gapFrom - 20, gapTo + 20, 580};
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(expected[i], xs[i], 1e-6) << i;
    for (double x : xs)
        EXPECT_FALSE(x > gapFrom && x < gapTo) << x << " under the column without plinth";

    // An undivided front switched off has its plinth built whole, and its levellers with it.
    FrontNode* whole = LayOutFront("V mm rm RW RW [1 'Only'] 0");
    ASSERT_TRUE(whole);
    for (FrontNode* n = whole; n; n = n->GetFirstChild())
        n->SetSOCKFlag(false);
    const CADObject undivided = NewCabinet();
    Model().Build(&fOutline, undivided);
    ASSERT_TRUE(LevellerGroup(undivided).IsValid());
    EXPECT_EQ(3, LevellerGroup(undivided).CountMembers());
}

// The middle row stands half the mean depth of the unit's sides behind its front: a unit whose right side
// is 460 deep and its left 560 (the front running slanted to it) has its middle row 255 behind the front,
// square to it, not half its whole depth (280); a square unit's at 280.
TEST_F(PlinthBuildTest, TheMiddleLevellerRowStandsHalfTheSidesMeanDepthBehindTheFront)
{
    AddLeveller("", 0, 0);
    Fittings().GetAt(0)->SetLevellerCentreCount(2);
    const FittingRecord leveller = *Fittings().GetAt(0);
    for (const double rightFront : {0.0, 100.0}) {
        Extended2DPoly outline;
        outline.AppendEdge(WorldPt(0, 0), WorldPt(0, 560), 3);
        outline.AppendEdge(WorldPt(0, 560), WorldPt(600, 560), 6);
        outline.AppendEdge(WorldPt(600, 560), WorldPt(600, rightFront), 4);
        outline.AppendEdge(WorldPt(600, rightFront), WorldPt(0, 0), 5);
        outline.SetKind(0);
        outline.StoreReferencePoints();
        fUnit->SetDimensions(outline, 600, 720, 560);
        fUnit->PrepareOutline(&outline);
        const std::vector<PlinthLevellerPlace> places = Model().LevellerPlaces(outline, leveller);
        ASSERT_EQ(2u, places.size()) << rightFront;
        const double half = (560 + (560 - rightFront)) / 4;
        // The front's slope, and how far a line square to it lies behind it along a side.
        const double slope = rightFront / 600, along = std::hypot(600, rightFront) / 600;
        for (const double x : {40.0, 560.0}) {
            const auto at = std::find_if(places.begin(), places.end(),
                                         [x](const PlinthLevellerPlace& p) { return std::fabs(p.at.x - x) < 1e-6; });
            ASSERT_NE(at, places.end()) << rightFront << " " << x;
            EXPECT_NEAR(x * slope + half * along, at->at.y, 1e-6) << rightFront << " " << x;
        }
    }
}

// Whether every corner the plinth's sides make is mitred: corners front left 1, front right 2, back left 4,
// back right 8 (set: mitred); sides front 1, back 2, left 4, right 8.
TEST(PlinthCorners, AllCornersMitredAsksOnlyTheCornersTheSidesMake)
{
    enum : unsigned { F = 1, B = 2, L = 4, R = 8 };
    const struct {
        unsigned sides, mitred;
        bool all;
    } cases[] = {
        {F | B | L | R, 15, true},  {F | B | L | R, 7, false}, {B | L | R, 12, true},  {B | L | R, 4, false},
        {B | L | R, 3, false},      {F | L | R, 3, true},      {F | L | R, 1, false},  {F | L | R, 2, false},
        {F | L | R, 12, false},     {B | L | F, 5, true},      {B | L | F, 1, false},  {B | R | F, 10, true},
        {B | R | F, 8, false},      {F | L, 1, true},          {F | L, 14, false},     {F | R, 2, true},
        {F | R, 13, false},         {B | L, 4, true},          {B | L, 11, false},     {B | R, 8, true},
        {B | R, 7, false},          {L | R, 15, false},        {F | B, 15, false},     {F, 15, false},
        {0, 15, false},
    };
    for (const auto& c : cases) {
        PlinthRecord r;
        r.SetHasPlinthBuildFront(c.sides & F);
        r.SetHasPlinthBuildBack(c.sides & B);
        r.SetHasPlinthBuildLeft(c.sides & L);
        r.SetHasPlinthBuildRight(c.sides & R);
        r.SetPlinthCornerFrontLeft(c.mitred & 1 ? 1 : 0);
        r.SetPlinthCornerFrontRight(c.mitred & 2 ? 1 : 0);
        r.SetPlinthCornerBackLeft(c.mitred & 4 ? 1 : 0);
        r.SetPlinthCornerBackRight(c.mitred & 8 ? 1 : 0);
        EXPECT_EQ(c.all, PlinthAllCornersMitred(r)) << "sides " << c.sides << ", mitred " << c.mitred;
    }
}

// The stored record holds its doubles in the other byte order, but for the four gaps, which were always
// stored as they stand: each field turns on its own bytes, none spills into its neighbour.
TEST(PlinthRecordByteOrder, EachDoubleTurnsOnItsOwnBytesButTheGaps)
{
    PlinthRecord r;
    std::vector<std::pair<std::string, double>> set;
    double value = 1.25;
#define LW_SET_FIELD(Name, at, def) r.Set##Name(value); set.emplace_back(#Name, value); value += 17.5;
    LW_PLINTH_DOUBLES(LW_SET_FIELD)
    LW_PLINTH_RECORD_DOUBLES(LW_SET_FIELD)
#undef LW_SET_FIELD
    r.SwapByteOrder();
    size_t i = 0;
#define LW_CHECK_FIELD(Name, at, def)                                                   \
    {                                                                                   \
        double expected = set[i++].second;                                              \
        if ((at) < 156 || (at) > 180)                                                   \
            SwapBytes64(&expected);                                                     \
        const double got = r.Get##Name();                                               \
        EXPECT_EQ(0, std::memcmp(&expected, &got, sizeof got)) << #Name << " at " << (at); \
    }
    LW_PLINTH_DOUBLES(LW_CHECK_FIELD)
    LW_PLINTH_RECORD_DOUBLES(LW_CHECK_FIELD)
#undef LW_CHECK_FIELD
}

// The plinth's front piece by the code of its left corner and the left set-back: butted between the sides
// (codes 0, 2, 3) it starts past the left piece, run past it (1, 4) it starts at the set-back, and under a
// corner of code 5 it keeps to the unit's end when set back, reaching out only with a set-back below 0.
// Its listed length and its drawn left end.
TEST_F(PlinthBuildTest, TheFrontPieceEndsByItsCornersCodeAndTheSetBack)
{
    const struct {
        int16_t code;
        double setback, length, left;
    } cases[] = {
        {0, 0, 581, 19},  {0, 30, 551, 49},  {0, -20, 601, -1},  {1, 0, 600, 0},  {1, 30, 570, 30},
        {1, -20, 620, -20}, {2, 30, 551, 49}, {3, -20, 601, -1}, {4, 30, 570, 30}, {4, -20, 620, -20},
        {5, 0, 600, 0},   {5, 30, 600, 0},   {5, -20, 620, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", set back " << c.setback);
        Record().SetPlinthCornerFrontLeft(c.code);
        Record().SetPlinthSetbackLeft(c.setback);
        CuttingListInfo record;
        WorldCube drawn;
        ASSERT_TRUE(BuildFrontPiece(record, drawn));
        EXPECT_DOUBLE_EQ(c.length, record.GetWidth());
        EXPECT_DOUBLE_EQ(100, record.GetLength()) << "the plinth's height";
        EXPECT_DOUBLE_EQ(c.left, drawn.minX);
        EXPECT_DOUBLE_EQ(600, drawn.maxX);
    }
}

// The front piece's left end beside the unit's left scribe (the fillings' position 1, the scribe flush with
// the carcass, or 2, flush with the doors and over the carcass by its overlap) or double panel alone (3):
// under a corner of code 5 it reaches out under a scribe by the scribe's width past the carcass (40, or 25
// over the carcass by 15) and by a set-back below 0, unless the scribe's bottom cover option is 5; a double
// panel alone, not at all. Under a scribe a set-back above 0 is not taken: with code 0 the piece stays past
// the left piece, with code 4 it runs to the unit's end; code 1 takes it as without a scribe. The listed
// length and the drawn left end.
TEST_F(PlinthBuildTest, TheFrontPieceReachesUnderAScribeBesideIt)
{
    const struct {
        int16_t pos, code, option;
        double setback, length, left;
    } cases[] = {
        {1, 5, 0, 0, 640, -40}, {2, 5, 0, 0, 625, -25}, {3, 5, 0, 0, 600, 0},    {1, 5, 5, 0, 600, 0},
        {2, 5, 5, 0, 600, 0},   {2, 5, 0, -20, 645, -45}, {1, 0, 0, 30, 581, 19}, {2, 0, 0, 30, 581, 19},
        {3, 0, 0, 30, 551, 49}, {2, 0, 0, -20, 601, -1},  {2, 4, 0, 30, 600, 0},  {3, 4, 0, 30, 570, 30},
        {2, 1, 0, 30, 570, 30},
    };
    FillingsRecord& f = *fUnit->GetFillingsModel()->GetRecord();
    f.SetBreiteLinks(40);
    f.SetUeberschlagLinks(15);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.pos << ", code " << c.code << ", option " << c.option
                                        << ", set back " << c.setback);
        f.SetPosLeft(c.pos);
        f.SetDLBotDeckelOptionen(c.option);
        Record().SetPlinthCornerFrontLeft(c.code);
        Record().SetPlinthSetbackLeft(c.setback);
        CuttingListInfo record;
        WorldCube drawn;
        ASSERT_TRUE(BuildFrontPiece(record, drawn));
        EXPECT_DOUBLE_EQ(c.length, record.GetWidth());
        EXPECT_DOUBLE_EQ(c.left, drawn.minX);
        EXPECT_DOUBLE_EQ(600, drawn.maxX);
    }
}

// At a back corner of code 4 or 5 the back piece runs past the side piece, which stops at its face (560 less
// the back's 19); at the other codes the side runs the whole depth, past a back piece between the sides
// (0, 2, 3) or mitred to it (1). Alike with and without a side set-back: the pieces neither overlap nor leave a
// gap. Both sides' listed lengths and drawn back ends, and the back piece's drawn ends.
TEST_F(PlinthBuildTest, TheSidePiecesMeetTheBackPieceByTheBackCornersCode)
{
    const struct {
        int16_t code;
        double setback, sideLength, backFrom, backTo;
    } cases[] = {
        {0, 0, 560, 19, 581},  {0, 30, 560, 49, 551}, {1, 0, 560, 0, 600},  {1, 30, 560, 30, 570},
        {4, 0, 541, 0, 600},   {4, 30, 541, 30, 570}, {5, 0, 541, 0, 600},  {5, 30, 541, 0, 600},
    };
    IHostDocument& d = Host().Document();
    Record().SetPlinthThicknessBack(19);
    Record().SetPlinthThicknessLeft(19);
    Record().SetPlinthThicknessRight(19);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", set back " << c.setback);
        Record().SetPlinthCornerBackLeft(c.code);
        Record().SetPlinthCornerBackRight(c.code);
        Record().SetPlinthSetbackLeft(c.setback);
        Record().SetPlinthSetbackRight(c.setback);
        const CADObject cabinet = NewCabinet();
        Model().Build(&fOutline, cabinet);
        // The pieces in build order: front, back, left, right.
        std::vector<WorldCube> drawn;
        std::vector<double> listed;
        for (MCObjectHandle m = d.FirstMember(cabinet.GetFirstMember().GetHandle()); m; m = d.NextObject(m)) {
            WorldCube b;
            ASSERT_TRUE(d.Get3DBounds(m, b));
            drawn.push_back(b);
            CuttingListInfo record;
            std::function<void(MCObjectHandle)> find = [&](MCObjectHandle h) {
                if (DataObject o = CADObject(h).GetDataObject(CuttingListInfo::kObjectTag); o.IsValid())
                    record.ReadFromObject(o);
                for (MCObjectHandle n = d.FirstMember(h); n; n = d.NextObject(n))
                    find(n);
            };
            find(m);
            listed.push_back(record.GetWidth());
        }
        ASSERT_EQ(4u, drawn.size());
        EXPECT_DOUBLE_EQ(c.backFrom, drawn[1].minX);
        EXPECT_DOUBLE_EQ(c.backTo, drawn[1].maxX);
        EXPECT_DOUBLE_EQ(541, drawn[1].minY);
        for (const size_t side : {2u, 3u}) {
            SCOPED_TRACE(side == 2 ? "left" : "right");
            EXPECT_DOUBLE_EQ(c.sideLength, listed[side]);
            EXPECT_DOUBLE_EQ(c.sideLength, drawn[side].maxY);
            EXPECT_DOUBLE_EQ(side == 2 ? c.setback : 600 - c.setback, side == 2 ? drawn[side].minX : drawn[side].maxX);
        }
    }
}
