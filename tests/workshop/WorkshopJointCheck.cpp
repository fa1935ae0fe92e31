// The rules of the joints: what a cabinet's own fittings list counts of cam connectors, their bolts and
// sockets, wooden pins and levellers is drilled in the cabinet's NC programs, in both boards a fitting joins. The articles
// are told apart by the catalogue's tables (by their order numbers, as the list shows them), and their
// drillings by the catalogue's sizes; a joint's two halves are matched by where they lie along it, measured
// from either edge of each board, as either board may be laid out from its other end and two boards of a
// joint need not be as wide (a bottom in front of a back, a plinth support shorter than its plinth).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;
using road::Program;

namespace workshop {

namespace {

constexpr double kTolerance = 0.01;
constexpr int kDepthAxis = 1;  // the cabinet's y, from its front
// A plate's centre from its screw holes, each written to a hundredth, against its leveller's drawn point.
constexpr double kLevellerTolerance = 0.05;

bool Near(double a, double b, double tolerance = kTolerance) { return std::fabs(a - b) <= tolerance; }

// What the catalogue says of an article the list counts, by its table.
struct Article {
    enum Kind { kOther, kCam, kBolt, kPin, kSocket, kLeveller, kPlate } kind = kOther;
    std::string id;
    double diameter = 0, depth = 0;                // a bolt's, pin's or socket's hole; a cam's housing
    double endDepth = 0;                           // how far a bolt reaches into the other board's end
    double passageDiameter = 0, passageDepth = 0;  // a cam's bolt passage through the end of its board
    double housingDistance = 0;                    // the cam's housing from that end
    std::vector<road::Hole> pattern;               // a leveller plate's screw holes about its centre
    std::string symbol;                            // a leveller's or plate's symbol in the fittings library
};

// A drilling pattern of the sample installation: "diameter x y ... depth" rows.
std::vector<road::Hole> Pattern(const fs::path& programFolder, const std::string& name)
{
    std::vector<road::Hole> holes;
    const fs::path file = programFolder / "lindwerk/lw/LW Resources/Fittings/DrillingPatterns" / (name + ".txt");
    if (name.empty() || !fs::exists(file))
        return holes;
    for (const road::Row& r : road::ParseDelimited(ReadFileBytes(file), '\t'))
        if (!r.empty() && !r[0].empty() && r[0][0] != '#')
            holes.push_back({road::Number(road::Cell(r, 1)), road::Number(road::Cell(r, 2)), road::Number(r[0]),
                             road::Number(road::Cell(r, 13)), false, "", ""});
    return holes;
}

// The catalogue's connectors, bolts, pins, sockets, levellers and plates, by order number.
std::map<std::string, Article> Articles(const fs::path& programFolder)
{
    std::map<std::string, Article> byId[7];
    for (const auto& row : CatalogueRows(programFolder, "ConnectorsTech")) {
        Article a;
        a.kind = road::Number(row.at("drilling2")) > 0 ? Article::kCam : Article::kOther;
        a.diameter = road::Number(row.at("face_diameter"));
        a.depth = road::Number(row.at("face_depth"));
        a.passageDiameter = road::Number(row.at("drilling2"));
        a.passageDepth = road::Number(row.at("drilling_depth2"));
        a.housingDistance = road::Number(row.at("drilling_distance"));
        byId[0][row.at("id")] = a;
    }
    for (const auto& row : CatalogueRows(programFolder, "DowelsTech")) {
        Article a;
        a.kind = Article::kBolt;
        a.diameter = road::Number(row.at("vertical_drilling_diameter"));
        a.depth = road::Number(row.at("vertical_drilling_depth"));
        // The catalogue's "horizontal diameter" is read as the bolt's reach into the end it enters.
        a.endDepth = road::Number(row.at("horizontal_drilling_diameter"));
        byId[1][row.at("id")] = a;
    }
    for (const auto& row : CatalogueRows(programFolder, "WoodenPinsTech")) {
        Article a;
        a.kind = Article::kPin;
        a.diameter = road::Number(row.at("diameter"));
        byId[2][row.at("id")] = a;
    }
    for (const auto& row : CatalogueRows(programFolder, "SocketsTech")) {
        Article a;
        a.kind = Article::kSocket;
        a.diameter = road::Number(row.at("diameter"));
        a.depth = road::Number(row.at("drilling_depth"));
        byId[3][row.at("id")] = a;
    }
    for (const auto& row : CatalogueRows(programFolder, "LegLevellersTech")) {
        Article a;
        a.kind = Article::kLeveller;
        a.symbol = row.at("symbol");
        byId[4][row.at("id")] = a;
    }
    for (const auto& row : CatalogueRows(programFolder, "LevellersPlateTech")) {
        Article a;
        a.kind = Article::kPlate;
        a.pattern = Pattern(programFolder, row.at("platetext"));
        a.symbol = row.at("symbol");
        byId[5][row.at("id")] = a;
    }
    const char* const sales[6] = {"ConnectorsSales", "DowelsSales", "WoodenPinsSales", "SocketsSales",
                                  "LegLevellersSales", "LevellersPlateSales"};
    std::map<std::string, Article> byOrder;
    for (int t = 0; t < 6; ++t)
        for (const auto& row : CatalogueRows(programFolder, sales[t])) {
            const auto a = byId[t].find(row.at("id"));
            if (a != byId[t].end() && a->second.kind != Article::kOther) {
                byOrder[row.at("supplier_id")] = a->second;
                byOrder[row.at("supplier_id")].id = row.at("id");
            }
        }
    return byOrder;
}

// The catalogue's word for an article drawn without a symbol of its own.
bool IsNoSymbol(const std::string& name)
{
    std::string upper = name;
    for (char& ch : upper)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return upper.empty() || upper == "IGNORE";
}

const std::map<std::string, Article>& CatalogueOf(const Workshop& w)
{
    static std::map<fs::path, std::map<std::string, Article>> catalogues;
    auto found = catalogues.find(w.programFolder);
    if (found == catalogues.end())
        found = catalogues.emplace(w.programFolder, Articles(w.programFolder)).first;
    return found->second;
}

// A counted article of a cabinet's list with its catalogue row.
struct Counted {
    const Listed* row;
    const Article* article;
};

std::vector<Counted> CountedOf(const Workshop& w, const Cabinet& c, Article::Kind kind)
{
    std::vector<Counted> counted;
    for (const Listed& l : c.listed) {
        const auto a = CatalogueOf(w).find(l.orderNumber);
        if (a != CatalogueOf(w).end() && a->second.kind == kind)
            counted.push_back({&l, &a->second});
    }
    return counted;
}

std::string ListRow(const Counted& c)
{
    return "line " + std::to_string(c.row->line) + ": " + c.row->orderNumber + " " + c.row->description + " " +
           std::to_string(c.row->quantity);
}

// The programs of the carcass: those of no door's or drawer's part (a board's other face too).
std::vector<const Program*> CarcassPrograms(const Cabinet& c)
{
    std::vector<std::string> fronts;
    for (const Board& b : c.boards)
        if (b.front && b.program)
            fronts.push_back(b.program->workpiece + " " + b.program->label);
    std::vector<const Program*> out;
    for (const Program& p : c.programs)
        if (std::find(fronts.begin(), fronts.end(), p.workpiece + " " + p.label) == fronts.end())
            out.push_back(&p);
    return out;
}

// Where a drilling lies along the joint it makes: its distance from an edge of the board, and the
// board's extent along the joint.
struct Along {
    double at = 0, extent = 0;
    const Program* program = nullptr;
    std::vector<double> heights;  // in the cabinet, where known: from the board's lower and upper end
    // In the cabinet along the cabinet's axis the place runs, where the drawing gives the board: a stop
    // between the sides meets the bottom at its own x across the unit, not at a like distance from an end.
    std::vector<std::pair<int, double>> places;
    bool acrossWidth = false;  // `at` runs along the program's y, from the board's front edge
    bool Meets(const Along& o) const
    {
        if (!heights.empty() && !o.heights.empty())
            return std::any_of(heights.begin(), heights.end(), [&](double z) {
                return std::any_of(o.heights.begin(), o.heights.end(), [&](double y) { return Near(z, y); });
            });
        if (!places.empty() && !o.places.empty())
            return std::any_of(places.begin(), places.end(), [&](const std::pair<int, double>& a) {
                return std::any_of(o.places.begin(), o.places.end(), [&](const std::pair<int, double>& b) {
                    return a.first == b.first && Near(a.second, b.second);
                });
            });
        return Near(at, o.at) || Near(extent - at, o.extent - o.at) || Near(at, o.extent - o.at) ||
               Near(extent - at, o.at);
    }
};

// A face hole at a board's end or across its face: across the board's width. One by a long edge, nearer it
// than the board is thick and farther from both ends (a nailer's bolt under the top, at the nailer's middle
// by the top's back edge): along the board's length.
Along AlongFace(const Program& p, const road::Hole& h)
{
    const double fromEdge = std::min(h.y, p.y - h.y), fromEnd = std::min(h.x, p.x - h.x);
    if (fromEdge < p.thickness && fromEnd > p.thickness)
        return {h.x, p.x, &p, {}, {}};
    return {h.y, p.y, &p, {}, {}, true};
}
// A drilling into an end: along that end.
Along AlongEdge(const Program& p, const road::EdgeHole& e)
{
    return e.from == "links" || e.from == "rechts" ? Along{e.y, p.y, &p, {}, {}, true} : Along{e.x, p.x, &p, {}, {}};
}

// A carcass board's place taken in the cabinet, on each axis the board's extent runs along, where the drawing
// makes the board by its program (or by the main program of the face a back-side program drills: a stretcher
// set back from the front has its cams there); unchanged where the drawing gives no board. Across the
// cabinet's depth a program's y counts from the board's front edge, so the place is taken from that end
// alone (a partition short of the back meets the top 50 from its own back, not 50 from the top's); along
// the other axes either end, as a board may be programmed from either face.
Along InCabinet(Along a, const Cabinet& c)
{
    const auto faceOf = [&a](const Program* p) {
        return p == a.program || (p && a.program && a.program->backSide && !p->backSide && !p->label.empty() &&
                                  p->label == a.program->label && p->unit == a.program->unit);
    };
    for (const Board& b : c.boards)
        if (!b.front && faceOf(b.program) && !b.box.Empty())
            for (int axis = 0; axis < 3; ++axis)
                if (Near(b.box.Size(axis), a.extent)) {
                    a.places.emplace_back(axis, b.box.min[axis] + a.at);
                    if (axis != kDepthAxis || !a.acrossWidth)
                        a.places.emplace_back(axis, b.box.max[axis] - a.at);
                }
    return a;
}

bool IsPassage(const std::vector<Counted>& cams, const road::EdgeHole& e)
{
    return std::any_of(cams.begin(), cams.end(), [&](const Counted& c) {
        return Near(e.diameter, c.article->passageDiameter) && Near(e.depth, c.article->passageDepth);
    });
}

// The drillings of either half of a joint that the other half lacks, each with its board's program and
// where it lies from its board's edge ("60 of 560").
std::vector<std::pair<const Program*, std::string>> Unmatched(const std::vector<Along>& a, const std::vector<Along>& b)
{
    // The most halves paired one to one: a half taken first may meet another joint's half at the same distance
    // from the other end (a nailer's bolt 50 from the bottom's end, a partition's dowel 50 from its front), so
    // a half paired earlier gives way where it can pair elsewhere.
    std::vector<int> partner(b.size(), -1);
    std::vector<bool> seen;
    const std::function<bool(size_t)> pair = [&](size_t i) {
        for (size_t k = 0; k < b.size(); ++k) {
            if (seen[k] || !a[i].Meets(b[k]))
                continue;
            seen[k] = true;
            if (partner[k] < 0 || pair(size_t(partner[k]))) {
                partner[k] = int(i);
                return true;
            }
        }
        return false;
    };
    std::vector<std::pair<const Program*, std::string>> alone;
    for (size_t i = 0; i < a.size(); ++i) {
        seen.assign(b.size(), false);
        if (!pair(i))
            alone.emplace_back(a[i].program, Number(a[i].at) + " of " + Number(a[i].extent));
    }
    for (size_t k = 0; k < b.size(); ++k)
        if (partner[k] < 0)
            alone.emplace_back(b[k].program, Number(b[k].at) + " of " + Number(b[k].extent));
    return alone;
}

// Each cam the list counts has its housing in the face of one board and its bolt's passage into that
// board's end.
std::vector<Finding> EveryCountedCamHousedWithItsPassage(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        // The list the rules count from: a cabinet with programs has one.
        if (c.listFile.empty() && !c.programs.empty())
            found.push_back({c.name, "Lists/Cabinets", "-", "no fittings list of the cabinet"});
        const std::vector<Counted> cams = CountedOf(w, c, Article::kCam);
        std::vector<const Article*> kinds;
        for (const Counted& cam : cams)
            if (std::none_of(kinds.begin(), kinds.end(), [&](const Article* k) {
                    return Near(k->diameter, cam.article->diameter) && Near(k->depth, cam.article->depth);
                }))
                kinds.push_back(cam.article);
        for (const Article* k : kinds) {
            int counted = 0, housings = 0, passages = 0;
            std::string rows;
            for (const Counted& cam : cams)
                if (Near(cam.article->diameter, k->diameter) && Near(cam.article->depth, k->depth)) {
                    counted += cam.row->quantity;
                    rows += (rows.empty() ? "" : "; ") + ListRow(cam);
                }
            for (const Program* p : CarcassPrograms(c)) {
                for (const road::Hole& h : p->holes)
                    housings += !h.grid && Near(h.diameter, k->diameter) && Near(h.depth, k->depth) ? 1 : 0;
                for (const road::EdgeHole& e : p->edges)
                    passages += Near(e.diameter, k->passageDiameter) && Near(e.depth, k->passageDepth) ? 1 : 0;
            }
            // Each passage meets its housing, the catalogue's distance in from the board's end.
            for (const Program* p : CarcassPrograms(c))
                for (const road::EdgeHole& e : p->edges) {
                    if (!Near(e.diameter, k->passageDiameter) || !Near(e.depth, k->passageDepth))
                        continue;
                    const bool acrossX = e.from == "links" || e.from == "rechts";
                    const bool housed = std::any_of(p->holes.begin(), p->holes.end(), [&](const road::Hole& h) {
                        return Near(h.diameter, k->diameter) &&
                               (acrossX ? Near(std::fabs(h.x - e.x), k->housingDistance) && Near(h.y, e.y)
                                        : Near(std::fabs(h.y - e.y), k->housingDistance) && Near(h.x, e.x));
                    });
                    if (!housed)
                        found.push_back({c.name, p->Name(), "-",
                                         "a bolt passage into the end at x " + Number(e.x) + " y " + Number(e.y) +
                                             " without its cam's housing " + Number(k->housingDistance) + " in"});
                }
            if (housings != counted || passages != counted)
                found.push_back({c.name, c.listFile, rows,
                                 std::to_string(counted) + " cams counted; " + std::to_string(housings) +
                                     " housings D" + Number(k->diameter) + " " + Number(k->depth) + " deep and " +
                                     std::to_string(passages) + " passages D" + Number(k->passageDiameter) + " " +
                                     Number(k->passageDepth) + " deep drilled"});
        }
    }
    return found;
}

bool IsSocketHole(const std::vector<Counted>& sockets, const road::Hole& h)
{
    return !h.grid && std::any_of(sockets.begin(), sockets.end(), [&](const Counted& s) {
        return Near(h.diameter, s.article->diameter) && Near(h.depth, s.article->depth);
    });
}

// A bolt with no cam: its own drilling into the end of the board it enters, as deep as it reaches.
bool IsBoltEnd(const std::vector<Counted>& bolts, const road::EdgeHole& e)
{
    return std::any_of(bolts.begin(), bolts.end(), [&](const Counted& b) {
        return Near(e.diameter, b.article->diameter) && Near(e.depth, b.article->endDepth);
    });
}

// Each bolt the list counts has its hole (or the socket it screws into) in the face of the board it joins to
// the cam's board, where along the joint the cam's passage lies, or, with no cam, its own drilling into the
// other board's end.
std::vector<Finding> EveryCountedBoltInTheBoardItJoins(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const std::vector<Counted> bolts = CountedOf(w, c, Article::kBolt);
        if (bolts.empty())
            continue;
        const std::vector<Counted> cams = CountedOf(w, c, Article::kCam), sockets = CountedOf(w, c, Article::kSocket);
        int counted = 0;
        std::string rows;
        for (const Counted& b : bolts) {
            counted += b.row->quantity;
            rows += (rows.empty() ? "" : "; ") + ListRow(b);
        }
        std::vector<Along> holes, partners;
        for (const Program* p : CarcassPrograms(c)) {
            for (const road::Hole& h : p->holes) {
                if (h.grid)
                    continue;
                if (std::any_of(bolts.begin(), bolts.end(), [&](const Counted& b) {
                        return Near(h.diameter, b.article->diameter) && Near(h.depth, b.article->depth);
                    }) || IsSocketHole(sockets, h))
                    holes.push_back(InCabinet(AlongFace(*p, h), c));
            }
            for (const road::EdgeHole& e : p->edges)
                if (IsPassage(cams, e) || IsBoltEnd(bolts, e))
                    partners.push_back(InCabinet(AlongEdge(*p, e), c));
        }
        const Article& a = *bolts.front().article;
        if (int(holes.size()) != counted)
            found.push_back({c.name, c.listFile, rows,
                             std::to_string(counted) + " bolts counted; " + std::to_string(holes.size()) +
                                 " bolt holes D" + Number(a.diameter) + " " + Number(a.depth) + " deep" +
                                 (sockets.empty() ? "" : " or sockets' holes") + " drilled"});
        for (const auto& [p, at] : Unmatched(holes, partners))
            found.push_back({c.name, p->Name(), "-",
                             "a bolt's half of a joint at " + at + " without its other half (" + rows + ")"});
    }
    return found;
}

