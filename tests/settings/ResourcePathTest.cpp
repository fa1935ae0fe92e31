/*
 * Checks how the program finds its resource and settings folders from LWResourcePath.txt, and what
 * it does when that file, a folder or the language does not fit. Each test lays out the user and
 * program folders on disk, runs the interactive or the quiet check, then compares the folders, the
 * alerts and the files left behind. A successful check leaves a ready state that later calls
 * answer from, so the files must be in place before the first check. Other tests read, expand and
 * rewrite the path file directly.
 */
#include "SettingsFixture.h"

#include <filesystem>

#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

// A command run whose folders are not set up yet: the check decides where they lie.
class ResourcePathTest : public SettingsFixture {
protected:
    // The constructor runs before the SetUp of the fixture, so the flag is already cleared when
    // the set-up starts.
    ResourcePathTest() { fFoldersReady = false; }

    // The sample installation of the repository as the program folder's resource tree.
    void InstallSampleProgramTree()
    {
        fs::copy(SourceDir() / "data" / "lindwerk", programDir() / "lindwerk", fs::copy_options::recursive);
    }
    // A configured user folder: resources with a language file, a settings folder, and the path file.
    void MakeUserFolders(const char* languageCode = "EN")
    {
        WriteFileBytes(userDir() / "lw" / "LW Resources" / "Language.txt", std::string("Code:") + languageCode + "\r\n");
        fs::create_directories(userDir() / "lw" / "Data");
    }
    void WriteUserPathFile(const std::string& name, const std::string& bytes)
    {
        WriteFileBytes(userDir() / "lw" / name, bytes);
    }
    // The placeholders and forward slashes make each check that reads this text go through the
    // path expansion as well. It has no UsesImperial line, so tests append one where the units
    // matter.
    static std::string kPathFile() { return "ResourcePath:%APPDATA%/lw/LW Resources\r\nDataPath:%APPDATA%/lw/Data\r\n"; }

    // The result points into the host's list of alerts, so it must be used before the list is
    // cleared or grows. Null means that no alert of this kind contains the text.
    const AlertRecord* Find(EAlertKind kind, const char* textPart)
    {
        for (const AlertRecord& r : alerts().Records())
            if (r.kind == kind && r.text.Contains(textPart))
                return &r;
        return nullptr;
    }
    bool LogHas(const char* textPart)
    {
        // Without a logger there is nothing to search, so the answer is false before Instance is
        // called.
        if (!LWLogger::HasInstance())
            return false;
        LWLogger& log = LWLogger::Instance();
        for (int32_t i = 0; i < log.CountEntries(); ++i)
            if (log.GetEntry(static_cast<size_t>(i)).GetText().Contains(textPart))
                return true;
        return false;
    }
};

TEST_F(ResourcePathTest, AFreshUserFolderGetsTheDefaultResourcesAndReadyFolders)
{
    // The user folder has no "lw" yet, so the check has to build it from this tree.
    InstallSampleProgramTree();
    ASSERT_TRUE(CheckProgramFolders());
    EXPECT_TRUE(IsProgramFoldersReady());
    EXPECT_FALSE(ProgramFoldersUseImperial());
    EXPECT_TRUE(Same(user + "lw\\LW Resources\\", GetDataFolder()));
    EXPECT_TRUE(Same(user + "lw\\Data\\", GetSettingsFolder()));
    EXPECT_TRUE(fs::is_regular_file(userDir() / "lw" / "LW Resources" / "Settings" / "WorkshopPreferences.txt"));
    EXPECT_TRUE(fs::is_regular_file(userDir() / "lw" / "LWResourcePath.txt"));
    // Materials and fittings are read from the program tree, never from a copy.
    EXPECT_FALSE(fs::exists(userDir() / "lw" / "LW Resources" / "Materials"));
    EXPECT_FALSE(fs::exists(userDir() / "lw" / "LW Resources" / "Fittings"));
    // The one alert is for information and does not make the check fail.
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ(EAlertKind::Inform, alerts().Records()[0].kind);
    EXPECT_TRUE(LogHas("Using LWResourcePath.txt at <"));
    // Once ready, the check answers at once.
    fs::remove(userDir() / "lw" / "LWResourcePath.txt");
    // With the path file gone, only the remembered ready state can make this call succeed.
    EXPECT_TRUE(CheckProgramFoldersQuietly());
}

