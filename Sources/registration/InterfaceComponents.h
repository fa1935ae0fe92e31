#pragma once
// The interface objects the library offers companion modules through the host.

#include <vector>

#include "sdk/PluginEntry.h"

// Hands the library's interface objects to the installed host and lists them as components. The host
// keeps them in its registry for as long as it lives, so the library stays mapped once loaded.
void RegisterInterfaceComponents(std::vector<PluginComponent>& components);

// The frame and worktop interface objects, registered before the object types so that the types' first
// events find them; each is made with the host context at its first lookup.
void RegisterObjectPaneInterfaces();

// The script function "materialDialog" (variant 0 all sections, 1 board, 2 board and coverings; the
// favourites folder): runs the chooser through the host's interface on a fresh record and answers its
// values, "cancelled" or "no interface".
void RegisterMaterialDialogScript();
