// The article import's dialogs: what the import dialog enables and hands to the run, the column
// assignment dialog over a file's first lines, and the saved import formats.

#include <gtest/gtest.h>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "CatalogueFixture.h"
#include "database/tables/MaterialChanges.h"
#include "exchange/ArticleImportDialogs.h"
#include "ui/UserInterface.h"

namespace {

using ID = ArtikelstammImportierenDialog;
using ZD = ArtikelstammImportierenZuordnungDialog;

// Drives the import, assignment and format-name dialogs by scripts. A test first queues the file
// chooser's answer and one handler per dialog, by title and in opening order, and then runs the
// import dialog; a click inside one handler opens the next dialog, which takes the next queued
// handler. The handlers look at control states and layouts while a dialog is open, and the
// settings the run would receive are checked after it has closed. Tests share three.csv, whose
// lines have three, two and four fields, so that browsing meets shorter and longer lines. What the
// driver still has to report at the end becomes test failures in TearDown.
class ArticleImportDialogTest : public MaterialTablesFixture {
protected:
    void SetUp() override
    {
        // A skip in the base SetUp returns from that function alone, so this one has to ask for
        // itself before it builds on the host.
        MaterialTablesFixture::SetUp();
        if (IsSkipped())
            return;
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        // Split at semicolons the lines have 3, 2 and 4 fields. Split at a tab or a comma each
        // line is one field, which is why the delimiter is chosen before columns are assigned.
        WriteData("three.csv", "a;b;c\nd;e\nf;g;h;i\n");
    }
    void TearDown() override
    {
        // Null when SetUp stopped at a skipped test; the base TearDown still has to run then.
        if (fUi) {
            // ADD_FAILURE does not leave the function, so each failure is listed and the teardown
            // below still happens.
            for (const std::string& failure : fUi->driver().Finish())
                ADD_FAILURE() << failure;
            // Released before the base fixture is torn down, because it was installed on that
            // fixture's host.
            fUi.reset();
        }
        MaterialTablesFixture::TearDown();
    }
    ui::Driver& driver() { return fUi->driver(); }
    // The dialog run to its end; the settings it hands to the run.
    ArtikelstammImportierenEinstellungen RunImportDialog(bool expectOk = true)
    {
        ID dialog;
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // with a result cannot do. After a cancel the settings are still read, and the tests that
        // cancel ignore them.
        EXPECT_EQ(expectOk, dialog.Run());
        ArtikelstammImportierenEinstellungen s;
        dialog.GetEinstellungen(s);
        return s;
    }
    // Owned by the test, and empty if the test was skipped.
    std::unique_ptr<ui::UserInterface> fUi;
};

TEST_F(ArticleImportDialogTest, ControlsFollowThePathSourceAndDestination)
{
    const TXString path = DataPath("three.csv");
    driver().expectFile(path);
    // The handler may capture the test's locals by reference since it runs inside RunImportDialog
    // below, while they are alive.
    driver().expect("Import Materials...", [&](ui::Session& s) {
        // Item 1 is OK. Without a path there is neither a file to import nor a line to assign
        // columns from, so both buttons wait for the chooser.
        EXPECT_FALSE(s.enabled(1));
        EXPECT_FALSE(s.enabled(ID::kAssign));
        EXPECT_TRUE(s.enabled(ID::kChoose));
        EXPECT_EQ(1, s.checked(ID::kTextFile));
        EXPECT_EQ(1, s.checked(ID::kTab));
        // The options stand as a table: each field the plain gap right of its label, as the source buttons
        // stand apart, level with it; the labels one below the other at one left edge.
        const int gap = s.control(ID::kDatanorm)->rect.left - s.control(ID::kTextFile)->rect.right;
        // Pairs of label and field, from top to bottom. The first label gives the left edge that
        // the others are held to.
        const int16_t rows[][2] = {{ID::kDestinationLabel, ID::kDestination}, {ID::kModeLabel, ID::kMode},
                                   {ID::kStartLabel, ID::kStartLine}, {ID::kQuoteLabel, ID::kQuote}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row[1]);
            EXPECT_EQ(s.control(row[1])->rect.left - s.control(row[0])->rect.right, gap);
            EXPECT_EQ(s.control(row[1])->rect.top, s.control(row[0])->rect.top);
            EXPECT_EQ(s.control(row[0])->rect.left, s.control(rows[0][0])->rect.left);
            if (row[0] != rows[0][0]) {
                // row is a reference into rows, so (&row)[-1] is the pair before it. The condition
                // above keeps the first pair from reaching in front of the array.
                EXPECT_GT(s.control(row[0])->rect.top, s.control((&row)[-1][0])->rect.top);
            }
        }
        s.click(ID::kChoose);
        EXPECT_EQ(path.bytes(), s.text(ID::kPath).bytes());
        EXPECT_TRUE(s.enabled(1));
        // The path stays locked even when filled: it comes from the chooser and is not typed.
        EXPECT_FALSE(s.enabled(ID::kPath));
        // A fittings destination updates prices; going back keeps that choice.
        s.select(ID::kDestination, 7);
        // Entry 2 is "Update price". Index 7, the hinges, takes prices only, so the dialog sets
        // the mode itself and locks it.
        EXPECT_EQ(2, s.selected(ID::kMode));
        EXPECT_FALSE(s.enabled(ID::kMode));
        s.select(ID::kDestination, 0);
        EXPECT_TRUE(s.enabled(ID::kMode));
        EXPECT_EQ(2, s.selected(ID::kMode));
        // A Datanorm file has a fixed form: choosing it moves the delimiter from the tab to the
        // semicolon, sets the string delimiter to none and locks these choices.
        s.check(ID::kDatanorm);
        EXPECT_EQ(1, s.checked(ID::kSemicolon));
        EXPECT_EQ(0, s.selected(ID::kQuote));
        EXPECT_FALSE(s.enabled(ID::kQuote));
        EXPECT_FALSE(s.enabled(ID::kComma));
        s.set(ID::kStartLine, 2.7);
        s.ok();
    });
    const ArtikelstammImportierenEinstellungen s = RunImportDialog();
    EXPECT_EQ(path.bytes(), s.GetPath().bytes());
    EXPECT_EQ(1, s.GetStartLine());
    EXPECT_EQ(ArtikelstammImportierenEinstellungen::kDatanormFile, s.GetSourceType());
    // The mode that the hinges destination forced is still the one handed over, though the
    // destination is back at the boards.
    EXPECT_EQ(ArtikelstammImportierenEinstellungen::kUpdatePrice, s.GetImportMode());
    EXPECT_EQ(';', s.GetFieldDelimiter());
    // NUL stands for no string delimiter, the list's entry 0.
    EXPECT_EQ('\0', s.GetStringDelimiter());
    EXPECT_EQ(10, s.GetFieldCount());
}

