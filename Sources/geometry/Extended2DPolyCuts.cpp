// Board outline: cuts at an x or y value, side offsets, merges, closing of open chains and side queries.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bodies/Segment3D.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"

namespace {

// Corners that come out of intersections seldom match bit for bit, so both coordinates are
// compared with a tolerance.
bool SamePoint(const WorldPt& a, const WorldPt& b) { return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y); }

// A detached copy of one outline edge. New outlines are collected in lists of these first, so
// nothing is overwritten while it is still being read, and the side code travels with its points.
struct Edge {
    WorldPt start;
    WorldPt end;
    int32_t code = 0;
};

// Where the cutting line meets the outline: the edge's index in the chained working copy and the
// point on that edge. Index -1 means no hit yet.
struct Crossing {
    int index = -1;
    WorldPt point;
};

// Scales to length 1, so (3, 4) becomes (0.6, 0.8). A zero-length vector stays (0, 0) and avoids
// the division by zero.
WorldPt Unit(const WorldPt& v)
{
    const double length = std::hypot(v.x, v.y);
    return length == 0 ? WorldPt(0, 0) : WorldPt(v.x / length, v.y / length);
}

// The working copy's edges chained into a ring that runs the way the cuts walk it (clockwise, as a fresh
// rectangle does): each edge starts where the one before ends. The cuts walk the outline by index, which
// is only the ring for an outline in ring order; an aligned outline has its side runs reversed. An
// outline in ring order is left as it is; the side codes move with their edges.
void ChainEdges(Extended2DPoly& w)
{
    const int n = std::min<int>(w.GetVertexCount(), Extended2DPoly::kMaxEdges);
    // Reverses one edge in place; its code stays. Edge normals are not updated here, so the cuts
    // recompute them after chaining.
    const auto flip = [&w](int i) {
        const WorldPt a = w.GetStartPoint(i);
        w.SetStartPoint(i, w.GetEndPoint(i));
        w.SetEndPoint(i, a);
    };
    // Edges 0 to i are already chained, so the search looks only at later ones. If edge 0 ends at
    // (10, 0) and edge 2 also ends there, edge 2 is swapped into slot 1 and flipped to start
    // there. With no match the order is kept and the pass goes on.
    for (int i = 0; i + 1 < n; ++i) {
        const WorldPt end = w.GetEndPoint(i);
        if (SamePoint(end, w.GetStartPoint(i + 1)))
            continue;
        for (int j = i + 1; j < n; ++j) {
            const bool forward = SamePoint(w.GetStartPoint(j), end);
            if (!forward && !SamePoint(w.GetEndPoint(j), end))
                continue;
            if (j != i + 1)
                w.SwapEdges(i + 1, j);
            if (!forward)
                flip(i + 1);
            break;
        }
    }
    // Sums twice the signed area. The clockwise unit square (0,0), (0,1), (1,1), (1,0) gives -2
    // and returns below; a positive sum means the ring runs the other way.
    double area = 0;
    for (int i = 0; i < n; ++i)
        area += w.GetStartPoint(i).x * w.GetEndPoint(i).y - w.GetEndPoint(i).x * w.GetStartPoint(i).y;
    if (area <= 0)
        return;
    // Reversing the ring takes both loops: the order of the edges and the direction of each one.
    // Either alone would break the link from one edge's end to the next one's start.
    for (int i = 0; i < n / 2; ++i)
        w.SwapEdges(i, n - 1 - i);
    for (int i = 0; i < n; ++i)
        flip(i);
}

} // namespace

// Shared frame of both cuts: the crossings of the outline's ordered chain with the cutting line.
static bool FindCrossings(const Extended2DPoly& w, const Segment3D& cut, bool alongY, Crossing& low, Crossing& high)
{
    int found = 0;
    for (int i = 0; i < w.GetVertexCount() && i < Extended2DPoly::kMaxEdges; ++i) {
        const Segment3D edge(w.GetStartPoint(i), w.GetEndPoint(i));
        WorldPt3 p;
        if (!edge.IntersectOnThis(cut, p))
            continue;
        const WorldPt q(p.x, p.y);
        // All crossings of a vertical cut share their x, so they are ranked by y, and those of a
        // horizontal cut by x. If an outline is crossed more than twice, only the two outermost
        // crossings are kept.
        const double v = alongY ? q.y : q.x;
        // Of equal values the later edge wins.
        if (found == 0 || v <= (alongY ? low.point.y : low.point.x))
            low = Crossing{i, q};
        if (found == 0 || v >= (alongY ? high.point.y : high.point.x))
            high = Crossing{i, q};
        ++found;
    }
    // A line that only touches the outline at one point does not cut it.
    if (found < 2)
        return false;
    const double lowValue = alongY ? low.point.y : low.point.x;
    const double highValue = alongY ? high.point.y : high.point.x;
    // A line through a single corner hits both edges meeting there, so found is 2 although there
    // is only one point. Equal values expose that case.
    return !IsNearlyEqual(lowValue, highValue);
}

