/*
 * Keeps the settings of the finished top and bottom in one packed record, from defaults or from a
 * stored object. The offset tables must match the record's layout, since byte-order conversion and
 * mirroring go by them.
 */
#include "cabinet/TopModel.h"

#include <utility>

#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
// Versions 200-202 end before the two offsets.
constexpr int32_t kShortSize = 142;
constexpr uint16_t kDoubleOffsets[] = {54, 62, 70, 78, 86, 96, 104, 112, 120, 128, 142, 150};
constexpr OffsetPair kMirroredDoubles[] = {{54, 62}, {96, 104}};
constexpr OffsetPair kMirroredBytes[] = {{94, 139}, {136, 140}};

}  // namespace

TopRecord::TopRecord()
{
    InitHeader();
    std::memset(fBody, 0, sizeof fBody);
    LW_TOP_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_TOP_FLAGS(LW_PACKED_DEFAULT_FLAG)
    StoreVersion(kVersion);
    SetTag(kTag);
}

void TopRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, {});
    SwapHeader();
}

int32_t TopRecord::GetStoredSize() const
{
    const int16_t v = GetVersion();
    // A version 201 record holds 142 bytes and so stops right before the doubles at 142 and 150; a
    // version outside 200 to 202 counts as the full 160.
    return v >= 200 && v <= 202 ? kShortSize : kSize;
}

void TopRecord::Mirror()
{
    SwapPairs<double>(kMirroredDoubles);
    SwapPairs<uint8_t>(kMirroredBytes);
}

TopModel::TopModel(CabinetUnit* unit, bool) : fUnit(unit) {}

TopModel::~TopModel() = default;

void TopModel::ReadRecord(DataObject& object)
{
    fStoredVersion = ReadPackedRecord(fRecord, object, fUnit);
}

std::optional<DataObject> TopModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}
