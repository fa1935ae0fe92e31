// The parts export of the kitchen road as the workshop reads it: every board of "Kitchen parts.csv" has
// its item, unit and name, and is the same piece (size, material, edges, label) as its row of the cutting
// list and as its NC program.

#include "HostFixture.h"

#include "KitchenRoad.h"
#include "RoadOutputs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace road;

namespace {

constexpr double kTolerance = 0.05;

bool Near(double a, double b) { return std::fabs(a - b) <= kTolerance; }

// Length and width either way round, and the thickness.
bool SameSize(double l1, double w1, double t1, double l2, double w2, double t2)
{
    return Near(t1, t2) && ((Near(l1, l2) && Near(w1, w2)) || (Near(l1, w2) && Near(w1, l2)));
}

struct ExportBoard {
    std::string item, part, name, unit, material, article, label, edges[4];
    bool program = true;  // false: the export marks it as getting no NC program (a bead: no board to machine)
    double length = 0, width = 0, thickness = 0;
    int count = 0;

    std::string Label() const
    {
        return unit + ": item " + item + " part " + part + " " + label + " \"" + name + "\" " + Sizes();
    }
    std::string Sizes() const
    {
        std::ostringstream s;
        s << length << " x " << width << " x " << thickness;
        return s.str();
    }
};

// A cutting-list row, its quantity counted down as export boards take it; a merged row lists each
// distinct label of its pieces once.
struct CutRow {
    std::string unit, material, edges[4];
    std::set<std::string> labels;
    double length = 0, width = 0, thickness = 0;
    int left = 0;
};

// An NC program: its WORKPIECE (part name and label) and SIZE lines.
struct Program {
    // workpiece: the WORKPIECE line's text before " UNIT", blanks trimmed.
    std::string file, unit, part, label, article, workpiece;
    double x = 0, y = 0, thickness = 0;
    int left = 0;
};

std::vector<std::string> Split(const std::string& text, char at)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at))
        parts.push_back(part);
    return parts;
}

class KitchenWorkshopPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        out = FixtureFolder("Kitchen");
        ReadCuttingList();
        ReadExport();
    }

    // The cutting list's piece rows and its edge codes (code -> article).
    void ReadCuttingList()
    {
        const Table t = ParseDelimited(ReadFileBytes(out / "Lists" / "List (Cutting List) - Kitchen.csv"), ',');
        const int head =
            FindRow(t, {"Qty", "Finished size", "Thickness", "Board", "Edges (1/2/3/4)", "Units", "Part ID"});
        ASSERT_GE(head, 0) << "no heading row in the cutting list";
        const Row& h = t[size_t(head)];
        const int qty = Column(h, "Qty"), size = Column(h, "Finished size"), thick = Column(h, "Thickness"),
                  board = Column(h, "Board"), edges = Column(h, "Edges (1/2/3/4)"), unit = Column(h, "Units"),
                  label = Column(h, "Part ID");
        const int codes = FindRow(t, {"Code", "Article"}, size_t(head) + 1);
        std::map<std::string, std::string> articles;
        if (codes >= 0) {
            const Row& ch = t[size_t(codes)];
            for (size_t r = size_t(codes) + 1; r < t.size() && !IsBlank(t[r]); ++r)
                articles[Cell(t[r], size_t(Column(ch, "Code")))] = Cell(t[r], size_t(Column(ch, "Article")));
        }
        for (size_t r = size_t(head) + 1; r < t.size() && !IsBlank(t[r]) && (codes < 0 || int(r) < codes); ++r) {
            const Row& row = t[r];
            if (Cell(row, size_t(qty)).empty() || Cell(row, size_t(unit)).empty())
                continue;
            // A row of several units counts each unit's pieces apart.
            CutRow c;
            c.material = Cell(row, size_t(board));
            c.length = Number(Cell(row, size_t(size)));
            c.width = Number(Cell(row, size_t(size) + 1));
            c.thickness = Number(Cell(row, size_t(thick)));
            const std::vector<std::string> e = Split(Cell(row, size_t(edges)) + "/", '/');
            for (size_t i = 0; i < 4 && i < e.size(); ++i)
                c.edges[i] = articles.count(e[i]) ? articles[e[i]] : e[i];
            for (std::string l : Split(Cell(row, size_t(label)), ',')) {
                l.erase(0, l.find_first_not_of(' '));
                c.labels.insert(l);
            }
            // A part without a label (the worktop's) is listed with an empty Part ID.
            if (c.labels.empty())
                c.labels.insert(std::string());
            // A row of no board (lengths of moulding in no material) is no board of the export either.
            if (c.material.empty())
                continue;
            boardMaterials.insert(c.material);
            for (const auto& [name, pieces] : UnitsOf(Cell(row, size_t(unit)), int(Number(Cell(row, size_t(qty)))))) {
                c.unit = name;
                c.left = pieces;
                cutRows.push_back(c);
            }
        }
        ASSERT_FALSE(cutRows.empty()) << "the cutting list lists no pieces";
    }

    // The export's rows of a board of the cutting list (a fitting's material is its catalogue text).
    void ReadExport()
    {
        const Table t = ParseDelimited(ReadFileBytes(out / "Kitchen parts.csv"), ';');
        ASSERT_FALSE(t.empty());
        const Row& h = t[0];
        std::map<std::string, int> c;
        for (const char* title : {"Item", "Part", "Name", "Unit", "Material", "Article", "Length", "Width", "Thickness",
                                  "Count", "Edge 1", "Edge 2", "Edge 3", "Edge 4", "Part ID", "NC program"}) {
            c[title] = Column(h, title);
            ASSERT_GE(c[title], 0) << "the parts export has no column " << title;
        }
        for (size_t r = 1; r < t.size(); ++r) {
            const Row& row = t[r];
            auto cell = [&](const char* title) { return Cell(row, size_t(c[title])); };
            ExportBoard b;
            b.thickness = Number(cell("Thickness"));
            if (IsBlank(row) || !boardMaterials.count(cell("Material")))
                continue;
            b.program = cell("NC program") != "none";
            b.item = cell("Item"), b.part = cell("Part"), b.name = cell("Name"), b.unit = cell("Unit");
            b.material = cell("Material"), b.article = cell("Article"), b.label = cell("Part ID");
            b.length = Number(cell("Length")), b.width = Number(cell("Width"));
            b.count = int(Number(cell("Count")));
            for (int e = 0; e < 4; ++e)
                b.edges[e] = cell(("Edge " + std::to_string(e + 1)).c_str());
            boards.push_back(b);
        }
        ASSERT_FALSE(boards.empty()) << "the parts export has no boards";
    }

    // Every NC program of the road: NC/Kitchen/<unit>/*.nc.
    std::vector<Program> ReadPrograms()
    {
        std::vector<Program> programs;
        for (const auto& folder : fs::directory_iterator(out / "NC" / "Kitchen")) {
            if (!folder.is_directory())
                continue;
            for (const auto& file : fs::directory_iterator(folder.path())) {
                if (file.path().extension() != ".nc")
                    continue;
                Program p;
                p.file = folder.path().filename().string() + "/" + file.path().filename().string();
                p.unit = folder.path().filename().string();
                const std::string text = ReadFileBytes(file.path());
                // A board's back side is the same board: its first side's program stands for it.
                if (text.find("(BACK SIDE OF ") != std::string::npos)
                    continue;
                std::istringstream in(text);
                std::string line;
                while (std::getline(in, line)) {
                    std::istringstream words(line);
                    std::string w, x, y, t;
                    words >> w;
                    if (w == "(WORKPIECE") {
                        // The part name may hold blanks ("Door Frame vert."): the label is the word before UNIT.
                        std::vector<std::string> rest;
                        while (words >> w && w != "UNIT")
                            rest.push_back(w);
                        if (!rest.empty()) {
                            p.label = rest.back();
                            rest.pop_back();
                        }
                        for (const std::string& part : rest)
                            p.part += (p.part.empty() ? "" : " ") + part;
                        const size_t from = line.find(' '), to = line.rfind(" UNIT");
                        if (to != std::string::npos && to > from) {
                            p.workpiece = line.substr(from + 1, to - from - 1);
                            p.workpiece.erase(p.workpiece.find_last_not_of(' ') + 1);
                        }
                    } else if (w == "(SIZE") {
                        words >> x >> w >> y >> w >> t;
                        p.x = Number(x), p.y = Number(y), p.thickness = Number(t);
                        while (words >> w) {
                            if (w == "MATERIAL")
                                words >> p.article;
                            else if (w == "COUNT")
                                words >> p.left;
                        }
                    }
                }
                programs.push_back(p);
            }
        }
        return programs;
    }

    fs::path out;
    std::set<std::string> boardMaterials;
    std::vector<CutRow> cutRows;
    std::vector<ExportBoard> boards;
};

