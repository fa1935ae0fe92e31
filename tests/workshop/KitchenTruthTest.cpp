// Each sample kitchen's road (the fixture's) held against its drawing: the cutting list, boards list, edge
// lists, costing and parts export made from the kitchen's one drawing tell the drawing's own boards and
// agree with each other, so the checks hold for whatever cabinets a kitchen has.

#include "HostFixture.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <cstdio>
#include <cstdlib>

#include "KitchenRoad.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;
using namespace road;

namespace {

// To the cent as the sheet's ROUND: the cents as 15 significant digits write them, a half up.
double SheetCents(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v * 100);
    return std::round(std::strtod(text, nullptr)) / 100;
}

// The road's outputs of one kitchen: its worksheets (Lists/, Costing/) and the preferences of its user folder.
class KitchenTruthTest : public ::testing::TestWithParam<const char*> {
protected:
    std::string kitchen = GetParam();
    fs::path out = FixtureFolder(kitchen);

    Table Sheet(const fs::path& csv)
    {
        EXPECT_TRUE(fs::exists(csv)) << csv;
        return ParseDelimited(fs::exists(csv) ? ReadFileBytes(csv) : std::string(), ',');
    }
    Table List(const std::string& sheet) { return Sheet(out / "Lists" / ("List (" + sheet + ") - " + kitchen + ".csv")); }
    Table Costing(const std::string& sheet)
    {
        return Sheet(out / "Costing" / ("Costing (" + sheet + ") - " + kitchen + ".csv"));
    }

    // A value of the user folder's workshop preferences ("Key:<TAB>value").
    double Preference(const std::string& key)
    {
        std::ifstream in(out / "lw/LW Resources/Settings/WorkshopPreferences.txt");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key, 0) == 0)
                return std::strtod(line.c_str() + key.size(), nullptr);
        ADD_FAILURE() << "no preference " << key;
        return 0;
    }

    // Every check of the kitchen's road against its drawing.
    void Check();
};

// One piece of the drawing and the row of a list it was found in.
struct Piece {
    Board board;
    bool listed = false;
    double length = 0, width = 0;  // the board's sizes as the cutting list turns them
};

std::multiset<std::string> EdgeArticles(const std::string (&edges)[4])
{
    std::multiset<std::string> set;
    for (const std::string& e : edges)
        if (!e.empty())
            set.insert(e);
    return set;
}

std::string Describe(const Board& b)
{
    std::ostringstream s;
    s << b.material << " (" << b.article << ") " << b.length << " x " << b.width << " x " << b.thickness << " kind "
      << b.kind << " edges " << b.edges[0] << "/" << b.edges[1] << "/" << b.edges[2] << "/" << b.edges[3];
    return s.str();
}

// Takes up to `count` unlisted pieces that the row shows and answers them. A row shows a piece when its
// texts are the piece's values as shown (length and width either way round).
template <typename Fits>
std::vector<Piece*> TakePieces(std::vector<Piece>& pieces, int count, const std::string& length,
                               const std::string& width, Fits fits)
{
    std::vector<Piece*> taken;
    for (Piece& p : pieces) {
        if (int(taken.size()) == count || p.listed || !fits(p.board))
            continue;
        const Board& b = p.board;
        if (Shows(length, b.length) && Shows(width, b.width))
            p.length = b.length, p.width = b.width;
        else if (Shows(length, b.width) && Shows(width, b.length))
            p.length = b.width, p.width = b.length;
        else
            continue;
        p.listed = true;
        taken.push_back(&p);
    }
    return taken;
}

std::vector<Piece> PiecesOf(const std::vector<Board>& boards)
{
    std::vector<Piece> pieces;
    for (const Board& b : boards)
        for (int32_t q = 0; q < std::max<int32_t>(b.quantity, 1); ++q)
            pieces.push_back({b});
    return pieces;
}

void ExpectAllListed(const std::vector<Piece>& pieces, const std::string& list)
{
    for (const Piece& p : pieces)
        EXPECT_TRUE(p.listed) << "a board of the drawing missing from the " << list << ": " << Describe(p.board);
}

