// A catalogue read run answers each look-up as the database does, reads it once, and reads anew after
// any write to the catalogue.

#include "DatabaseFixture.h"
#include "database/tables/CatalogueReadRun.h"
#include "database/tables/SQLiteTable.h"

#include <string>
#include <vector>

namespace {

class CatalogueReadRunTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        db().Exec("CREATE TABLE runcaps (id TEXT, n NUMERIC, f TEXT, x, r REAL)");
        db().Exec("INSERT INTO runcaps VALUES ('a', 12.5, '1', NULL, 3), ('b', 3, '0', 'yes', -0.25), ('c', -1, '2.75', '', 1e300)");
    }

    // Every getter of the row the table stands on, as one text.
    static std::string Row(SQLiteTable& t)
    {
        std::string row = std::to_string(t.GetCursor().GetColumnCount()) + ":" + std::to_string(t.FindColumn("F")) +
                          ":" + std::to_string(t.FindColumn("nowhere"));
        for (int16_t c = 0; c < 6; ++c)
            row += "|" + t.GetText(c).bytes() + "," + std::to_string(t.GetDouble(c)) + "," +
                   std::to_string(t.GetInt(c)) + "," + std::to_string(t.GetBool(c)) + "," +
                   std::to_string(t.GetCursor().IsNull(c)) + "," + std::string(1, t.GetChar(c));
        return row;
    }
};

TEST_F(CatalogueReadRunTest, LookupsAnswerAsTheDatabaseDoesAndReadEachRowOnce)
{
    SQLiteTable outside("runcaps");
    std::vector<std::string> expected;
    for (const char* id : {"a", "b", "c", "zz"}) {
        outside.FindById(TXString(id));
        expected.push_back(Row(outside));
    }
    const CatalogueReadRun run;
    EXPECT_EQ(&run, CatalogueReadRun::Current());
    for (int pass = 0; pass < 2; ++pass) {
        SQLiteTable caps("runcaps");
        size_t i = 0;
        for (const char* id : {"a", "b", "c", "zz"}) {
            EXPECT_EQ(std::string(id) != "zz", caps.FindById(TXString(id))) << id;
            EXPECT_EQ(expected[i++], Row(caps)) << id << " pass " << pass;
        }
    }
    EXPECT_EQ(4u, run.Reads());
    EXPECT_EQ(4u, run.Hits());
    {
        // A run inside another shares its reads.
        const CatalogueReadRun inner;
        EXPECT_EQ(&run, CatalogueReadRun::Current());
    }
    EXPECT_EQ(&run, CatalogueReadRun::Current());
}

// A value by id (the order numbers and article texts of every NC program read them) is read once in a
// run, as the database answers it, and anew once the catalogue changed.
TEST_F(CatalogueReadRunTest, AValueByIdIsReadOncePerRun)
{
    struct Columns : SQLiteTable {
        Columns() : SQLiteTable("runcaps") {}
        TXString GetFieldName(int16_t field) const override
        {
            static const char* const kNames[] = {"n", "f", "x", "r", "nowhere", "no name"};
            return kNames[field];
        }
    };
    Columns outside;
    std::vector<std::string> expected;
    for (const char* id : {"a", "b", "c", "zz"})
        for (int16_t field = 0; field < 6; ++field)
            expected.push_back(outside.GetValueById(TXString(id), field).bytes());
    std::string a;
    for (size_t field = 0; field < 6; ++field)
        a += expected[field] + "|";
    EXPECT_EQ("12.5|1||3.0|||", a) << "a NULL, a missing column and a name that is none answer empty";

    const CatalogueReadRun run;
    for (int pass = 0; pass < 2; ++pass) {
        Columns columns;
        size_t i = 0;
        for (const char* id : {"a", "b", "c", "zz"})
            for (int16_t field = 0; field < 6; ++field)
                EXPECT_EQ(expected[i++], columns.GetValueById(TXString(id), field).bytes()) << id << field << " pass " << pass;
    }
    // Five columns of four ids (a column that is no valid name asks nothing).
    EXPECT_EQ(20u, run.Reads());
    EXPECT_EQ(20u, run.Hits());
    db().Exec("UPDATE runcaps SET f = 'changed' WHERE id = 'a'");
    EXPECT_EQ("changed", Columns().GetValueById(TXString("a"), 1).bytes());
}

