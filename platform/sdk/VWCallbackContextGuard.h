#pragma once
// Installs the host context of one entry from the host and restores the previous one on every way out.

#include "sdk/IHost.h"

class VWCallbackContextGuard {
public:
    explicit VWCallbackContextGuard(IHost* host) : fSaved(InstallHost(host)) {}
    ~VWCallbackContextGuard() { InstallHost(fSaved); }
    VWCallbackContextGuard(const VWCallbackContextGuard&) = delete;
    VWCallbackContextGuard& operator=(const VWCallbackContextGuard&) = delete;

private:
    IHost* fSaved;
};
