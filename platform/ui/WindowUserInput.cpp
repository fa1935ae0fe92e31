// What a user does in a dialog window: typing, clicks, drags, selections, keys and the clock.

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

// Why a user could not type the text into the control; empty when they could. A popup takes only
// one of its entries (chosen, not typed), a single-line edit no line break; lists are set by
// selecting rows, other controls take no text at all.
std::string WhyNotTyped(const Window& w, const TXString& text)
{
    // Most refusals start with the kind and number of the control, so the text is built once
    // before the switch.
    const std::string control = std::string(KindName(w.kind)) + " " + std::to_string(w.id);
    switch (w.kind) {
    case EKind::Edit:
        if (w.readOnly)
            return "control " + std::to_string(w.id) + " is read-only";
        // Either character alone counts as a line break, so a lone carriage return is refused as
        // well as a line feed.
        if (!(w.style & ES_MULTILINE) && text.view().find_first_of("\r\n") != std::string_view::npos)
            return control + " takes one line; the text has a line break";
        return std::string();
    case EKind::ComboBox:
        // The two lowest style bits hold the combo type as a number, so they are compared whole.
        // With the other types free text is allowed and no entry has to match.
        if ((w.style & 0x3) == CBS_DROPDOWNLIST && w.FindEntryExact(text) < 0)
            return "popup " + std::to_string(w.id) + " has no entry \"" + Utf8(text) + "\"";
        return std::string();
    case EKind::ListBox:
    case EKind::ListView:
    case EKind::TreeView: return control + " is a list; a list is set by selecting its rows";
    case EKind::TabControl: return control + " is a tab control; a tab is chosen";
    case EKind::Slider:
    case EKind::ScrollBar: return control + " takes a position, not a text";
    case EKind::Button: return control + " is a button; it is clicked";
    case EKind::Static:
    case EKind::GroupBox:
    case EKind::Picture: return control + " shows a text or picture; a user cannot type into it";
    default: return control + " takes no typed text";
    }
}

}  // namespace

// Replaces the control's whole text as typing would. The order matters: usable control first, then
// the check of the text, then focus, new state and last the message to the parent, so a refused
// text leaves the control as it was and a handler already reads the new one. The parent is told
// even when the new text equals the old.
bool DialogWindow::UserSetText(int controlId, const TXString& newText)
{
    Window* w = UsableControl(controlId, "set");
    if (!w)
        return false;
    if (const std::string why = WhyNotTyped(*w, newText); !why.empty()) {
        Diagnose("set: " + why);
        return false;
    }
    // A popup's entry is chosen from its list, as a user does.
    if (w->kind == EKind::ComboBox && (w->style & 0x3) == CBS_DROPDOWNLIST)
        return UserSelect(controlId, w->FindEntryExact(newText));
    SetFocus(w);
    w->text = newText;
    w->Invalidate();
    if (w->kind == EKind::ComboBox) {
        // Typed text that equals an entry also makes that entry current; otherwise current becomes
        // negative, and PaintDefault shows the typed text.
        w->current = w->FindEntryExact(newText);
        w->NotifyParent(CBN_EDITCHANGE);
    } else {
        w->NotifyParent(EN_CHANGE);
    }
    return true;
}

// Clicks the centre of a control. Buttons and notifying statics or pictures get the mouse messages
// directly, even if another window lies over their centre; other kinds go through UserClickAt,
// which looks for the window at that point. A hidden static or picture without SS_NOTIFY is
// handled before UsableControl, provided its parent is visible on screen.
bool DialogWindow::UserClick(int controlId)
{
    // A hidden picture place (a dialog draws its bitmap there itself) is clicked where it lies.
    Window* place = Control(controlId);
    if (place && !place->visible && (place->kind == EKind::Static || place->kind == EKind::Picture) &&
        !(place->style & SS_NOTIFY) && place->parent && place->parent->IsVisibleOnScreen())
        return UserClickAt(ScreenToClient(place->WindowRectOnScreen().Center()));
    Window* w = UsableControl(controlId, "click");
    if (!w)
        return false;
    // Screen coordinates are the common ground: SendMouse takes them as they are, while
    // UserClickAt wants client coordinates of this dialog.
    const Point centre = w->WindowRectOnScreen().Center();
    if (w->kind == EKind::Button || ((w->kind == EKind::Static || w->kind == EKind::Picture) && (w->style & SS_NOTIFY))) {
        SendMouse(w, WM_LBUTTONDOWN, centre);
        SendMouse(w, WM_LBUTTONUP, centre);
        return true;
    }
    // Anything else: the window under the control's centre gets the click (pictures pass it to the dialog).
    return UserClickAt(ScreenToClient(centre));
}

