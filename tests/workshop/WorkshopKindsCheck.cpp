// The rules a workshop holds every kind of cabinet to, whatever its shape and fronts: a polygonal unit's
// boards, a framed door's members, a drawer stack, a wardrobe's rail. Each compares what two outputs say of
// one piece (the lists against its NC program, a cup against its plate mark, a listed handle against its
// holes, a piece against its board, a drawn face against a proper outline, a rail against the room between
// the sides, the drawer fronts against the front and their boxes).

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;
using road::Drilling;
using road::Program;

namespace workshop {

namespace {

// The lists round sizes to a tenth of a millimetre, a half up, the programs to a hundredth: the same cut
// may read half a tenth and half a hundredth apart (and 226.75 listed 226.8 lies a hair more than 0.05 off
// in binary).
constexpr double kSizeTolerance = 0.055 + 1e-9;
constexpr double kTolerance = 0.05;
// A plate mark counts for a cup within this much of its height.
constexpr double kMarkTolerance = 0.5;
// A handle hole's rim keeps this much off every edge of a frame member: the members' edges are joints (a
// tenon, a groove, a panel's tongue).
constexpr double kJointClearance = 10;
// A clothes rail is cut this much shorter than the room between its sides at most (its bearings' play).
constexpr double kRailPlay = 10;
// The widest gap between two fronts one above the other, and between the front and the carcass's ends.
constexpr double kFrontGap = 5;

bool Near(double a, double b, double tolerance = kTolerance) { return std::fabs(a - b) <= tolerance; }

std::string Sizes(double l, double w, double t) { return Number(l) + " x " + Number(w) + " x " + Number(t); }

bool SameSize(double l1, double w1, double t1, double l2, double w2, double t2)
{
    return Near(t1, t2, kSizeTolerance) && ((Near(l1, l2, kSizeTolerance) && Near(w1, w2, kSizeTolerance)) ||
                                            (Near(l1, w2, kSizeTolerance) && Near(w1, l2, kSizeTolerance)));
}

road::Table Csv(const fs::path& file, char delimiter)
{
    return fs::exists(file) ? road::ParseDelimited(ReadFileBytes(file), delimiter) : road::Table();
}

// ---- the lists as these rules read them ----

// A listed piece: its unit, part ID, sizes and where the list has it. A cutting-list row of several units
// names the part IDs of all of them together: its piece in each unit is one of those IDs.
struct ListedPiece {
    std::string unit, label, article, material, name, nc, where;
    int banded = -1;  // how many of its edges the list bands, -1 where it does not say
    // The band article on each of edges 1 to 4 (1 and 2 along the listed length, 3 and 4 along its width),
    // empty where bare; a cutting list's codes read as the articles of its edge block.
    std::array<std::string, 4> edges;
    std::set<std::string> labels;
    double length = 0, width = 0, thickness = 0;
    bool grainAcross = false;  // the parts export's "across": length and width exchanged, edges numbered as before
};

std::string ExportName(const Workshop& w) { return w.kitchen + " parts.csv"; }

std::vector<ListedPiece> ExportPieces(const Workshop& w)
{
    std::vector<ListedPiece> pieces;
    const road::Table t = Csv(w.folder / ExportName(w), ';');
    if (t.empty())
        return pieces;
    const road::Row& h = t[0];
    const int nc = road::Column(h, "NC program");
    for (size_t r = 1; r < t.size(); ++r) {
        if (road::IsBlank(t[r]))
            continue;
        const auto cell = [&](const char* title) {
            const int c = road::Column(h, title);
            return c < 0 ? std::string() : road::Cell(t[r], size_t(c));
        };
        ListedPiece p;
        p.unit = cell("Unit"), p.label = cell("Part ID"), p.article = cell("Article"), p.material = cell("Material");
        p.name = cell("Name"), p.nc = nc >= 0 ? road::Cell(t[r], size_t(nc)) : std::string();
        p.length = road::Number(cell("Length")), p.width = road::Number(cell("Width"));
        p.thickness = road::Number(cell("Thickness"));
        p.grainAcross = cell("Grain") == "across";
        p.where = ExportName(w) + " row " + std::to_string(r + 1);
        p.banded = 0;
        for (size_t e = 0; e < 4; ++e) {
            p.edges[e] = cell(("Edge " + std::to_string(e + 1)).c_str());
            p.banded += p.edges[e].empty() ? 0 : 1;
        }
        if (!p.label.empty())
            p.labels.insert(p.label);
        pieces.push_back(p);
    }
    return pieces;
}

std::string CuttingListName(const Workshop& w) { return "List (Cutting List) - " + w.kitchen + ".csv"; }

// The cutting list's pieces, one per unit and part ID of a row.
std::vector<ListedPiece> CuttingPieces(const Workshop& w)
{
    std::vector<ListedPiece> pieces;
    const road::Table t = Csv(w.folder / "Lists" / CuttingListName(w), ',');
    const int head = road::FindRow(t, {"Qty", "Finished size", "Thickness", "Board", "Units", "Part ID"});
    if (head < 0)
        return pieces;
    const road::Row& h = t[size_t(head)];
    const size_t qty = size_t(road::Column(h, "Qty")), size = size_t(road::Column(h, "Finished size")),
                 thickness = size_t(road::Column(h, "Thickness")), board = size_t(road::Column(h, "Board")),
                 units = size_t(road::Column(h, "Units")), labels = size_t(road::Column(h, "Part ID"));
    const int edges = road::Column(h, "Edges (1/2/3/4)");
    // The edge block below the rows: each edge code with its article.
    std::map<std::string, std::string> articles;
    const int block = road::FindRow(t, {"Edges", "Code", "Article"});
    if (block >= 0) {
        const int code = road::Column(t[size_t(block)], "Code"), article = road::Column(t[size_t(block)], "Article");
        for (size_t r = size_t(block) + 1; r < t.size() && !road::IsBlank(t[r]); ++r)
            articles[road::Cell(t[r], size_t(code))] = road::Cell(t[r], size_t(article));
    }
    for (size_t r = size_t(head) + 1; r < t.size() && !road::IsBlank(t[r]); ++r) {
        if (road::Cell(t[r], 0) == "Total" || road::Cell(t[r], qty).empty())
            break;
        std::set<std::string> ids;
        std::istringstream in(road::Cell(t[r], labels));
        for (std::string id; std::getline(in, id, ',');) {
            id.erase(0, id.find_first_not_of(' '));
            if (!id.empty())
                ids.insert(id);
        }
        for (const auto& [unit, n] : road::UnitsOf(road::Cell(t[r], units), int(road::Number(road::Cell(t[r], qty))))) {
            ListedPiece p;
            p.unit = unit, p.labels = ids, p.material = road::Cell(t[r], board);
            p.length = road::Number(road::Cell(t[r], size)), p.width = road::Number(road::Cell(t[r], size + 1));
            p.thickness = road::Number(road::Cell(t[r], thickness));
            p.where = CuttingListName(w) + " row " + std::to_string(r + 1);
            if (edges >= 0) {
                // The edges' codes joined by '/', an empty code an unbanded edge.
                p.banded = 0;
                std::istringstream codes(road::Cell(t[r], size_t(edges)));
                size_t e = 0;
                for (std::string code; std::getline(codes, code, '/'); ++e) {
                    code.erase(0, code.find_first_not_of(' '));
                    code.erase(code.find_last_not_of(' ') + 1);
                    p.banded += code.empty() ? 0 : 1;
                    if (e < 4)
                        p.edges[e] = articles.count(code) ? articles.at(code) : code;
                }
            }
            pieces.push_back(p);
        }
    }
    return pieces;
}

const Cabinet* CabinetNamed(const Workshop& w, const std::string& name)
{
    for (const Cabinet& c : w.cabinets)
        if (c.name == name)
            return &c;
    return nullptr;
}

// ---- the rules ----

// The size a list gives a piece is the size its NC program cuts: every piece with a part ID and a program
// of that ID in its unit's folder (a polygonal unit's too) has one of them at the listed size.
std::vector<Finding> ListSizeIsProgramSize(const Workshop& w)
{
    std::vector<Finding> found;
    std::vector<ListedPiece> pieces = CuttingPieces(w);
    if (pieces.empty())
        found.push_back({w.kitchen, "cutting list", "-", "no cutting list rows"});
    const std::vector<ListedPiece> exported = ExportPieces(w);
    if (exported.empty())
        found.push_back({w.kitchen, ExportName(w), "-", "no parts export rows"});
    pieces.insert(pieces.end(), exported.begin(), exported.end());
    for (const ListedPiece& p : pieces) {
        const Cabinet* c = CabinetNamed(w, p.unit);
        if (!c || p.labels.empty() || p.nc == "none")
            continue;
        std::vector<const Program*> programs;
        for (const Program& program : c->programs)
            if (p.labels.count(program.label) && !program.backSide)
                programs.push_back(&program);
        if (programs.empty())
            continue;  // whether it needs one is the programs' rule
        if (std::any_of(programs.begin(), programs.end(), [&](const Program* q) {
                return SameSize(p.length, p.width, p.thickness, q->x, q->y, q->thickness);
            }))
            continue;
        std::string cut;
        for (const Program* q : programs)
            cut += (cut.empty() ? "" : ", ") + Sizes(q->x, q->y, q->thickness);
        found.push_back({p.unit, programs.front()->Name() + " (" + programs.front()->label + ")", ProgramSizeLine(*programs.front()),
                         "the program cuts " + cut + "; " + p.where + " lists " +
                             Sizes(p.length, p.width, p.thickness)});
    }
    return found;
}

// Along which axis a program's cups run (0 x, 1 y): the one they spread along, else the program's longer.
int CupAxis(const Program& p, const std::vector<const Drilling*>& cups)
{
    double spread[2] = {0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        double lo = 1e100, hi = -1e100;
        for (const Drilling* c : cups)
            lo = std::min(lo, axis ? c->y : c->x), hi = std::max(hi, axis ? c->y : c->x);
        spread[axis] = hi - lo;
    }
    return cups.size() > 1 ? (spread[0] >= spread[1] ? 0 : 1) : (p.x >= p.y ? 0 : 1);
}

// Every leaf hangs on two cups at least, and the carcass board on its hinge side has a plate's mark at the
// height of each cup: the cups' heights are read from their program (up from the leaf's lower edge or down
// from its upper edge, whichever way puts every cup at a mark), the marks from the side's program.
std::vector<Finding> EveryLeafTwoCupsWithPlates(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const Door& d : c.doors) {
            if (HingedAtTopOrBottom(d))
                continue;
            const Program* main = d.Main();
            const std::vector<const Drilling*> cups = main ? main->Cups() : std::vector<const Drilling*>();
            const std::string leaf = d.Name() + (main ? " " + main->Name() : std::string());
            if (cups.size() < 2) {
                found.push_back({c.name, leaf, main ? ProgramSizeLine(*main) : "-",
                                 std::to_string(cups.size()) + " cups on the leaf; it hangs on two at least"});
                if (cups.empty())
                    continue;
            }
            if (d.hinges.empty()) {
                found.push_back({c.name, leaf, ProgramSizeLine(*main), "no hinge in the drawing to find the leaf's side"});
                continue;
            }
            const Board* side = SideBesideHinge(w, c, d.hinges.front().at, d.box);
            if (!side || !side->program) {
                found.push_back({c.name, leaf, ProgramSizeLine(*main),
                                 side ? "no NC program of the side " + side->className : "no side beside the hinges"});
                continue;
            }
            // The face of the side that has the most cups' marks: a partition's either.
            const Program* face = side->program;
            std::vector<double> marks;
            const int axis = CupAxis(*main, cups);
            double lowestHinge = 1e100;
            for (const Fitting& h : d.hinges)
                lowestHinge = std::min(lowestHinge, h.at.z);
            const Box box = d.BoxOf(*main);
            std::vector<std::vector<double>> ways;
            for (int down = 0; down < 2; ++down) {
                double lowestCup = 1e100;
                for (const Drilling* cup : cups)
                    lowestCup = std::min(lowestCup, down ? -(axis ? cup->y : cup->x) : (axis ? cup->y : cup->x));
                // The program's origin: its board's end where the drawing gives the board (a stile between
                // rails that run through starts above the leaf's edge), else the drawing's lowest hinge on
                // the lowest cup.
                const double origin = box.Empty() ? lowestHinge - lowestCup : (down ? box.max[2] : box.min[2]);
                std::vector<double> heights;
                for (const Drilling* cup : cups)
                    heights.push_back(origin + (down ? -1 : 1) * (axis ? cup->y : cup->x));
                ways.push_back(heights);
            }
            const auto marked = [&marks](double z) {
                return std::any_of(marks.begin(), marks.end(), [z](double m) { return Near(m, z, kMarkTolerance); });
            };
            const auto count = [&](const std::vector<double>& h) { return std::count_if(h.begin(), h.end(), marked); };
            long most = -1;
            for (const Program* f : FittingFaces(w, c, *side)) {
                marks.clear();
                for (const Drilling& punch : f->punches)
                    marks.push_back(side->box.min[2] + punch.x);
                const long n = std::max(count(ways[0]), count(ways[1]));
                if (n > most)
                    most = n, face = f;
            }
            marks.clear();
            for (const Drilling& punch : face->punches)
                marks.push_back(side->box.min[2] + punch.x);
            if (std::any_of(ways.begin(), ways.end(), [&](const std::vector<double>& heights) {
                    return std::all_of(heights.begin(), heights.end(), marked);
                }))
                continue;
            std::string at;
            for (const double m : marks)
                at += (at.empty() ? "" : ", ") + Number(m);
            // The way that marks the most cups tells which lack theirs.
            const std::vector<double>& best = count(ways[0]) >= count(ways[1]) ? ways[0] : ways[1];
            for (size_t i = 0; i < cups.size(); ++i)
                if (!marked(best[i]))
                    found.push_back({c.name, leaf, ProgramLine(*main, cups[i]->lineNumber),
                                     "a cup " + Number(best[i]) + " high without a plate mark at its height on " +
                                         face->Name() + " (marks at " + (at.empty() ? "none" : at) + ")"});
        }
    return found;
}

// The catalogue's handles: order number -> article and the distance of its two holes (0: one hole).
std::map<std::string, std::pair<std::string, double>> CatalogueHandles(const Workshop& w)
{
    std::map<std::string, double> patterns;
    for (const auto& row : CatalogueRows(w.programFolder, "HandlesTech"))
        patterns[row.at("id")] = road::Number(row.at("drillingpattern"));
    std::map<std::string, std::pair<std::string, double>> handles;
    for (const auto& row : CatalogueRows(w.programFolder, "HandlesSales"))
        if (patterns.count(row.at("id")))
            handles[row.at("supplier_id")] = {row.at("id"), patterns[row.at("id")]};
    return handles;
}

// A front's board that a handle goes through: a door's or blind front's every part, a drawer's front panel, or
// the box front piece of a drawer without one; each of its programs, the back side's too (handles drilled from
// outside).
struct FrontBoard {
    const Program* program;
    std::string front;      // "door 1", "drawer 2", "blind front 1"
    bool framed = false;    // one member of a framed door or blind front
    double jointEnds = 0;   // a stile's ends, as long as the rails are wide, are the rails' joints
};

// A framed front's members (its filling left out), its height (0 when the drawing gives none) and its width
// as its frame object gives it (0: none): the length of the members that run through and how far in from their
// ends the others' joints reach (1e100: nowhere).
std::pair<double, double> FrameJoints(const std::vector<const Program*>& members, double height, double frameWidth)
{
    // Its stiles run its whole height, its rails between them; or its rails run its whole width and the
    // stiles, shorter than the front by the two rails, stand between them, joined at their ends (the member's
    // edge). The members that run through have the others' joints at their ends, as long as the others are
    // wide. Which run through the front's height tells, not their length: a front wider than high has rails
    // longer than its stiles. Where the height tells nothing, the longest run through.
    const auto length = [](const Program* p) { return std::max(p->x, p->y); };
    const auto width = [](const Program* p) { return std::min(p->x, p->y); };
    double through = 0, between = 0;  // the through members' length, the others'
    for (const Program* p : members)
        if (height > 0 && Near(length(p), height, 1))
            through = length(p);
    for (const Program* p : members)
        for (const Program* q : members)
            if (!through && height > 0 && !Near(length(p), length(q), 1) &&
                Near(length(p) + 2 * width(q), height, 1))
                between = length(p), through = length(q);
    if (!through)
        for (const Program* p : members)
            through = std::max(through, length(p));
    // Members all as long as the front's height are mitred: the rails' joint reaches as far in as they
    // are wide, as the stiles are. Not members all as long as each other but shorter than the front (a door
    // as wide as its stiles between the rails are long).
    // A front as much wider than high as its two stiles are wide has rails between them as long as its
    // stiles: the frame's width tells it from a mitred one, whose rails are as long as the front is wide.
    bool mitred = through > 0 && height > 0 && Near(through, height, 1) && members.size() > 1 &&
                  (frameWidth <= 0 || Near(frameWidth, height, 1));
    for (const Program* p : members)
        mitred = mitred && Near(length(p), through, 1);
    double joint = 1e100;
    for (const Program* p : members)
        if (through && (mitred || (!Near(length(p), through, 1) && (!between || Near(length(p), between, 1)))))
            joint = std::min(joint, width(p));
    return {through, joint};
}

// A framed front's boards, each member with the joint ends of the members that run through.
void AddFramedFront(std::vector<FrontBoard>& boards, const Cabinet& c, const std::string& front,
                    const std::vector<const Program*>& programs, const std::vector<const Program*>& members,
                    double height, double frameWidth)
{
    const auto [through, joint] = FrameJoints(members, height, frameWidth);
    for (const Program* p : programs) {
        FrontBoard f{p, front, programs.size() > 1, 0};
        if (f.framed && through && Near(std::max(p->x, p->y), through, 1) && joint < 1e99)
            f.jointEnds = joint;
        for (const Program* side : ProgramsOf(c, *p))
            f.program = side, boards.push_back(f);
    }
}

std::vector<FrontBoard> FrontBoards(const Workshop& w, const Cabinet& c)
{
    std::vector<FrontBoard> boards;
    const std::string filling = ClassOf(w, "Tuer-Fuellung");
    for (const Door& d : c.doors) {
        // The filling is no member: on a square door of mitred members, all as long as the door, the panel was
        // the only board of another length and its width was taken for the rails'.
        std::vector<const Program*> members;
        for (const Program* p : d.programs)
            if (p->workpiece != filling)
                members.push_back(p);
        const double height = !d.box.Empty()    ? d.box.Size(2)
                              : d.frameHeight > 0 ? d.frameHeight
                                                  : d.turnedBox.Empty() ? 0 : d.turnedBox.Size(2);
        AddFramedFront(boards, c, d.Name(), d.programs, members, height, d.frameWidth);
    }
    // A blind front takes a handle as a door does (a false drawer front beside real ones): its board, or a
    // framed one's members.
    const std::string blind = ClassOf(w, "Frontblende");
    const std::set<std::string> blindMembers = {
        ClassOf(w, "Frontblende-Rahmen-quer"), ClassOf(w, "Frontblende-Rahmen-aufrecht"),
        ClassOf(w, "Frontblende-Mittelfries-quer"), ClassOf(w, "Frontblende-Mittelfries-aufrecht")};
    int blinds = 0;
    for (const Board& b : c.boards)
        if (b.program && (b.className == blind || blindMembers.count(b.className))) {
            const bool member = b.className != blind;
            for (const Program* p : ProgramsOf(c, *b.program))
                boards.push_back(
                    {p, member ? "blind front member" : "blind front " + std::to_string(++blinds), member, 0});
        }
    const std::string panel = ClassOf(w, "Schublade-Front"), boxFront = ClassOf(w, "Schublade-Vorderstueck");
    std::set<int> paneled;
    for (const Board& b : c.boards)
        if (b.drawer >= 0 && b.className == panel)
            paneled.insert(b.drawer);
    // A drawer front made of frame parts (or as a frame object) is its members, joined as a framed door's.
    const std::set<std::string> members = {ClassOf(w, "Schublade-Rahmen-quer"), ClassOf(w, "Schublade-Rahmen-aufrecht")};
    std::map<int, std::vector<const Program*>> framed;
    std::map<int, Box> framedBox;
    for (const Board& b : c.boards) {
        if (b.drawer < 0 || !b.program)
            continue;
        const std::string front = "drawer " + std::to_string(b.drawer + 1);
        if (b.className == (paneled.count(b.drawer) ? panel : boxFront))
            for (const Program* p : ProgramsOf(c, *b.program))
                boards.push_back({p, front, false, 0});
        else if (!paneled.count(b.drawer) && members.count(b.className)) {
            framed[b.drawer].push_back(b.program);
            if (!b.box.Empty())
                framedBox[b.drawer].Add({b.box.min[0], b.box.min[1], b.box.min[2]}),
                    framedBox[b.drawer].Add({b.box.max[0], b.box.max[1], b.box.max[2]});
        }
    }
    for (const auto& [drawer, programs] : framed) {
        // Members of a frame object are drawn by it alone: its record gives the front's height. Without it a
        // front wider than high (216 x 346) took its rails, the longer, for the members that run through; and
        // without its width one as much wider than high as its stiles are wide (226 x 346, every member 226)
        // was taken for a mitred one.
        Box box = framedBox[drawer];
        const auto frame = c.drawerFrames.find(drawer);
        if (box.Empty() && frame != c.drawerFrames.end())
            box = frame->second.box;
        AddFramedFront(boards, c, "drawer " + std::to_string(drawer + 1), programs, programs,
                       box.Empty() ? 0 : box.Size(2), frame != c.drawerFrames.end() ? frame->second.width : 0);
    }
    return boards;
}

// Every handle a cabinet's fittings list counts is drilled: its holes (through, smaller than a cup) at its
// drilling pattern on one board, clear of a framed door's joints.
std::vector<Finding> HandlesDrilledInOnePieceClearOfJoints(const Workshop& w)
{
    std::vector<Finding> found;
    const auto handles = CatalogueHandles(w);
    for (const Cabinet& c : w.cabinets) {
        int listed = 0;
        std::set<double> patterns;
        std::string rows;
        for (const Listed& l : c.listed) {
            const auto h = handles.find(l.orderNumber);
            if (h == handles.end())
                continue;
            listed += l.quantity;
            patterns.insert(h->second.second);
            rows += (rows.empty() ? "" : ", ") + std::to_string(l.line);
        }
        if (listed == 0)
            continue;
        int drilled = 0;
        for (const FrontBoard& f : FrontBoards(w, c)) {
            const Program& p = *f.program;
            std::vector<const Drilling*> holes;
            for (const Drilling& d : p.drillings)
                if (d.through && d.diameter < road::kSmallestCup)
                    holes.push_back(&d);
            std::vector<bool> used(holes.size(), false);
            std::vector<const Drilling*> handleHoles;
            // The pairs of a handle's pattern first; a hole left over is a knob's where the list has one.
            for (size_t i = 0; i < holes.size(); ++i)
                for (size_t j = i + 1; j < holes.size() && !used[i]; ++j) {
                    const double apart = std::hypot(holes[i]->x - holes[j]->x, holes[i]->y - holes[j]->y);
                    if (!used[j] && apart > kTolerance &&
                        std::any_of(patterns.begin(), patterns.end(), [apart](double d) { return Near(d, apart); })) {
                        used[i] = used[j] = true, ++drilled;
                        handleHoles.push_back(holes[i]), handleHoles.push_back(holes[j]);
                    }
                }
            for (size_t i = 0; i < holes.size(); ++i) {
                if (used[i])
                    continue;
                if (patterns.count(0)) {
                    used[i] = true, ++drilled, handleHoles.push_back(holes[i]);
                    continue;
                }
                found.push_back({c.name, f.front + " " + p.Name(), ProgramLine(p, holes[i]->lineNumber),
                                 "a handle hole without its second hole on the board (the handle over two pieces?)"});
            }
            if (!f.framed)
                continue;
            for (const Drilling* h : handleHoles) {
                const double rim = h->diameter / 2 + kJointClearance;
                const double along = p.x >= p.y ? h->x : h->y, length = std::max(p.x, p.y);
                const double across = p.x >= p.y ? h->y : h->x, width = std::min(p.x, p.y);
                std::string joint;
                if (across < rim || across > width - rim || along < rim || along > length - rim)
                    joint = "an edge of the member, where it joins the next";
                else if (f.jointEnds > 0 && (along < f.jointEnds + rim || along > length - f.jointEnds - rim))
                    joint = "the rail's joint, " + Number(f.jointEnds) + " from the stile's end";
                if (!joint.empty())
                    found.push_back({c.name, f.front + " " + p.Name(), ProgramLine(p, h->lineNumber),
                                     "a handle hole at x " + Number(h->x) + " y " + Number(h->y) + " on " + joint});
            }
        }
        if (drilled < listed)
            found.push_back({c.name, c.listFile, "rows " + rows,
                             std::to_string(listed) + " handles listed, " + std::to_string(drilled) +
                                 " drilled in the fronts"});
    }
    return found;
}

// ---- outlines ----

struct P2 {
    double u = 0, v = 0;
};

double Cross(const P2& o, const P2& a, const P2& b) { return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u); }

