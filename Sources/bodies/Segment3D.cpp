#include "bodies/Segment3D.h"

#include <algorithm>
#include <cmath>

#include "geometry/services/Tolerance.h"

namespace {

constexpr double kContainsTolerance = 1e-7;

double Length3(const WorldPt3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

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
    std::swap(fStart.x, fStart.y);
    std::swap(fEnd.x, fEnd.y);
}

void Segment3D::SwapXZ()
{
    std::swap(fStart.x, fStart.z);
    std::swap(fEnd.x, fEnd.z);
}

void Segment3D::SwapYZ()
{
    std::swap(fStart.y, fStart.z);
    std::swap(fEnd.y, fEnd.z);
}

bool Segment3D::ContainsPoint(const WorldPt3& p) const
{
    return std::fabs(Length3(p - fStart) + Length3(fEnd - p) - GetLength()) < kContainsTolerance;
}

bool Segment3D::IntersectLines(const Segment3D& other, WorldPt3& out) const
{
    const WorldPt3 q = Round9(fStart);
    const WorldPt3 r = Round9(other.fStart);
    const WorldPt3 A = Round9(fEnd) - q;
    const WorldPt3 B = Round9(other.fEnd) - r;
    if (NearlyZero3(A) || NearlyZero3(B))
        return false;  // a point has no line
    const double la = Length3(A), lb = Length3(B);
    const WorldPt3 uA(A.x / la, A.y / la, A.z / la);
    const WorldPt3 uB(B.x / lb, B.y / lb, B.z / lb);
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
    return true;
}

bool Segment3D::IntersectOnThis(const Segment3D& other, WorldPt3& out) const
{
    if (!IntersectLines(other, out) || !ContainsPoint(out)) {
        out = WorldPt3(0, 0, 0);
        return false;
    }
    return true;
}
