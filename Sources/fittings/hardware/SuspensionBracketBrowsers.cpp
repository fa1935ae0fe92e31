/*
 * Builds the parameterised SQL for the bracket, cap and rail lists, fills those lists and writes
 * the chosen row into the dialog's detail items. A list hands its text, usage and supplier to a
 * filter and passes that filter to Fill with a matching sales table. Lists also listen to each
 * other: an id received through Show becomes the filter text of the next query. Supplier, unit
 * limits, set flag and right bracket id are read at the moment of filling, so they must be set
 * first.
 */
#include "fittings/hardware/SuspensionBracketBrowsers.h"

#include <memory>

#include "dialogs/LayoutManagerDialog.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "database/tables/SchrankAufhaenger.h"

namespace {

const char* const kBracketSelect =
    "SELECT suspensionbrackets_favorites.favorite, suspensionbrackets_sales.supplier_id, "
    "suspensionbrackets_sales.description, suspensionbrackets_sales.supplier  FROM suspensionbrackets_sales  "
    "INNER JOIN suspensionbrackets ";
// An outer join, so an article without a favourite entry still appears, with NULL in that column.
// Its one placeholder, the usage, comes after those of the ON clause before it.
const char* const kBracketFavourites =
    " LEFT OUTER JOIN suspensionbrackets_favorites  ON (suspensionbrackets_favorites.id = "
    "suspensionbrackets_sales.supplier_id AND suspensionbrackets_favorites.usage = ?) ";
// Breaks off inside the direction test: the caller adds a digit and then kCapRelation, which
// closes both brackets. With "1" the caps of direction 0 and 1 remain, with "2" those of 0 and 2.
const char* const kCapSelect =
    "SELECT suspensioncaps_favorites.favorite, suspensioncaps_sales.supplier_id, suspensioncaps_sales.description, "
    "suspensioncaps_sales.supplier  FROM suspensioncaps_sales  INNER JOIN suspensioncaps  ON ( suspensioncaps.id = "
    "suspensioncaps_sales.id AND ( suspensioncaps.direction = 0 OR suspensioncaps.direction = ";
const char* const kCapRelation =
    " ) )  INNER JOIN suspensionrelationbracketscaps  ON ( suspensioncaps.id = suspensionrelationbracketscaps.cap_id )  "
    "LEFT OUTER JOIN suspensioncaps_favorites  ON (suspensioncaps_favorites.id = suspensioncaps_sales.supplier_id "
    "AND suspensioncaps_favorites.usage = ?)  WHERE suspensioncaps_sales.supplier = ?   AND "
    "suspensionrelationbracketscaps.bracket_id = ? ";

// The text kSearchIgnore, in whatever letter case, counts as no search, just like an empty text.
bool IsSearch(const TXString& text) { return !text.IsEmpty() && !text.EqualNoCase(kSearchIgnore); }

}  // namespace

// Filters --------------------------------------------------------------------------------------------

void SuspensionBracketsFilterLeftOrSet::Setup(const TXString& searchText, BeschlaegeListBrowserView* /*view*/,
                                              const TXString& supplier, double sideLimit, double wallLimit,
                                              double recessLimit)
{
    fSearchText = searchText;
    fSupplier = supplier;
    fSideLimit = sideLimit;
    fWallLimit = wallLimit;
    fRecessLimit = recessLimit;
}

