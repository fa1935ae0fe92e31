// The costing's labour and summary sheets, the work instructions and the costing builder.
#include "DatabaseFixture.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cabinet/object/Kostenstelle.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/DataTracker.h"
#include "host/document/WorksheetExport.h"
#include "model/submodels/SheetFigures.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "lists/production/AnweisungenInfoListe.h"
#include "lists/costing/CostingBuilder.h"
#include "lists/costing/CostingSettings.h"
#include "lists/costing/CostingStatistics.h"
#include "lists/costing/CostingSummarySheet.h"
#include "lists/cutting/ListSettings.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"
#include "lists/production/ProductionListBuilders.h"
#include "lists/production/ProductionListCommands.h"
#include "lists/production/ZeitInfoListe.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "model/materials/MaterialInfoListen.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/GenericTeil.h"
#include "model/partlists/TeileListe.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace fs = std::filesystem;

namespace {

// Checks the costing from single labour lines up to the finished sheets, with the work
// instructions, the statistics and the all-documents settings. Most tests fill lists of units,
// parts or cost centres by hand, let a sheet class lay them out in a ListTable and compare its
// cell texts. Where the arithmetic matters, the table is written as a worksheet and the host's
// calculated values are compared. The builder test goes further: it places cabinets in the
// drawing, enters the same ids in the data tracker, and looks at which sheets come out.
class CostingTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fs::create_directories(dataDir() / "Settings" / "Virtual Unit Groups");
        fs::create_directories(dataDir() / "Settings" / "Cost Centers");
    }

    // The name without its ending is what a costing gives as its basis: "Shop" here stands for
    // Shop.txt and for settings.basis "Shop".
    fs::path CostFile(const std::string& name) { return dataDir() / "Settings" / "Cost Centers" / (name + ".txt"); }

    // All parts share the article PB-19, so they differ only by name, sizes, quantity and group.
    // The sizes run length, width, depth, unlike UnitEntry, which takes width, height, depth. The
    // new object is handed to a list by the caller.
    static GenericTeil* Part(const char* name, double length, double width, double depth, int32_t quantity,
                             const char* group = "")
    {
        GenericTeilRecord r;
        r.description = name;
        r.itemId = "PB-19";
        r.length = length;
        r.width = width;
        r.depth = depth;
        r.quantity = quantity;
        r.unitGroupName = group;
        return new GenericTeil(r);
    }
    static GenericTeil* UnitEntry(const char* name, double width, double height, double depth, int32_t count)
    {
        auto* unit = new GenericTeil(name, width, height, depth, "", "", "", "", "", 0, 0, "", 0, 0, 0, 0, 0, 0, 0);
        // The constructor is given zeros for its counts, so the number of equal units has to be
        // set separately.
        unit->SetQuantity(count);
        return unit;
    }

    // Writes the table as a worksheet and answers its handle.
    MCObjectHandle Sheet(const ListTable& table)
    {
        // A failed write is reported but does not end the test, so callers check the handle before
        // they read values. The sheet is found again by the table's name, so tables written in one
        // test need different names.
        EXPECT_TRUE(WriteListTableToWorksheet(table));
        return Host().Document().GetNamedObject(table.GetName());
    }
    // Rows and columns count from 1 here, as in the formulas, but from 0 in a ListTable. Table
    // cell 8, 8 is therefore I9 in a formula and Value(sheet, 9, 9) here.
    WorksheetValue Value(MCObjectHandle sheet, int32_t row, int32_t column)
    {
        return Host().Document().GetWorksheetCellValue(sheet, row, column);
    }

    MCObjectHandle Place(const char* id)
    {
        auto& d = host().drawing();
        // A test may place several cabinets, and the type is registered only for the first.
        if (!d.IsPluginTypeRegistered("LW KM PIO"))
            d.RegisterPluginType("LW KM PIO", {}, nullptr);
        MCObjectHandle h = d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
        CabinetUnit unit;
        // The id is the only thing the object's records are given here; name, sizes and board come
        // from the tracker, where Unit enters them under the same id.
        unit.GetCarcassRecord()->SetUnitId(id);
        unit.WriteRecords(nullptr, CADObject(h));
        return h;
    }
    // A tracked cabinet with one board.
    void Unit(const char* id, const char* unitName, double width)
    {
        // All fields are set under the same id and 0, so one entry describes both the cabinet and
        // its single board. The document id ties it to the current document.
        fTracker->SetText(id, 0, "part_documentid", GetCurrentDocumentUUID());
        fTracker->SetText(id, 0, "part_type", "LW KM PIO");
        fTracker->SetText(id, 0, "unit_unitname", unitName);
        fTracker->SetReal(id, 0, "unit_unitwidth", width);
        fTracker->SetReal(id, 0, "unit_unitheight", 720);
        fTracker->SetReal(id, 0, "unit_unitdepth", 560);
        fTracker->SetText(id, 0, "unit_unitid", id);
        fTracker->SetText(id, 0, "part_itemid", "PB-19");
        fTracker->SetText(id, 0, "part_description", "Side");
        fTracker->SetReal(id, 0, "part_length", 720);
        fTracker->SetReal(id, 0, "part_width", 560);
        fTracker->SetReal(id, 0, "part_depth", 19);
        fTracker->SetInt(id, 0, "part_boardcount", 1);
        fTracker->SetInt(id, 0, "part_unitgroup", 1);
        fTracker->SetText(id, 0, "part_unitgroupname", "Sides");
    }
    std::vector<std::string> Sheets()
    {
        // The names stay in the order the document gives them, and the builder test compares that
        // order too.
        std::vector<std::string> names;
        for (MCObjectHandle h : Host().Document().GetWorksheets())
            names.push_back(Host().Document().GetObjectName(h).bytes());
        return names;
    }

    // Null until a test attaches the tracker, which has to happen before the first call of Unit.
    std::shared_ptr<DataTracker> fTracker;
};

// ---------------------------------------------------------------------------------------------------
// Labour

