#pragma once
// Drawing areas of editors that paint into a control of a framework dialog: the control's rectangle in
// pixels (y down), margins inside it, and the mapping to the editor's drawing coordinates (y up, origin
// at the area's lower left). DialogItem is the simpler area without scrolling.

#include <cstdint>

#include "sdk/WorldGeometry.h"
#include "ui/Mfc.h"

class ExternalDialog;

// A pixel rectangle in the order top, left, bottom, right.
struct PixelRect16 {
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

class DialogItem {
public:
    DialogItem(CWnd* dialog, int32_t controlId);
    virtual ~DialogItem() = default;
    virtual void OffsetId(int32_t n) { fControlId += n; }
    // Against a fresh frame: left <= x < left + width and bottom - height < y <= bottom.
    virtual bool HitTest(int32_t x, int32_t y);
    virtual void GetFrame(int32_t& left, int32_t& bottom, int32_t& width, int32_t& height);

    // The same test as HitTest with the stored frame.
    bool IsInside(int32_t x, int32_t y) const;
    void SetMargins(int32_t mx, int32_t my);
    void ToLocal(double& x, double& y) const;
    void ToDialog(double& x, double& y) const;
    CRect GetRectRelativeTo(int32_t otherControlId) const;
    CRect GetInnerRectRelativeTo(int32_t otherControlId) const;
    PixelRect16 GetBounds() const;
    void Redraw();

    int32_t GetWidth() const { return fWidth; }
    int32_t GetHeight() const { return fHeight; }
    int32_t GetLeft() const { return fLeft; }
    int32_t GetBottom() const { return fBottom; }
    void SetOffsets(int32_t x, int32_t y) { fOffsetX = x; fOffsetY = y; }

private:
    CWnd* fDialog;
    int32_t fControlId;
    int32_t fWidth = 0;
    int32_t fHeight = 0;
    int32_t fLeft = 0;
    int32_t fBottom = 0;
    int32_t fOffsetX = 0;
    int32_t fOffsetY = 0;
    int32_t fMarginX = 0;
    int32_t fMarginY = 0;
};

class DialogDrawingArea {
public:
    DialogDrawingArea(ExternalDialog* dialog, int16_t drawingControlId, int16_t referenceControlId);

    // The drawing control's rectangle relative to the reference control's top-left.
    PixelRect16 GetOuterRect() const;
    void ResetOrigin();
    PixelRect16 GetInnerRect() const;
    CRect GetInnerRECT() const;
    double GetOuterWidth() const;
    double GetOuterHeight() const;
    double GetInnerWidth() const;
    double GetInnerHeight() const;

    // y margin, then x margin.
    void SetMargin(const WorldPt& margin) { fMargin = margin; }
    void SetVerticalShift(double shift) { fVerticalShift = shift; }
    void SetScrollX(int x) { fScrollX = x; }
    void SetScrollY(int y) { fScrollY = y; }
    int GetScrollX() const { return static_cast<int>(fScrollX); }
    int GetScrollY() const { return static_cast<int>(fScrollY); }
    const WorldPt& GetOrigin() const { return fOrigin; }

    void ModelToPixel(WorldPt& p) const;
    void PixelToModel(WorldPt& p) const;
    void ModelRectToPixels(WorldRect& rect) const;
    bool ContainsPixel(double x, double y) const;
    void InvalidateInner();
    // The rectangle (upper-left and lower-right corners of the drawing) grown by the room of line
    // widths and markers, clipped to the inner rectangle.
    void InvalidateModelRect(const WorldRect& rect, bool erase);

private:
    // An unset margin counts as none.
    double MarginX() const;
    double MarginY() const;

    ExternalDialog* fDialog;
    int16_t fDrawingControlId;
    int16_t fReferenceControlId;
    WorldPt fMargin{1e100, 1e100};
    WorldPt fOrigin{1e100, 1e100};
    double fVerticalShift = 0;
    double fScrollY = 0;
    double fScrollX = 0;
};
