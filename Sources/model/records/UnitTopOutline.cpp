/*
 * Picks the unit's insets according to its polygon kind and passes them to the geometry function
 * that builds the outline. The second function is an overload that only adds this step.
 */
#include "model/records/UnitTopOutline.h"

#include "model/unit/CabinetUnit.h"

UnitTopOutlineValues TopOutlineValuesOf(const CabinetUnit& unit)
{
    UnitTopOutlineValues values;
    values.polygonKind = unit.GetPolygonKind();
    // Kind 2 fills the front offset alone and kind 1 the two side insets alone; for any other
    // kind, the offsets keep the initial values of the struct.
    if (values.polygonKind == 2) {
        values.frontOffset = unit.GetFrontInset();
    } else if (values.polygonKind == 1) {
        values.leftInset = unit.SideInsetOf(true);
        values.rightInset = unit.SideInsetOf(false);
    }
    return values;
}

MCObjectHandle CreateUnitTopOutline(const Extended2DPoly& outline, MCObjectHandle edges[4], int sideCount,
                                    const CabinetUnit& unit)
{
    return CreateUnitTopOutline(outline, edges, sideCount, TopOutlineValuesOf(unit));
}
