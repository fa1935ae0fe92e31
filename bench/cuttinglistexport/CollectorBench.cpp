// The cutting-list collector over a drawing of 200 cabinet objects with 40 board objects each. Merging
// finds its candidates by item id, so merging and sorting should stay within 3x of appending alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "model/partlists/CNCInfo.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "fittings/lists/UnitFittingsUpgradeRegistration.h"
#include "hostobjects/objects/CADObject.h"
#include "host/document/HostDrawing.h"
#include "model/unit/CarcassRecord.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/partlists/ExportPartList.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"

namespace {

// The reading chain of the fittings, which reading a unit runs.
const bool kRegistered = (RegisterUnitFittingsUpgrade(), true);

// Together 8,000 boards per pass.
constexpr int kCabinets = 200;
constexpr int kPartsPerCabinet = 40;

std::vector<MCObjectHandle> MakeDrawing(hostdoc::HostDrawing& drawing)
{
    // The plug-in type must be registered under this name before objects of it can be created.
    drawing.RegisterPluginType("LW KM PIO", {}, nullptr);
    std::vector<MCObjectHandle> cabinets;
    for (int c = 0; c < kCabinets; ++c) {
        MCObjectHandle cabinet = drawing.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
        CarcassRecord carcass(false);
        carcass.SetName(("Unit " + std::to_string(c)).c_str());
        // The padded number makes the id different for each cabinet: cabinet 12 starts with
        // 00000012.
        carcass.SetUnitId(TXString::Formatted("{%08d-2222-3333-4444-555555555555}", c).c_str());
        DataObject stored = CADObject(cabinet).AddDataObject(CuttingListInfo::kObjectTag, CarcassRecord::kSize);
        // The bytes are swapped in place for storing, so the record's fields are not to be read
        // after this; the next cabinet starts with a new one.
        carcass.SwapByteOrder();
        // The qualified name calls the base class's version with the size given, which matches the
        // size of the data object just added.
        carcass.DataRecord::WriteToObject(stored, CarcassRecord::kSize);
        for (int p = 0; p < kPartsPerCabinet; ++p) {
            MCObjectHandle board = drawing.CreateGroup();
            CuttingListInfo r;
            // Ten articles and four lengths repeat together after 20 boards. Boards 13 and 33 are
            // both BOARD-03 with length 310 and differ only in part type, and the same 40 boards
            // recur in each cabinet, which gives merging its candidates.
            r.SetArticleNo(TXString::Formatted("BOARD-%02d", p % 10).c_str());
            r.SetOrderNumber("ON");
            r.SetPartType(int16_t(p % 40));
            r.SetQuantity(1);
            r.SetDerived(true);
            r.SetLength(300 + 10 * (p % 4));
            r.SetWidth(400);
            r.SetThickness(19);
            CNCInfo none;
            WriteCuttingListInfo(CADObject(board), r, none);
            // The group already carries its record when it is moved into the cabinet.
            Host().Document().AddToContainer(board, cabinet);
        }
        cabinets.push_back(cabinet);
    }
    return cabinets;
}

// Builds the drawing once, untimed, then collects it anew in each pass; mode and sort are the only
// differences between the two benchmarks.
void Collect(benchmark::State& state, char mode, bool sort)
{
    BenchHost bench("bench-cuttinglistexport");
    // The catalogue and the settings live in the benchmark's own data folder.
    ResetSingletonRegistry();
    ResetProgramFolders();
    StoreProgramFolders(NativePath::FromNative(bench.data.string()), NativePath::FolderFromNative(bench.data.string()),
                        false, true);
    const std::vector<MCObjectHandle> cabinets = MakeDrawing(bench.host.drawing());
    for (auto _ : state) {
        CuttingListCollector collector;
        ExportPartList list;
        // The mode is set before the first cabinet is collected, so it holds for all the entries.
        list.SetMergeMode(mode, true);
        for (MCObjectHandle cabinet : cabinets)
            collector.CollectObject(cabinet, list);
        // Sorting is inside the timed loop and counts towards the merged figure.
        if (sort)
            list.SortBy(0);
        benchmark::DoNotOptimize(list.GetPartCount());
        state.counters["entries"] = list.GetPartCount();
    }
    // Everything built on the data folder is taken down before the previous host returns, so the
    // second benchmark can set up its own.
    DestroyAllSingletons();
    ReleaseProgramFolders();
    InstallHost(bench.previous);
}

void BM_CollectAppended(benchmark::State& state) { Collect(state, 'N', false); }
void BM_CollectMergedAndSorted(benchmark::State& state) { Collect(state, 'M', true); }

}  // namespace

BENCHMARK(BM_CollectAppended)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectMergedAndSorted)->Unit(benchmark::kMillisecond);
// Defines main, so a program can contain this line just once.
BENCHMARK_MAIN();