// Each socket the list counts has its hole in a board's face, where a bolt's other half lies along the joint
// (the cam's passage, or the bolt's own drilling into the other board's end); the bolts' rule pairs them.
std::vector<Finding> EveryCountedSocketDrilled(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const std::vector<Counted> sockets = CountedOf(w, c, Article::kSocket);
        if (sockets.empty())
            continue;
        int counted = 0, drilled = 0;
        std::string rows;
        for (const Counted& s : sockets) {
            counted += s.row->quantity;
            rows += (rows.empty() ? "" : "; ") + ListRow(s);
        }
        for (const Program* p : CarcassPrograms(c))
            for (const road::Hole& h : p->holes)
                drilled += IsSocketHole(sockets, h) ? 1 : 0;
        if (drilled != counted) {
            const Article& a = *sockets.front().article;
            found.push_back({c.name, c.listFile, rows,
                             std::to_string(counted) + " sockets counted; " + std::to_string(drilled) + " holes D" +
                                 Number(a.diameter) + " " + Number(a.depth) + " deep drilled"});
        }
    }
    return found;
}

// The width of a drawer front standing in the box (its depth is the front's thickness).
double FrontWidth(const Box& b) { return std::max(b.Size(0), b.Size(1)); }

// Where a drawer's part of the drawing stands, whose program it is; none for the carcass's and the doors'
// parts. A member of a framed front's object has no extents of its own: a stile as high as the front, or a
// rail as wide as it, stands where the front does.
std::optional<Box> DrawerBoardOf(const Cabinet& c, const Program* p)
{
    for (const Board& b : c.boards) {
        if (!b.front || b.drawer < 0 || b.program != p)
            continue;
        if (!b.box.Empty())
            return b.box;
        const auto frame = c.drawerFrames.find(b.drawer);
        if (frame == c.drawerFrames.end() || frame->second.box.Empty())
            continue;
        const Box& front = frame->second.box;
        const double longest = std::max(p->x, p->y);
        if (Near(longest, front.Size(2)) || Near(longest, FrontWidth(front)))
            return front;
    }
    return std::nullopt;
}

