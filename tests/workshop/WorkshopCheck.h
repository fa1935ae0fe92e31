#pragma once
// The workshop's check of a kitchen road's output folder: what a cabinetmaker holds the outputs against
// before building (the drawing dump, the lists' .csv, the parts export and the NC programs), as a table of
// rules. Each rule is a function over the road's outputs, read once into a Workshop, and answers its
// findings; a finding names the cabinet, the board (its NC program or the drawing's part), the row (the
// output's line) and the value found against the one expected. The rules know no cabinet names or counts:
// a kitchen's doors, sides and hinges are read from its drawing, the hinges' sizes from the catalogue.

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "NCPrograms.h"

namespace workshop {

struct Finding {
    std::string cabinet, board, row, value;
};
std::ostream& operator<<(std::ostream& out, const Finding& f);

struct Point {
    double x = 0, y = 0, z = 0;
};

// An extent in the cabinet's frame (x across, y from the front back, z up); empty when the drawing gives
// the part in a frame of its own (a frame door's members).
struct Box {
    double min[3] = {1e100, 1e100, 1e100}, max[3] = {-1e100, -1e100, -1e100};
    bool Empty() const { return min[0] > max[0]; }
    double Size(int axis) const { return max[axis] - min[axis]; }
    void Add(const Point& p);
};

// A fitting the drawing places on a part: a hinge's cup centre or a mounting plate's centre, with its article.
struct Fitting {
    std::string article;
    Point at;
};

// A board of a cabinet as the drawing holds it: its class, its cutting-list record's sizes, material and
// description, and its extent.
struct Board {
    std::string className, description, article;
    double length = 0, width = 0, thickness = 0;
    Box box;
    bool front = false;  // a door's or drawer's part
    int door = -1;       // the cabinet's door it belongs to
    const road::Program* program = nullptr;
};

struct Door {
    std::string cabinet;
    int number = 0;  // in its cabinet, in the drawing's order
    Box box;         // the leaf's extent, when the drawing gives it in the cabinet's frame
    std::vector<Fitting> hinges;
    std::string handle;  // the handle symbol on the door, empty without one
    std::vector<const road::Program*> programs;

    std::string Name() const { return "door " + std::to_string(number); }
    // The program that holds the door's cups (the leaf's, or a frame door's hinge-side stile), else the
    // leaf's: the door's main program; none when no program was found.
    const road::Program* Main() const;
};

struct Cabinet {
    std::string name;  // the unit name, the NC folder's
    double width = 0, height = 0, depth = 0;
    std::vector<Board> boards;  // every board, the fronts' parts too
    std::vector<Door> doors;
    std::vector<Fitting> plates;  // the mounting plates the drawing places on the carcass
    std::vector<road::Program> programs;
};

// A hinge of the catalogue: its cup, the fixings beside it and the cup distances its plates allow (the
// distance from the door edge to the cup's rim).
struct HingeArticle {
    double cupDiameter = 0, cupDepth = 0, fixingDistance = 0, fixingDepth = 0;
    std::vector<double> cupDistances;
};

struct Workshop {
    std::string kitchen;
    std::filesystem::path folder, programFolder;
    std::vector<Cabinet> cabinets;
    std::map<std::string, HingeArticle> hinges;

    // The outputs of the road in `folder` of the drawing `kitchen` (<kitchen>-dump.txt, NC/<kitchen>/),
    // with the installation's classes of its user folder and the catalogue of the program folder.
    static Workshop Read(const std::filesystem::path& folder, const std::string& kitchen,
                         const std::filesystem::path& programFolder);
};

// The number of hinges a door of this height hangs on: 2, and one more above each of 900, 1600 and 2000.
int HingesForHeight(double height);

using Check = std::vector<Finding> (*)(const Workshop&);
struct Rule {
    const char* name;
    const char* what;  // the rule as the workshop says it
    Check check;
};

// The rules of the doors: their cups, the fixings beside them, the plates on the sides, the handle holes,
// the hinge count and the mirror of a twin hinged on the other side.
const std::vector<Rule>& DoorRules();
// The rules of the carcass interior: every hole's tool called before it, no two holes of a face meeting,
// the 32 mm rows between the boards, the runners on the row and alike, and each cam's bolt passage.
const std::vector<Rule>& InteriorRules();
// The rules of the worktops: each piece a board of the lists and the parts export with its NC program,
// the accessories' cut-outs milled and the connectors' pockets drilled, and the connectors and accessories
// in the fittings list and the costing.
const std::vector<Rule>& WorktopRules();

}  // namespace workshop
