#pragma once
// What a selection holds for the part layout: its first measurable object (cabinets, worktops and
// custom parts, also inside groups and symbols) and whether all of it is of one plug-in type.

#include "hostobjects/objects/VWObjectList.h"
#include "sdk/TXString.h"

// Depth-first through groups and symbol definitions; a symbol whose definition is a cabinet is itself
// the result. Null for an empty list or none.
MCObjectHandle FindMeasurableObject(const VWObjectList& list);
// True when every object is a plug-in object of that type; an empty list gives true.
bool AllObjectsOfType(const TXString& typeName, const VWObjectList& list);
