#include "registration/WorktopSawToolEvents.h"

#include "catalogue/VedoDudazoDialog.h"
#include "database/tables/CountertopInsertables.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "shop/UpdateCheck.h"
#include "worktop/ConnectorZubehoerAuswahlDialog.h"
#include "worktop/LWWorktopSawPreferencesDialog.h"
#include "worktop/LWWorktopSawTool.h"
#include "worktop/WorktopSawServices.h"

namespace {

WorktopSawToolData* Data(void* block) { return static_cast<WorktopSawToolData*>(block); }

constexpr int32_t kModeGroup = 1;
constexpr int32_t kOptionsGroup = 2;

bool ChooseConnector(const TXString& current, TXString& name, TXString& libraryFile, TXString& libraryFolder)
{
    // As every catalogue chooser: the online update check first, when it is due.
    CheckForUpdatesIfDue();
    CountertopConnectors table;
    NoAlignmentView alignment;
    SymbolInfo choice;
    choice.SetSymbolName(current);
    if (!ChooseCountertopSymbol(choice, alignment, table) || choice.GetSymbolName().IsEmpty())
        return false;
    name = choice.GetSymbolName();
    libraryFile = choice.GetFile();
    libraryFolder = choice.GetFolder();
    return true;
}

// The cut's connector entry in the connectors' accessory dialog: article, amount and distances.
bool EditConnector(WorktopAccessoryEntry& record, bool edit)
{
    ConnectorZubehoerAuswahlDialog dialog(edit);
    dialog.SetAccessory(ZubehoerAuswahlDialog::ChoiceOfEntry(record));
    if (!dialog.Run())
        return false;
    dialog.StoreToEntry(record);
    return true;
}

}  // namespace

void WorktopSawToolHandler::OnCreateData(void* block)
{
    if (!block || fBlocks.Holds(block))
        return;
    LWWorktopSawTool::CreateToolData(block);
    fBlocks.Made(block);
}

void WorktopSawToolHandler::OnDisposeData(void* block)
{
    if (!fBlocks.Release(block))
        return;
    WorktopSawToolData* data = Data(block);
    LWWorktopSawTool::DisposeToolData(data);
}

void WorktopSawToolHandler::OnActivate(void* block, bool restore)
{
    if (!fBlocks.Holds(block))
        return;
    LWWorktopSawTool(Data(block)).SetUp(restore ? 1 : 0);
}

void WorktopSawToolHandler::OnDeactivate(void* block, bool temporary)
{
    if (!fBlocks.Holds(block))
        return;
    LWWorktopSawTool(Data(block)).SetDown(temporary ? 1 : 0);
}

int32_t WorktopSawToolHandler::OnAddPoint(void* block, const WorldPt3&)
{
    if (!fBlocks.Holds(block))
        return 0;
    return LWWorktopSawTool(Data(block)).OnPointAdded();
}

void WorktopSawToolHandler::OnPopPoint(void* block)
{
    if (!fBlocks.Holds(block))
        return;
    if (!fBlocks.Holds(block))
        return;
    LWWorktopSawTool(Data(block)).OnPointRemoved();
}

void WorktopSawToolHandler::OnDraw(void* block)
{
    if (!fBlocks.Holds(block))
        return;
    if (!fBlocks.Holds(block))
        return;
    LWWorktopSawTool(Data(block)).OnMouseMove();
}

void WorktopSawToolHandler::OnComplete(void* block)
{
    if (!fBlocks.Holds(block))
        return;
    WorktopSawToolData* data = Data(block);
    // The user ended a cut before its second click was taken: the cut ends at the last point, along the
    // guided direction in the standard mode.
    const bool cutting = data->sawMode == WorktopSawToolData::kGuided || data->sawMode == WorktopSawToolData::kExpert;
    if (cutting && data->firstPointSet && !data->secondPointSet)
        LWWorktopSawTool(data).OnFinishAtPoint();
    LWWorktopSawTool(data).Complete();
}

void WorktopSawToolHandler::OnModeBar(void* block, int32_t group, int32_t)
{
    if (!fBlocks.Holds(block))
        return;
    if (group == kModeGroup)
        LWWorktopSawTool(Data(block)).OnModeEvent(1);
    else if (group == kOptionsGroup)
        LWWorktopSawTool(Data(block)).OnModeEvent(2);
}

void WorktopSawToolHandler::OnCursor(void* block, const WorldPt3&)
{
    if (!fBlocks.Holds(block))
        return;
    if (!fBlocks.Holds(block))
        return;
    LWWorktopSawTool(Data(block)).GetCursor();
}

ToolRow WorktopSawToolRow()
{
    static WorktopSawToolHandler handler;
    return {"Worktop Saw", sizeof(WorktopSawToolData), &handler};
}

void RegisterWorktopSawServices()
{
    WorktopSawServices::ChooseConnectorSymbol().Register(ChooseConnector);
    WorktopSawServices::RunAccessoryDialog().Register(EditConnector);
}
