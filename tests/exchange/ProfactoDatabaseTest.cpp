/*
 * Checks the exchange database layer directly, without going through an export: calls go to
 * ProfactoDatabase, and plain SQL on the fixture's connection sets up and reads back the rows.
 * That connection reaches both the profacto and the datatracker tables, so a test can play the
 * other program's part by inserting rows itself. Expected values are joined with "|" so that one
 * comparison covers several columns or rows together with their order. Several tests end by
 * expecting no critical alert, which catches failures that the returned rows alone would not show.
 */
#include "ProfactoFixture.h"
#include "database/tables/SQLiteCursor.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

#if !defined(LW_CATALOGUE_ONLY_EDITION)
namespace {

class ProfactoDatabaseTest : public ProfactoFixture {
protected:
    // The "?" count of every DELETE statement run on the connection while `run` runs.
    template <typename Run>
    std::vector<long> DeleteSizes(Run run)
    {
        std::vector<long> sizes;
        // The trace hands over the SQL text with its placeholders unexpanded, so counting "?"
        // gives the number of bound values. Since the callback is a captureless lambda, the vector
        // has to travel through the context pointer.
        sqlite3_trace_v2(
            db().GetHandle(), SQLITE_TRACE_STMT,
            [](unsigned, void* context, void*, void* text) {
                const std::string sql = static_cast<const char*>(text);
                // Only text that begins with upper-case DELETE counts; a leading blank or comment
                // would hide a statement from the result.
                if (sql.rfind("DELETE", 0) == 0)
                    static_cast<std::vector<long>*>(context)->push_back(std::count(sql.begin(), sql.end(), '?'));
                return 0;
            },
            &sizes);
        run();
        // Tracing must end before the return, because the connection outlives this call while the
        // callback still points at the local vector.
        sqlite3_trace_v2(db().GetHandle(), 0, nullptr, nullptr);
        return sizes;
    }
};

TEST_F(ProfactoDatabaseTest, TheSchemaScriptRunsAgainWithoutHarm)
{
    ASSERT_TRUE(db().TableExists("profacto.Projectpositions"));
    // This row is the probe: if preparing the file a second time recreated the tables, it would be
    // gone.
    db().Exec("INSERT INTO profacto.Projects (projectno) VALUES ('A17')");
    EXPECT_TRUE(ProfactoDatabase::PrepareDatabaseFile());
    EXPECT_EQ("A17", Value("SELECT projectno FROM profacto.Projects"));
}

// A preparation script runs as its text stands: an empty one is a script without statements, not a failure;
// one that does not run, or is not there, is.
TEST_F(ProfactoDatabaseTest, PreparationScriptsRunAsTheyStand)
{
    const std::filesystem::path database = userDir() / "scripts.db";
    const struct {
        const char* name;
        const char* text;  // null: no file
        bool ran;
    } cases[] = {{"empty", "", true},
                 {"a table", "CREATE TABLE t(x); INSERT INTO t VALUES (5);", true},
                 {"no SQL", "not a statement", false},
                 {"missing", nullptr, false}};
    // All cases share one database file but each has its own script name, so the table created by
    // the second case is still there for the later ones.
    for (const auto& c : cases) {
        const std::filesystem::path script = userDir() / (std::string(c.name) + ".sql");
        if (c.text)
            WriteFileBytes(script, c.text);
        EXPECT_EQ(c.ran, ProfactoDatabase::RunScript(NativePath::FromNative(database.string()),
                                                     NativePath::FromNative(script.string())))
            << c.name;
        TXString text;
        // Reading and running are judged separately: "not a statement" is read successfully
        // although it cannot run, and only the missing file fails both. After a failed read the
        // text is empty.
        EXPECT_EQ(c.text != nullptr, ProfactoDatabase::ReadScriptFile(NativePath::FromNative(script.string()), text))
            << c.name;
        EXPECT_EQ(text.bytes(), c.text ? c.text : "") << c.name;
    }
}

TEST_F(ProfactoDatabaseTest, MessagesNumberOnAndOnlyTheErpsAreMarked)
{
    ProfactoDatabase::InsertMessage("A17", "1", ProfactoDatabase::kMessageProjectUpdated);
    EXPECT_EQ("1", Value("SELECT max(messid) FROM profacto.Messages"));
    db().Exec("DELETE FROM profacto.Messages");
    // With the highest number at 7 and 12, the next message must be 13; numbering by row count
    // would give 3. These two rows carry creator 1, the package's own carry 0.
    db().Exec("INSERT INTO profacto.Messages (messid, creator, messagetype, processed) VALUES (7, 1, 0, 0), (12, 1, 0, 0)");
    // The quote must survive in both the project number and the comment, and the position "2,5" is
    // stored as "2.5".
    ProfactoDatabase::InsertMessage("O'Brien", "2,5", ProfactoDatabase::kMessageProjectUpdated);
    EXPECT_EQ("13|0|5|O'Brien|2.5|lindwerk - project: 'O'Brien' updated|0",
              Rows("SELECT messid || '|' || creator || '|' || messagetype || '|' || projectno || '|' || positionno || "
                   "'|' || comment || '|' || processed FROM profacto.Messages WHERE messid = 13"));
    EXPECT_FALSE(Value("SELECT messdate FROM profacto.Messages WHERE messid = 13").empty());

    EXPECT_TRUE(ProfactoDatabase::HasUnprocessedMessages(ProfactoDatabase::kMessageNewItems));
    // Message 13 has this type and is unprocessed, yet it is not reported: a message the package
    // wrote itself does not count as one waiting for it.
    EXPECT_FALSE(ProfactoDatabase::HasUnprocessedMessages(ProfactoDatabase::kMessageProjectUpdated));
    ProfactoDatabase::MarkMessagesProcessed(ProfactoDatabase::kMessageNewItems);
    EXPECT_FALSE(ProfactoDatabase::HasUnprocessedMessages(ProfactoDatabase::kMessageNewItems));

    // The package's own message stays unprocessed for the ERP; deleting it takes the same project and position.
    ProfactoDatabase::DeleteUnprocessedMessages("O'Brien", "2,5", ProfactoDatabase::kMessageProjectUpdated);
    EXPECT_EQ("7|12", Rows("SELECT messid FROM profacto.Messages ORDER BY messid"));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(ProfactoDatabaseTest, MessageCommentsAndNumbers)
{
    EXPECT_EQ("lindwerk - project: 'A17' updated", ProfactoDatabase::MessageComment(5, "A17").bytes());
    EXPECT_EQ("lindwerk - cutting list updated", ProfactoDatabase::MessageComment(6, "A17").bytes());
    EXPECT_EQ("lindwerk - export", ProfactoDatabase::MessageComment(0, "A17").bytes());
    // The comma becomes a point and zeros after it are dropped, while the zero of "10" stays. Text
    // without a leading number gives "0", and "3a" keeps its leading 3.
    const struct {
        const char* text;
        const char* normalised;
    } cases[] = {{"2,50", "2.5"}, {"10", "10"}, {"1,50", "1.5"}, {"x", "0"}, {"", "0"}, {"3a", "3"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.normalised, ProfactoDatabase::NormalizeNumber(c.text).bytes()) << c.text;
    // Unlike the normalising above, this replaces every comma and does not read the text as a
    // number.
    EXPECT_EQ("1.2.3", ProfactoDatabase::CommaToPoint("1,2,3").bytes());
}

TEST_F(ProfactoDatabaseTest, ItemsOfAKindAndTheHardwareRange)
{
    // The values sit on the edges of the hardware range: 1000 and 1999 belong to it, 2000 does
    // not.
    db().Exec("INSERT INTO profacto.Items (itemtype, c00) VALUES (0, 'b'), (3, 'e'), (1000, 'h1'), (1500, 'h2'), "
              "(1999, 'h3'), (2000, 'x')");
    EXPECT_EQ("WHERE itemtype >= ? AND itemtype <= ?", ProfactoDatabase::ItemTypeCondition(1000).bytes());
    const struct {
        long type;
        const char* rows;
    } cases[] = {{0, "b"}, {3, "e"}, {1000, "h1|h2|h3"}, {2000, "x"}, {7, ""}};
    for (const auto& c : cases) {
        SQLiteCursor cursor;
        ProfactoDatabase::SelectItems(c.type, cursor);
        std::string rows;
        const int16_t column = cursor.FindColumn("c00");
        while (cursor.Step())
            rows += (rows.empty() ? "" : "|") + cursor.GetText(column).bytes();
        EXPECT_EQ(c.rows, rows) << c.type;
    }
    // Only the rows named go, also past one statement's share of them.
    std::vector<long long> rowids;
    SQLiteCursor cursor;
    ProfactoDatabase::SelectItems(1000, cursor);
    // The row id is the last column of the result, hence the index of column count minus one.
    while (cursor.Step())
        rowids.push_back(std::atoll(cursor.GetText(static_cast<int16_t>(cursor.GetColumnCount() - 1)).c_str()));
    ASSERT_EQ(3u, rowids.size());
    // Dropping the middle entry leaves h1 and h3 to be deleted, so h2 shows that a row within the
    // range survives when it is not named.
    rowids.erase(rowids.begin() + 1);
    // A full statement's share of ids that match no row is put in front, which pushes the two real
    // ids into a second statement. If only the first one ran, h1 and h3 would remain.
    for (size_t i = 0; i < ProfactoDatabase::kRowsPerDelete; ++i)
        rowids.insert(rowids.begin(), 100000 + static_cast<long long>(i));
    ProfactoDatabase::DeleteItemRows(rowids);
    EXPECT_EQ("b|e|h2|x", Rows("SELECT c00 FROM profacto.Items ORDER BY itemtype"));
}

TEST_F(ProfactoDatabaseTest, PositionsAreStoredAndFoundInOneForm)
{
    EXPECT_FALSE(ProfactoDatabase::ProjectExists("", "", "Projectpositions"));
    ProfactoDatabase::InsertPosition("A17", "Kitchen", "2,50", "1");
    ProfactoDatabase::InsertPosition("A17", "Hall", "10", "2");
    ProfactoDatabase::InsertPosition("A17", "", "11", "2");  // no description: nothing written
    // Two forms of one number are kept: the combined key uses the normalised "2.5", giving
    // "A172.5", while positionno only swaps the comma and stays "2.50".
    EXPECT_EQ("A172.5|2.50|A1710|10", Rows("SELECT projectposcombi || '|' || positionno FROM profacto.Projectpositions"));
    EXPECT_TRUE(ProfactoDatabase::ProjectExists("A17", "ignored", "Projectpositions"));
    // "A1" is the beginning of the stored "A17", so this fails if project numbers are matched by
    // prefix.
    EXPECT_FALSE(ProfactoDatabase::ProjectExists("A1", "", "Projectpositions"));
    // The next export finds the row again and updates it in place.
    ASSERT_TRUE(ProfactoDatabase::PositionExists("A17", "2,50"));
    ProfactoDatabase::UpdatePosition("A17", "Kitchen left", "2,50", "3");
    EXPECT_EQ("A172.5|3|Kitchen left",
              Rows("SELECT projectposcombi || '|' || quantity || '|' || description FROM profacto.Projectpositions "
                   "WHERE positionno = '2.50'"));
    // A quote in a project number changes no statement.
    ProfactoDatabase::InsertPosition("X' OR '1'='1", "q", "1", "1");
    // Had the quoted text been read as SQL, its OR condition could match rows of other projects;
    // it is stored and found as a plain value instead.
    EXPECT_FALSE(ProfactoDatabase::PositionExists("X", "1"));
    EXPECT_TRUE(ProfactoDatabase::PositionExists("X' OR '1'='1", "1"));
    // The three rows are "2,50", "10" and the quoted project's; neither the update nor the
    // position without a description added one.
    EXPECT_EQ("3", Value("SELECT count(*) FROM profacto.Projectpositions"));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(ProfactoDatabaseTest, UnitRowsAreDeletedInGroupsAndOrphansOnlyInRecordedProjects)
{
    TXStringArray uuids;
    // 501 ids are one more than a group holds, so the deletion needs a second statement with a
    // single placeholder.
    for (int i = 0; i < 501; ++i) {
        const TXString uuid = "U" + std::to_string(i);
        uuids.Append(uuid);
        db().Exec("INSERT INTO profacto.Parts (projectno, unituid) VALUES ('P', ?)", {uuid});
    }
    db().Exec("INSERT INTO profacto.Parts (projectno, unituid) VALUES ('P', 'keep')");
    EXPECT_EQ((std::vector<long>{500, 1}), DeleteSizes([&] { ProfactoDatabase::DeleteParts(uuids); }));
    EXPECT_EQ("keep", Rows("SELECT unituid FROM profacto.Parts"));
    // Blank ids are dropped before any statement is built, so a list of nothing else sends no
    // DELETE at all.
    EXPECT_TRUE(DeleteSizes([] { ProfactoDatabase::DeleteParts({"", ""}); }).empty());
    EXPECT_EQ("keep", Rows("SELECT unituid FROM profacto.Parts"));

    // "gone" and "other" have no tracker rows; only the project the tracker records ("mine") loses its orphan.
    db().Exec("INSERT INTO datatracker.datatrackertable (uuid, subindex, key, value) VALUES "
              "('live', 0, 'jobd_projectid', 'mine')");
    db().Exec("INSERT INTO profacto.Objects (projectno, unituid) VALUES ('mine', 'live'), ('mine', 'GONE'), "
              "('theirs', 'other')");
    ProfactoDatabase::DeleteOrphanedRows("Objects");
    EXPECT_EQ("live|other", Rows("SELECT unituid FROM profacto.Objects ORDER BY unituid"));
    EXPECT_EQ(0u, CriticalAlerts());
}

}  // namespace
#endif

#if !defined(LW_CATALOGUE_ONLY_EDITION)
namespace {

TEST_F(ProfactoDatabaseTest, TheSampleExchangeDatabaseLoadsOnTheSchema)
{
    const std::filesystem::path source = SourceDir();
    // A sample that cannot be opened leaves the text empty, and running empty text succeeds in
    // SQLite; the check for content therefore comes before the run.
    std::ifstream script(source / "data/Projects/Profacto/sample.sql");
    std::stringstream text;
    text << script.rdbuf();
    // The sample's statements name the tables without the schema: run them on the exchange file itself.
    ASSERT_TRUE(!text.str().empty());
    // On a connection of its own the exchange file is the main database, so unqualified table
    // names resolve to it.
    sqlite3* exchange = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open((userDir() / "exchange" / "profacto lindwerk integration.db").string().c_str(), &exchange));
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(exchange, text.str().c_str(), nullptr, nullptr, nullptr));
    sqlite3_close(exchange);
    EXPECT_EQ("2", Value("SELECT count(*) FROM profacto.Projects"));
    EXPECT_EQ("3", Value("SELECT count(*) FROM profacto.Projectpositions WHERE projectno = 'P-1002'"));
    EXPECT_TRUE(ProfactoDatabase::HasUnprocessedMessages(ProfactoDatabase::kMessageNewItems));
    EXPECT_TRUE(ProfactoDatabase::PositionExists("P-1002", "2,5"));
}

}  // namespace
#endif
