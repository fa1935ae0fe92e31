/*
 * Looks for the known import files in a fixed order and takes no more than one per run. A material
 * file is read into a list, written out as a catalogue text file, and its table is then dropped so
 * that RunAutomaticImport can have it built again. A fitting price file is instead applied inside
 * a database transaction and copied to the backup folder, from which the prices can be replayed.
 * In both paths the import file is deleted last, after its articles were processed.
 */
#include "lists/production/AutomaticImport.h"

#include <functional>
#include <memory>

#include "core/text/BasicParser.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/Kanten.h"
#include "core/files/CreateFolderIfMissing.h"
#include "database/tables/SQLiteDB.h"
#include "lists/production/AutoImportTable.h"
#include "lists/production/AVAutoImportListe.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"

namespace {

const char* const kSettingsFileName = "Autoimport.txt";
const char* const kFolderKey = "AutoImportPath";
const char* const kFunctionalHardwareFile = "FunctionalHardware.txt";
const char* const kBackupFolderName = "Backup";

// The material targets in the order they are looked for.
struct MaterialTarget {
    // Appended to the import folder as it stands, so it carries no path of its own.
    const char* importFile;
    int16_t nameId;
    int16_t kind;
    // Makes a new object at each call; AutoImportTable takes ownership of it.
    std::function<SQLiteTable*()> makeTable;
};

// The first file taken ends the run: with Boards.txt and Finishings.txt both present,
// Finishings.txt waits for a later run.
const MaterialTarget kMaterialTargets[] = {
    {"Boards.txt", kNameBoardsFile, AVAutoImportListeWriter::kBoards, [] { return static_cast<SQLiteTable*>(new Platten); }},
    {"Coverings.txt", kNameCoveringsFile, AVAutoImportListeWriter::kCoverings,
     [] { return static_cast<SQLiteTable*>(new Belaege); }},
    {"EdgeBandings.txt", kNameEdgeBandingsFile, AVAutoImportListeWriter::kEdgeBandings,
     [] { return static_cast<SQLiteTable*>(new Kanten); }},
    {"Finishings.txt", kNameFinishingsFile, AVAutoImportListeWriter::kFinishes,
     [] { return static_cast<SQLiteTable*>(new Beschichtungen); }},
};


void LogKept(const TXString& path, const char* why)
{
    // The reason stands in the middle of the sentence, so callers pass a clause without a full
    // stop.
    LWLogger::Instance().AddMessage(TXString("Automatic import: ") + why + ", the file stays for a later run: " + path);
}

TXString BackupName(int number) { return TXString::Formatted("FunctionalHardware%d.txt", number); }

}  // namespace

bool RunAutomaticImport()
{
    if (!ImportCatalogueTextFiles())
        return false;
    // Needed after a material import, which has only dropped the table. It also runs when the
    // taken file was a price file or held no article.
    SQLiteDB::Instance()->ImportTables();
    return true;
}

TXString AutoImportSettingsPath()
{
    const TXString program = GetProgramFolder() + kSettingsFileName;
    return FileExists(program) ? program : GetDialogPreferencesPath(kSettingsFileName);
}

TXString ReadAutoImportFolder(const TXString& settingsPath)
{
    BasicParser settings;
    // ReadFile answers zero on success.
    if (settings.ReadFile(settingsPath) != 0)
        return TXString();
    TXString folder;
    settings.FindValue(kFolderKey, folder);
    // Callers append file names directly, so the separator has to be there: "Lists\In" becomes
    // "Lists\In\".
    if (folder.GetLast() != '\\')
        folder << '\\';
    return ExpandPathPlaceholders(folder, GetUserFolder());
}

TXString GetAutoImportFolder()
{
    const TXString settings = AutoImportSettingsPath();
    return FileExists(settings) ? ReadAutoImportFolder(settings) : GetUserFolder();
}

bool SaveAutoImportFolder(const TXString& folder)
{
    const TXString settings = AutoImportSettingsPath();
    if (!FileExists(settings))
        return true;
    LWFileWriter writer(settings);
    // ReadAutoImportFolder puts the dropped separator back when the line is read again.
    writer.Write(TXString(kFolderKey) + ":" + WithoutTrailingSeparator(folder));
    writer.WriteEOL();
    // Close is reached only for a writer that is open, and its result decides whether saving
    // succeeded.
    return writer.IsOpen() && writer.Close();
}

