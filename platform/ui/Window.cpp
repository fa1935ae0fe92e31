/*
 * Implements the window tree and the path messages take through it. Send gives a message to the
 * window's client, or to DefaultProc when there is none, and counts the nesting on the top-level
 * dialog; posted messages wait there until the count is back to zero. Notifications are offered to
 * the sender's own client and reach the parent only if it declines. Screen positions are worked
 * out upward through the parents, while hit tests and id lookups go down through the children.
 */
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

namespace {

struct KindEntry {
    EKind kind;
    const char* name;
};
// Serves both directions, KindName and ParseKind; a kind added to EKind without a row here would
// be named "?" and could not be parsed.
constexpr KindEntry kKinds[] = {
    {EKind::Dialog, "dialog"},     {EKind::Button, "button"},       {EKind::Edit, "edit"},
    {EKind::ComboBox, "combo"},    {EKind::ListBox, "listbox"},     {EKind::ListView, "listview"},
    {EKind::TreeView, "tree"},     {EKind::Slider, "slider"},       {EKind::ScrollBar, "scrollbar"},
    {EKind::TabControl, "tab"},    {EKind::Static, "static"},       {EKind::Picture, "picture"},
    {EKind::GroupBox, "group"},    {EKind::Custom, "custom"},
};

bool IsButtonStyle(const Window& w, uint32_t type) { return w.kind == EKind::Button && (w.style & BS_TYPEMASK) == type; }

}  // namespace

const char* KindName(EKind kind)
{
    for (const KindEntry& e : kKinds)
        if (e.kind == kind)
            return e.name;
    return "?";
}

