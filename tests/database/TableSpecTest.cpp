#include "DatabaseFixture.h"
#include "database/SQLiteTablePopulator.h"
#include "database/TableSpec.h"

namespace {

TXStringArray Split(const char* text)
{
    TXStringArray items;
    SplitSpecText(text, items);
    return items;
}

TEST(SplitSpecTextTest, LineEndsLeadingHashAndEmptyItems)
{
    EXPECT_EQ((TXStringArray{"id|TEXT", "name|TEXT", "IGNORE", "price|NUMERIC"}),
              Split("#id|TEXT\tname|TEXT\tIGNORE\tprice|NUMERIC"));
    EXPECT_EQ(Split("a\tb"), Split("a\tb\r\n"));
    EXPECT_EQ(Split("a\tb"), Split("a\tb\r"));
    EXPECT_EQ((TXStringArray{"a", "b"}), Split("a\t\tb\t"));
    EXPECT_TRUE(Split("#").IsEmpty());
    EXPECT_TRUE(Split("").IsEmpty());
    // Items are not trimmed otherwise.
    EXPECT_EQ((TXStringArray{" a ", "#b"}), Split("# a \t#b"));
}

TEST(TableSpecTest, CompletenessAndKeyColumns)
{
    EXPECT_TRUE(TableSpec("t", "id", "").IsComplete());
    EXPECT_FALSE(TableSpec("", "id", "").IsComplete());
    EXPECT_FALSE(TableSpec("t", "#", "").IsComplete());

    struct Case {
        const char* indexes;
        TXStringArray key;
    };
    const Case cases[] = {
        {"id|primary\tid, supplier|unique", {"id"}},
        {"id, supplier|UNIQUE", {"id", "supplier"}},
        {"a\tb|Unique\tc|primary", {"c"}},
        {"id|other", {}},            // unique index, but no key for the import
        {"id", {}},
        {"id|primary ", {}},         // the kind word is compared whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, GetSpecKeyColumns(TableSpec("t", "id", c.indexes))) << c.indexes;
}

using SpecStatementsTest = DatabaseFixture;

TEST_F(SpecStatementsTest, TableAndIndexStatements)
{
    const TableSpec spec("t", "#id|TEXT\tname|TEXT\tIGNORE\tprice|NUMERIC\twidth\tIGNORE\tignore", "id\ta, b|unique");
    SQLiteTablePopulator populator(&db(), &spec, 0);
    populator.CreateTableAndIndexes();
    EXPECT_EQ(7u, populator.GetColumns().GetSize());
    EXPECT_EQ(std::string("CREATE TABLE IF NOT EXISTS \"t\"(\"id\" TEXT, \"name\" TEXT, \"price\" NUMERIC, \"width\" text)"),
              populator.BuildCreateTableSQL().bytes());
    EXPECT_EQ(std::string("CREATE  INDEX IF NOT EXISTS \"id_t_index\" ON \"t\" (\"id\")"),
              populator.BuildIndexSQL("id").bytes());
    EXPECT_EQ(std::string("CREATE UNIQUE INDEX IF NOT EXISTS \"ab_t_index\" ON \"t\" (\"a\", \"b\")"),
              populator.BuildIndexSQL("a, b|unique").bytes());
    // The index over columns the table lacks fails alone, into the SQL log.
    EXPECT_EQ("t", Rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 't'"));
    EXPECT_EQ("id_t_index", Rows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 't'"));
    EXPECT_EQ(1u, db().GetLog().GetSize());
    EXPECT_EQ(0u, CriticalAlerts());

    // The price table's spec makes its named index.
    const TableSpec sales("caps_sales", "id|TEXT\tsupplier_id|TEXT", "id, supplier_id");
    EXPECT_TRUE(db().CreateTable(sales, 0));
    EXPECT_EQ("idsupplier_id_caps_sales_index",
              Rows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'caps_sales'"));
}

TEST_F(SpecStatementsTest, NamesFromSpecsThatAreNotIdentifiersAreErrorsNotSql)
{
    const char* badSpecs[][3] = {
        {"t; DROP TABLE imported_tables", "id", ""},
        {"t", "id|TEXT); DROP TABLE imported_tables; --", ""},
        {"t", "a b|TEXT", ""},
        {"t", "id|TEXT DEFAULT 'x'", ""},
        {"t", "id|TEXT, evil TEXT", ""},
    };
    for (const auto& bad : badSpecs) {
        const TableSpec spec(bad[0], bad[1], bad[2]);
        SQLiteTablePopulator populator(&db(), &spec, 0);
        populator.CreateTableAndIndexes();
        EXPECT_TRUE(populator.HasInvalidNames()) << bad[0] << " " << bad[1];
        EXPECT_EQ(0, populator.ProcessLine("x"));
    }
    EXPECT_TRUE(db().TableExists("imported_tables"));
    EXPECT_EQ("imported_tables", Rows("SELECT name FROM sqlite_master WHERE type = 'table'"));
    EXPECT_EQ(5u, db().GetLog().GetSize());
    EXPECT_EQ(0u, CriticalAlerts());

    // A bad index item is logged and skipped; the table is still made.
    const TableSpec spec("u", "id|VARCHAR(20)", "id; x\tid");
    EXPECT_TRUE(db().CreateTable(spec, 0));
    EXPECT_TRUE(db().TableExists("u"));
    EXPECT_EQ("id_u_index", Rows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'u'"));
}

TEST_F(SpecStatementsTest, SpecFileIsReadByKeyWhereverItsLineStands)
{
    WriteData("BoardsSpec.txt", "# spec\r\nINDEXES:id|UNIQUE\r\ncolumns:id|TEXT\tname|TEXT\r\ntablename: \tboards \r\n");
    TableSpec spec;
    ASSERT_TRUE(ReadTableSpecFile(DataPath("BoardsSpec.txt"), spec));
    EXPECT_EQ(TXString("boards"), spec.GetTableName());
    EXPECT_EQ(std::string("id|TEXT\tname|TEXT"), spec.GetColumnSpec().bytes());
    EXPECT_EQ(std::string("id|UNIQUE"), spec.GetIndexSpec().bytes());

    WriteData("EmptySpec.txt", "columns:id\r\n");
    TableSpec partial;
    ASSERT_TRUE(ReadTableSpecFile(DataPath("EmptySpec.txt"), partial));
    EXPECT_FALSE(partial.IsComplete());
    EXPECT_TRUE(partial.GetIndexSpec().IsEmpty());

    // A missing file: the file access alert, and no spec.
    TableSpec none;
    EXPECT_FALSE(ReadTableSpecFile(DataPath("NoSpec.txt"), none));
    ASSERT_EQ(1u, CriticalAlerts());
    EXPECT_TRUE(alerts().Records().back().text.Contains("Error accessing <"));
}

}  // namespace
