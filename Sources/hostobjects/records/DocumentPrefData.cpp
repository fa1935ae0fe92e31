/*
 * Holds the document defaults as one byte image of the stored object and reads or writes single
 * fields at fixed offsets in it. Load resets the image, looks up the object and hands it to
 * ReadFrom, which copies a current object whole or rebuilds an old one in the current layout.
 * Setters change only the image, so a change reaches the document when Save or WriteTo is called.
 * Save does nothing when the document has no such object; CreateInDocument is the step that adds
 * one.
 */
#include "hostobjects/records/DocumentPrefData.h"

#include <algorithm>
#include <cstring>

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

// The 11 switches fill bytes 48 to 58 and the names start at 59. 59 + 11 * 256 = 2875, which
// leaves one byte before the reserved field at 2876. The old layout had ten switches, so its names
// start at 58.
constexpr size_t kHeader = 44;
constexpr size_t kFormatAt = 44;
constexpr size_t kSwitchesAt = 48;
constexpr size_t kNamesAt = 59;
constexpr size_t kReservedAt = 2876;
constexpr size_t kOldNamesAt = 58;

// Slot of the old ten-slot layout to the current slot (no blind fronts then).
constexpr int kOldToCurrent[10] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10};

// A bounded copy of a 256-byte name field: at most 255 characters, always terminated.
void CopyName(uint8_t* target, const uint8_t* source, size_t available)
{
    const size_t room = std::min(available, DocumentPrefData::kNameSize - 1);
    size_t n = 0;
    while (n < room && source[n] != 0)
        ++n;
    // Clearing the whole field removes the tail of a longer earlier name and supplies the
    // terminator, as n is at most 255.
    std::memset(target, 0, DocumentPrefData::kNameSize);
    std::memcpy(target, source, n);
}

}  // namespace

// The first 44 bytes keep their values; they belong to the host's part of the object.
void DocumentPrefData::Reset()
{
    const uint32_t format = 1;
    std::memcpy(&fBytes[kFormatAt], &format, sizeof format);
    std::fill(fBytes.begin() + kSwitchesAt, fBytes.begin() + kReservedAt, 0);
    const int16_t reserved = -1;
    std::memcpy(&fBytes[kReservedAt], &reserved, sizeof reserved);
}

void DocumentPrefData::Load()
{
    // Without an object, or with one that cannot be read, these defaults are the result.
    Reset();
    if (MCObjectHandle record = FindInDocument())
        ReadFrom(record);
}

bool DocumentPrefData::ExistsInDocument() { return FindInDocument() != nullptr; }

MCObjectHandle DocumentPrefData::FindInDocument()
{
    IHostRecords& records = Host().Records();
    MCObjectHandle header = records.DocumentHeader();
    return header ? records.FindDataObject(header, kTag) : nullptr;
}

void DocumentPrefData::ReadFrom(MCObjectHandle record)
{
    IHostRecords& records = Host().Records();
    const size_t size = records.GetDataObjectSize(record);
    const uint8_t* bytes = records.GetDataObjectBytes(record);
    if (!bytes)
        return;
    if (size >= kSize) {
        std::memcpy(fBytes.data(), bytes, kSize);
        return;
    }
    if (size > kOldSize)
        return;  // no layout has this size: keep the reset value, read nothing beyond it
    // The conversion reads the object's bytes, so it has to come before the delete, after which
    // the handle must not be used. Loading an old object therefore changes the document.
    ConvertOldLayout(record);
    Host().Document().DeleteObject(record, false);
    CreateInDocument();
    if (MCObjectHandle fresh = FindInDocument())
        WriteTo(fresh);
}

