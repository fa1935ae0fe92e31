#include "bodies/Segment3D.h"

#include <algorithm>
#include <cmath>

#include "core/text/Tolerance.h"

namespace {

constexpr double kContainsTolerance = 0.0002;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

double Length3(const WorldPt3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

WorldPt3 Unit(const WorldPt3& v)
{
    const double l = Length3(v);
    return l == 0 ? WorldPt3(0, 0, 0) : WorldPt3(v.x / l, v.y / l, v.z / l);
}

double SquaredDistance(const WorldPt3& a, const WorldPt3& b)
{
    const WorldPt3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

bool NearlyZero3(const WorldPt3& v)
{
    return IsNearlyEqual(v.x, 0) && IsNearlyEqual(v.y, 0) && IsNearlyEqual(v.z, 0);
}

bool NearlyEqual3(const WorldPt3& a, const WorldPt3& b)
{
    return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y) && IsNearlyEqual(a.z, b.z);
}

// Coordinates rounded to 1e-9 before an intersection, so that nearly equal inputs meet exactly.
double Round9(double v) { return std::floor(v * 1e9 + 0.5) / 1e9; }
WorldPt3 Round9(const WorldPt3& p) { return WorldPt3(Round9(p.x), Round9(p.y), Round9(p.z)); }

} // namespace

double Segment3D::GetLength() const { return Length3(fEnd - fStart); }

WorldPt3 Segment3D::GetUnitDirection() const
{
    const WorldPt3 d = fEnd - fStart;
    const double length = Length3(d);
    if (length == 0)
        return WorldPt3(0, 0, 0);
    return WorldPt3(d.x / length, d.y / length, d.z / length);
}

void Segment3D::Reverse() { std::swap(fStart, fEnd); }

void Segment3D::Translate(const WorldPt3& v)
{
    fStart = fStart + v;
    fEnd = fEnd + v;
}

void Segment3D::SwapXY()
{
    ::SwapXY(fStart);
    ::SwapXY(fEnd);
}

void Segment3D::SwapXZ()
{
    ::SwapXZ(fStart);
    ::SwapXZ(fEnd);
}

void Segment3D::SwapYZ()
{
    ::SwapYZ(fStart);
    ::SwapYZ(fEnd);
}

void Segment3D::SnapStartToNearest(const WorldPt3* points, int count)
{
    if (count <= 0 || !points)
        return;
    const WorldPt3 old = fStart;
    double best = SquaredDistance(points[0], old);
    fStart = points[0];
    for (int k = 1; k < count; ++k) {
        const double d = SquaredDistance(points[k], old);
        if (d < best) {
            best = d;
            fStart = points[k];
        }
    }
}

void Segment3D::SnapEndToNearest(const WorldPt3* points, int count)
{
    if (count <= 0 || !points)
        return;
    const WorldPt3 old = fEnd;
    double best = SquaredDistance(points[0], old);
    fEnd = points[0];
    for (int k = 1; k < count; ++k) {
        const double d = SquaredDistance(points[k], old);
        if (d < best) {
            best = d;
            fEnd = points[k];
        }
    }
}

bool Segment3D::ContainsPoint(const WorldPt3& p) const
{
    auto within = [](double s, double e, double c) {
        return (s - c < kContainsTolerance && c - e < kContainsTolerance) ||
               (e - c < kContainsTolerance && c - s < kContainsTolerance);
    };
    return within(fStart.x, fEnd.x, p.x) && within(fStart.y, fEnd.y, p.y) && within(fStart.z, fEnd.z, p.z);
}

bool Segment3D::Intersect(const Segment3D& other, WorldPt3& out, bool withinThis, bool withinOther) const
{
    out = WorldPt3(0, 0, 0);
    const WorldPt3 q = Round9(fStart);
    const WorldPt3 qEnd = Round9(fEnd);
    const WorldPt3 r = Round9(other.fStart);
    const WorldPt3 rEnd = Round9(other.fEnd);
    const WorldPt3 A = qEnd - q;
    const WorldPt3 B = rEnd - r;
    const bool aZero = NearlyZero3(A), bZero = NearlyZero3(B);
    if (aZero && bZero)
        return false;
    if (aZero || bZero) {
        // One of them is a point: the point of the other line that matches it on each axis the line moves
        // along; the last such axis decides.
        const WorldPt3 point = aZero ? qEnd : rEnd;
        const WorldPt3 lineEnd = aZero ? rEnd : qEnd;
        const WorldPt3 u = Unit(aZero ? B : A);
        const double WorldPt3::*axes[3] = {&WorldPt3::x, &WorldPt3::y, &WorldPt3::z};
        for (auto axis : axes)
            if (u.*axis != 0) {
                const double t = (point.*axis - lineEnd.*axis) / u.*axis;
                out = WorldPt3(lineEnd.x + u.x * t, lineEnd.y + u.y * t, lineEnd.z + u.z * t);
            }
    } else {
        const WorldPt3 uA = Unit(A), uB = Unit(B);
        if (NearlyEqual3(uA, uB) || NearlyEqual3(uA, WorldPt3(-uB.x, -uB.y, -uB.z)))
            return false;
        const double f = A.x * B.y - A.y * B.x;
        const double l = A.y * B.z - A.z * B.y;
        const double m = A.x * B.z - A.z * B.x;
        double t;
        if (f != 0) {
            t = (A.y * (r.x - q.x) - A.x * (r.y - q.y)) / f;
        } else if (l == 0) {
            if (m == 0)
                return false;
            t = (A.z * (r.x - q.x) - A.x * (r.z - q.z)) / m;
        } else {
            t = (A.z * (r.y - q.y) - A.y * (r.z - q.z)) / l;
        }
        out = WorldPt3(r.x + t * B.x, r.y + t * B.y, r.z + t * B.z);
    }
    if ((withinThis && !ContainsPoint(out)) || (withinOther && !other.ContainsPoint(out))) {
        out = WorldPt3(0, 0, 0);
        return false;
    }
    return true;
}

namespace {

// A vector of nearly zero components stays (0, 0, 0): a point-like segment has no normal.
WorldPt3 PlaneNormal(const WorldPt3& v)
{
    if (IsNearlyEqual(v.x, 0) && IsNearlyEqual(v.y, 0) && IsNearlyEqual(v.z, 0))
        return WorldPt3(0, 0, 0);
    return Unit(v);
}

}  // namespace

WorldPt3 Segment3D::GetNormalXY() const { return PlaneNormal(WorldPt3(fEnd.y - fStart.y, fStart.x - fEnd.x, 0)); }
WorldPt3 Segment3D::GetNormalXZ() const { return PlaneNormal(WorldPt3(fEnd.z - fStart.z, 0, fStart.x - fEnd.x)); }
WorldPt3 Segment3D::GetNormalZY() const { return PlaneNormal(WorldPt3(0, fStart.z - fEnd.z, fEnd.y - fStart.y)); }

double Segment3D::AngleTo(const Segment3D& other) const
{
    const WorldPt3 a = fEnd - fStart, b = other.fEnd - other.fStart;
    if (Length3(a) == 0 || Length3(b) == 0)
        return 0;
    const WorldPt3 ua = Unit(a), ub = Unit(b);
    // Rounding can push the dot product of (anti)parallel units just past 1.
    const double dot = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0, 1.0);
    return std::acos(dot) * kDegreesPerRadian;
}

void Segment3D::RotateAboutX(double degrees)
{
    if (degrees == 0)
        return;
    const double c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
    for (WorldPt3* p : {&fStart, &fEnd}) {
        const double y = p->y * c + p->z * s;
        const double z = p->z * c - p->y * s;
        p->y = y;
        p->z = z;
    }
}

void Segment3D::RotateAboutY(double degrees)
{
    if (degrees == 0)
        return;
    const double c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
    for (WorldPt3* p : {&fStart, &fEnd}) {
        const double x = p->x * c - p->z * s;
        const double z = p->x * s + p->z * c;
        p->x = x;
        p->z = z;
    }
}

void Segment3D::RotateAboutZ(double degrees)
{
    if (degrees == 0)
        return;
    const double c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
    for (WorldPt3* p : {&fStart, &fEnd}) {
        const double x = p->x * c + p->y * s;
        const double y = p->y * c - p->x * s;
        p->x = x;
        p->y = y;
    }
}
