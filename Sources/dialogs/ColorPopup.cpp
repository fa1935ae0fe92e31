/*
 * Lets the user pick a palette colour, or the "by class" row, by pressing and dragging in a modal
 * popup, and draws the colour swatches that show such a choice in a dialog. The constructor fixes
 * the cell order and reads the 256 colours once; OnInitDialog sets the size and captures the
 * mouse. While the button is down, OnMouseMove turns the position into fCurrentValue and fChoice
 * and asks for a repaint, and OnPaint draws from that state. The release ends the dialog, after
 * which RunColorPopup copies the choice back if one was made. The swatch functions are independent
 * of the popup and draw into the canvas of a paint already in progress.
 */
#include "dialogs/ColorPopup.h"

#include <cstdlib>
#include <utility>

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "ui/Window.h"

namespace {

constexpr COLORREF kOutline = ui::RGB(255, 255, 255);
constexpr COLORREF kCurrent = ui::RGB(255, 0, 0);
constexpr COLORREF kClassRowFill = ui::RGB(191, 191, 191);
constexpr COLORREF kBlack = ui::RGB(0, 0, 0);
constexpr const char* kClassRowLabel = "By Class";

// Declared early because the class row draws the glyph too, while its definition stands with the
// swatches further down.
void DrawArrowGlyph(CDC& dc, const CRect& box, COLORREF line, COLORREF fill);

}  // namespace

// The result is a permutation of 0 to 255: the exchanged pairs share no number, so each colour
// index appears in exactly one cell. Cell 34, for example, shows index 251 and cell 251 shows
// index 34, while cell 0 keeps index 0.
std::array<int16_t, 256> BuildPaletteOrder()
{
    // Written column by column, then transposed: the natural row-major order with eleven pairs
    // exchanged.
    std::array<int16_t, 256> columns{};
    // Entry i stands for column i / 16 and row i mod 16 and holds the row-major number of that
    // cell: entry 1 is column 0, row 1 and holds 16.
    for (int i = 0; i < 256; ++i)
        columns[static_cast<size_t>(i)] = static_cast<int16_t>((i % 16) * 16 + i / 16);
    static constexpr std::pair<int, int> kSwaps[] = {{1, 255},  {17, 254}, {22, 247}, {23, 252}, {25, 253}, {29, 249},
                                                     {34, 251}, {37, 246}, {43, 250}, {45, 245}, {47, 248}};
    for (const auto& [a, b] : kSwaps) {
        // Positions in the column-by-column table of the cells a and b.
        const size_t pa = static_cast<size_t>((a % 16) * 16 + a / 16);
        // For b = 255 this is 255, and for a = 1 the position above is 16: entry 16 is column 1,
        // row 0 and holds 1 before the exchange.
        const size_t pb = static_cast<size_t>((b % 16) * 16 + b / 16);
        std::swap(columns[pa], columns[pb]);
    }
    std::array<int16_t, 256> order{};
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            order[static_cast<size_t>(row * 16 + column)] = columns[static_cast<size_t>(column * 16 + row)];
    return order;
}

// The host's channels have 16 bits; the shift keeps the upper eight, so 65535 becomes 255. An
// index the host cannot resolve gives black.
COLORREF PaletteColor(int16_t index)
{
    RGBColor color;
    if (!Host().Document().ColorIndexToRGB(index, color))
        return ui::RGB(0, 0, 0);
    return ui::RGB(color.red >> 8, color.green >> 8, color.blue >> 8);
}

