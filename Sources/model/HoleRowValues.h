#pragma once
// The cabinet unit's values for laying out its hole rows, as the hole-row builder below the unit reads them.

#include "geometry/HoleRowBuilder.h"

class CabinetUnit;

// Fills every value the unit's records hold; the rotation mode and the grid-position checks are left to
// the caller (the unit keeps no field for them).
HoleRowUnitValues GetHoleRowUnitValues(CabinetUnit& unit);
