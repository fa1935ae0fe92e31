/*
 * Intersects edges with segments and other edges, and builds new edges that are cut, offset or
 * fitted to their neighbours. CountWith gathers the hits for the four Count methods, which differ
 * in whether a hit must lie within the segments or just on their lines; the cutting and fitting
 * code chooses among those rules. Offsetting first moves each segment along its own vector, which
 * can pull joints apart, then brings the outer ends to the bounds and rejoins the inner joints.
 * The methods that return an edge work on a copy and leave this one unchanged. BuildStripBetween
 * turns a pair of edges into closed polygons for the host document.
 */
#include <algorithm>

#include "bodies/EdgeLine3D.h"
#include "hostobjects/objects/BodyReferenceFrame.h"
#include "hostobjects/objects/CADObject.h"

namespace {

// Swaps y and z, so (1,2,3) becomes (1,3,2). Such a swap mirrors the shape and so reverses the
// sense in which a polygon's corners run.
WorldPt3 ToHost(const WorldPt3& p) { return WorldPt3(p.x, p.z, p.y); }

WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }

}  // namespace

// Hits are packed from the front, so out[0] may come from segment 2, and the index does not tell
// which segment was met. Entries from the returned count on are not written. At most three
// segments are live, so the array of three cannot overflow.
template <class F>
int EdgeLine3D::CountWith(const Segment3D& seg, SegmentEdgePoints& out, F intersect) const
{
    int n = 0;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        WorldPt3 p;
        if (intersect(seg, fSegments[i], p))
            out[n++] = p;
    }
    return n;
}

int EdgeLine3D::CountSegmentIntersections(const Segment3D& seg, SegmentEdgePoints& out) const
{
    return CountWith(seg, out, [](const Segment3D& s, const Segment3D& mine, WorldPt3& p) { return s.IntersectSegments(mine, p); });
}

int EdgeLine3D::CountLineIntersections(const Segment3D& seg, SegmentEdgePoints& out) const
{
    return CountWith(seg, out, [](const Segment3D& s, const Segment3D& mine, WorldPt3& p) { return s.IntersectLines(mine, p); });
}

// The hit must lie on a segment of this edge, while seg serves as an endless line.
// CountIntersectionsOnSegment has the roles the other way round.
int EdgeLine3D::CountIntersectionsOnEdge(const Segment3D& seg, SegmentEdgePoints& out) const
{
    return CountWith(seg, out, [](const Segment3D& s, const Segment3D& mine, WorldPt3& p) { return s.IntersectOnOther(mine, p); });
}

int EdgeLine3D::CountIntersectionsOnSegment(const Segment3D& seg, SegmentEdgePoints& out) const
{
    return CountWith(seg, out, [](const Segment3D& s, const Segment3D& mine, WorldPt3& p) { return s.IntersectOnThis(mine, p); });
}

// Only segments the other edge holds are read: a stale segment past its count is no part of it.
int EdgeLine3D::CountEdgeIntersections(const EdgeLine3D& other, EdgeEdgePoints& out) const
{
    // Hits are ordered by the other edge's segments and, within one of those, by this edge's.
    // Three segments against three give at most nine, the size of the output array.
    int n = 0;
    const int count = std::min(GetSegmentCount(), other.GetSegmentCount());
    for (int i = 0; i < count; ++i) {
        SegmentEdgePoints points;
        const int found = CountSegmentIntersections(other.fSegments[i], points);
        for (int k = 0; k < found; ++k)
            out[n++] = points[k];
    }
    return n;
}

int EdgeLine3D::CountEdgeLineIntersections(const EdgeLine3D& other, EdgeEdgePoints& out) const
{
    int n = 0;
    const int count = std::min(GetSegmentCount(), other.GetSegmentCount());
    for (int i = 0; i < count; ++i) {
        SegmentEdgePoints points;
        const int found = CountLineIntersections(other.fSegments[i], points);
        for (int k = 0; k < found; ++k)
            out[n++] = points[k];
    }
    return n;
}

Segment3D EdgeLine3D::FindCrossingSegment(const EdgeLine3D& other) const
{
    const int count = std::min(GetSegmentCount(), other.GetSegmentCount());
    for (int i = 0; i < count; ++i) {
        SegmentEdgePoints points;
        if (CountSegmentIntersections(other.fSegments[i], points) > 0)
            return other.fSegments[i];
    }
    return Segment3D();
}

int EdgeLine3D::GetFarthestLineIntersection(const Segment3D& seg, const WorldPt3& ref, WorldPt3& out) const
{
    SegmentEdgePoints points;
    const int n = CountLineIntersections(seg, points);
    if (n == 0) {
        out = WorldPt3();
        return 0;
    }
    // The answer is 1 however many hits there were. With hits at distances 2, 5 and 5 from ref the
    // second is kept, since the comparison is strict.
    out = points[0];
    for (int k = 1; k < n; ++k)
        if (PointDistance(points[k], ref) > PointDistance(out, ref))
            out = points[k];
    return 1;
}

