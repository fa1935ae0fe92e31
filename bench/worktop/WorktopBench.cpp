// An L-shaped worktop with two saw cuts, a sink and four connectors regenerated 200 times, against the
// same outline without cuts and accessories in the same run; the ratio is reported.
#include <benchmark/benchmark.h>

#include <chrono>

#include "../support/BenchHost.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "registration/WorktopObjectEvents.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopSawCache.h"
#include "worktop/WorktopSegments.h"

namespace {

// Two worktops are set up once in one shared drawing, then emptied and regenerated in turn, with
// their times summed separately so that a slow spell of the machine falls on both. The setup
// stores path, edge types and, for the fitted worktop only, cuts and accessories on the object,
// and the timed calls start from that stored state.
constexpr int kBuilds = 200;

BenchHost& Bench()
{
    static BenchHost bench("lw-bench-worktop");
    return bench;
}

// Two legs, each 600 deep; edge i runs from corner i to the next, and the sixth closes back to the
// first.
const std::vector<WorldPt> kL = {{0, 0}, {0, 2000}, {3000, 2000}, {3000, 1400}, {600, 1400}, {600, 0}};

MCObjectHandle MakeWorktop(hostdoc::HostDrawing& d, bool withParts)
{
    // Both worktops go into the same drawing, so the second call finds the type already
    // registered.
    if (!d.IsPluginTypeRegistered(kWorktopObjectName))
        d.RegisterPluginType(kWorktopObjectName, WorktopParameterFields(), nullptr);
    const VWObjectHandle worktop(d.CreatePluginObject(kWorktopObjectName, WorldPt(0, 0), 0));
    MCObjectHandle path = d.CreatePolygon();
    for (const WorldPt& p : kL)
        d.AddVertex(path, p, 0, 0, true);
    d.SetClosed(path, true);
    d.SetPluginPath(worktop.GetHandle(), path);
    SegmentVertices vertices;
    for (const WorldPt& p : kL)
        vertices.Append(p);
    // One type per edge in corner order: {0, 2000} to {3000, 2000} is the second back edge, {600,
    // 0} to {0, 0} the left one.
    WorktopSegmentCache(worktop).SetAll(WorktopSegments({kWorktopEdgeBack, kWorktopEdgeBack, kWorktopEdgeRight,
                                                         kWorktopEdgeFront, kWorktopEdgeFront, kWorktopEdgeLeft}),
                                        vertices, SegmentVertices(), true);
    if (!withParts)
        return worktop.GetHandle();
    WorktopSawCache saws(worktop);
    // Each cut crosses one leg over its full depth: here x = 1500 from y = 1400 to 2000, next y =
    // 800 from x = 0 to 600.
    saws.AddCut(WorldPt3(1500, 1400, 0), WorldPt3(1500, 2000, 0), -1, -1, -1, -1, 1, 0);
    saws.AddCut(WorldPt3(0, 800, 0), WorldPt3(600, 800, 0), -1, -1, -1, -1, 1, 0);
    saws.SaveAll();
    LWWorktopAccessoryList list(worktop);
    WorktopAccessoryEntry sink;
    sink.SetName("Sink");
    sink.SetArticle("Sink 80");
    sink.SetWidth(800);
    sink.SetLength(500);
    list.Append(sink);
    for (int cut = 0; cut < 2; ++cut)
        for (int i = 0; i < 2; ++i) {
            WorktopAccessoryEntry connector;
            connector.SetName(ConnectorEntryName(cut));
            connector.SetArticle("J65");
            connector.SetChoiceText("80 -80");
            connector.SetChoiceNumber(2);
            list.Append(connector);
        }
    return worktop.GetHandle();
}

void BM_RegenerateWorktop(benchmark::State& state)
{
    hostdoc::HostDrawing& d = Bench().host.drawing();
    const MCObjectHandle full = MakeWorktop(d, true);
    const MCObjectHandle plain = MakeWorktop(d, false);
    using Clock = std::chrono::steady_clock;
    double withParts = 0, without = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBuilds; ++i) {
            // Deleting the previous result stays outside the timed span.
            VWObjectHandle(full).DeleteAllMembers();
            const auto t0 = Clock::now();
            LWWorktop(VWObjectHandle(full)).Regenerate();
            const auto t1 = Clock::now();
            VWObjectHandle(plain).DeleteAllMembers();
            const auto t2 = Clock::now();
            LWWorktop(VWObjectHandle(plain)).Regenerate();
            const auto t3 = Clock::now();
            withParts += std::chrono::duration<double>(t1 - t0).count();
            without += std::chrono::duration<double>(t3 - t2).count();
        }
    }
    state.counters["builds"] = kBuilds;
    state.counters["cut and fitted / plain"] = without > 0 ? withParts / without : 0;
}
// The single iteration covers 200 builds of each worktop and the deletions, so the reported time
// is that of the whole batch.
BENCHMARK(BM_RegenerateWorktop)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
