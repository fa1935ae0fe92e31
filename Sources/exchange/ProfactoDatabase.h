#pragma once
// The exchange database shared with the ERP: where its file lies, its preparation by the schema script,
// its attachment to the catalogue connection as "profacto", and every statement of the exchange. Values
// reach the statements as bound parameters; table names come from code only.

#include <vector>

#include "database/tables/SQLiteDB.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class SQLiteCursor;

class ProfactoDatabase {
public:
    virtual ~ProfactoDatabase() = default;

    // The folder from ProfactoDatabase.txt in the Dialogs folder; empty when the file cannot be read.
    static TXString GetDatabaseFolder();
    // Stores the folder in ProfactoDatabase.txt; it counts from the next connection on. False when the
    // file could not be written.
    static bool SetDatabaseFolder(const TXString& folder);
    // folder + "\" + "profacto lindwerk integration.db"; empty when no folder is set.
    static TXString GetDatabasePath();
    static TXString GetSchemaScriptPath();
    static bool DatabaseFileExists();
    // The file exists and is attached (a file that could not be read was told about and left detached).
    static bool Exists() { return DatabaseFileExists() && IsAttached(); }
    static bool IsAttached();
    // The ERP holds the shared file locked while it writes: statements wait this long for it.
    static constexpr int kLockWaitMilliseconds = 5000;
    // Why the attached file cannot serve as the exchange database (not a database, cut off, a page
    // damaged anywhere in it, or held locked past the wait: then busy is set); empty when it can.
    static TXString UnreadableReason(const TXString& path, bool& busy);
    // The damage the database's own check finds in the attached file (every page read, unless the file
    // is as it was at the last check that found none); empty when none. Busy as above.
    static TXString DamageOf(const TXString& path, bool& busy);
    // One alert for a failed exchange: what failed, and the database's own words.
    static void AlertFailure(const TXString& what, const TXString& why);
    // Runs the schema script in the exchange database when both paths are set and the script exists.
    static bool PrepareDatabaseFile();
    // The whole script text; false when it cannot be read.
    static bool ReadScriptFile(const TXString& path, TXString& script);
    static bool RunScript(const TXString& databasePath, const TXString& scriptPath);
    // Attaches the exchange database as "profacto" when a folder is set and its file exists.
    static void Attach();
    // Lets the catalogue connection prepare and attach the exchange database when it opens.
    static void RegisterWithCatalogueDatabase();

    // Message creators and types of the exchange protocol.
    static constexpr long kCreatorPackage = 0;
    static constexpr long kCreatorErp = 1;
    static constexpr long kMessageNewItems = 0;
    static constexpr long kMessageProjectUpdated = 5;
    static constexpr long kMessageCuttingListUpdated = 6;
    // The code that addresses all functional hardware item types (1000 to 1999).
    static constexpr long kItemTypeHardware = 1000;
    static constexpr long kItemTypeHardwareLast = 1999;

    static int Exec(const TXString& sql, const SQLParams& params = {});
    static int Savepoint(const TXString& name);
    static int ReleaseSavepoint(const TXString& name);

    // Texts for statement texts written to the SQL log; values themselves are bound.
    static TXString Escape(const TXString& text);
    static TXString RealText(double value);
    static TXString IntText(long value);

    // Messages. The ERP's messages (creator 1) are the only ones the package reads and marks.
    static void InsertMessage(const TXString& projectNumber, const TXString& positionNumber, long messageType);
    static void DeleteUnprocessedMessages(const TXString& projectNumber, const TXString& positionNumber,
                                          long messageType);
    static bool HasUnprocessedMessages(long messageType);
    static void MarkMessagesProcessed(long messageType);
    static TXString MessageComment(long messageType, const TXString& projectNumber);
    // The largest stored messid plus one; 1 for an empty table or a failing query.
    static long NextMessageId();

    // Items: the condition holds "?" for the bound type values, given in `values`.
    static TXString ItemTypeCondition(long itemType);
    static void ItemTypeValues(long itemType, SQLParams& values);
    // Every column of the item rows of the type, the row's rowid last.
    static void SelectItems(long itemType, SQLiteCursor& cursor);
    // Only the rows given: items the ERP adds meanwhile, and items that did not land, stay.
    static constexpr size_t kRowsPerDelete = 500;
    static void DeleteItemRows(const std::vector<long long>& rowids);

    // Projects and positions. A position number is stored, looked up and updated in its point form.
    static bool ProjectExists(const TXString& projectNumber, const TXString& unitUuid, const TXString& table);
    static bool PositionExists(const TXString& projectNumber, const TXString& positionNumber);
    static void InsertPosition(const TXString& projectNumber, const TXString& description,
                               const TXString& positionNumber, const TXString& quantity);
    static void UpdatePosition(const TXString& projectNumber, const TXString& description,
                               const TXString& positionNumber, const TXString& quantity);
    static TXString CommaToPoint(const TXString& text);
    // The one form every exchange table holds a position number in: its point form ("2,50" as "2.50").
    static TXString StoredPositionNumber(const TXString& positionNumber) { return CommaToPoint(positionNumber); }
    // Comma to point, the leading number (0 without one), written back with "%g": "1,50" gives "1.5".
    static TXString NormalizeNumber(const TXString& text);

    // Per-unit rows of the tables "Parts", "Objects" and "Coverings".
    static constexpr size_t kUuidsPerDelete = 500;
    static void DeleteByUnitUuids(const TXString& table, const TXStringArray& uuids);
    static void DeleteParts(const TXStringArray& uuids) { DeleteByUnitUuids("Parts", uuids); }
    static void DeleteObjects(const TXStringArray& uuids) { DeleteByUnitUuids("Objects", uuids); }
    static void DeleteCoverings(const TXStringArray& uuids) { DeleteByUnitUuids("Coverings", uuids); }
    // Deletes the rows of units the data tracker no longer knows, only within projects it records.
    static void DeleteOrphanedRows(const TXString& table);
    static void SelectOrphanedUnitUuids(const TXString& table, TXStringArray& uuids);
    static void SelectProjectUnitUuids(const TXString& projectNumber, const TXString& table, TXStringArray& uuids);
    static void SelectProjectNumbers(const TXString& table, TXStringArray& numbers);
};