TEST_F(KitchenWorkshopPartsTest, EveryBoardHasItsItemUnitAndNameAndIsItsNCProgram)
{
    std::vector<Program> programs = ReadPrograms();
    ASSERT_FALSE(programs.empty()) << "the road wrote no NC program";
    // The worktop's programs (NC/Kitchen/Worktop) belong to no cabinet: the worktop has no item and no label,
    // and is a unit of its own, named by its workpiece. Each is a row of the export by that unit, its board's
    // article and sizes.
    const std::string csv = ReadFileBytes(out / "Kitchen parts.csv");
    std::set<std::string> worktopUnits;
    const auto worktops = std::stable_partition(programs.begin(), programs.end(),
                                                [](const Program& p) { return p.unit != "Worktop"; });
    for (auto p = worktops; p != programs.end(); ++p) {
        // Millimetres to a tenth with a decimal comma, as the export writes them.
        const auto mm = [](double v) {
            const long tenths = std::lround(v * 10);
            return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
        };
        const std::string row = "\"" + p->article + "\";" + mm(p->x) + ";" + mm(p->y) + ";" + mm(p->thickness) + ";";
        EXPECT_NE(csv.find(row), std::string::npos) << p->file << ": no export row " << row;
        const bool unitRow = std::any_of(boards.begin(), boards.end(), [&](const ExportBoard& b) {
            return b.unit == p->workpiece && b.article == p->article && b.item.empty() &&
                   SameSize(b.length, b.width, b.thickness, p->x, p->y, p->thickness);
        });
        EXPECT_TRUE(unitRow) << p->file << ": no export row of the unit \"" << p->workpiece << "\"";
        worktopUnits.insert(p->workpiece);
    }
    EXPECT_EQ(1, programs.end() - worktops) << "the sample kitchen's worktop has one program";
    programs.erase(worktops, programs.end());
    std::set<std::string> units;
    for (const ExportBoard& b : boards) {
        // A board marked as getting no program must have none: a program left over tells it below.
        if (worktopUnits.count(b.unit) || !b.program)
            continue;
        units.insert(b.unit);
        EXPECT_FALSE(b.item.empty()) << b.Label() << ": no item";
        EXPECT_FALSE(b.unit.empty()) << b.Label() << ": no unit";
        EXPECT_FALSE(b.name.empty()) << b.Label() << ": no part name";
        EXPECT_NE(b.name, b.material) << b.Label() << ": the material as its name";
        EXPECT_FALSE(b.label.empty()) << b.Label() << ": no label";
        int found = 0;
        for (Program& p : programs) {
            if (found == b.count || p.left == 0 || p.unit != b.unit || p.article != b.article || p.label != b.label ||
                !SameSize(b.length, b.width, b.thickness, p.x, p.y, p.thickness))
                continue;
            const int taken = std::min(p.left, b.count - found);
            p.left -= taken, found += taken;
            EXPECT_FALSE(p.part.empty()) << p.file << ": no part name in its WORKPIECE line";
        }
        EXPECT_EQ(b.count, found) << b.Label() << " " << b.article << ": NC programs of that size, material and label";
    }
    // One program per board of the export, of the same cabinets.
    for (const Program& p : programs) {
        EXPECT_TRUE(units.count(p.unit)) << p.file << ": a unit the parts export does not have";
        EXPECT_EQ(0, p.left) << p.file << " (" << p.part << " " << p.x << " x " << p.y << " x " << p.thickness << " "
                             << p.article << "): no board of the parts export";
    }
}

TEST_F(KitchenWorkshopPartsTest, EveryBoardIsItsCuttingListRowWithItsMaterialAndEdges)
{
    for (const ExportBoard& b : boards) {
        int found = 0;
        for (CutRow& c : cutRows) {
            if (found == b.count || c.left == 0 || c.unit != b.unit || c.material != b.material ||
                !c.labels.count(b.label) || !SameSize(b.length, b.width, b.thickness, c.length, c.width, c.thickness))
                continue;
            const int taken = std::min(c.left, b.count - found);
            c.left -= taken, found += taken;
            for (int e = 0; e < 4; ++e)
                EXPECT_EQ(b.edges[e], c.edges[e]) << b.Label() << ": edge " << e + 1 << " in the cutting list";
        }
        EXPECT_EQ(b.count, found) << b.Label() << " " << b.material << ": cutting-list pieces of that size and label";
    }
    for (const CutRow& c : cutRows)
        EXPECT_EQ(0, c.left) << c.unit << ": " << c.length << " x " << c.width << " x " << c.thickness << " "
                             << c.material << ": cutting-list pieces without their board in the parts export";
}

}  // namespace
