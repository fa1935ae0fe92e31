#include "dialogs/XButtonXP.h"

#include "sdk/CharSets.h"

namespace {

ThemeLibraryLoader& Loader()
{
    static ThemeLibraryLoader loader = [](const char*) -> const ThemeLibrary* { return nullptr; };
    return loader;
}

struct HelperState {
    int instances = 0;
    const ThemeLibrary* library = nullptr;
    bool loaded = false;
};

HelperState& State()
{
    static HelperState state;
    return state;
}

std::u16string ToUtf16(const TXString& text)
{
    std::u16string out;
    for (char ch : text.view())
        out.push_back(static_cast<char16_t>(charsets::Cp1252ToUnicode(static_cast<uint8_t>(ch))));
    return out;
}

const ThemeLibrary* Library() { return State().loaded ? State().library : nullptr; }

constexpr UINT kTextFlags = ui::DT_SINGLELINE | ui::DT_WORDBREAK | ui::DT_VCENTER;  // 0x34

}  // namespace

void SetThemeLibraryLoader(ThemeLibraryLoader loader) { Loader() = std::move(loader); }

const ThemeLibrary* LoadThemeLibrary(const char* name) { return Loader() ? Loader()(name) : nullptr; }

CXThemeHelper::CXThemeHelper()
{
    HelperState& s = State();
    ++s.instances;
    if (s.loaded)
        return;
    const ThemeLibrary* library = Loader() ? Loader()("UXTHEME.DLL") : nullptr;
    if (!library)
        return;
    const bool complete = library->CloseThemeData && library->DrawThemeBackground &&
                          library->DrawThemeParentBackground && library->DrawThemeText &&
                          library->GetThemeBackgroundContentRect && library->IsAppThemed && library->IsThemeActive &&
                          library->OpenThemeData;
    if (complete) {
        s.library = library;
        s.loaded = true;
    }
}

CXThemeHelper::~CXThemeHelper()
{
    HelperState& s = State();
    if (s.instances > 0)
        --s.instances;
    if (s.instances == 0) {
        s.library = nullptr;
        s.loaded = false;
    }
}

int CXThemeHelper::InstanceCount() { return State().instances; }
bool CXThemeHelper::IsThemeLibAvailable() const { return State().loaded; }

void* CXThemeHelper::OpenThemeData(CWnd* window, const TXString& classList)
{
    const ThemeLibrary* lib = Library();
    return lib ? lib->OpenThemeData(window, ToUtf16(classList)) : nullptr;
}

bool CXThemeHelper::CloseThemeData(void* theme)
{
    const ThemeLibrary* lib = Library();
    return lib && theme && lib->CloseThemeData(theme);
}

bool CXThemeHelper::DrawThemeBackground(void* theme, CDC* dc, int part, int state, const CRect& rect, const CRect* clip)
{
    const ThemeLibrary* lib = Library();
    return lib && theme && lib->DrawThemeBackground(theme, dc, part, state, rect, clip);
}

bool CXThemeHelper::DrawThemeParentBackground(CWnd* window, CDC* dc, const CRect* rect)
{
    const ThemeLibrary* lib = Library();
    return lib && lib->DrawThemeParentBackground(window, dc, rect);
}

bool CXThemeHelper::DrawThemeText(void* theme, CDC* dc, int part, int state, const TXString& text, UINT flags,
                                  UINT flags2, const CRect& rect)
{
    const ThemeLibrary* lib = Library();
    return lib && theme && lib->DrawThemeText(theme, dc, part, state, ToUtf16(text), flags, flags2, rect);
}

bool CXThemeHelper::GetThemeBackgroundContentRect(void* theme, CDC* dc, int part, int state, const CRect& bounds,
                                                  CRect* content)
{
    const ThemeLibrary* lib = Library();
    return lib && theme && lib->GetThemeBackgroundContentRect(theme, dc, part, state, bounds, content);
}

