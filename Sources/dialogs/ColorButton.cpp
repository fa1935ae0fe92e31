/*
 * Paints a button in its own colours when the dialog asks for it. Attach binds the object to an
 * existing control and stores the colours and the bevel; DrawItem then paints background, frame
 * and label from them and adds the focus, pressed or disabled look. The lines are drawn in the
 * text colour of the device context, so each drawing step sets that colour before it draws.
 */
#include "dialogs/ColorButton.h"

#include <cstdlib>

namespace {

// A grey level in the palette-relative colour form (top byte 2).
COLORREF PaletteGrey(int level) { return 0x02000000u | ui::RGB(level, level, level); }

void Line(CDC& dc, int x0, int y0, int x1, int y1, COLORREF color)
{
    dc.SetTextColor(color);
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

}  // namespace

bool CColorButton::Attach(int controlId, CWnd* parent, COLORREF background, COLORREF text, COLORREF disabledText,
                          int bevel)
{
    // When the control cannot be bound, the stored colours and bevel stay unchanged.
    if (!SubclassDlgItem(controlId, parent))
        return false;
    fTextColor = text;
    fBackground = background;
    fDisabledText = disabledText;
    fBevel = bevel;
    return true;
}

// Draws one ring per step of the bevel, shrinking its own copy of the rectangle by a pixel each
// time; bevel 0 draws nothing. The greys darken inwards: with bevel 2 the light side is 255 then
// 223, the dark side 127 then 85. A single ring uses fixed white and mid grey instead.
void CColorButton::DrawFrame(CDC& dc, CRect rect, int bevel)
{
    const int rings = std::abs(bevel);
    const COLORREF oldColor = dc.GetTextColor();
    for (int i = 0; i < rings; ++i) {
        COLORREF light = PaletteGrey(63 / (i + 1) + 192);
        COLORREF dark = PaletteGrey(255 / (i + 2));
        if (rings == 1) {
            light = ui::RGB(255, 255, 255);
            dark = ui::RGB(128, 128, 128);
        }
        const COLORREF topLeft = bevel < 0 ? dark : light;
        COLORREF bottomRight = bevel < 0 ? light : dark;
        if (bevel < 0 && rings > 1 && i == rings - 1)
            bottomRight = ui::RGB(1, 1, 1);
        Line(dc, rect.left, rect.top, rect.right, rect.top, topLeft);
        Line(dc, rect.left, rect.top, rect.left, rect.bottom, topLeft);
        // The bottom and right lines start one pixel in, so the corners they share with the first
        // two lines keep the top-left colour.
        Line(dc, rect.left + 1, rect.bottom - 1, rect.right, rect.bottom - 1, bottomRight);
        Line(dc, rect.right - 1, rect.top + 1, rect.right - 1, rect.bottom, bottomRight);
        rect.DeflateRect(1, 1);
    }
    dc.SetTextColor(oldColor);
}

void CColorButton::DrawLabel(CDC& dc, const CRect& rect, const TXString& text, COLORREF color)
{
    CRect r = rect;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    dc.DrawText(text, &r, 0x25);
}

void CColorButton::DrawItem(ui::DRAWITEMSTRUCT* item)
{
    if (!item)
        return;
    CDC dc(item->canvas, item->rcItem);
    const CRect outer(item->rcItem);
    CRect inner = outer;
    inner.DeflateRect(4, 4);
    TXString text = GetWindowText();
    if (text.GetLength() > 511)
        text = text.Left(511);
    dc.FillSolidRect(outer, fBackground);
    DrawFrame(dc, outer, fBevel);
    DrawLabel(dc, outer, text, fTextColor);
    if (item->itemState & ui::ODS_FOCUS) {
        dc.DrawFocusRect(inner);
        // The pressed look repaints everything over the normal one, with a single sunken ring
        // whatever fBevel is. It is reached only while the button also has the focus.
        if (item->itemState & ui::ODS_SELECTED) {
            dc.FillSolidRect(outer, fBackground);
            DrawFrame(dc, outer, -1);
            DrawLabel(dc, outer, text, fTextColor);
            dc.DrawFocusRect(inner);
        }
    } else if (item->itemState & ui::ODS_DISABLED) {
        // The label is drawn a second time at the same place, over the one in the normal colour.
        DrawLabel(dc, outer, text, fDisabledText);
    }
}
