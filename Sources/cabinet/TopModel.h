#pragma once
// The finished top laid on the carcass and the finished bottom under it: overhangs, thicknesses,
// offsets and the scribe-width switches. One 160-byte record (tag TOPP), stored big-endian.

#include <cstdint>

#include "cabinet/services/TopFields.h"
#include "model/UnitModelBase.h"
#include "model/services/PackedRecord.h"

class CADObject;
class DataObject;
class Extended2DPoly;

#pragma pack(push, 1)
class TopRecord : public PackedRecord<TopRecord> {
public:
    static constexpr int32_t kSize = 160;
    static constexpr int16_t kVersion = 205;
    static constexpr uint32_t kTag = MakeTag('T', 'O', 'P', 'P');

    TopRecord();

    void SwapByteOrder();
    int32_t GetStoredSize() const;
    void Mirror();

    LW_TOP_DOUBLES(LW_PACKED_DOUBLE)
    LW_TOP_FLAGS(LW_PACKED_FLAG)

    using PackedRecord::GetDouble;
    using PackedRecord::SetDouble;
    using PackedRecord::Byte;
    using PackedRecord::SetByte;

private:
    uint8_t fBody[kSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(TopRecord) == TopRecord::kSize);

// No property of this model is reachable by id. Presets and the cover build come with the cabinet object.
class TopModel : public UnitModelBase {
public:
    TopModel(CabinetUnit* unit, bool loadDefaults);
    ~TopModel() override;

    TopRecord* GetRecord() { return &fRecord; }
    const TopRecord* GetRecord() const { return &fRecord; }
    // A stored record: the bytes its version holds; the rest keeps its values.
    void ReadRecord(DataObject& object);
    int16_t GetStoredVersion() const { return fStoredVersion; }
    void Mirror() { fRecord.Mirror(); }
    bool HasPart(int16_t) const { return false; }

    void LoadFromPreset(const TXString&, CabinetUnit*) override {}
    uint32_t GetTag() override { return TopRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

    // The finished top (with "HatDeckel") and the finished bottom ("DeckelUnten") into the target group.
    void BuildCovers(Extended2DPoly* outline, const CADObject& target);

private:
    void BuildTopCover();
    void BuildBottomCover();

    Extended2DPoly* fBuildOutline = nullptr;
    const CADObject* fBuildTarget = nullptr;
    TopRecord fRecord;
    CabinetUnit* fUnit;
    int16_t fStoredVersion = 0;
};
