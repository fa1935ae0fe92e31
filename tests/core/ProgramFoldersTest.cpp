/*
 * Checks how the program's folder record is set up, stored and turned into paths. The path
 * functions read one shared record, so the fixture resets it before a test and releases it
 * afterwards. Set-up creates default folders below the user folder and stores them; the path
 * functions then join folders and file names with backslashes. Those for fittings and media also
 * look at the disk to choose between two places.
 */
#include "HostFixture.h"

#include <cstring>
#include <filesystem>

#include "core/files/ProgramFolders.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

class ProgramFoldersTest : public HostFixture {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the record is reset and released while
        // the base fixture is in place.
        HostFixture::SetUp();
        ResetProgramFolders();
        user = NativePath::FolderFromNative(env().userFolder);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        HostFixture::TearDown();
    }
    bool Same(const TXString& a, const TXString& b) { return a.EqualExact(b.view()); }
    TXString user;
};

TEST_F(ProgramFoldersTest, SetUpCreatesAndStoresTheDefaultFolders)
{
    EXPECT_FALSE(IsProgramFoldersReady());
    SetUpProgramFolders();
    EXPECT_TRUE(IsProgramFoldersReady());
    EXPECT_FALSE(ProgramFoldersUseImperial());
    // The record holds the data folder without a closing backslash; GetDataFolder appends it, as
    // the next check shows.
    EXPECT_STREQ((user + "lw\\LW Resources").c_str(), GetProgramFoldersRecord()->dataFolder);
    EXPECT_TRUE(Same(user + "lw\\LW Resources\\", GetDataFolder()));
    EXPECT_TRUE(Same(user + "lw\\Data\\", GetSettingsFolder()));
    for (const char* sub : {"lw/LW Resources", "lw/Data/Logs", "lw/Data/Dialogs"})
        EXPECT_TRUE(fs::is_directory(userDir() / sub)) << sub;
    // A second set-up changes nothing.
    StoreProgramFolders("X:\\elsewhere", "X:\\settings\\", false, true);
    SetUpProgramFolders();
    EXPECT_STREQ("X:\\elsewhere", GetProgramFoldersRecord()->dataFolder);
}

TEST_F(ProgramFoldersTest, BuildersFollowTheConfiguredFolders)
{
    StoreProgramFolders("D:\\res\\", "D:\\set\\", true, true);
    EXPECT_TRUE(ProgramFoldersUseImperial());
    // A stored data folder with its own "\" gets a second one.
    EXPECT_TRUE(Same("D:\\res\\\\", GetDataFolder()));
    // The paths in got are built while the table is initialised, so StoreProgramFolders has to run
    // before it.
    struct Case {
        TXString got;
        TXString want;
    };
    const Case cases[] = {
        {GetSettingsFilePath("a.txt"), "D:\\res\\\\Settings\\a.txt"},
        {GetFavoritesSubPath("f.txt"), "Favorites\\f.txt"},
        {GetExportDefinitionsSubPath("e.ef"), "Configurations\\ExportDefinitions\\e.ef"},
        {GetDialogPreferencesPath("d.txt"), "D:\\set\\Dialogs\\d.txt"},
        {GetDownloadsFilePath("p.zip"), "D:\\set\\Downloads\\p.zip"},
        // The logs always go to the default settings folder.
        {GetLogsFilePath("l.txt"), user + "lw\\Data\\Logs\\l.txt"},
        {GetResourceFilePath("r.txt"), NativePath::FolderFromNative(env().programFolder) + "lindwerk\\lw\\LW Resources\\r.txt"},
        {GetUserLibrariesLWFolder(), user + "Libraries\\lw"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Same(c.want, c.got)) << c.got.c_str() << " != " << c.want.c_str();
}

TEST_F(ProgramFoldersTest, LongPathsAreCutAndMissingFoldersFallBackToTheCurrentFolder)
{
    StoreProgramFolders(TXString(300, 'a'), "", false, false);
    // The 300 characters are cut to 259, which take 260 bytes with the closing zero.
    EXPECT_EQ(259u, std::strlen(GetProgramFoldersRecord()->dataFolder));
    ReleaseProgramFolders();
    EXPECT_FALSE(HasProgramFolders());
    EXPECT_TRUE(Same(".\\", GetDataFolder()));
    EXPECT_TRUE(Same(".\\", GetSettingsFolder()));
    // Gives TearDown a record to release again.
    ResetProgramFolders();
}

TEST_F(ProgramFoldersTest, FittingsPreferTheDataFolderWhenThatFolderExists)
{
    SetUpProgramFolders();
    // Only Hinges is created below the data folder, so Runners gets the plain fittings path.
    fs::create_directories(userDir() / "lw" / "LW Resources" / "Fittings" / "Hinges");
    EXPECT_TRUE(Same(GetDataFolder() + "Fittings\\Hinges", GetFittingsFilePathPreferData("Hinges")));
    EXPECT_TRUE(Same(GetFittingsFilePath("Runners"), GetFittingsFilePathPreferData("Runners")));
}

TEST_F(ProgramFoldersTest, MediaFilesAreFoundInTheUserTreeThenTheProgramTree)
{
    // both.png stands in both trees, so the answer shows which one is tried first. A name found in
    // neither comes back as it was given, without a folder.
    WriteFileBytes(programDir() / "lindwerk" / "Media" / "both.png", "p");
    WriteFileBytes(userDir() / "lw" / "Media" / "both.png", "u");
    WriteFileBytes(programDir() / "lindwerk" / "Media" / "program.png", "p");
    EXPECT_TRUE(Same(user + "lw\\Media\\both.png", GetMediaFilePath("both.png")));
    EXPECT_TRUE(GetMediaFilePath("program.png").EndsWith("lindwerk\\Media\\program.png"));
    EXPECT_TRUE(Same("none.png", GetMediaFilePath("none.png")));
}
