#pragma once
// The host as the plug-in sees it: one accessor per service family. A family the host does not
// provide answers with the base class's defaults: zero, null, false or empty.
// Add an operation to the family where it belongs; never a second operation that does the same.

#include <functional>
#include <memory>

#include "sdk/VWUnknown.h"

class IHostMemory;
class IHostAlerts;
class IHostApplication;
class IHostUnits;
class HostEnvironment;
class IHostLayoutDialogs;
class IHostModalUI;
class IHostDocument;
class IHostRecords;
class IHostClasses;
class IHostResources;
class IHostTraversal;
class IHostUndo;
class IHostPluginObjects;
class IHostTools;
class IHostScriptLibraries;

class IHost {
public:
    virtual ~IHost() = default;

    virtual IHostMemory& Memory();
    virtual IHostAlerts& Alerts();
    virtual IHostApplication& Application();
    virtual HostEnvironment& Environment();
    virtual IHostLayoutDialogs& LayoutDialogs();
    virtual IHostModalUI& ModalUI();
    // The drawing (see the family headers).
    virtual IHostDocument& Document();
    virtual IHostRecords& Records();
    virtual IHostClasses& Classes();
    virtual IHostResources& Resources();
    virtual IHostTraversal& Traversal();
    virtual IHostUndo& Undo();
    virtual IHostPluginObjects& PluginObjects();
    virtual IHostUnits& Units();
    // Tools and their sessions.
    virtual IHostTools& Tools();
    // Script function libraries (sdk/IScriptLibrary.h).
    virtual IHostScriptLibraries& ScriptLibraries();

    // Interface objects by id (the host's own and those the library registered); null when not available.
    virtual std::shared_ptr<IVWUnknown> QueryInterface(VWIID iid);
    // The library registers the interface objects it offers to companion modules. Ignored by the null host.
    virtual void RegisterInterface(VWIID iid, std::function<std::shared_ptr<IVWUnknown>()> factory);
};

// The installed host (the "host callback pointer"); null when none is installed.
IHost* GetInstalledHost();
// Installs a host and answers the one installed before.
IHost* InstallHost(IHost* host);
// The installed host, or the null host that answers zero/null/false/empty to everything.
IHost& Host();
IHost& NullHost();

// Typed lookup of an interface object through the installed host.
template <class T>
std::shared_ptr<T> QueryHostInterface()
{
    return std::static_pointer_cast<T>(Host().QueryInterface(T::kIID));
}
