#pragma once
// The unit's rebuild, which the cabinet area does: reading records that a newer version changed, the unit
// has its outline prepared and its object regenerated through these.

#include <cstdint>

#include "core/settings/RegisteredOperation.h"

class CabinetUnit;
class CADObject;
class Extended2DPoly;

struct UnitRegeneration {
    // CabinetUnit::RegenerateObject (outline, object, reset, plan, planIntoObject).
    static RegisteredOperation<void(CabinetUnit&, Extended2DPoly*, const CADObject&, bool, bool, bool)>&
    RegenerateObject();
    // CabinetUnit::PrepareOutline.
    static RegisteredOperation<int32_t(CabinetUnit&, Extended2DPoly*)>& PrepareOutline();
};
