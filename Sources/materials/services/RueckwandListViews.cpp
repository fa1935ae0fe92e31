/*
 * Fills the list of drawer backs for a drawer profile and places it in the dialog layout. Every
 * fill goes through SetFilterText, which queries with the current supplier and usage, so these
 * must be set beforehand.
 */
#include "materials/services/RueckwandListViews.h"

#include "database/FittingsTables.h"
#include "materials/services/Rueckwaende.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

// RueckwandListBrowserView ---------------------------------------------------------------------------

void RueckwandListBrowserView::SetFilterText(const TXString& drawerProfileId)
{
    RueckwandFilter filter(drawerProfileId, fSupplier, fUsage);
    Rueckwaende table;
    Fill(&filter, &table, false);
}

void RueckwandListBrowserView::ShowForDrawerProfile(const TXString& drawerProfileId)
{
    DeleteAllRows();
    fDrawerProfileId = drawerProfileId;
    SetFilterText(fDrawerProfileId);
}

void RueckwandListBrowserView::SetDrawerProfile(const TXString& orderNumber, const TXString& supplier)
{
    // Only the keys are updated; the rows shown stay as they are until a fill is called.
    fDrawerSideOrderNumber = orderNumber;
    Zargen profiles;
    fDrawerProfileId = profiles.GetIdForOrderNumber(orderNumber, supplier);
}

void RueckwandListBrowserView::AddToLayout(LayoutManagerDialog* dialog)
{
    // A null dialog keeps the one set earlier; with neither, no control is created.
    if (dialog)
        fDialog = dialog;
    if (!fDialog)
        return;
    fListItem = kListControl;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    layouts.CreateListBrowser(HostDialogId(), kListControl, 55, 8);
    layouts.SetBelowItem(HostDialogId(), kListControl, kFollowingControl, 0, 0);
}

void RueckwandListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/,
                                    const TXString& /*supplier*/)
{
    DeleteAllRows();
    // Unlike ShowForDrawerProfile, this leaves the remembered profile id unchanged.
    SetFilterText(id);
}

void RueckwandListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void RueckwandListBrowserView::Reselect()
{
    // Selects the current row again, and does nothing when no row is selected.
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}
