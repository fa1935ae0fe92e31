/*
 * Fills, reads and adjusts one packed carcass record whose bytes are also its stored form.
 * Construction sets built-in values and, on request, lays the document's default files over them.
 * Reading an object copies its stored bytes over whatever the record holds, so an older, shorter
 * record leaves the later fields at their previous values. The stored version decides how many
 * bytes count, and numbers are swapped to stored byte order around the read. The preset readers
 * mostly pass a field's present value as the fallback, which makes the order of loading matter.
 */
#include "model/unit/CarcassRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "hostobjects/records/DocumentPrefData.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderFiles.h"
#include "core/text/PascalStrings.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/records/MillimetreScale.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/UnitKeys.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"

namespace {
// Counts calls of LoadDocumentDefaults across all records, including calls that find no file to
// load.
uint64_t gDocumentDefaultsReads = 0;

struct StoredSize {
    int16_t version;
    int32_t bytes;
};
// Record length by version, which also shows where fields were appended: version 217 has 1806
// bytes against 1790 for 216, room for two more doubles at offsets 1790 and 1798.
constexpr StoredSize kStoredSizes[] = {
    {204, 327}, {205, 390}, {206, 398}, {207, 414}, {208, 446}, {209, 454}, {210, 456},
    {211, 460}, {212, 461}, {214, 501}, {215, 1782}, {216, 1790}, {217, 1806},
};

// The converted fields: doubles (the insertion offset's three last) and 16-bit values.
constexpr uint16_t kDoubleOffsets[] = {118, 126, 134, 142, 248, 258, 300, 308, 318, 398, 406, 414,
                                       422, 430, 438, 446, 1782, 1790, 1798, 1806, 1814, 1822};
constexpr uint16_t kShortOffsets[] = {162, 164, 390, 392, 394, 396, 456, 458};

// The field's present text is handed over as the default, so the order in which presets are read
// decides which text survives.
void ReadText(LWFileReader& reader, const char* key, char* field, size_t size)
{
    const TXString value = reader.GetTextDefault(key, TXString(field));
    CopyCStringField(field, value.c_str(), size);
}

// The result is normalised to 0 or 1: a field holding 5 whose default comes back true ends up as
// 1.
void ReadFlag(LWFileReader& reader, const char* key, uint8_t& field)
{
    field = reader.GetBoolDefault(key, field != 0) ? 1 : 0;
}

// By value: the record is packed, so its numbers may not be bound to references.
double ReadDimension(LWFileReader& reader, const char* key, double current)
{
    return reader.GetDimensionDefault(key, current);
}

int16_t ReadShort(LWFileReader& reader, const char* key, int16_t current) { return reader.GetShortDefault(key, current); }


}  // namespace

// The header is set up first because SetDefaults leaves it alone. The document's files come after
// the built-in values, which serve as fallbacks for many of their keys.
CarcassRecord::CarcassRecord(bool loadDocumentDefaults)
{
    InitHeader();
    SetDefaults();
    if (loadDocumentDefaults)
        LoadDocumentDefaults();
    StoreVersion(kVersion);
    SetTag(kTag);
}

// Writes raw zeros over the object past kHeaderSize, so members there have to be plain data that
// is valid as zero bytes.
void CarcassRecord::SetDefaults()
{
    // Everything below the header starts as zero; the table's other defaults follow.
    std::memset(reinterpret_cast<uint8_t*>(this) + kHeaderSize, 0, kSize - kHeaderSize);
    fBottomThickness = 19.0;
    fHasLeftSide = fHasRightSide = fHasTopBoard = fHasBottomBoard = 1;
    fLeftSideThickness = 19.0;
    // Half of the 19.0 board thickness, the same rule LoadDocumentDefaults applies to thicknesses
    // it reads.
    fHoleRowBottom = fHoleRowTop = 9.5;
    fTopThickness = fRightSideThickness = 19.0;
    fDowelWallDistance = 3.0;
    fJointKind = 'M';
    fGridSpacing = 32.0;
    fEnteredHoleRowBottom = fEnteredHoleRowTop = 9.5;
    // Zero would be a real position, so an offset not yet set is marked by kUnsetCoord in the
    // three coordinates.
    SetInsertionOffset(WorldPt3(kUnsetCoord, kUnsetCoord, kUnsetCoord));
}

