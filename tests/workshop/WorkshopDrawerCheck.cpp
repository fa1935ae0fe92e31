// The workshop's rules of the drawers and shelves: a drawer box is built from its cut pieces (the drawing's
// cutting-list records) to the drawing's shape, so each box must fit its runner and its carcass, its pieces
// must close (their outlines tile the box's walls, the bottom between them), every runner the lists count
// must be drawn and drilled in the carcass sides, and every shelf must go into its opening with the play of
// its preset. The runners' sizes come from the catalogue, the shelves' play from the installation's front
// design preset.

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace workshop {

namespace {

constexpr double kTolerance = 0.05;

// ---- the catalogue's runners and the preset's shelves ----

struct RunnerArticle {
    char mounting = 0;  // S side mounted, N in a groove, U concealed, Z steel system
    double length = 0, width = 0, sideGap = 0;
    double unitDepth = 0;  // the shallowest carcass it is sold for
    // The room between the carcass and a box side: a runner beside the box takes its own width, one under
    // or in it the gap it asks between side and case.
    double Allowance() const { return mounting == 'S' || mounting == 'N' ? width : sideGap; }
};

std::map<std::string, RunnerArticle> CatalogueRunners(const fs::path& programFolder)
{
    const fs::path fittings = programFolder / "lindwerk/lw/LW Resources/Fittings";
    std::vector<std::string> columns;
    std::istringstream spec(ReadFileBytes(fittings / "SlidersTechSpec.txt"));
    for (std::string line; std::getline(spec, line);)
        if (line.rfind("columns:", 0) == 0) {
            std::istringstream cells(line.substr(8));
            for (std::string cell; std::getline(cells, cell, '\t');)
                columns.push_back(cell.substr(0, cell.find('|')));
        }
    const auto column = [&columns](const road::Row& r, const char* name) {
        const auto at = std::find(columns.begin(), columns.end(), name);
        return at == columns.end() ? std::string() : road::Cell(r, size_t(at - columns.begin()));
    };
    std::map<std::string, RunnerArticle> runners;
    for (const road::Row& r : road::ParseDelimited(ReadFileBytes(fittings / "SlidersTech.txt"), '\t')) {
        if (r.empty() || r[0].empty() || r[0][0] == '#')
            continue;
        RunnerArticle& a = runners[r[0]];
        const std::string mounting = column(r, "type_drawer");
        a.mounting = mounting.empty() ? 0 : (mounting[0] == 'I' ? 'Z' : mounting[0]);
        a.length = road::Number(column(r, "slider_length"));
        a.width = road::Number(column(r, "hardware_width"));
        a.sideGap = road::Number(column(r, "side_distance"));
        a.unitDepth = road::Number(column(r, "min_unit_depth"));
    }
    return runners;
}

// The play a shelf keeps across its opening and its recesses in depth, by the front design preset.
struct ShelfPlay {
    double across = 0, front = 0, back = 0;
};

ShelfPlay PresetPlay(const Workshop& w, bool adjustable)
{
    std::map<std::string, std::string> values;
    std::istringstream in(ReadFileBytes(w.folder / "lw/LW Resources/Favorites/FrontDesignPreset.txt"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            values[line.substr(0, colon)] = line.substr(colon + 1);
    }
    const auto value = [&values](const std::string& key) { return road::Number(values[key]); };
    const std::string kind = adjustable ? "Fachboden" : "KonstrBoden";
    // A fixed shelf is joined to the boards beside it: it keeps no play across.
    return {adjustable ? value("FachbodenVerkuerztBoden") : 0, value(kind + "RuecksprungVorne"),
            value(kind + "RuecksprungHinten")};
}

// ---- the parts export ----

struct PartRow {
    std::string name, unit, description, article;
    double length = 0, width = 0, thickness = 0;
    int count = 0;
    int line = 0;
};

std::vector<PartRow> PartsExport(const Workshop& w)
{
    const road::Table t = road::ParseDelimited(ReadFileBytes(w.folder / (w.kitchen + " parts.csv")), ';');
    std::vector<PartRow> rows;
    if (t.empty())
        return rows;
    const road::Row& header = t.front();
    const auto cell = [&header](const road::Row& r, const char* name) {
        const int c = road::Column(header, name);
        return c < 0 ? std::string() : road::Cell(r, size_t(c));
    };
    for (size_t i = 1; i < t.size(); ++i) {
        PartRow p;
        p.name = cell(t[i], "Name"), p.unit = cell(t[i], "Unit"), p.description = cell(t[i], "Material");
        p.article = cell(t[i], "Article");
        p.length = road::Number(cell(t[i], "Length")), p.width = road::Number(cell(t[i], "Width"));
        p.thickness = road::Number(cell(t[i], "Thickness"));
        p.count = int(road::Number(cell(t[i], "Count")));
        p.line = int(i) + 1;
        rows.push_back(p);
    }
    return rows;
}

std::string PartsRow(const Workshop& w, const PartRow& p)
{
    return w.kitchen + " parts.csv line " + std::to_string(p.line);
}

// ---- plane geometry of the boards' outlines seen from above ----

using Polygon = std::vector<std::pair<double, double>>;

double Area(const Polygon& p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& [x0, y0] = p[i];
        const auto& [x1, y1] = p[(i + 1) % p.size()];
        a += x0 * y1 - x1 * y0;
    }
    return std::fabs(a) / 2;
}

// The part of the convex polygon `subject` inside the convex polygon `clip`.
Polygon Clip(Polygon subject, const Polygon& clip)
{
    double orientation = 0;
    for (size_t i = 0; i < clip.size(); ++i)
        orientation +=
            clip[i].first * clip[(i + 1) % clip.size()].second - clip[(i + 1) % clip.size()].first * clip[i].second;
    const double sign = orientation < 0 ? -1 : 1;
    for (size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
        const auto a = clip[e], b = clip[(e + 1) % clip.size()];
        const auto side = [&](const std::pair<double, double>& p) {
            return sign * ((b.first - a.first) * (p.second - a.second) - (b.second - a.second) * (p.first - a.first));
        };
        Polygon out;
        for (size_t i = 0; i < subject.size(); ++i) {
            const auto p = subject[i], q = subject[(i + 1) % subject.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0)
                out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                out.emplace_back(p.first + t * (q.first - p.first), p.second + t * (q.second - p.second));
            }
        }
        subject = out;
    }
    return subject;
}

// A board's outline seen from above: its top face, else its extent.
Polygon Plan(const Board& b)
{
    for (const std::vector<Point>& face : b.faces) {
        if (face.size() < 3)
            continue;
        bool top = true;
        for (const Point& p : face)
            top = top && std::fabs(p.z - b.box.max[2]) < kTolerance;
        if (!top)
            continue;
        Polygon plan;
        for (const Point& p : face)
            plan.emplace_back(p.x, p.y);
        if (Area(plan) > 1)
            return plan;
    }
    return {{b.box.min[0], b.box.min[1]},
            {b.box.max[0], b.box.min[1]},
            {b.box.max[0], b.box.max[1]},
            {b.box.min[0], b.box.max[1]}};
}

Polygon Rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// ---- a cabinet's drawers and openings as the rules read them ----

struct Classes {
    std::string panel, side, boxFront, back, bottom, slide, slide2, leftSide, rightSide, middle, middle2, carcassBack,
        fixedShelf, shelf, shelf2, memberAcross, memberUpright;
};

Classes ClassesOf(const Workshop& w)
{
    const auto c = [&w](const char* key) {
        const auto at = w.classes.find(key);
        return at == w.classes.end() ? std::string() : at->second;
    };
    return {c("Schublade-Front"),     c("Schublade-Zarge"), c("Schublade-Vorderstueck"),
            c("Schublade-Rueckwand"), c("Schublade-Boden"), c("Auszug"),
            c("Schublade-Fuehrung"),  c("KseiteL"),         c("KseiteR"),
            c("Mittelwand"),          c("Mittelwand2"),     c("Rueckwand"),
            c("Konstruktionsboden"),  c("Fachboden"),       c("Fachboden2"),
            c("Schublade-Rahmen-quer"), c("Schublade-Rahmen-aufrecht")};
}

// What the drawers' rules read beside the drawing: the classes, the catalogue's runners and the parts.
struct Outputs {
    Classes classes;
    std::map<std::string, RunnerArticle> runners;
    std::vector<PartRow> parts;

    explicit Outputs(const Workshop& w)
        : classes(ClassesOf(w)), runners(CatalogueRunners(SourceDir() / "data")), parts(PartsExport(w))
    {
    }
};

bool Upright(const Board& b, const Classes& k)
{
    return !b.front && !b.box.Empty() &&
           (b.className == k.leftSide || b.className == k.rightSide || b.className == k.middle ||
            b.className == k.middle2);
}

// The opening of a cabinet around a place: the upright boards nearest left and right of it at its height,
// from the carcass front to the back's front face.
struct Opening {
    const Board *left = nullptr, *right = nullptr;
    double x0 = 0, x1 = 0, front = 0, back = 0;
    double Width() const { return x1 - x0; }
    double Depth() const { return back - front; }
};

Opening OpeningAt(const Cabinet& c, const Classes& k, double x, double z0, double z1)
{
    Opening o;
    for (const Board& b : c.boards) {
        if (!Upright(b, k) || b.box.max[2] < z0 - kTolerance || b.box.min[2] > z1 + kTolerance)
            continue;
        if (b.box.max[0] <= x + kTolerance && (!o.left || b.box.max[0] > o.left->box.max[0]))
            o.left = &b;
        if (b.box.min[0] >= x - kTolerance && (!o.right || b.box.min[0] < o.right->box.min[0]))
            o.right = &b;
    }
    if (!o.left || !o.right)
        return o;
    o.x0 = o.left->box.max[0], o.x1 = o.right->box.min[0];
    o.front = std::min(o.left->box.min[1], o.right->box.min[1]);
    o.back = std::max(o.left->box.max[1], o.right->box.max[1]);
    for (const Board& b : c.boards)
        if (b.className == k.carcassBack && !b.box.Empty() && b.box.min[0] < o.x1 && b.box.max[0] > o.x0 &&
            b.box.min[1] > o.front)
            o.back = std::min(o.back, b.box.min[1]);
    return o;
}

struct Drawer {
    int number = 0;
    std::vector<const Board*> sides, slides;
    const Board *panel = nullptr, *front = nullptr, *back = nullptr, *bottom = nullptr;
    Box frame;                              // a framed front (its frame object or its members), where no panel is
    Box walls;                              // the extent of its sides, front piece and back
    Opening opening;                        // the carcass opening beside it
    const RunnerArticle* runner = nullptr;  // none when the cabinet's parts name no runner of the catalogue
    std::string article;                    // the runner's

    // How far the drawing shows the drawer pulled out: its front's back face (its panel's or its frame's)
    // before the carcass front; a drawer without a front of its own closes with its box front piece's face at
    // the carcass front.
    double PulledOut() const
    {
        const double closed = panel   ? panel->box.max[1]
                              : !frame.Empty() ? frame.max[1]
                              : front ? front->box.min[1]
                                      : opening.front;
        return std::max(0.0, opening.front - closed);
    }
    bool Beside() const { return opening.left && opening.right; }
    double Middle() const { return (walls.min[0] + walls.max[0]) / 2; }
    // On steel sides: no wooden sides, its slides carry the box.
    bool OnSteelSides() const { return sides.empty(); }

    std::string Name() const { return "drawer " + std::to_string(number); }
};

// The runner of a drawer: the catalogue runner the cabinet's parts name, the one as long as its slides
// when it names several.
void FindRunner(const Outputs& out, const Cabinet& c, Drawer& d)
{
    double slides = 0;
    for (const Board* s : d.slides)
        slides = std::max(slides, s->box.Size(1));
    for (const PartRow& p : out.parts) {
        const auto r = out.runners.find(p.article);
        if (p.unit != c.name || r == out.runners.end())
            continue;
        if (!d.runner || std::fabs(r->second.length - slides) < std::fabs(d.runner->length - slides))
            d.runner = &r->second, d.article = p.article;
    }
}

// A cabinet's drawers with a box, from the lowest up, each with its opening and runner.
std::vector<Drawer> DrawersOf(const Cabinet& c, const Outputs& out, bool steelSides = false)
{
    const Classes& k = out.classes;
    std::vector<Drawer> drawers(size_t(c.drawers));
    for (size_t i = 0; i < drawers.size(); ++i)
        drawers[i].number = int(i) + 1;
    for (const Board& b : c.boards) {
        if (b.drawer < 0 || b.box.Empty())
            continue;
        Drawer& d = drawers[size_t(b.drawer)];
        const auto wall = [&d, &b] {
            d.walls.Add({b.box.min[0], b.box.min[1], b.box.min[2]});
            d.walls.Add({b.box.max[0], b.box.max[1], b.box.max[2]});
        };
        if (b.className == k.side)
            d.sides.push_back(&b), wall();
        else if (b.className == k.boxFront)
            d.front = &b;
        else if (b.className == k.back)
            d.back = &b, wall();
        else if (b.className == k.bottom)
            d.bottom = &b;
        else if (b.className == k.panel && (!d.panel || b.box.max[1] > d.panel->box.max[1]))
            d.panel = &b;
        else if (b.className == k.slide || b.className == k.slide2)
            d.slides.push_back(&b);
    }
    // A drawer without a front of its own closes its opening with its box front piece, which may run the
    // front's width over the sides' ends: its box is as wide as its sides stand.
    for (Drawer& d : drawers)
        if (const Board* f = d.front) {
            const bool overSides = !d.panel && !d.walls.Empty();
            d.walls.Add({overSides ? d.walls.min[0] : f->box.min[0], f->box.min[1], f->box.min[2]});
            d.walls.Add({overSides ? d.walls.max[0] : f->box.max[0], f->box.max[1], f->box.max[2]});
        }
    for (const auto& [drawer, frame] : c.drawerFrames)
        if (drawer >= 0 && size_t(drawer) < drawers.size() && !drawers[size_t(drawer)].panel)
            drawers[size_t(drawer)].frame = frame.box;
    // A framed front built of its members (no frame object) closes its drawer with their back face.
    std::vector<Box> members(drawers.size());
    for (const Board& b : c.boards)
        if (b.drawer >= 0 && size_t(b.drawer) < drawers.size() && !b.box.Empty() &&
            (b.className == k.memberAcross || b.className == k.memberUpright)) {
            members[size_t(b.drawer)].Add({b.box.min[0], b.box.min[1], b.box.min[2]});
            members[size_t(b.drawer)].Add({b.box.max[0], b.box.max[1], b.box.max[2]});
        }
    for (size_t i = 0; i < drawers.size(); ++i)
        if (!drawers[i].panel && drawers[i].frame.Empty())
            drawers[i].frame = members[i];
    std::sort(drawers.begin(), drawers.end(), [](const Drawer& a, const Drawer& b) {
        return a.walls.Empty() || b.walls.Empty() ? a.number < b.number : a.walls.min[2] < b.walls.min[2];
    });
    // A drawer on steel sides (its slides, no wooden sides) is as wide and high as they stand, where asked.
    if (steelSides)
        for (Drawer& d : drawers)
            if (d.sides.empty() && (d.back || d.front))
                for (const Board* s : d.slides) {
                    d.walls.Add({s->box.min[0], s->box.min[1], s->box.min[2]});
                    d.walls.Add({s->box.max[0], s->box.max[1], s->box.max[2]});
                }
    drawers.erase(std::remove_if(drawers.begin(), drawers.end(),
                                 [steelSides](const Drawer& d) {
                                     return d.sides.empty() && !(steelSides && (d.back || d.front) && !d.slides.empty());
                                 }),
                  drawers.end());
    for (Drawer& d : drawers) {
        d.opening = OpeningAt(c, k, d.Middle(), d.walls.min[2], d.walls.max[2]);
        FindRunner(out, c, d);
    }
    return drawers;
}

}  // namespace

