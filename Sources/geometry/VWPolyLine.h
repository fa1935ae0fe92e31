/*
 * Declares the vertex, the polyline built from a vector of them, and the point comparisons they
 * share. All data of a polyline sits in that one vector, which the methods read or edit in place;
 * there is no cached count, direction or closed flag to keep in step. Const methods leave the
 * polyline alone and give their answer as a return value or through an output argument. Vertex
 * access by index does no checking, while adding and removing vertices does.
 */
#pragma once
// The system's plane polyline: an ordered list of vertices (point, arc radius, host vertex type).
// Closed only by content: more than two vertices and the last point equal to the first.
// Counts and indices are 16-bit: a polyline holds at most kMaxPolyLineVertices vertices, and appends
// beyond that are dropped.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

// These types appear here only by reference, so declaring them is enough and their headers stay
// out of this one.
class GPCPolygon;
class GPCContour;
class VWPolyLine3D;

// The largest value a signed 16-bit integer holds, so each valid count and index fits int16_t.
constexpr int16_t kMaxPolyLineVertices = 32767;

// One vertex with its point, radius and type. A default vertex is a corner at the origin.
struct VWPolyLineVertex {
    VWPolyLineVertex() = default;
    // The order is point, radius, type, but VWPolyLine::AppendVertex and InsertVertexAtStart take
    // type before radius. Numbers convert silently between the two, so a mix-up compiles.
    VWPolyLineVertex(const WorldPt& point, const double& radius, const int32_t& type)
        : point(point), radius(radius), type(type) {}

    WorldPt GetPoint() const { return point; }
    int32_t GetType() const { return type; }
    double GetRadius() const { return radius; }
    // The three setters return the vertex itself, so calls can be chained.
    VWPolyLineVertex& SetPoint(const WorldPt& p) { point = p; return *this; }
    VWPolyLineVertex& SetType(int32_t t) { type = t; return *this; }
    VWPolyLineVertex& SetRadius(double r) { radius = r; return *this; }
    void Set(const WorldPt& p, double r, int32_t t) { point = p; radius = r; type = t; }
    // Points host-equal, radius exactly equal, same type.
    bool operator==(const VWPolyLineVertex& other) const;
    // Defined through operator==, so the point tolerance applies here as well.
    bool operator!=(const VWPolyLineVertex& other) const { return !(*this == other); }

    WorldPt point{0, 0};
    double radius = 0;
    int32_t type = 0;  // 0 corner, 1 Bezier, 2 cubic, 3 arc, 4 radius
};

// Declared ahead so that the list type can name it. The list owns its polylines through
// unique_ptr, so it can be moved but not copied, and clearing it deletes them.
class VWPolyLine;
using VWPolyLineList = std::vector<std::unique_ptr<VWPolyLine>>;

// Vertices are held by value, so copying a polyline copies them all and later edits to one do not
// reach the other.
class VWPolyLine {
public:
    VWPolyLine() = default;
    VWPolyLine(const VWPolyLine&) = default;
    // Stated outright because the declared destructor would otherwise suppress the move operations
    // and turn moves into copies.
    VWPolyLine(VWPolyLine&&) = default;
    // The one-argument constructors are explicit, so a handle, point list or contour never turns
    // into a polyline unnoticed in a call.
    explicit VWPolyLine(MCObjectHandle object);
    explicit VWPolyLine(const std::vector<const VWPolyLineVertex*>& vertices);
    explicit VWPolyLine(const std::vector<WorldPt>& points);
    explicit VWPolyLine(const VWPolyLine3D& polyline);
    explicit VWPolyLine(const GPCPolygon& polygon);
    explicit VWPolyLine(const GPCContour& contour);
    // Virtual, so a derived polyline can be deleted through a pointer to this class.
    virtual ~VWPolyLine() = default;
    VWPolyLine& operator=(const VWPolyLine& other);
    VWPolyLine& operator=(VWPolyLine&&) = default;

