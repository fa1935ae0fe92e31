// A DYNALOG exchange file of 40 bodies read and built into the headless document, each body with 20
// machinings (borings, grooves and rounded edges in turn), against the same bodies without machinings in
// the same run; 5 machinings as well, so that the time per machining shows whether the cost grows
// linearly with them. Then files of 1,000 to 8,000 part types (one cuboid each, each on a class of its
// own) and of one prism of 4,000 to 200,000 vertices, read, built and kept as an object keeps them: the
// time per part type and per vertex stays the same when the file grows. The ratio benchmarks report the
// ratios of this run.

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../support/BenchHost.h"
#include "exchange/dynalog/BXFCache.h"
#include "exchange/dynalog/BXFReader.h"
#include "host/document/HostDrawing.h"
#include "sdk/NativePath.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int kBodies = 40;

std::string Machining(int i)
{
    const std::string x = std::to_string(20 + 25 * i);
    switch (i % 3) {
    case 0:
        return "<Bohrungen><Zylinder><Position X='" + x + "' Y='37' Z='19'/><Orientierung X='0' Y='0' Z='-1'/>"
               "<Hoehe>12</Hoehe><Radius>4</Radius></Zylinder></Bohrungen>";
    case 1:
        return "<Nut><Position X='" + x + "' Y='0' Z='19'/><Orientierung X='0' Y='0' Z='-1'/><PunktB X='" + x +
               "' Y='400' Z='19'/><Tiefe>8</Tiefe><Radius>4</Radius></Nut>";
    default: return "<Verrundung Kante='AE' Radius='2'/>";
    }
}

std::string File(int machinings)
{
    std::string xml = "<DYNALOG>";
    for (int b = 0; b < kBodies; ++b) {
        xml += "<Oberboden><Korpus><Quader><Position X='0' Y='0' Z='" + std::to_string(b * 20) +
               "'/><PunktC X='600' Y='400' Z='0'/><Hoehe>19</Hoehe>";
        for (int m = 0; m < machinings; ++m)
            xml += Machining(m);
        xml += "</Quader></Korpus></Oberboden>";
    }
    return xml + "</DYNALOG>";
}

std::map<int, double>& PerFile()
{
    static std::map<int, double> times;
    return times;
}

void BM_ReadAndBuild(benchmark::State& state)
{
    const int machinings = int(state.range(0));
    BenchHost bench("lw-bench-dynalog-" + std::to_string(machinings));
    const std::string xml = File(machinings);
    double seconds = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        bench.host.drawing().Clear();
        // Processor time: on a shared machine the wall clock measures the neighbours.
        const std::clock_t start = std::clock();
        BXFSource source;
        source.SetText(xml);
        BXFObjects objects;
        BXFFittings fittings;
        BXFReader().Read(source, objects, fittings);
        MCObjectHandle plain = Host().Document().CreateGroup();
        benchmark::DoNotOptimize(objects.CreateObjects(plain));
        seconds += double(std::clock() - start) / CLOCKS_PER_SEC;
        ++runs;
    }
    PerFile()[machinings] = seconds / double(runs);
    state.counters["cpu ms per file"] = PerFile()[machinings] * 1e3;
    InstallHost(bench.previous);
}

void BM_Ratios(benchmark::State& state)
{
    for (auto _ : state) {
    }
    std::map<int, double>& t = PerFile();
    if (t.count(0) && t.count(5) && t.count(20)) {
        state.counters["20 machinings vs none"] = t[20] / t[0];
        // Linear growth in machinings keeps this near 1.
        state.counters["per machining, 20 vs 5"] = (t[20] - t[0]) / 20 / ((t[5] - t[0]) / 5);
    }
}

}  // namespace

std::string PartTypesFile(int types)
{
    std::string xml = "<DYNALOG>";
    for (int t = 0; t < types; ++t)
        xml += "<Part" + std::to_string(t) + "><Korpus><Quader><Position X='0' Y='0' Z='" + std::to_string(t) +
               "'/><PunktC X='600' Y='400' Z='0'/><Hoehe>19</Hoehe></Quader></Korpus></Part" + std::to_string(t) + ">";
    return xml + "</DYNALOG>";
}

