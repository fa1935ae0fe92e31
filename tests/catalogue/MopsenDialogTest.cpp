/*
 * Drives the resource chooser as a user would: scripted sessions select categories, filter,
 * preview and confirm, and the tests then check the returned names, the drawing and the settings
 * files. Libraries, index files and configuration are written first, and the session script is
 * queued before the call that opens the dialog, because it runs while that call waits. What a
 * session leaves behind is the subject of several tests, which open the dialog a second time and
 * expect the remembered library, category and column widths. Nested scripts cover the shop login
 * opened from within the running dialog.
 */
#include "ItemLayout.h"
#include "MopsenFixture.h"

#include "LoopbackHttpServer.h"

#include "cabinet/object/UnitPluginFunctions.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "catalogue/CatalogueScriptFunctions.h"
#include "catalogue/MopsenDialog.h"
#include "core/text/MD5Digest.h"
#include "fronts/builders/HandleLibraryChooser.h"
#include "registration/Registration.h"
#include "shop/ShopLogin.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"

using namespace ui;

namespace {

// Gives the tests a small library tree and the settings around it. Controls are addressed by
// number throughout: 18 is the category list, 12 the resource list, 24 the library popup, 23 the
// count, 1 is OK and 2 is Cancel.
class MopsenDialogTest : public MopsenFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    std::filesystem::path LibDir() const { return programDir() / "Libraries" / "lw"; }

    // A category folder: a library file of symbols and, when given, an index file.
    void WriteCategory(const std::string& folder, const std::vector<std::string>& symbols,
                       const std::string& index = std::string())
    {
        // The symbols are created in a separate drawing and saved, so the document receives them
        // only through the dialog's import.
        hostdoc::HostDrawing lib;
        for (const std::string& s : symbols)
            lib.AddToContainer(lib.CreateLocus2D(WorldPt(0, 0)), lib.CreateSymbolDefinition(TXString(s), nullptr));
        std::string error;
        std::filesystem::create_directories(LibDir() / folder);
        ASSERT_TRUE(SaveDrawing(lib, (LibDir() / folder / "Lib.vwx").string(), error)) << error;
        // Without index text no Index.lwx is written, which lets a test build a category that has
        // resources but no index.
        if (!index.empty())
            WriteFileBytes(LibDir() / folder / "Index.lwx", index);
    }
    void WriteConfig(const std::string& name, const std::string& text) { WriteFileBytes(LibDir() / name, text); }
    std::filesystem::path PreferenceFile(const std::string& relative)
    {
        return NativePath::ToNative(GetDialogPreferencesPath(TXString("Import Resources\\") + TXString(relative)));
    }
    // Writes the setting that names the symbol folder for imported handles. It has to be in place
    // before the dialog imports; the tests that leave it out expect no folder.
    void WriteHandleFolderName(const std::string& name)
    {
        WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Settings\\HandleDefaults.txt"),
                       "GriffOrdner:" + name + "\r\n");
    }
    MCObjectHandle Named(const char* name) { return d().GetNamedObject(name); }

    // Handles: a bar category with numbers and a supplier column, and a knob category.
    void WriteHandles()
    {
        // The first column must match the symbol names in the library file. The lengths mix
        // decimal comma, decimal point and whole numbers to try the number reading, and the last
        // row has an empty supplier.
        WriteCategory("Griffe/Stangen", {"Bar-96", "Bar-128", "Bar-160", "Bar-9"},
                      "ID\tLength\tFinish\tSupplierID\r\n"
                      "Bar-96\t9,6\tSteel\t4711\r\n"
                      "Bar-128\t12.8\tSteel\t4711\r\n"
                      "Bar-160\t16\tBrass\t4712\r\n"
                      "Bar-9\t10\tBrass\t\r\n");
        // "Knoepfe" sorts before "Stangen", so the dialog starts on the knobs and a test selects
        // row 1 to reach the bars.
        WriteCategory("Griffe/Knoepfe", {"Knob-30"}, "ID\tDiameter\r\nKnob-30\t30\r\n");
        WriteConfig("MOHandleConfig.txt", "Griffe\r\n");
    }
    // Reads the first cell of each row in display order. A row without cells gives an empty text,
    // so the number of rows is kept and can be compared as well.
    static std::vector<TXString> Rows(Session& s, int id)
    {
        std::vector<TXString> rows;
        for (const auto& r : s.control(id)->rows)
            rows.push_back(r.cells.empty() ? TXString() : r.cells[0].text);
        return rows;
    }
};

}  // namespace

