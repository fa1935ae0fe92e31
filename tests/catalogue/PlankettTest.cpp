/*
 * Checks the catalogue tables in SQLite and MyPlankett, which reads across them. The set-up lets
 * db() create the tables and fill them from the sample installation; the tests then query them, or
 * first change them with plain SQL to reach a special case. The expected counts and names are
 * those of the sample files, so a change there has to be followed here.
 */
#include "CatalogueFixture.h"
#include "database/tables/Plankett.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/CountertopInsertables.h"

namespace {

// The bar depends on the text so far being empty, not on the index, so leading empty values leave
// no trace: {"", "a"} gives "a".
std::string Joined(const TXStringArray& values)
{
    std::string joined;
    for (const TXString& v : values)
        joined += (joined.empty() ? "" : "|") + v.bytes();
    return joined;
}

class RowCollector : public SQLiteCursorProcessor {
public:
    // Keeps the first three columns as one comma-separated text. Returning 0 lets the walk go on
    // to the next row.
    int ProcessRow(SQLiteCursor* cursor) override
    {
        rows.push_back(cursor->GetText(0).bytes() + "," + cursor->GetText(1).bytes() + "," + cursor->GetText(2).bytes());
        return 0;
    }
    std::vector<std::string> rows;
};

class PlankettTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // GTEST_SKIP returns from SetUp at this point and the test body does not run, so db() is
        // not reached here in that edition.
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        db();  // creates and fills the catalogue tables from the sample installation
    }
};

TEST_F(PlankettTest, TablesComeFromTheSampleFiles)
{
    EXPECT_EQ("12", Value("SELECT count(*) FROM plankett"));
    EXPECT_EQ("12", Value("SELECT count(*) FROM plankett_sales"));
    EXPECT_EQ("4", Value("SELECT count(*) FROM countertopinsertables"));
    EXPECT_EQ("PL", Plankett().GetShortName().bytes());
    EXPECT_EQ("CTI", CountertopInsertables().GetShortName().bytes());
    EXPECT_EQ("CountertopInsertablesTech.txt", CountertopInsertables().GetDataFileName().bytes());
}

TEST_F(PlankettTest, MissingDataFileMakesEmptyTables)
{
    db().Exec("DROP TABLE plankett");
    db().Exec("DROP TABLE plankett_sales");
    // Removed only now, after db() has filled the tables from it. With the tables dropped too,
    // CreateAndImport has to build both of them without any data.
    std::filesystem::remove(FittingsDir() / "PlankettTech.txt");
    Plankett().CreateAndImport();
    EXPECT_TRUE(db().TableExists("plankett"));
    EXPECT_TRUE(db().TableExists("plankett_sales"));
    EXPECT_EQ("0", Value("SELECT count(*) FROM plankett"));
}

TEST_F(PlankettTest, TheViewJoinsTheThreeTables)
{
    MyPlankett view;
    TXStringArray types;
    view.GetTypeNames(types);
    // The names are sorted in a copy before the comparison, so the test does not depend on the
    // order in which GetTypeNames returns them.
    EXPECT_EQ("Appliances|Cutlery inserts|Sinks|Spice racks|Waste bins", [&] {
        LWTXStringArray sorted(types);
        sorted.Sort();
        return Joined(sorted);
    }());

    TXStringArray suppliers;
    view.GetSupplierNames("Waste bins", suppliers);
    LWTXStringArray sortedSuppliers(suppliers);
    sortedSuppliers.Sort();
    EXPECT_EQ("Holm & Sohn|O'Brady Fittings", Joined(sortedSuppliers));

    // CI-300 is both a front insertable and a catalogue symbol: one row, one id.
    TXStringArray ids;
    view.GetIds("Cutlery inserts", "Nordbeschlag", ids);
    LWTXStringArray sortedIds(ids);
    sortedIds.Sort();
    EXPECT_EQ("CI-300|CI-450|CI-600|CI-900|CI-Tray-400", Joined(sortedIds));

    TXStringArray all;
    MyPlankett::GetAllIds(all);
    EXPECT_EQ(21u, all.GetSize());
    EXPECT_EQ(21, MyPlankett::CountIds());
    EXPECT_TRUE(MyPlankett::HasIds());

    RowCollector rows;
    // Empty type and supplier names mean no filter, not a search for an empty name.
    view.FillRows("", "", rows);
    ASSERT_EQ(21u, rows.rows.size()) << "no filter: every id once";
    // rfind takes the last comma, so this is the third column even if a name before it contains a
    // comma.
    EXPECT_EQ("1", rows.rows.front().substr(rows.rows.front().rfind(',') + 1));
    EXPECT_EQ("21", rows.rows.back().substr(rows.rows.back().rfind(',') + 1)) << "ordered by type";
}

