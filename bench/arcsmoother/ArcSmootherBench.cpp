// 200 polylines of 2,000 Bezier vertices smoothed into arcs through the smoother (the temporary curves,
// the fitting, the results placed), against converting the same curves to NURBS without fitting in the
// same run. The vertex counts 500 to 2,000 show the growth, which should be linear.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../support/BenchHost.h"
#include "host/document/HostDrawing.h"
#include "interfaces/ArcSmoother.h"

namespace {

constexpr int kPolylines = 200;

std::vector<MCObjectHandle> DrawWaves(hostdoc::HostDrawing& d, int vertices)
{
    std::vector<MCObjectHandle> waves;
    for (int k = 0; k < kPolylines; ++k) {
        const MCObjectHandle p = d.CreatePolyline();
        for (int i = 0; i < vertices; ++i)
            d.AddVertex(p, WorldPt(i * 20.0, k * 500.0 + 100 * std::sin(i * 0.7)),
                        i == 0 || i + 1 == vertices ? VertexType::kCorner : VertexType::kBezier, 0, false);
        waves.push_back(p);
    }
    return waves;
}

void BM_SmoothIntoArcs(benchmark::State& state)
{
    BenchHost b("lw-bench-arcs");
    hostdoc::HostDrawing& d = b.host.drawing();
    VWObjectList list;
    for (MCObjectHandle h : DrawWaves(d, int(state.range(0))))
        list.Append(VWObjectHandle(h));
    ArcSmoother smoother;
    smoother.AddObjects(list, d.ActiveLayer());
    for (auto _ : state)
        smoother.SmoothAll(2);
    state.SetComplexityN(state.range(0));
    state.counters["vertices"] = double(kPolylines) * double(state.range(0));
    InstallHost(b.previous);
}

void BM_ConvertToNurbsOnly(benchmark::State& state)
{
    BenchHost b("lw-bench-nurbs");
    hostdoc::HostDrawing& d = b.host.drawing();
    const std::vector<MCObjectHandle> waves = DrawWaves(d, int(state.range(0)));
    for (auto _ : state)
        for (MCObjectHandle h : waves)
            d.DeleteObject(d.ConvertToNurbs(h, true), false);
    state.SetComplexityN(state.range(0));
    InstallHost(b.previous);
}

}  // namespace

BENCHMARK(BM_SmoothIntoArcs)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ConvertToNurbsOnly)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
