// Bitmaps and device contexts.

#include "ui/Mfc.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogTemplate.h"
#include "ui/MfcHelpers.h"

namespace {

std::map<std::string, CSize>& ImageSizes()
{
    static std::map<std::string, CSize> sizes;
    return sizes;
}

}  // namespace

void RegisterImageSize(const TXString& name, int width, int height) { ImageSizes()[name.bytes()] = CSize(width, height); }

CSize ImageSize(const TXString& name)
{
    auto it = ImageSizes().find(name.bytes());
    return it == ImageSizes().end() ? CSize(16, 16) : it->second;
}

bool CBitmap::LoadBitmap(int resourceId)
{
    if (resourceId <= 0)
        return false;
    fName = TXString("bitmap:") << resourceId;
    fSize = ImageSize(fName);
    return true;
}

bool CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    fName = "memory";
    fSize = CSize(width, height);
    return true;
}

// ---------------------------------------------------------------------------------------------
// CDC

bool CDC::CreateCompatibleDC(CDC*)
{
    fOwnCanvas = std::make_unique<ui::RecordingCanvas>();
    fCanvas = fOwnCanvas.get();
    return true;
}

int CDC::GetClipBox(CRect* rect) const
{
    *rect = CRect(fClip);
    return fCanvas ? 1 : 0;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    CPoint previous = fOrigin;
    fOrigin = CPoint(x, y);
    return previous;
}

CRect CDC::Shift(const CRect& rect) const
{
    CRect r = rect;
    r.Offset(-fOrigin.x, -fOrigin.y);
    return r;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF previous = fTextColor;
    fTextColor = color;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    COLORREF previous = fBkColor;
    fBkColor = color;
    return previous;
}

int CDC::SetBkMode(int mode)
{
    int previous = fBkMode;
    fBkMode = mode;
    return previous;
}

const CFont* CDC::SelectObject(const CFont* font)
{
    const CFont* previous = fFont;
    fFont = font;
    return previous;
}

const CBitmap* CDC::SelectObject(const CBitmap* bitmap)
{
    const CBitmap* previous = fBitmap;
    fBitmap = bitmap;
    return previous;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    if (fCanvas)
        fCanvas->FillRect(Shift(rect), color);
}

void CDC::FrameRect(const CRect& rect, COLORREF color)
{
    if (fCanvas)
        fCanvas->FrameRect(Shift(rect), color);
}

void CDC::MoveTo(int x, int y) { fPen = CPoint(x, y); }

void CDC::LineTo(int x, int y)
{
    if (fCanvas)
        fCanvas->Line({fPen.x - fOrigin.x, fPen.y - fOrigin.y}, {x - fOrigin.x, y - fOrigin.y}, fTextColor);
    fPen = CPoint(x, y);
}

int CDC::DrawText(const TXString& text, CRect* rect, UINT flags)
{
    if (!fCanvas)
        return 0;
    const ui::Size extent = fCanvas->MeasureText(text);
    if (flags & ui::DT_CALCRECT) {
        rect->right = rect->left + extent.cx;
        rect->bottom = rect->top + extent.cy;
        return extent.cy;
    }
    fCanvas->Text(Shift(*rect), text, fTextColor, flags, fFont && fFont->underline);
    return extent.cy;
}

void CDC::TextOut(int x, int y, const TXString& text)
{
    if (!fCanvas)
        return;
    const ui::Size extent = fCanvas->MeasureText(text);
    CRect r(x, y, x + extent.cx, y + extent.cy);
    fCanvas->Text(Shift(r), text, fTextColor, ui::DT_SINGLELINE, fFont && fFont->underline);
}

void CDC::DrawFocusRect(const CRect& rect)
{
    if (fCanvas)
        fCanvas->FocusRect(Shift(rect));
}

void CDC::DrawEdge(const CRect& rect, UINT edge, UINT flags)
{
    if (fCanvas)
        fCanvas->Classic(Shift(rect), "Edge", edge | flags);
}

void CDC::DrawFrameControl(const CRect& rect, UINT type, UINT state)
{
    if (fCanvas)
        fCanvas->Classic(Shift(rect), type == DFC_BUTTON ? "FrameButton" : "FrameControl", state);
}

void CDC::DrawState(CPoint at, CSize size, const TXString& picture, bool disabled)
{
    if (fCanvas)
        fCanvas->Image(Shift(CRect(at, size)), picture, disabled);
}

void CDC::DrawPicture(const CRect& rect, const TXString& picture)
{
    if (fCanvas)
        fCanvas->Image(Shift(rect), picture, false);
}

void CDC::Themed(const CRect& rect, const TXString& themeClass, int part, int state)
{
    if (fCanvas)
        fCanvas->Themed(Shift(rect), themeClass, part, state);
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, UINT rop)
{
    if (!fCanvas || !source)
        return false;
    bool drawn = false;
    if (source->fBitmap && source->fBitmap->IsLoaded()) {
        TXString name = source->fBitmap->GetName();
        if (rop != SRCCOPY)
            name << " rop " << static_cast<unsigned>(rop);
        fCanvas->Image(Shift(CRect(x, y, x + width, y + height)), name, false);
        drawn = true;
    }
    if (source->fOwnCanvas) {
        // Replays the memory context's drawing, moved to the target place.
        const int dx = x - fOrigin.x - (sx - source->fOrigin.x);
        const int dy = y - fOrigin.y - (sy - source->fOrigin.y);
        for (ui::DrawOp op : source->fOwnCanvas->Ops()) {
            op.rect.Offset(dx, dy);
            op.from.x += dx, op.from.y += dy, op.to.x += dx, op.to.y += dy;
            for (ui::Point& p : op.points)
                p.x += dx, p.y += dy;
            switch (op.kind) {
            case ui::DrawOp::EKind::FillRect: fCanvas->FillRect(op.rect, op.color); break;
            case ui::DrawOp::EKind::FrameRect: fCanvas->FrameRect(op.rect, op.color); break;
            case ui::DrawOp::EKind::Line: fCanvas->Line(op.from, op.to, op.color, op.pen); break;
            case ui::DrawOp::EKind::Text: fCanvas->Text(op.rect, op.text, op.color, op.flags, op.underline); break;
            case ui::DrawOp::EKind::Image: fCanvas->Image(op.rect, op.text, op.part != 0); break;
            case ui::DrawOp::EKind::Polygon: fCanvas->Polygon(op.points, op.color, op.frame, op.pen); break;
            case ui::DrawOp::EKind::Ellipse: fCanvas->Ellipse(op.rect, op.color, op.frame, op.pen); break;
            case ui::DrawOp::EKind::FocusRect: fCanvas->FocusRect(op.rect); break;
            case ui::DrawOp::EKind::Themed: fCanvas->Themed(op.rect, op.text, op.part, op.state); break;
            case ui::DrawOp::EKind::Classic: fCanvas->Classic(op.rect, op.text, op.flags); break;
            }
        }
        drawn = true;
    }
    return drawn;
}

CPaintDC::CPaintDC(CWnd* window)
    : CDC(window && window->m_hWnd ? window->m_hWnd->paintCanvas : nullptr,
          window && window->m_hWnd ? window->m_hWnd->ClientRect() : ui::Rect())
{
}

