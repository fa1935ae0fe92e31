/*
 * Looks up the display text for a key number in one fixed string resource list.
 */
#include "materials/services/KeyNames.h"

#include "core/ResourceStrings.h"

TXString GetKeyNameString(int16_t index) { return GetResourceString(12009, index); }
