/*
 * Runs a list view against a real dialog list and checks both what the view answers and what the
 * control ends up holding. Most tests fill the shared list, act on the fixture's view and compare
 * rows, selection or sort. Calls that open a row editor need the expected dialog and its reply
 * registered on the driver beforehand, because the dialog runs inside the call. Layout settings,
 * record imports and exports go through real files, so a writer has to be gone before its file is
 * read back.
 */
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/LWDatei.h"
#include "core/files/WinFile.h"
#include "database/views/ListBrowserFileProcessor.h"
#include "database/views/DetailView.h"

using namespace ui;

class ListBrowserViewTest : public ViewsFixture {
protected:
    // Puts raw text at the path that a reader named "Views.txt" opens. Tests can thus feed
    // settings in a form the view does not write itself, such as a sort state of 65537 or a lone
    // sort key.
    void WritePreferences(const std::string& text)
    {
        WriteFileBytes(NativePath::ToNative(GetDialogPreferencesPath("Views.txt")), text);
    }
    std::string PreferencesText() { return ReadFileBytes(NativePath::ToNative(GetDialogPreferencesPath("Views.txt"))); }
};

namespace {

// Counts Update calls and overrides nothing else, so every positions call on it runs the
// DetailView defaults.
class CountingDetailView : public DetailView {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// A view with a positions field: what it reads from its controls is the field's text.
class PositionsDetailView : public CountingDetailView {
public:
    void SetPositionsText(const TXString& text, int32_t) override { field = text; }
    TXString GetPositionsText(int32_t) override { return field; }
    // Reads with index -1 while the test sets the text with index 0. Both overrides ignore the
    // index, so the view has one field for the whole list and the read still finds "32;64".
    void ReadFromControls() override { read = GetPositionsText(-1); }
    TXString field;
    TXString read;
};

}  // namespace

TEST(DetailViewTest, OnlyViewsWithAPositionsFieldKeepAPositionsText)
{
    CountingDetailView plain;
    DetailView& base = plain;
    // The text is read back at the same index it was set with, so an empty answer means it was
    // dropped and not merely filed under another index.
    for (int32_t index : {-1, 0, 3}) {
        base.SetPositionsText("32;64", index);
        EXPECT_EQ(base.GetPositionsText(index), "") << index;
    }
    base.ReadFromControls();
    // Neither setting a positions text nor reading the controls may cause an Update.
    EXPECT_EQ(plain.updates, 0);

    PositionsDetailView positions;
    // The calls go through the base reference, as in the first half, so only virtual dispatch can
    // fill the field. The read member stays empty until ReadFromControls runs.
    DetailView& view = positions;
    view.SetPositionsText("32;64", 0);
    view.ReadFromControls();
    EXPECT_EQ(positions.read, "32;64");
}

TEST_F(ListBrowserViewTest, SelectRowCorrectsRowsPastTheEndAndMinusOne)
{
    Fill({"Name"}, {{"a"}, {"b"}, {"c"}, {"d"}});
    // With four rows the last index is 3. Row 4, equal to the count, is corrected to 3, whereas 5
    // and -1 both go to row 0.
    const struct {
        int16_t row;
        std::vector<int16_t> selected;
    } cases[] = {{2, {2}}, {4, {3}}, {5, {0}}, {-1, {0}}, {0, {0}}};
    for (const auto& c : cases) {
        // Clearing first keeps the previous case's row out of the compared selection and forces a
        // real selection even when two cases expect the same row.
        ClearSelection();
        fView.SelectRow(c.row);
        EXPECT_EQ(Selected(), c.selected) << c.row;
        EXPECT_EQ(list().topRow, c.selected.front()) << c.row;  // scrolled into view
    }
}

TEST_F(ListBrowserViewTest, DeleteSelectedRowsDeletesEachShiftedIndexAndSelectsTheFirst)
{
    Fill({"Name"}, {{"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}, {"r5"}, {"r6"}});
    // Both bounds are included: rows 2, 3 and 5 are selected through the dialog, not through the
    // view. Once row 2 is deleted the old row 3 sits at 2, and after that the old row 5 sits at 3,
    // so deleting by the original indexes would take the wrong rows. What remains is r0, r1, r4
    // and r6, and index 2, the first one deleted, is selected and now shows r4.
    fHolder.SelectListRows(ListHolderDialog::kList, 2, 3);
    fHolder.SelectListRows(ListHolderDialog::kList, 5, 5);
    fView.DeleteSelectedRows();
    EXPECT_EQ(Column(), "r0|r1|r4|r6");
    EXPECT_EQ(Selected(), (std::vector<int16_t>{2}));

    ClearSelection();
    fView.DeleteSelectedRows();  // nothing selected: nothing happens
    EXPECT_EQ(Column(), "r0|r1|r4|r6");
    EXPECT_TRUE(Selected().empty());
}

TEST_F(ListBrowserViewTest, RecordRowsNeedTheFirstColumnsTextAndBecomeDialogTexts)
{
    Fill({"A", "B", "C"}, {});
    LWDatei record;
    // The first field is empty, so the record gives no row although B and C have text.
    record.SetCurrentLine("\tB\tC");
    fView.AddRecordRow(record);
    EXPECT_EQ(fView.GetRowCount(), 0);
    record.SetCurrentLine("T\xFCr\tB&C\tC");
    fView.AddRecordRow(record);
    ASSERT_EQ(fView.GetRowCount(), 1);
    // The stored cell holds the dialog form, in which the ampersand is doubled. GetCellText
    // returns that form, while GetCellTextConverted gives back the record's own bytes.
    EXPECT_EQ(fView.GetCellText(0, 1), "B&&C");
    EXPECT_EQ(fView.GetCellTextConverted(0, 0), "T\xFCr");
    EXPECT_NE(fView.GetCellText(0, 0), "T\xFCr");  // stored in the dialog character set
}

TEST_F(ListBrowserViewTest, DuplicateSelectedRowInsertsACopyAboveAndCancelRemovesIt)
{
    Fill({"Name", "Size"}, {{"A", "B"}, {"X", "Y"}});
    fView.SelectRow(0);
    // Registered before the call because DuplicateSelectedRow does not return until the editor is
    // closed. Control 10 is the first column's label, 11 its text and 13 the second column's text.
    driver().expect("RowEditDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Duplicate Entry ...");
        EXPECT_EQ(s.text(10), "Name:");
        EXPECT_EQ(s.text(11), "A - Copy");
        EXPECT_EQ(s.text(13), "B");
        // Only the name is changed, so the copied "B" has to survive the OK and appear twice in
        // column 1.
        s.set(11, "A2").ok();
    });
    fView.DuplicateSelectedRow();
    // The copy takes index 0 and pushes its source "A" down to 1, so the selected row 0 is the
    // copy.
    EXPECT_EQ(Column(0), "A2|A|X");
    EXPECT_EQ(Column(1), "B|B|Y");
    EXPECT_EQ(Selected(), (std::vector<int16_t>{0}));

    fView.SelectRow(2);
    // Row 0 is still selected from the first half and SelectRow adds to the selection. Without
    // this step two rows would be selected when the duplicate starts.
    fView.DeselectRows(0, 0);
    driver().expect("RowEditDialog", [](Session& s) {
        EXPECT_EQ(s.text(11), "X - Copy");
        s.cancel();
    });
    // On cancel the inserted copy is taken out again and the selection returns to the source row
    // at index 2.
    fView.DuplicateSelectedRow();
    EXPECT_EQ(Column(0), "A2|A|X");
    EXPECT_EQ(Selected(), (std::vector<int16_t>{2}));
}

TEST_F(ListBrowserViewTest, NewRowTakesTheEditorsTextsAndCancelRemovesTheRow)
{
    Fill({"Name", "Size"}, {{"A", "B"}});
    CountingDetailView details;
    fView.AddDetailView(&details);
    driver().expect("RowEditDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "New Entry ...");
        EXPECT_EQ(s.text(11), "");
        s.cancel();
    });
    // Passing the row count as the position appends the row. After the cancel the list is back to
    // its one row, and that row is selected.
    fView.NewRow(fView.GetRowCount());
    EXPECT_EQ(Column(), "A");
    EXPECT_EQ(Selected(), (std::vector<int16_t>{0}));

    // Both texts are entered here because a new row starts empty, unlike a duplicate, which starts
    // from its source.
    driver().expect("RowEditDialog", [](Session& s) { s.set(11, "N").set(13, "M").ok(); });
    fView.NewRow(fView.GetRowCount());
    EXPECT_EQ(Column(0), "A|N");
    EXPECT_EQ(Column(1), "B|M");
    EXPECT_GT(details.updates, 0);  // the selection moved off the old row
}

TEST_F(ListBrowserViewTest, EditSelectedRowAndTheProtectedEdit)
{
    Fill({"Key", "Name"}, {{"K1", "Door"}, {"K2", "Shelf"}});
    fView.SelectRow(1);
    driver().expect("RowEditDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Edit Entry ...");
        s.set(11, "K9").set(13, "Top").ok();
    });
    fView.EditSelectedRow();
    EXPECT_EQ(Column(0), "K1|K9");
    // The protected edit opens a dialog of its own. The test writes just the second column's text
    // and checks that the key K9 from the previous edit is still there.
    driver().expect("RowEditProtectedDialog", [](Session& s) { s.set(13, "Base").ok(); });
    fView.EditSelectedRowProtected();
    EXPECT_EQ(Column(0), "K1|K9");
    EXPECT_EQ(Column(1), "Door|Base");
    // The text typed before a cancel must not reach the row, so column 1 still ends in "Base".
    driver().expect("RowEditDialog", [](Session& s) { s.set(13, "ignored").cancel(); });
    fView.EditSelectedRow();
    EXPECT_EQ(Column(1), "Door|Base");
}

