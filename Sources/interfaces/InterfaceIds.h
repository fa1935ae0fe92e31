#pragma once
// Ids of the interface objects this library offers to companion modules, and of the companion modules'
// own interfaces it asks the host for. Each id is named here once.

#include "sdk/VWUnknown.h"

// The library's own.
constexpr VWIID IID_PartLayoutSettings = "{EF4BEB98-4326-4C13-8C7C-CB2116461307}";
constexpr VWIID IID_CustomPartCuttingListInfo = "{182F9F0A-9B59-4600-91D0-DB6D2EB6D29E}";
constexpr VWIID IID_ProviderMaterialShapePane = "{22887D97-B450-42AB-BAB7-D9CEF1E30351}";
constexpr VWIID IID_EdgingChooser = "{A5129BA1-CEDB-41DE-BB69-73079C1C60D6}";

// A custom part's (the companion module's).
constexpr VWIID IID_CustomPartTextures = "{268F3ED2-D31A-464E-9256-E9C99AF639BB}";
constexpr VWIID IID_CustomPartEdging = "{2620F076-67AE-4D5C-BEC2-8EEAC037FF16}";
constexpr VWIID IID_CustomPartReshape = "{A3020836-4B19-428D-A37A-198496142751}";
