#include "hostobjects/pio/PIOParameters.h"

#include <vector>

#include "core/text/Tolerance.h"
#include "hostobjects/pio/LWBasePIO.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

// The path's vertices as 3-D points, read as the 3-D polyline reads them (unreadable ones at the origin).
std::vector<WorldPt3> PathVertices(const VWObjectHandle& object)
{
    std::vector<WorldPt3> points;
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(object.GetHandle());
    if (!path)
        return points;
    IHostDocument& doc = Host().Document();
    const int16_t n = doc.GetVertexCount(path);
    for (int16_t i = 1; i <= n; ++i) {
        WorldPt3 p(0, 0, 0);
        doc.Get3DVertex(path, i, p);
        points.push_back(p);
    }
    return points;
}

constexpr int kMaxStoredPathPoint = 99;

TXString ParameterCopyName(const TXString& field) { return "LWParameter " + field; }

}  // namespace

TXString PIOPathPoints::PathPointName(int index) { return TXString::Formatted("LWPolyPoint%d", index); }

void PIOPathPoints::SavePathPoints() const
{
    const std::vector<WorldPt3> points = PathVertices(fObject);
    for (size_t i = 0; i < points.size(); ++i) {
        PIOWorldPt3Parameter record(PathPointName(int(i)), points[i]);
        record.Save(fObject);
    }
    // The points of a longer path before go: they would stand for points the path no longer has.
    for (int i = int(points.size()); i <= kMaxStoredPathPoint; ++i) {
        PIOWorldPt3Parameter record(PathPointName(i));
        if (!record.Find(fObject).IsSet())
            break;
        record.RemoveFrom(fObject);
    }
}

bool PIOPathPoints::PathPointsChanged() const
{
    const std::vector<WorldPt3> points = PathVertices(fObject);
    // Points kept before the first vertex was kept too compare from the second one, as they were written.
    const size_t first = PIOWorldPt3Parameter(PathPointName(0)).Find(fObject).IsSet() ? 0 : 1;
    for (size_t i = first; i < points.size(); ++i) {
        // A missing record stays unset, which no real vertex equals.
        PIOWorldPt3Parameter record(PathPointName(int(i)));
        record.Load(fObject);
        const WorldPt3 stored = record.GetPoint();
        if (!IsNearlyEqual(stored.x, points[i].x) || !IsNearlyEqual(stored.y, points[i].y) ||
            !IsNearlyEqual(stored.z, points[i].z))
            return true;
    }
    // A point kept beyond the path's end: the path lost points.
    return !points.empty() && PIOWorldPt3Parameter(PathPointName(int(points.size()))).Find(fObject).IsSet();
}

bool PIOPathPoints::HasPathPoints() const
{
    for (int i = 1; i <= kMaxStoredPathPoint; ++i)
        if (PIOWorldPt3Parameter(PathPointName(i)).Find(fObject).IsSet())
            return true;
    return false;
}

void CachePluginParameters(const VWObjectHandle& object)
{
    const LWBasePIO pio(object);
    for (int16_t i = 1; i <= pio.GetFieldCount(); ++i) {
        PIOStringParameter copy(ParameterCopyName(pio.GetFieldName(i)), pio.GetFieldStringValue(i));
        copy.Save(object);
    }
}

TXString FindChangedPluginParameter(const VWObjectHandle& object)
{
    const LWBasePIO pio(object);
    for (int16_t i = 1; i <= pio.GetFieldCount(); ++i) {
        const TXString name = pio.GetFieldName(i);
        PIOStringParameter copy(ParameterCopyName(name));
        if (!copy.Find(object).IsSet())
            return name;
        copy.Load(object);
        if (copy.fValue != pio.GetFieldStringValue(i))
            return name;
    }
    return {};
}