    void AssignFromPolyLine3D(const VWPolyLine3D& polyline);
    // Passing the polyline itself is allowed and doubles its vertices, up to the limit.
    void AppendAll(const VWPolyLine& other);

    // ---- vertex access (the caller keeps indices in range) ----
    int16_t GetVertexCount() const { return static_cast<int16_t>(fVertices.size()); }
    bool IsEmpty() const { return fVertices.empty(); }
    void Clear() { fVertices.clear(); }
    // An index outside the list is undefined behaviour in this and the other indexed accessors.
    // The result is a copy; changing it does not change the polyline.
    WorldPt GetVertexPoint(int16_t i) const { return fVertices[i].point; }
    int32_t GetVertexType(int16_t i) const { return fVertices[i].type; }
    double GetVertexRadius(int16_t i) const { return fVertices[i].radius; }
    VWPolyLineVertex GetVertex(int16_t i) const { return fVertices[i]; }
    // On a closed polyline the first and last vertices hold the same point separately. Moving one
    // of them opens the outline unless the other is set too.
    void SetVertexPoint(int16_t i, const WorldPt& p) { fVertices[i].point = p; }
    void SetVertexType(int16_t i, int32_t type) { fVertices[i].type = type; }
    void SetVertexRadius(int16_t i, double radius) { fVertices[i].radius = radius; }
    void SetVertex(int16_t i, const VWPolyLineVertex& v) { fVertices[i] = v; }
    // Takes radius before type, unlike AppendVertex with separate values.
    void SetVertex(int16_t i, const WorldPt& p, double radius, int32_t type) { fVertices[i].Set(p, radius, type); }
    void AddVertex(const WorldPt& p);
    void AppendVertex(const VWPolyLineVertex& v);
    // Type comes before radius here; the body puts them back in the order the vertex constructor
    // expects.
    void AppendVertex(const WorldPt& p, int32_t type, double radius);
    void InsertVertexAtStart(const WorldPt& p, int32_t type, double radius);
    void RemoveVertex(int16_t i);
    VWPolyLineVertex RemoveLastVertex();
    VWPolyLineVertex RemoveFirstVertex();
    int16_t CopyPoints(WorldPt* out) const;
    // Counts vertices only, so an open polyline passes; IsClosed also compares the end points.
    bool HasMoreThanTwoVertices() const { return GetVertexCount() > 2; }
    bool IsClosed() const;
    void Close();
    bool HasCurvedVertex() const;
    bool HasArcVertex() const;
    // Has no effect: its body is empty, so calls can stay in place at no cost.
    void Inspect() const;

    // ---- comparison and search by point ----
    bool IsSameAs(const VWPolyLine& other) const;
    bool HasSameVertexSet(const VWPolyLine& other) const;
    // The opposite of HasSameVertexSet, not of IsSameAs: two polylines with the same points in
    // another order do not differ, yet IsSameAs is false for them.
    bool DiffersFrom(const VWPolyLine& other) const { return !HasSameVertexSet(other); }
    // FindVertex and HasVertex compare with the program tolerance; the searches whose names end in
    // At use 1e-7. The two groups can disagree about a point close to a vertex.
    bool FindVertex(const WorldPt& p, int16_t& index) const;
    bool HasVertex(const WorldPt& p) const;
    int16_t IndexOfVertexAt(const WorldPt& p) const;
    // Goes through IndexOfVertexAt, which returns -1 for no match; index 0 is a valid hit.
    bool HasVertexAt(const WorldPt& p) const { return IndexOfVertexAt(p) != -1; }
    bool FindVertexAt(const WorldPt& p, int16_t& index) const;
    bool MoveVertexAt(const WorldPt& from, const WorldPt& to);
    int16_t IndexOfNearestVertex(const WorldPt& p) const;
    void PartitionSharedVertices(const VWPolyLine& other, std::vector<WorldPt>& sharedPoints,
                                 std::vector<int16_t>& sharedIndices, std::vector<WorldPt>& otherPoints) const;
    std::vector<int16_t> SharedVertexIndices(const VWPolyLine& other) const;
    std::vector<WorldPt> SharedVertexPoints(const VWPolyLine& other) const;
    std::vector<WorldPt> UnsharedVertexPoints(const VWPolyLine& other) const;

