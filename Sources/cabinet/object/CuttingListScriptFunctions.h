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

// object: HANDLE; cli: VAR HANDLE; prefs: STRING. A new record from the favourite file, remark empty.
void KmCreateCuttingInfo(ScriptArgTable&);
void KmAddCuttingInfo(ScriptArgTable&);
// object: HANDLE; cli: VAR HANDLE. The object's first record data object, or none.
void KmGetCuttingInfo(ScriptArgTable&);
// The setters and getters below take the record's data object first.
void KmSetBoardSize(ScriptArgTable&);
void KmSetEdgesSize(ScriptArgTable&);
void KmSetConstructionGroup(ScriptArgTable&);
void KmGetConstructionGroup(ScriptArgTable&);
void KmSetComment(ScriptArgTable&);
void KmGetComment(ScriptArgTable&);
// object: HANDLE. Every record data object of the object.
void KmRemCuttingInfo(ScriptArgTable&);
void KmSetNumber(ScriptArgTable&);
void KmSetDescription(ScriptArgTable&);
// object: HANDLE; result BOOLEAN.
void KmHasCLI(ScriptArgTable&);

}  // namespace UnitPluginFunctions
