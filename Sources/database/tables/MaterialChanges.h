#pragma once
// The change log of catalogue rows, table "materials_changes" (id, idOld, action, type, timestamp):
// appended to by the row writers, never read.

#include "database/tables/SQLiteTable.h"
#include "sdk/TXString.h"

class MaterialChanges : public SQLiteTable {
public:
    MaterialChanges() : SQLiteTable("materials_changes") {}
    ~MaterialChanges() override = default;

    // Creates the table when it is missing; an existing table stays as it is. The log has no data or
    // spec file, so creating it from its spec does the same.
    void CreateAndImport() override;
    void CreateFromSpec() override { CreateAndImport(); }
    // Appends one row (type: 0 board, 1 edge banding, 2 covering, 3 finish, 4 price rows; action:
    // 0 added, 1 changed, 2 deleted), stamped with the database's current UTC time.
    virtual void LogChange(const TXString& id, const TXString& oldId, int type, int action);
    // The same entry, under the name the handle and edge-banding row writers use.
    void RecordChange(const TXString& id, const TXString& oldId, int kind, int action) { LogChange(id, oldId, kind, action); }
};
