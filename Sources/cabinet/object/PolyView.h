#pragma once
// Draws the outline being edited with one colour and one label per side, and turns a click in the
// drawing area into the clicked edge.

#include <memory>

#include "dialogs/PictureViewMapping.h"
#include "cabinet/object/PolyListeners.h"
#include "sdk/WorldGeometry.h"

class ExternalDialog;
class Extended2DPoly;
class PaintObject;

// The editor's drawing area: a rectangle of the dialog's client area (pixels, y downwards) whose own
// units grow upwards from its lower-left corner.
class PolyDrawingArea : public PictureViewMapping {
public:
    PolyDrawingArea() = default;
    PolyDrawingArea(int left, int top, int width, int height) : fLeft(left), fTop(top), fWidth(width), fHeight(height) {}
    bool Contains(int x, int y) const { return x >= fLeft && x < fLeft + fWidth && y >= fTop && y < fTop + fHeight; }
    void ToArea(double& x, double& y) const
    {
        x -= fLeft;
        y = fTop + fHeight - y;
    }
    void WorldToWindow(double& x, double& y) const override
    {
        x += fLeft;
        y = fTop + fHeight - y;
    }
    ui::Rect GetClipRect(int32_t) const override { return {fLeft, fTop, fLeft + fWidth, fTop + fHeight}; }
    int Width() const { return fWidth; }
    int Height() const { return fHeight; }

private:
    int fLeft = 0, fTop = 0, fWidth = 0, fHeight = 0;
};

class PolyView : public PolyDlgListener, public PolyViewBroadcaster {
public:
    static constexpr double kClickTolerance = 4;

    // Fits the outline into the area.
    PolyView(ExternalDialog* dialog, const PolyDrawingArea* area, Extended2DPoly* outline);
    ~PolyView() override;

    void OnClick(double x, double y) override;
    void OnPaint() override;
    // The first edge, in edge order, whose display line passes within the tolerance; -1 for none.
    int FindEdge(double x, double y) const;
    // The nearest of the eight compass directions to the left of the edge, components -1, 0 or 1.
    static void LabelDirection(const WorldPt& start, const WorldPt& end, int& dx, int& dy);

private:
    const PolyDrawingArea* fArea;   // not owned
    Extended2DPoly* fOutline;       // not owned
    std::unique_ptr<PaintObject> fPaint;
};
