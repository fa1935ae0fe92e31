#include "hostobjects/objects/PolygonInfo.h"

#include <algorithm>
#include <cmath>

#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr double kTight = 1e-13;
constexpr double kSameDirection = 1e-9;
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

double Length(const WorldPt3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

double AngleBetween(const WorldPt3& a, const WorldPt3& b)
{
    const double la = Length(a);
    const double lb = Length(b);
    if (la == 0 || lb == 0)
        return 0;
    const double dot = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
    return std::acos(std::clamp(dot, -1.0, 1.0)) * kDegrees;
}

bool IsRightOrReversal(double turn)
{
    return IsNearlyEqualWithin(turn, 90.0, kTight) || IsNearlyEqualWithin(turn, 180.0, kTight);
}

// Unit vector of (x, y); (0, 0) stays.
void Normalise(double& x, double& y)
{
    const double l = std::hypot(x, y);
    if (l != 0) {
        x /= l;
        y /= l;
    }
}

bool SameDirection(double ax, double ay, double bx, double by)
{
    Normalise(ax, ay);
    Normalise(bx, by);
    return std::abs(ax - bx) < kSameDirection && std::abs(ay - by) < kSameDirection;
}

}  // namespace

void PolygonInfoAbstract::UseBounds()
{
    fExtent = GetBoundsExtent();
    fFromBounds = true;
}

void PolygonInfoAbstract::SetShapeExtent(double width, double height)
{
    fExtent = WorldPt3(width, height, 0);
    fFromBounds = false;
}

void PolygonInfoAbstract::Analyse()
{
    const int16_t n = GetVertexCount();
    if (n <= 2) {
        UseBounds();
        return;
    }
    fSegments.assign(static_cast<size_t>(n), PolygonSegment());
    bool planar = true;
    for (int16_t k = 0; k < n; ++k) {
        fSegments[k].vertex = GetVertex(k);
        if (k >= 1) {
            fSegments[k - 1].edge = fSegments[k].vertex - fSegments[k - 1].vertex;
            fSegments[k - 1].length = Length(fSegments[k - 1].edge);
        }
        if (!IsNearlyEqual(fSegments[k].vertex.z, fSegments[0].vertex.z))
            planar = false;
    }
    if (!planar) {
        UseBounds();
        return;
    }
    fSegments[n - 1].edge = fSegments[0].vertex - fSegments[n - 1].vertex;
    fSegments[n - 1].length = Length(fSegments[n - 1].edge);
    for (int16_t k = 0; k < n; ++k)
        fSegments[k].turn = AngleBetween(fSegments[k].edge, fSegments[(k + 1) % n].edge);
    if (n == 3) {
        UseBounds();
        return;
    }
    if ((n == 4 || n == 6 || n == 8) && TryRegularShape())
        return;
    if (IsRightOrReversal(fSegments[0].turn) && TryOrthogonalWalk())
        return;
    if (TryAxis(fSegments[0].edge.x, fSegments[0].edge.y))
        return;
    for (int16_t k = 1; k <= n / 2; ++k)
        if (TryAxis(fSegments[k].edge.x, fSegments[k].edge.y))
            return;
    UseBounds();
}

bool PolygonInfoAbstract::TryRegularShape()
{
    const size_t n = fSegments.size();
    const double s = fSegments[0].length;
    bool equalLengths = true;
    bool equalTurns = true;
    for (const PolygonSegment& seg : fSegments) {
        equalLengths = equalLengths && IsNearlyEqual(seg.length, s);
        equalTurns = equalTurns && IsNearlyEqual(seg.turn, fSegments[0].turn);
    }
    if (!equalTurns)
        return false;
    if (n == 8 && equalLengths) {
        const double across = s + 2 * s / std::sqrt(2.0);
        SetShapeExtent(across, across);
        return true;
    }
    if (n == 6 && equalLengths) {
        const double a = 120.0 / kDegrees;
        SetShapeExtent(s - 2 * s * std::cos(a), 2 * s * std::sin(a));
        return true;
    }
    if (n == 4) {
        if (equalLengths)
            SetShapeExtent(s, s);
        else
            SetShapeExtent(fSegments[0].length, fSegments[1].length);
        return true;
    }
    return false;
}

bool PolygonInfoAbstract::TryOrthogonalWalk()
{
    const size_t n = fSegments.size();
    if (n < 5)
        return false;
    double heading = 0;
    double qx = 0;
    double qy = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t k = 0; k < n; ++k) {
        const PolygonSegment& seg = fSegments[k];
        if (IsNearlyEqualWithin(seg.length, 0.0, kTight))
            continue;
        if (!IsRightOrReversal(seg.turn))
            return false;
        if (k >= 1) {
            const PolygonSegment& prev = fSegments[k - 1];
            double t = prev.turn;
            // The previous edge turned clockwise by 90 degrees: the walk keeps the sign of the turn.
            if (!SameDirection(prev.edge.y, -prev.edge.x, seg.edge.x, seg.edge.y))
                t = -t;
            heading += t;
        }
        qx += seg.length * std::cos(heading / kDegrees);
        qy += seg.length * std::sin(heading / kDegrees);
        minX = std::min(minX, qx);
        maxX = std::max(maxX, qx);
        minY = std::min(minY, qy);
        maxY = std::max(maxY, qy);
    }
    SetShapeExtent(maxX - minX, maxY - minY);
    return true;
}

