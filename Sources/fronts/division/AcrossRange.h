#pragma once
// A side view's width runs across the drawing: the front tree keeps it in the z range, a board's body
// takes it from the x range, so a part of the width sets both.

#include "geometry/Extended2DPoly.h"

inline void SetAcrossRange(Extended2DPoly& outline, double lo, double hi)
{
    outline.SetZRange(lo, hi);
    outline.SetXRange(lo, hi);
}
