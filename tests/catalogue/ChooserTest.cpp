/*
 * Drives the catalogue's symbol chooser through scripted dialog sessions and checks what it leaves
 * behind in the drawing, in its preference file and in the caller's choice. A script is registered
 * with the driver before the call that opens its dialog and runs while that call is in progress,
 * so checks inside it see the open dialog and checks after the call see the outcome. Types (list
 * 12) and suppliers (list 13) filter the symbols in list 14, and picture 84 previews the
 * selection. Other tests install packages, from the chooser or without it, and look for the new
 * symbols.
 */
#include "ItemLayout.h"
#include "SampleCatalogueFixture.h"

#include "catalogue/PlankettAdminDialog.h"
#include "catalogue/VedoDudazoDialog.h"
#include "database/tables/Plankett.h"
#include "core/settings/Singleton.h"
#include "database/tables/FrontInsertables.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "core/files/ProgramFolders.h"
#include "host/document/HostDrawing.h"
#include "sdk/NativePath.h"
#include "shop/DownloadPackageList.h"
#include "ui/Win32.h"

#include <minizip/zip.h>

using namespace ui;

namespace {

// The sample installation as the program folder, its catalogue database made and filled.
class ChooserTest : public SampleCatalogueFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    bool InDocument(const char* name) { return d().GetNamedObject(name) != nullptr; }
    // An index past the last row or column gives an empty string, so a short list shows up as a
    // failed comparison rather than a read out of bounds.
    static std::string Cell(Session& s, int list, int row, int column = 0)
    {
        const auto& rows = s.control(list)->rows;
        return row < int(rows.size()) && column < int(rows[row].cells.size()) ? rows[row].cells[column].text.bytes() : "";
    }
    // A row without cells still adds an empty text, which keeps positions in the result equal to
    // row numbers; RowOf depends on that.
    static std::vector<std::string> Column0(Session& s, int list)
    {
        std::vector<std::string> texts;
        for (const auto& row : s.control(list)->rows)
            texts.push_back(row.cells.empty() ? "" : row.cells[0].text.bytes());
        return texts;
    }
    // Compares whole texts byte for byte and returns the first match, or -1 when the list has no
    // such row; tests that go on to select the row check for that first.
    static int RowOf(Session& s, int list, const std::string& text)
    {
        const std::vector<std::string> texts = Column0(s, list);
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == text)
                return int(i);
        return -1;
    }
    std::filesystem::path ChooseSymbolsFile() const { return DialogsDir() / "ChooseSymbols.txt"; }
    // A package of the catalogue administration with one symbol, "Herd", zipped as an archiver would:
    // below its top folder; the document is the administration's kitchen.
    std::filesystem::path MakeAdministrationPackage()
    {
        namespace fs = std::filesystem;
        // The drawings are copied into the user folder because the administration puts its output
        // beside the document, and that must not land in the source tree.
        const fs::path drawings = userDir() / "drawings";
        fs::create_directories(drawings);
        for (const char* name : {"Kitchen.vwx", "empty.vwx"})
            fs::copy_file(SourceDir() / "data" / "Catalogue" / name, drawings / name);
        std::string error;
        EXPECT_TRUE(LoadDrawing(d(), (drawings / "Kitchen.vwx").string(), error)) << error;
        host().application().activeDocumentPath = NativePath::FromNative((drawings / "Kitchen.vwx").string());
        // The administration's first language, so that the package's items of that language install.
        env().locale.hostLanguage = "DEU";
        // The script has to be waiting before RunPlankettAdmin opens the dialog. Its last click,
        // on the third button, ends the entry of the symbol and leaves the folder "Kitchen" beside
        // the document, which the loop below packs.
        driver().expect("PlankettAdminDialog", [&](Session& s) {
            s.select(13, 0).select(14, 0);
            s.select(15, 0).select(16, 0).select(17, 2);
            s.set(23, "Gasherd").set(35, "Franke AG").set(37, "F-1");
            s.click(kLayoutThirdButton);
        });
        RunPlankettAdmin();
        const fs::path archive = userDir() / "Kitchen.zip";
        zipFile zip = zipOpen64(archive.c_str(), APPEND_STATUS_CREATE);
        EXPECT_NE(nullptr, zip);
        for (const auto& entry : fs::recursive_directory_iterator(drawings / "Kitchen")) {
            // Entry names are relative to the package folder with that folder put back in front:
            // drawings/Kitchen/a/b.txt would become Kitchen/a/b.txt. generic_string gives the
            // forward slashes that zip entry names use.
            const std::string name = "Kitchen/" + fs::relative(entry.path(), drawings / "Kitchen").generic_string();
            const std::string bytes = ReadFileBytes(entry.path());
            zip_fileinfo info{};
            EXPECT_EQ(ZIP_OK, zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                                    Z_DEFAULT_COMPRESSION, 0));
            zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return archive;
    }
};

