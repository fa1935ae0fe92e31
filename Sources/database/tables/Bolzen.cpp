/*
 * Handles dowels and their sockets: fills fitting records from the tables, decides whether a dowel
 * fits a joint, and builds the queries of both lists. DowelFitsJoint holds the fit rule; one
 * wrapper feeds it from a filled record, the other from a query row. The dowel list narrows in two
 * stages, first in SQL by connector, angle and whole thicknesses, then row by row through the
 * rule. The record wrapper relies on the fields that Bolzen::FillFittingRecord writes, so the two
 * must change together.
 */
#include "database/tables/Bolzen.h"

#include <cmath>
#include <cstdlib>

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

// The tolerance of the thickness steps of the fit rule.
constexpr double kThicknessTolerance = 0.5;
// Angles closer than this to the reference count as equal.
constexpr double kAngleTolerance = 0.2;

}  // namespace

// Bolzen ---------------------------------------------------------------------------------------------

Bolzen::Bolzen() : SQLiteFavoriteSalesTable("dowels")
{
    SetDataFileName(GetNameString(kNameDowelsFile));
    SetDataFolder(FittingsFolder());
}

TXString Bolzen::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Bolzen::GetFieldName() not implemented");
    return TXString();
}

bool Bolzen::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                               FittingRecord* record)
{
    // The lookup runs even without a record; only the copying depends on both.
    const bool found = FindByIdSupplier(articleId, orderNumber, supplier);
    if (!found || !record)
        return false;
    record->SetDescription(GetDescription());
    // D31, D14, D25, C3, D29 and the first accessory letter are read back by DowelRecordFitsJoint.
    // Moving one of these values to another field would make that check judge the wrong number.
    record->SetD31(GetDouble(kMinimumBoardThickness));
    record->SetD14(GetDouble(kBoardThickness));
    record->SetD15(GetDouble(kConnectorDistance));
    record->SetSideDrillDepth(GetDouble(kHorizontalDepth));
    record->SetEndDrillDepth(GetDouble(kHorizontalDiameter));
    record->SetC3(GetChar(kDoubleHeaded));
    record->SetD25(GetDouble(kVerticalDepth));
    record->SetD26(GetDouble(kVerticalDiameter));
    record->SetD27(GetDouble(kHeadHeight));
    record->SetT16(GetText(kSymbolName));
    record->SetT17(GetText(kSalesText));
    record->SetD29(GetDouble(kAngle));
    // Holds the number 1 or 0 rather than a letter; the record check tests it against 0.
    record->SetFirstAccessoryLetter(GetInt(kTwin) != 0 ? 1 : 0);
    record->SetD30(GetDouble(kLength));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// BolzenMuffen ---------------------------------------------------------------------------------------

BolzenMuffen::BolzenMuffen() : SQLiteTable("dowelsockets")
{
    // A plain table without prices: it pairs bolt ids with socket ids, and MuffenFilter joins it
    // to find the sockets of a bolt.
    SetDataFileName(GetNameString(kNameDowelSocketsFile));
    SetDataFolder(FittingsFolder());
}

// Muffen ---------------------------------------------------------------------------------------------

Muffen::Muffen() : SQLiteFavoriteSalesTable("sockets")
{
    SetDataFileName(GetNameString(kNameSocketsFile));
    SetDataFolder(FittingsFolder());
}

TXString Muffen::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Muffen::GetFieldName() not implemented");
    return TXString();
}

