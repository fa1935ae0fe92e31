/*
 * Implements building, editing, comparing and searching of the plane vertex list. Points from
 * other sources come in as plain corners through AddVertex, which ends in the AppendVertex that
 * enforces the vertex limit. Searches run from the first vertex and stop at the first match. Two
 * notions of equal points are in use: the program tolerance of HostPointsEqual and a fixed 1e-7 in
 * IndexOfVertexAt and what is built on it.
 */
#include "geometry/VWPolyLine.h"

#include <cmath>

#include "geometry/GPCPolygon.h"
#include "core/text/Tolerance.h"
#include "geometry/VWPolyLine3D.h"

namespace {
constexpr double kVertexTolerance = 1e-7;
}

bool HostPointsEqual(const WorldPt& a, const WorldPt& b) { return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y); }

bool PointsEqualWithin(const WorldPt& a, const WorldPt& b, double tolerance)
{
    return IsNearlyEqualWithin(a.x, b.x, tolerance) && IsNearlyEqualWithin(a.y, b.y, tolerance);
}

bool VWPolyLineVertex::operator==(const VWPolyLineVertex& other) const
{
    return HostPointsEqual(point, other.point) && radius == other.radius && type == other.type;
}

VWPolyLine::VWPolyLine(MCObjectHandle object) { AppendFromHostObject(object); }

// Null entries are skipped, so the polyline can end up shorter than the list. The vertices are
// copied and the pointers are not kept.
VWPolyLine::VWPolyLine(const std::vector<const VWPolyLineVertex*>& vertices)
{
    for (const VWPolyLineVertex* v : vertices)
        if (v)
            AppendVertex(*v);
}

VWPolyLine::VWPolyLine(const std::vector<WorldPt>& points)
{
    for (const WorldPt& p : points)
        AddVertex(p);
}

VWPolyLine::VWPolyLine(const VWPolyLine3D& polyline) { AssignFromPolyLine3D(polyline); }

// Takes contour 0 alone; further contours of the polygon are not carried over.
VWPolyLine::VWPolyLine(const GPCPolygon& polygon)
{
    GPCContour contour;
    polygon.GetContour(contour, 0);
    *this = VWPolyLine(contour);
}

// No closing vertex is added: the polyline is closed only if the contour itself repeats its first
// point.
VWPolyLine::VWPolyLine(const GPCContour& contour)
{
    const int count = contour.GetCount();
    for (int i = 0; i < count; ++i)
        AddVertex(WorldPt(contour.GetX(i), contour.GetY(i)));
}

VWPolyLine& VWPolyLine::operator=(const VWPolyLine& other)
{
    if (this != &other)
        fVertices = other.fVertices;
    return *this;
}

// Replaces the present vertices and drops z, so an upright edge becomes two vertices at one point.
void VWPolyLine::AssignFromPolyLine3D(const VWPolyLine3D& polyline)
{
    fVertices.clear();
    for (int16_t i = 0; i < polyline.GetVertexCount(); ++i) {
        const WorldPt3 p = polyline.GetVertexPoint(i);
        AddVertex(WorldPt(p.x, p.y));
    }
}

void VWPolyLine::AppendAll(const VWPolyLine& other)
{
    const std::vector<VWPolyLineVertex> copy = other.fVertices;  // other may be this polyline
    for (const VWPolyLineVertex& v : copy)
        AppendVertex(v);
}

void VWPolyLine::AddVertex(const WorldPt& p) { AppendVertex(VWPolyLineVertex(p, 0.0, 0)); }

// Both AddVertex and the overload with separate values come through here, so the limit is checked
// in one place. Without it GetVertexCount, which narrows the size to 16 bits, could turn negative.
void VWPolyLine::AppendVertex(const VWPolyLineVertex& v)
{
    if (fVertices.size() >= static_cast<size_t>(kMaxPolyLineVertices))
        return;  // the 16-bit count is full
    fVertices.push_back(v);
}

void VWPolyLine::AppendVertex(const WorldPt& p, int32_t type, double radius)
{
    AppendVertex(VWPolyLineVertex(p, radius, type));
}

// Does not pass through AppendVertex and so checks the limit itself. Each existing vertex moves up
// by one index.
void VWPolyLine::InsertVertexAtStart(const WorldPt& p, int32_t type, double radius)
{
    if (fVertices.size() >= static_cast<size_t>(kMaxPolyLineVertices))
        return;
    fVertices.insert(fVertices.begin(), VWPolyLineVertex(p, radius, type));
}

// An index out of range is ignored. Later vertices move down by one, so a loop that removes while
// counting up would skip the next one.
void VWPolyLine::RemoveVertex(int16_t i)
{
    if (i >= 0 && i < GetVertexCount())
        fVertices.erase(fVertices.begin() + i);
}

// An empty polyline gives a default vertex, a corner at (0, 0), which looks like a real one; check
// IsEmpty first where that matters.
VWPolyLineVertex VWPolyLine::RemoveLastVertex()
{
    if (fVertices.empty())
        return VWPolyLineVertex();
    VWPolyLineVertex last = fVertices.back();
    fVertices.pop_back();
    return last;
}

VWPolyLineVertex VWPolyLine::RemoveFirstVertex()
{
    if (fVertices.empty())
        return VWPolyLineVertex();
    const VWPolyLineVertex last = fVertices.back();
    fVertices.erase(fVertices.begin());
    return last;
}

// The caller provides room for GetVertexCount points; nothing here checks the size of the buffer.
int16_t VWPolyLine::CopyPoints(WorldPt* out) const
{
    const int16_t n = GetVertexCount();
    for (int16_t i = 0; i < n; ++i)
        out[i] = fVertices[i].point;
    return n;
}

