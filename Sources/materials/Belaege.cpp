/*
 * Gives access to the coverings catalogue table. The constructor sets up the data file, the
 * queries read from the table, and SaveSalesRow maps an edited row to its columns.
 * GetCoveringField wraps a single lookup in a temporary table object.
 */
#include "materials/Belaege.h"

#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "database/SQLiteDB.h"
#include "lists/services/CatalogueRowData.h"
#include "materials/MaterialTableRows.h"

namespace {
constexpr int kCoveringChange = 2;
}

Belaege::Belaege() : SQLiteTable("coverings")
{
    // The name must be set first, because the copy on the next line asks for it.
    SetDataFileName(GetNameString(kNameCoveringsFile));
    CopyDataFileFromResources(GetDataFileName(), GetSpecFileName());
    SetDataFolder(GetMaterialsFilePath(TXString()));
}

TXString Belaege::GetFieldName(int16_t field) const
{
    switch (field) {
    case kSupplierId: return "supplier_id";
    case kThickness: return "thickness";
    case kTexture: return "texture";
    // Other columns have no name here, so callers must expect an empty text.
    default: return TXString();
    }
}

void Belaege::GetSuppliers(TXStringArray& suppliers)
{
    const TXString table = QuotedName();
    // Without a table name no query runs and suppliers is not touched.
    if (!table.IsEmpty())
        QueryStrings("SELECT DISTINCT(supplier) FROM " + table, suppliers);
}

void Belaege::SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes)
{
    // The order number is stored in supplier_id, the column GetOrderNumber reads. Numbers pass
    // through SQLRealText because the column values are given as text.
    SaveMaterialRow(GetTableName(), row,
                    {{"description", row.description}, {"thickness", SQLRealText(row.thickness)},
                     {"cost", SQLRealText(row.cost)}, {"waste", SQLRealText(row.waste)},
                     {"markup", SQLRealText(row.markup)}, {"unit", row.unit}, {"supplier_id", row.orderNumber},
                     {"supplier", row.supplier}, {"amount_per_unit", SQLRealText(row.amountPerUnit)},
                     {"texture", row.texture}},
                    kCoveringChange, changes);
}

TXString GetCoveringField(const TXString& id, int16_t field)
{
    // Each call constructs a table object and repeats the constructor's file setup; for several
    // fields, keep one Belaege instead.
    Belaege table;
    return table.GetValueById(id, field);
}
