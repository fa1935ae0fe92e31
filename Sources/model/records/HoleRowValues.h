#pragma once
// The cabinet unit's values for laying out its hole rows, as the hole-row builder below the unit reads them.

#include "geometry/HoleRowBuilder.h"

class CabinetUnit;

// Fills every value the unit's records hold; the rotation mode and the grid-position checks are left to
// the caller (the unit keeps no field for them).
HoleRowUnitValues GetHoleRowUnitValues(CabinetUnit& unit);

// The height of the unit's 32 mm grid in the front tree (the sides' frame: 0 at the carcass's lower end):
// where its sides' rows start.
double RowGridOrigin(CabinetUnit& unit);

// The first line of the unit's 32 mm grid at or above a height of the front tree (the sides' frame: 0 at
// the carcass's lower end); the height itself without a grid.
double GridLineAtOrAbove(CabinetUnit& unit, double height);
