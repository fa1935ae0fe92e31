// The rules of the lists and exports: what the workshop holds the cutting list, the parts export, the NC
// programs, the edge lists, the materials required and the costing against each other. Each reads the
// road's outputs in the Workshop's folder, named after its kitchen.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;
using road::Cell;
using road::Column;
using road::Row;
using road::Table;

namespace workshop {

namespace {

// The lists round sizes to a tenth of a millimetre, a half up, the programs to a hundredth: the same cut
// may read half a tenth and half a hundredth apart (and 226.75 listed 226.8 lies a hair more than 0.05 off
// in binary).
constexpr double kSizeTolerance = 0.055 + 1e-9;
constexpr double kMetreTolerance = 0.001;

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool SameSize(double l1, double w1, double t1, double l2, double w2, double t2)
{
    return Near(t1, t2, kSizeTolerance) && ((Near(l1, l2, kSizeTolerance) && Near(w1, w2, kSizeTolerance)) ||
                                            (Near(l1, w2, kSizeTolerance) && Near(w1, l2, kSizeTolerance)));
}

std::string Text(double v, int decimals = 2)
{
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimals);
    s << v;
    std::string t = s.str();
    if (t.find('.') != std::string::npos) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.')
            t.pop_back();
    }
    return t;
}

std::string Sizes(double l, double w, double t) { return Text(l, 1) + " x " + Text(w, 1) + " x " + Text(t, 1); }

std::string RowText(const Table& t, size_t r)
{
    std::string text = "row " + std::to_string(r + 1) + ":";
    for (const std::string& c : t[r])
        if (!c.empty())
            text += " " + c;
    return text;
}

Table Csv(const fs::path& file, char delimiter = ',')
{
    return fs::exists(file) ? road::ParseDelimited(ReadFileBytes(file), delimiter) : Table();
}

fs::path ListFile(const Workshop& w, const std::string& sheet)
{
    return w.folder / "Lists" / ("List (" + sheet + ") - " + w.kitchen + ".csv");
}

fs::path CostingFile(const Workshop& w, const std::string& sheet)
{
    return w.folder / "Costing" / ("Costing (" + sheet + ") - " + w.kitchen + ".csv");
}

// ---- the outputs as the rules read them ----

struct CutRow {
    size_t row = 0;
    int qty = 0;
    double length = 0, width = 0, thickness = 0;
    std::string board, units, labels;
};

std::vector<CutRow> CuttingRows(const Table& t)
{
    std::vector<CutRow> rows;
    const int head = road::FindRow(t, {"Qty", "Finished size", "Thickness", "Board", "Units", "Part ID"});
    if (head < 0)
        return rows;
    const Row& h = t[size_t(head)];
    const size_t qty = size_t(Column(h, "Qty")), size = size_t(Column(h, "Finished size")),
                 thickness = size_t(Column(h, "Thickness")), board = size_t(Column(h, "Board")),
                 units = size_t(Column(h, "Units")), labels = size_t(Column(h, "Part ID"));
    for (size_t r = size_t(head) + 1; r < t.size() && !road::IsBlank(t[r]); ++r) {
        if (Cell(t[r], 0) == "Total" || Cell(t[r], qty).empty())
            break;
        CutRow c;
        c.row = r;
        c.qty = int(road::Number(Cell(t[r], qty)));
        c.length = road::Number(Cell(t[r], size)), c.width = road::Number(Cell(t[r], size + 1));
        c.thickness = road::Number(Cell(t[r], thickness));
        c.board = Cell(t[r], board), c.units = Cell(t[r], units), c.labels = Cell(t[r], labels);
        rows.push_back(c);
    }
    return rows;
}

struct ExportRow {
    size_t row = 0;
    std::string item, unit, name, material, article, label, nc, grain;
    std::string folder;  // its cabinet's NC folder: the unit, "<unit> (k)" for the k-th cabinet of its name
    std::string edges[4];  // the bands of edges 1 to 4, empty where bare
    double length = 0, width = 0, thickness = 0;
    int count = 0, left = 0;  // left: the pieces no cutting-list row or program has taken yet
};

// The parts export's rows; `marks` tells whether it has the column "NC program".
std::vector<ExportRow> ExportRows(const Table& t, bool& marks)
{
    std::vector<ExportRow> rows;
    marks = false;
    if (t.empty())
        return rows;
    const Row& h = t[0];
    const int nc = Column(h, "NC program");
    marks = nc >= 0;
    // Cabinets of one name are told apart by the number the drawing keeps their identifiers under, in the
    // export's order, as the NC export numbers their folders.
    const int index = Column(h, "UUID index");
    std::map<std::string, std::vector<std::string>> indices;
    for (size_t r = 1; r < t.size(); ++r) {
        if (road::IsBlank(t[r]))
            continue;
        const auto cell = [&](const char* title) { return Cell(t[r], size_t(Column(h, title))); };
        ExportRow e;
        e.row = r;
        e.unit = cell("Unit"), e.name = cell("Name"), e.material = cell("Material"), e.article = cell("Article");
        e.label = cell("Part ID"), e.nc = nc >= 0 ? Cell(t[r], size_t(nc)) : std::string();
        e.grain = cell("Grain"), e.item = cell("Item");
        for (int i = 0; i < 4; ++i)
            e.edges[i] = cell(("Edge " + std::to_string(i + 1)).c_str());
        e.length = road::Number(cell("Length")), e.width = road::Number(cell("Width"));
        e.thickness = road::Number(cell("Thickness"));
        e.count = e.left = int(road::Number(cell("Count")));
        std::vector<std::string>& seen = indices[e.unit];
        const std::string at = index >= 0 ? Cell(t[r], size_t(index)) : std::string();
        const auto k = std::find(seen.begin(), seen.end(), at);
        const size_t nth = size_t(k - seen.begin()) + 1;
        if (k == seen.end())
            seen.push_back(at);
        e.folder = CabinetFolder(e.unit, nth);
        rows.push_back(e);
    }
    return rows;
}

