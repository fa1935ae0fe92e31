/*
 * Checks how the resource dialog's settings are filed, written and restored. One dialog object
 * usually writes and a second, fresh one reads, so that the values compared can only have come
 * from disk. The current library and category together name the settings file, which is why both
 * are set before a read or a write. The fixture rebuilds the program folders around each test, and
 * a derived fixture adds library folders to check which libraries and categories a configuration
 * allows.
 */
#include <gtest/gtest.h>

#include "SingletonsFixture.h"
#include "catalogue/MopsenDialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"

namespace {

class MopsenDialogPreferencesTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the program folders are built on top of it;
        // TearDown runs the opposite way and releases the folders while the base fixture still
        // stands.
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    // Takes a path with backslashes, as the dialog itself builds it, and turns it into a native
    // one, so that tests and dialog agree on the file on each platform.
    static std::filesystem::path File(const std::string& relative)
    {
        return NativePath::ToNative(GetDialogPreferencesPath(TXString("Import Resources\\") + TXString(relative)));
    }
};

}  // namespace

TEST_F(MopsenDialogPreferencesTest, FileNames)
{
    MopsenDialog dialog;
    // The object is made once while the dialog's fields change below, so the names have to be
    // worked out from the dialog's present state at each call.
    MopsenDialogPreferences prefs(dialog);
    // The literals are split after \xBC because a hex escape takes in the hex digits that follow:
    // the "c" of "che" would otherwise become part of the character.
    const struct {
        const char* library;
        const char* category;
        const char* expected;
    } cases[] = {
        {"K\xC3\xBC" "che", "Griffe", "Kueche\\Griffe.txt"},
        {"\xC3\x84pfel", "A\xC3\xBC", "\xC3\x84pfel\\A\xC3\xBC.txt"},  // capitals and the category keep their umlauts
        {"Holz", "", ""},                                            // no category: nothing
        {"..", "Griffe", ""},                                        // unsafe library: skipped
    };
    for (const auto& c : cases) {
        dialog.fCurrentLibrary = c.library;
        dialog.fSelectedCategoryName = c.category;
        EXPECT_EQ(prefs.GetCategoryFileName().bytes(), std::string(c.expected)) << c.library;
    }
    // No library chosen: the only one there is stands in; of two, neither, and a name without its library
    // is no file.
    dialog.fCurrentLibrary = "";
    dialog.fSelectedCategoryName = "Griffe";
    // With one library in the list it stands in for the missing choice; the second one added below
    // makes the choice ambiguous, and the name becomes empty.
    dialog.fLibraries.Append("K\xC3\xBC" "che");
    EXPECT_EQ(prefs.GetCategoryFileName().bytes(), "Kueche\\Griffe.txt");
    dialog.fLibraries.Append("Holz");
    EXPECT_EQ(prefs.GetCategoryFileName().bytes(), "");
    dialog.fCurrentLibrary = "Current Document";
    EXPECT_EQ(prefs.GetLibrarySelectionFileName(), TXString("MO_Current Document.txt"));
    EXPECT_EQ(prefs.GetSelectionFileName(), TXString("MONGVorgabe.txt"));
    // The constructor flag changes the name of the selection file, so a browse-everything dialog
    // and a configured one do not overwrite each other's last choice.
    MopsenDialog browseAll(true);
    EXPECT_EQ(MopsenDialogPreferences(browseAll).GetSelectionFileName(), TXString("GenericDialog.txt"));
}

