#pragma once
// The frame of a body that the texture of its faces is laid along: an origin, the ends of its two axes,
// whether the axes span a plane, whether the texture aligns with the face's first edge, and values the
// host's texture placement keeps with it.

#include <cstdint>

#include "sdk/WorldGeometry.h"

struct BodyReferenceFrame {
    WorldPt3 origin{0, 0, 0};
    WorldPt3 first{0, 0, 0};
    WorldPt3 second{0, 0, 0};
    uint8_t planeFlag = 0;
    uint8_t alignFlag = 0;
    int32_t ints[3] = {0, 0, 0};
    double doubles[3] = {0, 0, 0};

    // The points unset, flags and doubles 0; the ints keep their values.
    void Reset()
    {
        origin = first = second = WorldPt3();
        planeFlag = alignFlag = 0;
        doubles[0] = doubles[1] = doubles[2] = 0;
    }
};