TEST_F(MopsenDialogTest, NumbersAndFiltersFollowTheCRules)
{
    // Decimals are cut off before comparing: "12,5" becomes 12 and equals "12". "1.2.3" has two
    // separators and is therefore text, equality of texts ignores case, and "~" does not compare
    // by value, since "20" and "020" differ under it.
    const struct {
        const char* value;
        const char* op;
        const char* filter;
        bool matches;
    } cases[] = {
        {"12,5", "=", "12", true},   {"12.5", "<", "13", true},    {"10", "<=", "10", true},
        {"9", "<=", "10", true},     {"11", "<=", "10", false},    {"-3", "<", "5", false},  // "-3" is text
        {"1.2.3", "=", "1", false},  {"Steel", "=", "steel", true}, {"", "=", "0", true},   // empty is 0
        {"20", "~", "20", true},     {"20", "~", "020", false},    {"7", ">=", "7", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MopsenDialog::Compare(c.value, c.op, c.filter), c.matches) << c.value << c.op << c.filter;
    EXPECT_TRUE(MopsenDialog::IsNumericText(""));
    EXPECT_TRUE(MopsenDialog::IsNumericText("12,5"));
    // One separator, comma or point, makes a number; a mix of both does not.
    EXPECT_FALSE(MopsenDialog::IsNumericText("1,2.3"));
    EXPECT_EQ(MopsenDialog::NumericValue("12,5"), 12);
}

TEST_F(MopsenDialogTest, HandlesAreFilteredChosenPreviewedAndFiled)
{
    WriteHandles();
    WriteHandleFolderName("Griffe-Ordner");
    // The script is queued here and runs later, inside BrowseHandleLibraries. Expectations after
    // that call therefore see the result of the s.ok() at its end.
    driver().expect("MopsenDialog", [&](Session& s) {
        // A picture of the whole window: the leading line break matches the one that opens the raw
        // string. Filter rows come as label, operator and value, numbered 40, 50 and 60 plus the
        // row; six are laid out from the start and unused ones are hidden, so a category change
        // needs no new controls.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 1084,588,1154,610 "OK"
2 button 1160,588,1230,610 "Cancel"
18 listview 8,8,328,354 rows 2
12 listview 332,8,972,390 rows 1
23 static 332,391,428,407 "1/1"
21 group 332,408,734,580
  10 static 8,18,152,34 "Search for:"
  11 edit 154,18,394,38
  40 static 8,39,152,55 "Diameter:"
  50 combo 154,39,210,59 entries 5 "="
  60 combo 212,39,356,59 entries 3 "All"
  41 static 8,60,152,76 "Property:" hidden
  51 combo 154,60,210,80 entries 5 "=" hidden
  61 combo 212,60,356,80 hidden
  42 static 8,81,152,97 "Property:" hidden
  52 combo 154,81,210,101 entries 5 "=" hidden
  62 combo 212,81,356,101 hidden
  43 static 8,102,152,118 "Property:" hidden
  53 combo 154,102,210,122 entries 5 "=" hidden
  63 combo 212,102,356,122 hidden
  44 static 8,123,152,139 "Property:" hidden
  54 combo 154,123,210,143 entries 5 "=" hidden
  64 combo 212,123,356,143 hidden
  45 static 8,144,152,160 "Property:" hidden
  55 combo 154,144,210,164 entries 5 "=" hidden
  65 combo 212,144,356,164 hidden
27 button 974,8,1090,26 "Show Preview" [x]
15 combo 974,27,1054,47 entries 9 "Wireframe"
17 combo 974,48,1054,68 entries 14 "Right Isometric"
13 picture 974,69,1174,269
19 button 974,270,1054,292 "Previous" disabled
20 button 1056,270,1126,292 "Next" disabled
25 group 974,293,1230,461
  26 picture 8,18,208,143
  30 static 8,144,248,160
100 group 8,391,140,475
  101 group 8,18,124,76
    102 button 8,18,40,50
    103 button 42,18,74,50
    104 button 76,18,108,50
)");
        EXPECT_EQ(s.title(), TXString("Import resources"));
        EXPECT_FALSE(s.control(24)) << "one library: no library popup";
        EXPECT_EQ(s.text(23), TXString("1/1")) << "the first category is the knobs";
        s.select(18, 1);
        EXPECT_EQ(s.text(23), TXString("4/4"));
        // The supplier never becomes a column or a filter row.
        EXPECT_EQ(s.control(12)->columns.size(), 3u);
        EXPECT_EQ(s.text(40), TXString("Length:"));
        EXPECT_TRUE(s.visible(50)) << "lengths are numbers";
        EXPECT_FALSE(s.visible(51)) << "finishes are not";
        EXPECT_FALSE(s.visible(42));

        // Of the four bars 9,6 reads as 9 and passes, 10 passes, and 12.8 and 16 read as 12 and 16
        // and fail.
        s.select(50, TXString("<="));
        s.select(60, TXString("10"));
        EXPECT_EQ(Rows(s, 12), (std::vector<TXString>{"Bar-96", "Bar-9"})) << "9,6 reads 9";
        // The other row offers only what passes this one.
        EXPECT_EQ(s.control(61)->entries.size(), 4u);  // All, -, Brass, Steel
        // The search text works on top of the filter, narrowing the two rows left to one. Emptying
        // it and choosing "All" must bring back the four bars.
        s.set(11, "-96");
        EXPECT_EQ(Rows(s, 12), (std::vector<TXString>{"Bar-96"}));
        s.set(11, "");
        s.select(60, TXString("All"));
        EXPECT_EQ(s.text(23), TXString("4/4"));

        // Two rows that are not neighbours are chosen, so Next and Previous have to step through
        // the chosen resources and not through the list.
        s.selectRows(12, {0, 2});
        EXPECT_TRUE(s.enabled(1));
        EXPECT_TRUE(s.enabled(20));
        // The image is remembered to recognise the starting point; with two chosen resources, two
        // steps in either direction must lead back to it.
        const TXString first = s.control(13)->image;
        EXPECT_TRUE(first.Contains("Bar-")) << first.bytes();
        s.click(20);
        EXPECT_NE(s.control(13)->image, first);
        s.click(20);
        EXPECT_EQ(s.control(13)->image, first) << "Next after the last shows the first";
        s.click(19);
        s.click(19);
        EXPECT_EQ(s.control(13)->image, first);
        s.ok();
    });
    const LWTXStringArray names = BrowseHandleLibraries(false);
    ASSERT_EQ(names.GetSize(), 2u);
    // The folder did not exist before the dialog ran; the import makes it under the name from the
    // settings and puts both handles in it.
    MCObjectHandle folder = Named("Griffe-Ordner");
    ASSERT_TRUE(folder);
    for (const TXString& name : names) {
        MCObjectHandle handle = d().GetNamedObject(name);
        ASSERT_TRUE(handle) << name.bytes();
        EXPECT_EQ(d().ParentObject(handle), folder) << name.bytes();
    }
}

