#pragma once
// The profile of the member along one outline edge, and which insertion marker of it is used.

#include "sdk/TXString.h"

struct EdgeProfile {
    TXString name;
    bool seekLeft = false;
};
