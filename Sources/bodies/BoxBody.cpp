#include "bodies/BoxBody.h"

#include <cstring>

namespace {

constexpr int kEdgeOfRing[12] = {2, 0, 3, 1, 6, 4, 7, 5, 8, 10, 11, 9};

}  // namespace

BoxBody::BoxBody() { fFrame.Reset(); }

int BoxBody::EdgeOfRingIndex(int ring) { return ring >= 0 && ring < 12 ? kEdgeOfRing[ring] : -1; }

EdgeLine3D BoxBody::GetEdgeByRingIndex(int ring) const { return GetEdgeLine(EdgeOfRingIndex(ring)); }

void BoxBody::SetEdgeByRingIndex(int ring, const EdgeLine3D& e) { SetEdgeLine(EdgeOfRingIndex(ring), e); }

void BoxBody::RoundEdgePoints()
{
    for (auto& edge : fEdges)
        edge.RoundPoints();
}

void BoxBody::ExtendBoundsByEdge(int ring, WorldPt3& minimum, WorldPt3& maximum) const
{
    const EdgeLine3D edge = GetEdgeByRingIndex(ring);
    for (int i = 0; i < edge.GetPointCount(); ++i) {
        const WorldPt3 p = edge.GetPoint(i);
        if (p.x < minimum.x) minimum.x = p.x;
        if (p.y < minimum.y) minimum.y = p.y;
        if (p.z < minimum.z) minimum.z = p.z;
        if (p.x > maximum.x) maximum.x = p.x;
        if (p.y > maximum.y) maximum.y = p.y;
        if (p.z > maximum.z) maximum.z = p.z;
    }
}

void BoxBody::UpdateBounds()
{
    WorldPt3 minimum = fEdges[0].GetStartPoint();
    WorldPt3 maximum = minimum;
    for (int ring = 0; ring < 12; ++ring)
        ExtendBoundsByEdge(ring, minimum, maximum);
    const double values[9] = {minimum.x, minimum.y, minimum.z, maximum.x, maximum.y, maximum.z,
                              maximum.x - minimum.x, maximum.y - minimum.y, maximum.z - minimum.z};
    std::memcpy(fBounds, values, sizeof fBounds);
}

int BoxBody::FaceOfFaceCode(int code)
{
    switch (code) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 6: return 5;
    default: return 4;
    }
}

int BoxBody::AppearanceSetOfFace(int face)
{
    static constexpr int kSet[6] = {4, 5, 2, 3, 0, 1};
    return face >= 0 && face < 6 ? kSet[face] : 0;
}

ObjectColors BoxBody::GetColourSetByFaceCode(int code) const
{
    return fBase.GetColourSet(AppearanceSetOfFace(FaceOfFaceCode(code)));
}

TextureMapping* BoxBody::GetTextureByFaceCode(int code)
{
    return fBase.GetTexture(AppearanceSetOfFace(FaceOfFaceCode(code)));
}

void BoxBody::SetSecondColourPair(const ObjectColors& colourSet)
{
    for (int set = 0; set < 6; ++set) {
        ObjectColors colours = fBase.GetColourSet(set);
        colours.fillFore = colourSet.fillFore;
        colours.fillBack = colourSet.fillBack;
        fBase.SetColourSet(set, colours);
    }
}

void BoxBody::SetNotch(double width, double depth, double distance, int notchFace, int referenceFace)
{
    fNotch[0] = width;
    fNotch[1] = depth;
    fNotch[2] = distance;
    fNotchFace = notchFace;
    fNotchReferenceFace = referenceFace;
}

void BoxBody::ClearNotch() { SetNotch(0, 0, 0, kNoFace, kNoFace); }

int BoxBody::GetNotchFace() const { return fNotch[0] > 0 && fNotch[1] > 0 ? fNotchFace : kNoFace; }

void BoxBody::SetClassName(const char* name)
{
    // The builders hand a body its own name again.
    if (name == fClassName)
        return;
    std::memset(fClassName, 0, sizeof fClassName);
    if (name)
        std::strncpy(fClassName, name, sizeof fClassName - 1);
}