// Sends press and release to the same window, chosen once before the press. Unlike UserPressAt it
// does not consult capture. The dialog itself is exempt from the disabled test, so a click on bare
// background is delivered.
bool DialogWindow::UserClickAt(Point clientPoint)
{
    Window* target = ChildAt(clientPoint);
    const Point screen = ClientToScreen(clientPoint);
    if (target != this && !target->IsEnabledOnScreen()) {
        Diagnose("click: the control under the point is disabled");
        return false;
    }
    SendMouse(target, WM_LBUTTONDOWN, screen);
    SendMouse(target, WM_LBUTTONUP, screen);
    return true;
}

// The first half of a click, for callers that move the mouse before UserReleaseAt. A window that
// holds the capture gets the press wherever the point lies.
bool DialogWindow::UserPressAt(Point clientPoint)
{
    Window* target = capture ? capture : ChildAt(clientPoint);
    if (target != this && !target->IsEnabledOnScreen()) {
        Diagnose("press: the control under the point is disabled");
        return false;
    }
    SendMouse(target, WM_LBUTTONDOWN, ClientToScreen(clientPoint));
    return true;
}

// Has no test for a disabled target, so a window that was disabled by its own press handler still
// receives the release and can end what the press began.
bool DialogWindow::UserReleaseAt(Point clientPoint)
{
    Window* target = capture ? capture : ChildAt(clientPoint);
    SendMouse(target, WM_LBUTTONUP, ClientToScreen(clientPoint));
    return true;
}

namespace {

// The client point of the dialog for a point of one of its controls; false for a control a user cannot reach.
bool ControlPointToClient(DialogWindow& dialog, int controlId, Point point, Point& client)
{
    // Number 0 stands for the dialog itself; its point is taken over unchanged and without a
    // bounds check.
    if (controlId == 0) {
        client = point;
        return true;
    }
    Window* w = dialog.FindDescendant(controlId, true);
    if (!w || !w->IsVisibleOnScreen()) {
        dialog.Diagnose("point: control " + std::to_string(controlId) + " is missing or hidden");
        return false;
    }
    const Rect r = w->WindowRectOnScreen();
    // The right and bottom edges lie outside: a control 50 wide takes x from 0 to 49. The point
    // counts from the corner of the control's window rectangle, which is why that corner is added
    // back below.
    if (point.x < 0 || point.y < 0 || point.x >= r.Width() || point.y >= r.Height()) {
        dialog.Diagnose("point: " + std::to_string(point.x) + "," + std::to_string(point.y) + " lies outside control " +
                        std::to_string(controlId));
        return false;
    }
    client = dialog.ScreenToClient(Point{r.left + point.x, r.top + point.y});
    return true;
}

}  // namespace

