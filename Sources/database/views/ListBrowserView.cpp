/*
 * Wraps one list control of a dialog and keeps the column objects that belong to it. Calls go to
 * the dialog or the host's layout service with the control's number; without a dialog they mostly
 * do nothing or return a neutral value. Rows are edited through the selection: a row is selected,
 * an editor runs on its texts, and the result is written back to the selected row. Sorting passes
 * through SetSort and needs EnableSorting first. Column widths, selection and sort can be stored
 * in preferences and read back.
 */
#include "database/views/ListBrowserView.h"

#include <algorithm>

#include "core/settings/DialogPreferences.h"
#include "core/files/LWDatei.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "database/views/ListBrowserColumn.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/RowEditDialog.h"
#include "database/views/DetailView.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kTextColumnKind = 1;

// Takes a copy because the conversion changes its argument in place.
TXString Converted(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

}  // namespace

ListBrowserView::ListBrowserView() { SetControl(nullptr, 0); }

// The view owns its columns: a column passed to one of the add methods must come from new and must
// not be added twice.
ListBrowserView::~ListBrowserView()
{
    for (auto it = fColumns.rbegin(); it != fColumns.rend(); ++it)
        delete *it;
}

void ListBrowserView::SetControl(LayoutManagerDialog* dialog, int16_t listItem)
{
    fDialog = dialog;
    fListItem = listItem;
}

int32_t ListBrowserView::HostDialogId() const { return fDialog ? fDialog->GetDialogId() : 0; }

// Fills one cell for each column, so texts beyond the column count are dropped.
void ListBrowserView::AddRow(const TXStringArray& texts)
{
    if (!fDialog)
        return;
    const int16_t row = GetRowCount();
    InsertRow(row);
    for (int16_t i = 0; i < GetColumnCount(); ++i)
        SetCellText(row, i, LayoutManagerDialog::MakeDialogText(texts.GetAt(static_cast<size_t>(i))));
}

void ListBrowserView::AddRecordRow(LWDatei& record)
{
    if (!fDialog)
        return;
    const int16_t row = GetRowCount();
    const TXString first = fColumns.empty() ? TXString() : LayoutManagerDialog::MakeDialogText(fColumns[0]->GetText(record));
    // A record whose first column is empty adds no row. The test stands before InsertRow so that
    // no blank row is left behind; a view without columns skips all records.
    if (first.IsEmpty())
        return;
    InsertRow(row);
    for (int16_t i = 0; i < GetColumnCount(); ++i)
        SetCellText(row, i, LayoutManagerDialog::MakeDialogText(fColumns[static_cast<size_t>(i)]->GetText(record)));
}

void ListBrowserView::NotifyDetailViews()
{
    for (DetailView* view : fDetailViews)
        view->Update();
}

void ListBrowserView::ClearDetailViews()
{
    for (DetailView* view : fDetailViews)
        view->Clear();
}

// The flag is inverted for the dialog: suspending means updates off. Each call with true needs a
// later one with false.
void ListBrowserView::SuspendRedraw(bool suspend)
{
    if (fDialog)
        fDialog->EnableListUpdates(fListItem, !suspend);
}

// Only opens or closes SetSort; the present row order does not change.
void ListBrowserView::EnableSorting(bool on)
{
    fSortingEnabled = on;
}

void ListBrowserView::EnableControl(bool enable)
{
    if (fDialog)
        fDialog->EnableItem(fListItem, enable);
}

bool ListBrowserView::GetHostSwitch1383() { return fDialog && fDialog->GetListHostSwitch(fListItem); }

void ListBrowserView::SetHostSwitch1094(bool on)
{
    if (fDialog)
        Layouts().SetListSwitch(HostDialogId(), fListItem, kListSwitch1094, on);
}

void ListBrowserView::SetHostSwitch1093(bool on)
{
    if (fDialog)
        Layouts().SetListSwitch(HostDialogId(), fListItem, kListSwitch1093, on);
}

