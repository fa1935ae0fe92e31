#pragma once
// The line-tool NC objects drawn along their x axis: "LW NC Board Frame" (the dashed strip of a
// positioning frame with its construction-group label), "LW NC Chamfer" and "LW NC Dado" (an unfilled
// strip with a red arrowhead for the machining direction). Flipping "InvertRichtung" swaps the sides so
// that the machining stays where it lies.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCObjectBoardFrameDrawer {
public:
    NCObjectBoardFrameDrawer(double length, double width, bool showLabel, int32_t group)
        : fLength(length), fWidth(width), fShowLabel(showLabel), fGroup(group) {}
    void Draw(double textSize) const;

private:
    double fLength;
    double fWidth;
    bool fShowLabel;
    int32_t fGroup;
};

// The abbreviation of a construction group; empty for a code without one.
TXString NCConstructionGroupLabel(int32_t group);
// The label's text size for a layer scale.
double NCBoardFrameTextSize(double layerScale);

class NCObjectChamferDrawer {
public:
    NCObjectChamferDrawer(double length, double width, bool invert, const TXString& side)
        : fLength(length), fWidth(width), fInvert(invert), fSide(side) {}
    WorldPt Offset() const;
    WorldRect Strip() const;
    MCObjectHandle Draw() const;

private:
    double fLength;
    double fWidth;
    bool fInvert;
    TXString fSide;
};

namespace NCBoardFrameObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
}  // namespace NCBoardFrameObject

namespace NCChamferObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t OnParameterChanged(MCObjectHandle object, int32_t parameterIndex);
void SwapSide(MCObjectHandle object);
}  // namespace NCChamferObject

namespace NCDadoObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t OnParameterChanged(MCObjectHandle object, int32_t parameterIndex);
void SwapSides(MCObjectHandle object);
}  // namespace NCDadoObject

// "Left" and "Right" exchanged; any other text is kept.
TXString NCSwappedSide(const TXString& side);
