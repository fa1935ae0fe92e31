#pragma once
// The supplier table "suppliers" (id, name): the names of the suppliers that catalogue rows carry as
// numbers. Only the lookups are here so far.

#include "database/SQLiteTable.h"

class Suppliers : public SQLiteTable {
public:
    Suppliers() : SQLiteTable("suppliers") {}
    TXString GetColumnSpec() override { return "id|NUMERIC\tname|TEXT"; }
    TXString GetIndexSpec() override { return "id|UNIQUE"; }
    // Empty text when there is no such supplier.
    TXString GetNameById(const TXString& id);
    TXString GetIdByName(const TXString& name);
};
