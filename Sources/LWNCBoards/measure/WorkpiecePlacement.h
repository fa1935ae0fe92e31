#pragma once
// The offset by which the current workpiece was moved into place, for callers outside the measurement
// that place objects on a workpiece of their own (they save it, set theirs and restore it), and the
// comparison of doubles the measured values use.

#include "sdk/WorldGeometry.h"

void GetWorkpiecePlacement(WorldPt& out);
void SetWorkpiecePlacement(const WorldPt& placement);

// a equals b, or they agree within the relative tolerance 1e-13.
bool IsEqualOrNearlyEqual(double a, double b);
