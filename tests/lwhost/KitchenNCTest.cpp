// The road from a drawing to its NC programs, run through lwhost as a user runs it: the cabinets of the
// drawing derived as parts (data/PartLayout.uiscript), exported unit by unit through the sample machine
// template (data/NCExportUnits.uiscript), and listed (data/CuttingList.uiscript). The programs are held
// against the cutting list of the same drawing and against the hinges the regeneration placed on the doors.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "SampleJobs.h"
#include "sdk/WorldGeometry.h"

namespace fs = std::filesystem;

namespace {

class KitchenNCTest : public HostFixture {};

// One NC program as the sample template writes it.
struct Program {
    std::string file;
    std::string unit;
    double x = 0, y = 0, thickness = 0;
    std::vector<WorldPt> cups;  // the cup drillings
    std::string text;
};

// One row of the cutting list worksheet: description, quantity, finished length, width and thickness
// (0 where the cell is empty), unit.
struct ListRow {
    std::string description;
    int quantity = 0;
    double length = 0, width = 0, thickness = 0;
    std::string unit;
    std::string board;  // empty for a part of no material
};

// A door board of the drawing with the hinges on it: its extent across (x) and up (z) in the unit's frame
// and the points of its hinges.
struct HingedDoor {
    double minX = 1e100, maxX = -1e100, minZ = 1e100, maxZ = -1e100;
    std::vector<WorldPt3> hinges;
};

std::vector<std::string> SplitCsv(const std::string& line)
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

double Number(const std::string& cell) { return cell.empty() ? 0 : std::atof(cell.c_str()); }

std::vector<ListRow> CuttingListRows(const std::string& csv)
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
                        cells[9], cells[6]});
    }
    return rows;
}

Program ReadProgram(const fs::path& file)
{
    Program p;
    p.file = file.filename().string();
    p.text = ReadFileBytes(file);
    std::smatch m;
    static const std::regex workpiece("\\((?:WORKPIECE|BACK SIDE OF) .* UNIT ([^)\\r\\n]*)\\)");
    if (std::regex_search(p.text, m, workpiece))
        p.unit = m[1];
    static const std::regex size("\\(SIZE ([-0-9.]+) X ([-0-9.]+) X ([-0-9.]+) ");
    if (std::regex_search(p.text, m, size)) {
        p.x = std::stod(m[1]);
        p.y = std::stod(m[2]);
        p.thickness = std::stod(m[3]);
    }
    // A cup is a drilling of a hinge cup's diameter; its dowels and screws are far smaller.
    static const std::regex drilling("G81 X([-0-9.]+) Y([-0-9.]+) [^\\r\\n]*\\(D([0-9.]+)\\)");
    for (auto c = std::sregex_iterator(p.text.begin(), p.text.end(), drilling); c != std::sregex_iterator(); ++c)
        if (std::stod((*c)[3]) >= 20)
            p.cups.emplace_back(std::stod((*c)[1]), std::stod((*c)[2]));
    return p;
}

// The door boards of a drawing dump that carry hinge cup records ("BEAR" data of component "DOBN", stored
// as the bytes "NBOD"), with the hinges' points (the carriers' positions) and the boards' extents.
std::vector<HingedDoor> HingedDoors(const std::string& dump)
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

bool Near(double a, double b, double tolerance = 0.01) { return std::fabs(a - b) <= tolerance; }

// Whether the values equal the expected ones, or all of them measured from the other end of `length`.
bool SameFromEitherEnd(std::vector<double> values, std::vector<double> expected, double length)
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
};

