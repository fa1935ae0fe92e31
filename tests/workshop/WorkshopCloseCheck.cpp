// The rules of a unit's shell as the drawing gives it: its fronts close its front, its boards stand within
// the outline it was drawn and listed with, and the drawers behind a door run clear of the door's hinge
// plates. Each reads the boards' extents in the cabinet's frame (x across from the left, y from the front
// back, z up from the floor).

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace workshop {

namespace {

constexpr double kTolerance = 0.05;
// The widest gap between two fronts, or between a front and what closes the front beside it.
constexpr double kFrontGap = 5;
// A board closes the front where it stands no further back than this behind the carcass's front: a
// partition, a stop strip or a shelf set back a little still closes the slot between the fronts before it.
constexpr double kClosingRecess = 40;
// The mounting plate's stand-off from the board's face and its length up the board, where the catalogue has
// no row of it.
constexpr double kPlateHeight = 9, kPlateWidth = 52;

void AddBox(Box& to, const Box& b)
{
    if (b.Empty())
        return;
    to.Add({b.min[0], b.min[1], b.min[2]});
    to.Add({b.max[0], b.max[1], b.max[2]});
}


// ---- the fronts close the front ----

// A piece seen from the front: its extent across (x) and up (z).
struct Piece {
    std::string name;
    double x0, x1, z0, z1;
    bool front;
};

// The fronts of a cabinet, seen from the front: its leaves, blind fronts, drawer fronts and the box front
// pieces of drawers without a front of their own. False when a leaf's closed place is not in the drawing (a
// framed leaf given in a frame of its own, or a leaf drawn open).
bool FrontPieces(const Workshop& w, const Cabinet& c, std::vector<Piece>& pieces)
{
    const std::string panel = ClassOf(w, "Schublade-Front"), boxFront = ClassOf(w, "Schublade-Vorderstueck"),
                      blind = ClassOf(w, "Frontblende");
    for (const Door& d : c.doors) {
        Box leaf = d.box;
        if (leaf.Empty())
            for (const Board& b : c.boards)
                if (b.door == d.number - 1)
                    AddBox(leaf, b.box);
        // A leaf drawn open stands across the carcass's depth.
        if (leaf.Empty() || leaf.Size(1) > 60)
            return false;
        pieces.push_back({d.Name(), leaf.min[0], leaf.max[0], leaf.min[2], leaf.max[2], true});
    }
    std::vector<Box> panels(size_t(c.drawers)), boxFronts(size_t(c.drawers));
    int blinds = 0;
    for (const Board& b : c.boards) {
        if (b.box.Empty())
            continue;
        if (b.className == blind)
            pieces.push_back({"blind front " + std::to_string(++blinds), b.box.min[0], b.box.max[0], b.box.min[2],
                              b.box.max[2], true});
        if (b.drawer >= 0 && b.drawer < c.drawers && b.className == panel)
            AddBox(panels[size_t(b.drawer)], b.box);
        if (b.drawer >= 0 && b.drawer < c.drawers && b.className == boxFront)
            AddBox(boxFronts[size_t(b.drawer)], b.box);
    }
    c.AddFramedDrawerFronts(w, panels);
    for (int i = 0; i < c.drawers; ++i) {
        const Box& p = panels[size_t(i)].Empty() ? boxFronts[size_t(i)] : panels[size_t(i)];
        if (!p.Empty())
            pieces.push_back({"drawer " + std::to_string(i + 1), p.min[0], p.max[0], p.min[2], p.max[2], true});
    }
    return true;
}

// Every edge of a front inside the carcass meets, within a gap, the next front or a board that closes the
// front there: seen from the front, nothing uncovered wider than a gap beside any front. The boards that
// close it are the carcass's and its dividers that stand at its front (a back or a nailer does not).
std::vector<Finding> FrontsCloseTheFront(const Workshop& w)
{
    const std::set<std::string> behind = {ClassOf(w, "Rueckwand"), ClassOf(w, "RWAbschliessend"),
                                          ClassOf(w, "RWAufhaenger-oben"), ClassOf(w, "RWAufhaenger-unten")};
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const Box carcass = CarcassOf(w, c);
        std::vector<Piece> pieces;
        if (carcass.Empty() || !FrontPieces(w, c, pieces) || pieces.empty())
            continue;
        const size_t fronts = pieces.size();
        for (const Board& b : c.boards)
            if (!b.front && b.drawer < 0 && !b.box.Empty() && !behind.count(b.className) &&
                b.box.min[1] <= carcass.min[1] + kClosingRecess)
                pieces.push_back({b.className, b.box.min[0], b.box.max[0], b.box.min[2], b.box.max[2], false});
        // The lines every piece starts and ends at, across and up: an edge is looked along between them.
        std::vector<double> xs = {carcass.min[0], carcass.max[0]}, zs = {carcass.min[2], carcass.max[2]};
        for (const Piece& p : pieces)
            xs.insert(xs.end(), {p.x0, p.x1}), zs.insert(zs.end(), {p.z0, p.z1});
        std::sort(xs.begin(), xs.end());
        std::sort(zs.begin(), zs.end());
        // From an edge at `at` along the axis (0 across, 1 up) toward `sign`, at `place` on the other axis:
        // how far it lies open, and the piece it meets (none at the carcass's end).
        const auto open = [&](int axis, double at, int sign, double place, const Piece*& met) {
            met = nullptr;
            double nearest = 1e100;
            for (const Piece& p : pieces) {
                const double a0 = axis == 0 ? p.x0 : p.z0, a1 = axis == 0 ? p.x1 : p.z1;
                const double b0 = axis == 0 ? p.z0 : p.x0, b1 = axis == 0 ? p.z1 : p.x1;
                if (place <= b0 || place >= b1)
                    continue;
                // Its start, seen from the edge; a piece the edge lies in closes it at once.
                const double from = sign > 0 ? a0 - at : at - a1, to = sign > 0 ? a1 - at : at - a0;
                if (to <= kTolerance)
                    continue;
                const double d = std::max(0.0, from);
                if (d < nearest)
                    nearest = d, met = &p;
            }
            const double end = axis == 0 ? (sign > 0 ? carcass.max[0] - at : at - carcass.min[0])
                                         : (sign > 0 ? carcass.max[2] - at : at - carcass.min[2]);
            if (end < nearest)
                nearest = std::max(0.0, end), met = nullptr;
            return nearest;
        };
        std::set<std::pair<std::string, std::string>> reported;  // a slot between two pieces once
        for (size_t f = 0; f < fronts; ++f) {
            const Piece& p = pieces[f];
            const struct {
                int axis, sign;
                double at;
                const char* edge;
            } edges[] = {{0, -1, p.x0, "left"}, {0, 1, p.x1, "right"}, {1, -1, p.z0, "lower"}, {1, 1, p.z1, "upper"}};
            for (const auto& e : edges) {
                const double lo = e.axis == 0 ? carcass.min[0] : carcass.min[2];
                const double hi = e.axis == 0 ? carcass.max[0] : carcass.max[2];
                // An edge on or beyond the carcass's outline has nothing of the carcass beyond it.
                if ((e.sign > 0 && e.at >= hi - kTolerance) || (e.sign < 0 && e.at <= lo + kTolerance))
                    continue;
                // Along the edge, between the lines the pieces give, within the carcass.
                const std::vector<double>& lines = e.axis == 0 ? zs : xs;
                const double from = std::max(e.axis == 0 ? p.z0 : p.x0, e.axis == 0 ? carcass.min[2] : carcass.min[0]);
                const double to = std::min(e.axis == 0 ? p.z1 : p.x1, e.axis == 0 ? carcass.max[2] : carcass.max[0]);
                // The runs of lines along the edge where it lies open wider than a gap, each as narrow as its
                // narrowest line: a slot is one wider than a gap both ways.
                struct Run {
                    double from = 0, to = 0, gap = 1e100;
                    const Piece* meets = nullptr;
                };
                std::vector<Run> runs;
                bool running = false;
                for (size_t i = 0; i + 1 < lines.size(); ++i) {
                    const double a = std::max(lines[i], from), b = std::min(lines[i + 1], to);
                    if (b - a <= kTolerance)
                        continue;
                    const Piece* met = nullptr;
                    const double gap = open(e.axis, e.at, e.sign, (a + b) / 2, met);
                    if (gap <= kFrontGap + kTolerance) {
                        running = false;
                        continue;
                    }
                    if (!running)
                        runs.push_back({a, b});
                    running = true;
                    Run& run = runs.back();
                    run.to = b;
                    if (gap < run.gap)
                        run.gap = gap, run.meets = met;
                }
                for (const Run& run : runs) {
                    if (run.to - run.from <= kFrontGap + kTolerance ||
                        !reported.insert({p.name, run.meets ? run.meets->name : std::string()}).second ||
                        (run.meets && reported.count({run.meets->name, p.name})))
                        continue;
                    const char* along = e.axis == 0 ? "z" : "x";
                    found.push_back({c.name, p.name, "drawing",
                                     std::string("its ") + e.edge + " edge at " + (e.axis == 0 ? "x " : "z ") +
                                         Number(e.at) + " lies open " + Number(run.gap) + " to " +
                                         (run.meets ? run.meets->name : std::string("the carcass's end")) + " from " +
                                         along + " " + Number(run.from) + " to " + Number(run.to) +
                                         ": a slot into the cabinet"});
                }
            }
        }
    }
    return found;
}

// ---- the boards within the drawn outline ----

// Every board of a unit stands within the outline it was drawn with: across its width, from the front of
// its carcass back to its depth, and up its height over what it stands on (the plinth). The fronts stand
// before the carcass's front, which the drawn depth does not count; the scribes and double panels, fitted
// to the wall or the next unit, stand beside a unit sized by its carcass.
std::vector<Finding> EveryBoardWithinTheDrawnOutline(const Workshop& w)
{
    const std::set<std::string> plinth = {ClassOf(w, "Sockel-vorne"), ClassOf(w, "Sockel-hinten"),
                                          ClassOf(w, "Sockel-links"), ClassOf(w, "Sockel-rechts"),
                                          ClassOf(w, "Sockel-mitte"), ClassOf(w, "Sockel")};
    std::set<std::string> beside;
    for (const char* side : {"links", "rechts", "oben", "hinten"})
        for (const char* kind : {"Blende-", "Blendenleiste-", "Kranzblende-", "Doppelseite-"})
            beside.insert(ClassOf(w, (std::string(kind) + side).c_str()));
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        if (c.width <= 0 || c.depth <= 0 || c.height <= 0)
            continue;
        const Box carcass = CarcassOf(w, c);
        // A unit on a drawn polygon takes its own outline, which its width and depth do not give.
        if (carcass.Empty() || carcass.min[0] < -kTolerance || carcass.max[0] > c.width + kTolerance ||
            carcass.min[1] < -kTolerance)
            continue;
        double bottom = carcass.min[2];
        for (const Board& b : c.boards)
            if (!b.front && b.drawer < 0 && !b.box.Empty() && !plinth.count(b.className))
                bottom = std::min(bottom, b.box.min[2]);
        for (const Board& b : c.boards) {
            if (b.box.Empty() || beside.count(b.className))
                continue;
            const std::string name = b.className + (b.description.empty() ? "" : " " + b.description);
            const std::string sizes = Number(b.length) + " x " + Number(b.width) + " x " + Number(b.thickness);
            std::string fault;
            if (b.box.min[0] < -kTolerance || b.box.max[0] > c.width + kTolerance)
                fault = "across from x " + Number(b.box.min[0]) + " to " + Number(b.box.max[0]) + ", the unit " +
                        Number(c.width) + " wide";
            else if (b.box.max[1] > c.depth + kTolerance)
                fault = "back to y " + Number(b.box.max[1]) + ", the unit " + Number(c.depth) + " deep: " +
                        Number(b.box.max[1] - c.depth) + " behind its outline";
            else if (!plinth.count(b.className) && b.box.max[2] > bottom + c.height + kTolerance)
                fault = "up to z " + Number(b.box.max[2]) + ", the unit " + Number(c.height) + " high from " +
                        Number(bottom);
            if (!fault.empty())
                found.push_back({c.name, name, sizes, fault});
        }
    }
    return found;
}

