/*
 * Stateless helpers that work on their arguments alone; only OrientPolygonPoints and
 * IntersectLines write through a parameter.
 */
#include "cabinet/regeneration/ValueHelpers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sdk/CharSets.h"

bool BoolsDiffer(uint8_t a, uint8_t b)
{
    return a != b;
}

double RoundByMagnitude(double x, int n)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    // The decimals are n less the truncated power of ten: 1234.56 with n = 4 gives 4 - 3 = 1
    // decimal and so 1234.6.
    int d = n - int(std::trunc(std::log10(std::fabs(x))));
    d = std::clamp(d, -5, 15);
    const double s = std::pow(10.0, d);
    return std::floor(x * s + 0.5) / s;
}

double RoundToNineDecimals(double x)
{
    // A half goes up, also below zero, because floor is taken after adding 0.5.
    return std::floor(x * 1e9 + 0.5) / 1e9;
}

bool OrientPolygonPoints(WorldPt3* points, int count, bool counterClockwise)
{
    if (!points || count < 3)
        return false;
    const WorldPt3& a = points[0];
    const WorldPt3& b = points[1];
    const WorldPt3& c = points[2];
    // The cross product at the second point, y pointing up; three points in one line give 0 and
    // count as not clockwise.
    const bool wasClockwise = ((a.x - b.x) * (c.y - b.y) - (a.y - b.y) * (c.x - b.x)) > 0;
    if (BoolsDiffer(wasClockwise, !counterClockwise))
        std::reverse(points, points + count);
    return wasClockwise;
}

int IntersectLines(const WorldPt& a, const WorldPt& a2, const WorldPt& b, const WorldPt& b2, WorldPt& out)
{
    const double d1x = a2.x - a.x, d1y = a2.y - a.y;
    const double d2x = b2.x - b.x, d2y = b2.y - b.y;
    const double den = d1x * d2y - d1y * d2x;
    if (den == 0)
        return -1;
    // The place along the second line: (0,0)-(10,0) against (4,-1)-(4,3) gives den = 40, t = 10 /
    // 40 = 0.25 and the point (4,0).
    const double t = ((b.x - a.x) * d1y - (b.y - a.y) * d1x) / den;
    out = WorldPt(b.x + t * d2x, b.y + t * d2y);
    return t < 0 || t > 1 ? 1 : 0;
}

int16_t MinShort(int16_t a, int16_t b)
{
    return a > b ? b : a;
}

int16_t FirstDifferingCharIndex(const TXString& a, const TXString& b)
{
    const std::string sa = a.bytes(), sb = b.bytes();
    // The lengths are capped so that an index fits the 16-bit answer.
    const int16_t la = int16_t(std::min<size_t>(sa.size(), 32767));
    const int16_t lb = int16_t(std::min<size_t>(sb.size(), 32767));
    const int16_t n = MinShort(la, lb);
    for (int16_t i = 0; i < n; ++i)
        if (sa[size_t(i)] != sb[size_t(i)])
            return i;
    return la == lb ? int16_t(-1) : n;
}

TXString ToHostCharset(const TXString& text)
{
    return TXString(charsets::Cp1252ToMacRoman(text.bytes()));
}

TXString FromHostCharset(const TXString& text)
{
    return TXString(charsets::MacRomanToCp1252(text.bytes()));
}

TransformMatrix SnappedToWhole(TransformMatrix m)
{
    for (double& e : m.v)
        if (std::fabs(e - std::round(e)) < 1e-12)
            e = std::round(e);
    return m;
}

bool IsFiniteMatrix(const TransformMatrix& m)
{
    return std::all_of(m.v.begin(), m.v.end(), [](double e) { return std::isfinite(e); });
}
