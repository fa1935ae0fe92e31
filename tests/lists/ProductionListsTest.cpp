/*
 * Checks the production lists from their stored sets and settings, through the commands and script
 * functions that start them, down to the cell formulas and worksheets they leave in the drawing.
 * Cabinets are placed in the drawing and their parts written to a data tracker under the same
 * identifiers; the builders then turn both into list sheets. Dialogs and some builders are
 * replaced through global hooks, where a runner returning false stands for Cancel and true for OK.
 * Those hooks outlive a test, so they have to be cleared before the next one runs. Most commands
 * also depend on the selection, which has to hold a tracked object before they do anything.
 */
#include "DatabaseFixture.h"

#include <map>
#include <string>
#include <vector>

#include "cabinet/object/Kostenstelle.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/DataTracker.h"
#include "host/document/HostDrawing.h"
#include "lists/costing/KostenstellenListeFiles.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"
#include "lists/production/ProductionListBuilders.h"
#include "lists/production/WorkInstructionsBuilder.h"
#include "lists/production/ProductionListCommands.h"
#include "lists/production/ProductionListScriptFunctions.h"
#include "materials/DocumentPreparation.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "sdk/IScriptLibrary.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "lists/costing/MaterialCostSheet.h"
#include "model/materials/MaterialInfoListen.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/TeileListe.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "sdk/IHostDocument.h"

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, TXString>;

// Gives every test the two settings folders and helpers that fill the drawing and the tracker. A
// test that needs cabinets first attaches the tracker, then calls Place and Unit with the same
// identifier, so that the drawing object and its records belong together.
class ProductionListsTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // Tests write their set files straight into these two folders, so both must exist before
        // the test body starts.
        fs::create_directories(dataDir() / "Settings" / "Virtual Unit Groups");
        fs::create_directories(dataDir() / "Settings" / "Cost Centers");
    }
    void TearDown() override
    {
        // The runners and builders often hold lambdas that refer to locals of the test body. Left
        // in place, they would refer to dead variables when a later test runs a command.
        SetListDialogRunner({});
        SetCostingDialogRunner({});
        SetAllDocumentsDialogRunner({});
        SetCostCentresDialogRunner({});
        SetUnitGroupsDialogRunner({});
        SetCostingBuilder({});
        SetWorkInstructionsBuilder({});
        // Seven list kinds have a sheet builder of their own, numbered 0 to 6.
        for (int i = 0; i < 7; ++i)
            SetListSheetBuilder(ProductionList(i), {});
        DatabaseFixture::TearDown();
    }

    fs::path GroupFile(const std::string& name) { return dataDir() / "Settings" / "Virtual Unit Groups" / (name + ".txt"); }
    fs::path CostFile(const std::string& name) { return dataDir() / "Settings" / "Cost Centers" / (name + ".txt"); }

    // Creates a plug-in object at the origin and gives it its identifier in the place where its
    // kind keeps it. The plug-in type is registered at the first use, so one test may place
    // several objects of a kind.
    MCObjectHandle Place(const char* plugin, const char* name)
    {
        auto& d = host().drawing();
        if (!d.IsPluginTypeRegistered(plugin))
            d.RegisterPluginType(plugin, {}, nullptr);
        MCObjectHandle h = d.CreatePluginObject(plugin, WorldPt(0, 0), 0);
        if (TXString(plugin) == "LW KM PIO") {
            // A cabinet keeps its identifier in its unit records.
            CabinetUnit unit;
            unit.GetCarcassRecord()->SetUnitId(name);
            unit.WriteRecords(nullptr, CADObject(h));
        } else {
            d.SetObjectName(h, name);
        }
        return h;
    }
    // Stores the values in one record of the object, with the first character of a key choosing
    // the type: # a real number, % an integer, anything else text. The mark is not part of the
    // stored key, so "#part_length" with "720" sets part_length to 720.0. fTracker must be
    // attached before the call.
    void Write(const TXString& id, int32_t record, const Values& values)
    {
        for (const auto& [key, value] : values) {
            if (key[0] == '#')
                fTracker->SetReal(id, record, key.substr(1), value.atof());
            else if (key[0] == '%')
                fTracker->SetInt(id, record, key.substr(1), int32_t(value.atoi()));
            else
                fTracker->SetText(id, record, key, value);
        }
    }
    // A cabinet with one board of the part kind.
    void Unit(const char* id, const char* unitName, double depth, const char* partKind, const char* item = "PB-19")
    {
        // All of it goes to record 0, so a second call for the same id overwrites the board
        // instead of adding one. The unit id is the object's id too, until a test writes another
        // over it.
        Write(id, 0, {{"part_documentid", GetCurrentDocumentUUID()}, {"part_type", "LW KM PIO"},
                      {"unit_unitname", unitName}, {"#unit_unitwidth", "600"}, {"#unit_unitheight", "720"},
                      {"#unit_unitdepth", TXString::FromDouble(depth)}, {"unit_unitid", id},
                      {"part_itemid", item}, {"#part_length", "720"}, {"#part_width", "560"}, {"#part_depth", "19"},
                      {"%part_boardcount", "1"}, {"%part_unitgroup", "1"}, {"part_unitgroupname", partKind}});
    }
    // The names of the drawing's worksheets in the order the document returns them; tests compare
    // that order as well.
    std::vector<std::string> Sheets()
    {
        std::vector<std::string> names;
        for (MCObjectHandle h : Host().Document().GetWorksheets())
            names.push_back(Host().Document().GetObjectName(h).bytes());
        return names;
    }

    // Empty until a test attaches it, which lets one test run the builders without any tracker.
    std::shared_ptr<DataTracker> fTracker;
};

// ---------------------------------------------------------------------------------------------------
// Virtual unit groups and cost centre files

TEST_F(ProductionListsTest, GroupNamesFilesAndMembers)
{
    // The group's name is the file's name without .txt; the file itself lists just the members,
    // one to a line.
    WriteFileBytes(GroupFile("Fronts"), "Doors\r\nDrawer fronts\r\n");
    // A line starting with # is skipped, and a member ends at the first tab: "Sides\tx" gives
    // Sides.
    WriteFileBytes(GroupFile("Mixed"), "# comment\r\nSides\tx\r\nShelves\r\n");
    const VirtuelleBaugruppenListe list;
    ASSERT_EQ(list.GetGroupNameCount(), 2u);

    struct Case {
        const char* name;
        const char* stored;
        bool inverted;
        std::vector<std::string> members;
    };
    // The prefix "All except" is taken off and inverts the group, but only at the front: in "Doors
    // All except" it is part of the name. A name with a file gets the members from it, whatever
    // its case, as "mixed" does from Mixed.txt; a name without one is its own single member.
    for (const Case& c : std::vector<Case>{
             {"All except Fronts", "Fronts", true, {"Doors", "Drawer fronts"}},
             {"all unit parts", "all unit parts", true, {"all unit parts"}},
             {"Carcass", "Carcass", false, {"Carcass"}},
             {"mixed", "mixed", false, {"Sides", "Shelves"}},
             {"Doors All except", "Doors All except", false, {"Doors All except"}},
         }) {
        const VirtuelleBaugruppe group(c.name, list.GetGroupNames());
        EXPECT_EQ(group.GetName().bytes(), c.stored) << c.name;
        EXPECT_EQ(group.GetDisplayName().bytes(), c.stored) << c.name;
        EXPECT_EQ(group.IsInverted(), c.inverted) << c.name;
        std::vector<std::string> members;
        for (size_t i = 0; i < group.GetCount(); ++i)
            members.push_back(group.GetAt(i).bytes());
        EXPECT_EQ(members, c.members) << c.name;
        // Parts marked for the whole unit belong to each of these groups, although most of the
        // member lists do not name them.
        EXPECT_TRUE(group.Includes("All Unit parts")) << c.name;
    }
    // The group is inverted, yet Includes says no: it answers from the member list and leaves the
    // inversion to be read from IsInverted.
    EXPECT_FALSE(VirtuelleBaugruppe("all unit parts", list.GetGroupNames()).Includes("Sides"));

    VirtuelleBaugruppe written("Carcass");
    written.Append("Sides");
    written.Append("Bottoms");
    {
        // The block ends the writer's life, and with it the writing, before the file is read back
        // below.
        VirtuelleBaugruppeWriter writer("Carcass.txt");
        WriteMembers(writer, written);
    }
    // The group's own name does not appear in the file, so renaming a group means writing another
    // file.
    EXPECT_EQ(ReadFileBytes(GroupFile("Carcass")), "Sides\r\nBottoms\r\n");
}

