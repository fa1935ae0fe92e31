// The worktop's rules of the workshop check: a worktop sawn into pieces is cut, machined and ordered
// piece by piece. Each piece (a cutting-list record of the worktop in the drawing) is a board of the
// cutting list and the parts export and has its NC program among the worktops' programs, the cut-outs of
// the accessories set into the worktop and the pockets of its joint connectors are in the programs, and
// the accessories and the joint connectors are ordered and costed: the fittings list and the costing hold
// as many of each article as the worktops. The pieces meet on the cuts the saw stored, the joint's
// connectors on the joint with their pockets as far from it on either side.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "NCPrograms.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace workshop {

namespace {

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lists show sizes to a tenth.
bool Near(double a, double b) { return std::fabs(a - b) <= 0.051; }

// A worktop of the drawing: its unit name, its pieces (the sizes of its cutting-list records) and what is
// set into it (its accessory entries: connectors "WorktopConnector <n>" and the rest), by article.
struct Worktop {
    std::string unit;
    std::vector<std::pair<double, double>> pieces;
    std::map<std::string, int> connectors, accessories;
    // The extent of its plan outline (its plan group's polyline) in x and y; 0 without one.
    double width = 0, depth = 0;
};

// A text of a record payload: a 32-bit big-endian length and the bytes.
std::string PayloadText(const std::string& b, size_t& at)
{
    if (at + 4 > b.size())
        return {};
    const size_t n = size_t(road::BigEndian(b, at, 4));
    at += 4;
    if (at + n > b.size())
        return {};
    std::string text = b.substr(at, n);
    at += n;
    return text;
}

// The worktops of the drawing dump: the objects that carry a segment cache ("LWAS").
std::vector<Worktop> WorktopsOfDump(const std::string& dump)
{
    struct Owner {
        bool worktop = false;
        std::string unit;
        std::vector<std::string> records, entries;
        double width = 0, depth = 0;
    };
    std::vector<Owner> owners;
    std::map<size_t, size_t> ownerAtIndent;  // indentation of an object line -> its owner entry
    static const std::regex unitField(R"re( 16="([^"]*)")re"), vertex(R"(\((-?[0-9.e+-]+),(-?[0-9.e+-]+)\))");
    std::istringstream in(dump);
    std::string line;
    size_t planOwner = std::string::npos, planIndent = 0;  // the owner whose plan group's outline comes next
    while (std::getline(in, line)) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos)
            continue;
        if (line.compare(indent, 2, "~ ") != 0) {
            if (planOwner != std::string::npos && indent == planIndent + 2 && line.find(" polyline ") != std::string::npos) {
                double minX = 1e100, maxX = -1e100, minY = 1e100, maxY = -1e100;
                for (auto it = std::sregex_iterator(line.begin(), line.end(), vertex); it != std::sregex_iterator(); ++it) {
                    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
                    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
                if (minX <= maxX)
                    owners[planOwner].width = maxX - minX, owners[planOwner].depth = maxY - minY;
            }
            planOwner = std::string::npos;
            if (line[indent] == '#') {
                owners.push_back({});
                ownerAtIndent[indent] = owners.size() - 1;
            }
            continue;
        }
        // A data object belongs to the object line two columns to its left.
        const auto found = ownerAtIndent.find(indent >= 2 ? indent - 2 : 0);
        if (found == ownerAtIndent.end())
            continue;
        Owner& owner = owners[found->second];
        const size_t payload = line.find(" payload=");
        std::smatch m;
        if (line.compare(indent, std::strlen("~ #"), "~ #") == 0 && line.size() >= 11 &&
            line.compare(line.size() - 11, 11, " group plan") == 0)
            planOwner = found->second, planIndent = indent;
        if (line.find(" tag=LWAS ") != std::string::npos)
            owner.worktop = true;
        else if (line.find(" record=CTLI/") != std::string::npos && payload != std::string::npos)
            owner.records.push_back(road::FromHex(line.substr(payload + 9)));
        else if (line.find(" tag=LWAO ") != std::string::npos && payload != std::string::npos)
            owner.entries.push_back(road::FromHex(line.substr(payload + 9)));
        else if (line.find(" record of=") != std::string::npos && std::regex_search(line, m, unitField))
            owner.unit = m[1];
    }
    std::vector<Worktop> worktops;
    for (const Owner& o : owners) {
        if (!o.worktop)
            continue;
        Worktop t;
        t.unit = o.unit;
        t.width = o.width, t.depth = o.depth;
        for (const std::string& r : o.records) {
            if (r.size() < road::ctli::kSize)
                continue;
            const road::Board b = road::DecodeBoard(r);
            t.pieces.emplace_back(b.length, b.width);
        }
        for (const std::string& e : o.entries) {
            // Version, the record's name, then the entry's name and article.
            size_t at = 4;
            PayloadText(e, at);
            const std::string name = PayloadText(e, at), article = PayloadText(e, at);
            if (!article.empty())
                (name.rfind("WorktopConnector", 0) == 0 ? t.connectors : t.accessories)[article]++;
        }
        worktops.push_back(t);
    }
    return worktops;
}

std::vector<Worktop> Worktops(const Workshop& w)
{
    return WorktopsOfDump(ReadText(w.folder / (w.kitchen + "-dump.txt")));
}

road::Table Sheet(const Workshop& w, const std::string& folder, const std::string& name)
{
    return road::ParseDelimited(ReadText(w.folder / folder / (name + " - " + w.kitchen + ".csv")), ',');
}

// A program of the worktops' export: its unit, its size, the sizes of its contours and its drillings.
struct WorktopProgram {
    struct Hole {
        double x = 0, y = 0, diameter = 0;
    };
    std::string file, unit;
    double x = 0, y = 0;
    std::vector<std::pair<double, double>> contours;
    // Each contour's head line and the tool it names.
    std::vector<std::pair<std::string, std::string>> contourTools;
    std::vector<Hole> holes;
};

std::vector<WorktopProgram> WorktopPrograms(const Workshop& w)
{
    std::vector<WorktopProgram> programs;
    const fs::path folder = w.folder / "NC" / w.kitchen / "Worktop";
    if (!fs::is_directory(folder))
        return programs;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".nc")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    static const std::regex size(R"(\(SIZE ([0-9.]+) X ([0-9.]+) X)"), unit(R"(\(WORKPIECE .* UNIT (.*)\))"),
        move(R"(G[01] X(-?[0-9.]+) Y(-?[0-9.]+))"), drill(R"(G81 X(-?[0-9.]+) Y(-?[0-9.]+) .*\(D([0-9.]+))"),
        head(R"(^\(CONTOUR ([^ ]*) )");
    for (const fs::path& file : files) {
        WorktopProgram p;
        p.file = file.filename().string();
        std::istringstream in(ReadText(file));
        std::string line;
        bool contour = false;
        double minX = 1e100, maxX = -1e100, minY = 1e100, maxY = -1e100;
        const auto endContour = [&] {
            if (contour && minX <= maxX)
                p.contours.emplace_back(maxX - minX, maxY - minY);
            contour = false, minX = minY = 1e100, maxX = maxY = -1e100;
        };
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::smatch m;
            if (std::regex_search(line, m, size))
                p.x = std::stod(m[1]), p.y = std::stod(m[2]);
            else if (std::regex_search(line, m, unit))
                p.unit = m[1];
            else if (std::regex_search(line, m, drill))
                p.holes.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3])});
            else if (line.rfind("(CONTOUR", 0) == 0) {
                endContour(), contour = true;
                p.contourTools.emplace_back(line, std::regex_search(line, m, head) ? m[1].str() : std::string());
            }
            else if (contour && std::regex_search(line, m, move)) {
                const double x = std::stod(m[1]), y = std::stod(m[2]);
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            } else if (contour && line.rfind("G0 Z", 0) == 0 && minX <= maxX)
                endContour();
        }
        endContour();
        programs.push_back(p);
    }
    return programs;
}

