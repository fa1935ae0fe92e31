#pragma once
// The finished top laid on the carcass and the finished bottom under it: overhangs, thicknesses,
// offsets and the scribe-width switches. One 160-byte record (tag TOPP), stored big-endian.

#include <cstdint>

#include "model/submodels/TopFields.h"
#include "model/records/UnitModelBase.h"
#include "model/unit/PackedRecord.h"

class CADObject;
class DataObject;
class Extended2DPoly;
class LWFileReader;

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
    // The eighteen preset keys; absent keys keep their values and a reader without file changes nothing.
    void ReadPreset(LWFileReader& reader);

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

// What one end (left or right) of the finished top or bottom takes from the scribes beside it.
struct CoverEnd {
    double extension = 0;  // the face inset of that end
    char sideKind = 0;     // the board's side kind at that end; 0 leaves it as it was
    bool hasBoundary = false;
    double boundaryThickness = 0;  // the boundary thickness of that end when hasBoundary
};

// No property of this model is reachable by id.
class TopModel : public UnitModelBase {
public:
    // The document's finished-top preset, else with loadDefaults the default file.
    TopModel(CabinetUnit* unit, bool loadDefaults);
    ~TopModel() override;

    TopRecord* GetRecord() { return &fRecord; }
    const TopRecord* GetRecord() const { return &fRecord; }
    // A stored record: the bytes its version holds; the rest keeps its values.
    void ReadRecord(DataObject& object);
    int16_t GetStoredVersion() const { return fStoredVersion; }
    void Mirror() { fRecord.Mirror(); }
    // Kind 6 the finished top (the carcass flag), kind 29 the finished bottom.
    bool HasPart(int16_t kind) const;
    // The document's finished-top preset when the document asks for it (a missing file keeps the values
    // without a message); answers whether the document asked.
    bool LoadDocumentPreset();
    // The left or right end of the finished top or bottom by the unit's scribes; without a unit the plain
    // overhang.
    CoverEnd GetTopEnd(bool left) const;
    CoverEnd GetBottomEnd(bool left) const;

    // A file that cannot be read changes nothing, without a message.
    void LoadFromPreset(const TXString& presetPath, CabinetUnit* unit) override;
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
