/*
 * Turns the text of NC programs into lists of drillings, grids, edge holes, cuts and idle tool
 * runs, and answers questions on them. ReadProgram goes through a file once, line by line, and
 * carries between lines the tool called last, the heading comment whose coordinates are still to
 * come, and the tool run in progress. A single face drilling lands both in drillings and in holes,
 * a grid both in grids and, hole by hole, in holes. Meeting therefore needs holes alone, while
 * TimesDrilled adds up grids and drillings and leaves holes out, which would count the same
 * drilling twice.
 */
#include "NCPrograms.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "HostFixture.h"
#include "RoadOutputs.h"

namespace fs = std::filesystem;

namespace road {

// The pointers lead into this program's drillings, so they last only while the program lives and
// that vector does not grow. A drilling of exactly kSmallestCup counts as a cup.
std::vector<const Drilling*> Program::Cups() const
{
    std::vector<const Drilling*> cups;
    for (const Drilling& d : drillings)
        if (d.diameter >= kSmallestCup)
            cups.push_back(&d);
    return cups;
}

Program ReadProgram(const fs::path& file)
{
    Program p;
    p.unit = file.parent_path().filename().string();
    p.file = file.filename().string();
    p.text = ReadFileBytes(file);
    static const std::regex size("\\(SIZE ([-0-9.]+) X ([-0-9.]+) X ([-0-9.]+) ");
    static const std::regex workpiece("\\((WORKPIECE|BACK SIDE OF) (.*) UNIT [^)\\r\\n]*\\)");
    static const std::regex tool("^T([0-9]+) M6");
    // The "(D" must follow the bracket directly, which keeps "(PUNCH D...)" lines out of the
    // drillings. The minus sign stands outside the group, so depths come out positive.
    static const std::regex cycle("^G81 X([-0-9.]+) Y([-0-9.]+) Z-([0-9.]+) .*\\(D([0-9.]+)( THROUGH)?\\)");
    static const std::regex punch("^G81 X([-0-9.]+) Y([-0-9.]+) Z-([0-9.]+) .*\\(PUNCH D([0-9.]+)\\)");
    std::smatch m;
    if (std::regex_search(p.text, m, size)) {
        p.x = std::stod(m[1]);
        p.y = std::stod(m[2]);
        p.thickness = std::stod(m[3]);
    }
    if (std::regex_search(p.text, m, workpiece)) {
        p.backSide = m[1] == "BACK SIDE OF";
        // "<part name> <part ID> ": the ID is the last word, empty for a part without one.
        const std::string text = m[2];
        // "Side left A12" splits into workpiece "Side left" and label "A12". Without an ID the
        // text ends in a space, "Side left ", so the label is empty and the loop below trims the
        // name.
        const size_t space = text.rfind(' ');
        p.label = space == std::string::npos ? text : text.substr(space + 1);
        p.workpiece = space == std::string::npos ? std::string() : text.substr(0, space);
        while (!p.workpiece.empty() && p.workpiece.back() == ' ')
            p.workpiece.pop_back();
    }
    // A tool run: from the rapid move to its start, plunged, along its feed moves, to the lift.
    static const std::regex start("^G0 X([-0-9.]+) Y([-0-9.]+)");
    static const std::regex feed("^G([123]) X([-0-9.]+) Y([-0-9.]+)");
    static const std::regex plunge("^G1 Z-");
    static const std::regex lift("^G0 Z");
    static const std::regex horizontal("^\\(DRILL FROM ([a-z]+) D([0-9.]+) DEPTH ([0-9.]+) AT Z([-0-9.]+)\\)");
    static const std::regex at("^G0 X([-0-9.]+) Y([-0-9.]+) Z([-0-9.]+)");
    static const std::regex grid("^\\(GRID ([0-9]+) X ([0-9.]+)\\)");
    static const std::regex gridStart("^G81 X([-0-9.]+) Y([-0-9.]+) Z-([0-9.]+) R2 T([0-9]+)$");
    static const std::regex gridRepeat("^G91 X([0-9.]+) L([0-9]+)");
    static const std::regex mitre("^\\((MITRE|CHAMFER) ([0-9.]+) X ([0-9.]+) AT ([-0-9.]+) DEGREES");
    bool horizontalNext = false, gridNext = false;
    // Points to the vector and not to the cut itself, since a further push_back may move the
    // elements.
    std::vector<Mitre>* cutNext = nullptr;  // the mitres or chamfers whose last one's path comes next
    std::string runStart;
    double atX = 0, atY = 0, runLength = 0;
    bool plunged = false, arc = false;
    std::istringstream in(p.text);
    std::string current;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted ahead of every continue, so the numbers match the file's lines.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (std::regex_search(line, m, horizontal)) {
            // Drilling takes depth before diameter and EdgeHole diameter before depth, hence the
            // swapped groups. The position is still 0, 0 here and is filled in from the next
            // matching G0 line.
            p.horizontals.push_back({0, 0, std::stod(m[3]), std::stod(m[2]), false, current, line, number});
            p.edges.push_back({m[1], 0, 0, std::stod(m[2]), std::stod(m[3])});
            horizontalNext = true;
            continue;
        }
        if (std::regex_search(line, m, mitre)) {
            Mitre cut;
            cut.width = std::stod(m[2]);
            cut.depth = std::stod(m[3]);
            cut.angle = std::stod(m[4]);
            cut.lineNumber = number;
            cutNext = m[1] == "MITRE" ? &p.mitres : &p.chamfers;
            cutNext->push_back(cut);
        }
        if (std::regex_search(line, m, grid)) {
            // repeats stays -1 unless a G91 line follows, which tells a grid without its repeat
            // line from one that has it.
            p.grids.push_back({0, 0, 0, std::stod(m[2]), std::stoi(m[1]), -1, ""});
            gridNext = true;
            continue;
        }
        if (gridNext && std::regex_search(line, m, gridStart)) {
            p.grids.back().x = std::stod(m[1]);
            p.grids.back().y = std::stod(m[2]);
            p.grids.back().depth = std::stod(m[3]);
            p.grids.back().tool = m[4];
            // The grid's diameter is the tool's: the sample template drills its rows with its 5 mm drill.
            const Grid& g = p.grids.back();
            // Three holes at pitch 32 from X37 give x 37, 69 and 101. If the grid names T5 while
            // tool 3 was called last, the holes carry "T5 without its call". gridNext stays set,
            // as the repeat line is still to come.
            for (int k = 0; k < g.holes; ++k)
                p.holes.push_back({g.x + k * g.pitch, g.y, 5, g.depth, true,
                                   current == g.tool ? current : "T" + g.tool + " without its call", line});
            continue;
        }
        if (gridNext && std::regex_search(line, m, gridRepeat)) {
            p.grids.back().repeats = std::stoi(m[2]);
            gridNext = false;
            continue;
        }
        // Must come before the start pattern, which matches this line too and would open a tool
        // run at the edge drilling.
        if (horizontalNext && std::regex_search(line, m, at)) {
            p.horizontals.back().x = std::stod(m[1]);
            p.horizontals.back().y = std::stod(m[2]);
            p.edges.back().x = p.horizontals.back().x;
            p.edges.back().y = p.horizontals.back().y;
            horizontalNext = false;
            continue;
        }
        if (std::regex_search(line, m, start)) {
            // The end is set to the start as well, so a cut without feed moves has length zero;
            // each feed move then pushes the end on to its own point.
            if (cutNext) {
                Mitre& cut = cutNext->back();
                cut.x = cut.xe = std::stod(m[1]);
                cut.y = cut.ye = std::stod(m[2]);
            }
            runStart = line;
            atX = std::stod(m[1]);
            atY = std::stod(m[2]);
            runLength = 0;
            plunged = arc = false;
        } else if (std::regex_search(line, m, plunge)) {
            // A plunge counts only after a rapid move has opened a run; feed moves before the
            // plunge are ignored.
            plunged = !runStart.empty();
        } else if (plunged && std::regex_search(line, m, feed)) {
            const double x = std::stod(m[2]), y = std::stod(m[3]);
            if (cutNext) {
                cutNext->back().xe = x;
                cutNext->back().ye = y;
            }
            // A full circle ends where it began and adds no straight-line distance, so the arc
            // flag is what keeps it from passing for an empty run.
            arc = arc || m[1] != "1";
            runLength += std::hypot(x - atX, y - atY);
            atX = x;
            atY = y;
        } else if (std::regex_search(line, m, lift)) {
            // Example: G0 X10 Y10, plunge, G1 X10 Y10, lift gives length 0 and is recorded by its
            // G0 line. A run lifted without having plunged is not.
            if (plunged && !arc && runLength < 1e-6)
                p.emptyRuns.push_back(runStart);
            runStart.clear();
            plunged = false;
            // The cut's path ends with the lift; later runs must not move its end point.
            cutNext = nullptr;
        }
        if (std::regex_search(line, m, tool))
            current = m[1];
        else if (std::regex_search(line, m, punch))
            p.punches.push_back(
                {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), false, current, line, number});
        else if (std::regex_search(line, m, cycle)) {
            p.drillings.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5].matched,
                                   current, line, number});
            // Hole takes diameter before depth, the reverse of the Drilling above.
            p.holes.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[4]), std::stod(m[3]), false, current, line});
        }
    }
    return p;
}