// ---- a face frame on the carcass's front ----

// A face frame is glued onto the front edges of the carcass's boards, which run the carcass's full depth (the
// cutting list's sides, the programs' drillings from the front edge): no member of it runs into one of those
// boards, and every leaf that overlays a member stands on it within a gap, its back face no further than that
// before the member's front face (a frame once drawn inside the sides' front ends, the doors 19.5 before it).
// A partition's or a fixed shelf's own frame piece is a member too, flush with the stiles before its divider
// (such pieces once stood inside the carcass, through the shelf or between the partitions). No piece of a
// drawer runs into a member: a set-in drawer front once stood in the frame's plane as wide as a front laid on it.
std::vector<Finding> FaceFrameOnTheCarcassFront(const Workshop& w)
{
    const std::set<std::string> members = {ClassOf(w, "Korpusrahmen-vertikal"), ClassOf(w, "Korpusrahmen-horizontal"),
                                           ClassOf(w, "Frontrahmen-vertikal"), ClassOf(w, "Frontrahmen-horizontal")};
    const std::set<std::string> carcassBoards = {ClassOf(w, "KseiteL"), ClassOf(w, "KseiteR"), ClassOf(w, "KbodenT"),
                                                 ClassOf(w, "KbodenB"), ClassOf(w, "Mittelwand"),
                                                 ClassOf(w, "Konstruktionsboden")};
    const std::set<std::string> drawerPieces = {
        ClassOf(w, "Schublade-Front"), ClassOf(w, "Schublade-Rahmen-quer"), ClassOf(w, "Schublade-Rahmen-aufrecht"),
        ClassOf(w, "Schublade-Fuellung"), ClassOf(w, "Schublade-Vorderstueck"), ClassOf(w, "Schublade-Zarge")};
    const auto overlap = [](const Box& a, const Box& b, int axis) {
        return std::min(a.max[axis], b.max[axis]) - std::max(a.min[axis], b.min[axis]);
    };
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const Box carcass = CarcassOf(w, c);
        // A unit on a drawn polygon has slanted boards, whose extents overlap where the boards do not.
        if (carcass.Empty() || c.width <= 0 || carcass.min[0] < -kTolerance || carcass.max[0] > c.width + kTolerance ||
            carcass.min[1] < -kTolerance)
            continue;
        for (const Board& m : c.boards) {
            if (m.front || m.drawer >= 0 || m.box.Empty() || !members.count(m.className))
                continue;
            const std::string name = m.className + " " + Number(m.length) + " x " + Number(m.width);
            for (const Board& b : c.boards) {
                if (b.front || b.drawer >= 0 || b.box.Empty() || !carcassBoards.count(b.className))
                    continue;
                if (overlap(m.box, b.box, 0) > kTolerance && overlap(m.box, b.box, 1) > kTolerance &&
                    overlap(m.box, b.box, 2) > kTolerance)
                    found.push_back({c.name, name, "drawing",
                                     "from y " + Number(m.box.min[1]) + " to " + Number(m.box.max[1]) + " it runs " +
                                         Number(overlap(m.box, b.box, 1)) + " into " + b.className + " (y " +
                                         Number(b.box.min[1]) + " to " + Number(b.box.max[1]) +
                                         "): the frame stands on the carcass's front edges"});
            }
            for (const Door& d : c.doors) {
                Box leaf = d.box;
                if (leaf.Empty())
                    for (const Board& b : c.boards)
                        if (b.door == d.number - 1)
                            AddBox(leaf, b.box);
                // A leaf drawn open stands across the carcass's depth.
                if (leaf.Empty() || leaf.Size(1) > 60 || overlap(leaf, m.box, 0) <= kTolerance ||
                    overlap(leaf, m.box, 2) <= kTolerance)
                    continue;
                const double off = m.box.min[1] - leaf.max[1];
                if (off > kFrontGap + kTolerance || off < -kTolerance)
                    found.push_back({c.name, d.Name(), name,
                                     "its back face at y " + Number(leaf.max[1]) + " stands " + Number(off) +
                                         " before the frame's front face at y " + Number(m.box.min[1]) +
                                         " that it overlays"});
            }
            // A drawer's front and box stand before the frame or in its opening, never in a member.
            for (const Board& b : c.boards)
                if (b.drawer >= 0 && drawerPieces.count(b.className) && !b.box.Empty() &&
                    overlap(m.box, b.box, 0) > kTolerance &&
                    overlap(m.box, b.box, 1) > kTolerance && overlap(m.box, b.box, 2) > kTolerance)
                    found.push_back({c.name, "drawer " + std::to_string(b.drawer + 1), name,
                                     "its " + b.className + " from x " + Number(b.box.min[0]) + " to " +
                                         Number(b.box.max[0]) + ", y " + Number(b.box.min[1]) + " to " +
                                         Number(b.box.max[1]) + " runs " + Number(overlap(m.box, b.box, 0)) +
                                         " into the member (x " + Number(m.box.min[0]) + " to " +
                                         Number(m.box.max[0]) + ", y " + Number(m.box.min[1]) + " to " +
                                         Number(m.box.max[1]) + ")"});
        }
    }
    return found;
}

