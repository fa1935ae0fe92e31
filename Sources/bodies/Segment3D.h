#pragma once
// One straight 3-D piece of an edge line.

#include "sdk/WorldGeometry.h"

class Segment3D {
public:
    Segment3D() = default;
    Segment3D(const WorldPt3& start, const WorldPt3& end) : fStart(start), fEnd(end) {}
    Segment3D(const WorldPt& start, const WorldPt& end) : fStart(start.x, start.y, 0), fEnd(end.x, end.y, 0) {}

    WorldPt3 GetStart() const { return fStart; }
    WorldPt3 GetEnd() const { return fEnd; }
    void SetStart(const WorldPt3& p) { fStart = p; }
    void SetEnd(const WorldPt3& p) { fEnd = p; }
    WorldPt GetStartXY() const { return WorldPt(fStart.x, fStart.y); }
    WorldPt GetEndXY() const { return WorldPt(fEnd.x, fEnd.y); }
    double GetLength() const;
    // Unit vector from start to end; a zero vector stays zero.
    WorldPt3 GetUnitDirection() const;
    void Reverse();
    void Translate(const WorldPt3& v);
    void SetX(double v) { fStart.x = v; fEnd.x = v; }
    void SetY(double v) { fStart.y = v; fEnd.y = v; }
    void SetZ(double v) { fStart.z = v; fEnd.z = v; }
    void SwapXY();
    void SwapXZ();
    void SwapYZ();
    // The start (end) becomes the point nearest to the old start (end); of equal distances the first wins.
    void SnapStartToNearest(const WorldPt3* points, int count);
    void SnapEndToNearest(const WorldPt3* points, int count);
    // The point lies in the segment's axis-aligned box widened by 0.0002 on every side (not a distance
    // to the line).
    bool ContainsPoint(const WorldPt3& p) const;

    // Crossing of the lines through both segments, with optional range tests on either segment; false
    // and out (0, 0, 0) for parallel lines, two points, or a failed range test. Skew lines are not
    // detected: the crossing of the first non-degenerate projection is answered.
    bool Intersect(const Segment3D& other, WorldPt3& out, bool withinThis, bool withinOther) const;
    bool IntersectSegments(const Segment3D& other, WorldPt3& out) const { return Intersect(other, out, true, true); }
    bool IntersectLines(const Segment3D& other, WorldPt3& out) const { return Intersect(other, out, false, false); }
    bool IntersectOnThis(const Segment3D& other, WorldPt3& out) const { return Intersect(other, out, true, false); }
    bool IntersectOnOther(const Segment3D& other, WorldPt3& out) const { return Intersect(other, out, false, true); }

    // Unit normals of the segment in the three axis planes.
    WorldPt3 GetNormalXY() const;
    WorldPt3 GetNormalXZ() const;
    WorldPt3 GetNormalZY() const;
    // Angle between the two directions in degrees (0 when either has no length).
    double AngleTo(const Segment3D& other) const;
    // Rotations of both points about the origin (degrees).
    void RotateAboutX(double degrees);
    void RotateAboutY(double degrees);
    void RotateAboutZ(double degrees);

private:
    WorldPt3 fStart{0, 0, 0};
    WorldPt3 fEnd{0, 0, 0};
};