bool VWPolyLine::IsClosed() const
{
    return fVertices.size() > 2 && HostPointsEqual(fVertices.back().point, fVertices.front().point);
}

// The first vertex is repeated with its type and radius. Two vertices A, B become A, B, A, which
// counts as closed. A polyline already at the vertex limit stays open.
void VWPolyLine::Close()
{
    if (!IsClosed() && !fVertices.empty())
        AppendVertex(fVertices.front());
}

// Any type other than 0 counts, so a radius vertex (type 4) is curved here but is not an arc for
// HasArcVertex.
bool VWPolyLine::HasCurvedVertex() const
{
    for (const VWPolyLineVertex& v : fVertices)
        if (v.type != 0)
            return true;
    return false;
}

bool VWPolyLine::HasArcVertex() const
{
    for (const VWPolyLineVertex& v : fVertices)
        if (v.type == 3)
            return true;
    return false;
}

void VWPolyLine::Inspect() const
{
    // The debug trace of this build discards everything.
}

// Compares position by position and looks at points alone. The same outline begun at another
// vertex is not the same, and differing types or radii go unnoticed.
bool VWPolyLine::IsSameAs(const VWPolyLine& other) const
{
    if (fVertices.size() != other.fVertices.size())
        return false;
    for (size_t i = 0; i < fVertices.size(); ++i)
        if (!HostPointsEqual(fVertices[i].point, other.fVertices[i].point))
            return false;
    return true;
}

// Order and starting vertex are of no account: A, B, C, D matches C, D, A, B.
bool VWPolyLine::HasSameVertexSet(const VWPolyLine& other) const
{
    if (fVertices.size() != other.fVertices.size())
        return false;
    for (const VWPolyLineVertex& v : fVertices)
        if (other.IndexOfVertexAt(v.point) == -1)
            return false;
    return true;
}

// A miss sets index to -1, but an empty polyline returns before touching it, so go by the return
// value.
bool VWPolyLine::FindVertex(const WorldPt& p, int16_t& index) const
{
    const int16_t n = GetVertexCount();
    if (n == 0)
        return false;
    for (int16_t i = 0; i < n; ++i) {
        if (HostPointsEqual(fVertices[i].point, p)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool VWPolyLine::HasVertex(const WorldPt& p) const
{
    int16_t index = -1;
    return FindVertex(p, index);
}

int16_t VWPolyLine::IndexOfVertexAt(const WorldPt& p) const
{
    const int16_t n = GetVertexCount();
    for (int16_t i = 0; i < n; ++i)
        if (PointsEqualWithin(fVertices[i].point, p, kVertexTolerance))
            return i;
    return -1;
}

// The index follows the search, so after a miss it holds the last vertex and not -1. For an empty
// polyline it is unchanged.
bool VWPolyLine::FindVertexAt(const WorldPt& p, int16_t& index) const
{
    const int16_t n = GetVertexCount();
    for (int16_t i = 0; i < n; ++i) {
        index = i;
        if (PointsEqualWithin(fVertices[i].point, p, kVertexTolerance))
            return true;
    }
    return false;
}

// Moves the first match only and keeps that vertex's type and radius.
bool VWPolyLine::MoveVertexAt(const WorldPt& from, const WorldPt& to)
{
    const int16_t i = IndexOfVertexAt(from);
    if (i == -1)
        return false;
    fVertices[i].point = to;
    return true;
}

int16_t VWPolyLine::IndexOfNearestVertex(const WorldPt& p) const
{
    int16_t best = -1;
    double bestDistance = 0;
    for (int16_t i = 0; i < GetVertexCount(); ++i) {
        const double d = std::hypot(fVertices[i].point.x - p.x, fVertices[i].point.y - p.y);
        // The strict comparison lets the lower index win a tie. An empty polyline gives -1.
        if (best == -1 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Splits this polyline's own vertices by whether other has a vertex there, keeping their order.
// Despite its name, otherPoints receives points of this polyline. The lists are appended to and
// not cleared; if they start empty, sharedPoints[k] is the point of vertex sharedIndices[k].
void VWPolyLine::PartitionSharedVertices(const VWPolyLine& other, std::vector<WorldPt>& sharedPoints,
                                         std::vector<int16_t>& sharedIndices, std::vector<WorldPt>& otherPoints) const
{
    for (int16_t i = 0; i < GetVertexCount(); ++i) {
        const WorldPt p = fVertices[i].point;
        if (other.HasVertexAt(p)) {
            sharedPoints.push_back(p);
            sharedIndices.push_back(i);
        } else {
            otherPoints.push_back(p);
        }
    }
}

std::vector<int16_t> VWPolyLine::SharedVertexIndices(const VWPolyLine& other) const
{
    std::vector<WorldPt> shared, unshared;
    std::vector<int16_t> indices;
    PartitionSharedVertices(other, shared, indices, unshared);
    return indices;
}

// The points are this polyline's coordinates, which may differ from those of other by up to the
// tolerance.
std::vector<WorldPt> VWPolyLine::SharedVertexPoints(const VWPolyLine& other) const
{
    std::vector<WorldPt> shared, unshared;
    std::vector<int16_t> indices;
    PartitionSharedVertices(other, shared, indices, unshared);
    return shared;
}

std::vector<WorldPt> VWPolyLine::UnsharedVertexPoints(const VWPolyLine& other) const
{
    std::vector<WorldPt> shared, unshared;
    std::vector<int16_t> indices;
    PartitionSharedVertices(other, shared, indices, unshared);
    return unshared;
}