// Values are bound by position, so they must be pushed in the order in which their placeholders
// enter the text: usage, the pattern twice, supplier, then recess, side and wall.
SQLStatement SuspensionBracketsFilterLeftOrSet::BuildQuery()
{
    SQLStatement s;
    s.sql = TXString(kBracketSelect) +
            " ON ( suspensionbrackets.id = suspensionbrackets_sales.id AND ( suspensionbrackets.direction = 0 OR "
            "suspensionbrackets.direction = 1 ) )" + kBracketFavourites;
    s.params = {UsageText()};
    bool where = false;
    if (IsSearch(fSearchText)) {
        const TXString pattern = "%" + fSearchText + "%";
        // The brackets keep the OR together; without them the AND conditions that follow would
        // bind to the description half alone.
        s.sql += " WHERE ( suspensionbrackets_sales.supplier_id LIKE ? OR suspensionbrackets_sales.description "
                 "LIKE ? ) ";
        s.params.push_back(pattern);
        s.params.push_back(pattern);
        where = true;
        if (!fSupplier.IsEmpty()) {
            s.sql += " AND suspensionbrackets_sales.supplier = ?";
            s.params.push_back(fSupplier);
        }
    } else if (!fSupplier.IsEmpty()) {
        s.sql += " WHERE suspensionbrackets_sales.supplier = ?";
        s.params.push_back(fSupplier);
        where = true;
    }
    // The unit limits are appended with or without a search or supplier, so where tells whether a
    // WHERE is already open.
    s.sql += where ? " AND " : " WHERE ";
    s.sql += "suspensionbrackets.back_recess_min <= ? AND suspensionbrackets.minimum_side_thickness <= ? AND "
             "(minimum_distance_wall_bracket = 0 OR minimum_distance_wall_bracket <= ?)";
    // The limit is raised by 0.5 before comparing: a recess limit of 10.01 lets a back_recess_min
    // of 10.5 pass and stops 10.6.
    s.params.push_back(fRecessLimit + 0.5);
    s.params.push_back(fSideLimit + 0.5);
    s.params.push_back(fWallLimit + fRecessLimit - 0.5);
    return s;
}

SQLStatement SuspensionBracketsFilterLeftOrSet::BuildSupplierQuery()
{
    SQLStatement s;
    s.sql = "SELECT DISTINCT supplier FROM suspensionbrackets_sales";
    return s;
}

// The left bracket's id goes into fSearchText, so here that field holds a catalogue id compared
// for equality, not a LIKE text.
void SuspensionBracketsFilterRight::Setup(const TXString& leftId, BeschlaegeListBrowserView* /*view*/,
                                          const TXString& supplier, bool leftIsSet)
{
    fSearchText = leftId;
    fSupplier = supplier;
    fLeftIsSet = leftIsSet;
}

// A right bracket must name the left one as its opposite. For a pair it has direction 2 or 0;
// where the left is a set, it has direction 0 and must be the very article chosen on the left. For
// a pair, an empty left id drops the opposite condition.
SQLStatement SuspensionBracketsFilterRight::BuildQuery()
{
    SQLStatement s;
    s.sql = TXString(kBracketSelect) + " ON ( ";
    s.sql += fLeftIsSet ? " suspensionbrackets.id = suspensionbrackets_sales.id AND suspensionbrackets.direction = 0 "
                        : " suspensionbrackets.id = suspensionbrackets_sales.id AND ( suspensionbrackets.direction = 2 "
                          "OR suspensionbrackets.direction = 0 )";
    if (!fSearchText.IsEmpty()) {
        s.sql += " AND suspensionbrackets.opposite_id = ? ";
        // Pushed before the usage because this placeholder sits in the ON clause, ahead of the
        // favourites join. With left id 7 the values are 7, usage, supplier; for a set a second 7
        // follows.
        s.params.push_back(fSearchText);
    }
    s.sql += " ) ";
    s.sql += kBracketFavourites;
    s.params.push_back(UsageText());
    s.sql += " WHERE suspensionbrackets_sales.supplier = ? ";
    s.params.push_back(fSupplier);
    if (fLeftIsSet) {
        s.sql += " AND suspensionbrackets_sales.id = ?";
        s.params.push_back(fSearchText);
    }
    return s;
}

void SuspensionBracketsFilterCapsLeft::Setup(const TXString& leftBracketId, BeschlaegeListBrowserView* /*view*/,
                                             const TXString& supplier)
{
    fSearchText = leftBracketId;
    fSupplier = supplier;
}

