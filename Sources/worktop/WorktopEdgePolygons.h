#pragma once
// Worktops of the older storage kept their four side edges as polygons in the profile group; these turn
// them into the path and the side kinds of the segment cache, and take them away.

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"

// Appends the closed outline joined from the four polygons; missing polygons add nothing.
void ReadProfileEdgeOutline(const VWObjectHandle& worktop, VWPolyLine& outline);
// The joined outline becomes the path (moved to start at the origin unless it passes through it) and the
// polygons' sides become the side kinds, stored for matching.
void ConvertProfileEdgePolygons(const VWObjectHandle& worktop);
// Deletes the four polygons from the profile group.
void RemoveProfileEdgePolygons(const VWObjectHandle& worktop);
