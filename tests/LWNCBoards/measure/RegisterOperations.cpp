// The operations the tested libraries supply to the ones below them, registered before any test runs.

#include "cabinet/UnitBuildersRegistration.h"
#include "cabinet/UnitRegenerationRegistration.h"
#include "fittings/UnitFittingsUpgradeRegistration.h"
#include "fronts/FrontTreeNodesRegistration.h"
#include "fronts/UnitFrontDivisionRegistration.h"

namespace {
const bool kRegistered =
    (RegisterUnitFittingsUpgrade(), RegisterUnitFrontDivision(), RegisterFrontTreeNodes(), RegisterUnitBuilders(), RegisterUnitRegeneration(), true);
}