// Moves the mouse to the point first, then clicks there. A button of 1 is the right one, 2 a
// double click, 3 the middle one, and other values mean a left click.
bool DialogWindow::UserPointAt(int controlId, Point point, int button)
{
    Point client;
    if (!ControlPointToClient(*this, controlId, point, client) || !UserHoverAt(client))
        return false;
    // Chosen after the hover, because a handler of the mouse move may have taken or released the
    // capture.
    Window* target = capture ? capture : ChildAt(client);
    if (target != this && !target->IsEnabledOnScreen()) {
        Diagnose("point: the control under the point is disabled");
        return false;
    }
    const Point screen = ClientToScreen(client);
    switch (button) {
    case 1:
        SendMouse(target, WM_RBUTTONDOWN, screen);
        SendMouse(target, WM_RBUTTONUP, screen);
        break;
    // A double click is a full click followed by WM_LBUTTONDBLCLK in place of the second press,
    // and then its release.
    case 2:
        SendMouse(target, WM_LBUTTONDOWN, screen);
        SendMouse(target, WM_LBUTTONUP, screen);
        SendMouse(target, WM_LBUTTONDBLCLK, screen);
        SendMouse(target, WM_LBUTTONUP, screen);
        break;
    case 3:
        SendMouse(target, WM_MBUTTONDOWN, screen);
        SendMouse(target, WM_MBUTTONUP, screen);
        break;
    default:
        SendMouse(target, WM_LBUTTONDOWN, screen);
        SendMouse(target, WM_LBUTTONUP, screen);
        break;
    }
    return true;
}

// Both points are measured from the same control and checked before the mouse moves, so a bad end
// point does not leave a drag half done. Button 3 drags with the middle button, other values with
// the left.
bool DialogWindow::UserDragAt(int controlId, Point from, Point to, int button)
{
    Point a, b;
    if (!ControlPointToClient(*this, controlId, from, a) || !ControlPointToClient(*this, controlId, to, b))
        return false;
    const bool middle = button == 3;
    if (!UserHoverAt(a))
        return false;
    Window* target = capture ? capture : ChildAt(a);
    SendMouse(target, middle ? WM_MBUTTONDOWN : WM_LBUTTONDOWN, ClientToScreen(a));
    // The mouse moves in four steps with the button down.
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i)
        UserHoverAt(Point{a.x + (b.x - a.x) * i / kSteps, a.y + (b.y - a.y) * i / kSteps});
    // Looked up again, since the press or a move may have changed the capture. With a capture the
    // release reaches the window that holds it; without one it goes to the window under the end
    // point. The last step of the loop lands exactly on that point: from x 10 to 50 the stops are
    // 20, 30, 40 and 50.
    target = capture ? capture : ChildAt(b);
    SendMouse(target, middle ? WM_MBUTTONUP : WM_LBUTTONUP, ClientToScreen(b));
    return true;
}

bool DialogWindow::UserWheelAt(int controlId, Point point, int delta)
{
    Point client;
    if (!ControlPointToClient(*this, controlId, point, client) || !UserHoverAt(client))
        return false;
    // The wheel goes to the dialog with the point in screen coordinates.
    const Point screen = ClientToScreen(client);
    // The delta sits in the high word as a signed 16-bit value: -120 becomes 0xFF88, and the
    // receiver gets the sign back by reading that word as a short. The low word 0 says that no
    // keys or buttons are held.
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<uint16_t>(static_cast<int16_t>(delta))), MAKELPARAM(screen.x, screen.y));
    return true;
}

// The index is the node's place in nodes, not its handle; the handle goes into the notification. A
// node already in the wanted state counts as success and sends nothing.
bool DialogWindow::UserExpand(int controlId, int index, bool expand)
{
    Window* w = UsableControl(controlId, "expand");
    if (!w)
        return false;
    if (w->kind != EKind::TreeView || index < 0 || static_cast<size_t>(index) >= w->nodes.size()) {
        Diagnose("expand: control " + std::to_string(controlId) + " has no node " + std::to_string(index));
        return false;
    }
    TreeNode& node = w->nodes[static_cast<size_t>(index)];
    if (node.expanded == expand)
        return true;
    // Set before the notification, so the parent's handler sees the node in its new state.
    node.expanded = expand;
    NMTREEVIEW notification;
    notification.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    notification.item = node.handle;
    w->NotifyParentWith(notification.hdr, TVN_ITEMEXPANDED);
    w->Invalidate();
    return true;
}

