#pragma once
// The data tracker entries of one cabinet unit: the unit's parts as "part_" entries under its identifier.

#include "sdk/MCObjectHandle.h"

class CarcassRecord;

// Nothing without a data tracker or with an empty unit identifier. True when the tracker lists the unit
// afterwards.
bool WriteUnitDataTrackerEntries(MCObjectHandle cabinet, const CarcassRecord& carcass);
