/*
 * Saves, deletes and re-imports rows of catalogue tables that carry their prices in the rows
 * themselves. A save takes the row's mode to a statement from the derived class's
 * BuildSaveStatement, for which BuildRowStatement does the common work, runs it on the shared
 * connection and then writes the change log. A re-import swaps the whole table inside a
 * transaction or savepoint, so a failed import brings the earlier rows back.
 */
#include "database/tables/SQLiteRowPriceTable.h"

#include <sqlite3.h>

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/CatalogueRowData.h"
#include "database/tables/MaterialChanges.h"

namespace {

// The change-log action of a mode; -1 for modes that change nothing.
int ChangeAction(int mode)
{
    switch (mode) {
    case CatalogueRowData::kInsert: return 0;
    case CatalogueRowData::kUpdate:
    case CatalogueRowData::kCostOnly: return 1;
    case CatalogueRowData::kDelete: return 2;
    default: return -1;
    }
}

}  // namespace

SQLiteRowPriceTable::SQLiteRowPriceTable(const TXString& tableName, const TXString& dataFileName,
                                         const PriceColumns& columns, int changeType)
    : SQLiteTable(tableName), fColumns(columns), fChangeType(changeType)
{
    // Must come first: the copy in the next line reads the data file name back.
    SetDataFileName(dataFileName);
    CopyDataFileFromResources(GetDataFileName(), GetSpecFileName());
    SetDataFolder(GetMaterialsFilePath(TXString()));
}

void SQLiteRowPriceTable::GetSuppliers(TXStringArray& suppliers)
{
    // A table name that cannot be quoted leaves the list as it was.
    const TXString table = QuotedName();
    if (!table.IsEmpty())
        QueryStrings("SELECT DISTINCT(supplier) FROM " + table, suppliers);
}

void SQLiteRowPriceTable::SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes)
{
    if (ChangeAction(row.mode) < 0)
        return;
    const SQLStatement statement = BuildSaveStatement(row);
    if (!statement.IsEmpty())
        SQLiteDB::Instance()->Exec(statement.sql, statement.params);
    LogChange(row, changes);
}

void SQLiteRowPriceTable::LogChange(const CatalogueRowData& row, MaterialChanges& changes)
{
    const int action = ChangeAction(row.mode);
    if (action >= 0)
        changes.LogChange(row.id, row.oldId, fChangeType, action);
}

SQLStatement SQLiteRowPriceTable::BuildRowStatement(const CatalogueRowData& row, const RowColumns& columns,
                                                    const TXString& keyId, const TXString& deletedId)
{
    SQLStatement statement;
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return statement;
    switch (row.mode) {
    case CatalogueRowData::kInsert:
    case CatalogueRowData::kUpdate: {
        TXString names, marks, sets;
        // Each piece ends in ", " so that the id can follow it. With the columns description and
        // cost, an insert reads "(description, cost, id) values(?, ?, ?)" and an update "set
        // description = ?, cost = ?, id = ? where id = ?".
        for (const auto& [name, value] : columns) {
            names += TXString(name) + ", ";
            marks += "?, ";
            sets += TXString(name) + " = ?, ";
            statement.params.emplace_back(value);
        }
        // Bound after the column values because its placeholder stands after theirs in both
        // statements.
        statement.params.emplace_back(row.id);
        if (row.mode == CatalogueRowData::kInsert) {
            statement.sql = "insert into " + table + " (" + names + "id) values(" + marks + "?)";
        } else {
            statement.sql = "update " + table + " set " + sets + "id = ? where id = ?";
            // The update takes two ids: row.id is written, keyId finds the stored row, so a row
            // can change its id.
            statement.params.emplace_back(keyId);
        }
        break;
    }
    case CatalogueRowData::kCostOnly:
        statement.sql = "update " + table + " set cost = ? where id = ?";
        statement.params = {SQLRealText(row.cost), keyId};
        break;
    case CatalogueRowData::kDelete:
        statement.sql = "delete from " + table + " where id = ?";
        statement.params = {deletedId};
        break;
    default:
        break;
    }
    return statement;
}

TXString SQLiteRowPriceTable::StoredId(const CatalogueRowData& row)
{
    // A row renamed from "A1" to "A2" is still stored as "A1", so the old id wins when there is
    // one.
    return row.oldId.IsEmpty() ? row.id : row.oldId;
}

void SQLiteRowPriceTable::ReimportFromFolder(const TXString& folder)
{
    const TXString dataFile = folder + GetNameString(kNameMaterials) + "\\" + GetDataFileName();
    const TXString specFile = GetMaterialsFilePath(TXString()) + GetSpecFileName();
    // The earlier table stays unless there is something to import in its place.
    if (!FileExists(dataFile))
        return;
    SQLiteDB* db = SQLiteDB::Instance();
    // SQLite refuses BEGIN inside an open transaction, so a caller's transaction gets a savepoint
    // instead.
    const bool nested = db->InTransaction();
    if ((nested ? db->Savepoint("lw_table_import") : db->Begin()) != SQLITE_OK)
        return;
    db->DropTable(GetTableName());
    ImportFromFile(db, dataFile, specFile);
    // The table was dropped above, so its presence now is the sign that the import built it again.
    const bool imported = Exists();
    if (nested) {
        if (!imported)
            db->Exec("ROLLBACK TO SAVEPOINT \"lw_table_import\"");
        // Needed after a rollback too, since ROLLBACK TO leaves the savepoint open. The caller's
        // transaction still decides whether the new table lasts.
        db->ReleaseSavepoint("lw_table_import");
    } else if (imported) {
        db->Commit();
    } else if (db->InTransaction()) {
        // Asked for only while a transaction is open, because SQLite may already have ended it
        // itself after an error such as a full disk.
        db->Rollback();
    }
}
