/*
 * Feeds table specs, given as text or read from files, through the populator and compares the
 * resulting SQL, database contents and log. A spec holds a table name, tab-separated column items
 * and tab-separated index items, and a bar splits each item into its name part and a type or kind.
 * The first tests look at splitting and key choice alone, and the later ones run statements
 * against the fixture's database and read sqlite_master back. Names and types are checked before
 * any SQL is built from them, so a bad item shows up as a log line and HasInvalidNames(), not as a
 * critical alert.
 */
#include "DatabaseFixture.h"
#include "database/tables/SQLiteTablePopulator.h"
#include "database/catalogue/TableSpec.h"

namespace {

// SplitSpecText fills an array passed by the caller; returning it by value lets a test compare two
// splits in one expression.
TXStringArray Split(const char* text)
{
    TXStringArray items;
    SplitSpecText(text, items);
    return items;
}

TEST(SplitSpecTextTest, LineEndsLeadingHashAndEmptyItems)
{
    // One leading hash is dropped and tabs separate the items. The bar stays inside an item, since
    // splitting name from type is a later step.
    EXPECT_EQ((TXStringArray{"id|TEXT", "name|TEXT", "IGNORE", "price|NUMERIC"}),
              Split("#id|TEXT\tname|TEXT\tIGNORE\tprice|NUMERIC"));
    // A line may arrive with its line end still on it: CR LF and a lone CR both go, so neither
    // ends up in the last item.
    EXPECT_EQ(Split("a\tb"), Split("a\tb\r\n"));
    EXPECT_EQ(Split("a\tb"), Split("a\tb\r"));
    // The doubled tab and the trailing tab would each give an empty item; both are left out, so
    // positions count only items with text.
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
    // The column text is not empty here, but it splits into no items, and a table without columns
    // is not complete.
    EXPECT_FALSE(TableSpec("t", "#", "").IsComplete());

    struct Case {
        const char* indexes;
        TXStringArray key;
    };
    // A primary item wins over a unique one wherever it stands. In the third case "a" has no kind,
    // "b" is unique and "c" is primary, so the key is "c". Without a primary item the unique one
    // supplies the key, with all its columns in order. The kind is compared without regard to
    // case.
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
    // Seven items, three of them IGNORE in either case. GetColumns() keeps all seven, while the
    // CREATE statement names just the four real columns; "width" has no type and gets "text".
    const TableSpec spec("t", "#id|TEXT\tname|TEXT\tIGNORE\tprice|NUMERIC\twidth\tIGNORE\tignore", "id\ta, b|unique");
    SQLiteTablePopulator populator(&db(), &spec, 0);
    populator.CreateTableAndIndexes();
    EXPECT_EQ(7u, populator.GetColumns().GetSize());
    EXPECT_EQ(std::string("CREATE TABLE IF NOT EXISTS \"t\"(\"id\" TEXT, \"name\" TEXT, \"price\" NUMERIC, \"width\" text)"),
              populator.BuildCreateTableSQL().bytes());
    // The two spaces after CREATE are expected: the place for UNIQUE stays empty in a plain index.
    EXPECT_EQ(std::string("CREATE  INDEX IF NOT EXISTS \"id_t_index\" ON \"t\" (\"id\")"),
              populator.BuildIndexSQL("id").bytes());
    // The index name joins the column names without a separator, then adds the table: "a" and "b"
    // on "t" give "ab_t_index".
    EXPECT_EQ(std::string("CREATE UNIQUE INDEX IF NOT EXISTS \"ab_t_index\" ON \"t\" (\"a\", \"b\")"),
              populator.BuildIndexSQL("a, b|unique").bytes());
    // The index over columns the table lacks fails alone, into the SQL log.
    EXPECT_EQ("t", Rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 't'"));
    EXPECT_EQ("id_t_index", Rows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 't'"));
    EXPECT_EQ(1u, db().GetLog().GetSize());
    EXPECT_EQ(0u, CriticalAlerts());

    // The price table's spec makes its named index.
    const TableSpec sales("caps_sales", "id|TEXT\tsupplier_id|TEXT", "id, supplier_id");
    // The database's own CreateTable makes the indexes too, by the same naming rule.
    EXPECT_TRUE(db().CreateTable(sales, 0));
    EXPECT_EQ("idsupplier_id_caps_sales_index",
              Rows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'caps_sales'"));
}

// Counts lines, not occurrences: a line that holds the text twice still adds one.
size_t LogLinesContaining(SQLiteDB& db, const char* text)
{
    size_t count = 0;
    for (const TXString& line : db.GetLog())
        count += line.Contains(text) ? 1 : 0;
    return count;
}

TEST_F(SpecStatementsTest, NamesFromSpecsThatAreNotIdentifiersAreErrorsNotSql)
{
    // Each row is a table name, a column spec and an index spec. The first has its fault in the
    // table name, the others in a column name or type.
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
        // A line handed to a populator with refused names still returns 0.
        EXPECT_EQ(0, populator.ProcessLine("x"));
    }
    EXPECT_TRUE(db().TableExists("imported_tables"));
    // The exact match shows two things at once: no DROP ran, and no table "t" was made by any of
    // the five specs.
    EXPECT_EQ("imported_tables", Rows("SELECT name FROM sqlite_master WHERE type = 'table'"));
    // Five specs give five lines, although ProcessLine follows the creation for each: the refusal
    // is not logged again.
    EXPECT_EQ(5u, LogLinesContaining(db(), "invalid"));
    EXPECT_EQ(0u, CriticalAlerts());

    // A bad index item is logged and skipped; the table is still made.
    const TableSpec spec("u", "id|VARCHAR(20)", "id; x\tid");
    // A refused index does not turn the result to false; the answer is about the table.
    EXPECT_TRUE(db().CreateTable(spec, 0));
    EXPECT_TRUE(db().TableExists("u"));
    EXPECT_EQ("id_u_index", Rows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'u'"));
}

// Column types are type names with a bracketed size at most: nothing that gives a default, a check, a
// reference or a computed value reaches the table definition.
TEST_F(SpecStatementsTest, ColumnTypesAreTypeNamesOnly)
{
    // An empty type, outer spaces, several words and one or two signed numbers in brackets are all
    // accepted.
    const char* accepted[] = {"TEXT", "NUMERIC", "", " text ", "VARCHAR(20)", "DECIMAL(10, 2)", "DOUBLE PRECISION",
                              "UNSIGNED BIG INT", "INT(-5)", "NUMERIC(+1.5,2)"};
    // Besides constraint keywords, malformed brackets are refused: unclosed, without a type name
    // before them, with text after them, with more than two numbers, or with a dot that no digit
    // follows.
    const char* refused[] = {"TEXT DEFAULT 5",
                             "INTEGER CHECK (1)",
                             "TEXT REFERENCES other",
                             "INTEGER GENERATED ALWAYS AS (abs(1))",
                             "INTEGER AS (random())",
                             "TEXT COLLATE nocase",
                             "INTEGER PRIMARY KEY",
                             "TEXT NOT NULL",
                             "TEXT UNIQUE",
                             "NUMERIC(10",
                             "TEXT(abc)",
                             "(5)",
                             "TEXT(5) x",
                             "TEXT(1,2,3)",
                             "TEXT(1.)"};
    // The counter runs on through both loops, giving a0 to a9 and then r10 to r24. With a fresh
    // name each time, TableExists cannot be answered by a table from an earlier turn.
    int table = 0;
    for (const char* type : accepted) {
        const std::string name = "a" + std::to_string(table++);
        const TableSpec spec(name.c_str(), (std::string("id|") + type).c_str(), "");
        SQLiteTablePopulator populator(&db(), &spec, 0);
        populator.CreateTableAndIndexes();
        EXPECT_FALSE(populator.HasInvalidNames()) << type;
        EXPECT_TRUE(db().TableExists(name.c_str())) << type;
    }
    for (const char* type : refused) {
        const std::string name = "r" + std::to_string(table++);
        const TableSpec spec(name.c_str(), (std::string("id|") + type).c_str(), "");
        SQLiteTablePopulator populator(&db(), &spec, 0);
        populator.CreateTableAndIndexes();
        EXPECT_TRUE(populator.HasInvalidNames()) << type;
        EXPECT_FALSE(db().TableExists(name.c_str())) << type;
    }
    // One line for each of the 15 refused types, which also means none for the accepted ones.
    EXPECT_EQ(std::size(refused), LogLinesContaining(db(), "invalid column type"));
}

// A bad item costs only the statements it stands in: the refusal goes to the SQL log and every other
// statement of the table still runs, line after line.
TEST_F(SpecStatementsTest, ABadItemRefusesOnlyItsStatements)
{
    // The table is made by hand because the first two cases refuse its definition, and the inserts
    // need somewhere to go.
    db().Exec("CREATE TABLE t (id TEXT, name TEXT)");
    struct Case {
        const char* what;
        const char* columns;
        const char* indexes;
        uint32_t mode;
        const char* rows;     // ids of t after the lines "a\tx" and "b\ty"
        const char* indexNames;
        const char* logged;
    };
    const Case cases[] = {
        // The table definition is refused; the index and the inserts (which name no column) still run.
        {"column type", "id|TEXT\tname|TEXT DEFAULT 5", "id", kImportInsert, "a|b", "id_t_index",
         "invalid column type <TEXT DEFAULT 5>"},
        {"column name", "id|TEXT\tna-me|TEXT", "id", kImportInsert, "a|b", "id_t_index", "invalid column name <na-me>"},
        // The key lookups are refused; the definition, the plain index and the inserts still run.
        {"key name", "id|TEXT\tname|TEXT", "id\tid, bad key|primary", kImportInsertIfMissing, "a|b", "id_t_index",
         "invalid key column name <bad key>"},
        {"key name, update", "id|TEXT\tname|TEXT", "id\tid, bad key|primary", kImportUpdate, "", "id_t_index",
         "invalid key column name <bad key>"},
    };
    for (const Case& c : cases) {
        // Rows, index and log are cleared so that each case sees only its own effects; the table
        // itself stays.
        db().Exec("DELETE FROM t");
        db().Exec("DROP INDEX IF EXISTS id_t_index");
        db().GetLog().Clear();
        const TableSpec spec("t", c.columns, c.indexes);
        SQLiteTablePopulator populator(&db(), &spec, c.mode);
        EXPECT_EQ(0, populator.ProcessLine("a\tx")) << c.what;
        EXPECT_EQ(0, populator.ProcessLine("b\ty")) << c.what;
        EXPECT_TRUE(populator.HasInvalidNames()) << c.what;
        // Invalid names and failure are separate states: a refused item sets the first and leaves
        // the second unset.
        EXPECT_FALSE(populator.HasFailed()) << c.what;
        // The last two cases share the bad key and differ here. Insert-if-missing without its
        // lookup inserts both lines, while update finds nothing to change and inserts nothing.
        EXPECT_EQ(c.rows, Rows("SELECT id FROM t ORDER BY id")) << c.what;
        EXPECT_EQ(c.indexNames, Rows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 't'"))
            << c.what;
        // Exactly one, after two processed lines: the refusal is reported once per populator, not
        // once per line.
        EXPECT_EQ(1u, LogLinesContaining(db(), c.logged)) << c.what;
    }
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(SpecStatementsTest, SpecFileIsReadByKeyWhereverItsLineStands)
{
    // The keys come in another order and case than usual, after a comment line. Blanks around the
    // table name are trimmed, while the tab inside the columns has to survive as the separator.
    WriteData("BoardsSpec.txt", "# spec\r\nINDEXES:id|UNIQUE\r\ncolumns:id|TEXT\tname|TEXT\r\ntablename: \tboards \r\n");
    TableSpec spec;
    ASSERT_TRUE(ReadTableSpecFile(DataPath("BoardsSpec.txt"), spec));
    EXPECT_EQ(TXString("boards"), spec.GetTableName());
    EXPECT_EQ(std::string("id|TEXT\tname|TEXT"), spec.GetColumnSpec().bytes());
    EXPECT_EQ(std::string("id|UNIQUE"), spec.GetIndexSpec().bytes());

    // A spec line is kept far past the short value length of settings files, up to a line's 2047 characters.
    const struct {
        // The limit counts the value without its key: "columns:" followed by 2047 characters is
        // kept whole, and the 2048th character is cut. The index line after an overlong column
        // line is still read correctly, so the cut tail does not spill into it.
        size_t written, kept;
    } lengths[] = {{300, 300}, {2046, 2046}, {2047, 2047}, {2048, 2047}, {3000, 2047}};
    for (const auto& c : lengths) {
        const std::string columns(c.written, 'c');
        WriteData("LongSpec.txt", "tablename:t\r\ncolumns:" + columns + "\r\nindexes:" + columns + "\r\n");
        TableSpec longSpec;
        ASSERT_TRUE(ReadTableSpecFile(DataPath("LongSpec.txt"), longSpec));
        EXPECT_EQ(columns.substr(0, c.kept), longSpec.GetColumnSpec().bytes()) << c.written;
        EXPECT_EQ(columns.substr(0, c.kept), longSpec.GetIndexSpec().bytes()) << c.written;
    }

    WriteData("EmptySpec.txt", "columns:id\r\n");
    TableSpec partial;
    // The result says only that the file could be read. Missing keys leave their fields empty, and
    // IsComplete() is the check for that.
    ASSERT_TRUE(ReadTableSpecFile(DataPath("EmptySpec.txt"), partial));
    EXPECT_FALSE(partial.IsComplete());
    EXPECT_TRUE(partial.GetIndexSpec().IsEmpty());

    // A missing file: the file access alert, and no spec.
    TableSpec none;
    EXPECT_FALSE(ReadTableSpecFile(DataPath("NoSpec.txt"), none));
    // This must be an ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(1u, CriticalAlerts());
    EXPECT_TRUE(alerts().Records().back().text.Contains("Error accessing <"));
}

}  // namespace
