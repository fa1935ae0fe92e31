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

namespace {

void ForgetDestroyedWindow(ui::Window& window);

// Permanent objects by window, and the temporary objects FromHandle made.
std::map<HWND, CWnd*>& PermanentMap()
{
    static thread_local std::map<HWND, CWnd*> map;
    static thread_local const bool hooked = (ui::SetWindowDestroyedHook(&ForgetDestroyedWindow), true);
    (void)hooked;
    return map;
}

struct TempMaps {
    std::map<HWND, std::unique_ptr<CWnd>> temps;
    int locks = 0;
};
TempMaps& Temps()
{
    static thread_local TempMaps maps;
    return maps;
}

// An object bound to a window that is going away forgets it, as the window's last message would tell it.
void ForgetDestroyedWindow(ui::Window& window)
{
    auto& permanent = PermanentMap();
    if (auto it = permanent.find(&window); it != permanent.end()) {
        if (it->second->m_hWnd == &window)
            it->second->m_hWnd = nullptr;
        permanent.erase(it);
    }
    auto& temps = Temps().temps;
    if (auto it = temps.find(&window); it != temps.end() && it->second->m_hWnd == &window)
        it->second->m_hWnd = nullptr;
}

std::map<std::string, CSize>& ImageSizes()
{
    static std::map<std::string, CSize> sizes;
    return sizes;
}

}  // namespace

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

uintptr_t CWnd::SetTimer(uintptr_t timerId, UINT milliseconds)
{
    ui::DialogWindow* dialog = m_hWnd ? dynamic_cast<ui::DialogWindow*>(m_hWnd) : nullptr;
    if (!dialog)
        return 0;
    for (ui::WindowTimer& t : dialog->timers)
        if (t.id == timerId) {
            t.interval = static_cast<int>(milliseconds);
            t.elapsed = 0;
            return timerId;
        }
    dialog->timers.push_back({timerId, static_cast<int>(milliseconds), 0});
    return timerId;
}

bool CWnd::KillTimer(uintptr_t timerId)
{
    ui::DialogWindow* dialog = m_hWnd ? dynamic_cast<ui::DialogWindow*>(m_hWnd) : nullptr;
    if (!dialog)
        return false;
    return std::erase_if(dialog->timers, [timerId](const ui::WindowTimer& t) { return t.id == timerId; }) > 0;
}

bool CWnd::TrackMouseLeave()
{
    if (!m_hWnd)
        return false;
    m_hWnd->tracksMouseLeave = true;
    return true;
}

bool CWnd::LockWindowUpdate()
{
    if (!m_hWnd)
        return false;
    m_hWnd->updatesEnabled = false;
    return true;
}

void CWnd::UnlockWindowUpdate()
{
    if (!m_hWnd)
        return;
    m_hWnd->updatesEnabled = true;
    m_hWnd->Invalidate();
}

bool CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return false;
    HWND window = m_hWnd;
    SendMessage(ui::WM_DESTROY);
    Detach();
    if (window->parent) {
        if (auto* dialog = window->OwningDialog())
            dialog->ForgetWindow(window);
        auto& siblings = window->parent->children;
        std::erase_if(siblings, [window](const std::unique_ptr<ui::Window>& w) { return w.get() == window; });
    }
    return true;
}

LRESULT CWnd::WindowProc(ui::Window&, UINT message, WPARAM wParam, LPARAM lParam)
{
    fCurrent.push_back({message, wParam, lParam});
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    fCurrent.pop_back();
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? m_hWnd->DefaultProc(message, wParam, lParam) : 0;
}

LRESULT CWnd::Default()
{
    if (fCurrent.empty())
        return 0;
    const CurrentMessage m = fCurrent.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

TXString CWnd::GetRuntimeClassName() const { return DemangledTypeName(typeid(*this)); }

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == ui::WM_COMMAND)
        return OnCommand(wParam, lParam);
    if (message == ui::WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    for (auto& layer : fMessageMap)
        for (auto& e : layer)
            if (e.type == MessageMapEntry::EType::Message && e.message == message) {
                *result = e.onMessage(wParam, lParam);
                return true;
            }
    return false;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = ui::LOWORD(wParam);
    const int code = static_cast<int16_t>(ui::HIWORD(wParam));
    for (auto& layer : fMessageMap)
        for (auto& e : layer) {
            if (e.type == MessageMapEntry::EType::Command && e.firstId == id && e.code == code) {
                e.onCommand(id);
                return true;
            }
            if (e.type == MessageMapEntry::EType::CommandRange && id >= e.firstId && id <= e.lastId && e.code == code) {
                e.onCommand(id);
                return true;
            }
        }
    return false;
}

