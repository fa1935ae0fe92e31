#pragma once
// "LW NC Center Punch": a centre punch mark, drawn as the drilling symbol with its X/Y distances.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"

namespace NCCenterPunchObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCCenterPunchObject
