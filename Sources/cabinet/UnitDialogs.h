#pragma once
// The unit's dialogs that cabinet code opens: they live with the unit dialogs above the cabinet, which
// register them here (RegisterUnitDialogs).

#include "core/RegisteredOperation.h"
#include "sdk/MCObjectHandle.h"

class CabinetUnit;
class Extended2DPoly;

// How the main dialog ended: OK, and whether OK came through "Create & Next" / "Change all".
struct MainDialogOutcome {
    bool confirmed = false;
    bool nextPressed = false;
};

struct UnitDialogs {
    // Runs the main dialog in edit mode on the object's unit and outline; existingObject (a plug-in object)
    // also captions its next button "Change all".
    static RegisteredOperation<MainDialogOutcome(MCObjectHandle object, Extended2DPoly& outline, CabinetUnit& unit,
                                                 bool existingObject)>&
    EditInMainDialog();
};