bool CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<ui::NMHDR*>(lParam);
    if (!header)
        return false;
    for (auto& layer : fMessageMap)
        for (auto& e : layer)
            if (e.type == MessageMapEntry::EType::Notify && e.firstId == static_cast<int>(header->idFrom) &&
                e.code == header->code) {
                e.onNotify(header, result);
                return true;
            }
    return false;
}

bool CWnd::OnChildNotify(ui::Window&, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    for (auto& layer : fMessageMap)
        for (auto& e : layer) {
            if (message == ui::WM_COMMAND && e.type == MessageMapEntry::EType::ReflectCommand &&
                e.code == static_cast<int16_t>(ui::HIWORD(wParam))) {
                e.onCommand(ui::LOWORD(wParam));
                *result = 0;
                return true;
            }
            if (message == ui::WM_NOTIFY && e.type == MessageMapEntry::EType::ReflectNotify &&
                e.code == reinterpret_cast<ui::NMHDR*>(lParam)->code) {
                e.onNotify(reinterpret_cast<ui::NMHDR*>(lParam), result);
                return true;
            }
            if (e.type == MessageMapEntry::EType::ReflectMessage && e.message == message) {
                *result = e.onMessage(wParam, lParam);
                return true;
            }
        }
    return false;
}

void CWnd::WindowDestroyed(ui::Window& window)
{
    if (m_hWnd == &window) {
        PermanentMap().erase(m_hWnd);
        m_hWnd = nullptr;
    }
}

void CWnd::BeginMessageMap() { fMessageMap.insert(fMessageMap.begin(), std::vector<MessageMapEntry>()); }

// Entries go to the map of the most derived class that began one (a map is begun when none exists).
void CWnd::AddMessageMapEntry(MessageMapEntry entry)
{
    if (fMessageMap.empty())
        BeginMessageMap();
    fMessageMap.front().push_back(std::move(entry));
}

void CWnd::OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler)
{
    MessageMapEntry e;
    e.type = MessageMapEntry::EType::Message;
    e.message = message;
    e.onMessage = std::move(handler);
    AddMessageMapEntry(std::move(e));
}

void CWnd::OnCommandId(int controlId, int code, std::function<void()> handler)
{
    MessageMapEntry e;
    e.type = MessageMapEntry::EType::Command;
    e.firstId = e.lastId = controlId;
    e.code = code;
    e.onCommand = [h = std::move(handler)](int) { h(); };
    AddMessageMapEntry(std::move(e));
}

void CWnd::OnCommandRange(int firstId, int lastId, int code, std::function<void(int)> handler)
{
    MessageMapEntry e;
    e.type = MessageMapEntry::EType::CommandRange;
    e.firstId = firstId;
    e.lastId = lastId;
    e.code = code;
    e.onCommand = std::move(handler);
    AddMessageMapEntry(std::move(e));
}

void CWnd::OnNotifyCode(int controlId, int code, std::function<void(ui::NMHDR*, LRESULT*)> handler)
{
    MessageMapEntry e;
    e.type = MessageMapEntry::EType::Notify;
    e.firstId = e.lastId = controlId;
    e.code = code;
    e.onNotify = std::move(handler);
    AddMessageMapEntry(std::move(e));
}

void CWnd::OnReflectCommand(int code, std::function<void()> handler)
{
    MessageMapEntry e;
    e.type = MessageMapEntry::EType::ReflectCommand;
    e.code = code;
    e.onCommand = [h = std::move(handler)](int) { h(); };
    AddMessageMapEntry(std::move(e));
}

void CWnd::OnReflectNotify(int code, std::function<void(ui::NMHDR*, LRESULT*)> handler)
{
    MessageMapEntry e;
    e.type = MessageMapEntry::EType::ReflectNotify;
    e.code = code;
    e.onNotify = std::move(handler);
    AddMessageMapEntry(std::move(e));
}

void CWnd::OnReflectMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler)
{
    MessageMapEntry e;
    e.type = MessageMapEntry::EType::ReflectMessage;
    e.message = message;
    e.onMessage = std::move(handler);
    AddMessageMapEntry(std::move(e));
}