// The part of the chain from crossing a round to crossing b, closed by the cut edge from b to a.
static std::vector<Edge> ChainBetween(const Extended2DPoly& w, const Crossing& a, const Crossing& b, int32_t cutCode)
{
    // Both crossings must lie on different edges, or the walk would go round the whole ring.
    // FindCrossings ensures this: an edge yields one point at most, and the two values differ.
    const int n = w.GetVertexCount();
    std::vector<Edge> edges;
    edges.push_back({a.point, w.GetEndPoint(a.index), w.GetSideCode(a.index)});
    // Whole edges between the two cut ones, wrapping past the last index: with n = 4, a on edge 3
    // and b on edge 1, only edge 0 is taken.
    for (int j = (a.index + 1) % n; j != b.index; j = (j + 1) % n)
        edges.push_back({w.GetStartPoint(j), w.GetEndPoint(j), w.GetSideCode(j)});
    edges.push_back({w.GetStartPoint(b.index), b.point, w.GetSideCode(b.index)});
    // The cut edge goes last; FinishCut derives cutEdgeIndex from that position.
    edges.push_back({b.point, a.point, cutCode});
    return edges;
}

// Shared end of both cuts: a miss (or a part of more than eight edges) gives the aligned working copy;
// otherwise the kept part of the chain replaces the edges, with its extent set by setExtent.
template <class SetExtent>
static Extended2DPoly& FinishCut(Extended2DPoly& result, Extended2DPoly& w, Extended2DPoly& r, bool crossed,
                                 const std::vector<Edge>& edges, int side, bool fix, bool tidy, int& cutEdgeIndex,
                                 int firstIndex, int* firstOut, int secondIndex, int* secondOut, SetExtent setExtent)
{
    // More than eight edges do not fit an outline: the cut is refused like a miss.
    if (!crossed || edges.size() > static_cast<size_t>(Extended2DPoly::kMaxEdges)) {
        // The result is then the complete outline, not an empty one. cutEdgeIndex and the optional
        // indices keep the values the caller put in.
        w.AlignSideEdges();
        result = w;
        return result;
    }
    // These indices count edges of the chained working copy, which may differ from the order in
    // the outline the caller holds.
    if (firstOut)
        *firstOut = firstIndex;
    if (secondOut)
        *secondOut = secondIndex;
    r.Normalize(false);
    int32_t cutCode = 0;
    // For another side value the list is empty, so reading its last edge must be avoided; the
    // result is then the source outline without a cut.
    if (side == 0 || side == 1) {
        for (size_t i = 0; i < edges.size(); ++i) {
            r.SetStartPoint(static_cast<int>(i), edges[i].start);
            r.SetEndPoint(static_cast<int>(i), edges[i].end);
            r.SetSideCode(static_cast<int>(i), edges[i].code);
        }
        cutEdgeIndex = static_cast<int>(edges.size()) - 1;
        cutCode = edges.back().code;
        r.SetEdgeCount(static_cast<int32_t>(edges.size()));
        setExtent(r);
    }
    // Has to run while the edges are still in ring order, because it finds the neighbours of the
    // cut by index. cutEdgeIndex also refers to this order, before the tidy steps.
    if (fix && (side == 0 || side == 1))
        r.FixCutNeighbourCodes(cutEdgeIndex, cutCode);
    if (tidy) {
        r.RepairEdgeChain();
        r.ComputeEdgeNormals();
        // A later cut begins with RestoreReferencePoints, so the points of the cut part have to be
        // stored here.
        r.StoreReferencePoints();
        r.AlignSideEdges();
    }
    // The result is written last and from working copies, so it may be the same object as the
    // outline being cut.
    result = r;
    return result;
}