std::string Size(double a, double b) { return Number(a) + " x " + Number(b); }

bool SameSize(double a, double b, double x, double y) { return (Near(a, x) && Near(b, y)) || (Near(a, y) && Near(b, x)); }

// Per piece a row of the cutting list and a line of the parts export under the worktop's unit, at the
// piece's size; a row of the list counts as many pieces as its quantity (a mitre's two pieces are alike).
std::vector<Finding> PieceBoards(const Workshop& w)
{
    std::vector<Finding> found;
    const road::Table cutting = Sheet(w, "Lists", "List (Cutting List)");
    const road::Table parts = road::ParseDelimited(ReadText(w.folder / (w.kitchen + " parts.csv")), ';');
    for (const Worktop& t : Worktops(w)) {
        std::vector<double> rowLeft(cutting.size());
        for (size_t r = 0; r < cutting.size(); ++r)
            rowLeft[r] = road::Number(road::Cell(cutting[r], 2));
        std::vector<bool> lineUsed(parts.size());
        for (size_t i = 0; i < t.pieces.size(); ++i) {
            const auto [length, width] = t.pieces[i];
            const std::string piece = "piece " + std::to_string(i + 1) + " (" + Size(length, width) + ")";
            bool inList = false, inExport = false;
            for (size_t r = 0; r < cutting.size() && !inList; ++r) {
                const road::Row& row = cutting[r];
                if (rowLeft[r] >= 1 && road::Cell(row, 9) == t.unit &&
                    SameSize(road::Number(road::Cell(row, 3)), road::Number(road::Cell(row, 4)), length, width)) {
                    inList = true;
                    rowLeft[r] -= 1;
                }
            }
            for (size_t r = 0; r < parts.size() && !inExport; ++r) {
                const road::Row& row = parts[r];
                if (!lineUsed[r] && road::Cell(row, 3) == t.unit &&
                    SameSize(road::Number(road::Cell(row, 6)), road::Number(road::Cell(row, 7)), length, width))
                    inExport = lineUsed[r] = true;
            }
            if (!inList)
                found.push_back({t.unit, piece, "cutting list", "no row of the piece's size under " + t.unit});
            if (!inExport)
                found.push_back({t.unit, piece, w.kitchen + " parts.csv", "no line of the piece's size under " + t.unit});
        }
    }
    return found;
}

