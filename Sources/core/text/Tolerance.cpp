/*
 * Compares doubles with a tolerance; the named comparisons and the point comparisons all rest on
 * IsNearlyEqualWithin. The ordering functions combine a plain < or > with that test, so nearly
 * equal values count as neither clearly less nor clearly greater.
 */
#include "core/text/Tolerance.h"

#include <algorithm>

bool IsNearlyEqualWithin(const double& a, const double& b, double t)
{
    const double absA = AbsValue(a);
    const double absB = AbsValue(b);
    const double d = AbsValue(a - b);
    // Near zero a relative bound would shrink to almost nothing, so t is used as it is. With t =
    // 0.001, 0 and 0.002 differ, while 1000 and 1000.5 are equal because the bound is 1.0005.
    if (absA <= t || absB <= t)
        return d <= t;
    return d <= t * std::max(absA, absB);
}

bool IsNearlyEqual(double a, double b) { return IsNearlyEqualWithin(a, b, kNearlyEqualTolerance); }
bool IsNotNearlyEqual(double a, double b) { return !IsNearlyEqual(a, b); }
bool IsLessOrNearlyEqual(double a, double b) { return a < b || IsNearlyEqual(a, b); }
bool IsGreaterOrNearlyEqual(double a, double b) { return a > b || IsNearlyEqual(a, b); }
bool IsClearlyLess(double a, double b) { return a < b && !IsNearlyEqual(a, b); }
bool IsClearlyGreater(double a, double b) { return a > b && !IsNearlyEqual(a, b); }
bool AreNearlyEqualWithin(double a, double b, const double& tolerance) { return IsNearlyEqualWithin(a, b, tolerance); }

bool ArePoints3NearlyEqual(const WorldPt3& p, const WorldPt3& q, double tolerance)
{
    return IsNearlyEqualWithin(p.x, q.x, tolerance) && IsNearlyEqualWithin(p.y, q.y, tolerance) &&
           IsNearlyEqualWithin(p.z, q.z, tolerance);
}

bool ArePointsNearlyEqual(const WorldPt& p, const WorldPt& q, double tolerance)
{
    return IsNearlyEqualWithin(p.x, q.x, tolerance) && IsNearlyEqualWithin(p.y, q.y, tolerance);
}

double AbsValue(double x)
{
    // -0.0 >= 0 holds, so -0.0 comes back unchanged.
    return x >= 0 ? x : -x;
}

// The factor is 180 / pi.
double RadiansToDegrees(double x) { return x * 57.29577951308232; }
