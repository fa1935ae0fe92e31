#pragma once
// What the saw tool and its preferences dialog ask of the areas above the worktop: the catalogue's
// symbol picker over the worktop connectors, and the accessory dialog that edits the connectors of a cut.
// Unfilled, the picker chooses nothing and the accessory dialog is cancelled: nothing changes.

#include "core/settings/RegisteredOperation.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/TXString.h"

struct WorktopSawServices {
    // Starts at the current symbol name; true with the chosen symbol's name, library file and folder.
    static RegisteredOperation<bool(const TXString& current, TXString& name, TXString& libraryFile,
                                    TXString& libraryFolder)>&
    ChooseConnectorSymbol();
    // Runs the accessory dialog on the record (edit: on a placed one); true on OK with the record changed.
    static RegisteredOperation<bool(WorktopAccessoryEntry& record, bool edit)>& RunAccessoryDialog();
};
