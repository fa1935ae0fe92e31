/*
 * Answers plane and space questions about polylines, taking the first two vertices of a polyline
 * as its segment; the convex polygon test is the one that walks a whole outline. The pair tests
 * turn away a polyline with fewer than two vertices, then either hand plan points to the plane
 * routines or compare x, y and z directly. AreParallelApart3D and AreParallelAndSamePlanLine both
 * start from AreParallelNotCollinear3D and add a second condition. Nothing is kept between calls
 * and no argument is changed.
 */
#include "geometry/PolyLineGeometry.h"

#include <cmath>

#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"
#include "core/text/Tolerance.h"

// Drops a perpendicular from the point onto the line and measures its length. The parameter t is
// not clamped to 0..1, so the line runs on beyond both vertices. With a (0, 0, 0), b (10, 0, 0)
// and c (15, 3, 4), dd is 100, t is 1.5, the foot p is (15, 0, 0) and the distance is 5.
double DistancePointToLine3D(const VWPolyLine3D& line, const VWPolyLine3D& point)
{
    if (line.GetVertexCount() < 2 || point.GetVertexCount() < 2)
        return -1;
    const WorldPt3 a = line.GetVertexPoint(0);
    const WorldPt3 b = line.GetVertexPoint(1);
    const WorldPt3 c = point.GetVertexPoint(0);
    const WorldPt3 d = b - a;
    const double dd = Dot3(d, d);
    // A line of coincident points has no direction: measure from its point.
    const double t = dd != 0 ? Dot3(c - a, d) / dd : 0;
    const WorldPt3 p(a.x + t * d.x, a.y + t * d.y, a.z + t * d.z);
    const WorldPt3 cp = c - p;
    return std::sqrt(Dot3(cp, cp));
}

// The point must lie left of every edge, which means inside only for a convex outline run
// counter-clockwise. In a concave outline an inner point can lie right of some edge and would be
// rejected.
bool IsInsideConvexPolygon(const WorldPt& point, const VWPolyLine& polyline)
{
    // Turning the direction changes the polyline, so a copy is turned and the caller's outline
    // keeps its order.
    VWPolyLine copy(polyline);
    if (copy.IsClockwise())
        copy.MakeCounterClockwise();
    const int16_t n = copy.GetVertexCount();
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt a = copy.GetVertexPoint(i);
        // The last vertex pairs with vertex 0, so the closing edge is tested although an open list
        // does not repeat its first point.
        const WorldPt b = copy.GetVertexPoint(i + 1 < n ? i + 1 : 0);
        if (!IsLeftOfLine(point, a, b))
            return false;
    }
    return true;
}

bool SegmentContains(const VWPolyLine& s, const VWPolyLine& t)
{
    if (s.GetVertexCount() < 2 || t.GetVertexCount() < 2)
        return false;
    Segment2D a, b;
    a.Set(s.GetVertexPoint(0), s.GetVertexPoint(1));
    b.Set(t.GetVertexPoint(0), t.GetVertexPoint(1));
    // Both arguments are Segment2D here, so this picks the plane overload and does not call back
    // into this function.
    return SegmentContains(a, b);
}

// The test is made in plan: the plan points of both polylines replace their space points, so a
// difference in height has no say.
bool SegmentContains(const VWPolyLine3D& s, const VWPolyLine3D& t)
{
    if (s.GetVertexCount() < 2 || t.GetVertexCount() < 2)
        return false;
    Segment2D a, b;
    a.Set(PlanPoint(s.GetVertexPoint(0)), PlanPoint(s.GetVertexPoint(1)));
    b.Set(PlanPoint(t.GetVertexPoint(0)), PlanPoint(t.GetVertexPoint(1)));
    return SegmentContains(a, b);
}

bool SegmentsIntersect(const VWPolyLine3D& s, const VWPolyLine3D& t)
{
    if (s.GetVertexCount() < 2 || t.GetVertexCount() < 2)
        return false;
    return SegmentsIntersect(PlanPoint(s.GetVertexPoint(0)), PlanPoint(s.GetVertexPoint(1)), PlanPoint(t.GetVertexPoint(0)),
                             PlanPoint(t.GetVertexPoint(1)));
}

// Direction does not matter: A to B equals B to A. Each coordinate has its own fixed allowance of
// 1e-7.
bool SameSegment3D(const VWPolyLine3D& s, const VWPolyLine3D& t)
{
    if (s.GetVertexCount() < 2 || t.GetVertexCount() < 2)
        return false;
    auto eq = [](const WorldPt3& a, const WorldPt3& b) {
        return IsNearlyEqualWithin(a.x, b.x, 1e-7) && IsNearlyEqualWithin(a.y, b.y, 1e-7) &&
               IsNearlyEqualWithin(a.z, b.z, 1e-7);
    };
    const WorldPt3 s0 = s.GetVertexPoint(0), s1 = s.GetVertexPoint(1);
    const WorldPt3 t0 = t.GetVertexPoint(0), t1 = t.GetVertexPoint(1);
    return (eq(s0, t0) || eq(s0, t1)) && (eq(s1, t0) || eq(s1, t1));
}