SQLStatement SuspensionBracketsFilterCapsLeft::BuildQuery()
{
    SQLStatement s;
    s.sql = TXString(kCapSelect) + "1" + kCapRelation;
    s.params = {UsageText(), fSupplier, fSearchText};
    return s;
}

void SuspensionBracketsFilterCapsRight::Setup(const TXString& rightBracketId, const TXString& leftCapId,
                                              BeschlaegeListBrowserView* /*view*/, const TXString& supplier)
{
    fSearchText = rightBracketId;
    fLeftCapId = leftCapId;
    fSupplier = supplier;
}

// Depends on two selections: the right bracket through the relation table and, if given, the left
// cap as the opposite. Without a left cap the bracket alone narrows the supplier's caps.
SQLStatement SuspensionBracketsFilterCapsRight::BuildQuery()
{
    SQLStatement s;
    s.sql = TXString(kCapSelect) + "2" + kCapRelation;
    s.params = {UsageText(), fSupplier, fSearchText};
    if (!fLeftCapId.IsEmpty()) {
        s.sql += "  AND suspensioncaps.opposite_id = ? ";
        s.params.push_back(fLeftCapId);
    }
    return s;
}

void SuspensionBracketsFilterRails::Setup(const TXString& leftBracketId, BeschlaegeListBrowserView* /*view*/,
                                          const TXString& supplier)
{
    fSearchText = leftBracketId;
    fSupplier = supplier;
}

SQLStatement SuspensionBracketsFilterRails::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT suspensionrails_favorites.favorite, suspensionrails_sales.supplier_id, "
            "suspensionrails_sales.description, suspensionrails_sales.supplier  FROM suspensionrails_sales  INNER JOIN "
            "suspensionrails  ON ( suspensionrails.id = suspensionrails_sales.id ) INNER JOIN "
            "suspensionrelationbracketsrails  ON ( suspensionrails.id = suspensionrelationbracketsrails.rail_id )  LEFT "
            "OUTER JOIN suspensionrails_favorites  ON (suspensionrails_favorites.id = suspensionrails_sales.supplier_id "
            "AND suspensionrails_favorites.usage = ?)  WHERE suspensionrails_sales.supplier = ?   AND "
            "suspensionrelationbracketsrails.bracket_id = ? ";
    s.params = {UsageText(), fSupplier, fSearchText};
    return s;
}

// List views -----------------------------------------------------------------------------------------

