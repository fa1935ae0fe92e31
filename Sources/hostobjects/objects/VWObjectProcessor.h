#pragma once
// Base of visitors that walk the members of a container, flat or deep. A false answer of Process stops
// the walk, also every enclosing level of a deep walk.

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"

class VWObjectProcessor {
public:
    VWObjectProcessor() = default;

    virtual bool Process(const VWObjectHandle& object, int32_t userValue) = 0;

    void ProcessMembers(const VWObjectHandle& container, int32_t userValue);
    // Also walks into groups, symbol definitions and plug-in objects right after processing them.
    void ProcessMembersDeep(const VWObjectHandle& container, int32_t userValue);

protected:
    ~VWObjectProcessor() = default;

    VWObjectHandle fObject;
    bool fKeepGoing = true;
};