CWColorPopup::CWColorPopup(IHost* hostContext, bool editColorA, const ColorChoice& initial, int x, int y,
                           bool trackingAllowed, CWnd* parent)
    : TGSDialog(hostContext, kTemplate, parent), fX(x), fY(y), fTrackingAllowed(trackingAllowed),
      fOrder(BuildPaletteOrder()), fEditColorA(editColorA), fChoice(initial)
{
    // The starting value decides which cell or row is marked on the first paint. It does not count
    // as a choice: fChosen stays false until the mouse picks something.
    fChoice.showClassRow = fChoice.classOption;
    if (fChoice.classOption && fChoice.byClass)
        fCurrentValue = kByClass;
    else
        fCurrentValue = editColorA ? fChoice.colorA : fChoice.colorB;
    // The colours are looked up once here, so repaints during a drag need no calls to the host.
    for (size_t k = 0; k < 256; ++k)
        fCellColors[k] = PaletteColor(fOrder[k]);
    BeginMessageMap();
    OnMessage(ui::WM_PAINT, [this](WPARAM, LPARAM) {
        OnPaint();
        return LRESULT{0};
    });
    OnMessage(ui::WM_LBUTTONDOWN, [this](WPARAM, LPARAM l) {
        OnMouseDown(ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l));
        return LRESULT{0};
    });
    OnMessage(ui::WM_MOUSEMOVE, [this](WPARAM, LPARAM l) {
        OnMouseMove(ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l));
        return LRESULT{0};
    });
    OnMessage(ui::WM_LBUTTONUP, [this](WPARAM, LPARAM) {
        OnMouseUp();
        return LRESULT{0};
    });
}

CWColorPopup::~CWColorPopup() = default;

// Sizes the window for the grid: 16 cells of 11 pixels plus 3 give 179 in width and height, and
// the class row makes the height 194 and moves the grid down by 15. The client rectangle is read
// after the resize because hit testing and the class row depend on its final size.
bool CWColorPopup::OnInitDialog()
{
    TGSDialog::OnInitDialog();
    fWidth = fHeight = 16 * kCellSize + 3;
    fGridTop = 0;
    if (fChoice.classOption) {
        fHeight += kClassRowHeight;
        fGridTop = kClassRowHeight;
    }
    // The runtime gives every dialog a frame and a caption: the window grows by them so that the
    // client area holds the whole grid.
    SetWindowPos(nullptr, fX, fY, fWidth + 2 * ui::kFrameBorder, fHeight + 2 * ui::kFrameBorder + ui::kCaptionHeight,
                 SWP_NOZORDER);
    GetClientRect(&fClient);
    // Held until the window goes: moves and the release outside the popup reach it too.
    SetCapture();
    return true;
}

// Cells are one pixel larger than their spacing, so neighbours share an outline. With the class
// row shown, column 2, row 1 gives left 22, top 26, right 34 and bottom 38.
CRect CWColorPopup::CellRect(int column, int row) const
{
    const int left = kCellSize * column;
    const int top = kCellSize * row + fGridTop;
    return CRect(left, top, left + kCellSize + 1, top + kCellSize + 1);
}

// An empty rectangle is skipped; that is the case when the current value is "by class", none, or
// an index outside the grid.
void CWColorPopup::Outline(CDC& dc, const CRect& rect, COLORREF color)
{
    if (rect.Width() > 0 && rect.Height() > 0)
        dc.FrameRect(rect, color);
}

