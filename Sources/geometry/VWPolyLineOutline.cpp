// Offset, splitting, crossing and containment tests, and outline booleans of VWPolyLine.
#include <cmath>

#include "geometry/GPCPolygon.h"
#include "geometry/Line2D.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "geometry/VWPolyLine.h"

namespace {

// Shared by the splitting, touching and on-outline tests, so that they agree on what lies on an
// edge.
constexpr double kOutlineTolerance = 1e-7;

bool SegmentsTouch(const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1, double t)
{
    // The end points are tested first because overlapping edges on one line are parallel, and the
    // crossing test below turns parallel edges down.
    if (OnSegmentWithin(a0, b0, b1, t) || OnSegmentWithin(a1, b0, b1, t) || OnSegmentWithin(b0, a0, a1, t) ||
        OnSegmentWithin(b1, a0, a1, t))
        return true;
    const LineIntersection i = IntersectSegments2D(a0, a1, b0, b1);
    return !i.parallel && i.onFirst && i.onSecond;
}

Vector2D V(const WorldPt& p) { return Vector2D(p.x, p.y); }
WorldPt W(const Vector2D& v) { return WorldPt(v.x, v.y); }

WorldPt Scaled(const WorldPt& v, double k) { return WorldPt(v.x * k, v.y * k); }

GPCPolygon PolygonOf(const VWPolyLine& p)
{
    GPCContour contour;
    // Just the points are copied, so an arc vertex enters the outline booleans as a plain corner.
    for (int16_t i = 0; i < p.GetVertexCount(); ++i)
        contour.AddPoint(p.GetVertexPoint(i));
    return GPCPolygon(contour);
}

// Distinct points of an outline: two are needed for a polygon with an edge.
bool HasTwoPoints(const VWPolyLine& p)
{
    for (int16_t i = 1; i < p.GetVertexCount(); ++i)
        if (!HostPointsEqual(p.GetVertexPoint(i), p.GetVertexPoint(0)))
            return true;
    return false;
}

} // namespace

