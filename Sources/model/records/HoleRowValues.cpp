#include "model/records/HoleRowValues.h"

#include <cmath>

#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"

HoleRowUnitValues GetHoleRowUnitValues(CabinetUnit& unit)
{
    HoleRowUnitValues v;
    v.gridSpacing = unit.GetGridSpacing();
    v.gridStartOffset = unit.GetGridStartOffset();
    v.gridSecondOffset = unit.GetGridEndOffset();
    v.holeDiameter = unit.GetHoleRowDiameter();
    v.holeDepth = unit.GetHoleRowDrillDepth();
    v.frontDistance = unit.GetHoleRowDistanceFront();
    v.backDistance = unit.GetHoleRowDistanceBack();
    // The back row measured from the carcass back.
    v.backFromBack = unit.HasBackHoleRow();
    v.hasPlinth = unit.HasPlinth();
    v.polygonKind = unit.GetPolygonKind();
    v.plinthHeight = unit.GetPlinthHeight();
    v.hasPlinthHoleRow = unit.HasPlinthHoleRow();
    v.sidesToFloor = unit.HasSidesToBottom();
    // The outline the unit was last built from (the unit's own is its front outline): kind 0 is a polygon
    // seen from the top, the others views from the front, the sides and the back.
    const Extended2DPoly* built = unit.GetSavedOutline();
    v.outlineHoldsPlinth =
        unit.GetPolygonKind() == 2 && built && built->GetVertexCount() > 0 && built->GetKind() != 0;
    v.hasBack = unit.HasBack();
    v.backKind = unit.GetBackKind();
    v.backThickness = unit.GetBackThickness();
    v.backDepthAllowance = unit.GetBackDepthAllowance();
    v.runClass = unit.GetClassOfEntry<66>();
    return v;
}

double RowGridOrigin(CabinetUnit& unit) { return HoleRowBuilder({}, GetHoleRowUnitValues(unit)).GetRowStartHeight(); }

double GridLineAtOrAbove(CabinetUnit& unit, double height)
{
    const double spacing = unit.GetGridSpacing();
    if (!(spacing > 0))
        return height;
    // The rows' first hole lies at the start height above the sides' lower end, every line a spacing on.
    const double origin = RowGridOrigin(unit);
    return origin + std::ceil((height - origin) / spacing - 1e-9) * spacing;
}