TEST_F(ChooserTest, TwoRowsAreImportedWithTheirCompanionsAndTheFilterIsKept)
{
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        // The raw string begins with the line break after its opening parenthesis, hence the "\n"
        // put in front of the actual layout.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 908,586,978,608 "Import" disabled
2 button 984,586,1054,608 "Cancel"
10 group 8,8,1054,578
  15 group 8,18,226,109
    16 button 8,18,40,50
    17 button 42,18,74,50
    18 button 8,51,40,83
    19 button 42,51,210,73 "Update frequency..."
  11 group 228,18,812,539
    12 listview 8,18,248,220 rows 6
    13 listview 328,18,568,220 rows 4
    14 listview 8,221,568,495 rows 21
  80 group 814,18,1038,255
    81 button 8,18,124,36 "Show Preview" [x]
    82 combo 8,37,208,57 entries 9 "OpenGL"
    83 combo 8,58,208,78 entries 14 "Right Isometric"
    84 picture 58,79,208,229
)");
        EXPECT_EQ("plankett...", s.title().bytes());
        EXPECT_EQ((std::vector<std::string>{"All", "Cutlery inserts", "Waste bins", "Spice racks", "Appliances", "Sinks"}),
                  Column0(s, 12));
        EXPECT_EQ(21u, s.control(14)->rows.size()) << "All / All: every listed symbol";
        EXPECT_FALSE(s.enabled(1)) << "nothing chosen yet";
        s.select(12, TXString("Cutlery inserts"));
        // Choosing a type also rebuilds the supplier list, which now offers only suppliers of that
        // type, still below the "All" row.
        EXPECT_EQ((std::vector<std::string>{"All", "Nordbeschlag", "Holm & Sohn"}), Column0(s, 13));
        s.select(13, TXString("Nordbeschlag"));
        EXPECT_EQ((std::vector<std::string>{"CI-300", "CI-450", "CI-600", "CI-900", "CI-Tray-400"}), Column0(s, 14))
            << "front, countertop and catalogue rows of one type and supplier";
        // The index file's columns, without its supplier number.
        const auto& columns = s.control(14)->columns;
        ASSERT_EQ(4u, columns.size());
        EXPECT_EQ("Object", columns[0].header.bytes());
        EXPECT_EQ("Description", columns[1].header.bytes());
        EXPECT_EQ("Cutlery insert 450", Cell(s, 14, 1, 1));
        // The rows are looked up by name so that the test does not depend on the list's order.
        // With two rows selected the picture shows the first of them, CI-300.
        s.selectRows(14, {RowOf(s, 14, "CI-300"), RowOf(s, 14, "CI-450")});
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ("symbol \"CI-300\" render mode 11 view 9", s.control(84)->image.bytes());
        s.ok();
    });
    RunCatalogueSymbolChooser();
    EXPECT_TRUE(InDocument("CI-300"));
    EXPECT_TRUE(InDocument("CI-450"));
    // A companion carries the symbol's name with "-S" added. CI-300 brings CI-300-S along, while
    // CI-450 has none and is still imported by itself.
    EXPECT_TRUE(InDocument("CI-300-S")) << "the companion of a chosen symbol";
    EXPECT_FALSE(InDocument("CI-450-S")) << "a missing companion is skipped";
    EXPECT_FALSE(InDocument("LWPREVIEW"));
    // The filter is stored as the texts of the chosen rows, not as row numbers, so it can be found
    // again after the lists have changed.
    const std::string prefs = ReadFileBytes(ChooseSymbolsFile());
    EXPECT_NE(std::string::npos, prefs.find("TypeSelection:Cutlery inserts")) << prefs;
    EXPECT_NE(std::string::npos, prefs.find("SupplierSelection:Nordbeschlag")) << prefs;

    // The next run starts with the saved filter.
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        // Row 0 is "All", so the saved "Cutlery inserts" is row 1; together with the saved
        // supplier it gives the same five symbols as in the first run.
        EXPECT_EQ(1, s.selected(12));
        EXPECT_EQ("Nordbeschlag", Cell(s, 13, s.selected(13)));
        EXPECT_EQ(5u, s.control(14)->rows.size());
        s.cancel();
    });
    RunCatalogueSymbolChooser();
}