std::vector<Groove> Grooves(const road::Program& p, bool rebates)
{
    static const std::regex grooveOnly("^\\(GROOVE ([0-9.]+) X ([0-9.]+)( STOPPED)?\\)"),
        grooveOrRebate("^\\((?:GROOVE|RABBET) ([0-9.]+) X ([0-9.]+)( STOPPED)?\\)"),
        move("^G[01] X([-0-9.]+) Y([-0-9.]+)");
    const std::regex& groove = rebates ? grooveOrRebate : grooveOnly;
    std::vector<Groove> grooves;
    std::istringstream in(p.text);
    std::smatch m;
    std::vector<double> xs, ys;
    Groove current;
    bool open = false;
    const auto close = [&] {
        // Only a groove that keeps its line across runs along the board.
        const auto kept = [](const std::vector<double>& v) {
            return !v.empty() && std::all_of(v.begin(), v.end(), [&](double a) { return a == v.front(); });
        };
        const auto run = [&](const std::vector<double>& v, bool alongX) {
            current.from = *std::min_element(v.begin(), v.end()), current.to = *std::max_element(v.begin(), v.end());
            current.alongX = alongX;
        };
        if (open && kept(xs))
            current.at = xs.front(), run(ys, false), grooves.push_back(current);
        else if (open && kept(ys))
            current.at = ys.front(), run(xs, true), grooves.push_back(current);
        open = false, xs.clear(), ys.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (std::regex_search(line, m, groove)) {
            close();
            current = {0, std::stod(m[1]), std::stod(m[2])};
            open = true;
        } else if (open && std::regex_search(line, m, move)) {
            xs.push_back(std::stod(m[1]));
            ys.push_back(std::stod(m[2]));
        } else if (open && line.rfind("(", 0) == 0) {
            close();
        }
    }
    close();
    return grooves;
}

