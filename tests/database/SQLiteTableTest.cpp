/*
 * Checks how a table object turns names, files and SQL into results, working against a scratch
 * database that the fixture supplies and that each test fills with its own rows. The first tests
 * need no rows: they cover the splitting of qualified names and the derivation of file names.
 * Later ones look rows up, create tables from a spec and a data file, and carry rows over from an
 * attached older database. The price table tests at the end add a second table, whose cursor moves
 * separately from the main one. The log and the alert count show which failures stay quiet.
 */
#include "DatabaseFixture.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/SQLiteTable.h"
#include "database/catalogue/CatalogueRowData.h"
#include "database/tables/MaterialChanges.h"

namespace {

TEST(TableNameSpecTest, SplitsAtTheFirstDotAfterTheFirstCharacter)
{
    // The prefix keeps its dot, so prefix and table put together give the input back:
    // "lastversiondb." plus "boards".
    const TableNameSpec qualified("lastversiondb.boards");
    EXPECT_EQ(std::string("lastversiondb."), qualified.GetPrefix().bytes());
    EXPECT_EQ(std::string("boards"), qualified.GetTable().bytes());
    EXPECT_TRUE(TableNameSpec("boards").GetPrefix().IsEmpty());
    // A dot in first place separates nothing, because the search starts at the second character;
    // the whole of ".boards" is the table.
    EXPECT_EQ(std::string(".boards"), TableNameSpec(".boards").GetTable().bytes());
    EXPECT_EQ(std::string("a.b.c"), TableNameSpec("a.b.c").GetQualifiedName().bytes());
    // The constructor with two arguments supplies the dot when the prefix lacks it and does not
    // double one that is there, so "old" and "old." both lead to "old.t".
    EXPECT_EQ(std::string("old.t"), TableNameSpec("old", "t").GetQualifiedName().bytes());
    EXPECT_EQ(std::string("old.t"), TableNameSpec("old.", "t").GetQualifiedName().bytes());
}

TEST(SQLiteTableNamesTest, ShortNameAndSpecFileName)
{
    // The short name is cut after eight characters, "clothesr" here; a shorter name such as "caps"
    // comes back whole.
    SQLiteTable table("clothesrailbearings");
    EXPECT_EQ(std::string("clothesr"), table.GetShortName().bytes());
    EXPECT_EQ(std::string("caps"), SQLiteTable("caps").GetShortName().bytes());
    struct Case {
        const char* data;
        const char* spec;
    };
    // The spec name drops a ".txt" at the very end, in upper or lower case, and then appends
    // "Spec.txt". A ".txt" in the middle stays, so "a.txt.bak" becomes "a.txt.bakSpec.txt".
    for (const Case& c : {Case{"Boards.txt", "BoardsSpec.txt"}, Case{"CapsTech.TXT", "CapsTechSpec.txt"},
                          Case{"Boards", "BoardsSpec.txt"}, Case{"a.txt.bak", "a.txt.bakSpec.txt"}}) {
        table.SetDataFileName(c.data);
        EXPECT_EQ(std::string(c.spec), table.GetSpecFileName().bytes()) << c.data;
    }
    table.SetTableName("t");
    // The three headings are written even when there is nothing to list under them. CRLF stands
    // between the lines and not after the last one.
    EXPECT_EQ(std::string("tablename:t\r\ncolumns:\r\nindexes:"), table.BuildSpecText().bytes());
}

class SQLiteTableTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        db().Exec("CREATE TABLE suppliers (id NUMERIC, name TEXT)");
        db().Exec("INSERT INTO suppliers VALUES (7, 'Suedbeschlag')");
        db().Exec("CREATE TABLE caps (id TEXT, name TEXT, supplier TEXT, supplier_id TEXT, former_id TEXT)");
        // The rows differ on purpose. One id is '0', one holds an apostrophe, doubled here for
        // SQL. The supplier is stored as a name in two rows and as the number 7 of the suppliers
        // table in the other. The former ids 17|7 and 17|70 share digits, so lookups must tell
        // whole entries apart.
        db().Exec("INSERT INTO caps VALUES ('0', 'zero', 'Suedbeschlag', 'Z0', ''), ('O''Brien', 'quoted', '7', 'Q1', '17|7'),"
                  " ('c', 'third', 'Nordbeschlag', 'C3', '17|70')");
    }
};

