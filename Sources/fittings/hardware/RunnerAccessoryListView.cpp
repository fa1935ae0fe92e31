/*
 * Places a catalogue list in the dialog and refills it when the list it follows picks another
 * entry. Show and SetProfile both empty the rows and hand the id to the virtual SetFilterText,
 * where a derived list such as the back list runs its own query.
 */
#include "fittings/hardware/RunnerAccessoryListView.h"

#include "database/tables/FittingsTables.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

// DrawerSideListBrowserView --------------------------------------------------------------------------

void DrawerSideListBrowserView::AddToLayout(LayoutManagerDialog* dialog)
{
    // A null dialog keeps the one from an earlier call; without either, nothing is created.
    if (dialog)
        fDialog = dialog;
    if (!fDialog)
        return;
    fListItem = fListControl;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t d = HostDialogId();
    layouts.CreateListBrowser(d, fListControl, 55, 8);
    layouts.SetBelowItem(d, fAboveControl, fListControl, 0, 0);
    layouts.SetEdgeBinding(d, fListControl, true, true, false, true);
}

void DrawerSideListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/,
                                     const TXString& /*supplier*/)
{
    DeleteAllRows();
    SetFilterText(id);
}

void DrawerSideListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

// RunnerAccessoryListBrowserView ---------------------------------------------------------------------

void RunnerAccessoryListBrowserView::SetProfile(const TXString& drawerProfileId)
{
    DeleteAllRows();
    fDrawerProfileId = drawerProfileId;
    SetFilterText(fDrawerProfileId);
}

void RunnerAccessoryListBrowserView::SetProfileByOrderNumber(const TXString& orderNumber, const TXString& supplier)
{
    // The number is kept even if the lookup finds no profile; rows change only with SetProfile or
    // Show.
    fDrawerProfileOrderNumber = orderNumber;
    Zargen profiles;
    fDrawerProfileId = profiles.GetIdForOrderNumber(orderNumber, supplier);
}
