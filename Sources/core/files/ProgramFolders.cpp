#include "core/files/ProgramFolders.h"

#include <algorithm>
#include <cstring>

#include "core/files/FileOperations.h"
#include "core/text/ResourceStrings.h"
#include "core/settings/Singleton.h"
#include "core/text/StringIds.h"
#include "core/files/CreateFolderIfMissing.h"
#include "sdk/IApplicationFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostMemory.h"

namespace {

ProgramFoldersRecord* gFolders = nullptr;

constexpr size_t kFolderField = sizeof(ProgramFoldersRecord::dataFolder);

void StoreField(char (&field)[kFolderField], const TXString& text)
{
    // Paths longer than 259 bytes are cut when stored.
    const size_t n = std::min(text.GetLength(), kFolderField - 1);
    std::memcpy(field, text.c_str(), n);
    field[n] = '\0';
}

TXString Sub(int16_t nameId)
{
    return GetNameString(nameId) + "\\";
}

}  // namespace

void ResetProgramFolders()
{
    // A previous record is not freed: a run that ended early left it to the host's partition.
    gFolders = static_cast<ProgramFoldersRecord*>(Host().Memory().Allocate(sizeof(ProgramFoldersRecord)));
    if (!gFolders)
        return;
    gFolders->dataFolder[0] = '\0';
    gFolders->settingsFolder[0] = '\0';
    gFolders->usesImperial = 0;
    gFolders->ready = 0;
    gFolders->marker = Singleton::kLiveMarker;
}

void ReleaseProgramFolders()
{
    if (!gFolders)
        return;
    gFolders->marker = Singleton::kDeadMarker;
    gFolders->ready = 0;
    Host().Memory().Free(gFolders);
    gFolders = nullptr;
}

bool HasProgramFolders() { return gFolders != nullptr; }
ProgramFoldersRecord* GetProgramFoldersRecord() { return gFolders; }
bool IsProgramFoldersReady() { return gFolders && gFolders->ready; }
bool ProgramFoldersUseImperial() { return gFolders && gFolders->usesImperial; }

void StoreProgramFolders(const TXString& dataFolder, const TXString& settingsFolder, bool usesImperial, bool ready)
{
    if (!gFolders)
        return;
    StoreField(gFolders->dataFolder, dataFolder);
    StoreField(gFolders->settingsFolder, settingsFolder);
    gFolders->usesImperial = usesImperial ? 1 : 0;
    gFolders->ready = ready ? 1 : 0;
}

void SetUpProgramFolders()
{
    if (!gFolders || gFolders->ready)
        return;
    const TXString lw = GetUserLWFolder();
    const TXString resources = lw + GetResourcesFolderName();
    CreateFolderIfMissing(lw);
    CreateFolderIfMissing(resources);
    CreateFolderIfMissing(GetDefaultSettingsFolder());
    CreateFolderIfMissing(GetLogsFilePath(TXString()));
    CreateFolderIfMissing(GetDefaultSettingsFolder() + Sub(kNameDialogs));
    StoreProgramFolders(resources, GetDefaultSettingsFolder(), false, true);
}

TXString GetDataFolder()
{
    if (gFolders && gFolders->dataFolder[0] == '\0')
        CheckProgramFoldersQuietly();
    if (!gFolders || gFolders->dataFolder[0] == '\0')
        return TXString(".\\");
    return TXString(gFolders->dataFolder) + "\\";
}

TXString GetSettingsFolder()
{
    if (gFolders && gFolders->settingsFolder[0] == '\0')
        CheckProgramFoldersQuietly();
    if (!gFolders || gFolders->settingsFolder[0] == '\0')
        return TXString(".\\");
    return TXString(gFolders->settingsFolder);
}

TXString GetProgramFolder()
{
    auto folders = QueryHostInterface<IApplicationFolders>();
    return folders ? folders->GetProgramFolder() : TXString();
}

TXString GetUserFolder()
{
    auto folders = QueryHostInterface<IApplicationFolders>();
    return folders ? folders->GetUserFolder() : TXString();
}

TXString GetUserFolder2() { return GetUserFolder(); }

TXString GetUserFolderRoot()
{
    const TXString user = GetUserFolder();
    const size_t at = user.Find('\\');
    return at == TXString::npos ? user : user.Left(at + 1);
}

TXString GetUserFilePath(const TXString& name) { return GetUserFolder() + name; }
TXString GetUserLWFolder() { return GetUserFolder() + "lw\\"; }
TXString GetDefaultSettingsFolder() { return GetUserLWFolder() + "Data\\"; }
TXString GetResourcesFolderName() { return GetNameString(kNameLWResources); }

TXString GetProgramResourceTree()
{
    return GetProgramFolder() + Sub(kNameLindwerk) + "lw\\" + Sub(kNameLWResources);
}

TXString GetResourceFilePath(const TXString& name) { return GetProgramResourceTree() + name; }
TXString GetFittingsFilePath(const TXString& name) { return GetProgramResourceTree() + Sub(kNameFittings) + name; }
TXString GetMaterialsFilePath(const TXString& name) { return GetProgramResourceTree() + Sub(kNameMaterials) + name; }
TXString GetProgramConfigurationsFilePath(const TXString& name)
{
    return GetProgramResourceTree() + Sub(kNameConfigurations) + name;
}
TXString GetProgramExportsFilePath(const TXString& name) { return GetProgramResourceTree() + Sub(kNameExports) + name; }