::testing::AssertionResult RunRoad(const fs::path& work, const fs::path& script, Road& road)
{
    const fs::path user = work / "user";
    const fs::path drawing = work / "Drawing.lwd";
    auto run = [&](HostOptions o, const char* what) -> ::testing::AssertionResult {
        std::ostringstream out, err;
        if (RunHostJob(o, out, err) != 0)
            return ::testing::AssertionFailure() << what << " failed:\n" << err.str() << out.str();
        return ::testing::AssertionSuccess();
    };
    HostOptions make = SampleJob(user);
    make.actions = {ModuleAction::kLoad};
    make.uiScript = script.string();
    make.saveDrawing = drawing.string();
    make.dumpDrawing = (work / "drawing.txt").string();
    if (auto r = run(make, "the drawing"); !r)
        return r;
    road.drawingDump = ReadFileBytes(make.dumpDrawing);

    HostOptions layout = SampleJob(user);
    layout.openDrawing = drawing.string();
    layout.commands = {"PartLayout"};
    layout.uiScript = SampleFile("PartLayout.uiscript").string();
    layout.saveDrawing = (work / "Parts.lwd").string();
    layout.dumpDrawing = (work / "parts.txt").string();
    if (auto r = run(layout, "the part layout"); !r)
        return r;
    // The sample export script picks the sample kitchen's units by row: here every unit of the layout.
    const std::string parts = ReadFileBytes(layout.dumpDrawing);
    // The worktops' layer "Worktop-Parts" is no unit's.
    const std::regex unitLayer("layer \"[^\"]*-Parts\"");
    const bool worktops = parts.find("layer \"Worktop-Parts\"") != std::string::npos;
    const auto units = std::distance(std::sregex_iterator(parts.begin(), parts.end(), unitLayer), std::sregex_iterator()) -
                       (worktops ? 1 : 0);
    std::string rows = "rows 38";
    for (long i = 0; i < long(units); ++i)
        rows += " " + std::to_string(i);
    const fs::path ncScript = work / "NCExport.uiscript";
    {
        std::ofstream(ncScript) << std::regex_replace(ReadFileBytes(SampleFile("NCExportUnits.uiscript")),
                                                      std::regex("rows 38( [0-9]+)+"), rows);
    }

    fs::create_directories(user / "NC");
    HostOptions nc = SampleJob(user);
    nc.openDrawing = layout.saveDrawing;
    nc.commands = {"NCExport"};
    nc.uiScript = ncScript.string();
    if (auto r = run(nc, "the NC export"); !r)
        return r;
    // The worktops' workpieces as the NC objects of their layer, into NC/Kitchen/Worktop (as the road).
    if (worktops) {
        fs::create_directories(user / "NC" / "Kitchen" / "Worktop");
        HostOptions worktop = SampleJob(user);
        worktop.openDrawing = layout.saveDrawing;
        worktop.actions = {ModuleAction::kLoad};
        worktop.uiScript = SampleFile("NCExportWorktop.uiscript").string();
        if (auto r = run(worktop, "the worktop's NC export"); !r)
            return r;
    }
    // A board's back-side program is the same board from its other face: one program per board is its first.
    for (const auto& entry : fs::recursive_directory_iterator(user / "NC" / "Kitchen"))
        if (entry.is_regular_file() && entry.path().extension() == ".nc")
            if (Program p = ReadProgram(entry.path()); p.text.find("(BACK SIDE OF ") == std::string::npos)
                road.programs.push_back(std::move(p));
    std::sort(road.programs.begin(), road.programs.end(),
              [](const Program& a, const Program& b) { return a.unit + a.file < b.unit + b.file; });

    HostOptions list = SampleJob(user);
    list.openDrawing = drawing.string();
    list.commands = {"CuttingList"};
    list.uiScript = SampleFile("CuttingList.uiscript").string();
    list.exportWorksheets = (work / "lists").string();
    if (auto r = run(list, "the cutting list"); !r)
        return r;
    road.cuttingList = CuttingListRows(ReadFileBytes(work / "lists" / "List (Cutting List) - Kitchen.csv"));
    if (road.programs.empty() || road.cuttingList.empty())
        return ::testing::AssertionFailure() << "no programs or no cutting list";
    return ::testing::AssertionSuccess();
}

