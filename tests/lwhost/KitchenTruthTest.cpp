// The whole road on the sample kitchen, run through lwhost as a user runs it: the kitchen drawn by
// data/Drawings/Kitchen.uiscript, then the cutting list, boards list, edge lists, costing and parts export
// of its drawing. The outputs are held against the drawing's own boards and against each other, so the
// checks hold for whatever cabinets the sample kitchen has; and the road run twice on the same drawing
// writes the same bytes.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "RoadOutputs.h"
#include "SampleJobs.h"

namespace fs = std::filesystem;
using namespace road;

namespace {

const char* const kCuttingSheet = "List (Cutting List) - Kitchen";
const char* const kBoardsSheet = "List (Boards) - Kitchen";
const char* const kEdgeSingleSheet = "List (Edging - Single) - Kitchen";
const char* const kEdgeTotalSheet = "List (Edging - Total) - Kitchen";
const char* const kMaterialSheet = "Costing (Material) - Kitchen";
const char* const kLabourSheet = "Costing (Labor) - Kitchen";
const char* const kSummarySheet = "Costing (Summary) - Kitchen";
const char* const kPartsFile = "Kitchen parts.csv";

class KitchenTruthTest : public HostFixture {
protected:
    fs::path user() const { return userDir() / "road"; }

    ::testing::AssertionResult Job(HostOptions o, const std::string& what)
    {
        o.uiLog = (userDir() / (what + ".log")).string();
        std::ostringstream out, err;
        if (RunHostJob(o, out, err) != 0)
            return ::testing::AssertionFailure() << what << " failed:\n" << err.str() << out.str()
                                                 << ReadFileBytes(o.uiLog);
        return ::testing::AssertionSuccess();
    }

    std::string Dump(const fs::path& drawing)
    {
        HostOptions o = SampleJob(user());
        o.openDrawing = drawing.string();
        o.dumpDrawing = (userDir() / "dump.txt").string();
        EXPECT_TRUE(Job(o, "dump"));
        return ReadFileBytes(o.dumpDrawing);
    }

    // The kitchen as the road starts from it. A kitchen drawn without catalogue boards first takes the
    // sample's material set (data/KitchenMaterials.uiscript), so that its lists name articles.
    fs::path MakeKitchen()
    {
        const fs::path kitchen = userDir() / "Kitchen.lwd";
        EXPECT_TRUE(MakeSampleKitchen(user(), kitchen));
        bool articles = true;
        for (const Board& b : BoardsOfDump(Dump(kitchen)))
            articles = articles && !b.article.empty();
        if (articles)
            return kitchen;
        const fs::path materials = userDir() / "KitchenMaterials.lwd";
        HostOptions o = SampleJob(user());
        o.openDrawing = kitchen.string();
        o.commands = {"MaterialExchange"};
        o.uiScript = SampleFile("KitchenMaterials.uiscript").string();
        o.saveDrawing = materials.string();
        EXPECT_TRUE(Job(o, "materials"));
        return materials;
    }

    // The lists, costing and parts export of the drawing, every file into `out`; with `nc`, also the NC
    // export of its part layout (data/PartLayout.uiscript, NCExportUnits.uiscript) into out/NC.
    void RunRoad(const fs::path& drawing, const fs::path& out, bool nc = false)
    {
        const struct {
            const char* script;
            std::vector<std::string> commands;
        } lists[] = {{"CuttingList.uiscript", {"CuttingList"}},
                     {"BoardsList.uiscript", {"BoardsList"}},
                     {"EdgeLists.uiscript", {"EdgeSingleList", "EdgeTotalList"}}};
        for (const auto& list : lists) {
            HostOptions o = SampleJob(user());
            o.openDrawing = drawing.string();
            o.commands = list.commands;
            o.uiScript = SampleFile(list.script).string();
            o.exportWorksheets = out.string();
            ASSERT_TRUE(Job(o, list.script));
        }
        HostOptions costing = SampleJob(user());
        costing.openDrawing = drawing.string();
        costing.actions = {ModuleAction::kLoad};
        costing.uiScript = SampleFile("Costing.uiscript").string();
        costing.exportWorksheets = out.string();
        ASSERT_TRUE(Job(costing, "costing"));
        HostOptions parts = SampleJob(user());
        parts.openDrawing = drawing.string();
        parts.commands = {"CuttingListExport"};
        parts.uiScript = SampleFile("PartsExport.uiscript").string();
        ASSERT_TRUE(Job(parts, "parts"));
        fs::copy_file(user() / kPartsFile, out / kPartsFile, fs::copy_options::overwrite_existing);
        if (!nc)
            return;
        HostOptions layout = SampleJob(user());
        layout.openDrawing = drawing.string();
        layout.commands = {"PartLayout"};
        layout.uiScript = SampleFile("PartLayout.uiscript").string();
        layout.saveDrawing = (userDir() / "Kitchen-parts.lwd").string();
        ASSERT_TRUE(Job(layout, "layout"));
        fs::remove_all(user() / "NC");
        fs::create_directories(user() / "NC");
        HostOptions export_ = SampleJob(user());
        export_.openDrawing = layout.saveDrawing;
        export_.commands = {"NCExport"};
        export_.uiScript = SampleFile("NCExportUnits.uiscript").string();
        ASSERT_TRUE(Job(export_, "nc"));
        fs::copy(user() / "NC", out / "NC", fs::copy_options::recursive);
    }

