/*
 * Grows bounding boxes and builds, chains, inverts and applies transforms. A rectangle marks
 * emptiness with kUnsetCoord and has to be tested for it, while a cube starts with its limits
 * crossed. Points are row vectors, so each of a matrix's first three rows is where that axis ends
 * up; TransformVector applies these rows and TransformPoint adds the offset.
 */
#include "sdk/WorldGeometry.h"

#include <algorithm>
#include <cmath>

void WorldRect::Unite(const WorldPt& pt)
{
    // kUnsetCoord is a huge number that max would keep as top and right, so the first point sets
    // all four sides.
    if (IsEmpty()) {
        top = bottom = pt.y;
        left = right = pt.x;
        return;
    }
    top = std::max(top, pt.y);
    bottom = std::min(bottom, pt.y);
    left = std::min(left, pt.x);
    right = std::max(right, pt.x);
}

void WorldRect::Unite(const WorldRect& other)
{
    if (other.IsEmpty())
        return;
    Unite(WorldPt(other.left, other.top));
    Unite(WorldPt(other.right, other.bottom));
}

void WorldCube::Unite(const WorldPt3& p)
{
    // No test for emptiness is needed: the crossed limits of a fresh cube lose every comparison
    // with an ordinary point, which becomes both minimum and maximum.
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    minZ = std::min(minZ, p.z);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
    maxZ = std::max(maxZ, p.z);
}

void WorldCube::Unite(const WorldCube& other)
{
    // The crossed limits of an empty cube, taken as points, would stretch this one to the ends of
    // the double range.
    if (other.IsEmpty())
        return;
    Unite(WorldPt3(other.minX, other.minY, other.minZ));
    Unite(WorldPt3(other.maxX, other.maxY, other.maxZ));
}

TransformMatrix TransformMatrix::Translation(double dx, double dy, double dz)
{
    TransformMatrix m;
    m.v[9] = dx;
    m.v[10] = dy;
    m.v[11] = dz;
    return m;
}

namespace {

void CosSin(double degrees, double& c, double& s)
{
    // Exact values at the quarter turns, so rotated boxes keep exact coordinates.
    const double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 becomes 270 here and still meets an exact case.
    const double n = r < 0 ? r + 360.0 : r;
    if (n == 0) { c = 1; s = 0; return; }
    if (n == 90) { c = 0; s = 1; return; }
    if (n == 180) { c = -1; s = 0; return; }
    if (n == 270) { c = 0; s = -1; return; }
    const double rad = degrees * M_PI / 180.0;
    c = std::cos(rad);
    s = std::sin(rad);
}

}  // namespace

TransformMatrix TransformMatrix::RotationZ(double degrees)
{
    double c, s;
    CosSin(degrees, c, s);
    TransformMatrix m;
    // At 90 degrees the first row is (0, 1, 0): the x axis turns onto y.
    m.v = {c, s, 0, -s, c, 0, 0, 0, 1, 0, 0, 0};
    return m;
}

TransformMatrix TransformMatrix::RotationX(double degrees)
{
    double c, s;
    CosSin(degrees, c, s);
    TransformMatrix m;
    m.v = {1, 0, 0, 0, c, s, 0, -s, c, 0, 0, 0};
    return m;
}

TransformMatrix TransformMatrix::RotationY(double degrees)
{
    double c, s;
    CosSin(degrees, c, s);
    TransformMatrix m;
    m.v = {c, 0, -s, 0, 1, 0, s, 0, c, 0, 0, 0};
    return m;
}

WorldPt3 TransformMatrix::TransformVector(const WorldPt3& p) const
{
    return WorldPt3(p.x * v[0] + p.y * v[3] + p.z * v[6], p.x * v[1] + p.y * v[4] + p.z * v[7],
                    p.x * v[2] + p.y * v[5] + p.z * v[8]);
}

WorldPt3 TransformMatrix::TransformPoint(const WorldPt3& p) const
{
    WorldPt3 r = TransformVector(p);
    return WorldPt3(r.x + v[9], r.y + v[10], r.z + v[11]);
}

WorldPt TransformMatrix::TransformPoint(const WorldPt& p) const
{
    WorldPt3 r = TransformPoint(WorldPt3(p.x, p.y, 0));
    return WorldPt(r.x, r.y);
}

TransformMatrix TransformMatrix::Then(const TransformMatrix& o) const
{
    TransformMatrix m;
    for (int i = 0; i < 3; ++i) {
        // Axes are directions and go through o without its offset; this offset is a position and
        // gets it. A move by (1, 0, 0) followed by RotationZ(90) ends with the offset (0, 1, 0).
        WorldPt3 a = o.TransformVector(Axis(i));
        m.v[3 * i] = a.x;
        m.v[3 * i + 1] = a.y;
        m.v[3 * i + 2] = a.z;
    }
    m.SetOffset(o.TransformPoint(Offset()));
    return m;
}

TransformMatrix TransformMatrix::Inverse() const
{
    const double a = v[0], b = v[1], c = v[2], d = v[3], e = v[4], f = v[5], g = v[6], h = v[7], k = v[8];
    const double det = a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g);
    if (det == 0)
        return TransformMatrix();
    TransformMatrix m;
    m.v[0] = (e * k - f * h) / det;
    m.v[1] = (c * h - b * k) / det;
    m.v[2] = (b * f - c * e) / det;
    m.v[3] = (f * g - d * k) / det;
    m.v[4] = (a * k - c * g) / det;
    m.v[5] = (c * d - a * f) / det;
    m.v[6] = (d * h - e * g) / det;
    m.v[7] = (b * g - a * h) / det;
    m.v[8] = (a * e - b * d) / det;
    // Undoing p * axes + offset means subtracting the offset first, so the inverse's own offset is
    // the old one turned by the inverse axes and negated.
    WorldPt3 o = m.TransformVector(Offset());
    m.SetOffset(WorldPt3(-o.x, -o.y, -o.z));
    return m;
}
