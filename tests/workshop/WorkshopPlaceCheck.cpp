// The rules of where a unit stands and what it holds: a unit stands at its insertion point whatever its angle, a
// front insertable stands within its unit. Each reads the boards' extents in the cabinet's frame (x across from
// the left, y from the front back, z up from the floor), which the cabinet's object places and turns in the plan.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "WorkshopCheck.h"

namespace workshop {

namespace {

// Half a millimetre: the drawing gives a turned unit's boards in its frame to a few decimals.
constexpr double kPlaceTolerance = 0.5;
// A front's face stands this far before the drawn front at most (the gap the doors keep before the carcass).
constexpr double kFrontStandOff = 1;

// The Insertion point page's corners by the record's number: the frame's origin at the unit's left (0) or
// right (1), back (0) or front (1).
constexpr int kCornerRight[8] = {0, 0, 1, 1, 0, 0, 1, 1};
constexpr int kCornerFront[8] = {1, 0, 1, 0, 1, 0, 1, 0};

// A unit of width, height and depth stands at its insertion point: its carcass's sides run from the frame's origin
// across its width and from its front back (to it, where the insertion corner is a right or back one), whatever
// angle it is turned by in the plan. A unit drawn on a polygon (size mode "a") takes its own outline.
std::vector<Finding> UnitStandsAtItsInsertionPoint(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        if (c.sizeMode != "k" || c.insertion < 0 || c.width <= 0 || c.depth <= 0)
            continue;
        const Box carcass = CarcassOf(w, c);
        if (carcass.Empty())
            continue;
        // The frame's x runs across from the unit's left, its y back from its front: a right or back corner puts
        // the origin at the unit's right or back, the carcass before it (a back behind the sides or a finished
        // back counted in the depth leaves the sides short of the origin there).
        const double x = carcass.min[0], wantX = kCornerRight[c.insertion] ? -c.width : 0;
        const double y = carcass.min[1], wantY = kCornerFront[c.insertion] ? 0 : -c.depth;
        const bool yHolds = kCornerFront[c.insertion]
                                ? std::abs(y - wantY) <= kPlaceTolerance
                                : y >= wantY - kPlaceTolerance && carcass.max[1] <= kPlaceTolerance;
        if (std::abs(x - wantX) <= kPlaceTolerance && yHolds)
            continue;
        found.push_back({c.name, "carcass", "drawing",
                         "its sides stand from x " + Number(carcass.min[0]) + " to " + Number(carcass.max[0]) +
                             ", y " + Number(carcass.min[1]) + " to " + Number(carcass.max[1]) +
                             " of its frame: its insertion point (corner " + std::to_string(c.insertion) + ", " +
                             (kCornerRight[c.insertion] ? "right " : "left ") +
                             (kCornerFront[c.insertion] ? "front" : "back") + ") " + Number(x - wantX) + " across and " +
                             Number(y - wantY) + " deep from where it was placed"});
    }
    return found;
}

// A front insertable of the catalogue (a waste bin, a cutlery insert, an appliance) placed in a segment of a unit
// stands inside its unit: its insertion point within the carcass's extent, wherever the unit stands in the plan.
std::vector<Finding> FrontInsertableWithinItsUnit(const Workshop& w)
{
    std::set<std::string> insertables;
    for (const auto& row : CatalogueRows(w.programFolder, "FrontInsertablesTech"))
        insertables.insert(row.at("id"));
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const Box carcass = CarcassOf(w, c);
        if (carcass.Empty())
            continue;
        for (const Fitting& s : c.symbols) {
            if (!insertables.count(s.article))
                continue;
            const double at[3] = {s.at.x, s.at.y, s.at.z};
            static const char* const axes[3] = {"x", "y", "z"};
            for (int axis = 0; axis < 3; ++axis)
                if (at[axis] < carcass.min[axis] - kPlaceTolerance || at[axis] > carcass.max[axis] + kPlaceTolerance) {
                    found.push_back({c.name, s.article, "drawing",
                                     "placed at " + std::string(axes[axis]) + " " + Number(at[axis]) +
                                         " of the unit's frame, its carcass from " + Number(carcass.min[axis]) +
                                         " to " + Number(carcass.max[axis]) + ": outside its unit"});
                    break;
                }
        }
    }
    return found;
}

