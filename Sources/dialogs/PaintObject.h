#pragma once
// Drawing for the polygon editor's view: vertex markers, segment lines, a filled outline and labels,
// in world coordinates converted by the view mapping. Nothing is drawn when the window has no context.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"
#include "ui/Win32.h"

class ExternalDialog;
class PictureViewMapping;

class PaintObject {
public:
    // A segment of the editor's view.
    struct Segment {
        WorldPt start;
        WorldPt end;
        int width = 0;  // 0 draws 2 pixels wide
        bool dotted = false;
    };

    PaintObject(ExternalDialog* window, const PictureViewMapping* view) : fWindow(window), fView(view) {}
    virtual ~PaintObject() = default;

    // 0: no clipping; otherwise the key of the view mapping's clip rectangle.
    void SetClip(int32_t key) { fClip = key; }

    void SetRed() { fColour = ui::RGB(255, 0, 0); }
    void SetGreen() { fColour = ui::RGB(0, 255, 0); }
    void SetBlue() { fColour = ui::RGB(0, 0, 255); }
    void SetBlack() { fColour = ui::RGB(0, 0, 0); }
    void SetOrange() { fColour = ui::RGB(255, 128, 8); }
    void SetDarkRed() { fColour = ui::RGB(128, 16, 4); }
    void SetDarkGreen() { fColour = ui::RGB(8, 120, 10); }
    void SetGrey() { fColour = ui::RGB(128, 128, 128); }
    void SetWhite() { fColour = ui::RGB(255, 255, 255); }
    void SaveColour() { fSavedColour = fColour; }
    void RestoreColour() { fColour = fSavedColour; }
    ui::COLORREF GetColour() const { return fColour; }

    // count points as pairs of doubles, y before x; any number of points is drawn.
    void DrawFilledOutline(const double* coordinates, int count);
    void DrawMarker(double x, double y, double radius, int rings);
    void DrawSegment(const Segment& segment);
    // Alignment 0 centres the text on the point, -1 ends it there, others start it there; vertical 1
    // puts it below.
    void DrawLabel(WorldPt point, const TXString& text, int vertical, int alignment);

private:
    ui::Point ToWindow(double x, double y) const;

    ExternalDialog* fWindow;
    const PictureViewMapping* fView;
    int32_t fClip = 0;
    ui::COLORREF fColour = 0;
    ui::COLORREF fSavedColour = 0;
};
