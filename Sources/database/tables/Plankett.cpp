/*
 * Creates the symbol catalogue and answers type, supplier and id queries over three tables at
 * once. UnionOf builds the combined subselect, and the Build methods join it with the name tables
 * under the alias myplankett. The list getters and FillRows run those statements, so a change to a
 * Build method reaches them too. GetNameOfId does not use the union but asks the tables one by
 * one.
 */
#include "database/tables/Plankett.h"

#include <cstdlib>

#include "core/files/FileDialogs.h"
#include "core/files/FileOperations.h"
#include "core/text/LWTXString.h"
#include "core/text/StringIds.h"

namespace {

// The order matters to GetNameOfId: the first table that yields a name wins.
const char* const kViewTables[] = {"frontinsertables", "countertopinsertables", "plankett"};

// "(SELECT <columns> FROM a UNION SELECT <columns> FROM b UNION ...) AS myplankett"
TXString UnionOf(const char* columns)
{
    // UNION, unlike UNION ALL, drops equal rows. An id held by two tables appears once when only
    // id is selected, but twice when type or supplier is selected too and differs.
    TXString text = "(";
    bool first = true;
    for (const char* table : kViewTables) {
        if (!first)
            text += " UNION ";
        text += TXString("SELECT ") + columns + " FROM " + table;
        first = false;
    }
    return text + ") AS myplankett";
}

void Run(const SQLStatement& query, TXStringArray& values)
{
    SQLiteDB::Instance()->QueryStrings(query.sql, values, query.params);
}

}  // namespace

Plankett::Plankett()
    : SymbolSalesTable("plankett", kNameCatalogueProduct, "PL", "Plankett::GetFieldName() not implemented yet")
{
}

void Plankett::CreateAndImport()
{
    // Existing tables are left alone, so their rows are not imported again.
    if (!IsMissing(SQLiteDB::Instance()))
        return;
    const TXString override = GetOverrideFolder();
    // The data file may lie in the override folder or in the regular data folder; one of them is
    // enough for the import.
    const bool found = (!override.IsEmpty() && FileExists(override + GetDataFileName())) ||
                       FileExists(GetDataFolder() + GetDataFileName());
    if (found)
        SymbolSalesTable::CreateAndImport();
    else
        CreateFromSpec();
}

// MyPlankett ---------------------------------------------------------------------------------------

SQLStatement MyPlankett::BuildTypesQuery()
{
    SQLStatement query;
    // The join on types leaves out rows whose type id has no entry there. The extra condition is
    // appended last because it continues this WHERE.
    query.sql = "SELECT DISTINCT(types.name) FROM " + UnionOf("type") + ", types WHERE myplankett.type = types.id";
    query.Append(GetExtraCondition());
    return query;
}

SQLStatement MyPlankett::BuildSuppliersQuery(const TXString& typeName)
{
    SQLStatement query;
    query.sql = "SELECT DISTINCT(suppliers.name) FROM " + UnionOf("type, supplier") +
                ", types, suppliers WHERE myplankett.type = types.id AND types.name = ? AND "
                "myplankett.supplier = suppliers.id";
    // The type name is bound before the extra condition is appended, so that values follow the
    // order of the "?" in the text.
    query.params.push_back(typeName);
    query.Append(GetExtraCondition());
    return query;
}

SQLStatement MyPlankett::BuildRowsQuery(const TXString& typeName, const TXString& supplierName)
{
    SQLStatement query;
    // Only the name tables a filter needs are joined: an empty name table must not hide every row.
    query.sql = "SELECT DISTINCT myplankett.id, myplankett.supplier, myplankett.type FROM " +
                UnionOf("id, type, supplier");
    if (!typeName.IsEmpty())
        query.sql += ", types";
    if (!supplierName.IsEmpty())
        query.sql += ", suppliers";
    AppendNameFilter(query, "myplankett", typeName, supplierName, GetExtraCondition());
    // Sorts by the stored type and supplier ids, not by their names.
    query.sql += " ORDER BY myplankett.type, myplankett.supplier";
    return query;
}

void MyPlankett::GetTypeNames(TXStringArray& names) { Run(BuildTypesQuery(), names); }

void MyPlankett::GetSupplierNames(const TXString& typeName, TXStringArray& names)
{
    Run(BuildSuppliersQuery(typeName), names);
}

void MyPlankett::GetIds(const TXString& typeName, const TXString& supplierName, TXStringArray& ids)
{
    Run(BuildRowsQuery(typeName, supplierName), ids);
}

void MyPlankett::FillRows(const TXString& typeName, const TXString& supplierName, SQLiteCursorProcessor& processor)
{
    const SQLStatement query = BuildRowsQuery(typeName, supplierName);
    SQLiteDB::Instance()->Query(query.sql, processor, query.params);
}

TXString MyPlankett::GetNameOfId(const TXString& tableName, const TXString& id)
{
    const bool types = tableName.EqualNoCase("types");
    // Any table name other than "types", in whatever letter case, is taken as suppliers.
    const TXString names = types ? "types" : "suppliers";
    const TXString column = types ? "type" : "supplier";
    for (const char* table : kViewTables) {
        TXString name;
        SQLiteDB::Instance()->QueryValue("SELECT " + names + ".name FROM " + names + ", " + table + " WHERE " +
                                             names + ".id = " + table + "." + column + " AND " + table + ".id = ?",
                                         name, {id});
        // An empty name counts as not found, and the search goes on with the next table.
        if (!name.IsEmpty())
            return name;
    }
    return TXString();
}

void MyPlankett::GetAllIds(TXStringArray& ids)
{
    SQLiteDB::Instance()->QueryStrings("SELECT myplankett.id FROM " + UnionOf("id"), ids);
}

int MyPlankett::CountIds()
{
    TXString count;
    SQLiteDB::Instance()->QueryValue("SELECT COUNT(myplankett.id) FROM " + UnionOf("id"), count);
    // If the query yields nothing, count stays empty and atoi gives 0, so HasIds reports false.
    return std::atoi(count.c_str());
}

void DeletePlankettData()
{
    // The library folders stay: removing the user's installed libraries comes with the catalogue clean-up.
    for (const char* table : {"plankett", "plankett_sales", "countertopinsertables", "countertopinsertables_sales",
                              "frontinsertables", "frontinsertables_sales", "types", "suppliers"})
        SQLiteDB::Instance()->Exec(TXString("delete from ") + table);
}
