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

TXString DemangledTypeName(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = (status == 0 && name) ? name : type.name();
    std::free(name);
    // Only the class's own name: namespaces are not part of how the driver names dialogs.
    const size_t colon = text.rfind("::");
    if (colon != std::string::npos && text.find('<') == std::string::npos)
        text = text.substr(colon + 2);
    return TXString(text);
}

void AfxLockTempMaps() { ++Temps().locks; }

bool AfxUnlockTempMaps(bool deleteTemps)
{
    TempMaps& maps = Temps();
    if (maps.locks > 0)
        --maps.locks;
    if (maps.locks == 0 && deleteTemps) {
        // A temporary object forgets its window; the window is not the object's to destroy.
        for (auto& [window, object] : maps.temps)
            object->m_hWnd = nullptr;
        maps.temps.clear();
        return true;
    }
    return false;
}

size_t AfxTempWindowCount() { return Temps().temps.size(); }

// ---------------------------------------------------------------------------------------------
// CWnd

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd) {
        PermanentMap().erase(m_hWnd);
        if (m_hWnd->client == this)
            m_hWnd->client = nullptr;
    }
}

bool CWnd::Attach(HWND window)
{
    if (!window || m_hWnd)
        return false;
    m_hWnd = window;
    PermanentMap()[window] = this;
    return true;
}

HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    if (window) {
        PermanentMap().erase(window);
        if (window->client == this)
            window->client = nullptr;
    }
    m_hWnd = nullptr;
    return window;
}

bool CWnd::SubclassWindow(HWND window)
{
    if (!Attach(window))
        return false;
    PreSubclassWindow();
    window->client = this;
    return true;
}

bool CWnd::SubclassDlgItem(int controlId, CWnd* parent)
{
    if (!parent || !parent->m_hWnd)
        return false;
    HWND window = parent->m_hWnd->FindDescendant(controlId);
    if (!window) {
        if (auto* dialog = parent->m_hWnd->OwningDialog())
            dialog->ReportMissingControl(controlId, "SubclassDlgItem");
        return false;
    }
    return SubclassWindow(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    auto it = PermanentMap().find(window);
    return it == PermanentMap().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(window))
        return permanent;
    auto& temps = Temps().temps;
    auto it = temps.find(window);
    if (it != temps.end()) {
        // A temporary whose window was destroyed may meet a new window at the same address.
        it->second->m_hWnd = window;
        return it->second.get();
    }
    auto object = std::make_unique<CWnd>();
    object->m_hWnd = window;  // not attached: the window keeps its own client
    CWnd* raw = object.get();
    temps[window] = std::move(object);
    return raw;
}

void CWnd::SetCapture()
{
    if (ui::DialogWindow* dialog = GetDialogWindow())
        dialog->capture = m_hWnd;
}

void CWnd::ReleaseCapture()
{
    ui::DialogWindow* dialog = GetDialogWindow();
    if (dialog && dialog->capture == m_hWnd)
        dialog->capture = nullptr;
}

bool CWnd::HasCapture() const
{
    const ui::DialogWindow* dialog = GetDialogWindow();
    return dialog && m_hWnd && dialog->capture == m_hWnd;
}

ui::DialogWindow* CWnd::GetDialogWindow() const
{
    return m_hWnd ? m_hWnd->OwningDialog() : nullptr;
}

CWnd* CWnd::GetDlgItem(int controlId) const
{
    if (!m_hWnd)
        return nullptr;
    HWND window = m_hWnd->FindDescendant(controlId);
    if (!window) {
        if (auto* dialog = m_hWnd->OwningDialog())
            dialog->ReportMissingControl(controlId, "GetDlgItem");
        return nullptr;
    }
    return FromHandle(window);
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? m_hWnd->id : 0; }

CWnd* CWnd::GetParent() const
{
    if (!m_hWnd)
        return nullptr;
    if (m_hWnd->parent)
        return FromHandle(m_hWnd->parent);
    if (ui::DialogWindow* dialog = m_hWnd->AsDialog())
        return FromHandle(dialog->owner);
    return nullptr;
}

void CWnd::SetWindowText(const TXString& text)
{
    if (m_hWnd)
        SendMessage(ui::WM_SETTEXT, 0, reinterpret_cast<LPARAM>(&text));
}