// Per piece an NC program of its size among the worktops' programs, of the worktop's unit.
std::vector<Finding> PiecePrograms(const Workshop& w)
{
    std::vector<Finding> found;
    const std::vector<WorktopProgram> programs = WorktopPrograms(w);
    std::vector<bool> used(programs.size());
    for (const Worktop& t : Worktops(w)) {
        for (size_t i = 0; i < t.pieces.size(); ++i) {
            const auto [length, width] = t.pieces[i];
            bool has = false;
            for (size_t p = 0; p < programs.size() && !has; ++p)
                if (!used[p] && programs[p].unit == t.unit && SameSize(programs[p].x, programs[p].y, length, width))
                    has = used[p] = true;
            if (!has)
                found.push_back({t.unit, "piece " + std::to_string(i + 1) + " (" + Size(length, width) + ")",
                                 "NC/" + w.kitchen + "/Worktop", "no NC program of the piece's size"});
        }
    }
    return found;
}

// The cut-out an accessory's plan companion holds ("contour=WxD" of the installation's library list),
// by article.
std::map<std::string, std::pair<double, double>> CutOuts(const Workshop& w)
{
    std::map<std::string, std::pair<double, double>> cutOuts;
    std::istringstream in(ReadText(w.programFolder / "LibrarySymbols.txt"));
    std::string line;
    static const std::regex contour(R"(\t([^\t]+)-S\t.*\tcontour=([0-9.]+)x([0-9.]+))");
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, contour))
            cutOuts[m[1]] = {std::stod(m[2]), std::stod(m[3])};
    }
    return cutOuts;
}

// The pockets a connector's plan companion holds ("drill=X,Y,D,DEPTH" of the library list): their
// diameters, by article.
std::map<std::string, std::vector<double>> Pockets(const Workshop& w)
{
    std::map<std::string, std::vector<double>> pockets;
    std::istringstream in(ReadText(w.programFolder / "LibrarySymbols.txt"));
    std::string line;
    static const std::regex symbol(R"(\t([^\t]+)-S\t)"), drill(R"(\tdrill=[-0-9.]+,[-0-9.]+,([0-9.]+),)");
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, symbol))
            continue;
        const std::string article = m[1];
        for (auto it = std::sregex_iterator(line.begin(), line.end(), drill); it != std::sregex_iterator(); ++it)
            pockets[article].push_back(std::stod((*it)[1]));
    }
    return pockets;
}

// The pockets of every joint connector are drilled, each in a piece's program and inside the piece: as
// many of each diameter as the worktop's connectors hold.
std::vector<Finding> JointPockets(const Workshop& w)
{
    std::vector<Finding> found;
    const std::vector<WorktopProgram> programs = WorktopPrograms(w);
    const auto pockets = Pockets(w);
    for (const Worktop& t : Worktops(w)) {
        std::map<double, int> expected, drilled;
        for (const auto& [article, count] : t.connectors) {
            const auto p = pockets.find(article);
            if (p != pockets.end())
                for (double d : p->second)
                    expected[d] += count;
        }
        for (const WorktopProgram& p : programs) {
            if (p.unit != t.unit)
                continue;
            for (const WorktopProgram::Hole& h : p.holes) {
                if (!expected.count(h.diameter))
                    continue;
                ++drilled[h.diameter];
                if (h.x < 0 || h.y < 0 || h.x > p.x || h.y > p.y)
                    found.push_back({t.unit, p.file, "D" + Number(h.diameter) + " at x " + Number(h.x) + " y " + Number(h.y),
                                     "a joint pocket outside the piece " + Size(p.x, p.y)});
            }
        }
        for (const auto& [d, n] : expected)
            if (drilled[d] != n)
                found.push_back({t.unit, "joint connectors", "NC/" + w.kitchen + "/Worktop",
                                 std::to_string(drilled[d]) + " pockets D" + Number(d) + " drilled; its connectors hold " +
                                     std::to_string(n)});
    }
    return found;
}

