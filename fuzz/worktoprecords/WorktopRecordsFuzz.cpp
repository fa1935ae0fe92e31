// Worktop record payloads of any bytes, read as side kinds ("LWAS"), a saw cut ("LWWS") and the snap flag
// ("LWWG"): what is read is whole or nothing, every vertex is finite, and the kind-list operations over
// what was read keep the list's length and stay inside the outline. Also an accessory entry ("LWAO").
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../support/FuzzCheck.h"
#include "geometry/VWPolyLine3D.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopSawCache.h"
#include "worktop/WorktopSegments.h"

namespace {

bool Finite(const WorldPt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void CheckSegments(const uint8_t* data, size_t size)
{
    WorktopSegmentCache cache;
    VWAuxObjectReader reader(data, data + size, 1);
    cache.Read(reader);
    WorktopSegments kinds;
    SegmentVertices vertices, corners;
    cache.CopyKindsTo(kinds);
    cache.CopyVerticesTo(vertices);
    cache.CopyBoxCornersTo(corners);
    if (!cache.HasKinds())
        LW_FUZZ_CHECK(vertices.GetCount() == 0 && corners.GetCount() == 0);
    for (int16_t i = 0; i < vertices.GetCount(); ++i)
        LW_FUZZ_CHECK(Finite(vertices.GetPoint(i)));
    for (int16_t i = 0; i < corners.GetCount(); ++i)
        LW_FUZZ_CHECK(Finite(corners.GetPoint(i)));

    const int n = kinds.GetCount();
    VWPolyLine outline;
    vertices.AddToPolyline(outline);
    for (int16_t kind = 0; kind <= 4; ++kind) {
        VWPolyLine3D line;
        kinds.BuildSideLine(line, outline, kind);
        LW_FUZZ_CHECK(line.GetVertexCount() <= 2 * outline.GetVertexCount());
        const int start = kinds.LastRunStart(kind);
        LW_FUZZ_CHECK(start >= -1 && start < n);
    }
    WorktopSegments filled = kinds;
    filled.FillUndefinedKinds();
    filled.RotateKinds(filled.LastRunStart(kWorktopEdgeRight) + 1, false);
    filled.RotateKinds(n / 2, true);
    LW_FUZZ_CHECK(filled.GetCount() == n);
    filled.AssignQuarterKinds();
    for (int i = 0; i < n; ++i)
        LW_FUZZ_CHECK(filled.GetKind(i) >= kWorktopEdgeFront && filled.GetKind(i) <= kWorktopEdgeRight);

    // Aligned to a copy of itself turned by one vertex.
    VWPolyLine turned = outline;
    turned.RotateForward();
    SegmentVertices stored = vertices;
    kinds.AlignToOutline(stored, turned);
    LW_FUZZ_CHECK(stored.GetCount() == turned.GetVertexCount());
    for (int16_t i = 0; i < stored.GetCount(); ++i)
        LW_FUZZ_CHECK(Finite(stored.GetPoint(i)));
}

void CheckSawCut(const uint8_t* data, size_t size)
{
    WorktopSawCache cache;
    VWAuxObjectReader reader(data, data + size, 1);
    cache.Read(reader);
    LW_FUZZ_CHECK(cache.GetCuts().size() == (size >= size_t(WorktopSawCut::kPayloadSize) ? 1u : 0u) ||
                  cache.GetCuts().empty());
    for (const WorktopSawCut& cut : cache.GetCuts()) {
        LW_FUZZ_CHECK(std::isfinite(cut.start.x) && std::isfinite(cut.start.y) && std::isfinite(cut.end.z));
        LW_FUZZ_CHECK(cut.name == "0");
    }
    WorktopSnapGeometryCache snap;
    VWAuxObjectReader flag(data, data + size, 1);
    snap.Read(flag);
    LW_FUZZ_CHECK(snap.IsSnapGeometryShown() == (size > 0 && data[0] != 0));
}

// The first byte is the record's version, the rest its payload: an accessory or connector entry
// ("LWAO") is read only from versions 1 and 2, and what was read comes back the same through version 2.
void CheckAccessory(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    VWAuxObjectReader reader(data + 1, data + size, data[0]);
    WorktopAccessoryEntry entry;
    if (!LWWorktopAccessoryList::ReadEntry(reader, entry)) {
        LW_FUZZ_CHECK(entry == WorktopAccessoryEntry());
        return;
    }
    LW_FUZZ_CHECK(data[0] == 1 || data[0] == 2);
    VWAuxObjectSizer sizer;
    entry.Write(sizer);
    std::vector<uint8_t> bytes(size_t(sizer.GetSize()));
    VWAuxObjectWriter writer(bytes.data());
    entry.Write(writer);
    VWAuxObjectReader back(bytes.data(), bytes.data() + bytes.size(), LWWorktopAccessoryList::kVersion);
    WorktopAccessoryEntry again;
    LW_FUZZ_CHECK(LWWorktopAccessoryList::ReadEntry(back, again));
    LW_FUZZ_CHECK(back.Remaining() == 0);
    // Texts and numbers come back exactly; a value that is not a number compares unequal to itself.
    LW_FUZZ_CHECK(again.GetName() == entry.GetName() && again.GetArticle() == entry.GetArticle() &&
                  again.GetChoiceText() == entry.GetChoiceText() && again.GetChoiceNumber() == entry.GetChoiceNumber());
    LW_FUZZ_CHECK(again.modeX == entry.modeX && again.modeY == entry.modeY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckSegments(data, size);
    CheckSawCut(data, size);
    CheckAccessory(data, size);
    return 0;
}
