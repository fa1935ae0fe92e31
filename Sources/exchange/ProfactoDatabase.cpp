#include "exchange/ProfactoDatabase.h"

#include <sqlite3.h>

#include "core/FileOperations.h"
#include "core/LWLogger.h"
#include "core/ProfactoSettings.h"
#include "core/ProgramFolders.h"
#include "core/WinFile.h"
#include "database/SQLiteDB.h"
#include "sdk/NativePath.h"

namespace {
constexpr const char* kSchemaName = "profacto";
constexpr const char* kDatabaseFileName = "profacto lindwerk integration.db";
}  // namespace

TXString ProfactoDatabase::GetDatabaseFolder() { return ReadProfactoDatabaseFolder(); }

bool ProfactoDatabase::SetDatabaseFolder(const TXString& folder) { return SaveProfactoDatabasePath(folder); }

TXString ProfactoDatabase::GetDatabasePath()
{
    // No folder, no path: the bare file name behind a "\" would name a file at the file-system root.
    const TXString folder = GetDatabaseFolder();
    return folder.IsEmpty() ? TXString() : folder + "\\" + kDatabaseFileName;
}

TXString ProfactoDatabase::GetSchemaScriptPath() { return GetConfigurationsFilePath("profacto") + "\\pflw.sql"; }

bool ProfactoDatabase::DatabaseFileExists()
{
    const TXString path = GetDatabasePath();
    return !path.IsEmpty() && FileExists(path);
}

bool ProfactoDatabase::PrepareDatabaseFile()
{
    const TXString folder = GetDatabaseFolder();
    if (folder.IsEmpty())
        return false;
    const TXString scriptPath = GetSchemaScriptPath();
    if (!FileExists(scriptPath))
        return false;
    return RunScript(GetDatabasePath(), scriptPath);
}

bool ProfactoDatabase::ReadScriptFile(const TXString& path, TXString& script)
{
    script.Clear();
    std::unique_ptr<WinFile> file = OpenWinFileQuiet(path, kFileRead);
    if (!file || !file->IsOpen())
        return false;
    const int32_t length = file->GetLength();
    if (length < 0)
        return false;
    std::string bytes(static_cast<size_t>(length), '\0');
    const int32_t read = length > 0 ? file->Read(bytes.data(), length) : 0;
    file->Close();
    if (read != length)
        return false;
    script = TXString(std::move(bytes));
    return true;
}

bool ProfactoDatabase::RunScript(const TXString& databasePath, const TXString& scriptPath)
{
    TXString script;
    if (!ReadScriptFile(scriptPath, script))
        return false;
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open(NativePath::ToNative(databasePath).c_str(), &db) == SQLITE_OK) {
        // The script is the ERP's own schema text, run as it stands in its own database.
        ok = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    return ok;
}

void ProfactoDatabase::Attach()
{
    const TXString path = GetDatabasePath();
    if (path.IsEmpty()) {
        LWLogger::Instance().AddMessage(TXString("Attaching ") + kSchemaName + ": no exchange database folder is set");
        LWLogger::Instance().AddMessage("....failed");
        return;
    }
    LWLogger::Instance().AddMessage("Attaching <" + path + "> as " + kSchemaName);
    if (FileExists(path))
        SQLiteDB::Instance()->Attach(path, kSchemaName);
    else
        LWLogger::Instance().AddMessage("....failed");
}

void ProfactoDatabase::RegisterWithCatalogueDatabase()
{
    SQLiteDB::SetAttachedDatabase({&ProfactoDatabase::PrepareDatabaseFile, &ProfactoDatabase::Attach});
}
