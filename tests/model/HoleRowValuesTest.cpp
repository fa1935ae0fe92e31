// The hole-row values a cabinet unit hands to the row builder.

#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/HoleRowValues.h"
#include "model/unit/CabinetUnit.h"

namespace {

using HoleRowValuesTest = UnitFixture;

TEST_F(HoleRowValuesTest, ValuesComeFromTheUnitsRecords)
{
    CabinetUnit unit;
    unit.SetGridSpacing(25);
    unit.SetGridStartOffset(7.5);
    unit.SetGridEndOffset(3);
    unit.SetHoleRowDiameter(8);
    unit.SetHoleRowDrillDepth(11);
    unit.SetHoleRowDistanceFront(37);
    unit.SetHoleRowDistanceBack(42);
    unit.SetHasBackHoleRow(true);
    unit.SetHasPlinth(true);
    unit.SetPolygonKind(1);
    unit.SetPlinthHeight(100);
    unit.SetHasPlinthHoleRow(true);
    unit.SetHasBack(true);
    unit.SetBackKind(6);
    unit.SetBackThickness(9);
    const HoleRowUnitValues v = GetHoleRowUnitValues(unit);
    EXPECT_EQ(25, v.gridSpacing);
    EXPECT_EQ(7.5, v.gridStartOffset);
    EXPECT_EQ(3, v.gridSecondOffset);
    EXPECT_EQ(8, v.holeDiameter);
    EXPECT_EQ(11, v.holeDepth);
    EXPECT_EQ(37, v.frontDistance);
    EXPECT_EQ(42, v.backDistance);
    EXPECT_TRUE(v.backFromBack);
    EXPECT_TRUE(v.hasPlinth);
    EXPECT_EQ(1, v.polygonKind);
    EXPECT_EQ(100, v.plinthHeight);
    EXPECT_TRUE(v.hasPlinthHoleRow);
    EXPECT_TRUE(v.hasBack);
    EXPECT_EQ(6, v.backKind);
    EXPECT_EQ(9, v.backThickness);
    EXPECT_EQ(unit.GetBackDepthAllowance(), v.backDepthAllowance);
    EXPECT_EQ(unit.GetClassOfEntry<66>(), v.runClass);
    EXPECT_EQ(0, v.rotationMode);
    EXPECT_FALSE(v.checkGridPosition);
    EXPECT_DOUBLE_EQ(-92.5, HoleRowBuilder({}, v).GetRowStartHeight());
}

// Only a polygonal unit drawn in a front, side or back view holds its plinth in its outline; its rows start
// above the plinth, as those of a unit sized overall (kind 0) do.
TEST_F(HoleRowValuesTest, APolygonSeenFromTheFrontOrASideHoldsThePlinth)
{
    const struct {
        int16_t polygonKind;
        int32_t outlineKind;
        bool holds;
        double origin;
    } cases[] = {{2, 0, false, 9.5}, {2, 1, true, 109.5}, {2, 2, true, 109.5}, {2, 3, true, 109.5},
                 {2, 4, true, 109.5}, {1, 1, false, 9.5}, {0, 1, false, 109.5}, {0, 0, false, 109.5}};
    for (const auto& c : cases) {
        CabinetUnit unit;
        unit.SetGridStartOffset(9.5);
        unit.SetGridSpacing(32);
        unit.SetHasPlinth(true);
        unit.SetPlinthHeight(100);
        unit.SetHasPlinthHoleRow(false);
        unit.SetPolygonKind(c.polygonKind);
        // The polygon the unit is built from; the unit's own outline is its front view whatever it was.
        Extended2DPoly polygon;
        polygon.SetRectangle(600, 720, c.outlineKind);
        polygon.SetKind(c.outlineKind);
        unit.SaveOutline(&polygon);
        unit.SetOutlineKind(1);
        EXPECT_EQ(c.holds, GetHoleRowUnitValues(unit).outlineHoldsPlinth) << c.polygonKind << "/" << c.outlineKind;
        EXPECT_DOUBLE_EQ(c.origin, RowGridOrigin(unit)) << c.polygonKind << "/" << c.outlineKind;
    }
}

}  // namespace
