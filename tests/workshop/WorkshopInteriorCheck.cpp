// The rules of the carcass interior: every hole's tool called before it, no two holes of a face meeting, the
// 32 mm rows between the boards, the runners on the row alike, the cam bolts' passages and every hole within
// its board.

#include "WorkshopCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "NCPrograms.h"
#include "RoadOutputs.h"

namespace fs = std::filesystem;
using road::Drilling;
using road::Program;

namespace workshop {

namespace {

constexpr double kTolerance = 0.01;

bool Near(double a, double b, double tolerance = kTolerance) { return std::fabs(a - b) <= tolerance; }

// The sample case presets' hole row: 5 mm holes on a grid of 32 from 9.5 above a side's lower end, the front
// row 37 from the front; the cam's housing 15 across, its bolt's passage 8 across and 34 deep.
constexpr double kRowHole = 5, kRowGrid = 32, kRowStart = 9.5, kFrontRow = 37, kCam = 15, kPassage = 8,
                 kPassageDepth = 34;

bool OnRowGrid(double x) { return std::fabs(std::remainder(x - kRowStart, kRowGrid)) < 1e-6; }

// Every program of the cabinet, with its face holes.
std::vector<std::pair<const Program*, const Program&>> Holes(const Workshop&, const Cabinet& c)
{
    std::vector<std::pair<const Program*, const Program&>> out;
    for (const Program& p : c.programs)
        out.emplace_back(&p, p);
    return out;
}

std::string HoleRow(const Program& p, const std::string& line)
{
    std::istringstream in(p.text);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text == line)
            return ProgramLine(p, n);
    }
    return line;
}

// A side: a board with a 32 mm row.
bool IsSide(const road::Program& h)
{
    return std::any_of(h.holes.begin(), h.holes.end(), [](const road::Hole& x) { return x.grid; });
}

// A side's single row-sized holes away from the board's ends, by line along it, sorted across.
std::map<double, std::vector<double>> HoleLines(const road::Program& h)
{
    std::map<double, std::vector<double>> lines;
    for (const road::Hole& x : h.holes)
        if (!x.grid && x.diameter == kRowHole && x.x > h.thickness && x.x < h.x - h.thickness)
            lines[x.x].push_back(x.y);
    for (auto& [x, ys] : lines)
        std::sort(ys.begin(), ys.end());
    return lines;
}

// A line drilled as the side's joint with its bottom or top (the holes at its ends) joins a fixed shelf.
bool FixedBoardLine(const road::Program& h, const std::vector<double>& ys)
{
    std::map<double, std::vector<double>> ends;
    for (const road::Hole& x : h.holes)
        if (!x.grid && x.diameter == kRowHole && (x.x <= h.thickness || x.x >= h.x - h.thickness))
            ends[x.x].push_back(x.y);
    for (auto& [x, end] : ends) {
        std::sort(end.begin(), end.end());
        if (end == ys)
            return true;
    }
    return false;
}

// The runner holes of a side: its lines of two holes or more (a runner is screwed at two places at least;
// a single hole is another fitting's) that are not a fixed shelf's joint.
std::map<double, std::vector<double>> RunnerLines(const road::Program& h)
{
    // A stretch of the row one hole long is drilled hole by hole (the machine's rows have two at least): a
    // line with a hole on each of the row's lines and no other is the row's own.
    std::vector<double> rowLines;
    for (const road::Hole& x : h.holes)
        if (x.grid && std::none_of(rowLines.begin(), rowLines.end(), [&x](double y) { return Near(y, x.y); }))
            rowLines.push_back(x.y);
    std::sort(rowLines.begin(), rowLines.end());
    const auto rowOwn = [&rowLines](double x, const std::vector<double>& ys) {
        return OnRowGrid(x) && ys.size() == rowLines.size() &&
               std::equal(ys.begin(), ys.end(), rowLines.begin(), [](double a, double b) { return Near(a, b); });
    };
    std::map<double, std::vector<double>> lines = HoleLines(h);
    for (auto l = lines.begin(); l != lines.end();)
        l = l->second.size() < 2 || FixedBoardLine(h, l->second) || rowOwn(l->first, l->second) ? lines.erase(l)
                                                                                               : std::next(l);
    return lines;
}

