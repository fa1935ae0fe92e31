#pragma once
// Object utilities of the frame code: the path kinds and the profile shape inside a frame symbol.

#include <vector>

#include "frame/EdgeProfile.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"

// Rectangle, polygon, rounded rectangle, polyline, 3-D polygon or the host's type 111.
bool IsPathKind(const VWObjectHandle& object);
// The first path-kind member of the container in order; a group is searched in its place, and a group
// without one ends the walk with a null handle.
VWObjectHandle FindFirstDrawable(const VWObjectHandle& container);

// The point of the first locus (2-D or 3-D) inside the symbol named by one of the insertion point kind's
// names; false without one.
bool FindInsertionLocus(const VWObjectHandle& symbol, int16_t kind, WorldPt& at);

// The object's 3-D bounds as they are with its containers unturned: the frame measures its parts in its own
// axes, its width along x and its thickness along y also in a unit turned in plan.
WorldCube FrameBounds(const VWObjectHandle& object);
// The object's 3-D bounds in its container's coordinates (a frame's member in the frame's own).
WorldCube ContainerBounds(const VWObjectHandle& object);
// The X, Y and Z sizes of the object's frame bounds; 0 for empty bounds.
WorldPt3 Sizes3D(const VWObjectHandle& object);
// The sizes of a part: its 3-D bounds in its own axes (its placement left out), and whether it may lie in any orientation (a 3-D part); a part
// without 3-D bounds is measured in the plane (z 0) and is not free. False for an unset handle.
bool MeasurePart(const VWObjectHandle& part, WorldPt3& sizes, bool& free);
// Moves the object by the vector when it is set and the vector is finite.
void MoveByFinite(const VWObjectHandle& object, const WorldPt3& vector);
bool IsFiniteOutline(const VWPolyLine& outline);
// The name of the last edge profile whose name is not empty.
TXString LastNonEmptyProfileName(const std::vector<EdgeProfile>& profiles);