TEST_F(CostingTest, LabourLineCostAndItsFormulas)
{
    ZeitInfoListe times;
    times.Append(new ZeitInfo("Saw", "piece", "parts", "All Unit parts", 10, 0.5, 2, 20, 60, 8));
    times.Append(new ZeitInfo("Idle", "piece", "parts", "All Unit parts", 10, 0.5, 2, 0, 60, 8));  // no amount
    times.Append(new ZeitInfo("None", "piece", "parts", "All Unit parts", 10, 0.5, 2, 20, 60, 0));  // no parts
    // Only the first line counts: 10 set-up + 0.5 for each of 8 parts + 2 for each of 20 pieces =
    // 54 minutes, which at 60 an hour costs 54. A line without amount or without parts costs
    // nothing, not even its set-up.
    EXPECT_DOUBLE_EQ(times.GetLaborCost(), 54);

    WorkshopPreferences prefs;
    LaborCostingSheet writer("P1", "Customer", "Job", "1");
    ListTable table;
    // The last argument decides whether inactive lines are shown. With false, one of the three
    // lines is left.
    writer.BuildSheet(table, times, prefs, "Kitchen", "", true, true, false);
    EXPECT_EQ(table.GetName().bytes(), "Costing (Labor) - Kitchen");
    ASSERT_EQ(table.GetRowCount(), 11);  // title, four job rows, three heads, one line, blank, sum
    EXPECT_EQ(table.GetCellText(8, 8).bytes(), "=B9+(C9*H9)+(D9*F9)");
    // Each line's cost is rounded to cents by itself, so the total adds rounded amounts. That is
    // why the summary must not take the unrounded labour cost.
    EXPECT_EQ(table.GetCellText(8, 10).bytes(), "=ROUND((I9*J9/60)*100)/100");
    EXPECT_EQ(table.GetCellText(10, 8).bytes(), "=SUM(I9..I9)/60");
    EXPECT_EQ(table.GetCellText(10, 7).bytes(), "Time Total (h):") << "hours under a column of minutes";
    // Times show in minutes with two decimals, their total in hours.
    const struct {
        int32_t row, column;
        const char* trailer;
        int16_t accuracy;
    } formats[] = {{8, 1, " min", 2}, {8, 2, " min", 2}, {8, 3, " min", 2}, {10, 8, " h", 2}};
    for (const auto& f : formats) {
        EXPECT_EQ(f.trailer, table.GetCellTrailer(f.row, f.column).bytes()) << f.row << "," << f.column;
        EXPECT_EQ(f.accuracy, table.GetCell(f.row, f.column).numberAccuracy) << f.row << "," << f.column;
    }
    const MCObjectHandle sheet = Sheet(table);
    ASSERT_NE(sheet, nullptr);
    // The first value is the line's 54 minutes, the other two are its cost in K9 and the total in
    // K11, all calculated by the host from the formulas above.
    EXPECT_DOUBLE_EQ(Value(sheet, 9, 9).number, 54);
    EXPECT_DOUBLE_EQ(Value(sheet, 9, 11).number, 54.00);
    EXPECT_DOUBLE_EQ(Value(sheet, 11, 11).number, 54.00);

    // Shown all: the inactive lines too, with time 0.
    ListTable all;
    LaborCostingSheet().BuildSheet(all, times, prefs, "All", "", true, true, true);
    // Two more rows than before: eight rows above, three lines, a blank row and the sum. An
    // inactive line gets a plain 0 as its time in place of the formula, which would have counted
    // its set-up.
    EXPECT_EQ(all.GetRowCount(), 13);
    EXPECT_EQ(all.GetCellText(9, 8).bytes(), "0");
    EXPECT_EQ(all.GetCellText(12, 10).bytes(), "=SUM(K9..K11)");

    // No active line: title, four job rows, three heads, a blank row and the sum over no rows.
    ZeitInfoListe idle;
    idle.Append(new ZeitInfo("Idle", "piece", "parts", "", 10, 0.5, 2, 0, 60, 8));
    ListTable empty;
    LaborCostingSheet().BuildSheet(empty, idle, prefs, "Empty", "", true, true, false);
    ASSERT_EQ(empty.GetRowCount(), 10);
    // Without lines the range ends one row before it starts, because its end is worked out from
    // the number of lines: the first line would be row 9, so the last is row 8.
    EXPECT_EQ(empty.GetCellText(9, 8).bytes(), "=SUM(I9..I8)/60");
    EXPECT_EQ(empty.GetCellText(9, 10).bytes(), "=SUM(K9..K8)");
    EXPECT_EQ(empty.GetCellText(6, 0).bytes(), "Cost Center");
}

// Each row of the labour sheet in its font: the column heads bold in the head font, every line, the blank
// row that ends them and the sum row plain in the list font, the formula cells italic.
TEST_F(CostingTest, LabourRowsTakeTheirFontsAndStyles)
{
    ZeitInfoListe times;
    times.Append(new ZeitInfo("Saw", "piece", "parts", "All Unit parts", 10, 0.5, 2, 20, 60, 8));
    times.Append(new ZeitInfo("Edge", "m", "parts", "All Unit parts", 5, 0.2, 1, 4, 50, 6));
    WorkshopPreferences prefs;
    // Two sizes that differ from each other and from the title's 12, so a row that takes the wrong
    // font shows up in the comparison.
    prefs.SetListFontSize(11);
    prefs.SetColumnHeaderFontSize(13);
    ListTable table;
    LaborCostingSheet().BuildSheet(table, times, prefs, "Kitchen", "", true, true, false);
    ASSERT_EQ(12, table.GetRowCount()) << "title, four job rows, three heads, two lines, blank, sum";
    // Font/size/style of each row's cells; one entry stands for a row whose thirteen cells are alike.
    const auto row = [](const std::string& all, const std::string& i = "", const std::string& k = "") {
        std::string r;
        for (int column = 0; column < LaborCostingSheet::kColumnCount; ++column)
            r += (column ? " " : "") + (column == 8 && !i.empty() ? i : column == 10 && !k.empty() ? k : all);
        return r;
    };
    const std::string expected[12] = {
        row("1/12/1"),  row("1/13/1"),  row("1/13/1"),  row("1/13/1"),
        row("1/13/1"),  row("-1/13/1"), row("-1/13/1"), row("-1/13/1"),
        row("-1/11/0", "-1/11/2", "-1/11/2"), row("-1/11/0", "-1/11/2", "-1/11/2"),
        row("-1/11/0"), row("-1/11/0", "-1/11/2", "-1/11/2"),
    };
    // Each row is compared as one text, so a failure shows all its cells at once.
    for (int32_t r = 0; r < table.GetRowCount(); ++r) {
        std::string cells;
        for (int32_t column = 0; column < LaborCostingSheet::kColumnCount; ++column)
            cells += (column ? " " : "") + std::to_string(table.GetCellFontIndex(r, column)) + "/" +
                     std::to_string(table.GetCellTextSize(r, column)) + "/" +
                     std::to_string(table.GetCellTextStyle(r, column));
        EXPECT_EQ(expected[r], cells) << "row " << r;
    }
}

