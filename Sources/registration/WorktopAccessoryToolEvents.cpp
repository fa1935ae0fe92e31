/*
 * Connects the host's tool events to LWWorktopEditTool, made anew for each event over the data
 * block that holds the lasting state. fBlocks records the blocks between creation and disposal,
 * and events for other blocks are ignored or answered with 0. The file also supplies the
 * countertop symbol chooser that the accessory dialog calls through a registered service.
 */
#include "registration/WorktopAccessoryToolEvents.h"

#include "catalogue/VedoDudazoDialog.h"
#include "database/tables/CountertopInsertables.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "worktop/LWWorktopEditTool.h"
#include "worktop/ZubehoerAuswahlDialog.h"

namespace {

WorktopEditToolData* Data(void* block) { return static_cast<WorktopEditToolData*>(block); }

constexpr int32_t kModeGroup = 1;
constexpr int32_t kOptionsGroup = 2;

// Both branches run the same chooser and differ only in the table offered: connectors or the other
// countertop insertables. The table and the alignment view are locals, so they last just as long
// as the choice.
bool ChooseCountertop(bool connectors, SymbolInfo& choice)
{
    NoAlignmentView alignment;
    if (connectors) {
        CountertopConnectors table;
        return ChooseCountertopSymbol(choice, alignment, table);
    }
    CountertopInsertables table;
    return ChooseCountertopSymbol(choice, alignment, table);
}

}  // namespace

void WorktopAccessoryToolHandler::OnCreateData(void* block)
{
    // Creating twice in a live block would overwrite its state, so the second call is ignored.
    if (!block || fBlocks.Holds(block))
        return;
    LWWorktopEditTool::CreateData(block);
    fBlocks.Made(block);
}

void WorktopAccessoryToolHandler::OnDisposeData(void* block)
{
    // Release answers true once per made block, so a repeated dispose cannot take the data down
    // twice.
    if (!fBlocks.Release(block))
        return;
    WorktopEditToolData* data = Data(block);
    LWWorktopEditTool::DisposeData(data);
}

void WorktopAccessoryToolHandler::OnActivate(void* block, bool restore)
{
    if (!fBlocks.Holds(block))
        return;
    if (!fBlocks.Holds(block))
        return;
    // The restore flag is passed on, leaving the difference between a fresh start and a return to
    // the tool itself.
    LWWorktopEditTool(Data(block)).Activate(restore);
}

void WorktopAccessoryToolHandler::OnDeactivate(void* block, bool temporary)
{
    if (!fBlocks.Holds(block))
        return;
    LWWorktopEditTool(Data(block)).Deactivate(temporary);
}

int32_t WorktopAccessoryToolHandler::OnAddPoint(void* block, const WorldPt3&)
{
    if (!fBlocks.Holds(block))
        return 0;
    return LWWorktopEditTool(Data(block)).AddPoint();
}

void WorktopAccessoryToolHandler::OnPopPoint(void* block)
{
    if (!fBlocks.Holds(block))
        return;
    if (!fBlocks.Holds(block))
        return;
    LWWorktopEditTool(Data(block)).RemovePoint();
}

void WorktopAccessoryToolHandler::OnDraw(void* block)
{
    if (!fBlocks.Holds(block))
        return;
    if (!fBlocks.Holds(block))
        return;
    LWWorktopEditTool(Data(block)).Draw();
}

void WorktopAccessoryToolHandler::OnComplete(void* block)
{
    if (!fBlocks.Holds(block))
        return;
    if (!fBlocks.Holds(block))
        return;
    LWWorktopEditTool(Data(block)).Complete();
}

void WorktopAccessoryToolHandler::OnModeBar(void* block, int32_t group, int32_t)
{
    if (!fBlocks.Holds(block))
        return;
    // Only the group counts, not the value chosen in it: group 1 becomes event 1, group 2 becomes
    // event 2, and other groups do nothing.
    if (group == kModeGroup)
        LWWorktopEditTool(Data(block)).ModeBarEvent(1);
    else if (group == kOptionsGroup)
        LWWorktopEditTool(Data(block)).ModeBarEvent(2);
}

void WorktopAccessoryToolHandler::OnCursor(void* block, const WorldPt3&)
{
    if (!fBlocks.Holds(block))
        return;
    // One tool object serves both calls, and the mouse move is handled before the cursor is asked
    // for, so the cursor can reflect the new position.
    LWWorktopEditTool tool(Data(block));
    tool.MouseMove();
    tool.GetCursor();
}

int32_t WorktopAccessoryToolHandler::OnStatus(void* block)
{
    if (!fBlocks.Holds(block))
        return 0;
    if (!fBlocks.Holds(block))
        return 0;
    return LWWorktopEditTool(Data(block)).GetStatus();
}

ToolRow WorktopAccessoryToolRow()
{
    // Static because the row keeps the handler's address, and with it the record of live blocks.
    static WorktopAccessoryToolHandler handler;
    return {"Worktop Accessories", sizeof(WorktopEditToolData), &handler};
}

// Has to run before the accessory dialog asks for a countertop symbol, since this is where
// ChooseCountertop is handed to the service.
void RegisterWorktopAccessoryDialogServices()
{
    AccessoryDialogServices::ChooseCountertopSymbol().Register(ChooseCountertop);
}
