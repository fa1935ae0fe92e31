/*
 * Defines two worktop tables purely by what they pass to SymbolSalesTable: table name, file string
 * id, short code and the message for the unsupported GetFieldName.
 */
#include "database/tables/CountertopInsertables.h"

#include "core/text/StringIds.h"

CountertopInsertables::CountertopInsertables()
    : SymbolSalesTable("countertopinsertables", kNameCountertopInsertablesFile, "CTI",
                       "CountertopInsertables::GetFieldName() not implemented yet")
{
}

CountertopConnectors::CountertopConnectors()
    : SymbolSalesTable("countertopconnectors", kNameCountertopConnectorsFile, "CIC",
                       "CountertopConnectors::GetFieldName() not implemented yet")
{
}