bool Muffen::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                               FittingRecord* record)
{
    // The lookup comes first here too, so it runs even when there is no record to fill.
    if (!FindByIdSupplier(articleId, orderNumber, supplier) || !record)
        return false;
    record->SetDescription(GetDescription());
    record->SetD15(GetDouble(kDrillingDepth));
    record->SetD25(GetDouble(kDiameter));
    record->SetT16(GetText(kSymbolName));
    record->SetF1(GetInt(kDoubleSided) != 0 ? 1 : 0);
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// The fit rule ---------------------------------------------------------------------------------------

bool DowelFitsJoint(double secondThickness, double firstThickness, double minimumBoardThickness,
                    double boardThickness, double verticalDrillingDepth, bool doubleHeaded, double dowelAngle,
                    double jointAngle, bool twin, int32_t jointLetter)
{
    // The second thickness is the first argument, ahead of the first thickness; both are doubles,
    // so a swap would go unnoticed. Twin dowels go only with joint letter 'G', and that letter
    // takes nothing but twin dowels.
    const bool twinJoint = jointLetter == 'G';
    bool fits = twin == twinJoint;
    // A twin dowel takes the other branch even when it is double-headed.
    if (doubleHeaded && !twin) {
        // A double-headed dowel must match the second board: made for 19, it fits 19.4 but not
        // 19.6. A thickness near 0 is refused, and the first thickness plays no part.
        if (std::fabs(secondThickness) < kThicknessTolerance ||
            std::fabs(secondThickness - boardThickness) > kThicknessTolerance)
            fits = false;
    } else {
        // The second board must be at least twice as thick as the vertical drilling is deep: a
        // depth of 12 needs 24, so 19 is refused. A thickness of exactly 0 skips this test.
        if (secondThickness != 0 && secondThickness < 2 * verticalDrillingDepth)
            fits = false;
        if (firstThickness > 0 && firstThickness < minimumBoardThickness)
            fits = false;
        // A dowel with a board thickness of its own wants the first board within 0.5 of it; a
        // value of 0 leaves only the minimum above.
        if (boardThickness > 0 && std::fabs(boardThickness - firstThickness) > kThicknessTolerance)
            fits = false;
    }
    // A right-angled joint needs a dowel without angle, any other joint one with an angle; a 60-degree
    // dowel fits every joint.
    if (fits) {
        const bool rightAngled = std::fabs(jointAngle - 90) < kAngleTolerance;
        const bool angled = std::fabs(dowelAngle) > kAngleTolerance;
        // The two flags must differ: joint 90 with dowel 0 fits, 90 with 45 does not, 45 with 45
        // fits, 45 with 0 does not. A joint of 90.1 still counts as right-angled.
        fits = rightAngled != angled || std::fabs(dowelAngle - 60) < 0.00001;
    }
    // Stands last because it overrides every test above, including twin and angle. Both
    // thicknesses must be exactly -1; a single -1 goes through the normal tests.
    if (secondThickness == -1 && firstThickness == -1)
        fits = true;
    return fits;
}

bool DowelRecordFitsJoint(double secondThickness, double firstThickness, int32_t /*thicknessMode*/,
                          const FittingRecord& record, double jointAngle, int32_t jointLetter)
{
    // C3 is compared with the digit '0', not with the number 0, because the fill copies the
    // column's character.
    return DowelFitsJoint(secondThickness, firstThickness, record.GetD31(), record.GetD14(), record.GetD25(),
                          record.GetC3() != '0', record.GetD29(), jointAngle, record.GetFirstAccessoryLetter() != 0,
                          jointLetter);
}

bool DowelRowFitsJoint(SQLiteCursor* cursor, double secondThickness, double firstThickness, int32_t /*thicknessMode*/,
                       int16_t minimumColumn, int16_t boardColumn, int16_t verticalColumn, int16_t doubleHeadedColumn,
                       int16_t twinColumn, int32_t jointLetter)
{
    if (!cursor)
        return false;
    // Read as text and converted, so an empty column gives 0 and counts as single-headed.
    const bool doubleHeaded = std::atoi(cursor->GetText(doubleHeadedColumn).c_str()) != 0;
    // The fixed angles 0 and 90 always pass the angle test. Rows are therefore judged by thickness
    // and twin only; the angle has already been handled in BolzenFilter::BuildQuery.
    return DowelFitsJoint(secondThickness, firstThickness, cursor->GetDouble(minimumColumn),
                          cursor->GetDouble(boardColumn), cursor->GetDouble(verticalColumn), doubleHeaded, 0, 90,
                          cursor->GetInt(twinColumn) != 0, jointLetter);
}

// BolzenFilter ---------------------------------------------------------------------------------------

BolzenFilter::BolzenFilter(const TXString& connectorId, double firstThickness, double secondThickness,
                           const TXString& supplier, int32_t thicknessMode, int32_t usage, double jointAngle,
                           int32_t jointLetter)
    : BeschlaegeFilter(usage, supplier),
      fConnectorId(connectorId),
      fFirstThickness(firstThickness),
      fSecondThickness(secondThickness),
      fThicknessMode(thicknessMode),
      fJointAngle(jointAngle),
      fJointLetter(jointLetter)
{
}

bool BolzenFilter::AcceptsRow(SQLiteCursor* cursor)
{
    // The column constants refer to the select list of BuildQuery, so reordering that list means
    // changing them as well.
    return DowelRowFitsJoint(cursor, fSecondThickness, fFirstThickness, fThicknessMode, kMinimumColumn, kBoardColumn,
                             kVerticalColumn, kDoubleHeadedColumn, kTwinColumn, fJointLetter);
}

SQLStatement BolzenFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT DISTINCT favorite, dowels_sales.supplier_id, dowels_sales.description, dowels_sales.supplier, "
            "connector_distance, horizontal_drilling_depth, horizontal_drilling_diameter, head_diameter, "
            "minimum_board_thickness, board_thickness, vertical_drilling_depth, double_headed, dowels.twin_dowel "
            "FROM dowels INNER JOIN dowels_sales ON dowels.id = dowels_sales.id "
            "INNER JOIN connectors ON dowels.series_bolt = connectors.series_bolt "
            "LEFT OUTER JOIN dowels_favorites ON (dowels_favorites.id = dowels_sales.supplier_id "
            "AND dowels_favorites.usage = ?)";
    s.params.emplace_back(UsageText());
    // Connector types compare ignoring case, as everywhere else.
    s.sql += " WHERE (dowels.head_diameter = connectors.bolthead_diameter OR connectors.bolthead_diameter = 0)";
    if (!fSupplier.IsEmpty()) {
        s.sql += " AND dowels_sales.supplier = ?";
        s.params.emplace_back(fSupplier);
    }
    s.sql += " AND connectors.id = ?";
    s.params.emplace_back(fConnectorId);
    // An angle near 0 is the plain case here, whereas DowelFitsJoint takes 90 as its reference.
    // The sign is dropped and the fraction cut off, so -45.7 asks for dowels up to at least 45.
    if (std::fabs(fJointAngle) > kAngleTolerance) {
        s.sql += " AND dowels.angle_max >= ?";
        s.params.emplace_back(int(std::fabs(fJointAngle)));
    } else {
        s.sql += " AND (dowels.angle_max <= 0.2 OR UPPER(connectors.connector_type) = 'S')";
    }
    if (fThicknessMode != kAnyThickness) {
        // Only mode 0 looks at the first thickness; the other modes that reach this point use the
        // second.
        const double thickness = fThicknessMode == 0 ? fFirstThickness : fSecondThickness;
        const int whole = int(thickness);
        const int half = int(thickness / 2);
        // A second thickness of 38 admits double-headed dowels made for 38 and single-headed ones
        // made for up to 19, half the board.
        if (fThicknessMode == 1 || fThicknessMode == 4) {
            s.sql += " AND ((double_headed = 1 AND board_thickness = ?) OR (double_headed = 0 AND board_thickness <= ?))";
            s.params.emplace_back(whole);
            s.params.emplace_back(half);
        } else {
            // Single-headed dowels only, either without a board thickness of their own or made for
            // exactly the whole number: 19.5 asks for 19, which the row check still accepts within
            // its 0.5.
            s.sql += " AND double_headed = 0 AND (board_thickness = 0 OR board_thickness = ?)";
            s.params.emplace_back(whole);
        }
    }
    // Grouping keeps one row per order number, although the joins may produce several.
    s.sql += " AND UPPER(connectors.connector_type) IN ('C', 'P') GROUP BY dowels_sales.supplier_id";
    return s;
}

