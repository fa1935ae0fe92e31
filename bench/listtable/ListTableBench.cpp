// List tables: writing a filled table as a worksheet and reading it back should stay within 4x of
// filling the table; exporting the worksheet as .xlsx and .csv should grow linearly with its rows.
#include <benchmark/benchmark.h>

#include <chrono>

#include "../support/BenchHost.h"
#include "host/document/HostDrawing.h"
#include "host/document/WorksheetExport.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int32_t kColumns = 30;

// A cutting list's rows: texts, numbers with formats, borders on every cell.
void Fill(ListTable& t, int32_t rows)
{
    // Export later looks the worksheet up under this name, so the two must change together.
    t.SetSettings("Cutting list", true, true, true, 100, 100, 1000, 600, false, true, true, 0, 0, 0, 0, "", "");
    for (int32_t r = 0; r < rows; ++r) {
        t.AppendRow(kColumns);
        for (int32_t c = 0; c < kColumns; ++c) {
            // Columns cycle in threes. In row 2, column 3 holds the text, column 4 the number 2 *
            // 30 + 4 = 64 with the " mm" format, and column 5 the number 65 without one.
            t.SetCellText(r, c, c % 3 ? TXString::FromInt(r * kColumns + c) : TXString("Side board"));
            t.SetCellBorders(true, false, true, false, r, c);
            if (c % 3 == 1)
                t.SetCellNumberFormat(r, c, 2, 1, "", " mm");
        }
    }
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The iteration time is writing and reading back; the counters give filling's time and the ratio.
void BM_WriteAndReadBack(benchmark::State& state)
{
    BenchHost bench("bench-listtable");
    const int32_t rows = int32_t(state.range(0));
    double fill = 0, io = 0;
    for (auto _ : state) {
        // Empties the drawing so that the sheet of the previous iteration is gone before the next
        // is written. It runs before the clock is read and counts in neither time.
        bench.host.drawing().Clear();
        auto start = std::chrono::steady_clock::now();
        ListTable table;
        Fill(table, rows);
        const double filled = Seconds(start);
        start = std::chrono::steady_clock::now();
        if (!WriteListTableToWorksheet(table))
            state.SkipWithError("no worksheet");
        ListTable back;
        // The table to read into gets the same name as the one written, but starts without any
        // rows, so the count checked below comes from the worksheet.
        back.SetSettings("Cutting list", true, true, true, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0, "", "");
        ReadWorksheetIntoListTable(back);
        const double written = Seconds(start);
        // Compares the number of rows only, not the cell contents, and does so after the time has
        // been taken.
        if (back.GetRowCount() != rows)
            state.SkipWithError("rows lost");
        // Under UseManualTime this is the only time reported, which leaves clearing and filling
        // out of it.
        state.SetIterationTime(written);
        fill += filled;
        io += written;
    }
    // The sum is divided by the iterations: three fills of 40 ms add up to 120 and show as 40. The
    // ratio divides two sums over the same iterations and needs no averaging.
    state.counters["fill_ms"] = benchmark::Counter(fill * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = io / fill;
    // The previous host is put back while bench is still alive, since bench is destroyed when the
    // function returns.
    InstallHost(bench.previous);
}
BENCHMARK(BM_WriteAndReadBack)->Arg(40000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void Export(benchmark::State& state, bool xlsx)
{
    BenchHost bench("bench-listtable-export");
    ListTable table;
    // Filling and writing the worksheet happen once, ahead of the loop, so the iterations time the
    // export alone, each to the same path.
    Fill(table, int32_t(state.range(0)));
    WriteListTableToWorksheet(table);
    const MCObjectHandle sheet = Host().Document().GetNamedObject("Cutting list");
    const std::string path = (bench.root / "user" / (xlsx ? "list.xlsx" : "list.csv")).string();
    // Answers the same font for any index; only the .xlsx export takes it.
    const hostdoc::FontNames fonts = [](int16_t) { return std::string("Arial"); };
    for (auto _ : state) {
        std::string error;
        const bool ok = xlsx ? hostdoc::ExportWorksheetXlsx(bench.host.drawing(), sheet, path, fonts, error)
                             : hostdoc::ExportWorksheetCsv(bench.host.drawing(), sheet, path, error);
        if (!ok)
            state.SkipWithError(error.c_str());
    }
    // Hands the row count to the linear fit that Complexity(oN) makes over the three sizes
    // registered below.
    state.SetComplexityN(state.range(0));
    InstallHost(bench.previous);
}

void BM_ExportXlsx(benchmark::State& state) { Export(state, true); }
void BM_ExportCsv(benchmark::State& state) { Export(state, false); }
BENCHMARK(BM_ExportXlsx)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)->Iterations(2);
BENCHMARK(BM_ExportCsv)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)->Iterations(3);

}  // namespace
