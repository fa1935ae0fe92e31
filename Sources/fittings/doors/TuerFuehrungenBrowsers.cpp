/*
 * Fills the lists of folding door tracks and guides from the catalogue and shows the chosen row in
 * the dialog. Each refill goes through SetFilterText, which builds a filter from the view's stored
 * settings and hands it to Fill. The query narrows by supplier and search text, for guides also by
 * track group; AcceptsRow then drops rows whose position codes do not fit. Position, supplier and
 * track group therefore have to be set before a refill. The detail views look up the selected row
 * again and write its supplier, order number and description into their own items.
 */
#include "fittings/doors/TuerFuehrungenBrowsers.h"

#include <memory>
#include <string>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/FittingsTables.h"
#include "dialogs/LayoutManagerDialog.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/doors/HingeStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// This text also stands for "no restriction" in the queries, which compare it with the chosen
// supplier, so both must come from the same control string.
TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

bool Any(const TXString& code, std::initializer_list<const char*> wanted)
{
    for (const char* w : wanted)
        if (FoldingCodeIs(code, w))
            return true;
    return false;
}

// The top/bottom code fits the position.
bool FitsPosition(const TXString& code, bool top) { return Any(code, {"B", "S"}) || FoldingCodeIs(code, top ? "O" : "U"); }

// Trim changes the text in place, hence the copy of the caller's const text.
TXString Trimmed(const TXString& text)
{
    TXString copy = text;
    copy.Trim();
    return copy;
}

}  // namespace

// The entire code has to match once outer blanks are gone: " o " is "O", but "OU" is neither "O"
// nor "U".
bool FoldingCodeIs(const TXString& code, const char* wanted) { return Trimmed(code).EqualNoCase(wanted); }

// Tracks ---------------------------------------------------------------------------------------------

TuerSchienenFilter::TuerSchienenFilter(bool top, const TXString& supplier, const TXString& searchText, int32_t usage)
    : BeschlaegeFilter(usage, Trimmed(supplier)), fTop(top)
{
    fSearchText = searchText;
}

// Index 4 is top_bottom_both, counted from 0, in both queries of this filter; a column put before
// it would shift the test. For a bottom position "U", "B" and "S" pass and "O" does not.
bool TuerSchienenFilter::AcceptsRow(SQLiteCursor* cursor) { return cursor && FitsPosition(cursor->GetText(4), fTop); }

SQLStatement TuerSchienenFilter::BuildQuery()
{
    SQLStatement s;
    // The outer join keeps tracks without a favourite entry. The usage test belongs in its ON
    // part: in WHERE it would remove those tracks. Favourites are keyed by supplier_id, not by the
    // article's id.
    s.sql = "SELECT favorite, supplier_id, description, supplier, top_bottom_both FROM foldingtracks"
            " INNER JOIN foldingtracks_sales ON foldingtracks.id = foldingtracks_sales.id"
            " LEFT OUTER JOIN foldingtracks_favorites ON (foldingtracks_favorites.id = foldingtracks_sales.supplier_id"
            " AND foldingtracks_favorites.usage = ?) WHERE (? = ? OR supplier = ?)";
    // The values follow the order of the question marks. If fSupplier is the all-suppliers text,
    // the first comparison is true for each row and no supplier is excluded; otherwise only the
    // second comparison can let a row through.
    s.params = {UsageText(), fSupplier, AllSuppliers(), fSupplier};
    // The clause ends the statement, so values for it must come after the four above. Assigning
    // s.params later would lose them.
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

SQLStatement TuerSchienenFilter::BuildSupplierQuery()
{
    SQLStatement s;
    // No favourites are joined here, so the usage value is absent and three values suffice. A
    // supplier comes back once per matching sales row, not once overall.
    s.sql = "SELECT supplier, supplier, description, supplier_id, top_bottom_both FROM foldingtracks, "
            "foldingtracks_sales WHERE foldingtracks.id = foldingtracks_sales.id AND (? = ? OR supplier = ?)";
    s.params = {fSupplier, AllSuppliers(), fSupplier};
    return s;
}

void TuerSchienenListBrowserView::SetPreselection(const TXString& orderNumber)
{
    // Remembered as well as set, because SetFilterText applies it again before each fill.
    fPreselection = orderNumber;
    SetSelection(orderNumber, TXString());
}

void TuerSchienenListBrowserView::CreateListItem(int32_t hostDialog, int16_t belowItem)
{
    Layouts().CreateListBrowser(hostDialog, fListItem, 75, 7);
    Layouts().SetBelowItem(hostDialog, belowItem, fListItem, 0, 0);
}

void TuerSchienenListBrowserView::SetFilterText(const TXString& text)
{
    // Table and filter are built anew for each fill, so a changed fTop, fSupplier or fUsage takes
    // effect with the next call and not before.
    TuerSchienen table;
    TuerSchienenFilter filter(fTop, fSupplier, text, fUsage);
    SetSelection(fPreselection, TXString());
    Fill(&filter, &table, false);
}

void TuerSchienenListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    TuerSchienen table;
    // The list hands over dialog texts; they are converted back before the catalogue is searched
    // with them.
    const TXString number = FromDialogText(orderNumber);
    const TXString from = FromDialogText(supplier);
    ShowDetailsWithId(table.GetIdForOrderNumber(number, from), number, from);
}

