/*
 * Keeps a unit's scribe settings in one packed record whose fields are reached by byte offset. The
 * record starts from built-in defaults and is then overlaid by a preset file or by a stored
 * object. Tables of offsets drive the preset reading, the left-right mirroring and the byte
 * swapping, so a new field has to be entered in each table that concerns it as well as in the
 * header's field lists. The model around the record chooses which preset to load and answers which
 * part kinds the settings ask for.
 */
#include "model/unit/FillingsModel.h"

#include <iterator>
#include <utility>

#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Version and the bytes a record of that version holds. Each size ends where the next version's
// fields begin: version 205 stops at 250, and version 206 adds the doubles from 250 up to the one
// at 306, which ends at 314. The current version 210 has no row; GetStoredSize passes the full
// size beside the table.
constexpr StoredSize kStoredSizes[] = {
    {200, 172}, {201, 211}, {202, 214}, {203, 218}, {204, 234}, {205, 250}, {206, 314}, {207, 342},
    {208, 350}, {209, 374},
};

// The back cornice strip values at 406 and 414 are stored little-endian.
constexpr size_t kLittleEndianDoubles[] = {406, 414};
// The offsets of LW_FILLINGS_SHORTS again; a 16-bit field added there but not here would keep its
// byte order in SwapByteOrder.
constexpr size_t kShortOffsets[] = {102, 168, 170, 214, 216};

// Preset keys in reading order. Kind: d double, f flag, s 16-bit or letter. Groups 4 and 6 default to 0.
struct FillKey {
    const char* key;
    uint16_t at;
    char kind;
    // True makes an absent key write 0; false keeps what the record already holds.
    bool zeroDefault;
};
// The keys are split in two tables because Position is read between them with a fallback to
// another key, which a row cannot express.
constexpr FillKey kKeysBeforePosition[] = {
    {"BreiteLinks", 54, 'd', false}, {"BreiteRechts", 62, 'd', false}, {"BreiteOben", 70, 'd', false},
    {"UeberschlagLinks", 78, 'd', false}, {"UeberschlagRechts", 86, 'd', false},
    {"UeberschlagOben", 94, 'd', false},
};
constexpr FillKey kKeysAfterPosition[] = {
    {"PosLeft", 168, 's', false}, {"PosRight", 170, 's', false}, {"TopLeftRecess", 152, 'd', false},
    {"TopRightRecess", 160, 'd', false}, {"DoppelseiteLinks", 104, 'f', false},
    {"DLUeberstandVorne", 106, 'd', false}, {"DLUeberstandHinten", 114, 'd', false}, {"DLBoden", 149, 'f', false},
    {"DoppelseiteRechts", 122, 'f', false}, {"DRUeberstandVorne", 124, 'd', false},
    {"DRUeberstandHinten", 132, 'd', false}, {"DRBoden", 150, 'f', false}, {"DSstaerkeL", 250, 'd', false},
    {"DSstaerkeR", 258, 'd', false}, {"KranzBlendestaerkeL", 266, 'd', false},
    {"KranzBlendestaerkeR", 274, 'd', false}, {"KranzBlendestaerkeH", 282, 'd', false},
    {"BlendenLeistestaerkeL", 290, 'd', false}, {"BlendenLeistestaerkeR", 298, 'd', false},
    {"BlendenLeistestaerkeT", 306, 'd', false}, {"BlendenstaerkeL", 140, 'd', false},
    {"BlendenstaerkeR", 218, 'd', false}, {"BlendenstaerkeT", 226, 'd', false}, {"FrontSenkrecht", 148, 'f', false},
    {"DLTopOverlap", 174, 'd', false}, {"DRTopOverlap", 182, 'd', false}, {"DLGehrung", 173, 'f', false},
    {"DRGehrung", 192, 'f', false}, {"DLTopFlush", 190, 'f', false}, {"DRTopFlush", 191, 'f', false},
    // group 4
    {"DLBotGehrung", 193, 'f', true}, {"DRBotGehrung", 210, 'f', true},
    // group 5
    {"DLBotOverlap", 194, 'd', false}, {"DRBotOverlap", 202, 'd', false}, {"DLBotDeckelOptionen", 214, 's', false},
    {"DRBotDeckelOptionen", 216, 's', false},
    // group 6
    {"HasLeftKranz", 234, 'f', true}, {"HasRightKranz", 235, 'f', true}, {"HasBackKranz", 236, 'f', true},
    {"BackRecess", 238, 'd', true}, {"FrontLeftFix", 246, 'c', true}, {"FrontRightFix", 247, 'c', true},
    {"BackLeftFix", 248, 'c', true}, {"BackRightFix", 249, 'c', true}, {"KranzInsetL", 350, 'd', true},
    {"KranzInsetR", 358, 'd', true}, {"KranzInsetB", 366, 'd', true}, {"BlendenLeisteBreiteL", 314, 'd', true},
    {"BlendenLeisteBreiteR", 322, 'd', true}, {"BlendenLeisteBreiteT", 330, 'd', true},
    {"BlendenLeisteL", 338, 'f', true}, {"BlendenLeisteR", 339, 'f', true}, {"BlendenLeisteT", 340, 'f', true},
    {"FrontOutset", 342, 'd', true}, {"KranzBlendenLeisteBreiteL", 374, 'd', true},
    {"KranzBlendenLeisteDickeL", 382, 'd', true}, {"KranzBlendenLeisteBreiteR", 390, 'd', true},
    {"KranzBlendenLeisteDickeR", 398, 'd', true}, {"KranzBlendenLeisteBreiteH", 406, 'd', true},
    {"KranzBlendenLeisteDickeH", 414, 'd', true}, {"KranzBlendenLeisteL", 422, 'f', true},
    {"KranzBlendenLeisteR", 423, 'f', true}, {"KranzBlendenLeisteH", 424, 'f', true},
};

