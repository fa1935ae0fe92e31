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
#include <set>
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

// The parts export writes the program's single-byte text; the worksheets hold UTF-8.
std::string Utf8(const std::string& latin1)
{
    std::string text;
    for (const unsigned char c : latin1)
        if (c < 0x80)
            text += char(c);
        else
            text += char(0xC0 | (c >> 6)), text += char(0x80 | (c & 0x3F));
    return text;
}

struct CuttingRow {
    std::string board, thickness, codes[4];
    double length = 0, width = 0;
    int qty = 0;
    std::map<std::string, int> units;  // unit -> pieces of the row
    bool machined = true;              // false: the parts export marks its pieces as getting no NC program
};

// A board of an NC program or a cutting list row: its size, its thickness in tenths and its board article.
using Machined = std::tuple<Size, long, std::string>;

// Per unit folder of the NC export, the boards of its programs ("(SIZE L X W X T MATERIAL ... COUNT n)"); a
// board's back-side program is the same board seen from its other face.
std::map<std::string, std::map<Machined, int>> NCBoards(const fs::path& folder)
{
    std::map<std::string, std::map<Machined, int>> units;
    static const std::regex size(R"(\(SIZE ([0-9.]+) X ([0-9.]+) X ([0-9.]+) MATERIAL (\S+) .*COUNT (\d+)\))");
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
                                                            std::lround(std::stod(m[3]) * 10), m[4]}] +=
                        std::stoi(m[5]);
        }
    }
    return units;
}