TEST_F(ResourcePathTest, AFolderSetUpByACommandBeforeTheCheckGetsTheDefaultsWithoutLosingAFile)
{
    InstallSampleProgramTree();
    const fs::path resources = userDir() / "lw" / "LW Resources";
    // The sample tree brings a file of the same name, so "mine" shows whether the copy overwrites.
    // Own.txt does the same for the Materials folder, which the check does not leave behind on a
    // fresh set-up.
    WriteFileBytes(resources / "Settings" / "WorkshopPreferences.txt", "mine\r\n");
    WriteFileBytes(resources / "Materials" / "Own.txt", "own\r\n");
    fs::create_directories(userDir() / "lw" / "Data" / "Dialogs");
    ASSERT_TRUE(CheckProgramFoldersQuietly());
    EXPECT_TRUE(Same(user + "lw\\LW Resources\\", GetDataFolder()));
    EXPECT_TRUE(fs::is_regular_file(userDir() / "lw" / "LWResourcePath.txt"));
    // This file was not written by the test, so it proves that the defaults were added to the
    // existing folder.
    EXPECT_TRUE(fs::is_regular_file(resources / "Favorites" / "Case.txt"));
    // Nothing of the user's is replaced or removed; only the copied fittings go again.
    EXPECT_EQ("mine\r\n", ReadFileBytes(resources / "Settings" / "WorkshopPreferences.txt"));
    EXPECT_EQ("own\r\n", ReadFileBytes(resources / "Materials" / "Own.txt"));
    EXPECT_FALSE(fs::exists(resources / "Fittings"));
}

TEST_F(ResourcePathTest, TheProgramFoldersFileIsPreferredAndNothingIsCopied)
{
    MakeUserFolders();
    // The file goes into the program folder while the folders it names lie in the user folder. The
    // imperial flag, which the shared text lacks, shows that this file was the one read.
    WriteFileBytes(programDir() / "LWResourcePath.txt", kPathFile() + "UsesImperial:1\r\n");
    ASSERT_TRUE(CheckProgramFoldersQuietly());
    EXPECT_TRUE(ProgramFoldersUseImperial());
    // Setting up a fresh folder raises an information alert, so an empty list fits with no copy
    // having been made.
    EXPECT_TRUE(alerts().Records().empty());
    EXPECT_TRUE(HasValidResourcePath());
}

TEST_F(ResourcePathTest, AMissingInstallationReportsTheCopyAndTheMissingFile)
{
    // No sample tree is installed, so there is nothing to copy from and no path file to read
    // afterwards.
    EXPECT_FALSE(CheckProgramFolders());
    EXPECT_FALSE(IsProgramFoldersReady());
    ASSERT_NE(nullptr, Find(EAlertKind::Critical, "could not be copied"));
    const AlertRecord* missing = Find(EAlertKind::Critical, "was not accessible");
    ASSERT_NE(nullptr, missing);
    // The path looked for, with a blank behind every "\".
    EXPECT_TRUE(missing->advice.Contains("lw\\ LWResourcePath.txt"));
    EXPECT_FALSE(HasValidResourcePath());
}

TEST_F(ResourcePathTest, AMissingFileIsReportedOnlyByTheInteractiveCheck)
{
    fs::create_directories(userDir() / "lw");
    // The quiet check goes first and must leave no record, so the single alert counted at the end
    // belongs to the interactive one.
    EXPECT_FALSE(CheckProgramFoldersQuietly());
    EXPECT_TRUE(alerts().Records().empty());
    EXPECT_FALSE(CheckProgramFolders());
    EXPECT_EQ(1u, alerts().Records().size());
}

TEST_F(ResourcePathTest, BothVariantsAskEvenWhenQuiet)
{
    MakeUserFolders();
    WriteUserPathFile("LWResourcePath Metric.txt", kPathFile() + "UsesImperial:0\r\n");
    WriteUserPathFile("LWResourcePath Imperial.txt", kPathFile() + "UsesImperial:1\r\n");

    // Cancelling fails the check and writes no path file, so the next check meets the same two
    // variants and asks again.
    alerts().QueueAnswer(0);  // Cancel
    EXPECT_FALSE(CheckProgramFoldersQuietly());
    ASSERT_EQ(1u, alerts().Records().size());
    const AlertRecord& question = alerts().Records()[0];
    EXPECT_EQ(EAlertKind::Question3, question.kind);
    EXPECT_TRUE(question.text.Contains("metric"));
    EXPECT_FALSE(question.text.Contains("%PRODUCTNAME%"));
    // The preset answer is 1, which is neither Cancel (0) nor Imperial (2).
    EXPECT_EQ(1, question.defaultAnswer);
    EXPECT_FALSE(fs::exists(userDir() / "lw" / "LWResourcePath.txt"));

    alerts().QueueAnswer(2);  // Imperial
    ASSERT_TRUE(CheckProgramFoldersQuietly());
    EXPECT_TRUE(ProgramFoldersUseImperial());
    // The chosen variant is copied byte for byte, with its placeholders still in place.
    EXPECT_EQ(kPathFile() + "UsesImperial:1\r\n", ReadFileBytes(userDir() / "lw" / "LWResourcePath.txt"));
}

