/*
 * Holds ordered point lists and moves them between polylines, host objects and auxiliary storage.
 * All additions go through Append, which enforces the size limit, so the 16-bit counts handed out
 * and written stay valid. Searches compare points within small tolerances instead of exactly.
 * Segments are not stored but formed on request from neighbouring points, and the containment
 * search builds on them. Write and Read must keep the same field order, as the stream carries
 * nothing but the count and the bare values.
 */
#include "fronts/drawing/SegmentVertices.h"

#include <algorithm>
#include <cmath>

#include "geometry/VWPolyLine.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/VWAuxObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr double kPointTolerance = 1e-8;

bool SamePoint(const WorldPt& a, const WorldPt& b)
{
    return IsNearlyEqualWithin(a.x, b.x, kPointTolerance) && IsNearlyEqualWithin(a.y, b.y, kPointTolerance);
}

// On the segment's line and within its extent.
bool LiesOnSegment(const WorldPt& p, const WorldPt& a, const WorldPt& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A segment of almost no length has no direction to divide by, so it is treated as the single
    // point a.
    if (length <= kPointTolerance)
        return SamePoint(p, a);
    // Cross is the distance from the line and along the position on it, both in drawing units. For
    // a (0,0) and b (10,0), the point (12,0) gives cross 0 but along 12, past the length of 10,
    // and is rejected.
    const double cross = ((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
    const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
    return std::fabs(cross) <= kPointTolerance && along >= -kPointTolerance && along <= length + kPointTolerance;
}

// A stored count read as the reader has it: a negative count reads nothing.
int StoredCount(VWAuxObjectReader& reader)
{
    const int16_t n = reader.ReadShort();
    return n > 0 ? n : 0;
}

}  // namespace

SegmentVertices& SegmentVertices::operator=(const SegmentVertices& other)
{
    // Without this check Clear would empty the source of a self-assignment before it was copied.
    if (this != &other) {
        Clear();
        other.AppendTo(*this);
    }
    return *this;
}

void SegmentVertices::Append(const WorldPt& p)
{
    // The limit keeps the cast in GetCount from turning negative.
    if (fPoints.size() < size_t(kMaxPoints))
        fPoints.push_back(p);
}

int16_t SegmentVertices::AddToPolyline(VWPolyLine& polyline) const
{
    for (const WorldPt& p : fPoints)
        polyline.AddVertex(p);
    return GetCount();
}

void SegmentVertices::AppendTo(SegmentVertices& other) const
{
    // A copy first: appending a list to itself reads only what it held.
    const std::vector<WorldPt> points = fPoints;
    for (const WorldPt& p : points)
        other.Append(p);
}

int16_t SegmentVertices::AppendPolylinePoints(const VWPolyLine& polyline)
{
    const int16_t n = polyline.GetVertexCount();
    for (int16_t i = 0; i < n; ++i)
        Append(polyline.GetVertexPoint(i));
    return n;
}

void SegmentVertices::SetFromPolyline(const VWPolyLine& polyline)
{
    Clear();
    AppendPolylinePoints(polyline);
}

MCObjectHandle SegmentVertices::CreateHostPolyline(bool closed) const
{
    IHostDocument& d = Host().Document();
    const MCObjectHandle h = d.CreatePolyline();
    // When the host creates no object, its null handle goes back to the caller and no vertex is
    // added.
    if (!h)
        return h;
    for (const WorldPt& p : fPoints)
        d.AddVertex(h, p, 0, 0, false);
    d.SetClosed(h, closed);
    return h;
}

void SegmentVertices::Write(VWAuxObjectStreamer& writer) const
{
    writer.WriteShort(GetCount());
    for (const WorldPt& p : fPoints) {
        writer.WriteReal(p.x);
        writer.WriteReal(p.y);
    }
}

void SegmentVertices::Read(VWAuxObjectReader& reader)
{
    const int n = StoredCount(reader);
    for (int i = 0; i < n; ++i) {
        const double x = reader.ReadReal();
        const double y = reader.ReadReal();
        // Checked after both coordinates, so a point cut off by the end of the data is not added.
        // The points read before it stay in the list.
        if (reader.Overran())
            return;
        Append(WorldPt(x, y));
    }
}

bool SegmentVertices::ContainsPoint(const WorldPt& p) const
{
    int16_t index = 0;
    return FindPoint(p, index);
}

bool SegmentVertices::FindPoint(const WorldPt& p, int16_t& index) const
{
    // The first match wins. The index is written only on success, so the caller's value survives a
    // miss.
    for (size_t i = 0; i < fPoints.size(); ++i)
        if (SamePoint(fPoints[i], p)) {
            index = int16_t(i);
            return true;
        }
    return false;
}

int16_t SegmentVertices::FindNearestPoint(const WorldPt& p) const
{
    int16_t best = -1;
    double bestDistance = 0;
    for (size_t i = 0; i < fPoints.size(); ++i) {
        const double d = std::hypot(fPoints[i].x - p.x, fPoints[i].y - p.y);
        // The strict comparison keeps the earlier of two equally near points; best below 0 lets
        // the first point in whatever its distance.
        if (best < 0 || d < bestDistance) {
            best = int16_t(i);
            bestDistance = d;
        }
    }
    return best;
}

VWPolyLine SegmentVertices::GetSegment(int i) const
{
    VWPolyLine segment;
    const int n = GetCount();
    if (i >= 0 && i < n) {
        segment.AddVertex(fPoints[size_t(i)]);
        // The modulo closes the ring: with four points, segment 3 runs from point 3 to point 0. A
        // list of one point gives a segment with both ends on it.
        segment.AddVertex(fPoints[size_t((i + 1) % n)]);
    }
    return segment;
}

bool SegmentVertices::FindSegmentContaining(const VWPolyLine& polyline, int16_t& index) const
{
    if (polyline.GetVertexCount() < 2)
        return false;
    // Only the first two vertices of the polyline are compared. Each is tested on its own, so the
    // direction does not matter, and a short piece inside a longer segment is found too.
    const WorldPt a = polyline.GetVertexPoint(0), b = polyline.GetVertexPoint(1);
    for (int i = 0; i < GetCount(); ++i) {
        const VWPolyLine s = GetSegment(i);
        if (s.GetVertexCount() < 2)
            continue;
        if (LiesOnSegment(a, s.GetVertexPoint(0), s.GetVertexPoint(1)) &&
            LiesOnSegment(b, s.GetVertexPoint(0), s.GetVertexPoint(1))) {
            index = int16_t(i);
            return true;
        }
    }
    return false;
}

bool SegmentVertices::IsRotationOf(const VWPolyLine& polyline) const
{
    if (fPoints.empty())
        return false;
    // Each of the first n points must occur somewhere in the polyline, n being the smaller of the
    // two counts; the order in which they occur is not compared.
    const int n = std::min<int>(GetCount(), polyline.GetVertexCount());
    bool result = true;
    for (int i = 0; i < n; ++i) {
        bool found = false;
        for (int16_t k = 0; k < polyline.GetVertexCount() && !found; ++k) {
            const WorldPt q = polyline.GetVertexPoint(k);
            found = IsNearlyEqual(q.x, fPoints[size_t(i)].x) && IsNearlyEqual(q.y, fPoints[size_t(i)].y);
        }
        result = result && found;
        // Lists that begin at the same point are not turned against each other, so an equal start
        // makes the result false.
        if (i == 0) {
            const WorldPt first = polyline.GetVertexPoint(0);
            result = result && !(IsNearlyEqual(first.x, fPoints[0].x) && IsNearlyEqual(first.y, fPoints[0].y));
        }
    }
    return result;
}

void SegmentVertices::RotateToStart(int16_t k)
{
    const int n = GetCount();
    if (k < 0 || k >= n)
        return;
    std::vector<WorldPt> rotated;
    rotated.reserve(size_t(n));
    // Points A, B, C, D with k = 2 become C, D, A, B; the cyclic order is kept.
    for (int i = 0; i < n; ++i)
        rotated.push_back(fPoints[size_t((k + i) % n)]);
    fPoints.swap(rotated);
}

void ValuedVertexList::Append(const ValuedVertex& v)
{
    if (fVertices.size() < size_t(kMaxVertices))
        fVertices.push_back(v);
}

void ValuedVertexList::Write(VWAuxObjectStreamer& writer) const
{
    writer.WriteShort(GetCount());
    // Each record is x, y and value as reals, then the flag as one byte; Read takes them in this
    // order.
    for (const ValuedVertex& v : fVertices) {
        writer.WriteReal(v.GetPoint().x);
        writer.WriteReal(v.GetPoint().y);
        writer.WriteReal(v.GetValue());
        writer.WriteByte(v.GetFlag());
    }
}

void ValuedVertexList::Read(VWAuxObjectReader& reader)
{
    const int n = StoredCount(reader);
    for (int i = 0; i < n; ++i) {
        const double x = reader.ReadReal();
        const double y = reader.ReadReal();
        const double value = reader.ReadReal();
        const uint8_t flag = reader.ReadByte();
        // A record is added only when all four of its fields were there.
        if (reader.Overran())
            return;
        Append(ValuedVertex(WorldPt(x, y), value, flag));
    }
}
