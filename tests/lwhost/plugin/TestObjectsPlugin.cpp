// The test plug-in's entry points: the registration entry and the command entry of the registration
// form over the test table. The library's own module actions are not part of it.

#include <cstdint>
#include <vector>

#include "CustomPartModule.h"
#include "TestObjects.h"
#include "sdk/IHost.h"
#include "sdk/PluginEntry.h"
#include "sdk/VWCallbackContextGuard.h"

extern "C" __attribute__((visibility("default"))) int32_t plugin_main(int32_t action, int32_t, int32_t* data, IHost*)
{
    if (data)
        *data = action == ModuleAction::kLoad ? ModuleResult::kLoaded : 0;
    return ModuleResult::kDone;
}

extern "C" __attribute__((visibility("default"))) void plugin_register(IHost* host, std::vector<PluginComponent>* components)
{
    if (!components)
        return;
    try {
        VWCallbackContextGuard context(host);
        RegisterTable(TestObjectsTable(), *components);
        // The stand-in companion module's custom part and its interfaces.
        RegisterTable(CustomPartModuleTable(), *components);
        RegisterCustomPartInterfaces(host, *components);
    } catch (...) {
    }
}

extern "C" __attribute__((visibility("default"))) int32_t plugin_command(IHost* host, const char* name)
{
    try {
        VWCallbackContextGuard context(host);
        return RunTableCommand(TestObjectsTable(), name);
    } catch (...) {
        return 0;
    }
}
