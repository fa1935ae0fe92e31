// The operations the fuzzed libraries supply to the ones below them, registered before any input runs.

#include "cabinet/regeneration/UnitBuildersRegistration.h"
#include "cabinet/regeneration/UnitRegenerationRegistration.h"
#include "fronts/division/FrontTreeNodesRegistration.h"
#include "fronts/division/UnitFrontDivisionRegistration.h"

namespace {
const bool kRegistered =
    (RegisterUnitFrontDivision(), RegisterFrontTreeNodes(), RegisterUnitBuilders(), RegisterUnitRegeneration(), true);
}
