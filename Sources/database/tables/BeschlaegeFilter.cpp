/*
 * Assembles SELECT statements for caps, drawer runners and hinges, and passes the rows a filter
 * accepts on to the list's presenter. SQL text and bound values grow side by side, so a condition
 * must add its values at the point where its question marks enter the text. The search clause
 * reads the select list of the statement built so far and is therefore appended after the other
 * conditions, just before any GROUP BY. Favourites are joined with the usage inside the ON
 * condition, which keeps articles that are no favourite in the result.
 */
#include "database/tables/BeschlaegeFilter.h"

#include <cmath>

#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/SQLPresenter.h"

namespace {

constexpr const char* kToleranceKey = "TopfabstandFilterToleranz";
constexpr const char* kMiscellaneousFile = "Miscellaneous.txt";
constexpr double kDefaultTolerance = 1.5;

// The choice text that stands for every supplier. The statements compare it with the user's choice
// inside the SQL, so both must come from the same resource string.
TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

// Values the statements compare with two decimals are bound as they would be written with "%.2f".
double TwoDecimals(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

// Cuts the select list out of the statement and splits it at its commas, making one LIKE test per
// column. The list must hold plain column names: a function call with a comma in it would be cut
// in two, and an alias would end up inside the condition. The patterns go to the end of params, so
// the caller must append the returned clause behind everything already bound.
TXString BuildSearchClause(const TXString& searchText, const TXString& statement, SQLParams& params)
{
    if (searchText.IsEmpty() || searchText == kSearchIgnore)
        return TXString();
    // The nine characters of "DISTINCT " are skipped because the word is no part of the first
    // column. Without DISTINCT the list starts after the first blank, that is behind SELECT.
    size_t start = statement.Find("DISTINCT ");
    if (start != TXString::npos) {
        start += 9;
    } else {
        start = statement.Find(' ');
        start = start == TXString::npos ? statement.GetLength() : start + 1;
    }
    // The first FROM after the list ends it, so a column name containing those capitals would cut
    // the list short.
    size_t end = statement.Find("FROM", start);
    if (end == TXString::npos)
        end = statement.GetLength();
    const TXString selectList = statement.Mid(start, end - start);

    TXString clause = " AND ( ";
    size_t from = 0;
    bool first = true;
    const TXString pattern = "%" + searchText + "%";
    while (from <= selectList.GetLength()) {
        size_t comma = selectList.Find(',', from);
        if (comma == TXString::npos)
            comma = selectList.GetLength();
        if (!first)
            clause += " OR ";
        // For "SELECT DISTINCT supplier FROM ..." this makes a single test and one pattern; a list
        // of nine columns makes nine of each. A column listed twice is tested twice, which keeps
        // the number of question marks and patterns equal.
        clause += " ( " + selectList.Mid(from, comma - from) + " LIKE ? " + " ) ";
        params.emplace_back(pattern);
        first = false;
        from = comma + 1;
    }
    clause += " ) ";
    return clause;
}

// BeschlaegeFilter -----------------------------------------------------------------------------------

bool BeschlaegeFilter::RepeatsPreviousRow(SQLiteCursor* cursor, bool ignoreCase)
{
    // Needs the order number as the second column of the filter's select list, behind the
    // favourite.
    const TXString id = cursor->GetText(1);
    bool repeated = false;
    if (fSeenIds.GetSize() > 0) {
        const TXString& previous = fSeenIds.GetAt(fSeenIds.GetSize() - 1);
        repeated = ignoreCase ? previous.EqualNoCase(id.view()) : previous.EqualExact(id.view());
    }
    // The id is stored for repeated rows too, so the comparison is with the last row offered, not
    // the last one shown. Ids A, A, B, A give false, true, false, false: only neighbouring repeats
    // are caught.
    fSeenIds.Append(id);
    return repeated;
}

TXString BeschlaegeFilter::UsageText() const
{
    TXString text;
    text << fUsage;
    return text;
}

int BeschlaegeFiller::ProcessRow(SQLiteCursor* cursor)
{
    // The filter is asked exactly once per row, because AcceptsRow may record the row's id; a
    // second call for the same row would see it as a repeat.
    if (fFilter.AcceptsRow(cursor))
        fPresenter.ProcessRow(cursor);
    return 0;
}

// AbdeckkappenFilter ---------------------------------------------------------------------------------

SQLStatement AbdeckkappenFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT favorite, caps_sales.supplier_id, caps_sales.description, caps_sales.supplier FROM caps_sales "
            "INNER JOIN caps ON caps_sales.id = caps.id INNER JOIN connectors ON caps.caps_series = "
            "connectors.caps_series LEFT OUTER JOIN caps_favorites ON (caps_sales.supplier_id = caps_favorites.id";
    // Closes the bracket opened in the join. As part of ON, the usage only decides whether a
    // favourite is found; in WHERE it would drop caps that have none.
    s.sql += " AND caps_favorites.usage = ?)";
    s.params.emplace_back(UsageText());
    s.sql += " WHERE connectors.id = ?";
    s.params.emplace_back(fConnectorId);
    // An empty supplier adds no condition, so caps of all suppliers are listed.
    if (!fSupplier.IsEmpty()) {
        s.sql += " AND (caps_sales.supplier = ?)";
        s.params.emplace_back(fSupplier);
    }
    return s;
}

// AuszuegeFilter -------------------------------------------------------------------------------------

AuszuegeFilter::AuszuegeFilter(const TXString& supplierChoice, const TXString& searchText,
                               AuszuegeListBrowserView* /*view*/, int32_t typeLetter, double clearHeight,
                               double unitDepth, double /*requestedLength*/, bool /*optionFlag*/, int32_t usage)
    : BeschlaegeFilter(usage, TXString()),
      fSupplierChoice(supplierChoice),
      fTypeLetter(typeLetter),
      fClearHeight(clearHeight),
      fUnitDepth(unitDepth)
{
    // Set in the body because the text is a member of the base class, whose constructor takes only
    // usage and supplier.
    fSearchText = searchText;
}

TXString AuszuegeFilter::AppendRunnerConditions(SQLParams& params) const
{
    // Unknown letters keep this text as their type, so the statement stays valid and the list
    // comes out empty instead of showing runners of all types.
    TXString type = kSearchIgnore;
    switch (fTypeLetter) {
    case 'S': case 'N': case 'U': case 'Z': case 'I':
        type = TXString(1, char(fTypeLetter));
        break;
    default:
        break;
    }
    params.emplace_back(type);
    // Depth before height, as in the returned text. A unit 500 deep takes a runner that needs 470,
    // but not one that needs 520.
    params.emplace_back(TwoDecimals(fUnitDepth));
    params.emplace_back(TwoDecimals(fClearHeight));
    return " AND type_drawer = ? AND min_unit_depth <= ? AND min_clear_height <= ?";
}

SQLStatement AuszuegeFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT DISTINCT favorite, supplier_id, description, supplier, slider_length, hardware_width, "
            "hardware_height, max_drawer_depth, min_clear_height FROM sliders INNER JOIN sliders_sales ON "
            "sliders.id = sliders_sales.id LEFT OUTER JOIN sliders_favorites ON (sliders_sales.supplier_id = "
            "sliders_favorites.id AND sliders_favorites.usage = ?) WHERE (? = ? OR supplier = ?)";
    // The choice is bound twice: once against the all-suppliers text, which makes the bracket true
    // for every row, and once as a supplier name.
    s.params = {UsageText(), fSupplierChoice, AllSuppliers(), fSupplierChoice};
    s.sql += AppendRunnerConditions(s.params);
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    s.sql += " GROUP BY sliders_sales.supplier_id";
    return s;
}

