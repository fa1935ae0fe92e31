#pragma once
// Side codes: the side of the body frame an outline edge or a body face lies on.

#include <cstdint>

enum ESideCode : int32_t {
    kSideNone = 0,
    kSideTop = 1,     // +y
    kSideBottom = 2,  // -y
    kSideLeft = 3,    // -x
    kSideRight = 4,   // +x
    kSideFront = 5,   // -z
    kSideBack = 6,    // +z
};
