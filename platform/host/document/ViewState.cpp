// The headless drawing: the group attached to a plug-in object, the working plane and rectangle conversion.
#include "host/document/HostDrawing.h"

namespace hostdoc {

MCObjectHandle HostDrawing::GetAttachedGroup(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kPluginObject)
        return nullptr;
    for (uint32_t a = x->firstAux; a; a = fData->objects[a].next)
        if (fData->objects[a].type == ObjectType::kGroup)
            return HandleOf(a);
    return nullptr;
}

bool HostDrawing::AttachGroup(MCObjectHandle h, MCObjectHandle group)
{
    const Object* x = Get(h);
    const Object* g = Get(group);
    if (!x || !g || x->type != ObjectType::kPluginObject || g->type != ObjectType::kGroup)
        return false;
    // One attached group per object: the one it replaces goes.
    const MCObjectHandle before = GetAttachedGroup(h);
    if (before && before != group)
        DeleteObject(before, false);
    return AttachAux(group, h);
}

bool HostDrawing::GetPlaneState(WorldPt3 points[4])
{
    for (int i = 0; i < 4; ++i)
        points[i] = fPlane[i];
    return true;
}

void HostDrawing::SetPlaneOrigin(const WorldPt3& p) { fPlane[0] = p; }

void HostDrawing::SetPlanePoints(const WorldPt3& second, const WorldPt3& third, const WorldPt3& fourth)
{
    fPlane[1] = second;
    fPlane[2] = third;
    fPlane[3] = fourth;
}

MCObjectHandle HostDrawing::ConvertRectangleToPolygon(MCObjectHandle h, bool deleteSource)
{
    const uint32_t s = SlotOf(h);
    if (!s || fData->objects[s].type != ObjectType::kRectangle)
        return nullptr;
    const Object rect = fData->objects[s];
    const uint32_t p = SlotOf(CreatePolygon());
    if (!p)
        return nullptr;
    Object& poly = fData->objects[p];
    poly.classIndex = rect.classIndex;
    poly.colors = rect.colors;
    poly.fill = rect.fill;
    poly.closed = true;
    // Corners in the rectangle's own coordinates: top left, top right, bottom right, bottom left.
    const double xs[4] = {rect.a[1], rect.a[3], rect.a[3], rect.a[1]};
    const double ys[4] = {rect.a[0], rect.a[0], rect.a[2], rect.a[2]};
    for (int i = 0; i < 4; ++i) {
        const WorldPt c = rect.matrix.TransformPoint(WorldPt(xs[i], ys[i]));
        poly.verts.push_back(Vertex{c.x, c.y, 0, 0, 0});
    }
    // Beside the rectangle, not in the container under construction.
    if (rect.parent) {
        Unlink(p);
        InsertMemberBefore(rect.parent, p, rect.next);
    }
    if (deleteSource)
        DeleteObject(h, false);
    return HandleOf(p);
}

}  // namespace hostdoc
