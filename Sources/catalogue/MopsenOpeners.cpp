// The ways the library browser is opened: one per kind of library, browse-everything and a named
// configuration file.

#include "catalogue/MopsenDialog.h"
#include "core/files/CADIndexFile.h"
#include "core/files/LibraryConfig.h"
#include "core/files/FileDialogs.h"
#include "core/text/ResourceStrings.h"
#include "fronts/builders/HandlePartRecords.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "shop/ShopClient.h"
#include "shop/UpdateCheck.h"

namespace {

// Render and view mode ids of the mode popups.
constexpr int16_t kRenderWireframe = 0;
constexpr int16_t kRenderOpenGL = 11;
constexpr int16_t kRenderFinalQuality = 14;

struct OpenerOptions {
    int16_t kind = 0;
    int16_t message = kMsgNoLibraries;
    bool updateCheck = true;
    bool single = false;
    void (*prepare)(MopsenDialog&) = nullptr;
};

LWTXStringArray RunConfigured(const TXString& configFile, const OpenerOptions& options, TXString* first = nullptr)
{
    if (options.updateCheck)
        CheckForUpdatesIfDue();
    MopsenDialog dialog;
    if (!dialog.LoadLibraryRoots(configFile)) {
        ShowInformMessagePair(options.message, kMsgInstallLibrariesAdvice);
        return LWTXStringArray();
    }
    if (options.prepare)
        options.prepare(dialog);
    if (options.single)
        dialog.SetSingleSelection(true);
    dialog.Run();
    if (first)
        *first = dialog.GetFirstChosenName();
    return dialog.GetChosenNames();
}

LWTXStringArray RunKind(const OpenerOptions& options) { return RunConfigured(LibraryConfigFileName(options.kind), options); }

}  // namespace

LWTXStringArray BrowseAllLibrariesForNames(bool single)
{
    // Nothing installed: the update check has nothing to look at either.
    if (CountLibraryFolders() == 0) {
        ShowInformMessagePair(kMsgNoLibraries, kMsgInstallLibrariesAdvice);
        return LWTXStringArray();
    }
    CheckForUpdatesIfDue();
    MopsenDialog dialog(true);
    dialog.SetSingleSelection(single);
    dialog.Run();
    return dialog.GetChosenNames();
}

void BrowseAllLibraries(bool single) { BrowseAllLibrariesForNames(single); }

bool RunLibraryBrowser()
{
    BrowseAllLibraries(false);
    return true;
}

void MoveChosenHandlesIntoFolder(const LWTXStringArray& names)
{
    IHostDocument& doc = Host().Document();
    const TXString folderName = GetHandleFolder();
    MCObjectHandle folder = folderName.IsEmpty() ? nullptr : doc.GetNamedObject(folderName);
    if (!folder || doc.GetObjectType(folder) != ObjectType::kSymbolFolder)
        return;
    // Handles from a library get their part records in the current form on the way into the folder.
    for (const TXString& name : names)
        if (MCObjectHandle handle = doc.GetNamedObject(name); handle && handle != folder) {
            NormaliseHandleRecords(handle);
            doc.AddToContainer(handle, folder);
        }
}

LWTXStringArray BrowseHandleLibraries(bool single)
{
    OpenerOptions options;
    options.kind = 1;
    options.message = kMsgHandleAccessFailed;
    options.single = single;
    const LWTXStringArray names = RunKind(options);
    if (names.GetSize() > 0)
        MoveChosenHandlesIntoFolder(names);
    return names;
}

LWTXStringArray BrowseTextureLibraries(bool single)
{
    OpenerOptions options;
    options.kind = 2;
    options.message = kMsgNoTextureLibraries;
    options.single = single;
    options.prepare = [](MopsenDialog& dialog) {
        dialog.AllowRenderMode(kRenderOpenGL);
        dialog.AllowRenderMode(kRenderFinalQuality);
        dialog.AllowViewMode(StandardView::kFront);
        dialog.AllowViewMode(StandardView::kRightIsometric);
    };
    const LWTXStringArray names = RunKind(options);
    if (names.GetSize() > 0) {
        ZURuraveVivazazu* textures = ZURuraveVivazazu::GetInstance();
        textures->Clear();
        textures->Load();
    }
    return names;
}

LWTXStringArray BrowseHatchLibraries(bool single)
{
    OpenerOptions options;
    options.kind = 4;
    options.message = kMsgNoHatchLibraries;
    options.single = single;
    options.prepare = [](MopsenDialog& dialog) {
        dialog.AllowRenderMode(kRenderWireframe);
        dialog.AllowViewMode(StandardView::kFront);
    };
    return RunKind(options);
}

namespace {
LWTXStringArray BrowsePlain(int16_t kind, bool single)
{
    OpenerOptions options;
    options.kind = kind;
    options.single = single;
    return RunKind(options);
}
}  // namespace

LWTXStringArray BrowseCabinetObjectLibraries(bool single) { return BrowsePlain(3, single); }
LWTXStringArray BrowseLegLevellerLibraries(bool single) { return BrowsePlain(8, single); }
LWTXStringArray BrowseFrontClipLibraries(bool single) { return BrowsePlain(11, single); }
LWTXStringArray BrowseLockLibraries(bool single) { return BrowsePlain(12, single); }

LWTXStringArray BrowseSuspensionBracketLibraries(bool single)
{
    // Runs the update check like every other opener (a settled decision).
    return BrowsePlain(14, single);
}

LWTXStringArray BrowseKitchenSinkLibraries(bool single)
{
    CheckForUpdatesIfDue();
    MopsenDialog dialog;
    if (!dialog.LoadLibraryRoots(LibraryConfigFileName(10))) {
        ShowInformMessagePair(kMsgNoLibraries, kMsgInstallLibrariesAdvice);
        return LWTXStringArray();
    }
    dialog.SetSingleSelection(single);
    dialog.fCurrentLibrary = dialog.fLibraries.GetAt(0);
    dialog.fSelectedCategoryName = dialog.fAllowedCategories.GetAt(0);
    dialog.CreateResourceList();
    const bool any = dialog.GetResourceCount() > 0;
    dialog.DeleteResourceList();
    if (!any)
        return BrowseAllLibrariesForNames(single);
    dialog.Run();
    dialog.ImportCompanionOfFirstChoice();
    return dialog.GetChosenNames();
}

void BrowseConfiguredLibraries(const TXString& configFile)
{
    OpenerOptions options;
    options.single = true;
    RunConfigured(configFile, options);
}

TXString ChooseConfiguredResource(const TXString& configFile)
{
    OpenerOptions options;
    options.single = true;
    TXString first;
    RunConfigured(configFile, options, &first);
    return first;
}
