/*
 * Shows a list view inside a dialog whose template file is written at set-up, and compares the
 * wrapper's answers with the state of the window behind it. Run takes two callbacks: the first
 * fills the control from InitDialog, the second acts and checks while the dialog is open. Run then
 * cancels the session, which lets DoModal return. The first test opens no dialog and uses a view
 * that was never bound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ViewsFixture.h"
#include "database/views/NativeListView.h"
#include "dialogs/ExternalDialog.h"
#include "ui/DialogTemplate.h"

using namespace ui;

namespace {

// Also the template's file name: SetUp writes 30401.dlg from it, so the constructor and the file
// stay in step.
constexpr int kTemplate = 30401;
// Must equal the id in the template's "200 listview" line, or Bind and the click handler would
// address another control.
constexpr int16_t kListView = 200;

class ListViewDialog : public ExternalDialog {
public:
    ListViewDialog() : ExternalDialog(nullptr, kTemplate)
    {
        BeginMessageMap();
        // The answer starts at 7, so a later clickResult of 0 can only come from HitTestRow
        // writing to it. It is copied after that call for the same reason.
        OnNotifyCode(kListView, NM_CLICK, [this](NMHDR* header, LRESULT* result) {
            *result = 7;
            clickedRow = view.HitTestRow(header, result);
            clickResult = *result;
        });
    }
    bool InitDialog() override
    {
        // Binding comes before onInit because the callback fills the list through view, and rows
        // appended to an unbound view are lost.
        view.Bind(this, kListView);
        if (onInit)
            onInit(*this);
        return true;
    }
    NativeListView view;
    std::function<void(ListViewDialog&)> onInit;
    // -2 differs from the -1 that HitTestRow gives for no row, so a handler that never ran can be
    // told from a click that missed.
    int clickedRow = -2;
    LRESULT clickResult = -2;
};

// Reads the selection from the window's own rows and not through the view, which makes it an
// independent check on SelectRow.
std::vector<int> SelectedRows(Window* list)
{
    std::vector<int> rows;
    for (size_t r = 0; r < list->rows.size(); ++r)
        if (list->rows[r].selected)
            rows.push_back(static_cast<int>(r));
    return rows;
}

}  // namespace

class NativeListViewTest : public ViewsFixture {
protected:
    void SetUp() override
    {
        ViewsFixture::SetUp();
        // The old folder has to be read before it is replaced below; TearDown puts it back for the
        // tests that follow.
        fSavedFolder = TemplateFolder();
        WriteFileBytes(fTemplates.path() / (std::to_string(kTemplate) + ".dlg"),
                       "dialog 100 100 400 300 0 \"Parts\"\n"
                       "1 button defpush 300 260 80 22 0 0 \"OK\"\n"
                       "2 button push 210 260 80 22 0 0 \"Cancel\"\n"
                       "200 listview 0 10 10 380 200 0 0\n");
        SetTemplateFolder(fTemplates.native());
    }
    void TearDown() override
    {
        SetTemplateFolder(fSavedFolder);
        ViewsFixture::TearDown();
    }
    // Runs the dialog with the rows filled at set-up; the callback acts while it is open.
    void Run(std::function<void(ListViewDialog&)> fill, std::function<void(ListViewDialog&, Session&)> act)
    {
        ListViewDialog dialog;
        dialog.onInit = fill;
        // The script is registered before DoModal, which blocks until the dialog closes. It
        // captures by reference, which holds because dialog and act outlive that call.
        driver().expect("ListViewDialog", [&](Session& s) {
            act(dialog, s);
            s.cancel();
        });
        dialog.DoModal();
    }
    TempFolder fTemplates;
    std::string fSavedFolder;
};

TEST_F(NativeListViewTest, WithoutAControlNothingIsCountedOrAnswered)
{
    NativeListView view;
    view.AddColumn("Name", 100);
    view.AppendRow("a");
    view.SelectRow(0);
    EXPECT_EQ(view.GetColumnCount(), 0);
    EXPECT_EQ(view.GetRowCount(), 0);
    EXPECT_EQ(view.GetFirstSelectedRow(), -1);
    EXPECT_EQ(view.FindRow("a"), -1);
    EXPECT_EQ(view.GetText(0, 0, 255), "");
    // A click reaches no row, and the answer to the host is cleared.
    NMITEMACTIVATE click{};
    // Any value but 0 would do here: it proves that the result is written even without a control.
    LRESULT result = 7;
    EXPECT_EQ(view.HitTestRow(reinterpret_cast<NMHDR*>(&click), &result), -1);
    EXPECT_EQ(result, 0);
}

TEST_F(NativeListViewTest, ColumnsRowsAndTextsOfAppendedRows)
{
    Run(
        [](ListViewDialog& d) {
            d.view.SetFullRowSelect();
            for (int i = 0; i < 9; ++i)
                d.view.AddColumn(TXString("C") << i, 60);
            const TXString three = "three";
            // The pointers fill the columns after the first in order, and a null leaves its cell
            // empty: two nulls skip columns 1 and 2, so "three" lands in column 3.
            d.view.AppendRow("zero", nullptr, nullptr, &three);
            d.view.AppendRow(TXString(std::string(400, 'x')));
        },
        [](ListViewDialog& d, Session& s) {
            Window* list = s.control(kListView);
            EXPECT_EQ(d.view.GetColumnCount(), 9);
            EXPECT_EQ(list->columns[8].header, "C8");
            EXPECT_NE(list->DescribeState().find("full-row select"), std::string::npos);
            EXPECT_EQ(d.view.GetRowCount(), 2);
            for (int column = 0; column < 9; ++column)
                EXPECT_EQ(d.view.GetText(0, column, 255), column == 0 ? "zero" : column == 3 ? "three" : "") << column;
            // The row was given 400 characters. A limit of 255 returns 255, but a limit of 1000
            // returns only 260, so the argument is not the only bound.
            EXPECT_EQ(d.view.GetText(1, 0, 255).GetLength(), 255u);
            EXPECT_EQ(d.view.GetText(1, 0, 1000).GetLength(), 260u);
            EXPECT_EQ(d.view.GetText(0, 0, 2), "ze");
            d.view.ResetColumnCount();
            d.view.AddColumn("Again", 40);  // inserted first again; the columns stay
            EXPECT_EQ(list->columns.size(), 10u);
            EXPECT_EQ(list->columns[0].header, "Again");
            d.view.DeleteAllRows();
            EXPECT_EQ(d.view.GetRowCount(), 0);
        });
}

TEST_F(NativeListViewTest, SelectionFocusAndTheSelectionWalk)
{
    Run(
        [](ListViewDialog& d) {
            d.view.AddColumn("Name", 100);
            for (const char* name : {"a", "b", "c", "d", "e", "f"})
                d.view.AppendRow(name);
        },
        [](ListViewDialog& d, Session& s) {
            Window* list = s.control(kListView);
            DialogWindow& dialog = s.dialog();
            d.view.SelectRow(1);
            // Selecting a row adds to the selection: row 1 stays selected, and the walk below
            // answers 1, then 4, then -1 at its end.
            d.view.SelectRow(4);
            EXPECT_EQ(dialog.focus, list);
            EXPECT_TRUE(list->rows[4].focused);
            EXPECT_EQ(d.view.CountSelectedRows(), 2);
            EXPECT_EQ(d.view.BeginSelectionWalk(), 1);
            EXPECT_EQ(d.view.NextSelectedRow(), 4);
            EXPECT_EQ(d.view.NextSelectedRow(), -1);

            d.view.SelectRow(5);
            d.view.SelectRow(0);  // the first row too: -1 clears it as well
            // The focus is moved to the OK button first, so the check below can show that clearing
            // the selection does not pull it back to the list.
            dialog.SetFocus(s.control(1));
            d.view.SelectRow(-1);
            EXPECT_TRUE(SelectedRows(list).empty());
            EXPECT_FALSE(list->rows[5].focused);
            EXPECT_EQ(dialog.focus, s.control(1));
            EXPECT_EQ(d.view.GetFirstSelectedRow(), -1);
            EXPECT_EQ(d.view.BeginSelectionWalk(), -1);
            d.view.SelectRow(-1);  // nothing selected: nothing happens
            EXPECT_EQ(dialog.focus, s.control(1));
        });
}

TEST_F(NativeListViewTest, ScrollingFindingAndClicks)
{
    Run(
        [](ListViewDialog& d) {
            d.view.AddColumn("Name", 100);
            for (int i = 0; i < 30; ++i)
                d.view.AppendRow(TXString("row ") << i);
        },
        [](ListViewDialog& d, Session& s) {
            Window* list = s.control(kListView);
            d.view.SelectRow(25);  // 10 rows fit below the header: 25 becomes the last visible row
            // Ten visible rows ending at 25 start at 25 - 10 + 1 = 16.
            EXPECT_EQ(list->topRow, 16);
            // Letter case is ignored: the row was appended as "row 3".
            EXPECT_EQ(d.view.FindRow("ROW 3"), 3);
            EXPECT_EQ(d.view.FindRow("row"), -1);  // whole texts only
            EXPECT_EQ(d.view.FindRow("row 29"), 29);

            // The click runs the dialog's NM_CLICK handler, which stores row and answer. Row 20
            // lies within the visible rows 16 to 25.
            s.select(kListView, 20);  // a click on the row's height, far right
            EXPECT_EQ(d.clickedRow, 20);
            EXPECT_EQ(d.clickResult, 0);

            d.view.SetDrawing(false);
            // The switch acts on the dialog that holds the list, so it must be turned on again or
            // the whole dialog stays undrawn.
            EXPECT_FALSE(s.dialog().updatesEnabled);
            EXPECT_NE(s.dialog().DescribeState().find("drawing off"), std::string::npos);
            d.view.SetDrawing(true);
            EXPECT_TRUE(s.dialog().updatesEnabled);
        });
}