// Each edge moves to the right of its travel for a positive distance, and neighbouring moved edges
// are crossed to get the new corners. Counterclockwise outlines grow and clockwise ones shrink:
// the counterclockwise square from (0,0) to (10,10) with distance 1 becomes the one from (-1,-1)
// to (11,11).
void VWPolyLine::Offset(double distance)
{
    // A zero-length edge has no direction to move it by.
    RemoveDuplicateVertices();
    const int n = GetVertexCount();
    if (n == 0)
        return;
    // Work arrays indexed 1 .. n, as the construction is described.
    std::vector<WorldPt> P(n + 2), S(n + 2), D(n + 2), N(n + 2);
    std::vector<double> L(n + 2, 0.0);
    for (int i = 1; i <= n; ++i)
        P[i] = fVertices[i - 1].point;
    const bool closed = n > 1 && HostPointsEqual(P[n], P[1]);
    int c = closed ? n - 1 : n;

    // Edge g ends at point g, so edge 1 is the closing edge from point c to point 1. An open path
    // is treated as a ring in the same way.
    for (int g = 1; g <= c; ++g) {
        const int prev = g == 1 ? c : g - 1;
        const WorldPt e = P[g] - P[prev];
        L[g] = std::hypot(e.x, e.y);
        D[g] = NormalizedPoint(e);
        N[g] = WorldPt(-D[g].y, D[g].x);
    }
    for (int h = 1; h <= c; ++h) {
        const int prev = h == 1 ? c : h - 1;
        const int next = h == c ? 1 : h + 1;
        const Line2D a(V(P[prev] - Scaled(N[h], distance)), V(P[h] - Scaled(N[h], distance)));
        const Line2D b(V(P[h] - Scaled(N[next], distance)), V(P[next] - Scaled(N[next], distance)));
        Vector2D crossing;
        S[h] = a.Intersect(b, crossing) ? W(crossing) : P[h];
    }

    // Drop moved edges that now run against their former direction. The live entries form a linked list,
    // so that removing an entry does not shift the ones behind it.
    std::vector<int> nextOf(c + 2), prevOf(c + 2);
    for (int i = 1; i <= c; ++i) {
        nextOf[i] = i == c ? 1 : i + 1;
        prevOf[i] = i == 1 ? c : i - 1;
    }
    int head = 1, tail = c, live = c;
    int C = c >= 1 ? head : 0;
    while (C != 0 && live > 1) {
        const int next = nextOf[C];
        const WorldPt m = S[next] - S[C];
        const WorldPt u = NormalizedPoint(m);
        // A negative product means that the moved edge has turned round and must go. In a
        // counterclockwise square of side 4 with distance -3, the corners (0,0) and (4,0) move to
        // (3,3) and (1,3), so the edge direction (1,0) has become (-1,0). D can be looked up by
        // entry number because the numbers never change.
        if (u.x * D[next].x + u.y * D[next].y >= 0) {
            L[next] = std::hypot(m.x, m.y);
            C = C == tail ? 0 : next;
            continue;
        }
        const int prevC = prevOf[C];
        const int next2 = nextOf[next];
        Vector2D crossing;
        // The edges on either side of the one removed are prolonged until they meet, and that
        // crossing replaces both of its corners.
        const bool met = Line2D(V(S[prevC]), V(S[C])).Intersect(Line2D(V(S[next]), V(S[next2])), crossing);
        if (C == tail) {
            // The edge removed closes onto the first entry: the merged corner takes the first entry's place.
            if (met)
                S[head] = W(crossing);
            nextOf[prevOf[C]] = head;
            prevOf[head] = prevOf[C];
            tail = prevOf[C];
            --live;
            break;
        }
        if (met)
            S[C] = W(crossing);
        // Entry `next` goes; C is examined again with its new successor.
        nextOf[C] = nextOf[next];
        prevOf[nextOf[next]] = C;
        // The end test of the walk compares with tail, so tail must stay a live entry.
        if (next == tail)
            tail = C;
        --live;
    }

    std::vector<WorldPt> kept;
    kept.reserve(static_cast<size_t>(live));
    // The links form a ring without an end, so the count of live entries stops the walk.
    for (int i = head, k = 0; k < live; i = nextOf[i], ++k)
        kept.push_back(S[i]);
    fVertices.clear();
    for (const WorldPt& p : kept)
        AddVertex(p);
    if (closed && !kept.empty())
        AddVertex(kept.front());
}

