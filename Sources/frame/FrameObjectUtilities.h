#pragma once
// Object utilities of the frame code: the path kinds and the profile shape inside a frame symbol.

#include "hostobjects/VWObjectHandle.h"

// Rectangle, polygon, rounded rectangle, polyline, 3-D polygon or the host's type 111.
bool IsPathKind(const VWObjectHandle& object);
// The first path-kind member of the container in order; a group is searched in its place, and a group
// without one ends the walk with a null handle.
VWObjectHandle FindFirstDrawable(const VWObjectHandle& container);

// The point of the first locus (2-D or 3-D) inside the symbol named by one of the insertion point kind's
// names; false without one.
bool FindInsertionLocus(const VWObjectHandle& symbol, int16_t kind, WorldPt& at);
