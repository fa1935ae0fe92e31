#pragma once
// The script functions that start the production-planning commands, and the silent costing and work
// instructions; installed into the cabinet's function library.

void RegisterProductionListScriptFunctions();
