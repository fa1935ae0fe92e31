/*
 * Builds the statements that list drawer profiles for a runner, and front fixtures for a runner
 * and a profile. The constructors look up the group names once, and BuildQuery later binds them
 * together with usage and supplier. The values are bound by position, so each parameter list must
 * follow the order of the question marks in its statement.
 */
#include "database/views/DrawerSideFilters.h"

#include "database/tables/Auszuege.h"
#include "database/tables/FittingsTables.h"

// StahlzargenFilter ----------------------------------------------------------------------------------

StahlzargenFilter::StahlzargenFilter(const TXString& runnerId, const TXString& supplier, int32_t usage)
    : BeschlaegeFilter(usage, supplier), fRunnerId(runnerId)
{
    // The group is read only at construction, so another runner needs a new filter.
    Auszuege runners;
    if (!runnerId.IsEmpty() && runners.FindById(runnerId))
        fRunnerGroup = runners.GetText(Auszuege::kDrawerSideGroup);
}

SQLStatement StahlzargenFilter::BuildQuery()
{
    SQLStatement s;
    // The outer join keeps profiles that are no favourites, and the grouping leaves one row for
    // each order number. The inner join on the runner's id yields no rows at all if the runner is
    // unknown.
    s.sql = "SELECT DISTINCT favorite, drawerprofiles_sales.supplier_id, drawerprofiles_sales.description, "
            "drawerprofiles_sales.supplier"
            " FROM drawerprofiles INNER JOIN drawerprofiles_sales ON drawerprofiles.id = drawerprofiles_sales.id"
            " INNER JOIN sliders ON sliders.id = ?"
            " INNER JOIN sliderdrawerprofiles ON sliderdrawerprofiles.group_profiles = drawerprofiles.ignore_group_csd"
            " LEFT OUTER JOIN drawerprofiles_favorites ON (drawerprofiles_favorites.id = "
            "drawerprofiles_sales.supplier_id AND drawerprofiles_favorites.usage = ?)"
            " WHERE drawerprofiles_sales.supplier = ? AND sliderdrawerprofiles.group_sliders = ?"
            " GROUP BY drawerprofiles_sales.supplier_id";
    // Marks in the joins come before those of the WHERE clause: runner id, usage, supplier, runner
    // group.
    s.params = {fRunnerId, UsageText(), fSupplier, fRunnerGroup};
    return s;
}

// FrontbefestigungenFilter ---------------------------------------------------------------------------

FrontbefestigungenFilter::FrontbefestigungenFilter(const TXString& supplier, const TXString& runnerId,
                                                   const TXString& profileId, int32_t usage)
    : BeschlaegeFilter(usage, supplier), fRunnerId(runnerId), fProfileId(profileId)
{
    Auszuege runners;
    if (!runnerId.IsEmpty() && runners.FindById(runnerId))
        fSliderGroup = runners.GetText(Auszuege::kGroup);
    Zargen profiles;
    if (!profileId.IsEmpty() && profiles.FindById(profileId))
        fProfileGroup = profiles.GetText(Zargen::kProfileGroup);
}

// The join returns a fixture once for each matching drilling row; repeats that follow one another
// are dropped here rather than in the statement.
bool FrontbefestigungenFilter::AcceptsRow(SQLiteCursor* cursor) { return !RepeatsPreviousRow(cursor, true); }

SQLStatement FrontbefestigungenFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT favorite, frontfixtures_sales.supplier_id, frontfixtures_sales.description, "
            "frontfixtures_sales.supplier"
            " FROM frontfixtures INNER JOIN frontfixtures_sales ON frontfixtures.id = frontfixtures_sales.id"
            " INNER JOIN frontfixturedrillings ON (frontfixturedrillings.frontfixtureid = frontfixtures.id AND "
            "frontfixturedrillings.slidergroup = ?)"
            " INNER JOIN drawerprofiles ON (drawerprofiles.id = ? AND frontfixturedrillings.frontfixtureid = "
            "frontfixtures.id AND frontfixturedrillings.profilegroup = ?)"
            " LEFT OUTER JOIN frontfixtures_favorites ON (frontfixtures_favorites.id = frontfixtures_sales.supplier_id "
            "AND frontfixtures_favorites.usage = ?)"
            " WHERE frontfixtures_sales.supplier = ?";
    // The order is slider group, profile id, profile group, usage, supplier. A mark added to a
    // join needs its value inserted at the same place here, or the later values shift.
    s.params = {fSliderGroup, fProfileId, fProfileGroup, UsageText(), fSupplier};
    return s;
}
