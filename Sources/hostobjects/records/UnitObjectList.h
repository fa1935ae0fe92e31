#pragma once
// The document's cabinet objects collected by a host traversal, and counters of a container's members.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/VWObjectHandle.h"

class UnitObjectList {
public:
    // Visits the document with the traversal option and keeps every unit-like object (IsUnitLikeObject).
    explicit UnitObjectList(int16_t traversalOption);
    int32_t GetCount() const { return int32_t(fHandles.size()); }
    MCObjectHandle GetAt(int32_t index) const;

private:
    std::vector<MCObjectHandle> fHandles;
};

// A frame object, a cabinet unit or an instance of one, or an NC workpiece object.
bool IsUnitLikeObject(MCObjectHandle object);

// Members of the container with a type (not 0), selected ones and unselected ones.
int32_t CountMembersByCallback(const VWObjectHandle& container);
int32_t CountSelectedMembers(const VWObjectHandle& container);
int32_t CountUnselectedMembers(const VWObjectHandle& container);
