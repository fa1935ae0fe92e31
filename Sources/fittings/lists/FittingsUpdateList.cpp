/*
 * Compares the build recorded by the last renewal with the installed one and, when the recorded
 * one is earlier, drops the listed tables, imports them again and replays the backups, in that
 * order. The recorded build is written last, so an early return on a busy database or a failed
 * drop leaves it as it was and the next run starts over. Dates are compared by their numeric
 * parts, not as text.
 */
#include "fittings/lists/FittingsUpdateList.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/files/VirtualLineFile.h"
#include "database/tables/KeyValueStore.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteTable.h"
#include "dialogs/VersionInfoDialog.h"

namespace {

// Null until a replay is registered; Run then imports without replaying.
void (*gReplayBackups)() = nullptr;

struct BuildDate {
    long year = 0, month = 0, day = 0, number = 0;
};

// The digits of text from first for count characters; 0 unless they are all digits.
long Part(const std::string& text, size_t first, size_t count)
{
    // A part that is cut short counts 0 as a whole: "2024-1" has one character where the month
    // needs two, so its month is 0, not 1.
    if (text.size() < first + count)
        return 0;
    long value = 0;
    for (size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

BuildDate ReadBuildDate(const TXString& text)
{
    const std::string s = text.bytes();
    BuildDate d;
    d.year = Part(s, 0, 4);
    // The hyphen at index 4 decides the layout. Read by the compact positions, "-0" would stand
    // where the month is expected and give 0.
    if (s.size() > 4 && s[4] == '-') {
        d.month = Part(s, 5, 2);
        d.day = Part(s, 8, 2);
        return d;
    }
    d.month = Part(s, 4, 2);
    d.day = Part(s, 6, 2);
    d.number = Part(s, 9, 4);
    return d;
}

class UpdateListFile : public VirtualLineFile {
public:
    using VirtualLineFile::VirtualLineFile;
    bool IsComment(const TXString& line) override { return line.IsEmpty() || line.bytes()[0] == '#'; }
};

void Log(const TXString& text) { LWLogger::Instance().AddMessage("Fittings catalogue update: " + text); }

// Drops the catalogue's tables among the names in one transaction; false when it did not commit. The
// failures go to the database log, not to the user: the next command tries again.
bool DropTables(const TXStringArray& names)
{
    SQLiteDB* db = SQLiteDB::Instance();
    if (db->ExecLoggedSimple("BEGIN") != 0) {
        Log("no transaction; the tables stay for the next command");
        return false;
    }
    for (size_t i = 0; i < names.GetSize(); ++i) {
        const TXString& name = names.GetAt(i);
        // The table object is made only to test the name and is freed at once. A name that makes
        // none is skipped without failing the transaction, so a line of the list cannot drop other
        // tables.
        if (!std::unique_ptr<SQLiteTable>(MakeSQLTable(name))) {
            Log("not a catalogue table, skipped: " + name);
            continue;
        }
        // One failed drop undoes the earlier ones: when the third of three names fails, the first
        // two tables are back after the rollback.
        if (db->ExecLoggedSimple("DROP TABLE IF EXISTS " + QuoteSQLIdentifier(name)) != 0) {
            db->ExecLoggedSimple("ROLLBACK");
            Log("dropping " + name + " failed; the tables stay for the next command");
            return false;
        }
    }
    if (db->ExecLoggedSimple("COMMIT") != 0) {
        db->ExecLoggedSimple("ROLLBACK");
        Log("the drops did not commit; the tables stay for the next command");
        return false;
    }
    return true;
}

}  // namespace

bool IsEarlierBuildDate(const TXString& a, const TXString& b)
{
    const BuildDate x = ReadBuildDate(a), y = ReadBuildDate(b);
    // The first part that differs decides. On the same day number 3 is earlier than number 12, as
    // both are compared as numbers.
    if (x.year != y.year)
        return x.year < y.year;
    if (x.month != y.month)
        return x.month < y.month;
    if (x.day != y.day)
        return x.day < y.day;
    return x.number < y.number;
}

TXStringArray ReadFittingsUpdateList(const TXString& path)
{
    UpdateListFile file(path);
    if (!file.Load())
        return TXStringArray();
    return file.GetLines();
}

void SetFunctionalHardwareBackupReplay(void (*replay)()) { gReplayBackups = replay; }

void FittingsUpdateList::Run()
{
    const TXString handled = GetFittingsUpdate();
    const TXString current = GetResourceBuildDate();
    if (!IsEarlierBuildDate(handled, current))
        return;
    const TXStringArray names = ReadFittingsUpdateList(GetFittingsFilePath(kListFile));
    // Inside another command's transaction or query the tables cannot be dropped; the next command does it.
    SQLiteDB* db = SQLiteDB::Instance();
    // Returns without recording the build, so the renewal stays due.
    if (names.GetSize() > 0 && (db->InTransaction() || db->HasRunningStatement()))
        return;
    if (names.GetSize() > 0) {
        if (!DropTables(names))
            return;
        // The import follows the commit, and the replay follows the import because the backups go
        // into the fresh tables.
        SQLiteDB::Instance()->ImportTables();
        if (gReplayBackups)
            gReplayBackups();
    }
    // Also reached with an empty or missing list, so that such a build is not looked at again.
    SetFittingsUpdate(current);
}
