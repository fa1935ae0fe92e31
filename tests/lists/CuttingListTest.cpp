/*
 * Builds part records in memory, turns them into the rows of the cutting, edge, covering, fittings
 * and unit lists, and compares the rows or the filled sheet cells with expected texts. Most cases
 * take the same path: a record is wrapped in a GenericTeil, a list collects the parts and merges
 * equal ones, and a sheet writer repeats a template's block for the collected rows. Collecting
 * resolves articles, prices and suppliers, so catalogue rows must be in the database before a list
 * is collected. The template also matters while collecting, since its markers decide whether
 * machinings keep two boards apart. The last case goes through the document instead, from tracker
 * rows to worksheets that are read back.
 */
#include "../materials/SampleCatalogueFixture.h"
#include "DatabaseFixture.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/WorkshopPreferences.h"
#include "database/tables/SQLTableList.h"
#include "lists/production/AVKantenInfoListe.h"
#include "lists/production/AVMoebelInfoListe.h"
#include "lists/production/ArticleListSheets.h"
#include "lists/production/AVStueckInfo.h"
#include "lists/cutting/CuttingListCollector.h"
#include "lists/cutting/ListSettings.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/PartListRecord.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"
#include "lists/production/PartListSheets.h"
#include "lists/production/ProductionListBuilders.h"
#include "materials/MaterialTableRows.h"
#include "model/records/GenericTeil.h"
#include "model/partlists/TeileListe.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

using Strings = std::vector<std::string>;
using Grid = std::vector<Strings>;

// A board part 600 x 400 x 19 of the unit "U1" (ID 1), every other value given by the case.
GenericTeilRecord Board()
{
    // The outline runs round the corners of the 600 x 400 box, so it has no slanted segment and
    // gives no corner cut. It is set apart from length and width: a case that changes one of these
    // sizes leaves the points as they are. The description stays empty, which is why expected rows
    // show the unit group "Sides" in its place.
    GenericTeilRecord r;
    r.itemId = "SP-W19";
    r.length = 600;
    r.width = 400;
    r.depth = 19;
    r.quantity = 1;
    r.unitGroupName = "Sides";
    r.unitName = "U1";
    r.unitWidth = 600;
    r.unitHeight = 720;
    r.unitDepth = 560;
    r.unitId = "1";
    r.partId = "P1";
    r.points = {{0, 0, 0}, {0, 400, 2}, {600, 400, 1}, {600, 0, 3}};
    return r;
}

// Goes through GenericTeil and its part values instead of setting the row's fields directly, so
// the tests also cover how machinings, corner cuts and the replacement description are derived
// from a part. Order number, price and supplier are not passed in here; a case that needs them
// calls SetBoardCatalogueData on the result.
AVStueckInfo Record(const GenericTeilRecord& r)
{
    AVStueckInfo record;
    record.SetFromPart(PartValuesOf(GenericTeil(r)));
    return record;
}

// A template table of texts (list tables are not copied).
struct TemplateTable {
    // Holding the table by pointer lets a template be returned by value, because the move hands
    // over the pointer and leaves the table where it is. The conversion below lets a template
    // stand wherever a const ListTable& is wanted; a temporary one lives until the end of the full
    // call it is passed to.
    std::unique_ptr<ListTable> table = std::make_unique<ListTable>();
    operator const ListTable&() const { return *table; }
    ListTable* operator->() { return table.get(); }
};

// A row gets as many cells as its list of strings, and its texts go to the row just appended, at
// index row count - 1. An empty grid appends nothing and gives a table without rows, which the
// case of a template without rows relies on.
TemplateTable Table(const Grid& rows)
{
    TemplateTable t;
    for (const Strings& row : rows) {
        t->AppendRow(int32_t(row.size()));
        for (size_t c = 0; c < row.size(); ++c)
            t->SetCellText(t->GetRowCount() - 1, int32_t(c), row[c].c_str());
    }
    return t;
}

// Reads each row across the table's full column count, so blank cells come back as empty strings.
// An expected grid must therefore spell them out, as in {"end", ""} for a row of a two-column
// sheet.
Grid Texts(const ListTable& t)
{
    Grid rows;
    for (int32_t r = 0; r < t.GetRowCount(); ++r) {
        Strings row;
        for (int32_t c = 0; c < t.GetColumnCount(); ++c)
            row.push_back(t.GetCellText(r, c).bytes());
        rows.push_back(row);
    }
    return rows;
}

// Gives the list tests a material catalogue of a few known rows, so prices, codes and suppliers in
// the expected texts can be traced to the statements in SetUp. The finishings table starts empty,
// and a test that needs finishing steps inserts its own rows.
class CuttingListTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // The material tables come from the sample installation, their rows from each test.
        env().programFolder = (SourceDir() / "data").string() + "/";
        // The program folder is set before this point, and the old table classes are dropped
        // before the new ones are registered, so the classes in use belong to the sample folder
        // chosen above.
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        // The deletes come first, so the inserted rows are the whole content of these tables.
        // EB-W2 and EB-X share the order number NB-EB2 under different articles, which the merge
        // cases need, and EB-O comes from another supplier. The doubled quote in a name is SQL's
        // way of writing one quote. A statement that fails ends SetUp through ASSERT_EQ, and the
        // test body is then not run.
        for (const char* sql : {
                 "DELETE FROM boards", "DELETE FROM edgebandings", "DELETE FROM coverings", "DELETE FROM finishings",
                 "INSERT INTO boards (id, description, thickness, cost, waste, supplier_id, supplier) VALUES "
                 "('SP-W19', 'Chipboard white', 19, 12.5, 15, 'NB-SP19', 'Nordbeschlag'), "
                 "('MDF-19', 'MDF raw', 19, 8.4, 10, 'OB-MDF19', 'O''Brady')",
                 "INSERT INTO edgebandings (id, thickness, cost, waste, supplier_id, supplier, description, "
                 "amount_per_unit) VALUES ('EB-W2', 2, 0.85, 10, 'NB-EB2', 'Nordbeschlag', 'ABS white', 2), "
                 "('EB-X', 1, 0.5, 0, 'NB-EB2', 'Nordbeschlag', 'ABS white', 1), "
                 "('EB-O', 1, 0.6, 10, 'OB-EB1', 'O''Brady', 'Oak', 1)",
                 "INSERT INTO coverings (id, cost, supplier_id, supplier, description) VALUES "
                 "('HPL-W', 12.5, 'NB-HPL', 'Nordbeschlag', 'HPL white')"})
            ASSERT_EQ(db().Exec(sql), 0) << sql;
    }
    // Sets an empty builder for list kinds 0 to 6 before the base fixture is taken down, so that a
    // builder set while a test ran is not still in place when the next one starts.
    void TearDown() override
    {
        for (int i = 0; i < 7; ++i)
            SetListSheetBuilder(ProductionList(i), {});
        DatabaseFixture::TearDown();
    }

    // Belongs to the fixture object, which the test framework makes anew for each test. An
    // allowance set in one test, such as the 5 added to the board width, does not reach another.
    WorkshopPreferences prefs;
};

// The side the exported part's groove is on follows the part's kind and its body run: the sides and the
// partition by the run's type, the top and bottom by theirs, the back and the shelves always the first,
// a front by the run's code; other kinds and a part without groove none.
TEST_F(CuttingListTest, TheExportedGrooveSideFollowsTheKindAndTheBodyRun)
{
    // Rows of one kind differ in the run, so they show which run value decides. Kind 32 gives side
    // 1 for run type 2 and side 0 for type 1, kind 0 gives 2 for type 0 and 3 for type 2, and kind
    // 5 follows the code, 1 to side 2 and 2 to side 3. Side 0 has two readings here: a side the
    // run selects, and no groove side. The last row repeats the first with machining code 6 and
    // drops from 1 to 0.
    const struct {
        int16_t kind;
        int32_t runType, runCode;
        int16_t code2;  // the groove's machining code (6: none)
        int32_t side;
    } cases[] = {
        {1, 0, 0, 2, 1},  {1, 1, 0, 2, 0},  {32, 2, 0, 2, 1}, {32, 1, 0, 2, 0},
        {0, 0, 0, 2, 2},  {0, 2, 0, 2, 3},  {31, 1, 0, 2, 2}, {31, 2, 0, 2, 3},
        {17, 0, 0, 2, 1}, {25, 2, 2, 2, 1}, {20, 1, 0, 2, 1}, {5, 0, 1, 2, 2},
        {5, 0, 2, 2, 3},  {21, 0, 0, 2, 0}, {3, 2, 2, 2, 0},  {1, 0, 0, 6, 0},
    };
    // Sizes and groove measures are the same in all cases, and the collector and both records are
    // made anew for each one, so a different side can come from the kind, the run or the machining
    // code alone.
    for (const auto& c : cases) {
        CuttingListInfo r;
        r.SetPartType(c.kind);
        r.SetLength(700);
        r.SetWidth(400);
        r.SetThickness(19);
        r.SetMachining(8, 10, 12, 0, c.code2, 'b');
        r.SetBodyRun(c.runType, c.runCode, 0);
        CuttingListCollector collector;
        PartListRecord part;
        collector.FillExportPart(nullptr, r, nullptr, part, nullptr, 0, "");
        EXPECT_EQ(c.side, part.GetGrooveSide())
            << "kind " << c.kind << ", run type " << c.runType << ", code " << c.runCode << ", machining " << c.code2;
    }
}

// The exported part takes each edge with its own thickness, the cut sizes less the bands across them, the
// record's texts (the article trimmed, the remark on one line), and the unit's name for its program text; a
// walk's position buffer is filled by the first part that brings one and given to every later part.
TEST_F(CuttingListTest, TheExportedPartTakesTheRecordsEdgesTextsAndTheWalksPosition)
{
    // Each edge, thickness and number has a value of its own, so a mixed-up order shows in the
    // expected texts. The position is the parameter because the last part of the test varies it
    // from part to part.
    const auto record = [](const char* position) {
        CuttingListInfo r;
        r.SetPartType(1);
        r.SetLength(700);
        r.SetWidth(400);
        r.SetThickness(19);
        const char* const edges[4] = {"EB-A", "EB-B", "EB-C", "EB-D"};
        for (int i = 1; i <= 4; ++i)
            r.SetEdge(i, edges[i - 1]);
        r.SetEdgeThicknesses(2, 1, 0.5, 3);
        r.SetEdgeCoverOrders(1, 2, 3, 4);
        r.SetFixingEdges(5, 6, 7, 8);
        r.SetArticleNo("  SP-W19 ");
        r.SetOrderNumber("NB-SP19");
        r.SetSupplier("Nordbeschlag");
        r.SetMaterialName("Chipboard white");
        r.SetCovering1("HPL-W");
        r.SetCovering2("HPL-B");
        r.SetLaminate2("LAM-2");
        r.SetRemark("first\r\nsecond\n");
        r.SetCNCProgram("PROG-7");
        r.SetPosition(position);
        return r;
    };
    CuttingListCollector collector;
    std::string edges, shorts;
    {
        CuttingListInfo r = record("P1");
        PartListRecord part;
        collector.FillExportPart(nullptr, r, nullptr, part, nullptr, 0, "Base 1");
        // std::to_string writes six decimals, and the first three characters keep "2.0" of
        // "2.000000". This works for the one-digit thicknesses used here; a band of 10 or more
        // would be cut to "10.".
        for (int i = 0; i < 4; ++i)
            edges += part.GetEdge(i).bytes() + " " + std::to_string(part.GetEdgeThickness(i)).substr(0, 3) + "|";
        // The eight short values are the cover orders of edges 1 to 4 followed by the fixing edges
        // 1 to 4, so the inputs 1 2 3 4 and 5 6 7 8 read as "12345678".
        for (int i = 0; i < 8; ++i)
            shorts += std::to_string(part.GetShortValue(i));
        EXPECT_EQ("EB-A 2.0|EB-B 1.0|EB-C 0.5|EB-D 3.0|", edges);
        EXPECT_EQ("12345678", shorts);
        // Edges 3 and 4 lie across the length and take 0.5 + 3 = 3.5 off it, while edges 1 and 2
        // take 2 + 1 = 3 off the width. The comparison goes against the part's own length and
        // width, so it holds whatever these were set to.
        EXPECT_DOUBLE_EQ(part.GetLength() - 3.5, part.GetCuttingLength()) << "less edges 3 and 4";
        EXPECT_DOUBLE_EQ(part.GetWidth() - 3, part.GetCuttingWidth()) << "less edges 1 and 2";
        EXPECT_EQ("SP-W19", part.GetItemId().bytes());
        EXPECT_EQ("NB-SP19", part.GetOrderNumber().bytes());
        EXPECT_EQ("Nordbeschlag", part.GetSupplier().bytes());
        EXPECT_EQ("Chipboard white", part.GetDescription().bytes());
        EXPECT_EQ("HPL-W|HPL-B", part.GetCovering(0).bytes() + "|" + part.GetCovering(1).bytes());
        // The record sets just its second laminate, so the places before and after it must stay
        // empty instead of the text moving to the front.
        EXPECT_EQ("|LAM-2|", part.GetLaminate(0).bytes() + "|" + part.GetLaminate(1).bytes() + "|" + part.GetLaminate(2).bytes());
        // The CR LF pair between the words becomes a single blank and the line feed at the end
        // disappears, so the remark fits into one cell.
        EXPECT_EQ("first second", part.GetComment().bytes());
        EXPECT_EQ("Base 1", part.GetArticleId().bytes());
        EXPECT_EQ("Base 1", part.GetCabinetName().bytes());
        EXPECT_EQ("P1", part.GetPosition().bytes());
    }
    {
        CuttingListInfo r = record("P1");
        PartListRecord part;
        collector.FillExportPart(nullptr, r, nullptr, part, nullptr, 0, "");
        EXPECT_EQ("PROG-7", part.GetArticleId().bytes()) << "without a unit the program text";
    }
    // One character longer than the widest position, for the closing zero, and zeroed so that it
    // starts as an empty text. The walk below reads it as "no position yet".
    char buffer[CuttingListInfo::kPositionWidth + 1] = {};
    std::string positions;
    // The first part has no position, so the buffer stays empty and so does the part's position.
    // The second writes "A7" into the buffer. The third brings "B9" but gets "A7", since a buffer
    // that is already filled takes precedence over the part's own text.
    for (const char* own : {"", "A7", "B9"}) {
        CuttingListInfo r = record(own);
        PartListRecord part;
        collector.FillExportPart(nullptr, r, nullptr, part, buffer, 0, "Base 1");
        positions += part.GetPosition().bytes() + "|";
    }
    EXPECT_EQ("|A7|A7|", positions);
}

// Records, machinings, sorting and the filter need no catalogue.
// The catalogue's boards tell a glass pane from a board, so the part records are made over the sample catalogue.
class PartRecordTest : public SampleCatalogueFixture {};

// ---------------------------------------------------------------------------------------------------
// Part records: merge rules

TEST_F(PartRecordTest, RowsMergeByTheirComparedFieldsOnly)
{
    // Each case changes a fresh board and says whether it still equals the unchanged one, first
    // with machinings left out of the comparison, then with them. The groove case is the one where
    // the two answers differ.
    struct Case {
        const char* what;
        void (*change)(GenericTeilRecord&);
        bool sameWithoutMachinings, sameWithMachinings;
    } cases[] = {
        // Without an order number from the catalogue the board's article tells the boards apart.
        {"board item", [](GenericTeilRecord& r) { r.itemId = "MDF-19"; }, false, false},
        {"description case", [](GenericTeilRecord& r) { r.description = "SIDES"; }, true, true},
        {"unit and item texts", [](GenericTeilRecord& r) { r.unitName = "U2"; r.positionNumber = "7"; }, true, true},
        {"finishing step", [](GenericTeilRecord& r) { r.laminates[0] = "L1"; }, true, true},
        {"last bit of a size", [](GenericTeilRecord& r) { r.length = std::nextafter(600.0, 700.0); }, false, false},
        {"covering", [](GenericTeilRecord& r) { r.coverings[1] = "HPL-W"; }, false, false},
        {"edge thickness", [](GenericTeilRecord& r) { r.edgeThicknesses[2] = 1; }, false, false},
        {"first edge's band", [](GenericTeilRecord& r) { r.edges[0] = "ABS-1"; }, false, false},
        {"second edge's band", [](GenericTeilRecord& r) { r.edges[1] = "ABS-1"; }, false, false},
        {"third edge's band", [](GenericTeilRecord& r) { r.edges[2] = "ABS-1"; }, false, false},
        {"fourth edge's band", [](GenericTeilRecord& r) { r.edges[3] = "ABS-1"; }, false, false},
        {"first edge's thickness", [](GenericTeilRecord& r) { r.edgeThicknesses[0] = 2; }, false, false},
        {"fourth edge's thickness", [](GenericTeilRecord& r) { r.edgeThicknesses[3] = 2; }, false, false},
        {"first covering", [](GenericTeilRecord& r) { r.coverings[0] = "HPL-W"; }, false, false},
        {"width", [](GenericTeilRecord& r) { r.width = 401; }, false, false},
        {"thickness", [](GenericTeilRecord& r) { r.depth = 16; }, false, false},
        {"groove on the left", [](GenericTeilRecord& r) { r.grooves[0] = 1; r.grooveLength = 600; r.grooveWidth = 8; },
         true, false},
    };
    // The unchanged board is built once and serves as the left side of all comparisons. Sizes are
    // compared exactly: the next double above 600 already makes another row, with no tolerance.
    const AVStueckInfo base = Record(Board());
    for (const Case& c : cases) {
        GenericTeilRecord changed = Board();
        c.change(changed);
        const AVStueckInfo other = Record(changed);
        EXPECT_EQ(IsSameCuttingListRow(base, other, false), c.sameWithoutMachinings) << c.what;
        EXPECT_EQ(IsSameCuttingListRow(base, other, true), c.sameWithMachinings) << c.what;
        // The key has to give the same answer as the comparison above, in both modes. If the keys
        // of two equal rows differed, a search by key would miss the match and list the board
        // twice; if the keys of two different rows agreed, it would merge them.
        EXPECT_EQ(CuttingListRowKey(base, false) == CuttingListRowKey(other, false), c.sameWithoutMachinings) << c.what;
        EXPECT_EQ(CuttingListRowKey(base, true) == CuttingListRowKey(other, true), c.sameWithMachinings) << c.what;
    }
    // Two articles the catalogue sells under one order number are one board.
    GenericTeilRecord mdf = Board();
    // Article MDF-19 alone kept the boards apart in the first case of the table. Here both rows
    // get the order number NB-SP19, which then counts in place of the article, so the comparison
    // and the key must both call them equal.
    mdf.itemId = "MDF-19";
    AVStueckInfo a = Record(Board()), b = Record(mdf);
    a.SetBoardCatalogueData("Chipboard white", "NB-SP19", "Nordbeschlag", 12.5, 15);
    b.SetBoardCatalogueData("Chipboard white", "NB-SP19", "Nordbeschlag", 12.5, 15);
    EXPECT_TRUE(IsSameCuttingListRow(a, b, false));
    EXPECT_EQ(CuttingListRowKey(a, false), CuttingListRowKey(b, false));
}

TEST_F(PartRecordTest, MergingJoinsWholeIdentifiersAndSumsQuantities)
{
    // The first part makes the row, the second adds ", 2" to its unit IDs, and the third finds "1"
    // already there and adds to the quantity alone. The row ends with "1, 2" and quantity 3.
    CuttingListContents contents;
    for (const char* unit : {"1", "2", "1"}) {
        GenericTeilRecord r = Board();
        r.unitId = unit;
        contents.AddOrMerge(Record(r), false);
    }
    ASSERT_EQ(contents.GetRows().GetCount(), 1u);
    const AVStueckInfo& row = *contents.GetRows().GetAt(0);
    EXPECT_EQ(row.GetUnitId().bytes(), "1, 2");
    EXPECT_EQ(row.GetQuantity(), 3);
    EXPECT_EQ(row.GetItem().bytes(), "SP-W19");

    // Unit 1 joins a row of unit 12: whole entries, not a substring.
    CuttingListContents twelve;
    // The unit and part IDs take the same path. "12" makes the row, "1" is a new entry although
    // its digit occurs in "12", and the empty ID adds neither an entry nor a separator.
    for (const char* unit : {"12", "1", ""}) {
        GenericTeilRecord r = Board();
        r.unitId = unit;
        r.partId = unit;
        twelve.AddOrMerge(Record(r), false);
    }
    EXPECT_EQ(twelve.GetRows().GetAt(0)->GetUnitId().bytes(), "12, 1");
    EXPECT_EQ(twelve.GetRows().GetAt(0)->GetPartId().bytes(), "12, 1") << "an empty ID changes nothing";
    // The search returns the index of the matching row, here 0, and -1 when no row matches, so a
    // caller has to check the sign before using the result as an index.
    EXPECT_EQ(twelve.FindEqualRow(Record(Board()), false), 0);
    GenericTeilRecord other = Board();
    other.width = 300;
    EXPECT_EQ(twelve.FindEqualRow(Record(other), false), -1);

    // A record always holds four edges, two coverings and three finishing steps.
    const AVStueckInfo plain = Record(Board());
    // Code that reads edges, coverings or finishing steps by index can rely on these places: a
    // plain board has them too, with empty texts. The copy made below must keep them, together
    // with its eight machining places.
    EXPECT_EQ(plain.GetEdges().GetCount(), 4u);
    EXPECT_TRUE(plain.GetEdge(3).GetMark().IsEmpty());
    EXPECT_TRUE(plain.GetFinishingStep(2).GetArticleId().IsEmpty());
    EXPECT_EQ(plain.GetDescription().bytes(), "Sides") << "no description: the unit group";
    AVStueckInfo copy(plain);
    EXPECT_EQ(copy.GetCovering(1).GetArticleId().bytes(), "");
    EXPECT_EQ(copy.GetMachiningCount(), 8u);
}

