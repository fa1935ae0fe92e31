/*
 * Runs a migration so that a failure can be undone: the target folders are backed up, the
 * version's steps overwrite them, and a thrown LWMigrationException makes Run copy the backups
 * back. A journal on disk holds a state for each folder handled, written around the disk steps, so
 * that FinishInterruptedRun can do the same restore at a later start. Steps report failure through
 * CheckResult, which logs the code and throws. Both ways back share the backup list, the journal
 * and RestoreFolder, which decides by the recorded state what may be deleted or copied.
 */
#include "tools/LWResourcesMigrator.h"

#include <string>

#include "core/files/DebugTrace.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteRowPriceTable.h"
#include "dialogs/VWProgressDialog.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

// Common texts (list 12020).
constexpr int16_t kTxtBackingUp = 21630;
constexpr int16_t kTxtCopyingFile = 21631;
constexpr int16_t kTxtCopyingFolder = 21632;
constexpr int16_t kTxtThrowingException = 21633;
constexpr int16_t kTxtRestoring = 21637;
// Control texts (list 11529).
constexpr int16_t kCtlBackupFolders = 19824;
constexpr int16_t kCtlCancellingMigration = 19828;
// Dialog titles (list 11525).
constexpr int16_t kTitleMigrating = 19818;

constexpr int16_t kMeterMaximum = 70;
constexpr size_t kMarkerSize = 44;  // the record prefix alone
constexpr uint32_t kMarkerTag = (uint32_t('L') << 24) | (uint32_t('W') << 16) | (uint32_t('M') << 8) | uint32_t('I');

// FreeBackupPath builds names with this suffix and IsBackupName checks them with it. After a
// change, journal entries written with the old suffix would be ignored and their folders not put
// back.
const char* const kBackupSuffix = "-Backup";
const char* const kDuplicateLabel = "  DuplicateOnDisk";
const char* const kInterruptedRunLine = "\n\nRestoreInterruptedMigration\n\n";
// Later backups of a folder are numbered from 2; past the last number a run does not start.
constexpr int kLastBackupNumber = 999;

// There are two success codes, and comparing with just one of them would turn a good result into a
// failure.
bool Succeeded(int32_t code) { return code == kFilingResult::kNoErr || code == kFilingResult::kOK; }

// Backup names are made by appending to the path. With the separator left on, "C:\Data\Settings\"
// would give "C:\Data\Settings\-Backup", a folder inside the one being backed up, instead of one
// beside it. One separator at most is removed.
TXString WithoutFinalSeparator(TXString path)
{
    if (path.GetLast() == '\\')
        path.Truncate(path.GetLength() - 1);
    return path;
}

// "C:\Data\Favorites\" gives "Favorites"; a path without a separator comes back whole.
TXString LastName(const TXString& path)
{
    const TXString bare = WithoutFinalSeparator(path);
    const size_t at = bare.ReverseFind('\\');
    return at == TXString::npos ? bare : bare.Mid(at + 1);
}

// A plain file under the name blocks it as well as a folder does.
bool PathTaken(const TXString& path) { return FolderExists(path) || FileExists(path); }

// "<path>-Backup", or the first of "<path>-Backup 2", "-Backup 3"... that is free; empty when none is.
TXString FreeBackupPath(const TXString& path)
{
    const TXString first = path + kBackupSuffix;
    if (!PathTaken(first))
        return first;
    // With "Main-Backup" and "Main-Backup 2" on disk the result is "Main-Backup 3"; the last name
    // tried ends in 999.
    for (int number = 2; number <= kLastBackupNumber; ++number) {
        const TXString numbered = first + " " + TXString(std::to_string(number));
        if (!PathTaken(numbered))
            return numbered;
    }
    // BackupFolder turns the empty path into a failing result, so the run stops before the
    // version's steps change anything.
    return TXString();
}

// Accepts the names FreeBackupPath can make for this folder. The name comes from a journal file
// and is later used for deleting and copying, so nothing else may pass.
bool IsBackupName(const TXString& folder, const TXString& backup)
{
    const TXString first = folder + kBackupSuffix;
    if (backup.EqualExact(first.view()))
        return true;
    const std::string name = backup.bytes();
    const std::string prefix = first.bytes() + " ";
    // The size test leaves at least one character after the prefix, which number.front() below
    // relies on.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string number = name.substr(prefix.size());
    // For "Main-Backup 12" the rest is "12" and passes. "012" fails on its leading zero, "1000" on
    // its length, and "2\x" on a character that is no digit, so the name cannot lead into another
    // folder.
    return number.size() <= 3 && number.front() != '0' &&
           number.find_first_not_of("0123456789") == std::string::npos;
}

