// The operations the tested libraries supply to the ones below them, registered before any test runs.

#include "cabinet/regeneration/UnitBuildersRegistration.h"
#include "cabinet/regeneration/UnitRegenerationRegistration.h"
#include "fittings/doors/DoorPresetHingesRegistration.h"
#include "fronts/division/FrontTreeNodesRegistration.h"
#include "fronts/division/UnitFrontDivisionRegistration.h"

namespace {
const bool kRegistered = (RegisterDoorPresetHinges(), RegisterUnitFrontDivision(), RegisterFrontTreeNodes(),
                          RegisterUnitBuilders(), RegisterUnitRegeneration(), true);
}