TEST_F(ChooserTest, ThePreviewImportsForItselfOnly)
{
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        s.select(14, TXString("WB-30"));
        // Selecting a row is enough to draw the preview. The symbol has to be in the drawing for
        // that, so it is imported and removed again within the same selection, as the next check
        // shows while the dialog is still open.
        EXPECT_EQ("symbol \"WB-30\" render mode 11 view 9", s.control(84)->image.bytes());
        EXPECT_FALSE(InDocument("WB-30")) << "the preview's import is taken out again";
        // A new view redraws the symbol already selected: the view number goes from 9 to 7 and the
        // render mode stays 11.
        s.select(83, TXString("Top"));
        EXPECT_EQ("symbol \"WB-30\" render mode 11 view 7", s.control(84)->image.bytes());
        // Switching the preview off empties the picture and disables both combos, since render
        // mode and view have nothing left to act on.
        s.check(81, 0);
        EXPECT_EQ("", s.control(84)->image.bytes());
        EXPECT_FALSE(s.enabled(82));
        EXPECT_FALSE(s.enabled(83));
        s.select(14, TXString("WB-60"));
        EXPECT_EQ("", s.control(84)->image.bytes()) << "no preview while it is switched off";
        s.cancel();
    });
    RunCatalogueSymbolChooser();
    EXPECT_FALSE(InDocument("WB-30"));
    EXPECT_FALSE(InDocument("WB-60"));
}

TEST_F(ChooserTest, CancelImportsAndWritesNothing)
{
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        s.select(14, TXString("WB-30"));
        s.cancel();
    });
    RunCatalogueSymbolChooser();
    EXPECT_FALSE(InDocument("WB-30"));
    // The preference file is written on OK only, so a cancelled first run leaves no file at all.
    EXPECT_FALSE(std::filesystem::exists(ChooseSymbolsFile()));
}

TEST_F(ChooserTest, WithoutCatalogueDataTheListSaysSoAndOkStaysDisabled)
{
    // The data must go before the dialog opens, as the lists are filled from it. What remains is
    // the "All" row in both filters and a two-line message in the symbol list.
    DeletePlankettData();
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        EXPECT_EQ((std::vector<std::string>{"All"}), Column0(s, 12));
        EXPECT_EQ((std::vector<std::string>{"All"}), Column0(s, 13));
        EXPECT_EQ((std::vector<std::string>{"No symbols have been found that fit into the current segment.",
                                            "Please make sure that the catalogue libraries are installed correctly."}),
                  Column0(s, 14));
        EXPECT_FALSE(s.enabled(1));
        // The message stands in ordinary list rows; disabling the list keeps them from being
        // chosen as if they were symbols.
        EXPECT_FALSE(s.enabled(14));
        s.cancel();
    });
    RunCatalogueSymbolChooser();
    EXPECT_FALSE(std::filesystem::exists(ChooseSymbolsFile()));
}

