// Cabinet units regenerated into their objects, each on a plinth of four pieces with two centre supports,
// two levellers at the front and two at the back (with plates) and corner pins, against the same units
// without plinth in the same run. 100 and 1,000 units, so that the time per unit shows whether the cost
// grows with the drawing; the last benchmark reports the ratios of this run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "../support/BenchHost.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "model/unit/PlinthModel.h"

namespace {

constexpr uint32_t kPlin = PlinthModel::kComponentCode;

// Creates a definition holding a box of 40 by 40 by 80 that hangs below the insertion point, from
// z 0 down to -80. It works on the installed host, so a BenchHost must exist first.
MCObjectHandle Symbol(const char* name)
{
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    Host().Document().AddToContainer(Host().Document().CreateSolidBox(WorldCube{20, 20, 0, -20, -20, -80}), def);
    return def;
}

// Keeps unit, outline and object of a cabinet at the same index in three vectors. The host is
// declared first and so destroyed last, after everything that was created with it.
struct Units {
    std::unique_ptr<BenchHost> bench;
    std::vector<std::unique_ptr<CabinetUnit>> units;
    std::vector<Extended2DPoly> outlines;
    std::vector<CADObject> objects;

    Units(int count, bool plinth)
    {
        // The name differs by count and variant, for example lw-bench-plinth-100p, so the setups
        // do not share one.
        bench = std::make_unique<BenchHost>("lw-bench-plinth-" + std::to_string(count) + (plinth ? "p" : "n"));
        hostdoc::HostDrawing& d = bench->host.drawing();
        if (!d.IsPluginTypeRegistered("LW Cabinet"))
            d.RegisterPluginType("LW Cabinet", {}, nullptr);
        // These names match the catalogue and accessory ids used for the fittings below, so the
        // symbols have to exist before a unit is regenerated.
        Symbol("LV-100");
        Symbol("LP-1");
        Symbol("WP-8x35");
        for (int i = 0; i < count; ++i) {
            auto unit = std::make_unique<CabinetUnit>(false);
            Extended2DPoly outline;
            outline.SetRectangle(600, 560, 0);
            outline.StoreReferencePoints();
            unit->SetDimensions(outline, 600, 720, 560);
            unit->SetHasPlinth(plinth);
            // Both variants get the same build flags and corner values. They differ in the plinth
            // switch, the height and the fittings, so the difference in time comes from the
            // plinth.
            PlinthRecord& r = *unit->GetPlinthModel()->GetRecord();
            r.SetPlinthHeight(plinth ? 100 : 0);
            r.SetPlinthThicknessFront(19);
            r.SetHasPlinthBuildFront(true);
            r.SetHasPlinthBuildBack(true);
            r.SetHasPlinthBuildLeft(true);
            r.SetHasPlinthBuildRight(true);
            r.SetPlinthCornerFrontLeft(4);
            r.SetPlinthCornerFrontRight(4);
            r.SetPlinthCentreCount(2);
            if (plinth) {
                FittingRecord leveller;
                leveller.SetFromCatalogue("LV-100", kPlin, -6, ' ', 20, "", "");
                leveller.SetFirstAccessoryId("LV-100");
                leveller.SetSecondAccessoryId("LP-1");
                // Two levellers, and two more through the back count on the next line.
                leveller.SetQuantity(2);
                leveller.SetLevellerBackCount(2);
                unit->GetFittings()->GetList().Add(leveller);
                FittingRecord pin;
                pin.SetFromCatalogue("WP-8x35", kPlin, -6, 'i', 16, "", "");
                pin.SetQuantity(2);
                pin.SetPositionsText("20 -20");
                pin.SetT16("WP-8x35");
                unit->GetFittings()->GetList().Add(pin);
            }
            // Spacing is 700 for units 600 wide, so the cabinets do not touch.
            objects.emplace_back(d.CreatePluginObject("LW Cabinet", WorldPt(i * 700.0, 0), 0));
            outlines.push_back(outline);
            units.push_back(std::move(unit));
        }
    }
};

// Carries the times from the regenerating benchmarks to BM_Ratios, with keys such as "plinth
// 1000".
std::map<std::string, double>& PerUnit()
{
    static std::map<std::string, double> times;
    return times;
}

void BM_Regenerate(benchmark::State& state, bool plinth)
{
    const int count = int(state.range(0));
    Units units(count, plinth);
    double seconds = 0;
    int64_t done = 0;
    for (auto _ : state) {
        // A clock of its own, because the seconds are needed afterwards for the ratios. It spans
        // the same work as the library's timer.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            // Empties the object first, so later passes start from the same state as the first one
            // and members do not accumulate.
            CADObject(units.objects[size_t(i)]).DeleteMembers();
            units.units[size_t(i)]->Regenerate(&units.outlines[size_t(i)], units.objects[size_t(i)], false, false,
                                               false, false);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        done += count;
    }
    // Divides by units over all passes: 3 passes of 1,000 units give 3,000.
    const double per = seconds / double(done);
    // The library may call this function several times while it looks for an iteration count. Each
    // call overwrites the entry, so the last one stands.
    PerUnit()[(plinth ? "plinth " : "bare ") + std::to_string(count)] = per;
    state.counters["us per unit"] = per * 1e6;
}

void BM_WithPlinth(benchmark::State& state) { BM_Regenerate(state, true); }
void BM_WithoutPlinth(benchmark::State& state) { BM_Regenerate(state, false); }

void BM_Ratios(benchmark::State& state)
{
    // Nothing is measured, but the library expects its loop to be run through.
    for (auto _ : state) {
    }
    std::map<std::string, double>& t = PerUnit();
    // With a filter on the command line some entries may be missing. Checking first avoids a
    // division by the 0 that operator[] would insert.
    if (t.count("plinth 1000") && t.count("bare 1000") && t.count("plinth 100")) {
        state.counters["plinth vs bare (1000)"] = t["plinth 1000"] / t["bare 1000"];
        // Linear growth keeps this near 1.
        state.counters["plinth 1000 vs 100 per unit"] = t["plinth 1000"] / t["plinth 100"];
    }
}

}  // namespace

BENCHMARK(BM_WithoutPlinth)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WithPlinth)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
// Registered last, since benchmarks run in this order by default and the ratios need the times of
// the others.
BENCHMARK(BM_Ratios)->Iterations(1);
