/*
 * Maps the finishings catalogue onto the shared SQLite table class. The constructor settles where
 * the data file lies, SaveSalesRow turns a catalogue row into column and value pairs, and
 * GetFinishingField reads one column of one finish by its id.
 */
#include "materials/Beschichtungen.h"

#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "database/SQLiteDB.h"
#include "lists/services/CatalogueRowData.h"
#include "materials/MaterialTableRows.h"

namespace {
constexpr int kFinishChange = 3;
}

Beschichtungen::Beschichtungen() : SQLiteTable("finishings")
{
    // The file name has to be set first, because the copy step reads it back through
    // GetDataFileName.
    SetDataFileName(GetNameString(kNameFinishingsFile));
    CopyDataFileFromResources(GetDataFileName(), GetSpecFileName());
    SetDataFolder(GetMaterialsFilePath(TXString()));
}

TXString Beschichtungen::GetFieldName(int16_t field) const
{
    switch (field) {
    case kSupplierId: return "supplier_id";
    case kTexture: return "texture";
    default: return TXString();
    }
}

void Beschichtungen::GetSuppliers(TXStringArray& suppliers)
{
    const TXString table = QuotedName();
    // Without a table name there is no valid statement, so the caller's list is left as it came.
    if (!table.IsEmpty())
        QueryStrings("SELECT DISTINCT(supplier) FROM " + table, suppliers);
}

void Beschichtungen::SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes)
{
    // A finish has no thickness.
    SaveMaterialRow(GetTableName(), row,
                    {{"description", row.description}, {"cost", SQLRealText(row.cost)},
                     {"waste", SQLRealText(row.waste)}, {"markup", SQLRealText(row.markup)}, {"unit", row.unit},
                     {"supplier_id", row.orderNumber}, {"supplier", row.supplier},
                     {"amount_per_unit", SQLRealText(row.amountPerUnit)}, {"texture", row.texture}},
                    kFinishChange, changes);
}

TXString GetFinishingField(const TXString& id, int16_t field)
{
    // Each call builds a new table object, copy step included, which counts when many ids are read
    // in a loop.
    Beschichtungen table;
    return table.GetValueById(id, field);
}
