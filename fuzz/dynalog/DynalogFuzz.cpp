// DYNALOG exchange files read and built against the headless document: whatever the bytes, the reader
// gives bodies and fittings whose numbers are finite, building them ends, every body gives a part name
// or is left out, the bodies made and their cuts stand where finite numbers put them, and an article is
// placed at most once, where finite numbers put it. Input beginning with "LWDY" is
// instead the bytes of a cache record after its name: read within them, a list never holds more entries
// than their bytes can carry.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "exchange/dynalog/BXFCache.h"
#include "exchange/dynalog/BXFReader.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

bool Finite(const BXFPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

void ReadCacheRecord(const uint8_t* data, size_t size)
{
    IHostDocument& doc = Host().Document();
    IHostRecords& records = Host().Records();
    MCObjectHandle owner = doc.CreateGroup();
    // Prefix, version 1, the empty name, then the input.
    const size_t total = 44 + 4 + 4 + size;
    MCObjectHandle record = records.NewDataObject(owner, BXFCache::kTag, total);
    LW_FUZZ_CHECK(record);
    uint8_t* bytes = records.GetDataObjectBytes(record);
    std::memset(bytes + 44, 0, 8);
    bytes[47] = 1;
    if (size)
        std::memcpy(bytes + 52, data, size);
    BXFCache cache(owner, TXString());
    LW_FUZZ_CHECK(cache.Exists());
    cache.Load();
    LW_FUZZ_CHECK(cache.GetText().GetLength() <= size);
    LW_FUZZ_CHECK(cache.GetList().GetSize() * 4 <= size);
    // What it holds saves and reads back the same.
    cache.Save();
    BXFCache again(owner, TXString());
    again.Load();
    LW_FUZZ_CHECK(again.GetText().EqualExact(cache.GetText().view()));
    LW_FUZZ_CHECK(again.GetList().GetSize() == cache.GetList().GetSize());
}

void ReadExchangeFile(const uint8_t* data, size_t size)
{
    BXFSource source;
    source.SetText(TXString(std::string(reinterpret_cast<const char*>(data), size)));
    BXFObjects objects;
    BXFFittings fittings;
    BXFReader().Read(source, objects, fittings);
    for (size_t i = 0; i < objects.GetSize(); ++i) {
        const BXFObject* body = objects.GetAt(i);
        if (const auto* cuboid = dynamic_cast<const BXFQuader*>(body))
            LW_FUZZ_CHECK(Finite(cuboid->GetPosition()) && Finite(cuboid->GetOppositeCorner()) &&
                          std::isfinite(cuboid->GetHeight()));
    }
    for (const auto& fitting : fittings.GetFittings())
        for (const auto& article : fitting->GetArticles())
            LW_FUZZ_CHECK(Finite(article->GetPosition()));
    MCObjectHandle plain = Host().Document().CreateGroup();
    MCObjectHandle bodies = objects.CreateObjects(plain);
    LW_FUZZ_CHECK(objects.GetPartNames().GetSize() + objects.GetLeftOutCount() == objects.GetSize());
    // A body made stands where finite numbers put it: sums that overflow leave it out.
    IHostDocument& document = Host().Document();
    for (MCObjectHandle m = bodies ? document.FirstMember(bodies) : nullptr; m; m = document.NextObject(m)) {
        double bottom = 0, top = 0;
        if (document.GetExtrudeValues(m, bottom, top))
            LW_FUZZ_CHECK(std::isfinite(bottom) && std::isfinite(top));
        for (MCObjectHandle operand = document.FirstMember(m); operand; operand = document.NextObject(operand)) {
            TransformMatrix matrix;
            if (document.GetMatrix(operand, matrix))
                for (double v : matrix.v)
                    LW_FUZZ_CHECK(std::isfinite(v));
        }
    }
    // The drawing has the symbol "X": articles of that name (or "X_L") are placed, at most one each,
    // where finite numbers put them.
    IHostDocument& doc = Host().Document();
    if (MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("X", nullptr))
        doc.AddToContainer(doc.CreateLocus3D(WorldPt3(0, 0, 0)), definition);
    size_t articles = 0;
    for (const auto& fitting : fittings.GetFittings())
        articles += fitting->GetArticles().size();
    size_t placed = 0;
    if (MCObjectHandle group = fittings.CreateGeometry())
        for (MCObjectHandle m = doc.FirstMember(group); m; m = doc.NextObject(m)) {
            ++placed;
            TransformMatrix matrix;
            if (doc.GetMatrix(m, matrix))
                for (double v : matrix.v)
                    LW_FUZZ_CHECK(std::isfinite(v));
        }
    LW_FUZZ_CHECK(placed <= articles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lwfuzz::HostFolder("dynalog");
  static_cast<HeadlessHost&>(Host()).drawing().Clear();
  if (size >= 4 && std::memcmp(data, "LWDY", 4) == 0)
    ReadCacheRecord(data + 4, size - 4);
  else
    ReadExchangeFile(data, size);
  return 0;
}
