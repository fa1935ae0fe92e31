/*
 * Creates the version table and stamps it: CreateAndImport makes the table, then AfterCreate has
 * WriteVersionRow read the version file and insert its values.
 */
#include "database/tables/DBVersion.h"

#include "core/files/ProgramFolders.h"
#include "database/tables/SQLiteDB.h"
#include "dialogs/VersionInfoDialog.h"

void DBVersion::CreateFromSpec()
{
    // An existing table stays as it is, rows and columns included.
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
    TXString major, minor, buildDate;
    // The program's data folder, not the table's.
    ReadVersionFile(::GetDataFolder(), major, minor, buildDate);
    // SQLite's DATETIME('now') is UTC, so timestamp is not local time.
    SQLiteDB::Instance()->Exec("INSERT INTO " + QuotedName() +
                                   " (major_version, minor_version, build_date, timestamp) "
                                   "VALUES (?, ?, ?, DATETIME('now'))",
                               {major, minor, buildDate});
}
