#include <chrono>
#include <fstream>
#include <sqlite3.h>
#include <thread>

#include "ProfactoFixture.h"
#include "exchange/ProfactoItemImport.h"
#include "exchange/ProfactoProjectLoader.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"

namespace {

// The exchange database joins the catalogue connection the way the shell registers it.
class ProfactoAttachTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        ProfactoDatabase::RegisterWithCatalogueDatabase();
    }
    void TearDown() override
    {
        DatabaseFixture::TearDown();
        SQLiteDB::SetAttachedDatabase({});
    }
};

TEST_F(ProfactoAttachTest, OpeningPreparesTheExchangeDatabaseAndAttachesIt)
{
    const std::filesystem::path exchange = userDir() / "exchange";
    std::filesystem::create_directories(exchange);
    WriteData("Dialogs/ProfactoDatabase.txt",
              "WindowsDatabasePath:" + NativePath::FromNative(exchange.string()).bytes() + "\r\n");
    WriteData("Configurations/profacto/pflw.sql",
              "CREATE TABLE IF NOT EXISTS Messages (messid INTEGER, processed INTEGER);\n"
              "CREATE TABLE IF NOT EXISTS Items (itemtype INTEGER);\n");
    SQLiteDB* db = SQLiteDB::Instance();
    EXPECT_TRUE(std::filesystem::exists(exchange / "profacto lindwerk integration.db"));
    EXPECT_EQ(CatalogueOnlyEdition != 1, db->TableExists("profacto.Messages"));
    EXPECT_EQ(0u, CriticalAlerts());
    EXPECT_EQ(CatalogueOnlyEdition != 1, RunLogContains("integration.db> as profacto"));
}

TEST_F(ProfactoAttachTest, WithoutItsFilesNothingIsAttachedAndNothingIsShown)
{
    SQLiteDB* db = SQLiteDB::Instance();
    EXPECT_FALSE(db->TableExists("profacto.Messages"));
    EXPECT_FALSE(ProfactoDatabase::PrepareDatabaseFile());
    EXPECT_EQ(0u, CriticalAlerts());
    EXPECT_EQ(CatalogueOnlyEdition != 1, RunLogContains("....failed"));
    // No folder set: no path, so no file at the file-system root stands in for the database.
    EXPECT_TRUE(ProfactoDatabase::GetDatabasePath().IsEmpty());
    EXPECT_FALSE(ProfactoDatabase::DatabaseFileExists());
    // The run log names the (empty) path it attaches and why that fails.
    EXPECT_EQ(CatalogueOnlyEdition != 1, RunLogContains("Attaching <> as profacto"));
    EXPECT_EQ(CatalogueOnlyEdition != 1, RunLogContains("....failed: no exchange database folder is set"));
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The exchange file is shared with the ERP: a lock the ERP holds for a moment is waited for.
TEST_F(ProfactoAttachTest, ALockTheErpHoldsForAMomentIsWaitedFor)
{
    if (CatalogueOnlyEdition == 1)
        GTEST_SKIP() << "the catalogue-only edition has no exchange";
    WriteExchangeFiles(userDir(), dataDir());
    db().Exec("INSERT INTO profacto.Projects (projectno, projectname) VALUES ('P-1', 'Kitchen')");
    const std::filesystem::path file = userDir() / "exchange" / "profacto lindwerk integration.db";
    sqlite3* erp = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &erp));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(erp, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));
    std::thread release([erp] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        sqlite3_exec(erp, "COMMIT", nullptr, nullptr, nullptr);
    });
    JobData record;
    JobPositionen positions;
    EXPECT_TRUE(LoadProfactoProject("P-1", record, positions));
    ProfactoDatabase::InsertMessage("P-1", "1", ProfactoDatabase::kMessageProjectUpdated);
    release.join();
    sqlite3_close(erp);
    EXPECT_EQ("Kitchen", record.GetProjectCommission().bytes());
    EXPECT_EQ("1", Value("SELECT count(*) FROM profacto.Messages"));
    EXPECT_EQ(0u, CriticalAlerts());
}

// A lock held past the wait leaves the exchange out this time, told as the file being in use (not as
// one to repair or replace); once free, it attaches as before.
TEST_F(ProfactoAttachTest, ALockHeldPastTheWaitIsToldAsInUseNotAsDamage)
{
    if (CatalogueOnlyEdition == 1)
        GTEST_SKIP() << "the catalogue-only edition has no exchange";
    WriteExchangeFiles(userDir(), dataDir());
    const std::filesystem::path file = userDir() / "exchange" / "profacto lindwerk integration.db";
    sqlite3* erp = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &erp));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(erp, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));
    alerts().ClearRecords();
    SQLiteDB::Release();
    db();
    EXPECT_FALSE(ProfactoDatabase::Exists());
    ASSERT_EQ(1u, alerts().Records().size());
    const std::string text = alerts().Records()[0].text.bytes();
    EXPECT_NE(std::string::npos, text.find("exchange database is in use by another program")) << text;
    EXPECT_EQ(std::string::npos, text.find("repaired or replaced")) << text;
    EXPECT_NE(std::string::npos, alerts().Records()[0].advice.bytes().find("integration.db (database is locked)"))
        << alerts().Records()[0].advice.bytes();
    sqlite3_exec(erp, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(erp);
    alerts().ClearRecords();
    SQLiteDB::Release();
    db();
    EXPECT_TRUE(ProfactoDatabase::Exists());
    EXPECT_EQ(0u, CriticalAlerts());
}

// An exchange file that is no database, one cut off, or one with a page damaged in its middle, is told
// once when the connection opens and left out: no exchange runs on it, no statement alerts, and the file
// stays as it was.
TEST_F(ProfactoAttachTest, AGarbledCutOffOrDamagedExchangeFileIsToldOnceAndLeftAlone)
{
    if (CatalogueOnlyEdition == 1)
        GTEST_SKIP() << "the catalogue-only edition has no exchange";
    WriteExchangeFiles(userDir(), dataDir());
    const std::filesystem::path file = userDir() / "exchange" / "profacto lindwerk integration.db";
    // A whole exchange database with the sample's projects and items, to cut.
    const std::filesystem::path source = SourceDir();
    WriteFileBytes(dataDir() / "sample.sql", ReadBytes(source /
                                                       "data/Projects/Profacto/sample.sql"));
    ASSERT_TRUE(ProfactoDatabase::RunScript(NativePath::FromNative(file.string()), DataPath("Configurations/profacto/pflw.sql")));
    ASSERT_TRUE(ProfactoDatabase::RunScript(NativePath::FromNative(file.string()), DataPath("sample.sql")));
    const std::string whole = ReadBytes(file);
    ASSERT_GT(whole.size(), 8192u);
    std::string garbled(whole.size(), '\0');
    for (size_t i = 0; i < garbled.size(); ++i)
        garbled[i] = static_cast<char>((i * 7919 + 13) % 251);
    // Its header and length whole, one page in the middle overwritten: only a statement that reads that
    // page would meet it.
    const size_t pageSize = (size_t(uint8_t(whole[16])) << 8) | uint8_t(whole[17]);
    const size_t pages = whole.size() / pageSize;
    ASSERT_GE(pages, 3u);
    std::string damaged = whole;
    for (size_t i = 0; i < pageSize; ++i)
        damaged[(pages / 2) * pageSize + i] = garbled[i];
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {{"garbled", garbled, "file is not a database)"},
                 {"cut off", whole.substr(0, whole.size() / 2), "database disk image is malformed)"},
                 {"empty header", whole.substr(0, 60), "unable to open database: "},
                 {"damaged in its middle", damaged, "the file is damaged: Page "}};
    for (const auto& c : cases) {
        WriteFileBytes(file, c.bytes);
        alerts().ClearRecords();
        SQLiteDB::Release();
        db();
        EXPECT_FALSE(ProfactoDatabase::Exists()) << c.name;
        JobData record;
        JobPositionen positions;
        EXPECT_FALSE(LoadProfactoProject("P-1002", record, positions)) << c.name;
        ImportProfactoItems();
        ASSERT_EQ(1u, alerts().Records().size()) << c.name;
        EXPECT_EQ(EAlertKind::Critical, alerts().Records()[0].kind);
        EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("exchange database cannot be read")) << c.name;
        EXPECT_TRUE(ReadBytes(file) == c.bytes) << c.name;
        // The advice names the file and what is wrong with it: for a damaged page the check's first
        // finding, without the line that names the schema.
        const std::string advice = alerts().Records()[0].advice.bytes();
        EXPECT_NE(std::string::npos, advice.find(std::string("integration.db (") + c.reason)) << c.name << ": " << advice;
    }
    // A whole file again attaches as before.
    WriteFileBytes(file, whole);
    alerts().ClearRecords();
    SQLiteDB::Release();
    JobData record;
    JobPositionen positions;
    EXPECT_TRUE(LoadProfactoProject("P-1002", record, positions));
    EXPECT_EQ(0u, CriticalAlerts());
}

}  // namespace
