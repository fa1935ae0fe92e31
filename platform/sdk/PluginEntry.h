#pragma once
// The entry points a plug-in library exports, as the host finds them with dlsym.

#include <cstdint>
#include <string>
#include <vector>

class IHost;

enum class EComponentKind { Command, Tool, ObjectType, ScriptLibrary, Interface };

struct PluginComponent {
    EComponentKind kind = EComponentKind::Command;
    std::string name;    // system character set
    int32_t action = 0;  // the module action that runs a command, 0 when none
};

// plugin_main(action, message, data, host): the host entry. Answers the module's result.
using PluginMainFn = int32_t (*)(int32_t action, int32_t message, int32_t* data, IHost* host);
// plugin_register(host, components): appends the library's components.
using PluginRegisterFn = void (*)(IHost* host, std::vector<PluginComponent>* components);

// plugin_command(host, name): runs a registered command by name; -1 when there is none.
using PluginCommandFn = int32_t (*)(IHost* host, const char* name);

constexpr const char* kPluginCommandSymbol = "plugin_command";
constexpr const char* kPluginMainSymbol = "plugin_main";
constexpr const char* kPluginRegisterSymbol = "plugin_register";