std::set<std::string> Labels(const std::string& cell)
{
    std::set<std::string> labels;
    size_t from = 0;
    while (from <= cell.size()) {
        const size_t at = cell.find(", ", from);
        labels.insert(cell.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 2;
    }
    return labels;
}

std::string ExportName(const Workshop& w) { return w.kitchen + " parts.csv"; }

// ---- the rules ----

std::vector<Finding> EveryCutPartInTheExportWithItsMaterial(const Workshop& w)
{
    std::vector<Finding> found;
    const Table cutting = Csv(ListFile(w, "Cutting List"));
    const std::vector<CutRow> rows = CuttingRows(cutting);
    if (rows.empty())
        return {{w.kitchen, "cutting list", "-", "no cutting list rows"}};
    bool marks = false;
    std::vector<ExportRow> parts = ExportRows(Csv(w.folder / ExportName(w), ';'), marks);
    if (parts.empty())
        return {{w.kitchen, ExportName(w), "-", "no parts export rows"}};
    struct Wanted {
        const CutRow* row;
        std::string unit;
        int pieces;
    };
    std::vector<Wanted> wanted;
    for (const CutRow& c : rows) {
        const std::string what = Sizes(c.length, c.width, c.thickness) + (c.board.empty() ? "" : " " + c.board);
        if (c.board.empty())
            found.push_back({c.units, what, RowText(cutting, c.row), "no material in the cutting list"});
        for (const auto& [unit, pieces] : road::UnitsOf(c.units, c.qty))
            wanted.push_back({&c, unit, pieces});
    }
    // A row of several units names each part ID once, so one unit's pieces of one size may match two rows:
    // the rows take the export's parts as a matching, a part taken by one row handed on where another row can
    // take it instead.
    std::vector<std::vector<size_t>> fits(wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        const CutRow& c = *wanted[i].row;
        const std::set<std::string> labels = Labels(c.labels);
        for (size_t k = 0; k < parts.size(); ++k)
            if (parts[k].unit == wanted[i].unit && labels.count(parts[k].label) &&
                SameSize(c.length, c.width, c.thickness, parts[k].length, parts[k].width, parts[k].thickness))
                fits[i].push_back(k);
    }
    std::vector<std::vector<int>> flow(wanted.size(), std::vector<int>(parts.size(), 0));
    std::vector<bool> seen;
    const std::function<bool(size_t)> take = [&](size_t i) {
        for (size_t k : fits[i]) {
            if (seen[k])
                continue;
            seen[k] = true;
            if (parts[k].left > 0) {
                --parts[k].left, ++flow[i][k];
                return true;
            }
            for (size_t j = 0; j < wanted.size(); ++j)
                if (j != i && flow[j][k] > 0 && take(j)) {
                    --flow[j][k], ++flow[i][k];
                    return true;
                }
        }
        return false;
    };
    for (size_t i = 0; i < wanted.size(); ++i)
        for (int n = 0; n < wanted[i].pieces; ++n) {
            seen.assign(parts.size(), false);
            if (!take(i))
                break;
        }
    for (size_t i = 0; i < wanted.size(); ++i) {
        const Wanted& want = wanted[i];
        const CutRow& c = *want.row;
        const std::string what = Sizes(c.length, c.width, c.thickness) + (c.board.empty() ? "" : " " + c.board);
        int taken = 0;
        for (size_t k = 0; k < parts.size(); ++k) {
            if (flow[i][k] == 0)
                continue;
            taken += flow[i][k];
            const ExportRow& e = parts[k];
            if (e.material.empty() || e.article.empty())
                found.push_back({want.unit, e.name + " " + e.label, ExportName(w) + " row " + std::to_string(e.row + 1),
                                 "no material in the parts export (cutting list: \"" + c.board + "\")"});
        }
        if (taken != want.pieces)
            found.push_back({want.unit, what, RowText(cutting, c.row),
                             std::to_string(want.pieces) + " pieces in the cutting list, " + std::to_string(taken) +
                                 " in the parts export"});
    }
    return found;
}

std::vector<Finding> EveryBoardPartHasItsProgram(const Workshop& w)
{
    std::vector<Finding> found;
    bool marks = false;
    std::vector<ExportRow> parts = ExportRows(Csv(w.folder / ExportName(w), ';'), marks);
    if (!marks)
        return {{w.kitchen, ExportName(w), "row 1", "no column \"NC program\": the export does not say which parts "
                                                    "get no program"}};
    std::vector<road::Program> programs;
    for (auto& [unit, list] : road::ProgramsByUnit(w.folder / "NC" / w.kitchen))
        for (road::Program& p : list)
            if (!p.backSide)
                programs.push_back(std::move(p));
    std::vector<bool> used(programs.size(), false);
    // A program is a part's when it lies in the part's unit folder (a worktop's: its workpiece is the unit),
    // has its size and its label.
    const auto programOf = [&](const ExportRow& e, size_t i) {
        const road::Program& p = programs[i];
        return (p.unit == e.folder || p.workpiece == e.unit) && (e.label.empty() || p.label == e.label) &&
               SameSize(e.length, e.width, e.thickness, p.x, p.y, p.thickness);
    };
    for (const ExportRow& e : parts) {
        const std::string where = ExportName(w) + " row " + std::to_string(e.row + 1);
        if (e.nc != "yes" && e.nc != "none") {
            found.push_back({e.unit, e.name + " " + e.label, where, "NC program \"" + e.nc + "\", not yes or none"});
            continue;
        }
        if (e.nc == "none") {
            for (size_t i = 0; i < programs.size(); ++i)
                if (programOf(e, i) && e.length > 0 && e.width > 0)
                    found.push_back({e.unit, e.name + " " + e.label, where,
                                     "marked as getting no NC program, yet " + programs[i].Name() + " machines it"});
            continue;
        }
        int n = 0;
        for (size_t i = 0; i < programs.size() && n < e.count; ++i)
            if (!used[i] && programOf(e, i))
                used[i] = true, ++n;
        if (n < e.count)
            found.push_back({e.unit, e.name + " " + e.label + " " + Sizes(e.length, e.width, e.thickness), where,
                             std::to_string(e.count - n) + " of " + std::to_string(e.count) +
                                 " pieces without an NC program, not marked as getting none"});
    }
    for (size_t i = 0; i < programs.size(); ++i)
        if (!used[i])
            found.push_back({programs[i].unit, programs[i].Name(), "-",
                             "a program of no board of the parts export (" +
                                 Sizes(programs[i].x, programs[i].y, programs[i].thickness) + " " + programs[i].label + ")"});
    return found;
}

// A row of the NC export's cutting lists: its list file (NC/Cutlist.txt: name, length, width, thickness,
// material, grain, count) and its export format's parts (NC/<kitchen>/Parts.csv, by program).
struct NCCutRow {
    std::string where, name, program, material, grain;
    double length = 0, width = 0, thickness = 0;
};

std::vector<NCCutRow> NCCutRows(const Workshop& w)
{
    std::vector<NCCutRow> rows;
    const Table list = Csv(w.folder / "NC" / "Cutlist.txt", '\t');
    for (size_t r = 1; r < list.size(); ++r)
        if (list[r].size() >= 7)
            rows.push_back({"Cutlist.txt " + RowText(list, r), Cell(list[r], 0), "", Cell(list[r], 4), Cell(list[r], 5),
                            road::Number(Cell(list[r], 1)), road::Number(Cell(list[r], 2)),
                            road::Number(Cell(list[r], 3))});
    const Table parts = Csv(w.folder / "NC" / w.kitchen / "Parts.csv", ';');
    const int program = parts.empty() ? -1 : Column(parts[0], "Program"),
              size = parts.empty() ? -1 : Column(parts[0], "Length x width");
    for (size_t r = 1; program >= 0 && size >= 0 && r < parts.size(); ++r) {
        const std::string sizes = Cell(parts[r], size_t(size));
        const size_t by = sizes.find(" x ");
        if (by == std::string::npos)
            continue;
        rows.push_back({"Parts.csv " + RowText(parts, r), "", Cell(parts[r], size_t(program)), "",
                        Cell(parts[r], size_t(Column(parts[0], "Grain"))), road::Number(sizes.substr(0, by)),
                        road::Number(sizes.substr(by + 3)), road::Number(Cell(parts[r], size_t(Column(parts[0], "Thickness"))))});
    }
    return rows;
}

// The NC export's cutting lists give a piece as its program and the lists give it: its program's size, its
// length and width exchanged where its grain runs across, as the lists exchange theirs, and the grain of its
// row in the parts export. A row is its program's by the program's name, or by its part name, material,
// thickness and size.
std::vector<Finding> NCCuttingListsAsTheLists(const Workshop& w)
{
    std::vector<Finding> found;
    bool marks = false;
    const std::vector<ExportRow> exported = ExportRows(Csv(w.folder / ExportName(w), ';'), marks);
    // A piece's row may name the program of its other face, when that was written first.
    std::vector<road::Program> programs;
    for (auto& [unit, list] : road::ProgramsByUnit(w.folder / "NC" / w.kitchen))
        for (road::Program& p : list)
            programs.push_back(std::move(p));
    const std::regex sizeLine(R"(\(SIZE \S+ X \S+ X \S+ MATERIAL (\S*) GRAIN (\S*))");
    for (const NCCutRow& row : NCCutRows(w)) {
        // The first program of the piece, unless another of the same name and size has the row's size.
        const road::Program* of = nullptr;
        std::string grain;
        bool sized = false;
        for (const road::Program& p : programs) {
            std::smatch m;
            if (sized || !std::regex_search(p.text, m, sizeLine))
                continue;
            const bool same = row.program.empty()
                                  ? p.workpiece == row.name && m[1] == row.material &&
                                        SameSize(row.length, row.width, row.thickness, p.x, p.y, p.thickness)
                                  : fs::path(p.file).stem() == row.program;
            if (!same)
                continue;
            const bool across = m[2] == "across";
            sized = Near(row.length, across ? p.y : p.x, kSizeTolerance) &&
                    Near(row.width, across ? p.x : p.y, kSizeTolerance);
            if (!of || sized)
                of = &p, grain = m[2];
        }
        if (!of) {
            found.push_back({"-", row.name + row.program, row.where, "no program of the piece"});
            continue;
        }
        if (!sized) {
            const bool across = grain == "across";
            found.push_back({of->unit, of->Name() + " (" + of->label + ")", row.where,
                             Text(row.length) + " x " + Text(row.width) + " " + row.grain + "; its program is " +
                                 Text(of->x) + " x " + Text(of->y) + " with grain " + grain + ": the lists give it " +
                                 Text(across ? of->y : of->x) + " x " + Text(across ? of->x : of->y)});
        }
        for (const ExportRow& e : exported)
            if (e.unit == of->unit && e.label == of->label &&
                SameSize(e.length, e.width, e.thickness, of->x, of->y, of->thickness) && e.grain != row.grain)
                found.push_back({of->unit, of->Name() + " (" + of->label + ")", row.where,
                                 "grain " + row.grain + "; " + ExportName(w) + " row " + std::to_string(e.row + 1) +
                                     " lists it " + e.grain});
    }
    return found;
}

// A section of the project export's list of a unit (Project/<n>.MOX): its values and its sections, from
// its BEGIN line on.
struct MoxSection {
    std::string name;
    int line = 0;
    std::map<std::string, std::string> values;
    std::vector<MoxSection> sections;

    const MoxSection* Find(const std::string& section) const
    {
        for (const MoxSection& m : sections)
            if (m.name == section)
                return &m;
        return nullptr;
    }
    std::string Value(const std::string& key) const { return values.count(key) ? values.at(key) : std::string(); }
};

MoxSection ReadMox(const std::string& text)
{
    MoxSection root;
    // Only the innermost open section grows, so the pointers to the open ones stay valid.
    std::vector<MoxSection*> open{&root};
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const size_t from = line.find_first_not_of(' '), to = line.find_last_not_of(" \r");
        if (from == std::string::npos || to < from)
            continue;
        line = line.substr(from, to - from + 1);
        if (line.rfind("BEGIN ", 0) == 0) {
            open.back()->sections.push_back({line.substr(6), n, {}, {}});
            open.push_back(&open.back()->sections.back());
        } else if (line == "END") {
            if (open.size() > 1)
                open.pop_back();
        } else if (const size_t eq = line.find('='); eq != std::string::npos) {
            open.back()->values.emplace(line.substr(0, eq), line.substr(eq + 1));
        }
    }
    return root;
}

