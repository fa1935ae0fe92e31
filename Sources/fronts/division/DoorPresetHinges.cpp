/*
 * Hands out the one shared operation object, created on the first call to Load.
 */
#include "fronts/division/DoorPresetHinges.h"

RegisteredOperation<void(const TXString&, CabinetUnit&, FrontNode&)>& DoorPresetHinges::Load()
{
    static RegisteredOperation<void(const TXString&, CabinetUnit&, FrontNode&)> operation("DoorPresetHinges::Load");
    return operation;
}
