#include "hostobjects/records/LWUUIDManager.h"

#include <algorithm>
#include <cstring>

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

std::vector<UuidValue> ReadUuidListRecord(const uint8_t* bytes, size_t size)
{
    std::vector<UuidValue> values;
    if (!bytes || size < LWUUIDManager::kHeaderSize)
        return values;
    const size_t count = (size - LWUUIDManager::kHeaderSize) / LWUUIDManager::kSlotSize;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        char slot[LWUUIDManager::kSlotSize];
        std::memcpy(slot, bytes + LWUUIDManager::kHeaderSize + i * LWUUIDManager::kSlotSize, sizeof slot);
        slot[LWUUIDManager::kSlotSize - 1] = 0;
        UuidValue value;
        value.Parse(TXString(slot));
        values.push_back(value);
    }
    return values;
}

std::vector<uint8_t> FormatUuidListRecord(const std::vector<UuidValue>& values)
{
    const size_t offset = kDataObjectPrefixSize;
    std::vector<uint8_t> out(LWUUIDManager::kHeaderSize - offset + values.size() * LWUUIDManager::kSlotSize, 0);
    out[3] = 1;  // version 1, big-endian
    for (size_t i = 0; i < values.size(); ++i) {
        const TXString text = values[i].ToString();
        std::memcpy(out.data() + LWUUIDManager::kHeaderSize - offset + i * LWUUIDManager::kSlotSize, text.bytes().data(),
                    std::min(text.bytes().size(), LWUUIDManager::kSlotSize));
    }
    return out;
}

LWUUIDManager::LWUUIDManager()
{
    IHostRecords& records = Host().Records();
    fHeader = records.DocumentHeader();
    fRecord = fHeader ? records.FindDataObject(fHeader, kTag) : nullptr;
    if (fRecord)
        fIdentifiers = ReadUuidListRecord(records.GetDataObjectBytes(fRecord), records.GetDataObjectSize(fRecord));
}

LWUUIDManager::~LWUUIDManager()
{
    if (!fHeader)
        return;
    IHostRecords& records = Host().Records();
    const std::vector<uint8_t> contents = FormatUuidListRecord(fIdentifiers);
    if (fRecord) {
        // The same bytes: leave the record alone, so that a read does not count as a change of the drawing.
        const uint8_t* bytes = records.GetDataObjectBytes(fRecord);
        const size_t size = records.GetDataObjectSize(fRecord);
        if (bytes && size == kDataObjectPrefixSize + contents.size() &&
            std::equal(contents.begin(), contents.end(), bytes + kDataObjectPrefixSize))
            return;
        Host().Document().DeleteObject(fRecord, false);
    }
    MCObjectHandle fresh = records.NewDataObject(fHeader, kTag, kDataObjectPrefixSize + contents.size());
    if (uint8_t* bytes = fresh ? records.GetDataObjectBytes(fresh) : nullptr)
        std::copy(contents.begin(), contents.end(), bytes + kDataObjectPrefixSize);
}

namespace {

// The list of the record as a read last found it. A list or an export asks for a unit's place once per
// row: reading and writing back the whole record each time made it grow with the square of the drawing.
struct ReadList {
    std::vector<uint8_t> contents;  // after the host's prefix
    std::vector<UuidValue> values;
};
thread_local ReadList tRead;

// The list the record holds, when a read leaves the record as it is (it reads back to its own bytes);
// null when the full read would write (no record yet, or an entry it would replace).
const std::vector<UuidValue>* UnchangedList()
{
    IHostRecords& records = Host().Records();
    const MCObjectHandle header = records.DocumentHeader();
    const MCObjectHandle record = header ? records.FindDataObject(header, LWUUIDManager::kTag) : nullptr;
    const uint8_t* bytes = record ? records.GetDataObjectBytes(record) : nullptr;
    const size_t size = record ? records.GetDataObjectSize(record) : 0;
    if (!bytes || size < kDataObjectPrefixSize)
        return nullptr;
    const uint8_t* contents = bytes + kDataObjectPrefixSize;
    const size_t length = size - kDataObjectPrefixSize;
    ReadList& read = tRead;
    if (read.contents.size() == length && std::equal(read.contents.begin(), read.contents.end(), contents))
        return &read.values;
    std::vector<UuidValue> values = ReadUuidListRecord(bytes, size);
    const std::vector<uint8_t> formatted = FormatUuidListRecord(values);
    if (formatted.size() != length || !std::equal(formatted.begin(), formatted.end(), contents)) {
        read = {};
        return nullptr;
    }
    read.contents.assign(contents, contents + length);
    read.values = std::move(values);
    return &read.values;
}

}  // namespace

bool LWUUIDManager::Contains(const UuidValue& value)
{
    if (const std::vector<UuidValue>* list = UnchangedList())
        return std::find(list->begin(), list->end(), value) != list->end();
    LWUUIDManager manager;
    const auto& list = manager.fIdentifiers;
    return std::find(list.begin(), list.end(), value) != list.end();
}

void LWUUIDManager::Remove(const UuidValue& value)
{
    LWUUIDManager manager;
    std::erase(manager.fIdentifiers, value);
}

void LWUUIDManager::Add(const UuidValue& value)
{
    LWUUIDManager manager;
    auto& list = manager.fIdentifiers;
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

UuidValue LWUUIDManager::NewUUID()
{
    LWUUIDManager manager;
    UuidValue value;
    value.Generate();
    manager.fIdentifiers.push_back(value);
    return value;
}

int32_t LWUUIDManager::IndexOf(const UuidValue& value)
{
    const auto place = [&value](const std::vector<UuidValue>& list) {
        const auto at = std::find(list.begin(), list.end(), value);
        return at == list.end() ? -1 : int32_t(at - list.begin()) + 1;
    };
    if (const std::vector<UuidValue>* list = UnchangedList())
        return place(*list);
    LWUUIDManager manager;
    return place(manager.fIdentifiers);
}

void LWUUIDManager::KeepOnly(const std::vector<UuidValue>& values)
{
    LWUUIDManager manager;
    auto& list = manager.fIdentifiers;
    for (size_t i = list.size(); i-- > 0;)
        if (std::find(values.begin(), values.end(), list[i]) == values.end())
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

int32_t LWUUIDManager::Count()
{
    if (const std::vector<UuidValue>* list = UnchangedList())
        return int32_t(list->size());
    LWUUIDManager manager;
    return int32_t(manager.fIdentifiers.size());
}
