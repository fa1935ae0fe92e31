#pragma once
// The scribes of a cabinet unit: filler boards beside and above the carcass, double panels, cornice
// scribes and their wood strips. One 426-byte record (tag FILL), stored big-endian except the two back
// cornice strip values, which are stored little-endian. Field names are the preset keys.

#include <cstdint>

#include "model/records/UnitModelBase.h"
#include "model/unit/PackedRecord.h"

class BoardPartBuilder;
class BoundaryKinds;
class BoundaryThicknesses;
class BoxBody;
class CADObject;
class DataObject;
class Extended2DPoly;
class LWFileReader;

// name, stored offset, default
#define LW_FILLINGS_DOUBLES(X)                                                                                \
    X(BreiteLinks, 54, 19.0) X(BreiteRechts, 62, 19.0) X(BreiteOben, 70, 19.0) X(UeberschlagLinks, 78, 0.0)   \
    X(UeberschlagRechts, 86, 0.0) X(UeberschlagOben, 94, 0.0) X(DLUeberstandVorne, 106, 0.0)                  \
    X(DLUeberstandHinten, 114, 0.0) X(DRUeberstandVorne, 124, 0.0) X(DRUeberstandHinten, 132, 0.0)            \
    X(BlendenstaerkeL, 140, 0.0) X(TopLeftRecess, 152, 0.0) X(TopRightRecess, 160, 0.0)                       \
    X(DLTopOverlap, 174, 0.0) X(DRTopOverlap, 182, 0.0) X(DLBotOverlap, 194, 0.0) X(DRBotOverlap, 202, 0.0)   \
    X(BlendenstaerkeR, 218, 19.0) X(BlendenstaerkeT, 226, 19.0) X(BackRecess, 238, 0.0)                       \
    X(DSstaerkeL, 250, 19.0) X(DSstaerkeR, 258, 19.0) X(KranzBlendestaerkeL, 266, 19.0)                       \
    X(KranzBlendestaerkeR, 274, 19.0) X(KranzBlendestaerkeH, 282, 19.0) X(BlendenLeistestaerkeL, 290, 0.0)    \
    X(BlendenLeistestaerkeR, 298, 0.0) X(BlendenLeistestaerkeT, 306, 0.0) X(BlendenLeisteBreiteL, 314, 0.0)   \
    X(BlendenLeisteBreiteR, 322, 0.0) X(BlendenLeisteBreiteT, 330, 0.0) X(FrontOutset, 342, 0.0)              \
    X(KranzInsetL, 350, 0.0) X(KranzInsetR, 358, 0.0) X(KranzInsetB, 366, 0.0)                                \
    X(KranzBlendenLeisteBreiteL, 374, 0.0) X(KranzBlendenLeisteDickeL, 382, 0.0)                              \
    X(KranzBlendenLeisteBreiteR, 390, 0.0) X(KranzBlendenLeisteDickeR, 398, 0.0)                              \
    X(KranzBlendenLeisteBreiteH, 406, 0.0) X(KranzBlendenLeisteDickeH, 414, 0.0)

#define LW_FILLINGS_BYTES(X)                                                                                  \
    X(DoppelseiteLinks, 104, 0) X(DoppelseiteRechts, 122, 0) X(FrontSenkrecht, 148, 0) X(DLBoden, 149, 0)     \
    X(DRBoden, 150, 0) X(DLGehrung, 173, 0) X(DLTopFlush, 190, 0) X(DRTopFlush, 191, 0) X(DRGehrung, 192, 0)  \
    X(DLBotGehrung, 193, 0) X(DRBotGehrung, 210, 0) X(UseDocumentPreset, 211, 0) X(DLTopCoverAcross, 212, 0)  \
    X(DRTopCoverAcross, 213, 0) X(HasLeftKranz, 234, 0) X(HasRightKranz, 235, 0) X(HasBackKranz, 236, 0)      \
    X(FrontLeftFix, 246, 'P') X(FrontRightFix, 247, 'P') X(BackLeftFix, 248, 'P') X(BackRightFix, 249, 'P')   \
    X(BlendenLeisteL, 338, 0) X(BlendenLeisteR, 339, 0) X(BlendenLeisteT, 340, 0)                             \
    X(KranzBlendenLeisteL, 422, 0) X(KranzBlendenLeisteR, 423, 0) X(KranzBlendenLeisteH, 424, 0)

#define LW_FILLINGS_SHORTS(X)                                                                                 \
    X(Position, 102, 0) X(PosLeft, 168, 0) X(PosRight, 170, 0) X(DLBotDeckelOptionen, 214, 0)                 \
    X(DRBotDeckelOptionen, 216, 0)

