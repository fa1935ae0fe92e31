/*
 * Builds a host plug-in's dialogs from item-by-item calls, runs them modally and reports what
 * happens in them to the plug-in's handler. A caller creates a dialog and its items by number,
 * then places items relative to ones placed before; the placements become rectangles when the run
 * starts, and again when a size changes during it. HostLayoutDialogs looks up the dialog and item
 * for a call, while LayoutDialog does the placing and turns window messages into events. Item
 * texts are held in the system character set and converted back when read. A dialog is destroyed
 * when its run ends, so its number and pointers are good only until then.
 */
#include "ui/LayoutDialogs.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostUnits.h"
#include "ui/Driver.h"
#include "ui/PictureBook.h"

namespace ui {

namespace {

// Kept between the dialog's edges and its items, and above, below and beside the row of buttons.
constexpr int kMargin = 8;
constexpr int kGapX = 2;  // an item right of another starts this far from its right edge
constexpr int kGapY = 1;  // an item below another starts this far under its bottom
// The insets are where a group's first item starts; LayoutContainer adds them again around the
// content to size the group.
constexpr int kGroupInsetX = 8;
constexpr int kGroupInsetTop = 18;
constexpr int kGroupInsetBottom = 8;
// Height kept free above a tab page's items, for the tabs themselves.
constexpr int kTabHeader = 24;
constexpr int kTabInsetX = 4;  // a tab page's items from its left edge
// A layout has one timer, so this single id is enough to replace it, remove it and recognise its
// messages.
constexpr uintptr_t kLayoutTimerId = 1;

// How an item is anchored: at its container's origin for the first two, otherwise to the item
// named as its source. A placement that still holds -1 has no relation yet and is not laid out.
enum ERelation { kFirst, kFirstInGroup, kRight, kBelow };

// The plug-in hands a layout its texts in the host set and reads them back so; the dialog holds them in
// the system set, which its transcript, its scripts and every other dialog use.
TXString Shown(const TXString& host) { return TXString(charsets::MacRomanToCp1252(host.view())); }
// The same into a text the dialog holds already (a list's cells are set row after row).
void Show(const TXString& host, TXString& shown) { charsets::MacRomanToCp1252(host.view(), shown.bytes()); }
// The way back to the host set, for texts a caller reads out of an item, an entry or a cell.
TXString Handed(const TXString& shown) { return TXString(charsets::Cp1252ToMacRoman(shown.view())); }

}  // namespace

// One layout: the dialog window, its items' placement and the event handler while it runs.
class LayoutDialog : public DialogWindow, public WindowClient {
public:
    LayoutDialog(int32_t layoutId, Driver& driver) : DialogWindow(0), fId(layoutId), fDriver(driver)
    {
        // The dialog is its own client, so its messages arrive in WindowProc below.
        client = this;
        // Starts with no size at all: while no size is set, Layout works out the right and bottom
        // edges from the content.
        rect = {100, 100, 100, 100};
    }
    ~LayoutDialog() override
    {
        // The item windows belong to the base class and outlive this part of the object. Groups
        // and tab controls point at it as their client, so those pointers are cleared before it
        // goes.
        client = nullptr;
        for (Window* w : AllItems())
            if (w->client == this)
                w->client = nullptr;
    }

    // Where an item goes, kept apart from its window so that Layout can be run again from the same
    // inputs. Place and AddTabPane fill it; LayoutContainer reads it.
    struct Placement {
        // Stays -1 until the item is placed; the OK and Cancel buttons normally keep it, as Layout
        // puts them in their own row.
        int relation = -1;
        // The anchor item for kRight and kBelow, or the group for kFirstInGroup.
        int source = 0;
        // For kRight this adds to the horizontal gap; for kBelow it shifts the left edge from the
        // source's.
        int indent = 0;
        // For kRight this moves the top from the source's top; for kBelow it adds to the vertical
        // gap.
        int spacing = 0;
        int container = 0;  // 0 the dialog, else a group or tab control item
        Size size;          // natural size
        // Taken from nextOrder at each placing, so an item placed again moves behind the others.
        int order = 0;
        Size offset;        // pixels the item moves after the layout
    };

    int32_t fId;
    Driver& fDriver;
    // The plug-in's callback and its env are set by RunLayout; before that Fire has nobody to
    // tell.
    IHostLayoutDialogs::EventHandler handler = nullptr;
    void* env = nullptr;
    // Set for the length of a run. It refuses a second run of the same dialog and makes size and
    // offset changes lay out at once instead of waiting for the run.
    bool running = false;
    // Set by SetSize; from then on Layout treats the content's size as a minimum rather than as
    // the size.
    bool sizeSet = false;
    bool positionSet = false;
    // Resizable layouts that keep one dimension at its natural size.
    bool fixedWidth = false;
    // Each flag makes Layout restore the natural size in its direction even after SetSize.
    bool fixedHeight = false;
    std::map<int, Placement> placements;
    // A pane group has an entry here too, with an empty list, so having a key means that the item
    // lays out its members like a tab page.
    std::map<int, std::vector<int>> paneGroups;  // tab control -> its pane groups
    // One item's part in an alignment group: which edge lines up, and whether the item moves or is
    // resized to get there.
    struct Alignment {
        int item;
        int edge;
        int mode;
    };
    // Group number to its members. The map's order fixes the order in which groups are applied, so
    // a later group sees what an earlier one moved.
    std::map<int, std::vector<Alignment>> alignments;
    int nextOrder = 0;
    // Set by RunLayout to reach SetSortColumn of the owning object; empty until then, and a column
    // click then sorts nothing.
    std::function<void(int item, int column, bool ascending)> fSorter;

    // Collects the items at every depth, parents before their children. The walk is a
    // std::function because a lambda needs a name to call itself by.
    std::vector<Window*> AllItems()
    {
        std::vector<Window*> all;
        std::function<void(Window&)> walk = [&](Window& w) {
            for (auto& c : w.children) {
                all.push_back(c.get());
                walk(*c);
            }
        };
        walk(*this);
        return all;
    }

    // Moves an item window under a container window, keeping it.
    void Reparent(int item, int container)
    {
        Window* w = FindDescendant(item);
        Window* target = container ? FindDescendant(container) : this;
        // Also leaves an item alone that is already in the right container, so placing it again
        // keeps its position among its siblings.
        if (!w || !target || w->parent == target)
            return;
        auto& from = w->parent->children;
        auto it = std::find_if(from.begin(), from.end(), [w](const auto& p) { return p.get() == w; });
        // Ownership is taken out before the erase, which would otherwise destroy the window. The
        // window itself keeps its address, so pointers held to it, such as the one in fLast, stay
        // good.
        std::unique_ptr<Window> owned = std::move(*it);
        from.erase(it);
        target->AddChild(std::move(owned));
    }

    // The lowest bottom of an item laid out and of the items laid out right of it, in a chain.
    int RowBottom(int item, const std::map<int, Rect>& local)
    {
        // Works on the rectangles computed so far. With item 10 ending at 30, item 11 right of it
        // at 70 and item 12 right of 11 at 50, the answer for 10 is 70.
        int bottom = local.at(item).bottom;
        for (const auto& [other, r] : local) {
            const Placement& p = placements[other];
            if (p.relation == kRight && p.source == item && other != item)
                bottom = std::max(bottom, RowBottom(other, local));
        }
        return bottom;
    }

    // The items laid out right of an item, in a chain, follow it when an alignment moves its right edge:
    // they stand right of it wherever it ends.
    // A chain that comes back to an item (a faulty placement) stops after as many steps as there are items.
    void ShiftRow(int item, int delta, std::map<int, Rect>& local, Size& extent, size_t steps = 0)
    {
        if (delta == 0 || steps > local.size())
            return;
        for (auto& [other, r] : local) {
            const Placement& p = placements[other];
            if (p.relation == kRight && p.source == item && other != item) {
                // The shifted item may now reach further right than anything before it, so the
                // container's extent is raised along with it.
                r.Offset(delta, 0);
                extent.cx = std::max(extent.cx, r.right);
                ShiftRow(other, delta, local, extent, steps + 1);
            }
        }
    }

