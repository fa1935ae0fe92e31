/*
 * Replays the recorded drawing operations of a dialog on a cairo image surface and writes the
 * result as a PNG. PaintDialog takes the snapshot; RenderPng draws the window frame and caption
 * itself, then hands the layers, each shifted and clipped, to one Painter. The Painter carries
 * state from one operation to the next, because a group's title, a default button's mark and a
 * scroll bar's thumb depend on what came before them, so the order of the operations matters.
 * After a successful write the listener gets the path and the snapshot. Without cairo, stubs take
 * the place of all drawing.
 */
#include "ui/PngRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "sdk/CharSets.h"
#include "sdk/FileReplacement.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "ui/PictureBook.h"
#include "ui/Window.h"

#ifdef LW_HAVE_CAIRO
#include <cairo.h>

#include "ui/CairoFiles.h"
#endif

namespace ui {

// Collects title, frame and layers in one go; RenderPng works from this snapshot alone and does
// not ask the dialog again.
DialogPaint PaintDialog(IDialogAutomation& dialog)
{
    DialogPaint paint;
    paint.title = dialog.Title();
    paint.frame = dialog.WindowRect();
    paint.layers = dialog.Paint();
    return paint;
}

namespace {
// A static inside the function is built at its first use, so a listener can be set even while
// other files' globals are still being initialised.
PictureListener& Listener()
{
    static PictureListener listener;
    return listener;
}
}  // namespace

void SetPictureListener(PictureListener listener) { Listener() = std::move(listener); }

#ifdef LW_HAVE_CAIRO

namespace {

// The font the pictures are written in: installed with the project's packages, found through fontconfig.
constexpr const char* kFontFamily = kPictureFont;
constexpr double kFontSize = 11;

struct Rgb {
    double r, g, b;
};

constexpr Rgb kFace{0.94, 0.94, 0.94};
constexpr Rgb kShadow{0.63, 0.63, 0.63};
constexpr Rgb kDarkShadow{0.41, 0.41, 0.41};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kInk{0.1, 0.1, 0.1};
constexpr Rgb kAccent{0.0, 0.47, 0.84};

void SetColor(cairo_t* cr, COLORREF c)
{
    // Brings each channel from 0..255 to cairo's 0..1, so 255 becomes exactly 1.
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void SetColor(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Takes whole-pixel edges, without the half-pixel shift a stroke needs. The colour stays set as
// cairo's source, so a caller that draws on in another colour must set it again.
void Fill(cairo_t* cr, double x, double y, double w, double h, Rgb c)
{
    SetColor(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A one-pixel outline just inside the rectangle.
void Outline(cairo_t* cr, double x, double y, double w, double h, Rgb c)
{
    SetColor(cr, c);
    // A stroke of width 1 reaches half a pixel to either side of its path. For x = 0 and w = 10
    // the path runs from 0.5 to 9.5 and so covers pixels 0 to 9 sharply; without the shift it
    // would blur over two pixels. The clamp keeps a tiny box from getting a negative size.
    cairo_rectangle(cr, x + 0.5, y + 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
    cairo_stroke(cr);
}

// Only adds the path; the caller sets the colour and strokes it, which lets FocusRect put its
// dashes on first.
void Box(cairo_t* cr, const Rect& r) { cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1); }

std::string Utf8(std::string_view cp1252) { return charsets::Cp1252ToUtf8(cp1252); }

// Measures how far the pen moves, not the ink, so trailing spaces count. The result holds for the
// font and size set in cr at the time of the call.
double Advance(cairo_t* cr, const std::string& utf8)
{
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    return ext.x_advance;
}

// The text cut at the end with an ellipsis so that it fits the width.
std::string Ellipsized(cairo_t* cr, std::string_view text, double width)
{
    std::string utf8 = Utf8(text);
    if (Advance(cr, utf8) <= width)
        return utf8;
    // Cuts the Windows-1252 text, where a character is one byte, and converts afterwards, so a cut
    // never splits a UTF-8 sequence. "Width" is tried as "Widt…", "Wid…" and so on down to the
    // ellipsis alone; if even that is too wide, the result is empty.
    for (size_t n = text.size(); n > 0; --n) {
        std::string cut = Utf8(text.substr(0, n - 1)) + "\u2026";
        if (Advance(cr, cut) <= width)
            return cut;
    }
    return std::string();
}

// Lines of the text broken at spaces (and at line breaks) to fit the width; a word wider than the
// width stands on a line of its own.
std::vector<std::string> WrappedLines(cairo_t* cr, std::string_view text, double width)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= gives empty text one empty line, and text ending in a line break an empty last line:
    // for "a\n" start becomes 2, equal to the size, and one more round runs.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        // Text with "\r\n" breaks would otherwise keep the '\r' at the end of the line and measure
        // and draw it.
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);
        std::string line;
        size_t pos = 0;
        while (pos < paragraph.size()) {
            size_t next = paragraph.find(' ', pos);
            if (next == std::string_view::npos)
                next = paragraph.size();
            const std::string word(paragraph.substr(pos, next - pos));
            // Two spaces in a row yield an empty word, so inside a line they survive; at the start
            // of a line the empty word leaves the line empty and the space is dropped.
            const std::string candidate = line.empty() ? word : line + " " + word;
            // With room for seven characters "one two three" becomes "one two" and "three". The
            // test for an empty line lets a word wider than the width through; otherwise an empty
            // line would be pushed ahead of it.
            if (!line.empty() && Advance(cr, Utf8(candidate)) > width) {
                lines.push_back(Utf8(line));
                line = word;
            } else {
                line = candidate;
            }
            pos = next + 1;
        }
        lines.push_back(Utf8(line));
        start = end + 1;
    }
    return lines;
}

// Draws operations on a cairo context it does not own. Font and size must be set before it is
// built, since it measures them once. Between operations it counts on a solid pen of width 1, so
// whatever changes pen, font or clip has to put it back.
class Painter {
public:
    explicit Painter(cairo_t* cr) : cr(cr)
    {
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        ascent = fe.ascent;
        // Rounded up so that lines stay whole pixels apart, plus one pixel of space: an ascent of
        // 10.2 and a descent of 2.6 give 14.
        lineHeight = std::ceil(fe.ascent + fe.descent) + 1;
    }

    void Draw(const std::vector<AutomationDrawOp>& ops)
    {
        for (const AutomationDrawOp& op : ops)
            Draw(op);
        // A default button drawn last has no later operation to settle its mark. Doing it here
        // also keeps the mark from being drawn in the next layer's coordinates.
        MarkDefaultButton(true);
    }

private:
    static Rect RectOf(const AutomationRect& r) { return {r.left, r.top, r.right, r.bottom}; }

    // Strokes the path in the shape's pen (width and dots or dashes), then back to the plain pen.
    void StrokeWithPen(const AutomationDrawOp& op)
    {
        // A width of 0 would make cairo draw nothing. The patterns grow with the width: a pen of 2
        // has dots of 4 pixels with gaps of 4, and dashes of 12 with gaps of 6.
        const double width = std::max(1, op.penWidth);
        cairo_set_line_width(cr, width);
        if (op.penStyle == 1) {
            const double dots[2] = {2 * width, 2 * width};
            cairo_set_dash(cr, dots, 2, 0);
        } else if (op.penStyle == 2) {
            const double dashes[2] = {6 * width, 3 * width};
            cairo_set_dash(cr, dashes, 2, 0);
        }
        cairo_stroke(cr);
        // Dash and width are not undone by the stroke itself; left as they are, they would show in
        // each later outline.
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_line_width(cr, 1);
    }

    // Settles a waiting default mark before drawing anything, so the mark lies over the button's
    // face but under what follows. A button drawn by this same operation becomes the waiting one
    // only afterwards.
    void Draw(const AutomationDrawOp& op)
    {
        const Rect r = RectOf(op.rect);
        // A default button shows its mark while it is enabled: its text, drawn next, says which.
        MarkDefaultButton(op.kind != EDrawOpKind::Text || op.color != GetSysColor(COLOR_GRAYTEXT));
        switch (op.kind) {
        case EDrawOpKind::FillRect:
            SetColor(cr, op.color);
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
            cairo_fill(cr);
            break;
        case EDrawOpKind::FrameRect:
            SetColor(cr, op.color);
            Box(cr, r);
            cairo_stroke(cr);
            break;
        case EDrawOpKind::Line:
            SetColor(cr, op.color);
            // The shift puts upright and level lines of odd width on whole pixels, as in Outline.
            cairo_move_to(cr, op.from.x + 0.5, op.from.y + 0.5);
            cairo_line_to(cr, op.to.x + 0.5, op.to.y + 0.5);
            StrokeWithPen(op);
            break;
        case EDrawOpKind::Text:
            Text(r, op.text, op.color, op.flags, op.underline);
            break;
        case EDrawOpKind::Image:
            Image(r, op.text, op.part != 0);
            break;
        case EDrawOpKind::Polygon:
            // Leaves before points[0] is read.
            if (op.points.empty())
                break;
            cairo_move_to(cr, op.points[0].x, op.points[0].y);
            for (const AutomationPoint& p : op.points)
                cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
            SetColor(cr, op.color);
            // Keeps the path after filling, so that the pen can stroke the same shape.
            cairo_fill_preserve(cr);
            SetColor(cr, op.frame);
            StrokeWithPen(op);
            break;
        case EDrawOpKind::Ellipse:
            // A unit circle is stretched to the rectangle. The scale is restored before stroking,
            // or the pen would be stretched too; the path itself outlives the restore, as cairo
            // does not save it with the state. A side of 0 counts as 1, because a zero scale puts
            // the context into an error state.
            cairo_save(cr);
            cairo_translate(cr, r.left + r.Width() / 2.0, r.top + r.Height() / 2.0);
            cairo_scale(cr, std::max(1, r.Width()) / 2.0, std::max(1, r.Height()) / 2.0);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColor(cr, op.color);
            cairo_fill_preserve(cr);
            SetColor(cr, op.frame);
            StrokeWithPen(op);
            break;
        case EDrawOpKind::FocusRect: {
            const double dash = 1;
            // One dash length serves for both the stroke and the gap: one pixel on, one off.
            cairo_set_dash(cr, &dash, 1, 0);
            cairo_set_source_rgb(cr, 0, 0, 0);
            Box(cr, r);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        }
        case EDrawOpKind::Themed:
        case EDrawOpKind::Classic:
            // The state means different things by kind: a classic part brings its flags, a themed
            // one its state number. Part gets the operation as well, so that it can tell the two
            // apart.
            Part(r, op.text, op.kind == EDrawOpKind::Classic ? op.flags : static_cast<uint32_t>(op.state), op);
            break;
        }
    }

    // Draws the waiting mark, or drops it when not enabled; either way nothing waits afterwards.
    // Two outlines, one inside the other, make a frame two pixels thick: a 75 by 23 button gets
    // one of that size and one of 73 by 21.
    void MarkDefaultButton(bool enabled)
    {
        if (defaultButton && enabled) {
            const Rect& b = *defaultButton;
            Outline(cr, b.left, b.top, b.Width(), b.Height(), kAccent);
            Outline(cr, b.left + 1, b.top + 1, b.Width() - 2, b.Height() - 2, kAccent);
        }
        defaultButton.reset();
    }

    void Text(const Rect& r, const TXString& text, COLORREF color, uint32_t flags, bool underline)
    {
        if (text.IsEmpty() || r.Width() <= 0 || r.Height() <= 0)
            return;
        cairo_save(cr);
        // A text is taken for the group's title only if it starts at the same top and 8 pixels in:
        // for a box at (10, 20) that is a text at (18, 20).
        if (groupCaption && r.top == groupCaption->top && r.left == groupCaption->left + 8) {
            // A group's title sits on its frame line, on the face colour.
            const double w = std::min<double>(Advance(cr, Utf8(text.view())) + 4, r.Width());
            // Must come before the clip below, as the patch starts two pixels left of the text's
            // rectangle. It wipes out the frame line behind the title.
            Fill(cr, r.left - 2, r.top, w, lineHeight, kFace);
        }
        // The first text drawn after a group box uses up the caption, whether it matched or not,
        // so a later text that happens to match leaves the frame alone.
        groupCaption.reset();
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        cairo_clip(cr);
        SetColor(cr, color);
        // Two pixels stay free on either side, matching the starting points of left- and
        // right-aligned lines below.
        const double width = r.Width() - 4;
        std::vector<std::string> lines;
        // DT_SINGLELINE wins over DT_WORDBREAK, and wrapped text gets no ellipsis.
        if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE))
            lines = WrappedLines(cr, text.view(), width);
        else
            lines.push_back((flags & DT_END_ELLIPSIS) ? Ellipsized(cr, text.view(), width) : Utf8(text.view()));
        double y = r.top + 1 + ascent;
        // Centres the block of lines as a whole. With a height of 23, a line height of 14 and an
        // ascent of 10, one line gets 4.5 + 10 + 0.5, a baseline 15 below the top; the half makes
        // the later floor round to the nearest pixel.
        if (flags & DT_VCENTER)
            y = r.top + (r.Height() - lineHeight * static_cast<double>(lines.size())) / 2.0 + ascent + 0.5;
        for (const std::string& line : lines) {
            const double advance = Advance(cr, line);
            double x = r.left + 2;
            if (flags & DT_CENTER)
                x = r.left + (r.Width() - advance) / 2;
            else if (flags & DT_RIGHT)
                x = r.right - advance - 2;
            // Whole-pixel starts keep equal texts looking equal wherever they stand.
            x = std::floor(x);
            cairo_move_to(cr, x, std::floor(y));
            cairo_show_text(cr, line.c_str());
            if (underline) {
                // The text's colour is still the source, so the underline takes it too. It fills
                // the pixel row one below the baseline.
                cairo_move_to(cr, x, std::floor(y) + 1.5);
                cairo_line_to(cr, x + advance, std::floor(y) + 1.5);
                cairo_stroke(cr);
            }
            y += lineHeight;
        }
        cairo_restore(cr);
    }