// ---------------------------------------------------------------------------------------------------
// Machining descriptions

TEST_F(PartRecordTest, GroovesRabbetsChamfersAndMitresOfTheSides)
{
    // The expected rows hold x and y as the two measures of a machining: groove width and depth
    // for a groove or rabbet, the two chamfer sizes for a chamfer, and for a mitre the bevel
    // offset and the board's thickness.
    struct Case {
        const char* what;
        void (*change)(GenericTeilRecord&);
        std::vector<std::string> rows;  // kind/position/x/y/distance/angle of the non-empty rows
    } cases[] = {
        {"plain board", [](GenericTeilRecord&) {}, {}},
        {"rabbet", [](GenericTeilRecord& r) { r.grooves[0] = 1; r.grooveLength = 400; r.grooveWidth = 8; r.grooveDepth = 10; },
         {"Falz/links/8/10/0/0"}},
        {"groove at 8", [](GenericTeilRecord& r) {
             // The same groove as in the rabbet case, apart from grooveDistance. At distance 0 the
             // machining is named "Falz" and at 8 "Nut"; 8 x 10 is reported as x and y either way.
             r.grooves[0] = 1; r.grooveLength = 400; r.grooveWidth = 8; r.grooveDepth = 10; r.grooveDistance = 8; },
         {"Nut/links/8/10/8/0"}},
        {"groove of length 0", [](GenericTeilRecord& r) { r.grooves[0] = 2; r.grooveWidth = 8; }, {}},
        {"chamfer with one size 0", [](GenericTeilRecord& r) { r.profiles[4] = 2; }, {}},
        {"negative chamfer", [](GenericTeilRecord& r) { r.profiles[4] = -2; r.profiles[5] = 3; }, {"Fase/oben/-2/3/0/0"}},
        {"mitre needs width and angle", [](GenericTeilRecord& r) { r.points[1].bevelOffset = 19; }, {}},
        {"mitre", [](GenericTeilRecord& r) { r.points[1].bevelOffset = 19; r.points[1].bevelAngle = 45; },
         {"Gehrung/oben/19/19/0/45"}},
        // The kinds that get no NC program are marked sawn to length, as the parts export marks them "none".
        {"a front bead", [](GenericTeilRecord& r) { r.typeCode = 59; }, {"sawn, no NC program//0/0/0/0"}},
        {"a back bead with a rabbet", [](GenericTeilRecord& r) {
             // The saw note comes first and takes one of the eight places, and the rabbet follows
             // in the next. A part without a program therefore still lists its machinings.
             r.typeCode = 60; r.grooves[0] = 1; r.grooveLength = 400; r.grooveWidth = 8; r.grooveDepth = 10; },
         {"sawn, no NC program//0/0/0/0", "Falz/links/8/10/0/0"}},
        {"loose material", [](GenericTeilRecord& r) { r.typeCode = 12; }, {"sawn, no NC program//0/0/0/0"}},
        {"a door panel is machined", [](GenericTeilRecord& r) { r.typeCode = 13; }, {}},
        {"a bought-in part is no board of the list", [](GenericTeilRecord& r) { r.typeCode = 2000; }, {}},
        // A board whose group has no board of its thickness gets no program until the catalogue has the board.
        {"a panel without a board of its thickness", [](GenericTeilRecord& r) {
             // The note about the missing board needs the empty article together with the
             // description of this form. With a board of its article, part type 13 would get no
             // row at all, as the case of the door panel shows.
             r.typeCode = 13; r.itemId = ""; r.description = "No board of 4 mm for EI-19"; },
         {"no board of its thickness, no NC program//0/0/0/0"}},
        {"a bead without a board is sawn", [](GenericTeilRecord& r) {
             // Both notes would fit this part, being a bead and lacking a board. The one for the
             // part type wins, and just one of them is written.
             r.typeCode = 59; r.itemId = ""; r.description = "No board of 4 mm for EI-19"; },
         {"sawn, no NC program//0/0/0/0"}},
        {"a description of the user's own keeps the program", [](GenericTeilRecord& r) {
             // This part keeps its article SP-W19 and its text merely begins like the one above,
             // so it must not be taken for a part without a board.
             r.typeCode = 13; r.description = "No board of mine"; }, {}},
    };
    // Collects the places that have a kind, in their order. The number of places is checked too,
    // since it has to stay at eight machinings and four corner cuts however few are filled. None
    // of these changes touches the outline's shape, so the first corner cut stays empty.
    for (const Case& c : cases) {
        GenericTeilRecord r = Board();
        c.change(r);
        const AVStueckInfo record = Record(r);
        std::vector<std::string> rows;
        for (size_t n = 0; n < record.GetMachiningCount(); ++n) {
            const AVMachining& m = record.GetMachining(n);
            if (!m.kind.IsEmpty())
                rows.push_back(m.kind.bytes() + "/" + m.position.bytes() + "/" +
                               TXString::FromDouble(m.x).bytes() + "/" + TXString::FromDouble(m.y).bytes() + "/" +
                               TXString::FromDouble(m.distance).bytes() + "/" + TXString::FromDouble(m.angle).bytes());
        }
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(record.GetMachiningCount(), 8u) << c.what;
        EXPECT_EQ(record.GetCornerCutCount(), 4u) << c.what;
        EXPECT_TRUE(record.GetCornerCut(0).position.IsEmpty()) << c.what;
    }
}

TEST_F(PartRecordTest, CornerCutsOfSlantedSegments)
{
    // One corner cut off: 50 along X and 100 along Y.
    GenericTeilRecord one = Board();
    // The corner (600, 400) is replaced by a segment from (550, 400) to (600, 300). Its legs are
    // 600 - 550 = 50 along X and 400 - 300 = 100 along Y.
    one.points = {{0, 0, 0}, {0, 400, 2}, {550, 400, 2}, {600, 300, 1}, {600, 0, 3}};
    // Per-segment values keep their order while the points are reversed: entry 1 is the slanted segment.
    one.points[1].bevelOffset = 5;
    one.points[1].bevelAngle = 30;
    const AVStueckInfo cut = Record(one);
    const AVCornerCut& c = cut.GetCornerCut(0);
    EXPECT_FALSE(c.position.IsEmpty());
    // The angles follow from the legs: angleX is atan(100 / 50), about 63.43 degrees, and angleY
    // is the remaining 26.57, so that the two make 90.
    EXPECT_DOUBLE_EQ(c.x, 50);
    EXPECT_DOUBLE_EQ(c.y, 100);
    EXPECT_NEAR(c.angleX + c.angleY, 90, 1e-9);
    EXPECT_NEAR(c.angleX, std::atan(2.0) * 180 / M_PI, 1e-9);
    EXPECT_TRUE(cut.GetCornerCut(1).position.IsEmpty());
    // The slanted segment's mitre takes the corner text.
    EXPECT_EQ(cut.GetMachining(0).kind.bytes(), "Gehrung");
    EXPECT_EQ(cut.GetMachining(0).position, c.position);

    GenericTeilRecord two = Board();
    // The outline now has two slants: (0, 350) to (50, 400) with legs 50 and 50, and (550, 400) to
    // (600, 300) with legs 50 and 100. They must fill the first two places, under different corner
    // words, and leave the third empty.
    two.points = {{0, 0, 0}, {0, 350, 0}, {50, 400, 2}, {550, 400, 2}, {600, 300, 1}, {600, 0, 3}};
    const AVStueckInfo cuts = Record(two);
    EXPECT_FALSE(cuts.GetCornerCut(0).position.IsEmpty());
    EXPECT_FALSE(cuts.GetCornerCut(1).position.IsEmpty());
    EXPECT_NE(cuts.GetCornerCut(0).position, cuts.GetCornerCut(1).position);
    EXPECT_TRUE(cuts.GetCornerCut(2).position.IsEmpty());
    double angles[2];
    for (size_t n = 0; n < 2; ++n) {
        const AVCornerCut& k = cuts.GetCornerCut(n);
        EXPECT_NEAR(k.angleX + k.angleY, 90, 1e-9);
        angles[n] = k.angleX;
    }
    // The smaller angle has to be 45 degrees and the larger about 63.43. Comparing by size instead
    // of by index leaves open which of the two cuts is listed first.
    EXPECT_NEAR(std::min(angles[0], angles[1]), 45, 1e-9);
    EXPECT_NEAR(std::max(angles[0], angles[1]), std::atan(2.0) * 180 / M_PI, 1e-9) << "each cut its own angles";

    // A slant ending in a corner of the box meets two of its sides there: the legs are still the slant's. The
    // corner word goes by the slant's direction along the outline, which runs the other way round.
    const struct {
        // The four middle-sized cases have the same legs, 100 and 400, at different corners, so
        // the corner word is what tells them apart. In the first one the slant is the closing
        // segment, from the last point (100, 0) back to (0, 400). The corner shelf has no straight
        // side opposite its slant, whose legs are the full 600 and 400.
        const char* what;
        std::vector<GenericTeilPoint> points;
        double x, y;
        const char* position;
    } corners[] = {
        {"into (0, maxY)", {{0, 400, 0}, {600, 400, 2}, {600, 0, 1}, {100, 0, 3}}, 100, 400, "rechts oben"},
        {"into (maxX, maxY)", {{0, 0, 0}, {0, 400, 2}, {600, 400, 1}, {500, 0, 3}}, 100, 400, "links oben"},
        {"into (maxX, 0)", {{0, 0, 0}, {0, 400, 2}, {500, 400, 1}, {600, 0, 3}}, 100, 400, "links unten"},
        {"through (0, 0)", {{0, 0, 0}, {100, 400, 2}, {600, 400, 1}, {600, 0, 3}}, 100, 400, "rechts unten"},
        {"corner shelf", {{0, 0, 0}, {0, 400, 2}, {600, 0, 3}}, 600, 400, "links unten"},
    };
    for (const auto& k : corners) {
        GenericTeilRecord r = Board();
        r.points = k.points;
        const AVStueckInfo record = Record(r);
        const AVCornerCut& c = record.GetCornerCut(0);
        EXPECT_DOUBLE_EQ(k.x, c.x) << k.what;
        EXPECT_DOUBLE_EQ(k.y, c.y) << k.what;
        // The expected angles are taken from the legs by atan2: 100 and 400 give about 75.96 and
        // 14.04 degrees, and the corner shelf's 600 and 400 give about 33.69 and 56.31.
        EXPECT_NEAR(std::atan2(k.y, k.x) * 180 / M_PI, c.angleX, 1e-9) << k.what;
        EXPECT_NEAR(std::atan2(k.x, k.y) * 180 / M_PI, c.angleY, 1e-9) << k.what;
        EXPECT_EQ(k.position, c.position.bytes()) << k.what;
    }

    // An outline below the origin: the line meets the box in fewer than two points and gives zeros.
    GenericTeilRecord below = Board();
    // The outline lies wholly at negative coordinates, so the box from the origin is not crossed.
    // Without usable legs the angles could come out as NaN or infinity from a division by zero;
    // the loop demands finite values in all places.
    below.points = {{-100, -100, 0}, {-50, -200, 0}, {-200, -200, 0}};
    const AVStueckInfo outside = Record(below);
    for (size_t n = 0; n < outside.GetCornerCutCount(); ++n) {
        const AVCornerCut& k = outside.GetCornerCut(n);
        EXPECT_TRUE(std::isfinite(k.angleX) && std::isfinite(k.angleY));
    }
    EXPECT_EQ(outside.GetCornerCut(0).x, 0);
}

// ---------------------------------------------------------------------------------------------------
// Sorting and the supplier filter

TEST_F(PartRecordTest, SortKeysOrderTheRowsStably)
{
    // The tuples name thickness, length and width in this order, while SetRow takes length, width
    // and thickness, hence l, w, t in the call. Each row is allocated here and passed to the list,
    // and nothing in this test deletes it.
    auto rows = [](std::vector<std::tuple<const char*, double, double, double>> parts) {
        auto list = std::make_unique<AVStueckInfoListe>();
        for (const auto& [item, t, l, w] : parts) {
            auto* r = new AVStueckInfo;
            r->SetRow("", "", "", "", item, "G", "", l, w, t, 1, 0, 0, 0);
            list->Append(r);
        }
        return list;
    };
    auto items = [](const AVStueckInfoListe& list) {
        std::string s;
        for (size_t i = 0; i < list.GetCount(); ++i)
            s += (i ? " " : "") + list.GetAt(i)->GetItem().bytes();
        return s;
    };
    // The key is written in lower case and still recognised, and letter case does not count among
    // the items either: plain byte order would have put "B11" before "a7".
    auto texts = rows({{"b12", 0, 0, 0}, {"B11", 0, 0, 0}, {"a7", 0, 0, 0}});
    texts->Sort("item no.", "None", "Description");
    EXPECT_EQ(items(*texts), "a7 B11 b12");
    // The same rows as above with a usable second key. "None" in the first place switches sorting
    // off altogether, so the second key does not move up to replace it.
    auto off = rows({{"b12", 0, 0, 0}, {"B11", 0, 0, 0}, {"a7", 0, 0, 0}});
    off->Sort("None", "Item No.", "Order-No.");
    EXPECT_EQ(items(*off), "b12 B11 a7") << "None first: no order";
    // At thickness 16 the longer D (800) comes before B (600), then at 19 C (900) comes before A
    // and E (both 800 x 500), which gives D B C A E. With width as the second key, A and E at 500
    // move ahead of C at 400, while D and B share 300 and fall back to their length.
    auto sizes = rows({{"A", 19, 800, 500}, {"B", 16, 600, 300}, {"C", 19, 900, 400}, {"D", 16, 800, 300},
                       {"E", 19, 800, 500}});
    sizes->Sort("Thickness/Length/Width", "", "");
    EXPECT_EQ(items(*sizes), "D B C A E") << "thickness first, then descending length; equal rows keep their order";
    sizes->Sort("Thickness/Width/Length", "", "");
    EXPECT_EQ(items(*sizes), "D B A E C");
}

TEST_F(PartRecordTest, SupplierFilter)
{
    // "ALL", "alle" and an empty filter let everything pass, even a row without supplier. A named
    // filter ignores letter case but needs a supplier to match, so a row with an empty one is left
    // out.
    struct Case {
        const char* filter;
        const char* supplier;
        bool passes;
    } cases[] = {{"ALL", "Nord", true}, {"alle", "", true},      {"", "x", true},      {"nord", "Nord", true},
                 {"Nord", "", false}, {"Nord", "Holm", false}};
    for (const Case& c : cases)
        EXPECT_EQ(MatchesSupplierFilter(c.filter, c.supplier), c.passes) << c.filter << "/" << c.supplier;
}

// ---------------------------------------------------------------------------------------------------
// Contents of the cutting and boards lists

TEST_F(CuttingListTest, ContentsResolveArticlesAndCodeTheEdges)
{
    TeileListe parts;
    GenericTeilRecord a = Board();
    // The four edges cover the ways a band is resolved: a known article without thickness, a known
    // one with its own, no band, and an article the catalogue lacks. The third place is empty, so
    // it uses up no code and "unknown" gets KA3.
    a.edges = {"EB-O", "EB-W2", "", "unknown"};
    a.edgeThicknesses = {0, 2, 0, 0.5};
    a.coverings[0] = "HPL-W";
    parts.Append(new GenericTeil(a));
    GenericTeilRecord b = Board();  // the same edge EB-W2 at thickness 1: shows 2 and merges
    b.edges = {"EB-O", "EB-W2", "", "unknown"};
    b.edgeThicknesses = {0, 1, 0, 0.5};
    b.coverings[0] = "HPL-W";
    b.unitId = "2";
    parts.Append(new GenericTeil(b));
    GenericTeilRecord missing = Board();
    // The article is not in the catalogue, so the board has no supplier. It shares no band with
    // the other boards, and EB-X is therefore the entry whose code depends on whether this part is
    // listed.
    missing.itemId = "NOPE";
    missing.description = "Shelf";
    missing.edges = {"EB-X", "", "", ""};
    parts.Append(new GenericTeil(missing));
    GenericTeilRecord fitting = Board();
    fitting.typeCode = 1005;
    parts.Append(new GenericTeil(fitting));

    // Contains no milling marker, so boards that differ in their machinings alone may merge when
    // collected for it. CollectParts reads the template for this; it fills no cells.
    const TemplateTable noMillings = Table({{"[ListStart]"}, {"[Description]"}, {"[ListEnd]"}});
    CuttingListContents all;
    all.CollectParts(parts, noMillings, "All");
    ASSERT_EQ(all.GetRows().GetCount(), 2u) << "the fitting is no board";
    const AVStueckInfo& row = *all.GetRows().GetAt(0);
    EXPECT_EQ(row.GetQuantity(), 2);
    EXPECT_EQ(row.GetUnitId().bytes(), "1, 2");
    EXPECT_EQ(row.GetArticleDescription().bytes(), "Chipboard white");
    EXPECT_EQ(row.GetUnitPrice(), 12.5);
    // Codes are numbered by first use across the listed rows: EB-O is KA1, EB-W2 is KA2, "unknown"
    // is KA3 and EB-X, from the second row, is KA4.
    EXPECT_EQ(row.GetEdge(0).GetCode().bytes(), "KA1");
    EXPECT_EQ(row.GetEdge(1).GetCode().bytes(), "KA2");
    EXPECT_EQ(row.GetEdge(1).GetThickness(), 2);
    EXPECT_EQ(row.GetEdge(0).GetThickness(), 1) << "no thickness of the part: the catalogue's";
    EXPECT_EQ(row.GetEdge(0).GetDescription().bytes(), "Oak");
    EXPECT_EQ(row.GetEdge(3).GetCode().bytes(), "KA3") << "an article the catalogue lacks still gets a code";
    EXPECT_TRUE(row.GetEdge(3).GetDescription().IsEmpty());
    EXPECT_EQ(row.GetCovering(0).GetCode().bytes(), "BE1");
    EXPECT_EQ(row.GetCovering(0).GetOrderNumber().bytes(), "NB-HPL");
    const AVStueckInfo& shelf = *all.GetRows().GetAt(1);
    EXPECT_TRUE(shelf.GetArticleDescription().IsEmpty() && shelf.GetSupplier().IsEmpty());
    ASSERT_EQ(all.EdgeIdCount(), 4u);
    EXPECT_EQ(all.GetEdgeId(3).GetId().bytes(), "EB-X");
    EXPECT_EQ(all.GetEdgeId(3).GetListCode().bytes(), "KA4");

    CuttingListContents boards;
    // The two merged boards pass the filter and the one with the unknown article drops out,
    // leaving one row. Its band EB-X is still among the four edge IDs, but without a code, so code
    // that writes the edge-ID list has to expect entries with an empty code.
    boards.CollectParts(parts, noMillings, "nordbeschlag");
    ASSERT_EQ(boards.GetRows().GetCount(), 1u) << "the board missing from the catalogue has no supplier";
    EXPECT_EQ(boards.EdgeIdCount(), 4u);
    EXPECT_TRUE(boards.GetEdgeId(3).GetListCode().IsEmpty()) << "used only by a part left out";
    CuttingListContents none;
    none.CollectParts(parts, noMillings, "Holm");
    EXPECT_EQ(none.GetRows().GetCount(), 0u);

    // A template showing machinings keeps boards with different grooves apart.
    TeileListe grooved;
    grooved.Append(new GenericTeil(Board()));
    GenericTeilRecord g = Board();
    g.grooves[0] = 1;
    g.grooveLength = 600;
    grooved.Append(new GenericTeil(g));
    CuttingListContents merged, apart;
    merged.CollectParts(grooved, noMillings, "All");
    // The marker is in lower case and stands behind other text in the cell, and must be found all
    // the same. The groove then counts in the comparison and the two boards stay separate rows.
    apart.CollectParts(grooved, Table({{"x [milling1]"}}), "All");
    EXPECT_EQ(merged.GetRows().GetCount(), 1u);
    EXPECT_TRUE(merged.GetRows().GetAt(0)->GetMachining(0).kind.IsEmpty()) << "the first part's machinings";
    EXPECT_EQ(apart.GetRows().GetCount(), 2u);
}

// ---------------------------------------------------------------------------------------------------
// Template filling of the cutting and boards lists

class PartTemplateTest : public CuttingListTest {
protected:
    // Runs the whole path from records to cell texts for one template. A caller that needs widths,
    // formats or settings passes its own table in out; otherwise a local one is used, which ends
    // with the call.
    Grid Fill(const ListTable& templateTable, const std::vector<GenericTeilRecord>& records,
              const TXString& unitGroup = "All Unit parts", ListTable* out = nullptr)
    {
        TeileListe parts;
        for (const auto& r : records)
            parts.Append(new GenericTeil(r));
        // The same template goes to CollectParts and to FillPartList. With two different ones the
        // merging could ignore machinings that the filled sheet then shows.
        CuttingListContents contents;
        contents.CollectParts(parts, templateTable, "All");
        CuttingListSheetWriter writer("P-1", "Customer", "Build", "7");
        ListTable local;
        ListTable& output = out ? *out : local;
        writer.FillPartList(output, templateTable, contents, prefs, "List (Cutting List)", "Kitchen", unitGroup, true,
                            false);
        // Kept in the fixture because the local table, and its name with it, is gone once the
        // texts are returned.
        fName = output.GetName().bytes();
        return Texts(output);
    }
    std::string fName;
};

