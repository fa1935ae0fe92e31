#include "catalogue/MopsenDialog.h"

#include "catalogue/MopsenDialogPreferences.h"
#include "catalogue/services/LibraryConfig.h"
#include "core/CADIndexFile.h"
#include "core/FileOperations.h"
#include "core/FolderWalks.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"

namespace {
constexpr const char* kOpenGL = "OpenGL";
constexpr const char* kFastRenderworks = "Fast Renderworks";
constexpr const char* kWireframe = "Wireframe";
constexpr const char* kRightIsometric = "Right Isometric";
constexpr const char* kTop = "Top";
}  // namespace

void MopsenDialog::PresetPreviewTexture()
{
    fDefaultRenderText = Host().Application().IsRenderingModuleAvailable() ? kFastRenderworks : kOpenGL;
    fDefaultViewText = kRightIsometric;
}

void MopsenDialog::PresetPreview3D()
{
    PresetPreviewTexture();
    fPreviewModesEnabled = true;
}

void MopsenDialog::PresetPreview2D()
{
    fDefaultRenderText = kWireframe;
    fDefaultViewText = kTop;
    fPreviewModesEnabled = false;
}

void MopsenDialog::PresetPreviewKind18() { PresetPreview2D(); }

void MopsenDialog::ReadPreferences()
{
    MopsenDialogPreferences preferences(*this);
    preferences.ReadSelection();
    preferences.ReadCategorySettings();
}

void MopsenDialog::WritePreferences()
{
    MopsenDialogPreferences preferences(*this);
    preferences.WriteSelection();
    preferences.WriteCategorySettings();
}

void MopsenDialog::ChangeCategory(const TXString& category)
{
    MopsenDialogPreferences preferences(*this);
    preferences.WriteCategorySettings();
    fSelectedCategoryName = category;
    fSelectedCategory = int16_t(fCategories.Find(category));
    if (fSelectedCategory < 0)
        fSelectedCategory = 0;
    preferences.ReadCategorySettings();
    preferences.WriteSelection();
}

void MopsenDialog::ChangeLibrary(const TXString& library)
{
    MopsenDialogPreferences preferences(*this);
    preferences.WriteLibrarySelection();
    preferences.WriteCategorySettings();
    fCurrentLibrary = library;
    preferences.ReadLibrarySelection();
    preferences.ReadCategorySettings();
}

bool MopsenDialog::LoadLibraryRoots(const TXString& configFile)
{
    fConfigFile = configFile;
    LWTXStringArray entries;
    if (IsSafeLibraryPath(configFile))
        ReadLibraryConfig(GetLibraryFilePath(configFile), entries);
    const bool any = entries.GetSize() > 0 && ListResourceRootFolders().GetSize() > 0;
    for (const TXString& entry : entries)
        AddRootEntry(entry);
    return any && fAllowedCategories.GetSize() > 0;
}

void MopsenDialog::AddRootEntry(const TXString& entry)
{
    // Entries come from a file: one that would leave the library folders is skipped (and logged).
    if (entry.IsEmpty() || !IsSafeLibraryPath(entry))
        return;
    const size_t slash = entry.Find('/');
    if (slash == TXString::npos) {
        fLibraries.AppendUnique(entry);
        fCurrentLibrary = fLibraries.GetAt(0);
        for (const TXString& name : ListResourceSubFolders(entry))
            fAllowedCategories.Append(name);
        if (fAllowedCategories.GetSize() > 0)
            fSelectedCategoryName = fAllowedCategories.GetAt(0);
        return;
    }
    const TXString library(entry.view().substr(0, slash));
    fLibraries.AppendUnique(library);
    fCurrentLibrary = fLibraries.GetAt(0);
    TXString folder = entry;
    folder.ReplaceChar('/', '\\');
    CADResourceFileInFolderProcessor files;
    files.ProcessFolder(GetLibraryFilePath(folder), 0);
    if (files.GetNameCount() == 0)
        return;
    fAllowedCategories.AppendUnique(TXString(entry.view().substr(slash + 1)));
    fSelectedCategoryName = fAllowedCategories.GetAt(0);
}
