#pragma once
// A temporary data folder with program folders ready, and the catalogue connection opened in it.
// Each test ends like a command run: every singleton (the connection among them) is destroyed.

#include <filesystem>
#include <memory>
#include <string>

#include "HostFixture.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/DataTracker.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/NativePath.h"

class DatabaseFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        DestroyAllSingletons();
        ResetProgramFolders();
        std::filesystem::create_directories(dataDir());
        StoreProgramFolders(NativePath::FromNative(dataDir().string()), NativePath::FolderFromNative(dataDir().string()),
                            false, true);
        // The start-up import makes the import log table alone unless a test registers table classes.
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        DestroyAllSingletons();
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        HostFixture::TearDown();
    }

    std::filesystem::path dataDir() const { return userDir() / "data"; }
    std::filesystem::path dbFile() const { return dataDir() / SQLiteDB::GetDatabaseFileName().bytes(); }
    // A path text of a file in the data folder.
    TXString DataPath(const std::string& name) const { return NativePath::FromNative((dataDir() / name).string()); }
    void WriteData(const std::string& name, const std::string& bytes) { WriteFileBytes(dataDir() / name, bytes); }

    SQLiteDB& db() { return *SQLiteDB::Instance(); }
    // A data tracker the host hands out, and the connection opened with it attached.
    std::shared_ptr<DataTracker> AttachDataTracker()
    {
        auto tracker = std::make_shared<DataTracker>(&host());
        host().RegisterInterface(IID_DataTracker, [tracker] { return tracker; });
        db();
        return tracker;
    }

    // Column 0 of each row, joined by "|".
    std::string Rows(const std::string& sql)
    {
        TXStringArray values;
        db().QueryStrings(TXString(sql), values);
        std::string joined;
        for (const TXString& v : values)
            joined += (joined.empty() ? "" : "|") + v.bytes();
        return joined;
    }
    std::string Value(const std::string& sql)
    {
        TXString value;
        db().QueryValue(TXString(sql), value);
        return value.bytes();
    }
    // The change log of catalogue rows, empty, for tests that save rows.
    void CreateChangeLog() { db().Exec("CREATE TABLE IF NOT EXISTS materials_changes (id, idOld, action, type, timestamp)"); }
    // Each logged change as "id/old id/type/action", in the order of logging.
    std::string Changes()
    {
        return Rows("SELECT id || '/' || idOld || '/' || type || '/' || action FROM materials_changes ORDER BY rowid");
    }
    size_t CriticalAlerts()
    {
        size_t n = 0;
        for (const AlertRecord& r : alerts().Records())
            n += r.kind == EAlertKind::Critical;
        return n;
    }
    bool RunLogContains(const std::string& text)
    {
        LWLogger& log = LWLogger::Instance();
        for (int32_t i = 0; i < log.CountEntries(); ++i) {
            if (log.GetEntry(static_cast<size_t>(i)).GetText().bytes().find(text) != std::string::npos)
                return true;
        }
        return false;
    }
};
