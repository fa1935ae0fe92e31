/*
 * Draws shapes given in world coordinates on a dialog window, through a PaintScope opened afresh
 * in each call. ToWindow converts the points, and the scope draws with the colour that the setters
 * left in fColour, except for the filled outline, whose greys are fixed. The clip key affects
 * segments alone.
 */
#include "dialogs/PaintObject.h"

#include <algorithm>
#include <vector>

#include "dialogs/PictureViewMapping.h"
#include "dialogs/PicturePainter.h"

ui::Point PaintObject::ToWindow(double x, double y) const
{
    // x and y are copies that the mapping overwrites; without a view the coordinates pass through
    // and are only rounded.
    if (fView)
        fView->WorldToWindow(x, y);
    return {RoundToWindow(x), RoundToWindow(y)};
}

void PaintObject::DrawFilledOutline(const double* coordinates, int count)
{
    if (!coordinates || count <= 0)
        return;
    PaintScope scope(fWindow, PaintPen{ui::RGB(191, 191, 191), 5, PaintPen::kSolid}, ui::RGB(63, 63, 63));
    std::vector<ui::Point> points;
    points.reserve(static_cast<size_t>(count));
    // The pairs hold y first: {10, 20} becomes the point x 20, y 10.
    for (int i = 0; i < count; ++i)
        points.push_back(ToWindow(coordinates[2 * i + 1], coordinates[2 * i]));
    scope.Polygon(points, ui::RGB(63, 63, 63), ui::RGB(191, 191, 191));
}

void PaintObject::DrawMarker(double x, double y, double radius, int rings)
{
    // No fill: the frame alone, in the current colour.
    PaintScope scope(fWindow, PaintPen{fColour, 1, PaintPen::kSolid}, fColour);
    const ui::Point a = ToWindow(x - radius, y - radius);
    const ui::Point b = ToWindow(x + radius, y + radius);
    // The view may turn y over: top is the upper corner in the window whichever world corner it was.
    ui::Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    scope.Ellipse(box, kHollowFill, fColour);
    if (rings > 2) {
        scope.Line({box.left + 2, box.top - 2}, {box.left + 2, box.bottom});
        scope.Line({box.right - 3, box.top - 2}, {box.right - 3, box.bottom});
    }
    // Each further ring is one pixel taller at both ends and one narrower at both sides: a box of
    // 10..20 both ways becomes 11..19 across and 9..21 down. With rings at 1 or less only the
    // first ellipse is drawn.
    for (int ring = 1; ring < rings; ++ring) {
        box.top -= 1;
        box.bottom += 1;
        box.left += 1;
        box.right -= 1;
        scope.Ellipse(box, kHollowFill, fColour);
    }
}

void PaintObject::DrawSegment(const Segment& segment)
{
    PaintScope scope(fWindow,
                     PaintPen{fColour, segment.width == 0 ? 2 : segment.width,
                              segment.dotted ? PaintPen::kDotted : PaintPen::kSolid},
                     fColour);
    if (fClip != 0 && fView)
        scope.SetClip(fView->GetClipRect(fClip));
    scope.Line(ToWindow(segment.start.x, segment.start.y), ToWindow(segment.end.x, segment.end.y));
}

void PaintObject::DrawLabel(WorldPt point, const TXString& text, int vertical, int alignment)
{
    PaintScope scope(fWindow, PaintPen{fColour, 1, PaintPen::kSolid}, fColour);
    // Without a canvas this is a zero size, and Text then draws nothing.
    const ui::Size extent = scope.MeasureText(text);
    if (alignment == 0)
        point.x -= extent.cx / 2.0;
    else if (alignment == -1)
        point.x -= extent.cx;
    if (vertical == 1)
        point.y += extent.cy;
    const ui::Point at = ToWindow(point.x, point.y);
    scope.Text({at.x, at.y, at.x + extent.cx, at.y + extent.cy}, text, 0);
}