// The handle pages' "Others..." through the chooser the library registers: several handles chosen in one
// visit all come into the handle folder.
TEST_F(MopsenDialogTest, TheRegisteredHandleChooserTakesEveryChosenHandle)
{
    WriteHandles();
    std::vector<PluginComponent> components;
    // The registration's start-up import finds no catalogue in this installation: its question is answered.
    ExpectDefaultAnswers();
    // Registration puts the library chooser behind ChooseHandleSymbolsFromLibrary, so it has to
    // run before that function is called below.
    RegisterPluginComponents(components);
    driver().expect("MopsenDialog", [&](Session& s) {
        s.select(18, 1);
        s.selectRows(12, {0, 2});
        s.ok();
    });
    const LWTXStringArray names = ChooseHandleSymbolsFromLibrary();
    ASSERT_EQ(names.GetSize(), 2u);
    for (const TXString& name : names)
        EXPECT_TRUE(d().GetNamedObject(name)) << name.bytes() << " imported";
}

// The list opens with a column for each property of the remembered category (the supplier none), each
// as wide as it was left, and OK is offered once a row is chosen.
TEST_F(MopsenDialogTest, TheListOpensWithTheRememberedCategorysColumnsAtTheirWidths)
{
    WriteHandles();
    driver().expect("MopsenDialog", [&](Session& s) {
        // Choosing the bars and cancelling is enough to make them the remembered category and to
        // write their settings; the test relies on this to get a file it can edit.
        s.select(18, 1);
        s.cancel();
    });
    BrowseHandleLibraries(false);
    const std::filesystem::path widths = PreferenceFile("Griffe\\Stangen.txt");
    std::string text = ReadFileBytes(widths);
    // Four columns are stored although the list shows three, because the supplier field is counted
    // in the file.
    ASSERT_NE(text.find("NumColumns:4"), std::string::npos) << text;
    for (const auto& [key, width] : {std::pair{"ColumnWidth0:100", "ColumnWidth0:140"},
                                     {"ColumnWidth1:100", "ColumnWidth1:75"},
                                     {"ColumnWidth2:100", "ColumnWidth2:60"}}) {
        // The key must be found before it is replaced: with a position of npos,
        // std::string::replace throws and the test would end without showing the text.
        ASSERT_NE(text.find(key), std::string::npos) << text;
        text.replace(text.find(key), std::string(key).size(), width);
    }
    WriteFileBytes(widths, text);

    // No category is selected in this second run. The columns must already belong to the bars when
    // the dialog opens, otherwise the stored widths would go to another list.
    driver().expect("MopsenDialog", [&](Session& s) {
        std::vector<std::pair<std::string, int>> columns;
        for (const auto& c : s.control(12)->columns)
            columns.emplace_back(c.header.bytes(), c.width);
        EXPECT_EQ(columns, (std::vector<std::pair<std::string, int>>{{"Object", 140}, {"Length", 75}, {"Finish", 60}}));
        // The names are sorted as text in descending order: "Bar-96" stands before its own
        // beginning "Bar-9", and both precede "Bar-160" because 9 is greater than 1.
        EXPECT_EQ(Rows(s, 12), (std::vector<TXString>{"Bar-96", "Bar-9", "Bar-160", "Bar-128"}));
        EXPECT_TRUE(s.enabled(1)) << "the first row is chosen";
        s.cancel();
    });
    BrowseHandleLibraries(false);
}

TEST_F(MopsenDialogTest, ColumnsTheUserWidenedKeepTheirWidthsNextTime)
{
    WriteHandles();
    // Stangen has Length, Finish and SupplierID: the last is no column, so Finish is the list's column 2.
    driver().expect("MopsenDialog", [&](Session& s) {
        s.select(18, 1);
        // Setting the width on the control stands for the user dragging the column's edge.
        s.control(12)->columns[0].width = 180;
        s.control(12)->columns[2].width = 55;
        // Going to the knobs replaces the list's columns, so the widths of the bars have to be
        // taken from the list before that happens; at Cancel they would be gone.
        s.select(18, 0);
        s.cancel();
    });
    BrowseHandleLibraries(false);
    const std::string text = ReadFileBytes(PreferenceFile("Griffe\\Stangen.txt"));
    // Column 3 is the hidden supplier. It keeps its 100 in the file and must not shift the 55 that
    // belongs to Finish.
    for (const char* key : {"NumColumns:4\r\n", "ColumnWidth0:180\r\n", "ColumnWidth1:100\r\n",
                            "ColumnWidth2:55\r\n", "ColumnWidth3:100\r\n"})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;

    driver().expect("MopsenDialog", [&](Session& s) {
        s.select(18, 1);
        std::vector<int> widths;
        for (const auto& c : s.control(12)->columns)
            widths.push_back(c.width);
        EXPECT_EQ(widths, (std::vector<int>{180, 100, 55}));
        s.cancel();
    });
    BrowseHandleLibraries(false);
}

