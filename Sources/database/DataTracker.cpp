#include "database/DataTracker.h"

#include "core/LWLogger.h"
#include "database/SQLiteDB.h"

void AttachDataTracker()
{
    SQLiteDB* db = SQLiteDB::Instance();
    LWLogger::Instance().AddMessage("Attaching '' as datatracker");
    db->Attach(TXString(), "datatracker");
    db->Exec("CREATE TABLE IF NOT EXISTS datatracker.datatrackertable (uuid TEXT NOT NULL, subindex INTEGER NOT NULL, "
             "key TEXT NOT NULL, value)");
    db->Exec("CREATE UNIQUE INDEX IF NOT EXISTS datatracker.datatrackertable_index ON datatrackertable(uuid, "
             "subindex, key)");
}
