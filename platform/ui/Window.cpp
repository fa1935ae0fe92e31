#include "ui/Window.h"
#include "ui/DialogAutomation.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"

namespace ui {

namespace {

struct KindEntry {
    EKind kind;
    const char* name;
};
constexpr KindEntry kKinds[] = {
    {EKind::Dialog, "dialog"},     {EKind::Button, "button"},       {EKind::Edit, "edit"},
    {EKind::ComboBox, "combo"},    {EKind::ListBox, "listbox"},     {EKind::ListView, "listview"},
    {EKind::TreeView, "tree"},     {EKind::Slider, "slider"},       {EKind::ScrollBar, "scrollbar"},
    {EKind::TabControl, "tab"},    {EKind::Static, "static"},       {EKind::Picture, "picture"},
    {EKind::GroupBox, "group"},    {EKind::Custom, "custom"},
};

std::string Utf8(const TXString& text) { return charsets::Cp1252ToUtf8(text.view()); }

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

namespace {
void (*gWindowDestroyedHook)(Window&) = nullptr;
}

void SetWindowDestroyedHook(void (*hook)(Window& window))
{
    gWindowDestroyedHook = hook;
}

Window::~Window()
{
    children.clear();
    if (client)
        client->WindowDestroyed(*this);
    if (gWindowDestroyedHook)
        gWindowDestroyedHook(*this);
}

Window* Window::AddChild(std::unique_ptr<Window> child)
{
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

Window* Window::FindDescendant(int wanted, bool intoPages) const
{
    for (const auto& child : children) {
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
    if (!parent && kind == EKind::Dialog)
        return {0, 0, std::max(0, rect.Width() - 2 * kFrameBorder),
                std::max(0, rect.Height() - 2 * kFrameBorder - kCaptionHeight)};
    return {0, 0, rect.Width(), rect.Height()};
}

void Window::Place(const Rect& r)
{
    rect = r;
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
    Window* top = TopLevel();
    DialogWindow* dialog = top->AsDialog();
    if (dialog)
        ++dialog->dispatchDepth;
    const LRESULT result = client ? client->WindowProc(*this, message, wParam, lParam)
                                  : DefaultProc(message, wParam, lParam);
    if (dialog && --dialog->dispatchDepth == 0)
        dialog->PumpPosted();
    return result;
}

void Window::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* top = TopLevel();
    if (DialogWindow* dialog = top->AsDialog()) {
        dialog->posted.push_back({this, message, wParam, lParam});
        if (dialog->dispatchDepth == 0)
            dialog->PumpPosted();
    }
}

LRESULT Window::NotifyParent(int code)
{
    const WPARAM wParam = MAKEWPARAM(id, code);
    const LPARAM lParam = reinterpret_cast<LPARAM>(this);
    LRESULT result = 0;
    if (client && client->OnChildNotify(*this, WM_COMMAND, wParam, lParam, &result))
        return result;
    return parent ? parent->Send(WM_COMMAND, wParam, lParam) : 0;
}

LRESULT Window::NotifyParentHdr(int code)
{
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
    if (index < 0 || index > static_cast<int>(entries.size()))
        index = static_cast<int>(entries.size());
    entries.insert(entries.begin() + index, ListEntry{entryText, data});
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
    paintCanvas = &canvas;
    Send(WM_PAINT);
    paintCanvas = nullptr;
    lastPaint = canvas.TakeOps();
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

std::string Window::DescribeState() const
{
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
        for (const auto& [selector, on] : listSwitches)
            line += " switch " + std::to_string(selector) + (on ? " on" : " off");
    }
    if (kind == EKind::TreeView) {
        line += " " + std::to_string(nodes.size()) + " nodes, selected " + std::to_string(selectedNode);
        // Folder images and marks, where a node has them.
        for (const TreeNode& node : nodes) {
            if (node.image >= 0 || node.selectedImage >= 0)
                line += " image " + std::to_string(node.handle) + ":" + std::to_string(node.image) + "/" +
                        std::to_string(node.selectedImage);
            if (node.marked)
                line += " marked " + std::to_string(node.handle);
        }
    }
    if (kind == EKind::Slider || kind == EKind::ScrollBar)
        line += " " + std::to_string(position) + " of " + std::to_string(minimum) + ".." + std::to_string(maximum);
    if ((kind == EKind::Picture || kind == EKind::Static || kind == EKind::Button) && !image.IsEmpty())
        line += " picture \"" + Utf8(image) + "\"";
    if (kind == EKind::ListView && (extendedStyle & LVS_EX_FULLROWSELECT))
        line += " full-row select";
    if (!updatesEnabled)
        line += " drawing off";
    if (!enabled)
        line += " disabled";
    if (!visible)
        line += " hidden";
    return line;
}

// ---------------------------------------------------------------------------------------------
// Built-in behaviour

namespace {

void ApplyAutoCheck(Window& w)
{
    switch (w.style & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX:
        w.check = w.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
    case BS_AUTO3STATE:
        w.check = (w.check + 1) % 3;
        break;
    case BS_AUTORADIOBUTTON:
        for (Window* other : w.RadioGroup())
            other->check = other == &w ? BST_CHECKED : BST_UNCHECKED;
        break;
    default:
        break;
    }
}

const TXString* TextArg(LPARAM l) { return reinterpret_cast<const TXString*>(l); }

}  // namespace

// Owner-drawn buttons are drawn by their parent (or, reflected, by their own object).
void Window::PaintOwnerDrawn()
{
    DRAWITEMSTRUCT item;
    item.CtlID = id;
    item.hwndItem = this;
    item.canvas = paintCanvas;
    item.rcItem = ClientRect();
    if (pushed)
        item.itemState |= ODS_SELECTED;
    if (!IsEnabledOnScreen())
        item.itemState |= ODS_DISABLED;
    DialogWindow* dialog = OwningDialog();
    if (dialog && dialog->focus == this)
        item.itemState |= ODS_FOCUS;
    LRESULT result = 0;
    const LPARAM lp = reinterpret_cast<LPARAM>(&item);
    if (!(client && client->OnChildNotify(*this, WM_DRAWITEM, static_cast<WPARAM>(id), lp, &result)) && parent)
        parent->Send(WM_DRAWITEM, static_cast<WPARAM>(id), lp);
}

// A static's colours come from its parent, or from its own object (reflected).
void Window::PaintStatic()
{
    CtlColor colours;
    LRESULT result = 0;
    const WPARAM wp = reinterpret_cast<WPARAM>(&colours);
    if (!(client && client->OnChildNotify(*this, WM_CTLCOLORSTATIC, wp, reinterpret_cast<LPARAM>(this), &result)) && parent)
        parent->Send(WM_CTLCOLORSTATIC, wp, reinterpret_cast<LPARAM>(this));
    const COLORREF savedColor = textColor;
    const bool savedHas = hasTextColor;
    const int savedStyle = textStyle;
    if (colours.handled && colours.hasTextColor) {
        textColor = colours.textColor;
        hasTextColor = true;
    }
    if (colours.handled && colours.underline)
        textStyle = 4;
    PaintDefault(*paintCanvas);
    textColor = savedColor;
    hasTextColor = savedHas;
    textStyle = savedStyle;
}

void Window::PaintMessage()
{
    if (kind == EKind::Button && (style & BS_TYPEMASK) == BS_OWNERDRAW)
        PaintOwnerDrawn();
    else if (kind == EKind::Static)
        PaintStatic();
    else
        PaintDefault(*paintCanvas);
}

LRESULT Window::DialogCode() const
{
    switch (kind) {
    case EKind::Button:
        switch (style & BS_TYPEMASK) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_OWNERDRAW: return DLGC_BUTTON;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
        }
    case EKind::Edit: return DLGC_WANTCHARS | DLGC_WANTARROWS | ((style & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
    case EKind::Static: case EKind::Picture: case EKind::GroupBox: return DLGC_STATIC;
    default: return DLGC_WANTARROWS;
    }
}

std::optional<LRESULT> Window::EntryMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CB_ADDSTRING:
    case LB_ADDSTRING:
        if (!lParam)
            return CB_ERR;
        return AddEntry(*TextArg(lParam));
    case CB_INSERTSTRING:
    case LB_INSERTSTRING:
        if (!lParam)
            return CB_ERR;
        return InsertEntry(static_cast<int>(static_cast<intptr_t>(wParam)), *TextArg(lParam));
    case CB_DELETESTRING:
    case LB_DELETESTRING: {
        const auto index = static_cast<intptr_t>(wParam);
        if (index < 0 || index >= static_cast<intptr_t>(entries.size()))
            return CB_ERR;
        entries.erase(entries.begin() + index);
        if (current == index)
            current = -1;
        else if (current > index)
            --current;
        return static_cast<LRESULT>(entries.size());
    }
    case CB_RESETCONTENT:
    case LB_RESETCONTENT:
        entries.clear();
        current = -1;
        if (kind == EKind::ComboBox && (style & 0x3) == CBS_DROPDOWNLIST)
            text.Clear();
        return 0;
    case CB_GETCOUNT:
    case LB_GETCOUNT:
    case TCM_GETITEMCOUNT:
        return static_cast<LRESULT>(entries.size());
    case CB_GETCURSEL:
    case LB_GETCURSEL:
    case TCM_GETCURSEL:
        return current;
    case CB_SETCURSEL:
    case LB_SETCURSEL:
    case TCM_SETCURSEL: {
        const auto index = static_cast<intptr_t>(wParam);
        const int previous = current;
        current = (index >= 0 && index < static_cast<intptr_t>(entries.size())) ? static_cast<int>(index) : -1;
        if (kind == EKind::ComboBox)
            text = current >= 0 ? entries[current].text : TXString();
        Invalidate();
        if (message == TCM_SETCURSEL)
            return previous;
        return current >= 0 ? current : CB_ERR;
    }
    case CB_GETLBTEXT: {
        const auto index = static_cast<intptr_t>(wParam);
        if (index < 0 || index >= static_cast<intptr_t>(entries.size()))
            return CB_ERR;
        if (lParam)
            *reinterpret_cast<TXString*>(lParam) = entries[index].text;
        return static_cast<LRESULT>(entries[index].text.GetLength());
    }
    case CB_GETLBTEXTLEN: {
        const auto index = static_cast<intptr_t>(wParam);
        if (index < 0 || index >= static_cast<intptr_t>(entries.size()))
            return CB_ERR;
        return static_cast<LRESULT>(entries[index].text.GetLength());
    }
    case CB_FINDSTRINGEXACT:
        return lParam ? FindEntryExact(*TextArg(lParam)) : CB_ERR;
    case CB_GETITEMDATA: {
        const auto index = static_cast<intptr_t>(wParam);
        return (index >= 0 && index < static_cast<intptr_t>(entries.size())) ? entries[index].data : CB_ERR;
    }
    case CB_SETITEMDATA: {
        const auto index = static_cast<intptr_t>(wParam);
        if (index < 0 || index >= static_cast<intptr_t>(entries.size()))
            return CB_ERR;
        entries[index].data = lParam;
        return 0;
    }
    case LB_SETSEL: {
        const auto index = static_cast<intptr_t>(lParam);
        for (size_t i = 0; i < entries.size(); ++i)
            if (index < 0 || static_cast<intptr_t>(i) == index)
                entries[i].selected = wParam != 0;
        return 0;
    }
    case LB_GETSEL: {
        const auto index = static_cast<intptr_t>(wParam);
        if (index < 0 || index >= static_cast<intptr_t>(entries.size()))
            return LB_ERR;
        return entries[index].selected || index == current;
    }
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> Window::ButtonMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_GETCHECK:
        return check;
    case BM_SETCHECK:
        if (check != static_cast<int>(wParam)) {
            check = static_cast<int>(wParam);
            Invalidate();
        }
        return 0;
    case BM_GETSTATE:
        return check | (pushed ? BST_PUSHED : 0);
    case BM_SETSTATE:
        if (pushed != (wParam != 0)) {
            pushed = wParam != 0;
            Invalidate();
        }
        return 0;
    case BM_SETSTYLE:
        style = (style & ~BS_TYPEMASK) | (static_cast<uint32_t>(wParam) & BS_TYPEMASK);
        if (lParam)
            Invalidate();
        return 0;
    case BM_CLICK:
        Send(WM_LBUTTONDOWN);
        Send(WM_LBUTTONUP);
        return 0;
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> Window::InputMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (kind == EKind::Button) {
            if (DialogWindow* dialog = OwningDialog())
                dialog->SetFocus(this);
            pushed = true;
            Invalidate();
        } else if ((kind == EKind::Static || kind == EKind::Picture) && (style & SS_NOTIFY)) {
            NotifyParent(message == WM_LBUTTONDBLCLK ? STN_DBLCLK : STN_CLICKED);
        } else if (kind == EKind::Edit || kind == EKind::ComboBox || kind == EKind::ListBox ||
                   kind == EKind::ListView || kind == EKind::TreeView) {
            if (DialogWindow* dialog = OwningDialog())
                dialog->SetFocus(this);
        }
        return 0;
    case WM_LBUTTONUP:
        if (kind == EKind::Button && pushed) {
            pushed = false;
            Invalidate();
            // A release outside the button takes the push back without a click.
            const Rect area = ClientRect();
            if (!area.IsEmpty() && !area.Contains({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
                return 0;
            ApplyAutoCheck(*this);
            NotifyParent(BN_CLICKED);
        }
        return 0;
    case WM_RBUTTONUP:
        // A list or tree tells its dialog of a right click, where the dialog opens its context menu.
        if (kind == EKind::ListView || kind == EKind::TreeView)
            NotifyParentHdr(NM_RCLICK);
        return 0;
    case WM_CHAR:
        if (kind == EKind::Edit && !readOnly) {
            const char ch = static_cast<char>(wParam);
            if (ch == VK_BACK) {
                if (!text.IsEmpty())
                    text.Truncate(text.GetLength() - 1);
            } else if (static_cast<unsigned char>(ch) >= 32) {
                text += ch;
            } else {
                return 0;
            }
            NotifyParent(EN_CHANGE);
        }
        return 0;
    case WM_KEYDOWN:
        // Space pushes a button; its release clicks it.
        if (kind == EKind::Button && wParam == VK_SPACE && !pushed) {
            pushed = true;
            Invalidate();
        }
        return 0;
    case WM_KEYUP:
        if (kind == EKind::Button && wParam == VK_SPACE && pushed) {
            pushed = false;
            ApplyAutoCheck(*this);
            Invalidate();
            NotifyParent(BN_CLICKED);
        }
        return 0;
    default:
        return std::nullopt;
    }
}

LRESULT Window::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (auto result = EntryMessage(message, wParam, lParam))
        return *result;
    if (auto result = ButtonMessage(message, wParam, lParam))
        return *result;
    if (auto result = InputMessage(message, wParam, lParam))
        return *result;
    switch (message) {
    case WM_SETTEXT:
        text = lParam ? *TextArg(lParam) : TXString();
        Invalidate();
        // An edit tells its parent about every change of its text, also one made by the program.
        if (kind == EKind::Edit)
            NotifyParent(EN_CHANGE);
        return 1;
    case WM_GETTEXT:
        if (lParam)
            *reinterpret_cast<TXString*>(lParam) = text;
        return static_cast<LRESULT>(text.GetLength());
    case WM_PAINT:
        if (paintCanvas)
            PaintMessage();
        return 0;
    case WM_GETDLGCODE:
        return DialogCode();
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text.GetLength());
    case WM_ENABLE:
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR: {
        if (parent && parent->Send(WM_SETCURSOR, wParam, lParam))
            return 1;
        if (reinterpret_cast<Window*>(wParam) == this || !parent) {
            Host().ModalUI().SetCursorShape(kind == EKind::Edit ? IDC_IBEAM : IDC_ARROW);
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        return parent ? parent->Send(WM_HELP, wParam, lParam) : 0;
    case EM_SETSEL:
        selStart = static_cast<int>(wParam);
        selEnd = lParam < 0 ? static_cast<int>(text.GetLength()) : static_cast<int>(lParam);
        return 0;
    case EM_SETREADONLY:
        readOnly = wParam != 0;
        return 1;
    case DM_GETDEFID:
        if (auto* dialog = OwningDialog())
            return static_cast<LRESULT>(MAKEWPARAM(dialog->defaultId, DC_HASDEFID));
        return 0;
    case DM_SETDEFID:
        if (auto* dialog = OwningDialog())
            dialog->defaultId = static_cast<int>(wParam);
        return 1;
    case WM_CLOSE:
        if (AsDialog())
            return Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_COMMAND:
        // A bare dialog (no client) ends with OK and cancel.
        if (AsDialog() && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) && HIWORD(wParam) == BN_CLICKED)
            AsDialog()->EndDialog(LOWORD(wParam));
        return 0;
    default:
        return 0;
    }
}

void Window::PaintDefault(Canvas& canvas)
{
    const Rect r = ClientRect();
    const bool disabled = !IsEnabledOnScreen();
    const COLORREF ink = disabled ? GetSysColor(COLOR_GRAYTEXT) : (hasTextColor ? textColor : GetSysColor(COLOR_BTNTEXT));
    switch (kind) {
    case EKind::Dialog:
        canvas.FillRect(r, GetSysColor(COLOR_BTNFACE));
        break;
    case EKind::Button: {
        const uint32_t type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            canvas.Classic(r, "GroupBox", 0);
            canvas.Text({r.left + 8, r.top, r.right, r.top + 16}, text, ink, DT_SINGLELINE, false);
        } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            canvas.Classic(r, "PushButton", (pushed ? 0x200u : 0u) | type);
            if (!image.IsEmpty())
                canvas.Image({r.left + 3, r.top + 3, r.right - 3, r.bottom - 3}, image, disabled);
            else
                canvas.Text(r, text, ink, DT_CENTER | DT_VCENTER | DT_SINGLELINE, false);
        } else {
            const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
            canvas.Classic({r.left, r.top + (r.Height() - 13) / 2, r.left + 13, r.top + (r.Height() + 13) / 2},
                           radio ? "RadioButton" : "CheckBox", static_cast<uint32_t>(check));
            canvas.Text({r.left + 17, r.top, r.right, r.bottom}, text, ink, DT_VCENTER | DT_SINGLELINE, false);
        }
        break;
    }
    case EKind::GroupBox:
        if (style & 1)  // framed
            canvas.Classic(r, "GroupBox", 0);
        if (!text.IsEmpty())
            canvas.Text({r.left + 8, r.top, r.right, r.top + 16}, text, ink, DT_SINGLELINE, false);
        break;
    case EKind::Edit:
        canvas.FillRect(r, readOnly || disabled ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW));
        canvas.Classic(r, "Edge", 0x0A);
        canvas.Text({r.left + 3, r.top + 2, r.right - 3, r.bottom - 2}, ShownText(), ink,
                    (style & ES_MULTILINE) ? DT_WORDBREAK : DT_VCENTER | DT_SINGLELINE, false);
        break;
    case EKind::ComboBox: {
        canvas.FillRect(r, GetSysColor(COLOR_WINDOW));
        canvas.Classic(r, "ComboBox", 0);
        const bool shown = current >= 0 && current < static_cast<int>(entries.size());
        int textLeft = r.left + 3;
        // A thumbnail entry shows its picture in a square at the left, its name beside it.
        if (shown && entries[current].image >= 0 && entries[current].image < static_cast<int>(imageList.size())) {
            const int side = std::max(0, r.Height() - 4);
            canvas.Image({r.left + 2, r.top + 2, r.left + 2 + side, r.top + 2 + side}, imageList[entries[current].image],
                         disabled);
            textLeft += side + 2;
        }
        canvas.Text({textLeft, r.top, r.right - 18, r.bottom}, shown ? entries[current].text : text, ink,
                    DT_VCENTER | DT_SINGLELINE, false);
        break;
    }
    case EKind::ListBox: {
        canvas.FillRect(r, GetSysColor(COLOR_WINDOW));
        canvas.Classic(r, "Edge", 0x0A);
        int y = r.top + 2;
        for (size_t i = 0; i < entries.size() && y < r.bottom; ++i, y += 16) {
            const bool sel = static_cast<int>(i) == current || entries[i].selected;
            if (sel)
                canvas.FillRect({r.left + 2, y, r.right - 2, y + 16}, RGB(0, 120, 215));
            canvas.Text({r.left + 4, y, r.right - 2, y + 16}, entries[i].text,
                        sel ? RGB(255, 255, 255) : ink, DT_SINGLELINE, false);
        }
        break;
    }
    case EKind::ListView: {
        canvas.FillRect(r, GetSysColor(COLOR_WINDOW));
        canvas.Classic(r, "Edge", 0x0A);
        int x = r.left + 2;
        for (const ListColumn& column : columns) {
            canvas.Classic({x, r.top + 2, x + column.width, r.top + 20}, "Header", static_cast<uint32_t>(column.sortState & 3));
            canvas.Text({x + 4, r.top + 2, x + column.width, r.top + 20}, column.header, ink, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, false);
            x += column.width;
        }
        int y = r.top + kListHeaderHeight;
        for (size_t row = static_cast<size_t>(std::max(0, topRow)); row < rows.size() && y < r.bottom; ++row, y += kListRowHeight) {
            if (rows[row].selected)
                canvas.FillRect({r.left + 2, y, r.right - 2, y + 18}, RGB(0, 120, 215));
            int cx = r.left + 2;
            for (size_t c = 0; c < columns.size(); ++c) {
                const ListCell cell = c < rows[row].cells.size() ? rows[row].cells[c] : ListCell();
                if (columns[c].controlKind == 3 && cell.image >= 0 && cell.image < static_cast<int>(imageList.size()))
                    canvas.Image({cx + 2, y + 1, cx + 18, y + 17}, imageList[cell.image], disabled);
                else
                    canvas.Text({cx + 4, y, cx + columns[c].width, y + 18}, cell.text,
                                rows[row].selected ? RGB(255, 255, 255) : (cell.textColor ? cell.textColor : ink), DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, false);
                cx += columns[c].width;
            }
        }
        // More rows than fit: an upright scroll bar along the right edge shows where the view is.
        const int fit = std::max(1, (r.Height() - kListHeaderHeight) / kListRowHeight);
        if (static_cast<int>(rows.size()) > fit) {
            const Rect bar{r.right - 18, r.top + 2, r.right - 2, r.bottom - 2};
            canvas.Classic(bar, "ScrollBar", 1);
            const int total = static_cast<int>(rows.size());
            const int thumb = std::max(16, bar.Height() * fit / total);
            const int top = bar.top + (bar.Height() - thumb) * std::clamp(topRow, 0, total - fit) / std::max(1, total - fit);
            canvas.Classic({bar.left, top, bar.right, top + thumb}, "Thumb", 1);
        }
        break;
    }
    case EKind::TreeView: {
        canvas.FillRect(r, GetSysColor(COLOR_WINDOW));
        int y = r.top + 2;
        for (const TreeNode& node : nodes) {
            int depth = 0;
            for (intptr_t p = node.parent; p; ++depth) {
                auto it = std::find_if(nodes.begin(), nodes.end(), [p](const TreeNode& n) { return n.handle == p; });
                p = it == nodes.end() ? 0 : it->parent;
            }
            canvas.Text({r.left + 4 + 16 * depth, y, r.right, y + 16}, node.text,
                        node.handle == selectedNode ? RGB(0, 120, 215) : ink, DT_SINGLELINE, false);
            y += 16;
        }
        break;
    }
    case EKind::Slider:
    case EKind::ScrollBar: {
        // A scroll bar taller than wide stands upright whatever its style says.
        const bool vertical = kind == EKind::Slider ? (style & TBS_VERT) != 0
                                                    : (style & SBS_VERT) != 0 || r.Height() > r.Width();
        canvas.Classic(r, kind == EKind::Slider ? "Trackbar" : "ScrollBar", vertical ? 1u : 0u);
        const int span = std::max(1, maximum - minimum);
        if (vertical) {
            const int y = r.top + (r.Height() - 8) * (position - minimum) / span;
            canvas.Classic({r.left, y, r.right, y + 8}, "Thumb", 1);
        } else {
            const int x = r.left + (r.Width() - 8) * (position - minimum) / span;
            canvas.Classic({x, r.top, x + 8, r.bottom}, "Thumb", 0);
        }
        break;
    }
    case EKind::TabControl: {
        canvas.Classic({r.left, r.top + 20, r.right, r.bottom}, "TabPane", 0);
        int x = r.left + 2;
        for (size_t i = 0; i < entries.size(); ++i) {
            const int w = static_cast<int>(entries[i].text.GetLength()) * 8 + 12;
            canvas.Classic({x, r.top, x + w, r.top + 20}, "Tab", static_cast<int>(i) == current ? 1u : 0u);
            canvas.Text({x, r.top, x + w, r.top + 20}, entries[i].text,
                        entries[i].enabled ? textColor : GetSysColor(COLOR_GRAYTEXT), DT_CENTER | DT_VCENTER | DT_SINGLELINE, false);
            x += w;
        }
        break;
    }
    case EKind::Static:
        if (!image.IsEmpty())
            canvas.Image(r, image, disabled);
        else
            canvas.Text(r, text, ink,
                        (style & 3) == SS_CENTER ? DT_CENTER | DT_WORDBREAK : (style & 3) == SS_RIGHT ? DT_RIGHT | DT_WORDBREAK : DT_WORDBREAK,
                        textStyle == 4);
        break;
    case EKind::Picture:
        if (!image.IsEmpty())
            canvas.Image(r, image, disabled);
        else
            canvas.Classic(r, "Etched", 0);
        break;
    case EKind::Custom:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// DialogWindow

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

namespace {

// Why a user could not type the text into the control; empty when they could. A popup takes only
// one of its entries (chosen, not typed), a single-line edit no line break; lists are set by
// selecting rows, other controls take no text at all.
std::string WhyNotTyped(const Window& w, const TXString& text)
{
    const std::string control = std::string(KindName(w.kind)) + " " + std::to_string(w.id);
    switch (w.kind) {
    case EKind::Edit:
        if (w.readOnly)
            return "control " + std::to_string(w.id) + " is read-only";
        if (!(w.style & ES_MULTILINE) && text.view().find_first_of("\r\n") != std::string_view::npos)
            return control + " takes one line; the text has a line break";
        return std::string();
    case EKind::ComboBox:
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
        w->current = w->FindEntryExact(newText);
        w->NotifyParent(CBN_EDITCHANGE);
    } else {
        w->NotifyParent(EN_CHANGE);
    }
    return true;
}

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
    const Point centre = w->WindowRectOnScreen().Center();
    if (w->kind == EKind::Button || ((w->kind == EKind::Static || w->kind == EKind::Picture) && (w->style & SS_NOTIFY))) {
        SendMouse(w, WM_LBUTTONDOWN, centre);
        SendMouse(w, WM_LBUTTONUP, centre);
        return true;
    }
    // Anything else: the window under the control's centre gets the click (pictures pass it to the dialog).
    return UserClickAt(ScreenToClient(centre));
}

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
    if (point.x < 0 || point.y < 0 || point.x >= r.Width() || point.y >= r.Height()) {
        dialog.Diagnose("point: " + std::to_string(point.x) + "," + std::to_string(point.y) + " lies outside control " +
                        std::to_string(controlId));
        return false;
    }
    client = dialog.ScreenToClient(Point{r.left + point.x, r.top + point.y});
    return true;
}

}  // namespace

bool DialogWindow::UserPointAt(int controlId, Point point, int button)
{
    Point client;
    if (!ControlPointToClient(*this, controlId, point, client) || !UserHoverAt(client))
        return false;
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
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<uint16_t>(static_cast<int16_t>(delta))), MAKELPARAM(screen.x, screen.y));
    return true;
}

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
    node.expanded = expand;
    NMTREEVIEW notification;
    notification.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    notification.item = node.handle;
    w->NotifyParentWith(notification.hdr, TVN_ITEMEXPANDED);
    w->Invalidate();
    return true;
}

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
    if (state < BST_UNCHECKED || state > (threeStates ? BST_INDETERMINATE : BST_CHECKED)) {
        Diagnose("check: control " + std::to_string(controlId) + " cannot show state " + std::to_string(state));
        return false;
    }
    // The user clicks until the box shows the state (a radio button cannot be unchecked by a click).
    for (int clicks = 0; clicks < 3 && w->check != state; ++clicks) {
        if (type == BS_CHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE) {
            UserClick(controlId);
            return true;  // the program decides the state
        }
        UserClick(controlId);
        if (ended)
            return true;
    }
    if (w->check != state) {
        Diagnose("check: control " + std::to_string(controlId) + " does not show state " + std::to_string(state) +
                 " after clicks");
        return false;
    }
    return true;
}

