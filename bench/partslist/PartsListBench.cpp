// The parts list of a drawing: a data tracker of 1,000 cabinets with 40 parts each, read as parts
// (mode 1), as units merged (mode 2) and as derived material rows (mode 0), against reading the same keys
// from the data tracker alone. Finding the cabinets walks the drawing once per collection, so the reader
// should stay within a small factor of the bare reads.

#include <benchmark/benchmark.h>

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
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/TeileListe.h"
#include "model/partlists/TeileListeReader.h"
#include "sdk/NativePath.h"

namespace {

// Together 40,000 parts. Fill, the constructor and the expected counters depend on these two
// numbers.
constexpr int kUnits = 1000;
constexpr int kParts = 40;

// The baseline reads 38 keys per part: 21 texts, 12 reals and 5 integers. Fill writes 15 of them,
// so the reads also cover keys for which it stores no value.
const char* const kTextKeys[] = {"part_edge1", "part_edge2", "part_edge3", "part_edge4", "part_itemid",
                                 "part_description", "part_ordernumber", "part_supplier", "part_covering1",
                                 "part_covering2", "part_laminate1", "part_laminate2", "part_laminate3",
                                 "part_partid", "part_unitgroupname", "part_comment", "part_segmentpoints0",
                                 "part_segmentpoints1", "part_segmentpoints2", "part_coordprofil", "part_edgeindex"};
const char* const kRealKeys[] = {"part_edge1thickness", "part_edge2thickness", "part_edge3thickness",
                                 "part_edge4thickness", "part_length", "part_width", "part_depth",
                                 "part_groovedistance", "part_groovelength", "part_groovewidth", "part_groovedepth",
                                 "part_depthorg"};
const char* const kIntKeys[] = {"part_boardcount", "part_unitgroup", "part_groovedbl", "part_grooveside", "part_grain"};
// Per unit there are 19 more keys, read at subindex 0. With 1,000 units of 40 parts, one pass of
// the baseline makes 19,000 + 1,520,000 reads.
const char* const kUnitTextKeys[] = {"unit_unitname", "unit_materialdetails", "unit_bifoldconf", "jobd_positionname",
                                     "jobd_positionnumber", "jobd_positionquantity", "unit_unitid"};
const char* const kUnitRealKeys[] = {"unit_unitwidth", "unit_unitheight", "unit_unitdepth"};
const char* const kUnitIntKeys[] = {"unit_doorcount", "unit_bifoldcount", "unit_doorflatcount", "unit_doorframecount",
                                    "unit_drawercount", "unit_drawerflatcount", "unit_drawerframecount",
                                    "unit_casemitre", "unit_sidestofloor"};

// Sets up a complete environment: host, data tracker, program folders, database and a drawing with
// the cabinets. The drawing and the tracker are tied together by the unit ids, which have to be
// the same on both sides.
struct PartsListBench : BenchHost {
    std::shared_ptr<DataTracker> tracker;
    TXStringArray ids;

