#pragma once
// The catalogue table of a fitting type code, made new and handed out through the interface the caller
// needs. The caller owns it and deletes it through that interface. Null when the table cannot be made
// (its class is not part of this build).

#include <cstdint>

#include "sdk/TXString.h"

class SalesInfoInterface;
class BeschlagsInfoInterface;
class SQLiteSalesTable;

// The table of the code; every code not listed gives "miscellaneous".
TXString GetFittingTypeTableName(int32_t type);

SalesInfoInterface* CreateSalesInfoForFittingType(int32_t type);
// The price interface of the class registered for a table name; null when none is registered.
SalesInfoInterface* CreateSalesInfoForTable(const TXString& tableName);
// Clip fronts (33), lock barrels (37), countertop connectors (42) and countertop insertables (1005)
// give the miscellaneous table.
BeschlagsInfoInterface* CreateFittingsInfoForFittingType(int32_t type);
// Suspension brackets (39), countertop connectors (42) and countertop insertables (1005) give the
// miscellaneous table.
SQLiteSalesTable* CreateSalesTableForFittingType(int32_t type);
