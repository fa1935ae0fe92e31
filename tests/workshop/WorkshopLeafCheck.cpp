// The rules of a leaf's own kind: a flap hinged at its top or bottom, a framed door's filling, the drawers
// behind a door. Each holds what the drawing shows of the leaf against what its design, its hinges and its
// door ask.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace workshop {

namespace {

constexpr double kTolerance = 0.05;
// A material record's fields: its board article and the part kind it is the material of.
constexpr size_t kMaterialArticleAt = 54, kMaterialPartKindAt = 742;

bool Near(double a, double b, double tolerance = kTolerance) { return std::fabs(a - b) <= tolerance; }

// What a cabinet's own records say of its fronts: the board its material set gives each part kind, and its
// front code.
struct CabinetRecords {
    std::map<int, std::string> boards;
    std::string frontCode;
};

std::string PayloadOf(const std::string& line)
{
    const size_t at = line.find(" payload=");
    return at == std::string::npos ? std::string() : road::FromHex(line.substr(at + 9));
}

std::string TextAt(const std::string& bytes, size_t offset, size_t size)
{
    if (offset >= bytes.size())
        return {};
    return std::string(bytes.c_str() + offset, strnlen(bytes.c_str() + offset, std::min(size, bytes.size() - offset)));
}

// The records of every cabinet of the drawing dump, by cabinet name (each cabinet's records follow its
// BOXX record, which names it).
std::map<std::string, CabinetRecords> ReadCabinetRecords(const Workshop& w)
{
    std::map<std::string, CabinetRecords> cabinets;
    std::istringstream in(ReadFileBytes(w.folder / (w.kitchen + "-dump.txt")));
    CabinetRecords* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.find(" record=") == std::string::npos)
            continue;
        if (line.find(" record=BOXX/") != std::string::npos) {
            current = &cabinets[TextAt(PayloadOf(line), 54, 32)];
        } else if (current && line.find(" record=MTPL/") != std::string::npos) {
            const std::string bytes = PayloadOf(line);
            if (bytes.size() > kMaterialPartKindAt + 1)
                current->boards[(static_cast<unsigned char>(bytes[kMaterialPartKindAt]) << 8) |
                                static_cast<unsigned char>(bytes[kMaterialPartKindAt + 1])] =
                    TextAt(bytes, kMaterialArticleAt, 50);
        } else if (current && line.find(" record=FACO/") != std::string::npos) {
            const std::string bytes = PayloadOf(line);
            current->frontCode = bytes.size() > 54 ? TextAt(bytes, 54, bytes.size() - 54) : std::string();
        }
    }
    return cabinets;
}

bool Overlap(const Box& a, const Box& b, int axis)
{
    return a.min[axis] < b.max[axis] - 1 && a.max[axis] > b.min[axis] + 1;
}

// The thickest board of a door: its leaf's (a framed door's frame).
double LeafThickness(const Cabinet& c, int door)
{
    double t = 0;
    for (const Board& b : c.boards)
        if (b.door == door)
            t = std::max(t, b.thickness);
    return t;
}

// A door drawn closed: its leaf no deeper than its boards are thick (an open leaf stands turned out of the front).
bool DrawnClosed(const Cabinet& c, const Door& d)
{
    return !d.box.Empty() && d.box.Size(1) <= LeafThickness(c, d.number - 1) + kTolerance;
}

// The hinge side of each leaf its front code lays out, in the order of its doors ('l', 'r', 'o' top, 'u'
// bottom): a door's "T <type> <preset> (<sizes>) <state> <side>", opening its element's bracket, a double door's
// (state 2) leaves left and right.
std::vector<char> LeafSides(const std::string& frontCode)
{
    static const std::regex door(R"((?:^|[\s(])T[OP3]? (?:as|gs|si|sa|zs|b[az] \d+|c[az] \d+) [UN]DP (?:\([^)]*\) )?(\d) (ob|re|un|li) )");
    std::vector<char> sides;
    for (auto m = std::sregex_iterator(frontCode.begin(), frontCode.end(), door); m != std::sregex_iterator(); ++m) {
        if ((*m)[1] == "2") {
            sides.push_back('l');
            sides.push_back('r');
            continue;
        }
        const std::string side = (*m)[2];
        sides.push_back(side == "ob" ? 'o' : side == "un" ? 'u' : side == "re" ? 'r' : 'l');
    }
    return sides;
}

// A leaf hinged at its top or bottom ('o', 'u'): by its front code, else by its drawn hinges, all at one height
// in the half of the leaf toward that edge; 0 for a leaf hinged at a side.
char FlapEdge(const Cabinet& c, const Door& d, const std::vector<char>& sides)
{
    if (sides.size() == c.doors.size() && size_t(d.number) <= sides.size()) {
        const char s = sides[size_t(d.number - 1)];
        return s == 'o' || s == 'u' ? s : 0;
    }
    if (!HingedAtTopOrBottom(d) || d.box.Empty())
        return 0;
    return d.hinges.front().at.z > (d.box.min[2] + d.box.max[2]) / 2 ? 'o' : 'u';
}

