// 1,000 and 10,000 drillings from above with an outside diameter dimension and both X/Y distance
// dimensions, each reset through its event handler, against creating the same members (circle, four
// axes, three linear dimensions, their styles) directly in the host. The time per drilling should stay
// the same from 1,000 to 10,000, and the reset within a small factor of the direct creation.
// Beside it a drilling pattern of 64 drillings with chain dimensions both ways against 64 single
// drillings, reset in the same run; the ratio (pattern time over singles time) should stay below 2. And
// contours of 4 to 1,000 corners drawn with their marks and approach.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/NativePath.h"

namespace {

std::vector<MCObjectHandle> PlaceDrillings(BenchHost& b, int count)
{
    RegisterNCObjectTypes();
    std::vector<MCObjectHandle> drillings;
    for (int i = 0; i < count; ++i) {
        MCObjectHandle h = b.host.drawing().CreatePluginObject("LW NC Drilling", WorldPt(i % 100 * 50.0, i / 100 * 50.0), 0);
        PIOBaseHandler p(h);
        p.SetReal("Durchmesser", 8);
        p.SetReal("BohrTiefe", 12);
        p.SetText("Bemassung", "Outside");
        p.SetReal("Abstand", 5);
        p.SetReal("ControlPoint01X", 30);
        p.SetReal("ControlPoint01Y", -20);
        p.SetBool("AbstandXEinblenden", true);
        p.SetBool("AbstandYEinblenden", true);
        drillings.push_back(h);
    }
    return drillings;
}

void BM_ResetDrillings(benchmark::State& state)
{
    BenchHost b("lw-bench-ncobjects");
    const std::vector<MCObjectHandle> drillings = PlaceDrillings(b, int(state.range(0)));
    for (auto _ : state)
        for (MCObjectHandle h : drillings)
            b.host.drawing().ResetObject(h);
    state.counters["per drilling"] =
        benchmark::Counter(double(drillings.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    InstallHost(b.previous);
}

// The same members, made straight into each object: what a reset draws, without the handlers.
void BM_CreateMembersDirectly(benchmark::State& state)
{
    BenchHost b("lw-bench-ncobjects-direct");
    const std::vector<MCObjectHandle> drillings = PlaceDrillings(b, int(state.range(0)));
    hostdoc::HostDrawing& d = b.host.drawing();
    for (auto _ : state)
        for (MCObjectHandle h : drillings) {
            VWObjectHandle(h).DeleteAllMembers();
            d.EditGroup(nullptr);
            const auto add = [&](MCObjectHandle m) { d.AddToContainer(m, h); return m; };
            MCObjectHandle circle = add(d.CreateOval(WorldRect(4, -4, -4, 4)));
            d.SetLineWeight(circle, 28);
            for (const WorldPt& a : {WorldPt(-8, 0), WorldPt(8, 0), WorldPt(0, 8), WorldPt(0, -8)}) {
                MCObjectHandle axis = add(d.CreateLine(WorldPt(0, 0), a));
                d.SetLineStyle(axis, -9);
                d.SetLineWeight(axis, 14);
            }
            add(d.CreateLinearDimension(WorldPt(-4, 0), WorldPt(4, 0), 9, 0, WorldPt(0, 0), 0));
            add(d.CreateLinearDimension(WorldPt(0, 0), WorldPt(0, -20), -0.0, 0, WorldPt(0, 0), 1));
            add(d.CreateLinearDimension(WorldPt(0, -20), WorldPt(30, -20), -0.0, 0, WorldPt(0, 0), 0));
        }
    state.counters["per drilling"] =
        benchmark::Counter(double(drillings.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    InstallHost(b.previous);
}

// A pattern file of 64 drillings of 8 mm on an 8 by 8 grid of 32 mm, read as "Bench".
void WriteBenchPattern()
{
    const std::filesystem::path file(NativePath::ToNative(GetDataFilePath(
        GetNameString(kNameFittings) + "\\" + GetNameString(kNameDrillingPatterns) + "\\Bench.txt")).c_str());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 64; ++i)
        out << "8\t" << i % 8 * 32 << "\t" << i / 8 * 32 << "\t\t\t\t\t\t\t\t\t\t\t12\t\r\n";
}

void BM_PatternAgainstSingleDrillings(benchmark::State& state)
{
    BenchHost b("lw-bench-ncobjects-pattern");
    ResetProgramFolders();
    SetUpProgramFolders();
    RegisterNCObjectTypes();
    WriteBenchPattern();
    hostdoc::HostDrawing& d = b.host.drawing();
    MCObjectHandle pattern = d.CreatePluginObject("LW NC Drilling Pattern", WorldPt(0, 0), 0);
    PIOBaseHandler p(pattern);
    p.SetText("BohrBildTyp", "Bench");
    p.SetText("TypBemassung", "Chain Dimension");
    p.SetBool("ShowXBemassung", true);
    p.SetBool("ShowYBemassung", true);
    p.SetReal("AbstandBemassung", 10);
    std::vector<MCObjectHandle> singles;
    for (int i = 0; i < 64; ++i) {
        MCObjectHandle h = d.CreatePluginObject("LW NC Drilling", WorldPt(1000 + i % 8 * 32.0, i / 8 * 32.0), 0);
        PIOBaseHandler s(h);
        s.SetReal("Durchmesser", 8);
        s.SetReal("BohrTiefe", 12);
        s.SetReal("BohrWinkel", 90);
        singles.push_back(h);
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration patternTime{}, singlesTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        d.ResetObject(pattern);
        const Clock::time_point middle = Clock::now();
        for (MCObjectHandle h : singles)
            d.ResetObject(h);
        const Clock::time_point end = Clock::now();
        patternTime += middle - start;
        singlesTime += end - middle;
    }
    const double singlesSeconds = std::chrono::duration<double>(singlesTime).count();
    state.counters["pattern ms"] = benchmark::Counter(std::chrono::duration<double, std::milli>(patternTime).count(),
                                                      benchmark::Counter::kAvgIterations);
    state.counters["singles ms"] = benchmark::Counter(std::chrono::duration<double, std::milli>(singlesTime).count(),
                                                      benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = singlesSeconds > 0 ? std::chrono::duration<double>(patternTime).count() / singlesSeconds : 0;
    ReleaseProgramFolders();
}

// 100 closed contours of n corners each (a regular polygon), with the start, direction and tool marks, a
// start vertex past the first and an approach move: the time per contour should grow with n, not n squared.
void BM_ResetContours(benchmark::State& state)
{
    BenchHost b("lw-bench-ncobjects-contours");
    RegisterNCObjectTypes();
    hostdoc::HostDrawing& d = b.host.drawing();
    const int corners = int(state.range(0));
    std::vector<MCObjectHandle> contours;
    for (int i = 0; i < 100; ++i) {
        MCObjectHandle h = d.CreatePluginObject("LW NC Contour", WorldPt(i % 10 * 500.0, i / 10 * 500.0), 0);
        MCObjectHandle path = d.CreatePolygon();
        for (int k = 0; k < corners; ++k) {
            const double a = 6.283185307179586 * k / corners;
            d.AddVertex(path, WorldPt(200 * std::cos(a), 200 * std::sin(a)), 0, 0, true);
        }
        d.SetClosed(path, true);
        b.host.drawing().SetPluginPath(h, path);
        PIOBaseHandler p(h);
        p.SetReal("Breite", 10);
        p.SetText("Radiuskorrektur", "Left");
        p.SetBool("ShowRichtung", true);
        p.SetBool("ShowRadiuskorrektur", true);
        p.SetReal("GroesseRichtung", 8);
        p.SetLong("PolyStartPtIndex", 3);
        p.SetText("AnfahrAnweisung", "Semicircle");
        p.SetReal("Anfahrt", 15);
        contours.push_back(h);
    }
    for (auto _ : state)
        for (MCObjectHandle h : contours)
            d.ResetObject(h);
    state.counters["per contour"] =
        benchmark::Counter(double(contours.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    InstallHost(b.previous);
}

}  // namespace

BENCHMARK(BM_PatternAgainstSingleDrillings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResetContours)->Arg(4)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResetDrillings)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateMembersDirectly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