TEST_F(ArticleImportDialogTest, TheAssignmentBrowsesLinesAndOnlyTheOkdDestinationsRecordReachesTheRun)
{
    // Queued in the order of use: the file for Choose, then the import dialog, then the assignment
    // dialog that its Assign click opens.
    driver().expectFile(DataPath("three.csv"));
    driver().expect("Import Materials...", [&](ui::Session& s) {
        s.click(ID::kChoose);
        s.check(ID::kSemicolon);
        // The destination is still the first one, the boards, so what this dialog stores belongs
        // to the boards.
        s.click(ID::kAssign);
        // Finishings at OK: the boards record stays with the boards.
        s.select(ID::kDestination, kArticleFinishings);
        s.ok();
    });
    driver().expect("Assign fields...", [](ui::Session& s) {
        // The rows stand under the line's texts, from the first text's left edge, and cover nothing.
        ASSERT_TRUE(s.window());
        // Item 12 is the heading over the label column, so the rows have to begin at its left edge
        // and below its bottom.
        const ui::Window* firstText = s.window()->FindDescendant(12);
        const ui::Window* rows = s.window()->FindDescendant(ZD::kRowGroup);
        // An ASSERT in a handler leaves just the handler. It keeps the lines below from following
        // a null window.
        ASSERT_TRUE(firstText && rows);
        EXPECT_EQ(rows->rect.left, firstText->rect.left);
        EXPECT_GE(rows->rect.top, firstText->rect.bottom);
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        EXPECT_FALSE(s.enabled(ZD::kPrevious));
        EXPECT_TRUE(s.enabled(ZD::kNext));
        // Entry 0 is "No Assignment", so entry n is column n. A row takes its value from a column
        // or from its default, hence the default of row 0 is locked while that of row 1 stays
        // open.
        s.select(ZD::SourceItem(0), 2);
        EXPECT_FALSE(s.enabled(ZD::DefaultItem(0)));
        EXPECT_TRUE(s.enabled(ZD::DefaultItem(1)));
        // Two steps lead from the first of three lines to the last, where Next has to be off and
        // Previous on.
        s.click(ZD::kNext).click(ZD::kNext);
        EXPECT_FALSE(s.enabled(ZD::kNext));
        EXPECT_TRUE(s.enabled(ZD::kPrevious));
        // The choice outlasts the browsing, the two-field line in between included.
        EXPECT_EQ(2, s.selected(ZD::SourceItem(0)));
        s.ok();
    });
    const ArtikelstammImportierenEinstellungen s = RunImportDialog();
    ArtikelstammImportierenZuordnung a;
    s.GetZuordnung(a);
    // The assignment was made for the boards and the destination at OK is the finishings, so the
    // run gets an empty record. The ten fields are those of a finishing.
    EXPECT_EQ(0u, a.GetCount());
    EXPECT_EQ(10, s.GetFieldCount());
    EXPECT_EQ(kArticleFinishings, s.GetDestination());
}

