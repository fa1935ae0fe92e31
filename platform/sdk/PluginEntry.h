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
    int32_t action = 0;  // the module action that runs a command (ModuleAction), 0 when none
    std::string help = {};  // a command's help identifier (maker's domain, "help", a UUID); empty when it has none
};

// The module actions the host sends to plugin_main. Actions 5 and 6 are answered 0 and leave the given
// host installed; every other action not named here is answered kDone with no effect.
namespace ModuleAction {
constexpr int32_t kLoad = 1;         // writes kLoaded to the data value
constexpr int32_t kRunCommand = 3;   // runs the library's command; the data value asks for the start-up check
constexpr int32_t kAction5 = 5;
constexpr int32_t kAction6 = 6;
constexpr int32_t kRegisterHelp = 11;
}  // namespace ModuleAction

// The answers of plugin_main.
namespace ModuleResult {
constexpr int32_t kZero = 0;          // actions 5 and 6, and an entry that failed
constexpr int32_t kDone = 1;
constexpr int32_t kLoaded = 1;        // the data value after kLoad
constexpr int32_t kHelpAccepted = 9;  // kRegisterHelp when the host took the help identifier
}  // namespace ModuleResult

// plugin_main(action, message, data, host): the host entry. Answers the module's result.
using PluginMainFn = int32_t (*)(int32_t action, int32_t message, int32_t* data, IHost* host);
// plugin_register(host, components): appends the library's components.
using PluginRegisterFn = void (*)(IHost* host, std::vector<PluginComponent>* components);

// plugin_command(host, name): runs a registered command by name; -1 when there is none.
using PluginCommandFn = int32_t (*)(IHost* host, const char* name);

constexpr const char* kPluginCommandSymbol = "plugin_command";
constexpr const char* kPluginMainSymbol = "plugin_main";
constexpr const char* kPluginRegisterSymbol = "plugin_register";
