#pragma once
// The two commands that change the fronts of every selected cabinet: Change Front... copies the chosen
// groups of front settings from one template front, Change Front Design... gives each a stored front
// design. Other selected objects are skipped; without a cabinet among them nothing happens.

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

struct FrontChangeSettings;
struct FrontDesignCode;

// Always true.
bool RunFrontChangeCommand();
// One selected object: a cabinet with a front division takes the settings, is stored and reset by the
// host; a cabinet whose fronts cannot take them keeps its stored fronts; anything else is skipped.
void ApplyFrontChangeToObject(MCObjectHandle object, const FrontChangeSettings& settings);

// Always true.
bool ExchangeFrontDesign();
// One selected object: a cabinet takes the design as the front editor builds it, is stored and reset by the
// host; a design the editor would refuse on that cabinet is told and changes nothing.
void ApplyFrontDesignToObject(MCObjectHandle object, const FrontDesignCode& design);

// The unit script functions "ChangeFronts" and "ExchangeFrontDesign": each command after the document
// preparation, as the menu runs it.
void RegisterFrontChangeScriptFunctions();
