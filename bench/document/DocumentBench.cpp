// The drawing at scale: build, walk, bounds, save and load of drawings of 10,000 to 100,000 objects.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "host/document/HostDrawing.h"

namespace {

// Ten objects per group: the group (with one data object), three polygons, two extrudes with their
// rectangle profiles and a 3-D locus.
void Build(hostdoc::HostDrawing& d, int groups)
{
    const uint32_t tag = MakeTag('F', 'R', 'C', 'L');
    for (int i = 0; i < groups; ++i) {
        const double x = (i % 100) * 1000.0, y = (i / 100) * 1000.0;
        MCObjectHandle g = d.CreateGroup();
        d.NewDataObject(g, tag, 44 + 64);
        for (int k = 0; k < 3; ++k) {
            MCObjectHandle p = d.CreatePolygon();
            for (WorldPt q : {WorldPt(x, y), WorldPt(x + 600, y), WorldPt(x + 600, y + 19), WorldPt(x, y + 19)})
                d.AddVertex(p, q, VertexType::kCorner, 0, false);
            d.SetClosed(p, true);
            d.AddToContainer(p, g);
        }
        for (int k = 0; k < 2; ++k) {
            MCObjectHandle r = d.CreateRectangle(WorldRect(y + 560, x, y, x + 19));
            MCObjectHandle e = d.CreateExtrude(0, 720);
            d.AddToContainer(r, e);
            d.Move3D(e, k * 581.0, 0, 100);
            d.AddToContainer(e, g);
        }
        d.AddToContainer(d.CreateLocus3D(WorldPt3(x, y, 0)), g);
    }
}

std::string TempFile()
{
    return (std::filesystem::temp_directory_path() / "lw-bench-drawing.lwd").string();
}

void BM_Build(benchmark::State& state)
{
    for (auto _ : state) {
        hostdoc::HostDrawing d;
        Build(d, int(state.range(0)));
        benchmark::DoNotOptimize(d.data().objects.size());
    }
    state.counters["objects"] = double(state.range(0) * 10);
}

void BM_Walk(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    for (auto _ : state) {
        size_t n = 0;
        d.Traverse(TraversalCode::kEverything, [&](MCObjectHandle) { ++n; return false; });
        benchmark::DoNotOptimize(n);
    }
}

void BM_AllBounds3D(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    std::vector<MCObjectHandle> all;
    d.Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) { all.push_back(h); return false; });
    for (auto _ : state) {
        WorldCube c, total;
        for (MCObjectHandle h : all)
            if (d.Get3DBounds(h, c))
                total.Unite(c);
        benchmark::DoNotOptimize(total);
    }
}

void BM_Save(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    const std::string path = TempFile();
    std::string error;
    for (auto _ : state)
        if (!SaveDrawing(d, path, error))
            state.SkipWithError(error.c_str());
    state.counters["bytes"] = double(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

void BM_Load(benchmark::State& state)
{
    hostdoc::HostDrawing d;
    Build(d, int(state.range(0)));
    const std::string path = TempFile();
    std::string error;
    SaveDrawing(d, path, error);
    for (auto _ : state)
        if (!LoadDrawing(d, path, error))
            state.SkipWithError(error.c_str());
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_Build)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walk)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllBounds3D)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
