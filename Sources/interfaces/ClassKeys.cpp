#include "interfaces/ClassKeys.h"

#include "core/ResourceStrings.h"

TXString GetClassKeyString(int16_t index) { return GetResourceString(12008, index); }
