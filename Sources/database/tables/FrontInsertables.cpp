#include "database/tables/FrontInsertables.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/TableSpec.h"
#include "database/catalogue/FrontSymbolInfo.h"

const char* const FrontInsertables::kMainColumnSpec =
    "id|text\tsupplier|numeric\ttype|numeric\tmin_height|NUMERIC\tmin_width|NUMERIC\tmin_depth|NUMERIC\t"
    "lower_inset|NUMERIC\tupper_inset|NUMERIC\thas_back|NUMERIC";
const char* const FrontInsertables::kMainIndexSpec = "id|PRIMARY";

FrontInsertables::FrontInsertables(double height, double width, double depth, double depthWithoutBack)
    : SQLiteSalesTable("frontinsertables"),
      fHeight(height),
      fWidth(width),
      fDepth(depth),
      fDepthWithoutBack(depthWithoutBack)
{
    SetDataFileName(GetNameString(kNameFrontInsertablesFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

void FrontInsertables::CreateFromSpec()
{
    SQLiteDB* db = SQLiteDB::Instance();
    db->CreateTable(TableSpec(GetSalesTableName(), GetSalesColumnSpec(), GetSalesIndexSpec()), 0);
    db->CreateTable(TableSpec(GetTableName(), GetMainColumnSpec(), GetMainIndexSpec()), 0);
}

SQLStatement FrontInsertables::BuildMinimumCondition(double value, const TXString& column)
{
    SQLStatement condition;
    if (value != -1) {
        condition.sql = " AND ? >= " + column + " ";
        condition.params.push_back(value);
    }
    return condition;
}

SQLStatement FrontInsertables::GetExtraCondition()
{
    SQLStatement condition = BuildMinimumCondition(fHeight, "min_height");
    condition.Append(BuildMinimumCondition(fWidth, "min_width"));
    if (fDepth != -1) {
        // Inserts without a back also fit the smaller depth.
        condition.sql += " AND (? >= min_depth OR (? >= min_depth AND has_back = 0))";
        condition.params.push_back(fDepth);
        condition.params.push_back(fDepthWithoutBack);
    }
    return condition;
}

void FrontInsertables::ApplyToSymbolInfo(SymbolInfo& info)
{
    if (!FindById(info.GetSymbolName()))
        return;
    auto* front = dynamic_cast<FrontSymbolInfo*>(&info);
    if (!front)
        return;
    front->SetUpperInset(GetDouble(kUpperInset));
    front->SetLowerInset(GetDouble(kLowerInset));
    front->SetHasBack(GetInt(kHasBack) != 0);
    front->SetMinWidth(GetDouble(kMinWidth));
    front->SetMinHeight(GetDouble(kMinHeight));
    front->SetMinDepth(GetDouble(kMinDepth));
}

void FrontInsertables::GetTypeNames(TXStringArray& names)
{
    const SQLStatement query = BuildTypesQuery();
    if (!query.IsEmpty())
        SQLiteDB::Instance()->QueryStrings(query.sql, names, query.params);
}

void FrontInsertables::GetSupplierNames(const TXString& typeName, TXStringArray& names)
{
    const SQLStatement query = BuildSuppliersQuery(typeName);
    if (!query.IsEmpty())
        SQLiteDB::Instance()->QueryStrings(query.sql, names, query.params);
}

void FrontInsertables::GetIds(const TXString& typeName, const TXString& supplierName, TXStringArray& ids)
{
    const SQLStatement query = BuildRowsQuery(typeName, supplierName);
    if (!query.IsEmpty())
        SQLiteDB::Instance()->QueryStrings(query.sql, ids, query.params);
}

void FrontInsertables::FillRows(const TXString& typeName, const TXString& supplierName,
                                SQLiteCursorProcessor& processor)
{
    const SQLStatement query = BuildRowsQuery(typeName, supplierName);
    if (!query.IsEmpty())
        SQLiteDB::Instance()->Query(query.sql, processor, query.params);
}
