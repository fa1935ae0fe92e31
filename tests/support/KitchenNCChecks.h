#pragma once
// The NC programs of a drawing held against the drawing and its cutting list, as the kitchen NC tests read
// them: every board of the cutting list has its program, every door with hinges its cups at the hinges,
// every runner its pattern on the cabinet's sides, every front's handle holes on the front.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "NCPrograms.h"
#include "RoadOutputs.h"
#include "sdk/WorldGeometry.h"

namespace kitchen_nc {

using road::Drilling;
using road::Program;

// One row of the cutting list worksheet: description, quantity, finished length, width and thickness
// (0 where the cell is empty), unit.
struct ListRow {
    std::string description;
    int quantity = 0;
    double length = 0, width = 0, thickness = 0;
    std::string unit;
    std::string board;   // empty for a part of no material
    std::string labels;  // the Part ID cell: the pieces' labels, ", "-joined
};

// A door board of the drawing with the hinges on it: its extent across (x) and up (z) in the unit's frame
// and the points of its hinges.
struct HingedDoor {
    double minX = 1e100, maxX = -1e100, minZ = 1e100, maxZ = -1e100;
    std::vector<WorldPt3> hinges;
};

inline std::vector<std::string> SplitCsv(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.push_back(cell), cell.clear();
        else if (c != '\r')
            cell += c;
    }
    cells.push_back(cell);
    return cells;
}

inline double Number(const std::string& cell) { return cell.empty() ? 0 : std::atof(cell.c_str()); }

inline std::vector<ListRow> CuttingListRows(const std::string& csv)
{
    std::vector<ListRow> rows;
    std::istringstream in(csv);
    std::string line;
    bool inRows = false;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = SplitCsv(line);
        if (!inRows) {
            inRows = cells.size() > 3 && cells[0] == "No." && cells[3] == "Finished size";
            continue;
        }
        // The edge-ID block below the boards ends the rows.
        if (cells.size() < 10 || cells[0].empty())
            break;
        rows.push_back({cells[1], std::atoi(cells[2].c_str()), Number(cells[3]), Number(cells[4]), Number(cells[5]),
                        cells[9], cells[6], cells.size() > 10 ? cells[10] : std::string()});
    }
    return rows;
}

// The door boards of a drawing dump that carry hinge cup records ("BEAR" data of component "DOBN", stored
// as the bytes "NBOD"), with the hinges' points (the carriers' positions) and the boards' extents.
inline std::vector<HingedDoor> HingedDoors(const std::string& dump)
{
    std::vector<HingedDoor> doors;
    std::istringstream in(dump);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto indent = [](const std::string& l) { return l.find_first_not_of(' '); };
    static const std::regex vertex("\\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\\)");
    static const std::regex locus("locus3d [^\\n]*at=\\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\\)");
    static const std::regex matrix("matrix=(?:[-0-9.e]+,){9}([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)");
    for (size_t i = 0; i < lines.size(); ++i) {
        // A board: the group line followed by its cutting-list record.
        if (lines[i].find(" group ") == std::string::npos || i + 2 >= lines.size())
            continue;
        const size_t depth = indent(lines[i]);
        size_t end = i + 1;
        while (end < lines.size() && indent(lines[end]) > depth)
            ++end;
        bool board = false;
        for (size_t k = i + 1; k < end && k < i + 4; ++k)
            board = board || (indent(lines[k]) == depth + 2 && lines[k].find("record=CTLI/") != std::string::npos);
        if (!board)
            continue;
        HingedDoor door;
        for (size_t k = i + 1; k < end; ++k) {
            const std::string& l = lines[k];
            if (l.find("polygon3d") != std::string::npos)
                for (auto v = std::sregex_iterator(l.begin(), l.end(), vertex); v != std::sregex_iterator(); ++v) {
                    door.minX = std::min(door.minX, std::stod((*v)[1]));
                    door.maxX = std::max(door.maxX, std::stod((*v)[1]));
                    door.minZ = std::min(door.minZ, std::stod((*v)[3]));
                    door.maxZ = std::max(door.maxZ, std::stod((*v)[3]));
                }
            const bool hingeRecord = k + 2 < end && lines[k + 2].find("tag=BEAR") != std::string::npos &&
                                     lines[k + 2].find(HexBytes("NBOD")) != std::string::npos;
            std::smatch m;
            if (hingeRecord && (std::regex_search(l, m, locus) || std::regex_search(l, m, matrix)))
                door.hinges.emplace_back(std::stod(m[1]), std::stod(m[2]), std::stod(m[3]));
        }
        if (!door.hinges.empty())
            doors.push_back(door);
    }
    return doors;
}