TEST_F(ProductionListsTest, NamesThatAreNoFileNamesAreNotWritten)
{
    // An empty name, the parent folder, both kinds of path separator, a colon and a wildcard. Each
    // gets .txt appended first, so the writers have to judge the name without its extension or the
    // whole of it, and refuse by staying closed.
    for (const char* name : {"", "..", "a/b", "..\\x", "a:b", "a*"}) {
        VirtuelleBaugruppeWriter groups(TXString(name) + ".txt");
        KostenstellenListeWriter costs(TXString(name) + ".txt");
        EXPECT_FALSE(groups.IsOpen()) << name;
        EXPECT_FALSE(costs.IsOpen()) << name;
    }
    // Spaces and parentheses are allowed, so a numbered name such as this one can be stored.
    EXPECT_TRUE(IsStorableSetName("Fronts (2)"));
}

TEST_F(ProductionListsTest, CostCentreSetsReadAndWritten)
{
    WriteFileBytes(CostFile("Comments"), "# only\r\n# comments\r\n");
    // The first line has all eight fields, separated by tabs, and a setup time with a decimal
    // comma. The second stops after the setup time.
    WriteFileBytes(CostFile("Shop"), "Saw\t2,5\t1\t60\t0.5\tm2\tparts\tAll Unit parts\r\nEdge\t1\r\n");
    KostenstellenListe empty("Comments");
    KostenstellenListeReader("Comments.txt").ReadInto(empty);
    // A file of comments alone gives an empty set, not an entry with empty texts.
    EXPECT_EQ(empty.GetCount(), 0u);

    KostenstellenListe shop("Shop");
    KostenstellenListeReader("Shop.txt").ReadInto(shop);
    ASSERT_EQ(shop.GetCount(), 2u);
    // "2,5" is read as 2.5; a reader that stopped at the comma would give 2.
    EXPECT_EQ(shop.GetAt(0)->GetSetupTime(), 2.5);
    EXPECT_EQ(shop.GetAt(0)->GetUnitGroup().bytes(), "All Unit parts");
    // Fewer fields: empty texts and zeros.
    EXPECT_EQ(shop.GetAt(1)->GetSetupTime(), 1);
    EXPECT_EQ(shop.GetAt(1)->GetCostPerHour(), 0);
    EXPECT_TRUE(shop.GetAt(1)->GetUnit().IsEmpty());
    // Read again into the same set: appended.
    KostenstellenListeReader("Shop.txt").ReadInto(shop);
    // Two entries from the first reading and two from the second: ReadInto never clears the set,
    // so a caller wanting a fresh list passes a fresh object.
    EXPECT_EQ(shop.GetCount(), 4u);

    KostenstellenListe copy("Copy");
    // The entry is copied, so that the two sets do not hold one and the same object.
    copy.Append(new Kostenstelle(*shop.GetAt(0)));
    {
        KostenstellenListeWriter writer("Copy.txt");
        EXPECT_EQ(writer.WriteList(copy), 1u);
    }
    // Numbers are written with a point and six decimals whatever they were read from, so "2,5"
    // comes back as 2.500000. Reading and writing a set therefore changes its bytes but not its
    // values.
    EXPECT_EQ(ReadFileBytes(CostFile("Copy")),
              "Saw\t2.500000\t1.000000\t60.000000\t0.500000\tm2\tparts\tAll Unit parts\r\n");
    // A missing set file: the alert, nothing added.
    KostenstellenListe missing("None");
    KostenstellenListeReader("None.txt").ReadInto(missing);
    // A failed reading leaves the set as it was, so the count alone cannot tell a missing file
    // from an empty one; the alert does.
    EXPECT_EQ(missing.GetCount(), 0u);
    EXPECT_GE(alerts().Records().size(), 1u);
    alerts().ClearRecords();
}

// ---------------------------------------------------------------------------------------------------
// Material cost sheets

MaterialInfo Line(const char* id, double quantity, const char* unit)
{
    // Every line gets 10 % waste, a price of 20 and 5 % markup, so the tests choose just the
    // article, the quantity and the unit.
    MaterialInfo line;
    line.SetArticle(id, quantity);
    line.SetSalesData("Board", 10, unit, 20, 5);
    return line;
}

TEST_F(ProductionListsTest, CostLineFormulasAndFormats)
{
    WorkshopPreferences prefs;
    MaterialInfoListen lists;
    lists.GetBoardList()->Add(Line("PB-19", 2, "m2"));
    lists.GetBoardList()->Add(Line("PB-16", 3, "Stk"));
    lists.GetBoardList()->Add(Line("PB-10", 1, "kg"));
    ListTable table;
    MaterialCostSheet sheet("P", "C", "K", "1");
    sheet.WriteMaterialCosting(table, lists, prefs, "Kitchen", "", true, true, true);
    // Title 1, job header 2-5, headings 6-8, section title 9, lines 10-12, spacing 13, subtotal 14.
    const int32_t r = 11;  // worksheet row 12
    // Amount with waste: for this line of quantity 1 and 10 % waste, 1*(1+10/100) = 1.1. The table
    // counts rows from 0 and the formulas from 1, hence C12 in row 11.
    EXPECT_EQ(table.GetCellText(r, 5).bytes(), "=C12*(1+E12/100)");
    // The unit is repeated by reference, so changing it in column D changes it beside the amount
    // as well.
    EXPECT_EQ(table.GetCellText(r, 6).bytes(), "=D12");
    // Rounded to cents by way of 100: 1.1 * 20 = 22 here, and the markup below is taken from this
    // rounded total, giving 23.1.
    EXPECT_EQ(table.GetCellText(r, 8).bytes(), "=ROUND((F12*H12)*100)/100");
    EXPECT_EQ(table.GetCellText(r, 10).bytes(), "=ROUND((I12*(1+J12/100))*100)/100");
    // The subtotal reaches from the first line, 10, through the spacing row, 13. The row of the
    // subtotal itself, 14, stays outside, as the formula would otherwise refer to itself.
    EXPECT_EQ(table.GetCellText(13, 8).bytes(), "=SUM(I10..I13)");
    EXPECT_EQ(table.GetCellText(13, 10).bytes(), "=SUM(K10..K13)");
    // With a single section, the grand total is a reference to that section's subtotal and adds no
    // lines a second time.
    EXPECT_EQ(sheet.GetTotalFormula('I', true).bytes(), "=I14");
    EXPECT_EQ(GetQuantityFormat("m2"), 15);
    EXPECT_EQ(GetQuantityFormat("STK"), 1);
    EXPECT_EQ(GetQuantityFormat("kg"), 13);
    EXPECT_EQ(GetQuantityFormat("ft."), 14);
    EXPECT_EQ(table.GetName().bytes(), "Costing (Material) - Kitchen");
}