// The table a value is asked of is made once in a run (its files and folders found once), again once the
// catalogue changed, and for each value outside a run.
TEST_F(CatalogueReadRunTest, ATableAskedForValuesIsMadeOncePerRun)
{
    static int made = 0;
    struct Counted : SQLiteTable {
        Counted() : SQLiteTable("runcaps") { ++made; }
        TXString GetFieldName(int16_t field) const override { return field == 0 ? "f" : "n"; }
    };
    const auto values = [] {
        std::string all;
        for (const char* id : {"a", "b", "zz"})
            for (int16_t field = 0; field < 2; ++field)
                all += TableValueById<Counted>("counted table", TXString(id), field).bytes() + "|";
        return all;
    };
    const std::string outside = values();
    EXPECT_EQ("1|12.5|0|3|||", outside);
    EXPECT_EQ(6, made);
    made = 0;
    {
        const CatalogueReadRun run;
        EXPECT_EQ(outside, values());
        EXPECT_EQ(outside, values());
        EXPECT_EQ(1, made);
        db().Exec("UPDATE runcaps SET n = 4 WHERE id = 'b'");
        EXPECT_EQ("1|12.5|0|4|||", values());
        EXPECT_EQ(2, made);
    }
}

TEST_F(CatalogueReadRunTest, AChangedCatalogueIsReadAnew)
{
    const CatalogueReadRun run;
    SQLiteTable caps("runcaps");
    ASSERT_TRUE(caps.FindById(TXString("a")));
    EXPECT_FALSE(caps.FindById(TXString("d")));
    struct Change {
        const char* sql;
        const char* id;
        bool found;
        const char* f;
    };
    for (const Change& c : {Change{"UPDATE runcaps SET f = '9' WHERE id = 'a'", "a", true, "9"},
                            Change{"INSERT INTO runcaps VALUES ('d', 1, 'new', NULL, 0)", "d", true, "new"},
                            Change{"DELETE FROM runcaps WHERE id = 'd'", "d", false, ""},
                            // A delete of every row passes no row hook.
                            Change{"DELETE FROM runcaps", "a", false, ""}}) {
        db().Exec(c.sql);
        EXPECT_EQ(c.found, caps.FindById(TXString(c.id))) << c.sql;
        EXPECT_EQ(std::string(c.f), caps.GetText(2).bytes()) << c.sql;
    }
    // Undone work is read anew too.
    db().Exec("INSERT INTO runcaps VALUES ('e', 1, 'kept', NULL, 0)");
    ASSERT_TRUE(caps.FindById(TXString("e")));
    db().Begin();
    db().Exec("UPDATE runcaps SET f = 'undone' WHERE id = 'e'");
    ASSERT_TRUE(caps.FindById(TXString("e")));
    EXPECT_EQ(std::string("undone"), caps.GetText(2).bytes());
    db().Rollback();
    ASSERT_TRUE(caps.FindById(TXString("e")));
    EXPECT_EQ(std::string("kept"), caps.GetText(2).bytes());
    // So is a table dropped and made again.
    caps.ReleaseRows();
    db().DropTable("runcaps");
    db().Exec("CREATE TABLE runcaps (id TEXT, n NUMERIC, f TEXT, x, r REAL)");
    EXPECT_FALSE(caps.FindById(TXString("e")));
}

TEST_F(CatalogueReadRunTest, WithoutARunEveryLookupReadsTheDatabase)
{
    EXPECT_EQ(nullptr, CatalogueReadRun::Current());
    {
        const CatalogueReadRun run;
    }
    EXPECT_EQ(nullptr, CatalogueReadRun::Current());
    SQLiteTable caps("runcaps");
    ASSERT_TRUE(caps.FindById(TXString("b")));
    EXPECT_EQ(std::string("yes"), caps.GetText(3).bytes());
    EXPECT_TRUE(caps.Exists());
    // A table standing on a row holds the database: released, the table can go.
    EXPECT_TRUE(db().HasRunningStatement());
    caps.ReleaseRows();
    EXPECT_FALSE(db().HasRunningStatement());
    db().DropTable("runcaps");
    EXPECT_FALSE(caps.Exists());
}

}  // namespace
