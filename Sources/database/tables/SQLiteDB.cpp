/*
 * Wraps one SQLite connection, held as a process-wide instance, and carries the program's
 * statements, transactions, attached databases and table creation over it. Instance() opens the
 * file on first use, attaches further databases and then creates the tables that do not exist yet;
 * the other two openers stop after the opening. Failures take one of two ways: ReportError()
 * alerts the user or, inside a QuietErrors scope, remembers the first failure, while LogError()
 * only writes to the log. Hooks set in Open() drop what the read runs keep and raise counters by
 * which others notice a changed catalogue. The destructor needs the live connection for its last
 * checks, so closing follows a fixed order.
 */
#include "database/tables/SQLiteDB.h"

#include <sys/stat.h>

#include <algorithm>
#include "core/files/SystemOpen.h"

#include <sqlite3.h>

#include <cstring>

#include "core/files/LWDatei.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/files/WinFile.h"
#include "database/tables/CatalogueReadRun.h"
#include "database/tables/DataTracker.h"
#include "database/tables/DropSQLTablesDialog.h"
#include "database/tables/ImportedTables.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteTable.h"
#include "database/tables/SQLiteTablePopulator.h"
#include "database/catalogue/TableSpec.h"
#include "dialogs/HostFolders.h"
#include "dialogs/VWProgressDialog.h"
#include "core/text/ProductName.h"
#include "core/text/StringIds.h"
#include "sdk/CharSets.h"
#include "sdk/NativePath.h"

namespace {

// Read only while Instance() makes a new connection, so hooks set after that wait for the next
// one. Either pointer may be null.
SQLiteDB::AttachedDatabase gAttachedDatabase;

// String-table ids.
enum : int16_t {
    kMsgImportErrors = 31658,
    kMsgErrorLogButton = 31659,
    kMsgDatabaseCannotOpen = 31663,
    kMsgContactSupport = 31664,
    kTitleCreatingDatabaseCache = 31508,
};

// Program texts are code page 1252 and SQLite takes UTF-8. File paths do not come through here;
// they are converted by NativePath.
std::string ToUtf8(const TXString& text) { return charsets::Cp1252ToUtf8(text.view()); }

// A null pointer, which SQLite may return in place of a text, becomes an empty string.
TXString FromUtf8(const char* text) { return text ? TXString(charsets::Utf8ToCp1252(text)) : TXString(); }

// Binds the values to the statement's parameters 1..n; texts are converted to UTF-8 and copied.
int BindParams(sqlite3_stmt* statement, const SQLParams& params)
{
    int index = 1;
    for (const SQLValue& value : params) {
        int rc = SQLITE_OK;
        switch (value.kind) {
        case SQLValue::Kind::Null: rc = sqlite3_bind_null(statement, index); break;
        case SQLValue::Kind::Text: {
            const std::string utf8 = ToUtf8(value.text);
            // SQLITE_TRANSIENT makes SQLite take its own copy now, because utf8 is destroyed at
            // the end of this case, before the statement is stepped.
            rc = sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case SQLValue::Kind::Real: rc = sqlite3_bind_double(statement, index, value.real); break;
        case SQLValue::Kind::Integer: rc = sqlite3_bind_int64(statement, index, value.integer); break;
        }
        // More values than parameters end here with SQLITE_RANGE. Fewer values are no error: the
        // parameters left over stay NULL.
        if (rc != SQLITE_OK)
            return rc;
        ++index;
    }
    return SQLITE_OK;
}

void AddRunLogMessage(const TXString& text) { LWLogger::Instance().AddMessage(text); }

// The letters A to Z folded as SQLite folds names.
std::string AsciiLower(std::string text)
{
    // Bytes outside A to Z, accented letters among them, stay as they are, just as NOCASE leaves
    // them.
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return text;
}

}  // namespace

// Set before Open() runs and cleared by the destructor, or by Release() just before its own
// delete.
SQLiteDB* SQLiteDB::sInstance = nullptr;

// SQLiteLogger --------------------------------------------------------------------------------------

TXString SQLiteLogger::FormatLine(int code, const TXString& message, const TXString& sql)
{
    TXString line = TXString::Formatted("SQL error <%d>: ", code);
    line += message;
    line += " / ";
    line += sql;
    return line;
}

TXString SQLiteLogger::GetLogFilePath() { return GetUserFolder() + "LWSQLiteLog.txt"; }

bool SQLiteLogger::WriteLogFile()
{
    // With nothing logged, the log file of an earlier run stays untouched.
    if (IsEmpty())
        return true;
    ReplacementFile file(GetLogFilePath());
    for (const TXString& line : *this)
        file.WriteLine(line);
    // The lines are cleared only after a successful commit, so a failed write keeps them for the
    // next attempt.
    if (!file.Commit()) {
        LWLogger::Instance().AddMessage("The SQL log could not be written " + file.GetErrorText());
        return false;
    }
    Clear();
    return true;
}

// Life ------------------------------------------------------------------------------------------------

TXString SQLiteDB::GetDatabaseFileName() { return CatalogueOnlyEdition == 1 ? "plankett.db" : "lindwerk.db"; }

namespace {

// Starts at 1 and only grows. Callers compare it with a remembered value; the size of a step means
// nothing, since one statement can raise it once per changed row.
uint64_t gCatalogueGeneration = 1;
uint64_t gRollbacks = 0;

// The catalogue file as the last connection left it.
struct FileState {
    // Device and inode reveal a file that was replaced by another, size and modification time one
    // that was written to. The path is compared too, so two different databases never count as the
    // same state.
    std::string path;
    bool exists = false;
    uint64_t device = 0, inode = 0, size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const FileState&) const = default;
};
FileState gClosedState;
// False until a connection has closed in this process, so the first opening always raises the
// generation.
bool gClosedKnown = false;

FileState StateOf(const std::string& native)
{
    FileState state;
    state.path = native;
    struct stat st {};
    // If stat fails, exists stays false and the numbers stay 0, so two looks at the same missing
    // file compare equal.
    if (::stat(native.c_str(), &st) == 0) {
        state.exists = true;
        state.device = uint64_t(st.st_dev), state.inode = uint64_t(st.st_ino), state.size = uint64_t(st.st_size);
        state.seconds = uint64_t(st.st_mtim.tv_sec), state.nanoseconds = uint64_t(st.st_mtim.tv_nsec);
    }
    return state;
}

// Tables that hold nothing a part is made from: the shop feed's fetch time and its texts.
bool FeedTable(const char* table)
{
    // A changed row in these tables still drops what the read runs keep, but leaves the catalogue
    // generation alone.
    return table && (std::strcmp(table, "keyvaluestore") == 0 || std::strcmp(table, "shopnewscache") == 0);
}

}  // namespace

uint64_t SQLiteDB::CatalogueGeneration() { return gCatalogueGeneration; }
uint64_t SQLiteDB::Rollbacks() { return gRollbacks; }

int64_t SQLiteDB::DataVersion() const
{
    sqlite3_stmt* statement = nullptr;
    int64_t version = -1;
    if (fConnection && sqlite3_prepare_v2(fConnection, "PRAGMA main.data_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

// Constructing only stores the path and registers the object; the file is touched first in Open().
SQLiteDB::SQLiteDB(const TXString& path) : fPath(path) { RegisterSingleton(this); }

SQLiteDB::~SQLiteDB()
{
    // The version must be read before closing, and compares with the value Open() stored.
    if (fConnection) {
        // Another program committed while this connection was open.
        if (DataVersion() != fDataVersionAtOpen)
            ++gCatalogueGeneration;
        // Closing rolls back what is still open.
        if (!sqlite3_get_autocommit(fConnection)) {
            // SQLite does not call the rollback hook for a rollback caused by closing, so both
            // counters are raised by hand.
            ++gRollbacks;
            ++gCatalogueGeneration;
        }
        // Kept statements must go before the close: sqlite3_close_v2 puts off the real closing
        // while a statement is left, and the file would stay open.
        FinalizeKeptStatements();
        // Statements still held by cursors would keep the file open; close once they are gone.
        sqlite3_close_v2(fConnection);
        fConnection = nullptr;
        // Taken after the close, because closing can itself still write to the file, for instance
        // by rolling back. The next Open() compares against this.
        gClosedState = StateOf(NativePath::ToNative(fPath));
        gClosedKnown = true;
    }
    fLog.WriteLogFile();
    if (sInstance == this)
        sInstance = nullptr;
}

SQLiteDB* SQLiteDB::Create() { return new SQLiteDB(GetDataFilePath(GetDatabaseFileName())); }

namespace {

// What read runs keep of the catalogue and the tracker is no longer what the database holds.
void NoteEverythingChanged()
{
    CatalogueReadRun::CatalogueChanged();
    CatalogueReadRun::TrackerChanged();
}

}  // namespace

void SQLiteDB::Open()
{
    const std::string native = NativePath::ToNative(fPath);
    sqlite3* handle = nullptr;
    // SQLITE_OPEN_URI is needed later by AttachReadOnly(), whose file name is a URI; without the
    // flag SQLite would look for a file literally named "file:...".
    int rc = sqlite3_open_v2(native.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    if (handle) {
        // A name in double quotes is always a name, never a text: a column a spec misnames must fail.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    }
    if (rc == SQLITE_OK && handle) {
        // Opening reads nothing; a file that is not a database shows itself on the first read.
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            rc = SQLITE_OK;  // another program writes just now: statements report it themselves
    }
    // The handle is kept even if opening failed: SQLite usually supplies one that carries the
    // error message and must still be closed, which the destructor does. It is null only when
    // SQLite had no memory for it.
    fConnection = handle;
    fDataVersionAtOpen = DataVersion();
    if (handle) {
        // What the lists' read runs keep is dropped by every change to the catalogue's rows; the data
        // tracker's own rows are no catalogue.
        sqlite3_update_hook(
            handle,
            [](void*, int, const char* schema, const char* table, sqlite3_int64) {
                // This callback runs in the middle of a statement and must not use the connection
                // itself. Rows of the schema attached as "datatracker" count for the tracker, rows
                // of every other schema for the catalogue.
                if (schema && std::strcmp(schema, "datatracker") == 0) {
                    CatalogueReadRun::TrackerChanged();
                } else {
                    CatalogueReadRun::CatalogueChanged();
                    if (!FeedTable(table))
                        ++gCatalogueGeneration;
                }
            },
            nullptr);
        sqlite3_rollback_hook(
            handle,
            [](void*) {
                // A rollback takes back rows whose changes were already announced, so whatever was
                // read in between is stale as well.
                NoteEverythingChanged();
                ++gCatalogueGeneration;
                ++gRollbacks;
            },
            nullptr);
        // Another program changed the file since the last connection closed.
        if (!gClosedKnown || !(StateOf(native) == gClosedState))
            ++gCatalogueGeneration;
    }
    // Done even when opening failed, so nothing read through an earlier connection outlives it.
    NoteEverythingChanged();
    if (rc != SQLITE_OK) {
        TXString text = GetMessageString(kMsgDatabaseCannotOpen);
        // The number is put in by plain text replacement, not by formatting: with rc 14, "%d" in
        // the resource text becomes "14". The object stays in place after the alert.
        text.Replace("%d", TXString::FromInt(rc).view());
        ShowCriticalAlert(ExpandProductName(text), ExpandProductName(GetMessageString(kMsgContactSupport)));
    }
}

void SQLiteDB::SetAttachedDatabase(AttachedDatabase hooks)
{
    gAttachedDatabase = hooks;
}

// The folder check opens the catalogue itself as it ends: a first use before it takes that connection.
bool SQLiteDB::CheckFoldersFirst()
{
    if (!IsProgramFoldersReady())
        CheckProgramFoldersQuietly();
    // True tells the caller that the check has already made the connection, so it must not create
    // a second one.
    return sInstance != nullptr;
}

// An instance made by CreateAndOpen() or OpenDirect() is returned as it is: hooks, tracker and
// table import are not made up for.
SQLiteDB* SQLiteDB::Instance()
{
    if (sInstance || CheckFoldersFirst())
        return sInstance;
    // Stored before the hooks and the import run, so a call to Instance() from within them gets
    // this object and does not start another opening.
    sInstance = Create();
    SQLiteDB* db = sInstance;
    // Runs while this connection has not yet opened the file.
    if (gAttachedDatabase.prepareFile)
        gAttachedDatabase.prepareFile();
    db->Open();
    if (CatalogueOnlyEdition != 1) {
        if (gAttachedDatabase.attach)
            gAttachedDatabase.attach();
        AttachDataTracker();
    }
    // Comes last because a table name may carry a schema prefix, and such a table can be found
    // only after its schema is attached.
    db->ImportTables();
    return db;
}

// Opens the catalogue alone, without hooks, tracker or table import, but still runs the folder
// check first.
SQLiteDB* SQLiteDB::CreateAndOpen()
{
    if (sInstance || CheckFoldersFirst())
        return sInstance;
    sInstance = Create();
    sInstance->Open();
    return sInstance;
}

// Leaves out the folder check too, so a call made while that check is running does not enter it
// again.
SQLiteDB* SQLiteDB::OpenDirect()
{
    if (sInstance)
        return sInstance;
    sInstance = new SQLiteDB(GetDataFilePath(GetDatabaseFileName()));
    sInstance->Open();
    return sInstance;
}

// The destructor sets sInstance to null, so the second test deletes only an object that
// UnregisterSingleton() left alive.
void SQLiteDB::Release()
{
    NoteEverythingChanged();
    if (sInstance)
        UnregisterSingleton(sInstance);
    // A connection whose registry was forgotten is not listed; it must still close.
    if (sInstance) {
        SQLiteDB* db = sInstance;
        sInstance = nullptr;
        delete db;
    }
}

// Errors --------------------------------------------------------------------------------------------

void SQLiteDB::ReportError(int code, const TXString& message, const TXString& sql)
{
    // Counted in quiet batches as well; QuietErrors remembers the count at its start, so the
    // errors of its own span can be told apart.
    ++fReportedErrors;
    const TXString text = TXString::Formatted("SQL error <%d>: ", code) + message;
    if (fQuietDepth == 0) {
        ShowCriticalAlert(text, sql);
    } else if (fQuietCode == 0) {
        // Only the first failure is kept, as later ones often just follow from it. A non-zero code
        // also makes Exec() refuse further statements.
        fQuietCode = code;
        fQuietMessage = message;
    }
    fLog.Append(text + " / " + sql);
    AddRunLogMessage("SQL-Error - " + text + " / " + sql);
}

SQLiteDB::QuietErrors::QuietErrors(SQLiteDB& db)
    : fDb(db), fErrorsBefore(db.fReportedErrors), fCodeBefore(db.fQuietCode), fMessageBefore(db.fQuietMessage)
{
    // The enclosing batch's failure has been saved in the members above and is cleared here, so
    // this batch starts with none of its own.
    ++fDb.fQuietDepth;
    fDb.fQuietCode = 0;
    fDb.fQuietMessage.Clear();
}

// Example: if the outer batch had code 0 and this one failed with 19, the 19 stays and becomes the
// outer batch's failure. If the outer one already had 13, the 13 comes back. When the outermost
// batch ends, the values from before it are restored.
SQLiteDB::QuietErrors::~QuietErrors()
{
    // Lowered first, because the test below asks whether this was the outermost batch.
    --fDb.fQuietDepth;
    // An enclosing batch keeps its own first failure unless it had none yet.
    if (fCodeBefore != 0 || fDb.fQuietDepth == 0) {
        fDb.fQuietCode = fCodeBefore;
        fDb.fQuietMessage = fMessageBefore;
    }
}

void SQLiteDB::SetBusyTimeout(int milliseconds)
{
    if (fConnection)
        sqlite3_busy_timeout(fConnection, milliseconds);
}

// Shows no alert, does not count as a reported error and leaves the quiet code alone, so a quiet
// batch goes on after it.
void SQLiteDB::LogError(int code, const TXString& message, const TXString& sql)
{
    fLog.Append(SQLiteLogger::FormatLine(code, message, sql));
}

TXString SQLiteDB::GetLastErrorMessage() const
{
    // SQLite's message belongs to the latest call on the connection. It has to be fetched before
    // the failed statement is finalized or another one is run.
    return fConnection ? FromUtf8(sqlite3_errmsg(fConnection)) : TXString("out of memory");
}

bool IsFatalSQLiteError(int code)
{
    // The low byte holds the primary code. SQLITE_IOERR_READ, for example, is 266, and 266 & 0xff
    // is 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_MISUSE:
        return true;
    default:
        // What arrives here, such as a constraint failure (19) or a plain SQL error (1), concerns
        // the one statement and not the state of the database.
        return false;
    }
}

// Statements ------------------------------------------------------------------------------------------

int SQLiteDB::StepToEnd(void* statementPtr, const TXString& sql, bool report)
{
    // Result rows are stepped over and dropped. The statement remains the caller's, who must reset
    // or finalize it after this returns.
    auto* statement = static_cast<sqlite3_stmt*>(statementPtr);
    int rc;
    do {
        rc = sqlite3_step(statement);
    } while (rc == SQLITE_ROW);
    if (rc == SQLITE_DONE)
        return SQLITE_OK;
    if (report)
        ReportError(rc, GetLastErrorMessage(), sql);
    else
        LogError(rc, GetLastErrorMessage(), sql);
    return rc;
}

namespace {

// Statements that change the tables themselves (rows are followed by the update hook).
void NoteSchemaChange(const TXString& sql)
{
    // Judges a text by its first word, whatever its letter case. Callers run this before the
    // statement, so one that then fails also drops the kept data, at the cost of a fresh read.
    const std::string& text = sql.bytes();
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return;
    // A delete of every row does not reach the update hook.
    if (text.size() - start >= 6 && sqlite3_strnicmp(text.c_str() + start, "DELETE", 6) == 0) {
        // The compared text is 24 characters long, including the dot. Another spelling, such as a
        // quoted schema name, is counted as a change to the catalogue.
        if (sqlite3_strnicmp(text.c_str() + start, "DELETE FROM datatracker.", 24) == 0)
            CatalogueReadRun::TrackerChanged();
        else
            CatalogueReadRun::CatalogueChanged();
        return;
    }
    for (const char* word : {"CREATE", "DROP", "ALTER", "ATTACH", "DETACH"})
        if (text.size() - start >= std::strlen(word) && sqlite3_strnicmp(text.c_str() + start, word, int(std::strlen(word))) == 0) {
            // The letter test below singles out ATTACH, the only word here with an A not followed
            // by an L; the other four raise the generation unless the text mentions datatracker.
            NoteEverythingChanged();
            // A catalogue table made, dropped or altered (attaching names no table of it).
            if (word[0] != 'A' || word[1] == 'L')
                if (text.find("datatracker") == std::string::npos)
                    ++gCatalogueGeneration;
            return;
        }
}

}  // namespace

int SQLiteDB::Exec(const TXString& sql, const SQLParams& params)
{
    NoteSchemaChange(sql);
    // A quiet batch that failed runs nothing more: on a full disk SQLite may have ended the transaction
    // itself, and a statement run now would be committed on its own.
    if (fQuietDepth > 0 && fQuietCode != 0)
        return fQuietCode;
    if (!fConnection) {
        ReportError(SQLITE_CANTOPEN, GetLastErrorMessage(), sql);
        return SQLITE_CANTOPEN;
    }
    const std::string utf8 = ToUtf8(sql);
    // Without values, sqlite3_exec runs every statement in the text. With values, only the first
    // one is prepared and the remainder is ignored, so such a text must hold a single statement.
    if (params.empty()) {
        char* message = nullptr;
        const int rc = sqlite3_exec(fConnection, utf8.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            ReportError(rc, message ? FromUtf8(message) : GetLastErrorMessage(), sql);
            // The message was allocated by SQLite and belongs to this code; freeing a null pointer
            // does nothing.
            sqlite3_free(message);
        }
        return rc;
    }
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(fConnection, utf8.c_str(), -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = BindParams(statement, params);
    if (rc != SQLITE_OK) {
        ReportError(rc, GetLastErrorMessage(), sql);
        sqlite3_finalize(statement);
        return rc;
    }
    rc = StepToEnd(statement, sql, true);
    sqlite3_finalize(statement);
    return rc;
}

int SQLiteDB::ExecOneStatement(const TXString& sql)
{
    NoteSchemaChange(sql);
    if (!fConnection) {
        ReportError(SQLITE_CANTOPEN, GetLastErrorMessage(), sql);
        return SQLITE_CANTOPEN;
    }
    const std::string utf8 = ToUtf8(sql);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(fConnection, utf8.c_str(), -1, &statement, &tail);
    if (rc != SQLITE_OK) {
        ReportError(rc, GetLastErrorMessage(), sql);
        sqlite3_finalize(statement);
        return rc;
    }
    const std::string rest = tail ? std::string(tail) : std::string();
    // Tested before the first step, so a refused text has changed nothing. "DELETE FROM a; ;"
    // passes, while "DELETE FROM a; DROP TABLE b" is refused, as is a comment after the semicolon.
    if (rest.find_first_not_of(" \t\r\n;") != std::string::npos) {
        sqlite3_finalize(statement);
        ReportError(SQLITE_ERROR, "only one statement may be run", sql);
        return SQLITE_ERROR;
    }
    // A blank text, or one holding only a comment, yields a null statement and counts as success.
    rc = statement ? StepToEnd(statement, sql, true) : SQLITE_OK;
    sqlite3_finalize(statement);
    return rc;
}

// Hands the failure to the caller and the log, with no alert, and also runs after a quiet batch
// has failed. On success code is 0 and message keeps what it held before.
int SQLiteDB::ExecLogged(const TXString& sql, int& code, TXString& message, const SQLParams& params)
{
    NoteSchemaChange(sql);
    if (!fConnection) {
        code = SQLITE_CANTOPEN;
        message = GetLastErrorMessage();
        LogError(code, message, sql);
        return code;
    }
    const std::string utf8 = ToUtf8(sql);
    int rc;
    if (params.empty()) {
        char* error = nullptr;
        rc = sqlite3_exec(fConnection, utf8.c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) {
            message = error ? FromUtf8(error) : GetLastErrorMessage();
            sqlite3_free(error);
        }
    } else {
        sqlite3_stmt* statement = nullptr;
        rc = sqlite3_prepare_v2(fConnection, utf8.c_str(), -1, &statement, nullptr);
        if (rc == SQLITE_OK)
            rc = BindParams(statement, params);
        if (rc == SQLITE_OK) {
            // Stepped here and not through StepToEnd(), which would log the failure itself; the
            // single log call below serves both branches.
            do {
                rc = sqlite3_step(statement);
            } while (rc == SQLITE_ROW);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK)
            message = GetLastErrorMessage();
        sqlite3_finalize(statement);
    }
    code = rc;
    if (rc != SQLITE_OK)
        LogError(rc, message, sql);
    return rc;
}

int SQLiteDB::ExecLoggedSimple(const TXString& sql, const SQLParams& params)
{
    int code = 0;
    TXString message;
    return ExecLogged(sql, code, message, params);
}

int SQLiteDB::Prepare(const TXString& sql, SQLiteCursor& cursor, const SQLParams& params)
{
    sqlite3_stmt* statement = nullptr;
    int rc = SQLITE_OK;
    // A cursor that keeps its statement and is asked the same one again runs it with the new values:
    // parsing it anew would cost more than the look-up itself.
    if (fConnection && cursor.KeepsStatement() && cursor.HasStatement() &&
        sqlite3_db_handle(cursor.GetStatement()) == fConnection && cursor.GetSQL().bytes() == sql.bytes()) {
        // The database handle is compared as well, since a cursor may outlive the connection its
        // statement was prepared on.
        statement = cursor.GetStatement();
        // Values can be bound only to a statement that is not in the middle of a run, so the reset
        // precedes the binding. Clearing keeps values of the last run from showing through where
        // fewer are given.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    } else {
        const std::string utf8 = ToUtf8(sql);
        rc = fConnection ? sqlite3_prepare_v2(fConnection, utf8.c_str(), -1, &statement, nullptr) : SQLITE_CANTOPEN;
    }
    if (rc == SQLITE_OK && statement)
        rc = BindParams(statement, params);
    if (rc != SQLITE_OK) {
        ReportError(rc, GetLastErrorMessage(), sql);
        // A reused statement still belongs to the cursor; only one prepared in this call is
        // finalized here.
        if (statement != cursor.GetStatement())
            sqlite3_finalize(statement);
        statement = nullptr;
    }
    cursor.SetSQL(sql);
    cursor.SetStatement(statement);
    return rc;
}

// Binds nothing: the statement is meant to be run, perhaps many times, by StepLogged() with new
// values each time.
int SQLiteDB::PrepareLogged(const TXString& sql, SQLiteCursor& cursor)
{
    const std::string utf8 = ToUtf8(sql);
    sqlite3_stmt* statement = nullptr;
    const int rc =
        fConnection ? sqlite3_prepare_v2(fConnection, utf8.c_str(), -1, &statement, nullptr) : SQLITE_CANTOPEN;
    if (rc != SQLITE_OK) {
        LogError(rc, GetLastErrorMessage(), sql);
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    cursor.SetSQL(sql);
    cursor.SetStatement(statement);
    return rc;
}

int SQLiteDB::StepLogged(SQLiteCursor& cursor, const SQLParams& params)
{
    sqlite3_stmt* statement = cursor.GetStatement();
    // The cursor has no statement after a failed PrepareLogged(), which has logged the reason, so
    // nothing is logged again.
    if (!statement)
        return SQLITE_MISUSE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    int rc = BindParams(statement, params);
    if (rc != SQLITE_OK) {
        LogError(rc, GetLastErrorMessage(), cursor.GetSQL());
        return rc;
    }
    rc = StepToEnd(statement, cursor.GetSQL(), false);
    // Ends the run at once, so the statement holds no lock while it waits for its next values.
    sqlite3_reset(statement);
    return rc;
}

void SQLiteDB::Query(const TXString& sql, SQLiteCursorProcessor& processor, const SQLParams& params)
{
    SQLiteCursor cursor;
    // A failure has been reported by then and leaves the cursor without a statement, so the result
    // is not looked at.
    Prepare(sql, cursor, params);
    cursor.ProcessRows(processor);
}

void SQLiteDB::QueryStrings(const TXString& sql, TXStringArray& values, const SQLParams& params)
{
    SQLiteStringArrayFiller filler(values);
    Query(sql, filler, params);
}

// The value is left untouched when there is no row, when the column is NULL and when the statement
// fails, so callers can preset a default. Errors are neither reported nor logged.
void SQLiteDB::QueryValue(const TXString& sql, TXString& value, const SQLParams& params)
{
    const std::string utf8 = ToUtf8(sql);
    sqlite3_stmt* statement = TakeStatement(utf8);
    if (statement && BindParams(statement, params) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW &&
        sqlite3_column_type(statement, 0) != SQLITE_NULL) {
        // The text must be converted before KeepStatement() resets the statement, as that ends the
        // life of SQLite's buffer.
        value = FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    KeepStatement(utf8, statement);
}

void SQLiteDB::HasRows(const TXString& sql, bool& hasRows, const SQLParams& params)
{
    const std::string utf8 = ToUtf8(sql);
    sqlite3_stmt* statement = TakeStatement(utf8);
    // A single step answers the question. A failing statement also gives false, without a report.
    hasRows = statement && BindParams(statement, params) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW;
    KeepStatement(utf8, statement);
}

sqlite3_stmt* SQLiteDB::TakeStatement(const std::string& utf8)
{
    if (!fConnection)
        return nullptr;
    if (const auto kept = fKeptStatements.find(utf8); kept != fKeptStatements.end()) {
        sqlite3_stmt* statement = kept->second;
        // Taken out of the map while in use, so a nested question with the same text prepares its
        // own statement and does not reset the one that is running.
        fKeptStatements.erase(kept);
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will live long.
    if (sqlite3_prepare_v3(fConnection, utf8.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

void SQLiteDB::KeepStatement(const std::string& utf8, sqlite3_stmt* statement)
{
    if (!statement)
        return;
    constexpr std::size_t kKeptStatementLimit = 256;
    // Reset at once: a kept statement holds no lock and no read transaction between questions.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Writing statements are not kept, nor are those beyond the limit. The insertion fails if a
    // nested question has already put back a statement with the same text; then this one is
    // finalized.
    if (!sqlite3_stmt_readonly(statement) || fKeptStatements.size() >= kKeptStatementLimit ||
        !fKeptStatements.emplace(utf8, statement).second)
        sqlite3_finalize(statement);
}

void SQLiteDB::FinalizeKeptStatements()
{
    for (auto& [sql, statement] : fKeptStatements)
        sqlite3_finalize(statement);
    fKeptStatements.clear();
}

bool SQLiteDB::TableExists(const TXString& name)
{
    const TableNameSpec spec(name);
    TXString master = "sqlite_master";
    if (!spec.GetPrefix().IsEmpty()) {
        // The prefix includes its dot: "datatracker." has 12 characters, and the first 11 are the
        // schema name. A schema name cannot be bound as a parameter, hence the check before it
        // enters the SQL text.
        const TXString schema = spec.GetPrefix().Left(spec.GetPrefix().GetLength() - 1);
        if (!IsValidSQLIdentifier(schema))
            return false;
        master = QuoteSQLIdentifier(schema) + ".sqlite_master";
    }
    // Set only during the counting pass of ImportTable(). The names are read once for each prefix
    // and do not follow tables created later, so the list must not be used while tables are being
    // made.
    if (fTableNames) {
        const auto [at, added] = fTableNames->try_emplace(spec.GetPrefix().bytes());
        std::vector<std::string>& names = at->second;
        if (added) {
            TXStringArray read;
            QueryStrings("SELECT name FROM " + master + " WHERE type = 'table'", read);
            for (const TXString& name : read)
                names.push_back(AsciiLower(name.bytes()));
            // The binary search below needs this order, over names already folded to lower case.
            std::sort(names.begin(), names.end());
        }
        // The same comparison as the query's: SQLite's names are one name whatever their letter case.
        return std::binary_search(names.begin(), names.end(), AsciiLower(spec.GetTable().bytes()));
    }
    bool found = false;
    HasRows("SELECT name FROM " + master + " WHERE type = 'table' AND name = ? COLLATE NOCASE", found,
            {spec.GetTable()});
    return found;
}

// Transactions and attached databases -----------------------------------------------------------

int SQLiteDB::Begin() { return Exec("BEGIN"); }
// Goes through Exec(), so in a quiet batch that has failed it commits nothing and returns the
// first failure; the caller then has to call Rollback(), which bypasses Exec().
int SQLiteDB::Commit() { return Exec("COMMIT"); }
int SQLiteDB::Rollback()
{
    // Also after a quiet batch's failure, which stops Exec.
    const int rc = fConnection ? sqlite3_exec(fConnection, "ROLLBACK", nullptr, nullptr, nullptr) : SQLITE_CANTOPEN;
    if (rc != SQLITE_OK)
        LogError(rc, GetLastErrorMessage(), "ROLLBACK");
    return rc;
}
// SQLite turns autocommit off from BEGIN, or an outermost savepoint, until the transaction ends,
// including when it ends one itself after an error.
bool SQLiteDB::InTransaction() const { return fConnection && !sqlite3_get_autocommit(fConnection); }

bool SQLiteDB::HasRunningStatement() const
{
    if (!fConnection)
        return false;
    // Goes through every statement of the connection, those of cursors included. Kept statements
    // have been reset and therefore do not count as running.
    for (sqlite3_stmt* s = sqlite3_next_stmt(fConnection, nullptr); s; s = sqlite3_next_stmt(fConnection, s))
        if (sqlite3_stmt_busy(s))
            return true;
    return false;
}

int SQLiteDB::Savepoint(const TXString& name)
{
    if (!IsValidSQLIdentifier(name)) {
        ReportError(SQLITE_ERROR, "invalid savepoint name", name);
        return SQLITE_ERROR;
    }
    // Outside a transaction this starts one, and releasing that outermost savepoint commits it.
    return Exec("SAVEPOINT " + QuoteSQLIdentifier(name));
}

int SQLiteDB::ReleaseSavepoint(const TXString& name)
{
    if (!IsValidSQLIdentifier(name)) {
        ReportError(SQLITE_ERROR, "invalid savepoint name", name);
        return SQLITE_ERROR;
    }
    return Exec("RELEASE SAVEPOINT " + QuoteSQLIdentifier(name));
}

int SQLiteDB::RollbackToSavepoint(const TXString& name)
{
    if (!IsValidSQLIdentifier(name) || !fConnection)
        return SQLITE_ERROR;
    const std::string quoted = ToUtf8(QuoteSQLIdentifier(name));
    // ROLLBACK TO undoes the changes but leaves the savepoint standing, so the RELEASE is needed
    // to remove it. Run directly, because Exec() would refuse it after a quiet failure.
    const std::string sql = "ROLLBACK TO SAVEPOINT " + quoted + "; RELEASE SAVEPOINT " + quoted;
    // SQLite calls the rollback hook for whole transactions, not for a return to a savepoint, so
    // the counters are raised here.
    ++gRollbacks;
    ++gCatalogueGeneration;
    // SQLite may have ended the whole transaction itself (a full disk): then there is no savepoint left.
    const int rc = sqlite3_exec(fConnection, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        LogError(rc, GetLastErrorMessage(), FromUtf8(sql.c_str()));
    return rc;
}

int SQLiteDB::Attach(const TXString& file, const TXString& schema)
{
    // An empty name keeps SQLite's private temporary database; a file name goes through the path layer
    // and is bound as it is on disk.
    return AttachName(file.IsEmpty() ? std::string() : NativePath::ToNative(file), file, schema);
}

int SQLiteDB::AttachReadOnly(const TXString& file, const TXString& schema)
{
    // A URI opens the file read-only; the characters that end or escape a URI path are escaped.
    std::string uri = "file:";
    for (const char ch : NativePath::ToNative(file)) {
        // "a?b.db" becomes "a%3Fb.db". The percent sign is escaped too, or a name containing "%41"
        // would be opened as one containing "A".
        if (ch == '?' || ch == '#' || ch == '%')
            uri += TXString::Formatted("%%%02X", static_cast<unsigned char>(ch)).c_str();
        else
            uri += ch;
    }
    // Also keeps SQLite from creating the file if it does not exist.
    uri += "?mode=ro";
    return AttachName(uri, file, schema);
}

int SQLiteDB::AttachName(const std::string& native, const TXString& file, const TXString& schema)
{
    // Built before the name is checked only so that the report can show it; it is not prepared
    // until the check has passed.
    const TXString sql = "ATTACH DATABASE ? AS " + QuoteSQLIdentifier(schema);
    if (!IsValidSQLIdentifier(schema)) {
        ReportError(SQLITE_ERROR, "invalid database name", sql);
        return SQLITE_ERROR;
    }
    const std::string utf8 = ToUtf8(sql);
    sqlite3_stmt* statement = nullptr;
    int rc = fConnection ? sqlite3_prepare_v2(fConnection, utf8.c_str(), -1, &statement, nullptr) : SQLITE_CANTOPEN;
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(statement, 1, native.data(), static_cast<int>(native.size()), SQLITE_TRANSIENT);
    // StepToEnd() reports its own failure, with the file name added since the SQL text shows just
    // a question mark. The other branch covers failed preparing and binding.
    if (rc == SQLITE_OK)
        rc = StepToEnd(statement, sql + " <" + file + ">", true);
    else
        ReportError(rc, GetLastErrorMessage(), sql);
    sqlite3_finalize(statement);
    return rc;
}

int SQLiteDB::Detach(const TXString& schema)
{
    if (!IsValidSQLIdentifier(schema)) {
        ReportError(SQLITE_ERROR, "invalid database name", schema);
        return SQLITE_ERROR;
    }
    return Exec("DETACH DATABASE " + QuoteSQLIdentifier(schema));
}

// Tables ----------------------------------------------------------------------------------------------

int SQLiteDB::DropTable(const TXString& name)
{
    const TXString quoted = QuoteSQLTableName(name);
    // An empty result means that the table or schema name was not a valid identifier.
    if (quoted.IsEmpty()) {
        ReportError(SQLITE_ERROR, "invalid table name", name);
        return SQLITE_ERROR;
    }
    return Exec("DROP TABLE IF EXISTS " + quoted);
}

void SQLiteDB::DropTables(const TXStringArray& names)
{
    // BEGIN does not nest: inside an open transaction it fails, and no table is dropped.
    if (Begin() != SQLITE_OK)
        return;
    bool failed = false;
    for (const TXString& name : names) {
        if (DropTable(name) != SQLITE_OK) {
            failed = true;
            break;
        }
    }
    // The tables go together or not at all.
    if (failed)
        Rollback();
    else
        Commit();
}

void SQLiteDB::RunDropTablesDialog()
{
    TXStringArray names;
    DropSQLTablesDialog dialog(&names);
    if (!dialog.Run() || names.IsEmpty())
        return;
    DropTables(names);
    // Creates the dropped tables anew and fills them, along with others that happen to be missing.
    ImportTables();
}

void SQLiteDB::DropAndRecreateTables(SQLTableList& tables)
{
    Begin();
    for (size_t i = 0; i < tables.GetCount(); ++i)
        tables.GetAt(i)->Drop();
    Commit();
    // Works from the program's own table list and not from the one passed in, so a dropped table
    // comes back only if it is on that list.
    ImportTables();
}

void SQLiteDB::ImportTables()
{
    if (CatalogueOnlyEdition == 1) {
        SQLShallowTablesList tables;
        for (size_t i = 0; i < tables.GetCount(); ++i) {
            SQLiteTable* table = tables.GetAt(i);
            // In this edition missing tables are only created from their specification; no data is
            // imported into them.
            if (!table->Exists()) {
                table->CreateFromSpec();
                table->AfterCreate();
            }
        }
        return;
    }
    SQLAllTablesList tables;
    ImportTable(tables);
}

void SQLiteDB::ImportTable(SQLTableList& tables)
{
    const size_t count = tables.GetCount();
    size_t missing = 0;
    {
        // Every start of a command asks this of every table: one read of the names, not a question each.
        std::unordered_map<std::string, std::vector<std::string>> names;
        // Clears the member when the block is left, also by an exception. It points to the local
        // map, and the creating pass below must ask the database afresh.
        struct Scope {
            std::unordered_map<std::string, std::vector<std::string>>*& at;
            ~Scope() { at = nullptr; }
        } scope{fTableNames = &names};
        for (size_t i = 0; i < count; ++i) {
            if (!tables.GetAt(i)->Exists())
                ++missing;
        }
    }
    // The usual case at a start: no progress window appears and nothing is written.
    if (missing == 0)
        return;
    // Only this import's errors are asked about: earlier ones were told by their own writers.
    const size_t logBefore = fLog.GetSize();

    VWProgressDialog progress;
    progress.SetCanCancel(false);
    progress.Open(GetDialogResourceString(kListTitles, kTitleCreatingDatabaseCache));
    progress.SetMeterMaximum(static_cast<int16_t>(missing));
    progress.SetTopText(TXString());
    progress.SetMiddleText(TXString());
    progress.SetBottomText(TXString());
    for (size_t k = 0; k < count; ++k) {
        SQLiteTable* table = tables.GetAt(k);
        LWLogger::Instance().AddFormatted("\tSQLiteDB::ImportTable() - %s", table->GetTableName().c_str());
        // Asked again without the name list, so a table that has come into being since the count
        // is not imported a second time.
        if (table->Exists())
            continue;
        // The text counts through the whole list, the meter only the missing tables: with 3
        // missing out of 40, the text may read "12/40" while the meter has 3 steps in all.
        progress.SetBottomText(TXString::Formatted("%d/%d", static_cast<int>(k), static_cast<int>(count)));
        progress.AdvanceMeterAndRefresh(1);
        table->CreateAndImport();
    }
    progress.Close();

    if (fLog.GetSize() > logBefore) {
        // Written before the question, so the file already holds these errors if the user chooses
        // to open it.
        fLog.WriteLogFile();
        const int answer = AskQuestionSimple(GetMessageString(kMsgImportErrors), GetControlString(kCtlOK),
                                             GetMessageString(kMsgErrorLogButton));
        if (answer == 0)
            OpenFileWithSystem(SQLiteLogger::GetLogFilePath());
    }
}

bool SQLiteDB::ImportFile(LWDatei& dataFile, const TableSpec& spec, uint32_t mode)
{
    // An incomplete specification is skipped and counts as success, without creating a table.
    if (!spec.IsComplete())
        return true;
    SQLiteTablePopulator populator(this, &spec, mode);
    populator.CreateTableAndIndexes();
    if (populator.HasFailed())
        return false;
    // The populator receives the file line by line and remembers a failure, which is asked for
    // afterwards.
    dataFile.ForEachLine(populator);
    return !populator.HasFailed();
}

bool SQLiteDB::CreateTable(const TableSpec& spec, uint32_t mode)
{
    if (!spec.IsComplete())
        return true;
    SQLiteTablePopulator populator(this, &spec, mode);
    populator.CreateTableAndIndexes();
    return !populator.HasFailed();
}

void SQLiteDB::LogImport(const TXString& tableName)
{
    ImportedTables table;
    table.AddEntry(tableName);
}

// Statement texts -----------------------------------------------------------------------------------

TXString SQLEscape(const TXString& value)
{
    // The exact text of two single quotes is returned unchanged. Otherwise each quote is doubled,
    // so 5' becomes 5''; the enclosing quotes are left to the caller.
    if (value.EqualExact("''"))
        return value;
    TXString escaped = value;
    escaped.ReplaceExact("'", "''");
    return escaped;
}

// Gives six decimals: 0.12345678 becomes 0.123457.
TXString SQLRealText(double value) { return TXString::Formatted("%f", value); }

TXString SQLIntText(long value) { return TXString::Formatted("%ld", value); }

bool IsValidSQLIdentifier(const TXString& name)
{
    if (name.IsEmpty())
        return false;
    for (size_t i = 0; i < name.GetLength(); ++i) {
        // Double quotes, dots, blanks and semicolons are refused, so an accepted name cannot end
        // its quoting early. A leading digit is allowed because the names are used in quotes.
        const uint8_t ch = name.GetByte(i);
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || ch >= 0x80;
        if (!ok)
            return false;
    }
    return true;
}

// Does not double quotes inside the name, so the name must have passed IsValidSQLIdentifier()
// before the result is run.
TXString QuoteSQLIdentifier(const TXString& name) { return "\"" + name + "\""; }

TXString QuoteSQLTableName(const TXString& name)
{
    const TableNameSpec spec(name);
    if (!IsValidSQLIdentifier(spec.GetTable()))
        return TXString();
    if (spec.GetPrefix().IsEmpty())
        return QuoteSQLIdentifier(spec.GetTable());
    const TXString schema = spec.GetPrefix().Left(spec.GetPrefix().GetLength() - 1);
    if (!IsValidSQLIdentifier(schema))
        return TXString();
    // Schema and table are quoted separately, as in "datatracker"."parts"; one pair around both
    // would make a single name with a dot in it.
    return QuoteSQLIdentifier(schema) + "." + QuoteSQLIdentifier(spec.GetTable());
}
