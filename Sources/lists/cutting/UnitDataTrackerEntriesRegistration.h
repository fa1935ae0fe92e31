#pragma once

// Supplies the writer of a unit's data tracker entries to the unit.
void RegisterUnitDataTrackerEntries();