    Table Sheet(const fs::path& out, const std::string& name)
    {
        const fs::path csv = out / (name + ".csv");
        EXPECT_TRUE(fs::exists(csv)) << name;
        return ParseDelimited(fs::exists(csv) ? ReadFileBytes(csv) : std::string(), ',');
    }

    // A value of the user folder's workshop preferences ("Key:<TAB>value").
    double Preference(const std::string& key)
    {
        std::ifstream in(user() / "lw/LW Resources/Settings/WorkshopPreferences.txt");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key, 0) == 0)
                return std::strtod(line.c_str() + key.size(), nullptr);
        ADD_FAILURE() << "no preference " << key;
        return 0;
    }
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

TEST_F(KitchenTruthTest, TheListsCostingAndPartsExportTellTheDrawingsBoards)
{
    const fs::path kitchen = MakeKitchen();
    const std::vector<Board> boards = BoardsOfDump(Dump(kitchen));
    ASSERT_FALSE(boards.empty()) << "the kitchen has no boards";
    // A fitting's part record (a handle's) is a row of the parts export with a thickness of its own, its
    // material the catalogue text; the rows of boards name a board material of the drawing.
    std::set<std::string> boardNames;
    for (const Board& b : boards)
        boardNames.insert(b.material);
    const fs::path out = userDir() / "Road";
    RunRoad(kitchen, out);
    if (HasFatalFailure())
        return;

    // ---- the cutting list: every board once per piece, same sizes, material and edges ----
    const Table cutting = Sheet(out, kCuttingSheet);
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
        const Table edges = Sheet(out, total ? kEdgeTotalSheet : kEdgeSingleSheet);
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
    const Table boardsList = Sheet(out, kBoardsSheet);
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
        const Table parts = ParseDelimited(ReadFileBytes(out / kPartsFile), ';');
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
    const Table material = Sheet(out, kMaterialSheet);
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
                const double line = std::round(amount * (1 + Number(Cell(row, size_t(wasteC))) / 100) *
                                               Number(Cell(row, size_t(priceC))) * 100) / 100;
                EXPECT_NEAR(Number(Cell(row, size_t(lineC))), line, 0.0051) << "material line " << item;
                EXPECT_NEAR(Number(Cell(row, size_t(markedC))),
                            std::round(line * (1 + Number(Cell(row, size_t(markupC))) / 100) * 100) / 100, 0.0051)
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
                if (boardPrice.count(description))
                    EXPECT_EQ(Number(boardPrice[description]), Number(Cell(row, size_t(priceC))))
                        << "unit price of " << description << " in the boards list and the costing";
            }
        }
        EXPECT_GE(materialTotal, 0) << "no grand total in the material costing";
        EXPECT_GT(boardLines, 0) << "no board line in the material costing";
    }

    const Table labour = Sheet(out, kLabourSheet);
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
    const Table summary = Sheet(out, kSummarySheet);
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

// Reopening the drawing, regenerating every object of it ("reset all", saved) and running the road again
// (with the NC export) writes the same files, byte for byte. The lists show the day they were made; a
// second run on another day may differ in that cell only.
TEST_F(KitchenTruthTest, TheRoadRunTwiceOnTheDrawingWritesTheSameBytes)
{
    const fs::path kitchen = MakeKitchen();
    const fs::path first = userDir() / "First", second = userDir() / "Second";
    RunRoad(kitchen, first, true);
    if (HasFatalFailure())
        return;
    const fs::path regenerated = userDir() / "Kitchen-regenerated.lwd";
    {
        const fs::path script = userDir() / "regenerate.uiscript";
        WriteFileBytes(script, "reset all\n");
        HostOptions o = SampleJob(user());
        o.openDrawing = kitchen.string();
        o.actions = {ModuleAction::kLoad};
        o.uiScript = script.string();
        o.saveDrawing = regenerated.string();
        ASSERT_TRUE(Job(o, "regenerate"));
    }
    RunRoad(regenerated, second, true);
    if (HasFatalFailure())
        return;
    std::map<std::string, std::string> a, b;
    for (const auto& [folder, files] : {std::pair{first, &a}, std::pair{second, &b}})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                (*files)[fs::relative(entry.path(), folder).generic_string()] = ReadFileBytes(entry.path());
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](const auto& f) { return f.first.rfind("NC/", 0) == 0; }))
        << "the NC export wrote nothing";
    std::vector<std::string> names, otherNames;
    for (const auto& [name, bytes] : a)
        names.push_back(name);
    for (const auto& [name, bytes] : b)
        otherNames.push_back(name);
    EXPECT_EQ(names, otherNames);
    for (const auto& [name, bytes] : a) {
        if (!b.count(name))
            continue;
        if (bytes == b[name])
            continue;
        const fs::path file(name);
        const std::string csv = (file.parent_path() / file.stem()).generic_string() + ".csv";
        if (file.extension() == ".csv")
            EXPECT_EQ(WithoutDates(bytes), WithoutDates(b[name])) << name << " differs between the runs";
        else
            EXPECT_TRUE(file.extension() == ".xlsx" && a.count(csv) && a[csv] != b[csv])
                << name << " differs between the runs while its sheet shows the same";
    }
}

}  // namespace