int DeleteFolderPath(const TXString& path)
{
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder || !folder->Set(path))
        return kFilingResult::kBadPathSpecified;
    return folder->DeleteOnDisk();
}

}  // namespace

LWResourcesMigrator::LWResourcesMigrator() : fLog(std::make_unique<LWMigrationLog>()) {}

// Defined here because the header only forward-declares VWProgressDialog, and its unique_ptr needs
// the complete type to delete it.
LWResourcesMigrator::~LWResourcesMigrator() = default;

TXString LWResourcesMigrator::MessageLine(int16_t commonText, const TXString& source, const TXString& destination) const
{
    TXString line = GetCommonString(commonText);
    line.ReplaceExact("%SOURCE%", source.view());
    line.ReplaceExact("%DESTINATION%", destination.view());
    return line;
}

void LWResourcesMigrator::SetPhase(int16_t controlText)
{
    // The dialog is optional: FinishInterruptedRun opens none itself, yet its restore goes through
    // these progress helpers.
    if (fProgress)
        fProgress->SetBottomText(GetControlString(controlText));
}

void LWResourcesMigrator::SetTopText(const TXString& text)
{
    if (fProgress)
        fProgress->SetTopText(text);
}

void LWResourcesMigrator::AdvanceMeter(int16_t steps)
{
    if (fProgress)
        fProgress->AdvanceMeterAndRefresh(steps);
}

void LWResourcesMigrator::BeginSection(int16_t commonText, int16_t controlText)
{
    fLog->AddLine(GetCommonString(commonText));
    SetPhase(controlText);
}

// The code is logged before the throw, so the log keeps the reason even when CopyFolderTolerant
// swallows the exception.
void LWResourcesMigrator::CheckResult(int32_t code)
{
    if (Succeeded(code))
        return;
    fLog->AddResult(GetCommonString(kTxtThrowingException), code);
    throw LWMigrationException(code);
}

// The first matching name wins, compared without regard to case. The whole relative name must
// match, so a rename of "Main" does not cover "Main.txt". The alternative stays untouched when
// nothing matches.
bool LWResourcesMigrator::FindRename(const TXString& relative, TXString& alternative) const
{
    for (int32_t i = 0; i < fRenames.GetCount(); ++i) {
        if (fRenames.GetKeyAt(i).EqualNoCase(relative.view())) {
            alternative = fRenames.GetValueAt(i);
            return true;
        }
    }
    return false;
}

// After a false answer the identifier still points at the first path, so a caller that goes on
// works with a file that is not there.
bool LWResourcesMigrator::LocateSourceFile(IFileIdentifier& file, const TXString& relative)
{
    file.Set(fSourceRoot + relative);
    if (file.ExistsOnDisk())
        return true;
    TXString alternative;
    if (!FindRename(relative, alternative))
        return false;
    file.Set(fSourceRoot + alternative);
    if (file.ExistsOnDisk())
        return true;
    // Thrown directly and not through CheckResult, so the log gets no result line for it; the last
    // line there is the one the copy method wrote before the search.
    throw LWMigrationException(kFilingResult::kFileNotFound);
}

bool LWResourcesMigrator::LocateSourceFolder(IFolderIdentifier& folder, const TXString& relative)
{
    folder.Set(fSourceRoot + relative);
    if (folder.ExistsOnDisk())
        return true;
    TXString alternative;
    if (!FindRename(relative, alternative))
        return false;
    folder.Set(fSourceRoot + alternative);
    if (folder.ExistsOnDisk())
        return true;
    throw LWMigrationException(kFilingResult::kFileNotFound);
}

void LWResourcesMigrator::CopyFile(const TXString& relative, const TXString& destination)
{
    // Logged before the source is looked up, so a step that throws can still be found in the log.
    fLog->AddLine(MessageLine(kTxtCopyingFile, fSourceRoot + relative, destination));
    AdvanceMeter(1);
    auto source = QueryHostInterface<IFileIdentifier>();
    auto target = QueryHostInterface<IFileIdentifier>();
    if (!source || !target)
        CheckResult(kFilingResult::kUnknownError);
    const bool exists = LocateSourceFile(*source, relative);
    fLog->AddFlag("  Source exists", exists);
    target->Set(destination);
    const bool destinationExists = target->ExistsOnDisk();
    SetTopText(target->GetFileName());
    fLog->AddFlag("  Destination exists", destinationExists);
    if (destinationExists)
        target->DeleteOnDisk();
    const int32_t code = source->DuplicateOnDisk(destination, true);
    // The check comes before the log line, so a "DuplicateOnDisk" line from here stands for a copy
    // that succeeded; a failure shows as the exception line instead.
    CheckResult(code);
    fLog->AddResult(kDuplicateLabel, code);
}

