// Hole rows on the drilling grid: the first hole's height, blocked positions and one record per run.

#include "HostFixture.h"

#include <cmath>
#include <string>

#include "BodyFixtures.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/MachiningRecord.h"
#include "bodies/EdgeLine3D.h"
#include "geometry/HoleRowBuilder.h"
#include "hostobjects/objects/CADObject.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

class HoleRowBuilderTest : public HostFixture {
protected:
    // A blocker whose rectangle holds the test point of the grid position at height y (x 0, z 0).
    static HoleRowBlocker At(double y)
    {
        HoleRowBlocker b;
        b.ignoreExtent = 1;
        b.extent = WorldRect(y + 2, -1, y - 2, 1);
        return b;
    }
    std::vector<double> RunLengths(MCObjectHandle parent)
    {
        std::vector<double> lengths;
        for (CADObject g = CADObject(parent).GetFirstMember(); g.IsValid(); g = CADObject(parent).GetNextObject(g)) {
            EXPECT_TRUE(g.IsGroup());
            EXPECT_TRUE(g.HasDataObject(MachiningRecord::kSkipGroupTag));
            MachiningRecord r;
            r.ReadFromStored(g.GetDataObject(MachiningRecord::kTag));
            EXPECT_EQ(HoleRowBuilder::kHoleRowKind, r.GetMachiningKind());
            EXPECT_EQ(7, r.GetCodeA());
            EXPECT_EQ(-1, r.GetFace());
            EXPECT_EQ(3, r.GetItemNumber());
            EXPECT_EQ(5, r.GetParameter(0));
            EXPECT_EQ(32, r.GetParameter(3)) << "spacing after the length, as the line boring reads them";
            EXPECT_EQ(1, r.GetPoint3D().y) << "the segment's direction";
            EXPECT_EQ(0, std::fmod(r.GetPosition().Offset().y, 32)) << "the run's first hole, on the edge's grid";
            lengths.push_back(r.GetParameter(2));
        }
        return lengths;
    }
    void Layout(HoleRowBuilder& builder, MCObjectHandle parent)
    {
        builder.SetRowSettings(3, 1, parent, WorldPt3(1, 0, 0));
        builder.LayoutHoles(EdgeLine3D(WorldPt3(0, 0, 0), WorldPt3(0, 224, 0)));
    }
};

TEST_F(HoleRowBuilderTest, FirstHoleLiesWithinOneSpacingAboveTheBody)
{
    HoleRowUnitValues unit;
    unit.gridStartOffset = 9.5;
    unit.gridSpacing = 32;
    HoleRowBuilder builder({}, unit);
    EXPECT_DOUBLE_EQ(17.5, builder.FirstHoleOffset(120));
    EXPECT_DOUBLE_EQ(32, builder.FirstHoleOffset(9.5 + 64)) << "an exact multiple: one spacing, not 0";
    EXPECT_DOUBLE_EQ(9.5, builder.FirstHoleOffset(0));

    // A polygonal unit (kind 2) on its plinth starts its row as a rectangular one (kind 1) does: at the
    // start offset above its sides' lower end; only sides down to the floor lift it over the plinth.
    const struct {
        bool plinth, plinthRow;
        int16_t kind;
        double start;
        bool toFloor = false;
        bool holdsPlinth = false;  // a polygon drawn in a front or side view: started as kind 0
    } cases[] = {{false, false, 0, 9.5},        {true, false, 0, 109.5},      {true, true, 0, 9.5},
                 {true, true, 1, -90.5},        {true, false, 1, 9.5},        {true, false, 2, 9.5},
                 {true, false, 2, 109.5, true}, {true, true, 2, 9.5, true},   {false, false, 2, 9.5, true},
                 {true, false, 2, 109.5, false, true}, {true, true, 2, 9.5, false, true},
                 {true, false, 2, 109.5, true, true},  {false, false, 2, 9.5, false, true}};
    for (const auto& c : cases) {
        unit.hasPlinth = c.plinth;
        unit.hasPlinthHoleRow = c.plinthRow;
        unit.sidesToFloor = c.toFloor;
        unit.outlineHoldsPlinth = c.holdsPlinth;
        unit.polygonKind = c.kind;
        unit.plinthHeight = 100;
        EXPECT_DOUBLE_EQ(c.start, HoleRowBuilder({}, unit).GetRowStartHeight()) << c.plinth << c.plinthRow << c.kind << c.toFloor
                                                                               << c.holdsPlinth;
    }
}

