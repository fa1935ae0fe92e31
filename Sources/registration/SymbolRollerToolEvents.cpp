/*
 * Guards and forwards the host's tool events to a short-lived SymbolRollerTool built over the data
 * block, which carries the state from one event to the next. A block is recorded in fBlocks once
 * its initialisation succeeds, events for other blocks do nothing, and disposal removes the record
 * before taking the data down.
 */
#include "registration/SymbolRollerToolEvents.h"

#include "catalogue/SymbolRollerTool.h"
#include "core/text/CommandTitles.h"
#include "core/files/DebugTrace.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostUndo.h"

namespace {

SymbolRollerToolData* Data(void* block) { return static_cast<SymbolRollerToolData*>(block); }

}  // namespace

void SymbolRollerToolHandler::OnCreateData(void* block)
{
    // A second create for a live block is ignored, since Init would overwrite the state in use.
    if (!block || fBlocks.Holds(block))
        return;
    // A block whose Init fails is not recorded, so later events and the dispose pass it by.
    if (SymbolRollerToolData::Init(block))
        fBlocks.Made(block);
}

void SymbolRollerToolHandler::OnDisposeData(void* block)
{
    if (fBlocks.Release(block))
        SymbolRollerToolData::Dispose(Data(block));
}

void SymbolRollerToolHandler::OnActivate(void* block, bool restore)
{
    if (!fBlocks.Holds(block))
        return;
    SymbolRollerTool tool(Data(block));
    // The mode bar is set up on a restore too; only the settings are left alone then.
    tool.SetUpModeBar();
    // A tool restored after another keeps its settings; a fresh start reads them.
    if (!restore)
        tool.Activate();
}

void SymbolRollerToolHandler::OnDeactivate(void* block, bool temporary)
{
    // A temporary deactivation leaves the tool's state in place for the restore that follows.
    if (fBlocks.Holds(block) && !temporary)
        SymbolRollerTool(Data(block)).Deactivate();
}

int32_t SymbolRollerToolHandler::OnAddPoint(void* block, const WorldPt3&)
{
    return fBlocks.Holds(block) ? SymbolRollerTool(Data(block)).AddPoint() : 0;
}

void SymbolRollerToolHandler::OnPopPoint(void* block)
{
    if (fBlocks.Holds(block))
        SymbolRollerTool(Data(block)).PopPoint();
}

void SymbolRollerToolHandler::OnDraw(void* block)
{
    if (fBlocks.Holds(block))
        SymbolRollerTool(Data(block)).MouseMove();
}

void SymbolRollerToolHandler::OnComplete(void* block)
{
    if (!fBlocks.Holds(block))
        return;
    IHostUndo& undo = Host().Undo();
    // Everything Complete places falls between begin and end, so one undo takes it all back.
    undo.BeginUndoEvent(GetDialogCommandTitleString(kToolSymbolRoller));
    SymbolRollerTool(Data(block)).Complete();
    undo.EndUndoEvent();
}

void SymbolRollerToolHandler::OnModeBar(void* block, int32_t mode, int32_t value)
{
    if (!fBlocks.Holds(block))
        return;
    SymbolRollerTool tool(Data(block));
    if (mode == 1)
        tool.CyclePrevious();
    else if (mode == 2)
        tool.CycleNext();
    else if (mode == 3)
        tool.EditPreferences();
    // Traced for other modes as well, which otherwise have no effect.
    DebugTrace("ModeEvent %ld %ld", long(mode), long(value));
}

ToolRow SymbolRollerToolRow()
{
    static SymbolRollerToolHandler handler;
    return {"Symbol Roller", sizeof(SymbolRollerToolData), &handler};
}