bool ParseKind(std::string_view name, EKind& kind)
{
    for (const KindEntry& e : kKinds)
        if (name == e.name) {
            kind = e.kind;
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Window

Window::Window(EKind k, int i, Window* p) : kind(k), id(i), parent(p) {}

void SetWindowDestroyedHook(void (*hook)(Window& window))
{
    gWindowDestroyedHook = hook;
}

Window::~Window()
{
    // Children go first, while this window's members still exist, so a child's parent pointer is
    // still usable. The DialogWindow part of a dialog is already gone by now, and AsDialog answers
    // null here.
    children.clear();
    if (client)
        client->WindowDestroyed(*this);
    if (gWindowDestroyedHook)
        gWindowDestroyedHook(*this);
}

// Takes ownership of a non-null child. The returned pointer stays good as children grows, because
// the vector moves the owning pointers and not the windows.
Window* Window::AddChild(std::unique_ptr<Window> child)
{
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

Window* Window::FindDescendant(int wanted, bool intoPages) const
{
    for (const auto& child : children) {
        // Without intoPages a nested dialog neither matches by its own id nor is searched, so a
        // page's control is not taken for one of the outer dialog.
        if (child->id == wanted && (child->kind != EKind::Dialog || intoPages))
            return child.get();
        if (child->kind != EKind::Dialog)
            if (Window* found = child->FindDescendant(wanted, intoPages))
                return found;
    }
    // Pages of a tabbed dialog may share control ids: the page shown answers first.
    if (intoPages)
        for (bool shown : {true, false})
            for (const auto& child : children)
                if (child->kind == EKind::Dialog && child->visible == shown)
                    if (Window* found = child->FindDescendant(wanted, true))
                        return found;
    return nullptr;
}

Window* Window::TopLevel()
{
    Window* w = this;
    while (w->parent)
        w = w->parent;
    return w;
}

DialogWindow* Window::OwningDialog()
{
    for (Window* w = this; w; w = w->parent)
        if (DialogWindow* dialog = w->AsDialog())
            return dialog;
    return nullptr;
}

bool Window::IsVisibleOnScreen() const
{
    for (const Window* w = this; w; w = w->parent)
        if (!w->visible)
            return false;
    return true;
}

bool Window::IsEnabledOnScreen() const
{
    for (const Window* w = this; w; w = w->parent)
        if (!w->enabled)
            return false;
    return true;
}

Point Window::ClientOriginOnScreen() const
{
    if (!parent) {
        // Only a top-level dialog has a frame to skip: with its rectangle at (100, 50) the client
        // origin is (103, 71), and a child at (10, 20) in it has its origin at (113, 91).
        if (kind == EKind::Dialog)
            return {rect.left + kFrameBorder, rect.top + kFrameBorder + kCaptionHeight};
        return rect.TopLeft();
    }
    Point origin = parent->ClientOriginOnScreen();
    return {origin.x + rect.left, origin.y + rect.top};
}

Rect Window::WindowRectOnScreen() const
{
    if (!parent)
        return rect;
    Point origin = parent->ClientOriginOnScreen();
    Rect r = rect;
    r.Offset(origin.x, origin.y);
    return r;
}

Rect Window::ClientRect() const
{
    // A 200 by 100 dialog leaves 194 by 76. The clamp gives 0 for a dialog smaller than its frame,
    // such as one 20 high, which would otherwise get -4.
    if (!parent && kind == EKind::Dialog)
        return {0, 0, std::max(0, rect.Width() - 2 * kFrameBorder),
                std::max(0, rect.Height() - 2 * kFrameBorder - kCaptionHeight)};
    return {0, 0, rect.Width(), rect.Height()};
}

void Window::Place(const Rect& r)
{
    rect = r;
    // Values 2 and 3 of the low style bits are the two drop-down styles. A request for top 10 and
    // bottom 110 ends as bottom 30; the full height would make the closed box cover controls below
    // it in ChildAt.
    if (kind == EKind::ComboBox && (style & 0x3) >= CBS_DROPDOWN)
        rect.bottom = rect.top + kComboBoxHeight;
}

Point Window::ScreenToClient(Point p) const
{
    Point o = ClientOriginOnScreen();
    return {p.x - o.x, p.y - o.y};
}

Point Window::ClientToScreen(Point p) const
{
    Point o = ClientOriginOnScreen();
    return {p.x + o.x, p.y + o.y};
}

Window* Window::ChildAt(Point clientPoint)
{
    // Later children lie on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Window* child = it->get();
        if (!child->visible || !child->rect.Contains(clientPoint))
            continue;
        const bool transparent = (child->kind == EKind::GroupBox || IsButtonStyle(*child, BS_GROUPBOX)) ||
                                 ((child->kind == EKind::Static || child->kind == EKind::Picture) &&
                                  !(child->style & SS_NOTIFY) && !child->clickable);
        Point inner{clientPoint.x - child->rect.left, clientPoint.y - child->rect.top};
        // Asked even for a transparent child, so a button inside a group box is found. An answer
        // equal to child means nothing deeper was hit: an opaque child then takes the point, a
        // transparent one leaves it to the siblings beneath.
        Window* deeper = child->ChildAt(inner);
        if (deeper != child)
            return deeper;
        if (!transparent)
            return child;
    }
    return this;
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Looked up before the dispatch, because the handler may remove this window; after the call
    // only the dialog is touched, which must still exist.
    Window* top = TopLevel();
    DialogWindow* dialog = top->AsDialog();
    if (dialog)
        ++dialog->dispatchDepth;
    const LRESULT result = client ? client->WindowProc(*this, message, wParam, lParam)
                                  : DefaultProc(message, wParam, lParam);
    // Only the outermost Send runs the queue. If a handler sends another message, the depth goes
    // 1, 2, 1 without pumping, and posted work waits until it reaches 0.
    if (dialog && --dialog->dispatchDepth == 0)
        dialog->PumpPosted();
    return result;
}

void Window::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* top = TopLevel();
    // Without a DialogWindow at the top the message is dropped. The queue holds a bare pointer to
    // this window, so ForgetWindow has to remove the entry before the window goes away.
    if (DialogWindow* dialog = top->AsDialog()) {
        dialog->posted.push_back({this, message, wParam, lParam});
        if (dialog->dispatchDepth == 0)
            dialog->PumpPosted();
    }
}

LRESULT Window::NotifyParent(int code)
{
    // The id is in the low half and the code in the high half: id 1001 with EN_CHANGE gives
    // 0x030003E9.
    const WPARAM wParam = MAKEWPARAM(id, code);
    const LPARAM lParam = reinterpret_cast<LPARAM>(this);
    LRESULT result = 0;
    if (client && client->OnChildNotify(*this, WM_COMMAND, wParam, lParam, &result))
        return result;
    return parent ? parent->Send(WM_COMMAND, wParam, lParam) : 0;
}

LRESULT Window::NotifyParentHdr(int code)
{
    // Lives on the stack, which is enough because the notification is sent and not posted; a
    // handler must not keep its address.
    NMHDR header;
    return NotifyParentWith(header, code);
}

LRESULT Window::NotifyParentWith(NMHDR& header, int code)
{
    header.hwndFrom = this;
    header.idFrom = static_cast<uintptr_t>(id);
    header.code = code;
    const LPARAM lParam = reinterpret_cast<LPARAM>(&header);
    LRESULT result = 0;
    if (client && client->OnChildNotify(*this, WM_NOTIFY, static_cast<WPARAM>(id), lParam, &result))
        return result;
    return parent ? parent->Send(WM_NOTIFY, static_cast<WPARAM>(id), lParam) : 0;
}

int Window::AddEntry(const TXString& entryText, intptr_t data)
{
    entries.push_back({entryText, data});
    return static_cast<int>(entries.size()) - 1;
}

int Window::InsertEntry(int index, const TXString& entryText, intptr_t data)
{
    // An index outside 0 to size appends, so -1 means the end.
    if (index < 0 || index > static_cast<int>(entries.size()))
        index = static_cast<int>(entries.size());
    entries.insert(entries.begin() + index, ListEntry{entryText, data});
    // Keeps the same entry selected: with current 1, an insertion at 1 moves it to 2. No selection
    // (-1) is below index and stays.
    if (current >= index)
        ++current;
    return index;
}

int Window::FindEntryExact(const TXString& wanted) const
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].text == wanted)
            return static_cast<int>(i);
    return -1;
}

