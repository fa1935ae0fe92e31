#pragma once
// The one connection of the library to its catalogue database, with the SQL error log.
// Statement texts are host text (cp1252); they reach SQLite as UTF-8 and results come back as cp1252.
// Values reach statements as bound parameters ("?" placeholders), never as literals built from data.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/settings/Singleton.h"
#include "sdk/TXString.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/TXStringArray.h"

struct sqlite3;
struct sqlite3_stmt;
class SQLiteCursor;
class SQLiteCursorProcessor;
class SQLiteTable;
class SQLTableList;
class LWDatei;
struct TableSpec;

// The edition is a build option (LW_CATALOGUE_ONLY_EDITION); the full edition is the default.
#ifdef LW_CATALOGUE_ONLY_EDITION
inline constexpr int CatalogueOnlyEdition = 1;
#else
inline constexpr int CatalogueOnlyEdition = 0;
#endif

// One bound value of a statement: NULL, text (host text, bound as UTF-8), real or integer.
struct SQLValue {
    enum class Kind { Null, Text, Real, Integer };
    Kind kind = Kind::Null;
    TXString text;
    double real = 0.0;
    long long integer = 0;

    SQLValue() = default;
    SQLValue(const TXString& value) : kind(Kind::Text), text(value) {}
    SQLValue(const char* value) : kind(Kind::Text), text(value) {}
    SQLValue(double value) : kind(Kind::Real), real(value) {}
    SQLValue(int value) : kind(Kind::Integer), integer(value) {}
    SQLValue(long value) : kind(Kind::Integer), integer(value) {}
    SQLValue(long long value) : kind(Kind::Integer), integer(value) {}
};
using SQLParams = std::vector<SQLValue>;

// SQL error lines collected since the log file was last written.
class SQLiteLogger : public LWTXStringArray {
public:
    virtual ~SQLiteLogger() = default;
    // Replaces LWSQLiteLog.txt with the collected lines (CR LF each) and empties the log; an empty log
    // writes nothing. Answers false when the file could not be written (the lines are then kept).
    bool WriteLogFile();
    static TXString GetLogFilePath();
    // "SQL error <code>: message / statement".
    static TXString FormatLine(int code, const TXString& message, const TXString& sql);
};

class SQLiteDB : public Singleton {
public:
    // The connection, created, opened, attached and imported on first use.
    static SQLiteDB* Instance();
    // The connection, only created and opened on first use (no attach, no start-up import).
    static SQLiteDB* CreateAndOpen();
    // The connection, opened on the data folder as it is stored now, without the folder check, attach
    // or start-up import; used inside the folder check itself (which must not start again).
    static SQLiteDB* OpenDirect();
    // The live connection or null; creates nothing.
    static SQLiteDB* Existing() { return sInstance; }
    // Goes up with every change of the catalogue's rows or tables seen by this process, its own through
    // any connection (but the shop feed's time and texts) and another program's between and during them.
    static uint64_t CatalogueGeneration();
    // Goes up with every rollback of a transaction or savepoint, also of one a closing connection ends.
    static uint64_t Rollbacks();
    // Closes the connection now (unregisters and deletes it); the next use opens it anew.
    static void Release();
    // "plankett.db" in the catalogue-only edition, else "lindwerk.db".
    static TXString GetDatabaseFileName();

    ~SQLiteDB() override;
    void ClearInstance() override { sInstance = nullptr; }

    // Statements. Exec reports failures (alert, SQL log, run log); the Logged forms only log.
    int Exec(const TXString& sql, const SQLParams& params = {});
    int ExecLogged(const TXString& sql, int& code, TXString& message, const SQLParams& params = {});
    int ExecLoggedSimple(const TXString& sql, const SQLParams& params = {});
    // Exactly one statement, reported like Exec: text after it other than blanks and ";" is refused
    // (SQLITE_ERROR, nothing run), so a caller's text cannot chain statements.
    int ExecOneStatement(const TXString& sql);
    // Prepares one statement into the cursor (its previous statement is finalized) and binds the values;
    // a cursor that keeps its statement and holds the same text already runs that statement again.
    int Prepare(const TXString& sql, SQLiteCursor& cursor, const SQLParams& params = {});
    // As Prepare, but a failure only goes to the SQL log.
    int PrepareLogged(const TXString& sql, SQLiteCursor& cursor);
    // Resets a prepared statement, binds the values and steps it to its end; failures only go to the SQL
    // log. Used for statements that run once per line of an import.
    int StepLogged(SQLiteCursor& cursor, const SQLParams& params);
    void Query(const TXString& sql, SQLiteCursorProcessor& processor, const SQLParams& params = {});
    void QueryStrings(const TXString& sql, TXStringArray& values, const SQLParams& params = {});
    // Column 0 of the first row; the text is left as it was without a row or for NULL. Silent.
    void QueryValue(const TXString& sql, TXString& value, const SQLParams& params = {});
    // Whether the statement yields a row. Silent: a failing statement yields none.
    void HasRows(const TXString& sql, bool& hasRows, const SQLParams& params = {});
    // The name may carry a schema prefix ("lastversiondb.boards"). Silent.
    bool TableExists(const TXString& name);

    // Transactions and attached databases.
    int Begin();
    int Commit();
    // Undoes the open transaction; used only when an import cannot be completed, so that the tables
    // stay as they were.
    int Rollback();
    bool InTransaction() const;
    // True while a statement of the connection is being stepped (a query walked by a caller up the stack).
    bool HasRunningStatement() const;
    int Savepoint(const TXString& name);
    int ReleaseSavepoint(const TXString& name);
    // Undoes the work since the savepoint and releases it; runs after a quiet batch's failure too.
    int RollbackToSavepoint(const TXString& name);
    // An empty file name attaches a temporary database.
    int Attach(const TXString& file, const TXString& schema);
    // A file named as it is on disk (no path conversion).
    int AttachNative(const std::string& native, const TXString& schema) { return AttachName(native, TXString(native), schema); }
    // Attaches an existing file for reading only (a URI with mode=ro): nothing is created or changed there.
    int AttachReadOnly(const TXString& file, const TXString& schema);
    int Detach(const TXString& schema);

    // Tables.
    int DropTable(const TXString& name);
    void DropTables(const TXStringArray& names);
    void DropAndRecreateTables(SQLTableList& tables);
    // The start-up import over the table list of the edition (SQLShallowTablesList in the catalogue-only
    // edition, else SQLAllTablesList).
    void ImportTables();
    // Runs the drop-tables dialog; drops the chosen tables in one transaction, then runs the start-up
    // import, which builds them anew.
    void RunDropTablesDialog();
    // The start-up import of the full edition over the given list: missing tables are created and
    // imported; errors are written to the log file and the user is told.
    void ImportTable(SQLTableList& tables);
    // Creates the table of a complete spec and fills it from a tab-separated data file (mode 0 insert,
    // 1 update, 2 update or insert, 3 insert if missing, 4 delete). Answers false when the import had to
    // stop (the database refused to go on: locked, read-only, full, corrupt); the caller then rolls back.
    bool ImportFile(LWDatei& dataFile, const TableSpec& spec, uint32_t mode);
    // Creates the table and its indexes only.
    bool CreateTable(const TableSpec& spec, uint32_t mode);
    void LogImport(const TXString& tableName);

    // The exchange database is a later subsystem: it registers how its file is prepared (before the
    // catalogue connection opens) and how it is attached (after). Without them nothing is attached.
    struct AttachedDatabase {
        bool (*prepareFile)() = nullptr;
        void (*attach)() = nullptr;
    };
    static void SetAttachedDatabase(AttachedDatabase hooks);

    // Errors: alert + SQL log + run log.
    void ReportError(int code, const TXString& message, const TXString& sql);
    // Errors reported so far on this connection: a writer that must not half-write compares it before
    // and after its statements.
    size_t ReportedErrorCount() const { return fReportedErrors; }

    // While one lives, a failing statement is logged and counted but shows no alert, and Exec runs no
    // statement after the first failure (Rollback still runs): a bulk writer stops there, undoes its
    // work and tells the user once itself, in words of its own. They nest.
    class QuietErrors {
    public:
        explicit QuietErrors(SQLiteDB& db);
        ~QuietErrors();
        QuietErrors(const QuietErrors&) = delete;
        QuietErrors& operator=(const QuietErrors&) = delete;
        // Whether a statement failed since this one was made; the first failure's code and message.
        bool Failed() const { return fDb.fReportedErrors != fErrorsBefore; }
        int FirstCode() const { return fDb.fQuietCode; }
        const TXString& FirstMessage() const { return fDb.fQuietMessage; }

    private:
        SQLiteDB& fDb;
        size_t fErrorsBefore;
        int fCodeBefore;
        TXString fMessageBefore;
    };

    // How long a statement waits for a lock another program holds before it fails (0: not at all).
    void SetBusyTimeout(int milliseconds);
    // SQL log only.
    void LogError(int code, const TXString& message, const TXString& sql);

    SQLiteLogger& GetLog() { return fLog; }
    const TXString& GetPath() const { return fPath; }
    sqlite3* GetHandle() const { return fConnection; }
    // SQLite's last error message of the connection, as host text.
    TXString GetLastErrorMessage() const;

private:
    explicit SQLiteDB(const TXString& path);
    static SQLiteDB* Create();
    static bool CheckFoldersFirst();
    void Open();
    int StepToEnd(void* statement, const TXString& sql, bool report);
    int AttachName(const std::string& name, const TXString& file, const TXString& schema);
    int64_t DataVersion() const;
    int64_t fDataVersionAtOpen = -1;
    // Read-only one-row questions asked again and again (a catalogue value by id, whether a table exists)
    // keep their prepared statement for the connection's life: parsing costs more than the look-up. A
    // statement in use is taken out of the keeping, so a question asked inside another prepares its own.
    sqlite3_stmt* TakeStatement(const std::string& utf8);
    void KeepStatement(const std::string& utf8, sqlite3_stmt* statement);
    void FinalizeKeptStatements();

    sqlite3* fConnection = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> fKeptStatements;
    // While the start-up import counts its missing tables: the table names of each schema, read once.
    std::unordered_map<std::string, std::vector<std::string>>* fTableNames = nullptr;
    TXString fPath;
    SQLiteLogger fLog;
    size_t fReportedErrors = 0;
    int fQuietDepth = 0;
    int fQuietCode = 0;
    TXString fQuietMessage;

    static SQLiteDB* sInstance;
};

// Errors that stop a bulk write: the database cannot take more statements now (locked, read-only,
// out of space, I/O failure, corrupt). A row that breaks a constraint is not one of them.
bool IsFatalSQLiteError(int code);

// Statement text helpers.
TXString SQLEscape(const TXString& value);
TXString SQLRealText(double value);
TXString SQLIntText(long value);
// Identifiers that come from files: letters, digits, "_" and characters beyond ASCII; not empty.
bool IsValidSQLIdentifier(const TXString& name);
// The identifier in double quotes (valid identifiers hold no quote).
TXString QuoteSQLIdentifier(const TXString& name);
// A table name with an optional schema prefix, each part quoted; empty when a part is not valid.
TXString QuoteSQLTableName(const TXString& name);
