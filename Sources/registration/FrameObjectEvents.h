#pragma once
// The frame object "LW Frame" as a plug-in object type: its twenty parameters with their defaults, and
// its regeneration through a frame builder made for the one request.

#include <vector>

#include "registration/RegistrationForm.h"

class FrameObjectHandler : public PluginObjectHandler {
public:
    void OnRegenerate(MCObjectHandle object) override;
    // The parameters' own widgets in the Object Info palette, each with its index as id.
    void OnWidgetSetUp(MCObjectHandle object, IWidgetProvider* widgets) override;
    // The type's defaults in the frame preferences dialog.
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