// The plan box (x and y extent) of a contour's segments, by their starting points; 0 x 0 without any.
std::pair<double, double> ContourBox(const MoxSection& contour)
{
    double x0 = 1e100, x1 = -1e100, y0 = 1e100, y1 = -1e100;
    for (const MoxSection& segment : contour.sections) {
        std::istringstream p(segment.Value("P1"));
        double x = 0, y = 0;
        if (segment.name != "Segment" || !(p >> x >> y))
            continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return x1 < x0 ? std::pair(0.0, 0.0) : std::pair(x1 - x0, y1 - y0);
}

void ForEachSection(const MoxSection& in, const std::string& name, const std::function<void(const MoxSection&)>& visit)
{
    for (const MoxSection& m : in.sections) {
        if (m.name == name)
            visit(m);
        ForEachSection(m, name, visit);
    }
}

// The ways a board listed length x width lies in a contour box x by y: its length along x (true), along y
// (false), or either. The length runs the way the sizes tell: the way nearer the listed sizes, or where both
// are as near (a board a mitre or a joint has narrowed), the way one side is as long as listed; a square
// board may lie either way. (A contour is a main face's, which a mitre may make narrower than listed.)
std::vector<bool> LengthWays(double x, double y, double length, double width)
{
    const double asListed = std::fabs(x - length) + std::fabs(y - width),
                 turned = std::fabs(x - width) + std::fabs(y - length);
    const bool sideAsListed = Near(x, length, kSizeTolerance) || Near(y, width, kSizeTolerance),
               sideTurned = Near(x, width, kSizeTolerance) || Near(y, length, kSizeTolerance);
    if (!Near(asListed, turned, kSizeTolerance))
        return {asListed < turned};
    if (sideAsListed != sideTurned)
        return {sideAsListed};
    return {true, false};
}

std::set<fs::path> MoxFiles(const Workshop& w)
{
    std::set<fs::path> files;
    const fs::path folder = w.folder / "Project";
    if (fs::exists(folder))
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".MOX")
                files.insert(e.path());
    return files;
}

