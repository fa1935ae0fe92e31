#pragma once
// The interior of a cabinet unit: set-backs of the top and bottom boards, stretchers, carcass corner
// joints, connector and dowel distances, hole rows and the face frame. One 768-byte record (tag INTR),
// stored big-endian; fields are reached by their stored offsets, since the packed layout leaves the
// doubles unaligned.

#include <cstdint>

#include "model/records/UnitModelBase.h"
#include "model/submodels/InteriorFields.h"
#include "model/unit/PackedRecord.h"

class CADObject;
class DataObject;
class Extended2DPoly;
class FittingList;
class LWFileReader;

// A key text of the interior preset keys by its number (list 12006).
TXString GetInteriorKeyString(int16_t number);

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

    // The interior keys of a preset file; absent keys keep their values and a reader without file changes
    // nothing. The carcass values are the unit's (none without a unit). The file's carcass fittings are
    // not read into the list yet.
    void ApplyPreset(LWFileReader& reader, FittingList* fittings, CabinetUnit* unit);
    // A file of the favourites folder, then "SidesToBottom" from the plinth default file.
    void LoadPresetFile(const TXString& name, FittingList* fittings, CabinetUnit* unit, bool alert);
    // The document's interior preset when the document asks for it; answers whether it did.
    bool LoadDocumentPreset(FittingList* fittings, CabinetUnit* unit);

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

// The file and name of the document's interior preset, when the document asks for one.
bool DocumentCasePreset(TXString& path, TXString& name);

class InteriorModel : public UnitModelBase {
public:
    enum PropertyId : int32_t {
        kPropSidesToBottom = 1,  // bool
        kPropFaceFrame = 2,      // char
        kPropFrontDivision = 3,  // bool, the unit's
        kPropPlinth = 4,         // bool, the unit's
        kPropFillings = 5,       // bool: any scribe; false removes them all, true does nothing
        kPropCover = 6,          // bool, the unit's
        kPropBack = 7,           // bool, the unit's
    };

    // The document's interior preset, else with loadDefaults the default files.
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
    // Stretchers (26 front, 41 back), face-frame rails (43) and stiles (56).
    bool HasPart(int16_t kind) const;
    bool LoadDocumentPreset(FittingList* fittings, CabinetUnit* unit) { return fRecord.LoadDocumentPreset(fittings, unit); }

    using UnitModelBase::GetProperty;
    using UnitModelBase::SetProperty;
    void SetProperty(int32_t id, bool value) override;
    void SetProperty(int32_t id, char value) override;
    void GetProperty(int32_t id, bool& value) override;
    void GetProperty(int32_t id, char& value) override;
    // A file that cannot be read changes nothing: the unit's carcass fittings go only once it is open.
    void LoadFromPreset(const TXString& presetPath, CabinetUnit* unit) override;
    uint32_t GetTag() override { return InteriorRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

    // The stiles and rails of the face frame as one new group in the target group.
    void BuildFaceFrame(Extended2DPoly* outline, const CADObject& target);

private:
    FittingList* OwnFittings() const;

    CabinetUnit* fUnit;
    InteriorRecord fRecord;
    int16_t fStoredVersion = InteriorRecord::kVersion;
};
