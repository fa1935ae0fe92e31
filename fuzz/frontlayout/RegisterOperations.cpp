// The operations the fuzzed libraries supply to the ones below them, registered before any input runs.

#include "cabinet/UnitBuildersRegistration.h"
#include "cabinet/UnitRegenerationRegistration.h"
#include "frame/FramedFrontObject.h"
#include "fronts/FrontTreeNodesRegistration.h"
#include "fronts/UnitFrontDivisionRegistration.h"

namespace {
const bool kRegistered =
    (RegisterUnitFrontDivision(), RegisterFrontTreeNodes(), RegisterUnitBuilders(), RegisterUnitRegeneration(),
     RegisterFramedFrontObjects(), true);
}