bool PolygonInfoAbstract::TryAxis(double dx, double dy)
{
    if (fSegments.size() < 3)
        return false;
    int aligned = 0;
    int others = 0;
    double ux = dx, uy = dy;
    Normalise(ux, uy);
    auto same = [&](double x, double y) { return std::abs(ux - x) < kSameDirection && std::abs(uy - y) < kSameDirection; };
    for (const PolygonSegment& seg : fSegments) {
        if (IsNearlyEqualWithin(seg.length, 0.0, kTight))
            continue;
        double ex = seg.edge.x;
        double ey = seg.edge.y;
        Normalise(ex, ey);
        if (same(ex, ey) || same(-ex, -ey) || same(ey, -ex) || same(-ey, ex))
            ++aligned;
        else
            ++others;
    }
    if (aligned <= others)
        return false;
    const double alpha = (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx) * kDegrees;
    const WorldPt3 c = fSegments[0].vertex;
    const double cosA = std::cos(-alpha / kDegrees);
    const double sinA = std::sin(-alpha / kDegrees);
    const bool rotate = !IsNearlyEqualWithin(alpha, 0.0, kTight);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t k = 0; k < fSegments.size(); ++k) {
        double x = fSegments[k].vertex.x;
        double y = fSegments[k].vertex.y;
        if (rotate) {
            const double px = x - c.x;
            const double py = y - c.y;
            x = c.x + px * cosA - py * sinA;
            y = c.y + px * sinA + py * cosA;
        }
        if (k == 0) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    SetShapeExtent(maxX - minX, maxY - minY);
    return true;
}

PolygonInfoVW2D::PolygonInfoVW2D(const VWObjectHandle& object) : fObject(object) { Analyse(); }

WorldPt3 PolygonInfoVW2D::GetVertex(int16_t index) const
{
    WorldPt p(0, 0);
    int16_t kind = 0;
    double radius = 0;
    Host().Document().GetVertex(fObject.GetHandle(), static_cast<int16_t>(index + 1), p, kind, radius);
    return WorldPt3(p.x, p.y, 0);
}

int16_t PolygonInfoVW2D::GetVertexCount() const { return Host().Document().GetVertexCount(fObject.GetHandle()); }

WorldPt3 PolygonInfoVW2D::GetBoundsExtent() const
{
    WorldRect r;
    if (!Host().Document().Get2DBounds(fObject.GetHandle(), r) || r.IsEmpty())
        return WorldPt3(0, 0, 0);
    return WorldPt3(r.right - r.left, r.top - r.bottom, 0);
}

PolygonInfoVW3D::PolygonInfoVW3D(const VWObjectHandle& object) : fObject(object) { Analyse(); }

WorldPt3 PolygonInfoVW3D::GetVertex(int16_t index) const
{
    WorldPt3 p(0, 0, 0);
    Host().Document().Get3DVertex(fObject.GetHandle(), static_cast<int16_t>(index + 1), p);
    return p;
}

int16_t PolygonInfoVW3D::GetVertexCount() const { return Host().Document().GetVertexCount(fObject.GetHandle()); }

WorldPt3 PolygonInfoVW3D::GetBoundsExtent() const
{
    const WorldCube c = fObject.GetLocalBounds3D();
    if (c.IsEmpty())
        return WorldPt3(0, 0, 0);
    return WorldPt3(c.maxX - c.minX, c.maxY - c.minY, c.maxZ - c.minZ);
}

FixedPointList::FixedPointList()
{
    std::fill(std::begin(fPoints), std::end(fPoints), WorldPt(0, 0));
}

void FixedPointList::Add(const WorldPt& point)
{
    if (fCount < kCapacity)
        fPoints[fCount++] = point;
}

void FixedPointList::SetAt(int16_t index, const WorldPt& point)
{
    if (index >= 0 && index < kCapacity)
        fPoints[index] = point;
}

WorldPt FixedPointList::GetAt(int16_t index) const
{
    return (index >= 0 && index < kCapacity) ? fPoints[index] : WorldPt(0, 0);
}

void FixedPointList::Offset(double dx, double dy)
{
    for (int16_t i = 0; i < fCount; ++i)
        fPoints[i] = WorldPt(fPoints[i].x + dx, fPoints[i].y + dy);
}

void FixedPointList::CloseRing()
{
    if (fCount < kCapacity) {
        fPoints[fCount] = fPoints[0];
        ++fCount;
    }
}
