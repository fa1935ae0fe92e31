#pragma once
// The worktop object "LW Worktop" as a plug-in object type: its eighteen parameters with the defaults of
// a fresh worktop, and its regeneration through a worktop made for the one request.

#include <vector>

#include "registration/RegistrationForm.h"

class WorktopObjectHandler : public PluginObjectHandler {
public:
    void OnRegenerate(MCObjectHandle object) override;
};

std::vector<PluginFieldSpec> WorktopParameterFields();
ObjectTypeRow WorktopObjectRow();
// The listener and the default material loader of new worktops.
void RegisterWorktopServices();