inline bool Near(double a, double b, double tolerance = 0.01) { return std::fabs(a - b) <= tolerance; }

// Whether the values equal the expected ones, or all of them measured from the other end of `length`.
inline bool SameFromEitherEnd(std::vector<double> values, std::vector<double> expected, double length)
{
    if (values.size() != expected.size())
        return false;
    std::sort(expected.begin(), expected.end());
    for (bool mirrored : {false, true}) {
        std::vector<double> v = values;
        for (double& x : v)
            x = mirrored ? length - x : x;
        std::sort(v.begin(), v.end());
        bool same = true;
        for (size_t i = 0; i < v.size(); ++i)
            same = same && Near(v[i], expected[i]);
        if (same)
            return true;
    }
    return false;
}

// The drawing made by a UI script, derived, exported and listed.
struct Road {
    std::string drawingDump;
    std::vector<Program> programs;
    std::vector<ListRow> cuttingList;
    // The parts the road's parts export marks as getting no NC program (road::PartsWithoutProgram).
    std::set<std::string> withoutProgram;
};

// Every board of the cutting list with its three sizes has one program per piece with the same sizes
// (the list rounds to whole millimetres; it counts equal boards of several units in one row); no program
// is left over. A frame's beads are not machined: lengths of moulding in no board, listed by their kind,
// or the parts the parts export marks as getting no program.
inline void ExpectOneProgramPerBoard(const Road& road)
{
    std::vector<bool> used(road.programs.size(), false);
    for (const ListRow& row : road.cuttingList) {
        const bool bead = row.board.empty() && (row.description == "Front Bead" || row.description == "Back Bead");
        if (row.length <= 0 || row.width <= 0 || row.thickness <= 0 || bead ||
            road::RowWithoutProgram(road.withoutProgram, row.unit, row.labels))
            continue;
        int found = 0;
        for (size_t i = 0; i < road.programs.size() && found < row.quantity; ++i) {
            const Program& p = road.programs[i];
            const bool same = Near(p.thickness, row.thickness) &&
                              ((Near(p.x, row.length, 0.5) && Near(p.y, row.width, 0.5)) ||
                               (Near(p.x, row.width, 0.5) && Near(p.y, row.length, 0.5)));
            if (!used[i] && same) {
                used[i] = true;
                ++found;
            }
        }
        EXPECT_EQ(row.quantity, found) << row.unit << " " << row.description << " " << row.length << " x " << row.width
                                       << " x " << row.thickness;
    }
    for (size_t i = 0; i < road.programs.size(); ++i)
        EXPECT_TRUE(used[i]) << "a program without its board in the cutting list: " << road.programs[i].unit << "/"
                             << road.programs[i].file << " " << road.programs[i].x << " x " << road.programs[i].y;
}

