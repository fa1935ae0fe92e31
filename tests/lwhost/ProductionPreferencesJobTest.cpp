// The user job data/ProductionPreferences.uiscript, run through lwhost as a user runs it in a fresh user
// folder: the preferences dialog answered page by page and its files after OK.

#include "HostFixture.h"

#include <regex>
#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class ProductionPreferencesJobTest : public HostFixture {
protected:
    fs::path User() const { return userDir() / "preferences"; }
    fs::path PreferencesFile() const { return User() / "lw" / "LW Resources" / "Settings" / "WorkshopPreferences.txt"; }
    fs::path AutoImportFile() const { return User() / "lw" / "Data" / "Dialogs" / "Autoimport.txt"; }
};

TEST_F(ProductionPreferencesJobTest, ThePagesAnswersAreStored)
{
    HostOptions check = SampleJob(User());
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream out0, err0;
    ASSERT_EQ(0, RunHostJobApart(check, out0, err0)) << err0.str() << out0.str();
    // An allowance other than the job's, and an Autoimport.txt: the job replaces only a file that exists.
    std::string prefs = ReadFileBytes(PreferencesFile());
    prefs = std::regex_replace(prefs, std::regex("Board Length Add:\t[0-9.]+"), "Board Length Add:\t0");
    WriteFileBytes(PreferencesFile(), prefs);
    WriteFileBytes(AutoImportFile(), "AutoImportPath:Elsewhere\r\n");
    const std::string resourcesBefore = ReadFileBytes(User() / "lw" / "LWResourcePath.txt");
    ASSERT_NE(std::string::npos, resourcesBefore.find("%APPDATA%")) << resourcesBefore;

    HostOptions run = SampleJob(User());
    run.commands = {"ProductionPreferences"};
    run.uiScript = SampleFile("ProductionPreferences.uiscript").string();
    run.uiLog = "-";
    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJobApart(run, out, err)) << err.str() << out.str();
    const std::string transcript = out.str();
    EXPECT_NE(std::string::npos, transcript.find("font dialog \"Arial\" 9 pt")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("chosen: \"DejaVu Sans\" 10 pt"));
    EXPECT_EQ(std::string::npos, transcript.find("\"Migrate data from previous version\"")) << "no earlier version";

    const std::string stored = ReadFileBytes(PreferencesFile());
    for (const char* line : {"Board Length Add:\t10.000000\r\n", "Column Width:\t0.900000\r\n", "List Font:\tDejaVu Sans\r\n",
                             "List Font Size:\t10\r\n", "Size2:\tFinished size without edge banding\r\n",
                             "Size For Materials Required:\t3\r\n", "AutoImport:\t1\r\n", "Covering Length Add:\t20.000000\r\n"})
        EXPECT_NE(std::string::npos, stored.find(line)) << line << " missing from\n" << stored;
    const std::string autoImport = ReadFileBytes(AutoImportFile());
    EXPECT_TRUE(std::regex_match(autoImport, std::regex("AutoImportPath:.*[\\\\/]Import\r\n"))) << autoImport;
    // The job left the configuration folder as the dialog showed it: the path file keeps its placeholders.
    EXPECT_EQ(resourcesBefore, ReadFileBytes(User() / "lw" / "LWResourcePath.txt"));
    EXPECT_EQ(0u, ReadFileBytes(User() / "lw" / "Data" / "Dialogs" / "ProfactoDatabase.txt").rfind("WindowsDatabasePath:", 0));
}

}  // namespace