// Side 0 keeps the part left of x and side 1 the part right of it. A rectangle 10 wide cut at x =
// 4 gives widths of 4 and 6.
Extended2DPoly& Extended2DPoly::CutAtX(Extended2DPoly& result, double x, int side, bool fix, int& cutEdgeIndex,
                                       int* upperIndex, int* lowerIndex, bool tidy) const
{
    Extended2DPoly w(*this);
    w.RestoreReferencePoints();
    ChainEdges(w);
    w.ComputeEdgeNormals();
    Extended2DPoly r(*this);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    w.GetExtents(minX, maxX, minY, maxY);
    const Segment3D cut(WorldPt(x, minY - 0.01), WorldPt(x, maxY + 0.01));
    Crossing lower, upper;
    const bool crossed = w.GetVertexCount() > 0 && FindCrossings(w, cut, true, lower, upper);
    std::vector<Edge> edges;
    // In a clockwise ring the way from the lower to the upper crossing leads round the left, and
    // from upper to lower round the right. The left part is closed with code 4 and the right with
    // 3, or 6 and 5 for kind 2.
    if (crossed && side == 0)
        edges = ChainBetween(w, lower, upper, fKind == 2 ? 6 : 4);
    else if (crossed && side == 1)
        edges = ChainBetween(w, upper, lower, fKind == 2 ? 5 : 3);
    return FinishCut(result, w, r, crossed, edges, side, fix, tidy, cutEdgeIndex, upper.index, upperIndex, lower.index,
                     lowerIndex, [&](Extended2DPoly& p) { p.SetWidth(side == 0 ? x - minX : maxX - x); });
}

// Side 0 keeps the part above y, closed with code 2, and side 1 the part below, closed with code
// 1. An outline from y 0 to 5 cut at y = 2 gives depths of 3 and 2. Tidying is not optional here.
Extended2DPoly& Extended2DPoly::CutAtY(Extended2DPoly& result, double y, int side, bool fix, int& cutEdgeIndex,
                                       int* leftIndex, int* rightIndex) const
{
    Extended2DPoly w(*this);
    w.RestoreReferencePoints();
    ChainEdges(w);
    w.ComputeEdgeNormals();
    Extended2DPoly r(*this);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    w.GetExtents(minX, maxX, minY, maxY);
    const Segment3D cut(WorldPt(minX, y), WorldPt(maxX, y));
    Crossing left, right;
    const bool crossed = w.GetVertexCount() > 0 && FindCrossings(w, cut, false, left, right);
    std::vector<Edge> edges;
    if (crossed && side == 0)
        edges = ChainBetween(w, left, right, 2);
    else if (crossed && side == 1)
        edges = ChainBetween(w, right, left, 1);
    return FinishCut(result, w, r, crossed, edges, side, fix, true, cutEdgeIndex, left.index, leftIndex, right.index,
                     rightIndex, [&](Extended2DPoly& p) { p.SetDepth(side == 0 ? maxY - y : y - minY); });
}

Extended2DPoly& Extended2DPoly::CutAtXSimple(Extended2DPoly& result, double x, int side) const
{
    // Needed only as an output argument; the position of the cut edge is dropped, and neighbour
    // codes are not adjusted.
    int cutEdge = 0;
    return CutAtX(result, x, side, false, cutEdge, nullptr, nullptr, true);
}

Extended2DPoly& Extended2DPoly::CutAtYSimple(Extended2DPoly& result, double y, int side) const
{
    int cutEdge = 0;
    return CutAtY(result, y, side, false, cutEdge, nullptr, nullptr);
}

// The cut is made into a local part and then assigned to target. After a miss target holds the
// whole aligned outline, and its size is updated as well. first receives the upper crossing's edge
// and second the lower one's.
void Extended2DPoly::CutAtXInto(double x, int side, bool fix, int& cutEdgeIndex, Extended2DPoly& target, int* first,
                                int* second) const
{
    Extended2DPoly part;
    CutAtX(part, x, side, fix, cutEdgeIndex, first, second, true);
    target = part;
    target.UpdateSize();
}

// Here first receives the edge of the left crossing and second that of the right one.
void Extended2DPoly::CutAtYInto(double y, int side, bool fix, int& cutEdgeIndex, Extended2DPoly& target, int* first,
                                int* second) const
{
    Extended2DPoly part;
    CutAtY(part, y, side, fix, cutEdgeIndex, first, second);
    target = part;
    target.UpdateSize();
}

