#pragma once
// Collects the extrudes and solids found at every depth inside a drawing object (groups, symbol
// definitions and plug-in objects are entered; symbol instances are not). Changes nothing in the drawing.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/VWObjectProcessor.h"

class FuellungProcessor : public VWObjectProcessor {
public:
    FuellungProcessor() = default;
    ~FuellungProcessor() = default;

    bool Process(const VWObjectHandle& object, int32_t userValue) override;
    // The whole list: a second walk appends to the first one's objects.
    size_t GetCount() const { return fObjects.size(); }
    // An index outside the list answers an empty handle.
    VWObjectHandle GetObjectAt(size_t index) const;

private:
    std::vector<VWObjectHandle> fObjects;
};
