#pragma once
// Vector steps and polygon makers shared by the board construction builders. Internal to the kernel.

#include <cmath>

#include "bodies/BoxBody.h"
#include "hostobjects/objects/CADObject.h"

namespace board_kit {

// Below this a divisor moves nothing: no NaN or infinity reaches the host.
constexpr double kTinyDivisor = 1e-13;

inline WorldPt3 Scale(const WorldPt3& v, double k) { return WorldPt3(v.x * k, v.y * k, v.z * k); }
inline double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b)
{
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
// A zero vector stays zero.
inline WorldPt3 Unit(const WorldPt3& v)
{
    const double l = std::sqrt(Dot(v, v));
    return l > 0 && std::isfinite(l) ? Scale(v, 1 / l) : WorldPt3(0, 0, 0);
}
// n / d, or 0 when d is within kTinyDivisor of zero.
inline double Ratio(double n, double d) { return std::fabs(d) < kTinyDivisor ? 0 : n / d; }
inline WorldPt3 ToHost(const WorldPt3& p) { return WorldPt3(p.x, p.z, p.y); }

// The colours and texture of one face of a body and the frame they are laid with.
struct Look {
    ObjectColors colours;
    TextureMapping* texture;
    BodyReferenceFrame* frame;
};

inline Look LookOf(BoxBody& body, int face, BodyReferenceFrame* frame)
{
    const int set = BoxBody::AppearanceSetOfFace(face);
    return {body.GetAppearance().GetColourSet(set), body.GetAppearance().GetTexture(set), frame};
}

inline CADObjectGroup NewGroup(const TXString& className)
{
    CADObjectGroup group;
    group.SetClass(className);
    return group;
}

// A collapsed quad adds nothing.
inline void AddQuad(CADObjectGroup& group, const Look& look, const TXString& className, const WorldPt3& p1,
                    const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4)
{
    ThreeDPoly quad(ToHost(p1), ToHost(p2), ToHost(p3), ToHost(p4), look.colours, look.texture, look.frame);
    group.AddObjectEx(quad, false, className);
}

inline void AddHexagon(CADObjectGroup& group, const Look& look, const TXString& className, const WorldPt3& p1,
                       const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4, const WorldPt3& p5,
                       const WorldPt3& p6)
{
    ThreeDPoly hexagon(ToHost(p1), ToHost(p2), ToHost(p3), ToHost(p4), ToHost(p5), ToHost(p6), look.colours,
                       look.texture, look.frame);
    group.AddObjectEx(hexagon, false, className);
}

// A closed polygon through the points as they fall.
inline void AddPolygon(CADObjectGroup& group, const Look& look, const TXString& className, const WorldPt3* points,
                       int count)
{
    ThreeDPoly polygon;
    for (int i = 0; i < count; ++i)
        polygon.Add3DVertex(ToHost(points[i]));
    polygon.SetPolyClosed(true);
    polygon.SetColours(look.colours);
    polygon.ApplyTextureMapping(look.texture, look.frame);
    group.AddObjectEx(polygon, false, className);
}

}  // namespace board_kit
