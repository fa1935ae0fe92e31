#pragma once
// Plug-in names under which NC workpiece objects were created, current and older ones.

#include "sdk/TXString.h"

// True for any workpiece name, letter case ignored.
bool IsNCWorkpieceName(const TXString& name);
