#pragma once
// A catalogue sales table whose main table is a plain list of library symbols (id, supplier, type): its
// type and supplier queries are the shared ones, run on its own table.

#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/TypeSupplierResource.h"

class SymbolSalesTable : public SQLiteSalesTable, public TypeSupplierResource {
public:
    static const char* const kMainColumnSpec;
    static const char* const kMainIndexSpec;

    // fieldNameMessage is reported when a caller asks for a field name, which these tables do not name.
    SymbolSalesTable(const TXString& tableName, int16_t dataFileNameId, const TXString& shortName,
                     const char* fieldNameMessage);

    TXString GetShortName() const override { return fShortName; }
    TXString GetFieldName(int16_t field) const override;
    // Creates the sales table, then the main table, from the specs in code.
    void CreateFromSpec() override;
    TXString GetColumnSpec() override { return kMainColumnSpec; }
    TXString GetIndexSpec() override { return kMainIndexSpec; }
    TXString GetMainColumnSpec() override { return kMainColumnSpec; }
    TXString GetMainIndexSpec() override { return kMainIndexSpec; }

    void ApplyToSymbolInfo(SymbolInfo&) override {}
    void GetTypeNames(TXStringArray& names) override;
    void GetSupplierNames(const TXString& typeName, TXStringArray& names) override;
    void GetIds(const TXString& typeName, const TXString& supplierName, TXStringArray& ids) override;
    void FillRows(const TXString& typeName, const TXString& supplierName, SQLiteCursorProcessor& processor) override;
    TXString GetResourceTableName() override { return GetTableName(); }

    // The name of the supplier whose id the current sales row holds; empty when there is no such supplier.
    TXString GetSupplierName();

private:
    TXString fShortName;
    const char* fFieldNameMessage;
};
