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
};

std::vector<PluginFieldSpec> FrameParameterFields();
ObjectTypeRow FrameObjectRow();
// The frame's services of higher areas: a new frame's default material through the material chooser's
// loader, its update listener and its rows in the document walks of the data tracker.
void RegisterFrameServices();
