#include "materials/MaterialTableRows.h"

#include "database/SQLTableList.h"
#include "database/SQLiteDB.h"
#include "lists/services/CatalogueRowData.h"
#include "materials/Belaege.h"
#include "materials/Beschichtungen.h"
#include "materials/Platten.h"
#include "materials/services/MaterialChanges.h"

namespace {

// The id under which the row is stored; a new row has none of its own.
TXString StoredId(const CatalogueRowData& row) { return row.oldId.IsEmpty() ? row.id : row.oldId; }

}  // namespace

void SaveMaterialRow(const TXString& tableName, const CatalogueRowData& row, const MaterialRowColumns& columns,
                     int changeType, MaterialChanges& changes)
{
    int action;
    switch (row.mode) {
    case CatalogueRowData::kInsert: action = 0; break;
    case CatalogueRowData::kUpdate:
    case CatalogueRowData::kCostOnly: action = 1; break;
    case CatalogueRowData::kDelete: action = 2; break;
    default: return;
    }
    const TXString table = QuoteSQLTableName(tableName);
    if (!table.IsEmpty()) {
        TXString sql;
        SQLParams params;
        if (row.mode == CatalogueRowData::kInsert || row.mode == CatalogueRowData::kUpdate) {
            TXString names, marks, sets;
            for (const auto& [name, value] : columns) {
                names += TXString(name) + ", ";
                marks += "?, ";
                sets += TXString(name) + " = ?, ";
                params.emplace_back(value);
            }
            params.emplace_back(row.id);
            if (row.mode == CatalogueRowData::kInsert) {
                sql = "insert into " + table + " (" + names + "id) values(" + marks + "?)";
            } else {
                sql = "update " + table + " set " + sets + "id = ? where id = ?";
                params.emplace_back(StoredId(row));
            }
        } else if (row.mode == CatalogueRowData::kCostOnly) {
            sql = "update " + table + " set cost = ? where id = ?";
            params = {SQLRealText(row.cost), StoredId(row)};
        } else {
            sql = "delete from " + table + " where id = ?";
            params = {StoredId(row)};
        }
        SQLiteDB::Instance()->Exec(sql, params);
    }
    changes.RecordChange(row.id, row.oldId, changeType, action);
}

void RegisterMaterialTableClasses()
{
    RegisterSQLTableClass("boards", [] { return static_cast<SQLiteTable*>(new Platten); });
    RegisterSQLTableClass("coverings", [] { return static_cast<SQLiteTable*>(new Belaege); });
    RegisterSQLTableClass("finishings", [] { return static_cast<SQLiteTable*>(new Beschichtungen); });
}
