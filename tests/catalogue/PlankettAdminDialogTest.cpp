/*
 * Runs the dialog that keeps sales data and attributes for a drawing's resources, and checks its
 * layout, the records it stores and the package it builds. A test queues a handler for the dialog,
 * calls RunPlankettAdmin, which plays it, and then reads the records back through Saved or looks
 * at the files on disk. Within a handler, list 14 chooses the object and combo 12 the language,
 * and the remaining fields show the record for that pair. Most tests start from two bare symbols,
 * Herd and Ofen; one loads the sample drawing instead.
 */
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "UiFixture.h"

#include "catalogue/PlankettAdminDialog.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"

using namespace ui;

namespace {

namespace fs = std::filesystem;

// Rows of the fallback lists: types Herde 1, Oefen 2, Kochfelder 3, Blumen 4; suppliers Miele 99, AEG 88,
// Franke 77, morvane 66; flavours Frontinsertable 1, Countertopinsertable 2, Generic plankett 3.
enum { kBlumenRow = 3, kFrankeRow = 2, kFrontRow = 0, kGenericRow = 2 };
// Text colour of an object that still lacks a complete record in some language; a completed row
// goes back to 0.
constexpr COLORREF kRed = RGB(255, 0, 0);

// Type, supplier and flavour rows and the three texts a complete record needs.
void Fill(Session& s, int flavourRow, const char* description)
{
    // These are list positions, not the stored keys: row 3 is saved as type 4, row 2 as supplier
    // 77 and flavour row 0 as 1. The values go to the language now shown, so completing an object
    // takes one call for each language.
    s.select(15, kBlumenRow).select(16, kFrankeRow).select(17, flavourRow);
    s.set(23, description).set(35, "Franke AG").set(37, "F-1");
}

class PlankettAdminDialogTest : public UiFixture {
protected:
    // The drawing's name and folder matter later: the package is expected in a folder "Kitchen"
    // beside Kitchen.vwx. Herd becomes row 0 and Ofen row 1 of the object list, and the tests
    // address them by these rows. A failed save ends the set-up, and the test body is then not
    // run.
    void SetUp() override
    {
        UiFixture::SetUp();
        fs::create_directories(drawings());
        host().application().activeDocumentPath = NativePath::FromNative((drawings() / "Kitchen.vwx").string());
        hostdoc::HostDrawing empty;
        std::string error;
        ASSERT_TRUE(SaveDrawing(empty, (drawings() / "empty.vwx").string(), error)) << error;
        Host().Resources().CreateSymbolDefinition("Herd", nullptr);
        Host().Resources().CreateSymbolDefinition("Ofen", nullptr);
    }
    fs::path drawings() const { return userDir() / "drawings"; }
    // The at() calls throw for a row that is not there, so a wrong index fails the test instead of
    // reading past the list.
    static COLORREF RowColour(Session& s, int row) { return s.control(14)->rows.at(row).cells.at(0).textColor; }
    // Loads into a new object, so the tests see what reached the document's file and not what the
    // dialog held in memory. Call it after RunPlankettAdmin has returned.
    static PlankettResourceInfos Saved()
    {
        PlankettResourceInfos infos(LWTXStringArray{"DEU", "ENG"});
        infos.LoadFromDocumentFile();
        return infos;
    }
};

}  // namespace

