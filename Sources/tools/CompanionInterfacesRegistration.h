#pragma once
// The interface objects the library offers companion modules, registered with the host: one object of
// each for as long as the host keeps the library.

#include <vector>

#include "sdk/PluginEntry.h"

class IHost;

void RegisterCompanionInterfaces(IHost* host, std::vector<PluginComponent>& components);
