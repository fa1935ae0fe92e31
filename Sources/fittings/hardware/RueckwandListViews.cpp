/*
 * Runs one catalogue fill per drawer profile id, under the supplier and usage stored beforehand.
 */
#include "fittings/hardware/RueckwandListViews.h"

#include "database/tables/Rueckwaende.h"

void RueckwandListBrowserView::SetFilterText(const TXString& drawerProfileId)
{
    RueckwandFilter filter(drawerProfileId, fSupplier, fUsage);
    Rueckwaende table;
    Fill(&filter, &table, false);
}
