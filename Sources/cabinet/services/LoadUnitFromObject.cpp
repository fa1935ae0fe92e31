/*
 * Walks through the data records an object carries under the carrier tag and stops at the first
 * one that begins with the carcass tag.
 */
#include "cabinet/services/LoadUnitFromObject.h"

#include <cstring>

#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr uint32_t kRecordCarrierTag = MakeTag('F', 'R', 'C', 'L');
constexpr uint32_t kCarcassTag = MakeTag('B', 'O', 'X', 'X');

}  // namespace

bool LoadUnitFromObject(const VWObjectHandle& object, TXString* /*name*/, TXString* /*identifier*/)
{
    if (!object.IsSet())
        return false;
    VWObjectHandle holder = object;
    if (holder.GetType() == ObjectType::kSymbol)
        holder = holder.GetSymbolDefinition();
    const CADObject owner(holder.GetHandle());
    for (DataObject d = owner.GetDataObject(kRecordCarrierTag); d.IsValid(); d = owner.GetNextDataObject(d, kRecordCarrierTag)) {
        const uint8_t* stored = d.GetRecord();
        // A record too short for the prefix and a four-byte tag is passed over before its tag is
        // read.
        if (!stored || Host().Records().GetDataObjectSize(d.GetHandle()) < kDataObjectPrefixSize + sizeof(uint32_t))
            continue;
        uint32_t tag = 0;
        std::memcpy(&tag, stored, sizeof tag);
        // The stored tag has the opposite byte order to the constant, hence the swap.
        if (SwapBytes32Value(tag) == kCarcassTag)
            return true;
    }
    return false;
}
