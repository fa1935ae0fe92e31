/*
 * Refills the list from a query on the drawer profile id, supplier and usage.
 */
#include "fittings/services/BodenProfilListViews.h"

#include "fittings/services/Bodenprofile.h"

void BodenProfilListBrowserView::SetFilterText(const TXString& drawerProfileId)
{
    BodenProfilFilter filter(drawerProfileId, fSupplier, fUsage);
    Bodenprofile table;
    Fill(&filter, &table, false);
}
