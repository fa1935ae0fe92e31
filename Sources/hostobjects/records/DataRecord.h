#pragma once
// The 54-byte header of every model record kept in a drawing (tag, version, owning component, side) and
// its copies into and out of the data object that carries the record behind the host's 44 bytes.
// Records keep the machine's order in memory and are stored big-endian; each record type has one swap
// routine that ends with SwapHeader.

#include <cstdint>

#include "sdk/TXString.h"

class DataObject;

#pragma pack(push, 1)
// The first six bytes of a stored record.
struct RecordTagVersion {
    uint32_t tag = 0;
    int16_t version = 0;
};

class DataRecord {
public:
    static constexpr int kHeaderSize = 54;

    // Component code 0, component id -1; the other header bytes as they are.
    void InitHeader();

    void SetTag(uint32_t tag) { fTag = tag; }
    uint32_t GetTag() const { return fTag; }
    void StoreVersion(int16_t version) { fVersion = version; }
    int16_t GetVersion() const { return fVersion; }
    uint32_t GetComponentCode() const { return fComponentCode; }
    void SetComponentCode(uint32_t code) { fComponentCode = code; }
    int32_t GetComponentId() const { return fComponentId; }
    void SetComponentId(int32_t id) { fComponentId = id; }
    char GetSide() const { return fSide; }
    void SetSide(char side) { fSide = side; }
    void SetTagAndVersion(const RecordTagVersion& value);
    void GetTagAndVersion(RecordTagVersion& value) const;

    // Reverses the tag and the version only.
    void SwapHeader();
    // Takes the stored tag and version of the object, in the machine's order.
    void ReadHeader(const DataObject& object);
    // The bytes stored behind the host's prefix of the object (0 or less: none).
    static long StoredBytes(const DataObject& object);
    // Copies min(stored bytes, the object's record size) from the object over this record, unconverted.
    void ReadFromObject(const DataObject& object);
    // Copies length bytes (0: the object's record size) into the object, unconverted; never resizes it.
    void WriteToObject(DataObject& object, int32_t length);
    // Stamps the expected version; 1 when the stored one was newer (written by a newer program).
    uint8_t SetVersion(int16_t expected);

protected:
    DataRecord() { ClearReserved(); }
    void ClearReserved();

private:
    uint32_t fTag = 0;
    int16_t fVersion = 0;
    uint8_t fReserved1[16];
    uint32_t fComponentCode = 0;
    int32_t fComponentId = -1;
    char fSide = ' ';
    uint8_t fReserved2[23];
};
#pragma pack(pop)

static_assert(sizeof(DataRecord) == DataRecord::kHeaderSize);
static_assert(sizeof(RecordTagVersion) == 6);

// A zero-terminated host text of at most 255 bytes as a TXString.
TXString TextFromHostString(const char* text);