void Add(Box& to, const Box& b)
{
    to.Add({b.min[0], b.min[1], b.min[2]});
    to.Add({b.max[0], b.max[1], b.max[2]});
}

// A leaf hinged at its top or bottom hangs on its hinges along that edge: a cup per hinge its width asks (2, and
// one more above each of 900, 1600 and 2000), on one line the catalogue's cup distance in from the edge, at the
// drawing's hinges, each with a plate punched at its place along the board the edge closes (the carcass top
// over a flap hinged at its top); its handle on the half of the edge that opens.
std::vector<Finding> FlapDrilledOnItsHingeEdge(const Workshop& w)
{
    const std::map<std::string, CabinetRecords> records = ReadCabinetRecords(w);
    const std::set<std::string> across = {ClassOf(w, "KbodenT"), ClassOf(w, "KbodenB"), ClassOf(w, "Fachboden"),
                                          ClassOf(w, "Konstruktionsboden")};
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const auto r = records.find(c.name);
        const std::vector<char> sides = r == records.end() ? std::vector<char>() : LeafSides(r->second.frontCode);
        for (const Door& d : c.doors) {
            const char edge = FlapEdge(c, d, sides);
            if (!edge)
                continue;
            const std::string where = edge == 'o' ? "top" : "bottom";
            const road::Program* p = d.Main();
            if (!p) {
                found.push_back({c.name, d.Name(), "-", "no NC program of the flap"});
                continue;
            }
            const std::string part = d.Name() + " " + p->Name();
            const std::vector<const road::Drilling*> cups = p->Cups();
            // The flap's width: its drawn extent across the cabinet; for a flap drawn open (turned, no extent in
            // the cabinet's frame) the program's length along which its cups lie apart.
            double width = d.box.Empty() ? std::max(p->x, p->y) : d.box.Size(0);
            if (d.box.Empty() && cups.size() >= 2)
                width = std::fabs(cups[0]->x - cups[1]->x) >= std::fabs(cups[0]->y - cups[1]->y) ? p->x : p->y;
            const int asked = HingesForHeight(width);
            // The program's axis along the flap's width, and its cups' coordinate across it.
            const int along = std::fabs(p->x - width) <= std::fabs(p->y - width) ? 0 : 1;
            const double extent = along == 0 ? p->y : p->x;
            const auto acrossOf = [along](const road::Drilling& h) { return along == 0 ? h.y : h.x; };
            const auto alongOf = [along](const road::Drilling& h) { return along == 0 ? h.x : h.y; };
            if (int(cups.size()) != asked || cups.size() != d.hinges.size())
                found.push_back({c.name, part, "-",
                                 std::to_string(cups.size()) + " cups on a flap " + Number(width) + " wide hinged at its " +
                                     where + ", " + std::to_string(asked) + " by its width; the drawing has " +
                                     std::to_string(d.hinges.size()) + " hinges on it"});
            if (cups.empty())
                continue;
            const double line = acrossOf(*cups.front());
            const bool far = line > extent / 2;
            const std::string article = d.hinges.empty() ? std::string() : d.hinges.front().article;
            const auto h = w.hinges.find(article);
            for (const road::Drilling* cup : cups) {
                const double in = far ? extent - acrossOf(*cup) : acrossOf(*cup);
                if (!Near(acrossOf(*cup), line))
                    found.push_back({c.name, part, cup->line, "a cup off the line of the flap's first cup"});
                else if (h != w.hinges.end() &&
                         !std::any_of(h->second.cupDistances.begin(), h->second.cupDistances.end(), [&](double distance) {
                             return Near(in, distance + h->second.cupDiameter / 2);
                         }))
                    found.push_back({c.name, part, cup->line,
                                     "a cup centre " + Number(in) + " from the flap's hinge edge, off " + article +
                                         "'s cup distance"});
                if (h == w.hinges.end())
                    continue;
                // Its pair of fixings along the edge, the catalogue's distance apart, both farther in than the cup.
                int fixings = 0;
                for (const road::Drilling& f : p->drillings) {
                    const double fin = far ? extent - acrossOf(f) : acrossOf(f);
                    if (f.diameter < road::kSmallestCup && !f.through && fin > in && fin - in <= h->second.cupDiameter &&
                        Near(f.depth, h->second.fixingDepth) &&
                        Near(std::fabs(alongOf(f) - alongOf(*cup)), h->second.fixingDistance / 2))
                        ++fixings;
                }
                if (fixings != 2)
                    found.push_back({c.name, part, cup->line,
                                     std::to_string(fixings) + " fixings " + Number(h->second.fixingDistance) +
                                         " apart along the flap's edge beside the cup, 2 by " + article});
            }
            // The drawn hinges at the edge the front hinges the flap on, the cups at their places along it.
            std::map<const Board*, std::vector<double>> plates;  // the hinges' places across the cabinet, by board
            for (const Fitting& hinge : d.hinges) {
                if (!d.box.Empty() && (hinge.at.z > (d.box.min[2] + d.box.max[2]) / 2) != (edge == 'o'))
                    found.push_back({c.name, d.Name(), "drawing",
                                     "a hinge " + Number(hinge.at.z) + " high, off the flap's " + where + " edge"});
                const double x = d.box.Empty() ? 0 : hinge.at.x - d.box.min[0];
                if (!d.box.Empty() && !std::any_of(cups.begin(), cups.end(), [&](const road::Drilling* cup) {
                        return Near(alongOf(*cup), x, 0.5) || Near(alongOf(*cup), width - x, 0.5);
                    }))
                    found.push_back({c.name, part, "-", "no cup at the hinge " + Number(x) + " along the flap"});
                // Its plate on the board the hinge edge closes.
                const Board* board = nullptr;
                for (const Board& b : c.boards) {
                    if (b.front || b.door >= 0 || b.drawer >= 0 || !across.count(b.className) || b.box.Empty() ||
                        hinge.at.x < b.box.min[0] || hinge.at.x > b.box.max[0])
                        continue;
                    // A packing on the board's face at the hinge brings the plate forward by its thickness.
                    const auto packed = [&](const Board& on) {
                        double t = 0;
                        for (const Box& k : c.blocks)
                            if (hinge.at.x >= k.min[0] && hinge.at.x <= k.max[0] &&
                                Near(edge == 'o' ? k.max[2] : k.min[2], edge == 'o' ? on.box.min[2] : on.box.max[2], 0.5))
                                t = std::max(t, k.Size(2));
                        return t;
                    };
                    const double gap =
                        (edge == 'o' ? b.box.min[2] - hinge.at.z : hinge.at.z - b.box.max[2]) - packed(b);
                    const double best = !board ? 1e100
                                        : (edge == 'o' ? board->box.min[2] - hinge.at.z
                                                       : hinge.at.z - board->box.max[2]) -
                                              packed(*board);
                    if (gap > -b.thickness - 40 && gap < 40 && std::fabs(gap) < std::fabs(best))
                        board = &b;
                }
                if (!board || !board->program) {
                    found.push_back({c.name, d.Name(), "drawing",
                                     "no board with a program on the flap's " + where + " edge for its hinge at x " +
                                         Number(hinge.at.x)});
                    continue;
                }
                plates[board].push_back(hinge.at.x);
            }
            // Each board's plates at the hinges' places along it, its program running either way along the board:
            // along the axis as long as the board is wide across the cabinet (a base unit's bottom may be deeper
            // than it is wide), else along its longer one.
            for (const auto& [board, xs] : plates) {
                const road::Program& q = *board->program;
                const double wide = board->box.max[0] - board->box.min[0];
                const bool alongX = Near(q.x, wide, 0.5) != Near(q.y, wide, 0.5) ? Near(q.x, wide, 0.5) : q.x >= q.y;
                const double length = alongX ? q.x : q.y;
                const auto punched = [&](double at) {
                    return std::any_of(q.punches.begin(), q.punches.end(), [&](const road::Drilling& punch) {
                        return Near(alongX ? punch.x : punch.y, at, 0.5);
                    });
                };
                std::vector<double> missing[2];
                for (const double x : xs)
                    for (int way = 0; way < 2; ++way) {
                        const double along = x - board->box.min[0];
                        if (!punched(way == 0 ? along : length - along))
                            missing[way].push_back(along);
                    }
                for (const double along : missing[missing[1].size() < missing[0].size() ? 1 : 0])
                    found.push_back({c.name, q.Name(), "-",
                                     "no plate punched " + Number(along) + " along the board for " + d.Name() +
                                         "'s hinge at x " + Number(along + board->box.min[0]) + " (a flap hinged at its " +
                                         where + ")"});
            }
            // The handle on the edge that opens: its holes in the flap's programs (a framed flap's members'), or in
            // their back sides where the handles are drilled from the front.
            const auto through = [&c](const road::Program& q) {
                std::vector<const road::Drilling*> holes;
                for (const road::Program* face : ProgramsOf(c, q))
                    for (const road::Drilling& hole : face->drillings)
                        if (hole.through)
                            holes.push_back(&hole);
                return holes;
            };
            size_t handleHoles = 0;
            for (const road::Program* q : d.programs)
                handleHoles += through(*q).size();
            if (!d.handle.empty() && handleHoles == 0)
                found.push_back({c.name, part, "-", "no handle holes for the flap's handle " + d.handle});
            // A plain flap's holes lie the farther from its cups' line (its back side sees it from the other face,
            // mirrored along the edge: as far from the line); a framed flap's member on its hinge edge takes none.
            const bool framed = d.programs.size() > 1;
            for (const road::Drilling* hole : through(*p))
                if (framed)
                    found.push_back({c.name, part, hole->line, "a handle hole in the flap's member on its hinge edge"});
                else if (std::fabs(acrossOf(*hole) - line) <= extent / 2)
                    found.push_back({c.name, part, hole->line,
                                     "a handle hole " + Number(std::fabs(acrossOf(*hole) - line)) +
                                         " from the cups' line, on the hinge edge's half of the flap"});
            // A framed flap's handle member in the half of the flap away from its hinges, where the drawing gives
            // its members' places.
            Box all;
            for (const Box& b : d.programBoxes)
                if (!b.Empty())
                    Add(all, b);
            for (const road::Program* q : d.programs) {
                const Box b = d.BoxOf(*q);
                if (!framed || q == p || b.Empty() || all.Empty() || through(*q).empty())
                    continue;
                const double middle = (b.min[2] + b.max[2]) / 2, half = (all.min[2] + all.max[2]) / 2;
                if (edge == 'u' ? middle <= half : middle >= half)
                    found.push_back({c.name, d.Name() + " " + q->Name(), "-",
                                     "the handle on a member " + Number(middle - all.min[2]) + " up the flap " +
                                         Number(all.Size(2)) + " high, on its hinge edge's half"});
            }
        }
    }
    return found;
}

