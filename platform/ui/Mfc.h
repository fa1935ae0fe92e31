#pragma once
// Stand-ins for the class library's window classes over the headless window core: CWnd with message
// maps, CDialog with modal and modeless runs, the control wrappers, CDC over a Canvas, bitmaps, image
// lists and popup menus.
//
// Message maps: each class that handles messages calls BeginMessageMap() once in its constructor and
// then adds its entries. Entries of the most derived class are searched first; within one class in
// the order they were added; the first entry that matches handles the message.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/TXString.h"
#include "ui/Canvas.h"
#include "ui/Window.h"

using ui::COLORREF;
using ui::LPARAM;
using ui::LRESULT;
using ui::UINT;
using ui::WPARAM;
using HWND = ui::Window*;

struct CPoint : ui::Point {
    CPoint() = default;
    CPoint(int px, int py) : ui::Point{px, py} {}
    CPoint(ui::Point p) : ui::Point(p) {}
};

struct CSize : ui::Size {
    CSize() = default;
    CSize(int w, int h) : ui::Size{w, h} {}
};

struct CRect : ui::Rect {
    CRect() = default;
    CRect(int l, int t, int r, int b) : ui::Rect{l, t, r, b} {}
    CRect(ui::Rect r) : ui::Rect(r) {}
    CRect(CPoint p, CSize s) : ui::Rect{p.x, p.y, p.x + s.cx, p.y + s.cy} {}
    bool PtInRect(CPoint p) const { return Contains(p); }
    void InflateRect(int dx, int dy) { Inflate(dx, dy); }
    void DeflateRect(int dx, int dy) { Inflate(-dx, -dy); }
    void OffsetRect(int dx, int dy) { Offset(dx, dy); }
    CPoint CenterPoint() const { return Center(); }
    void SetRectEmpty() { left = top = right = bottom = 0; }
};

// Show commands, redraw flags and other small constants of the class library.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };
enum : UINT { RDW_INVALIDATE = 0x1, RDW_INTERNALPAINT = 0x2, RDW_ERASE = 0x4, RDW_UPDATENOW = 0x100 };
enum : UINT { SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_FRAMECHANGED = 0x20 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : UINT { MF_STRING = 0x0, MF_BYCOMMAND = 0x0, MF_UNCHECKED = 0x0, MF_GRAYED = 0x1, MF_DISABLED = 0x2, MF_CHECKED = 0x8,
              MF_POPUP = 0x10, MF_BYPOSITION = 0x400, MF_SEPARATOR = 0x800 };
enum : UINT { TPM_LEFTALIGN = 0x0, TPM_RETURNCMD = 0x100, TPM_NONOTIFY = 0x80 };
enum : UINT { BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
              EDGE_RAISED = 0x5, EDGE_SUNKEN = 0xA };
enum : UINT { BF_RECT = 0xF, BF_SOFT = 0x1000, BF_MIDDLE = 0x800 };
enum : UINT { DFC_BUTTON = 4, DFCS_BUTTONPUSH = 0x10, DFCS_PUSHED = 0x200, DFCS_HOT = 0x1000 };
enum : UINT { SRCCOPY = 0x00CC0020, SRCAND = 0x008800C6, SRCINVERT = 0x00660046 };

class CWnd;
class CDC;

// One entry of a message map.
struct MessageMapEntry {
    enum class EType { Message, Command, CommandRange, Notify, ReflectCommand, ReflectNotify, ReflectMessage };
    EType type = EType::Message;
    UINT message = 0;
    int firstId = 0;
    int lastId = 0;
    int code = 0;
    std::function<LRESULT(WPARAM, LPARAM)> onMessage;       // Message, ReflectMessage
    std::function<void(int id)> onCommand;                   // Command, CommandRange, ReflectCommand
    std::function<void(ui::NMHDR*, LRESULT*)> onNotify;      // Notify, ReflectNotify
};

class CWnd : public ui::WindowClient {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd != nullptr; }

