/*
 * Keeps one packed record of a cabinet unit and moves it between memory and a data object. Fields
 * are addressed by byte offset, so the tables here must agree with the field lists of the header.
 * The record handles defaults, byte order, stored size and mirroring; the model on top reads and
 * writes it and changes groups of flags together.
 */
#include "unitdialogs/FillingsModel.h"

#include <utility>

#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Record version and the bytes stored for it: version 205 takes 250.
constexpr StoredSize kStoredSizes[] = {
    {200, 172}, {201, 211}, {202, 214}, {203, 218}, {204, 234}, {205, 250}, {206, 314}, {207, 342},
    {208, 350}, {209, 374},
};

// The back cornice strip values at 406 and 414 are stored little-endian.
constexpr size_t kLittleEndianDoubles[] = {406, 414};
// SwapByteOrder goes by this list for the 16-bit fields, so one that is missing here keeps its
// byte order.
constexpr size_t kShortOffsets[] = {102, 168, 170, 214, 216};

// Offsets of two fields that change places when the unit is mirrored; a field without a pair stays
// as it is.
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
    // Cleared before the defaults go in, so that bytes no field covers hold 0.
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
    return StoredSizeOf(kStoredSizes, GetVersion(), kSize);
}

void FillingsRecord::MirrorLeftRight()
{
    SwapPairs<double>(kMirroredDoubles);
    SwapPairs<uint8_t>(kMirroredBytes);
    SwapPairs<int16_t>(kMirroredShorts);
}

FillingsModel::FillingsModel(CabinetUnit* unit, bool) : fUnit(unit) {}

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

// HasAnyScribe is false afterwards. The three BlendenLeiste fields are reset as well, although
// that test does not read them.
void FillingsModel::RemoveAllScribes()
{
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

// A side passed as false is left untouched, not reset.
void FillingsModel::TakeOverTopCoverFlags(bool left, bool right)
{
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
