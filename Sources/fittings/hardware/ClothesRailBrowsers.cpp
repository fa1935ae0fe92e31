#include "fittings/hardware/ClothesRailBrowsers.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/Schrankrohre.h"
#include "dialogs/LayoutManagerDialog.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fronts/division/FrontNode.h"
#include "core/text/Tolerance.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/records/MillimetreScale.h"

namespace {

// The default distance of a rail from the compartment's top, in millimetres.
constexpr double kDefaultFromTop = 45;

}  // namespace

TXString ClothesRailBearingTypeCondition(bool top, bool side)
{
    if (top == side)
        return TXString();
    return top ? " AND ( clothesrailbearings.type = 'T' OR clothesrailbearings.type = 'B' )"
               : " AND ( clothesrailbearings.type = 'S')";
}

// Filters --------------------------------------------------------------------------------------------

SchrankRohrFilter::SchrankRohrFilter(const TXString& searchText, BeschlaegeListBrowserView* /*view*/,
                                     const TXString& supplier, int32_t usage, bool top, bool side)
    : BeschlaegeFilter(usage, supplier), fTop(top), fSide(side)
{
    fSearchText = searchText;
}

SQLStatement SchrankRohrFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT DISTINCT favorite, supplier_id, description, supplier, height, width  FROM clothesrails_sales "
            "INNER JOIN clothesrails ON clothesrails.id = clothesrails_sales.id INNER JOIN clothesrailsandbearings ON "
            "clothesrails_sales.id = clothesrailsandbearings.clothes_rail_id INNER JOIN clothesrailbearings ON "
            "clothesrailsandbearings.bearing_id = clothesrailbearings.id";
    s.sql += ClothesRailBearingTypeCondition(fTop, fSide);
    s.sql += " LEFT OUTER JOIN clothesrails_favorites ON (clothesrails_favorites.id = clothesrails_sales.supplier_id "
             "AND clothesrails_favorites.usage = ?)";
    s.params.push_back(UsageText());
    SQLParams searchParams;
    TXString search = BuildSearchClause(fSearchText, s.sql, searchParams);
    if (!fSupplier.EqualNoCase(GetControlString(kCtlAllSuppliers).view())) {
        s.sql += " WHERE (supplier = ?)";
        s.params.push_back(fSupplier);
    } else if (!search.IsEmpty()) {
        // The clause starts with " AND ": it becomes the WHERE.
        search = " WHERE" + search.Mid(4);
    }
    s.sql += search;
    s.params.insert(s.params.end(), searchParams.begin(), searchParams.end());
    return s;
}

SQLStatement SchrankRohrFilter::BuildSupplierQuery()
{
    SQLStatement s;
    s.sql = "SELECT DISTINCT supplier FROM clothesrails_sales";
    return s;
}

void SchrankRohrAufhaengerFilter::Setup(const TXString& railId, int32_t usage, bool top, bool side)
{
    fRailId = railId;
    fUsage = usage;
    fTop = top;
    fSide = side;
}

SQLStatement SchrankRohrAufhaengerFilter::BuildQuery()
{
    SQLStatement s;
    if (!fTop && !fSide)
        return s;
    s.sql = "SELECT favorite, supplier_id, description, supplier, waste_length,  CASE WHEN distance_top > 0 THEN "
            "distance_top ELSE '-' END FROM clothesrailbearings INNER JOIN clothesrailbearings_sales ON "
            "clothesrailbearings.id = clothesrailbearings_sales.id";
    s.sql += ClothesRailBearingTypeCondition(fTop, fSide);
    s.sql += " INNER JOIN clothesrailsandbearings ON clothesrailbearings_sales.id = clothesrailsandbearings.bearing_id "
             "LEFT OUTER JOIN clothesrailbearings_favorites ON (clothesrailbearings_favorites.id = "
             "clothesrailbearings_sales.supplier_id AND clothesrailbearings_favorites.usage = ?) WHERE "
             "clothesrailsandbearings.clothes_rail_id = ?";
    s.params = {UsageText(), fRailId};
    return s;
}

// List views -----------------------------------------------------------------------------------------

