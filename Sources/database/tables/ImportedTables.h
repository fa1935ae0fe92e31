#pragma once
// The import log table "imported_tables": one row each time a table was filled.

#include "database/tables/SQLiteTable.h"

class ImportedTables : public SQLiteTable {
public:
    ImportedTables() : SQLiteTable("imported_tables") {}
    void CreateAndImport() override { CreateFromSpec(); }
    void CreateFromSpec() override;
    virtual void AddEntry(const TXString& tableName);
};
