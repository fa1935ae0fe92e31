/*
 * Reduces a four-cornered strip to its centre line. The edges are sorted by length, the mid points
 * of the two shortest give the line, and the longest edge decides how far each end reaches. For
 * corners (0, 0), (600, 0), (600, 20) and (0, 20) the path runs from (0, 10) to (600, 10).
 */
#include "LWNCBoards/machinings/NCOutlineCenterLine.h"

#include <algorithm>
#include <utility>

#include "core/text/Tolerance.h"

namespace {

bool SamePoint(const WorldPt& p, const WorldPt& q) { return IsNearlyEqual(p.x, q.x) && IsNearlyEqual(p.y, q.y); }

}  // namespace

void NCSortOutlineEdges(const std::vector<WorldPt>& outline, SlopeLine& e0, SlopeLine& e1, SlopeLine& e2,
                        SlopeLine& e3)
{
    const size_t n = outline.size();
    if (n == 0)
        return;
    std::vector<NCOutlineEdge> edges;
    edges.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const WorldPt& p = outline[i];
        // The modulo joins the last corner to the first, so the outline is given without repeating
        // its first corner.
        const WorldPt& q = outline[(i + 1) % n];
        edges.push_back({PointDistance(p, q), p, q});
    }
    // Stable, so edges of equal length keep their order round the outline and the same outline
    // gives the same e0 to e3.
    std::stable_sort(edges.begin(), edges.end(),
                     [](const NCOutlineEdge& a, const NCOutlineEdge& b) { return a.length < b.length; });
    if (n != 4)
        return;
    e0.Set(edges[0].start, edges[0].end);
    e1.Set(edges[1].start, edges[1].end);
    e2.Set(edges[2].start, edges[2].end);
    e3.Set(edges[3].start, edges[3].end);
}

WorldPt NCCenterLineEnd(const SlopeLine& shortEdge, const SlopeLine& longEdge, const WorldPt& mid,
                        const SlopeLine& centerLine)
{
    if (shortEdge.IsPerpendicularTo(longEdge))
        return mid;
    const WorldPt corner = SamePoint(shortEdge.start, longEdge.start) || SamePoint(shortEdge.start, longEdge.end)
                               ? shortEdge.start
                               : shortEdge.end;
    if (!IsNearlyEqual(centerLine.slope, 0))
        return WorldPt(corner.x, centerLine.slope * corner.x + centerLine.intercept);
    if (centerLine.vertical)
        return WorldPt(mid.x, corner.y);
    // With a long edge from (0, 0) to (600, 0) and a slanted end from (600, 0) to (580, 20), the
    // mid point is (590, 10) and the path is carried on to (600, 10).
    return WorldPt(corner.x, mid.y);
}

void NCComputeOutlineCenterLine(const std::vector<WorldPt>& outline, WorldPt& start, WorldPt& end)
{
    SlopeLine e0, e1, e2, e3;
    NCSortOutlineEdges(outline, e0, e1, e2, e3);
    const WorldPt m0 = MidPoint(e0.start, e0.end);
    const WorldPt m1 = MidPoint(e1.start, e1.end);
    const SlopeLine center(m0, m1);
    start = NCCenterLineEnd(e0, e3, m0, center);
    end = NCCenterLineEnd(e1, e3, m1, center);
    const double e3Length = PointDistance(e3.start, e3.end);
    const double e2Length = PointDistance(e2.start, e2.end);
    // The corners (0, 0), (600, 0), (620, 20) and (20, 20) show why: each long edge alone gives a
    // path of 600, but the right end taken from the upper edge and the left end from the lower one
    // give 620.
    if (e3Length == e2Length) {
        // Two long edges of one length: the ends measured on either that lie farthest apart.
        const WorldPt s2 = NCCenterLineEnd(e0, e2, m0, center);
        const WorldPt t2 = NCCenterLineEnd(e1, e2, m1, center);
        const std::pair<WorldPt, WorldPt> pairs[] = {{start, end}, {s2, end}, {start, t2}, {s2, t2}};
        size_t best = 0;
        double bestDistance = PointDistance(start, end);
        for (size_t i = 1; i < 4; ++i) {
            const double d = PointDistance(pairs[i].first, pairs[i].second);
            if (d > bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        start = pairs[best].first;
        end = pairs[best].second;
    }
    if (end.x < start.x)
        std::swap(start.x, end.x);
    if (end.y < start.y)
        std::swap(start.y, end.y);
}