TEST_F(ListBrowserViewTest, PreferencesWithoutKeysGiveWidth90RowZeroAndTheSortDefault)
{
    Fill({"Name", "Size", "Kind"}, {{"b"}, {"c"}, {"a"}});
    // The temporary reader is destroyed at the end of this statement, so the checks below hold
    // only if the view took over what it needs during the call.
    fView.ReadPreferences(*std::make_unique<DialogPreferencesReader>("Views.txt"), "P");
    for (const ListColumn& column : list().columns)
        EXPECT_EQ(column.width, 90);
    EXPECT_EQ(Selected(), (std::vector<int16_t>{0}));
    // A sort column of -1 means no sort, and the rows keep the order b, c, a in which they were
    // filled.
    EXPECT_EQ(fView.GetSortColumn(), -1);
    EXPECT_EQ(Column(), "b|c|a");

    DialogPreferencesReader reader("Views.txt");
    // With the same keys absent, this variant falls back to column 0 with state -1, that is
    // descending, and sorts at once. Explicitly stored keys are covered in the next test.
    fView.ReadPreferencesDefaultDescending(reader, "P");
    EXPECT_EQ(fView.GetSortColumn(), 0);
    EXPECT_EQ(fView.GetSortState(), -1);
    EXPECT_EQ(Column(), "c|b|a");
}