TEST_F(PlankettAdminDialogTest, ValuesAreStoredPerObjectAndLanguage)
{
    driver().expect("PlankettAdminDialog", [](Session& s) {
        // Each line gives number, kind, left, top, right, bottom, text and state. Indented items
        // count from their parent's corner: list 14 at 8,18 lies inside group 10, which itself
        // starts at 8,29. The leading "\n" matches the line break that opens the raw string.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 889,643,959,665 "OK"
2 button 965,643,1035,665 "Cancel"
13 combo 8,8,168,28 entries 4 "Symbols"
10 group 8,29,264,635
  14 listview 8,18,248,580 rows 2
11 group 268,29,808,279
  12 combo 8,18,168,38 entries 2 "DEU"
  15 listview 8,40,168,242 rows 4
  16 listview 170,40,330,242 rows 4
  17 listview 332,40,532,242 rows 3
18 button 814,29,884,51 "Copy" disabled
19 button 814,52,884,74 "Paste" disabled
20 button 814,75,902,97 "Rename..." disabled
50 tab 268,280,802,545 entries 3 "Sales"
  21 group 4,24,530,219 "Sales"
    22 static 4,24,100,40 "Description:"
    23 edit 118,24,518,44
    24 static 4,45,44,61 "Cost:"
    25 edit 118,45,518,65 "0"
    26 static 4,66,92,82 "Markup (%):"
    27 edit 118,66,278,86 "0"
    28 static 4,87,84,103 "Waste (%):"
    29 edit 118,87,278,107 "0"
    30 static 4,108,44,124 "Unit:"
    31 combo 118,108,278,128 entries 15 "m"
    32 static 4,129,116,145 "Amount / Unit:"
    33 edit 118,129,278,149 "0"
    34 static 4,150,76,166 "Supplier:"
    35 edit 118,150,278,170
    36 static 4,171,100,187 "Supplier ID:"
    37 edit 118,171,278,191
  38 group 4,24,274,175 "FrontInsertables" disabled hidden
    39 static 4,24,92,40 "Min. Width:"
    40 edit 102,24,262,44 "0"
    41 static 4,45,100,61 "Min. Height:"
    42 edit 102,45,262,65 "0"
    43 static 4,66,92,82 "Min. Depth:"
    44 edit 102,66,262,86 "0"
    45 static 4,87,100,103 "Upper Inset:"
    46 edit 102,87,262,107 "0"
    47 static 4,108,100,124 "Lower Inset:"
    48 edit 102,108,262,128 "0"
    49 button 4,129,88,147 "Has Back"
  51 group 4,24,350,261 "Attributes" hidden
    52 static 4,24,100,40
    62 edit 102,24,342,44 disabled
    53 static 4,45,100,61
    63 edit 102,45,342,65 disabled
    54 static 4,66,100,82
    64 edit 102,66,342,86 disabled
    55 static 4,87,100,103
    65 edit 102,87,342,107 disabled
    56 static 4,108,100,124
    66 edit 102,108,342,128 disabled
    57 static 4,129,100,145
    67 edit 102,129,342,149 disabled
    58 static 4,150,100,166
    68 edit 102,150,342,170 disabled
    59 static 4,171,100,187
    69 edit 102,171,342,191 disabled
    60 static 4,192,100,208
    70 edit 102,192,342,212 disabled
    61 static 4,213,100,229
    71 edit 102,213,342,233 disabled
80 group 811,280,1035,545
  81 button 8,18,124,36 "Show Preview" [x]
  82 combo 8,37,208,57 entries 9 "OpenGL"
  83 combo 8,58,208,78 entries 14 "Right Isometric"
  84 picture 58,79,208,229
12605 button 755,643,883,665 "Create Archive"
)");
        // No object is chosen yet, so there is nothing to copy or rename, and nothing has been
        // copied to paste.
        EXPECT_FALSE(s.enabled(18));
        EXPECT_FALSE(s.enabled(19));
        EXPECT_FALSE(s.enabled(20));
        EXPECT_EQ(kRed, RowColour(s, 0));
        EXPECT_EQ(kRed, RowColour(s, 1));

        s.select(14, 0);
        EXPECT_TRUE(s.enabled(18));
        EXPECT_TRUE(s.enabled(20));
        Fill(s, kFrontRow, "Gasherd");
        // Blumen has four labels: positions 5 to 10 stay closed.
        EXPECT_EQ("4_A1:", s.control(52)->text.bytes());
        // The field for attribute position n is 61 + n: 65 is the fourth and still open, 66 the
        // fifth and closed.
        EXPECT_TRUE(s.enabled(65));
        EXPECT_FALSE(s.enabled(66));
        EXPECT_TRUE(s.enabled(38));
        // Field 62 sits on the third tab page, index 2, so the handler goes there to type and then
        // returns to the sales page.
        s.set(25, 120.5).tab(50, 2).set(62, "rot").tab(50, 0);

        // The other language: type, supplier and flavour carried over, the rest blank.
        s.select(12, 1);
        EXPECT_EQ(kBlumenRow, s.selected(15));
        EXPECT_EQ(kFrankeRow, s.selected(16));
        EXPECT_EQ("", s.control(23)->text.bytes());
        EXPECT_EQ("", s.control(62)->text.bytes());
        EXPECT_EQ(kRed, RowColour(s, 0));
        // The flavour decides whether group 38 is open. Changing it here must not touch the first
        // language, which is checked further down.
        s.select(17, kGenericRow);
        EXPECT_FALSE(s.enabled(38));
        Fill(s, kGenericRow, "Gas stove");

        // Choosing another object stores the shown values; then Herd is complete in both languages.
        s.select(14, 1);
        EXPECT_EQ(0u, RowColour(s, 0));
        EXPECT_EQ(kRed, RowColour(s, 1));
        EXPECT_EQ("", s.control(23)->text.bytes());
        s.select(14, 0);
        // Changing the object keeps the language, so Herd comes back with its second-language
        // text; the first-language text appears once combo 12 is set back to 0.
        EXPECT_EQ("Gas stove", s.control(23)->text.bytes());
        EXPECT_FALSE(s.enabled(38)) << "a generic plankett in this language";
        s.select(12, 0);
        EXPECT_EQ("Gasherd", s.control(23)->text.bytes());
        EXPECT_TRUE(s.enabled(38)) << "a front insert in the first language: its pane opens with the change";
        EXPECT_EQ("rot", s.control(62)->text.bytes());
        s.ok();
    });
    RunPlankettAdmin();

    const PlankettResourceInfos saved = Saved();
    const PlankettResourceInfo deu = saved.Find("Herd", "DEU");
    EXPECT_EQ(4, deu.type);
    EXPECT_EQ(77, deu.supplier);
    EXPECT_EQ(1, deu.flavour);
    EXPECT_EQ(120.5, deu.sales.cost);
    // All ten attribute positions are stored, although Blumen labels just four; index 0 belongs to
    // field 62.
    ASSERT_EQ(10u, deu.attributes.GetSize());
    EXPECT_EQ("rot", deu.attributes[0].bytes());
    EXPECT_EQ(3, saved.Find("Herd", "ENG").flavour);
    EXPECT_EQ("Gas stove", saved.Find("Herd", "ENG").sales.description.bytes());
    bool allLanguages = false, complete = false;
    // Both results come back through the reference arguments. Ofen was shown but never filled in,
    // so the two must not both be true.
    saved.IsObjectComplete("Ofen", allLanguages, complete);
    EXPECT_FALSE(allLanguages && complete);
}

