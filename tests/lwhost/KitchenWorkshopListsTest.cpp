// The production lists of the kitchen road as a workshop reads them: every cabinet's boards in the cutting
// list (a merged row names each unit with its count) are the boards of that cabinet's NC programs and of
// the boards list, the edge totals are the cutting list's edged sides, and the materials required are the
// cutting list's area plus the allowances the sheet names. The lists' total rows are their templates'
// formulas, which must sum every row the list was filled with.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "KitchenRoad.h"
#include "RoadOutputs.h"

namespace fs = std::filesystem;
using namespace road;

namespace {

// Part kinds of the carcass boards the sample covers.
constexpr int16_t kLeftSide = 0, kBottom = 1, kRightSide = 31;

Table Sheet(const fs::path& out, const std::string& name)
{
    const fs::path csv = out / "Lists" / (name + ".csv");
    EXPECT_TRUE(fs::exists(csv)) << name;
    return ParseDelimited(fs::exists(csv) ? ReadFileBytes(csv) : std::string(), ',');
}

// A board size as shown to the tenth of a millimetre, the longer side first.
using Size = std::pair<long, long>;
Size SizeOf(double a, double b)
{
    const long x = std::lround(a * 10), y = std::lround(b * 10);
    return x >= y ? Size{x, y} : Size{y, x};
}
std::string Text(const Size& s) { return std::to_string(s.first / 10.0) + " x " + std::to_string(s.second / 10.0); }

struct CuttingRow {
    std::string board, thickness, codes[4];
    double length = 0, width = 0;
    int qty = 0;
    std::map<std::string, int> units;  // unit -> pieces of the row
};

// Per unit folder of the NC export, the sizes of its programs ("(SIZE L X W X T ...)"); a board's back-side
// program is the same board seen from its other face.
std::map<std::string, std::map<std::pair<Size, long>, int>> NCBoards(const fs::path& folder)
{
    std::map<std::string, std::map<std::pair<Size, long>, int>> units;
    static const std::regex size(R"(\(SIZE ([0-9.]+) X ([0-9.]+) X ([0-9.]+) .*COUNT (\d+)\))");
    for (const auto& unit : fs::directory_iterator(folder)) {
        if (!unit.is_directory())
            continue;
        for (const auto& program : fs::directory_iterator(unit.path())) {
            const std::string text = ReadFileBytes(program.path());
            if (text.find("(BACK SIDE OF ") != std::string::npos)
                continue;
            std::istringstream in(text);
            std::string line;
            std::smatch m;
            while (std::getline(in, line))
                if (std::regex_search(line, m, size))
                    units[unit.path().filename().string()][{SizeOf(std::stod(m[1]), std::stod(m[2])),
                                                            std::lround(std::stod(m[3]) * 10)}] += std::stoi(m[4]);
        }
    }
    return units;
}

TEST(KitchenWorkshopListsTest, EveryCabinetsBoardsAgreeAcrossTheListsTheNCProgramsAndTheMaterialsRequired)
{
    TempFolder root;
    const fs::path out = root.path() / "road";
    const RoadRun run = RunKitchenRoad(LW_LWHOST_PATH, out);
    ASSERT_EQ(0, run.status) << run.report;

    // ---- the cutting list, with the edge codes of its edge-ID block ----
    const Table cutting = Sheet(out, "List (Cutting List) - Kitchen");
    const int head = FindRow(cutting, {"Qty", "Finished size", "Thickness", "Board", "Edges (1/2/3/4)", "Units"});
    ASSERT_GE(head, 0) << "no heading row with a Units column in the cutting list";
    const Row& h = cutting[size_t(head)];
    const int qtyC = Column(h, "Qty"), lenC = Column(h, "Finished size"), thickC = Column(h, "Thickness"),
              boardC = Column(h, "Board"), edgesC = Column(h, "Edges (1/2/3/4)"), unitsC = Column(h, "Units");
    const int idHead = FindRow(cutting, {"Code", "Article", "Order No."}, size_t(head) + 1);
    ASSERT_GE(idHead, 0) << "no edge-ID block in the cutting list";
    std::map<std::string, std::string> orderOfCode;
    for (size_t r = size_t(idHead) + 1; r < cutting.size() && !IsBlank(cutting[r]); ++r)
        orderOfCode[Cell(cutting[r], size_t(Column(cutting[size_t(idHead)], "Code")))] =
            Cell(cutting[r], size_t(Column(cutting[size_t(idHead)], "Order No.")));
    std::vector<CuttingRow> rows;
    int cuttingTotal = -1, cuttingSum = 0;
    for (size_t r = size_t(head) + 1; r < size_t(idHead); ++r) {
        const Row& row = cutting[r];
        if (IsBlank(row))
            continue;
        if (Cell(row, 0) == "Total") {
            cuttingTotal = int(Number(Cell(row, size_t(qtyC))));
            continue;
        }
        cuttingSum += int(Number(Cell(row, size_t(qtyC))));
        CuttingRow c;
        c.board = Cell(row, size_t(boardC));
        c.thickness = Cell(row, size_t(thickC));
        c.length = Number(Cell(row, size_t(lenC)));
        c.width = Number(Cell(row, size_t(lenC) + 1));
        c.qty = int(Number(Cell(row, size_t(qtyC))));
        std::istringstream s(Cell(row, size_t(edgesC)));
        for (std::string& code : c.codes)
            std::getline(s, code, '/');
        c.units = UnitsOf(Cell(row, size_t(unitsC)), c.qty);
        int shares = 0;
        for (const auto& [unit, n] : c.units)
            shares += n;
        EXPECT_EQ(shares, c.qty) << "the units of cutting list row " << ::testing::PrintToString(row)
                                 << " do not hold its quantity";
        rows.push_back(c);
    }
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(cuttingTotal, cuttingSum) << "the cutting list's total row counts every part";

    // ---- per cabinet: its cutting list boards are its NC programs' boards, size by size ----
    const auto nc = NCBoards(out / "NC" / "Kitchen");
    ASSERT_FALSE(nc.empty()) << "no NC programs";
    // A row of no board (a frame's beads, lengths of moulding cut to size) is not machined.
    std::map<std::string, std::map<std::pair<Size, long>, int>> listed;
    for (const CuttingRow& c : rows)
        for (const auto& [unit, n] : c.units)
            if (!c.board.empty())
                listed[unit][{SizeOf(c.length, c.width), std::lround(Number(c.thickness) * 10)}] += n;
    // The road writes the worktops' programs into NC/Kitchen/Worktop; the lists name the sample kitchen's one
    // worktop by its unit name, "Worktop 1".
    for (const auto& [folder, boards] : nc) {
        const std::string unit = folder == "Worktop" ? std::string("Worktop 1") : folder;
        EXPECT_TRUE(listed.count(unit)) << "cabinet " << unit << " has NC programs but no cutting list rows";
        for (const auto& [size, n] : boards)
            EXPECT_EQ(listed[unit][size], n) << "cabinet " << unit << ", board " << Text(size.first) << " x "
                                             << size.second / 10.0 << ": cutting list against NC programs";
        for (const auto& [size, n] : listed[unit])
            EXPECT_TRUE(boards.count(size)) << "cabinet " << unit << ", board " << Text(size.first)
                                            << " is in the cutting list but has no NC program";
    }

    // ---- the boards list: the cutting list's boards of each material it lists, same sizes and counts ----
    const Table boardsList = Sheet(out, "List (Boards) - Kitchen");
    const int bh = FindRow(boardsList, {"Board", "Qty", "Length", "Width"});
    ASSERT_GE(bh, 0) << "no heading row in the boards list";
    std::map<std::string, std::map<Size, int>> inBoards, inCutting;
    // Each row's total is its area in square metres at the unit price, to the cent; the total row sums them.
    const size_t priceC = size_t(Column(boardsList[size_t(bh)], "Unit price")),
                 boardTotalC = size_t(Column(boardsList[size_t(bh)], "Total"));
    double boardsTotal = -1, boardsSum = 0;
    for (size_t r = size_t(bh) + 1; r < boardsList.size(); ++r) {
        const Row& row = boardsList[r];
        const Row& bhr = boardsList[size_t(bh)];
        if (IsBlank(row))
            continue;
        if (Cell(row, 0) == "Total") {
            boardsTotal = Number(Cell(row, boardTotalC));
            continue;
        }
        const std::string length = Cell(row, size_t(Column(bhr, "Length"))), width = Cell(row, size_t(Column(bhr, "Width")));
        EXPECT_EQ(HalfStep(length), 0.05) << "boards list sizes to the tenth of a millimetre: " << length;
        const int qty = int(Number(Cell(row, size_t(Column(bhr, "Qty")))));
        inBoards[Cell(row, size_t(Column(bhr, "Board")))][SizeOf(Number(length), Number(width))] += qty;
        EXPECT_NEAR(Number(Cell(row, boardTotalC)),
                    std::round(qty * Number(length) * Number(width) / 1e6 * Number(Cell(row, priceC)) * 100) / 100, 0.005)
            << "the row total of boards list row " << ::testing::PrintToString(row);
        boardsSum += Number(Cell(row, boardTotalC));
    }
    EXPECT_GT(boardsSum, 0);
    EXPECT_NEAR(boardsTotal, boardsSum, 0.005) << "the boards list's total row";
    for (const CuttingRow& c : rows)
        inCutting[c.board][SizeOf(c.length, c.width)] += c.qty;
    ASSERT_FALSE(inBoards.empty()) << "the boards list lists nothing";
    for (const auto& [board, sizes] : inBoards)
        for (const auto& [size, n] : sizes)
            EXPECT_EQ(inCutting[board][size], n) << board << " " << Text(size) << ": boards list against cutting list";
    for (const auto& [board, sizes] : inBoards)
        for (const auto& [size, n] : inCutting[board])
            EXPECT_TRUE(sizes.count(size)) << board << " " << Text(size) << " is in the cutting list, not the boards list";

    // ---- the edge totals: per edge article, the cutting list's edged sides; a total row of all rows ----
    std::map<std::string, double> edged;  // order number -> running length
    std::map<std::string, int> pieces;    // order number -> edge pieces
    for (const CuttingRow& c : rows)
        for (size_t e = 0; e < 4; ++e)
            if (!c.codes[e].empty()) {
                EXPECT_TRUE(orderOfCode.count(c.codes[e])) << "edge code " << c.codes[e] << " not in the edge-ID block";
                edged[orderOfCode[c.codes[e]]] += c.qty * (e < 2 ? c.length : c.width);
                pieces[orderOfCode[c.codes[e]]] += c.qty;
            }
    ASSERT_FALSE(edged.empty()) << "no edged board in the cutting list";
    // The single pieces: the total row counts every piece listed.
    const Table single = Sheet(out, "List (Edging - Single) - Kitchen");
    const int sh = FindRow(single, {"Edge", "Order No.", "Length", "Qty"});
    ASSERT_GE(sh, 0) << "no heading row in the single edges list";
    const size_t singleQtyC = size_t(Column(single[size_t(sh)], "Qty"));
    int singleTotal = -1, singleSum = 0;
    for (size_t r = size_t(sh) + 1; r < single.size(); ++r)
        if (Cell(single[r], 0) == "Total")
            singleTotal = int(Number(Cell(single[r], singleQtyC)));
        else if (!IsBlank(single[r]))
            singleSum += int(Number(Cell(single[r], singleQtyC)));
    EXPECT_GT(singleSum, 0);
    EXPECT_EQ(singleTotal, singleSum) << "the single edges list's total row";

    const Table totals = Sheet(out, "List (Edging - Total) - Kitchen");
    const int th = FindRow(totals, {"Edge", "Order No.", "Length", "Length + waste"});
    ASSERT_GE(th, 0) << "no heading row in the edge totals list";
    const int orderC = Column(totals[size_t(th)], "Order No."), lengthC = Column(totals[size_t(th)], "Length");
    std::map<std::string, double> shown;
    double rowsSum = 0, grandTotal = -1;
    for (size_t r = size_t(th) + 1; r < totals.size(); ++r) {
        const Row& row = totals[r];
        if (IsBlank(row))
            continue;
        if (Cell(row, 0) == "Total") {
            grandTotal = Number(Cell(row, size_t(lengthC)));
            continue;
        }
        shown[Cell(row, size_t(orderC))] += Number(Cell(row, size_t(lengthC)));
        rowsSum += Number(Cell(row, size_t(lengthC)));
    }
    EXPECT_NEAR(grandTotal, rowsSum, 0.05) << "the edge totals list's total row";
    for (const auto& [order, length] : edged)
        EXPECT_NEAR(shown[order], length, 0.05) << "edge " << order << ": edge totals against the cutting list";

    // ---- materials required: the cutting list's area and edges plus the allowances the sheet names ----
    const Table required = Sheet(out, "List (Materials Required) - Kitchen");
    double addL = -1, addW = -1;
    static const std::regex allowance(R"(each board part ([0-9.]+) mm in length and ([0-9.]+) mm in width)");
    for (const Row& row : required) {
        std::smatch m;
        const std::string note = Cell(row, 0);
        if (std::regex_search(note, m, allowance))
            addL = std::stod(m[1]), addW = std::stod(m[2]);
    }
    ASSERT_GE(addL, 0) << "the materials required do not name their allowances";
    const int rh = FindRow(required, {"Item", "Description", "Amount"});
    ASSERT_GE(rh, 0);
    const int descC = Column(required[size_t(rh)], "Description"), amountC = Column(required[size_t(rh)], "Amount");
    std::map<std::string, double> area;
    for (const CuttingRow& c : rows)
        if (!c.board.empty())
            area[c.board] += c.qty * (c.length + addL) * (c.width + addW) / 1e6;
    int boardLines = 0;
    bool edgeLine = false;
    for (const Row& row : required) {
        const std::string description = Cell(row, size_t(descC));
        if (area.count(description)) {
            ++boardLines;
            EXPECT_NEAR(Number(Cell(row, size_t(amountC))), area[description], 1e-5)
                << description << ": materials required against the cutting list plus the allowances";
        }
        if (Cell(row, size_t(amountC + 1)) == "m") {
            edgeLine = true;
            const auto& [order, length] = *edged.begin();
            EXPECT_NEAR(Number(Cell(row, size_t(amountC))), (length + pieces[order] * addL) / 1000, 1e-4)
                << "edge band " << description << ": materials required against the cutting list's edges";
        }
    }
    EXPECT_EQ(boardLines, int(area.size())) << "a board of the cutting list missing from the materials required";
    EXPECT_TRUE(edgeLine) << "no edge band in the materials required";
    EXPECT_EQ(edged.size(), 1u) << "the edge band check above reads one article";

    // ---- coverings, fittings and units ----
    // The sample covers both faces of every side and bottom with HPL-W and nothing else: the sheet has one
    // row per size with the faces of the drawing's covered boards of that size.
    const std::vector<Board> drawn = BoardsOfDump(ReadFileBytes(out / "Kitchen-dump.txt"));
    std::map<Size, int> faces;
    for (const Board& b : drawn) {
        const bool sideOrBottom = b.kind == kLeftSide || b.kind == kRightSide || b.kind == kBottom;
        for (const std::string& covering : b.coverings) {
            EXPECT_EQ(covering, sideOrBottom ? "HPL-W" : "") << "part kind " << b.kind << ", " << Text(SizeOf(b.length, b.width));
            if (!covering.empty())
                faces[SizeOf(b.length, b.width)] += b.quantity;
        }
    }
    const Table coverings = Sheet(out, "List (Covering) - Kitchen");
    const int ch = FindRow(coverings, {"Covering / its order no.", "Length", "Width", "Length + add.", "Qty"});
    ASSERT_GE(ch, 0) << "no heading row in the coverings list";
    const Row& chead = coverings[size_t(ch)];
    const size_t cItem = size_t(Column(chead, "Covering / its order no.")), cLen = size_t(Column(chead, "Length")),
                 cWid = size_t(Column(chead, "Width")), cLenAdd = size_t(Column(chead, "Length + add.")),
                 cQty = size_t(Column(chead, "Qty"));
    std::map<Size, int> listedFaces;
    int coveredTotal = -1;
    for (size_t r = size_t(ch) + 1; r < coverings.size(); ++r) {
        const Row& row = coverings[r];
        if (Cell(row, 0) == "Total") {
            coveredTotal = int(Number(Cell(row, cQty)));
            continue;
        }
        if (Cell(row, 0).empty())
            continue;  // an entry's second row: order number, item texts and the first unit's size
        EXPECT_EQ(Cell(row, cItem), "HPL-W");
        EXPECT_NEAR(Number(Cell(row, cLenAdd)), Number(Cell(row, cLen)) + addL, 0.05) << "length plus the allowance";
        listedFaces[SizeOf(Number(Cell(row, cLen)), Number(Cell(row, cWid)))] += int(Number(Cell(row, cQty)));
    }
    EXPECT_FALSE(faces.empty()) << "the sample covers no board";
    EXPECT_EQ(listedFaces, faces) << "the coverings list's faces per size against the drawing's covered boards";
    int facesTotal = 0;
    for (const auto& [size, n] : faces)
        facesTotal += n;
    EXPECT_EQ(coveredTotal, facesTotal) << "the coverings list's total row";
    const Table fittings = Sheet(out, "List (Functional Hardware) - Kitchen");
    const int fh = FindRow(fittings, {"Order No.", "Qty", "Price", "Total"});
    ASSERT_GE(fh, 0) << "no heading row in the fittings list";
    const Row& fhead = fittings[size_t(fh)];
    const size_t fOrder = size_t(Column(fhead, "Order No.")), fQty = size_t(Column(fhead, "Qty")),
                 fPrice = size_t(Column(fhead, "Price")), fTotal = size_t(Column(fhead, "Total"));
    std::map<std::string, int> fittingCounts;
    for (size_t r = size_t(fh) + 1; r < fittings.size(); ++r) {
        const Row& row = fittings[r];
        if (Cell(row, fOrder).empty() || Cell(row, 0) == "Total")
            continue;
        fittingCounts[Cell(row, fOrder)] += int(Number(Cell(row, fQty)));
        EXPECT_NEAR(Number(Cell(row, fTotal)), Number(Cell(row, fQty)) * Number(Cell(row, fPrice)), 0.005)
            << "line total of " << Cell(row, fOrder);
    }
    for (const char* order : {"NB-HI110", "HS-SL500", "NB-HG128"})
        EXPECT_GT(fittingCounts[order], 0) << order << " missing from the fittings list";

    // Catalogue texts with umlauts read as the catalogue has them in every worksheet that lists the brackets.
    struct Listed {
        const char* file;
        const char* key;  // the row's order number or article
    };
    for (const Listed& l : {Listed{"Lists/List (Functional Hardware) - Kitchen.csv", "HS-SBL"},
                            Listed{"Lists/List (Materials Required) - Kitchen.csv", "SB-L"},
                            Listed{"Costing/Costing (Material) - Kitchen.csv", "SB-L"}}) {
        const Table sheet = ParseDelimited(ReadFileBytes(out / l.file), ',');
        bool found = false;
        for (const Row& row : sheet)
            if (std::find(row.begin(), row.end(), l.key) != row.end()) {
                found = true;
                EXPECT_NE(std::find(row.begin(), row.end(), "Aufh\xC3\xA4nger links"), row.end()) << l.file;
            }
        EXPECT_TRUE(found) << l.key << " missing from " << l.file;
    }

    const Table units = Sheet(out, "List (Unit) - Kitchen");
    const int uh = FindRow(units, {"Unit", "Qty", "Doors", "Drawers"});
    ASSERT_GE(uh, 0) << "no heading row in the unit list";
    const size_t uName = size_t(Column(units[size_t(uh)], "Unit")), uDoors = size_t(Column(units[size_t(uh)], "Doors")),
                 uDrawers = size_t(Column(units[size_t(uh)], "Drawers"));
    std::map<std::string, std::pair<int, int>> fronts;
    for (size_t r = size_t(uh) + 1; r < units.size(); ++r)
        if (!IsBlank(units[r]))
            fronts[Cell(units[r], uName)] = {int(Number(Cell(units[r], uDoors))), int(Number(Cell(units[r], uDrawers)))};
    // The worktop is a unit row of its own, under the unit name it gets when it is made.
    EXPECT_EQ(fronts, (std::map<std::string, std::pair<int, int>>{{"Base 1", {1, 0}},
                                                                  {"Drawers", {0, 3}},
                                                                  {"Sink", {2, 0}},
                                                                  {"Wall 1", {1, 0}},
                                                                  {"Tall 1", {2, 1}},
                                                                  {"Worktop 1", {0, 0}}}))
        << "each cabinet's doors and drawers";
}

}  // namespace
