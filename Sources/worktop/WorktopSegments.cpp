#include "worktop/WorktopSegments.h"

#include <algorithm>
#include <cmath>

#include "core/files/DebugTrace.h"
#include "geometry/VWPolyLine3D.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

constexpr double kOutlineTolerance = 1e-7;

struct KindRow {
    int16_t previous;
    int16_t next;
    int16_t kind;
};

// Around the outline the sides follow right, front, left, back: an undefined edge between two
// different sides belongs to the side that lies between them.
constexpr KindRow kFillRows[] = {
    {kWorktopEdgeBack, kWorktopEdgeFront, kWorktopEdgeRight},
    {kWorktopEdgeLeft, kWorktopEdgeRight, kWorktopEdgeBack},
    {kWorktopEdgeFront, kWorktopEdgeBack, kWorktopEdgeLeft},
    {kWorktopEdgeRight, kWorktopEdgeLeft, kWorktopEdgeFront},
};

bool IsFrontOrBack(int16_t kind) { return kind == kWorktopEdgeFront || kind == kWorktopEdgeBack; }
bool IsLeftOrRight(int16_t kind) { return kind == kWorktopEdgeLeft || kind == kWorktopEdgeRight; }

WorldPt3 Flat(const WorldPt& p) { return WorldPt3(p.x, p.y, 0); }

VWPolyLine ToPolyLine(const SegmentVertices& vertices)
{
    VWPolyLine polyline;
    vertices.AddToPolyline(polyline);
    return polyline;
}

bool ReadPoints(VWAuxObjectReader& reader, SegmentVertices& points)
{
    const int16_t count = reader.ReadShort();
    if (count < 0 || reader.Overran())
        return false;
    for (int16_t i = 0; i < count; ++i) {
        const double x = reader.ReadReal();
        const double y = reader.ReadReal();
        if (reader.Overran() || !std::isfinite(x) || !std::isfinite(y))
            return false;
        points.Append(WorldPt(x, y));
    }
    return true;
}

}  // namespace

void WorktopSegments::SetKind(int i, int16_t kind)
{
    if (i >= 0 && i < GetCount())
        fKinds[size_t(i)] = kind;
}

void WorktopSegments::Append(int16_t kind)
{
    // The stored count is 16-bit.
    if (fKinds.size() < size_t(INT16_MAX))
        fKinds.push_back(kind);
}

void WorktopSegments::CopyFrom(const WorktopSegments& other)
{
    fKinds.clear();
    other.AppendTo(*this);
}

void WorktopSegments::AppendTo(WorktopSegments& other) const
{
    const std::vector<int16_t> kinds = fKinds;  // other may be this list
    for (int16_t kind : kinds)
        other.Append(kind);
}

void WorktopSegments::SetFromSideLines(const VWPolyLine3D& front, const VWPolyLine3D& back, const VWPolyLine3D& left,
                                       const VWPolyLine3D& right)
{
    AppendKind(left, kWorktopEdgeLeft);
    AppendKind(front, kWorktopEdgeFront);
    AppendKind(right, kWorktopEdgeRight);
    AppendKind(back, kWorktopEdgeBack);
}

void WorktopSegments::AppendKind(const VWPolyLine3D& sideLine, int16_t kind)
{
    for (int i = 1; i < sideLine.GetVertexCount(); ++i)
        Append(kind);
}

TXString WorktopSegments::KindText(int16_t kind)
{
    static const char* const kTexts[] = {"Undefiniert", "Vordere Kante", "Hintere Kante", "Linke Kante",
                                         "Rechte Kante"};
    return kind >= 0 && kind <= 4 ? TXString(kTexts[kind]) : TXString();
}

void WorktopSegments::Inspect() const
{
    DebugTrace("%s", "WorktopSegments::Inspect()");
    for (int16_t kind : fKinds)
        DebugTrace("%s", KindText(kind).c_str());
}

int16_t WorktopSegments::PreviousKind(int i) const
{
    const int n = GetCount();
    return n == 0 ? int16_t(0) : GetKind(i <= 0 ? n - 1 : i - 1);
}

int16_t WorktopSegments::NextKind(int i) const
{
    const int n = GetCount();
    return n == 0 ? int16_t(0) : GetKind(i + 1 >= n ? 0 : i + 1);
}

int16_t WorktopSegments::PreviousDefinedKind(int i) const
{
    const int n = GetCount();
    for (int step = 1; step <= n; ++step) {
        const int16_t kind = GetKind(((i - step) % n + n) % n);
        if (kind != kWorktopEdgeUndefined)
            return kind;
    }
    return 0;
}

int16_t WorktopSegments::NextDefinedKind(int i) const
{
    const int n = GetCount();
    for (int step = 1; step <= n; ++step) {
        const int16_t kind = GetKind(((i + step) % n + n) % n);
        if (kind != kWorktopEdgeUndefined)
            return kind;
    }
    return 0;
}

int WorktopSegments::LastRunStart(int16_t kind) const
{
    int i = GetCount() - 1;
    while (i >= 0 && fKinds[size_t(i)] != kind)
        --i;
    if (i < 0)
        return -1;
    while (i > 0 && fKinds[size_t(i - 1)] == kind)
        --i;
    return i;
}

bool WorktopSegments::HasAllFourKinds() const
{
    for (int16_t kind : {kWorktopEdgeFront, kWorktopEdgeBack, kWorktopEdgeLeft, kWorktopEdgeRight})
        if (std::find(fKinds.begin(), fKinds.end(), kind) == fKinds.end())
            return false;
    return true;
}

void WorktopSegments::AssignQuarterKinds()
{
    const int n = GetCount();
    const int q = n / 4;
    for (int i = 0; i < n; ++i) {
        int16_t kind = kWorktopEdgeBack;
        if (i < q)
            kind = kWorktopEdgeRight;
        else if (i < 2 * q)
            kind = kWorktopEdgeFront;
        else if (i < 3 * q)
            kind = kWorktopEdgeLeft;
        fKinds[size_t(i)] = kind;
    }
}

void WorktopSegments::FillUndefinedKinds()
{
    for (int i = 0; i < GetCount(); ++i) {
        if (fKinds[size_t(i)] != kWorktopEdgeUndefined)
            continue;
        const int16_t p = PreviousDefinedKind(i);
        const int16_t n = NextDefinedKind(i);
        int16_t kind = p;
        for (const KindRow& row : kFillRows)
            if (row.previous == p && row.next == n)
                kind = row.kind;
        fKinds[size_t(i)] = kind;
    }
}

void WorktopSegments::RotateKinds(int start, bool reverse)
{
    const int n = GetCount();
    if (n == 0)
        return;
    const int s = start > 0 ? std::min(start - 1, n - 1) : n - 1;
    std::rotate(fKinds.begin(), fKinds.begin() + s, fKinds.end());
    if (reverse)
        std::reverse(fKinds.begin(), fKinds.end());
}

void WorktopSegments::BuildSideLine(VWPolyLine3D& sideLine, const VWPolyLine& outline, int16_t kind) const
{
    const int r = std::min(GetCount(), int(outline.GetVertexCount()));
    // A run across the closing edge is one line: its tail comes first and is not visited again.
    int tail = r;
    if (r > 0 && fKinds[0] == kind && fKinds[size_t(r - 1)] == kind) {
        while (tail > 1 && fKinds[size_t(tail - 1)] == kind)
            --tail;
        for (int v = tail; v < r; ++v)
            sideLine.AddVertex(Flat(outline.GetVertexPoint(int16_t(v))));
    }
    for (int s = 0; s < tail; ++s) {
        if (fKinds[size_t(s)] != kind)
            continue;
        sideLine.AddVertex(Flat(outline.GetVertexPoint(int16_t(s))));
        const int next = s + 1 < r ? s + 1 : 0;
        const int16_t nextKind = fKinds[size_t(next)];
        const bool meetsSide = IsFrontOrBack(kind) ? IsLeftOrRight(nextKind) : IsFrontOrBack(nextKind);
        if (meetsSide && nextKind != kind)
            sideLine.AddVertex(Flat(outline.GetVertexPoint(int16_t(next))));
    }
}

bool WorktopSegments::OutlinesEqual(const VWPolyLine& a, const VWPolyLine& b)
{
    if (a.GetVertexCount() != b.GetVertexCount())
        return false;
    for (int16_t i = 0; i < a.GetVertexCount(); ++i) {
        const WorldPt p = a.GetVertexPoint(i);
        const WorldPt q = b.GetVertexPoint(i);
        if (!(std::fabs(p.x - q.x) <= kOutlineTolerance && std::fabs(p.y - q.y) <= kOutlineTolerance))
            return false;
    }
    return true;
}

void WorktopSegments::MatchOutline(VWPolyLine& moving, const VWPolyLine& reference, int& start, bool& reversed)
{
    start = -1;
    reversed = false;
    const VWPolyLine copy = moving;
    const int16_t n = moving.GetVertexCount();
    for (int16_t i = 0; i <= n; ++i) {
        if (OutlinesEqual(moving, reference)) {
            start = i;
            return;
        }
        moving.Reverse();
        if (OutlinesEqual(moving, reference)) {
            start = i;
            reversed = true;
            return;
        }
        if (i < n) {
            const WorldPt origin = copy.GetVertexPoint(i);
            for (int16_t j = 0; j < n; ++j)
                moving.SetVertexPoint(j, copy.GetVertexPoint(j) - origin);
        }
    }
}

