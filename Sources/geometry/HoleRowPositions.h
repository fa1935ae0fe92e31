#pragma once
// The position list of one board face: markers of the fittings placed against it (connectors, fixed
// boards, mounting plates, dowel and shelf-stud rows), which the face's hole row leaves free.

#include <vector>

#include "geometry/HoleRowBuilder.h"

// Kinds: 3 connector, 6 board end, 9 mounting plate, 11 dowel or shelf-stud row, 12 a fitting's hole
// (HoleRowBlocker::kFittingHole). The column flag
// (ignoreExtent) 0 also covers every point whose first coordinate lies between left and right.
using FittingMarker = HoleRowBlocker;

class HoleRowPositions {
public:
    static constexpr int32_t kConnector = 3;
    static constexpr int32_t kBoardEnd = HoleRowBlocker::kBoardBand;
    static constexpr int32_t kMountingPlate = 9;
    static constexpr int32_t kDowelRow = 11;
    static constexpr int32_t kFittingHole = HoleRowBlocker::kFittingHole;

    void Append(const FittingMarker& marker) { fMarkers.push_back(marker); }
    // By the y of the positions; nearly equal heights compare equal.
    void SortMarkers();
    void Clear() { fMarkers.clear(); }
    int Count() const { return int(fMarkers.size()); }
    const std::vector<FittingMarker>& GetMarkers() const { return fMarkers; }

private:
    std::vector<FittingMarker> fMarkers;
};