// Every door with hinges has a program whose cup drillings lie at the hinges' heights above the door's
// lower edge (or below its upper edge, by the part origin) and at the hinges' distance from the hinge edge.
inline void ExpectCupsAtTheHinges(const Road& road)
{
    const std::vector<HingedDoor> doors = HingedDoors(road.drawingDump);
    ASSERT_FALSE(doors.empty()) << "no door with hinge cup records in the drawing";
    std::vector<bool> used(road.programs.size(), false);
    for (const HingedDoor& door : doors) {
        const double height = door.maxZ - door.minZ, width = door.maxX - door.minX;
        std::vector<double> along, across;
        for (const WorldPt3& h : door.hinges) {
            along.push_back(h.z - door.minZ);
            across.push_back(std::min(h.x - door.minX, door.maxX - h.x));
            // The sample's HI-110: its catalogue cup distance 5 from the edge, plus the cup's radius 17.5.
            EXPECT_NEAR(22.5, across.back(), 0.01) << "a cup's distance from the hinge edge";
        }
        bool found = false;
        for (size_t i = 0; i < road.programs.size() && !found; ++i) {
            const Program& p = road.programs[i];
            if (used[i] || p.Cups().size() != door.hinges.size())
                continue;
            // The door's height runs along the program's x or its y.
            for (bool heightAlongX : {true, false}) {
                const double l = heightAlongX ? p.x : p.y, w = heightAlongX ? p.y : p.x;
                if (!Near(l, height, 0.5) || !Near(w, width, 0.5))
                    continue;
                std::vector<double> cupsAlong, cupsAcross;
                for (const Drilling* c : p.Cups()) {
                    cupsAlong.push_back(heightAlongX ? c->x : c->y);
                    cupsAcross.push_back(heightAlongX ? c->y : c->x);
                }
                if (SameFromEitherEnd(cupsAlong, along, l) && SameFromEitherEnd(cupsAcross, across, w))
                    found = used[i] = true;
            }
        }
        std::ostringstream programs;
        for (const Program& p : road.programs)
            if (!p.Cups().empty())
                programs << p.file << ":\n" << p.text;
        EXPECT_TRUE(found) << "door " << width << " x " << height << " with " << door.hinges.size()
                           << " hinges, the first " << along.front() << " up and " << across.front()
                           << " in; programs with cups:\n"
                           << programs.str();
    }
}

// ---- drawers on runners ----

inline std::vector<uint8_t> Unhex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string TextAt(const std::vector<uint8_t>& bytes, size_t offset, size_t size)
{
    std::string text;
    for (size_t i = offset; i < bytes.size() && i < offset + size && bytes[i] != 0; ++i)
        text += char(bytes[i]);
    return text;
}