// Each line shows its own figures, and the sheet works out the amount with waste, the line total and the
// total with markup from them; the materials-required page stops at the waste.
TEST_F(ProductionListsTest, CostLinesShowTheirFiguresAndTheSheetWorksThemOut)
{
    // The last three figures follow from the first four. For PB-19: 2.5 * 1.1 = 2.75, times 20 is
    // 55, times 1.05 is 57.75. The glue shows the rounding: 0.4 * 1.25 = 0.5, times 3.33 is 1.665,
    // which becomes 1.67.
    const struct {
        const char *id, *description, *unit;
        double quantity, waste, price, markup;
        double amount, total, withMarkup;
    } lines[] = {{"PB-19", "Chipboard 19", "m2", 2.5, 10, 20, 5, 2.75, 55, 57.75},
                 {"PB-16", "Chipboard 16", "Stk", 3, 0, 7.5, 20, 3, 22.5, 27},
                 {"GL-4", "Glue", "kg", 0.4, 25, 3.33, 0, 0.5, 1.67, 1.67}};
    MaterialInfoListen lists;
    for (const auto& l : lines) {
        MaterialInfo line;
        line.SetArticle(l.id, l.quantity);
        line.SetSalesData(l.description, l.waste, l.unit, l.price, l.markup);
        lists.GetBoardList()->Add(line);
    }
    // The same lines go to both pages, so that a difference between them comes from the page and
    // not from the data.
    for (const bool costing : {true, false}) {
        SCOPED_TRACE(costing ? "costing" : "materials required");
        ListTable table;
        MaterialCostSheet sheet("P", "C", "K", "1");
        if (costing)
            sheet.WriteMaterialCosting(table, lists, WorkshopPreferences(), "Kitchen", "", true, true, true);
        else
            sheet.WriteMaterialsRequired(table, lists, WorkshopPreferences(), "Kitchen", "", true);
        // The table holds formulas as text; their values exist once it has become a worksheet.
        // From here on texts are read from the table and numbers from the worksheet.
        ASSERT_TRUE(WriteListTableToWorksheet(table));
        const MCObjectHandle worksheet = Host().Document().GetNamedObject(table.GetName());
        ASSERT_NE(nullptr, worksheet);
        for (int32_t i = 0; i < 3; ++i) {
            const auto& l = lines[i];
            SCOPED_TRACE(l.id);
            const int32_t r = 9 + i;  // below the title, the job header, the headings and the section title
            const auto text = [&](int32_t c) { return table.GetCellText(r, c).bytes(); };
            // The worksheet counts rows and columns from 1 and the table from 0, hence the added
            // ones.
            const auto value = [&](int32_t c) { return Host().Document().GetWorksheetCellValue(worksheet, r + 1, c + 1).number; };
            EXPECT_EQ(l.id, text(0));
            EXPECT_EQ(l.description, text(1));
            EXPECT_NEAR(l.quantity, value(2), 1e-9);
            EXPECT_EQ(l.unit, text(3));
            EXPECT_NEAR(l.waste, value(4), 1e-9);
            EXPECT_NEAR(l.amount, value(5), 1e-9) << "the amount with waste";
            EXPECT_EQ("=D" + std::to_string(r + 1), text(6));
            if (costing) {
                EXPECT_NEAR(l.price, value(7), 1e-9);
                EXPECT_NEAR(l.total, value(8), 1e-9);
                EXPECT_NEAR(l.markup, value(9), 1e-9);
                EXPECT_NEAR(l.withMarkup, value(10), 1e-9);
            } else {
                // Columns H to K, the price, the total, the markup and the total with markup, stay
                // empty on the page without costs.
                for (int32_t c = 7; c <= 10; ++c)
                    EXPECT_EQ("", text(c)) << c;
            }
        }
    }
}

TEST_F(ProductionListsTest, AnEdgeBandsAllowanceIsNamedUnderItsLinesAndSummedNowhere)
{
    WorkshopPreferences prefs;
    // One empty row after each section. The row numbers in the sums below count on it.
    prefs.SetMaterialsLineSpacing(1);
    MaterialInfoListen lists;
    MaterialInfo board = Line("PB-19", 2, "m2");
    board.SetAllowance(0.1, 4);  // an area: no pieces' lengths to name
    lists.GetBoardList()->Add(board);
    MaterialInfo edge = Line("ABS", 2.5, "m");
    // 0.03 m over two pieces, followed by 0.02 m over two more. Added under one article, that is
    // 0.05 m over 4 pieces, or 12.5 mm each, the figures in the expected note.
    edge.SetAllowance(0.03, 2);
    lists.GetEdgeList()->Add(edge);
    // Add was given the line as it stood, so the same variable can serve for the second entry with
    // just its allowance changed.
    edge.SetAllowance(0.02, 2);
    lists.GetEdgeList()->Add(edge);       // the same band: amounts and allowances add up
    lists.GetEdgeList()->Add(Line("ABS2", 1, "m"));  // counted at its finished length
    const std::string note = "Edge allowance in the amount of ABS: 4 pieces x 12.5 mm = 0.0500 m, not in the edge lists.";
    for (const bool subtotals : {true, false}) {
        SCOPED_TRACE(subtotals ? "subtotals" : "one sum");
        ListTable table;
        MaterialCostSheet sheet;
        sheet.WriteMaterialCosting(table, lists, prefs, "Kitchen", "", true, true, subtotals);
        int32_t edging = -1, notes = 0;
        for (int32_t r = 0; r < table.GetRowCount(); ++r) {
            // The sections' rows shift with the subtotals, so the edging title is searched for and
            // everything else is counted from it.
            if (table.GetCellText(r, 0) == "Edging")
                edging = r;
            // Notes are counted over the whole table, so one under the boards would be noticed
            // too, not just one under the edge bands.
            notes += table.GetCellText(r, 1).bytes().find("allowance") != std::string::npos ? 1 : 0;
        }
        ASSERT_GT(edging, 0);
        // The two lines, then the note of the one with an allowance, with no amount or price of its own.
        EXPECT_EQ(table.GetCellText(edging + 1, 0).bytes(), "ABS");
        EXPECT_EQ(table.GetCellText(edging + 2, 0).bytes(), "ABS2");
        EXPECT_EQ(table.GetCellText(edging + 3, 1).bytes(), note);
        // Article, quantity, unit, price, total and total with markup. The note's row lies inside
        // the summed range, so a figure in one of the total columns would be added to the costs.
        for (const int32_t c : {0, 2, 3, 7, 8, 10})
            EXPECT_TRUE(table.GetCellText(edging + 3, c).IsEmpty()) << c;
        EXPECT_EQ(notes, 1) << "no note of the board's area or of the band without an allowance";
        if (subtotals)  // worksheet rows: the lines 15 and 16, the note 17, the spacing row 18, the subtotal 19
            EXPECT_EQ(table.GetCellText(edging + 5, 8).bytes(), "=SUM(I15..I18)");
        else  // the board line 10 to the empty row 16 after the edge bands' note
            EXPECT_EQ(table.GetCellText(table.GetRowCount() - 1, 8).bytes(), "=SUM(I10..I16)");
    }
    ListTable required;
    MaterialCostSheet().WriteMaterialsRequired(required, lists, prefs, "Kitchen", "", true);
    int32_t edging = -1;
    // Stops at the first match, as the condition also asks for edging to be below 0; each row
    // before it sets edging back to -1.
    for (int32_t r = 0; r < required.GetRowCount() && edging < 0; ++r)
        edging = required.GetCellText(r, 0) == "Edging" ? r : -1;
    ASSERT_GT(edging, 0);
    // Both pages carry the note at the same place, three rows below the section title.
    EXPECT_EQ(required.GetCellText(edging + 3, 1).bytes(), note);
}

