/*
 * Refills the list through a filter built from the given id and the view's supplier and usage.
 */
#include "fittings/BodenProfilListViews.h"

#include "database/Bodenprofile.h"

void BodenProfilListBrowserView::SetFilterText(const TXString& drawerProfileId)
{
    BodenProfilFilter filter(drawerProfileId, fSupplier, fUsage);
    Bodenprofile table;
    Fill(&filter, &table, false);
}