// Overlays the record with the keys a file holds. The field's present value is handed over as the
// default, so a file with BreiteLinks alone changes offset 54 and leaves BreiteRechts at 19.0,
// while an absent BackRecess still becomes 0.
void ReadKeys(FillingsRecord& r, LWFileReader& reader, const FillKey* keys, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const FillKey& k = keys[i];
        switch (k.kind) {
        case 'd':
            r.SetDouble(k.at, reader.GetDimensionDefault(k.key, k.zeroDefault ? 0.0 : r.GetDouble(k.at)));
            break;
        case 'f':
            r.SetByte(k.at, reader.GetBoolDefault(k.key, k.zeroDefault ? false : r.Byte(k.at) != 0) ? 1 : 0);
            break;
        case 's':
            r.SetShort(k.at, reader.GetShortDefault(k.key, k.zeroDefault ? int16_t(0) : r.GetShort(k.at)));
            break;
        // Kind 'c' comes here. The preset holds a number: 80 gives 'P', and 336 (0x150) would give
        // 'P' as well.
        default:
            // A letter is stored as its character code; the low byte is kept.
            r.SetByte(k.at, uint8_t(reader.GetShortDefault(k.key, k.zeroDefault ? int16_t(0) : int16_t(r.Byte(k.at))) & 0xFF));
            break;
        }
    }
}

// Left and right partners do not lie at a fixed distance: 54 pairs with 62, but 374 with 390,
// because the left strip's thickness at 382 lies between. A pair entered twice would be swapped
// back.
constexpr OffsetPair kMirroredDoubles[] = {
    {54, 62}, {78, 86}, {250, 258}, {140, 218}, {266, 274}, {152, 160}, {106, 124}, {114, 132}, {174, 182},
    {194, 202}, {350, 358}, {314, 322}, {290, 298}, {374, 390}, {382, 398}};
constexpr OffsetPair kMirroredBytes[] = {
    {104, 122}, {190, 191}, {173, 192}, {212, 213}, {234, 235}, {246, 247}, {248, 249}, {338, 339}, {422, 423}};
constexpr OffsetPair kMirroredShorts[] = {{168, 170}, {214, 216}};

}  // namespace

FillingsRecord::FillingsRecord()
{
    InitHeader();
    // Has to come before the defaults, which it would otherwise wipe out. It also gives a fixed
    // value to the gaps that no field owns, such as 151, 237 and 341.
    std::memset(fBody, 0, sizeof fBody);
    LW_FILLINGS_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_FILLINGS_BYTES(LW_PACKED_DEFAULT_BYTE)
    LW_FILLINGS_SHORTS(LW_PACKED_DEFAULT_SHORT)
    SetByte(172, ' ');
    StoreVersion(kVersion);
    SetTag(kTag);
}

void FillingsRecord::SwapByteOrder()
{
// The offset test leaves the two little-endian doubles as they are in memory. Single bytes need no
// swap and have no list here.
#define LW_SWAP_DOUBLE(Name, at, def) \
    if (at != kLittleEndianDoubles[0] && at != kLittleEndianDoubles[1]) \
        SwapBytes64(Address(at));
    LW_FILLINGS_DOUBLES(LW_SWAP_DOUBLE)
#undef LW_SWAP_DOUBLE
    for (size_t at : kShortOffsets)
        SwapBytes16(Address(at));
    SwapHeader();
}

int32_t FillingsRecord::GetStoredSize() const
{
    // The answer follows the version the record carries at the moment, so a stored record's
    // version has to be in place before its size is asked for.
    return StoredSizeOf(kStoredSizes, GetVersion(), kSize);
}

// Exchanges the paired fields in place, so a second call restores the record. Fields without a
// partner, such as BreiteOben, stay.
void FillingsRecord::MirrorLeftRight()
{
    SwapPairs<double>(kMirroredDoubles);
    SwapPairs<uint8_t>(kMirroredBytes);
    SwapPairs<int16_t>(kMirroredShorts);
}