// Where boards are joined to a side along it: its holes wider than a row hole (pins, bolts, cams) and its fixed
// shelves' lines. A thinner hole is a fitting's screw (a clothes rail bearing's), which joins no board.
std::vector<std::pair<double, std::string>> Joints(const road::Program& h)
{
    std::vector<std::pair<double, std::string>> joints;
    for (const road::Hole& x : h.holes)
        if (!x.grid && x.diameter > kRowHole)
            joints.emplace_back(x.x, x.line);
    for (const auto& [x, ys] : HoleLines(h))
        if (FixedBoardLine(h, ys))
            joints.emplace_back(x, "the fixed shelf's joint at x " + Number(x));
    return joints;
}

std::vector<Finding> ToolBeforeEachDrilling(const Workshop& w)
{
    const std::map<double, std::string> drills = road::ToolsByDiameter(road::SampleToolTable());
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const auto& [p, h] : Holes(w, c))
            for (const road::Hole& x : h.holes) {
                const auto drill = drills.find(x.diameter);
                if (drill == drills.end())
                    found.push_back({c.name, p->Name(), HoleRow(*p, x.line), "no drill of " + Number(x.diameter) + " in the tool table"});
                else if (x.tool != drill->second)
                    found.push_back({c.name, p->Name(), HoleRow(*p, x.line),
                                     "drilled with " + (x.tool.empty() ? std::string("no tool called") : x.tool) +
                                         "; D" + Number(x.diameter) + " is T" + drill->second});
            }
    return found;
}

std::vector<Finding> NoTwoHolesOfAFaceMeet(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const auto& [p, h] : Holes(w, c))
            for (const auto& [a, b] : road::Meeting(h))
                found.push_back({c.name, p->Name(), HoleRow(*p, b.line),
                                 "a hole at x " + Number(b.x) + " y " + Number(b.y) + " runs into the hole at x " +
                                     Number(a.x) + " y " + Number(a.y) + " (" + a.line + ")"});
    return found;
}

// How far a board's own lower end stands above the carcass side's: a partition stands on the bottom, and its
// row and runners lie on the unit's grid counted from the side's lower end. 0 for any other board.
double LiftOverTheSide(const Workshop& w, const Cabinet& c, const Program* p)
{
    const auto named = [&w](const char* key) {
        const auto at = w.classes.find(key);
        return at == w.classes.end() ? std::string("-") : at->second;
    };
    const std::string leftSide = named("KseiteL"), rightSide = named("KseiteR"), partition = named("Mittelwand"),
                      partition2 = named("Mittelwand2");
    const Board *own = nullptr, *side = nullptr;
    for (const Board& b : c.boards) {
        // The board of the program, or of the program of its other face.
        if (b.program == p || (b.program && !p->label.empty() && b.program->label == p->label))
            own = &b;
        if (!side && !b.box.Empty() && (b.className == leftSide || b.className == rightSide))
            side = &b;
    }
    const bool between = own && side && !own->box.Empty() &&
                         (own->className == partition || own->className == partition2) &&
                         own->box.min[2] > side->box.min[2] + 1e-6;
    return between ? own->box.min[2] - side->box.min[2] : 0;
}

