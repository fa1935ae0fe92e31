#include "dialogs/XPTabCtrl.h"

#include <algorithm>
#include <stdexcept>

#include "dialogs/XButtonXP.h"
#include "sdk/CharSets.h"

namespace {

// The platform reports the version of the system the package was made for (6.1).
constexpr long kSystemVersion = (6 << 16) | 1;

std::u16string ToUtf16(const TXString& text)
{
    std::u16string out;
    for (char ch : text.view())
        out.push_back(static_cast<char16_t>(charsets::Cp1252ToUnicode(static_cast<uint8_t>(ch))));
    return out;
}

}  // namespace

bool IsThemingAvailable()
{
    if (kSystemVersion <= 0x50000)
        return false;
    const ThemeLibrary* lib = LoadThemeLibrary("UxTheme.dll");
    return lib && lib->IsThemeActive && lib->IsThemeActive();
}

bool DrawThemePartBackground(CDC* dc, int part, int state, const TXString& themeClass, const CRect& rect)
{
    if (kSystemVersion <= 0x50000)
        return false;
    const ThemeLibrary* lib = LoadThemeLibrary("UxTheme.dll");
    if (!lib || !lib->IsThemeActive || !lib->IsThemeActive() || themeClass.IsEmpty() || !lib->OpenThemeData ||
        !lib->DrawThemeBackground)
        return false;
    TXString name = themeClass;
    name.Truncate(127);
    void* theme = lib->OpenThemeData(nullptr, ToUtf16(name));
    if (!theme)
        return false;
    const bool ok = lib->DrawThemeBackground(theme, dc, part, state, rect, nullptr);
    if (lib->CloseThemeData)
        lib->CloseThemeData(theme);
    return ok;
}

void EnableTabPageTexture(CWnd* window)
{
    const ThemeLibrary* lib = LoadThemeLibrary("UxTheme.dll");
    if (lib && lib->EnableThemeDialogTexture)
        lib->EnableThemeDialogTexture(window, 6);
}

CXPTabCtrl::CXPTabCtrl()
{
    BeginMessageMap();
    OnMessage(ui::WM_PAINT, [this](WPARAM, LPARAM) {
        OnPaint();
        return LRESULT{0};
    });
    OnReflectNotify(ui::TCN_SELCHANGING, [this](ui::NMHDR*, LRESULT* result) {
        fLastSelection = GetCurSel();
        *result = 0;
    });
    OnReflectNotify(ui::TCN_SELCHANGE, [this](ui::NMHDR*, LRESULT* result) {
        OnSelChange();
        *result = 1;
    });
}

CXPTabCtrl::~CXPTabCtrl() = default;

void CXPTabCtrl::EnableTab(int index, bool enabled)
{
    if (index < 0 || index >= static_cast<int>(fEnabled.size()))
        return;
    if ((fEnabled[index] != 0) == enabled)
        return;
    fEnabled[index] = enabled ? 1 : 0;
    EnableItem(index, enabled);
    CRect r;
    if (GetItemRect(index, &r))
        InvalidateRect(&r, true);
}

bool CXPTabCtrl::IsTabEnabled(int index) const
{
    if (index < 0 || index >= static_cast<int>(fEnabled.size()))
        throw std::out_of_range("tab without an enabled flag");
    return fEnabled[index] != 0;
}

void CXPTabCtrl::InvalidateTabInParent(int index)
{
    CWnd* parent = GetParent();
    CRect r;
    if (!parent || !GetItemRect(index, &r))
        return;
    r.InflateRect(4, 4);
    ClientToScreen(&r);
    parent->ScreenToClient(&r);
    parent->InvalidateRect(&r, true);
}

namespace {
CWnd* PageOf(const CTabCtrl& tabs, int index)
{
    TCITEM item;
    if (!tabs.GetItem(index, &item))
        return nullptr;
    return reinterpret_cast<CWnd*>(item.lParam);
}
}  // namespace

bool CXPTabCtrl::SetSelectedTab(int index)
{
    const int current = GetCurSel();
    if (index == current)
        return true;
    if (index < 0 || index >= static_cast<int>(fEnabled.size()) || !fEnabled[index])
        return false;
    InvalidateTabInParent(current);
    if (CWnd* page = PageOf(*this, current))
        page->ShowWindow(SW_HIDE);
    SetCurSel(index);
    if (CWnd* page = PageOf(*this, index))
        page->ShowWindow(SW_SHOW);
    return true;
}

