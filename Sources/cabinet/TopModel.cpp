#include "cabinet/TopModel.h"

#include <utility>

#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
// Versions 200-202 end before the two offsets.
constexpr int32_t kShortSize = 142;
constexpr size_t kDoubleOffsets[] = {54, 62, 70, 78, 86, 96, 104, 112, 120, 128, 142, 150};
constexpr std::pair<size_t, size_t> kMirroredDoubles[] = {{54, 62}, {96, 104}};
constexpr std::pair<size_t, size_t> kMirroredBytes[] = {{94, 139}, {136, 140}};

}  // namespace

TopRecord::TopRecord()
{
    InitHeader();
    std::memset(fBody, 0, sizeof fBody);
#define LW_DEFAULT_DOUBLE(Name, at, def) SetDouble(at, def);
#define LW_DEFAULT_FLAG(Getter, Setter, at, def) SetByte(at, uint8_t(def));
    LW_TOP_DOUBLES(LW_DEFAULT_DOUBLE)
    LW_TOP_FLAGS(LW_DEFAULT_FLAG)
#undef LW_DEFAULT_DOUBLE
#undef LW_DEFAULT_FLAG
    StoreVersion(kVersion);
    SetTag(kTag);
}

void TopRecord::SwapByteOrder()
{
    for (size_t at : kDoubleOffsets)
        SwapBytes64(Address(at));
    SwapHeader();
}

int32_t TopRecord::GetStoredSize() const
{
    const int16_t v = GetVersion();
    return v >= 200 && v <= 202 ? kShortSize : kSize;
}

void TopRecord::Mirror()
{
    for (const auto& [a, b] : kMirroredDoubles) {
        const double v = GetDouble(a);
        SetDouble(a, GetDouble(b));
        SetDouble(b, v);
    }
    for (const auto& [a, b] : kMirroredBytes) {
        const uint8_t v = Byte(a);
        SetByte(a, Byte(b));
        SetByte(b, v);
    }
}

TopModel::TopModel(CabinetUnit* unit, bool) : fUnit(unit) {}

TopModel::~TopModel() = default;

void TopModel::ReadRecord(DataObject& object)
{
    fRecord.ReadHeader(object);
    object.SetRecordSize(fRecord.GetStoredSize());
    fRecord.SwapByteOrder();
    fRecord.DataRecord::ReadFromObject(object);
    fRecord.SwapByteOrder();
    fStoredVersion = fRecord.GetVersion();
    if (fRecord.SetVersion(TopRecord::kVersion) == 1 && fUnit)
        fUnit->SetNewerVersionFound(1);
}

std::optional<DataObject> TopModel::CreateDataObject()
{
    DataObject object(TopRecord::kSize, kRecordObjectTag);
    if (!object.IsValid())
        return std::nullopt;
    fRecord.SwapByteOrder();
    fRecord.WriteToObject(object, 0);
    fRecord.SwapByteOrder();
    return object;
}