    // Lays out a container's members in its local coordinates; answers the size they need.
    Size LayoutContainer(int container)
    {
        // Only direct members are gathered; the contents of a nested group are laid out by the
        // recursive call when that group's turn comes.
        std::vector<int> members;
        for (auto& [item, p] : placements)
            if (p.container == container && p.relation >= 0)
                members.push_back(item);
        // An item finds its source only if the source was laid out before it, so members are taken
        // in the order of their placing, not by number.
        std::sort(members.begin(), members.end(),
                  [&](int a, int b) { return placements[a].order < placements[b].order; });
        // True for a tab control and for each of its panes, while isTabControl below is true for
        // the control alone.
        const bool isTab = paneGroups.count(container) > 0;
        // The panes of a tab control share one place; the items of a pane are laid out as placed.
        const Window* containerWindow = container ? FindDescendant(container) : nullptr;
        const bool isTabControl = containerWindow && containerWindow->kind == EKind::TabControl;
        Size extent;
        std::map<int, Rect> local;
        for (int item : members) {
            Placement& p = placements[item];
            Window* w = FindDescendant(item);
            // A placement can exist without a window, for instance one that Place made for an
            // unknown source.
            if (!w)
                continue;
            Size size = p.size;
            // A container's size depends on its members, so they are laid out first and their
            // extent is wrapped in the insets.
            if (w->kind == EKind::GroupBox || paneGroups.count(item)) {
                // For a group holding 200 by 60 with a title of 10 characters, the width is the
                // larger of 200 + 16 and 10 * 8 + 16, so 216, and the height 60 + 18 + 8 = 86. A
                // pane holding 200 by 100 becomes 208 by 128, and the tab control around it 216 by
                // 156. A size given to the item acts as a minimum.
                Size inner = LayoutContainer(item);
                // A tab control's panes and a pane's items start below the tabs: the size holds that start
                // and as much again at the far edges.
                if (paneGroups.count(item))
                    size = {std::max(size.cx, inner.cx + kTabInsetX * 2), std::max(size.cy, inner.cy + kTabHeader + kTabInsetX)};
                else
                    size = {std::max({size.cx, inner.cx + kGroupInsetX * 2, static_cast<int>(w->text.GetLength()) * 8 + 16}),
                            std::max(size.cy, inner.cy + kGroupInsetTop + kGroupInsetBottom)};
            }
            Rect r;
            // Where an unanchored item starts, in the container's own coordinates.
            const int originX = container == 0 ? kMargin : (isTab ? kTabInsetX : kGroupInsetX);
            const int originY = container == 0 ? kMargin : (isTab ? kTabHeader : kGroupInsetTop);
            // A negative gap draws items closer, down to touching: an item never covers its source.
            if (p.relation == kRight && local.count(p.source)) {
                const Rect& s = local[p.source];
                // An indent of 6 leaves 8 pixels after the source; an indent of -10 gives a
                // position inside the source, and the maximum brings it back to the source's right
                // edge.
                r.left = std::max(s.right, s.right + kGapX + p.indent);
                r.top = s.top + p.spacing;
            } else if (p.relation == kBelow && local.count(p.source)) {
                // Below the whole row the source starts: the items right of it may be taller.
                const int bottom = RowBottom(p.source, local);
                r.left = local[p.source].left + p.indent;
                // With a row ending at 70, a spacing of 4 puts the item at 75 and a spacing of -5
                // at 70.
                r.top = std::max(bottom, bottom + kGapY + p.spacing);
            } else {
                // Taken by first items, and by an item whose source has no rectangle in this
                // container.
                r.left = originX;
                r.top = originY;
            }
            // Overrides any relation: the panes lie on top of each other, and UpdatePanes shows
            // one of them.
            if (isTabControl) {
                r.left = kTabInsetX;
                r.top = kTabHeader;
            }
            r.right = r.left + size.cx;
            r.bottom = r.top + size.cy;
            local[item] = r;
            // The dialog's extent is measured from its edge and so holds the left and top margin
            // already. Inside a container it is measured from the first item's origin, because the
            // caller adds both insets: an item 100 wide starting at 8 gives 100 there, but 108 in
            // the dialog.
            extent.cx = std::max(extent.cx, r.right - (container == 0 ? 0 : originX));
            extent.cy = std::max(extent.cy, r.bottom - (container == 0 ? 0 : originY));
        }
        // Alignment groups: left edges to the rightmost left edge, right edges to the rightmost right,
        // bottom edges to the lowest bottom.
        auto edgeOf = [](const Alignment& a, const Rect& r) {
            return a.edge == kAlignLeftEdge ? r.left : a.edge == kAlignBottomEdge ? r.bottom : r.right;
        };
        // An alignment group may name items from several containers. Each pass sees only the
        // members in local, so items line up with those in the same container.
        for (auto& [group, list] : alignments) {
            // Lower than any real edge; when no member is in this container it is never used, as
            // the second loop then skips them all.
            int edgeMax = INT32_MIN;
            for (const Alignment& a : list)
                if (local.count(a.item))
                    edgeMax = std::max(edgeMax, edgeOf(a, local[a.item]));
            for (const Alignment& a : list) {
                if (!local.count(a.item))
                    continue;
                Rect& r = local[a.item];
                // How far this edge is from the common one: right edges at 100 and 140 give 40 for
                // the first item and 0 for the second.
                const int delta = edgeMax - edgeOf(a, r);
                // Bottom edges move or stretch vertically and leave the row to the right where it
                // is.
                if (a.edge == kAlignBottomEdge) {
                    if (a.mode == kAlignByResize)
                        r.bottom += delta;
                    else
                        r.Offset(0, delta);
                    extent.cy = std::max(extent.cy, r.bottom);
                    continue;
                }
                // Only a right edge can be reached by stretching here; for a left edge the item
                // moves whole, whatever the mode.
                if (a.mode == kAlignByResize && a.edge == kAlignRightEdge)
                    r.right += delta;
                else
                    r.Offset(delta, 0);
                // Needed after a move and after a stretch alike, since both carry the right edge
                // that the next item in the row stands on.
                ShiftRow(a.item, delta, local, extent);
                extent.cx = std::max(extent.cx, r.right);
            }
        }
        for (auto& [item, r] : local)
            if (Window* w = FindDescendant(item)) {
                // Windows get their rectangles only now, after the alignments. The offset comes
                // last, so moving an item by it neither pushes its neighbours nor enlarges the
                // container.
                w->rect = r;
                w->rect.Offset(placements[item].offset.cx, placements[item].offset.cy);
            }
        return extent;
    }

    // Computes everything afresh from the placements, so it can be called any number of times:
    // room handed to bound items by an earlier call is not added twice.
    void Layout()
    {
        Size content = LayoutContainer(0);
        // The row of buttons needs its width too: a dialog narrower than its items grows to hold it.
        const auto buttonWidth = [](const Window& b) { return std::max(70, static_cast<int>(b.text.GetLength()) * 8 + 16); };
        // Right to left: Cancel at the far right, OK beside it, the third button leftmost.
        const int buttonIds[] = {static_cast<int>(IDCANCEL), static_cast<int>(IDOK), static_cast<int>(kLayoutThirdButton)};
        // Each button adds its width and a gap of 6, and one gap fewer is needed than there are
        // buttons. Two buttons of 70 give -6 + 76 + 76 = 146.
        int buttonRow = -6;
        for (int id : buttonIds)
            if (Window* b = FindDescendant(id); b && b->parent == this)
                buttonRow += buttonWidth(*b) + 6;
        // The natural sizes are those of the client area. For content ending at 108 and that row
        // of 146, the candidates are 116, 200 and 162, so the dialog is 200 wide.
        const int naturalWidth = std::max({content.cx + kMargin, 200, buttonRow + 2 * kMargin});
        // The content, a margin, the row of buttons 22 high and the bottom margin: content ending
        // at 100 gives 138.
        const int naturalHeight = content.cy + kMargin + 22 + kMargin;
        // A size set (a remembered one) may grow the dialog, never shrink it below what its items need.
        if (!sizeSet || fixedWidth || rect.Width() < naturalWidth + 2 * kFrameBorder)
            rect.right = rect.left + naturalWidth + 2 * kFrameBorder;
        // The rectangle is the outer one, so frame and caption are added to the natural height.
        // The top edge stays, and the dialog grows downwards.
        if (!sizeSet || fixedHeight || rect.Height() < naturalHeight + 2 * kFrameBorder + kCaptionHeight)
            rect.bottom = rect.top + naturalHeight + 2 * kFrameBorder + kCaptionHeight;
        // A dialog larger than its items: bound edges follow the dialog's edges.
        const Rect client = ClientRect();
        // Room left over when a set size is larger than needed; zero when the dialog was just
        // given its natural size.
        const int dx = std::max(0, client.Width() - naturalWidth);
        const int dy = std::max(0, client.Height() - naturalHeight);
        // Only the dialog's direct children take part; items inside a group keep their place in it
        // even if the group is stretched.
        for (auto& child : children) {
            if (child->id == IDOK || child->id == IDCANCEL || child->id == kLayoutThirdButton)
                continue;
            // The bits come from SetEdgeBinding: 1 left, 2 right, 4 top, 8 bottom. Bound to both
            // sides the item stretches, bound to the far side alone it moves, and otherwise it
            // stays.
            const int b = child->edgeBinding;
            Rect& r = child->rect;
            if ((b & 1) && (b & 2))
                r.right += dx;
            else if (b & 2)
                r.Offset(dx, 0);
            // Popups and buttons keep their height: bound to both edges they stay at the top.
            const bool fixedHeight = child->kind == EKind::ComboBox || child->kind == EKind::Button;
            // The local fixedHeight concerns this item and hides the dialog's member of the same
            // name.
            if ((b & 4) && (b & 8) && !fixedHeight)
                r.bottom += dy;
            else if ((b & 8) && !(b & 4))
                r.Offset(0, dy);
        }
        // The buttons sit in a row at the bottom right.
        int x = naturalWidth + dx - kMargin;
        // Directly under the content and its margin, moved down by the spare height so that the
        // row stays at the bottom.
        const int y = content.cy + kMargin + dy;
        for (int id : buttonIds) {
            Window* b = FindDescendant(id);
            if (!b || b->parent != this)
                continue;
            const int w = buttonWidth(*b);
            // Placed from the right edge inwards. In a dialog 200 wide, Cancel at 70 takes 122 to
            // 192 and OK 46 to 116.
            b->rect = {x - w, y, x, y + 22};
            x -= w + 6;
        }
        UpdatePanes();
    }

