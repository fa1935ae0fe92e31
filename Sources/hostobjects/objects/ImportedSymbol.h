#pragma once
// Deletes a symbol brought into the document only to be looked at, on every way out. One the document
// held before the import is left alone.

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/MCObjectHandle.h"

class ImportedSymbol {
public:
    explicit ImportedSymbol(MCObjectHandle symbol, bool wasPresent) : fSymbol(wasPresent ? nullptr : symbol) {}
    ~ImportedSymbol()
    {
        if (fSymbol)
            Host().Document().DeleteObject(fSymbol, false);
    }
    ImportedSymbol(const ImportedSymbol&) = delete;
    ImportedSymbol& operator=(const ImportedSymbol&) = delete;

private:
    MCObjectHandle fSymbol;
};
