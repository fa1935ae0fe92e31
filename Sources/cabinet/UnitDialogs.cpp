/*
 * Holds the main dialog's registration slot in a function-local static, which is constructed on
 * first use.
 */
#include "cabinet/UnitDialogs.h"

RegisteredOperation<MainDialogOutcome(MCObjectHandle, Extended2DPoly&, CabinetUnit&, bool)>& UnitDialogs::EditInMainDialog()
{
    static RegisteredOperation<MainDialogOutcome(MCObjectHandle, Extended2DPoly&, CabinetUnit&, bool)> operation(
        "UnitDialogs::EditInMainDialog");
    return operation;
}