namespace {

std::string Part(const Drawer& d, const Board* b)
{
    return d.Name() + (b ? " " + (b->program ? b->program->Name() : b->className) : std::string());
}

std::string Size(const Board& b)
{
    return Number(b.length) + " x " + Number(b.width) + " x " + Number(b.thickness);
}

// The row a drawer's finding names: a box side's size, the bottom's of a box on steel sides.
std::string BoxRow(const Drawer& d)
{
    return !d.sides.empty() ? Size(*d.sides.front()) : d.bottom ? Size(*d.bottom) : std::string("-");
}

// ---- the rules ----

std::vector<Finding> DrawerBoxWithinRunnerAndCarcass(const Workshop& w)
{
    const Outputs out(w);
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const Drawer& d : DrawersOf(c, out)) {
            const double length = d.walls.Size(1);
            if (const RunnerArticle* r = d.runner) {
                if (length > r->length + kTolerance)
                    found.push_back(
                        {c.name, Part(d, d.sides.front()), Size(*d.sides.front()),
                         "a box " + Number(length) + " long on the runner " + d.article + " of " + Number(r->length)});
                // A runner is chosen for the carcass depth: none that asks a deeper one.
                if (c.depth < r->unitDepth - kTolerance)
                    found.push_back({c.name, d.Name(), "-",
                                     "the runner " + d.article + " asks a carcass " + Number(r->unitDepth) +
                                         " deep; the cabinet is " + Number(c.depth)});
            }
            const Opening& o = d.opening;
            if (!d.Beside()) {
                found.push_back({c.name, d.Name(), "-", "no carcass side beside the box"});
                continue;
            }
            // The box as it stands with the drawer closed.
            const double pull = d.PulledOut(), y0 = d.walls.min[1] + pull, y1 = d.walls.max[1] + pull;
            if (y0 < o.front - kTolerance || y1 > o.back + kTolerance)
                found.push_back({c.name, Part(d, d.sides.front()), Size(*d.sides.front()),
                                 "a box from y " + Number(y0) + " to " + Number(y1) +
                                     " (the drawer closed) in a carcass from its front " + Number(o.front) +
                                     " to the back's face " + Number(o.back) + " (" + Number(length) + " in " +
                                     Number(o.Depth()) + ")"});
        }
    return found;
}