// A row hole keeps a hole's diameter clear of the bottom and top boards (the side's own thickness) and half
// a board and a diameter from the axis of every board pinned or bolted to the side. A partition stands on the
// bottom and under the top: its row lies on the unit's grid counted from the carcass side's lower end, and
// its ends butt the boards, so its row keeps a hole's diameter from its ends.
std::vector<Finding> RowsBetweenTheBoards(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const auto& [p, h] : Holes(w, c)) {
            if (!IsSide(h))
                continue;
            const double lift = LiftOverTheSide(w, c, p);
            const bool between = lift > 0;
            const double board = h.thickness, clear = between ? kRowHole : board + kRowHole;
            for (const road::Hole& row : h.holes) {
                if (!row.grid)
                    continue;
                const std::string at = "a row hole at x " + Number(row.x) + " y " + Number(row.y);
                if (!OnRowGrid(row.x + lift))
                    found.push_back({c.name, p->Name(), HoleRow(*p, row.line), at + " off the grid of " +
                                     Number(kRowGrid) + " from " + Number(kRowStart)});
                if (row.x < clear - 1e-6)
                    found.push_back({c.name, p->Name(), HoleRow(*p, row.line),
                                     at + " in the bottom's joint; the row starts at " + Number(clear) + " or above"});
                if (row.x > h.x - clear + 1e-6)
                    found.push_back({c.name, p->Name(), HoleRow(*p, row.line),
                                     at + " in the top's joint; the row ends at " + Number(h.x - clear) + " or below"});
                for (const auto& [x, joint] : Joints(h))
                    if (std::fabs(x - row.x) < board / 2 + kRowHole - 1e-6)
                        found.push_back({c.name, p->Name(), HoleRow(*p, row.line), at + " in the joint of " + joint});
            }
        }
    return found;
}

// Each runner line of a side starts on the front row, lies on the grid, and the row spares its hole; sides
// of one depth carry one runner, drilled alike.
// The runners' patterns by the order number the fittings lists give each.
std::map<std::string, std::vector<double>> RunnerPatterns(const fs::path& programFolder)
{
    std::map<std::string, std::string> orderNumbers;
    for (const auto& row : CatalogueRows(programFolder, "SlidersSales"))
        orderNumbers[row.at("id")] = row.at("supplier_id");
    std::map<std::string, std::vector<double>> patterns;
    for (const auto& [id, ys] : RunnerSidePatterns(programFolder))
        if (orderNumbers.count(id))
            patterns[orderNumbers[id]] = ys;
    return patterns;
}

std::vector<Finding> RunnersOnTheRowAlike(const Workshop& w)
{
    std::vector<Finding> found;
    const std::map<std::string, std::vector<double>> patterns = RunnerPatterns(w.programFolder);
    std::map<double, std::pair<std::string, std::vector<double>>> byDepth;  // the first pattern of each depth
    const auto pattern = [](const std::vector<double>& ys) {
        std::string s;
        for (double y : ys)
            s += (s.empty() ? "" : ", ") + Number(y);
        return s;
    };
    for (const Cabinet& c : w.cabinets) {
        // A cabinet may hang its drawers on runners of two articles, each drilled as its own pattern asks.
        std::vector<std::vector<double>> own;
        for (const Listed& l : c.listed)
            if (patterns.count(l.orderNumber))
                own.push_back(patterns.at(l.orderNumber));
        std::string ownPatterns;
        for (const std::vector<double>& o : own)
            ownPatterns += (ownPatterns.empty() ? "" : " or ") + pattern(o);
        const auto ownPattern = [&own](const std::vector<double>& ys) {
            return std::any_of(own.begin(), own.end(), [&ys](const std::vector<double>& o) {
                return o.size() == ys.size() && std::equal(o.begin(), o.end(), ys.begin(), [](double a, double b) {
                           return Near(a, b);
                       });
            });
        };
        for (const auto& [p, h] : Holes(w, c)) {
            if (!IsSide(h))
                continue;
            const double lift = LiftOverTheSide(w, c, p);
            const double mitre = FrontMitreInset(h);
            for (const auto& [x, drilled] : RunnerLines(w, c, h)) {
                const std::string at = "runner holes at x " + Number(x) + " y " + pattern(drilled);
                // As on a side square at its front: its pattern counts from the mitre's inner line.
                const std::vector<double> ys = BehindFrontMitre(h, drilled);
                if (!OnRowGrid(x + lift))
                    found.push_back({c.name, p->Name(), ProgramSizeLine(*p), at + " off the row's grid"});
                if (!Near(ys.front(), kFrontRow))
                    found.push_back({c.name, p->Name(), ProgramSizeLine(*p),
                                     at + ", the first not on the front row " + Number(kFrontRow + mitre)});
                for (const road::Hole& row : h.holes)
                    if (row.grid && Near(row.x, x) && Near(row.y, drilled.front()))
                        found.push_back({c.name, p->Name(), HoleRow(*p, row.line), "the row drills the runner's hole at x " + Number(x)});
                // Drilled as its own runner's pattern: right, and the line the others of its depth are held to.
                // Without such a pattern (a runner off the catalogue) alike with the first of its depth.
                auto& first = byDepth[h.y];
                const bool asItsRunner = ownPattern(ys);
                if (asItsRunner || (ownPatterns.empty() && first.first.empty())) {
                    if (first.first.empty())
                        first = {c.name + " " + p->Name(), ys};
                } else if (!first.first.empty() && first.second != ys) {
                    found.push_back({c.name, p->Name(), ProgramSizeLine(*p),
                                     at + " where " + first.first + " of the same depth has y " + pattern(first.second)});
                } else if (!ownPatterns.empty()) {
                    found.push_back({c.name, p->Name(), ProgramSizeLine(*p), at + " where its runners ask y " + ownPatterns + BehindTheMitre(mitre)});
                }
            }
        }
    }
    return found;
}