CImageList* CXPTabCtrl::InitImageList(int bitmapId)
{
    if (!IsWindow())
        return nullptr;
    if (fImageList.IsCreated())
        return &fImageList;
    fImageList.Create(16, 16, 0, 0, 1);
    fImageList.Add(TXString("bitmap:") << bitmapId);
    SetImageList(&fImageList);
    return &fImageList;
}

void CXPTabCtrl::OnSelChange()
{
    const int current = GetCurSel();
    if (fLastSelection < 0 || current == fLastSelection)
        return;
    InvalidateTabInParent(fLastSelection);
    const bool enabled = current >= 0 && current < static_cast<int>(fEnabled.size()) && fEnabled[current];
    if (enabled) {
        if (CWnd* page = PageOf(*this, fLastSelection))
            page->ShowWindow(SW_HIDE);
        if (CWnd* page = PageOf(*this, current))
            page->ShowWindow(SW_SHOW);
    } else {
        SetCurSel(fLastSelection);
        InvalidateTabInParent(current);
    }
}

void CXPTabCtrl::OnPaint()
{
    if (!fThemedDrawing || !IsWindow()) {
        Default();
        return;
    }
    const uint32_t style = GetStyle();
    if (style & ui::TCS_VERTICAL)
        fOrientation = (style & ui::TCS_BOTTOM) ? 3 : 2;
    else
        fOrientation = (style & ui::TCS_BOTTOM) ? 1 : 0;
    if (!IsThemingAvailable()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CRect display = client;
    AdjustRect(false, &display);
    CRect pane = client;
    switch (fOrientation) {
    case 0: pane.top = display.top - 2; break;
    case 1: pane.bottom = display.bottom + 3; break;
    case 2: pane.left = display.left - 1; break;
    default: pane.right = display.right + 3; break;
    }
    const int orientationBits = ((fOrientation == 1 || fOrientation == 3) ? kBottom : 0) |
                                ((fOrientation == 2 || fOrientation == 3) ? kVertical : 0);
    PaintThemedPart(dc, -1, pane, kPane | orientationBits);
    const int count = GetItemCount();
    if (count == 0)
        return;
    // The tab under the mouse cursor now.
    int hot = -1;
    if (m_hWnd) {
        ui::Window* top = m_hWnd->TopLevel();
        if (const ui::DialogWindow* dialog = top->AsDialog()) {
            const ui::Point mouse = dialog->mouse;
            hot = HitTest(CPoint(m_hWnd->ScreenToClient(mouse)));
        }
    }
    const int current = GetCurSel();
    for (int i = 0; i < count; ++i) {
        if (i == current)
            continue;
        CRect r;
        GetItemRect(i, &r);
        if (i == 0)
            r.left -= 2;
        r.top -= 2;
        if (i == count - 1)
            r.right += 2;
        DrawThemePartBackground(&dc, 29, 0, "WINDOW", r);
        GetItemRect(i, &r);
        if (fOrientation == 2)
            r.right += 1;
        PaintThemedPart(dc, i, r, (i == hot ? kHot : 0) | orientationBits);
    }
    if (current >= 0) {
        CRect r;
        GetItemRect(current, &r);
        r.InflateRect(2, 2);
        if (fOrientation == 0)
            r.bottom -= 1;
        PaintThemedPart(dc, current, r, kSelected | orientationBits);
    }
}

namespace {

// Moves every operation of a memory picture through a point mapping (corners are re-sorted).
template <typename Map>
void MapPicture(ui::RecordingCanvas& picture, Map map)
{
    const auto mapRect = [&](const ui::Rect& r) {
        const ui::Point a = map(ui::Point{r.left, r.top}), b = map(ui::Point{r.right, r.bottom});
        return ui::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    for (ui::DrawOp op : picture.TakeOps()) {
        op.rect = mapRect(op.rect);
        op.from = map(op.from);
        op.to = map(op.to);
        for (ui::Point& p : op.points)
            p = map(p);
        switch (op.kind) {
        case ui::DrawOp::EKind::FillRect: picture.FillRect(op.rect, op.color); break;
        case ui::DrawOp::EKind::FrameRect: picture.FrameRect(op.rect, op.color); break;
        case ui::DrawOp::EKind::Line: picture.Line(op.from, op.to, op.color, op.pen); break;
        case ui::DrawOp::EKind::Text: picture.Text(op.rect, op.text, op.color, op.flags, op.underline); break;
        case ui::DrawOp::EKind::Image: picture.Image(op.rect, op.text, op.part != 0); break;
        case ui::DrawOp::EKind::Polygon: picture.Polygon(op.points, op.color, op.frame, op.pen); break;
        case ui::DrawOp::EKind::Ellipse: picture.Ellipse(op.rect, op.color, op.frame, op.pen); break;
        case ui::DrawOp::EKind::FocusRect: picture.FocusRect(op.rect); break;
        case ui::DrawOp::EKind::Themed: picture.Themed(op.rect, op.text, op.part, op.state); break;
        case ui::DrawOp::EKind::Classic: picture.Classic(op.rect, op.text, op.flags); break;
        }
    }
}

}  // namespace

void CXPTabCtrl::PaintThemedPart(CDC& dc, int item, const CRect& rect, int bits)
{
    int w = rect.Width(), h = rect.Height();
    if (bits & kVertical)
        std::swap(w, h);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    // The memory context of this runtime records into a display list.
    auto& picture = static_cast<ui::RecordingCanvas&>(*memory.GetCanvas());
    CRect m(0, 0, w, h);
    if (bits & kSelected)
        m.bottom += 1;
    const int state = (bits & kSelected) ? 3 : (bits & kHot) ? 2 : 1;
    DrawThemePartBackground(&memory, (bits & kPane) ? 9 : 1, (bits & kPane) ? 0 : state, "TAB", m);
    // The theme draws only top parts: bottom parts are turned upside down before their upright content.
    if (bits & kBottom)
        MapPicture(picture, [h](ui::Point p) { return ui::Point{p.x, h - p.y}; });
    if (item >= 0) {
        CRect content = m;
        if (bits & kSelected)
            content.bottom -= 1;
        DrawTabContent(memory, item, content, bits);
    }
    if (bits & kVertical) {
        // A side tab lies with its open side toward the pane; a side pane is mirrored over its diagonal.
        if (bits & kPane)
            MapPicture(picture, [](ui::Point p) { return ui::Point{p.y, p.x}; });
        else
            MapPicture(picture, [w](ui::Point p) { return ui::Point{p.y, w - p.x}; });
        std::swap(w, h);
    }
    dc.BitBlt(rect.left, rect.top, w, h, &memory, 0, 0, SRCCOPY);
}

void CXPTabCtrl::DrawTabContent(CDC& dc, int item, CRect m, int bits)
{
    TCITEM tab;
    if (!GetItem(item, &tab))
        return;
    TXString text = tab.text;
    text.Truncate(127);
    const bool selected = (bits & kSelected) != 0;
    const bool bottom = (bits & kBottom) != 0;
    CRect t;
    t.right = m.right;
    t.bottom = selected ? m.bottom - 1 : m.bottom + 2;
    t.left = bottom ? m.left + 3 : m.left + 6;
    t.top = m.top + 2 + (bottom ? 1 : 0) + (selected ? 1 : 0) + ((!selected && !bottom) ? 3 : 0);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CImageList* images = GetImageList();
    if (images && tab.image >= 0) {
        images->Draw(&dc, tab.image, CPoint(selected ? t.left + 2 : t.left, selected ? t.top : t.top - 2), 0);
        t.left += 19;
    } else {
        t.OffsetRect(-2, 0);
    }
    if (!text.IsEmpty()) {
        const COLORREF oldColor = dc.GetTextColor();
        const bool enabled = item < static_cast<int>(fEnabled.size()) ? fEnabled[item] != 0 : true;
        if (!enabled)
            dc.SetTextColor(ui::GetSysColor(ui::COLOR_GRAYTEXT));
        t.right -= 3;
        // Shortened with an ellipsis to the tab's width.
        const int maxChars = std::max(0, t.Width() / 8);
        if (static_cast<int>(text.GetLength()) > maxChars) {
            text.Truncate(static_cast<size_t>(std::max(0, maxChars - 3)));
            text += "...";
        }
        t.OffsetRect(bottom ? -1 : 0, selected ? 1 : -1);
        dc.DrawText(text, &t, ui::DT_CENTER | ui::DT_NOPREFIX);
        dc.SetTextColor(oldColor);
    }
    dc.SetBkMode(oldMode);
}

int MyTabCtrl::AddPage(CWnd* page, const TXString& text, int image)
{
    const int index = static_cast<int>(fEnabled.size());
    InsertItem(index, text, image, reinterpret_cast<intptr_t>(page));
    if (page) {
        page->SetWindowPos(nullptr, fPageOriginX, fPageOriginY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        page->ShowWindow(index == 0 ? SW_SHOW : SW_HIDE);
    }
    fEnabled.push_back(1);
    return index;
}

void MyTabCtrl::OnSelChange()
{
    CXPTabCtrl::OnSelChange();
    if (fOwner)
        fOwner->SelectTab(GetCurSel());
}