TEST_F(MopsenDialogPreferencesTest, CategorySettingsRoundTripAndDefaults)
{
    MopsenDialog dialog;
    dialog.fLibraries.Append("Griffe");
    dialog.fCurrentLibrary = "Griffe";
    dialog.fSelectedCategoryName = "Stangen";
    MopsenDialogPreferences(dialog).ReadCategorySettings();
    // No file: sorted by column 0, descending; one column of 100.
    EXPECT_EQ(dialog.fSortColumn, 0);
    EXPECT_EQ(dialog.fSortState, 0);
    EXPECT_EQ(dialog.fColumnWidths, std::vector<int16_t>{100});

    // The values differ from the defaults checked above, so a field that was not written or not
    // read shows up as a mismatch.
    dialog.fShowPreview = false;
    dialog.fRenderModeIndex = 3;
    dialog.fColumnWidths = {150, 80};
    dialog.fSortColumn = 1;
    dialog.fSortState = 1;
    dialog.fSearchText = "Bügel";
    dialog.fOperatorTexts[2] = ">=";
    dialog.fPropertyFilterValues.Append("12");
    dialog.fSelectedRow = 4;
    dialog.WritePreferences();
    ASSERT_TRUE(std::filesystem::exists(File("Griffe\\Stangen.txt")));

    // Only the library and category are given to the new dialog, because they locate the file; the
    // other values have to come from it.
    MopsenDialog again;
    again.fLibraries.Append("Griffe");
    again.fCurrentLibrary = "Griffe";
    again.fSelectedCategoryName = "Stangen";
    MopsenDialogPreferences(again).ReadCategorySettings();
    EXPECT_FALSE(again.fShowPreview);
    EXPECT_EQ(again.fRenderModeIndex, 3);
    // The view mode was not set before writing, so -1 shows that an untouched value comes back
    // untouched.
    EXPECT_EQ(again.fViewModeIndex, -1);
    EXPECT_EQ(again.fColumnWidths, (std::vector<int16_t>{150, 80}));
    EXPECT_EQ(again.fSortColumn, 1);
    EXPECT_EQ(again.fSortState, 1);
    EXPECT_EQ(again.fSearchText, TXString("Bügel"));
    EXPECT_EQ(again.fOperatorTexts[2], TXString(">="));
    ASSERT_EQ(again.fPropertyFilterValues.GetSize(), 1u);
    EXPECT_EQ(again.fSelectedRow, 4);

    // A stored sort column of -1 keeps the current one.
    WriteFileBytes(File("Griffe\\Stangen.txt"), "sortColumn:-1\r\nsortState:1\r\n");
    // Column 2 and state 0 differ from the file. The -1 also sets aside the sortState stored next
    // to it: the file says 1, yet the state stays 0.
    again.fSortColumn = 2;
    again.fSortState = 0;
    MopsenDialogPreferences(again).ReadCategorySettings();
    EXPECT_EQ(again.fSortColumn, 2);
    EXPECT_EQ(again.fSortState, 0);

    // The stored column widths: a width the file lacks is 100, a file without a count has one column, and
    // a count of 0 keeps the widths the dialog has.
    const struct {
        // In the first case the count of 3 decides the size: width 0 is 40, width 1 is missing and
        // becomes 100, and width 2 is 60.
        const char* file;
        std::vector<int16_t> widths;
    } cases[] = {
        {"NumColumns:3\r\nColumnWidth0:40\r\nColumnWidth2:60\r\n", {40, 100, 60}},
        {"ShowPreview:1\r\n", {100}},
        {"NumColumns:1\r\nColumnWidth0:75\r\n", {75}},
        {"NumColumns:0\r\nColumnWidth0:75\r\n", {150, 80}},
    };
    for (const auto& c : cases) {
        WriteFileBytes(File("Griffe\\Stangen.txt"), c.file);
        // The widths are put back before each read, as a count of 0 is recognised only by {150,
        // 80} surviving.
        again.fColumnWidths = {150, 80};
        MopsenDialogPreferences(again).ReadCategorySettings();
        EXPECT_EQ(c.widths, again.fColumnWidths) << c.file;
    }
}

TEST_F(MopsenDialogPreferencesTest, OneAllowedCategoryKeepsNoSelection)
{
    MopsenDialog dialog;
    // With a single allowed category there is no choice to remember, so WritePreferences leaves
    // out the selection file; a second category brings it into being.
    dialog.fAllowedCategories.Append("Only");
    dialog.fCurrentLibrary = "Griffe";
    dialog.fSelectedCategoryName = "Only";
    dialog.WritePreferences();
    EXPECT_FALSE(std::filesystem::exists(File("MONGVorgabe.txt")));

    dialog.fAllowedCategories.Append("Second");
    dialog.WritePreferences();
    EXPECT_TRUE(std::filesystem::exists(File("MONGVorgabe.txt")));
    MopsenDialog reader;
    // The reader gets the same two allowed categories, the condition under which the file was
    // written.
    reader.fAllowedCategories = dialog.fAllowedCategories;
    MopsenDialogPreferences(reader).ReadSelection();
    EXPECT_EQ(reader.fSelectedCategoryName, TXString("Only"));
}

TEST_F(MopsenDialogPreferencesTest, AStoredLibraryThatIsGoneGivesWayToTheFirstOfTheList)
{
    // One library or two: the first is taken in place of one that no longer exists; with none, none.
    for (const std::vector<const char*>& libraries : std::vector<std::vector<const char*>>{{"Only"}, {"A", "B"}, {}}) {
        MopsenDialog dialog;
        for (const char* name : libraries)
            dialog.fLibraries.Append(name);
        dialog.fCurrentLibrary = "Gone";
        MopsenDialogPreferences(dialog).ReadSelection();
        // front() on an empty vector is undefined, so the case without libraries is answered
        // before it is called.
        EXPECT_EQ(dialog.fCurrentLibrary, TXString(libraries.empty() ? "" : libraries.front())) << libraries.size();
    }
}