// A drawer's pins join boards of unlike extents (a box side's end on the drawer front's face): their places
// are taken as heights in the cabinet, from whichever end of its board the program counts them.
Along InCabinetHeight(Along a, const Box& b)
{
    a.heights = {b.min[2] + a.at, b.max[2] - a.at};
    return a;
}

// A drawer part's face hole as a height in the cabinet: along the program's axis that runs up the part as it
// stands (a framed front's rail, its members stopping at the rails that run through, lies across the front
// with its width upright: the box side's pins are drilled across it).
Along FaceInCabinetHeight(const Program& p, const road::Hole& h, const Box& b)
{
    const double up = b.Size(2);
    if (Near(p.x, up) && !Near(p.y, up))
        return InCabinetHeight({h.x, p.x, &p, {}, {}}, b);
    if (Near(p.y, up) && !Near(p.x, up))
        return InCabinetHeight({h.y, p.y, &p, {}, {}}, b);
    // A rail of a framed front's object runs its whole width at its top or its bottom edge: the hole stands
    // across the rail, from whichever of its edges the program counts.
    const double width = FrontWidth(b);
    if (Near(p.x, width) != Near(p.y, width) && std::min(p.x, p.y) < up) {
        const double across = Near(p.y, width) ? h.x : h.y, rail = std::min(p.x, p.y);
        Along a{across, rail, &p, {}, {}};
        a.heights = {b.min[2] + across, b.min[2] + rail - across, b.max[2] - across, b.max[2] - rail + across};
        return a;
    }
    return InCabinetHeight(AlongFace(p, h), b);
}

