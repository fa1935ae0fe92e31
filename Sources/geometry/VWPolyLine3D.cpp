/*
 * Holds a chain of 3-D points in memory and converts it from and to host 3-D polygons through
 * GeometryHostDocument. Editing methods work on the vertex list alone; the host is asked again
 * only for direction, which needs the handle kept by the constructor that reads a host object.
 * Point equality is tolerant throughout, and closing, comparing and the shared-vertex tests all
 * rest on it. The free functions at the end read several host objects and either join their
 * outlines, when the first one touches a later one, or pick a single outline. Host vertices count
 * from 1, chain vertices from 0.
 */
#include "geometry/VWPolyLine3D.h"

#include <algorithm>
#include <cmath>

#include "geometry/HostDocumentAccess.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "geometry/VWPolyLine.h"
#include "sdk/IHostDocument.h"

namespace {

// Size of the stack array in MakeCounterClockwise and so the largest vertex count that method
// handles.
constexpr int kOrientBufferSize = 254;

// Each coordinate is compared on its own within the tolerance of IsNearlyEqual, so equal points
// need not be bitwise identical.
bool PointsEqual3(const WorldPt3& a, const WorldPt3& b)
{
    return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y) && IsNearlyEqual(a.z, b.z);
}

double Distance3(const WorldPt3& a, const WorldPt3& b)
{
    const WorldPt3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Direction of a host 3-D polygon as the host answers it: 1, -1 or 0; 0 without an object.
int16_t HostDirection(MCObjectHandle object)
{
    return object ? GeometryHostDocument().GetPolygon3DDirection(object) : 0;
}

} // namespace

bool VWPolyLine3DVertex::operator==(const VWPolyLine3DVertex& other) const { return PointsEqual3(point, other.point); }

// The one constructor that keeps the host handle; the direction methods answer for the host object
// only on chains built here.
VWPolyLine3D::VWPolyLine3D(MCObjectHandle object) : fHostObject(object)
{
    IHostDocument& doc = GeometryHostDocument();
    const int16_t n = doc.GetVertexCount(object);
    // Host vertices are numbered 1 to n, while the chain stores them at 0 to n - 1.
    for (int16_t i = 1; i <= n; ++i) {
        WorldPt3 p(0, 0, 0);
        doc.Get3DVertex(object, i, p);
        AddVertex(p);
    }
}

VWPolyLine3D::VWPolyLine3D(const VWPolyLine3D& other, bool reverse) : fVertices(other.fVertices)
{
    if (reverse)
        Reverse();
}

// A null source gives an empty chain, for which reversing does nothing.
VWPolyLine3D::VWPolyLine3D(const VWPolyLine3D* other, bool reverse)
{
    if (other)
        fVertices = other->fVertices;
    if (reverse)
        Reverse();
}

VWPolyLine3D::VWPolyLine3D(const VWPolyLine3D* other)
{
    if (other)
        fVertices = other->fVertices;
}

// Stands the 2-D outline upright: its y becomes the height z and the 3-D y is 0, so (3, 5) turns
// into (3, 0, 5).
VWPolyLine3D::VWPolyLine3D(const VWPolyLine& polyline)
{
    for (int16_t i = 0; i < polyline.GetVertexCount(); ++i) {
        const WorldPt p = polyline.GetVertexPoint(i);
        AddVertex(WorldPt3(p.x, 0, p.y));
    }
}

// Counts and indices are int16_t throughout the class, so a point beyond 32767 vertices is dropped
// without notice to the caller.
void VWPolyLine3D::AddVertex(const WorldPt3& p)
{
    if (fVertices.size() >= 32767)
        return;  // the 16-bit count is full
    fVertices.emplace_back(p);
}

void VWPolyLine3D::InsertVertex(int16_t i, const WorldPt3& p)
{
    // An index equal to the count is accepted and appends, which is why the test is > and not >=.
    if (fVertices.size() >= 32767 || i < 0 || i > GetVertexCount())
        return;
    fVertices.insert(fVertices.begin() + i, VWPolyLine3DVertex(p));
}

void VWPolyLine3D::RemoveVertex(int16_t i)
{
    if (i >= 0 && i < GetVertexCount())
        fVertices.erase(fVertices.begin() + i);
}

// Replaces the vertices only; the target keeps its own host handle. Transform and InverseTransform
// rely on this to stay tied to their host object.
void VWPolyLine3D::Assign(const VWPolyLine3D& other)
{
    if (this != &other)
        fVertices = other.fVertices;
}

