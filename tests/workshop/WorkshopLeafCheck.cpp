// The rules of a leaf's own kind: a flap hinged at its top or bottom, a framed door's filling, the drawers
// behind a door. Each holds what the drawing shows of the leaf against what its design, its hinges and its
// door ask.

#include <algorithm>
#include <cmath>
#include <sstream>

#include "WorkshopCheck.h"

namespace workshop {

namespace {

constexpr double kTolerance = 0.05;

std::string Number(double v)
{
    std::ostringstream s;
    s << std::round(v * 100) / 100;
    return s.str();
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

}  // namespace

const std::vector<Rule>& LeafRules()
{
    static const std::vector<Rule> rules = {
        {"DrawerBehindAClosedDoorDrawnClosed", "a drawer behind a closed door is drawn closed",
         DrawerBehindAClosedDoorDrawnClosed},
    };
    return rules;
}

}  // namespace workshop
