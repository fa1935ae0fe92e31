/*
 * Forwards the writing of a unit's entries to the operation held in a static slot, and returns
 * that operation's result unchanged.
 */
#include "model/records/UnitDataTrackerEntries.h"

RegisteredOperation<bool(MCObjectHandle, const CarcassRecord&)>& UnitDataTrackerEntries::Write()
{
    static RegisteredOperation<bool(MCObjectHandle, const CarcassRecord&)> operation("UnitDataTrackerEntries::Write");
    return operation;
}

bool WriteUnitDataTrackerEntries(MCObjectHandle cabinet, const CarcassRecord& carcass)
{
    return UnitDataTrackerEntries::Write()(cabinet, carcass);
}
