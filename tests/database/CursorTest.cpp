/*
 * Exercises the cursor that wraps a prepared SQLite statement, from reading columns to handing the
 * statement on. Each test starts from the same three-row table and fills a cursor through Prepare,
 * or lets Query drive a processor row by row. A processor's return value decides whether the walk
 * goes on. The later tests cover who owns the statement, the lookup of former ids and the register
 * of live cursors.
 */
#include <sqlite3.h>

#include <type_traits>
#include <utility>

#include "DatabaseFixture.h"
#include "database/tables/SQLiteCursor.h"

namespace {

class CursorTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // The declared types matter: n keeps numbers, f stores its digits as text so that the
        // getters must convert them, and x has no type and holds NULL, text and an empty string.
        db().Exec("CREATE TABLE t (id TEXT, n NUMERIC, f TEXT, x)");
        db().Exec("INSERT INTO t VALUES ('a', 12.5, '1', NULL)");
        db().Exec("INSERT INTO t VALUES ('b', 3, '0', 'yes')");
        db().Exec("INSERT INTO t VALUES ('c', -1, '2.75', '')");
    }
};

class StopAfter : public SQLiteCursorProcessor {
public:
    explicit StopAfter(int rows) : fRows(rows) {}
    // A nonzero result ends the walk. The row is counted before the comparison, so StopAfter(2)
    // answers 0 for the first row and 1 for the second.
    int ProcessRow(SQLiteCursor*) override { return ++fSeen >= fRows ? 1 : 0; }
    int fSeen = 0;

private:
    int fRows;
};

TEST_F(CursorTest, GettersFollowSQLiteConversionsAndNullGivesEmpty)
{
    SQLiteCursor cursor;
    ASSERT_EQ(0, db().Prepare("SELECT id, n, f, x FROM t ORDER BY id", cursor));
    ASSERT_TRUE(cursor.Step());
    EXPECT_EQ(TXString("a"), cursor.GetText(0));
    EXPECT_EQ(TXString("12.5"), cursor.GetText(1));
    EXPECT_DOUBLE_EQ(12.5, cursor.GetDouble(1));
    // Reading 12.5 as an integer cuts off the fraction instead of rounding.
    EXPECT_EQ(12, cursor.GetInt(1));
    EXPECT_TRUE(cursor.GetBool(2));
    EXPECT_EQ(TXString(), cursor.GetText(3));
    EXPECT_EQ('\0', cursor.GetChar(3));
    EXPECT_EQ('a', cursor.GetChar(0));
    ASSERT_TRUE(cursor.Step());
    EXPECT_FALSE(cursor.GetBool(2));
    ASSERT_TRUE(cursor.Step());
    EXPECT_DOUBLE_EQ(2.75, cursor.GetDouble(2));
    EXPECT_FALSE(cursor.Step());
    // The second call past the end matters because sqlite3_step can start a finished statement
    // over, which would bring back row a.
    EXPECT_FALSE(cursor.Step());
}

TEST_F(CursorTest, WithoutAStatementEveryGetterAnswersItsEmptyValue)
{
    SQLiteCursor cursor;
    EXPECT_FALSE(cursor.Step());
    EXPECT_EQ(TXString(), cursor.GetText(0));
    EXPECT_EQ(0.0, cursor.GetDouble(0));
    EXPECT_EQ(0, cursor.GetInt(0));
    EXPECT_FALSE(cursor.GetBool(0));
    StopAfter never(1);
    cursor.ProcessRows(never);
    EXPECT_EQ(0, never.fSeen);

    // A failed prepare reports and leaves the cursor without a statement.
    EXPECT_NE(0, db().Prepare("SELECT * FROM nowhere", cursor));
    EXPECT_FALSE(cursor.HasStatement());
    EXPECT_EQ(TXString("SELECT * FROM nowhere"), cursor.GetSQL());
    // One alert for the whole test: the calls on the empty cursor above raised none.
    EXPECT_EQ(1u, CriticalAlerts());
}

