#pragma once
// Deletes a symbol brought into the document only to be looked at, on every way out. One the document
// held before the import is left alone.

#include "hostobjects/objects/VWResourceNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/MCObjectHandle.h"

class ImportedSymbol {
public:
    // With the names the document held before the import, what the symbol brought along (its textures,
    // hatches and nested symbol definitions) goes with it.
    explicit ImportedSymbol(MCObjectHandle symbol, bool wasPresent, const VWResourceNames* before = nullptr)
        : fSymbol(wasPresent ? nullptr : symbol), fBefore(before)
    {
    }
    ~ImportedSymbol()
    {
        if (!fSymbol)
            return;
        if (fBefore)
            fBefore->RemoveResourcesOf(VWObjectHandle(fSymbol));
        Host().Document().DeleteObject(fSymbol, false);
    }
    ImportedSymbol(const ImportedSymbol&) = delete;
    ImportedSymbol& operator=(const ImportedSymbol&) = delete;

private:
    MCObjectHandle fSymbol;
    const VWResourceNames* fBefore;
};
