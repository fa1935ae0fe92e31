#include "registration/InterfaceComponents.h"

#include <memory>
#include <string>

#include "database/DataTracker.h"
#include "model/ClassesManager.h"
#include "sdk/IHost.h"

void RegisterInterfaceComponents(std::vector<PluginComponent>& components)
{
    IHost* host = GetInstalledHost();
    if (!host)
        return;
    // One tracker serves the host for as long as it keeps the library.
    auto tracker = std::make_shared<DataTracker>(host);
    host->RegisterInterface(IID_DataTracker, [tracker]() -> std::shared_ptr<IVWUnknown> { return tracker; });
    components.push_back({EComponentKind::Interface, std::string(IID_DataTracker), 0});
    RegisterClassesManager(host);
    components.push_back({EComponentKind::Interface, std::string(IID_ClassesManager), 0});
}