// Keeps an edge beside the cut from counting to the cut's side: if it has code c, it takes the
// code of the edge beyond it. With cut code 4, a neighbour coded 4 and next to it a 1, the
// neighbour becomes 1.
void Extended2DPoly::FixCutNeighbourCodes(int k, int32_t c)
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    // With fewer than three edges the neighbours before and after the cut would be the same edge.
    if (n < 3 || k < 0 || k >= n)
        return;
    int counts[kSideBack + 1] = {};
    // Codes outside the known sides are skipped, as they would index past the array; count()
    // reports 0 for them.
    for (int i = 0; i < n; ++i)
        if (fSideCodes[i] >= kSideTop && fSideCodes[i] <= kSideBack)
            ++counts[fSideCodes[i]];
    auto count = [&](int32_t code) { return code >= kSideTop && code <= kSideBack ? counts[code] : 0; };
    const int before = (k + n - 1) % n;
    if (fSideCodes[before] == c) {
        const int32_t d = fSideCodes[(before + n - 1) % n];
        // A side that already has three edges takes no more, since CollectSideEdges can use three
        // segments at most.
        if (d != c && count(d) != 3)
            fSideCodes[before] = d;
    }
    const int after = (k + 1) % n;
    if (fSideCodes[after] == c) {
        const int32_t d = fSideCodes[(after + 1) % n];
        if (d != c && count(d) != 3)
            fSideCodes[after] = d;
    }
}

// Only x and y of the normal count. With a unit normal, d is the distance, and a negative d moves
// the other way: (1, 2) along (0, 1) by 3 gives (1, 5).
void Extended2DPoly::OffsetPointAlong(WorldPt& p, const WorldPt3& normal, double d) const
{
    p = WorldPt(p.x + d * normal.x, p.y + d * normal.y);
}

void Extended2DPoly::OffsetSideEdges(int32_t c, double d)
{
    if (d == 0)
        return;
    // The normals give the direction of the shift and the ring order gives the neighbours, so both
    // have to be renewed before any point moves.
    RestoreReferencePoints();
    OrderEdges();
    ComputeEdgeNormals();
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    // All edges of the side move before any corner is recomputed. In a single pass, an edge would
    // be intersected with a neighbour of the same side that had not moved yet.
    for (int i = 0; i < n; ++i) {
        if (fSideCodes[i] != c)
            continue;
        OffsetPointAlong(fStartPoints[i], fEdgeNormals[i], d);
        OffsetPointAlong(fEndPoints[i], fEdgeNormals[i], d);
    }
    for (int i = 0; i < n; ++i) {
        if (fSideCodes[i] != c)
            continue;
        const int a = i == 0 ? n - 1 : i - 1;
        const int b = i == n - 1 ? 0 : i + 1;
        const Segment3D edge(fStartPoints[i], fEndPoints[i]);
        WorldPt3 p;
        // The shifted edge no longer meets its neighbour, so their lines are intersected and the
        // point goes to both. Shifting a top edge from y 5 to y 7 stretches a left edge ending at
        // (0, 5) to (0, 7).
        if (edge.IntersectLines(Segment3D(fStartPoints[a], fEndPoints[a]), p)) {
            fStartPoints[i] = WorldPt(p.x, p.y);
            fEndPoints[a] = WorldPt(p.x, p.y);
        }
        // Built again because the start point may just have changed.
        const Segment3D moved(fStartPoints[i], fEndPoints[i]);
        if (moved.IntersectLines(Segment3D(fStartPoints[b], fEndPoints[b]), p)) {
            fEndPoints[i] = WorldPt(p.x, p.y);
            fStartPoints[b] = WorldPt(p.x, p.y);
        }
    }
    StoreReferencePoints();
    AlignSideEdges();
    UpdateSize();
}

