#pragma once
// Catalogue cells that mean "no texture": empty, "IGNORE", "None" and "'None'" (any case).

#include "sdk/TXString.h"

bool IsNoneText(const TXString& text);