TEST_F(CostingTest, TheSummaryTakesTheLabourCostAsItsSheetTotalsIt)
{
    // Three lines of 0.4 cents each: the sheet rounds every line to 0.00, a sum at full precision is a cent.
    ZeitInfoListe times;
    for (const char* name : {"A", "B", "C"})
        times.Append(new ZeitInfo(name, "piece", "parts", "All Unit parts", 0, 0, 1, 0.004, 60, 1));
    times.Append(new ZeitInfo("Saw", "piece", "parts", "All Unit parts", 10, 0.5, 2, 20, 60, 8));
    // At full precision the three small lines add 3 x 0.004 = 0.012 to the 54 of the saw, which
    // would show as 54.01. The sheet rounds each of them to 0.00 first and totals 54.
    EXPECT_NEAR(times.GetLaborCost(), 54.012, 1e-9);
    WorkshopPreferences prefs;
    ListTable table;
    LaborCostingSheet().BuildSheet(table, times, prefs, "Kitchen", "", true, true, false);
    const MCObjectHandle sheet = Sheet(table);
    ASSERT_NE(sheet, nullptr);
    // The sum is the table's last row, and since the sheet counts from 1, the row count is also
    // its row number.
    const double sheetTotal = Value(sheet, table.GetRowCount(), 11).number;
    EXPECT_DOUBLE_EQ(sheetTotal, 54);
    EXPECT_DOUBLE_EQ(times.GetSheetLaborCost(), sheetTotal);
    TeileListe units;
    units.Append(UnitEntry("A", 600, 720, 560, 1));
    CostingTotals totals;
    // The summary has to start from the amount the labour sheet shows, or the two sheets of one
    // costing would differ by cents.
    totals.Compute(units, MaterialInfoListen(), times);
    EXPECT_DOUBLE_EQ(totals.GetLaborCost(), sheetTotal);
}

TEST_F(CostingTest, LabourFillMeasuresButKeepsTheBeadCentres)
{
    TeileListe parts, units;
    parts.Append(Part("Side", 720, 560, 19, 2));
    parts.Append(Part("Shelf", 560, 500, 19, 1));
    KostenstellenListe centres("Shop");
    // The two bead groups are written in different case and both have to be recognised.
    for (const char* group : {"All Unit parts", "front bead", "BACK BEAD"}) {
        auto* centre = new Kostenstelle("Saw", 10, 0.5, 60, 2, "piece", "parts", group);
        // Filling adds to this amount and does not replace it: the first centre gets the 2 sides
        // and 1 shelf on top and ends at 7. The bead centres are not measured from the parts and
        // stay at 4.
        centre->AddElementCount(4);  // as if read with an amount
        centres.Append(centre);
    }
    ZeitInfoListe times;
    times.Fill(centres, parts, units, VirtuelleBaugruppenListe());
    ASSERT_EQ(times.GetCount(), 3u);
    EXPECT_EQ(times.GetAt(0)->GetPartCount(), 4 + 3);
    EXPECT_EQ(times.GetAt(0)->GetAmount(), 4 + 3);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(times.GetAt(i)->GetPartCount(), 4) << i;
        EXPECT_EQ(times.GetAt(i)->GetAmount(), 4) << i;
    }
    EXPECT_EQ(times.GetAt(0)->GetAllocation().bytes(), "parts");
    EXPECT_EQ(times.GetAt(0)->GetShopRate(), 60);
}

// ---------------------------------------------------------------------------------------------------
// Summary

TEST_F(CostingTest, KeyFiguresCountEveryUnitOfAnEntry)
{
    // Three cabinets in two entries: front length 600 + 2 x 400 = 1400 mm, front area 1.4 x 0.72 =
    // 1.008 m2, plan area 0.6 x 0.56 + 2 x 0.4 x 0.58 = 0.8 m2. The height 720 is shared and kept,
    // while the depths 560 and 580 differ and give 0.
    TeileListe units;
    units.Append(UnitEntry("A", 600, 720, 560, 1));
    units.Append(UnitEntry("B", 400, 720, 580, 2));
    const MaterialInfoListen lines;
    const ZeitInfoListe times;
    CostingTotals metric;
    metric.Compute(units, lines, times);
    EXPECT_TRUE(metric.IsMetric());
    EXPECT_EQ(metric.GetUnitCount(), 3);
    EXPECT_NEAR(metric.GetFrontLength(), 1.4, 1e-12);
    EXPECT_NEAR(metric.GetFrontHeight(), 0.72, 1e-12);
    EXPECT_EQ(metric.GetUnitDepth(), 0);
    EXPECT_NEAR(metric.GetFrontArea(), 1.008, 1e-12);
    EXPECT_NEAR(metric.GetPlanArea(), 0.8, 1e-12);

    // Set before the second Compute, so that the same units give feet and square feet: 1400 / 25.4
    // / 12 is about 4.5932, and an area in square inches is divided by 144.
    host().units().units.style = 2;
    CostingTotals imperial;
    imperial.Compute(units, lines, times);
    EXPECT_FALSE(imperial.IsMetric());
    EXPECT_NEAR(imperial.GetFrontLength(), 1400 / 25.4 / 12, 1e-12);
    EXPECT_NEAR(imperial.GetFrontArea(), 1008000 / 25.4 / 25.4 / 144, 1e-12);

    WorkshopPreferences prefs;
    ListTable table;
    CostingSummarySheet().BuildSheet(table, imperial, prefs, "Kitchen", "", true, true);
    EXPECT_EQ(table.GetCellText(34, 0).bytes(), "Cost / sq. ft. Front Area");
    EXPECT_EQ(table.GetCellText(36, 0).bytes(), "Cost / ft. Front");
    // Back to metric before the metric sheet is built, and so that the host is left as the test
    // found it.
    host().units().units.style = 0;
    ListTable metricTable;
    CostingSummarySheet().BuildSheet(metricTable, metric, prefs, "Kitchen", "", true, true);
    EXPECT_EQ(metricTable.GetCellText(34, 0).bytes(), "Cost / m2 Front Area");
    EXPECT_EQ(metricTable.GetCellText(39, 0).bytes(), "Net Cost m2 Front Area");
    // A depth the units do not share shows 0 and says why; the "net cost" figures name their total.
    EXPECT_TRUE(metric.DepthsDiffer());
    EXPECT_FALSE(metric.HeightsDiffer());
    // Only the figure whose units disagree carries a remark: the height row stays without one, the
    // depth row below it explains its 0.
    EXPECT_TRUE(metricTable.GetCellText(30, 3).IsEmpty());
    EXPECT_EQ(metricTable.GetCellText(31, 3).bytes(), "(units of different depths)");
    for (int32_t row = 39; row <= 42; ++row)
        EXPECT_EQ(metricTable.GetCellText(row, 3).bytes(), "(from Total excl. VAT/Sales Tax)") << row;
    EXPECT_TRUE(metricTable.GetCellText(34, 3).IsEmpty());
}

// The key figures as the exported summary shows them: the unit count whole, lengths to four places and
// areas to six, in metres or feet as the document's units are.
TEST_F(CostingTest, TheExportedSummaryShowsEachKeyFigureInItsOwnFormat)
{
    TeileListe units;
    units.Append(UnitEntry("A", 600, 720, 560, 1));
    units.Append(UnitEntry("B", 400, 720, 580, 2));
    const struct {
        int16_t unitStyle;
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {0, "Metric",
         {"No. Units,,3,,,,", "Front Length,,1.4000,,,,", "Front Height,,0.7200,,,,",
          "Unit Depth,,0.0000,(units of different depths),,,", "Front Area,,1.008000,,,,", "Plan Area,,0.800000,,,,"}},
        {2, "Imperial",
         {"No. Units,,3,,,,", "Front Length,,4.5932,,,,", "Front Height,,2.3622,,,,",
          "Unit Depth,,0.0000,(units of different depths),,,", "Front Area,,10.850022,,,,",
          "Plan Area,,8.611128,,,,"}},
    };
    for (const auto& c : cases) {
        // The unit style has to be in place before the totals are computed, since it decides
        // between metres and feet.
        host().units().units.style = c.unitStyle;
        CostingTotals totals;
        totals.Compute(units, MaterialInfoListen(), ZeitInfoListe());
        ListTable table;
        CostingSummarySheet().BuildSheet(table, totals, WorkshopPreferences(), c.name, "", true, true);
        ASSERT_NE(Sheet(table), nullptr) << c.name;
        const std::string dir = (userDir() / c.name).string();
        std::vector<std::string> written, errors;
        ASSERT_TRUE(hostdoc::ExportAllWorksheets(host().drawing(), dir, [](int16_t) { return std::string(); },
                                                 written, errors));
        std::string csv;
        for (const std::string& file : written)
            if (file.ends_with(".csv") && file.find(c.name) != std::string::npos)
                csv = ReadFileBytes(file);
        // The line breaks on both sides make the whole line count: an extra decimal place or a
        // remark in another column would not be found.
        for (const std::string& line : c.lines)
            EXPECT_NE(csv.find("\r\n" + line + "\r\n"), std::string::npos) << c.name << ": " << line << "\n" << csv;
    }
    host().units().units.style = 0;
}

TEST_F(CostingTest, SummaryFormulasGiveTheSalesPrice)
{
    WorkshopPreferences prefs;
    // Percentages: 120 on the labour cost of 54 adds 64.80. The material list stays empty in this
    // test, so the manufacturing cost is the labour alone, 118.80.
    prefs.SetLaborIndirectCost(120);
    prefs.SetAdministration(10);
    prefs.SetSales(5);
    prefs.SetRiskProfit(15);
    prefs.SetCashDiscount(2);
    prefs.SetProvision(1);
    prefs.SetDiscount(3);
    prefs.SetVATSalesTax(19);
    // The list size and the head size are chosen apart, so the loop over the text sizes further
    // down can tell the job header from the costing rows.
    prefs.SetListFontSize(13);
    prefs.SetColumnHeaderFontSize(10);
    TeileListe units;
    units.Append(UnitEntry("A", 600, 720, 560, 2));
    ZeitInfoListe times;
    times.Append(new ZeitInfo("Saw", "piece", "parts", "", 10, 0.5, 2, 20, 60, 8));
    CostingTotals totals;
    totals.Compute(units, MaterialInfoListen(), times);
    ListTable table;
    CostingSummarySheet("P1", "Customer", "Job", "1").BuildSheet(table, totals, prefs, "Kitchen", "Fronts", true, true);
    EXPECT_EQ(table.GetName().bytes(), "Costing (Summary) - Kitchen (Fronts)");
    ASSERT_EQ(table.GetRowCount(), 43);
    // The indirect material cost is worked backwards, as the total material cost less the purchase
    // cost.
    EXPECT_EQ(table.GetCellText(7, 2).bytes(), "=C9-C7");
    // Cash discount, commission and discount are percentages of the price before tax, which is not
    // known yet. The net cost is what they leave of it, here 100 - 2 - 1 - 3 = 94 percent, so each
    // amount is net cost x percentage / 94.
    EXPECT_EQ(table.GetCellText(19, 2).bytes(), "=ROUND((C19*B20/(100-B20-B21-B22))*100)/100");
    // Net cost and the three deductions together, so the deductions raise the price instead of
    // lowering it.
    EXPECT_EQ(table.GetCellText(22, 2).bytes(), "=SUM(C19..C22)");
    EXPECT_EQ(table.GetCellText(24, 0).bytes(), "Total Sales Price");
    // Every costing row's label in column A, each beside its own figure.
    const char* const labels[] = {
        "Material Purchase Cost", "Material Indirect Cost", "= Total Material Cost", "Labor Purchase Cost",
        "Labor Indirect Cost", "= Total Labor Cost", "Manufacturing Cost", "Markup - Administration",
        "Markup - Sales", "Markup - Risk/Profit", "Extra Cost", "Packaging/Transport", "Net Cost", "Cash Discount",
        "Commision", "Discount", "Total excl. VAT/Sales Tax", "VAT/Sales Tax:", "Total Sales Price", "",
        "Key Figures", "", "No. Units", "Front Length", "Front Height", "Unit Depth", "Front Area", "Plan Area",
        "Cost / m2 Front Area", "Cost / m2 Plan Area", "Cost / m Front", "Cost / Unit", "", "Net Cost m2 Front Area",
        "Net Cost m2 Plan Area", "Net Cost / m Front", "Net Cost / Unit"};
    // The labels begin at table row 6. This check keeps the loop below from reading past the end
    // of the array if the sheet gains a row.
    ASSERT_EQ(std::size(labels), size_t(table.GetRowCount() - 6));
    for (int32_t r = 6; r < table.GetRowCount(); ++r)
        EXPECT_EQ(table.GetCellText(r, 0).bytes(), labels[r - 6]) << "row " << r + 1;
    for (const int32_t row : {16, 17})
        EXPECT_EQ(table.GetCellText(row, 2).bytes() + " " + std::to_string(table.GetCellNumberAccuracy(row, 2)),
                  "0 2")
            << "extra cost and packaging start at 0, as amounts: " << table.GetCellText(row, 0).bytes();
    // The costing rows in the list font's size, the job header above them in the column headers'.
    const int32_t costing = table.GetRowCount() - CostingSummarySheet::kCostingRowCount;
    for (int32_t r = costing - 4; r < table.GetRowCount(); ++r)
        for (int32_t c = 0; c < table.GetColumnCount(); ++c)
            EXPECT_EQ(r < costing ? 10 : 13, table.GetCellTextSize(r, c)) << r << " " << c;

    // Repeats the sheet's own rounding. Every amount has to be rounded at the same step as in the
    // formulas, or the expected price drifts by cents.
    auto round2 = [](double v) { return std::round(v * 100) / 100; };
    const double labour = 54 + round2(54 * 1.2);
    const double manufacturing = labour;
    // In numbers: 118.80 + 11.88 + 5.94 + 17.82 = 154.44. The three markups are each taken from
    // the manufacturing cost and not from one another.
    const double net = manufacturing + round2(manufacturing * 0.10) + round2(manufacturing * 0.05) +
                       round2(manufacturing * 0.15);
    // The deductions are shown amounts, each its percentage of the price before tax; that price is the net
    // cost and they.
    const double exclTax = net + round2(net * 2 / 94) + round2(net * 1 / 94) + round2(net * 3 / 94);
    // The deductions 3.29, 1.64 and 4.93 bring the price before tax to 164.30; with 31.22 of tax
    // the sales price is 195.52.
    const double sales = exclTax + round2(exclTax * 0.19);
    const MCObjectHandle sheet = Sheet(table);
    ASSERT_NE(sheet, nullptr);
    EXPECT_NEAR(Value(sheet, 25, 3).number, sales, 1e-9);
    EXPECT_NEAR(Value(sheet, 38, 3).number, round2(manufacturing / 2), 1e-9) << "cost per unit";
    // Each cost per key figure divides by its own figure: the front area, the plan area, the front length,
    // the units; the manufacturing cost (row 13) first, then the total excl. tax (row 23).
    const int32_t figures[] = {33, 34, 30, 29};
    for (int32_t i = 0; i < 4; ++i) {
        const double figure = Value(sheet, figures[i], 3).number;
        // The figure is a divisor in the next two checks, so a zero has to stop the test here.
        ASSERT_GT(figure, 0) << figures[i];
        EXPECT_NEAR(Value(sheet, 35 + i, 3).number, round2(Value(sheet, 13, 3).number / figure), 1e-9) << 35 + i;
        EXPECT_NEAR(Value(sheet, 40 + i, 3).number, round2(Value(sheet, 23, 3).number / figure), 1e-9) << 40 + i;
    }

    // Without units the per-figure rows divide by zero: the host's error value.
    CostingTotals none;
    none.Compute(TeileListe(), MaterialInfoListen(), ZeitInfoListe());
    ListTable empty;
    CostingSummarySheet().BuildSheet(empty, none, prefs, "Empty", "", true, true);
    const MCObjectHandle emptySheet = Sheet(empty);
    ASSERT_NE(emptySheet, nullptr);
    // The first and last row of each block of four per-figure costs: 35 and 38 from the
    // manufacturing cost, 40 and 43 from the price before tax.
    for (int32_t row : {35, 38, 40, 43})
        EXPECT_EQ(Value(emptySheet, row, 3).kind, WorksheetValue::kError) << row;

    // Rows laid out elsewhere: the formulas follow them.
    ListTable moved;
    // With one row ahead of them the costing rows sit four rows higher than in the full sheet.
    // What was "=C9-C7" in table row 7 has to be "=C5-C3" in row 3, so no row number may be fixed
    // in a formula.
    moved.AppendRow(7);
    CostingSummarySheet().AddCostingRows(moved, totals, prefs);
    EXPECT_EQ(moved.GetCellText(3, 2).bytes(), "=C5-C3");
    EXPECT_EQ(moved.GetCellText(20, 0).bytes(), "Total Sales Price");
    EXPECT_EQ(moved.GetCellText(20, 2).bytes(), "=C19+C20");
}

// ---------------------------------------------------------------------------------------------------
// Work instructions

TEST_F(CostingTest, InstructionEntriesMergeByNameAndSizes)
{
    TeileListe parts;
    parts.Append(Part("Side", 720, 560, 19, 30000));
    parts.Append(Part("SIDE", 720, 560, 19, 30000));        // same: merged, counted past 16 bits
    parts.Append(Part("Side", 720, 560 + 1e-9, 19, 1));     // another width
    parts.Append(Part("Shelf", 560, 500, 19, 2));
    parts.Append(Part("Side", 720, 560, -0.0 + 19, 1));     // same again
    AnweisungenInfoListe list;
    list.Fill(KostenstellenListe(), parts, TeileListe(), VirtuelleBaugruppenListe(), true);
    // Names are compared without regard to case, sizes exactly: a width off by 1e-9 makes an entry
    // of its own. The last part joins the first entry although others came between, since the
    // whole list is searched, and the first spelling of the name stays.
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.GetAt(0)->GetName().bytes(), "Side");
    EXPECT_EQ(list.GetAt(0)->GetQuantity(), 60001);
    EXPECT_EQ(list.GetAt(1)->GetQuantity(), 1);
    EXPECT_EQ(list.GetAt(2)->GetName().bytes(), "Shelf");
    // Negative and positive zero have to count as the same width, so sizes must be compared as
    // numbers and not by their bytes.
    AnweisungenInfo zeroWidth("a", "", 1, -0.0, 1, 1, 0);
    list.AppendCopy(zeroWidth);
    EXPECT_EQ(list.IndexOf(AnweisungenInfo("A", "", 1, 0.0, 1, 1, 0)), 3);
    EXPECT_EQ(list.IndexOf(AnweisungenInfo("b", "", 1, 0.0, 1, 1, 0)), -1);
}