TEST(KitchenWorkshopListsTest, EveryCabinetsBoardsAgreeAcrossTheListsTheNCProgramsAndTheMaterialsRequired)
{
    const fs::path out = FixtureFolder("Kitchen");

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
    const int labelsC = Column(h, "Part ID");
    const std::set<std::string> withoutProgram = PartsWithoutProgram(ReadFileBytes(out / "Kitchen parts.csv"));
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
        c.machined = labelsC < 0 || !RowWithoutProgram(withoutProgram, Cell(row, size_t(unitsC)), Cell(row, size_t(labelsC)));
        int shares = 0;
        for (const auto& [unit, n] : c.units)
            shares += n;
        EXPECT_EQ(shares, c.qty) << "the units of cutting list row " << ::testing::PrintToString(row)
                                 << " do not hold its quantity";
        rows.push_back(c);
    }
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(cuttingTotal, cuttingSum) << "the cutting list's total row counts every part";

    // ---- per cabinet: its cutting list boards are its NC programs' boards, size and material ----
    const auto nc = NCBoards(out / "NC" / "Kitchen");
    ASSERT_FALSE(nc.empty()) << "no NC programs";
    // The lists name a board by its description, the programs by its article: the parts export has both.
    std::map<std::string, std::string> articleOf;
    {
        const Table parts = ParseDelimited(ReadFileBytes(out / "Kitchen parts.csv"), ';');
        const int ph = FindRow(parts, {"Material", "Article"});
        ASSERT_GE(ph, 0) << "no title row in the parts export";
        for (size_t r = size_t(ph) + 1; r < parts.size(); ++r)
            articleOf[Cell(parts[r], size_t(Column(parts[size_t(ph)], "Material")))] =
                Cell(parts[r], size_t(Column(parts[size_t(ph)], "Article")));
    }
    // A row of no board, or of parts the parts export marks as getting no NC program (a frame's beads,
    // lengths cut to size), is not machined.
    std::map<std::string, std::map<Machined, int>> listed;
    for (const CuttingRow& c : rows)
        for (const auto& [unit, n] : c.units)
            if (!c.board.empty() && c.machined)
                listed[unit][{SizeOf(c.length, c.width), std::lround(Number(c.thickness) * 10), articleOf[c.board]}] += n;
    // The road writes the worktops' programs into NC/Kitchen/Worktop; the lists name the sample kitchen's one
    // worktop by its unit name, "Worktop 1".
    for (const auto& [folder, boards] : nc) {
        const std::string unit = folder == "Worktop" ? std::string("Worktop 1") : folder;
        EXPECT_TRUE(listed.count(unit)) << "cabinet " << unit << " has NC programs but no cutting list rows";
        for (const auto& [board, n] : boards)
            EXPECT_EQ(listed[unit][board], n) << "cabinet " << unit << ", board " << Text(std::get<0>(board)) << " x "
                                              << std::get<1>(board) / 10.0 << " " << std::get<2>(board)
                                              << ": cutting list against NC programs";
        for (const auto& [board, n] : listed[unit])
            EXPECT_TRUE(boards.count(board)) << "cabinet " << unit << ", board " << Text(std::get<0>(board)) << " "
                                             << std::get<2>(board) << " is in the cutting list but has no NC program";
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
    std::map<std::string, std::string> unitPrice;  // board -> its unit price as shown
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
        unitPrice[Cell(row, size_t(Column(bhr, "Board")))] = Cell(row, priceC);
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
    // The road's boards list is of every supplier: each board the cutting list names is in it.
    for (const CuttingRow& c : rows)
        EXPECT_TRUE(c.board.empty() || inBoards.count(c.board)) << c.board << " is in the cutting list, not the boards list";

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
    std::map<std::string, std::string> orderOfBand;  // the band's description -> its order number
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
        orderOfBand[Cell(row, 0)] = Cell(row, size_t(orderC));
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
    std::set<std::string> edgeLines;  // the order numbers of the bands the sheet has a line of
    std::string section;  // the sheet's block: "Board Materials", "Edging", "Covering", "Functional Hardware"
    for (const Row& row : required) {
        const std::string description = Cell(row, size_t(descC));
        if (!Cell(row, 0).empty() && description.empty() && Cell(row, size_t(amountC)).empty())
            section = Cell(row, 0);
        if (area.count(description)) {
            ++boardLines;
            EXPECT_NEAR(Number(Cell(row, size_t(amountC))), area[description], 1e-5)
                << description << ": materials required against the cutting list plus the allowances";
        }
        if (section == "Edging" && Cell(row, size_t(amountC + 1)) == "m") {
            const std::string order = orderOfBand[description];
            edgeLines.insert(order);
            EXPECT_NEAR(Number(Cell(row, size_t(amountC))), (edged[order] + pieces[order] * addL) / 1000, 1e-4)
                << "edge band " << description << ": materials required against the cutting list's edges";
        }
    }
    EXPECT_EQ(boardLines, int(area.size())) << "a board of the cutting list missing from the materials required";

    // ---- the boards list against the materials required and the costing's material sheet ----
    // Per board of the boards list, its pieces at their sizes plus the allowances are the amount both sheets
    // show, the costing at the boards list's unit price; neither sheet has a board the boards list has not.
    // Rows of no board (the framed door's beads, as the cutting list has them) are no board material.
    inBoards.erase("");
    const auto boardLinesOf = [](const Table& sheet) {
        std::map<std::string, Row> lines;  // description -> row
        const int head = FindRow(sheet, {"Item", "Description", "Amount"});
        EXPECT_GE(head, 0);
        bool boards = false;
        for (size_t r = size_t(std::max(head, 0)); r < sheet.size(); ++r) {
            if (IsBlank(sheet[r]) && boards)
                break;
            if (Cell(sheet[r], 0) == "Board Materials")
                boards = true;
            else if (boards)
                lines[Cell(sheet[r], 1)] = sheet[r];
        }
        return lines;
    };
    const Table costingMaterial =
        ParseDelimited(ReadFileBytes(out / "Costing" / "Costing (Material) - Kitchen.csv"), ',');
    const int mh = FindRow(costingMaterial, {"Item", "Description", "Amount", "Price / Unit"});
    ASSERT_GE(mh, 0) << "no heading row in the costing's material sheet";
    const size_t costPriceC = size_t(Column(costingMaterial[size_t(mh)], "Price / Unit"));
    const std::map<std::string, Row> requiredBoards = boardLinesOf(required), costedBoards = boardLinesOf(costingMaterial);
    EXPECT_EQ(requiredBoards.size(), inBoards.size()) << "board materials: materials required against the boards list";
    EXPECT_EQ(costedBoards.size(), inBoards.size()) << "board materials: costing against the boards list";
    for (const auto& [board, sizes] : inBoards) {
        double withAllowances = 0;
        for (const auto& [size, n] : sizes)
            withAllowances += n * (size.first / 10.0 + addL) * (size.second / 10.0 + addW) / 1e6;
        ASSERT_TRUE(requiredBoards.count(board)) << board << " of the boards list is not in the materials required";
        ASSERT_TRUE(costedBoards.count(board)) << board << " of the boards list is not in the costing";
        EXPECT_NEAR(Number(Cell(requiredBoards.at(board), size_t(amountC))), withAllowances, 1e-5)
            << board << ": materials required against the boards list plus the allowances";
        EXPECT_EQ(Cell(costedBoards.at(board), size_t(Column(costingMaterial[size_t(mh)], "Amount"))),
                  Cell(requiredBoards.at(board), size_t(amountC)))
            << board << ": the costing's amount against the materials required";
        EXPECT_NEAR(Number(Cell(costedBoards.at(board), costPriceC)), Number(unitPrice[board]), 0.005)
            << board << ": the costing's price against the boards list's unit price";
    }
    for (const auto& [order, length] : edged)
        EXPECT_TRUE(edgeLines.count(order)) << "edge band " << order << " of the cutting list not in the materials required";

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

    // Every fitting of the drawing's cabinets, as the parts export gives them (each row a piece of no
    // cutting list row, with its article and count), and of its worktop is in the fittings list by its
    // description and in the materials required by its article, with its count; and neither lists a
    // fitting of no cabinet or worktop.
    std::set<std::string> cutDescriptions;
    for (size_t r = size_t(head) + 1; r < size_t(idHead); ++r)
        cutDescriptions.insert(Cell(cutting[r], 1));
    std::map<std::string, int> exportedFittings;          // article -> pieces
    std::map<std::string, std::string> fittingDescription;  // article -> description
    {
        const Table parts = ParseDelimited(ReadFileBytes(out / "Kitchen parts.csv"), ';');
        const int ph = FindRow(parts, {"Material", "Article", "Count"});
        ASSERT_GE(ph, 0);
        const Row& phr = parts[size_t(ph)];
        for (size_t r = size_t(ph) + 1; r < parts.size(); ++r) {
            const std::string description = Utf8(Cell(parts[r], size_t(Column(phr, "Material"))));
            if (IsBlank(parts[r]) || cutDescriptions.count(description))
                continue;
            const std::string article = Cell(parts[r], size_t(Column(phr, "Article")));
            exportedFittings[article] += int(Number(Cell(parts[r], size_t(Column(phr, "Count")))));
            fittingDescription[article] = description;
        }
    }
    ASSERT_FALSE(exportedFittings.empty()) << "no fitting in the parts export";
    // The worktop's accessories (the sink) are its fittings, a piece each, and reach the parts export with
    // the rest: its accessory records in the dump name them (record name, entry name, article, template,
    // description).
    std::map<std::string, int> setIntoWorktop;
    {
        std::istringstream dump(ReadFileBytes(out / "Kitchen-dump.txt"));
        for (std::string line; std::getline(dump, line);) {
            const size_t payload = line.find(" payload=");
            if (line.find(" tag=LWAO ") == std::string::npos || payload == std::string::npos)
                continue;
            const std::string b = FromHex(line.substr(payload + 9));
            std::vector<std::string> texts;
            for (size_t at = 4; texts.size() < 5 && at + 4 <= b.size();) {
                const size_t n = size_t(BigEndian(b, at, 4));
                texts.push_back(b.substr(at + 4, n));
                at += 4 + n;
            }
            if (texts.size() == 5 && !texts[2].empty())
                setIntoWorktop[texts[2]] += 1;
        }
    }
    for (const auto& [article, n] : setIntoWorktop)
        EXPECT_GE(exportedFittings[article], n) << article << ": set into the worktop, not in the parts export";
    std::map<std::string, int> listedByDescription;
    const size_t fDescription = size_t(Column(fhead, "Description"));
    for (size_t r = size_t(fh) + 1; r < fittings.size(); ++r)
        if (!Cell(fittings[r], fOrder).empty() && Cell(fittings[r], 0) != "Total") {
            listedByDescription[Cell(fittings[r], fDescription)] += int(Number(Cell(fittings[r], fQty)));
            EXPECT_FALSE(Cell(fittings[r], fDescription).empty()) << "a fittings list row without its description";
        }
    std::map<std::string, Row> requiredFittings;  // article -> its materials required row
    {
        const int head2 = FindRow(required, {"Item", "Description", "Amount"});
        bool inBlock = false;
        for (size_t r = size_t(head2) + 1; r < required.size(); ++r) {
            if (Cell(required[r], 0) == "Functional Hardware")
                inBlock = true;
            else if (inBlock && IsBlank(required[r]))
                break;
            else if (inBlock)
                requiredFittings[Cell(required[r], 0)] = required[r];
        }
    }
    for (const auto& [article, pieces] : exportedFittings) {
        const std::string& description = fittingDescription[article];
        EXPECT_EQ(listedByDescription[description], pieces) << article << " (" << description << "): fittings list";
        ASSERT_TRUE(requiredFittings.count(article)) << article << " is not in the materials required";
        const Row& line = requiredFittings.at(article);
        EXPECT_EQ(Cell(line, size_t(descC)), description) << article << ": its description in the materials required";
        // A fitting sold by the metre (the clothes rail) is required by its length, not its pieces.
        if (Cell(line, size_t(amountC + 1)) == "piece")
            EXPECT_EQ(Number(Cell(line, size_t(amountC))), pieces) << article << ": materials required";
        else
            EXPECT_GT(Number(Cell(line, size_t(amountC))), 0) << article << ": materials required";
    }
    for (const auto& [description, n] : listedByDescription) {
        bool exported = false;
        for (const auto& [article, text] : fittingDescription)
            exported = exported || text == description;
        EXPECT_TRUE(exported) << description << " of the fittings list is no fitting of the drawing's cabinets";
    }
    for (const auto& [article, line] : requiredFittings)
        EXPECT_TRUE(exportedFittings.count(article)) << article << " of the materials required is no fitting of the cabinets";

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
                                                                  {"Wardrobe", {2, 0}},
                                                                  {"Worktop 1", {0, 0}}}))
        << "each cabinet's doors and drawers";
}

}  // namespace
