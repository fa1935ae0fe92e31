#pragma once
// A small palette window without caption: the document's 256 indexed colours in a 16 x 16 grid in a
// fixed order; the colour under the mouse is outlined in red while the button is held and releasing
// the button ends the run. An optional row above the grid chooses "by class" instead of a colour.

#include <array>
#include <cstdint>

#include "sdk/TXString.h"
#include "ui/TGSDialog.h"

struct ColorChoice {
    int16_t colorA = 0;
    int16_t colorB = 0;
    bool classOption = false;
    bool byClass = false;
    bool showClassRow = false;
};

// Cell k (row k / 16, column k mod 16) shows the colour index order[k].
std::array<int16_t, 256> BuildPaletteOrder();
// The document palette's colour of an index as a Windows colour (the high byte of each channel).
COLORREF PaletteColor(int16_t index);

class CWColorPopup : public TGSDialog {
public:
    enum : int { kTemplate = 11115, kCellSize = 11, kClassRowHeight = 15 };
    static constexpr int16_t kByClass = -3;
    static constexpr int16_t kNone = -1;

    CWColorPopup(IHost* hostContext, bool editColorA, const ColorChoice& initial, int x, int y, bool trackingAllowed,
                 CWnd* parent);
    ~CWColorPopup() override;

    bool OnInitDialog() override;
    intptr_t DoModal() override { return TGSDialog::DoModal(); }

    bool IsChosen() const { return fChosen; }
    int16_t GetCurrentValue() const { return fCurrentValue; }
    const ColorChoice& GetChoice() const { return fChoice; }
    int GetPopupWidth() const { return fWidth; }
    int GetPopupHeight() const { return fHeight; }
    int GetGridTop() const { return fGridTop; }
    CRect CellRect(int column, int row) const;

private:
    void OnPaint();
    void OnMouseDown(int x, int y);
    void OnMouseUp();
    void OnMouseMove(int x, int y);
    void Outline(CDC& dc, const CRect& rect, COLORREF color);
    void DrawClassRow(CDC& dc, bool selected);

    int fX, fY;
    bool fMouseDown = false;
    bool fTrackingAllowed;
    std::array<COLORREF, 256> fCellColors{};
    CRect fCurrentCell;
    CRect fClient;
    std::array<int16_t, 256> fOrder;
    int fWidth = 0;
    int fHeight = 0;
    int16_t fCurrentValue = kNone;
    bool fChosen = false;
    bool fEditColorA;
    ColorChoice fChoice;
    int fGridTop = 0;
};

// Runs the popup; when something was chosen and tracking was allowed, the choice is copied back.
bool RunColorPopup(IHost* hostContext, bool editColorA, int x, int y, bool trackingAllowed, CWnd* parent,
                   ColorChoice& choice);

// Colour swatches drawn into dialog controls (into the dialog's current paint), the colour from the
// document palette: a black shadow, then the control's rectangle filled and outlined in black.
void DrawColorSwatch(IHost* hostContext, CWnd* dialog, int controlId, int16_t colorIndex, CRect& rect);
// With both flags the arrow glyph (black on white) marks the swatch's middle.
void DrawColorSwatchWithMarker(IHost* hostContext, CWnd* dialog, int controlId, int16_t colorIndex, bool flag1,
                               bool flag2);
// Two overlapping swatches in one control: the second lower right, the first over it upper left.
void DrawColorPairSwatch(IHost* hostContext, CWnd* dialog, int controlId, int16_t color1, int16_t color2,
                         CRect& rect1, CRect& rect2, bool flag1, bool flag2);
void DrawColorPairSwatchPlain(IHost* hostContext, CWnd* dialog, int controlId, int16_t color1, int16_t color2,
                              CRect& rect1, CRect& rect2);