// Whether two segments cross or touch away from a corner they share.
bool SegmentsMeet(const P2& a, const P2& b, const P2& c, const P2& d, double eps)
{
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
        return true;
    const auto on = [eps](const P2& p, const P2& q, const P2& r) {
        return std::fabs(Cross(p, q, r)) <= eps && std::min(p.u, q.u) - 1e-9 <= r.u && r.u <= std::max(p.u, q.u) + 1e-9 &&
               std::min(p.v, q.v) - 1e-9 <= r.v && r.v <= std::max(p.v, q.v) + 1e-9;
    };
    return on(c, d, a) || on(c, d, b) || on(a, b, c) || on(a, b, d);
}

// What is wrong with a face as an outline, empty when nothing.
std::string OutlineFault(std::vector<Point> face)
{
    const auto same = [](const Point& a, const Point& b) {
        return Near(a.x, b.x, 1e-4) && Near(a.y, b.y, 1e-4) && Near(a.z, b.z, 1e-4);
    };
    if (face.size() > 1 && same(face.front(), face.back()))
        face.pop_back();  // a closed polygon repeats its first corner last
    const auto at = [](const Point& p) { return "(" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z) + ")"; };
    for (size_t i = 0; i < face.size(); ++i)
        for (size_t j = i + 1; j < face.size(); ++j)
            if (same(face[i], face[j]))
                return "the corner " + at(face[i]) + " twice (corners " + std::to_string(i + 1) + " and " +
                       std::to_string(j + 1) + ")";
    if (face.size() < 3)
        return std::to_string(face.size()) + " corners";
    // Newell's normal: its length is twice the area.
    double n[3] = {0, 0, 0};
    for (size_t i = 0; i < face.size(); ++i) {
        const Point& a = face[i];
        const Point& b = face[(i + 1) % face.size()];
        n[0] += (a.y - b.y) * (a.z + b.z), n[1] += (a.z - b.z) * (a.x + b.x), n[2] += (a.x - b.x) * (a.y + b.y);
    }
    const double area = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
    // Into the plane across its largest normal component; a face whose signed area cancels out (a bow tie)
    // has no normal to speak of: across its thinnest extent then.
    int drop = std::fabs(n[0]) >= std::fabs(n[1]) && std::fabs(n[0]) >= std::fabs(n[2]) ? 0
               : std::fabs(n[1]) >= std::fabs(n[2])                                     ? 1
                                                                                        : 2;
    if (area < 1e-3) {
        // Every corner on the line of the first two: a face folded flat.
        const Point& a = face[0];
        const Point& b = face[1];
        const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
        const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        const bool line = std::all_of(face.begin(), face.end(), [&](const Point& p) {
            const double e[3] = {p.x - a.x, p.y - a.y, p.z - a.z};
            const double c[3] = {d[1] * e[2] - d[2] * e[1], d[2] * e[0] - d[0] * e[2], d[0] * e[1] - d[1] * e[0]};
            return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / len < 1e-4;
        });
        if (line)
            return "no area (its corners " + at(face[0]) + " ... on one line)";
        Box extent;
        for (const Point& p : face)
            extent.Add(p);
        drop = extent.Size(0) <= extent.Size(1) && extent.Size(0) <= extent.Size(2) ? 0
               : extent.Size(1) <= extent.Size(2)                                   ? 1
                                                                                    : 2;
    }
    std::vector<P2> flat;
    for (const Point& p : face)
        flat.push_back(drop == 0 ? P2{p.y, p.z} : drop == 1 ? P2{p.x, p.z} : P2{p.x, p.y});
    const size_t k = flat.size();
    for (size_t i = 0; i < k; ++i)
        for (size_t j = i + 1; j < k; ++j) {
            if (j == i + 1 || (i == 0 && j == k - 1))
                continue;  // neighbours share a corner
            if (SegmentsMeet(flat[i], flat[(i + 1) % k], flat[j], flat[(j + 1) % k], 1e-6))
                return "its edge " + std::to_string(i + 1) + " " + at(face[i]) + "-" + at(face[(i + 1) % k]) +
                       " crosses its edge " + std::to_string(j + 1) + " " + at(face[j]) + "-" + at(face[(j + 1) % k]);
        }
    if (area < 1e-3)
        return "no area";
    return {};
}

