#pragma once
// One migration of an earlier installation's resources into the current data folder: the copies with a
// log line for each step, the backups of the target folders and their restore after a failure, the
// material tables, the progress dialog and the run. The version migrators fill the slots.

#include <cstdint>
#include <memory>

#include "core/text/LWDictionary.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "tools/LWMigrationException.h"
#include "tools/LWMigrationLog.h"
#include "tools/MigrationJournal.h"

class IFileIdentifier;
class IFolderIdentifier;
class VWProgressDialog;

class LWResourcesMigrator {
public:
    LWResourcesMigrator();
    virtual ~LWResourcesMigrator();
    LWResourcesMigrator(const LWResourcesMigrator&) = delete;
    LWResourcesMigrator& operator=(const LWResourcesMigrator&) = delete;

    virtual void MigrateCamlinker() = 0;
    virtual void MigrateMaterials() = 0;
    virtual void MigrateFavorites() = 0;
    virtual void MigrateSettings() = 0;
    virtual void MigrateOther() = 0;
    virtual void MigrateKeyValueStore() = 0;
    virtual TXString GetVersion() = 0;
    virtual void FillBackupList(LWTXStringArray& list) = 0;

    // Returns for 0 and 1; otherwise logs "Throwing Exception" with the code and throws it.
    void CheckResult(int32_t code);
    // Point the identifier at source root + relative, else at its renamed form; false when the first is
    // missing and there is no other name; throws 51 when the other name is missing too.
    bool LocateSourceFile(IFileIdentifier& file, const TXString& relative);
    bool LocateSourceFolder(IFolderIdentifier& folder, const TXString& relative);

    void CopyFile(const TXString& relative, const TXString& destination);
    void CopyFolder(const TXString& relative, const TXString& destination, bool overwrite);
    void CopyFolderIfExists(const TXString& relative, const TXString& destination, bool overwrite);
    // CopyFolder; a failure is logged and the run goes on.
    void CopyFolderTolerant(const TXString& relative, const TXString& destination, bool overwrite);
    void CreateFolderChecked(const TXString& path);

    // Backs the folder up under a name no folder has yet: an earlier backup is never overwritten.
    void BackupFolder(TXString path);
    // Never throws; false when a backup made whole could not be copied back.
    bool RestoreFolder(TXString path);
    void BackupFolders();
    // False when a folder could not be put back: the journal stays for the next start.
    bool RestoreFolders();
    // A run that was stopped before it ended is put back (or, when it had ended, only its journal
    // removed); false when a folder could not be put back, after the failure alert.
    bool FinishInterruptedRun();

    // The four material tables re-imported from folder + "Materials\".
    void MigrateMaterialTables(const TXString& folder);

    void OpenProgress();
    void CloseProgress();
    // One run; true when it succeeded.
    bool Run();

    // The start of a migration.
    bool MigrateIfNeeded();
    bool FindSourceFolder();
    void SetSourceFolder(const TXString& path);
    bool AskForSourceFolder();
    void ForgetStatus();

    const TXString& GetSourceRoot() const { return fSourceRoot; }
    LWMigrationLog& GetLog() { return *fLog; }
    const LWTXStringArray& GetBackupList() const { return fBackupList; }
    void AddRename(const TXString& name, const TXString& alternative) { fRenames.Add(name, alternative); }

protected:
    // Progress texts and meter; nothing when no dialog is open.
    void SetPhase(int16_t controlText);
    void SetTopText(const TXString& text);
    void AdvanceMeter(int16_t steps);
    // A section header line and the phase name.
    void BeginSection(int16_t commonText, int16_t controlText);

private:
    bool FindRename(const TXString& relative, TXString& alternative) const;
    TXString MessageLine(int16_t commonText, const TXString& source, const TXString& destination) const;

    TXString fSourceRoot;
    LWDictionary<TXString, TXString> fRenames;
    std::unique_ptr<VWProgressDialog> fProgress;
    std::unique_ptr<LWMigrationLog> fLog;
    LWTXStringArray fBackupList;
    // What this run did to the listed folders, on disk while it runs.
    MigrationJournal fJournal;

    void WriteJournal();
    // Whether a journal's entry names a folder of the backup list and a backup beside it.
    bool IsListedEntry(const MigrationJournalEntry& entry) const;
};

// The record that says a migration failed and was reported, on the active document's header.
MCObjectHandle FindMigrationFailureMarker();
bool HasMigrationFailureMarker();
void RemoveMigrationFailureMarker();
void SetMigrationFailureMarker();