void ListBrowserView::SetHostSwitch1266(bool on)
{
    if (fDialog)
        Layouts().SetListSwitch(HostDialogId(), fListItem, kListSwitch1266, on);
}

void ListBrowserView::SetHostSwitch934(bool on)
{
    if (fDialog)
        Layouts().SetListSwitch(HostDialogId(), fListItem, kListSwitch934, on);
}

// Returns the cells as the control holds them, without charset conversion. The editors start from
// these texts, and SetRowTexts writes their values back unchanged.
LWTXStringArray ListBrowserView::GetSelectedRowTexts()
{
    LWTXStringArray texts;
    for (int16_t i = 0; i < GetColumnCount(); ++i)
        texts.Append(GetSelectedRowCellText(i));
    return texts;
}

// The caller owns the returned editor; EditWith deletes it after running it.
GenericEditDialogAbstract* ListBrowserView::CreateNewRowDialog()
{
    return new RowEditDialog(GetDialogControlString(kCtlNewEntry), GetColumnTitles(), GetSelectedRowTexts());
}

GenericEditDialogAbstract* ListBrowserView::CreateEditRowDialog()
{
    return new RowEditDialog(GetDialogControlString(kCtlEditEntry), GetColumnTitles(), GetSelectedRowTexts());
}

GenericEditDialogAbstract* ListBrowserView::CreateDuplicateRowDialog()
{
    return new RowEditDialog(GetDialogControlString(kCtlDuplicateEntry), GetColumnTitles(), GetSelectedRowTexts());
}

GenericEditDialogAbstract* ListBrowserView::CreateProtectedEditRowDialog()
{
    return new RowEditProtectedDialog(GetDialogControlString(kCtlEditEntry), GetColumnTitles(), GetSelectedRowTexts());
}

// ---------------------------------------------------------------------------------------------
// Columns

void ListBrowserView::AddColumn(ListBrowserColumn* column)
{
    // The count before the push is the new column's index, 3 if three columns exist, so the
    // control is told first. Without a dialog the column is recorded here but never reaches the
    // control, so attach the view before adding columns.
    if (fDialog)
        fDialog->AddColumn(fListItem, GetColumnCount(), kNewColumnWidth, column->GetTitle(), kTextColumnKind);
    fColumns.push_back(column);
}

void ListBrowserView::InsertCheckColumn(int32_t hostDialogId, ListBrowserColumn* column, int32_t checkedImage,
                                        int32_t uncheckedImage)
{
    if (fDialog)
        fDialog->AddCheckColumnToDialog(hostDialogId, fListItem, GetColumnCount(), kNewColumnWidth, column->GetTitle(),
                                        checkedImage, uncheckedImage);
    fColumns.push_back(column);
}

void ListBrowserView::AddCheckColumn(ListBrowserColumn* column)
{
    InsertCheckColumn(HostDialogId(), column, column->GetCheckedImage(), column->GetUncheckedImage());
}

void ListBrowserView::AddDefaultCheckColumn(ListBrowserColumn* column)
{
    // The default images go to the control alone. The column object keeps its own image numbers,
    // and HasImageColumn judges by those.
    InsertCheckColumn(HostDialogId(), column, kDefaultCheckedImage, kDefaultUncheckedImage);
}

void ListBrowserView::AddCheckColumnInDialog(int32_t hostDialogId, ListBrowserColumn* column)
{
    InsertCheckColumn(hostDialogId, column, column->GetCheckedImage(), column->GetUncheckedImage());
}

// An index outside the columns gives null, so callers must check it or stay below the column
// count.
ListBrowserColumn* ListBrowserView::GetColumn(int16_t index) const
{
    return index >= 0 && index < GetColumnCount() ? fColumns[static_cast<size_t>(index)] : nullptr;
}