bool CXThemeHelper::IsAppThemed()
{
    const ThemeLibrary* lib = Library();
    return lib && lib->IsAppThemed();
}

bool CXThemeHelper::IsThemeActive()
{
    const ThemeLibrary* lib = Library();
    return lib && lib->IsThemeActive();
}

CXThemeHelper& ThemeHelper()
{
    static CXThemeHelper helper;
    return helper;
}

// ---------------------------------------------------------------------------------------------
// COddButton

COddButton::COddButton()
{
    BeginMessageMap();
    OnMessage(ui::WM_GETDLGCODE, [this](WPARAM, LPARAM) {
        LRESULT code = Default();
        if (fButtonType == ui::BS_RADIOBUTTON || fButtonType == ui::BS_AUTORADIOBUTTON)
            code |= ui::DLGC_RADIOBUTTON;
        if (fButtonType == ui::BS_GROUPBOX)
            code = ui::DLGC_STATIC;
        if (fCanBeDefault || fIsDefault)
            code |= fIsDefault ? ui::DLGC_DEFPUSHBUTTON : ui::DLGC_UNDEFPUSHBUTTON;
        return code;
    });
    OnMessage(ui::BM_SETSTYLE, [this](WPARAM style, LPARAM redraw) {
        if ((style & ui::BS_TYPEMASK) == ui::BS_DEFPUSHBUTTON)
            fIsDefault = true;
        else if ((style & ui::BS_TYPEMASK) == ui::BS_PUSHBUTTON)
            fIsDefault = false;
        return DefWindowProc(ui::BM_SETSTYLE, (style & ~ui::BS_TYPEMASK) | ui::BS_OWNERDRAW, redraw);
    });
}

void COddButton::PreSubclassWindow()
{
    const uint32_t type = GetStyle() & ui::BS_TYPEMASK;
    fButtonType = type;
    if (type == ui::BS_DEFPUSHBUTTON) {
        fCanBeDefault = fIsDefault = true;
        fButtonType = ui::BS_PUSHBUTTON;
    } else if (type == ui::BS_PUSHBUTTON) {
        fCanBeDefault = true;
    }
    ModifyStyle(ui::BS_TYPEMASK, ui::BS_OWNERDRAW, SWP_FRAMECHANGED);
}

void COddButton::SetCanBeDefault(bool canBeDefault)
{
    fCanBeDefault = canBeDefault;
    if (!canBeDefault && fIsDefault) {
        SendMessage(ui::BM_SETSTYLE, (GetStyle() & ~ui::BS_TYPEMASK) & 0xFFFF, 1);
        if (CWnd* parent = GetParent()) {
            const LRESULT id = parent->SendMessage(ui::DM_GETDEFID);
            if (ui::HIWORD(static_cast<uintptr_t>(id)) == ui::DC_HASDEFID)
                parent->SendMessage(ui::DM_SETDEFID, static_cast<WPARAM>(ui::LOWORD(static_cast<uintptr_t>(id))));
        }
    }
}

