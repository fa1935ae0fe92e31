#pragma once
// The interior of a cabinet unit: set-backs of the top and bottom boards, stretchers, carcass corner
// joints, connector and dowel distances, hole rows and the face frame. One 768-byte record (tag INTR),
// stored big-endian; fields are reached by their stored offsets, since the packed layout leaves the
// doubles unaligned.

#include <cstdint>

#include "model/UnitModelBase.h"
#include "cabinet/services/InteriorFields.h"
#include "model/services/PackedRecord.h"

class CADObject;
class DataObject;
class Extended2DPoly;

#pragma pack(push, 1)
class InteriorRecord : public PackedRecord<InteriorRecord> {
public:
    static constexpr int32_t kSize = 768;
    static constexpr int16_t kVersion = 218;
    static constexpr uint32_t kTag = MakeTag('I', 'N', 'T', 'R');

    InteriorRecord();

    void SwapByteOrder();
    // Bytes a stored record of the current header version holds.
    int32_t GetStoredSize() const;
    void Mirror();

    LW_INTERIOR_DOUBLES(LW_PACKED_DOUBLE)
    LW_INTERIOR_FLAGS(LW_PACKED_FLAG)
    LW_INTERIOR_LETTERS(LW_PACKED_LETTER)
    LW_INTERIOR_RECORD_LETTERS(LW_PACKED_LETTER)
    LW_PACKED_FLAG(UsesDocumentDefaults, SetUsesDocumentDefaults, 422, 0)

    using PackedRecord::GetDouble;
    using PackedRecord::SetDouble;
    using PackedRecord::Byte;
    using PackedRecord::SetByte;

private:
    uint8_t fBody[kSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(InteriorRecord) == InteriorRecord::kSize);

// The model answers no property ids and loads no presets yet; both come with the cabinet object.
class InteriorModel : public UnitModelBase {
public:
    InteriorModel(CabinetUnit* unit, bool loadDefaults);
    ~InteriorModel() override;

    InteriorRecord* GetRecord() { return &fRecord; }
    const InteriorRecord* GetRecord() const { return &fRecord; }
    // A stored record: the bytes its version holds; the rest keeps its values.
    void ReadRecord(DataObject& object);
    // The version of the last record read; the current one before any.
    int16_t GetStoredVersion() const { return fStoredVersion; }
    void Mirror() { fRecord.Mirror(); }
    // Carcass corner joint kinds ('G' mitred).
    char GetCornerKindBottomLeft() const { return fRecord.GetCornerKindBottomLeft(); }
    char GetCornerKindTopLeft() const { return fRecord.GetCornerKindTopLeft(); }
    char GetCornerKindBottomRight() const { return fRecord.GetCornerKindBottomRight(); }
    char GetCornerKindTopRight() const { return fRecord.GetCornerKindTopRight(); }
    bool HasSidesToBottom() const { return fRecord.HasSidesToBottom(); }
    bool HasPart(int16_t) const { return false; }

    void LoadFromPreset(const TXString&, CabinetUnit*) override {}
    uint32_t GetTag() override { return InteriorRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

    // The stiles and rails of the face frame as one new group in the target group.
    void BuildFaceFrame(Extended2DPoly* outline, const CADObject& target);

private:
    CabinetUnit* fUnit;
    InteriorRecord fRecord;
    int16_t fStoredVersion = InteriorRecord::kVersion;
};
