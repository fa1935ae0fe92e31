/*
 * Puts a face's markers in ascending height; the sort is stable, so nearly equal heights keep
 * their appended order.
 */
#include "geometry/HoleRowPositions.h"

#include <algorithm>

#include "core/text/Tolerance.h"

void HoleRowPositions::SortMarkers()
{
    std::stable_sort(fMarkers.begin(), fMarkers.end(), [](const FittingMarker& a, const FittingMarker& b) {
        return !IsNearlyEqual(a.position.y, b.position.y) && a.position.y < b.position.y;
    });
}