// MuffenFilter ---------------------------------------------------------------------------------------

MuffenFilter::MuffenFilter(const TXString& boltId, const TXString& supplier, int32_t doubleSided, int32_t usage)
    : BeschlaegeFilter(usage, supplier), fBoltId(boltId), fDoubleSided(doubleSided)
{
}

SQLStatement MuffenFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT favorite, sockets_sales.supplier_id, sockets_sales.description, sockets_sales.supplier, "
            "drilling_depth, diameter FROM sockets INNER JOIN sockets_sales ON sockets.id = sockets_sales.id "
            "INNER JOIN dowelsockets ON dowelsockets.socket_id = sockets.id "
            "LEFT OUTER JOIN sockets_favorites ON (sockets_favorites.id = sockets_sales.supplier_id "
            "AND sockets_favorites.usage = ?";
    s.params.emplace_back(UsageText());
    // Inside the ON condition the supplier only limits which favourite is matched. The socket rows
    // themselves are limited in WHERE, which is why the supplier is bound a second time below.
    if (!fSupplier.IsEmpty()) {
        s.sql += " AND sockets_sales.supplier = ?";
        s.params.emplace_back(fSupplier);
    }
    s.sql += ") WHERE dowelsockets.bolt_id = ? AND sockets_sales.supplier = ? AND sockets.double_sided = ?";
    s.params.emplace_back(fBoltId);
    s.params.emplace_back(fSupplier);
    // Any value other than 1 asks for single-sided sockets.
    s.params.emplace_back(fDoubleSided == 1 ? "1" : "0");
    return s;
}