// A stored record's doubles are big-endian.
inline double RealAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint64_t bits = 0;
    for (size_t i = 0; i < 8 && offset + i < bytes.size(); ++i)
        bits = (bits << 8) | bytes[offset + i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct Runner {
    std::string article;
    double bottomDistance = 0;  // of its drilling line above the drawer's underside
};

// A cabinet of the drawing dump: its name, its drawers' runners and the undersides of its drawer box
// bottoms, in the cabinet's frame (from the lowest point of its left side).
struct RunnerCabinet {
    std::string name;
    std::vector<Runner> runners;
    std::vector<double> boxUndersides;
};

inline std::vector<RunnerCabinet> RunnerCabinets(const std::string& dump)
{
    std::vector<RunnerCabinet> cabinets;
    std::vector<double> sideLows;
    std::istringstream in(dump);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto indent = [](const std::string& l) { return l.find_first_not_of(' '); };
    std::map<int, std::string> classes;
    static const std::regex classEntry("(\\d+)=\"([^\"]*)\"");
    static const std::regex vertex("\\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\\)");
    static const std::regex payload("record=(BOXX|BESL)/\\d+ payload=([0-9A-F]+)");
    static const std::regex polygon("polygon3d class=(\\d+)");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::smatch m;
        if (line.rfind("classes:", 0) == 0)
            for (auto c = std::sregex_iterator(line.begin(), line.end(), classEntry); c != std::sregex_iterator(); ++c)
                classes[std::stoi((*c)[1])] = (*c)[2];
        if (line.find(" plugin \"") != std::string::npos) {
            cabinets.emplace_back();
            sideLows.push_back(1e100);
        }
        if (cabinets.empty())
            continue;
        // The regular expressions only where their text is: record lines run to tens of thousands of digits.
        const bool record = line.find(" record=BOXX/") != std::string::npos || line.find(" record=BESL/") != std::string::npos;
        const bool polygonLine = line.find("polygon3d class=") != std::string::npos;
        if (record && std::regex_search(line, m, payload)) {
            const std::vector<uint8_t> bytes = Unhex(m[2]);
            if (m[1] == "BOXX" && cabinets.back().name.empty())
                cabinets.back().name = TextAt(bytes, 54, 32);
            // A runner: component "DRWZ", fitting kind 1 (big-endian at 88), its bottom distance at 142.
            if (m[1] == "BESL" && TextAt(bytes, 22, 4) == "DRWZ" && bytes.size() > 150 && bytes[88] == 0 &&
                bytes[89] == 1)
                cabinets.back().runners.push_back({TextAt(bytes, 54, 32), RealAt(bytes, 142)});
        }
        if (polygonLine && std::regex_search(line, m, polygon) && classes[std::stoi(m[1])] == "LW-KseiteL")
            for (auto v = std::sregex_iterator(line.begin(), line.end(), vertex); v != std::sregex_iterator(); ++v)
                sideLows.back() = std::min(sideLows.back(), std::stod((*v)[3]));
        // A board: the group line followed by its cutting-list record.
        if (line.find(" group ") == std::string::npos || i + 2 >= lines.size())
            continue;
        const size_t depth = indent(line);
        bool board = false;
        for (size_t k = i + 1; k < lines.size() && k < i + 4; ++k)
            board = board || (indent(lines[k]) == depth + 2 && lines[k].find("record=CTLI/") != std::string::npos);
        if (!board)
            continue;
        std::string boardClass;
        double low = 1e100;
        for (size_t k = i + 1; k < lines.size() && indent(lines[k]) > depth; ++k) {
            const std::string& l = lines[k];
            if (l.find("polygon3d class=") == std::string::npos || !std::regex_search(l, m, polygon))
                continue;
            if (boardClass.empty())
                boardClass = classes[std::stoi(m[1])];
            for (auto v = std::sregex_iterator(l.begin(), l.end(), vertex); v != std::sregex_iterator(); ++v)
                low = std::min(low, std::stod((*v)[3]));
        }
        if (boardClass == "LW-Schublade-Boden")
            cabinets.back().boxUndersides.push_back(low);
    }
    for (size_t c = 0; c < cabinets.size(); ++c)
        for (double& z : cabinets[c].boxUndersides)
            z -= sideLows[c];
    return cabinets;
}

// The y of a runner's pattern drillings (along the side's depth, from the pattern's first hole), from the
// pattern its catalogue row names, else the pattern named after its article.
inline std::vector<double> RunnerPatternYs(const std::string& article)
{
    std::string pattern = "Auszug3" + article;
    std::istringstream rows(ReadFileBytes(SourceDir() / "data/lindwerk/lw/LW Resources/Fittings/SlidersTech.txt"));
    for (std::string row; std::getline(rows, row);) {
        std::vector<std::string> cells;
        std::istringstream cellStream(row);
        for (std::string cell; std::getline(cellStream, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() > 29 && cells[0] == article && !cells[29].empty())
            pattern = cells[29];
    }
    std::vector<double> ys;
    std::istringstream lines(ReadFileBytes(SourceDir() / ("data/lindwerk/lw/LW Resources/Fittings/DrillingPatterns/" + pattern + ".txt")));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '\t');)
            cells.push_back(cell);
        if (!line.empty() && line[0] != '#' && cells.size() > 2)
            ys.push_back(std::stod(cells[2]));
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