// The cut-out of every accessory set into a worktop is milled once, in the program of one of its pieces.
std::vector<Finding> CutOutsInPrograms(const Workshop& w)
{
    std::vector<Finding> found;
    const std::vector<WorktopProgram> programs = WorktopPrograms(w);
    const auto cutOuts = CutOuts(w);
    for (const Worktop& t : Worktops(w)) {
        for (const auto& [article, count] : t.accessories) {
            const auto cut = cutOuts.find(article);
            if (cut == cutOuts.end())
                continue;
            int milled = 0;
            for (const WorktopProgram& p : programs)
                if (p.unit == t.unit)
                    for (const auto& [x, y] : p.contours)
                        milled += SameSize(x, y, cut->second.first, cut->second.second);
            if (milled != count)
                found.push_back({t.unit, article, "NC/" + w.kitchen + "/Worktop",
                                 std::to_string(milled) + " cut-outs " + Size(cut->second.first, cut->second.second) +
                                     " milled for " + std::to_string(count) + " " + article});
        }
    }
    return found;
}

// The unit list shows each worktop as wide and as deep as its outline in the drawing, wherever it lies.
std::vector<Finding> UnitListSizes(const Workshop& w)
{
    std::vector<Finding> found;
    const road::Table units = Sheet(w, "Lists", "List (Unit)");
    int heading = -1;
    for (size_t r = 0; r < units.size() && heading < 0; ++r)
        if (road::Column(units[r], "Unit") >= 0 && road::Column(units[r], "Width") >= 0)
            heading = int(r);
    for (const Worktop& t : Worktops(w)) {
        if (t.width <= 0)
            continue;
        bool listed = false;
        for (size_t r = size_t(heading) + 1; heading >= 0 && r < units.size(); ++r) {
            const road::Row& row = units[r];
            if (road::Cell(row, size_t(road::Column(units[size_t(heading)], "Unit"))) != t.unit)
                continue;
            listed = true;
            const double width = road::Number(road::Cell(row, size_t(road::Column(units[size_t(heading)], "Width")))),
                         depth = road::Number(road::Cell(row, size_t(road::Column(units[size_t(heading)], "Depth"))));
            if (!Near(width, t.width) || !Near(depth, t.depth))
                found.push_back({t.unit, "unit list", "List (Unit) row " + std::to_string(r + 1),
                                 "listed " + Size(width, depth) + "; the worktop's outline is " + Size(t.width, t.depth)});
        }
        if (!listed)
            found.push_back({t.unit, "unit list", "List (Unit)", "no row of the worktop's unit"});
    }
    return found;
}

// Every contour of the worktops' programs, the joints' cuts and the accessories' cut-outs, names a router
// of the template's tool table: the machine cuts it with that one.
std::vector<Finding> ContoursNameARouter(const Workshop& w)
{
    std::vector<Finding> found;
    const road::Table table = road::ParseDelimited(ReadText(road::SampleToolTable()), '\t');
    std::vector<std::string> routers;
    if (!table.empty())
        for (size_t i = 1; i < table.size(); ++i)
            if (road::Cell(table[i], size_t(road::Column(table[0], "Type"))) == "F")
                routers.push_back(road::Cell(table[i], size_t(road::Column(table[0], "ID"))));
    for (const WorktopProgram& p : WorktopPrograms(w))
        for (const auto& [line, tool] : p.contourTools)
            if (std::find(routers.begin(), routers.end(), tool) == routers.end())
                found.push_back({p.unit, p.file, line,
                                 tool.empty() ? std::string("a contour naming no tool")
                                              : "a contour naming " + tool + ", no router of the tool table"});
    return found;
}

// The articles set into the worktops (connectors and accessories), with how many.
std::map<std::string, int> WorktopArticles(const Workshop& w)
{
    std::map<std::string, int> articles;
    for (const Worktop& t : Worktops(w)) {
        for (const auto& [a, n] : t.connectors)
            articles[a] += n;
        for (const auto& [a, n] : t.accessories)
            articles[a] += n;
    }
    return articles;
}

// The order number of an article in the installation's worktop catalogues (connectors, insertables).
std::map<std::string, std::string> OrderNumbers(const Workshop& w)
{
    std::map<std::string, std::string> numbers;
    for (const char* file : {"CountertopConnectorsSales.txt", "CountertopInsertablesSales.txt"}) {
        for (const road::Row& row :
             road::ParseDelimited(ReadText(w.programFolder / "lindwerk" / "lw" / "LW Resources" / "Fittings" / file), '\t'))
            if (row.size() > 8 && !row[0].empty() && row[0][0] != '#')
                numbers[row[0]] = row[8];
    }
    return numbers;
}

