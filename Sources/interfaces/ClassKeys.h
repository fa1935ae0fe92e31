#pragma once
// Key names of the class files by their number.

#include <cstdint>

#include "sdk/TXString.h"

TXString GetClassKeyString(int16_t index);
