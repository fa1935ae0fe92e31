#pragma once
// The plinth under a cabinet unit: set-backs, height, board thicknesses, which pieces are built, corner
// joints, the full kick panel's gaps, notches, centre supports and the front groove. One 462-byte record
// (tag PLIN); stored big-endian except the four gaps, which are stored little-endian.

#include <cstdint>
#include <vector>

#include "bodies/EdgeLine3D.h"
#include "model/records/UnitModelBase.h"
#include "model/unit/PackedRecord.h"
#include "model/submodels/PlinthFields.h"

class CADObject;
class DataObject;
class Extended2DPoly;
class FittingRecord;
class LWFileReader;
struct PlinthSplit;

// Two joint lines: the end line of a piece and the same line moved by the joint's thickness.
struct EdgeLinePair {
    EdgeLine3D first;
    EdgeLine3D second;
};

struct PlinthSupport {
    double x = 0;  // where the support was cut from the outline
    MCObjectHandle object = nullptr;
    EdgeLinePair front;
    EdgeLinePair back;
};

struct PlinthSegment {
    MCObjectHandle object = nullptr;
    EdgeLinePair leftEnd;
    EdgeLinePair rightEnd;
};

// A leveller as the plinth stands it: its point in the unit's frame (x, depth from the front, height) and
// its turn in degrees, as its symbol is placed.
struct PlinthLevellerPlace {
    WorldPt3 at;
    double turn = 0;
};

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

    // ---- presets ----
    // Every key of an open preset; with a unit also the plinth's fittings of the same file and the unit's
    // sides-to-bottom flag. A reader without file changes nothing.
    void ReadPreset(LWFileReader& reader, CabinetUnit* unit);
    // A file of the favourites folder (alert on a missing file when asked).
    void ReadFavoritesFile(const TXString& name, CabinetUnit* unit, bool alert);
    // A file by its full path.
    void ReadPresetFile(const TXString& path, CabinetUnit* unit);
    // The plinth preset the document defaults name; false when the document asks for none.
    bool LoadDocumentDefaults(CabinetUnit* unit);
    // After a stored record was read: front corner codes of version 208 and lower renumbered (2 to 4, 3 to 5),
    // and every code outside 0 to 5 read as 4.
    void RepairCornerCodes(int16_t storedVersion);

    // The leveller count and article of records up to version 210.
    int16_t GetLegacyLevellerCount() const { return GetShort(114); }
    void SetLegacyLevellerCount(int16_t v) { SetShort(114, v); }
    TXString GetLegacyLevellerArticle() const;
    void SetLegacyLevellerArticle(const TXString& id);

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

// The unit's plinth: its record, its presets and document defaults, and the build of its boards and
// leveller symbols. A build records the objects and joint lines the pin placers drill afterwards.
class PlinthModel : public UnitModelBase {
public:
    // Property id of the plinth height.
    static constexpr int32_t kPropertyHeight = 1;
    // Component code and id of every fitting record of the plinth.
    static constexpr uint32_t kComponentCode = MakeTag('P', 'L', 'I', 'N');
    static constexpr int32_t kComponentId = -6;
    static constexpr int16_t kLevellerKind = 20;
    static constexpr int16_t kPinKind = 16;

    // The document's plinth preset, else with loadDefaults the default file "Plinth.txt".
    PlinthModel(CabinetUnit* unit, bool loadDefaults);
    ~PlinthModel() override;

    PlinthRecord* GetRecord() { return &fRecord; }
    const PlinthRecord* GetRecord() const { return &fRecord; }
    // The groove along the plinth front (and the other plinth boards), as the record keeps it.
    bool HasFrontGroove() const { return fRecord.FrontHasGroove(); }
    bool IsFrontGrooveInset() const { return fRecord.IsFrontGrooveInset(); }
    double GetFrontGrooveRecess() const { return fRecord.GetFrontGrooveRecess(); }
    double GetFrontGrooveInsetRecess() const { return fRecord.GetFrontGrooveInsetRecess(); }
    double GetFrontGrooveWidth() const { return fRecord.GetFrontGrooveWidth(); }
    double GetFrontGrooveDepth() const { return fRecord.GetFrontGrooveDepth(); }
    CabinetUnit* GetUnit() const { return fUnit; }
    // A stored record: the bytes its version holds, the rest keeps its values; old corner codes are
    // renumbered and codes out of range read as 4.
    void ReadRecord(DataObject& object);
    int16_t GetStoredVersion() const { return fStoredVersion; }
    void MirrorLeftRight() { fRecord.MirrorLeftRight(); }
    bool LoadDocumentDefaults(CabinetUnit* unit) { return fRecord.LoadDocumentDefaults(unit); }
    // The height across the plinth board of the wooden pins of the plinth front (default 9.5).
    double GetWoodenPinFrontZMeasure() const { return fRecord.GetWoodenPinFrontZMeasure(); }
    // 7 front, 37 left, 38 right, 39 back: built; 40: centre supports counted; others false.
    bool HasPart(int16_t kind) const;
    // The height of the plinth's corner and centre pins across the board.
    double GetWoodenPinPlinthZMeasure() const { return fRecord.GetWoodenPinPlinthZMeasure(); }
    // Where the centre supports stand under a normalised outline whose plinth runs from minX to maxX: the x
    // of each one's left face, spread evenly between the side insets; none where a left or right side of a
    // polygonal plan runs across it (it would stand along that side, not from the front to the back).
    std::vector<double> CentreSupportPlaces(const Extended2DPoly& normalised, double minX, double maxX) const;
    // How many centre supports the plinth stands under the unit's outline (the record's count without one).
    int CountCentreSupports(const Extended2DPoly* outline) const;

