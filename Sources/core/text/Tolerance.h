#pragma once
// Tolerant comparison of doubles with the program-wide tolerance, and two small numeric helpers.

#include "sdk/WorldGeometry.h"

// The program-wide tolerance of IsNearlyEqual; fixed when the library is loaded.
constexpr double kNearlyEqualTolerance = 1e-13;

// Absolute comparison when either value is within t of zero, relative to the larger magnitude otherwise.
bool IsNearlyEqualWithin(const double& a, const double& b, double t);
bool IsNearlyEqual(double a, double b);
bool IsNotNearlyEqual(double a, double b);
bool IsLessOrNearlyEqual(double a, double b);
bool IsGreaterOrNearlyEqual(double a, double b);
// a below b by more than the tolerance.
bool IsClearlyLess(double a, double b);
// a above b by more than the tolerance.
bool IsClearlyGreater(double a, double b);
bool AreNearlyEqualWithin(double a, double b, const double& tolerance);
// x, then y, then z, each with IsNearlyEqualWithin.
bool ArePoints3NearlyEqual(const WorldPt3& p, const WorldPt3& q, double tolerance);
// x, then y, each with IsNearlyEqualWithin.
bool ArePointsNearlyEqual(const WorldPt& p, const WorldPt& q, double tolerance);
// x for x >= 0 (also -0.0, returned as it is), else -x.
double AbsValue(double x);
double RadiansToDegrees(double x);
