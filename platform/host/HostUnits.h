#pragma once
// The headless host's document units: a settable units record and the dimension-text reader.

#include "sdk/IHostUnits.h"

class HostUnits : public IHostUnits {
public:
    DocumentUnits GetDocumentUnits() override { return units; }
    bool DimensionTextToLength(const TXString& text, double& length) override;
    void GetUnitValues(double values[4]) override
    {
        for (int i = 0; i < 4; ++i)
            values[i] = unitValues[i];
    }

    DocumentUnits units;
    // Script lengths are document lengths unless a test says otherwise.
    double unitValues[4] = {1, 1, 1, 1};
};
