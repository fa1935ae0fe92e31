/*
 * Fills the drawer profile and front fixture lists and passes choices between them. A chosen
 * profile row is turned into its catalogue id and pushed to the lists that follow it, while the
 * fixture list keeps the last runner and profile ids and queries with both.
 */
#include "fittings/hardware/DrawerSideListViews.h"

#include "database/views/DrawerSideFilters.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/Frontbefestigungen.h"

// StahlzargenListBrowserView -------------------------------------------------------------------------

void StahlzargenListBrowserView::SetFilterText(const TXString& runnerId)
{
    fRunnerId = runnerId;
    StahlzargenFilter filter(fRunnerId, fSupplier, fUsage);
    Zargen table;
    Fill(&filter, &table, true);
}

void StahlzargenListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    Zargen profiles;
    const TXString profileId = profiles.GetIdForOrderNumber(orderNumber, supplier);
    int handed = 0;
    for (DetailView* view : fDetailViews) {
        if (handed == kProfileLists)
            break;
        // Only successful casts count towards the limit, so a detail view of another type is
        // skipped without using up a place.
        if (auto* list = dynamic_cast<RunnerAccessoryListBrowserView*>(view)) {
            list->SetProfile(profileId);
            ++handed;
        }
    }
}

// FrontbefestigungenListBrowserView ------------------------------------------------------------------

void FrontbefestigungenListBrowserView::Show(const TXString& runnerId, const TXString& /*orderNumber*/,
                                             const TXString& /*supplier*/)
{
    DeleteAllRows();
    fRunnerId = runnerId;
    Refill();
}

void FrontbefestigungenListBrowserView::SetProfile(const TXString& drawerProfileId)
{
    DeleteAllRows();
    fDrawerProfileId = drawerProfileId;
    Refill();
}

// Show and SetProfile each change one id and leave the other, so either can come first; rows are
// deleted by the callers beforehand.
void FrontbefestigungenListBrowserView::Refill()
{
    FrontbefestigungenFilter filter(fSupplier, fRunnerId, fDrawerProfileId, fUsage);
    FrontBefestigungBohrbild table;
    Fill(&filter, &table, false);
}
