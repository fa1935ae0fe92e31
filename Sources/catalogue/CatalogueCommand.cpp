#include "catalogue/CatalogueCommand.h"

// The chooser dialog, the catalogue view and the symbol import are not built yet: the command runs
// inside its frame (folders set up and released, singletons destroyed) and changes nothing.
void RunCatalogueSymbolChooser()
{
}