// Each wooden pin the list counts has its hole in the face of one board and in the end of the other, at the
// same place along their joint: the carcass's and the drawer boxes' pins (a drawer's front takes its box's).
std::vector<Finding> EveryCountedPinInBothBoards(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const std::vector<Counted> cams = CountedOf(w, c, Article::kCam);
        std::vector<const Program*> programs = CarcassPrograms(c);
        for (const Program& p : c.programs)
            if (DrawerBoardOf(c, &p))
                programs.push_back(&p);
        for (const Counted& pin : CountedOf(w, c, Article::kPin)) {
            std::vector<Along> faces, ends;
            for (const Program* p : programs) {
                const std::optional<Box> drawer = DrawerBoardOf(c, p);
                for (const road::Hole& h : p->holes)
                    if (!h.grid && Near(h.diameter, pin.article->diameter))
                        faces.push_back(drawer ? FaceInCabinetHeight(*p, h, *drawer) : AlongFace(*p, h));
                for (const road::EdgeHole& e : p->edges)
                    if (Near(e.diameter, pin.article->diameter) && !IsPassage(cams, e))
                        ends.push_back(drawer ? InCabinetHeight(AlongEdge(*p, e), *drawer) : AlongEdge(*p, e));
            }
            const int counted = pin.row->quantity;
            if (int(faces.size()) != counted || int(ends.size()) != counted)
                found.push_back({c.name, c.listFile, ListRow(pin),
                                 std::to_string(counted) + " pins counted; " + std::to_string(faces.size()) +
                                     " holes D" + Number(pin.article->diameter) + " in a face and " +
                                     std::to_string(ends.size()) + " in an end drilled"});
            for (const auto& [p, at] : Unmatched(faces, ends))
                found.push_back({c.name, p->Name(), "-",
                                 "a wooden pin's hole at " + at + " without its other half (" + ListRow(pin) + ")"});
        }
    }
    return found;
}