bool VWPolyLine3D::operator==(const VWPolyLine3D& other) const { return fVertices == other.fVertices; }

void VWPolyLine3D::Inspect() const {}

void VWPolyLine3D::Reverse() { std::reverse(fVertices.begin(), fVertices.end()); }

// Changes the direction of travel but not the starting point: A B C D becomes A D C B.
void VWPolyLine3D::ReverseKeepingStart()
{
    if (fVertices.size() > 1)
        std::reverse(fVertices.begin() + 1, fVertices.end());
}

// Leaves chains with fewer than 3 or more than 254 vertices as they are, so callers cannot take
// the orientation for granted on long chains.
void VWPolyLine3D::MakeCounterClockwise()
{
    const int16_t n = GetVertexCount();
    if (n < 3 || n > kOrientBufferSize)
        return;  // no corner to judge, or beyond the working buffer
    WorldPt3 buffer[kOrientBufferSize];
    for (int16_t i = 0; i < n; ++i)
        buffer[i] = fVertices[i].point;
    // OrientPointRun works on a plain point array, hence the copy out of the vertex objects and
    // back.
    OrientPointRun(buffer, n, true);
    for (int16_t i = 0; i < n; ++i)
        SetVertex(i, VWPolyLine3DVertex(buffer[i]));
}

// Reverses only when the host answers -1. The answer depends on the host object and not on the
// current vertex order, so a second call would turn the chain back again. Without a handle the
// direction is 0 and nothing happens.
void VWPolyLine3D::AlignWithHostDirection()
{
    if (HostDirection(fHostObject) == -1)
        Reverse();
}

bool VWPolyLine3D::IsHostDirectionNegative() const { return HostDirection(fHostObject) == -1; }
bool VWPolyLine3D::IsHostDirectionZero() const { return HostDirection(fHostObject) == 0; }

bool VWPolyLine3D::IsClosed() const { return fVertices.size() > 2 && fVertices.back() == fVertices.front(); }

// Appends a copy of the first point unless the chain already ends there. A B becomes A B A, an
// empty chain stays empty, and a single point A becomes A A, which IsClosed still reports as open.
void VWPolyLine3D::Close()
{
    if (!IsClosed() && !fVertices.empty())
        AddVertex(fVertices.front().point);
}

// Every height is compared with the first vertex rather than with its neighbour, so small steps
// cannot add up unnoticed. An empty chain counts as horizontal.
bool VWPolyLine3D::IsHorizontal() const
{
    for (const VWPolyLine3DVertex& v : fVertices)
        if (!IsNearlyEqual(v.point.z, fVertices.front().point.z))
            return false;
    return true;
}

// False as soon as a vertex lies further left without being higher, or at the same x but lower.
// With a start at (1, 1), a vertex at (0, 1) fails the test, while (0, 2) does not. Comparisons
// are exact, z is ignored, and an empty chain passes.
bool VWPolyLine3D::StartsAtLowerLeft() const
{
    if (fVertices.empty())
        return true;
    const double x0 = fVertices[0].point.x;
    const double y0 = fVertices[0].point.y;
    for (const VWPolyLine3DVertex& v : fVertices)
        if ((v.point.x < x0 && v.point.y <= y0) || (v.point.x == x0 && v.point.y < y0))
            return false;
    return true;
}

// The <= lets the last of several equally far left vertices win. An empty chain gives a default
// point.
WorldPt3 VWPolyLine3D::GetLeftmostVertex() const
{
    if (fVertices.empty())
        return WorldPt3();
    WorldPt3 best = fVertices[0].point;
    for (const VWPolyLine3DVertex& v : fVertices)
        if (v.point.x <= best.x)
            best = v.point;
    return best;
}

// On equal x the last vertex wins because of >=: for (0,0), (4,0), (4,3), (0,3) the result is
// (4,3). The outcome therefore depends on vertex order.
WorldPt3 VWPolyLine3D::GetRightmostVertex() const
{
    if (fVertices.empty())
        return WorldPt3();
    WorldPt3 best = fVertices[0].point;
    for (const VWPolyLine3DVertex& v : fVertices)
        if (v.point.x >= best.x)
            best = v.point;
    return best;
}

// Lowest means smallest y, not z. The strict comparison keeps the first of several equal vertices.
WorldPt3 VWPolyLine3D::GetLowestVertex() const
{
    if (fVertices.empty())
        return WorldPt3();
    WorldPt3 best = fVertices[0].point;
    for (const VWPolyLine3DVertex& v : fVertices)
        if (v.point.y < best.y)
            best = v.point;
    return best;
}

