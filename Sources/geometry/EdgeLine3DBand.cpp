// The band test of an edge line needs the board outline, which itself builds on edge lines, so it is
// compiled here, above both.

#include "bodies/EdgeLine3D.h"
#include "geometry/Extended2DPoly.h"

bool EdgeLine3D::IsPointInBand(int slot, double halfWidth, const WorldPt& point) const
{
    uint8_t a, b, c;
    const EdgeLine3D lo = OffsetAndTrim(slot, EdgeLine3D(), EdgeLine3D(), -halfWidth, nullptr, a, b, c);
    const EdgeLine3D hi = OffsetAndTrim(slot, EdgeLine3D(), EdgeLine3D(), halfWidth, nullptr, a, b, c);
    WorldPt ring[8];
    int n = 0;
    for (int i = 0; i < lo.GetPointCount(); ++i)
        ring[n++] = lo.GetPointXY(i);
    for (int i = hi.GetPointCount() - 1; i >= 0; --i)
        ring[n++] = hi.GetPointXY(i);
    Extended2DPoly outline;
    for (int i = 0; i < n; ++i)
        outline.AppendEdge(ring[i], ring[(i + 1) % n], 0);
    return outline.ContainsPoint(point);
}
