// The rule of a board of another shape than a rectangle (a corner unit's top, a trapezoid's bottom, an L-shaped
// shelf): the saw cuts rectangles, so its program routes its outline, the outline the drawing gives its main face
// with each edge moved in by its band as the project export cuts it, with the cutter outside the board and through
// it.

#include <algorithm>
#include <iterator>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "WorkshopCheck.h"

namespace workshop {

namespace {

// The programs give a point to a hundredth; the drawing to a few decimals.
constexpr double kWritten = 0.03;

struct P2 {
    double x = 0, y = 0;
};

// A contour the program routes: its tool, depth, cutter side (G41 left, G42 right of the path) and corners, the
// path closed; arcs make it no straight outline.
struct Contour {
    std::string tool, side;
    double depth = 0;
    std::vector<P2> corners;
    bool arcs = false;
    int line = 0;
};

double Word(const std::string& line, char letter, bool& found)
{
    std::istringstream words(line);
    for (std::string w; words >> w;)
        if (w.size() > 1 && w[0] == letter) {
            found = true;
            return std::strtod(w.c_str() + 1, nullptr);
        }
    found = false;
    return 0;
}

std::vector<Contour> Contours(const road::Program& p)
{
    std::vector<Contour> contours;
    std::istringstream in(p.text);
    Contour* open = nullptr;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("(CONTOUR", 0) == 0) {
            contours.emplace_back();
            open = &contours.back();
            open->line = n;
            std::istringstream words(line.substr(1));
            std::string word;
            words >> word >> open->tool >> word;
            if (open->tool.rfind("Z-", 0) == 0)
                word = open->tool, open->tool.clear();
            open->depth = word.rfind("Z-", 0) == 0 ? std::strtod(word.c_str() + 2, nullptr) : 0;
            continue;
        }
        if (!open)
            continue;
        bool hasX = false, hasY = false, hasZ = false;
        const double x = Word(line, 'X', hasX), y = Word(line, 'Y', hasY);
        Word(line, 'Z', hasZ);
        if (line.rfind("G0 ", 0) == 0 && hasZ && !hasX) {
            open = nullptr;  // the cutter lifted: the contour ends
            continue;
        }
        if (line.find("G41") != std::string::npos)
            open->side = "G41";
        if (line.find("G42") != std::string::npos)
            open->side = "G42";
        if (line.rfind("G2 ", 0) == 0 || line.rfind("G3 ", 0) == 0)
            open->arcs = true;
        if (hasX && hasY)
            open->corners.push_back({x, y});
    }
    // A closed path ends where it started; the corners are those between.
    for (Contour& c : contours)
        if (c.corners.size() > 1 && std::hypot(c.corners.front().x - c.corners.back().x,
                                                c.corners.front().y - c.corners.back().y) <= kWritten)
            c.corners.pop_back();
    return contours;
}

double TwiceArea(const std::vector<P2>& p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a;
}

// The corners of a polygon without repeated points and corners on a straight run.
template <class T>
std::vector<T> Corners(const std::vector<T>& points, double (*cross)(const T&, const T&, const T&))
{
    std::vector<T> corners;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const T &before = points[(i + n - 1) % n], &at = points[i], &after = points[(i + 1) % n];
        if (std::fabs(cross(before, at, after)) > 1e-4)
            corners.push_back(at);
    }
    return corners;
}

Point Minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point CrossOf(const Point& a, const Point& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Point& a) { return std::sqrt(Dot(a, a)); }
// Twice the area the turn at b makes, of unit-free directions: zero on a straight run.
double Turn3(const Point& a, const Point& b, const Point& c)
{
    const Point u = Minus(b, a), v = Minus(c, b);
    const double l = Length(u) * Length(v);
    return l > 0 ? Length(CrossOf(u, v)) / l : 0;
}
// The drawn outline of the board's main face: its largest face, corners only.
std::vector<Point> MainFace(const Board& b)
{
    const std::vector<Point>* largest = nullptr;
    double area = 0;
    for (const std::vector<Point>& f : b.faces) {
        Point n;
        for (size_t i = 0; i < f.size(); ++i) {
            const Point c = CrossOf(f[i], f[(i + 1) % f.size()]);
            n.x += c.x, n.y += c.y, n.z += c.z;
        }
        if (Length(n) / 2 > area)
            area = Length(n) / 2, largest = &f;
    }
    return largest ? Corners(*largest, Turn3) : std::vector<Point>();
}