LWTXStringArray ListBrowserView::GetColumnTitles() const
{
    LWTXStringArray titles;
    for (const ListBrowserColumn* column : fColumns)
        titles.Append(column->GetTitle());
    return titles;
}

int16_t ListBrowserView::GetColumnWidth(int16_t index) { return fDialog ? fDialog->GetColumnWidth(fListItem, index) : 0; }

void ListBrowserView::SetColumnWidths(int16_t first, int16_t last, int16_t width)
{
    if (fDialog)
        Layouts().SetColumnWidth(HostDialogId(), fListItem, first, last, width);
}

void ListBrowserView::RemoveAllColumns()
{
    if (fDialog) {
        // The number comes from the control, which may differ from the columns recorded here.
        const int16_t count = Layouts().GetColumnCount(HostDialogId(), fListItem);
        DeleteAllRows();
        // Index 0 is deleted each time because the remaining columns move left; counting the index
        // up would miss every second one.
        for (int16_t i = 0; i < count; ++i)
            Layouts().DeleteColumn(HostDialogId(), fListItem, 0);
    }
    for (auto it = fColumns.rbegin(); it != fColumns.rend(); ++it)
        delete *it;
    fColumns.clear();
}

bool ListBrowserView::HasHostColumns() { return fDialog && Layouts().GetHostColumnCount(HostDialogId(), fListItem) > 0; }

// ---------------------------------------------------------------------------------------------
// Rows and cells

int16_t ListBrowserView::GetRowCount() { return fDialog ? fDialog->GetRowCount(fListItem) : 0; }

void ListBrowserView::InsertRow(int16_t row)
{
    if (fDialog)
        fDialog->InsertRow(fListItem, row);
}

void ListBrowserView::SetCellText(int16_t row, int16_t column, const TXString& text)
{
    if (fDialog)
        fDialog->SetCellText(fListItem, row, column, text);
}

// Writes the texts unchanged, unlike AddRow, so they must already be dialog texts. The array's
// size, not the column count, sets how many cells are written.
void ListBrowserView::SetRowTexts(int16_t row, const TXStringArray& texts)
{
    for (size_t i = 0; i < texts.GetSize(); ++i)
        SetCellText(row, static_cast<int16_t>(i), texts.GetAt(i));
}

TXString ListBrowserView::GetCellText(int16_t row, int16_t column)
{
    return fDialog ? fDialog->GetCellText(fListItem, row, column) : TXString();
}

// Converts the charset only; a doubled "&" stays doubled.
TXString ListBrowserView::GetCellTextConverted(int16_t row, int16_t column) { return Converted(GetCellText(row, column)); }

TXString ListBrowserView::GetFirstRowText(int16_t column) { return GetCellText(0, column); }

int16_t ListBrowserView::GetCellImage(int16_t row, int16_t column)
{
    return fDialog ? fDialog->GetCellImage(fListItem, row, column) : 0;
}

void ListBrowserView::SetCellTextKeepImage(int16_t row, int16_t column, const TXString& text)
{
    if (fDialog)
        fDialog->SetCellTextKeepImage(fListItem, row, column, text);
}

void ListBrowserView::SetCheckCell(int16_t row, int16_t column, bool checked)
{
    // Image index 1 means checked here, whereas the favourite cells of the fittings lists use
    // index 0 for marked.
    if (fDialog)
        Layouts().SetCell(HostDialogId(), fListItem, row, column, checked ? TXString("Check") : TXString(), checked ? 1 : 0);
}

void ListBrowserView::DeleteAllRows()
{
    if (fDialog)
        fDialog->ClearList(fListItem);
}

void ListBrowserView::DeleteRow(int16_t row)
{
    if (fDialog)
        fDialog->DeleteRow(fListItem, row);
}

