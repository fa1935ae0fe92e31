#pragma once
// The test the fitting copies ask of each record they would copy.

class FittingRecord;

class BeschlagFilter {
public:
    virtual ~BeschlagFilter() = default;
    virtual bool Accepts(const FittingRecord& record) const = 0;
};
