/*
 * Drawing helpers for front traversers: they take points and lengths in front coordinates, scale
 * them through the controller, turn points into device coordinates and hand the result to the
 * controller's canvas. The methods with Device in their draw name expect converted points and skip
 * that step, so a point must go through the conversion exactly once. The pen set from the style
 * stays on the canvas for the lines that follow, while the fill colour is changed only for one
 * marker or circle and then put back.
 */
#include "fronts/builders/FrontTraverser.h"

#include <algorithm>

#include "core/settings/FrontDrawStyle.h"
#include "fronts/drawing/FrontDrawingView.h"
#include "fronts/division/FrontNode.h"
#include "dialogs/PicturePainter.h"

namespace {

constexpr ui::COLORREF kMarkerBlue = ui::RGB(0, 0, 255);
constexpr ui::COLORREF kCircleWhite = ui::RGB(255, 255, 255);

}  // namespace

// A null controller is accepted: the canvas then stays null, mirroring is off, and the drawing
// methods do nothing visible.
FrontTraverser::FrontTraverser(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style)
    : GenericFrontTraverser(root, controller && controller->IsOpeningSymbolMirrored()),
      fController(controller),
      fCanvas(controller ? controller->GetCanvas() : nullptr),
      fStyle(style)
{
    ApplyOwnStyle();
}

void FrontTraverser::ApplyStyle() { ApplyOwnStyle(); }

void FrontTraverser::ApplyOwnStyle()
{
    // Without a style the canvas keeps the pen it already has.
    if (!fCanvas || !fStyle)
        return;
    fCanvas->SetLineStyle(fStyle->lineStyle);
    fCanvas->SetColourIndex(fStyle->colourCode);
    fCanvas->SetPenWidth(fStyle->penWidth);
}

// A length has no position, so it is only scaled and never goes through ToDevice.
void FrontTraverser::ScaleLength(double* length)
{
    if (fController && length)
        fController->ScaleLength(*length);
}

void FrontTraverser::ToDevicePoint(WorldPt* point)
{
    if (!fController || !point)
        return;
    // Scaling comes first, because ToDevice is given scaled coordinates everywhere in this class.
    fController->ScalePoint(*point);
    fController->ToDevice(*point);
}

WorldPt FrontTraverser::ToDevice(WorldPt point)
{
    ToDevicePoint(&point);
    return point;
}

// Overwrites the caller's list, so passing the same list a second time would convert its points
// twice.
void FrontTraverser::ToDevicePoints(FixedPointList* points)
{
    if (!points)
        return;
    for (int16_t i = 0; i < points->GetCount(); ++i)
        points->SetAt(i, ToDevice(points->GetAt(i)));
}

void FrontTraverser::DrawLine(WorldPt from, WorldPt to)
{
    if (!fController)
        return;
    fController->ScalePoint(from);
    fController->ScalePoint(to);
    fController->ToDevice(from);
    fController->ToDevice(to);
    DrawDeviceLine(from, to);
}

void FrontTraverser::DrawDeviceLine(WorldPt from, WorldPt to)
{
    if (fCanvas)
        fCanvas->DrawWindowLine(from, to);
}

void FrontTraverser::DrawEdgeLine(EdgeLine3D edge)
{
    for (int i = 0; i < edge.GetSegmentCount(); ++i) {
        const Segment3D s = edge.GetSegment(i);
        DrawLine(s.GetStartXY(), s.GetEndXY());
    }
}

void FrontTraverser::DrawDeviceEdgeLine(EdgeLine3D edge)
{
    for (int i = 0; i < edge.GetSegmentCount(); ++i) {
        const Segment3D s = edge.GetSegment(i);
        DrawDeviceLine(s.GetStartXY(), s.GetEndXY());
    }
}

// Joins the corners of two edge lines. The count starts at 1, so the two outer ends get no joint:
// four segments give joints at the starts of segments 1, 2 and 3. The inner line needs at least as
// many segments as the outer, as its count is not consulted.
void FrontTraverser::DrawEdgeLineJoints(EdgeLine3D outer, EdgeLine3D inner)
{
    for (int k = 1; k < outer.GetSegmentCount(); ++k)
        DrawLine(outer.GetSegment(k).GetStartXY(), inner.GetSegment(k).GetStartXY());
}

// Only the centre is converted as a point; the corners are then set off from it by half the scaled
// sizes. A width of 40 at half scale becomes 20, so the corners lie 10 to either side. The corners
// are appended, so the list should arrive empty.
void FrontTraverser::MakeDeviceRectangle(FixedPointList* out, WorldPt centre, double width, double height)
{
    ToDevicePoint(&centre);
    ScaleLength(&width);
    ScaleLength(&height);
    out->Add(WorldPt(centre.x - width / 2, centre.y + height / 2));
    out->Add(WorldPt(centre.x + width / 2, centre.y + height / 2));
    out->Add(WorldPt(centre.x + width / 2, centre.y - height / 2));
    out->Add(WorldPt(centre.x - width / 2, centre.y - height / 2));
}

void FrontTraverser::FillMarker(WorldPt centre, double width, double height)
{
    if (!fCanvas)
        return;
    FixedPointList corners;
    MakeDeviceRectangle(&corners, centre, width, height);
    const ui::COLORREF kept = fCanvas->GetFillColour();
    fCanvas->SetFillColour(kMarkerBlue);
    fCanvas->FillWindowPolygon(corners.GetPoints(), corners.GetCount());
    fCanvas->SetFillColour(kept);
}

