#pragma once
// The record of a unit's front division (tag FAUF): its name, default thicknesses, the highest node id
// handed out, the unit system its front code was written in, and a legacy copy of the front code.

#include <cstddef>
#include <cstdint>

#include "core/settings/HostDocumentUnits.h"
#include "model/unit/PackedRecord.h"
#include "sdk/TXString.h"

class LWFileReader;

#pragma pack(push, 1)
class FrontDivisionRecord : public PackedRecord<FrontDivisionRecord> {
public:
    static constexpr int32_t kSize = 16504;
    static constexpr int16_t kVersion = 204;
    static constexpr uint32_t kTag = MakeTag('F', 'A', 'U', 'F');
    static constexpr size_t kNameSize = 32;
    static constexpr size_t kCodeSize = 16384;

    // With load-defaults the document defaults file ("FrontDesign.txt" in the Favorites folder) is read.
    explicit FrontDivisionRecord(bool loadDefaults = false, TXString* codeRead = nullptr);

    // The file in the Favorites folder; codeRead, when given, gets the whole front code text read (the
    // legacy field keeps at most 16383 characters of it).
    void LoadFromDefaultsFile(const TXString& fileName, TXString* codeRead = nullptr);
    void LoadFromFile(const TXString& path, TXString* codeRead = nullptr);
    // The name becomes "FrontAufteilung"; a reader that read nothing changes nothing else.
    void LoadFromReader(LWFileReader& reader, TXString* codeRead = nullptr);

    void SwapByteOrder();
    int32_t GetStoredSize() const;

    const char* GetName() const { return fName; }
    // At most 31 characters.
    void SetName(const char* text);
    const char* GetFrontCode() const { return fFrontCode; }
    // At most 16383 characters.
    void SetFrontCode(const char* text);
    double GetBoardThickness() const { return GetDouble(16474); }
    void SetBoardThickness(double v) { SetDouble(16474, v); }
    double GetSideThickness() const { return GetDouble(16482); }
    void SetSideThickness(double v) { SetDouble(16482, v); }
    int32_t GetHighestNodeId() const { return GetAt<int32_t>(16490); }
    void SetHighestNodeId(int32_t id) { SetAt(16490, id); }
    // Never lowers it.
    void RaiseHighestNodeId(int32_t id)
    {
        if (id > GetHighestNodeId())
            SetHighestNodeId(id);
    }
    bool IsFeetAndInch() const { return Byte(16494) != 0; }
    void SetFeetAndInch(bool v) { SetByte(16494, v ? 1 : 0); }
    double GetStoredAccuracy() const { return GetDouble(16496); }
    void SetStoredAccuracy(double v) { SetDouble(16496, v); }

private:
    char fName[kNameSize];
    char fFrontCode[kCodeSize];
    uint8_t fRest[kSize - kHeaderSize - kNameSize - kCodeSize];
};
#pragma pack(pop)

static_assert(sizeof(FrontDivisionRecord) == FrontDivisionRecord::kSize);

// Keys of the front-division defaults and preset files, and the texts of the front editor's popups.
inline constexpr int16_t kListFrontDivision = 12023;
inline constexpr int16_t kFrontKeyBoardThickness = 20501;
inline constexpr int16_t kFrontKeyCode = 20503;
inline constexpr int16_t kFrontKeyName = 20504;
inline constexpr int16_t kFrontKeySideThickness = 20509;
TXString GetFrontDivisionString(int16_t id);

// The name string of the document's front-division defaults file in the Favorites folder.
inline constexpr int16_t kFrontDesignFile = 20697;