// Every face the drawing gives a board is a proper outline: no corner twice, no two edges crossing, an area.
std::vector<Finding> EveryFaceAProperOutline(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const Board& b : c.boards)
            for (size_t f = 0; f < b.faces.size(); ++f) {
                const std::string fault = OutlineFault(b.faces[f]);
                if (!fault.empty())
                    found.push_back({c.name, b.className + (b.description.empty() ? "" : " " + b.description),
                                     "face " + std::to_string(f + 1) + " of " + std::to_string(b.faces.size()), fault});
            }
    return found;
}

// A clothes rail of the catalogue, as the parts export lists it, is as long as the room between two of its
// cabinet's uprights, less at most its bearings' play: its sides, or a side and a partition (or a stop strip
// made of one) where the rail hangs in a column.
std::vector<Finding> ClothesRailFitsBetweenItsSides(const Workshop& w)
{
    std::set<std::string> rails;
    for (const auto& row : CatalogueRows(w.programFolder, "ClothesRailsTech"))
        rails.insert(row.at("id"));
    const std::string left = ClassOf(w, "KseiteL"), right = ClassOf(w, "KseiteR");
    const std::set<std::string> partitions = {ClassOf(w, "Mittelwand"), ClassOf(w, "Mittelwand2"),
                                              ClassOf(w, "Schlagleiste-senkrecht")};
    std::vector<Finding> found;
    for (const ListedPiece& p : ExportPieces(w)) {
        if (!rails.count(p.article))
            continue;
        const Cabinet* c = CabinetNamed(w, p.unit);
        const Board *l = nullptr, *r = nullptr;
        std::vector<const Board*> uprights;
        if (c)
            for (const Board& b : c->boards) {
                if (b.box.Empty() || b.front)
                    continue;
                if (b.className == left)
                    l = &b;
                else if (b.className == right)
                    r = &b;
                else if (!partitions.count(b.className))
                    continue;
                uprights.push_back(&b);
            }
        if (!l || !r) {
            found.push_back({p.unit, p.name + " " + p.article, p.where, "a clothes rail in a cabinet without two sides"});
            continue;
        }
        bool fits = false;
        std::vector<double> rooms;
        for (const Board* a : uprights)
            for (const Board* b : uprights) {
                const double room = b->box.min[0] - a->box.max[0];
                if (room <= 0)
                    continue;
                rooms.push_back(room);
                fits = fits || (p.length <= room + kSizeTolerance && p.length >= room - kRailPlay - kSizeTolerance);
            }
        if (fits)
            continue;
        std::sort(rooms.begin(), rooms.end());
        std::string apart;
        for (double room : rooms)
            apart += (apart.empty() ? "" : ", ") + Number(room);
        const double room = r->box.min[0] - l->box.max[0];
        found.push_back({p.unit, p.name + " " + p.article, p.where,
                         "a rail " + Number(p.length) + " long between sides " + Number(room) + " apart (" +
                             Number(room - kRailPlay) + " to " + Number(room) + ")" +
                             (rooms.size() > 1 ? "; the rooms between its sides and partitions: " + apart : "")});
    }
    return found;
}

