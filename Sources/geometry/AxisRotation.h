#pragma once
// Rotation about an axis through two points, as a door leaf turns about its hinge axis: the angle in
// degrees, counter-clockwise looking from the end point towards the start point (right-handed about
// start -> end). A degenerate axis gives the identity.

#include "sdk/WorldGeometry.h"

TransformMatrix RotationAboutAxis(const WorldPt3& start, const WorldPt3& end, double degrees);
// The same about an axis given in a board body's coordinates, whose y and z the drawing exchanges.
TransformMatrix RotationAboutBodyAxis(const WorldPt3& start, const WorldPt3& end, double degrees);
WorldPt3 RotateAboutAxis(const WorldPt3& point, const WorldPt3& start, const WorldPt3& end, double degrees);
