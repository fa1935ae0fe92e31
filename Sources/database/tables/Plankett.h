#pragma once
// The catalogue of ready-made symbols ("plankett") and the user's catalogue view over it and the front
// and countertop insertables, which the symbol chooser lists by type and supplier.

#include "database/tables/SymbolSalesTable.h"

class Plankett : public SymbolSalesTable {
public:
    Plankett();
    // Creates the tables when missing: with the data file's rows when the file exists, else empty.
    void CreateAndImport() override;
};

// The union of frontinsertables, countertopinsertables and plankett; holds no table of its own. Rows
// are (id, supplier id, type id).
class MyPlankett : public TypeSupplierResource {
public:
    void ApplyToSymbolInfo(SymbolInfo&) override {}
    void GetTypeNames(TXStringArray& names) override;
    void GetSupplierNames(const TXString& typeName, TXStringArray& names) override;
    void GetIds(const TXString& typeName, const TXString& supplierName, TXStringArray& ids) override;
    void FillRows(const TXString& typeName, const TXString& supplierName, SQLiteCursorProcessor& processor) override;
    TXString GetResourceTableName() override { return TXString(); }
    SQLStatement BuildTypesQuery() override;
    SQLStatement BuildSuppliersQuery(const TXString& typeName) override;
    SQLStatement BuildRowsQuery(const TXString& typeName, const TXString& supplierName) override;

    TXString GetTypeNameOfId(const TXString& id) { return GetNameOfId("types", id); }
    TXString GetSupplierNameOfId(const TXString& id) { return GetNameOfId("suppliers", id); }
    // The name that the first of the three tables holding the id gives it; empty when none does.
    TXString GetNameOfId(const TXString& tableName, const TXString& id);

    // Every id of the three tables, each once.
    static void GetAllIds(TXStringArray& ids);
    static int CountIds();
    static bool HasIds() { return CountIds() != 0; }
};

// Empties the catalogue tables and the type and supplier tables.
void DeletePlankettData();