// Works on a closed, oriented copy, so this chain stays unchanged and the choice among equally far
// right vertices follows the oriented order. For (0,0), (2,1), (0,3) the rightmost y is 1 and the
// vertex at y = 3 makes the result true.
bool VWPolyLine3D::HasVertexAboveRightmost() const
{
    if (fVertices.empty())
        return false;
    VWPolyLine3D copy(*this);
    copy.Close();
    copy.MakeCounterClockwise();
    const double y = copy.GetRightmostVertex().y;
    for (const VWPolyLine3DVertex& v : copy.fVertices)
        if (v.point.y > y)
            return true;
    return false;
}

// Removes the vertex it returns. A candidate replaces the current best only if none of its three
// coordinates is larger. Of (1,5,0) and (2,1,0) neither replaces the other, so the earlier one is
// taken.
WorldPt3 VWPolyLine3D::PopLowestVertex()
{
    if (fVertices.empty())
        return WorldPt3();
    WorldPt3 best = fVertices[0].point;
    int16_t bestIndex = 0;
    for (int16_t i = 1; i < GetVertexCount(); ++i) {
        const WorldPt3& p = fVertices[i].point;
        if (best.x >= p.x && best.y >= p.y && best.z >= p.z) {
            best = p;
            bestIndex = i;
        }
    }
    RemoveVertex(bestIndex);
    return best;
}

// Selection sort by repeated PopLowestVertex, quadratic in the vertex count. Points that cannot be
// ranked in all three coordinates have no fixed order by value.
void VWPolyLine3D::SortAscending()
{
    VWPolyLine3D scratch;
    // The count is taken beforehand because each pop shrinks the list; after n pops it is empty
    // and can be refilled.
    const int16_t n = GetVertexCount();
    for (int16_t i = 0; i < n; ++i)
        scratch.AddVertex(PopLowestVertex());
    for (const VWPolyLine3DVertex& v : scratch.fVertices)
        AddVertex(v.point);
}

void VWPolyLine3D::Translate(const WorldPt3& v)
{
    for (VWPolyLine3DVertex& vertex : fVertices)
        vertex.point = vertex.point + v;
}

void VWPolyLine3D::Transform(const TransformMatrix& matrix)
{
    VWPolyLine3D transformed;
    for (const VWPolyLine3DVertex& v : fVertices)
        transformed.AddVertex(matrix.TransformPoint(v.point));
    Assign(transformed);
}

// Subtracts the offset and projects the rest on the three axes. This undoes a transform only while
// the axes are perpendicular unit vectors. With offset (10,0,0) and axes (0,1,0), (-1,0,0),
// (0,0,1), the point (10,5,0) becomes (5,0,0).
void VWPolyLine3D::InverseTransform(const TransformMatrix& matrix)
{
    const WorldPt3 u = matrix.Axis(0), v = matrix.Axis(1), w = matrix.Axis(2), p = matrix.Offset();
    VWPolyLine3D transformed;
    for (const VWPolyLine3DVertex& vertex : fVertices) {
        const WorldPt3 q = vertex.point - p;
        transformed.AddVertex(WorldPt3(q.x * u.x + q.y * u.y + q.z * u.z, q.x * v.x + q.y * v.y + q.z * v.z,
                                       q.x * w.x + q.y * w.y + q.z * w.z));
    }
    Assign(transformed);
}

void VWPolyLine3D::SetHeight(double z)
{
    for (VWPolyLine3DVertex& v : fVertices)
        v.point.z = z;
}

void VWPolyLine3D::SetHeightIfHorizontal(double z)
{
    if (IsHorizontal())
        SetHeight(z);
}

void VWPolyLine3D::FlattenIfHorizontal() { SetHeightIfHorizontal(0); }

// Sums the stored edges only: a unit square of four vertices measures 3, and 4 once its first
// vertex is repeated at the end.
double VWPolyLine3D::GetLength() const
{
    double length = 0;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < fVertices.size(); ++i)
        length += Distance3(fVertices[i].point, fVertices[i + 1].point);
    return length;
}

