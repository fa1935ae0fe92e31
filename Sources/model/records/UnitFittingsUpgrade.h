#pragma once
// The reading chain of a unit's stored fitting records (UnitFittingsList::Upgrade): its steps rework the
// unit's front division and alert the user, so the fittings area supplies it.

#include <cstdint>

#include "core/settings/RegisteredOperation.h"

class CabinetUnit;
class Extended2DPoly;
class UnitFittingsList;

struct UnitFittingsUpgrade {
    // The list, its stored version, the unit and its outline (may be null).
    static RegisteredOperation<void(UnitFittingsList&, int16_t, CabinetUnit&, Extended2DPoly*)>& Upgrade();
};
