#pragma once
// Driving a dialog of the plug-in from the host, through virtual calls only. The plug-in is loaded
// with its own copy of the window runtime; the host's copy never runs on a dialog the plug-in made.
// The plug-in's runtime implements this for each of its dialogs: it describes the dialog and its
// controls, acts on a control as a user would, paints, and ends the dialog with a result.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/TXString.h"

struct AutomationRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct AutomationPoint {
    int x = 0;
    int y = 0;
};

// A control in tree order (pages and their controls after the window that holds them).
struct AutomationControl {
    int id = 0;
    int depth = 0;      // 0 for the dialog's own controls
    std::string state;  // kind, id, text and state in one line (UTF-8), as the transcript shows it
};

// What a user can read off one control.
struct AutomationControlState {
    TXString text;                  // an edit's text; a combo box's current entry
    int check = 0;                  // BST_ state of a button
    bool enabled = false;           // as shown: false when a window above it is disabled
    bool visible = false;
    int selected = -1;              // the current entry, row or tree node; -1 none
    std::vector<int> selectedRows;  // list views and multiple-selection lists
    bool masked = false;            // a password field: its text is never shown or recorded
};

// What a user does to a control (id 0: the dialog).
struct AutomationAction {
    enum class EVerb {
        SetText,       // type text
        Click,
        DoubleClick,   // numbers[0]: the row, -1 the control
        Check,         // numbers[0]: the state the box shows after clicking
        Select,        // numbers[0]: entry, row, node or position
        SelectText,    // text: the entry's text
        SelectRows,    // numbers: the rows
        Tab,           // numbers[0]: the tab
        Sort,          // numbers[0]: the column whose header is clicked
        Hover,
        HoverAt,       // numbers: x y in the dialog's client coordinates
        ClickAt,       // numbers: x y in the dialog's client coordinates
        Key,           // numbers[0]: the virtual key
        Clock,         // numbers[0]: milliseconds that pass
        OK,
        Cancel,
        PressAt,       // numbers: x y; the left button goes down there
        ReleaseAt,     // numbers: x y; the left button comes up there
        ClickCell,     // numbers: row column; a click on one cell of a list
        PointAt,       // numbers: x y in the control's client pixels, then the button (EPointButton)
        DragAt,        // numbers: x0 y0 x1 y1 in the control's client pixels, then the button
        WheelAt,       // numbers: x y in the control's client pixels, then the wheel delta
        HoldKeys,      // numbers[0]: the keys held from now on (EHeldKey bits)
        Expand,        // numbers: the tree node, then 1 to open it or 0 to close it
    };
    enum EPointButton : int { kLeft = 0, kRight = 1, kDouble = 2, kMiddle = 3 };
    enum EHeldKey : int { kShift = 1, kControl = 2, kAlt = 4 };
    EVerb verb = EVerb::Click;
    int id = 0;
    std::vector<int> numbers;
    TXString text;
};

// Kinds of drawing operations of a display list.
enum class EDrawOpKind { FillRect, FrameRect, Line, Text, Image, Polygon, Ellipse, FocusRect, Themed, Classic };

// One drawing operation, in the coordinates of the layer's client area.
struct AutomationDrawOp {
    EDrawOpKind kind = EDrawOpKind::FillRect;
    AutomationRect rect;
    AutomationPoint from;
    AutomationPoint to;
    std::vector<AutomationPoint> points;
    TXString text;       // the text of Text ops; the picture name of Image ops; the class of Themed/Classic ops
    uint32_t color = 0;  // 0x00BBGGRR
    uint32_t frame = 0;
    int part = 0;
    int state = 0;
    uint32_t flags = 0;
    bool underline = false;
    int penWidth = 1;  // Line, Polygon and Ellipse: outline width in pixels
    int penStyle = 0;  // 0 solid, 1 dotted, 2 dashed
};

// The paint of one visible window: its client area (origin and size in the dialog's window
// coordinates) and what it drew there. Layers come in painting order.
struct AutomationPaintLayer {
    AutomationPoint origin;
    int width = 0;
    int height = 0;
    std::vector<AutomationDrawOp> ops;
    int id = 0;          // the window's control id
    int parent = -1;     // the index of its parent's layer; -1 for the dialog's own
    bool holds = false;  // other windows lie on it: the dialog, a page, a group box or a tab control
};

class IDialogAutomation {
public:
    // Description.
    virtual TXString ClassName() = 0;
    virtual int TemplateId() = 0;
    virtual TXString Title() = 0;
    virtual AutomationRect WindowRect() = 0;  // on screen, frame and caption included
    virtual std::vector<AutomationControl> Controls() = 0;
    // False when the dialog has no control with the id a user could reach.
    virtual bool ReadControl(int id, AutomationControlState& state) = 0;
    // Faults of the code that drove the dialog (controls missing from its template, actions a user
    // could not do), and what a user would have noticed besides the controls (beeps, opened links).
    virtual std::vector<std::string> Diagnostics() = 0;
    virtual std::vector<std::string> Notes() = 0;
    // The control with the keyboard focus; 0 when none has it.
    virtual int FocusedControl() { return 0; }

    // Acting: false when a user could not (missing, hidden or disabled control, ended dialog); the
    // last diagnostic then says why.
    virtual bool Act(const AutomationAction& action) = 0;
    // Paints every visible window as a screen shows the dialog.
    virtual std::vector<AutomationPaintLayer> Paint() = 0;
    // What was drawn over the windows outside their paint since they were last painted (marks that
    // follow the mouse), one layer per window that holds any; nothing is painted.
    virtual std::vector<AutomationPaintLayer> Overlay() { return {}; }

    virtual bool Ended() = 0;
    virtual intptr_t Result() = 0;
    virtual void End(intptr_t result) = 0;

    // The runtime copy that made the dialog. Only a host sharing that copy (a test program linking
    // everything) may reach the dialog's window itself.
    virtual const void* Runtime() = 0;

protected:
    ~IDialogAutomation() = default;
};
