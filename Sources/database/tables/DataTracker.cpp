#include "database/tables/DataTracker.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/Singleton.h"
#include "database/tables/CatalogueReadRun.h"
#include "database/tables/DataTrackerEnvironment.h"
#include "database/tables/DataTrackerKeptFile.h"
#include "database/tables/OrConditions.h"
#include "database/tables/SQLiteDB.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/CharSets.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/NativePath.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTraversal.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

struct ObjectValues;

// The tracker's rows outlive the connection that wrote them when the host can prove an object unchanged
// (a digest of its stored values): a pass over the drawing then writes only the objects that changed
// since, where each command run used to write every object anew. The rows lie in a file of the temporary
// folder of their own process. Only a pass may take rows of an earlier connection: any other first use
// of a new connection finds the tracker empty, as a fresh temporary database would be.
struct KeptRows {
    std::string file;  // native path; empty while nothing is kept
    bool made = false;  // the file was made anew by this process
    // The connection's rows of earlier runs that it must not see are gone (its first read or pass).
    bool settled = false;
    // What the rows are made from besides their objects, as this connection found it.
    uint64_t environment = 0;
    bool hasEnvironment = false;
    struct Entry {
        std::string identifier;  // as written
        MCObjectHandle object = nullptr;
        uint64_t digest = 0;
        uint64_t environment = 0;
        uint64_t links = 0;  // the drawing's unit links when the rows were written
        std::shared_ptr<const ObjectValues> values = {};  // the rows as a list reads them, once read
        bool valuesRead = false;  // by the current connection
    };
    // Rows that are exactly what the object's writer makes of it as the digest shows it, by folded identifier.
    std::unordered_map<std::string, Entry> entries;
    // Identifiers (as written) whose rows no entry vouches for.
    std::unordered_set<std::string> stray;
    // Identifiers written by the current connection: rows of earlier runs under them are gone.
    std::unordered_set<std::string> fresh;
    std::string lastTouched;
    // When each object's rows came to be in this connection, as a tracker of this run alone would have
    // written them one after the other (its objects are listed in that order).
    std::unordered_map<std::string, uint64_t> sequence;
    uint64_t written = 0;
    uint64_t rollbacks = 0;  // SQLiteDB::Rollbacks() as the entries know the rows
    ~KeptRows()
    {
        if (!file.empty())
            std::remove(file.c_str());
    }
};
KeptRows& Kept()
{
    static KeptRows kept;
    return kept;
}

std::string FoldedIdentifier(TXString text) { return text.MakeUpper().bytes(); }

// The file the rows are kept in: none when the host cannot tell an unchanged object.
std::string KeptRowsFile()
{
    uint64_t unused = 0;
    if (!Host().Traversal().ContentDigest(nullptr, unused))
        return {};
    const std::string& temp = Host().Environment().tempFolder;
    if (temp.empty())
        return {};
    return DataTrackerKeptRowsFile(temp);
}

}  // namespace

void AttachDataTracker()
{
    SQLiteDB* db = SQLiteDB::Instance();
    KeptRows& kept = Kept();
    const std::string file = KeptRowsFile();
    if (file != kept.file || !kept.made) {
        // A file left by an earlier process of the same number holds nothing of ours.
        if (!kept.file.empty())
            std::remove(kept.file.c_str());
        if (!file.empty())
            std::remove(file.c_str());
        kept.file = file;
        kept.made = !file.empty();
        kept.entries.clear();
        kept.stray.clear();
    }
    kept.hasEnvironment = false;
    // The values read for the lists stay for the next run only if the last one read them too: a run of
    // lists shares them, and the commands after it get their memory back.
    for (auto& [folded, entry] : kept.entries) {
        if (!entry.valuesRead)
            entry.values.reset();
        entry.valuesRead = false;
    }
    // A new connection: every row it finds is of an earlier run.
    kept.settled = false;
    kept.fresh.clear();
    kept.sequence.clear();
    kept.lastTouched.clear();
    LWLogger::Instance().AddMessage("Attaching '' as datatracker");
    if (file.empty())
        db->Attach(TXString(), "datatracker");
    else
        db->AttachNative(file, "datatracker");
    db->Exec("CREATE TABLE IF NOT EXISTS datatracker.datatrackertable (uuid TEXT NOT NULL, subindex INTEGER NOT NULL, "
             "key TEXT NOT NULL, value)");
    // A rollback, or a connection closed amid an update, may have left rows that no entry knows of.
    if (!file.empty() && kept.rollbacks != SQLiteDB::Rollbacks()) {
        kept.rollbacks = SQLiteDB::Rollbacks();
        kept.entries.clear();
        kept.stray.clear();
        db->Exec("DELETE FROM datatracker.datatrackertable");
    }
    db->Exec("CREATE UNIQUE INDEX IF NOT EXISTS datatracker.datatrackertable_index ON datatrackertable(uuid, "
             "subindex, key)");
    // Its journals in memory: each update's savepoint and each multi-row insert keep the pages they change
    // to undo them, in a file they would be written out for every cabinet. The rows are rebuilt from the
    // drawing whenever they are lost, so a file of its own needs no sync either.
    db->Exec("PRAGMA datatracker.journal_mode = MEMORY");
    if (!file.empty())
        db->Exec("PRAGMA datatracker.synchronous = OFF");
}

namespace {

constexpr size_t kIdentifiersPerCondition = 500;
const char* const kTable = "datatracker.datatrackertable";
const char* const kKeyDocumentId = "part_documentid";

const char* const kPluginCabinet = "LW KM PIO";
const char* const kPluginWorktop = "LW Worktop";
const char* const kPluginFrame = "LW Frame";
const char* const kPluginCustomPart = "LW Custom Part";

void SettleForRead(SQLiteDB& db);

// The connection for a write: the writer says which objects it touches (TouchKept).
SQLiteDB& WriteConnection() { return *SQLiteDB::Instance(); }

// The connection for a read: it sees what a tracker of this run alone would hold.
SQLiteDB& Connection()
{
    SQLiteDB& db = *SQLiteDB::Instance();
    SettleForRead(db);
    return db;
}

// The text as the statements bind it (UTF-8).
std::string BoundText(const TXString& text)
{
    const std::string& bytes = text.bytes();
    for (unsigned char c : bytes)
        if (c >= 0x80)
            return charsets::Cp1252ToUtf8(text.view());
    return bytes;
}

// The statements that run once per value, kept prepared for as long as their connection lives (the
// singleton dies with the command run's connection; a new connection prepares them anew).
class TrackerStatements : public Singleton {
public:
    enum Id { kInsert, kInsertFew, kInsertMany, kValue, kObjectValues, kStatementCount };
    // Rows per statement of kInsertFew and kInsertMany.
    static constexpr size_t kFewRows = 8;
    static constexpr size_t kManyRows = 64;

    static TrackerStatements& Instance()
    {
        if (!sInstance)
            sInstance = new TrackerStatements;
        return *sInstance;
    }
    void ClearInstance() override { sInstance = nullptr; }
    static TrackerStatements* Existing() { return sInstance; }
    // Writes the rows held back, if any (makes neither the statements nor a connection).
    static void WriteHeld()
    {
        if (sInstance && !sInstance->fHeld.empty())
            sInstance->Flush(WriteConnection());
    }

    // Reset (its callers bind every parameter anew); null when it could not be prepared (the connection
    // reported it).
    sqlite3_stmt* Get(SQLiteDB& db, Id id)
    {
        if (db.GetHandle() != fConnection) {
            for (auto& cursor : fCursors)
                cursor.reset();
            // Rows held for another connection went with its temporary database.
            fHeld.clear();
            fUpdating.clear();
            fUpdateDepth = 0;
            fConnection = db.GetHandle();
        }
        std::unique_ptr<SQLiteCursor>& cursor = fCursors[id];
        if (!cursor) {
            auto fresh = std::make_unique<SQLiteCursor>();
            if (db.Prepare(Text(id), *fresh) != SQLITE_OK || !fresh->HasStatement())
                return nullptr;
            cursor = std::move(fresh);
        }
        sqlite3_stmt* statement = cursor->GetStatement();
        sqlite3_reset(statement);
        return statement;
    }

    static const char* Text(Id id)
    {
        static const std::string few = InsertText(kFewRows), many = InsertText(kManyRows);
        switch (id) {
        case kInsert: return "INSERT INTO datatracker.datatrackertable (uuid, subindex, key, value) VALUES (?, ?, ?, ?)";
        case kInsertFew: return few.c_str();
        case kInsertMany: return many.c_str();
        case kValue:
            return "SELECT value FROM datatracker.datatrackertable WHERE uuid = ? AND subindex = ? AND key = ?";
        case kObjectValues:
            return "SELECT subindex, key, value FROM datatracker.datatrackertable WHERE uuid = ?";
        default: return "";
        }
    }

    // ---- rows held back for multi-row inserts ----
    // One statement per row cost more than the row itself. Only a row that cannot collide is held: one of
    // an object whose rows the open update removed, under a subindex and key the update has not written
    // yet, so the insert does what a statement of its own would. Every other row, and every read or
    // delete of the tracker, writes what is held first, in the order it was given.
    struct Row {
        std::string identifier, key, value;  // as bound (UTF-8)
        int32_t subindex = 0;
    };
    // An update removed these objects' rows (a new update of one of them starts its keys anew).
    void UpdateBegun(SQLiteDB& db, const TXStringArray& identifiers)
    {
        Get(db, kInsert);  // forgets the rows of another connection
        ++fUpdateDepth;
        for (const TXString& identifier : identifiers)
            fUpdating[BoundText(identifier)].clear();
    }
    void UpdateEnded()
    {
        if (fUpdateDepth > 0 && --fUpdateDepth == 0)
            fUpdating.clear();
    }
    void RowsDeleted(const TXStringArray& identifiers)
    {
        for (const TXString& identifier : identifiers)
            if (const auto it = fUpdating.find(BoundText(identifier)); it != fUpdating.end())
                it->second.clear();
    }
    // True when the row is held (written later by Flush).
    bool Hold(SQLiteDB& db, Row& row)
    {
        if (db.GetHandle() != fConnection)
            return false;
        const auto updating = fUpdating.find(row.identifier);
        if (updating == fUpdating.end())
            return false;
        std::string written = std::to_string(row.subindex);
        written += '\x1f';
        written += row.key;
        if (!updating->second.insert(std::move(written)).second)
            return false;
        fHeld.push_back(std::move(row));
        if (fHeld.size() >= kManyRows)
            Flush(db);
        return true;
    }
    void Flush(SQLiteDB& db)
    {
        if (fHeld.empty())
            return;
        std::vector<Row> rows;
        std::swap(rows, fHeld);
        if (db.GetHandle() != fConnection)
            return;
        size_t next = 0;
        for (const auto& [id, count] : {std::pair{kInsertMany, kManyRows}, std::pair{kInsertFew, kFewRows}})
            for (; rows.size() - next >= count; next += count)
                if (!InsertTogether(db, id, rows.data() + next, count))
                    InsertEach(db, rows.data() + next, count);
        InsertEach(db, rows.data() + next, rows.size() - next);
    }
    // One row in a statement of its own; the connection reports a failure.
    bool InsertOne(SQLiteDB& db, const Row& row)
    {
        sqlite3_stmt* statement = Get(db, kInsert);
        if (!statement)
            return false;
        Bind(statement, 0, row);
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE)
            db.ReportError(rc, db.GetLastErrorMessage(), Text(kInsert));
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    }

private:
    TrackerStatements() { RegisterSingleton(this); }

    static std::string InsertText(size_t rows)
    {
        std::string text = "INSERT INTO datatracker.datatrackertable (uuid, subindex, key, value) VALUES (?, ?, ?, ?)";
        for (size_t i = 1; i < rows; ++i)
            text += ", (?, ?, ?, ?)";
        return text;
    }
    // Bound without a copy: the row outlives the step, and every step binds all parameters anew.
    static void Bind(sqlite3_stmt* statement, int first, const Row& row)
    {
        sqlite3_bind_text(statement, first + 1, row.identifier.data(), int(row.identifier.size()), SQLITE_STATIC);
        sqlite3_bind_int(statement, first + 2, row.subindex);
        sqlite3_bind_text(statement, first + 3, row.key.data(), int(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_text(statement, first + 4, row.value.data(), int(row.value.size()), SQLITE_STATIC);
    }
    // All rows or (a failed statement changes nothing) none: then false, unreported.
    bool InsertTogether(SQLiteDB& db, Id id, const Row* rows, size_t count)
    {
        sqlite3_stmt* statement = Get(db, id);
        if (!statement)
            return false;
        for (size_t i = 0; i < count; ++i)
            Bind(statement, int(4 * i), rows[i]);
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    }
    void InsertEach(SQLiteDB& db, const Row* rows, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            InsertOne(db, rows[i]);
    }

    std::vector<Row> fHeld;
    std::unordered_map<std::string, std::unordered_set<std::string>> fUpdating;  // subindex and key written
    int fUpdateDepth = 0;
    sqlite3* fConnection = nullptr;
    std::array<std::unique_ptr<SQLiteCursor>, kStatementCount> fCursors;
    static TrackerStatements* sInstance;
};

TrackerStatements* TrackerStatements::sInstance = nullptr;

void BindText(sqlite3_stmt* statement, int index, const TXString& text)
{
    const std::string& bytes = text.bytes();
    bool ascii = true;
    for (unsigned char c : bytes)
        ascii = ascii && c < 0x80;
    if (ascii) {
        sqlite3_bind_text(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    } else {
        const std::string utf8 = charsets::Cp1252ToUtf8(text.view());
        sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
}


// The conditions of up to 500 identifiers each over the uuid column.
std::vector<SQLCondition> IdentifierConditions(const TXStringArray& identifiers)
{
    std::vector<SQLCondition> conditions;
    BuildOrConditions(conditions, identifiers, "uuid", kIdentifiersPerCondition);
    return conditions;
}

TXStringArray OneElement(const TXString& identifier)
{
    TXStringArray array;
    array.Append(identifier);
    return array;
}

// An update begun while a plug-in object regenerates writes rows of what that regeneration builds (a
// frame rebuilt with its cabinet), which the rows waiting for others do not touch: they wait for the
// next read. Written here, a drawing reset object by object would write the cabinet reset before, with
// a walk of the whole drawing for its linked parts, once per object.
void FlushBeforeUpdate()
{
    if (!Host().PluginObjects().CurrentPluginObject())
        FlushDeferredTrackerUpdates();
}

}  // namespace

namespace {

bool DigestOf(MCObjectHandle object, uint64_t& digest) { return object && Host().Traversal().ContentDigest(object, digest); }

void DeleteRowsOf(SQLiteDB& db, const std::string& identifier)
{
    Kept().sequence.erase(identifier);
    TrackerStatements::WriteHeld();
    db.Exec(TXString("DELETE FROM ") + kTable + " WHERE uuid = ?", {TXString(charsets::Utf8ToCp1252(identifier))});
}

// The rows of earlier runs that no object of this run wrote, and the entries with them; with `entries`
// false only the rows no entry vouches for.
void DropEarlierRows(SQLiteDB& db, bool entries)
{
    KeptRows& kept = Kept();
    // Nothing written yet by this connection: every row is of an earlier run.
    if (entries && kept.fresh.empty()) {
        if (!kept.entries.empty() || !kept.stray.empty()) {
            kept.entries.clear();
            kept.stray.clear();
            kept.sequence.clear();
            TrackerStatements::WriteHeld();
            db.Exec(TXString("DELETE FROM ") + kTable);
        }
        return;
    }
    if (entries) {
        for (auto it = kept.entries.begin(); it != kept.entries.end();)
            if (!kept.fresh.count(it->second.identifier)) {
                DeleteRowsOf(db, it->second.identifier);
                it = kept.entries.erase(it);
            } else {
                ++it;
            }
    }
    for (auto it = kept.stray.begin(); it != kept.stray.end();)
        if (!kept.fresh.count(*it)) {
            DeleteRowsOf(db, *it);
            it = kept.stray.erase(it);
        } else {
            ++it;
        }
}

// A write or delete of an object's rows: its rows of an earlier run go first, as a tracker of this run
// alone would not hold them, and no entry vouches for its rows any more.
void TouchKept(SQLiteDB& db, const TXString& identifier, bool deleting = false)
{
    KeptRows& kept = Kept();
    if (kept.file.empty())
        return;
    const std::string& bytes = identifier.bytes();
    if (bytes == kept.lastTouched && !deleting)
        return;
    kept.lastTouched = deleting ? std::string() : bytes;
    const std::string exact = BoundText(identifier);
    if (deleting)
        kept.sequence.erase(exact);
    else
        kept.sequence.emplace(exact, ++kept.written);
    const std::string folded = FoldedIdentifier(identifier);
    if (kept.fresh.insert(exact).second && !kept.settled) {
        const auto it = kept.entries.find(folded);
        if (it != kept.entries.end() || kept.stray.count(exact))
            DeleteRowsOf(db, it != kept.entries.end() ? it->second.identifier : exact);
        if (it != kept.entries.end() && it->second.identifier != exact)
            DeleteRowsOf(db, exact);
    }
    kept.entries.erase(folded);
    kept.stray.insert(exact);
}

// What every object's rows may be made from besides the object (DataTrackerEnvironment.h), taken once per
// connection.
uint64_t TrackerEnvironment(SQLiteDB& db)
{
    KeptRows& kept = Kept();
    if (!kept.hasEnvironment) {
        kept.environment = DataTrackerEnvironmentDigest(db);
        kept.hasEnvironment = true;
    }
    return kept.environment;
}

// The object's writer has just written its rows from nothing with the drawing's unit links as `links`
// digests them: they stand for it as it is now.
void VouchKept(SQLiteDB& db, MCObjectHandle object, const TXString& identifier, uint64_t links)
{
    KeptRows& kept = Kept();
    uint64_t digest = 0;
    if (kept.file.empty() || identifier.IsEmpty() || !DigestOf(object, digest))
        return;
    const std::string exact = BoundText(identifier);
    kept.entries[FoldedIdentifier(identifier)] = {exact, object, digest, TrackerEnvironment(db), links};
    kept.stray.erase(exact);
    kept.fresh.insert(exact);
    kept.lastTouched.clear();
}

// After a rollback in this connection the rows may not be what the entries say: none is vouched for.
void DistrustAfterRollback(SQLiteDB& db)
{
    KeptRows& kept = Kept();
    if (kept.rollbacks == SQLiteDB::Rollbacks())
        return;
    kept.rollbacks = SQLiteDB::Rollbacks();
    kept.entries.clear();
    TXStringArray identifiers;
    TrackerStatements::WriteHeld();
    db.QueryStrings(TXString("SELECT DISTINCT uuid FROM ") + kTable, identifiers);
    for (const TXString& identifier : identifiers)
        kept.stray.insert(BoundText(identifier));
    kept.lastTouched.clear();
}

void SettleForRead(SQLiteDB& db)
{
    KeptRows& kept = Kept();
    if (kept.file.empty() || kept.settled)
        return;
    kept.settled = true;
    DistrustAfterRollback(db);
    DropEarlierRows(db, true);
}

// The first pass of a connection before any read: rows that an entry vouches for stay, and the pass checks
// each object. False when nothing is kept.
bool SettleForPass(SQLiteDB& db)
{
    KeptRows& kept = Kept();
    if (kept.file.empty())
        return false;
    if (kept.settled) {
        DistrustAfterRollback(db);
        return true;
    }
    kept.settled = true;
    DistrustAfterRollback(db);
    DropEarlierRows(db, false);
    return true;
}

class KnownIdentifiers;

// One pass's use of the kept rows: an object whose rows were kept for it as it is now is not written
// again; any other object's rows are written from nothing.
class KeptPass {
public:
    KeptPass(bool keeping, SQLiteDB& db, uint64_t links)
        : fKeeping(keeping), fDb(db), fEnvironment(keeping ? Environment(db) : 0), fLinks(links)
    {
    }
    ~KeptPass()
    {
        if (!fKeeping)
            return;
        // Objects gone from the drawing, or no longer tracked: their rows go with them.
        KeptRows& kept = Kept();
        for (auto it = kept.entries.begin(); it != kept.entries.end();)
            if (!fMet.count(it->first)) {
                DeleteRowsOf(fDb, it->second.identifier);
                it = kept.entries.erase(it);
            } else {
                ++it;
            }
    }
    KeptPass(const KeptPass&) = delete;
    KeptPass& operator=(const KeptPass&) = delete;

    bool Holds(MCObjectHandle object, const TXString& identifier, KnownIdentifiers& known);
    // After the writer had its turn: the rows it wrote from nothing are kept for the object as it is now.
    void Written(MCObjectHandle object, const TXString& identifier, bool wasKnown, const KnownIdentifiers& known);

private:
    // The rows name the drawing's identifier: given before the surroundings are taken, as the pass gives it.
    static uint64_t Environment(SQLiteDB& db)
    {
        GetCurrentDocumentUUID();
        return TrackerEnvironment(db);
    }

    bool fKeeping;
    SQLiteDB& fDb;
    uint64_t fEnvironment, fLinks;
    std::unordered_set<std::string> fMet;
};

}  // namespace

namespace {

// Identifiers in the order their rows came to be in this connection; rows kept from an earlier run stand
// where a pass took them over.
void InWrittenOrder(TXStringArray& identifiers)
{
    const KeptRows& kept = Kept();
    if (kept.file.empty() || identifiers.GetSize() < 2)
        return;
    std::vector<std::pair<uint64_t, TXString>> ordered;
    ordered.reserve(size_t(identifiers.GetSize()));
    for (const TXString& identifier : identifiers) {
        const auto it = kept.sequence.find(BoundText(identifier));
        ordered.emplace_back(it == kept.sequence.end() ? UINT64_MAX : it->second, identifier);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    identifiers.Clear();
    for (auto& [order, identifier] : ordered)
        identifiers.Append(std::move(identifier));
}

}  // namespace

// DataTracker -------------------------------------------------------------------------------------------

DataTracker::DataTracker(IHost* context) : LWVCOMDefines<IDataTracker>(context) {}
DataTracker::~DataTracker() = default;

int32_t DataTracker::Reserved3()
{
    VWCallbackContextGuard guard(GetContext());
    return kDataTrackerOK;
}

int32_t DataTracker::Reserved8()
{
    VWCallbackContextGuard guard(GetContext());
    return kDataTrackerOK;
}

int32_t DataTracker::GetNextSubindex(const TXString& identifier, int32_t& subindex)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    long long sum = 0;
    for (const SQLCondition& condition : IdentifierConditions(OneElement(identifier))) {
        TXString largest;
        Connection().QueryValue(TXString("SELECT MAX(subindex) FROM ") + kTable + condition.text, largest,
                                condition.values);
        if (!largest.IsEmpty())
            sum += largest.atoi();
    }
    subindex = static_cast<int32_t>(sum + 1);
    return kDataTrackerOK;
}

namespace {

// Every value of one object as a catalogue read run keeps it: a list reads back all of them, one by one.
struct ObjectValues {
    // By subindex, then by key (as bound).
    std::unordered_map<int64_t, std::unordered_map<std::string, CatalogueRow::Column>> values;
};

std::shared_ptr<const ObjectValues> ReadObjectValues(const TXString& identifier)
{
    auto values = std::make_shared<ObjectValues>();
    sqlite3_stmt* statement = TrackerStatements::Instance().Get(Connection(), TrackerStatements::kObjectValues);
    if (!statement)
        return nullptr;
    BindText(statement, 1, identifier);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        CatalogueRow::Column c = CatalogueRow::Column::Read(statement, 2);
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        std::string keyText = key ? std::string(key, size_t(sqlite3_column_bytes(statement, 1))) : std::string();
        values->values[sqlite3_column_int64(statement, 0)].emplace(std::move(keyText), std::move(c));
    }
    sqlite3_reset(statement);
    return values;
}

// The values of an object whose rows are kept are read once for every run that reads them.
std::shared_ptr<const ObjectValues> KeptObjectValues(const TXString& identifier)
{
    Connection();  // a first read of the run drops what it must not see
    KeptRows& kept = Kept();
    const auto it = kept.file.empty() ? kept.entries.end() : kept.entries.find(FoldedIdentifier(identifier));
    if (it == kept.entries.end() || it->second.identifier != BoundText(identifier))
        return ReadObjectValues(identifier);
    if (!it->second.values)
        it->second.values = ReadObjectValues(identifier);
    it->second.valuesRead = true;
    return it->second.values;
}

// The object a list read last: it reads one object's values one after the other, so the run's map is
// asked once per object rather than once per value.
struct LastObject {
    const CatalogueReadRun* run = nullptr;
    uint64_t trackerGeneration = 0;
    std::string identifier;  // as given
    std::shared_ptr<const ObjectValues> values;
};
thread_local LastObject tLastObject;

// In a catalogue read run: the kept value of the row (null when the object has none such); found is
// false when the run cannot answer and the row must be read.
const CatalogueRow::Column* KeptValue(const TXString& identifier, int32_t subindex, const TXString& key, bool& answered)
{
    answered = false;
    CatalogueReadRun* run = CatalogueReadRun::Current();
    if (!run)
        return nullptr;
    LastObject& last = tLastObject;
    // The same run, no write to the tracker since and the same identifier: what the run keeps for it.
    if (!(last.values && last.run == run && last.trackerGeneration == CatalogueReadRun::TrackerGeneration() &&
          last.identifier == identifier.bytes())) {
        const std::shared_ptr<const ObjectValues> values = run->KeepTracked<ObjectValues>(
            "tracker\x1f" + BoundText(identifier), [&] { return KeptObjectValues(identifier); });
        if (!values)
            return nullptr;
        last.run = run;
        last.trackerGeneration = CatalogueReadRun::TrackerGeneration();
        last.identifier = identifier.bytes();
        last.values = values;
    }
    answered = true;
    const auto row = last.values->values.find(subindex);
    if (row == last.values->values.end())
        return nullptr;
    const std::string& bytes = key.bytes();
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](unsigned char c) { return c < 0x80; });
    const auto found = ascii ? row->second.find(bytes) : row->second.find(BoundText(key));
    return found == row->second.end() ? nullptr : &found->second;
}

// Steps the value query of one row; answers the tracker's code and leaves the statement on the row.
int32_t StepValue(const TXString& identifier, int32_t subindex, const TXString& key, sqlite3_stmt*& statement)
{
    statement = TrackerStatements::Instance().Get(Connection(), TrackerStatements::kValue);
    if (!statement)
        return kDataTrackerQueryFailed;
    BindText(statement, 1, identifier);
    sqlite3_bind_int(statement, 2, subindex);
    BindText(statement, 3, key);
    if (sqlite3_step(statement) == SQLITE_ROW)
        return kDataTrackerOK;
    sqlite3_reset(statement);
    return kDataTrackerNotFound;
}

}  // namespace

int32_t DataTracker::GetValueText(const TXString& identifier, int32_t subindex, const TXString& key, TXString& value)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    value.Clear();
    bool answered = false;
    if (const CatalogueRow::Column* kept = KeptValue(identifier, subindex, key, answered); answered) {
        if (kept && kept->hasText)
            value = TXString(charsets::Utf8ToCp1252(kept->text));
        return kept ? kDataTrackerOK : kDataTrackerNotFound;
    }
    sqlite3_stmt* statement = nullptr;
    const int32_t code = StepValue(identifier, subindex, key, statement);
    if (code == kDataTrackerOK) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (text)
            value = TXString(charsets::Utf8ToCp1252(
                std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0)))));
        sqlite3_reset(statement);
    }
    return code;
}

int32_t DataTracker::GetValueReal(const TXString& identifier, int32_t subindex, const TXString& key, double& value)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    value = 0;
    bool answered = false;
    if (const CatalogueRow::Column* kept = KeptValue(identifier, subindex, key, answered); answered) {
        if (kept)
            value = kept->real;
        return kept ? kDataTrackerOK : kDataTrackerNotFound;
    }
    sqlite3_stmt* statement = nullptr;
    const int32_t code = StepValue(identifier, subindex, key, statement);
    if (code == kDataTrackerOK) {
        value = sqlite3_column_double(statement, 0);
        sqlite3_reset(statement);
    }
    return code;
}

int32_t DataTracker::GetValueInt(const TXString& identifier, int32_t subindex, const TXString& key, int32_t& value)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    value = 0;
    bool answered = false;
    if (const CatalogueRow::Column* kept = KeptValue(identifier, subindex, key, answered); answered) {
        if (kept)
            value = kept->integer;
        return kept ? kDataTrackerOK : kDataTrackerNotFound;
    }
    sqlite3_stmt* statement = nullptr;
    const int32_t code = StepValue(identifier, subindex, key, statement);
    if (code == kDataTrackerOK) {
        value = sqlite3_column_int(statement, 0);
        sqlite3_reset(statement);
    }
    return code;
}

int32_t DataTracker::GetAllUUIDs(TXStringArray& identifiers)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    identifiers.Clear();
    AllColumnInArrayProcessor processor(identifiers);
    Connection().Query(TXString("SELECT DISTINCT uuid FROM ") + kTable, processor);
    return kDataTrackerOK;
}

int32_t DataTracker::GetDocumentObjectUUIDs(TXStringArray& identifiers)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    identifiers.Clear();
    const TXString document = GetCurrentDocumentUUID();
    if (document.IsEmpty())
        return kDataTrackerOK;
    const auto read = [&document] {
        auto found = std::make_unique<TXStringArray>();
        Connection().QueryStrings(TXString("SELECT uuid FROM ") + kTable + " WHERE key = ? AND value = ?", *found,
                                  {kKeyDocumentId, document});
        InWrittenOrder(*found);
        return found;
    };
    // A list asks it for each of its passes over the parts; the query reads the whole tracker.
    if (CatalogueReadRun* run = CatalogueReadRun::Current())
        identifiers = *run->KeepTracked<TXStringArray>("document objects\x1f" + document.bytes(), read);
    else
        identifiers = *read();
    return kDataTrackerOK;
}

int32_t DataTracker::GetAllKeys(TXStringArray& keys)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    keys.Clear();
    AllColumnInArrayProcessor processor(keys);
    Connection().Query(TXString("SELECT DISTINCT key FROM ") + kTable, processor);
    return kDataTrackerOK;
}

int32_t DataTracker::GetRouteUUIDs(const TXString& partIdentifier, TXStringArray& identifiers)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    Connection().QueryStrings(TXString("SELECT DISTINCT uuid FROM ") + kTable + " WHERE key = ? AND value = ?",
                              identifiers, {"rout_partuuid", partIdentifier});
    return kDataTrackerOK;
}

int32_t DataTracker::BeginObjectUpdate(const TXString& identifier, const DataTrackerChangeKinds& kinds)
{
    VWCallbackContextGuard guard(GetContext());
    FlushBeforeUpdate();
    TrackerStatements::WriteHeld();
    int32_t result = BeginUpdate(identifier, kinds);
    if (result == kDataTrackerOK)
        result = InsertRow(identifier, 0, kKeyDocumentId, GetCurrentDocumentUUID());
    return result;
}

int32_t DataTracker::BeginObjectsUpdate(const TXStringArray& identifiers, const DataTrackerChangeKinds& kinds)
{
    VWCallbackContextGuard guard(GetContext());
    FlushBeforeUpdate();
    TrackerStatements::WriteHeld();
    int32_t result = BeginUpdate(identifiers, kinds);
    if (result != kDataTrackerOK)
        return result;
    const TXString document = GetCurrentDocumentUUID();
    for (const TXString& identifier : identifiers)
        result = InsertRow(identifier, 0, kKeyDocumentId, document);
    return result;
}

int32_t DataTracker::InsertRow(const TXString& identifier, int32_t subindex, const TXString& key, const TXString& text)
{
    SQLiteDB& db = WriteConnection();
    TouchKept(db, identifier);
    TrackerStatements& statements = TrackerStatements::Instance();
    TrackerStatements::Row row{BoundText(identifier), BoundText(key), BoundText(text), subindex};
    if (statements.Hold(db, row))
        return kDataTrackerOK;
    statements.Flush(db);
    return statements.InsertOne(db, row) ? kDataTrackerOK : kDataTrackerNothingDone;
}

int32_t DataTracker::SetText(const TXString& identifier, int32_t subindex, const TXString& key, const TXString& text)
{
    VWCallbackContextGuard guard(GetContext());
    return InsertRow(identifier, subindex, key, text);
}

int32_t DataTracker::SetReal(const TXString& identifier, int32_t subindex, const TXString& key, double value)
{
    VWCallbackContextGuard guard(GetContext());
    return InsertRow(identifier, subindex, key, SQLRealText(value));
}