TEST_F(MopsenDialogPreferencesTest, LibraryChangeKeepsEachLibrarysSelection)
{
    MopsenDialog dialog;
    dialog.fLibraries.Append("A");
    dialog.fLibraries.Append("B");
    dialog.fCurrentLibrary = "A";
    dialog.fSelectedCategoryName = "One";
    dialog.fSelectedCategory = 1;
    // Leaving "A" has to store its category before the fields are emptied for "B", which has no
    // stored choice yet.
    dialog.ChangeLibrary("B");
    EXPECT_EQ(dialog.fSelectedCategoryName, TXString());
    dialog.fSelectedCategoryName = "Two";
    dialog.ChangeLibrary("A");
    EXPECT_EQ(dialog.fSelectedCategoryName, TXString("One"));
    // The row index is stored along with the name: it was 1 for "One" and must be 1 again after
    // the detour through "B".
    EXPECT_EQ(dialog.fSelectedCategory, 1);
    EXPECT_TRUE(std::filesystem::exists(File("MO_B.txt")));
}

namespace {

class LibraryRootsTest : public MopsenDialogPreferencesTest {
protected:
    std::filesystem::path Lib() const { return programDir() / "Libraries" / "lw"; }
    // The file is left empty because only its presence and extension matter when library roots are
    // loaded.
    void Touch(const std::string& relative) { WriteFileBytes(Lib() / relative, ""); }
};

}  // namespace

TEST_F(LibraryRootsTest, EntriesGiveLibrariesAndAllowedCategories)
{
    // The tree holds two categories with a library file, one with only a text file, and a nested
    // one whose extension is in capitals and still counts.
    Touch("Griffe/Stangen/A.vwx");
    Touch("Griffe/Knoepfe/B.vwx");
    Touch("Spuelen/Leer/readme.txt");
    Touch("Spuelen/Tief/Becken/C.VWX");
    WriteFileBytes(Lib() / "MOTestConfig.txt",
                   "Spuelen/Leer\r\nGriffe\r\nSpuelen/Tief/Becken\r\n../Outside\r\nGriffe\r\n");
    MopsenDialog dialog;
    ASSERT_TRUE(dialog.LoadLibraryRoots("MOTestConfig.txt"));
    EXPECT_EQ(dialog.fLibraries.GetSize(), 2u);  // the repeated library once, the unsafe entry skipped
    // The first entry decides the current library, even though its own category "Leer" is dropped
    // as empty.
    EXPECT_EQ(dialog.fCurrentLibrary, TXString("Spuelen"));
    // The empty category is ignored; "Tief/Becken" is allowed by its resource file.
    const std::vector<std::string> expected{"Knoepfe", "Stangen", "Tief/Becken"};
    ASSERT_EQ(dialog.fAllowedCategories.GetSize(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(dialog.fAllowedCategories.GetAt(i).bytes(), expected[i]);
    EXPECT_EQ(dialog.fSelectedCategoryName, TXString("Knoepfe"));
}

TEST_F(LibraryRootsTest, NothingAllowedGivesFalse)
{
    Touch("Spuelen/Leer/readme.txt");
    WriteFileBytes(Lib() / "MOEmptyConfig.txt", "Spuelen/Leer\r\n");
    // Three ways to end with nothing: a configuration whose only category has no library file, one
    // that does not exist, and a name that climbs out of the folder.
    const struct { const char* file; } cases[] = {{"MOEmptyConfig.txt"}, {"MOMissingConfig.txt"}, {"..\\MOEmptyConfig.txt"}};
    for (const auto& c : cases) {
        MopsenDialog dialog;
        EXPECT_FALSE(dialog.LoadLibraryRoots(c.file)) << c.file;
    }
}

TEST_F(MopsenDialogPreferencesTest, UnwritableOrUnreadableFilesGiveTheDefaults)
{
    MopsenDialog dialog;
    dialog.fLibraries.Append("Griffe");
    dialog.fCurrentLibrary = "Griffe";
    dialog.fSelectedCategoryName = "Stangen";
    // A file where the library's folder should be: nothing can be written below it.
    std::filesystem::create_directories(File("x").parent_path());
    // The parent directory has to exist before this file can take the place of the library's
    // folder.
    WriteFileBytes(File("Griffe"), "in the way");
    // A folder where the selection file should be: it cannot be read or written.
    std::filesystem::create_directories(File("MONGVorgabe.txt"));
    // These values are the opposite of the defaults, so the checks after reading show that nothing
    // of them reached the disk.
    dialog.fShowPreview = false;
    dialog.fColumnWidths = {150, 80};
    dialog.fSelectedCategory = 3;
    dialog.WritePreferences();
    EXPECT_FALSE(std::filesystem::exists(File("Griffe\\Stangen.txt")));

    MopsenDialog again;
    again.fLibraries.Append("Griffe");
    again.fCurrentLibrary = "Griffe";
    again.fSelectedCategoryName = "Stangen";
    again.ReadPreferences();
    EXPECT_TRUE(again.fShowPreview);
    EXPECT_EQ(again.fColumnWidths, std::vector<int16_t>{100});
    EXPECT_EQ(again.fSelectedCategory, 0);
    EXPECT_EQ(again.fSortColumn, 0);
    // A failed write and a failed read both stay silent: the user gets the defaults and no
    // message.
    EXPECT_TRUE(alerts().Records().empty());
}
