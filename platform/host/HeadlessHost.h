#pragma once
// The headless host: the CAD program's stand-in. It owns the environment, the alerts, host memory,
// the application services and the interface objects, and will own the document.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "host/HostAlerts.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IApplicationFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostMemory.h"
#include "sdk/InterfaceRegistry.h"

class HostMemory : public IHostMemory {
public:
    ~HostMemory() override;
    bool OpenPartition(std::string_view name) override;
    void* Allocate(size_t bytes) override;
    void Free(void* block) override;
    size_t LiveBlocks() const { return fBlocks.size(); }
    const std::set<std::string>& Partitions() const { return fPartitions; }

private:
    std::set<void*> fBlocks;
    std::set<std::string> fPartitions;
};

class HostApplication : public IHostApplication {
public:
    bool RegisterHelpIdentifier(const TXString& identifier) override;
    bool acceptHelp = true;
    std::vector<TXString> helpIdentifiers;
};

// Folders of the program and user trees, from the environment. Kind 0 is the program folder itself
// (it holds the package's media tree); the others are named sub-folders.
class HostApplicationFolders : public IApplicationFolders {
public:
    explicit HostApplicationFolders(const HostEnvironment& env) : fEnv(env) {}
    TXString GetProgramFolder() override;
    TXString GetUserFolder() override;
    TXString GetFolder(int kind, EFolderTree tree) override;
    static const char* KindFolderName(int kind);

private:
    const HostEnvironment& fEnv;
};

class HeadlessHost : public IHost {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    IHostMemory& Memory() override { return fMemory; }
    IHostAlerts& Alerts() override { return fAlerts; }
    IHostApplication& Application() override { return fApplication; }
    HostEnvironment& Environment() override { return fEnvironment; }
    std::shared_ptr<IVWUnknown> QueryInterface(VWIID iid) override;
    void RegisterInterface(VWIID iid, std::function<std::shared_ptr<IVWUnknown>()> factory) override;

    HostAlerts& alerts() { return fAlerts; }
    HostMemory& memory() { return fMemory; }
    HostApplication& application() { return fApplication; }
    HostEnvironment& environment() { return fEnvironment; }
    InterfaceRegistry& interfaces() { return fInterfaces; }

private:
    HostEnvironment fEnvironment;
    HostMemory fMemory;
    HostAlerts fAlerts;
    HostApplication fApplication;
    InterfaceRegistry fInterfaces;
};