TEST_F(ListBrowserViewTest, LayoutIsWrittenUnderThePrefixAndAnOutOfRangeSortStateReadsAsTheDefault)
{
    Fill({"Name", "Size"}, {{"b", "2"}, {"a", "1"}, {"c", "3"}});
    // The first two arguments are a range of columns. Here it covers column 0 alone, so column 1
    // is written with its earlier width of 20.
    fView.SetColumnWidths(0, 0, 120);
    fView.SetSort(1, -1);
    // Selects by position after the sort. Sizes in descending order give c, b, a, so index 2 is
    // the row "a", and it is the index that gets stored.
    fView.SelectRow(2);
    {
        // The block ends the writer's life before the file is compared.
        DialogPreferencesWriter writer("Views.txt", true);
        fView.WritePreferences(writer, "P");
    }
    EXPECT_EQ(PreferencesText(), "PNumColumns:2\r\nPColumnWidth0:120\r\nPColumnWidth1:20\r\n"
                                 "PSortColumn:1\r\nPSortState:-1\r\nPObjectListSelection:2\r\n");

    // The rows below are b/2, a/3 and c/1, so column 1 ascending gives c|b|a. A state without a
    // column sorts column 0. Cut to 16 bits, 65537 (65536 + 1) would turn into 1 and 131071 (2 *
    // 65536 - 1) into -1, both of which look like valid states. An empty order stands for the
    // order of insertion, b|a|c.
    const struct {
        const char* file;
        int16_t sortColumn;
        int sortState;
        std::string order;
    } cases[] = {
        // The sizes run against the names: each order tells which column it sorted by.
        {"PSortColumn:1\r\nPSortState:1\r\n", 1, 1, "c|b|a"},
        {"PSortColumn:0\r\nPSortState:-1\r\n", 0, -1, "c|b|a"},
        {"PSortColumn:1\r\nPSortState:-1\r\n", 1, -1, "a|b|c"},
        {"PSortState:1\r\n", 0, 1, "a|b|c"},
        // Beyond 16 bits: the default state 0, so the list is left as it is (never wrapped to 1 or -1).
        {"PSortColumn:1\r\nPSortState:65537\r\n", -1, 0, ""},
        {"PSortColumn:0\r\nPSortState:131071\r\n", -1, 0, ""},
        {"PColumnWidth1:0\r\nPObjectListSelection:9\r\n", -1, 0, ""},
    };
    for (const auto& c : cases) {
        // Each case gets its own dialog and view, so no width, sort or selection carries over from
        // the case before.
        ListHolderDialog holder;
        holder.CreateLayout();
        ListBrowserView view;
        view.SetControl(&holder, ListHolderDialog::kList);
        view.AddColumn(new ListBrowserColumn("Name", 0));
        view.AddColumn(new ListBrowserColumn("Size", 1));
        view.AddRow(TXStringArray{"b", "2"});
        view.AddRow(TXStringArray{"a", "3"});
        view.AddRow(TXStringArray{"c", "1"});
        // The file has to be written before the reader is made on the next line, which replaces
        // the settings of the previous case.
        WritePreferences(c.file);
        DialogPreferencesReader reader("Views.txt");
        view.ReadPreferences(reader, "P");
        EXPECT_EQ(view.GetSortColumn(), c.sortColumn) << c.file;
        EXPECT_EQ(view.GetSortState(), c.sortState) << c.file;
        std::string order;
        for (int16_t r = 0; r < view.GetRowCount(); ++r)
            order += (r ? "|" : "") + view.GetCellText(r, 0).bytes();
        EXPECT_EQ(order, c.order.empty() ? "b|a|c" : c.order) << c.file;
        // The loop variable is a reference into the array, so its address tells which case is
        // running. The index 6 must follow if cases are added or moved in front of the last one.
        if (&c == &cases[6]) {
            // A stored width of 0 is applied; a selection past the end selects the first row.
            EXPECT_EQ(view.GetColumnWidth(1), 0);
            EXPECT_EQ(view.GetSelectedRows(), (std::vector<int16_t>{0}));
        }
    }
}