// Every board of the cutting list with its three sizes has one program per piece with the same sizes
// (the list rounds to whole millimetres; it counts equal boards of several units in one row); no program
// is left over. A frame's beads (lengths of moulding in no board, listed by their kind) are not machined.
void ExpectOneProgramPerBoard(const Road& road)
{
    std::vector<bool> used(road.programs.size(), false);
    for (const ListRow& row : road.cuttingList) {
        const bool bead = row.board.empty() && (row.description == "Front Bead" || row.description == "Back Bead");
        if (row.length <= 0 || row.width <= 0 || row.thickness <= 0 || bead)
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
void ExpectCupsAtTheHinges(const Road& road)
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
            if (used[i] || p.cups.size() != door.hinges.size())
                continue;
            // The door's height runs along the program's x or its y.
            for (bool heightAlongX : {true, false}) {
                const double l = heightAlongX ? p.x : p.y, w = heightAlongX ? p.y : p.x;
                if (!Near(l, height, 0.5) || !Near(w, width, 0.5))
                    continue;
                std::vector<double> cupsAlong, cupsAcross;
                for (const WorldPt& c : p.cups) {
                    cupsAlong.push_back(heightAlongX ? c.x : c.y);
                    cupsAcross.push_back(heightAlongX ? c.y : c.x);
                }
                if (SameFromEitherEnd(cupsAlong, along, l) && SameFromEitherEnd(cupsAcross, across, w))
                    found = used[i] = true;
            }
        }
        std::ostringstream programs;
        for (const Program& p : road.programs)
            if (!p.cups.empty())
                programs << p.file << ":\n" << p.text;
        EXPECT_TRUE(found) << "door " << width << " x " << height << " with " << door.hinges.size()
                           << " hinges, the first " << along.front() << " up and " << across.front()
                           << " in; programs with cups:\n"
                           << programs.str();
    }
}

// ---- drawers on runners ----

std::vector<uint8_t> Unhex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string TextAt(const std::vector<uint8_t>& bytes, size_t offset, size_t size)
{
    std::string text;
    for (size_t i = offset; i < bytes.size() && i < offset + size && bytes[i] != 0; ++i)
        text += char(bytes[i]);
    return text;
}

// A stored record's doubles are big-endian.
double RealAt(const std::vector<uint8_t>& bytes, size_t offset)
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

std::vector<RunnerCabinet> RunnerCabinets(const std::string& dump)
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
        if (std::regex_search(line, m, payload)) {
            const std::vector<uint8_t> bytes = Unhex(m[2]);
            if (m[1] == "BOXX" && cabinets.back().name.empty())
                cabinets.back().name = TextAt(bytes, 54, 32);
            // A runner: component "DRWZ", fitting kind 1 (big-endian at 88), its bottom distance at 142.
            if (m[1] == "BESL" && TextAt(bytes, 22, 4) == "DRWZ" && bytes.size() > 150 && bytes[88] == 0 &&
                bytes[89] == 1)
                cabinets.back().runners.push_back({TextAt(bytes, 54, 32), RealAt(bytes, 142)});
        }
        if (std::regex_search(line, m, polygon) && classes[std::stoi(m[1])] == "LW-KseiteL")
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
            if (!std::regex_search(l, m, polygon))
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
std::vector<double> RunnerPatternYs(const std::string& article)
{
    std::string pattern = "Auszug3" + article;
    std::istringstream rows(ReadFileBytes(SampleFile("lindwerk/lw/LW Resources/Fittings/SlidersTech.txt")));
    for (std::string row; std::getline(rows, row);) {
        std::vector<std::string> cells;
        std::istringstream cellStream(row);
        for (std::string cell; std::getline(cellStream, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() > 29 && cells[0] == article && !cells[29].empty())
            pattern = cells[29];
    }
    std::vector<double> ys;
    std::istringstream lines(ReadFileBytes(SampleFile("lindwerk/lw/LW Resources/Fittings/DrillingPatterns/" + pattern + ".txt")));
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
std::map<double, std::vector<double>> DrillingRows(const Program& p)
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
void ExpectRunnerPatternsOnTheSides(const Road& road)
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
void ExpectHandleHolesOnTheFronts(const Road& road)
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
        if (drawer && holes.size() == 2)
            EXPECT_NEAR(p.x / 2, (holes[0].x + holes[1].x) / 2, 0.01) << p.file << ":\n" << p.text;
    }
    EXPECT_GT(fronts, 0) << "no front with handle drillings";
}

