/*
 * Supplies integer types, constants and small constexpr helpers, so message code builds without
 * the platform's own headers. A message is a UINT with two pointer-sized arguments; the MAKE
 * helpers pack two 16-bit halves into one of them, and the word and coordinate readers take them
 * out again. Richer notifications pass a pointer to a structure that starts with an NMHDR. The
 * enumerations are unscoped, so including the real Windows headers alongside would clash, because
 * those define the same names as macros.
 */
#pragma once
// The Win32 vocabulary of the headless window runtime: message numbers, notification codes, styles
// and the small value types. Numbers are Win32's, so code written against them reads as it did.

#include <cstdint>

namespace ui {

using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = uint32_t;

// Red lands in the lowest byte and blue in the third: RGB(255, 128, 0) is 0x000080FF. Masking
// drops higher bits, so 256 becomes 0 instead of carrying into the next colour.
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// The masks keep a negative half from spilling into the other one: MAKEWPARAM(-1, 2) is
// 0x0002FFFF. The shift is done in the unsigned type, since a high half of 0x8000 or more would
// not fit a shifted int.
constexpr WPARAM MAKEWPARAM(int low, int high) { return (static_cast<WPARAM>(high & 0xFFFF) << 16) | (low & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int low, int high) { return static_cast<LPARAM>(MAKEWPARAM(low, high)); }
constexpr int LOWORD(uintptr_t v) { return static_cast<int>(v & 0xFFFF); }
// Answers 0 to 65535 and never a negative number: a code of -2 packed as the high half comes back
// as 65534.
constexpr int HIWORD(uintptr_t v) { return static_cast<int>((v >> 16) & 0xFFFF); }
// The cast to int16_t restores the sign, so 0xFFFF reads as -1. Points left of or above the client
// origin depend on this; LOWORD would turn them into large positive values.
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<int16_t>(l & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<int16_t>((l >> 16) & 0xFFFF); }

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Half-open: {10, 10, 30, 20} is 20 wide and 10 high and covers x from 10 to 29. Nothing orders
// the edges, so Width and Height can be negative; IsEmpty counts such a rectangle as empty.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Win32 rule: the right and bottom edges are outside.
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void Offset(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    // Negative amounts shrink, without a stop at zero: {0, 0, 10, 10} inflated by -6 becomes {6,
    // 6, 4, 4}, which IsEmpty reports as empty.
    void Inflate(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    Point TopLeft() const { return {left, top}; }
    Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Messages.
enum : UINT {
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A,
    WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D,
    WM_GETTEXTLENGTH = 0x000E,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_ERASEBKGND = 0x0014,
    WM_SHOWWINDOW = 0x0018,
    WM_SETCURSOR = 0x0020,
    WM_DRAWITEM = 0x002B,
    WM_HELP = 0x0053,
    WM_NOTIFY = 0x004E,
    WM_GETDLGCODE = 0x0087,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_TIMER = 0x0113,
    WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115,
    WM_CTLCOLORSTATIC = 0x0138,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MBUTTONDBLCLK = 0x0209,
    WM_MOUSEWHEEL = 0x020A,
    WM_MOUSELEAVE = 0x02A3,
    WM_THEMECHANGED = 0x031A,
    WM_USER = 0x0400,
    DM_GETDEFID = WM_USER + 0,
    DM_SETDEFID = WM_USER + 1,
    WM_REFLECT_BASE = 0xBC00,
};

// Button messages and styles.
enum : UINT {
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    BM_GETSTATE = 0x00F2,
    BM_SETSTATE = 0x00F3,
    BM_SETSTYLE = 0x00F4,
    BM_CLICK = 0x00F5,
};
enum : uint32_t {
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_3STATE = 0x5,
    BS_AUTO3STATE = 0x6,
    BS_GROUPBOX = 0x7,
    BS_AUTORADIOBUTTON = 0x9,
    BS_OWNERDRAW = 0xB,
    // The button types are numbers in the low four bits, not flags: BS_AUTOCHECKBOX (3) contains
    // the bits of BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2). Mask with this and compare for
    // equality.
    BS_TYPEMASK = 0xF,
};
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4, BST_FOCUS = 8 };

constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_DISABLED = 0x08000000;
constexpr uint32_t WS_GROUP = 0x00020000;
constexpr uint32_t WS_TABSTOP = 0x00010000;
// From here on the low bits are reused by control kind: 0x2 is SS_RIGHT, CBS_DROPDOWN, TCS_BOTTOM
// and TBS_VERT. Check the window's kind before testing them.
constexpr uint32_t SS_LEFT = 0x0;
constexpr uint32_t SS_CENTER = 0x1;
constexpr uint32_t SS_RIGHT = 0x2;
constexpr uint32_t SS_ICON = 0x3;
constexpr uint32_t SS_BITMAP = 0xE;
constexpr uint32_t SS_NOPREFIX = 0x80;
constexpr uint32_t SS_NOTIFY = 0x100;
constexpr uint32_t ES_MULTILINE = 0x4;
constexpr uint32_t ES_READONLY = 0x800;
constexpr uint32_t ES_PASSWORD = 0x20;
constexpr uint32_t ES_AUTOHSCROLL = 0x80;
constexpr uint32_t CBS_DROPDOWN = 0x2;
constexpr uint32_t CBS_DROPDOWNLIST = 0x3;
constexpr uint32_t LBS_MULTIPLESEL = 0x8;
constexpr uint32_t LBS_EXTENDEDSEL = 0x800;
constexpr uint32_t TCS_BOTTOM = 0x2;
constexpr uint32_t TCS_VERTICAL = 0x80;
constexpr uint32_t TBS_VERT = 0x2;
constexpr uint32_t SBS_VERT = 0x1;

// Notification codes.
enum : int {
    // Codes are unique only within one kind of sender: 1 is CBN_SELCHANGE, LBN_SELCHANGE and
    // STN_DBLCLK. One switch cannot hold two of those as case labels, so settle the sender first.
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_EDITCHANGE = 5,
    CBN_SELENDOK = 9,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    STN_CLICKED = 0,
    STN_DBLCLK = 1,
    NM_CLICK = -2,
    NM_DBLCLK = -3,
    NM_RCLICK = -5,
    TCN_SELCHANGE = -551,
    TCN_SELCHANGING = -552,
    LVN_ITEMCHANGED = -101,
    LVN_COLUMNCLICK = -108,
    TVN_SELCHANGED = -402,
    TVN_ITEMEXPANDED = -406,
};

// Combo box and list box messages.
enum : UINT {
    EM_SETSEL = 0x00B1,
    EM_SETREADONLY = 0x00CF,
    CB_ADDSTRING = 0x0143,
    CB_DELETESTRING = 0x0144,
    CB_GETCOUNT = 0x0146,
    CB_GETCURSEL = 0x0147,
    CB_GETLBTEXT = 0x0148,
    CB_GETLBTEXTLEN = 0x0149,
    CB_INSERTSTRING = 0x014A,
    CB_RESETCONTENT = 0x014B,
    CB_FINDSTRINGEXACT = 0x0158,
    CB_SETCURSEL = 0x014E,
    CB_GETITEMDATA = 0x0150,
    CB_SETITEMDATA = 0x0151,
    LB_ADDSTRING = 0x0180,
    LB_INSERTSTRING = 0x0181,
    LB_DELETESTRING = 0x0182,
    LB_RESETCONTENT = 0x0184,
    LB_SETSEL = 0x0185,
    LB_SETCURSEL = 0x0186,
    LB_GETSEL = 0x0187,
    LB_GETCURSEL = 0x0188,
    LB_GETCOUNT = 0x018B,
    TCM_GETCURSEL = 0x130B,
    TCM_SETCURSEL = 0x130C,
    TCM_GETITEMCOUNT = 0x1304,
};
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT LB_ERR = -1;

// Dialog codes.
constexpr LRESULT DLGC_WANTARROWS = 0x1;
constexpr LRESULT DLGC_WANTTAB = 0x2;
constexpr LRESULT DLGC_WANTALLKEYS = 0x4;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x10;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x20;
constexpr LRESULT DLGC_RADIOBUTTON = 0x40;
constexpr LRESULT DLGC_WANTCHARS = 0x80;
constexpr LRESULT DLGC_STATIC = 0x100;
constexpr LRESULT DLGC_BUTTON = 0x2000;
constexpr int DC_HASDEFID = 0x534B;

enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Virtual keys.
enum : int {
    // Key numbers, not characters: VK_DELETE (0x2E) equals '.' and VK_PRIOR (0x21) equals '!', so
    // a WM_CHAR value must not be compared with these.
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
};

// System cursors (the ids the runtime records; plug-in cursor resources keep their own ids).
enum : int {
    IDC_ARROW = 32512,
    IDC_IBEAM = 32513,
    IDC_CROSS = 32515,
    IDC_SIZEALL = 32646,
    IDC_SIZEWE = 32644,
    IDC_SIZENS = 32645,
    IDC_HAND = 32649,
};

// System colours (GetSysColor indexes).
enum : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
};
COLORREF GetSysColor(int index);

struct NMHDR {
    void* hwndFrom = nullptr;
    uintptr_t idFrom = 0;
    int code = 0;
};

// A click on a list view: the row and the point (client coordinates of the list) it hit.
struct NMITEMACTIVATE {
    // Must stay the first member: the notification is passed as the address of its header, and the
    // receiver casts that back to the whole structure.
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    Point ptAction;
};

// A tree item expanded or collapsed: the action (TVE_EXPAND, TVE_COLLAPSE) and the item.
enum : UINT { TVE_COLLAPSE = 0x1, TVE_EXPAND = 0x2 };
// Item states of a tree: the caret (focused and selected, one item of the tree), the drop target and the
// mark (bold).
enum : UINT { TVIS_FOCUSED = 0x1, TVIS_SELECTED = 0x2, TVIS_DROPHILITED = 0x8, TVIS_BOLD = 0x10 };
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    intptr_t item = 0;
};

// List views: extended styles, column formats, item states, search and hit-test flags.
constexpr uint32_t LVS_EX_FULLROWSELECT = 0x20;
constexpr uint32_t LVS_SINGLESEL = 0x4;
enum : int { LVCFMT_LEFT = 0x0 };
enum : UINT { LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2 };
enum : UINT { LVNI_ALL = 0x0, LVNI_SELECTED = 0x2 };
enum : UINT { LVFI_STRING = 0x2, LVFI_WRAP = 0x20 };
// LVHT_ONITEM joins several bits (0x2, 0x4 and 0x8), so test it with a bitwise and, not for
// equality.
enum : UINT { LVHT_NOWHERE = 0x1, LVHT_ONITEM = 0xE };
// The list view's look: a header of this height, then rows of this height from the top row on.
constexpr int kListHeaderHeight = 20;
// Row r starts at y = kListHeaderHeight + (r - topRow) * kListRowHeight: with topRow 0, row 2
// covers 56 to 73. Going back from y, test for the header first, since (19 - 20) / 18 truncates to
// 0 and would look like the first row.
constexpr int kListRowHeight = 18;

}  // namespace ui