    // Shows the pane whose index equals the tab control's current entry and hides the others; with
    // a current of -1 they are all hidden. Pane groups have an empty list and pass through without
    // effect.
    void UpdatePanes()
    {
        for (auto& [tab, groups] : paneGroups) {
            Window* t = FindDescendant(tab);
            for (size_t i = 0; i < groups.size(); ++i)
                if (Window* g = FindDescendant(groups[i]))
                    g->visible = t && static_cast<int>(i) == t->current;
        }
    }

    // Sends an event; answers the code after the handler.
    int32_t Fire(int32_t item, intptr_t data)
    {
        // Without a handler the code comes back as it went in, so OK and Cancel still close the
        // dialog.
        int32_t code = item;
        if (handler)
            handler(fId, code, data, env);
        return code;
    }

    // The handler hears of the closing before the dialog ends and can still read its items. The
    // event goes through Fire and not Event, so the code that comes back cannot start another
    // closing.
    void Close(intptr_t code)
    {
        Fire(kLayoutClosingEvent, 0);
        EndDialog(code);
    }

    // Sends an item's event and closes the dialog if the code that comes back says so. A handler
    // keeps the dialog open by setting the code of OK, Cancel or the third button to 0. The run's
    // result is 1 for OK, 2 for Cancel, or the third button's own number.
    void Event(int32_t item, intptr_t data)
    {
        // Messages that arrive after the dialog has ended must not reach the handler again.
        if (ended)
            return;
        const int32_t code = Fire(item, data);
        // A handler may turn an event into OK (a double click that chooses).
        if ((item == IDOK && code != 0) || (item != IDOK && code == IDOK))
            Close(1);
        else if (item == IDCANCEL && code != 0)
            Close(2);
        else if (item == kLayoutThirdButton && code != 0)
            Close(kLayoutThirdButton);
    }

    // Answers -1 when no row is selected, and the handler gets that as the event's data.
    static intptr_t FirstSelectedRow(const Window& w)
    {
        for (size_t r = 0; r < w.rows.size(); ++r)
            if (w.rows[r].selected)
                return static_cast<intptr_t>(r);
        return -1;
    }

    LRESULT WindowProc(Window& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Create makes the dialog the client of its groups and tab controls, so their messages
        // come here as well.
        if (&w != this) {
            // Groups and tab controls hand their items' notifications on to the dialog.
            if (message == WM_COMMAND || message == WM_NOTIFY || message == WM_HSCROLL || message == WM_VSCROLL)
                return Send(message, wParam, lParam);
            return w.DefaultProc(message, wParam, lParam);
        }
        switch (message) {
        case WM_COMMAND: {
            const int item = LOWORD(wParam);
            // The notification code is a signed 16-bit number in the upper half; the cast keeps a
            // negative one negative.
            const int code = static_cast<int16_t>(HIWORD(wParam));
            Window* control = reinterpret_cast<Window*>(lParam);
            // Some senders name only the item, and the window is then found by its number.
            if (!control)
                control = FindDescendant(item);
            // Control classes share notification numbers, so the code means a double click only
            // together with the kind. Double clicks are reported under the negated item number:
            // item 12 gives -12.
            if (code == LBN_DBLCLK && control && control->kind == EKind::ListBox) {
                Event(-item, control->current);
                return 0;
            }
            // A change of focus in an edit is not a change of its content, so the handler is not
            // told.
            if (code == EN_SETFOCUS || code == EN_KILLFOCUS)
                return 0;
            // The handler gets the current entry for lists and pop-ups, the check state for
            // buttons and 0 for other kinds, such as edits.
            intptr_t data = 0;
            if (control) {
                if (control->kind == EKind::ComboBox || control->kind == EKind::ListBox)
                    data = control->current;
                else if (control->kind == EKind::Button)
                    data = control->check;
            }
            Event(item, data);
            return 0;
        }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            // In this window system hwndFrom carries the Window object itself, so the cast gets it
            // back.
            auto* control = static_cast<Window*>(header->hwndFrom);
            const int item = static_cast<int>(header->idFrom);
            switch (header->code) {
            case NM_CLICK: Event(item, FirstSelectedRow(*control)); break;
            case NM_DBLCLK: Event(-item, FirstSelectedRow(*control)); break;
            case TCN_SELCHANGE:
                // The panes are switched before the event, so the handler already finds the new
                // page shown.
                UpdatePanes();
                Event(item, control->current);
                break;
            case LVN_COLUMNCLICK: {
                // A click on the sort column turns its order round; on another column sorts it ascending.
                const int column = control->clickedColumn;
                if (fSorter && column >= 0) {
                    // State 1 is ascending. A first click on a column sorts it ascending, a second
                    // descending and a third ascending again.
                    const bool ascending = !(column == control->sortColumn && control->columns[column].sortState == 1);
                    fSorter(item, column, ascending);
                }
                // Sent after the sorting, so row numbers the handler reads now follow the new
                // order.
                Event(item, column);
                break;
            }
            case TVN_SELCHANGED: Event(item, control->selectedNode); break;
            default: break;
            }
            return 0;
        }
        case WM_HSCROLL:
        case WM_VSCROLL: {
            auto* control = reinterpret_cast<Window*>(lParam);
            // A scroll message without a control has no item to report, so it ends here.
            if (control)
                Event(control->id, control->position);
            return 0;
        }
        case WM_TIMER:
            // Messages of other timers are swallowed without an event.
            if (wParam == kLayoutTimerId)
                Event(kLayoutTimerEvent, 0);
            return 0;
        default:
            return DefaultProc(message, wParam, lParam);
        }
    }

    void WindowDestroyed(Window&) override {}
};

HostLayoutDialogs::HostLayoutDialogs(Driver& driver) : fDriver(driver) {}
// Defined here, where LayoutDialog is a complete type, as destroying the owned dialogs requires.
HostLayoutDialogs::~HostLayoutDialogs() = default;

// Looks a dialog up by number and remembers the last one, since callers tend to make many calls in
// a row on one dialog. An unknown number gives null and no diagnostic; reporting is left to the
// callers.
LayoutDialog* HostLayoutDialogs::Find(int32_t dialog)
{
    if (fLast.layout && fLast.dialog == dialog)
        return fLast.layout;
    auto it = fDialogs.find(dialog);
    if (it == fDialogs.end())
        return nullptr;
    // Clears the remembered item as well. Item numbers repeat from dialog to dialog, so a window
    // kept from another one would be returned for the wrong layout.
    fLast = {dialog, it->second.get(), 0, nullptr};
    return fLast.layout;
}

DialogWindow* HostLayoutDialogs::FindWindow(int32_t dialog) { return Find(dialog); }

// The common way to an item: null means that the layout or the item does not exist, and the
// failure has been recorded under the operation's name. A missing layout goes to this object's
// list, a missing item to the dialog's own diagnostics.
Window* HostLayoutDialogs::Item(int32_t dialog, int16_t item, const char* operation)
{
    LayoutDialog* d = Find(dialog);
    if (!d) {
        diagnostics.push_back(std::string(operation) + ": no layout " + std::to_string(dialog));
        return nullptr;
    }
    // Find left fLast on this layout.
    if (fLast.window && fLast.item == item)
        return fLast.window;
    // Searches at every depth, so an item is found whichever group it was moved into.
    Window* w = d->FindDescendant(item);
    if (!w) {
        d->Diagnose(std::string(operation) + ": no item " + std::to_string(item));
        return nullptr;
    }
    fLast.item = item;
    fLast.window = w;
    return w;
}

int32_t HostLayoutDialogs::CreateLayout(const TXString& title, bool hasHelp, const TXString& defaultText,
                                        const TXString& cancelText)
{
    return NewLayout(title, hasHelp, defaultText, cancelText);
}

int32_t HostLayoutDialogs::CreateResizableLayout(const TXString& title, bool hasHelp, const TXString& defaultText,
                                                 const TXString& cancelText, bool widthResizable, bool heightResizable)
{
    const int32_t id = NewLayout(title, hasHelp, defaultText, cancelText);
    // A resizable layout keeps the dimension that may not change at its natural size.
    if (widthResizable || heightResizable) {
        // With only the width resizable, fixedHeight is set, and Layout then returns the height to
        // its natural value whatever SetSize asked for. If neither may change, both flags stay off
        // and the layout behaves like a plain one.
        fDialogs[id]->fixedWidth = !widthResizable;
        fDialogs[id]->fixedHeight = !heightResizable;
    }
    return id;
}

int32_t HostLayoutDialogs::NewLayout(const TXString& title, bool, const TXString& defaultText, const TXString& cancelText)
{
    // Numbers are counted upwards and not handed out again when a dialog goes.
    const int32_t id = fNextId++;
    auto dialog = std::make_unique<LayoutDialog>(id, fDriver);
    dialog->text = Shown(title);
    // Registered before its buttons are made, because Create finds the dialog by number.
    fDialogs[id] = std::move(dialog);
    // An empty default text becomes "OK", while an empty cancel text means no Cancel button. The
    // 70 by 22 is provisional, as Layout sizes the buttons by their text.
    Create(id, IDOK, EKind::Button, BS_DEFPUSHBUTTON, 70, 22, defaultText.IsEmpty() ? TXString("OK") : defaultText);
    if (!cancelText.IsEmpty())
        Create(id, IDCANCEL, EKind::Button, BS_PUSHBUTTON, 70, 22, cancelText);
    return id;
}

bool HostLayoutDialogs::VerifyLayout(int32_t dialog) { return Find(dialog) != nullptr; }

// Runs the dialog to its end and answers the result given to Close, or -1 when the number is
// unknown or the dialog is running already. The dialog no longer exists afterwards, so the handler
// must read out what it needs during the run, at the latest in the closing event.
int32_t HostLayoutDialogs::RunLayout(int32_t dialog, EventHandler handler, void* env, const TXString& className)
{
    LayoutDialog* d = Find(dialog);
    if (!d || d->running)
        return -1;
    d->handler = handler;
    d->env = env;
    d->className = className;
    d->running = true;
    d->modal = true;
    // Captures the number and not the dialog, so each click goes through the lookup and range
    // checks of SetSortColumn.
    d->fSorter = [this, dialog](int item, int column, bool ascending) {
        SetSortColumn(dialog, static_cast<int16_t>(item), static_cast<int16_t>(column), ascending);
    };
    // Comes before the setup event, so the handler finds the items in place and can ask for their
    // rectangles.
    d->Layout();
    d->Fire(kLayoutSetupEvent, 0);
    // The setup may have changed a tab control's current entry or shown a pane by itself; this
    // puts the panes back in step.
    d->UpdatePanes();
    // A handler may end the dialog during setup, and then its result is taken without entering the
    // modal loop.
    intptr_t result = d->ended ? d->result : fDriver.RunModal(d->Automation(), "layout");
    // The host disposes of the layout when its run ends.
    fLast = {};
    // The remembered pointers in fLast have to be dropped with the dialog they point into.
    fDialogs.erase(dialog);
    return static_cast<int32_t>(result);
}

void HostLayoutDialogs::GetSize(int32_t dialog, int16_t& width, int16_t& height)
{
    LayoutDialog* d = Find(dialog);
    width = d ? static_cast<int16_t>(d->rect.Width()) : 0;
    height = d ? static_cast<int16_t>(d->rect.Height()) : 0;
}

// Sets the outer size, frame and caption included. A running dialog is laid out at once; otherwise
// the size waits for RunLayout. Layout may still enlarge it to fit the items.
void HostLayoutDialogs::SetSize(int32_t dialog, int16_t width, int16_t height)
{
    if (LayoutDialog* d = Find(dialog)) {
        d->rect.right = d->rect.left + width;
        d->rect.bottom = d->rect.top + height;
        d->sizeSet = true;
        if (d->running)
            d->Layout();
    }
}

void HostLayoutDialogs::GetPosition(int32_t dialog, int16_t& left, int16_t& top, int16_t& right, int16_t& bottom)
{
    LayoutDialog* d = Find(dialog);
    Rect r = d ? d->rect : Rect();
    left = static_cast<int16_t>(r.left);
    top = static_cast<int16_t>(r.top);
    right = static_cast<int16_t>(r.right);
    bottom = static_cast<int16_t>(r.bottom);
}

void HostLayoutDialogs::SetPosition(int32_t dialog, int16_t left, int16_t top)
{
    if (LayoutDialog* d = Find(dialog)) {
        // Moves the whole rectangle, so the size is kept.
        d->rect.Offset(left - d->rect.left, top - d->rect.top);
        d->positionSet = true;
    }
}

void HostLayoutDialogs::SetTimer(int32_t dialog, int32_t milliseconds)
{
    LayoutDialog* d = Find(dialog);
    if (!d)
        return;
    // Removing the old timer first makes a second call change the interval instead of adding
    // another timer.
    std::erase_if(d->timers, [](const WindowTimer& t) { return t.id == kLayoutTimerId; });
    d->timers.push_back({kLayoutTimerId, milliseconds, 0});
}

void HostLayoutDialogs::KillTimer(int32_t dialog)
{
    if (LayoutDialog* d = Find(dialog))
        std::erase_if(d->timers, [](const WindowTimer& t) { return t.id == kLayoutTimerId; });
}

// Every item is made here. The new window starts as a child of the dialog itself and moves into a
// group only when it is placed. Null means that the layout is unknown or the number is taken, and
// callers that set more on the window check for it.
Window* HostLayoutDialogs::Create(int32_t dialog, int16_t item, EKind kind, uint32_t style, int width, int height,
                                  const TXString& text)
{
    LayoutDialog* d = Find(dialog);
    if (!d) {
        diagnostics.push_back("create: no layout " + std::to_string(dialog));
        return nullptr;
    }
    // Numbers are unique across the whole dialog, items inside groups included.
    if (d->FindDescendant(item)) {
        d->Diagnose("create: item " + std::to_string(item) + " exists already");
        return nullptr;
    }
    auto w = std::make_unique<Window>(kind, item, d);
    w->style = style;
    // The text is converted here, so the callers pass it on in the host set.
    w->text = Shown(text);
    w->rect = {0, 0, width, height};
    // These have children whose notifications must travel on to the dialog; see WindowProc.
    if (kind == EKind::GroupBox || kind == EKind::TabControl)
        w->client = d;
    LayoutDialog::Placement p;
    p.size = {width, height};
    // Replaces any blank placement that Place left behind for this number when it was named as a
    // source too early.
    d->placements[item] = p;
    return d->AddChild(std::move(w));
}

namespace {
// Eight pixels a character; a negative count means as wide as the text. "Name:" with -1 gives 40,
// and a count of 12 gives 96.
int CharsWidth(int16_t chars, const TXString& text) { return chars < 0 ? static_cast<int>(text.GetLength()) * 8 : chars * 8; }
}  // namespace

void HostLayoutDialogs::CreateStaticText(int32_t d, int16_t item, const TXString& text, int16_t width)
{
    Create(d, item, EKind::Static, SS_LEFT, CharsWidth(width, text), 16, text);
}

void HostLayoutDialogs::CreateEditText(int32_t d, int16_t item, const TXString& text, int16_t width, int16_t lines)
{
    // At least one line high: 3 lines give 60 pixels, 0 or 1 give 20.
    Create(d, item, EKind::Edit, lines > 1 ? ES_MULTILINE : 0u, width * 8, std::max<int>(1, lines) * 20, text);
}

void HostLayoutDialogs::CreatePasswordText(int32_t d, int16_t item, const TXString& text, int16_t width)
{
    Create(d, item, EKind::Edit, ES_PASSWORD, width * 8, 20, text);
}

void HostLayoutDialogs::CreateEditReal(int32_t d, int16_t item, int16_t editKind, double value, int16_t width)
{
    if (Window* w = Create(d, item, EKind::Edit, 0, width * 8, 20, TXString()))
        w->textStyle = editKind;  // kept for reading back
    SetEditReal(d, item, editKind, value);
}

void HostLayoutDialogs::CreatePushButton(int32_t d, int16_t item, const TXString& text)
{
    // The minimum of 70 holds for short texts: "OK" needs only 32, while 10 characters give 96.
    Create(d, item, EKind::Button, BS_PUSHBUTTON, std::max(70, static_cast<int>(text.GetLength()) * 8 + 16), 22, text);
}

void HostLayoutDialogs::CreateImagePushButton(int32_t d, int16_t item, int16_t width, const TXString& imagePath)
{
    // Images are not loaded: the button keeps the path and, at the default (any negative) width, is
    // sized for a tool-bar icon.
    const int pixels = width < 0 ? 26 : width;
    if (Window* w = Create(d, item, EKind::Button, BS_PUSHBUTTON, pixels, 22, TXString()))
        w->image = imagePath;
}

void HostLayoutDialogs::CreateCheckBox(int32_t d, int16_t item, const TXString& text)
{
    Create(d, item, EKind::Button, BS_AUTOCHECKBOX, static_cast<int>(text.GetLength()) * 8 + 20, 18, text);
}

void HostLayoutDialogs::CreateThreeStateCheckBox(int32_t d, int16_t item, const TXString& text)
{
    Create(d, item, EKind::Button, BS_AUTO3STATE, static_cast<int>(text.GetLength()) * 8 + 20, 18, text);
}

void HostLayoutDialogs::CreateRadioButton(int32_t d, int16_t item, const TXString& text)
{
    // Radio buttons of a layout are independent: the dialog's handler decides which one is set.
    Create(d, item, EKind::Button, BS_RADIOBUTTON, static_cast<int>(text.GetLength()) * 8 + 20, 18, text);
}

void HostLayoutDialogs::CreateGroupBox(int32_t d, int16_t item, const TXString& text, bool hasFrame)
{
    // Made without a size, because LayoutContainer grows a group around its members and title.
    Create(d, item, EKind::GroupBox, hasFrame ? 1u : 0u, 0, 0, text);
}

void HostLayoutDialogs::CreatePullDownMenu(int32_t d, int16_t item, int16_t width)
{
    Create(d, item, EKind::ComboBox, CBS_DROPDOWNLIST, width * 8, kComboBoxHeight, TXString());
}

void HostLayoutDialogs::CreateImagePopup(int32_t d, int16_t item, int16_t width, int16_t height)
{
    // Resources previewed into it become its entries, as in a thumbnail pop-up.
    if (Create(d, item, EKind::ComboBox, CBS_DROPDOWNLIST, width, height, TXString()))
        fThumbnailPopups.insert({d, item});
}

void HostLayoutDialogs::CreateListBox(int32_t d, int16_t item, int16_t width, int16_t lines)
{
    // Sixteen pixels a line and 4 more: 10 lines give 164.
    Create(d, item, EKind::ListBox, 0, width * 8, lines * 16 + 4, TXString());
}

