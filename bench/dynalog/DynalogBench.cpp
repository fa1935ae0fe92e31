// A DYNALOG exchange file of 40 bodies read and built into the headless document, each body with 20
// machinings (borings, grooves and rounded edges in turn), against the same bodies without machinings in
// the same run; 5 machinings as well, so that the time per machining shows whether the cost grows
// linearly with them. The last benchmark reports the ratios of this run.

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>

#include "../support/BenchHost.h"
#include "exchange/dynalog/BXFReader.h"
#include "host/document/HostDrawing.h"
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

BENCHMARK(BM_ReadAndBuild)->Arg(0)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1);
