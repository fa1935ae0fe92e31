// The rules of the grooves and cuts the programs write. A front built of frame members round a panel: where the
// drawing lets the panel into a member, the member's program cuts the groove that takes it, into the member's
// inner edge as deep, across its thickness as wide and where, and along it as far as the panel reaches in; a
// member without it cannot be assembled. And every groove, rabbet, mitre, chamfer or pocket a program writes has
// a width and a depth: one of no size tells the machine to cut nothing, or a fault to run a tool at nothing.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "WorkshopCheck.h"

namespace workshop {

namespace {

// The programs give a length to a hundredth.
constexpr double kWritten = 0.03;
// A panel face lying on a member's face is no part of the groove.
constexpr double kInside = 1e-3;

bool Near(double a, double b) { return std::fabs(a - b) <= kWritten; }

double Coordinate(const Point& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

std::vector<Point> Clipped(std::vector<Point> polygon, const Box& box)
{
    for (int axis = 0; axis < 3 && !polygon.empty(); ++axis)
        for (bool upper : {false, true}) {
            const double limit = upper ? box.max[axis] : box.min[axis];
            const auto inside = [&](const Point& p) {
                return upper ? Coordinate(p, axis) <= limit : Coordinate(p, axis) >= limit;
            };
            std::vector<Point> out;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Point &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
                if (inside(a))
                    out.push_back(a);
                if (inside(a) != inside(b)) {
                    const double t = (limit - Coordinate(a, axis)) / (Coordinate(b, axis) - Coordinate(a, axis));
                    out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
                }
            }
            polygon = std::move(out);
        }
    return polygon;
}

// An edge groove of a program: "(EDGE GROOVE width X depth AT Zcentre ...)" and the line it runs along.
struct EdgeGroove {
    double width = 0, depth = 0, z = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int line = 0;
};

double Word(const std::string& line, char letter, double otherwise)
{
    std::istringstream words(line);
    for (std::string w; words >> w;)
        if (w.size() > 1 && w[0] == letter)
            return std::strtod(w.c_str() + 1, nullptr);
    return otherwise;
}

std::vector<EdgeGroove> EdgeGrooves(const road::Program& p)
{
    std::vector<EdgeGroove> grooves;
    std::istringstream in(p.text);
    int n = 0, moves = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("(EDGE GROOVE ", 0) == 0) {
            EdgeGroove g;
            std::istringstream words(line.substr(13));
            std::string x, at, z;
            words >> g.width >> x >> g.depth >> at >> z;
            g.z = z.size() > 1 ? std::strtod(z.c_str() + 1, nullptr) : 0;
            g.line = n;
            grooves.push_back(g);
            moves = 2;
            continue;
        }
        if (moves == 2 && line.rfind("G0 ", 0) == 0) {
            grooves.back().x0 = grooves.back().x1 = Word(line, 'X', 0);
            grooves.back().y0 = grooves.back().y1 = Word(line, 'Y', 0);
            moves = 1;
        } else if (moves == 1 && line.rfind("G1 ", 0) == 0) {
            grooves.back().x1 = Word(line, 'X', grooves.back().x0);
            grooves.back().y1 = Word(line, 'Y', grooves.back().y0);
            moves = 0;
        } else {
            moves = 0;
        }
    }
    return grooves;
}

// The groove a member's panel asks, in the member's own terms: its depth into the inner edge, its width and
// place across the thickness from the inner face, and where it runs along the member from its end.
struct Asked {
    double depth = 0, width = 0, z0 = 0, z1 = 0, from = 0, to = 0, length = 0, across = 0;
};

std::optional<Asked> AskedOfPanel(const Workshop& w, const Cabinet& c, const Board& member,
                                  const std::vector<const Board*>& panels)
{
    const Box& box = member.box;
    int t = 0;
    for (int a = 1; a < 3; ++a)
        if (box.Size(a) < box.Size(t))
            t = a;
    Box inner = box;
    for (int a = 0; a < 3; ++a)
        inner.min[a] += kInside, inner.max[a] -= kInside;
    Box in;
    for (const Board* panel : panels)
        for (const std::vector<Point>& face : panel->faces)
            for (const Point& p : Clipped(face, inner))
                in.Add(p);
    if (in.Empty())
        return std::nullopt;
    const auto touches = [&](int a, bool upper) {
        return upper ? Near(in.max[a], inner.max[a]) : Near(in.min[a], inner.min[a]);
    };
    // Across: the axis whose one side the panel reaches; along: the other.
    int across = -1;
    for (int a = 0; a < 3; ++a)
        if (a != t && touches(a, false) != touches(a, true) &&
            (across < 0 || in.Size(a) < in.Size(across)))
            across = a;
    if (across < 0)
        return std::nullopt;
    const int along = 3 - t - across;
    // The inner face: toward the carcass.
    const Box carcass = CarcassOf(w, c);
    const double middle = carcass.Empty() ? box.max[t] : (carcass.min[t] + carcass.max[t]) / 2;
    const bool innerUp = std::fabs(middle - box.max[t]) < std::fabs(middle - box.min[t]);
    const double face = innerUp ? box.max[t] : box.min[t];
    Asked a;
    a.depth = touches(across, true) ? box.max[across] - in.min[across] : in.max[across] - box.min[across];
    const double za = std::fabs((touches(t, false) ? box.min[t] : in.min[t]) - face),
                 zb = std::fabs((touches(t, true) ? box.max[t] : in.max[t]) - face);
    a.z0 = std::min(za, zb), a.z1 = std::max(za, zb), a.width = a.z1 - a.z0;
    a.length = box.Size(along), a.across = box.Size(across);
    a.from = touches(along, false) ? 0 : in.min[along] - box.min[along];
    a.to = touches(along, true) ? a.length : in.max[along] - box.min[along];
    return a;
}