// A folder that cannot be opened gives an empty map, but an error on opening a unit folder throws.
// A unit without ".nc" files gets no entry, and the extension is compared with its case.
std::map<std::string, std::vector<Program>> ProgramsByUnit(const fs::path& folder)
{
    std::map<std::string, std::vector<Program>> units;
    std::error_code ec;
    for (const auto& unit : fs::directory_iterator(folder, ec)) {
        if (!unit.is_directory())
            continue;
        for (const auto& entry : fs::directory_iterator(unit.path()))
            if (entry.path().extension() == ".nc")
                units[unit.path().filename().string()].push_back(ReadProgram(entry.path()));
    }
    // Directory iteration has no set order, so the sort is what makes the result repeatable.
    for (auto& [name, programs] : units)
        std::sort(programs.begin(), programs.end(), [](const Program& a, const Program& b) { return a.file < b.file; });
    return units;
}

std::vector<std::pair<Hole, Hole>> Meeting(const Program& p)
{
    std::vector<std::pair<Hole, Hole>> pairs;
    for (size_t i = 0; i < p.holes.size(); ++i)
        for (size_t j = i + 1; j < p.holes.size(); ++j) {
            const Hole &a = p.holes[i], &b = p.holes[j];
            // Two 5 mm holes 5 mm apart only touch and are not reported; at 4.9 mm they are. The
            // small margin keeps rounding from turning touching holes into a finding.
            if (std::hypot(a.x - b.x, a.y - b.y) < (a.diameter + b.diameter) / 2 - 1e-6)
                pairs.emplace_back(a, b);
        }
    return pairs;
}

