#include "core/text/ByteOrder.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

constexpr bool kMachineIsBigEndian = std::endian::native == std::endian::big;

void Reverse(void* value, int size)
{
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

void SwapWorldPt(void* point)
{
    // The second double first, as the stored points have always been converted.
    auto* bytes = static_cast<uint8_t*>(point);
    SwapBytes64(bytes + offsetof(WorldPt, y));
    SwapBytes64(bytes + offsetof(WorldPt, x));
}

void SwapWorldPt3(void* point)
{
    auto* bytes = static_cast<uint8_t*>(point);
    SwapBytes64(bytes + offsetof(WorldPt3, x));
    SwapBytes64(bytes + offsetof(WorldPt3, y));
    SwapBytes64(bytes + offsetof(WorldPt3, z));
}

void SwapFieldsAt(uint8_t* record, std::span<const uint16_t> offsets64, std::span<const uint16_t> offsets16,
                  std::span<const uint16_t> offsets32)
{
    for (uint16_t at : offsets64)
        SwapBytes64(record + at);
    for (uint16_t at : offsets16)
        SwapBytes16(record + at);
    for (uint16_t at : offsets32)
        SwapBytes32(record + at);
}
