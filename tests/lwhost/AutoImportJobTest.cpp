// The user job of data/AutoImport, run through lwhost as a user runs it: the two article files copied into
// the user folder, then a command that prepares the document, twice.

#include "HostFixture.h"

#include <sqlite3.h>

#include <sstream>

#include "JobProcess.h"

namespace fs = std::filesystem;

namespace {

using AutoImportJobTest = HostFixture;

std::string Query(const fs::path& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string joined;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                auto& text = *static_cast<std::string*>(out);
                text += (text.empty() ? "" : "|") + std::string(values[0] ? values[0] : "");
                return 0;
            },
            &joined, nullptr);
    }
    sqlite3_close(db);
    return joined;
}

TEST_F(AutoImportJobTest, BoardsFirstThenTheHingePrice)
{
    const fs::path samples = fs::path(LW_DATA_FOLDER) / "AutoImport";
    const fs::path user = userDir() / "job";
    const fs::path resources = user / "lw" / "LW Resources";
    // The sample installation's preferences switch the automatic import on.
    fs::create_directories(resources / "Settings");
    fs::copy_file(fs::path(LW_DATA_FOLDER) / "lindwerk/lw/LW Resources/Settings/WorkshopPreferences.txt",
                  resources / "Settings" / "WorkshopPreferences.txt");
    for (const char* name : {"Boards.txt", "FunctionalHardware.txt"})
        fs::copy_file(samples / name, user / name);

    HostOptions run;
    run.pluginPath = LW_PLUGIN_PATH;
    run.programFolder = LW_DATA_FOLDER;
    run.userFolder = user.string();
    run.commands = {"DocumentPresets"};
    run.uiDefault = "cancel";
    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJobApart(run, out, err)) << err.str() << out.str();
    EXPECT_FALSE(fs::exists(user / "Boards.txt"));
    EXPECT_TRUE(fs::exists(user / "FunctionalHardware.txt"));
    const std::string boards = ReadFileBytes(resources / "Materials" / "Boards.txt");
    EXPECT_NE(std::string::npos,
              boards.find("EI-19\tOak veneered 19 mm\t19.000000\t41.500000\t20.000000\t30.000000\tm2\tOB-EI19\t"
                          "O'Brady Fittings\t1.000000\tEI\tOak natural\r\n"))
        << boards;
    const fs::path database = resources / "lindwerk.db";
    // The supplier's prices of the oak boards; every board of the sample catalogue kept.
    EXPECT_EQ("29.5|37.1|41.5|43.7|47|49.9|26.2",
              Query(database, "SELECT cost FROM boards WHERE groupid = 'EI' ORDER BY id"));
    EXPECT_EQ("21", Query(database, "SELECT count(*) FROM boards"));
    EXPECT_EQ("2.5", Query(database, "SELECT cost FROM hinges_sales WHERE supplier_id = 'OB-HI1'"));

    std::ostringstream out2, err2;
    ASSERT_EQ(0, RunHostJobApart(run, out2, err2)) << err2.str() << out2.str();
    EXPECT_FALSE(fs::exists(user / "FunctionalHardware.txt"));
    EXPECT_EQ(ReadFileBytes(samples / "FunctionalHardware.txt"), ReadFileBytes(user / "Backup" / "FunctionalHardware1.txt"));
    EXPECT_EQ("2.95", Query(database, "SELECT cost FROM hinges_sales WHERE supplier_id = 'OB-HI1'"));
    EXPECT_EQ("HI-O'Brady/4/1", Query(database, "SELECT id || '/' || type || '/' || action FROM materials_changes"));
    EXPECT_EQ(boards, ReadFileBytes(resources / "Materials" / "Boards.txt"));
}

}  // namespace
