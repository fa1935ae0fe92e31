#pragma once
// Worktop accessories ("countertopinsertables"): library symbols, each with its "-S" companion, listed
// by type and supplier.

#include "database/tables/SymbolSalesTable.h"

class CountertopInsertables : public SymbolSalesTable {
public:
    CountertopInsertables();
};

// Worktop connectors ("countertopconnectors"): the fittings that join worktops.
class CountertopConnectors : public SymbolSalesTable {
public:
    CountertopConnectors();
};
