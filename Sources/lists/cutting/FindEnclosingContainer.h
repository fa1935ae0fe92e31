#pragma once
// The cabinet-like object a drawing object belongs to.

#include "sdk/MCObjectHandle.h"

// The object itself or the nearest of its parents that is a symbol, a symbol definition or a plug-in
// object; null when a layer or the top comes first.
MCObjectHandle FindEnclosingContainer(MCObjectHandle object);
