#pragma once
// An update listener that answers with the host it was added to. The host tells its listeners outside
// the library's entries, where no host is installed: each notice installs the listener's host for as
// long as it runs.

#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/VWCallbackContextGuard.h"

class HostBoundUpdateListener : public IObjectUpdateListener {
public:
    // The host the notices come from; none: the one installed when a notice comes.
    void SetHost(IHost* host) { fHost = host; }

protected:
    // Installs the listener's host for one notice.
    class NoticeScope {
    public:
        explicit NoticeScope(const HostBoundUpdateListener& l) : fGuard(l.fHost ? l.fHost : GetInstalledHost()) {}

    private:
        VWCallbackContextGuard fGuard;
    };

private:
    IHost* fHost = nullptr;
};

// Binds the listener to the installed host and adds it there once; no host installed: nothing.
inline void AddBoundUpdateListener(HostBoundUpdateListener& listener)
{
    listener.SetHost(GetInstalledHost());
    if (GetInstalledHost()) {
        Host().PluginObjects().RemoveUpdateListener(&listener);
        Host().PluginObjects().AddUpdateListener(&listener);
    }
}
