#pragma once
// The registration layer: the commands, tools, object types, script libraries and interface objects
// the library offers the host.

#include <vector>

#include "sdk/PluginEntry.h"

void RegisterPluginComponents(std::vector<PluginComponent>& components);
