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

// As the sheet's ROUND: the cents as 15 significant digits write them, so a half cent a binary hair short
// rounds up there and here alike.
double SheetCents(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value * 100);
    return std::round(std::strtod(text, nullptr)) / 100;
}
