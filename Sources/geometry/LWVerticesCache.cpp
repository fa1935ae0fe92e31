/*
 * Keeps a polyline's vertices in a record, reads them back and compares them with another
 * polyline. FillFrom and Read both add through AddVertex, so each extends what is already held,
 * and a cache meant to mirror one outline has to start empty. Write and Read must keep the same
 * field order, since the record holds bare values without names.
 */
#include "geometry/LWVerticesCache.h"

#include "core/files/DebugTrace.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/VWAuxObject.h"

void LWVerticesCache::AddVertex(const WorldPt& point, double radius, int32_t type)
{
    // The base call takes the type before the radius, the reverse of this method's own order.
    AppendVertex(point, type, radius);
}

void LWVerticesCache::FillFrom(const VWPolyLine& polyline)
{
    for (int16_t i = 0; i < polyline.GetVertexCount(); ++i)
        AddVertex(polyline.GetVertexPoint(i), polyline.GetVertexRadius(i), polyline.GetVertexType(i));
}

void LWVerticesCache::Write(VWAuxObjectStreamer& streamer) const
{
    streamer.WriteShort(GetVertexCount());
    for (int16_t i = 0; i < GetVertexCount(); ++i) {
        streamer.WriteWorldPt(GetVertexPoint(i));
        streamer.WriteLong(GetVertexType(i));
        streamer.WriteReal(GetVertexRadius(i));
    }
}

void LWVerticesCache::Read(VWAuxObjectReader& reader)
{
    const int16_t count = reader.ReadShort();
    // A count the record does not hold ends at the record's end instead of adding zero vertices.
    for (int16_t i = 0; i < count && !reader.Overran(); ++i) {
        const WorldPt point = reader.ReadWorldPt();
        const int32_t type = reader.ReadLong();
        const double radius = reader.ReadReal();
        // One of the three reads may have run past the end, so the vertex is dropped whole rather
        // than added from partial data.
        if (reader.Overran())
            break;
        AddVertex(point, radius, type);
    }
}

bool LWVerticesCache::EqualsPolyLine(const VWPolyLine& polyline) const
{
    // Equal counts let the loop index both polylines with the same i.
    if (GetVertexCount() != polyline.GetVertexCount())
        return false;
    for (int16_t i = 0; i < GetVertexCount(); ++i) {
        const WorldPt p = GetVertexPoint(i), q = polyline.GetVertexPoint(i);
        if (!IsNearlyEqual(p.x, q.x) || !IsNearlyEqual(p.y, q.y) || GetVertexType(i) != polyline.GetVertexType(i) ||
            GetVertexRadius(i) != polyline.GetVertexRadius(i))
            return false;
    }
    return true;
}

bool LWVerticesCache::Equals(const LWVerticesCache& other) const
{
    if (GetVertexCount() != other.GetVertexCount())
        return false;
    for (int16_t i = 0; i < GetVertexCount(); ++i)
        if (GetVertex(i) != other.GetVertex(i))
            return false;
    return true;
}

bool LWVerticesCache::FindVertex(const WorldPt& point, int16_t& index) const
{
    bool found = false;
    for (int16_t i = 0; !found && i < GetVertexCount(); ++i) {
        found = PointsNearlyEqual(GetVertexPoint(i), point, 1e-8);
        // Set on each pass before the loop test ends the search, so a match on the second vertex
        // leaves 1.
        index = i;
    }
    return found;
}

bool LWVerticesCache::FindVertex(const WorldPt& point) const
{
    int16_t index = -1;
    return FindVertex(point, index);
}

void LWVerticesCache::Inspect() const
{
    DebugTrace("SegmentVertices::Inspect()");
    for (int16_t i = 0; i < GetVertexCount(); ++i)
        DebugTrace("%g, %g", GetVertexPoint(i).x, GetVertexPoint(i).y);
}