TEST_F(ResourcePathTest, ASingleVariantIsCopiedWithoutAsking)
{
    MakeUserFolders();
    // With only one variant there is no choice to make. No answer is queued, and the empty alert
    // list proves that no question came up.
    WriteUserPathFile("LWResourcePath Imperial.txt", kPathFile() + "UsesImperial:1\r\n");
    ASSERT_TRUE(CheckProgramFolders());
    EXPECT_TRUE(ProgramFoldersUseImperial());
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(ResourcePathTest, FolderProblemsFailTheCheck)
{
    struct Case {
        const char* name;
        const char* pathFile;
        bool makeSettings;
        bool interactive;
        const char* alertPart;  // null: no alert
    };
    // The quiet mode silences a missing data folder but not a missing settings folder: the last
    // row is not interactive and still expects an alert. A file without a ResourcePath line is
    // reported like a folder that cannot be reached.
    const Case cases[] = {
        {"data folder missing", "ResourcePath:%APPDATA%/nowhere\r\n", true, true, "was not accessible"},
        {"data folder missing, quiet", "ResourcePath:%APPDATA%/nowhere\r\n", true, false, nullptr},
        {"no ResourcePath", "DataPath:%APPDATA%/lw/Data\r\n", true, true, "was not accessible"},
        {"settings missing, quiet", "ResourcePath:%APPDATA%/lw/LW Resources\r\nDataPath:%APPDATA%/x\r\n", true, false,
         "\"Data\" was not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The alerts are counted for each case, so those of the case before must go first.
        alerts().ClearRecords();
        MakeUserFolders();
        // Writing the file again replaces the one from the case before, while the folders made
        // above stay.
        WriteUserPathFile("LWResourcePath.txt", c.pathFile);
        EXPECT_FALSE(ReadResourcePath(c.interactive));
        EXPECT_FALSE(IsProgramFoldersReady());
        if (c.alertPart) {
            ASSERT_EQ(1u, alerts().Records().size());
            EXPECT_TRUE(alerts().Records()[0].text.Contains(c.alertPart)) << alerts().Records()[0].text.c_str();
        } else {
            EXPECT_TRUE(alerts().Records().empty());
        }
    }
}

TEST_F(ResourcePathTest, AnotherLanguageFailsEvenAQuietCheck)
{
    MakeUserFolders("de_CH");
    WriteUserPathFile("LWResourcePath.txt", kPathFile());
    EXPECT_FALSE(CheckProgramFoldersQuietly());
    ASSERT_EQ(1u, alerts().Records().size());
    const AlertRecord& alert = alerts().Records()[0];
    EXPECT_EQ(EAlertKind::Critical, alert.kind);
    EXPECT_TRUE(alert.text.Contains("does not contain valid data"));
    // The advice shows the code as the language file spells it, with its underscore.
    EXPECT_TRUE(alert.advice.Contains("(Expected: \"EN\", found: \"de_CH\")")) << alert.advice.c_str();

    // A missing language file: its access alert once, then the language alert with an empty code.
    alerts().ClearRecords();
    fs::remove(userDir() / "lw" / "LW Resources" / "Language.txt");
    EXPECT_FALSE(CheckProgramFoldersQuietly());
    ASSERT_EQ(2u, alerts().Records().size());
    EXPECT_TRUE(alerts().Records()[0].text.Contains("Language.txt"));
    EXPECT_TRUE(alerts().Records()[1].advice.Contains("found: \"\")"));

    // Codes compare ignoring case, "_" read as "-".
    alerts().ClearRecords();
    // This also brings back the language file removed above; the path file is still the one from
    // the start of the test.
    MakeUserFolders("en");
    EXPECT_TRUE(CheckProgramFoldersQuietly());
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(ResourcePathTest, ValuesAreReadWithDefaultsAndExpanded)
{
    const fs::path file = userDir() / "p.txt";
    const TXString path = NativePath::FromNative(file.string());
    WriteFileBytes(file, "ResourcePath:%APPDATA%lw/LW Resources\r\nDataPath:C:/x\r\n");
    // The plain reader leaves placeholders and slashes alone and only completes the settings
    // folder with a final "\".
    ResourcePathValues values = ReadResourcePathFile(path);
    EXPECT_TRUE(Same("%APPDATA%lw/LW Resources", values.dataFolder));
    EXPECT_TRUE(Same("C:/x\\", values.settingsFolder));
    EXPECT_FALSE(values.usesImperial);
    values = ReadResourcePathFileExpanded(path);
    EXPECT_TRUE(Same(user.Left(user.GetLength() - 1) + "lw\\LW Resources", values.dataFolder));
    EXPECT_TRUE(Same("C:\\x\\", values.settingsFolder));

    // Without a DataPath the settings folder falls back to "lw\Data\" below the user folder. Only
    // the value 1 was seen to mean imperial, and 2 reads as false.
    WriteFileBytes(file, "ResourcePath:D:\\res\r\nUsesImperial:2\r\n");
    values = ReadResourcePathFile(path);
    EXPECT_TRUE(Same(user + "lw\\Data\\", values.settingsFolder));
    EXPECT_FALSE(values.usesImperial);

    const TXString program = NativePath::FolderFromNative(env().programFolder);
    EXPECT_TRUE(Same(program.Left(program.GetLength() - 1) + "\\lw", ExpandPathPlaceholders("%PROGRAMPATH%/lw", user)));
    // The second argument stands in for %APPDATA%. "X\" loses its final "\" and the rest brings
    // its own, so the result is "X\a\b" and not "X\\a\b".
    EXPECT_TRUE(Same("X\\a\\b", ExpandPathPlaceholders("%APPDATA%/a/b", "X\\")));
}

TEST_F(ResourcePathTest, StoringTheDataFolderRewritesOnlyAnExistingFile)
{
    MakeUserFolders();
    fs::create_directories(userDir() / "elsewhere");
    WriteUserPathFile("LWResourcePath.txt", kPathFile() + "UsesImperial:1\r\n");
    StoreDataFolderPath(user + "elsewhere\\");  // not ready: nothing happens
    EXPECT_EQ(kPathFile() + "UsesImperial:1\r\n", ReadFileBytes(userDir() / "lw" / "LWResourcePath.txt"));

    // The store works only once the folders are ready, so the same call is made again after a
    // successful check.
    ASSERT_TRUE(CheckProgramFoldersQuietly());
    StoreDataFolderPath(user + "elsewhere\\");
    // The rewritten file holds expanded paths without a final "\". DataPath is written out too,
    // although only the data folder was changed.
    const std::string want = "ResourcePath:" + (user + "elsewhere").bytes() + "\r\nDataPath:" +
                             (user + "lw\\Data").bytes() + "\r\n";
    EXPECT_EQ(want, ReadFileBytes(userDir() / "lw" / "LWResourcePath.txt"));

    // The folders are still ready, so the missing file alone is what keeps the store from writing.
    fs::remove(userDir() / "lw" / "LWResourcePath.txt");
    StoreDataFolderPath(user + "elsewhere\\");
    EXPECT_FALSE(fs::exists(userDir() / "lw" / "LWResourcePath.txt"));
}

TEST_F(ResourcePathTest, NoFolderRecordMeansNoCheck)
{
    // The folders and the path file made below are all valid, so only the released record can make
    // the check fail, and it does so without an alert.
    ReleaseProgramFolders();
    MakeUserFolders();
    WriteUserPathFile("LWResourcePath.txt", kPathFile());
    EXPECT_FALSE(CheckProgramFolders());
    EXPECT_TRUE(alerts().Records().empty());
    // The record is put back so that the missing one does not outlast this test.
    ResetProgramFolders();
}

TEST_F(ResourcePathTest, AnEmptyDataFolderRunsTheQuietCheck)
{
    MakeUserFolders();
    WriteUserPathFile("LWResourcePath.txt", kPathFile());
    // No check was called before, so the getter itself has to run it and then answer with the
    // folder found.
    EXPECT_TRUE(Same(user + "lw\\LW Resources\\", GetDataFolder()));
    EXPECT_TRUE(IsProgramFoldersReady());
}
