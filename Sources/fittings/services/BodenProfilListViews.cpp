#include "fittings/services/BodenProfilListViews.h"

#include "database/FittingsTables.h"
#include "fittings/services/Bodenprofile.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

// BodenProfilListBrowserView -------------------------------------------------------------------------

void BodenProfilListBrowserView::SetFilterText(const TXString& drawerProfileId)
{
    BodenProfilFilter filter(drawerProfileId, fSupplier, fUsage);
    Bodenprofile table;
    Fill(&filter, &table, false);
}

void BodenProfilListBrowserView::ShowForDrawerProfile(const TXString& drawerProfileId)
{
    DeleteAllRows();
    fDrawerProfileId = drawerProfileId;
    SetFilterText(fDrawerProfileId);
}

void BodenProfilListBrowserView::SetDrawerProfile(const TXString& orderNumber, const TXString& supplier)
{
    Zargen profiles;
    fDrawerProfileId = profiles.GetIdForOrderNumber(orderNumber, supplier);
}

void BodenProfilListBrowserView::AddToLayout(LayoutManagerDialog* dialog)
{
    if (dialog)
        fDialog = dialog;
    if (!fDialog)
        return;
    fListItem = kListControl;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    layouts.CreateListBrowser(HostDialogId(), kListControl, 55, 8);
    layouts.SetBelowItem(HostDialogId(), kListControl, kFollowingControl, 0, 0);
}

void BodenProfilListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/,
                                      const TXString& /*supplier*/)
{
    DeleteAllRows();
    SetFilterText(id);
}

void BodenProfilListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void BodenProfilListBrowserView::Reselect()
{
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}