    void Image(const Rect& r, const TXString& name, bool disabled)
    {
        if (r.Width() <= 0 || r.Height() <= 0)
            return;
        cairo_save(cr);
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        cairo_clip(cr);
        // A drawing kept under this name comes first, then a PNG file, and the placeholder only
        // when neither can be shown.
        if (auto picture = RememberedPicture(name))
            VectorImage(r, *picture);
        else if (!FileImage(r, name))
            Placeholder(r, name);
        if (disabled) {
            // Half-transparent face colour over the finished image fades it: white goes from 1 to
            // 0.97. The paint covers the clip alone, so nothing around the image changes.
            cairo_set_source_rgba(cr, kFace.r, kFace.g, kFace.b, 0.5);
            cairo_paint(cr);
        }
        cairo_restore(cr);
    }

    // A picture file the dialog names (PNG only): scaled down to fit, centred. The name is a path text of
    // the host's ("\\" separators; a relative one from the program folder, where the host finds the
    // pictures of its image buttons).
    bool FileImage(const Rect& r, const TXString& name)
    {
        const std::string path = NativePath::ToNative(name, Host().Environment().programFolder);
        std::error_code ec;
        // At least one character must stand before ".png". The error code overload makes a path
        // that cannot be examined count as no file instead of throwing.
        if (path.size() < 5 || path.substr(path.size() - 4) != ".png" || !std::filesystem::is_regular_file(path, ec))
            return false;
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        // On failure cairo still returns a surface, one with an error status, and it has to be
        // destroyed as well; that is why both outcomes run through the same destroy below.
        const bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS;
        if (ok) {
            const int w = std::max(1, cairo_image_surface_get_width(image));
            const int h = std::max(1, cairo_image_surface_get_height(image));
            // The 1.0 stops small pictures from being enlarged. A 64 by 32 image in a 32 by 32
            // item gets min(1, 0.5, 1) = 0.5 and is drawn 32 by 16, with 8 pixels free above and
            // below.
            const double scale = std::min({1.0, r.Width() / double(w), r.Height() / double(h)});
            cairo_save(cr);
            cairo_translate(cr, r.left + (r.Width() - w * scale) / 2, r.top + (r.Height() - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(image);
        return ok;
    }

    // A drawing the host made for the item, fitted into it with a margin.
    void VectorImage(const Rect& r, const VectorPicture& picture)
    {
        Fill(cr, r.left, r.top, r.Width(), r.Height(), kWhite);
        // The bounds start inside out, so that the first point sets all four. Without any points
        // minX stays above maxX, and only the white field and its outline are drawn.
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const PictureShape& shape : picture)
            for (const PictureShape::Point2& p : shape.points) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        if (minX <= maxX) {
            const double margin = 6;
            // The small minimum avoids a division by zero for a purely upright or level drawing;
            // the other direction then decides the scale.
            const double spanX = std::max(maxX - minX, 1e-9), spanY = std::max(maxY - minY, 1e-9);
            const double scale = std::min((r.Width() - 2 * margin) / spanX, (r.Height() - 2 * margin) / spanY);
            // The picture's y grows upwards and the surface's downwards, so oy is the lower edge
            // and y is subtracted from it. A 200 by 50 drawing in a 112 by 62 item at top 0 has
            // scale min(100/200, 50/50) = 0.5 and is 25 high: oy is 43.5 and its top lies at 18.5.
            const double ox = r.left + (r.Width() - spanX * scale) / 2, oy = r.top + (r.Height() + spanY * scale) / 2;
            for (const PictureShape& shape : picture) {
                if (shape.points.empty())
                    continue;
                for (size_t i = 0; i < shape.points.size(); ++i) {
                    const double x = ox + (shape.points[i].x - minX) * scale, y = oy - (shape.points[i].y - minY) * scale;
                    i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
                }
                if (shape.closed)
                    cairo_close_path(cr);
                // An open shape is only stroked, even when marked as filled. The fill goes first
                // so that the pen's line stays whole on top.
                if (shape.filled && shape.closed) {
                    SetColor(cr, shape.fill);
                    cairo_fill_preserve(cr);
                }
                SetColor(cr, shape.pen);
                cairo_stroke(cr);
            }
        }
        Outline(cr, r.left, r.top, r.Width(), r.Height(), kShadow);
    }

    // A picture this program cannot show: a frame with its name, so the picture shows what goes there.
    void Placeholder(const Rect& r, const TXString& name)
    {
        Fill(cr, r.left, r.top, r.Width(), r.Height(), {0.88, 0.9, 0.95});
        Outline(cr, r.left, r.top, r.Width(), r.Height(), {0.55, 0.6, 0.72});
        if (r.Width() < 60 || r.Height() < 30) {
            // Too small for its name: the sign of a picture, a hill under a sun.
            const double x = r.left, y = r.top, w = r.Width(), h = r.Height();
            SetColor(cr, Rgb{0.45, 0.55, 0.75});
            cairo_move_to(cr, x + 2, y + h - 2);
            cairo_line_to(cr, x + w * 0.4, y + h * 0.45);
            cairo_line_to(cr, x + w * 0.6, y + h * 0.7);
            cairo_line_to(cr, x + w * 0.75, y + h * 0.55);
            cairo_line_to(cr, x + w - 2, y + h - 2);
            cairo_close_path(cr);
            cairo_fill(cr);
            SetColor(cr, Rgb{0.95, 0.7, 0.2});
            cairo_arc(cr, x + w * 0.72, y + h * 0.3, std::max(1.5, std::min(w, h) * 0.12), 0, 2 * M_PI);
            cairo_fill(cr);
            return;
        }
        cairo_save(cr);
        // The smaller font holds for this name only; the restore brings back the size that ascent
        // and lineHeight were measured for. Those do not fit here, hence the fixed step of 11.
        cairo_set_font_size(cr, 9);
        SetColor(cr, Rgb{0.3, 0.33, 0.45});
        double y = r.top + 11;
        for (const std::string& line : WrappedLines(cr, name.view(), r.Width() - 6)) {
            // Stops at the first line whose baseline would come too close to the lower edge: a
            // height of 30 leaves room for baselines at 11 and 22, and 33 is past the limit of 28.
            if (y > r.bottom - 2)
                break;
            cairo_move_to(cr, r.left + 3, y);
            cairo_show_text(cr, line.c_str());
            y += 11;
        }
        cairo_restore(cr);
    }

    void Raised(const Rect& r, Rgb face)
    {
        Fill(cr, r.left, r.top, r.Width(), r.Height(), face);
        Outline(cr, r.left, r.top, r.Width(), r.Height(), kShadow);
    }

    void Arrow(double cx, double cy, bool down, Rgb c)
    {
        SetColor(cr, c);
        // The sign mirrors the triangle: downwards its base lies 2 above the centre and its tip 2
        // below.
        const double d = down ? 1 : -1;
        cairo_move_to(cr, cx - 4, cy - 2 * d);
        cairo_line_to(cr, cx + 4, cy - 2 * d);
        cairo_line_to(cr, cx, cy + 2 * d);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    // Controls' frames and parts, drawn as a current desktop shows them.
    void Part(const Rect& r, const TXString& what, uint32_t state, const AutomationDrawOp& op)
    {
        const double x = r.left, y = r.top, w = r.Width(), h = r.Height();
        // Themed and classic operations name the same control differently, so the names share a
        // branch. Comparison is exact, and a name found nowhere in the chain ends as a plain
        // raised frame.
        if (what == "PushButton" || what == "Button" || what == "BUTTON") {
            const bool pressed = (state & 0x200) != 0 || (op.kind == EDrawOpKind::Themed && op.state == 3);
            const bool isDefault = op.kind == EDrawOpKind::Classic && (state & 0xF) == 1;
            Raised(r, pressed ? Rgb{0.8, 0.86, 0.93} : Rgb{0.9, 0.9, 0.9});
            // Not drawn yet: the mark waits in defaultButton until the next operation or the end
            // of the layer.
            if (isDefault)
                defaultButton = r;
        } else if (what == "CheckBox") {
            Fill(cr, x, y, w, h, kWhite);
            Outline(cr, x, y, w, h, kDarkShadow);
            if (state == 1) {
                SetColor(cr, kInk);
                // The tick needs a pen of 2; the restore gives the others their width of 1 back.
                cairo_save(cr);
                cairo_set_line_width(cr, 2);
                cairo_move_to(cr, x + 2.5, y + h / 2);
                cairo_line_to(cr, x + w / 2 - 1, y + h - 3.5);
                cairo_line_to(cr, x + w - 2.5, y + 2.5);
                cairo_stroke(cr);
                cairo_restore(cr);
            } else if (state == 2) {
                Fill(cr, x + 3, y + 3, w - 6, h - 6, kShadow);
            }
        } else if (what == "RadioButton") {
            // Half a pixel less than half the side keeps the ring's stroke inside the rectangle. A
            // 13 by 13 button gets a ring of radius 6 and a dot of radius 3.
            const double cx = x + w / 2, cy = y + h / 2, rad = std::min(w, h) / 2 - 0.5;
            cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
            SetColor(cr, kWhite);
            cairo_fill_preserve(cr);
            SetColor(cr, kDarkShadow);
            cairo_stroke(cr);
            if (state == 1) {
                cairo_arc(cr, cx, cy, rad - 3, 0, 2 * M_PI);
                SetColor(cr, kInk);
                cairo_fill(cr);
            }
        } else if (what == "GroupBox") {
            // The frame runs through the middle of the title's line.
            const double top = y + std::floor(lineHeight / 2);
            // The height shrinks by as much as the top moves down, so the lower edge stays: y =
            // 10, h = 50 and a line height of 14 give a frame from 17 to 60.
            Outline(cr, x, top, w, h - (top - y), kShadow);
            groupCaption = r;
        } else if (what == "Edge" || what == "Etched" || what == "TabPane") {
            Outline(cr, x, y, w, h, what == "TabPane" ? kShadow : Rgb{0.5, 0.5, 0.5});
        } else if (what == "ComboBox") {
            Outline(cr, x, y, w, h, Rgb{0.5, 0.5, 0.5});
            // The drop-down field is 17 wide and ends inside the outline. Its divider stands in
            // the pixel column just left of it, and the arrow's centre, 9.5 from the right edge,
            // is its middle.
            Fill(cr, x + w - 18, y + 1, 17, h - 2, kFace);
            SetColor(cr, kShadow);
            cairo_move_to(cr, x + w - 18.5, y + 1);
            cairo_line_to(cr, x + w - 18.5, y + h - 1);
            cairo_stroke(cr);
            Arrow(x + w - 9.5, y + h / 2, true, kInk);
        } else if (what == "Header") {
            Raised(r, kFace);
            // The low two bits carry the sort arrow: none set means no arrow, 2 points down, other
            // values up.
            if (state & 3)
                Arrow(x + w - 9, y + h / 2, (state & 3) == 2, kDarkShadow);
        } else if (what == "Tab") {
            const bool current = state != 0;
            // The current tab reaches one pixel below its rectangle, while the others start 2
            // lower and still end at its bottom, so they look set back.
            Fill(cr, x, current ? y : y + 2, w, current ? h + 1 : h - 2, current ? kWhite : Rgb{0.86, 0.86, 0.86});
            SetColor(cr, kShadow);
            // The outline is left open at the bottom, so the current tab runs into the page under
            // it.
            cairo_move_to(cr, x + 0.5, y + h + (current ? 1 : 0));
            cairo_line_to(cr, x + 0.5, (current ? y : y + 2) + 0.5);
            cairo_line_to(cr, x + w - 0.5, (current ? y : y + 2) + 0.5);
            cairo_line_to(cr, x + w - 0.5, y + h + (current ? 1 : 0));
            cairo_stroke(cr);
            if (current)
                Fill(cr, x, y, w, 2, kAccent);
        } else if (what == "Trackbar") {
            // The groove along the bar (state 1: upright).
            if (state & 1) {
                Fill(cr, x + w / 2 - 2, y + 4, 4, h - 8, Rgb{0.8, 0.8, 0.8});
                Outline(cr, x + w / 2 - 2, y + 4, 4, h - 8, kShadow);
            } else {
                Fill(cr, x + 4, y + h / 2 - 2, w - 8, 4, Rgb{0.8, 0.8, 0.8});
                Outline(cr, x + 4, y + h / 2 - 2, w - 8, 4, kShadow);
            }
        } else if (what == "ScrollBar") {
            Fill(cr, x, y, w, h, Rgb{0.9, 0.9, 0.9});
        } else if (what == "Thumb") {
            // The same name serves two controls, told apart by the part drawn before. After a
            // scroll bar it is a grey thumb; otherwise it is a slider's, made narrower at its
            // sides when state bit 1 is set and at top and bottom when not.
            if (lastPart == "ScrollBar")
                Raised(r, Rgb{0.78, 0.78, 0.78});
            else if (state & 1)
                Fill(cr, x + 2, y, w - 4, h, kAccent);
            else
                Fill(cr, x, y + 2, w, h - 4, kAccent);
        } else {
            // A themed part this painter does not know: a plain raised frame.
            Raised(r, kFace);
        }
        // Only themed and classic parts set this, so texts or lines drawn between a bar and its
        // thumb do not break the link.
        lastPart = what;
    }

    cairo_t* cr;
    double ascent = 10;
    double lineHeight = 14;
    std::optional<Rect> groupCaption;  // the group box whose title is drawn next
    TXString lastPart;                 // a thumb is drawn as part of the bar before it
    std::optional<Rect> defaultButton;  // a default button whose mark waits for its text
};

}  // namespace

bool PngRendererAvailable() { return true; }

// Sets error through the file writer alone. The listener hears of a picture only once its file is
// written, so it can open it.
bool RenderPng(const DialogPaint& dialog, const std::string& nativePath, std::string& error)
{
    const AutomationRect& frame = dialog.frame;
    // An empty or inverted frame still gives a picture of at least one pixel, since a surface with
    // a side of 0 could hold nothing.
    const int width = std::max(1, frame.right - frame.left);
    const int height = std::max(1, frame.bottom - frame.top);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
    cairo_set_line_width(cr, 1);
    // The whole surface gets the face colour first; areas that no layer covers keep it.
    SetColor(cr, kFace);
    cairo_paint(cr);
    // Window frame and caption, as a light desktop theme draws them.
    const int captionBottom = kFrameBorder + kCaptionHeight;
    Fill(cr, 0, 0, width, captionBottom, kWhite);
    Outline(cr, 0, 0, width, height, Rgb{0.45, 0.5, 0.6});
    SetColor(cr, kInk);
    // The bold font and the clip end with the restore. That must happen before the Painter is
    // built, or it would measure the bold font. The 30 pixels at the right are kept free for the
    // close box, whose centre lies 15 from the edge.
    cairo_save(cr);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_rectangle(cr, 0, 0, std::max(0, width - 30), captionBottom);
    cairo_clip(cr);
    cairo_move_to(cr, 8, kFrameBorder + 13);
    cairo_show_text(cr, Utf8(dialog.title.view()).c_str());
    cairo_restore(cr);
    // The close box.
    SetColor(cr, kDarkShadow);
    const double cx = width - 15, cy = kFrameBorder + kCaptionHeight / 2.0;
    cairo_move_to(cr, cx - 4, cy - 4);
    cairo_line_to(cr, cx + 4, cy + 4);
    cairo_move_to(cr, cx + 4, cy - 4);
    cairo_line_to(cr, cx - 4, cy + 4);
    cairo_stroke(cr);
    // One painter serves all layers, so the font is measured once, after it has been set above.
    Painter painter(cr);
    for (const AutomationPaintLayer& layer : dialog.layers) {
        cairo_save(cr);
        // Operations count from their layer's corner, so the origin moves before the clip is set,
        // and the clip can start at 0, 0. The restore takes both back before the next layer.
        cairo_translate(cr, layer.origin.x, layer.origin.y);
        cairo_rectangle(cr, 0, 0, layer.width, layer.height);
        cairo_clip(cr);
        painter.Draw(layer.ops);
        cairo_restore(cr);
    }
    // Gives up only the context's hold on the surface, which stays alive until it is destroyed
    // below, ahead of either return.
    cairo_destroy(cr);
    // Encoded in memory, then written as every file is replaced: a full disk leaves no cut picture.
    const bool written = WritePngFile(surface, nativePath, error);
    cairo_surface_destroy(surface);
    if (!written)
        return false;
    if (Listener())
        Listener()(nativePath, dialog);
    return true;
}

#else

// The same functions without cairo, so callers need no condition of their own: they can ask
// beforehand, or take the failure and its reason.
bool PngRendererAvailable() { return false; }
bool RenderPng(const DialogPaint&, const std::string&, std::string& error)
{
    error = "built without the PNG renderer";
    return false;
}

#endif

}  // namespace ui
