#include "bodies/EdgeLine3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/services/Tolerance.h"

EdgeLine3D::EdgeLine3D() = default;

EdgeLine3D::EdgeLine3D(const WorldPt3& start, const WorldPt3& end) : fCount(1)
{
    fSegments[0] = Segment3D(start, end);
    for (auto& slot : fNormals)
        slot[0] = WorldPt3(0, 0, 0);
}

Segment3D EdgeLine3D::GetSegment(int i) const { return i >= 0 && i < 3 ? fSegments[i] : Segment3D(); }

void EdgeLine3D::SetSegment(int i, const Segment3D& segment)
{
    if (i >= 0 && i < 3)
        fSegments[i] = segment;
}

Segment3D EdgeLine3D::GetFirstSegment() const { return GetSegmentCount() > 0 ? fSegments[0] : Segment3D(); }

Segment3D EdgeLine3D::GetLastSegment() const
{
    const int n = GetSegmentCount();
    return n > 0 ? fSegments[n - 1] : Segment3D();
}

WorldPt3 EdgeLine3D::GetStartPoint() const
{
    return GetSegmentCount() > 0 ? fSegments[0].GetStart() : WorldPt3(0, 0, 0);
}

WorldPt3 EdgeLine3D::GetEndPoint() const
{
    const int n = GetSegmentCount();
    return n > 0 ? fSegments[n - 1].GetEnd() : WorldPt3(0, 0, 0);
}

void EdgeLine3D::SetStartPoint(const WorldPt3& p)
{
    if (GetSegmentCount() > 0)
        fSegments[0].SetStart(p);
}

void EdgeLine3D::SetEndPoint(const WorldPt3& p)
{
    const int n = GetSegmentCount();
    if (n > 0)
        fSegments[n - 1].SetEnd(p);
}

int EdgeLine3D::GetPointCount() const
{
    const int n = GetSegmentCount();
    return n > 0 ? n + 1 : 0;
}

WorldPt3 EdgeLine3D::GetPoint(int i) const
{
    const int n = GetSegmentCount();
    if (n == 0 || i < 0 || i > n)
        return WorldPt3(0, 0, 0);
    return i < n ? fSegments[i].GetStart() : fSegments[n - 1].GetEnd();
}

void EdgeLine3D::SetToOrigin()
{
    fCount = 1;
    fSegments[0] = Segment3D(WorldPt3(0, 0, 0), WorldPt3(0, 0, 0));
}

void EdgeLine3D::SetAllX(double v)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].SetX(v);
}

void EdgeLine3D::SetAllY(double v)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].SetY(v);
}

void EdgeLine3D::SetAllZ(double v)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].SetZ(v);
}

bool EdgeLine3D::IsDegenerate() const
{
    const int n = GetSegmentCount();
    if (n == 0)
        return true;
    if (n != 1)
        return false;
    const WorldPt3 s = fSegments[0].GetStart(), e = fSegments[0].GetEnd();
    return IsNearlyEqual(s.x, e.x) && IsNearlyEqual(s.y, e.y) && IsNearlyEqual(s.z, e.z);
}

void EdgeLine3D::SetNormal(int slot, int i, const WorldPt3& v)
{
    if (slot >= 0 && slot < 3 && i >= 0 && i < 3)
        fNormals[slot][i] = v;
}

WorldPt3 EdgeLine3D::GetNormal(int slot, int i) const
{
    if (slot >= 0 && slot < 3 && i >= 0 && i < 3)
        return fNormals[slot][i];
    return WorldPt3(0, 0, 0);
}

double EdgeLine3D::GetLength() const
{
    double length = 0;
    for (int i = 0; i < GetSegmentCount(); ++i)
        length += fSegments[i].GetLength();
    return length;
}

WorldPt3 EdgeLine3D::GetSegmentDirection(int i) const
{
    if (GetSegmentCount() == 0)
        return WorldPt3(0, 0, 0);
    return GetSegment(i).GetUnitDirection();
}

WorldPt3 EdgeLine3D::GetDirectionAt(int i) const
{
    if (i < 0)
        i = GetSegmentCount() - 1;
    return GetSegmentDirection(i);
}

template <class F>
double EdgeLine3D::Extreme(F coordinate, bool largest) const
{
    const int n = GetSegmentCount();
    if (n == 0)
        return 0;
    double value = coordinate(fSegments[0].GetStart());
    for (int i = 0; i < n; ++i)
        for (const WorldPt3& p : {fSegments[i].GetStart(), fSegments[i].GetEnd()})
            value = largest ? std::max(value, coordinate(p)) : std::min(value, coordinate(p));
    return value;
}

double EdgeLine3D::GetMinX() const { return Extreme([](const WorldPt3& p) { return p.x; }, false); }
double EdgeLine3D::GetMaxX() const { return Extreme([](const WorldPt3& p) { return p.x; }, true); }
double EdgeLine3D::GetMinY() const { return Extreme([](const WorldPt3& p) { return p.y; }, false); }
double EdgeLine3D::GetMaxY() const { return Extreme([](const WorldPt3& p) { return p.y; }, true); }
double EdgeLine3D::GetMinZ() const { return Extreme([](const WorldPt3& p) { return p.z; }, false); }
double EdgeLine3D::GetMaxZ() const { return Extreme([](const WorldPt3& p) { return p.z; }, true); }

void EdgeLine3D::SwapXY()
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        fSegments[i].SwapXY();
        for (auto& slot : fNormals)
            std::swap(slot[i].x, slot[i].y);
    }
}

void EdgeLine3D::SwapXZ()
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        fSegments[i].SwapXZ();
        for (auto& slot : fNormals)
            std::swap(slot[i].x, slot[i].z);
    }
}

void EdgeLine3D::SwapYZ()
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        fSegments[i].SwapYZ();
        for (auto& slot : fNormals)
            std::swap(slot[i].y, slot[i].z);
    }
}