TEST_F(KitchenNCTest, ADoorOnHingesAndDrawersOnRunnersGiveEveryBoardItsProgramAndTheDoorItsCups)
{
    Road road;
    ASSERT_TRUE(RunRoad(userDir() / "fronts", SourceDir() / "tests" / "fixtures" / "kitchen-nc" / "DoorsAndDrawers.uiscript",
                        road));
    ExpectOneProgramPerBoard(road);
    ExpectCupsAtTheHinges(road);
    ExpectRunnerPatternsOnTheSides(road);
    // The doors, the drawer fronts and the drawer boxes have theirs, as the carcass has.
    for (const char* part : {"Tuer", "Schublade-Front", "Schublade-Zarge", "Schublade-Boden", "Frontblende"}) {
        const bool has = std::any_of(road.programs.begin(), road.programs.end(),
                                     [&](const Program& p) { return p.file.find(part) != std::string::npos; });
        EXPECT_TRUE(has) << part;
    }
}

// Drawers made on the front editor's Division page from a drawer favourite run on the favourite's runner:
// the drawing keeps one runner a drawer, the fittings list counts them and both sides drill them.
TEST_F(KitchenNCTest, FourDrawersOfTheDivisionPageRunOnTheirFavouritesRunners)
{
    Road road;
    const fs::path work = userDir() / "four";
    ASSERT_TRUE(RunRoad(work, SourceDir() / "tests" / "fixtures" / "kitchen-nc" / "FourDrawers.uiscript", road));
    const std::vector<RunnerCabinet> cabinets = RunnerCabinets(road.drawingDump);
    ASSERT_EQ(1u, cabinets.size());
    ASSERT_EQ(4u, cabinets[0].runners.size());
    for (const Runner& runner : cabinets[0].runners)
        EXPECT_EQ("SL-450", runner.article);
    ExpectOneProgramPerBoard(road);
    ExpectRunnerPatternsOnTheSides(road);

    HostOptions list = SampleJob(work / "user");
    list.openDrawing = (work / "Drawing.lwd").string();
    list.commands = {"FittingsList"};
    list.uiScript = SampleFile("FittingsList.uiscript").string();
    list.exportWorksheets = (work / "Lists").string();
    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJob(list, out, err)) << err.str() << out.str();
    const std::string fittings = ReadFileBytes(work / "Lists" / "List (Functional Hardware) - Kitchen.csv");
    EXPECT_NE(std::string::npos, fittings.find("NB-SL450,Concealed runner 450,Nordbeschlag,Four drawers,4,"))
        << fittings;
}

TEST_F(KitchenNCTest, TheSampleKitchenGivesEveryBoardItsProgram)
{
    Road road;
    ASSERT_TRUE(RunRoad(userDir() / "kitchen", SampleFile("Drawings/Kitchen.uiscript"), road));
    ExpectOneProgramPerBoard(road);
    if (!HingedDoors(road.drawingDump).empty())
        ExpectCupsAtTheHinges(road);
    const std::vector<RunnerCabinet> cabinets = RunnerCabinets(road.drawingDump);
    if (std::any_of(cabinets.begin(), cabinets.end(), [](const RunnerCabinet& c) { return !c.runners.empty(); }))
        ExpectRunnerPatternsOnTheSides(road);
    ExpectHandleHolesOnTheFronts(road);
}

}  // namespace