TEST_F(MopsenDialogTest, EachLibraryRemembersItsCategory)
{
    WriteCategory("K\xC3\xBC" "che/Fronten", {"F1"}, "ID\tWidth\r\nF1\t60\r\n");
    WriteCategory("K\xC3\xBC" "che/Sockel", {"S1"}, "ID\tWidth\r\nS1\t60\r\n");
    WriteCategory("Bad/Spiegel", {"M1"}, "ID\tWidth\r\nM1\t40\r\n");
    // The folder names are created in UTF-8 while the configuration holds the umlaut as the single
    // byte FC, so the entry finds its folder only if the text is converted when read.
    WriteConfig("MOCabinetTest.txt", "K\xFC" "che\r\nBad\r\n");  // the system character set
    driver().expect("MopsenDialog", [&](Session& s) {
        ASSERT_TRUE(s.control(24));
        s.select(18, 1);
        EXPECT_EQ(Rows(s, 12), (std::vector<TXString>{"S1"}));
        // A search text is left behind on purpose: carried over to the other library, "x" would
        // hide its only row.
        s.set(11, "x");
        s.select(24, 1);
        EXPECT_EQ(Rows(s, 12), (std::vector<TXString>{"M1"}));
        EXPECT_EQ(s.text(11), TXString()) << "the search is emptied by a change";
        s.select(24, 0);
        // Coming back to the first library restores its second category, not the first of the
        // list.
        EXPECT_EQ(s.selectedRows(18), std::vector<int>{1});
        EXPECT_EQ(Rows(s, 12), (std::vector<TXString>{"S1"}));
        s.cancel();
    });
    EXPECT_EQ(ChooseConfiguredResource("MOCabinetTest.txt"), TXString());
    // Two spellings side by side: the selection file of a library keeps the umlaut, while the
    // folder for its category settings is written "Kueche".
    EXPECT_TRUE(std::filesystem::exists(PreferenceFile("MO_K\xFC" "che.txt")));
    EXPECT_TRUE(std::filesystem::exists(PreferenceFile("Kueche\\Sockel.txt")));
    EXPECT_TRUE(std::filesystem::exists(PreferenceFile("Bad\\Spiegel.txt")));
    // The general selection file holds the category that was open when the dialog closed, here the
    // one returned to last. It is written although the dialog was cancelled.
    const std::string selection = ReadFileBytes(PreferenceFile("MONGVorgabe.txt"));
    EXPECT_NE(selection.find("AuswahlName:Sockel"), std::string::npos) << selection;
    EXPECT_NE(selection.find("DialogWidth:"), std::string::npos) << selection;

    // The next run opens on the stored library and category.
    driver().expect("MopsenDialog", [&](Session& s) {
        EXPECT_EQ(Rows(s, 12), (std::vector<TXString>{"S1"}));
        EXPECT_FALSE(s.control(19)) << "single selection has no Previous";
        // Row 0 is chosen without touching library or category, so the returned name depends on
        // the restored state.
        s.select(12, 0).ok();
    });
    EXPECT_EQ(ChooseConfiguredResource("MOCabinetTest.txt"), TXString("S1"));
    EXPECT_TRUE(Named("S1"));
}

TEST_F(MopsenDialogTest, DoubleClickChoosesAndCancelForgets)
{
    WriteHandles();
    // Handles are configured but cabinet objects are not: the call ends with one alert and opens
    // no dialog, which is why no session is queued for it.
    EXPECT_EQ(BrowseCabinetObjectLibraries(false).GetSize(), 0u) << "cabinet objects are not configured";
    EXPECT_EQ(alerts().Records().size(), 1u);

    // The entry names library and category together, so only this category is allowed and the list
    // of categories is left out.
    WriteConfig("MOKMPIOConfig.txt", "Griffe/Stangen\r\n");
    driver().expect("MopsenDialog", [&](Session& s) {
        EXPECT_FALSE(s.control(18)) << "one category: no category list";
        EXPECT_GE(s.control(100)->rect.top, s.control(21)->rect.bottom) << "the shop panel below the filters";
        // A double click counts as choosing the row and pressing OK, so the session must be over
        // without a further call.
        s.doubleClick(12, 1);
        EXPECT_TRUE(s.ended());
    });
    const LWTXStringArray names = BrowseCabinetObjectLibraries(false);
    ASSERT_EQ(names.GetSize(), 1u);
    EXPECT_TRUE(Named(names.GetAt(0).c_str()));

    // Two rows are chosen when Cancel comes; the result must be empty all the same.
    driver().expect("MopsenDialog", [&](Session& s) { s.selectRows(12, {0, 1}).cancel(); });
    EXPECT_EQ(BrowseCabinetObjectLibraries(false).GetSize(), 0u);
}

TEST_F(MopsenDialogTest, NothingConfiguredGivesTheKindsAlert)
{
    // A category folder without library files allows nothing.
    std::filesystem::create_directories(LibDir() / "Griffe" / "Leer");
    // An index alone does not make a category usable, since there is nothing it could import.
    WriteFileBytes(LibDir() / "Griffe" / "Leer" / "Index.lwx", "ID\tLength\r\n");
    WriteConfig("MOHatchConfig.txt", "Griffe/Leer\r\n");
    EXPECT_EQ(BrowseHatchLibraries(false).GetSize(), 0u);
    // No texture configuration was written, so a missing file is covered next to one that allows
    // nothing.
    EXPECT_EQ(BrowseTextureLibraries(false).GetSize(), 0u);
    // The count is asserted because the next lines read both records by position, in the order of
    // the two calls.
    ASSERT_EQ(alerts().Records().size(), 2u);
    EXPECT_EQ(alerts().Records()[0].text, TXString("No Hatch Libraries available."));
    EXPECT_TRUE(alerts().Records()[1].advice.Contains("\"MO\" configuration files"));

    // A configuration naming a library folder that is not there.
    WriteConfig("MOLocksConfig.txt", "Fehlt\r\nFehlt/Schloss\r\n");
    // One entry names only a library and the other a category too; both point to nothing, and
    // together they give a single alert.
    EXPECT_EQ(BrowseLockLibraries(false).GetSize(), 0u);
    EXPECT_EQ(alerts().Records().size(), 3u);
}

