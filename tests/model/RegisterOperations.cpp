// The operations the tested libraries supply to the ones below them, registered before any test runs.
#include "LWNCBoards/BoardContourMeasurementRegistration.h"
#include "fittings/UnitFittingsUpgradeRegistration.h"
#include "lists/UnitDataTrackerEntriesRegistration.h"
#include "lists/UnitFormulaExpansionRegistration.h"

namespace {
const bool kRegistered = (RegisterUnitFittingsUpgrade(), RegisterUnitFormulaExpansion(),
                          RegisterUnitDataTrackerEntries(), RegisterBoardContourMeasurement(), true);
}
