#pragma once
// The frame of one face of a box body that a texture mapping is laid along: an origin, the ends of its
// two axes, whether the axes span a plane, and whether the texture aligns with the face's first edge.

#include <cstdint>

#include "sdk/WorldGeometry.h"

struct BoxFaceFrame {
    WorldPt3 origin{0, 0, 0};
    WorldPt3 first{0, 0, 0};
    WorldPt3 second{0, 0, 0};
    uint8_t planeFlag = 0;
    uint8_t alignFlag = 0;
};