TEST_F(PartTemplateTest, BlocksRepeatPerRecordAndMarkerRowsGo)
{
    // The boards are alike except for their descriptions, which is enough to keep them from
    // merging into one row of quantity 3.
    GenericTeilRecord b1 = Board(), b2 = Board(), b3 = Board();
    b1.description = "One";
    b2.description = "Two";
    b3.description = "Three";
    // The block between the markers has two rows and is repeated for three records, giving six.
    // The marker rows go with everything in them, including "ignored". [Project] is a marker of
    // the area outside the block and [SeqNo] one of the block, so each stays as plain text in the
    // other's area.
    const TemplateTable t = Table({{"[Project] [SeqNo]", ""},
                               {"[liststart]", "ignored"},
                               {"[SeqNo] [Description]", "[Project]"},
                               {"", "[PartQuantity]"},
                               {"[ListEnd]", ""},
                               {"end", "[UnitGroupFilter]"}});
    EXPECT_EQ(Fill(t, {b1, b2, b3}, "all unit PARTS"),
              (Grid{{"Customer [SeqNo]", ""},
                    {"1.000000 One", "[Project]"}, {"", "1.000000"},
                    {"2.000000 Two", "[Project]"}, {"", "1.000000"},
                    {"3.000000 Three", "[Project]"}, {"", "1.000000"},
                    {"end", "all unit PARTS"}}))
        << "markers outside their area stay";
    // The group that stands for all parts is recognised in spite of its letter case and adds no
    // suffix to the sheet's name, just like the empty group below. A real group such as "Fronts"
    // is added in brackets.
    EXPECT_EQ(fName, "List (Cutting List) - Kitchen");
    Fill(t, {b1}, "Fronts");
    EXPECT_EQ(fName, "List (Cutting List) - Kitchen (Fronts)");
    Fill(t, {b1}, "");
    EXPECT_EQ(fName, "List (Cutting List) - Kitchen");

    // Two start rows: the lower counts, the upper stays as an ordinary row; a start marker with a blank
    // or in the second column is no marker row.
    const TemplateTable twice = Table({{"[ListStart]"}, {"[ListStart] "}, {"[ListStart]"}, {"[Description]"}, {"[ListEnd]"}});
    EXPECT_EQ(Fill(twice, {b1}), (Grid{{"[ListStart]"}, {"[ListStart] "}, {"One"}}));
    EXPECT_EQ(Fill(Table({{"x", "[ListStart]"}, {"[Description]", ""}, {"[ListEnd]", ""}}), {b1}),
              (Grid{{"x", "[ListStart]"}, {"One", ""}}))
        << "no start row: the block runs from the top";
}

TEST_F(PartTemplateTest, EmptyRowsMillingsEdgesPricesAndSizes)
{
    // The first board is 600 wide with two bands of 2 across it, so the size without edges is 600
    // - 4 = 596, and with the addition of 5 it is 601. The second board has no bands and gives 300
    // and 305.
    prefs.SetBoardWidthAdd(5);
    GenericTeilRecord r = Board();
    r.quantity = 2;
    r.width = 600;
    r.edges = {"EB-W2", "EB-O", "", ""};
    r.edgeThicknesses = {2, 2, 0, 0};
    r.grooves[0] = 1;
    r.grooveLength = 400;
    GenericTeilRecord unknown = Board();
    unknown.itemId = "NOPE";
    unknown.width = 300;
    // A row that holds just an unused milling goes, but one that keeps any character stays: for
    // the second board "[Milling1] [BoardUnitPrice]" leaves a single blank and is still written.
    // The edge-ID rows form a second block after the first, with a numbering of their own that
    // starts again at 1.
    const TemplateTable t = Table({{"[ListStart]"},
                               {"[Milling1] [BoardUnitPrice]"},
                               {"[Milling2]"},
                               {"[Edge1Item]/[Edge2Item] [Edge3Exists][Edge1Exists] [Edge2ID]"},
                               {"[FinishedSizeMinusEdgeBandingWidth] [FinishedSizeMinusEdgeBandingPlusAdditionWidth]"},
                               {"[PartQuantity] [InnerCoveringLength]|[InnerCoveringQuantity]"},
                               {"[ListEnd]"},
                               {"[EdgeIDListStart]"},
                               {"[SeqNoEdgeID] [EdgeID] [EdgeIDItem] [EdgeIDThickness] [edgeidorderno]"},
                               {"[EdgeIDListEnd]"}});
    EXPECT_EQ(Fill(t, {r, unknown}),
              (Grid{{"Falz 12.50"},
                    {"EB-W2/EB-O X KA2"},
                    {"596 601"},
                    {"2.000000 |2.000000"},
                    {" "},
                    {"/  "},
                    {"300 305"},
                    {"1.000000 |1.000000"},
                    {"1.000000 KA1 EB-W2 2 NB-EB2"},
                    {"2.000000 KA2 EB-O 2 OB-EB1"}}))
        << "the [Milling2] row goes for parts with fewer millings; an empty price is empty";
}

// Each of a part's finishing steps shows its own catalogue row; a step the catalogue lacks shows its article alone.
TEST_F(PartTemplateTest, FinishingStepsShowTheirCatalogueRows)
{
    // WX-N has no order number on purpose. Its order number cell stays empty, while the marker
    // that combines order number and item falls back to the article.
    ASSERT_EQ(db().Exec("INSERT INTO finishings (id, cost, supplier_id, supplier, description) VALUES "
                        "('LK-M', 6.4, 'NB-LK1', 'Nordbeschlag', 'Clear lacquer'), "
                        "('OEL-N', 4.9, 'OB-OIL', 'O''Brady', 'Hard wax oil'), "
                        "('WX-N', 5.25, '', 'Holm', 'Clear wax')"),
              0);
    GenericTeilRecord r = Board();
    r.laminates[0] = "LK-M";
    r.laminates[1] = "OEL-N";
    r.laminates[2] = "WX-N";
    // Finishing steps do not count when boards are compared, so without another width this board
    // would merge into the first one and its steps would not be shown.
    GenericTeilRecord other = Board();
    other.width = 300;
    other.laminates[0] = "WX-N";
    other.laminates[1] = "NOPE";
    Grid rows{{"[ListStart]"}};
    // Builds one template row per step with the same six markers, such as
    // "[FinishingStep1Item]|[FinishingStep1OrderNo]". The bars keep a row from becoming empty, so
    // the second board's unused third step still appears as "|||||".
    for (const std::string n : {"1", "2", "3"}) {
        const std::string step = "[FinishingStep" + n;
        rows.push_back({step + "Item]|" + step + "OrderNo]|" + step + "OrderNoItem]|" + step + "Description]|" + step +
                        "Supplier]|" + step + "UnitPrice]"});
    }
    rows.push_back({"[ListEnd]"});
    EXPECT_EQ(Fill(Table(rows), {r, other}),
              (Grid{{"LK-M|NB-LK1|NB-LK1|Clear lacquer|Nordbeschlag|6.40"},
                    {"OEL-N|OB-OIL|OB-OIL|Hard wax oil|O'Brady|4.90"},
                    {"WX-N||WX-N|Clear wax|Holm|5.25"},
                    {"WX-N||WX-N|Clear wax|Holm|5.25"},
                    {"NOPE||NOPE|||"},
                    {"|||||"}}));
}

