#include "unitdialogs/main/UnitDialogsRegistration.h"

#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/UnitDialogs.h"
#include "dialogs/EditDialog.h"
#include "fittings/lists/AlleBeschlaegeDialog.h"
#include "lists/cutting/CuttingListAssignment.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/back/BackDialogNew.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/exchange/FrontChangeCommand.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/interior/InsideDialogNew.h"
#include "unitdialogs/main/MainDialogNew.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"

namespace {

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
    // The commands take the has-back and has-plinth flags from their dialogs.
    UnitDialogs::EditBack().Register([](CabinetUnit& unit, Extended2DPoly& outline) {
        bool hasBack = unit.HasBack();
        if (!RunBackDialog(unit, &outline, nullptr, &hasBack))
            return false;
        unit.SetHasBack(hasBack);
        return true;
    });
    // The command's OK also switches the carcass's plinth on or off: without the flag nothing is built.
    UnitDialogs::EditPlinth().Register([](CabinetUnit& unit, Extended2DPoly& outline) {
        bool hasPlinth = unit.HasPlinth();
        if (!RunPlinthDialog(unit, &outline, nullptr, &hasPlinth))
            return false;
        unit.SetHasPlinth(hasPlinth);
        return true;
    });
    // A cancelled command stores nothing, so the dialogs' changes to the fittings on the way need no undoing.
    UnitDialogs::EditInterior().Register([](CabinetUnit& unit, Extended2DPoly& outline) {
        return RunInsideDialog(unit, &outline);
    });
    UnitDialogs::EditFillings().Register([](CabinetUnit& unit, Extended2DPoly& outline) {
        return RunFillingsDialog(unit, &outline);
    });
    UnitDialogs::EditFittings().Register([](CabinetUnit& unit, Extended2DPoly& outline) {
        return RunUsedFittingsDialog(unit, &outline);
    });
    UnitDialogs::EditFronts().Register(&RunFrontEditor);
    UnitDialogs::TellFrontRefusingCase().Register(&TellCrampedFront);
    // A loose shelf keeps the play of the adjustable shelves the front editor makes.
    AssignmentShelfClearance::Read().Register([] {
        const FELWPreferences& p = *FELWPreferences::Instance();
        return ShelfClearance{p.FachbodenVerkuerztBoden, p.FachbodenRuecksprungVorne, p.FachbodenRuecksprungHinten};
    });
    RegisterFrontChangeScriptFunctions();
    EditDialog::CopyUnit().Register([](MCObjectHandle unit, TXString& name) {
        KMUIDriver driver(unit);
        return driver.DuplicateAsSymbol(name);
    });
}