// Paste waits for a copy, and a copy opens it whatever rows it holds: a record without a type or a
// supplier row is one to paste too.
TEST_F(PlankettAdminDialogTest, ACopyOpensPasteWithOrWithoutTypeAndSupplierRows)
{
    Host().Resources().CreateSymbolDefinition("Spuele", nullptr);
    // A row of -1 means that none is chosen. s.selected returns the same value for an empty
    // selection, so the checks after Paste can compare with the case directly.
    const struct {
        int typeRow, supplierRow;
    } cases[] = {{-1, -1}, {1, -1}, {-1, kFrankeRow}, {1, kFrankeRow}};
    for (const auto& c : cases) {
        driver().expect("PlankettAdminDialog", [&](Session& s) {
            s.select(14, 0);
            EXPECT_FALSE(s.enabled(19)) << "nothing copied yet";
            if (c.typeRow >= 0)
                s.select(15, c.typeRow);
            if (c.supplierRow >= 0)
                s.select(16, c.supplierRow);
            s.set(23, "Kopie").click(18);
            EXPECT_TRUE(s.enabled(19)) << c.typeRow << " " << c.supplierRow;
            // Moving to another object first proves that the text comes from the copy and is not
            // left over from the fields just typed in.
            s.select(14, 1);
            s.click(19);
            EXPECT_EQ("Kopie", s.control(23)->text.bytes());
            EXPECT_EQ(c.typeRow, s.selected(15));
            EXPECT_EQ(c.supplierRow, s.selected(16));
            // Cancelling drops the pasted values, so the next case opens on unchanged records and
            // again finds Paste closed.
            s.cancel();
        });
        RunPlankettAdmin();
    }
}