bool Extended2DPoly::Merge(Extended2DPoly& other)
{
    if (fKind == 0 && other.fKind == 0) {
        if (GetYMin() != other.GetYMin()) {
            SetYRange(GetYMin(), other.GetYMax());
            Normalize(false);
            if (GetMinX() == other.GetMinX() && GetMaxX() == other.GetMaxX())
                return true;
        }
    }
    if (fKind == 2 && other.fKind == 2) {
        // With equal y extents, two kind 2 outlines are joined by range alone and their edges are
        // not touched. The low end comes from this outline and the high end from the other: 0 to 2
        // with 2 to 5 becomes 0 to 5.
        if (GetMinY() == other.GetMinY() && GetMaxY() == other.GetMaxY()) {
            SetXRange(GetXMin(), other.GetXMax());
            Normalize(false);
            return true;
        }
    }
    // Both outlines are reordered here, including the other one, and they stay so even if no merge
    // follows.
    OrderEdges();
    other.OrderEdges();
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    const int m = std::min<int>(other.fEdgeCount, kMaxEdges);
    int e = -1, f = -1;
    for (int i = 0; i < n && e < 0; ++i) {
        for (int j = 0; j < m; ++j) {
            const bool same = SamePoint(fStartPoints[i], other.fStartPoints[j]) && SamePoint(fEndPoints[i], other.fEndPoints[j]);
            // Two neighbouring outlines that turn the same way run along their common edge in
            // opposite directions, so the reversed match counts too.
            const bool reversed = SamePoint(fStartPoints[i], other.fEndPoints[j]) && SamePoint(fEndPoints[i], other.fStartPoints[j]);
            if (same || reversed) {
                e = i;
                f = j;
                break;
            }
        }
    }
    if (e < 0)
        return false;
    const WorldPt P = fStartPoints[e], Q = fEndPoints[e];
    // Finds the edge that meets the shared edge at the given point; with several candidates the
    // highest index wins, and -1 means the outline is open there.
    auto lastWith = [](const Extended2DPoly& p, int count, int excluded, const WorldPt& point) {
        int found = -1;
        for (int i = 0; i < count; ++i)
            if (i != excluded && (SamePoint(p.fStartPoints[i], point) || SamePoint(p.fEndPoints[i], point)))
                found = i;
        return found;
    };
    const int f1 = lastWith(*this, n, e, P);
    const int g1 = lastWith(*this, n, e, Q);
    const int h1 = lastWith(other, m, f, P);
    const int l1 = lastWith(other, m, f, Q);
    if (f1 < 0 || g1 < 0 || h1 < 0 || l1 < 0)
        return false;
    auto direction = [](const Extended2DPoly& p, int i) { return Unit(p.fEndPoints[i] - p.fStartPoints[i]); };
    auto continues = [](const WorldPt& a, const WorldPt& b) {
        return IsNearlyEqualWithin(a.x, b.x, 0.0001) && IsNearlyEqualWithin(a.y, b.y, 0.0001);
    };
    // Collects the merged ring: the corner at P, the rest of the other outline, the corner at Q,
    // then the rest of this one. Two rectangles in line give 1 + 1 + 1 + 1 = 4 edges; if neither
    // corner is straight, it is 2 + 1 + 2 + 1 = 6.
    std::vector<Edge> N;
    auto take = [](const Extended2DPoly& p, int i) { return Edge{p.fStartPoints[i], p.fEndPoints[i], p.fSideCodes[i]}; };
    // Edges that run on straight through the shared corner become one, which keeps this outline's
    // code and drops the other's.
    if (continues(direction(*this, f1), direction(other, h1))) {
        N.push_back({fStartPoints[f1], other.fEndPoints[h1], fSideCodes[f1]});
    } else {
        N.push_back(take(*this, f1));
        N.push_back(take(other, h1));
    }
    // Takes the other outline's edges strictly between its two corner edges; a triangle has none.
    // With m = 4, h1 = 1 and l1 = 3, only edge 2 is added.
    if (m > 3)
        for (int j = (h1 + 1) % m; j != l1; j = (j + 1) % m)
            N.push_back(take(other, j));
    // The edges so far exist only in N, so giving up here leaves the points and codes of this
    // outline unwritten.
    if (N.size() > static_cast<size_t>(kMaxEdges))
        return false;
    if (continues(direction(*this, g1), direction(other, l1))) {
        N.push_back({other.fStartPoints[l1], fEndPoints[g1], fSideCodes[g1]});
    } else {
        N.push_back(take(other, l1));
        N.push_back(take(*this, g1));
    }
    if (N.size() > static_cast<size_t>(kMaxEdges))
        return false;
    if (n > 3)
        for (int j = (g1 + 1) % n; j != f1; j = (j + 1) % n)
            N.push_back(take(*this, j));
    if (N.size() > static_cast<size_t>(kMaxEdges))
        return false;
    fEdgeCount = static_cast<int32_t>(N.size());
    for (size_t i = 0; i < N.size(); ++i) {
        fStartPoints[i] = N[i].start;
        fEndPoints[i] = N[i].end;
        fSideCodes[i] = N[i].code;
    }
    // The joined list is put back into the usual state: ring order first, then normals, side runs
    // and size, each step working on the result of the one before.
    OrderEdges();
    ComputeEdgeNormals();
    RotateUntilEndCodesDiffer();
    AlignSideEdges();
    UpdateSize();
    Normalize(false);
    return true;
}

