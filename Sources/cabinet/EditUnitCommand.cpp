/*
 * Finds the cabinet to edit, from the selection or from a dialog, and hands it to the edit step.
 * Program folders are set up before the choice, and a cancelled choice ends the command with 0.
 */
#include "cabinet/EditUnitCommand.h"

#include "cabinet/KMUIDriver.h"
#include "cabinet/services/LoadUnitFromObject.h"
#include "core/ProgramFolders.h"
#include "dialogs/EditDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

MCObjectHandle PickUnitToEdit()
{
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    // Only a lone selected object that loads as a unit skips the dialog; with two cabinets
    // selected, the dialog asks.
    if (selected.size() == 1 && LoadUnitFromObject(VWObjectHandle(selected.front())))
        return selected.front();
    EditDialog dialog(GetInstalledHost());
    if (dialog.DoModal() != ui::IDOK)
        return nullptr;
    return dialog.GetChosenUnit();
}

bool RunCabinetUnitEdit(MCObjectHandle /*object*/) { return false; }

int32_t EditUnitCommand()
{
    SetUpProgramFolders();
    const MCObjectHandle object = PickUnitToEdit();
    if (!object)
        return 0;
    if (!RunCabinetUnitEdit(object))
        return 0;
    // A placed cabinet regenerates through its own reset; a symbol definition is rebuilt here.
    if (Host().Document().GetObjectType(object) == ObjectType::kSymbolDefinition) {
        KMUIDriver driver(object);
        driver.RegenerateOrUpdate();
    }
    return 1;
}