TEST_F(ProductionListsTest, GrandTotalWithoutSubtotalsAndEmptyPages)
{
    WorkshopPreferences prefs;
    MaterialInfoListen lists;
    lists.GetBoardList()->Add(Line("PB-19", 2, "m2"));
    lists.GetBoardList()->Add(Line("PB-16", 3, "m2"));
    lists.GetEdgeList()->Add(Line("ABS", 2, "m"));
    lists.GetEdgeList()->Add(Line("ABS2", 2, "m"));
    ListTable table;
    MaterialCostSheet sheet;
    // The last argument turns the subtotals off, and the unit group "Fronts" is to appear in the
    // sheet's name.
    sheet.WriteMaterialCosting(table, lists, prefs, "Kitchen", "Fronts", true, true, false);
    EXPECT_EQ(table.GetCellText(8, 0).bytes(), "Board Materials");
    EXPECT_EQ(table.GetCellText(12, 0).bytes(), "Edging");
    EXPECT_EQ(table.GetCellText(table.GetRowCount() - 1, 8).bytes(), "=SUM(I10..I16)");
    EXPECT_EQ(table.GetName().bytes(), "Costing (Material) - Kitchen (Fronts)");

    MaterialInfoListen none;
    // Neither an empty group nor the one standing for all parts narrows the list, so neither adds
    // a name in parentheses to the title.
    for (const char* qualifier : {"", "All Unit parts"}) {
        ListTable required;
        MaterialCostSheet().WriteMaterialsRequired(required, none, prefs, "Kitchen", qualifier, true);
        // One row of title, four of job header and three of headings make 8; sections without
        // lines leave out their titles as well.
        EXPECT_EQ(required.GetRowCount(), 8) << "title, job header and headings only";
        EXPECT_EQ(required.GetName().bytes(), "List (Materials Required) - Kitchen") << qualifier;
    }
    ListTable costing;
    MaterialCostSheet().WriteMaterialCosting(costing, none, prefs, "Kitchen", "", true, true, false);
    // The 8 rows above and one for the total.
    EXPECT_EQ(costing.GetRowCount(), 9);
    EXPECT_EQ(costing.GetCellText(8, 7).bytes(), "Sum Total:");
    // The label stays but the sum is left out: with no lines there is no range to add up.
    EXPECT_TRUE(costing.GetCellText(8, 8).IsEmpty());
    // Both sheets' columns: the names wide, the unit columns (D, G) narrow, the prices wider than amounts.
    const int32_t widths[] = {120, 150, 80, 30, 80, 80, 30, 80, 100, 80, 100};
    for (const ListTable* sheet : {&table, &costing})
        for (int32_t c = 0; c < MaterialCostSheet::kColumnCount; ++c)
            EXPECT_EQ(sheet->GetColumnWidth(c), widths[c]) << "column " << char('A' + c);
}

// ---------------------------------------------------------------------------------------------------
// Builders

struct Recorded {
    // What a builder was handed for one sheet. The name and the count are copied out during the
    // call, so nothing refers to the builder's input afterwards.
    std::string name;
    size_t cuttingParts;
};

// A list per cabinet keeps every cabinet's rows apart, two equal cabinets' too, and names the sheets of
// cabinets of one name apart by their number among them; a single list takes them all.
TEST_F(ProductionListsTest, PerUnitSheetsKeepEveryCabinetApart)
{
    // Must come before the first call of Unit, which writes through fTracker.
    fTracker = AttachDataTracker();
    for (const char* id : {"{A}", "{B}", "{C}", "{D}"})
        Place("LW KM PIO", id);
    Unit("{A}", "Base 60", 560, "Sides");
    Unit("{B}", "base 60", 560, "Sides");   // equal to {A} but for case: a cabinet of its own all the same
    Unit("{C}", "Base 60", 300, "Sides");   // another depth
    Unit("{D}", "Wall", 300, "Doors");      // its parts filtered away
    // The group holds nothing but Sides, so the Doors part of {D} falls out and the other three
    // boards stay.
    WriteFileBytes(GroupFile("Carcass"), "Sides\r\n");

    std::vector<Recorded> sheets;
    auto record = [&](const ListSheetInput& in) { sheets.push_back({in.name.bytes(), in.cuttingParts.GetCount()}); };
    ListSettings settings;
    settings.name = "Kitchen";
    settings.unitGroup = "Carcass";
    settings.perUnit = true;
    // As the lists per cabinet run it: every cabinet an entry of its own.
    RunListBuilder(settings, false, kCopyCuttingParts, record, false);
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_EQ(sheets[0].name, "Base 60");
    EXPECT_EQ(sheets[0].cuttingParts, 1u);
    // Names are compared without regard to case, but each sheet keeps its cabinet's own spelling.
    // The first of a name goes without a number, the following ones get 2 and 3, whether or not
    // their sizes differ.
    EXPECT_EQ(sheets[1].name, "base 60 (2)");
    EXPECT_EQ(sheets[1].cuttingParts, 1u);
    EXPECT_EQ(sheets[2].name, "Base 60 (3)");
    EXPECT_EQ(sheets[2].cuttingParts, 1u);
    EXPECT_EQ(sheets[3].name, "Wall");
    // A cabinet whose parts are all filtered away still has its sheet, with no rows.
    EXPECT_EQ(sheets[3].cuttingParts, 0u);

    sheets.clear();
    settings.perUnit = false;
    RunListBuilder(settings, false, kCopyCuttingParts, record);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, "Kitchen");
    // The boards of {A}, {B} and {C}; the sheet is named after the settings, not after a cabinet.
    EXPECT_EQ(sheets[0].cuttingParts, 3u);

    // Materials required per unit: a sheet per cabinet, none replacing another.
    settings.perUnit = true;
    // With overwriting on, a sheet replaces one of the same name. Four sheets can remain only if
    // the numbers have made all four names different.
    settings.overwrite = true;
    BuildMaterialsRequiredList(settings);
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"List (Materials Required) - Base 60 (Carcass)",
                                                  "List (Materials Required) - base 60 (2) (Carcass)",
                                                  "List (Materials Required) - Base 60 (3) (Carcass)",
                                                  "List (Materials Required) - Wall (Carcass)"}));
    // The work instructions per unit as well: the two equal cabinets are not one sheet.
    for (const MCObjectHandle sheet : Host().Document().GetWorksheets())
        Host().Document().DeleteObject(sheet, false);
    // The materials sheets have been deleted, so that the list of names below shows the
    // instruction sheets alone.
    BuildWorkInstructionSheets(settings);
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"Instructions - Base 60 (Carcass)", "Instructions - base 60 (2) (Carcass)",
                                                  "Instructions - Base 60 (3) (Carcass)", "Instructions - Wall (Carcass)"}));
}