TEST_F(PlankettAdminDialogTest, CopyPasteAndRename)
{
    Host().Resources().CreateSymbolDefinition("Spuele", nullptr);
    driver().expect("PlankettAdminDialog", [this](Session& s) {
        s.select(14, 0);
        // Copy with no type row: type key 0, and Paste opens.
        s.select(16, kFrankeRow).set(23, "Kopie").click(18);
        EXPECT_TRUE(s.enabled(19));
        s.select(14, 1);
        EXPECT_EQ("", s.control(23)->text.bytes());
        s.click(19);
        EXPECT_EQ("Kopie", s.control(23)->text.bytes());
        EXPECT_EQ(kFrankeRow, s.selected(16));
        EXPECT_EQ(-1, s.selected(15));

        // The rename handler is queued inside the running session, before button 20 is clicked,
        // because that click opens the second dialog and needs its handler ready.
        driver().expect("RenameSymbolDialog", [](Session& r) {
            EXPECT_EQ("\n" + ItemLayout(*r.window()), R"(
1 button 104,53,174,75 "Rename" disabled
2 button 180,53,250,75 "Cancel"
10 static 8,8,48,24 "Name:"
11 edit 50,8,250,28 "Ofen"
12 static 50,29,194,45 "Name already taken" disabled
)");
            // Herd is the other symbol's name, so Rename stays closed; a free name opens it and ok
            // goes through.
            r.set(11, "Herd");
            EXPECT_FALSE(r.enabled(1));
            r.set(11, "Backofen").ok();
        });
        s.click(20);
        // The renamed object keeps its place in row 1 of the list.
        EXPECT_EQ("Backofen", s.control(14)->rows.at(1).cells.at(0).text.bytes());
        s.ok();
    });
    RunPlankettAdmin();

    EXPECT_NE(nullptr, Host().Document().GetNamedObject("Backofen"));
    EXPECT_EQ(nullptr, Host().Document().GetNamedObject("Ofen"));
    const PlankettResourceInfos saved = Saved();
    // The values were pasted while the symbol was still called Ofen. Finding them under Backofen
    // shows that the record follows the rename.
    EXPECT_EQ("Kopie", saved.Find("Backofen", "DEU").sales.description.bytes());
    EXPECT_EQ(77, saved.Find("Backofen", "DEU").supplier);
}

