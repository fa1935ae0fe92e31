/*
 * Moves record bytes between memory and the data object that carries them, and keeps tag and
 * version right on the way. The copies convert nothing, so a record type swaps itself into stored
 * order around them. A reader takes the header first, because the stored version decides how many
 * bytes belong to the record, then copies the rest and calls SetVersion last.
 */
#include "hostobjects/records/DataRecord.h"

#include <algorithm>
#include <cstring>

#include "core/text/PascalStrings.h"
#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

void DataRecord::ClearReserved()
{
    std::memset(fReserved1, 0, sizeof fReserved1);
    std::memset(fReserved2, 0, sizeof fReserved2);
}

void DataRecord::InitHeader()
{
    fComponentCode = 0;
    fComponentId = -1;
}

void DataRecord::SetTagAndVersion(const RecordTagVersion& value)
{
    fTag = value.tag;
    fVersion = value.version;
}

void DataRecord::GetTagAndVersion(RecordTagVersion& value) const
{
    value.tag = fTag;
    value.version = fVersion;
}

// Component code and id are left to the swap routine of the record type.
void DataRecord::SwapHeader()
{
    SwapBytes32(&fTag);
    SwapBytes16(&fVersion);
}

long DataRecord::StoredBytes(const DataObject& object)
{
    // Both sizes become signed before the subtraction, so an object shorter than the prefix gives
    // a negative count instead of a huge one.
    return long(Host().Records().GetDataObjectSize(object.GetHandle())) - long(kDataObjectPrefixSize);
}

void DataRecord::ReadHeader(const DataObject& object)
{
    const uint8_t* stored = object.GetRecord();
    if (!stored)
        return;
    // A block too short for the header reads as far as it goes; the rest is zero.
    const long available = StoredBytes(object);
    RecordTagVersion value;
    uint8_t bytes[sizeof value] = {};
    if (available > 0)
        std::memcpy(bytes, stored, std::min<size_t>(size_t(available), sizeof bytes));
    std::memcpy(&value, bytes, sizeof value);
    SetTagAndVersion(value);
    SwapHeader();
}

void DataRecord::ReadFromObject(const DataObject& object)
{
    const uint8_t* stored = object.GetRecord();
    if (!stored)
        return;
    const long available = StoredBytes(object);
    const long count = std::min<long>(available, object.GetRecordSize());
    // Writes past the 54 header bytes into the derived record, whose memory must cover the
    // object's record size. Bytes beyond count keep their values.
    if (count > 0)
        std::memcpy(static_cast<void*>(this), stored, size_t(count));
}

void DataRecord::WriteToObject(DataObject& object, int32_t length)
{
    uint8_t* stored = object.GetRecord();
    if (!stored)
        return;
    const int32_t count = length == 0 ? object.GetRecordSize() : length;
    if (count > 0)
        std::memcpy(stored, static_cast<const void*>(this), size_t(count));
}

// Version 225 (0x00E1) stored in the other order reads as 0xE100, which is -7936; swapping its
// bytes gives 225 again.
uint8_t DataRecord::SetVersion(int16_t expected)
{
    // A negative version was stored in the other byte order.
    if (fVersion < 0)
        fVersion = int16_t(uint16_t((uint16_t(fVersion) >> 8) | (uint16_t(fVersion) << 8)));
    uint8_t newer = 0;
    if (fVersion != expected) {
        RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(true);
        newer = fVersion > expected ? 1 : 0;
    }
    fVersion = expected;
    return newer;
}

TXString TextFromHostString(const char* text)
{
    unsigned char pascal[256];
    // Byte 0 of the buffer is the length and the text starts at byte 1; null becomes an empty
    // text.
    CToPascalStringBounded(pascal, text ? text : "", 255);
    return TXString(std::string(reinterpret_cast<const char*>(pascal + 1), pascal[0]));
}