// ---------------------------------------------------------------------------------------------
// CDialog

CDialog::CDialog(int templateId, CWnd* parent) : fTemplateId(templateId), fParent(parent)
{
    BeginMessageMap();
    OnCommandId(ui::IDOK, ui::BN_CLICKED, [this] { OnOK(); });
    OnCommandId(ui::IDCANCEL, ui::BN_CLICKED, [this] { OnCancel(); });
}

CDialog::~CDialog()
{
    if (fDialogWindow)
        DestroyDialogWindow();
}

bool CDialog::CreateDialogWindow()
{
    ui::DialogTemplate tmpl;
    std::string error;
    if (!ui::LoadDialogTemplate(fTemplateId, tmpl, &error))
        return false;
    fDialogWindow = ui::CreateDialogFromTemplate(tmpl);
    fDialogWindow->className = GetRuntimeClassName();
    fDialogWindow->owner = fParent ? fParent->m_hWnd : ui::HostMainWindow();
    Attach(fDialogWindow.get());
    fDialogWindow->client = this;
    return true;
}

void CDialog::DestroyDialogWindow()
{
    if (!fDialogWindow)
        return;
    if (m_hWnd)
        SendMessage(ui::WM_DESTROY);
    if (!fDialogWindow->modal)
        Host().ModalUI().ModelessClosed(fDialogWindow->Automation());
    Detach();
    fDialogWindow.reset();
}

intptr_t CDialog::DoModal()
{
    if (!CreateDialogWindow())
        return -1;
    ui::DialogWindow& dialog = *fDialogWindow;
    dialog.modal = true;
    const LRESULT focusDefault = SendMessage(ui::WM_INITDIALOG);
    (void)focusDefault;
    dialog.PumpPosted();
    intptr_t result = dialog.ended ? dialog.result : Host().ModalUI().RunModal(dialog.Automation());
    if (!dialog.ended)
        dialog.EndDialog(result);
    result = dialog.result;
    DestroyDialogWindow();
    return result;
}

bool CDialog::Create(int templateId, CWnd* parent)
{
    if (templateId)
        fTemplateId = templateId;
    if (parent)
        fParent = parent;
    if (!CreateDialogWindow())
        return false;
    // A page lives inside its parent window.
    if (fParent && fParent->m_hWnd) {
        // A page has no frame: its window is the template's client area.
        const ui::Rect client = fDialogWindow->ClientRect();
        ui::Rect& r = fDialogWindow->rect;
        r = {r.left, r.top, r.left + client.Width(), r.top + client.Height()};
        std::unique_ptr<ui::Window> owned(fDialogWindow.release());
        HWND page = fParent->m_hWnd->AddChild(std::move(owned));
        (void)page;
    }
    SendMessage(ui::WM_INITDIALOG);
    if (!fParent || !fParent->m_hWnd)
        Host().ModalUI().ShowModeless(fDialogWindow->Automation());
    return true;
}

void CDialog::EndDialog(intptr_t result)
{
    if (auto* dialog = dynamic_cast<ui::DialogWindow*>(m_hWnd))
        dialog->EndDialog(result);
}

bool CDialog::DestroyWindow()
{
    if (fDialogWindow) {
        DestroyDialogWindow();
        return true;
    }
    return CWnd::DestroyWindow();
}

void CDialog::OnOK() { EndDialog(ui::IDOK); }
void CDialog::OnCancel() { EndDialog(ui::IDCANCEL); }

bool CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == ui::WM_INITDIALOG) {
        // A map entry for WM_INITDIALOG wins over the virtual.
        if (CWnd::OnWndMsg(message, wParam, lParam, result))
            return true;
        *result = OnInitDialog() ? 1 : 0;
        return true;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

// ---------------------------------------------------------------------------------------------
// Controls

bool CButton::OnChildNotify(ui::Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == ui::WM_DRAWITEM) {
        DrawItem(reinterpret_cast<ui::DRAWITEMSTRUCT*>(lParam));
        *result = 1;
        return true;
    }
    return CWnd::OnChildNotify(window, message, wParam, lParam, result);
}

void CStatic::SetImage(const TXString& picture)
{
    if (m_hWnd) {
        m_hWnd->image = picture;
        m_hWnd->Invalidate();
    }
}

