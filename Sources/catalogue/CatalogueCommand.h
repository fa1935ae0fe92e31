#pragma once

// The module's one command: the symbol catalogue chooser, then the import of the chosen symbols and
// their "-S" companions. Needs the program folders set up; leaves its singletons registered for
// DestroyAllSingletons.
void RunCatalogueSymbolChooser();
