/*
 * Turns away an empty rectangle, then compares all four bounds as nearly equal, so a point a
 * rounding error outside an edge still counts.
 */
#include "geometry/RectContainsTolerant.h"

#include "core/text/Tolerance.h"

bool RectContainsTolerant(const WorldRect& rect, const WorldPt& p)
{
    if (rect.IsEmpty())
        return false;
    return IsLessOrNearlyEqual(rect.left, p.x) && IsLessOrNearlyEqual(p.x, rect.right) &&
           IsLessOrNearlyEqual(rect.bottom, p.y) && IsLessOrNearlyEqual(p.y, rect.top);
}
