// The opening symbol of a front: V-shaped lines across face 4, drawn just outside the body so that they
// show in front of it.

#include "bodies/BoxBody.h"

#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "bodies/IClassesManager.h"
#include "sdk/IHost.h"

namespace {

constexpr double kMarkOffset = 0.02;
// The class manager's class of opening triangles.
constexpr int32_t kOpeningTrianglesClass = 15;

WorldPt3 Middle(const WorldPt3& a, const WorldPt3& b)
{
    return WorldPt3((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

}  // namespace

void BoxBody::AddOpeningTriangles(int mode, CADObjectGroup& group, int openingType) const
{
    if (openingType == 0 || fEdges[0].GetSegmentCount() >= 2 || fEdges[0].IsDegenerate() || fEdges[1].IsDegenerate())
        return;
    BoxBody c = *this;
    c.InsetFace4(mode, kMarkOffset);
    const WorldPt3 s1 = c.fEdges[1].GetStartPoint(), e1 = c.fEdges[1].GetEndPoint();
    const WorldPt3 s0 = c.fEdges[0].GetStartPoint(), e0 = c.fEdges[0].GetEndPoint();

    WorldPt3 points[6];
    int n = 0;
    if (openingType == 6) {
        for (const WorldPt3& p : {s0, Middle(e1, e0), s1, e1, Middle(s0, s1), e0})
            points[n++] = p;
    } else {
        WorldPt3 a = s0, b = s1, m = Middle(e1, e0);
        if (openingType == 2) {
            a = e0;
            b = e1;
            m = Middle(s0, s1);
        } else if (openingType == 5) {
            m = e0;
        }
        for (const WorldPt3& p : {b, m, a})
            points[n++] = p;
        if (openingType == 5)
            points[n++] = e1;
    }

    ThreeDPoly polygon;
    for (int i = 0; i < n; ++i)
        polygon.Add3DVertex(WorldPt3(points[i].x, points[i].z, points[i].y));  // body y is the host's vertical
    polygon.SetPolyClosed(false);
    VWObjectHandle handle(polygon.GetHandle());
    // Without the classes manager the polyline keeps the class it was made in.
    if (const auto manager = QueryHostInterface<IClassesManager>()) {
        manager->CreateClass(kOpeningTrianglesClass);
        handle.SetClassIndex(manager->GetClass(kOpeningTrianglesClass));
        handle.SetAttributesByClass();
    }
    handle.Reset();
    group.AddHandle(polygon.GetHandle());
}