// The fronts of a cabinet with drawers close its front from the carcass's bottom to its top, one above the
// other with at most a gap between them, and each drawer's box stands within the height of its front and
// clear of the boards. A front laid on the carcass reaches over its bottom and top; a front set into the
// carcass (its face no further forward than the carcass's, or its back behind it) stands in the opening, within a gap of the boards
// it meets. A board flush with the carcass's front that runs across a column closes it where it stands: the
// fronts may end at it, as under an open compartment or beside a board's edge between two fronts. So does a
// rail of a face frame, which stands before the carcass: the fronts laid on the frame reach over its rails.

// Whether a drawer front's lower (upper) edge is mitred: an edge face there leaning across its thickness,
// closing on the carcass's bottom (top) the way a front laid on the carcass reaches over it.
bool MitredEdge(const Board& b, bool lower)
{
    const double middle = (b.box.min[2] + b.box.max[2]) / 2;
    for (const std::vector<Point>& f : b.faces) {
        const Point n = FaceNormal(f);
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length < 2 || f.empty())
            continue;
        const double up = std::fabs(n.z) / length, out = std::fabs(n.y) / length;
        double z = 0;
        for (const Point& q : f)
            z += q.z;
        z /= double(f.size());
        if (out > 0.05 && up > 0.05 && (lower ? z < middle : z > middle))
            return true;
    }
    return false;
}

