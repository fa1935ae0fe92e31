#pragma once
// Free functions over host points: measures, directions and angles (degrees), side and containment tests,
// lines by slope and intercept, intersections, offsets and point-list clean-up.

#include <cstdint>
#include <vector>

#include "sdk/WorldGeometry.h"

constexpr double kVerticalSlope = -999999999.0;
constexpr double kUndefinedLineParameter = -9999999.0;

struct Segment2D {
    WorldPt start{0, 0};
    WorldPt end{0, 0};

    Segment2D() = default;
    Segment2D(WorldPt s, WorldPt e) : start(s), end(e) {}
    void Set(const WorldPt& p, const WorldPt& q) { start = p; end = q; }
    // 0 the start, 1 the end, anything else an unset point.
    WorldPt GetPoint(int i) const;
    // The normal on the right of the direction start to end, of length 1; a segment whose normal is
    // within the tolerance of zero in both coordinates answers it unscaled.
    WorldPt GetUnitNormal() const;
};

struct SlopeLine {
    SlopeLine() = default;
    SlopeLine(const WorldPt& p, const WorldPt& q) { Set(p, q); }
    void Set(const WorldPt& p, const WorldPt& q);
    bool IsPerpendicularTo(const SlopeLine& other) const;

    WorldPt start{0, 0};
    WorldPt end{0, 0};
    double slope = 0;
    double intercept = 0;
    bool vertical = false;
};

// Measures.
double Square(double x);
double PointDistance(const WorldPt& p, const WorldPt& q);
double SegmentLength2D(Segment2D segment);
double SegmentLength3D(std::pair<WorldPt3, WorldPt3> segment);
WorldPt MidPoint(const WorldPt& p, const WorldPt& q);
double Cross2D(const WorldPt& a, const WorldPt& b);
double Dot3(const WorldPt3& a, const WorldPt3& b);
// The point's plan (x and y).
WorldPt PlanPoint(const WorldPt3& p);
// On the segment within t: the distances to both ends add up to the length (within t) and the point lies
// within t of the segment's line.
bool OnSegmentWithin(const WorldPt& p, const WorldPt& a, const WorldPt& b, double t);

// Directions and angles (degrees).
double DirectionAngle(const WorldPt& p, const WorldPt& q);
double VectorAngle(const WorldPt& v);
int VectorQuadrant(const WorldPt& v);
double TurnAngle3D(const WorldPt3& a, const WorldPt3& b);
double AngleFromXAxis3D(const WorldPt3& p, const WorldPt3& q);
bool SameDirection2D(const WorldPt& a, const WorldPt& b);
bool SameDirection3D(const WorldPt3& a, const WorldPt3& b);
bool PointsAlongY(const WorldPt3& v);
WorldPt3 RotatePointAboutAxis(const WorldPt3& point, double angle, int axis);

// Host helpers: normalised copy (a vector with both coordinates nearly 0 stays as it is), direction angle.
WorldPt NormalizedPoint(const WorldPt& v);
WorldPt3 NormalizedPoint3(const WorldPt3& v);
double HostDirectionAngle(const WorldPt& v);

// Side and containment tests.
bool IsRightOfLine(const WorldPt& point, const WorldPt& a, const WorldPt& b);
bool IsLeftOfLine(const WorldPt& point, const WorldPt& a, const WorldPt& b);
bool IsInsideQuad(const WorldPt& point, const WorldPt& c0, const WorldPt& c1, const WorldPt& c2, const WorldPt& c3);
bool PointsNearlyEqual(const WorldPt& p, const WorldPt& q, double tolerance);

// Lines by slope and intercept.
double Slope(const WorldPt& p, const WorldPt& q);
double Intercept(double slope, const WorldPt& p);
bool IsPointOnLine(const WorldPt& point, const WorldPt& a, const WorldPt& b);
// Lines that meet (callers never pass parallel lines).
WorldPt IntersectLines2D(const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1);
bool SegmentContains(const Segment2D& s, const Segment2D& t);
bool SegmentsIntersect(const Segment2D& s, const Segment2D& t);
bool SegmentsIntersect(const WorldPt& a, const WorldPt& b, const WorldPt& c, const WorldPt& d);
void OffsetSegment(double d, WorldPt& a, WorldPt& b);
void MakePerpendicularThrough(const SlopeLine& line, const WorldPt& point, SlopeLine& out);
WorldPt IntersectSlopeLines(const SlopeLine& l1, const SlopeLine& l2);
WorldPt FootOfPerpendicular(const WorldPt& p, const WorldPt& q, const WorldPt& r);

// The host's 2-D line intersection: whether the lines are parallel, and whether the crossing lies on each
// segment (within a small tolerance).
struct LineIntersection {
    bool parallel = true;
    bool onFirst = false;
    bool onSecond = false;
    WorldPt point{0, 0};
};
LineIntersection IntersectSegments2D(const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1);

// Point lists.
int16_t CleanPointList(std::vector<WorldPt>& list, bool duplicatesOnly);
bool EnsureClockwiseStart(std::vector<WorldPt>& list);

// Reverses the first n entries when (first corner turns clockwise) equals the wish; answers whether the
// first corner turns clockwise.
bool OrientPointRun(WorldPt3* points, int16_t n, bool counterClockwise);
// Crossing of line a-b with line c-d: -1 parallel (out untouched), 0 within segment c-d, 1 beyond it.
int IntersectLineWithSegment(const WorldPt& a, const WorldPt& b, const WorldPt& c, const WorldPt& d, WorldPt& out);

// The 3-D distance between two points.
double Distance(const WorldPt3& p, const WorldPt3& q);