TXString GetDataFilePath(const TXString& name) { return GetDataFolder() + name; }
TXString GetFavoritesSubPath(const TXString& name) { return Sub(kNameFavorites) + name; }
TXString GetFavoritesFilePath(const TXString& name) { return GetDataFolder() + GetFavoritesSubPath(name); }
TXString GetConfigurationsSubPath(const TXString& name) { return Sub(kNameConfigurations) + name; }
TXString GetConfigurationsFilePath(const TXString& name) { return GetDataFolder() + GetConfigurationsSubPath(name); }
TXString GetDataConfigurationsFilePath(const TXString& name) { return GetConfigurationsFilePath(name); }
TXString GetExportDefinitionsSubPath(const TXString& name)
{
    return Sub(kNameConfigurations) + Sub(kNameExportDefinitions) + name;
}
TXString GetExportDefinitionsFilePath(const TXString& name)
{
    return GetDataFolder() + GetExportDefinitionsSubPath(name);
}
TXString GetComponentFiltersFilePath(const TXString& name)
{
    return GetDataFolder() + Sub(kNameConfigurations) + Sub(kNameComponentFilters) + name;
}
TXString GetFramePartitionsFilePath(const TXString& name)
{
    return GetDataFolder() + Sub(kNameConfigurations) + Sub(kNameFramePartitions) + name;
}
TXString GetSettingsSubPath(const TXString& name) { return Sub(kNameSettings) + name; }
TXString GetSettingsFilePath(const TXString& name) { return GetDataFolder() + GetSettingsSubPath(name); }
TXString GetCamlinkerSubPath(const TXString& name) { return Sub(kNameCamlinker) + name; }
TXString GetCamlinkerFilePath(const TXString& name) { return GetDataFolder() + GetCamlinkerSubPath(name); }
TXString GetExportsFilePath(const TXString& name) { return GetDataFolder() + Sub(kNameExports) + name; }
TXString GetDataFittingsFilePath(const TXString& name) { return GetDataFolder() + Sub(kNameFittings) + name; }
TXString GetMaterialsSubPath(const TXString& name) { return Sub(kNameMaterials) + name; }
TXString GetDataMaterialsFilePath(const TXString& name) { return GetDataFolder() + GetMaterialsSubPath(name); }
TXString GetDataMaterialsFilePath2(const TXString& name) { return GetDataMaterialsFilePath(name); }

TXString GetFittingsFilePathPreferData(const TXString& name)
{
    const TXString data = GetDataFittingsFilePath(name);
    return FolderExists(data) ? data : GetFittingsFilePath(name);
}

TXString GetSettingsFolderFilePath(const TXString& name) { return GetSettingsFolder() + name; }
TXString GetDialogPreferencesPath(const TXString& name) { return GetSettingsFolder() + Sub(kNameDialogs) + name; }
TXString GetImportResourcesPath(const TXString& name) { return GetSettingsFolder() + Sub(kNameImportResources) + name; }
TXString GetDownloadsFilePath(const TXString& name) { return GetSettingsFolder() + Sub(kNameDownloads) + name; }
TXString GetLogsFilePath(const TXString& name) { return GetDefaultSettingsFolder() + Sub(kNameLogs) + name; }
TXString GetDimensionTestsFolder() { return GetDataFolder() + "..\\BemassungsTests\\"; }
TXString GetWorktopTestsFolder() { return GetDataFolder() + "..\\ArbeitsplattenTests\\"; }

TXString GetMediaFilePath(const TXString& name)
{
    const TXString user = GetUserLWFolder() + "Media\\" + name;
    if (FileExists(user))
        return user;
    TXString program = GetHostFolder(0, EFolderTree::Program) + "lindwerk/Media/";
    program.ReplaceChar('/', '\\');
    program += name;
    if (FileExists(program))
        return program;
    return name;
}

TXString GetMediaImagePath(const TXString& name)
{
    const TXString path = GetMediaFilePath(name);
    return path.EqualExact(name.view()) ? TXString() : path;
}

TXString GetHostFolder(int kind, EFolderTree tree)
{
    auto folders = QueryHostInterface<IApplicationFolders>();
    return folders ? folders->GetFolder(kind, tree) : TXString();
}

TXString GetProgramPlugInsFolder() { return GetHostFolder(2, EFolderTree::Program); }
TXString GetProgramPlugInsLWFolder() { return GetProgramPlugInsFolder() + "lw"; }
TXString GetProgramTreeFolderKind4() { return GetHostFolder(4, EFolderTree::Program); }
TXString GetProgramLibrariesFolder() { return GetHostFolder(13, EFolderTree::Program); }
TXString GetUserPlugInsFolder() { return GetHostFolder(2, EFolderTree::User); }
TXString GetUserTemplatesFolder() { return GetHostFolder(7, EFolderTree::User); }
TXString GetUserWorkspacesFolder() { return GetHostFolder(4, EFolderTree::User); }
TXString GetUserLibrariesLWFolder() { return GetHostFolder(13, EFolderTree::User) + "lw"; }

TXString FindLibrariesLWFolder()
{
    const TXString program = GetProgramLibrariesFolder() + "lw";
    if (!GetProgramLibrariesFolder().IsEmpty() && FolderExists(program))
        return program;
    const TXString userLibraries = GetHostFolder(13, EFolderTree::User);
    if (!userLibraries.IsEmpty() && FolderExists(userLibraries))
        return userLibraries + "lw";
    return TXString();
}

TXString GetMakerLibraryFolder()
{
    const TXString user = GetUserLibrariesLWFolder() + "\\";
    if (!GetHostFolder(13, EFolderTree::User).IsEmpty() && FolderExists(user))
        return user;
    return GetProgramLibrariesFolder() + "lw\\";
}
