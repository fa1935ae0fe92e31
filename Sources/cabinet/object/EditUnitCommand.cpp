/*
 * Both commands pick a cabinet, open one undo step for it and then run an editor, the unit main
 * dialog or the polygon editor. They answer 1 only when that editor reports a confirmed edit.
 * Nothing is recorded for undo until a cabinet has been picked.
 */
#include "cabinet/object/EditUnitCommand.h"

#include "cabinet/object/CabinetCommands.h"
#include "cabinet/object/EditCabinetUnit.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/text/CommandTitles.h"
#include "core/text/StringIds.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "database/tables/DataTracker.h"
#include "dialogs/EditDialog.h"
#include "materials/DocumentPreparation.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"

MCObjectHandle PickUnitToEdit()
{
    // A single selected object that loads as a unit skips the dialog; several selected objects, or
    // one of another sort, lead to it.
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    if (selected.size() == 1 && LoadUnitFromObject(VWObjectHandle(selected.front())))
        return selected.front();
    EditDialog dialog(GetInstalledHost());
    if (dialog.DoModal() != ui::IDOK)
        return nullptr;
    return dialog.GetChosenUnit();
}

bool RunCabinetUnitEdit(MCObjectHandle object) { return EditUnitInMainDialog(object) != kEditUnitCancelled; }

int32_t EditUnitCommand()
{
    if (!InitResourcePath())
        return 0;
    const MCObjectHandle object = PickUnitToEdit();
    if (!object)
        return 0;
    // One undo step, and the tracker left alone, as when the edit comes from the object's palette.
    IHostUndo& undo = Host().Undo();
    undo.PrepareUndo(UndoKind::kObjectEdit, GetDialogCommandTitleString(kCmdTitleEditUnit));
    // Must precede the editor, so that undo holds the cabinet's state before the edit.
    undo.AddBeforeChange(object);
    // Lives until the function returns, so it also covers the edit in the return statement.
    DataTrackerSuspendGuard changes;
    return RunCabinetUnitEdit(object) ? 1 : 0;
}

int32_t EditUnitPolygonCommand()
{
    if (!PrepareDocument())
        return 0;
    const MCObjectHandle object = PickUnitToEdit();
    if (!object)
        return 0;
    // The step carries the same title as EditUnitCommand's.
    IHostUndo& undo = Host().Undo();
    undo.PrepareUndo(UndoKind::kObjectEdit, GetDialogCommandTitleString(kCmdTitleEditUnit));
    undo.AddBeforeChange(object);
    DataTrackerSuspendGuard changes;
    return EditCabinetOutline(object) == kCabinetCommandDone ? 1 : 0;
}
