#pragma once
// The script functions that start the production-planning commands, and the silent costing and work
// instructions; installed into the cabinet's function library.

#include <cstdint>

void RegisterProductionListScriptFunctions();
// The script's code for an outcome of the parts export: 0 done, 1 for 4, -1 for any other.
int16_t ExportOutcomeCode(int32_t outcome);