    // Binding to windows.
    bool Attach(HWND window);
    HWND Detach();
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(int controlId, CWnd* parent);
    virtual void PreSubclassWindow() {}
    // The permanent object of a window, else a temporary one that lives until the temporary maps are
    // cleaned (AfxUnlockTempMaps with deletion); null for a null window.
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);

    // Relations.
    CWnd* GetDlgItem(int controlId) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    ui::DialogWindow* GetDialogWindow() const;

    // Text.
    void SetWindowText(const TXString& text);
    TXString GetWindowText() const;
    void GetWindowText(TXString& text) const { text = GetWindowText(); }
    int GetWindowTextLength() const;
    void SetDlgItemText(int controlId, const TXString& text);
    TXString GetDlgItemText(int controlId) const;

    // State.
    bool EnableWindow(bool enable = true);  // answers whether it was disabled
    bool IsWindowEnabled() const;
    bool ShowWindow(int command);  // answers whether it was visible
    bool IsWindowVisible() const;
    uint32_t GetStyle() const;
    bool ModifyStyle(uint32_t remove, uint32_t add, UINT flags = 0);
    CWnd* SetFocus();
    // While a window holds the capture, every mouse message of its dialog goes to it.
    void SetCapture();
    // Gives the capture back when this window holds it.
    void ReleaseCapture();
    bool HasCapture() const;
    CWnd* GetFocus() const;  // focus within this window's dialog
    void CheckDlgButton(int controlId, int state);
    int IsDlgButtonChecked(int controlId) const;

    // Geometry.
    void GetWindowRect(CRect* rect) const;
    void GetClientRect(CRect* rect) const;
    void ScreenToClient(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    void MoveWindow(const CRect& rect, bool repaint = true);
    bool SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);

    // Painting.
    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect* rect, bool erase = true);
    void UpdateWindow();
    bool RedrawWindow(const CRect* rect = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int controlId, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    uintptr_t SetTimer(uintptr_t timerId, UINT milliseconds);
    bool KillTimer(uintptr_t timerId);
    // TrackMouseEvent with TME_LEAVE.
    bool TrackMouseLeave();
    // Stops (and restarts) the drawing of this window.
    bool LockWindowUpdate();
    void UnlockWindowUpdate();
    virtual bool DestroyWindow();

    // ui::WindowClient
    LRESULT WindowProc(ui::Window& window, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnChildNotify(ui::Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void WindowDestroyed(ui::Window& window) override;

    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled now.
    LRESULT Default();
    // The class name the driver and the transcript use (the object's own class).
    virtual TXString GetRuntimeClassName() const;

protected:
    virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Message map building.
    void BeginMessageMap();
    void OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);
    void OnCommandId(int controlId, int code, std::function<void()> handler);
    void OnCommandRange(int firstId, int lastId, int code, std::function<void(int)> handler);
    void OnNotifyCode(int controlId, int code, std::function<void(ui::NMHDR*, LRESULT*)> handler);
    void OnReflectCommand(int code, std::function<void()> handler);
    void OnReflectNotify(int code, std::function<void(ui::NMHDR*, LRESULT*)> handler);
    void OnReflectMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);

private:
    void AddMessageMapEntry(MessageMapEntry entry);
    std::vector<std::vector<MessageMapEntry>> fMessageMap;  // most derived class first
    struct CurrentMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<CurrentMessage> fCurrent;
    friend class CDialog;
};

// The temporary window maps of the class library (per thread).
void AfxLockTempMaps();
bool AfxUnlockTempMaps(bool deleteTemps = true);
size_t AfxTempWindowCount();

class CDialog : public CWnd {
public:
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    int GetTemplateId() const { return fTemplateId; }
    CWnd* GetParentWindow() const { return fParent; }
    // Creates the dialog from its template, initialises it and runs it through the host; answers the
    // code it ended with, -1 when the template is missing.
    virtual intptr_t DoModal();
    // Modeless: creates and initialises the dialog and announces it to the host.
    bool Create(int templateId = 0, CWnd* parent = nullptr);
    void EndDialog(intptr_t result);
    bool DestroyWindow() override;

