#include "database/tables/SymbolSalesTable.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "database/tables/Suppliers.h"
#include "database/catalogue/TableSpec.h"

const char* const SymbolSalesTable::kMainColumnSpec = "id|text\tsupplier|numeric\ttype|numeric";
const char* const SymbolSalesTable::kMainIndexSpec = "id|PRIMARY";

SymbolSalesTable::SymbolSalesTable(const TXString& tableName, int16_t dataFileNameId, const TXString& shortName,
                                   const char* fieldNameMessage)
    : SQLiteSalesTable(tableName), fShortName(shortName), fFieldNameMessage(fieldNameMessage)
{
    SetDataFileName(GetNameString(dataFileNameId));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

TXString SymbolSalesTable::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", fFieldNameMessage);
    return TXString();
}

void SymbolSalesTable::CreateFromSpec()
{
    SQLiteDB* db = SQLiteDB::Instance();
    db->CreateTable(TableSpec(GetSalesTableName(), GetSalesColumnSpec(), GetSalesIndexSpec()), 0);
    db->CreateTable(TableSpec(GetTableName(), GetMainColumnSpec(), GetMainIndexSpec()), 0);
}

// The sales files name their supplier as every list and the data tracker show it, by name; a row that gives
// a supplier id of the table "suppliers" answers that supplier's name. Anything else names no supplier.
TXString SymbolSalesTable::GetSupplierName()
{
    const TXString supplier = GetSupplier();
    Suppliers suppliers;
    const TXString byId = suppliers.GetNameById(supplier);
    if (!byId.IsEmpty() || supplier.IsEmpty())
        return byId;
    return suppliers.GetIdByName(supplier).IsEmpty() ? TXString() : supplier;
}

void SymbolSalesTable::GetTypeNames(TXStringArray& names)
{
    const SQLStatement query = BuildTypesQuery();
    if (!query.IsEmpty())
        SQLiteDB::Instance()->QueryStrings(query.sql, names, query.params);
}

void SymbolSalesTable::GetSupplierNames(const TXString& typeName, TXStringArray& names)
{
    const SQLStatement query = BuildSuppliersQuery(typeName);
    if (!query.IsEmpty())
        SQLiteDB::Instance()->QueryStrings(query.sql, names, query.params);
}

void SymbolSalesTable::GetIds(const TXString& typeName, const TXString& supplierName, TXStringArray& ids)
{
    const SQLStatement query = BuildRowsQuery(typeName, supplierName);
    if (!query.IsEmpty())
        SQLiteDB::Instance()->QueryStrings(query.sql, ids, query.params);
}

void SymbolSalesTable::FillRows(const TXString& typeName, const TXString& supplierName,
                                SQLiteCursorProcessor& processor)
{
    const SQLStatement query = BuildRowsQuery(typeName, supplierName);
    if (!query.IsEmpty())
        SQLiteDB::Instance()->Query(query.sql, processor, query.params);
}