void ListBrowserView::DeleteSelectedRows()
{
    // The indexes are copied before the first deletion, since deleting rows changes the selection.
    const std::vector<int16_t> rows = GetSelectedRows();
    if (rows.empty())
        return;
    // Every deletion moves the later rows up by one.
    for (size_t i = 0; i < rows.size(); ++i)
        DeleteRow(static_cast<int16_t>(rows[i] - static_cast<int16_t>(i)));
    // This index now holds the row that followed the first deleted one. If the end of the list was
    // deleted, SelectRow moves to the new last row.
    SelectRow(rows.front());
}

void ListBrowserView::Refresh()
{
    if (fDialog)
        Layouts().RefreshList(HostDialogId(), fListItem);
}

int16_t ListBrowserView::FindRowById(const TXString& id) { return FindRowByCellText(id, 1); }

// Compares the raw cells, with "&" doubled and the charset unconverted, so the text must be in
// that form. The first match wins; -1 means none.
int16_t ListBrowserView::FindRowByCellText(const TXString& text, int16_t column)
{
    const int16_t count = GetRowCount();
    for (int16_t row = 0; row < count; ++row)
        if (GetCellText(row, column) == text)
            return row;
    return -1;
}

// Writes the titles separated by tabs, with the line end after the last; without columns nothing
// is written.
void ListBrowserView::ExportHeader(CrossFile& file)
{
    const LWTXStringArray titles = GetColumnTitles();
    for (size_t i = 0; i < titles.GetSize(); ++i) {
        if (i + 1 < titles.GetSize())
            file.Write(Converted(titles.GetAt(i)) + "\t");
        else
            file.WriteLine(Converted(titles.GetAt(i)));
    }
}

// Uses the same layout as ExportHeader, so titles and cells line up. Rows appear in their present
// order in the control.
void ListBrowserView::ExportRows(CrossFile& file)
{
    const int16_t rows = GetRowCount();
    const int16_t columns = GetColumnCount();
    for (int16_t row = 0; row < rows; ++row)
        for (int16_t column = 0; column < columns; ++column) {
            if (column + 1 < columns)
                file.Write(GetCellTextConverted(row, column) + "\t");
            else
                file.WriteLine(GetCellTextConverted(row, column));
        }
}

// ---------------------------------------------------------------------------------------------
// Selection

int16_t ListBrowserView::GetSelectedRow() { return fDialog ? fDialog->GetFirstSelectedRow(fListItem) : -1; }

std::vector<int16_t> ListBrowserView::GetSelectedRows()
{
    std::vector<int16_t> rows;
    if (fDialog)
        fDialog->GetSelectedRows(fListItem, rows);
    return rows;
}

// The converted form of the cell text; GetSelectedRowCellText gives it as the control holds it.
TXString ListBrowserView::GetSelectedRowText(int16_t column) { return Converted(GetSelectedRowCellText(column)); }

TXString ListBrowserView::GetSelectedRowCellText(int16_t column)
{
    return fDialog ? fDialog->GetSelectedCellText(fListItem, column) : TXString();
}

void ListBrowserView::SelectRow(int16_t row)
{
    if (!fDialog)
        return;
    fDialog->SelectListRows(fListItem, row, row);
    const int16_t count = GetRowCount();
    // Corrects an index outside the list. With 5 rows, 5 selects row 4, the last one, while 7 or
    // -1 selects row 0.
    if (count < row || row == -1)
        fDialog->SelectListRows(fListItem, 0, 0);
    else if (row == count)
        fDialog->SelectListRows(fListItem, static_cast<int16_t>(row - 1), static_cast<int16_t>(row - 1));
    EnsureSelectionVisible();
}

// Neither corrects the index nor scrolls to the row, so the caller must pass an existing one.
void ListBrowserView::SelectRowPlain(int16_t row)
{
    if (fDialog)
        fDialog->SelectListRows(fListItem, row, row);
}

void ListBrowserView::DeselectRows(int16_t first, int16_t last)
{
    if (!fDialog)
        return;
    fDialog->DeselectListRows(fListItem, first, last);
    // Comes after the deselection because the views update themselves from the selection they then
    // find.
    NotifyDetailViews();
}

