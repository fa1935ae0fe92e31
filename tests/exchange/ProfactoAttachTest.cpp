#include "DatabaseFixture.h"
#include "exchange/ProfactoDatabase.h"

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
    EXPECT_FALSE(RunLogContains("Attaching <"));
}

}  // namespace