void HostLayoutDialogs::CreateListBrowser(int32_t d, int16_t item, int16_t width, int16_t lines)
{
    Create(d, item, EKind::ListView, 0, width * 8, lines * 18 + 22, TXString());
}

void HostLayoutDialogs::CreateImageControl(int32_t d, int16_t item, int16_t width, int16_t height)
{
    Create(d, item, EKind::Picture, 0, width, height, TXString());
}

namespace {
// What a symbol display item shows, as the transcript gives it.
TXString SymbolDisplayText(const TXString& symbol, int16_t renderMode, int16_t view)
{
    if (symbol.IsEmpty())
        return TXString();
    return "symbol \"" + symbol + "\" render mode " + TXString(std::to_string(renderMode)) + " view " +
           TXString(std::to_string(view));
}
}  // namespace

void HostLayoutDialogs::CreateSymbolDisplay(int32_t d, int16_t item, const TXString& symbol, int16_t width,
                                            int16_t height, int16_t, int16_t, int16_t)
{
    if (Window* w = Create(d, item, EKind::Picture, 0, width, height, TXString()))
        ShowSymbol(*w, symbol, 0, 0);
}

void HostLayoutDialogs::UpdateSymbolDisplay(int32_t d, int16_t item, const TXString& symbol, int16_t renderMode,
                                            int16_t view)
{
    if (Window* w = Item(d, item, "UpdateSymbolDisplay"))
        ShowSymbol(*w, symbol, renderMode, view);
}

void HostLayoutDialogs::ShowSymbol(Window& item, const TXString& symbol, int16_t renderMode, int16_t view)
{
    // The text is also the key under which the picture is remembered, so it names everything that
    // changes the drawing: symbol, render mode and view. An empty symbol gives an empty text,
    // which clears the display.
    item.image = SymbolDisplayText(symbol, renderMode, view);
    // Drawn now: a previewed symbol may leave the document before the dialog is painted into a picture.
    if (!item.image.IsEmpty() && document && !fDriver.PictureFolder().empty())
        RememberPicture(item.image, DrawSymbol(*document, symbol, renderMode, view));
}

void HostLayoutDialogs::SetListSingleSelection(int32_t d, int16_t item, bool single)
{
    if (Window* w = Item(d, item, "SetListSingleSelection"))
        w->style = single ? (w->style | LVS_SINGLESEL) : (w->style & ~LVS_SINGLESEL);
}

void HostLayoutDialogs::CreateImagePushButton(int32_t d, int16_t item, int32_t imageResource)
{
    // This overload takes a resource number where the other takes a path, and keeps it as a
    // descriptive text.
    if (Window* w = Create(d, item, EKind::Button, BS_PUSHBUTTON, 32, 32, TXString()))
        w->image = "image resource " + TXString(std::to_string(imageResource));
}

void HostLayoutDialogs::CreateTabControl(int32_t d, int16_t item)
{
    // Naming the key is enough to create an empty list, which marks the item as a tab control
    // before it has any panes.
    if (Create(d, item, EKind::TabControl, 0, 0, 0, TXString()))
        Find(d)->paneGroups[item];
}

void HostLayoutDialogs::CreateSlider(int32_t d, int16_t item, int16_t minimum, int16_t maximum, int16_t width)
{
    if (Window* w = Create(d, item, EKind::Slider, 0, width * 8, 20, TXString())) {
        w->minimum = minimum;
        w->maximum = maximum;
        // Starts at the lower end, so the position is within the range before any value is set.
        w->position = minimum;
    }
}

void HostLayoutDialogs::CreateCustomControl(int32_t d, int16_t item, int16_t width, int16_t height)
{
    Create(d, item, EKind::Custom, 0, width, height, TXString());
}

// Turns an existing group box into the next page of a tab control. The pane list and the control's
// entries grow together, so one index serves both; SetItemText, ShowTabPane and UpdatePanes rely
// on that.
void HostLayoutDialogs::AddTabPane(int32_t d, int16_t tab, int16_t group)
{
    LayoutDialog* dialog = Find(d);
    Window* t = Item(d, tab, "AddTabPane");
    Window* g = Item(d, group, "AddTabPane");
    if (!dialog || !t || !g || t->kind != EKind::TabControl)
        return;
    dialog->paneGroups[tab].push_back(group);
    dialog->paneGroups[group];  // a pane lays out its items like a tab page
    auto& p = dialog->placements[group];
    p.relation = kFirstInGroup;
    p.container = tab;
    // The placement is written here directly and does the work of Place, so the pane must not be
    // placed separately.
    p.order = dialog->nextOrder++;
    dialog->Reparent(group, tab);
    // The group's text is in the system set already and becomes the tab's title unconverted.
    t->AddEntry(g->text);
    // The first pane added becomes the one shown.
    if (t->current < 0)
        t->current = 0;
    dialog->UpdatePanes();
}

void HostLayoutDialogs::ShowTabPane(int32_t d, int16_t tab, int16_t group)
{
    LayoutDialog* dialog = Find(d);
    Window* t = Item(d, tab, "ShowTabPane");
    if (!dialog || !t)
        return;
    auto& groups = dialog->paneGroups[tab];
    auto it = std::find(groups.begin(), groups.end(), group);
    // A group that is not a pane of this control changes nothing.
    if (it == groups.end())
        return;
    t->current = static_cast<int>(it - groups.begin());
    dialog->UpdatePanes();
}

// Answers the group's item number, or 0 when no pane is shown.
int16_t HostLayoutDialogs::GetShownTabPane(int32_t d, int16_t tab)
{
    LayoutDialog* dialog = Find(d);
    Window* t = Item(d, tab, "GetShownTabPane");
    if (!dialog || !t || t->current < 0)
        return 0;
    auto& groups = dialog->paneGroups[tab];
    return t->current < static_cast<int>(groups.size()) ? static_cast<int16_t>(groups[t->current]) : 0;
}

// Records the relation and moves the window into the container that follows from it. Positions are
// not computed here. A source has to be placed before the items that refer to it, since they take
// over its container and are laid out after it.
void HostLayoutDialogs::Place(int32_t d, int16_t item, int relation, int16_t source, int16_t indent, int16_t spacing)
{
    LayoutDialog* dialog = Find(d);
    if (!dialog || !Item(d, item, "place"))
        return;
    auto& p = dialog->placements[item];
    p.relation = relation;
    p.source = source;
    p.indent = indent;
    p.spacing = spacing;
    p.order = dialog->nextOrder++;
    if (relation == kFirst) {
        p.container = 0;
    } else if (relation == kFirstInGroup) {
        p.container = source;
    } else {
        // The failure is reported but the placement stays: the unknown source gets a blank entry
        // in container 0, so the item lands in the dialog at its origin.
        if (!dialog->FindDescendant(source))
            dialog->Diagnose("place: no item " + std::to_string(source));
        // This may add an entry to the map; p stays valid, as inserting into a std::map does not
        // move the other elements.
        p.container = dialog->placements[source].container;
    }
    dialog->Reparent(item, p.container);
}

void HostLayoutDialogs::SetFirstLayoutItem(int32_t d, int16_t item) { Place(d, item, kFirst, 0, 0, 0); }
void HostLayoutDialogs::SetFirstGroupItem(int32_t d, int16_t group, int16_t item) { Place(d, item, kFirstInGroup, group, 0, 0); }
void HostLayoutDialogs::SetRightItem(int32_t d, int16_t source, int16_t item, int16_t indent, int16_t spacing)
{
    Place(d, item, kRight, source, indent, spacing);
}
void HostLayoutDialogs::SetBelowItem(int32_t d, int16_t source, int16_t item, int16_t indent, int16_t spacing)
{
    Place(d, item, kBelow, source, indent, spacing);
}

void HostLayoutDialogs::SetEdgeBinding(int32_t d, int16_t item, bool left, bool right, bool top, bool bottom)
{
    if (Window* w = Item(d, item, "SetEdgeBinding"))
        w->edgeBinding = (left ? 1 : 0) | (right ? 2 : 0) | (top ? 4 : 0) | (bottom ? 8 : 0);
}

void HostLayoutDialogs::AlignItemEdge(int32_t d, int16_t item, int16_t edge, int16_t group, int16_t mode)
{
    LayoutDialog* dialog = Find(d);
    // Takes effect at the next layout; an item may belong to several groups.
    if (dialog && Item(d, item, "AlignItemEdge"))
        dialog->alignments[group].push_back({item, edge, mode});
}

void HostLayoutDialogs::SetItemSize(int32_t d, int16_t item, int16_t width, int16_t height)
{
    LayoutDialog* dialog = Find(d);
    Window* w = Item(d, item, "SetItemSize");
    if (!dialog || !w)
        return;
    // The placement's size is what the next layout starts from; the rectangle is changed as well,
    // so it is right before a layout has run.
    dialog->placements[item].size = {width, height};
    w->rect.right = w->rect.left + width;
    w->rect.bottom = w->rect.top + height;
    if (dialog->running)
        dialog->Layout();
}

void HostLayoutDialogs::SetItemOffset(int32_t d, int16_t item, int16_t dx, int16_t dy)
{
    LayoutDialog* dialog = Find(d);
    if (!dialog || !Item(d, item, "SetItemOffset"))
        return;
    // Replaces an earlier offset, so repeated calls do not add up.
    dialog->placements[item].offset = {dx, dy};
    if (dialog->running)
        dialog->Layout();
}