// A board article's material without its thickness ("SP-W16" "SP-W", "EI-19" "EI-").
std::string Family(const std::string& article)
{
    size_t end = article.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(article[end - 1])))
        --end;
    return article.substr(0, end);
}

// A framed door's filling is cut from the board its design's filling group names in the cabinet's material
// set (the front code's "FT <kind> <offset> <groove> <thickness>"), or from that board's material at the
// thickness the design gives it (a design's 16 mm panel in a set of 19 mm oak fillings); it is drawn as deep as
// that board is thick, a raised panel too; and it stands within its frame's thickness: its board's faces between
// the frame's.
std::vector<Finding> DoorFillingOfItsDesignInItsFrame(const Workshop& w)
{
    const std::string filling = ClassOf(w, "Tuer-Fuellung");
    const std::set<std::string> frame = {ClassOf(w, "Tuer-Rahmen-aufrecht"), ClassOf(w, "Tuer-Rahmen-quer")};
    const std::map<std::string, CabinetRecords> records = ReadCabinetRecords(w);
    const std::regex group(R"(FT\s+<(\d+)>\s+\S+\s+\S+\s+([\d.]+))");
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const auto r = records.find(c.name);
        // The boards the cabinet's front code names for its fillings, and each one's material at the
        // thickness named with it.
        std::set<std::string> named;
        std::set<std::pair<std::string, long>> materials;
        if (r != records.end())
            for (auto m = std::sregex_iterator(r->second.frontCode.begin(), r->second.frontCode.end(), group);
                 m != std::sregex_iterator(); ++m)
                if (const auto board = r->second.boards.find(std::stoi((*m)[1])); board != r->second.boards.end()) {
                    named.insert(board->second);
                    materials.insert({Family(board->second), std::lround(std::stod((*m)[2]) * 10)});
                }
        for (const Door& d : c.doors) {
            Box members;
            double thickness = 0;
            for (const Board& b : c.boards)
                if (b.door == d.number - 1 && frame.count(b.className) && !b.box.Empty()) {
                    Add(members, b.box);
                    thickness = std::max(thickness, b.thickness);
                }
            for (const Board& b : c.boards) {
                if (b.door != d.number - 1 || b.className != filling)
                    continue;
                const std::string part = d.Name() + " filling " + b.article;
                if (!named.empty() && !named.count(b.article) &&
                    !materials.count({Family(b.article), std::lround(b.thickness * 10)})) {
                    std::string boards;
                    for (const std::string& n : named)
                        boards += (boards.empty() ? "" : " or ") + n;
                    found.push_back({c.name, part, "drawing",
                                     "a filling " + Number(b.thickness) + " thick cut from " + b.article +
                                         " where its design names " + boards});
                }
                // A leaf drawn closed has its frame's thickness across y.
                if (members.Empty() || b.box.Empty() || members.Size(1) > thickness + kTolerance)
                    continue;
                // A raised panel is shaped out of the board the lists cut: its field is that board's thickness.
                if (std::fabs(b.box.Size(1) - b.thickness) > kTolerance)
                    found.push_back({c.name, part, "drawing",
                                     "a filling drawn " + Number(b.box.Size(1)) + " deep from y " +
                                         Number(b.box.min[1]) + " to " + Number(b.box.max[1]) + " for a board " +
                                         Number(b.thickness) + " thick"});
                const double face = b.box.max[1] - b.thickness;
                const double front = members.min[1] - face, back = b.box.max[1] - members.max[1];
                if (front > kTolerance || back > kTolerance)
                    found.push_back({c.name, part, "drawing",
                                     "a filling board from y " + Number(face) + " to " + Number(b.box.max[1]) +
                                         " in a frame " + Number(thickness) + " thick from y " +
                                         Number(members.min[1]) + " to " + Number(members.max[1]) + ": " +
                                         Number(std::max(front, back)) + " out of its " +
                                         (back > kTolerance ? "back" : "front")});
            }
        }
    }
    return found;
}