// The limit t is compared with the squared edge length, so t = 0.01 removes edges shorter than
// 0.1. The edge from the last vertex to the first is tested too, so with a positive t a closed
// chain loses its repeated end point.
void VWPolyLine3D::RemoveShortEdges(double t)
{
    size_t i = 0;
    while (i < fVertices.size()) {
        const size_t next = i + 1 < fVertices.size() ? i + 1 : 0;
        const WorldPt3 d = fVertices[next].point - fVertices[i].point;
        // The start of the short edge goes and i stays, so the vertex that moves into its place is
        // tested next. With t = 0.01, x values 0, 0.05, 1 become 0.05, 1.
        if (d.x * d.x + d.y * d.y + d.z * d.z < t)
            fVertices.erase(fVertices.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Drops a vertex when the unit directions of its incoming and outgoing edges agree within t in x
// and y. Neighbours wrap around the ends, so the first and last vertices are judged as well. Of
// (0,0), (1,0), (2,0), (2,2) only (1,0) goes.
void VWPolyLine3D::RemoveCollinearVertices(double t)
{
    if (fVertices.size() <= 2)
        return;
    size_t i = 0;
    while (i < fVertices.size()) {
        const size_t n = fVertices.size();
        const size_t prev = i == 0 ? n - 1 : i - 1;
        const size_t next = i + 1 < n ? i + 1 : 0;
        const WorldPt3 d1 = NormalizedPoint3(fVertices[i].point - fVertices[prev].point);
        const WorldPt3 d2 = NormalizedPoint3(fVertices[next].point - fVertices[i].point);
        if (IsNearlyEqualWithin(d1.x, d2.x, t) && IsNearlyEqualWithin(d1.y, d2.y, t))
            fVertices.erase(fVertices.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void VWPolyLine3D::Clean(bool keepCollinear, double tShort, double tCollinear)
{
    // Short edges go first, because the collinear test needs edges with a usable direction.
    RemoveShortEdges(tShort);
    if (!keepCollinear)
        RemoveCollinearVertices(tCollinear);
}

// Leaves sloping chains and chains of fewer than two vertices untouched. Only the two end points
// are taken back from the 2-D copy; inner vertices keep their exact values.
void VWPolyLine3D::ExtendHorizontalEnds(double d)
{
    if (!IsHorizontal() || fVertices.size() < 2)
        return;
    VWPolyLine plan(*this);
    plan.ExtendEnds(d);
    const double z0 = fVertices[0].point.z;
    const WorldPt first = plan.GetVertexPoint(0);
    const WorldPt last = plan.GetVertexPoint(plan.GetVertexCount() - 1);
    fVertices.front().point = WorldPt3(first.x, first.y, z0);
    fVertices.back().point = WorldPt3(last.x, last.y, z0);
}

// Returns null if the host creates no object. The closed argument only sets the host's flag and
// adds no vertex, so a chain that repeats its first point writes that point twice.
MCObjectHandle VWPolyLine3D::CreateHostPolygon(bool closed) const
{
    IHostDocument& doc = GeometryHostDocument();
    MCObjectHandle h = doc.Create3DPolygon();
    if (!h)
        return nullptr;
    for (const VWPolyLine3DVertex& v : fVertices)
        doc.Add3DVertex(h, v.point, true);
    if (closed)
        doc.SetClosed(h, true);
    doc.ResetObject(h);
    return h;
}

MCObjectHandle VWPolyLine3D::CreateHostPolygonReversed(bool closed) const
{
    VWPolyLine3D reversed(*this, true);
    return reversed.CreateHostPolygon(closed);
}

void VWPolyLine3D::PlaceLociAtVertices() const
{
    IHostDocument& doc = GeometryHostDocument();
    for (const VWPolyLine3DVertex& v : fVertices)
        doc.CreateLocus3D(v.point);
}

// Linear search with the tolerance of PointsEqual3.
bool ContainsVertex(const VWPolyLine3D& polyline, const WorldPt3& p)
{
    for (int16_t i = 0; i < polyline.GetVertexCount(); ++i)
        if (PointsEqual3(polyline.GetVertexPoint(i), p))
            return true;
    return false;
}

// Compares the first polyline with each later one; a vertex shared only among later ones does not
// count. Null entries are skipped, and a null first entry gives false.
bool FirstSharesVertexWithLater(const std::vector<const VWPolyLine3D*>& polylines)
{
    if (polylines.empty() || !polylines[0])
        return false;
    for (size_t k = 1; k < polylines.size(); ++k) {
        if (!polylines[k])
            continue;
        for (int16_t i = 0; i < polylines[k]->GetVertexCount(); ++i)
            if (ContainsVertex(*polylines[0], polylines[k]->GetVertexPoint(i)))
                return true;
    }
    return false;
}

bool FirstObjectSharesVertexWithLater(const std::vector<MCObjectHandle>& objects)
{
    std::vector<VWPolyLine3D> read;
    read.reserve(objects.size());
    for (MCObjectHandle h : objects)
        read.emplace_back(h);
    // Pointers are collected once all chains are read, since a growing vector could move its
    // elements.
    std::vector<const VWPolyLine3D*> pointers;
    for (const VWPolyLine3D& p : read)
        pointers.push_back(&p);
    return FirstSharesVertexWithLater(pointers);
}

bool SharesVertexWithAnyObject(const VWPolyLine3D& polyline, const std::vector<MCObjectHandle>& objects)
{
    for (MCObjectHandle h : objects) {
        const VWPolyLine3D other(h);
        for (int16_t i = 0; i < other.GetVertexCount(); ++i)
            if (ContainsVertex(polyline, other.GetVertexPoint(i)))
                return true;
    }
    return false;
}

namespace {

// Joins the outlines one after another, each corner once and each outline in its host direction.
VWPolyLine3D ConcatenateOutlines(const std::vector<MCObjectHandle>& objects)
{
    VWPolyLine3D result;
    for (MCObjectHandle h : objects) {
        VWPolyLine3D p(h);
        // Closing before the possible reversal keeps the starting corner: A B C becomes A B C A,
        // reversed A C B A, and without the last vertex A C B. Without closing, the removal below
        // would take a real corner.
        p.Close();
        p.AlignWithHostDirection();
        if (p.GetVertexCount() > 0)
            p.RemoveVertex(p.GetVertexCount() - 1);
        for (int16_t i = 0; i < p.GetVertexCount(); ++i)
            result.AddVertex(p.GetVertexPoint(i));
    }
    result.AlignWithHostDirection();
    return result;
}

} // namespace

// Joins all outlines if the first touches a later one; otherwise returns the single outline that
// reaches furthest right.
VWPolyLine3D MergeObjectOutlinesToRightmost(const std::vector<MCObjectHandle>& objects)
{
    if (objects.empty())
        return VWPolyLine3D();
    if (FirstObjectSharesVertexWithLater(objects))
        return ConcatenateOutlines(objects);
    VWPolyLine3D first(objects[0]);
    first.Close();
    if (first.GetVertexCount() == 0)
        return VWPolyLine3D();
    double bestX = first.GetRightmostVertex().x;
    MCObjectHandle best = objects[0];
    for (MCObjectHandle h : objects) {
        VWPolyLine3D p(h);
        p.Close();
        p.AlignWithHostDirection();
        if (p.GetVertexCount() == 0)
            continue;
        const double x = p.GetRightmostVertex().x;
        // Strict, so the earlier object wins a tie: right edges at 5, 9 and 9 select the second
        // object.
        if (bestX < x) {
            bestX = x;
            best = h;
        }
    }
    // Read afresh from the host, so the result lacks the closing vertex added for the comparison.
    VWPolyLine3D chosen(best);
    chosen.AlignWithHostDirection();
    // Only the points go into the result. Returning chosen itself could carry its host handle
    // along, because the copy may be elided.
    VWPolyLine3D result;
    for (int16_t i = 0; i < chosen.GetVertexCount(); ++i)
        result.AddVertex(chosen.GetVertexPoint(i));
    return result;
}

// Without a shared vertex, returns the first outline that touches none of the excluded objects.
VWPolyLine3D MergeObjectOutlines(const std::vector<MCObjectHandle>& objects, const std::vector<MCObjectHandle>& excluded)
{
    if (objects.empty())
        return VWPolyLine3D();
    if (FirstObjectSharesVertexWithLater(objects))
        return ConcatenateOutlines(objects);
    size_t index = 0;
    // Stops at the last object without testing it. If the first two of three objects touch an
    // excluded one, the third is chosen whatever it touches.
    while (index + 1 < objects.size()) {
        const VWPolyLine3D p(objects[index]);
        if (!SharesVertexWithAnyObject(p, excluded))
            break;
        ++index;
    }
    VWPolyLine3D chosen(objects[index]);
    chosen.AlignWithHostDirection();
    VWPolyLine3D result;
    for (int16_t i = 0; i < chosen.GetVertexCount(); ++i)
        result.AddVertex(chosen.GetVertexPoint(i));
    return result;
}

// Writes the merged outline in reverse order as an open polygon; null if the host creates none.
MCObjectHandle CreateMergedHostPolygon(const std::vector<MCObjectHandle>& objects)
{
    VWPolyLine3D merged = MergeObjectOutlinesToRightmost(objects);
    merged.Reverse();
    return merged.CreateHostPolygon(false);
}
