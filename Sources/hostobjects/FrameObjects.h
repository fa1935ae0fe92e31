#pragma once
// Frame objects in the drawing: the frame plug-in object, or a group holding one.

#include "sdk/MCObjectHandle.h"

bool IsFrameObject(MCObjectHandle object);
// Only the plug-in object itself: its record named "LW Frame", letter case ignored.
bool IsFramePluginObject(MCObjectHandle object);
