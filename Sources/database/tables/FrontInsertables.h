#pragma once
// Front insertables ("frontinsertables"): ready-made symbols that can be inserted into a front, listed
// by type and supplier and narrowed to the articles that fit the front the list is made for.

#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/TypeSupplierResource.h"

class FrontInsertables : public SQLiteSalesTable, public TypeSupplierResource {
public:
    // Columns of the main table.
    enum : int16_t {
        kId = 0,
        kSupplierNumber,
        kTypeNumber,
        kMinHeight,
        kMinWidth,
        kMinDepth,
        kLowerInset,
        kUpperInset,
        kHasBack,
    };
    static const char* const kMainColumnSpec;
    static const char* const kMainIndexSpec;

    // -1 for a size means no condition on it; the depth without back counts only with a depth.
    FrontInsertables(double height = -1, double width = -1, double depth = -1, double depthWithoutBack = -1);

    TXString GetShortName() const override { return "FI"; }
    // Creates the price and the main table from the specs in code; existing tables stay.
    void CreateFromSpec() override;
    TXString GetColumnSpec() override { return kMainColumnSpec; }
    TXString GetIndexSpec() override { return kMainIndexSpec; }
    TXString GetMainColumnSpec() override { return kMainColumnSpec; }
    TXString GetMainIndexSpec() override { return kMainIndexSpec; }

    void ApplyToSymbolInfo(SymbolInfo& info) override;
    void GetTypeNames(TXStringArray& names) override;
    void GetSupplierNames(const TXString& typeName, TXStringArray& names) override;
    void GetIds(const TXString& typeName, const TXString& supplierName, TXStringArray& ids) override;
    void FillRows(const TXString& typeName, const TXString& supplierName, SQLiteCursorProcessor& processor) override;
    TXString GetResourceTableName() override { return GetTableName(); }
    SQLStatement GetExtraCondition() override;

    // " AND ? >= <column> " with the value; empty for -1.
    static SQLStatement BuildMinimumCondition(double value, const TXString& column);

private:
    double fHeight;
    double fWidth;
    double fDepth;
    double fDepthWithoutBack;
};
