/*
 * Looks up unit key texts by index in the kListUnitKeys resource list.
 */
#include "model/UnitKeys.h"

#include "core/ResourceStrings.h"

TXString GetUnitKeyString(int16_t index) { return GetResourceString(kListUnitKeys, index); }