TEST_F(ListBrowserViewTest, SaveAndRestoreSortAroundARefill)
{
    Fill({"Name"}, {{"b"}, {"a"}});
    fView.SaveSort();
    fView.DeleteAllRows();
    fView.RestoreSort();  // nothing was sorted: nothing is
    EXPECT_EQ(fView.GetSortColumn(), -1);
    fView.AddRow(TXStringArray{"b"});
    fView.AddRow(TXStringArray{"a"});
    fView.SetSort(0, 1);
    fView.SaveSort();
    // The saved sort has to outlive the rows: after the refill with d and c, RestoreSort alone
    // brings them to c|d.
    fView.DeleteAllRows();
    fView.AddRow(TXStringArray{"d"});
    fView.AddRow(TXStringArray{"c"});
    fView.RestoreSort();
    EXPECT_EQ(Column(), "c|d");
    fView.AddRow(TXStringArray{"a"});
    // The row "a" was appended after the sort was restored, and ReapplySort moves it to the front
    // using the sort that is already set.
    fView.ReapplySort();
    EXPECT_EQ(Column(), "a|c|d");
}

TEST_F(ListBrowserViewTest, FindRowByIdComparesColumnOneIgnoringCase)
{
    Fill({"Mark", "Id"}, {{"1", "abc"}, {"2", "ABC"}, {"3", "x"}});
    // Rows 0 and 1 both match when case is ignored, and the first one wins. No match gives -1.
    EXPECT_EQ(fView.FindRowById("Abc"), 0);
    EXPECT_EQ(fView.FindRowById("X"), 2);
    EXPECT_EQ(fView.FindRowById("zzz"), -1);
    // This look-up names its column: "3" is found in column 0, which FindRowById does not search.
    EXPECT_EQ(fView.FindRowByCellText("3", 0), 2);
    fView.SelectRowById("x", false);
    EXPECT_EQ(Selected(), (std::vector<int16_t>{2}));
}