// ---- a grooved back sits in its grooves ----

// A grooved back is held by the grooves its sides (and the top and bottom it runs into) have cut for it: each
// of its edges runs into the board beside it, and that board's program cuts a groove there, as wide as the
// back is thick at the back's place across the board and as deep as the edge runs in. A back chosen grooved
// with no groove once stood between the sides, 1 short of each, held by nothing. The board beside an edge is
// the nearest that reaches the back: a middle side running to it holds the edge of a back ending there.
std::vector<Finding> GroovedBackSitsInItsGrooves(const Workshop& w)
{
    constexpr int kGroovedBack = 3;
    // The play a groove may leave each side of the back, the groove gap and rounding of the programs.
    constexpr double kPlay = 1.05;
    const std::string back = ClassOf(w, "Rueckwand"), left = ClassOf(w, "KseiteL"), right = ClassOf(w, "KseiteR"),
                      top = ClassOf(w, "KbodenT"), bottom = ClassOf(w, "KbodenB"), middle = ClassOf(w, "Mittelwand");
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const Box carcass = CarcassOf(w, c);
        if (c.backKind != kGroovedBack || carcass.Empty() || carcass.min[0] < -kTolerance ||
            carcass.max[0] > c.width + kTolerance || carcass.min[1] < -kTolerance)
            continue;
        for (const Board& p : c.boards) {
            // A back on a drawn polygon is not square to the unit's depth.
            if (p.front || p.box.Empty() || p.className != back || std::fabs(p.box.Size(1) - p.thickness) > kTolerance)
                continue;
            const double y = (p.box.min[1] + p.box.max[1]) / 2;
            const std::string name = p.className + " " + Number(p.length) + " x " + Number(p.width);
            // Per edge (left, right, lower, upper) the nearest board before it that reaches the back's middle.
            const Board* beside[4] = {};
            int sides = 0;
            for (const Board& b : c.boards) {
                const bool side = b.className == left || b.className == right || b.className == middle;
                const bool end = b.className == top || b.className == bottom;
                if (b.front || b.drawer >= 0 || b.box.Empty() || !(side || end) || b.box.min[1] > y || b.box.max[1] < y)
                    continue;
                const int axis = side ? 0 : 2, other = side ? 2 : 0;
                if (std::min(b.box.max[other], p.box.max[other]) - std::max(b.box.min[other], p.box.min[other]) <=
                    kTolerance)
                    continue;
                sides += b.className == left || b.className == right;
                // Before the back's low edge (it starts before it) or after its high one.
                for (const bool low : {true, false}) {
                    if (low ? b.box.min[axis] >= p.box.min[axis] - kTolerance
                            : b.box.max[axis] <= p.box.max[axis] + kTolerance)
                        continue;
                    const Board*& nearest = beside[(side ? 0 : 2) + (low ? 0 : 1)];
                    if (!nearest ||
                        (low ? b.box.max[axis] > nearest->box.max[axis] : b.box.min[axis] < nearest->box.min[axis]))
                        nearest = &b;
                }
            }
            for (int e = 0; e < 4; ++e) {
                const Board* b = beside[e];
                if (!b)
                    continue;
                const bool side = e < 2, low = e % 2 == 0;  // low: the board before the back's edge
                const int axis = side ? 0 : 2;
                const double edge = low ? p.box.min[axis] : p.box.max[axis];
                const double face = low ? b->box.max[axis] : b->box.min[axis];  // the board's face toward the back
                const double into = low ? face - edge : edge - face;
                const char* edgeName = side ? (low ? "left" : "right") : (low ? "lower" : "upper");
                if (into <= kTolerance) {
                    // A top or a bottom the back only butts against lets it stand on or under it; a side must
                    // hold it.
                    if (side)
                        found.push_back({c.name, name, b->className,
                                         std::string("its ") + edgeName + " edge at " + (axis == 0 ? "x " : "z ") +
                                             Number(edge) + " stands " + Number(-into) + " off the board's face at " +
                                             Number(face) + ": in no groove, nothing holds the back"});
                    continue;
                }
                // The back's place across the board, from either of its long edges as the program may lie; a
                // middle side's groove may be in the program of either face.
                const double across[2] = {y - b->box.min[1], b->box.max[1] - y};
                bool held = false;
                if (b->program)
                    for (const road::Program* program : ProgramsOf(c, *b->program))
                        for (const Groove& g : Grooves(*program))
                            for (double at : across)
                                if (g.width >= p.thickness - kTolerance && g.depth >= into - kTolerance &&
                                    std::fabs(g.at - at) <= (g.width - p.thickness) / 2 + kPlay)
                                    held = true;
                if (!held)
                    found.push_back({c.name, name, b->program ? b->program->Name() : b->className,
                                     std::string("its ") + edgeName + " edge runs " + Number(into) + " into " +
                                         b->className + " at " + Number(across[0]) + " from its front edge, where " +
                                         (b->program ? "its program cuts no groove " + Number(p.thickness) + " wide"
                                                     : std::string("no program cuts it"))});
            }
            if (sides == 0)
                found.push_back({c.name, name, "drawing",
                                 "from y " + Number(p.box.min[1]) + " to " + Number(p.box.max[1]) +
                                     " it stands beside no side (the carcass to y " + Number(carcass.max[1]) +
                                     "): in no groove, nothing holds the back"});
        }
    }
    return found;
}

