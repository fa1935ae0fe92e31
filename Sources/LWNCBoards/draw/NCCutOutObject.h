#pragma once
// "LW NC Cut Out": a notch of a board given by four corners, the first being where the machining starts;
// drawn as the closed outline, a start circle at the first corner and an arrowhead along the first edge.

#include <array>
#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

// The four corners in the object's frame, in machining order.
struct NCObjectCutOutDrawer {
    std::array<WorldPt, 4> corners{};
    void Draw() const;
};

namespace NCCutOutObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
// The first corner is where the object stands: it is not edited in the palette.
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCCutOutObject
