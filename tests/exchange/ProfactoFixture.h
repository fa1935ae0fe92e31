#pragma once
// A catalogue connection with the exchange database attached, made by the installation's schema script,
// and the data tracker attached beside it.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "DatabaseFixture.h"
#include "exchange/ProfactoDatabase.h"

// The exchange folder setting and the installation's schema script in the data folder.
inline void WriteExchangeFiles(const std::filesystem::path& userDir, const std::filesystem::path& dataDir)
{
    const std::filesystem::path exchange = userDir / "exchange";
    std::filesystem::create_directories(exchange);
    WriteFileBytes(dataDir / "Dialogs/ProfactoDatabase.txt",
                   "WindowsDatabasePath:" + NativePath::FromNative(exchange.string()).bytes() + "\r\n");
    const std::filesystem::path source = SourceDir();
    std::ifstream script(source / "data/Configurations/profacto/pflw.sql");
    std::stringstream text;
    text << script.rdbuf();
    WriteFileBytes(dataDir / "Configurations/profacto/pflw.sql", text.str());
}

class ProfactoFixture : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        ProfactoDatabase::RegisterWithCatalogueDatabase();
        WriteExchangeFiles(userDir(), dataDir());
        tracker = AttachDataTracker();
    }
    void TearDown() override
    {
        DatabaseFixture::TearDown();
        SQLiteDB::SetAttachedDatabase({});
    }

    std::shared_ptr<DataTracker> tracker;
};
