// The operations the tested libraries supply to the ones below them, registered before any test runs.
#include "unitdialogs/UnitDialogsRegistration.h"

namespace {
const bool kRegistered = (RegisterUnitDialogs(), true);
}