int CComboBox::AddString(const TXString& text)
{
    return static_cast<int>(SendMessage(ui::CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&text)));
}
int CComboBox::InsertString(int index, const TXString& text)
{
    return static_cast<int>(SendMessage(ui::CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text)));
}
int CComboBox::DeleteString(int index) { return static_cast<int>(SendMessage(ui::CB_DELETESTRING, static_cast<WPARAM>(index))); }
void CComboBox::ResetContent() { SendMessage(ui::CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(ui::CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(ui::CB_GETCURSEL)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(ui::CB_SETCURSEL, static_cast<WPARAM>(index))); }
TXString CComboBox::GetLBText(int index) const
{
    TXString text;
    SendMessage(ui::CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
    return text;
}
int CComboBox::FindStringExact(const TXString& text) const
{
    return static_cast<int>(SendMessage(ui::CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&text)));
}
intptr_t CComboBox::GetItemData(int index) const { return SendMessage(ui::CB_GETITEMDATA, static_cast<WPARAM>(index)); }
int CComboBox::SetItemData(int index, intptr_t data)
{
    return static_cast<int>(SendMessage(ui::CB_SETITEMDATA, static_cast<WPARAM>(index), data));
}

bool CImageList::Create(int width, int height, UINT, int, int)
{
    fWidth = width;
    fHeight = height;
    fCreated = true;
    return true;
}

int CImageList::Add(const TXString& picture)
{
    fImages.push_back(picture);
    return static_cast<int>(fImages.size()) - 1;
}

const TXString& CImageList::GetImage(int index) const
{
    static const TXString none;
    return index >= 0 && index < static_cast<int>(fImages.size()) ? fImages[index] : none;
}

bool CImageList::Draw(CDC* dc, int index, CPoint at, UINT) const
{
    if (!dc || index < 0 || index >= static_cast<int>(fImages.size()))
        return false;
    dc->DrawPicture(CRect(at, CSize(fWidth, fHeight)), fImages[index]);
    return true;
}

int CTabCtrl::InsertItem(int index, const TXString& text, int image, intptr_t data)
{
    if (!m_hWnd)
        return -1;
    const int at = m_hWnd->InsertEntry(index, text, data);
    m_hWnd->entries[at].image = image;
    if (m_hWnd->current < 0)
        m_hWnd->current = 0;
    m_hWnd->Invalidate();
    return at;
}

bool CTabCtrl::GetItem(int index, TCITEM* item) const
{
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->entries.size()))
        return false;
    item->text = m_hWnd->entries[index].text;
    item->image = m_hWnd->entries[index].image;
    item->lParam = m_hWnd->entries[index].data;
    return true;
}

bool CTabCtrl::SetItemData(int index, intptr_t data)
{
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->entries.size()))
        return false;
    m_hWnd->entries[index].data = data;
    return true;
}

bool CTabCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return false;
    m_hWnd->entries.clear();
    m_hWnd->current = -1;
    return true;
}

int CTabCtrl::GetItemCount() const { return m_hWnd ? static_cast<int>(m_hWnd->entries.size()) : 0; }
int CTabCtrl::GetCurSel() const { return m_hWnd ? m_hWnd->current : -1; }
int CTabCtrl::SetCurSel(int index) { return static_cast<int>(SendMessage(ui::TCM_SETCURSEL, static_cast<WPARAM>(index))); }

bool CTabCtrl::GetItemRect(int index, CRect* rect) const
{
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->entries.size()))
        return false;
    int x = 2;
    for (int i = 0; i < index; ++i)
        x += static_cast<int>(m_hWnd->entries[i].text.GetLength()) * 8 + 12;
    const int h = m_hWnd->ClientRect().Height();
    // A tab is as wide as its text, but never reaches past the control.
    const int w = std::max(0, std::min(static_cast<int>(m_hWnd->entries[index].text.GetLength()) * 8 + 12,
                                       m_hWnd->ClientRect().Width() - x));
    if (m_hWnd->style & ui::TCS_BOTTOM)
        *rect = CRect(x, h - 20, x + w, h);
    else
        *rect = CRect(x, 2, x + w, 22);
    return true;
}

int CTabCtrl::HitTest(CPoint clientPoint) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        if (GetItemRect(i, &r) && r.PtInRect(clientPoint))
            return i;
    }
    return -1;
}