void TuerSchienenListBrowserView::ResetFilter(const TXString& supplier)
{
    // Stored first, since SetFilterText reads fSupplier when it builds the filter.
    fSupplier = Trimmed(supplier);
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

void TuerSchienenListBrowserView::Show(const TXString& id, const TXString&, const TXString&)
{
    // The received id serves as the search text. The supplier restriction stays the one from the
    // last ResetFilter.
    DeleteAllRows();
    SetFilterText(id);
}

void TuerSchienenListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void TuerSchienenListBrowserView::Reselect()
{
    // Drops the current row and empties the views that depend on it; no other row is chosen.
    DeselectCurrentRow();
    ClearDetailViews();
}

// Guides ---------------------------------------------------------------------------------------------

TuerFuehrungenFilter::TuerFuehrungenFilter(bool top, bool left, const TXString& supplier, const TXString& searchText,
                                           const TXString& trackGroup, bool unhinged, int32_t usage)
    : BeschlaegeFilter(usage, Trimmed(supplier)), fTop(top), fLeft(left), fUnhinged(unhinged), fTrackGroup(trackGroup)
{
    fSearchText = searchText;
}

bool TuerFuehrungenFilter::AcceptsRow(SQLiteCursor* cursor)
{
    if (!cursor)
        return false;
    // Both codes must fit, at indexes 4 and 5 of BuildQuery's columns. For top left, "O" with "L"
    // and "B" with "B" pass, while "U" with "L" fails. An unhinged guide needs "F" whatever fLeft
    // says, and a hinged position refuses "F".
    const TXString tb = cursor->GetText(4);
    const TXString lr = cursor->GetText(5);
    if (!FitsPosition(tb, fTop))
        return false;
    if (fUnhinged)
        return FoldingCodeIs(lr, "F");
    return FoldingCodeIs(lr, "B") || FoldingCodeIs(lr, fLeft ? "L" : "R");
}

SQLStatement TuerFuehrungenFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT favorite, supplier_id, description, supplier, top_bottom_both, left_right_both_unhinged FROM "
            "foldingguides INNER JOIN foldingguides_sales ON foldingguides.id = foldingguides_sales.id"
            " LEFT OUTER JOIN foldingguides_favorites ON (foldingguides_favorites.id = foldingguides_sales.supplier_id"
            " AND foldingguides_favorites.usage = ?) WHERE (? = ? OR supplier = ?)"
            " AND (? = ? OR group_sliders = ?)";
    // Seven values for seven question marks. A track group equal to kSearchIgnore makes the group
    // test true for each guide; any other group must equal group_sliders.
    s.params = {UsageText(), fSupplier, AllSuppliers(), fSupplier, fTrackGroup, TXString(kSearchIgnore), fTrackGroup};
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

void TuerFuehrungenListBrowserView::SetGuidePosition(bool top, bool left, bool unhinged)
{
    // Only stored: the rows on show stay as they are until the next fill.
    fTop = top;
    fLeft = left;
    fUnhinged = unhinged;
}

void TuerFuehrungenListBrowserView::SetPreselection(const TXString& orderNumber)
{
    fPreselection = orderNumber;
    SetSelection(orderNumber, TXString());
}

void TuerFuehrungenListBrowserView::SetGroupFromTrack(const TXString& orderNumber, const TXString& supplier)
{
    TuerSchienen table;
    // The order number is first turned into an id, then FindById moves the table to that row so
    // that its column can be read.
    const TXString id = table.GetIdForOrderNumber(FromDialogText(orderNumber), FromDialogText(supplier));
    // Kept in the catalogue's own text form: it is compared with the guides' column.
    if (!id.IsEmpty() && table.FindById(id))
        fTrackGroup = table.GetText(6);
}

void TuerFuehrungenListBrowserView::CreateListItem(int32_t hostDialog, int16_t belowItem)
{
    Layouts().CreateListBrowser(hostDialog, fListItem, 75, 7);
    Layouts().SetBelowItem(hostDialog, belowItem, fListItem, 0, 0);
}

void TuerFuehrungenListBrowserView::SetFilterText(const TXString& text)
{
    TuerFuehrungen table;
    TuerFuehrungenFilter filter(fTop, fLeft, fSupplier, text, fTrackGroup, fUnhinged, fUsage);
    SetSelection(fPreselection, TXString());
    Fill(&filter, &table, false);
}

void TuerFuehrungenListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    TuerFuehrungen table;
    const TXString number = FromDialogText(orderNumber);
    const TXString from = FromDialogText(supplier);
    ShowDetailsWithId(table.GetIdForOrderNumber(number, from), number, from);
}

