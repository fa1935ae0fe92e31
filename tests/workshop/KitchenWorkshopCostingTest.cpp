// The kitchen road's costing and work instructions as a workshop checks them by hand: every total of a
// sheet from its rows as shown, the summary from the material and labour sheets to the cent, the key
// figures from the cabinets of the drawing, and the instructions' times against the labour sheet, with no
// cost centre charged to a part its allocation leaves out.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "KitchenRoad.h"
#include "RoadOutputs.h"

namespace fs = std::filesystem;
using namespace road;

namespace {

// To the cent as a spreadsheet's ROUND: the cents as 15 significant digits write them, a half up.
double Cents(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v * 100);
    return std::round(std::strtod(text, nullptr)) / 100;
}

// Two shown amounts the same to the cent.
bool SameCents(double a, double b) { return std::fabs(a - b) < 0.0051; }

Table ReadSheet(const fs::path& file) { return ParseDelimited(ReadFileBytes(file), ','); }

// The figure in column C of the summary row with the label.
double SummaryFigure(const Table& summary, const std::string& label, size_t column = 2)
{
    const int r = FindRow(summary, {label});
    if (r < 0) {
        ADD_FAILURE() << "no summary row " << label;
        return 0;
    }
    return Number(Cell(summary[size_t(r)], column));
}

struct Cabinet {
    std::string name;
    double width = 0, height = 0, depth = 0;
};

// The cabinets of a drawing dump: the records of the cabinet format (name, width, height, depth).
std::vector<Cabinet> CabinetsOfDump(const std::string& dump)
{
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("#([0-9]+) format \"LW KM PIO\"")))
        return {};
    const std::string field = "=\"([^\"]*)\"";
    const std::regex record(" record of=#" + m[1].str() + " 1" + field + " 2" + field + " 3" + field + " 4" + field);
    std::vector<Cabinet> cabinets;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record); it != std::sregex_iterator(); ++it)
        cabinets.push_back({(*it)[1], Number((*it)[2]), Number((*it)[3]), Number((*it)[4])});
    return cabinets;
}

// The worktops of a drawing dump (their board's part kind 72), each a unit of the costing as wide as its
// board is long, as high as it is thick and as deep as it is wide (the sample's runs along x).
std::vector<Cabinet> WorktopsOfDump(const std::string& dump)
{
    std::vector<Cabinet> worktops;
    for (const Board& b : RecordsOfDump(dump))
        if (b.kind == 72)
            worktops.push_back({b.material, b.length, b.thickness, b.width});
    return worktops;
}

// One cost centre of the labour sheet.
struct CostCentre {
    std::string name, group;
    double setup = 0, totalMinutes = 0;
    std::string totalText;
};

// One entry of the work instructions: the part and its steps' shown times by cost centre.
struct Instruction {
    std::string name, group, sizes;
    std::string processing;
    std::map<std::string, std::string> steps;
    std::string Label() const { return name + " (" + group + ", " + sizes + ")"; }
};

std::vector<Instruction> ReadInstructions(const Table& sheet)
{
    std::vector<Instruction> entries;
    const int head = FindRow(sheet, {"Name", "Processing time"});
    if (head < 0)
        return entries;
    const int groupC = Column(sheet[size_t(head)], "Part");
    for (size_t r = size_t(head) + 2; r < sheet.size(); ++r) {
        const Row& row = sheet[r];
        // A part of no material (a frame's bead) has no name: its quantity tells it from a step.
        if (!Cell(row, 0).empty() || (Cell(row, 1).empty() && !Cell(row, 2).empty())) {
            Instruction e;
            e.name = Cell(row, 0);
            e.group = groupC < 0 ? std::string() : Cell(row, size_t(groupC));
            e.sizes = Cell(row, 3) + " x " + Cell(row, 4) + " x " + Cell(row, 5);
            e.processing = Cell(row, 6);
            entries.push_back(e);
        } else if (!entries.empty() && !Cell(row, 1).empty()) {
            entries.back().steps[Cell(row, 1)] = Cell(row, 2);
        }
    }
    return entries;
}

// The members of a sample unit group file; the name alone when there is no such file.
std::set<std::string> GroupMembers(const std::string& name)
{
    const fs::path file = SourceDir() / "data/lindwerk/lw/LW Resources/Settings/Virtual Unit Groups" /
                          (name + ".txt");
    std::set<std::string> members;
    if (!fs::exists(file))
        return {name};
    std::istringstream in(ReadFileBytes(file));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            members.insert(line);
    }
    return members;
}

