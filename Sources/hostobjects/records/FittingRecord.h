#pragma once
// The record of one fitting of a cabinet unit ("BESL", version 225): a packed 2054-byte record whose
// layout is also its stored form. Offsets below are record offsets (header included). Texts are
// zero-terminated and cut to their field size minus one.

#include <cstdint>
#include <vector>

#include "hostobjects/records/DataRecord.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class DataObject;

#pragma pack(push, 1)
class FittingRecord : public DataRecord {
public:
    static constexpr uint32_t kTag = MakeTag('B', 'E', 'S', 'L');
    static constexpr int16_t kVersion = 225;
    static constexpr int kRecordSize = 2054;

    // Field offsets in the record.
    enum Offset : int {
        kArticleId = 54, kQuantity = 86, kFittingKind = 88,
        kD1 = 92, kD2 = 100, kD3 = 108, kC1 = 116, kC2 = 117, kD4 = 118, kD5 = 126, kD6 = 134,
        kD7 = 142, kD8 = 150, kD9 = 158, kD10 = 166, kD11 = 174, kD12 = 182, kD13 = 190,
        kD14 = 198, kD15 = 206, kD16 = 214, kD17 = 222, kD18 = 230, kD19 = 238, kD20 = 246,
        kC3 = 254, kC4 = 255, kD21 = 256, kD22 = 264, kD23 = 272, kD24 = 280, kD25 = 288, kD26 = 296,
        kD27 = 304, kD28 = 312, kF1 = 320, kD29 = 322, kD30 = 330, kD31 = 338,
        kDescription = 474, kD32 = 538,
        kFirstAccessoryLetter = 578, kFirstAccessorySecondLetter = 579,
        kSecondAccessoryId = 588, kSecondAccessoryLetter = 620, kSecondAccessorySecondLetter = 621,
        kSecondAccessoryValue = 622, kThirdAccessoryLetter = 662, kThirdAccessorySecondLetter = 663,
        kThirdAccessoryValue = 664, kReservedInteger = 672,
        kListed = 676, kT1 = 677, kT2 = 741, kT3 = 805, kT4 = 933, kT5 = 965, kT6 = 997, kT7 = 1029,
        kOrderNumber = 1061, kSupplier = 1093, kT8 = 1125,
        kAccessoryOrderNumber1 = 1157, kAccessoryOrderNumber2 = 1189, kAccessoryOrderNumber3 = 1221,
        kAccessoryOrderNumber4 = 1253, kT9 = 1285, kT10 = 1317,
        kT11 = 1349, kT12 = 1413, kT13 = 1477, kT14 = 1541, kT15 = 1605,
        kT16 = 1669, kT17 = 1733, kT18 = 1797, kT19 = 1861,
    };

    // A new record: header initialised, body cleared, listed, version 225, tag "BESL". With an owner,
    // the component code is the owner's tag and the side its side letter (never its component id).
    FittingRecord();
    explicit FittingRecord(const DataRecord* owner);
    FittingRecord(const FittingRecord& other) = default;
    FittingRecord& operator=(const FittingRecord& other) = default;
    ~FittingRecord() = default;

    TXString GetArticleId() const { return GetText(kArticleId, 32); }
    void SetArticleId(const TXString& id) { SetText(kArticleId, 32, id); }
    int16_t GetQuantity() const { return GetInt16(kQuantity); }
    void SetQuantity(int16_t quantity) { SetInt16(kQuantity, quantity); }
    int16_t GetFittingKind() const { return GetInt16(kFittingKind); }
    void SetFittingKind(int16_t kind) { SetInt16(kFittingKind, kind); }
    TXString GetDescription() const { return GetText(kDescription, 64); }
    void SetDescription(const TXString& text) { SetText(kDescription, 64, text); }
    TXString GetOrderNumber() const { return GetText(kOrderNumber, 32); }
    void SetOrderNumber(const TXString& text) { SetText(kOrderNumber, 32, text); }
    TXString GetSupplier() const { return GetText(kSupplier, 32); }
    void SetSupplier(const TXString& text) { SetText(kSupplier, 32, text); }
    bool IsListed() const { return GetByte(kListed) != 0; }
    void SetListed(bool listed) { SetByte(kListed, listed ? 1 : 0); }

