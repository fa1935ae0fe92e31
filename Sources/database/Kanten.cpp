#include "database/Kanten.h"

#include <sqlite3.h>

#include "core/FileOperations.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "lists/services/CatalogueRowData.h"
#include "materials/services/MaterialChanges.h"

namespace {

// Kind of the change log rows of edge bandings.
constexpr int kEdgeBandingChange = 1;

}  // namespace

Kanten::Kanten() : SQLiteTable("edgebandings")
{
    SetDataFileName(GetNameString(kNameEdgeBandingsFile));
    CopyDataFileFromResources(GetDataFileName(), GetSpecFileName());
    SetDataFolder(GetMaterialsFilePath(TXString()));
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

bool Kanten::FindSalesRow(const TXString& id, const TXString& /*orderNumber*/, const TXString& /*supplier*/)
{
    return SQLiteTable::FindById(id);
}

bool Kanten::FindSalesBySupplier(const TXString& id, const TXString& /*supplier*/) { return SQLiteTable::FindById(id); }

void Kanten::GetSuppliers(TXStringArray& suppliers)
{
    const TXString table = QuoteSQLTableName(GetTableName());
    if (!table.IsEmpty())
        QueryStrings("SELECT DISTINCT(supplier) FROM " + table, suppliers);
}

SQLStatement Kanten::BuildSaveStatement(const CatalogueRowData& row)
{
    SQLStatement statement;
    const TXString table = QuoteSQLTableName(GetTableName());
    if (table.IsEmpty())
        return statement;
    // The reals are written as "%f" texts, as the data files hold them.
    const TXString thickness = SQLRealText(row.thickness);
    const TXString waste = SQLRealText(row.waste);
    const TXString cost = SQLRealText(row.cost);
    const TXString markup = SQLRealText(row.markup);
    const TXString amount = SQLRealText(row.amountPerUnit);
    const TXString width = SQLRealText(row.width);
    switch (row.mode) {
    case CatalogueRowData::kInsert:
        statement.sql = "insert into " + table +
                        " (description, thickness, cost, waste, markup, unit, supplier_id, supplier, amount_per_unit, "
                        "width, texture, id) values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        statement.params = {row.description, thickness, cost, waste, markup, row.unit, row.orderNumber,
                            row.supplier, amount, width, row.texture, row.id};
        break;
    case CatalogueRowData::kUpdate:
        statement.sql = "update " + table +
                        " set description = ?, thickness = ?, cost = ?, waste = ?, markup = ?, unit = ?, "
                        "supplier_id = ?, supplier = ?, amount_per_unit = ?, width = ?, texture = ?, id = ? "
                        "where id = ?";
        statement.params = {row.description, thickness, cost, waste, markup, row.unit, row.orderNumber,
                            row.supplier, amount, width, row.texture, row.id, row.oldId};
        break;
    case CatalogueRowData::kCostOnly:
        statement.sql = "update " + table + " set cost = ? where id = ?";
        statement.params = {cost, row.oldId};
        break;
    case CatalogueRowData::kDelete:
        statement.sql = "delete from " + table + " where id = ?";
        statement.params = {row.id};
        break;
    default:
        break;
    }
    return statement;
}

void Kanten::SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes)
{
    if (row.mode < CatalogueRowData::kInsert || row.mode > CatalogueRowData::kDelete)
        return;
    const SQLStatement statement = BuildSaveStatement(row);
    if (!statement.IsEmpty())
        SQLiteDB::Instance()->Exec(statement.sql, statement.params);
    LogChange(row, changes);
}

void Kanten::LogChange(const CatalogueRowData& row, MaterialChanges& changes)
{
    int action = -1;
    switch (row.mode) {
    case CatalogueRowData::kInsert: action = 0; break;
    case CatalogueRowData::kUpdate:
    case CatalogueRowData::kCostOnly: action = 1; break;
    case CatalogueRowData::kDelete: action = 2; break;
    default: return;
    }
    changes.RecordChange(row.id, row.oldId, kEdgeBandingChange, action);
}

void Kanten::ImportFromFolder(const TXString& folder)
{
    const TXString dataFile = folder + GetNameString(kNameMaterials) + "\\" + GetDataFileName();
    const TXString specFile = GetMaterialsFilePath(TXString()) + GetSpecFileName();
    // The earlier table stays unless there is something to import in its place.
    if (!FileExists(dataFile))
        return;
    SQLiteDB* db = SQLiteDB::Instance();
    const bool nested = db->InTransaction();
    if ((nested ? db->Savepoint("lw_edge_import") : db->Begin()) != SQLITE_OK)
        return;
    db->DropTable(GetTableName());
    ImportFromFile(db, dataFile, specFile);
    const bool imported = Exists();
    if (nested) {
        if (!imported)
            db->Exec("ROLLBACK TO SAVEPOINT \"lw_edge_import\"");
        db->ReleaseSavepoint("lw_edge_import");
    } else if (imported) {
        db->Commit();
    } else if (db->InTransaction()) {
        db->Rollback();
    }
}

double Kanten::GetThicknessById(const TXString& id, double defaultValue)
{
    Kanten table;
    return table.FindById(id) ? table.GetDouble(kThickness) : defaultValue;
}

TXString Kanten::GetValueById(const TXString& id, int16_t field)
{
    Kanten table;
    return table.SQLiteTable::GetValueById(id, field);
}