// ---- a back groove holds a back ----

// The converse: a side of a grooved-back unit cuts a groove for the back only where a back runs into it, a
// top or bottom only under a back. A column whose back was switched off once kept the grooves of its side, and
// of the top and bottom over it, open to view and holding nothing.
std::vector<Finding> BackGrooveHoldsABack(const Workshop& w)
{
    constexpr int kGroovedBack = 3;
    // The play a groove may leave beyond the back's edge.
    constexpr double kPlay = 1.05;
    const std::string back = ClassOf(w, "Rueckwand"), left = ClassOf(w, "KseiteL"), right = ClassOf(w, "KseiteR"),
                      top = ClassOf(w, "KbodenT"), bottom = ClassOf(w, "KbodenB");
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        if (c.backKind != kGroovedBack)
            continue;
        std::vector<const Board*> backs;
        double thinnest = 0;
        for (const Board& p : c.boards)
            if (!p.front && p.drawer < 0 && !p.box.Empty() && p.className == back) {
                backs.push_back(&p);
                thinnest = thinnest > 0 ? std::min(thinnest, p.thickness) : p.thickness;
            }
        for (const Board& b : c.boards) {
            if (b.front || b.drawer >= 0 || b.box.Empty() || !b.program || (b.className != left && b.className != right))
                continue;
            const bool holds = std::any_of(backs.begin(), backs.end(), [&](const Board* p) {
                const double middle = (p->box.min[1] + p->box.max[1]) / 2;
                return middle >= b.box.min[1] && middle <= b.box.max[1] &&
                       std::min(b.box.max[0], p->box.max[0]) - std::max(b.box.min[0], p->box.min[0]) > kTolerance &&
                       std::min(b.box.max[2], p->box.max[2]) - std::max(b.box.min[2], p->box.min[2]) > kTolerance;
            });
            if (holds)
                continue;
            for (const Groove& g : Grooves(*b.program))
                if (g.width >= (thinnest > 0 ? thinnest : 4.0) - kTolerance)
                    found.push_back({c.name, b.program->Name(), b.className,
                                     "its program cuts a groove " + Number(g.width) + " wide, " + Number(g.depth) +
                                         " deep at " + Number(g.at) + ", where no back runs into the board"});
        }
        // A top or bottom is grooved along it only under a back: each end of its groove under one (the
        // program's x from either end of the board, as its layout may lie).
        for (const Board& b : c.boards) {
            if (b.front || b.drawer >= 0 || b.box.Empty() || !b.program || (b.className != top && b.className != bottom))
                continue;
            std::vector<const Board*> over;
            for (const Board* p : backs) {
                const double middle = (p->box.min[1] + p->box.max[1]) / 2;
                if (middle >= b.box.min[1] && middle <= b.box.max[1] &&
                    std::min(b.box.max[2], p->box.max[2]) - std::max(b.box.min[2], p->box.min[2]) > kTolerance)
                    over.push_back(p);
            }
            const auto under = [&](double x) {
                return std::any_of(over.begin(), over.end(), [&](const Board* p) {
                    return x >= p->box.min[0] - kPlay && x <= p->box.max[0] + kPlay;
                });
            };
            for (const Groove& g : Grooves(*b.program)) {
                if (!g.alongX || g.width < (thinnest > 0 ? thinnest : 4.0) - kTolerance)
                    continue;
                const bool fromLeft = under(b.box.min[0] + g.from) && under(b.box.min[0] + g.to);
                const bool fromRight = under(b.box.max[0] - g.from) && under(b.box.max[0] - g.to);
                if (!fromLeft && !fromRight)
                    found.push_back({c.name, b.program->Name(), b.className,
                                     "its program cuts a groove " + Number(g.width) + " wide from x " + Number(g.from) +
                                         " to " + Number(g.to) + " of " + Number(b.box.Size(0)) +
                                         ", beyond the back it holds: a groove where no back stands"});
            }
        }
    }
    return found;
}