// The fittings list holds each connector and accessory article of the worktops, as many as they hold.
std::vector<Finding> FittingsListed(const Workshop& w)
{
    std::vector<Finding> found;
    const road::Table list = Sheet(w, "Lists", "List (Functional Hardware)");
    const auto numbers = OrderNumbers(w);
    for (const auto& [article, count] : WorktopArticles(w)) {
        const auto number = numbers.find(article);
        const std::string orderNumber = number == numbers.end() ? article : number->second;
        double listed = 0;
        for (const road::Row& row : list)
            if (road::Cell(row, 1) == orderNumber)
                listed += road::Number(road::Cell(row, 5));
        if (!Near(listed, count))
            found.push_back({"worktops", article, "fittings list " + orderNumber,
                             Number(listed) + " pieces listed; the worktops hold " + std::to_string(count)});
    }
    return found;
}

// The material costing holds each connector and accessory article of the worktops, as many as they hold.
std::vector<Finding> FittingsCosted(const Workshop& w)
{
    std::vector<Finding> found;
    const road::Table costing = Sheet(w, "Costing", "Costing (Material)");
    for (const auto& [article, count] : WorktopArticles(w)) {
        double costed = 0;
        for (const road::Row& row : costing)
            if (road::Cell(row, 0) == article)
                costed += road::Number(road::Cell(row, 2));
        if (!Near(costed, count))
            found.push_back({"worktops", article, "material costing " + article,
                             Number(costed) + " pieces costed; the worktops hold " + std::to_string(count)});
    }
    return found;
}

// ---- The joints of a sawn worktop ----

struct Plane {
    double x = 0, y = 0;
};
Plane operator-(const Plane& a, const Plane& b) { return {a.x - b.x, a.y - b.y}; }
double Dot(const Plane& a, const Plane& b) { return a.x * b.x + a.y * b.y; }
double Length(const Plane& v) { return std::hypot(v.x, v.y); }
Plane Unit(const Plane& v)
{
    const double l = Length(v);
    return l > 0 ? Plane{v.x / l, v.y / l} : Plane{};
}
std::string Text(const Plane& p) { return "(" + Number(p.x) + ", " + Number(p.y) + ")"; }

// The signed distance of p from the line through a and b (left of a to b positive).
double FromLine(const Plane& p, const Plane& a, const Plane& b)
{
    const Plane u = Unit(b - a), d = p - a;
    return u.x * d.y - u.y * d.x;
}

double FromSegment(const Plane& p, const Plane& a, const Plane& b)
{
    const Plane ab = b - a;
    const double l2 = Dot(ab, ab), t = l2 > 0 ? std::clamp(Dot(p - a, ab) / l2, 0.0, 1.0) : 0;
    return Length(p - Plane{a.x + t * ab.x, a.y + t * ab.y});
}

bool OnRing(const Plane& p, const std::vector<Plane>& ring, double within)
{
    for (size_t i = 0; i < ring.size(); ++i)
        if (FromSegment(p, ring[i], ring[(i + 1) % ring.size()]) <= within)
            return true;
    return false;
}

bool InRing(const Plane& p, const std::vector<Plane>& ring)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            inside = !inside;
    return inside;
}

// A sawn worktop as its drawing holds it, in its own coordinates: its outline, the cuts the saw stored
// (records "LWWS"), its pieces (the prisms that split its solids, each piece's in the others' solids), its
// joint connectors (the symbols of its connector articles, their x axis across the joint) and their pockets
// (the countertop drillings in the piece solids).
struct SawnWorktop {
    struct Cut {
        std::string name;
        Plane start, end;
    };
    struct Connector {
        Plane at;
        double angle = 0;
    };
    std::string unit;
    std::vector<Plane> outline;
    std::vector<Cut> cuts;
    std::vector<std::vector<Plane>> pieces;
    struct Pocket {
        Plane at;
        double diameter = 0;
    };
    std::vector<Connector> connectors;
    std::vector<Pocket> pockets;
};

std::vector<double> Numbers(const std::string& list)
{
    std::vector<double> v;
    std::istringstream in(list);
    std::string n;
    while (std::getline(in, n, ','))
        v.push_back(std::stod(n));
    return v;
}

