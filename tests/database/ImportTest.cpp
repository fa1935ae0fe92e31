/*
 * Checks the import of tab-separated text files into SQLite tables: how fields become typed
 * values, what a mode does with a line whose key is known or new, and what is left behind when an
 * import fails. The value and mode tests write a file, hand it with a TableSpec to the database
 * and compare the table as joined text. The failure tests use SQLiteTable::ImportFromFile, which
 * takes the spec from a second file, and look for its record in imported_tables. Refused lines
 * show up in the database's log.
 */
#include <sqlite3.h>

#include "DatabaseFixture.h"
#include "core/files/LWDatei.h"
#include "database/tables/SQLiteTable.h"
#include "database/tables/SQLiteTablePopulator.h"
#include "database/catalogue/TableSpec.h"

namespace {

class ImportTest : public DatabaseFixture {
protected:
    // Imports the text as a data file into the spec's table in the mode.
    bool Import(const TableSpec& spec, const std::string& text, uint32_t mode)
    {
        WriteData("Data.txt", text);
        LWDatei file;
        EXPECT_EQ(0, file.Open(DataPath("Data.txt")));
        return db().ImportFile(file, spec, mode);
    }
    // All rows, fields joined by ",", rows by "|".
    std::string Table(const std::string& sql)
    {
        SQLiteCursor cursor;
        db().Prepare(TXString(sql), cursor);
        std::string out;
        while (cursor.Step()) {
            if (!out.empty())
                out += "|";
            // NULL is spelled out to tell it from an empty text, which leaves nothing between the
            // commas.
            for (int c = 0; c < cursor.GetColumnCount(); ++c)
                out += (c ? "," : "") + (cursor.IsNull(static_cast<int16_t>(c)) ? std::string("NULL")
                                                                                 : cursor.GetText(static_cast<int16_t>(c)).bytes());
        }
        return out;
    }
};

TEST_F(ImportTest, InsertFormatsValuesByTheirColumnTypes)
{
    // Columns are split by tabs, with the type after the bar. IGNORE skips its field in the line,
    // and name without a type is handled as text.
    const TableSpec spec("t", "id|TEXT\tIGNORE\tprice|NUMERIC\tname", "");
    ASSERT_TRUE(Import(spec,
                       "# comment line\r\n"
                       "a\tx\t12,5\tIt's\r\n"
                       "b\tx\tIGNORE\t''\r\n"
                       "c\tx\n"
                       "#d\tx\t1\td\r\n"
                       "e\t\t7\t'\r\n",
                       kImportInsert));
    // For b the word IGNORE becomes 0 in a numeric column and '' an empty text. The line of c ends
    // early, and its absent fields are stored empty, not NULL. The line starting with # is
    // skipped, and e's lone quote ends up empty too.
    EXPECT_EQ("a,12.5,It's|b,0,|c,,|e,7,", Table("SELECT id, price, name FROM t ORDER BY id"));
    // With the comma left in, SQLite would keep 12,5 as text even in a NUMERIC column.
    EXPECT_EQ("real", Value("SELECT typeof(price) FROM t WHERE id = 'a'"));
    EXPECT_TRUE(db().GetLog().IsEmpty());
}

TEST_F(ImportTest, FieldsAfterTheFirstReadTheDegreeByteAsTheDegreeSignAndTextsArriveAsUtf8)
{
    const TableSpec spec("t", "id|TEXT\tname|TEXT", "");
    const std::string degreeByte(1, kRecordFileDegreeByte);
    // The literal is split after \xF6 because b and e are hex digits and would otherwise be read
    // as part of the escape.
    ASSERT_TRUE(Import(spec, degreeByte + "a\t90" + degreeByte + " M\xF6" "bel\r\n", kImportInsert));
    EXPECT_EQ(degreeByte + "a,90" + kDegreeSign + " M\xF6" "bel", Table("SELECT id, name FROM t"));
    // C3 85 is one character in UTF-8, so the single byte of the first field was converted and not
    // copied raw.
    EXPECT_EQ("C385", Value("SELECT hex(substr(id, 1, 1)) FROM t"));
}

TEST_F(ImportTest, DuplicateKeyInInsertModeFailsAloneAndIsLogged)
{
    const TableSpec spec("t", "id|TEXT\tv|NUMERIC", "id|UNIQUE");
    // A refused line does not fail the import: the first a stays, and b after it still goes in.
    ASSERT_TRUE(Import(spec, "a\t1\r\na\t2\r\nb\t3\r\n", kImportInsert));
    EXPECT_EQ("a,1|b,3", Table("SELECT id, v FROM t ORDER BY id"));
    ASSERT_EQ(1u, db().GetLog().GetSize());
    EXPECT_TRUE(db().GetLog().GetAt(0).Contains("UNIQUE constraint failed"));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(ImportTest, ModesWithAKey)
{
    // Index entries are split by tabs. Rows are found by the primary key id alone: below, a with
    // the new name A5 updates its row, though the pair a, A5 matches none.
    const TableSpec spec("t", "id|TEXT\tname|TEXT\tv|NUMERIC", "id|primary\tid, name|unique");
    ASSERT_TRUE(Import(spec, "a\tA\t1\r\nb\tB\t2\r\n", kImportInsert));

    ASSERT_TRUE(Import(spec, "a\tA3\t3\r\nc\tC\t4\r\n", kImportInsertIfMissing));
    EXPECT_EQ("a,A,1|b,B,2|c,C,4", Table("SELECT * FROM t ORDER BY id"));

    ASSERT_TRUE(Import(spec, "a\tA5\t5,5\r\nd\tD\t6\r\n", kImportUpdateOrInsert));
    EXPECT_EQ("a,A5,5.5|b,B,2|c,C,4|d,D,6", Table("SELECT * FROM t ORDER BY id"));

    // Update adds no rows: z is unknown and stays so.
    ASSERT_TRUE(Import(spec, "b\tB7\t7\r\nz\tZ\t8\r\n", kImportUpdate));
    EXPECT_EQ("a,A5,5.5|b,B7,7|c,C,4|d,D,6", Table("SELECT * FROM t ORDER BY id"));

    // A delete line needs no more than the key, and a key without a row is no error.
    ASSERT_TRUE(Import(spec, "c\r\nnothing\r\n", kImportDelete));
    EXPECT_EQ("a|b|d", Table("SELECT id FROM t ORDER BY id"));

    ASSERT_TRUE(Import(spec, "a\tX\t1\r\n", 9));  // unknown mode: lines do nothing
    EXPECT_EQ("a,A5,5.5", Table("SELECT * FROM t WHERE id = 'a'"));
    EXPECT_TRUE(db().GetLog().IsEmpty());
    EXPECT_EQ(0u, CriticalAlerts());
}

// Each line's key is looked up on its own, whatever the lines before it held: a longer key after a shorter
// one (or one that begins as an earlier key does) is neither taken for it nor missed.
TEST_F(ImportTest, EachLinesKeyIsLookedUpWithItsOwnValues)
{
    const TableSpec spec("t", "id|TEXT\tname|TEXT\tv|NUMERIC", "id|primary");
    ASSERT_TRUE(Import(spec, "a\tA\t1\r\n", kImportInsert));
    ASSERT_TRUE(Import(spec, "x\tX\t2\r\nab\tAB\t3\r\na\tA4\t4\r\nabc\tABC\t5\r\n", kImportUpdateOrInsert));
    EXPECT_EQ("a,A4,4|ab,AB,3|abc,ABC,5|x,X,2", Table("SELECT * FROM t ORDER BY id"));
    // ab is known, so its line with 7 changes nothing; abcd is new although abc is there.
    ASSERT_TRUE(Import(spec, "y\tY\t6\r\nab\tno\t7\r\nabcd\tABCD\t8\r\n", kImportInsertIfMissing));
    EXPECT_EQ("a,A4,4|ab,AB,3|abc,ABC,5|abcd,ABCD,8|x,X,2|y,Y,6", Table("SELECT * FROM t ORDER BY id"));
    EXPECT_TRUE(db().GetLog().IsEmpty());
}

TEST_F(ImportTest, KeyOfTwoColumnsComparesEachByItsOwnType)
{
    // The key names s before n, the reverse of the columns, with an ignored field between them, so
    // key values must be found by name and not by position.
    const TableSpec spec("t", "n|NUMERIC\tIGNORE\ts|TEXT\tv|TEXT", "s, n|unique");
    ASSERT_TRUE(Import(spec, "1,0\tx\t007\tfirst\r\n", kImportInsert));
    // The key matches by number for n (1.0 = 1) and by text for s ("007" is not "7").
    ASSERT_TRUE(Import(spec, "1\tx\t007\tsecond\r\n2\tx\t7\tthird\r\n", kImportUpdateOrInsert));
    EXPECT_EQ("1,007,second|2,7,third", Table("SELECT n, s, v FROM t ORDER BY n"));
}

TEST_F(ImportTest, KeyValueIsTakenFromTheFirstNonEmptyFieldOfThatName)
{
    const TableSpec spec("t", "id|TEXT\tv|TEXT", "id|UNIQUE");
    ASSERT_TRUE(Import(spec, "a\t1\r\n", kImportInsert));
    ASSERT_TRUE(Import(spec, "\t2\r\n", kImportInsertIfMissing));  // empty key: compares with ''
    EXPECT_EQ(",2|a,1", Table("SELECT id, v FROM t ORDER BY id"));
}

TEST_F(ImportTest, UpdateAndDeleteWithoutKeySkipTheirLinesInsteadOfTouchingEveryRow)
{
    // The index has neither unique nor primary, so it gives no key to find rows by.
    const TableSpec spec("t", "id|TEXT\tv|TEXT", "id");
    ASSERT_TRUE(Import(spec, "a\t1\r\nb\t2\r\n", kImportInsert));
    ASSERT_TRUE(Import(spec, "a\tchanged\r\nb\tchanged\r\n", kImportUpdate));
    ASSERT_TRUE(Import(spec, "a\r\n", kImportDelete));
    EXPECT_EQ("a,1|b,2", Table("SELECT * FROM t ORDER BY id"));
    EXPECT_EQ(2u, db().GetLog().GetSize());  // once per import
    // Without a key, the other modes insert every line.
    ASSERT_TRUE(Import(spec, "a\t3\r\n", kImportInsertIfMissing));
    // The rows are a, b and the second a, which the plain index allows.
    EXPECT_EQ("3", Value("SELECT count(*) FROM t"));
}

TEST_F(ImportTest, CreateStepRunsOnTheFirstLineAndAFileWithoutLinesCreatesNothing)
{
    const TableSpec spec("t", "id|TEXT", "");
    SQLiteTablePopulator populator(&db(), &spec, kImportInsert);
    EXPECT_FALSE(populator.IsCreated());
    EXPECT_EQ(0, populator.ProcessLine("a"));
    EXPECT_TRUE(populator.IsCreated());
    EXPECT_EQ("a", Rows("SELECT id FROM t"));

    WriteData("Empty.txt", "# only a comment\r\n");
    LWDatei file;
    file.Open(DataPath("Empty.txt"));
    const TableSpec never("never", "id|TEXT", "");
    SQLiteTablePopulator lazy(&db(), &never, kImportInsert);
    // Comment lines are not handed on, so the create step is not reached.
    file.ForEachLine(lazy);
    EXPECT_FALSE(db().TableExists("never"));
}

TEST_F(ImportTest, ImportIntoALockedDatabaseFailsAndLeavesTheTableAsItWas)
{
    // The table exists with one row; another program then holds the database's write lock.
    db().Exec("CREATE TABLE t (\"id\" TEXT, \"v\" NUMERIC)");
    db().Exec("INSERT INTO t VALUES ('old', 1)");
    WriteData("TTech.txt", "a\t1\r\nb\t2\r\n");
    WriteData("TTechSpec.txt", "tablename:t\r\ncolumns:id|TEXT\tv|NUMERIC\r\nindexes:\r\n");
    sqlite3* other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(dbFile().c_str(), &other));
    // Taken on a connection of its own, so the lock stands against the writes of db().
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));

    SQLiteTable table("t");
    table.ImportFromFile(&db(), DataPath("TTech.txt"), DataPath("TTechSpec.txt"));
    EXPECT_FALSE(db().InTransaction());
    EXPECT_FALSE(db().GetLog().IsEmpty());
    // SQLite's code 5 is SQLITE_BUSY, the answer to a write while another connection holds the
    // lock.
    EXPECT_TRUE(db().GetLog().GetAt(0).Contains("SQL error <5>"));

    // Must come before the reads below, which an exclusive lock can refuse as well.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ("old", Rows("SELECT id FROM t"));
    // A failed import leaves no record, so it does not pass for done.
    EXPECT_EQ("0", Value("SELECT count(*) FROM imported_tables"));
}

