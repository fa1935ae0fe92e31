#pragma once
// The contour of a contoured board, measured on its body by the NC measurement above the lists.

#include "core/settings/RegisteredOperation.h"
#include "sdk/MCObjectHandle.h"

struct BoardContour;

struct BoardContourMeasurement {
    // False when the board is no contoured board or its faces cannot be read.
    static RegisteredOperation<bool(MCObjectHandle, BoardContour&)>& Measure();
};
