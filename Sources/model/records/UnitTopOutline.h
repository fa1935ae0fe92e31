#pragma once
// The top outline of a cabinet unit for the worktop laid over it (see geometry/OutlinePolygons.h).

#include "geometry/OutlinePolygons.h"

class CabinetUnit;

// Kind 2 units move the front face by their front inset; kind 1 units bring in the left and right faces.
UnitTopOutlineValues TopOutlineValuesOf(const CabinetUnit& unit);
MCObjectHandle CreateUnitTopOutline(const Extended2DPoly& outline, MCObjectHandle edges[4], int sideCount,
                                    const CabinetUnit& unit);