TEST_F(ChooserTest, DoubleClickChoosesTheRowAsOk)
{
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        s.select(12, TXString("Spice racks"));
        s.doubleClick(14, RowOf(s, 14, "SR-300"));
        // The double click has already closed the dialog, so this script has no ok() of its own.
        EXPECT_TRUE(s.ended());
    });
    RunCatalogueSymbolChooser();
    EXPECT_TRUE(InDocument("SR-300"));
    EXPECT_TRUE(InDocument("SR-300-S"));
    EXPECT_FALSE(InDocument("SR-450"));
    EXPECT_TRUE(std::filesystem::exists(ChooseSymbolsFile()));
}

TEST_F(ChooserTest, AVanishedSavedFilterSelectsAll)
{
    // The two saved values are looked up independently: a type that no longer exists falls back to
    // row 0, while the supplier beside it is still restored.
    WritePreferenceFile("ChooseSymbols.txt", "TypeSelection:Gone\r\nSupplierSelection:Nordbeschlag\r\n");
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        EXPECT_EQ(0, s.selected(12)) << "All";
        EXPECT_EQ("Nordbeschlag", Cell(s, 13, s.selected(13)));
        s.cancel();
    });
    RunCatalogueSymbolChooser();
}

// After a news link the chooser watches for new symbols: a package installed meanwhile shows its new row
// selected among all types, found by the watch's timer or by the one more look the watch takes when the
// next choice in the lists ends it.
TEST_F(ChooserTest, NewSymbolsAfterANewsLinkAreShownOnTheWatch)
{
    // The news line, control 51, is built from this cached entry, so the entry has to be there
    // before the chooser opens.
    SQLiteDB::Instance()->Exec("INSERT INTO shopnewscache VALUES ('2026-12-01T10:00', 'New racks', "
                               "'https://shop.example.com/plankett/racks', 'Two new racks')");
    // Each pass brings its own id, because the symbol added in the first pass is still in the
    // catalogue during the second and would not be new there.
    for (const bool byTimer : {true, false}) {
        SCOPED_TRACE(byTimer ? "found by the timer" : "found when the watch ends");
        const std::string id = byTimer ? "SR-Pull-150-B" : "SR-Pull-150-C";
        // Emptied for each pass, so that the count of one below belongs to this pass's click on
        // the news line.
        env().shellRequests.clear();
        driver().expect("VedoDudazoDialog", [&](Session& s) {
            ASSERT_NE(nullptr, s.control(51)) << "one news line";
            ASSERT_NE(nullptr, s.control(50));
            EXPECT_EQ(1u, s.control(50)->style & 1u) << "the news group is framed";
            s.click(51);
            EXPECT_EQ(1u, env().shellRequests.size());
            // A package installed meanwhile: one new catalogue row.
            SQLiteDB::Instance()->Exec("INSERT INTO plankett VALUES ('" + id + "', 4711, 3)");
            WriteFileBytes(programDir() / ("Libraries/lw/Spice racks/Nordbeschlag/" + id + ".lwx"),
                           "ID\tDescription\r\n" + id + "\tPull-out rack\r\n");
            // Either way leads to the look for new symbols: the clock moved forward lets the
            // watch's timer fire, and a choice in the type list ends the watch.
            if (byTimer)
                s.clock(120000);
            else
                s.select(12, TXString("Waste bins"));
            // In the second pass "Waste bins" has just been chosen, yet the list is back on row 0:
            // showing the find takes precedence over the choice, as that filter would hide a spice
            // rack.
            EXPECT_EQ(0, s.selected(12)) << "all types";
            EXPECT_EQ(0, s.selected(13));
            const int row = RowOf(s, 14, id);
            ASSERT_GE(row, 0);
            EXPECT_EQ(std::vector<int>{row}, s.selectedRows(14));
            s.cancel();
        });
        RunCatalogueSymbolChooser();
    }
}

