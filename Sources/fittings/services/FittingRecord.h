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

    uint8_t fBody[kRecordSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(FittingRecord) == FittingRecord::kRecordSize);
