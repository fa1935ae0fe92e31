/*
 * Connects the catalogue's SQLite connection to the exchange database shared with the ERP, and
 * holds the statements run on it. PrepareDatabaseFile builds the file from a schema script over a
 * connection of its own; Attach then adds the file to the catalogue connection as a second schema,
 * but only if it proves readable. The message, item, position and clean-up methods reach their
 * tables through that schema name, so they need a successful Attach first. Two static texts
 * remember, for the life of the program, which file was last found intact and which failure was
 * last told.
 */
#include "exchange/ProfactoDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/settings/ProfactoSettings.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/files/WinFile.h"
#include "database/tables/DataTracker.h"
#include "database/tables/OrConditions.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/NativePath.h"

namespace {
constexpr const char* kSchemaName = "profacto";
constexpr const char* kDatabaseFileName = "profacto lindwerk integration.db";
// Another connection (the ERP's) holds the file past the wait: it is in use, not damaged.
bool Busy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }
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

// Runs the script on each call, whether or not the database exists; SQLite creates a missing file
// when it is opened. False means no folder is set, the script is missing, or reading or running it
// failed.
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

// Reads the whole file or fails: on false the script is empty, so a caller never gets half a text.
// An empty file counts as a success with an empty script.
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
    // A short read would cut the SQL off in the middle of a statement, so it counts as a failure.
    if (read != length)
        return false;
    script = TXString(std::move(bytes));
    return true;
}

// Uses a connection of its own, apart from the catalogue's. sqlite3_exec stops at the first
// failing statement; what earlier statements did stays unless the script itself runs in a
// transaction.
bool ProfactoDatabase::RunScript(const TXString& databasePath, const TXString& scriptPath)
{
    TXString script;
    // Read before the database is opened: sqlite3_open creates a missing file, so a script that
    // cannot be read would otherwise leave an empty database behind.
    if (!ReadScriptFile(scriptPath, script))
        return false;
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open(NativePath::ToNative(databasePath).c_str(), &db) == SQLITE_OK) {
        sqlite3_busy_timeout(db, kLockWaitMilliseconds);
        // The script is the ERP's own schema text, run as it stands in its own database.
        ok = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Needed after a failed open too, because SQLite usually hands out a handle even then; closing
    // a null handle does nothing.
    sqlite3_close(db);
    return ok;
}

// Ends with the schema either attached and checked or not attached at all. A missing folder or
// file is only logged; a file that is locked or does not read is also reported to the user, once
// for each state of the file.
void ProfactoDatabase::Attach()
{
    const TXString path = GetDatabasePath();
    LWLogger::Instance().AddMessage("Attaching <" + path + "> as " + kSchemaName);
    if (path.IsEmpty()) {
        LWLogger::Instance().AddMessage("....failed: no exchange database folder is set");
        return;
    }
    // Tested beforehand because ATTACH can create a missing file, which would then pass as an
    // empty exchange database.
    if (!FileExists(path)) {
        LWLogger::Instance().AddMessage("....failed");
        return;
    }
    SQLiteDB* db = SQLiteDB::Instance();
    // The file is shared with the ERP by design: a lock it holds for a moment is waited for.
    db->SetBusyTimeout(kLockWaitMilliseconds);
    TXString why;
    bool busy = false;
    {
        SQLiteDB::QuietErrors quiet(*db);
        const int attached = db->Attach(path, kSchemaName);
        // If ATTACH itself fails, its first error is the reason; if it succeeds, the file still
        // has to pass the reading checks. An empty text means usable.
        why = attached == SQLITE_OK ? UnreadableReason(path, busy) : quiet.FirstMessage();
        // UnreadableReason may have set busy already, so that finding is kept. Busy compares the
        // low byte only, so extended codes count as well: 261 (SQLITE_BUSY_RECOVERY) & 0xff is 5,
        // SQLITE_BUSY.
        busy = busy || Busy(attached);
        // A file can be attached and still fail the checks. The schema is looked up first because
        // detaching an unknown name is an error in itself.
        if (!why.IsEmpty() && IsAttached())
            db->Detach(kSchemaName);
    }
    if (why.IsEmpty())
        return;
    // Left detached, every exchange of this connection is left out, rather than failing statement by
    // statement.
    LWLogger::Instance().AddMessage("....failed: " + why);
    // A command opens several connections: the user is told once of the file as it is.
    std::error_code error;
    const std::filesystem::path native(NativePath::ToNative(path));
    // The key joins path, reason, size and write time, so the alert comes again as soon as one of
    // them changes. The calls taking an error code do not throw, so a file that has vanished
    // meanwhile still yields a key.
    const std::string told = native.string() + "\x1f" + why.bytes() + "\x1f" +
                             std::to_string(std::filesystem::file_size(native, error)) + "\x1f" +
                             std::to_string(std::filesystem::last_write_time(native, error).time_since_epoch().count());
    static std::string lastTold;
    if (told == lastTold)
        return;
    lastTold = told;
    if (busy)
        AlertCritical("The ERP's exchange database is in use by another program, which holds it locked; the exchange "
                      "with the ERP is left out this time. Try again when the other program is done with it.",
                      path + " (" + why + ")");
    else
        AlertCritical("The ERP's exchange database cannot be read; the exchange with the ERP is left out until the file "
                      "is repaired or replaced.",
                      path + " (" + why + ")");
}

