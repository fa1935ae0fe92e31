#pragma once
// A paint of the front editor goes through one off-screen context over the drawing area: filled with
// the background, drawn into, copied to the target when it goes away. A printing target is drawn into
// directly.

#include "ui/Mfc.h"

class CLWMemDC : public CDC {
public:
    // Over the rectangle, or the target's clip box without one.
    CLWMemDC(CDC* target, COLORREF background, const CRect* rect = nullptr);
    ~CLWMemDC() override;
    CLWMemDC(const CLWMemDC&) = delete;
    CLWMemDC& operator=(const CLWMemDC&) = delete;

    bool IsDrawingIntoMemory() const { return fMemory; }

private:
    CDC* fTarget;
    CRect fRect;
    bool fMemory;
};
