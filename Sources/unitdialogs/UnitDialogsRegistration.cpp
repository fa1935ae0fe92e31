/*
 * Connects the UnitDialogs slots to the dialogs that serve them, so callers can open the main,
 * back, plinth and front dialogs through the slots alone. RegisterUnitDialogs has to run before a
 * slot is used.
 */
#include "unitdialogs/UnitDialogsRegistration.h"

#include "cabinet/UnitDialogs.h"
#include "unitdialogs/BackDialogNew.h"
#include "unitdialogs/FrontChangeCommand.h"
#include "unitdialogs/FrontEditDialogLW.h"
#include "unitdialogs/MainDialogNew.h"
#include "unitdialogs/PlinthDialogLW.h"

namespace {

// Writes code only after OK; a null root or a cancelled dialog returns false and leaves code as
// passed.
bool RunFrontEditor(FrontNode* root, Extended2DPoly& outline, CabinetUnit& unit, TXString& code)
{
    if (!root)
        return false;
    FrontEditDialogLW editor(nullptr, nullptr, root, &outline, &unit);
    if (editor.DoModal() != ui::IDOK)
        return false;
    editor.GetFrontCode(code);
    return true;
}

}  // namespace

void RegisterUnitDialogs()
{
    UnitDialogs::EditInMainDialog().Register(&RunMainDialogToEdit);
    UnitDialogs::EditBack().Register([](CabinetUnit& unit, Extended2DPoly& outline) {
        return RunBackDialog(unit, &outline);
    });
    UnitDialogs::EditPlinth().Register([](CabinetUnit& unit, Extended2DPoly& outline) {
        return RunPlinthDialog(unit, &outline);
    });
    UnitDialogs::EditFronts().Register(&RunFrontEditor);
    RegisterFrontChangeScriptFunctions();
}
