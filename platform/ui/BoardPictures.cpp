#include "ui/BoardPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sdk/FileReplacement.h"

#ifdef LW_HAVE_CAIRO
#include "ui/CairoFiles.h"
#endif

namespace fs = std::filesystem;

namespace ui {

namespace {

constexpr double kTitleHeight = 92;
constexpr double kMargin = 56;
constexpr double kBoardBoxWidth = 1000;
constexpr double kBoardBoxHeight = 560;
constexpr double kMaxScale = 4;

struct Extent {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    void Add(double x, double y)
    {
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

}  // namespace

ProgramPictureLayout LayOutProgramPicture(const BoardProgram& p)
{
    const Extent e = ExtentOf(p);
    const double spanX = std::max(1.0, e.maxX - e.minX), spanY = std::max(1.0, e.maxY - e.minY);
    ProgramPictureLayout layout;
    layout.scale = std::min({kBoardBoxWidth / spanX, kBoardBoxHeight / spanY, kMaxScale});
    layout.width = static_cast<int>(std::ceil(spanX * layout.scale + 2 * kMargin));
    layout.width = std::max(layout.width, 640);  // room for the title
    layout.height = static_cast<int>(std::ceil(kTitleHeight + spanY * layout.scale + 2 * kMargin));
    layout.left = kMargin - e.minX * layout.scale;
    layout.bottom = kTitleHeight + kMargin + e.maxY * layout.scale;
    return layout;
}

#ifdef LW_HAVE_CAIRO

namespace {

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

void Color(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void Text(cairo_t* cr, double x, double y, const std::string& text, double size, bool bold = false)
{
    cairo_select_font_face(cr, kPictureFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    // The text leaves its end as the current point, which the next arc would join with a line.
    cairo_new_path(cr);
}

std::string Counted(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - 9 * std::cos(a - 0.4), y1 - 9 * std::sin(a - 0.4));
    cairo_line_to(cr, x1 - 9 * std::cos(a + 0.4), y1 - 9 * std::sin(a + 0.4));
    cairo_close_path(cr);
    cairo_fill(cr);
}

bool HoleOnBoard(const BoardProgram& p, const ProgramHole& h) { return OnBoard(p, h.x, h.y); }

bool PathOnBoard(const BoardProgram& p, const ProgramPath& path)
{
    for (const ProgramPoint& q : path.points)
        if (!OnBoard(p, q.x, q.y))
            return false;
    return true;
}

void PaintProgram(cairo_t* cr, const BoardProgram& p, const ProgramPictureLayout& L)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double x0 = L.PixelX(0), y0 = L.PixelY(0);
    const double x1 = L.PixelX(p.length), y1 = L.PixelY(p.width);

    // The title: program, size and material, part, and what it machines.
    int face = 0, through = 0, edge = 0, off = 0;
    for (const ProgramHole& h : p.holes) {
        (h.kind == ProgramHole::Kind::kEdge ? edge : h.kind == ProgramHole::Kind::kThrough ? through : face)++;
        off += !HoleOnBoard(p, h);
    }
    for (const ProgramPath& path : p.paths)
        off += !PathOnBoard(p, path);
    Color(cr, kInk);
    Text(cr, 12, 20, p.name.empty() ? std::string("(no program name)") : p.name, 15, true);
    std::string size = Fixed(p.length) + " x " + Fixed(p.width) + " x " + Fixed(p.thickness) + " mm";
    if (!p.material.empty())
        size += ", " + p.material;
    if (!p.grain.empty())
        size += ", grain " + p.grain;
    if (p.count > 0)
        size += ", " + Counted(p.count, "piece", "pieces");
    Text(cr, 12, 38, size, 12);
    std::string part = "part " + (p.part.empty() ? std::string("?") : p.part);
    if (!p.partId.empty())
        part += "  no. " + p.partId;
    if (!p.unit.empty())
        part += "  unit " + p.unit;
    if (p.backSide)
        part += "  (back side up)";
    Text(cr, 12, 55, part, 12);
    std::string counts = Counted(face, "blind drilling", "blind drillings") + ", " + Counted(through, "through", "through") +
                         ", " + Counted(edge, "edge drilling", "edge drillings") + ", " +
                         Counted(static_cast<int>(p.paths.size()), "path", "paths");
    if (!p.edgesKnown)
        counts += "; edge bands not in the program";
    Text(cr, 12, 72, counts, 11);
    if (off > 0) {
        Color(cr, kOff);
        Text(cr, 12, 90, Counted(off, "machining off the board", "machinings off the board"), 12, true);
    }

    // The board, its edge bands outside its edges with their articles.
    Color(cr, kBoard);
    cairo_rectangle(cr, x0, y1, x1 - x0, y0 - y1);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    Color(cr, kInk);
    cairo_rectangle(cr, x0, y1, x1 - x0, y0 - y1);
    cairo_stroke(cr);
    if (p.edgesKnown) {
        cairo_set_line_width(cr, 5);
        for (int i = 0; i < 4; ++i) {
            if (p.edges[i].empty())
                continue;
            Color(cr, kBand);
            double ax, ay, bx, by, tx, ty;
            switch (i) {
            case 0: ax = bx = x0 - 3; ay = y0; by = y1; tx = x0 - 16; ty = (y0 + y1) / 2; break;
            case 1: ax = bx = x1 + 3; ay = y0; by = y1; tx = x1 + 18; ty = (y0 + y1) / 2; break;
            case 2: ay = by = y0 + 3; ax = x0; bx = x1; tx = (x0 + x1) / 2 - 30; ty = y0 + 18; break;
            default: ay = by = y1 - 3; ax = x0; bx = x1; tx = (x0 + x1) / 2 - 30; ty = y1 - 9; break;
            }
            cairo_move_to(cr, ax, ay);
            cairo_line_to(cr, bx, by);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, tx, ty);
            if (i < 2)
                cairo_rotate(cr, -M_PI / 2);
            Text(cr, i < 2 ? -30 : 0, 0, "edge " + p.edges[i], 10);
            cairo_restore(cr);
        }
    }

