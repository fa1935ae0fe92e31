// The operations the tested libraries supply to the ones below them, registered before any test runs.
#include "LWNCBoards/machinings/BoardContourMeasurementRegistration.h"
#include "cabinet/regeneration/UnitBuildersRegistration.h"
#include "cabinet/regeneration/UnitRegenerationRegistration.h"
#include "fittings/doors/DoorPresetHingesRegistration.h"
#include "fittings/lists/UnitFittingsUpgradeRegistration.h"
#include "fronts/division/FrontTreeNodesRegistration.h"
#include "fronts/division/UnitFrontDivisionRegistration.h"
#include "lists/cutting/UnitDataTrackerEntriesRegistration.h"
#include "lists/cutting/UnitFormulaExpansionRegistration.h"

namespace {
// Initialising this constant runs the nine registrations in the order written, because the comma
// operator evaluates its operands from left to right and discards every result but the last. The
// value is therefore true whatever the calls return; only their side effects matter.
const bool kRegistered = (RegisterDoorPresetHinges(), RegisterUnitFittingsUpgrade(), RegisterUnitFormulaExpansion(), RegisterUnitDataTrackerEntries(), RegisterBoardContourMeasurement(), RegisterUnitFrontDivision(), RegisterFrontTreeNodes(), RegisterUnitBuilders(), RegisterUnitRegeneration(), true);
}