// A unit drawn on a polygon stands on it: its back's back face on the drawn back (the outline's depth, which the
// unit's record gives), its boards within the outline's extent, and no front before the drawn front by more than a
// door's gap (a trapezoid's back once stood 19 short of its wall, its doors 19.5 before the drawn front; a unit
// drawn in the front or a side view the same, its carcass's front on the drawn front).
std::vector<Finding> PolygonUnitOnItsDrawnOutline(const Workshop& w)
{
    const std::string back = ClassOf(w, "Rueckwand");
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        // Drawn in plan, or in the front or a side view (its depth from the dialog or the side outline).
        if (c.sizeMode != "a" || c.width <= 0 || c.depth <= 0)
            continue;
        Box carcass, backs, fronts;
        for (const Board& b : c.boards) {
            if (b.box.Empty())
                continue;
            Box& to = b.front ? fronts : b.className == back ? backs : carcass;
            to.Add({b.box.min[0], b.box.min[1], b.box.min[2]});
            to.Add({b.box.max[0], b.box.max[1], b.box.max[2]});
        }
        if (carcass.Empty())
            continue;
        std::string fault;
        if (!backs.Empty() && std::abs(backs.max[1] - c.depth) > kPlaceTolerance)
            fault = "its back's back face at y " + Number(backs.max[1]) + ", the drawn back at " + Number(c.depth) +
                    ": " + Number(c.depth - backs.max[1]) + " off its wall";
        else if (carcass.min[0] < -kPlaceTolerance || carcass.max[0] > c.width + kPlaceTolerance ||
                 carcass.min[1] < -kPlaceTolerance || carcass.max[1] > c.depth + kPlaceTolerance)
            fault = "its boards from x " + Number(carcass.min[0]) + " to " + Number(carcass.max[0]) + ", y " +
                    Number(carcass.min[1]) + " to " + Number(carcass.max[1]) + ", outside the drawn outline " +
                    Number(c.width) + " x " + Number(c.depth);
        else if (!fronts.Empty() && fronts.min[1] < -kFrontStandOff)
            fault = "its fronts from y " + Number(fronts.min[1]) + ", " + Number(-fronts.min[1]) +
                    " before the drawn front";
        // Drawn in the front or a side view, the outline gives its height from the floor it is drawn on.
        else if ((c.outlineKind == 1 || c.outlineKind == 2) && c.height > 0 &&
                 (carcass.min[2] < -kPlaceTolerance || carcass.max[2] > c.height + kPlaceTolerance))
            fault = "its boards from z " + Number(carcass.min[2]) + " to " + Number(carcass.max[2]) +
                    ", off the drawn outline's height from 0 to " + Number(c.height);
        if (!fault.empty())
            found.push_back({c.name, "outline", "drawing", fault});
    }
    return found;
}

}  // namespace

const std::vector<Rule>& PlaceRules()
{
    static const std::vector<Rule> rules = {
        {"UnitStandsAtItsInsertionPoint",
         "a unit stands at its insertion point at any angle: its carcass's corner of the insertion corner at the "
         "point it was placed at",
         UnitStandsAtItsInsertionPoint},
        {"FrontInsertableWithinItsUnit",
         "a front insertable (a waste bin, an insert, an appliance) placed in a segment stands within its unit",
         FrontInsertableWithinItsUnit},
        {"PolygonUnitOnItsDrawnOutline",
         "a unit drawn on a polygon stands on it: its back on the drawn back, its boards within the outline (drawn "
         "in the front or a side view, within its height from the floor), its fronts on the drawn front",
         PolygonUnitOnItsDrawnOutline},
    };
    return rules;
}

}  // namespace workshop