// Answers the rectangle in the dialog's client coordinates, however deeply the item is nested. All
// four values are 0 when the layout or item is unknown.
void HostLayoutDialogs::GetItemRect(int32_t d, int16_t item, int16_t& left, int16_t& top, int16_t& right, int16_t& bottom)
{
    LayoutDialog* dialog = Find(d);
    Window* w = Item(d, item, "GetItemRect");
    left = top = right = bottom = 0;
    if (!dialog || !w)
        return;
    // Before the run no positions exist yet, so they are worked out on demand; during it they are
    // current already.
    if (!dialog->running)
        dialog->Layout();
    Rect r = w->WindowRectOnScreen();
    const Point o = dialog->ClientOriginOnScreen();
    // Item rectangles are relative to their container. Going by way of the screen and taking off
    // the dialog's client origin removes every level between.
    r.Offset(-o.x, -o.y);
    left = static_cast<int16_t>(r.left);
    top = static_cast<int16_t>(r.top);
    right = static_cast<int16_t>(r.right);
    bottom = static_cast<int16_t>(r.bottom);
}

bool HostLayoutDialogs::HasItem(int32_t d, int16_t item)
{
    LayoutDialog* dialog = Find(d);
    // A plain question: a missing item is no error here, so no diagnostic is recorded.
    return dialog && dialog->FindDescendant(item);
}

void HostLayoutDialogs::SetItemText(int32_t d, int16_t item, const TXString& text)
{
    if (Window* w = Item(d, item, "SetItemText")) {
        w->text = Shown(text);
        w->Invalidate();
        // The text of a tab pane is also the title on its tab, and the tab control holds a copy of
        // it that has to follow.
        if (w->kind == EKind::GroupBox)
            if (Window* tab = w->parent; tab && tab->kind == EKind::TabControl) {
                auto& groups = Find(d)->paneGroups[tab->id];
                auto it = std::find(groups.begin(), groups.end(), item);
                if (it != groups.end())
                    tab->entries[it - groups.begin()].text = w->text;
            }
    }
}

TXString HostLayoutDialogs::GetItemText(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetItemText");
    return w ? Handed(w->text) : TXString();
}

void HostLayoutDialogs::EnableItem(int32_t d, int16_t item, bool enable)
{
    if (Window* w = Item(d, item, "EnableItem"))
        w->enabled = enable;
}

bool HostLayoutDialogs::IsItemEnabled(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "IsItemEnabled");
    return w && w->enabled;
}

void HostLayoutDialogs::ShowItem(int32_t d, int16_t item, bool show)
{
    if (Window* w = Item(d, item, "ShowItem"))
        w->visible = show;
}

bool HostLayoutDialogs::IsItemVisible(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "IsItemVisible");
    return w && w->visible;
}

void HostLayoutDialogs::SetBooleanItem(int32_t d, int16_t item, bool value)
{
    Window* w = Item(d, item, "SetBooleanItem");
    if (!w)
        return;
    w->check = value ? BST_CHECKED : BST_UNCHECKED;
}

bool HostLayoutDialogs::GetBooleanItem(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetBooleanItem");
    // The undetermined state of a three-state box counts as false.
    return w && w->check == BST_CHECKED;
}

void HostLayoutDialogs::SetThreeState(int32_t d, int16_t item, int16_t state)
{
    // States outside 0 to 2 are brought to the nearest: 5 becomes 2.
    if (Window* w = Item(d, item, "SetThreeState"))
        w->check = std::clamp<int>(state, 0, 2);
}

int16_t HostLayoutDialogs::GetThreeState(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetThreeState");
    return w ? static_cast<int16_t>(w->check) : 0;
}

void HostLayoutDialogs::SetEditReal(int32_t d, int16_t item, int16_t, double value)
{
    Window* w = Item(d, item, "SetEditReal");
    if (!w)
        return;
    // Six decimals at most, trailing zeros dropped, as the host shows numbers.
    TXString text = TXString::FromDouble(std::round(value * 1e6) / 1e6);
    w->text = text;
}

// Reads a number from an edit; on failure it answers false. The kind comes from the caller, not
// from the one kept at creation.
bool HostLayoutDialogs::GetEditReal(int32_t d, int16_t item, int16_t editKind, double& value)
{
    value = 0;
    Window* w = Item(d, item, "GetEditReal");
    if (!w)
        return false;
    TXString text = w->text;
    text.Trim();
    // A dimension is first read with the host's units. If that fails, the text still gets its
    // chance as a plain number.
    if (editKind == kEditKindDimension && Host().Units().DimensionTextToLength(text, value))
        return true;
    // Accepts a decimal comma: "3,5" reads as 3.5.
    text.Replace(",", ".");
    return text.ToDouble(value);
}

void HostLayoutDialogs::SelectEditText(int32_t d, int16_t item)
{
    if (Window* w = Item(d, item, "SelectEditText")) {
        w->selStart = 0;
        w->selEnd = static_cast<int>(w->text.GetLength());
    }
}

void HostLayoutDialogs::DeselectEditText(int32_t d, int16_t item)
{
    // An empty selection at the end of the text, where typing goes on.
    if (Window* w = Item(d, item, "DeselectEditText"))
        w->selStart = w->selEnd = static_cast<int>(w->text.GetLength());
}

void HostLayoutDialogs::SetFocusOnItem(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "SetFocusOnItem");
    if (DialogWindow* dialog = w ? FindWindow(d) : nullptr)
        dialog->SetFocus(w);
}

void HostLayoutDialogs::SetItemClickable(int32_t d, int16_t item, bool clickable)
{
    if (Window* w = Item(d, item, "SetItemClickable")) {
        w->clickable = clickable;
        // A static control reports clicks only with the SS_NOTIFY style.
        w->style = clickable ? (w->style | SS_NOTIFY) : (w->style & ~SS_NOTIFY);
    }
}

void HostLayoutDialogs::SetHelpText(int32_t d, int16_t item, const TXString& text)
{
    if (Window* w = Item(d, item, "SetHelpText"))
        w->helpText = Shown(text);
}

void HostLayoutDialogs::SetItemImage(int32_t d, int16_t item, const TXString& path)
{
    if (Window* w = Item(d, item, "SetItemImage"))
        w->image = path;
}

void HostLayoutDialogs::SetItemImageFromResource(int32_t d, int16_t item, const TXString& relativePath)
{
    // The prefix tells a resource path from the plain file path that SetItemImage stores in the
    // same field.
    if (Window* w = Item(d, item, "SetItemImageFromResource"))
        w->image = TXString("resource:") + relativePath;
}

void HostLayoutDialogs::SetTextStyle(int32_t d, int16_t item, int16_t style)
{
    if (Window* w = Item(d, item, "SetTextStyle"))
        w->textStyle = style;
}

void HostLayoutDialogs::SetTextColor(int32_t d, int16_t item, int16_t red, int16_t green, int16_t blue)
{
    if (Window* w = Item(d, item, "SetTextColor")) {
        w->textColor = RGB(red, green, blue);
        // Black is colour 0, so a flag of its own has to tell it from no colour set.
        w->hasTextColor = true;
    }
}

void HostLayoutDialogs::SetSliderValue(int32_t d, int16_t item, int16_t value)
{
    // A value outside the slider's range is brought to the nearer end.
    if (Window* w = Item(d, item, "SetSliderValue"))
        w->position = std::clamp<int>(value, w->minimum, w->maximum);
}

int16_t HostLayoutDialogs::GetSliderValue(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetSliderValue");
    return w ? static_cast<int16_t>(w->position) : 0;
}

int16_t HostLayoutDialogs::GetChoiceCount(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetChoiceCount");
    return w ? static_cast<int16_t>(w->entries.size()) : 0;
}

void HostLayoutDialogs::InsertChoice(int32_t d, int16_t item, const TXString& text, int16_t index)
{
    if (Window* w = Item(d, item, "InsertChoice"))
        w->InsertEntry(index, Shown(text));
}

void HostLayoutDialogs::RemoveChoice(int32_t d, int16_t item, int16_t index)
{
    Window* w = Item(d, item, "RemoveChoice");
    if (!w || index < 0 || index >= static_cast<int>(w->entries.size()))
        return;
    w->entries.erase(w->entries.begin() + index);
    // Keeps the same entry current. With entry 3 current, removing entry 1 makes it 2, and
    // removing entry 3 itself leaves none.
    if (w->current == index)
        w->current = -1;
    else if (w->current > index)
        --w->current;
}

void HostLayoutDialogs::RemoveAllChoices(int32_t d, int16_t item)
{
    if (Window* w = Item(d, item, "RemoveAllChoices")) {
        w->entries.clear();
        w->current = -1;
    }
}

void HostLayoutDialogs::SelectChoice(int32_t d, int16_t item, int16_t index, bool select)
{
    Window* w = Item(d, item, "SelectChoice");
    if (!w)
        return;
    // A list box also flags each entry, so several can be selected at once; current is the one
    // last chosen.
    if (w->kind == EKind::ListBox && index >= 0 && index < static_cast<int>(w->entries.size()))
        w->entries[index].selected = select;
    // Selecting an index that does not exist clears the choice. Deselecting clears it only if that
    // entry was the current one.
    if (select)
        w->current = (index >= 0 && index < static_cast<int>(w->entries.size())) ? index : -1;
    else if (w->current == index)
        w->current = -1;
}

