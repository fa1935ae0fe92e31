#include "core/text/CommandTitles.h"

#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostUndo.h"

namespace {
constexpr int16_t kListCommandTitles = 11061;
}

TXString GetCommandTitleString(int16_t titleId) { return GetResourceString(kListCommandTitles, titleId); }

TXString GetDialogCommandTitleString(int16_t titleId)
{
    return GetDialogResourceString(kListCommandTitles, titleId);
}

CommandUndoSetup::CommandUndoSetup(int16_t commandId, const CommandUndoEntry* table)
    : CommandUndoSetup(commandId, table, Host().Undo())
{
}

CommandUndoSetup::CommandUndoSetup(int16_t commandId, const CommandUndoEntry* table, IHostUndo& undo)
{
    for (const CommandUndoEntry* entry = table; entry && entry->commandId != 0 && !fHandled; ++entry) {
        if (entry->commandId != commandId)
            continue;
        if (entry->removableUndo != 0)
            undo.EnableRemovableUndo();
        undo.SetUndoMethod(entry->undoMethod);
        const TXString title = GetDialogCommandTitleString(entry->titleId);
        if (!title.IsEmpty())
            undo.NameUndoStep(title);
        fHandled = true;
    }
    if (!fHandled && undo.AcceptsActionWithoutUndo()) {
        undo.SetUndoMethod(0);
        fHandled = true;
    }
}

void SetUpCommandUndo(int32_t commandId, const CommandUndoEntry* table, uint8_t& handled)
{
    SetUpCommandUndo(commandId, table, handled, Host().Undo());
}

void SetUpCommandUndo(int32_t commandId, const CommandUndoEntry* table, uint8_t& handled, IHostUndo& undo)
{
    handled = 0;
    handled = CommandUndoSetup(int16_t(commandId & 0xFFFF), table, undo).IsHandled() ? 1 : 0;
}
