#pragma once
// The back of a cabinet unit: its kind, thickness, set-back and rebate or groove, which edges are
// captured in their boards, clearances, finished back, nailers and connector positions. One 660-byte
// record (tag BACK), stored big-endian.

#include <cstdint>

#include "bodies/BoxBody.h"
#include "sdk/WorldGeometry.h"
#include "model/records/UnitModelBase.h"
#include "model/unit/PackedRecord.h"
#include "model/submodels/BackFields.h"

class BoardPartBuilder;
class BoundaryThicknesses;
class CADObject;
class DataObject;
class Extended2DPoly;
class FittingRecord;
class LWFileReader;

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
    // The record's preset keys; absent keys keep their fields (but "BackMitre", which becomes 0), a
    // reader without file changes nothing, an "Art" outside 1 to 7 keeps the kind.
    void ReadPreset(LWFileReader& reader);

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

    // Per-side arrays, index 1 left, 2 right, 3 top, 4 bottom; other indices answer 0 or 'x' and are not
    // set (they would reach the neighbouring fields).
    double GetConnectorZMeasure(int side) const;
    void SetConnectorZMeasure(int side, double v);
    char GetConnectorPosition(int side) const;
    void SetConnectorPosition(int side, char v);

    // Nailer arrays: top nailer entries 1-3, bottom nailer entries 1, 2 and 4; other indices answer 0 or
    // 'x' and are not set.
    double GetNailerZMeasure(bool top, int side) const;
    void SetNailerZMeasure(bool top, int side, double v);
    char GetNailerPosition(bool top, int side) const;
    void SetNailerPosition(bool top, int side, char v);

    using PackedRecord::GetDouble;
    using PackedRecord::SetDouble;
    using PackedRecord::Byte;
    using PackedRecord::SetByte;

private:
    uint8_t fBody[kSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(BackRecord) == BackRecord::kSize);

// The back answers no property ids. Part kinds: 8 back panel, 27 top nailer, 28 finished back, 42 bottom
// nailer; sides 'n' left, 'o' right, 't' top, 'b' bottom.
class BackModel : public UnitModelBase {
public:
    static constexpr int16_t kBackPanel = 8, kTopNailer = 27, kFinishedBack = 28, kBottomNailer = 42;

    // The document's back preset, else with loadDefaults the favourite "Back.txt" (reported when it
    // cannot be read).
    BackModel(CabinetUnit* unit, bool loadDefaults);
    ~BackModel() override;

    BackRecord* GetRecord() { return &fRecord; }
    const BackRecord* GetRecord() const { return &fRecord; }
    // A stored record: the bytes its version holds; the rest keeps its values.
    void ReadFromDataObject(DataObject& object);
    void MirrorLeftRight() { fRecord.MirrorLeftRight(); }

    // ---- presets: the record's keys, then (with a unit) the back's fittings ----
    bool LoadDocumentDefaults();
    // Relative to the favourites folder.
    void LoadFavoritePreset(const TXString& name, CabinetUnit* unit, bool alert);
    // A full path; a file that cannot be read is reported and changes nothing.
    void LoadPresetFile(const TXString& path);
    void ReadPreset(LWFileReader& reader, CabinetUnit* unit);

    // ---- questions ----
    int16_t GetKind() const { return fRecord.GetKind(); }
    bool HasPart(int16_t partKind) const;
    double GetEdgeGap(char side, int16_t partKind) const;
    // How an edge meets the carcass: a back kind (nailers 1 or 4).
    int16_t GetJointMode(char side, int16_t partKind) const;
    int16_t GetNailerJointMode(char side, int16_t partKind) const;
    char GetConnectorPosition(char side, int16_t partKind) const;
    double GetConnectorZMeasure(char side, int16_t partKind) const;
    double GetRebateDepth(char side) const;
    // The depth the back construction takes from the carcass; 0 without a back.
    double GetDepthAllowance(bool unitHasBack) const;
    double GetDepthAllowance() const;
    // The depth the back adds behind the carcass, its finished back's too; 0 without a back.
    double GetProtrusion(bool unitHasBack) const;
    double GetProtrusion() const;
    // A default screw positions text along the side's edge of the board outline, from the favourite's
    // corner distance and spacing; the count is at least 2 and matches the text.
    void BuildScrewPattern(char side, const Extended2DPoly& board, int16_t& count, TXString& positions) const;
    // The same from a known edge length and settings.
    static void ScrewPattern(double length, double corner, double spacing, int16_t& count, TXString& positions);

    // ---- the last build (valid until the next regeneration) ----
    void Build(Extended2DPoly* outline, const CADObject& group);
    // The brackets of the unit's suspension record behind its sides, their caps and the rail across the
    // back, into the group; the brackets' machining records go to the sides. Nothing without the record.
    void BuildSuspensionBrackets(const CADObject& group);
    // One cap symbol per drilling of the pattern, at the transform moved by the drilling (mirrored in x);
    // the caps' group goes into the target when any drilling was read.
    static void PlaceCapsByPattern(const TXString& capSymbol, const TXString& pattern, const TransformMatrix& m,
                                   MCObjectHandle target, bool mirror);
    void CopyBackBody(BoxBody& target) const { target = fBackBody; }
    void CopyTopNailerBody(BoxBody& target) const { target = fTopNailerBody; }
    void CopyBottomNailerBody(BoxBody& target) const { target = fBottomNailerBody; }
    MCObjectHandle GetBackObject() const { return fBackObject; }
    MCObjectHandle GetTopNailerObject() const { return fTopNailerObject; }
    MCObjectHandle GetBottomNailerObject() const { return fBottomNailerObject; }
    bool HasColumns() const { return fColumns; }
    // Build offsets: top, left, right, bottom, depth; stepped-edge bits 1 left, 2 top, 4 right, 8 bottom.
    double GetBuildOffset(int i) const { return i >= 0 && i < 5 ? fOffsets[i] : 0.0; }
    uint32_t GetSteppedEdges() const { return fStepped; }
    // The stepped edges a build would set, for a unit read from its object without building it.
    uint32_t ComputeSteppedEdges();

    void LoadFromPreset(const TXString& path, CabinetUnit*) override { LoadPresetFile(path); }
    uint32_t GetTag() override { return BackRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

private:
    void ComputeOffsets();
    void BuildBackPanel();
    // One panel per piece of the front tree; the model keeps no back panel body or object.
    void BuildBackPieces(BoardPartBuilder& builder, const double clearances[3], const BoundaryThicknesses& t);
    void BuildFinishedBack();
    void BuildNailer(bool top);
    // One bracket, its cap and its machining record; nothing when the transform is not finite.
    void PlaceBracket(FittingRecord& record, const CADObject& group, const TransformMatrix& m, bool left);

    CabinetUnit* fUnit;
    BackRecord fRecord;
    Extended2DPoly* fOutline = nullptr;
    const CADObject* fGroup = nullptr;
    double fOffsets[5] = {};
    uint32_t fStepped = 0;
    bool fColumns = false;
    MCObjectHandle fBackObject = nullptr;
    MCObjectHandle fTopNailerObject = nullptr;
    MCObjectHandle fBottomNailerObject = nullptr;
    BoxBody fBackBody;
    BoxBody fTopNailerBody;
    BoxBody fBottomNailerBody;
};
