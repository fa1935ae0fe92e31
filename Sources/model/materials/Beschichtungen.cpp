#include "model/materials/Beschichtungen.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteDB.h"
#include "database/catalogue/CatalogueRowData.h"

namespace {
constexpr int kFinishChange = 3;
}

// A finish has no thickness.
Beschichtungen::Beschichtungen()
    : SQLiteRowPriceTable("finishings", GetNameString(kNameFinishingsFile),
                          {kDescription, kSupplierId, kSupplier, kWaste, kUnit, kCost, kMarkup, kAmountPerUnit, -1},
                          kFinishChange)
{
}

TXString Beschichtungen::GetFieldName(int16_t field) const
{
    switch (field) {
    case kSupplierId: return "supplier_id";
    case kTexture: return "texture";
    default: return TXString();
    }
}

SQLStatement Beschichtungen::BuildSaveStatement(const CatalogueRowData& row)
{
    return BuildRowStatement(row,
                             {{"description", row.description}, {"cost", SQLRealText(row.cost)},
                              {"waste", SQLRealText(row.waste)}, {"markup", SQLRealText(row.markup)}, {"unit", row.unit},
                              {"supplier_id", row.orderNumber}, {"supplier", row.supplier},
                              {"amount_per_unit", SQLRealText(row.amountPerUnit)}, {"texture", row.texture}},
                             StoredId(row), StoredId(row));
}

TXString GetFinishingField(const TXString& id, int16_t field)
{
    return TableValueById<Beschichtungen>("finishings table", id, field);
}