    virtual bool OnInitDialog() { return true; }
    virtual void OnOK();
    virtual void OnCancel();

protected:
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool CreateDialogWindow();
    void DestroyDialogWindow();

    int fTemplateId;
    CWnd* fParent;
    std::unique_ptr<ui::DialogWindow> fDialogWindow;
};

// Control wrappers. Each works on the window it is attached to.
class CButton : public CWnd {
public:
    int GetCheck() const { return static_cast<int>(SendMessage(ui::BM_GETCHECK)); }
    void SetCheck(int state) { SendMessage(ui::BM_SETCHECK, static_cast<WPARAM>(state)); }
    int GetState() const { return static_cast<int>(SendMessage(ui::BM_GETSTATE)); }
    void SetState(bool pushed) { SendMessage(ui::BM_SETSTATE, pushed ? 1 : 0); }
    uint32_t GetButtonStyle() const { return GetStyle() & 0xFF; }
    void SetButtonStyle(uint32_t style, bool redraw = true) { SendMessage(ui::BM_SETSTYLE, style, redraw ? 1 : 0); }
    virtual void DrawItem(ui::DRAWITEMSTRUCT* /*item*/) {}
    bool OnChildNotify(ui::Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CStatic : public CWnd {
public:
    void SetImage(const TXString& picture);
};

class CEdit : public CWnd {
public:
    void SetSel(int start, int end) { SendMessage(ui::EM_SETSEL, static_cast<WPARAM>(start), end); }
    void SetReadOnly(bool readOnly = true) { SendMessage(ui::EM_SETREADONLY, readOnly ? 1 : 0); }
};

class CComboBox : public CWnd {
public:
    int AddString(const TXString& text);
    int InsertString(int index, const TXString& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    TXString GetLBText(int index) const;
    int FindStringExact(const TXString& text) const;
    intptr_t GetItemData(int index) const;
    int SetItemData(int index, intptr_t data);
};

class CListBox : public CComboBox {};

class CImageList {
public:
    bool Create(int width, int height, UINT flags, int initial, int grow);
    int Add(const TXString& picture);
    int GetImageCount() const { return static_cast<int>(fImages.size()); }
    const TXString& GetImage(int index) const;
    bool Draw(CDC* dc, int index, CPoint at, UINT style) const;
    bool IsCreated() const { return fCreated; }
    CSize GetImageSize() const { return {fWidth, fHeight}; }

private:
    std::vector<TXString> fImages;
    int fWidth = 16;
    int fHeight = 16;
    bool fCreated = false;
};

struct TCITEM {
    TXString text;
    int image = -1;
    intptr_t lParam = 0;
};

class CTabCtrl : public CWnd {
public:
    int InsertItem(int index, const TXString& text, int image = -1, intptr_t data = 0);
    bool GetItem(int index, TCITEM* item) const;
    bool SetItemData(int index, intptr_t data);
    // A tab a user cannot pick: the host draws it grey and refuses a click on it.
    bool EnableItem(int index, bool enabled);
    bool DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    // Tabs lie in a row at the top (bottom with TCS_BOTTOM); each is 8 pixels per character plus 12 wide and 20 high.
    bool GetItemRect(int index, CRect* rect) const;
    int HitTest(CPoint clientPoint) const;
    void AdjustRect(bool larger, CRect* rect) const;
    CImageList* GetImageList() const { return fImageList; }
    CImageList* SetImageList(CImageList* list);

private:
    CImageList* fImageList = nullptr;
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, bool redraw = false);
    int GetPos() const;
    void SetPos(int position);
    // A tick mark every `frequency` positions from the minimum; 0 or less: none.
    void SetTicFreq(int frequency);
};

class CScrollBar : public CSliderCtrl {};

struct LVFINDINFO {
    UINT flags = 0;  // LVFI_STRING, LVFI_WRAP
    TXString psz;
};

class CListCtrl : public CWnd {
public:
    int InsertColumn(int column, const TXString& header, int format = 0, int width = 90);
    int InsertItem(int row, const TXString& text);
    bool SetItemText(int row, int column, const TXString& text);
    TXString GetItemText(int row, int column) const;
    // Copies at most length - 1 bytes of the cell's text, NUL-terminated; answers the bytes copied.
    int GetItemText(int row, int column, char* buffer, int length) const;
    int GetItemCount() const;
    bool DeleteAllItems();
    int GetNextSelected(int after) const;  // -1 when none
    bool SetItemSelected(int row, bool selected);

    uint32_t GetExtendedStyle() const;
    uint32_t SetExtendedStyle(uint32_t style);  // answers the previous style
    // LVIS_SELECTED and LVIS_FOCUSED under the mask.
    UINT GetItemState(int row, UINT mask) const;
    bool SetItemState(int row, UINT state, UINT mask);
    // The next row after start (-1: from the top) with all the flags (LVNI_SELECTED); -1 when none.
    int GetNextItem(int start, UINT flags) const;
    UINT GetSelectedCount() const;
    // Scrolls so that the row is fully visible.
    bool EnsureVisible(int row, bool partialOK);
    // The row whose text (column 0) equals the text ignoring case, searched after start (-1: from the
    // top); with LVFI_WRAP the search goes on from the top. -1 when none.
    int FindItem(const LVFINDINFO* info, int start = -1) const;
    // The row under a point of the list's client area, -1 when none.
    int HitTest(CPoint point, UINT* flags = nullptr) const;
};

using HTREEITEM = intptr_t;
constexpr HTREEITEM TVI_ROOT = 0;
constexpr HTREEITEM TVI_LAST = -2;

class CTreeCtrl : public CWnd {
public:
    HTREEITEM InsertItem(const TXString& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    TXString GetItemText(HTREEITEM item) const;
    bool SetItemData(HTREEITEM item, intptr_t data);
    intptr_t GetItemData(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    bool SelectItem(HTREEITEM item);
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    bool Expand(HTREEITEM item, bool expand = true);
    bool SetItemImage(HTREEITEM item, int image, int selectedImage);
    bool GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    // The tree keeps the mark (TVIS_BOLD) per item and one caret, selected and focused at once (clearing
    // either state of the caret's item clears the caret); it draws no drop target.
    bool SetItemState(HTREEITEM item, UINT state, UINT mask);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    bool IsExpanded(HTREEITEM item) const;
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    int GetCount() const;
    // Orders the children of the item (TVI_ROOT: the top level) by their texts, letter case aside;
    // items of equal text keep their order. Their own children are not sorted.
    bool SortChildren(HTREEITEM item);
};

class CMenu {
public:
    bool CreatePopupMenu();
    bool AppendMenu(UINT flags, int command = 0, const TXString& text = TXString());
    int GetMenuItemCount() const { return static_cast<int>(fEntries.size()); }
    // Answers the chosen command with TPM_RETURNCMD; otherwise posts WM_COMMAND of it to the window
    // and answers whether one was chosen.
    int TrackPopupMenu(UINT flags, int x, int y, CWnd* window);

    // A menu resource of the library: "<id>.menu" in the menu folder (see MenuResource.cpp).
    bool LoadMenu(int resourceId);
    CMenu* GetSubMenu(int position);
    bool DeleteMenu(UINT position, UINT flags);
    // The previous check state (MF_CHECKED or MF_UNCHECKED), -1 when no entry has the command.
    int CheckMenuItem(UINT command, UINT check);
    // The text of the entry with the command (MF_BYCOMMAND) or at the position; its length, 0 if none.
    int GetMenuString(UINT item, TXString& text, UINT flags) const;
    bool DestroyMenu();

private:
    struct Entry {
        UINT flags;
        int command;
        TXString text;
        std::shared_ptr<CMenu> popup;
    };
    const Entry* FindEntry(UINT item, UINT flags) const;
    std::vector<Entry> fEntries;
};
// The folder of the menu resources; tests may point it elsewhere.
void SetMenuFolder(const std::string& nativeFolder);
const std::string& MenuFolder();
// The screen position of the last mouse message the runtime dispatched.
bool GetCursorPos(CPoint* point);
// The screen size of the host environment (SM_CXSCREEN, SM_CYSCREEN); 0 for any other index.
enum { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };
int GetSystemMetrics(int index);

class CFont {
public:
    TXString faceName = "MS Sans Serif";
    int height = 8;
    bool underline = false;
};

class CBitmap {
public:
    virtual ~CBitmap() = default;
    // A bitmap resource of the library: the picture "bitmap:<id>" of the runtime's image sizes.
    bool LoadBitmap(int resourceId);
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);
    bool IsLoaded() const { return !fName.IsEmpty(); }
    const TXString& GetName() const { return fName; }
    CSize GetSize() const { return fSize; }
    void DeleteObject() { fName.Clear(); fSize = {}; }

protected:
    TXString fName;
    CSize fSize;
};

// Sizes of image resources (width, height) by name; pictures not registered are 16 x 16.
void RegisterImageSize(const TXString& name, int width, int height);
CSize ImageSize(const TXString& name);

class CDC {
public:
    CDC() = default;
    explicit CDC(ui::Canvas* canvas, ui::Rect clip = {}) : fCanvas(canvas), fClip(clip) {}
    virtual ~CDC() = default;

    ui::Canvas* GetCanvas() const { return fCanvas; }
    bool GetSafeHdc() const { return fCanvas != nullptr; }
    bool IsPrinting() const { return false; }
    // A memory context of its own: drawing is recorded and copied to a target with BitBlt.
    bool CreateCompatibleDC(CDC* target);
    int GetClipBox(CRect* rect) const;
    CPoint SetWindowOrg(int x, int y);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return fTextColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return fBkColor; }
    int SetBkMode(int mode);
    const CFont* SelectObject(const CFont* font);
    const CBitmap* SelectObject(const CBitmap* bitmap);

    void FillSolidRect(const CRect& rect, COLORREF color);
    void FrameRect(const CRect& rect, COLORREF color);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Measures with DT_CALCRECT (the rectangle shrinks to the text), draws otherwise.
    int DrawText(const TXString& text, CRect* rect, UINT flags);
    void TextOut(int x, int y, const TXString& text);
    void DrawFocusRect(const CRect& rect);
    void DrawEdge(const CRect& rect, UINT edge, UINT flags);
    void DrawFrameControl(const CRect& rect, UINT type, UINT state);
    // An icon or picture at a place, greyed when disabled.
    void DrawState(CPoint at, CSize size, const TXString& picture, bool disabled);
    void DrawPicture(const CRect& rect, const TXString& picture);
    void Themed(const CRect& rect, const TXString& themeClass, int part, int state);
    // Copies a memory context's drawing (or the selected bitmap) to this context.
    bool BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, UINT rop);

protected:
    ui::Canvas* fCanvas = nullptr;
    std::unique_ptr<ui::RecordingCanvas> fOwnCanvas;
    ui::Rect fClip;
    CPoint fOrigin;
    CPoint fPen;
    COLORREF fTextColor = 0;
    COLORREF fBkColor = ui::RGB(255, 255, 255);
    int fBkMode = OPAQUE;
    const CFont* fFont = nullptr;
    const CBitmap* fBitmap = nullptr;
    CRect Shift(const CRect& rect) const;
};

// The paint context of a window during WM_PAINT.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
};

// The class name of an object's dynamic type, without namespaces' decoration.
TXString DemangledTypeName(const std::type_info& type);
