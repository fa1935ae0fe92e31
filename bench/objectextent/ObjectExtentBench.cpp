// The object extent probe on 10,000 mixed objects (rectangles, polygons, extrudes, groups, symbols),
// against the host's 3-D bounds of the same objects. Each probe of a group or extrude measures a
// duplicate, so the ratio stays within a small constant of the plain bounds.

#include <benchmark/benchmark.h>

#include <vector>

#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWObjectExtent.h"
#include "sdk/IHostResources.h"

namespace {

// Installs its own host for as long as it lives, so two of these must not overlap in time.
struct Drawing {
    HeadlessHost host;
    std::vector<MCObjectHandle> objects;

    explicit Drawing(int count)
    {
        // VWObjectExtent is given a handle and no drawing, so the host has to be in place before
        // the first probe.
        InstallHost(&host);
        hostdoc::HostDrawing& d = host.drawing();
        // One definition serves all symbols; they differ in their insertion point.
        MCObjectHandle definition = d.CreateSymbolDefinition("Chair", nullptr);
        d.AddToContainer(d.CreateRectangle(WorldRect(450, 0, 0, 450)), definition);
        for (int i = 0; i < count; ++i) {
            // A grid of 100 columns, 1000 apart: object 250 lies at x 50000, y 2000. No object is
            // wider or higher than 600, so neighbours do not overlap.
            const double x = (i % 100) * 1000.0, y = (i / 100) * 1000.0;
            MCObjectHandle h = nullptr;
            // The kinds take turns, so 1,000 objects hold 200 of each.
            switch (i % 5) {
            case 0:
                h = d.CreateRectangle(WorldRect(y + 560, x, y, x + 19));
                break;
            case 1:
                h = d.CreatePolygon();
                for (WorldPt q : {WorldPt(x, y), WorldPt(x + 600, y + 100), WorldPt(x + 560, y + 300), WorldPt(x, y + 19)})
                    d.AddVertex(h, q, VertexType::kCorner, 0, false);
                break;
            case 2:
                h = d.CreateExtrude(0, 720);
                d.AddToContainer(d.CreateRectangle(WorldRect(y + 560, x, y, x + 19)), h);
                break;
            // The nested case: a group with a small rectangle and an extrude that has its own
            // profile, so measuring it means descending two levels.
            case 3: {
                h = d.CreateGroup();
                d.AddToContainer(d.CreateRectangle(WorldRect(y + 10, x, y, x + 10)), h);
                MCObjectHandle e = d.CreateExtrude(0, 18);
                d.AddToContainer(d.CreateRectangle(WorldRect(y + 560, x, y, x + 600)), e);
                d.AddToContainer(e, h);
                break;
            }
            default:
                h = d.CreateSymbol(definition, WorldPt3(x, y, 0), 0);
                break;
            }
            // Just the outer handle is kept. Profiles and group members are measured through their
            // container, not as objects of their own.
            objects.push_back(h);
        }
    }
    // The body runs before the members are destroyed, so the host is uninstalled while it still
    // exists.
    ~Drawing() { InstallHost(nullptr); }
};

void BM_ObjectExtent(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    // A new extent is built for each handle, so nothing is reused between probes.
    for (auto _ : state)
        for (MCObjectHandle h : drawing.objects)
            benchmark::DoNotOptimize(VWObjectExtent(h).GetSize());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Host3DBounds(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (MCObjectHandle h : drawing.objects) {
            WorldCube cube;
            // Asks the drawing directly, without the extent class, which makes this the lower
            // reference for the ratio.
            drawing.host.drawing().Get3DBounds(h, cube);
            benchmark::DoNotOptimize(cube);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_ObjectExtent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Host3DBounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