bool ImportCatalogueTextFiles()
{
    const TXString folder = GetAutoImportFolder();
    const TXString materials = GetDataMaterialsFilePath(TXString());
    if (!FolderExists(materials))
        CreateFolder(materials);
    for (const MaterialTarget& entry : kMaterialTargets) {
        // Each target and its table object are made only when its turn comes.
        const AutoImportTable target(GetNameString(entry.nameId), entry.kind,
                                     std::unique_ptr<SQLiteTable>(entry.makeTable()));
        // A file that is present but cannot be taken also answers false, so an unreadable
        // Boards.txt does not keep Coverings.txt from being imported in the same run.
        if (ImportCatalogueFile(folder + entry.importFile, target))
            return true;
    }
    return ImportFunctionalHardware(folder);
}

bool ImportCatalogueFile(const TXString& path, const AutoImportTable& target)
{
    if (!FileExists(path))
        return false;
    AVAutoImportListe list;
    AVAutoImportListeReader reader(path);
    // The supplier's data would be lost with the file.
    if (reader.IsUnreadable()) {
        LogKept(path, "the file cannot be read");
        return false;
    }
    reader.ReadInto(list);
    if (!WriteArticlesToCatalogue(list, target)) {
        LogKept(path, "the catalogue file cannot be written");
        return false;
    }
    // Reached only after the articles are in the catalogue file, or when there were none to write.
    RemoveFile(path);
    return true;
}

bool WriteArticlesToCatalogue(const AVAutoImportListe& list, const AutoImportTable& target)
{
    // Returning before the writer is made keeps an empty import file from replacing a filled
    // catalogue.
    if (list.GetCount() == 0)
        return true;
    AVAutoImportListeWriter writer(target.GetName(), target.GetKind());
    writer.WriteAll(list);
    // The new file replaces the old one only whole; until it has, the table stays as it is.
    if (!writer.Finish())
        return false;
    // A target without a table object gets only its new file.
    if (SQLiteTable* table = target.GetTable())
        table->Drop();
    return true;
}

bool ImportFunctionalHardware(const TXString& folder) { return ImportFunctionalHardwareFrom(folder, kFunctionalHardwareFile); }

bool ImportFunctionalHardwareFrom(const TXString& folder, const TXString& name)
{
    const TXString path = folder + name;
    if (!FileExists(path))
        return false;
    if (!ImportFunctionalHardwareFile(path)) {
        LogKept(path, "the file cannot be read");
        return false;
    }
    // The backup is copied from the import folder, so it has to come before the removal.
    BackupFunctionalHardwareFile(folder);
    RemoveFile(path);
    return true;
}

bool ImportFunctionalHardwareFile(const TXString& path)
{
    AVAutoImportListeReader reader(path);
    // Tested before Begin, so an early return leaves no transaction open.
    if (reader.IsUnreadable())
        return false;
    SQLiteDB* db = SQLiteDB::Instance();
    db->Begin();
    AVAutoImportListe list;
    reader.ReadInto(list);
    AVAutoImportListeWriter writer(TXString(), AVAutoImportListeWriter::kFunctionalHardware);
    writer.WriteAll(list);
    db->Commit();
    return true;
}

void ImportFunctionalHardwareFileIfPresent(const TXString& folder, const TXString& name)
{
    const TXString path = folder + name;
    if (FileExists(path))
        ImportFunctionalHardwareFile(path);
}

void ReplayFunctionalHardwareBackups()
{
    const TXString folder = GetAutoImportFolder();
    // An empty folder would turn the path below into a bare "Backup\" with nothing in front of it.
    if (folder.IsEmpty())
        return;
    const TXString backup = folder + kBackupFolderName + "\\";
    if (!FolderExists(folder + kBackupFolderName))
        return;
    CountFilesFolderProcessor counter;
    WalkFolder(counter, backup);
    // Lower numbers go first, so where two backups price the same article, the one with the higher
    // number is applied last. Numbers without a file are passed over.
    for (int number = 1; number <= int(counter.GetCount()); ++number)
        ImportFunctionalHardwareFileIfPresent(backup, BackupName(number));
}

void BackupFunctionalHardwareFile(const TXString& folder)
{
    const TXString backup = folder + kBackupFolderName + "\\";
    CreateFolderIfMissing(folder + kBackupFolderName);
    CountFilesFolderProcessor counter;
    WalkFolder(counter, backup);
    // A number taken already would leave these prices without a backup to replay.
    int number = counter.GetCount() + 1;
    // With files 1 and 3 in the folder the count gives 3, which is taken, and the new backup
    // becomes number 4.
    while (FileExists(backup + BackupName(number)))
        ++number;
    auto source = QueryHostInterface<IFileIdentifier>();
    if (!source || !source->Set(MakeFullPathText(folder + kFunctionalHardwareFile)))
        return;
    source->DuplicateOnDisk(MakeFullPathText(backup + BackupName(number)), false);
}