std::vector<Finding> DrawerBoxPiecesClose(const Workshop& w)
{
    const Outputs out(w);
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const Drawer& d : DrawersOf(c, out)) {
            const std::string row = Size(*d.sides.front());
            if (d.sides.size() != 2 || !d.back) {
                found.push_back({c.name, d.Name(), row,
                                 std::to_string(d.sides.size()) + " sides" + (d.back ? "" : " and no back")});
                continue;
            }
            const Board& left = *(d.sides[0]->box.min[0] < d.sides[1]->box.min[0] ? d.sides[0] : d.sides[1]);
            const Board& right = *(&left == d.sides[0] ? d.sides[1] : d.sides[0]);
            // The walls tile the ring between the box's outline and its inside: no gap, no overlap.
            const double x0 = d.walls.min[0], x1 = d.walls.max[0], y0 = d.walls.min[1], y1 = d.walls.max[1];
            const double inner[4] = {x0 + left.thickness, x1 - right.thickness, y0 + (d.front ? d.front->thickness : 0),
                                     y1 - d.back->thickness};
            std::vector<std::pair<const Board*, Polygon>> walls = {
                {&left, Plan(left)}, {&right, Plan(right)}, {d.back, Plan(*d.back)}};
            // A front-less drawer's piece counts as its wall over the box's width, the rest is its front.
            if (d.front)
                walls.emplace_back(d.front, Clip(Plan(*d.front), Rectangle(x0, y0, x1, y1)));
            const double ring = (x1 - x0) * (y1 - y0) - (inner[1] - inner[0]) * (inner[3] - inner[2]);
            double tiled = 0;
            for (size_t i = 0; i < walls.size(); ++i) {
                tiled += Area(walls[i].second);
                const double inside = Area(Clip(walls[i].second, Rectangle(inner[0], inner[2], inner[1], inner[3])));
                if (inside > 1)
                    found.push_back({c.name, Part(d, walls[i].first), Size(*walls[i].first),
                                     "reaches " + Number(inside) + " mm2 into the box's inside"});
                for (size_t j = i + 1; j < walls.size(); ++j) {
                    const double overlap = Area(Clip(walls[i].second, walls[j].second));
                    if (overlap > 1)
                        found.push_back({c.name, Part(d, walls[j].first), Size(*walls[j].first),
                                         "runs " + Number(overlap) + " mm2 into " + Part(d, walls[i].first)});
                }
            }
            if (std::fabs(tiled - ring) > 1)
                found.push_back({c.name, d.Name(), row,
                                 "its walls cover " + Number(tiled) + " mm2 of the " + Number(ring) +
                                     " mm2 between the box's outline " + Number(x1 - x0) + " x " + Number(y1 - y0) +
                                     " and its inside: the pieces do not close"});
            // Each piece is cut as drawn: its record's length along its run, its width its height.
            for (const auto& wall : walls) {
                const Board* b = wall.first;
                const Polygon plan = Plan(*b);
                double lo[2] = {1e100, 1e100}, hi[2] = {-1e100, -1e100};
                for (const auto& [x, y] : plan)
                    lo[0] = std::min(lo[0], x), hi[0] = std::max(hi[0], x), lo[1] = std::min(lo[1], y),
                    hi[1] = std::max(hi[1], y);
                const double run = std::max(hi[0] - lo[0], hi[1] - lo[1]), height = b->box.Size(2);
                const bool cut =
                    (std::fabs(b->length - run) < kTolerance && std::fabs(b->width - height) < kTolerance) ||
                    (std::fabs(b->width - run) < kTolerance && std::fabs(b->length - height) < kTolerance);
                if (!cut)
                    found.push_back({c.name, Part(d, b), Size(*b),
                                     "cut " + Number(b->length) + " x " + Number(b->width) +
                                         " where the box takes it " + Number(run) + " long and " + Number(height) +
                                         " high"});
            }
            // The box beside its runners.
            const RunnerArticle* r = d.runner;
            const Opening& o = d.opening;
            if (r && d.Beside()) {
                const double room = o.Width() - 2 * r->Allowance();
                if (x1 - x0 > room + kTolerance || x0 < o.x0 + r->Allowance() - kTolerance ||
                    x1 > o.x1 - r->Allowance() + kTolerance)
                    found.push_back({c.name, Part(d, &left), Size(left),
                                     "a box " + Number(x1 - x0) + " wide from x " + Number(x0) + " to " + Number(x1) +
                                         " in an opening of " + Number(o.Width()) + " from " + Number(o.x0) +
                                         "; the runner " + d.article + " leaves " + Number(room) + " beside " +
                                         Number(r->Allowance()) + " each side"});
            }
            // The bottom between the walls, in their grooves at most as deep as they are thick.
            if (!d.bottom) {
                found.push_back({c.name, d.Name(), row, "no bottom"});
                continue;
            }
            const Box& b = d.bottom->box;
            const double reach[4] = {inner[0] - b.min[0], b.max[0] - inner[1], inner[2] - b.min[1],
                                     b.max[1] - inner[3]};
            const Board* wallOf[4] = {&left, &right, d.front, d.back};
            const char* names[4] = {"left side", "right side", "front piece", "back"};
            for (int s = 0; s < 4; ++s) {
                if (s == 2 && !d.front)
                    continue;
                if (reach[s] < -kTolerance)
                    found.push_back({c.name, Part(d, d.bottom), Size(*d.bottom),
                                     "the bottom stops " + Number(-reach[s]) + " short of the " + names[s]});
                else if (reach[s] > kTolerance) {
                    const Board& wall = *wallOf[s];
                    const double z0 = b.min[2] - wall.box.min[2], z1 = b.max[2] - wall.box.min[2];
                    // A bottom plain at that wall (no groove, no recess) runs under it to the box's outline, the
                    // wall standing on it: no higher, and no further out than its outer face.
                    if (z1 < kTolerance) {
                        if (z1 < -kTolerance)
                            found.push_back({c.name, Part(d, &wall), Size(wall),
                                             "the " + std::string(names[s]) + " stands " + Number(-z1) +
                                                 " above the bottom that runs under it"});
                        if (reach[s] > wall.thickness + kTolerance)
                            found.push_back({c.name, Part(d, d.bottom), Size(*d.bottom),
                                             "the bottom runs " + Number(reach[s] - wall.thickness) +
                                                 " out past the " + names[s] + " it runs under"});
                        continue;
                    }
                    // Its edge in the wall's groove: one as deep as it reaches, as wide as it is thick, at its
                    // height above the wall's lower edge; a bottom at the lower edge (no recess) in a rebate
                    // there, which the Box page's groove depth cuts then.
                    const std::vector<Groove> grooves =
                        wall.program ? Grooves(*wall.program, true) : std::vector<Groove>();
                    if (!std::any_of(grooves.begin(), grooves.end(), [&](const Groove& g) {
                            return g.depth >= reach[s] - kTolerance && g.depth < wall.thickness &&
                                   g.at - g.width / 2 <= z0 + kTolerance && g.at + g.width / 2 >= z1 - kTolerance;
                        }))
                        found.push_back({c.name, Part(d, d.bottom), Size(*d.bottom),
                                         "the bottom reaches " + Number(reach[s]) + " into the " + names[s] + " from " +
                                             Number(z0) + " to " + Number(z1) + " above its edge, " +
                                             (grooves.empty() ? std::string("which has no groove or rebate")
                                                              : "its groove " + Number(grooves.front().width) +
                                                                    " wide, " + Number(grooves.front().depth) +
                                                                    " deep at " + Number(grooves.front().at))});
                }
            }
            if (b.min[2] < d.walls.min[2] - kTolerance || b.max[2] > d.walls.max[2] + kTolerance)
                found.push_back({c.name, Part(d, d.bottom), Size(*d.bottom),
                                 "the bottom from z " + Number(b.min[2]) + " to " + Number(b.max[2]) +
                                     " outside the walls' " + Number(d.walls.min[2]) + " to " +
                                     Number(d.walls.max[2])});
        }
    return found;
}

