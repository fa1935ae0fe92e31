#pragma once
// One 3-D edge of a body: up to three connected segments, each carrying three attached vectors (slot 0 the
// inward normal of the x-face it bounds, slot 1 of the y-face, slot 2 of the z-face).

#include <array>
#include <cstdint>

#include "bodies/Segment3D.h"
#include "sdk/IHostDocument.h"
#include "sdk/TXString.h"

class CADObjectGroup;
class TextureMapping;
struct BodyReferenceFrame;

// Intersections of a segment with an edge (one per segment) and of an edge with an edge.
using SegmentEdgePoints = std::array<WorldPt3, 3>;
using EdgeEdgePoints = std::array<WorldPt3, 9>;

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
    // Nothing when the edge is empty.
    void SetFirstSegment(const Segment3D& segment);
    void SetLastSegment(const Segment3D& segment);
    WorldPt3 GetStartPoint() const;
    WorldPt3 GetEndPoint() const;
    WorldPt GetStartPointXY() const;
    WorldPt GetEndPointXY() const;
    void SetStartPoint(const WorldPt3& p);
    void SetEndPoint(const WorldPt3& p);
    int GetPointCount() const;
    WorldPt3 GetPoint(int i) const;
    WorldPt GetPointXY(int i) const;
    // Moves the joint of segments i - 1 and i; nothing outside 0 ... count.
    void SetPoint(int i, const WorldPt3& p);
    // Segment i with its vectors as a one-segment edge; empty unless 0 <= i < count.
    EdgeLine3D GetSegmentAsEdge(int i) const;
    // 0 the first segment, 1 the last; any other value an empty edge.
    EdgeLine3D GetEndSegmentAsEdge(int which) const;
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
    void ComputeNormalsXY(int slot);
    void ComputeNormalsXZ(int slot);
    void ComputeNormalsZY(int slot);
    void NegateNormalsX() { Negate(0); }
    void NegateNormalsY() { Negate(1); }
    void NegateNormalsZ() { Negate(2); }
    // Axis codes as in Translate: 0/6 x, 1/7 y, 2/8 z, 3 x and y, 4 y and z, 5 x and z.
    void NegateNormalsForAxisCode(int code);
    // Vector slot 2 of segment i.
    WorldPt3 GetSegmentVector(int i) const { return GetNormalZ(i); }

    double GetLength() const;
    WorldPt3 GetSegmentDirection(int i) const;
    // A negative i means the last segment.
    WorldPt3 GetDirectionAt(int i) const;
    WorldPt3 GetReverseSegmentDirection(int i) const;
    WorldPt3 GetReverseDirectionAt(int i) const;
    double GetMinX() const;
    double GetMaxX() const;
    double GetMinY() const;
    double GetMaxY() const;
    double GetMinZ() const;
    double GetMaxZ() const;
    void SwapXY();
    void SwapXZ();
    void SwapYZ();

    // A negative d counts from the end. A segment takes d while d < its length + 0.01; no segment: the
    // point unset and index -1, the other outputs untouched.
    WorldPt3 GetPointAtDistance(double d, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out, WorldPt3& v2Out,
                                int* indexOut = nullptr) const;
    WorldPt3 GetNormalZAtDistance(double d) const;
    // The first segment running towards + along the axis whose range holds v; unset when none does. A
    // matching segment without extent along the axis answers its start.
    WorldPt3 GetPointAtX(double v, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out, WorldPt3& v2Out) const;
    WorldPt3 GetPointAtY(double v, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out, WorldPt3& v2Out) const;
    WorldPt3 GetPointAtZ(double v, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out, WorldPt3& v2Out) const;

    // Axis codes: 0 +x, 1 +y, 2 +z, 3 +x+y, 4 +y+z, 5 +x+z, 6 -x, 7 -y, 8 -z; others nothing.
    void Translate(int code, double d);
    void TranslateBack(int code, double d);
    void TranslateBy(const WorldPt3& v);
    void MoveStartTo(const WorldPt3& p);
    void MoveEndTo(const WorldPt3& p);
    void TrimX(double d);
    void TrimY(double d);
    void TrimStartX(double d);
    void TrimEndX(double d);
    void TrimStartY(double d);
    void TrimEndY(double d);
    // Points only: the vectors stay as they are.
    void RotateAboutX(double degrees);
    void RotateAboutZ(double degrees);
    // Points and vectors.
    void RotateAboutY(double degrees);
    void Reverse();
    // Rounds every joint and the start to 1e-9; the end of the last segment stays as it is.
    void RoundPoints();
    // A full edge (three segments) only moves its start (end) with extendIfFull, else answers false.
    bool PrependSegment(const Segment3D& segment, bool extendIfFull);
    bool AppendSegment(const Segment3D& segment, bool extendIfFull);

    // Intersections of seg with each segment of this edge, in order; the count written.
    int CountSegmentIntersections(const Segment3D& seg, SegmentEdgePoints& out) const;  // both bounded
    int CountLineIntersections(const Segment3D& seg, SegmentEdgePoints& out) const;     // lines
    int CountIntersectionsOnEdge(const Segment3D& seg, SegmentEdgePoints& out) const;   // on this edge
    int CountIntersectionsOnSegment(const Segment3D& seg, SegmentEdgePoints& out) const;  // on seg
    // Each segment of the other edge against every segment of this one.
    int CountEdgeIntersections(const EdgeLine3D& other, EdgeEdgePoints& out) const;
    int CountEdgeLineIntersections(const EdgeLine3D& other, EdgeEdgePoints& out) const;
    // The first segment of the other edge that meets a segment of this one; empty when none.
    Segment3D FindCrossingSegment(const EdgeLine3D& other) const;
    // Of the line intersections, the one farthest from ref (the first on ties); 0 and unset when none.
    int GetFarthestLineIntersection(const Segment3D& seg, const WorldPt3& ref, WorldPt3& out) const;

    // New edges whose first (last) segment runs along its line to the first neighbour segment it meets.
    EdgeLine3D CutAtNeighbours(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, bool doStart, bool doEnd) const;
    EdgeLine3D CutStartAt(const EdgeLine3D& startEdge) const { return CutAtNeighbours(startEdge, EdgeLine3D(), true, false); }
    EdgeLine3D CutEndAt(const EdgeLine3D& endEdge) const { return CutAtNeighbours(EdgeLine3D(), endEdge, false, true); }
    EdgeLine3D CutBothAt(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge) const
    {
        return CutAtNeighbours(startEdge, endEdge, true, true);
    }
    EdgeLine3D CutAtLines(const Segment3D& startSeg, const Segment3D& endSeg, bool doStart, bool doEnd) const;
    EdgeLine3D CutStartAtLine(const Segment3D& seg) const { return CutAtLines(seg, Segment3D(), true, false); }
    EdgeLine3D CutEndAtLine(const Segment3D& seg) const { return CutAtLines(Segment3D(), seg, false, true); }
    EdgeLine3D CutBothAtLines(const Segment3D& startSeg, const Segment3D& endSeg) const
    {
        return CutAtLines(startSeg, endSeg, true, true);
    }

    // Every segment moved by d times its vector of the slot; nothing trimmed.
    EdgeLine3D OffsetAlongNormals(int slot, double d) const;
    // Moved as OffsetAlongNormals, the outer ends brought onto the bounds (or the alternative edge) and
    // the inner joints re-joined. The flags tell which bound each end reached.
    EdgeLine3D OffsetAndTrim(int slot, const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d,
                             const EdgeLine3D* altEdge, uint8_t& startFlag, uint8_t& endFlag, uint8_t& altFlag) const;
    EdgeLine3D OffsetAndTrimX(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d) const;
    EdgeLine3D OffsetAndTrimY(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d) const;
    EdgeLine3D OffsetAndTrimZ(const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d) const;
    EdgeLine3D OffsetAndJoinX(double d) const;
    EdgeLine3D OffsetAndJoinY(double d) const;
    // Lines only, no flags.
    EdgeLine3D OffsetAndTrimToSegments(int slot, const Segment3D& startSeg, const Segment3D& endSeg, double d) const;
    EdgeLine3D OffsetAndTrimBySign(int slot, const EdgeLine3D& startEdge, const EdgeLine3D& endEdge, double d) const;
    // The part of this edge between its neighbours; mode 0 bounded, 1 lines, 2 on this edge's segment,
    // 3 on the neighbour's segment.
    EdgeLine3D FitBetween(int mode, const EdgeLine3D& startEdge, const EdgeLine3D& endEdge) const;

    // The point lies (even-odd) in the band between the edge moved by -halfWidth and by +halfWidth along
    // its vectors of the slot. Defined beside the board outline it is tested with (geometry).
    bool IsPointInBand(int slot, double halfWidth, const WorldPt& point) const;

    // One closed 3-D polygon per segment between this edge and the other, in a new group.
    CADObjectGroup BuildStripBetween(const EdgeLine3D& other, const ObjectColors& colourSet, TextureMapping* mapping,
                                     BodyReferenceFrame* frame, const TXString& className, uint8_t flipped) const;

private:
    template <class F>
    int CountWith(const Segment3D& seg, SegmentEdgePoints& out, F intersect) const;
    template <class F>
    double Extreme(F coordinate, bool largest) const;
    template <class F>
    WorldPt3 PointAtCoordinate(F coordinate, double v, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out,
                               WorldPt3& v2Out) const;
    void Negate(int slot);
    void MoveAll(const WorldPt3& v);

    Segment3D fSegments[3];
    WorldPt3 fNormals[3][3];  // [slot][segment]
    int32_t fCount = 0;
};

double PointDistance(const WorldPt3& a, const WorldPt3& b);
// Each coordinate rounded to 1e-9.
WorldPt3 RoundPoint(const WorldPt3& p);