void FillingsRecord::ReadValues(LWFileReader& reader)
{
    // Without this exit the rows with zeroDefault could clear their fields although no file was
    // read.
    if (!reader.IsLoaded())
        return;
    ReadKeys(*this, reader, kKeysBeforePosition, std::size(kKeysBeforePosition));
    // The old key "Oben" stands in for a missing "Position".
    const int oben = reader.GetInt("Oben");
    // Unlike the table keys, a missing Position does not keep the record's value; it takes the one
    // read for "Oben".
    SetPosition(reader.GetShortDefault("Position", int16_t(oben)));
    ReadKeys(*this, reader, kKeysAfterPosition, std::size(kKeysAfterPosition));
}

FillingsModel::FillingsModel(CabinetUnit* unit, bool loadDefaults) : fUnit(unit)
{
    // The favourite is tried only when the document asks for no preset of its own. A document
    // preset that cannot be read still counts as asked for, so the favourite does not replace it.
    if (!LoadDocumentDefaults() && loadDefaults)
        LoadFavoritePreset(GetNameString(kNameScribesFile), true);
    fRecord.StoreVersion(FillingsRecord::kVersion);
    fRecord.SetTag(FillingsRecord::kTag);
}

bool FillingsModel::LoadDocumentDefaults()
{
    if (!DocumentPrefData::ExistsInDocument())
        return false;
    DocumentPrefData prefs;
    prefs.Load();
    if (!prefs.GetSwitch(DocumentPrefData::kFillings))
        return false;
    LoadFavoritePreset(FavoriteFilePath(GetNameString(kNameScribesFolder), prefs.GetName(DocumentPrefData::kFillings),
                                        GetNameString(kNameScribesFile)),
                       false);
    // UseDocumentPreset is no preset key, so reading a file cannot change it; it is set even when
    // the file could not be read.
    fRecord.SetUseDocumentPreset(1);
    return true;
}

void FillingsModel::LoadFavoritePreset(const TXString& name, bool alert)
{
    LWDefaultsReader reader(name, alert);
    fRecord.ReadValues(reader);
}

void FillingsModel::LoadPresetFile(const TXString& path)
{
    LWFileReader reader(path, true);
    fRecord.ReadValues(reader);
}

bool FillingsModel::HasPartKind(uint32_t kind) const
{
    const FillingsRecord& r = fRecord;
    switch (kind) {
    // Values 0 and 3 give no part of this kind, yet HasAnyScribe counts 3 as switched on.
    case 9: return r.GetPosLeft() != 0 && r.GetPosLeft() != 3;
    case 10: return r.GetDoppelseiteLinks() != 0;
    case 34: return r.GetPosRight() != 0 && r.GetPosRight() != 3;
    case 35: return r.GetPosition() != 0;
    case 36: return r.GetDoppelseiteRechts() != 0;
    case 48: return r.GetHasLeftKranz() != 0;
    case 49: return r.GetHasRightKranz() != 0;
    case 50: return r.GetHasBackKranz() != 0;
    // Kinds 51 to 53 each answer for two strips, the scribe's and the cornice's; either one is
    // enough.
    case 51: return r.GetBlendenLeisteL() != 0 || r.GetKranzBlendenLeisteL() != 0;
    case 52: return r.GetBlendenLeisteR() != 0 || r.GetKranzBlendenLeisteR() != 0;
    case 53: return r.GetBlendenLeisteT() != 0 || r.GetKranzBlendenLeisteH() != 0;
    default: return false;
    }
}

FillingsModel::~FillingsModel() = default;

void FillingsModel::ReadFromDataObject(DataObject& object)
{
    ReadPackedRecord(fRecord, object, fUnit);
}

bool FillingsModel::HasAnyScribe() const
{
    const FillingsRecord& r = fRecord;
    return r.GetPosition() != 0 || r.GetPosLeft() != 0 || r.GetPosRight() != 0 || r.GetDoppelseiteLinks() != 0 ||
           r.GetDoppelseiteRechts() != 0 || r.GetHasLeftKranz() != 0 || r.GetHasRightKranz() != 0 ||
           r.GetHasBackKranz() != 0;
}

void FillingsModel::RemoveAllScribes()
{
    // Only switches are cleared. Widths, thicknesses and overlaps stay, so a scribe switched on
    // again finds its former dimensions.
    FillingsRecord& r = fRecord;
    r.SetPosition(0);
    r.SetPosLeft(0);
    r.SetPosRight(0);
    r.SetDoppelseiteLinks(0);
    r.SetDoppelseiteRechts(0);
    r.SetHasLeftKranz(0);
    r.SetHasRightKranz(0);
    r.SetHasBackKranz(0);
    r.SetBlendenLeisteL(0);
    r.SetBlendenLeisteR(0);
    r.SetBlendenLeisteT(0);
}

std::optional<DataObject> FillingsModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}

void FillingsModel::TakeOverTopCoverFlags(bool left, bool right)
{
    // A false argument leaves that side's flags as they are; it does not clear DLTopCoverAcross.
    if (left) {
        fRecord.SetDLTopFlush(0);
        fRecord.SetDLGehrung(0);
        fRecord.SetDLTopCoverAcross(1);
    }
    if (right) {
        fRecord.SetDRTopFlush(0);
        fRecord.SetDRGehrung(0);
        fRecord.SetDRTopCoverAcross(1);
    }
}