SQLStatement AuszuegeFilter::BuildSupplierQuery()
{
    // Binds no usage, since no favourites are joined. The search clause is built from this select
    // list, so the text is matched against the supplier's name alone.
    SQLStatement s;
    s.sql = "SELECT DISTINCT supplier FROM sliders, sliders_sales WHERE sliders.id = sliders_sales.id AND "
            "(? = ? OR supplier = ?)";
    s.params = {fSupplierChoice, AllSuppliers(), fSupplierChoice};
    s.sql += AppendRunnerConditions(s.params);
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

// BaenderFilter --------------------------------------------------------------------------------------

BaenderFilter::BaenderFilter(BaenderListBrowserView* /*view*/, const TXString& supplierChoice,
                             const TXString& searchText, double doorOverlay, double openingAngle,
                             int32_t /*hingeSide*/, int32_t usage, double cupDistance)
    : BeschlaegeFilter(usage, TXString()),
      fSupplierChoice(supplierChoice),
      fDoorOverlay(doorOverlay),
      fOpeningAngle(openingAngle),
      fCupDistance(cupDistance),
      fTolerance(ReadTolerance())
{
    fSearchText = searchText;
}

double BaenderFilter::ReadTolerance()
{
    // The text is tested first so that a missing file and an empty entry both give 1.5. The
    // constructor calls this once, so a changed setting reaches only filters made afterwards.
    LWConfigurationsReader reader(kMiscellaneousFile, false);
    if (!reader.IsLoaded() || reader.GetTextDefault(kToleranceKey, TXString()).IsEmpty())
        return kDefaultTolerance;
    return reader.GetDimensionDefault(kToleranceKey, kDefaultTolerance);
}

// The three hinge queries differ only in the first column. The search clause covers that column as
// well, so a search text is matched against slightly different columns in each.
SQLStatement BaenderFilter::Build(const char* firstColumn) const
{
    SQLStatement s;
    s.sql = TXString("SELECT DISTINCT ") + firstColumn + ", " +
            "hinges_sales.supplier_id, hinges_sales.description, hinges_sales.supplier, hinges.usage_angle, "
            "hinges.door_gap, hinges.flap_allowed, hinges.usage_angle, hinges.unit_side_shape, "
            "hinges.group_link_type, hinges.id, hinges.cup_distance, hingesplatesdims.cup_distance, "
            "hingesplatesdims.group_hinge, hingesplatesdims.door_overlay, mountingplates_sales.supplier, "
            "mountingplates.drilling_diameter, mountingplates.drilling_depth, mountingplates.distance, "
            "hingesplatesdims.cup_distance, hingesplatesdims.door_overlay";
    s.sql += " FROM hinges INNER JOIN hinges_sales ON hinges.id = hinges_sales.id INNER JOIN hingesplatesdims ON "
             "hingesplatesdims.group_hinge = hinges.group_link_type INNER JOIN mountingplates ON "
             "(hinges.group_link_type = hingesplatesdims.group_hinge AND mountingplates.group_mountingplates = "
             "hingesplatesdims.group_mountingplate) INNER JOIN mountingplates_sales ON mountingplates.id = "
             "mountingplates_sales.id LEFT OUTER JOIN hinges_favorites ON (hinges_favorites.id = "
             "hinges_sales.supplier_id";
    s.sql += " AND hinges_favorites.usage = ?)";
    s.params.emplace_back(UsageText());
    s.sql += " WHERE (? = ? OR hinges_sales.supplier = ?)";
    s.params.insert(s.params.end(), {fSupplierChoice, AllSuppliers(), fSupplierChoice});
    // The plate's cup distance may lie below the wanted one by up to the tolerance, but never
    // above it: 5 with a tolerance of 1.5 accepts 3.5 to 5.
    s.sql += " AND (((? - hingesplatesdims.cup_distance) <= ?) AND ((? - hingesplatesdims.cup_distance) >= 0))";
    s.params.insert(s.params.end(), {TwoDecimals(fCupDistance), TwoDecimals(fTolerance), TwoDecimals(fCupDistance)});
    // A hinge is made for the angle between the door and its plate's face (90 on a square side).
    s.sql += " AND (abs (hinges.usage_angle - ?) < 0.5) ";
    s.params.emplace_back(fOpeningAngle);
    s.sql += " AND mountingplates_sales.supplier = hinges_sales.supplier";
    const double overlay = TwoDecimals(fDoorOverlay);
    // The overlay window is one-sided too: 16 accepts 15 to 16. The value is bound three times,
    // first for the test against kAnyOverlay, which turns the window off.
    s.sql += " AND ((? = -99) OR ( (((? - hingesplatesdims.door_overlay) <= 1) AND "
             "((? - hingesplatesdims.door_overlay) >= 0)) ))";
    s.params.insert(s.params.end(), {overlay, overlay, overlay});
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    // A hinge can match several mounting plates; grouping leaves one row per order number.
    s.sql += " GROUP BY hinges_sales.supplier_id";
    return s;
}
