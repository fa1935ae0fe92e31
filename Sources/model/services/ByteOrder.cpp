/*
 * Converts 2-, 4- and 8-byte values and world points in place between big-endian stored data and
 * the machine's own order; a second swap restores the first value.
 */
#include "model/services/ByteOrder.h"

#include <algorithm>
#include <bit>

namespace {

constexpr bool kMachineIsBigEndian = std::endian::native == std::endian::big;

void Reverse(void* value, int size)
{
    // A big-endian machine already matches the stored order; elsewhere bytes 1 2 3 4 become 4 3 2
    // 1.
    if (kMachineIsBigEndian)
        return;
    auto* bytes = static_cast<uint8_t*>(value);
    std::reverse(bytes, bytes + size);
}

}  // namespace

void SwapBytes16(void* value) { Reverse(value, 2); }
void SwapBytes32(void* value) { Reverse(value, 4); }
uint32_t SwapBytes32Value(uint32_t value)
{
    SwapBytes32(&value);
    return value;
}
void SwapBytes64(void* value) { Reverse(value, 8); }

void SwapWorldPt(WorldPt& point)
{
    // The second double first, as the stored points have always been converted.
    SwapBytes64(&point.y);
    SwapBytes64(&point.x);
}

void SwapWorldPt3(WorldPt3& point)
{
    SwapBytes64(&point.x);
    SwapBytes64(&point.y);
    SwapBytes64(&point.z);
}
