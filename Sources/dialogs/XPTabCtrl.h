#pragma once
// A tab control that paints its tabs and pane with the visual style (classic without one), keeps an
// enabled flag per tab (a disabled tab cannot be selected) and shows the page window of the
// selected tab; MyTabCtrl tells its owner about every selection change.

#include <vector>

#include "ui/Mfc.h"

// What the owner of a tab control (the tabbed dialog) is told.
class TabSelectionOwner {
public:
    virtual ~TabSelectionOwner() = default;
    virtual void SelectTab(int index) = 0;
};

class CXPTabCtrl : public CTabCtrl {
public:
    CXPTabCtrl();
    ~CXPTabCtrl() override;

    void EnableTab(int index, bool enabled);
    // Throws std::out_of_range for a tab that has no flag (a tab not added through AddPage).
    bool IsTabEnabled(int index) const;
    bool SetSelectedTab(int index);
    CImageList* InitImageList(int bitmapId);
    int GetOrientation() const { return fOrientation; }
    int GetLastSelection() const { return fLastSelection; }

    virtual void DrawItem(ui::DRAWITEMSTRUCT*) {}
    virtual void OnSelChange();

    // Part bits of PaintThemedPart.
    enum : int { kPane = 1, kSelected = 2, kHot = 4, kBottom = 8, kVertical = 16 };
    void PaintThemedPart(CDC& dc, int item, const CRect& rect, int bits);
    void DrawTabContent(CDC& dc, int item, CRect rect, int bits);

protected:
    void OnPaint();
    void InvalidateTabInParent(int index);

    int fOrientation = 1;
    CImageList fImageList;
    bool fThemedDrawing = true;
    int fLastSelection = -1;
    int fPageOriginX = 1;
    int fPageOriginY = 21;
    std::vector<int> fEnabled;
};

class MyTabCtrl : public CXPTabCtrl {
public:
    MyTabCtrl() = default;
    ~MyTabCtrl() override = default;
    void SetOwner(TabSelectionOwner* owner) { fOwner = owner; }
    int AddPage(CWnd* page, const TXString& text, int image);
    void OnSelChange() override;

private:
    TabSelectionOwner* fOwner = nullptr;
};

// Gives a dialog page the visual style's tab-pane texture (nothing without the library).
void EnableTabPageTexture(CWnd* window);
bool IsThemingAvailable();
// Paints one part of a style class; false when it cannot (no library, inactive, no class).
bool DrawThemePartBackground(CDC* dc, int part, int state, const TXString& themeClass, const CRect& rect);