    // The three accessory groups (of a drawer runner: bottom fixture, front fixture, metal back), each an
    // article id, two letters and a value; the getter of the second value is the hinge offset value.
    TXString GetSecondAccessoryId() const { return GetText(kSecondAccessoryId, 32); }
    void SetSecondAccessoryId(const TXString& id) { SetText(kSecondAccessoryId, 32, id); }
    char GetFirstAccessoryLetter() const { return GetByte(kFirstAccessoryLetter); }
    void SetFirstAccessoryLetter(char c) { SetByte(kFirstAccessoryLetter, c); }
    char GetFirstAccessorySecondLetter() const { return GetByte(kFirstAccessorySecondLetter); }
    void SetFirstAccessorySecondLetter(char c) { SetByte(kFirstAccessorySecondLetter, c); }
    double GetFirstAccessoryValue() const { return GetReal(kFirstAccessoryValue); }
    void SetFirstAccessoryValue(double value) { SetReal(kFirstAccessoryValue, value); }
    char GetSecondAccessoryLetter() const { return GetByte(kSecondAccessoryLetter); }
    void SetSecondAccessoryLetter(char c) { SetByte(kSecondAccessoryLetter, c); }
    char GetSecondAccessorySecondLetter() const { return GetByte(kSecondAccessorySecondLetter); }
    void SetSecondAccessorySecondLetter(char c) { SetByte(kSecondAccessorySecondLetter, c); }
    double GetOffsetValue() const { return GetReal(kSecondAccessoryValue); }
    void SetSecondAccessoryValue(double value) { SetReal(kSecondAccessoryValue, value); }
    char GetThirdAccessoryLetter() const { return GetByte(kThirdAccessoryLetter); }
    void SetThirdAccessoryLetter(char c) { SetByte(kThirdAccessoryLetter, c); }
    char GetThirdAccessorySecondLetter() const { return GetByte(kThirdAccessorySecondLetter); }
    void SetThirdAccessorySecondLetter(char c) { SetByte(kThirdAccessorySecondLetter, c); }
    double GetThirdAccessoryValue() const { return GetReal(kThirdAccessoryValue); }
    void SetThirdAccessoryValue(double value) { SetReal(kThirdAccessoryValue, value); }
    // Accessory order numbers 1 to 4 (1 to 3 those of the accessory groups).
    TXString GetAccessoryOrderNumber1() const { return GetText(kAccessoryOrderNumber1, 32); }
    void SetAccessoryOrderNumber1(const TXString& text) { SetText(kAccessoryOrderNumber1, 32, text); }
    TXString GetAccessoryOrderNumber2() const { return GetText(kAccessoryOrderNumber2, 32); }
    void SetAccessoryOrderNumber2(const TXString& text) { SetText(kAccessoryOrderNumber2, 32, text); }
    TXString GetAccessoryOrderNumber3() const { return GetText(kAccessoryOrderNumber3, 32); }
    void SetAccessoryOrderNumber3(const TXString& text) { SetText(kAccessoryOrderNumber3, 32, text); }
    TXString GetAccessoryOrderNumber4() const { return GetText(kAccessoryOrderNumber4, 32); }
    void SetAccessoryOrderNumber4(const TXString& text) { SetText(kAccessoryOrderNumber4, 32, text); }
    int32_t GetReservedInteger() const { return GetInt32(kReservedInteger); }
    void SetReservedInteger(int32_t value) { SetInt32(kReservedInteger, value); }

