#include "database/DBVersion.h"

#include "core/LWFileReader.h"
#include "core/ProgramFolders.h"
#include "database/SQLiteDB.h"

namespace {

TXString VersionValue(LWFileReader& reader, const char* key)
{
    TXString value = reader.GetTextDefault(key, TXString());
    value.Trim(" \t");
    return value;
}

}  // namespace

void DBVersion::CreateFromSpec()
{
    SQLiteDB::Instance()->Exec("CREATE TABLE IF NOT EXISTS " + QuotedName() +
                               " (major_version TEXT, minor_version TEXT, build_date TEXT, timestamp TEXT)");
}

void DBVersion::CreateAndImport()
{
    CreateFromSpec();
    AfterCreate();
}

void DBVersion::WriteVersionRow()
{
    LWFileReader reader;
    reader.SetAlertOnFailure(false);
    // The program's data folder, not the table's.
    reader.Open(::GetDataFolder() + "lwversion.txt");
    const TXString major = VersionValue(reader, "MajorVersion");
    const TXString minor = VersionValue(reader, "MinorVersion");
    const TXString buildDate = VersionValue(reader, "BuildDate");
    SQLiteDB::Instance()->Exec("INSERT INTO " + QuotedName() +
                                   " (major_version, minor_version, build_date, timestamp) "
                                   "VALUES (?, ?, ?, DATETIME('now'))",
                               {major, minor, buildDate});
}