// ---- a back groove drawn as it is cut ----

// A top or bottom of a grooved-back unit is drawn with its back groove where its program cuts it: a groove the
// program stops under a column without a back was once drawn the whole width, open to view under that column.
// The drawn groove is where its mouth opens in the board's face; the program's from either end.
std::vector<Finding> BackGrooveDrawnAsCut(const Workshop& w)
{
    constexpr int kGroovedBack = 3;
    // The play of the programs' rounding and of a groove's run-out.
    constexpr double kPlay = 1.05;
    const std::string top = ClassOf(w, "KbodenT"), bottom = ClassOf(w, "KbodenB");
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        if (c.backKind != kGroovedBack)
            continue;
        for (const Board& b : c.boards) {
            // A board square to the unit, lying: a slanted one's program runs along no axis of the drawing.
            if (b.front || b.drawer >= 0 || b.box.Empty() || !b.program || (b.className != top && b.className != bottom) ||
                std::fabs(b.box.Size(2) - b.thickness) > kTolerance || (std::fabs(b.box.Size(0) - b.length) > kPlay && std::fabs(b.box.Size(0) - b.width) > kPlay))
                continue;
            // The groove's mouth: the corners its walls make in the board's face, off the board's front and back.
            double low = 1e100, high = -1e100;
            for (const std::vector<Point>& face : b.faces)
                for (const Point& p : face)
                    if ((std::fabs(p.z - b.box.min[2]) <= kTolerance || std::fabs(p.z - b.box.max[2]) <= kTolerance) &&
                        p.y > b.box.min[1] + kTolerance && p.y < b.box.max[1] - kTolerance) {
                        low = std::min(low, p.x);
                        high = std::max(high, p.x);
                    }
            for (const Groove& g : Grooves(*b.program)) {
                if (!g.alongX || g.depth <= kTolerance)
                    continue;
                const double from = std::min(g.from, g.to), to = std::max(g.from, g.to);
                const auto drawnAs = [&](double start, double end) {
                    return std::fabs(low - start) <= kPlay && std::fabs(high - end) <= kPlay;
                };
                if (drawnAs(b.box.min[0] + from, b.box.min[0] + to) || drawnAs(b.box.max[0] - to, b.box.max[0] - from))
                    continue;
                found.push_back({c.name, b.program->Name(), b.className,
                                 "its program cuts a groove " + Number(g.width) + " wide from x " + Number(from) + " to " +
                                     Number(to) + " of " + Number(b.box.Size(0)) + ", the drawing " +
                                     (low > high ? std::string("shows none")
                                                 : "shows it from x " + Number(low - b.box.min[0]) + " to " +
                                                       Number(high - b.box.min[0]))});
            }
        }
    }
    return found;
}