std::vector<Finding> CamBoltPassage(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const auto& [p, h] : Holes(w, c)) {
            for (const road::Hole& cam : h.holes) {
                if (cam.diameter != kCam)
                    continue;
                // The cam sits in from the edge its joint is at: an end, or a long edge (a nailer joined
                // along its length); the passage enters there on the cam's axis.
                const double end = cam.x < h.x / 2 ? 0 : h.x;
                const double edge = cam.y < h.y / 2 ? 0 : h.y;
                const bool alongEdge = std::fabs(cam.y - edge) < std::fabs(cam.x - end);
                if (!std::any_of(h.edges.begin(), h.edges.end(), [&](const road::EdgeHole& e) {
                        const bool onAxis = alongEdge ? Near(e.x, cam.x) && Near(e.y, edge)
                                                      : Near(e.x, end) && Near(e.y, cam.y);
                        return onAxis && e.diameter == kPassage && e.depth == kPassageDepth;
                    }))
                    found.push_back({c.name, p->Name(), HoleRow(*p, cam.line),
                                     "no bolt passage D" + Number(kPassage) + " " + Number(kPassageDepth) +
                                         (alongEdge ? " deep from the edge at y " + Number(edge) + " to the cam at x " +
                                                          Number(cam.x)
                                                    : " deep from the end at x " + Number(end) + " to the cam at y " +
                                                          Number(cam.y))});
            }
            if (std::any_of(h.holes.begin(), h.holes.end(), [](const road::Hole& x) { return x.diameter == kCam; }))
                for (const road::EdgeHole& e : h.edges)
                    if (e.diameter == kRowHole)
                        found.push_back({c.name, p->Name(), ProgramSizeLine(*p),
                                         "a D5 drilling into the end at y " + Number(e.y) + ", the bolt's own size"});
        }
    return found;
}

// A board's name in a finding: its program's, else its class and description.
std::string BoardName(const Board& b)
{
    return b.program ? b.program->Name() : b.className + (b.description.empty() ? "" : " " + b.description);
}

std::string At(const Point& p) { return "(" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + ")"; }

