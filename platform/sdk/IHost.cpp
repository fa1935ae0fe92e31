/*
 * Supplies the fallback behaviour behind the host interface and keeps the pointer to the installed
 * host. Each accessor of the base class returns a shared default object, so a derived host
 * overrides just the families it offers. Callers go through Host(), which picks the installed host
 * or the null host at the moment of the call. The length formatter works on the document units its
 * own family reports.
 */
#include "sdk/IHost.h"

#include <cmath>
#include <cstdio>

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

// One instance per family type, built on first use and shared by every host that does not override
// the accessor. The family must be default constructible, so a pure virtual operation in it would
// not compile here.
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
// The factory is dropped without being called.
void IHost::RegisterInterface(VWIID, std::function<std::shared_ptr<IVWUnknown>()>) {}

IHost* GetInstalledHost() { return gInstalledHost; }

// Ownership stays with the caller. Passing the returned pointer back in restores the earlier host;
// null makes Host() fall back to the null host.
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

TXString IHostUnits::LengthToDimensionText(double length)
{
    const DocumentUnits units = GetDocumentUnits();
    char text[96];
    if (IsFeetAndInchStyle(units) && units.unitsPerInch > 0) {
        // Whole feet, then the inches to a thousandth.
        const double inches = std::round(std::fabs(length) / units.unitsPerInch * 1000.0) / 1000.0;
        // Splitting after the rounding carries into feet: 11.9996 inches became 12, giving 1'0"
        // and not 12". With 25.4 units per inch, 1905 gives 75 inches, hence 6'3".
        const double feet = std::floor(inches / 12.0);
        const double rest = std::round((inches - feet * 12.0) * 1000.0) / 1000.0;
        const char* sign = length < 0 ? "-" : "";
        if (feet > 0)
            std::snprintf(text, sizeof text, "%s%.0f'%g\"", sign, feet, rest);
        else
            std::snprintf(text, sizeof text, "%s%g\"", sign, rest);
    } else {
        // Guards the division below against a zero accuracy.
        const double accuracy = units.storedAccuracy > 0 ? units.storedAccuracy : 1.0;
        // Rounded to ten thousandths of the stored accuracy, so sums like 0.1 + 0.2 print plainly.
        const double value = std::round(length / accuracy * 10000.0) / 10000.0 * accuracy;
        // A tiny negative length rounds to negative zero, which would print as "-0".
        std::snprintf(text, sizeof text, "%g", value == 0 ? 0.0 : value);
    }
    return TXString(text);
}
