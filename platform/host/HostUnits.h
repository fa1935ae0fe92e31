#pragma once
// The headless host's document units: a settable units record and the dimension-text reader.

#include "sdk/IHostUnits.h"

class HostUnits : public IHostUnits {
public:
    DocumentUnits GetDocumentUnits() override { return units; }
    bool DimensionTextToLength(const TXString& text, double& length) override;

    DocumentUnits units;
};
