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
    // The point lies on the segment (within a small tolerance).
    bool ContainsPoint(const WorldPt3& p) const;

    // Crossing of the lines through both segments, no range test; false for parallel lines.
    bool IntersectLines(const Segment3D& other, WorldPt3& out) const;
    // The crossing must lie on this segment (the other is a line); otherwise false and out (0, 0, 0).
    bool IntersectOnThis(const Segment3D& other, WorldPt3& out) const;

private:
    WorldPt3 fStart{0, 0, 0};
    WorldPt3 fEnd{0, 0, 0};
};
