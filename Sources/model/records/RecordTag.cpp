/*
 * Reads a record's leading tag from its raw bytes and tests it against the fitting tags.
 */
#include "model/records/RecordTag.h"

#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

uint32_t ReadRecordTag(const DataObject& object)
{
    const uint8_t* stored = object.GetRecord();
    if (!stored || Host().Records().GetDataObjectSize(object.GetHandle()) < kDataObjectPrefixSize + 4)
        return 0;
    // The first byte is the highest: 44 4F 42 4E gives 0x444F424E, whatever the machine's byte
    // order.
    return (uint32_t(stored[0]) << 24) | (uint32_t(stored[1]) << 16) | (uint32_t(stored[2]) << 8) | stored[3];
}

bool IsFittingRecordTag(uint32_t tag)
{
    return tag == FittingRecord::kTag || tag == MakeTag('D', 'O', 'B', 'N') || tag == MakeTag('D', 'R', 'W', 'Z');
}