// A column chosen on one sample line stays chosen on lines with fewer fields, and a stored column beyond the
// first line's fields opens as stored: an edit of another row never writes "No Assignment" over it.
TEST_F(ArticleImportDialogTest, AChosenColumnSurvivesLinesThatLackIt)
{
    driver().expectFile(DataPath("three.csv"));
    driver().expect("Import Materials...", [&](ui::Session& s) {
        s.click(ID::kChoose);
        s.check(ID::kSemicolon);
        // Two openings meet the two handlers queued below in that order. The second dialog starts
        // from what the first one stored.
        s.click(ID::kAssign);
        s.click(ID::kAssign);
        s.ok();
    });
    driver().expect("Assign fields...", [](ui::Session& s) {
        s.select(ZD::SourceItem(0), 3);  // "(3) c" of the first line
        s.click(ZD::kNext);              // "d;e": two fields
        // This line offers two columns, yet the row has to go on showing column 3 from the line
        // before.
        EXPECT_EQ(3, s.selected(ZD::SourceItem(0)));
        s.select(ZD::SourceItem(1), 1);
        s.click(ZD::kNext);              // "f;g;h;i"
        // Column 4 exists on this line alone. Stored here, it is what the second opening must show
        // although its first line ends at column 3.
        s.select(ZD::SourceItem(2), 4);
        EXPECT_EQ(3, s.selected(ZD::SourceItem(0)));
        s.ok();
    });
    driver().expect("Assign fields...", [](ui::Session& s) {
        EXPECT_EQ(4, s.selected(ZD::SourceItem(2))) << "opened on the first line, of three fields";
        // Row 1 goes from column 1 to column 2. The OK that follows writes the record back, and
        // rows 0 and 2 have to come through unchanged.
        s.select(ZD::SourceItem(1), 2);
        s.ok();
    });
    const ArtikelstammImportierenEinstellungen s = RunImportDialog();
    ArtikelstammImportierenZuordnung a;
    s.GetZuordnung(a);
    // Fatal, because the lines below read rows 0 to 2. Columns are counted from 1, as in the
    // dialog's list.
    ASSERT_GE(a.GetCount(), 3u);
    EXPECT_EQ(3, a.GetColumn(0));
    EXPECT_EQ(2, a.GetColumn(1));
    EXPECT_EQ(4, a.GetColumn(2));
}

// The separator "-" of the destination list is no destination: OK with it keeps the dialog open with an
// alert, and the run gets the table chosen after it.
TEST_F(ArticleImportDialogTest, TheSeparatorIsRefusedAsADestination)
{
    driver().expectFile(DataPath("three.csv"));
    driver().expect("Import Materials...", [&](ui::Session& s) {
        s.click(ID::kChoose);
        s.select(ID::kDestination, kArticleSeparator);
        // Cleared just before OK, so that the count below is that of the refusal.
        alerts().ClearRecords();
        s.ok();
        EXPECT_FALSE(s.ended());
        ASSERT_EQ(1u, alerts().Records().size());
        EXPECT_EQ("The line \"-\" is no destination.", alerts().Records()[0].text.bytes());
        // The dialog is still open after the refusal, so the same session can correct the choice
        // and end it.
        s.select(ID::kDestination, 7);
        s.ok();
    });
    const ArtikelstammImportierenEinstellungen s = RunImportDialog();
    EXPECT_EQ(7, s.GetDestination());
    // Still the one alert: the second OK raised none.
    EXPECT_EQ(1u, alerts().Records().size());
}