void LWResourcesMigrator::CopyFolder(const TXString& relative, const TXString& destination, bool overwrite)
{
    fLog->AddLine(MessageLine(kTxtCopyingFolder, fSourceRoot + relative, destination));
    AdvanceMeter(1);
    auto source = QueryHostInterface<IFolderIdentifier>();
    if (!source)
        CheckResult(kFilingResult::kUnknownError);
    LocateSourceFolder(*source, relative);
    SetTopText(source->GetName());
    // An overwritten folder is removed whole first, so files that only the old one held do not mix
    // with the copied ones.
    if (overwrite && FolderExists(destination))
        DeleteFolderPath(destination);
    const int32_t code = source->DuplicateOnDiskAs(destination, overwrite);
    CheckResult(code);
    fLog->AddResult(kDuplicateLabel, code);
}

// Only a source without a registered rename may be missing. When a rename exists and that folder
// is missing too, LocateSourceFolder still throws. Unlike CopyFolder, this method does not delete
// the destination itself.
void LWResourcesMigrator::CopyFolderIfExists(const TXString& relative, const TXString& destination, bool overwrite)
{
    const TXString line = MessageLine(kTxtCopyingFolder, fSourceRoot + relative, destination);
    fLog->AddLine(line);
    AdvanceMeter(1);
    auto source = QueryHostInterface<IFolderIdentifier>();
    if (!source)
        CheckResult(kFilingResult::kUnknownError);
    if (!LocateSourceFolder(*source, relative)) {
        WriteDebugTrace(line + "- Source Folder not found");
        return;
    }
    SetTopText(source->GetName());
    const int32_t code = source->DuplicateOnDiskAs(destination, overwrite);
    CheckResult(code);
    fLog->AddResult(kDuplicateLabel, code);
}

void LWResourcesMigrator::CopyFolderTolerant(const TXString& relative, const TXString& destination, bool overwrite)
{
    // Only LWMigrationException is swallowed; any other exception passes through to the caller.
    try {
        CopyFolder(relative, destination, overwrite);
    } catch (const LWMigrationException&) {
        // An optional folder of the earlier installation: its lines stay in the log.
    }
}

void LWResourcesMigrator::CreateFolderChecked(const TXString& path)
{
    // CreateFolderPath gives only yes or no, so the log shows a general code and not the cause.
    CheckResult(CreateFolderPath(path) ? kFilingResult::kOK : kFilingResult::kUnknownError);
}

bool LWResourcesMigrator::IsListedEntry(const MigrationJournalEntry& entry) const
{
    bool listed = false;
    // The match is exact, case included, with the final separator removed from the listed path,
    // since BackupFolder stores paths that way.
    for (size_t i = 0; i < fBackupList.GetSize(); ++i)
        listed = listed || WithoutFinalSeparator(fBackupList.GetAt(i)).EqualExact(entry.folder.view());
    // A Missing entry carries an empty backup name, which IsBackupName would reject, so being
    // listed is enough for it.
    if (!listed || entry.state == MigrationJournalEntry::State::Missing)
        return listed;
    return IsBackupName(entry.folder, entry.backup);
}

void LWResourcesMigrator::WriteJournal()
{
    // A journal that cannot be written ends the run like any failed step, so no folder is changed
    // without a record of it.
    CheckResult(WriteMigrationJournal(fJournal) ? kFilingResult::kOK : kFilingResult::kDiskFull);
}

// Moves a folder's journal entry from Copying to Kept around the copy, or records Missing when
// there is no folder. RestoreFolder depends on these states being on disk at the right moment.
void LWResourcesMigrator::BackupFolder(TXString path)
{
    path = WithoutFinalSeparator(path);
    const TXString backup = FreeBackupPath(path);
    // When no name is free the line shows the plain "-Backup" name, so the log still tells what
    // was attempted.
    fLog->AddLine(MessageLine(kTxtBackingUp, path, backup.IsEmpty() ? path + kBackupSuffix : backup));
    AdvanceMeter(1);
    SetTopText(LastName(path));
    // A folder the data folder does not have yet (a fresh one has no Camlinker) has nothing to keep: the
    // restore removes what the run put there.
    if (!FolderExists(path)) {
        fLog->AddFlag("  Source exists", false);
        fJournal.entries.push_back({MigrationJournalEntry::State::Missing, path, TXString()});
        WriteJournal();
        return;
    }
    // Tested after the missing-folder case, since a folder that does not exist needs no backup
    // name.
    if (backup.IsEmpty())
        CheckResult(kFilingResult::kAccessDenied);
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder)
        CheckResult(kFilingResult::kUnknownError);
    folder->Set(path);
    // On disk before the copy starts, so a copy cut short is known for what it is.
    fJournal.entries.push_back({MigrationJournalEntry::State::Copying, path, backup});
    WriteJournal();
    const int32_t code = folder->DuplicateOnDiskAs(backup, true);
    CheckResult(code);
    // Kept is set only after the copy passed its check, because for this state RestoreFolder
    // deletes the target folder and copies the backup over it.
    fJournal.Find(path)->state = MigrationJournalEntry::State::Kept;
    WriteJournal();
    fLog->AddResult(kDuplicateLabel, code);
}