bool Extended2DPoly::CloseOutline(int32_t c, bool keepEnds)
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    auto startIsOpen = [&](int i) {
        for (int j = 0; j < n; ++j) {
            if (j != i && SamePoint(fStartPoints[j], fStartPoints[i]))
                return false;
            // Edge i itself is included here, so an edge of zero length does not count as open.
            if (SamePoint(fEndPoints[j], fStartPoints[i]))
                return false;
        }
        return true;
    };
    auto endIsOpen = [&](int i) {
        for (int j = 0; j < n; ++j) {
            if (j != i && SamePoint(fEndPoints[j], fEndPoints[i]))
                return false;
            if (SamePoint(fStartPoints[j], fEndPoints[i]))
                return false;
        }
        return true;
    };
    int i1 = -1, i2 = -1;
    WorldPt A0, B0, A1, B1;
    for (int i = 0; i < n && i1 < 0; ++i)
        if (startIsOpen(i)) {
            i1 = i;
            A0 = fStartPoints[i];
            B0 = fEndPoints[i];
        }
    // Runs only if no open start was found. In either case A0 is the free point and B0 the other
    // end of the same edge.
    for (int i = 0; i < n && i1 < 0; ++i)
        if (endIsOpen(i)) {
            i1 = i;
            A0 = fEndPoints[i];
            B0 = fStartPoints[i];
        }
    // The second free point must belong to another edge, so a single loose edge is not closed onto
    // itself.
    for (int i = 0; i < n && i2 < 0 && i1 >= 0; ++i)
        if (i != i1 && endIsOpen(i)) {
            i2 = i;
            A1 = fEndPoints[i];
            B1 = fStartPoints[i];
        }
    for (int i = 0; i < n && i2 < 0 && i1 >= 0; ++i)
        if (i != i1 && startIsOpen(i)) {
            i2 = i;
            A1 = fStartPoints[i];
            B1 = fEndPoints[i];
        }
    // A closed outline has no free points and stops here. The new edge goes into slot n, so an
    // outline with all slots in use cannot take it.
    if (i1 < 0 || i2 < 0 || n >= kMaxEdges)
        return false;
    // The edge's direction turned by 90 degrees: A0 = (0, 0) and B0 = (4, 0) give (0, 4).
    const WorldPt u0(A0.y - B0.y, B0.x - A0.x);
    const WorldPt u1(A1.y - B1.y, B1.x - A1.x);
    WorldPt e, l;
    const int eResult = IntersectLineWithSegment(A0, A0 + u0, B1, A1, e);
    const int lResult = IntersectLineWithSegment(A1, A1 + u1, B0, A0, l);
    const bool eHit = eResult == 0;
    const bool lHit = lResult == 0;
    WorldPt S = A0, T = A1;
    // If just one perpendicular lands on the opposite edge, that edge is trimmed to it. With the
    // free point (0, 0) of an edge to (4, 0), and another edge from (4, 3) to (-1, 3), the second
    // is cut back to (0, 3) and the closing edge stands upright.
    if (!keepEnds && !(eHit && lHit)) {
        // A perpendicular parallel to the other open edge gives no point: that end stays.
        if (!eHit) {
            if (lResult != -1) {
                S = l;
                fStartPoints[i1] = l;
            }
        } else {
            T = e;
            fEndPoints[i2] = e;
        }
    }
    fStartPoints[n] = S;
    fEndPoints[n] = T;
    fSideCodes[n] = c;
    fEdgeCount = n + 1;
    return false;
}

bool Extended2DPoly::IntersectLineWithSide(const WorldPt& p, const WorldPt& q, int32_t c, WorldPt& out) const
{
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i) {
        if (fSideCodes[i] != c)
            continue;
        WorldPt point;
        const int r = IntersectLineWithSegment(p, q, fStartPoints[i], fEndPoints[i], point);
        if (r == -1)
            continue;
        // Also written when the line meets the edge's extension only, so after a false return out
        // can hold the last such point. Parallel edges leave it alone.
        out = point;
        if (r == 0)
            return true;
    }
    return false;
}