// Lays out arrow and label from the measured text width. With a client width of 179 and a label 48
// wide, width is 178, c is 11, a is 8 and total is 67; around the middle at 89 the label runs from
// 73 to 122 and the arrow box from 49 to 61.
void CWColorPopup::DrawClassRow(CDC& dc, bool selected)
{
    const CRect row(0, 0, fClient.Width() - 1, kClassRowHeight);
    const int width = row.Width();
    dc.FillSolidRect(CRect(0, 0, row.right - 1, kClassRowHeight), kClassRowFill);
    dc.FrameRect(CRect(0, 0, row.right - 1, kClassRowHeight), kClassRowFill);
    // The label and the arrow before it, centred together.
    const TXString label = kClassRowLabel;
    CRect measured(0, 0, width, kClassRowHeight);
    // This call only measures: it sets the rectangle to the size of the text and draws nothing.
    dc.DrawText(label, &measured, ui::DT_SINGLELINE | ui::DT_CALCRECT);
    const int tw = measured.Width();
    const int c = width / 16;
    // The gap follows the average character width. The integer division happens first, so 48 / 8 =
    // 6 gives 8.1, cut to 8.
    const int a = static_cast<int>(static_cast<double>(tw / static_cast<int>(label.GetLength())) * 1.35);
    const int total = tw + c + a;
    const int middle = width / 2 + row.left;
    CRect text(0, 2, middle + total / 2, kClassRowHeight);
    text.left = text.right - tw - 1;
    CRect glyph(middle - total / 2 - 2 - width / 32, -1, 0, 14);
    glyph.right = glyph.left + 1 + c;
    DrawArrowGlyph(dc, glyph, kBlack, kClassRowFill);
    const COLORREF oldBackground = dc.SetBkColor(kClassRowFill);
    dc.DrawText(label, &text, ui::DT_SINGLELINE | ui::DT_VCENTER);
    dc.SetBkColor(oldBackground);
    // The frame: raised when chosen, a grey inner ring over a white bottom line otherwise.
    const auto outline = [&](int inset, COLORREF color) {
        const CRect f(inset, inset, row.right - inset - 1, kClassRowHeight - inset);
        const COLORREF old = dc.SetTextColor(color);
        dc.MoveTo(f.left, f.top);
        dc.LineTo(f.right - 1, f.top);
        dc.LineTo(f.right - 1, f.bottom);
        dc.LineTo(f.left, f.bottom);
        dc.LineTo(f.left, f.top);
        dc.SetTextColor(old);
    };
    // The outer ring is drawn last. Its bottom line lies at y = 15, which is also the top line of
    // the first row of cells.
    if (selected) {
        outline(1, kOutline);
        outline(0, kBlack);
    } else {
        outline(1, kClassRowFill);
        const COLORREF old = dc.SetTextColor(kOutline);
        dc.MoveTo(0, kClassRowHeight);
        dc.LineTo(row.right - 1, kClassRowHeight);
        dc.SetTextColor(old);
    }
}

void CWColorPopup::OnPaint()
{
    CPaintDC dc(this);
    // The plain row is drawn before the grid, the chosen one after it, because the cells would
    // otherwise paint over the bottom line of its black frame.
    if (fChoice.classOption && fCurrentValue != kByClass)
        DrawClassRow(dc, false);
    CRect current;
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 16; ++r) {
            const size_t k = static_cast<size_t>(r * 16 + c);
            const CRect cell = CellRect(c, r);
            const bool isCurrent = fOrder[k] == fCurrentValue;
            if (isCurrent)
                current = cell;
            dc.FillSolidRect(cell, fCellColors[k]);
            dc.FrameRect(cell, isCurrent ? kCurrent : kOutline);
        }
    // The red outline lies on top of its neighbours.
    fCurrentCell = current;
    Outline(dc, fCurrentCell, kCurrent);
    if (fChoice.classOption && fCurrentValue == kByClass)
        DrawClassRow(dc, true);
}

void CWColorPopup::OnMouseDown(int x, int y)
{
    fMouseDown = true;
    // Handles the press as a move, so a click without dragging picks the cell under it.
    OnMouseMove(x, y);
}

// Ends the dialog with IDOK even if nothing is chosen; whether there is a choice is told by
// IsChosen. A release without a press seen by this window is ignored.
void CWColorPopup::OnMouseUp()
{
    if (!fMouseDown)
        return;
    fMouseDown = false;
    EndDialog(ui::IDOK);
}