// A contour's straight segments by their number: from P1 to P2, in plan.
struct ContourSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int line = 0;
};

std::map<int, ContourSegment> StraightSegments(const MoxSection& contour, bool& straight)
{
    std::map<int, ContourSegment> segments;
    straight = true;
    for (const MoxSection& segment : contour.sections) {
        if (segment.name != "Segment")
            continue;
        std::istringstream p1(segment.Value("P1")), p2(segment.Value("P2"));
        ContourSegment c;
        c.line = segment.line;
        straight = straight && segment.Value("Verlauf") == "Gerade" && p1 >> c.x1 >> c.y1 && p2 >> c.x2 >> c.y2;
        segments[std::stoi("0" + segment.Value("Nummer"))] = c;
    }
    return segments;
}

// The band thickness of each edge build-up of a board's material, by its segment's number.
std::map<int, double> BandsBySegment(const MoxSection& board)
{
    std::map<int, double> bands;
    if (const MoxSection* material = board.Find("Material"))
        for (const MoxSection& edge : material->sections)
            if (edge.name == "Kantenaufbau") {
                const MoxSection* band = edge.Find("Kante");
                bands[std::stoi("0" + edge.Value("Nummer"))] = band ? road::Number(band->Value("Staerke")) : 0.0;
            }
    return bands;
}

// A contour of any other shape: each cut segment lies on its finished segment moved in by its own band (a bare
// one stays), and the cut contour closes, each segment starting where the one before it ends. The contour
// is written to a hundredth.
void CheckShapedCutContour(const MoxSection& board, const MoxSection& finishedContour, const MoxSection& cutContour,
                           const std::string& where, std::vector<Finding>& found)
{
    bool straight = true, cutStraight = true;
    const std::map<int, ContourSegment> finished = StraightSegments(finishedContour, straight),
                                        cut = StraightSegments(cutContour, cutStraight);
    const std::string name = board.Value("Verwendung");
    // A board of another shape than a rectangle is cut to its contour: without one the machine has nothing to cut.
    if (finished.empty() && cut.empty()) {
        found.push_back({where, name, "line " + std::to_string(finishedContour.line),
                         "a board of another shape (" + board.Find("Randkurven")->Value("Verlauf") +
                             ") without its finished or cut contour"});
        return;
    }
    if (!straight || !cutStraight || finished.size() < 3)
        return;
    if (cut.size() != finished.size()) {
        found.push_back({where, name, "line " + std::to_string(cutContour.line),
                         "cut contour of " + std::to_string(cut.size()) + " segments, its finished one of " +
                             std::to_string(finished.size())});
        return;
    }
    double twiceArea = 0;
    for (const auto& [n, f] : finished)
        twiceArea += f.x1 * f.y2 - f.x2 * f.y1;
    const double inward = twiceArea > 0 ? 1 : -1;  // the left of a segment is inside a contour running anticlockwise
    const std::map<int, double> bands = BandsBySegment(board);
    constexpr double kWritten = 0.015;
    for (auto f = finished.begin(), c = cut.begin(); f != finished.end(); ++f, ++c) {
        const ContourSegment &a = f->second, &b = c->second;
        const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, length = std::hypot(dx, dy);
        if (length < 0.1)
            continue;
        const auto in = [&](double x, double y) { return inward * (dx * (y - a.y1) - dy * (x - a.x1)) / length; };
        const double band = bands.count(f->first) ? bands.at(f->first) : 0.0;
        const double startIn = in(b.x1, b.y1), endIn = in(b.x2, b.y2);
        // A hundredth at each end of both segments: off by as much again where the segment runs across.
        const double tolerance = kWritten * (1 + 2 * std::sqrt(2.0));
        if (!Near(startIn, band, tolerance) || !Near(endIn, band, tolerance))
            found.push_back({where, name, "line " + std::to_string(b.line),
                             "cut segment " + std::to_string(c->first) + " (" + Text(b.x1) + " " + Text(b.y1) + " to " +
                                 Text(b.x2) + " " + Text(b.y2) + ") lies " + Text(startIn) + " and " + Text(endIn) +
                                 " inside its finished segment, whose band is " + Text(band)});
        const ContourSegment& next = std::next(c) == cut.end() ? cut.begin()->second : std::next(c)->second;
        if (!Near(b.x2, next.x1, 2 * kWritten) || !Near(b.y2, next.y1, 2 * kWritten))
            found.push_back({where, name, "line " + std::to_string(b.line),
                             "cut segment " + std::to_string(c->first) + " ends at " + Text(b.x2) + " " + Text(b.y2) +
                                 ", the next starts at " + Text(next.x1) + " " + Text(next.y1) + ": the contour is open"});
    }
}