// Each leveller the list counts stands on a plate the list counts too, and the plate's screw holes are
// drilled into the board above it where the drawing stands the leveller.
std::vector<Finding> EveryCountedLevellerOnADrilledPlate(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const std::vector<Counted> levellers = CountedOf(w, c, Article::kLeveller), plates = CountedOf(w, c, Article::kPlate);
        if (levellers.empty())
            continue;
        int counted = 0, platesCounted = 0;
        std::string rows;
        for (const Counted& l : levellers) {
            counted += l.row->quantity;
            rows += (rows.empty() ? "" : "; ") + ListRow(l);
        }
        for (const Counted& p : plates)
            platesCounted += p.row->quantity;
        if (platesCounted != counted) {
            found.push_back({c.name, c.listFile, rows,
                             std::to_string(counted) + " levellers counted on " + std::to_string(platesCounted) + " plates"});
            continue;
        }
        // The drawing's levellers, where they stand under the carcass. A leveller the catalogue gives no
        // symbol ("IGNORE") is drawn by its plate alone, placed where the leveller stands.
        std::vector<std::string> levellerSymbols;
        for (const Counted& l : levellers)
            if (!IsNoSymbol(l.article->symbol))
                levellerSymbols.push_back(l.article->symbol);
        if (levellerSymbols.empty())
            for (const Counted& p : plates)
                levellerSymbols.push_back(p.article->symbol);
        std::vector<Point> standing;
        for (const Fitting& s : c.symbols)
            if (std::find(levellerSymbols.begin(), levellerSymbols.end(), s.article) != levellerSymbols.end())
                standing.push_back(s.at);
        for (const Counted& plate : plates) {
            const std::vector<road::Hole>& pattern = plate.article->pattern;
            if (pattern.empty()) {
                found.push_back({c.name, c.listFile, ListRow(plate), "the plate " + plate.article->id + " has no drilling pattern"});
                continue;
            }
            // The plates' centres on the board whose programs drill them: the middle of each group of the
            // pattern's holes.
            int drilled = 0;
            std::vector<std::pair<double, double>> centres;
            const Program* board = nullptr;
            for (const Program* p : CarcassPrograms(c)) {
                std::vector<const road::Hole*> holes;
                for (const road::Hole& h : p->holes)
                    if (!h.grid && Near(h.diameter, pattern.front().diameter) && Near(h.depth, pattern.front().depth))
                        holes.push_back(&h);
                if (holes.empty())
                    continue;
                board = p;
                drilled += int(holes.size());
                for (size_t i = 0; i + pattern.size() <= holes.size(); i += pattern.size()) {
                    double x = 0, y = 0;
                    for (size_t k = 0; k < pattern.size(); ++k)
                        x += holes[i + k]->x, y += holes[i + k]->y;
                    centres.emplace_back(x / double(pattern.size()), y / double(pattern.size()));
                }
            }
            const int expected = plate.row->quantity * int(pattern.size());
            if (drilled != expected) {
                found.push_back({c.name, c.listFile, ListRow(plate),
                                 std::to_string(plate.row->quantity) + " plates of " + std::to_string(pattern.size()) +
                                     " screw holes D" + Number(pattern.front().diameter) + " counted; " +
                                     std::to_string(drilled) + " drilled"});
                continue;
            }
            // Where the plates lie against where the levellers stand, each from the nearer edges of the board.
            const Board* above = nullptr;
            for (const Board& b : c.boards)
                if (!b.box.Empty() && (b.description.empty() ? b.className : b.description) == board->workpiece &&
                    ((Near(b.length, board->x, 0.05) && Near(b.width, board->y, 0.05)) ||
                     (Near(b.width, board->x, 0.05) && Near(b.length, board->y, 0.05))))
                    above = &b;
            if (!above) {
                found.push_back({c.name, board->Name(), "-", "the drawing has no board " + board->workpiece});
                continue;
            }
            // The program may lay the board across the drawing's axes (an L unit's bottom, 923 along the
            // program's x where the drawing has it along y): the levellers are taken in the program's axes.
            const double l = above->box.Size(0), d = above->box.Size(1);
            const bool alongX = Near(board->x, l, 0.5) && Near(board->y, d, 0.5);
            const bool acrossX = Near(board->x, d, 0.5) && Near(board->y, l, 0.5);
            // Compared unrounded: the program writes hundredths (233.50 for a leveller drawn at 233.496),
            // and a rounding to whole millimetres on each side splits such a pair across a half.
            using At = std::pair<double, double>;
            std::vector<At> plateAt, levellerAt, levellerAcross;
            for (const auto& [x, y] : centres)
                plateAt.emplace_back(std::min(x, board->x - x), std::min(y, board->y - y));
            for (const Point& s : standing) {
                const double x = s.x - above->box.min[0], y = s.y - above->box.min[1];
                const double nearX = std::min(x, l - x), nearY = std::min(y, d - y);
                levellerAt.emplace_back(nearX, nearY);
                levellerAcross.emplace_back(nearY, nearX);
            }
            std::sort(plateAt.begin(), plateAt.end());
            std::sort(levellerAt.begin(), levellerAt.end());
            std::sort(levellerAcross.begin(), levellerAcross.end());
            if (!alongX && acrossX)
                levellerAt = levellerAcross;
            // Each plate on a leveller of its own, within the program's rounding.
            const auto onPlates = [&](const std::vector<At>& levellers) {
                if (levellers.size() != plateAt.size())
                    return false;
                std::vector<bool> taken(levellers.size(), false);
                for (const At& p : plateAt) {
                    size_t i = 0;
                    while (i < levellers.size() &&
                           (taken[i] || !Near(p.first, levellers[i].first, kLevellerTolerance) ||
                            !Near(p.second, levellers[i].second, kLevellerTolerance)))
                        ++i;
                    if (i == levellers.size())
                        return false;
                    taken[i] = true;
                }
                return true;
            };
            if (!onPlates(levellerAt) && !(alongX && acrossX && onPlates(levellerAcross))) {
                std::string text;
                for (const At& v : plateAt)
                    text += (text.empty() ? "" : ", ") + Number(v.first) + "/" + Number(v.second);
                std::string stand;
                for (const At& v : levellerAt)
                    stand += (stand.empty() ? "" : ", ") + Number(v.first) + "/" + Number(v.second);
                found.push_back({c.name, board->Name(), "-",
                                 "plates drilled at " + text + " from the board's nearer edges; the levellers stand at " + stand});
            }
        }
    }
    return found;
}

}  // namespace

