#include "sdk/IHost.h"

#include "sdk/HostEnvironment.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostMemory.h"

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