void DocumentPrefData::ConvertOldLayout(MCObjectHandle record)
{
    IHostRecords& records = Host().Records();
    const size_t size = std::min(records.GetDataObjectSize(record), kOldSize);
    const uint8_t* old = records.GetDataObjectBytes(record);
    if (!old)
        return;
    // A truncated old object reads as zeros past its end, which means switch off.
    auto oldByte = [&](size_t at) -> uint8_t { return at < size ? old[at] : 0; };
    for (int i = 0; i < 10; ++i) {
        // Old slot 3 becomes slot 4: its switch moves from byte 51 to 52 and its name from 58 + 3
        // * 256 = 826 to 59 + 4 * 256 = 1083.
        const int slot = kOldToCurrent[i];
        fBytes[kSwitchesAt + size_t(slot)] = oldByte(kSwitchesAt + size_t(i));
        const size_t from = kOldNamesAt + kNameSize * size_t(i);
        CopyName(&fBytes[kNamesAt + kNameSize * size_t(slot)], old + std::min(from, size), from < size ? size - from : 0);
    }
    fBytes[kSwitchesAt + kBlindFronts] = 0;
    std::memset(&fBytes[kNamesAt + kNameSize * kBlindFronts], 0, kNameSize);
}

// Copies the 44 host bytes as well, and leaves an object smaller than the current size untouched.
void DocumentPrefData::WriteTo(MCObjectHandle record) const
{
    IHostRecords& records = Host().Records();
    uint8_t* bytes = records.GetDataObjectBytes(record);
    if (bytes && records.GetDataObjectSize(record) >= kSize)
        std::memcpy(bytes, fBytes.data(), kSize);
}

void DocumentPrefData::TakeHeaderFrom(MCObjectHandle record)
{
    IHostRecords& records = Host().Records();
    const uint8_t* bytes = records.GetDataObjectBytes(record);
    if (bytes && records.GetDataObjectSize(record) >= kHeader)
        std::memcpy(fBytes.data(), bytes, kHeader);
}

void DocumentPrefData::Save() const
{
    if (MCObjectHandle record = FindInDocument())
        WriteTo(record);
}

void DocumentPrefData::CreateInDocument()
{
    IHostRecords& records = Host().Records();
    MCObjectHandle header = records.DocumentHeader();
    if (!header)
        return;
    MCObjectHandle record = records.NewDataObject(header, kTag, kSize);
    if (!record)
        return;
    // The new object's own host bytes go into the image first; otherwise WriteTo would overwrite
    // them with whatever the image held.
    TakeHeaderFrom(record);
    WriteTo(record);
}

bool DocumentPrefData::GetSwitch(int slot) const
{
    return slot >= 0 && slot < kSlotCount && fBytes[kSwitchesAt + size_t(slot)] != 0;
}

void DocumentPrefData::SetSwitch(int slot, bool on)
{
    if (slot >= 0 && slot < kSlotCount)
        fBytes[kSwitchesAt + size_t(slot)] = on ? 1 : 0;
}

TXString DocumentPrefData::GetName(int slot) const
{
    if (slot < 0 || slot >= kSlotCount)
        return {};
    const uint8_t* field = &fBytes[kNamesAt + kNameSize * size_t(slot)];
    size_t n = 0;
    // The bound ends the scan at 255 characters even if the stored field has no terminator.
    while (n < kNameSize - 1 && field[n] != 0)
        ++n;
    return TXString(std::string(reinterpret_cast<const char*>(field), n));
}

void DocumentPrefData::SetName(int slot, const TXString& name)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    const std::string& text = name.bytes();
    CopyName(&fBytes[kNamesAt + kNameSize * size_t(slot)], reinterpret_cast<const uint8_t*>(text.c_str()), text.size());
}

uint32_t DocumentPrefData::GetFormat() const
{
    uint32_t format = 0;
    std::memcpy(&format, &fBytes[kFormatAt], sizeof format);
    return format;
}

int16_t DocumentPrefData::GetReserved() const
{
    int16_t reserved = 0;
    std::memcpy(&reserved, &fBytes[kReservedAt], sizeof reserved);
    return reserved;
}
