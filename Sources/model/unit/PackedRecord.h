#pragma once
// A packed model record whose fields are reached by stored byte offsets (the packed layout leaves them
// unaligned): its accessors, left/right swaps, stored sizes by version, and the two steps every model of
// such a record takes: reading the stored record back and writing it into a new data object.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/DataRecord.h"

// Two fields of one type, by their offsets.
using OffsetPair = std::pair<size_t, size_t>;

// GCC 12 takes the record's header (its base) for the object these addresses point into and warns of
// writes past it, inlined into the record's own members; the offsets lie inside the whole record, whose
// size every record asserts.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
#pragma pack(push, 1)
// Offsets count from the record's first byte, header included. No data of its own, so a record's layout
// stays its header followed by its own members; the addresses are the record's, so that the compiler sees
// a field's bytes inside the whole record.
template <typename Record>
class PackedRecord : public DataRecord {
protected:
    PackedRecord() = default;

    template <typename T>
    T GetAt(size_t at) const
    {
        T v;
        std::memcpy(&v, Address(at), sizeof v);
        return v;
    }
    template <typename T>
    void SetAt(size_t at, T v)
    {
        std::memcpy(Address(at), &v, sizeof v);
    }

    double GetDouble(size_t at) const { return GetAt<double>(at); }
    void SetDouble(size_t at, double v) { SetAt(at, v); }
    int16_t GetShort(size_t at) const { return GetAt<int16_t>(at); }
    void SetShort(size_t at, int16_t v) { SetAt(at, v); }
    uint8_t Byte(size_t at) const { return *Address(at); }
    void SetByte(size_t at, uint8_t v) { *Address(at) = v; }

    // Exchanges the T fields of each pair: a record mirrored left to right.
    template <typename T>
    void SwapPairs(std::span<const OffsetPair> pairs)
    {
        uint8_t* bytes = Address(0);
        for (const auto& [a, b] : pairs)
            std::swap_ranges(bytes + a, bytes + a + sizeof(T), bytes + b);
    }

    const uint8_t* Address(size_t at) const
    {
        return reinterpret_cast<const uint8_t*>(static_cast<const Record*>(this)) + at;
    }
    uint8_t* Address(size_t at) { return reinterpret_cast<uint8_t*>(static_cast<Record*>(this)) + at; }
};
#pragma pack(pop)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// A record's bytes by the version it was stored with; a version not listed holds the whole record.
struct StoredSize {
    int16_t version;
    int32_t bytes;
};

inline int32_t StoredSizeOf(std::span<const StoredSize> sizes, int16_t version, int32_t whole)
{
    for (const StoredSize& entry : sizes)
        if (entry.version == version)
            return entry.bytes;
    return whole;
}

// Accessors and defaults from a record's field lists, X(Name, offset, default) or, for a switch,
// X(Getter, Setter, offset, default).
#define LW_PACKED_DOUBLE(Name, at, def) \
    double Get##Name() const { return GetDouble(at); } \
    void Set##Name(double v) { SetDouble(at, v); }
#define LW_PACKED_SHORT(Name, at, def) \
    int16_t Get##Name() const { return GetShort(at); } \
    void Set##Name(int16_t v) { SetShort(at, v); }
#define LW_PACKED_BYTE(Name, at, def) \
    uint8_t Get##Name() const { return Byte(at); } \
    void Set##Name(uint8_t v) { SetByte(at, v); }
#define LW_PACKED_LETTER(Name, at, def) \
    char Get##Name() const { return char(Byte(at)); } \
    void Set##Name(char v) { SetByte(at, uint8_t(v)); }
#define LW_PACKED_FLAG(Getter, Setter, at, def) \
    bool Getter() const { return Byte(at) != 0; } \
    void Setter(bool v) { SetByte(at, v ? 1 : 0); }
#define LW_PACKED_DEFAULT_DOUBLE(Name, at, def) SetDouble(at, def);
#define LW_PACKED_DEFAULT_SHORT(Name, at, def) SetShort(at, int16_t(def));
#define LW_PACKED_DEFAULT_BYTE(Name, at, def) SetByte(at, uint8_t(def));
#define LW_PACKED_DEFAULT_FLAG(Getter, Setter, at, def) SetByte(at, uint8_t(def));

// Reads a stored record over `record`: only the bytes its stored version holds, the rest keeps its values.
// The version is then stamped current and a newer stored one is told to the unit. Returns the version read
// with the record; `headerVersion`, when given, gets the one the header gave before the read.
template <typename Record>
int16_t ReadPackedRecord(Record& record, DataObject& object, CabinetUnit* unit, int16_t* headerVersion = nullptr)
{
    record.ReadHeader(object);
    if (headerVersion)
        *headerVersion = record.GetVersion();
    object.SetRecordSize(record.GetStoredSize());
    record.SwapByteOrder();
    record.DataRecord::ReadFromObject(object);
    record.SwapByteOrder();
    const int16_t stored = record.GetVersion();
    if (record.SetVersion(Record::kVersion) == 1 && unit)
        unit->SetNewerVersionFound(1);
    return stored;
}

// A new data object of `objectTag` holding the whole record in stored order; the record is left as it was.
template <typename Record>
std::optional<DataObject> CreatePackedDataObject(Record& record, uint32_t objectTag)
{
    DataObject object(Record::kSize, objectTag);
    if (!object.IsValid())
        return std::nullopt;
    record.SwapByteOrder();
    record.WriteToObject(object, 0);
    record.SwapByteOrder();
    return object;
}
