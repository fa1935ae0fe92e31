// The data tracker: 10,000 objects with 20 keys each written through an objects update, against the same
// rows inserted with one reused prepared statement in one transaction through the SQLite C API; the
// delete of N objects, and the current-document walk over N tracked worktops (both should grow linearly).

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/DataTracker.h"
#include "database/tables/SQLiteDB.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "sdk/NativePath.h"

namespace {

// Measures the tracker's bulk write, its bulk delete and the walk over the current document, with
// a plain SQLite insert of equal rows as the yardstick. A tracker iteration opens an empty
// database with the timer paused, times one operation, then pauses again to close. The write and
// delete benches count the rows before closing, since Close destroys the singletons and the
// database with them. Fill is the shared write path: timed in the write bench, untimed setup in
// the delete bench.
constexpr int kObjects = 10000;
// An object ends up with 21 rows, these keys and one document row, so 10,000 objects make 210,000
// rows.
constexpr int kKeys = 20;

struct TrackerBench : BenchHost {
    std::shared_ptr<DataTracker> tracker;

    TrackerBench() : BenchHost("lwbench-tracker")
    {
        tracker = std::make_shared<DataTracker>(&host);
        auto t = tracker;
        host.RegisterInterface(IID_DataTracker, [t] { return t; });
    }
    ~TrackerBench()
    {
        InstallHost(previous);
    }
    // A fresh connection with an empty tracker database, as at the start of a command run.
    SQLiteDB& Open()
    {
        // Deleting the file comes first, before Instance opens a connection again. A missing file,
        // as on the first call, is no error for remove.
        std::filesystem::remove(data / SQLiteDB::GetDatabaseFileName().bytes());
        ResetSingletonRegistry();
        ResetProgramFolders();
        // The folders are stored after the resets and before Instance, so the new connection is
        // made with this bench's data folder in force.
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        return *SQLiteDB::Instance();
    }
    void Close()
    {
        // Ends the life of the object that Open returned, so a caller must finish its queries
        // through that reference first.
        DestroyAllSingletons();
        ReleaseProgramFolders();
    }
    int Rows(SQLiteDB& db)
    {
        TXString count;
        db.QueryValue("SELECT COUNT(*) FROM datatracker.datatrackertable", count);
        return static_cast<int>(count.atoi());
    }
};

TXStringArray Identifiers(int count)
{
    TXStringArray ids;
    // The index fills the first eight hex digits, so ids differ for different i: 9999 gives
    // {0000270F-0000-4000-8000-000000000000}.
    for (int i = 0; i < count; ++i)
        ids.Append(TXString::Formatted("{%08X-0000-4000-8000-000000000000}", i));
    return ids;
}

std::vector<TXString> Keys()
{
    std::vector<TXString> keys;
    for (int k = 0; k < kKeys; ++k)
        keys.push_back(TXString::Formatted("part_key%d", k));
    return keys;
}

void Fill(DataTracker& tracker, const TXStringArray& ids, const std::vector<TXString>& keys)
{
    // Fill writes 20 texts per object, yet Rows is expected to find 21; the extra row comes from
    // the update itself. The value strings are joined inside the loop, so that cost is part of the
    // timing, as it is in the raw insert.
    tracker.BeginObjectsUpdate(ids, {1});
    for (const TXString& id : ids)
        for (const TXString& key : keys)
            tracker.SetText(id, 0, key, "value of " + key);
    tracker.EndUpdate();
}

void BM_TrackerObjectsUpdate(benchmark::State& state)
{
    TrackerBench bench;
    const TXStringArray ids = Identifiers(kObjects);
    const std::vector<TXString> keys = Keys();
    for (auto _ : state) {
        state.PauseTiming();
        SQLiteDB& db = bench.Open();
        state.ResumeTiming();

        Fill(*bench.tracker, ids, keys);

        state.PauseTiming();
        if (bench.Rows(db) != kObjects * (kKeys + 1))
            state.SkipWithError("rows missing");
        bench.Close();
        state.ResumeTiming();
    }
    state.counters["rows/s"] =
        benchmark::Counter(kObjects * (kKeys + 1), benchmark::Counter::kIsIterationInvariantRate);
}

// The same rows (the document row included) with the C API alone.
void BM_RawPreparedInsert(benchmark::State& state)
{
    TrackerBench bench;
    const TXStringArray ids = Identifiers(kObjects);
    const std::vector<TXString> keys = Keys();
    const std::string file = (bench.data / "raw.db").string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(file);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "ATTACH DATABASE '' AS datatracker;"
                     "CREATE TABLE datatracker.datatrackertable (uuid TEXT NOT NULL, subindex INTEGER NOT NULL, "
                     "key TEXT NOT NULL, value);"
                     "CREATE UNIQUE INDEX datatracker.datatrackertable_index ON datatrackertable(uuid, subindex, key);",
                     nullptr, nullptr, nullptr);
        state.ResumeTiming();

        // Without an explicit transaction SQLite would commit after every insert. BEGIN, the
        // prepare and COMMIT are inside the timing.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO datatracker.datatrackertable (uuid, subindex, key, value) VALUES (?, ?, ?, ?)",
                           -1, &insert, nullptr);
        auto row = [&](const TXString& id, const TXString& key, const TXString& value) {
            // A statement that has been stepped must be reset before new values can be bound; on
            // the first row the reset does nothing.
            sqlite3_reset(insert);
            // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the buffer may go
            // away right after it.
            sqlite3_bind_text(insert, 1, id.bytes().data(), int(id.bytes().size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 2, 0);
            sqlite3_bind_text(insert, 3, key.bytes().data(), int(key.bytes().size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, value.bytes().data(), int(value.bytes().size()), SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("insert failed");
        };
        const TXString document = "{DOCUMENT-0000-0000-0000-000000000000}";
        for (const TXString& id : ids) {
            row(id, "part_documentid", document);
            for (const TXString& key : keys)
                row(id, key, "value of " + key);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["rows/s"] =
        benchmark::Counter(kObjects * (kKeys + 1), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TrackerDeleteObjects(benchmark::State& state)
{
    TrackerBench bench;
    const int count = static_cast<int>(state.range(0));
    const TXStringArray ids = Identifiers(count);
    const std::vector<TXString> keys = Keys();
    for (auto _ : state) {
        state.PauseTiming();
        SQLiteDB& db = bench.Open();
        Fill(*bench.tracker, ids, keys);
        state.ResumeTiming();

        bench.tracker->DeleteObjects(ids);

        state.PauseTiming();
        if (bench.Rows(db) != 0)
            state.SkipWithError("rows left");
        bench.Close();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

void BM_ProcessCurrentDocument(benchmark::State& state)
{
    TrackerBench bench;
    const int count = static_cast<int>(state.range(0));
    hostdoc::HostDrawing& drawing = bench.host.drawing();
    drawing.RegisterPluginType("LW Worktop", {}, nullptr);
    // The drawing is filled once and outlives the iterations, which renew just the database. A
    // worktop needs its UUID before the walk because the writer uses it as the tracker id.
    for (int i = 0; i < count; ++i)
        EnsureObjectUUID(drawing.CreatePluginObject("LW Worktop", WorldPt(i, 0), 0));
    const std::vector<TXString> keys = Keys();
    // The lambda holds bench and keys by reference, so it has to be unregistered before this
    // function returns; the call after the loop does that.
    SetDataTrackerWriter("LW Worktop", [&](MCObjectHandle h) {
        const TXString id = LWUUIDObject(h).GetUUID();
        bench.tracker->BeginObjectUpdate(id, {1});
        for (const TXString& key : keys)
            bench.tracker->SetText(id, 0, key, "value");
        bench.tracker->EndUpdate();
    });
    for (auto _ : state) {
        state.PauseTiming();
        bench.Open();
        ProcessCurrentDocument();  // the first walk writes every worktop
        state.ResumeTiming();

        ProcessCurrentDocument();  // a later switch finds them all tracked

        state.PauseTiming();
        bench.Close();
        state.ResumeTiming();
    }
    SetDataTrackerWriter("LW Worktop", nullptr);
    state.SetComplexityN(count);
}

// Three fixed iterations bound the run: otherwise the library repeats until enough timed time has
// gathered, and the untimed setup would come on top. Real time counts waits for the disk, which
// processor time would leave out.
BENCHMARK(BM_TrackerObjectsUpdate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RawPreparedInsert)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TrackerDeleteObjects)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(5000)->Arg(10000)->Iterations(3)
    ->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_ProcessCurrentDocument)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(3)
    ->UseRealTime()->Complexity(benchmark::oN);

}  // namespace