TXString CWnd::GetWindowText() const
{
    TXString text;
    if (m_hWnd)
        SendMessage(ui::WM_GETTEXT, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}

int CWnd::GetWindowTextLength() const { return m_hWnd ? static_cast<int>(m_hWnd->text.GetLength()) : 0; }

void CWnd::SetDlgItemText(int controlId, const TXString& text)
{
    if (CWnd* item = GetDlgItem(controlId))
        item->SetWindowText(text);
}

TXString CWnd::GetDlgItemText(int controlId) const
{
    CWnd* item = GetDlgItem(controlId);
    return item ? item->GetWindowText() : TXString();
}

bool CWnd::EnableWindow(bool enable)
{
    if (!m_hWnd)
        return false;
    const bool wasDisabled = !m_hWnd->enabled;
    if (m_hWnd->enabled != enable) {
        m_hWnd->enabled = enable;
        m_hWnd->Invalidate();
        SendMessage(ui::WM_ENABLE, enable ? 1 : 0);
    }
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->enabled; }

bool CWnd::ShowWindow(int command)
{
    if (!m_hWnd)
        return false;
    const bool wasVisible = m_hWnd->visible;
    const bool show = command != SW_HIDE;
    if (wasVisible != show) {
        m_hWnd->visible = show;
        SendMessage(ui::WM_SHOWWINDOW, show ? 1 : 0);
    }
    return wasVisible;
}

bool CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->IsVisibleOnScreen(); }

uint32_t CWnd::GetStyle() const
{
    if (!m_hWnd)
        return 0;
    return m_hWnd->style | (m_hWnd->visible ? ui::WS_VISIBLE : 0) | (m_hWnd->enabled ? 0 : ui::WS_DISABLED);
}

bool CWnd::ModifyStyle(uint32_t remove, uint32_t add, UINT)
{
    if (!m_hWnd)
        return false;
    const uint32_t before = m_hWnd->style;
    m_hWnd->style = (before & ~remove) | add;
    return before != m_hWnd->style;
}

CWnd* CWnd::SetFocus()
{
    ui::DialogWindow* dialog = GetDialogWindow();
    if (!dialog)
        return nullptr;
    CWnd* previous = FromHandle(dialog->focus);
    dialog->SetFocus(m_hWnd);
    return previous;
}

CWnd* CWnd::GetFocus() const
{
    ui::DialogWindow* dialog = GetDialogWindow();
    return dialog ? FromHandle(dialog->focus) : nullptr;
}

void CWnd::CheckDlgButton(int controlId, int state)
{
    SendDlgItemMessage(controlId, ui::BM_SETCHECK, static_cast<WPARAM>(state));
}

int CWnd::IsDlgButtonChecked(int controlId) const
{
    return static_cast<int>(SendDlgItemMessage(controlId, ui::BM_GETCHECK));
}

void CWnd::GetWindowRect(CRect* rect) const
{
    *rect = m_hWnd ? CRect(m_hWnd->WindowRectOnScreen()) : CRect();
}

void CWnd::GetClientRect(CRect* rect) const
{
    *rect = m_hWnd ? CRect(m_hWnd->ClientRect()) : CRect();
}

void CWnd::ScreenToClient(CRect* rect) const
{
    if (!m_hWnd)
        return;
    const ui::Point o = m_hWnd->ClientOriginOnScreen();
    rect->Offset(-o.x, -o.y);
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (m_hWnd)
        *point = m_hWnd->ScreenToClient(*point);
}

void CWnd::ClientToScreen(CRect* rect) const
{
    if (!m_hWnd)
        return;
    const ui::Point o = m_hWnd->ClientOriginOnScreen();
    rect->Offset(o.x, o.y);
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (m_hWnd)
        *point = m_hWnd->ClientToScreen(*point);
}

void CWnd::MoveWindow(const CRect& rect, bool repaint)
{
    if (!m_hWnd)
        return;
    m_hWnd->Place(rect);
    if (repaint)
        m_hWnd->Invalidate();
    SendMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(m_hWnd->rect.Width(), m_hWnd->rect.Height()));
}

bool CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_hWnd)
        return false;
    ui::Rect r = m_hWnd->rect;
    if (!(flags & SWP_NOMOVE))
        r = {x, y, x + r.Width(), y + r.Height()};
    if (!(flags & SWP_NOSIZE))
        r.right = r.left + cx, r.bottom = r.top + cy;
    m_hWnd->Place(r);
    return true;
}

void CWnd::Invalidate(bool) { if (m_hWnd) m_hWnd->Invalidate(); }

void CWnd::InvalidateRect(const CRect* rect, bool)
{
    if (m_hWnd)
        m_hWnd->Invalidate(rect);
}

void CWnd::UpdateWindow()
{
    if (m_hWnd && !m_hWnd->invalidations.empty())
        m_hWnd->Paint();
}

bool CWnd::RedrawWindow(const CRect* rect, UINT flags)
{
    if (!m_hWnd)
        return false;
    if (flags & RDW_INVALIDATE)
        m_hWnd->Invalidate(rect);
    if (flags & RDW_UPDATENOW)
        m_hWnd->Paint();
    return true;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? m_hWnd->Send(message, wParam, lParam) : 0;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (!m_hWnd)
        return false;
    m_hWnd->Post(message, wParam, lParam);
    return true;
}

LRESULT CWnd::SendDlgItemMessage(int controlId, UINT message, WPARAM wParam, LPARAM lParam) const
{
    CWnd* item = GetDlgItem(controlId);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

