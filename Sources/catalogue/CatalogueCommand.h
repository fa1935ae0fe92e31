#pragma once

// The module's one command: the symbol catalogue chooser. Needs the program folders set up; leaves its
// singletons registered for DestroyAllSingletons.
void RunCatalogueSymbolChooser();
