// The default painting of each kind of window.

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
// Paints a window by its kind, straight from the fields that the dialog's User methods change,
// such as current, check, position and the selected marks. The shared start works out the client
// rectangle, the disabled state and the ink colour. The chosen case then draws from back to front,
// since a later call covers an earlier one: background and frame first, then text, picture or
// thumb. No field of the window is assigned here, so the state must be complete before painting
// starts.
void Window::PaintDefault(Canvas& canvas)
{
    const Rect r = ClientRect();
    const bool disabled = !IsEnabledOnScreen();
    // Grey wins over a colour of the window's own: a disabled window ignores textColor even when
    // hasTextColor is set.
    const COLORREF ink = disabled ? GetSysColor(COLOR_GRAYTEXT) : (hasTextColor ? textColor : GetSysColor(COLOR_BTNTEXT));
    switch (kind) {
    case EKind::Dialog:
        canvas.FillRect(r, GetSysColor(COLOR_BTNFACE));
        break;
    case EKind::Button: {
        // The low style bits hold the button type as one number, not as separate flags, so they
        // are masked out and compared whole.
        const uint32_t type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            canvas.Classic(r, "GroupBox", 0);
            canvas.Text({r.left + 8, r.top, r.right, r.top + 16}, ShownLabel(), ink, DT_SINGLELINE, false);
        } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            // The pushed bit lies above the type bits, so both travel in one word: a pressed
            // BS_DEFPUSHBUTTON (1) gives 0x201.
            canvas.Classic(r, "PushButton", (pushed ? 0x200u : 0u) | type);
            if (!image.IsEmpty())
                canvas.Image({r.left + 3, r.top + 3, r.right - 3, r.bottom - 3}, image, disabled);
            else
                canvas.Text(r, ShownLabel(), ink, DT_CENTER | DT_VCENTER | DT_SINGLELINE, false);
        } else {
            const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
            // The box is 13 pixels square and centred in the height: in a window 20 high it runs
            // from 7 / 2 = 3 to 33 / 2 = 16. The label starts at 17, which leaves a gap of 4.
            canvas.Classic({r.left, r.top + (r.Height() - 13) / 2, r.left + 13, r.top + (r.Height() + 13) / 2},
                           radio ? "RadioButton" : "CheckBox", static_cast<uint32_t>(check));
            canvas.Text({r.left + 17, r.top, r.right, r.bottom}, ShownLabel(), ink, DT_VCENTER | DT_SINGLELINE, false);
        }
        break;
    }
    case EKind::GroupBox:
        if (style & 1)  // framed
            canvas.Classic(r, "GroupBox", 0);
        // The title does not depend on the frame bit, and it comes after the frame because it lies
        // over the frame's top edge.
        if (!text.IsEmpty())
            canvas.Text({r.left + 8, r.top, r.right, r.top + 16}, ShownLabel(), ink, DT_SINGLELINE, false);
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
        // current can be -1, as after typing a text that matches no entry. This test guards the
        // lookups in entries below; when it fails, the box shows its own text instead.
        const bool shown = current >= 0 && current < static_cast<int>(entries.size());
        int textLeft = r.left + 3;
        // A thumbnail entry shows its picture in a square at the left, its name beside it.
        if (shown && entries[current].image >= 0 && entries[current].image < static_cast<int>(imageList.size())) {
            // A box 24 high gives a picture of 20 by 20, and the name then starts at 3 + 20 + 2 =
            // 25. The lower bound of 0 keeps a very flat box from getting a negative side.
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
        // Rows are 16 pixels high, counted from the first entry. The loop stops at the first row
        // that would start at or below the bottom, so the last one drawn may be cut off.
        for (size_t i = 0; i < entries.size() && y < r.bottom; ++i, y += 16) {
            // Two marks count as selected: the list's single current index and the entry's own
            // flag, which allows several highlighted rows.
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
        // Column positions are a running sum of the widths. The cells below add up the same widths
        // from the same start, so both sums must change together or headers and cells drift apart.
        for (const ListColumn& column : columns) {
            canvas.Classic({x, r.top + 2, x + column.width, r.top + 20}, "Header", static_cast<uint32_t>(column.sortState & 3));
            canvas.Text({x + 4, r.top + 2, x + column.width, r.top + 20}, column.header, ink, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, false);
            x += column.width;
        }
        int y = r.top + kListHeaderHeight;
        // A negative topRow has to be raised to 0 before the cast; as a size_t it would become a
        // huge number and no row would be drawn.
        for (size_t row = static_cast<size_t>(std::max(0, topRow)); row < rows.size() && y < r.bottom; ++row, y += kListRowHeight) {
            if (rows[row].selected)
                canvas.FillRect({r.left + 2, y, r.right - 2, y + 18}, RGB(0, 120, 215));
            int cx = r.left + 2;
            for (size_t c = 0; c < columns.size(); ++c) {
                // A row may hold fewer cells than the list has columns; an empty cell stands in
                // for those at the end.
                const ListCell cell = c < rows[row].cells.size() ? rows[row].cells[c] : ListCell();
                // An image index outside imageList falls through to the text branch, so the cell's
                // text is drawn instead.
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
            // The thumb's share of the bar is the share of rows that fit: a bar 200 high with 10
            // of 40 rows in view gives 50. The minimum of 16 keeps it visible in very long lists.
            const int thumb = std::max(16, bar.Height() * fit / total);
            // The free length is spread over the possible top rows: with that thumb, 150 pixels
            // over 30 steps, so topRow 15 puts it 75 down. Clamping holds the thumb inside its
            // track when topRow lies beyond the last full view.
            const int top = bar.top + (bar.Height() - thumb) * std::clamp(topRow, 0, total - fit) / std::max(1, total - fit);
            canvas.Classic({bar.left, top, bar.right, top + thumb}, "Thumb", 1);
        }
        break;
    }
    case EKind::TreeView: {
        canvas.FillRect(r, GetSysColor(COLOR_WINDOW));
        int y = r.top + 2;
        for (const TreeNode& node : nodes) {
            // Depth is not stored but counted by climbing from parent to parent until handle 0 or
            // a parent that is not in the list. A grandchild of a root gets depth 2 and starts at
            // 4 + 32 = 36. The chain of parents must come to an end, or this loop would not.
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
        // At least 1, because the tick and thumb positions are divided by it and minimum may equal
        // maximum.
        const int span = std::max(1, maximum - minimum);
        // A frequency of 0 would leave v standing still, hence the test before the loop.
        if (kind == EKind::Slider && tickFrequency > 0)
            for (int v = minimum; v <= maximum; v += tickFrequency) {
                if (vertical) {
                    // The offset of 4 is half the thumb's 8 pixels, so a tick meets the middle of
                    // the thumb. With a height of 108 and a range of 0 to 10, the tick for 5 lies
                    // at 4 + 100 * 5 / 10 = 54.
                    const int y = r.top + 4 + (r.Height() - 8) * (v - minimum) / span;
                    canvas.Line({r.right - 3, y}, {r.right, y}, GetSysColor(COLOR_BTNTEXT));
                } else {
                    const int x = r.left + 4 + (r.Width() - 8) * (v - minimum) / span;
                    canvas.Line({x, r.bottom - 3}, {x, r.bottom}, GetSysColor(COLOR_BTNTEXT));
                }
            }
        if (vertical) {
            // The thumb travels the length less its own 8 pixels, so it still fits at maximum. In
            // the same example position 5 covers 50 to 58, around the tick at 54.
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
            // The width is reckoned from the character count, not measured: a title of 4
            // characters gets 4 * 8 + 12 = 44 pixels.
            const int w = static_cast<int>(entries[i].text.GetLength()) * 8 + 12;
            canvas.Classic({x, r.top, x + w, r.top + 20}, "Tab", static_cast<int>(i) == current ? 1u : 0u);
            canvas.Text({x, r.top, x + w, r.top + 20}, entries[i].text,
                        entries[i].enabled ? textColor : GetSysColor(COLOR_GRAYTEXT), DT_CENTER | DT_VCENTER | DT_SINGLELINE, false);
            x += w;
        }
        break;
    }
    case EKind::Static:
        // A picture replaces the label altogether and fills the whole client rectangle.
        if (!image.IsEmpty())
            canvas.Image(r, image, disabled);
        else
            canvas.Text(r, ShownLabel(), ink,
                        (style & 3) == SS_CENTER ? DT_CENTER | DT_WORDBREAK : (style & 3) == SS_RIGHT ? DT_RIGHT | DT_WORDBREAK : DT_WORDBREAK,
                        textStyle == 4);
        break;
    case EKind::Picture:
        // Without a picture an etched frame marks the place.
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

}  // namespace ui
