/*
 * Selects the connectors that fit a joint, in two stages. BuildQuery and BuildSupplierQuery let
 * the database narrow the rows by supplier and board thickness, and MatchesRecord then checks each
 * row for what the statement does not cover, running a bolt query of its own for some connector
 * types. SetParameters and SetModes supply the values that both stages share. Since rows are read
 * by column number and parameters are bound by position, the order of the columns and of the
 * params entries is part of the contract.
 */
#include "fittings/connectors/VerbinderFilter.h"

#include <cctype>
#include <cmath>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/hardware/GrundplatteBrowsers.h"

namespace {

TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

// The statement compares the thickness as written with two decimals.
double TwoDecimals(double value) { return std::round(value * 100.0) / 100.0; }

// Put in place of the supplier choice to get an empty list: it equals neither the text for all
// suppliers nor a supplier of the catalogue.
constexpr const char* kNoSupplier = "NONE";

// Shared by both queries behind one leading column, so a column number means the same in either
// result; supplier, for instance, is column 3 counted from 0.
constexpr const char* kSelectTail =
    "supplier_id, description, supplier, connectors.surface_distance, connectors.drilling_diameter, "
    "connectors.drilling_depth1, connectors.drilling2, connectors.drilling_depth2, connectors.drilling_distance, "
    "dowels.minimum_board_thickness, dowels.board_thickness, dowels.vertical_drilling_depth, dowels.double_headed, "
    "dowels.twin_dowel";

// The bracket of the last join stays open; each query closes it with the usage condition. Placed
// there and not in WHERE, that condition keeps connectors that are no favourites. The inner join
// drops connectors whose bolt series has no row in dowels.
constexpr const char* kFrom =
    " FROM connectors INNER JOIN connectors_sales ON connectors.id = connectors_sales.id INNER JOIN dowels ON "
    "connectors.series_bolt = dowels.series_bolt LEFT OUTER JOIN connectors_favorites ON "
    "(connectors_sales.supplier_id = connectors_favorites.id";

}  // namespace

VerbinderFilter::VerbinderFilter() : BeschlaegeFilter(-1, TXString()) {}

VerbinderFilter::VerbinderFilter(const TXString& supplier, const TXString& searchText, VerbinderListBrowserView* view,
                                 double firstThickness, int32_t usage)
    : BeschlaegeFilter(usage, TXString()), fSupplierChoice(supplier), fFirstThickness(firstThickness), fView(view)
{
    fSearchText = searchText;
}

// Members are copied one by one, so a field added to the class must be added here too, or copies
// silently get its default.
VerbinderFilter::VerbinderFilter(const VerbinderFilter& other)
    : BeschlaegeFilter(other),
      fSupplierChoice(other.fSupplierChoice),
      fFirstThickness(other.fFirstThickness),
      fExtraThickness(other.fExtraThickness),
      fView(other.fView),
      fBoltMode(other.fBoltMode),
      fExtraMode(other.fExtraMode),
      fModeFlag(other.fModeFlag),
      fSecondThickness(other.fSecondThickness),
      fMiddleThickness(other.fMiddleThickness),
      fBoltTable(other.fBoltTable),
      fConnectorTable(other.fConnectorTable),
      fJointAngle(other.fJointAngle),
      fJointKind(other.fJointKind)
{
}

void VerbinderFilter::SetParameters(const TXString& supplier, const TXString& searchText,
                                    VerbinderListBrowserView* view, double firstThickness, double extraThickness,
                                    int32_t extraMode, double secondThickness, double middleThickness, int32_t usage,
                                    double jointAngle, int32_t jointKind)
{
    fSupplierChoice = supplier;
    fSearchText = searchText;
    fView = view;
    fFirstThickness = firstThickness;
    fExtraThickness = extraThickness;
    fExtraMode = extraMode;
    fSecondThickness = secondThickness;
    fMiddleThickness = middleThickness;
    fUsage = usage;
    fJointAngle = jointAngle;
    fJointKind = jointKind;
    // Both modes fall back to their defaults here, so SetModes has to be called after
    // SetParameters.
    fBoltMode = BolzenFilter::kAnyThickness;
    fModeFlag = false;
    // For kind 'G' the two boards must be equally thick within the tolerance, whichever is the
    // thicker; otherwise no connector is offered.
    if (jointKind == 'G' && std::fabs(secondThickness - firstThickness) > kMitreThicknessTolerance)
        fSupplierChoice = kNoSupplier;
}

