#include "unitdialogs/services/RoundToDecimals.h"

#include <cmath>

double RoundToDecimals(double x, int n)
{
    const double factor = std::pow(10.0, n);
    return std::floor(x * factor + 0.5) / factor;
}