bool BoltLine(const Workshop& w, const Cabinet& c, const Program& side, double x, const std::vector<double>& ys)
{
    const std::vector<Counted> bolts = CountedOf(w, c, Article::kBolt);
    if (bolts.empty() || ys.empty())
        return false;
    const std::vector<Counted> cams = CountedOf(w, c, Article::kCam);
    std::vector<Along> halves;  // the other halves: cams' passages and bolts' own drillings into boards' ends
    for (const Program* p : CarcassPrograms(c)) {
        if (p == &side || (!side.label.empty() && p->label == side.label))
            continue;
        for (const road::EdgeHole& e : p->edges)
            if (IsPassage(cams, e) || IsBoltEnd(bolts, e))
                halves.push_back(InCabinet(AlongEdge(*p, e), c));
    }
    return std::all_of(ys.begin(), ys.end(), [&](double y) {
        return std::any_of(side.holes.begin(), side.holes.end(), [&](const road::Hole& h) {
            if (h.grid || !Near(h.x, x) || !Near(h.y, y))
                return false;
            const bool bolt = std::any_of(bolts.begin(), bolts.end(), [&](const Counted& b) {
                return Near(h.diameter, b.article->diameter) && Near(h.depth, b.article->depth);
            });
            const Along at = InCabinet(AlongFace(side, h), c);
            return bolt && std::any_of(halves.begin(), halves.end(), [&](const Along& o) { return at.Meets(o); });
        });
    });
}