// Every piece of a drawer behind a closed door stands behind the door's back face: drawn pulled out, it would
// run through the door.
std::vector<Finding> DrawerBehindAClosedDoorDrawnClosed(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        std::vector<Box> drawers(size_t(c.drawers));
        for (const Board& b : c.boards)
            if (b.drawer >= 0 && !b.box.Empty()) {
                drawers[size_t(b.drawer)].Add({b.box.min[0], b.box.min[1], b.box.min[2]});
                drawers[size_t(b.drawer)].Add({b.box.max[0], b.box.max[1], b.box.max[2]});
            }
        for (const Door& d : c.doors) {
            if (!DrawnClosed(c, d))
                continue;
            for (size_t i = 0; i < drawers.size(); ++i) {
                const Box& b = drawers[i];
                if (b.Empty() || !Overlap(b, d.box, 0) || !Overlap(b, d.box, 2) || b.max[1] <= d.box.max[1])
                    continue;  // beside or in front of the door: not behind it
                if (b.min[1] < d.box.max[1] - kTolerance)
                    found.push_back({c.name, "drawer " + std::to_string(i + 1), "drawing",
                                     "drawn from y " + Number(b.min[1]) + " behind " + d.Name() +
                                         ", closed from y " + Number(d.box.min[1]) + " to " + Number(d.box.max[1]) +
                                         ": pulled " + Number(d.box.max[1] - b.min[1]) + " through the door"});
            }
        }
    }
    return found;
}

