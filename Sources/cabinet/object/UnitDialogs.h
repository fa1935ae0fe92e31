#pragma once
// The unit's dialogs that cabinet code opens: they live with the unit dialogs above the cabinet, which
// register them here (RegisterUnitDialogs).

#include "core/settings/RegisteredOperation.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CabinetUnit;
class Extended2DPoly;
class FrontNode;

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

    // A detail dialog on the unit: true after OK. A dialog whose slot was not filled yet is left out by
    // the command that opens it (it changes nothing).
    using DetailDialog = RegisteredOperation<bool(CabinetUnit& unit, Extended2DPoly& outline)>;
    static DetailDialog& EditInterior();
    static DetailDialog& EditBack();
    static DetailDialog& EditPlinth();
    static DetailDialog& EditFillings();
    static DetailDialog& EditFittings();
    // The front editor on the laid-out tree; after OK the edited front code.
    static RegisteredOperation<bool(FrontNode* root, Extended2DPoly& outline, CabinetUnit& unit, TXString& code)>&
    EditFronts();
    // Whether the unit's front refuses its case as the Case dialog's OK does (a face frame its segments leave no
    // room for, a mitred front under it, a packing the catalogue lacks), told as that OK tells it.
    static RegisteredOperation<bool(CabinetUnit& unit, const Extended2DPoly& outline)>& TellFrontRefusingCase();
};
