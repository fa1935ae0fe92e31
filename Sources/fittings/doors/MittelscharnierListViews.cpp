/*
 * Feeds the folding-hinge list: each refill builds a filter from the stored supplier choice, the
 * search text and the usage, and as a detail view the list searches for the id it is shown.
 */
#include "fittings/doors/MittelscharnierListViews.h"

#include "database/tables/Mittelscharniere.h"

// MittelscharnierListBrowserView ---------------------------------------------------------------------

void MittelscharnierListBrowserView::SetFilterText(const TXString& text)
{
    MittelscharnierFilter filter(fSupplierChoice, text, fUsageLetters, fUsage);
    Mittelscharniere table;
    // The selection is set ahead of Fill, so the filling can pick out the wanted row.
    SetSelection(fOrderNumberToSelect, TXString());
    Fill(&filter, &table, false);
}

void MittelscharnierListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    Mittelscharniere table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void MittelscharnierListBrowserView::ResetFilter(const TXString& supplierChoice)
{
    // Stored first, because SetFilterText builds its filter from this member.
    fSupplierChoice = supplierChoice;
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

void MittelscharnierListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/,
                                          const TXString& /*supplier*/)
{
    DeleteAllRows();
    SetFilterText(id);
}

void MittelscharnierListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void MittelscharnierListBrowserView::Reselect()
{
    // A negative row means nothing is selected.
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}