// A groove along a box front piece or back holds the bottom and is hidden by the box: it runs under the
// bottom as far as the piece reaches and ends within the sides' outer faces, never out of an end of a piece
// that stands beyond them (a front-less drawer's piece over the sides' ends).
std::vector<Finding> DrawerGroovesStopWithinTheBox(const Workshop& w)
{
    const Outputs out(w);
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const Drawer& d : DrawersOf(c, out)) {
            if (d.sides.size() != 2)
                continue;
            const double s0 = std::min(d.sides[0]->box.min[0], d.sides[1]->box.min[0]),
                         s1 = std::max(d.sides[0]->box.max[0], d.sides[1]->box.max[0]);
            for (const Board* b : {d.front, d.back}) {
                // A piece across the drawing's x, its program along its length.
                const double length = b ? b->box.Size(0) : 0;
                if (!b || !b->program || std::fabs(length - std::max(b->length, b->width)) > kTolerance)
                    continue;
                const double x0 = b->box.min[0];
                const double under0 = d.bottom ? std::max(d.bottom->box.min[0], x0) - x0 : 1e100,
                             under1 = d.bottom ? std::min(d.bottom->box.max[0], b->box.max[0]) - x0 : -1e100;
                // The program may run either way along the drawing's x.
                const auto holds = [&](double from, double to) {
                    return from >= s0 - x0 - kTolerance && to <= s1 - x0 + kTolerance && from <= under0 + kTolerance &&
                           to >= under1 - kTolerance;
                };
                for (const Groove& g : Grooves(*b->program))
                    if (g.alongX && !holds(g.from, g.to) && !holds(length - g.to, length - g.from))
                        found.push_back(
                            {c.name, Part(d, b), Size(*b),
                             "a groove from x " + Number(g.from) + " to " + Number(g.to) + " of the piece's " +
                                 Number(length) + ", where the box's sides stand from " + Number(s0 - x0) + " to " +
                                 Number(s1 - x0) +
                                 (d.bottom ? " and the bottom lies from " + Number(under0) + " to " + Number(under1)
                                           : std::string()) +
                                 " along it"});
            }
        }
    return found;
}