// ---- drawers behind a door clear its hinges ----

// A mounting plate stands off the face of the board it is screwed to by its height, over its width up the
// board: no part of a drawer's box may run there (a drawer runs past the plate's place along the whole depth
// as it opens). A box given way to the plates (spacers, a narrower box) or hinges placed between the drawers
// hold it.
std::vector<Finding> DrawersClearTheHingePlates(const Workshop& w)
{
    std::map<std::string, std::pair<double, double>> plateSizes;  // article: height, width
    for (const auto& row : CatalogueRows(w.programFolder, "MountingPlatesTech"))
        if (row.count("id") && row.count("height") && row.count("width"))
            plateSizes[row.at("id")] = {std::stod(row.at("height")), std::stod(row.at("width"))};
    const std::string panel = ClassOf(w, "Schublade-Front");
    std::map<std::string, std::string> orderNumbers;  // spacer article: its order number
    for (const auto& row : CatalogueRows(w.programFolder, "MiscellaneousSales"))
        if (row.count("id") && row.count("supplier_id"))
            orderNumbers[row.at("id")] = row.at("supplier_id");
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        if (c.drawers == 0 || c.plates.empty())
            continue;
        // The spacers that keep the boxes clear are listed, as many as are drawn, and stand on the runner's
        // holes (the runners' rule holds those drilled under each slide).
        const std::string listName = "List (Functional Hardware) - " + c.folder;
        const road::Table list =
            road::ParseDelimited(ReadFileBytes(w.folder / "Lists" / "Cabinets" / (listName + ".csv")), ',');
        const int header = road::FindRow(list, {"Order No.", "Qty"});
        const std::vector<const Board*> spacers = SpacerBoards(w, c);
        for (const auto& [article, pieces] : RunnerSpacers(w, c)) {
            if (article == "-") {
                found.push_back({c.name, "drawing", "spacers",
                                 std::to_string(pieces) + " runner spacers drawn of a thickness the catalogue has no "
                                                          "spacer of"});
                continue;
            }
            int listed = 0;
            const auto order = orderNumbers.find(article);
            if (header >= 0 && order != orderNumbers.end())
                for (size_t r = size_t(header) + 1; r < list.size(); ++r)
                    if (road::Cell(list[r], size_t(road::Column(list[size_t(header)], "Order No."))) == order->second)
                        listed += int(road::Number(road::Cell(list[r], size_t(road::Column(list[size_t(header)], "Qty")))));
            if (listed != pieces)
                found.push_back({c.name, listName, article,
                                 std::to_string(pieces) + " runner spacers drawn, " + std::to_string(listed) + " listed"});
        }
        for (const Fitting& plate : c.plates) {
            const auto size = plateSizes.find(plate.article);
            const double height = size == plateSizes.end() ? kPlateHeight : size->second.first;
            const double width = size == plateSizes.end() ? kPlateWidth : size->second.second;
            // The leaf the plate carries: it stands into the cabinet toward that leaf.
            const Door* leaf = nullptr;
            for (const Door& d : c.doors)
                if (!d.box.Empty() && plate.at.z > d.box.min[2] && plate.at.z < d.box.max[2] &&
                    plate.at.x > d.box.min[0] - 40 && plate.at.x < d.box.max[0] + 40)
                    leaf = &d;
            if (!leaf)
                continue;
            const double inward = (leaf->box.min[0] + leaf->box.max[0]) / 2 > plate.at.x ? 1 : -1;
            const double x0 = std::min(plate.at.x, plate.at.x + inward * height),
                         x1 = std::max(plate.at.x, plate.at.x + inward * height);
            const double z0 = plate.at.z - width / 2, z1 = plate.at.z + width / 2;
            std::set<int> met;
            for (const Board& b : c.boards) {
                if (b.drawer < 0 || b.box.Empty() || b.className == panel || met.count(b.drawer))
                    continue;
                // A spacer stays on the carcass side: it meets the plate only where the plate stands, as far
                // back from its holes as it reaches up the board.
                const bool fixed = std::find(spacers.begin(), spacers.end(), &b) != spacers.end();
                if (fixed && (b.box.min[1] >= plate.at.y + width / 2 - kTolerance ||
                              b.box.max[1] <= plate.at.y - width / 2 + kTolerance))
                    continue;
                if (b.box.min[0] < x1 - kTolerance && b.box.max[0] > x0 + kTolerance && b.box.min[2] < z1 - kTolerance &&
                    b.box.max[2] > z0 + kTolerance) {
                    met.insert(b.drawer);
                    found.push_back({c.name, "drawer " + std::to_string(b.drawer + 1), "drawing",
                                     "its " + b.className + " from x " + Number(b.box.min[0]) + " to " +
                                         Number(b.box.max[0]) + ", z " + Number(b.box.min[2]) + " to " +
                                         Number(b.box.max[2]) + " runs into " + leaf->Name() + "'s plate " +
                                         plate.article + " at z " + Number(plate.at.z) + " (x " + Number(x0) +
                                         " to " + Number(x1) + ", z " + Number(z0) + " to " + Number(z1) + ")"});
                }
            }
        }
    }
    return found;
}

}  // namespace

