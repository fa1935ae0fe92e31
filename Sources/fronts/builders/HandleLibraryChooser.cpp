/*
 * Holds one registered callback and calls it on request.
 */
#include "fronts/builders/HandleLibraryChooser.h"

namespace {

// The static is built on first call, so registering during static initialisation works.
HandleLibraryChooser& ChooserSlot()
{
    static HandleLibraryChooser chooser;
    return chooser;
}

}  // namespace

void SetHandleLibraryChooser(HandleLibraryChooser chooser) { ChooserSlot() = std::move(chooser); }

LWTXStringArray ChooseHandleSymbolsFromLibrary()
{
    const HandleLibraryChooser& chooser = ChooserSlot();
    return chooser ? chooser() : LWTXStringArray();
}
