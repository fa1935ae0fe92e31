#pragma once
// Frame objects in the drawing: the frame plug-in object, or a group holding one.

#include "sdk/MCObjectHandle.h"

bool IsFrameObject(MCObjectHandle object);
// Only the plug-in object itself: its record named "LW Frame", letter case ignored.
bool IsFramePluginObject(MCObjectHandle object);

#include "sdk/TXString.h"

// One side of a frame outline: the name of its profile symbol and which of the profile's two insertion
// points faces the frame's inside (set: the left one).
struct FrameSideProfile {
    FrameSideProfile() = default;
    FrameSideProfile(const TXString& name, bool side) : profileName(name), sideFlag(side) {}

    TXString profileName;
    bool sideFlag = false;
};