    // Catalogue values.
#define LW_FITTING_REAL(name) \
    double Get##name() const { return GetReal(k##name); } \
    void Set##name(double value) { SetReal(k##name, value); }
#define LW_FITTING_LETTER(name) \
    char Get##name() const { return GetByte(k##name); } \
    void Set##name(char value) { SetByte(k##name, value); }
#define LW_FITTING_TEXT(name, size) \
    TXString Get##name() const { return GetText(k##name, size); } \
    void Set##name(const TXString& text) { SetText(k##name, size, text); }
    LW_FITTING_REAL(D1) LW_FITTING_REAL(D2) LW_FITTING_REAL(D3) LW_FITTING_REAL(D4) LW_FITTING_REAL(D5)
    LW_FITTING_REAL(D6) LW_FITTING_REAL(D7) LW_FITTING_REAL(D8) LW_FITTING_REAL(D9) LW_FITTING_REAL(D10)
    LW_FITTING_REAL(D11) LW_FITTING_REAL(D12) LW_FITTING_REAL(D13) LW_FITTING_REAL(D14) LW_FITTING_REAL(D15)
    LW_FITTING_REAL(D16) LW_FITTING_REAL(D17) LW_FITTING_REAL(D18) LW_FITTING_REAL(D19) LW_FITTING_REAL(D20)
    LW_FITTING_REAL(D21) LW_FITTING_REAL(D22) LW_FITTING_REAL(D23) LW_FITTING_REAL(D24) LW_FITTING_REAL(D25)
    LW_FITTING_REAL(D26) LW_FITTING_REAL(D27) LW_FITTING_REAL(D28) LW_FITTING_REAL(D29) LW_FITTING_REAL(D30)
    LW_FITTING_REAL(D31) LW_FITTING_REAL(D32)
    LW_FITTING_LETTER(C1) LW_FITTING_LETTER(C2) LW_FITTING_LETTER(C3) LW_FITTING_LETTER(C4)
    LW_FITTING_TEXT(T1, 64) LW_FITTING_TEXT(T2, 64) LW_FITTING_TEXT(T3, 128) LW_FITTING_TEXT(T4, 32)
    LW_FITTING_TEXT(T5, 32) LW_FITTING_TEXT(T6, 32) LW_FITTING_TEXT(T7, 32) LW_FITTING_TEXT(T8, 32)
    LW_FITTING_TEXT(T9, 32) LW_FITTING_TEXT(T10, 32) LW_FITTING_TEXT(T11, 64) LW_FITTING_TEXT(T12, 64)
    LW_FITTING_TEXT(T13, 64) LW_FITTING_TEXT(T14, 64) LW_FITTING_TEXT(T15, 64) LW_FITTING_TEXT(T16, 64)
    LW_FITTING_TEXT(T17, 64) LW_FITTING_TEXT(T18, 64) LW_FITTING_TEXT(T19, 64)
#undef LW_FITTING_REAL
#undef LW_FITTING_LETTER
#undef LW_FITTING_TEXT
    // D4 and D5 as whole numbers (the further pieces of a plinth leveller), truncated toward zero.
    int32_t GetD4AsWhole() const { return int32_t(GetD4()); }
    int32_t GetD5AsWhole() const { return int32_t(GetD5()); }
    // ---- a plinth leveller (kind 20) ----
    // Levellers in the middle and back rows (the front row is the quantity).
    double GetLevellerCentreCount() const { return GetD4(); }
    void SetLevellerCentreCount(double v) { SetD4(v); }
    double GetLevellerBackCount() const { return GetD5(); }
    void SetLevellerBackCount(double v) { SetD5(v); }
    // Distances of the levellers from the right, left, front and back unit edges.
    double GetLevellerDistanceRight() const { return GetD6(); }
    void SetLevellerDistanceRight(double v) { SetD6(v); }
    double GetLevellerDistanceLeft() const { return GetD7(); }
    void SetLevellerDistanceLeft(double v) { SetD7(v); }
    double GetLevellerDistanceFront() const { return GetD8(); }
    void SetLevellerDistanceFront(double v) { SetD8(v); }
    double GetLevellerDistanceBack() const { return GetD9(); }
    void SetLevellerDistanceBack(double v) { SetD9(v); }
    // Plate values 1 to 9 (D12 to D20): 1 to 5 the leveller angles by row and position, 6 to 9 the plate
    // rectangle left, top, right, bottom. Other numbers read 0 and write nothing.
    double GetLevellerPlateValue(int n) const { return n >= 1 && n <= 9 ? GetReal(kD12 + 8 * (n - 1)) : 0.0; }
    void SetLevellerPlateValue(int n, double v) { if (n >= 1 && n <= 9) SetReal(kD12 + 8 * (n - 1), v); }
    // Symbol names of the leveller and its plate (accessory ids 1 and 2), the plate's and the clip's
    // catalogue ids (accessory ids 4 and 5), the plate text.
    TXString GetLevellerSymbolName() const { return GetFirstAccessoryId(); }
    TXString GetPlateSymbolName() const { return GetSecondAccessoryId(); }
    TXString GetPlateId() const { return GetT1(); }
    void SetPlateId(const TXString& id) { SetT1(id); }
    TXString GetClipId() const { return GetT2(); }
    void SetClipId(const TXString& id) { SetT2(id); }
    TXString GetPlateText() const { return GetT9(); }
    // ---- a wooden pin (kind 16) ----
    // Dimension A, the pin's length, side and end drill depths, and its symbol name.
    double GetPinDimensionA() const { return GetD14(); }
    double GetPinLength() const { return GetD15(); }
    double GetPinSideDepth() const { return GetD16(); }
    double GetPinEndDepth() const { return GetD17(); }
    TXString GetPinSymbolName() const { return GetT16(); }
    int16_t GetF1() const { return GetInt16(kF1); }
    void SetF1(int16_t value) { SetInt16(kF1, value); }
    bool HasF1() const { return GetF1() != 0; }