TEST_F(ChooserTest, SingleChoiceForms)
{
    FrontInsertables fronts;
    NoAlignmentView alignment;
    // The type and supplier given here are the filter the dialog opens with, and the symbol name
    // is the row it preselects.
    SymbolInfo choice("Waste bins", "O'Brady Fittings");
    choice.SetSymbolName("WB-60");
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        EXPECT_EQ("OK", s.text(1).bytes());
        EXPECT_EQ("WB-60", Cell(s, 14, s.selected(14))) << "the caller's choice is preselected";
        EXPECT_TRUE(s.control(14)->style & LVS_SINGLESEL) << "one row only";
        s.cancel();
    });
    EXPECT_FALSE(ChooseFrontSymbol(choice, alignment, fronts));
    EXPECT_EQ("WB-60", choice.GetSymbolName().bytes()) << "Cancel leaves the choice";

    driver().expect("VedoDudazoDialog", [&](Session& s) {
        // Supplier and id both contain an apostrophe, the character that delimits strings in SQL,
        // so this choice covers names that cannot be pasted unchanged into a query.
        s.select(14, TXString("WB-O'Brady-40"));
        s.ok();
    });
    EXPECT_TRUE(ChooseFrontSymbol(choice, alignment, fronts));
    EXPECT_EQ("WB-O'Brady-40", choice.GetSymbolName().bytes());
    EXPECT_EQ("Waste bins", choice.GetFolder().bytes());
    EXPECT_FALSE(InDocument("WB-O'Brady-40")) << "the single-choice forms import nothing";

    // Clears away what the accepted run above may have written, so that a file found at the end
    // could only come from Remove. Removing a path that does not exist is no error.
    std::filesystem::remove(DialogsDir() / "ChooseFrontSymbols.txt");
    // In this form the third button is Remove. The call returns true although no symbol was
    // picked, so a caller has to ask HasSymbolName before using the name.
    driver().expect("VedoDudazoDialog", [&](Session& s) { s.click(kLayoutThirdButton); });
    EXPECT_TRUE(ChooseFrontSymbol(choice, alignment, fronts));
    EXPECT_FALSE(choice.HasSymbolName()) << "Remove empties the choice";
    EXPECT_FALSE(std::filesystem::exists(DialogsDir() / "ChooseFrontSymbols.txt")) << "Remove writes nothing";
}

// A symbol whose name has a letter beyond ASCII is chosen by the name the catalogue stores, not by the
// dialog's character set.
TEST_F(ChooserTest, ANameBeyondAsciiIsChosenAsTheCatalogueStoresIt)
{
    const std::string stored = "WB-W\xFC" "rfel";  // the u with two dots of the stored character set
    // Supplier and type are copied from WB-60, which puts the new symbol under the very filter
    // that the choice below opens the dialog with.
    ASSERT_EQ(0, SQLiteDB::Instance()->Exec("INSERT INTO frontinsertables (id, supplier, type) SELECT '" + stored +
                                            "', supplier, type FROM frontinsertables WHERE id = 'WB-60'"));
    const std::filesystem::path index = programDir() / "Libraries/lw/Waste bins/O'Brady Fittings/WasteBins.lwx";
    // The index is read and written back with one line added, which keeps the symbols it already
    // lists. The name goes in with the same bytes as in the table, so that the two match.
    WriteFileBytes(index, ReadFileBytes(index) + stored + "\tOB-4099\tCube bin\t300\t300\r\n");
    FrontInsertables fronts;
    NoAlignmentView alignment;
    SymbolInfo choice("Waste bins", "O'Brady Fittings");
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        const int row = RowOf(s, 14, stored);
        ASSERT_GE(row, 0);
        // Selected by row number, so the name does not pass through a text conversion on the way
        // in; the bytes that come back are the catalogue's own.
        s.selectRows(14, {row});
        s.ok();
    });
    EXPECT_TRUE(ChooseFrontSymbol(choice, alignment, fronts));
    EXPECT_EQ(stored, choice.GetSymbolName().bytes());
}