std::optional<Point> SlantedFaceUnder(const Cabinet& c, const Fitting& plate);

// The hinge a plate serves: beside a door's hinge at the hinge's height (a flap's, at its place along the flap),
// the nearest one on the hinge's side; with none there, the nearest one behind the leaf on a face slanted in
// plan (a side leaning in carries it inside the hinge edge), whose reach then tells.
const Fitting* PlateOfHinge(const Cabinet& c, const Door& d, const Fitting& hinge, char edge)
{
    const bool flap = edge == 'o' || edge == 'u';
    const int axis = flap ? 2 : 0;
    const Box& leaf = d.Closed();
    const Fitting* best = nullptr;
    const Fitting* behind = nullptr;
    double distance = 1e100, behindDistance = 1e100;
    for (const Fitting& plate : c.plates) {
        if (!Near(flap ? plate.at.x : plate.at.z, flap ? hinge.at.x : hinge.at.z, 1))
            continue;
        const double across = flap ? plate.at.z - hinge.at.z : plate.at.x - hinge.at.x;
        // A plate on the hinge's side of the cup: left of a left-hinged door's cup, under a bottom-hinged flap's.
        if ((edge == 'l' || edge == 'u') ? across > 1 : across < -1) {
            const double at = flap ? plate.at.z : plate.at.x;
            if (!flap && !leaf.Empty() && at >= leaf.min[axis] && at <= leaf.max[axis] &&
                std::fabs(across) < behindDistance && SlantedFaceUnder(c, plate))
                behind = &plate, behindDistance = std::fabs(across);
            continue;
        }
        if (std::fabs(across) < distance)
            best = &plate, distance = std::fabs(across);
    }
    return best ? best : behind;
}

// Whether a point lies on a face of the box across that axis, within the box along the other two.
bool OnAFace(const Box& b, const Point& p, int axis)
{
    const double at[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a)
        if (a != axis && (at[a] < b.min[a] - 0.5 || at[a] > b.max[a] + 0.5))
            return false;
    return Near(at[axis], b.min[axis], 0.5) || Near(at[axis], b.max[axis], 0.5);
}

// Whether a point lies on one of a board's drawn faces: in its plane and within its extent (a side slanted in
// plan has its faces across its box); with `normal`, that face's unit normal.
bool OnABoardFace(const Board& b, const Point& p, Point* normal = nullptr)
{
    for (const std::vector<Point>& face : b.faces) {
        if (face.size() < 3)
            continue;
        const Point& o = face[0];
        Point n{0, 0, 0};
        for (size_t i = 1; i + 1 < face.size(); ++i) {
            const Point u{face[i].x - o.x, face[i].y - o.y, face[i].z - o.z};
            const Point v{face[i + 1].x - o.x, face[i + 1].y - o.y, face[i + 1].z - o.z};
            n = {n.x + u.y * v.z - u.z * v.y, n.y + u.z * v.x - u.x * v.z, n.z + u.x * v.y - u.y * v.x};
        }
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length < 1e-9)
            continue;
        Box extent;
        for (const Point& q : face)
            extent.Add(q);
        const double off = ((p.x - o.x) * n.x + (p.y - o.y) * n.y + (p.z - o.z) * n.z) / length;
        if (std::fabs(off) <= 0.5 && p.x >= extent.min[0] - 0.5 && p.x <= extent.max[0] + 0.5 &&
            p.y >= extent.min[1] - 0.5 && p.y <= extent.max[1] + 0.5 && p.z >= extent.min[2] - 0.5 &&
            p.z <= extent.max[2] + 0.5) {
            if (normal)
                *normal = {n.x / length, n.y / length, n.z / length};
            return true;
        }
    }
    return false;
}

// The normal of the face a plate stands on when that face is slanted in plan (a side leaning inward), none on
// a square face or a packing.
std::optional<Point> SlantedFaceUnder(const Cabinet& c, const Fitting& plate)
{
    constexpr double kSquare = 0.01;
    if (std::any_of(c.blocks.begin(), c.blocks.end(), [&](const Box& b) { return OnAFace(b, plate.at, 0); }))
        return std::nullopt;
    // On a wedge the plate stands on the wedge's face.
    for (const Board& b : c.wedges) {
        Point n;
        if (OnABoardFace(b, plate.at, &n) && std::fabs(n.z) < kSquare && std::fabs(n.y) > kSquare && std::fabs(n.x) > kSquare)
            return n;
    }
    for (const Board& b : c.boards) {
        Point n;
        if (b.front || b.door >= 0 || b.drawer >= 0 || b.box.Empty() || OnAFace(b.box, plate.at, 0) ||
            !OnABoardFace(b, plate.at, &n))
            continue;
        if (std::fabs(n.z) < kSquare && std::fabs(n.y) > kSquare && std::fabs(n.x) > kSquare)
            return n;
    }
    return std::nullopt;
}

}  // namespace

