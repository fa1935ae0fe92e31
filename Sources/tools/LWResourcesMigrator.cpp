#include "tools/LWResourcesMigrator.h"

#include "core/DebugTrace.h"
#include "core/FileOperations.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "database/SQLTableList.h"
#include "database/SQLiteDB.h"
#include "database/SQLiteRowPriceTable.h"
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

const char* const kBackupSuffix = "-Backup";
const char* const kDuplicateLabel = "  DuplicateOnDisk";

bool Succeeded(int32_t code) { return code == kFilingResult::kNoErr || code == kFilingResult::kOK; }

TXString WithoutFinalSeparator(TXString path)
{
    if (path.GetLast() == '\\')
        path.Truncate(path.GetLength() - 1);
    return path;
}

TXString LastName(const TXString& path)
{
    const TXString bare = WithoutFinalSeparator(path);
    const size_t at = bare.ReverseFind('\\');
    return at == TXString::npos ? bare : bare.Mid(at + 1);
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

void LWResourcesMigrator::CheckResult(int32_t code)
{
    if (Succeeded(code))
        return;
    fLog->AddResult(GetCommonString(kTxtThrowingException), code);
    throw LWMigrationException(code);
}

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
    if (overwrite && FolderExists(destination))
        DeleteFolderPath(destination);
    const int32_t code = source->DuplicateOnDiskAs(destination, overwrite);
    CheckResult(code);
    fLog->AddResult(kDuplicateLabel, code);
}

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
    try {
        CopyFolder(relative, destination, overwrite);
    } catch (const LWMigrationException&) {
        // An optional folder of the earlier installation: its lines stay in the log.
    }
}

void LWResourcesMigrator::CreateFolderChecked(const TXString& path)
{
    CheckResult(CreateFolderPath(path) ? kFilingResult::kOK : kFilingResult::kUnknownError);
}

void LWResourcesMigrator::BackupFolder(TXString path)
{
    path = WithoutFinalSeparator(path);
    const TXString backup = path + kBackupSuffix;
    fLog->AddLine(MessageLine(kTxtBackingUp, path, backup));
    AdvanceMeter(1);
    SetTopText(LastName(path));
    // A folder the data folder does not have yet (a fresh one has no Camlinker) has nothing to keep: the
    // restore removes what the run put there.
    if (!FolderExists(path)) {
        fLog->AddFlag("  Source exists", false);
        fMissingBeforeRun.Append(path);
        return;
    }
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder)
        CheckResult(kFilingResult::kUnknownError);
    folder->Set(path);
    const int32_t code = folder->DuplicateOnDiskAs(backup, true);
    CheckResult(code);
    fLog->AddResult(kDuplicateLabel, code);
}

void LWResourcesMigrator::RestoreFolder(TXString path)
{
    path = WithoutFinalSeparator(path);
    const TXString backup = path + kBackupSuffix;
    fLog->AddLine(MessageLine(kTxtRestoring, backup, path));
    AdvanceMeter(1);
    SetTopText(LastName(backup));
    AdvanceMeter(1);
    if (fMissingBeforeRun.Contains(path)) {
        if (FolderExists(path))
            DeleteFolderPath(path);
        return;
    }
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder) {
        fLog->AddResult(kDuplicateLabel, kFilingResult::kUnknownError);
        return;
    }
    folder->Set(backup);
    if (folder->ExistsOnDisk() && FolderExists(path))
        DeleteFolderPath(path);
    const int32_t code = folder->DuplicateOnDiskAs(path, true);
    if (Succeeded(code))
        folder->DeleteOnDisk();
    fLog->AddResult(kDuplicateLabel, code);
}

void LWResourcesMigrator::BackupFolders()
{
    SetPhase(kCtlBackupFolders);
    FillBackupList(fBackupList);
    for (size_t i = 0; i < fBackupList.GetSize(); ++i)
        BackupFolder(fBackupList.GetAt(i));
}

void LWResourcesMigrator::RestoreFolders()
{
    SetPhase(kCtlCancellingMigration);
    for (size_t i = 0; i < fBackupList.GetSize(); ++i)
        RestoreFolder(fBackupList.GetAt(i));
}

void LWResourcesMigrator::MigrateMaterialTables(const TXString& folder)
{
    // Inside the folder check: the connection is opened directly, never through the check again.
    const bool wasOpen = SQLiteDB::Existing() != nullptr;
    SQLiteDB::OpenDirect();
    for (const char* name : {"boards", "edgebandings", "coverings", "finishings"}) {
        std::unique_ptr<SQLiteTable> table(MakeSQLTable(name));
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
    fProgress.reset();
}

bool LWResourcesMigrator::Run()
{
    OpenProgress();
    try {
        BackupFolders();
        MigrateCamlinker();
        MigrateMaterials();
        MigrateFavorites();
        MigrateSettings();
        MigrateOther();
        MigrateKeyValueStore();
        fLog->FinishSucceeded();
        CloseProgress();
        return true;
    } catch (const LWMigrationException&) {
        SetMigrationFailureMarker();
        RestoreFolders();
        fLog->FinishFailed();
        CloseProgress();
        fLog->ShowFailureAlert();
        return false;
    }
}

// The failure marker ----------------------------------------------------------------------------------

MCObjectHandle FindMigrationFailureMarker()
{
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
    if (HasMigrationFailureMarker())
        return;
    if (MCObjectHandle header = Host().Records().DocumentHeader())
        Host().Records().NewDataObject(header, kMarkerTag, kMarkerSize);
}
