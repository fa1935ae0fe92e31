// The operations the tested libraries supply to the ones below them, registered before any test runs.
#include "LWNCBoards/machinings/BoardContourMeasurementRegistration.h"

namespace {
const bool kRegistered = (RegisterBoardContourMeasurement(), true);
}