std::vector<Finding> RunnersPlacedAndDrilled(const Workshop& w)
{
    const Outputs out(w);
    std::vector<Finding> found;
    std::map<std::string, int> counted;  // runners of the parts export by description
    for (const Cabinet& c : w.cabinets) {
        int runners = 0;
        const PartRow* first = nullptr;
        for (const PartRow& p : out.parts)
            if (p.unit == c.name && out.runners.count(p.article)) {
                runners += p.count, counted[p.description] += p.count;
                first = first ? first : &p;
            }
        const std::vector<Drawer> drawers = DrawersOf(c, out, true);
        // A drawer on steel sides has no wooden sides: its box is the bottom and pieces its runner's sides
        // carry, and it takes one runner pair as a wooden box does.
        std::set<int> boxes;
        for (const Board& b : c.boards)
            if (b.drawer >= 0 && !b.box.Empty() &&
                (b.className == out.classes.side || b.className == out.classes.boxFront ||
                 b.className == out.classes.back || b.className == out.classes.bottom))
                boxes.insert(b.drawer);
        if (runners != int(boxes.size()))
            found.push_back({c.name, "-", first ? PartsRow(w, *first) : std::string("-"),
                             std::to_string(runners) + " runner pairs in the parts for " +
                                 std::to_string(boxes.size()) + " drawer boxes"});
        const std::vector<const Board*> spacers = SpacerBoards(w, c);
        // The cabinet's front: its face frame's, which stands before the carcass, or the carcass's.
        const std::set<std::string> frameClasses = {ClassOf(w, "Korpusrahmen-vertikal"),
                                                    ClassOf(w, "Korpusrahmen-horizontal")};
        std::optional<double> frameFront;
        for (const Board& b : c.boards)
            if (b.drawer < 0 && !b.box.Empty() && frameClasses.count(b.className))
                frameFront = std::min(frameFront.value_or(b.box.min[1]), b.box.min[1]);
        for (const Drawer& d : drawers) {
            const Opening& o = d.opening;
            if (!d.Beside())
                continue;  // the box's rule tells
            // Drilled: a runner line of each carcass side within the box side's height. Drawn: on each side a
            // slide where the runner is mounted, against the carcass side's inner face between it and the box
            // side, over the runner's line.
            for (const Board* side : {o.left, o.right}) {
                const bool left = side == o.left;
                const char* name = left ? "left" : "right";
                std::vector<double> heights;  // the side's runner lines beside the box, in the cabinet's frame
                if (!side->program) {
                    found.push_back({c.name, side->className, "-", "no NC program of the side beside " + d.Name()});
                } else {
                    const double z0 = d.walls.min[2] - side->box.min[2], z1 = d.walls.max[2] - side->box.min[2];
                    for (const auto& l : RunnerLines(w, c, *side->program))
                        if (l.first >= z0 - kTolerance && l.first <= z1 + kTolerance)
                            heights.push_back(side->box.min[2] + l.first);
                    if (heights.empty())
                        found.push_back(
                            {c.name, side->program->Name(), "-",
                             "no runner holes for " + d.Name() + " between x " + Number(z0) + " and " + Number(z1)});
                }
                // The box's outer face; on steel sides that of its back and bottom (a front piece without a
                // front may run over the sides), the steel sides and the runner's cabinet member standing
                // between them and the carcass side.
                Box wooden = d.walls;
                if (d.OnSteelSides()) {
                    wooden = Box();
                    for (const Board* b : {d.back, d.bottom})
                        if (b) {
                            wooden.Add({b->box.min[0], b->box.min[1], b->box.min[2]});
                            wooden.Add({b->box.max[0], b->box.max[1], b->box.max[2]});
                        }
                }
                const double face = left ? o.x0 : o.x1, box = left ? wooden.min[0] : wooden.max[0];
                std::vector<const Board*> beside;
                for (const Board* s : d.slides)
                    if (((s->box.min[0] + s->box.max[0]) / 2 < d.Middle()) == left)
                        beside.push_back(s);
                if (beside.empty()) {
                    found.push_back({c.name, d.Name(), BoxRow(d), std::string("no slide drawn on the ") + name});
                    continue;
                }
                const bool mounted = std::any_of(beside.begin(), beside.end(), [&](const Board* s) {
                    const Box& b = s->box;
                    const double outer = left ? b.min[0] : b.max[0], inner = left ? b.max[0] : b.min[0];
                    const bool onFace = std::fabs(outer - face) < kTolerance &&
                                        (left ? inner <= box + kTolerance : inner >= box - kTolerance);
                    const bool overLine = std::any_of(heights.begin(), heights.end(), [&](double z) {
                        return b.min[2] < z - kTolerance && b.max[2] > z + kTolerance;
                    });
                    return onFace && (heights.empty() || overLine);
                });
                // A spacer is screwed to the carcass side: a drawer drawn out leaves it where the closed drawer's
                // box starts, within the cabinet's front.
                const double front = frameFront ? std::min(*frameFront, o.front) : o.front;
                for (const Board* s : beside)
                    if (std::find(spacers.begin(), spacers.end(), s) != spacers.end() &&
                        s->box.min[1] < front - kTolerance)
                        found.push_back({c.name, d.Name(), BoxRow(d),
                                         std::string("the ") + name + " spacer drawn from y " + Number(s->box.min[1]) +
                                             " to " + Number(s->box.max[1]) + ", before the cabinet's front at y " +
                                             Number(front) + ": screwed to the carcass side, it went out with the "
                                                             "drawer drawn " + Number(d.PulledOut()) + " out"});
                // So is a steel-side runner's cabinet member, the slide nearest the carcass side; its steel side
                // goes out with the box.
                if (d.OnSteelSides()) {
                    const Board* member = nullptr;
                    double nearest = 0;
                    for (const Board* s : beside) {
                        if (std::find(spacers.begin(), spacers.end(), s) != spacers.end())
                            continue;
                        const double gap = std::fabs((left ? s->box.min[0] : s->box.max[0]) - face);
                        if (!member || gap < nearest)
                            member = s, nearest = gap;
                    }
                    if (member && member->box.min[1] < front - kTolerance)
                        found.push_back({c.name, d.Name(), BoxRow(d),
                                         std::string("the ") + name + " runner's cabinet member drawn from y " +
                                             Number(member->box.min[1]) + " to " + Number(member->box.max[1]) +
                                             ", before the cabinet's front at y " + Number(front) +
                                             ": screwed to the carcass side, it went out with the drawer drawn " +
                                             Number(d.PulledOut()) + " out"});
                }
                if (!mounted) {
                    const Box& b = beside.front()->box;
                    found.push_back({c.name, d.Name(), BoxRow(d),
                                     std::string("the ") + name + " slide drawn from x " + Number(b.min[0]) + " to " +
                                         Number(b.max[0]) + ", z " + Number(b.min[2]) + " to " + Number(b.max[2]) +
                                         ", not on the carcass side's face at x " + Number(face) +
                                         " between it and the box side at " + Number(box) + " over the runner's line" +
                                         (heights.empty() ? std::string() : " at z " + Number(heights.front()))});
                }
            }
        }
    }
    // The fittings list charges the runners the parts name.
    const road::Table list = road::ParseDelimited(
        ReadFileBytes(w.folder / "Lists" / ("List (Functional Hardware) - " + w.kitchen + ".csv")), ',');
    const int header = road::FindRow(list, {"Description", "Qty"});
    for (const auto& [description, count] : counted) {
        int listed = 0;
        if (header >= 0)
            for (size_t r = size_t(header) + 1; r < list.size(); ++r)
                if (road::Cell(list[r], size_t(road::Column(list[size_t(header)], "Description"))) == description)
                    listed += int(road::Number(road::Cell(list[r], size_t(road::Column(list[size_t(header)], "Qty")))));
        if (listed != count)
            found.push_back({"-", "List (Functional Hardware)", description,
                             std::to_string(listed) + " listed where the parts name " + std::to_string(count)});
    }
    return found;
}