namespace {

WorldPt3 Direction3(const WorldPt& s, const WorldPt& e)
{
    const WorldPt u = Unit(e - s);
    return WorldPt3(u.x, u.y, 0);
}

// Includes both bounds and accepts them in either order, so the direction an edge runs in does not
// matter.
bool Between(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

} // namespace

WorldPt3 Extended2DPoly::GetSideDirectionAtX(double x, int* index) const
{
    for (int i = 0; i < kMaxEdges; ++i) {
        const int32_t c = fSideCodes[i];
        // The lowest index among codes 3, 4 and 1 wins. The loop covers all slots and not just
        // fEdgeCount, so an unused slot must not carry one of these codes.
        if ((c == 3 || c == 4 || c == 1) && Between(x, fStartPoints[i].x, fEndPoints[i].x)) {
            if (index)
                *index = i;
            return Direction3(fStartPoints[i], fEndPoints[i]);
        }
    }
    return WorldPt3(0, 0, 0);
}

WorldPt3 Extended2DPoly::GetSideDirectionAtXWithBack(double x, int* index) const
{
    for (int i = 0; i < kMaxEdges; ++i) {
        const int32_t c = fSideCodes[i];
        if (c != 3 && c != 4 && c != 6)
            continue;
        // An upright edge of code 3 or 4 covers a single x and would return a direction along y,
        // so it is passed over. Code 6 is not subject to this test.
        if ((c == 3 || c == 4) && IsNearlyEqualWithin(fStartPoints[i].x, fEndPoints[i].x, 0.00001))
            continue;
        if (Between(x, fStartPoints[i].x, fEndPoints[i].x)) {
            if (index)
                *index = i;
            return Direction3(fStartPoints[i], fEndPoints[i]);
        }
    }
    // Without a match the x direction is returned and index stays as it was, whereas
    // GetSideDirectionAtX answers with a zero vector.
    return WorldPt3(1, 0, 0);
}

WorldPt3 Extended2DPoly::GetLeftDirectionAtY(double y, int* index) const
{
    WorldPt3 result(kUnsetCoord, kUnsetCoord, 0);
    for (int32_t code : {3, 1}) {
        for (int i = 0; i < kMaxEdges; ++i) {
            // Matches only edges running towards larger y, or level ones at exactly y; a falling
            // edge is not found.
            if (fSideCodes[i] == code && fStartPoints[i].y <= y && y <= fEndPoints[i].y) {
                if (index)
                    *index = i;
                result = Direction3(fStartPoints[i], fEndPoints[i]);
                // Leaves only the inner loop, so a matching edge of code 1 replaces a result and
                // index already found for code 3.
                break;
            }
        }
    }
    return result;
}

WorldPt3 Extended2DPoly::GetRightDirectionAtY(double y, int* index) const
{
    for (int32_t code : {4, 1}) {
        for (int i = 0; i < kMaxEdges; ++i) {
            // In the clockwise ring the right side runs downwards and would not match, so this
            // query depends on the aligned order.
            if (fSideCodes[i] == code && fStartPoints[i].y <= y && y <= fEndPoints[i].y) {
                if (index)
                    *index = i;
                // Returns at once, so code 4 takes precedence over code 1, unlike in
                // GetLeftDirectionAtY.
                return Direction3(fStartPoints[i], fEndPoints[i]);
            }
        }
    }
    // kUnsetCoord in x and y marks that no edge was found; callers must test for it before using
    // the vector as a direction.
    return WorldPt3(kUnsetCoord, kUnsetCoord, 0);
}

WorldPt3 Extended2DPoly::GetBackDirectionAtY(double y, int* index) const
{
    for (int i = 0; i < kMaxEdges; ++i) {
        const int32_t c = fSideCodes[i];
        // Accepts edges running up or down. Codes 6 and 1 rank equally here, and the lower index
        // decides.
        if ((c == 6 || c == 1) && Between(y, fStartPoints[i].y, fEndPoints[i].y)) {
            if (index)
                *index = i;
            return Direction3(fStartPoints[i], fEndPoints[i]);
        }
    }
    return WorldPt3(kUnsetCoord, kUnsetCoord, 0);
}
