#pragma once
// The interface of catalogue tables whose articles are chosen by type and supplier: it builds the
// queries that list the table's types, the suppliers of a type and the articles of a type and supplier,
// each narrowed by the table's extra condition. Names and values reach the statements as parameters.

#include "database/tables/SQLiteDB.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class SymbolInfo;
class SQLiteCursorProcessor;

// A statement or a condition with its "?" placeholders and their values, in order.
struct SQLStatement {
    TXString sql;
    SQLParams params;

    bool IsEmpty() const { return sql.IsEmpty(); }
    void Append(const SQLStatement& other);
};

// Appends to a rows query over `table` the WHERE clause that narrows it to a type and a supplier name (an
// empty name does not narrow; "types" and "suppliers" must be joined for the names given), then `extra`.
void AppendNameFilter(SQLStatement& query, const TXString& table, const TXString& typeName,
                      const TXString& supplierName, SQLStatement extra);

class TypeSupplierResource {
public:
    virtual ~TypeSupplierResource() = default;

    virtual void ApplyToSymbolInfo(SymbolInfo& info) = 0;
    virtual void GetTypeNames(TXStringArray& names) = 0;
    virtual void GetSupplierNames(const TXString& typeName, TXStringArray& names) = 0;
    virtual void GetIds(const TXString& typeName, const TXString& supplierName, TXStringArray& ids) = 0;
    virtual void FillRows(const TXString& typeName, const TXString& supplierName, SQLiteCursorProcessor& processor) = 0;
    virtual TXString GetResourceTableName() = 0;
    // The distinct type names of the table's articles.
    virtual SQLStatement BuildTypesQuery();
    // The distinct supplier names of the articles of a type.
    virtual SQLStatement BuildSuppliersQuery(const TXString& typeName);
    // Article id, supplier number and type number of the articles of a type and a supplier (an empty name
    // does not narrow), sorted by type, then supplier.
    virtual SQLStatement BuildRowsQuery(const TXString& typeName, const TXString& supplierName);
    // Appended to every query; each clause begins with " AND ".
    virtual SQLStatement GetExtraCondition() { return SQLStatement(); }
};

// The last text of the list that is not empty; empty text when there is none.
TXString LastNonEmptyText(const TXStringArray& texts);