Point Minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point CrossOf(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point Unit(const Point& a)
{
    const double n = std::sqrt(Dot(a, a));
    return n < 1e-12 ? Point{} : Point{a.x / n, a.y / n, a.z / n};
}

// A face's unit normal by Newell's sum (zero for a face of no area).
Point NormalOf(const std::vector<Point>& f)
{
    Point n;
    for (size_t i = 0; i < f.size(); ++i) {
        const Point &a = f[i], &b = f[(i + 1) % f.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return Unit(n);
}

// The signed distance of a point in a face's plane from the face's outline: above 0 inside, below 0 outside.
double DistanceInside(const std::vector<Point>& f, const Point& normal, const Point& p)
{
    // The face in its own plane's axes.
    const Point u = Unit(Minus(f[1], f[0])), v = CrossOf(normal, u);
    const auto flat = [&](const Point& q) { return std::pair<double, double>{Dot(Minus(q, f[0]), u), Dot(Minus(q, f[0]), v)}; };
    const auto [px, py] = flat(p);
    bool inside = false;
    double nearest = 1e100;
    for (size_t i = 0, j = f.size() - 1; i < f.size(); j = i++) {
        const auto [ax, ay] = flat(f[i]);
        const auto [bx, by] = flat(f[j]);
        if ((ay > py) != (by > py) && px < (bx - ax) * (py - ay) / (by - ay) + ax)
            inside = !inside;
        const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
        const double t = length < 1e-18 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(px - ax - t * dx, py - ay - t * dy));
    }
    return inside ? nearest : -nearest;
}

// The tolerance of a hole's mouth against its board's face: the drawing sets a hole's mouth a little off the
// face it is drilled into (19.02 on a face at 19), so that it shows.
constexpr double kMouth = 0.1;

// The drawing's holes: each hole's mouth on a face of its board, the whole circle within the board's faces in
// that plane (a face drawn in pieces, as beside a groove, counts as one).
void DrawnHolesWithinTheirBoard(const Cabinet& c, std::vector<Finding>& found)
{
    for (const Board& b : c.boards) {
        if (b.faces.empty())
            continue;
        for (const DrawnHole& h : b.holes) {
            std::vector<std::pair<const std::vector<Point>*, Point>> faces;  // the faces in the mouth's plane
            for (const std::vector<Point>& f : b.faces) {
                const Point n = f.size() < 3 ? Point{} : NormalOf(f);
                if (Dot(n, n) > 0.5 && std::fabs(Dot(Minus(h.at, f[0]), n)) < kMouth &&
                    std::fabs(std::fabs(Dot(n, h.axis)) - 1) < 1e-3)
                    faces.emplace_back(&f, n);
            }
            const std::string hole = "a hole D" + Number(2 * h.radius) + " drawn at " + At(h.at);
            if (faces.empty()) {
                found.push_back({c.name, BoardName(b), h.object, hole + " on no face of the board square to it"});
                continue;
            }
            // How far inside the faces the mouth's centre is, and its rim's worst point.
            const auto inside = [&faces](const Point& p) {
                double best = -1e100;
                for (const auto& [f, n] : faces) {
                    const Point q = Minus(p, Point{n.x * Dot(Minus(p, (*f)[0]), n), n.y * Dot(Minus(p, (*f)[0]), n),
                                                   n.z * Dot(Minus(p, (*f)[0]), n)});
                    best = std::max(best, DistanceInside(*f, n, q));
                }
                return best;
            };
            const double centre = inside(h.at);
            const Point n = faces.front().second, u = Unit(CrossOf(n, std::fabs(n.x) < 0.9 ? Point{1, 0, 0} : Point{0, 1, 0})),
                        v = CrossOf(n, u);
            bool rimInside = centre > -kTolerance;
            for (int k = 0; k < 32 && rimInside; ++k) {
                const double a = k * 2 * M_PI / 32, r = h.radius - kTolerance;
                const Point rim{h.at.x + r * (std::cos(a) * u.x + std::sin(a) * v.x),
                                h.at.y + r * (std::cos(a) * u.y + std::sin(a) * v.y),
                                h.at.z + r * (std::cos(a) * u.z + std::sin(a) * v.z)};
                rimInside = inside(rim) > -kTolerance;
            }
            if (centre < -kTolerance)
                found.push_back({c.name, BoardName(b), h.object,
                                 hole + ": its centre " + Number(-centre) + " outside the board's face"});
            else if (!rimInside)
                found.push_back({c.name, BoardName(b), h.object,
                                 hole + ": its centre " + Number(std::max(0.0, centre)) +
                                     " inside the board's face, within its radius " + Number(h.radius) + " of the edge"});
            // Drilled into the board, not out of its face.
            const double in = std::min(h.depth, b.thickness) / 2;
            const Point middle{h.at.x + in * h.axis.x, h.at.y + in * h.axis.y, h.at.z + in * h.axis.z};
            const auto within = [&](double v, int axis) {
                return v > b.box.min[axis] - kMouth && v < b.box.max[axis] + kMouth;
            };
            if (!(within(middle.x, 0) && within(middle.y, 1) && within(middle.z, 2)))
                found.push_back({c.name, BoardName(b), h.object, hole + " drilled out of the board, away from its face"});
        }
    }
}

// An edge drilling's height across its board, from its "(DRILL FROM ... AT Z..)" line.
double EdgeHeight(const Drilling& d)
{
    const size_t at = d.line.find(" AT Z");
    return at == std::string::npos ? -1 : road::Number(d.line.substr(at + 5));
}

// The programs' drillings: a face hole (a row's each, and a plate's centre punch) inside the board's SIZE by
// its radius; an edge drilling's centre on an edge, within the edge's length and the board's thickness by its
// radius.
void ProgramHolesWithinTheirBoard(const Cabinet& c, std::vector<Finding>& found)
{
    for (const Program& p : c.programs) {
        const auto face = [&](double x, double y, double diameter, const std::string& row) {
            const double r = diameter / 2;
            if (x < r - kTolerance || x > p.x - r + kTolerance || y < r - kTolerance || y > p.y - r + kTolerance)
                found.push_back({c.name, p.Name(), row,
                                 "a hole D" + Number(diameter) + " at x " + Number(x) + " y " + Number(y) +
                                     " reaching out of the board " + Number(p.x) + " x " + Number(p.y) +
                                     " (its centre " + Number(r) + " in from each edge at least)"});
        };
        for (const road::Hole& h : p.holes)
            face(h.x, h.y, h.diameter, HoleRow(p, h.line));
        for (const Drilling& d : p.punches)
            face(d.x, d.y, d.diameter, ProgramLine(p, d.lineNumber));
        for (const Drilling& d : p.horizontals) {
            const double r = d.diameter / 2, z = EdgeHeight(d);
            const bool atEnd = Near(d.x, 0) || Near(d.x, p.x), atSide = Near(d.y, 0) || Near(d.y, p.y);
            const double along = atEnd ? d.y : d.x, length = atEnd ? p.y : p.x;
            const std::string hole = "an edge drilling D" + Number(d.diameter) + " at x " + Number(d.x) + " y " +
                                     Number(d.y) + " z " + Number(z);
            if (!atEnd && !atSide)
                found.push_back({c.name, p.Name(), ProgramLine(p, d.lineNumber),
                                 hole + " on no edge of the board " + Number(p.x) + " x " + Number(p.y)});
            else if (along < r - kTolerance || along > length - r + kTolerance)
                found.push_back({c.name, p.Name(), ProgramLine(p, d.lineNumber),
                                 hole + " reaching out of its edge " + Number(length) + " long"});
            if (z < r - kTolerance || z > p.thickness - r + kTolerance)
                found.push_back({c.name, p.Name(), ProgramLine(p, d.lineNumber),
                                 hole + " reaching out of the board's thickness " + Number(p.thickness)});
        }
    }
}

std::vector<Finding> EveryHoleWithinItsBoard(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        ProgramHolesWithinTheirBoard(c, found);
        DrawnHolesWithinTheirBoard(c, found);
    }
    return found;
}


}  // namespace