bool IsRectangle(const std::vector<P2>& p)
{
    if (p.size() != 4)
        return false;
    for (size_t i = 0; i < 4; ++i) {
        const P2 &a = p[i], &b = p[(i + 1) % 4], &c = p[(i + 2) % 4];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        if (std::fabs(ux * vx + uy * vy) > 1e-6 * std::hypot(ux, uy) * std::hypot(vx, vy))
            return false;
    }
    return true;
}

// The face laid into a program's box of x by y, each way it fits: along one of its edges, from either face,
// turned by quarters; every corner in the program's frame, and the points (the board's drawn holes) laid with it.
// A level face (a top, a bottom) also gives the program's directions the cabinet's x and y take.
struct Laid {
    std::vector<P2> corners, points;
    bool level = false;
    P2 alongX, alongY;
    // The plan seen from below (a top from its inner face), as the export lays every top and bottom.
    bool FromBelow() const { return alongX.x * alongY.y - alongX.y * alongY.x < 0; }
    bool SameTurn(const Laid& o) const
    {
        return std::hypot(alongX.x - o.alongX.x, alongX.y - o.alongX.y) < 1e-6 &&
               std::hypot(alongY.x - o.alongY.x, alongY.y - o.alongY.y) < 1e-6;
    }
};
std::vector<Laid> LaidInto(const std::vector<Point>& face, double x, double y, const std::vector<Point>& points = {})
{
    std::vector<Laid> ways;
    if (face.size() < 3)
        return ways;
    Point normal;
    for (size_t i = 0; i < face.size(); ++i) {
        const Point c = CrossOf(face[i], face[(i + 1) % face.size()]);
        normal.x += c.x, normal.y += c.y, normal.z += c.z;
    }
    const double nl = Length(normal);
    if (nl <= 0)
        return ways;
    normal = {normal.x / nl, normal.y / nl, normal.z / nl};
    for (size_t e = 0; e < face.size(); ++e) {
        Point u = Minus(face[(e + 1) % face.size()], face[e]);
        const double ul = Length(u);
        if (ul <= 0)
            continue;
        u = {u.x / ul, u.y / ul, u.z / ul};
        const Point v = CrossOf(normal, u);
        std::vector<P2> flat, flatPoints;
        double x0 = 1e100, x1 = -1e100, y0 = 1e100, y1 = -1e100;
        for (const Point& q : face) {
            const P2 p{Dot(q, u), Dot(q, v)};
            flat.push_back(p);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        for (const Point& q : points)
            flatPoints.push_back({Dot(q, u), Dot(q, v)});
        for (bool turned : {false, true}) {
            const double w = turned ? y1 - y0 : x1 - x0, h = turned ? x1 - x0 : y1 - y0;
            if (std::fabs(w - x) > 0.1 || std::fabs(h - y) > 0.1)
                continue;
            for (int flip = 0; flip < 4; ++flip) {
                const auto lay = [&](const P2& p) {
                    P2 q = turned ? P2{p.y - y0, p.x - x0} : P2{p.x - x0, p.y - y0};
                    if (flip & 1)
                        q.x = w - q.x;
                    if (flip & 2)
                        q.y = h - q.y;
                    return q;
                };
                Laid laid;
                std::transform(flat.begin(), flat.end(), std::back_inserter(laid.corners), lay);
                std::transform(flatPoints.begin(), flatPoints.end(), std::back_inserter(laid.points), lay);
                const P2 at = lay({0, 0}), x1 = lay({u.x, v.x}), y1 = lay({u.y, v.y});
                laid.level = std::fabs(normal.z) > 0.999;
                laid.alongX = {x1.x - at.x, x1.y - at.y};
                laid.alongY = {y1.x - at.x, y1.y - at.y};
                ways.push_back(laid);
            }
        }
    }
    return ways;
}

// Whether a program drills at the point: a hole there, or a fitting's pattern round it (a leveller's plate:
// the point midway between two of its holes).
bool DrilledAt(const road::Program& p, const P2& q)
{
    const auto near = [](double x, double y, const P2& at) { return std::hypot(x - at.x, y - at.y) <= 0.1; };
    for (size_t i = 0; i < p.holes.size(); ++i) {
        const road::Hole& h = p.holes[i];
        if (near(h.x, h.y, q))
            return true;
        for (size_t j = i + 1; j < p.holes.size(); ++j)
            if (std::hypot(p.holes[j].x - h.x, p.holes[j].y - h.y) < 100 &&
                near((h.x + p.holes[j].x) / 2, (h.y + p.holes[j].y) / 2, q))
                return true;
    }
    return false;
}

// The ways the export lays the board into its program: those that put the most of its drawn holes and fittings
// on the holes of its programs, where any do; `pinned` tells. A top's or bottom's back side is measured from the
// corner the board turned over brings to the face's stop: its X and Y are the face's, as a rectangular bottom's
// plates lie in its back side.
std::vector<Laid> TheExportsWays(std::vector<Laid> ways, const std::vector<const road::Program*>& faces,
                                 bool& pinned)
{
    std::vector<size_t> onHoles;
    for (const Laid& way : ways) {
        size_t on = 0;
        for (const road::Program* face : faces)
            for (const P2& q : way.points)
                on += DrilledAt(*face, q) ? 1 : 0;
        onHoles.push_back(on);
    }
    const size_t most = onHoles.empty() ? 0 : *std::max_element(onHoles.begin(), onHoles.end());
    pinned = most > 0;
    if (!pinned)
        return ways;
    std::vector<Laid> kept;
    for (size_t i = 0; i < ways.size(); ++i)
        if (onHoles[i] == most)
            kept.push_back(ways[i]);
    return kept;
}

// A level board its programs drill nothing of (a corner unit's top) lies as the export lays its unit's other level
// boards that they do pin (the bottom, by its back side's plates): the cabinet's x and y along the same program
// directions; without one, or where its box allows no such way, seen from below as every top and bottom lies.
std::vector<Laid> LaidLikeItsUnit(const std::vector<Laid>& ways, const std::vector<std::vector<Laid>>& pinned)
{
    std::vector<Laid> kept;
    for (const Laid& way : ways)
        if (std::any_of(pinned.begin(), pinned.end(), [&](const std::vector<Laid>& other) {
                return std::any_of(other.begin(), other.end(), [&](const Laid& o) { return way.SameTurn(o); });
            }))
            kept.push_back(way);
    if (kept.empty())
        std::copy_if(ways.begin(), ways.end(), std::back_inserter(kept), [](const Laid& way) { return way.FromBelow(); });
    return kept.empty() ? ways : kept;
}

std::map<std::string, double> BandThicknesses(const Workshop& w)
{
    std::map<std::string, double> bands;
    // The edge bands are the catalogue's materials, beside its fittings.
    for (const auto& row : CatalogueRows(w.programFolder, "../Materials/EdgeBandings"))
        bands[row.at("id")] = std::strtod(row.at("thickness").c_str(), nullptr);
    return bands;
}

std::string PointsText(const std::vector<P2>& p)
{
    std::string t;
    for (const P2& q : p)
        t += (t.empty() ? "(" : " (") + Number(q.x) + " " + Number(q.y) + ")";
    return t;
}

// Why the contour is not the outline laid so less bands; empty when it is. Each contour edge runs along its drawn
// edge, moved in by a band of the catalogue or by none; `along` counts the edges that run along one, the first
// that does not tells.
std::string OffOutline(const std::vector<P2>& laid, const Contour& c, const std::map<std::string, double>& catalogue,
                       size_t& along)
{
    along = 0;
    std::vector<P2> drawn = laid, cut = c.corners;
    if (TwiceArea(drawn) < 0)
        std::reverse(drawn.begin(), drawn.end());
    if (TwiceArea(cut) < 0)
        std::reverse(cut.begin(), cut.end());
    const size_t n = drawn.size();
    if (cut.size() != n)
        return std::to_string(cut.size()) + " corners, the drawn outline " + std::to_string(n);
    std::string why;
    std::vector<bool> used(n, false);
    for (size_t i = 0; i < n; ++i) {
        const P2 &a = cut[i], &b = cut[(i + 1) % n];
        const double cl = std::hypot(b.x - a.x, b.y - a.y);
        std::optional<size_t> match;
        double in = 0;
        for (size_t j = 0; j < n; ++j) {
            const P2 &d = drawn[j], &e = drawn[(j + 1) % n];
            const double dx = e.x - d.x, dy = e.y - d.y, dl = std::hypot(dx, dy);
            if (used[j] || dl <= 0 || cl <= 0 || std::fabs((b.x - a.x) * dy - (b.y - a.y) * dx) > 1e-4 * cl * dl ||
                (b.x - a.x) * dx + (b.y - a.y) * dy < 0)
                continue;
            // The drawn outline runs anticlockwise: its inside lies left of each edge.
            const double inA = (dx * (a.y - d.y) - dy * (a.x - d.x)) / dl,
                         inB = (dx * (b.y - d.y) - dy * (b.x - d.x)) / dl;
            if (std::fabs(inA - inB) > 2 * kWritten || inA < -kWritten || (match && inA >= in))
                continue;
            match = j, in = inA;
        }
        if (!match) {
            if (why.empty())
                why = "edge " + PointsText({a, b}) + " along no edge of the drawn outline";
            continue;
        }
        used[*match] = true;
        ++along;
        bool band = std::fabs(in) <= kWritten;
        for (const auto& [article, thickness] : catalogue)
            band = band || std::fabs(in - thickness) <= kWritten;
        if (!band && why.empty())
            why = "edge " + PointsText({a, b}) + " lies " + Number(in) + " inside its drawn edge " +
                  PointsText({drawn[*match], drawn[(*match + 1) % n]}) + ": no band is so thick";
    }
    return why;
}

// The same corners, within what a program writes, in any order.
bool SameCorners(const std::vector<P2>& a, const std::vector<P2>& b)
{
    if (a.size() != b.size())
        return false;
    std::vector<bool> used(b.size(), false);
    for (const P2& p : a) {
        size_t j = 0;
        while (j < b.size() && (used[j] || std::hypot(p.x - b[j].x, p.y - b[j].y) > 2 * kWritten))
            ++j;
        if (j == b.size())
            return false;
        used[j] = true;
    }
    return true;
}

// Why the contour is not the project export's cut contour of the board, laid in the program's box as its finished
// contour lies there (either face up, turned by quarters); empty when it is, or when the export gives none. Boards
// of one name and size are told apart by their contours: the contour is one of theirs.
std::string OffExportedCut(const Workshop& w, const road::Program& p, const Contour& c)
{
    const std::vector<ExportedContour> boards = ExportedContours(w, p);
    for (const ExportedContour& board : boards) {
        double x0 = 1e100, x1 = -1e100, y0 = 1e100, y1 = -1e100;
        for (const auto& [x, y] : board.finished)
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        for (bool turned : {false, true}) {
            const double wide = turned ? y1 - y0 : x1 - x0, high = turned ? x1 - x0 : y1 - y0;
            if (std::fabs(wide - p.x) > 0.1 || std::fabs(high - p.y) > 0.1)
                continue;
            for (int flip = 0; flip < 4; ++flip) {
                std::vector<P2> laid;
                for (const auto& [x, y] : board.cut) {
                    P2 r = turned ? P2{y - y0, x - x0} : P2{x - x0, y - y0};
                    if (flip & 1)
                        r.x = wide - r.x;
                    if (flip & 2)
                        r.y = high - r.y;
                    laid.push_back(r);
                }
                if (SameCorners(c.corners, laid))
                    return {};
            }
        }
    }
    if (boards.empty())
        return {};
    std::vector<P2> exported;
    for (const auto& [x, y] : boards.front().cut)
        exported.push_back({x, y});
    return "corners " + PointsText(c.corners) + " are not the project export's cut contour (Project/" +
           boards.front().file + ": " + PointsText(exported) + ") laid in its box";
}

std::vector<Finding> ShapedBoardCutAlongItsOutline(const Workshop& w)
{
    std::vector<Finding> found;
    const std::map<std::string, double> catalogue = BandThicknesses(w);
    for (const Cabinet& cab : w.cabinets) {
        // Each board's ways, and the level shaped boards its programs pin.
        std::vector<std::vector<Laid>> boardWays(cab.boards.size()), pinnedLevel;
        std::vector<bool> pinned(cab.boards.size(), false);
        for (size_t i = 0; i < cab.boards.size(); ++i) {
            const Board& b = cab.boards[i];
            if (!b.program)
                continue;
            const road::Program& p = *b.program;
            const std::vector<Point> face = MainFace(b);
            // What the programs drill of the drawing: the board's holes, the cups of the hinges on it and the
            // fittings placed on its faces (a leveller's plate under a bottom).
            std::vector<Point> holes;
            for (const DrawnHole& h : b.holes)
                holes.push_back(h.at);
            const auto onBoard = [&b](const Point& at) {
                return !b.box.Empty() && at.x > b.box.min[0] - 1 && at.x < b.box.max[0] + 1 &&
                       at.y > b.box.min[1] - 1 && at.y < b.box.max[1] + 1 && at.z > b.box.min[2] - 1 &&
                       at.z < b.box.max[2] + 1;
            };
            for (const Door& d : cab.doors)
                for (const Fitting& h : d.hinges)
                    if (onBoard(h.at))
                        holes.push_back(h.at);
            for (const Fitting& f : cab.symbols)
                if (onBoard(f.at))
                    holes.push_back(f.at);
            bool drilled = false;
            boardWays[i] = TheExportsWays(LaidInto(face, p.x, p.y, holes), ProgramsOf(cab, p), drilled);
            pinned[i] = drilled;
            if (drilled && !boardWays[i].empty() && boardWays[i].front().level &&
                !IsRectangle(boardWays[i].front().corners))
                pinnedLevel.push_back(boardWays[i]);
        }
        for (size_t i = 0; i < cab.boards.size(); ++i) {
            std::vector<Laid> ways = boardWays[i];
            if (ways.empty() || IsRectangle(ways.front().corners))
                continue;
            if (!pinned[i] && ways.front().level)
                ways = LaidLikeItsUnit(ways, pinnedLevel);
            const Board& b = cab.boards[i];
            const road::Program& p = *b.program;
            const std::vector<Contour> contours = Contours(p);
            std::string why = "no contour: the router is told the blank " + Number(p.x) + " x " + Number(p.y) +
                              ", not the drawn outline " + PointsText(ways.front().corners);
            std::string row = ProgramSizeLine(p);
            for (const Contour& c : contours) {
                if (c.arcs)
                    continue;
                const bool anticlockwise = TwiceArea(c.corners) > 0;
                std::string off;
                if (c.tool.empty())
                    off = "names no tool";
                else if (c.depth < p.thickness)
                    off = Number(c.depth) + " deep, not through the board of " + Number(p.thickness);
                else if (c.side != (anticlockwise ? "G42" : "G41"))
                    off = "cuts with the cutter " + (c.side.empty() ? std::string("on the path") : c.side) +
                          ", in the board (the path runs " + (anticlockwise ? "anticlockwise" : "clockwise") + ")";
                else {
                    // The drawn outline laid in the box as the export lays it (the ways its holes allow); the
                    // fault of the way it follows furthest tells.
                    size_t furthest = 0;
                    for (const Laid& laid : ways) {
                        size_t along = 0;
                        const std::string alongIt = OffOutline(laid.corners, c, catalogue, along);
                        if (alongIt.empty()) {
                            off.clear();
                            break;
                        }
                        if (off.empty() || along > furthest)
                            off = alongIt, furthest = along;
                    }
                    if (off.empty())
                        off = OffExportedCut(w, p, c);
                }
                if (off.empty()) {
                    why.clear();
                    break;
                }
                why = "its contour " + off;
                row = ProgramLine(p, c.line);
            }
            if (!why.empty())
                found.push_back({cab.name, p.Name(), row, why});
        }
    }
    return found;
}

}  // namespace

const std::vector<Rule>& OutlineRules()
{
    static const std::vector<Rule> rules = {
        {"ShapedBoardCutAlongItsOutline",
         "a board of another shape than a rectangle is routed along its drawn outline by its program, through the "
         "board with the cutter outside it, each edge moved in by its band as the project export's cut contour",
         ShapedBoardCutAlongItsOutline},
    };
    return rules;
}

}  // namespace workshop
