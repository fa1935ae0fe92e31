// The migration sample (data/Migration) run through lwhost as a user starts it, after a first run that
// was stopped in the middle of its copies and left its journal behind.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"

namespace fs = std::filesystem;

namespace {

using MigrationJobTest = HostFixture;

std::string PathText(const fs::path& path)
{
    std::string text = path.string();
    for (char& c : text)
        c = c == '/' ? '\\' : c;
    return text;
}

TEST_F(MigrationJobTest, AStartAfterAStoppedRunPutsItBackAndKeepsTheOriginalsAsBackups)
{
    const fs::path earlier = userDir() / "Vizivud 2011";
    const fs::path user = userDir() / "Vizivud 2012";
    fs::copy(fs::path(LW_DATA_FOLDER) / "Migration" / "Vizivud 2011", earlier, fs::copy_options::recursive);
    fs::create_directories(user);
    HostOptions check;
    check.pluginPath = LW_PLUGIN_PATH;
    check.programFolder = LW_DATA_FOLDER;
    check.userFolder = user.string();
    check.commands = {"CheckProgramFolders"};
    check.uiScript = (fs::path(LW_DATA_FOLDER) / "Migration" / "Migrate.uiscript").string();
    {
        // The folders of this version as a first start makes them, migration declined.
        HostOptions first = check;
        first.uiScript = (userDir() / "Decline.uiscript").string();
        WriteFileBytes(first.uiScript, "alert 0 Do you want to migrate data from\n");
        std::ostringstream out, err;
        ASSERT_EQ(0, RunHostJobApart(first, out, err)) << err.str() << out.str();
        ASSERT_EQ("CANCEL\r\n", ReadFileBytes(user / "LWMigrationStatus.txt"));
    }
    const fs::path data = user / "lw" / "LW Resources";
    const fs::path old = earlier / "lw" / "LW Resources";
    ASSERT_TRUE(fs::is_directory(data / "Favorites"));
    const std::string original = ReadFileBytes(data / "Settings" / "WorkshopPreferences.txt");
    ASSERT_NE(original, ReadFileBytes(old / "Settings" / "WorkshopPreferences.txt"));

    const std::string origins = ReadFileBytes(data / "Camlinker" / "PartOrigins.txt");

    // What a run stopped while copying the settings leaves: whole backups, the Camlinker folder and a
    // settings file already the earlier version's, a half copied file, no status.
    fs::remove(user / "LWMigrationStatus.txt");
    std::string journal = "LW migration run\r\n";
    for (const char* name : {"Camlinker", "Favorites", "Settings", "Configurations"}) {
        fs::copy(data / name, data / (std::string(name) + "-Backup"), fs::copy_options::recursive);
        journal += "kept\t" + PathText(data / name) + "\t" + PathText(data / (std::string(name) + "-Backup")) + "\r\n";
    }
    WriteFileBytes(user / "LWMigrationRun.txt", journal);
    fs::copy_file(old / "Settings" / "WorkshopPreferences.txt", data / "Settings" / "WorkshopPreferences.txt",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(old / "Camlinker" / "PartOrigins.txt", data / "Camlinker" / "PartOrigins.txt",
                  fs::copy_options::overwrite_existing);
    WriteFileBytes(data / "Settings" / "Half.txt", "ha");

    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJobApart(check, out, err)) << err.str() << out.str();
    EXPECT_EQ("SUCCESS\r\n", ReadFileBytes(user / "LWMigrationStatus.txt"));
    EXPECT_FALSE(fs::exists(user / "LWMigrationRun.txt"));
    EXPECT_NE(std::string::npos, ReadFileBytes(user / "LWMigrationLog.txt").find("RestoreInterruptedMigration"));
    EXPECT_EQ(original, ReadFileBytes(data / "Settings-Backup" / "WorkshopPreferences.txt"));
    EXPECT_EQ(ReadFileBytes(old / "Settings" / "WorkshopPreferences.txt"),
              ReadFileBytes(data / "Settings" / "WorkshopPreferences.txt"));
    EXPECT_EQ(ReadFileBytes(old / "Camlinker" / "PartOrigins.txt"), ReadFileBytes(data / "Camlinker" / "PartOrigins.txt"));
    EXPECT_EQ(origins, ReadFileBytes(data / "Camlinker-Backup" / "PartOrigins.txt"));
    EXPECT_FALSE(fs::exists(data / "Settings-Backup" / "Half.txt"));
    EXPECT_FALSE(fs::exists(data / "Settings-Backup 2"));
}

}  // namespace
