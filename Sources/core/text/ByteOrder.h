#pragma once
// Model records are stored big-endian. These routines turn a field between the machine's order and the
// stored order; the same call serves both directions, and on a big-endian machine they change nothing.

#include <cstdint>
#include <span>

#include "sdk/WorldGeometry.h"

void SwapBytes16(void* value);
void SwapBytes32(void* value);
uint32_t SwapBytes32Value(uint32_t value);
void SwapBytes64(void* value);
// A point's bytes, not a WorldPt: in a packed record a point can sit where a WorldPt may not be used.
void SwapWorldPt(void* point);
void SwapWorldPt3(void* point);

// A packed record's fields by their byte offsets: the 64-bit, 16-bit and 32-bit ones. By offset, because
// a packed field may sit at any address.
void SwapFieldsAt(uint8_t* record, std::span<const uint16_t> offsets64, std::span<const uint16_t> offsets16,
                  std::span<const uint16_t> offsets32 = {});
