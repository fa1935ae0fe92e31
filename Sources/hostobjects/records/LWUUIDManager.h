#pragma once
// The document-wide list of identifiers handed out to cabinet units, kept in the LWUD record on the
// document header. Each operation reads the record, works on the list and writes the record back when
// the list or the record's bytes would change (a read leaves the drawing untouched).
//
// LWUD after the host's 44-byte prefix: version (32-bit big-endian, 1), then one 40-byte slot per entry
// holding the identifier's 38-character text form, zero-padded.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text/UuidValue.h"
#include "sdk/MCObjectHandle.h"

class LWUUIDManager {
public:
    static constexpr uint32_t kTag = MakeTag('L', 'W', 'U', 'D');
    static constexpr size_t kHeaderSize = 48;
    static constexpr size_t kSlotSize = 40;

    virtual ~LWUUIDManager();

    static bool Contains(const UuidValue& value);
    // Removes every equal entry.
    static void Remove(const UuidValue& value);
    // Appends the value when not yet contained.
    static void Add(const UuidValue& value);
    // A new value, appended and answered.
    static UuidValue NewUUID();
    // 1-based position of the first equal entry, or -1.
    static int32_t IndexOf(const UuidValue& value);
    // Removes every entry not in the list.
    static void KeepOnly(const std::vector<UuidValue>& values);
    static int32_t Count();

private:
    // Reads LWUD; the destructor writes it back.
    LWUUIDManager();
    LWUUIDManager(const LWUUIDManager&) = delete;
    LWUUIDManager& operator=(const LWUUIDManager&) = delete;

    std::vector<UuidValue> fIdentifiers;
    MCObjectHandle fHeader = nullptr;
    MCObjectHandle fRecord = nullptr;
};

// The entries of LWUD contents (the record's bytes, prefix included). Contents below 48 bytes hold none;
// an entry that is not an identifier's text form reads as a newly generated value.
std::vector<UuidValue> ReadUuidListRecord(const uint8_t* bytes, size_t size);
// The record's bytes from offset 44 on (version and slots) for the list.
std::vector<uint8_t> FormatUuidListRecord(const std::vector<UuidValue>& values);