    // The origin and the machine's axes, below and left of the board.
    Color(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, x0, y0, 4, 0, 2 * M_PI);
    cairo_stroke(cr);
    Arrow(cr, x0, y0 + 26, x0 + 60, y0 + 26);
    Text(cr, x0 + 64, y0 + 30, "X", 11, true);
    Arrow(cr, x0 - 26, y0, x0 - 26, y0 - 60);
    Text(cr, x0 - 30, y0 - 64, "Y", 11, true);
    Text(cr, x0 - 50, y0 + 44, "0,0", 10);

    // Grooves, rabbets, saw cuts and pockets as their cuts; contours as the tool's path.
    for (const ProgramPath& path : p.paths) {
        if (path.points.empty())
            continue;
        const bool onBoard = PathOnBoard(p, path);
        const bool cut = path.width > 0 && path.kind != "POCKET";
        cairo_new_path(cr);
        for (const ProgramPoint& q : path.points)
            cairo_line_to(cr, L.PixelX(q.x), L.PixelY(q.y));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        if (path.kind == "POCKET") {
            Color(cr, onBoard ? kGroove : kOff, 0.35);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.5);
            Color(cr, onBoard ? kGroove : kOff);
            cairo_stroke(cr);
        } else if (cut) {
            cairo_set_line_width(cr, std::max(2.0, path.width * L.scale));
            Color(cr, onBoard ? kGroove : kOff, 0.45);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 1);
            Color(cr, onBoard ? kGroove : kOff);
            cairo_stroke(cr);
        } else {
            cairo_set_line_width(cr, 2);
            Color(cr, onBoard ? kContour : kOff);
            cairo_stroke(cr);
        }
        const ProgramPoint& first = path.points.front();
        Color(cr, onBoard ? kInk : kOff);
        std::string label = path.kind;
        if (path.width > 0 && path.kind != "POCKET")
            label += " " + Short(path.width);
        label += " deep " + Short(path.depth);
        Text(cr, L.PixelX(first.x) + 4, L.PixelY(first.y) - 4, label, 9);
    }