// Works in two stages: the direction of t must be a multiple of the direction of s, then the place
// of a on the line of t is compared between axes. For s (0, 0, 0) to (1, 2, 0) and t (3, 0, 0) to
// (5, 4, 0), h is 2 and the parameters are -1.5 and 0, so the result is true.
bool AreParallelNotCollinear3D(const VWPolyLine3D& s, const VWPolyLine3D& t, double e)
{
    if (s.GetVertexCount() < 2 || t.GetVertexCount() < 2)
        return false;
    const WorldPt3 a = s.GetVertexPoint(0), b = s.GetVertexPoint(1);
    const WorldPt3 c = t.GetVertexPoint(0), d = t.GetVertexPoint(1);
    const double d1[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double d2[3] = {d.x - c.x, d.y - c.y, d.z - c.z};
    // The ratio h divides by d1[k], so k has to be an axis along which s really extends. A segment
    // s without length has none and gives false.
    int k = -1;
    for (int i = 0; i < 3 && k < 0; ++i)
        if (!IsNearlyEqualWithin(d1[i], 0, e))
            k = i;
    if (k < 0)
        return false;
    const double h = d2[k] / d1[k];
    for (int i = 0; i < 3; ++i)
        if (i != k && !IsNearlyEqualWithin(d2[i], h * d1[i], e))
            return false;
    const double ac[3] = {a.x - c.x, a.y - c.y, a.z - c.z};
    double p[3];
    for (int i = 0; i < 3; ++i) {
        // An axis with neither offset nor direction holds for any parameter. It gets the marker
        // value, which keeps 0 / 0 out of the comparisons below.
        if (IsNearlyEqualWithin(ac[i], 0, e) && IsNearlyEqualWithin(d2[i], 0, e))
            p[i] = kUndefinedLineParameter;
        else
            p[i] = ac[i] / d2[i];
    }
    auto defined = [e](double v) { return !IsNearlyEqualWithin(v, kUndefinedLineParameter, e); };
    if (defined(p[0]) && defined(p[1]) && IsNearlyEqualWithin(p[0], p[1], 1e-13))
        return false;
    if (defined(p[1]) && defined(p[2]) && IsNearlyEqualWithin(p[1], p[2], 1e-13))
        return false;
    if (defined(p[0]) && defined(p[2]) && IsNearlyEqualWithin(p[0], p[2], e))
        return false;
    return true;
}

// Compares the endless plan lines by slope and intercept, so two segments far apart on one line
// match. The same tolerance serves both values.
bool SamePlanLine(const VWPolyLine3D& s, const VWPolyLine3D& t, double tolerance)
{
    if (s.GetVertexCount() < 2 || t.GetVertexCount() < 2)
        return false;
    const WorldPt s0 = PlanPoint(s.GetVertexPoint(0)), s1 = PlanPoint(s.GetVertexPoint(1));
    const WorldPt t0 = PlanPoint(t.GetVertexPoint(0)), t1 = PlanPoint(t.GetVertexPoint(1));
    const double m1 = Slope(s0, s1);
    const double m2 = Slope(t0, t1);
    return IsNearlyEqualWithin(m1, m2, tolerance) &&
           IsNearlyEqualWithin(Intercept(m1, s0), Intercept(m2, t0), tolerance);
}

// Parallel lines keep one distance all along, so measuring from the first vertex of t is enough.
// With too few vertices the first test is already false and the -1 of the distance is never
// reached.
bool AreParallelApart3D(const VWPolyLine3D& s, const VWPolyLine3D& t)
{
    // The parallel test takes two segments on one line along an axis as apart (its line parameters are
    // undefined there but one): the distance between the lines decides.
    return AreParallelNotCollinear3D(s, t, 1e-8) && DistancePointToLine3D(s, t) > 1e-8;
}

// The tolerance governs the plan comparison only; the parallel test keeps its own 1e-8.
bool AreParallelAndSamePlanLine(const VWPolyLine3D& s, const VWPolyLine3D& t, double tolerance)
{
    return AreParallelNotCollinear3D(s, t, 1e-8) && SamePlanLine(s, t, tolerance);
}

bool PlanSegmentsTouch(const VWPolyLine3D& s, const VWPolyLine3D& t)
{
    if (s.GetVertexCount() < 2 || t.GetVertexCount() < 2)
        return false;
    const LineIntersection i = IntersectSegments2D(PlanPoint(s.GetVertexPoint(0)), PlanPoint(s.GetVertexPoint(1)),
                                                   PlanPoint(t.GetVertexPoint(0)), PlanPoint(t.GetVertexPoint(1)));
    // One of the two flags is enough, so the crossing point need not be on both segments. Parallel
    // segments give false even where they overlap.
    return !i.parallel && (i.onFirst || i.onSecond);
}