TEST_F(PlankettAdminDialogTest, KindSwitchAndCancelStoreNothing)
{
    Host().Resources().CreateTexture("Eiche");
    driver().expect("PlankettAdminDialog", [](Session& s) {
        // The objects' group on the left, the details' group beside it; its type and supplier lists as wide.
        EXPECT_GE(s.control(11)->rect.left, s.control(10)->rect.right);
        EXPECT_EQ(s.control(15)->rect.Width(), s.control(16)->rect.Width());
        // The sales labels stand in one column, each below the one before, each value in the column beside.
        for (int label = 24; label <= 36; label += 2) {
            // Adds the label's number to a failure message, which would otherwise not tell which
            // pass of the loop failed. Labels have even numbers and the value field is label + 1;
            // the loop starts at 24 so that label - 2 is still a label, 22.
            SCOPED_TRACE(label);
            EXPECT_EQ(s.control(22)->rect.left, s.control(label)->rect.left);
            EXPECT_GE(s.control(label)->rect.top, s.control(label - 2)->rect.bottom);
            EXPECT_EQ(s.control(23)->rect.left, s.control(label + 1)->rect.left);
        }
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // Text typed for Herd, with no ok in between: the change of kind on the next line has to
        // store it.
        s.select(14, 0).set(23, "vorher");
        s.select(13, 1);
        ASSERT_EQ(1u, s.control(14)->rows.size());
        EXPECT_EQ("Eiche", s.control(14)->rows[0].cells.at(0).text.bytes());
        EXPECT_EQ("", s.control(23)->text.bytes());
        // No row of the texture list has been chosen, so this text belongs to no object and must
        // not end up under Eiche.
        s.set(23, "nachher").ok();
    });
    RunPlankettAdmin();
    PlankettResourceInfos saved = Saved();
    // The object shown before the switch was stored; nothing for the texture.
    EXPECT_EQ("vorher", saved.Find("Herd", "DEU").sales.description.bytes());
    EXPECT_TRUE(saved.Find("Eiche", "DEU").sales.description.IsEmpty());

    // Ofen is chosen and typed into, but the session neither moves to another object nor confirms,
    // so Cancel discards the text.
    driver().expect("PlankettAdminDialog", [](Session& s) { s.select(14, 1).set(23, "weg").cancel(); });
    RunPlankettAdmin();
    EXPECT_TRUE(Saved().Find("Ofen", "DEU").sales.description.IsEmpty());
}

TEST_F(PlankettAdminDialogTest, CreateArchiveBuildsTheKitchenPackage)
{
    driver().expect("PlankettAdminDialog", [](Session& s) {
        s.select(14, 0);
        Fill(s, kGenericRow, "Gasherd");
        s.select(12, 1);
        Fill(s, kGenericRow, "Gas stove");
        // This button, "Create Archive", closes the dialog itself, so no ok follows; ended()
        // confirms that.
        s.click(kLayoutThirdButton);
        EXPECT_TRUE(s.ended());
    });
    RunPlankettAdmin();
    const fs::path package = drawings() / "Kitchen";
    // The whole file is compared byte by byte, so a change in line ends or element order fails
    // too.
    EXPECT_EQ(ReadFileBytes(SourceDir() / "tests/fixtures/catalogue/Kitchen.xml"), ReadFileBytes(package / "Kitchen.xml"));
    // The file names carry the stored keys: F3 for the generic flavour, T4 for Blumen and S77 for
    // Franke. The sales list names the flavour and the language; the drawing has type and supplier
    // alone.
    EXPECT_TRUE(fs::exists(package / "F3T4S77_Kitchen_PLSalesENG.txt"));
    EXPECT_TRUE(fs::exists(package / "T4S77_Kitchen.vwx"));
    EXPECT_TRUE(fs::exists(drawings() / "Kitchen.plx"));
    // One step per type, supplier and language; the bottom line names the language written last.
    const std::string transcript = TranscriptText();
    // Herd is the one object filled in, so there is one type with one supplier in two languages: 1
    // x 2 = 2 steps.
    EXPECT_NE(std::string::npos, transcript.find("progress \"Creating Archive...\" closed: meter 2/2, ")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("\" \"\" \"Language: ENG\"\n")) << transcript;
}

namespace {

// The sample installation's catalogue drawing, copied so the run writes beside the copy.
class SampleCatalogueDrawingTest : public UiFixture {};

// Keeps the list's order, so comparing the result checks the sequence of the objects as well as
// their names.
std::vector<std::string> RowTexts(Session& s)
{
    std::vector<std::string> texts;
    for (const ListRow& row : s.control(14)->rows)
        texts.push_back(row.cells.at(0).text.bytes());
    return texts;
}

}  // namespace

