/*
 * Looks up a unit key text by its number within the unit keys list.
 */
#include "model/records/UnitKeys.h"

#include "core/text/ResourceStrings.h"

TXString GetUnitKeyString(int16_t index) { return GetResourceString(kListUnitKeys, index); }