TEST_F(SQLiteTableTest, LookupsPositionTheCursor)
{
    SQLiteTable caps("caps");
    // An empty id finds nothing, while the number 0 is a real id and finds the row whose text id
    // is '0'.
    EXPECT_FALSE(caps.FindById(TXString()));
    EXPECT_TRUE(caps.FindById(0L));
    // Columns count from zero, so 1 is the name. Reading it shows that the lookup has left the
    // cursor on the matching row.
    EXPECT_EQ(std::string("zero"), caps.GetText(1).bytes());
    // The apostrophe is passed in plain form; the lookup itself has to make it fit for the
    // statement.
    ASSERT_TRUE(caps.FindById(TXString("O'Brien")));
    EXPECT_EQ(std::string("quoted"), caps.GetText(1).bytes());
    EXPECT_FALSE(caps.FindById(TXString("nobody")));

    // The order number comes first and the supplier second. Leaving either lookup value empty
    // makes these searches fail instead of widening them.
    EXPECT_TRUE(caps.FindBySupplier("C3", "Nordbeschlag"));
    EXPECT_FALSE(caps.FindBySupplier(TXString(), "Nordbeschlag"));
    EXPECT_TRUE(caps.FindByIdAndSupplier("c", "Nordbeschlag"));
    EXPECT_FALSE(caps.FindByIdAndSupplier("c", TXString()));
    // A row stored with the supplier's number is found by the supplier's name.
    ASSERT_TRUE(caps.FindByIdSupplier("O'Brien", "Q1", "Suedbeschlag"));
    EXPECT_EQ(std::string("quoted"), caps.GetText(1).bytes());
    // Id and order number both fit here, yet an unknown supplier still refuses the row. The price
    // table's method of the same name is more lenient and falls back to the id.
    EXPECT_FALSE(caps.FindByIdSupplier("O'Brien", "Q1", "Nobody"));

    TXString found;
    // The column holds former ids separated by a pipe; 7 is the second entry of '17|7', so the
    // current id O'Brien is returned.
    EXPECT_TRUE(caps.FindIdByFormerId("7", found));
    EXPECT_EQ(std::string("O'Brien"), found.bytes());
    // The percent sign counts as an ordinary character. Taken as an SQL wildcard, it would let
    // "70%" match the entry 70 of row c. A failed search also empties the result, which still held
    // O'Brien from the call before.
    EXPECT_FALSE(caps.FindIdByFormerId("70%", found));
    EXPECT_TRUE(found.IsEmpty());

    // The supplier does not fit row c, but the order number C3 alone is enough to get its id.
    EXPECT_EQ(std::string("c"), caps.GetIdForOrderNumber("C3", "other supplier").bytes());
    EXPECT_TRUE(caps.HasColumn("former_id"));
    // Column names are compared with regard to case here, although SQLite itself ignores case in
    // them.
    EXPECT_FALSE(caps.HasColumn("FORMER_ID"));
    EXPECT_FALSE(SQLiteTable("nosuch").HasColumn("id"));
    EXPECT_FALSE(SQLiteTable("nosuch").HasColumn(TXString()));
    // Failed lookups and the questions about a table that does not exist are normal answers and
    // must not raise a critical alert.
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(SQLiteTableTest, CreateAndImportTakesTheUsersDataFileButAlwaysTheSpecFromTheDataFolder)
{
    WriteData("res/Widgets.txt", "shipped\r\n");
    // The name in the spec has no effect: the table is created under the name given to the object,
    // here widgets.
    WriteData("res/WidgetsSpec.txt", "tablename:ignored\r\ncolumns:id|TEXT\r\nindexes:id|UNIQUE\r\n");
    WriteData("own/Widgets.txt", "mine\r\n");
    // This spec would create a column called other. If it were used, the query for id further down
    // could not return the row.
    WriteData("own/WidgetsSpec.txt", "tablename:x\r\ncolumns:other|TEXT\r\n");
    SQLiteTable table("widgets");
    table.SetDataFolder(NativePath::FolderFromNative((dataDir() / "res").string()));
    table.SetDataFileName("Widgets.txt");
    // Set after the data folder, because SetDataFolder can choose an override folder of its own,
    // as it does for the resource folders.
    table.SetOverrideFolder(NativePath::FolderFromNative((dataDir() / "own").string()));
    EXPECT_FALSE(table.Exists());
    table.CreateAndImport();
    EXPECT_EQ("mine", Rows("SELECT id FROM widgets"));
    // The import is recorded under the table's own name, not under the name in the spec.
    EXPECT_EQ("widgets", Rows("SELECT tablename FROM imported_tables"));
    // An existing table is left alone.
    table.CreateAndImport();
    EXPECT_EQ("mine", Rows("SELECT id FROM widgets"));

    // The same shipped files serve a second table. Its override folder has no Widgets.txt, so the
    // data file is taken from the data folder and the row reads "shipped".
    SQLiteTable second("gadgets");
    second.SetDataFolder(NativePath::FolderFromNative((dataDir() / "res").string()));
    second.SetDataFileName("Widgets.txt");
    second.SetOverrideFolder(NativePath::FolderFromNative((dataDir() / "empty").string()));
    second.CreateAndImport();
    EXPECT_EQ("shipped", Rows("SELECT id FROM gadgets"));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(SQLiteTableTest, MissingFilesCreateNothingButTheImportIsStillRecorded)
{
    SQLiteTable table("ghost");
    table.SetDataFolder(NativePath::FolderFromNative(dataDir().string()));
    table.SetDataFileName("Ghost.txt");
    table.CreateAndImport();
    EXPECT_FALSE(table.Exists());
    // The record is written although no table came out of the import, so a row in imported_tables
    // does not prove that the table exists.
    EXPECT_EQ("ghost", Rows("SELECT tablename FROM imported_tables"));
    // Both files are logged, nothing is shown.
    EXPECT_EQ(0u, CriticalAlerts());
    // The data file is reported before the spec file, one log line for each.
    ASSERT_EQ(2u, db().GetLog().GetSize());
    EXPECT_TRUE(db().GetLog().GetAt(0).EndsWith("Ghost.txt"));
    EXPECT_TRUE(db().GetLog().GetAt(1).EndsWith("GhostSpec.txt"));
    // The failed import must not leave its transaction open, or later statements would end up
    // inside it.
    EXPECT_FALSE(db().InTransaction());

    // Creating from the spec alone fails just as quietly when the spec file is missing.
    table.CreateFromSpec();
    EXPECT_FALSE(table.Exists());
}

TEST_F(SQLiteTableTest, CreateFromSpecMakesAnEmptyTableUnderItsOwnName)
{
    // Lines of a spec end in CRLF, columns are separated by a tab, and a pipe separates name and
    // type. The index entry has no UNIQUE here, unlike the one in the import test above.
    WriteData("ThingsSpec.txt", "tablename:fromfile\r\ncolumns:id|TEXT\tn|NUMERIC\r\nindexes:id\r\n");
    SQLiteTable table("things");
    table.SetDataFolder(NativePath::FolderFromNative(dataDir().string()));
    table.SetDataFileName("Things.txt");
    table.CreateFromSpec();
    EXPECT_TRUE(table.Exists());
    EXPECT_FALSE(db().TableExists("fromfile"));
    // CreateFromSpec reads no data file, so the new table has its columns and no rows.
    EXPECT_EQ("0", Value("SELECT count(*) FROM things"));
    table.Drop();
    EXPECT_FALSE(table.Exists());
}

TEST_F(SQLiteTableTest, CopyFromLastVersionAddsTheOldRows)
{
    const std::filesystem::path old = userDir() / "old" / "lindwerk.db";
    // SQLite creates a database file that does not exist yet, but not the folder around it, so the
    // folder has to be made before attaching.
    std::filesystem::create_directories(old.parent_path());
    ASSERT_EQ(0, db().Attach(NativePath::FromNative(old.string()), "lastversiondb"));
    db().Exec("CREATE TABLE lastversiondb.caps (id TEXT, name TEXT, supplier TEXT, supplier_id TEXT, former_id TEXT)");
    db().Exec("INSERT INTO lastversiondb.caps VALUES ('old', 'x', 's', 'o', '')");
    SQLiteTable caps("caps");
    caps.CopyFromLastVersion("lastversiondb");
    // Three rows from the set-up plus the old one make four; the copy adds to the table and does
    // not replace its content.
    EXPECT_EQ("4", Value("SELECT count(*) FROM caps"));
    EXPECT_EQ("caps", Rows("SELECT tablename FROM imported_tables"));
    SQLiteTable missing("notthere");
    missing.CopyFromLastVersion("lastversiondb");
    // A table that is in neither database costs one log line and no alert.
    EXPECT_EQ(1u, db().GetLog().GetSize());
    EXPECT_EQ(0u, CriticalAlerts());
}

// A column whose name cannot stand bare in a statement: whole rows are compared, so an old row that
// differs from a held one only in a later column is carried over all the same, and a held one is not doubled.
TEST_F(SQLiteTableTest, CopyFromLastVersionComparesWholeRowsWhenAColumnNameIsOdd)
{
    const std::filesystem::path old = userDir() / "old" / "lindwerk.db";
    std::filesystem::create_directories(old.parent_path());
    ASSERT_EQ(0, db().Attach(NativePath::FromNative(old.string()), "lastversiondb"));
    // The empty prefix addresses the main database and the other one the attached database. The
    // space in "unit price" forces quotes around the column name.
    for (const char* schema : {"", "lastversiondb."})
        db().Exec(TXString("CREATE TABLE ") + schema + "odd (id TEXT, \"unit price\" NUMERIC, name TEXT)");
    db().Exec("INSERT INTO odd VALUES ('a', 1, 'x')");
    // The first row equals the held one and must be left out; the second differs in the last
    // column alone and must come over. Comparing ids only would give "x", and no comparison at all
    // "x|x|y".
    db().Exec("INSERT INTO lastversiondb.odd VALUES ('a', 1, 'x'), ('a', 1, 'y')");
    SQLiteTable("odd").CopyFromLastVersion("lastversiondb");
    EXPECT_EQ("x|y", Rows("SELECT name FROM odd ORDER BY name"));
}

TEST_F(SQLiteTableTest, ResourceFoldersGetTheUsersFolderAsOverrideAndMaterialFilesAreRefreshed)
{
    SQLiteTable fittings("f");
    // SetDataFolder recognises the two resource folders and sets the user's matching folder as the
    // override; with another folder the override stays empty.
    fittings.SetDataFolder(GetFittingsFilePath(TXString()));
    EXPECT_EQ(GetDataFittingsFilePath(TXString()), fittings.GetOverrideFolder());
    SQLiteTable materials("m");
    materials.SetDataFolder(GetMaterialsFilePath(TXString()));
    EXPECT_EQ(GetDataMaterialsFilePath(TXString()), materials.GetOverrideFolder());
    SQLiteTable other("o");
    other.SetDataFolder(DataPath("elsewhere/"));
    EXPECT_TRUE(other.GetOverrideFolder().IsEmpty());

    // The shipped spec replaces the user's copy only when the user has the data file.
    const std::string shipped = NativePath::ToNative(GetMaterialsFilePath("BoardsSpec.txt"));
    const std::string user = NativePath::ToNative(GetDataMaterialsFilePath("BoardsSpec.txt"));
    WriteFileBytes(shipped, "new spec");
    WriteFileBytes(user, "old spec");
    // The user's folder has no Boards.txt yet, so the spec there stays as it is. The same call
    // copies once that file has been written below.
    materials.CopyDataFileFromResources("Boards.txt", "BoardsSpec.txt");
    EXPECT_EQ("old spec", ReadFileBytes(user));
    WriteFileBytes(NativePath::ToNative(GetDataMaterialsFilePath("Boards.txt")), "rows");
    materials.CopyDataFileFromResources("Boards.txt", "BoardsSpec.txt");
    EXPECT_EQ("new spec", ReadFileBytes(user));
}

// Price tables ------------------------------------------------------------------------------------------

class SalesTableTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        db().Exec("CREATE TABLE suppliers (id NUMERIC, name TEXT)");
        db().Exec("INSERT INTO suppliers VALUES (7, 'Suedbeschlag')");
        db().Exec("CREATE TABLE caps (id TEXT, name TEXT, supplier TEXT)");
        db().Exec("INSERT INTO caps VALUES ('a', 'cap a', 'Nordbeschlag'), ('b', 'cap b', 'Suedbeschlag'), ('c', 'cap c', 'Nordbeschlag')");
        // The price table takes its name from the main table plus "_sales"; both are joined by the
        // id and the supplier.
        db().Exec("CREATE TABLE caps_sales (id TEXT, description TEXT, cost NUMERIC, markup NUMERIC, waste NUMERIC,"
                  " unit TEXT, amount_per_unit NUMERIC, supplier TEXT, supplier_id TEXT)");
        // Id a has two order numbers from one supplier, b stores the supplier by its number 7, and
        // c has rows from two suppliers. The order of insertion matters, since a search by id
        // alone is expected to return the first row, "a exact".
        db().Exec("INSERT INTO caps_sales VALUES"
                  " ('a', 'a exact', 1.5, 10, 2, 'pc', 1, 'Nordbeschlag', 'A1'),"
                  " ('a', 'a other number', 2, 0, 0, 'pc', 1, 'Nordbeschlag', 'A9'),"
                  " ('b', 'b by number', 3, 0, 0, 'pc', 1, '7', 'B1'),"
                  " ('c', 'c without b', 4, 0, 0, 'pc', 1, 'Nordbeschlag', 'C1'),"
                  " ('c', 'c of another supplier', 5, 0, 0, 'pc', 1, 'Other', 'C7')");
    }
};

