#pragma once
// "LW NC Drilling": one drilling of a workpiece, drawn by NCObjectDrillingDrawer.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"

namespace NCDrillingObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCDrillingObject
