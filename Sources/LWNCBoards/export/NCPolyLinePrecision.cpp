/*
 * Keeps a pointer to the running export's settings, which nested scopes save and restore, and
 * rounds values to a precision.
 */
#include "LWNCBoards/export/NCPolyLinePrecision.h"

#include <cmath>

#include "LWNCBoards/export/NCExportSettings.h"

namespace {

constexpr double kDefaultPrecision = 0.001;
const NCExportSettings* sRunning = nullptr;

}  // namespace

double RoundToPrecision(double value, double precision)
{
    if (std::fabs(value) <= 1e-10)
        return 0;
    // Halves go up: with precision 0.5, 1.25 becomes 1.5 and -1.25 becomes -1.0.
    return std::floor(value / precision + 0.5) * precision;
}

double GetNCPolyLinePrecision()
{
    // A zero, negative or undefined precision would divide by zero or flip every point.
    const double p = sRunning ? sRunning->polyLinePrecision : kDefaultPrecision;
    return std::isfinite(p) && p > 0 ? p : kDefaultPrecision;
}

const NCExportSettings* GetRunningNCExportSettings() { return sRunning; }

NCExportSettingsScope::NCExportSettingsScope(const NCExportSettings& settings) : fPrevious(sRunning)
{
    // Only the address is kept, so the settings must outlive the scope.
    sRunning = &settings;
}

NCExportSettingsScope::~NCExportSettingsScope() { sRunning = fPrevious; }
