// Worktop record payloads of any bytes, read as side kinds ("LWAS"), a saw cut ("LWWS") and the snap flag
// ("LWWG"): what is read is whole or nothing, every vertex is finite, and the kind-list operations over
// what was read keep the list's length and stay inside the outline.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "../support/FuzzCheck.h"
#include "geometry/VWPolyLine3D.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckSegments(data, size);
    CheckSawCut(data, size);
    return 0;
}
