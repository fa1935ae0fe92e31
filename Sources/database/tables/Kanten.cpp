#include "database/tables/Kanten.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/CatalogueRowData.h"

namespace {

// Kind of the change log rows of edge bandings.
constexpr int kEdgeBandingChange = 1;

}  // namespace

Kanten::Kanten()
    : SQLiteRowPriceTable("edgebandings", GetNameString(kNameEdgeBandingsFile),
                          {kDescription, kSupplierId, kSupplier, kWaste, kUnit, kCost, kMarkup, kAmountPerUnit, kThickness},
                          kEdgeBandingChange)
{
}

TXString Kanten::GetFieldName(int16_t field) const
{
    switch (field) {
    case kThickness: return "thickness";
    case kSupplierId: return "supplier_id";
    case kTexture: return "texture";
    case kWidth: return "width";
    default: return TXString();
    }
}

SQLStatement Kanten::BuildSaveStatement(const CatalogueRowData& row)
{
    return BuildRowStatement(row,
                             {{"description", row.description}, {"thickness", SQLRealText(row.thickness)},
                              {"cost", SQLRealText(row.cost)}, {"waste", SQLRealText(row.waste)},
                              {"markup", SQLRealText(row.markup)}, {"unit", row.unit}, {"supplier_id", row.orderNumber},
                              {"supplier", row.supplier}, {"amount_per_unit", SQLRealText(row.amountPerUnit)},
                              {"width", SQLRealText(row.width)}, {"texture", row.texture}},
                             row.oldId, row.id);
}

double Kanten::GetThicknessById(const TXString& id, double defaultValue)
{
    Kanten table;
    return table.FindById(id) ? table.GetDouble(kThickness) : defaultValue;
}

TXString Kanten::GetValueById(const TXString& id, int16_t field)
{
    return TableValueById<Kanten>("edge bandings table", id, field);
}