std::vector<Finding> DrawerFrontsFillTheFront(const Workshop& w)
{
    const std::string panel = ClassOf(w, "Schublade-Front"), side = ClassOf(w, "Schublade-Zarge"),
                      boxFront = ClassOf(w, "Schublade-Vorderstueck"), back = ClassOf(w, "Schublade-Rueckwand"),
                      left = ClassOf(w, "KseiteL"), right = ClassOf(w, "KseiteR"), blind = ClassOf(w, "Frontblende");
    const std::set<std::string> upright = {left, right, ClassOf(w, "Mittelwand"), ClassOf(w, "Mittelwand2")};
    // The boards that lie across the carcass between its sides: its bottom and top, construction boards and
    // fixed shelves.
    const std::string bottomClass = ClassOf(w, "KbodenB"), topClass = ClassOf(w, "KbodenT"),
                      frameRail = ClassOf(w, "Korpusrahmen-horizontal"),
                      frameStile = ClassOf(w, "Korpusrahmen-vertikal");
    const std::set<std::string> across = {bottomClass, topClass,
                                          ClassOf(w, "Konstruktionsboden"), ClassOf(w, "Fachboden"),
                                          ClassOf(w, "TraversBoden")};
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        if (c.drawers == 0)
            continue;
        struct Front {
            std::string name;
            Box box;
            bool setIn = false;  // stands in the opening however far it is drawn out
            bool mitredLow = false, mitredHigh = false;  // its edge closes on the carcass's mitre there
            double face = 1e100;  // its face, a frame's members' (a raised panel may stand before them)
        };
        std::vector<Front> fronts;
        std::vector<Box> boxes(size_t(c.drawers)), panels(size_t(c.drawers)), boxFronts(size_t(c.drawers)),
            members(size_t(c.drawers));
        const std::set<std::string> memberClasses = {ClassOf(w, "Schublade-Rahmen-quer"),
                                                     ClassOf(w, "Schublade-Rahmen-aufrecht")};
        std::vector<bool> mitredLow(size_t(c.drawers), false), mitredHigh(size_t(c.drawers), false);
        // A mitred door closes on the carcass's mitre as a mitred drawer front does.
        for (const Door& d : c.doors)
            if (!d.box.Empty()) {
                Front f{d.Name(), d.box};
                for (const Board& b : c.boards)
                    if (b.door == d.number - 1 && b.drawer < 0) {
                        f.mitredLow = f.mitredLow || MitredEdge(b, true);
                        f.mitredHigh = f.mitredHigh || MitredEdge(b, false);
                    }
                fronts.push_back(f);
            }
        Box carcass;
        std::vector<const Board*> boards;  // across the carcass
        // Standing beside the fronts: the carcass's sides and partitions, and a face frame's stiles, whose
        // opening a front set in behind the frame fills.
        std::vector<const Board*> walls;
        std::vector<const Board*> rails;   // of the face frame
        int blinds = 0;  // a blind front closes the front between the others as they do
        const auto add = [](Box& to, const Box& b) {
            to.Add({b.min[0], b.min[1], b.min[2]}), to.Add({b.max[0], b.max[1], b.max[2]});
        };
        for (const Board& b : c.boards) {
            if (b.box.Empty())
                continue;
            // A mitred blind front closes on the carcass's mitre as a mitred door does.
            if (b.className == blind)
                fronts.push_back({"blind front " + std::to_string(++blinds), b.box, false, MitredEdge(b, true),
                                  MitredEdge(b, false)});
            if (b.drawer >= 0 && b.className == panel) {
                add(panels[size_t(b.drawer)], b.box);
                mitredLow[size_t(b.drawer)] = mitredLow[size_t(b.drawer)] || MitredEdge(b, true);
                mitredHigh[size_t(b.drawer)] = mitredHigh[size_t(b.drawer)] || MitredEdge(b, false);
            }
            if (b.drawer >= 0 && (b.className == side || b.className == boxFront || b.className == back))
                add(boxes[size_t(b.drawer)], b.box);
            if (b.drawer >= 0 && b.className == boxFront)
                add(boxFronts[size_t(b.drawer)], b.box);
            if (b.drawer >= 0 && memberClasses.count(b.className))
                add(members[size_t(b.drawer)], b.box);
            if (!b.front && (b.className == left || b.className == right))
                add(carcass, b.box);
            if (!b.front && b.drawer < 0 && across.count(b.className))
                boards.push_back(&b);
            if (!b.front && b.drawer < 0 && (upright.count(b.className) || b.className == frameStile))
                walls.push_back(&b);
            if (!b.front && b.drawer < 0 && b.className == frameRail)
                rails.push_back(&b);
        }
        c.AddFramedDrawerFronts(w, panels);
        // The opening between the carcass's bottom and top, where the carcass has them.
        double opensAt = carcass.min[2], opensTo = carcass.max[2];
        for (const Board* b : boards)
            if (b->className == bottomClass)
                opensAt = std::max(opensAt, b->box.max[2]);
            else if (b->className == topClass)
                opensTo = std::min(opensTo, b->box.min[2]);
        const auto overlaps = [](const Box& a, const Box& b, int axis) {
            return a.min[axis] < b.max[axis] - kTolerance && a.max[axis] > b.min[axis] + kTolerance;
        };
        // A front drawn out before the carcass is set in when it reaches over no upright beside it: a front
        // laid on the carcass covers the front edges of its sides (or partitions), one set in stands between.
        const auto drawnOutSetIn = [&](const Box& f) {
            if (carcass.Empty() || f.max[1] >= carcass.min[1] - kTolerance)
                return false;
            bool beside = false;
            for (const Board* b : walls)
                if (overlaps(f, b->box, 2)) {
                    if (overlaps(f, b->box, 0))
                        return false;
                    beside = true;
                }
            return beside;
        };
        for (int i = 0; i < c.drawers; ++i) {
            const std::string name = "drawer " + std::to_string(i + 1);
            // A drawer without a front of its own closes the front with its box front piece.
            const bool frontless = panels[size_t(i)].Empty();
            if (frontless && boxFronts[size_t(i)].Empty()) {
                found.push_back({c.name, name, "drawing", "no front panel drawn"});
                continue;
            }
            const Box& p = frontless ? boxFronts[size_t(i)] : panels[size_t(i)];
            // A drawer behind a door is closed by the door, drawn open or not: its front is none of the
            // cabinet's face. Behind a door drawn open it may be drawn out past the door's closed place, its
            // box still reaching in behind it.
            const bool behindDoor = std::any_of(c.doors.begin(), c.doors.end(), [&](const Door& d) {
                const Box& closed = d.Closed();
                if (closed.Empty() || !overlaps(p, closed, 0) || !overlaps(p, closed, 2))
                    return false;
                const Box& box = boxes[size_t(i)];
                return p.min[1] >= closed.max[1] - kTolerance ||
                       (d.box.Empty() && !box.Empty() && box.max[1] > closed.max[1] + kTolerance);
            });
            // A drawer without a front of its own is in-unit: its box front piece closes in the opening.
            if (!behindDoor)
                fronts.push_back({name, p, frontless || drawnOutSetIn(p), !frontless && mitredLow[size_t(i)],
                                  !frontless && mitredHigh[size_t(i)],
                                  members[size_t(i)].Empty() ? p.min[1] : members[size_t(i)].min[1]});
            const Box& b = boxes[size_t(i)];
            if (b.Empty())
                continue;
            if (!frontless && (b.min[2] < p.min[2] - kTolerance || b.max[2] > p.max[2] + kTolerance))
                found.push_back({c.name, name, "drawing",
                                 "its box stands from " + Number(b.min[2]) + " to " + Number(b.max[2]) +
                                     ", its front from " + Number(p.min[2]) + " to " + Number(p.max[2])});
            for (const Board* board : boards)
                if (overlaps(b, board->box, 0) && overlaps(b, board->box, 1) && overlaps(b, board->box, 2))
                    found.push_back({c.name, name, "drawing",
                                     "its box from " + Number(b.min[2]) + " to " + Number(b.max[2]) + " reaches into " +
                                         board->className + " from " + Number(board->box.min[2]) + " to " +
                                         Number(board->box.max[2])});
        }
        if (carcass.Empty())
            continue;
        // Set into the carcass: the front's face no further forward than the carcass's, or its back behind the
        // carcass's front, where no front laid on the carcass reaches: a front thicker than its set-back (a 20
        // frame on a drawer set 19 into the carcass) stands proud in the opening.
        const auto inset = [&](const Front& f) {
            return f.setIn || f.box.min[1] >= carcass.min[1] - kTolerance || f.box.max[1] > carcass.min[1] + kTolerance;
        };
        // A front's lower (upper) edge ends at a board of the column: in it or within a gap beside it, and
        // a front set into the carcass not in it.
        const auto endsAt = [&](const Front& f, bool lower, const std::vector<const Board*>& column) {
            const double edge = lower ? f.box.min[2] : f.box.max[2];
            return std::any_of(column.begin(), column.end(), [&](const Board* b) {
                const double from = b->box.min[2], to = b->box.max[2];
                // A front laid on the carcass reaches over its bottom and top.
                if (!inset(f) && (b->className == bottomClass || b->className == topClass))
                    return false;
                // A board set back behind the front's back face (a mitred case's divider) has the front
                // before its edge: the front reaches over it as one laid on the carcass does.
                const bool in = inset(f) && b->box.min[1] < f.box.max[1] - kTolerance;
                if (lower)
                    return edge >= (in ? to : from) - kTolerance && edge <= to + kFrontGap + kTolerance;
                return edge <= (in ? from : to) + kTolerance && edge >= from - kFrontGap - kTolerance;
            });
        };
        // The carcass's face, or a face frame's before it.
        double face = carcass.min[1];
        for (const std::vector<const Board*>* members : {&walls, &rails})
            for (const Board* b : *members)
                if (b->className == frameStile || b->className == frameRail)
                    face = std::min(face, b->box.min[1]);
        // A drawer front set into the carcass spans its opening between the walls beside it, within a gap
        // of each, and stands no further forward than the carcass's face: its dividers are set back by its
        // thickness.
        for (const Front& f : fronts) {
            if (f.name.rfind("drawer", 0) != 0 || !inset(f))
                continue;
            if (!f.setIn && f.face < face - kTolerance)
                found.push_back({c.name, f.name, "drawing",
                                 "set into the carcass, its face at y " + Number(f.face) + " stands " +
                                     Number(face - f.face) + " proud of the carcass's face at " + Number(face)});
            double from = -1e100, to = 1e100;
            for (const Board* b : walls)
                if (b->box.min[2] < f.box.max[2] - kTolerance && b->box.max[2] > f.box.min[2] + kTolerance) {
                    if (b->box.max[0] <= f.box.min[0] + kTolerance)
                        from = std::max(from, b->box.max[0]);
                    if (b->box.min[0] >= f.box.max[0] - kTolerance)
                        to = std::min(to, b->box.min[0]);
                }
            if (from < -1e99 || to > 1e99)
                continue;
            const double open = std::max(f.box.min[0] - from, to - f.box.max[0]);
            if (open > kFrontGap + kTolerance)
                found.push_back({c.name, f.name, "drawing",
                                 "set into the carcass from x " + Number(f.box.min[0]) + " to " + Number(f.box.max[0]) +
                                     " in its opening from " + Number(from) + " to " + Number(to) + ": open " +
                                     Number(open) + " beside it"});
        }
        // The fronts of each column of the front, from the bottom up.
        std::vector<bool> done(fronts.size(), false);
        for (size_t f = 0; f < fronts.size(); ++f) {
            if (done[f])
                continue;
            std::vector<const Front*> column;
            const double mid = (fronts[f].box.min[0] + fronts[f].box.max[0]) / 2;
            for (size_t g = 0; g < fronts.size(); ++g)
                if (!done[g] && fronts[g].box.min[0] < mid && fronts[g].box.max[0] > mid)
                    done[g] = true, column.push_back(&fronts[g]);
            std::sort(column.begin(), column.end(),
                      [](const Front* a, const Front* b) { return a->box.min[2] < b->box.min[2]; });
            if (std::none_of(column.begin(), column.end(), [](const Front* x) { return x->name.rfind("drawer", 0) == 0; }))
                continue;
            // The boards flush with the carcass's front across the column, and the face frame's rails. Behind
            // fronts that are all set into the carcass, a board whose edge stands in their back faces' plane
            // closes the column as well: it fills the gap between two of them, seen from the front.
            const bool allSetIn = std::all_of(column.begin(), column.end(), [&](const Front* x) { return inset(*x); });
            double backFaces = carcass.min[1];
            for (const Front* x : column)
                backFaces = std::max(backFaces, x->box.max[1]);
            std::vector<const Board*> flush;
            for (const Board* b : boards)
                if (b->box.min[0] < mid && b->box.max[0] > mid &&
                    (Near(b->box.min[1], carcass.min[1]) || (allSetIn && b->box.min[1] <= backFaces + kTolerance)))
                    flush.push_back(b);
            for (const Board* b : rails)
                if (b->box.min[0] < mid && b->box.max[0] > mid)
                    flush.push_back(b);
            const Front& lowest = *column.front();
            const Front& highest = *column.back();
            // A mitred edge reaches over the carcass's board as a front laid on the carcass does.
            const bool lowOnCarcass = (!inset(lowest) || lowest.mitredLow) &&
                                      lowest.box.min[2] <= carcass.min[2] + kFrontGap + kTolerance;
            if (!lowOnCarcass && !endsAt(lowest, true, flush))
                found.push_back({c.name, lowest.name, "drawing",
                                 "the lowest front starts at " + Number(lowest.box.min[2]) +
                                     (inset(lowest) ? ", set into the carcass, which opens at " : ", the carcass at ") +
                                     Number(inset(lowest) ? opensAt : carcass.min[2])});
            const bool highOnCarcass = (!inset(highest) || highest.mitredHigh) &&
                                       highest.box.max[2] >= carcass.max[2] - kFrontGap - kTolerance;
            if (!highOnCarcass && !endsAt(highest, false, flush))
                found.push_back({c.name, highest.name, "drawing",
                                 "the highest front ends at " + Number(highest.box.max[2]) +
                                     (inset(highest) ? ", set into the carcass, which opens to " : ", the carcass at ") +
                                     Number(inset(highest) ? opensTo : carcass.max[2])});
            for (size_t i = 1; i < column.size(); ++i) {
                const Front& below = *column[i - 1];
                const Front& above = *column[i];
                const double gap = above.box.min[2] - below.box.max[2];
                if (gap >= -kTolerance && gap <= kFrontGap + kTolerance)
                    continue;
                // A board between them closes the gap: the one below ends at it and the one above starts at it.
                const bool board = gap > 0 && std::any_of(flush.begin(), flush.end(), [&](const Board* b) {
                    const std::vector<const Board*> one = {b};
                    return endsAt(below, false, one) && endsAt(above, true, one);
                });
                if (!board)
                    found.push_back({c.name, above.name, "drawing",
                                     (gap < 0 ? "overlaps " + below.name + " by " + Number(-gap)
                                              : "a gap of " + Number(gap) + " to " + below.name + " below") +
                                         " (from " + Number(above.box.min[2]) + ")"});
            }
        }
    }
    return found;
}

