#include "fittings/hardware/BodenProfilListViews.h"

#include "database/tables/Bodenprofile.h"

void BodenProfilListBrowserView::SetFilterText(const TXString& drawerProfileId)
{
    BodenProfilFilter filter(drawerProfileId, fSupplier, fUsage);
    Bodenprofile table;
    Fill(&filter, &table, false);
}