// Converts in place between memory and stored order. Between two calls the numeric fields must not
// be used. A new double or 16-bit field needs its offset in the tables above, while texts and
// single-byte flags need no entry.
void CarcassRecord::SwapByteOrder()
{
    SwapFieldsAt(reinterpret_cast<uint8_t*>(this), kDoubleOffsets, kShortOffsets);
    SwapHeader();
}

// A version without a table entry, the current one included, is taken to have the full kSize
// bytes.
int32_t CarcassRecord::StoredSizeOfVersion(int16_t version)
{
    for (const StoredSize& entry : kStoredSizes)
        if (entry.version == version)
            return entry.bytes;
    return kSize;
}

int32_t CarcassRecord::GetStoredSize() const { return StoredSizeOfVersion(GetVersion()); }

// Tells how much of the record an object really fills without reading its fields. The actual byte
// count is capped by the length for its version: 500 bytes marked as version 208 count as 446, and
// an object without a record counts as 0.
int32_t CarcassRecord::BytesStoredIn(const DataObject& object)
{
    if (!object.GetRecord())
        return 0;
    struct Header : DataRecord {
    } header;
    header.ReadHeader(object);
    return int32_t(std::clamp<long>(StoredBytes(object), 0, StoredSizeOfVersion(header.GetVersion())));
}

// The fields past the stored length keep their earlier values, so the caller must prepare the
// record first, by construction or through ReadOverDocumentDefaults. The unit may be null; it is
// only told when SetVersion returns 1.
void CarcassRecord::ReadFromObject(DataObject& object, CabinetUnit* unit)
{
    ReadHeader(object);
    // Taken while the header still carries the stored version, since SetVersion below is given the
    // current one.
    const bool olderThanEnteredRows = GetVersion() <= 216;
    // The length depends on the version in the header, so it is worked out before the swap changes
    // the header's bytes.
    object.SetRecordSize(GetStoredSize());
    // Puts the present values into stored order too. The swap after the read then restores fields
    // the stored bytes did not reach; without this one they would end up reversed.
    SwapByteOrder();
    DataRecord::ReadFromObject(object);
    SwapByteOrder();
    // Records up to version 216 have no entered hole rows. They take the rows just read, as
    // otherwise they would keep values from before the read, such as the 9.5 of SetDefaults.
    if (olderThanEnteredRows) {
        fEnteredHoleRowBottom = fHoleRowBottom;
        fEnteredHoleRowTop = fHoleRowTop;
    }
    if (SetVersion(kVersion) == 1 && unit)
        unit->SetNewerVersionFound(1);
}

// Loads the default files only when the stored record is too short to cover all fields. They must
// be loaded before the read so that stored values win.
void CarcassRecord::ReadOverDocumentDefaults(DataObject& object, CabinetUnit* unit)
{
    if (BytesStoredIn(object) < kSize)
        LoadDocumentDefaults();
    ReadFromObject(object, unit);
}