void ListBrowserView::DeselectCurrentRow()
{
    // With nothing selected, -1 is passed for both ends and the detail views are still notified.
    const int16_t row = GetSelectedRow();
    DeselectRows(row, row);
}

void ListBrowserView::ReselectCurrentRow()
{
    if (const int16_t row = GetSelectedRow(); row >= 0)
        SelectRow(row);
}

void ListBrowserView::EnsureSelectionVisible()
{
    // Without a dialog the selected row is -1, so the check below also protects the use of
    // fDialog.
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        fDialog->EnsureRowVisible(fListItem, row);
}

// An empty id selects a row only if it is the sole one and the flag is set. An id that is not
// found leaves the selection alone.
void ListBrowserView::SelectRowById(const TXString& id, bool selectSingleRow)
{
    if (id.IsEmpty()) {
        if (selectSingleRow && GetRowCount() == 1)
            SelectRow(0);
        return;
    }
    const int16_t row = FindRowById(id);
    if (row != -1)
        SelectRow(row);
}

// ---------------------------------------------------------------------------------------------
// Row editing

void ListBrowserView::EditWith(GenericEditDialogAbstract* editor, bool deleteOnCancel)
{
    // Takes over the editor and deletes it on either outcome. Values go to the row selected once
    // the editor has closed.
    if (editor->Run()) {
        SetRowTexts(GetSelectedRow(), editor->GetValues());
        Refresh();
    } else if (deleteOnCancel) {
        // Removes all selected rows, so callers that ask for this must first make the inserted row
        // the only selected one.
        DeleteSelectedRows();
    }
    delete editor;
}

void ListBrowserView::NewRow(int16_t row)
{
    if (!fDialog)
        return;
    // The new row is selected before the editor is created, because the editor starts from the
    // selected row's texts. Dropping the old selection also keeps that row from being deleted on
    // cancel.
    InsertRow(row);
    DeselectCurrentRow();
    SelectRow(row);
    EditWith(CreateNewRowDialog(), true);
}

void ListBrowserView::EditSelectedRow()
{
    // Cancelling leaves the row as it was, since it existed before the edit.
    if (fDialog)
        EditWith(CreateEditRowDialog(), false);
}

void ListBrowserView::EditSelectedRowProtected()
{
    if (fDialog)
        EditWith(CreateProtectedEditRowDialog(), false);
}

void ListBrowserView::DuplicateSelectedRow()
{
    if (!fDialog)
        return;
    const int16_t row = GetSelectedRow();
    // The copy goes in at the selected row's own index, so it ends up directly above the original.
    InsertRow(row);
    // The copied row, now one further down, is still the selected one.
    const LWTXStringArray texts = GetSelectedRowTexts();
    // Only the first cell is marked as a copy, for example "Oak" followed by " - " and the word
    // for copy; the loop below therefore starts at 1.
    TXString first = texts.GetAt(0);
    first << " - " << GetCommonString(kCommonCopy);
    SetCellText(row, 0, first);
    for (size_t i = 1; i < texts.GetSize(); ++i)
        SetCellText(row, static_cast<int16_t>(i), texts.GetAt(i));
    // The texts have been read by now, so the original can be deselected; if it stayed selected,
    // cancelling would delete it with the copy.
    DeselectCurrentRow();
    SelectRow(row);
    EditWith(CreateDuplicateRowDialog(), true);
}

// ---------------------------------------------------------------------------------------------
// Sorting

int16_t ListBrowserView::GetSortColumn() { return fDialog ? Layouts().GetSortColumn(HostDialogId(), fListItem) : -1; }

int ListBrowserView::GetSortState() { return fDialog ? fDialog->GetColumnSortState(fListItem, GetSortColumn()) : 0; }