// The hit must lie on the neighbour's segment but may lie anywhere on this edge's line, so an end
// can be lengthened as well as shortened. The neighbour's segments are tried in their own order
// and the first hit wins, not the nearest. Without a hit that end stays as it was.
EdgeLine3D EdgeLine3D::CutAtNeighbours(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, bool doStart,
                                       bool doEnd) const
{
    EdgeLine3D copy = *this;
    if (doStart) {
        Segment3D f = copy.GetFirstSegment();
        for (int g = 0; g < startEdge.GetSegmentCount(); ++g) {
            WorldPt3 p;
            if (startEdge.fSegments[g].IntersectOnThis(f, p)) {
                f.SetStart(p);
                copy.SetFirstSegment(f);
                break;
            }
        }
    }
    if (doEnd) {
        // Read from the copy after the start cut: on a one-segment edge first and last are the
        // same segment, and reading it from this edge would lose the new start.
        Segment3D l = copy.GetLastSegment();
        for (int g = 0; g < endEdge.GetSegmentCount(); ++g) {
            WorldPt3 p;
            if (endEdge.fSegments[g].IntersectOnThis(l, p)) {
                l.SetEnd(p);
                copy.SetLastSegment(l);
                break;
            }
        }
    }
    return copy;
}

// Like CutAtNeighbours, but the bounds count as endless lines, so a bound that stops short of this
// edge still cuts it. An end with no reported intersection keeps its place.
EdgeLine3D EdgeLine3D::CutAtLines(const Segment3D& startSeg, const Segment3D& endSeg, bool doStart, bool doEnd) const
{
    EdgeLine3D copy = *this;
    WorldPt3 p;
    if (doStart) {
        Segment3D f = copy.GetFirstSegment();
        if (startSeg.IntersectLines(f, p)) {
            f.SetStart(p);
            copy.SetFirstSegment(f);
        }
    }
    if (doEnd) {
        Segment3D l = copy.GetLastSegment();
        if (endSeg.IntersectLines(l, p)) {
            l.SetEnd(p);
            copy.SetLastSegment(l);
        }
    }
    return copy;
}

EdgeLine3D EdgeLine3D::OffsetAlongNormals(int slot, double d) const
{
    EdgeLine3D result = *this;
    if (slot < 0 || slot > 2)
        return result;
    // Each segment follows its own vector, so joints can open. Take (0,0)-(10,0) with vector (0,1)
    // and (10,0)-(10,10) with vector (-1,0): for d = 2 the first now ends at (10,2) and the second
    // starts at (8,0).
    for (int i = 0; i < GetSegmentCount(); ++i)
        result.fSegments[i].Translate(Scaled(fNormals[slot][i], d));
    return result;
}

namespace {

// The first intersection of the line through q with the bound's segments that lies on them.
bool BoundBy(const EdgeLine3D& bound, const Segment3D& q, WorldPt3& p)
{
    SegmentEdgePoints points;
    if (bound.CountIntersectionsOnEdge(q, points) == 0)
        return false;
    p = points[0];
    return true;
}

// Extends or shortens both segments to where their lines meet, which closes a joint opened by an
// offset: a line at y = 2 and one at x = 8 meet at (8,2). If no intersection is reported, both
// keep their ends.
void JoinAtLines(Segment3D& q, Segment3D& r)
{
    WorldPt3 p;
    if (q.IntersectLines(r, p)) {
        q.SetEnd(p);
        r.SetStart(p);
    }
}

}  // namespace