TEST_F(MopsenDialogTest, UnreadableFilesCountAsAbsentOrGiveNoEntries)
{
    WriteHandles();
    // An index "file" that cannot be read (a folder in its place): the category has no index and goes.
    WriteCategory("Griffe/Ohne", {"Lost-1"});
    std::filesystem::create_directories(LibDir() / "Griffe" / "Ohne" / "Index.lwx");
    // A library file that cannot be read: the category stays, lists nothing and the run log says why.
    std::filesystem::create_directories(LibDir() / "Griffe" / "Kaputt");
    // The library file exists but its content is no drawing, while the index next to it is valid.
    // The category is therefore offered, and the failure shows only when its resources are read.
    WriteFileBytes(LibDir() / "Griffe" / "Kaputt" / "Lib.vwx", "not a drawing");
    WriteFileBytes(LibDir() / "Griffe" / "Kaputt" / "Index.lwx", "ID\tLength\r\nBroken-1\t5\r\n");
    driver().expect("MopsenDialog", [&](Session& s) {
        // "Ohne" has a readable library file and is still left out, because a category without a
        // usable index is not listed here.
        EXPECT_EQ(Rows(s, 18), (std::vector<TXString>{"Kaputt", "Knoepfe", "Stangen"}));
        s.select(18, 0);
        // The index names Broken-1, but an index row without a resource that can be read is
        // neither shown nor counted.
        EXPECT_EQ(s.text(23), TXString("0/0"));
        EXPECT_FALSE(s.enabled(1));
        s.cancel();
    });
    EXPECT_EQ(BrowseHandleLibraries(false).GetSize(), 0u);
    const std::string log = RunLog();
    EXPECT_NE(log.find("no resources read from"), std::string::npos) << log;
    EXPECT_NE(log.find("Kaputt\\Lib.vwx"), std::string::npos) << log;
    EXPECT_EQ(log.find("Knoepfe"), std::string::npos) << "readable libraries are not logged";
}

TEST_F(MopsenDialogTest, KitchenSinksWithoutResourcesBrowseEverything)
{
    WriteHandles();
    std::filesystem::create_directories(LibDir() / "Spuelen" / "Leer");
    // The empty file is enough for the category to pass as allowed when the configuration is read,
    // yet it gives the dialog nothing to list.
    WriteFileBytes(LibDir() / "Spuelen" / "Leer" / "Marker.vwx", "");
    WriteConfig("MOKitchenSinkConfig.txt", "Spuelen/Leer\r\n");
    driver().expect("MopsenDialog", [&](Session& s) {
        // The library popup appears only when there is more than one library to choose from; the
        // configuration alone names a single one, so its presence shows the switch to browsing.
        ASSERT_TRUE(s.control(24)) << "browse-everything lists every library";
        s.cancel();
    });
    EXPECT_EQ(BrowseKitchenSinkLibraries(true).GetSize(), 0u);
}

TEST_F(MopsenDialogTest, PreviewModesFollowTheResourceKind)
{
    // Built by hand because WriteCategory makes symbols only, and the preview of a hatch takes
    // another way than that of a symbol.
    hostdoc::HostDrawing lib;
    lib.CreateHatch("Diagonal");
    lib.CreateHatch("Cross");
    std::string error;
    std::filesystem::create_directories(LibDir() / "Muster" / "Schraffuren");
    ASSERT_TRUE(SaveDrawing(lib, (LibDir() / "Muster" / "Schraffuren" / "Hatches.vwx").string(), error)) << error;
    WriteFileBytes(LibDir() / "Muster" / "Schraffuren" / "Index.lwx", "ID\tScale\r\nDiagonal\t1\r\nCross\t2\r\n");
    WriteConfig("MOHatchConfig.txt", "Muster/Schraffuren\r\n");
    driver().expect("MopsenDialog", [&](Session& s) {
        // Only the allowed modes, and a flat preview: the popups are of no use.
        ASSERT_EQ(s.control(15)->entries.size(), 1u);
        EXPECT_EQ(s.control(15)->entries[0].text, TXString("Wireframe"));
        ASSERT_EQ(s.control(17)->entries.size(), 1u);
        EXPECT_EQ(s.control(17)->entries[0].text, TXString("Front"));
        EXPECT_FALSE(s.enabled(15));
        EXPECT_FALSE(s.enabled(17));
        // A hatch cannot be shown by itself, so the image refers to a symbol made for the preview.
        // That symbol is in the document only for a while, and the check after the dialog makes
        // sure it is taken out again.
        s.select(12, 0);
        EXPECT_TRUE(s.control(13)->image.Contains("LWPREVIEW")) << s.control(13)->image.bytes();
        s.cancel();
    });
    BrowseHatchLibraries(false);
    EXPECT_FALSE(Named("LWPREVIEW")) << "the preview symbol is gone again";
    EXPECT_FALSE(Named("Cross")) << "nothing imported after Cancel";

    WriteHandles();
    // Switched off before the dialog opens. Wireframe was the only mode for hatches; for handles
    // without the rendering module the popup is expected to stand on OpenGL and to be usable.
    host().application().renderingModuleAvailable = false;
    driver().expect("MopsenDialog", [&](Session& s) {
        EXPECT_TRUE(s.enabled(15));
        EXPECT_EQ(s.text(15), TXString("OpenGL"));
        EXPECT_EQ(s.text(17), TXString("Right Isometric"));
        // Turning the preview off disables the render mode popup and the picture together, as a
        // mode without a picture has no effect.
        s.check(27, 0);
        EXPECT_FALSE(s.enabled(15));
        EXPECT_FALSE(s.enabled(13));
        s.cancel();
    });
    BrowseHandleLibraries(false);
}

