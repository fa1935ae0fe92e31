// A parts list written through the sample definition "Parts CSV.ef" into a file, against the same rows
// written with snprintf into a file in the same run: the interpreted output should stay within a small
// factor of the direct one and grow linearly with the parts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "../support/BenchHost.h"
#include "core/files/WinFile.h"
#include "database/tables/SQLTableList.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportFileParser.h"
#include "formula/ExportOutput.h"
#include "model/partlists/ExportPartList.h"
#include "sdk/NativePath.h"

namespace {

// Makes the same rows for both benchmarks, so the two files differ in how they are written and not
// in their data.
std::vector<PartListRecord> MakeParts(int count)
{
    std::vector<PartListRecord> parts;
    parts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        PartListRecord r;
        // Position texts that sort as the parts stand, as the list's sorting leaves them.
        r.SetPosition(TXString::Formatted("%03d", 1 + i / 200));
        // Numbers restart with each position: i = 199 is part 200 of position 001, i = 200 is part
        // 1 of position 002. Position and number together identify a row.
        r.SetPartNumber(1 + i % 200);
        r.SetDescription(i % 3 ? "Side" : "Shelf");
        r.SetDimensions(300 + i % 500, 400 + i % 7, 19);
        r.SetBoardCount(1);
        // Cycles through 0, 1 and 2, so all three grain texts of the direct output below are used.
        r.SetGrain(i % 3);
        parts.push_back(r);
    }
    return parts;
}

// The data source takes ownership of its list, so each pass needs a newly filled one.
std::unique_ptr<ExportPartList> MakeList(const std::vector<PartListRecord>& parts)
{
    auto list = std::make_unique<ExportPartList>();
    for (const PartListRecord& p : parts)
        list->AddPart(p);
    return list;
}

void BM_ThroughDefinition(benchmark::State& state)
{
    BenchHost bench("bench-partsexport");
    // Registers every known table name with a null class before any definition is parsed.
    // ResetSQLTableClasses undoes this at the end.
    for (const TXString& name : SQLAllTablesList::TableNames())
        RegisterSQLTableClass(name, nullptr);
    const std::vector<PartListRecord> parts = MakeParts(int(state.range(0)));
    const TXString output = NativePath::FromNative((bench.root / "user" / "parts.csv").string());
    const TXString definition = NativePath::FromNative(std::string(LW_EXPORT_DEFINITIONS) + "/Parts CSV.ef");
    for (auto _ : state) {
        // Opening and parsing the definition and filling the list are repeated in each pass but
        // kept off the clock.
        state.PauseTiming();
        // File, parser and source build on one another in this order and are destroyed in reverse,
        // so the source goes before the parser it points to.
        WinFile file(definition, kFileRead);
        ExportFileParser parser(file);
        parser.ParseSettings();
        ExportDataSource source(&parser);
        source.SetPartList(MakeList(parts));
        // From here the clock runs to the end of the pass, so it covers GenOutput and the
        // destruction of the objects above.
        state.ResumeTiming();
        const int32_t result = parser.GenOutput(source, ExportOutput::kGivenPath, output.c_str(), nullptr);
        if (result != 0)
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    ResetSQLTableClasses();
    InstallHost(bench.previous);
}

void BM_Snprintf(benchmark::State& state)
{
    BenchHost bench("bench-partsexport-direct");
    const std::vector<PartListRecord> parts = MakeParts(int(state.range(0)));
    const std::string output = (bench.root / "user" / "direct.csv").string();
    for (auto _ : state) {
        // Binary mode keeps the \r\n of the rows as written. Opening with "w" empties the file, so
        // passes do not append to one another.
        std::FILE* f = std::fopen(output.c_str(), "wb");
        char row[512];
        std::fputs("Item;Part;Name;Unit;Material;Article;Length;Width;Thickness;Count;Grain;Edge 1;Edge 2;Edge 3;"
                   "Edge 4;Groove\r\n", f);
        for (const PartListRecord& p : parts) {
            // Fifteen values and a closing semicolon give the sixteen columns of the header, with
            // Groove left empty. The row for i = 0 starts "001";1;"";"";"Shelf", as Name and Unit
            // are passed as empty texts.
            const int n = std::snprintf(row, sizeof row,
                                        "\"%s\";%d;\"%s\";\"%s\";\"%s\";\"%s\";%.1f;%.1f;%.1f;%d;\"%s\";\"%s\";\"%s\";\"%s\";"
                                        "\"%s\";\r\n",
                                        p.GetPosition().c_str(), p.GetPartNumber(), "", "", p.GetDescription().c_str(),
                                        p.GetItemId().c_str(), p.GetLength(), p.GetWidth(), p.GetDepth(),
                                        p.GetBoardCount(),
                                        p.GetGrain() == 0 ? "along" : p.GetGrain() == 1 ? "across" : "none",
                                        p.GetEdge(0).c_str(), p.GetEdge(1).c_str(), p.GetEdge(2).c_str(),
                                        p.GetEdge(3).c_str());
            // Writes the length returned by snprintf, so the terminating null does not reach the
            // file.
            std::fwrite(row, 1, size_t(n), f);
        }
        // Closing inside the loop puts the flush of the buffered rows into the measured time.
        std::fclose(f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    InstallHost(bench.previous);
}

}  // namespace

// 100 cabinets of 40 parts, then 20,000 parts.
BENCHMARK(BM_ThroughDefinition)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snprintf)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
