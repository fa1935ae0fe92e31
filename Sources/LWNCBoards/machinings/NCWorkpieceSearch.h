#pragma once
// The NC workpiece object of a group or symbol, searched at any depth of groups and symbols. A symbol
// definition already on the walk is not entered again, so self-containing symbols end.

#include "sdk/MCObjectHandle.h"

// False when the group or symbol holds more than one workpiece object; else true with the one found
// (null when none). Other objects: true and null.
bool FindSingleWorkpiece(MCObjectHandle object, MCObjectHandle& workpiece);
// True for a group or symbol holding exactly one workpiece object; more than one is logged.
bool HasSingleNCWorkpiece(MCObjectHandle object);
