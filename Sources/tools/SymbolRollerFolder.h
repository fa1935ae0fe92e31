#pragma once
// The library sub-folder the symbol roller takes its symbols from. The roller's preferences register
// where it comes from; without them it is the library folder itself.

#include <functional>

#include "sdk/TXString.h"

TXString GetSymbolRollerLibraryFolder();
void SetSymbolRollerLibraryFolderSource(std::function<TXString()> source);
