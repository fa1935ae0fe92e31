#pragma once
// The script and place lines of a UI script, run against the headless host.
//
// A script call's words are read by the function's declared types: INTEGER and LONGINT a whole number in
// range, REAL and coordinates a number, BOOLEAN 0 or 1, CHAR one character, STRING and the character
// array a text (quoted when it holds blanks; cut to 255 characters), HANDLE an object's name or "#n" (the
// n-th plug-in object of the active layer, from 1) or "$word" (the handle a VAR HANDLE argument given that
// word returned earlier in the job: `script cliCreateEmpty Box $cli` then `script cliSetID $cli A-1`); a
// name no object has gives a null handle. A VAR argument's word is its start value. After the call the
// transcript shows every VAR value and the result.

#include <string>
#include <vector>

#include "sdk/IScriptLibrary.h"

class HeadlessHost;

namespace ui {

class Driver;
struct UserAction;

// Checks the argument words against the function's entry: their count and each word's form. False with
// the reason.
bool CheckScriptCall(const ScriptFunctionDef& function, const std::vector<std::string>& words, std::string& error);
// Calls the function (false when no library has it or its words do not fit: a driver failure).
bool RunScriptCall(const UserAction& action, HeadlessHost& host, Driver& driver);
// Creates, names and resets the plug-in object (false when the type is not registered or the name is
// taken: a driver failure, and no object is left).
bool RunPlace(const UserAction& action, HeadlessHost& host, Driver& driver);
// The same for a path plug-in object, which gets the line's points as its path first.
bool RunPath(const UserAction& action, HeadlessHost& host, Driver& driver);
// Resets every plug-in object of a registered type on every layer, also inside groups (a drawing written
// without the library holds its objects undrawn); or the one named object.
bool RunReset(const UserAction& action, HeadlessHost& host, Driver& driver);
// Makes the named layer the active one (a name of no layer is a driver failure).
bool RunLayer(const UserAction& action, HeadlessHost& host, Driver& driver);
// A user's Delete of the named object, as one undo step; and the user's Undo or Redo.
bool RunDelete(const UserAction& action, HeadlessHost& host, Driver& driver);
// The host's Duplicate of the named object: one step; the copy moved, named and reset, and selected alone.
bool RunDuplicate(const UserAction& action, HeadlessHost& host, Driver& driver);
bool RunUndoOrRedo(const UserAction& action, HeadlessHost& host, Driver& driver);
// A host wall on the active layer, named when the line names it.
bool RunWall(const UserAction& action, HeadlessHost& host, Driver& driver);
// A named host 2-D polygon or rectangle on the active layer; a taken name draws nothing.
bool RunPolygon(const UserAction& action, HeadlessHost& host, Driver& driver);
bool RunRectangle(const UserAction& action, HeadlessHost& host, Driver& driver);
// "group": the named objects moved into a new group of the name.
bool RunGroup(const UserAction& action, HeadlessHost& host, Driver& driver);

}  // namespace ui
