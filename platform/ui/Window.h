#pragma once
// The window and control core shared by both dialog flavours. A Window has an id, a kind, style bits,
// a rectangle, text (8-bit), enabled and visible state and the state of its control kind. Messages go
// to the window's client (the framework's window object or a layout dialog), which hands what it does
// not handle to DefaultProc, the built-in behaviour of the control.
//
// Rectangles: a child's rectangle is in its parent's client coordinates; a dialog's rectangle is its
// window rectangle in screen coordinates. Non-client insets are fixed: dialogs have a border of
// kFrameBorder pixels on every side and a caption of kCaptionHeight pixels above the client area, so
// the client area starts kFrameBorder + kCaptionHeight pixels below the window's top. Controls have no
// non-client area.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/TXString.h"
#include "ui/Canvas.h"
#include "ui/Win32.h"

namespace ui {

constexpr int kFrameBorder = 3;
constexpr int kCaptionHeight = 18;
// A closed drop-down combo box is one line high: the height a template or a move gives it is the
// extent of its dropped list.
constexpr int kComboBoxHeight = 20;

enum class EKind {
    Dialog,
    Button,
    Edit,
    ComboBox,
    ListBox,
    ListView,
    TreeView,
    Slider,
    ScrollBar,
    TabControl,
    Static,
    Picture,
    GroupBox,
    Custom,
};

const char* KindName(EKind kind);
bool ParseKind(std::string_view name, EKind& kind);

class Window;
class DialogWindow;
class DialogAutomation;

// The object a window hands its messages to.
// Called as any window is destroyed (after its client was told), so framework objects bound to a
// window without being its client can forget it.
void SetWindowDestroyedHook(void (*hook)(Window& window));

class WindowClient {
public:
    virtual ~WindowClient() = default;
    // Handles a message; hands what it does not handle to window.DefaultProc.
    virtual LRESULT WindowProc(Window& window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // A notification the window sent to its parent, offered to the window's own client first
    // (reflection). True when handled: the parent then does not see it.
    virtual bool OnChildNotify(Window& /*window*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                               LRESULT* /*result*/) { return false; }
    // Every mouse move over a top-level window or its children, in screen coordinates (help texts).
    virtual void OnMouseFilter(Window& /*window*/, Point /*screenPoint*/) {}
    // The window is being destroyed; the client must forget it.
    virtual void WindowDestroyed(Window& /*window*/) {}
};

struct ListEntry {
    TXString text;
    intptr_t data = 0;
    int image = -1;
    bool selected = false;  // list boxes with multiple selection
    bool enabled = true;    // tabs
};

// A cell's own tool tip (list browsers of layout dialogs), main and secondary text.
struct ListCellTip {
    TXString main;
    TXString secondary;
};

struct ListCell {
    TXString text;
    int image = 0;
    int32_t data = 0;
    COLORREF textColor = 0;  // of unselected rows; black unless set
    // Few cells have a tip of their own and a long list holds many cells: the tip is kept apart, shared
    // by copies of the cell (it is replaced, never changed).
    std::shared_ptr<const ListCellTip> tip;

    const TXString& ToolTip() const { return tip ? tip->main : NoText(); }
    const TXString& ToolTipSecondary() const { return tip ? tip->secondary : NoText(); }

private:
    static const TXString& NoText()
    {
        static const TXString empty;
        return empty;
    }
};

struct ListImageChoice {
    TXString text;
    int image = 0;
    int secondImage = 0;
    int32_t value = 0;
};

struct ListColumn {
    TXString header;
    int width = 90;
    int controlKind = 1;
    int displayKind = 2;
    int sortState = 0;  // 1 ascending, -1 descending, 0 unsorted
    std::vector<ListImageChoice> choices;
};

struct ListRow {
    std::vector<ListCell> cells;
    bool selected = false;
    bool focused = false;  // list views of framework dialogs
};

struct TreeNode {
    intptr_t handle = 0;  // 1, 2, ... in creation order
    intptr_t parent = 0;  // 0 for the root level
    TXString text;
    intptr_t data = 0;
    // The image shown while not selected and while selected (-1 none).
    int image = -1;
    int selectedImage = -1;
    bool expanded = false;
    bool marked = false;
};

struct WindowTimer {
    uintptr_t id = 0;
    int interval = 0;     // milliseconds
    int64_t elapsed = 0;  // since the last firing
};

class Window {
public:
    Window(EKind kind, int id, Window* parent);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Identity and common state.
    EKind kind;
    int id;
    uint32_t style = 0;
    Rect rect;
    TXString text;
    bool enabled = true;
    bool visible = true;
    Window* parent = nullptr;
    std::vector<std::unique_ptr<Window>> children;
    WindowClient* client = nullptr;
    int helpId = 0;  // help id from the template
    int textId = 0;  // string id the text came from, 0 for none
    TXString helpText;
    TXString fontName;