    // Drillings: through filled, blind ringed with their depth, in the other face dashed, on the edges as
    // the bore into the board.
    const double dash[] = {4, 3};
    for (const ProgramHole& h : p.holes) {
        const bool onBoard = HoleOnBoard(p, h);
        const double cx = L.PixelX(h.x), cy = L.PixelY(h.y);
        const double r = std::max(2.5, h.diameter * L.scale / 2);
        cairo_new_path(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_dash(cr, nullptr, 0, 0);
        if (h.kind == ProgramHole::Kind::kEdge) {
            // The bore from the edge inward, its depth long and its diameter wide.
            double dx = 0, dy = 0;
            switch (h.edge) {
            case 'L': dx = 1; break;
            case 'R': dx = -1; break;
            case 'F': dy = 1; break;
            case 'B': dy = -1; break;
            default: break;
            }
            const double depth = h.depth * L.scale;
            const double half = std::max(1.5, h.diameter * L.scale / 2);
            Color(cr, onBoard ? kEdgeHole : kOff);
            cairo_set_dash(cr, dash, 2, 0);
            if (dx != 0)
                cairo_rectangle(cr, cx, cy - half, dx * depth, 2 * half);
            else
                cairo_rectangle(cr, cx - half, cy, 2 * half, -dy * depth);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_stroke(cr);
        } else if (h.kind == ProgramHole::Kind::kThrough) {
            Color(cr, onBoard ? kThrough : kOff);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_fill(cr);
        } else {
            Color(cr, onBoard ? kBlind : kOff);
            if (h.otherFace)
                cairo_set_dash(cr, dash, 2, 0);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            if (h.depth > 0)
                Text(cr, cx + r * 0.75 + 1, cy - r * 0.75 - 1, Short(h.depth), 8);
        }
        if (!onBoard) {
            Color(cr, kOff);
            Text(cr, cx + r + 3, cy + 12, "off the board: X" + Short(h.x) + " Y" + Short(h.y), 10, true);
        }
    }
    // The centres, to the pixel.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, kHoleCentreMark[0] / 255.0, kHoleCentreMark[1] / 255.0, kHoleCentreMark[2] / 255.0);
    for (const ProgramHole& h : p.holes) {
        const double cx = std::floor(L.PixelX(h.x)), cy = std::floor(L.PixelY(h.y));
        cairo_rectangle(cr, cx - 1, cy - 1, 3, 3);
    }
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

}  // namespace

bool WriteProgramPicture(const BoardProgram& program, const std::string& pngPath, const std::string& svgPath,
                         std::string& error)
{
    const ProgramPictureLayout layout = LayOutProgramPicture(program);
    const auto paint = [&](cairo_t* cr) { PaintProgram(cr, program, layout); };
    if (!pngPath.empty() && !WritePngPicture(layout.width, layout.height, paint, pngPath, error))
        return false;
    if (!svgPath.empty() && !WriteSvgFile(layout.width, layout.height, paint, svgPath, error))
        return false;
    return true;
}

#else

bool WriteProgramPicture(const BoardProgram&, const std::string&, const std::string&, std::string& error)
{
    error = "built without cairo";
    return false;
}

#endif

ProgramPicturesDone WriteProgramPictures(const std::string& folder)
{
    ProgramPicturesDone done;
    std::error_code ec;
    std::vector<fs::path> programs;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".nc")
            programs.push_back(it->path());
    if (ec)
        done.errors.push_back(folder + ": " + ec.message());
    std::sort(programs.begin(), programs.end());
    // The pictures of a kitchen's programs synced together, as the export syncs the programs.
    FileSyncBatch batch;
    for (const fs::path& file : programs) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            done.errors.push_back(file.string() + ": cannot be read");
            continue;
        }
        const BoardProgram program = ReadBoardProgram(text.str());
        fs::path png = file, svg = file;
        png.replace_extension(".png");
        svg.replace_extension(".svg");
        std::string error;
        if (!WriteProgramPicture(program, png.string(), svg.string(), error)) {
            done.errors.push_back(file.string() + ": " + error);
            continue;
        }
        ++done.programs;
        bool off = false;
        for (const ProgramHole& h : program.holes)
            off = off || !OnBoard(program, h.x, h.y);
        for (const ProgramPath& path : program.paths)
            for (const ProgramPoint& q : path.points)
                off = off || !OnBoard(program, q.x, q.y);
        done.offBoard += off;
    }
    if (!batch.Finish())
        done.errors.push_back(batch.FailedFolder() + ": the pictures cannot be synced");
    return done;
}

}  // namespace ui