// Works by the recorded state. Missing removes what the run created, Copying or no entry leaves
// the folder alone, Kept copies the backup back and then deletes it, and Restored only deletes the
// backup.
bool LWResourcesMigrator::RestoreFolder(TXString path)
{
    path = WithoutFinalSeparator(path);
    MigrationJournalEntry* entry = fJournal.Find(path);
    // The plain name is only for the log line when there is no entry or it has no backup; neither
    // case gets as far as copying.
    const TXString backup = entry && !entry->backup.IsEmpty() ? entry->backup : path + kBackupSuffix;
    fLog->AddLine(MessageLine(kTxtRestoring, backup, path));
    AdvanceMeter(1);
    SetTopText(LastName(backup));
    AdvanceMeter(1);
    using State = MigrationJournalEntry::State;
    if (entry && entry->state == State::Missing) {
        if (FolderExists(path))
            return Succeeded(DeleteFolderPath(path));
        return true;
    }
    // A backup that was never made whole (or not at all) leaves its folder as it was: the run had not
    // touched it yet. What was copied of it goes.
    if (!entry || entry->state == State::Copying) {
        if (entry && FolderExists(backup))
            DeleteFolderPath(backup);
        fLog->AddResult(kDuplicateLabel, kFilingResult::kFileNotFound);
        // Counts as restored: the folder still has its own content, so this entry gives no reason
        // to keep the journal.
        return true;
    }
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder) {
        fLog->AddResult(kDuplicateLabel, kFilingResult::kUnknownError);
        return false;
    }
    folder->Set(backup);
    int32_t code = kFilingResult::kOK;
    if (entry->state == State::Kept) {
        if (!folder->ExistsOnDisk()) {
            fLog->AddResult(kDuplicateLabel, kFilingResult::kFileNotFound);
            // The target has not been deleted yet, so a lost backup does not also cost the folder
            // that is there.
            return false;
        }
        if (FolderExists(path))
            DeleteFolderPath(path);
        code = folder->DuplicateOnDiskAs(path, true);
        fLog->AddResult(kDuplicateLabel, code);
        if (!Succeeded(code))
            return false;
        // Noted before the backup goes, so a stop in between never copies a partial backup back.
        entry->state = State::Restored;
        // On a failed write the backup is left in place, so the whole copy still exists for
        // another attempt.
        if (!WriteMigrationJournal(fJournal))
            return false;
    }
    // Reached with the folder already back, so a backup that cannot be deleted does not make the
    // restore fail.
    if (folder->ExistsOnDisk())
        folder->DeleteOnDisk();
    return true;
}

void LWResourcesMigrator::BackupFolders()
{
    SetPhase(kCtlBackupFolders);
    FillBackupList(fBackupList);
    // If one backup throws, the folders after it have no journal entry, and RestoreFolder leaves
    // those as they are.
    for (size_t i = 0; i < fBackupList.GetSize(); ++i)
        BackupFolder(fBackupList.GetAt(i));
}

bool LWResourcesMigrator::RestoreFolders()
{
    SetPhase(kCtlCancellingMigration);
    bool restored = true;
    // RestoreFolder stands left of the "&&" so that it runs for the remaining folders even after
    // one has failed; swapped, the first failure would skip the rest.
    for (size_t i = 0; i < fBackupList.GetSize(); ++i)
        restored = RestoreFolder(fBackupList.GetAt(i)) && restored;
    return restored;
}