TEST_F(SalesTableTest, PriceRowIsFoundStepByStep)
{
    SQLiteSalesTable caps("caps");
    EXPECT_EQ(std::string("caps_sales"), caps.GetSalesTableName().bytes());
    struct Case {
        const char* id;
        const char* orderNumber;
        const char* supplier;
        bool found;
        const char* description;
    };
    // The search goes from strict to loose and takes the first step that hits. For a, A9 and Other
    // no price row fits the supplier, so the id alone decides and the first row of a wins,
    // although A9 exists under Nordbeschlag. The last case has a fitting price row for A1, but
    // without a main row zz the whole search fails.
    const Case cases[] = {
        {"a", "A1", "Nordbeschlag", true, "a exact"},
        {"b", "B1", "Suedbeschlag", true, "b by number"},            // supplier's number
        {"c", "C1b", "Nordbeschlag", true, "c without b"},             // trailing b dropped
        {"c", "C1b", "", true, "c without b"},                 // no supplier: not shortened, found by id
        {"a", "A9", "Other", true, "a exact"},                 // by id alone: first row of the id
        {"a", "nomatch", "Nordbeschlag", true, "a exact"},             // by id and supplier
        {"c", "C7", "Other", true, "c of another supplier"},   // by order number and supplier
        {"zz", "A1", "Nordbeschlag", false, ""},                       // no main row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, caps.FindByIdSupplier(c.id, c.orderNumber, c.supplier)) << c.id << " " << c.orderNumber;
        // The getters read the row found last, so the description is compared only after a hit.
        if (c.found) {
            EXPECT_EQ(std::string(c.description), caps.GetDescription().bytes()) << c.id << " " << c.orderNumber;
        }
    }
    // The last case in the loop found nothing, so both cursors are placed again before the getters
    // are read.
    ASSERT_TRUE(caps.FindByIdSupplier("a", "A1", "Nordbeschlag"));
    EXPECT_EQ(std::string("cap a"), caps.GetText(1).bytes());  // the main cursor stays on the main row
    EXPECT_DOUBLE_EQ(1.5, caps.GetCost());
    EXPECT_DOUBLE_EQ(10, caps.GetMarkup());
    EXPECT_DOUBLE_EQ(2, caps.GetWaste());
    EXPECT_EQ(std::string("pc"), caps.GetUnit().bytes());
    EXPECT_EQ(std::string("A1"), caps.GetOrderNumber().bytes());
    EXPECT_EQ(std::string("Nordbeschlag"), caps.GetSupplier().bytes());
    // Neither table has a thickness column, and the getter then returns zero without an alert.
    EXPECT_EQ(0.0, caps.GetThickness());
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(SalesTableTest, SupplierListsAndOrderNumbers)
{
    SQLiteSalesTable caps("caps");
    TXStringArray main, sales;
    caps.GetSuppliers(main);
    caps.GetSalesSuppliers(sales);
    // Each supplier is listed once. The main table has two; the price table has three, because the
    // stored number 7 counts beside Nordbeschlag and Other.
    EXPECT_EQ(2u, main.GetSize());
    EXPECT_EQ(3u, sales.GetSize());
    TXStringArray numbers, suppliers;
    // The two arrays run in parallel: the order number and the supplier at the same index belong
    // to one price row.
    EXPECT_EQ(2u, caps.GetOrderNumbers(numbers, suppliers, "c"));
    EXPECT_EQ((TXStringArray{"C1", "C7"}), numbers);
    EXPECT_EQ((TXStringArray{"Nordbeschlag", "Other"}), suppliers);
    EXPECT_EQ(std::string("C1"), caps.GetOrderNumberJoined("c", "Nordbeschlag").bytes());
    EXPECT_TRUE(caps.GetOrderNumberJoined("c", "Nobody").IsEmpty());
    // As in the plain table, the supplier does not have to fit for the order number to lead to the
    // id.
    EXPECT_EQ(std::string("b"), caps.GetIdForOrderNumber("B1", "whatever").bytes());
}

TEST_F(SalesTableTest, SaveSalesRowWritesTheChangeBeforeTheStatement)
{
    // The change log has to exist before the first save, because SaveSalesRow records each change
    // there.
    CreateChangeLog();
    SQLiteSalesTable caps("caps");
    MaterialChanges changes;
    CatalogueRowData row;
    row.id = "d";
    // The apostrophe checks that values are made fit for SQL when a row is written, not just when
    // one is searched.
    row.description = "new's";
    row.supplier = "Nordbeschlag";
    row.orderNumber = "D1";
    row.cost = 9.25;
    row.mode = CatalogueRowData::kInsert;
    caps.SaveSalesRow(row, changes);
    ASSERT_TRUE(caps.FindSalesRow("d", "D1", "Nordbeschlag"));
    EXPECT_EQ(std::string("new's"), caps.GetDescription().bytes());
    EXPECT_DOUBLE_EQ(9.25, caps.GetCost());

    // The same row object serves all three saves; only the cost and the mode change, while id,
    // order number and supplier keep pointing at the stored row.
    row.cost = 11;
    row.mode = CatalogueRowData::kCostOnly;
    caps.SaveSalesRow(row, changes);
    ASSERT_TRUE(caps.FindSalesBySupplier("D1", "Nordbeschlag"));
    EXPECT_DOUBLE_EQ(11, caps.GetCost());

    row.mode = CatalogueRowData::kDelete;
    caps.SaveSalesRow(row, changes);
    EXPECT_FALSE(caps.FindSalesRow("d", "D1", "Nordbeschlag"));
    // Each save leaves one entry, and the last number goes 0, 1, 2 over insert, cost change and
    // delete.
    EXPECT_EQ("d//4/0|d//4/1|d//4/2", Changes());
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(SalesTableTest, FavouritesTableIsCreatedOnceAndCountsForExistence)
{
    SQLiteFavoriteSalesTable caps("caps");
    EXPECT_EQ(std::string("caps_favorites"), caps.GetFavoritesTableName().bytes());
    // The main and the price table are there already, but this class counts as existing only
    // together with its favourites table.
    EXPECT_FALSE(caps.Exists());
    caps.CreateAndImport();  // main and price tables exist: only the favourites table is made
    EXPECT_TRUE(caps.Exists());
    // This row makes a second creation visible: if CreateEmpty dropped or rebuilt the table, the
    // row would be gone.
    db().Exec("INSERT INTO caps_favorites VALUES ('a', '1', 'u', 'Nordbeschlag')");
    caps.GetFavoritesTable().CreateEmpty(SQLiteFavoriteSalesTable::kFavoritesColumnSpec);
    EXPECT_EQ("a", Rows("SELECT id FROM caps_favorites"));
    // Index names are put together from the column, the table and "index", so they stay distinct
    // across tables that share column names.
    EXPECT_EQ("id_caps_favorites_index|usage_caps_favorites_index",
              Rows("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'caps_favorites' ORDER BY name"));
    EXPECT_EQ(0u, CriticalAlerts());

    // This class takes a base name without an extension and derives both files from it: "Caps"
    // gives CapsTech.txt for the main table and CapsSales.txt for the price table.
    caps.SetDataFileName("Caps");
    EXPECT_EQ(std::string("CapsTech.txt"), caps.GetDataFileName().bytes());
    EXPECT_EQ(std::string("CapsSales.txt"), caps.GetSalesTable().GetDataFileName().bytes());
}

}  // namespace
