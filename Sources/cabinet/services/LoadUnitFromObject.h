#pragma once
// Whether a drawing object holds a cabinet unit.

#include "hostobjects/VWObjectHandle.h"
#include "sdk/TXString.h"

// False for a null handle; a symbol instance is read through its definition. True when the object
// carries the unit's carcass record. The name and identifier outputs are not filled yet.
bool LoadUnitFromObject(const VWObjectHandle& object, TXString* name = nullptr, TXString* identifier = nullptr);
