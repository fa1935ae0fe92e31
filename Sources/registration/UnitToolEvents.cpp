/*
 * Runs the plan and 3D insertion tools through one template that differs only in the state type
 * kept in the host's block. The state is constructed at creation, reset and loaded with defaults
 * at activation, filled by clicks, and used by the preview and the final placement. The reshape
 * tool is registered here too, but keeps its state in its handler.
 */
#include "registration/UnitToolEvents.h"

#include <cmath>
#include <new>

#include "cabinet/object/KMPIO.h"
#include "cabinet/object/UnitInsertionTool.h"
#include "lists/cutting/UnitInsertionPointDialog.h"
#include "registration/ReshapeToolEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostTools.h"
#include "tools/UnitReshapeHandler.h"

namespace {

constexpr int32_t kInsertionPointGroup = 1;
constexpr const char* kInsertionPointIcon = "lindwerk/Media/cubecorners/selected/CubeLeftFrontBottom.png";

template <class State>
State& StateOf(void* block)
{
    return *static_cast<State*>(block);
}

}  // namespace

template <class State>
void UnitToolHandler<State>::OnCreateData(void* block)
{
    // Constructs the state inside the host's memory, so the block must be at least as large as the
    // size given in the tool's row.
    new (block) State();
}

template <class State>
void UnitToolHandler<State>::OnActivate(void* block, bool)
{
    // The reset comes first so that it cannot undo the defaults just read. The restore flag is
    // ignored: a restored tool starts afresh too.
    UnitTool::OnReset(StateOf<State>(block));
    UnitTool::ReadToolDefaults(StateOf<State>(block));
    Host().Tools().AddModeImageButton(kInsertionPointIcon);
}

template <class State>
void UnitToolHandler<State>::OnDeactivate(void* block, bool)
{
    UnitTool::OnReset(StateOf<State>(block));
}

// The first click is the insertion corner, the second gives the direction and places the cabinet.
template <class State>
int32_t UnitToolHandler<State>::OnAddPoint(void* block, const WorldPt3& point)
{
    // Checked before anything else, so that a point with an infinite or NaN coordinate never
    // becomes a corner.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return ToolAnswer::kRefuseClick;
    // The count includes the present click: at 1 the first click is recorded, at 2 the action
    // ends.
    if (Host().Tools().GetToolPointCount() >= 2)
        return ToolAnswer::kEndAction;
    UnitTool::OnFirstClick(StateOf<State>(block));
    return ToolAnswer::kNone;
}

template <class State>
void UnitToolHandler<State>::OnPopPoint(void* block)
{
    // The point about to go is the first click once only one is left.
    if (Host().Tools().GetToolPointCount() <= 1)
        UnitTool::OnReset(StateOf<State>(block));
}

template <class State>
void UnitToolHandler<State>::OnDraw(void* block)
{
    UnitTool::DrawPreview(StateOf<State>(block));
}

template <class State>
void UnitToolHandler<State>::OnComplete(void* block)
{
    UnitTool::CreateUnit(StateOf<State>(block));
    // Reset after the cabinet is created, so the next one begins without the old clicks.
    UnitTool::OnReset(StateOf<State>(block));
}

template <class State>
void UnitToolHandler<State>::OnEditDefaults(void* block)
{
    UnitTool::EditPreferences(StateOf<State>(block));
}

template <class State>
void UnitToolHandler<State>::OnModeBar(void* block, int32_t group, int32_t)
{
    if (group == kInsertionPointGroup)
        RunInsertionPointDialog(StateOf<State>(block).insertionPoint);
}

// The member bodies are in this source file, so other files can link only to the state types
// instantiated here.
template class UnitToolHandler<UnitToolState>;
template class UnitToolHandler<UnitToolState3D>;

ToolRow UnitToolRow()
{
    static UnitToolHandler<UnitToolState> handler;
    return {"Unit Tool", sizeof(UnitToolState), &handler};
}

ToolRow UnitTool3DRow()
{
    static UnitToolHandler<UnitToolState3D> handler;
    return {"Unit Tool 3D", sizeof(UnitToolState3D), &handler};
}

ToolRow UnitReshapeToolRow()
{
    // ReshapeToolHandler does not use its block, so the size 1 below holds no state.
    static ReshapeToolHandler<UnitReshapeHandler> handler(kCabinetObjectName);
    return {kUnitReshapeToolName, 1, &handler};
}