// The alignment pane opens on the symbol's alignment (positions row by row, 3 x vertical + horizontal):
// OK keeps it, a picture clicked takes its own.
TEST_F(ChooserTest, TheAlignmentPaneShowsTheSymbolsAlignmentAndKeepsItOrThePictureClicked)
{
    FrontInsertables fronts;
    // With position = 3 x vertical + horizontal, the starting alignment 0, 2 is position 2.
    // Without a click it stays 0, 2; a click on picture 3 gives vertical 1, horizontal 0.
    const struct {
        int click;  // a position's picture, or -1
        int vertical, horizontal;
    } cases[] = {{-1, 0, 2}, {3, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click);
        FrontSymbolInfo symbol("Waste bins", "O'Brady Fittings");
        symbol.SetSymbolName("WB-60");
        symbol.SetVerticalAlignment(0);
        symbol.SetHorizontalAlignment(2);
        VedoDudazoAlignmentView view(symbol);
        driver().expect("VedoDudazoDialog", [&](Session& s) {
            EXPECT_EQ(2, view.GetPickedPosition()) << "top right";
            if (c.click >= 0)
                s.click(view.GetPictureId(c.click));
            s.ok();
        });
        EXPECT_TRUE(ChooseFrontSymbol(symbol, view, fronts));
        // Read back from the view into a fresh object, so the values compared are those the pane
        // holds and not the ones set on the symbol above.
        FrontSymbolInfo stored;
        view.GetAlignment(stored);
        EXPECT_EQ(c.vertical, stored.GetVerticalAlignment());
        EXPECT_EQ(c.horizontal, stored.GetHorizontalAlignment());
    }
}

TEST_F(ChooserTest, AnInstalledArchiveShowsItsNewSymbolsSelected)
{
    // The sample package the build zips.
    const std::filesystem::path archive = SourceDir() / "data" / "Shop" / "Hinges.zip";
    ASSERT_TRUE(std::filesystem::exists(archive));
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        EXPECT_TRUE(s.enabled(18));
        // A filter other than "All" is set first, so that finding both lists on row 0 afterwards
        // is an effect of the installation.
        s.select(12, TXString("Waste bins"));
        // This click runs the whole installation: the file dialog and the closing message are
        // answered by the expectations registered further down, before control returns to this
        // script.
        s.click(18);
        EXPECT_EQ("Hinges", Cell(s, 12, RowOf(s, 12, "Hinges")));
        EXPECT_EQ(0, s.selected(12)) << "All types";
        EXPECT_EQ(0, s.selected(13)) << "All suppliers";
        std::vector<std::string> selected;
        for (int row : s.selectedRows(14))
            selected.push_back(Cell(s, 14, row));
        EXPECT_EQ((std::vector<std::string>{"HG-110", "HG-170"}), selected);
        EXPECT_EQ("Wide-angle hinge 170", Cell(s, 14, RowOf(s, 14, "HG-170"), 1)) << "from the package's index file";
        // The installation left both hinges selected. Selecting one by its text replaces that
        // selection, which is why HG-110 is not imported on OK.
        s.select(14, TXString("HG-170"));
        s.ok();
    });
    driver().expectFile(NativePath::FromNative(archive.string()));
    driver().expect("LWMessageDialog", [](Session& s) {
        EXPECT_EQ("Downloading and installing was successful.", s.text(11).bytes());
        s.ok();
    });
    RunCatalogueSymbolChooser();
    EXPECT_TRUE(InDocument("HG-170"));
    EXPECT_FALSE(InDocument("HG-110"));
}

// A package of one symbol installed from the chooser shows that symbol in the preview at once.
TEST_F(ChooserTest, AnInstalledPackageOfOneSymbolIsPreviewed)
{
    const std::filesystem::path archive = MakeAdministrationPackage();
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        s.click(18);
        std::vector<std::string> selected;
        for (int row : s.selectedRows(14))
            selected.push_back(Cell(s, 14, row));
        // No row is selected by the script: the installation selects the one new symbol, and the
        // picture follows from that.
        EXPECT_EQ((std::vector<std::string>{"Herd"}), selected);
        EXPECT_EQ("symbol \"Herd\" render mode 11 view 9", s.control(84)->image.bytes());
        s.cancel();
    });
    driver().expectFile(NativePath::FromNative(archive.string()));
    driver().expect("LWMessageDialog", [](Session& s) { s.ok(); });
    RunCatalogueSymbolChooser();
}

