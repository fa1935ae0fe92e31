/*
 * Registers a callback that hands the stored version, unit and outline on to the fitting list's
 * own Upgrade.
 */
#include "fittings/UnitFittingsUpgradeRegistration.h"

#include "model/FittingList.h"
#include "model/UnitFittingsUpgrade.h"

void RegisterUnitFittingsUpgrade()
{
    UnitFittingsUpgrade::Upgrade().Register(
        [](UnitFittingsList& list, int16_t storedVersion, CabinetUnit& unit, Extended2DPoly* outline) {
            list.Upgrade(storedVersion, unit, outline);
        });
}