// The spacers a cabinet's runners stand on: each slide of a drawer with another of its slides against its
// inner face (toward the drawer's middle), over the same height.
std::vector<const Board*> SpacerBoards(const Workshop& w, const Cabinet& c)
{
    const std::string slide = ClassOf(w, "Auszug");
    std::map<int, Box> drawers;  // the extent of each drawer's parts
    for (const Board& b : c.boards)
        if (b.drawer >= 0)
            AddBox(drawers[b.drawer], b.box);
    std::vector<const Board*> spacers;
    for (const Board& s : c.boards) {
        if (s.drawer < 0 || s.className != slide || s.box.Empty())
            continue;
        const Box& d = drawers[s.drawer];
        const bool left = s.box.min[0] + s.box.max[0] < d.min[0] + d.max[0];
        const bool carries = std::any_of(c.boards.begin(), c.boards.end(), [&](const Board& r) {
            // As high as the slide it carries: a steel side's runner stands against a side far higher.
            return &r != &s && r.drawer == s.drawer && r.className == slide && !r.box.Empty() &&
                   r.box.Size(0) > kTolerance && std::fabs(r.box.min[2] - s.box.min[2]) < kTolerance &&
                   std::fabs(r.box.max[2] - s.box.max[2]) < kTolerance &&
                   (left ? std::fabs(r.box.min[0] - s.box.max[0]) < kTolerance
                         : std::fabs(r.box.max[0] - s.box.min[0]) < kTolerance);
        });
        if (carries)
            spacers.push_back(&s);
    }
    return spacers;
}