const Board* WedgeUnder(const Cabinet& c, const Fitting& plate, double* angle, Point* foot, Point* footNormal)
{
    for (const Board& wedge : c.wedges) {
        Point top;
        if (!OnABoardFace(wedge, plate.at, &top))
            continue;
        for (const std::vector<Point>& face : wedge.faces) {
            Point middle{0, 0, 0};
            for (const Point& p : face)
                middle = {middle.x + p.x / double(face.size()), middle.y + p.y / double(face.size()),
                          middle.z + p.z / double(face.size())};
            Point n;
            if (!OnABoardFace(wedge, middle, &n) || std::fabs(n.z) > 0.01 || std::fabs(n.x * top.x + n.y * top.y) > 0.999)
                continue;
            const bool onBoard = std::any_of(c.boards.begin(), c.boards.end(), [&](const Board& b) {
                return !b.front && b.door < 0 && b.drawer < 0 && !b.box.Empty() && OnABoardFace(b, middle);
            });
            if (!onBoard)
                continue;
            if (angle)
                *angle = 180 - std::acos(std::clamp(n.x * top.x + n.y * top.y, -1.0, 1.0)) * 180 / M_PI;
            if (foot)
                *foot = middle;
            if (footNormal)
                *footNormal = n;
            return &wedge;
        }
    }
    return nullptr;
}