// A fixed shelf carries what stands on it and holds the sides apart: it is joined into each end (a cam's
// passage, a dowel or a pin drilled into it), whichever design made it. Its ends lie across the cabinet.
std::vector<Finding> EveryFixedShelfJoinedAtBothEnds(const Workshop& w)
{
    const auto fixed = w.classes.find("Konstruktionsboden");
    std::vector<Finding> found;
    if (fixed == w.classes.end())
        return found;
    for (const Cabinet& c : w.cabinets)
        for (const Board& b : c.boards) {
            if (b.front || b.box.Empty() || b.className != fixed->second)
                continue;
            if (!b.program) {
                found.push_back({c.name, b.className, Number(b.length) + " x " + Number(b.width),
                                 "a fixed shelf without a program: not joined"});
                continue;
            }
            const double across = b.box.Size(0);
            const bool alongX = std::fabs(b.program->x - across) <= std::fabs(b.program->y - across);
            bool first = false, second = false;
            for (const Program* p : ProgramsOf(c, *b.program))
                for (const road::EdgeHole& e : p->edges) {
                    const double at = alongX ? e.x : e.y, length = alongX ? p->x : p->y;
                    first = first || Near(at, 0);
                    second = second || Near(at, length);
                }
            if (!first || !second)
                found.push_back({c.name, b.program->Name(), "edges",
                                 std::string("a fixed shelf ") + Number(across) + " across joined " +
                                     (first || second ? "at one end only" : "at neither end") +
                                     ": no cam's passage, dowel or pin drilled into " +
                                     (first || second ? "the other" : "either")});
        }
    return found;
}

