// Painting of owner-drawn, static and message windows; the messages a window answers itself.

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

}  // namespace ui