#pragma pack(push, 1)
class FillingsRecord : public PackedRecord<FillingsRecord> {
public:
    static constexpr int32_t kSize = 426;
    static constexpr int16_t kVersion = 210;
    static constexpr uint32_t kTag = MakeTag('F', 'I', 'L', 'L');

    FillingsRecord();

    void SwapByteOrder();
    int32_t GetStoredSize() const;
    void MirrorLeftRight();
    // Every preset key; a reader without file changes nothing. Absent keys keep their fields, except
    // the bottom mitre flags and the cornice group, which become 0.
    void ReadValues(LWFileReader& reader);

    LW_FILLINGS_DOUBLES(LW_PACKED_DOUBLE)
    LW_FILLINGS_BYTES(LW_PACKED_BYTE)
    LW_FILLINGS_SHORTS(LW_PACKED_SHORT)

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

static_assert(sizeof(FillingsRecord) == FillingsRecord::kSize);

// The scribes answer no property ids; the record's accessors serve as the model's.
class FillingsModel : public UnitModelBase {
public:
    // The document's scribes preset, else with loadDefaults the favourite "Scribes.txt" (reported when it
    // cannot be read).
    FillingsModel(CabinetUnit* unit, bool loadDefaults);
    ~FillingsModel() override;

    FillingsRecord* GetRecord() { return &fRecord; }
    const FillingsRecord* GetRecord() const { return &fRecord; }
    // A stored record: the bytes its version holds; the rest keeps its values.
    void ReadFromDataObject(DataObject& object);
    void MirrorLeftRight() { fRecord.MirrorLeftRight(); }
    // Any scribe, double panel or cornice scribe switched on (wood strips do not count).
    bool HasAnyScribe() const;
    // Switches every scribe, double panel, cornice scribe and scribe wood strip off.
    void RemoveAllScribes();
    // The finished-top scribe flags of an older top record: a flagged side runs the top cover across
    // and is neither flush nor mitred.
    void TakeOverTopCoverFlags(bool left, bool right);
    // Kinds 9, 10, 34, 35, 36 and 48 to 53.
    bool HasPartKind(uint32_t kind) const;

    // ---- presets ----
    // Answers whether the document asked for its scribes preset (a file that cannot be read is skipped).
    bool LoadDocumentDefaults();
    void LoadFavoritePreset(const TXString& name, bool alert);
    // A file that cannot be read is reported and changes nothing.
    void LoadPresetFile(const TXString& path);

    int16_t GetDSLeftKind() const { return fRecord.GetPosLeft(); }
    int16_t GetDSRightKind() const { return fRecord.GetPosRight(); }
    double GetDSLeftValue() const { return fRecord.GetUeberschlagLinks(); }
    double GetDSRightValue() const { return fRecord.GetUeberschlagRechts(); }
    int16_t GetCorniceKind() const { return int16_t(fRecord.GetPosition()); }

    // The scribe parts into the target; the outline and target are kept only during the call.
    void Build(Extended2DPoly* outline, const CADObject& target);

    void LoadFromPreset(const TXString& path, CabinetUnit*) override { LoadPresetFile(path); }
    uint32_t GetTag() override { return FillingsRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

    // Bottom joint of a side: the inset of the side part's bottom face; sets side 1 and the bottom
    // thickness where the joint asks.
    double GetLeftBottomInset(BoundaryKinds& kinds, BoundaryThicknesses& t) const;
    double GetRightBottomInset(BoundaryKinds& kinds, BoundaryThicknesses& t) const;
    // How far the top scribe reaches past the carcass on that side; may set side 2 (3) to 'M'.
    double GetTopLeftEnd(BoundaryKinds& kinds) const;
    double GetTopRightEnd(BoundaryKinds& kinds) const;

private:
    double GetBottomInset(bool left, BoundaryKinds& kinds, BoundaryThicknesses& t) const;
    double GetTopEnd(bool left, BoundaryKinds& kinds) const;
    void BuildSideScribe(bool left);
    void BuildDoublePanel(bool left);
    void BuildTopScribe();
    void BuildMitredTopScribe();
    void BuildBackCornice();
    void BuildSideCornice(bool left);
    void BuildSideStrip(bool left);
    void BuildTopStrip();
    BoxBody UnitBody() const;

    CabinetUnit* fUnit;
    FillingsRecord fRecord;
    Extended2DPoly* fOutline = nullptr;
    const CADObject* fTarget = nullptr;
};
