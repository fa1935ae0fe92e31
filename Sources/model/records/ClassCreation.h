#pragma once
// Host classes by name for the library's parts.

#include <cstdint>

#include "sdk/TXString.h"

// The index of the class of that name (a Windows text), added with its three new-class settings when
// missing (the fill: a hatch number, or 1); 0 for an empty name.
int32_t GetOrCreateClass(const TXString& className, int32_t fill);
