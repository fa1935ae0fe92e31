#pragma once
// An owner-drawn push button in freely chosen colours with a bevelled frame.

#include "ui/Mfc.h"

class CColorButton : public CButton {
public:
    // bevel: the number of frame rings; negative draws the frame sunken.
    bool Attach(int controlId, CWnd* parent, COLORREF background, COLORREF text, COLORREF disabledText, int bevel);
    void DrawItem(ui::DRAWITEMSTRUCT* item) override;

private:
    void DrawFrame(CDC& dc, CRect rect, int bevel);
    void DrawLabel(CDC& dc, const CRect& rect, const TXString& text, COLORREF color);

    COLORREF fTextColor = 0;
    COLORREF fBackground = 0;
    COLORREF fDisabledText = 0;
    int fBevel = 0;
};
