// The library's exported entry points: the host entry frame and the registration entry.

#include <cstdint>
#include <exception>
#include <vector>

#include "core/ModuleMain.h"
#include "registration/Registration.h"
#include "sdk/IHost.h"
#include "sdk/IHostMemory.h"
#include "sdk/PluginEntry.h"

namespace {

// The class library's module start-up: initialise the application object at load.
struct ModuleStartup {
    ModuleStartup() { CHolzform2App::Instance().InitInstance(); }
} gModuleStartup;

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t plugin_main(int32_t action, int32_t message, int32_t* data,
                                                                       IHost* host)
{
    const bool answerZero = action == 5 || action == 6;
    IHost* previous = InstallHost(host);
    Host().Memory().OpenPartition("VWMainPartition");
    int32_t result = 0;
    try {
        result = answerZero ? AnswerModuleActionZero(action, message, data) : RunModuleAction(action, message, data);
    } catch (const std::exception&) {
        // A command that ends early skips its release steps; it must not take the host down with it.
        result = 0;
    } catch (...) {
        result = 0;
    }
    if (!answerZero)
        InstallHost(previous);
    return result;
}

extern "C" __attribute__((visibility("default"))) void plugin_register(IHost* host,
                                                                        std::vector<PluginComponent>* components)
{
    if (!components)
        return;
    IHost* previous = InstallHost(host);
    RegisterPluginComponents(*components);
    InstallHost(previous);
}

extern "C" __attribute__((visibility("default"))) int32_t plugin_command(IHost* host, const char* name)
{
    IHost* previous = InstallHost(host);
    int32_t result = 0;
    try {
        result = RunRegisteredCommand(name);
    } catch (...) {
        result = 0;
    }
    InstallHost(previous);
    return result;
}