// Selects the entry first, so the parent hears of the selection before the double click, as it
// would from a mouse. A negative index skips that step and is the way to double-click a control
// without entries, such as a button.
bool DialogWindow::UserDoubleClick(int controlId, int index)
{
    Window* w = UsableControl(controlId, "double-click");
    if (!w)
        return false;
    if (index >= 0 && !UserSelect(controlId, index))
        return false;
    switch (w->kind) {
    case EKind::ListBox: w->NotifyParent(LBN_DBLCLK); break;
    case EKind::ComboBox: w->NotifyParent(CBN_DBLCLK); break;
    case EKind::ListView: case EKind::TreeView: w->NotifyParentHdr(NM_DBLCLK); break;
    // Other kinds have no double-click notification here and get the raw mouse messages at their
    // centre, from which they work out the effect themselves.
    default: {
        const Point centre = w->WindowRectOnScreen().Center();
        SendMouse(w, WM_LBUTTONDOWN, centre);
        SendMouse(w, WM_LBUTTONUP, centre);
        SendMouse(w, WM_LBUTTONDBLCLK, centre);
        SendMouse(w, WM_LBUTTONUP, centre);
    }
    }
    return true;
}

// Reaches the state by clicking rather than by setting check, so the handlers of the program run
// as for a user. A box that already shows the state gets no click.
bool DialogWindow::UserCheck(int controlId, int state)
{
    Window* w = UsableControl(controlId, "check");
    if (!w)
        return false;
    const uint32_t type = w->style & BS_TYPEMASK;
    if (w->kind != EKind::Button || type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_GROUPBOX ||
        type == BS_OWNERDRAW) {
        Diagnose("check: control " + std::to_string(controlId) + " is no check box or radio button");
        return false;
    }
    const bool threeStates = type == BS_3STATE || type == BS_AUTO3STATE;
    // The highest state depends on the type: 2 (indeterminate) for the three-state types, 1
    // (checked) for the others.
    if (state < BST_UNCHECKED || state > (threeStates ? BST_INDETERMINATE : BST_CHECKED)) {
        Diagnose("check: control " + std::to_string(controlId) + " cannot show state " + std::to_string(state));
        return false;
    }
    // The user clicks until the box shows the state (a radio button cannot be unchecked by a click).
    for (int clicks = 0; clicks < 3 && w->check != state; ++clicks) {
        // These types do not change by themselves when clicked. One click is sent and success is
        // returned whatever the box shows afterwards, since repeating it could run the program's
        // handler several times.
        if (type == BS_CHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE) {
            UserClick(controlId);
            return true;  // the program decides the state
        }
        UserClick(controlId);
        // The click may have closed the dialog; no further click is sent, and the state no longer
        // matters.
        if (ended)
            return true;
    }
    // Reached when three clicks were not enough, for example when asking a checked radio button to
    // become unchecked.
    if (w->check != state) {
        Diagnose("check: control " + std::to_string(controlId) + " does not show state " + std::to_string(state) +
                 " after clicks");
        return false;
    }
    return true;
}

// One entry point for choosing by index. What the index means depends on the kind: an entry, row,
// node or tab, or the position itself for sliders and scroll bars. List views, tabs and positions
// are passed on to the methods that hold their rules.
bool DialogWindow::UserSelect(int controlId, int index)
{
    Window* w = UsableControl(controlId, "select");
    if (!w)
        return false;
    // Reports the bad index itself, so the cases below just return. An empty control refuses index
    // 0 too.
    const auto outOfRange = [&](size_t count) {
        if (index < 0 || index >= static_cast<int>(count)) {
            Diagnose("select: entry " + std::to_string(index) + " of control " + std::to_string(controlId) +
                     " does not exist");
            return true;
        }
        return false;
    };
    switch (w->kind) {
    case EKind::ComboBox:
        if (outOfRange(w->entries.size()))
            return false;
        // Index and text change together before the parent is told, because a handler may read
        // either.
        w->current = index;
        w->text = w->entries[index].text;
        w->NotifyParent(CBN_SELCHANGE);
        return true;
    case EKind::ListBox:
        if (outOfRange(w->entries.size()))
            return false;
        w->current = index;
        // The choice replaces the earlier one: the flags of the other entries are cleared in the
        // same pass.
        for (size_t i = 0; i < w->entries.size(); ++i)
            w->entries[i].selected = static_cast<int>(i) == index;
        w->NotifyParent(LBN_SELCHANGE);
        return true;
    case EKind::ListView:
        return UserSelectRows(controlId, {index});
    case EKind::TabControl:
        return UserSelectTab(controlId, index);
    case EKind::TreeView: {
        if (outOfRange(w->nodes.size()))
            return false;
        // A tree remembers its selection by handle, so the index is translated here and
        // PaintDefault compares handles.
        w->selectedNode = w->nodes[index].handle;
        w->NotifyParentHdr(TVN_SELCHANGED);
        return true;
    }
    case EKind::Slider:
    case EKind::ScrollBar:
        return UserSetPosition(controlId, index);
    default:
        Diagnose("select: control " + std::to_string(controlId) + " has no entries");
        return false;
    }
}

