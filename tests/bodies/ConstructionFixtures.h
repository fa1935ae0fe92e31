#pragma once
// Reading back what a board builder drew: the members of a group, their kinds and corner counts, their
// vertices in body coordinates and their colours.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "bodies/BoxBody.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"

#include "DrawingShapes.h"

namespace construction_fixtures {

using ::Shape;
using ::Members;
using ::Shapes;

// Host points (x, z, y) turned back into body points.
inline std::vector<WorldPt3> BodyVertices(const CADObject& object)
{
    WorldPt3 points[64];
    const int n = object.GetVertices(64, points);
    std::vector<WorldPt3> out;
    for (int i = 0; i < n; ++i)
        out.push_back(WorldPt3(points[i].x, points[i].z, points[i].y));
    return out;
}

inline bool Near(const WorldPt3& a, const WorldPt3& b, double tolerance = 1e-9)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

inline ::testing::AssertionResult SamePoints(const std::vector<WorldPt3>& got, const std::vector<WorldPt3>& want)
{
    bool same = got.size() == want.size();
    for (size_t i = 0; same && i < got.size(); ++i)
        same = Near(got[i], want[i]);
    if (same)
        return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << "got";
    for (const WorldPt3& p : got)
        text << " (" << p.x << "," << p.y << "," << p.z << ")";
    text << " want";
    for (const WorldPt3& p : want)
        text << " (" << p.x << "," << p.y << "," << p.z << ")";
    return ::testing::AssertionFailure() << text.str();
}

// The pen colour that tells the appearance set a surface was drawn with (10 + set, see Colour()).
inline int PenOf(const CADObject& surface)
{
    ObjectColors colours;
    Host().Document().GetColors(surface.GetHandle(), colours);
    return colours.penFore;
}

// Colour set s gets pen 10 + s.
inline void Colour(BoxBody& b)
{
    BoxBodyBase base;
    for (int set = 0; set < 6; ++set)
        base.SetColourSet(set, ObjectColors{uint16_t(10 + set), 0, uint16_t(20 + set), 0});
    b.SetAppearance(base);
}

// Whether the drawing holds no value that is not finite in any polygon of the group, recursively.
inline bool AllFinite(const CADObject& group)
{
    for (const CADObject& m : Members(group)) {
        if (m.IsGroup()) {
            if (!AllFinite(m))
                return false;
        } else {
            for (const WorldPt3& p : BodyVertices(m))
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                    return false;
        }
    }
    return true;
}

}  // namespace construction_fixtures

using namespace construction_fixtures;
