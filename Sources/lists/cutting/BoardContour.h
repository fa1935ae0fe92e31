#pragma once

#include <array>
#include <cstdint>

#include "sdk/WorldGeometry.h"

// The contour of a board as the exports read it: per corner (at most eight) the corner on both main
// faces and on the plan outline, the same two corners with every edge moved in by its edge banding,
// the record's edges (0-3, its edges 1 to 4) of the two edge faces meeting there (a pair, -1 none) and
// their side codes (edge + 1, 0 none); the polygon count of each main face and the state of each of the
// record's edges (3 banded, 2 on the outline, 1 absent).
struct BoardContour {
    static constexpr int kMaxCorners = 8;
    int corners = 0;
    int outlineCorners = 0;
    std::array<WorldPt3, kMaxCorners> front{}, back{}, outline{}, cutFront{}, cutBack{};
    std::array<std::array<int16_t, 4>, kMaxCorners> codes{};
    std::array<int32_t, 2> polygonCounts{};
    std::array<int32_t, 4> sideStates{};
};