bool DialogWindow::UserSelect(int controlId, int index)
{
    Window* w = UsableControl(controlId, "select");
    if (!w)
        return false;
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
        w->current = index;
        w->text = w->entries[index].text;
        w->NotifyParent(CBN_SELCHANGE);
        return true;
    case EKind::ListBox:
        if (outOfRange(w->entries.size()))
            return false;
        w->current = index;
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

bool DialogWindow::UserSelectText(int controlId, const TXString& wanted)
{
    Window* w = UsableControl(controlId, "select");
    if (!w)
        return false;
    if (w->kind == EKind::ListView) {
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
    w->NotifyParentHdr(LVN_ITEMCHANGED);
    // The click lands near the right edge of the first row chosen.
    NMITEMACTIVATE click;
    if (!rowIndexes.empty()) {
        click.iItem = rowIndexes.front();
        click.ptAction = {std::max(0, w->rect.Width() - 4),
                          kListHeaderHeight + (rowIndexes.front() - std::max(0, w->topRow)) * kListRowHeight + kListRowHeight / 2};
    }
    w->NotifyParentWith(click.hdr, NM_CLICK);
    return true;
}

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
    if (w->NotifyParentHdr(TCN_SELCHANGING))
        return true;  // refused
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
    w->position = std::clamp(newPosition, w->minimum, w->maximum);
    w->Invalidate();
    const bool vertical = (w->style & TBS_VERT) != 0;
    if (w->parent)
        w->parent->Send(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(4 /*SB_THUMBPOSITION*/, w->position),
                        reinterpret_cast<LPARAM>(w));
    return true;
}

bool DialogWindow::UserHoverAt(Point clientPoint)
{
    Window* target = capture ? capture : ChildAt(clientPoint);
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
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->client->OnMouseFilter(**it, screen);
    SendMouse(target, WM_MOUSEMOVE, screen);
    target->Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(1 /*HTCLIENT*/, WM_MOUSEMOVE));
    return true;
}