// The project export's cut contour of a rectangular board is its finished contour less the bands the lists
// take off it: as much shorter along the board's length as its listed cut length is, as much narrower across
// it as its cut width, the length lying as LengthWays tells. A board of another shape (an L-shaped shelf, a
// cut corner) has each segment moved in by its own band, as CheckShapedCutContour holds it.
std::vector<Finding> ProjectCutContourLessItsBands(const Workshop& w)
{
    std::vector<Finding> found;
    for (const fs::path& file : MoxFiles(w)) {
        const std::string where = "Project/" + file.filename().string();
        ForEachSection(ReadMox(ReadFileBytes(file)), "Objekt", [&](const MoxSection& board) {
            const MoxSection* sizes = board.Find("Dimension");
            const MoxSection* curves = board.Find("Randkurven");
            if (!sizes || !curves)
                return;
            if (curves->Value("Verlauf") != "Rechteck") {
                const MoxSection *finishedContour = curves->Find("Fertig"), *cutContour = curves->Find("Zuschnitt");
                if (finishedContour && cutContour)
                    CheckShapedCutContour(board, *finishedContour, *cutContour, where, found);
                return;
            }
            const MoxSection *listed = sizes->Find("Fertig"), *cut = sizes->Find("Zuschnitt"),
                             *finishedContour = curves->Find("Fertig"), *cutContour = curves->Find("Zuschnitt");
            if (!listed || !cut || !finishedContour || !cutContour)
                return;
            const double length = road::Number(listed->Value("Laenge")), width = road::Number(listed->Value("Breite"));
            const double cutLength = road::Number(cut->Value("Laenge")), cutWidth = road::Number(cut->Value("Breite"));
            const auto [x, y] = ContourBox(*finishedContour);
            const auto [cutX, cutY] = ContourBox(*cutContour);
            if (x <= 0 || y <= 0)
                return;
            const std::vector<bool> ways = LengthWays(x, y, length, width);
            const double offLength = length - cutLength, offWidth = width - cutWidth;
            const double offAlongX = x - cutX, offAlongY = y - cutY;  // a structured binding is not captured
            const auto fits = [&](bool lengthAlongX) {
                const double offX = lengthAlongX ? offLength : offWidth, offY = lengthAlongX ? offWidth : offLength;
                return Near(offAlongX, offX, kSizeTolerance) && Near(offAlongY, offY, kSizeTolerance);
            };
            if (std::any_of(ways.begin(), ways.end(), fits))
                return;
            const bool lengthAlongX = ways.front();
            const double offX = lengthAlongX ? offLength : offWidth, offY = lengthAlongX ? offWidth : offLength;
            found.push_back({where, board.Value("Verwendung"), "line " + std::to_string(cutContour->line),
                             "cut contour " + Text(cutX) + " x " + Text(cutY) + " of the finished " + Text(x) + " x " +
                                 Text(y) + ", " + Text(x - cutX) + " and " + Text(y - cutY) + " off; the lists cut it " +
                                 Text(cutLength) + " x " + Text(cutWidth) + " of " + Text(length) + " x " +
                                 Text(width) + ", " + Text(offX) + " and " + Text(offY) + " off"});
        });
    }
    return found;
}

// The project export's edge build-up of a rectangular board bands its sides as the lists band the piece:
// the two sides along its length are its edges 1 and 2 ("vorn/links", "hinten/rechts") with the parts
// export's bands of edges 1 and 2, the two across it its edges 3 and 4 with theirs, the length lying as
// LengthWays tells (with its grain across, the parts export lists the length and width exchanged, the
// edges as before). A board is its parts export row's by its position (the list's file name), name, board
// article and listed size.
std::vector<Finding> ProjectEdgesAsTheLists(const Workshop& w)
{
    std::vector<Finding> found;
    bool marks = false;
    const std::vector<ExportRow> parts = ExportRows(Csv(w.folder / ExportName(w), ';'), marks);
    static const std::map<std::string, int> kEdgeOf = {
        {"vorn/links", 0}, {"hinten/rechts", 1}, {"oben/links", 2}, {"unten/rechts", 3}};
    int boards = 0, matched = 0;
    for (const fs::path& file : MoxFiles(w)) {
        const std::string where = "Project/" + file.filename().string();
        std::string position = file.stem().string();
        if (position == "Pos ")
            position.clear();
        ForEachSection(ReadMox(ReadFileBytes(file)), "Objekt", [&](const MoxSection& board) {
            const MoxSection* sizes = board.Find("Dimension");
            const MoxSection* curves = board.Find("Randkurven");
            const MoxSection* material = board.Find("Material");
            if (!sizes || !curves || !material)
                return;
            const bool rectangle = curves->Value("Verlauf") == "Rechteck";
            const MoxSection *listed = sizes->Find("Fertig"), *contour = curves->Find("Fertig"),
                             *plate = material->Find("Platte");
            const MoxSection* article = plate ? plate->Find("Artikel") : nullptr;
            if (!listed || !contour || !article)
                return;
            // Per segment: along x or y, its edge (-1 unnamed) and its band.
            struct Side {
                bool alongX = false;
                int edge = -1;
                std::string band;
            };
            std::map<int, Side> sides;
            for (const MoxSection& segment : contour->sections) {
                std::istringstream p1(segment.Value("P1")), p2(segment.Value("P2"));
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (segment.name == "Segment" && p1 >> x1 >> y1 && p2 >> x2 >> y2)
                    sides[std::stoi("0" + segment.Value("Nummer"))] = {std::fabs(x2 - x1) > std::fabs(y2 - y1), -1, ""};
            }
            int buildUps = 0;
            for (const MoxSection& edge : material->sections) {
                if (edge.name != "Kantenaufbau")
                    continue;
                ++buildUps;
                const auto side = sides.find(std::stoi("0" + edge.Value("Nummer")));
                if (side == sides.end())
                    continue;
                const auto named = kEdgeOf.find(edge.Value("Zuordnung"));
                side->second.edge = named == kEdgeOf.end() ? -1 : named->second;
                const MoxSection* band = edge.Find("Kante");
                const MoxSection* bandArticle = band ? band->Find("Artikel") : nullptr;
                side->second.band = bandArticle ? bandArticle->Value("Bezeichnung") : std::string();
            }
            if ((rectangle && sides.size() != 4) || sides.size() < 3 || buildUps == 0)
                return;
            ++boards;
            const double length = road::Number(listed->Value("Laenge")), width = road::Number(listed->Value("Breite"));
            const double thickness = road::Number(plate->Value("Staerke"));
            const std::string name = board.Value("Verwendung"), boardArticle = article->Value("Bezeichnung");
            std::vector<const ExportRow*> rows;
            for (const ExportRow& e : parts)
                if (e.item.substr(0, 8) == position && e.name == name && e.article == boardArticle &&
                    SameSize(length, width, thickness, e.length, e.width, e.thickness))
                    rows.push_back(&e);
            if (rows.empty())
                return;
            ++matched;
            const auto bare = [](const std::string& band) { return band.empty() ? std::string("bare") : band; };
            if (!rectangle) {
                // Another shape (an L-shaped shelf, a cut corner): each segment bands the edge it is named as the
                // lists band that edge, and every edge the lists band is on a segment.
                const auto holdsRow = [&](const ExportRow& e) {
                    std::set<int> named;
                    for (const auto& [n, side] : sides) {
                        if (side.edge < 0 || side.band != e.edges[side.edge])
                            return false;
                        named.insert(side.edge);
                    }
                    for (int edge = 0; edge < 4; ++edge)
                        if (!e.edges[edge].empty() && !named.count(edge))
                            return false;
                    return true;
                };
                if (std::any_of(rows.begin(), rows.end(), [&](const ExportRow* e) { return holdsRow(*e); }))
                    return;
                std::string t;
                for (const auto& [n, side] : sides)
                    t += (t.empty() ? "segment " : ", segment ") + std::to_string(n) + " edge " +
                         (side.edge < 0 ? std::string("?") : std::to_string(side.edge + 1)) + " " + bare(side.band);
                const ExportRow& e = *rows.front();
                found.push_back({where, name + " " + Text(length) + " x " + Text(width),
                                 "line " + std::to_string(material->line),
                                 t + "; " + ExportName(w) + " row " + std::to_string(e.row + 1) + " bands edges 1 to 4 " +
                                     bare(e.edges[0]) + "/" + bare(e.edges[1]) + "/" + bare(e.edges[2]) + "/" +
                                     bare(e.edges[3])});
                return;
            }
            const std::pair<double, double> box = ContourBox(*contour);
            const double x = box.first, y = box.second;  // a structured binding is not captured
            // The edges and bands of the sides along the length (0) and across it (1), each pair by its edges.
            using Pair = std::vector<std::pair<int, std::string>>;
            const auto pairs = [&](bool lengthAlongX) {
                std::array<Pair, 2> p;
                for (const auto& [n, side] : sides)
                    p[side.alongX == lengthAlongX ? 0 : 1].emplace_back(side.edge, side.band);
                std::sort(p[0].begin(), p[0].end()), std::sort(p[1].begin(), p[1].end());
                return p;
            };
            const auto holds = [](const Pair& p, int first, const ExportRow& e) {
                std::vector<std::string> listed = {e.edges[first], e.edges[first + 1]}, written;
                for (const auto& [edge, band] : p)
                    written.push_back(band);
                std::sort(listed.begin(), listed.end()), std::sort(written.begin(), written.end());
                return p.size() == 2 && p[0].first == first && p[1].first == first + 1 && written == listed;
            };
            // Grain across lists the length and width exchanged, the edges as before: 1 and 2 along the width
            // it lists.
            const auto waysOf = [&](const ExportRow& e) {
                return e.grain == "across" ? LengthWays(x, y, width, length) : LengthWays(x, y, length, width);
            };
            for (const ExportRow* e : rows)
                for (bool lengthAlongX : waysOf(*e))
                    if (const std::array<Pair, 2> p = pairs(lengthAlongX); holds(p[0], 0, *e) && holds(p[1], 2, *e))
                        return;
            const auto show = [&](const Pair& p) {
                std::string t;
                for (const auto& [edge, band] : p)
                    t += (t.empty() ? "edge " : ", edge ") + (edge < 0 ? std::string("?") : std::to_string(edge + 1)) +
                         " " + bare(band);
                return t;
            };
            const ExportRow& e = *rows.front();
            const std::array<Pair, 2> p = pairs(waysOf(e).front());
            found.push_back({where, name + " " + Text(length) + " x " + Text(width), "line " + std::to_string(material->line),
                             "along its length " + show(p[0]) + "; across it " + show(p[1]) + "; " + ExportName(w) +
                                 " row " + std::to_string(e.row + 1) + " bands edges 1 and 2 " + bare(e.edges[0]) +
                                 "/" + bare(e.edges[1]) + ", 3 and 4 " + bare(e.edges[2]) + "/" + bare(e.edges[3]) +
                                 (e.grain == "across" ? " (grain across: 1 and 2 along its listed width)" : "")});
        });
    }
    if (boards > 0 && matched == 0)
        found.push_back({w.kitchen, "Project", "-",
                         std::to_string(boards) + " boards with edge build-ups in the project export, none a row of " +
                             ExportName(w)});
    return found;
}