void SchrankRohrListBrowserView::SetFilterText(const TXString& text)
{
    SchrankRohrFilter filter(text, this, fSupplierText, fUsage, fTop, fSide);
    Schrankrohre table;
    Fill(&filter, &table, false);
}

void SchrankRohrListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    Schrankrohre table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void SchrankRohrListBrowserView::ResetFilterText(const TXString& supplier)
{
    fSupplierText = supplier;
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

void SchrankRohrAufhaengerListBrowserView::SetFilterText(const TXString& text)
{
    SchrankRohrAufhaengerFilter filter;
    filter.Setup(text, fUsage, fTop, fSide);
    SchrankrohrAufhaenger table;
    Fill(&filter, &table, false);
}

void SchrankRohrAufhaengerListBrowserView::Show(const TXString& railId, const TXString& /*orderNumber*/,
                                                const TXString& /*supplier*/)
{
    DeleteAllRows();
    SetFilterText(railId);
}

void SchrankRohrAufhaengerListBrowserView::Reselect()
{
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}

// Detail view ----------------------------------------------------------------------------------------

void SchrankRohrDetailView::Show(const TXString& railId, const TXString& orderNumber, const TXString& supplier)
{
    Schrankrohre table;
    if (!fDialog || !table.FindByIdSupplier(railId, orderNumber, supplier))
        return;
    ReadValues();
    fDialog->SetItemText(kOrderNumber, LayoutManagerDialog::MakeDialogText(table.GetOrderNumber()));
    fDialog->SetItemText(kDescription, LayoutManagerDialog::MakeDialogText(table.GetDescription()));
    fDialog->SetItemText(kSupplier, LayoutManagerDialog::MakeDialogText(table.GetSupplier()));
    fDialog->SetItemText(kDimensions,
                         table.GetText(Schrankrohre::kHeight) + "\t" + table.GetText(Schrankrohre::kWidth));
    ShowPosition();
    EnablePosition(true);
}

void SchrankRohrDetailView::Clear()
{
    if (!fDialog)
        return;
    for (const int16_t item : {kOrderNumber, kDescription, kSupplier, kDimensions})
        fDialog->ClearItemText(item);
    ShowPosition();
    fDialog->EnableItem(kFromFront, false);
    fDialog->EnableItem(kFromTop, false);
}

void SchrankRohrDetailView::SetDefaults(const FrontNode* node, CabinetUnit* unit)
{
    fFromFront = node && unit ? node->GetUsableDepth(*unit) / 2 : 0;
    fFromTop = fUserFromTop = kDefaultFromTop * GetMillimetreScale();
}

void SchrankRohrDetailView::SetPosition(double fromFront, double fromTop)
{
    fFromFront = fromFront;
    fFromTop = fromTop;
}

void SchrankRohrDetailView::ShowPosition()
{
    if (!fDialog)
        return;
    fDialog->SetDimensionValue(kFromFront, fFromFront);
    fDialog->SetDimensionValue(kFromTop, fFromTop);
}

void SchrankRohrDetailView::EnablePosition(bool enable)
{
    if (!fDialog)
        return;
    fDialog->EnableItem(kFromFront, enable);
    fDialog->EnableItem(kFromTop, enable && IsNearlyEqual(fBearingDistance, 0));
}

void SchrankRohrDetailView::SetBearingDistance(double distance)
{
    const bool hadNone = IsNearlyEqual(fBearingDistance, 0);
    fBearingDistance = distance;
    if (IsNearlyEqual(distance, 0)) {
        if (hadNone && fDialog)
            fUserFromTop = fDialog->GetDimensionValue(kFromTop);
        fFromTop = fUserFromTop;
    } else {
        fFromTop = distance;
    }
    if (fDialog)
        fDialog->SetDimensionValue(kFromTop, fFromTop);
    EnablePosition(true);
}

void SchrankRohrDetailView::ReadValues()
{
    if (!fDialog)
        return;
    fFromFront = fDialog->GetDimensionValue(kFromFront);
    fFromTop = fDialog->GetDimensionValue(kFromTop);
}

void SchrankRohrDetailView::WriteToRecord(FittingRecord& record)
{
    ReadValues();
    record.SetD19(fFromFront);
    record.SetD18(fFromTop);
}