bool DialogWindow::UserHover(int controlId)
{
    Window* w = Control(controlId);
    if (!w) {
        ReportMissingControl(controlId, "hover");
        return false;
    }
    return UserHoverAt(ScreenToClient(w->WindowRectOnScreen().Center()));
}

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
        if (scrollCode >= 0) {
            const bool vertical = (target->style & TBS_VERT) != 0;
            target->parent->Send(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(scrollCode, target->position),
                                 reinterpret_cast<LPARAM>(target));
            return true;
        }
    }
    const LRESULT code = target->Send(WM_GETDLGCODE, static_cast<WPARAM>(virtualKey));
    const bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
    if (!wantsAll && (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE || virtualKey == VK_TAB)) {
        if (virtualKey == VK_ESCAPE)
            return UserCancel();
        if (virtualKey == VK_RETURN) {
            if (target->kind == EKind::Button && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
                target->NotifyParent(BN_CLICKED);
            else
                Send(WM_COMMAND, MAKEWPARAM(defaultId, BN_CLICKED), reinterpret_cast<LPARAM>(Control(defaultId)));
        }
        return true;
    }
    target->Send(WM_KEYDOWN, static_cast<WPARAM>(virtualKey));
    if (virtualKey == VK_SPACE || virtualKey == VK_RETURN || virtualKey == VK_BACK ||
        (virtualKey >= 0x30 && virtualKey <= 0x5A))
        target->Send(WM_CHAR, static_cast<WPARAM>(virtualKey));
    target->Send(WM_KEYUP, static_cast<WPARAM>(virtualKey));
    return true;
}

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
    w->clickedColumn = column;
    w->NotifyParentHdr(LVN_COLUMNCLICK);
    return true;
}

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
        if (cells.size() <= static_cast<size_t>(column))
            cells.resize(static_cast<size_t>(column) + 1);
        ListCell& cell = cells[column];
        // The choice the cell shows (none: the first is next).
        int shown = -1;
        for (size_t i = 0; i < choices.size() && shown < 0; ++i)
            if (choices[i].image == cell.image && choices[i].text.EqualExact(cell.text.view()))
                shown = static_cast<int>(i);
        const auto& next = choices[static_cast<size_t>(shown + 1) % choices.size()];
        cell.text = next.text;
        cell.image = next.image;
        w->Invalidate();
    }
    return UserSelectRows(controlId, {row});
}

void DialogWindow::UserAdvanceClock(int milliseconds)
{
    // The dialog's timers and those of its pages. Timers may be killed or added by their own
    // handlers: they are found again by id after every firing.
    std::vector<DialogWindow*> dialogs{this};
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
            t->elapsed += milliseconds;
            int firings = 0;
            while ((t = find()) && t->elapsed >= t->interval && firings < 10000 && !ended) {
                t->elapsed -= t->interval;
                ++firings;
                timed->Send(WM_TIMER, timerId);
            }
        }
    }
}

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

bool DialogWindow::UserCancel()
{
    Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(Control(IDCANCEL)));
    return true;
}

}  // namespace ui