TEST_F(SampleCatalogueDrawingTest, ListsEachKindAndPackagesSymbolsWithTheirCompanions)
{
    const fs::path sample = SourceDir() / "data" / "Catalogue";
    const fs::path drawings = userDir() / "drawings";
    fs::create_directories(drawings);
    for (const char* name : {"Kitchen.vwx", "empty.vwx"})
        fs::copy_file(sample / name, drawings / name);
    std::string error;
    // Loading fills the host's drawing, while the path set next tells where it lies. It has to be
    // the copy's path, since the package is expected beside it.
    ASSERT_TRUE(LoadDrawing(host().drawing(), (drawings / "Kitchen.vwx").string(), error)) << error;
    host().application().activeDocumentPath = NativePath::FromNative((drawings / "Kitchen.vwx").string());

    driver().expect("PlankettAdminDialog", [](Session& s) {
        EXPECT_EQ((std::vector<std::string>{"Herd", "Herd-S", "Ofen"}), RowTexts(s));
        s.select(13, 1);
        EXPECT_EQ((std::vector<std::string>{"Eiche"}), RowTexts(s));
        s.select(13, 2);
        EXPECT_EQ((std::vector<std::string>{"Fliesen", "Fliesen-S"}), RowTexts(s));
        s.select(13, 0).select(14, 0);
        // Values are typed for Herd alone. Herd-S must still reach the package as its companion,
        // while Ofen stays out.
        Fill(s, kGenericRow, "Gasherd");
        s.click(kLayoutThirdButton);
    });
    RunPlankettAdmin();

    // The packaged drawing is loaded into a separate HostDrawing, so the lookups below cannot find
    // the objects of the source drawing by mistake.
    hostdoc::HostDrawing library;
    ASSERT_TRUE(LoadDrawing(library, (drawings / "Kitchen" / "T4S77_Kitchen.vwx").string(), error)) << error;
    EXPECT_NE(nullptr, library.GetNamedObject("Herd"));
    EXPECT_NE(nullptr, library.GetNamedObject("Herd-S"));
    EXPECT_EQ(nullptr, library.GetNamedObject("Ofen"));
}

// Each sales number shows the chosen object's own value: none carries over to another object.
TEST_F(PlankettAdminDialogTest, EachSalesNumberShowsTheChosenObjectsOwnValue)
{
    const struct {
        int field;
        double typed;
    } fields[] = {{25, 120.5}, {27, 15}, {29, 3}, {33, 2}};  // cost, markup, waste, amount per unit
    // Filled inside the handler and compared after the dialog has closed: other holds what Ofen
    // showed, again what Herd showed on return.
    std::vector<std::string> other, again;
    driver().expect("PlankettAdminDialog", [&](Session& s) {
        s.select(14, 0);
        Fill(s, kFrontRow, "Gasherd");
        for (const auto& f : fields)
            s.set(f.field, f.typed);
        // Ofen has no values of its own, so any number other than 0 here would be left over from
        // Herd.
        s.select(14, 1);
        for (const auto& f : fields)
            other.push_back(s.text(f.field).bytes());
        s.select(14, 0);
        for (const auto& f : fields)
            again.push_back(s.text(f.field).bytes());
        s.ok();
    });
    RunPlankettAdmin();
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0", "0"}), other);
    // Texts as the fields show them: whole numbers appear without decimals, 15 as "15", while
    // 120.5 keeps its fraction.
    EXPECT_EQ((std::vector<std::string>{"120.5", "15", "3", "2"}), again);
    const PlankettResourceInfos saved = Saved();
    const ResourceSalesInfo herd = saved.Find("Herd", "DEU").sales;
    // Exact comparison of doubles works because these four values have exact binary forms; a value
    // such as 0.1 would need a tolerance if it were calculated on the way.
    EXPECT_EQ((std::vector<double>{120.5, 15, 3, 2}), (std::vector<double>{herd.cost, herd.markup, herd.waste, herd.amountPerUnit}));
    const ResourceSalesInfo ofen = saved.Find("Ofen", "DEU").sales;
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}), (std::vector<double>{ofen.cost, ofen.markup, ofen.waste, ofen.amountPerUnit}));
}
