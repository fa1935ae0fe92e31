#pragma once
// The version table "dbversion": one row with the package's version, written when the table is made.

#include "database/tables/SQLiteTable.h"

class DBVersion : public SQLiteTable {
public:
    DBVersion() : SQLiteTable("dbversion") {}
    void CreateAndImport() override;
    void AfterCreate() override { WriteVersionRow(); }
    void CreateFromSpec() override;
    // Reads lwversion.txt of the data folder (silently; a missing file or key gives empty texts) and
    // inserts the version row.
    void WriteVersionRow();
};
