// Conversion of VWPolyLine from and to host drawing objects.
#include "geometry/HostDocumentAccess.h"
#include "core/text/Tolerance.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"
#include "sdk/IHostDocument.h"

namespace {

// Adds to whatever the chain already holds. Only the order of reading changes with reversed; type
// and radius stay with their point.
void AppendHostVertices(VWPolyLine& p, MCObjectHandle object, bool reversed)
{
    IHostDocument& doc = GeometryHostDocument();
    const int16_t count = doc.GetVertexCount(object);
    for (int16_t k = 1; k <= count; ++k) {
        // Host indices run from 1 to count. With four vertices, reversed reading maps k = 1 to 4
        // and k = 4 to 1.
        const int16_t i = reversed ? static_cast<int16_t>(count + 1 - k) : k;
        WorldPt point(0, 0);
        int16_t type = 0;
        double radius = 0;
        doc.GetVertex(object, i, point, type, radius);
        p.AppendVertex(point, type, radius);
    }
}

void Append3DVertices(VWPolyLine& p, MCObjectHandle object, bool reversed)
{
    IHostDocument& doc = GeometryHostDocument();
    const int16_t count = doc.GetVertexCount(object);
    for (int16_t k = 1; k <= count; ++k) {
        const int16_t i = reversed ? static_cast<int16_t>(count + 1 - k) : k;
        WorldPt3 q(0, 0, 0);
        doc.Get3DVertex(object, i, q);
        // The plane is chosen for each vertex: (3, 4, 0) gives (3, 4), while (3, 0, 5) gives (3,
        // 5). For points with y = 0 both choices agree at height 0.
        p.AddVertex(IsNearlyEqual(q.z, 0) ? WorldPt(q.x, q.y) : WorldPt(q.x, q.z));
    }
}

// A polygon copy of a rectangle object: its four corners, the source kept.
MCObjectHandle PolygonCopyOfRectangle(MCObjectHandle rectangle)
{
    // The caller must delete the returned polygon; null means the corners could not be read or no
    // polygon was created.
    IHostDocument& doc = GeometryHostDocument();
    WorldPt topLeft, topRight, bottomLeft, bottomRight;
    if (!doc.GetCorners(rectangle, topLeft, topRight, bottomLeft, bottomRight))
        return nullptr;
    MCObjectHandle polygon = doc.CreatePolygon();
    if (!polygon)
        return nullptr;
    // Bottom right comes before bottom left so that the outline runs around the rectangle; the
    // order of GetCorners would cross it.
    for (const WorldPt& p : {topLeft, topRight, bottomRight, bottomLeft})
        doc.AddVertex(polygon, p, 0, 0, false);
    doc.SetClosed(polygon, true);
    return polygon;
}

// Without arcs every vertex is written with type and radius 0. Returns null if the host creates no
// object.
MCObjectHandle CreatePolyline(const VWPolyLine& p, bool closed, bool withArcs)
{
    IHostDocument& doc = GeometryHostDocument();
    MCObjectHandle h = doc.CreatePolyline();
    if (!h)
        return nullptr;
    for (int16_t i = 0; i < p.GetVertexCount(); ++i) {
        const int16_t type = withArcs ? static_cast<int16_t>(p.GetVertexType(i)) : 0;
        const double radius = withArcs ? p.GetVertexRadius(i) : 0;
        // Every vertex goes before the first: the host object holds them in reverse order.
        doc.InsertVertex(h, 1, p.GetVertexPoint(i), type, radius, false);
    }
    if (closed)
        doc.SetClosed(h, true);
    doc.ResetObject(h);
    return h;
}

} // namespace

// Appends without clearing first. 3-D objects are projected to two coordinates, and rectangles are
// read through a temporary polygon.
void VWPolyLine::AppendFromHostObject(MCObjectHandle object)
{
    IHostDocument& doc = GeometryHostDocument();
    const int16_t type = doc.GetObjectType(object);
    if (type == ObjectType::kPolygon3D || type == ObjectType::kCurve3D) {
        Append3DVertices(*this, object, false);
    } else if (type == ObjectType::kRectangle) {
        MCObjectHandle copy = PolygonCopyOfRectangle(object);
        if (!copy)
            return;
        AppendHostVertices(*this, copy, false);
        // The copy served only for reading and must not stay in the drawing.
        doc.DeleteObject(copy, true);
    } else {
        AppendHostVertices(*this, object, false);
    }
}

void VWPolyLine::AppendFromHostObjectReversed(MCObjectHandle object)
{
    const int16_t type = GeometryHostDocument().GetObjectType(object);
    if (type == ObjectType::kPolygon3D || type == ObjectType::kCurve3D)
        Append3DVertices(*this, object, true);
    else
        AppendHostVertices(*this, object, true);
}

// The result has two meanings: for anything but a 3-D polygon it is the object type and the chain
// stays unchanged; otherwise it is the number of host vertices read.
int16_t VWPolyLine::SetFromVertical3DPolygon(MCObjectHandle object)
{
    IHostDocument& doc = GeometryHostDocument();
    const int16_t type = doc.GetObjectType(object);
    if (type != ObjectType::kPolygon3D)
        return type;
    fVertices.clear();
    const int16_t count = doc.GetVertexCount(object);
    for (int16_t i = 1; i <= count; ++i) {
        WorldPt3 q(0, 0, 0);
        doc.Get3DVertex(object, i, q);
        // Takes x and z for every vertex, unlike Append3DVertices, which falls back to x and y at
        // height 0.
        AddVertex(WorldPt(q.x, q.z));
    }
    return count;
}