TEST_F(PartTemplateTest, IncompleteTemplatesGiveDefinedResults)
{
    const GenericTeilRecord b = Board();
    // An incomplete block is not repeated, and its markers stay as text. A start row disappears
    // even if its end is missing, whereas an end row without a start before it stays as an
    // ordinary row. Without any marker row the cells count as lying outside a block, so [Project]
    // is still replaced there.
    struct Case {
        const char* what;
        Grid rows, expected;
    } cases[] = {
        {"no rows", {}, {}},
        {"no marker rows", {{"[Description]", "[Project]"}}, {{"[Description]", "Customer"}}},
        {"start without end", {{"[ListStart]"}, {"[Description]"}}, {{"[Description]"}}},
        {"end before start", {{"[ListEnd]"}, {"[Description]"}, {"[ListStart]"}, {"x"}},
         {{"[ListEnd]"}, {"[Description]"}, {"x"}}},
        {"edge-ID end without start", {{"top"}, {"[EdgeIDListEnd]"}, {"[ListStart]"}, {"[Description]"}, {"[ListEnd]"}},
         {{"top"}, {"[EdgeIDListEnd]"}, {"Sides"}}},
        {"edge-ID start without end", {{"[EdgeIDListStart]"}, {"[EdgeID]"}}, {{"[EdgeID]"}}},
        {"other lists' markers", {{"[ListStart]"}, {"[EdgeLength] [Description]"}, {"[ListEnd]"}},
         {{"[EdgeLength] Sides"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fill(Table(c.rows), {b}), c.expected) << c.what;
}

TEST_F(PartTemplateTest, ValuesBringingLaterMarkersAreReplacedAgain)
{
    GenericTeilRecord b = Board();
    // The description brings two markers into the cell. [Comment] is replaced after it, so both
    // the one it brought and the one from the template become "note". [UnitName] stays as text,
    // which shows that a cell is not searched again from the start.
    b.description = "see [Comment] and [UnitName]";
    b.comment = "note";
    EXPECT_EQ(Fill(Table({{"[ListStart]"}, {"[Description] [Comment]"}, {"[ListEnd]"}}), {b}),
              (Grid{{"see note and [UnitName] note"}}));
}

TEST_F(PartTemplateTest, WidthsFormatsAndSettingsComeFromTheTemplate)
{
    TemplateTable t = Table({{"Head", "x"}, {"[ListStart]", ""}, {"[Description]", "[FinishedSizeLength]"}, {"[ListEnd]", ""}});
    t->SetSettings("LWST-A", true, false, false, 1, 1, 1, 1, true, false, true, 1, 2, 3, 4, "head", "foot");
    t->SetColumnWidth(1, 140);
    // Row 2 is the template's block row, counted with its marker row. In the output the start row
    // is gone, so the same cell, with its trailer, is found in row 1.
    t->SetCellNumberFormat(2, 1, 2, 1, "", " mm");
    ListTable out;
    // The two boards are equal and merge, so the two rows expected below are the head row and a
    // single block row.
    Fill(t, {Board(), Board()}, "", &out);
    ASSERT_EQ(out.GetRowCount(), 2);
    EXPECT_EQ(out.GetColumnWidth(1), 140);
    EXPECT_EQ(out.GetCellTrailer(1, 1).bytes(), " mm");
    EXPECT_EQ(out.GetCellText(1, 1).bytes(), "600");
    EXPECT_TRUE(out.GetReplaceExisting());
    EXPECT_FALSE(out.GetShowWorksheet()) << "the settings' show flag";
    EXPECT_FALSE(out.GetSheetOption83());
    EXPECT_TRUE(out.GetSheetOption82());
    EXPECT_EQ(out.GetSheetValue91(), 4);
    EXPECT_EQ(out.GetWindowWidth(), 1000);
    EXPECT_EQ(out.GetWindowHeight(), 600);
    EXPECT_EQ(out.GetFooterText().bytes(), "foot");
}

TEST_F(PartTemplateTest, ASizeCellIsRoundedOnceByItsFormat)
{
    // The sheet shows a cell of accuracy 1 as "%.1f" of its text: the text must be the size, not a rounded one.
    struct Case {
        // A text rounded to two places first would turn 591.8497 into 591.85, right on the border
        // between 591.8 and 591.9, and the second rounding could go up. The full text gives 591.8.
        // The sum 0.1 + 0.2 is slightly more than 0.3 as a double, and its text must not show
        // this.
        double length, width;
        const char *lengthText, *widthText, *lengthShown, *widthShown;
    } cases[] = {
        {716, 591.8497, "716", "591.8497", "716.0", "591.8"},
        {2126.349, 0.1 + 0.2, "2126.349", "0.3", "2126.3", "0.3"},
        {600, 571.551, "600", "571.551", "600.0", "571.6"},
    };
    TemplateTable t = Table({{"[ListStart]", ""}, {"[FinishedSizeLength]", "[FinishedSizeWidth]"}, {"[ListEnd]", ""}});
    t->SetCellNumberFormat(1, 0, 2, 1, "", "");
    t->SetCellNumberFormat(1, 1, 2, 1, "", "");
    for (const Case& c : cases) {
        GenericTeilRecord r = Board();
        r.length = c.length, r.width = c.width;
        ListTable out;
        Fill(t, {r}, "", &out);
        ASSERT_EQ(out.GetRowCount(), 1) << c.widthText;
        const std::string length = out.GetCellText(0, 0).bytes(), width = out.GetCellText(0, 1).bytes();
        EXPECT_EQ(length, c.lengthText);
        EXPECT_EQ(width, c.widthText);
        // Repeats what the sheet does with the cell: reads the text as a number and formats it
        // with one decimal, so 571.551 shows as 571.6.
        EXPECT_EQ(TXString::Formatted("%.1f", std::atof(length.c_str())).bytes(), c.lengthShown);
        EXPECT_EQ(TXString::Formatted("%.1f", std::atof(width.c_str())).bytes(), c.widthShown);
    }

    // In feet and inches a size is the document's dimension text, which no number format reads again.
    host().units().units.style = 2;
    host().units().units.unitMark = "\"";
    host().units().units.unitsPerInch = 1;
    GenericTeilRecord r = Board();
    // With one unit to the inch, 19.5 is 19.5 inches: one foot of 12 and 7.5 left, written as
    // 1'7.5".
    r.length = 19.5;
    ListTable out;
    Fill(t, {r}, "", &out);
    ASSERT_EQ(out.GetRowCount(), 1);
    EXPECT_EQ(out.GetCellText(0, 0).bytes(), "1'7.5\"");
}

// ---------------------------------------------------------------------------------------------------
// Edge lists

TEST_F(CuttingListTest, EdgeRowsCountPiecesOrSumLengths)
{
    // All four edges carry the same band, two along the length of 600 and two along the width of
    // 400, so one board gives 2 x 600 + 2 x 400 = 2000 of it.
    auto edges = [](int quantity) {
        GenericTeilRecord r = Board();
        r.quantity = quantity;
        r.edges = {"EB-W2", "EB-W2", "EB-W2", "EB-W2"};
        r.edgeThicknesses = {2, 2, 2, 2};
        return r;
    };
    // Writes a row as article, unit group, length x board thickness x band thickness and quantity.
    // With sum off, pieces of the same length are counted; with sum on, the lengths are added up
    // and the pieces' sizes are lost.
    auto collect = [](const std::vector<GenericTeilRecord>& records, bool sum, const char* filter = "All") {
        TeileListe parts;
        for (const auto& r : records)
            parts.Append(new GenericTeil(r));
        AVKantenInfoListe list;
        list.CollectEdges(parts, filter, sum);
        std::vector<std::string> rows;
        for (size_t i = 0; i < list.GetRows().GetCount(); ++i) {
            const AVStueckInfo& row = *list.GetRows().GetAt(i);
            rows.push_back(row.GetItem().bytes() + " " + row.GetDescription().bytes() + " " +
                           TXString::FromDouble(row.GetLength()).bytes() + "x" +
                           TXString::FromDouble(row.GetWidth()).bytes() + "x" +
                           TXString::FromDouble(row.GetThickness()).bytes() + " q" + std::to_string(row.GetQuantity()));
        }
        return rows;
    };
    EXPECT_EQ(collect({edges(1)}, false), (Strings{"EB-W2 Sides 600x19x2 q2", "EB-W2 Sides 400x19x2 q2"}));
    EXPECT_EQ(collect({edges(2)}, false), (Strings{"EB-W2 Sides 600x19x2 q4", "EB-W2 Sides 400x19x2 q4"}));
    // Two boards in one part give 4000 and quantity 2, but two parts of one board each, as in the
    // order number case further down, give 4000 and quantity 1. Merging by sum adds the lengths
    // and leaves the row's quantity as the first piece set it.
    EXPECT_EQ(collect({edges(1)}, true), (Strings{"EB-W2 Sides 2000x19x2 q1"}));
    EXPECT_EQ(collect({edges(2)}, true), (Strings{"EB-W2 Sides 4000x19x2 q2"})) << "every piece of the part is edged";

    GenericTeilRecord other = edges(1);
    other.unitGroupName = "Doors";
    GenericTeilRecord sidesCase = edges(1);
    sidesCase.unitGroupName = "SIDES";
    EXPECT_EQ(collect({edges(1), other, sidesCase}, true).size(), 2u) << "unit groups apart, letter case not";
    GenericTeilRecord thin = edges(1);
    thin.edgeThicknesses = {1, 1, 1, 1};
    EXPECT_EQ(collect({edges(1), thin}, true).size(), 2u) << "thicknesses apart";
    // EB-X and EB-W2 share the order number NB-EB2 and have the same thickness here, so their 2000
    // each become 4000, under the article that came first.
    GenericTeilRecord sameOrder = edges(1);
    sameOrder.edges = {"EB-X", "EB-X", "EB-X", "EB-X"};
    EXPECT_EQ(collect({edges(1), sameOrder}, true), (Strings{"EB-W2 Sides 4000x19x2 q1"})) << "one order number";
    GenericTeilRecord fitting = edges(1);
    fitting.typeCode = 1001;
    EXPECT_TRUE(collect({Board(), fitting}, false).empty()) << "empty edges and fittings add nothing";
    GenericTeilRecord unknown = edges(1);
    unknown.edges = {"NOPE", "", "", ""};
    EXPECT_EQ(collect({edges(1), unknown}, true, "NORDBESCHLAG").size(), 1u);
    EXPECT_EQ(collect({edges(1), unknown}, true, "alle").size(), 2u);
    GenericTeilRecord otherUnknown = unknown;
    otherUnknown.edges = {"NADA", "", "", ""};
    EXPECT_EQ(collect({unknown, otherUnknown}, true), (Strings{"NOPE Sides 600x19x2 q1", "NADA Sides 600x19x2 q1"}))
        << "articles the catalogue does not know stay apart";

    // A piece merged into a row by its index: its quantity counted, or its length summed; no row, no change.
    AVKantenInfoListe merged;
    AVStueckInfo piece;
    piece.SetLength(600);
    piece.SetQuantity(2);
    // The row starts as a copy of the piece, with quantity 2. Merging at index 0 counts 2 + 2 = 4
    // and keeps the length, index 1 is beyond the last row and changes nothing, and after the
    // switch to summed lengths the same call gives 600 + 600 = 1200 and leaves the 4.
    merged.AppendCopy(piece);
    merged.MergeIntoRow(piece, 0);
    merged.MergeIntoRow(piece, 1);
    const AVStueckInfo& row = *merged.GetRows().GetAt(0);
    EXPECT_EQ(std::to_string(row.GetQuantity()) + " " + TXString::FromDouble(row.GetLength()).bytes(), "4 600");
    merged.SetSumLengths(true);
    merged.MergeIntoRow(piece, 0);
    EXPECT_EQ(std::to_string(row.GetQuantity()) + " " + TXString::FromDouble(row.GetLength()).bytes(), "4 1200");
    EXPECT_EQ(merged.GetRows().GetCount(), 1u);
}

TEST_F(CuttingListTest, EdgeTemplateFillsWasteAndEmptyValues)
{
    GenericTeilRecord r = Board();
    r.edges = {"EB-W2", "EB-W2", "EB-W2", "EB-W2"};
    r.edgeThicknesses = {2, 2, 2, 2};
    TeileListe parts;
    parts.Append(new GenericTeil(r));
    AVKantenInfoListe list;
    list.CollectEdges(parts, "All", true);
    // The summed length is 2 x 600 + 2 x 400 = 2000, and the band's waste of 10 percent makes it
    // 2200. The edge row has no item number, so the row with [ItemNo] alone becomes empty and is
    // dropped, while the price row stays.
    const TemplateTable t = Table({{"[ListStart]", ""},
                               {"[SeqNo] [EdgeOrderNoItem]", "[EdgeTotalLength] [EdgeTotalLengthPlusWaste] [EdgeWaste]"},
                               {"[ItemNo]", ""},
                               {"[EdgeUnitPrice]|[EdgeQuantity]", ""},
                               {"[ListEnd]", ""}});
    EdgeListSheetWriter writer;
    ListTable out;
    writer.FillEdgeList(out, t, list, prefs, "List (Edging - Total)", "Kitchen", "Fronts", true, true);
    EXPECT_EQ(out.GetName().bytes(), "List (Edging - Total) - Kitchen (Fronts)");
    EXPECT_EQ(Texts(out), (Grid{{"1.000000 NB-EB2", "2000 2200 10.000000"}, {"0.85|1.000000", ""}}))
        << "the empty [ItemNo] row goes";
}

// ---------------------------------------------------------------------------------------------------
// The coverings, fittings and unit lists

namespace {

// Puts article, order number, catalogue description, unit, length and quantity into one text per
// row, in list order, so a comparison covers both the merging and the order of the rows.
Strings Entries(const AVStueckInfoListe& list)
{
    Strings rows;
    for (size_t i = 0; i < list.GetCount(); ++i) {
        const AVStueckInfo& r = *list.GetAt(i);
        rows.push_back(r.GetItem().bytes() + "|" + r.GetOrderNumber().bytes() + "|" +
                       r.GetArticleDescription().bytes() + "|" + r.GetUnitName().bytes() + "|" +
                       TXString::FromDouble(r.GetLength()).bytes() + " q" + std::to_string(r.GetQuantity()));
    }
    return rows;
}

Strings Coverings(const std::vector<GenericTeilRecord>& records, const char* filter = "All")
{
    TeileListe parts;
    for (const auto& r : records)
        parts.Append(new GenericTeil(r));
    AVStueckInfoListe list;
    list.FillCoverings(parts, filter);
    return Entries(list);
}

}  // namespace

TEST_F(CuttingListTest, CoveringsMergeByDescriptionOrderNumberAndSize)
{
    // A covered face counts as one piece: a board covered on one side gives quantity 1, one with
    // the same covering on both sides gives 2. Another length makes a row of its own, and the
    // fitting adds nothing although it carries a covering.
    GenericTeilRecord one = Board();
    one.coverings = {"HPL-W", ""};
    GenericTeilRecord both = Board();
    both.coverings = {"HPL-W", "HPL-W"};
    GenericTeilRecord longer = both;
    longer.length = 700;
    GenericTeilRecord unknown = Board();
    unknown.coverings = {"NOPE", ""};
    GenericTeilRecord fitting = one;
    fitting.typeCode = 1001;
    EXPECT_EQ(Coverings({one, fitting}), (Strings{"HPL-W|NB-HPL|HPL white|U1|600 q1"})) << "one face, no fittings";
    EXPECT_EQ(Coverings({both}), (Strings{"HPL-W|NB-HPL|HPL white|U1|600 q2"}));
    EXPECT_EQ(Coverings({both, longer}), (Strings{"HPL-W|NB-HPL|HPL white|U1|600 q2", "HPL-W|NB-HPL|HPL white|U1|700 q2"}));
    EXPECT_EQ(Coverings({unknown}, "Alle"), (Strings{"NOPE|||U1|600 q1"}));
    // Neither article has a description or order number from the catalogue, so these are equally
    // empty for both. The article itself must then keep them apart, or different materials would
    // end up in one row.
    GenericTeilRecord otherUnknown = Board();
    otherUnknown.coverings = {"NADA", ""};
    EXPECT_EQ(Coverings({unknown, otherUnknown}), (Strings{"NOPE|||U1|600 q1", "NADA|||U1|600 q1"}))
        << "coverings the catalogue does not know stay apart";
    EXPECT_EQ(Coverings({unknown, one}, "nordbeschlag"), (Strings{"HPL-W|NB-HPL|HPL white|U1|600 q1"}));
    EXPECT_TRUE(Coverings({one}, "O'Brady").empty());

    // A list that came another way and counts at the end of the range: the index is made anew, the sum holds.
    AVStueckInfoListe list;
    AVStueckInfo big = Record(Board());
    // Twice this quantity lies beyond the largest 32-bit integer. The sum must stop at 2147483647,
    // since signed overflow is undefined in C++ and usually shows up as a negative count.
    big.SetQuantity(2147483600);
    // AppendCopy puts the row in without going through the merging call. AddOrMergeCovering has to
    // find it nevertheless, or the list would hold two rows.
    list.AppendCopy(big);
    list.AddOrMergeCovering(big);
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetAt(0)->GetQuantity(), 2147483647);
    EXPECT_EQ(list.IndexOfCovering(big), 0);
    EXPECT_TRUE(AVStueckInfoListe::MatchesFitting(big, big));
}

TEST_F(CuttingListTest, CoveringsSheetFillsAllowancesPricesAndDropsEmptyRows)
{
    GenericTeilRecord b = Board();
    b.coverings = {"HPL-W", "NOPE"};
    TeileListe parts;
    parts.Append(new GenericTeil(b));
    AVStueckInfoListe list;
    list.FillCoverings(parts, "");
    WorkshopPreferences p;
    // The two length allowances differ, so the result tells which one is taken: 600 + 10 = 610 is
    // the board's. No width allowance is set, and the width stays 400.
    p.SetBoardLengthAdd(10);
    p.SetCoveringLengthAdd(5);
    // For the covering the catalogue lacks, the row with [CoveringOrderNo] alone is empty and
    // goes. Its price row stays because of the bar and the quantity, and [SeqNo] counts on to 2.
    const TemplateTable t = Table({{"[UnitGroupFilter]", ""},
                                   {"[ListStart]", ""},
                                   {"[SeqNo] [CoveringOrderNoItem]", "[CoveringLengthPlusAddition] [CoveringWidthPlusAddition]"},
                                   {"[CoveringOrderNo]", ""},
                                   {"[CoveringUnitPrice]|[CoveringQuantity]", "[CoveringLength]"},
                                   {"[ListEnd]", ""},
                                   {"end", ""}});
    CoveringsSheetWriter writer;
    ListTable out;
    writer.Write(out, t, list, p, "Kitchen", "Fronts", true);
    EXPECT_EQ(out.GetName().bytes(), "List (Covering) - Kitchen (Fronts)");
    EXPECT_EQ(Texts(out), (Grid{{"Fronts", ""},
                                {"1.000000 NB-HPL", "610 400"},
                                {"NB-HPL", ""},
                                {"12.50|1.000000", "600"},
                                {"2.000000 NOPE", "610 400"},
                                {"|1.000000", "600"},
                                {"end", ""}}))
        << "the order number row goes for the unknown covering; its price is empty";
}

TEST_F(CuttingListTest, FittingsMergeAcrossUnitsAndTotalTheirLines)
{
    // The two fittings are the same article in units U1 and U2, two pieces each. They merge to
    // quantity 4 and keep the unit and position number of the first. The length shows as 0
    // although the record has 600, since a fitting is not told apart by size, and the board
    // between them is left out.
    GenericTeilRecord f = Board();
    f.typeCode = 1001;
    f.itemId = "HG-UNKNOWN";
    f.description = "Hinge";
    f.quantity = 2;
    f.positionNumber = "1";
    GenericTeilRecord g = f;
    g.unitName = "U2";
    g.positionNumber = "2";
    TeileListe parts;
    parts.Append(new GenericTeil(f));
    parts.Append(new GenericTeil(Board()));
    parts.Append(new GenericTeil(g));
    AVStueckInfoListe list;
    list.FillFittings(parts, "All");
    EXPECT_EQ(Entries(list), (Strings{"HG-UNKNOWN|HG-UNKNOWN|Hinge|U1|0 q4"})) << "the unknown article's id and text";
    EXPECT_EQ(list.GetAt(0)->GetItemNumber().bytes(), "1");
    // The article is not in the catalogue and thus has no supplier, so a named filter leaves the
    // list empty.
    AVStueckInfoListe named;
    named.FillFittings(parts, "Nordbeschlag");
    EXPECT_EQ(named.GetCount(), 0u);

    AVStueckInfoListe priced;
    // Set up by hand to get a fitting with a price: 4 pieces at 2.50 make a line total of 10.00.
    // The copied second row has no price, and both its price and its total stay empty instead of
    // showing zero.
    AVStueckInfo entry;
    entry.SetBoardCatalogueData("Hinge", "HG-128", "Nordbeschlag", 2.5, 0);
    entry.SetRow("U1", "1", "", "", "HG-128", {}, "Hinge", 0, 0, 0, 4, 600, 720, 560);
    priced.AppendCopy(entry);
    priced.AppendCopy(*list.GetAt(0));
    WorkshopPreferences p;
    // The suffix "ignore" means that no currency is shown, so the [Currency] cell has to come out
    // empty.
    p.SetCurrencySuffix("ignore");
    const TemplateTable t = Table({{"[ListStart]"},
                                   {"[FunctionalHardwareOrderNo] [FunctionalHardwareAmount] [FunctionalHardwareUnit]"},
                                   {"[FunctionalHardwareUnitPrice]|[FunctionalHardwareLineTotal]|[Currency]"},
                                   {"[ListEnd]"}});
    FittingsSheetWriter writer;
    ListTable out;
    writer.Write(out, t, priced, p, "Kitchen", "", false);
    EXPECT_EQ(out.GetName().bytes(), "List (Functional Hardware) - Kitchen");
    EXPECT_EQ(Texts(out), (Grid{{"HG-128 4.000000 piece"}, {"2.50|10.00|"}, {"HG-UNKNOWN 4.000000 piece"}, {"||"}}));
}

TEST_F(CuttingListTest, UnitRowsCountMarksShelvesAndDoors)
{
    // The door count goes to the first of the nine unit counts, the drawers, fixed at 3, to the
    // fifth and the floor value to the last. Of the values used here, 1 is shown as "X" in
    // [SideToFloor] and 2 as "-".
    auto unit = [](const char* name, double depth, int32_t quantity, int32_t doors, int32_t toFloor) {
        GenericTeilRecord u = Board();
        u.unitName = name;
        u.unitDepth = depth;
        u.quantity = quantity;
        u.unitCounts = {doors, 0, 0, 0, 3, 0, 0, 0, toFloor};
        return u;
    };
    auto part = [](const char* unitName, int32_t type, int32_t quantity) {
        GenericTeilRecord p = Board();
        p.unitName = unitName;
        p.typeCode = type;
        p.quantity = quantity;
        return p;
    };
    TeileListe units, parts;
    // The units share a name but differ in depth, so they stay two rows. Parts are matched to
    // units by name, ignoring letter case, and go to the first match. That is why the 560 row gets
    // 1 + 1 + 3 = 5 adjustable shelves and 2 partitions, and the 300 row has none. The part of
    // unit "Other" matches no row, so its finished back is not marked.
    units.Append(new GenericTeil(unit("Base", 560, 1, 2, 1)));
    units.Append(new GenericTeil(unit("Base", 300, 0, 0, 2)));
    for (const GenericTeilRecord& r : {part("BASE", 40, 1), part("Base", 2, 1), part("Base", 2, 1), part("Base", 22, 3),
                                       part("Base", 5, 2), part("Other", 28, 1)})
        parts.Append(new GenericTeil(r));
    AVMoebelInfoListe list;
    list.CollectUnits(units, parts);
    const TemplateTable t = Table({{"[UnitGroupFilter]", ""},
                                   {"[ListStart]", ""},
                                   {"[SeqNo] [UnitName] [UnitDepth] [UnitAmount]", "[SideToFloor][PlinthExists][FinishedBackExists]"},
                                   {"[AmountAdjustableShelves] [AmountPartitions] [AmountFixedShelves]",
                                    "[AmountDoors] [AmountDrawers]"},
                                   {"[ListEnd]", ""}});
    UnitListSheetWriter writer;
    ListTable out;
    writer.FillUnitList(out, t, list, prefs, "Kitchen", true);
    EXPECT_EQ(out.GetName().bytes(), "List (Unit) - Kitchen");
    EXPECT_EQ(Texts(out), (Grid{{"", ""}, {"1.000000 Base 560 1", "XX-"}, {"5 2 0", "2 3"}, {"2.000000 Base 300 ", "---"}, {"0 0 0", "0 3"}}))
        << "no unit group, the plinth center counts, quantity 0 shows empty, no doors 0";

    // Without units the parts have no row to mark and the block is not written at all. The rows
    // outside it are still filled: [Items] takes the writer's fourth value, "7".
    AVMoebelInfoListe none;
    none.CollectUnits(TeileListe(), parts);
    ListTable empty;
    const TemplateTable header = Table({{"[Items]"}, {"[ListStart]"}, {"[UnitName]"}, {"[ListEnd]"}});
    UnitListSheetWriter("P", "C", "K", "7").FillUnitList(empty, header, none, prefs, "Kitchen", true);
    EXPECT_EQ(Texts(empty), (Grid{{"7"}}));
}

// Each part kind marks its unit's row: plinth, finished back, scribe and finished side as flags, partitions
// and shelves as counts; every other kind marks nothing.
TEST_F(CuttingListTest, EachPartKindMarksItsUnitsRow)
{
    const TemplateTable t = Table({{"[ListStart]"},
                                   {"[PlinthExists][FinishedBackExists][ScribeExists][DoublePanelExists] "
                                    "[AmountPartitions] [AmountAdjustableShelves] [AmountFixedShelves]"},
                                   {"[ListEnd]"}});
    // The four characters are the flags in the order of the template's markers, followed by the
    // three counts. A flag kind leaves the counts at 0 although its part has quantity 3, and a
    // count kind sets no flag.
    auto marks = [](int32_t type) -> std::string {
        switch (type) {
        case 7: case 37: case 38: case 39: case 40: return "X--- 0 0 0";
        case 28: return "-X-- 0 0 0";
        case 9: case 34: case 35: return "--X- 0 0 0";
        case 10: case 36: return "---X 0 0 0";
        case 5: case 23: return "---- 3 0 0";
        case 2: case 22: return "---- 0 3 0";
        case 11: return "---- 0 0 3";
        default: return "---- 0 0 0";
        }
    };
    // Runs past the highest kind with a mark, 40, and through the gaps between the marked kinds,
    // so a kind that wrongly marks a row is found as well. Units and parts are made anew each
    // time, which keeps marks from adding up.
    for (int32_t type = 0; type <= 45; ++type) {
        GenericTeilRecord u = Board();
        u.unitName = "Base";
        u.quantity = 1;
        GenericTeilRecord p = Board();
        p.unitName = "Base";
        p.typeCode = type;
        p.quantity = 3;
        TeileListe units, parts;
        units.Append(new GenericTeil(u));
        parts.Append(new GenericTeil(p));
        AVMoebelInfoListe list;
        list.CollectUnits(units, parts);
        ListTable out;
        UnitListSheetWriter().FillUnitList(out, t, list, prefs, "Kitchen", true);
        EXPECT_EQ(Texts(out), (Grid{{marks(type)}})) << type;
    }
}

// Two identical units are one row of amount 2: its counts are those of one unit, the door counts from its
// unit values as the shelves from its parts, which the parts list holds for both units.
TEST_F(CuttingListTest, ARowOfIdenticalUnitsCountsShelvesAndDoorsPerUnit)
{
    // Over both copies the parts list holds 4 adjustable shelves, 2 partitions and 2 fixed
    // shelves. Divided by the amount of 2 this gives the expected "2 1 1". Doors and drawers come
    // from the unit's own counts, which already describe one unit and must not be divided.
    TeileListe units, parts;
    for (int copy = 0; copy < 2; ++copy) {
        GenericTeilRecord u = Board();
        u.unitName = "Base";
        u.quantity = 1;
        u.unitCounts = {2, 0, 2, 0, 3, 0, 0, 0, 0};
        units.Append(new GenericTeil(u));
        for (const auto& [type, quantity] : {std::pair{2, 2}, std::pair{5, 1}, std::pair{11, 1}}) {
            GenericTeilRecord p = Board();
            p.unitName = "Base";
            p.typeCode = type;
            p.quantity = quantity;
            parts.Append(new GenericTeil(p));
        }
    }
    // Has to come before CollectUnits: it turns the two units into one of quantity 2, the number
    // by which the counts of the parts are divided. The parts list is left unmerged.
    units.MergeEqualUnits();
    AVMoebelInfoListe list;
    list.CollectUnits(units, parts);
    const TemplateTable t = Table({{"[ListStart]"},
                                   {"[UnitName] [UnitAmount]"},
                                   {"[AmountAdjustableShelves] [AmountPartitions] [AmountFixedShelves]"},
                                   {"[AmountDoors] [AmountPlainDoors] [AmountDrawers]"},
                                   {"[ListEnd]"}});
    ListTable out;
    UnitListSheetWriter().FillUnitList(out, t, list, prefs, "Kitchen", true);
    EXPECT_EQ(Texts(out), (Grid{{"Base 2"}, {"2 1 1"}, {"2 2 3"}}));
}

// The sheet's cells hold the host character set: every value a marker takes there, a unit's name as its
// description, is converted from the system set once ("Sp\xFCle" in Windows bytes, "Sp\x9Fle" in Mac bytes).
TEST_F(CuttingListTest, TheValuesOfTheMarkersReachTheSheetInTheHostCharacterSet)
{
    GenericTeilRecord u = Board();
    u.unitName = "Sp\xFCle links";
    u.quantity = 1;
    TeileListe units;
    units.Append(new GenericTeil(u));
    AVMoebelInfoListe list;
    list.CollectUnits(units, TeileListe());
    const TemplateTable t = Table({{"[Project] [Items]"}, {"[ListStart]"}, {"[SeqNo] [UnitName]"}, {"[ListEnd]"}});
    ListTable out;
    // The literals are split after the escape where the next letter is also a hexadecimal digit:
    // written in one piece, "\xFC" followed by "c" would be read as one longer escape. The name
    // with "l" after the escape needs no split. Converting a value twice would change its bytes
    // again, and the comparison would fail.
    UnitListSheetWriter("P-1", "M\xFCller", "K\xFC" "che", "Stra\xDF" "e").FillUnitList(out, t, list, prefs, "Kitchen", true);
    EXPECT_EQ(Texts(out), (Grid{{"M\x9Fller Stra\xA7" "e"}, {"1.000000 Sp\x9Fle links"}}));
}

// ---------------------------------------------------------------------------------------------------
// The builders, once and per unit

TEST_F(CuttingListTest, BuildersWriteTheirSheetsPerUnit)
{
    // The tracker is attached before any part is written, because the parts below are stored
    // through it and the builders called later get no part list passed in.
    auto tracker = AttachDataTracker();
    auto& d = host().drawing();
    d.RegisterPluginType("LW KM PIO", {}, nullptr);
    // Puts an object with a carcass record into the drawing for each unit. The IDs "{A}" and "{B}"
    // are the ones the part rows carry, which links the rows to their units.
    for (const char* id : {"{A}", "{B}"}) {
        CabinetUnit unit;
        unit.GetCarcassRecord()->SetUnitId(id);
        unit.WriteRecords(nullptr, CADObject(d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0)));
    }
    int record = 0;
    // Stores one part as texts, reals and integers under its unit's ID. Both parts use record
    // number 0; the differing IDs keep them from overwriting each other. The document ID comes
    // from the open document, so the rows belong to it.
    auto part = [&](const char* unit, const char* id, double length) {
        const TXString uid = id;
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"part_documentid", GetCurrentDocumentUUID().bytes()}, {"part_type", "LW KM PIO"},
                 {"unit_unitname", unit}, {"unit_unitid", id}, {"part_itemid", "SP-W19"},
                 {"part_unitgroupname", "Sides"}, {"part_edge1", "EB-W2"}})
            tracker->SetText(uid, record, key, value.c_str());
        for (const auto& [key, value] : std::vector<std::pair<std::string, double>>{
                 {"unit_unitwidth", 600}, {"unit_unitheight", 720}, {"unit_unitdepth", 560}, {"part_length", length},
                 {"part_width", 500}, {"part_depth", 19}, {"part_edge1thickness", 2}})
            tracker->SetReal(uid, record, key, value);
        tracker->SetInt(uid, record, "part_boardcount", 1);
        tracker->SetInt(uid, record, "part_unitgroup", 1);
    };
    part("Unit-A", "{A}", 700);
    part("Unit-B", "{B}", 800);
    // One template serves both builders: the cutting list fills [FinishedSizeLength] and the edge
    // list [EdgeLength], and either leaves the other's marker as text. It must be written to the
    // document under the name that the settings give as templateName before a builder runs.
    TemplateTable t = Table({{"[ListStart]"}, {"[FinishedSizeLength] [EdgeLength]"}, {"[ListEnd]"}});
    t->SetSettings("LWST-T", true, false, true, 0, 0, 100, 100, false, false, true, 0, 0, 0, 0, "", "");
    ASSERT_TRUE(WriteListTableToWorksheet(t));
    ListSettings settings;
    settings.name = "Kitchen";
    settings.templateName = "LWST-T";
    settings.unitGroup = "All Unit parts";
    settings.overwrite = true;
    settings.sort1 = "Thickness/Length/Width";
    BuildCuttingList(settings);
    // Switched on between the two calls, so the cutting list is one sheet for both units, named
    // after the settings, while the edge list makes a sheet for each unit, named after that unit.
    settings.perUnit = true;
    BuildEdgeSingleList(settings);
    Strings names;
    for (MCObjectHandle h : Host().Document().GetWorksheets())
        names.push_back(Host().Document().GetObjectName(h).bytes());
    // The first worksheet is the template written above, and it is taken out so that the built
    // sheets remain, in the order they were made. The indexes 0 and 2 used below refer to this
    // shortened list.
    names.erase(names.begin());
    EXPECT_EQ(names, (Strings{"List (Cutting List) - Kitchen", "List (Edging - Single) - Unit-A",
                              "List (Edging - Single) - Unit-B"}));
    // The cutting list sorted by thickness and descending length; the edge list of Unit-B has its edge.
    ListTable cutting, edges;
    // The name set here selects the worksheet that is read back into the table; the other settings
    // are just placeholders for the call.
    cutting.SetSettings(TXString(names[0].c_str()), true, true, true, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0, "", "");
    edges.SetSettings(TXString(names[2].c_str()), true, true, true, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0, "", "");
    ASSERT_TRUE(ReadWorksheetIntoListTable(cutting));
    ASSERT_TRUE(ReadWorksheetIntoListTable(edges));
    std::string all;
    for (const Strings& row : Texts(cutting))
        for (const std::string& cell : row)
            all += cell + "|";
    // Finding 800 is checked first, because the search returns the largest possible value for a
    // missing text and the comparison below would then give a misleading message. Unit-B was added
    // last, so 800 standing before 700 is the work of the sorting.
    EXPECT_NE(all.find("800"), std::string::npos) << all;
    EXPECT_LT(all.find("800"), all.find("700")) << all;
    all.clear();
    for (const Strings& row : Texts(edges))
        for (const std::string& cell : row)
            all += cell + "|";
    // The 800 long part belongs to Unit-B and the 700 long one to Unit-A, so finding 700 on this
    // sheet would mean that the parts were not separated by unit.
    EXPECT_NE(all.find("800"), std::string::npos) << all;
    EXPECT_EQ(all.find("700"), std::string::npos) << all;
}

}  // namespace