// The thickness of each board of the installation's board catalogue, by its id and by its description.
std::map<std::string, double> BoardThicknesses(const Workshop& w)
{
    std::map<std::string, double> thickness;
    const Table boards = Csv(w.programFolder / "lindwerk/lw/LW Resources/Materials/Boards.txt", '\t');
    for (const Row& row : boards) {
        if (row.size() < 3 || row[0].empty() || row[0][0] == '#')
            continue;
        thickness[row[0]] = thickness[row[1]] = road::Number(row[2]);
    }
    return thickness;
}

// A piece is cut from a board of its own thickness: the cutting list's board (by its description) and the
// parts export's article have the piece's thickness in the catalogue.
std::vector<Finding> EveryPieceOnABoardOfItsThickness(const Workshop& w)
{
    std::vector<Finding> found;
    const std::map<std::string, double> boards = BoardThicknesses(w);
    if (boards.empty())
        return {{w.kitchen, "board catalogue", "-", "no boards in the installation's catalogue"}};
    const auto check = [&](const std::string& unit, const std::string& board, double thickness, const std::string& where) {
        const auto b = boards.find(board);
        if (b != boards.end() && !Near(b->second, thickness, kSizeTolerance))
            found.push_back({unit, board, where,
                             "a piece of " + Text(thickness, 1) + " mm on a board of " + Text(b->second, 1) + " mm"});
    };
    const Table cutting = Csv(ListFile(w, "Cutting List"));
    for (const CutRow& c : CuttingRows(cutting))
        check(c.units, c.board, c.thickness, "cutting list " + RowText(cutting, c.row));
    bool marks = false;
    for (const ExportRow& e : ExportRows(Csv(w.folder / ExportName(w), ';'), marks))
        check(e.unit, e.article, e.thickness, ExportName(w) + " row " + std::to_string(e.row + 1));
    return found;
}

// An edge band's metres as one output gives them: by the band's description.
struct EdgeMetres {
    std::map<std::string, double> metres;      // description -> metres
    std::map<std::string, double> allowance;   // description -> the named allowance's metres
    std::map<std::string, int> pieces;         // description -> the pieces the allowance names
    std::map<std::string, std::string> rowOf;  // description -> the row of its line
};

// The edge lists: the running metres per band and the pieces per band, by the lists' "Edge" column.
EdgeMetres EdgeLists(const Workshop& w, std::vector<Finding>& found)
{
    EdgeMetres e;
    const Table total = Csv(ListFile(w, "Edging - Total")), single = Csv(ListFile(w, "Edging - Single"));
    const int th = road::FindRow(total, {"Edge", "Length"}), sh = road::FindRow(single, {"Edge", "Qty"});
    if (th < 0 || sh < 0) {
        found.push_back({w.kitchen, "edge lists", "-", "no edge lists"});
        return e;
    }
    const size_t edgeC = size_t(Column(total[size_t(th)], "Edge")), lengthC = size_t(Column(total[size_t(th)], "Length"));
    for (size_t r = size_t(th) + 1; r < total.size(); ++r)
        if (!road::IsBlank(total[r]) && Cell(total[r], 0) != "Total") {
            e.metres[Cell(total[r], edgeC)] += road::Number(Cell(total[r], lengthC)) / 1000;
            e.rowOf.emplace(Cell(total[r], edgeC), "List (Edging - Total) " + RowText(total, r));
        }
    const size_t sEdgeC = size_t(Column(single[size_t(sh)], "Edge")), qtyC = size_t(Column(single[size_t(sh)], "Qty"));
    for (size_t r = size_t(sh) + 1; r < single.size(); ++r)
        if (!road::IsBlank(single[r]) && Cell(single[r], 0) != "Total")
            e.pieces[Cell(single[r], sEdgeC)] += int(road::Number(Cell(single[r], qtyC)));
    return e;
}

