#include "catalogue/CatalogueCommand.h"

#include "core/LWLogger.h"
#include "database/SQLiteDB.h"

// The chooser dialog, the catalogue view and the symbol import are not built yet: the command runs
// inside its frame (folders set up and released, singletons destroyed, run log written), opens the
// catalogue database as the chooser does (creating the missing tables on a first start) and says so in
// the run log, changing nothing else.
void RunCatalogueSymbolChooser()
{
    SQLiteDB::Instance();
    LWLogger::Instance().AddMessage("Symbol catalogue: the chooser is not available in this build; nothing was imported.");
}