// Asks SQLite for its list of schemas instead of keeping a flag, so the answer holds however the
// schema was attached or detached.
bool ProfactoDatabase::IsAttached()
{
    bool attached = false;
    SQLiteDB::Instance()->HasRows("SELECT 1 FROM pragma_database_list WHERE name = ?", attached, {kSchemaName});
    return attached;
}

// Needs the schema attached. Goes from cheap to costly: a first statement, then the size named in
// the header, then the page check of DamageOf. Returns an empty text if nothing was found, and
// sets busy if a lock was the cause.
TXString ProfactoDatabase::UnreadableReason(const TXString& path, bool& busy)
{
    SQLiteDB* db = SQLiteDB::Instance();
    int code = 0;
    TXString message;
    if (const int rc = db->ExecLogged(TXString("SELECT count(*) FROM ") + kSchemaName + ".sqlite_master", code, message);
        rc != SQLITE_OK) {
        // A lock also ends the checks here, but it is marked so that Attach words its alert as "in
        // use" and not as unreadable.
        busy = Busy(rc);
        return message.IsEmpty() ? TXString::Formatted("error %d", code) : message;
    }
    // A file cut off reads its first pages well and fails on later ones only: its header names more
    // pages than it holds (the size is valid while the change counter matches its copy).
    std::unique_ptr<WinFile> file = OpenWinFileQuiet(path, kFileRead);
    unsigned char header[100] = {};
    // SQLite has just read the file through its own handle, so failing to open it a second time is
    // not held against it; the remaining checks are left out.
    if (!file || !file->IsOpen())
        return TXString();
    const int32_t length = file->GetLength();
    // The SQLite header is 100 bytes long. A shorter file, such as the empty one SQLite takes for
    // a new database, has no header to compare.
    const bool read = length >= 100 && file->Read(reinterpret_cast<char*>(header), 100) == 100;
    file->Close();
    if (!read)
        return TXString();
    // SQLite stores its header numbers with the highest byte first, so they are put together byte
    // by byte, whatever the byte order of the machine.
    auto be32 = [&header](size_t at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
               uint32_t(header[at + 3]);
    };
    // The page size is a two-byte number: bytes 16 and 0 give 16 * 256 = 4096. 65536 does not fit
    // in two bytes, so SQLite stores it as 1.
    const uint32_t pageSize = header[16] == 0 && header[17] == 1 ? 65536u : (uint32_t(header[16]) << 8) | header[17];
    const uint32_t pages = be32(28);
    // Offset 28 holds the page count, 24 the change counter and 92 the counter value at which the
    // count was written. If the two counters differ, the count may be stale and proves nothing.
    const bool sizeValid = pages > 0 && be32(24) == be32(92);
    // With 100 pages of 4096 bytes the file must hold 409600 bytes; fewer means it was cut off.
    // The product is taken in 64 bits because 1048576 pages of 4096 bytes would wrap to 0 in 32.
    if (sizeValid && uint64_t(pages) * pageSize > uint64_t(length))
        return "the file is cut off: it holds " + TXString::Formatted("%d of %llu bytes", length,
                                                                      static_cast<unsigned long long>(uint64_t(pages) * pageSize));
    return DamageOf(path, busy);
}