// Appends two polylines. The first, H, runs from vertex 0 to the first cut, jumps to the other cut
// and returns to vertex 0; the second, E, is the stretch between the cuts. Cutting the square
// (0,0), (10,0), (10,10), (0,10) at (5,0) and (5,10) gives its left half as H and its right half
// as E.
void VWPolyLine::SplitAtPoints(VWPolyLineList& out, const WorldPt& a, const WorldPt& b) const
{
    const int n = GetVertexCount();
    VWPolyLine C, Dback, E;
    if (n == 0) {
        out.push_back(std::make_unique<VWPolyLine>());
        out.push_back(std::make_unique<VWPolyLine>());
        return;
    }
    auto eq = [](const WorldPt& p, const WorldPt& q) { return PointsEqualWithin(p, q, kOutlineTolerance); };
    auto hits = [&](const WorldPt& x, const WorldPt& p, const WorldPt& q) {
        return OnSegmentWithin(x, p, q, kOutlineTolerance) || eq(x, p) || eq(x, q);
    };
    // a, or only when a does not hit, b.
    auto hitOf = [&](const WorldPt& p, const WorldPt& q, WorldPt& x) {
        if (hits(a, p, q)) {
            x = a;
            return true;
        }
        if (hits(b, p, q)) {
            x = b;
            return true;
        }
        return false;
    };
    int first = -1, state = -2, backDone = -1, backFirst = -1;
    WorldPt F, G;
    for (int j = 0; j < n; ++j) {
        if (first == -1)
            C.AppendVertex(fVertices[j]);
        else if (state < 0)
            E.AppendVertex(fVertices[j]);
        WorldPt x;
        if (j < n - 1 && hitOf(fVertices[j].point, fVertices[j + 1].point, x)) {
            if (first == -1) {
                C.AddVertex(x);
                F = x;
                first = j;
            }
            if (state < -1) {
                E.AddVertex(x);
                G = x;
                state = -1;
            } else if (state == -1 && !eq(x, G)) {
                E.AddVertex(x);
                state = 0;
            }
        }
        if (first != -1 && backDone == -1) {
            for (int k = n; k >= 0; --k) {
                // The backward walk starts with the closing edge, for which index n stands for
                // vertex 0. It collects vertices until it meets a cut, and these are later added
                // to H in reverse.
                const VWPolyLineVertex& vk = fVertices[k == n ? 0 : k];
                if (backFirst == -1)
                    Dback.AppendVertex(vk);
                WorldPt y;
                if (k > 0 && hitOf(fVertices[k - 1].point, vk.point, y) && (!eq(y, F) || first != 0) &&
                    backFirst == -1) {
                    Dback.AddVertex(y);
                    backFirst = k;
                }
            }
            backDone = 0;
        }
    }
    // The second cut was not met on the edges walked so far, so the closing edge is tried as well.
    if (state < 0) {
        E.AppendVertex(fVertices[n - 1]);
        WorldPt x;
        if (hitOf(fVertices[n - 1].point, fVertices[0].point, x))
            E.AddVertex(x);
    }
    VWPolyLine H(C);
    for (int16_t i = Dback.GetVertexCount() - 1; i >= 0; --i)
        H.AppendVertex(Dback.GetVertex(i));
    H.RemoveDuplicateVertices();
    E.RemoveDuplicateVertices();
    // Clean also runs MakeClockwise, so the direction of either part can differ from that of the
    // source.
    H.Clean(true);
    E.Clean(true);
    out.push_back(std::make_unique<VWPolyLine>(H));
    out.push_back(std::make_unique<VWPolyLine>(E));
}

bool VWPolyLine::HasSelfCrossing() const
{
    // Every pair of edges that do not share a vertex is tested for a crossing.
    const int n = GetVertexCount();
    if (n < 4)
        return false;
    auto side = [](const WorldPt& p, const WorldPt& origin, const WorldPt& normal) {
        return (p.x - origin.x) * normal.x + (p.y - origin.y) * normal.y >= 0;
    };
    for (int i = 0; i < n; ++i) {
        const int j1 = (i + 1) % n;
        const WorldPt vi = fVertices[i].point, vj = fVertices[j1].point;
        const WorldPt e = vj - vi;
        const WorldPt r(e.y, -e.x);
        for (int k = 0; k < n; ++k) {
            const int k1 = (k + 1) % n;
            // Edges that share a vertex meet there by nature and would be reported as crossings.
            if (k == i || k1 == i || k == j1)
                continue;
            const WorldPt p = fVertices[k].point, q = fVertices[k1].point;
            // Two edges cross when the ends of each lie on different sides of the other; a point
            // exactly on the line counts as the positive side.
            if (side(p, vi, r) == side(q, vi, r))
                continue;
            const WorldPt w = q - p;
            const WorldPt u(w.y, -w.x);
            if (side(vi, p, u) != side(vj, p, u))
                return true;
        }
    }
    return false;
}

bool VWPolyLine::ContainsPointByCrossings(const WorldPt& p) const
{
    const int n = GetVertexCount();
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const WorldPt a = fVertices[i].point;
        const WorldPt b = fVertices[i + 1 < n ? i + 1 : 0].point;
        const WorldPt& q = a.x < b.x ? a : b;
        const WorldPt& r = a.x < b.x ? b : a;
        // Counts the edges above p. The x range excludes its left end and includes its right one,
        // so a vertex passed by two edges is counted once and vertical edges drop out. For (5,5)
        // in the square from (0,0) to (10,10), the bottom edge gives 0 > 50, false, and the top
        // edge 0 > -50, true: one flip, so inside.
        if (p.x > q.x && p.x <= r.x && (r.y - q.y) * (p.x - q.x) > (p.y - q.y) * (r.x - q.x))
            inside = !inside;
    }
    return inside;
}

