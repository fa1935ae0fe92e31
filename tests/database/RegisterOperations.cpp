// The operations the tested libraries supply to the ones below them, registered before any test runs.
#include "LWNCBoards/BoardContourMeasurementRegistration.h"
#include "cabinet/UnitBuildersRegistration.h"
#include "cabinet/UnitRegenerationRegistration.h"
#include "fittings/DoorPresetHingesRegistration.h"
#include "fittings/UnitFittingsUpgradeRegistration.h"
#include "fronts/FrontTreeNodesRegistration.h"
#include "fronts/UnitFrontDivisionRegistration.h"
#include "lists/UnitDataTrackerEntriesRegistration.h"
#include "lists/UnitFormulaExpansionRegistration.h"

namespace {
const bool kRegistered = (RegisterDoorPresetHinges(), RegisterUnitFittingsUpgrade(), RegisterUnitFormulaExpansion(), RegisterUnitDataTrackerEntries(), RegisterBoardContourMeasurement(), RegisterUnitFrontDivision(), RegisterFrontTreeNodes(), RegisterUnitBuilders(), RegisterUnitRegeneration(), true);
}
