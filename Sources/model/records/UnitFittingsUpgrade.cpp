/*
 * Holds the slot for the upgrade operation, constructed on first use and shared by later calls.
 */
#include "model/records/UnitFittingsUpgrade.h"

RegisteredOperation<void(UnitFittingsList&, int16_t, CabinetUnit&, Extended2DPoly*)>& UnitFittingsUpgrade::Upgrade()
{
    static RegisteredOperation<void(UnitFittingsList&, int16_t, CabinetUnit&, Extended2DPoly*)> operation(
        "UnitFittingsUpgrade::Upgrade");
    return operation;
}
