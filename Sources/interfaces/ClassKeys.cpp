/*
 * Fetches key names through GetResourceString under 12008, passing the index unchanged.
 */
#include "interfaces/ClassKeys.h"

#include "core/text/ResourceStrings.h"

TXString GetClassKeyString(int16_t index) { return GetResourceString(12008, index); }
