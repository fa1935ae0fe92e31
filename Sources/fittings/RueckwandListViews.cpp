/*
 * Fills the list of backs with the table rows that match the drawer profile, supplier and usage.
 */
#include "fittings/RueckwandListViews.h"

#include "database/Rueckwaende.h"

void RueckwandListBrowserView::SetFilterText(const TXString& drawerProfileId)
{
    RueckwandFilter filter(drawerProfileId, fSupplier, fUsage);
    Rueckwaende table;
    Fill(&filter, &table, false);
}
