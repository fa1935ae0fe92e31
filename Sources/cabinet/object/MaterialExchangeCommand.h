#pragma once
// The material exchange command: the user picks a stored material set and ticks the part kinds it
// replaces; every selected cabinet unit then takes the set's entries and textures of those part kinds,
// is rebuilt into its object and reset by the host. Other selected objects are left alone.

#include "sdk/MCObjectHandle.h"

struct MaterialExchangeSelection;

// Nothing happens when the first selected object is no cabinet unit or the dialog is cancelled. Always
// true.
bool RunMaterialExchange();
// One selected object: a cabinet unit takes the set; anything else is skipped.
void ApplyMaterialExchange(MCObjectHandle object, const MaterialExchangeSelection& record);
