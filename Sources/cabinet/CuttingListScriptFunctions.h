#pragma once
// Handlers of the script library's cutting-list record functions: a record made on an object, and the
// setters that take the record's data object.

#include "sdk/IScriptLibrary.h"

namespace UnitPluginFunctions {

// h: HANDLE; cli: VAR HANDLE. A default record in a new data object on h.
void CliCreateEmpty(ScriptArgTable&);
// cli: HANDLE; id: STRING. The article number.
void CliSetID(ScriptArgTable&);
// h: HANDLE (the record's data object); cgindex: LONGINT. Part type and construction group.
void CliSetConGroupIndex(ScriptArgTable&);

}  // namespace UnitPluginFunctions