// Two cabinets alike, of one name, size and unit id (the id formula's text), each get their own rows in
// their own sheets: their boards and their fittings, which name no unit id.
TEST_F(ProductionListsTest, PerUnitSheetsKeepCabinetsOfOneUnitIdApart)
{
    fTracker = AttachDataTracker();
    for (const char* id : {"{A}", "{B}"}) {
        Place("LW KM PIO", id);
        Unit(id, "Wall 600", 350, "Sides");
        // Writes over the id that Unit has just stored in record 0. Both cabinets now share the
        // unit id and differ in nothing but their object identifiers.
        Write(id, 0, {{"unit_unitid", "Wall 600"}});
        // A second record for the fitting, without a unit id. It can be matched to its cabinet by
        // the object it is stored under, but not by the shared text.
        Write(id, 1, {{"unit_unitname", "Wall 600"}, {"part_itemid", "HI-110"}, {"%part_boardcount", "2"},
                      {"%part_unitgroup", "20"}, {"part_unitgroupname", "Fittings"}});
    }
    // Both kinds are needed in the group, or the filter would drop the fitting before the cabinets
    // are told apart.
    WriteFileBytes(GroupFile("Cabinet"), "Sides\r\nFittings\r\n");
    std::vector<std::pair<size_t, size_t>> sheets;
    auto record = [&](const ListSheetInput& in) {
        sheets.push_back({in.cuttingParts.GetCount(), in.materialParts.GetCount()});
    };
    ListSettings settings;
    settings.name = "Kitchen";
    settings.unitGroup = "Cabinet";
    settings.perUnit = true;
    // The two flags are combined so that one run fills both part lists.
    RunListBuilder(settings, false, kCopyCuttingParts | kCopyMaterialParts, record, false);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0], sheets[1]);
    // The board of record 0 and the fitting of record 1. Matching by unit id would put the rows of
    // both cabinets on one sheet or leave the other without some.
    EXPECT_EQ(2u, sheets[1].first);
    EXPECT_GT(sheets[1].second, 0u);
}

// The materials required is what the workshop orders: a board the catalogue does not price is listed with
// its quantity all the same, and no "Missing materials" dialog stops the list.
TEST_F(ProductionListsTest, MaterialsRequiredListsABoardTheCatalogueDoesNotPrice)
{
    fTracker = AttachDataTracker();
    Place("LW KM PIO", "{A}");
    // The article is one the price catalogue does not know; apart from that the cabinet is an
    // ordinary one.
    Unit("{A}", "Base 60", 560, "Sides", "UNPRICED-19");
    ListSettings settings;
    settings.name = "Kitchen";
    // The group of all unit parts, so that no filter can be the reason for a missing line.
    settings.unitGroup = GetAllUnitPartsText();
    settings.overwrite = true;
    BuildMaterialsRequiredList(settings);
    const std::vector<MCObjectHandle> sheets = Host().Document().GetWorksheets();
    ASSERT_EQ(sheets.size(), 1u);
    int32_t rows = 0, columns = 0;
    Host().Document().GetWorksheetSize(sheets[0], rows, columns);
    int32_t found = 0;
    // Worksheet cells count from 1, so found = 0 can mean "not found" and ends both loops as soon
    // as it changes.
    for (int32_t row = 1; row <= rows && !found; ++row)
        for (int32_t column = 1; column <= columns && !found; ++column)
            if (Host().Document().GetWorksheetCellFormula(sheets[0], row, column).bytes().find("UNPRICED-19") !=
                std::string::npos)
                found = row;
    EXPECT_NE(0, found) << "the unpriced board has its line";
}

TEST_F(ProductionListsTest, EmptyCollectionsAndMissingTracker)
{
    std::vector<Recorded> sheets;
    auto record = [&](const ListSheetInput& in) { sheets.push_back({in.name.bytes(), in.cuttingParts.GetCount()}); };
    ListSettings settings;
    settings.name = "Kitchen";
    // No data tracker: the alert, nothing built.
    RunListBuilder(settings, false, kCopyCuttingParts, record);
    EXPECT_TRUE(sheets.empty());
    size_t noData = 0;
    // Counts the alerts of exactly this kind and text, so that other alerts raised on the way do
    // not matter but a repeated one does.
    for (const AlertRecord& r : alerts().Records())
        noData += r.kind == EAlertKind::Critical && r.text == "No cutlist data has been found.";
    EXPECT_EQ(noData, 1u);
    alerts().ClearRecords();

    fTracker = AttachDataTracker();
    RunListBuilder(settings, false, kCopyCuttingParts, record);
    // A tracker without parts is not an error: the single list is still built, in contrast to the
    // run without a tracker.
    ASSERT_EQ(sheets.size(), 1u) << "no parts: a sheet without part rows";
    EXPECT_EQ(sheets[0].cuttingParts, 0u);
    settings.perUnit = true;
    RunListBuilder(settings, false, kCopyCuttingParts, record);
    // The vector is not emptied in between, so the 1 is the sheet of the run before and this run
    // has added none.
    EXPECT_EQ(sheets.size(), 1u) << "per unit without units: no sheet";

    TXString id, commission, construction;
    GetJobHeaderTexts(id, commission, construction);
    EXPECT_EQ(id.bytes(), "Proj-ID n/a");
    EXPECT_EQ(commission.bytes(), "Project n/a");
    EXPECT_EQ(construction.bytes(), "Construction n/a");
}

// ---------------------------------------------------------------------------------------------------
// Commands

TEST_F(ProductionListsTest, ListCommandsNeedATrackedObjectSelected)
{
    int dialogs = 0;
    // Counts the dialogs and cancels each one, so the commands are seen to start without building
    // anything.
    SetListDialogRunner([&](ListCommand, ListSettings&) { ++dialogs; return false; });
    RunMaterialsRequiredCommand();
    EXPECT_EQ(dialogs, 0) << "empty selection";
    auto& d = host().drawing();
    MCObjectHandle rect = d.CreateRectangle(WorldRect(0, 10, 10, 0));
    // A selection alone is not enough: a plain rectangle has no parts to list.
    d.SetSelected(rect, true);
    RunCuttingListCommand();
    EXPECT_EQ(dialogs, 0) << "no tracked object";
    MCObjectHandle worktop = Place("LW Worktop", "W");
    // The rectangle stays selected beside the worktop, so one tracked object in a mixed selection
    // is enough.
    d.SetSelected(worktop, true);
    RunMaterialsRequiredCommand();
    RunUnitListCommand();
    EXPECT_EQ(dialogs, 2) << "a worktop alone suffices";
    EXPECT_TRUE(Sheets().empty()) << "cancelled";
}

TEST_F(ProductionListsTest, AllDocumentsRunsTheChosenBuildersInOrder)
{
    fTracker = AttachDataTracker();
    // The command needs a tracked object in the selection, and the frame is enough for that.
    host().drawing().SetSelected(Place("LW Frame", "F"), true);
    std::vector<std::string> order;
    SetCostingBuilder([&](const CostingSettings&) { order.push_back("costing"); });
    SetWorkInstructionsBuilder([&](const ListSettings&) { order.push_back("instructions"); });
    const char* names[] = {"cutting", "boards", "single edge", "total edge", "coverings", "fittings", "units"};
    // The name is captured by value, as i has moved on when the builder runs. The order of the
    // names follows the numbering of ProductionList.
    for (int i = 0; i < 7; ++i)
        SetListSheetBuilder(ProductionList(i), [&order, name = names[i]](const ListSheetInput&) { order.push_back(name); });
    AllDocumentsSettings chosen;
    // The runner reads chosen anew at each call, so the steps below change chosen and need no new
    // runner.
    SetAllDocumentsDialogRunner([&](AllDocumentsSettings& s) {
        s = chosen;
        return true;
    });

    chosen.base.name = "Kitchen";
    chosen.createQuote = true;
    chosen.quoteTemplate = "Quote";
    AllDocumentsResults results;
    RunAllDocumentsCommand(results);
    EXPECT_TRUE(order.empty());
    // A quote was asked for but no costing, so the result says no: the quote goes with a costing
    // made in the same run. Name and template are passed back all the same.
    EXPECT_FALSE(results.createQuote);
    EXPECT_EQ(results.name.bytes(), "Kitchen");
    EXPECT_EQ(results.quoteTemplate.bytes(), "Quote");

    chosen.createCosting = true;
    RunAllDocumentsCommand(results);
    EXPECT_EQ(order, std::vector<std::string>{"costing"});
    // Same request as before, now with a costing, and the quote is granted.
    EXPECT_TRUE(results.createQuote);

    order.clear();
    chosen.createCuttingList = chosen.createBoardsList = chosen.createCoveringsList = chosen.createFittingsList = true;
    chosen.createEdgeSingleList = chosen.createEdgeTotalList = chosen.createUnitList = true;
    chosen.createWorkInstructions = chosen.createMaterialsRequired = true;
    // The materials list has settings of its own and does not take its name from base.
    chosen.materialsRequired.name = "Kitchen";
    RunAllDocumentsCommand(results);
    // The running order is fixed and is not the numbering of ProductionList: coverings and
    // fittings come before the two edge lists.
    EXPECT_EQ(order, (std::vector<std::string>{"costing", "instructions", "cutting", "boards", "coverings", "fittings",
                                               "single edge", "total edge", "units"}));
    // This list has no recording builder here, so the worksheet itself is the sign that it ran.
    EXPECT_EQ(Sheets(), std::vector<std::string>{"List (Materials Required) - Kitchen"}) << "materials required last";

    // Cancelled: the results stay as given.
    SetAllDocumentsDialogRunner([](AllDocumentsSettings&) { return false; });
    AllDocumentsResults untouched;
    RunAllDocumentsCommand(untouched);
    EXPECT_TRUE(untouched.name.IsEmpty());
    EXPECT_FALSE(untouched.createQuote || untouched.overwrite || untouched.show || untouched.perUnit);
}

TEST_F(ProductionListsTest, CostCentreFilesRenamedAndDeleted)
{
    WriteFileBytes(CostFile("Old"), "x\r\n");
    WriteFileBytes(CostFile("Gone"), "x\r\n");
    WriteFileBytes(CostFile("A"), "a\r\n");
    WriteFileBytes(CostFile("B"), "b\r\n");
    // The single entry bears the set's name, so the first bytes of a written file tell which set
    // it came from.
    auto set = [](const char* name) {
        auto s = std::make_shared<KostenstellenListe>(name);
        s->Append(new Kostenstelle(name, 1, 0, 0, 0, "m2", "parts", "All Unit parts"));
        return s;
    };
    SetCostCentresDialogRunner([&](CostCentresEdit& edit) {
        // Each pair is the name of the set's present file and the set to save, whose own name
        // decides the new file.
        edit.sets.push_back({"Old", set("New")});
        // Two sets exchanging their names, and a new set taking a deleted set's name.
        edit.sets.push_back({"A", set("B")});
        edit.sets.push_back({"B", set("A")});
        // An empty first name marks a set that has no file yet.
        edit.sets.push_back({"", set("Gone")});
        edit.deleted.Append("Gone");
        return true;
    });
    RunCostCentersCommand();
    EXPECT_TRUE(fs::exists(CostFile("New")));
    EXPECT_FALSE(fs::exists(CostFile("Old")));
    // The swap must not remove a file the other set has just been written to. "A" with a tab comes
    // from the new entry; the content before the save was a small a.
    EXPECT_EQ(ReadFileBytes(CostFile("A")).substr(0, 2), "A\t");
    EXPECT_EQ(ReadFileBytes(CostFile("B")).substr(0, 2), "B\t");
    // Gone is both deleted and written in one save, and the new file has to be the one that
    // survives.
    EXPECT_TRUE(fs::exists(CostFile("Gone"))) << "written by this save";
}

TEST_F(ProductionListsTest, UnitGroupFilesRenamedAndDeleted)
{
    WriteFileBytes(GroupFile("Fronts"), "Doors\r\n");
    WriteFileBytes(GroupFile("Backs"), "Backs\r\n");
    WriteFileBytes(GroupFile("Left"), "Sides\r\n");
    SetUnitGroupsDialogRunner([](UnitGroupsEdit& edit) {
        // The constructor's name is the group's present file and the display name the one it is to
        // have, so this renames Left to Sides.
        VirtuelleBaugruppe renamed("Left");
        renamed.SetDisplayName("Sides");
        renamed.Append("Sides");
        // There is no file called Tops; the group is to be stored as Backs, whose former file is
        // on the list of deletions.
        VirtuelleBaugruppe reused("Tops");
        reused.SetDisplayName("Backs");
        reused.Append("Tops");
        edit.groups = {renamed, reused};
        edit.deleted.Append("Fronts");
        edit.deleted.Append("Backs");
        return true;
    });
    RunVirtualUnitGroupsCommand();
    EXPECT_FALSE(fs::exists(GroupFile("Fronts")));
    EXPECT_FALSE(fs::exists(GroupFile("Left")));
    EXPECT_EQ(ReadFileBytes(GroupFile("Sides")), "Sides\r\n");
    // In the other order, the deletion would take away the file just written for the group
    // formerly called Tops.
    EXPECT_EQ(ReadFileBytes(GroupFile("Backs")), "Tops\r\n") << "deleted first, then written";
}

// A set renamed to a name its new file cannot take keeps its old file: the save removes no file whose
// content it has not written elsewhere.
TEST_F(ProductionListsTest, ARenameThatCannotBeWrittenKeepsTheOldFile)
{
    WriteFileBytes(CostFile("Old"), "x\r\n");
    SetCostCentresDialogRunner([&](CostCentresEdit& edit) {
        // The slash makes this a name the writer refuses, so there is no new file to hold the set.
        auto s = std::make_shared<KostenstellenListe>("New/Name");
        s->Append(new Kostenstelle("New/Name", 1, 0, 0, 0, "m2", "parts", "All Unit parts"));
        edit.sets.push_back({"Old", s});
        return true;
    });
    RunCostCentersCommand();
    // Compared byte for byte: the old file is neither removed nor filled with the edited set.
    EXPECT_EQ(ReadFileBytes(CostFile("Old")), "x\r\n");

    WriteFileBytes(GroupFile("Left"), "Sides\r\n");
    SetUnitGroupsDialogRunner([](UnitGroupsEdit& edit) {
        VirtuelleBaugruppe renamed("Left");
        // The same rule for unit groups, here with a character that cannot stand in a file name.
        renamed.SetDisplayName("Left|Right");
        renamed.Append("Sides");
        edit.groups = {renamed};
        return true;
    });
    RunVirtualUnitGroupsCommand();
    EXPECT_EQ(ReadFileBytes(GroupFile("Left")), "Sides\r\n");
}

