// The three lists the symbol chooser takes from the front insertables (types, suppliers of a type, ids of
// a type and supplier), with and without the size condition, over 100,000 rows of 40 types and 300
// suppliers; each against the same statement and values run through SQLite's C API on the same file.

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/FrontInsertables.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/Suppliers.h"
#include "sdk/NativePath.h"

namespace {

// Times three front-insertable lists fetched through FrontInsertables and the same queries stepped
// by hand, so the difference is the cost of the table class. One database, filled on first use,
// serves all the runs. BuildQuery and Fetch turn a List value into a statement or a call with the
// same type and supplier, and MakeTable decides from the benchmark argument whether the size
// condition applies. The fill comes before the timed loops and so stays out of the figures.
constexpr int kRows = 100000;
constexpr int kTypes = 40;
constexpr int kSuppliers = 300;
// Both names must be among those Fill writes, Type 0 to 39 and Supplier 0 to 299, or the lists
// come back empty. About 100000 / (40 * 300), or 8 rows, carry this pair.
const char* const kType = "Type 7";
const char* const kSupplier = "Supplier 123";

struct BenchDatabase : BenchHost {
    BenchDatabase() : BenchHost("lwbench-fi")
    {
        // The registry and the folders are reset and pointed at the benchmark's data folder before
        // Fill asks for the database for the first time.
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        Fill();
    }
    ~BenchDatabase()
    {
        // The singletons go while the folders and the host are still in place; the BenchHost base
        // is destroyed after this body.
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(nullptr);
    }

    void Fill()
    {
        SQLiteDB* db = SQLiteDB::Instance();
        Suppliers suppliers;
        suppliers.CreateFromSpec();
        SymbolTypes types;
        types.CreateFromSpec();
        FrontInsertables table;
        table.CreateFromSpec();
        // One transaction spans all the inserts, including those of the statement prepared on the
        // same handle; otherwise SQLite would commit each of the 100,000 rows by itself.
        db->Begin();
        for (int i = 0; i < kTypes; ++i)
            db->Exec("INSERT INTO types (id, name) VALUES(?, ?)", {i, TXString("Type " + std::to_string(i))});
        for (int i = 0; i < kSuppliers; ++i)
            db->Exec("INSERT INTO suppliers (id, name) VALUES(?, ?)", {i, TXString("Supplier " + std::to_string(i))});
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db->GetHandle(),
                           "INSERT INTO frontinsertables (id, supplier, type, min_height, min_width, min_depth, "
                           "lower_inset, upper_inset, has_back) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        // The fixed seed gives the same rows in each run, so timings and row counts can be
        // compared between runs.
        std::mt19937 random(42);
        for (int i = 0; i < kRows; ++i) {
            const std::string id = "FI-" + std::to_string(i);
            sqlite3_reset(insert);
            // SQLITE_TRANSIENT makes SQLite copy the text, as id is gone after this pass while the
            // statement keeps its bindings through the next reset.
            sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 2, int(random() % kSuppliers));
            sqlite3_bind_int(insert, 3, int(random() % kTypes));
            // The minimum heights run from 50 to 849, so some rows lie above a given size and some
            // below.
            sqlite3_bind_double(insert, 4, 50 + random() % 800);
            sqlite3_bind_double(insert, 5, 100 + random() % 1000);
            sqlite3_bind_double(insert, 6, 200 + random() % 400);
            sqlite3_bind_double(insert, 7, 5);
            sqlite3_bind_double(insert, 8, 10);
            sqlite3_bind_int(insert, 9, int(random() % 2));
            sqlite3_step(insert);
        }
        sqlite3_finalize(insert);
        db->Commit();
        // Pages in the cache before the first measurement.
        TXString count;
        db->QueryValue("SELECT count(*) FROM frontinsertables, types WHERE frontinsertables.type = types.id", count);
    }
};

BenchDatabase& Database()
{
    // Built on the first call and destroyed at program exit; later calls return at once.
    static BenchDatabase database;
    return database;
}

FrontInsertables MakeTable(bool sized)
{
    return sized ? FrontInsertables(800, 900, 550, 580) : FrontInsertables();
}

enum class List { Types, Suppliers, Ids };

// Must stay in step with Fetch, or the two benchmarks compare different lists. Ids is the default
// branch in both, so a new List value needs its own case in each.
SQLStatement BuildQuery(FrontInsertables& table, List list)
{
    switch (list) {
    case List::Types: return table.BuildTypesQuery();
    case List::Suppliers: return table.BuildSuppliersQuery(kType);
    default: return table.BuildRowsQuery(kType, kSupplier);
    }
}

void Fetch(FrontInsertables& table, List list, TXStringArray& values)
{
    switch (list) {
    case List::Types: table.GetTypeNames(values); break;
    case List::Suppliers: table.GetSupplierNames(kType, values); break;
    default: table.GetIds(kType, kSupplier, values); break;
    }
}

void BM_Library(benchmark::State& state, List list)
{
    Database();
    FrontInsertables table = MakeTable(state.range(0) != 0);
    size_t rows = 0;
    for (auto _ : state) {
        // A fresh array per pass, so its allocation is timed along with the fetch.
        TXStringArray values;
        Fetch(table, list, values);
        rows = values.GetSize();
        benchmark::DoNotOptimize(values);
    }
    // An empty list would give a fast but meaningless time, so it is reported as an error.
    if (rows == 0)
        state.SkipWithError("no rows");
    state.counters["rows"] = double(rows);
}

// The same statement and values, prepared, bound and stepped directly; column 0 of each row is kept.
void BM_RawSQLite(benchmark::State& state, List list)
{
    Database();
    sqlite3* db = SQLiteDB::Instance()->GetHandle();
    FrontInsertables table = MakeTable(state.range(0) != 0);
    // The SQL text is built once, outside the loop; each pass pays for prepare, bind, step and
    // finalize.
    const SQLStatement query = BuildQuery(table, list);
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, query.sql.c_str(), -1, &statement, nullptr);
        // SQLite numbers its parameters from 1, and the values are bound in the order of
        // query.params.
        int index = 1;
        for (const SQLValue& value : query.params) {
            if (value.kind == SQLValue::Kind::Real)
                sqlite3_bind_double(statement, index++, value.real);
            else
                sqlite3_bind_text(statement, index++, value.text.c_str(), -1, SQLITE_TRANSIENT);
        }
        std::vector<std::string> values;
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        rows = values.size();
        benchmark::DoNotOptimize(values);
    }
    state.counters["rows"] = double(rows);
}

}  // namespace

// Arg(0) runs without the size condition and Arg(1) with it.
BENCHMARK_CAPTURE(BM_Library, Types, List::Types)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawSQLite, Types, List::Types)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Library, Suppliers, List::Suppliers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawSQLite, Suppliers, List::Suppliers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Library, Ids, List::Ids)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawSQLite, Ids, List::Ids)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