    // ---- door fittings: the drilling patterns of a centre hinge's two halves (a guide's top and
    // bottom pattern), and the values of tracks and guides (kinds 23 to 28) ----
    TXString GetFirstPatternName() const { return GetT1(); }
    void SetFirstPatternName(const TXString& name) { SetT1(name); }
    TXString GetSecondPatternName() const { return GetT2(); }
    void SetSecondPatternName(const TXString& name) { SetT2(name); }
    double GetTrackWidth() const { return GetD1(); }
    void SetTrackWidth(double v) { SetD1(v); }
    double GetTopDistance() const { return GetD2(); }
    void SetTopDistance(double v) { SetD2(v); }
    double GetBottomDistance() const { return GetD3(); }
    void SetBottomDistance(double v) { SetD3(v); }
    double GetBottomLimit() const { return GetD4(); }
    void SetBottomLimit(double v) { SetD4(v); }
    // ---- dowels and shelf studs: the drilling diameter (dimension A), a dowel's distance from the end
    // of its board, and a stud row's front distance, hole diameter and hole depth ----
    double GetDimensionA() const { return GetD14(); }
    void SetDimensionA(double v) { SetD14(v); }
    double GetEndDistance() const { return GetD28(); }
    void SetEndDistance(double v) { SetD28(v); }
    double GetStudFrontDistance() const { return GetD27(); }
    void SetStudFrontDistance(double v) { SetD27(v); }
    double GetStudDiameter() const { return GetD20(); }
    void SetStudDiameter(double v) { SetD20(v); }
    double GetStudDepth() const { return GetD16(); }
    void SetStudDepth(double v) { SetD16(v); }
    // ---- a concealed hinge (kind 2): cup and dowel values ----
    double GetCupDiameter() const { return GetD26(); }
    double GetCupEdgeDistance() const { return GetD27(); }
    double GetCupDepth() const { return GetD28(); }
    double GetCupDowelDiameter() const { return GetD29(); }
    double GetCupDowelSpacing() const { return GetD30(); }
    double GetCupDowelDistance() const { return GetD31(); }
    double GetCupDowelDepth() const { return GetThirdAccessoryValue(); }
    bool HasCupDowels() const { return GetF1() != 0; }
    // Records of the front node: connectors (kinds 0 and 16) and shelf studs (kind 3) coded "FAUF".
    bool IsFrontNodeConnector(int32_t nodeId) const;
    bool IsFrontNodeShelfStud(int32_t nodeId) const;
    bool IsFrontNodeFitting(int32_t nodeId) const { return IsFrontNodeConnector(nodeId) || IsFrontNodeShelfStud(nodeId); }
    // The order number to show when the record has none: that of the article's price row, else the article id.
    TXString GetCatalogueOrderNumber() const;

