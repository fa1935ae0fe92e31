#include "sdk/IHost.h"

#include "sdk/HostEnvironment.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostModalUI.h"
#include "sdk/IHostMemory.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostUnits.h"
#include "sdk/IScriptLibrary.h"

namespace {

IHost* gInstalledHost = nullptr;

template <class Family>
Family& NullFamily()
{
    static Family family;
    return family;
}

}  // namespace

IHostMemory& IHost::Memory() { return NullFamily<IHostMemory>(); }
IHostAlerts& IHost::Alerts() { return NullFamily<IHostAlerts>(); }
IHostApplication& IHost::Application() { return NullFamily<IHostApplication>(); }
HostEnvironment& IHost::Environment() { return NullFamily<HostEnvironment>(); }
IHostLayoutDialogs& IHost::LayoutDialogs() { return NullFamily<IHostLayoutDialogs>(); }
IHostModalUI& IHost::ModalUI() { return NullFamily<IHostModalUI>(); }
IHostDocument& IHost::Document() { return NullFamily<IHostDocument>(); }
IHostRecords& IHost::Records() { return NullFamily<IHostRecords>(); }
IHostClasses& IHost::Classes() { return NullFamily<IHostClasses>(); }
IHostResources& IHost::Resources() { return NullFamily<IHostResources>(); }
IHostTraversal& IHost::Traversal() { return NullFamily<IHostTraversal>(); }
IHostUndo& IHost::Undo() { return NullFamily<IHostUndo>(); }
IHostPluginObjects& IHost::PluginObjects() { return NullFamily<IHostPluginObjects>(); }
IHostUnits& IHost::Units() { return NullFamily<IHostUnits>(); }
IHostTools& IHost::Tools() { return NullFamily<IHostTools>(); }
IHostScriptLibraries& IHost::ScriptLibraries() { return NullFamily<IHostScriptLibraries>(); }

std::shared_ptr<IVWUnknown> IHost::QueryInterface(VWIID) { return nullptr; }
void IHost::RegisterInterface(VWIID, std::function<std::shared_ptr<IVWUnknown>()>) {}

IHost* GetInstalledHost() { return gInstalledHost; }

IHost* InstallHost(IHost* host)
{
    IHost* previous = gInstalledHost;
    gInstalledHost = host;
    return previous;
}

IHost& NullHost()
{
    static IHost host;
    return host;
}

IHost& Host() { return gInstalledHost ? *gInstalledHost : NullHost(); }