// Follows the mouse only while the button is down and tracking is allowed. With the class row
// shown, the point (30, 40) gives column 2, row (40 - 15) / 11 = 2 and cell 34, which selects
// colour index 251.
void CWColorPopup::OnMouseMove(int x, int y)
{
    if (!fMouseDown || !fTrackingAllowed)
        return;
    const bool wasByClass = fCurrentValue == kByClass;
    // Leaving the client area drops the choice but not the drag: coming back with the button still
    // down picks again.
    if (!fClient.PtInRect(CPoint(x, y))) {
        fChosen = false;
        fCurrentValue = kNone;
        fCurrentCell = CRect();
        Invalidate();
        return;
    }
    const int column = x / kCellSize;
    const int row = (y - fGridTop) / kCellSize;
    // The test on y is needed besides the one on row because integer division rounds towards zero:
    // y = 5 gives (5 - 15) / 11 = 0, which would pass for the first row of cells.
    if ((row < 0 || y < fGridTop) && fChoice.classOption) {
        fChosen = true;
        fCurrentValue = kByClass;
        // Both colours keep their values, so only the flag tells that the class is used.
        fChoice.byClass = true;
        if (!wasByClass)
            Invalidate();
        return;
    }
    fChosen = true;
    int c = column, r = row;
    // The client area is slightly larger than the 16 cells: x = 177 gives column 16. Such a point
    // counts as no choice.
    if (c < 0 || c > 15) {
        c = 15;
        fChosen = false;
    }
    if (r < 0 || r > 15) {
        r = 15;
        fChosen = false;
    }
    const int k = r * 16 + c;
    if (fChosen && k >= 0 && k < 256) {
        fCurrentValue = fOrder[static_cast<size_t>(k)];
        // Picking a colour cancels "by class" and changes only the one of the two colours being
        // edited.
        fChoice.byClass = false;
        (fEditColorA ? fChoice.colorA : fChoice.colorB) = fCurrentValue;
        fCurrentCell = CellRect(c, r);
    } else {
        fChosen = false;
        fCurrentValue = kNone;
        fCurrentCell = CRect();
    }
    Invalidate();
}

// Works on a copy of the choice, so a drag that ends outside the cells and the class row returns
// false and leaves the caller's choice unchanged.
bool RunColorPopup(IHost* hostContext, bool editColorA, int x, int y, bool trackingAllowed, CWnd* parent,
                   ColorChoice& choice)
{
    CWColorPopup popup(hostContext, editColorA, choice, x, y, trackingAllowed, parent);
    popup.DoModal();
    if (popup.IsChosen() && trackingAllowed)
        choice = popup.GetChoice();
    return popup.IsChosen();
}

// ---------------------------------------------------------------------------------------------
// Swatches

namespace {

constexpr COLORREF kWhite = ui::RGB(255, 255, 255);

// The control's rectangle in the dialog's client coordinates; false without control or paint.
bool SwatchTarget(CWnd* dialog, int controlId, CRect& rect)
{
    CWnd* control = dialog ? dialog->GetDlgItem(controlId) : nullptr;
    if (!control || !dialog->m_hWnd || !dialog->m_hWnd->paintCanvas)
        return false;
    // The control is measured in screen coordinates, but the drawing goes to the dialog's canvas,
    // hence the conversion.
    control->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    return true;
}

void DrawShadow(CDC& dc, const CRect& rect)
{
    // Reaches one pixel beyond the rectangle at the right and bottom. The swatch drawn next covers
    // the rest and leaves just that edge visible.
    dc.FillSolidRect(CRect(rect.left + 2, rect.top + 2, rect.right + 1, rect.bottom + 1), kBlack);
}

void DrawSwatch(CDC& dc, const CRect& rect, int16_t colorIndex)
{
    DrawShadow(dc, rect);
    dc.FillSolidRect(rect, PaletteColor(colorIndex));
    dc.FrameRect(rect, kBlack);
}

// A small arrow pointing up and to the right in the middle of the box.
void DrawArrowGlyph(CDC& dc, const CRect& box, COLORREF line, COLORREF fill)
{
    // The glyph has a fixed size and is only centred in the box, so it does not scale with it. The
    // fill clears a patch one pixel larger to the right and below before the strokes are drawn.
    const int mx = (box.left + box.right) / 2;
    const int my = (box.top + box.bottom) / 2;
    const CRect glyph(mx - 3, my - 4, mx + 3, my + 4);
    const CRect filled(glyph.left, glyph.top, glyph.right + 1, glyph.bottom + 1);
    dc.FillSolidRect(filled, fill);
    dc.FrameRect(filled, fill);
    const int x0 = glyph.left + 1, y0 = glyph.top + 1;
    const int lines[7][4] = {{x0 + 1, y0, x0 + 5, y0},         {x0 + 2, y0 + 1, x0 + 5, y0 + 1},
                             {x0 + 1, y0 + 2, x0 + 5, y0 + 2}, {x0, y0 + 3, x0 + 3, y0 + 3},
                             {x0 + 4, y0 + 3, x0 + 5, y0 + 3}, {x0, y0 + 4, x0 + 2, y0 + 4},
                             {x0, y0 + 5, x0 + 2, y0 + 7}};
    const COLORREF old = dc.SetTextColor(line);
    for (const auto& l : lines) {
        dc.MoveTo(l[0], l[1]);
        dc.LineTo(l[2], l[3]);
    }
    dc.SetTextColor(old);
}

}  // namespace