TEST_F(ListBrowserViewTest, SelectRowByEmptyIdSelectsOnlyASingleRowAndOnlyWhenAsked)
{
    Fill({"Mark", "Id"}, {{"1", "a"}});
    fView.SelectRowById("", false);
    EXPECT_TRUE(Selected().empty());
    // The flag lets an empty id stand for the sole row of a list. With two rows the choice would
    // be ambiguous, so the same call further down selects nothing.
    fView.SelectRowById("", true);
    EXPECT_EQ(Selected(), (std::vector<int16_t>{0}));
    fView.AddRow(TXStringArray{"2", "b"});
    ClearSelection();
    fView.SelectRowById("", true);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(ListBrowserViewTest, RecordFileHeaderStopsAtTheFirstEmptyFieldAndTitlesFollowTheLanguage)
{
    // The language code picks the title inside the brackets, so the first column becomes
    // "Bezeichnung". "Width" has no brackets and stays as it is.
    WriteData("Language.txt", "Code:de\r\n");
    // The third header field is empty, so the columns end after Width even though Hidden follows,
    // and the x and y of the first row are dropped. The line starting with a tab has no first text
    // and gives no row.
    WriteData("Records.txt", "Name [de:Bezeichnung]\tWidth\t\tHidden\r\nA\t10\tx\ty\r\n\t20\r\nC\t30\r\n");
    LWDatei file("Records.txt", true, LWDatei::kNoIndex);
    ListBrowserFileProcessor processor(&fView);
    file.ForEachLine(processor);
    // Counts every line handed over: the header, two rows that were added and one that was passed
    // over.
    EXPECT_EQ(processor.GetLineCount(), 4);
    ASSERT_EQ(fView.GetColumnCount(), 2);
    EXPECT_EQ(fView.GetColumnTitles(), (TXStringArray{"Bezeichnung", "Width"}));
    EXPECT_EQ(list().columns.size(), 2u);
    EXPECT_EQ(Column(0), "A|C");
    EXPECT_EQ(Column(1), "10|30");
    EXPECT_EQ(list().rows[0].cells.size(), 2u);
}

TEST_F(ListBrowserViewTest, ExportWritesTabSeparatedLinesConvertedBackFromTheDialogSet)
{
    fView.AddColumn(new ListBrowserColumn("Name", 0));
    // Column titles are kept as the dialog shows them, in the host set ("Größe" in Mac Roman).
    fView.AddColumn(new ListBrowserColumn("Gr\x9A\xA7" "e", 1));
    fView.AddRow(TXStringArray{"T\xFCr", "600"});
    fView.AddRow(TXStringArray{"Boden", ""});
    const TXString path = DataPath("export.txt");
    {
        // The header goes out before the rows, and the block ends the file object before the bytes
        // are read back.
        WinFile file(path, kFileWrite | kFileCreate);
        fView.ExportHeader(file);
        fView.ExportRows(file);
    }
    // An empty last cell still gets its tab before the line end. The literal is split after \xDF
    // because the following e is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(ReadFileBytes(dataDir() / "export.txt"), "Name\tGr\xF6\xDF" "e\r\nT\xFCr\t600\r\nBoden\t\r\n");
}

TEST_F(ListBrowserViewTest, ColumnsChecksAndHostSwitches)
{
    EXPECT_FALSE(fView.HasHostColumns());
    fView.AddDefaultCheckColumn(new ListBrowserColumn(1, 2, 0));
    fView.AddColumn(new ListBrowserColumn("Name", 1));
    EXPECT_TRUE(fView.HasHostColumns());
    ASSERT_EQ(list().columns.size(), 2u);
    EXPECT_EQ(list().columns[0].width, 20);
    // The order of this list gives the image indexes their meaning below: a checked cell shows
    // image 1 and an unchecked one image 0.
    EXPECT_EQ(list().imageList, (std::vector<TXString>{"image:1:11901", "image:1:11900"}));
    fView.AddRow(TXStringArray{"", "a"});
    fView.SetCheckCell(0, 0, true);
    EXPECT_EQ(fView.GetCellImage(0, 0), 1);
    EXPECT_EQ(fView.GetCellText(0, 0), "Check");
    // Replaces the text of a checked cell without touching its image. Unchecking afterwards resets
    // both, leaving image 0 and an empty text.
    fView.SetCellTextKeepImage(0, 0, "kept");
    EXPECT_EQ(fView.GetCellImage(0, 0), 1);
    fView.SetCheckCell(0, 0, false);
    EXPECT_EQ(fView.GetCellImage(0, 0), 0);
    EXPECT_EQ(fView.GetCellText(0, 0), "");

    EXPECT_FALSE(fView.GetHostSwitch1383());
    // The switch is set on the host's side, past the view, so the view has to ask the dialog and
    // cannot answer from a copy of its own.
    Host().LayoutDialogs().SetListSwitch(fHolder.GetDialogId(), ListHolderDialog::kList, kListSwitch1383, true);
    EXPECT_TRUE(fView.GetHostSwitch1383());
    fView.SetHostSwitch1093(true);
    fView.SetHostSwitch1266(false);
    fView.SetHostSwitch934(true);
    fView.SetHostSwitch1094(true);
    // A switch turned off is kept as an entry with false, which makes it different from one never
    // set. The description lists them by number, not in the order of the calls.
    EXPECT_EQ(list().listSwitches, (std::map<int, bool>{{934, true}, {1093, true}, {1094, true}, {1266, false}, {1383, true}}));
    EXPECT_NE(list().DescribeState().find("switch 934 on switch 1093 on switch 1094 on switch 1266 off"), std::string::npos);

    fView.RemoveAllColumns();
    EXPECT_EQ(fView.GetColumnCount(), 0);
    EXPECT_TRUE(list().columns.empty());
    EXPECT_EQ(fView.GetRowCount(), 0);
}

TEST_F(ListBrowserViewTest, UnboundViewAnswersNeutralValuesAndChangesNothing)
{
    // SetControl is never called on this view. Its column is still counted by the view itself, but
    // rows, selection and sort live in the control and so stay at their neutral answers.
    ListBrowserView view;
    view.AddColumn(new ListBrowserColumn("Name", 0));
    view.AddRow(TXStringArray{"a"});
    view.SelectRow(0);
    view.NewRow(0);  // no editor runs: the strict driver would fail on one
    view.DuplicateSelectedRow();
    view.SetSort(0, 1);
    view.SetHostSwitch934(true);
    EXPECT_EQ(view.GetRowCount(), 0);
    EXPECT_EQ(view.GetSelectedRow(), -1);
    EXPECT_FALSE(view.HasSelection());
    EXPECT_EQ(view.GetCellText(0, 0), "");
    EXPECT_EQ(view.GetSortColumn(), -1);
    EXPECT_FALSE(view.HasHostColumns());
    EXPECT_EQ(view.GetColumnCount(), 1);
    EXPECT_TRUE(list().columns.empty());
}

// A row given fewer texts than it has columns takes them from the left and keeps its other cells.
TEST_F(ListBrowserViewTest, RowTextsFillTheirColumnsAndLeaveTheRest)
{
    const struct {
        std::vector<const char*> texts;
        const char* row;
    } cases[] = {{{"x"}, "x|b|c"}, {{"x", "y"}, "x|y|c"}, {{"x", "y", "z"}, "x|y|z"}, {{}, "a|b|c"}};
    Fill({"One", "Two", "Three"}, {{"a", "b", "c"}});
    for (const auto& c : cases) {
        // Restores a|b|c before each case, so a cell that still shows its old letter was kept by
        // the call under test and not left by an earlier case. An empty array changes nothing.
        fView.SetRowTexts(0, TXStringArray{"a", "b", "c"});
        TXStringArray texts;
        for (const char* t : c.texts)
            texts.Append(t);
        fView.SetRowTexts(0, texts);
        const std::string shown = fView.GetCellText(0, 0).bytes() + "|" + fView.GetCellText(0, 1).bytes() + "|" +
                                  fView.GetCellText(0, 2).bytes();
        EXPECT_EQ(c.row, shown) << c.texts.size() << " texts";
    }
}
