#pragma once
// The dimensions of the workpiece objects. A polygon workpiece dimensions its edges (outside as linear
// dimensions, inside as length texts; a slanted edge by its two projections; a rectangular outline only
// at the stop corner) and the angles at its corners; a rectangle workpiece its length and width. Only
// the kinds "Inside" and "Outside" draw edges.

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
    // The corner of the stop symbol: a rectangular polygon is dimensioned there.
    WorldPt stopCorner{0, 0};
};

void NCDrawPolygonWorkpieceDimensions(MCObjectHandle path, const NCWorkpieceDimensions& dimensions);
void NCDrawRectangleWorkpieceDimensions(const WorldRect& outline, const NCWorkpieceDimensions& x,
                                        const NCWorkpieceDimensions& y);