    // Buttons.
    int check = BST_UNCHECKED;
    bool pushed = false;
    // Edits.
    bool readOnly = false;
    int selStart = 0;
    int selEnd = 0;
    // Combo boxes, list boxes, popups, tab controls: entries and the current one (-1 none).
    std::vector<ListEntry> entries;
    int current = -1;
    // List views.
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    int sortColumn = 0;
    std::vector<TXString> imageList;  // image names
    int topRow = 0;
    bool updatesEnabled = true;
    // List browsers: the host's switches by selector, as last set.
    std::map<int, bool> listSwitches;
    // List views: LVS_EX_ extended styles.
    uint32_t extendedStyle = 0;
    // Trees.
    std::vector<TreeNode> nodes;
    intptr_t selectedNode = 0;
    // Sliders and scroll bars.
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int page = 0;
    // Sliders: a tick mark every this many positions from the minimum (0: none).
    int tickFrequency = 0;
    // Pictures and image items: the picture shown.
    TXString image;
    // Text colour and style of layout items (-1 default).
    COLORREF textColor = 0;
    bool hasTextColor = false;
    int textStyle = 0;
    bool clickable = false;
    // Layout items: the tool tip's main and secondary text.
    TXString toolTip;
    TXString toolTipSecondary;
    // Layout items: which edges follow the dialog's edges (1 left, 2 right, 4 top, 8 bottom).
    int edgeBinding = 0;
    // List views: the column whose header was clicked last.
    int clickedColumn = -1;

    // Painting: the display list of the last paint and the invalidations since.
    std::vector<DrawOp> lastPaint;
    std::vector<Rect> invalidations;
    // What was drawn into the window outside its paint, through a context the drawing obtained (a
    // mark that follows the mouse): shown over the last paint until the next paint replaces it.
    RecordingCanvas overlay;
    bool tracksMouseLeave = false;

    // Tree.
    Window* AddChild(std::unique_ptr<Window> child);
    // The first descendant with the id; null when none. Controls of nested dialogs (pages) are found
    // only with intoPages, after the window's own.
    Window* FindDescendant(int id, bool intoPages = false) const;
    DialogWindow* OwningDialog();
    Window* TopLevel();
    bool IsVisibleOnScreen() const;
    bool IsEnabledOnScreen() const;

    // Geometry.
    Point ClientOriginOnScreen() const;
    Rect WindowRectOnScreen() const;
    Rect ClientRect() const;  // (0, 0, width, height) of the client area
    // Moves and sizes the window as a template or a move asks (a closed drop-down keeps its height).
    void Place(const Rect& r);
    Point ScreenToClient(Point p) const;
    Point ClientToScreen(Point p) const;
    // The deepest visible child under a point in this window's client coordinates (this when none).
    // Transparent statics and group boxes are skipped unless they notify.
    Window* ChildAt(Point clientPoint);

    // Messages.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queued on the top-level window; runs after the current handler.
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The built-in behaviour of the window's kind.
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND to the parent (offered to this window's client first).
    LRESULT NotifyParent(int code);
    // WM_NOTIFY to the parent with a header of this window and the code.
    LRESULT NotifyParentHdr(int code);
    // The same with a larger notification that starts with its header (filled in here).
    LRESULT NotifyParentWith(NMHDR& header, int code);

    // Painting: runs WM_PAINT into a recording canvas and keeps the display list; the overlay goes.
    const std::vector<DrawOp>& Paint();
    // Paints the window's built-in look (controls of every kind) into a canvas.
    void PaintDefault(Canvas& canvas);
    Canvas* paintCanvas = nullptr;  // set while WM_PAINT runs
    void Invalidate(const Rect* area = nullptr);

    // Entries.
    int AddEntry(const TXString& text, intptr_t data = 0);
    int InsertEntry(int index, const TXString& text, intptr_t data = 0);
    int FindEntryExact(const TXString& text) const;
    // Radio buttons of this button's group (WS_GROUP starts a group).
    std::vector<Window*> RadioGroup();

    // Hook for tests and the transcript: the state of the control in one line (UTF-8).
    std::string DescribeState() const;
    // A password edit shows, paints and describes every character as "*"; its text stays as typed.
    bool IsPassword() const;
    TXString ShownText() const;
    // What a label, group or button shows and names to the automation: "&&" is one "&", and a single
    // "&" marks the mnemonic's letter and is not shown (a static with SS_NOPREFIX shows its text as it
    // is). Other kinds answer their text.
    TXString ShownLabel() const;

    // The dialog this window is by its real type: a window whose kind merely says dialog is none.
    virtual DialogWindow* AsDialog() { return nullptr; }
    const DialogWindow* AsDialog() const { return const_cast<Window*>(this)->AsDialog(); }

private:
    // Parts of DefaultProc: each answers the result of the messages it handles, nothing for others.
    std::optional<LRESULT> EntryMessage(UINT message, WPARAM wParam, LPARAM lParam);   // lists, combos, tabs
    std::optional<LRESULT> ButtonMessage(UINT message, WPARAM wParam, LPARAM lParam);  // BM_ messages
    std::optional<LRESULT> InputMessage(UINT message, WPARAM wParam, LPARAM lParam);   // mouse and keys
    void PaintMessage();
    void PaintOwnerDrawn();
    void PaintStatic();
    LRESULT DialogCode() const;
};

// WM_DRAWITEM of owner-drawn controls (lParam points at it).
enum : uint32_t { ODS_SELECTED = 0x1, ODS_DISABLED = 0x4, ODS_FOCUS = 0x10, ODS_NOFOCUSRECT = 0x200 };
struct DRAWITEMSTRUCT {
    int CtlID = 0;
    uint32_t itemState = 0;
    Window* hwndItem = nullptr;
    Canvas* canvas = nullptr;
    Rect rcItem;
};

// WM_CTLCOLORSTATIC: what a static asks its parent (and, reflected, its own object) before it paints.
struct CtlColor {
    COLORREF textColor = 0;
    bool hasTextColor = false;
    bool underline = false;
    bool transparent = false;
    bool handled = false;
};

// A top-level window: framework dialogs, layout dialogs, modeless windows.
class DialogWindow : public Window {
public:
    explicit DialogWindow(int templateId = 0);
    ~DialogWindow() override;
    DialogWindow* AsDialog() override { return this; }
    // What the host drives the dialog through.
    IDialogAutomation& Automation();