TEST_F(MopsenDialogTest, HandlesCategoryFilesImportsIntoANamedFolderOnly)
{
    // The category's name "Handles" is what matters: it is opened through the lock libraries, and
    // its imports still go to the handle folder once that has a name.
    WriteCategory("Zubehoer/Handles", {"Knob-1"}, "ID\tSize\r\nKnob-1\t1\r\n");
    WriteConfig("MOLocksConfig.txt", "Zubehoer/Handles\r\n");
    // No handle folder name: no folder without a name is made.
    driver().expect("MopsenDialog", [](Session& s) { s.select(12, 0).ok(); });
    ASSERT_EQ(BrowseLockLibraries(true).GetSize(), 1u);
    ASSERT_TRUE(Named("Knob-1"));
    // Without a folder name the symbol stays at the root of the symbol library, and the next line
    // makes sure no nameless folder has come into being.
    EXPECT_EQ(d().ParentObject(Named("Knob-1")), Host().Resources().SymbolLibraryRoot());
    EXPECT_FALSE(Named(""));

    // The symbol has to go before the second run, since a name already in the document would be
    // answered from there and not be imported into the folder.
    d().DeleteObject(Named("Knob-1"), true);
    WriteHandleFolderName("Griffe");
    driver().expect("MopsenDialog", [](Session& s) { s.select(12, 0).ok(); });
    ASSERT_EQ(BrowseLockLibraries(true).GetSize(), 1u);
    MCObjectHandle folder = Named("Griffe");
    ASSERT_TRUE(folder);
    EXPECT_EQ(d().ParentObject(Named("Knob-1")), folder);
}

TEST_F(MopsenDialogTest, BrowseEverythingOffersTheDocumentFirst)
{
    WriteHandles();
    // The document needs a symbol of its own; with nothing in it, the document would have no kind
    // to list as a category.
    Host().Resources().CreateSymbolDefinition("Eigenes");
    // The keys are set before the dialog opens because they decide the arrangement of its groups
    // while it is being laid out.
    env().modifierKeys.control = env().modifierKeys.shift = true;
    driver().expect("MopsenDialog", [&](Session& s) {
        ASSERT_EQ(s.control(24)->entries.size(), 2u);
        EXPECT_EQ(s.control(24)->entries[0].text, TXString("Current Document"));
        EXPECT_EQ(Rows(s, 18), (std::vector<TXString>{"Symbols/Plug-In Objects"})) << "kinds the document lacks go";
        EXPECT_EQ(Rows(s, 12), (std::vector<TXString>{"Eigenes"})) << "no index needed for the document";
        // Ctrl and Shift held: the search group sits above the resource list.
        EXPECT_LT(s.control(21)->rect.bottom, s.control(12)->rect.top);
        // Switching from the document to the library exchanges the categories as well: kinds of
        // objects before, folders of the library after.
        s.select(24, 1);
        EXPECT_EQ(Rows(s, 18), (std::vector<TXString>{"Knoepfe", "Stangen"}));
        s.select(12, 0).ok();
    });
    BrowseAllLibraries(false);
    EXPECT_TRUE(Named("Knob-30"));
}

