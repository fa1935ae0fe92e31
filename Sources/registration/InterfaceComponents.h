#pragma once
// The interface objects the library offers companion modules through the host.

#include <vector>

#include "sdk/PluginEntry.h"

// Hands the library's interface objects to the installed host and lists them as components.
void RegisterInterfaceComponents(std::vector<PluginComponent>& components);
// Takes them back from the host they were handed to; the library's code must not outlive its unloading
// inside the host's interface registry.
void UnregisterInterfaceComponents();