TEST_F(ChooserTest, APackageOfTheCatalogueAdministrationInstallsTheSameWay)
{
    namespace fs = std::filesystem;
    const fs::path archive = MakeAdministrationPackage();
    std::string error;
    DownloadPackageList list;
    TXStringArray paths;
    paths.Append(NativePath::FromNative(archive.string()));
    // Adding only puts the archive on the list; InstallLocalPackages does the work, and the
    // package's state tells afterwards whether it got through to the last step, kCleanedUp.
    list.AddLocalPackages(DownloadFolder(GetDownloadsFilePath(TXString())), paths);
    list.InstallLocalPackages();
    EXPECT_EQ(DownloadPackage::kCleanedUp, list.GetPackage(0).GetState());
    // The library lies in the folders named as the catalogue tables name its type and supplier.
    TXString typeName, supplierName;
    SQLiteDB::Instance()->QueryValue("SELECT t.name FROM plankett p JOIN types t ON t.id = p.type WHERE p.id = 'Herd'",
                                     typeName);
    SQLiteDB::Instance()->QueryValue(
        "SELECT s.name FROM plankett p JOIN suppliers s ON s.id = p.supplier WHERE p.id = 'Herd'", supplierName);
    // Both names become folders of the path below; an empty one would drop a level and send the
    // load to a different place, so the test stops here instead.
    ASSERT_FALSE(typeName.IsEmpty());
    ASSERT_FALSE(supplierName.IsEmpty());
    // A separate drawing, so that the "Herd" found can only come from the installed library and
    // not from the open kitchen document.
    hostdoc::HostDrawing library;
    EXPECT_TRUE(LoadDrawing(library,
                            (userDir() / "Libraries" / "lw" / typeName.bytes() / supplierName.bytes() / "Kitchen.vwx").string(),
                            error))
        << error;
    EXPECT_NE(nullptr, library.GetNamedObject("Herd"));
}

}  // namespace

// The list shows the index file's columns in the file's order, wherever its supplier number stands, each
// row's values under their own column.
TEST_F(ChooserTest, EachValueStandsUnderItsColumnWhereverTheSupplierNumberIs)
{
    // Replaces the sample index with one that has the supplier number in fourth place, between
    // Width and Depth. If only its header were left out, Depth would show NB-CI300 instead of 450.
    WriteFileBytes(programDir() / "Libraries/lw/Cutlery inserts/Nordbeschlag/CutleryInserts.lwx",
                   "ID\tDescription\tWidth\tSupplierID\tDepth\r\n"
                   "CI-300\tInsert 300\t300\tNB-CI300\t450\r\n"
                   "CI-450\tInsert 450\t450\tNB-CI450\t470\r\n");
    driver().expect("VedoDudazoDialog", [&](Session& s) {
        s.select(12, TXString("Cutlery inserts"));
        s.select(13, TXString("Nordbeschlag"));
        std::vector<std::string> headers;
        for (const auto& column : s.control(14)->columns)
            headers.push_back(column.header.bytes());
        // The id column is headed "Object" in the list, not "ID" as in the file.
        EXPECT_EQ((std::vector<std::string>{"Object", "Description", "Width", "Depth"}), headers);
        std::vector<std::string> rows;
        for (const auto& row : s.control(14)->rows) {
            std::string cells;
            for (const auto& cell : row.cells)
                cells += cell.text.bytes() + "|";
            rows.push_back(cells);
        }
        // The catalogue has five symbols for this type and supplier, but only the two with a line
        // in the index are listed. The closing bar after each cell would also reveal an extra
        // empty one.
        EXPECT_EQ((std::vector<std::string>{"CI-300|Insert 300|300|450|", "CI-450|Insert 450|450|470|"}), rows);
        s.cancel();
    });
    RunCatalogueSymbolChooser();
}
