#pragma once
// A frame outline moved side by side by the depths of the sides' profiles: each side goes the depth to
// the left of its direction, and neighbouring moved sides are joined at the crossing of their lines.

#include <cstdint>
#include <vector>

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/FrameObjects.h"
#include "hostobjects/objects/VWObjectHandle.h"

using FrameSideProfiles = std::vector<FrameSideProfile>;

// Depth of the side's profile at the insertion points of the kind (a string-table number of the
// insertion-point kinds); 0 without a profile symbol of that name or without the facing point.
double ProfileDepth(const FrameSideProfile& side, int16_t kind);
// The same, corrected by where the insert's own insertion point of its kind lies.
double ProfileDepthToInsert(const FrameSideProfile& side, const VWObjectHandle& insert, int16_t profileKind,
                            int16_t insertKind);

// Only sides that have a record are moved and joined (records beyond the sides are not read).
VWPolyLine OffsetFrameOutline(const VWPolyLine& outline, const FrameSideProfiles& sides, int16_t kind);
// Every side is moved; a side without a record has no profile and stays in place.
VWPolyLine OffsetFrameOutlineToInsert(const VWPolyLine& outline, const FrameSideProfiles& sides,
                                      const VWObjectHandle& insert, int16_t profileKind, int16_t insertKind);

// The work polyline holds two points per moved side; the result has a corner per side (the first between
// sides 0 and 1, the last between the last side and side 0) and is closed. Parallel neighbours have no
// crossing: the corner is the end of the earlier side.
VWPolyLine JoinOffsetSides(const VWPolyLine& work);
