#include "model/materials/Belaege.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteDB.h"
#include "database/catalogue/CatalogueRowData.h"

namespace {
constexpr int kCoveringChange = 2;
}

Belaege::Belaege()
    : SQLiteRowPriceTable("coverings", GetNameString(kNameCoveringsFile),
                          {kDescription, kSupplierId, kSupplier, kWaste, kUnit, kCost, kMarkup, kAmountPerUnit, kThickness},
                          kCoveringChange)
{
}

TXString Belaege::GetFieldName(int16_t field) const
{
    switch (field) {
    case kSupplierId: return "supplier_id";
    case kThickness: return "thickness";
    case kTexture: return "texture";
    default: return TXString();
    }
}

SQLStatement Belaege::BuildSaveStatement(const CatalogueRowData& row)
{
    return BuildRowStatement(row,
                             {{"description", row.description}, {"thickness", SQLRealText(row.thickness)},
                              {"cost", SQLRealText(row.cost)}, {"waste", SQLRealText(row.waste)},
                              {"markup", SQLRealText(row.markup)}, {"unit", row.unit}, {"supplier_id", row.orderNumber},
                              {"supplier", row.supplier}, {"amount_per_unit", SQLRealText(row.amountPerUnit)},
                              {"texture", row.texture}},
                             StoredId(row), StoredId(row));
}

TXString GetCoveringField(const TXString& id, int16_t field)
{
    return TableValueById<Belaege>("coverings table", id, field);
}
