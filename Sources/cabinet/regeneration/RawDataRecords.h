#pragma once
// The layout of the raw data records the cabinet's script functions attach to objects: the host's 44-byte
// header, a 32-bit value, then the data (the record is the data's length plus 48 bytes).

#include <cstddef>
#include <cstdint>

#include "sdk/MCObjectHandle.h"

// The address of the record's 32-bit value; null for a record the host does not know or one shorter
// than 48 bytes.
uint8_t* RawRecordValue(MCObjectHandle record);
constexpr size_t RawRecordValueSize() { return 4; }
// The address of the record's data; null for a record the host does not know or one shorter than 48 bytes.
uint8_t* RawRecordData(MCObjectHandle record);
// The data kind of a name given as a length-prefixed string: its first four characters in memory order.
// A shorter name counts its characters only, the rest of the code is zero.
uint32_t NameTypeCode(const unsigned char* name);