void SuspensionBracketsListBase::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    // The caller owns what MakeTable returns; being virtual, it makes the lookup run on the pane's
    // own kind of table.
    std::unique_ptr<SQLiteSalesTable> table(MakeTable());
    ShowDetailsWithId(table->GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

// The other list's selected id becomes this list's filter text. Order number and supplier are
// ignored: the query uses the supplier from SetSupplier, which must therefore be current before
// the other list reports its selection.
void SuspensionBracketsListBase::Show(const TXString& id, const TXString& /*orderNumber*/,
                                      const TXString& /*supplier*/)
{
    DeleteAllRows();
    SetFilterText(id);
}

void SuspensionBracketsListBase::Clear()
{
    DeleteAllRows();
    Refresh();
    ClearDetailViews();
}

// Drops the selection and its details but keeps the rows, unlike Clear.
void SuspensionBracketsListBase::Reselect()
{
    DeselectCurrentRow();
    ClearDetailViews();
}

// Nothing is refilled here; the limits count from the next fill. The left list passes them to its
// filter, while the right list's filter takes none.
void SuspensionBracketsListBrowserView::SetUnitLimits(double side, double wall, double recess)
{
    fSideLimit = side;
    fWallLimit = wall;
    fRecessLimit = recess;
}

SQLiteSalesTable* SuspensionBracketsListBrowserView::MakeTable() const { return new SchrankAufhaenger; }

void SuspensionBracketsListBrowserViewLeftOrSet::SetFilterText(const TXString& text)
{
    SuspensionBracketsFilterLeftOrSet filter;
    filter.SetUsage(fUsage);
    filter.Setup(text, this, fSupplier, fSideLimit, fWallLimit, fRecessLimit);
    SchrankAufhaenger table;
    Fill(&filter, &table, false);
}

// The way to refill after a change of supplier or limits, because the setters leave the rows as
// they are.
void SuspensionBracketsListBrowserViewLeftOrSet::ResetFilterText()
{
    DeleteAllRows();
    SetFilterText(TXString());
}

void SuspensionBracketsListBrowserViewRight::SetFilterText(const TXString& text)
{
    SuspensionBracketsFilterRight filter;
    filter.SetUsage(fUsage);
    filter.Setup(text, this, fSupplier, fLeftIsSet);
    SchrankAufhaenger table;
    Fill(&filter, &table, false);
}

SQLiteSalesTable* SuspensionBracketsListBrowserViewCaps::MakeTable() const
{
    return new SchrankAufhaengerAbdeckkappen;
}

void SuspensionBracketsListBrowserViewCapsLeft::SetFilterText(const TXString& text)
{
    SuspensionBracketsFilterCapsLeft filter;
    filter.SetUsage(fUsage);
    filter.Setup(text, this, fSupplier);
    SchrankAufhaengerAbdeckkappen table;
    Fill(&filter, &table, false);
}

// The text is the left cap's id, while the bracket comes from fRightBracketId. Both are strings,
// so swapping them would compile but compare the ids with the wrong columns.
void SuspensionBracketsListBrowserViewCapsRight::SetFilterText(const TXString& text)
{
    SuspensionBracketsFilterCapsRight filter;
    filter.SetUsage(fUsage);
    filter.Setup(fRightBracketId, text, this, fSupplier);
    SchrankAufhaengerAbdeckkappen table;
    Fill(&filter, &table, false);
}

// Looks the id up with fSupplier, so SetSupplier comes first. It must also run before the left
// cap's selection refills this list, as it changes no rows itself.
void SuspensionBracketsListBrowserViewCapsRight::SetRightBracket(const TXString& orderNumber)
{
    SchrankAufhaenger table;
    fRightBracketId = table.GetIdForOrderNumber(FromDialogText(orderNumber), fSupplier);
}

void SuspensionBracketsListBrowserViewRails::SetFilterText(const TXString& text)
{
    SuspensionBracketsFilterRails filter;
    filter.SetUsage(fUsage);
    filter.Setup(text, this, fSupplier);
    SchrankAufhaengerSchiene table;
    Fill(&filter, &table, false);
}

SQLiteSalesTable* SuspensionBracketsListBrowserViewRails::MakeTable() const { return new SchrankAufhaengerSchiene; }

// Detail views ---------------------------------------------------------------------------------------

void SuspensionBracketsDetailViewBase::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    std::unique_ptr<SQLiteSalesTable> table(MakeTable());
    // The find puts the table on the row whose getters are read below, so it has to succeed before
    // an item is written.
    if (!fDialog || !table->FindByIdSupplier(id, orderNumber, supplier))
        return;
    fDialog->SetItemText(GetOrderNumberItem(), LayoutManagerDialog::MakeDialogText(table->GetOrderNumber()));
    fDialog->SetItemText(GetDescriptionItem(), LayoutManagerDialog::MakeDialogText(table->GetDescription()));
    fDialog->SetItemText(GetSupplierItem(), LayoutManagerDialog::MakeDialogText(table->GetSupplier()));
}

void SuspensionBracketsDetailViewBase::Clear()
{
    if (!fDialog)
        return;
    for (const int16_t item : {GetOrderNumberItem(), GetDescriptionItem(), GetSupplierItem()})
        fDialog->ClearItemText(item);
}

SQLiteSalesTable* SuspensionBracketsDetailView::MakeTable() const { return new SchrankAufhaenger; }

SQLiteSalesTable* SuspensionBracketsDetailViewCaps::MakeTable() const { return new SchrankAufhaengerAbdeckkappen; }

SQLiteSalesTable* SuspensionBracketsDetailViewRails::MakeTable() const { return new SchrankAufhaengerSchiene; }
