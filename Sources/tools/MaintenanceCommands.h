#pragma once
// The maintenance commands for the people who keep the package's libraries and worktop code. Each answers
// 0; none is in a workspace, a maintainer runs them by name.

#include <cstdint>

// Brings the accessory libraries (or, with Shift, the active document) to one language and class layout.
int32_t ConvertLibrariesCommand();
// Runs the worktop operations of every test layer of the open drawing and compares them with samples.
int32_t WorktopTestsCommand();
// Writes the tree of the selected objects into a text file and opens it.
int32_t DumpObjectTreeCommand();
// Offers the supplier library scripts in one dialog and runs the ticked ones.
int32_t ResourceConverterCommand();
