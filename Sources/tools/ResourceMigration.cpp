/*
 * Decides whether the resources of an earlier program version are migrated and finds the folder
 * they come from. The detected version picks the migrator, and MigrateIfNeeded then takes its
 * steps in a fixed order: failure marker, interrupted run, stored status, source folder, question
 * to the user and at last Run. A true answer means that the caller may go on, not that something
 * was migrated: a refusal gives true as well.
 */
#include "tools/ResourceMigration.h"

#include <cstdlib>

#include "core/files/FileDialogs.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/ProductName.h"
#include "tools/LWResourcesMigrator.h"
#include "tools/LWVersionMigrators.h"
#include "tools/EarlierVersion.h"

namespace {

// Common texts (list 12020).
constexpr int16_t kTxtResourceMigration = 21636;
// Control texts (list 11529).
constexpr int16_t kCtlLocateTitle = 31418;
constexpr int16_t kCtlLocatePrompt = 31419;
// Names (list 12000): the accepted names of an earlier resource folder.
constexpr int16_t kNameResourcesMetric = 31892;
constexpr int16_t kNameResourcesImperial = 31893;

bool EndsWithNoCase(const TXString& text, const TXString& suffix)
{
    return text.GetLength() >= suffix.GetLength() && text.Right(suffix.GetLength()).EqualNoCase(suffix.view());
}

}  // namespace

std::unique_ptr<LWResourcesMigrator> CreateMigratorForEarlierVersion()
{
    // atoi reads the leading digits, so an empty or non-numeric text gives 0 and with it no
    // migrator.
    switch (std::atoi(DetectEarlierVersion().c_str())) {
    case 2009: return std::make_unique<LWResources2009Migrator>();
    case 2010: return std::make_unique<LWResources2010Migrator>();
    case 2011: return std::make_unique<LWResources2011Migrator>();
    default: return nullptr;
    }
}

bool RunAutomaticMigration()
{
    std::unique_ptr<LWResourcesMigrator> migrator = CreateMigratorForEarlierVersion();
    if (migrator)
        return migrator->MigrateIfNeeded();
    // The earlier installation is gone, but a run stopped half way still has folders to put back; the
    // newest version's folders include those of every earlier one.
    return LWResources2011Migrator().FinishInterruptedRun();
}

void MigrateAgain()
{
    std::unique_ptr<LWResourcesMigrator> migrator = CreateMigratorForEarlierVersion();
    if (!migrator)
        return;
    // Must come before the call below, which returns early when the stored status allows no
    // migration.
    migrator->ForgetStatus();
    migrator->MigrateIfNeeded();
}

bool LWResourcesMigrator::MigrateIfNeeded()
{
    // The check after a failed run in the same document lets the folder set-up succeed.
    if (HasMigrationFailureMarker()) {
        // The marker works once: as it is removed here, the next check goes through the steps
        // below again.
        RemoveMigrationFailureMarker();
        return true;
    }
    if (!FinishInterruptedRun())
        return false;
    if (!fLog->StatusAllowsMigration())
        return true;
    // Searched before the question, because the result decides whether a yes must be followed by
    // asking for the folder.
    const bool found = FindSourceFolder();
    if (VersionUserFolderExists(GetVersion())) {
        bool ok = fLog->AskToMigrate(GetVersion());
        if (ok && !found)
            ok = AskForSourceFolder();
        // Cancelling the folder choice counts like a no: Run is skipped and the answer is still
        // true.
        if (ok)
            return Run();
    } else {
        fLog->WriteCancelled();
    }
    return true;
}

// The copy beside the program goes first; once it exists, the user copy is not read, even if the
// first names no folder. Placeholders are expanded only in the user copy's path, against that
// version's user folder.
bool LWResourcesMigrator::FindSourceFolder()
{
    TXString resourcePath;
    const TXString programCopy =
        GetProgramFolder() + GetNameString(kNameLindwerk) + "\\" + "LWResourcePath" + GetVersion() + ".txt";
    if (FileExists(programCopy)) {
        resourcePath = ReadResourcePathFile(programCopy).dataFolder;
    } else {
        TXString userFolder;
        bool exists = false;
        GetVersionUserFolder(GetVersion(), userFolder, exists);
        const TXString userCopy = userFolder + "lw\\LWResourcePath.txt";
        if (exists && FileExists(userCopy))
            resourcePath = ExpandPathPlaceholders(ReadResourcePathFile(userCopy).dataFolder, userFolder);
    }
    SetSourceFolder(resourcePath);
    return !resourcePath.IsEmpty();
}

void LWResourcesMigrator::SetSourceFolder(const TXString& path)
{
    // An empty path leaves the root set before as it was.
    if (path.IsEmpty())
        return;
    fSourceRoot = path;
    if (fSourceRoot.GetLast() != '\\')
        fSourceRoot += '\\';
    fLog->AddLine(GetCommonString(kTxtResourceMigration) + " <" + fSourceRoot + ">");
}

bool LWResourcesMigrator::AskForSourceFolder()
{
    const TXString title = ExpandProductName(GetControlString(kCtlLocateTitle));
    const TXString prompt = ExpandProductName(GetControlString(kCtlLocatePrompt));
    const TXString accepted[] = {GetNameString(kNameLWResources), GetNameString(kNameResourcesMetric),
                                 GetNameString(kNameResourcesImperial)};
    // Asks again until the chosen folder fits one of the names; a cancelled choice comes back
    // empty and ends the loop.
    for (;;) {
        const TXString chosen = ChooseFolder(title, prompt, TXString());
        if (chosen.IsEmpty())
            return false;
        // The separator is dropped for the comparison alone; SetSourceFolder gets the path as
        // chosen.
        TXString bare = chosen;
        if (bare.GetLast() == '\\')
            bare.Truncate(bare.GetLength() - 1);
        for (const TXString& name : accepted) {
            if (EndsWithNoCase(bare, name)) {
                SetSourceFolder(chosen);
                return true;
            }
        }
    }
}

void LWResourcesMigrator::ForgetStatus() { fLog->DeleteStatus(); }
