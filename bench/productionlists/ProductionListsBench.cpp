// The production lists of a drawing: 1,000 cabinets with 20 parts each (20,000 parts). The
// materials-required list (collection, unit-group filter, cost lines, sheet and worksheet) should stay
// within a small factor of collecting the same three lists alone; one list per unit over 100, 500 and
// 1,000 unit entries should grow linearly, the parts being grouped by unit once.

#include <benchmark/benchmark.h>

#include <memory>

#include "../support/BenchHost.h"
#include "core/ProgramFolders.h"
#include "core/Singleton.h"
#include "database/DataTracker.h"
#include "database/SQLiteDB.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/CADObject.h"
#include "lists/ProductionListBuilders.h"
#include "model/CarcassRecord.h"
#include "model/TeileListe.h"
#include "model/TeileListeReader.h"
#include "model/services/CabinetUnit.h"
#include "sdk/NativePath.h"

namespace {

constexpr int kUnits = 1000;
constexpr int kParts = 20;

struct ProductionListsBench : BenchHost {
    std::shared_ptr<DataTracker> tracker;
    TXStringArray ids;

    ProductionListsBench() : BenchHost("lwbench-productionlists")
    {
        tracker = std::make_shared<DataTracker>(&host);
        auto t = tracker;
        host.RegisterInterface(IID_DataTracker, [t] { return t; });
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        SQLiteDB::Instance();
        host.drawing().RegisterPluginType("LW KM PIO", {}, nullptr);
        CabinetUnit unit;
        for (int u = 0; u < kUnits; ++u) {
            const TXString id = TXString::Formatted("{%08X-0000-4000-8000-000000000000}", u);
            ids.Append(id);
            unit.GetCarcassRecord()->SetUnitId(id.c_str());
            unit.WriteRecords(nullptr, CADObject(host.drawing().CreatePluginObject("LW KM PIO", WorldPt(u * 700.0, 0), 0)));
        }
        Fill(kUnits);
    }
    ~ProductionListsBench()
    {
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(previous);
    }
    // The cabinets named so that they merge into `distinct` unit entries.
    void Fill(int distinct)
    {
        tracker->BeginObjectsUpdate(ids, {});
        for (int u = 0; u < kUnits; ++u) {
            const TXString& id = ids[size_t(u)];
            tracker->SetText(id, 0, "unit_unitname", TXString::Formatted("Unit %d", u % distinct));
            tracker->SetReal(id, 0, "unit_unitwidth", 600);
            tracker->SetReal(id, 0, "unit_unitheight", 720);
            tracker->SetReal(id, 0, "unit_unitdepth", 560);
            tracker->SetText(id, 0, "jobd_positionnumber", TXString::FromInt(u / 10));
            for (int p = 0; p < kParts; ++p) {
                const bool fitting = p % 10 == 9;
                tracker->SetText(id, p, "part_itemid", fitting ? "HG-110" : (p % 2 ? "PB-19" : "PB-16"));
                tracker->SetInt(id, p, "part_unitgroup", fitting ? 1002 : p % 20);
                tracker->SetInt(id, p, "part_boardcount", 1);
                tracker->SetReal(id, p, "part_length", 300 + p);
                tracker->SetReal(id, p, "part_width", 400);
                tracker->SetReal(id, p, "part_depth", 19);
                tracker->SetText(id, p, "part_unitgroupname", "Group");
                tracker->SetText(id, p, "part_edge1", "ABS-2");
                tracker->SetReal(id, p, "part_edge1thickness", 2);
            }
        }
        tracker->EndUpdate();
    }
};

ProductionListsBench& Bench()
{
    static ProductionListsBench bench;
    return bench;
}

void BM_CollectAlone(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(kUnits);
    for (auto _ : state) {
        TeileListe material, cutting, units;
        TeileListeReader reader(b.tracker);
        reader.Collect(&material, TeileListeReader::kDerivedRows);
        reader.Collect(&cutting, TeileListeReader::kParts);
        TeileListeReader(b.tracker).Collect(&units, TeileListeReader::kUnits);
        benchmark::DoNotOptimize(cutting.GetCount());
        state.counters["parts"] = double(cutting.GetCount());
    }
}

void BM_MaterialsRequired(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(kUnits);
    ListSettings settings;
    settings.name = "Kitchen";
    settings.overwrite = true;
    for (auto _ : state)
        BuildMaterialsRequiredList(settings);
}

// One sheet per unit entry; the sheet itself only counts its rows, so the course alone is measured.
void BM_PerUnit(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(int(state.range(0)));
    ListSettings settings;
    settings.name = "Kitchen";
    settings.perUnit = true;
    for (auto _ : state) {
        size_t rows = 0, sheets = 0;
        RunListBuilder(settings, false, kCopyCuttingParts | kCopyMaterialParts, [&](const ListSheetInput& in) {
            rows += in.cuttingParts.GetCount() + in.materialParts.GetCount();
            ++sheets;
        });
        benchmark::DoNotOptimize(rows);
        state.counters["sheets"] = double(sheets);
    }
}

}  // namespace

BENCHMARK(BM_CollectAlone)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MaterialsRequired)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PerUnit)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
