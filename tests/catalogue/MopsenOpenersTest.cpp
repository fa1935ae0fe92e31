/*
 * Drives the library browser through scripted sessions and checks the names its openers return,
 * the objects that reach the document and the lines in the run log. A test queues a handler with
 * driver().expect and then calls an opener; the handler picks rows and ends the dialog with ok or
 * cancel, and the checks after the call judge the outcome. Handlers address controls by number: 24
 * chooses the library, 18 the category and 12 the entry. One fixture works on a copy of the sample
 * resources, the other writes small libraries into a fresh installation.
 */
#include "MopsenFixture.h"

#include "catalogue/MopsenDialog.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"

using namespace ui;

namespace {

// Compares the first cell exactly and passes over rows without cells. A missing text records a
// non-fatal failure and yields row 0, so the session still runs on to its ok or cancel.
int RowOf(Session& s, int id, const TXString& text)
{
    const auto& rows = s.control(id)->rows;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].cells.empty() && rows[i].cells[0].text == text)
            return int(i);
    ADD_FAILURE() << "no row " << text.bytes() << " in " << id;
    return 0;
}

// The first match wins, and only the first byte is compared. The IsEmpty test has to come first,
// because an empty text has no first character to read.
int EntryStartingWith(Session& s, int id, char first)
{
    const auto& entries = s.control(id)->entries;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].text.IsEmpty() && entries[i].text.bytes()[0] == first)
            return int(i);
    ADD_FAILURE() << "no entry starting with " << first << " in " << id;
    return 0;
}

// The sample installation's libraries, as a user finds them.
class MopsenSampleOpenersTest : public MopsenSampleFixture {};

}  // namespace

TEST_F(MopsenSampleOpenersTest, TexturesAndHatchesOfTheSampleComeInAsTheirKind)
{
    const struct {
        LWTXStringArray (*open)(bool);
        const char* category;
        const char* entry;
        int16_t type;
    } cases[] = {
        {BrowseTextureLibraries, "Wood", "Walnut", ObjectType::kTexture},
        {BrowseHatchLibraries, "Sections", "Solid wood section", ObjectType::kHatch},
    };
    for (const auto& c : cases) {
        // Queued before c.open, which runs the dialog within the call. Capturing c by reference is
        // fine because the handler is used up in the same loop pass.
        driver().expect("MopsenDialog", [&](Session& s) {
            s.select(18, RowOf(s, 18, c.category));
            s.selectRows(12, {RowOf(s, 12, c.entry)});
            s.ok();
        });
        const LWTXStringArray names = c.open(false);
        ASSERT_EQ(names.GetSize(), 1u) << c.entry;
        EXPECT_EQ(names.GetAt(0), TXString(c.entry));
        // The returned name alone does not prove an import, so the object is looked up in the
        // document and its type compared; a hatch brought in as a texture would fail here.
        MCObjectHandle imported = Host().Document().GetNamedObject(c.entry);
        ASSERT_TRUE(imported) << c.entry;
        EXPECT_EQ(Host().Document().GetObjectType(imported), c.type) << c.entry;
    }
}

TEST_F(MopsenSampleOpenersTest, TextureListsKeepThePopupStateOfThePreviousList)
{
    // Textures leave controls 15 and 17 as the list before them did, so the same choice is made
    // twice: after symbols 15 stays enabled, after hatches it stays disabled.
    driver().expect("MopsenDialog", [&](Session& s) {
        s.select(24, EntryStartingWith(s, 24, 'K'));  // handles: a symbol preview
        EXPECT_TRUE(s.enabled(15));
        s.select(24, TXString("Textures"));
        EXPECT_TRUE(s.enabled(15)) << "after symbols";
        EXPECT_TRUE(s.enabled(17));
        s.select(24, TXString("Hatches"));
        EXPECT_FALSE(s.enabled(15));
        s.select(24, TXString("Textures"));
        EXPECT_FALSE(s.enabled(15)) << "after hatches";
        EXPECT_FALSE(s.enabled(17));
        s.cancel();
    });
    BrowseAllLibraries(false);
}

namespace {

class MopsenUnsafeNamesTest : public MopsenFixture {
protected:
    std::filesystem::path Libraries() const { return programDir() / "Libraries"; }
    // Leaves a folder with Lib.vwx, holding one symbol, and an Index.lwx naming it: "Bar-1" gives
    // the index line "Bar-1", tab, "1". A failed save returns from this helper only, so the index
    // is missing while the test body goes on.
    void WriteLibrary(const std::filesystem::path& folder, const std::string& symbol)
    {
        hostdoc::HostDrawing lib;
        lib.AddToContainer(lib.CreateLocus2D(WorldPt(0, 0)), lib.CreateSymbolDefinition(TXString(symbol), nullptr));
        std::string error;
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(SaveDrawing(lib, (folder / "Lib.vwx").string(), error)) << error;
        WriteFileBytes(folder / "Index.lwx", "ID\tSize\r\n" + symbol + "\t1\r\n");
    }
    // Searches the program and the user folder, as a stray file could land in either. The whole
    // name counts, so looking for "Outside.txt" does not match the folders called "Outside".
    bool AnyFileNamed(const std::string& name) const
    {
        for (const auto& root : {programDir(), userDir()})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
                if (entry.path().filename() == name)
                    return true;
        return false;
    }
};

}  // namespace