int16_t HostLayoutDialogs::GetSelectedChoice(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetSelectedChoice");
    return w ? static_cast<int16_t>(w->current) : -1;
}

TXString HostLayoutDialogs::GetChoiceText(int32_t d, int16_t item, int16_t index)
{
    Window* w = Item(d, item, "GetChoiceText");
    if (!w || index < 0 || index >= static_cast<int>(w->entries.size()))
        return TXString();
    return Handed(w->entries[index].text);
}

int16_t HostLayoutDialogs::FindChoice(int32_t d, int16_t item, const TXString& text)
{
    Window* w = Item(d, item, "FindChoice");
    // The searched text is converted first, because the entries are held in the system set.
    return w ? static_cast<int16_t>(w->FindEntryExact(Shown(text))) : -1;
}

int16_t HostLayoutDialogs::InsertColumn(int32_t d, int16_t item, int16_t column, const TXString& header, int16_t width)
{
    Window* w = Item(d, item, "InsertColumn");
    if (!w)
        return -1;
    // Out-of-range positions are pulled in, so a large number appends. The column actually used is
    // answered.
    column = static_cast<int16_t>(std::clamp<int>(column, 0, static_cast<int>(w->columns.size())));
    ListColumn c;
    c.header = Shown(header);
    c.width = width;
    w->columns.insert(w->columns.begin() + column, c);
    // A row may have fewer cells than there are columns. If it ends before the new column nothing
    // has to shift, and Cell adds the missing cells when they are wanted.
    for (ListRow& row : w->rows)
        if (static_cast<int>(row.cells.size()) >= column)
            row.cells.insert(row.cells.begin() + column, ListCell());
    // Keeps the sort on the same column: with column 1 sorted, inserting at 0 makes it 2. The very
    // first column leaves the number at 0.
    if (w->sortColumn >= column && w->columns.size() > 1)
        ++w->sortColumn;
    return column;
}

void HostLayoutDialogs::DeleteColumn(int32_t d, int16_t item, int16_t column)
{
    Window* w = Item(d, item, "DeleteColumn");
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size()))
        return;
    w->columns.erase(w->columns.begin() + column);
    for (ListRow& row : w->rows)
        if (column < static_cast<int>(row.cells.size()))
            row.cells.erase(row.cells.begin() + column);
    // The sort number follows its column. If that column itself goes, its sort state goes with it
    // and GetSortColumn answers -1.
    if (w->sortColumn > column)
        --w->sortColumn;
    else if (w->sortColumn == column)
        w->sortColumn = 0;
}

int16_t HostLayoutDialogs::GetColumnCount(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetColumnCount");
    return w ? static_cast<int16_t>(w->columns.size()) : 0;
}

void HostLayoutDialogs::SetColumnWidth(int32_t d, int16_t item, int16_t from, int16_t to, int16_t width)
{
    Window* w = Item(d, item, "SetColumnWidth");
    if (!w)
        return;
    // Columns that do not exist are left alone.
    for (int c = std::max<int>(0, from); c <= to && c < static_cast<int>(w->columns.size()); ++c)
        w->columns[c].width = width;
}

int16_t HostLayoutDialogs::GetColumnWidth(int32_t d, int16_t item, int16_t column)
{
    Window* w = Item(d, item, "GetColumnWidth");
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size()))
        return 0;
    return static_cast<int16_t>(w->columns[column].width);
}

void HostLayoutDialogs::SetColumnKinds(int32_t d, int16_t item, int16_t column, int16_t controlKind, int16_t displayKind)
{
    Window* w = Item(d, item, "SetColumnKinds");
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size()))
        return;
    w->columns[column].controlKind = controlKind;
    w->columns[column].displayKind = displayKind;
}

void HostLayoutDialogs::GetColumnKinds(int32_t d, int16_t item, int16_t column, int16_t& controlKind, int16_t& displayKind)
{
    controlKind = displayKind = 0;
    Window* w = Item(d, item, "GetColumnKinds");
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size()))
        return;
    controlKind = static_cast<int16_t>(w->columns[column].controlKind);
    displayKind = static_cast<int16_t>(w->columns[column].displayKind);
}

int16_t HostLayoutDialogs::AddListImage(int32_t d, int16_t item, int16_t imageKind, int32_t resourceId)
{
    Window* w = Item(d, item, "AddListImage");
    if (!w)
        return -1;
    w->imageList.push_back(TXString("image:") << imageKind << ":" << resourceId);
    // The index of the image just added, for use as an image number.
    return static_cast<int16_t>(w->imageList.size() - 1);
}

int16_t HostLayoutDialogs::AddColumnImageChoice(int32_t d, int16_t item, int16_t column, const TXString& text,
                                                int16_t image, int16_t secondImage, int32_t value)
{
    Window* w = Item(d, item, "AddColumnImageChoice");
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size()))
        return -1;
    w->columns[column].choices.push_back({Shown(text), image, secondImage, value});
    // The answered index is the choice number that SetCellChoice takes.
    return static_cast<int16_t>(w->columns[column].choices.size() - 1);
}

int16_t HostLayoutDialogs::GetColumnImageChoiceCount(int32_t d, int16_t item, int16_t column)
{
    Window* w = Item(d, item, "GetColumnImageChoiceCount");
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size()))
        return 0;
    return static_cast<int16_t>(w->columns[column].choices.size());
}

int16_t HostLayoutDialogs::InsertRow(int32_t d, int16_t item, int16_t row, const TXString& text)
{
    Window* w = Item(d, item, "InsertRow");
    if (!w)
        return -1;
    // A row number past the end appends, and a negative one inserts at the top.
    row = static_cast<int16_t>(std::clamp<int>(row, 0, static_cast<int>(w->rows.size())));
    // Made in place: a filled list appends row after row.
    ListRow& r = *w->rows.emplace(w->rows.begin() + row);
    // At least one cell even in a list without columns, because the text goes into cell 0.
    r.cells.resize(std::max<size_t>(1, w->columns.size()));
    Show(text, r.cells[0].text);
    return row;
}

void HostLayoutDialogs::DeleteRow(int32_t d, int16_t item, int16_t row)
{
    Window* w = Item(d, item, "DeleteRow");
    if (w && row >= 0 && row < static_cast<int>(w->rows.size()))
        w->rows.erase(w->rows.begin() + row);
}

void HostLayoutDialogs::DeleteAllRows(int32_t d, int16_t item)
{
    if (Window* w = Item(d, item, "DeleteAllRows"))
        w->rows.clear();
}

int16_t HostLayoutDialogs::GetRowCount(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetRowCount");
    return w ? static_cast<int16_t>(w->rows.size()) : 0;
}

// The pointer leads into the list's row vector, so it is good only until rows are inserted,
// deleted or sorted.
ListRow* HostLayoutDialogs::Row(int32_t d, int16_t item, int16_t row, const char* operation)
{
    Window* w = Item(d, item, operation);
    if (!w || row < 0 || row >= static_cast<int>(w->rows.size()))
        return nullptr;
    return &w->rows[row];
}

// Finds a cell for reading and writing alike, creating it if the row is too short. Null means that
// the row or column is out of range. The pointer does not survive a change to the row's cells or
// to the rows.
ListCell* HostLayoutDialogs::Cell(int32_t d, int16_t item, int16_t row, int16_t column, const char* operation)
{
    Window* w = Item(d, item, operation);
    if (!w || row < 0 || row >= static_cast<int>(w->rows.size()) || column < 0)
        return nullptr;
    ListRow* r = &w->rows[row];
    // A column counts as present if the list has it or the row holds a cell there. In a list of 4
    // columns, column 3 of a row with one cell is valid, and the row then grows to 4 cells.
    if (column >= static_cast<int>(std::max(w->columns.size(), r->cells.size())))
        return nullptr;
    if (static_cast<int>(r->cells.size()) <= column)
        r->cells.resize(column + 1);
    return &r->cells[column];
}

void HostLayoutDialogs::SetCell(int32_t d, int16_t item, int16_t row, int16_t column, const TXString& text, int16_t image)
{
    if (ListCell* c = Cell(d, item, row, column, "SetCell")) {
        Show(text, c->text);
        c->image = image;
    }
}

bool HostLayoutDialogs::GetCell(int32_t d, int16_t item, int16_t row, int16_t column, TXString& text, int16_t& image)
{
    // The results are reset first, so a failed call leaves an empty text and image 0.
    text.Clear();
    image = 0;
    ListCell* c = Cell(d, item, row, column, "GetCell");
    if (!c)
        return false;
    text = Handed(c->text);
    image = static_cast<int16_t>(c->image);
    return true;
}

void HostLayoutDialogs::SetCellData(int32_t d, int16_t item, int16_t row, int16_t column, int32_t value)
{
    if (ListCell* c = Cell(d, item, row, column, "SetCellData"))
        c->data = value;
}

int32_t HostLayoutDialogs::GetCellData(int32_t d, int16_t item, int16_t row, int16_t column)
{
    ListCell* c = Cell(d, item, row, column, "GetCellData");
    return c ? c->data : 0;
}

void HostLayoutDialogs::SetCellTextColor(int32_t d, int16_t item, int16_t row, int16_t column, int16_t red,
                                         int16_t green, int16_t blue)
{
    // Each part is limited to 0 to 255 before packing: 300 becomes 255 and -5 becomes 0.
    auto channel = [](int16_t v) { return static_cast<uint8_t>(std::clamp<int16_t>(v, 0, 255)); };
    if (ListCell* c = Cell(d, item, row, column, "SetCellTextColor"))
        c->textColor = RGB(channel(red), channel(green), channel(blue));
}