// A material sheet's edge band lines (the section "Edging", in metres) and the allowances named under them.
EdgeMetres EdgeLines(const Table& sheet, const std::string& name, std::vector<Finding>& found, const std::string& kitchen)
{
    static const std::regex note(R"(Edge allowance in the amount of (.+): (\d+) pieces x ([0-9.]+) mm = ([0-9.]+) m\b)");
    EdgeMetres e;
    const int head = road::FindRow(sheet, {"Item", "Description", "Amount"});
    if (head < 0) {
        found.push_back({kitchen, name, "-", "no heading row"});
        return e;
    }
    const size_t descC = size_t(Column(sheet[size_t(head)], "Description")),
                 amountC = size_t(Column(sheet[size_t(head)], "Amount"));
    std::map<std::string, std::string> descriptionOf;  // article -> description
    bool edging = false;
    for (size_t r = size_t(head) + 1; r < sheet.size(); ++r) {
        const Row& row = sheet[r];
        const std::string item = Cell(row, 0), description = Cell(row, descC);
        if (!item.empty() && description.empty() && Cell(row, amountC).empty()) {
            edging = item == "Edging";
            continue;
        }
        if (!edging)
            continue;
        std::smatch m;
        if (item.empty() && std::regex_search(description, m, note)) {
            const std::string desc = descriptionOf.count(m[1]) ? descriptionOf[m[1]] : std::string(m[1]);
            const int pieces = std::stoi(m[2]);
            const double perPiece = std::stod(m[3]), metres = std::stod(m[4]);
            e.allowance[desc] += metres;
            e.pieces[desc] += pieces;
            if (!Near(pieces * perPiece / 1000, metres, kMetreTolerance))
                found.push_back({name, desc, RowText(sheet, r),
                                 std::to_string(pieces) + " pieces x " + Text(perPiece, 1) + " mm are " +
                                     Text(pieces * perPiece / 1000, 4) + " m, not " + Text(metres, 4)});
        } else if (!item.empty() && Cell(row, amountC + 1) == "m") {
            descriptionOf[item] = description;
            e.metres[description] += road::Number(Cell(row, amountC));
            e.rowOf.emplace(description, name + " " + RowText(sheet, r));
        }
    }
    return e;
}

std::vector<Finding> EdgeMetresAgree(const Workshop& w)
{
    std::vector<Finding> found;
    const EdgeMetres lists = EdgeLists(w, found);
    if (lists.metres.empty() && found.empty())
        found.push_back({w.kitchen, "edge lists", "-", "no edge rows"});
    const struct {
        std::string name;
        fs::path file;
    } sheets[] = {{"List (Materials Required)", ListFile(w, "Materials Required")},
                  {"Costing (Material)", CostingFile(w, "Material")}};
    for (const auto& s : sheets) {
        const EdgeMetres sheet = EdgeLines(Csv(s.file), s.name, found, w.kitchen);
        for (const auto& [band, metres] : lists.metres) {
            if (!sheet.metres.count(band)) {
                found.push_back({s.name, band, "-", Text(metres, 4) + " m in the edge lists, no line here"});
                continue;
            }
            const double allowance = sheet.allowance.count(band) ? sheet.allowance.at(band) : 0;
            const double shown = sheet.metres.at(band);
            if (!Near(shown - allowance, metres, kMetreTolerance))
                found.push_back({s.name, band, sheet.rowOf.at(band),
                                 Text(shown, 4) + " m less the named allowance " + Text(allowance, 4) + " m is " +
                                     Text(shown - allowance, 4) + " m; the edge lists give " + Text(metres, 4) + " m"});
            const int pieces = lists.pieces.count(band) ? lists.pieces.at(band) : 0;
            if (allowance > 0 && sheet.pieces.count(band) && sheet.pieces.at(band) != pieces)
                found.push_back({s.name, band, sheet.rowOf.at(band),
                                 "the allowance names " + std::to_string(sheet.pieces.at(band)) +
                                     " pieces; the single-edge list has " + std::to_string(pieces)});
        }
        for (const auto& [band, metres] : sheet.metres)
            if (!lists.metres.count(band))
                found.push_back({s.name, band, sheet.rowOf.at(band), Text(metres, 4) + " m of a band the edge lists lack"});
    }
    return found;
}

// Every cabinet of the drawing counted: the unit list has as many of each name as the drawing, and the
// cutting list as many pieces of each unit's board size as the parts export (which lists every cabinet's
// parts on their own), so that no two cabinets are read as one.
std::vector<Finding> UnitListCountsEveryCabinet(const Workshop& w)
{
    std::vector<Finding> found;
    std::map<std::string, int> drawn;
    for (const Cabinet& c : w.cabinets)
        ++drawn[c.name];
    const fs::path unitFile = ListFile(w, "Unit");
    const Table units = Csv(unitFile);
    const int head = road::FindRow(units, {"No.", "Unit", "Qty"});
    if (head < 0)
        return {{w.kitchen, unitFile.filename().string(), "-", "no unit list"}};
    const size_t name = size_t(Column(units[size_t(head)], "Unit")), qty = size_t(Column(units[size_t(head)], "Qty"));
    std::map<std::string, int> listed;
    for (size_t r = size_t(head) + 1; r < units.size() && !road::IsBlank(units[r]); ++r)
        listed[Cell(units[r], name)] += int(road::Number(Cell(units[r], qty)));
    for (const auto& [unit, n] : drawn)
        if (listed[unit] != n)
            found.push_back({unit, unitFile.filename().string(), "-",
                             std::to_string(n) + " cabinets in the drawing, " + std::to_string(listed[unit]) +
                                 " in the unit list"});

    // Pieces by unit and size: the cutting list's against the parts export's rows of its labels.
    struct Count {
        int listed = 0, exported = 0;
        size_t row = 0;
        std::string unit;
        std::set<std::string> labels;
    };
    std::map<std::string, Count> pieces;
    auto key = [](const std::string& unit, double l, double wd, double t) {
        return unit + " " + Sizes(std::max(l, wd), std::min(l, wd), t);
    };
    const Table cutting = Csv(ListFile(w, "Cutting List"));
    for (const CutRow& c : CuttingRows(cutting))
        for (const auto& [unit, n] : road::UnitsOf(c.units, c.qty)) {
            Count& count = pieces[key(unit, c.length, c.width, c.thickness)];
            count.listed += n;
            count.row = c.row;
            count.unit = unit;
            for (const std::string& label : Labels(c.labels))
                count.labels.insert(label);
        }
    bool marks = false;
    for (const ExportRow& e : ExportRows(Csv(w.folder / ExportName(w), ';'), marks)) {
        const auto it = pieces.find(key(e.unit, e.length, e.width, e.thickness));
        if (it != pieces.end() && it->second.labels.count(e.label))
            it->second.exported += e.count;
    }
    for (const auto& [what, count] : pieces)
        if (count.exported != count.listed)
            found.push_back({count.unit, what, RowText(cutting, count.row),
                             std::to_string(count.listed) + " pieces in the cutting list, " +
                                 std::to_string(count.exported) + " in the parts export"});
    return found;
}