TEST_F(HoleRowBuilderTest, RunsAreBrokenByBlockedPositions)
{
    const MCObjectHandle parent = host().drawing().CreateGroup();
    HoleRowBuilder builder({At(128)}, HoleRowUnitValues());
    Layout(builder, parent);
    EXPECT_EQ((std::vector<double>{128, 96}), RunLengths(parent)) << "free 4, blocked 1, free 3";
    const CADObject first = CADObject(parent).GetFirstMember();
    EXPECT_EQ(4, CADObject(first).CountMembers()) << "four cylinders";
}

// The row of a side runs along the side's edge from its front (its direction the carcass builder's: toward
// the front on the left side, toward the back on the right): each hole is drawn into the side from the face,
// the hole's depth long, the hole's diameter across; the row along x holds its holes across y.
TEST_F(HoleRowBuilderTest, EachHoleIsDrawnIntoTheBoardFromItsFace)
{
    const struct {
        WorldPt3 direction;
        std::vector<double> hole;  // the cylinder's host bounds: x, y and z from and to
    } cases[] = {
        {WorldPt3(0, 0, -1), {-12.98, 0.02, -2.5, 2.5, -2.5, 2.5}},
        {WorldPt3(0, 0, 1), {-0.02, 12.98, -2.5, 2.5, -2.5, 2.5}},
        {WorldPt3(1, 0, 0), {-2.5, 2.5, -12.98, 0.02, -2.5, 2.5}},
        {WorldPt3(-1, 0, 0), {-2.5, 2.5, -0.02, 12.98, -2.5, 2.5}},
    };
    for (const auto& c : cases) {
        const MCObjectHandle parent = host().drawing().CreateGroup();
        HoleRowUnitValues unit;
        unit.holeDiameter = 5;
        unit.holeDepth = 13;
        HoleRowBuilder builder({}, unit);
        builder.SetRowSettings(3, 1, parent, c.direction);
        builder.LayoutHoles(EdgeLine3D(WorldPt3(0, 0, 0), WorldPt3(0, 224, 0)));
        const CADObject hole = CADObject(parent).GetFirstMember().GetFirstMember();
        WorldCube b;
        ASSERT_TRUE(Host().Document().Get3DBounds(hole.GetHandle(), b));
        const std::vector<double> got = {b.minX, b.maxX, b.minY, b.maxY, b.minZ, b.maxZ};
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(c.hole[i], got[i], 1e-9) << "direction " << c.direction.x << " " << c.direction.z << ", " << i;
    }
}

TEST_F(HoleRowBuilderTest, DrillingsOfTheRowSystemDoNotBlock)
{
    const struct {
        double diameter, depth;
        size_t runs;
    } cases[] = {{5, 13, 1}, {5.005, 12, 1}, {5, 13.2, 2}, {8, 13, 2}};
    for (const auto& c : cases) {
        MachiningRecord drilled;
        drilled.SetParameter(0, c.diameter);
        drilled.SetParameter(1, c.depth);
        HoleRowBlocker drilling = At(128);
        drilling.isDrilling = 1;
        drilling.record = &drilled;
        const MCObjectHandle parent = host().drawing().CreateGroup();
        HoleRowBuilder builder({drilling}, HoleRowUnitValues());
        Layout(builder, parent);
        EXPECT_EQ(c.runs, RunLengths(parent).size()) << c.diameter << " / " << c.depth;
    }
    HoleRowBlocker unrecorded = At(128);
    unrecorded.isDrilling = 1;
    EXPECT_TRUE(HoleRowBuilder({unrecorded}, HoleRowUnitValues()).IsPositionFree(WorldPt3(0, 128, 0)));
}

