// The user job data/Costing.uiscript, run through lwhost as a user runs it: the sample kitchen opened,
// every cabinet selected, the silent costing and work instructions with the cost centre set "Standard",
// and the worksheets exported.

#include "HostFixture.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The exported CSV as cells (the sheets hold no quoted commas in the cells read here).
Rows ReadCsv(const fs::path& path)
{
    Rows rows;
    std::istringstream in(ReadFileBytes(path));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream fields(line);
        while (std::getline(fields, cell, ','))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Column c of the row whose first cell is the label.
double Figure(const Rows& rows, const std::string& label, size_t column)
{
    for (const auto& row : rows)
        if (!row.empty() && row[0] == label && row.size() > column)
            return std::stod(row[column]);
    ADD_FAILURE() << "no row " << label;
    return 0;
}

bool HasRow(const Rows& rows, const std::string& first)
{
    for (const auto& row : rows)
        for (const auto& cell : row)
            if (cell == first)
                return true;
    return false;
}

class CostingJobTest : public HostFixture {};

TEST_F(CostingJobTest, TheKitchenIsCostedAndGetsItsInstructions)
{
    const fs::path user = userDir() / "costing";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.actions = {ModuleAction::kLoad};
    run.uiScript = SampleFile("Costing.uiscript").string();
    run.uiLog = (userDir() / "costing.log").string();
    run.exportWorksheets = (userDir() / "Costing").string();
    std::ostringstream out2, err2;
    const int rc = RunHostJobApart(run, out2, err2);
    const std::string log = ReadFileBytes(run.uiLog);
    ASSERT_EQ(rc, 0) << err2.str() << out2.str() << log;
    EXPECT_EQ(log.find("Missing materials"), std::string::npos) << "warnings off: no dialog";

    const fs::path folder = userDir() / "Costing";
    for (const char* sheet : {"Costing (Material) - Kitchen", "Costing (Labor) - Kitchen",
                              "Costing (Summary) - Kitchen", "Costing (Statistics) - Kitchen",
                              "Instructions - Kitchen"}) {
        EXPECT_TRUE(fs::exists(folder / (std::string(sheet) + ".csv"))) << sheet << "\n" << log;
        EXPECT_TRUE(fs::exists(folder / (std::string(sheet) + ".xlsx"))) << sheet;
    }
    // The catalogue's fittings priced by the piece: 21 HI-110 hinges (each door on the count of its height:
    // two, three on Tall 1's upper door, four on each leaf of the wardrobe), eleven HG-128 handles (the
    // wardrobe's double door among them; Base 1's door carries its lock instead), the SL-500 runners of four drawers (a pair each).
    const Rows material = ReadCsv(folder / "Costing (Material) - Kitchen.csv");
    EXPECT_EQ(Figure(material, "HI-110", 2), 21);
    EXPECT_EQ(Figure(material, "HG-128", 2), 11);
    EXPECT_EQ(Figure(material, "SL-500", 2), 4);
    EXPECT_NEAR(Figure(material, "HI-110", 10), 55.13, 0.005) << "21 at 2.625, to the cent";
    const Rows labour = ReadCsv(folder / "Costing (Labor) - Kitchen.csv");
    // Sawing per part, assembly per unit (six cabinets and the worktop, which the tracker keeps as a unit
    // of its own), the drilling of all but the fronts. Sawing: one cut per board, 109 of them ("Tall 1"'s
    // right scribe, the worktop, and the wall door's four frame members, its panel and eight beads among
    // them); the bodies drawn for the runners are fittings, not sawn.
    EXPECT_EQ(Figure(labour, "Sawing", 7), 109);
    EXPECT_EQ(Figure(labour, "Assembly", 7), 7);
    EXPECT_TRUE(HasRow(labour, "Carcass drilling"));
    const Rows instructions = ReadCsv(folder / "Instructions - Kitchen.csv");
    EXPECT_TRUE(HasRow(instructions, "Processing time"));
    EXPECT_TRUE(HasRow(instructions, "Sawing"));
    EXPECT_FALSE(HasRow(instructions, "Assembly")) << "per-unit steps are no part's step";

    // The summary's sales price, computed by hand from the labour cost and the percentages it shows.
    const Rows summary = ReadCsv(folder / "Costing (Summary) - Kitchen.csv");
    auto round2 = [](double v) { return std::round(v * 100) / 100; };
    // The labour sheet rounds each cost centre's cost to the cent and adds those; the summary takes that
    // total.
    const double sheetTotal = labour.back().at(10).empty() ? 0 : std::stod(labour.back().at(10));
    size_t centres = 0;
    for (const auto& row : labour)
        if (row.size() > 10 && !row[0].empty() && row[0] != "Cost Center" && !row[10].empty())
            ++centres;
    EXPECT_EQ(centres, 4u);
    const double labourCost = Figure(summary, "Labor Purchase Cost", 2);
    EXPECT_DOUBLE_EQ(labourCost, sheetTotal);
    const double material9 = Figure(summary, "'= Total Material Cost", 2);
    const double manufacturing =
        material9 + labourCost + round2(labourCost * Figure(summary, "Labor Indirect Cost", 1) / 100);
    double net = manufacturing;
    for (const char* markup : {"Markup - Administration", "Markup - Sales", "Markup - Risk/Profit"})
        net += round2(manufacturing * Figure(summary, markup, 1) / 100);
    // The price before tax is the net cost and the deductions, each a shown amount: its percentage of that
    // price, rounded to the cent.
    const double percents =
        Figure(summary, "Cash Discount", 1) + Figure(summary, "Commision", 1) + Figure(summary, "Discount", 1);
    double exclTax = net;
    for (const char* deduction : {"Cash Discount", "Commision", "Discount"})
        exclTax += round2(net * Figure(summary, deduction, 1) / (100 - percents));
    const double sales = exclTax + round2(exclTax * Figure(summary, "VAT/Sales Tax:", 1) / 100);
    EXPECT_GT(sales, 0);
    EXPECT_NEAR(Figure(summary, "Total Sales Price", 2), sales, 0.006);
    EXPECT_EQ(Figure(summary, "No. Units", 2), 7);
}


// data/CostingDialog.uiscript: the costing command through its settings dialog.
TEST_F(CostingJobTest, TheCostingDialogBuildsEverySheet)
{
    const fs::path user = userDir() / "costing";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.commands = {"Costing"};
    run.uiScript = SampleFile("CostingDialog.uiscript").string();
    run.uiLog = (userDir() / "costing-dialog.log").string();
    run.exportWorksheets = (userDir() / "CostingDialog").string();
    std::ostringstream out, err;
    const int rc = RunHostJobApart(run, out, err);
    const std::string log = ReadFileBytes(run.uiLog);
    ASSERT_EQ(rc, 0) << err.str() << out.str() << log;
    const fs::path folder = userDir() / "CostingDialog";
    for (const char* sheet : {"Costing (Material) - Kitchen", "Costing (Labor) - Kitchen",
                              "Costing (Summary) - Kitchen", "Costing (Statistics) - Kitchen"})
        EXPECT_TRUE(fs::exists(folder / (std::string(sheet) + ".csv"))) << sheet << "\n" << log;
    const Rows statistics = ReadCsv(folder / "Costing (Statistics) - Kitchen.csv");
    EXPECT_TRUE(HasRow(statistics, "Doors quantity")) << log;
    EXPECT_TRUE(HasRow(statistics, "Sliders"));
}

TEST_F(CostingJobTest, AllDocumentsMakesEveryDocumentInOneRun)
{
    const fs::path user = userDir() / "costing";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.commands = {"AllDocuments"};
    run.uiScript = SampleFile("AllDocuments.uiscript").string();
    run.uiLog = (userDir() / "all-documents.log").string();
    run.exportWorksheets = (userDir() / "AllDocuments").string();
    std::ostringstream out, err;
    const int rc = RunHostJobApart(run, out, err);
    const std::string log = ReadFileBytes(run.uiLog);
    ASSERT_EQ(rc, 0) << err.str() << out.str() << log;
    const fs::path folder = userDir() / "AllDocuments";
    for (const char* sheet :
         {"Costing (Material) - Kitchen", "Costing (Labor) - Kitchen", "Costing (Summary) - Kitchen",
          "Costing (Statistics) - Kitchen", "Instructions - Kitchen", "List (Cutting List) - Kitchen",
          "List (Boards) - Kitchen", "List (Covering) - Kitchen", "List (Functional Hardware) - Kitchen",
          "List (Edging - Single) - Kitchen", "List (Edging - Total) - Kitchen", "List (Unit) - Kitchen",
          "List (Materials Required) - Kitchen"})
        EXPECT_TRUE(fs::exists(folder / (std::string(sheet) + ".csv"))) << sheet << "\n" << log;
    EXPECT_EQ(log.find("Missing materials"), std::string::npos) << "the costing warns of nothing";
    const std::string settings = ReadFileBytes(user / "lw" / "Data" / "Dialogs" / "dP_AllDocuments.txt");
    EXPECT_NE(settings.find("CreateQuote:0\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("CostingBasis:Standard\r\n"), std::string::npos);
}

}  // namespace