// A reader that is not loaded changes nothing, fPresetRead included. The name has to be read
// before the unit class, which falls back to it.
void CarcassRecord::ReadMainPreset(LWFileReader& reader)
{
    if (!reader.IsLoaded())
        return;
    fPresetRead = 1;
    fClassValid = 0;
    ReadText(reader, kKeyName, fName, sizeof fName);
    fWidth = ReadDimension(reader, kKeyWidth, fWidth);
    fHeight = ReadDimension(reader, kKeyHeight, fHeight);
    fDepth = ReadDimension(reader, kKeyDepth, fDepth);
    ReadFlag(reader, kKeyHasBack, fHasBack);
    ReadFlag(reader, kKeyHasPlinth, fHasPlinth);
    ReadFlag(reader, kKeyHasCover, fHasCover);
    ReadFlag(reader, kKeyFrontDivision, fHasFrontDivision);
    // A preset without a class gives the unit its name as class.
    CopyCStringField(fUnitClass, reader.GetTextDefault(kKeyUnitClass, TXString(fName)).c_str(), sizeof fUnitClass);
    fPolygonKind = ReadShort(reader, kKeyPolygonKind, fPolygonKind);
    fInsertionPoint = ReadShort(reader, kKeyInsertionPoint, fInsertionPoint);
    ReadFlag(reader, kKey2DRectangle, f2DRectangle);
    ReadFlag(reader, kKey2DRectangleName, f2DRectangleName);
    fInsertionHeight = ReadDimension(reader, kKeyInsertionHeight, fInsertionHeight);
    f2DTextPosition = ReadShort(reader, kKey2DTextPosition, f2DTextPosition);
    // Unlike its neighbours this ignores the present value: a missing key gives 12, and a stored 0
    // is also turned into 12.
    f2DTextSize = reader.GetShortDefault(kKey2DTextSize, 12);
    if (f2DTextSize == 0)
        f2DTextSize = 12;
    ReadText(reader, kKey2DClass, f2DClass, sizeof f2DClass);
}

uint64_t CarcassRecord::DocumentDefaultsReads() { return gDocumentDefaultsReads; }

// Reads four files in turn; one that does not load leaves its fields as they were. The overhangs
// and the two texts in between are cleared in any case.
void CarcassRecord::LoadDocumentDefaults()
{
    ++gDocumentDefaultsReads;
    LWConfigurationsReader misc(kFileMiscellaneous, false);
    if (misc.IsLoaded()) {
        fCarcassDowel = ReadShort(misc, kKeyCarcassDowel, fCarcassDowel);
        fInnerDowel = ReadShort(misc, kKeyInnerDowel, fInnerDowel);
        // Falls back to a scaled 2.0, not to the 3.0 that SetDefaults put into the field.
        fDowelWallDistance = misc.GetDimensionDefault(kKeyDowelWallDistance, 2.0 * GetMillimetreScale());
        fCarcassConnector = ReadShort(misc, kKeyCarcassConnector, fCarcassConnector);
        fInnerConnector = ReadShort(misc, kKeyInnerConnector, fInnerConnector);
        CopyCStringField(fColorTableName, misc.GetText(kKeyColorTable).c_str(), sizeof fColorTableName);
    }
    fTopOverhangRight = fTopOverhangLeft = fBottomOverhangRight = fBottomOverhangLeft = 0;
    fMaterialPresetName[0] = 0;
    fReservedText[0] = 0;

    LWDefaultsReader kase(GetNameString(kNameCaseFile), false);
    if (kase.IsLoaded()) {
        ReadFlag(kase, kKeyHasLeftSide, fHasLeftSide);
        ReadFlag(kase, kKeyHasRightSide, fHasRightSide);
        ReadFlag(kase, kKeyHasTopBoard, fHasTopBoard);
        ReadFlag(kase, kKeyHasBottomBoard, fHasBottomBoard);
        ReadFlag(kase, kKeyHoleRowPlinth, fHoleRowPlinth);
        ReadFlag(kase, kKeyHoleRow32, fHoleRow32);
        ReadFlag(kase, kKeyHoleRowCentred, fHoleRowCentred);
        fJointKind = kase.GetCharDefault(kKeyJointKind, fJointKind);
        fGridSpacing = kase.GetDimensionDefault(kKeyGridSpacing, 32.0);
        // The general thickness goes into both boards first and then serves as fallback for their
        // own keys. With 16 as general value and 22 for the top alone, the bottom is 16 and the
        // top 22. The sides below work the same way.
        fBottomThickness = fTopThickness = kase.GetDimensionDefault(kKeyBoardThickness, 19 * GetMillimetreScale());
        fBottomThickness = ReadDimension(kase, kKeyBottomThickness, fBottomThickness);
        fTopThickness = ReadDimension(kase, kKeyTopThickness, fTopThickness);
        fLeftSideThickness = fRightSideThickness =
            kase.GetDimensionDefault(kKeySideThickness, 19 * GetMillimetreScale());
        fLeftSideThickness = ReadDimension(kase, kKeyLeftSideThickness, fLeftSideThickness);
        fRightSideThickness = ReadDimension(kase, kKeyRightSideThickness, fRightSideThickness);
        // Needs the final thicknesses, so it follows their reads: boards of 16 and 22 give rows at
        // 8 and 11. Entered and effective rows start out equal.
        fHoleRowBottom = fEnteredHoleRowBottom = fBottomThickness / 2;
        fHoleRowTop = fEnteredHoleRowTop = fTopThickness / 2;
    }

    // Must precede the main preset, which uses this cover flag as the fallback for its own key.
    LWDefaultsReader shelf(GetNameString(kNameFinishedShelfFile), false);
    if (shelf.IsLoaded())
        ReadFlag(shelf, kKeyCoverOnTop, fHasCover);

    LWDefaultsReader main(GetNameString(kNameMainFile), false);
    ReadMainPreset(main);
}

