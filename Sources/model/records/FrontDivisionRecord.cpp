/*
 * Fills and converts the fixed-layout record of a front division. The constructor sets a complete
 * state from the document's units, then may load a defaults file on top; both file loaders end in
 * LoadFromReader. Fields behind the two texts are reached by byte offset, so the offsets here, in
 * the accessors and in the stored sizes must agree.
 */
#include "model/records/FrontDivisionRecord.h"

#include <cstring>
#include <string>

#include "core/files/FolderFiles.h"
#include "core/settings/HostInformation.h"
#include "core/text/PascalStrings.h"
#include "core/text/ResourceStrings.h"
#include "model/records/MillimetreScale.h"
#include "core/text/ByteOrder.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// The thicknesses and the stored accuracy; the highest node id.
constexpr uint16_t kDoubleOffsets[] = {16474, 16482, 16496};
// Every multi-byte number added behind the texts must join one of these lists, or it will not be
// swapped.
constexpr uint16_t kLongOffsets[] = {16490};
constexpr const char* kDefaultRecordName = "FrontAufteilung";
constexpr double kDefaultBoardThickness = 19.0;

}  // namespace

TXString GetFrontDivisionString(int16_t id) { return GetResourceString(kListFrontDivision, id); }

FrontDivisionRecord::FrontDivisionRecord(bool loadDefaults, TXString* codeRead)
{
    InitHeader();
    std::memset(fName, 0, sizeof fName);
    std::memset(fFrontCode, 0, sizeof fFrontCode);
    std::memset(fRest, 0, sizeof fRest);
    // Set before any loading, so that the record has usable values if the file is missing.
    SetFeetAndInch(IsFeetAndInchUnits());
    SetStoredAccuracy(DocumentStoredAccuracy());
    StoreVersion(kVersion);
    SetTag(kTag);
    if (loadDefaults)
        LoadFromDefaultsFile(GetNameString(kFrontDesignFile), codeRead);
}

void FrontDivisionRecord::LoadFromDefaultsFile(const TXString& fileName, TXString* codeRead)
{
    LWDefaultsReader reader(fileName);
    LoadFromReader(reader, codeRead);
}

void FrontDivisionRecord::LoadFromFile(const TXString& path, TXString* codeRead)
{
    LWFileReader reader;
    reader.Open(path);
    LoadFromReader(reader, codeRead);
}

void FrontDivisionRecord::LoadFromReader(LWFileReader& reader, TXString* codeRead)
{
    SetName(kDefaultRecordName);
    if (!reader.IsLoaded())
        return;
    // Replaces the default name even when the key is absent, which leaves the name empty.
    SetName(reader.GetTextDefault(GetFrontDivisionString(kFrontKeyName), TXString()).c_str());
    // The whole code, however long: only the legacy field is cut.
    TXString code;
    reader.GetValue(GetFrontDivisionString(kFrontKeyCode), code, true, std::string::npos);
    SetFrontCode(code.c_str());
    if (codeRead)
        *codeRead = code;
    SetStoredAccuracy(reader.GetReal("fStoredAccuracy", DocumentStoredAccuracy()));
    SetFeetAndInch(reader.GetBoolDefault("IsFeetAndInch", IsFeetAndInchUnits()));
    // 19 mm expressed through the scale, used for either thickness that the file does not give.
    const double fallback = kDefaultBoardThickness * GetMillimetreScale();
    SetBoardThickness(reader.GetDimensionDefault(GetFrontDivisionString(kFrontKeyBoardThickness), fallback));
    SetSideThickness(reader.GetDimensionDefault(GetFrontDivisionString(kFrontKeySideThickness), fallback));
}

void FrontDivisionRecord::SetName(const char* text) { CopyCStringField(fName, text, sizeof fName); }
void FrontDivisionRecord::SetFrontCode(const char* text) { CopyCStringField(fFrontCode, text, sizeof fFrontCode); }

void FrontDivisionRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, {}, kLongOffsets);
    SwapHeader();
}

// Older versions end earlier: 201 stops before the unit flag at 16494, and 202 before the accuracy
// at 16496. Adding that 8-byte double gives the full 16504.
int32_t FrontDivisionRecord::GetStoredSize() const
{
    switch (GetVersion()) {
    case 201: return 16494;
    case 202: return 16496;
    default: return kSize;
    }
}
