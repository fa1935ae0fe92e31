#include "dialogs/ColorPopup.h"

#include <utility>

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "ui/Window.h"

namespace {

constexpr COLORREF kOutline = ui::RGB(255, 255, 255);
constexpr COLORREF kCurrent = ui::RGB(255, 0, 0);

}  // namespace

std::array<int16_t, 256> BuildPaletteOrder()
{
    // Written column by column, then transposed: the natural row-major order with eleven pairs
    // exchanged.
    std::array<int16_t, 256> columns{};
    for (int i = 0; i < 256; ++i)
        columns[static_cast<size_t>(i)] = static_cast<int16_t>((i % 16) * 16 + i / 16);
    static constexpr std::pair<int, int> kSwaps[] = {{1, 255},  {17, 254}, {22, 247}, {23, 252}, {25, 253}, {29, 249},
                                                     {34, 251}, {37, 246}, {43, 250}, {45, 245}, {47, 248}};
    for (const auto& [a, b] : kSwaps) {
        // Positions in the column-by-column table of the cells a and b.
        const size_t pa = static_cast<size_t>((a % 16) * 16 + a / 16);
        const size_t pb = static_cast<size_t>((b % 16) * 16 + b / 16);
        std::swap(columns[pa], columns[pb]);
    }
    std::array<int16_t, 256> order{};
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            order[static_cast<size_t>(row * 16 + column)] = columns[static_cast<size_t>(column * 16 + row)];
    return order;
}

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
    fChoice.showClassRow = fChoice.classOption;
    if (fChoice.classOption && fChoice.byClass)
        fCurrentValue = kByClass;
    else
        fCurrentValue = editColorA ? fChoice.colorA : fChoice.colorB;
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

CRect CWColorPopup::CellRect(int column, int row) const
{
    const int left = kCellSize * column;
    const int top = kCellSize * row + fGridTop;
    return CRect(left, top, left + kCellSize + 1, top + kCellSize + 1);
}

void CWColorPopup::Outline(CDC& dc, const CRect& rect, COLORREF color)
{
    if (rect.Width() > 0 && rect.Height() > 0)
        dc.FrameRect(rect, color);
}

// The row is drawn only with a label, placed by the label's width; nothing sets one, so the row
// stays blank (its area still chooses "by class").
void CWColorPopup::DrawClassRow(CDC& /*dc*/, bool /*selected*/) {}

void CWColorPopup::OnPaint()
{
    CPaintDC dc(this);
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
    OnMouseMove(x, y);
}

void CWColorPopup::OnMouseUp()
{
    if (!fMouseDown)
        return;
    fMouseDown = false;
    EndDialog(ui::IDOK);
}

void CWColorPopup::OnMouseMove(int x, int y)
{
    if (!fMouseDown || !fTrackingAllowed)
        return;
    const bool wasByClass = fCurrentValue == kByClass;
    if (!fClient.PtInRect(CPoint(x, y))) {
        fChosen = false;
        fCurrentValue = kNone;
        fCurrentCell = CRect();
        Invalidate();
        return;
    }
    const int column = x / kCellSize;
    const int row = (y - fGridTop) / kCellSize;
    if ((row < 0 || y < fGridTop) && fChoice.classOption) {
        fChosen = true;
        fCurrentValue = kByClass;
        fChoice.byClass = true;
        if (!wasByClass)
            Invalidate();
        return;
    }
    fChosen = true;
    int c = column, r = row;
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

bool RunColorPopup(IHost* hostContext, bool editColorA, int x, int y, bool trackingAllowed, CWnd* parent,
                   ColorChoice& choice)
{
    CWColorPopup popup(hostContext, editColorA, choice, x, y, trackingAllowed, parent);
    popup.DoModal();
    if (popup.IsChosen() && trackingAllowed)
        choice = popup.GetChoice();
    return popup.IsChosen();
}
