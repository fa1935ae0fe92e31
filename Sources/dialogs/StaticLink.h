#pragma once
// A static text that behaves like a web link (underlined, blue, purple once followed, hand cursor,
// opens its target when clicked), and a bitmap drawn with one colour transparent.

#include "ui/Mfc.h"

class CStaticLink : public CStatic {
public:
    CStaticLink();
    ~CStaticLink() override = default;

    COLORREF fLinkColor = ui::RGB(0, 0, 255);
    COLORREF fVisitedColor = ui::RGB(128, 0, 128);
    bool fVisited = false;
    TXString fLink;  // empty: the control's own text

private:
    bool fFontMade = false;
    CFont fUnderlinedFont;
};

class CCISBitmap : public CBitmap {
public:
    int Width() const { return GetSize().cx; }
    int Height() const { return GetSize().cy; }
    // Draws at (x, y) of the target with the pixels of the transparent colour left out.
    virtual void DrawTransparent(CDC* target, int x, int y, COLORREF transparent);
};
