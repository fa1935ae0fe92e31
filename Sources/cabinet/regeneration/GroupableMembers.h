#pragma once
// Members of a container that can be copied out into a group.

#include <cstdint>

#include "sdk/MCObjectHandle.h"

// The number of members whose host object type is neither 0 nor 90.
int32_t CountGroupableMembers(MCObjectHandle container);
bool IsGroupableMember(MCObjectHandle member);
