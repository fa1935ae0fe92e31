#include "registration/WorktopObjectEvents.h"

#include "database/tables/DataTracker.h"
#include "interfaces/ObjectPaneInterfaces.h"
#include "sdk/IExtendedProps.h"
#include "materials/MaterialDialogFavorites.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHost.h"
#include "sdk/IHostTools.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopCreationTool.h"
#include "worktop/LWWorktopStateListener.h"
#include "worktop/WorktopCuttingList.h"

void WorktopObjectHandler::OnRegenerate(MCObjectHandle object)
{
    if (auto worktops = Pane())
        worktops->RegenerateObject(object, 0);
}

int32_t WorktopObjectHandler::OnInitProperties(const char*)
{
    if (auto worktops = Pane())
        worktops->InitObjectProperties(nullptr, 0);
    return ObjectEventAnswer::kHandled;
}

namespace {

WorktopCreationTool::State& ToolState(void* block) { return *static_cast<WorktopCreationTool::State*>(block); }

}  // namespace

void WorktopToolHandler::OnActivate(void* block, bool restore) { WorktopCreationTool(ToolState(block)).Begin(restore); }

void WorktopToolHandler::OnDeactivate(void* block, bool temporary)
{
    WorktopCreationTool(ToolState(block)).End(temporary);
}

int32_t WorktopToolHandler::OnAddPoint(void* block, const WorldPt3&)
{
    WorktopCreationTool(ToolState(block)).PointAdded();
    // The third click completes the worktop.
    return Host().Tools().GetToolPointCount() >= 3 ? ToolAnswer::kEndAction : ToolAnswer::kNone;
}

void WorktopToolHandler::OnPopPoint(void* block) { WorktopCreationTool(ToolState(block)).PointRemoved(); }

void WorktopToolHandler::OnDraw(void* block) { WorktopCreationTool(ToolState(block)).DrawFeedback(); }

void WorktopToolHandler::OnComplete(void* block) { WorktopCreationTool(ToolState(block)).Complete(); }

int32_t WorktopToolHandler::OnQuery(void* block) { return WorktopCreationTool(ToolState(block)).Query(); }

void WorktopToolHandler::OnEditDefaults(void* block) { WorktopCreationTool(ToolState(block)).EditDefaults(); }

ToolRow WorktopToolRow()
{
    static WorktopToolHandler handler;
    return {"Worktop", sizeof(WorktopCreationTool::State), &handler};
}

std::vector<PluginFieldSpec> WorktopParameterFields()
{
    using namespace RecordFieldType;
    // A fresh worktop: 40 thick, its front 50 out and profiled. The class fields stay empty so that the
    // first regeneration names the worktop classes.
    return {
        {"p1", kReal, "40"},     {"p2", kReal, "50"},     {"p3", kReal, "0"},      {"p4", kReal, "0"},
        {"p5", kReal, "0"},      {"p6", kReal, "0"},      {"p7", kText, ""},       {"p8", kBoolean, "True"},
        {"p9", kBoolean, "False"}, {"p10", kBoolean, "False"}, {"p11", kBoolean, "False"},
        {"p12", kBoolean, "False"}, {"p13", kText, ""},   {"p14", kText, ""},      {"p15", kBoolean, "False"},
        {"p16", kText, ""},      {"p17", kText, ""},      {"p18", kBoolean, "False"},
    };
}

ObjectTypeRow WorktopObjectRow()
{
    static WorktopObjectHandler handler;
    return {kWorktopObjectName, WorktopParameterFields(), &handler};
}

void RegisterWorktopServices()
{
    WorktopMaterialServices::LoadDefaults().Register([](MaterialDialogValues& values, const TXString& fileName) {
        MaterialDialogFavoriteValues loader;
        return loader.LoadDefaultValues(values, fileName) == 0;
    });
    RegisterWorktopStateListener();
    // The lists' document walk writes the rows of a worktop the tracker does not know yet (a drawing
    // opened in a later run), as its regeneration does.
    SetDataTrackerWriter(kWorktopObjectName, [](MCObjectHandle object) { RecordWorktopInDataTracker(VWObjectHandle(object)); });
}