// Returns an empty text if the pages read well or the same state of the file has passed before,
// otherwise the reason. With busy set, the reason is a lock and says nothing about damage.
TXString ProfactoDatabase::DamageOf(const TXString& path, bool& busy)
{
    // A page damaged in the middle of the file is met only by the statement that reads it: every page is
    // read once here, and again only when the file has changed since.
    std::error_code error;
    const std::filesystem::path native(NativePath::ToNative(path));
    const auto size = std::filesystem::file_size(native, error);
    const auto time = std::filesystem::last_write_time(native, error);
    // Taken before the check: if the file is written to while the check runs, the next key differs
    // and the pages are read again.
    const std::string seen = native.string() + "\x1f" + std::to_string(size) + "\x1f" +
                             std::to_string(time.time_since_epoch().count());
    // Holds only the last state that passed. A damaged or locked file is never stored, so it is
    // checked again at the next attach.
    static std::string checked;
    if (!error && seen == checked)
        return TXString();
    // The check has to run on the catalogue's connection, since the schema name is known only
    // there.
    sqlite3* handle = SQLiteDB::Instance()->GetHandle();
    sqlite3_stmt* statement = nullptr;
    TXString damage;
    // The 1 stops the check at its first finding. An intact database answers with the single row
    // "ok".
    const std::string sql = std::string("PRAGMA ") + kSchemaName + ".quick_check(1)";
    int rc = sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && Busy(rc)) {
        // Locked, not damaged: the check is for when the file is free.
        busy = true;
        sqlite3_finalize(statement);
        return sqlite3_errmsg(handle);
    }
    // No row at all means the check itself could not run, so SQLite's own message becomes the
    // finding.
    if (rc != SQLITE_ROW) {
        damage = sqlite3_errmsg(handle);
    } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::string answer = text ? text : "";
        if (answer != "ok") {
            // Its first finding, without the line naming the schema.
            if (answer.rfind("*** ", 0) == 0 && answer.find('\n') != std::string::npos)
                answer.erase(0, answer.find('\n') + 1);
            // From "*** in database profacto ***", a line break and "Page 7 is never used", only
            // the second line is left. A text without a line break is kept whole.
            answer = answer.substr(0, answer.find('\n'));
            damage = answer.empty() ? std::string("its pages do not read") : answer;
        }
    }
    sqlite3_finalize(statement);
    if (!damage.IsEmpty())
        return "the file is damaged: " + damage;
    // If size or time could not be read, the key does not identify the file, so the good result is
    // not remembered.
    if (!error)
        checked = seen;
    return TXString();
}

// The text promises an unchanged database, so call this only once the failed work has been rolled
// back or before anything was written.
void ProfactoDatabase::AlertFailure(const TXString& what, const TXString& why)
{
    LWLogger::Instance().AddMessage("ERP exchange: " + what + ": " + why);
    AlertCritical(what + "; the exchange database is as it was.", why);
}

// Attach skips a file that does not exist, so on a new folder PrepareDatabaseFile has to run
// before it.
void ProfactoDatabase::RegisterWithCatalogueDatabase()
{
    SQLiteDB::SetAttachedDatabase({&ProfactoDatabase::PrepareDatabaseFile, &ProfactoDatabase::Attach});
}

// Every exchange statement names its table with the schema: an unqualified name would reach a catalogue
// table of the same name first.
namespace {
constexpr const char* kTrackerTable = "datatracker.datatrackertable";

// SQLite cannot bind a table name as a parameter, so it is joined into the statement: "Messages"
// becomes "profacto.Messages". Pass fixed names only, never typed text.
TXString Table(const TXString& table) { return TXString(kSchemaName) + "." + table; }

TXString StoredPosition(const TXString& positionNumber) { return ProfactoDatabase::StoredPositionNumber(positionNumber); }

// A position the ERP wrote with a decimal comma is the same position as its stored point form: matched
// so, the first export updates it (into the stored form) instead of adding a twin row.
constexpr const char* kSamePosition = "replace(positionno, ',', '.') = ?";
}  // namespace

// Exchange and catalogue share this one connection, so a savepoint opened through the methods
// below also spans catalogue changes made before its release.
int ProfactoDatabase::Exec(const TXString& sql, const SQLParams& params) { return SQLiteDB::Instance()->Exec(sql, params); }

int ProfactoDatabase::Savepoint(const TXString& name) { return SQLiteDB::Instance()->Savepoint(name); }

int ProfactoDatabase::ReleaseSavepoint(const TXString& name) { return SQLiteDB::Instance()->ReleaseSavepoint(name); }

TXString ProfactoDatabase::Escape(const TXString& text) { return SQLEscape(text); }

TXString ProfactoDatabase::RealText(double value) { return SQLRealText(value); }

TXString ProfactoDatabase::IntText(long value) { return SQLIntText(value); }

// Only the project message names the project: for A1 it reads "lindwerk - project: 'A1' updated".
// The text is later bound as a parameter, so its quotes need no escaping.
TXString ProfactoDatabase::MessageComment(long messageType, const TXString& projectNumber)
{
    if (messageType == kMessageProjectUpdated)
        return "lindwerk - project: '" + projectNumber + "' updated";
    if (messageType == kMessageCuttingListUpdated)
        return "lindwerk - cutting list updated";
    return "lindwerk - export";
}

// With 41 as the highest id the next is 42. max() over an empty table is NULL, which leads to 1,
// as does a result that is zero or negative.
long ProfactoDatabase::NextMessageId()
{
    TXString value;
    SQLiteDB::Instance()->QueryValue("SELECT max(messid)+1 FROM " + Table("Messages"), value);
    const long number = value.IsEmpty() ? 1 : std::atol(value.c_str());
    return number > 0 ? number : 1;
}

// The row starts unprocessed and carries this program's creator code, so HasUnprocessedMessages,
// which looks for the ERP's code, does not count it. SQLite's 'now' is UTC, not local time.
void ProfactoDatabase::InsertMessage(const TXString& projectNumber, const TXString& positionNumber, long messageType)
{
    const long number = NextMessageId();
    SQLiteDB::Instance()->Exec("INSERT INTO " + Table("Messages") +
                                   " (messid, messdate, messtime, creator, messagetype, projectno, positionno, comment,"
                                   " processed) VALUES (?, date('now'), time('now'), ?, ?, ?, ?, ?, 0)",
                               {number, kCreatorPackage, messageType, projectNumber, StoredPosition(positionNumber),
                                MessageComment(messageType, projectNumber)});
}

// Processed messages stay. The position matches in either spelling, with comma or point; the
// creator is not tested.
void ProfactoDatabase::DeleteUnprocessedMessages(const TXString& projectNumber, const TXString& positionNumber,
                                                 long messageType)
{
    SQLiteDB::Instance()->Exec("DELETE FROM " + Table("Messages") +
                                   " WHERE processed = 0 AND projectno = ? AND " + kSamePosition + " AND messagetype = ?",
                               {projectNumber, StoredPosition(positionNumber), messageType});
}

bool ProfactoDatabase::HasUnprocessedMessages(long messageType)
{
    bool hasRows = false;
    SQLiteDB::Instance()->HasRows("SELECT 1 FROM " + Table("Messages") +
                                      " WHERE creator = ? AND messagetype = ? AND processed = 0",
                                  hasRows, {kCreatorErp, messageType});
    return hasRows;
}

// Uses the same creator and type as HasUnprocessedMessages, which then answers false until the ERP
// adds another message of that type.
void ProfactoDatabase::MarkMessagesProcessed(long messageType)
{
    SQLiteDB::Instance()->Exec("UPDATE " + Table("Messages") + " SET processed = 1 WHERE creator = ? AND messagetype = ?",
                               {kCreatorErp, messageType});
}