void ListBrowserView::SetSort(int16_t column, int state)
{
    // State 0 means unsorted and leaves the rows as they are. State 1 passes true to the dialog,
    // other values such as -1 pass false.
    if (state == 0 || !fDialog || !fSortingEnabled)
        return;
    fDialog->SortByColumn(fListItem, column, state == 1);
}

void ListBrowserView::SaveSort()
{
    fSavedSortColumn = GetSortColumn();
    // Without a sort column the state is stored as 0, which makes RestoreSort do nothing.
    fSavedSortState = fSavedSortColumn < 0 ? 0 : GetSortState();
}

void ListBrowserView::RestoreSort() { SetSort(fSavedSortColumn, fSavedSortState); }

// Sorts again by the control's current column and state, which puts rows appended since the last
// sort in their places.
void ListBrowserView::ReapplySort() { SetSort(GetSortColumn(), GetSortState()); }

// ---------------------------------------------------------------------------------------------
// Preferences

void ListBrowserView::WriteColumnLayout(DialogPreferencesWriter& writer, const TXString& prefix)
{
    // The stored count tells the reader how many widths follow, so that a later change in the
    // number of columns can be handled.
    writer.SetShort(prefix + "NumColumns", GetColumnCount());
    for (int16_t i = 0; i < GetColumnCount(); ++i)
        writer.SetShort(LayoutManagerDialog::ColumnWidthKey(i, prefix), GetColumnWidth(i));
    writer.SetShort(prefix + "SortColumn", GetSortColumn());
    writer.SetInt(prefix + "SortState", GetSortState());
}

void ListBrowserView::WritePreferencesWithSelection(DialogPreferencesWriter& writer, const TXString& prefix)
{
    WriteColumnLayout(writer, prefix);
    writer.SetShort(prefix + "ObjectListSelection", GetSelectedRow());
}

void ListBrowserView::WritePreferences(DialogPreferencesWriter& writer, const TXString& prefix)
{
    WritePreferencesWithSelection(writer, prefix);
}

void ListBrowserView::ReadPreferencesWithSortDefault(DialogPreferencesReader& reader, const TXString& prefix,
                                                     int16_t defaultState)
{
    // Widths come first, then the selection, then the sort.
    ReadPreferencesNoSortState(reader, prefix);
    // A stored -1, meaning no selection, becomes row 0 in SelectRow, and an index equal to the row
    // count becomes the last row.
    SelectRow(reader.GetShort(prefix + "ObjectListSelection", 0));
    const int16_t column = reader.GetShort(prefix + "SortColumn", 0);
    // The default applies only if no state was stored: 0 leaves the list unsorted, -1 sorts by the
    // stored column. SetSort ignores both while sorting is disabled.
    const int16_t state = reader.GetShort(prefix + "SortState", defaultState);
    SetSort(column, state);
}

void ListBrowserView::ReadPreferencesNoSortState(DialogPreferencesReader& reader, const TXString& prefix)
{
    const int16_t count = reader.GetShort(prefix + "NumColumns", GetColumnCount());
    // With a stored count of 3 and five columns now, 0 to 2 take their stored widths and 3 and 4
    // the default. Without a stored count, each column is looked up and falls back to the default
    // width.
    for (int16_t i = 0; i < count; ++i)
        SetColumnWidths(i, i, reader.GetShort(LayoutManagerDialog::ColumnWidthKey(i, prefix), kDefaultColumnWidth));
    // Columns added since the file was saved open as in a new list.
    for (int16_t i = std::max<int16_t>(count, 0); i < GetColumnCount(); ++i)
        SetColumnWidths(i, i, kDefaultColumnWidth);
}

void ListBrowserView::ReadPreferences(DialogPreferencesReader& reader, const TXString& prefix)
{
    ReadPreferencesWithSortDefault(reader, prefix, 0);
}

void ListBrowserView::ReadPreferencesDefaultDescending(DialogPreferencesReader& reader, const TXString& prefix)
{
    ReadPreferencesWithSortDefault(reader, prefix, -1);
}