TEST_F(ProductionListsTest, SilentSettingsFromTheBits)
{
    const CostingSettings none = CostingSettingsFromBits("K", "G", "B", 0);
    // Warnings are on when no bit is set, so a script passing 0 gets them without asking.
    EXPECT_TRUE(none.hideLaborTime && none.warn);
    EXPECT_FALSE(none.overwrite || none.calculateMaterial || none.showMaterial || none.showSubtotals ||
                 none.calculateLabor || none.showLabor || none.calculateOverview || none.showOverview ||
                 none.separateCosting);
    EXPECT_EQ(none.name.bytes(), "K");
    EXPECT_EQ(none.unitGroup.bytes(), "G");
    EXPECT_EQ(none.basis.bytes(), "B");
    // 0x7FF without 0x40 is 0x7BF. Labor time stays hidden, as with 0, where 0x40 is clear too,
    // while the warning has gone off: its bit switches it off rather than on.
    const CostingSettings all = CostingSettingsFromBits("K", "G", "B", 0x7FF & ~0x40);
    EXPECT_TRUE(all.overwrite && all.calculateMaterial && all.showMaterial && all.showSubtotals && all.calculateLabor &&
                all.showLabor && all.hideLaborTime && all.calculateOverview && all.showOverview && all.separateCosting);
    EXPECT_FALSE(all.warn);
    // In the instruction settings the value 4 hides the labor time and touches none of the other
    // switches tested here.
    const ListSettings hide = InstructionSettingsFromBits("K", "G", "B", 4);
    EXPECT_TRUE(hide.hideLaborTime);
    EXPECT_FALSE(hide.overwrite || hide.show || hide.perUnit);
    EXPECT_EQ(hide.basis.bytes(), "B");
}

// Calls a script function by name. The plug-in library is called by number, which is the
// function's position in the table, so the name is looked up there first; an unknown name fails
// the test and calls nothing.
void RunScript(const char* name, ScriptArgTable& args)
{
    const auto& table = UnitPluginFunctionTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) {
            RunUnitPluginFunction(int32_t(i), args);
            return;
        }
    ADD_FAILURE() << name;
}

TEST_F(ProductionListsTest, ScriptFunctionsStartTheirCommands)
{
    // Connects the script names to their commands; without it the calls below would start none of
    // them.
    RegisterProductionListScriptFunctions();
    const MCObjectHandle cabinet = Place("LW KM PIO", "{U}");
    // The list commands open no dialog without a tracked object in the selection.
    host().drawing().SetSelected(cabinet, true);
    std::vector<ListCommand> lists;
    SetListDialogRunner([&](ListCommand list, ListSettings&) { lists.push_back(list); return false; });
    for (const char* name : {"unitMaterials", "unitInstructions", "unitCuttingList", "unitBoardList", "unitCoveringList",
                             "unitEdgingSingleList", "unitEdgingTotalList", "unitFuncHardwareList", "unitList"}) {
        ScriptArgTable args;
        RunScript(name, args);
    }
    // One dialog for each of the nine names, in the order they were called, with each name leading
    // to its own list.
    EXPECT_EQ(lists, (std::vector<ListCommand>{ListCommand::kMaterialsRequired, ListCommand::kWorkInstructions,
                                               ListCommand::kCuttingList, ListCommand::kBoardsList,
                                               ListCommand::kCoveringsList, ListCommand::kEdgeSingleList,
                                               ListCommand::kEdgeTotalList, ListCommand::kFittingsList,
                                               ListCommand::kUnitList}));
    int dialogs = 0;
    SetCostingDialogRunner([&](CostingSettings&) { ++dialogs; return false; });
    SetCostCentresDialogRunner([&](CostCentresEdit&) { ++dialogs; return false; });
    SetUnitGroupsDialogRunner([&](UnitGroupsEdit&) { ++dialogs; return false; });
    SetAllDocumentsDialogRunner([&](AllDocumentsSettings& s) {
        ++dialogs;
        // Written although the dialog is then cancelled, to show that a cancelled choice does not
        // reach the script.
        s.base.name = "Chosen";
        return false;
    });
    for (const char* name : {"unitCosting", "editCostCenters", "editUnitGroups"}) {
        ScriptArgTable args;
        RunScript(name, args);
    }
    ScriptArgTable documents;
    // Values set beforehand, so that an argument the function leaves alone can be told from one it
    // clears.
    documents.Arg(0).SetString("before");
    documents.Arg(1).SetBoolean(true);
    RunScript("unitDocuments", documents);
    // Three from the loop and one from unitDocuments.
    EXPECT_EQ(dialogs, 4);
    EXPECT_TRUE(documents.Arg(0).GetString().IsEmpty()) << "cancelled: an empty name";
    EXPECT_FALSE(documents.Arg(1).GetBoolean() || documents.Arg(3).GetBoolean() || documents.Arg(4).GetBoolean() ||
                 documents.Arg(5).GetBoolean());

    CostingSettings costed;
    SetCostingBuilder([&](const CostingSettings& s) { costed = s; });
    ScriptArgTable silent;
    silent.Arg(1).SetString("Kitchen");
    silent.Arg(2).SetString("Fronts");
    silent.Arg(3).SetString("Shop");
    // No bits set, which means hidden labor time and warnings on.
    silent.Arg(4).SetLongInt(0);
    RunScript("unitCostingSilent", silent);
    EXPECT_EQ(costed.name.bytes(), "Kitchen");
    EXPECT_TRUE(costed.hideLaborTime && costed.warn);
    // Both silent lists run over the tracked objects of the selection, and not without them.
    int costings = 0, instructions = 0;
    SetCostingBuilder([&](const CostingSettings&) { ++costings; });
    SetWorkInstructionsBuilder([&](const ListSettings&) { ++instructions; });
    for (const bool selected : {true, false}) {
        host().drawing().SetSelected(cabinet, selected);
        // Set back for each round, so every count belongs to a single state of the selection.
        costings = instructions = 0;
        RunScript("unitCostingSilent", silent);
        RunScript("unitInstructionsSil", silent);
        EXPECT_EQ(selected ? 1 : 0, costings) << selected;
        EXPECT_EQ(selected ? 1 : 0, instructions) << selected;
    }
    // Handlers set by name stay registered after the test. They are taken out here, since the
    // fixture's TearDown clears the dialog runners and builders but no handlers.
    for (const char* name : {"unitCosting", "unitCuttingList", "unitBoardList", "unitCoveringList", "unitEdgingSingleList",
                             "unitEdgingTotalList", "unitFuncHardwareList", "unitList", "unitMaterials",
                             "unitInstructions", "unitDocuments", "editCostCenters", "preferencesShop", "editBoards",
                             "editEdgings", "editCoverings", "editFinishings", "editHandles", "importMaterials",
                             "unitCostingSilent", "unitInstructionsSil", "editUnitGroups"})
        SetUnitPluginHandler(name, nullptr);
}

}  // namespace