const std::vector<Rule>& JointRules()
{
    static const std::vector<Rule> rules = {
        {"EveryCountedCamHousedWithItsPassage",
         "every cam connector the cabinet's list counts housed in a board's face with its bolt's passage into the "
         "board's end",
         EveryCountedCamHousedWithItsPassage},
        {"EveryCountedBoltInTheBoardItJoins",
         "every bolt the cabinet's list counts drilled (or its socket) into the board it joins, where its cam's "
         "passage or its own drilling into the other board's end lies",
         EveryCountedBoltInTheBoardItJoins},
        {"EveryCountedSocketDrilled", "every socket the cabinet's list counts drilled into a board's face",
         EveryCountedSocketDrilled},
        {"EveryCountedPinInBothBoards",
         "every wooden pin the cabinet's list counts drilled in one board's face and the other's end, at the same place",
         EveryCountedPinInBothBoards},
        {"EveryCountedLevellerOnADrilledPlate",
         "every leveller the cabinet's list counts on a plate of its own whose screw holes are drilled where it stands",
         EveryCountedLevellerOnADrilledPlate},
        {"EveryFixedShelfJoinedAtBothEnds",
         "every fixed shelf, whichever design made it, joined into both its ends by a cam's passage, a dowel or a pin",
         EveryFixedShelfJoinedAtBothEnds},
    };
    return rules;
}

}  // namespace workshop
