/*
 * Holds the two operation slots that link the unit to its rebuild. Each is a function-local
 * static, created on the first call, so it exists whichever source file asks for it first.
 */
#include "model/records/UnitRegeneration.h"

RegisteredOperation<void(CabinetUnit&, Extended2DPoly*, const CADObject&, bool, bool, bool)>&
UnitRegeneration::RegenerateObject()
{
    static RegisteredOperation<void(CabinetUnit&, Extended2DPoly*, const CADObject&, bool, bool, bool)> slot(
        "UnitRegeneration::RegenerateObject");
    return slot;
}

RegisteredOperation<int32_t(CabinetUnit&, Extended2DPoly*)>& UnitRegeneration::PrepareOutline()
{
    static RegisteredOperation<int32_t(CabinetUnit&, Extended2DPoly*)> slot("UnitRegeneration::PrepareOutline");
    return slot;
}
