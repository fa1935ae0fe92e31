#pragma once
// Plan outlines of cabinets and their front nodes for tests, as the front tree's cuts leave them.

#include <cstdint>
#include <vector>

#include "geometry/Extended2DPoly.h"

// A plan outline through the points, edge i from point i to the next with side code c[i]: inward normals on
// the ordered ring, then the sides aligned.
inline Extended2DPoly PlanOutline(const std::vector<WorldPt>& p, const std::vector<int32_t>& c, double width = 600,
                                  double depth = 560)
{
    Extended2DPoly o;
    o.SetKind(0);
    for (size_t i = 0; i < p.size(); ++i)
        o.AppendEdge(p[i], p[(i + 1) % p.size()], c[i]);
    o.SetXRange(0, width);
    o.SetYRange(0, 200);
    o.SetZRange(0, depth);
    o.OrderEdges();
    o.ComputeEdgeNormals();
    o.Normalize(true);
    return o;
}
