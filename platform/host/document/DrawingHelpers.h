// File-local helpers of HostDrawing.cpp shared by its parts.
#pragma once

#include "host/document/HostDrawing.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "gpc/gpc.h"
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

namespace hostdoc {

constexpr size_t kNameMax = 255;

enum NotifyKind { kNotifyCreate, kNotifyDuplicate, kNotifyChange, kNotifyDelete };

inline bool HasVertices(int16_t t)
{
    return t == ObjectType::kPolygon || t == ObjectType::kPolyline || t == ObjectType::kPolygon3D;
}

// A minus B for boxes: exact when B cuts A off at one end along one axis, else A's bounds.
// Only boxes turned by quarter turns are cut exactly; a cut at another angle leaves the extent as it is.
inline bool IsAxisAligned(const TransformMatrix& m)
{
    for (int i = 0; i < 9; ++i) {
        const double v = std::fabs(m.v[size_t(i)]);
        if (v > 1e-9 && std::fabs(v - 1) > 1e-9)
            return false;
    }
    return true;
}

inline WorldCube SubtractBoxes(const WorldCube& a, const WorldCube& b)
{
    constexpr double kFlushTolerance = 1e-9;
    if (a.IsEmpty() || b.IsEmpty())
        return a;
    double amin[3] = {a.minX, a.minY, a.minZ}, amax[3] = {a.maxX, a.maxY, a.maxZ};
    const double bmin[3] = {b.minX, b.minY, b.minZ}, bmax[3] = {b.maxX, b.maxY, b.maxZ};
    bool covers[3];
    for (int k = 0; k < 3; ++k) {
        if (bmax[k] <= amin[k] || bmin[k] >= amax[k])
            return a;  // no overlap with volume
        // A cutter placed through a turn and back lies a rounding off the face it is flush with.
        covers[k] = bmin[k] <= amin[k] + kFlushTolerance && bmax[k] >= amax[k] - kFlushTolerance;
    }
    if (covers[0] && covers[1] && covers[2])
        return WorldCube();
    for (int k = 0; k < 3; ++k) {
        if (!covers[(k + 1) % 3] || !covers[(k + 2) % 3] || covers[k])
            continue;
        if (bmin[k] <= amin[k])
            amin[k] = bmax[k];
        else if (bmax[k] >= amax[k])
            amax[k] = bmin[k];
        break;
    }
    WorldCube r;
    r.minX = amin[0]; r.minY = amin[1]; r.minZ = amin[2];
    r.maxX = amax[0]; r.maxY = amax[1]; r.maxZ = amax[2];
    return r;
}

inline WorldCube IntersectBoxes(const WorldCube& a, const WorldCube& b)
{
    WorldCube r;
    if (a.IsEmpty() || b.IsEmpty())
        return r;
    r.minX = std::max(a.minX, b.minX); r.maxX = std::min(a.maxX, b.maxX);
    r.minY = std::max(a.minY, b.minY); r.maxY = std::min(a.maxY, b.maxY);
    r.minZ = std::max(a.minZ, b.minZ); r.maxZ = std::min(a.maxZ, b.maxZ);
    if (r.IsEmpty() || r.minX == r.maxX || r.minY == r.maxY || r.minZ == r.maxZ)
        return WorldCube();
    return r;
}

inline bool IsSweepObject(const DrawingData& d, uint32_t slot)
{
    const auto& o = d.objects;
    if (!slot || slot >= o.size() || !o[slot].alive || o[slot].type != ObjectType::kPluginObject)
        return false;
    for (uint32_t s = o[slot].firstAux; s; s = o[s].next)
        if (o[s].type == ObjectType::kRecord && o[s].ref && o[o[s].ref].alive && o[o[s].ref].cold().parametric)
            return o[o[s].ref].name == kExtrudeAlongPathType;
    return false;
}

inline void SetBox(Object& x, const WorldRect& r)
{
    x.a[0] = std::max(r.top, r.bottom);
    x.a[1] = std::min(r.left, r.right);
    x.a[2] = std::min(r.top, r.bottom);
    x.a[3] = std::max(r.left, r.right);
}

}  // namespace hostdoc