void FrontTraverser::DrawRectangle(WorldPt centre, double width, double height)
{
    if (!fCanvas)
        return;
    FixedPointList corners;
    MakeDeviceRectangle(&corners, centre, width, height);
    fCanvas->DrawWindowOutline(corners.GetPoints(), corners.GetCount());
}

void FrontTraverser::DrawCircle(WorldPt centre, double diameter)
{
    if (!fCanvas)
        return;
    ToDevicePoint(&centre);
    ScaleLength(&diameter);
    const ui::COLORREF kept = fCanvas->GetFillColour();
    fCanvas->SetFillColour(kCircleWhite);
    fCanvas->DrawWindowCircle(centre, diameter);
    fCanvas->SetFillColour(kept);
}

// The caller's points hold device coordinates afterwards; to draw the same list again, use
// DrawDevicePolygon.
void FrontTraverser::DrawPolygon(FixedPointList* points)
{
    if (!points)
        return;
    ToDevicePoints(points);
    DrawDevicePolygon(points);
}

void FrontTraverser::DrawDevicePolygon(FixedPointList* points)
{
    if (fCanvas && points)
        fCanvas->DrawWindowOutline(points->GetPoints(), points->GetCount());
}

void FrontTraverser::FillPolygon(FixedPointList* points)
{
    if (!points)
        return;
    // The list is converted even when there is no canvas to fill on.
    ToDevicePoints(points);
    if (fCanvas)
        fCanvas->FillWindowPolygon(points->GetPoints(), points->GetCount());
}

void FrontTraverser::DrawText(WorldPt at, const char* text)
{
    if (!fCanvas)
        return;
    ToDevicePoint(&at);
    fCanvas->DrawWindowText(at, TXString(text ? text : ""));
}

void FrontTraverser::DrawTextInRect(const FrontRect& rect, const char* text)
{
    if (!fCanvas)
        return;
    // A rectangle without width or height collapses to the front's origin, and the text gets a box
    // of no size there.
    const bool empty = rect.top == rect.bottom || rect.left == rect.right;
    WorldPt a = empty ? WorldPt(0, 0) : WorldPt(rect.left, rect.top);
    WorldPt b = empty ? WorldPt(0, 0) : WorldPt(rect.right, rect.bottom);
    ToDevicePoint(&a);
    ToDevicePoint(&b);
    // The conversion may swap which corner has the smaller coordinate, so the box is sorted again:
    // device corners (10, 80) and (60, 20) give 10, 20, 60, 80.
    const ui::Rect box{RoundToWindow(std::min(a.x, b.x)), RoundToWindow(std::min(a.y, b.y)),
                       RoundToWindow(std::max(a.x, b.x)), RoundToWindow(std::max(a.y, b.y))};
    fCanvas->DrawTextInBox(box, TXString(text ? text : ""));
}

void FrontTraverser::AppendEdgePoints(FixedPointList* out, EdgeLine3D edge)
{
    const int n = edge.GetPointCount();
    for (int i = 0; i < n; ++i)
        out->Add(edge.GetPointXY(i));
}

void FrontTraverser::AppendEdgePointsReversed(FixedPointList* out, EdgeLine3D edge)
{
    for (int i = edge.GetPointCount() - 1; i >= 0; --i)
        out->Add(edge.GetPointXY(i));
}

// Builds one outline from two edge lines by walking along the first and back along the second.
void FrontTraverser::AppendBandPoints(FixedPointList* out, const EdgeLine3D& a, const EdgeLine3D& b)
{
    AppendEdgePoints(out, a);
    const WorldPt3 da = a.GetEndPoint() - a.GetStartPoint();
    const WorldPt3 db = b.GetEndPoint() - b.GetStartPoint();
    // A negative dot product means the lines run against each other, so b already leads back.
    // Otherwise b is reversed, or the outline would cross itself: a from (0, 0) to (100, 0) and b
    // from (0, 10) to (100, 10) give 10000, and the points follow as (0, 0), (100, 0), (100, 10),
    // (0, 10).
    if (da.x * db.x + da.y * db.y < 0)
        AppendEdgePoints(out, b);
    else
        AppendEdgePointsReversed(out, b);
}

// On equal heights this gives the end point and LowerEnd the start point, so a level edge still
// yields its two different ends.
WorldPt FrontTraverser::UpperEnd(const EdgeLine3D& edge)
{
    const WorldPt s = edge.GetStartPointXY(), e = edge.GetEndPointXY();
    return e.y >= s.y ? e : s;
}

WorldPt FrontTraverser::LowerEnd(const EdgeLine3D& edge)
{
    const WorldPt s = edge.GetStartPointXY(), e = edge.GetEndPointXY();
    return e.y < s.y ? e : s;
}

// Ties are split in the same way: for an upright edge this gives the start point and RightEnd the
// end point.
WorldPt FrontTraverser::LeftEnd(const EdgeLine3D& edge)
{
    const WorldPt s = edge.GetStartPointXY(), e = edge.GetEndPointXY();
    return e.x < s.x ? e : s;
}

WorldPt FrontTraverser::RightEnd(const EdgeLine3D& edge)
{
    const WorldPt s = edge.GetStartPointXY(), e = edge.GetEndPointXY();
    return e.x >= s.x ? e : s;
}
