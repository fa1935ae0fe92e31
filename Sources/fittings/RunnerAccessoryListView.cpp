/*
 * Refills an accessory list whenever the chosen drawer-side profile changes. Both
 * ShowForDrawerProfile and Show empty the rows and hand the profile id to SetFilterText, which
 * does the filling; only the former also keeps the id. SetDrawerProfile merely stores its values,
 * so a fill has to be asked for separately.
 */
#include "fittings/RunnerAccessoryListView.h"

#include "database/FittingsTables.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

void RunnerAccessoryListBrowserView::ShowForDrawerProfile(const TXString& drawerProfileId)
{
    DeleteAllRows();
    fDrawerProfileId = drawerProfileId;
    SetFilterText(fDrawerProfileId);
}

void RunnerAccessoryListBrowserView::SetDrawerProfile(const TXString& orderNumber, const TXString& supplier)
{
    fDrawerSideOrderNumber = orderNumber;
    Zargen profiles;
    fDrawerProfileId = profiles.GetIdForOrderNumber(orderNumber, supplier);
}

void RunnerAccessoryListBrowserView::AddToLayout(LayoutManagerDialog* dialog)
{
    // A null dialog keeps the one set earlier; with neither, no control is created.
    if (dialog)
        fDialog = dialog;
    if (!fDialog)
        return;
    fListItem = fListControl;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    layouts.CreateListBrowser(HostDialogId(), fListControl, 55, 8);
    layouts.SetBelowItem(HostDialogId(), fListControl, fFollowingControl, 0, 0);
}

void RunnerAccessoryListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/,
                                          const TXString& /*supplier*/)
{
    DeleteAllRows();
    SetFilterText(id);
}

void RunnerAccessoryListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void RunnerAccessoryListBrowserView::Reselect()
{
    const int16_t row = GetSelectedRow();
    // A negative row means nothing is selected, and the list is then left alone.
    if (row >= 0)
        SelectRow(row);
}