TEST_F(CostingTest, InstructionStepsAndTheirSheet)
{
    // The file's name is the group's name and its lines name the members. "Shelves" and "All
    // except Shelves" in the centres below both refer to it.
    WriteFileBytes(dataDir() / "Settings" / "Virtual Unit Groups" / "Shelves.txt", "Shelf\r\n");
    KostenstellenListe centres("Shop");
    // A cost centre takes the rate before the time per piece, while ZeitInfo takes amount and rate
    // after it. Here: 1 set-up, 0 per part, rate 60, 2 minutes for each piece.
    centres.Append(new Kostenstelle("Saw", 1, 0, 60, 2, "piece", "parts", "All Unit parts"));
    centres.Append(new Kostenstelle("Assembly", 5, 0, 60, 10, "piece", "per unit", "All Unit parts"));
    centres.Append(new Kostenstelle("Drill", 0, 1, 60, 0.5, "piece", "parts", "All except Shelves"));
    centres.Append(new Kostenstelle("Sand", 2, 0, 60, 1, "piece", "parts", "Shelves"));
    TeileListe parts, units;
    parts.Append(Part("Side", 720, 560, 19, 2));
    parts.Append(Part("Shelf", 560, 500, 19, 1));
    units.Append(UnitEntry("Base", 600, 720, 560, 1));
    const VirtuelleBaugruppenListe groups;

    AnweisungenInfoListe all;
    // With true, a part gets the steps of every centre whatever its group, so even the side gets
    // "Sand". "Assembly" is left out because it is allocated per unit and belongs to no single
    // part.
    all.Fill(centres, parts, units, groups, true);
    ASSERT_EQ(all.Count(), 2u);
    ASSERT_EQ(all.GetAt(0)->GetSteps().GetCount(), 3u) << "every step but the per-unit one";
    EXPECT_EQ(all.GetAt(0)->GetSteps().GetAt(1)->GetDescription().bytes(), "Drill");
    // One set-up of 1 minute for the entry and 2 minutes for each of its two sides: 5 minutes.
    EXPECT_DOUBLE_EQ(all.GetAt(0)->GetSteps().GetAt(0)->GetTime(), 1 + 2 * 2);

    AnweisungenInfoListe filtered;
    // With false, the centre's group decides: the side is no shelf and gets the drill, the shelf
    // is excepted from drilling and gets the sanding.
    filtered.Fill(centres, parts, units, groups, false);
    ASSERT_EQ(filtered.GetAt(0)->GetSteps().GetCount(), 2u);  // Side: saw and drill
    ASSERT_EQ(filtered.GetAt(1)->GetSteps().GetCount(), 2u);  // Shelf: saw and sand
    EXPECT_EQ(filtered.GetAt(1)->GetSteps().GetAt(1)->GetDescription().bytes(), "Sand");

    AnweisungenInfoListe none;
    // Without cost centres the parts still become entries, only without steps; the bare sheet
    // below is built from them.
    none.Fill(KostenstellenListe(), parts, units, groups, true);

    WorkshopPreferences prefs;
    ListTable table;
    InstructionSheetWriter("P1", "Customer", "Job", "1").Write(table, all, prefs, "Kitchen", "All Unit parts", true, true);
    EXPECT_EQ(table.GetName().bytes(), "Instructions - Kitchen");
    EXPECT_EQ(table.GetCellText(4, 6).bytes(), "Processing time");
    EXPECT_EQ(table.GetCellText(5, 1).bytes(), "Cost Center");
    // Entry rows start at table row 7: a part with three steps takes four rows and a blank one.
    ASSERT_EQ(table.GetRowCount(), 7 + 5 + 5);
    EXPECT_EQ(table.GetCellText(7, 0).bytes(), "Side");
    // The entry in table row 7 is sheet row 8, so its three steps stand in rows 9 to 11, and their
    // times are added up in the entry's own row.
    EXPECT_EQ(table.GetCellText(7, 6).bytes(), "=SUM(C9..C11)");
    EXPECT_EQ(table.GetCellText(8, 1).bytes(), "Saw");
    EXPECT_TRUE(table.GetCellText(11, 1).IsEmpty());
    // The second entry starts five rows after the first, and its range has to move with it.
    EXPECT_EQ(table.GetCellText(12, 6).bytes(), "=SUM(C14..C16)");
    const MCObjectHandle sheet = Sheet(table);
    ASSERT_NE(sheet, nullptr);
    double stepTimes = 0;
    for (size_t j = 0; j < 3; ++j)
        stepTimes += all.GetAt(0)->GetSteps().GetAt(j)->GetTime();
    // G8 as the host calculates it has to agree with the step times held in the list.
    EXPECT_NEAR(Value(sheet, 8, 7).number, stepTimes, 1e-9);

    ListTable bare;
    InstructionSheetWriter().Write(bare, none, prefs, "Bare", "", true, true);
    ASSERT_EQ(bare.GetRowCount(), 7 + 2 + 2);
    // An entry without steps gets a range that ends before it starts, like the labour sheet
    // without lines.
    EXPECT_EQ(bare.GetCellText(7, 6).bytes(), "=SUM(C9..C8)");
}

TEST_F(CostingTest, InstructionStepsFollowThePartsConstructionGroupAndEdges)
{
    WriteFileBytes(dataDir() / "Settings" / "Virtual Unit Groups" / "Fronts.txt", "Door\r\nDrawer front\r\n");
    const VirtuelleBaugruppenListe groups;
    KostenstellenListe centres("Shop");
    centres.Append(new Kostenstelle("Edge", 10, 0, 60, 1.5, "m", "all edgings", "All Unit parts"));
    centres.Append(new Kostenstelle("Drill", 2, 1, 60, 0, "piece", "parts", "All except Fronts"));
    // A door and a side of one board and size: two entries, each with its own group's steps.
    auto edged = [](const char* group, int32_t quantity) {
        GenericTeilRecord r;
        // All parts carry the same description, so only the unit group name can tell a door from a
        // side. The parts of the test before had no group name, and their description was matched
        // instead.
        r.description = "Chipboard", r.itemId = "PB-19", r.length = 720, r.width = 560, r.depth = 19;
        r.quantity = quantity, r.unitGroupName = group, r.edges = {"EB", "EB", "", ""};
        return new GenericTeil(r);
    };
    TeileListe parts, units;
    // The two doors are not next to each other in the list, yet have to end up as one entry of
    // quantity 2.
    parts.Append(edged("Door", 1));
    parts.Append(edged("Side left", 2));
    parts.Append(edged("Door", 1));

    for (const bool takeAll : {false, true}) {
        AnweisungenInfoListe list;
        list.Fill(centres, parts, units, groups, takeAll);
        ASSERT_EQ(list.Count(), 2u) << takeAll;
        const AnweisungenInfo& door = *list.GetAt(0);
        const AnweisungenInfo& side = *list.GetAt(1);
        EXPECT_EQ(door.GetUnitGroupName().bytes(), "Door");
        EXPECT_EQ(door.GetQuantity(), 2);
        // Two doors with two edges of 720: 2.88 m at 1.5 min and the set-up.
        ASSERT_GE(door.GetSteps().GetCount(), 1u);
        // In numbers 10 + 4.32 = 14.32 minutes. The set-up is counted once for the entry, not once
        // for each door.
        EXPECT_NEAR(door.GetSteps().GetAt(0)->GetTime(), 10 + 1.5 * 2.88, 1e-9) << takeAll;
        ASSERT_EQ(side.GetSteps().GetCount(), 2u);
        // The drill has no time per piece: 2 minutes of set-up and 1 for each of the two sides
        // make 4.
        EXPECT_NEAR(side.GetSteps().GetAt(1)->GetTime(), 2 + 2 * 1, 1e-9) << takeAll;
        if (takeAll) {
            ASSERT_EQ(door.GetSteps().GetCount(), 2u);
            // The step is listed for the door but measures nothing, and then its set-up of 2
            // minutes must not be counted either.
            EXPECT_EQ(door.GetSteps().GetAt(1)->GetTime(), 0) << "drilling measures no front";
        } else {
            EXPECT_EQ(door.GetSteps().GetCount(), 1u) << "drilling is no step of a front";
        }
    }

    AnweisungenInfoListe list;
    list.Fill(centres, parts, units, groups, false);
    WorkshopPreferences prefs;
    ListTable table;
    InstructionSheetWriter().Write(table, list, prefs, "Kitchen", "", true, true);
    EXPECT_EQ(table.GetCellText(4, 7).bytes(), "Part");
    EXPECT_EQ(table.GetCellText(7, 7).bytes(), "Door");
    // The door has one step, so it takes rows 7 and 8 and a blank one, and the side begins at row
    // 10. Column 7 tells apart two entries whose names are the same.
    EXPECT_EQ(table.GetCellText(10, 7).bytes(), "Side left");
}

// ---------------------------------------------------------------------------------------------------
// Costing builder