TEST_F(PlankettTest, NamesAreBoundNotSpliced)
{
    // The doubled quote is SQL's way of writing one, so the stored name is Chef's racks. The next
    // insert ties id CR-1 to this type 9 and to supplier 4712, O'Brady Fittings.
    db().Exec("INSERT INTO types VALUES (9, 'Chef''s racks')");
    db().Exec("INSERT INTO plankett VALUES ('CR-1', 4712, 9)");
    MyPlankett view;
    TXStringArray suppliers;
    view.GetSupplierNames("Chef's racks", suppliers);
    EXPECT_EQ("O'Brady Fittings", Joined(suppliers));
    TXStringArray ids;
    view.GetIds("Chef's racks", "O'Brady Fittings", ids);
    EXPECT_EQ("CR-1", Joined(ids));
    TXStringArray none;
    // Pasted into the statement, this text would turn the condition into one that is true for
    // every row. Bound as a value it is just a type name that no row has.
    view.GetIds("x' OR '1'='1", "", none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(PlankettTest, EmptyNameTablesDoNotHideTheUnfilteredRows)
{
    // The ids now point to types without a name. A plain inner join would lose all rows, yet the
    // unfiltered list must still have its 21.
    db().Exec("DELETE FROM types");
    RowCollector rows;
    MyPlankett().FillRows("", "", rows);
    EXPECT_EQ(21u, rows.rows.size());
}

TEST_F(PlankettTest, NameOfIdLooksInTheTablesInOrder)
{
    MyPlankett view;
    struct Case {
        const char* id;
        const char* type;
        const char* supplier;
    };
    // Each id is chosen for the table in which it is found, so the rows cover a hit in each place,
    // and the last one covers a miss, which gives empty names and no error.
    const Case cases[] = {
        {"CI-300", "Cutlery inserts", "Nordbeschlag"},     // front insertable and catalogue symbol
        {"WB-Lid-30", "Waste bins", "O'Brady Fittings"},  // countertop only
        {"SR-Corner-300", "Spice racks", "Holm & Sohn"},  // catalogue only: after two empty lookups
        {"nowhere", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type, view.GetTypeNameOfId(c.id).bytes()) << c.id;
        EXPECT_EQ(c.supplier, view.GetSupplierNameOfId(c.id).bytes()) << c.id;
    }
}

TEST_F(PlankettTest, DeleteEmptiesTheCatalogueAndKeepsTheTables)
{
    DeletePlankettData();
    // Checks that the tables exist as well as that they are empty, because later queries still
    // need them.
    for (const char* table : {"plankett", "plankett_sales", "countertopinsertables", "countertopinsertables_sales",
                              "frontinsertables", "frontinsertables_sales", "types", "suppliers"}) {
        EXPECT_TRUE(db().TableExists(table)) << table;
        EXPECT_EQ("0", Value(std::string("SELECT count(*) FROM ") + table)) << table;
    }
    EXPECT_FALSE(MyPlankett::HasIds());
    EXPECT_NE("0", Value("SELECT count(*) FROM edgebandings")) << "other tables stay";
}

}  // namespace