    PartsListBench() : BenchHost("lwbench-partslist")
    {
        tracker = std::make_shared<DataTracker>(&host);
        // The lambda captures this copy rather than the member, so it shares ownership of the
        // tracker and does not depend on this object.
        auto t = tracker;
        host.RegisterInterface(IID_DataTracker, [t] { return t; });
        ResetSingletonRegistry();
        ResetProgramFolders();
        // The folders are stored before the database instance is requested, and both steps rely on
        // the registry having been reset first.
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        // The returned instance is not needed here. Asking for it now keeps its creation out of
        // the timed loops.
        SQLiteDB::Instance();
        // The type has to be registered before the loop creates objects of it.
        host.drawing().RegisterPluginType("LW KM PIO", {}, nullptr);
        // One unit is reused for all cabinets; just its id changes before its records are written
        // to the next object.
        CabinetUnit unit;
        for (int u = 0; u < kUnits; ++u) {
            // The counter fills the first eight hex digits, so ids are unique: u = 255 gives
            // {000000FF-0000-4000-8000-000000000000}.
            const TXString id = TXString::Formatted("{%08X-0000-4000-8000-000000000000}", u);
            ids.Append(id);
            unit.GetCarcassRecord()->SetUnitId(id.c_str());
            unit.WriteRecords(nullptr, CADObject(host.drawing().CreatePluginObject("LW KM PIO", WorldPt(u * 700.0, 0), 0)));
        }
        // Comes last because it needs the complete list of ids.
        Fill();
    }
    ~PartsListBench()
    {
        // Singletons go first, while the folders and the host are still there. The former host
        // returns as the last step.
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(previous);
    }
    // Two unit types (every unit has a twin); each part a board with edges, a covering and an outline,
    // every tenth a fitting.
    void Fill()
    {
        // All values are written between this call and EndUpdate, as one update covering every id.
        tracker->BeginObjectsUpdate(ids, {});
        for (int u = 0; u < kUnits; ++u) {
            const TXString& id = ids[size_t(u)];
            // Odd units are 600 wide, even ones 450. Apart from that and the position number,
            // units have identical data.
            tracker->SetText(id, 0, "unit_unitname", u % 2 ? "Base 60" : "Tall 45");
            tracker->SetReal(id, 0, "unit_unitwidth", u % 2 ? 600 : 450);
            tracker->SetReal(id, 0, "unit_unitheight", 720);
            tracker->SetReal(id, 0, "unit_unitdepth", 560);
            // Ten consecutive units share a position: units 0 to 9 get 0, units 990 to 999 get 99.
            tracker->SetText(id, 0, "jobd_positionnumber", TXString::FromInt(u / 10));
            for (int p = 0; p < kParts; ++p) {
                // True for p = 9, 19, 29 and 39, so 4 of the 40 parts are fittings, with their own
                // item id and unit group.
                const bool fitting = p % 10 == 9;
                tracker->SetText(id, p, "part_itemid", fitting ? "HG-110" : "PB-19");
                tracker->SetInt(id, p, "part_unitgroup", fitting ? 1002 : p % 20);
                tracker->SetInt(id, p, "part_boardcount", 1);
                // Runs from 300 to 339, so no two parts of a unit have the same length.
                tracker->SetReal(id, p, "part_length", 300 + p);
                tracker->SetReal(id, p, "part_width", 400);
                tracker->SetReal(id, p, "part_depth", 19);
                tracker->SetText(id, p, "part_unitgroupname", "Group");
                tracker->SetText(id, p, "part_edge1", "ABS-2");
                tracker->SetReal(id, p, "part_edge1thickness", 2);
                tracker->SetText(id, p, "part_covering1", "CPL");
                tracker->SetText(id, p, "part_segmentpoints0", "(0|0|0)(300|0|0)(300|400|0)(0|400|0)");
                tracker->SetText(id, p, "part_segmentpoints1", "(0|0|19)(300|0|19)(300|400|19)(0|400|19)");
                tracker->SetText(id, p, "part_segmentpoints2", "(0|0|0)(300|0|0)(300|400|0)(0|400|0)");
                tracker->SetText(id, p, "part_edgeindex", "0|0|0|3|0|0|3|1|0|0|1|2|0|0|2|0|");
                tracker->SetText(id, p, "part_coordprofil", "0|");
            }
        }
        tracker->EndUpdate();
    }
};

// Built on the first call and shared by all benchmarks, as filling 40,000 parts for each would
// dominate the run. The benchmarks must therefore leave the tracker and the drawing unchanged.
PartsListBench& Bench()
{
    static PartsListBench bench;
    return bench;
}

void BM_ReadKeysAlone(benchmark::State& state)
{
    // Fetched before the loop, so that a first call does not put the setup on the clock.
    PartsListBench& b = Bench();
    for (auto _ : state) {
        size_t read = 0;
        TXStringArray all;
        b.tracker->GetDocumentObjectUUIDs(all);
        for (const TXString& id : all) {
            int32_t count = 0;
            // The next subindex serves as the number of parts. That holds because Fill numbers
            // them from 0 without gaps, so parts 0 to 39 give 40.
            b.tracker->GetNextSubindex(id, count);
            TXString text;
            double real = 0;
            int32_t integer = 0;
            for (const char* key : kUnitTextKeys)
                b.tracker->GetValueText(id, 0, key, text);
            for (const char* key : kUnitRealKeys)
                b.tracker->GetValueReal(id, 0, key, real);
            for (const char* key : kUnitIntKeys)
                b.tracker->GetValueInt(id, 0, key, integer);
            for (int32_t p = 0; p < count; ++p, ++read) {
                for (const char* key : kTextKeys)
                    b.tracker->GetValueText(id, p, key, text);
                for (const char* key : kRealKeys)
                    b.tracker->GetValueReal(id, p, key, real);
                for (const char* key : kIntKeys)
                    b.tracker->GetValueInt(id, p, key, integer);
            }
        }
        benchmark::DoNotOptimize(read);
        // Overwritten in each pass, and read starts at 0 again, so the counter shows the parts of
        // one pass and not a sum.
        state.counters["parts"] = double(read);
    }
}

// List and reader are new in each pass, so the search for the cabinets in the drawing is paid
// every time and no rows pile up.
void Collect(benchmark::State& state, int16_t mode, bool merge)
{
    PartsListBench& b = Bench();
    for (auto _ : state) {
        TeileListe list;
        TeileListeReader reader(b.tracker);
        reader.Collect(&list, mode);
        // Merging works on the collected rows, so it has to follow Collect. It is timed too, and
        // the counter shows the rows left after it.
        if (merge)
            list.MergeEqualUnits();
        benchmark::DoNotOptimize(list.GetCount());
        state.counters["rows"] = double(list.GetCount());
    }
}

void BM_Parts(benchmark::State& state) { Collect(state, TeileListeReader::kParts, false); }
void BM_UnitsMerged(benchmark::State& state) { Collect(state, TeileListeReader::kUnits, true); }
void BM_DerivedRows(benchmark::State& state) { Collect(state, TeileListeReader::kDerivedRows, false); }

}  // namespace

// Two fixed passes replace the library's own choice of iterations here and below, which bounds the
// run time with this many reads.
BENCHMARK(BM_ReadKeysAlone)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Parts)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UnitsMerged)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DerivedRows)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
