#include "bodies/FacePolygonAssembly.h"

#include <algorithm>
#include <utility>

#include "hostobjects/objects/CADObject.h"

namespace {

WorldPt3 ToHost(const WorldPt3& p) { return WorldPt3(p.x, p.z, p.y); }

}  // namespace

FacePolygonAssembly::FacePolygonAssembly() { fFrame.Reset(); }

FacePolygonAssembly::FacePolygonAssembly(const FacePolygonAssembly& other) : fCount(other.fCount)
{
    fFrame.Reset();
    std::copy(other.fEdges, other.fEdges + other.fCount, fEdges);
}

void FacePolygonAssembly::SetAppearance(const ObjectColors& colourSet, const TextureMapping* mapping,
                                        const BodyReferenceFrame* frame)
{
    fColourSet = colourSet;
    if (mapping)
        fTexture = *mapping;
    if (frame)
        fFrame = *frame;
}

int FacePolygonAssembly::AddEdge(const EdgeLine3D& edge)
{
    if (edge.IsDegenerate() || fCount >= kMaxEdges)
        return kMaxEdges;
    fEdges[fCount] = edge;
    return fCount++;
}

EdgeLine3D FacePolygonAssembly::GetEdge(int index) const
{
    return Inside(fCount, index) ? fEdges[index] : EdgeLine3D();
}

void FacePolygonAssembly::SetEdge(int index, const EdgeLine3D& edge)
{
    if (Inside(fCount, index))
        fEdges[index] = edge;
}

void FacePolygonAssembly::Clear()
{
    std::fill(fEdges, fEdges + kMaxEdges, EdgeLine3D());
    fCount = 0;
}

bool FacePolygonAssembly::FindNextEdge(int i, int& j)
{
    if (!Inside(fCount, i))
        return false;
    const WorldPt3 end = fEdges[i].GetEndPoint();
    double best = 1e50;
    bool found = false, reversed = false;
    for (int r = 0; r < fCount; ++r) {
        if (r == i)
            continue;
        double d = PointDistance(end, fEdges[r].GetStartPoint());
        if (best > d) {
            j = r;
            best = d;
            reversed = false;
            found = true;
        }
        d = PointDistance(end, fEdges[r].GetEndPoint());
        if (best > d) {
            j = r;
            best = d;
            reversed = true;
            found = true;
        }
    }
    if (found && reversed)
        fEdges[j].Reverse();
    return found;
}

void FacePolygonAssembly::SwapEdges(int i, int j)
{
    if (i != j && Inside(fCount, i) && Inside(fCount, j))
        std::swap(fEdges[i], fEdges[j]);
}

bool FacePolygonAssembly::BuildPolygon(ThreeDPoly& polygon, const TXString& className, bool reverse)
{
    for (int i = 0; i + 1 < fCount; ++i) {
        int j = i + 1;
        if (FindNextEdge(i, j))
            SwapEdges(i + 1, j);
    }
    WorldPt3 vertices[kMaxVertices];
    int n = 0;
    for (int i = 0; i < fCount; ++i)
        for (int k = 0; k + 1 < fEdges[i].GetPointCount() && n < kMaxVertices; ++k)
            vertices[n++] = ToHost(fEdges[i].GetPoint(k));
    if (reverse)
        std::reverse(vertices, vertices + n);
    for (int k = 0; k < n; ++k)
        polygon.Add3DVertex(vertices[k]);
    polygon.SetClass(className);
    polygon.SetColours(fColourSet);
    polygon.SetPolyClosed(true);
    polygon.Reset();
    polygon.ApplyTextureMapping(&fTexture, &fFrame);
    return true;
}