// A drawer runs true when its runner's two halves are screwed at one height and one depth: the lines its
// two walls (sides, partitions, or spacers on them) are drilled with beside its box (of wooden or steel sides),
// in the cabinet's frame, one at the same height and depth on each wall, as its runner's pattern asks.
std::vector<Finding> DrawersRunnersAlike(const Workshop& w)
{
    const Outputs out(w);
    const std::map<std::string, std::vector<double>> patterns = RunnerSidePatterns(SourceDir() / "data");
    std::vector<Finding> found;
    struct Line {
        double height = 0, x = 0;
        std::vector<double> depths, ys;  // the holes' depths in the cabinet and across the wall's program
    };
    const auto ys = [](const std::vector<double>& v) {
        std::string s;
        for (double y : v)
            s += (s.empty() ? "" : ", ") + Number(y);
        return s;
    };
    const auto alike = [](const std::vector<double>& a, const std::vector<double>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](double u, double v) { return std::fabs(u - v) < kTolerance; });
    };
    for (const Cabinet& c : w.cabinets)
        for (const Drawer& d : DrawersOf(c, out, true)) {
            const std::string row = BoxRow(d);
            const Opening& o = d.opening;
            if (!d.Beside() || !o.left->program || !o.right->program)
                continue;  // the box's and the runners' rules tell
            // A wall's runner lines, those beside the box or all of them.
            const auto lines = [&](const Board& wall, bool beside) {
                std::vector<Line> in;
                const double z0 = d.walls.min[2] - wall.box.min[2], z1 = d.walls.max[2] - wall.box.min[2];
                for (const auto& [x, across] : RunnerLines(w, c, *wall.program))
                    if (!beside || (x >= z0 - kTolerance && x <= z1 + kTolerance)) {
                        Line l{wall.box.min[2] + x, x, {}, across};
                        for (double y : across)
                            l.depths.push_back(wall.box.min[1] + y);
                        in.push_back(l);
                    }
                return in;
            };
            const std::vector<Line> left = lines(*o.left, true), right = lines(*o.right, true),
                                    allLeft = lines(*o.left, false), allRight = lines(*o.right, false);
            // The drawer's pair: a line beside the box on one wall with its nearest on the other, one at the
            // same height and depth first, then one at the same height.
            const Line *l = nullptr, *r = nullptr;
            const auto score = [&](const Line& a, const Line& b) {
                const double dz = std::fabs(a.height - b.height);
                return (dz < kTolerance ? (alike(a.depths, b.depths) ? 0 : 1) : 2) * 1e6 + dz;
            };
            const auto pair = [&](const std::vector<Line>& as, const std::vector<Line>& bs) {
                for (const Line& a : as)
                    for (const Line& b : bs)
                        if (!l || score(a, b) < score(*l, *r))
                            l = &a, r = &b;
            };
            pair(left, allRight);
            pair(allLeft, right);
            if (!l)
                continue;  // RunnersPlacedAndDrilled tells
            const auto pattern = patterns.find(d.article);
            const bool asked = pattern != patterns.end();
            const bool level = score(*l, *r) < 2e6, deep = score(*l, *r) < 1e6;
            const std::string at = "the runner holes at z " + Number(l->height) + " (x " + Number(l->x) + " y " +
                                   ys(l->ys) + ") on the left wall " + o.left->program->Name() + " and at z " +
                                   Number(r->height) + " (x " + Number(r->x) + " y " + ys(r->ys) +
                                   ") on the right wall " + o.right->program->Name();
            if (!level)
                found.push_back({c.name, d.Name(), row,
                                 at + ": the " + (r->height > l->height ? "right" : "left") + " runner " +
                                     Number(std::fabs(r->height - l->height)) + " higher than the other"});
            else if (!deep)
                found.push_back({c.name, d.Name(), row,
                                 at + ": in the cabinet at depths " + ys(l->depths) + " and " + ys(r->depths)});
            for (const Line* line : {l, r}) {
                // A side mitred at its front counts the pattern from the mitre's inner line.
                const road::Program& wall = *(line == l ? o.left : o.right)->program;
                if (asked && !alike(BehindFrontMitre(wall, line->ys), pattern->second))
                    found.push_back({c.name, d.Name(), row,
                                     "the runner holes at x " + Number(line->x) + " y " + ys(line->ys) + " of " +
                                         wall.Name() + " where its runner " + d.article + " asks y " +
                                         ys(pattern->second) + BehindTheMitre(FrontMitreInset(wall))});
            }
        }
    return found;
}

std::vector<Finding> ShelvesWithinTheirOpening(const Workshop& w)
{
    const Outputs out(w);
    const Classes& k = out.classes;
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        std::vector<const Board*> drawn;
        for (const Board& b : c.boards) {
            const bool fixed = b.className == k.fixedShelf,
                       adjustable = b.className == k.shelf || b.className == k.shelf2;
            if (b.front || b.box.Empty() || !(fixed || adjustable))
                continue;
            drawn.push_back(&b);
            // A shelf drilled into its ends (a cam's passage, a pin) is joined to the boards beside it and
            // pulled tight between them: it is cut to its opening, with no play.
            const bool joined = b.program && !b.program->edges.empty();
            const ShelfPlay play = PresetPlay(w, adjustable && !joined);
            const Opening o = OpeningAt(c, k, (b.box.min[0] + b.box.max[0]) / 2, b.box.min[2], b.box.max[2]);
            const std::string part = b.program ? b.program->Name() : b.className;
            if (!o.left || !o.right) {
                found.push_back({c.name, part, Size(b), "no boards beside the shelf"});
                continue;
            }
            // Its cut size across: the record's side nearest the drawn one.
            const double across =
                std::fabs(b.length - b.box.Size(0)) <= std::fabs(b.width - b.box.Size(0)) ? b.length : b.width;
            const double deep = across == b.length ? b.width : b.length;
            const double room = o.Width() - play.across, depth = o.Depth() - play.front - play.back;
            if (across > room + kTolerance || b.box.Size(0) > room + kTolerance)
                found.push_back({c.name, part, Size(b),
                                 "a shelf " + Number(across) + " across in an opening of " + Number(o.Width()) +
                                     " less " + Number(play.across) + " of play: " + Number(room)});
            if (deep > depth + kTolerance || b.box.min[1] < o.front - kTolerance || b.box.max[1] > o.back + kTolerance)
                found.push_back({c.name, part, Size(b),
                                 "a shelf " + Number(deep) + " deep from y " + Number(b.box.min[1]) +
                                     " in an opening of " + Number(o.Depth()) + " from " + Number(o.front) +
                                     " less its recesses: " + Number(depth)});
        }
        // The loose shelves: the cabinet's shelves of the parts that the drawing has not among its boards;
        // each must go into one of the cabinet's openings, either way round, and fill it across.
        std::multiset<std::pair<long, long>> sizes;
        for (const Board* b : drawn)
            sizes.insert(
                {std::lround(std::min(b->length, b->width) * 10), std::lround(std::max(b->length, b->width) * 10)});
        std::vector<Opening> openings;
        for (const Board& b : c.boards)
            if (Upright(b, k)) {
                const Opening o = OpeningAt(c, k, b.box.max[0] + 1, b.box.min[2], b.box.max[2]);
                if (o.left == &b && o.right)
                    openings.push_back(o);
            }
        for (const PartRow& p : out.parts) {
            const bool adjustable = p.name == "Adj. shelf" || p.name == "Shelf 2";
            if (p.unit != c.name || !(adjustable || p.name == "Fixed shelf"))
                continue;
            const auto drawnOne = sizes.find(
                {std::lround(std::min(p.length, p.width) * 10), std::lround(std::max(p.length, p.width) * 10)});
            if (drawnOne != sizes.end()) {
                sizes.erase(drawnOne);
                continue;
            }
            const ShelfPlay play = PresetPlay(w, adjustable);
            std::string largest;
            bool fits = false;
            // Across it takes the opening less its play, to the millimetre it is cut to: a narrower shelf
            // leaves its studs.
            const auto across = [&](double size, double room) {
                return size <= room + kTolerance && size >= std::floor(room + kTolerance) - 1 - kTolerance;
            };
            for (const Opening& o : openings) {
                const double room = o.Width() - play.across, depth = o.Depth() - play.front - play.back;
                fits = fits || (across(p.length, room) && p.width <= depth + kTolerance) ||
                       (across(p.width, room) && p.length <= depth + kTolerance);
                largest += (largest.empty() ? "" : ", ") + Number(room) + " x " + Number(depth);
            }
            if (!fits)
                found.push_back({c.name, p.name, PartsRow(w, p),
                                 "a loose shelf " + Number(p.length) + " x " + Number(p.width) +
                                     " where the openings take " + (largest.empty() ? std::string("none") : largest)});
        }
    }
    return found;
}

