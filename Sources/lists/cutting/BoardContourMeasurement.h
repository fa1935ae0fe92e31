#pragma once
// The contour of a contoured board, measured on its body by the NC measurement above the lists.

#include "core/settings/RegisteredOperation.h"
#include "sdk/MCObjectHandle.h"

struct BoardContour;

struct BoardContourMeasurement {
    // The contour of a board listed length x width (its edges 1 and 2 along the length); false when the
    // board is no contoured board or its faces cannot be read.
    static RegisteredOperation<bool(MCObjectHandle, double length, double width, BoardContour&)>& Measure();
};