namespace {

TEST_F(ProductionListsTest, TheCutListExportPreparesTheDocumentFirst)
{
    RegisterProductionListScriptFunctions();
    // Static, so that the lambda can count without capturing anything.
    static int updates = 0;
    // Set again at each run, as a static keeps its value when the test is repeated in one process.
    updates = 0;
    SetFittingsCatalogueUpdate([] { ++updates; });
    ScriptArgTable args;
    // No such definition exists, so the export ends early and the test sees what happens before
    // that.
    args.Arg(0).SetString("missing.ef");
    args.Arg(1).SetString("out.txt");
    args.Arg(2).SetBoolean(true);
    // Any value other than the expected -1 would do; it shows that the function writes its result
    // here.
    args.Arg(3).SetInteger(7);
    RunScript("unitExportCutList", args);
    SetFittingsCatalogueUpdate(nullptr);
    EXPECT_EQ(1, updates) << "the fittings catalogue is brought up to date before the export";
    EXPECT_EQ(-1, args.Arg(3).GetInteger()) << "no export definition";
    alerts().ClearRecords();
}

TEST_F(ProductionListsTest, PreferencesStoreTheirFilesOnOKOnly)
{
    const fs::path dialogs = userDir() / "data" / "Dialogs";
    fs::create_directories(dialogs);
    WriteFileBytes(dialogs / "Autoimport.txt", "AutoImportPath:X:\\Drop\r\n");
    const fs::path prefs = dataDir() / "Settings" / "WorkshopPreferences.txt";
    // Stores the defaults first, so there is a file whose bytes can be compared after the
    // cancelled dialog.
    ASSERT_TRUE(WorkshopPreferencesWriter().WritePreferences(WorkshopPreferences()));
    const std::string before = ReadFileBytes(prefs);
    SetProductionPreferencesDialogRunner([](ProductionPreferencesEdit& edit) {
        // The change is made and then cancelled, so a command that saved without looking at the
        // answer would alter the file.
        edit.preferences.SetBoardLengthAdd(10);
        return false;
    });
    RunProductionPreferencesCommand();
    EXPECT_EQ(before, ReadFileBytes(prefs));
    // Cancel must not create a file either.
    EXPECT_FALSE(fs::exists(dialogs / "ProfactoDatabase.txt"));

    SetProductionPreferencesDialogRunner([](ProductionPreferencesEdit& edit) {
        edit.preferences.SetBoardLengthAdd(10);
        edit.autoImportFolder = "D:\\Imp";  // chosen without a separator
        edit.profactoDatabasePath = "E:\\Pf";
        return true;
    });
    RunProductionPreferencesCommand();
    EXPECT_NE(ReadFileBytes(prefs).find("Board Length Add:\t10"), std::string::npos) << ReadFileBytes(prefs);
    // The folder is stored as chosen, with no separator added, and takes the place of the former
    // line.
    EXPECT_EQ("AutoImportPath:D:\\Imp\r\n", ReadFileBytes(dialogs / "Autoimport.txt"));
    EXPECT_EQ("WindowsDatabasePath:E:\\Pf\r\n", ReadFileBytes(dialogs / "ProfactoDatabase.txt"));
    // Nothing here should raise an alert; each one that did is reported with its text instead of a
    // bare count.
    for (const AlertRecord& alert : alerts().Records())
        ADD_FAILURE() << alert.text.bytes() << " / " << alert.advice.bytes();
    // This runner is not among those TearDown clears, so the test does it.
    SetProductionPreferencesDialogRunner({});
}

TEST_F(ProductionListsTest, PreferencesRewriteTheResourcePathFileOnlyForANewDataFolder)
{
    // A path file that names the folders through the user folder, as one shared by several users does.
    const fs::path pathFile = userDir() / "lw" / "LWResourcePath.txt";
    fs::create_directories(pathFile.parent_path());
    // Rewriting the file would replace the placeholder with one user's folder, so the text has to
    // stay exactly as it is while the data folder is unchanged.
    const std::string shared = "ResourcePath:%APPDATA%data\r\nDataPath:%APPDATA%data\r\nUsesImperial:1\r\n";
    WriteFileBytes(pathFile, shared);
    // The other files the command writes have their places.
    fs::create_directories(userDir() / "data" / "Dialogs");
    ASSERT_TRUE(WorkshopPreferencesWriter().WritePreferences(WorkshopPreferences()));
    // Static, so that the runner without captures reads whatever folder the test has set last.
    static TXString chosen;
    SetProductionPreferencesDialogRunner([](ProductionPreferencesEdit& edit) {
        edit.resourceFolder = chosen;
        return true;
    });
    // OK with the data folder the dialog showed, with or without its trailing separator.
    const TXString shown = GetDataFilePath(TXString());
    // An empty file name gives the data folder with its trailing separator; cutting off the last
    // character gives the second spelling. A plain text comparison would take that for a new
    // folder.
    for (const TXString& same : {shown, shown.Left(shown.GetLength() - 1)}) {
        chosen = same;
        RunProductionPreferencesCommand();
        EXPECT_EQ(shared, ReadFileBytes(pathFile)) << same.bytes();
    }
    for (const AlertRecord& alert : alerts().Records())
        ADD_FAILURE() << alert.text.bytes() << " / " << alert.advice.bytes();
    alerts().ClearRecords();
    // A folder that is not there is refused: stored, it would fail the folder check of every later command,
    // this one included, and only the path file's text could be mended.
    for (const char* missing : {"", "X:\\Nowhere\\"}) {
        chosen = missing;
        RunProductionPreferencesCommand();
        EXPECT_EQ(shared, ReadFileBytes(pathFile)) << missing;
        // One alert for each refusal. They are cleared after each round, or the second would count
        // two.
        ASSERT_EQ(1u, alerts().Records().size()) << missing;
        EXPECT_EQ(GetMessageString(kMsgDataFolderNotAccessible).bytes(), alerts().Records()[0].text.bytes());
        alerts().ClearRecords();
    }
    // A folder the user chose in its place is stored.
    fs::create_directories(userDir() / "other");
    chosen = NativePath::FolderFromNative((userDir() / "other").string());
    RunProductionPreferencesCommand();
    const std::string want = "ResourcePath:" + NativePath::FromNative((userDir() / "other").string()).bytes() + "\r\n";
    // Position 0 means that the file begins with the new path; what follows it is not checked
    // here.
    EXPECT_EQ(0u, ReadFileBytes(pathFile).find(want)) << ReadFileBytes(pathFile);
    SetProductionPreferencesDialogRunner({});
    alerts().ClearRecords();
}

}  // namespace

// Needs neither a database nor a drawing, as the code depends on the outcome's number alone.
TEST(ExportOutcomeCodeTest, ScriptCodesOfTheExportsOutcomes)
{
    // Two outcomes have codes of their own, 0 giving 0 and 4 giving 1. The other four tested all
    // give -1, so a script cannot tell them apart.
    const struct {
        int32_t outcome;
        int16_t code;
    } cases[] = {{0, 0}, {4, 1}, {1, -1}, {2, -1}, {3, -1}, {5, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.code, ExportOutcomeCode(c.outcome)) << c.outcome;
}