// A drawer on steel sides stands its profiles on its bottom, the front piece and back between them: the box
// takes the profile's height, from the bottom's underside to the top of its front piece and back, and its
// sides are drawn that high.
std::vector<Finding> SteelSidesWithinTheirBox(const Workshop& w)
{
    const Outputs out(w);
    std::map<std::string, double> profiles;  // the catalogue's drawer profiles by id: their height
    for (const auto& row : CatalogueRows(w.programFolder, "DrawerprofileTech"))
        profiles[row.at("id")] = road::Number(row.at("height"));
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        std::set<std::string> articles;
        for (const PartRow& p : out.parts)
            if (p.unit == c.name && profiles.count(p.article))
                articles.insert(p.article);
        std::map<int, Box> boxes, sides;
        std::map<int, std::vector<const Board*>> slides;
        std::set<int> wooden;
        const auto add = [](Box& to, const Box& b) {
            to.Add({b.min[0], b.min[1], b.min[2]});
            to.Add({b.max[0], b.max[1], b.max[2]});
        };
        for (const Board& b : c.boards) {
            if (b.drawer < 0 || b.box.Empty())
                continue;
            if (b.className == out.classes.side)
                wooden.insert(b.drawer);
            else if (b.className == out.classes.boxFront || b.className == out.classes.back ||
                     b.className == out.classes.bottom)
                add(boxes[b.drawer], b.box);
            else if (b.className == out.classes.slide || b.className == out.classes.slide2)
                add(sides[b.drawer], b.box), slides[b.drawer].push_back(&b);
        }
        // With several profiles in one cabinet the lowest stands for each drawer: no finding a box may not have.
        double profile = 1e100;
        std::string article;
        for (const std::string& a : articles)
            if (profiles[a] < profile)
                profile = profiles[a], article = a;
        for (const auto& [drawer, box] : boxes) {
            if (wooden.count(drawer) || !sides.count(drawer) || article.empty())
                continue;
            const double height = box.Size(2);
            if (height < profile - kTolerance)
                found.push_back({c.name, "drawer " + std::to_string(drawer + 1), article,
                                 "a box " + Number(height) + " high from its bottom to its front piece's and back's top on "
                                 "the drawer profile " + article + " of " + Number(profile)});
            // Each steel side, the tallest slide on its side of the box, drawn as high as a profile of the parts.
            const double middle = (box.min[0] + box.max[0]) / 2;
            for (const bool left : {true, false}) {
                double drawn = 0;
                for (const Board* b : slides[drawer])
                    if (((b->box.min[0] + b->box.max[0]) / 2 < middle) == left)
                        drawn = std::max(drawn, b->box.Size(2));
                if (drawn > 0 && std::none_of(articles.begin(), articles.end(), [&](const std::string& a) {
                        return std::fabs(profiles[a] - drawn) < kTolerance;
                    }))
                    found.push_back({c.name, "drawer " + std::to_string(drawer + 1), article,
                                     std::string("the ") + (left ? "left" : "right") + " steel side drawn " +
                                         Number(drawn) + " high where the drawer profile " + article + " is " +
                                         Number(profile)});
            }
        }
    }
    return found;
}

}  // namespace

const std::vector<Rule>& DrawerRules()
{
    static const std::vector<Rule> rules = {
        {"DrawerBoxWithinRunnerAndCarcass",
         "every drawer box no longer than its runner, on a runner the carcass is deep enough for, between "
         "the carcass front and the back's face",
         DrawerBoxWithinRunnerAndCarcass},
        {"DrawerBoxPiecesClose",
         "every drawer box's pieces cut as drawn and closing, the box beside its runners' room, the bottom "
         "between the walls",
         DrawerBoxPiecesClose},
        {"DrawerGroovesStopWithinTheBox",
         "every groove along a drawer box's front piece or back under the bottom and within the box sides' "
         "outer faces, out of the ends of a piece that stands beyond them",
         DrawerGroovesStopWithinTheBox},
        {"RunnersPlacedAndDrilled",
         "every runner the parts and the fittings list count drilled in both carcass sides and drawn where it is "
         "mounted: on each side's inner face beside its box, over the runner's line, a spacer under it within the "
         "cabinet's front however far the drawer is drawn out",
         RunnersPlacedAndDrilled},
        {"DrawersRunnersAlike",
         "every drawer's runner drilled at one height and one depth on its two walls, as its runner's pattern asks",
         DrawersRunnersAlike},
        {"ShelvesWithinTheirOpening",
         "every shelf, drawn or loose, within its opening less the play and recesses of its preset, a loose one "
         "filling it across",
         ShelvesWithinTheirOpening},
        {"SteelSidesWithinTheirBox",
         "every drawer on steel sides as high as its drawer profile, from its bottom to its front piece's and back's "
         "top, its steel sides drawn as high as the profile",
         SteelSidesWithinTheirBox},
    };
    return rules;
}

}  // namespace workshop
