#pragma once
// "LW NC Countertop Drilling": a drilling in a worktop. From above it is an open circle with four solid
// ticks, from below (the underside, for fittings and connectors) a hatched circle with dashed ticks; a
// centre punch is a cross.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

namespace NCCountertopDrillingObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
// A weight of 0 leaves the host's weight.
void DrawSymbol(const WorldPt& centre, double diameter, double depth, bool fromBelow, int16_t weight);
// Two crossing lines of the half-length about the centre, dashed from below.
void DrawCrossMark(const WorldPt& centre, double halfLength, bool fromBelow, int16_t weight);
}  // namespace NCCountertopDrillingObject