// Whether a cost centre's allocation group takes parts of the construction group.
bool GroupTakes(const std::string& allocation, const std::string& partGroup)
{
    if (allocation == "All Unit parts")
        return true;
    const std::string except = "All except ";
    if (allocation.rfind(except, 0) == 0)
        return GroupMembers(allocation.substr(except.size())).count(partGroup) == 0;
    return GroupMembers(allocation).count(partGroup) != 0;
}

}  // namespace

TEST(KitchenWorkshopCostingTest, TheCostingSheetsAgreeAndTheInstructionsChargeWhatTheLabourSheetCharges)
{
    const fs::path out = FixtureFolder("Kitchen");
    const fs::path costing = out / "Costing";
    const Table material = ReadSheet(costing / "Costing (Material) - Kitchen.csv");
    const Table labour = ReadSheet(costing / "Costing (Labor) - Kitchen.csv");
    const Table summary = ReadSheet(costing / "Costing (Summary) - Kitchen.csv");
    const Table instructionSheet = ReadSheet(costing / "Instructions - Kitchen.csv");
    const std::vector<Cabinet> cabinets = CabinetsOfDump(ReadFileBytes(out / "Kitchen-dump.txt"));
    ASSERT_EQ(cabinets.size(), 6u) << "the sample kitchen's cabinets";
    // The tracker keeps a worktop as a unit of its own: the key figures count it beside the cabinets.
    std::vector<Cabinet> units = cabinets;
    for (const Cabinet& w : WorktopsOfDump(ReadFileBytes(out / "Kitchen-dump.txt")))
        units.push_back(w);
    ASSERT_EQ(units.size(), 7u) << "the sample kitchen's cabinets and its worktop";

    // Material: each line's total from its amount incl. waste and price, its total price from that and
    // its markup, each section's subtotal from its lines, the grand total from the subtotals; all as shown.
    const int mh = FindRow(material, {"Item", "Total / Amount", "Total Price"});
    ASSERT_GE(mh, 0);
    double sectionLines = 0, sectionMarked = 0, subtotals = 0, subtotalsMarked = 0, grand = -1, grandMarked = -1;
    for (size_t r = size_t(mh) + 1; r < material.size(); ++r) {
        const Row& row = material[r];
        if (IsBlank(row))
            continue;
        const std::string item = Cell(row, 0);
        if (Cell(row, 7) == "Sum Total:") {
            grand = Number(Cell(row, 8)), grandMarked = Number(Cell(row, 10));
        } else if (item.empty() && Cell(row, 8).empty()) {
            continue;  // a note under the lines (an edge band's allowance)
        } else if (item.empty()) {
            EXPECT_TRUE(SameCents(Number(Cell(row, 8)), sectionLines)) << "material subtotal in row " << r + 1;
            EXPECT_TRUE(SameCents(Number(Cell(row, 10)), sectionMarked)) << "material subtotal price in row " << r + 1;
            subtotals += Number(Cell(row, 8)), subtotalsMarked += Number(Cell(row, 10));
            sectionLines = sectionMarked = 0;
        } else if (!Cell(row, 7).empty()) {
            const double line = Number(Cell(row, 8)), marked = Number(Cell(row, 10));
            EXPECT_TRUE(SameCents(line, Cents(Number(Cell(row, 5)) * Number(Cell(row, 7)))))
                << "material line " << item << ": " << line;
            EXPECT_TRUE(SameCents(marked, Cents(line * (1 + Number(Cell(row, 9)) / 100))))
                << "material line " << item << ": " << line << " with " << Cell(row, 9) << " % shows " << marked;
            sectionLines += line, sectionMarked += marked;
        }
    }
    EXPECT_TRUE(SameCents(grand, subtotals)) << "material grand total";
    EXPECT_TRUE(SameCents(grandMarked, subtotalsMarked)) << "material grand total price";

    // Labour: each cost centre's minutes and cost from its cells, the total from its rows; the time total
    // is in hours and says so.
    const int lh = FindRow(labour, {"Cost Center", "Cost Total"});
    ASSERT_GE(lh, 0);
    std::vector<CostCentre> centres;
    double labourRows = 0, minutes = 0;
    for (size_t r = size_t(lh) + 1; r < labour.size(); ++r) {
        const Row& row = labour[r];
        if (IsBlank(row))
            continue;
        if (Cell(row, 0).empty()) {
            EXPECT_TRUE(SameCents(Number(Cell(row, 10)), labourRows)) << "labour total";
            EXPECT_EQ(Cell(row, 7), "Time Total (h):");
            EXPECT_TRUE(Shows(Cell(row, 8), minutes / 60))
                << "labour hours " << Cell(row, 8) << " of " << minutes << " min";
            continue;
        }
        CostCentre c{Cell(row, 0), Cell(row, 12), Number(Cell(row, 1)), Number(Cell(row, 8)), Cell(row, 8)};
        const double expected = c.setup + Number(Cell(row, 2)) * Number(Cell(row, 7)) +
                                Number(Cell(row, 3)) * Number(Cell(row, 5));
        // From the shown parts and amounts, each rounded by up to half its step.
        const double rounding =
            Number(Cell(row, 2)) * HalfStep(Cell(row, 7)) + Number(Cell(row, 3)) * HalfStep(Cell(row, 5));
        EXPECT_LE(std::fabs(Number(c.totalText) - expected), HalfStep(c.totalText) + rounding + 1e-9)
            << "labour minutes of " << c.name << ": " << c.totalText << " against " << expected;
        // The cost comes from the unrounded minutes: the shown minutes leave it open by their half step.
        EXPECT_LE(std::fabs(Number(Cell(row, 10)) - c.totalMinutes * Number(Cell(row, 9)) / 60),
                  HalfStep(c.totalText) * Number(Cell(row, 9)) / 60 + 0.0051)
            << "labour cost of " << c.name;
        labourRows += Number(Cell(row, 10));
        minutes += c.totalMinutes;
        if (Cell(row, 11) != "per unit")
            centres.push_back(c);
    }
    ASSERT_FALSE(centres.empty());

    // Summary: the purchase costs are the sheets' totals; each amount from the rows above it and its
    // percentage, to the cent as shown.
    const auto figure = [&summary](const std::string& label) { return SummaryFigure(summary, label); };
    const auto percent = [&summary](const std::string& label) { return SummaryFigure(summary, label, 1); };
    EXPECT_DOUBLE_EQ(figure("Material Purchase Cost"), grand);
    EXPECT_DOUBLE_EQ(figure("'= Total Material Cost"), grandMarked);
    EXPECT_DOUBLE_EQ(figure("Labor Purchase Cost"), labourRows) << "the labour sheet's total";
    // A share is its percentage of the base as shown, rounded to the cent.
    const auto share = [&](const std::string& label, const std::string& base) {
        EXPECT_TRUE(SameCents(figure(label), Cents(figure(base) * percent(label) / 100)))
            << label << " " << percent(label) << " % of " << base << ": " << figure(label);
    };
    const auto sum = [&](const std::string& total, const std::vector<std::string>& terms) {
        double s = 0;
        for (const std::string& t : terms)
            s += figure(t);
        EXPECT_TRUE(SameCents(figure(total), s)) << total;
    };
    sum("'= Total Material Cost", {"Material Purchase Cost", "Material Indirect Cost"});
    share("Labor Indirect Cost", "Labor Purchase Cost");
    sum("'= Total Labor Cost", {"Labor Purchase Cost", "Labor Indirect Cost"});
    sum("Manufacturing Cost", {"'= Total Material Cost", "'= Total Labor Cost"});
    for (const char* markup : {"Markup - Administration", "Markup - Sales", "Markup - Risk/Profit"})
        share(markup, "Manufacturing Cost");
    sum("Net Cost", {"Manufacturing Cost", "Markup - Administration", "Markup - Sales", "Markup - Risk/Profit",
                     "Extra Cost", "Packaging/Transport"});
    sum("Total excl. VAT/Sales Tax", {"Net Cost", "Cash Discount", "Commision", "Discount"});
    share("VAT/Sales Tax:", "Total excl. VAT/Sales Tax");
    sum("Total Sales Price", {"Total excl. VAT/Sales Tax", "VAT/Sales Tax:"});

    // Key figures from the cabinets; a height or depth the cabinets do not share is 0 with its note, and
    // the "net cost" figures name the total they divide.
    double length = 0, frontArea = 0, planArea = 0;
    bool sameHeight = true, sameDepth = true;
    for (const Cabinet& c : units) {
        EXPECT_GT(c.width * c.height * c.depth, 0) << "unit " << c.name;
        length += c.width / 1000, frontArea += c.width * c.height / 1e6, planArea += c.width * c.depth / 1e6;
        sameHeight = sameHeight && c.height == units[0].height;
        sameDepth = sameDepth && c.depth == units[0].depth;
    }
    EXPECT_EQ(figure("No. Units"), double(units.size()));
    EXPECT_TRUE(Shows(Cell(summary[size_t(FindRow(summary, {"Front Length"}))], 2), length));
    EXPECT_TRUE(Shows(Cell(summary[size_t(FindRow(summary, {"Front Area"}))], 2), frontArea));
    EXPECT_TRUE(Shows(Cell(summary[size_t(FindRow(summary, {"Plan Area"}))], 2), planArea));
    for (const auto& [label, same, value, note] :
         {std::tuple{"Front Height", sameHeight, cabinets[0].height / 1000, "(units of different heights)"},
          std::tuple{"Unit Depth", sameDepth, cabinets[0].depth / 1000, "(units of different depths)"}}) {
        const Row& row = summary[size_t(FindRow(summary, {label}))];
        if (same)
            EXPECT_TRUE(Shows(Cell(row, 2), value) && Number(Cell(row, 2)) > 0) << label;
        else
            EXPECT_TRUE(Number(Cell(row, 2)) == 0 && Cell(row, 3) == note)
                << label << ": " << Cell(row, 2) << " " << Cell(row, 3);
    }
    const double exclTax = figure("Total excl. VAT/Sales Tax");
    for (const auto& [label, divisor] : {std::pair{"Net Cost m2 Front Area", frontArea},
                                         std::pair{"Net Cost m2 Plan Area", planArea},
                                         std::pair{"Net Cost / m Front", length},
                                         std::pair{"Net Cost / Unit", double(units.size())}}) {
        const Row& row = summary[size_t(FindRow(summary, {label}))];
        // The sheet divides the total as shown.
        EXPECT_TRUE(SameCents(Number(Cell(row, 2)), Cents(exclTax / divisor))) << label << ": " << Cell(row, 2);
        EXPECT_EQ(Cell(row, 3), "(from Total excl. VAT/Sales Tax)") << label;
    }

    // Instructions: a step appears only on parts its cost centre's group takes; each step is timed on its
    // part as its own run, with the cost centre's tool set-up, so the steps of all parts less the set-ups
    // of all but one run add up to the labour sheet's minutes.
    const std::vector<Instruction> entries = ReadInstructions(instructionSheet);
    ASSERT_FALSE(entries.empty());
    std::map<std::string, double> stepMinutes, runs, slack;
    for (const Instruction& e : entries) {
        // The tracker keeps no construction group for a worktop's board.
        const bool worktop = std::any_of(units.begin() + long(cabinets.size()), units.end(),
                                         [&](const Cabinet& w) { return w.name == e.name; });
        EXPECT_NE(e.group.empty(), !worktop) << "instruction " << e.Label() << " names no part";
        double processing = 0;
        for (const auto& [centre, time] : e.steps) {
            processing += Number(time);
            stepMinutes[centre] += Number(time);
            slack[centre] += HalfStep(time);
            runs[centre] += Number(time) > 0 ? 1 : 0;
        }
        EXPECT_TRUE(std::fabs(Number(e.processing) - processing) < 0.0051 * double(e.steps.size() + 1))
            << "processing time of " << e.Label();
        for (const CostCentre& c : centres) {
            const auto step = e.steps.find(c.name);
            if (!GroupTakes(c.group, e.group))
                EXPECT_TRUE(step == e.steps.end() || Number(step->second) == 0)
                    << c.name << " (" << c.group << ") charged to " << e.Label() << ": " << step->second;
            else
                EXPECT_TRUE(step != e.steps.end()) << c.name << " missing on " << e.Label();
        }
    }
    for (const CostCentre& c : centres) {
        const double adjusted = stepMinutes[c.name] - c.setup * (runs[c.name] - 1);
        EXPECT_NEAR(adjusted, c.totalMinutes, slack[c.name] + HalfStep(c.totalText) + 1e-6)
            << c.name << ": the instructions' " << stepMinutes[c.name] << " min in " << runs[c.name]
            << " runs against the labour sheet's " << c.totalText;
    }
}
