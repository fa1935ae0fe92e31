#pragma once
// Ids of the interface objects the library offers to companion modules.

#include "sdk/VWUnknown.h"

// ---- curves ----
constexpr VWIID IID_ArcSmoother = "{5C1E7A42-9B3D-4E6F-8A21-3D7C0B9E4F18}";

// ---- frame and worktop objects ----
constexpr VWIID IID_LWPolyRahmen = "{6494DBF0-F309-4757-8EEC-27C71461D04D}";
constexpr VWIID IID_LWWorktop = "{3B1C7E52-6A0D-4F19-9C2E-58D4A07B61E3}";
// The material panes of the two objects' Object Info panes, offered by companion modules.
constexpr VWIID IID_FrameMaterialPane = "{1213936E-A9BB-431B-9870-60971E6E1742}";
constexpr VWIID IID_WorktopMaterialPane = "{9E5B9330-755F-46AA-834D-87F54D3BB431}";
