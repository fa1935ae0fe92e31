/*
 * Builds the query for shelf supports that fit a given board thickness, hole diameter and grid
 * spacing. Supplier and search conditions are appended to a fixed statement, each together with
 * its bound values.
 */
#include "database/views/FachbodenTraegerFilter.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

namespace {

// How far a support's drilling grid diameter may lie from the unit's hole diameter.
constexpr double kDiameterTolerance = 0.5;

}  // namespace

FachbodenTraegerFilter::FachbodenTraegerFilter(const TXString& searchText, const TXString& supplier, int32_t usage)
    : BeschlaegeFilter(usage, supplier)
{
    fSearchText = searchText;
}

// Call this before BuildQuery; otherwise the defaults of 19, 5 and 32 decide which supports are
// listed.
void FachbodenTraegerFilter::SetDrillingGrid(double boardThickness, double holeDiameter, double gridSpacing)
{
    fBoardThickness = boardThickness;
    fHoleDiameter = holeDiameter;
    fGridSpacing = gridSpacing;
}

SQLStatement FachbodenTraegerFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT favorite, supplier_id, description, supplier, shelfoffsetheight, shelfgap, drillinggriddiameter "
            "FROM shelfstuds_sales INNER JOIN shelfstuds ON shelfstuds.id = shelfstuds_sales.id LEFT OUTER JOIN "
            "shelfstuds_favorites ON (shelfstuds_favorites.id = shelfstuds_sales.supplier_id AND "
            "shelfstuds_favorites.usage = ?)"
            " WHERE (? - ? <= drillinggriddiameter AND ? + ? >= drillinggriddiameter) AND min_board_thickness <= ? "
            "AND max_board_thickness >= ? AND (griddistance = 0 OR griddistance = ?)";
    // Diameter and tolerance are bound twice, for the lower and the upper limit: a hole of 5.0
    // accepts 4.5 to 5.5, both included. The thickness is also bound twice, for minimum and
    // maximum.
    s.params = {UsageText(),    fHoleDiameter,   kDiameterTolerance, fHoleDiameter, kDiameterTolerance,
                fBoardThickness, fBoardThickness, fGridSpacing};
    // The clause and its value are added together so that marks and parameters stay in step.
    if (fSupplier != GetControlString(kCtlAllSuppliers)) {
        s.sql += " AND supplier = ?";
        s.params.push_back(fSupplier);
    }
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

SQLStatement FachbodenTraegerFilter::BuildSupplierQuery()
{
    SQLStatement s;
    s.sql = "SELECT supplier, description, supplier_id FROM shelfstuds_sales";
    return s;
}
