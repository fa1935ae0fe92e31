#pragma once
// What the base reads of a worktop plug-in object: the footprint of its path and its first parameter.

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

// The 2-D box (width, height) of the worktop's path object; (0, 0) and false when it has none.
bool GetWorktopFootprint(const VWObjectHandle& object, WorldPt& size);
// The real value of parameter 1 of the object's parametric record; 0 and false when it cannot be read.
bool GetWorktopFirstParameter(const VWObjectHandle& object, double& value);
