#include "hostobjects/records/LoadUnitFromObject.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr uint32_t kRecordCarrierTag = MakeTag('F', 'R', 'C', 'L');
constexpr uint32_t kCarcassTag = MakeTag('B', 'O', 'X', 'X');

// A stored text field: up to its zero, never past the field or the stored bytes.
TXString StoredText(const uint8_t* record, size_t stored, size_t offset, size_t length)
{
    if (offset >= stored)
        return TXString();
    const char* begin = reinterpret_cast<const char*>(record) + offset;
    const size_t room = std::min(length, stored - offset);
    return TXString(std::string(begin, strnlen(begin, room)));
}

}  // namespace

bool LoadUnitFromObject(const VWObjectHandle& object, TXString* name, TXString* identifier)
{
    if (!object.IsSet())
        return false;
    VWObjectHandle holder = object;
    if (holder.GetType() == ObjectType::kSymbol)
        holder = holder.GetSymbolDefinition();
    const CADObject owner(holder.GetHandle());
    for (DataObject d = owner.GetDataObject(kRecordCarrierTag); d.IsValid(); d = owner.GetNextDataObject(d, kRecordCarrierTag)) {
        const uint8_t* stored = d.GetRecord();
        const size_t size = Host().Records().GetDataObjectSize(d.GetHandle());
        if (!stored || size < kDataObjectPrefixSize + sizeof(uint32_t))
            continue;
        uint32_t tag = 0;
        std::memcpy(&tag, stored, sizeof tag);
        if (SwapBytes32Value(tag) != kCarcassTag)
            continue;
        const size_t bytes = size - kDataObjectPrefixSize;
        if (name)
            *name = StoredText(stored, bytes, CarcassTextLayout::kNameOffset, CarcassTextLayout::kNameLength);
        if (identifier)
            *identifier = StoredText(stored, bytes, CarcassTextLayout::kUnitIdOffset, CarcassTextLayout::kUnitIdLength);
        return true;
    }
    return false;
}
