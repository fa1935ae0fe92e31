#include "core/text/RoundToDecimals.h"

#include <cmath>

namespace {
constexpr double kPowers[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
}

double RoundToDecimals(double x, int n)
{
    // The table has sixteen powers; an index outside it would read past the table.
    if (n < 0)
        n = 0;
    if (n > 15)
        n = 15;
    const double s = kPowers[n];
    return std::floor(x * s + 0.5) / s;
}