double PayloadReal(const std::string& b, size_t at)
{
    const uint64_t bits = road::BigEndian(b, at, 8);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::vector<SawnWorktop> SawnWorktopsOfDump(const std::string& dump)
{
    std::vector<std::string> lines;
    {
        std::istringstream in(dump);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    static const std::regex format(R"re(#([0-9]+) format "([^"]*)")re"), recordOf(R"re(record of=#([0-9]+))re"),
        vertex(R"(\((-?[0-9.e+-]+),(-?[0-9.e+-]+)\))"), matrix(R"(matrix=([-0-9.e+,]+))"),
        top(R"( bottom=0 top=([-0-9.e+]+))"), definition(R"re(definition="([^"]*)" at=\((-?[0-9.e+-]+),(-?[0-9.e+-]+),)re"),
        angle(R"( angle=(-?[0-9.e+-]+))"), thickness(R"re( 1="([-0-9.e+]*)")re"), unitField(R"re( 16="([^"]*)")re"),
        pocketDiameter(R"re( 2="([-0-9.e+]+)")re");
    std::set<std::string> drillings;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_search(line, m, format) && m[2] == "LW NC Countertop Drilling")
            drillings.insert(m[1]);
    }
    auto indentOf = [&](size_t i) { return lines[i].find_first_not_of(' '); };
    auto ring = [&](const std::string& line, const std::vector<double>& at) {
        std::vector<Plane> r;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), vertex); it != std::sregex_iterator(); ++it) {
            const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
            r.push_back(at.size() == 12 ? Plane{at[0] * x + at[3] * y + at[9], at[1] * x + at[4] * y + at[10]} : Plane{x, y});
        }
        // The closing repeat goes.
        if (r.size() > 1 && Length(r.front() - r.back()) < 1e-6)
            r.pop_back();
        return r;
    };
    std::vector<SawnWorktop> worktops;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t w = indentOf(i);
        if (w == std::string::npos || lines[i].compare(w, 1, "#") != 0 || lines[i].find(" plugin ") == std::string::npos)
            continue;
        size_t end = i + 1;
        bool worktop = false;
        for (; end < lines.size() && indentOf(end) != std::string::npos && indentOf(end) > w; ++end)
            worktop = worktop || (indentOf(end) == w + 2 && lines[end].find(" tag=LWAS ") != std::string::npos);
        if (!worktop)
            continue;
        SawnWorktop t;
        std::set<std::string> articles;
        double board = 0;
        struct Prism {
            double top, z;
            std::vector<Plane> ring;
        };
        std::vector<Prism> prisms;
        struct Symbol {
            std::string article;
            SawnWorktop::Connector c;
        };
        std::vector<Symbol> symbols;
        for (size_t j = i + 1; j < end; ++j) {
            const std::string& line = lines[j];
            const size_t in = indentOf(j);
            const size_t payload = line.find(" payload=");
            const bool child = in == w + 2;
            std::smatch m;
            if (child && line.find(" tag=LWWS ") != std::string::npos && payload != std::string::npos) {
                const std::string b = road::FromHex(line.substr(payload + 9));
                size_t at = 4;
                SawnWorktop::Cut cut;
                cut.name = PayloadText(b, at);
                if (at + 48 <= b.size()) {
                    cut.start = {PayloadReal(b, at), PayloadReal(b, at + 8)};
                    cut.end = {PayloadReal(b, at + 24), PayloadReal(b, at + 32)};
                    t.cuts.push_back(cut);
                }
            } else if (child && line.find(" tag=LWAO ") != std::string::npos && payload != std::string::npos) {
                const std::string b = road::FromHex(line.substr(payload + 9));
                size_t at = 4;
                PayloadText(b, at);
                const std::string name = PayloadText(b, at), article = PayloadText(b, at);
                if (name.rfind("WorktopConnector", 0) == 0 && !article.empty())
                    articles.insert(article);
            } else if (child && line.compare(in, 2, "~ ") == 0 && line.size() >= 11 &&
                       line.compare(line.size() - 11, 11, " group plan") == 0 && j + 1 < end) {
                t.outline = ring(lines[j + 1], {});
            } else if (child && line.find(" record of=") != std::string::npos && std::regex_search(line, m, thickness)) {
                board = std::stod(m[1]);
                if (std::regex_search(line, m, unitField))
                    t.unit = m[1];
            } else if (line.find(" extrude ") != std::string::npos && std::regex_search(line, m, top) && j + 1 < end) {
                const double height = std::stod(m[1]);
                std::vector<double> at;
                if (std::regex_search(line, m, matrix))
                    at = Numbers(m[1]);
                prisms.push_back({height, at.size() == 12 ? at[11] : 0, ring(lines[j + 1], at)});
            } else if (line.find(" plugin matrix=") != std::string::npos && j + 1 < end &&
                       std::regex_search(lines[j + 1], m, recordOf) && drillings.count(m[1]) &&
                       std::regex_search(line, m, matrix)) {
                const std::vector<double> at = Numbers(m[1]);
                const Plane p{at.size() == 12 ? at[9] : 0, at.size() == 12 ? at[10] : 0};
                const double diameter = std::regex_search(lines[j + 1], m, pocketDiameter) ? std::stod(m[1]) : 0;
                if (std::none_of(t.pockets.begin(), t.pockets.end(),
                                 [&](const SawnWorktop::Pocket& q) { return Length(p - q.at) < 1e-3; }))
                    t.pockets.push_back({p, diameter});
            } else if (child && line.find(" symbol ") != std::string::npos && std::regex_search(line, m, definition)) {
                Symbol s{m[1], {{std::stod(m[2]), std::stod(m[3])}, 0}};
                if (std::regex_search(line, m, angle))
                    s.c.angle = std::stod(m[1]);
                symbols.push_back(s);
            }
        }
        // A piece's prism stands twice the board high from half the board below it.
        for (const Prism& p : prisms)
            if (board > 0 && std::fabs(p.top - 2 * board) < 1e-6 && std::fabs(p.z + board / 2) < 1e-6 && p.ring.size() >= 3 &&
                std::none_of(t.pieces.begin(), t.pieces.end(), [&](const std::vector<Plane>& q) {
                    return q.size() == p.ring.size() && std::equal(q.begin(), q.end(), p.ring.begin(), [](const Plane& a, const Plane& b) {
                               return Length(a - b) < 1e-6;
                           });
                }))
                t.pieces.push_back(p.ring);
        for (const Symbol& s : symbols)
            if (articles.count(s.article))
                t.connectors.push_back(s.c);
        worktops.push_back(t);
        i = end - 1;
    }
    return worktops;
}

// The pieces of a sawn worktop meet on the cuts the saw stored: every edge where two pieces meet lies on a
// cut, or on the joint of a cut from a corner of the outline (from the corner along its bisector, then on
// parallel to the cut from that line), and every cut across the worktop has a joint. Each joint connector
// lies on the joint, square across it, its pockets as far from it on either side and each wholly within
// its piece.
std::vector<Finding> PiecesMeetOnTheirCuts(const Workshop& w)
{
    constexpr double kOn = 0.05, kOff = 0.1, kSquare = 0.05 * M_PI / 180;
    std::vector<Finding> found;
    for (const SawnWorktop& t : SawnWorktopsOfDump(ReadText(w.folder / (w.kitchen + "-dump.txt")))) {
        if (t.cuts.empty() || t.outline.size() < 3)
            continue;
        struct Joint {
            Plane a, b;
            bool onCut = false;
        };
        std::vector<Joint> joints;
        for (const std::vector<Plane>& piece : t.pieces)
            for (size_t k = 0; k < piece.size(); ++k) {
                const Plane a = piece[k], b = piece[(k + 1) % piece.size()];
                if (OnRing({(a.x + b.x) / 2, (a.y + b.y) / 2}, t.outline, kOn))
                    continue;
                if (std::none_of(joints.begin(), joints.end(), [&](const Joint& j) {
                        return (Length(j.a - a) < kOn && Length(j.b - b) < kOn) || (Length(j.a - b) < kOn && Length(j.b - a) < kOn);
                    }))
                    joints.push_back({a, b});
            }
        std::string cutsText;
        for (const SawnWorktop::Cut& cut : t.cuts) {
            cutsText += (cutsText.empty() ? "cut " : "; cut ") + cut.name + " runs " + Text(cut.start) + "-" + Text(cut.end);
            const Plane along = Unit(cut.end - cut.start);
            bool met = false;
            for (Joint& j : joints) {
                const Plane d = Unit(j.b - j.a);
                const bool parallel = std::fabs(along.x * d.y - along.y * d.x) < kSquare;
                bool on = std::fabs(FromLine(j.a, cut.start, cut.end)) < kOn && std::fabs(FromLine(j.b, cut.start, cut.end)) < kOn;
                for (const Plane& c : {cut.start, cut.end}) {
                    size_t v = 0;
                    while (v < t.outline.size() && Length(t.outline[v] - c) > kOn)
                        ++v;
                    if (on || v == t.outline.size())
                        continue;
                    const size_t n = t.outline.size();
                    const Plane before = Unit(t.outline[(v + n - 1) % n] - c), after = Unit(t.outline[(v + 1) % n] - c);
                    const Plane bisector{c.x + before.x + after.x, c.y + before.y + after.y};
                    const bool mitre = (Length(j.a - c) < kOn || Length(j.b - c) < kOn) &&
                                       std::fabs(FromLine(j.a, c, bisector)) < kOn && std::fabs(FromLine(j.b, c, bisector)) < kOn;
                    const bool run = parallel && (std::fabs(FromLine(j.a, c, bisector)) < kOn || std::fabs(FromLine(j.b, c, bisector)) < kOn);
                    on = mitre || run;
                }
                j.onCut = j.onCut || on;
                met = met || on;
            }
            const Plane middle{(cut.start.x + cut.end.x) / 2, (cut.start.y + cut.end.y) / 2};
            if (!met && InRing(middle, t.outline) && !OnRing(middle, t.outline, kOn))
                found.push_back({t.unit, "cut " + cut.name + " " + Text(cut.start) + "-" + Text(cut.end), "drawing",
                                 "the pieces do not meet on it (" + std::to_string(t.pieces.size()) + " pieces)"});
        }
        for (const Joint& j : joints)
            if (!j.onCut)
                found.push_back({t.unit, "joint " + Text(j.a) + "-" + Text(j.b), "drawing",
                                 "the pieces meet on none of the worktop's cuts: " + cutsText});
        if (joints.empty())
            continue;
        // Each pocket belongs to the connector nearest to it.
        std::vector<std::vector<Plane>> pockets(t.connectors.size());
        for (const SawnWorktop::Pocket& p : t.pockets) {
            size_t nearest = 0;
            for (size_t c = 1; c < t.connectors.size(); ++c)
                if (Length(p.at - t.connectors[c].at) < Length(p.at - t.connectors[nearest].at))
                    nearest = c;
            if (nearest < pockets.size())
                pockets[nearest].push_back(p.at);
            // Wholly within a piece: the piece that holds its centre holds its rim, clear of every edge.
            for (const std::vector<Plane>& piece : t.pieces) {
                if (!InRing(p.at, piece))
                    continue;
                double clear = 1e100;
                for (size_t k = 0; k < piece.size(); ++k)
                    clear = std::min(clear, FromSegment(p.at, piece[k], piece[(k + 1) % piece.size()]));
                if (clear < p.diameter / 2 - kOff)
                    found.push_back({t.unit, "pocket D" + Number(p.diameter) + " at " + Text(p.at), "drawing",
                                     "breaks out of its piece: its centre " + Number(clear) + " from the piece's edge"});
            }
        }
        for (size_t c = 0; c < t.connectors.size(); ++c) {
            const SawnWorktop::Connector& connector = t.connectors[c];
            const Joint* joint = &joints.front();
            for (const Joint& j : joints)
                if (FromSegment(connector.at, j.a, j.b) < FromSegment(connector.at, joint->a, joint->b))
                    joint = &j;
            const std::string which = "connector at " + Text(connector.at), on = "the joint " + Text(joint->a) + "-" + Text(joint->b);
            const double off = std::fabs(FromLine(connector.at, joint->a, joint->b));
            if (off > kOff)
                found.push_back({t.unit, which, "drawing", Number(off) + " off " + on});
            const Plane across{std::cos(connector.angle * M_PI / 180), std::sin(connector.angle * M_PI / 180)};
            const double turn = std::asin(std::min(1.0, std::fabs(Dot(across, Unit(joint->b - joint->a))))) * 180 / M_PI;
            if (turn > 0.05)
                found.push_back({t.unit, which, "drawing", "turned " + Number(turn) + " degrees from square across " + on});
            double nearer = 1e100, farther = 0;
            bool left = false, right = false;
            std::string distances;
            for (const Plane& p : pockets[c]) {
                const double d = FromLine(p, joint->a, joint->b);
                left = left || d > 0, right = right || d < 0;
                nearer = std::min(nearer, std::fabs(d)), farther = std::max(farther, std::fabs(d));
                distances += (distances.empty() ? "" : " and ") + Number(std::fabs(d));
            }
            if (!pockets[c].empty() && (!left || !right || farther - nearer > kOff))
                found.push_back({t.unit, which, "drawing",
                                 "its pockets " + distances + " from " + on + (left && right ? "" : ", all on one side")});
        }
    }
    return found;
}

}  // namespace

const std::vector<Rule>& WorktopRules()
{
    static const std::vector<Rule> rules = {
        {"WorktopPieceIsABoard", "each piece of a worktop is a board of the cutting list and the parts export",
         PieceBoards},
        {"WorktopPieceHasItsProgram", "each piece of a worktop has an NC program of its size", PiecePrograms},
        {"WorktopInTheUnitList", "the unit list shows each worktop as wide and deep as its outline", UnitListSizes},
        {"WorktopCutOutsMilled", "the cut-out of each accessory set into a worktop is milled once, in a piece's program",
         CutOutsInPrograms},
        {"WorktopJointPockets", "the pockets of each joint connector are drilled inside the pieces it joins",
         JointPockets},
        {"WorktopContoursNameARouter", "every contour of a worktop's programs names a router of the tool table",
         ContoursNameARouter},
        {"WorktopFittingsListed", "the fittings list holds the worktops' connectors and accessories, as many as they hold",
         FittingsListed},
        {"WorktopFittingsCosted", "the costing holds the worktops' connectors and accessories, as many as they hold",
         FittingsCosted},
        {"WorktopPiecesMeetOnTheirCuts",
         "a worktop's pieces meet on its cuts, its joint connectors on the joint, their pockets as far from it on either "
         "side and within the pieces",
         PiecesMeetOnTheirCuts},
    };
    return rules;
}

std::map<std::string, std::map<std::string, int>> WorktopFittings(const Workshop& w)
{
    std::map<std::string, std::map<std::string, int>> fittings;
    for (const Worktop& t : Worktops(w))
        for (const auto* set : {&t.accessories, &t.connectors})
            for (const auto& [article, n] : *set)
                fittings[t.unit][article] += n;
    return fittings;
}

}  // namespace workshop