std::string AskedText(const Asked& a)
{
    return "the panel reaches " + Number(a.depth) + " into its edge, " + Number(a.z0) + " to " + Number(a.z1) +
           " from its inner face, from " + Number(a.from) + " to " + Number(a.to) + " along it";
}

// Why the program's groove is not the one asked; empty when it is. The program lays the member along x or y
// (a square one either way), from either end.
std::string OffAsked(const road::Program& p, const EdgeGroove& g, const Asked& a)
{
    const bool alongY = Near(g.x0, g.x1);
    const double edge = alongY ? g.x0 : g.y0, span = alongY ? p.x : p.y, length = alongY ? p.y : p.x;
    if (!(alongY ? Near(g.x0, g.x1) : Near(g.y0, g.y1)) || !(Near(edge, 0) || Near(edge, span)))
        return "runs along no edge of the board " + Number(p.x) + " x " + Number(p.y);
    if (!Near(length, a.length) || !Near(span, a.across))
        return "runs along an edge " + Number(length) + " long of the member " + Number(a.length) + " long";
    if (!Near(g.depth, a.depth))
        return Number(g.depth) + " deep";
    if (!Near(g.width, a.width) || !Near(g.z - g.width / 2, a.z0))
        return Number(g.z - g.width / 2) + " to " + Number(g.z + g.width / 2) + " from the face";
    const double from = std::min(alongY ? g.y0 : g.x0, alongY ? g.y1 : g.x1),
                 to = std::max(alongY ? g.y0 : g.x0, alongY ? g.y1 : g.x1);
    if (!(Near(from, a.from) && Near(to, a.to)) && !(Near(from, a.length - a.to) && Near(to, a.length - a.from)))
        return "from " + Number(from) + " to " + Number(to) + " along it";
    // A hinge stile's cups stand by its outer edge: the panel's groove is in the other.
    const std::vector<const road::Drilling*> cups = p.Cups();
    if (!cups.empty()) {
        double mean = 0;
        for (const road::Drilling* d : cups)
            mean += (alongY ? d->x : d->y) / double(cups.size());
        if (std::fabs(edge - mean) < span / 2)
            return "in the edge its hinge cups are by (at " + Number(mean) + "), the outer one";
    }
    return {};
}

std::vector<Finding> FrameMemberGroovedForItsPanel(const Workshop& w)
{
    std::vector<std::string> members, fillings;
    for (const char* front : {"Tuer", "Schublade", "Frontblende"}) {
        members.push_back(ClassOf(w, (std::string(front) + "-Rahmen-aufrecht").c_str()));
        members.push_back(ClassOf(w, (std::string(front) + "-Rahmen-quer").c_str()));
        fillings.push_back(ClassOf(w, (std::string(front) + "-Fuellung").c_str()));
    }
    const auto in = [](const std::vector<std::string>& names, const std::string& name) {
        return name != "-" && std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        std::vector<const Board*> panels;
        for (const Board& b : c.boards)
            if (in(fillings, b.className) && !b.faces.empty())
                panels.push_back(&b);
        for (const Board& m : c.boards) {
            if (!m.program || m.box.Empty() || !in(members, m.className))
                continue;
            const std::optional<Asked> asked = AskedOfPanel(w, c, m, panels);
            if (!asked)
                continue;
            const road::Program& p = *m.program;
            std::string why = "no edge groove: " + AskedText(*asked), row = ProgramSizeLine(p);
            for (const EdgeGroove& g : EdgeGrooves(p)) {
                const std::string off = OffAsked(p, g, *asked);
                if (off.empty()) {
                    why.clear();
                    break;
                }
                why = "its edge groove " + off + ", where " + AskedText(*asked);
                row = ProgramLine(p, g.line);
            }
            if (!why.empty())
                found.push_back({c.name, p.Name(), row, why});
        }
    }
    return found;
}

// The cuts of a program's sample template that give their size as "width X depth".
std::vector<Finding> EveryCutOfASize(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const road::Program& p : c.programs) {
            std::istringstream in(p.text);
            int n = 0;
            for (std::string line; std::getline(in, line);) {
                ++n;
                for (const char* cut : {"(EDGE GROOVE ", "(GROOVE ", "(RABBET ", "(MITRE ", "(CHAMFER ", "(POCKET "}) {
                    const std::string head(cut);
                    if (line.rfind(head, 0) != 0)
                        continue;
                    std::istringstream words(line.substr(head.size()));
                    double width = 0, depth = 0;
                    std::string x;
                    std::string name = head.substr(1, head.size() - 2);
                    std::transform(name.begin(), name.end(), name.begin(),
                                   [](unsigned char ch) { return char(std::tolower(ch)); });
                    if (!(words >> width >> x >> depth) || x != "X" || !(width > 0) || !(depth > 0))
                        found.push_back({c.name, p.Name(), ProgramLine(p, n),
                                         (name[0] == 'e' ? "an " : "a ") + name + " of no size"});
                    break;
                }
            }
        }
    return found;
}

}  // namespace

const std::vector<Rule>& PanelGrooveRules()
{
    static const std::vector<Rule> rules = {
        {"FrameMemberGroovedForItsPanel",
         "a front's frame member is grooved by its program where the drawing lets its panel in: into its inner "
         "edge as deep, across its thickness as wide and where, along it as far",
         FrameMemberGroovedForItsPanel},
        {"EveryCutOfASize",
         "every groove, edge groove, rabbet, mitre, chamfer and pocket of a program has a width and a depth",
         EveryCutOfASize},
    };
    return rules;
}

}  // namespace workshop
