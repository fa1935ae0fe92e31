// Front code read and written for trees of 10, 100 and 1,000 nodes (columns of nine drawers and doors),
// read for 1,000 to 32,000 fronts side by side or in rows of 200, with and without fitting records, and the fronts of 1,000 cabinet units rebuilt from their code, laid out and written back, reported as a
// ratio to loading the units' records in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "cabinet/regeneration/UnitBuildersRegistration.h"
#include "cabinet/regeneration/UnitRegenerationRegistration.h"
#include "fittings/lists/UnitFittingsUpgradeRegistration.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontTreeNodesRegistration.h"
#include "fronts/division/UnitFrontDivisionRegistration.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"

namespace {

// The reading chain of the fittings, which reading a unit runs, and the operations of the unit's front
// division and builders.
const bool kRegistered = (RegisterUnitFittingsUpgrade(), RegisterUnitFrontDivision(), RegisterFrontTreeNodes(),
                          RegisterUnitBuilders(), RegisterUnitRegeneration(), true);

// One host for the whole program, made on the first call. Benchmarks that do not need the drawing
// still call this first, so that the host exists before they create a CabinetUnit.
BenchHost& Bench()
{
    static BenchHost bench("lw-bench-frontcode");
    return bench;
}

const char* const kDrawer = "( S3G as NDP (19 0 0) 1 2 2 2 2 3 SB 0 0 0 N 0 0 0 0 0 SR 0 0 0 0 SV 0 0 0 0 SZ 0 0 0 0 0 0 "
                            "SF 0 16 0 0 500 0 <16> \"Knob 32\" 0 mi 50 ob 40 bod0 0 )";
const char* const kDoor = "( T as NDP (19 0 0 0) 1 li 2 2 2 2 3 <3> \"Bar 160\" 0 re 40 ob 60 bod0 0 )";

// A root of columns, each of nine leaves: ten nodes per column.
std::string MakeCode(int nodes)
{
    std::string code = "V mm rm";
    int id = 0;
    // The division drops a remainder: 10 gives one column, 1000 gives 100, and 25 would give two
    // columns with 20 nodes.
    for (int column = 0; column < nodes / 10; ++column) {
        if (column > 0)
            code += " B <-1> (19 : 19 0 R S  0)";
        // Ids run on through the whole tree in the order of writing: the first column is 1, its
        // leaves are 2 to 10, and the next column is 11.
        code += " RW RW [" + std::to_string(++id) + " 'column'] 600 ( H mm rm";
        for (int leaf = 0; leaf < 9; ++leaf) {
            // Separators stand between siblings only, so the first leaf of a column has none
            // before it, just as the first column has none.
            if (leaf > 0)
                code += " K <-1> (19 : 19 0 R S  0)";
            code += " RW RW [" + std::to_string(++id) + " 'leaf'] 100 ";
            // Leaves 2, 5 and 8 are doors, which makes six drawers and three doors in a column.
            code += leaf % 3 == 2 ? kDoor : kDrawer;
        }
        code += " )";
    }
    return code;
}

void BM_ParseFrontCode(benchmark::State& state)
{
    Bench();
    // The text is built once before the timed loop, so only reading it is measured.
    const std::string code = MakeCode(int(state.range(0)));
    CabinetUnit unit;
    int32_t nodes = 0;
    for (auto _ : state) {
        // A new root for each pass, so nodes are not added to the tree of the pass before.
        // Creating and destroying the tree is part of the measured time.
        FrontNode root;
        root.SetId(0);
        FrontFileParser parser(code.c_str(), &unit.GetFittings()->GetList(), &unit);
        nodes = parser.Parse(&root, false, 1.0, 0, false, false, false);
        benchmark::DoNotOptimize(nodes);
    }
    // The fit uses the requested number of nodes, which equals the number written because the
    // arguments are multiples of ten.
    state.SetComplexityN(state.range(0));
    state.counters["nodes read"] = nodes;
    state.counters["bytes"] = double(code.size());
}
BENCHMARK(BM_ParseFrontCode)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// Fronts side by side under the root, or in rows of 200 under columns; with doors, each with one hinge
// record for the fitting list.
std::string MakeWideCode(int fronts, bool rows, bool doors)
{
    std::string code = "V mm rm";
    int id = 0;
    // Captures the text and the id counter by reference, so both loops below continue the same
    // numbering. The caller passes the separator, which is empty for the first front of a row.
    auto leaf = [&](const char* separator) {
        ++id;
        code += separator;
        code += " [" + std::to_string(id) + " 'f'] 1";
        // The record carries the id just given to its front, so no two records in the text share a
        // number.
        if (doors)
            code += " (T as NDP (19 0 0 0) 1 li 2 2 2 2 3 BT [" + std::to_string(id) +
                    "] 2 \"HNG-110\" 2 LIEF \"Hinges Ltd\" \"110-A\" 0 bba \"100 -100\" t32 1 <3> \"Bar 160\" 0 re "
                    "40 ob 60 bod0 0 )";
    };
    if (!rows) {
        for (int i = 0; i < fronts; ++i)
            leaf(i == 0 ? "" : " : RW");
        return code;
    }
    // Runs while fronts remain: 1000 fronts give five columns. A column takes an id as well, so
    // that text holds 1005 nodes below the root.
    for (int column = 0; column * 200 < fronts; ++column) {
        code += column == 0 ? "" : " : RW";
        code += " [" + std::to_string(++id) + " 'c'] 1 ( H mm rm";
        // The second condition cuts the last column short: 450 fronts become rows of 200, 200 and
        // 50.
        for (int i = 0; i < 200 && column * 200 + i < fronts; ++i)
            leaf(i == 0 ? "" : " : RW");
        code += " )";
    }
    return code;
}

// Arguments: fronts, rows (0 or 1), doors with records (0 or 1).
void BM_ParseWideFrontCode(benchmark::State& state)
{
    Bench();
    const std::string code = MakeWideCode(int(state.range(0)), state.range(1) != 0, state.range(2) != 0);
    int32_t nodes = 0;
    // A 16-bit count holds at most 32767, which the largest case of 32,000 doors with one record
    // apiece still fits.
    int16_t records = 0;
    for (auto _ : state) {
        // The unit is made inside the loop, unlike in BM_ParseFrontCode, so records read in one
        // pass do not pile up in the fitting list of the next and the count reported is that of a
        // single read.
        CabinetUnit unit;
        FrontNode root;
        root.SetId(0);
        FrontFileParser parser(code.c_str(), &unit.GetFittings()->GetList(), &unit);
        nodes = parser.Parse(&root, false, 1.0, 0, false, true, false);
        records = unit.GetFittings()->GetList().GetCount();
        benchmark::DoNotOptimize(nodes);
    }
    state.SetComplexityN(state.range(0));
    state.counters["nodes read"] = nodes;
    state.counters["records"] = records;
    state.counters["bytes"] = double(code.size());
}
// Four sizes by two layouts by two kinds of front make 16 runs, each timed over a single pass.
BENCHMARK(BM_ParseWideFrontCode)
    ->ArgsProduct({{1000, 4000, 16000, 32000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_WriteFrontCode(benchmark::State& state)
{
    Bench();
    const std::string code = MakeCode(int(state.range(0)));
    CabinetUnit unit;
    FrontNode root;
    root.SetId(0);
    FrontFileParser parser(code.c_str(), &unit.GetFittings()->GetList(), &unit);
    // The tree is read once before the loop, so only the writing is timed. Unit and root must
    // outlive the loop, as each pass writes from them.
    parser.Parse(&root, false, 1.0, 0, false, false, false);
    for (auto _ : state) {
        // Starts empty in each pass, so the text of one pass is not carried into the next.
        TXString text;
        root.WriteFrontCode(text, &unit);
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteFrontCode)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// 1,000 cabinets whose front is a door over three drawers.
void BM_RebuildLayoutWriteUnits(benchmark::State& state)
{
    constexpr int kCabinets = 1000;
    BenchHost& bench = Bench();
    hostdoc::HostDrawing& d = bench.host.drawing();
    if (!d.IsPluginTypeRegistered("LW Cabinet"))
        d.RegisterPluginType("LW Cabinet", {}, nullptr);
    // Filled by the block below and read again in the timed loop.
    std::vector<CADObject> cabinets;
    {
        CabinetUnit unit;
        unit.SetFrontCode(TXString(std::string("H mm rm RW RW [1 'a'] 150 ") + kDrawer + " K <-1> (19 : 19 0 R S  0)" +
                                   " RW RW [2 'b'] 150 " + kDrawer + " K <-1> (19 : 19 0 R S  0) RW RW [3 'c'] 150 " +
                                   kDrawer + " K <-1> (19 : 19 0 R S  0) RW RW [4 'd'] 400 " + kDoor),
                          false);
        Extended2DPoly outline;
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        for (int i = 0; i < kCabinets; ++i) {
            // Placed 600 apart, the width of the outline, so the cabinets stand edge to edge at 0,
            // 600, 1200 and so on.
            CADObject cabinet(d.CreatePluginObject("LW Cabinet", WorldPt(i * 600.0, 0), 0));
            unit.WriteRecords(&outline, cabinet);
            cabinets.push_back(cabinet);
        }
    }
    // A different unit and outline from those that wrote the records, which went out of scope with
    // the block above. What the loop works on therefore has to come from the loaded objects.
    CabinetUnit unit;
    Extended2DPoly outline;
    double loading = 0, fronts = 0;
    size_t codeBytes = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (CADObject& cabinet : cabinets) {
            const auto t0 = Clock::now();
            // The same unit is loaded with one cabinet after another. Loading has to come before
            // the rebuild, since the front code of this cabinet reaches the unit here.
            unit.LoadFromObject(&outline, cabinet, false, false);
            const auto t1 = Clock::now();
            FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
            FrontNode* root = model->RebuildFrontTree(&outline, false, false, 0);
            // Layout and writing both work on the tree that RebuildFrontTree returned, so the
            // order of rebuilding, laying out and writing is fixed. All three count towards the
            // fronts time.
            root->Layout(model, 0, 0, false);
            TXString code;
            root->WriteFrontCode(code, &unit);
            // Keeps the length for the last cabinet only, which serves for the others because they
            // were written with the same front code.
            codeBytes = code.GetLength();
            const auto t2 = Clock::now();
            loading += std::chrono::duration<double>(t1 - t0).count();
            fronts += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    state.counters["cabinets"] = kCabinets;
    state.counters["code bytes"] = double(codeBytes);
    // Both sums cover the same cabinets and iterations, so the number of iterations cancels out:
    // 0.3 s for fronts and 0.6 s for loading report 0.5.
    state.counters["fronts / loading"] = loading > 0 ? fronts / loading : 0;
}
BENCHMARK(BM_RebuildLayoutWriteUnits)->Unit(benchmark::kMillisecond);

}  // namespace
