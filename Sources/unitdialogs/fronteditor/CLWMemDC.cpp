#include "unitdialogs/fronteditor/CLWMemDC.h"

CLWMemDC::CLWMemDC(CDC* target, COLORREF background, const CRect* rect)
    : fTarget(target), fMemory(target && !target->IsPrinting())
{
    if (rect)
        fRect = *rect;
    else if (target)
        target->GetClipBox(&fRect);
    if (fMemory)
        CreateCompatibleDC(target);
    else if (target)
        fCanvas = target->GetCanvas();
    // The painters draw in the window's coordinates: the memory keeps them and the copy puts them back
    // at the same place.
    FillSolidRect(fRect, background);
}

CLWMemDC::~CLWMemDC()
{
    if (fMemory && fTarget)
        fTarget->BitBlt(fRect.left, fRect.top, fRect.Width(), fRect.Height(), this, fRect.left, fRect.top, SRCCOPY);
    if (!fMemory)
        fCanvas = nullptr;
}