void DrawColorSwatch(IHost* /*hostContext*/, CWnd* dialog, int controlId, int16_t colorIndex, CRect& rect)
{
    // Without a target nothing is drawn and the caller's rectangle keeps its old values.
    if (!SwatchTarget(dialog, controlId, rect))
        return;
    CDC dc(dialog->m_hWnd->paintCanvas);
    DrawSwatch(dc, rect, colorIndex);
}

void DrawColorSwatchWithMarker(IHost* hostContext, CWnd* dialog, int controlId, int16_t colorIndex, bool flag1,
                               bool flag2)
{
    CRect rect;
    DrawColorSwatch(hostContext, dialog, controlId, colorIndex, rect);
    // The target is looked up again because DrawColorSwatch does not report whether it drew
    // anything.
    if (flag1 && flag2 && SwatchTarget(dialog, controlId, rect)) {
        CDC dc(dialog->m_hWnd->paintCanvas);
        DrawArrowGlyph(dc, rect, kBlack, kWhite);
    }
}

// Each swatch reaches past the middle by a share of the control's size, which makes them overlap.
// A control of 40 x 20 at the origin gives dh = 7 and dw = 3, so rect1 is (0, 0, 23, 17) and rect2
// is (17, 3, 40, 20). Without a target both rectangles stay unchanged.
void DrawColorPairSwatch(IHost* /*hostContext*/, CWnd* dialog, int controlId, int16_t color1, int16_t color2,
                         CRect& rect1, CRect& rect2, bool flag1, bool flag2)
{
    CRect c;
    if (!SwatchTarget(dialog, controlId, c))
        return;
    const int16_t dh = static_cast<int16_t>(std::abs(c.Height()) * 0.375);
    const int16_t dw = static_cast<int16_t>(std::abs(c.Width()) * 0.08);
    const int mx = (c.left + c.right) / 2;
    const int my = (c.top + c.bottom) / 2;
    rect1 = CRect(c.left, c.top, mx + dw, my + dh);
    rect2 = CRect(mx - dw, my - dh, c.right, c.bottom);
    CDC dc(dialog->m_hWnd->paintCanvas);
    // The second swatch comes first so that the first one covers the overlap.
    DrawSwatch(dc, rect2, color2);
    DrawSwatch(dc, rect1, color1);
    if (flag1 && flag2) {
        DrawArrowGlyph(dc, rect2, kBlack, kWhite);
        DrawArrowGlyph(dc, rect1, kBlack, kWhite);
    }
}

void DrawColorPairSwatchPlain(IHost* hostContext, CWnd* dialog, int controlId, int16_t color1, int16_t color2,
                              CRect& rect1, CRect& rect2)
{
    DrawColorPairSwatch(hostContext, dialog, controlId, color1, color2, rect1, rect2, false, false);
}