void VerbinderFilter::SetModes(int32_t boltMode, bool modeFlag)
{
    fBoltMode = boltMode;
    fModeFlag = modeFlag;
}

TXString VerbinderFilter::ConnectorIdOf(SQLiteCursor* cursor)
{
    return fConnectorTable.GetIdForOrderNumber(cursor->GetText(kOrderNumberColumn), fSupplier);
}

bool VerbinderFilter::MatchesRecord(SQLiteCursor* cursor)
{
    if (!cursor)
        return false;
    // Types compare ignoring case, as every catalogue key.
    char type = 0;
    // A result too narrow to hold the type column leaves type at 0, and the row then passes the
    // type checks below.
    if (cursor->GetColumnCount() > kTypeColumn) {
        const TXString text = cursor->GetText(kTypeColumn);
        if (!text.IsEmpty())
            type = char(std::toupper(static_cast<unsigned char>(text.GetAt(0))));
    }
    if (fJointKind == 'G' && type == 'S')
        return false;
    // Only types 'C' and 'P' depend on a bolt. They pass if at least one bolt suits the second and
    // middle thickness, the modes and the joint.
    if (type != 'C' && type != 'P')
        return true;
    BolzenFilter bolts(ConnectorIdOf(cursor), fSecondThickness, fMiddleThickness, cursor->GetText(kSupplierColumn),
                       fBoltMode, fUsage, fJointAngle, fJointKind);
    const SQLStatement statement = bolts.BuildQuery();
    BeschlaegeChecker checker(bolts);
    fBoltTable.Query(statement.sql, statement.params, checker);
    return checker.Found();
}

// Parameters are appended in the order of their question marks: usage, choice, all suppliers,
// choice, thickness, then those of the search text.
SQLStatement VerbinderFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT DISTINCT favorite, ";
    s.sql += kSelectTail;
    s.sql += kFrom;
    s.sql += " AND connectors_favorites.usage = ?)";
    s.params.emplace_back(UsageText());
    // With all suppliers chosen the first comparison is true for every row; otherwise the row's
    // own supplier decides.
    s.sql += " WHERE (? = ? OR supplier = ?)";
    s.params.insert(s.params.end(), {fSupplierChoice, AllSuppliers(), fSupplierChoice});
    s.sql += " AND ? >= connectors.min_board_thickness";
    // Rounding keeps tiny deviations from excluding a connector: 15.999 is compared as 16.00 and
    // meets a minimum of 16.
    s.params.emplace_back(TwoDecimals(fFirstThickness));
    // A joint angle other than 0 admits only types 'C' and 'S'.
    if (std::fabs(fJointAngle) > kAngleTolerance)
        s.sql += " AND (UPPER(connectors.connector_type) = 'C' OR UPPER(connectors.connector_type) = 'S')";
    // Comes after the other conditions because it continues the same statement and parameter list.
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    s.sql += " GROUP BY connectors_sales.supplier_id";
    return s;
}

// Leaves out the search text and the angle condition, so neither narrows this result. The
// connector type is appended at the end, which keeps the numbers of the columns before it.
SQLStatement VerbinderFilter::BuildSupplierQuery()
{
    SQLStatement s;
    s.sql = "SELECT DISTINCT supplier, ";
    s.sql += kSelectTail;
    s.sql += ", connectors.connector_type";
    s.sql += kFrom;
    s.sql += " AND connectors_favorites.usage = ?)";
    s.params.emplace_back(UsageText());
    s.sql += " WHERE (? = ? OR supplier = ?)";
    s.params.insert(s.params.end(), {fSupplierChoice, AllSuppliers(), fSupplierChoice});
    s.sql += " AND ? >= connectors.min_board_thickness";
    s.params.emplace_back(TwoDecimals(fFirstThickness));
    s.sql += " GROUP BY connectors_sales.supplier_id";
    return s;
}

// With the mode flag off and bolt mode 1, a connector whose id is in the bolt table is rejected
// before the general check. A null cursor skips this test and is rejected by the base class.
bool VerbinderKFAFilter::MatchesRecord(SQLiteCursor* cursor)
{
    if (cursor && !GetModeFlag() && GetBoltMode() == 1 && BoltTableHas(ConnectorIdOf(cursor)))
        return false;
    return VerbinderFilter::MatchesRecord(cursor);
}