// Turns a text into an index and hands over to the method that selects by index, which sends the
// notifications. Among equal texts in a list view or tree the first one wins.
bool DialogWindow::UserSelectText(int controlId, const TXString& wanted)
{
    Window* w = UsableControl(controlId, "select");
    if (!w)
        return false;
    if (w->kind == EKind::ListView) {
        // A row is known by the text of its first cell; rows without cells are passed over, and
        // the other columns are not searched.
        for (size_t r = 0; r < w->rows.size(); ++r)
            if (!w->rows[r].cells.empty() && w->rows[r].cells[0].text == wanted)
                return UserSelectRows(controlId, {static_cast<int>(r)});
    } else if (w->kind == EKind::TreeView) {
        for (size_t i = 0; i < w->nodes.size(); ++i)
            if (w->nodes[i].text == wanted)
                return UserSelect(controlId, static_cast<int>(i));
    } else {
        const int index = w->FindEntryExact(wanted);
        if (index >= 0)
            return UserSelect(controlId, index);
    }
    Diagnose("select: control " + std::to_string(controlId) + " has no entry \"" +
             charsets::Cp1252ToUtf8(wanted.view()) + "\"");
    return false;
}

// Makes the given rows the complete selection of a list view; an empty set clears it. Other kinds
// accept exactly one index and go back to UserSelect. That does not run in circles, as UserSelect
// calls this method for list views alone.
bool DialogWindow::UserSelectRows(int controlId, const std::vector<int>& rowIndexes)
{
    Window* w = UsableControl(controlId, "select");
    if (!w)
        return false;
    if (w->kind != EKind::ListView) {
        if (rowIndexes.size() == 1)
            return UserSelect(controlId, rowIndexes[0]);
        Diagnose("select: control " + std::to_string(controlId) + " is no list");
        return false;
    }
    // The whole set is checked before a flag is touched, so one bad row leaves the old selection
    // as it was.
    for (int r : rowIndexes)
        if (r < 0 || r >= static_cast<int>(w->rows.size())) {
            Diagnose("select: row " + std::to_string(r) + " of list " + std::to_string(controlId) + " does not exist");
            return false;
        }
    if ((w->style & LVS_SINGLESEL) && rowIndexes.size() > 1) {
        Diagnose("select: list " + std::to_string(controlId) + " takes one row only");
        return false;
    }
    for (auto& row : w->rows)
        row.selected = false;
    for (int r : rowIndexes)
        w->rows[r].selected = true;
    // A single notification covers the whole change and is sent once the flags are final; the
    // click follows it.
    w->NotifyParentHdr(LVN_ITEMCHANGED);
    // The click lands near the right edge of the first row chosen.
    NMITEMACTIVATE click;
    if (!rowIndexes.empty()) {
        // The first index in the caller's order, not the topmost row. With topRow 2 and row 5 the
        // click lies three and a half rows below the header, the middle of that row as
        // PaintDefault lays it out. An empty set leaves the fields as constructed.
        click.iItem = rowIndexes.front();
        click.ptAction = {std::max(0, w->rect.Width() - 4),
                          kListHeaderHeight + (rowIndexes.front() - std::max(0, w->topRow)) * kListRowHeight + kListRowHeight / 2};
    }
    w->NotifyParentWith(click.hdr, NM_CLICK);
    return true;
}