bool LWResourcesMigrator::FinishInterruptedRun()
{
    std::optional<MigrationJournal> journal = ReadMigrationJournal();
    if (!journal)
        return true;
    // The finished flag reaches the disk before the status and the journal's removal, so a stop
    // between them ends up here, and the migrated folders must not be replaced by their backups.
    if (journal->finished) {
        // Stopped after it had ended: the outcome stands.
        fLog->WriteSucceeded();
        RemoveMigrationJournal();
        return true;
    }
    fLog->AddLine(kInterruptedRunLine);
    FillBackupList(fBackupList);
    fJournal = MigrationJournal();
    // Only the folders a run backs up are ever put back or removed, whatever the file says.
    for (const MigrationJournalEntry& entry : journal->entries) {
        // A second entry for the same folder is dropped, so the first one in the file decides its
        // state.
        if (IsListedEntry(entry) && !fJournal.Find(entry.folder))
            fJournal.entries.push_back(entry);
    }
    const bool restored = RestoreFolders();
    if (restored)
        RemoveMigrationJournal();
    fLog->FinishFailed();
    // BackupFolders fills the same list again in a following Run, so folders left in it could be
    // backed up twice.
    fBackupList.Clear();
    fJournal = MigrationJournal();
    if (!restored)
        fLog->ShowFailureAlert();
    return restored;
}

void LWResourcesMigrator::MigrateMaterialTables(const TXString& folder)
{
    // Inside the folder check: the connection is opened directly, never through the check again.
    const bool wasOpen = SQLiteDB::Existing() != nullptr;
    SQLiteDB::OpenDirect();
    for (const char* name : {"boards", "edgebandings", "coverings", "finishings"}) {
        std::unique_ptr<SQLiteTable> table(MakeSQLTable(name));
        // A table of another type, or none at all, is skipped, while the meter still moves on.
        if (auto* materials = dynamic_cast<SQLiteRowPriceTable*>(table.get()))
            materials->ReimportFromFolder(folder);
        AdvanceMeter(1);
    }
    // The catalogue opens it again, whole, once the folders are ready.
    if (!wasOpen)
        SQLiteDB::Release();
}

void LWResourcesMigrator::OpenProgress()
{
    fProgress = std::make_unique<VWProgressDialog>();
    fProgress->Open(GetTitleString(kTitleMigrating));
    fProgress->SetMeterMaximum(kMeterMaximum);
    fProgress->SetTopText(TXString());
    fProgress->SetMiddleText(TXString());
    fProgress->SetBottomText(TXString());
}

void LWResourcesMigrator::CloseProgress()
{
    if (fProgress)
        fProgress->Close();
    // With the pointer cleared the progress helpers do nothing, and closing a second time is
    // harmless.
    fProgress.reset();
}

// Only LWMigrationException leads to the restore, so the version's steps have to report failure by
// that type, as CheckResult does.
bool LWResourcesMigrator::Run()
{
    OpenProgress();
    try {
        fJournal = MigrationJournal();
        // The empty journal is on disk before the first backup, so a stop at any later moment can
        // be noticed by FinishInterruptedRun.
        WriteJournal();
        BackupFolders();
        MigrateCamlinker();
        MigrateMaterials();
        MigrateFavorites();
        MigrateSettings();
        MigrateOther();
        MigrateKeyValueStore();
        // Marks the point of no return: once this is on disk, a stopped run keeps its new folders
        // and is not put back.
        fJournal.finished = true;
        WriteJournal();
        fLog->FinishSucceeded();
        RemoveMigrationJournal();
        CloseProgress();
        return true;
    } catch (const LWMigrationException&) {
        SetMigrationFailureMarker();
        // Folders that could not be put back keep the journal, and the next start tries again.
        if (RestoreFolders())
            RemoveMigrationJournal();
        // Written after the restore so that the log file includes the restore's lines, and before
        // the alert, which can open that file.
        fLog->FinishFailed();
        CloseProgress();
        fLog->ShowFailureAlert();
        return false;
    }
}

// The failure marker ----------------------------------------------------------------------------------

MCObjectHandle FindMigrationFailureMarker()
{
    // Without a document header the answer is null, and HasMigrationFailureMarker then says there
    // is no marker.
    MCObjectHandle header = Host().Records().DocumentHeader();
    return header ? Host().Records().FindDataObject(header, kMarkerTag) : nullptr;
}

bool HasMigrationFailureMarker() { return FindMigrationFailureMarker() != nullptr; }

void RemoveMigrationFailureMarker()
{
    if (MCObjectHandle marker = FindMigrationFailureMarker())
        Host().Document().DeleteObject(marker, false);
}

void SetMigrationFailureMarker()
{
    // Keeps a document from collecting several markers when runs fail repeatedly;
    // RemoveMigrationFailureMarker deletes just one.
    if (HasMigrationFailureMarker())
        return;
    if (MCObjectHandle header = Host().Records().DocumentHeader())
        Host().Records().NewDataObject(header, kMarkerTag, kMarkerSize);
}