// True means that the document has preferences with the interior switch on. It is also returned
// when the named preset does not load, and the fields then stay unchanged.
bool CarcassRecord::LoadDocumentCasePreset()
{
    DocumentPrefData prefs;
    prefs.Load();
    if (!DocumentPrefData::ExistsInDocument() || !prefs.GetSwitch(DocumentPrefData::kInterior))
        return false;
    LWDefaultsReader reader(FavoriteFilePath(GetNameString(kNameCaseFolder), prefs.GetName(DocumentPrefData::kInterior),
                                            GetNameString(kNameCaseFile)), false);
    if (reader.IsLoaded()) {
        ReadFlag(reader, kKeyHoleRow32, fHoleRow32);
        // Here the rows come from the preset's own keys instead of being halved from the
        // thicknesses, and the entered rows are left alone.
        fHoleRowBottom = ReadDimension(reader, kKeyHoleRowBottom, fHoleRowBottom);
        fHoleRowTop = ReadDimension(reader, kKeyHoleRowTop, fHoleRowTop);
        ReadFlag(reader, kKeyHoleRowPlinth, fHoleRowPlinth);
        ReadFlag(reader, kKeyHoleRowCentred, fHoleRowCentred);
        fGridSpacing = reader.GetDimensionDefault(kKeyGridSpacing, 32.0);
        fBottomThickness = ReadDimension(reader, kKeyBottomThickness, fBottomThickness);
        fTopThickness = ReadDimension(reader, kKeyTopThickness, fTopThickness);
        fLeftSideThickness = ReadDimension(reader, kKeyLeftSideThickness, fLeftSideThickness);
        fRightSideThickness = ReadDimension(reader, kKeyRightSideThickness, fRightSideThickness);
        ReadFlag(reader, kKeyHasTopBoard, fHasTopBoard);
        ReadFlag(reader, kKeyHasBottomBoard, fHasBottomBoard);
        ReadFlag(reader, kKeyHasLeftSide, fHasLeftSide);
        ReadFlag(reader, kKeyHasRightSide, fHasRightSide);
        fJointKind = reader.GetCharDefault(kKeyJointKind, fJointKind);
    }
    return true;
}

