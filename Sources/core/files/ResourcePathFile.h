#pragma once
// LWResourcePath.txt: where the data folder and the settings folder of a run lie, with its metric and
// imperial variants and the placeholders %APPDATA% and %PROGRAMPATH%; the folder check built on it
// (CheckProgramFolders and CheckProgramFoldersQuietly, declared with the program folders).

#include "sdk/TXString.h"

struct ResourcePathValues {
    TXString dataFolder;
    TXString settingsFolder;  // ends with "\"
    bool usesImperial = false;
};

// Reads the file: ResourcePath (empty when missing), DataPath (the default settings folder when missing,
// "\" appended), UsesImperial ("1" means imperial).
ResourcePathValues ReadResourcePathFile(const TXString& path);
// The same with both folder texts expanded.
ResourcePathValues ReadResourcePathFileExpanded(const TXString& path);
// The folder without a trailing "\" or "/"; a folder without one stays whole.
TXString WithoutTrailingSeparator(const TXString& folder);
// Replaces the file with the two folder lines, each without its trailing "\"; false (noted in the run log)
// when it could not be written.
bool WriteResourcePathFile(const TXString& path, const TXString& dataFolder, const TXString& settingsFolder);
// %APPDATA%: the user folder, %PROGRAMPATH%: the program folder, each without its last character;
// then every "/" becomes "\".
TXString ExpandPathPlaceholders(const TXString& text, const TXString& userFolder);

// The program folder's LWResourcePath.txt, else the user lw folder's; empty when neither exists.
TXString FindResourcePathFile();
// The file exists and its ResourcePath names an existing folder.
bool HasValidResourcePath();
// While the folders are ready: rewrites an existing LWResourcePath.txt with the new data folder. False
// only when that file could not be written.
bool StoreDataFolderPath(const TXString& dataFolder);

// The folder check: reads the file, checks the folders and the language, copies the default user
// resources on first use and migrates earlier resources. Answers whether the folders are ready.
bool ReadResourcePath(bool interactive);
// A ready check ends by opening the catalogue database, which imports the catalogue tables on a first
// start. The database lies above the folders, so it registers the opening here; unset, nothing opens.
void SetCatalogueDatabaseOpener(void (*open)());
// A ready check runs the migration of an earlier version's resources before the folders count as ready;
// its answer false fails the check. Registered by the library; unset, nothing is migrated.
void SetResourceMigration(bool (*migrate)());
// Copies "LWResourcePath Metric.txt" or "LWResourcePath Imperial.txt" of the user lw folder to target
// (asking when both exist, whatever the interactive flag). False when cancelled or nothing was copied.
bool ChooseResourcePathVariant(const TXString& targetPath, bool interactive);
// Copies the program's lindwerk\lw folder to the user lw folder; false when the copy failed.
bool CreateDefaultUserResources();
void ShowDataFolderNotAccessible(bool interactive);
void ShowResourcePathFileNotAccessible(const TXString& path, bool interactive);
// The folder check once per run (nothing when the folders are ready); answers whether they are.
bool InitResourcePath();
