/*
 * Checks the catalogue's SQLite connection on real database files: opening, failure reports,
 * queries, schema lookup, transactions, text encoding and table import. A failed statement can
 * show in its return code, in the recorded alerts and in the SQL log, and the tests compare these
 * to tell reported failures from silent ones. DestroyAllSingletons closes the connection, so tests
 * that read the written log file or start the program's import again call it first. Some tests use
 * the plain SQLite API to prepare a file or to act as a second connection.
 */
#include <sys/stat.h>

#include <sqlite3.h>

#include "DatabaseFixture.h"
#include "core/files/ResourcePathFile.h"
#include "database/tables/DBVersion.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteTable.h"

namespace {

using SQLiteDBTest = DatabaseFixture;

TEST_F(SQLiteDBTest, FirstUseOpensTheEditionsFileInTheDataFolderAndCreatesTheImportLog)
{
    SQLiteDB* first = SQLiteDB::Instance();
    EXPECT_EQ(first, SQLiteDB::Instance());
    EXPECT_EQ(std::string(CatalogueOnlyEdition == 1 ? "plankett.db" : "lindwerk.db"),
              SQLiteDB::GetDatabaseFileName().bytes());
    EXPECT_TRUE(std::filesystem::exists(dbFile()));
    EXPECT_TRUE(first->TableExists("imported_tables"));
    // The data tracker's temporary database is attached in the full edition only.
    EXPECT_EQ(CatalogueOnlyEdition != 1, first->TableExists("datatracker.datatrackertable"));
    EXPECT_EQ(0u, CriticalAlerts());
    DestroyAllSingletons();
    // Existing answers without opening anything, so it gives null once the singletons are gone;
    // Instance would open the database again.
    EXPECT_EQ(nullptr, SQLiteDB::Existing());
}

// A first use before the folders are checked: the check opens the catalogue as it ends, and that one
// connection is the one the first use answers, opened and its tables imported once.
TEST_F(SQLiteDBTest, AFirstUseBeforeTheFolderCheckOpensTheCatalogueOnce)
{
    // Both resets are needed: the connection must be gone and the folders unchecked, so that the
    // Instance call below is a true first use.
    DestroyAllSingletons();
    ResetProgramFolders();
    WriteFileBytes(userDir() / "lw" / "LW Resources" / "Language.txt", "Code:EN\r\n");
    std::filesystem::create_directories(userDir() / "lw" / "Data");
    WriteFileBytes(userDir() / "lw" / "LWResourcePath.txt",
                   "ResourcePath:%APPDATA%/lw/LW Resources\r\nDataPath:%APPDATA%/lw/Data\r\n");
    // Statics can be used in the opener without a capture. They are set again below because their
    // values would survive a repeated run of this test in the same process.
    static int opens = 0;
    static SQLiteDB* opened = nullptr;
    opens = 0;
    opened = nullptr;
    SetCatalogueDatabaseOpener([] {
        ++opens;
        // This call happens inside the outer Instance call, so it re-enters it. Both must end with
        // the same object, and opens must stay at 1.
        opened = SQLiteDB::Instance();
    });
    SQLiteDB* first = SQLiteDB::Instance();
    // The opener is global state and is removed at once, before later uses could run it.
    SetCatalogueDatabaseOpener(nullptr);
    EXPECT_TRUE(IsProgramFoldersReady());
    EXPECT_EQ(1, opens);
    EXPECT_EQ(opened, first);
    EXPECT_EQ(first, SQLiteDB::Instance());
    // The path file names separate resource and data folders; the database is expected in the
    // resource folder.
    EXPECT_TRUE(std::filesystem::exists(userDir() / "lw" / "LW Resources" / SQLiteDB::GetDatabaseFileName().bytes()));
}

TEST_F(SQLiteDBTest, ExecFailureShowsTheAlertAndLogsToSqlLogAndRunLog)
{
    EXPECT_NE(0, db().Exec("SELEC nonsense"));
    ASSERT_EQ(1u, CriticalAlerts());
    const AlertRecord& alert = alerts().Records().back();
    // The number in angle brackets is SQLite's result code, here 1 for a general SQL error. The
    // failed statement itself travels in the alert's advice.
    EXPECT_TRUE(alert.text.BeginsWith("SQL error <1>: "));
    EXPECT_EQ(TXString("SELEC nonsense"), alert.advice);
    ASSERT_EQ(1u, db().GetLog().GetSize());
    // A log entry is the message, then " / ", then the statement.
    EXPECT_TRUE(db().GetLog().GetAt(0).EndsWith(" / SELEC nonsense"));
    EXPECT_TRUE(RunLogContains("SQL-Error - SQL error <1>: "));

    // The logged form only adds a line to the SQL log.
    int code = 0;
    TXString message;
    EXPECT_NE(0, db().ExecLogged("INSERT INTO missing VALUES (1)", code, message));
    EXPECT_NE(0, code);
    EXPECT_TRUE(message.Contains("no such table"));
    // Still the one alert from the Exec above, while the log has grown to two entries.
    EXPECT_EQ(1u, CriticalAlerts());
    EXPECT_EQ(2u, db().GetLog().GetSize());
}

TEST_F(SQLiteDBTest, SilentQueriesLeaveTheirOutputsAloneOnFailureOrNoRow)
{
    db().Exec("CREATE TABLE t (id TEXT, v)");
    db().Exec("INSERT INTO t VALUES ('a', NULL)");
    // The starting text shows whether a query wrote to its output. No row, a NULL and a failed
    // statement all leave it alone, so callers can preset a default.
    TXString value = "kept";
    db().QueryValue("SELECT id FROM t WHERE id = 'zz'", value);
    EXPECT_EQ(TXString("kept"), value);
    db().QueryValue("SELECT v FROM t", value);  // NULL
    EXPECT_EQ(TXString("kept"), value);
    db().QueryValue("SELECT broken FROM nowhere", value);
    EXPECT_EQ(TXString("kept"), value);
    db().QueryValue("SELECT id FROM t WHERE id = ?", value, {"a"});
    EXPECT_EQ(TXString("a"), value);

    // Unlike QueryValue, HasRows does write on failure: starting from true, a query on a missing
    // table sets false.
    bool rows = true;
    db().HasRows("SELECT * FROM nowhere", rows);
    EXPECT_FALSE(rows);
    db().HasRows("SELECT * FROM t", rows);
    EXPECT_TRUE(rows);
    EXPECT_EQ(0u, CriticalAlerts());
    EXPECT_TRUE(db().GetLog().IsEmpty());
}

TEST_F(SQLiteDBTest, QuestionsAskedAgainSeeEveryChangeAndHoldNoLock)
{
    db().Exec("CREATE TABLE t (id TEXT, v TEXT)");
    db().Exec("INSERT INTO t VALUES ('a', 'one')");
    TXString value;
    // The same statement text is asked again throughout this test, so anything kept from an
    // earlier run must not hide a later change.
    db().QueryValue("SELECT v FROM t WHERE id = ?", value, {"a"});
    EXPECT_EQ(TXString("one"), value);

    // Another connection writes between two questions: the first left no read transaction open.
    {
        sqlite3* other = nullptr;
        // A separate connection to the same file stands for another program writing to the
        // catalogue. It is closed before the question is repeated.
        ASSERT_EQ(SQLITE_OK, sqlite3_open(dbFile().c_str(), &other));
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(other, "UPDATE t SET v = 'two' WHERE id = 'a'", nullptr, nullptr, nullptr));
        sqlite3_close(other);
    }
    db().QueryValue("SELECT v FROM t WHERE id = ?", value, {"a"});
    EXPECT_EQ(TXString("two"), value);

    // The same question with other values, and after its table changed shape or went.
    value = "kept";
    db().QueryValue("SELECT v FROM t WHERE id = ?", value, {"missing"});
    EXPECT_EQ(TXString("kept"), value);
    // A new column changes the schema under the repeated question, which must still answer from
    // the current table.
    db().Exec("ALTER TABLE t ADD COLUMN w TEXT");
    db().QueryValue("SELECT v FROM t WHERE id = ?", value, {"a"});
    EXPECT_EQ(TXString("two"), value);
    db().Exec("DROP TABLE t");
    value = "kept";
    db().QueryValue("SELECT v FROM t WHERE id = ?", value, {"a"});
    EXPECT_EQ(TXString("kept"), value);
    bool rows = true;
    db().HasRows("SELECT v FROM t WHERE id = ?", rows, {"a"});
    EXPECT_FALSE(rows);
    db().Exec("CREATE TABLE t (id TEXT, v TEXT)");
    db().Exec("INSERT INTO t VALUES ('a', 'three')");
    db().QueryValue("SELECT v FROM t WHERE id = ?", value, {"a"});
    EXPECT_EQ(TXString("three"), value);
    // A statement that was stepped but not reset would still count as running and could keep its
    // read lock.
    EXPECT_FALSE(db().HasRunningStatement());
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(SQLiteDBTest, TheStartUpImportCountsTablesCreatedBetweenTwoStarts)
{
    SQLAllTablesList tables;
    // GetAt(0) below needs an entry, so an empty list ends the test here.
    ASSERT_GT(tables.GetCount(), 0u);
    SQLiteTable* first = tables.GetAt(0);
    const TXString name = first->GetTableName();
    EXPECT_TRUE(db().TableExists(name));
    db().Exec("DROP TABLE " + name);
    EXPECT_FALSE(db().TableExists(name));
    // Read once for the whole count, the names still find the dropped table missing and create it again.
    db().ImportTables();
    EXPECT_TRUE(db().TableExists(name));
}

TEST_F(SQLiteDBTest, TableExistsLooksInTheSchemaOfItsPrefix)
{
    db().Exec("CREATE TABLE boards (id TEXT)");
    const std::filesystem::path old = userDir() / "old.db";
    {
        // Built and closed through the plain API, so the file is complete before it is attached.
        sqlite3* other = nullptr;
        sqlite3_open(old.c_str(), &other);
        sqlite3_exec(other, "CREATE TABLE edges (id TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    ASSERT_EQ(0, db().Attach(NativePath::FromNative(old.string()), "lastversiondb"));
    EXPECT_TRUE(db().TableExists("boards"));
    EXPECT_TRUE(db().TableExists("lastversiondb.edges"));
    EXPECT_FALSE(db().TableExists("lastversiondb.boards"));
    // A name without a prefix is looked up in the main schema only, although SQLite itself would
    // find edges in the attached database.
    EXPECT_FALSE(db().TableExists("edges"));
    // A dot in the first place is no prefix: the whole name is looked up in the main schema.
    EXPECT_FALSE(db().TableExists(".boards"));
    EXPECT_FALSE(db().TableExists("nosuch.boards"));
    // The quote must not end the name early: the whole text is looked up as one name, and boards
    // is still there afterwards.
    EXPECT_FALSE(db().TableExists("x'; DROP TABLE boards; --"));
    EXPECT_TRUE(db().TableExists("boards"));
    EXPECT_EQ(0, db().Detach("lastversiondb"));
    EXPECT_EQ(0u, CriticalAlerts());
}

// SQLite's table names ignore letter case, so a table created under another spelling (a package's spec
// file) is the table: the start-up import neither creates nor fills it again.
TEST_F(SQLiteDBTest, TableNamesAreFoundWhateverTheirLetterCase)
{
    db().Exec("CREATE TABLE Boards (id TEXT)");
    for (const char* name : {"Boards", "boards", "BOARDS", "main.boards"})
        EXPECT_TRUE(db().TableExists(name)) << name;
    EXPECT_FALSE(db().TableExists("board"));

    // The table is made empty and in mixed case. A count of 0 after each import shows that it was
    // taken as already present, since an import that missed it would try to create or fill it.
    db().Exec("CREATE TABLE DBVersion (major_version TEXT, minor_version TEXT, build_date TEXT, timestamp TEXT)");
    SQLTableList list;
    list.Append(new DBVersion);
    db().ImportTable(list);
    EXPECT_EQ("0", Rows("SELECT count(*) FROM dbversion"));
    db().ImportTable(list);
    EXPECT_EQ("0", Rows("SELECT count(*) FROM dbversion"));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(SQLiteDBTest, BadSchemaOrSavepointNamesAreErrorsNotSql)
{
    // Each call passes a name that is no plain identifier. All three must be refused with an alert
    // before any part of the name runs as SQL, which the surviving table confirms.
    EXPECT_NE(0, db().Attach(TXString(), "x; DROP TABLE imported_tables"));
    EXPECT_NE(0, db().Savepoint("a b"));
    EXPECT_NE(0, db().DropTable("imported_tables; --"));
    EXPECT_EQ(3u, CriticalAlerts());
    EXPECT_TRUE(db().TableExists("imported_tables"));
}

TEST_F(SQLiteDBTest, TransactionsAndSavepoints)
{
    db().Exec("CREATE TABLE t (id TEXT)");
    EXPECT_EQ(0, db().Begin());
    EXPECT_TRUE(db().InTransaction());
    db().Exec("INSERT INTO t VALUES ('a')");
    EXPECT_EQ(0, db().Savepoint("inner"));
    db().Exec("INSERT INTO t VALUES ('b')");
    // Releasing an inner savepoint does not write to the file by itself: 'b' joins the outer
    // transaction and is stored with 'a' by the commit.
    EXPECT_EQ(0, db().ReleaseSavepoint("inner"));
    EXPECT_EQ(0, db().Commit());
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ("a|b", Rows("SELECT id FROM t ORDER BY id"));

    db().Begin();
    db().Exec("INSERT INTO t VALUES ('c')");
    // Only 'c' is undone; the rows committed earlier stay.
    db().Rollback();
    EXPECT_EQ("a|b", Rows("SELECT id FROM t ORDER BY id"));
    // A commit without a transaction is reported like any failed statement.
    EXPECT_NE(0, db().Commit());
    EXPECT_EQ(1u, CriticalAlerts());
}

TEST_F(SQLiteDBTest, TextsTravelAsUtf8AndComeBackAsCp1252)
{
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break, the b and e of "bel" would become part of \xF6.
    const TXString name("M\xF6" "bel \xC4" "rger \x80");  // Möbel Ärger €
    db().Exec("CREATE TABLE t (name TEXT)");
    db().Exec("INSERT INTO t VALUES ('" + SQLEscape(name) + "')");
    // The bound value and the escaped literal above must store the same text; the count of 2 at
    // the end confirms it.
    db().Exec("INSERT INTO t VALUES (?)", {name});
    EXPECT_EQ(name.bytes() + "|" + name.bytes(), Rows("SELECT name FROM t"));
    // Stored as UTF-8.
    EXPECT_EQ("4DC3B6", Value("SELECT substr(hex(name), 1, 6) FROM t"));
    EXPECT_EQ("2", Value("SELECT count(*) FROM t WHERE name = '" + SQLEscape(name).bytes() + "'"));
}

TEST_F(SQLiteDBTest, StatementTextHelpers)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Each quote is doubled, so three become six, but a text of exactly two quotes comes back
    // unchanged.
    for (const Case& c : {Case{"O'Brien", "O''Brien"}, Case{"''", "''"}, Case{"", ""}, Case{"'a'", "''a''"},
                          Case{"'''", "''''''"}}) {
        EXPECT_EQ(std::string(c.out), SQLEscape(c.in).bytes()) << c.in;
    }
    // Reals are written with six decimals and a point.
    EXPECT_EQ(std::string("2.500000"), SQLRealText(2.5).bytes());
    EXPECT_EQ(std::string("-3"), SQLIntText(-3).bytes());
    EXPECT_TRUE(IsValidSQLIdentifier("amount_per_unit"));
    // Letters above ASCII are accepted in identifiers. The empty name, blanks, quotes, semicolons,
    // dots and hyphens are not.
    EXPECT_TRUE(IsValidSQLIdentifier("h\xF6he"));
    for (const char* bad : {"", "a b", "a\"b", "a;b", "a.b", "a'b", "a-b"})
        EXPECT_FALSE(IsValidSQLIdentifier(bad)) << bad;
    // Schema and table are quoted separately, so the dot stays a separator. A second dot gives an
    // empty result instead of a guess.
    EXPECT_EQ(std::string("\"lastversiondb\".\"boards\""), QuoteSQLTableName("lastversiondb.boards").bytes());
    EXPECT_TRUE(QuoteSQLTableName("a.b.c").IsEmpty());
}

TEST_F(SQLiteDBTest, SqlLogFileIsWrittenWhenTheConnectionCloses)
{
    const std::filesystem::path logFile = userDir() / "LWSQLiteLog.txt";
    // Old contents are put in place to show that the log replaces the file and does not append to
    // it.
    WriteFileBytes(logFile, "old contents that a later write replaces\r\n");
    int code = 0;
    TXString message;
    db().ExecLogged("INSERT INTO nowhere VALUES (1)", code, message);
    db().ExecLogged("DELETE FROM nowhere2", code, message);
    DestroyAllSingletons();
    const std::string text = ReadFileBytes(logFile);
    // Position 0 means the file begins with this entry, in the order the statements failed.
    EXPECT_EQ(0u, text.find("SQL error <1>: no such table: nowhere / INSERT INTO nowhere VALUES (1)\r\n"));
    EXPECT_NE(std::string::npos, text.find(" / DELETE FROM nowhere2\r\n"));
    EXPECT_EQ(std::string::npos, text.find("old contents"));

    // A run that logs nothing leaves the file alone.
    SQLiteDB::Instance();
    DestroyAllSingletons();
    EXPECT_EQ(text, ReadFileBytes(logFile));
}

TEST_F(SQLiteDBTest, DatabaseThatCannotBeOpenedShowsTheOpenAlertAndLaterStatementsReportThemselves)
{
    // A data folder that does not exist: SQLite cannot create the file.
    StoreProgramFolders(NativePath::FromNative((userDir() / "missing" / "deeper").string()), TXString(), false, true);
    // An object is returned even when the open fails, so callers can go on using it and get errors
    // from its methods.
    SQLiteDB* db = SQLiteDB::CreateAndOpen();
    ASSERT_GE(alerts().Records().size(), 1u);
    const AlertRecord& alert = alerts().Records().front();
    EXPECT_EQ(EAlertKind::Critical, alert.kind);
    // 14 is SQLITE_CANTOPEN: SQLite creates a missing file but not the folders above it.
    EXPECT_TRUE(alert.text.Contains("(Error 14)")) << alert.text.bytes();
    EXPECT_FALSE(alert.text.Contains("%PRODUCTNAME%"));
    EXPECT_FALSE(alert.advice.Contains("%PRODUCTNAME%"));
    EXPECT_NE(0, db->Exec("CREATE TABLE t (id)"));
    // One alert from the failed open and one from the statement above. TableExists below answers
    // false on the unopened database.
    EXPECT_EQ(2u, CriticalAlerts());
    EXPECT_FALSE(db->TableExists("t"));
}

TEST_F(SQLiteDBTest, CorruptFileIsReportedAndLeftUntouched)
{
    // The bytes lack the header of a database file, which SQLite reports as 26, SQLITE_NOTADB.
    const std::string garbage(4096, 'x');
    WriteFileBytes(dbFile(), garbage);
    SQLiteDB* db = SQLiteDB::CreateAndOpen();
    ASSERT_GE(CriticalAlerts(), 1u);
    EXPECT_TRUE(alerts().Records().front().text.Contains("(Error 26)")) << alerts().Records().front().text.bytes();
    EXPECT_NE(0, db->Exec("CREATE TABLE t (id)"));
    // The connection is closed before the bytes are compared, so a write made on closing would
    // show as well.
    DestroyAllSingletons();
    EXPECT_EQ(garbage, ReadFileBytes(dbFile()));
}

TEST_F(SQLiteDBTest, ReadOnlyFileRefusesWritesWithReportsAndKeepsItsData)
{
    {
        sqlite3* raw = nullptr;
        // The file gets its table and row before it is made read-only, as nothing could be added
        // afterwards.
        sqlite3_open(dbFile().c_str(), &raw);
        sqlite3_exec(raw, "CREATE TABLE t (id TEXT); INSERT INTO t VALUES ('a')", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    ::chmod(dbFile().c_str(), 0444);
    SQLiteDB* db = SQLiteDB::CreateAndOpen();
    EXPECT_EQ(0u, CriticalAlerts());
    if (::access(dbFile().c_str(), W_OK) == 0)
        db->Exec("PRAGMA query_only = 1");  // file modes do not bind this user: refuse writes in SQLite
    EXPECT_EQ("a", Rows("SELECT id FROM t"));
    // The mask keeps the primary result code in the low byte: an extended code such as 1032
    // becomes 8, SQLITE_READONLY.
    EXPECT_EQ(SQLITE_READONLY, db->Exec("INSERT INTO t VALUES ('b')") & 0xff);
    EXPECT_EQ(1u, CriticalAlerts());

    // A table import stops at the first refused statement and leaves the file as it was.
    WriteData("U.txt", "x\r\ny\r\n");
    WriteData("USpec.txt", "tablename:u\r\ncolumns:id|TEXT\r\n");
    SQLiteTable table("u");
    table.ImportFromFile(db, DataPath("U.txt"), DataPath("USpec.txt"));
    // The refused import must close its transaction, or later statements on this connection would
    // run inside it.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_FALSE(db->TableExists("u"));
    EXPECT_EQ("a", Rows("SELECT id FROM t"));
    // The last log entry carries code 8, so the import stopped because of the read-only database
    // and not because of its input files.
    EXPECT_TRUE(db->GetLog().GetAt(db->GetLog().GetSize() - 1).Contains("SQL error <8>"));
}

TEST_F(SQLiteDBTest, DropTablesAndDropAndRecreate)
{
    db().Exec("CREATE TABLE a (id)");
    db().Exec("CREATE TABLE b (id)");
    // A name without a table is passed over without an alert.
    db().DropTables({"a", "b", "never_there"});
    EXPECT_FALSE(db().TableExists("a"));
    EXPECT_FALSE(db().TableExists("b"));
    EXPECT_EQ(0u, CriticalAlerts());

    SQLTableList list;  // the import log table alone
    db().DropAndRecreateTables(list);
    EXPECT_TRUE(db().TableExists("imported_tables"));
}

TEST_F(SQLiteDBTest, StartUpImportErrorsAreWrittenThenTheUserIsAsked)
{
    // A table whose data file holds a row that breaks its unique key: the import logs an error.
    WriteData("T.txt", "a\t1\r\na\t2\r\n");
    WriteData("TSpec.txt", "tablename:t\r\ncolumns:id|TEXT\tv|NUMERIC\r\nindexes:id|UNIQUE\r\n");
    const TXString folder = NativePath::FolderFromNative(dataDir().string());
    // The folder is captured by value because the factory may run later, when the start-up import
    // builds its tables.
    RegisterSQLTableClass("plankett", [folder] {
        auto* table = new SQLiteTable("t");
        table->SetDataFolder(folder);
        table->SetDataFileName("T.txt");
        return table;
    });
    if (CatalogueOnlyEdition == 1) {
        // The catalogue-only edition creates the missing tables from their specs, without data.
        SQLiteDB::Instance();
        EXPECT_TRUE(SQLiteDB::Instance()->TableExists("t"));
        EXPECT_EQ("0", Value("SELECT count(*) FROM t"));
        EXPECT_TRUE(alerts().Records().empty());
        return;
    }
    // The answer is queued before Instance, because the question comes up while that call is still
    // importing.
    alerts().QueueAnswer(0, "Errors occured during database import.");  // "Error log..."
    SQLiteDB* db = SQLiteDB::Instance();
    EXPECT_EQ("a", Rows("SELECT id FROM t"));
    const std::string log = ReadFileBytes(userDir() / "LWSQLiteLog.txt");
    EXPECT_NE(std::string::npos, log.find("UNIQUE constraint failed"));
    // Once written to the file, the entries are cleared from memory.
    EXPECT_TRUE(db->GetLog().IsEmpty());
    // Choosing the error log asks the shell to open the file that was just written.
    ASSERT_EQ(1u, env().shellRequests.size());
    EXPECT_NE(std::string::npos, env().shellRequests[0].find("LWSQLiteLog.txt")) << env().shellRequests[0];
    EXPECT_TRUE(RunLogContains("\tSQLiteDB::ImportTable() - t"));

    // Every table exists now: the next start-up import asks nothing.
    DestroyAllSingletons();
    // The earlier question is removed from the records, so the empty check below concerns the
    // second start alone.
    alerts().ClearRecords();
    SQLiteDB::Instance();
    EXPECT_TRUE(alerts().Records().empty());
}

}  // namespace

// A statement that makes, drops or alters a table starts a new catalogue generation, whatever blanks and case
// it starts with, as one that changes rows does; one that only attaches a database does not.
TEST_F(SQLiteDBTest, TableChangesStartANewCatalogueGeneration)
{
    // The order matters: gen_a and gen_b are created before rows are added, and gen_a is dropped
    // last.
    const struct {
        const char* sql;
        bool newGeneration;
    } cases[] = {{"CREATE TABLE gen_a (x TEXT)", true},
                 {"  \r\n\tcreate table gen_b (x TEXT)", true},
                 {"INSERT INTO gen_a VALUES ('1')", true},
                 {"   INSERT INTO gen_b VALUES ('1')", true},
                 {"\n  Alter Table gen_b ADD COLUMN y TEXT", true},
                 {"ATTACH DATABASE ':memory:' AS gen_mem", false},
                 {"  DROP TABLE gen_a", true}};
    for (const auto& c : cases) {
        const uint64_t before = SQLiteDB::CatalogueGeneration();
        db().Exec(c.sql);
        // Only a difference is checked, not its size, so a statement may raise the counter by more
        // than one.
        EXPECT_EQ(c.newGeneration, SQLiteDB::CatalogueGeneration() != before) << c.sql;
    }
}