// Must stay in step with ItemTypeValues: hardware is a range of types and has two placeholders,
// any other type has one. A different number of values would not fit the statement.
TXString ProfactoDatabase::ItemTypeCondition(long itemType)
{
    return itemType == kItemTypeHardware ? TXString("WHERE itemtype >= ? AND itemtype <= ?")
                                         : TXString("WHERE itemtype = ?");
}

// Fills the placeholders of ItemTypeCondition in their order, lower bound first. The list is
// cleared first, so it can be reused.
void ProfactoDatabase::ItemTypeValues(long itemType, SQLParams& values)
{
    values.clear();
    values.emplace_back(itemType);
    if (itemType == kItemTypeHardware)
        values.emplace_back(kItemTypeHardwareLast);
}

void ProfactoDatabase::SelectItems(long itemType, SQLiteCursor& cursor)
{
    SQLParams values;
    ItemTypeValues(itemType, values);
    // "*" does not include SQLite's implicit rowid, so it is asked for by name; it comes last, and
    // DeleteItemRows takes such rowids.
    SQLiteDB::Instance()->Prepare("SELECT *, rowid FROM " + Table("Items") + " " + ItemTypeCondition(itemType), cursor,
                                  values);
}

// Deletes in blocks because SQLite limits the number of parameters in one statement. Three rowids
// in a block give "IN (?, ?, ?)"; an empty list runs no statement.
void ProfactoDatabase::DeleteItemRows(const std::vector<long long>& rowids)
{
    for (size_t first = 0; first < rowids.size(); first += kRowsPerDelete) {
        const size_t end = std::min(rowids.size(), first + kRowsPerDelete);
        TXString marks;
        SQLParams values;
        for (size_t i = first; i < end; ++i) {
            marks += marks.IsEmpty() ? "?" : ", ?";
            values.emplace_back(rowids[i]);
        }
        SQLiteDB::Instance()->Exec("DELETE FROM " + Table("Items") + " WHERE rowid IN (" + marks + ")", values);
    }
}

// Looks at the project number alone; the unit identifier has no influence on the answer. An empty
// number is never looked up.
bool ProfactoDatabase::ProjectExists(const TXString& projectNumber, const TXString& /*unitUuid*/, const TXString& table)
{
    if (projectNumber.IsEmpty())
        return false;
    bool hasRows = false;
    SQLiteDB::Instance()->HasRows("SELECT 1 FROM " + Table(table) + " WHERE projectno = ?", hasRows, {projectNumber});
    return hasRows;
}

// A row the ERP stored as "1,5" is found for the stored form "1.5", so it can be updated instead
// of inserted a second time.
bool ProfactoDatabase::PositionExists(const TXString& projectNumber, const TXString& positionNumber)
{
    bool hasRows = false;
    SQLiteDB::Instance()->HasRows("SELECT 1 FROM " + Table("Projectpositions") + " WHERE projectno = ? AND " + kSamePosition,
                                  hasRows, {projectNumber, StoredPosition(positionNumber)});
    return hasRows;
}

// Does nothing if one of the four texts is empty, and reports nothing to the caller.
void ProfactoDatabase::InsertPosition(const TXString& projectNumber, const TXString& description,
                                      const TXString& positionNumber, const TXString& quantity)
{
    if (projectNumber.IsEmpty() || description.IsEmpty() || positionNumber.IsEmpty() || quantity.IsEmpty())
        return;
    SQLiteDB::Instance()->Exec("INSERT INTO " + Table("Projectpositions") +
                                   " (projectposcombi, projectno, positionno, quantity, description) VALUES (?, ?, ?, ?, ?)",
                               {projectNumber + NormalizeNumber(positionNumber), projectNumber,
                                StoredPosition(positionNumber), quantity, description});
}

