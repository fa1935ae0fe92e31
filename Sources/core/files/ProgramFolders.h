#pragma once
// The data and settings folders of one command run, and the path builders of every kind of file.
// Folder texts end with "\" unless said otherwise. The record exists only between ResetProgramFolders
// and ReleaseProgramFolders.

#include <cstdint>

#include "sdk/IApplicationFolders.h"
#include "sdk/TXString.h"

struct ProgramFoldersRecord {
    char dataFolder[260];      // without a trailing "\"
    char settingsFolder[260];  // with a trailing "\"
    uint8_t usesImperial;
    uint32_t marker;           // Singleton::kLiveMarker live, Singleton::kDeadMarker released
    uint8_t ready;
};

// Record life.
void ResetProgramFolders();
void ReleaseProgramFolders();
bool IsProgramFoldersReady();
bool ProgramFoldersUseImperial();
bool HasProgramFolders();
ProgramFoldersRecord* GetProgramFoldersRecord();
// Stores folders (cut to 259 bytes) and flags; used by the resource-path check.
void StoreProgramFolders(const TXString& dataFolder, const TXString& settingsFolder, bool usesImperial, bool ready);
// The catalogue road: default folders created and marked ready; LWResourcePath.txt is not read.
void SetUpProgramFolders();
// The resource-path check with and without messages; both answer whether the folders are ready.
bool CheckProgramFolders();
bool CheckProgramFoldersQuietly();
// The resource-path check, unless the folders are ready already.
void EnsureProgramFolders();

// Folder texts.
TXString GetDataFolder();
TXString GetSettingsFolder();
TXString GetProgramFolder();
TXString GetUserFolder();
TXString GetUserFolder2();
TXString GetUserFolderRoot();
TXString GetUserFilePath(const TXString& name);
TXString GetUserLWFolder();
TXString GetDefaultSettingsFolder();
TXString GetResourcesFolderName();
TXString GetProgramResourceTree();

// Path builders.
TXString GetResourceFilePath(const TXString& name);
TXString GetFittingsFilePath(const TXString& name);
TXString GetMaterialsFilePath(const TXString& name);
TXString GetProgramConfigurationsFilePath(const TXString& name);
TXString GetProgramExportsFilePath(const TXString& name);
TXString GetDataFilePath(const TXString& name);
TXString GetFavoritesFilePath(const TXString& name);
TXString GetFavoritesSubPath(const TXString& name);
TXString GetConfigurationsFilePath(const TXString& name);
TXString GetConfigurationsSubPath(const TXString& name);
TXString GetDataConfigurationsFilePath(const TXString& name);
TXString GetExportDefinitionsFilePath(const TXString& name);
TXString GetExportDefinitionsSubPath(const TXString& name);
TXString GetComponentFiltersFilePath(const TXString& name);
TXString GetFramePartitionsFilePath(const TXString& name);
TXString GetSettingsFilePath(const TXString& name);
TXString GetSettingsSubPath(const TXString& name);
TXString GetCamlinkerFilePath(const TXString& name);
TXString GetCamlinkerSubPath(const TXString& name);
TXString GetExportsFilePath(const TXString& name);
TXString GetDataFittingsFilePath(const TXString& name);
TXString GetDataMaterialsFilePath(const TXString& name);
TXString GetDataMaterialsFilePath2(const TXString& name);
TXString GetMaterialsSubPath(const TXString& name);
TXString GetFittingsFilePathPreferData(const TXString& name);
TXString GetSettingsFolderFilePath(const TXString& name);
TXString GetDialogPreferencesPath(const TXString& name);
TXString GetImportResourcesPath(const TXString& name);
TXString GetDownloadsFilePath(const TXString& name);
TXString GetLogsFilePath(const TXString& name);
TXString GetDimensionTestsFolder();
TXString GetWorktopTestsFolder();
TXString GetMediaFilePath(const TXString& name);
// The same, empty when no Media folder holds the file.
TXString GetMediaImagePath(const TXString& name);

// Host folder kinds: 0 media root, 2 plug-ins, 4 workspaces start, 7 templates, 13 libraries.
// The host's folder of a kind, ending with "\"; empty when the host has none.
TXString GetHostFolder(int kind, EFolderTree tree = EFolderTree::Program);
TXString GetProgramPlugInsFolder();
TXString GetProgramPlugInsLWFolder();
TXString GetProgramTreeFolderKind4();
TXString GetProgramLibrariesFolder();
TXString GetUserPlugInsFolder();
TXString GetUserTemplatesFolder();
TXString GetUserWorkspacesFolder();
TXString GetUserLibrariesLWFolder();
TXString FindLibrariesLWFolder();
// The maker's "lw" folder in the host's library folders, ending with "\": the user's when it exists,
// else the program's.
TXString GetMakerLibraryFolder();
