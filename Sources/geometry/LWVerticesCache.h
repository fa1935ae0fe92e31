#pragma once
// A stored copy of a plane outline, kept in an auxiliary record so that later code can tell whether the
// outline has changed. Stored form: the vertex count (16-bit), then per vertex x, y (doubles), the vertex
// type (32-bit) and the radius (double); the enclosing record carries tag and version.

#include <cstdint>

#include "geometry/VWPolyLine.h"

class VWAuxObjectStreamer;
class VWAuxObjectReader;

class LWVerticesCache : public VWPolyLine {
public:
    LWVerticesCache() = default;
    ~LWVerticesCache() override = default;

    void AddVertex(const WorldPt& point, double radius, int32_t type);
    // Appends every vertex of the polyline; the vertices already held stay.
    void FillFrom(const VWPolyLine& polyline);
    void Write(VWAuxObjectStreamer& streamer) const;
    void Read(VWAuxObjectReader& reader);
    // Points by the host point equality, types equal, radii exactly equal.
    bool EqualsPolyLine(const VWPolyLine& polyline) const;
    bool Equals(const LWVerticesCache& other) const;
    // The first vertex within 1e-8 of the point. The index names the match on success, the last vertex
    // tested on failure, and stays as it was for an empty cache.
    bool FindVertex(const WorldPt& point, int16_t& index) const;
    bool FindVertex(const WorldPt& point) const;
    void Inspect() const;
};
