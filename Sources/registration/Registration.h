#pragma once
// The registration layer: the commands, tools, object types, script libraries and interface objects
// the library offers the host, and the frame every command entry runs in.

#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/PluginEntry.h"

void RegisterPluginComponents(std::vector<PluginComponent>& components);
// Runs a registered command by name inside the command frame: registry reset, a program-folders record
// created but not set up (the command's own folder check reads the resource path file), the command,
// then the folders released and all singletons destroyed. Answers the command's result, -1 when no
// command has that name, MenuCommandResult::kItemDisabled when its enable query says no.
int32_t RunRegisteredCommand(const char* name);
// A command of the table that needs the document prepared: it runs only when the preparation succeeds;
// 1 when it ran and succeeded, else 0.
int32_t RunPreparedCommand(const std::function<bool()>& prepare, const std::function<bool()>& command);
