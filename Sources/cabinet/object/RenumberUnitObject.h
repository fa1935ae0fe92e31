#pragma once
// Gives the unit of a cabinet object a new identifier and stores it on the object.

#include "sdk/MCObjectHandle.h"

// The old identifier stays in the document's registry unless removeOld is set. A cabinet object gets its
// records and parameters and is reset; another plug-in object its records and a reset; a symbol
// definition or group its records and a reset. False when the object carries no carcass record.
bool RenumberUnitObject(MCObjectHandle object, bool removeOld);
