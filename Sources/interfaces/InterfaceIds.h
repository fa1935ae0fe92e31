#pragma once
// Ids of the interface objects the library offers to companion modules.

#include "sdk/VWUnknown.h"

// ---- curves ----
constexpr VWIID IID_ArcSmoother = "{5C1E7A42-9B3D-4E6F-8A21-3D7C0B9E4F18}";