void TuerFuehrungenListBrowserView::ResetFilter(const TXString& supplier)
{
    fSupplier = Trimmed(supplier);
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

void TuerFuehrungenListBrowserView::Show(const TXString&, const TXString&, const TXString&)
{
    // The arguments are not used: the track reaches the query only through fTrackGroup, so
    // SetGroupFromTrack must run first. An earlier supplier restriction is replaced by all
    // suppliers.
    DeleteAllRows();
    fSupplier = AllSuppliers();
    SetFilterText(kSearchIgnore);
}

void TuerFuehrungenListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
    // fOwner is null until SetDialog has been called.
    if (fOwner)
        fOwner->EnableItem(fListItem, false);
}

void TuerFuehrungenListBrowserView::Reselect()
{
    DeselectCurrentRow();
    ClearDetailViews();
}

// Detail views ---------------------------------------------------------------------------------------

void FoldingDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    if (!fDialog)
        return;
    // Tracks and guides live in different tables, but the lookup and the three getters are shared
    // through the base class.
    std::unique_ptr<SQLiteSalesTable> table;
    if (IsTrack())
        table = std::make_unique<TuerSchienen>();
    else
        table = std::make_unique<TuerFuehrungen>();
    if (!table->FindByIdSupplier(id, orderNumber, supplier))
        return;
    fDialog->SetItemText(fItems.supplier, LayoutManagerDialog::MakeDialogText(table->GetSupplier()));
    fDialog->SetItemText(fItems.orderNumber, LayoutManagerDialog::MakeDialogText(table->GetOrderNumber()));
    fDialog->SetItemText(fItems.description, LayoutManagerDialog::MakeDialogText(table->GetDescription()));
}

void FoldingDetailView::Clear()
{
    if (!fDialog)
        return;
    // Only the values are emptied; the labels stay.
    for (const int16_t item : {fItems.supplier, fItems.orderNumber, fItems.description})
        fDialog->ClearItemText(item);
}

void FoldingDetailView::CreateItems(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    const FoldingDetailItems& i = fItems;
    L.CreateStaticText(d, i.supplierLabel, GetDialogControlString(hingestrings::kSupplierLabel), -1);
    L.CreateStaticText(d, i.orderLabel, GetDialogControlString(kCtlArticleNoLabel), -1);
    L.CreateStaticText(d, i.descriptionLabel, GetDialogControlString(hingestrings::kDescriptionLabel), -1);
    // The labels form a chain from the anchor downwards, and each value is then placed against its
    // label, so an item must be created before another is positioned by it.
    if (i.below) {
        L.SetBelowItem(d, i.anchor, i.supplierLabel, 0, 5);
        L.SetBelowItem(d, i.supplierLabel, i.orderLabel, 0, -2);
        L.SetBelowItem(d, i.orderLabel, i.descriptionLabel, 0, -2);
    } else {
        L.SetRightItem(d, i.anchor, i.supplierLabel, 2, 0);
        L.SetBelowItem(d, i.supplierLabel, i.orderLabel, 0, 0);
        L.SetBelowItem(d, i.orderLabel, i.descriptionLabel, 0, 0);
    }
    L.CreateStaticText(d, i.supplier, TXString(), 20);
    L.SetRightItem(d, i.supplierLabel, i.supplier, i.valueIndent, 0);
    L.CreateStaticText(d, i.orderNumber, TXString(), 20);
    L.SetRightItem(d, i.orderLabel, i.orderNumber, i.valueIndent, 0);
    // Guide views start with 175 blanks as description, track views with an empty text.
    L.CreateStaticText(d, i.description, TXString(std::string(IsTrack() ? 0 : 175, ' ')), 32);
    L.SetRightItem(d, i.descriptionLabel, i.description, i.valueIndent, 0);
}

void FoldingDetailView::BindItems(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    const FoldingDetailItems& i = fItems;
    // Labels differ in length, so the values are shifted to the common left edge of their
    // alignment group. The items must already exist, so CreateItems comes first.
    for (const int16_t value : {i.supplier, i.orderNumber, i.description})
        L.AlignItemEdge(d, value, kAlignLeftEdge, i.alignmentGroup, kAlignByShift);
    // Labels and values get the same binding and so move together when the dialog is resized.
    for (const int16_t item : {i.supplierLabel, i.orderLabel, i.descriptionLabel, i.supplier, i.orderNumber, i.description})
        L.SetEdgeBinding(d, item, false, i.bindRight, i.bindTop, true);
}