    int templateId = 0;
    Window* owner = nullptr;  // the window it was opened over (not its parent: dialogs are top-level)
    TXString className;  // the class of the dialog object, for the driver and the transcript
    int defaultId = IDOK;
    bool modal = false;
    bool ended = false;
    intptr_t result = 0;
    Window* focus = nullptr;
    Window* hover = nullptr;
    Window* capture = nullptr;  // the window that gets every mouse message while it holds the capture
    Point mouse{-1, -1};  // the last mouse position, in screen coordinates
    std::vector<WindowTimer> timers;
    // Accesses to controls the dialog does not have, and other faults of the code that drove it.
    std::vector<std::string> diagnostics;
    // What a user would have noticed besides the controls (beeps, opened links); for the transcript.
    std::vector<std::string> notes;

    void EndDialog(intptr_t code);
    void Diagnose(const std::string& message);
    void ReportMissingControl(int controlId, const char* operation);
    // What a user can reach: the dialog's controls, then those of its pages.
    Window* Control(int controlId) { return FindDescendant(controlId, true); }
    void SetFocus(Window* window);

    // Posted messages: queued here, run when the outermost dispatch ends.
    struct Posted {
        Window* target;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::deque<Posted> posted;
    int dispatchDepth = 0;
    void PumpPosted();
    // Removes posted messages for a window that goes away.
    void ForgetWindow(Window* window);

    // What a user does. Each answers false (with a diagnostic saying why) when the control is missing,
    // hidden or disabled or cannot take the value (text into a list, a popup entry it lacks), since a
    // user could not do it; the notifications of the control follow otherwise.
    bool UserSetText(int controlId, const TXString& text);
    bool UserClick(int controlId);
    bool UserDoubleClick(int controlId, int index = -1);
    // A tree's node (by index) opened or closed as a click on its button does; its parent hears of it.
    bool UserExpand(int controlId, int index, bool expand);
    bool UserCheck(int controlId, int state);
    bool UserSelect(int controlId, int index);
    bool UserSelectText(int controlId, const TXString& text);
    bool UserSelectRows(int controlId, const std::vector<int>& rows);
    bool UserSelectTab(int controlId, int index);
    bool UserSetPosition(int controlId, int position);
    bool UserHover(int controlId);
    bool UserHoverAt(Point clientPoint);
    bool UserClickAt(Point clientPoint);
    // The halves of a click, for dragging: with hovers between them the mouse moves with the button down.
    bool UserPressAt(Point clientPoint);
    bool UserReleaseAt(Point clientPoint);
    // At client pixels of a control (0: the dialog): a click of a button (0 left, 1 right, 2 double,
    // 3 middle), a drag with the left or middle button held, a turn of the wheel.
    bool UserPointAt(int controlId, Point point, int button);
    bool UserDragAt(int controlId, Point from, Point to, int button);
    bool UserWheelAt(int controlId, Point point, int delta);
    bool UserKey(int controlId, int virtualKey);
    bool UserClickColumnHeader(int controlId, int column);
    // A click on one cell: an image column shows its next image choice (a check column toggles), then
    // the row is selected as by any click on it.
    bool UserClickCell(int controlId, int row, int column);
    void UserAdvanceClock(int milliseconds);
    bool UserOK();
    bool UserCancel();

private:
    std::unique_ptr<DialogAutomation> fAutomation;
    Window* UsableControl(int controlId, const char* action);
    void SendMouse(Window* target, UINT message, Point screenPoint);
};

// The screen position of the last mouse message the runtime sent (the headless cursor).
void NoteCursorPosition(Point screen);
Point LastCursorPosition();

}  // namespace ui
