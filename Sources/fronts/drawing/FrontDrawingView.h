#pragma once
// What the front drawers need of the view they paint into: the scale from drawing lengths to picture
// units, the mapping to window pixels, the canvas, the unit shown and the selection colours. The front
// editor's controller is such a view; the drawers know only this, so they stay below the editor.

#include <cstdint>

#include "sdk/WorldGeometry.h"

class CabinetUnit;
class PicturePainter;

class FrontDrawingView {
public:
    virtual ~FrontDrawingView() = default;

    // Both coordinates (the length) times the view's scale.
    virtual void ScalePoint(WorldPt& point) const = 0;
    virtual void ScaleLength(double& length) const = 0;
    // Maps a scaled point to window pixels.
    virtual void ToDevice(WorldPt& point) const = 0;
    virtual PicturePainter* GetCanvas() = 0;
    virtual CabinetUnit* GetUnit() const = 0;
    virtual bool IsOpeningSymbolMirrored() const = 0;
    // Windows colour values.
    virtual uint32_t GetActiveSegmentColour() const = 0;
    virtual uint32_t GetParentSegmentColour() const = 0;
};