// ---- holes through the carcass ----

// The diameters the catalogue's fittings of a carcass drill through its board: the holes of its drilling
// patterns whose depth is the board's whole thickness (-1), but for the handles' patterns (a handle's
// screws go through a front).
std::set<double> ThroughDrillingDiameters(const Workshop& w)
{
    std::set<double> diameters;
    const fs::path folder = w.programFolder / "lindwerk/lw/LW Resources/Fittings/DrillingPatterns";
    if (!fs::is_directory(folder))
        return diameters;
    std::set<std::string> handles;
    for (const auto& row : CatalogueRows(w.programFolder, "HandlesTech"))
        if (row.count("drillingpattern"))
            handles.insert(row.at("drillingpattern") + ".txt");
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        if (handles.count(e.path().filename().string()))
            continue;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::string> fields;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '\t');)
                fields.push_back(cell);
            // Diameter, x, y, ten unused fields, depth.
            if (fields.size() > 13 && road::Number(fields[13]) < 0)
                diameters.insert(road::Number(fields[0]));
        }
    }
    return diameters;
}

// A carcass side or partition shows its faces: a hole through it is scrap unless a fitting asks for it.
std::vector<Finding> NoHoleThroughACarcassBoard(const Workshop& w)
{
    std::vector<Finding> found;
    const std::set<double> through = ThroughDrillingDiameters(w);
    const auto asked = [&](double d) {
        return std::any_of(through.begin(), through.end(), [&](double t) { return Near(t, d); });
    };
    std::vector<std::string> suffixes;
    for (const char* key : {"KseiteL", "KseiteR", "Mittelwand"})
        suffixes.push_back("_" + ClassOf(w, key) + ".nc");
    static const std::regex pocket("^\\(CIRCULAR POCKET D([0-9.]+) THROUGH");
    for (const Cabinet& c : w.cabinets)
        for (const Program& p : c.programs) {
            if (std::none_of(suffixes.begin(), suffixes.end(), [&](const std::string& s) {
                    return p.file.size() > s.size() && p.file.compare(p.file.size() - s.size(), s.size(), s) == 0;
                }))
                continue;
            for (const Drilling& d : p.drillings)
                if ((d.through || (p.thickness > 0 && d.depth >= p.thickness - kTolerance)) && !asked(d.diameter))
                    found.push_back({c.name, p.Name(), ProgramLine(p, d.lineNumber),
                                     "a hole D" + Number(d.diameter) + " through the " + Number(p.thickness) +
                                         " board, which no fitting of the catalogue drills through"});
            std::istringstream in(p.text);
            int number = 0;
            std::smatch m;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                if (std::regex_search(line, m, pocket) && !asked(std::stod(m[1])))
                    found.push_back({c.name, p.Name(), ProgramLine(p, number),
                                     "a pocket D" + Number(std::stod(m[1])) + " through the " + Number(p.thickness) +
                                         " board, which no fitting of the catalogue drills through"});
            }
        }
    return found;
}


// ---- bands ----

// The program's bands by side (LEFT, RIGHT, FRONT, BACK: an empty article a bare edge), from its EDGES line,
// and that line's number; none when it has no such line.
std::map<std::string, std::string> ProgramBands(const Program& p, int& edgesLine)
{
    static const std::regex edges("^\\(EDGES LEFT=(\\S*) RIGHT=(\\S*) FRONT=(\\S*) BACK=(\\S*)\\)");
    int line = 0;
    std::istringstream in(p.text);
    std::smatch m;
    for (std::string text; std::getline(in, text);) {
        ++line;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (std::regex_search(text, m, edges)) {
            edgesLine = line;
            return {{"LEFT", m[1]}, {"RIGHT", m[2]}, {"FRONT", m[3]}, {"BACK", m[4]}};
        }
    }
    edgesLine = 0;
    return {};
}

std::string ShownBand(const std::string& band) { return band.empty() ? std::string("bare") : band; }

// The lists band the edges the program bands, each on its side: the program of a listed piece (its unit, one
// of its part IDs, its size) bands the two edges along the listed length as the list's edges 1 and 2, edge 1
// on its near side (FRONT where its x is the length, LEFT where its y is: a carcass board's front, as the
// material dialog names edge 1; a door's hinged edge, where its cups stand; a drawer front's upper edge, on the
// BACK of its program laid from its lower edge up), and the two along its width as 3 and 4: where its x is the
// length, edge 4 at
// its start and 3 at its end (the project export's "quer-links" and "quer-rechts"; a side's program runs up
// from its bottom, edge 4), where its y is, turned with it, edge 3 on FRONT and 4 on BACK; a door's and a blind
// front's the other way round (a door's program runs from its top down, its edge 3, "Top:", at the start).
// A square piece may lie either way. A piece whose grain runs across is listed with its length and width
// exchanged and its edges numbered as before: 1 and 2 along the listed width (the cutting list shows no grain;
// the export's row of its part ID does).
std::vector<Finding> ListAndProgramBandTheSameEdges(const Workshop& w)
{
    std::vector<Finding> found;
    const std::string drawerFrontSuffix = "_" + ClassOf(w, "Schublade-Front") + ".nc";
    const std::string doorSuffix = "_" + ClassOf(w, "Tuer") + ".nc";
    const std::string blindSuffix = "_" + ClassOf(w, "Frontblende") + ".nc";
    const auto endsWith = [](const std::string& file, const std::string& suffix) {
        return file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    std::vector<ListedPiece> pieces = CuttingPieces(w);
    const std::vector<ListedPiece> exported = ExportPieces(w);
    // A row of several units names each part ID once: of its IDs, a unit's piece is the one the export gives
    // that unit at the row's size and bands (two units' pieces of one ID, or one unit's two pieces of one
    // size banded apart, would otherwise be read for each other).
    for (ListedPiece& piece : pieces) {
        std::set<std::string> own;
        for (const ListedPiece& row : exported)
            if (row.unit == piece.unit && piece.labels.count(row.label) && row.edges == piece.edges &&
                SameSize(piece.length, piece.width, piece.thickness, row.length, row.width, row.thickness))
                own.insert(row.label);
        if (!own.empty())
            piece.labels = own;
    }
    for (ListedPiece& piece : pieces)
        for (const ListedPiece& row : exported)
            if (row.unit == piece.unit && row.grainAcross && piece.labels.count(row.label))
                piece.grainAcross = true;
    pieces.insert(pieces.end(), exported.begin(), exported.end());
    for (const ListedPiece& piece : pieces) {
        const Cabinet* c = CabinetNamed(w, piece.unit);
        if (!c || piece.banded < 0 || piece.labels.empty() || piece.nc == "none")
            continue;
        for (const Program& p : c->programs) {
            if (p.backSide || !piece.labels.count(p.label) ||
                !SameSize(piece.length, piece.width, piece.thickness, p.x, p.y, p.thickness))
                continue;
            int line = 0;
            const std::map<std::string, std::string> band = ProgramBands(p, line);
            if (band.empty())
                continue;  // a program without an EDGES line is the mitre rule's, where it matters
            const bool xIsLength = Near(p.x, piece.length, kSizeTolerance) && Near(p.y, piece.width, kSizeTolerance);
            const bool yIsLength = Near(p.y, piece.length, kSizeTolerance) && Near(p.x, piece.width, kSizeTolerance);
            // The sides of edges 1 to 4 as the program lies, x along the listed length or y.
            const std::string hinged = HingeSideOfProgram(p);
            // A drawer front's program lays it from its lower edge up, its first long edge (the upper one) on
            // the far side.
            const bool drawerFront = endsWith(p.file, drawerFrontSuffix);
            // A door's or blind front's edge 3 is its top (the material dialog's "Top:"): a door's program lays it
            // at its start, running down, a blind front's at its far side.
            const bool front = endsWith(p.file, doorSuffix) || endsWith(p.file, blindSuffix);
            const auto sidesOf = [&](bool lengthAlongX) {
                const bool oneTwoAlongX = lengthAlongX != piece.grainAcross;
                if (oneTwoAlongX && drawerFront)
                    return std::array<const char*, 4>{"BACK", "FRONT", "RIGHT", "LEFT"};
                std::array<const char*, 4> sides = oneTwoAlongX
                                                       ? std::array<const char*, 4>{"FRONT", "BACK", "RIGHT", "LEFT"}
                                                       : std::array<const char*, 4>{"LEFT", "RIGHT", "FRONT", "BACK"};
                // A door's edge 1 is its hinged edge (the material dialog's "Hinged:"), where its cups stand.
                if (hinged == sides[1])
                    std::swap(sides[0], sides[1]);
                if (front)
                    std::swap(sides[2], sides[3]);
                return sides;
            };
            const auto agrees = [&](bool lengthAlongX) {
                const std::array<const char*, 4> sides = sidesOf(lengthAlongX);
                for (size_t e = 0; e < 4; ++e)
                    if (band.at(sides[e]) != piece.edges[e])
                        return false;
                return true;
            };
            if ((xIsLength && agrees(true)) || (yIsLength && agrees(false)))
                continue;
            const std::array<const char*, 4> sides = sidesOf(xIsLength || !yIsLength);
            std::string listed, programmed;
            for (size_t e = 0; e < 4; ++e) {
                listed += (e ? ", " : "") + std::to_string(e + 1) + " " + ShownBand(piece.edges[e]);
                programmed += std::string(e ? ", " : "") + sides[e] + " " + ShownBand(band.at(sides[e]));
            }
            found.push_back({c->name, p.Name() + " (" + p.label + ")", ProgramLine(p, line),
                             piece.where + (piece.grainAcross ? ", its grain across," : "") + " bands edges " +
                                 listed + "; the program bands " + programmed});
        }
    }
    return found;
}

// ---- mitres ----


namespace mitre {

Point Minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point Cross(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point Unit(const Point& a)
{
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? Point{a.x / l, a.y / l, a.z / l} : a;
}
void Extent(const std::vector<Point>& f, const Point& axis, double& low, double& high)
{
    low = 1e100, high = -1e100;
    for (const Point& q : f)
        low = std::min(low, Dot(q, axis)), high = std::max(high, Dot(q, axis));
}

// An edge face of a board leaning across its faces through its whole thickness: how wide it is across the
// board's face, how long along its edge, and whether it lies on a face of another board of the cabinet (a
// joint, where it closes on that board).
struct Leaning {
    double width = 0, length = 0;
    std::string closesOn;
};

std::vector<Leaning> LeaningFaces(const Cabinet& c, const Board& b)
{
    std::vector<Leaning> out;
    Point face;
    for (const std::vector<Point>& f : b.faces) {
        const Point n = FaceNormal(f);
        if (Dot(n, n) > Dot(face, face))
            face = n;
    }
    if (Dot(face, face) < kTolerance)
        return out;
    const Point normal = Unit(face);
    for (const std::vector<Point>& f : b.faces) {
        const Point raw = FaceNormal(f);
        if (Dot(raw, raw) < 4)
            continue;
        const Point n = Unit(raw);
        const double across = std::fabs(Dot(n, normal));
        if (!(across > 0.05 && across < 0.95))
            continue;
        double low, high;
        Extent(f, normal, low, high);
        if (high - low < b.thickness - kTolerance)
            continue;
        const Point along = Unit(Cross(n, normal)), in = Cross(normal, along), up = Cross(n, along);
        Leaning l;
        Extent(f, in, low, high);
        l.width = high - low;
        double a0, a1, u0, u1;
        Extent(f, along, a0, a1);
        Extent(f, up, u0, u1);
        l.length = a1 - a0;
        for (const Board& other : c.boards) {
            if (&other == &b || !l.closesOn.empty())
                continue;
            for (const std::vector<Point>& g : other.faces) {
                const Point m = FaceNormal(g);
                if (Dot(m, m) < 4 || std::fabs(Dot(Unit(m), n)) < 0.999 || std::fabs(Dot(n, Minus(g[0], f[0]))) > 0.1)
                    continue;
                double b0, b1, v0, v1;
                Extent(g, along, b0, b1);
                Extent(g, up, v0, v1);
                if (std::min(a1, b1) - std::max(a0, b0) > 1 && std::min(u1, v1) - std::max(u0, v0) > 1) {
                    l.closesOn = other.program ? other.program->Name() : other.description;
                    break;
                }
            }
        }
        out.push_back(l);
    }
    return out;
}

}  // namespace mitre

// A mitre closes on its neighbour's: no band goes on it. Every program's such mitre lies along one of its
// board's edges (its path along the cut's middle, by the edge at y 0 the FRONT, at the far y the BACK, at x 0
// the LEFT, at the far x the RIGHT of the program's EDGES line), which the program leaves unbanded; and the
// lists band as many of the piece's edges as its program (the cutting list and the parts export).
std::vector<Finding> MitredEdgeCarriesNoBand(const Workshop& w)
{
    std::vector<Finding> found;
    std::vector<ListedPiece> pieces = CuttingPieces(w);
    const std::vector<ListedPiece> exported = ExportPieces(w);
    pieces.insert(pieces.end(), exported.begin(), exported.end());
    for (const Cabinet& c : w.cabinets)
        for (const Program& p : c.programs) {
            if (p.mitres.empty())
                continue;
            int edgesLine = 0;
            std::map<std::string, std::string> band = ProgramBands(p, edgesLine);
            if (band.empty()) {
                found.push_back({c.name, p.Name(), "-", "mitred, and no EDGES line says how its edges are banded"});
                continue;
            }
            // The board cut by the program: its edge faces that lean tell a joint from a free edge.
            std::vector<mitre::Leaning> leaning;
            for (const Board& b : c.boards)
                if (b.program && leaning.empty())
                    for (const Program* q : ProgramsOf(c, *b.program))
                        if (q == &p)
                            leaning = mitre::LeaningFaces(c, b);
            for (const road::Mitre& cut : p.mitres) {
                std::string side;
                if (Near(cut.y, cut.ye))
                    side = cut.y < p.y / 2 ? "FRONT" : "BACK";
                else if (Near(cut.x, cut.xe))
                    side = cut.x < p.x / 2 ? "LEFT" : "RIGHT";
                if (side.empty() || band[side].empty())
                    continue;
                // At 45 degrees a mitre meets its neighbour's; at any other angle it does where its face lies
                // on another board (a mitred back, a side's pieces round a corner). A bevel meeting no board
                // (corner leaves across their gap, a side's front cut to a slanted front) can be banded.
                std::string closesOn;
                const double length = std::hypot(cut.xe - cut.x, cut.ye - cut.y);
                for (const mitre::Leaning& l : leaning)
                    if (!l.closesOn.empty() && Near(l.width, cut.width, 0.5) && Near(l.length, length, 1))
                        closesOn = l.closesOn;
                if (!Near(std::fabs(cut.angle), 45) && closesOn.empty())
                    continue;
                found.push_back({c.name, p.Name(), ProgramLine(p, cut.lineNumber),
                                 "a mitre along its " + side + " edge" +
                                     (closesOn.empty() ? "" : ", closing on " + closesOn) + ", which " +
                                     ProgramLine(p, edgesLine) + " bands " + band[side]});
            }
            int banded = 0;
            for (const auto& [side, article] : band)
                banded += article.empty() ? 0 : 1;
            // A row merged over several cabinets names their parts' labels together: the piece is the row of
            // the program's label and size.
            for (const ListedPiece& piece : pieces)
                if (piece.unit == c.name && piece.banded >= 0 && piece.labels.count(p.label) &&
                    SameSize(piece.length, piece.width, piece.thickness, p.x, p.y, p.thickness) &&
                    piece.banded != banded)
                    found.push_back({c.name, p.Name(), piece.where,
                                     "the list bands " + std::to_string(piece.banded) + " of the mitred piece's edges, its program " +
                                         std::to_string(banded)});
        }
    return found;
}
}  // namespace

const std::vector<Rule>& KindsRules()
{
    static const std::vector<Rule> rules = {
        {"ListSizeIsProgramSize", "every listed piece's size (cutting list, parts export) its NC program's size",
         ListSizeIsProgramSize},
        {"EveryLeafTwoCupsWithPlates", "every leaf on two cups at least, each with a plate mark at its height on its side",
         EveryLeafTwoCupsWithPlates},
        {"HandlesDrilledInOnePieceClearOfJoints",
         "every listed handle drilled, its holes on one board, clear of a framed door's joints",
         HandlesDrilledInOnePieceClearOfJoints},
        {"EveryFaceAProperOutline", "every drawn board face a proper outline: no corner twice, no edges crossing, an area",
         EveryFaceAProperOutline},
        {"ClothesRailFitsBetweenItsSides",
         "a clothes rail as long as the room between its sides or partitions, less its play",
         ClothesRailFitsBetweenItsSides},
        {"DrawerFrontsFillTheFront", "the fronts fill the front's height, each drawer's box within its front",
         DrawerFrontsFillTheFront},
        {"NoHoleThroughACarcassBoard",
         "no hole or pocket through a carcass side or partition but of a diameter a fitting drills through",
         NoHoleThroughACarcassBoard},
        {"ListAndProgramBandTheSameEdges",
         "every listed piece's program bands each edge as its list does, on its side: edges 1 and 2 along the listed "
         "length, 1 on the program's near side (a carcass board's front) or a door's hinged edge, 3 and 4 along its "
         "width, 4 at its start and 3 at its end (a door's and a blind front's 3, their top, the other way round; each "
         "the other way round where its grain runs across)",
         ListAndProgramBandTheSameEdges},
        {"MitredEdgeCarriesNoBand",
         "no band on a mitre closing on its neighbour (45 degrees, or any bevel whose face lies on another board): "
         "the program leaves it bare, the lists band as many edges as the program",
         MitredEdgeCarriesNoBand},
        {"EveryMitredEdgeCutByAProgram",
         "every edge the drawing mitres through a board cut by one of its programs (its face's or its back side's), no "
         "other",
         EveryMitredEdgeCutByAProgram},
        {"EveryChamferedEdgeCutByAProgram",
         "every edge the drawing chamfers on a front cut by one of its programs (its face's or its back side's), no "
         "other",
         EveryChamferedEdgeCutByAProgram},
    };
    return rules;
}

}  // namespace workshop
