#pragma once
// Small plane helpers shared by the tool machinings.

#include "sdk/WorldGeometry.h"

// Depth of a chamfer or mitre tool across a strip: width x tan(angle in degrees); 0 when the cosine is 0
// within 1e-13.
double NCToolAngleDepth(double width, double toolAngle);

// The vector turned counter-clockwise about (0, 0) by the angle in degrees.
WorldPt NCRotateVector(const WorldPt& v, double angle);

// The vector added to the origin, each coordinate subtracted instead where the part-origin corner
// mirrors that axis.
WorldPt NCPlaceOffset(const WorldPt& origin, const WorldPt& v, bool mirrorX, bool mirrorY);