    // ---- host conversion ----
    void AppendFromHostObject(MCObjectHandle object);
    // Another name for AppendFromHostObject: vertices already present are kept.
    void AddFromHostObject(MCObjectHandle object) { AppendFromHostObject(object); }
    void AppendFromHostObjectReversed(MCObjectHandle object);
    int16_t SetFromVertical3DPolygon(MCObjectHandle object);
    MCObjectHandle CreateHostObject(bool closed) const;
    MCObjectHandle CreateHostObjectWithArcs(bool closed) const;
    MCObjectHandle CreateHostPolylineAppended() const;
    MCObjectHandle CreateHost3DPolygon() const;
    MCObjectHandle ReplaceHostObject(MCObjectHandle object, bool dropLast) const;
    // Works on this polyline itself, so a caller that still needs the original outline must copy
    // it first, as PolyLineOffsetSample does.
    void OffsetByHost(double distance, bool closed);
    void SetHostVertexFlags(MCObjectHandle object);
    void PlaceLoci() const;

    // ---- clean-up and direction ----
    void RemoveDuplicateVertices();
    int16_t Clean(bool duplicatesOnly);
    int16_t CleanKeepingOrientation(bool duplicatesOnly);
    bool IsClockwise() const;
    void MakeClockwise();
    // Changes this polyline. A caller holding a const outline turns a copy, as
    // IsInsideConvexPolygon does.
    void MakeCounterClockwise();
    bool IsClockwiseByArea() const;
    void MakeClockwiseByArea();
    void MakeCounterClockwiseByArea();
    void Reverse();

    // ---- start vertex and rotation ----
    void RotateForward();
    void RotateBackward();
    void RotateBackwardPoints();
    void RotateForwardIf(bool flag);
    void RotateUntilNotTwoArcs();
    bool StartsAtLowerLeft() const;
    int16_t IndexOfLowerLeft() const;
    int16_t IndexOfUpperRight() const;
    WorldPt LowerLeftPoint() const;
    void StartAtLowerLeft();
    void StartAtUpperRight();
    bool StartsAtLeftmost() const;
    WorldPt TakeLowestVertex();
    void SortFromLowerLeft();

    // ---- extents and position ----
    int16_t IndexOfMaxX() const;
    int16_t IndexOfMinX() const;
    int16_t IndexOfMaxY() const;
    int16_t IndexOfMinY() const;
    WorldPt MaxXPoint() const;
    WorldPt MinXPoint() const;
    WorldPt MaxYPoint() const;
    WorldPt MinYPoint() const;
    double GetWidth() const;
    double GetHeight() const;
    void MoveToOrigin();
    void SubtractVector(const WorldPt& v);
    void NegateX();
    void NegateY();
    void MirrorAcrossYAxis();
    void MirroredHostObject(MCObjectHandle& object);
    void ReversedHostObject(MCObjectHandle& object);
    void RotateAbout(double angle, const WorldPt& centre);
    void RotateAboutBoundsCentre(double angle);
    void Transform(const TransformMatrix& matrix);
    void RemoveClosePoints();
    VWPolyLine BoundsPolyLine() const;
    WorldRect BoundsRect() const;
    WorldPt VertexCentroid() const;
    double GetLength() const;
    bool EndsBelowStart() const;
    bool EndsAboveStart() const;
    void DropToBaseLine();

    // ---- shape queries ----
    bool HasFourCorners() const;
    bool IsParallelogram() const;
    bool IsAxisRectangle() const;
    void ResizeAxisRectangle(double height, double width);
    bool HasStraightCornerRun() const;
    double LastSegmentAngle() const;
    double LongestSegmentAngle() const;
    VWPolyLine LongestSegment() const;
    void ExtendEnds(double distance);
    bool AlignWithOutline(const VWPolyLine& outline);

