#include "model/submodels/SheetFigures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

double SheetWrittenNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return std::strtod(text, nullptr);
}

double SheetCents(double value) { return std::round(value * 100) / 100; }
