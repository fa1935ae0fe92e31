#pragma once
// Ids of the interface objects this library offers to companion modules, and of the companion modules'
// own interfaces it asks the host for. Each id is named here once.

#include "sdk/VWUnknown.h"

// The library's own.
constexpr VWIID IID_PartLayoutSettings = "{EF4BEB98-4326-4C13-8C7C-CB2116461307}";
constexpr VWIID IID_CustomPartCuttingListInfo = "{182F9F0A-9B59-4600-91D0-DB6D2EB6D29E}";
constexpr VWIID IID_ProviderMaterialShapePane = "{22887D97-B450-42AB-BAB7-D9CEF1E30351}";
constexpr VWIID IID_EdgingChooser = "{A5129BA1-CEDB-41DE-BB69-73079C1C60D6}";

// ---- curves ----
constexpr VWIID IID_ArcSmoother = "{5C1E7A42-9B3D-4E6F-8A21-3D7C0B9E4F18}";

// ---- frame and worktop objects ----
constexpr VWIID IID_LWPolyRahmen = "{6494DBF0-F309-4757-8EEC-27C71461D04D}";
constexpr VWIID IID_LWWorktop = "{3B1C7E52-6A0D-4F19-9C2E-58D4A07B61E3}";

// A custom part's (the companion module's).
constexpr VWIID IID_CustomPartTextures = "{268F3ED2-D31A-464E-9256-E9C99AF639BB}";
constexpr VWIID IID_CustomPartEdging = "{2620F076-67AE-4D5C-BEC2-8EEAC037FF16}";
constexpr VWIID IID_CustomPartReshape = "{A3020836-4B19-428D-A37A-198496142751}";
// The material panes of the frame's and the worktop's Object Info panes, offered by companion modules.
constexpr VWIID IID_FrameMaterialPane = "{1213936E-A9BB-431B-9870-60971E6E1742}";
constexpr VWIID IID_WorktopMaterialPane = "{9E5B9330-755F-46AA-834D-87F54D3BB431}";
