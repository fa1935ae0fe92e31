#pragma once
// The cabinet's script function library "LWUnitPluginLibrary": its function table, in the host's order,
// and the dispatcher that runs a call by the name of the table entry at the called index.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/IScriptLibrary.h"

constexpr const char* kUnitPluginLibraryName = "LWUnitPluginLibrary";
constexpr int32_t kUnitPluginLibraryVersion = 2;
// The class id the library is known by.
constexpr const char* kUnitPluginLibraryClassId = "{DE31D58E-18E8-4E4B-A6B8-F1E40FADAD4E}";

struct ScriptFunctionParameter {
    std::string name;
    int16_t type;
};

// One function as the table writes it; the result, when there is one, is the last entry, "RETURN".
struct ScriptFunctionDefinition {
    std::string name;
    std::string category;
    std::string description;
    bool returnsResult = false;
    std::vector<ScriptFunctionParameter> parameters;
};

// Every function in table order.
const std::vector<ScriptFunctionDefinition>& UnitPluginFunctionTable();
// The same as the host reads it, ended by an entry without a name.
const ScriptFunctionDef* UnitPluginFunctionDefs();

// Runs the function at the table index. An index below 0 or past the table, or a name without a handler,
// has no effect; the arguments keep what the host passed in.
void RunUnitPluginFunction(int32_t index, ScriptArgTable& args);
// The same with the table given (the dispatcher matches the entry's name against the function names).
void RunUnitPluginFunction(const ScriptFunctionDef* table, int32_t index, ScriptArgTable& args);

using ScriptHandler = void (*)(ScriptArgTable&);
// Gives a function of the table the handler of a subsystem that lies above the cabinet's library (the
// library browser, the catalogue administration); it takes the place of the table's own handler. A null
// handler gives the function back to the table.
void SetUnitPluginHandler(const char* name, ScriptHandler handler);
