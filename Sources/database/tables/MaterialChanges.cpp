/*
 * Creates the change log table when needed and appends one time-stamped row for each logged
 * change.
 */
#include "database/tables/MaterialChanges.h"

#include "database/tables/SQLiteDB.h"

void MaterialChanges::CreateAndImport()
{
    // The statement below has no IF NOT EXISTS, so this test is what allows repeated calls.
    if (Exists())
        return;
    SQLiteDB::Instance()->Exec(
        "CREATE TABLE materials_changes (id TEXT, idOld TEXT, action NUMERIC, type NUMERIC, timestamp TEXT)");
}

void MaterialChanges::LogChange(const TXString& id, const TXString& oldId, int type, int action)
{
    // Bound values: an id with a quote is stored as typed.
    SQLiteDB::Instance()->Exec("INSERT INTO materials_changes (id, idOld, action, type, timestamp) "
                               "VALUES(?, ?, ?, ?, DATETIME('now'))",
                               {id, oldId, TXString::FromInt(action), TXString::FromInt(type)});
}
