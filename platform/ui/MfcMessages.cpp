// Timers, window procedures and message maps of CWnd.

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
// Carries messages from a window to the handlers a CWnd has registered, and looks after the
// window's timers, update lock and destruction. WindowProc pushes the message on fCurrent, offers
// it to OnWndMsg and falls back to DefWindowProc when no entry of fMessageMap takes it; a handler
// can call Default to run that fallback on the message on top of fCurrent. fMessageMap is a list
// of layers searched from the front, and the registration methods add to the front layer, which
// BeginMessageMap opens. Messages reflected from a child window come in through OnChildNotify and
// match the Reflect entries.
uintptr_t CWnd::SetTimer(uintptr_t timerId, UINT milliseconds)
{
    // Timers are stored in the dialog window, so an unattached object, or one bound to another
    // kind of window, gets 0 and sets nothing.
    ui::DialogWindow* dialog = m_hWnd ? dynamic_cast<ui::DialogWindow*>(m_hWnd) : nullptr;
    if (!dialog)
        return 0;
    // An id already in use is restarted, not doubled: timer 1 at 500, set again to 200, is left
    // with interval 200 and elapsed 0.
    for (ui::WindowTimer& t : dialog->timers)
        if (t.id == timerId) {
            t.interval = static_cast<int>(milliseconds);
            t.elapsed = 0;
            return timerId;
        }
    dialog->timers.push_back({timerId, static_cast<int>(milliseconds), 0});
    return timerId;
}

// Returns false both without a dialog window and when no timer has the id.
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

// The lock is a flag and not a count, so one UnlockWindowUpdate ends it however often it was set.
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
    // Kept in a local because the object is no longer bound to the window after Detach, while the
    // steps below still need it.
    HWND window = m_hWnd;
    // Sent before Detach, so that a WM_DESTROY handler still finds the object attached.
    SendMessage(ui::WM_DESTROY);
    Detach();
    if (window->parent) {
        // The parent's children list owns the window through a unique_ptr and the erase below
        // frees it, so the dialog has to forget it first. A window without a parent is not freed
        // here.
        if (auto* dialog = window->OwningDialog())
            dialog->ForgetWindow(window);
        auto& siblings = window->parent->children;
        std::erase_if(siblings, [window](const std::unique_ptr<ui::Window>& w) { return w.get() == window; });
    }
    return true;
}

LRESULT CWnd::WindowProc(ui::Window&, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A stack, because a handler may send this object another message before it returns; after the
    // inner pop, Default in the outer handler finds its own message again.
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
    // Copied, since the default processing may come back into WindowProc, whose push_back can move
    // the elements of fCurrent.
    const CurrentMessage m = fCurrent.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

TXString CWnd::GetRuntimeClassName() const { return DemangledTypeName(typeid(*this)); }

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // WM_COMMAND and WM_NOTIFY have their own lookups and return from them, so an entry made with
    // OnMessage for either one is not consulted here.
    if (message == ui::WM_COMMAND)
        return OnCommand(wParam, lParam);
    if (message == ui::WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    // The first match ends the search, so a handler in a front layer hides those for the same
    // message further back.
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
    // The code is read as signed 16 bits so that negative codes match: a high word of 0xFFFE
    // becomes -2, where plain widening would give 65534.
    const int code = static_cast<int16_t>(ui::HIWORD(wParam));
    for (auto& layer : fMessageMap)
        for (auto& e : layer) {
            if (e.type == MessageMapEntry::EType::Command && e.firstId == id && e.code == code) {
                e.onCommand(id);
                return true;
            }
            // Both ends of the range count: with 100 to 103, ids 100 and 103 match and 104 does
            // not.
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

// Lets a control handle what it would otherwise report to its parent. Reflect entries match on
// code or message alone, with no control id, because the object is itself the control concerned.
// False means that no entry took the message.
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

// Acts only while the object is still bound to this very window, so a late call about an earlier
// window leaves a newer binding alone.
void CWnd::WindowDestroyed(ui::Window& window)
{
    if (m_hWnd == &window) {
        PermanentMap().erase(m_hWnd);
        m_hWnd = nullptr;
    }
}

// The new layer goes in front. Base constructors run first in C++, so a derived constructor that
// begins its map later is searched before its base.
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
    // The stored handler type takes the id; the wrapper drops it, as this handler serves a single
    // control.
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
    // Stored unwrapped, so that one handler can tell from the id which control of the range sent
    // the command.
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

// The handler gets the result pointer as well and may write an answer there; OnChildNotify does
// not set one itself for these entries.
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

