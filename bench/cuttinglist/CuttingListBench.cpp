// 100,000 cutting-list records written into data objects of the drawing and read back, against the same
// bytes copied into and out of plain buffers with the byte swap alone. What the record adds over the
// copy (the version's length, the object's size, terminating its texts, stamping the version) should
// stay within twice the plain copy.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "../support/BenchHost.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr int kRecords = 100000;

CuttingListInfo Sample(int i)
{
    CuttingListInfo r;
    r.SetArticleNo("SP-W19");
    r.SetMaterialName("Chipboard white");
    r.SetLength(600 + i % 50);
    r.SetWidth(400);
    r.SetThickness(19);
    r.SetQuantity(1 + i % 3);
    r.SetPosition("1.2");
    return r;
}

void BM_WriteAndReadDataObjects(benchmark::State& state)
{
    BenchHost bench("lw-bench-cuttinglist");
    std::vector<DataObject> objects;
    objects.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i)
        objects.emplace_back(CuttingListInfo::kSize, CuttingListInfo::kObjectTag);
    CuttingListInfo record = Sample(0);
    CuttingListInfo back;
    for (auto _ : state) {
        for (DataObject& d : objects)
            record.WriteToObject(d);
        for (DataObject& d : objects) {
            back.ReadFromObject(d);
            benchmark::DoNotOptimize(back);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRecords);
    InstallHost(bench.previous);
}

void BM_CopyWithByteSwapOnly(benchmark::State& state)
{
    std::vector<uint8_t> buffers(size_t(kRecords) * CuttingListInfo::kSize);
    CuttingListInfo record = Sample(0);
    CuttingListInfo back;
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i) {
            record.SwapByteOrder(true);
            std::memcpy(&buffers[size_t(i) * CuttingListInfo::kSize], record.Bytes(), CuttingListInfo::kSize);
            record.SwapByteOrder(false);
        }
        for (int i = 0; i < kRecords; ++i) {
            std::memcpy(static_cast<void*>(&back), &buffers[size_t(i) * CuttingListInfo::kSize], CuttingListInfo::kSize);
            back.SwapByteOrder(false);
            benchmark::DoNotOptimize(back);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRecords);
}

}  // namespace

BENCHMARK(BM_WriteAndReadDataObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWithByteSwapOnly)->Unit(benchmark::kMillisecond);