void WorktopSegments::AlignToOutline(SegmentVertices& stored, const VWPolyLine& current)
{
    VWPolyLine moving = ToPolyLine(stored);
    int start = -1;
    bool reversed = false;
    MatchOutline(moving, current, start, reversed);
    if (start < 0) {
        // Nothing matched: the kinds start over on the current outline, so they describe its edges.
        fKinds.assign(size_t(current.GetVertexCount()), kWorktopEdgeUndefined);
        AssignQuarterKinds();
        stored.Clear();
        for (int16_t i = 0; i < current.GetVertexCount(); ++i)
            stored.Append(current.GetVertexPoint(i));
        return;
    }
    // The match compares vertex by vertex, so a shift keeps every edge's kind; a reversal runs the
    // edges backwards and leaves the closing edge last.
    if (reversed && GetCount() > 0) {
        std::vector<int16_t> kinds(fKinds.size());
        const int n = GetCount();
        for (int j = 0; j < n; ++j)
            kinds[size_t(j)] = fKinds[size_t(((n - 2 - j) % n + n) % n)];
        fKinds = kinds;
    }
    stored.Clear();
    for (int16_t i = 0; i < moving.GetVertexCount(); ++i)
        stored.Append(moving.GetVertexPoint(i));
}

WorktopSegmentCache::WorktopSegmentCache(const VWObjectHandle& owner) : VWNamedAuxObject(TXString(), kTag), fOwner(owner)
{
}

void WorktopSegmentCache::Write(VWAuxObjectStreamer& streamer)
{
    streamer.WriteShort(int16_t(fKinds.GetCount()));
    for (int16_t kind : fKinds.GetKinds())
        streamer.WriteShort(kind);
    fVertices.Write(streamer);
    streamer.WriteByte(fAligned);
    fBoxCorners.Write(streamer);
}

void WorktopSegmentCache::Read(VWAuxObjectReader& reader)
{
    WorktopSegments kinds;
    SegmentVertices vertices;
    SegmentVertices corners;
    const int16_t count = reader.ReadShort();
    if (count < 0 || reader.Overran())
        return;
    for (int16_t i = 0; i < count; ++i) {
        const int16_t kind = reader.ReadShort();
        if (reader.Overran())
            return;
        kinds.Append(kind);
    }
    if (!ReadPoints(reader, vertices))
        return;
    const uint8_t aligned = reader.ReadByte();
    if (reader.Overran() || !ReadPoints(reader, corners))
        return;
    // An outline without kinds would be read as a worktop whose sides have none: the record is refused.
    if (count == 0 && (vertices.GetCount() > 0 || corners.GetCount() > 0))
        return;
    kinds.AppendTo(fKinds);
    vertices.AppendTo(fVertices);
    corners.AppendTo(fBoxCorners);
    fAligned = aligned;
}

void WorktopSegmentCache::LoadFromOwner() { Load(fOwner); }

void WorktopSegmentCache::SaveToOwner() { Save(fOwner); }

void WorktopSegmentCache::SetOutline(const WorktopSegments& kinds, const SegmentVertices& vertices)
{
    fKinds.CopyFrom(kinds);
    fVertices = vertices;
    fAligned = 0;
    SaveToOwner();
}

void WorktopSegmentCache::SetAll(const WorktopSegments& kinds, const SegmentVertices& vertices,
                                 const SegmentVertices& boxCorners, bool aligned)
{
    fKinds.CopyFrom(kinds);
    fVertices = vertices;
    fBoxCorners = boxCorners;
    SetAligned(aligned);
    SaveToOwner();
}

void WorktopSegmentCache::SetPairs(const SegmentVertices& vertices, const WorktopSegments& kinds)
{
    fKinds.Clear();
    fVertices.Clear();
    const int n = std::min(int(vertices.GetCount()), kinds.GetCount());
    for (int i = 0; i < n; ++i) {
        fVertices.Append(vertices.GetPoint(int16_t(i)));
        fKinds.Append(kinds.GetKind(i));
    }
}

void WorktopSegmentCache::RefreshVertices()
{
    const VWPolyLine outline = ReadWorktopPathOutline(fOwner, false);
    if (outline.GetVertexCount() != fVertices.GetCount())
        return;
    fVertices.Clear();
    for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
        fVertices.Append(outline.GetVertexPoint(i));
}

void WorktopSegmentCache::TakeBoxCorners()
{
    if (!fOwner.IsSet())
        return;
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(fOwner.GetHandle());
    WorldRect box;
    if (!path || !Host().Document().Get2DBounds(path, box))
        return;
    // The host's order is top-left, top-right, bottom-left, bottom-right; kept going round.
    fBoxCorners.Clear();
    fBoxCorners.Append(WorldPt(box.left, box.top));
    fBoxCorners.Append(WorldPt(box.right, box.top));
    fBoxCorners.Append(WorldPt(box.right, box.bottom));
    fBoxCorners.Append(WorldPt(box.left, box.bottom));
}

VWPolyLine ReadWorktopPathOutline(const VWObjectHandle& worktop, bool removeDuplicates)
{
    VWPolyLine outline;
    if (!worktop.IsSet())
        return outline;
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(worktop.GetHandle());
    if (!path)
        return outline;
    outline.AppendFromHostObject(path);
    if (removeDuplicates)
        outline.RemoveDuplicateVertices();
    outline.MakeClockwiseByArea();
    return outline;
}