// The carcass: the extent of its two sides.
Box CarcassOf(const Workshop& w, const Cabinet& c)
{
    const std::string left = ClassOf(w, "KseiteL"), right = ClassOf(w, "KseiteR");
    Box carcass;
    for (const Board& b : c.boards)
        if (!b.front && b.drawer < 0 && (b.className == left || b.className == right))
            AddBox(carcass, b.box);
    return carcass;
}

std::map<std::string, int> RunnerSpacers(const Workshop& w, const Cabinet& c)
{
    std::set<std::string> articles;
    for (const auto& row : CatalogueRows(w.programFolder, "MiscellaneousTech"))
        if (row.count("id") && row.count("kind") && row.at("kind") == "Spacer")
            articles.insert(row.at("id"));
    std::map<std::string, int> spacers;
    for (const Board* s : SpacerBoards(w, c)) {
        // Bought by the whole millimetre: a spacer drawn between two is of no row, not of the nearest.
        const double thickness = s->box.Size(0);
        const std::string id = "MI-DS" + Number(std::round(thickness));
        ++spacers[articles.count(id) && std::fabs(thickness - std::round(thickness)) < 0.05 ? id : "-"];
    }
    return spacers;
}

const std::vector<Rule>& CloseRules()
{
    static const std::vector<Rule> rules = {
        {"FrontsCloseTheFront",
         "the fronts of a unit close its front: neighbouring fronts meet within their gap, or meet a board that closes "
         "the rest",
         FrontsCloseTheFront},
        {"EveryBoardWithinTheDrawnOutline", "every board of a unit stands within its drawn outline (width, depth, height)",
         EveryBoardWithinTheDrawnOutline},
        {"FaceFrameOnTheCarcassFront",
         "a face frame stands on the carcass's front edges: no member runs into a carcass board or a drawer, the "
         "leaves it carries stand on it within their gap",
         FaceFrameOnTheCarcassFront},
        {"GroovedBackSitsInItsGrooves",
         "a grooved back sits in its grooves: each edge runs into the board beside it, in a groove its program cuts",
         GroovedBackSitsInItsGrooves},
        {"BackGrooveHoldsABack",
         "a side cuts a groove for the back only where a back runs into it, a top or bottom only under a back",
         BackGrooveHoldsABack},
        {"BackGrooveDrawnAsCut",
         "a top or bottom is drawn with its back groove where its program cuts it",
         BackGrooveDrawnAsCut},
        {"DrawersClearTheHingePlates",
         "a drawer behind a door clears the door's hinge plates: no part of its box where a plate stands off its board",
         DrawersClearTheHingePlates},
    };
    return rules;
}

}  // namespace workshop
