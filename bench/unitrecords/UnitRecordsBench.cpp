// A drawing of 1,000 cabinet objects: each read into a unit and its records written back, against a plain
// copy of the same auxiliary blocks with every 8-byte word swapped and written into new blocks.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "../support/BenchHost.h"
#include "fittings/lists/UnitFittingsUpgradeRegistration.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/UnitObjectRecords.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

// The reading chain of the fittings, which reading a unit runs.
const bool kRegistered = (RegisterUnitFittingsUpgrade(), true);

constexpr int kCabinets = 1000;

// The bench member comes first, so the host is installed before the constructor body draws on it
// and is destroyed after the cabinets vector.
struct Drawing {
    BenchHost bench{"lw-bench-unitrecords"};
    std::vector<CADObject> cabinets;

    Drawing()
    {
        hostdoc::HostDrawing& d = bench.host.drawing();
        d.RegisterPluginType("LW Cabinet", {}, nullptr);
        // One unit is filled once and written to every cabinet, so all cabinets start from the
        // same formulas, four default fittings and outline.
        CabinetUnit unit;
        unit.SetUnitIdFormula("[?UNITNAME]");
        unit.SetPartIdFormula("[?PARTNO]");
        for (int i = 0; i < 4; ++i)
            unit.GetFittings()->GetList().Add(FittingRecord());
        Extended2DPoly outline;
        outline.SetRectangle(600, 560, 1);
        outline.StoreReferencePoints();
        for (int i = 0; i < kCabinets; ++i) {
            CADObject cabinet(d.CreatePluginObject("LW Cabinet", WorldPt(i * 600.0, 0), 0));
            unit.WriteRecords(&outline, cabinet);
            cabinets.push_back(cabinet);
        }
    }
};

// Both benchmarks work on this one drawing and replace its records in place, so each must leave
// records that can be read again.
Drawing& TheDrawing()
{
    static Drawing drawing;
    return drawing;
}

void BM_LoadAndWriteUnits(benchmark::State& state)
{
    Drawing& drawing = TheDrawing();
    // Unit and outline are reused for all cabinets, so their construction is not part of the
    // measured time.
    CabinetUnit unit;
    Extended2DPoly outline;
    size_t records = 0;
    for (auto _ : state) {
        for (CADObject& cabinet : drawing.cabinets) {
            unit.LoadFromObject(&outline, cabinet, false, false);
            // The old records go only after they have been loaded and before the new ones are
            // written, so they do not pile up from one iteration to the next.
            cabinet.RemoveDataObjects(UnitRecordTags::kRecordObject);
            unit.WriteRecords(&outline, cabinet);
        }
        // Reset in each iteration, so the counter reports the records of the first cabinet after
        // the last write and not a running sum. The walk is timed too, but covers one cabinet of
        // 1,000.
        records = 0;
        for (DataObject d = drawing.cabinets[0].GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = drawing.cabinets[0].GetNextDataObject(d, UnitRecordTags::kRecordObject))
            ++records;
    }
    state.counters["cabinets"] = kCabinets;
    state.counters["records per cabinet"] = double(records);
}

// The same blocks, each copied out, swapped word by word and written into a new block that replaces it.
void BM_CopyAndSwapBlocks(benchmark::State& state)
{
    Drawing& drawing = TheDrawing();
    IHostRecords& r = Host().Records();
    std::vector<uint8_t> buffer;
    std::vector<MCObjectHandle> blocks;
    for (auto _ : state) {
        for (CADObject& cabinet : drawing.cabinets) {
            // The handles are gathered before anything changes, because the loop below removes
            // blocks and attaches new ones with the same tag, which would disturb a walk still in
            // progress.
            blocks.clear();
            for (DataObject d = cabinet.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
                 d = cabinet.GetNextDataObject(d, UnitRecordTags::kRecordObject))
                blocks.push_back(d.GetHandle());
            for (MCObjectHandle h : blocks) {
                const size_t size = r.GetDataObjectSize(h);
                buffer.assign(r.GetDataObjectBytes(h), r.GetDataObjectBytes(h) + size);
                // The prefix is skipped and only whole words are swapped: a payload of 20 bytes
                // has two words swapped and its last 4 bytes left alone.
                for (size_t at = kDataObjectPrefixSize; at + 8 <= size; at += 8)
                    SwapBytes64(buffer.data() + at);
                // The second pass undoes the first, standing for the swap on writing after the one
                // on reading. The copy therefore holds the original bytes and stays loadable.
                for (size_t at = kDataObjectPrefixSize; at + 8 <= size; at += 8)
                    SwapBytes64(buffer.data() + at);
                // The bytes are already in the buffer, so the block can go. The DataObject takes
                // the payload size without the prefix, while CreateDataObject below takes the full
                // size.
                cabinet.RemoveDataObject(DataObject(int32_t(size - kDataObjectPrefixSize), h));
                MCObjectHandle copy = r.CreateDataObject(UnitRecordTags::kRecordObject, size);
                // Only the payload is copied; the new block keeps the prefix it was created with.
                std::memcpy(r.GetDataObjectBytes(copy) + kDataObjectPrefixSize, buffer.data() + kDataObjectPrefixSize,
                            size - kDataObjectPrefixSize);
                // Each removed block gets one replacement, so every iteration handles the same
                // number of blocks.
                r.AttachAux(copy, cabinet.GetHandle());
            }
        }
    }
    state.counters["cabinets"] = kCabinets;
}

}  // namespace

BENCHMARK(BM_LoadAndWriteUnits)->Unit(benchmark::kMillisecond);
// When both run, this one copies the blocks that the benchmark above last wrote; run alone, it
// copies those from the Drawing constructor.
BENCHMARK(BM_CopyAndSwapBlocks)->Unit(benchmark::kMillisecond);