MCObjectHandle VWPolyLine::CreateHostObject(bool closed) const { return CreatePolyline(*this, closed, false); }

MCObjectHandle VWPolyLine::CreateHostObjectWithArcs(bool closed) const { return CreatePolyline(*this, closed, true); }

// Adds at the end, so the host holds the vertices in chain order, unlike CreateHostObject. The
// closed flag is not set.
MCObjectHandle VWPolyLine::CreateHostPolylineAppended() const
{
    IHostDocument& doc = GeometryHostDocument();
    MCObjectHandle h = doc.CreatePolyline();
    if (!h)
        return nullptr;
    for (const VWPolyLineVertex& v : fVertices)
        doc.AddVertex(h, v.point, static_cast<int16_t>(v.type), v.radius, false);
    return h;
}

// Lays the outline flat at z = 0. Vertex types and radii are lost, and the closed flag is not set.
MCObjectHandle VWPolyLine::CreateHost3DPolygon() const
{
    IHostDocument& doc = GeometryHostDocument();
    MCObjectHandle h = doc.Create3DPolygon();
    if (!h)
        return nullptr;
    for (const VWPolyLineVertex& v : fVertices)
        doc.Add3DVertex(h, WorldPt3(v.point.x, v.point.y, 0), true);
    return h;
}

// The old object is deleted before the new one exists, so the caller must go on with the returned
// handle; on null there is no replacement.
MCObjectHandle VWPolyLine::ReplaceHostObject(MCObjectHandle object, bool dropLast) const
{
    IHostDocument& doc = GeometryHostDocument();
    doc.DeleteObject(object, false);
    MCObjectHandle h = doc.CreatePolyline();
    if (!h)
        return nullptr;
    const int16_t n = GetVertexCount();
    // Walking backwards while inserting at position 1 keeps the chain order: C, then B before it,
    // then A, gives A B C.
    for (int16_t i = n - 1; i >= 0; --i)
        doc.InsertVertex(h, 1, fVertices[i].point, static_cast<int16_t>(fVertices[i].type), fVertices[i].radius, false);
    if (dropLast) {
        // Host vertices count from 1, so n is the last one. The polyline is then marked open.
        doc.DeleteVertex(h, n);
        doc.SetClosed(h, false);
    }
    return h;
}

// Lets the host compute the offset on a temporary polyline and reads the outcome back into this
// chain.
void VWPolyLine::OffsetByHost(double distance, bool closed)
{
    RemoveDuplicateVertices();
    IHostDocument& doc = GeometryHostDocument();
    MCObjectHandle h = CreateHostObjectWithArcs(closed);
    MCObjectHandle o = doc.OffsetPolygon(h, distance);
    // Stays empty if the host returns no offset object, and this chain is then emptied as well.
    VWPolyLine result;
    if (o)
        result.AppendFromHostObject(o);
    *this = result;
    if (h)
        doc.DeleteObject(h, true);
    if (o)
        doc.DeleteObject(o, true);
    // CreateHostObjectWithArcs wrote the vertices back to front; this turns the order read back
    // around once more.
    Reverse();
}

// Works on the given object alone; the vertices of this chain play no part.
void VWPolyLine::SetHostVertexFlags(MCObjectHandle object)
{
    // Positions 0 .. n - 1 address the host's vertices 1 .. n, so every vertex gets the flag.
    const VWPolyLine read(object);
    IHostDocument& doc = GeometryHostDocument();
    for (int16_t i = 0; i < read.GetVertexCount(); ++i)
        doc.SetVertexFlag(object, static_cast<int16_t>(i + 1), true);
}

void VWPolyLine::PlaceLoci() const
{
    IHostDocument& doc = GeometryHostDocument();
    for (const VWPolyLineVertex& v : fVertices)
        doc.CreateLocus2D(v.point);
}

// Replaces the caller's handle with that of a new closed polyline, or null if none is created. The
// source object is not deleted here, so a caller that still needs it must keep its old handle.
void VWPolyLine::MirroredHostObject(MCObjectHandle& object)
{
    VWPolyLine read(object);
    read.MirrorAcrossYAxis();
    object = read.CreateHostObjectWithArcs(true);
}

// Treats the handle as MirroredHostObject does: it points to a new closed polyline afterwards, and
// the source remains in the drawing.
void VWPolyLine::ReversedHostObject(MCObjectHandle& object)
{
    VWPolyLine read(object);
    read.Reverse();
    object = read.CreateHostObjectWithArcs(true);
}

void VWPolyLine::MergeObjects(VWPolyLine& out, const std::vector<MCObjectHandle>& objects)
{
    std::vector<VWPolyLine> read;
    read.reserve(objects.size());
    for (MCObjectHandle h : objects)
        read.emplace_back(h);
    // The pointers refer into read, so they are taken only after the last element is in place, and
    // read must outlive the merge.
    std::vector<const VWPolyLine*> pointers;
    for (const VWPolyLine& p : read)
        pointers.push_back(&p);
    MergePolyLines(out, pointers);
}

MCObjectHandle VWPolyLine::MergedHostObject(const std::vector<MCObjectHandle>& objects)
{
    VWPolyLine merged;
    MergeObjects(merged, objects);
    // Written without arcs, so vertex types and radii of the merged outline do not reach the host,
    // and left open.
    return merged.CreateHostObject(false);
}