// A shelf's front edge is seen: where a cabinet bands its sides, each of its shelves (fixed, adjustable, the
// loose one of the parts, its top and bottom) has a band on an edge along its length, the edge it shows to
// the front (a loose shelf once went to the shop of veneered board with all four edges bare).
std::vector<Finding> EveryShelfBandedAtItsFront(const Workshop& w)
{
    std::vector<Finding> found;
    bool marks = false;
    const std::vector<ExportRow> rows = ExportRows(Csv(w.folder / ExportName(w), ';'), marks);
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    std::set<std::string> banded;  // the cabinets (their NC folders) with a side banded along its length
    for (const ExportRow& e : rows)
        if (lower(e.name).rfind("side", 0) == 0 && e.thickness > 0 && (!e.edges[0].empty() || !e.edges[1].empty()))
            banded.insert(e.folder);
    for (const ExportRow& e : rows)
        if (e.thickness > 0 && banded.count(e.folder) && lower(e.name).find("shelf") != std::string::npos &&
            e.edges[0].empty() && e.edges[1].empty())
            found.push_back({e.unit, e.name + " " + e.label, ExportName(w) + " row " + std::to_string(e.row + 1),
                             "a " + Sizes(e.length, e.width, e.thickness) + " " + e.material +
                                 " shelf bare along its length, where its cabinet's sides are banded"});
    return found;
}

// The corners of a contour of the project export, by its segments' starting points.
std::vector<std::pair<double, double>> ContourCorners(const MoxSection& contour)
{
    std::vector<std::pair<double, double>> corners;
    for (const MoxSection& segment : contour.sections) {
        std::istringstream p1(segment.Value("P1"));
        double x = 0, y = 0;
        if (segment.name == "Segment" && p1 >> x >> y)
            corners.emplace_back(x, y);
    }
    return corners;
}

}  // namespace

std::vector<ExportedContour> ExportedContours(const Workshop& w, const road::Program& p)
{
    std::vector<ExportedContour> contours;
    bool marks = false;
    const std::vector<ExportRow> rows = ExportRows(Csv(w.folder / ExportName(w), ';'), marks);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const ExportRow& e) {
        return e.folder == p.unit && e.label == p.label && SameSize(e.length, e.width, e.thickness, p.x, p.y, p.thickness);
    });
    if (row == rows.end())
        return contours;
    const std::string position = row->item.substr(0, 8);
    const fs::path file = w.folder / "Project" / ((position.empty() ? std::string("Pos ") : position) + ".MOX");
    if (!fs::exists(file))
        return contours;
    ForEachSection(ReadMox(ReadFileBytes(file)), "Objekt", [&](const MoxSection& board) {
        const MoxSection *sizes = board.Find("Dimension"), *curves = board.Find("Randkurven"),
                         *material = board.Find("Material");
        const MoxSection* listed = sizes ? sizes->Find("Fertig") : nullptr;
        const MoxSection* plate = material ? material->Find("Platte") : nullptr;
        const MoxSection* article = plate ? plate->Find("Artikel") : nullptr;
        if (!listed || !curves || !article || board.Value("Verwendung") != row->name ||
            article->Value("Bezeichnung") != row->article ||
            !SameSize(road::Number(listed->Value("Laenge")), road::Number(listed->Value("Breite")),
                      road::Number(plate->Value("Staerke")), row->length, row->width, row->thickness))
            return;
        const MoxSection *finishedContour = curves->Find("Fertig"), *cutContour = curves->Find("Zuschnitt");
        if (!finishedContour || !cutContour)
            return;
        ExportedContour c{file.filename().string(), ContourCorners(*finishedContour), ContourCorners(*cutContour)};
        if (c.finished.size() >= 3 && c.finished.size() == c.cut.size())
            contours.push_back(c);
    });
    return contours;
}

const std::vector<Rule>& ListRules()
{
    static const std::vector<Rule> rules = {
        {"EveryCutPartInTheExportWithItsMaterial",
         "every piece of the cutting list is a row of the parts export of its unit, label and size, and has a "
         "material in both",
         EveryCutPartInTheExportWithItsMaterial},
        {"EveryBoardPartHasItsProgram",
         "every part of the parts export has its NC program of its unit, label and size unless the export marks "
         "it as getting none, one marked so has none, and every program is a part's",
         EveryBoardPartHasItsProgram},
        {"NCCuttingListsAsTheLists",
         "the NC export's cutting lists give each piece its program's size and the lists' grain, its length and "
         "width exchanged where its grain runs across, as the lists exchange theirs",
         NCCuttingListsAsTheLists},
        {"ProjectCutContourLessItsBands",
         "the project export's cut contour of each rectangular board is its finished contour less what the lists' "
         "cut sizes take off its length and width; of a board of another shape, each segment moved in by its band",
         ProjectCutContourLessItsBands},
        {"ProjectEdgesAsTheLists",
         "the project export's edge build-up of each rectangular board names its edges 1 and 2 on the sides along "
         "its length and 3 and 4 across it, banded as the parts export bands them; of a board of another shape, "
         "each segment banded as its named edge",
         ProjectEdgesAsTheLists},
        {"EveryPieceOnABoardOfItsThickness",
         "every piece of the cutting list and the parts export is on a board of the catalogue of the piece's own "
         "thickness",
         EveryPieceOnABoardOfItsThickness},
        {"UnitListCountsEveryCabinet",
         "the unit list counts every cabinet of the drawing, and the cutting list as many pieces of each unit's "
         "board size as the parts export",
         UnitListCountsEveryCabinet},
        {"EveryShelfBandedAtItsFront",
         "every shelf of a cabinet whose sides are banded (its top and bottom, fixed, adjustable and loose shelves) "
         "has a band on an edge along its length, its front",
         EveryShelfBandedAtItsFront},
        {"EdgeMetresAgree",
         "each edge band's running metres of the edge lists are the materials required's and the costing's less "
         "the edge allowance they name, of as many pieces as the single-edge list counts",
         EdgeMetresAgree},
    };
    return rules;
}

}  // namespace workshop
