#pragma once
// "LW NC Grid Drilling": a row of equal vertical drillings at a fixed pitch between a start and an end
// distance (line boring), with its start, pitch and end dimensions.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCObjectGridDrillingDrawer {
public:
    NCObjectGridDrillingDrawer() = default;
    NCObjectGridDrillingDrawer(double length, double diameter, double pitch, double start, double end, bool mirror,
                               bool hidden, int16_t mainWeight, int16_t halfWeight);

    // Side 2 when outside is set, else 1.
    void SetDimensions(int32_t kind, double insideAngle, bool outside, double outsideDistance, double pitchOffset,
                       double startOffset, double endOffset);
    void SetDepth(double depth) { fDepth = depth; }
    void SetDimensionClass(const TXString& name) { fDimensionClass = name; }
    void Draw();

    // A row of more drillings than this is drawn as one without a pitch.
    static constexpr double kMostDrillings = 10000;

private:
    void DrawRowDimensions() const;

    double fLength = 100;
    double fDiameter = 5;
    double fDepth = 10;
    double fPitch = 32;
    double fStart = 10;
    double fEnd = 10;
    bool fMirror = false;
    bool fHidden = false;
    int16_t fMainWeight = 40;
    int16_t fHalfWeight = 40;
    int32_t fDimensionKind = 0;
    double fInsideAngle = 45;
    double fOutsideDistance = 30;
    double fPitchOffset = 0;
    double fStartOffset = 0;
    double fEndOffset = 0;
    int32_t fSide = 1;
    WorldPt fFirst{0, 0};
    WorldPt fSecond{0, 0};
    WorldPt fLast{0, 0};
    TXString fDimensionClass;
};

namespace NCGridDrillingObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCGridDrillingObject
