// The drawing at scale: build, walk, bounds, save and load of drawings of 10,000 to 100,000 objects; the
// save and the load of 100,000 objects against plain SQLite writing and reading the same rows.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/document/HostDrawing.h"

namespace {

// Ten objects per group: the group (with one data object), three polygons, two extrudes with their
// rectangle profiles and a 3-D locus.
void Build(hostdoc::HostDrawing& d, int groups)
{
    const uint32_t tag = MakeTag('F', 'R', 'C', 'L');
    for (int i = 0; i < groups; ++i) {
        // Groups lie on a grid, 100 to a row and 1000 apart: group 250 gets x = 50 * 1000 = 50000
        // and y = 2 * 1000 = 2000. The division for y is an integer one.
        const double x = (i % 100) * 1000.0, y = (i / 100) * 1000.0;
        MCObjectHandle g = d.CreateGroup();
        d.NewDataObject(g, tag, 44 + 64);
        for (int k = 0; k < 3; ++k) {
            MCObjectHandle p = d.CreatePolygon();
            for (WorldPt q : {WorldPt(x, y), WorldPt(x + 600, y), WorldPt(x + 600, y + 19), WorldPt(x, y + 19)})
                d.AddVertex(p, q, VertexType::kCorner, 0, false);
            d.SetClosed(p, true);
            d.AddToContainer(p, g);
        }
        for (int k = 0; k < 2; ++k) {
            MCObjectHandle r = d.CreateRectangle(WorldRect(y + 560, x, y, x + 19));
            MCObjectHandle e = d.CreateExtrude(0, 720);
            d.AddToContainer(r, e);
            // The two panels stand 581 apart and are 19 wide, so the second ends at 581 + 19 =
            // 600, flush with the polygons.
            d.Move3D(e, k * 581.0, 0, 100);
            d.AddToContainer(e, g);
        }
        d.AddToContainer(d.CreateLocus3D(WorldPt3(x, y, 0)), g);
    }
}

std::string TempFile()
{
    // One fixed path for the benches that need a file: they write it before reading it and remove
    // it at the end, so nothing is carried from one to the next.
    return (std::filesystem::temp_directory_path() / "lw-bench-drawing.lwd").string();
}

void BM_Build(benchmark::State& state)
{
    for (auto _ : state) {
        // The drawing lives inside the loop, so its construction and destruction are timed along
        // with the building.
        hostdoc::HostDrawing d;
        Build(d, int(state.range(0)));
        benchmark::DoNotOptimize(d.data().objects.size());
    }
    // A group counts as ten with its data object: 1 + 1 + 3 polygons + 2 extrudes + 2 profiles + 1
    // locus.
    state.counters["objects"] = double(state.range(0) * 10);
}

void BM_Walk(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    for (auto _ : state) {
        size_t n = 0;
        d.Traverse(TraversalCode::kEverything, [&](MCObjectHandle) { ++n; return false; });
        benchmark::DoNotOptimize(n);
    }
}

void BM_AllBounds3D(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    // The handles are gathered before the loop, which leaves the walk out of the timing.
    std::vector<MCObjectHandle> all;
    d.Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) { all.push_back(h); return false; });
    for (auto _ : state) {
        WorldCube c, total;
        for (MCObjectHandle h : all)
            if (d.Get3DBounds(h, c))
                total.Unite(c);
        benchmark::DoNotOptimize(total);
    }
}

