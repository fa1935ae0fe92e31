// The library's exported entry points: the host entry frame and the registration entry.

#include <cstdint>
#include <vector>

#include "ModuleMain.h"
#include "registration/LibraryOperations.h"
#include "registration/Registration.h"
#include "sdk/IHost.h"
#include "sdk/IHostMemory.h"
#include "sdk/PluginEntry.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

// The class library's module start-up: initialise the application object and wire the domain's registered
// operations at load.
struct ModuleStartup {
    ModuleStartup()
    {
        RegisterLibraryOperations();
        CHolzform2App::Instance().InitInstance();
    }
} gModuleStartup;

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t plugin_main(int32_t action, int32_t message, int32_t* data,
                                                                       IHost* host)
{
    try {
        if (action == ModuleAction::kAction5 || action == ModuleAction::kAction6) {
            // These actions keep the host installed after they return.
            InstallHost(host);
            Host().Memory().OpenPartition("VWMainPartition");
            return AnswerModuleActionZero(action, message, data);
        }
        VWCallbackContextGuard context(host);
        Host().Memory().OpenPartition("VWMainPartition");
        return RunModuleAction(action, message, data);
    } catch (...) {
        // A command that ends early skips its release steps; it must not take the host down with it.
        return ModuleResult::kZero;
    }
}

extern "C" __attribute__((visibility("default"))) void plugin_register(IHost* host,
                                                                        std::vector<PluginComponent>* components)
{
    if (!components)
        return;
    try {
        VWCallbackContextGuard context(host);
        RegisterPluginComponents(*components);
    } catch (...) {
        // The host sees the components registered before the failure.
    }
}

extern "C" __attribute__((visibility("default"))) int32_t plugin_command(IHost* host, const char* name)
{
    try {
        VWCallbackContextGuard context(host);
        return RunRegisteredCommand(name);
    } catch (...) {
        return 0;
    }
}
