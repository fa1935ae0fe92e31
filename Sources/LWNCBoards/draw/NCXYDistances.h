#pragma once
// The X and Y distance dimensions of an object's point to its control point, as the drilling groups
// take them from their parameters.

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

struct NCXYDistances {
    WorldPt controlPoint{0, 0};
    bool showX = false;
    double xOffset = 0;
    bool showY = false;
    double yOffset = 0;

    void Draw(const WorldPt& from, const TXString& className) const
    {
        NCDrawXYDimensions(from, controlPoint, showX, xOffset, showY, yOffset, className);
    }
};
