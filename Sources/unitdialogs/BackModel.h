#pragma once
// The back of a cabinet unit: its kind, thickness, set-back and rebate or groove, which edges are
// captured in their boards, clearances, finished back, nailers and connector positions. One 660-byte
// record (tag BACK), stored big-endian.

#include <cstdint>

#include "model/UnitModelBase.h"
#include "model/services/PackedRecord.h"
#include "unitdialogs/services/BackFields.h"

class DataObject;

#pragma pack(push, 1)
class BackRecord : public PackedRecord<BackRecord> {
public:
    static constexpr int32_t kSize = 660;
    static constexpr int16_t kVersion = 2081;
    static constexpr uint32_t kTag = MakeTag('B', 'A', 'C', 'K');
    enum Kind : int16_t { kFaceFixed = 1, kRebated, kGrooved, kFreeStanding, kNone, kMitred, kGrooveRebated };

    BackRecord();

    void SwapByteOrder();
    int32_t GetStoredSize() const;
    void MirrorLeftRight();

    int16_t GetKind() const { return GetShort(54); }
    void SetKind(int16_t v) { SetShort(54, v); }

    LW_BACK_DOUBLES(LW_PACKED_DOUBLE)
    LW_BACK_FLAGS(LW_PACKED_FLAG)
    LW_BACK_LETTERS(LW_PACKED_LETTER)
    LW_PACKED_DOUBLE(FinishedBackBottomOverlap, 484, 0.0)
    LW_PACKED_DOUBLE(GrooveGapLeftRight, 492, 1.0)
    LW_PACKED_DOUBLE(GrooveGapTopBottom, 500, 0.0)
    LW_PACKED_DOUBLE(RebateGapLeftRight, 508, 0.0)
    LW_PACKED_DOUBLE(RebateGapTopBottom, 516, 0.0)
    LW_PACKED_DOUBLE(MinScrewOverlap, 524, 6.0)
    LW_PACKED_DOUBLE(GrooveRebateInsetDim, 534, 0.0)
    LW_PACKED_FLAG(IsFinishedBackFlushBottom, SetFinishedBackFlushBottom, 482, 0)
    LW_PACKED_FLAG(IsGrooveRebateInsetLT, SetGrooveRebateInsetLT, 532, 0)
    LW_PACKED_FLAG(IsGrooveRebateInsetLB, SetGrooveRebateInsetLB, 533, 0)
    LW_PACKED_FLAG(IsGrooveRebateInsetRT, SetGrooveRebateInsetRT, 586, 0)
    LW_PACKED_FLAG(IsGrooveRebateInsetRB, SetGrooveRebateInsetRB, 587, 0)

    // Per-side arrays, index 1 left, 2 right, 3 top, 4 bottom.
    double GetConnectorZMeasure(int side) const { return GetDouble(550 + 8 * size_t(side - 1)); }
    void SetConnectorZMeasure(int side, double v) { SetDouble(550 + 8 * size_t(side - 1), v); }
    char GetConnectorPosition(int side) const { return char(Byte(582 + size_t(side - 1))); }
    void SetConnectorPosition(int side, char v) { SetByte(582 + size_t(side - 1), uint8_t(v)); }

    using PackedRecord::GetDouble;
    using PackedRecord::SetDouble;
    using PackedRecord::Byte;
    using PackedRecord::SetByte;

private:
    uint8_t fBody[kSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(BackRecord) == BackRecord::kSize);

// The back answers no property ids. Presets, the build and the nailer joints come with the back dialogs.
class BackModel : public UnitModelBase {
public:
    BackModel(CabinetUnit* unit, bool loadDefaults);
    ~BackModel() override;

    BackRecord* GetRecord() { return &fRecord; }
    const BackRecord* GetRecord() const { return &fRecord; }
    // A stored record: the bytes its version holds; the rest keeps its values.
    void ReadFromDataObject(DataObject& object);
    void MirrorLeftRight() { fRecord.MirrorLeftRight(); }
    // The depth the back construction takes from the carcass; 0 without a back.
    double GetDepthAllowance(bool unitHasBack) const;
    // How an edge ('n', 'o', 't', 'b') of the back panel (part kind 8) meets the carcass: a back kind.
    int16_t GetJointMode(char side, int16_t partKind) const;

    void LoadFromPreset(const TXString&, CabinetUnit*) override {}
    uint32_t GetTag() override { return BackRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

private:
    CabinetUnit* fUnit;
    BackRecord fRecord;
};
