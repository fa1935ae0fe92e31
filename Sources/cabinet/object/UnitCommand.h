#pragma once
// The menu command "Unit": one selected unit is edited, otherwise the unit chooser picks one, which is
// placed and edited. With Shift and Alt held it converts old unit symbols into cabinet objects instead:
// all of the document with Ctrl held too, else the selected one's definition; both ask first, as the
// conversion cannot be undone.

#include <cstdint>

// True when the command ran to its end or converted; false when the chooser was cancelled.
bool RunUnitCommand();
void ConvertUnitSymbols();
// The menu command's result: 1 done, 0 cancelled.
int32_t UnitCommand();