// Changes tabs in two steps, so the parent can object. Choosing the tab that is already current
// succeeds without notifications.
bool DialogWindow::UserSelectTab(int controlId, int index)
{
    Window* w = UsableControl(controlId, "tab");
    if (!w)
        return false;
    if (w->kind != EKind::TabControl || index < 0 || index >= static_cast<int>(w->entries.size())) {
        Diagnose("tab: control " + std::to_string(controlId) + " has no tab " + std::to_string(index));
        return false;
    }
    if (!w->entries[index].enabled) {
        Diagnose("tab: tab " + std::to_string(index) + " of control " + std::to_string(controlId) + " is disabled");
        return false;
    }
    if (index == w->current)
        return true;
    // A non-zero answer keeps the old tab. The result is still true, because the user did click; a
    // caller who needs to know must look at current.
    if (w->NotifyParentHdr(TCN_SELCHANGING))
        return true;  // refused
    // Must stand between the two notifications: the first handler still finds the old tab in
    // current, the second one the new.
    w->current = index;
    w->Invalidate();
    w->NotifyParentHdr(TCN_SELCHANGE);
    return true;
}

bool DialogWindow::UserSetPosition(int controlId, int newPosition)
{
    Window* w = UsableControl(controlId, "position");
    if (!w)
        return false;
    // A position beyond the range is pulled to its nearest end, not refused: 120 in a range of 0
    // to 100 becomes 100. std::clamp requires that minimum is not above maximum.
    w->position = std::clamp(newPosition, w->minimum, w->maximum);
    w->Invalidate();
    const bool vertical = (w->style & TBS_VERT) != 0;
    // The message has just 16 bits for the position. The control comes along in the last argument,
    // so a handler can read the full value from it.
    if (w->parent)
        w->parent->Send(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(4 /*SB_THUMBPOSITION*/, w->position),
                        reinterpret_cast<LPARAM>(w));
    return true;
}

// Carries out a mouse move: the old window is told of the leave, then hover and mouse are updated,
// the dialogs' filters run, and last the target gets the move and the cursor request. UserPointAt,
// UserDragAt and UserWheelAt go through here so that this state is up to date before they act.
bool DialogWindow::UserHoverAt(Point clientPoint)
{
    Window* target = capture ? capture : ChildAt(clientPoint);
    // Leave is reported once per request: the flag is cleared before the message goes out, so a
    // handler that asks for tracking again is not overruled.
    if (hover && hover != target && hover->tracksMouseLeave) {
        hover->tracksMouseLeave = false;
        hover->Send(WM_MOUSELEAVE);
    }
    hover = target;
    const Point screen = ClientToScreen(clientPoint);
    mouse = screen;
    // Outer dialogs first, so a page's help text is the last word.
    std::vector<Window*> chain;
    for (Window* w = target; w; w = w->parent)
        if (w->kind == EKind::Dialog && w->client)
            chain.push_back(w);
    // The chain was gathered from the target outwards, so it is walked backwards to start with the
    // outermost dialog.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->client->OnMouseFilter(**it, screen);
    SendMouse(target, WM_MOUSEMOVE, screen);
    target->Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(1 /*HTCLIENT*/, WM_MOUSEMOVE));
    return true;
}

// Refuses just a missing control. The mouse goes to its centre, and the window that receives the
// move is the one UserHoverAt finds there, which may be a different one.
bool DialogWindow::UserHover(int controlId)
{
    Window* w = Control(controlId);
    if (!w) {
        ReportMissingControl(controlId, "hover");
        return false;
    }
    return UserHoverAt(ScreenToClient(w->WindowRectOnScreen().Center()));
}

