/*
 * Checks the lists that create the tables at start-up and that carry an older version's database
 * over. Factories registered by name decide which entries a list contains, so a test registers its
 * classes before it builds a list or opens the database; the first call of db() then runs the
 * start-up import. The upgrade tests prepare a previous database file, run UpdateFromLastVersion
 * and look at the result through a fresh connection. Test tables note their own creation in a
 * shared vector, which makes the order and any needless creation visible.
 */
#include <algorithm>
#include <set>
#include <sys/stat.h>

#include <sqlite3.h>

#include "DatabaseFixture.h"
#include "database/tables/KeyValueStore.h"
#include "database/tables/DBVersion.h"
#include "database/tables/ImportedTables.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteTable.h"

namespace {

// A table that creates itself in code and records the order of creation.
class OrderedTable : public SQLiteTable {
public:
    // The vector belongs to the test and is only pointed to, so it has to outlive the table.
    OrderedTable(const TXString& name, std::vector<std::string>* order) : SQLiteTable(name), fOrder(order) {}
    // The name is noted even if the table is there already, since IF NOT EXISTS would hide a
    // needless call from the database.
    void CreateFromSpec() override
    {
        fOrder->push_back(GetTableName().bytes());
        SQLiteDB::Instance()->Exec("CREATE TABLE IF NOT EXISTS " + QuotedName() + " (id TEXT UNIQUE)");
    }
    // Leads to the same code, so a creation is noted whether it comes from the start-up import or
    // from an upgrade.
    void CreateAndImport() override { CreateFromSpec(); }

private:
    std::vector<std::string>* fOrder;
};

class TableListTest : public DatabaseFixture {
protected:
    void WriteVersionFile(const std::string& bytes) { WriteData("lwversion.txt", bytes); }
    std::string ImportLog() { return Rows("SELECT tablename FROM imported_tables ORDER BY rowid"); }
    // SQLite adds a row to its schema table as each table is created, so sorting by rowid gives
    // the order of creation.
    std::string Tables() { return Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"); }
};

TEST_F(TableListTest, FixedListsHoldTheirTablesInOrderWhenEveryClassIsRegistered)
{
    const std::vector<TXString> all = SQLAllTablesList::TableNames();
    const std::vector<TXString> shallow = SQLShallowTablesList::TableNames();
    for (const TXString& name : all)
        RegisterSQLTableClass(name, [name] { return new SQLiteTable(name); });

    // The lists pick up the registered classes when they are constructed, so all the factories
    // must be in place before this point.
    SQLAllTablesList allList;
    SQLShallowTablesList shallowList;
    SQLMaterialsTablesList materials;
    ASSERT_EQ(77u, allList.GetCount());
    ASSERT_EQ(11u, shallowList.GetCount());
    std::set<std::string> distinct;
    for (const TXString& name : all)
        distinct.insert(name.bytes());
    EXPECT_EQ(77u, distinct.size()) << "no table twice";
    for (size_t i = 0; i < allList.GetCount(); ++i)
        EXPECT_EQ(all[i], allList.GetAt(i)->GetTableName());
    // The factory registered above for this name makes a plain SQLiteTable. The cast succeeds only
    // because the list makes its first entry itself.
    EXPECT_NE(nullptr, dynamic_cast<ImportedTables*>(allList.GetAt(0)));
    EXPECT_NE(nullptr, dynamic_cast<ImportedTables*>(shallowList.GetAt(0)));
    EXPECT_EQ("boards", allList.GetAt(4)->GetTableName().bytes());
    EXPECT_EQ("finishings", allList.GetAt(7)->GetTableName().bytes());
    EXPECT_EQ("classesmanager", allList.GetAt(76)->GetTableName().bytes());
    EXPECT_EQ("plankett", shallowList.GetAt(10)->GetTableName().bytes());
    // Every table of the short list stands in the full one.
    for (const TXString& name : shallow)
        EXPECT_NE(all.end(), std::find(all.begin(), all.end(), name)) << name.bytes();
    ASSERT_EQ(5u, materials.GetCount());
    EXPECT_EQ("edgebandings", materials.GetAt(2)->GetTableName().bytes());

    // Without their classes the entries are left out; the import log table is always there.
    ResetSQLTableClasses();
    for (const TXString& name : all)
        RegisterSQLTableClass(name, nullptr);
    EXPECT_EQ(1u, SQLAllTablesList().GetCount());
    EXPECT_EQ(1u, SQLMaterialsTablesList().GetCount());
}

TEST_F(TableListTest, AnEmptyDatabaseGetsTheImportLogFirstAndOneVersionRowOnce)
{
    // Blanks and tabs stand before and after the values, with and without a space behind the
    // colon; the stored row must hold the trimmed values 2012, 3 and 2012-05-01.
    WriteVersionFile("MajorVersion: \t2012 \r\nMinorVersion:3\t\r\nBuildDate:  2012-05-01\r\n");
    std::vector<std::string> order;
    RegisterSQLTableClass("imported_tables", [&order] {
        // The list's own first entry makes the import log; this class must never be asked for it.
        order.push_back("factory of imported_tables");
        return new ImportedTables;
    });
    RegisterSQLTableClass("dbversion", [] { return new DBVersion; });
    // These are registered after dbversion, yet keyvaluestore and suppliers are created before it.
    // The list's own order counts, not the order of registration.
    for (const char* name : {"keyvaluestore", "suppliers", "classesmanager"})
        RegisterSQLTableClass(name, [name, &order] { return new OrderedTable(name, &order); });

    db();
    EXPECT_EQ("imported_tables|keyvaluestore|suppliers|dbversion|classesmanager", Tables());
    // The vector has no dbversion, because DBVersion is not one of the recording test tables.
    EXPECT_EQ((std::vector<std::string>{"keyvaluestore", "suppliers", "classesmanager"}), order);
    EXPECT_EQ("2012|3|2012-05-01", Rows("SELECT major_version || '|' || minor_version || '|' || build_date FROM dbversion"));
    // Each underscore in LIKE stands for exactly one character, so this checks the form of the
    // timestamp without depending on the clock.
    EXPECT_EQ("1", Value("SELECT count(*) FROM dbversion WHERE timestamp LIKE '____-__-__ __:__:__'"));
    // The log file appears when there is something to report, so a clean first start must leave
    // none.
    EXPECT_FALSE(std::filesystem::exists(userDir() / "LWSQLiteLog.txt"));

    // A second start finds every table and changes nothing.
    DestroyAllSingletons();
    order.clear();
    const std::string log = ImportLog();
    db();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ("1", Value("SELECT count(*) FROM dbversion"));
    EXPECT_EQ(log, ImportLog());
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(TableListTest, WithoutTheVersionFileTheRowHoldsEmptyTextsAndNothingIsAsked)
{
    RegisterSQLTableClass("dbversion", [] { return new DBVersion; });
    db();
    // In SQL, joining a NULL to a text gives NULL. The result "||" therefore shows that all three
    // columns hold empty texts and not NULL.
    EXPECT_EQ("||", Rows("SELECT major_version || '|' || minor_version || '|' || build_date FROM dbversion"));
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(TableListTest, AMissingDataFileIsLoggedAndTheWalkGoesOn)
{
    if (CatalogueOnlyEdition == 1)
        GTEST_SKIP() << "the catalogue-only edition imports no data files";
    std::vector<std::string> order;
    const TXString folder = NativePath::FolderFromNative(dataDir().string());
    // The factory is registered under suppliers, a name the list knows, but it makes a table
    // called ghost whose files do not exist. The folder is captured by value, so the factory keeps
    // its own copy.
    RegisterSQLTableClass("suppliers", [folder] {
        auto* table = new SQLiteTable("ghost");
        table->SetDataFolder(folder);
        table->SetDataFileName("Ghost.txt");
        return table;
    });
    // classesmanager comes after suppliers in the list, so its creation proves that the walk went
    // on past the failed import.
    RegisterSQLTableClass("classesmanager", [&order] { return new OrderedTable("classesmanager", &order); });
    // The question comes up while the database opens, so the answer has to be queued before db()
    // is called.
    alerts().QueueAnswer(1, "Errors occured during database import.");  // "OK"
    db();
    EXPECT_EQ((std::vector<std::string>{"classesmanager"}), order);
    EXPECT_EQ(1u, alerts().Records().size()) << "the question alone";
    const std::string log = ReadFileBytes(userDir() / "LWSQLiteLog.txt");
    EXPECT_NE(std::string::npos, log.find("Ghost.txt")) << log;
    EXPECT_NE(std::string::npos, log.find("GhostSpec.txt")) << log;
    // With this answer the program must not ask the shell to open anything.
    EXPECT_TRUE(env().shellRequests.empty());
}

TEST_F(TableListTest, CreateMissingTablesLeavesExistingTablesAlone)
{
    std::vector<std::string> order;
    // No classes are registered in this test, so suppliers is made by hand and the list starts
    // with one table present and one missing.
    db().Exec("CREATE TABLE suppliers (id TEXT)");
    SQLTableList list;
    list.Append(new OrderedTable("suppliers", &order));
    list.Append(new OrderedTable("types", &order));
    list.CreateMissingTables();
    EXPECT_EQ((std::vector<std::string>{"types"}), order);
    order.clear();
    // By now both tables exist, so a repeated call creates nothing.
    list.CreateMissingTables();
    EXPECT_TRUE(order.empty());
}

// The previous version's database: the import log, the key/value store and a table with a unique index.
class UpgradeCopyTest : public TableListTest {
protected:
    void SetUp() override
    {
        TableListTest::SetUp();
        std::filesystem::create_directories(previousDir());
        // The old file is written through the SQLite library directly, so the program's own
        // connection is not involved in preparing it.
        sqlite3* old = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open((previousDir() / "lindwerk.db").string().c_str(), &old));
        // The unique id columns matter for the carry-over: a row copied twice would break the
        // constraint. The old import log already has a row for boards, with a timestamp that the
        // tests can recognise.
        sqlite3_exec(old,
                     "CREATE TABLE imported_tables (tablename TEXT, timestamp TEXT);"
                     "INSERT INTO imported_tables VALUES ('boards', '2011-01-01 10:00:00');"
                     "CREATE TABLE keyvaluestore (key TEXT, value TEXT);"
                     "CREATE TABLE boards (id TEXT UNIQUE);"
                     "INSERT INTO boards VALUES ('B1'), ('B2');"
                     "CREATE TABLE coverings (id TEXT UNIQUE);"
                     "INSERT INTO coverings VALUES ('C1');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(old);
        // Because these classes are registered during set-up, a call of db() in a test also
        // creates boards and coverings through the start-up import.
        for (const char* name : {"boards", "coverings"})
            RegisterSQLTableClass(name, [name, this] { return new OrderedTable(name, &created); });
    }
    std::filesystem::path previousDir() const { return userDir() / "previous"; }
    TXString PreviousFolder() const { return NativePath::FolderFromNative(previousDir().string()); }

    std::vector<std::string> created;
};

TEST_F(UpgradeCopyTest, MissingTablesAreCreatedRowsCopiedAndTheConnectionReleased)
{
    {
        SQLMaterialsTablesList list;  // imported_tables, boards, coverings (the other classes are not registered)
        // The key/value store is not part of the materials list, so it is appended to be carried
        // over along with it.
        list.Append(new KeyValueStore);
        list.UpdateFromLastVersion(PreviousFolder());
    }
    // Existing returns the current connection without opening one, so asking does not disturb the
    // state being checked. The list has gone out of scope by then.
    EXPECT_EQ(nullptr, SQLiteDB::Existing()) << "released";
    // Only the two tables missing from the new database were created, in the order of the list.
    EXPECT_EQ((std::vector<std::string>{"boards", "coverings"}), created);
    // The next use reopens the file and runs the start-up import (which finds nothing missing).
    EXPECT_EQ("B1|B2", Rows("SELECT id FROM boards ORDER BY id"));
    EXPECT_EQ("C1", Rows("SELECT id FROM coverings"));
    // The old log row arrives, and each copied table adds its own (the key/value store copies its
    // entries its own way).
    EXPECT_EQ("boards|imported_tables|boards|coverings", ImportLog());
    EXPECT_FALSE(db().TableExists("lastversiondb.boards")) << "detached";
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(UpgradeCopyTest, RowsTheTableHoldsAlreadyAreNotCopiedAgain)
{
    // A plain table without a unique index: only the row check keeps a second carry-over from doubling it.
    db().Exec("DROP TABLE IF EXISTS coverings");
    // The table has two columns and no unique index, unlike the one the test class creates, so
    // SQLite itself would accept duplicates.
    db().Exec("CREATE TABLE coverings (id TEXT, note TEXT)");
    db().Exec("INSERT INTO coverings VALUES ('C1', NULL)");
    // B2 is in both databases, B9 only in the new one and B1 only in the old one; the merged
    // result is B1, B2 and B9.
    db().Exec("INSERT INTO boards VALUES ('B2'), ('B9')");
    // Closes the connection, so that the update below opens the file anew with these rows in it.
    DestroyAllSingletons();
    {
        sqlite3* old = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open((previousDir() / "lindwerk.db").string().c_str(), &old));
        // The first row equals the held one only if two NULLs count as equal, which the plain SQL
        // equals sign does not do. The second has the same id but another note, and the third is
        // new, so three rows are expected in the end.
        sqlite3_exec(old, "DROP TABLE coverings; CREATE TABLE coverings (id TEXT, note TEXT);"
                          "INSERT INTO coverings VALUES ('C1', NULL), ('C1', 'x'), ('C2', NULL);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(old);
    }
    // The second run meets nothing but rows it has copied before, so it must not change any table.
    for (int run = 0; run < 2; ++run) {
        SQLMaterialsTablesList list;
        list.UpdateFromLastVersion(PreviousFolder());
    }
    EXPECT_EQ("B1|B2|B9", Rows("SELECT id FROM boards ORDER BY id"));
    EXPECT_EQ("C1/|C1/x|C2/", Rows("SELECT id || '/' || ifnull(note, '') FROM coverings ORDER BY id, note"));
    // The old log row is subject to the same check and stays single after two runs.
    EXPECT_EQ("1", Value("SELECT count(*) FROM imported_tables WHERE timestamp = '2011-01-01 10:00:00'"));
    EXPECT_EQ(0u, CriticalAlerts());
}

// A table that imports one shipped row when the start-up import makes it.
class ShippedTable : public OrderedTable {
public:
    using OrderedTable::OrderedTable;
    void CreateAndImport() override
    {
        // Creation alone leaves the table empty and the import adds a row. The content thus tells
        // which of the two ways a table was made.
        CreateFromSpec();
        SQLiteDB::Instance()->Exec("INSERT INTO " + QuotedName() + " VALUES ('shipped')");
    }
};

TEST_F(UpgradeCopyTest, TablesThePreviousVersionLacksAreImportedFromThisVersionsFiles)
{
    {
        sqlite3* old = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open((previousDir() / "lindwerk.db").string().c_str(), &old));
        // With coverings gone from the old file, boards can be copied while coverings has to come
        // from the import.
        sqlite3_exec(old, "DROP TABLE coverings;", nullptr, nullptr, nullptr);
        sqlite3_close(old);
    }
    // Registering a name again replaces the factory from the set-up, so these tables now bring a
    // shipped row when they are imported.
    for (const char* name : {"boards", "coverings"})
        RegisterSQLTableClass(name, [name, this] { return new ShippedTable(name, &created); });
    {
        SQLMaterialsTablesList list;
        list.UpdateFromLastVersion(PreviousFolder());
    }
    // The previous version's boards stay as they were; its missing coverings come from this version.
    EXPECT_EQ("B1|B2", Rows("SELECT id FROM boards ORDER BY id"));
    EXPECT_EQ("shipped", Rows("SELECT id FROM coverings"));
    EXPECT_EQ(0u, CriticalAlerts());
}

// Without the previous catalogue (no file, or one that cannot be attached) no table is made empty: the
// import fills the lists from this version's files, as for the tables the previous version lacks.
TEST_F(UpgradeCopyTest, APreviousFileMissingOrUnreadableLeavesTheListsToThisVersionsFiles)
{
    for (const char* name : {"boards", "coverings"})
        RegisterSQLTableClass(name, [name, this] { return new ShippedTable(name, &created); });
    // Both cases run on the same new database, one after the other, which is why each round first
    // removes the two tables.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "a file that is no database" : "no file");
        const std::filesystem::path folder = userDir() / (present ? "damaged" : "empty");
        std::filesystem::create_directories(folder);
        if (present)
            WriteFileBytes(folder / "lindwerk.db", "no database");
        // The call of db() may already have imported the tables at start-up; they are dropped so
        // that the update finds them missing.
        db().Exec("DROP TABLE IF EXISTS boards");
        db().Exec("DROP TABLE IF EXISTS coverings");
        DestroyAllSingletons();
        created.clear();
        {
            SQLMaterialsTablesList list;
            list.UpdateFromLastVersion(NativePath::FolderFromNative(folder.string()));
        }
        // SQLite normally creates a database file that is missing when it opens one. In the first
        // round the folder must stay empty, and in the second it must still contain just the
        // damaged file.
        EXPECT_EQ(present ? 1 : 0, std::distance(std::filesystem::directory_iterator(folder),
                                                 std::filesystem::directory_iterator()))
            << "no file made in the previous version's folder";
        EXPECT_EQ(nullptr, SQLiteDB::Existing());
        EXPECT_EQ("shipped", Rows("SELECT id FROM boards")) << "the boards from this version's file";
        EXPECT_EQ("shipped", Rows("SELECT id FROM coverings"));
        // The quiet handling with a log entry is checked for the missing file alone.
        if (!present) {
            EXPECT_EQ(0u, CriticalAlerts());
            const std::string log = ReadFileBytes(userDir() / "LWSQLiteLog.txt");
            EXPECT_NE(std::string::npos, log.find("lindwerk.db")) << log;
        }
    }
}

TEST_F(UpgradeCopyTest, ThePreviousFileIsOnlyRead)
{
    const std::filesystem::path file = previousDir() / "lindwerk.db";
    const auto before = std::filesystem::last_write_time(file);
    const auto size = std::filesystem::file_size(file);
    // A read-only file must do: nothing is written there.
    chmod(file.string().c_str(), 0444);
    {
        SQLMaterialsTablesList list;
        list.UpdateFromLastVersion(PreviousFolder());
    }
    EXPECT_EQ("B1|B2", Rows("SELECT id FROM boards ORDER BY id"));
    EXPECT_EQ(before, std::filesystem::last_write_time(file));
    EXPECT_EQ(size, std::filesystem::file_size(file));
    // SQLite keeps a rollback journal under this name next to a database while it writes to it.
    EXPECT_FALSE(std::filesystem::exists(previousDir() / "lindwerk.db-journal"));
    EXPECT_EQ(0u, CriticalAlerts());
}

}  // namespace

namespace {

TEST_F(UpgradeCopyTest, AFolderNameWithURICharactersStillNamesTheFile)
{
    // Each of these characters has a meaning in a file URI: # starts a fragment, ? starts the
    // query and %41 stands for the letter A. If the path went into a URI unescaped, another file
    // would be named.
    const std::filesystem::path odd = userDir() / "old #2 ?%41 version";
    std::filesystem::create_directories(odd);
    std::filesystem::copy_file(previousDir() / "lindwerk.db", odd / "lindwerk.db");
    {
        SQLMaterialsTablesList list;
        list.UpdateFromLastVersion(NativePath::FolderFromNative(odd.string()));
    }
    EXPECT_EQ("B1|B2", Rows("SELECT id FROM boards ORDER BY id"));
    EXPECT_EQ(0u, CriticalAlerts());
    // One entry means that the copied database is still alone in the folder and no file was made
    // beside it.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(odd), std::filesystem::directory_iterator()));
}

}  // namespace
