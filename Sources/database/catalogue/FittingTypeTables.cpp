#include "database/catalogue/FittingTypeTables.h"

#include <initializer_list>
#include <new>

#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

namespace {

const char* const kMiscellaneous = "miscellaneous";

struct FittingTypeTable {
    int32_t type;
    const char* table;
};

// Fitting type codes and the tables that serve them.
const FittingTypeTable kFittingTypeTables[] = {
    {0, "connectors"},       {1, "sliders"},          {2, "hinges"},          {3, "shelfstuds"},
    {4, "locks"},            {5, "miscellaneous"},    {6, "dowels"},          {7, "caps"},
    {8, "sockets"},          {9, "mountingplates"},   {10, "frontfixtures"},  {11, "bottomprofiles"},
    {12, "backs"},           {13, "clothesrails"},    {14, "clothesrailbearings"}, {15, "handles"},
    {16, "woodenpins"},      {20, "leglevellers"},    {21, "foldinghinges"},  {22, "foldinghinges"},
    {23, "foldingtracks"},   {24, "foldingtracks"},   {25, "foldingguides"},  {26, "foldingguides"},
    {27, "foldingguides"},   {28, "foldingguides"},   {29, "handleprofiles"}, {30, "levellersplate"},
    {31, "levellersclip"},   {32, "drawerprofiles"},  {33, "clipsfront"},     {36, "lockcases"},
    {37, "lockbarrels"},     {38, "lockrods"},        {39, "suspensionbrackets"}, {42, "countertopconnectors"},
    {1005, "countertopinsertables"},
};

bool IsOneOf(int32_t type, std::initializer_list<int32_t> codes)
{
    for (const int32_t code : codes) {
        if (code == type)
            return true;
    }
    return false;
}

// The new table as the interface T; null when it cannot be made or does not offer T.
template <class T>
T* MakeAs(const TXString& tableName)
{
    SQLiteTable* table = nullptr;
    try {
        table = MakeSQLTable(tableName);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    T* wanted = dynamic_cast<T*>(table);
    if (!wanted)
        delete table;
    return wanted;
}

}  // namespace

TXString GetFittingTypeTableName(int32_t type)
{
    for (const FittingTypeTable& entry : kFittingTypeTables) {
        if (entry.type == type)
            return entry.table;
    }
    return kMiscellaneous;
}

SalesInfoInterface* CreateSalesInfoForFittingType(int32_t type)
{
    return MakeAs<SalesInfoInterface>(GetFittingTypeTableName(type));
}

SalesInfoInterface* CreateSalesInfoForTable(const TXString& tableName)
{
    return MakeAs<SalesInfoInterface>(tableName);
}

BeschlagsInfoInterface* CreateFittingsInfoForFittingType(int32_t type)
{
    const bool notACase = IsOneOf(type, {33, 37, 42, 1005});
    return MakeAs<BeschlagsInfoInterface>(notACase ? TXString(kMiscellaneous) : GetFittingTypeTableName(type));
}

SQLiteSalesTable* CreateSalesTableForFittingType(int32_t type)
{
    const bool notACase = IsOneOf(type, {39, 42, 1005});
    return MakeAs<SQLiteSalesTable>(notACase ? TXString(kMiscellaneous) : GetFittingTypeTableName(type));
}
