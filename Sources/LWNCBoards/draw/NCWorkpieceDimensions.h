#pragma once
// The dimensions of the workpiece objects: the settings the workpiece resets hand over. The edge,
// angle and length dimensions themselves are not drawn yet: both operations draw nothing.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

struct NCWorkpieceDimensions {
    int32_t kind = 0;
    bool mirror = false;
    double distance = 0;
    bool showAngles = false;
    double angleRadius = 0;
    TXString className;
};

void NCDrawPolygonWorkpieceDimensions(MCObjectHandle path, const NCWorkpieceDimensions& dimensions);
void NCDrawRectangleWorkpieceDimensions(const WorldRect& outline, const NCWorkpieceDimensions& x,
                                        const NCWorkpieceDimensions& y);
