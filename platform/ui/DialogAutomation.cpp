/*
 * Lets a caller outside the dialog read and drive a DialogWindow through plain automation values.
 * Controls and ReadControl describe the window tree, Act turns one action into the matching User
 * call on the dialog, and Paint and Overlay flatten the tree into layers with positions. The
 * functions keep no copy of the dialog: each call reads fDialog as it is then, so results go stale
 * after the next action. Held modifier keys live in the host environment, outside the dialog.
 * Runtime and WindowOf use an address to tell whether an automation object belongs to this copy of
 * the code.
 */
#include "ui/DialogAutomation.h"

#include <algorithm>
#include <functional>

#include "sdk/CharSets.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "ui/Window.h"

namespace ui {

namespace {

// One per copy of the runtime: its address tells the copies apart.
const char kRuntimeTag = 0;

AutomationRect ToAutomation(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
AutomationPoint ToAutomation(Point p) { return {p.x, p.y}; }

// Copies an operation field by field; the pen is flattened into penWidth and penStyle. A field
// added to DrawOp must be added here too, or callers will not see it.
AutomationDrawOp ToAutomation(const DrawOp& op)
{
    AutomationDrawOp a;
    a.kind = op.kind;
    a.rect = ToAutomation(op.rect);
    a.from = ToAutomation(op.from);
    a.to = ToAutomation(op.to);
    for (Point p : op.points)
        a.points.push_back(ToAutomation(p));
    a.text = op.text;
    a.color = op.color;
    a.frame = op.frame;
    a.part = op.part;
    a.state = op.state;
    a.flags = op.flags;
    a.underline = op.underline;
    a.penWidth = op.pen.width;
    a.penStyle = op.pen.style;
    return a;
}

// A group box comes in two forms: as a kind of its own, or as a Button whose style says
// BS_GROUPBOX. The button type is a number in the low style bits, not a flag, so it is masked out
// and compared whole.
bool HoldsOthers(const Window& w)
{
    return w.kind == EKind::Dialog || w.kind == EKind::GroupBox || w.kind == EKind::TabControl ||
           (w.kind == EKind::Button && (w.style & BS_TYPEMASK) == BS_GROUPBOX);
}

// Paints a visible window and its visible children as a screen shows them, one layer each.
void PaintTree(Window& window, Point origin, std::vector<AutomationPaintLayer>& layers, int parent = -1)
{
    // Returning here drops the whole subtree: a visible child of a hidden window gets no layer.
    if (!window.visible)
        return;
    AutomationPaintLayer layer;
    layer.origin = ToAutomation(origin);
    layer.id = window.id;
    layer.parent = parent;
    layer.holds = HoldsOthers(window);
    const Rect client = window.ClientRect();
    layer.width = client.Width();
    layer.height = client.Height();
    for (const DrawOp& op : window.Paint())
        layer.ops.push_back(ToAutomation(op));
    // Only dialogs get this fallback; another window that paints nothing yields a layer without
    // operations.
    if (window.AsDialog() && window.lastPaint.empty()) {
        // A dialog that paints nothing shows its face.
        RecordingCanvas face;
        window.PaintDefault(face);
        for (const DrawOp& op : face.Ops())
            layer.ops.push_back(ToAutomation(op));
    }
    // The parent goes in before its children, so painting the layers in order puts children on
    // top, and a layer's parent index is always smaller than its own.
    layers.push_back(std::move(layer));
    // An index is kept and not a reference, because the recursion below appends to the same vector
    // and may move its elements.
    const int self = static_cast<int>(layers.size()) - 1;
    // Child rectangles are relative to their parent, so origins add up: a parent at (8,30) with a
    // child at left 10, top 20 puts the child at (18,50).
    for (auto& child : window.children)
        PaintTree(*child, {origin.x + child->rect.left, origin.y + child->rect.top}, layers, self);
}

void AppendQuoted(std::string& line, const TXString& text)
{
    line += " \"";
    charsets::AppendCp1252AsUtf8(line, text.view());
    line += '"';
}

// Rows of a list described one by one; the rest are counted. A list of ten thousand rows would make
// every opening of its dialog twenty thousand transcript lines nobody reads, and cost more than the fill.
constexpr size_t kDescribedRows = 1000;

// A list's column headings with their widths, then one line per row with its cell texts, so that a
// transcript shows what the user read in the list.
void DescribeListContents(const Window& list, int depth, std::vector<AutomationControl>& controls)
{
    // A list without columns gets no heading line at all. With two columns the line reads: columns
    // "Name" 120 "Size" 60.
    if (!list.columns.empty()) {
        std::string line = "columns";
        for (const ListColumn& column : list.columns) {
            AppendQuoted(line, column.header);
            line += " " + std::to_string(column.width);
        }
        controls.push_back({list.id, depth, std::move(line)});
    }
    // With 1200 rows, rows 0 to 999 get a line each and the last line says 200 more rows; with
    // exactly 1000 that last line is left out.
    const size_t described = std::min(list.rows.size(), kDescribedRows);
    for (size_t r = 0; r < described; ++r) {
        std::string line = "row " + std::to_string(r);
        // Estimates the final length so the string is allocated once: each cell adds its bytes
        // plus 3 for the space and two quotes. Characters outside ASCII grow in UTF-8, so this may
        // fall short; the string then simply grows.
        size_t size = line.size();
        for (const ListCell& cell : list.rows[r].cells)
            size += cell.text.view().size() + 3;
        line.reserve(size);
        for (const ListCell& cell : list.rows[r].cells)
            AppendQuoted(line, cell.text);
        controls.push_back({list.id, depth, std::move(line)});
    }
    if (described < list.rows.size())
        controls.push_back({list.id, depth, std::to_string(list.rows.size() - described) + " more rows"});
}

// The entries of a popup or list box in their order, so that a transcript shows what the user could choose.
void DescribeEntries(const Window& box, int depth, std::vector<AutomationControl>& controls)
{
    if (box.entries.empty())
        return;
    std::string line = "entries";
    for (const ListEntry& entry : box.entries)
        AppendQuoted(line, entry.text);
    controls.push_back({box.id, depth, std::move(line)});
}

}  // namespace

TXString DialogAutomation::ClassName() { return fDialog.className; }
int DialogAutomation::TemplateId() { return fDialog.templateId; }
TXString DialogAutomation::Title() { return fDialog.text; }
AutomationRect DialogAutomation::WindowRect() { return ToAutomation(fDialog.WindowRectOnScreen()); }

// Walks the tree depth first, the dialog's direct children at depth 0. The rows or entries of a
// control follow its own line one level deeper, under the same id, and come before its child
// windows. Visibility is not tested, so hidden controls are listed too, unlike in Paint. The walk
// is a std::function because it has to call itself.
std::vector<AutomationControl> DialogAutomation::Controls()
{
    std::vector<AutomationControl> controls;
    std::function<void(const Window&, int)> walk = [&](const Window& w, int depth) {
        for (const auto& child : w.children) {
            controls.push_back({child->id, depth, child->DescribeState()});
            if (child->kind == EKind::ListView)
                DescribeListContents(*child, depth + 1, controls);
            if (child->kind == EKind::ComboBox || child->kind == EKind::ListBox)
                DescribeEntries(*child, depth + 1, controls);
            walk(*child, depth + 1);
        }
    };
    walk(fDialog, 0);
    return controls;
}

// Returns false and leaves state untouched when the dialog has no control with this id.
bool DialogAutomation::ReadControl(int id, AutomationControlState& state)
{
    Window* w = fDialog.Control(id);
    if (!w)
        return false;
    // Clears what the caller's object held before, above all selectedRows, which is only appended
    // to below.
    state = AutomationControlState();
    // The label is the starting value; it stays for a drop-down list with no valid selection. The
    // combo type fills the low two style bits and CBS_DROPDOWNLIST has both set, so the test needs
    // equality, not a bit test.
    state.text = w->ShownLabel();
    // A combo with an edit field shows its own text, which the program may set apart from the selection.
    if (w->kind == EKind::ComboBox && (w->style & 0x3) == CBS_DROPDOWNLIST && w->current >= 0 &&
        w->current < static_cast<int>(w->entries.size()))
        state.text = w->entries[static_cast<size_t>(w->current)].text;
    state.check = w->check;
    state.masked = w->IsPassword();
    state.enabled = w->IsEnabledOnScreen();
    state.visible = w->IsVisibleOnScreen();
    state.selected = w->current;
    for (size_t r = 0; r < w->rows.size(); ++r)
        if (w->rows[r].selected)
            state.selectedRows.push_back(static_cast<int>(r));
    // A list view reports its first selected row in place of current: with rows 2 and 5 selected,
    // selected is 2 and selectedRows holds both. With none it is -1.
    if (w->kind == EKind::ListView)
        state.selected = state.selectedRows.empty() ? -1 : state.selectedRows.front();
    return true;
}

std::vector<std::string> DialogAutomation::Diagnostics() { return fDialog.diagnostics; }
std::vector<std::string> DialogAutomation::Notes() { return fDialog.notes; }
// Gives 0 when nothing has the focus.
int DialogAutomation::FocusedControl() { return fDialog.focus ? fDialog.focus->id : 0; }

// Runs one user action and returns what the dialog's handler reports. After the dialog has ended
// every verb is refused with a diagnostic, even those that only set keys or move the clock.
bool DialogAutomation::Act(const AutomationAction& a)
{
    if (fDialog.ended) {
        fDialog.Diagnose("the dialog has already ended");
        return false;
    }
    // Actions may carry fewer numbers than a verb reads; the fallback fills the gap. Expand with
    // just {3} passes item 3 and true, since the second number defaults to 1, while {3, 0} passes
    // false.
    const auto number = [&](size_t i, int fallback) { return i < a.numbers.size() ? a.numbers[i] : fallback; };
    using EVerb = AutomationAction::EVerb;
    switch (a.verb) {
    case EVerb::SetText: return fDialog.UserSetText(a.id, a.text);
    case EVerb::Click: return fDialog.UserClick(a.id);
    case EVerb::DoubleClick: return fDialog.UserDoubleClick(a.id, number(0, -1));
    case EVerb::Expand: return fDialog.UserExpand(a.id, number(0, -1), number(1, 1) != 0);
    case EVerb::Check: return fDialog.UserCheck(a.id, number(0, 1));
    case EVerb::Select: return fDialog.UserSelect(a.id, number(0, -1));
    case EVerb::SelectText: return fDialog.UserSelectText(a.id, a.text);
    case EVerb::SelectRows: return fDialog.UserSelectRows(a.id, a.numbers);
    case EVerb::Tab: return fDialog.UserSelectTab(a.id, number(0, 0));
    case EVerb::Sort: return fDialog.UserClickColumnHeader(a.id, number(0, 0));
    case EVerb::Hover: return fDialog.UserHover(a.id);
    case EVerb::HoverAt: return fDialog.UserHoverAt({number(0, 0), number(1, 0)});
    case EVerb::ClickAt: return fDialog.UserClickAt({number(0, 0), number(1, 0)});
    case EVerb::PressAt: return fDialog.UserPressAt({number(0, 0), number(1, 0)});
    case EVerb::ReleaseAt: return fDialog.UserReleaseAt({number(0, 0), number(1, 0)});
    case EVerb::ClickCell: return fDialog.UserClickCell(a.id, number(0, -1), number(1, -1));
    case EVerb::PointAt: return fDialog.UserPointAt(a.id, {number(0, 0), number(1, 0)}, number(2, 0));
    case EVerb::DragAt:
        return fDialog.UserDragAt(a.id, {number(0, 0), number(1, 0)}, {number(2, 0), number(3, 0)}, number(4, 0));
    case EVerb::WheelAt: return fDialog.UserWheelAt(a.id, {number(0, 0), number(1, 0)}, number(2, 0));
    case EVerb::HoldKeys: {
        // The keys a user holds are the plug-in's to read, as the host's modifier keys.
        ModifierKeys& keys = Host().Environment().modifierKeys;
        // Sets all three keys outright, so a second HoldKeys replaces the first and 0 releases
        // them. The state lasts beyond this call, until something else changes it.
        const int held = number(0, 0);
        keys.shift = (held & AutomationAction::kShift) != 0;
        keys.control = (held & AutomationAction::kControl) != 0;
        keys.option = (held & AutomationAction::kAlt) != 0;
        return true;
    }
    case EVerb::Key: {
        const int held = number(1, 0);
        if (held == 0)
            return fDialog.UserKey(a.id, number(0, 0));
        // Keys held with this key only: the earlier state comes back after it.
        ModifierKeys& keys = Host().Environment().modifierKeys;
        // A copy, not a reference, since keys is changed in place just below.
        const ModifierKeys before = keys;
        // Adds to keys already held: with Control down from HoldKeys, a Key action with Shift is
        // seen as Control and Shift, and afterwards only Control remains.
        keys.shift = keys.shift || (held & AutomationAction::kShift) != 0;
        keys.control = keys.control || (held & AutomationAction::kControl) != 0;
        keys.option = keys.option || (held & AutomationAction::kAlt) != 0;
        const bool done = fDialog.UserKey(a.id, number(0, 0));
        // Must come after UserKey, whose handlers read the modifiers while they run. The whole
        // struct goes back, so a change made to it during the key is undone as well.
        keys = before;
        return done;
    }
    // The clock call's outcome is not passed on; the action counts as done.
    case EVerb::Clock: fDialog.UserAdvanceClock(number(0, 0)); return true;
    case EVerb::OK: return fDialog.UserOK();
    case EVerb::Cancel: return fDialog.UserCancel();
    }
    return false;
}

std::vector<AutomationPaintLayer> DialogAutomation::Paint()
{
    std::vector<AutomationPaintLayer> layers;
    // Layer positions count from the window's outer top left corner. A dialog without a parent has
    // a border and caption there, so its client area starts further in; one inside a parent starts
    // at (0,0).
    const Point clientOrigin = fDialog.parent ? Point{0, 0} : Point{kFrameBorder, kFrameBorder + kCaptionHeight};
    PaintTree(fDialog, clientOrigin, layers);
    return layers;
}

namespace {

// Walks like PaintTree but calls no paint code: it just copies operations already held in each
// overlay. A window without any adds no layer, yet its position still counts towards its
// children's origins. The id, parent and holds fields keep their defaults.
void CollectOverlay(Window& window, Point origin, std::vector<AutomationPaintLayer>& layers)
{
    if (!window.visible)
        return;
    if (!window.overlay.Ops().empty()) {
        AutomationPaintLayer layer;
        layer.origin = ToAutomation(origin);
        const Rect client = window.ClientRect();
        layer.width = client.Width();
        layer.height = client.Height();
        for (const DrawOp& op : window.overlay.Ops())
            layer.ops.push_back(ToAutomation(op));
        layers.push_back(std::move(layer));
    }
    for (auto& child : window.children)
        CollectOverlay(*child, {origin.x + child->rect.left, origin.y + child->rect.top}, layers);
}

}  // namespace

std::vector<AutomationPaintLayer> DialogAutomation::Overlay()
{
    std::vector<AutomationPaintLayer> layers;
    // Must match the origin used in Paint, or overlay layers would be shifted against the painted
    // ones.
    const Point clientOrigin = fDialog.parent ? Point{0, 0} : Point{kFrameBorder, kFrameBorder + kCaptionHeight};
    CollectOverlay(fDialog, clientOrigin, layers);
    return layers;
}

bool DialogAutomation::Ended() { return fDialog.ended; }
intptr_t DialogAutomation::Result() { return fDialog.result; }
void DialogAutomation::End(intptr_t result) { fDialog.EndDialog(result); }
const void* DialogAutomation::Runtime() { return &kRuntimeTag; }

// Gives the dialog behind an automation object, or null when another copy of the runtime made it.
// The tag is compared before the cast because static_cast checks nothing itself.
DialogWindow* DialogAutomation::WindowOf(IDialogAutomation& automation)
{
    return automation.Runtime() == &kRuntimeTag ? &static_cast<DialogAutomation&>(automation).fDialog : nullptr;
}

Window* HostMainWindow()
{
    // The host is asked first: if it reports no main window frame, the result is null and no
    // window is created.
    AutomationRect frame;
    if (!Host().ModalUI().MainWindowFrame(frame))
        return nullptr;
    // Lives as long as the process: dialogs keep it as their owner.
    static DialogWindow* const window = [] {
        auto* w = new DialogWindow(0);
        w->className = "HostMainWindow";
        return w;
    }();
    // Every call returns the same window, so its position is refreshed each time; pointers handed
    // out earlier see the new rectangle too.
    window->rect = {frame.left, frame.top, frame.right, frame.bottom};
    return window;
}

}  // namespace ui