std::vector<Window*> Window::RadioGroup()
{
    std::vector<Window*> group;
    if (!parent)
        return {this};
    auto& siblings = parent->children;
    size_t at = 0;
    while (at < siblings.size() && siblings[at].get() != this)
        ++at;
    // Backs up to the nearest sibling with WS_GROUP, this button included, or to the first child;
    // the loop below stops at the next WS_GROUP. For R1 (group), R2, a check box, R3, OK (group),
    // a call on R3 yields R1, R2 and R3.
    size_t first = at;
    while (first > 0 && !(siblings[first]->style & WS_GROUP))
        --first;
    for (size_t i = first; i < siblings.size(); ++i) {
        if (i > first && (siblings[i]->style & WS_GROUP))
            break;
        Window* w = siblings[i].get();
        if (w->kind == EKind::Button &&
            ((w->style & BS_TYPEMASK) == BS_RADIOBUTTON || (w->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON))
            group.push_back(w);
    }
    return group;
}

void Window::Invalidate(const Rect* area)
{
    invalidations.push_back(area ? *area : ClientRect());
}

const std::vector<DrawOp>& Window::Paint()
{
    RecordingCanvas canvas;
    overlay = RecordingCanvas();
    // Points at a local canvas, so it is valid only while WM_PAINT runs and is reset right after.
    paintCanvas = &canvas;
    Send(WM_PAINT);
    paintCanvas = nullptr;
    lastPaint = canvas.TakeOps();
    // Cleared after the handler, so areas invalidated during the paint are dropped too.
    invalidations.clear();
    return lastPaint;
}

bool Window::IsPassword() const { return kind == EKind::Edit && (style & ES_PASSWORD) != 0; }

TXString Window::ShownText() const
{
    if (!IsPassword())
        return text;
    return TXString(std::string(text.GetLength(), '*'));
}

TXString Window::ShownLabel() const
{
    const bool label = kind == EKind::Button || kind == EKind::GroupBox ||
                       (kind == EKind::Static && (style & SS_NOPREFIX) == 0);
    if (!label || text.Find('&') == TXString::npos)
        return text;
    const std::string_view raw = text.view();
    std::string shown;
    shown.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            shown += raw[i];
            continue;
        }
        // A pair gives one "&" and the extra step skips its second half; a single one, even at the
        // end, vanishes. "&&&File" becomes "&File".
        if (i + 1 < raw.size() && raw[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return TXString(shown);
}

std::string Window::DescribeState() const
{
    // Text goes through ShownText, so a password appears as stars while a mnemonic's "&" stays in.
    // A checked but disabled check box with id 12 gives: button 12 "Snap" [x] disabled.
    std::string line = std::string(KindName(kind)) + " " + std::to_string(id);
    if (!text.IsEmpty())
        line += " \"" + Utf8(ShownText()) + "\"";
    if (kind == EKind::Button) {
        const uint32_t type = style & BS_TYPEMASK;
        if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX && type != BS_OWNERDRAW)
            line += check == BST_CHECKED ? " [x]" : check == BST_INDETERMINATE ? " [-]" : " [ ]";
    }
    if (kind == EKind::ComboBox || kind == EKind::ListBox || kind == EKind::TabControl) {
        line += " " + std::to_string(entries.size()) + " entries, selected " + std::to_string(current);
        if (current >= 0 && current < static_cast<int>(entries.size()))
            line += " \"" + Utf8(entries[current].text) + "\"";
    }
    if (kind == EKind::ListView) {
        line += " " + std::to_string(columns.size()) + " columns, " + std::to_string(rows.size()) + " rows, selected";
        bool any = false;
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].selected) {
                line += " " + std::to_string(r);
                any = true;
            }
        if (!any)
            line += " none";
        // The map is ordered by selector, so the line does not depend on the order in which
        // switches were set.
        for (const auto& [selector, on] : listSwitches)
            line += " switch " + std::to_string(selector) + (on ? " on" : " off");
    }
    if (kind == EKind::TreeView) {
        line += " " + std::to_string(nodes.size()) + " nodes, selected " + std::to_string(selectedNode);
        // Folder images and marks, where a node has them.
        for (const TreeNode& node : nodes) {
            // Either image is enough to print both: node 3 with image 0 and no selected image
            // gives "image 3:0/-1".
            if (node.image >= 0 || node.selectedImage >= 0)
                line += " image " + std::to_string(node.handle) + ":" + std::to_string(node.image) + "/" +
                        std::to_string(node.selectedImage);
            if (node.marked)
                line += " marked " + std::to_string(node.handle);
        }
    }
    if (kind == EKind::Slider || kind == EKind::ScrollBar)
        line += " " + std::to_string(position) + " of " + std::to_string(minimum) + ".." + std::to_string(maximum);
    if (kind == EKind::Slider && tickFrequency > 0)
        line += " ticks every " + std::to_string(tickFrequency);
    if ((kind == EKind::Picture || kind == EKind::Static || kind == EKind::Button) && !image.IsEmpty())
        line += " picture \"" + Utf8(image) + "\"";
    if (kind == EKind::ListView && (extendedStyle & LVS_EX_FULLROWSELECT))
        line += " full-row select";
    if (!updatesEnabled)
        line += " drawing off";
    // The window's own flag only: a control in a disabled parent is not marked, unlike the answer
    // of IsEnabledOnScreen.
    if (!enabled)
        line += " disabled";
    if (!visible)
        line += " hidden";
    return line;
}

// ---------------------------------------------------------------------------------------------
// Built-in behaviour

}  // namespace ui