// Exchanges left and right for side flags, side thicknesses and overhangs, so a second call
// restores the record. Top and bottom boards and the hole rows stay as they are.
void CarcassRecord::Mirror()
{
    // Copies, not std::swap: the record is packed and its doubles may not be bound to references.
    const uint8_t hasLeft = fHasLeftSide;
    fHasLeftSide = fHasRightSide;
    fHasRightSide = hasLeft;
    const double leftThickness = fLeftSideThickness;
    fLeftSideThickness = fRightSideThickness;
    fRightSideThickness = leftThickness;
    const double topLeft = fTopOverhangLeft;
    fTopOverhangLeft = fTopOverhangRight;
    fTopOverhangRight = topLeft;
    const double bottomLeft = fBottomOverhangLeft;
    fBottomOverhangLeft = fBottomOverhangRight;
    fBottomOverhangRight = bottomLeft;
}

// Kinds other than these four give false, whatever boards the record has.
bool CarcassRecord::HasBoardOfKind(int16_t partKind) const
{
    switch (partKind) {
    case 0: return fHasLeftSide != 0;
    case 1: return fHasBottomBoard != 0;
    case 31: return fHasRightSide != 0;
    case 32: return fHasTopBoard != 0;
    default: return false;
    }
}

// Clears the whole field first, so no rest of a longer identifier remains and the last byte stays
// zero as terminator. Null empties it. The text must not point into the field itself, which is
// wiped before the copy.
void CarcassRecord::SetUnitId(const char* text)
{
    std::memset(fUnitId, 0, sizeof fUnitId);
    if (text)
        std::strncpy(fUnitId, text, sizeof fUnitId - 1);
}

// Copies the bytes out because the packed field may not be aligned for doubles.
WorldPt3 CarcassRecord::GetInsertionOffset() const
{
    double xyz[3];
    std::memcpy(xyz, fInsertionOffset, sizeof xyz);
    return WorldPt3(xyz[0], xyz[1], xyz[2]);
}

void CarcassRecord::SetInsertionOffset(const WorldPt3& p)
{
    const double xyz[3] = {p.x, p.y, p.z};
    std::memcpy(fInsertionOffset, xyz, sizeof xyz);
}

// A name longer than the field is cut to it; blanks the cut leaves at the end go with it (the rest of a
// word would have followed them).
void CarcassRecord::SetName(const char* text)
{
    // A text exactly as long as the field already counts as cut, since the terminator needs a
    // byte. Names that fit keep their trailing blanks.
    CopyCStringField(fName, text, sizeof fName);
    if (text && std::strlen(text) >= sizeof fName)
        for (size_t n = std::strlen(fName); n > 0 && fName[n - 1] == ' '; --n)
            fName[n - 1] = '\0';
}
void CarcassRecord::SetUnitClass(const char* text) { CopyCStringField(fUnitClass, text, sizeof fUnitClass); }
void CarcassRecord::SetJobPositionName(const char* text) { CopyCStringField(fJobPositionName, text, sizeof fJobPositionName); }
void CarcassRecord::SetColorTableName(const char* text) { CopyCStringField(fColorTableName, text, sizeof fColorTableName); }
void CarcassRecord::SetClass2DName(const char* text) { CopyCStringField(f2DClass, text, sizeof f2DClass); }
void CarcassRecord::SetMaterialPresetName(const char* text)
{
    // The field holds 256 bytes, yet its capacity is 255.
    CopyCStringField(fMaterialPresetName, text, 255);
}
// The capacity passed is one below the field's size, as for the material preset name.
void CarcassRecord::SetReservedText(const char* text) { CopyCStringField(fReservedText, text, sizeof fReservedText - 1); }

// The base reads the name and the unit identifier straight from a stored record.
struct CarcassRecordLayout {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    // Checked at compile time: inserting or resizing a field ahead of the name or identifier stops
    // the build instead of letting the base read the wrong bytes.
    static_assert(offsetof(CarcassRecord, fName) == CarcassTextLayout::kNameOffset);
    static_assert(sizeof(CarcassRecord::fName) == CarcassTextLayout::kNameLength);
    static_assert(offsetof(CarcassRecord, fUnitId) == CarcassTextLayout::kUnitIdOffset);
    static_assert(sizeof(CarcassRecord::fUnitId) == CarcassTextLayout::kUnitIdLength);
#pragma GCC diagnostic pop
};
