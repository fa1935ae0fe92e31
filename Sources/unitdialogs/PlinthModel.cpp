/*
 * Holds a plinth's data as one packed record and moves it between memory and a data object. Tables
 * of fixed byte offsets drive byte swapping and mirroring, and another gives the stored size by
 * version; the record's methods hand them to the PackedRecord helpers. The model keeps the record
 * together with the version its last read returned.
 */
#include "unitdialogs/PlinthModel.h"

#include <utility>

#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Pairs of version and byte count: a version 205 record holds 188 bytes. The current version 211
// has no entry; kSize is passed beside the table.
constexpr StoredSize kStoredSizes[] = {
    {200, 148}, {201, 149}, {202, 154}, {203, 156}, {205, 188}, {206, 196}, {207, 228}, {208, 260}, {209, 260},
    {210, 278},
};

// The four gaps at 156-180 are stored little-endian and so are not converted.
constexpr uint16_t kDoubleOffsets[] = {54, 62, 70, 78, 90, 98, 196, 204, 212, 220, 228,
                                     236, 244, 252, 260, 268, 278, 286, 294, 302, 318, 326};
constexpr uint16_t kShortOffsets[] = {114, 152, 188, 190, 192, 194, 310, 312, 314};

constexpr OffsetPair kMirroredDoubles[] = {{54, 62}, {196, 204}, {156, 164}};
constexpr OffsetPair kMirroredBytes[] = {{109, 110}};
constexpr OffsetPair kMirroredShorts[] = {{188, 190}, {192, 194}};

}  // namespace

PlinthRecord::PlinthRecord()
{
    InitHeader();
    // Clearing first gives bytes that no field macro covers a known value; the defaults then
    // overwrite the named fields.
    std::memset(fBody, 0, sizeof fBody);
    LW_PLINTH_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_PLINTH_FLAGS(LW_PACKED_DEFAULT_FLAG)
    LW_PLINTH_SHORTS(LW_PACKED_DEFAULT_SHORT)
    LW_PLINTH_RECORD_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_PLINTH_RECORD_FLAGS(LW_PACKED_DEFAULT_FLAG)
    LW_PLINTH_RECORD_LETTERS(LW_PACKED_DEFAULT_BYTE)
    StoreVersion(kVersion);
    SetTag(kTag);
}

void PlinthRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, kShortOffsets);
    SwapHeader();
}

int32_t PlinthRecord::GetStoredSize() const
{
    return StoredSizeOf(kStoredSizes, GetVersion(), kSize);
}

void PlinthRecord::MirrorLeftRight()
{
    SwapPairs<double>(kMirroredDoubles);
    SwapPairs<uint8_t>(kMirroredBytes);
    SwapPairs<int16_t>(kMirroredShorts);
}

PlinthModel::PlinthModel(CabinetUnit* unit, bool) : fUnit(unit) {}

PlinthModel::~PlinthModel() = default;

void PlinthModel::ReadRecord(DataObject& object)
{
    fStoredVersion = ReadPackedRecord(fRecord, object, fUnit);
}

std::optional<DataObject> PlinthModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}
