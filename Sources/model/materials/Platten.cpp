/*
 * Looks up boards and finds the same material in another thickness. The free functions each build
 * a short-lived table object, put it on a row with FindById and read from it only if that
 * succeeded. A thickness change reads the group from the current row, then queries for a board of
 * that group.
 */
#include "model/materials/Platten.h"

#include <cmath>

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteDB.h"
#include "core/text/Tolerance.h"
#include "database/catalogue/CatalogueRowData.h"

namespace {

constexpr int kBoardChange = 0;

double RoundedToSixPlaces(double v) { return std::round(v * 1e6) / 1e6; }

}  // namespace

Platten::Platten()
    : SQLiteRowPriceTable("boards", GetNameString(kNameBoardsFile),
                          {kDescription, kSupplierId, kSupplier, kWaste, kUnit, kCost, kMarkup, kAmountPerUnit, kThickness},
                          kBoardChange)
{
}

TXString Platten::GetFieldName(int16_t field) const
{
    switch (field) {
    case kThickness: return "thickness";
    case kSupplierId: return "supplier_id";
    case kGroupId: return "groupid";
    case kTexture: return "texture";
    default: return TXString();
    }
}

void Platten::GetGroups(TXStringArray& groups)
{
    const TXString table = QuotedName();
    // The table name becomes part of the statement text, so nothing is asked without one, and
    // `groups` then keeps its earlier contents.
    if (!table.IsEmpty())
        QueryStrings("SELECT DISTINCT(groupid) FROM " + table + " ORDER BY groupid", groups);
}

SQLStatement Platten::BuildSaveStatement(const CatalogueRowData& row)
{
    // The column "supplier_id" is filled from row.orderNumber; keep that pair together when
    // renaming either.
    return BuildRowStatement(row,
                             {{"description", row.description}, {"thickness", SQLRealText(row.thickness)},
                              {"cost", SQLRealText(row.cost)}, {"waste", SQLRealText(row.waste)},
                              {"markup", SQLRealText(row.markup)}, {"unit", row.unit}, {"supplier_id", row.orderNumber},
                              {"supplier", row.supplier}, {"amount_per_unit", SQLRealText(row.amountPerUnit)},
                              {"groupid", row.groupId}, {"texture", row.texture}},
                             StoredId(row), StoredId(row));
}

TXString GetBoardField(const TXString& id, int16_t field)
{
    return TableValueById<Platten>("boards table", id, field);
}

double GetBoardThicknessById(const TXString& id, double defaultValue)
{
    Platten table;
    return table.FindById(id) ? table.GetThickness() : defaultValue;
}

TXString GetBoardDescriptionById(const TXString& id)
{
    Platten table;
    return table.FindById(id) ? table.GetDescription() : TXString();
}

// Comparing first keeps the given id when several boards of the group share its thickness; the
// query could return another of them.
TXString GetBoardIdForThickness(const TXString& id, double thickness)
{
    Platten table;
    if (!table.FindById(id))
        return id;
    if (IsNearlyEqualWithin(table.GetThickness(), thickness, kNearlyEqualTolerance))
        return id;
    return FindBoardIdByGroupAndThickness(table.GetText(Platten::kGroupId), thickness);
}

TXString FindBoardIdByGroupAndThickness(const TXString& group, double thickness)
{
    Platten table;
    const TXString name = QuoteSQLTableName(table.GetTableName());
    TXString id;
    if (name.IsEmpty())
        return id;
    // A range is used because stored reals may differ in their last digits. Rounding strips the
    // noise of the addition from the bounds, as 19.0000004 becomes 19. Without an ORDER BY, the
    // choice among several matches is not fixed.
    SQLiteDB::Instance()->QueryValue("SELECT id FROM " + name + " WHERE thickness >= ? AND thickness <= ? AND groupid = ?",
                                     id,
                                     {RoundedToSixPlaces(thickness - kNearlyEqualTolerance),
                                      RoundedToSixPlaces(thickness + kNearlyEqualTolerance), group});
    return id;
}
