// The board, covering and finish tables: fields by id, thickness look-ups, the price interface and saved
// rows with their change-log entries.

#include "CatalogueFixture.h"
#include "database/catalogue/CatalogueRowData.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/Platten.h"
#include "database/tables/MaterialChanges.h"

namespace {

// Adds a change log to the material tables, which the test of saved rows reads back through
// Changes().
class MaterialTablesTest : public MaterialTablesFixture {
protected:
    void SetUp() override
    {
        MaterialTablesFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so this one carries on and has
        // to check before it touches the database.
        if (!IsSkipped())
            CreateChangeLog();
    }
};

TEST_F(MaterialTablesTest, TablesComeFromTheSampleFilesThroughTheLists)
{
    // The list fixes the order of the tables, and the joined names show it, each followed by a
    // bar.
    SQLMaterialsTablesList list;
    std::string names;
    for (size_t i = 0; i < list.GetCount(); ++i)
        names += list.GetAt(i)->GetTableName().bytes() + "|";
    EXPECT_EQ("imported_tables|boards|edgebandings|coverings|finishings|", names);
    EXPECT_EQ("21", Value("SELECT count(*) FROM boards"));
    EXPECT_EQ("3", Value("SELECT count(*) FROM coverings"));
    EXPECT_EQ("3", Value("SELECT count(*) FROM finishings"));
    Platten boards;
    EXPECT_EQ("Boards.txt", boards.GetDataFileName().bytes());
    EXPECT_EQ("BoardsSpec.txt", boards.GetSpecFileName().bytes());
    EXPECT_EQ("CoveringsSpec.txt", Belaege().GetSpecFileName().bytes());
    EXPECT_EQ("Finishings.txt", Beschichtungen().GetDataFileName().bytes());
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(MaterialTablesTest, FieldsByIdAndTheirNames)
{
    // Field numbers belong to one table and cannot be carried over: the order number is field 7
    // for boards but 5 for coverings and finishings. An unknown id, an empty id and a field
    // without a value all read as an empty text. The last id contains quotes and must be compared
    // as plain text, so it finds no row.
    const struct {
        TXString (*lookup)(const TXString&, int16_t);
        const char* id;
        int16_t field;
        const char* value;
    } cases[] = {
        {GetBoardField, "SP-W19", 7, "NB-SP19"},  {GetBoardField, "SP-W19", 10, "SP-W"},
        {GetBoardField, "SP-W19", 11, "White"},   {GetBoardField, "SP-W19", 3, ""},
        {GetBoardField, "none", 7, ""},           {GetBoardField, "", 7, ""},
        {GetCoveringField, "FU-EI", 5, "OB-FU06"}, {GetCoveringField, "FU-EI", 10, "Oak"},
        {GetCoveringField, "FU-EI", 9, "0.6"},    {GetFinishingField, "LK-M", 5, "NB-LK1"},
        {GetFinishingField, "LK-M", 9, "Lacquer"}, {GetFinishingField, "LK-M", 10, ""},
        {GetBoardField, "x' OR '1'='1", 7, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.lookup(c.id, c.field).bytes()) << c.id << " " << c.field;
}

TEST_F(MaterialTablesTest, ThicknessLookUps)
{
    EXPECT_EQ(19.0, GetBoardThicknessById("SP-W19", 0));
    // The second argument is returned when the id is unknown. For SP-W19 it is 0 and plays no
    // part, since the table has 19.
    EXPECT_EQ(-1.0, GetBoardThicknessById("none", -1));
    // The result has three forms: the board's own id when it already fits or is not in the table,
    // another id of the same group, or an empty text when the group has no such thickness. Callers
    // must treat the empty text as not found. For 16.0000004 the rounded value is 16.000000, which
    // matches SP-W16.
    const struct {
        const char* id;
        double thickness;
        const char* result;
    } cases[] = {
        {"SP-W19", 19, "SP-W19"},          // already that thickness
        {"SP-W19", 25, "SP-W25"},          // the group's board of the thickness
        {"SP-W19", 16.0000004, "SP-W16"},  // bounds rounded to six places
        {"SP-W19", 22, ""},                // the group has none: empty, not its own id
        {"none", 22, "none"},              // not in the table
        {"MDF-19", 16, ""},
        {"MDF-8", 4, "MDF-4"},    // a face-fixed back
        {"SP-W19", 10, "SP-W10"}, // a scribe's strip
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, GetBoardIdForThickness(c.id, c.thickness).bytes()) << c.id << " " << c.thickness;
    EXPECT_EQ("EI-19", FindBoardIdByGroupAndThickness("EI", 19).bytes());

    Platten boards;
    TXStringArray groups;
    // The 21 boards fall into seven groups. Each is listed once and they come sorted by name.
    boards.GetGroups(groups);
    ASSERT_EQ(7u, groups.GetSize());
    EXPECT_EQ("EI", groups.GetAt(0).bytes());
    EXPECT_EQ("GL", groups.GetAt(1).bytes());
    EXPECT_EQ("ON", groups.GetAt(3).bytes());
    EXPECT_EQ("SP-W", groups.GetAt(4).bytes());
    EXPECT_EQ("SW-W", groups.GetAt(5).bytes());
    EXPECT_EQ("WT", groups.GetAt(6).bytes());
}

TEST_F(MaterialTablesTest, TheBoardOfAPartKindsMaterialAtAThickness)
{
    // The look-up goes from the part kind to its entry, from there to the article and then to the
    // group's board. It only answers, whereas ChangeBoardThickness writes the new article into the
    // entry.
    MaterialManager set(false);
    set.GetEntry(0)->SetArticleNo("SP-W19");
    set.GetEntry(3)->SetArticleNo("none");
    const struct {
        int16_t kind;
        double thickness;
        const char* result;
    } cases[] = {
        {0, 19, "SP-W19"}, {0, 25, "SP-W25"}, {0, 22, ""},
        {3, 25, "none"},   // not in the table: its own article
        {4, 25, ""},       // the kind has no entry
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, set.FindBoardForThickness(c.kind, c.thickness).bytes()) << c.kind << " " << c.thickness;
    EXPECT_STREQ("SP-W19", set.GetEntry(0)->GetArticleNo()) << "the entry is left as it is";
}

TEST_F(MaterialTablesTest, PriceInterfaceReadsEachTablesColumns)
{
    Platten boards;
    Belaege coverings;
    Beschichtungen finishes;
    // The three tables are read through one interface, each mapping it to its own columns. The
    // arrays of ids and expected rows run parallel to this one.
    SalesInfoInterface* tables[] = {&boards, &coverings, &finishes};
    const char* ids[] = {"EI-19", "FU-EI", "OEL-N"};
    const char* expected[] = {"Oak veneered 19 mm|OB-EI19|O'Brady Fittings|38|20|30|m2|1|19",
                              "Oak veneer 0.6 mm|OB-FU06|O'Brady Fittings|21|20|30|m2|1|0.6",
                              "Hard wax oil natural|OB-OIL|O'Brady Fittings|4.9|5|25|m2|1|0"};
    for (int i = 0; i < 3; ++i) {
        SalesInfoInterface& s = *tables[i];
        // A failed search leaves no row to read from, so the description is empty.
        EXPECT_FALSE(s.FindById("none"));
        EXPECT_EQ("", s.GetDescription().bytes());
        // The row is found by its id alone. The other two arguments match nothing in the tables
        // and must not prevent the hit.
        ASSERT_TRUE(s.FindSalesRow(ids[i], "ignored", "ignored"));
        const std::string row = s.GetDescription().bytes() + "|" + s.GetOrderNumber().bytes() + "|" +
                                s.GetSupplier().bytes() + "|" + TXString::FromDouble(s.GetCost()).bytes() + "|" +
                                TXString::FromDouble(s.GetWaste()).bytes() + "|" +
                                TXString::FromDouble(s.GetMarkup()).bytes() + "|" + s.GetUnit().bytes() + "|" +
                                TXString::FromDouble(s.GetAmountPerUnit()).bytes() + "|" +
                                TXString::FromDouble(s.GetThickness()).bytes();
        EXPECT_EQ(expected[i], row);
        EXPECT_TRUE(s.GetSalesTableName().IsEmpty());
        TXStringArray suppliers;
        s.GetSuppliers(suppliers);
        EXPECT_EQ(2u, suppliers.GetSize());
    }
}

TEST_F(MaterialTablesTest, SavedRowsAndTheirChangeLog)
{
    // One log object serves all saves below, and its entries are compared together at the end.
    MaterialChanges changes;
    CatalogueRowData row;
    row.mode = CatalogueRowData::kInsert;
    row.id = "SP-W22";
    row.description = "Chipboard 'white' 22 mm";
    row.thickness = 22;
    // Costs are stored with six decimal places, so this value comes back as 12.345679.
    row.cost = 12.3456789;
    row.unit = "m2";
    row.groupId = "SP-W";
    row.amountPerUnit = 1;
    Platten boards;
    boards.SaveSalesRow(row, changes);
    // The saved row is visible to the look-ups at once. In the sample data the same question has
    // an empty answer, because the group has no 22 mm board.
    EXPECT_EQ("SP-W22", GetBoardIdForThickness("SP-W19", 22).bytes());
    EXPECT_EQ("12.345679", Value("SELECT cost FROM boards WHERE id = 'SP-W22'"));

    row.mode = CatalogueRowData::kUpdate;
    // The old id finds the row and the new id renames it, so an update needs both even when the id
    // does not change.
    row.oldId = "SP-W22";
    row.id = "SP-W22N";
    boards.SaveSalesRow(row, changes);
    EXPECT_EQ("Chipboard 'white' 22 mm", Value("SELECT description FROM boards WHERE id = 'SP-W22N'"));

    row.mode = CatalogueRowData::kCostOnly;
    row.oldId = "SP-W22N";
    row.cost = 5;
    // In this mode only the cost is written. The changed description is there to show that the
    // other fields of the row are ignored.
    row.description = "not written";
    boards.SaveSalesRow(row, changes);
    EXPECT_EQ("5", Value("SELECT cost FROM boards WHERE id = 'SP-W22N'"));
    EXPECT_EQ("Chipboard 'white' 22 mm", Value("SELECT description FROM boards WHERE id = 'SP-W22N'"));

    // Mode 0 changes neither the table nor the log: the log below has four entries for this board,
    // one each for the insert, the update, the cost and the delete.
    row.mode = 0;
    boards.SaveSalesRow(row, changes);
    row.mode = CatalogueRowData::kDelete;
    boards.SaveSalesRow(row, changes);
    // The pattern covers both SP-W22 and SP-W22N, so a row left behind under the old id would show
    // up too.
    EXPECT_EQ("0", Value("SELECT count(*) FROM boards WHERE id LIKE 'SP-W22%'"));

    // A changed finish writes no thickness; a changed covering does.
    CatalogueRowData f;
    f.mode = CatalogueRowData::kUpdate;
    f.id = f.oldId = "LK-M";
    f.thickness = 3;
    f.description = "Lacquer";
    Beschichtungen().SaveSalesRow(f, changes);
    f.id = f.oldId = "HPL-W";
    Belaege().SaveSalesRow(f, changes);
    EXPECT_EQ("3", Value("SELECT thickness FROM coverings WHERE id = 'HPL-W'"));
    EXPECT_EQ("Lacquer", Value("SELECT description FROM finishings WHERE id = 'LK-M'"));

    // Each entry reads new id, old id, table and kind of change. Tables are 0 for boards, 2 for
    // coverings and 3 for finishings; kinds are 0 for an insert, 1 for a change and 2 for a
    // delete. A cost-only save is logged as an ordinary change.
    EXPECT_EQ("SP-W22//0/0|SP-W22N/SP-W22/0/1|SP-W22N/SP-W22N/0/1|SP-W22N/SP-W22N/0/2|LK-M/LK-M/3/1|HPL-W/HPL-W/2/1",
              Changes());
    EXPECT_EQ(0u, CriticalAlerts());
}

}  // namespace
