#pragma once
// The offset by which the current workpiece was moved into place, for callers outside the measurement
// that place objects on a workpiece of their own (they save it, set theirs and restore it), and the
// comparison of doubles the measured values use.

#include "sdk/WorldGeometry.h"

void GetWorkpiecePlacement(WorldPt& out);
void SetWorkpiecePlacement(const WorldPt& placement);

// Moves the rectangle by the vector, unless it is unset or its right lies left of its left or its top
// below its bottom.
void OffsetIfValid(WorldRect& rect, const WorldPt& vector);

// a equals b, or they agree within the relative tolerance 1e-13.
bool IsEqualOrNearlyEqual(double a, double b);
