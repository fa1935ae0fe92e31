#pragma once
// The automatic import of catalogue text files: article files dropped into the import folder replace the
// boards, coverings, edge bandings or finishes catalogue, or update fitting prices, one file per run.
// The import folder is named by "AutoImportPath" in Autoimport.txt (the program folder's, else the Dialogs
// folder's); without the file it is the host user folder.

#include "sdk/TXString.h"

class AutoImportTable;
class AVAutoImportListe;

// One import run, then the catalogue tables re-imported when a file was taken; answers whether one was.
bool RunAutomaticImport();

// One run: the Materials folder made when missing, then the first of Boards.txt, Coverings.txt,
// EdgeBandings.txt, Finishings.txt and FunctionalHardware.txt that is taken. True when one was.
bool ImportCatalogueTextFiles();

// Autoimport.txt: the program folder's when it exists, else the Dialogs folder's.
TXString AutoImportSettingsPath();
// The import folder, ending with "\"; empty when Autoimport.txt exists but cannot be read.
TXString GetAutoImportFolder();
// The folder that an Autoimport.txt at that path names, placeholders expanded.
TXString ReadAutoImportFolder(const TXString& settingsPath);
// Stores the folder (its trailing "\" dropped) as the only line of the existing Autoimport.txt; nothing
// when there is none. False only when the file could not be written (the earlier one stays).
bool SaveAutoImportFolder(const TXString& folder);

// Imports one material file into its target: false when there is no file, or when it could not be read or
// its catalogue file could not be written (the import file then stays for a later run). Taken files are
// removed, also when they held no article.
bool ImportCatalogueFile(const TXString& path, const AutoImportTable& target);
// Writes the articles as the target's catalogue text file and, once that file is complete, drops the
// target's table so that the next table import builds it from the file. Nothing for an empty list. False
// when the file could not be written: the earlier file and the table then stay as they were.
bool WriteArticlesToCatalogue(const AVAutoImportListe& list, const AutoImportTable& target);

bool ImportFunctionalHardware(const TXString& folder);
// Updates the fitting prices from the file, backs it up into the Backup folder and removes it. False when
// there is no file, or it could not be read (it then stays).
bool ImportFunctionalHardwareFrom(const TXString& folder, const TXString& name);
// Reads the file and updates the fitting prices in one transaction; false when the file could not be read.
bool ImportFunctionalHardwareFile(const TXString& path);
// The prices of the file when it exists; no backup, no removal (the replay of the backups).
void ImportFunctionalHardwareFileIfPresent(const TXString& folder, const TXString& name);
// The prices of every backup FunctionalHardware<n>.txt of the import folder's Backup folder, n from 1 to
// the count of files there, read in place (neither moved nor backed up again).
void ReplayFunctionalHardwareBackups();
// Copies FunctionalHardware.txt of the import folder into its Backup folder as FunctionalHardware<n>.txt,
// n the count of files there plus one, or the next number no file has yet.
void BackupFunctionalHardwareFile(const TXString& folder);