TEST_F(MopsenDialogTest, ShopPanelSitsBelowTheCategoriesAndACancelledShopLoginChangesNothing)
{
    // Panel 100: bar 101 with the shop, download and install buttons 102-104, news 105, dates 106.., texts 110..
    SQLiteDB* db = SQLiteDB::Instance();
    db->Exec("CREATE TABLE IF NOT EXISTS shopnewscache (date TEXT, title TEXT, url, details TEXT)");
    // The older entry is inserted first and the panel is expected to show the newer one on top, so
    // a panel that kept the order of insertion would fail.
    db->Exec("INSERT INTO shopnewscache VALUES ('2026-12-01T10:00', 'Old', '', 'racks')");
    db->Exec("INSERT INTO shopnewscache VALUES ('2026-12-02T10:00', 'New', 'https://shop.example.com/news/new', '')");
    WriteHandles();
    // The dialog is held here and not opened through a browse function, because the script has to
    // send an event to it while it runs. LoadLibraryRoots comes before Run, as it supplies the
    // libraries to show.
    MopsenDialog dialog;
    ASSERT_TRUE(dialog.LoadLibraryRoots("MOHandleConfig.txt"));
    driver().expect("MopsenDialog", [&](Session& s) {
        ASSERT_TRUE(s.control(100));
        EXPECT_GE(s.control(100)->rect.top, s.control(18)->rect.bottom) << "below the category list";
        EXPECT_EQ(s.control(100)->edgeBinding, 8) << "follows the bottom edge only";
        EXPECT_EQ(s.control(100)->text, TXString()) << "the vertical panel has no caption";
        EXPECT_EQ(s.control(101)->parent->id, 100);
        EXPECT_TRUE(s.enabled(102));
        EXPECT_TRUE(s.enabled(103)) << "the shop download";
        EXPECT_TRUE(s.enabled(104)) << "the archive installer";
        EXPECT_GE(s.control(105)->rect.top, s.control(101)->rect.bottom) << "news below the buttons";
        EXPECT_EQ(s.text(110), TXString("New"));
        EXPECT_EQ(s.text(111), TXString("racks"));
        EXPECT_FALSE(s.control(108)) << "two entries, two rows";

        s.select(18, 1);
        // Two rows are chosen before the shop buttons are used, so that losing the selection would
        // be noticed afterwards.
        s.selectRows(12, {0, 1});
        // A click on a news title opens that entry's link and the first button opens the shop; the
        // requests are recorded in the order of the clicks and no browser is started.
        s.click(110);
        s.click(102);
        ASSERT_EQ(env().shellRequests.size(), 2u);
        EXPECT_EQ(env().shellRequests[0], "https://shop.example.com/news/new");
        EXPECT_EQ(env().shellRequests[1], "https://shop.example.com/plankett/");

        // The browser's shop download event, its login cancelled: nothing of the browser changes.
        driver().expect("ShopAuthenticateDialog2", [](Session& login) { login.cancel(); });
        // The event opens the login inside the running dialog, so the login's script had to be
        // queued just before. The outer session goes on once the login has been cancelled.
        int32_t item = kLayoutThirdButton;
        dialog.DispatchEvent(dialog.GetDialogId(), item, 0);
        EXPECT_FALSE(s.ended());
        EXPECT_EQ(dialog.GetChosenNames().GetSize(), 2u);
        EXPECT_EQ(s.selectedRows(18), std::vector<int>{1});
        EXPECT_EQ(s.text(23), TXString("4/4"));
        // The text after << is evaluated only when the check fails, so Records()[0] is not read
        // from an empty list.
        EXPECT_TRUE(alerts().Records().empty()) << HostAlerts::Describe(alerts().Records()[0]);
        s.ok();
    });
    EXPECT_TRUE(dialog.Run());
    ASSERT_EQ(dialog.GetChosenNames().GetSize(), 2u);
    for (const TXString& name : dialog.GetChosenNames())
        EXPECT_TRUE(Named(name.c_str())) << name.bytes();
}

TEST_F(MopsenDialogTest, TheShopDownloadSelectsTheFirstCategoryItBrought)
{
    // A server on the local machine stands in for the shop, and the configuration written next
    // directs the dialog to it. Both must be ready before the download event is sent.
    LoopbackHttpServer shop;
    WriteFileBytes(NativePath::ToNative(GetConfigurationsFilePath("Miscellaneous.txt")),
                   "ShopServer:" + shop.Address() + "/\r\n");
    env().downloadCredential = "lwshop:test";
    LoopbackHttpServer::Reply reply;
    // The reply carries the MD5 digest of the very password the login script types below, so the
    // two have to be changed together. The download element is empty, as the script creates the
    // categories itself.
    reply.body = "<reply version=\"1\"><status_code>0</status_code><pwcheck>" + MD5HexDigest("pw").bytes() +
                 "</pwcheck><download></download></reply>";
    shop.Set("/ordersgf3.php", reply);
    WriteHandles();
    MopsenDialog dialog;
    ASSERT_TRUE(dialog.LoadLibraryRoots("MOHandleConfig.txt"));
    driver().expect("MopsenDialog", [&](Session& s) {
        // The second category is selected first, so that a jump to the new one can be told from a
        // selection that stayed on its row.
        s.select(18, 1);
        EXPECT_EQ(s.text(23), TXString("4/4"));
        // The packages bring two categories (as an installation would, while the login runs).
        driver().expect("ShopAuthenticateDialog2", [&](Session& login) {
            // Written while the login is open, after the dialog has listed its categories. They
            // can appear in the list only if the library folders are read again after the
            // download.
            WriteCategory("Griffe/Muscheln", {"Shell-64"}, "ID\r\nShell-64\r\n");
            WriteCategory("Griffe/Zubehoer", {"Cap-1", "Cap-2"}, "ID\r\nCap-1\r\nCap-2\r\n");
            login.set(ShopAuthenticateDialog2::kEmail, "anna@example.org");
            login.set(ShopAuthenticateDialog2::kPassword, "pw");
            login.ok();
        });
        // Answers whatever dialog comes after the login, regardless of its name.
        driver().expect("*", [](Session& report) { report.ok(); });
        int32_t item = kLayoutThirdButton;
        dialog.DispatchEvent(dialog.GetDialogId(), item, 0);
        EXPECT_FALSE(s.ended());
        EXPECT_EQ(Rows(s, 18), (std::vector<TXString>{"Knoepfe", "Muscheln", "Stangen", "Zubehoer"}));
        // The new categories are sorted in at rows 1 and 3, and the former selection moves from
        // row 1 to row 2. Row 1 is therefore "Muscheln", confirmed by the count of 1/1, where the
        // bars would show 4/4.
        EXPECT_EQ(s.selectedRows(18), std::vector<int>{1}) << "the first new category";
        EXPECT_EQ(s.text(23), TXString("1/1"));
        s.cancel();
    });
    // Cancel gives false even though the download has changed the library; Run reports only
    // whether a choice was confirmed.
    EXPECT_FALSE(dialog.Run());
}

// The sample installation: the handle opener on its "Küche" library, with the handle folder of its settings.
class MopsenSampleTest : public MopsenSampleFixture {};