int32_t DataTracker::SetInt(const TXString& identifier, int32_t subindex, const TXString& key, int32_t value)
{
    VWCallbackContextGuard guard(GetContext());
    return InsertRow(identifier, subindex, key, SQLIntText(value));
}

int32_t DataTracker::EndUpdate()
{
    VWCallbackContextGuard guard(GetContext());
    TrackerStatements::WriteHeld();
    if (TrackerStatements* statements = TrackerStatements::Existing())
        statements->UpdateEnded();
    WriteConnection().ReleaseSavepoint("NotifyingUpdate");
    Notify();
    return kDataTrackerOK;
}

int32_t DataTracker::DeleteObjects(const TXStringArray& identifiers)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    if (identifiers.IsEmpty())
        return kDataTrackerNothingDone;
    SQLiteDB& db = WriteConnection();
    for (const TXString& identifier : identifiers)
        TouchKept(db, identifier, true);
    // Only the conditions that match rows are deleted, and the listeners hear of it only when some did.
    std::vector<const SQLCondition*> matching;
    const std::vector<SQLCondition> conditions = IdentifierConditions(identifiers);
    for (const SQLCondition& condition : conditions) {
        TXString count;
        db.QueryValue(TXString("SELECT COUNT(*) FROM ") + kTable + condition.text, count, condition.values);
        if (count.atoi() > 0)
            matching.push_back(&condition);
    }
    if (matching.empty())
        return kDataTrackerOK;
    db.Savepoint("NotifyDeleteIntern");
    for (const SQLCondition* condition : matching)
        db.Exec(TXString("DELETE FROM ") + kTable + condition->text, condition->values);
    db.ReleaseSavepoint("NotifyDeleteIntern");
    TrackerStatements::Instance().RowsDeleted(identifiers);
    Notify();
    return kDataTrackerOK;
}

int32_t DataTracker::DeleteObject(const TXString& identifier)
{
    VWCallbackContextGuard guard(GetContext());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    if (identifier.IsEmpty())
        return kDataTrackerNothingDone;
    return DeleteObjects(OneElement(identifier));
}

int32_t DataTracker::Suspend()
{
    VWCallbackContextGuard guard(GetContext());
    ++fSuspendCount;
    return kDataTrackerOK;
}

int32_t DataTracker::Resume()
{
    VWCallbackContextGuard guard(GetContext());
    --fSuspendCount;
    return kDataTrackerOK;
}

int32_t DataTracker::Notify()
{
    VWCallbackContextGuard guard(GetContext());
    if (fSuspendCount != 0)
        return kDataTrackerOK;
    TrackerStatements::WriteHeld();
    if (std::shared_ptr<IDataTrackerConsumer> consumer = QueryHostInterface<IDataTrackerConsumer>())
        consumer->DataChanged(fChangeKinds);
    return kDataTrackerOK;
}

TXString DataTracker::MakeKey(const TXString& text, int32_t number)
{
    VWCallbackContextGuard guard(GetContext());
    return text + TXString::Formatted("%d", number);
}

int32_t DataTracker::DeleteRows(const TXStringArray& identifiers)
{
    SQLiteDB& db = WriteConnection();
    TrackerStatements::WriteHeld();
    for (const TXString& identifier : identifiers)
        TouchKept(db, identifier, true);
    for (const SQLCondition& condition : IdentifierConditions(identifiers))
        db.Exec(TXString("DELETE FROM ") + kTable + condition.text, condition.values);
    TrackerStatements::Instance().RowsDeleted(identifiers);
    return kDataTrackerOK;
}

int32_t DataTracker::BeginUpdate(const TXStringArray& identifiers, const DataTrackerChangeKinds& kinds)
{
    VWCallbackContextGuard guard(GetContext());
    FlushBeforeUpdate();
    TrackerStatements::WriteHeld();
    fChangeKinds = kinds;
    if (identifiers.IsEmpty())
        return kDataTrackerNothingDone;
    WriteConnection().Savepoint("NotifyingUpdate");
    const int32_t result = DeleteRows(identifiers);
    TrackerStatements::Instance().UpdateBegun(WriteConnection(), identifiers);
    return result;
}

int32_t DataTracker::BeginUpdate(const TXString& identifier, const DataTrackerChangeKinds& kinds)
{
    VWCallbackContextGuard guard(GetContext());
    FlushBeforeUpdate();
    TrackerStatements::WriteHeld();
    if (identifier.IsEmpty()) {
        fChangeKinds = kinds;
        return kDataTrackerNothingDone;
    }
    return BeginUpdate(OneElement(identifier), kinds);
}

// Free queries ------------------------------------------------------------------------------------------

bool DataTrackerHasObject(const TXString& identifier)
{
    TrackerStatements::WriteHeld();
    bool hasRows = false;
    Connection().HasRows(TXString("SELECT 1 FROM ") + kTable + " WHERE uuid = ? LIMIT 1", hasRows, {identifier});
    return hasRows;
}

bool DataTrackerHasProject(const TXString& projectNumber)
{
    TrackerStatements::WriteHeld();
    bool hasRows = false;
    Connection().HasRows(TXString("SELECT 1 FROM ") + kTable + " WHERE key = ? AND value = ? LIMIT 1", hasRows,
                         {"jobd_projectid", projectNumber});
    return hasRows;
}

void DataTrackerGetDocumentRows(TXStringArray& identifiers)
{
    TrackerStatements::WriteHeld();
    Connection().QueryStrings(TXString("SELECT DISTINCT uuid FROM ") + kTable + " WHERE key = ? AND value = ?",
                              identifiers, {"part_type", "LW Document"});
}

// Guards ------------------------------------------------------------------------------------------------

DataTrackerSuspendGuard::DataTrackerSuspendGuard()
{
    if (auto tracker = QueryHostInterface<IDataTracker>())
        tracker->Suspend();
}

DataTrackerSuspendGuard::~DataTrackerSuspendGuard()
{
    if (auto tracker = QueryHostInterface<IDataTracker>()) {
        tracker->Resume();
        tracker->Notify();
    }
}

DataTrackerMuteGuard::DataTrackerMuteGuard()
{
    if (auto tracker = QueryHostInterface<IDataTracker>())
        tracker->Suspend();
}

DataTrackerMuteGuard::~DataTrackerMuteGuard()
{
    if (auto tracker = QueryHostInterface<IDataTracker>())
        tracker->Resume();
}

// Document walkers --------------------------------------------------------------------------------------

namespace {

struct WalkerHooks {
    std::map<TXString, DataTrackerObjectWriter, TXString::LessNoCase> writers;
    std::map<TXString, DataTrackerIdentifierReader, TXString::LessNoCase> identifierReaders;
    std::function<uint64_t()> linksDigest;
    DataTrackerJobDataWriter jobDataWriter;
    DataTrackerObjectTest drawnPartTest;
    DataTrackerObjectWriter drawnPartWriter;
};

WalkerHooks& Hooks()
{
    static WalkerHooks hooks;
    return hooks;
}

const TXStringArray& TrackedPluginNames()
{
    static const TXStringArray names{kPluginCustomPart, kPluginFrame, kPluginWorktop, kPluginCabinet};
    return names;
}

// The plug-in objects, then the drawn parts.
VWObjectList CollectTrackedObjects(VWObjectList* drawnParts = nullptr)
{
    VWObjectList objects;
    const DataTrackerObjectTest& drawn = Hooks().drawnPartTest;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        if (IsTrackedObjectType(h) && !IsUntrackedCustomPart(h))
            objects.Append(h);
        else if (drawnParts && drawn && drawn(h))
            drawnParts->Append(h);
        return false;
    });
    return objects;
}

// Identifiers the tracker lists, compared ignoring case; filled once per walk and kept up to date with
// the objects the walk writes (a writer writes its own object's rows).
class KnownIdentifiers {
public:
    explicit KnownIdentifiers(IDataTracker* tracker)
    {
        if (!tracker)
            return;
        TXStringArray all;
        tracker->GetAllUUIDs(all);
        for (const TXString& identifier : all)
            fFolded.insert(Fold(identifier));
    }
    bool Contains(const TXString& identifier) const { return fFolded.count(Fold(identifier)) != 0; }
    void Add(const TXString& identifier) { fFolded.insert(Fold(identifier)); }
    void Remove(const TXString& identifier) { fFolded.erase(Fold(identifier)); }

private:
    static std::string Fold(TXString text) { return text.MakeUpper().bytes(); }
    std::unordered_set<std::string> fFolded;
};

// The identifiers of the ProcessCurrentDocument pass open on this thread.
thread_local KnownIdentifiers* tPassKnown = nullptr;

struct PassKnownScope {
    KnownIdentifiers* outer;
    explicit PassKnownScope(KnownIdentifiers& known) : outer(tPassKnown) { tPassKnown = &known; }
    ~PassKnownScope() { tPassKnown = outer; }
    PassKnownScope(const PassKnownScope&) = delete;
    PassKnownScope& operator=(const PassKnownScope&) = delete;
};

bool KeptPass::Holds(MCObjectHandle object, const TXString& identifier, KnownIdentifiers& known)
{
    if (!fKeeping || identifier.IsEmpty())
        return false;
    const std::string folded = FoldedIdentifier(identifier);
    fMet.insert(folded);
    KeptRows& kept = Kept();
    const auto it = kept.entries.find(folded);
    uint64_t digest = 0;
    if (it != kept.entries.end() && it->second.object == object && it->second.identifier == BoundText(identifier) &&
        it->second.environment == fEnvironment && it->second.links == fLinks && DigestOf(object, digest) &&
        digest == it->second.digest) {
        // Where its writer would have written it now.
        kept.sequence.emplace(it->second.identifier, ++kept.written);
        return true;
    }
    // Rows kept for the object as it was: written anew. Rows written in this run before the pass stand, as
    // they would in a tracker of this run alone, but are not kept beyond it.
    if (it != kept.entries.end()) {
        DeleteRowsOf(fDb, it->second.identifier);
        known.Remove(identifier);
        kept.entries.erase(it);
    }
    return false;
}

void KeptPass::Written(MCObjectHandle object, const TXString& identifier, bool wasKnown, const KnownIdentifiers& known)
{
    if (fKeeping && !wasKnown && known.Contains(identifier))
        VouchKept(fDb, object, identifier, fLinks);
}

DataTrackerObjectWriter FindWriter(const TXString& pluginName)
{
    const auto& writers = Hooks().writers;
    const auto it = writers.find(pluginName);
    return it == writers.end() ? DataTrackerObjectWriter() : it->second;
}

}  // namespace

void SetDataTrackerWriter(const TXString& pluginName, DataTrackerObjectWriter writer)
{
    if (writer)
        Hooks().writers[pluginName] = std::move(writer);
    else
        Hooks().writers.erase(pluginName);
}

void SetDataTrackerIdentifierReader(const TXString& pluginName, DataTrackerIdentifierReader reader)
{
    if (reader)
        Hooks().identifierReaders[pluginName] = std::move(reader);
    else
        Hooks().identifierReaders.erase(pluginName);
}

void SetDataTrackerJobDataWriter(DataTrackerJobDataWriter writer) { Hooks().jobDataWriter = std::move(writer); }

void SetDataTrackerDrawnParts(DataTrackerObjectTest test, DataTrackerObjectWriter writer)
{
    Hooks().drawnPartTest = std::move(test);
    Hooks().drawnPartWriter = std::move(writer);
}

namespace {
DataTrackerDeferredFlush& DeferredFlush()
{
    static DataTrackerDeferredFlush flush;
    return flush;
}
bool tFlushing = false;
}  // namespace

void SetDataTrackerDeferredFlush(DataTrackerDeferredFlush flush) { DeferredFlush() = std::move(flush); }

void FlushDeferredTrackerUpdates()
{
    // The flush writes through the tracker itself.
    if (tFlushing || !DeferredFlush())
        return;
    tFlushing = true;
    struct Done {
        ~Done() { tFlushing = false; }
    } done;
    DeferredFlush()();
}

bool IsTrackedObjectType(MCObjectHandle object)
{
    return VWObjectHandle(object).IsPluginObjectNamedAnyOf(TrackedPluginNames());
}

bool IsUntrackedCustomPart(MCObjectHandle object)
{
    return VWObjectHandle(object).IsPluginObjectNamed(kPluginCustomPart) && !QueryHostInterface<ICustomPartTracking>();
}

bool IsLWObjectType(const TXString& typeName)
{
    for (const TXString& name : TrackedPluginNames())
        if (typeName == name)
            return true;
    return false;
}

bool DataTrackerListsIdentifier(IDataTracker& tracker, const TXString& identifier)
{
    if (tPassKnown)
        return tPassKnown->Contains(identifier);
    TXStringArray known;
    tracker.GetAllUUIDs(known);
    for (const TXString& id : known)
        if (id == identifier)  // ignoring case
            return true;
    return false;
}

void DataTrackerIdentifierWritten(const TXString& identifier)
{
    if (tPassKnown)
        tPassKnown->Add(identifier);
}

