#pragma once
// The frame object "LW Frame" as a plug-in object type: its twenty parameters with their defaults; its
// events are served by the frame interface object.

#include <vector>

#include "interfaces/ObjectPaneInterfaces.h"
#include "registration/ObjectPaneEvents.h"
#include "registration/RegistrationForm.h"

// Every event of the type goes to the frame interface object the host hands out.
class FrameObjectHandler : public ObjectPaneHandler<ILWPolyRahmen> {
public:
    void OnRegenerate(MCObjectHandle object) override;
    int32_t OnInitProperties(const char* typeName) override;
    void OnContextMenu(MCObjectHandle object, IContextMenuBuilder* menu) override;
    void OnContextMenuCommand(MCObjectHandle object, int32_t entry) override;
    int32_t OnPreferences(MCObjectHandle object) override;
};

// The two frame insertion tools, in the plan and in 3-D; their blocks hold a FrameToolData.
class FrameToolHandler : public PluginToolHandler {
public:
    explicit FrameToolHandler(bool threeD) : fThreeD(threeD) {}
    void OnCreateData(void* block) override;
    void OnActivate(void* block, bool restore) override;
    void OnDeactivate(void* block, bool temporary) override;
    int32_t OnAddPoint(void* block, const WorldPt3& point) override;
    void OnPopPoint(void* block) override;
    void OnDraw(void* block) override;
    void OnComplete(void* block) override;

private:
    bool fThreeD;
};

std::vector<PluginFieldSpec> FrameParameterFields();
ToolRow FrameInsertionToolRow();
ToolRow FrameInsertion3DToolRow();
ObjectTypeRow FrameObjectRow();
// The frame's services of higher areas: a new frame's default material through the material chooser's
// loader, its update listener and its rows in the document walks of the data tracker.
void RegisterFrameServices();
