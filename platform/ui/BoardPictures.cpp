/*
 * Paints a board's machining program as a PNG or an SVG, singly or for a whole folder.
 * LayOutProgramPicture derives scale, size and origin from the extent of the board and its
 * machinings; PaintProgram then draws through Canvas, so both formats get the same sequence of
 * calls. WriteProgramPictures shares the reading and painting among threads that fill pictures in
 * memory, while the calling thread alone writes files. The painters' fonts and the thread starter
 * are shared by the whole process.
 */
#include "ui/BoardPictures.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "sdk/FileReplacement.h"
#include "ui/PictureText.h"

#ifdef LW_HAVE_CAIRO
#include "ui/CairoFiles.h"
#endif

namespace fs = std::filesystem;

namespace ui {

namespace {

// Sizes in pixels. The fixed title lines end with a baseline at 90; TitleNotes adds kNoteHeight
// for each of its lines.
constexpr double kTitleHeight = 92;
constexpr double kMargin = 56;
constexpr double kBoardBoxWidth = 680;
constexpr double kBoardBoxHeight = 380;
constexpr double kMaxScale = 4;

// Starts as the single point 0,0, so the program's origin is inside the extent whatever is added.
struct Extent {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    void Add(double x, double y)
    {
        // The running value stands first in min and max: a NaN fails the comparison and leaves it
        // as it was.
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

// The board and every machining, off the board too, so that the picture shows them all.
Extent ExtentOf(const BoardProgram& p)
{
    Extent e;
    e.Add(std::max(0.0, p.length), std::max(0.0, p.width));
    for (const ProgramHole& h : p.holes) {
        e.Add(h.x - h.diameter / 2, h.y - h.diameter / 2);
        e.Add(h.x + h.diameter / 2, h.y + h.diameter / 2);
    }
    for (const ProgramPath& path : p.paths)
        for (const ProgramPoint& q : path.points)
            e.Add(q.x, q.y);
    return e;
}

std::string Fixed(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string Short(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(v * 100) / 100);
    return text;
}

constexpr double kNoteHeight = 16;

// The title's lines below its counts: the machinings at numbers out of reach, the drillings left out.
std::vector<std::string> TitleNotes(const BoardProgram& p)
{
    // Both the layout and the painting call this, and they have to agree on the number of lines,
    // or the title would run into the board.
    std::vector<std::string> notes;
    std::string unplaced;
    int named = 0, more = 0;
    // Empty words mean the machining has its place. The first three others are named and the rest
    // counted, so five give three names and "; and 2 more".
    const auto add = [&](int line, const std::string& words) {
        if (words.empty())
            return;
        if (named == 3) {
            ++more;
            return;
        }
        unplaced += (named++ == 0 ? "" : "; ") + std::string("line ") + std::to_string(line) + " " + words;
    };
    for (const ProgramHole& h : p.holes)
        add(h.line, h.unplaced);
    for (const ProgramPath& path : p.paths)
        add(path.line, path.unplaced);
    if (named > 0)
        notes.push_back("out of reach: " + unplaced + (more > 0 ? "; and " + std::to_string(more) + " more" : ""));
    if (p.holesLeftOut > 0) {
        char text[120];
        std::snprintf(text, sizeof text, "%.0f drillings past the first %zu not painted", p.holesLeftOut, p.holes.size());
        notes.push_back(text);
    }
    if (p.pointsLeftOut > 0) {
        char text[120];
        size_t points = 0;
        for (const ProgramPath& path : p.paths)
            points += path.points.size();
        std::snprintf(text, sizeof text, "%.0f points of paths past the first %zu not painted", p.pointsLeftOut, points);
        notes.push_back(text);
    }
    return notes;
}

}  // namespace

// A board of 2720 x 800 with all its machinings on it and no notes: the scale is the smallest of
// 0.25, 0.475 and 4, so 0.25. The picture is 680 + 112 = 792 wide and 92 + 200 + 112 = 404 high,
// with the origin at 56, 348.
ProgramPictureLayout LayOutProgramPicture(const BoardProgram& p)
{
    const Extent e = ExtentOf(p);
    const double title = kTitleHeight + kNoteHeight * double(TitleNotes(p).size());
    // At least 1, so that a program without size does not divide by zero.
    const double spanX = std::max(1.0, e.maxX - e.minX), spanY = std::max(1.0, e.maxY - e.minY);
    ProgramPictureLayout layout;
    layout.scale = std::min({kBoardBoxWidth / spanX, kBoardBoxHeight / spanY, kMaxScale});
    layout.width = static_cast<int>(std::ceil(spanX * layout.scale + 2 * kMargin));
    layout.width = std::max(layout.width, 640);  // room for the title
    layout.height = static_cast<int>(std::ceil(title + spanY * layout.scale + 2 * kMargin));
    // The pixel of x = 0. minX is never above 0, so whatever lies left of the origin pushes it to
    // the right: -40 at a scale of 0.25 gives 56 + 10 = 66.
    layout.left = kMargin - e.minX * layout.scale;
    layout.bottom = title + kMargin + e.maxY * layout.scale;
    return layout;
}

namespace {

// Parts from 0 to 1, as cairo takes them; the SVG and the PNG's palette bring them to 0 to 255.
struct Rgb {
    double r, g, b;
};
constexpr Rgb kInk{0.1, 0.1, 0.1};
constexpr Rgb kBoard{0.95, 0.89, 0.76};
constexpr Rgb kBand{0.80, 0.42, 0.10};
constexpr Rgb kBlind{0.10, 0.32, 0.70};
constexpr Rgb kThrough{0.22, 0.22, 0.22};
constexpr Rgb kEdgeHole{0.0, 0.50, 0.20};
constexpr Rgb kGroove{0.25, 0.45, 0.85};
constexpr Rgb kContour{0.50, 0.10, 0.60};
constexpr Rgb kOff{0.86, 0.0, 0.0};

// What the picture is painted with: cairo for the PNG, SVG elements for the SVG, so both show the same.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void Background() = 0;
    // Colour, width and dashes hold until they are set again, so a painter that switches dashes on
    // has to switch them off before the next solid line.
    virtual void Colour(Rgb colour, double alpha = 1) = 0;
    virtual void Width(double width) = 0;
    virtual void Dashed(bool dashed) = 0;
    virtual void NewPath() = 0;
    virtual void MoveTo(double x, double y) = 0;
    virtual void LineTo(double x, double y) = 0;
    virtual void Circle(double cx, double cy, double r) = 0;
    virtual void Rectangle(double x, double y, double w, double h) = 0;
    virtual void Close() = 0;
    // Without keep the path is used up; with keep it stays for a second stroke or fill on the same
    // outline.
    virtual void Stroke(bool keep = false) = 0;
    virtual void Fill(bool keep = false) = 0;
    // Upright text reads from the bottom up, its start at (x, y).
    virtual void Text(double x, double y, const std::string& text, double size, bool bold = false, bool upright = false) = 0;
    // The holes' centre marks, each the 3 x 3 pixels round its pixel, unsmoothed.
    virtual void Marks(const std::vector<ProgramPoint>& pixels) = 0;
};

// The SVG as elements in the picture's pixels, numbers to a hundredth; its root names the scale and where
// the program's origin is, so that a reader can map the program's millimetres onto it.
class SvgCanvas final : public Canvas {
public:
    explicit SvgCanvas(const ProgramPictureLayout& layout)
    {
        out.reserve(64 * 1024);
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
        Num(out, layout.width);
        out += "\" height=\"";
        Num(out, layout.height);
        out += "\" viewBox=\"0 0 ";
        Num(out, layout.width);
        out += ' ';
        Num(out, layout.height);
        out += "\" data-scale=\"";
        // Six decimals, since the scale is multiplied by whole board lengths: 0.2537 cut to 0.25
        // would put a point at 2000 mm more than 7 pixels off.
        Num(out, layout.scale, 6);
        out += "\" data-origin-x=\"";
        Num(out, layout.left);
        out += "\" data-origin-y=\"";
        Num(out, layout.bottom);
        out += "\" font-family=\"DejaVu Sans, sans-serif\">\n";
    }
    // Gives the text away by moving it, so it can be called once, after the last drawing.
    std::string Finish()
    {
        out += "</svg>\n";
        return std::move(out);
    }
    void Background() override { out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"; }
    void Colour(Rgb c, double a) override
    {
        char text[16];
        // Adding 0.5 rounds to the nearest step: kBoard becomes #f2e3c2. The palette in
        // PaintProgramPicture rounds in the same way.
        std::snprintf(text, sizeof text, "#%02x%02x%02x", int(c.r * 255 + 0.5), int(c.g * 255 + 0.5), int(c.b * 255 + 0.5));
        colour = text;
        alpha = a;
    }
    void Width(double w) override { width = w; }
    void Dashed(bool on) override { dashed = on; }
    void NewPath() override { d.clear(); }
    void MoveTo(double x, double y) override { Point('M', x, y); }
    // A line on an empty path starts it, as in cairo; PaintProgram relies on this when it sends a
    // path's first point through LineTo.
    void LineTo(double x, double y) override { Point(d.empty() ? 'M' : 'L', x, y); }
    void Circle(double cx, double cy, double r) override
    {
        // An SVG arc whose end is its start draws nothing, so the circle is two half turns: from
        // its leftmost point 2r to the right, then 2r back.
        Point('M', cx - r, cy);
        for (double across : {2 * r, -2 * r}) {
            d += 'a';
            Num(d, r);
            d += ',';
            Num(d, r);
            d += " 0 1,0 ";
            Num(d, across);
            d += ",0";
        }
    }
    // Drawn with relative steps and not as a rect element, because PaintProgram passes negative
    // widths and heights for bores that run left or up, and a rect does not take those.
    void Rectangle(double x, double y, double w, double h) override
    {
        Point('M', x, y);
        d += 'h';
        Num(d, w);
        d += 'v';
        Num(d, h);
        d += 'h';
        Num(d, -w);
        d += 'z';
    }
    void Close() override { d += 'z'; }
    void Stroke(bool keep) override
    {
        if (!d.empty()) {
            out += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"";
            Num(out, width);
            out += '"';
            Opacity("stroke-opacity");
            if (dashed)
                out += " stroke-dasharray=\"4 3\"";
            out += "/>\n";
        }
        if (!keep)
            d.clear();
    }
    void Fill(bool keep) override
    {
        if (!d.empty()) {
            out += "<path d=\"" + d + "\" fill=\"" + colour + '"';
            Opacity("fill-opacity");
            out += "/>\n";
        }
        if (!keep)
            d.clear();
    }
    void Text(double x, double y, const std::string& text, double size, bool bold, bool upright) override
    {
        out += "<text x=\"";
        Num(out, x);
        out += "\" y=\"";
        Num(out, y);
        out += "\" font-size=\"";
        Num(out, size);
        out += "\" fill=\"" + colour + '"';
        if (bold)
            out += " font-weight=\"bold\"";
        if (upright) {
            out += " transform=\"rotate(-90 ";
            Num(out, x);
            out += ' ';
            Num(out, y);
            out += ")\"";
        }
        out += '>';
        // The text stands between tags and not in an attribute, so quotes can stay as they are.
        for (char ch : text) {
            switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += ch;
            }
        }
        out += "</text>\n";
        // Drops any path begun before the text, as CairoCanvas does, so the two canvases do not
        // drift apart.
        d.clear();
    }
    void Marks(const std::vector<ProgramPoint>& pixels) override
    {
        if (pixels.empty())
            return;
        out += "<path class=\"centres\" fill=\"#ff00ff\" shape-rendering=\"crispEdges\" d=\"";
        for (const ProgramPoint& q : pixels) {
            out += 'M';
            // The point names the middle pixel, so the square starts one before it: pixel 123 is
            // marked from 122 to 124.
            Num(out, q.x - 1);
            out += ',';
            Num(out, q.y - 1);
            out += "h3v3h-3z";
        }
        out += "\"/>\n";
    }

private:
    // to_chars writes a decimal point in every locale, where printf could write a comma and break
    // the SVG. Rounding first lets it write the shortest form: 12.345678 becomes 12.35 and 12.0
    // becomes 12.
    static void Num(std::string& to, double v, int decimals = 2)
    {
        const double unit = decimals == 2 ? 100 : std::pow(10, decimals);
        char text[40];
        const std::to_chars_result r = std::to_chars(text, text + sizeof text, std::round(v * unit) / unit);
        to.append(text, r.ptr);
    }
    void Point(char command, double x, double y)
    {
        d += command;
        Num(d, x);
        d += ',';
        Num(d, y);
    }
    void Opacity(const char* name)
    {
        // Full opacity is the SVG default and is left out.
        if (alpha >= 1)
            return;
        out += ' ';
        out += name;
        out += "=\"";
        Num(out, alpha);
        out += '"';
    }

