#pragma once
// The routine object of the cabinet's script function library: the host's calls by index go to the
// library's dispatcher.

#include "registration/RegistrationForm.h"

class UnitPluginLibraryVSRoutines : public ScriptLibraryHandler {
public:
    void Execute(int32_t index, ScriptArgTable& args) override;
};

// The library's row of the registration table.
ScriptLibraryRow UnitPluginLibraryRow();