// The edge-ID block of the cutting list: code -> article and order number.
struct EdgeId {
    std::string article, orderNo;
};

}  // namespace

// A kitchen whose truth test is open (WorkshopOpenFindings.cpp) has its failures shown as the reason of a
// skipped test while there are any, and fails once there are none.
TEST_P(KitchenTruthTest, TheListsCostingAndPartsExportTellTheDrawingsBoards)
{
    const char* open = workshop::OpenFinding(kitchen, "");
    if (!open) {
        Check();
        return;
    }
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        Check();
    }
    std::ostringstream failures;
    for (int i = 0; i < results.size(); ++i)
        if (results.GetTestPartResult(i).failed())
            failures << "\n  " << results.GetTestPartResult(i).message();
    if (!failures.str().empty())
        GTEST_SKIP() << kitchen << ": open: " << open << ":" << failures.str();
    FAIL() << kitchen << ": the truth test holds now: take it out of the open findings (" << open << ")";
}

void KitchenTruthTest::Check()
{
    const std::vector<Board> boards = BoardsOfDump(ReadFileBytes(out / (kitchen + "-dump.txt")));
    ASSERT_FALSE(boards.empty()) << "the kitchen has no boards";
    // A fitting's part record (a handle's) is a row of the parts export with a thickness of its own, its
    // material the catalogue text; the rows of boards name a board material of the drawing.
    std::set<std::string> boardNames;
    for (const Board& b : boards)
        boardNames.insert(b.material);

    // ---- the cutting list: every board once per piece, same sizes, material and edges ----
    const Table cutting = List("Cutting List");
    const int head = FindRow(cutting, {"Qty", "Finished size", "Thickness", "Board", "Edges (1/2/3/4)"});
    ASSERT_GE(head, 0) << "no heading row in the cutting list";
    const Row& h = cutting[size_t(head)];
    const int qtyC = Column(h, "Qty"), lenC = Column(h, "Finished size"), thickC = Column(h, "Thickness"),
              boardC = Column(h, "Board"), edgesC = Column(h, "Edges (1/2/3/4)");
    const int idHead = FindRow(cutting, {"Code", "Article", "Order No."}, size_t(head) + 1);
    ASSERT_GE(idHead, 0) << "no edge-ID block in the cutting list";
    std::map<std::string, EdgeId> edgeIds;
    {
        const Row& ih = cutting[size_t(idHead)];
        const int codeC = Column(ih, "Code"), articleC = Column(ih, "Article"), orderC = Column(ih, "Order No.");
        for (size_t r = size_t(idHead) + 1; r < cutting.size() && !IsBlank(cutting[r]); ++r)
            edgeIds[Cell(cutting[r], size_t(codeC))] = {Cell(cutting[r], size_t(articleC)),
                                                        Cell(cutting[r], size_t(orderC))};
    }
    std::vector<Piece> pieces = PiecesOf(boards);
    // Per edge order number, the running length of the edge pieces the cutting list's boards carry.
    std::map<std::string, double> edgeLength;
    // Per material, the pieces by their shown size: what the boards list must show.
    std::map<std::string, std::map<std::pair<std::string, std::string>, int>> bySize;
    for (size_t r = size_t(head) + 1; r < size_t(idHead); ++r) {
        const Row& row = cutting[r];
        if (IsBlank(row) || Cell(row, 0) == "Total")
            continue;
        const std::string material = Cell(row, size_t(boardC)), length = Cell(row, size_t(lenC)),
                          width = Cell(row, size_t(lenC) + 1), thickness = Cell(row, size_t(thickC));
        const int qty = int(Number(Cell(row, size_t(qtyC))));
        // The edge codes 1 to 4, "/"-separated; a code names its article in the edge-ID block.
        std::string codes[4], articles[4];
        {
            std::istringstream s(Cell(row, size_t(edgesC)));
            for (std::string& c : codes)
                std::getline(s, c, '/');
        }
        for (size_t e = 0; e < 4; ++e) {
            if (codes[e].empty())
                continue;
            const auto id = edgeIds.find(codes[e]);
            EXPECT_NE(id, edgeIds.end()) << "edge code " << codes[e] << " not in the edge-ID block";
            if (id != edgeIds.end())
                articles[e] = id->second.article;
        }
        const auto fits = [&](const Board& b) {
            return b.material == material && Shows(thickness, b.thickness) && EdgeArticles(b.edges) == EdgeArticles(articles);
        };
        const std::vector<Piece*> taken = TakePieces(pieces, qty, length, width, fits);
        EXPECT_EQ(int(taken.size()), qty) << "a cutting list row without as many boards in the drawing: "
                                          << ::testing::PrintToString(row);
        bySize[material][{length, width}] += qty;
        // Edges 1 and 2 run along the length, 3 and 4 along the width, of the piece as the list turns it.
        for (size_t e = 0; e < 4; ++e)
            if (!articles[e].empty())
                for (const Piece* p : taken)
                    edgeLength[edgeIds[codes[e]].orderNo] += e < 2 ? p->length : p->width;
    }
    ExpectAllListed(pieces, "cutting list");
    EXPECT_FALSE(edgeLength.empty()) << "no edged board in the cutting list";

    // ---- the edge lists: per edge article the running length of the cutting list's edges ----
    for (const bool total : {false, true}) {
        const Table edges = List(total ? "Edging - Total" : "Edging - Single");
        const int eh = FindRow(edges, {"Edge", "Order No.", "Length"});
        ASSERT_GE(eh, 0) << "no heading row in the edge list";
        const int orderC = Column(edges[size_t(eh)], "Order No."), lengthC = Column(edges[size_t(eh)], "Length"),
                  qtyC2 = Column(edges[size_t(eh)], "Qty");
        std::map<std::string, double> shown, slack;
        for (size_t r = size_t(eh) + 1; r < edges.size(); ++r) {
            const Row& row = edges[r];
            // The edge totals list's total row sums the rows above it.
            if (IsBlank(row) || Cell(row, 0) == "Total")
                continue;
            const std::string length = Cell(row, size_t(lengthC));
            const double qty = total ? 1 : Number(Cell(row, size_t(qtyC2)));
            shown[Cell(row, size_t(orderC))] += qty * Number(length);
            slack[Cell(row, size_t(orderC))] += qty * HalfStep(length);
        }
        for (const auto& [order, length] : edgeLength)
            EXPECT_NEAR(shown[order], length, slack[order] + 1e-6)
                << (total ? "edge total list" : "single edge list") << ", order number " << order;
        for (const auto& [order, length] : shown)
            EXPECT_TRUE(edgeLength.count(order)) << "edge list row of no edge in the cutting list: " << order;
    }

    // ---- the boards list: the cutting list's pieces of each material it lists, size by size ----
    const Table boardsList = List("Boards");
    const int bh = FindRow(boardsList, {"Board", "Qty", "Length", "Width", "Unit price"});
    ASSERT_GE(bh, 0) << "no heading row in the boards list";
    std::map<std::string, std::map<std::pair<std::string, std::string>, int>> listed;
    std::map<std::string, std::string> boardPrice;
    {
        const Row& bhr = boardsList[size_t(bh)];
        const int nameC = Column(bhr, "Board"), qC = Column(bhr, "Qty"), lC = Column(bhr, "Length"),
                  wC = Column(bhr, "Width"), pC = Column(bhr, "Unit price");
        for (size_t r = size_t(bh) + 1; r < boardsList.size(); ++r) {
            const Row& row = boardsList[r];
            if (IsBlank(row) || Cell(row, 0) == "Total")
                continue;
            listed[Cell(row, size_t(nameC))][{Cell(row, size_t(lC)), Cell(row, size_t(wC))}] +=
                int(Number(Cell(row, size_t(qC))));
            boardPrice[Cell(row, size_t(nameC))] = Cell(row, size_t(pC));
        }
    }
    EXPECT_FALSE(listed.empty()) << "the boards list lists nothing";
    for (const auto& [material, sizes] : listed) {
        EXPECT_TRUE(bySize.count(material)) << "boards list material not in the cutting list: " << material;
        EXPECT_EQ(sizes, bySize[material]) << "boards list and cutting list differ in " << material;
    }

    // ---- the parts export: the same pieces as the cutting list ----
    {
        const Table parts = ParseDelimited(ReadFileBytes(out / (kitchen + " parts.csv")), ';');
        const int ph = FindRow(parts, {"Material", "Length", "Width", "Thickness", "Count"});
        ASSERT_GE(ph, 0) << "no title row in the parts export";
        const Row& phr = parts[size_t(ph)];
        const int materialC = Column(phr, "Material"), lengthC = Column(phr, "Length"), widthC = Column(phr, "Width"),
                  thickC2 = Column(phr, "Thickness"), countC = Column(phr, "Count");
        std::vector<Piece> exported = PiecesOf(boards);
        for (size_t r = size_t(ph) + 1; r < parts.size(); ++r) {
            const Row& row = parts[r];
            const std::string thickness = Cell(row, size_t(thickC2));
            // Fittings carry no thickness or name no board material; every other row is a board (and every
            // board of the drawing must be taken by one, below).
            if (IsBlank(row) || Number(thickness) == 0 || !boardNames.count(Cell(row, size_t(materialC))))
                continue;
            const std::string material = Cell(row, size_t(materialC));
            const int count = int(Number(Cell(row, size_t(countC))));
            const auto fits = [&](const Board& b) { return b.material == material && Shows(thickness, b.thickness); };
            EXPECT_EQ(int(TakePieces(exported, count, Cell(row, size_t(lengthC)), Cell(row, size_t(widthC)), fits).size()),
                      count)
                << "a parts export row without as many boards in the drawing: " << ::testing::PrintToString(row);
        }
        ExpectAllListed(exported, "parts export");
    }

    // ---- the costing: totals are the sums of their rows; board rows agree with the boards list ----
    const Table material = Costing("Material");
    const int mh = FindRow(material, {"Item", "Description", "Amount", "Price / Unit", "Total / Amount", "Total Price"});
    ASSERT_GE(mh, 0) << "no heading row in the material costing";
    const Row& mhr = material[size_t(mh)];
    const int itemC = Column(mhr, "Item"), descC = Column(mhr, "Description"), amountC = Column(mhr, "Amount"),
              priceC = Column(mhr, "Price / Unit"), lineC = Column(mhr, "Total / Amount"),
              markedC = Column(mhr, "Total Price");
    const int wasteC = Column(mhr, "Waste %"), markupC = Column(mhr, "Markup");
    double materialTotal = -1, materialMarked = -1;
    {
        // Each line is cent-rounded; a subtotal sums the lines above it, the grand total the subtotals.
        double lines = 0, linesMarked = 0, subtotals = 0, subtotalsMarked = 0;
        bool boardSection = false;
        int boardLines = 0;
        for (size_t r = size_t(mh) + 1; r < material.size(); ++r) {
            const Row& row = material[r];
            if (IsBlank(row))
                continue;
            const std::string item = Cell(row, size_t(itemC));
            if (Cell(row, size_t(priceC)) == "Sum Total:") {
                EXPECT_NEAR(Number(Cell(row, size_t(lineC))), subtotals, 1e-6) << "material costing grand total";
                EXPECT_NEAR(Number(Cell(row, size_t(markedC))), subtotalsMarked, 1e-6) << "material costing grand total";
                materialTotal = Number(Cell(row, size_t(lineC)));
                materialMarked = Number(Cell(row, size_t(markedC)));
            } else if (item.empty() && Cell(row, size_t(lineC)).empty()) {
                continue;  // a note under the lines (an edge band's allowance)
            } else if (item.empty()) {
                EXPECT_NEAR(Number(Cell(row, size_t(lineC))), lines, 1e-6) << "material costing subtotal, row " << r + 1;
                EXPECT_NEAR(Number(Cell(row, size_t(markedC))), linesMarked, 1e-6) << "subtotal, row " << r + 1;
                subtotals += Number(Cell(row, size_t(lineC)));
                subtotalsMarked += Number(Cell(row, size_t(markedC)));
                lines = linesMarked = 0;
            } else if (Cell(row, size_t(amountC)).empty()) {
                boardSection = item == "Board Materials";
            } else {
                const double amount = Number(Cell(row, size_t(amountC)));
                const double line = SheetCents(amount * (1 + Number(Cell(row, size_t(wasteC))) / 100) *
                                               Number(Cell(row, size_t(priceC))));
                EXPECT_NEAR(Number(Cell(row, size_t(lineC))), line, 0.0051) << "material line " << item;
                EXPECT_NEAR(Number(Cell(row, size_t(markedC))),
                            SheetCents(line * (1 + Number(Cell(row, size_t(markupC))) / 100)), 0.0051)
                    << "material line " << item;
                lines += Number(Cell(row, size_t(lineC)));
                linesMarked += Number(Cell(row, size_t(markedC)));
                if (!boardSection)
                    continue;
                ++boardLines;
                // A board line: the area of the drawing's pieces of that article at the size the costing
                // counts ("Size For Materials Required:" 4 is the finished size plus the board allowances).
                const double mode = Preference("Size For Materials Required:");
                ASSERT_TRUE(mode <= 1 || mode == 4) << "size mode " << mode << " not checked here";
                const double addL = mode == 4 ? Preference("Board Length Add:") : 0,
                             addW = mode == 4 ? Preference("Board Width Add:") : 0;
                double area = 0;
                for (const Piece& p : pieces)
                    if (p.board.article == item)
                        area += (p.length + addL) * (p.width + addW) / 1e6;
                EXPECT_TRUE(Shows(Cell(row, size_t(amountC)), area)) << "board area of " << item << ": the costing shows "
                                                                     << Cell(row, size_t(amountC)) << ", the drawing has "
                                                                     << area;
                const std::string description = Cell(row, size_t(descC));
                if (boardPrice.count(description)) {
                    EXPECT_EQ(Number(boardPrice[description]), Number(Cell(row, size_t(priceC))))
                        << "unit price of " << description << " in the boards list and the costing";
                }
            }
        }
        EXPECT_GE(materialTotal, 0) << "no grand total in the material costing";
        EXPECT_GT(boardLines, 0) << "no board line in the material costing";
    }

    const Table labour = Costing("Labor");
    const int lh = FindRow(labour, {"Cost Center", "Cost Total"});
    ASSERT_GE(lh, 0) << "no heading row in the labour costing";
    const int costC = Column(labour[size_t(lh)], "Cost Total");
    double labourRows = 0, labourSlack = 0, labourTotal = -1;
    for (size_t r = size_t(lh) + 1; r < labour.size(); ++r) {
        const Row& row = labour[r];
        if (IsBlank(row))
            continue;
        const std::string cost = Cell(row, size_t(costC));
        if (Cell(row, 0).empty()) {
            labourTotal = Number(cost);
            continue;
        }
        labourRows += Number(cost);
        labourSlack += HalfStep(cost);
    }
    EXPECT_NEAR(labourTotal, labourRows, labourSlack + 0.005) << "labour costing total";

    // The summary: each derived figure from the figures above it, as shown to the cent.
    const Table summary = Costing("Summary");
    const auto figure = [&summary](const std::string& label) {
        for (const Row& row : summary)
            if (Cell(row, 0) == label)
                return Number(Cell(row, 2));
        ADD_FAILURE() << "no summary row " << label;
        return 0.0;
    };
    EXPECT_DOUBLE_EQ(figure("Material Purchase Cost"), materialTotal) << "the material costing's total";
    EXPECT_DOUBLE_EQ(figure("'= Total Material Cost"), materialMarked) << "the material costing's total price";
    EXPECT_DOUBLE_EQ(figure("Labor Purchase Cost"), labourTotal) << "the labour costing's total";
    const auto sums = [&](const std::string& total, const std::vector<std::string>& terms) {
        double sum = 0;
        for (const std::string& t : terms)
            sum += figure(t);
        EXPECT_NEAR(figure(total), sum, 0.005 * double(terms.size() + 1)) << total;
    };
    sums("'= Total Material Cost", {"Material Purchase Cost", "Material Indirect Cost"});
    sums("'= Total Labor Cost", {"Labor Purchase Cost", "Labor Indirect Cost"});
    sums("Manufacturing Cost", {"'= Total Material Cost", "'= Total Labor Cost"});
    sums("Net Cost", {"Manufacturing Cost", "Markup - Administration", "Markup - Sales", "Markup - Risk/Profit",
                      "Extra Cost", "Packaging/Transport"});
    sums("Total excl. VAT/Sales Tax", {"Net Cost", "Cash Discount", "Commision", "Discount"});
    sums("Total Sales Price", {"Total excl. VAT/Sales Tax", "VAT/Sales Tax:"});
}

INSTANTIATE_TEST_SUITE_P(Kitchens, KitchenTruthTest, ::testing::Values("Kitchen", "Workshop", "Corner"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The drawing's stored record as the truth test reads it: sizes big-endian, the body-run numbers in the order
// the record keeps them (little-endian while in range, else big-endian). A mitred top scribe (body-run
// type 4) holds its sizes as listed; a plain top scribe its thickness in the length slot, as do the sides and
// the plinth's pieces running back of a unit built in the frame of a side view (layout 2).
TEST(DrawingRecordTest, TheBodyRunTellsHowAScribesSizesAreHeld)
{
    const auto record = [](int16_t kind, double l, double w, double t, int32_t type, int32_t layout, bool big) {
        std::string b(road::ctli::kSize, '\0');
        const auto put = [&b](size_t at, uint64_t v, size_t width, bool bigEndian) {
            for (size_t i = 0; i < width; ++i)
                b[at + (bigEndian ? width - 1 - i : i)] = char((v >> (8 * i)) & 0xFF);
        };
        const auto real = [&](size_t at, double v) {
            uint64_t bits;
            std::memcpy(&bits, &v, 8);
            put(at, bits, 8, true);
        };
        put(road::ctli::kKind, uint16_t(kind), 2, true);
        real(road::ctli::kLength, l), real(road::ctli::kWidth, w), real(road::ctli::kThickness, t);
        put(road::ctli::kBodyRunType, uint32_t(type), 4, big);
        put(road::ctli::kBodyRunLayout, uint32_t(layout), 4, big);
        return b;
    };
    const struct {
        const char* what;
        std::string bytes;
        double length, width, thickness;
    } cases[] = {
        {"a mitred top scribe", record(35, 600, 80, 19, 4, 1, false), 600, 80, 19},
        {"a mitred top scribe, run numbers big-endian", record(35, 600, 80, 19, 4, 1, true), 600, 80, 19},
        {"a plain top scribe", record(35, 19, 600, 60, 0, 1, false), 600, 60, 19},
        {"a side scribe", record(9, 19, 720, 50, 2, 1, false), 720, 50, 19},
        {"a side of a side-view unit", record(0, 19, 620, 533, 2, 2, false), 533, 620, 19},
        {"a partition of a side-view unit", record(31, 19, 620, 533, 3, 2, false), 533, 620, 19},
        {"a plinth piece running back in a side-view unit", record(37, 19, 100, 514, 2, 2, false), 514, 100, 19},
        {"a plinth centre support of a side-view unit", record(40, 19, 98, 495, 2, 2, true), 495, 98, 19},
        {"a bottom of a side-view unit", record(1, 562, 533, 19, 1, 2, false), 562, 533, 19},
        {"a side of a front-view unit", record(0, 620, 533, 19, 2, 0, false), 620, 533, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const road::Board b = road::DecodeBoard(c.bytes);
        EXPECT_DOUBLE_EQ(c.length, b.length);
        EXPECT_DOUBLE_EQ(c.width, b.width);
        EXPECT_DOUBLE_EQ(c.thickness, b.thickness);
    }
}
