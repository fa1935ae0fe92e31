// Cost centre quantities: 30 cost centres (every basis row, units in turn, a third restricted to a unit
// group) evaluated over a parts list of 5,000 and 20,000 parts. The time must grow linearly with the
// parts; the "bare" runs read the same parts' measures 30 times over, the floor the evaluation is set
// against.

#include <benchmark/benchmark.h>

#include <vector>

#include "../support/BenchHost.h"
#include "cabinet/object/Kostenstelle.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/partlists/TeileListe.h"

namespace {

// Times the evaluation of 30 cost centres over an artificial parts list, next to a loop that
// merely reads the parts' measures as often. Fixture builds parts, units, centres and the group
// loader before the timed loop. Each part derives its properties from its index, so the mix is the
// same in each run. Both benchmarks report the part count to the library, which fits the times to
// a straight line.
constexpr int kCentres = 30;

// A part whose answers follow from its index. Index 4 is a board with edging and no groove; index
// 30 is a fitting that has both edging and groove.
class BenchRow : public Teil {
public:
    BenchRow(int i)
        : Teil("P", 300 + i % 500, 200 + i % 300, 19, 1 + i % 3, i % 2 ? "Base" : "Wall", "Unit", 600, 720, 560,
               "", "", ""),
          fIndex(i)
    {
    }
    SalesInfoInterface* CreateSalesTable() const override { return nullptr; }
    TXString GetCategoryName() const override { return "Board"; }
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen&) const override { return nullptr; }
    // The copy keeps fIndex, so a clone answers the same questions in the same way.
    Teil* Clone() const override { return new BenchRow(*this); }
    bool IsFitting() const override { return fIndex % 10 == 0; }
    bool IsBoard() const override { return fIndex % 10 != 0; }
    bool HasEdge() const override { return fIndex % 2 == 0; }
    // Two edged sides per piece: length 304 and quantity 2 give 1216.
    double GetEdgeLength() const override { return HasEdge() ? 2 * GetLength() * GetQuantity() : 0; }
    int32_t GetEdgeCount() const override { return HasEdge() ? 2 * GetQuantity() : 0; }
    bool HasGroove() const override { return fIndex % 3 == 0; }
    double GetGrooveLengthTotal() const override { return HasGroove() ? GetLength() * GetQuantity() : 0; }
    int32_t GetGrooveCount() const override { return HasGroove() ? GetQuantity() : 0; }
    int16_t GetSlantedSegmentCount() const override { return int16_t(fIndex % 5 == 0); }

private:
    int fIndex;
};

struct Fixture : BenchHost {
    TeileListe parts;
    TeileListe units;
    KostenstellenListe centres;
    // An empty name yields a group without members, any other name one that holds "Wall", the text
    // the even-numbered parts carry.
    UnitGroupLoader groups = [](const TXString& name) {
        VirtuelleBaugruppe group(name);
        if (!name.IsEmpty())
            group.Append("Wall");
        return group;
    };

    explicit Fixture(int count) : BenchHost("lwbench-costcentres")
    {
        for (int i = 0; i < count; ++i)
            parts.Append(new BenchRow(i));
        // One unit for every twenty parts: 250 for 5,000 and 1,000 for 20,000.
        for (int i = 0; i < count / 20; ++i)
            units.Append(new BenchRow(i));
        const int16_t bases[] = {kTextParts, kBasisPartsWithEdging, kBasisPartsWithoutEdging, kBasisPartsWithDado,
                                 kBasisAngledParts, kBasisRectangularParts, kBasisAllEdgings, kBasisAllDados,
                                 kBasisAllFunctionalHardware, kTextPerUnit};
        const char* unitTexts[] = {"m", "m2", "Stk"};
        // Ten bases and three units have no common factor, so the 30 centres meet each pairing
        // once. The centres with a group are those with unit "m", and they too cover all ten
        // bases.
        for (int i = 0; i < kCentres; ++i)
            centres.Append(new Kostenstelle("Work", 5, 1, 60, 2, unitTexts[i % 3],
                                            GetResourceString(kListTexts, bases[i % 10]), i % 3 == 0 ? "Walls" : ""));
    }
};

void BM_EvaluateCostCentres(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        // Evaluation changes the centres, so each pass works on a copy; the copying is part of the
        // measured time.
        KostenstellenListe run(f.centres);
        for (size_t i = 0; i < run.GetCount(); ++i)
            run.GetAt(i)->EvaluateQuantity(f.parts, f.units, f.groups);
        benchmark::DoNotOptimize(run.GetAt(0)->GetQuantity());
    }
    state.SetComplexityN(state.range(0));
    // The earlier host is put back before the fixture is destroyed at the end of the function.
    InstallHost(f.previous);
}

void BM_BarePasses(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        double sum = 0;
        // 30 passes over 5,000 parts read 150,000 parts; the sum is kept so that the compiler
        // cannot drop the loop.
        for (int c = 0; c < kCentres; ++c)
            for (size_t i = 0; i < f.parts.GetCount(); ++i) {
                const Teil& part = *f.parts.GetAt(i);
                sum += part.GetLength() * part.GetWidth() * part.GetQuantity();
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
    InstallHost(f.previous);
}

}  // namespace

BENCHMARK(BM_EvaluateCostCentres)->Arg(5000)->Arg(20000)->Complexity(benchmark::oN);
BENCHMARK(BM_BarePasses)->Arg(5000)->Arg(20000)->Complexity(benchmark::oN);
