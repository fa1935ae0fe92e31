#pragma once
// The frame object's part of an exploded view: its members spread around a point.

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

// Each member of the frame object that is not a group moves in 3-D by the offset of its bounding cube's
// centre from the reference point; groups stay.
void ExplodeFrameMembers(MCObjectHandle frame, const WorldPt3& reference);
// Fills ExplodeViewWorker::SpreadFrameMembers.
void RegisterFrameExplosion();
