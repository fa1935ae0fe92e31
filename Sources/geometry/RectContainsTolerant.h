#pragma once
// Point-in-rectangle with the program tolerance on every bound.

#include "sdk/WorldGeometry.h"

// A non-empty rectangle holds the point when left <= x <= right and bottom <= y <= top, each nearly.
bool RectContainsTolerant(const WorldRect& rect, const WorldPt& point);
