// The second pass of a part layout places, on every board, the machining records collected from all
// boards. A board of a 100-cabinet kitchen should take no more than twice the time of one of 10.
#include <benchmark/benchmark.h>

#include <vector>

#include "../support/BenchHost.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "model/partlists/PartListRecord.h"
#include "sdk/IHost.h"

namespace {

constexpr int kBoards = 40;
constexpr int kRecordsPerBoard = 10;

// A record of another board of its cabinet, meant for sides and at a point off this shelf's faces: every
// record is walked and rejected, none makes an object.
MachiningRecord Record(int board, int i)
{
    MachiningRecord r;
    r.SetOwnerId(board + 2);
    r.SetFace(int16_t(i % 2 ? 900 : 901));
    r.SetMachiningKind(16);
    r.SetCodeA(3);
    r.SetCodeB(3);
    TransformMatrix p;
    p.SetOffset(WorldPt3(10.0 * i, 20.0 * board, 40));
    r.SetPosition(p);
    r.SetEndPosition(p);
    return r;
}

void PlaceOnOneBoard(benchmark::State& state)
{
    BenchHost bench("lw-bench-measurement");
    const int cabinets = int(state.range(0));
    std::vector<int> units(static_cast<size_t>(cabinets));
    MeasureKM measure;
    for (int c = 0; c < cabinets; ++c) {
        measure.SetCurrentUnitObject(reinterpret_cast<MCObjectHandle>(&units[size_t(c)]));
        for (int b = 0; b < kBoards; ++b)
            for (int i = 0; i < kRecordsPerBoard; ++i)
                measure.AppendMachiningRecord(Record(b, i));
    }
    const WorldPt3 front[4] = {{0, 0, 0}, {0, 300, 0}, {400, 300, 0}, {400, 0, 0}};
    const WorldPt3 back[4] = {{0, 0, 19}, {0, 300, 19}, {400, 300, 19}, {400, 0, 19}};
    MeasureBoard board(nullptr, false, 0, nullptr);
    board.SetKind(2);
    board.SetFaces(front, 4, back, 4);
    WorldPt start;
    board.CreateOutlinePolygon(start, 0, 0);
    PartListRecord part;
    part.SetDimensions(400, 300, 19);
    measure.CurrentBoard = &board;
    measure.PartKind = 2;
    measure.SetCurrentPart(&part, 1);
    measure.SetCurrentUnitObject(reinterpret_cast<MCObjectHandle>(&units[0]));
    for (auto _ : state)
        benchmark::DoNotOptimize(measure.PlaceMachiningRecords());
    state.counters["records"] = double(measure.GetMachiningRecords().size());
    InstallHost(bench.previous);
}
BENCHMARK(PlaceOnOneBoard)->Arg(10)->Arg(30)->Arg(100);

}  // namespace
