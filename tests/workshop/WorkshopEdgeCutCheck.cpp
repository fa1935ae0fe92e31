// The edges a board's programs cut at a slant, against the drawing: every mitre the drawing makes through a
// board, and every chamfer of a front, of the width and depth it is drawn with.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "RoadOutputs.h"
#include "WorkshopCheck.h"

using road::Program;

namespace workshop {

// A face's normal by its corners (Newell's sum), of the length twice its area.
Point FaceNormal(const std::vector<Point>& f)
{
    Point n;
    for (size_t i = 0; i < f.size(); ++i) {
        const Point& a = f[i];
        const Point& b = f[(i + 1) % f.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}


namespace {

constexpr double kTolerance = 0.05;

// A board's edge faces leaning across its faces (its largest polygon): those through its whole thickness (mitres)
// and those through part of it (chamfers, bevels).
struct LeaningEdges {
    int through = 0, partial = 0;
    std::vector<std::pair<double, double>> chamfers;  // each partial face's width across the face and its depth
};
LeaningEdges LeaningEdgeFaces(const Board& b)
{
    LeaningEdges found;
    const auto length = [](const Point& n) { return std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z); };
    Point face;
    for (const std::vector<Point>& f : b.faces) {
        const Point n = FaceNormal(f);
        if (length(n) > length(face))
            face = n;
    }
    if (length(face) < kTolerance)
        return found;
    for (const std::vector<Point>& f : b.faces) {
        const Point n = FaceNormal(f);
        // Below a square millimetre (twice that, the normal's length) a sliver, not an edge.
        if (length(n) < 2)
            continue;
        const double across = std::fabs(n.x * face.x + n.y * face.y + n.z * face.z) / (length(n) * length(face));
        // A face lying within a degree of the board's faces is one of them.
        if (!(across > 0.05 && across < 0.9998))
            continue;
        double low = 1e100, high = -1e100;
        for (const Point& q : f) {
            const double depth = (q.x * face.x + q.y * face.y + q.z * face.z) / length(face);
            low = std::min(low, depth), high = std::max(high, depth);
        }
        // Its extent across the face, along the part of its normal that lies in the face, and the board's.
        const double along = (n.x * face.x + n.y * face.y + n.z * face.z) / (length(face) * length(face));
        const Point in{n.x - along * face.x, n.y - along * face.y, n.z - along * face.z};
        const auto extent = [&](const std::vector<Point>& points, double& nearest, double& farthest) {
            for (const Point& q : points) {
                const double at = (q.x * in.x + q.y * in.y + q.z * in.z) / length(in);
                nearest = std::min(nearest, at), farthest = std::max(farthest, at);
            }
        };
        double nearest = 1e100, farthest = -1e100, boardNearest = 1e100, boardFarthest = -1e100;
        extent(f, nearest, farthest);
        for (const std::vector<Point>& g : b.faces)
            extent(g, boardNearest, boardFarthest);
        // A face flatter than 18 degrees to the board's counts where it runs out to the board's edge (a wide
        // chamfer), not inside it (a raised panel's field).
        if (across >= 0.95 && std::fabs(farthest - boardFarthest) > kTolerance &&
            std::fabs(nearest - boardNearest) > kTolerance)
            continue;
        if (high - low >= b.thickness - kTolerance) {
            ++found.through;
            continue;
        }
        ++found.partial;
        found.chamfers.emplace_back(farthest - nearest, high - low);
    }
    return found;
}

// The cuts of a board's programs (its face's and its back side's) by a program's list of them, and the
// programs' names.
size_t CutsOf(const Cabinet& c, const Board& b, std::vector<road::Mitre> road::Program::*cuts, std::string& names)
{
    size_t cut = 0;
    for (const Program* p : ProgramsOf(c, *b.program)) {
        cut += (p->*cuts).size();
        names += (names.empty() ? "" : " and ") + p->Name();
    }
    return cut;
}

}  // namespace

// A board drawn with an edge face leaning across its faces through its whole thickness (a mitre) is cut so by one
// of its programs: its face's or its back side's, with the saw tilted either way. A shop cuts only what a
// program holds: each such edge face needs a mitre in them, and a square edge none.
std::vector<Finding> EveryMitredEdgeCutByAProgram(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets)
        for (const Board& b : c.boards) {
            if (!b.program || b.faces.size() < 3)
                continue;
            const int leaning = LeaningEdgeFaces(b).through;
            std::string names;
            const size_t cut = CutsOf(c, b, &road::Program::mitres, names);
            if (cut != size_t(leaning))
                found.push_back({c.name, b.program->Name(), "drawing",
                                 "drawn with " + std::to_string(leaning) + " mitred edges, " + names + " cut " +
                                     std::to_string(cut)});
        }
    return found;
}

// A front drawn with an edge chamfered (a face leaning across through part of its thickness) has it cut by one of
// its programs, its face's or its back side's: a front chamfered on its visible face and programmed from its
// inner one alone (a drawer front) still needs the chamfers in that program. Each is cut as drawn, its width
// across the face and its depth (a chamfer of 4 x 2 is no mitre through the board, nor a chamfer of 2 x 4),
// along an edge of the board, its path half its width in from that edge.
std::vector<Finding> EveryChamferedEdgeCutByAProgram(const Workshop& w)
{
    std::vector<Finding> found;
    const auto sizes = [](std::vector<std::pair<double, double>> cuts) {
        std::sort(cuts.begin(), cuts.end());
        std::string text;
        for (const auto& [width, depth] : cuts)
            text += (text.empty() ? "" : ", ") + Number(width) + " x " + Number(depth);
        return text;
    };
    for (const Cabinet& c : w.cabinets)
        for (const Board& b : c.boards) {
            if (!b.front || !b.program || b.faces.size() < 3)
                continue;
            const LeaningEdges drawn = LeaningEdgeFaces(b);
            std::string names;
            const size_t cut = CutsOf(c, b, &road::Program::chamfers, names);
            if (cut != size_t(drawn.partial)) {
                found.push_back({c.name, b.program->Name(), "drawing",
                                 "drawn with " + std::to_string(drawn.partial) + " chamfered edges, " + names + " cut " +
                                     std::to_string(cut)});
                continue;
            }
            std::vector<std::pair<double, double>> programmed;
            for (const Program* p : ProgramsOf(c, *b.program))
                for (const road::Mitre& m : p->chamfers) {
                    programmed.emplace_back(m.width, m.depth);
                    const bool acrossX = std::fabs(m.x - m.xe) < kTolerance, acrossY = std::fabs(m.y - m.ye) < kTolerance;
                    const auto inFrom = [&](double at, double size) {
                        return std::fabs(at - m.width / 2) < kTolerance || std::fabs(size - at - m.width / 2) < kTolerance;
                    };
                    if ((acrossX && !inFrom(m.x, p->x)) || (acrossY && !inFrom(m.y, p->y)))
                        found.push_back({c.name, p->Name(), "line " + std::to_string(m.lineNumber),
                                         "a chamfer " + Number(m.width) + " wide along X" + Number(m.x) + " Y" + Number(m.y) + " to X" +
                                             Number(m.xe) + " Y" + Number(m.ye) + ", not half its width in from an edge of " +
                                             Number(p->x) + " x " + Number(p->y)});
                }
            // Compared as sorted lists of sizes, each read to a thousandth: a drawn width a hair over 4 would sort
            // a 4 x 3 after a 4 x 4 and pair it with the wrong cut.
            const auto rounded = [](std::vector<std::pair<double, double>> cuts) {
                for (auto& [width, depth] : cuts)
                    width = std::round(width * 1000) / 1000, depth = std::round(depth * 1000) / 1000;
                std::sort(cuts.begin(), cuts.end());
                return cuts;
            };
            const auto drawnSizes = rounded(drawn.chamfers);
            programmed = rounded(programmed);
            bool same = drawnSizes.size() == programmed.size();
            for (size_t i = 0; same && i < programmed.size(); ++i)
                same = std::fabs(drawnSizes[i].first - programmed[i].first) < kTolerance &&
                       std::fabs(drawnSizes[i].second - programmed[i].second) < kTolerance;
            if (!same)
                found.push_back({c.name, b.program->Name(), "drawing",
                                 "drawn with chamfers " + sizes(drawn.chamfers) + " (width x depth), " + names + " cut " +
                                     sizes(programmed)});
        }
    return found;
}

}  // namespace workshop
