/*
 * Keeps the interior settings of a unit in one packed record, filled with defaults on construction
 * and overwritten by ReadRecord. Fields are addressed by stored offset, so the tables here must
 * follow the layout: they drive the byte-order conversion, give the stored length by version and
 * list what a left/right mirror exchanges.
 */
#include "cabinet/InteriorModel.h"

#include <utility>

#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"
#include "model/services/CabinetUnit.h"

namespace {

// TopModel's data objects carry the same tag, so the tag inside the record tells the two apart.
constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Each row pairs a version with its length in bytes. Version 217 ends at 744, just where the
// doubles at 744, 752 and 760 begin; with them the record reaches 768.
constexpr StoredSize kStoredSizes[] = {
    {206, 422}, {207, 424}, {208, 488}, {209, 520}, {210, 520}, {211, 562}, {212, 570},
    {213, 572}, {214, 576}, {215, 672}, {216, 712}, {217, 744},
};

// The reserved doubles are converted too, so stored records keep them.
constexpr uint16_t kDoubleOffsets[] = {
    56, 64, 74, 82, 92, 100, 110, 118, 126, 136, 144, 154, 166, 174, 182, 192, 200, 208, 216, 224, 236,
    244, 254, 266, 274, 282, 290, 302, 310, 318, 326, 336, 344, 352, 362, 370, 378, 390, 398, 406, 414,
    424, 432, 440, 448, 456, 464, 472, 480, 488, 496, 504, 512, 522, 530, 538, 546, 554, 562, 576, 672,
    680, 688, 696, 712, 720, 728, 736, 744, 752, 760};
constexpr uint16_t kShortOffsets[] = {164};

// Left/right pairs: single bytes, then doubles.
constexpr OffsetPair kMirroredBytes[] = {
    {387, 389}, {386, 388}, {572, 574}, {573, 575}, {706, 707}, {708, 709}, {710, 711}};
constexpr OffsetPair kMirroredDoubles[] = {
    {390, 406}, {398, 414}, {424, 440}, {432, 448}, {456, 472}, {464, 480}, {488, 496}, {538, 546}, {720, 728}};

}  // namespace

InteriorRecord::InteriorRecord()
{
    InitHeader();
    // Clearing must precede the defaults, which it would otherwise wipe; body bytes without a
    // default stay 0.
    std::memset(fBody, 0, sizeof fBody);
    LW_INTERIOR_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_INTERIOR_FLAGS(LW_PACKED_DEFAULT_FLAG)
    LW_INTERIOR_LETTERS(LW_PACKED_DEFAULT_BYTE)
    LW_INTERIOR_RECORD_LETTERS(LW_PACKED_DEFAULT_BYTE)
    // Reserved fields with a default of their own.
    SetDouble(154, 19.0);
    SetDouble(192, 19.0);
    StoreVersion(kVersion);
    SetTag(kTag);
}

void InteriorRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, kShortOffsets);
    SwapHeader();
}

int32_t InteriorRecord::GetStoredSize() const
{
    return StoredSizeOf(kStoredSizes, GetVersion(), kSize);
}

void InteriorRecord::Mirror()
{
    SwapPairs<uint8_t>(kMirroredBytes);
    SwapPairs<double>(kMirroredDoubles);
}

InteriorModel::InteriorModel(CabinetUnit* unit, bool) : fUnit(unit) {}

InteriorModel::~InteriorModel() = default;

void InteriorModel::ReadRecord(DataObject& object)
{
    fStoredVersion = ReadPackedRecord(fRecord, object, fUnit);
}

std::optional<DataObject> InteriorModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}