// Sends a key the way a dialog's message loop would: help first, then the keys of scroll bars,
// then Enter, Escape and Tab unless the target wants them, and last the plain key messages. Number
// 0 means the window with the focus, or the dialog if there is none; a named control takes the
// focus first.
bool DialogWindow::UserKey(int controlId, int virtualKey)
{
    Window* target = controlId ? UsableControl(controlId, "key") : (focus ? focus : this);
    if (!target)
        return false;
    if (controlId)
        SetFocus(target);
    if (virtualKey == VK_F1) {
        target->Send(WM_HELP);
        return true;
    }
    if (target->kind == EKind::ScrollBar && target->parent) {
        // A scroll bar tells its parent the scroll code of the key: line up and down, page up and down,
        // top and bottom; the parent moves the thumb.
        int scrollCode = -1;
        switch (virtualKey) {
        case VK_UP: case VK_LEFT: scrollCode = 0; break;
        case VK_DOWN: case VK_RIGHT: scrollCode = 1; break;
        case VK_PRIOR: scrollCode = 2; break;
        case VK_NEXT: scrollCode = 3; break;
        case VK_HOME: scrollCode = 6; break;
        case VK_END: scrollCode = 7; break;
        default: break;
        }
        // Other keys leave the code at -1 and go on to the ordinary handling below.
        if (scrollCode >= 0) {
            const bool vertical = (target->style & TBS_VERT) != 0;
            target->parent->Send(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(scrollCode, target->position),
                                 reinterpret_cast<LPARAM>(target));
            return true;
        }
    }
    // The target is asked before the dialog takes Enter, Escape or Tab; with DLGC_WANTALLKEYS it
    // gets them as normal keys.
    const LRESULT code = target->Send(WM_GETDLGCODE, static_cast<WPARAM>(virtualKey));
    const bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
    if (!wantsAll && (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE || virtualKey == VK_TAB)) {
        if (virtualKey == VK_ESCAPE)
            return UserCancel();
        // Enter presses the target if that is a push button, otherwise it sends the command of
        // defaultId to the dialog.
        if (virtualKey == VK_RETURN) {
            if (target->kind == EKind::Button && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
                target->NotifyParent(BN_CLICKED);
            else
                Send(WM_COMMAND, MAKEWPARAM(defaultId, BN_CLICKED), reinterpret_cast<LPARAM>(Control(defaultId)));
        }
        return true;
    }
    target->Send(WM_KEYDOWN, static_cast<WPARAM>(virtualKey));
    // For digits and letters the virtual-key code equals the ASCII code of the digit or capital
    // letter, so it can serve as the character: 0x41 arrives as A. Arrows and function keys
    // produce no WM_CHAR.
    if (virtualKey == VK_SPACE || virtualKey == VK_RETURN || virtualKey == VK_BACK ||
        (virtualKey >= 0x30 && virtualKey <= 0x5A))
        target->Send(WM_CHAR, static_cast<WPARAM>(virtualKey));
    target->Send(WM_KEYUP, static_cast<WPARAM>(virtualKey));
    return true;
}

// Does not sort anything itself; the parent does so on LVN_COLUMNCLICK.
bool DialogWindow::UserClickColumnHeader(int controlId, int column)
{
    Window* w = UsableControl(controlId, "sort");
    if (!w)
        return false;
    if (w->kind != EKind::ListView) {
        Diagnose("sort: control " + std::to_string(controlId) + " is no list with column headers");
        return false;
    }
    if (column < 0 || column >= static_cast<int>(w->columns.size())) {
        Diagnose("sort: list " + std::to_string(controlId) + " has no column " + std::to_string(column) + " (it has " +
                 std::to_string(w->columns.size()) + ")");
        return false;
    }
    // Stored first, because the notification carries just its code and the handler has to find the
    // column here.
    w->clickedColumn = column;
    w->NotifyParentHdr(LVN_COLUMNCLICK);
    return true;
}

// Clicks one cell. In a column with choices the cell moves on to the next choice, and then the row
// is selected in either case.
bool DialogWindow::UserClickCell(int controlId, int row, int column)
{
    Window* w = UsableControl(controlId, "cell");
    if (!w)
        return false;
    if (w->kind != EKind::ListView) {
        Diagnose("cell: control " + std::to_string(controlId) + " is no list");
        return false;
    }
    if (row < 0 || row >= static_cast<int>(w->rows.size()) || column < 0 ||
        column >= static_cast<int>(w->columns.size())) {
        Diagnose("cell: list " + std::to_string(controlId) + " has no cell " + std::to_string(row) + " " +
                 std::to_string(column));
        return false;
    }
    const auto& choices = w->columns[column].choices;
    auto& cells = w->rows[row].cells;
    if (!choices.empty()) {
        // A row may have fewer cells than the list has columns, so it is filled up to this column
        // before the cell is used.
        if (cells.size() <= static_cast<size_t>(column))
            cells.resize(static_cast<size_t>(column) + 1);
        ListCell& cell = cells[column];
        // The choice the cell shows (none: the first is next).
        int shown = -1;
        for (size_t i = 0; i < choices.size() && shown < 0; ++i)
            if (choices[i].image == cell.image && choices[i].text.EqualExact(cell.text.view()))
                shown = static_cast<int>(i);
        // Wraps round at the end: with three choices, 2 leads to 3 % 3 = 0. A cell that matches
        // none has shown at -1 and so gets choice 0.
        const auto& next = choices[static_cast<size_t>(shown + 1) % choices.size()];
        cell.text = next.text;
        cell.image = next.image;
        w->Invalidate();
    }
    // Comes last, so the new choice is in place when the parent is notified of the selection and
    // the click.
    return UserSelectRows(controlId, {row});
}

// Lets time pass for the timers without waiting. The timers run one after another, each taking the
// full time before the next starts, so firings of different timers are not interleaved by due
// time.
void DialogWindow::UserAdvanceClock(int milliseconds)
{
    // The dialog's timers and those of its pages. Timers may be killed or added by their own
    // handlers: they are found again by id after every firing.
    std::vector<DialogWindow*> dialogs{this};
    // The list grows while it is walked, so it needs an index; iterators would be invalidated by
    // push_back. A page found on the way is appended and searched in its own turn, which brings in
    // pages inside pages.
    for (size_t i = 0; i < dialogs.size(); ++i) {
        std::function<void(Window&)> collect = [&](Window& w) {
            for (auto& child : w.children) {
                if (DialogWindow* page = child->AsDialog())
                    dialogs.push_back(page);
                else
                    collect(*child);
            }
        };
        collect(*dialogs[i]);
    }
    for (DialogWindow* timed : dialogs) {
        // A copy of the ids, since handlers may change timers during the loop. A timer started
        // under a new id meanwhile waits for the next call.
        std::vector<uintptr_t> ids;
        for (const WindowTimer& t : timed->timers)
            ids.push_back(t.id);
        for (uintptr_t timerId : ids) {
            auto find = [&]() -> WindowTimer* {
                for (WindowTimer& t : timed->timers)
                    if (t.id == timerId)
                        return &t;
                return nullptr;
            };
            WindowTimer* t = find();
            if (!t || t->interval <= 0)
                continue;
            // With an interval of 100, 30 already elapsed and 250 added, the sum is 280: two
            // firings, and 80 is kept for the next call.
            t->elapsed += milliseconds;
            int firings = 0;
            // Stops when the timer is gone, the time is used up or this dialog has ended. The
            // limit of 10000 firings bounds the work for a tiny interval and a long time.
            while ((t = find()) && t->elapsed >= t->interval && firings < 10000 && !ended) {
                // Subtracted before the message is sent, because the handler may remove the timer
                // and leave t pointing at nothing.
                t->elapsed -= t->interval;
                ++firings;
                timed->Send(WM_TIMER, timerId);
            }
        }
    }
}

// Sends the OK command to the dialog rather than clicking the button. A dialog without an OK
// button still gets the command, with a null control; a button that is there must be visible and
// enabled.
bool DialogWindow::UserOK()
{
    Window* ok = Control(IDOK);
    if (ok && (!ok->IsVisibleOnScreen() || !ok->IsEnabledOnScreen())) {
        Diagnose("ok: the OK button is disabled or hidden");
        return false;
    }
    Send(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    return true;
}

// Sends the command without looking at the state of a Cancel button, so it also works where there
// is none. Escape in UserKey ends up here.
bool DialogWindow::UserCancel()
{
    Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(Control(IDCANCEL)));
    return true;
}

}  // namespace ui