EdgeLine3D EdgeLine3D::OffsetAndTrim(int slot, const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d,
                                     const EdgeLine3D* altEdge, uint8_t& startFlag, uint8_t& endFlag,
                                     uint8_t& altFlag) const
{
    // Cleared before any return, so the callers may pass uninitialised flags.
    startFlag = endFlag = altFlag = 0;
    EdgeLine3D result = OffsetAlongNormals(slot, d);
    const int n = result.GetSegmentCount();
    if (n == 0)
        return result;
    // Points into the result, so the changes below land in the returned edge without being stored
    // back.
    Segment3D* s = result.fSegments;
    WorldPt3 p;
    // A single segment takes just hits that lie on a bound or on the alternative edge; an end
    // without one stays where the offset put it and its flag stays 0. altFlag is shared by both
    // ends, so 1 does not tell which of them used the alternative edge.
    if (n == 1) {
        if (BoundBy(startEdge, s[0], p)) {
            s[0].SetStart(p);
            startFlag = 1;
        } else if (altEdge && BoundBy(*altEdge, s[0], p)) {
            s[0].SetStart(p);
            altFlag = 1;
        }
        if (BoundBy(endEdge, s[0], p)) {
            s[0].SetEnd(p);
            endFlag = 1;
        } else if (altEdge && BoundBy(*altEdge, s[0], p)) {
            s[0].SetEnd(p);
            altFlag = 1;
        }
        return result;
    }
    Segment3D& first = s[0];
    Segment3D& last = s[n - 1];
    if (BoundBy(startEdge, first, p)) {
        first.SetStart(p);
        startFlag = 1;
    } else if (altEdge && BoundBy(*altEdge, first, p)) {
        first.SetStart(p);
        altFlag = 1;
    } else {
        SegmentEdgePoints points;
        // The count call fills points before the snap runs, because arguments are evaluated before
        // the function is entered; data() is just the address of the array. The flag is set here
        // as for a hit on the bound itself, so 1 does not tell the two cases apart.
        first.SnapStartToNearest(points.data(), startEdge.CountLineIntersections(first, points));
        startFlag = 1;
    }
    if (BoundBy(endEdge, last, p)) {
        last.SetEnd(p);
        endFlag = 1;
    } else if (altEdge && BoundBy(*altEdge, last, p)) {
        last.SetEnd(p);
        altFlag = 1;
    } else {
        SegmentEdgePoints points;
        last.SnapEndToNearest(points.data(), endEdge.CountLineIntersections(last, points));
        endFlag = 1;
    }
    // Writes the end of one segment and the start of the next, so the outer ends set above
    // survive.
    for (int i = 0; i + 1 < n; ++i)
        JoinAtLines(s[i], s[i + 1]);
    return result;
}

EdgeLine3D EdgeLine3D::OffsetAndTrimX(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d) const
{
    uint8_t a, b, c;
    return OffsetAndTrim(0, startEdge, endEdge, d, nullptr, a, b, c);
}

EdgeLine3D EdgeLine3D::OffsetAndTrimY(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d) const
{
    uint8_t a, b, c;
    return OffsetAndTrim(1, startEdge, endEdge, d, nullptr, a, b, c);
}

EdgeLine3D EdgeLine3D::OffsetAndTrimZ(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d) const
{
    uint8_t a, b, c;
    return OffsetAndTrim(2, startEdge, endEdge, d, nullptr, a, b, c);
}

// Empty bounds yield no hits to trim to. A single segment therefore comes back just moved, while
// longer edges get their inner joints closed again.
EdgeLine3D EdgeLine3D::OffsetAndJoinX(double d) const { return OffsetAndTrimX(EdgeLine3D(), EdgeLine3D(), d); }

EdgeLine3D EdgeLine3D::OffsetAndJoinY(double d) const { return OffsetAndTrimY(EdgeLine3D(), EdgeLine3D(), d); }

// Both bounds count as endless lines, unlike the first attempt in OffsetAndTrim, which wants a hit
// on the bound itself.
EdgeLine3D EdgeLine3D::OffsetAndTrimToSegments(int slot, const Segment3D& startSeg, const Segment3D& endSeg,
                                               double d) const
{
    EdgeLine3D result = OffsetAlongNormals(slot, d);
    const int n = result.GetSegmentCount();
    if (n == 0)
        return result;
    WorldPt3 p;
    if (result.fSegments[0].IntersectLines(startSeg, p))
        result.fSegments[0].SetStart(p);
    for (int i = 0; i + 1 < n; ++i)
        JoinAtLines(result.fSegments[i], result.fSegments[i + 1]);
    if (result.fSegments[n - 1].IntersectLines(endSeg, p))
        result.fSegments[n - 1].SetEnd(p);
    return result;
}

EdgeLine3D EdgeLine3D::OffsetAndTrimBySign(int slot, const EdgeLine3D& startEdge, const EdgeLine3D& endEdge,
                                           double d) const
{
    // A negative distance trims to the lines of two single segments, the first of startEdge and
    // the last of endEdge; zero and positive distances go through OffsetAndTrim with the whole
    // bounds.
    if (d < 0)
        return OffsetAndTrimToSegments(slot, startEdge.GetFirstSegment(), endEdge.GetLastSegment(), d);
    uint8_t a, b, c;
    return OffsetAndTrim(slot, startEdge, endEdge, d, nullptr, a, b, c);
}

