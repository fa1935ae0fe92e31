#pragma once
// Reading the NC programs of the sample machine template as the workshop reads them: the board's SIZE,
// its drillings with the tool called before each, the hole rows (grids), the centre punches of mounting
// plates, the drillings into an edge and the tool runs that cut no length; and its holes as a workshop holds
// them against each other (every face hole, a grid's each, with the tool called before it, and the edge holes).

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace road {

// Diameters below the cups' are screws, dowels and handle holes.
inline constexpr double kSmallestCup = 20;

struct Drilling {
    double x = 0, y = 0, depth = 0, diameter = 0;
    bool through = false;
    std::string tool;  // the tool called last before it, empty when none
    std::string line;
    int lineNumber = 0;  // from 1
};

// A grid drilling of the template: its first hole, the pitch along x and the number of holes.
struct Grid {
    double x = 0, y = 0, depth = 0, pitch = 0;
    int holes = 0, repeats = -1;
    std::string tool;
};

// A face hole: a single cycle or one hole of a grid, with the tool called last before its cycle (empty when
// none was; a grid whose tool was not called names it "T<n> without its call").
struct Hole {
    double x = 0, y = 0, diameter = 0, depth = 0;
    bool grid = false;
    std::string tool;
    std::string line;
};

// A drilling into an edge: the side it is drilled from, where it starts, across and how deep.
struct EdgeHole {
    std::string from;
    double x = 0, y = 0, diameter = 0, depth = 0;
};

// A mitre cut through the board along an edge: it takes the program's face in by its width, its path runs
// along the middle of the cut.
struct Mitre {
    double x = 0, y = 0, xe = 0, ye = 0, width = 0, depth = 0, angle = 0;
    int lineNumber = 0;  // its (MITRE ...) line, from 1
};

struct Program {
    std::string unit, file, text;
    std::string workpiece, label;  // the WORKPIECE line's part name and part ID
    bool backSide = false;         // the program of a board's other face ("BACK SIDE OF")
    double x = 0, y = 0, thickness = 0;
    std::vector<Drilling> drillings;
    std::vector<Grid> grids;
    std::vector<std::string> emptyRuns;  // the first line of every tool run that moves nowhere
    std::vector<Drilling> horizontals;    // drillings into an edge, z the height across the board
    std::vector<Drilling> punches;        // centre punches, with the tool called before them
    std::vector<Hole> holes;              // every face hole, a grid's each; centre punches are marks, not holes
    std::vector<EdgeHole> edges;          // the drillings into an edge, with the side they come from
    std::vector<Mitre> mitres;
    std::vector<Mitre> chamfers;  // cut as a mitre is, through part of the board

    std::vector<const Drilling*> Cups() const;
    // The unit folder and file, as a finding names the program.
    std::string Name() const { return unit + "/" + file; }
};

Program ReadProgram(const std::filesystem::path& file);
// Every program of the unit folders below `folder` (NC/<drawing>/), by unit folder, in file order.
std::map<std::string, std::vector<Program>> ProgramsByUnit(const std::filesystem::path& folder);
// Every pair of the program's face holes closer than their two radii: holes that run into each other, or
// one hole drilled twice.
std::vector<std::pair<Hole, Hole>> Meeting(const Program& p);
// How often a program drills the point: by its grids' holes and its single drillings.
int TimesDrilled(const Program& p, double x, double y);
// A machine template's tool table (tab-separated, with the columns Diameter, Value and Type): tool number
// by diameter, of the drills ("V") or the centre punches ("B").
std::map<double, std::string> ToolsByDiameter(const std::filesystem::path& toolTable, const char* kind = "V");
// The sample template's tool table.
std::filesystem::path SampleToolTable();

}  // namespace road