TEST_F(CostingTest, SeparateAndCombinedCosting)
{
    fTracker = AttachDataTracker();
    // Each cabinet needs both calls: Place makes the object in the drawing, Unit the tracker entry
    // under the same id. Name and sizes are alike, so a separate costing can merge the two.
    Place("{A}");
    Place("{B}");
    Unit("{A}", "Base 60", 600);
    Unit("{B}", "Base 60", 600);
    WriteFileBytes(CostFile("Shop"), "Saw\t10\t0.5\t60\t2\tpiece\tparts\tAll Unit parts\r\n");

    CostingSettings settings;
    settings.name = "Kitchen";
    settings.basis = "Shop";
    settings.unitGroup = "All Unit parts";
    settings.overwrite = true;
    settings.calculateMaterial = settings.calculateLabor = settings.calculateOverview = true;
    settings.separateCosting = true;
    BuildCosting(settings);
    // One set of sheets for the two equal cabinets. Each name is the costing's name, " - " and the
    // unit's name, and the statistics come along without a switch of their own.
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"Costing (Material) - Kitchen - Base 60",
                                                  "Costing (Labor) - Kitchen - Base 60",
                                                  "Costing (Summary) - Kitchen - Base 60",
                                                  "Costing (Statistics) - Kitchen - Base 60"}));
    const MCObjectHandle summary = Host().Document().GetNamedObject("Costing (Summary) - Kitchen - Base 60");
    // Row 29 of the summary is "No. Units", so the merged entry has to carry its quantity into the
    // key figures.
    EXPECT_EQ(Value(summary, 29, 3).number, 2) << "the merged entry counts both units";
    const MCObjectHandle labour = Host().Document().GetNamedObject("Costing (Labor) - Kitchen - Base 60");
    // Column H of the first labour line is the part count, one board from each cabinet.
    EXPECT_EQ(Value(labour, 9, 8).number, 2) << "both units' boards";

    // Together, every unit object is an entry of its own.
    std::vector<size_t> entries;
    ListSettings course;
    course.name = "Kitchen";
    RunListBuilder(course, false, kCopyUnits, [&](const ListSheetInput& in) { entries.push_back(in.units.GetCount()); },
                   false);
    // A single value of 2 says that the callback ran once and was given both cabinets unmerged.
    EXPECT_EQ(entries, std::vector<size_t>{2});

    // The summary needs both other sheets; an empty name in separate mode begins with " - ".
    for (MCObjectHandle h : Host().Document().GetWorksheets())
        Host().Document().DeleteObject(h, false);
    settings.name = "";
    // The overview stays switched on, yet no summary appears, because it has no labour sheet to
    // draw on.
    settings.calculateLabor = false;
    BuildCosting(settings);
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"Costing (Material) -  - Base 60",
                                                  "Costing (Statistics) -  - Base 60"}));

    // A basis that names no set: the alert, and the labour sheet all the same.
    for (MCObjectHandle h : Host().Document().GetWorksheets())
        Host().Document().DeleteObject(h, false);
    settings.name = "Kitchen";
    // With separate costing off, the sheets carry the costing's name alone.
    settings.basis = "Missing";
    settings.separateCosting = false;
    settings.calculateMaterial = false;
    settings.calculateLabor = true;
    BuildCosting(settings);
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"Costing (Labor) - Kitchen", "Costing (Statistics) - Kitchen"}));

    // With every sheet switched off the statistics are still built, one per unit entry.
    for (MCObjectHandle h : Host().Document().GetWorksheets())
        Host().Document().DeleteObject(h, false);
    settings.calculateLabor = false;
    // The basis is still "Missing" here; with the labour switched off it no longer matters to
    // which sheets are built.
    settings.separateCosting = true;
    BuildCosting(settings);
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"Costing (Statistics) - Kitchen - Base 60"}));
    // The alert of the missing basis is expected. It is checked once all the runs are done and
    // then cleared.
    EXPECT_FALSE(alerts().Records().empty());
    alerts().ClearRecords();
}


// ---------------------------------------------------------------------------------------------------
// Statistics

GenericTeil* CountedUnit(int32_t doors, int32_t sidesToFloor, const char* material)
{
    // After the material come doors, 1 bifold and its configuration "LR", then 2 plain and 0
    // framed doors, 3 drawers of which 1 plain and 2 framed, -1 for the mitred carcass, and the
    // side to floor. The sheet test below counts on these values.
    return new GenericTeil("Base", 600, 720, 560, "", "", "", "", material, doors, 1, "LR", 2, 0, 3, 1, 2, -1,
                           sidesToFloor);
}

GenericTeil* PartOfKind(int32_t kind, const char* description)
{
    GenericTeilRecord r;
    r.description = description;
    // The type code is what marks a part as a slide; the description is the text that is
    // collected.
    r.typeCode = kind;
    r.quantity = 1;
    return new GenericTeil(r);
}

TEST_F(CostingTest, StatisticsSumTheUnitsAndTakeTheLastUnitsTexts)
{
    TeileListe units;
    units.Append(CountedUnit(2, 1, "Oak"));
    units.Append(CountedUnit(3, 0, "Ash"));
    CostingStatistics statistics;
    // Counts are added over the units, doors 2 + 3 = 5 and drawers 3 + 3 = 6, whereas each text is
    // overwritten by the next unit. A mitred value of -1 is added with its sign, giving -2.
    statistics.Collect(units, TeileListe());
    EXPECT_EQ(statistics.GetDoors(), 5);
    EXPECT_EQ(statistics.GetBifolds(), 2);
    EXPECT_EQ(statistics.GetDrawers(), 6);
    EXPECT_EQ(statistics.GetMitredCarcasses(), -2);
    EXPECT_EQ(statistics.GetSideToFloorText(), "NEIN") << "the last unit's value";
    EXPECT_EQ(statistics.GetMaterial(), "Ash");
    EXPECT_TRUE(statistics.GetSlides().IsEmpty());

    CostingStatistics none;
    none.Collect(TeileListe(), TeileListe());
    EXPECT_EQ(none.GetDoors(), 0);
    EXPECT_EQ(none.GetSideToFloorText(), "NEIN");
    TeileListe one;
    one.Append(CountedUnit(1, 1, ""));
    none.Collect(one, TeileListe());
    // Collecting from no units gave "NEIN"; the same object then takes the value of its one unit,
    // where a side goes to the floor.
    EXPECT_EQ(none.GetSideToFloorText(), "JA");

    // A per-unit costing merges equal units into one entry: its doors and drawers are each unit's.
    TeileListe merged;
    merged.Append(CountedUnit(2, 0, "Oak"));
    // Each count has to be multiplied by the quantity: 2 doors, 1 bifold and 3 drawers become 6, 3
    // and 9, and the mitred value -3.
    merged.GetAt(0)->SetQuantity(3);
    CostingStatistics three;
    three.Collect(merged, TeileListe());
    EXPECT_EQ(three.GetDoors(), 6);
    EXPECT_EQ(three.GetBifolds(), 3);
    EXPECT_EQ(three.GetDrawers(), 9);
    EXPECT_EQ(three.GetMitredCarcasses(), -3);
}

