#include "cabinet/object/UnitDialogs.h"

RegisteredOperation<MainDialogOutcome(MCObjectHandle, Extended2DPoly&, CabinetUnit&, bool)>& UnitDialogs::EditInMainDialog()
{
    static RegisteredOperation<MainDialogOutcome(MCObjectHandle, Extended2DPoly&, CabinetUnit&, bool)> operation(
        "UnitDialogs::EditInMainDialog");
    return operation;
}

#define LW_DETAIL_DIALOG_SLOT(name)                                            \
    UnitDialogs::DetailDialog& UnitDialogs::name()                             \
    {                                                                          \
        static DetailDialog operation("UnitDialogs::" #name);                  \
        return operation;                                                      \
    }
LW_DETAIL_DIALOG_SLOT(EditInterior)
LW_DETAIL_DIALOG_SLOT(EditBack)
LW_DETAIL_DIALOG_SLOT(EditPlinth)
LW_DETAIL_DIALOG_SLOT(EditFillings)
LW_DETAIL_DIALOG_SLOT(EditFittings)
#undef LW_DETAIL_DIALOG_SLOT

RegisteredOperation<bool(FrontNode*, Extended2DPoly&, CabinetUnit&, TXString&)>& UnitDialogs::EditFronts()
{
    static RegisteredOperation<bool(FrontNode*, Extended2DPoly&, CabinetUnit&, TXString&)> operation(
        "UnitDialogs::EditFronts");
    return operation;
}

RegisteredOperation<bool(CabinetUnit&, const Extended2DPoly&)>& UnitDialogs::TellFrontRefusingCase()
{
    static RegisteredOperation<bool(CabinetUnit&, const Extended2DPoly&)> operation("UnitDialogs::TellFrontRefusingCase");
    return operation;
}
