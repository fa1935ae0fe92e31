/*
 * Converts angles in degrees to radians for stateless plane helpers.
 */
#include "LWNCBoards/machinings/NCToolGeometry.h"

#include <cmath>
#include <numbers>

double NCToolAngleDepth(double width, double toolAngle)
{
    const double r = toolAngle * std::numbers::pi / 180.0;
    const double c = std::cos(r);
    // At 90 degrees the cosine comes out near 6e-17 instead of 0, so an exact zero test would let
    // the division return a huge depth.
    if (std::fabs(c) <= 1e-13)
        return 0;
    return width * std::sin(r) / c;
}

WorldPt NCRotateVector(const WorldPt& v, double angle)
{
    const double r = angle * std::numbers::pi / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    return WorldPt(v.x * c - v.y * s, v.x * s + v.y * c);
}

WorldPt NCPlaceOffset(const WorldPt& origin, const WorldPt& v, bool mirrorX, bool mirrorY)
{
    return WorldPt(mirrorX ? origin.x - v.x : origin.x + v.x, mirrorY ? origin.y - v.y : origin.y + v.y);
}
