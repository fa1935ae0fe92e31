#pragma once
// The record of one fitting of a cabinet unit ("BESL", version 225): a packed 2054-byte record whose
// layout is also its stored form. Offsets below are record offsets (header included). Texts are
// zero-terminated and cut to their field size minus one.

#include <cstdint>

#include "model/services/DataRecord.h"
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
        kD20 = 246, kC3 = 254, kD21 = 256, kD22 = 264, kD23 = 272, kD24 = 280, kD27 = 304, kD28 = 312,
        kDescription = 474, kD32 = 538,
        kSecondAccessoryId = 588, kSecondAccessoryLetter = 620, kSecondAccessorySecondLetter = 621,
        kSecondAccessoryValue = 622,
        kListed = 676, kT1 = 677, kT2 = 741, kT4 = 933,
        kOrderNumber = 1061, kSupplier = 1093,
        kAccessoryOrderNumber2 = 1189, kAccessoryOrderNumber4 = 1253,
        kT16 = 1669, kT17 = 1733,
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

    // Second accessory group (the slide front fixture of a drawer runner).
    TXString GetSecondAccessoryId() const { return GetText(kSecondAccessoryId, 32); }
    void SetSecondAccessoryId(const TXString& id) { SetText(kSecondAccessoryId, 32, id); }
    char GetSecondAccessoryLetter() const { return GetByte(kSecondAccessoryLetter); }
    void SetSecondAccessoryLetter(char c) { SetByte(kSecondAccessoryLetter, c); }
    char GetSecondAccessorySecondLetter() const { return GetByte(kSecondAccessorySecondLetter); }
    void SetSecondAccessorySecondLetter(char c) { SetByte(kSecondAccessorySecondLetter, c); }
    double GetOffsetValue() const { return GetReal(kSecondAccessoryValue); }
    void SetSecondAccessoryValue(double value) { SetReal(kSecondAccessoryValue, value); }
    TXString GetAccessoryOrderNumber2() const { return GetText(kAccessoryOrderNumber2, 32); }
    void SetAccessoryOrderNumber2(const TXString& text) { SetText(kAccessoryOrderNumber2, 32, text); }
    TXString GetAccessoryOrderNumber4() const { return GetText(kAccessoryOrderNumber4, 32); }
    void SetAccessoryOrderNumber4(const TXString& text) { SetText(kAccessoryOrderNumber4, 32, text); }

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
    LW_FITTING_REAL(D11) LW_FITTING_REAL(D12) LW_FITTING_REAL(D13) LW_FITTING_REAL(D20) LW_FITTING_REAL(D21)
    LW_FITTING_REAL(D22) LW_FITTING_REAL(D23) LW_FITTING_REAL(D24) LW_FITTING_REAL(D27) LW_FITTING_REAL(D28)
    LW_FITTING_REAL(D32)
    LW_FITTING_LETTER(C1) LW_FITTING_LETTER(C2) LW_FITTING_LETTER(C3)
    LW_FITTING_TEXT(T1, 64) LW_FITTING_TEXT(T2, 64) LW_FITTING_TEXT(T4, 32) LW_FITTING_TEXT(T16, 64)
    LW_FITTING_TEXT(T17, 64)
#undef LW_FITTING_REAL
#undef LW_FITTING_LETTER
#undef LW_FITTING_TEXT

    // The drilling values of a fitting as its machining record and the NC measurement take them.
    double GetDrillingValue1() const { return GetReal(kD6); }
    double GetDrillingValue2() const { return GetReal(kD23); }
    double GetDrillingValue3() const { return GetReal(kD24); }
    char GetDrillingFlag() const { return GetByte(kC3); }

    // ---- what the front code reads and writes ----
    enum FrontCodeOffset : int {
        kPositionsText = 346, kFirstAccessoryId = 546, kGridOffFlag = 578, kFirstAccessoryValue = 580,
        kThirdAccessoryId = 630, kLockBoltField = 672, kLockBoxFlags = 255, kSideDrillDepth = 214,
        kEndDrillDepth = 222, kLockText1 = 965, kLockText2 = 997, kLockText3 = 1029, kLockText4 = 1125,
        kLockText5 = 1285, kDetailText1 = 1157, kDetailText2 = 1189, kDetailText3 = 1221, kDetailText4 = 1253,
        kAccessoryText = 1317, kCombinedText = 1349,
    };
    // With marksAsLetters, foot marks read as f and inch marks as i.
    TXString GetPositionsText(bool marksAsLetters = false) const;
    // At most 127 characters; with marksFromLetters, f and i become the foot and inch marks.
    void SetPositionsText(const TXString& text, bool marksFromLetters = false);
    // Brings the positions text from the old count of entries to the quantity.
    void ResizePositions(int oldCount);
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
    bool GetLockBoxFlag1() const { return (GetByte(kLockBoxFlags) & 1) != 0; }
    bool GetLockBoxFlag2() const { return (GetByte(kLockBoxFlags) & 2) != 0; }
    void SetLockBoxFlag1(bool on) { SetLockBoxBit(1, on); }
    void SetLockBoxFlag2(bool on) { SetLockBoxBit(2, on); }
    // The two rod lengths of a lock bolt: the first and second accessory values.
    double GetLockBoltValue1() const { return GetReal(kFirstAccessoryValue); }
    void SetLockBoltValue1(double v) { SetReal(kFirstAccessoryValue, v); }
    double GetLockBoltValue2() const { return GetReal(kSecondAccessoryValue); }
    void SetLockBoltValue2(double v) { SetReal(kSecondAccessoryValue, v); }
    // Low and high byte of one 16-bit field.
    uint8_t GetLockBoltByte1() const { return uint8_t(GetInt16(kLockBoltField) & 0xFF); }
    uint8_t GetLockBoltByte2() const { return uint8_t((uint16_t(GetInt16(kLockBoltField)) >> 8) & 0xFF); }
    void SetLockBoltByte1(uint8_t b) { SetInt16(kLockBoltField, int16_t((uint16_t(GetInt16(kLockBoltField)) & 0xFF00) | b)); }
    void SetLockBoltByte2(uint8_t b) { SetInt16(kLockBoltField, int16_t((uint16_t(GetInt16(kLockBoltField)) & 0x00FF) | (b << 8))); }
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
    char GetByte(int offset) const { return char(fBody[offset - kHeaderSize]); }
    void SetByte(int offset, char value) { fBody[offset - kHeaderSize] = uint8_t(value); }

    static int DetailOffset(int n) { return kDetailText1 + (n - 1) * 32; }
    static int LockOffset(int n)
    {
        constexpr int offsets[] = {kLockText1, kLockText2, kLockText3, kLockText4, kLockText5};
        return offsets[n - 1];
    }
    void SetLockBoxBit(int bit, bool on)
    {
        const uint8_t flags = uint8_t(GetByte(kLockBoxFlags));
        SetByte(kLockBoxFlags, char(on ? (flags | bit) : (flags & ~bit)));
    }

    uint8_t fBody[kRecordSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(FittingRecord) == FittingRecord::kRecordSize);