void CTabCtrl::AdjustRect(bool larger, CRect* rect) const
{
    const int top = (m_hWnd && (m_hWnd->style & ui::TCS_BOTTOM)) ? 4 : 24;
    const int bottom = (m_hWnd && (m_hWnd->style & ui::TCS_BOTTOM)) ? 24 : 4;
    if (larger) {
        rect->left -= 4, rect->right += 4, rect->top -= top, rect->bottom += bottom;
    } else {
        rect->left += 4, rect->right -= 4, rect->top += top, rect->bottom -= bottom;
    }
}

CImageList* CTabCtrl::SetImageList(CImageList* list)
{
    CImageList* previous = fImageList;
    fImageList = list;
    return previous;
}

void CSliderCtrl::SetRange(int minimum, int maximum, bool)
{
    if (!m_hWnd)
        return;
    m_hWnd->minimum = minimum;
    m_hWnd->maximum = maximum;
    m_hWnd->position = std::clamp(m_hWnd->position, minimum, maximum);
}
int CSliderCtrl::GetPos() const { return m_hWnd ? m_hWnd->position : 0; }
void CSliderCtrl::SetPos(int position)
{
    if (m_hWnd)
        m_hWnd->position = std::clamp(position, m_hWnd->minimum, m_hWnd->maximum);
}

int CListCtrl::InsertColumn(int column, const TXString& header, int, int width)
{
    if (!m_hWnd)
        return -1;
    auto& columns = m_hWnd->columns;
    column = std::clamp(column, 0, static_cast<int>(columns.size()));
    ui::ListColumn c;
    c.header = header;
    c.width = width;
    columns.insert(columns.begin() + column, c);
    for (auto& row : m_hWnd->rows)
        if (static_cast<int>(row.cells.size()) >= column)
            row.cells.insert(row.cells.begin() + column, ui::ListCell());
    return column;
}

int CListCtrl::InsertItem(int row, const TXString& text)
{
    if (!m_hWnd)
        return -1;
    auto& rows = m_hWnd->rows;
    row = std::clamp(row, 0, static_cast<int>(rows.size()));
    ui::ListRow r;
    r.cells.resize(std::max<size_t>(1, m_hWnd->columns.size()));
    r.cells[0].text = text;
    rows.insert(rows.begin() + row, r);
    return row;
}

bool CListCtrl::SetItemText(int row, int column, const TXString& text)
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()) || column < 0)
        return false;
    auto& cells = m_hWnd->rows[row].cells;
    if (static_cast<int>(cells.size()) <= column)
        cells.resize(column + 1);
    cells[column].text = text;
    return true;
}

TXString CListCtrl::GetItemText(int row, int column) const
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()) || column < 0 ||
        column >= static_cast<int>(m_hWnd->rows[row].cells.size()))
        return TXString();
    return m_hWnd->rows[row].cells[column].text;
}

int CListCtrl::GetItemCount() const { return m_hWnd ? static_cast<int>(m_hWnd->rows.size()) : 0; }

bool CListCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return false;
    m_hWnd->rows.clear();
    return true;
}

int CListCtrl::GetNextSelected(int after) const
{
    if (!m_hWnd)
        return -1;
    for (int r = after + 1; r < static_cast<int>(m_hWnd->rows.size()); ++r)
        if (m_hWnd->rows[r].selected)
            return r;
    return -1;
}

bool CListCtrl::SetItemSelected(int row, bool selected)
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()))
        return false;
    m_hWnd->rows[row].selected = selected;
    return true;
}

int CListCtrl::GetItemText(int row, int column, char* buffer, int length) const
{
    if (!buffer || length <= 0)
        return 0;
    const TXString text = GetItemText(row, column);
    const int n = std::min(static_cast<int>(text.GetLength()), length - 1);
    std::memcpy(buffer, text.c_str(), static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}

uint32_t CListCtrl::GetExtendedStyle() const { return m_hWnd ? m_hWnd->extendedStyle : 0; }

uint32_t CListCtrl::SetExtendedStyle(uint32_t style)
{
    if (!m_hWnd)
        return 0;
    const uint32_t previous = m_hWnd->extendedStyle;
    m_hWnd->extendedStyle = style;
    return previous;
}

UINT CListCtrl::GetItemState(int row, UINT mask) const
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()))
        return 0;
    const ui::ListRow& r = m_hWnd->rows[row];
    return ((r.selected ? ui::LVIS_SELECTED : 0u) | (r.focused ? ui::LVIS_FOCUSED : 0u)) & mask;
}