    // The drilling values of a fitting as its machining record and the NC measurement take them.
    double GetDrillingValue1() const { return GetReal(kD6); }
    double GetDrillingValue2() const { return GetReal(kD23); }
    double GetDrillingValue3() const { return GetReal(kD24); }
    char GetDrillingFlag() const { return GetByte(kC3); }

    // ---- what the front code reads and writes ----
    enum FrontCodeOffset : int {
        kPositionsText = 346, kFirstAccessoryId = 546, kGridOffFlag = 578, kFirstAccessoryValue = 580,
        kThirdAccessoryId = 630, kSideDrillDepth = 214,
        kEndDrillDepth = 222,
        // The lock texts are the lock records' free keeper, rod guide, left rod hook, free key and free
        // collar: the fields the lock pages write and the lock placer reads.
        kLockText1 = kT5, kLockText2 = kT6, kLockText3 = kT7, kLockText4 = kT8, kLockText5 = kT10,
        kDetailText1 = 1157, kDetailText2 = 1189, kDetailText3 = 1221, kDetailText4 = 1253,
        kAccessoryText = 1317, kCombinedText = 1349,
    };
    // ---- positions text: millimetre entries separated by blanks, where along an edge the pieces go ----
    // With marksAsLetters, foot marks read as f and inch marks as i.
    TXString GetPositionsText(bool marksAsLetters = false) const;
    // At most 127 characters, cut between entries; with marksFromLetters, f and i become the foot and inch
    // marks.
    void SetPositionsText(const TXString& text, bool marksFromLetters = false);
    // The default text: the first reference distance, an automatic entry for every inner piece, the last
    // reference distance from the end (D5 and D4 for hinges and plates, D18 and D19 for other kinds).
    void ResetPositions();
    void SetEndPositions(double first, double last, int count);
    double GetFirstPosition();
    // The last entry that holds for an edge of that length.
    double GetLastPosition(double length);
    // Adds automatic entries, or removes inner entries, to go from previousQuantity entries to the quantity.
    void AdaptPositionsToQuantity(int previousQuantity);
    // The entries, inner ones as distances to their neighbour; the number of entries, -1 without positions.
    int GetPositionSpacings(std::vector<double>& values, const int* count = nullptr);
    // The pieces relative to the first (entry >= 0) or last piece (entry < 0); 0, or -1 without positions.
    // A given count is read as the number of pieces and receives the number of entries that hold.
    int ComputePositions(std::vector<double>& values, double first, double last, bool mirror, int* count,
                         double length);
    // A pin's heights along a joint of that length from its start, those whose holes would meet as one.
    std::vector<double> PinRowsAlongJoint(double length);
    TXString GetFirstAccessoryId() const { return GetText(kFirstAccessoryId, 32); }
    void SetFirstAccessoryId(const TXString& id) { SetText(kFirstAccessoryId, 32, id); }
    TXString GetThirdAccessoryId() const { return GetText(kThirdAccessoryId, 32); }
    void SetThirdAccessoryId(const TXString& id) { SetText(kThirdAccessoryId, 32, id); }
    TXString GetAccessoryText() const { return GetText(kAccessoryText, 32); }
    void SetAccessoryText(const TXString& text) { SetText(kAccessoryText, 32, text); }
    TXString GetCombinedText() const { return GetText(kCombinedText, 64); }
    void SetCombinedText(const TXString& text) { SetText(kCombinedText, 64, text); }
    // Detail texts 1-4 are the accessory order numbers; lock texts 1-5. Other numbers read empty.
    TXString GetDetailText(int n) const { return n >= 1 && n <= 4 ? GetText(DetailOffset(n), 32) : TXString(); }
    void SetDetailText(int n, const TXString& text) { if (n >= 1 && n <= 4) SetText(DetailOffset(n), 32, text); }
    TXString GetLockText(int n) const { return n >= 1 && n <= 5 ? GetText(LockOffset(n), 32) : TXString(); }
    void SetLockText(int n, const TXString& text) { if (n >= 1 && n <= 5) SetText(LockOffset(n), 32, text); }
    // Lock case record: C3 (byte 254) bit 0 top rod, bit 1 bottom rod fitted. Rod record: F1 (the 16-bit field
    // 320) holds the rod-guide counts, low byte top, high byte bottom (a lock case keeps its guide count there).
    // The lock pages, the front code and the lock placer all go through these; no other field holds them.
    bool GetRodFlagA() const { return (GetByte(kC3) & 1) != 0; }
    bool GetRodFlagB() const { return (GetByte(kC3) & 2) != 0; }
    void SetRodFlagA(bool on) { SetByte(kC3, char(on ? (GetByte(kC3) | 1) : (GetByte(kC3) & ~1))); }
    void SetRodFlagB(bool on) { SetByte(kC3, char(on ? (GetByte(kC3) | 2) : (GetByte(kC3) & ~2))); }
    int16_t GetRodGuideField() const { return GetInt16(kF1); }
    uint8_t GetRodGuideCountA() const { return uint8_t(uint16_t(GetInt16(kF1)) & 0xFF); }
    uint8_t GetRodGuideCountB() const { return uint8_t(uint16_t(GetInt16(kF1)) >> 8); }
    void SetRodGuideCountA(uint8_t n) { SetInt16(kF1, int16_t((uint16_t(GetInt16(kF1)) & 0xFF00) | n)); }
    void SetRodGuideCountB(uint8_t n) { SetInt16(kF1, int16_t((uint16_t(GetInt16(kF1)) & 0x00FF) | (n << 8))); }
    // The two rod lengths of a lock bolt: the first and second accessory values.
    double GetLockBoltValue1() const { return GetReal(kFirstAccessoryValue); }
    void SetLockBoltValue1(double v) { SetReal(kFirstAccessoryValue, v); }
    double GetLockBoltValue2() const { return GetReal(kSecondAccessoryValue); }
    void SetLockBoltValue2(double v) { SetReal(kSecondAccessoryValue, v); }
    // The two values of a node fitting line.
    double GetValueA() const { return GetReal(kD6); }
    void SetValueA(double v) { SetReal(kD6, v); }
    double GetValueB() const { return GetReal(kD7); }
    void SetValueB(double v) { SetReal(kD7, v); }
    // Door fitting values 1-3 (D1-D3).
    double GetDoorFittingValue1() const { return GetReal(kD1); }
    void SetDoorFittingValue1(double v) { SetReal(kD1, v); }
    double GetDoorFittingValue2() const { return GetReal(kD2); }
    void SetDoorFittingValue2(double v) { SetReal(kD2, v); }
    double GetDoorFittingValue3() const { return GetReal(kD3); }
    void SetDoorFittingValue3(double v) { SetReal(kD3, v); }
    double GetSideDrillDepth() const { return GetReal(kSideDrillDepth); }
    void SetSideDrillDepth(double v) { SetReal(kSideDrillDepth, v); }
    double GetEndDrillDepth() const { return GetReal(kEndDrillDepth); }
    void SetEndDrillDepth(double v) { SetReal(kEndDrillDepth, v); }
    // The side offset of a drawer-box piece (D21).
    double GetSideOffset() const { return GetReal(kD21); }
    void SetSideOffset(double v) { SetReal(kD21, v); }
    // ---- a drawer runner (kind 1): the "sliders" columns its catalogue fill copies ----
    char GetMountingLetter() const { return GetByte(kC1); }
    double GetRunnerLength() const { return GetReal(kD1); }
    double GetRunnerSideGap() const { return GetReal(kD10); }
    double GetRunnerHeight() const { return GetReal(kD2); }
    double GetRunnerWidth() const { return GetReal(kD3); }
    double GetRunnerBackRecessTop() const { return GetReal(kD8); }
    double GetRunnerClearance() const { return GetReal(kD9); }
    double GetRunnerSideHeight() const { return GetReal(kD5); }
    double GetRunnerFrontRecessTop() const { return GetReal(kD7); }
    double GetRunnerGrooveEnd() const { return GetReal(kD11); }
    double GetRunnerSideOffset() const { return GetReal(kD12); }
    double GetRunnerLowerRecess() const { return GetReal(kD13); }
    double GetRunnerDrillingPosition() const { return GetReal(kD32); }
    // Its accessories: bottom profile (first), front fixture (second), back (third), side profile.
    TXString GetFirstAccessoryOrderNumber() const { return GetAccessoryOrderNumber1(); }
    double GetBottomProfileValue() const { return GetReal(kFirstAccessoryValue); }
    TXString GetSecondAccessoryOrderNumber() const { return GetAccessoryOrderNumber2(); }
    char GetFrontFixtureKind() const { return GetByte(kSecondAccessoryLetter); }
    double GetFrontFixtureValue() const { return GetReal(kSecondAccessoryValue); }
    TXString GetThirdAccessoryOrderNumber() const { return GetAccessoryOrderNumber3(); }
    double GetBackValue() const { return GetReal(kThirdAccessoryValue); }
    TXString GetProfileId() const { return GetT4(); }
    TXString GetProfileOrderNumber() const { return GetAccessoryOrderNumber4(); }
    // A mounting plate (kind 9): its type letter ('K' a cross plate) and its second dimension (the width).
    char GetPlateTypeLetter() const { return GetByte(kC3); }
    double GetPlateDimension2() const { return GetReal(kD22); }
    // The distance of a wooden pin's axis (kind 16) as its joint takes it.
    double GetReferenceDistance() const { return GetReal(kD28); }
    void SetReferenceDistance(double v) { SetReal(kD28, v); }
    // The hole-grid flag (t32); the record keeps its inverse, the grid-off letter.
    bool SnapsToHoleGrid() const { return GetByte(kGridOffFlag) == 0; }
    void SetT32Flag(bool snaps) { SetByte(kGridOffFlag, snaps ? 0 : 1); }
    // The catalogue fields: kind, article id, code, id, order number and supplier, and the side unless the
    // kind is 2.
    void SetFromCatalogue(const TXString& articleId, uint32_t code, int32_t id, char side, int16_t kind,
                          const TXString& orderNumber, const TXString& supplier);

