/*
 * Stores each drawing call made on a RecordingCanvas as one DrawOp at the end of fOps, so list
 * order is drawing order. A method fills in just the fields its kind uses and leaves the rest at
 * their defaults, so a reader must look at kind before trusting another field. OpsOf and FindText
 * search that list, and DescribeDrawOp turns one record into text whose layout depends on the
 * kind. Text extents and system colours come from fixed rules here, not from fonts or desktop
 * settings.
 */
#include "ui/Canvas.h"

#include <cstdio>

#include "sdk/CharSets.h"

namespace ui {

const char* DrawOpKindName(DrawOp::EKind kind)
{
    switch (kind) {
    case DrawOp::EKind::FillRect: return "fill";
    case DrawOp::EKind::FrameRect: return "frame";
    case DrawOp::EKind::Line: return "line";
    case DrawOp::EKind::Text: return "text";
    case DrawOp::EKind::Image: return "image";
    case DrawOp::EKind::Polygon: return "polygon";
    case DrawOp::EKind::Ellipse: return "ellipse";
    case DrawOp::EKind::FocusRect: return "focus";
    case DrawOp::EKind::Themed: return "themed";
    case DrawOp::EKind::Classic: return "classic";
    }
    // A kind that no case names ends here; DescribeDrawOp hands the result to %s, so it must be a
    // string and not null.
    return "?";
}

const char* PenStyleName(int style)
{
    switch (style) {
    case Pen::kDotted: return "dotted";
    case Pen::kDashed: return "dashed";
    // Style is a plain int, so kSolid and any number outside the enum both read as solid.
    default: return "solid";
    }
}

// Builds the line in pieces: kind and rectangle, quoted text if there is some, then either part,
// state and style or a colour, and last the outline. A line from (10,5) to (2,8) with colour value
// 255 and the default pen gives: line (2,5,10,8) colour #0000ff pen 1 solid.
std::string DescribeDrawOp(const DrawOp& op)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s (%d,%d,%d,%d)", DrawOpKindName(op.kind), op.rect.left, op.rect.top,
                  op.rect.right, op.rect.bottom);
    std::string line = buf;
    // The text is appended to the string and never goes through buf, so its length is not bound by
    // the 160 bytes.
    if (!op.text.IsEmpty())
        line += " \"" + charsets::Cp1252ToUtf8(op.text.view()) + "\"";
    if (op.kind == DrawOp::EKind::Themed || op.kind == DrawOp::EKind::Classic) {
        std::snprintf(buf, sizeof buf, " part %d state %d style 0x%x", op.part, op.state, op.flags);
        line += buf;
    } else {
        std::snprintf(buf, sizeof buf, " colour #%06x", op.color);
        line += buf;
    }
    if (op.kind == DrawOp::EKind::Line || op.kind == DrawOp::EKind::Polygon || op.kind == DrawOp::EKind::Ellipse) {
        // A line has a single colour, already printed above; polygons and ellipses carry a second
        // one for the outline.
        if (op.kind != DrawOp::EKind::Line) {
            std::snprintf(buf, sizeof buf, " frame #%06x", op.frame);
            line += buf;
        }
        std::snprintf(buf, sizeof buf, " pen %d %s", op.pen.width, PenStyleName(op.pen.style));
        line += buf;
    }
    return line;
}

// Counts bytes, not glyph widths. A line feed starts a new line and a carriage return takes no
// width, so "ab\r\nabc" has 2 lines and a longest run of 3, giving 24 by 32. Empty text is 0 wide
// but still 16 high, and a trailing line feed adds a line.
Size Canvas::MeasureText(const TXString& text) const
{
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (char ch : text.view()) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if (ch != '\r') {
            longest = std::max(longest, ++current);
        }
    }
    return {longest * 8, lines * 16};
}

void RecordingCanvas::FillRect(const Rect& rect, COLORREF color)
{
    DrawOp op;
    op.kind = DrawOp::EKind::FillRect;
    op.rect = rect;
    op.color = color;
    fOps.push_back(op);
}