bool CListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()))
        return false;
    ui::ListRow& r = m_hWnd->rows[row];
    if (mask & ui::LVIS_SELECTED)
        r.selected = (state & ui::LVIS_SELECTED) != 0;
    if (mask & ui::LVIS_FOCUSED) {
        // One row has the focus.
        if (state & ui::LVIS_FOCUSED)
            for (ui::ListRow& other : m_hWnd->rows)
                other.focused = false;
        r.focused = (state & ui::LVIS_FOCUSED) != 0;
    }
    m_hWnd->Invalidate();
    return true;
}

int CListCtrl::GetNextItem(int start, UINT flags) const
{
    if (!m_hWnd)
        return -1;
    for (int r = std::max(-1, start) + 1; r < static_cast<int>(m_hWnd->rows.size()); ++r)
        if (!(flags & ui::LVNI_SELECTED) || m_hWnd->rows[r].selected)
            return r;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    if (!m_hWnd)
        return 0;
    return static_cast<UINT>(std::count_if(m_hWnd->rows.begin(), m_hWnd->rows.end(),
                                           [](const ui::ListRow& r) { return r.selected; }));
}

bool CListCtrl::EnsureVisible(int row, bool)
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()))
        return false;
    const int visibleRows = std::max(1, (m_hWnd->rect.Height() - ui::kListHeaderHeight) / ui::kListRowHeight);
    if (row < m_hWnd->topRow)
        m_hWnd->topRow = row;
    else if (row >= m_hWnd->topRow + visibleRows)
        m_hWnd->topRow = row - visibleRows + 1;
    return true;
}

int CListCtrl::FindItem(const LVFINDINFO* info, int start) const
{
    if (!m_hWnd || !info || !(info->flags & ui::LVFI_STRING))
        return -1;
    const int count = static_cast<int>(m_hWnd->rows.size());
    const int first = std::max(-1, start) + 1;
    auto matches = [&](int r) { return GetItemText(r, 0) == info->psz; };
    for (int r = first; r < count; ++r)
        if (matches(r))
            return r;
    if (info->flags & ui::LVFI_WRAP)
        for (int r = 0; r < std::min(first, count); ++r)
            if (matches(r))
                return r;
    return -1;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    if (flags)
        *flags = ui::LVHT_NOWHERE;
    if (!m_hWnd || point.x < 0 || point.x >= m_hWnd->rect.Width() || point.y < ui::kListHeaderHeight)
        return -1;
    const int row = std::max(0, m_hWnd->topRow) + (point.y - ui::kListHeaderHeight) / ui::kListRowHeight;
    if (row >= static_cast<int>(m_hWnd->rows.size()))
        return -1;
    if (flags)
        *flags = ui::LVHT_ONITEM;
    return row;
}

HTREEITEM CTreeCtrl::InsertItem(const TXString& text, HTREEITEM parent, HTREEITEM after)
{
    if (!m_hWnd)
        return 0;
    ui::TreeNode node;
    node.handle = 1;
    for (const auto& n : m_hWnd->nodes)
        node.handle = std::max(node.handle, n.handle + 1);
    node.parent = parent;
    node.text = text;
    auto& nodes = m_hWnd->nodes;
    auto at = nodes.end();
    if (after != TVI_LAST) {
        for (auto it = nodes.begin(); it != nodes.end(); ++it)
            if (it->handle == after) {
                at = it + 1;
                break;
            }
    }
    nodes.insert(at, node);
    return node.handle;
}

namespace {
ui::TreeNode* FindNode(HWND w, HTREEITEM item)
{
    if (!w)
        return nullptr;
    for (auto& n : w->nodes)
        if (n.handle == item)
            return &n;
    return nullptr;
}
}  // namespace

TXString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n ? n->text : TXString();
}

bool CTreeCtrl::SetItemData(HTREEITEM item, intptr_t data)
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (n)
        n->data = data;
    return n != nullptr;
}

intptr_t CTreeCtrl::GetItemData(HTREEITEM item) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n ? n->data : 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return m_hWnd ? m_hWnd->selectedNode : 0; }