TEST_F(CursorTest, ProcessorThatStopsLeavesTheCursorOnItsRow)
{
    SQLiteCursor cursor;
    db().Prepare("SELECT id FROM t ORDER BY id", cursor);
    StopAfter stop(2);
    cursor.ProcessRows(stop);
    EXPECT_EQ(2, stop.fSeen);
    EXPECT_EQ(TXString("b"), cursor.GetText(0));

    SQLiteCursorDefaultProcessor all;
    db().Query("SELECT id FROM t ORDER BY id DESC", all);
    EXPECT_EQ((TXStringArray{"c", "b", "a"}), all.GetValues());
    TXStringArray values{"first"};
    // The results are added behind what the array already holds. Binding 0 leaves out row c, whose
    // n is -1.
    db().QueryStrings("SELECT id FROM t WHERE n > ? ORDER BY id", values, {0});
    EXPECT_EQ((TXStringArray{"first", "a", "b"}), values);
}

// Two cursors holding the same sqlite3_stmt could each finalize it, so only moving is allowed.
static_assert(!std::is_copy_constructible_v<SQLiteCursor> && !std::is_copy_assignable_v<SQLiteCursor>,
              "a statement belongs to one cursor");

TEST_F(CursorTest, PreparingAgainReplacesTheStatementAndMovesTakeIt)
{
    SQLiteCursor cursor;
    db().Prepare("SELECT id FROM t WHERE id = 'a'", cursor);
    sqlite3_stmt* first = cursor.GetStatement();
    db().Prepare("SELECT id FROM t ORDER BY id", cursor);
    EXPECT_NE(first, cursor.GetStatement());
    ASSERT_TRUE(cursor.Step());
    EXPECT_EQ(TXString("a"), cursor.GetText(0));

    // The moved-to cursor goes on from the row the statement stands on.
    sqlite3_stmt* statement = cursor.GetStatement();
    const TXString sql = cursor.GetSQL();
    SQLiteCursor moved(std::move(cursor));
    EXPECT_FALSE(cursor.HasStatement());
    EXPECT_EQ(statement, moved.GetStatement());
    EXPECT_EQ(sql, moved.GetSQL());
    ASSERT_TRUE(moved.Step());
    // Had the move reset the statement, this step would give row a again.
    EXPECT_NE(TXString("a"), moved.GetText(0));

    // Assigning finalizes the statement held before.
    SQLiteCursor other;
    db().Prepare("SELECT id FROM t", other);
    other = std::move(moved);
    EXPECT_EQ(statement, other.GetStatement());
    EXPECT_FALSE(moved.HasStatement());
    // Closing the connection with every statement finalized releases the file.
    DestroyAllSingletons();
}

TEST_F(CursorTest, FormerIdMatchesWholeEntriesOnly)
{
    db().Exec("CREATE TABLE f (id TEXT, former_id TEXT)");
    db().Exec("INSERT INTO f VALUES ('x', '112|212'), ('y', '|12||5'), ('z', '12')");
    struct Case {
        const char* wanted;
        const char* found;
    };
    // The former ids are entries separated by bars. For 12, row x comes first but holds only 112
    // and 212, so y is found, ahead of z, which matches too. The 5 stands behind an empty entry,
    // and 2 is merely part of longer entries.
    for (const Case& c : {Case{"12", "y"}, Case{"5", "y"}, Case{"2", ""}, Case{"212", "x"}}) {
        FindIDByOldIDProcessor processor(c.wanted);
        db().Query("SELECT id, former_id FROM f ORDER BY id", processor);
        EXPECT_EQ(std::string(c.found), processor.GetFoundId().bytes()) << c.wanted;
    }
}

TEST_F(CursorTest, CursorInfosDumpLiveEntriesToTheRunLog)
{
    SQLiteCursorInfos& infos = SQLiteCursorInfos::Instance();
    // With nothing registered even the heading stays out of the log.
    EXPECT_EQ(0u, infos.DumpCursors());
    EXPECT_FALSE(RunLogContains("Dumping Cursors"));
    infos.AddCursor(0x1a, "boards");
    infos.AddCursor(0x2b, "hinges");
    infos.RemoveCursor(0x1a);
    // One entry is still live, yet the result is 2, as many as the heading and that entry's line
    // together.
    EXPECT_EQ(2u, infos.DumpCursors());
    EXPECT_TRUE(RunLogContains("======= Dumping Cursors ======="));
    // The id is written in hexadecimal without a prefix, so 0x2b appears as 2b.
    EXPECT_TRUE(RunLogContains("SQLiteCursor 2b (hinges)"));
    EXPECT_FALSE(RunLogContains("SQLiteCursor 1a"));
}

}  // namespace