void RecordingCanvas::FrameRect(const Rect& rect, COLORREF color)
{
    DrawOp op;
    op.kind = DrawOp::EKind::FrameRect;
    op.rect = rect;
    op.color = color;
    fOps.push_back(op);
}

void RecordingCanvas::Line(Point from, Point to, COLORREF color, const Pen& pen)
{
    DrawOp op;
    op.kind = DrawOp::EKind::Line;
    op.from = from;
    op.to = to;
    // The end points may come in any order, so the box is sorted here; from and to keep the
    // direction. A horizontal or vertical line has a box of zero height or width.
    op.rect = {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
    op.color = color;
    op.pen = pen;
    fOps.push_back(op);
}

void RecordingCanvas::Text(const Rect& rect, const TXString& text, COLORREF color, uint32_t flags, bool underline)
{
    DrawOp op;
    op.kind = DrawOp::EKind::Text;
    op.rect = rect;
    op.text = text;
    op.color = color;
    op.flags = flags;
    op.underline = underline;
    fOps.push_back(op);
}

void RecordingCanvas::Image(const Rect& rect, const TXString& name, bool disabled)
{
    DrawOp op;
    op.kind = DrawOp::EKind::Image;
    op.rect = rect;
    op.text = name;
    op.part = disabled ? 1 : 0;
    fOps.push_back(op);
}

void RecordingCanvas::Polygon(const std::vector<Point>& points, COLORREF fill, COLORREF frame, const Pen& pen)
{
    DrawOp op;
    op.kind = DrawOp::EKind::Polygon;
    op.points = points;
    op.color = fill;
    op.frame = frame;
    op.pen = pen;
    // Without points there is no first corner to start the box from: the rectangle keeps its
    // default, and the operation is recorded all the same.
    if (!points.empty()) {
        op.rect = {points[0].x, points[0].y, points[0].x, points[0].y};
        for (const Point& p : points) {
            op.rect.left = std::min(op.rect.left, p.x);
            op.rect.top = std::min(op.rect.top, p.y);
            op.rect.right = std::max(op.rect.right, p.x);
            op.rect.bottom = std::max(op.rect.bottom, p.y);
        }
    }
    fOps.push_back(op);
}

void RecordingCanvas::Ellipse(const Rect& rect, COLORREF fill, COLORREF frame, const Pen& pen)
{
    DrawOp op;
    op.kind = DrawOp::EKind::Ellipse;
    op.rect = rect;
    op.color = fill;
    op.frame = frame;
    op.pen = pen;
    fOps.push_back(op);
}

void RecordingCanvas::FocusRect(const Rect& rect)
{
    DrawOp op;
    op.kind = DrawOp::EKind::FocusRect;
    op.rect = rect;
    fOps.push_back(op);
}

void RecordingCanvas::Themed(const Rect& rect, const TXString& themeClass, int part, int state)
{
    DrawOp op;
    op.kind = DrawOp::EKind::Themed;
    op.rect = rect;
    op.text = themeClass;
    op.part = part;
    op.state = state;
    fOps.push_back(op);
}

void RecordingCanvas::Classic(const Rect& rect, const TXString& what, uint32_t style)
{
    DrawOp op;
    op.kind = DrawOp::EKind::Classic;
    op.rect = rect;
    op.text = what;
    op.flags = style;
    fOps.push_back(op);
}

std::vector<DrawOp> RecordingCanvas::OpsOf(DrawOp::EKind kind) const
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : fOps)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// The pointer leads into fOps, so use it before more drawing is recorded or TakeOps is called;
// either can leave it dangling.
const DrawOp* RecordingCanvas::FindText(const TXString& text) const
{
    for (const DrawOp& op : fOps)
        if (op.kind == DrawOp::EKind::Text && op.text.EqualExact(text.view()))
            return &op;
    return nullptr;
}

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    // An index without a case gets black, the same value as the text colours.
    default: return RGB(0, 0, 0);
    }
}

}  // namespace ui