std::map<std::string, std::vector<double>> RunnerSidePatterns(const fs::path& programFolder)
{
    std::map<std::string, std::vector<double>> patterns;
    for (const auto& row : CatalogueRows(programFolder, "SlidersTech")) {
        const fs::path file =
            programFolder / "lindwerk/lw/LW Resources/Fittings/DrillingPatterns" / (row.at("side_pattern") + ".txt");
        if (row.at("side_pattern").empty() || !fs::exists(file))
            continue;
        std::vector<double> ys;
        for (const road::Row& r : road::ParseDelimited(ReadFileBytes(file), '\t'))
            if (!r.empty() && !r[0].empty() && r[0][0] != '#')
                ys.push_back(kFrontRow + road::Number(road::Cell(r, 2)));
        std::sort(ys.begin(), ys.end());
        patterns[row.at("id")] = ys;
    }
    return patterns;
}

double FrontMitreInset(const road::Program& side)
{
    // The mitre along the front edge (y 0), its cut's middle line half its width in.
    for (const road::Mitre& m : side.mitres)
        if (Near(m.y, m.ye) && Near(m.y, m.width / 2) && std::fabs(m.xe - m.x) > side.thickness)
            return m.width;
    return 0;
}

std::string BehindTheMitre(double inset)
{
    return inset > 0 ? " behind the mitre's inner line at y " + Number(inset) : "";
}

