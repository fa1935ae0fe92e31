#include "core/text/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

#include "core/text/Tolerance.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kOnLineTolerance = 1e-8;
constexpr double kCleanTolerance = 1e-7;
constexpr double kSegmentTolerance = 1e-7;

bool NearlyZero(double v) { return IsNearlyEqual(v, 0); }


} // namespace

WorldPt Segment2D::GetPoint(int i) const
{
    if (i == 0)
        return start;
    if (i == 1)
        return end;
    return WorldPt();
}

WorldPt Segment2D::GetUnitNormal() const
{
    const WorldPt n(end.y - start.y, start.x - end.x);
    if (std::fabs(n.x) <= kNearlyEqualTolerance && std::fabs(n.y) <= kNearlyEqualTolerance)
        return n;
    const double length = std::sqrt(n.x * n.x + n.y * n.y);
    return WorldPt(n.x / length, n.y / length);
}

void SlopeLine::Set(const WorldPt& p, const WorldPt& q)
{
    start = p;
    end = q;
    slope = (q.x - p.x) != 0 ? (q.y - p.y) / (q.x - p.x) : 0;
    vertical = end.y != start.y && end.x == start.x;
    intercept = vertical ? 0 : p.y - p.x * slope;
}

bool SlopeLine::IsPerpendicularTo(const SlopeLine& other) const
{
    if (slope != 0)
        return other.slope == -1 / slope && !other.vertical;
    return other.slope == 0 && other.vertical != vertical;
}

double Square(double x) { return x * x; }

double PointDistance(const WorldPt& p, const WorldPt& q) { return std::sqrt(Square(q.x - p.x) + Square(q.y - p.y)); }

double SegmentLength2D(Segment2D segment) { return PointDistance(segment.start, segment.end); }

double SegmentLength3D(std::pair<WorldPt3, WorldPt3> segment)
{
    const WorldPt3 d = segment.second - segment.first;
    return std::sqrt(Dot3(d, d));
}

WorldPt MidPoint(const WorldPt& p, const WorldPt& q) { return WorldPt(p.x + (q.x - p.x) / 2, p.y + (q.y - p.y) / 2); }

double Cross2D(const WorldPt& a, const WorldPt& b) { return a.x * b.y - a.y * b.x; }

WorldPt PlanPoint(const WorldPt3& p) { return WorldPt(p.x, p.y); }

