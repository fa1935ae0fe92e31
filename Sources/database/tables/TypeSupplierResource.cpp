#include "database/tables/TypeSupplierResource.h"

#include "core/files/FileDialogs.h"
#include "core/text/LWTXString.h"

void SQLStatement::Append(const SQLStatement& other)
{
    sql += other.sql;
    params.insert(params.end(), other.params.begin(), other.params.end());
}

void AppendNameFilter(SQLStatement& query, const TXString& table, const TXString& typeName,
                      const TXString& supplierName, SQLStatement extra)
{
    const bool named = !typeName.IsEmpty() || !supplierName.IsEmpty();
    if (named)
        query.sql += " WHERE ";
    if (!typeName.IsEmpty()) {
        query.sql += table + ".type = types.id AND types.name = ?";
        query.params.push_back(typeName);
    }
    if (!supplierName.IsEmpty()) {
        if (!typeName.IsEmpty())
            query.sql += " AND ";
        query.sql += table + ".supplier = suppliers.id AND suppliers.name = ?";
        query.params.push_back(supplierName);
    }
    if (!extra.IsEmpty() && !named) {
        // The condition stands alone: without its leading AND.
        query.sql += " WHERE ";
        TrimString(extra.sql);
        LWTXString condition(extra.sql);
        if (condition.StartsWith("AND"))
            condition.RemovePrefix("AND");
        extra.sql = condition;
    }
    query.Append(extra);
}

SQLStatement TypeSupplierResource::BuildTypesQuery()
{
    const TXString t = GetResourceTableName();
    SQLStatement query;
    if (!IsValidSQLIdentifier(t))
        return query;
    query.sql = "SELECT DISTINCT(types.name) FROM " + t + ", types WHERE " + t + ".type = types.id";
    query.Append(GetExtraCondition());
    return query;
}

SQLStatement TypeSupplierResource::BuildSuppliersQuery(const TXString& typeName)
{
    const TXString t = GetResourceTableName();
    SQLStatement query;
    if (!IsValidSQLIdentifier(t))
        return query;
    query.sql = "SELECT DISTINCT(suppliers.name) FROM " + t + ", types, suppliers WHERE " + t +
                ".type = types.id AND types.name = ? AND " + t + ".supplier = suppliers.id";
    query.params.push_back(typeName);
    query.Append(GetExtraCondition());
    return query;
}

SQLStatement TypeSupplierResource::BuildRowsQuery(const TXString& typeName, const TXString& supplierName)
{
    const TXString t = GetResourceTableName();
    SQLStatement query;
    if (!IsValidSQLIdentifier(t))
        return query;
    query.sql = "SELECT DISTINCT(" + t + ".id), supplier, type FROM " + t + ", types, suppliers";
    AppendNameFilter(query, t, typeName, supplierName, GetExtraCondition());
    query.sql += " ORDER BY type, supplier";
    return query;
}

TXString LastNonEmptyText(const TXStringArray& texts)
{
    for (size_t i = texts.GetSize(); i > 0; --i) {
        if (!texts.GetAt(i - 1).IsEmpty())
            return texts.GetAt(i - 1);
    }
    return TXString();
}
