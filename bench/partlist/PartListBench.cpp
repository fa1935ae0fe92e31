// 20,000 parts added to an export part list and sorted the standard way: merging by mode 'M' finds its
// candidates by item id, so it should stay within a small factor of appending every part (mode 'N').
#include <benchmark/benchmark.h>

#include <vector>

#include "../support/BenchHost.h"
#include "model/partlists/ExportPartList.h"

namespace {

constexpr int kParts = 20000;

// 2,000 items, ten parts each: in five sizes, each size twice (half of the parts merge), or in ten
// sizes (none merges, and every part is compared with all entries of its item).
std::vector<PartListRecord> MakeParts(int sizes)
{
    {
        std::vector<PartListRecord> v;
        v.reserve(kParts);
        for (int i = 0; i < kParts; ++i) {
            PartListRecord r;
            r.SetItemId(TXString::Formatted("BOARD-%04d", (i / 10) % 2000));
            r.SetOrderNumber("ON");
            r.SetDescription("Board");
            r.SetUnitGroup((i / 10) % 40);
            r.SetDimensions(300 + 10 * (i % sizes), 400, 19);
            r.SetEdge1("ABS", 2);
            r.SetBoardCount(1);
            r.SetPartNumber(i + 1);
            r.SetReferenceNumber(i % 97);
            r.SetUnitId(1 + i % 25);
            for (const WorldPt3& p : {WorldPt3(0, 0, 0), WorldPt3(300, 0, 0), WorldPt3(300, 400, 0), WorldPt3(0, 400, 0)})
                r.AddSegmentPoint(2, p);
            v.push_back(r);
        }
        return v;
    }
}

void AddAndSort(benchmark::State& state, char mode, int sizes)
{
    BenchHost bench("bench-partlist");
    const std::vector<PartListRecord> parts = MakeParts(sizes);
    for (auto _ : state) {
        ExportPartList list;
        list.SetMergeMode(mode, true);
        for (const PartListRecord& p : parts)
            list.AddPart(p);
        list.SortStandard();
        benchmark::DoNotOptimize(list.GetPartCount());
        state.counters["entries"] = list.GetPartCount();
    }
    InstallHost(bench.previous);
}

void BM_AppendAndSort(benchmark::State& state) { AddAndSort(state, 'N', 5); }
void BM_MergeAndSort(benchmark::State& state) { AddAndSort(state, 'M', 5); }
void BM_MergeNothingAndSort(benchmark::State& state) { AddAndSort(state, 'M', 10); }

}  // namespace

BENCHMARK(BM_AppendAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeNothingAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
