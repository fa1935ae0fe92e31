// Expanding a 1 MB text with 20,000 "Formel[...]" markers and a 1,000-pass counting loop, and evaluating
// the same formulas alone with one parser each. The expansion should stay within twice the evaluation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formula/NCLogger.h"
#include "formula/FormulaParser.h"
#include "formula/FormulaText.h"

namespace {

// Each timed run evaluates this many marker formulas, plus those of the counting loop.
constexpr int kMarkers = 20000;
constexpr int kPasses = 1000;
// Start, condition and step, separated by ";;". EvaluateAlone runs the same three formulas by
// hand, and the 1000 here is kPasses written as text, so a change in one place has to be made in
// the others or the two benchmarks no longer do the same work.
const char* const kLoopHeader =
    "SETVARIABLE('i'; 1) ;; GETVARIABLE('i') <= 1000 ;; SETVARIABLE('i'; GETVARIABLE('i') + 1)";

// The remainder gives 97 different formulas that repeat: i = 100 yields "(3 + 3) * 2 / 4".
std::string Formula(int i) { return "(" + std::to_string(i % 97) + " + 3) * 2 / 4"; }

std::string MakeText()
{
    std::string text;
    text.reserve(1 << 20);
    const std::string filler(36, 'x');
    for (int i = 0; i < kMarkers; ++i)
        text += filler + " Formel[" + Formula(i) + "]\n";
    text += std::string("[#CFOR ") + kLoopHeader + "#]row Formel[GETVARIABLE('i')]\n[#ENDCFOR#]\n";
    // Padding is added only below 1 MiB. Without the check the unsigned subtraction would wrap
    // round to a huge length.
    if (text.size() < (1u << 20))
        text += std::string((1u << 20) - text.size(), 'y');
    return text;
}

void ExpandText(benchmark::State& state)
{
    const TXString text(MakeText());
    for (auto _ : state) {
        // New for each pass, so the 'i' set by one expansion is not there when the next begins.
        FormulaVariables variables;
        benchmark::DoNotOptimize(ExpandCountingLoops(text, nullptr, -1, &variables));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.GetLength()));
}
BENCHMARK(ExpandText)->Unit(benchmark::kMillisecond);

void EvaluateAlone(benchmark::State& state)
{
    std::vector<std::string> formulas;
    for (int i = 0; i < kMarkers; ++i)
        formulas.push_back(Formula(i));
    for (auto _ : state) {
        FormulaVariables variables;
        for (const std::string& f : formulas) {
            FormulaParser parser;
            benchmark::DoNotOptimize(parser.Evaluate(f.c_str(), nullptr, &variables));
            benchmark::DoNotOptimize(parser.ResultText());
        }
        // The loop: start, then per pass the condition, the body's formula and the step.
        FormulaParser loop;
        loop.Evaluate("SETVARIABLE('i'; 1)", nullptr, &variables);
        for (int pass = 0; pass < kPasses; ++pass) {
            loop.Evaluate("GETVARIABLE('i') <= 1000", nullptr, &variables);
            FormulaParser body;
            body.Evaluate("GETVARIABLE('i')", nullptr, &variables);
            benchmark::DoNotOptimize(body.ResultText());
            loop.Evaluate("SETVARIABLE('i'; GETVARIABLE('i') + 1)", nullptr, &variables);
        }
        // The check that ends the loop: after pass 1000 the variable is 1001 and the condition
        // fails, so the condition is evaluated 1001 times for 1000 passes.
        loop.Evaluate("GETVARIABLE('i') <= 1000", nullptr, &variables);
    }
}
BENCHMARK(EvaluateAlone)->Unit(benchmark::kMillisecond);

}  // namespace
