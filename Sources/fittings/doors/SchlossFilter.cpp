/*
 * Turns the choices made in the lock dialog into the parameterised SQL behind its lists. The
 * case-dependent lists share BuildLockQuery, which joins a component's sales rows to the lock case
 * stored by SetParentId or TakeCaseFromList, so that id has to be set before the query is built.
 * Cases, keys and guides assemble their own text. Placeholders are positional: values are pushed
 * in the order their question marks appear, so a clause and its parameter must move together.
 */
#include "fittings/doors/SchlossFilter.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/tables/SchlossTabellen.h"

namespace {

// The pattern with each "%s" replaced by the next of the names, in order.
TXString Format(const char* pattern, const TXString& a, const TXString& b = TXString(), const TXString& c = TXString())
{
    const TXString* names[] = {&a, &b, &c};
    TXString text;
    size_t next = 0;
    for (const char* p = pattern; *p; ++p) {
        // Inserted names are not scanned again, so a percent sign inside one stays as it is. A
        // fourth "%s" would be copied literally, since there are three names at most.
        if (p[0] == '%' && p[1] == 's' && next < 3) {
            text += *names[next++];
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

}  // namespace

// SchlossBaseFilter ----------------------------------------------------------------------------------

SchlossBaseFilter::SchlossBaseFilter(int32_t usage, const TXString& supplier)
    : BeschlaegeFilter(usage, supplier), fCaseTable(std::make_unique<SchlossKasten>())
{
}

// Defined here because the header only forward-declares SchlossKasten, and unique_ptr needs the
// complete type to delete it.
SchlossBaseFilter::~SchlossBaseFilter() = default;

BeschlaegeFilter* SchlossBaseFilter::TakeCaseFromList(SchlossBaseFilter* target, BeschlaegeListBrowserView& caseList)
{
    if (!target)
        return nullptr;
    const TXString supplier = caseList.GetSelectedSupplier();
    // The list's selected id serves as an order number here; the case table turns it, with the
    // supplier, into the catalogue id that the joins compare.
    target->SetParentId(fCaseTable->GetIdForOrderNumber(caseList.GetSelectedId(), supplier));
    target->SetSupplier(supplier);
    return target;
}

// Binds three values in text order: case id, usage, supplier. Table and column names are written
// into the text, so they must come from code such as the BuildQuery overrides, not from input.
SQLStatement SchlossBaseFilter::BuildLockQuery(const TXString& table, const TXString& relationColumn,
                                               const TXString& extraColumns, const TXString& restriction) const
{
    const TXString sales = table + "_sales";
    const TXString favorites = table + "_favorites";
    SQLStatement s;
    s.sql = Format("SELECT favorite, supplier_id, description, supplier %s FROM %s", extraColumns, sales);
    s.sql += Format(" INNER JOIN %s ON '%s'.id = '%s'.id", table, table, sales);
    // The case is matched by its id alone and not through the component, which makes its columns
    // available to the conditions that follow. An id that matches no case leaves the list empty.
    s.sql += " INNER JOIN lockcases ON lockcases.id = ?";
    s.params.emplace_back(fParentId);
    // With set_barrel, a case that names one barrel yields that barrel, and a case reading NONE
    // yields all barrels of the supplier. An empty column name drops the test, as for rods.
    if (!relationColumn.IsEmpty())
        s.sql += Format(" AND (lockcases.'%s' = '%s'.id OR lockcases.'%s' = 'NONE')", relationColumn, table,
                        relationColumn);
    s.sql += Format(" LEFT OUTER JOIN %s ON '%s'.id = '%s'.supplier_id", favorites, favorites, sales);
    // The usage belongs to the join condition: in the WHERE clause it would drop the articles that
    // have no favourite entry.
    s.sql += Format(" AND '%s'.usage = ?", favorites);
    s.params.emplace_back(UsageText());
    s.sql += restriction;
    // A restriction brings its own WHERE, so the supplier test must then continue with AND.
    s.sql += restriction.IsEmpty() ? " WHERE supplier = ?" : " AND supplier = ?";
    s.params.emplace_back(fSupplier);
    return s;
}

SQLStatement SchlossEinsaetzeFilter::BuildQuery() { return BuildLockQuery("lockbarrels", "set_barrel", "", ""); }

SQLStatement SchlossRosettenFilter::BuildQuery() { return BuildLockQuery("lockcollars", "set_collar", "", ""); }

SQLStatement SchlossSchliessBlechFilter::BuildQuery() { return BuildLockQuery("lockkeepers", "set_keeper", "", ""); }

SQLStatement SchlossStangeFilter::BuildQuery()
{
    // The restriction tests the joined case and not the rod, so the supplier's rods are listed
    // either all together or not at all.
    return BuildLockQuery("lockrods", "", "rod_amount", " WHERE lockcases.rod_amount != '0'");
}

SQLStatement SchlossStangenbolzenFilter::BuildQuery()
{
    return BuildLockQuery("lockrodanchors", "set_rodanchor", ", length_rod", "");
}

// SchlossFanghakenFilter -----------------------------------------------------------------------------

SchlossFanghakenFilter::SchlossFanghakenFilter(int32_t usage, const TXString& supplier, bool left, bool hookFlag)
    : SchlossBaseFilter(usage, supplier), fLeft(left), fHookFlag(hookFlag)
{
}

// A hook without its rod holds nothing: a pair hook too.
bool SchlossFanghakenFilter::AcceptsRow(SQLiteCursor*) { return fHookFlag; }

SQLStatement SchlossFanghakenFilter::BuildQuery()
{
    // The left list takes left hooks (hand 0), the right list right hooks and pairs (every hand but 0): a
    // pair is offered once.
    const TXString hand = fLeft ? "= '0'" : "<> '0'";
    // The hand is tested in addition to the case column, so a case reading NONE still gets no
    // right hooks in the left list.
    return BuildLockQuery("lockrodhook", fLeft ? "set_rodhookL" : "set_rodhookR", "",
                          Format(" WHERE lockrodhook.left0_right1_pair2 %s", hand));
}

// SchlossKastenFilter --------------------------------------------------------------------------------

SchlossKastenFilter::SchlossKastenFilter(int32_t usage, const TXString& supplier, const TXString& searchText,
                                         int32_t direction, BeschlaegeListBrowserView* /*view*/, bool noRods)
    : BeschlaegeFilter(usage, supplier), fDirection(direction), fNoRods(noRods)
{
    fSearchText = searchText;
}

// Pushes the usage for the question mark in the returned text, so call it before binding anything
// that stands later in the statement.
TXString SchlossKastenFilter::CommonJoins(SQLParams& params) const
{
    params.emplace_back(UsageText());
    return " INNER JOIN lockcases ON lockcases.id = lockcases_sales.id"
           " LEFT OUTER JOIN lockcases_favorites ON lockcases_favorites.id = lockcases_sales.supplier_id"
           " AND lockcases_favorites.usage = ?";
}

SQLStatement SchlossKastenFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT favorite, supplier_id, description, supplier, direction, height, width, thickness, "
            "lock_measure FROM lockcases_sales";
    s.sql += CommonJoins(s.params);
    // Cases stored with direction '0' fit either hand. Direction code 2 binds "R" and adds the
    // right-hand cases; code 1 binds "L".
    s.sql += " WHERE (direction = '0' OR direction = ?)";
    s.params.emplace_back(TXString(fDirection == kRightHand ? "R" : "L"));
    // The second comparison sets the chosen supplier against the "all suppliers" label. When they
    // are equal it holds for every row and the supplier no longer restricts the list.
    s.sql += " AND (supplier = ? OR ? = ?)";
    s.params.insert(s.params.end(), {fSupplier, fSupplier, GetControlString(kCtlAllSuppliers)});
    if (fUsage == kDrawerUsage || fNoRods)
        s.sql += " AND rod_amount = '0'";
    // Stays last so that whatever the search clause binds follows the parameters above.
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

// Applies neither direction, supplier nor search text, so the supplier choice does not shrink with
// the current selection. A supplier with several sales rows comes back several times.
SQLStatement SchlossKastenFilter::BuildSupplierQuery()
{
    SQLStatement s;
    s.sql = "SELECT supplier, supplier_id, description, supplier FROM lockcases_sales";
    s.sql += CommonJoins(s.params);
    return s;
}

// SchlossSchluesselFilter ----------------------------------------------------------------------------

SchlossSchluesselFilter::SchlossSchluesselFilter(int32_t usage, const TXString& supplier, const TXString& barrelId)
    : BeschlaegeFilter(usage, supplier), fBarrelId(barrelId)
{
}

SQLStatement SchlossSchluesselFilter::BuildQuery()
{
    // A chosen barrel wins over the case.
    SQLStatement s;
    s.sql = "SELECT favorite, supplier_id, description, supplier FROM lockkeys_sales"
            " INNER JOIN lockkeys ON lockkeys.id = lockkeys_sales.id";
    // The barrel id is bound twice, once for the barrel and once for its key relation, ahead of
    // usage and supplier. With neither barrel nor case, no relation is joined and all keys of the
    // supplier remain.
    if (!fBarrelId.IsEmpty()) {
        s.sql += " INNER JOIN lockbarrels ON lockbarrels.id = ?"
                 " INNER JOIN lockrelationbarrelkey ON lockrelationbarrelkey.barrelid = ?"
                 " AND lockrelationbarrelkey.keyid = lockkeys.id";
        s.params.insert(s.params.end(), {fBarrelId, fBarrelId});
    } else if (!fCaseId.IsEmpty()) {
        s.sql += " INNER JOIN lockrelationcasekey ON lockrelationcasekey.caseid = ?"
                 " AND lockrelationcasekey.keyid = lockkeys.id";
        s.params.emplace_back(fCaseId);
    }
    s.sql += " LEFT OUTER JOIN lockkeys_favorites ON lockkeys_favorites.id = lockkeys_sales.supplier_id"
             " AND lockkeys_favorites.usage = ?";
    s.params.emplace_back(UsageText());
    s.sql += " WHERE supplier = ?";
    s.params.emplace_back(fSupplier);
    return s;
}

// SchlossStangenfuehrungFilter -----------------------------------------------------------------------

SQLStatement SchlossStangenfuehrungFilter::BuildQuery()
{
    // Guides do not depend on the lock case, so just usage and supplier are bound, in that order.
    SQLStatement s;
    s.sql = "SELECT favorite, supplier_id, description, supplier, width, height, depth FROM lockrodguides_sales"
            " INNER JOIN lockrodguides ON lockrodguides.id = lockrodguides_sales.id"
            " LEFT OUTER JOIN lockrodguides_favorites ON lockrodguides_favorites.id = lockrodguides_sales.supplier_id"
            " AND lockrodguides_favorites.usage = ?";
    s.params.emplace_back(UsageText());
    s.sql += " WHERE supplier = ?";
    s.params.emplace_back(fSupplier);
    return s;
}
