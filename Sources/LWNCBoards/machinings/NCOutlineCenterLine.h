#pragma once
// The tool path of a strip given by its four corners: the centre line from one short end to the other,
// reaching the long side where an end is slanted.

#include <vector>

#include "core/text/PlaneGeometry.h"
#include "sdk/WorldGeometry.h"

struct NCOutlineEdge {
    double length = 0;
    WorldPt start{0, 0};
    WorldPt end{0, 0};
};

// The outline's edges by length, shortest first; the lines are set only for exactly four corners and
// stay the zero line otherwise.
void NCSortOutlineEdges(const std::vector<WorldPt>& outline, SlopeLine& e0, SlopeLine& e1, SlopeLine& e2,
                        SlopeLine& e3);

// The end of the tool path at a short edge: its mid point when it is perpendicular to the long edge,
// else where the centre line meets the corner the short edge shares with the long one.
WorldPt NCCenterLineEnd(const SlopeLine& shortEdge, const SlopeLine& longEdge, const WorldPt& mid,
                        const SlopeLine& centerLine);

// Start (smaller x and y) and end (larger x and y) of the tool path; (0, 0) and (0, 0) for an outline
// of other than four corners.
void NCComputeOutlineCenterLine(const std::vector<WorldPt>& outline, WorldPt& start, WorldPt& end);
