#pragma once
// The change log of catalogue rows, table "materials_changes" (id, idOld, action, type, timestamp).

#include "database/SQLiteDB.h"
#include "sdk/TXString.h"

class MaterialChanges {
public:
    virtual ~MaterialChanges() = default;
    // Adds one change row (kind: 4 price rows; action: 0 insert, 1 update, 2 delete).
    virtual void RecordChange(const TXString& id, const TXString& oldId, int kind, int action)
    {
        SQLiteDB::Instance()->Exec("INSERT INTO materials_changes (id, idOld, action, type, timestamp) "
                                   "VALUES(?, ?, ?, ?, DATETIME('now'))",
                                   {id, oldId, TXString::FromInt(action), TXString::FromInt(kind)});
    }
};
