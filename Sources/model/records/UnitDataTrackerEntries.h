#pragma once
// The data tracker entries of one cabinet unit: the unit's parts as "part_" entries under its identifier.

#include "core/settings/RegisteredOperation.h"
#include "sdk/MCObjectHandle.h"

class CarcassRecord;

// The parts are gathered as the cutting-list export gathers them, so the lists area supplies the writer.
struct UnitDataTrackerEntries {
    static RegisteredOperation<bool(MCObjectHandle, const CarcassRecord&)>& Write();
};

// Nothing without a data tracker or with an empty unit identifier. True when the tracker lists the unit
// afterwards.
bool WriteUnitDataTrackerEntries(MCObjectHandle cabinet, const CarcassRecord& carcass);
