/*
 * Registers the library's interface objects with the installed host and records their ids as
 * components. The tracker and the text access are built at once and shared by every lookup, while
 * the frame and worktop objects are made at their first lookup and kept from then on. Both
 * functions that register interfaces return without effect when no host is installed. A document
 * listener passes notifications on inside a library entry, and a script function runs the material
 * chooser through the host's own interface lookup.
 */
#include "registration/InterfaceComponents.h"

#include <memory>
#include <string>

#include "cabinet/object/DocumentChangedStateListener.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "database/tables/DataTracker.h"
#include "interfaces/ArcSmoother.h"
#include "exchange/ProfactoExport.h"
#include "materials/DocumentPreparation.h"
#include "materials/CMaterialDialog.h"
#include "model/records/ClassesManager.h"
#include "registration/CLWPolyRahmen.h"
#include "registration/CLWWorktop.h"
#include "registration/RegistrationForm.h"
#include "sdk/IHost.h"
#include "sdk/IResourceTextAccess.h"
#include "sdk/IScriptLibrary.h"
#include "tools/CompanionInterfacesRegistration.h"

namespace {

// The host calls the listener outside any entry of the library: each notification runs as one. A
// notification never starts the program's first-start set-up: before the resource path is set up there
// is no tracker to bring up to date.
class DocumentListenerEntry : public DocumentChangedStateListener {
public:
    void OnStateNotification(IObjUpdateSupportContext& context) override
    {
        // The base version is called by its qualified name; a plain call would come back to this
        // override and recurse without end. The 0 is the answer to RunLibraryEntry, as the
        // notification itself returns nothing.
        RunLibraryEntry(context.GetHost(), "document notification", [&]() -> int32_t {
            if (HasValidResourcePath())
                DocumentChangedStateListener::OnStateNotification(context);
            return 0;
        });
    }
};

// The library's text lists through the resource-text interface.
class ResourceTextAccess : public IResourceTextAccess {
public:
    TXString GetText(int16_t list, int16_t index) override { return GetResourceString(list, index); }
};

void MaterialDialogScript(ScriptArgTable& args)
{
    const int32_t variant = args.Arg(0).GetLongInt();
    const TXString folder = args.Arg(1).GetString();
    // A document that cannot be prepared ends the script before any result text is set.
    if (!PrepareDocument())
        return;
    const std::shared_ptr<IMaterialDialog> dialog = QueryHostInterface<IMaterialDialog>();
    if (!dialog) {
        args.Result().SetString("no interface");
        return;
    }
    MaterialDialogValues values;
    // The defaults file takes the folder's name with an ending added, so it lies beside the folder
    // and not in it: "Oak" gives "Oak.txt".
    const TXString defaultFile = folder + ".txt";
    // AddRef and Release bracket the run, so an early return added between them would leave the
    // count one too high.
    dialog->AddRef();
    // Only 1 and 2 pick a reduced dialog; any other number, 0 included, runs the one with all
    // sections.
    const int32_t result = variant == 1   ? dialog->RunBoardDialog(&values, defaultFile, folder)
                           : variant == 2 ? dialog->RunBoardAndCoveringsDialog(&values, defaultFile, folder)
                                          : dialog->RunMaterialDialog(&values, defaultFile, folder);
    dialog->Release();
    args.Result().SetString(result == kMaterialDialogOK ? "OK: " + DescribeMaterialValues(values) : TXString("cancelled"));
}

// Registers a factory that makes the object on the first lookup and returns the same one
// afterwards. The pointer sits in a shared slot, so copies of the lambda still fill and read one
// slot and cannot make a second object. The slot also keeps the object alive between lookups. The
// host pointer is stored raw and is handed to the constructor only at that first lookup, so it
// must still be valid then.
template <class Object>
void RegisterLazily(IHost* host, VWIID iid)
{
    auto made = std::make_shared<std::shared_ptr<Object>>();
    host->RegisterInterface(iid, [host, made]() -> std::shared_ptr<IVWUnknown> {
        if (!*made)
            *made = std::make_shared<Object>(host);
        return *made;
    });
}

}  // namespace

void RegisterObjectPaneInterfaces()
{
    IHost* host = GetInstalledHost();
    if (!host)
        return;
    RegisterLazily<CLWPolyRahmen>(host, IID_LWPolyRahmen);
    RegisterLazily<CLWWorktop>(host, IID_LWWorktop);
}

void RegisterMaterialDialogScript() { SetUnitPluginHandler("materialDialog", MaterialDialogScript); }

void RegisterInterfaceComponents(std::vector<PluginComponent>& components)
{
    IHost* host = GetInstalledHost();
    if (!host)
        return;
    // One tracker serves the host for as long as it keeps the library.
    auto tracker = std::make_shared<DataTracker>(host);
    // The lambda's own copy of the pointer keeps the tracker alive after this function returns.
    host->RegisterInterface(IID_DataTracker, [tracker]() -> std::shared_ptr<IVWUnknown> { return tracker; });
    components.push_back({EComponentKind::Interface, std::string(IID_DataTracker), 0});
    RegisterProfactoExport();
    // RegisterProfactoExport gets no component list, so the id is added here; the same holds for
    // the classes manager, the material dialog and the arc smoother below.
    components.push_back({EComponentKind::Interface, std::string(IID_DataTrackerConsumer), 0});
    RegisterClassesManager(host);
    components.push_back({EComponentKind::Interface, std::string(IID_ClassesManager), 0});
    // The listener is handed over as update support and not under an interface id, so it adds no
    // component.
    host->PluginObjects().AddUpdateSupport(std::make_shared<DocumentListenerEntry>());
    auto texts = std::make_shared<ResourceTextAccess>();
    host->RegisterInterface(IResourceTextAccess::kIID, [texts]() -> std::shared_ptr<IVWUnknown> { return texts; });
    components.push_back({EComponentKind::Interface, std::string(IResourceTextAccess::kIID), 0});
    RegisterMaterialDialog(host);
    components.push_back({EComponentKind::Interface, std::string(IMaterialDialog::kIID), 0});
    RegisterArcSmoother(*host);
    components.push_back({EComponentKind::Interface, std::string(IID_ArcSmoother), 0});
    // These two ids are only listed here. Their objects are registered by
    // RegisterObjectPaneInterfaces, so both functions have to run for the list to match the host's
    // registry.
    components.push_back({EComponentKind::Interface, std::string(IID_LWPolyRahmen), 0});
    components.push_back({EComponentKind::Interface, std::string(IID_LWWorktop), 0});
    RegisterCompanionInterfaces(host, components);
}
