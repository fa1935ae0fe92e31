#include "database/tables/ImportedTables.h"

#include "database/tables/SQLiteDB.h"

void ImportedTables::CreateFromSpec()
{
    SQLiteDB::Instance()->Exec("CREATE TABLE IF NOT EXISTS imported_tables (tablename TEXT, timestamp TEXT)");
}

void ImportedTables::AddEntry(const TXString& tableName)
{
    SQLiteDB::Instance()->Exec("INSERT INTO imported_tables (tablename, timestamp) VALUES (?, DATETIME('now'))",
                               {tableName});
}
