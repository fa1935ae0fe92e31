#include "tools/SymbolRollerFolder.h"

namespace {
std::function<TXString()>& Source()
{
    static std::function<TXString()> source;
    return source;
}
}  // namespace

TXString GetSymbolRollerLibraryFolder() { return Source() ? Source()() : TXString(); }

void SetSymbolRollerLibraryFolderSource(std::function<TXString()> source) { Source() = std::move(source); }