namespace {

// The corners of a leaf in plan: of its boards' drawn faces, else of its extent.
std::vector<Point> LeafCorners(const Cabinet& c, const Door& d)
{
    std::vector<Point> corners;
    for (const Board& b : c.boards)
        if (b.door == d.number - 1)
            for (const std::vector<Point>& face : b.faces)
                corners.insert(corners.end(), face.begin(), face.end());
    const Box& leaf = d.Closed();
    if (corners.empty() && !leaf.Empty())
        for (const double x : {leaf.min[0], leaf.max[0]})
            for (const double y : {leaf.min[1], leaf.max[1]})
                corners.push_back({x, y, leaf.min[2]});
    return corners;
}

// A door's hinge reaches its plate across the hinge edge by the overlays its group's plates are made for: the
// plate's face, where the plate is screwed on, lies that far behind the door's edge, on a board of the carcass or
// on a packing that brings it there (on a face frame the door's edge lies on the frame's member, in front of
// the opening, and the board the plate is fixed to lies the member's overhang behind it).
// How far behind a leaf's back face its hinge's arm reaches the plate's holes: the 32 mm system's front row, 37
// behind the carcass front where an overlaid door closes on it.
constexpr double kPlateBehindTheDoor = 37;

std::vector<Finding> PlateAtItsHingesReachOnABoardOrPacking(const Workshop& w)
{
    const std::map<std::string, CabinetRecords> records = ReadCabinetRecords(w);
    // A plate off the hole row stands its catalogue offset behind the door's front face.
    std::map<std::string, double> plateOffsets;
    for (const auto& row : CatalogueRows(w.programFolder, "MountingPlatesTech"))
        if (row.count("id") && row.count("offset"))
            plateOffsets[row.at("id")] = road::Number(row.at("offset"));
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const auto r = records.find(c.name);
        const std::vector<char> sides = r == records.end() ? std::vector<char>() : LeafSides(r->second.frontCode);
        for (const Door& d : c.doors) {
            if (d.hinges.empty())
                continue;
            const auto h = w.hinges.find(d.hinges.front().article);
            // A leaf the drawing gives no extent of (a frame door's members) stands closed where its hinges lie
            // along one line just in front of the carcass, its hinge edge the cup distance out from them. Not a
            // leaf drawn open, of boards or a frame object: turned 45 or 90 its cups lie on such a line too.
            const Fitting& first = d.hinges.front();
            const bool closedByHinges =
                d.box.Empty() && d.turnedBox.Empty() && !d.frameOpen && h != w.hinges.end() &&
                !h->second.cupDistances.empty() && first.at.y < 1 && first.at.y > -25 &&
                std::all_of(d.hinges.begin(), d.hinges.end(), [&](const Fitting& f) { return Near(f.at.y, first.at.y, 0.5); });
            if (!DrawnClosed(c, d) && !closedByHinges)
                continue;
            char edge = FlapEdge(c, d, sides);
            const double middle = LeafMiddle(c, d);
            if (!edge)
                edge = first.at.x < middle ? 'l' : 'r';
            const int axis = edge == 'o' || edge == 'u' ? 2 : 0;
            const double cupIn = closedByHinges ? h->second.cupDistances.front() + h->second.cupDiameter / 2 : 0;
            const double line = closedByHinges ? (edge == 'l' ? first.at.x - cupIn
                                                  : edge == 'r' ? first.at.x + cupIn
                                                  : edge == 'u' ? first.at.z - cupIn
                                                                : first.at.z + cupIn)
                                : edge == 'l' ? d.box.min[0]
                                : edge == 'r' ? d.box.max[0]
                                : edge == 'u' ? d.box.min[2]
                                              : d.box.max[2];
            for (const Fitting& hinge : d.hinges) {
                const Fitting* plate = PlateOfHinge(c, d, hinge, edge);
                if (!plate)
                    continue;  // the plates' rules tell
                const double at = axis == 0 ? plate->at.x : plate->at.z;
                // How far the door overlays the plate's face past its hinge edge.
                double reach = edge == 'l' || edge == 'u' ? at - line : line - at;
                const std::string what = "the plate of " + d.Name() + "'s hinge at " + (axis == 0 ? "z " : "x ") +
                                         Number(axis == 0 ? hinge.at.z : hinge.at.x);
                // A plate on a side slanted in plan stands on a face at an angle to the door: the hinge is made
                // for that angle, and the door overlays that face as far as its edge stands past the face's
                // plane, square to it.
                if (const std::optional<Point> n = axis == 0 ? SlantedFaceUnder(c, *plate) : std::nullopt) {
                    const double outward = edge == 'l' ? -1 : 1;
                    // The face's run from the front toward the back, and its angle with the leaf's back face
                    // (which runs from the hinge edge inward).
                    const double runX = n->x > 0 ? -n->y : n->y, runY = std::fabs(n->x);
                    const double angle = std::acos(std::clamp(-outward * runX, -1.0, 1.0)) * 180 / M_PI;
                    constexpr double kAnglePlay = 0.5;
                    if (h != w.hinges.end() && std::fabs(angle - h->second.usageAngle) > kAnglePlay)
                        found.push_back({c.name, d.Name(), "drawing",
                                         what + " stands on a face at " + Number(angle) +
                                             " degrees to the door, where " + hinge.article + " is made for " +
                                             Number(h->second.usageAngle)});
                    // Square to the face, toward the side's outside (away from the carcass's middle).
                    Point away{runY, -runX, 0};
                    if (away.x * outward < 0)
                        away = {-away.x, -away.y, 0};
                    reach = -1e100;
                    for (const Point& q : LeafCorners(c, d))
                        reach = std::max(reach, (q.x - plate->at.x) * away.x + (q.y - plate->at.y) * away.y);
                }
                // The overlays are counted to the door's edge less its gap, which the hinge's adjustment takes.
                constexpr double kPlay = 2;
                // Less than the gap across the depth: a hole's rounding.
                constexpr double kDepthPlay = 1;
                if (h != w.hinges.end() && !h->second.overlays.empty() &&
                    (reach < h->second.overlays.front() - kPlay || reach > h->second.overlays.back() + kPlay))
                    found.push_back({c.name, d.Name(), "drawing",
                                     what + ": its face " + Number(std::fabs(reach)) +
                                         (reach < 0 ? " outside the door's hinge edge" : " inside the door's hinge edge") +
                                         ", where " + hinge.article + "'s plates take a door overlaying them by " +
                                         Number(h->second.overlays.front()) + " to " +
                                         Number(h->second.overlays.back())});
                // Across the depth the arm reaches its plate as far behind the door as on a carcass without a face
                // frame, whatever stands between them (a frame the door overlays): on the front hole row, 37 behind
                // the door's back face, or off the row by the plate's offset behind the door's front face.
                const double back = d.box.max[1];
                const double behind = plate->at.y - back;
                const auto offset = plateOffsets.find(plate->article);
                const double thickness = d.box.Empty() ? 0 : d.box.max[1] - d.box.min[1];
                const double front = back - thickness;
                const bool offRow = offset != plateOffsets.end() && offset->second > 0 && thickness > 0;
                const auto reaches = [&](double from, double wanted) {
                    return plate->at.y - from >= wanted - kDepthPlay && plate->at.y - from <= wanted + kPlay;
                };
                // A leaf the drawing gives no extent of has no back face to measure from.
                if (!d.box.Empty() && !reaches(back, kPlateBehindTheDoor) && !(offRow && reaches(front, offset->second)))
                    found.push_back({c.name, d.Name(), "drawing",
                                     what + ": at y " + Number(plate->at.y) + ", " + Number(behind) +
                                         " behind the door's back face at y " + Number(back) + ", where " +
                                         hinge.article + "'s arm reaches a plate on the front row " +
                                         Number(kPlateBehindTheDoor) + " behind it" +
                                         (offRow ? " and " + plate->article + " " + Number(offset->second) +
                                                       " behind the door's front face at y " + Number(front)
                                                 : std::string())});
                const bool onBoard = std::any_of(c.boards.begin(), c.boards.end(), [&](const Board& b) {
                    return !b.front && b.door < 0 && b.drawer < 0 && !b.box.Empty() &&
                           (OnAFace(b.box, plate->at, axis) || OnABoardFace(b, plate->at));
                });
                const bool onPacking = std::any_of(c.blocks.begin(), c.blocks.end(),
                                                   [&](const Box& b) { return OnAFace(b, plate->at, axis); }) ||
                                       WedgeUnder(c, *plate);
                if (!onBoard && !onPacking)
                    found.push_back({c.name, d.Name(), "drawing",
                                     what + " stands on no board's face nor on a packing, at x " +
                                         Number(plate->at.x) + " y " + Number(plate->at.y) + " z " +
                                         Number(plate->at.z)});
            }
        }
        // The packings are listed, as many as are drawn, under the catalogue's order number of their thickness.
        const std::map<std::string, int> packings = PlatePackings(c);
        if (packings.empty())
            continue;
        std::map<std::string, std::string> orderNumbers;
        for (const auto& row : CatalogueRows(w.programFolder, "MiscellaneousSales"))
            if (row.count("id") && row.count("supplier_id"))
                orderNumbers[row.at("id")] = row.at("supplier_id");
        for (const auto& [article, pieces] : packings) {
            const auto order = orderNumbers.find(article);
            int listed = 0;
            for (const Listed& l : c.listed)
                if (order != orderNumbers.end() && l.orderNumber == order->second)
                    listed += l.quantity;
            if (order == orderNumbers.end())
                found.push_back({c.name, "drawing", article,
                                 std::to_string(pieces) + " plate packings drawn of a thickness the catalogue has none of"});
            else if (listed != pieces)
                found.push_back({c.name, c.listFile.empty() ? std::string("-") : c.listFile, article,
                                 std::to_string(pieces) + " plate packings drawn, " + std::to_string(listed) + " listed"});
        }
    }
    return found;
}

}  // namespace