// The assignment's rows of each destination and mode, by their labels from top to bottom; a Datanorm file
// assigns its supplier only.
TEST_F(ArticleImportDialogTest, EachDestinationAssignsItsOwnFields)
{
    // The destination and mode to select, and the labels expected. The cases run in this order
    // inside one import dialog, so a setting lasts into the next case unless it is selected again.
    const struct {
        int16_t destination, mode;
        const char* rows;
        bool datanorm = false;
    } cases[] = {
        {kArticleBoards, 0,
         "Item|Description|Thickness|Price|Waste|Markup|Unit|Order-No.|Supplier|Amount / Unit|Group|Texture"},
        {kArticleCoverings, 0, "Item|Description|Thickness|Price|Waste|Markup|Unit|Order-No.|Supplier|Amount / Unit|Texture"},
        {kArticleEdges, 1, "Item|Description|Thickness|Price|Waste|Markup|Unit|Order-No.|Supplier|Amount / Unit|Width|Texture"},
        {kArticleFinishings, 0, "Item|Description|Price|Waste|Markup|Unit|Order-No.|Supplier|Amount / Unit|Texture"},
        {kArticleBoards, 2, "Item|Price"},
        {7, 2, "Order-No.|Price|Supplier"},
        {7, 2, "|Supplier", true},
    };
    std::vector<std::string> shown;
    driver().expectFile(DataPath("three.csv"));
    driver().expect("Import Materials...", [&](ui::Session& s) {
        s.click(ID::kChoose);
        for (const auto& c : cases) {
            // Nothing switches back to a text file, so a Datanorm case has to stand last in the
            // table.
            if (c.datanorm)
                s.click(ID::kDatanorm);
            s.select(ID::kDestination, c.destination);
            // Beyond the finishings the mode is locked to the price update and cannot be selected.
            if (c.destination <= kArticleFinishings)
                s.select(ID::kMode, c.mode);
            s.click(ID::kAssign);
        }
        s.cancel();
    });
    // One handler per case, all queued before the run; the clicks above use them up in order, so
    // shown[i] belongs to cases[i].
    for (size_t i = 0; i < std::size(cases); ++i)
        driver().expect("Assign fields...", [&](ui::Session& s) {
            ASSERT_TRUE(s.window());
            std::string rows;
            // A slot's item numbers are fixed, three to a slot: label 16 for slot 0, 25 for slot 3
            // and 52 for slot 12. A field the destination lacks leaves its slot without an item,
            // and the slot is passed over.
            for (int16_t slot = 0; slot < 13; ++slot)
                if (s.window()->FindDescendant(ZD::LabelItem(slot)))
                    rows += (rows.empty() ? "" : "|") + s.text(ZD::LabelItem(slot)).bytes();
            // The supplier list below the rows is a control of its own. Its bar is added even when
            // no row stands before it, hence "|Supplier" for Datanorm.
            if (s.window()->FindDescendant(ZD::kSupplierLabel))
                rows += "|" + s.text(ZD::kSupplierLabel).bytes();
            shown.push_back(rows);
            s.cancel();
        });
    RunImportDialog(false);
    // A dialog that did not open would leave the list short, and the loop below would then pair
    // the wrong cases.
    ASSERT_EQ(std::size(cases), shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(cases[i].rows, shown[i]) << "destination " << cases[i].destination << ", mode " << cases[i].mode;
}

TEST_F(ArticleImportDialogTest, AssignmentDialogCancelKeepsTheRecordAndComponentsOfferNoSupplier)
{
    // Row 0 takes column 1 and row 1 takes column 2, without defaults. The dialogs below are built
    // on this record directly, with no import dialog around them.
    ArtikelstammImportierenZuordnung record;
    record.SetColumn(0, 1);
    record.SetDefault(0, "");
    record.SetColumn(1, 2);
    record.SetDefault(1, "");
    record.SetSupplier("Kept");
    // In the destination list these are the lockboxes, lockbolts, lockinserts and filling clips.
    for (int16_t destination : {32, 33, 34, 35}) {
        driver().expect("Assign fields...", [](ui::Session& s) {
            EXPECT_EQ(1, s.selected(ZD::SourceItem(0)));
            // The record names a supplier, but these destinations do not offer it, and the list
            // shows its first entry.
            EXPECT_EQ("No Assignment", s.text(ZD::kSupplier).bytes());
            // A real change before the cancel: if the dialog edited the caller's record in place,
            // column 1 would be 3 afterwards.
            s.select(ZD::SourceItem(0), 3);
            s.cancel();
        });
        ZD dialog(DataPath("three.csv"), 0, destination, 2, ';', '\0', &record);
        EXPECT_FALSE(dialog.Run());
        EXPECT_EQ(1, record.GetColumn(0));
    }
    // No line at all: nothing to browse; the stored columns stay the rows' choices, so OK keeps them.
    WriteData("empty.csv", "\n#x;y\n\r\n");
    // The file holds an empty line, a comment and another empty line, all of which the reader
    // skips. With no field to list, column 1 still has to stand as the choice of row 0.
    driver().expect("Assign fields...", [](ui::Session& s) {
        EXPECT_FALSE(s.enabled(ZD::kPrevious));
        EXPECT_FALSE(s.enabled(ZD::kNext));
        EXPECT_EQ(1, s.selected(ZD::SourceItem(0)));
        s.ok();
    });
    ZD empty(DataPath("empty.csv"), 0, 7, 2, ';', '\0', &record);
    // OK writes the record back, so a choice lost while opening would show up here as a changed
    // column.
    EXPECT_TRUE(empty.Run());
    EXPECT_EQ(1, record.GetColumn(0));
    EXPECT_EQ(2, record.GetColumn(1));
}

TEST_F(ArticleImportDialogTest, FormatsAreSavedLoadedAndResetByNone)
{
    driver().expectFile(DataPath("three.csv"));
    driver().expect("Import Materials...", [&](ui::Session& s) {
        s.click(ID::kChoose);
        s.select(ID::kDestination, 7);
        s.set(ID::kStartLine, 2.0);
        s.check(ID::kSemicolon);
        // The assignment is made before the format is saved, so its rows go into the file as well.
        s.click(ID::kAssign);
        s.click(ID::kSaveFavorite);
        // The second save is cancelled by its handler. The format saved first has to stay the
        // selected one.
        s.click(ID::kSaveFavorite);
        EXPECT_EQ("Supplier A", s.text(ID::kFavorite).bytes());
        // Entry 0 is no format: it puts the dialog back to its first values, which makes the
        // loading below a real change.
        s.select(ID::kFavorite, 0);
        EXPECT_EQ(0, s.selected(ID::kDestination));
        EXPECT_EQ(1, s.checked(ID::kTab));
        // The values return from the file just written: hinges, price update and semicolon, none
        // of which the reset left standing.
        s.select(ID::kFavorite, "Supplier A");
        EXPECT_EQ(7, s.selected(ID::kDestination));
        EXPECT_EQ(2, s.selected(ID::kMode));
        EXPECT_EQ(1, s.checked(ID::kSemicolon));
        s.ok();
    });
    driver().expect("Assign fields...", [](ui::Session& s) {
        s.select(ZD::SourceItem(0), 3);
        // Slot 3 is the price, the second row shown for hinges. The record counts shown rows and
        // not slots, so it becomes Assignment1 in the file.
        s.select(ZD::SourceItem(3), 0);
        s.set(ZD::DefaultItem(3), "0");
        // Choosing "No Assignment" again on a row that has it must not clear the default typed in
        // between.
        s.select(ZD::SourceItem(3), 0);
        s.ok();
    });
    driver().expect("Save as favorite...", [](ui::Session& s) {
        // This name would lead out of the format folder. It is refused with an alert and the
        // dialog stays open for another one.
        s.set(ArtikelstammImportierenVorgabeDialog::kName, "../Outside");
        s.ok();
        EXPECT_FALSE(s.ended());
        s.set(ArtikelstammImportierenVorgabeDialog::kName, "Supplier A");
        s.ok();
    });
    driver().expect("Save as favorite...", [](ui::Session& s) { s.cancel(); });
    const ArtikelstammImportierenEinstellungen s = RunImportDialog();
    // Compared byte for byte, line ends and key spelling included. The start line is stored as the
    // dialog shows it, 2, not in the settings' count from 0.
    EXPECT_EQ("SourceFileType:0\r\nDestinationFileIndex:7\r\nImport:2\r\nStartLine:2\r\nStringDelimiter:0\r\n"
              "FieldDelimiterIndex:1\r\nAssignment0:3\r\nAssignmentDefaulValue0:\r\nAssignment1:0\r\n"
              "AssignmentDefaulValue1:0\r\n",
              ReadFileBytes(dataDir() / "Favorites" / "ImportFormat" / "Supplier A.txt"));
    ArtikelstammImportierenZuordnung a;
    s.GetZuordnung(a);
    ASSERT_EQ(2u, a.GetCount());
    EXPECT_EQ(3, a.GetColumn(0));
    EXPECT_EQ("0", a.GetDefault(1).bytes());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Favorites" / "Outside.txt"));
    // Fatal, because front() needs an alert to read. The first one is the refusal of the name
    // outside the folder.
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_EQ("The name cannot be used as a file name.", alerts().Records().front().text.bytes());
}

TEST_F(ArticleImportDialogTest, AFormatNameWithAnUmlautIsShownInTheDialogsSetAndLoads)
{
    // "Küche" in the system set; the dialog shows its texts in the host set.
    const std::filesystem::path folder = dataDir() / "Favorites" / "ImportFormat";
    // No format has been saved in this test, so the folder is made here.
    std::filesystem::create_directories(folder);
    // The two bytes are the UTF-8 form of the umlaut. The literal is split after them because the
    // c that follows is a hexadecimal digit and would be read into the escape.
    WriteFileBytes(folder / "K\xC3\xBC" "che.txt", "SourceFileType:0\r\nDestinationFileIndex:7\r\nImport:1\r\n");
    driver().expectFile(DataPath("three.csv"));
    driver().expect("Import Materials...", [&](ui::Session& s) {
        s.click(ID::kChoose);
        // With one saved format the list has three entries, so the format is the last, index 2.
        // Choosing by index leaves the spelling of the name to the check below.
        s.select(ID::kFavorite, 2);
        // One byte in the host set where the file name has two. Loading has to find the file from
        // this converted name.
        EXPECT_EQ("K\xFC" "che", s.text(ID::kFavorite).bytes());
        EXPECT_EQ(7, s.selected(ID::kDestination)) << "the format file was found and read";
        s.cancel();
    });
    RunImportDialog(false);
}

// Both dialogs as a user sees them on a saved format of a fittings price update from a file of semicolon
// lines starting at its second: the options as a table of labels and fields, the format's choices shown,
// and the assignment's rows of the file's columns.
TEST_F(ArticleImportDialogTest, BothDialogsAsAUserSeesThemOnASavedFormat)
{
    const std::filesystem::path folder = dataDir() / "Favorites" / "ImportFormat";
    std::filesystem::create_directories(folder);
    WriteFileBytes(folder / "Supplier A.txt",
                   "SourceFileType:0\r\nDestinationFileIndex:7\r\nImport:2\r\nStartLine:2\r\nStringDelimiter:0\r\n"
                   "FieldDelimiterIndex:1\r\nAssignment0:3\r\nAssignmentDefaulValue0:\r\nAssignment1:0\r\n"
                   "AssignmentDefaulValue1:0\r\n");
    std::string import, assignment, overlaps;
    driver().expectFile(DataPath("three.csv"));
    driver().expect("Import Materials...", [&](ui::Session& s) {
        s.click(ID::kChoose);
        // Loaded before the layout is taken, so the picture shows the format's values, and before
        // Assign, so the second dialog opens with the stored rows.
        s.select(ID::kFavorite, "Supplier A");
        import = ItemLayout(*s.window());
        overlaps = ItemOverlaps(*s.window());
        s.click(ID::kAssign);
        s.cancel();
    });
    driver().expect("Assign fields...", [&](ui::Session& s) {
        assignment = ItemLayout(*s.window());
        // Added to the import dialog's findings, so one comparison at the end covers both dialogs.
        overlaps += ItemOverlaps(*s.window());
        s.cancel();
    });
    RunImportDialog(false);
    const std::string path = DataPath("three.csv").bytes();
    // The folder of the data file changes from run to run, so the path is replaced by a fixed mark
    // before the comparison.
    if (const size_t at = import.find(path); at != std::string::npos)
        import.replace(at, path.size(), "<three.csv>");
    // The raw text begins with a line break, hence the one put before the layout. Items inside a
    // group are indented and measured from the group's corner, so their numbers start again near
    // 8,18.
    EXPECT_EQ(R"(
1 button 304,408,374,430 "OK"
2 button 380,408,450,430 "Cancel"
10 static 8,8,208,24 "Favorite:"
11 combo 210,8,450,28 "Supplier A" entries 3 "Supplier A"
12 static 8,29,208,45
13 button 210,29,450,51 "Save as favorite..."
14 group 8,52,450,201 "Import file"
  15 edit 8,18,408,118 "<three.csv>" disabled
  17 button 8,119,100,137 "Text file" [x]
  18 button 102,119,186,137 "Datanorm"
  16 button 188,119,408,141 "Choose..."
19 group 8,202,434,400
  20 static 8,18,248,34 "Destination:"
  21 combo 250,18,410,38 entries 42 "Hinges"
  22 static 8,39,248,55 "Import:" disabled
  23 combo 250,39,410,59 entries 3 "Update price" disabled
  24 static 8,60,248,76 "Import starts in line:"
  25 edit 250,60,410,80 "2"
  26 static 8,81,248,97 "String delimiter:"
  27 combo 250,81,410,101 entries 3 "None"
  28 group 8,102,410,167 "Field delimiter"
    29 button 8,18,52,36 "Tab"
    31 button 54,18,114,36 "Comma"
    33 button 116,18,184,36 "Other:"
    34 edit 186,18,266,38
    30 button 8,39,100,57 "Semicolon" [x]
    32 button 102,39,162,57 "Blank"
  35 static 8,168,248,184
  36 button 250,168,410,190 "Assign fields..."
)", "\n" + import) << import;
    // The four entries are "No Assignment" and the three columns of a;b;c. The order number takes
    // column 3 and has its default locked; the price has no column and keeps its default 0.
    EXPECT_EQ(R"(
1 button 466,144,536,166 "OK"
2 button 542,144,612,166 "Cancel"
10 button 8,8,104,30 "< Previous" disabled
11 button 106,8,176,30 "Next >"
12 static 8,31,208,47 "Destination"
13 static 210,31,450,47 "Source"
14 static 452,31,612,47 "Default"
15 group 8,48,596,136
  16 static 8,18,208,34 "Order-No."
  17 combo 210,18,410,38 entries 4 "(3) c"
  18 edit 412,18,572,38 disabled
  25 static 8,39,208,55 "Price"
  26 combo 210,39,410,59 entries 4 "No Assignment"
  27 edit 412,39,572,59 "0"
  55 static 8,60,208,76 "Supplier"
  56 combo 210,60,410,80 entries 4 "No Assignment"
)", "\n" + assignment) << assignment;
    EXPECT_EQ("", overlaps);
}

// The three dialogs as a user sees them, the import dialog on a loaded format whose values all differ
// from the dialog's first ones.
TEST_F(ArticleImportDialogTest, TheDialogsLookAsAUserSeesThem)
{
    const std::filesystem::path folder = dataDir() / "Favorites" / "ImportFormat";
    std::filesystem::create_directories(folder);
    // Destination 3 is the finishings, mode 1 "Add new", string delimiter 2 the apostrophe and
    // field delimiter 2 the comma.
    WriteFileBytes(folder / "Supplier B.txt", "SourceFileType:0\r\nDestinationFileIndex:3\r\nImport:1\r\n"
                                              "StartLine:4\r\nStringDelimiter:2\r\nFieldDelimiterIndex:2\r\n");
    std::string import, assign, save;
    driver().expectFile(DataPath("three.csv"));
    driver().expect("Import Materials...", [&](ui::Session& s) {
        s.click(ID::kChoose);
        s.select(ID::kFavorite, "Supplier B");
        ASSERT_TRUE(s.window());
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        import = ItemLayout(*s.window());
        // The chosen file by its name: the data folder differs from run to run.
        const std::string path = s.text(ID::kPath).bytes();
        import.replace(import.find(path), path.size() - 9, "");
        // Opened after the layout was taken. The loaded comma splits no line of three.csv, so the
        // assignment dialog has a single column to offer.
        s.click(ID::kAssign);
        s.click(ID::kSaveFavorite);
        s.cancel();
    });
    driver().expect("Assign fields...", [&](ui::Session& s) {
        ASSERT_TRUE(s.window());
        assign = ItemLayout(*s.window());
        s.cancel();
    });
    driver().expect("Save as favorite...", [&](ui::Session& s) {
        ASSERT_TRUE(s.window());
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        save = ItemLayout(*s.window());
        s.cancel();
    });
    RunImportDialog(false);
    // The nine characters left of the path are the file name. A finishing is a material, so the
    // mode is open here, unlike for hinges.
    EXPECT_EQ("\n" + import, R"(
1 button 304,408,374,430 "OK"
2 button 380,408,450,430 "Cancel"
10 static 8,8,208,24 "Favorite:"
11 combo 210,8,450,28 "Supplier B" entries 3 "Supplier B"
12 static 8,29,208,45
13 button 210,29,450,51 "Save as favorite..."
14 group 8,52,450,201 "Import file"
  15 edit 8,18,408,118 "three.csv" disabled
  17 button 8,119,100,137 "Text file" [x]
  18 button 102,119,186,137 "Datanorm"
  16 button 188,119,408,141 "Choose..."
19 group 8,202,434,400
  20 static 8,18,248,34 "Destination:"
  21 combo 250,18,410,38 entries 42 "Finishings"
  22 static 8,39,248,55 "Import:"
  23 combo 250,39,410,59 entries 3 "Add new"
  24 static 8,60,248,76 "Import starts in line:"
  25 edit 250,60,410,80 "4"
  26 static 8,81,248,97 "String delimiter:"
  27 combo 250,81,410,101 entries 3 "'"
  28 group 8,102,410,167 "Field delimiter"
    29 button 8,18,52,36 "Tab"
    31 button 54,18,114,36 "Comma" [x]
    33 button 116,18,184,36 "Other:"
    34 edit 186,18,266,38
    30 button 8,39,100,57 "Semicolon"
    32 button 102,39,162,57 "Blank"
  35 static 8,168,248,184
  36 button 250,168,410,190 "Assign fields..."
)");
    // Items 22 to 24 and 46 to 51 are absent: a finishing has no thickness, width or group. The
    // rows below close the gap, the price following the description directly. Each list has two
    // entries, "No Assignment" and the whole line as one column.
    EXPECT_EQ("\n" + assign, R"(
1 button 466,291,536,313 "OK"
2 button 542,291,612,313 "Cancel"
10 button 8,8,104,30 "< Previous" disabled
11 button 106,8,176,30 "Next >"
12 static 8,31,208,47 "Destination"
13 static 210,31,450,47 "Source"
14 static 452,31,612,47 "Default"
15 group 8,48,596,283
  16 static 8,18,208,34 "Item"
  17 combo 210,18,410,38 entries 2 "No Assignment"
  18 edit 412,18,572,38
  19 static 8,39,208,55 "Description"
  20 combo 210,39,410,59 entries 2 "No Assignment"
  21 edit 412,39,572,59
  25 static 8,60,208,76 "Price"
  26 combo 210,60,410,80 entries 2 "No Assignment"
  27 edit 412,60,572,80
  28 static 8,81,208,97 "Waste"
  29 combo 210,81,410,101 entries 2 "No Assignment"
  30 edit 412,81,572,101
  31 static 8,102,208,118 "Markup"
  32 combo 210,102,410,122 entries 2 "No Assignment"
  33 edit 412,102,572,122
  34 static 8,123,208,139 "Unit"
  35 combo 210,123,410,143 entries 2 "No Assignment"
  36 edit 412,123,572,143
  37 static 8,144,208,160 "Order-No."
  38 combo 210,144,410,164 entries 2 "No Assignment"
  39 edit 412,144,572,164
  40 static 8,165,208,181 "Supplier"
  41 combo 210,165,410,185 entries 2 "No Assignment"
  42 edit 412,165,572,185
  43 static 8,186,208,202 "Amount / Unit"
  44 combo 210,186,410,206 entries 2 "No Assignment"
  45 edit 412,186,572,206
  52 static 8,207,208,223 "Texture"
  53 combo 210,207,410,227 entries 2 "No Assignment"
  54 edit 412,207,572,227
)");
    EXPECT_EQ("\n" + save, R"(
1 button 264,36,334,58 "OK"
2 button 340,36,410,58 "Cancel"
10 static 8,8,248,24 "Name:"
11 edit 250,8,410,28
)");
}

TEST(ArticleImportFormatNames, OnlyFileNamesInsideTheFolder)
{
    // Near misses have to pass: CONSOLE, COM10, LPT and xCON contain or resemble a device name
    // without being one, and a single dot inside a name is allowed.
    for (const char* good : {"Supplier A", "x.y", "Acme 2", "CONSOLE", "COM10", "LPT", "xCON"})
        EXPECT_TRUE(IsImportFormatName(good)) << good;
    // Device names name no file of the folder on the system that has them, with an extension too.
    for (const char* bad : {"", "..", "a/b", "a\\b", "C:x", "a..b", "a?", "a ", "a.", "\t", "CON", "con", "Nul.txt",
                            "AUX .x", "prn", "COM1", "lpt9.csv"})
        EXPECT_FALSE(IsImportFormatName(bad)) << bad;
}

}  // namespace
