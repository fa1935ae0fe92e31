/*
 * Fills the list of a fittings catalogue from a filter's SQL statement and keeps the remembered
 * row selected across refills. Each fill goes through RunFill: the query's rows are appended as
 * cells, the remembered row is selected, the detail views are told, and the sort is applied again.
 * Detail views can be lists of the same kind, so one selection change can run down a chain of
 * lists. Cells hold dialog texts with "&" doubled, so selections are turned back before they reach
 * a filter, a table or a detail view.
 */
#include "database/views/BeschlaegeListBrowserView.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/SQLiteTable.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Image indexes of a favourite cell: the column's first and second image.
constexpr int16_t kMarkedCell = 0;
constexpr int16_t kUnmarkedCell = 1;

}  // namespace

void BeschlaegeListBrowserView::Attach(LayoutManagerDialog* dialog, int16_t controlId, int32_t usage)
{
    SetControl(dialog, controlId);
    fUsage = usage;
}

// Works from the row selected in the control, not from the remembered order number. An empty order
// number counts as no selection and clears the detail views instead of filling them.
void BeschlaegeListBrowserView::OnSelectionChanged()
{
    // The cells hold dialog texts ("&" doubled); the detail views look the article and supplier up by name.
    const TXString orderNumber = LayoutManagerDialog::FromDialogText(GetSelectedId());
    const TXString supplier = LayoutManagerDialog::FromDialogText(GetSelectedSupplier());
    if (orderNumber.IsEmpty())
        ClearDetailViews();
    else
        ShowDetails(orderNumber, supplier);
    if (fDialog)
        fDialog->AfterSetup();
    Refresh();
}

void BeschlaegeListBrowserView::RunFill(BeschlaegeFilter* filter, SQLiteTable* table, bool keepSingle,
                                        const SQLStatement& statement, bool byIdOnly)
{
    // Redrawing stays off until the call with false near the end, so a return added between the
    // two would leave the control frozen.
    SuspendRedraw(true);
    // Without a filter no query runs, but selection, sorting and refresh still do. Rows already in
    // the list are not deleted here; ProcessRow appends below them, so callers wanting a fresh
    // list delete the rows first.
    if (filter) {
        filter->ForgetSeenRows();
        BeschlaegeFiller filler(*this, *filter);
        if (table)
            table->Query(statement.sql, statement.params, filler);
        else
            SQLiteDB::Instance()->Query(statement.sql, filler, statement.params);
    }
    // A statement handed in by the caller finds its row by order number alone; the filter's own
    // query also compares the remembered supplier.
    const auto reselect = [&] {
        if (byIdOnly)
            SelectRowById(fSelectedOrderNumber, keepSingle);
        else
            SelectRemembered(fSelectedOrderNumber, fSelectedSupplier, keepSingle);
    };
    // This first selection lets OnSelectionChanged show the remembered row in the detail views.
    // Sorting can then move the rows, so the same row is looked up and selected once more
    // afterwards.
    reselect();
    OnSelectionChanged();
    // Must come before ReapplySort, because SetSort does nothing while sorting is disabled.
    EnableSorting(true);
    ReapplySort();
    reselect();
    EnsureSelectionVisible();
    SuspendRedraw(false);
    Refresh();
}

void BeschlaegeListBrowserView::FillWithStatement(BeschlaegeFilter* filter, SQLiteTable* table, bool keepSingle,
                                                  const SQLStatement& statement)
{
    RunFill(filter, table, keepSingle, statement, true);
}

void BeschlaegeListBrowserView::Fill(BeschlaegeFilter* filter, SQLiteTable* table, bool keepSingle)
{
    if (!filter) {
        RunFill(nullptr, table, keepSingle, SQLStatement(), false);
        return;
    }
    RunFill(filter, table, keepSingle, filter->BuildQuery(), false);
}

void BeschlaegeListBrowserView::SetFilterText(const TXString& text)
{
    // Both a filter and a table are required here; without them the list keeps the rows it has.
    if (!fFilter || !fTable)
        return;
    fFilter->SetSearchText(text);
    Fill(fFilter, fTable, false);
}

void BeschlaegeListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    for (DetailView* view : fDetailViews)
        view->Show(TXString(), orderNumber, supplier);
}

void BeschlaegeListBrowserView::ShowDetailsWithId(const TXString& id, const TXString& orderNumber,
                                                  const TXString& supplier)
{
    for (DetailView* view : fDetailViews)
        view->Show(id, orderNumber, supplier);
}

// The argument is ignored; the search text is set to kSearchIgnore instead. The rows go first
// because the refill only appends, so without a filter or table the list ends up empty.
void BeschlaegeListBrowserView::ResetFilter(const TXString& /*text*/)
{
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

// Text columns keep their checked image at 0, so one nonzero image is enough to tell that column 0
// shows a favourite mark.
bool BeschlaegeListBrowserView::HasImageColumn() const
{
    for (int16_t i = 0; i < GetColumnCount(); ++i)
        if (GetColumn(i)->GetCheckedImage() != 0)
            return true;
    return false;
}

void BeschlaegeListBrowserView::ProcessRow(SQLiteCursor* cursor)
{
    if (!fDialog || !cursor)
        return;
    // The count before the insertion is the index of the new last row: with 4 rows present, the
    // new one is row 4.
    const int16_t row = GetRowCount();
    InsertRow(row);
    const int16_t columns = GetColumnCount();
    if (!HasImageColumn()) {
        for (int16_t j = 0; j < columns; ++j)
            SetCellText(row, j, LayoutManagerDialog::MakeDialogText(cursor->GetText(j)));
        return;
    }
    // "TRUE" in cursor column 0 gives image index 0, and other text, such as the empty text of an
    // article without a favourites entry, gives index 1.
    const bool marked = cursor->GetText(0) == "TRUE";
    Layouts().SetCell(HostDialogId(), fListItem, row, 0, TXString(), marked ? kMarkedCell : kUnmarkedCell);
    // Cell j takes cursor column j, so a statement must return its columns in list order. Further
    // columns of the statement are simply not read.
    for (int16_t j = 1; j < columns; ++j)
        SetCellText(row, j, LayoutManagerDialog::MakeDialogText(cursor->GetText(j)));
    Layouts().SetToolTip(HostDialogId(), fListItem, GetControlString(kCtlFavoriteTip),
                         GetControlString(kCtlFavoriteTipText), row, 0);
}

void BeschlaegeListBrowserView::AddFavouriteColumn()
{
    AddCheckColumn(new ListBrowserColumn(kFavoriteImage, kNoFavoriteImage, 0));
    if (fDialog)
        Layouts().SetToolTip(HostDialogId(), fListItem, GetControlString(kCtlFavoriteTip),
                             GetControlString(kCtlFavoriteTipText), -1, 0);
}

// The order of these calls fixes the column numbers: favourite 0, order number 1, description 2,
// supplier 3. kIdColumn, kSupplierColumn and ProcessRow depend on it.
void BeschlaegeListBrowserView::AddStandardColumns(const TXString& idTitle)
{
    AddFavouriteColumn();
    AddColumn(new ListBrowserColumn(idTitle, 1));
    AddColumn(new ListBrowserColumn(GetControlString(kCtlDescriptionTitle), 2));
    AddColumn(new ListBrowserColumn(GetControlString(kCtlSupplierTitle), 3));
}

void BeschlaegeListBrowserView::SetSelection(const TXString& orderNumber, const TXString& supplier)
{
    fSelectedOrderNumber = orderNumber;
    fSelectedSupplier = supplier;
}

// Without an order number the supplier is not looked at, and a row is selected only if it is the
// sole one and keepSingle is set. When no row matches, the current selection stays.
void BeschlaegeListBrowserView::SelectRemembered(const TXString& orderNumber, const TXString& supplier,
                                                 bool keepSingle)
{
    if (orderNumber.IsEmpty()) {
        if (keepSingle && GetRowCount() == 1)
            SelectRow(0);
        return;
    }
    const int16_t row = FindRow(orderNumber, supplier, kIdColumn, kSupplierColumn);
    if (row >= 0)
        SelectRow(row);
}

int16_t BeschlaegeListBrowserView::FindRow(const TXString& orderNumber, const TXString& supplier, int16_t idColumn,
                                           int16_t supplierColumn)
{
    // Cells hold dialog texts, whose "&" is doubled; the texts asked for may be either form.
    const auto same = [](TXString cell, const TXString& wanted) {
        if (cell == wanted)
            return true;
        // A cell "A&&B" thus matches both "A&&B", by the comparison above, and "A&B", after this
        // replacement. The cell is passed by value so that it can be changed here.
        cell.ReplaceExact("&&", "&");
        return cell == wanted;
    };
    const int16_t count = GetRowCount();
    for (int16_t row = 0; row < count; ++row) {
        if (!same(GetCellTextConverted(row, idColumn), orderNumber))
            continue;
        if (supplier.IsEmpty())
            return row;
        TXString rowSupplier = GetCellTextConverted(row, supplierColumn);
        // Only the cell is trimmed, as in GetSelectedSupplier; the supplier asked for must come
        // without surrounding blanks.
        rowSupplier.Trim();
        if (same(rowSupplier, supplier))
            return row;
    }
    return -1;
}

void BeschlaegeListBrowserView::EnableIfRows() { EnableControl(GetRowCount() > 0); }

// Changes only the filter; the rows stay as they are until the next fill.
void BeschlaegeListBrowserView::ApplySelectionToFilter(BeschlaegeListBrowserView& other, SQLiteSalesTable& table)
{
    if (!fFilter)
        return;
    // The filter binds catalogue texts: a supplier's "&" is doubled only in the list.
    const TXString supplier = LayoutManagerDialog::FromDialogText(other.GetSelectedSupplier());
    fFilter->SetSupplier(supplier);
    fFilter->SetSelectedArticleId(
        table.GetIdForOrderNumber(LayoutManagerDialog::FromDialogText(other.GetSelectedId()), supplier));
}

void BeschlaegeListBrowserView::CreateListControl(int32_t width, int32_t height, int16_t belowControl)
{
    if (!fDialog)
        return;
    // Width and height are narrowed to 16 bits, so they must not exceed 32767.
    Layouts().CreateListBrowser(HostDialogId(), fListItem, int16_t(width), int16_t(height));
    Layouts().SetBelowItem(HostDialogId(), belowControl, fListItem, 0, 0);
}

// BeschlaegeListBrowserDetailView --------------------------------------------------------------------

BeschlaegeListBrowserDetailView::BeschlaegeListBrowserDetailView(SQLiteTable* table, BeschlaegeFilter* filter)
{
    fTable = table;
    fFilter = filter;
}

// The table is not owned and must outlive the view. The filter is deleted here, so two detail
// views must not share one.
BeschlaegeListBrowserDetailView::~BeschlaegeListBrowserDetailView() { delete fFilter; }

// Only the supplier decides what is listed. The fill ends in OnSelectionChanged, so this list's
// own detail views follow it.
void BeschlaegeListBrowserDetailView::Show(const TXString& /*id*/, const TXString& /*orderNumber*/,
                                           const TXString& supplier)
{
    EnableControl(true);
    if (fFilter)
        fFilter->SetSupplier(LayoutManagerDialog::FromDialogText(supplier));
    DeleteAllRows();
    Fill(fFilter, fTable, false);
}

// Passes the clearing on to this list's own detail views, which empties a whole chain; detail
// views must therefore not form a circle.
void BeschlaegeListBrowserDetailView::Clear()
{
    DeleteAllRows();
    Refresh();
    EnableControl(false);
    ClearDetailViews();
}

void BeschlaegeListBrowserDetailView::Reselect() { ReselectCurrentRow(); }

// Unlike Show, selects the row if the query yields exactly one and no order number is remembered.
void BeschlaegeListBrowserDetailView::RefillKeepingSingle()
{
    DeleteAllRows();
    Fill(fFilter, fTable, true);
}

// SetFilterText queries again when a filter and a table are set, so the list can hold rows
// afterwards.
void BeschlaegeListBrowserDetailView::ClearList()
{
    DeleteAllRows();
    Refresh();
    SetFilterText(TXString());
}
