#pragma once
// The polyline precision of the running NC export: outline points are rounded to its multiples. An
// export installs its settings for its duration; without one the default 0.001 holds.

struct NCExportSettings;

// 0 for a value within 1e-10 of 0, else the nearest multiple of the precision.
double RoundToPrecision(double value, double precision);

// The running export's precision; 0.001 without a run or for a precision that is not a positive number.
double GetNCPolyLinePrecision();
// The running export's settings; null outside a run.
const NCExportSettings* GetRunningNCExportSettings();

// Installs an export's settings as the running ones and restores the previous ones on every way out.
class NCExportSettingsScope {
public:
    explicit NCExportSettingsScope(const NCExportSettings& settings);
    ~NCExportSettingsScope();
    NCExportSettingsScope(const NCExportSettingsScope&) = delete;
    NCExportSettingsScope& operator=(const NCExportSettingsScope&) = delete;

private:
    const NCExportSettings* fPrevious;
};
