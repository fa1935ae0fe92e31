#pragma once
// The interface objects the library offers companion modules through the host.

#include <vector>

#include "sdk/PluginEntry.h"

// Hands the library's interface objects to the installed host and lists them as components. The host
// keeps them in its registry for as long as it lives, so the library stays mapped once loaded.
void RegisterInterfaceComponents(std::vector<PluginComponent>& components);