TEST_F(CostingTest, StatisticsJoinTheSlideDescriptions)
{
    struct Case {
        std::vector<std::pair<int32_t, const char*>> parts;
        const char* slides;
    };
    const int32_t slide = CostingStatistics::kSlidePartKind;
    // The descriptions are joined in the order of the parts, and repeated ones are kept. A
    // separator goes in only when there is text already: an empty first slide leaves no trace,
    // while one between two others gives "A, , B". Parts of other kinds are passed over.
    const Case cases[] = {
        {{{slide, "A"}, {slide, "B"}, {slide, "A"}}, "A, B, A"},
        {{{slide, ""}, {slide, "B"}}, "B"},
        {{{slide, "A"}, {slide, ""}, {slide, "B"}}, "A, , B"},
        {{{1, "Side"}, {slide, "A"}, {1002, "Front"}}, "A"},
        {{{1, "Side"}}, ""},
    };
    for (const Case& c : cases) {
        TeileListe parts;
        for (const auto& [kind, description] : c.parts)
            parts.Append(PartOfKind(kind, description));
        CostingStatistics statistics;
        statistics.Collect(TeileListe(), parts);
        EXPECT_EQ(statistics.GetSlides(), c.slides);
    }
}

TEST_F(CostingTest, StatisticsSheetRows)
{
    TeileListe units;
    units.Append(CountedUnit(2, 1, "Oak"));
    units.Append(CountedUnit(3, 0, "Ash"));
    TeileListe parts;
    parts.Append(PartOfKind(CostingStatistics::kSlidePartKind, "Slide 500"));
    CostingStatistics statistics;
    statistics.Collect(units, parts);
    WorkshopPreferences prefs;
    CostingStatisticsSheet writer("P-1", "Customer", "Kitchen", "1-2");
    ListTable table;
    // The last two arguments are replacing an existing sheet and showing it; they differ here so
    // that a mix-up would be noticed. The unit group is added to the name in brackets.
    writer.Write(table, statistics, prefs, "Kitchen - Base", "Carcass", true, false);
    EXPECT_EQ(table.GetName(), "Costing (Statistics) - Kitchen - Base (Carcass)");
    EXPECT_TRUE(table.GetReplaceExisting());
    EXPECT_FALSE(table.GetShowWorksheet());
    // The statistics rows are counted from the end of the table, so the check does not depend on
    // how many rows the heading takes.
    const int32_t r = table.GetRowCount() - CostingStatisticsSheet::kRowCount;
    // The expected rows follow from the two units above: counts such as 2 x 2 = 4 plain doors are
    // sums, the texts are those of the second unit.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Doors quantity", "5"},       {"Bifold quantity", "2"},        {"Plain doors quantity", "4"},
        {"Framed doors quantity", "0"}, {"Drawers quantity", "6"},      {"Plain drawers quantity", "2"},
        {"Framed drawers quantity", "4"}, {"Case mitred quantity", "-2"}, {"Side to floor", "NEIN"},
        {"Material", "Ash"},           {"Bifold config", "LR"},         {"Slider type", ""},
        {"Sliders", "Slide 500"},
    };
    for (int32_t i = 0; i < CostingStatisticsSheet::kRowCount; ++i) {
        EXPECT_EQ(table.GetCellText(r + i, 0), rows[size_t(i)].first);
        EXPECT_EQ(table.GetCellText(r + i, 1), rows[size_t(i)].second) << rows[size_t(i)].first;
        EXPECT_EQ(table.GetCellFontIndex(r + i, 5), 1);
        EXPECT_TRUE(table.GetCellText(r + i, 2).IsEmpty());
    }
    EXPECT_EQ(table.GetCellText(0, 0), "Statistics");
}


// ---------------------------------------------------------------------------------------------------
// The all-documents record

TEST_F(CostingTest, AllDocumentsSubRecordsCoverAllUnitParts)
{
    AllDocumentsChoices c;
    c.name = "Kitchen";
    c.costingBasis = "Standard";
    c.instructionBasis = "Shop";
    c.boardsListTemplate = "LWTR-Boards";
    c.fittingsListTemplate = "LWBS-Fittings";
    c.unitListTemplate = "LWMO-Units";
    c.createCosting = true;
    // Set against show, which is true, to prove that the costing sheets follow their own switch
    // and not the general one.
    c.showCosting = false;
    c.overwrite = c.show = c.perUnit = true;
    AllDocumentsSettings s;
    // One set of choices is spread over the records of all the lists; everything below is read
    // from those records.
    s.Set(c);
    EXPECT_EQ(s.boardsList.unitGroup, "All Unit parts");
    EXPECT_EQ(s.boardsList.supplier, "All");
    EXPECT_EQ(s.boardsList.templateName, "LWTR-Boards");
    EXPECT_EQ(s.boardsList.sort3, "None");
    EXPECT_EQ(s.fittingsList.sort2, "None");
    EXPECT_TRUE(s.fittingsList.sort3.IsEmpty()) << "two sort keys";
    EXPECT_TRUE(s.cuttingList.supplier.IsEmpty());
    // The per-unit choice does not reach the unit list. It only turns into separateCosting in the
    // costing record at the end.
    EXPECT_TRUE(s.unitList.unitGroup.IsEmpty() && !s.unitList.perUnit);
    EXPECT_EQ(s.workInstructions.basis, "Shop");
    EXPECT_FALSE(s.workInstructions.hideLaborTime);
    EXPECT_FALSE(s.materialsRequired.show);
    EXPECT_EQ(s.costing.basis, "Standard");
    EXPECT_EQ(s.costing.unitGroup, "All Unit parts");
    // The single choice createCosting switches on all three costing sheets, and showCosting
    // decides for all three whether they are shown.
    EXPECT_TRUE(s.costing.calculateMaterial && s.costing.calculateLabor && s.costing.calculateOverview);
    EXPECT_FALSE(s.costing.showMaterial || s.costing.showLabor || s.costing.showOverview);
    EXPECT_FALSE(s.costing.showSubtotals || s.costing.warn || s.costing.hideLaborTime);
    EXPECT_TRUE(s.costing.separateCosting);
}

}  // namespace

// The totals the summary starts from round to the cent as the sheet's ROUND does: a half cent that binary
// arithmetic holds a hair short rounds up in both.
TEST(SheetFiguresTest, CentsRoundHalfCentsUpAsTheSheetDoes)
{
    // Binary arithmetic holds 1.005 slightly below its value, so multiplying by 100 and rounding
    // would give 1.00. The correction has to work away from zero for negative amounts too.
    EXPECT_DOUBLE_EQ(SheetCents(1.005), 1.01);
    EXPECT_DOUBLE_EQ(SheetCents(-1.005), -1.01);
    // The sum halved is 655.045, a half cent that comes from a calculation and not from a literal.
    EXPECT_DOUBLE_EQ(SheetCents((1310.02 + 0.07) / 2), 655.05);
    // The correction must stay tiny: 1.0049 is really below the half cent and may not be lifted to
    // 1.01.
    EXPECT_DOUBLE_EQ(SheetCents(1.0049), 1.0);
}