    // Stored form: big-endian counts, ids and reals; texts, letters and flags as they are. Its own inverse.
    void SwapByteOrder();
    // Bytes a record stored with the current header version holds.
    int32_t GetStoredSize() const;
    // Reads a stored record over this one (normally a new record): fields the stored version lacks keep
    // their values. 1 when the record comes from a newer program.
    uint8_t ReadFromStored(DataObject& object);
    // A record whose bytes were copied from a stored object as they are: back in the machine's order, with
    // the object's tag and version.
    void ConvertFromStored(const DataObject& object);
    // Writes all bytes into the object in stored order; the record in memory is unchanged.
    void WriteToStored(DataObject& object);

    // The raw bytes of the record, header first.
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }

private:
    void Init(const DataRecord* owner);
    TXString GetText(int offset, int size) const;
    void SetText(int offset, int size, const TXString& text);
    double GetReal(int offset) const;
    void SetReal(int offset, double value);
    int16_t GetInt16(int offset) const;
    void SetInt16(int offset, int16_t value);
    int32_t GetInt32(int offset) const;
    void SetInt32(int offset, int32_t value);
    // The reset rule of the position readers: an empty text, or one whose leading whole number is 0.
    void ResetPositionsIfUnset();
    char GetByte(int offset) const { return char(fBody[offset - kHeaderSize]); }
    void SetByte(int offset, char value) { fBody[offset - kHeaderSize] = uint8_t(value); }

    static int DetailOffset(int n) { return kDetailText1 + (n - 1) * 32; }
    static int LockOffset(int n)
    {
        constexpr int offsets[] = {kLockText1, kLockText2, kLockText3, kLockText4, kLockText5};
        return offsets[n - 1];
    }

    uint8_t fBody[kRecordSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(FittingRecord) == FittingRecord::kRecordSize);