bool VWPolyLine::IsPointOnEdge(const WorldPt& p) const { return IsPointOnOutline(p); }

// The outline is tested separately because the crossing count treats points on a lower and an
// upper edge differently.
bool VWPolyLine::ContainsPoint(const WorldPt& p) const { return !IsPointOnEdge(p) && ContainsPointByCrossings(p); }

bool VWPolyLine::ContainsPointOrOnOutline(const WorldPt& p) const
{
    return IsPointOnEdge(p) || ContainsPointByCrossings(p);
}

bool VWPolyLine::IsPointOnOutline(const WorldPt& p) const
{
    const int n = GetVertexCount();
    for (int i = 0; i < n; ++i)
        if (OnSegmentWithin(p, fVertices[i].point, fVertices[i + 1 < n ? i + 1 : 0].point, kOutlineTolerance))
            return true;
    return false;
}

bool VWPolyLine::IsPointOnSegment(const WorldPt& p, double tolerance) const
{
    if (GetVertexCount() < 2)
        return false;
    // Looks at the first edge alone, so it is meant for polylines of two vertices, as
    // AlignWithOutline builds them.
    return OnSegmentWithin(p, fVertices[0].point, fVertices[1].point, tolerance);
}

bool VWPolyLine::Intersects(const VWPolyLine& other) const
{
    const int n = GetVertexCount();
    const int m = other.GetVertexCount();
    for (int i = 0; i < n; ++i) {
        const WorldPt a0 = fVertices[i].point, a1 = fVertices[i + 1 < n ? i + 1 : 0].point;
        for (int k = 0; k < m; ++k) {
            const WorldPt b0 = other.fVertices[k].point, b1 = other.fVertices[k + 1 < m ? k + 1 : 0].point;
            if (SegmentsTouch(a0, a1, b0, b1, kOutlineTolerance))
                return true;
        }
    }
    return false;
}

bool VWPolyLine::HasAllVerticesIn(const VWPolyLine& other) const
{
    for (const VWPolyLineVertex& v : fVertices)
        if (!other.ContainsPointOrOnOutline(v.point))
            return false;
    return true;
}

// Touching counts as intersecting, so a contour that touches the other from within is not inside.
// The vertex test alone would not do: an edge can cross a notch of the other outline while both
// its ends lie inside.
bool VWPolyLine::IsInside(const VWPolyLine& other) const { return !Intersects(other) && HasAllVerticesIn(other); }

bool VWPolyLine::IntersectLine(const WorldPt& a, const WorldPt& b, std::vector<WorldPt>& out) const
{
    bool found = false;
    // The closing edge is not tested. Points are added to what out already holds, and a hit on a
    // known point still makes the result true.
    for (int i = 0; i + 1 < GetVertexCount(); ++i) {
        const WorldPt p = fVertices[i].point, q = fVertices[i + 1].point;
        const LineIntersection x = IntersectSegments2D(a, b, p, q);
        if (x.parallel || !x.onFirst || !x.onSecond)
            continue;
        found = true;
        bool known = false;
        for (const WorldPt& o : out)
            known = known || PointsEqualWithin(o, x.point, kOutlineTolerance);
        if (!known)
            out.push_back(x.point);
    }
    return found;
}

bool VWPolyLine::PointsOnSameSide(const WorldPt& p, const WorldPt& q) const
{
    if (GetVertexCount() != 2)
        return false;
    const WorldPt v0 = fVertices[0].point, v1 = fVertices[1].point;
    const double a = v1.y - v0.y;
    const double b = v0.x - v1.x;
    const double c = v1.x * v0.y - v0.x * v1.y;
    return (a * p.x + b * p.y + c >= 0) == (a * q.x + b * q.y + c >= 0);
}

