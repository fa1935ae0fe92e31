#pragma once
// The hinge sets of a door favourite (its hinges and their mounting plates) read into the unit's fitting
// list for the node whose door took the favourite. The fittings area supplies it (RegisterDoorPresetHinges).

#include "core/settings/RegisteredOperation.h"

class CabinetUnit;
class FrontNode;
class TXString;

struct DoorPresetHinges {
    // The favourite's path (as the defaults reader opens it), the unit and the node.
    static RegisteredOperation<void(const TXString&, CabinetUnit&, FrontNode&)>& Load();
};
