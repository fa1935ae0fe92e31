#pragma once
// One 3-D edge of a body: up to three connected segments, each carrying three attached vectors (slot 0 the
// inward normal of the x-face it bounds, slot 1 of the y-face, slot 2 of the z-face).

#include <cstdint>

#include "bodies/Segment3D.h"

class EdgeLine3D {
public:
    EdgeLine3D();
    EdgeLine3D(const WorldPt3& start, const WorldPt3& end);

    // A stored count of 4 or more reads as 0.
    int32_t GetSegmentCount() const { return fCount >= 0 && fCount < 4 ? fCount : 0; }
    void SetSegmentCount(int32_t n) { fCount = n; }
    Segment3D GetSegment(int i) const;
    void SetSegment(int i, const Segment3D& segment);
    Segment3D GetFirstSegment() const;
    Segment3D GetLastSegment() const;
    WorldPt3 GetStartPoint() const;
    WorldPt3 GetEndPoint() const;
    void SetStartPoint(const WorldPt3& p);
    void SetEndPoint(const WorldPt3& p);
    int GetPointCount() const;
    WorldPt3 GetPoint(int i) const;
    // Count 1, segment 0 from the origin to the origin; vectors unchanged.
    void SetToOrigin();
    void SetAllX(double v);
    void SetAllY(double v);
    void SetAllZ(double v);
    bool IsDegenerate() const;

    WorldPt3 GetNormalX(int i) const { return i >= 0 && i < 3 ? fNormals[0][i] : WorldPt3(0, 0, 0); }
    WorldPt3 GetNormalY(int i) const { return i >= 0 && i < 3 ? fNormals[1][i] : WorldPt3(0, 0, 0); }
    WorldPt3 GetNormalZ(int i) const { return i >= 0 && i < 3 ? fNormals[2][i] : WorldPt3(0, 0, 0); }
    void SetNormalX(int i, const WorldPt3& v) { SetNormal(0, i, v); }
    void SetNormalY(int i, const WorldPt3& v) { SetNormal(1, i, v); }
    void SetNormalZ(int i, const WorldPt3& v) { SetNormal(2, i, v); }
    void SetAllNormalsX(const WorldPt3& v) { for (auto& n : fNormals[0]) n = v; }
    void SetAllNormalsY(const WorldPt3& v) { for (auto& n : fNormals[1]) n = v; }
    void SetAllNormalsZ(const WorldPt3& v) { for (auto& n : fNormals[2]) n = v; }
    void SetNormal(int slot, int i, const WorldPt3& v);
    WorldPt3 GetNormal(int slot, int i) const;
    // Vector slot 2 of segment i.
    WorldPt3 GetSegmentVector(int i) const { return GetNormalZ(i); }

    double GetLength() const;
    WorldPt3 GetSegmentDirection(int i) const;
    // A negative i means the last segment.
    WorldPt3 GetDirectionAt(int i) const;
    double GetMinX() const;
    double GetMaxX() const;
    double GetMinY() const;
    double GetMaxY() const;
    double GetMinZ() const;
    double GetMaxZ() const;
    void SwapXY();
    void SwapXZ();
    void SwapYZ();

private:
    template <class F>
    double Extreme(F coordinate, bool largest) const;

    Segment3D fSegments[3];
    WorldPt3 fNormals[3][3];  // [slot][segment]
    int32_t fCount = 0;
};
