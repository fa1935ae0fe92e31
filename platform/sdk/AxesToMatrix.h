#pragma once
// The host's axes-to-matrix operation: a rotation from two axis vectors.

#include "sdk/WorldGeometry.h"

// The rotation whose third axis follows `third` and whose first axis follows `first`; the second axis
// completes a right-handed frame (third x first). Without keepFirst the third axis is kept as given and
// the first made perpendicular to it; with keepFirst the other way round. The offset is 0. False, with
// the identity, when either vector is zero or not finite, or both are parallel.
bool AxesToMatrix(const WorldPt3& third, const WorldPt3& first, bool keepFirst, TransformMatrix& out);