EdgeLine3D EdgeLine3D::FitBetween(int mode, const EdgeLine3D& startEdge, const EdgeLine3D& endEdge) const
{
    // Cut to both neighbours first, so that an edge which stops short of them is long enough to be
    // hit in the bounded modes.
    const EdgeLine3D ext = CutStartAt(startEdge).CutEndAt(endEdge);
    // Keeps beside each hit the index of the segment it lies on, since the Count methods do not
    // report it. Three segments against three give at most nine hits.
    struct Hits {
        EdgeEdgePoints points;
        int segment[9] = {};
        int count = 0;
    };
    auto collect = [&](const EdgeLine3D& neighbour, Hits& hits) {
        for (int k = 0; k < ext.GetSegmentCount(); ++k) {
            SegmentEdgePoints points;
            const Segment3D& seg = ext.fSegments[k];
            int n = 0;
            switch (mode) {
            case 0: n = neighbour.CountSegmentIntersections(seg, points); break;
            case 1: n = neighbour.CountLineIntersections(seg, points); break;
            case 2: n = neighbour.CountIntersectionsOnSegment(seg, points); break;
            case 3: n = neighbour.CountIntersectionsOnEdge(seg, points); break;
            // Another mode collects nothing, so the method returns the edge as cut above.
            default: break;
            }
            for (int i = 0; i < n; ++i) {
                hits.points[hits.count] = points[i];
                hits.segment[hits.count++] = k;
            }
        }
    };
    Hits starts, ends;
    collect(startEdge, starts);
    collect(endEdge, ends);
    if (starts.count == 0 && ends.count == 0)
        return ext;

    auto nearest = [](const Hits& hits, const WorldPt3& to) {
        int best = 0;
        for (int i = 1; i < hits.count; ++i)
            if (PointDistance(hits.points[i], to) < PointDistance(hits.points[best], to))
                best = i;
        return best;
    };
    const int startHit = starts.count ? nearest(starts, ext.GetStartPoint()) : -1;
    const int endHit = ends.count ? nearest(ends, ext.GetEndPoint()) : -1;
    int a = startHit >= 0 ? starts.segment[startHit] : 0;
    int b = endHit >= 0 ? ends.segment[endHit] : 0;
    // At least one side has a hit here, so whichever index is borrowed comes from a real hit. A
    // side without one takes the outermost segment if its neighbour is degenerate, otherwise the
    // segment the other side hit.
    if (startHit < 0)
        a = startEdge.IsDegenerate() ? 0 : b;
    if (endHit < 0)
        b = endEdge.IsDegenerate() ? GetSegmentCount() - 1 : a;
    // The start landed on a later segment than the end, for example 2 and 0, so nothing lies
    // between the neighbours.
    if (b < a)
        return EdgeLine3D();

    // Starts from the uncut edge, not from ext, so an end without a hit keeps its original point.
    EdgeLine3D result = *this;
    if (startHit >= 0)
        result.fSegments[a].SetStart(starts.points[startHit]);
    if (endHit >= 0)
        result.fSegments[b].SetEnd(ends.points[endHit]);
    // Moves the kept segments and their vectors down to index 0. For a = 1 and b = 2, segments 1
    // and 2 become 0 and 1 and the count is 2. Going upwards is safe for the data because each
    // target index is not above its source.
    for (int i = a; i <= b; ++i) {
        result.fSegments[i - a] = result.fSegments[i];
        for (auto& slot : result.fNormals)
            slot[i - a] = slot[i];
    }
    result.fCount = b - a + 1;
    return result;
}

CADObjectGroup EdgeLine3D::BuildStripBetween(const EdgeLine3D& other, const ObjectColors& colourSet,
                                             TextureMapping* mapping, BodyReferenceFrame* frame,
                                             const TXString& className, uint8_t flipped) const
{
    CADObjectGroup group;
    if (IsDegenerate())
        return group;
    // Past the other edge's points its end stands in, so that no quad reaches to the origin.
    auto otherPoint = [&](int i) { return i < other.GetPointCount() ? other.GetPoint(i) : other.GetEndPoint(); };
    // Each pair of neighbouring points gives one quad. If this edge has three points and the other
    // two, the second quad has the other's end at two corners and shrinks to a triangle.
    for (int i = 1; i < GetPointCount(); ++i) {
        ThreeDPoly polygon;
        const WorldPt3 corners[4] = {GetPoint(i - 1), otherPoint(i - 1), otherPoint(i), GetPoint(i)};
        // Reversing the corner order turns the polygon's facing round without moving its points.
        if (flipped) {
            for (int k = 3; k >= 0; --k)
                polygon.Add3DVertex(ToHost(corners[k]));
        } else {
            for (const WorldPt3& c : corners)
                polygon.Add3DVertex(ToHost(c));
        }
        polygon.SetClass(className);
        polygon.SetPolyClosed(true);
        polygon.SetColours(colourSet);
        polygon.ApplyTextureMapping(mapping, frame);
        polygon.Reset();
        group.Add(polygon);
    }
    group.Reset();
    return group;
}
