// A 1000 x 600 frame of four members ("2 1 2 1", coped by counter profiles) built 200 times, against the
// placeholder build of the same object (the simple-build marker set) in the same run; and the same frame
// regenerated unchanged 200 times with its caches on (restored from them) against off (rebuilt). The
// ratios are reported.
#include <benchmark/benchmark.h>

#include <chrono>

#include "../support/BenchHost.h"
#include "frame/LWPolyRahmen.h"
#include "frame/RahmenRegenerateContext.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "registration/FrameObjectEvents.h"

namespace {

// Repeated inside the one iteration that each benchmark is registered with, and used as the
// divisor of the averages.
constexpr int kBuilds = 200;

BenchHost& Bench()
{
    // Built on the first call and kept until the program ends, so both benchmarks draw into the
    // same document.
    static BenchHost bench("lw-bench-frame");
    return bench;
}

MCObjectHandle MakeFrame(hostdoc::HostDrawing& d)
{
    // This check and the one on the symbol let the second benchmark call the function on the same
    // drawing without registering or naming anything twice. No handler is passed with the type;
    // the benchmarks create a builder and call Regenerate themselves.
    if (!d.IsPluginTypeRegistered("LW Frame"))
        d.RegisterPluginType("LW Frame", FrameParameterFields(), nullptr);
    if (!d.GetNamedObject("Eckig 60x20")) {
        MCObjectHandle symbol = d.CreateSymbolDefinition("Eckig 60x20", nullptr);
        d.AddToContainer(d.CreateRectangle(WorldRect(0, 0, -20, 60)), symbol);
        // The locus sits inside the symbol beside the 60 by 20 rectangle. It is created within the
        // check on the symbol, so its name is given once per drawing.
        MCObjectHandle locus = d.CreateLocus2D(WorldPt(20, 0));
        d.SetObjectName(locus, "Insertion Point Profile");
        d.AddToContainer(locus, symbol);
    }
    MCObjectHandle frame = d.CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle path = d.CreatePolygon();
    // Up the left side, across the top and down the right. The bottom from (1000, 0) back to (0,
    // 0) has no vertex of its own and comes from closing the polygon.
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)})
        d.AddVertex(path, p, 0, 0, true);
    d.SetClosed(path, true);
    d.SetPluginPath(frame, path);
    MCObjectHandle record = d.GetParametricRecord(frame);
    // Fields 1 and 2 repeat the extent of the path as text, so a different path size needs both
    // changed with it.
    d.SetRecordField(record, 1, "1000");
    d.SetRecordField(record, 2, "600");
    d.SetRecordField(record, 12, "2 1 2 1");
    return frame;
}

void BM_BuildFrameMembers(benchmark::State& state)
{
    hostdoc::HostDrawing& d = Bench().host.drawing();
    const MCObjectHandle frame = MakeFrame(d);
    using Clock = std::chrono::steady_clock;
    double full = 0, placeholder = 0;
    int members = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBuilds; ++i) {
            // Members left by the previous build are removed before the clock starts, so the build
            // begins with an empty object and the deletion is not counted.
            VWObjectHandle(frame).DeleteMembers(false);
            const auto t0 = Clock::now();
            auto builder = LWPolyRahmen::Create(frame);
            // With the cache on, later passes could restore the unchanged frame instead of
            // building it, and the full time would be too small.
            builder->SetCacheEnabled(false);
            builder->Regenerate();
            const auto t1 = Clock::now();
            members = builder->GetFrameOutline().MemberCount();
            VWObjectHandle(frame).DeleteMembers(false);
            // Attached before the second builder is made and detached once its time is taken. If
            // it stayed attached, the full build of the next pass would run under the marker too.
            // Both calls lie outside the span from t2 to t3.
            RahmenRegenerateContext marker;
            marker.Attach();
            const auto t2 = Clock::now();
            auto simple = LWPolyRahmen::Create(frame);
            simple->Regenerate();
            const auto t3 = Clock::now();
            marker.Detach();
            // Full and placeholder builds alternate within one loop, so a slow spell of the
            // machine tends to fall on both sums and disturbs their ratio less.
            full += std::chrono::duration<double>(t1 - t0).count();
            placeholder += std::chrono::duration<double>(t3 - t2).count();
        }
    }
    state.counters["builds"] = kBuilds;
    state.counters["members"] = members;
    // A ratio of total times: 0.8 s against 0.1 s reports 8. The test avoids dividing by zero if
    // no time was measured.
    state.counters["members / placeholder"] = placeholder > 0 ? full / placeholder : 0;
}
BENCHMARK(BM_BuildFrameMembers)->Unit(benchmark::kMillisecond)->Iterations(1);

// One regeneration as the host runs it: the members go, a builder is made and regenerates.
double Regenerate(MCObjectHandle frame, bool cache)
{
    using Clock = std::chrono::steady_clock;
    // Done before the clock starts, so the returned seconds cover making the builder and
    // regenerating, not the deletion.
    VWObjectHandle(frame).DeleteMembers(false);
    const auto t0 = Clock::now();
    auto builder = LWPolyRahmen::Create(frame);
    builder->SetCacheEnabled(cache);
    builder->Regenerate();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_RegenerateUnchangedFrame(benchmark::State& state)
{
    hostdoc::HostDrawing& d = Bench().host.drawing();
    const MCObjectHandle frame = MakeFrame(d);
    // The first build fills the caches.
    Regenerate(frame, true);
    double restored = 0, rebuilt = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBuilds; ++i) {
            restored += Regenerate(frame, true);
            rebuilt += Regenerate(frame, false);
        }
    }
    state.counters["regenerations"] = kBuilds;
    // Total seconds to milliseconds per regeneration: 0.5 s over 200 gives 2.5 ms.
    state.counters["rebuilt ms"] = rebuilt * 1000 / kBuilds;
    state.counters["restored ms"] = restored * 1000 / kBuilds;
    state.counters["rebuilt / restored"] = restored > 0 ? rebuilt / restored : 0;
}
// The averages divide by kBuilds alone, so they hold for exactly one iteration; with two, the
// reported milliseconds would double.
BENCHMARK(BM_RegenerateUnchangedFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