std::map<std::string, int> PlatePackings(const Cabinet& c)
{
    std::map<std::string, int> packings;
    // A wedge is sold by its angle in whole degrees.
    for (const Fitting& plate : c.plates)
        if (double angle = 0; WedgeUnder(c, plate, &angle))
            ++packings["MI-PW" + Number(std::round(angle))];
    for (const Box& b : c.blocks)
        for (const int axis : {0, 2})
            if (const auto plate = std::find_if(c.plates.begin(), c.plates.end(),
                                                [&](const Fitting& p) { return OnAFace(b, p.at, axis); });
                plate != c.plates.end()) {
                // A block whose far face lies on a side slanted in plan is cut to the slant: one article,
                // whatever its thickness.
                Point far = plate->at;
                far.x = Near(plate->at.x, b.min[0], 0.5) ? b.max[0] : b.min[0];
                const bool onSlant = axis == 0 && std::any_of(c.boards.begin(), c.boards.end(), [&](const Board& board) {
                    return !board.front && board.door < 0 && board.drawer < 0 && OnABoardFace(board, far) &&
                           !OnAFace(board.box, far, 0);
                });
                ++packings[onSlant ? std::string("MI-PB") : "MI-PP" + Number(std::round(b.Size(axis) * 10) / 10)];
                break;
            }
    return packings;
}

bool HingedAtTopOrBottom(const Door& door)
{
    return door.hinges.size() >= 2 && std::all_of(door.hinges.begin(), door.hinges.end(), [&](const Fitting& h) {
               return std::fabs(h.at.z - door.hinges.front().at.z) <= 1;
           });
}

// The middle of a leaf across the cabinet: its drawn box's, else its extent closed (a framed leaf of
// solids, which a pair's right half or a leaf beside a blind front has away from the cabinet's middle), else
// the cabinet's.
double LeafMiddle(const Cabinet& cabinet, const Door& door)
{
    const Box& closed = door.Closed();
    if (closed.Empty())
        return cabinet.width / 2;
    // A leaf standing square to the front has its cups in its back face, which a mitre on an edge takes in to
    // its inner line: they lie on the hinge edge's half of that face.
    Box back;
    bool square = !door.box.Empty();
    for (const Board& b : cabinet.boards)
        if (b.door == door.number - 1)
            for (const std::vector<Point>& face : b.faces)
                for (const Point& q : face) {
                    if (Near(q.y, door.box.max[1], 0.5))
                        back.Add(q);
                    else if (!Near(q.y, door.box.min[1], 0.5))
                        square = false;
                }
    const Box& face = square && !back.Empty() ? back : closed;
    return (face.min[0] + face.max[0]) / 2;
}

const std::vector<Rule>& LeafRules()
{
    static const std::vector<Rule> rules = {
        {"FlapDrilledOnItsHingeEdge",
         "a leaf hinged at its top or bottom is drilled for its hinges on that edge and its handle on the edge that opens",
         FlapDrilledOnItsHingeEdge},
        {"DoorFillingOfItsDesignInItsFrame",
         "a door's filling is on the board or glass its design names, drawn as thick as that board, within its frame's thickness",
         DoorFillingOfItsDesignInItsFrame},
        {"DrawerBehindAClosedDoorDrawnClosed", "a drawer behind a closed door is drawn closed",
         DrawerBehindAClosedDoorDrawnClosed},
        {"PlateAtItsHingesReachOnABoardOrPacking",
         "a hinge's plate stands on a board or a packing at the hinge's reach behind the door's hinge edge",
         PlateAtItsHingesReachOnABoardOrPacking},
    };
    return rules;
}

}  // namespace workshop
