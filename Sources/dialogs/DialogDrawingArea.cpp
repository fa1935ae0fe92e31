/*
 * Converts between window pixels and the coordinates of a drawing inside a dialog control, in
 * which y grows upwards from the bottom edge. DialogItem keeps a frame measured when it is built
 * or when SetMargins runs, and its conversions use that stored frame. DialogDrawingArea measures
 * its rectangles anew on each request but keeps the origin, so ResetOrigin has to run again when
 * the control moves relative to the reference control. Its invalidation methods turn model or
 * inner rectangles into pixels and pass them to the dialog.
 */
#include "dialogs/DialogDrawingArea.h"

#include <algorithm>

#include "dialogs/ExternalDialog.h"

namespace {

// A margin holding exactly this value counts as 0 in MarginX and MarginY; the other methods get
// margins through those two.
constexpr double kUnsetMargin = 1e100;

CRect WindowRectOf(CWnd* window)
{
    CRect rect;
    if (window)
        window->GetWindowRect(&rect);
    return rect;
}

CRect ControlWindowRect(CWnd* dialog, int32_t controlId)
{
    // A missing dialog or control yields an empty rectangle, so the callers compute with zeros
    // instead of failing.
    return dialog ? WindowRectOf(dialog->GetDlgItem(controlId)) : CRect();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DialogItem

DialogItem::DialogItem(CWnd* dialog, int32_t controlId) : fDialog(dialog), fControlId(controlId)
{
    GetFrame(fLeft, fBottom, fWidth, fHeight);
}

// Measures the control relative to the dialog window, with fixed corrections. For a dialog at
// (100, 100) and a control from (150, 200) to (250, 260) it gives left 40, width 100, height 54
// and bottom 136.
void DialogItem::GetFrame(int32_t& left, int32_t& bottom, int32_t& width, int32_t& height)
{
    const CRect dialog = WindowRectOf(fDialog);
    const CRect control = ControlWindowRect(fDialog, fControlId);
    left = control.left - dialog.left - 10;
    width = control.Width();
    height = control.Height() - 6;
    bottom = control.top - dialog.top + control.Height() - 24;
}

// Tests against the control's present place and ignores the margins, whereas IsInside uses the
// stored frame narrowed by them. A missing control has width 0, so no point hits it.
bool DialogItem::HitTest(int32_t x, int32_t y)
{
    int32_t left = 0, bottom = 0, width = 0, height = 0;
    GetFrame(left, bottom, width, height);
    return left <= x && x < left + width && bottom - height < y && y <= bottom;
}

bool DialogItem::IsInside(int32_t x, int32_t y) const
{
    return fLeft <= x && x < fLeft + fWidth && fBottom - fHeight < y && y <= fBottom;
}

void DialogItem::SetMargins(int32_t mx, int32_t my)
{
    // Measuring again first keeps repeated calls from adding up their margins. With margins 5 and
    // 4, a frame of left 40, width 100, height 54 and bottom 136 becomes 45, 90, 46 and 132.
    GetFrame(fLeft, fBottom, fWidth, fHeight);
    fWidth -= 2 * mx;
    fHeight -= 2 * my;
    fLeft += mx;
    fBottom -= my;
    fMarginX = mx;
    fMarginY = my;
}

// Flips y so that it counts upwards from the frame's bottom, then applies the offsets. ToDialog is
// the exact inverse; a change to one needs the matching change in the other.
void DialogItem::ToLocal(double& x, double& y) const
{
    x = x - fLeft + fOffsetX;
    y = fBottom + fOffsetY - y;
}

void DialogItem::ToDialog(double& x, double& y) const
{
    x = fLeft + x - fOffsetX;
    y = fBottom - y + fOffsetY;
}

// Both rectangles are in screen coordinates, so subtracting the other control's corner leaves the
// distance between the two controls.
CRect DialogItem::GetRectRelativeTo(int32_t otherControlId) const
{
    CRect rect = ControlWindowRect(fDialog, fControlId);
    const CRect other = ControlWindowRect(fDialog, otherControlId);
    rect.OffsetRect(-other.left, -other.top);
    return rect;
}

CRect DialogItem::GetInnerRectRelativeTo(int32_t otherControlId) const
{
    CRect rect = GetRectRelativeTo(otherControlId);
    rect.left += fMarginX;
    rect.right -= fMarginX;
    rect.top += fMarginY - 1;
    rect.bottom -= fMarginY;
    return rect;
}

PixelRect16 DialogItem::GetBounds() const
{
    return {static_cast<int16_t>(fBottom - fHeight), static_cast<int16_t>(fLeft), static_cast<int16_t>(fBottom + 5),
            static_cast<int16_t>(fLeft + fWidth + 5)};
}

void DialogItem::Redraw()
{
    // A dialog of another type, or none, is left alone.
    if (auto* dialog = dynamic_cast<ExternalDialog*>(fDialog))
        dialog->RedrawItem(fControlId, true);
}

// ---------------------------------------------------------------------------------------------
// DialogDrawingArea

DialogDrawingArea::DialogDrawingArea(ExternalDialog* dialog, int16_t drawingControlId, int16_t referenceControlId)
    : fDialog(dialog), fDrawingControlId(drawingControlId), fReferenceControlId(referenceControlId)
{
    // Measures both controls, so they must exist by now for the origin to be meaningful.
    ResetOrigin();
}

PixelRect16 DialogDrawingArea::GetOuterRect() const
{
    // Both rectangles relative to the dialog: its own offset cancels out.
    const CRect control = ControlWindowRect(fDialog, fDrawingControlId);
    const CRect reference = ControlWindowRect(fDialog, fReferenceControlId);
    return {static_cast<int16_t>(control.top - reference.top), static_cast<int16_t>(control.left - reference.left),
            static_cast<int16_t>(control.bottom - reference.top),
            static_cast<int16_t>(control.right - reference.left)};
}

void DialogDrawingArea::ResetOrigin()
{
    const PixelRect16 outer = GetOuterRect();
    fOrigin.x = outer.left;
    fOrigin.y = outer.bottom;
}

double DialogDrawingArea::MarginX() const
{
    return fMargin.x == kUnsetMargin ? 0 : fMargin.x;
}

double DialogDrawingArea::MarginY() const
{
    return fMargin.y == kUnsetMargin ? 0 : fMargin.y;
}

PixelRect16 DialogDrawingArea::GetInnerRect() const
{
    PixelRect16 rect = GetOuterRect();
    const int mx = static_cast<int>(MarginX());
    const int my = static_cast<int>(MarginY());
    rect.left = static_cast<int16_t>(rect.left + mx);
    rect.right = static_cast<int16_t>(rect.right - mx);
    rect.top = static_cast<int16_t>(rect.top + my);
    // The bottom edge gives way one pixel less than the top, by 3 for a margin of 4. Without
    // scrolling or shift, the pixel row of model y = 0 thus still lies above the exclusive bottom
    // edge of the rectangle.
    rect.bottom = static_cast<int16_t>(rect.bottom - (my - 1));
    return rect;
}

CRect DialogDrawingArea::GetInnerRECT() const
{
    const PixelRect16 inner = GetInnerRect();
    return CRect(inner.left, inner.top, inner.right, inner.bottom);
}

double DialogDrawingArea::GetOuterWidth() const
{
    const PixelRect16 outer = GetOuterRect();
    return outer.right - outer.left;
}

double DialogDrawingArea::GetOuterHeight() const
{
    const PixelRect16 outer = GetOuterRect();
    return outer.bottom - outer.top;
}

double DialogDrawingArea::GetInnerWidth() const
{
    return GetOuterWidth() - 2 * MarginX();
}

// Uses the margins with their fractions, while GetInnerRect cuts them to whole pixels and ends one
// pixel lower, so the two heights differ.
double DialogDrawingArea::GetInnerHeight() const
{
    return GetOuterHeight() - 2 * MarginY();
}

// With origin (10, 210), margins of 5 and no scrolling or shift, the model point (20, 30) becomes
// pixel (35, 175), and PixelToModel takes it back to (20, 30).
void DialogDrawingArea::ModelToPixel(WorldPt& p) const
{
    const double x = p.x + fOrigin.x + MarginX() + fScrollX;
    const double y = fOrigin.y - MarginY() - p.y + fVerticalShift - fScrollY;
    p.x = x;
    p.y = y;
}

void DialogDrawingArea::PixelToModel(WorldPt& p) const
{
    const double x = p.x - fOrigin.x - MarginX() - fScrollX;
    const double y = fOrigin.y - p.y - MarginY() + fVerticalShift - fScrollY;
    p.x = x;
    p.y = y;
}

// Converts two opposite corners and overwrites the argument. As y is flipped, the model's upper
// edge becomes the smaller pixel value.
void DialogDrawingArea::ModelRectToPixels(WorldRect& rect) const
{
    WorldPt upperLeft(rect.left, rect.top);
    WorldPt lowerRight(rect.right, rect.bottom);
    ModelToPixel(upperLeft);
    ModelToPixel(lowerRight);
    rect = WorldRect(upperLeft.y, upperLeft.x, lowerRight.y, lowerRight.x);
}

bool DialogDrawingArea::ContainsPixel(double x, double y) const
{
    const PixelRect16 inner = GetInnerRect();
    return inner.left <= x && x <= inner.right && inner.top <= y && y <= inner.bottom;
}

void DialogDrawingArea::InvalidateInner()
{
    if (fDialog)
        fDialog->InvalidateArea(GetInnerRECT(), true);
}

void DialogDrawingArea::InvalidateModelRect(const WorldRect& rect, bool erase)
{
    WorldRect pixels = rect;
    ModelRectToPixels(pixels);
    // Widened by a few pixels so that lines along the edge are redrawn too, then clipped to the
    // inner rectangle to leave the surroundings of the drawing alone.
    double left = pixels.left - 1;
    double top = pixels.top - 1;
    double right = pixels.right + 3;
    double bottom = pixels.bottom + 2;
    const PixelRect16 inner = GetInnerRect();
    left = std::max(left, static_cast<double>(inner.left));
    top = std::max(top, static_cast<double>(inner.top));
    right = std::min(right, static_cast<double>(inner.right));
    bottom = std::min(bottom, static_cast<double>(inner.bottom));
    if (fDialog)
        fDialog->InvalidateArea(CRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                                      static_cast<int>(bottom)),
                                erase);
}