    // ---- offset, splitting and outline tests ----
    void Offset(double distance);
    // The pieces are handed out as owned objects in the list, and this polyline is not changed.
    void SplitAtPoints(VWPolyLineList& out, const WorldPt& a, const WorldPt& b) const;
    bool HasSelfCrossing() const;
    bool ContainsPointByCrossings(const WorldPt& p) const;
    bool ContainsPoint(const WorldPt& p) const;
    bool ContainsPointOrOnOutline(const WorldPt& p) const;
    bool IsPointOnEdge(const WorldPt& p) const;
    bool IsPointOnOutline(const WorldPt& p) const;
    bool IsPointOnSegment(const WorldPt& p, double tolerance) const;
    bool Intersects(const VWPolyLine& other) const;
    bool HasAllVerticesIn(const VWPolyLine& other) const;
    bool IsInside(const VWPolyLine& other) const;
    bool IntersectLine(const WorldPt& a, const WorldPt& b, std::vector<WorldPt>& out) const;
    bool PointsOnSameSide(const WorldPt& p, const WorldPt& q) const;
    // The result goes to out; being const, the method leaves this polyline as it was.
    void Unite(VWPolyLine& out, const VWPolyLine& other) const;
    static void IntersectInto(VWPolyLineList& out, const VWPolyLine& first, const VWPolyLine& second);
    static void MergeObjects(VWPolyLine& out, const std::vector<MCObjectHandle>& objects);
    static void MergePolyLines(VWPolyLine& out, const std::vector<const VWPolyLine*>& polylines);
    static MCObjectHandle MergedHostObject(const std::vector<MCObjectHandle>& objects);
    int DirectionAtVertex(const WorldPt& p, const WorldPt& direction) const;
    void Segment(VWPolyLine& out, int16_t i) const;

    // ---- lead-in and lead-out of milling contours ----
    void AddLeadIn(double length, int16_t kind, bool closed, bool clockwise);
    void AddLeadOut(double leadInLength, int16_t leadInKind, double length, int16_t kind, bool closed, bool clockwise);
    static bool HasLeadIn(double length, int16_t kind);
    static bool NeedsEndMarker(double leadInLength, int16_t leadInKind, int16_t leadOutKind, bool closed);
    void AddEndMarker(double leadInLength, int16_t leadInKind, int16_t leadOutKind, bool closed);
    void StartAtStraightEdgeMiddle();
    void LeadInAlongEdge(double length);
    void LeadInStraight(double length, bool closed);
    void LeadInArcPair(double length, bool closed, bool clockwise, bool mirrored);
    void LeadInArc(double length, bool closed, bool clockwise, bool mirrored);
    void LeadOutStraight(double length, bool closed, bool hasLeadIn);
    void LeadOutArcPair(double length, bool closed, bool clockwise, bool hasLeadIn, bool mirrored);
    void LeadOutArc(double length, bool closed, bool clockwise, bool hasLeadIn, bool mirrored);

    // Gives a reference to the live list and no copy. Adding or removing vertices can invalidate
    // iterators and element references taken from it.
    const std::vector<VWPolyLineVertex>& Vertices() const { return fVertices; }

protected:
    // Derived classes can reach the list directly, and must then keep it within
    // kMaxPolyLineVertices themselves, since the check sits in the adding methods.
    std::vector<VWPolyLineVertex> fVertices;
};

// Point equality of the host: x and y nearly equal (program tolerance).
bool HostPointsEqual(const WorldPt& a, const WorldPt& b);
// Both coordinates equal within a tolerance.
bool PointsEqualWithin(const WorldPt& a, const WorldPt& b, double tolerance);
// Starting point of a line near P (see the worktop's snap lines).
void PointOnLineNear(WorldPt& out, const WorldPt& p, double slope, double intercept, double step);
