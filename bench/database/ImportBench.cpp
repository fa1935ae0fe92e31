// Import of a 200,000-row tab-separated data file through the table import, against the sqlite3
// command-line shell's ".import" of the same rows into the same schema.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteTable.h"
#include "sdk/NativePath.h"

namespace {

// Times the import of one generated file of 200,000 boards, through SQLiteTable and through the
// sqlite3 shell. Both benches take the file from Folder, which writes it once, on first use, and
// shares it for the rest of the run. An iteration starts from a deleted database, because an
// import into an existing one would meet the rows of the iteration before. The program's own
// import is also checked for its row count and an empty log, while the shell is judged by its exit
// code.
constexpr int kRows = 200000;
constexpr const char* kSchema =
    "CREATE TABLE boards (id TEXT, name TEXT, supplier TEXT, supplier_id TEXT, width NUMERIC, height NUMERIC, "
    "thickness NUMERIC, price NUMERIC, texture TEXT, former_id TEXT)";
constexpr const char* kSpec =
    "tablename:boards\r\n"
    "columns:id|TEXT\tname|TEXT\tsupplier|TEXT\tsupplier_id|TEXT\twidth|NUMERIC\theight|NUMERIC\tthickness|NUMERIC\t"
    "price|NUMERIC\ttexture|TEXT\tformer_id|TEXT\r\n"
    "indexes:\r\n";

struct BenchFolder : BenchHost {

    BenchFolder() : BenchHost("lwbench-db")
    {

        // A fixed seed gives the same sequence, and so the same file, on each run, as the standard
        // defines the output of mt19937.
        std::mt19937 random(42);
        std::ofstream out(data / "Boards.txt", std::ios::binary);
        for (int i = 0; i < kRows; ++i) {
            const unsigned r = random();
            // The varying columns are drawn from the one random number r by different remainders.
            // The former id is filled for one row in seven: row 7 gets old7, row 8 an empty field.
            out << "B" << i << "\tSpanplatte " << (r % 997) << " weiss\tSupplier" << (r % 13) << "\tOrd-" << (r % 100000)
                << "\t" << 2800 + (r % 50) << "\t" << 2070 + (r % 30) << "\t" << 19 << "." << (r % 10) << "\t"
                << (r % 9000) / 100.0 << "\tTex" << (r % 40) << "\t" << (i % 7 == 0 ? "old" + std::to_string(i) : "")
                << "\r\n";
        }
        std::ofstream(data / "BoardsSpec.txt", std::ios::binary) << kSpec;
    }
    ~BenchFolder()
    {
        InstallHost(nullptr);
    }
};

BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

void BM_PopulatorImport(benchmark::State& state)
{
    BenchFolder& folder = Folder();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(folder.data / "lindwerk.db");
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(folder.data.string()), NativePath::FolderFromNative(folder.data.string()),
                            false, true);
        SQLiteDB* db = SQLiteDB::Instance();
        SQLiteTable table("boards");
        table.SetDataFolder(NativePath::FolderFromNative(folder.data.string()));
        table.SetDataFileName("Boards.txt");
        state.ResumeTiming();

        table.CreateAndImport();

        state.PauseTiming();
        TXString count;
        db->QueryValue("SELECT count(*) FROM boards", count);
        if (count.atoi() != kRows || !db->GetLog().IsEmpty())
            state.SkipWithError("import incomplete");
        DestroyAllSingletons();
        ReleaseProgramFolders();
        state.ResumeTiming();
    }
    state.counters["rows/s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Sqlite3ShellImport(benchmark::State& state)
{
    BenchFolder& folder = Folder();
    // The which command returns a nonzero code when the shell is missing, and the bench then ends
    // before it writes a script or starts its loop.
    if (std::system("which sqlite3 > /dev/null 2>&1") != 0) {
        state.SkipWithError("the sqlite3 shell is not installed");
        return;
    }
    const std::filesystem::path dbFile = folder.root / "shell.db";
    const std::filesystem::path script = folder.root / "import.sql";
    // The temporary stream is closed at the end of this statement, so the script is complete when
    // the shell reads it.
    std::ofstream(script) << kSchema << ";\n.mode tabs\n.import '" << (folder.data / "Boards.txt").string()
                          << "' boards\n";
    const std::string command = "sqlite3 '" + dbFile.string() + "' < '" + script.string() + "'";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(dbFile);
        state.ResumeTiming();
        // The time covers the start of a process and the table's creation as well as the import.
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("sqlite3 failed");
    }
    state.counters["rows/s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_PopulatorImport)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Sqlite3ShellImport)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