int SetDefaultButton(CWnd* dialog, int newId)
{
    if (!dialog || !dialog->IsWindow())
        return 0;
    const LRESULT oldDef = dialog->SendMessage(ui::DM_GETDEFID);
    const int oldId = ui::HIWORD(static_cast<uintptr_t>(oldDef)) == ui::DC_HASDEFID
                          ? ui::LOWORD(static_cast<uintptr_t>(oldDef)) : 0;
    dialog->SendMessage(ui::DM_SETDEFID, static_cast<WPARAM>(newId));
    if (oldId) {
        CWnd* old = dialog->GetDlgItem(oldId);
        const LRESULT code = old ? old->SendMessage(ui::WM_GETDLGCODE) : 0;
        if ((code & ui::DLGC_BUTTON) && (code & ui::DLGC_DEFPUSHBUTTON))
            old->SendMessage(ui::BM_SETSTYLE, ui::BS_PUSHBUTTON, 1);
    }
    CWnd* target = newId ? dialog->GetDlgItem(newId) : nullptr;
    const LRESULT newCode = target ? target->SendMessage(ui::WM_GETDLGCODE) : 0;
    if (!(newCode & ui::DLGC_BUTTON))
        return 1;
    CWnd* focus = dialog->GetFocus();
    const LRESULT focusCode = focus ? focus->SendMessage(ui::WM_GETDLGCODE) : 0;
    if (focus && (focusCode & (ui::DLGC_DEFPUSHBUTTON | ui::DLGC_UNDEFPUSHBUTTON))) {
        if ((newCode & ui::DLGC_DEFPUSHBUTTON) && target->GetDlgCtrlID() != focus->GetDlgCtrlID())
            target->SendMessage(ui::BM_SETSTYLE, ui::BS_PUSHBUTTON, 1);
        if (focusCode & ui::DLGC_UNDEFPUSHBUTTON)
            focus->SendMessage(ui::BM_SETSTYLE, ui::BS_DEFPUSHBUTTON, 1);
        return 1;
    }
    if (newCode & ui::DLGC_UNDEFPUSHBUTTON)
        target->SendMessage(ui::BM_SETSTYLE, ui::BS_DEFPUSHBUTTON, 1);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// CXButtonXP

CXButtonXP::CXButtonXP()
{
    ThemeHelper();  // the process's helper exists before the first button
    BeginMessageMap();
    OnMessage(ui::WM_MOUSEMOVE, [this](WPARAM, LPARAM) {
        if (!fHot && TrackMouseLeave()) {
            fHot = true;
            Invalidate(false);
        }
        return Default();
    });
    OnMessage(ui::WM_MOUSELEAVE, [this](WPARAM, LPARAM) {
        fHot = false;
        Invalidate(false);
        return LRESULT{0};
    });
    OnMessage(ui::WM_ERASEBKGND, [](WPARAM, LPARAM) { return LRESULT{1}; });
}

CXButtonXP::~CXButtonXP()
{
    if (fTheme)
        ThemeHelper().CloseThemeData(fTheme);
    fTheme = nullptr;
}

void CXButtonXP::SetIcon(const TXString& icon, int alignment)
{
    fIcon = icon;
    fIconAlignment = alignment;
    RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CXButtonXP::SetIconResource(int iconId, int alignment, bool redraw)
{
    if (iconId <= 0)
        return;  // a failed load sets no icon
    fIcon = TXString("icon:") << iconId;
    fIconAlignment = alignment;
    if (redraw)
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CXButtonXP::SetDrawToolbar(bool toolbar)
{
    fToolbarLook = toolbar;
    fReopenTheme = true;
    RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

bool CXButtonXP::IsThemed() const
{
    return fTheme && fThemingAllowed && ThemeHelper().IsAppThemed();
}

void CXButtonXP::SendClick()
{
    if (CWnd* parent = GetParent(); parent && m_hWnd && m_hWnd->parent)
        parent->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(GetDlgCtrlID(), ui::BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CXButtonXP::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case ui::WM_GETDLGCODE:
        if (wParam == ui::VK_TAB || wParam == ui::VK_ESCAPE)
            return 0;
        return ui::DLGC_WANTALLKEYS;
    case ui::WM_CHAR:
        if (wParam == ui::VK_SPACE || wParam == ui::VK_RETURN) {
            if (fToggleMode) {
                fToggled = !fToggled;
                Invalidate();
            } else {
                SendMessage(ui::BM_SETSTATE, 1);
                fPushedByKey = true;
            }
            if (wParam == ui::VK_RETURN)
                SendClick();
        }
        break;
    case ui::WM_KEYDOWN:
        // The key push is this button's own (WM_CHAR); the built-in space push is not wanted.
        if (wParam == ui::VK_SPACE || wParam == ui::VK_RETURN)
            return 0;
        break;
    case ui::WM_KEYUP:
        // The push of a space ends with its click at the key's release; an Enter push clicked already.
        if ((wParam == ui::VK_SPACE || wParam == ui::VK_RETURN) && fPushedByKey) {
            fPushedByKey = false;
            SendMessage(ui::BM_SETSTATE, 0);
            if (wParam == ui::VK_SPACE)
                SendClick();
            return 0;
        }
        // A toggle flipped by space is clicked at the key's release, as a mouse toggle is.
        if (wParam == ui::VK_SPACE && fToggleMode)
            SendClick();
        if (wParam == ui::VK_SPACE || wParam == ui::VK_RETURN)
            return 0;
        break;
    case ui::WM_LBUTTONDOWN:
        fLeftButtonDown = true;
        if (fToggleMode) {
            fToggled = !fToggled;
            Invalidate();
        }
        break;
    case ui::WM_LBUTTONUP: {
        fLeftButtonDown = false;
        if (fPushedByKey) {
            SendMessage(ui::BM_SETSTATE, 0);
            fPushedByKey = false;
            SendClick();
        }
        if (fToggleMode && m_hWnd) {
            const ui::Point screen = m_hWnd->ClientToScreen({ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
            if (!m_hWnd->WindowRectOnScreen().Contains(screen)) {
                fToggled = !fToggled;
                Invalidate();
            }
        }
        break;
    }
    case ui::WM_LBUTTONDBLCLK:
        if (fToggleMode) {
            SendMessage(ui::BM_SETSTATE, fToggled ? 1 : 0);
        } else {
            SendMessage(ui::BM_SETSTATE, 1);
            fPushedByKey = true;
        }
        return 0;
    case ui::WM_THEMECHANGED:
        if (IsThemed() && fTheme) {
            ThemeHelper().CloseThemeData(fTheme);
            fTheme = nullptr;
            fReopenTheme = true;
        }
        break;
    default:
        break;
    }
    return CButton::DefWindowProc(message, wParam, lParam);
}

void CXButtonXP::DrawItem(ui::DRAWITEMSTRUCT* item)
{
    CXThemeHelper& helper = ThemeHelper();
    if (fReopenTheme) {
        fReopenTheme = false;
        if (helper.IsThemeLibAvailable()) {
            if (fTheme)
                helper.CloseThemeData(fTheme);
            fTheme = helper.OpenThemeData(this, fToolbarLook ? "Toolbar" : "Button");
        }
    }
    CDC target(item->canvas, item->rcItem);
    CBMemDC dc(&target);
    if (!dc.GetSafeHdc())
        return;
    CFont font;
    const CFont* oldFont = dc.SelectObject(&font);

    bool pressed = (item->itemState & ui::ODS_SELECTED) != 0;
    if (fToggleMode) {
        bool over = false;
        if (m_hWnd)
            over = fHot;
        pressed = (fLeftButtonDown && !over) ? !fToggled : fToggled;
    }
    const bool focused = (item->itemState & ui::ODS_FOCUS) != 0;
    const bool disabled = (item->itemState & ui::ODS_DISABLED) != 0;
    const bool showFocus = !(item->itemState & ui::ODS_NOFOCUSRECT);
    dc.SetBkMode(TRANSPARENT);
    CRect work(item->rcItem);
    const bool themed = IsThemed();

    if (themed) {
        int state = pressed ? 3 : disabled ? 4 : 1;
        if (state == 1) {
            if (focused)
                state = 5;
            if (fHot)
                state = 2;
        }
        helper.DrawThemeParentBackground(this, &dc, &work);
        helper.DrawThemeBackground(fTheme, &dc, 1, state, work, nullptr);
    } else {
        if (focused) {
            if (!(fToggleMode && pressed))
                dc.FrameRect(work, ui::RGB(0, 0, 0));
            work.DeflateRect(1, 1);
        }
        if (fToggleMode) {
            dc.DrawEdge(work, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
        } else {
            dc.FillSolidRect(work, ui::GetSysColor(ui::COLOR_BTNFACE));
            if (pressed)
                dc.FrameRect(work, ui::GetSysColor(ui::COLOR_BTNSHADOW));
            else
                dc.DrawFrameControl(work, DFC_BUTTON, DFCS_BUTTONPUSH | (fHot ? DFCS_HOT : 0u));
        }
    }

    const TXString text = GetWindowText();
    const bool hasText = !text.IsEmpty();
    UINT flags = kTextFlags | (fIcon.IsEmpty() ? ui::DT_CENTER : 0u);
    CRect textRect(item->rcItem);
    if (!fIcon.IsEmpty())
        DrawIcon(dc, hasText, CRect(item->rcItem), textRect, pressed, themed, disabled);
    if (hasText) {
        if (!themed && pressed)
            textRect.OffsetRect(1, 1);
        const int height = textRect.Height();
        if (!fIcon.IsEmpty())
            dc.DrawText(text, &textRect, flags | ui::DT_CALCRECT);
        textRect.OffsetRect(0, (height - textRect.Height()) / 2);
        if (themed) {
            helper.DrawThemeText(fTheme, &dc, 1, 1, text, flags, 0, textRect);
        } else if (disabled) {
            CRect shadow = textRect;
            shadow.OffsetRect(1, 1);
            dc.SetTextColor(ui::GetSysColor(ui::COLOR_BTNHIGHLIGHT));
            dc.DrawText(text, &shadow, flags);
            dc.SetTextColor(ui::GetSysColor(ui::COLOR_BTNSHADOW));
            dc.DrawText(text, &textRect, flags);
        } else {
            dc.SetTextColor(ui::GetSysColor(ui::COLOR_BTNTEXT));
            dc.DrawText(text, &textRect, flags);
        }
    }
    if (focused && showFocus) {
        CRect focusRect = work;
        focusRect.DeflateRect(3, 3);
        dc.DrawFocusRect(focusRect);
    }
    dc.SelectObject(oldFont);
}

void CXButtonXP::DrawIcon(CDC& dc, bool hasText, const CRect& item, CRect& text, bool pressed, bool themed, bool disabled)
{
    const CSize size = ImageSize(fIcon);
    const int w = size.cx > 0 ? size.cx : 32;
    const int h = size.cy > 0 ? size.cy : 32;
    CRect icon = item;
    // The text's width before its left edge moves.
    const int textWidth = text.Width();
    if (hasText && fIconAlignment == 2) {
        text.left = w / 2;
        text.right = textWidth - w - w / 2;
        icon.left = item.right - w - w / 2;
    } else if (hasText) {
        text.left = w + w / 2;
        text.right = textWidth - w / 2;
        icon.left = w / 4;
    } else {
        icon.left = item.left + (item.Width() - w) / 2;
    }
    icon.top = item.top + (item.Height() - h) / 2;
    if (!themed && pressed)
        icon.OffsetRect(1, 1);
    dc.DrawState(CPoint(icon.left, icon.top), CSize(std::min(w, item.right - icon.left), std::min(h, item.bottom - icon.top)),
                 fIcon, disabled);
}

// ---------------------------------------------------------------------------------------------
// CBMemDC

CBMemDC::CBMemDC(CDC* target, const CRect* rect) : fTarget(target)
{
    if (rect)
        fRect = *rect;
    else if (target)
        target->GetClipBox(&fRect);
    fIsMemory = target && !target->IsPrinting();
    if (fIsMemory) {
        if (!target->GetSafeHdc() || !CreateCompatibleDC(target))
            return;
        SetWindowOrg(fRect.left, fRect.top);
    } else if (target) {
        fCanvas = target->GetCanvas();
    }
    FillSolidRect(fRect, target ? target->GetBkColor() : ui::RGB(255, 255, 255));
}

CBMemDC::~CBMemDC()
{
    if (fIsMemory && fTarget && GetSafeHdc())
        fTarget->BitBlt(fRect.left, fRect.top, fRect.Width(), fRect.Height(), this, fRect.left, fRect.top, SRCCOPY);
    if (!fIsMemory)
        fCanvas = nullptr;
}
