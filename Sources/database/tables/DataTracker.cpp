#include "database/tables/DataTracker.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/files/LWLogger.h"
#include "core/settings/Singleton.h"
#include "database/tables/CatalogueReadRun.h"
#include "database/tables/OrConditions.h"
#include "database/tables/SQLiteDB.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTraversal.h"
#include "sdk/VWCallbackContextGuard.h"

void AttachDataTracker()
{
    SQLiteDB* db = SQLiteDB::Instance();
    LWLogger::Instance().AddMessage("Attaching '' as datatracker");
    db->Attach(TXString(), "datatracker");
    db->Exec("CREATE TABLE IF NOT EXISTS datatracker.datatrackertable (uuid TEXT NOT NULL, subindex INTEGER NOT NULL, "
             "key TEXT NOT NULL, value)");
    db->Exec("CREATE UNIQUE INDEX IF NOT EXISTS datatracker.datatrackertable_index ON datatrackertable(uuid, "
             "subindex, key)");
    // Its journals in memory: each update's savepoint and each multi-row insert keep the pages they change
    // to undo them, in a file they would be written out for every cabinet. The database dies with the
    // connection, so nothing is lost that a file would have kept.
    db->Exec("PRAGMA datatracker.journal_mode = MEMORY");
}

namespace {

constexpr size_t kIdentifiersPerCondition = 500;
const char* const kTable = "datatracker.datatrackertable";
const char* const kKeyDocumentId = "part_documentid";

const char* const kPluginCabinet = "LW KM PIO";
const char* const kPluginWorktop = "LW Worktop";
const char* const kPluginFrame = "LW Frame";
const char* const kPluginCustomPart = "LW Custom Part";

SQLiteDB& Connection() { return *SQLiteDB::Instance(); }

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
            sInstance->Flush(Connection());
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
            "tracker\x1f" + BoundText(identifier), [&] { return ReadObjectValues(identifier); });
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
    SQLiteDB& db = Connection();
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
    Connection().ReleaseSavepoint("NotifyingUpdate");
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
    SQLiteDB& db = Connection();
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
    SQLiteDB& db = Connection();
    TrackerStatements::WriteHeld();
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
    Connection().Savepoint("NotifyingUpdate");
    const int32_t result = DeleteRows(identifiers);
    TrackerStatements::Instance().UpdateBegun(Connection(), identifiers);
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
    FlushDeferredTrackerUpdates();
    TrackerStatements::WriteHeld();
    SQLiteDB& db = Connection();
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
        for (MCObjectHandle object : objects) {
            const TXString name = VWObjectHandle(object).GetPluginName();
            if (name == kPluginCabinet) {
                // The cabinet's writer checks the tracker itself.
                if (const DataTrackerObjectWriter writer = FindWriter(name))
                    writer(object);
            } else if (name == kPluginCustomPart) {
                if (!customParts)
                    continue;
                TXString identifier;
                customParts->GetIdentifier(object, identifier);
                if (tracker && !known.Contains(identifier)) {
                    customParts->WriteToDataTracker(object);
                    known.Add(identifier);
                }
            } else {
                LWUUIDObject identity(object);
                identity.EnsureUUID();
                const DataTrackerObjectWriter writer = FindWriter(name);
                if (writer && tracker && !known.Contains(identity.GetUUID())) {
                    writer(object);
                    known.Add(identity.GetUUID());
                }
            }
        }
        if (const DataTrackerObjectWriter writer = Hooks().drawnPartWriter) {
            for (MCObjectHandle object : drawnParts) {
                LWUUIDObject identity(object);
                identity.EnsureUUID();
                if (tracker && !known.Contains(identity.GetUUID())) {
                    writer(object);
                    known.Add(identity.GetUUID());
                }
            }
        }
        if (const DataTrackerJobDataWriter jobData = Hooks().jobDataWriter)
            jobData();
    }
    TrackerStatements::WriteHeld();
    db.ReleaseSavepoint("ProcessCurrentDocument");
}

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