void HostLayoutDialogs::SetToolTip(int32_t d, int16_t item, const TXString& main, const TXString& secondary,
                                   int16_t index, int16_t subIndex)
{
    // On a list browser the index is a row and the sub-index its column: that cell's own tip. Any other
    // index is the whole item's.
    Window* w = Item(d, item, "SetToolTip");
    if (w && w->kind == EKind::ListView && index >= 0) {
        if (ListCell* c = Cell(d, item, index, subIndex, "SetToolTip")) {
            // The tip is held by a shared pointer to constant data: copies of the cell share it,
            // and a new tip replaces the pointer without touching them.
            c->tip = std::make_shared<const ListCellTip>(ListCellTip{Shown(main), Shown(secondary)});
        }
    } else if (w) {
        w->toolTip = Shown(main);
        w->toolTipSecondary = Shown(secondary);
    }
}

void HostLayoutDialogs::SetCellChoice(int32_t d, int16_t item, int16_t row, int16_t column, int16_t choice)
{
    Window* w = Item(d, item, "SetCellChoice");
    ListCell* c = Cell(d, item, row, column, "SetCellChoice");
    // Cell also accepts a column that only the row has, but the choices belong to the list's
    // columns, so that is checked separately.
    if (!w || !c || column >= static_cast<int>(w->columns.size()))
        return;
    const auto& choices = w->columns[column].choices;
    if (choice < 0 || choice >= static_cast<int>(choices.size()))
        return;
    // Copied as it is, since AddColumnImageChoice converted the text already.
    c->text = choices[choice].text;
    c->image = choices[choice].image;
}

void HostLayoutDialogs::SelectRows(int32_t d, int16_t item, int16_t first, int16_t last, bool select)
{
    Window* w = Item(d, item, "SelectRows");
    if (!w)
        return;
    // The range includes both ends and is cut to the rows that exist; an empty range does nothing.
    for (int r = std::max<int>(0, first); r <= last && r < static_cast<int>(w->rows.size()); ++r)
        w->rows[r].selected = select;
}

bool HostLayoutDialogs::IsRowSelected(int32_t d, int16_t item, int16_t row)
{
    ListRow* r = Row(d, item, row, "IsRowSelected");
    return r && r->selected;
}

// Sorts the rows themselves and marks the column, so row numbers change for every later call.
// Clicks on a header arrive here through fSorter.
void HostLayoutDialogs::SetSortColumn(int32_t d, int16_t item, int16_t column, bool ascending)
{
    Window* w = Item(d, item, "SetSortColumn");
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size()))
        return;
    // One column sorts at a time, so the marks of all others are cleared first.
    for (ListColumn& c : w->columns)
        c.sortState = 0;
    w->sortColumn = column;
    w->columns[column].sortState = ascending ? 1 : -1;
    // The host sorts the rows by the column's text, case ignored (A-Z). A long list makes many comparisons:
    // each text is folded once, and the folded bytes compare as plain bytes.
    std::vector<std::string> keys(w->rows.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const ListRow& r = w->rows[i];
        // A row without a cell in this column keeps an empty key and comes first in ascending
        // order.
        if (column >= static_cast<int>(r.cells.size()))
            continue;
        keys[i] = r.cells[column].text.bytes();
        for (char& ch : keys[i])
            ch = FoldAZ(ch);
    }
    // The first eight bytes as one number, in their order (zeros after a shorter text): texts that differ
    // there are told apart by one comparison, the others by their bytes.
    std::vector<uint64_t> prefixes(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        uint64_t prefix = 0;
        // The text "12" gives 0x3132000000000000. The cast to an unsigned byte matters: a negative
        // char would spread its sign over the bytes before it.
        for (size_t k = 0; k < 8; ++k)
            prefix = (prefix << 8) | (k < keys[i].size() ? static_cast<uint8_t>(keys[i][k]) : 0u);
        prefixes[i] = prefix;
    }
    // Row numbers are sorted instead of rows, which keeps each swap small; the rows are moved once
    // at the end.
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Rows with equal keys keep their order in both directions, because descending uses the
    // opposite strict comparison and does not reverse the result.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (prefixes[a] != prefixes[b])
            return ascending ? prefixes[a] < prefixes[b] : prefixes[a] > prefixes[b];
        const int cmp = keys[a].compare(keys[b]);
        return ascending ? cmp < 0 : cmp > 0;
    });
    std::vector<ListRow> sorted;
    sorted.reserve(order.size());
    // Each row moves whole, so its cell data, colours, tips and selection go with it. Each index
    // occurs once, and so no row is moved from twice.
    for (size_t i : order)
        sorted.push_back(std::move(w->rows[i]));
    w->rows = std::move(sorted);
}

int16_t HostLayoutDialogs::GetSortColumn(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetSortColumn");
    if (!w)
        return 0;
    // A list that no column sorts answers -1.
    const bool sorted = std::any_of(w->columns.begin(), w->columns.end(), [](const ListColumn& c) { return c.sortState != 0; });
    return sorted ? static_cast<int16_t>(w->sortColumn) : -1;
}

int16_t HostLayoutDialogs::GetColumnSortState(int32_t d, int16_t item, int16_t column)
{
    Window* w = Item(d, item, "GetColumnSortState");
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size()))
        return 0;
    return static_cast<int16_t>(w->columns[column].sortState);
}

void HostLayoutDialogs::EnsureRowVisible(int32_t d, int16_t item, int16_t row)
{
    if (Window* w = Item(d, item, "EnsureRowVisible"))
        w->topRow = row;
}

void HostLayoutDialogs::EnableListUpdates(int32_t d, int16_t item, bool enable)
{
    if (Window* w = Item(d, item, "EnableListUpdates"))
        w->updatesEnabled = enable;
}

void HostLayoutDialogs::RefreshList(int32_t d, int16_t item)
{
    if (Window* w = Item(d, item, "RefreshList"))
        w->Invalidate();
}

int16_t HostLayoutDialogs::GetHostColumnCount(int32_t d, int16_t item)
{
    Window* w = Item(d, item, "GetHostColumnCount");
    return w ? static_cast<int16_t>(w->columns.size()) : 0;
}

// The switches only record their state: their effect is the host's.
void HostLayoutDialogs::SetListSwitch(int32_t d, int16_t item, int16_t selector, bool on)
{
    if (Window* w = Item(d, item, "SetListSwitch"))
        w->listSwitches[selector] = on;
}

bool HostLayoutDialogs::GetListSwitch(int32_t d, int16_t item, int16_t selector)
{
    Window* w = Item(d, item, "GetListSwitch");
    if (!w)
        return false;
    // Looks without inserting; a switch that was never set reads as off.
    auto it = w->listSwitches.find(selector);
    return it != w->listSwitches.end() && it->second;
}

void HostLayoutDialogs::CreateThumbnailPopup(int32_t d, int16_t item)
{
    if (Create(d, item, EKind::ComboBox, CBS_DROPDOWNLIST, 128, kComboBoxHeight, TXString()))
        fThumbnailPopups.insert({d, item});
}

int16_t HostLayoutDialogs::GetThumbnailPopupSelection(int32_t d, int16_t item)
{
    if (!fThumbnailPopups.count({d, item}))
        return 0;
    const int16_t selected = GetSelectedChoice(d, item);
    // Selections are counted from 1 here, so that 0 can stand for none or for an item that is no
    // thumbnail pop-up.
    return selected < 0 ? 0 : int16_t(selected + 1);
}

// Appends an entry named after the symbol and, given a source document, a picture for it. False
// means that the item is no thumbnail pop-up or does not exist; an entry without a picture is
// still a success.
bool HostLayoutDialogs::AddThumbnail(int32_t d, int16_t item, const TXString& name, IHostDocument* source)
{
    if (!fThumbnailPopups.count({d, item}) || !Find(d))
        return false;
    Window* w = Item(d, item, "AddThumbnail");
    if (!w)
        return false;
    const int at = w->InsertEntry(GetChoiceCount(d, item), name);
    if (!source || at < 0)
        return true;
    // The entry names its picture; popups of one dialog may show different symbols of one name.
    const TXString picture =
        "thumbnail " + TXString(std::to_string(item)) + " \"" + name + "\"";
    // Adding the same name to a pop-up again reuses its picture slot and does not lengthen the
    // image list.
    auto slot = std::find(w->imageList.begin(), w->imageList.end(), picture);
    if (slot == w->imageList.end())
        slot = w->imageList.insert(w->imageList.end(), picture);
    // The iterator is the one insert answered, so the index is right even if the list was
    // reallocated.
    w->entries[size_t(at)].image = int(slot - w->imageList.begin());
    // Drawn now: a library entry's drawing lasts only as long as the preview. A symbol with a 3-D part
    // shows it in isometric, a flat one its plan.
    if (!fDriver.PictureFolder().empty()) {
        const MCObjectHandle definition = source->GetNamedObject(name);
        // A name the source does not know has no definition and falls to the plan view.
        const int16_t view = definition && source->SymbolDefinitionHas3D(definition) ? StandardView::kRightIsometric
                                                                                     : StandardView::kTopPlan;
        RememberPicture(picture, DrawSymbol(*source, name, kRenderThumbnail, view));
    }
    return true;
}

}  // namespace ui