// A plate on the grid leaves holes of the row's size to the row (its own drilling only punches); any other
// plate drills its own holes, which the row keeps free.
TEST_F(HoleRowBuilderTest, PlatesOnTheGridLeaveTheirRowHolesInTheRow)
{
    const struct {
        const char* name;
        bool onGrid;
        double diameter, depth;
        size_t runs;
    } cases[] = {
        {"on the grid, the row's holes", true, 5, 12, 1},
        {"off the grid", false, 5, 12, 2},
        {"on the grid, another diameter", true, 8, 12, 2},
        {"on the grid, deeper than the row", true, 5, 13.2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FittingRecord fitting;
        fitting.SetD6(c.diameter);
        fitting.SetD23(c.depth);
        HoleRowBlocker plate = At(128);
        plate.kind = 9;
        plate.fitting = &fitting;
        plate.secondCode = c.onGrid ? 1 : 0;
        const MCObjectHandle parent = host().drawing().CreateGroup();
        HoleRowBuilder builder({plate}, HoleRowUnitValues());
        Layout(builder, parent);
        EXPECT_EQ(c.runs, RunLengths(parent).size());
    }
}

// The holes that are left along an edge of 0 to 224 (eight grid positions at depth 0).
std::vector<double> FreeHoles(const HoleRowBuilder& builder)
{
    std::vector<double> free;
    for (double y = 0; y <= 224; y += 32)
        if (builder.IsPositionFree(WorldPt3(0, y, 0)))
            free.push_back(y);
    return free;
}

// A board across the row takes every hole whose centre lies in its band, at any depth; a hole at the band's
// limit stays.
TEST_F(HoleRowBuilderTest, BoardsKeepTheHolesOfTheirBandsOutOfTheRow)
{
    const struct {
        const char* name;
        double low, high;
        std::vector<double> free;
    } cases[] = {
        {"the bottom board and a diameter: 0 to 19 + 5", -1, 24, {32, 64, 96, 128, 160, 192, 224}},
        {"a limit on a hole keeps it", -1, 32, {32, 64, 96, 128, 160, 192, 224}},
        {"a fixed board about 100, a diameter each side", 100 - 9.5 - 5, 100 + 9.5 + 5, {0, 32, 64, 128, 160, 192, 224}},
        {"above the end distance", 224 - 9.5 - 5 + 1e-3, 300, {0, 32, 64, 96, 128, 160, 192}},
        {"an empty band", 50, 50, {0, 32, 64, 96, 128, 160, 192, 224}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoleRowBuilder builder({}, HoleRowUnitValues());
        builder.KeepClear(c.low, c.high);
        EXPECT_EQ(c.free, FreeHoles(builder));
        if (c.high > c.low) {
            EXPECT_FALSE(builder.IsPositionFree(WorldPt3(0, (c.low + c.high) / 2, 500))) << "at another depth";
        }
    }
}

// A fitting's hole (a runner's pattern hole, placed from the front row) takes the row holes closer to it
// than the two radii: on the front row the hole at its height, on a row behind it only where the pattern
// reaches that row.
TEST_F(HoleRowBuilderTest, AFittingsHoleTakesOnlyTheRowHolesItWouldMeet)
{
    const struct {
        const char* name;
        double rowBehindFront, holeBehindFront, holeHeight, reach;
        std::vector<double> free;
    } cases[] = {
        {"on the front row at a grid height", 0, 0, 128, 5, {0, 32, 64, 96, 160, 192, 224}},
        {"32 behind the front row", 0, 32, 128, 5, {0, 32, 64, 96, 128, 160, 192, 224}},
        {"between two grid heights, 2.5 from one", 0, 0, 130.5, 5, {0, 32, 64, 96, 160, 192, 224}},
        {"on a row 256 behind the front", 256, 256, 64, 5, {0, 32, 96, 128, 160, 192, 224}},
        {"4.9 from a hole of the row behind", 486, 490.9, 64, 5, {0, 32, 96, 128, 160, 192, 224}},
        {"the radii apart", 486, 491, 64, 5, {0, 32, 64, 96, 128, 160, 192, 224}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoleRowBlocker hole;
        hole.kind = HoleRowBlocker::kFittingHole;
        hole.position = WorldPt3(0, c.holeBehindFront, c.holeHeight);
        hole.value = c.reach;
        // The front row lies at depth -rowBehindFront, the back towards +z: the edge laid at depth 0.
        HoleRowBuilder builder({hole}, HoleRowUnitValues());
        EXPECT_EQ(8u, FreeHoles(builder).size()) << "without a front row the hole is not placed";
        builder.SetFrontRow(-c.rowBehindFront, 1);
        EXPECT_EQ(c.free, FreeHoles(builder));
        // Mirrored: the back towards -z.
        HoleRowBuilder mirrored({hole}, HoleRowUnitValues());
        mirrored.SetFrontRow(c.rowBehindFront, -1);
        EXPECT_EQ(c.free, FreeHoles(mirrored));
    }
}

TEST_F(HoleRowBuilderTest, BlockersSortByHeight)
{
    HoleRowBlocker a, b, c;
    a.position = WorldPt3(0, 30, 0);
    b.position = WorldPt3(1, 10, 0);
    c.position = WorldPt3(2, 10 + 1e-15, 0);
    HoleRowBuilder builder({a, b, c}, HoleRowUnitValues());
    builder.SortBlockers();
    EXPECT_EQ(1, builder.GetBlockers()[0].position.x);
    EXPECT_EQ(2, builder.GetBlockers()[1].position.x) << "nearly equal heights keep their order";
    EXPECT_EQ(0, builder.GetBlockers()[2].position.x);
    // Any order comes out lowest first; x numbers the blockers as given.
    const struct {
        std::vector<double> heights;
        const char* sorted;
    } orders[] = {
        {{50, 20, 40, 10, 30}, "3 1 4 2 0 "},
        {{10, 20, 30, 40}, "0 1 2 3 "},
        {{40, 30, 20, 10}, "3 2 1 0 "},
        {{20, 10 + 1e-15, 5, 10, 30}, "2 1 3 0 4 "},
    };
    for (const auto& o : orders) {
        std::vector<HoleRowBlocker> blockers;
        for (size_t i = 0; i < o.heights.size(); ++i) {
            HoleRowBlocker h;
            h.position = WorldPt3(double(i), o.heights[i], 0);
            blockers.push_back(h);
        }
        HoleRowBuilder sorting(blockers, HoleRowUnitValues());
        sorting.SortBlockers();
        std::string got;
        for (const HoleRowBlocker& h : sorting.GetBlockers())
            got += std::to_string(int(h.position.x)) + " ";
        EXPECT_EQ(o.sorted, got);
    }
}

// Runs are drawn while another class is active: a unit's class puts them into it, even the none class
// (index 0, what a class table without the entry gives), and no class leaves them in the active one.
TEST_F(HoleRowBuilderTest, RunGroupsTakeTheUnitsClass)
{
    const int32_t rowClass = Host().Classes().CreateClass("LW-HoleRow");
    const int32_t active = Host().Classes().CreateClass("LW-Active");
    ASSERT_GT(rowClass, 0);
    ASSERT_GT(active, 0);
    ASSERT_NE(rowClass, active);
    const struct {
        int32_t runClass, expected;
    } cases[] = {{rowClass, rowClass}, {kNoneClassIndex, kNoneClassIndex}, {-1, active}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runClass);
        Host().Classes().SetActiveClass(active);
        HoleRowUnitValues unit;
        unit.runClass = c.runClass;
        const MCObjectHandle parent = host().drawing().CreateGroup();
        HoleRowBuilder builder({At(128)}, unit);
        Layout(builder, parent);
        int runs = 0;
        for (CADObject g = CADObject(parent).GetFirstMember(); g.IsValid(); g = CADObject(parent).GetNextObject(g)) {
            EXPECT_EQ(c.expected, Host().Document().GetClassIndex(g.GetHandle()));
            ++runs;
        }
        EXPECT_EQ(2, runs) << "the blocked hole splits the row in two";
    }
}

// A 600 deep edge along z from the front (z 0) to the back.
TEST_F(HoleRowBuilderTest, SideRowDistancesFromTheFrontOrTheBack)
{
    const EdgeLine3D edge(WorldPt3(0, 0, 0), WorldPt3(0, 0, 600));
    const double frontAdjustment = 5, backAdjustment = 7;
    const struct {
        bool fromBack, hasBack, flag, adjusted;
        double back;
        double frontDistance, backDistance, backFactor;
    } cases[] = {
        {false, false, false, false, 37, 37, 563, 563},
        {false, false, false, true, 37, 32, 568, 568},
        {true, false, false, false, 37, 37, 37, 37},
        {true, true, false, false, 37, 37, 47, 47},  // the back's allowance of 10
        {true, true, true, false, 37, 37, 37, 37},
        {true, false, false, true, 37, 32, 30, 30},
        {true, false, false, false, 10, 37, 10, 10},  // the point taken at least 15 from the back
    };
    for (const auto& c : cases) {
        HoleRowUnitValues unit;
        unit.frontDistance = 37;
        unit.backDistance = c.back;
        unit.backFromBack = c.fromBack;
        unit.hasBack = c.hasBack;
        unit.backDepthAllowance = 10;
        const HoleRowBuilder builder({}, unit);
        double frontPosition = 0, backFactor = 0, frontDistance = 0, backDistance = 0;
        builder.GetSideRowDistances(edge, c.flag, frontPosition, backFactor, frontDistance, backDistance,
                                    c.adjusted ? &frontAdjustment : nullptr, c.adjusted ? &backAdjustment : nullptr);
        EXPECT_DOUBLE_EQ(c.frontDistance, frontDistance) << c.fromBack << c.hasBack << c.flag << c.adjusted;
        EXPECT_DOUBLE_EQ(c.frontDistance, frontPosition);
        EXPECT_DOUBLE_EQ(c.backDistance, backDistance) << c.fromBack << c.hasBack << c.flag << c.adjusted;
        EXPECT_DOUBLE_EQ(c.backFactor, backFactor);
    }
    HoleRowUnitValues unit;
    unit.backDistance = 37;
    double frontPosition = 0, backFactor = 0, frontDistance = 0, backDistance = 0;
    HoleRowBuilder({}, unit).GetSideRowDistances(EdgeLine3D(WorldPt3(0, 0, 0), WorldPt3(600, 0, 0)), false,
                                                 frontPosition, backFactor, frontDistance, backDistance);
    EXPECT_EQ(0, backFactor) << "an edge across the depth has no back factor";
}

// A side board 19 thick, from 120 to 720 high and 560 deep, whose edge 1 carries the height direction (in
// place of the front face's normal, so the front face is not moved on this body).
BoxBody SideBody(double y0, double y1)
{
    BoxBody body = MakeBox(0, 19, y0, y1, 0, 560);
    EdgeLine3D e1 = body.GetEdgeLine1();
    e1.SetNormalZ(0, WorldPt3(0, 1, 0));
    body.SetEdgeLine1(e1);
    body.UpdateBounds();
    return body;
}

TEST_F(HoleRowBuilderTest, PlaceRowOnBodyPutsTheLowerEndOnTheGrid)
{
    HoleRowUnitValues unit;
    unit.gridStartOffset = 9.5;
    unit.gridSpacing = 32;
    unit.rotationMode = 1;
    unit.backDistance = 560;  // from the front: the back face stays
    HoleRowBuilder builder({}, unit);
    BoxBody body = SideBody(120, 720);
    ASSERT_TRUE(builder.PlaceRowOnBody(body, false, true));
    EXPECT_NEAR(137.5, body.GetMinY(), 1e-9) << "the first hole 17.5 above the body's lower end";
    EXPECT_NEAR(720, body.GetMaxY(), 1e-9);
    EXPECT_NEAR(560, body.GetMaxZ(), 1e-9);

    // A plain box's edge 1 runs across the board: the lift still follows the height.
    BoxBody plain = MakeBox(0, 19, 120, 720, 0, 560);
    plain.UpdateBounds();
    ASSERT_TRUE(builder.PlaceRowOnBody(plain, false, true));
    EXPECT_NEAR(137.5, plain.GetMinY(), 1e-9) << "not left at the body's lower end";

    BoxBody low = SideBody(-100, -90);
    ASSERT_FALSE(builder.PlaceRowOnBody(low, false, true)) << "the first hole would lie above the body";
    EXPECT_NEAR(-100, low.GetMinY(), 1e-9);
    EXPECT_NEAR(-90, low.GetMaxY(), 1e-9);
}

TEST_F(HoleRowBuilderTest, PlaceRowOnBodyMovesFrontAndBackToTheRowDistances)
{
    HoleRowUnitValues unit;
    unit.gridStartOffset = 9.5;
    unit.gridSpacing = 32;
    unit.frontDistance = 37;
    unit.backDistance = 37;
    unit.backFromBack = true;
    BoxBody body = SideBody(120, 720);
    ASSERT_TRUE(HoleRowBuilder({}, unit).PlaceRowOnBody(body, false, true));
    EXPECT_NEAR(137.5, body.GetMinY(), 1e-9);
    EXPECT_NEAR(523, body.GetMaxZ(), 1e-9) << "the back face at the back distance";

    // With a back of kind 6 (8 thick) the back face moves by the back distance less the back's thickness;
    // with another kind by the whole distance.
    unit.hasBack = true;
    unit.backThickness = 8;
    for (const int16_t kind : {int16_t{6}, int16_t{5}}) {
        unit.backKind = kind;
        BoxBody withBack = SideBody(120, 720);
        ASSERT_TRUE(HoleRowBuilder({}, unit).PlaceRowOnBody(withBack, false, true));
        EXPECT_NEAR(kind == 6 ? 531 : 523, withBack.GetMaxZ(), 1e-9) << "back kind " << kind;
        EXPECT_NEAR(0, withBack.GetMinZ(), 1e-9) << "back kind " << kind;
    }
}

// The same side turned in plan, its depth across the unit's (an L unit's second arm's side, whose front runs
// along x): the front and the back row both move in by their distances along it.
TEST_F(HoleRowBuilderTest, PlaceRowOnATurnedBodyMovesItsBackRowInAsItsFront)
{
    HoleRowUnitValues unit;
    unit.gridStartOffset = 9.5;
    unit.gridSpacing = 32;
    unit.frontDistance = 37;
    unit.backDistance = 37;
    unit.backFromBack = true;
    BoxBody body = SideBody(120, 720);
    body.RotateAboutY(90);
    body.UpdateBounds();
    const double x0 = body.GetMinX(), x1 = body.GetMaxX();
    ASSERT_NEAR(560, x1 - x0, 1e-9) << "the depth along x";
    ASSERT_TRUE(HoleRowBuilder({}, unit).PlaceRowOnBody(body, false, true));
    EXPECT_NEAR(137.5, body.GetMinY(), 1e-9);
    EXPECT_NEAR(560 - 2 * 37, body.GetMaxX() - body.GetMinX(), 1e-9) << "from " << body.GetMinX() << " to " << body.GetMaxX();
}

}  // namespace