double Dot3(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool OnSegmentWithin(const WorldPt& p, const WorldPt& a, const WorldPt& b, double t)
{
    const double length = PointDistance(a, b);
    if (std::fabs(PointDistance(p, a) + PointDistance(p, b) - length) >= t)
        return false;
    if (length == 0)
        return PointDistance(p, a) < t;
    const double distanceFromLine = std::fabs(Cross2D(b - a, p - a)) / length;
    return distanceFromLine < t;
}


double DirectionAngle(const WorldPt& p, const WorldPt& q) { return VectorAngle(q - p); }

double VectorAngle(const WorldPt& v)
{
    if (NearlyZero(v.x) && NearlyZero(v.y))
        return 0;
    const double length = std::sqrt(v.x * v.x + v.y * v.y);
    double a = std::acos(std::clamp(v.x / length, -1.0, 1.0)) * kDegreesPerRadian;
    const int quadrant = VectorQuadrant(v);
    if (quadrant == 3 || quadrant == 4)
        a = -a;
    return a;
}

int VectorQuadrant(const WorldPt& v)
{
    if (v.x >= 0 && v.y <= 0)
        return 4;
    if (v.x <= 0 && v.y <= 0)
        return 3;
    if (v.x <= 0 && v.y >= 0)
        return 2;
    return 1;
}

double HostDirectionAngle(const WorldPt& v)
{
    if (NearlyZero(v.x) && NearlyZero(v.y))
        return 0;
    return std::atan2(v.y, v.x) * kDegreesPerRadian;
}

double TurnAngle3D(const WorldPt3& a, const WorldPt3& b)
{
    double r = HostDirectionAngle(PlanPoint(b)) - HostDirectionAngle(PlanPoint(a));
    if (r <= -180)
        r += 360;
    return r;
}

double AngleFromXAxis3D(const WorldPt3& p, const WorldPt3& q) { return TurnAngle3D(WorldPt3(1, 0, 0), q - p); }

WorldPt NormalizedPoint(const WorldPt& v)
{
    if (NearlyZero(v.x) && NearlyZero(v.y))
        return v;
    const double length = std::sqrt(v.x * v.x + v.y * v.y);
    return WorldPt(v.x / length, v.y / length);
}

WorldPt3 NormalizedPoint3(const WorldPt3& v)
{
    if (NearlyZero(v.x) && NearlyZero(v.y) && NearlyZero(v.z))
        return v;
    const double length = std::sqrt(Dot3(v, v));
    return WorldPt3(v.x / length, v.y / length, v.z / length);
}

bool SameDirection2D(const WorldPt& a, const WorldPt& b)
{
    const WorldPt na = NormalizedPoint(a);
    const WorldPt nb = NormalizedPoint(b);
    return std::fabs(na.x - nb.x) < 1e-5 && std::fabs(na.y - nb.y) < 1e-5;
}

bool SameDirection3D(const WorldPt3& a, const WorldPt3& b)
{
    const WorldPt3 na = NormalizedPoint3(a);
    const WorldPt3 nb = NormalizedPoint3(b);
    return std::fabs(na.x - nb.x) < 1e-9 && std::fabs(na.y - nb.y) < 1e-9 && std::fabs(na.z - nb.z) < 1e-9;
}

bool PointsAlongY(const WorldPt3& v) { return SameDirection3D(WorldPt3(0, 1, 0), WorldPt3(v.x, v.y, 0)); }

WorldPt3 RotatePointAboutAxis(const WorldPt3& point, double angle, int axis)
{
    TransformMatrix m;
    switch (axis) {
    case 1: m = TransformMatrix::RotationX(angle); break;
    case 2: m = TransformMatrix::RotationY(angle); break;
    case 3: m = TransformMatrix::RotationZ(angle); break;
    default: return point;
    }
    for (double& value : m.v)
        if (NearlyZero(value))
            value = 0;
    return m.TransformPoint(point);
}

bool IsRightOfLine(const WorldPt& point, const WorldPt& a, const WorldPt& b)
{
    const double c = Cross2D(b - a, point - a);
    return c < 0 && !NearlyZero(c);
}

bool IsLeftOfLine(const WorldPt& point, const WorldPt& a, const WorldPt& b)
{
    const double c = Cross2D(b - a, point - a);
    return c > 0 && !NearlyZero(c);
}

bool IsInsideQuad(const WorldPt& point, const WorldPt& c0, const WorldPt& c1, const WorldPt& c2, const WorldPt& c3)
{
    return IsLeftOfLine(point, c2, c3) && IsLeftOfLine(point, c3, c1) && IsLeftOfLine(point, c1, c0) &&
           IsLeftOfLine(point, c0, c2);
}

bool PointsNearlyEqual(const WorldPt& p, const WorldPt& q, double tolerance)
{
    return IsNearlyEqualWithin(p.x, q.x, tolerance) && IsNearlyEqualWithin(p.y, q.y, tolerance);
}

double Slope(const WorldPt& p, const WorldPt& q)
{
    if (!IsNearlyEqual(q.x, p.x))
        return (q.y - p.y) / (q.x - p.x);
    return kVerticalSlope;
}

double Intercept(double slope, const WorldPt& p)
{
    if (IsNearlyEqual(slope, kVerticalSlope))
        return 0;
    return p.y - slope * p.x;
}

bool IsPointOnLine(const WorldPt& point, const WorldPt& a, const WorldPt& b)
{
    const double m = Slope(a, b);
    const double c = Intercept(m, b);
    if (IsNearlyEqual(m, kVerticalSlope))
        return IsNearlyEqualWithin(point.x, a.x, kOnLineTolerance);
    return IsNearlyEqualWithin(point.y, m * point.x + c, kOnLineTolerance);
}

WorldPt IntersectLines2D(const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1)
{
    const double m1 = Slope(a0, a1);
    const double c1 = Intercept(m1, a0);
    const double m2 = Slope(b0, b1);
    const double c2 = Intercept(m2, b0);
    const bool verticalA = IsNearlyEqual(m1, kVerticalSlope);
    const bool verticalB = IsNearlyEqual(m2, kVerticalSlope);
    double x = a0.x;
    if (verticalB)
        x = b0.x;
    if (!verticalA && !verticalB) {
        x = (c2 - c1) / (m1 - m2);
        if (NearlyZero(m1) && NearlyZero(m2))
            x = a1.x;
    }
    double y = m1 * x + c1;
    if (verticalA && !verticalB)
        y = m2 * x + c2;
    return WorldPt(x, y);
}

bool SegmentContains(const Segment2D& s, const Segment2D& t)
{
    if (!IsPointOnLine(t.start, s.start, s.end) || !IsPointOnLine(t.end, s.start, s.end))
        return false;
    const double minX = std::min(s.start.x, s.end.x);
    const double minY = std::min(s.start.y, s.end.y);
    const double maxX = std::max(s.start.x, s.end.x);
    const double maxY = std::max(s.start.y, s.end.y);
    auto geq = [](double a, double b) { return a > b || IsNearlyEqualWithin(a, b, kOnLineTolerance); };
    return geq(t.start.x, minX) && geq(t.start.y, minY) && geq(maxX, t.end.x) && geq(maxY, t.end.y);
}

LineIntersection IntersectSegments2D(const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1)
{
    LineIntersection result;
    const WorldPt r = a1 - a0;
    const WorldPt s = b1 - b0;
    const double denominator = Cross2D(r, s);
    if (denominator == 0)
        return result;
    const double t = Cross2D(b0 - a0, s) / denominator;
    result.parallel = false;
    result.point = WorldPt(a0.x + t * r.x, a0.y + t * r.y);
    result.onFirst = OnSegmentWithin(result.point, a0, a1, kSegmentTolerance);
    result.onSecond = OnSegmentWithin(result.point, b0, b1, kSegmentTolerance);
    return result;
}

bool SegmentsIntersect(const Segment2D& s, const Segment2D& t)
{
    const LineIntersection i = IntersectSegments2D(s.start, s.end, t.start, t.end);
    return !i.parallel && i.onFirst && i.onSecond;
}

bool SegmentsIntersect(const WorldPt& a, const WorldPt& b, const WorldPt& c, const WorldPt& d)
{
    Segment2D s, t;
    s.Set(a, b);
    t.Set(c, d);
    return SegmentsIntersect(s, t);
}

void OffsetSegment(double d, WorldPt& a, WorldPt& b)
{
    const double length = PointDistance(a, b);
    if (length == 0)
        return;  // a point has no side to move to
    const double k = d / length;
    const WorldPt v(-(a.y - b.y) * k, (a.x - b.x) * k);
    a = a + v;
    b = b + v;
}

void MakePerpendicularThrough(const SlopeLine& line, const WorldPt& point, SlopeLine& out)
{
    if (line.slope != 0) {
        out.slope = -1 / line.slope;
        out.vertical = false;
    } else {
        out.slope = 0;
        out.vertical = !line.vertical;
    }
    out.intercept = point.y - point.x * out.slope;
    out.start = point;
    out.end = WorldPt(point.x + 1000, out.slope * (point.x + 1000) + out.intercept);
}

WorldPt IntersectSlopeLines(const SlopeLine& l1, const SlopeLine& l2)
{
    if (l2.vertical)
        return WorldPt(l2.start.x, l1.start.y);
    if (l1.vertical)
        return WorldPt(l1.start.x, l2.start.y);
    const double x = (l2.intercept - l1.intercept) / (l1.slope - l2.slope);
    return WorldPt(x, l2.slope * x + l2.intercept);
}

WorldPt FootOfPerpendicular(const WorldPt& p, const WorldPt& q, const WorldPt& r)
{
    const SlopeLine line(p, q);
    SlopeLine perpendicular;
    MakePerpendicularThrough(line, r, perpendicular);
    return IntersectSlopeLines(line, perpendicular);
}

int16_t CleanPointList(std::vector<WorldPt>& list, bool duplicatesOnly)
{
    size_t i = 0;
    while (i < list.size()) {
        const size_t next = i + 1 < list.size() ? i + 1 : 0;
        const WorldPt d = list[next] - list[i];
        if (d.x * d.x + d.y * d.y < kCleanTolerance)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (duplicatesOnly)
        return static_cast<int16_t>(list.size());
    i = 0;
    while (i < list.size()) {
        const size_t n = list.size();
        const size_t prev = i == 0 ? n - 1 : i - 1;
        const size_t next = i + 1 < n ? i + 1 : 0;
        const WorldPt u = NormalizedPoint(list[i] - list[prev]);
        const WorldPt w = NormalizedPoint(list[next] - list[i]);
        if (IsNearlyEqualWithin(u.x, w.x, kCleanTolerance) && IsNearlyEqualWithin(u.y, w.y, kCleanTolerance))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return static_cast<int16_t>(list.size());
}

bool EnsureClockwiseStart(std::vector<WorldPt>& list)
{
    if (list.size() < 3)
        return false;
    if (Cross2D(list[0] - list[1], list[2] - list[1]) < 0) {
        std::reverse(list.begin(), list.end());
        return true;
    }
    return false;
}

bool OrientPointRun(WorldPt3* points, int16_t n, bool counterClockwise)
{
    if (!points || n < 3)
        return false;  // no corner to judge
    const WorldPt3& p0 = points[0];
    const WorldPt3& p1 = points[1];
    const WorldPt3& p2 = points[2];
    const double c = (p0.x - p1.x) * (p2.y - p1.y) - (p0.y - p1.y) * (p2.x - p1.x);
    const bool clockwise = c > 0;
    if (clockwise == counterClockwise)
        std::reverse(points, points + n);
    return clockwise;
}

int IntersectLineWithSegment(const WorldPt& a, const WorldPt& b, const WorldPt& c, const WorldPt& d, WorldPt& out)
{
    const WorldPt r = b - a;
    const WorldPt s = d - c;
    const double denominator = Cross2D(r, s);
    if (denominator == 0)
        return -1;
    // Parameter along c-d of the crossing with the line through a and b.
    const double t = Cross2D(a - c, r) / -denominator;
    out = WorldPt(c.x + t * s.x, c.y + t * s.y);
    return (t >= 0 && t <= 1) ? 0 : 1;
}

double Distance(const WorldPt3& p, const WorldPt3& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
