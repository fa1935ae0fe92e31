/*
 * Queries the leveller catalogue in two stages: first the levellers by supplier, search text and
 * plinth height, then the mounting plates and clips that share a group with the chosen leveller.
 * Supplier and search are tested in SQL, the height range row by row in AcceptsRow. The plate and
 * clip lists take a leveller id where the leveller list takes a search text, because their Show
 * passes the id straight to SetFilterText. Each fill builds a new filter from the view's current
 * settings, so a changed supplier or height shows only after the next fill.
 */
#include "fittings/hardware/LevellerBrowsers.h"

#include <cstdlib>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"

namespace {

// Positions of height_min and height_max in both leveller queries. The supplier query names
// supplier twice, which keeps the bounds at 4 and 5 there too; a column added before them would
// break the height test.
enum : int16_t { kMinHeightColumn = 4, kMaxHeightColumn = 5 };

// atof gives 0 for a text without a leading number, so "IGNORE" counts as 0.
double NumberOf(const TXString& text) { return std::atof(text.c_str()); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Filters

SockelHoehenverstellerFilter::SockelHoehenverstellerFilter(const TXString& searchText, const TXString& supplier,
                                                           int32_t usage, double plinthHeight)
    : BeschlaegeFilter(usage, supplier), fPlinthHeight(plinthHeight)
{
    fSearchText = searchText;
}

bool SockelHoehenverstellerFilter::HeightFits(double h, const TXString& minText, const TXString& maxText)
{
    // With bounds 80 and 120 a plinth of 100 passes and one of 150 fails. With 0 and 120 the 150
    // still passes through the last test, since a range that holds 0 restricts nothing.
    const double lo = NumberOf(minText), hi = NumberOf(maxText);
    if (IsLessOrNearlyEqual(lo, h) && IsLessOrNearlyEqual(h, hi))
        return true;
    if (h == kAnyPlinthHeight)
        return true;
    if (minText.EqualNoCase("IGNORE") && maxText.EqualNoCase("IGNORE"))
        return true;
    return IsLessOrNearlyEqual(lo, 0) && IsLessOrNearlyEqual(0, hi);
}

bool SockelHoehenverstellerFilter::AcceptsRow(SQLiteCursor* cursor)
{
    if (!cursor)
        return false;
    return HeightFits(fPlinthHeight, cursor->GetText(kMinHeightColumn), cursor->GetText(kMaxHeightColumn));
}

SQLStatement SockelHoehenverstellerFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT favorite, supplier_id, description, supplier, height_min, height_max FROM leglevellers_sales "
            "INNER JOIN leglevellers ON leglevellers_sales.id = leglevellers.id LEFT OUTER JOIN "
            "leglevellers_favorites ON (leglevellers_favorites.id = leglevellers_sales.supplier_id AND "
            "leglevellers_favorites.usage = ?) WHERE (? = ? OR supplier = ?)";
    // The second and third parameters compare the chosen supplier with the all-suppliers text of
    // the resources; if they are equal, the condition holds for every row.
    s.params = {UsageText(), fSupplier, GetControlString(kCtlAllSuppliers), fSupplier};
    // Must follow the assignment above, which would overwrite any parameters added earlier.
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

SQLStatement SockelHoehenverstellerFilter::BuildSupplierQuery()
{
    SQLStatement s;
    s.sql = "SELECT supplier, supplier, description, supplier_id, height_min, height_max FROM leglevellers_sales, "
            "leglevellers WHERE leglevellers_sales.id = leglevellers.id AND (? = ? OR supplier = ?)";
    s.params = {fSupplier, GetControlString(kCtlAllSuppliers), fSupplier};
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

SQLStatement BefestigungsplattenFilter::BuildQuery()
{
    SQLStatement s;
    // The leveller's row supplies the plate group, so an id that leglevellers does not hold gives
    // no rows. Only the leveller restricts the plates, not a supplier.
    s.sql = "SELECT favorite, supplier_id, description, supplier FROM levellersplate INNER JOIN levellersplate_sales "
            "ON levellersplate.id = levellersplate_sales.id INNER JOIN leglevellers ON leglevellers.group_plate = "
            "levellersplate.plategroup LEFT OUTER JOIN levellersplate_favorites ON (levellersplate_favorites.id = "
            "levellersplate_sales.supplier_id AND levellersplate_favorites.usage = ?) WHERE leglevellers.id = ?";
    s.params = {UsageText(), fLevellerId};
    return s;
}

SQLStatement SockelClipsFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT favorite, supplier_id, description, supplier FROM levellersclip_sales INNER JOIN levellersclip "
            "ON levellersclip.id = levellersclip_sales.id INNER JOIN leglevellers ON levellersclip.group_clip = "
            "leglevellers.group_clip LEFT OUTER JOIN levellersclip_favorites ON (levellersclip_favorites.id = "
            "levellersclip_sales.supplier_id AND levellersclip_favorites.usage = ?) WHERE leglevellers.id = ?";
    // The usage is bound first because its ? stands in the join, ahead of the leveller id in
    // WHERE.
    s.params = {UsageText(), fLevellerId};
    return s;
}

// ---------------------------------------------------------------------------------------------
// Lists

SockelHoehenverstellerListBrowserView::SockelHoehenverstellerListBrowserView()
    : fSupplierFilter(GetControlString(kCtlAllSuppliers))
{
}

void SockelHoehenverstellerListBrowserView::SetFilterText(const TXString& text)
{
    SockelHoehenverstellerFilter filter(text, fSupplierFilter, fUsage, fPlinthHeight);
    Fill(&filter, &fTable, false);
}

void SockelHoehenverstellerListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    ShowDetailsWithId(fTable.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void BefestigungsplatteListBrowserView::SetFilterText(const TXString& levellerId)
{
    BefestigungsplattenFilter filter;
    filter.SetLeveller(levellerId, fUsage);
    Fill(&filter, &fTable, false);
}

void BefestigungsplatteListBrowserView::Show(const TXString& id, const TXString&, const TXString&)
{
    DeleteAllRows();
    SetFilterText(id);
}

void BefestigungsplatteListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void BefestigungsplatteListBrowserView::Reselect() { ReselectCurrentRow(); }

void SockelClipsListBrowserView::SetFilterText(const TXString& levellerId)
{
    SockelClipsFilter filter(levellerId, fUsage);
    Fill(&filter, &fTable, false);
}

void SockelClipsListBrowserView::Show(const TXString& id, const TXString&, const TXString&)
{
    DeleteAllRows();
    SetFilterText(id);
}

void SockelClipsListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void SockelClipsListBrowserView::Reselect() { ReselectCurrentRow(); }
