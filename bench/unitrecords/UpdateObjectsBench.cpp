// The "Update Objects" pass over a drawing of 100 and 1,000 cabinets of the sample installation's defaults,
// against the same cabinets regenerated one by one through their driver in the same run. The last
// benchmark reports the time per cabinet at 1,000 against 100 of both (linear growth: about 1) and the
// pass against the one-by-one regeneration.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "../support/SampleCabinets.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/UpdateObjects.h"
#include "registration/LibraryOperations.h"

namespace {

const bool kRegistered = (RegisterLibraryOperations(), true);

struct Cabinets : SampleCabinets {
    explicit Cabinets(int count) : SampleCabinets("lw-bench-updateobjects", count) {}
};

std::map<std::string, double>& PerCabinet()
{
    static std::map<std::string, double> times;
    return times;
}

template <class Pass>
void Run(benchmark::State& state, const std::string& name, Pass pass)
{
    const int count = int(state.range(0));
    Cabinets cabinets(count);
    double seconds = 0;
    int64_t done = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pass(cabinets);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        done += count;
    }
    const double per = seconds / double(done);
    PerCabinet()[name + " " + std::to_string(count)] = per;
    state.counters["cabinets"] = count;
    state.counters["us per cabinet"] = per * 1e6;
}

// No selection: every cabinet of the document, one meter, one undo step.
void BM_UpdateObjects(benchmark::State& state)
{
    Run(state, "update", [](Cabinets&) { UpdateObjects(); });
}

void BM_RegenerateOneByOne(benchmark::State& state)
{
    Run(state, "regenerate", [](Cabinets& cabinets) {
        for (MCObjectHandle h : cabinets.cabinets)
            KMUIDriver(h).Regenerate();
    });
}

void BM_UpdateRatios(benchmark::State& state)
{
    for (auto _ : state) {
    }
    auto& t = PerCabinet();
    if (t.count("update 100") && t.count("update 1000"))
        state.counters["update 1000 vs 100 per cabinet"] = t["update 1000"] / t["update 100"];
    if (t.count("regenerate 100") && t.count("regenerate 1000"))
        state.counters["regenerate 1000 vs 100 per cabinet"] = t["regenerate 1000"] / t["regenerate 100"];
    if (t.count("update 1000") && t.count("regenerate 1000"))
        state.counters["update vs one by one (1000)"] = t["update 1000"] / t["regenerate 1000"];
}

}  // namespace

BENCHMARK(BM_UpdateObjects)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateOneByOne)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateRatios)->Iterations(1);