    std::string out;
    std::string d;
    std::string colour = "#000000";
    double alpha = 1;
    double width = 1;
    bool dashed = false;
};

#ifdef LW_HAVE_CAIRO

// The faces of the pictures' font for a machine without FreeType's, made once: looking the font up for
// every label costs more than painting it.
cairo_font_face_t* SharedFace(bool bold)
{
    static cairo_font_face_t* const normal =
        cairo_toy_font_face_create(kPictureFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    static cairo_font_face_t* const heavy =
        cairo_toy_font_face_create(kPictureFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    return bold ? heavy : normal;
}

// Cairo's glyph caches are shared by every font of the process and abort when two threads fill them at
// once: text shown in cairo's fonts is shown one label at a time of all the painters.
std::mutex& SharedFontLock()
{
    static std::mutex lock;
    return lock;
}

class CairoCanvas final : public Canvas {
public:
    // Keeps a reference to the fonts, which have to outlive the canvas.
    CairoCanvas(cairo_t* context, PictureFonts& own) : cr(context), fonts(own) {}
    void Background() override
    {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // Butt ends are the SVG's default too, so lines stop at the same place in both pictures.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
    void Colour(Rgb c, double alpha) override { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
    void Width(double w) override { cairo_set_line_width(cr, w); }
    void Dashed(bool on) override
    {
        // The same pattern as the SVG's "4 3"; a count of 0 turns dashes off.
        static const double dash[] = {4, 3};
        cairo_set_dash(cr, on ? dash : nullptr, on ? 2 : 0, 0);
    }
    void NewPath() override { cairo_new_path(cr); }
    void MoveTo(double x, double y) override { cairo_move_to(cr, x, y); }
    void LineTo(double x, double y) override { cairo_line_to(cr, x, y); }
    void Circle(double cx, double cy, double r) override
    {
        // Without a new sub-path cairo_arc would draw a line from the current point to the start
        // of the circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    }
    void Rectangle(double x, double y, double w, double h) override { cairo_rectangle(cr, x, y, w, h); }
    void Close() override { cairo_close_path(cr); }
    void Stroke(bool keep) override { keep ? cairo_stroke_preserve(cr) : cairo_stroke(cr); }
    void Fill(bool keep) override { keep ? cairo_fill_preserve(cr) : cairo_fill(cr); }
    void Text(double x, double y, const std::string& text, double size, bool bold, bool upright) override
    {
        cairo_new_path(cr);
        // The painter's own fonts come first and need no lock here; what follows is for when they
        // cannot paint the label.
        if (fonts.PaintText(cr, x, y, text, size, bold, upright))
            return;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (upright)
            cairo_rotate(cr, -M_PI / 2);
        // The font is set inside the saved state, so that the context lets go of it under the lock.
        const std::lock_guard shared(SharedFontLock());
        cairo_set_font_face(cr, SharedFace(bold));
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, text.c_str());
        cairo_restore(cr);
        // The text leaves its end as the current point, which the next path would start from.
        cairo_new_path(cr);
    }
    // Smoothing is off so that the squares keep their exact colour. The source stays at that
    // colour afterwards, unlike in the SVG canvas, so a caller that goes on drawing has to set its
    // own again.
    void Marks(const std::vector<ProgramPoint>& pixels) override
    {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, kHoleCentreMark[0] / 255.0, kHoleCentreMark[1] / 255.0, kHoleCentreMark[2] / 255.0);
        for (const ProgramPoint& q : pixels)
            cairo_rectangle(cr, q.x - 1, q.y - 1, 3, 3);
        cairo_fill(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    }

private:
    cairo_t* cr;
    PictureFonts& fonts;
};

#endif

std::string Counted(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

void Arrow(Canvas& c, double x0, double y0, double x1, double y1)
{
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    c.Stroke();
    // The head is a filled triangle, its two back corners 9 pixels from the tip and 0.4 radians to
    // either side of the shaft.
    const double a = std::atan2(y1 - y0, x1 - x0);
    c.MoveTo(x1, y1);
    c.LineTo(x1 - 9 * std::cos(a - 0.4), y1 - 9 * std::sin(a - 0.4));
    c.LineTo(x1 - 9 * std::cos(a + 0.4), y1 - 9 * std::sin(a + 0.4));
    c.Close();
    c.Fill();
}

// Paints in layers, each over the last: title, board, edge bands, axes, paths, drillings and
// finally the centre marks, which no label or ring may cover.
void PaintProgram(Canvas& c, const BoardProgram& p, const ProgramPictureLayout& L)
{
    c.Background();
    const double x0 = L.PixelX(0), y0 = L.PixelY(0);
    const double x1 = L.PixelX(p.length), y1 = L.PixelY(p.width);

    // The title: program, size and material, part, and what it machines.
    int face = 0, through = 0, edge = 0, off = 0;
    // What is neither an edge nor a through drilling counts as blind. The count of machinings off
    // the board takes in drillings and paths alike.
    for (const ProgramHole& h : p.holes) {
        (h.kind == ProgramHole::Kind::kEdge ? edge : h.kind == ProgramHole::Kind::kThrough ? through : face)++;
        off += !OnBoard(p, h);
    }
    for (const ProgramPath& path : p.paths)
        off += !OnBoard(p, path);
    c.Colour(kInk);
    // The program's words as the picture can show them: its names are the user's, in the export's code page.
    c.Text(12, 20, p.name.empty() ? std::string("(no program name)") : PictureText(p.name), 15, true);
    std::string size = Fixed(p.length) + " x " + Fixed(p.width) + " x " + Fixed(p.thickness) + " mm";
    if (!p.material.empty())
        size += ", " + p.material;
    if (!p.grain.empty())
        size += ", grain " + p.grain;
    if (p.count > 0)
        size += ", " + Counted(p.count, "piece", "pieces");
    c.Text(12, 38, PictureText(size), 12);
    std::string part = "part " + (p.part.empty() ? std::string("?") : p.part);
    if (!p.partId.empty())
        part += "  no. " + p.partId;
    if (!p.unit.empty())
        part += "  unit " + p.unit;
    if (p.backSide)
        part += "  (back side up)";
    c.Text(12, 55, PictureText(part), 12);
    std::string counts = Counted(face, "blind drilling", "blind drillings") + ", " + Counted(through, "through", "through") +
                         ", " + Counted(edge, "edge drilling", "edge drillings") + ", " +
                         Counted(static_cast<int>(p.paths.size()), "path", "paths");
    if (!p.edgesKnown)
        counts += "; edge bands not in the program";
    c.Text(12, 72, counts, 11);
    if (off > 0) {
        c.Colour(kOff);
        c.Text(12, 90, Counted(off, "machining off the board", "machinings off the board"), 12, true);
    }
    // Notes start below the off-board line whether or not it is painted, as the layout reckons:
    // two notes stand at 106 and 122, in a title 92 + 32 = 124 high.
    double noteY = 90;
    for (const std::string& note : TitleNotes(p)) {
        noteY += kNoteHeight;
        c.Colour(kOff);
        c.Text(12, noteY, note, 11);
    }

    // The board, its edge bands outside its edges with their articles.
    c.Colour(kBoard);
    c.Rectangle(x0, y1, x1 - x0, y0 - y1);
    c.Fill();
    c.Width(1.5);
    c.Colour(kInk);
    c.Rectangle(x0, y1, x1 - x0, y0 - y1);
    c.Stroke();
    if (p.edgesKnown) {
        c.Width(5);
        // The edges come in the order left, right, bottom, top of the picture. A band is 5 wide
        // with its middle 3 pixels outside the board, so it begins half a pixel beyond the edge.
        for (int i = 0; i < 4; ++i) {
            if (p.edges[i].empty())
                continue;
            c.Colour(kBand);
            double ax, ay, bx, by, tx, ty;
            switch (i) {
            case 0: ax = bx = x0 - 3; ay = y0; by = y1; tx = x0 - 16; ty = (y0 + y1) / 2; break;
            case 1: ax = bx = x1 + 3; ay = y0; by = y1; tx = x1 + 18; ty = (y0 + y1) / 2; break;
            case 2: ay = by = y0 + 3; ax = x0; bx = x1; tx = (x0 + x1) / 2 - 30; ty = y0 + 18; break;
            default: ay = by = y1 - 3; ax = x0; bx = x1; tx = (x0 + x1) / 2 - 30; ty = y1 - 9; break;
            }
            c.MoveTo(ax, ay);
            c.LineTo(bx, by);
            c.Stroke();
            // Upright text runs upwards from its start, so the side labels begin 30 pixels below
            // the middle, as the other two begin 30 to the left of it.
            c.Text(tx, ty + (i < 2 ? 30 : 0), PictureText("edge " + p.edges[i]), 10, false, i < 2);
        }
    }

    // The origin and the machine's axes, below and left of the board.
    c.Colour(kInk);
    c.Width(1.5);
    c.Circle(x0, y0, 4);
    c.Stroke();
    Arrow(c, x0, y0 + 26, x0 + 60, y0 + 26);
    c.Text(x0 + 64, y0 + 30, "X", 11, true);
    Arrow(c, x0 - 26, y0, x0 - 26, y0 - 60);
    c.Text(x0 - 30, y0 - 64, "Y", 11, true);
    c.Text(x0 - 50, y0 + 44, "0,0", 10);

    // Grooves, rabbets, saw cuts and pockets as their cuts; contours as the tool's path.
    for (const ProgramPath& path : p.paths) {
        // A path without points has no place for its label either, and front() below needs at
        // least one.
        if (path.points.empty())
            continue;
        const bool onBoard = OnBoard(p, path);
        const bool cut = path.width > 0 && path.kind != "POCKET";
        c.NewPath();
        for (const ProgramPoint& q : path.points)
            c.LineTo(L.PixelX(q.x), L.PixelY(q.y));
        if (path.kind == "POCKET") {
            c.Colour(onBoard ? kGroove : kOff, 0.35);
            // The path is kept so that the outline follows the same points; the thin fill lets the
            // board show through.
            c.Fill(true);
            c.Width(1.5);
            c.Colour(onBoard ? kGroove : kOff);
            c.Stroke();
        } else if (cut) {
            // A cut is as wide as the picture's scale makes it but at least 2 pixels: 4 mm at 0.25
            // would be 1. A line of 1 pixel along its middle, on the kept path, shows where the
            // tool runs.
            c.Width(std::max(2.0, path.width * L.scale));
            c.Colour(onBoard ? kGroove : kOff, 0.45);
            c.Stroke(true);
            c.Width(1);
            c.Colour(onBoard ? kGroove : kOff);
            c.Stroke();
        } else {
            c.Width(2);
            c.Colour(onBoard ? kContour : kOff);
            c.Stroke();
        }
        const ProgramPoint& first = path.points.front();
        c.Colour(onBoard ? kInk : kOff);
        // The label reads as the kind, the width of a cut and the depth, such as " 8 deep 10.5"
        // after the kind; a pocket shows no width.
        std::string label = path.kind;
        if (path.width > 0 && path.kind != "POCKET")
            label += " " + Short(path.width);
        label += " deep " + Short(path.depth);
        if (!path.unplaced.empty())
            label += ", out of reach: " + path.unplaced;
        c.Text(L.PixelX(first.x) + 4, L.PixelY(first.y) - 4, PictureText(label), 9);
    }

    // Drillings: through filled, blind ringed with their depth, in the other face dashed, on the edges as
    // the bore into the board.
    for (const ProgramHole& h : p.holes) {
        const bool onBoard = OnBoard(p, h);
        const double cx = L.PixelX(h.x), cy = L.PixelY(h.y);
        // Small drillings stay visible: 5 mm at a scale of 0.25 has a radius of 0.625 pixels and
        // is painted with 2.5.
        const double r = std::max(2.5, h.diameter * L.scale / 2);
        c.NewPath();
        c.Width(1.5);
        c.Dashed(false);
        if (h.kind == ProgramHole::Kind::kEdge) {
            // The bore from the edge inward, its depth long and its diameter wide.
            double dx = 0, dy = 0;
            // The direction from the edge into the board, with y upwards as in the program. Pixels
            // count downwards, hence the minus sign on the height below: from 'F' the bore gets a
            // negative height and runs up.
            switch (h.edge) {
            case 'L': dx = 1; break;
            case 'R': dx = -1; break;
            case 'F': dy = 1; break;
            case 'B': dy = -1; break;
            default: break;
            }
            const double depth = h.depth * L.scale;
            const double half = std::max(1.5, h.diameter * L.scale / 2);
            c.Colour(onBoard ? kEdgeHole : kOff);
            c.Dashed(true);
            if (dx != 0)
                c.Rectangle(cx, cy - half, dx * depth, 2 * half);
            else
                c.Rectangle(cx - half, cy, 2 * half, -dy * depth);
            c.Stroke();
            // The bore is dashed as hidden inside the board, its mouth a solid circle.
            c.Dashed(false);
            c.Circle(cx, cy, r);
            c.Stroke();
        } else if (h.kind == ProgramHole::Kind::kThrough) {
            c.Colour(onBoard ? kThrough : kOff);
            c.Circle(cx, cy, r);
            c.Fill();
        } else {
            c.Colour(onBoard ? kBlind : kOff);
            if (h.otherFace)
                c.Dashed(true);
            c.Circle(cx, cy, r);
            c.Stroke();
            c.Dashed(false);
            if (h.depth > 0)
                c.Text(cx + r * 0.75 + 1, cy - r * 0.75 - 1, Short(h.depth), 8);
        }
        // The reason a drilling could not be placed goes before its coordinates, which are shown
        // when there is no such reason.
        if (!onBoard) {
            c.Colour(kOff);
            c.Text(cx + r + 3, cy + 12,
                   h.unplaced.empty() ? "off the board: X" + Short(h.x) + " Y" + Short(h.y) : "out of reach: " + h.unplaced, 10,
                   true);
        }
    }
    // The centres, to the pixel.
    std::vector<ProgramPoint> centres;
    // floor picks the pixel the centre falls in: 123.7 gives 123.
    for (const ProgramHole& h : p.holes)
        centres.push_back({std::floor(L.PixelX(h.x)), std::floor(L.PixelY(h.y))});
    c.Marks(centres);
}

}  // namespace

bool PaintProgramPicture(const BoardProgram& program, std::string* png, std::string* svg, std::string& error,
                         PictureFonts* fonts)
{
    // One layout serves both formats, so a point has the same pixel in each. A null png or svg
    // means that format is not wanted.
    const ProgramPictureLayout layout = LayOutProgramPicture(program);
    if (png) {
#ifdef LW_HAVE_CAIRO
        // Painted alone, a picture takes the way of those painted side by side, to the same bytes.
        thread_local PictureFonts alone;
        const auto paint = [&](cairo_t* cr) {
            CairoCanvas canvas(cr, fonts ? *fonts : alone);
            PaintProgram(canvas, program, layout);
        };
        // The picture's own colours kept exactly in its palette, the centre marks among them.
        static const std::vector<uint32_t> colours = [] {
            // White and the mark colour come before the painting colours. The list is made once,
            // on the first call, and is shared by the painting threads, which do not change it.
            std::vector<uint32_t> kept{0xffffff,
                                       uint32_t(kHoleCentreMark[0]) << 16 | uint32_t(kHoleCentreMark[1]) << 8 | kHoleCentreMark[2]};
            for (Rgb c : {kInk, kBoard, kBand, kBlind, kThrough, kEdgeHole, kGroove, kContour, kOff})
                kept.push_back(uint32_t(c.r * 255 + 0.5) << 16 | uint32_t(c.g * 255 + 0.5) << 8 | uint32_t(c.b * 255 + 0.5));
            return kept;
        }();
        if (!PaintPng(layout.width, layout.height, paint, *png, error, &colours))
            return false;
#else
        // Asking for a PNG fails here before any SVG is made, even when both were wanted.
        error = "built without cairo: no PNG";
        return false;
#endif
    }
    if (svg) {
        SvgCanvas canvas(layout);
        PaintProgram(canvas, program, layout);
        *svg = canvas.Finish();
    }
    return true;
}

bool WriteProgramPicture(const BoardProgram& program, const std::string& pngPath, const std::string& svgPath,
                         std::string& error)
{
    std::string png, svg;
    // Both pictures are painted before either file is touched, so a failed painting leaves the old
    // files. An empty path skips its format; if the PNG cannot be written, the SVG is not tried.
    if (!PaintProgramPicture(program, pngPath.empty() ? nullptr : &png, svgPath.empty() ? nullptr : &svg, error, nullptr))
        return false;
    return (pngPath.empty() || ReplaceFileContents(pngPath, png, &error, kReplaceLinkOptions)) &&
           (svgPath.empty() || ReplaceFileContents(svgPath, svg, &error, kReplaceLinkOptions));
}

namespace {
// A plain pointer without a lock: set it before a run starts. While it is null, painters are
// started as std::thread.
PaintThreadStart gPaintThreadStart = nullptr;

// The painters' fonts, one set for each painter of a run, made on first use and kept for the process with
// the glyphs they laid out: a run takes them all, so two runs at once take turns.
class PainterFonts {
public:
    // The lock is taken before the list is looked at and held as long as this object lives, so no
    // other run can grow the list behind fFonts.
    explicit PainterFonts(size_t painters) : fRun(Lock())
    {
#ifdef LW_HAVE_CAIRO
        static std::vector<PictureFonts*> kept;
        // The list grows to the largest run and does not shrink. It holds pointers, so growing it
        // leaves the sets themselves where they are.
        while (kept.size() < painters)
            kept.push_back(new PictureFonts);
        fFonts = kept.data();
#endif
        (void)painters;
    }
    // painter has to be below the number given at construction. Without cairo the answer is null.
    PictureFonts* Of(size_t painter) const { return fFonts ? fFonts[painter] : nullptr; }

private:
    static std::mutex& Lock()
    {
        static std::mutex lock;
        return lock;
    }
    std::lock_guard<std::mutex> fRun;
    PictureFonts* const* fFonts = nullptr;
};
}  // namespace

void SetPaintThreadStart(PaintThreadStart start) { gPaintThreadStart = start; }

ProgramPicturesDone WriteProgramPictures(const std::string& folder)
{
    ProgramPicturesDone done;
    std::error_code ec;
    std::vector<fs::path> programs;
    // An error ends the search and is reported below, but the programs found until then are still
    // painted. The extension has to be exactly ".nc".
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".nc")
            programs.push_back(it->path());
    if (ec)
        done.errors.push_back(folder + ": " + ec.message());
    // Directory order is not defined; sorting makes the order of writing and of errors the same
    // from run to run.
    std::sort(programs.begin(), programs.end());
    // Reading and painting a program is a work of its own, done on the machine's cores a stretch of
    // programs at a time; this thread writes each stretch's pictures, all synced together at the end as
    // the export syncs its programs.
    struct Picture {
        bool off = false;
        bool unreadable = false;  // the program is none: no picture, and none left from an earlier one
        std::string png, svg, error;
    };
    // Also the limit on finished pictures held in memory at one time.
    constexpr size_t kStretch = 64;
    std::vector<Picture> pictures(std::min(kStretch, programs.size()));
    // One painter for every 8 programs begun, at most 8 and at most one per core: 20 programs take
    // 27 / 8 = 3 where there are cores enough. hardware_concurrency may answer 0, hence the 1.
    const size_t workers = std::min<size_t>({std::max(1u, std::thread::hardware_concurrency()), 8,
                                             (programs.size() + 7) / 8});
    const PainterFonts fonts(workers);
    FileSyncBatch batch;
    for (size_t first = 0; first < programs.size(); first += kStretch) {
        const size_t count = std::min(kStretch, programs.size() - first);
        std::atomic<size_t> next{0};
        const auto work = [&](size_t painter) {
            // fetch_add gives each index to one painter, which alone writes that slot, so the
            // slots need no lock. A number at or past count ends the painter's work.
            for (size_t i; (i = next.fetch_add(1)) < count;) {
                const fs::path& file = programs[first + i];
                Picture& picture = pictures[i];
                // The slots are used again by every stretch; without this an error from the last
                // one would stick to this program.
                picture = Picture();
                BoardProgram program;
                {
                    // Read whole at its size (a stream's growing buffer and its copy would hold it three
                    // times), and let go of before the painting.
                    std::ifstream in(file, std::ios::binary | std::ios::ate);
                    std::string text;
                    // The file is opened at its end, so the position is its size; -1 stands for a
                    // file that did not open.
                    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
                    if (size >= 0) {
                        text.resize(size_t(size));
                        in.seekg(0);
                        in.read(text.data(), size);
                    }
                    // Also catches a file that shrank since: a short read sets the stream's fail
                    // state. Such a program is not marked unreadable, so its earlier pictures
                    // stay.
                    if (!in || size < 0) {
                        picture.error = file.string() + ": cannot be read";
                        continue;
                    }
                    program = ReadBoardProgram(text);
                }
                if (!program.damage.empty()) {
                    picture.error = file.string() + ": " + program.damage;
                    picture.unreadable = true;
                    continue;
                }
                if (!PaintProgramPicture(program, &picture.png, &picture.svg, picture.error, fonts.Of(painter))) {
                    picture.error = file.string() + ": " + picture.error;
                    continue;
                }
                for (const ProgramHole& h : program.holes)
                    picture.off = picture.off || !OnBoard(program, h);
                for (const ProgramPath& path : program.paths)
                    picture.off = picture.off || !OnBoard(program, path);
            }
        };
        std::vector<std::thread> threads;
        // With the room reserved, push_back cannot fail for want of memory and leave a running
        // thread behind.
        threads.reserve(workers);
        // Starts at 1 because this thread is painter 0. A last stretch of two programs starts one
        // thread, whatever the number of workers.
        for (size_t w = 1; w < std::min(workers, count); ++w) {
            // A thread that cannot start leaves its share to the others and to this one; thrown on, it
            // would meet the joinable threads started before and end the program.
            try {
                const auto paint = [&work, w] { work(w); };
                threads.push_back(gPaintThreadStart ? gPaintThreadStart(paint) : std::thread(paint));
            } catch (const std::system_error&) {
                break;
            }
        }
        // This thread paints too, so the stretch gets done even if no other thread started. The
        // joins come before the results are read and before work and next, which the threads use
        // by reference, go away.
        work(0);
        for (std::thread& t : threads)
            t.join();
        for (size_t i = 0; i < count; ++i) {
            Picture& picture = pictures[i];
            fs::path png = programs[first + i], svg = png;
            // The pictures lie beside the program under its name: part.nc gives part.png and
            // part.svg.
            png.replace_extension(".png");
            svg.replace_extension(".svg");
            if (!picture.error.empty()) {
                done.errors.push_back(picture.error);
                // Damage in the program removes its old pictures, which would show something it no
                // longer says; other errors leave them. The removal's own error is dropped, as
                // there may be nothing to remove.
                if (picture.unreadable) {
                    std::error_code gone;
                    fs::remove(png, gone);
                    fs::remove(svg, gone);
                }
                continue;
            }
            std::string why;
            // A failed PNG keeps the SVG from being tried, and a program counts as done when both
            // are written.
            if (!ReplaceFileContents(png.string(), picture.png, &why, kReplaceLinkOptions) ||
                !ReplaceFileContents(svg.string(), picture.svg, &why, kReplaceLinkOptions)) {
                done.errors.push_back(programs[first + i].string() + ": " + why);
                continue;
            }
            ++done.programs;
            // Adds 1 for a program with anything off its board, however many machinings that is.
            done.offBoard += picture.off;
        }
    }
    if (!batch.Finish())
        done.errors.push_back(batch.FailedFolder() + ": the pictures cannot be synced");
    return done;
}

}  // namespace ui