void BM_Save(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    const std::string path = TempFile();
    std::string error;
    for (auto _ : state)
        if (!SaveDrawing(d, path, error))
            state.SkipWithError(error.c_str());
    state.counters["bytes"] = double(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

void BM_Load(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    const std::string path = TempFile();
    std::string error;
    // The file is written once, outside the timing. The loads then go into d, which already holds
    // the same drawing, unlike the fresh one used in the comparison below.
    SaveDrawing(d, path, error);
    for (auto _ : state)
        if (!LoadDrawing(d, path, error))
            state.SkipWithError(error.c_str());
    std::filesystem::remove(path);
}

// The baseline: the rows a save writes, as plain values, written by plain prepared inserts in one
// transaction (synced once) and read back by one select per table.
using Value = std::variant<std::monostate, int64_t, double, std::string>;
// One table of the saved file, held in memory. columns is the width of every row and stays 0 until
// RowsOf has prepared the select on the table.
struct Table {
    std::string create;
    std::string name;
    int columns = 0;
    std::vector<std::vector<Value>> rows;
};

std::vector<Table> RowsOf(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<Table> tables;
    sqlite3_stmt* st = nullptr;
    // Ordering by rowid keeps the order in which the tables stand in the schema. Indexes have rows
    // of their own type there and are left out, so the baseline does not recreate them.
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type='table' ORDER BY rowid", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), 0, {}});
    sqlite3_finalize(st);
    for (Table& t : tables) {
        sqlite3_prepare_v2(db, ("SELECT * FROM " + t.name).c_str(), -1, &st, nullptr);
        t.columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<Value> row;
            for (int c = 0; c < t.columns; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: row.emplace_back(int64_t(sqlite3_column_int64(st, c))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, c)); break;
                case SQLITE_NULL: row.emplace_back(std::monostate()); break;
                // Text and blobs both land here and are kept as bytes, so WriteBaseline stores
                // text as a blob of the same length.
                default: {
                    const void* b = sqlite3_column_blob(st, c);
                    row.emplace_back(std::string(static_cast<const char*>(b), size_t(sqlite3_column_bytes(st, c))));
                }
                }
            }
            t.rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return tables;
}

bool WriteBaseline(const std::vector<Table>& tables, const std::string& path)
{
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;", nullptr, nullptr, nullptr);
    for (const Table& t : tables) {
        sqlite3_exec(db, t.create.c_str(), nullptr, nullptr, nullptr);
        // Builds one placeholder per column: a table t of three gives INSERT INTO t VALUES(?,?,?).
        std::string sql = "INSERT INTO " + t.name + " VALUES(";
        for (int c = 0; c < t.columns; ++c)
            sql += c ? ",?" : "?";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &st, nullptr);
        for (const auto& row : t.rows) {
            for (int c = 0; c < t.columns; ++c) {
                // Parameters count from 1 and columns from 0, hence c + 1 in the binds. Strings
                // are bound without a copy, which holds because tables stays unchanged until the
                // statement is finalized.
                const Value& v = row[size_t(c)];
                if (auto* i = std::get_if<int64_t>(&v))
                    sqlite3_bind_int64(st, c + 1, *i);
                else if (auto* f = std::get_if<double>(&v))
                    sqlite3_bind_double(st, c + 1, *f);
                else if (auto* b = std::get_if<std::string>(&v))
                    sqlite3_bind_blob(st, c + 1, b->data(), int(b->size()), SQLITE_STATIC);
                else
                    sqlite3_bind_null(st, c + 1);
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    const bool ok = sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    // The sync goes through a descriptor of its own, after SQLite has closed the file, so it
    // covers what the commit wrote.
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok && synced;
}

size_t ReadBaseline(const std::vector<Table>& tables, const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The sum is no file size: it just makes the result depend on the cells read, so the work
    // cannot be dropped. Text and blobs add their length, other values the lowest bit of their
    // integer form: 7 adds 1, 8 adds 0, 2.5 becomes 2 and adds 0, NULL adds 0.
    size_t bytes = 0;
    for (const Table& t : tables) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM " + t.name).c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < t.columns; ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_BLOB || sqlite3_column_type(st, c) == SQLITE_TEXT) {
                    benchmark::DoNotOptimize(sqlite3_column_blob(st, c));
                    bytes += size_t(sqlite3_column_bytes(st, c));
                } else {
                    bytes += size_t(sqlite3_column_int64(st, c) & 1);
                }
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return bytes;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each iteration saves the drawing and writes the baseline; the iteration time is the save's, the
// counters give the baseline's time and the ratio of the two.
void BM_SaveAgainstBaseline(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    const std::string path = TempFile();
    const std::string baseline = path + ".baseline";
    std::string error;
    // This first save supplies the rows for RowsOf, so the baseline writes what a real save holds
    // and the reading stays outside the times.
    SaveDrawing(d, path, error);
    const std::vector<Table> tables = RowsOf(path);
    double saving = 0, plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!SaveDrawing(d, path, error))
            state.SkipWithError(error.c_str());
        const double save = Seconds(start);
        start = std::chrono::steady_clock::now();
        if (!WriteBaseline(tables, baseline))
            state.SkipWithError("the baseline cannot be written");
        const double base = Seconds(start);
        // The bench is registered with manual time, so the library counts the value given here;
        // its own clock would include the baseline.
        state.SetIterationTime(save);
        saving += save;
        plain += base;
    }
    state.counters["baseline_ms"] = benchmark::Counter(plain * 1000, benchmark::Counter::kAvgIterations);
    // The ratio is one of totals, so longer iterations weigh more: 0.9 s of saving against 0.6 s
    // gives 1.5. With no baseline time it is 0.
    state.counters["ratio"] = plain > 0 ? saving / plain : 0;
    std::filesystem::remove(path);
    std::filesystem::remove(baseline);
}

// The same for the load: the drawing's load against one select per table of the same file.
void BM_LoadAgainstBaseline(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    const std::string path = TempFile();
    std::string error;
    SaveDrawing(d, path, error);
    const std::vector<Table> tables = RowsOf(path);
    double loading = 0, plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // A new drawing per iteration, so the load meets an empty one. It is made inside the time
        // and destroyed at the end of the body, after both times are taken.
        hostdoc::HostDrawing loaded;
        if (!LoadDrawing(loaded, path, error))
            state.SkipWithError(error.c_str());
        const double load = Seconds(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadBaseline(tables, path));
        const double base = Seconds(start);
        state.SetIterationTime(load);
        loading += load;
        plain += base;
    }
    state.counters["baseline_ms"] = benchmark::Counter(plain * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = plain > 0 ? loading / plain : 0;
    std::filesystem::remove(path);
}

}  // namespace

// The argument counts groups, so 10000 means 100,000 objects. Manual time has to be set here for
// SetIterationTime to count. The three seconds are filled by the saves alone, with the baseline's
// time on top.
BENCHMARK(BM_SaveAgainstBaseline)->Arg(10000)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAgainstBaseline)->Arg(10000)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walk)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllBounds3D)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
