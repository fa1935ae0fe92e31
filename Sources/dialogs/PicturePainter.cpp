/*
 * Draws lines, polygons, circles and text on a dialog window, either from world points that the
 * view mapping converts or from points already in window coordinates. Each drawing method opens a
 * PaintScope for one call; the scope asks WindowCanvas where to draw, and its calls do nothing
 * when there is no canvas. Colour index, pen width, line style and fill colour are read at that
 * moment, so they must be set before the call. The view's clip rectangle is passed along but kept
 * only when the canvas was obtained outside the window's paint context.
 */
#include "dialogs/PicturePainter.h"

#include <cmath>

#include "dialogs/ExternalDialog.h"
#include "dialogs/PictureViewMapping.h"
#include "ui/Window.h"

namespace {

// Clips the segment to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool ClipSegment(const ui::Rect& clip, double& x0, double& y0, double& x1, double& y1)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    // The four entries are the left, right, top and bottom sides; the line meets each at t = q /
    // p, where 0 is its start and 1 its end. For a clip of 0..10 both ways and a line from (-5, 5)
    // to (15, 5), p is {-20, 20, 0, 0} and q is {-5, 15, 5, 5}: t0 becomes 0.25, t1 becomes 0.75,
    // and the result runs from x 0 to x 10.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - clip.left, clip.right - x0, y0 - clip.top, clip.bottom - y0};
    for (int i = 0; i < 4; ++i) {
        // The line is parallel to this side: there is nothing to divide by, and a start outside
        // means all of it is outside.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // With a negative p the line enters through this side, which can only raise t0; with a
        // positive one it leaves, which can only lower t1. Once they cross, nothing is inside.
        if (p[i] < 0.0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    // Both ends are computed from the original start, which the next assignments overwrite.
    const double sx = x0;
    const double sy = y0;
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
    return true;
}

TXString WithLineFeeds(const TXString& text)
{
    TXString copy = text;
    copy.ReplaceExact("\r", "\n");
    return copy;
}

}  // namespace

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2. The cast alone cuts towards zero
// and would turn -2.6 into -2 instead of -3.
int RoundToWindow(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// Sets obtained to true only when the canvas comes from the window itself rather than from its
// paint context. Returns null without a window or, lacking a paint canvas, without m_hWnd.
ui::Canvas* WindowCanvas(ExternalDialog* window, bool& obtained)
{
    obtained = false;
    if (!window)
        return nullptr;
    if (CDC* dc = window->GetPaintDC(); dc && dc->GetCanvas())
        return dc->GetCanvas();
    if (!window->m_hWnd)
        return nullptr;
    obtained = true;
    // Outside its own paint the window's context draws over the window: into its paint while the
    // window is being drawn, else into its overlay, which the next paint clears.
    if (window->m_hWnd->paintCanvas)
        return window->m_hWnd->paintCanvas;
    return &window->m_hWnd->overlay;
}

// PaintScope ----------------------------------------------------------------------------------------

PaintScope::PaintScope(ExternalDialog* window, const PaintPen& pen, ui::COLORREF brush,
                       std::optional<ui::Rect> clipWhenObtained)
    : fPen(pen), fBrush(brush)
{
    // Has to come before the test below, because the call sets fObtained.
    fCanvas = WindowCanvas(window, fObtained);
    if (fObtained)
        fClip = clipWhenObtained;
}

void PaintScope::Line(ui::Point from, ui::Point to)
{
    if (!fCanvas)
        return;
    if (fClip) {
        // Clipping works in doubles and rounds afterwards, so a cut end lands on the nearest
        // pixel. Of the shapes here, only lines are cut to fClip.
        double x0 = from.x, y0 = from.y, x1 = to.x, y1 = to.y;
        if (!ClipSegment(*fClip, x0, y0, x1, y1))
            return;
        from = {RoundToWindow(x0), RoundToWindow(y0)};
        to = {RoundToWindow(x1), RoundToWindow(y1)};
    }
    fCanvas->Line(from, to, fPen.colour, CanvasPen());
}

void PaintScope::Polygon(const std::vector<ui::Point>& points, ui::COLORREF fill, ui::COLORREF frame)
{
    if (fCanvas && !points.empty())
        fCanvas->Polygon(points, fill, frame, CanvasPen());
}

void PaintScope::Ellipse(const ui::Rect& box, ui::COLORREF fill, ui::COLORREF frame)
{
    if (fCanvas)
        fCanvas->Ellipse(box, fill, frame, CanvasPen());
}

void PaintScope::Text(const ui::Rect& box, const TXString& text, uint32_t flags)
{
    if (fCanvas)
        fCanvas->Text(box, text, fPen.colour, flags, false);
}

ui::Size PaintScope::MeasureText(const TXString& text) const
{
    return fCanvas ? fCanvas->MeasureText(text) : ui::Size{};
}

// PicturePainter ------------------------------------------------------------------------------------

PicturePainter::PicturePainter(ExternalDialog* window, const PictureViewMapping* view, int32_t value)
    : fWindow(window), fView(view), fValue(value)
{
}

ui::COLORREF PicturePainter::ColourOfIndex(int32_t index)
{
    switch (index) {
    case 0: return ui::RGB(255, 0, 0);
    case 2: return ui::RGB(255, 128, 8);
    case 3: return ui::RGB(128, 128, 128);
    case 4: return ui::RGB(0, 255, 0);
    case 5: return ui::RGB(0, 0, 255);
    case 6: return ui::RGB(90, 90, 90);
    // Index 1 and any index not listed give black.
    default: return ui::RGB(0, 0, 0);
    }
}

PaintPen PicturePainter::Pen() const
{
    PaintPen pen;
    pen.colour = ColourOfIndex(fColourIndex);
    pen.width = fPenWidth;
    // Any style but dotted and dashed is drawn solid.
    pen.style = fLineStyle == PaintPen::kDotted || fLineStyle == PaintPen::kDashed ? fLineStyle : PaintPen::kSolid;
    return pen;
}

std::optional<ui::Rect> PicturePainter::ClipRect() const
{
    if (!fView)
        return std::nullopt;
    return fView->GetClipRect(0);
}

ui::Point PicturePainter::ToWindow(WorldPt& point) const
{
    // The mapping writes into point itself. With a view, DrawOutline and DrawPolygon therefore
    // leave the caller's array in window coordinates, and it no longer holds world points for a
    // second call.
    if (fView)
        fView->WorldToWindow(point.x, point.y);
    return {RoundToWindow(point.x), RoundToWindow(point.y)};
}

std::vector<ui::Point> PicturePainter::ToWindow(WorldPt* points, int count) const
{
    std::vector<ui::Point> window;
    window.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        window.push_back(ToWindow(points[i]));
    return window;
}

void PicturePainter::DrawOutline(WorldPt* points, int count)
{
    if (!points || count <= 0)
        return;
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    const std::vector<ui::Point> window = ToWindow(points, count);
    for (int i = 1; i < count; ++i)
        scope.Line(window[i - 1], window[i]);
    scope.Line(window.back(), window.front());
}

void PicturePainter::DrawPolygon(WorldPt* points, int count)
{
    if (!points || count <= 0)
        return;
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    const std::vector<ui::Point> window = ToWindow(points, count);
    scope.Polygon(window, fFillColour, scope.GetPen().colour);
}

void PicturePainter::DrawWindowPolygon(const WorldPt* points, int count)
{
    if (!points || count <= 0)
        return;
    PaintPen pen = Pen();
    // The pen takes the fill colour, so the frame merges with the area; FillWindowPolygon keeps
    // the pen colour for its frame.
    pen.colour = fFillColour;
    PaintScope scope(fWindow, pen, fFillColour, ClipRect());
    std::vector<ui::Point> window;
    window.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        window.push_back({RoundToWindow(points[i].x), RoundToWindow(points[i].y)});
    scope.Polygon(window, fFillColour, fFillColour);
}

void PicturePainter::DrawLine(WorldPt start, WorldPt end)
{
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    const ui::Point from = ToWindow(start);
    const ui::Point to = ToWindow(end);
    scope.Line(from, to);
}

void PicturePainter::DrawCircle(WorldPt centre, double diameter)
{
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    if (fView)
        fView->WorldToWindow(centre.x, centre.y);
    // The mapping moves only the centre; the diameter counts in window pixels and does not scale
    // with the view. A mapped centre of (50, 50) with diameter 10 gives a box from 45 to 55 both
    // ways.
    const double r = diameter / 2.0;
    const ui::Rect box{RoundToWindow(centre.x - r), RoundToWindow(centre.y - r), RoundToWindow(centre.x + r),
                       RoundToWindow(centre.y + r)};
    scope.Ellipse(box, fFillColour, scope.GetPen().colour);
}

void PicturePainter::DrawText(WorldPt point, const TXString& text)
{
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    const TXString lines = WithLineFeeds(text);
    const ui::Point at = ToWindow(point);
    const ui::Size extent = scope.MeasureText(lines);
    // The box reaches one text height above and one below the point: at y 100 with a height of 12
    // it spans 88 to 112.
    const ui::Rect box{at.x - extent.cx / 2, at.y - extent.cy, at.x + extent.cx / 2, at.y + extent.cy};
    scope.Text(box, lines, ui::DT_CENTER);
}

void PicturePainter::DrawTextInBox(const ui::Rect& box, const TXString& text)
{
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    const TXString lines = WithLineFeeds(text);
    const ui::Size extent = scope.MeasureText(lines);
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    // Right and bottom add the full extent to left and top, so an odd size loses no pixel in the
    // halving: 41 wide around 100 spans 80 to 121.
    const ui::Rect textBox{cx - extent.cx / 2, cy - extent.cy / 2, cx - extent.cx / 2 + extent.cx,
                           cy - extent.cy / 2 + extent.cy};
    scope.Text(textBox, lines, ui::DT_CENTER);
}

// Window-point operations ----------------------------------------------------------------------------

namespace {

std::vector<ui::Point> RoundedWindowPoints(const WorldPt* points, int count)
{
    std::vector<ui::Point> window;
    window.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        window.push_back({RoundToWindow(points[i].x), RoundToWindow(points[i].y)});
    return window;
}

}  // namespace

void PicturePainter::DrawWindowLine(WorldPt start, WorldPt end)
{
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    scope.Line({RoundToWindow(start.x), RoundToWindow(start.y)}, {RoundToWindow(end.x), RoundToWindow(end.y)});
}

void PicturePainter::DrawWindowOutline(const WorldPt* points, int count)
{
    if (!points || count <= 0)
        return;
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    const std::vector<ui::Point> window = RoundedWindowPoints(points, count);
    for (int i = 1; i < count; ++i)
        scope.Line(window[i - 1], window[i]);
    // The rounded points are compared, so ends that fall on the same pixel count as closed and get
    // no extra line.
    if (count > 1 && (window.back().x != window.front().x || window.back().y != window.front().y))
        scope.Line(window.back(), window.front());
}

void PicturePainter::FillWindowPolygon(const WorldPt* points, int count)
{
    if (!points || count <= 0)
        return;
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    scope.Polygon(RoundedWindowPoints(points, count), fFillColour, scope.GetPen().colour);
}

void PicturePainter::DrawWindowCircle(WorldPt centre, double diameter)
{
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    const double r = diameter / 2.0;
    const ui::Rect box{RoundToWindow(centre.x - r), RoundToWindow(centre.y - r), RoundToWindow(centre.x + r),
                       RoundToWindow(centre.y + r)};
    scope.Ellipse(box, fFillColour, scope.GetPen().colour);
}

// Places the text as DrawText does, but takes the point as a window position without mapping it.
void PicturePainter::DrawWindowText(WorldPt point, const TXString& text)
{
    PaintScope scope(fWindow, Pen(), fFillColour, ClipRect());
    const TXString lines = WithLineFeeds(text);
    const ui::Point at{RoundToWindow(point.x), RoundToWindow(point.y)};
    const ui::Size extent = scope.MeasureText(lines);
    const ui::Rect box{at.x - extent.cx / 2, at.y - extent.cy, at.x + extent.cx / 2, at.y + extent.cy};
    scope.Text(box, lines, ui::DT_CENTER);
}
