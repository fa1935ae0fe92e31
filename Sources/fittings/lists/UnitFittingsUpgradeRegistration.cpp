/*
 * Registers a captureless callback that forwards the stored version, unit and outline to the
 * list's own Upgrade.
 */
#include "fittings/lists/UnitFittingsUpgradeRegistration.h"

#include "model/unit/FittingList.h"
#include "model/records/UnitFittingsUpgrade.h"

void RegisterUnitFittingsUpgrade()
{
    UnitFittingsUpgrade::Upgrade().Register(
        [](UnitFittingsList& list, int16_t storedVersion, CabinetUnit& unit, Extended2DPoly* outline) {
            list.Upgrade(storedVersion, unit, outline);
        });
}
