/*
 * Runs the migration from an earlier installation's user folder to the current one on real folders
 * and checks files, status, log and questions afterwards. A run asks first, backs up the folders
 * it will change, copies the old data over and records its steps in a journal. When a copy fails
 * the folders are put back at once, and after a stop the journal lets the next start do so. The
 * status file then decides whether the user is asked again. Answers, failures and stops are queued
 * before the call under test, because the run uses them up in order. Further tests drive single
 * migrators directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sqlite3.h>

#include "HostFixture.h"
#include "database/tables/KeyValueStore.h"
#include "core/text/LocaleTexts.h"
#include "core/files/ProgramFolders.h"
#include "host/filing/HostFiling.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/NativePath.h"
#include "tools/LWResourcesMigrator.h"
#include "tools/LWVersionMigrators.h"
#include "tools/MigrationJournal.h"
#include "tools/ResourceMigration.h"
#include "tools/EarlierVersion.h"
#include "ui/UserInterface.h"

namespace fs = std::filesystem;

namespace {

// MakeEarlier writes every one of these, so a missing source file cannot end a run that is meant
// to succeed.
const char* const kFavoriteFiles[] = {"Back.txt", "Case.txt", "DocumentPresets.txt", "Door.txt", "Drawer.txt",
                                      "FinishedShelf.txt", "FrontDesign.txt", "FrontDesignPresets.txt", "Main.txt",
                                      "Material.txt", "MiscPartMaterial.txt", "Plinth.txt", "Scribes.txt",
                                      "BlindFront.txt"};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A user folder of the current version ("Vizivud 2012") with its data folder, folders being checked (not
// ready), and earlier installations made on request beside it.
class MigrationTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        fs::create_directories(user());
        // The environment's folder ends in a separator, and the year in its last name is what the
        // search for earlier versions starts from.
        env().userFolder = user().string() + "/";
        // Forget what the previous test left before StoreProgramFolders below sets this test's
        // folders.
        ResetSingletonRegistry();
        ResetProgramFolders();
        for (const char* sub : {"Favorites", "Settings", "Configurations"})
            fs::create_directories(data() / sub);
        // "current" marks what belongs to the new installation. MakeEarlier writes "old" and
        // "changed" instead, so a file's content tells where it came from.
        WriteFileBytes(data() / "Favorites" / "Back.txt", "current back\r\n");
        WriteFileBytes(data() / "Settings" / "WorkshopPreferences.txt", "current\r\n");
        StoreProgramFolders(NativePath::FromNative(data().string()), NativePath::FolderFromNative(settings().string()),
                            false, false);
        // Every table name is known but has a null factory. A test that imports rows registers a
        // real class for its table, as the 2011 run does with keyvaluestore.
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        // The singletons go before the table classes and program folders, and the base fixture
        // goes last.
        DestroyAllSingletons();
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        HostFixture::TearDown();
    }

    fs::path user() const { return userDir() / "Vizivud 2012"; }
    fs::path data() const { return user() / "lw" / "LW Resources"; }
    fs::path settings() const { return user() / "lw" / "Data"; }
    // Earlier versions lie beside the current one: for "2011" this is "Vizivud 2011" in the same
    // parent folder.
    fs::path earlier(const std::string& year) const { return userDir() / ("Vizivud " + year); }
    fs::path source(const std::string& year) const { return earlier(year) / "lw" / "LW Resources"; }
    std::string Status() { return fs::exists(user() / "LWMigrationStatus.txt") ? ReadFileBytes(user() / "LWMigrationStatus.txt") : "<none>"; }
    std::string Log() { return fs::exists(user() / "LWMigrationLog.txt") ? ReadFileBytes(user() / "LWMigrationLog.txt") : "<none>"; }

    // An earlier installation with every favourites file, settings, a Camlinker folder and a database.
    void MakeEarlier(const std::string& year)
    {
        // The migrator reads the old resource folder from this file. %APPDATA% has to come out as
        // the earlier version's own user folder, so the path leads to source(year).
        WriteFileBytes(earlier(year) / "lw" / "LWResourcePath.txt", "ResourcePath:%APPDATA%/lw/LW Resources\r\n");
        for (const char* name : kFavoriteFiles)
            WriteFileBytes(source(year) / "Favorites" / name, std::string("old ") + name + "\r\n");
        WriteFileBytes(source(year) / "Favorites" / "Doors" / "Oak.txt", "old door\r\n");
        WriteFileBytes(source(year) / "Settings" / "WorkshopPreferences.txt", "changed\r\n");
        WriteFileBytes(source(year) / "Camlinker" / "PartOrigins.txt", "origins\r\n");
        // This folder must not be carried over; the tests check that it is absent from the new
        // Camlinker folder.
        WriteFileBytes(source(year) / "Camlinker" / "NC Deririd" / "machine.txt", "nc\r\n");
        sqlite3* old = nullptr;
        // SQLite creates the file but not its folder, so this has to come after the files written
        // above.
        ASSERT_EQ(SQLITE_OK, sqlite3_open((source(year) / "lindwerk.db").string().c_str(), &old));
        // The key begins with the current user's name. The value 'anna' is what the 2011 test
        // later counts in the new database.
        const std::string sql = "CREATE TABLE imported_tables (tablename TEXT, timestamp TEXT);"
                                "CREATE TABLE keyvaluestore (key TEXT, value TEXT);"
                                "INSERT INTO keyvaluestore VALUES ('" + UserName().bytes() + ".shopuser', 'anna');";
        sqlite3_exec(old, sql.c_str(),
                     nullptr, nullptr, nullptr);
        sqlite3_close(old);
    }
    // Only questions are counted, so other alerts cannot disturb the totals. The const_cast is
    // there to call alerts() from a const method.
    size_t Questions() const
    {
        size_t n = 0;
        for (const AlertRecord& record : const_cast<MigrationTest*>(this)->alerts().Records())
            n += record.kind == EAlertKind::Question ? 1 : 0;
        return n;
    }
};

TEST_F(MigrationTest, LogLinesNameTheirResultsAndEndInCRLF)
{
    struct Case {
        int32_t code;
        const char* text;
    };
    // 1 is success and five codes have names of their own. Everything else, among it 0, 53 and
    // negative numbers, is UnknownError with its number kept.
    const Case cases[] = {{1, "OK 1"}, {0, "UnknownError 0"}, {50, "BadPathSpecified 50"}, {51, "FileNotFound 51"},
                          {52, "AccessDenied 52"}, {53, "UnknownError 53"}, {54, "TooManyOpenFiles 54"},
                          {55, "DiskFull 55"}, {-7, "UnknownError -7"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.text, LWMigrationLog::ResultText(c.code).bytes()) << c.code;

    LWMigrationLog log;
    log.AddLine("\n\nMigrateFavorites\n\n");
    log.AddFlag("  Source exists", true);
    log.AddResult("  DuplicateOnDisk", 1);
    log.FinishSucceeded();
    EXPECT_EQ("SUCCESS\r\n", Status());
    // Each line gains a CRLF and keeps its own line feeds, so the heading's two final line feeds
    // are followed by one more line end.
    EXPECT_EQ("\n\nMigrateFavorites\n\n\r\n  Source exists: TRUE\r\n  DuplicateOnDisk: OK 1\r\n", Log());
}

TEST_F(MigrationTest, OnlyAFailedStatusAllowsAnotherRun)
{
    LWMigrationLog log;
    EXPECT_TRUE(log.StatusAllowsMigration()) << "no status file";
    struct Case {
        const char* bytes;
        bool allows;
    };
    // The text before the first CR must be exactly FAILED, in any case. "FaIlEd\rmore" passes; a
    // trailing blank or an empty first line does not. An empty file forbids another run, although
    // a missing file allows one.
    const Case cases[] = {{"FAILED\r\n", true}, {"failed", true}, {"FaIlEd\rmore", true}, {"FAILED \r\n", false},
                          {"", false}, {"SUCCESS\r\n", false}, {"CANCEL\r\n", false}, {"\r\nFAILED\r\n", false}};
    for (const Case& c : cases) {
        WriteFileBytes(user() / "LWMigrationStatus.txt", c.bytes);
        EXPECT_EQ(c.allows, log.StatusAllowsMigration()) << c.bytes;
    }
    log.DeleteStatus();
    EXPECT_FALSE(fs::exists(user() / "LWMigrationStatus.txt"));
}

TEST_F(MigrationTest, DetectionFindsTheNewestEarlierVersionOnly)
{
    EXPECT_EQ(nullptr, CreateMigratorForEarlierVersion());
    fs::create_directories(earlier("2008"));
    // The folder of 2008 carries the number 13 instead of the year. It is what makes
    // VersionUserFolderExists("2008") true below, while the search itself still passes 2008 over.
    fs::create_directories(userDir() / "Vizivud 13");
    EXPECT_FALSE(HasEarlierVersion()) << "2008 is never searched";
    EXPECT_TRUE(VersionUserFolderExists("2008"));
    fs::create_directories(earlier("2009"));
    fs::create_directories(earlier("2011"));
    // Both 2009 and 2011 are there, and the newer one wins.
    EXPECT_EQ("2011", DetectEarlierVersion().bytes());
    auto migrator = CreateMigratorForEarlierVersion();
    ASSERT_NE(nullptr, migrator);
    EXPECT_EQ("2011", migrator->GetVersion().bytes());
    // A user folder that does not name the current year points at no earlier one.
    env().userFolder = (userDir() / "Vizivud").string() + "/";
    EXPECT_FALSE(HasEarlierVersion());
    // Having nothing to migrate counts as success, not as failure.
    EXPECT_TRUE(RunAutomaticMigration());
}

// The year is the version folder's alone: a user name or a project folder above it that holds "2012" (or
// "2008") stays as it is, so the search looks beside the current version's folder and nowhere else.
TEST_F(MigrationTest, OnlyTheVersionFolderNameChangesItsYear)
{
    const fs::path above = userDir() / "anna2012" / "Projects2012";
    fs::create_directories(above / "Vizivud 2012");
    fs::create_directories(above / "Vizivud 2010");
    fs::create_directories(above / "Vizivud 13");
    // Where every "2012" of the path replaced would lead.
    fs::create_directories(userDir() / "anna2011" / "Projects2011" / "Vizivud 2011");
    fs::create_directories(userDir() / "anna2008" / "Projects2008" / "Vizivud 2008");
    env().userFolder = (above / "Vizivud 2012").string() + "/";

    // No "Vizivud 2011" lies beside the current folder, so 2010 is the newest. Had the years in
    // the folders above been changed too, the search would have found the 2011 folder made there
    // and answered "2011".
    EXPECT_EQ("2010", DetectEarlierVersion().bytes());
    struct Case {
        const char* year;
        fs::path folder;
        bool exists;
    };
    // The path is filled in whether or not the folder exists; only the flag tells. 2008 leads to
    // "Vizivud 13".
    const Case cases[] = {{"2011", above / "Vizivud 2011", false},
                          {"2010", above / "Vizivud 2010", true},
                          {"2008", above / "Vizivud 13", true}};
    for (const Case& c : cases) {
        TXString path;
        bool exists = false;
        GetVersionUserFolder(c.year, path, exists);
        EXPECT_EQ(NativePath::FolderFromNative(c.folder.string()).bytes(), path.bytes()) << c.year;
        EXPECT_EQ(c.exists, exists) << c.year;
    }

    // A version folder without the year has no earlier one, whatever the folders above it hold.
    fs::create_directories(above / "Vizivud");
    // Changing the years higher up in the path would lead here, so this folder must not be found
    // either.
    fs::create_directories(userDir() / "anna2011" / "Projects2011" / "Vizivud");
    env().userFolder = (above / "Vizivud").string() + "/";
    EXPECT_FALSE(HasEarlierVersion());
    // Nor does one whose "2012" is the end of a longer number: the folder "K12011" beside it is no version.
    fs::create_directories(userDir() / "K12012");
    fs::create_directories(userDir() / "K12011");
    env().userFolder = (userDir() / "K12012").string() + "/";
    EXPECT_FALSE(HasEarlierVersion());
}

TEST_F(MigrationTest, DecliningWritesCancelKeepsTheLogAndIsNotAskedAgain)
{
    MakeEarlier("2011");
    WriteFileBytes(user() / "LWMigrationLog.txt", "older log\r\n");
    // Answer 0 declines the migration and 1 accepts it. Answers are queued ahead because the
    // question is put during the run.
    alerts().QueueAnswer(0);
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_EQ("CANCEL\r\n", Status());
    // A declined run writes its status but leaves an existing log alone.
    EXPECT_EQ("older log\r\n", Log());
    ASSERT_EQ(1u, Questions());
    EXPECT_EQ("Do you want to migrate data from lindwerk 2011?", alerts().Records().back().text.bytes());
    // The CANCEL status does not allow another automatic run, so this returns true without a
    // question.
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_EQ(1u, Questions()) << "asked once";
    EXPECT_EQ("current\r\n", ReadFileBytes(data() / "Settings" / "WorkshopPreferences.txt"));
}

TEST_F(MigrationTest, A2011RunCarriesEverythingOverWithTheDatabaseClosed)
{
    MakeEarlier("2011");
    // Takes the place of the null factory from SetUp, so the old rows can be read into a table of
    // the new database.
    RegisterSQLTableClass("keyvaluestore", [] { return new KeyValueStore; });
    // Makes sure the run starts without a connection, so that the check for its release further
    // down means something.
    ASSERT_EQ(nullptr, SQLiteDB::Existing());
    alerts().QueueAnswer(1);
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_EQ("SUCCESS\r\n", Status());
    const std::string log = Log();
    // The heading names the folder read from LWResourcePath.txt, with its final separator.
    EXPECT_TRUE(Contains(log, "ResourceMigration\n\n <" + NativePath::FolderFromNative(source("2011").string()).bytes() + ">"))
        << log;
    EXPECT_TRUE(Contains(log, "\n\nMigrateMaterials\n\n")) << log;
    EXPECT_TRUE(Contains(log, "\n\nMigrateFavorites\n\n")) << log;
    EXPECT_TRUE(Contains(log, "  DuplicateOnDisk: OK 1\r\n")) << log;
    EXPECT_FALSE(Contains(log, "Throwing Exception")) << log;
    // The old file replaces the current one of the same name, whose content is now only in the
    // backup.
    EXPECT_EQ("old Back.txt\r\n", ReadFileBytes(data() / "Favorites" / "Back.txt"));
    EXPECT_EQ("old door\r\n", ReadFileBytes(data() / "Favorites" / "Doors" / "Oak.txt"));
    EXPECT_EQ("changed\r\n", ReadFileBytes(data() / "Settings" / "WorkshopPreferences.txt"));
    EXPECT_EQ("origins\r\n", ReadFileBytes(data() / "Camlinker" / "PartOrigins.txt"));
    EXPECT_FALSE(fs::exists(data() / "Camlinker" / "NC Deririd"));
    EXPECT_EQ("current back\r\n", ReadFileBytes(data() / "Favorites-Backup" / "Back.txt"));
    EXPECT_TRUE(fs::is_directory(data() / "Settings-Backup"));
    EXPECT_FALSE(fs::exists(data() / "Camlinker-Backup")) << "nothing there to back up";
    EXPECT_EQ(nullptr, SQLiteDB::Existing()) << "the connection was released";

    // Opens a connection of its own and releases it again, so the second migration also starts
    // with the database closed.
    auto count = [] {
        TXString value;
        SQLiteDB::OpenDirect()->QueryValue("SELECT count(*) FROM keyvaluestore WHERE value = 'anna'", value);
        SQLiteDB::Release();
        return value.bytes();
    };
    EXPECT_EQ("1", count());
    // A second start asks nothing; the offer from the preferences asks again and adds no row twice.
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_EQ(1u, Questions());
    alerts().QueueAnswer(1);
    // Asks in spite of the SUCCESS status, which holds back the automatic run above.
    MigrateAgain();
    EXPECT_EQ(2u, Questions());
    EXPECT_EQ("SUCCESS\r\n", Status());
    EXPECT_EQ("1", count());
    // The first run's backups keep what was there before any migration; the second run's go beside them.
    EXPECT_EQ("current back\r\n", ReadFileBytes(data() / "Favorites-Backup" / "Back.txt"));
    // A backup never overwrites an earlier one; it takes the next number. This one holds what the
    // first run left behind, hence "old Back.txt". Camlinker gets its plain backup name only now,
    // since the first run had no such folder to back up.
    EXPECT_EQ("old Back.txt\r\n", ReadFileBytes(data() / "Favorites-Backup 2" / "Back.txt"));
    EXPECT_EQ("origins\r\n", ReadFileBytes(data() / "Camlinker-Backup" / "PartOrigins.txt"));
    // A run that ends well removes its journal, or the next start would have a run to put back.
    EXPECT_FALSE(fs::exists(user() / "LWMigrationRun.txt"));
}

TEST_F(MigrationTest, AFailedDuplicateRestoresTheFoldersAndReportsOnce)
{
    MakeEarlier("2010");
    const std::string before = ReadFileBytes(data() / "Settings" / "WorkshopPreferences.txt");
    // Backups of Favorites, Settings, Configurations, then the Camlinker copy, then ImportFormat is
    // skipped (missing); the first favourites file is the fifth duplicate.
    filing::DuplicateScriptOf(env()).results[5] = 53;
    alerts().QueueAnswer(1);  // migrate
    // The failure alert is the second question of the run. Answer 0 stands for its second button,
    // buttons.at(1), which opens the log.
    alerts().QueueAnswer(0);  // "Error log..."
    EXPECT_FALSE(RunAutomaticMigration());
    EXPECT_EQ("FAILED\r\n", Status());
    const std::string log = Log();
    EXPECT_TRUE(Contains(log, "Throwing Exception: UnknownError 53\r\n")) << log;
    EXPECT_TRUE(Contains(log, "Restoring folder <")) << log;
    EXPECT_EQ(before, ReadFileBytes(data() / "Settings" / "WorkshopPreferences.txt"));
    EXPECT_EQ("current back\r\n", ReadFileBytes(data() / "Favorites" / "Back.txt"));
    // Once a folder is restored its backup is gone, so the next run can use the plain name again.
    EXPECT_FALSE(fs::exists(data() / "Favorites-Backup"));
    EXPECT_FALSE(fs::exists(data() / "Camlinker")) << "the run's own copy is removed";
    ASSERT_EQ(2u, Questions());
    EXPECT_EQ("Error log...", alerts().Records().back().buttons.at(1).bytes());
    // The chosen button leads to one request to the shell, for the log file.
    ASSERT_EQ(1u, env().shellRequests.size());
    EXPECT_TRUE(Contains(env().shellRequests[0], "LWMigrationLog.txt"));
    // The next check in this document only removes the marker; a later one offers the migration again.
    EXPECT_TRUE(HasMigrationFailureMarker());
    // Returns true and asks nothing although the FAILED status would allow a run: the marker holds
    // back one check and is used up by it.
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_FALSE(HasMigrationFailureMarker());
    EXPECT_EQ(2u, Questions());
    alerts().QueueAnswer(0);
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_EQ(3u, Questions());
}

// The duplicates of a 2011 run here: the backups of Favorites, Settings and Configurations (1 to 3; there
// is no Camlinker yet), the Camlinker copy (4), then the favourites files and folders from 5 on.
TEST_F(MigrationTest, ARunStoppedHalfWayIsPutBackAtTheNextStartEvenWhenThatStopsToo)
{
    MakeEarlier("2011");
    // Only the new installation has this file. The migration does not replace it, and restoring
    // Favorites must bring it back.
    WriteFileBytes(data() / "Favorites" / "Doors" / "Mine.txt", "my door\r\n");
    const fs::path journal = user() / "LWMigrationRun.txt";
    filing::DuplicateScript& script = filing::DuplicateScriptOf(env());
    // Stopping throws out of the seventh duplicate as if the program had ended there, so none of
    // the run's own clean-up happens.
    script.stopAt = 7;  // Door.txt: Back.txt, Case.txt and more are the old ones already
    alerts().QueueAnswer(1);
    EXPECT_THROW(RunAutomaticMigration(), filing::Stopped);
    // No status was written, so the journal is all that tells the next start about the
    // half-finished run.
    EXPECT_EQ("<none>", Status());
    ASSERT_TRUE(fs::exists(journal));
    EXPECT_EQ("old Back.txt\r\n", ReadFileBytes(data() / "Favorites" / "Back.txt"));
    EXPECT_TRUE(fs::exists(data() / "Camlinker"));

    // The next start is stopped too, while it copies Settings back from its backup.
    script = {};
    // Counting starts anew: the first duplicate now copies Favorites back and the second one
    // Settings.
    script.stopAt = 2;
    EXPECT_THROW(RunAutomaticMigration(), filing::Stopped);
    EXPECT_EQ(1u, Questions()) << "put back before anything is asked";
    // Favorites was finished before the stop and its backup is gone. The journal stays because
    // Settings and Configurations are still to be put back.
    EXPECT_EQ("current back\r\n", ReadFileBytes(data() / "Favorites" / "Back.txt"));
    EXPECT_FALSE(fs::exists(data() / "Favorites-Backup"));
    ASSERT_TRUE(fs::exists(journal));

    // The one after puts the rest back and then asks; declined, everything is as before the first run.
    script = {};
    alerts().QueueAnswer(0);
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_EQ(2u, Questions());
    EXPECT_EQ("CANCEL\r\n", Status());
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_TRUE(Contains(Log(), "RestoreInterruptedMigration")) << Log();
    EXPECT_EQ("current\r\n", ReadFileBytes(data() / "Settings" / "WorkshopPreferences.txt"));
    EXPECT_EQ("current back\r\n", ReadFileBytes(data() / "Favorites" / "Back.txt"));
    EXPECT_EQ("my door\r\n", ReadFileBytes(data() / "Favorites" / "Doors" / "Mine.txt"));
    // This came from the old installation. Restoring replaces the whole folder instead of copying
    // the backup over it, so files the run added disappear.
    EXPECT_FALSE(fs::exists(data() / "Favorites" / "Case.txt"));
    EXPECT_FALSE(fs::exists(data() / "Camlinker")) << "made by the stopped run";
    for (const char* name : {"Favorites-Backup", "Settings-Backup", "Configurations-Backup"})
        EXPECT_FALSE(fs::exists(data() / name)) << name;

    // Asked again, the run backs up the folders as they were before the first one.
    alerts().QueueAnswer(1);
    // The status is now CANCEL, so only the offer from the preferences asks again.
    MigrateAgain();
    EXPECT_EQ("SUCCESS\r\n", Status());
    // The plain name is free because the stopped run's backups were removed. A backup made from a
    // half-migrated folder would hold "old Back.txt" instead.
    EXPECT_EQ("current back\r\n", ReadFileBytes(data() / "Favorites-Backup" / "Back.txt"));
    EXPECT_EQ("old Back.txt\r\n", ReadFileBytes(data() / "Favorites" / "Back.txt"));
    EXPECT_FALSE(fs::exists(journal));
}

TEST_F(MigrationTest, ABackupCutShortIsRemovedAndItsFolderLeftAlone)
{
    MakeEarlier("2010");
    // Three more files, so the backup of Settings has several to copy when it is cut short.
    for (int i = 0; i < 3; ++i)
        WriteFileBytes(data() / "Settings" / ("Extra" + std::to_string(i) + ".txt"), "extra\r\n");
    // With the plain name taken, the run's own backup becomes "Favorites-Backup 2". Only that one
    // may be removed later.
    WriteFileBytes(data() / "Favorites-Backup" / "Back.txt", "an earlier backup\r\n");
    filing::DuplicateScriptOf(env()).stopAt = 2;  // the backup of Settings
    alerts().QueueAnswer(1);
    EXPECT_THROW(RunAutomaticMigration(), filing::Stopped);
    EXPECT_TRUE(fs::exists(data() / "Settings-Backup"));
    EXPECT_EQ("current back\r\n", ReadFileBytes(data() / "Favorites-Backup 2" / "Back.txt"));

    filing::DuplicateScriptOf(env()) = {};
    alerts().QueueAnswer(0);
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_FALSE(fs::exists(data() / "Settings-Backup")) << "the partial backup";
    EXPECT_FALSE(fs::exists(data() / "Favorites-Backup 2")) << "the stopped run's own backup";
    EXPECT_EQ("an earlier backup\r\n", ReadFileBytes(data() / "Favorites-Backup" / "Back.txt"));
    EXPECT_EQ("current\r\n", ReadFileBytes(data() / "Settings" / "WorkshopPreferences.txt"));
    // WorkshopPreferences.txt and the three extra files: the folder was never emptied in favour of
    // its partial backup.
    EXPECT_EQ(4u, std::distance(fs::directory_iterator(data() / "Settings"), fs::directory_iterator()));
    EXPECT_FALSE(fs::exists(user() / "LWMigrationRun.txt"));
    // The log names each folder put back and the result of each backup's copy back: none for the folder
    // the run had not made, the copy for the whole backup, "not found" for the one cut short and the one
    // never begun.
    const std::string d = NativePath::FromNative(data().string()).bytes();
    auto restoring = [&](const std::string& backup, const std::string& folder) {
        return "Restoring folder <" + d + "\\" + backup + "> to <" + d + "\\" + folder + ">...\r\n";
    };
    // The whole log is compared, so the order counts as well: Camlinker first, then the folders in
    // the order in which the run backs them up.
    EXPECT_EQ("\n\nRestoreInterruptedMigration\n\n\r\n" + restoring("Camlinker-Backup", "Camlinker") +
                  restoring("Favorites-Backup 2", "Favorites") + "  DuplicateOnDisk: OK 1\r\n" +
                  restoring("Settings-Backup", "Settings") + "  DuplicateOnDisk: FileNotFound 51\r\n" +
                  restoring("Configurations-Backup", "Configurations") + "  DuplicateOnDisk: FileNotFound 51\r\n",
              Log());
}

TEST_F(MigrationTest, AJournalActsOnlyOnTheRunsOwnFoldersAndBackups)
{
    const std::string favorites = NativePath::FromNative((data() / "Favorites").string()).bytes();
    const std::string precious = NativePath::FromNative((userDir() / "Precious").string()).bytes();
    // Stands for a folder that is none of the run's business. A "missing" entry that named it
    // would delete it if the journal were followed blindly.
    WriteFileBytes(userDir() / "Precious" / "keep.txt", "keep\r\n");
    WriteFileBytes(data() / "Favorites" / "Back.txt", "half migrated\r\n");
    WriteFileBytes(data() / "Favorites-Backup" / "Back.txt", "current back\r\n");
    struct Case {
        std::string journal;
        std::string back;         // Favorites/Back.txt afterwards
        bool preciousKept;
        bool asked;
    };
    const std::string heading = "LW migration run\r\n";
    // In turn: a folder to delete outside the data folder, a backup outside it, a backup path that
    // climbs out, a number with a leading zero, a wrong heading, a finished run and a valid entry.
    // The first five change nothing. The finished one keeps the migrated files and asks nothing.
    // The valid row must stay last, since it restores Back.txt and uses up the backup.
    const Case cases[] = {
        {heading + "missing\t" + precious + "\t\r\n", "half migrated\r\n", true, true},
        {heading + "kept\t" + favorites + "\t" + precious + "\r\n", "half migrated\r\n", true, true},
        {heading + "kept\t" + favorites + "\t" + favorites + "-Backup/../../x\r\n", "half migrated\r\n", true, true},
        {heading + "kept\t" + favorites + "\t" + favorites + "-Backup 07\r\n", "half migrated\r\n", true, true},
        {"damaged\r\nmissing\t" + precious + "\t\r\n", "half migrated\r\n", true, true},
        {heading + "kept\t" + favorites + "\t" + favorites + "-Backup\r\nfinished\r\n", "half migrated\r\n", true, false},
        {heading + "kept\t" + favorites + "\t" + favorites + "-Backup\r\n", "current back\r\n", true, true},
    };
    MakeEarlier("2011");
    for (const Case& c : cases) {
        WriteFileBytes(user() / "LWMigrationRun.txt", c.journal);
        // The round before left a status that would keep this one from asking.
        fs::remove(user() / "LWMigrationStatus.txt");
        const size_t before = Questions();
        // An unused answer stays in the queue for the finished run, which asks nothing; all later
        // questions are declined as well.
        alerts().QueueAnswer(0);
        EXPECT_TRUE(RunAutomaticMigration()) << c.journal;
        EXPECT_EQ(c.back, ReadFileBytes(data() / "Favorites" / "Back.txt")) << c.journal;
        EXPECT_EQ(c.preciousKept, fs::exists(userDir() / "Precious" / "keep.txt")) << c.journal;
        EXPECT_EQ(c.asked ? before + 1 : before, Questions()) << c.journal;
        // The journal is removed whether it was followed or refused, so it is not read again at
        // the next start.
        EXPECT_FALSE(fs::exists(user() / "LWMigrationRun.txt")) << c.journal;
        if (!c.asked) {
            EXPECT_EQ("SUCCESS\r\n", Status()) << "the run had ended";
        }
    }
    // The earlier installation gone, the journal is still put back.
    WriteFileBytes(data() / "Camlinker" / "partial.txt", "x");
    WriteFileBytes(user() / "LWMigrationRun.txt",
                   heading + "missing\t" + NativePath::FromNative((data() / "Camlinker").string()).bytes() + "\t\r\n");
    fs::remove_all(earlier("2011"));
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_FALSE(fs::exists(data() / "Camlinker"));
    // A run that was put back counts as failed, so the status leaves room for another migration.
    EXPECT_EQ("FAILED\r\n", Status());
}

TEST_F(MigrationTest, TheJournalReadsBackWhatItWrote)
{
    MigrationJournal journal;
    // One entry for each state. Missing has no backup, while the other three name the folder and
    // its backup.
    journal.entries = {{MigrationJournalEntry::State::Missing, "C:\\D\\Camlinker", ""},
                       {MigrationJournalEntry::State::Copying, "C:\\D\\Favorites", "C:\\D\\Favorites-Backup 2"},
                       {MigrationJournalEntry::State::Kept, "C:\\D\\Settings", "C:\\D\\Settings-Backup"},
                       {MigrationJournalEntry::State::Restored, "C:\\D\\Configurations", "C:\\D\\Configurations-Backup"}};
    journal.finished = true;
    const std::string text = FormatMigrationJournal(journal);
    const std::optional<MigrationJournal> read = ParseMigrationJournal(text);
    ASSERT_TRUE(read);
    // Comparing the two texts covers every field of every entry and the finished flag.
    EXPECT_EQ(text, FormatMigrationJournal(*read));
    EXPECT_FALSE(ParseMigrationJournal(""));
    // Without the heading line nothing is taken, not even an entry that is whole.
    EXPECT_FALSE(ParseMigrationJournal("kept\tC:\\D\tC:\\D-Backup\r\n"));
    // Entries that are not whole are left out: an unknown state, no backup, a backup for a missing folder.
    const std::optional<MigrationJournal> partial = ParseMigrationJournal(
        "LW migration run\nkeep\ta\tb\nkept\ta\t\nmissing\ta\tb\nkept\ta\nmissing\ta\t\n");
    ASSERT_TRUE(partial);
    ASSERT_EQ(1u, partial->entries.size());
    EXPECT_FALSE(partial->finished);
}

TEST_F(MigrationTest, AMissingSourceFileUnderBothNamesEndsTheRunWith51)
{
    LWResources2008Migrator migrator;
    migrator.SetSourceFolder(NativePath::FolderFromNative(source("2008").string()));
    // The folder exists, so what is missing is the file and not its source.
    fs::create_directories(source("2008"));
    // Gives the file a second name to be looked for under. Neither Platten.txt nor Boards.txt is
    // there, so the copy ends with 51, FileNotFound.
    migrator.AddRename("Platten.txt", "Boards.txt");
    try {
        migrator.CopyFile("Platten.txt", NativePath::FromNative((data() / "Boards.txt").string()));
        FAIL() << "no exception";
    } catch (const LWMigrationException& e) {
        EXPECT_EQ(51, e.GetErrorCode());
    }
    const LWTXStringArray& lines = migrator.GetLog().GetLines();
    // Ends the test on an empty log, because GetSize() - 1 below needs at least one line.
    ASSERT_FALSE(lines.GetSize() == 0);
    EXPECT_TRUE(Contains(lines.GetAt(lines.GetSize() - 1).bytes(), "Copying file <")) << "no Throwing Exception line";
}

// A 2008 installation kept its NC files loose in the resource folder; the new one holds them under
// Camlinker, the part origins under their plural name.
TEST_F(MigrationTest, The2008NcFilesMoveUnderCamlinkerUnderTheirNewNames)
{
    // The loose file and the folder below have nearly the same name: PartOrigin.txt is singular
    // here and becomes PartOrigins.txt, while the folder PartOrigins keeps its name.
    WriteFileBytes(source("2008") / "PartOrigin.txt", "origin 2008\r\n");
    WriteFileBytes(source("2008") / "PartOrigins" / "Door.txt", "door origin\r\n");
    WriteFileBytes(source("2008") / "NC Makros" / "drill.txt", "macro\r\n");
    WriteFileBytes(source("2008") / "NC Deririd" / "machine.txt", "nc\r\n");
    WriteFileBytes(source("2008") / "NC Export" / "Boards.txt", "export\r\n");
    WriteFileBytes(source("2008") / "NC Filenames.txt", "names\r\n");
    // The new installation's own Camlinker folder, as its setup made it.
    const fs::path camlinker = data() / "Camlinker";
    // A file already at the target must be replaced by the one of 2008, so its content differs
    // from "origin 2008".
    WriteFileBytes(camlinker / "PartOrigins.txt", "new default\r\n");
    LWResources2008Migrator migrator;
    migrator.SetSourceFolder(NativePath::FolderFromNative(source("2008").string()));
    migrator.MigrateCamlinker();
    struct Case {
        fs::path file;
        const char* bytes;
    };
    // NC Filenames.txt lay loose in 2008 and now gets a folder of its own name inside NC Export.
    // The other entries keep their names below Camlinker, apart from the part origins.
    const Case cases[] = {
        {camlinker / "PartOrigins.txt", "origin 2008\r\n"},
        {camlinker / "PartOrigins" / "Door.txt", "door origin\r\n"},
        {camlinker / "NC Makros" / "drill.txt", "macro\r\n"},
        {camlinker / "NC Export" / "Boards.txt", "export\r\n"},
        {camlinker / "NC Export" / "NC Filenames" / "NC Filenames.txt", "names\r\n"},
    };
    // A missing file is compared as "<missing>", so it fails with its path instead of ending the
    // test on a read.
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, fs::exists(c.file) ? ReadFileBytes(c.file) : "<missing>") << c.file;
    EXPECT_FALSE(fs::exists(camlinker / "NC Deririd")) << "the old machine definitions are not carried over";
    // The old singular name must not be left beside the new one.
    EXPECT_FALSE(fs::exists(camlinker / "PartOrigin.txt"));
}

TEST_F(MigrationTest, MaterialFilesOf2008GainTheirNewColumns)
{
    // The column names go to lines that start with "#", the default values to the others.
    ColumnDefaults edges{{"Texture", "Width"}, {"None", "0"}};
    // Trailing tabs are cut before the columns are added: "Beech 19" followed by two tabs becomes
    // "Beech 19", "None", "0". Blank lines disappear. CRLF, LF and CR all end a line, and each
    // line is written with CRLF.
    EXPECT_EQ("Beech 19\tNone\t0\r\n#Name\tTexture\tWidth\r\nOak\tNone\t0\r\n",
              ConvertMaterialText("Beech 19\t\t\r\n\r\n#Name\t\nOak\r", edges));
    EXPECT_EQ("", ConvertMaterialText("\n\r\n\r", edges));

    LWResources2008Migrator migrator;
    migrator.SetSourceFolder(NativePath::FolderFromNative(source("2008").string()));
    WriteFileBytes(source("2008") / "Edges.txt", "#Name\t\t\r\nBeech 19\t\t\r\n\r\n");
    fs::create_directories(data() / "Materials");
    // The source has only Edges.txt, so asking for Kanten.txt has to find the file under its
    // second name.
    migrator.AddRename("Kanten.txt", "Edges.txt");
    migrator.ConvertMaterialFile("Kanten.txt", NativePath::FromNative((data() / "Materials" / "EdgeBandings.txt").string()), edges);
    EXPECT_EQ("#Name\tTexture\tWidth\r\nBeech 19\tNone\t0\r\n", ReadFileBytes(data() / "Materials" / "EdgeBandings.txt"));
}

TEST_F(MigrationTest, TheFolderChoiceAcceptsResourceFolderNamesAtTheEnd)
{
    auto migrator = std::make_unique<LWResources2010Migrator>();
    // Refused, because "LW Resources" is not at the end of the path. The chooser then opens again
    // and takes the next answer, so two answers serve one call.
    host().choosers().QueueAnswer(TXString("C:\\Old\\LW Resources Backup"));
    host().choosers().QueueAnswer(TXString("C:\\Old\\LW RESOURCES METRIC\\"));
    EXPECT_TRUE(migrator->AskForSourceFolder());
    EXPECT_EQ("C:\\Old\\LW RESOURCES METRIC\\", migrator->GetSourceRoot().bytes());
    // Only the end of the path is compared, so this passes although the folder's own name is
    // longer. The missing final separator is added.
    host().choosers().QueueAnswer(TXString("C:\\Old LW Resources"));
    EXPECT_TRUE(migrator->AskForSourceFolder());
    EXPECT_EQ("C:\\Old LW Resources\\", migrator->GetSourceRoot().bytes());
    host().choosers().QueueCancel();
    EXPECT_FALSE(migrator->AskForSourceFolder());
}

TEST_F(MigrationTest, WithoutAReadableResourcePathTheUserPicksTheFolder)
{
    // The path exists but is no file that could be read, so the run has to ask the user for the
    // folder.
    fs::create_directories(earlier("2010") / "lw" / "LWResourcePath.txt");  // a folder: cannot be read
    alerts().QueueAnswer(1);
    host().choosers().QueueCancel();
    // Cancelling the folder choice is no failure. No status is written, which lets the next check
    // ask again, unlike declining the migration itself.
    EXPECT_TRUE(RunAutomaticMigration());
    EXPECT_EQ("<none>", Status()) << "asked again at the next check";
    EXPECT_EQ("current\r\n", ReadFileBytes(data() / "Settings" / "WorkshopPreferences.txt"));
}

// What the progress dialog showed when it closed: its meter and its last texts.
TEST_F(MigrationTest, TheProgressShowsEachRunsStepsAndPhase)
{
    ui::UserInterface userInterface;
    // Without this the progress dialog would leave no transcript to read.
    userInterface.Install(host());
    // Searches from the end, so it finds the progress dialog closed last, and returns its line
    // from "meter" on. If none was closed, the text returned fails the checks and says why.
    auto closed = [&] {
        const std::vector<std::string>& lines = userInterface.driver().Transcript();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->find("progress \"Migrating data from previous version\" closed") == 0)
                return line->substr(line->find("meter"));
        return std::string("<not closed>");
    };
    // A 2009 installation: a step for the settings, one for their folder's copy, one for the rest.
    MakeEarlier("2009");
    {
        LWResources2009Migrator migrator;
        migrator.SetSourceFolder(NativePath::FolderFromNative(source("2009").string()));
        migrator.OpenProgress();
        migrator.MigrateSettings();
        migrator.MigrateOther();
        migrator.CloseProgress();
    }
    // Position 0 means the text begins with this meter. The comma keeps a maximum such as 700 from
    // matching.
    EXPECT_EQ(0u, closed().find("meter 3/70,")) << closed();
    EXPECT_EQ("changed\r\n", ReadFileBytes(data() / "Settings" / "WorkshopPreferences.txt"));
    // The 2008 NC files are copied under their own phase name.
    WriteFileBytes(source("2008") / "PartOrigin.txt", "origin 2008\r\n");
    WriteFileBytes(source("2008") / "NC Export" / "Boards.txt", "export\r\n");
    WriteFileBytes(source("2008") / "NC Filenames.txt", "names\r\n");
    WriteFileBytes(data() / "Camlinker" / "PartOrigins.txt", "new default\r\n");
    {
        LWResources2008Migrator migrator;
        migrator.SetSourceFolder(NativePath::FolderFromNative(source("2008").string()));
        migrator.OpenProgress();
        migrator.MigrateCamlinker();
        migrator.CloseProgress();
    }
    const std::string camlinker = closed();
    // A step for the phase and one for each file or folder it copies.
    EXPECT_EQ(0u, camlinker.find("meter 7/70,")) << camlinker;
    // The phase is the last quoted text of the line. rfind looks for the blank before its opening
    // quote, and + 1 skips that blank.
    EXPECT_EQ("\"Migrate NC configuration\"", camlinker.substr(camlinker.rfind(" \"") + 1)) << camlinker;
    // The interface is a local object, so it has to be taken off the host before it is destroyed
    // and before the fixture's TearDown.
    userInterface.Uninstall();
}

TEST_F(MigrationTest, ABackupDropsTheFinalSeparator)
{
    LWResources2009Migrator migrator;
    WriteFileBytes(data() / "Favorites" / "x.txt", "x");
    // FolderFromNative ends the path in a separator. If it stayed, "-Backup" would be added after
    // it and name something inside Favorites instead of a folder beside it.
    migrator.BackupFolder(NativePath::FolderFromNative((data() / "Favorites").string()));
    EXPECT_EQ("x", ReadFileBytes(data() / "Favorites-Backup" / "x.txt"));
    const std::string line = migrator.GetLog().GetLines().GetAt(0).bytes();
    EXPECT_TRUE(Contains(line, "Favorites> to <") && Contains(line, "Favorites-Backup>...")) << line;
}

}  // namespace
