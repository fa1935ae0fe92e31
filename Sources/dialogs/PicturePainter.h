#pragma once
// Drawing in world coordinates into the picture of a framework dialog: every point goes through the
// picture's view mapping, every operation draws inside a PaintScope on the window's canvas.

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"
#include "ui/Canvas.h"

class ExternalDialog;
class PictureViewMapping;

// The fill of a shape that is only outlined (Win32's CLR_NONE).
inline constexpr ui::COLORREF kHollowFill = 0xFFFFFFFF;

// The pen of one drawing operation.
struct PaintPen {
    enum EStyle { kSolid = 0, kDotted = 1, kDashed = 2 };
    ui::COLORREF colour = 0;
    int width = 1;
    int style = kSolid;
};

// The drawing context of one operation: the window's own paint context while it paints, else the
// window's context obtained for this scope (then clipped to the clip rectangle). Nothing is drawn
// without a context. The canvas keeps no pens, regions or background modes: the scope holds the pen
// and brush it draws with, clips lines itself, and texts never paint a background.
class PaintScope {
public:
    PaintScope(ExternalDialog* window, const PaintPen& pen, ui::COLORREF brush,
               std::optional<ui::Rect> clipWhenObtained = std::nullopt);
    ~PaintScope() = default;
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    ui::Canvas* GetCanvas() const { return fCanvas; }
    bool IsObtained() const { return fObtained; }
    const PaintPen& GetPen() const { return fPen; }
    ui::COLORREF GetBrush() const { return fBrush; }
    const std::optional<ui::Rect>& GetClip() const { return fClip; }
    // Clips the paint to the rectangle (the clip region of one operation).
    void SetClip(const ui::Rect& clip) { fClip = clip; }

    void Line(ui::Point from, ui::Point to);
    void Polygon(const std::vector<ui::Point>& points, ui::COLORREF fill, ui::COLORREF frame);
    void Ellipse(const ui::Rect& box, ui::COLORREF fill, ui::COLORREF frame);
    void Text(const ui::Rect& box, const TXString& text, uint32_t flags);
    ui::Size MeasureText(const TXString& text) const;

private:
    ui::Pen CanvasPen() const { return {fPen.width, fPen.style}; }

    ui::Canvas* fCanvas = nullptr;
    bool fObtained = false;
    PaintPen fPen;
    ui::COLORREF fBrush = 0;
    std::optional<ui::Rect> fClip;
};

// The canvas of a window: its paint context while it paints; else the window's own context (obtained
// set): its paint while the window is being drawn, its overlay outside any paint. Null without a window.
ui::Canvas* WindowCanvas(ExternalDialog* window, bool& obtained);
// floor(value + 0.5).
int RoundToWindow(double value);

class PicturePainter {
public:
    PicturePainter(ExternalDialog* window, const PictureViewMapping* view, int32_t value);

    void SetColourIndex(int32_t index) { fColourIndex = index; }
    int32_t GetColourIndex() const { return fColourIndex; }
    void SetLineStyle(int32_t style) { fLineStyle = style; }
    void SetPenWidth(int32_t width) { fPenWidth = width; }
    void SetFillColour(ui::COLORREF colour) { fFillColour = colour; }
    ui::COLORREF GetFillColour() const { return fFillColour; }
    int32_t GetValue() const { return fValue; }
    // The pen colour of a colour index.
    static ui::COLORREF ColourOfIndex(int32_t index);

    // The points are converted in place to window points; any number of points is drawn.
    void DrawOutline(WorldPt* points, int count);
    void DrawPolygon(WorldPt* points, int count);
    // Window points already; filled and outlined in the fill colour.
    void DrawWindowPolygon(const WorldPt* points, int count);
    void DrawLine(WorldPt start, WorldPt end);
    // The diameter is in window units.
    void DrawCircle(WorldPt centre, double diameter);
    void DrawText(WorldPt point, const TXString& text);
    // The box is in window units and is not converted.
    void DrawTextInBox(const ui::Rect& box, const TXString& text);

    // Window points already (a zoomable picture maps its points itself); nothing is converted.
    void DrawWindowLine(WorldPt start, WorldPt end);
    // Closed outline in the pen; a list whose last point repeats its first is not closed twice.
    void DrawWindowOutline(const WorldPt* points, int count);
    // Filled in the fill colour and outlined in the pen.
    void FillWindowPolygon(const WorldPt* points, int count);
    // Outlined in the pen and filled in the fill colour; the diameter is in window units.
    void DrawWindowCircle(WorldPt centre, double diameter);
    // Horizontally centred on the point, the first line ending at the point's height.
    void DrawWindowText(WorldPt point, const TXString& text);

private:
    PaintPen Pen() const;
    ui::Point ToWindow(WorldPt& point) const;
    std::vector<ui::Point> ToWindow(WorldPt* points, int count) const;  // each point converted in place
    std::optional<ui::Rect> ClipRect() const;

    ExternalDialog* fWindow;
    const PictureViewMapping* fView;
    int32_t fValue;
    int32_t fColourIndex = 1;
    int32_t fLineStyle = PaintPen::kSolid;
    int32_t fPenWidth = 1;
    ui::COLORREF fFillColour = 0;
};
