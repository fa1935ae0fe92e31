#pragma once
// The two small name tables of the catalogue: "suppliers" and "types" (id, name). Catalogue rows carry
// their supplier and type as these numbers.

#include "database/tables/SQLiteTable.h"

class Suppliers : public SQLiteTable {
public:
    Suppliers();
    TXString GetColumnSpec() override { return "id|NUMERIC\tname|TEXT"; }
    TXString GetIndexSpec() override { return "id|UNIQUE"; }
    // Creates the table from the specs above; no spec file, no rows.
    void CreateFromSpec() override;
    // Empty text when there is no such supplier.
    TXString GetNameById(const TXString& id);
    TXString GetIdByName(const TXString& name);
};

class SymbolTypes : public SQLiteTable {
public:
    SymbolTypes();
    TXString GetColumnSpec() override { return "id|NUMERIC\tname|TEXT"; }
    TXString GetIndexSpec() override { return "id|UNIQUE"; }
    void CreateFromSpec() override;
    // Empty text when there is no such type.
    TXString GetNameById(const TXString& id);
};