std::vector<double> BehindFrontMitre(const road::Program& side, std::vector<double> ys)
{
    const double inset = FrontMitreInset(side);
    for (double& y : ys)
        y -= inset;
    return ys;
}

std::map<double, std::vector<double>> RunnerLines(const Workshop& w, const Cabinet& c, const Program& side)
{
    // A fixed shelf's bolts are told by the fittings list and the board they join, also where the
    // carcass's own joints drill no pattern to compare them with.
    std::map<double, std::vector<double>> lines = RunnerLines(side);
    // A hinge plate off the row (before a face frame) drills its own holes beside its punch, a grid step up and
    // down the side at the punch's depth: they are the plate's, not a runner's. A plate on the front row drills
    // none of its own: it is screwed in the row's holes, or in a runner's front hole where a runner on a spacer
    // passes it (the spacer starts behind the plate), and that hole stays the runner's.
    for (auto& [x, ys] : lines)
        ys.erase(std::remove_if(ys.begin(), ys.end(),
                                [&, x = x](double y) {
                                    return std::any_of(side.punches.begin(), side.punches.end(), [&](const Drilling& p) {
                                        return !Near(p.y, kFrontRow) && Near(p.y, y) && std::fabs(p.x - x) > 1 &&
                                               std::fabs(p.x - x) <= 32.5;
                                    });
                                }),
                 ys.end());
    for (auto l = lines.begin(); l != lines.end();)
        l = l->second.size() < 2 || BoltLine(w, c, side, l->first, l->second) ? lines.erase(l) : std::next(l);
    return lines;
}

const std::vector<Rule>& InteriorRules()
{
    static const std::vector<Rule> rules = {
        {"ToolBeforeEachDrilling", "every hole drilled with the drill of its diameter, called before it (a row's too)",
         ToolBeforeEachDrilling},
        {"NoTwoHolesOfAFaceMeet", "no two holes of one face closer than their radii", NoTwoHolesOfAFaceMeet},
        {"RowsBetweenTheBoards", "every side's 32 mm row on its grid, between the boards, clear of every joint",
         RowsBetweenTheBoards},
        {"RunnersOnTheRowAlike",
         "every runner drilled from the front row on a line of the row's grid, the row sparing its hole, alike "
         "on every side of its depth",
         RunnersOnTheRowAlike},
        {"CamBoltPassage", "each cam's bolt passage drilled into the board's end on the cam's axis", CamBoltPassage},
        {"EveryHoleWithinItsBoard",
         "every hole of a program inside its board by its radius (an edge drilling on an edge, within the "
         "board's thickness), and every hole the drawing drills in a board within that board's face",
         EveryHoleWithinItsBoard},
    };
    return rules;
}

}  // namespace workshop