TEST_F(ImportTest, DatabaseFullHalfWayRollsBackTheWholeImport)
{
    db().Exec("CREATE TABLE t (\"id\" TEXT, \"v\" TEXT)");
    db().Exec("INSERT INTO t VALUES ('old', 'row')");
    std::string data;
    // Over 400,000 bytes of data against eight more pages, which are 32,768 bytes at SQLite's
    // default page size of 4096.
    for (int i = 0; i < 2000; ++i)
        data += "id" + std::to_string(i) + "\t" + std::string(200, 'v') + "\r\n";
    WriteData("T.txt", data);
    WriteData("TSpec.txt", "tablename:t\r\ncolumns:id|TEXT\tv|TEXT\r\n");
    // The file may grow by a few pages only: the disk runs full half-way through the rows.
    const std::string pages = Value("PRAGMA page_count");
    db().Exec(TXString("PRAGMA max_page_count = ") + TXString(std::to_string(std::stoi(pages) + 8)));

    SQLiteTable table("t");
    table.ImportFromFile(&db(), DataPath("T.txt"), DataPath("TSpec.txt"));
    EXPECT_FALSE(db().InTransaction());
    ASSERT_FALSE(db().GetLog().IsEmpty());
    // SQLite's code 13 is SQLITE_FULL, given when the page limit is reached.
    EXPECT_TRUE(db().GetLog().GetAt(0).Contains("SQL error <13>")) << db().GetLog().GetAt(0).bytes();
    EXPECT_EQ(1u, db().GetLog().GetSize());  // the import stopped at the first refused row
    // Rows written before the refusal are gone too, since the import is undone as one transaction.
    EXPECT_EQ("old", Rows("SELECT id FROM t"));
    EXPECT_EQ("0", Value("SELECT count(*) FROM imported_tables"));

    // With room again the same import goes through.
    db().Exec("PRAGMA max_page_count = 1000000");
    table.ImportFromFile(&db(), DataPath("T.txt"), DataPath("TSpec.txt"));
    // The 2000 rows of the file and the old one.
    EXPECT_EQ("2001", Value("SELECT count(*) FROM t"));
    EXPECT_EQ("1", Value("SELECT count(*) FROM imported_tables WHERE tablename = 't'"));
}

TEST(ImportModeTest, WordsOfPackages)
{
    EXPECT_EQ(kImportInsert, ImportModeFromWord("insert"));
    EXPECT_EQ(kImportUpdate, ImportModeFromWord("update"));
    EXPECT_EQ(kImportUpdateOrInsert, ImportModeFromWord("update_or_insert"));
    EXPECT_EQ(kImportInsertIfMissing, ImportModeFromWord("insert_if_not_exists"));
    // The case of the word does not matter, and an empty word means insert if missing.
    EXPECT_EQ(kImportDelete, ImportModeFromWord("DELETE"));
    EXPECT_EQ(kImportInsertIfMissing, ImportModeFromWord(""));
}

}  // namespace