void ProfactoDatabase::UpdatePosition(const TXString& projectNumber, const TXString& description,
                                      const TXString& positionNumber, const TXString& quantity)
{
    // Bound twice, as the new number and as the search key, so a row found by its comma form
    // leaves with the point form. The values follow the order of the question marks, with the
    // WHERE pair last.
    const TXString stored = StoredPosition(positionNumber);
    SQLiteDB::Instance()->Exec("UPDATE " + Table("Projectpositions") +
                                   " SET positionno = ?, quantity = ?, description = ?, projectposcombi = ?"
                                   " WHERE projectno = ? AND " + kSamePosition,
                               {stored, quantity, description, projectNumber + NormalizeNumber(positionNumber),
                                projectNumber, stored});
}

TXString ProfactoDatabase::CommaToPoint(const TXString& text)
{
    std::string bytes = text.bytes();
    for (char& c : bytes)
        if (c == ',')
            c = '.';
    return TXString(std::move(bytes));
}

// Brings different spellings of a number to one text: "1,50" becomes "1.50", is read as 1.5 and
// printed as "1.5". Without the change to a point, atof would stop at the comma in the usual C
// locale and give 1.
TXString ProfactoDatabase::NormalizeNumber(const TXString& text)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", std::atof(CommaToPoint(text).c_str()));
    return TXString(buffer);
}

// Splits a long list into several statements of limited size. The condition text follows the table
// name directly, so it has to bring its own WHERE.
void ProfactoDatabase::DeleteByUnitUuids(const TXString& table, const TXStringArray& uuids)
{
    std::vector<SQLCondition> conditions;
    BuildOrConditions(conditions, uuids, "unituid", kUuidsPerDelete);
    for (const SQLCondition& condition : conditions)
        SQLiteDB::Instance()->Exec("DELETE FROM " + Table(table) + condition.text, condition.values);
}

// The outer join keeps each exchange row even without a tracker partner, and the NULL test then
// leaves just those without one. The tracker table is prepared first because the join reads it.
void ProfactoDatabase::SelectOrphanedUnitUuids(const TXString& table, TXStringArray& uuids)
{
    const TXString t = Table(table);
    PrepareDataTrackerTable();
    SQLiteDB::Instance()->QueryStrings("SELECT DISTINCT " + t + ".unituid AS unitUUID FROM " + t + " LEFT OUTER JOIN " +
                                           kTrackerTable + " ON (" + t + ".unituid = " + kTrackerTable +
                                           ".uuid) WHERE " + kTrackerTable + ".uuid IS NULL",
                                       uuids);
}

void ProfactoDatabase::SelectProjectUnitUuids(const TXString& projectNumber, const TXString& table,
                                              TXStringArray& uuids)
{
    const TXString t = Table(table);
    SQLiteDB::Instance()->QueryStrings("SELECT DISTINCT " + t + ".unituid AS unitUUID FROM " + t + " WHERE " + t +
                                           ".projectno = ?",
                                       uuids, {projectNumber});
}

void ProfactoDatabase::SelectProjectNumbers(const TXString& table, TXStringArray& numbers)
{
    const TXString t = Table(table);
    SQLiteDB::Instance()->QueryStrings("SELECT DISTINCT " + t + ".projectno AS projectID FROM " + t, numbers);
}

// An orphan is deleted only if its project is recorded in this drawing. If u1 of project A and u2
// of project B are both missing from the tracker and only A is recorded, u1 goes and u2 stays.
void ProfactoDatabase::DeleteOrphanedRows(const TXString& table)
{
    TXStringArray orphans;
    SelectOrphanedUnitUuids(table, orphans);
    if (orphans.IsEmpty())
        return;
    TXStringArray projects;
    SelectProjectNumbers(table, projects);
    for (const TXString& project : projects) {
        // Rows of projects this drawing does not record belong to another drawing's export.
        if (!DataTrackerHasProject(project))
            continue;
        TXStringArray projectUuids;
        SelectProjectUnitUuids(project, table, projectUuids);
        // The orphans were collected over the whole table, so they are narrowed here to those that
        // occur in this project.
        TXStringArray doomed;
        for (const TXString& orphan : orphans)
            if (projectUuids.Find(orphan) >= 0)
                doomed.Append(orphan);
        if (!doomed.IsEmpty())
            DeleteByUnitUuids(table, doomed);
    }
}
