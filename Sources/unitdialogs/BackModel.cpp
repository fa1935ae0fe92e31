/*
 * Keeps the back's values in one packed record and derives from them how deep the back reaches and
 * how its edges join the carcass. The constructor fills in defaults, ReadFromDataObject lays
 * stored bytes over them, and CreateDataObject packs the record again. Fields are addressed by
 * byte offset, so the tables here, the accessors and the stored layout must agree.
 */
#include "unitdialogs/BackModel.h"

#include <utility>

#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Pairs of version and record size. Version 2077 ends at 524, just before MinScrewOverlap, which
// 2078 includes with its 532 bytes. The current version is not listed, as kSize is passed beside
// the table.
constexpr StoredSize kStoredSizes[] = {
    {204, 474}, {205, 482}, {206, 492}, {2076, 508}, {2077, 524}, {2078, 532}, {2079, 586}, {2080, 588},
};

// Every double, the unused nailer array entries included; the reserved 8 bytes at 542 stay as they are.
constexpr uint16_t kDoubleOffsets[] = {
    56, 64, 72, 80, 88, 98, 106, 114, 126, 134, 142, 150, 162, 170, 178, 186, 194, 202, 210, 222, 230, 238,
    246, 254, 262, 270, 474, 484, 492, 500, 508, 516, 524, 534, 550, 558, 566, 574, 588, 596, 604, 612,
    624, 632, 640, 648};
// The kind.
constexpr uint16_t kShortOffsets[] = {54};

// Left and right partners, so top and bottom fields have no place here. The inset flags pair 532
// with 586 and 533 with 587, left top with right top and left bottom with right bottom.
constexpr OffsetPair kMirroredBytes[] = {{123, 124}, {532, 586}, {533, 587}};
constexpr OffsetPair kMirroredDoubles[] = {{106, 114}, {134, 142}, {202, 210}, {262, 270}};

}  // namespace

BackRecord::BackRecord()
{
    InitHeader();
    // Must come before the setters: bytes that get no default below, such as 623 and 658, stay
    // zero.
    std::memset(fBody, 0, sizeof fBody);
    SetKind(kFaceFixed);
    LW_BACK_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_BACK_FLAGS(LW_PACKED_DEFAULT_FLAG)
    LW_BACK_LETTERS(LW_PACKED_DEFAULT_BYTE)
    SetGrooveGapLeftRight(1.0);
    SetMinScrewOverlap(6.0);
    for (int side = 1; side <= 4; ++side) {
        SetConnectorPosition(side, 'i');
        // Top nailer entries 1-3, bottom nailer entries 1, 2 and 4.
        if (side != 4)
            SetByte(620 + size_t(side - 1), 'i');
        if (side != 3)
            SetByte(656 + size_t(side - 1), 'i');
    }
    StoreVersion(kVersion);
    SetTag(kTag);
}

void BackRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, kShortOffsets);
    SwapHeader();
}

int32_t BackRecord::GetStoredSize() const
{
    return StoredSizeOf(kStoredSizes, GetVersion(), kSize);
}

void BackRecord::MirrorLeftRight()
{
    SwapPairs<uint8_t>(kMirroredBytes);
    SwapPairs<double>(kMirroredDoubles);
}

BackModel::BackModel(CabinetUnit* unit, bool) : fUnit(unit) {}

BackModel::~BackModel() = default;

void BackModel::ReadFromDataObject(DataObject& object)
{
    ReadPackedRecord(fRecord, object, fUnit);
}

// A grooved back with set-back 10 and width 8 takes 18. Free-standing and mitred backs count the
// thickness instead of the width, and a face-fixed back takes nothing.
double BackModel::GetDepthAllowance(bool unitHasBack) const
{
    if (!unitHasBack)
        return 0.0;
    switch (fRecord.GetKind()) {
    case BackRecord::kRebated:
        return fRecord.GetBackWidth();
    case BackRecord::kGrooved:
    case BackRecord::kGrooveRebated:
        return fRecord.GetBackSetback() + fRecord.GetBackWidth();
    case BackRecord::kFreeStanding:
        return fRecord.GetBackSetback() + fRecord.GetBackThickness();
    case BackRecord::kMitred:
        return fRecord.GetBackThickness();
    default:
        return 0.0;
    }
}

// A free-standing back keeps its kind at every edge. Otherwise an edge not captured in its board
// falls back to face-fixed: a grooved back (3) outside the top board gives 1 for 't'. An unknown
// side letter counts as captured.
int16_t BackModel::GetJointMode(char side, int16_t partKind) const
{
    // Nailer joints (other part kinds) come with the back builder.
    if (partKind != 8)
        return 0;
    const int16_t kind = fRecord.GetKind();
    if (kind == BackRecord::kFreeStanding)
        return kind;
    bool captured = true;
    switch (side) {
    case 't': captured = fRecord.IsBackInTopBoard(); break;
    case 'b': captured = fRecord.IsBackInBottomBoard(); break;
    case 'n': captured = fRecord.HasBackInLeftSide(); break;
    case 'o': captured = fRecord.HasBackInRightSide(); break;
    default: break;
    }
    return captured ? kind : int16_t(BackRecord::kFaceFixed);
}

std::optional<DataObject> BackModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}
