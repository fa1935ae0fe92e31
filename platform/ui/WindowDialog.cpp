// Dialog windows: ending, focus, posted messages and the mouse.

#include "ui/Window.h"
#include "ui/DialogAutomation.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "ui/WindowHelpers.h"

namespace ui {
DialogWindow::DialogWindow(int tmpl)
    : Window(EKind::Dialog, 0, nullptr), templateId(tmpl), fAutomation(std::make_unique<DialogAutomation>(*this))
{
}

IDialogAutomation& DialogWindow::Automation() { return *fAutomation; }

DialogWindow::~DialogWindow()
{
    // Controls go first, while the dialog is still whole.
    children.clear();
}

void DialogWindow::EndDialog(intptr_t code)
{
    ended = true;
    result = code;
}

void DialogWindow::Diagnose(const std::string& message) { diagnostics.push_back(message); }

void DialogWindow::ReportMissingControl(int controlId, const char* operation)
{
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s: control %d is not in template %d", operation, controlId, templateId);
    Diagnose(buf);
}

void DialogWindow::SetFocus(Window* window)
{
    if (focus == window)
        return;
    Window* previous = focus;
    focus = window;
    if (previous) {
        previous->Send(WM_KILLFOCUS, reinterpret_cast<WPARAM>(window));
        if (previous->kind == EKind::Edit)
            previous->NotifyParent(EN_KILLFOCUS);
    }
    if (window) {
        window->Send(WM_SETFOCUS, reinterpret_cast<WPARAM>(previous));
        if (window->kind == EKind::Edit)
            window->NotifyParent(EN_SETFOCUS);
    }
}

void DialogWindow::PumpPosted()
{
    static thread_local bool pumping = false;
    if (pumping)
        return;
    pumping = true;
    while (!posted.empty()) {
        Posted p = posted.front();
        posted.pop_front();
        p.target->Send(p.message, p.wParam, p.lParam);
    }
    pumping = false;
}

void DialogWindow::ForgetWindow(Window* window)
{
    std::erase_if(posted, [window](const Posted& p) { return p.target == window; });
    if (focus == window)
        focus = nullptr;
    if (hover == window)
        hover = nullptr;
    if (capture == window)
        capture = nullptr;
}

Window* DialogWindow::UsableControl(int controlId, const char* action)
{
    Window* w = Control(controlId);
    char buf[160];
    if (!w) {
        ReportMissingControl(controlId, action);
        return nullptr;
    }
    if (!w->IsVisibleOnScreen() || !w->IsEnabledOnScreen()) {
        std::snprintf(buf, sizeof buf, "%s: control %d is %s", action, controlId,
                      w->IsVisibleOnScreen() ? "disabled" : "hidden");
        Diagnose(buf);
        return nullptr;
    }
    return w;
}

namespace {

Point gCursor;

}  // namespace

void NoteCursorPosition(Point screen) { gCursor = screen; }
Point LastCursorPosition() { return gCursor; }

void DialogWindow::SendMouse(Window* target, UINT message, Point screenPoint)
{
    NoteCursorPosition(screenPoint);
    const Point p = target->ScreenToClient(screenPoint);
    target->Send(message, 0, MAKELPARAM(p.x, p.y));
}

}  // namespace ui