    void SetProperty(int32_t id, double value) override;
    void GetProperty(int32_t id, double& value) override;
    void LoadFromPreset(const TXString& presetPath, CabinetUnit* unit) override;
    uint32_t GetTag() override { return PlinthRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

    // The plinth boards, centre supports and leveller symbols into the parent; nothing at height 0.
    void Build(Extended2DPoly* outline, const CADObject& parent);
    // Where the build stands the levellers of that record under the outline the unit is built on, and the
    // footprint of the plate (of the leveller without one) about each point; none at height 0.
    std::vector<PlinthLevellerPlace> LevellerPlaces(const Extended2DPoly& outline, const FittingRecord& leveller,
                                                    WorldRect* footprint = nullptr) const;

    // ---- what the last build recorded for the pin placers ----
    // Corner 1 front-left, 2 front-right, 3 back-left, 4 back-right.
    MCObjectHandle GetCornerHandle(int corner) const { return Valid(corner) ? fCornerHandles[corner - 1] : nullptr; }
    // The pair of a corner between plinth pieces, and between plinth and carcass side.
    const EdgeLinePair& GetPlinthJoint(int corner) const { return fPlinthJoints[Valid(corner) ? corner - 1 : 0]; }
    const EdgeLinePair& GetSideJoint(int corner) const { return fSideJoints[Valid(corner) ? corner - 1 : 0]; }
    void SetPlinthJoint(int corner, const EdgeLinePair& pair) { if (Valid(corner)) fPlinthJoints[corner - 1] = pair; }
    void SetSideJoint(int corner, const EdgeLinePair& pair) { if (Valid(corner)) fSideJoints[corner - 1] = pair; }
    void SetCornerHandle(int corner, MCObjectHandle h) { if (Valid(corner)) fCornerHandles[corner - 1] = h; }
    // One entry per centre support: its object, its front joint (edges 0, 4) and back joint (2, 6).
    const std::vector<PlinthSupport>& GetSupports() const { return fSupports; }
    std::vector<PlinthSupport>& Supports() { return fSupports; }
    // One entry per segment of the front (back) piece: its object and its end joints.
    const std::vector<PlinthSegment>& GetFrontSegments() const { return fFrontSegments; }
    const std::vector<PlinthSegment>& GetBackSegments() const { return fBackSegments; }
    std::vector<PlinthSegment>& FrontSegments() { return fFrontSegments; }
    std::vector<PlinthSegment>& BackSegments() { return fBackSegments; }

private:
    static bool Valid(int corner) { return corner >= 1 && corner <= 4; }
    struct BuildState;
    void ClearBuildRecords();
    void BuildFront(BuildState& s);
    void BuildBack(BuildState& s);
    void BuildSide(BuildState& s, bool left);
    void BuildSupports(BuildState& s);
    // The front piece's offset at its face, and the dividers that split it.
    double FrontOffset(const BuildState& s) const;
    std::vector<const PlinthSplit*> FrontSplits(const BuildState& s) const;
    void PlaceLevellers(BuildState& s, MCObjectHandle levellerGroup);
    void PrepareBuild(BuildState& s, const Extended2DPoly& outline) const;
    std::vector<PlinthLevellerPlace> LevellerPlaces(const BuildState& s, const FittingRecord& leveller,
                                                    const WorldRect& footprint) const;

    CabinetUnit* fUnit;
    PlinthRecord fRecord;
    int16_t fStoredVersion = 0;
    MCObjectHandle fCornerHandles[4] = {};
    EdgeLinePair fPlinthJoints[4];
    EdgeLinePair fSideJoints[4];
    std::vector<PlinthSupport> fSupports;
    std::vector<PlinthSegment> fFrontSegments;
    std::vector<PlinthSegment> fBackSegments;
};