int TimesDrilled(const Program& p, double x, double y)
{
    int n = 0;
    for (const Grid& g : p.grids) {
        // k is the point's place in the row, counted in pitches. With x 37, pitch 32 and 3 holes,
        // x 101 gives k = 2 and counts, 133 gives 3 and lies past the end, 53 gives 0.5 and falls
        // between holes. A grid adds at most one, whatever its repeats.
        const double k = (x - g.x) / g.pitch;
        n += std::fabs(g.y - y) < 1e-6 && std::fabs(k - std::round(k)) < 1e-6 && k > -1e-6 && k < g.holes - 1 + 1e-6
                 ? 1
                 : 0;
    }
    for (const Drilling& d : p.drillings)
        n += std::fabs(d.x - x) < 1e-6 && std::fabs(d.y - y) < 1e-6 ? 1 : 0;
    return n;
}

// Of several tools with the same diameter and kind, the last row wins. An empty table gives an
// empty map.
std::map<double, std::string> ToolsByDiameter(const fs::path& toolTable, const char* kind)
{
    const Table t = ParseDelimited(ReadFileBytes(toolTable), '\t');
    std::map<double, std::string> tools;
    if (t.empty())
        return tools;
    const int diameter = Column(t[0], "Diameter"), value = Column(t[0], "Value"), type = Column(t[0], "Type");
    // A missing column is -1, which becomes a huge index that Cell answers with an empty text;
    // without a Type column no row matches "V" or "B".
    for (size_t i = 1; i < t.size(); ++i)
        if (Cell(t[i], size_t(type)) == kind)
            tools[Number(Cell(t[i], size_t(diameter)))] = Cell(t[i], size_t(value));
    return tools;
}

fs::path SampleToolTable()
{
    return SourceDir() / "data/lindwerk/lw/LW Resources/Camlinker/NC Export/Tools/Sample Router.txt";
}

}  // namespace road
