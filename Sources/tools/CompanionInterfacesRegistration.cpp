/*
 * Creates one object per companion interface, registers a factory for it with the host and lists
 * it among the plugin's components.
 */
#include "tools/CompanionInterfacesRegistration.h"

#include <memory>
#include <string>

#include "sdk/IHost.h"
#include "tools/CustomPartCuttingListInfo.h"
#include "tools/PartLayoutSettings.h"

namespace {

template <class Object>
void RegisterOne(IHost* host, VWIID iid, std::vector<PluginComponent>& components)
{
    auto object = std::make_shared<Object>(host);
    // The factory owns a share of the object and returns that same one on each query, so its state
    // is common to all callers and lives as long as the factory.
    host->RegisterInterface(iid, [object]() -> std::shared_ptr<IVWUnknown> { return object; });
    components.push_back({EComponentKind::Interface, std::string(iid), 0});
}

}  // namespace

void RegisterCompanionInterfaces(IHost* host, std::vector<PluginComponent>& components)
{
    if (!host)
        return;
    RegisterOne<PartLayoutSettings>(host, IPartLayoutSettings::kIID, components);
    RegisterOne<CCustomPartCuttingListInfo>(host, ICustomPartCuttingListInfo::kIID, components);
    RegisterOne<CEdgingChooser>(host, IEdgingChooser::kIID, components);
    RegisterOne<CustomPartMaterialShapePane>(host, IProviderMaterialShapePane::kIID, components);
}