// Its vertices numbered, "Punkt1", "Punkt2", ..., as planning programs write them: as many element names
// as vertices.
std::string PolygonFile(int vertices)
{
    std::string xml = "<DYNALOG><Unterboden><Korpus><Polygon><Position X='0' Y='0' Z='0'/>";
    for (int v = 0; v < vertices; ++v)
        xml += "<Punkt" + std::to_string(v + 1) + " X='" + std::to_string(v) + "' Y='" + std::to_string(v % 2) + "' Z='0'/>";
    return xml + "<Hoehe>19</Hoehe></Polygon></Korpus></Unterboden></DYNALOG>";
}

// The times per file of the growing files, by kind ('t' part types, 'v' vertices) and size.
std::map<std::pair<char, int>, double>& PerSize()
{
    static std::map<std::pair<char, int>, double> times;
    return times;
}

// Read from a file, built, and the text and the part names kept on an object, as a regeneration does.
void ReadBuildAndKeep(benchmark::State& state, char kind, const std::string& xml)
{
    BenchHost bench(std::string("lw-bench-dynalog-") + kind + std::to_string(state.range(0)));
    const std::filesystem::path file = bench.data / "Cabinet.bxf";
    std::ofstream(file, std::ios::binary) << xml;
    const TXString path = NativePath::FromNative(file.string());
    double seconds = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        bench.host.drawing().Clear();
        const std::clock_t start = std::clock();
        IHostDocument& doc = Host().Document();
        MCObjectHandle owner = doc.CreateGroup();
        BXFSource source;
        if (!source.LoadFromFile(path))
            state.SkipWithError("the file does not read");
        BXFCache(owner, TXString()).SetText(source.GetText());
        BXFObjects objects;
        BXFFittings fittings;
        BXFReader().Read(source, objects, fittings);
        MCObjectHandle plain = doc.CreateGroup();
        benchmark::DoNotOptimize(objects.CreateObjects(plain));
        BXFCache(owner, kBXFPartNamesCache).SetList(objects.GetPartNames());
        seconds += double(std::clock() - start) / CLOCKS_PER_SEC;
        ++runs;
    }
    PerSize()[{kind, int(state.range(0))}] = seconds / double(runs);
    state.counters["cpu ms per file"] = seconds / double(runs) * 1e3;
    InstallHost(bench.previous);
}

void BM_PartTypes(benchmark::State& state) { ReadBuildAndKeep(state, 't', PartTypesFile(int(state.range(0)))); }
void BM_PolygonVertices(benchmark::State& state) { ReadBuildAndKeep(state, 'v', PolygonFile(int(state.range(0)))); }

// Linear growth keeps the time per part type (per vertex) of the largest file near that of the smallest.
void BM_GrowthRatios(benchmark::State& state)
{
    for (auto _ : state) {
    }
    auto& t = PerSize();
    if (t.count({'t', 1000}) && t.count({'t', 8000}))
        state.counters["per part type, 8000 vs 1000"] = t[{'t', 8000}] / 8 / t[{'t', 1000}];
    if (t.count({'v', 4000}) && t.count({'v', 32000}))
        state.counters["per vertex, 32000 vs 4000"] = t[{'v', 32000}] / 8 / t[{'v', 4000}];
    if (t.count({'v', 20000}) && t.count({'v', 200000}))
        state.counters["per vertex, 200000 vs 20000"] = t[{'v', 200000}] / 10 / t[{'v', 20000}];
}

BENCHMARK(BM_ReadAndBuild)->Arg(0)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1);
BENCHMARK(BM_PartTypes)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
// Long enough that the largest file reads more than once: its one cold read would count the first touch of
// its memory, which the smaller files, read many times, do not.
BENCHMARK(BM_PolygonVertices)
    ->MinTime(3)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(20000)
    ->Arg(32000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrowthRatios)->Iterations(1);