void PointOnLineNear(WorldPt& out, const WorldPt& p, double m, double b, double s)
{
    // A vertical line has no y for a given x, and the origin is returned instead.
    if (IsNearlyEqual(m, kVerticalSlope)) {
        out = WorldPt(0, 0);
        return;
    }
    double x = p.x - s;
    out = WorldPt(x, m * x + b);
    // On a steep line a step of s in x can land far away, so the step is shortened once. With p
    // (0,0), m 100, b 0 and s 10 the first point is (-10,-1000); s becomes 0.1 and the result
    // (-0.1,-10).
    if (IsGreaterOrNearlyEqual(PointDistance(out, p), 300) && !IsNearlyEqual(m, 0)) {
        if (IsGreaterOrNearlyEqual(m, s))
            s = s / m;
        else if (IsGreaterOrNearlyEqual(m, 1))
            s = s / 2;
        if (IsLessOrNearlyEqual(m, s))
            s = s / -m;
        else if (IsLessOrNearlyEqual(m, -1))
            s = s / 2;
        x = p.x - s;
        out = WorldPt(x, m * x + b);
    }
}

void VWPolyLine::Unite(VWPolyLine& out, const VWPolyLine& other) const
{
    // out is emptied before the operands are read, so it must be neither of them.
    out.Clear();
    if (!HasTwoPoints(*this) || !HasTwoPoints(other))
        return;
    GPCPolygon result;
    PolygonOf(*this).Union(PolygonOf(other), result);
    out = VWPolyLine(result);
}

void VWPolyLine::IntersectInto(VWPolyLineList& out, const VWPolyLine& first, const VWPolyLine& second)
{
    if (!HasTwoPoints(first) || !HasTwoPoints(second))
        return;
    GPCPolygon result;
    PolygonOf(first).Intersection(PolygonOf(second), result);
    for (int i = 0; i < result.GetContourCount(); ++i) {
        GPCContour contour;
        result.GetContour(contour, i);
        out.push_back(std::make_unique<VWPolyLine>(contour));
    }
}

void VWPolyLine::MergePolyLines(VWPolyLine& out, const std::vector<const VWPolyLine*>& polylines)
{
    VWPolyLine work;
    if (polylines.empty() || !polylines[0]) {
        out = work;
        return;
    }
    bool touch = false;
    const VWPolyLine& first = *polylines[0];
    for (size_t i = 1; i < polylines.size() && !touch; ++i) {
        if (!polylines[i])
            continue;
        // Contact means a vertex shared with the first polyline; edges that merely touch do not
        // count. Without contact the result is the first polyline alone.
        for (const VWPolyLineVertex& v : polylines[i]->fVertices)
            for (const VWPolyLineVertex& w : first.fVertices)
                touch = touch || PointsEqualWithin(v.point, w.point, 1e-12);
    }
    if (touch) {
        for (const VWPolyLine* p : polylines) {
            if (!p)
                continue;
            VWPolyLine copy(*p);
            copy.MakeClockwise();
            for (const VWPolyLineVertex& v : copy.fVertices)
                work.AddVertex(v.point);
        }
        work.Clean(false);
        work.MakeCounterClockwise();
    } else {
        VWPolyLine copy(first);
        copy.MakeCounterClockwise();
        for (const VWPolyLineVertex& v : copy.fVertices)
            work.AddVertex(v.point);
    }
    out = work;
}

int VWPolyLine::DirectionAtVertex(const WorldPt& p, const WorldPt& direction) const
{
    int16_t index = -1;
    if (!FindVertex(p, index))
        return -1;
    const int16_t n = GetVertexCount();
    const int16_t prev = index == 0 ? n - 1 : index - 1;
    const int16_t next = index + 1 < n ? index + 1 : 0;
    // The direction is compared with the chord between the two neighbours, length included. At
    // (10,0) of the square (0,0), (10,0), (10,10), (0,10), the vector (10,10) gives 1 and
    // (-10,-10) gives 2.
    if (HostPointsEqual(direction, fVertices[next].point - fVertices[prev].point))
        return 1;
    if (HostPointsEqual(direction, fVertices[prev].point - fVertices[next].point))
        return 2;
    return -1;
}

void VWPolyLine::Segment(VWPolyLine& out, int16_t i) const
{
    out.Clear();
    const int16_t n = GetVertexCount();
    if (i < 0 || i >= n)
        return;
    out.AddVertex(fVertices[i].point);
    out.AddVertex(fVertices[i + 1 < n ? i + 1 : 0].point);
}
