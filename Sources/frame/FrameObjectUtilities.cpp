/*
 * These helpers read and measure document objects for the frame code. The symbol searches walk a
 * container's member list through the host document and hand back a handle or a point. The
 * measuring functions share one routine that cancels the turn of the enclosing containers by
 * changing the object's matrix for a moment, reading its bounds and putting the matrix back. They
 * therefore write to the document object even though it comes in as a const handle. The remaining
 * helpers keep non-finite numbers out of moves and outlines.
 */
#include "frame/FrameObjectUtilities.h"

#include <cmath>

#include "hostobjects/records/KindNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

bool IsPathKind(const VWObjectHandle& object)
{
    switch (object.GetType()) {
    case 3: case 5: case 13: case 21: case 25: case 111:
        return true;
    default:
        return false;
    }
}

VWObjectHandle FindFirstDrawable(const VWObjectHandle& container)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container.GetHandle()); m; m = doc.NextObject(m)) {
        const VWObjectHandle member(m);
        const int16_t type = member.GetType();
        // A member of type 0 ends the walk, so members after it are not looked at.
        if (type == 0)
            break;
        if (IsPathKind(member))
            return member;
        if (type == ObjectType::kGroup)
            return FindFirstDrawable(member);
    }
    return VWObjectHandle();
}

bool FindInsertionLocus(const VWObjectHandle& symbol, int16_t kind, WorldPt& at)
{
    // On a false return the caller's point keeps its old value.
    if (!symbol.IsSet())
        return false;
    IHostDocument& doc = Host().Document();
    const TXStringArray names = GetInsertionPointNames(kind);
    for (MCObjectHandle m = doc.FirstMember(symbol.GetHandle()); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if ((type != ObjectType::kLocus2D && type != ObjectType::kLocus3D) || names.Find(doc.GetObjectName(m)) < 0)
            continue;
        WorldPt3 p;
        // A 3-D locus gives its x and y and loses its z; if its position cannot be read, the 2-D
        // location stands in.
        at = type == ObjectType::kLocus3D && doc.GetLocus3D(m, p) ? WorldPt(p.x, p.y) : doc.GetLocation2D(m);
        return true;
    }
    return false;
}

namespace {

// The object's 3-D bounds with its containers' matrices composed (their turn alone without the offset) taken
// back before they apply.
WorldCube BoundsUndoingContainers(const VWObjectHandle& object, bool withOffset)
{
    // The chain runs from the nearest parent outwards and stops at the layer, whose own matrix is
    // left out.
    TransformMatrix containers;
    for (VWObjectHandle p = object.GetParent(); p.IsSet() && p.GetType() != ObjectType::kLayer; p = p.GetParent())
        containers = containers.Then(p.GetMatrix());
    if (!withOffset)
        containers.SetOffset(WorldPt3(0, 0, 0));
    if (!object.IsSet() || containers.IsIdentity())
        return object.Get3DBounds();
    const TransformMatrix placement = object.GetMatrix();
    // The inverse comes after the placement, so it meets the containers' matrices and cancels
    // them. With the offset cleared only the turn cancels, and the box stays shifted by the
    // containers' offset.
    object.SetMatrix(placement.Then(containers.Inverse()));
    const WorldCube c = object.Get3DBounds();
    // The placement must go back before returning, or the object would stay moved in the document.
    object.SetMatrix(placement);
    return c;
}

}  // namespace

WorldCube FrameBounds(const VWObjectHandle& object) { return BoundsUndoingContainers(object, false); }

WorldCube ContainerBounds(const VWObjectHandle& object) { return BoundsUndoingContainers(object, true); }

WorldPt3 Sizes3D(const VWObjectHandle& object)
{
    const WorldCube c = FrameBounds(object);
    return c.IsEmpty() ? WorldPt3(0, 0, 0) : WorldPt3(c.maxX - c.minX, c.maxY - c.minY, c.maxZ - c.minZ);
}

bool MeasurePart(const VWObjectHandle& part, WorldPt3& sizes, bool& free)
{
    if (!part.IsSet())
        return false;
    // In the part's own axes: a member turned along a sloped edge keeps its section and length.
    const TransformMatrix placement = part.GetMatrix();
    const bool placed = !placement.IsIdentity();
    if (placed)
        part.SetMatrix(TransformMatrix());
    // FrameBounds may set the matrix too, but it puts back the identity set here, so the real
    // placement is still to be restored below.
    const WorldCube c = FrameBounds(part);
    if (placed)
        part.SetMatrix(placement);
    free = !c.IsEmpty();
    if (free) {
        sizes = WorldPt3(c.maxX - c.minX, c.maxY - c.minY, c.maxZ - c.minZ);
        return true;
    }
    const WorldRect r = part.Get2DBounds();
    sizes = WorldPt3(r.Width(), r.Height(), 0);
    return true;
}

void MoveByFinite(const VWObjectHandle& object, const WorldPt3& v)
{
    // One non-finite component drops the whole move, so callers can pass computed offsets
    // unchecked.
    if (object.IsSet() && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
        object.Move3D(v.x, v.y, v.z);
}

bool IsFiniteOutline(const VWPolyLine& outline)
{
    // An outline without vertices passes, so a caller that needs points must check the count as
    // well.
    for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
        if (!std::isfinite(outline.GetVertexPoint(i).x) || !std::isfinite(outline.GetVertexPoint(i).y))
            return false;
    return true;
}

TXString LastNonEmptyProfileName(const std::vector<EdgeProfile>& profiles)
{
    TXString name;
    for (const EdgeProfile& e : profiles)
        if (!e.name.IsEmpty())
            name = e.name;
    return name;
}
