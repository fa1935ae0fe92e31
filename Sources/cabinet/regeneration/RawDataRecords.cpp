/*
 * Reads a record's value and data at fixed offsets through one helper. Its size check covers
 * prefix and value for both, so a record of exactly 48 bytes passes and its data address is then
 * its end.
 */
#include "cabinet/regeneration/RawDataRecords.h"

#include <algorithm>
#include <cstring>

#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr size_t kValueOffset = kDataObjectPrefixSize;
constexpr size_t kDataOffset = kValueOffset + RawRecordValueSize();

uint8_t* At(MCObjectHandle record, size_t offset)
{
    if (!record)
        return nullptr;
    uint8_t* bytes = Host().Records().GetDataObjectBytes(record);
    // A record too short for its value has neither value nor data.
    if (!bytes || Host().Records().GetDataObjectSize(record) < kDataOffset)
        return nullptr;
    return bytes + offset;
}

}  // namespace

uint8_t* RawRecordValue(MCObjectHandle record) { return At(record, kValueOffset); }

uint8_t* RawRecordData(MCObjectHandle record) { return At(record, kDataOffset); }

uint32_t NameTypeCode(const unsigned char* name)
{
    uint32_t code = 0;
    // Byte 0 is the length: "AB" copies two bytes, and longer names stop at four.
    if (name)
        std::memcpy(&code, name + 1, std::min<size_t>(name[0], sizeof code));
    return code;
}
