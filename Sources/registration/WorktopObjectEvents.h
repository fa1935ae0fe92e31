#pragma once
// The worktop object "LW Worktop" as a plug-in object type: its eighteen parameters with the defaults of
// a fresh worktop, and its regeneration through a worktop made for the one request.

#include <vector>

#include "interfaces/ObjectPaneInterfaces.h"
#include "registration/ObjectPaneEvents.h"
#include "registration/RegistrationForm.h"

// Every event of the type goes to the worktop interface object the host hands out.
class WorktopObjectHandler : public ObjectPaneHandler<ILWWorktop> {
public:
    void OnRegenerate(MCObjectHandle object) override;
    int32_t OnInitProperties(const char* typeName) override;
};

// The three-click worktop tool "Worktop"; its data block holds the saved working plane.
class WorktopToolHandler : public PluginToolHandler {
public:
    void OnActivate(void* block, bool restore) override;
    void OnDeactivate(void* block, bool temporary) override;
    int32_t OnAddPoint(void* block, const WorldPt3& point) override;
    void OnPopPoint(void* block) override;
    void OnDraw(void* block) override;
    void OnComplete(void* block) override;
    int32_t OnQuery(void* block) override;
    void OnEditDefaults(void* block) override;
};

std::vector<PluginFieldSpec> WorktopParameterFields();
ObjectTypeRow WorktopObjectRow();
ToolRow WorktopToolRow();
// The listener and the default material loader of new worktops.
void RegisterWorktopServices();
