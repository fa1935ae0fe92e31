#pragma once
// Keys of material sets and favourites by their number.

#include <cstdint>

#include "sdk/TXString.h"

TXString GetKeyNameString(int16_t index);
// The material-set key of a part's display name (case ignored); empty for a name that names no part kind.
TXString GetMaterialKeyForPartName(TXString& key, const TXString& partName);
