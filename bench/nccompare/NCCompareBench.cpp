// A program of 10,000 and 100,000 lines compared with its sample holding the same lines in shuffled order
// and another letter case, against reading both files line by line in the same run. The time per line
// should stay the same from 10,000 to 100,000 (within 1.5x): lines are matched through their folded text,
// not by searching the sample for each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "core/files/TextFileComparison.h"
#include "core/files/WinFile.h"
#include "sdk/NativePath.h"

namespace {

struct Files {
    TXString output, sample;
};

Files WriteFiles(BenchHost& b, int lines)
{
    std::vector<std::string> text;
    for (int i = 0; i < lines; ++i)
        text.push_back("G1 X" + std::to_string(i % 977) + ".50 Y" + std::to_string(i) + " F" + std::to_string(i % 7));
    const auto write = [](const std::filesystem::path& path, const std::vector<std::string>& all) {
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : all)
            out << line << "\r\n";
    };
    write(b.root / "out.nc", text);
    std::mt19937 random(42);
    std::shuffle(text.begin(), text.end(), random);
    for (std::string& line : text)
        std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    write(b.root / "sample.nc", text);
    return {NativePath::FromNative((b.root / "out.nc").string()), NativePath::FromNative((b.root / "sample.nc").string())};
}

void BM_CompareWithSample(benchmark::State& state)
{
    BenchHost b("lw-bench-nccompare");
    const Files f = WriteFiles(b, int(state.range(0)));
    for (auto _ : state) {
        FileComparisonResults results;
        if (!CompareWithSampleFile(f.output, f.sample, &results))
            state.SkipWithError("the shuffled sample did not match");
    }
    state.counters["per line"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    InstallHost(b.previous);
}

// Both files read as the comparison reads them, nothing compared.
void BM_ReadBothFiles(benchmark::State& state)
{
    BenchHost b("lw-bench-nccompare-read");
    const Files f = WriteFiles(b, int(state.range(0)));
    for (auto _ : state)
        for (const TXString& path : {f.output, f.sample}) {
            WinFile file;
            file.Open(path, kFileRead);
            size_t count = 0;
            for (TXString line; file.ReadLine(line) >= 0;)
                ++count;
            benchmark::DoNotOptimize(count);
        }
    state.counters["per line"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    InstallHost(b.previous);
}

}  // namespace

BENCHMARK(BM_CompareWithSample)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBothFiles)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