bool CTreeCtrl::SelectItem(HTREEITEM item)
{
    if (!m_hWnd || (item && !FindNode(m_hWnd, item)))
        return false;
    m_hWnd->selectedNode = item;
    return true;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n ? n->parent : 0;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (!m_hWnd)
        return 0;
    for (const auto& n : m_hWnd->nodes)
        if (n.parent == item)
            return n.handle;
    return 0;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    ui::TreeNode* node = FindNode(m_hWnd, item);
    if (!node)
        return 0;
    bool seen = false;
    for (const auto& n : m_hWnd->nodes) {
        if (n.handle == item) {
            seen = true;
            continue;
        }
        if (seen && n.parent == node->parent)
            return n.handle;
    }
    return 0;
}

bool CTreeCtrl::Expand(HTREEITEM item, bool expand)
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (n)
        n->expanded = expand;
    return n != nullptr;
}

bool CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (!n)
        return false;
    n->image = image;
    n->selectedImage = selectedImage;
    m_hWnd->Invalidate();
    return true;
}

bool CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    image = n ? n->image : -1;
    selectedImage = n ? n->selectedImage : -1;
    return n != nullptr;
}

bool CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (!n)
        return false;
    if (mask & ui::TVIS_BOLD)
        n->marked = (state & ui::TVIS_BOLD) != 0;
    return true;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n && n->marked ? (mask & ui::TVIS_BOLD) : 0;
}

bool CTreeCtrl::IsExpanded(HTREEITEM item) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n && n->expanded;
}

bool CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!m_hWnd || !FindNode(m_hWnd, item))
        return false;
    std::vector<HTREEITEM> doomed{item};
    for (size_t i = 0; i < doomed.size(); ++i)
        for (const auto& n : m_hWnd->nodes)
            if (n.parent == doomed[i])
                doomed.push_back(n.handle);
    std::erase_if(m_hWnd->nodes, [&](const ui::TreeNode& n) {
        return std::find(doomed.begin(), doomed.end(), n.handle) != doomed.end();
    });
    if (std::find(doomed.begin(), doomed.end(), m_hWnd->selectedNode) != doomed.end())
        m_hWnd->selectedNode = 0;
    return true;
}

bool CTreeCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return false;
    m_hWnd->nodes.clear();
    m_hWnd->selectedNode = 0;
    return true;
}

int CTreeCtrl::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->nodes.size()) : 0; }

bool CTreeCtrl::SortChildren(HTREEITEM item)
{
    if (!m_hWnd || (item != TVI_ROOT && !FindNode(m_hWnd, item)))
        return false;
    // The children keep the places they hold among all nodes; only their order among those places changes.
    auto& nodes = m_hWnd->nodes;
    std::vector<size_t> places;
    std::vector<ui::TreeNode> children;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == item) {
            places.push_back(i);
            children.push_back(nodes[i]);
        }
    std::stable_sort(children.begin(), children.end(), [](const ui::TreeNode& a, const ui::TreeNode& b) {
        return a.text.CompareNoCase(b.text.view()) < 0;
    });
    for (size_t k = 0; k < places.size(); ++k)
        nodes[places[k]] = children[k];
    m_hWnd->Invalidate();
    return true;
}

bool CMenu::CreatePopupMenu()
{
    fEntries.clear();
    return true;
}

bool CMenu::AppendMenu(UINT flags, int command, const TXString& text)
{
    fEntries.push_back({flags, command, text, nullptr});
    return true;
}

int CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* window)
{
    PopupMenuRequest request;
    request.x = x;
    request.y = y;
    for (const Entry& e : fEntries) {
        if (e.flags & MF_POPUP)
            continue;  // submenus are not offered here
        PopupMenuRequest::Entry entry;
        entry.command = (e.flags & MF_SEPARATOR) ? 0 : e.command;
        entry.text = e.text;
        entry.enabled = !(e.flags & (MF_GRAYED | MF_DISABLED));
        entry.checked = (e.flags & MF_CHECKED) != 0;
        request.entries.push_back(entry);
    }
    int chosen = Host().ModalUI().TrackPopupMenu(request);
    // Only an enabled command of this menu can be chosen.
    const bool valid = std::any_of(request.entries.begin(), request.entries.end(), [chosen](const auto& e) {
        return e.command != 0 && e.command == chosen && e.enabled;
    });
    if (!valid)
        chosen = 0;
    if (flags & TPM_RETURNCMD)
        return chosen;
    if (chosen && window && !(flags & TPM_NONOTIFY))
        window->PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(chosen, 0), 0);
    return chosen != 0;
}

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
