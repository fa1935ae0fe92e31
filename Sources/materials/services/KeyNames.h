#pragma once
// Keys of material sets and favourites by their number.

#include <cstdint>

#include "sdk/TXString.h"

TXString GetKeyNameString(int16_t index);
