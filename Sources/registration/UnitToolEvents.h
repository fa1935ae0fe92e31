#pragma once
// The two unit insertion tools "Unit Tool" (plan) and "Unit Tool 3D" as registered tools: their blocks
// hold the tool's state, and the host's tool events call the tool's operations with it.

#include "registration/RegistrationForm.h"

struct UnitToolState;
struct UnitToolState3D;

template <class State>
class UnitToolHandler : public PluginToolHandler {
public:
    void OnCreateData(void* block) override;
    void OnActivate(void* block, bool restore) override;
    void OnDeactivate(void* block, bool temporary) override;
    int32_t OnAddPoint(void* block, const WorldPt3& point) override;
    void OnPopPoint(void* block) override;
    void OnDraw(void* block) override;
    void OnComplete(void* block) override;
    void OnEditDefaults(void* block) override;
    // The mode bar's button: the insertion point dialog for the tool's corner, kept on OK only.
    void OnModeBar(void* block, int32_t group, int32_t value) override;
};

ToolRow UnitToolRow();
ToolRow UnitTool3DRow();
// The tool "Unit Reshape": handles on the first selected cabinet's box (see ReshapeToolEvents.h).
ToolRow UnitReshapeToolRow();