TXString GetCurrentDocumentUUID()
{
    const MCObjectHandle header = Host().Records().DocumentHeader();
    if (!header)
        return {};
    LWUUIDObject document(header);
    document.EnsureUUID();
    return document.GetUUID();
}

void ProcessCurrentDocument()
{
    const bool keeping = SettleForPass(*SQLiteDB::Instance());
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    SQLiteDB& db = keeping ? WriteConnection() : Connection();
    db.Savepoint("ProcessCurrentDocument");
    {
        DataTrackerSuspendGuard guard;
        // The pass writes the tracker only: the unit links of the drawing are walked once for all of it.
        const LabelledObjectList::SharedWalk links;
        VWObjectList drawnParts;
        const VWObjectList objects = CollectTrackedObjects(&drawnParts);
        const std::shared_ptr<IDataTracker> tracker = QueryHostInterface<IDataTracker>();
        const std::shared_ptr<ICustomPartTracking> customParts = QueryHostInterface<ICustomPartTracking>();
        KnownIdentifiers known(tracker.get());
        const PassKnownScope pass(known);
        const auto& linksDigest = Hooks().linksDigest;
        // Without a digest of the unit links no row can be shown to stand.
        const bool keep = keeping && tracker && linksDigest;
        KeptPass kept(keep, db, keep ? linksDigest() : 0);
        const auto& readers = Hooks().identifierReaders;
        const auto cabinetIdentifier = readers.find(kPluginCabinet);
        // The objects are listed in the order this pass meets them, the drawing's, whatever wrote their rows
        // earlier in this run (a cabinet regenerated before the list would otherwise come first).
        KeptRows& order = Kept();
        if (keeping)
            order.sequence.clear();
        const auto meet = [&](const TXString& identifier) {
            if (keeping && !identifier.IsEmpty())
                order.sequence.emplace(BoundText(identifier), ++order.written);
        };
        for (MCObjectHandle object : objects) {
            const TXString name = VWObjectHandle(object).GetPluginName();
            if (name == kPluginCabinet) {
                const TXString identifier =
                    keeping && cabinetIdentifier != readers.end() ? cabinetIdentifier->second(object) : TXString();
                meet(identifier);
                if (kept.Holds(object, identifier, known))
                    continue;
                const bool wasKnown = !identifier.IsEmpty() && known.Contains(identifier);
                // The cabinet's writer checks the tracker itself.
                if (const DataTrackerObjectWriter writer = FindWriter(name))
                    writer(object);
                kept.Written(object, identifier, wasKnown, known);
            } else if (name == kPluginCustomPart) {
                if (!customParts)
                    continue;
                TXString identifier;
                customParts->GetIdentifier(object, identifier);
                meet(identifier);
                if (tracker && !known.Contains(identifier)) {
                    customParts->WriteToDataTracker(object);
                    known.Add(identifier);
                }
            } else {
                LWUUIDObject identity(object);
                identity.EnsureUUID();
                const DataTrackerObjectWriter writer = FindWriter(name);
                if (writer)
                    meet(identity.GetUUID());
                if (!writer || !tracker || kept.Holds(object, identity.GetUUID(), known))
                    continue;
                const bool wasKnown = known.Contains(identity.GetUUID());
                if (!wasKnown) {
                    writer(object);
                    known.Add(identity.GetUUID());
                }
                kept.Written(object, identity.GetUUID(), wasKnown, known);
            }
        }
        if (const DataTrackerObjectWriter writer = Hooks().drawnPartWriter) {
            for (MCObjectHandle object : drawnParts) {
                LWUUIDObject identity(object);
                identity.EnsureUUID();
                meet(identity.GetUUID());
                if (!tracker || kept.Holds(object, identity.GetUUID(), known))
                    continue;
                const bool wasKnown = known.Contains(identity.GetUUID());
                if (!wasKnown) {
                    writer(object);
                    known.Add(identity.GetUUID());
                }
                kept.Written(object, identity.GetUUID(), wasKnown, known);
            }
        }
        if (const DataTrackerJobDataWriter jobData = Hooks().jobDataWriter)
            jobData();
    }
    TrackerStatements::WriteHeld();
    db.ReleaseSavepoint("ProcessCurrentDocument");
}

void PrepareDataTrackerTable() { Connection(); }

void DataTrackerRowsWritten(MCObjectHandle object, const TXString& identifier, uint64_t links)
{
    VouchKept(WriteConnection(), object, identifier, links);
}

bool DataTrackerRowsStand(MCObjectHandle object, const TXString& identifier, uint64_t links)
{
    KeptRows& kept = Kept();
    if (kept.file.empty() || identifier.IsEmpty())
        return false;
    SQLiteDB& db = WriteConnection();
    DistrustAfterRollback(db);
    const auto it = kept.entries.find(FoldedIdentifier(identifier));
    const std::string exact = BoundText(identifier);
    uint64_t digest = 0;
    if (it == kept.entries.end() || it->second.object != object || it->second.identifier != exact ||
        it->second.links != links || it->second.environment != TrackerEnvironment(db) || !DigestOf(object, digest) ||
        digest != it->second.digest)
        return false;
    // As if its writer had just written them: of this run, where it would have written them.
    kept.fresh.insert(exact);
    kept.sequence.emplace(exact, ++kept.written);
    return true;
}

void SetDataTrackerLinksDigest(std::function<uint64_t()> digest) { Hooks().linksDigest = std::move(digest); }

void ProcessClosedDocument()
{
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    SQLiteDB& db = Connection();
    db.Savepoint("ProcessClosedDocument");
    VWObjectList drawnParts;
    const VWObjectList objects = CollectTrackedObjects(&drawnParts);
    const std::shared_ptr<ICustomPartTracking> customParts = QueryHostInterface<ICustomPartTracking>();
    TXStringArray identifiers;
    for (MCObjectHandle object : objects) {
        const TXString name = VWObjectHandle(object).GetPluginName();
        if (name == kPluginCabinet) {
            const auto& readers = Hooks().identifierReaders;
            const auto it = readers.find(name);
            if (it != readers.end())
                identifiers.Append(it->second(object));
        } else if (name == kPluginCustomPart) {
            if (customParts)
                customParts->AppendUsedIdentifiers(object, identifiers);
        } else {
            identifiers.Append(LWUUIDObject(object).GetUUID());
        }
    }
    for (MCObjectHandle object : drawnParts)
        identifiers.Append(LWUUIDObject(object).GetUUID());
    identifiers.Append(GetCurrentDocumentUUID());
    {
        DataTrackerMuteGuard guard;
        if (const std::shared_ptr<IDataTracker> tracker = QueryHostInterface<IDataTracker>())
            tracker->DeleteObjects(identifiers);
    }
    db.ReleaseSavepoint("ProcessClosedDocument");
}