// The 5 mm drillings of a program by their height (x), each with its depths (y) in order.
inline std::map<double, std::vector<double>> DrillingRows(const Program& p)
{
    std::map<double, std::vector<double>> rows;
    static const std::regex drilling("G81 X([-0-9.]+) Y([-0-9.]+) [^\\r\\n]*\\(D5\\.00\\)");
    for (auto d = std::sregex_iterator(p.text.begin(), p.text.end(), drilling); d != std::sregex_iterator(); ++d)
        rows[std::stod((*d)[1])].push_back(std::stod((*d)[2]));
    for (auto& [x, ys] : rows)
        std::sort(ys.begin(), ys.end());
    return rows;
}

// Each cabinet side carries the pattern of every runner of its cabinet: a row on the front row (37 from
// the front edge) at the runner's height above the underside of one of the cabinet's drawer boxes, with
// the drillings of the runner's pattern file.
inline void ExpectRunnerPatternsOnTheSides(const Road& road)
{
    const std::vector<RunnerCabinet> cabinets = RunnerCabinets(road.drawingDump);
    int runners = 0;
    for (const RunnerCabinet& cabinet : cabinets) {
        if (cabinet.runners.empty())
            continue;
        for (const char* side : {"KseiteL", "KseiteR"}) {
            const auto program = std::find_if(road.programs.begin(), road.programs.end(), [&](const Program& p) {
                return p.unit == cabinet.name && p.file.find(side) != std::string::npos;
            });
            ASSERT_NE(program, road.programs.end()) << cabinet.name << " " << side;
            std::map<double, std::vector<double>> rows = DrillingRows(*program);
            for (const Runner& runner : cabinet.runners) {
                ++runners;
                std::vector<double> expected = RunnerPatternYs(runner.article);
                ASSERT_FALSE(expected.empty()) << runner.article;
                for (double& y : expected)
                    y += 37;
                bool found = false;
                for (double underside : cabinet.boxUndersides) {
                    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
                        return Near(r.first, underside + runner.bottomDistance) && r.second.size() == expected.size() &&
                               std::equal(r.second.begin(), r.second.end(), expected.begin(),
                                          [](double a, double b) { return Near(a, b); });
                    });
                    if (row != rows.end()) {
                        rows.erase(row);
                        found = true;
                        break;
                    }
                }
                EXPECT_TRUE(found) << cabinet.name << " " << side << ": runner " << runner.article << " "
                                   << runner.bottomDistance << " above a box underside; the program:\n"
                                   << program->text;
            }
        }
    }
    EXPECT_GT(runners, 0) << "no drawer on runners in the drawing";
}

// The handle drillings (through holes of 5) of the doors and drawer fronts lie on the front, and the two
// screws of a drawer front's middle handle lie either side of the front's middle.
inline void ExpectHandleHolesOnTheFronts(const Road& road)
{
    static const std::regex hole("G81 X([-0-9.]+) Y([-0-9.]+) [^\\r\\n]*\\(D5\\.00 THROUGH\\)");
    int fronts = 0;
    for (const Program& p : road.programs) {
        const bool drawer = p.file.find("Schublade-Front") != std::string::npos;
        if (!drawer && p.file.find("Tuer") == std::string::npos)
            continue;
        std::vector<WorldPt> holes;
        for (auto h = std::sregex_iterator(p.text.begin(), p.text.end(), hole); h != std::sregex_iterator(); ++h)
            holes.emplace_back(std::stod((*h)[1]), std::stod((*h)[2]));
        if (holes.empty())
            continue;
        ++fronts;
        for (const WorldPt& h : holes)
            EXPECT_TRUE(h.x > 0 && h.x < p.x && h.y > 0 && h.y < p.y)
                << p.file << ": a handle hole at " << h.x << " " << h.y << " beside the front:\n" << p.text;
        if (drawer && holes.size() == 2) {
            EXPECT_NEAR(p.x / 2, (holes[0].x + holes[1].x) / 2, 0.01) << p.file << ":\n" << p.text;
        }
    }
    EXPECT_GT(fronts, 0) << "no front with handle drillings";
}

}  // namespace kitchen_nc
