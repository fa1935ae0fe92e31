#pragma once
// The plinth under a cabinet unit: set-backs, height, board thicknesses, which pieces are built, corner
// joints, the full kick panel's gaps, notches, centre supports and the front groove. One 462-byte record
// (tag PLIN); stored big-endian except the four gaps, which are stored little-endian.

#include <cstdint>

#include "model/UnitModelBase.h"
#include "model/services/PackedRecord.h"
#include "unitdialogs/services/PlinthFields.h"

class DataObject;

#pragma pack(push, 1)
class PlinthRecord : public PackedRecord<PlinthRecord> {
public:
    static constexpr int32_t kSize = 462;
    static constexpr int16_t kVersion = 211;
    static constexpr uint32_t kTag = MakeTag('P', 'L', 'I', 'N');

    PlinthRecord();

    void SwapByteOrder();
    int32_t GetStoredSize() const;
    void MirrorLeftRight();

    LW_PLINTH_DOUBLES(LW_PACKED_DOUBLE)
    LW_PLINTH_FLAGS(LW_PACKED_FLAG)
    LW_PLINTH_SHORTS(LW_PACKED_SHORT)
    LW_PLINTH_RECORD_DOUBLES(LW_PACKED_DOUBLE)
    LW_PLINTH_RECORD_FLAGS(LW_PACKED_FLAG)
    LW_PLINTH_RECORD_LETTERS(LW_PACKED_LETTER)

    using PackedRecord::GetDouble;
    using PackedRecord::SetDouble;
    using PackedRecord::GetShort;
    using PackedRecord::SetShort;
    using PackedRecord::Byte;
    using PackedRecord::SetByte;

private:
    uint8_t fBody[kSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(PlinthRecord) == PlinthRecord::kSize);

// The plinth answers no property ids yet; presets and the build come with the plinth dialogs.
class PlinthModel : public UnitModelBase {
public:
    PlinthModel(CabinetUnit* unit, bool loadDefaults);
    ~PlinthModel() override;

    PlinthRecord* GetRecord() { return &fRecord; }
    const PlinthRecord* GetRecord() const { return &fRecord; }
    // A stored record: the bytes its version holds; the rest keeps its values.
    void ReadRecord(DataObject& object);
    int16_t GetStoredVersion() const { return fStoredVersion; }
    void MirrorLeftRight() { fRecord.MirrorLeftRight(); }
    bool HasPart(int16_t) const { return false; }

    void LoadFromPreset(const TXString&, CabinetUnit*) override {}
    uint32_t GetTag() override { return PlinthRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

private:
    CabinetUnit* fUnit;
    PlinthRecord fRecord;
    int16_t fStoredVersion = 0;
};