TEST_F(MopsenUnsafeNamesTest, NamesLeavingTheLibrariesAreSkippedAndLogged)
{
    WriteLibrary(Libraries() / "lw" / "Griffe" / "Stangen", "Bar-1");
    WriteLibrary(Libraries() / "lw" / "Griffe" / "Knoepfe", "Knob-1");
    WriteLibrary(Libraries() / "lw" / "Tueren" / "Glas", "Door-1");
    // Beside the package's libraries and beside the libraries folder: reachable only through "..".
    WriteLibrary(Libraries() / "Outside" / "Evil", "Evil-1");
    WriteLibrary(programDir() / "Outside", "Evil-2");
    WriteFileBytes(Libraries() / "lw" / "MOHandleConfig.txt", "Griffe\r\n");
    WriteFileBytes(Libraries() / "lw" / "MOAdditionalLibraries.txt", "Griffe\tFremd\t../Outside\r\n");
    // Remembered choices are written before the browsers run, so both dialogs start from a stored
    // path that points outside the libraries.
    const auto selection = NativePath::ToNative(GetDialogPreferencesPath("Import Resources\\MONGVorgabe.txt"));
    WriteFileBytes(selection, "PopupAuswahlName:..\\Outside\r\nAuswahl:0\r\nAuswahlName:..\\..\\Outside\r\n");
    const auto generic = NativePath::ToNative(GetDialogPreferencesPath("Import Resources\\GenericDialog.txt"));
    WriteFileBytes(generic, "PopupAuswahlName:..\\Outside\r\nAuswahl:0\r\nAuswahlName:Evil\r\n");

    driver().expect("MopsenDialog", [&](Session& s) {
        // Griffe holds Stangen and Knoepfe, which makes two rows; the additional entry Fremd would
        // be a third.
        EXPECT_EQ(s.control(18)->rows.size(), 2u) << "the additional category leaving the libraries is not offered";
        for (const auto& row : s.control(12)->rows)
            EXPECT_FALSE(row.cells[0].text.Contains("Evil")) << row.cells[0].text.bytes();
        s.cancel();
    });
    EXPECT_EQ(BrowseHandleLibraries(false).GetSize(), 0u);
    std::string log = RunLog();  // the run log may be flushed by a later run

    driver().expect("MopsenDialog", [&](Session& s) {
        ASSERT_TRUE(s.control(24));
        EXPECT_EQ(s.text(24), TXString("Griffe")) << "the stored library leaves the libraries";
        for (const auto& row : s.control(12)->rows)
            EXPECT_FALSE(row.cells[0].text.Contains("Evil")) << row.cells[0].text.bytes();
        s.cancel();
    });
    BrowseAllLibraries(false);

    EXPECT_FALSE(AnyFileNamed("Outside.txt")) << "no category file outside its library's folder";
    EXPECT_FALSE(Host().Document().GetNamedObject("Evil-1"));
    EXPECT_FALSE(Host().Document().GetNamedObject("Evil-2"));
    log += RunLog();
    // The messages quote the path as its file spells it: a slash from the additional libraries
    // list, a backslash from a stored choice.
    EXPECT_NE(log.find("Library path <../Outside> leaves the library folders"), std::string::npos) << log;
    EXPECT_NE(log.find("Library path <..\\Outside> leaves the library folders"), std::string::npos) << log;
}

TEST_F(MopsenUnsafeNamesTest, NoLibraryFolderGivesTheAlertAndNoDialog)
{
    // No library is written and no handler queued, since no dialog should open.
    EXPECT_EQ(BrowseAllLibrariesForNames(false).GetSize(), 0u);
    ASSERT_EQ(alerts().Records().size(), 1u);
    EXPECT_TRUE(alerts().Records()[0].advice.Contains("\"MO\" configuration files"));
    // The library browser command says the same, opens nothing and is done.
    EXPECT_TRUE(RunLibraryBrowser());
    // Alerts add up over the test, so the second one is read at index 1.
    ASSERT_EQ(alerts().Records().size(), 2u);
    EXPECT_TRUE(alerts().Records()[1].text.EqualExact("No Libraries available."));
}
