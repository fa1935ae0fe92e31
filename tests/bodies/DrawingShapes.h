#pragma once
// What a drawn body's group holds, read back from the headless host.

#include <ostream>
#include <vector>

#include "hostobjects/objects/CADObject.h"

// A member of the output group: a polygon with its corner count, a group with its member count, or a
// locus.
struct Shape {
    char kind;  // 'p' polygon, 'g' group, 'l' locus
    int count;
    friend bool operator==(const Shape&, const Shape&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Shape& s) { return os << s.kind << s.count; }

inline std::vector<CADObject> Members(const CADObject& group)
{
    std::vector<CADObject> out;
    for (CADObject m = group.GetFirstMember(); m.IsValid(); m = group.GetNextObject(m))
        out.push_back(m);
    return out;
}

inline std::vector<Shape> Shapes(const CADObject& group)
{
    std::vector<Shape> out;
    for (const CADObject& m : Members(group)) {
        if (m.IsGroup()) {
            out.push_back({'g', m.CountMembers()});
        } else if (m.Is3DPolygon()) {
            WorldPt3 points[64];
            out.push_back({'p', m.GetVertices(64, points)});
        } else {
            out.push_back({'l', 1});
        }
    }
    return out;
}

inline std::vector<WorldPt3> Vertices(const CADObject& object)
{
    WorldPt3 points[64];
    const int n = object.GetVertices(64, points);
    return std::vector<WorldPt3>(points, points + n);
}

// Every vertex of the group, members and their members in turn.
inline void CollectVertices(const CADObject& object, std::vector<WorldPt3>& out)
{
    if (object.IsGroup()) {
        for (const CADObject& m : Members(object))
            CollectVertices(m, out);
        return;
    }
    for (const WorldPt3& p : Vertices(object))
        out.push_back(p);
}