TEST_F(MopsenSampleTest, HandlesOfTheSampleGoIntoItsHandleFolder)
{
    driver().expect("MopsenDialog", [](Session& s) {
        // The count is asserted before row 2 is read in the next line.
        ASSERT_EQ(s.control(18)->rows.size(), 3u) << "Bar handles, Handle parts, Knobs";
        EXPECT_EQ(s.control(18)->rows[2].cells[0].text, TXString("Knobs"));
        s.select(18, 2);
        EXPECT_EQ(s.text(23), TXString("2/2"));
        s.selectRows(12, {0, 1}).ok();
    });
    const LWTXStringArray names = BrowseHandleLibraries(false);
    ASSERT_EQ(names.GetSize(), 2u);
    MCObjectHandle folder = Host().Document().GetNamedObject("Griffe");
    ASSERT_TRUE(folder);
    for (const TXString& name : names)
        EXPECT_EQ(Host().Document().ParentObject(Host().Document().GetNamedObject(name)), folder) << name.bytes();
    // The settings lie in the user's folder and not beside the library, under the library's name
    // with its umlaut spelled out. They are written on OK as they are on Cancel.
    const std::string settings =
        ReadFileBytes(userDir() / "settings" / "Dialogs" / "Import Resources" / "Kueche" / "Knobs.txt");
    EXPECT_NE(settings.find("ShowPreview:1"), std::string::npos) << settings;
}

// The script's import of resources: its first argument names the kind of library, its second whether one
// resource is chosen (no Previous and Next then).
TEST_F(MopsenDialogTest, TheImportScriptFunctionOpensItsKindWithSingleOrMultipleChoice)
{
    WriteHandles();
    RegisterCatalogueScriptFunctions();
    // The function is called by its position in the table, so the position is looked up by name
    // and does not depend on the order of the entries.
    int index = -1;
    const auto& table = UnitPluginFunctionTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].name == "lwImportResources")
            index = int(i);
    // Stops the test when the name is not in the table, because -1 must not be passed on as an
    // index.
    ASSERT_GE(index, 0);
    // Both values run through the same steps, and the trace tells in a failure message which of
    // the two it was.
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single);
        driver().expect("MopsenDialog", [&](Session& s) {
            EXPECT_EQ(s.title(), TXString("Import resources"));
            EXPECT_EQ(s.text(23), TXString("1/1")) << "the handles' first category";
            // Previous and Next are missing altogether for a single choice, not merely disabled,
            // so the check is for the control itself.
            EXPECT_EQ(!single, s.control(19) != nullptr);
            EXPECT_EQ(!single, s.control(20) != nullptr);
            s.cancel();
        });
        // The arguments are filled by position: 0 is the kind as an integer, where 1 opens the
        // handles, and 1 is the single choice as a boolean.
        ScriptArgTable args;
        args.Arg(0).SetInteger(1);
        args.Arg(1).SetBoolean(single);
        RunUnitPluginFunction(index, args);
    }
    // Takes the handler out again, so that the registration made above does not outlast the test.
    SetUnitPluginHandler("lwImportResources", nullptr);
}

// A maker whose name holds "&": the library popup lists the folder's name as it is, and the supplier
// lines of the chosen symbol read and draw one "&" (a label's "&&" is its escaped ampersand).
TEST_F(MopsenDialogTest, AMakersAmpersandShowsOnceInThePopupAndTheSupplierLines)
{
    // The supplier number in the index links the symbol to its line in the supplier file below;
    // without a match there would be no supplier lines to compare.
    WriteCategory("Holm & Sohn/Sp\xC3\xBC" "len", {"SK-800"}, "ID\tWidth\tSupplierID\r\nSK-800\t80\t4713\r\n");
    WriteCategory("Bad/Spiegel", {"M1"}, "ID\tWidth\r\nM1\t40\r\n");
    WriteConfig("MOSinkTest.txt", "Holm & Sohn\r\nBad\r\n");
    // The doubled backslash puts a backslash and an "n" into the file as two characters. They
    // divide the one line into name, street and town, which appear in the controls from 30 on.
    WriteFileBytes(LibDir() / "SupplierInfo.txt", "4713\tHolm & Sohn\\nMarktplatz 3\\n01067 Dresden\r\n");
    driver().expect("MopsenDialog", [&](Session& s) {
        ASSERT_TRUE(s.control(24));
        std::vector<std::string> libraries;
        for (const auto& e : s.control(24)->entries)
            libraries.push_back(e.text.bytes());
        EXPECT_EQ(libraries, (std::vector<std::string>{"Holm & Sohn", "Bad"}));
        EXPECT_EQ(s.text(24).bytes(), "Holm & Sohn");
        s.select(12, 0);
        EXPECT_EQ(s.text(30).bytes(), "Holm & Sohn");
        EXPECT_EQ(s.text(31).bytes(), "Marktplatz 3");
        // The text of a control and what is painted are checked apart, since an ampersand doubled
        // for a label must be reduced to one again when it is drawn.
        std::vector<std::string> drawn;
        for (const DrawOp& op : s.paint(30))
            if (op.kind == DrawOp::EKind::Text)
                drawn.push_back(op.text.bytes());
        EXPECT_EQ(drawn, std::vector<std::string>{"Holm & Sohn"});
        s.select(12, 0).ok();
    });
    // The folder of this category holds an umlaut and that of the library an ampersand, and the
    // chosen symbol must still be imported and its plain name returned.
    EXPECT_EQ(ChooseConfiguredResource("MOSinkTest.txt"), TXString("SK-800"));
}
