#include "hostobjects/records/MachiningRecord.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "sdk/IHost.h"

namespace {

// Every double of the two placement transforms, the 3-D point and the two 2-D points.
constexpr uint16_t kBigEndianReals[] = {
    324, 332, 340, 348, 356, 364, 372, 380, 388, 396, 404, 412,
    422, 430, 438, 446, 454, 462, 470,
    542, 550, 558, 566, 574, 582, 590, 598, 606, 614, 622, 630,
};
constexpr uint16_t kBigEndianShorts[] = {62, 64, 66};

}  // namespace

MachiningRecord::MachiningRecord()
{
    InitHeader();
    std::memset(fBody, 0, sizeof fBody);
    SetItemNumber(-2);
    SetFace(-2);
    SetMachiningKind(-1);
    SetPosition(TransformMatrix::Identity());
    SetEndPosition(TransformMatrix::Identity());
    SetCode32(32);
    SetCode16(-1);
    SetOwnerTransform(TransformMatrix::Identity());
    SetSideByte(' ');
    StoreVersion(kVersion);
    SetTag(kTag);
}

TXString MachiningRecord::GetText(int offset) const
{
    const char* text = reinterpret_cast<const char*>(fBody + (offset - kHeaderSize));
    return TXString(std::string(text, strnlen(text, size_t(kTextSize))));
}

void MachiningRecord::SetText(int offset, const TXString& text)
{
    char* field = reinterpret_cast<char*>(fBody + (offset - kHeaderSize));
    const size_t n = std::min(text.GetLength(), size_t(kTextSize - 1));
    std::memcpy(field, text.bytes().data(), n);
    std::memset(field + n, 0, size_t(kTextSize) - n);
}

double MachiningRecord::GetReal(int offset) const
{
    double v;
    std::memcpy(&v, fBody + (offset - kHeaderSize), sizeof v);
    return v;
}

void MachiningRecord::SetReal(int offset, double v) { std::memcpy(fBody + (offset - kHeaderSize), &v, sizeof v); }

int16_t MachiningRecord::GetInt16(int offset) const
{
    int16_t v;
    std::memcpy(&v, fBody + (offset - kHeaderSize), sizeof v);
    return v;
}

void MachiningRecord::SetInt16(int offset, int16_t v) { std::memcpy(fBody + (offset - kHeaderSize), &v, sizeof v); }

int32_t MachiningRecord::GetInt32(int offset) const
{
    int32_t v;
    std::memcpy(&v, fBody + (offset - kHeaderSize), sizeof v);
    return v;
}

void MachiningRecord::SetInt32(int offset, int32_t v) { std::memcpy(fBody + (offset - kHeaderSize), &v, sizeof v); }

TransformMatrix MachiningRecord::GetTransform(int offset) const
{
    TransformMatrix m;
    for (int i = 0; i < 12; ++i)
        m.v[size_t(i)] = GetReal(offset + 8 * i);
    return m;
}

void MachiningRecord::SetTransform(int offset, const TransformMatrix& m)
{
    for (int i = 0; i < 12; ++i)
        SetReal(offset + 8 * i, m.v[size_t(i)]);
}

WorldPt3 MachiningRecord::GetPoint3D() const
{
    return WorldPt3(GetReal(kPoint3D), GetReal(kPoint3D + 8), GetReal(kPoint3D + 16));
}

void MachiningRecord::SetPoint3D(const WorldPt3& p)
{
    SetPoint3DX(p.x);
    SetPoint3DY(p.y);
    SetPoint3DZ(p.z);
}

double MachiningRecord::GetParameter(int index) const
{
    return index >= 0 && index < kParameterCount ? GetReal(kParameters + 8 * index) : 0.0;
}

void MachiningRecord::SetParameter(int index, double v)
{
    if (index >= 0 && index < kParameterCount)
        SetReal(kParameters + 8 * index, v);
}

void MachiningRecord::SetParameters(int index, double first, double second)
{
    SetParameter(index, first);
    SetParameter(index + 1, second);
}

void MachiningRecord::SwapByteOrder()
{
    SwapFieldsAt(reinterpret_cast<uint8_t*>(this), kBigEndianReals, kBigEndianShorts);
    SwapHeader();
}

void MachiningRecord::AddToObject(MCObjectHandle parent, MCObjectHandle group) const
{
    CADObject parentObject(parent);
    if (!parent || parentObject.IsNone())
        return;
    DataObject data(kRecordSize, kTag);
    if (!data.IsValid())
        return;
    MachiningRecord stored(*this);
    stored.SwapByteOrder();
    stored.WriteToObject(data, kRecordSize);
    // Data objects live in their owner's auxiliary list.
    if (group) {
        CADObject groupObject(group);
        data.AttachTo(groupObject);
        groupObject.AddDataObject(kSkipGroupTag, 0);
        parentObject.AddMember(group);
    } else {
        data.AttachTo(parentObject);
    }
}

void MachiningRecord::ReadFromStored(const DataObject& object)
{
    DataObject sized(object);
    sized.SetRecordSize(kRecordSize);
    SwapByteOrder();
    ReadFromObject(sized);
    SwapByteOrder();
}

void AddFittingMachiningRecord(int32_t componentId, const TransformMatrix& placement, int16_t itemNumber,
                               const FittingRecord& fitting, uint8_t flag, MCObjectHandle parent,
                               MCObjectHandle group, bool through)
{
    if (!parent)
        return;
    MachiningRecord record;
    record.SetComponentId(componentId);
    record.SetComponentCode(MakeTag('D', 'O', 'G', 'P'));
    record.SetMachiningKind(9);
    record.SetPosition(placement);
    record.SetItemNumber(itemNumber);
    record.SetArticleText(fitting.GetArticleId());
    record.SetCodeA(through ? 10 : 9);
    record.SetFlag1(flag);
    record.SetSideByte(fitting.GetDrillingFlag());
    record.SetParameter(0, fitting.GetDrillingValue1());
    record.SetParameter(1, fitting.GetDrillingValue3());
    record.SetParameter(2, fitting.GetDrillingValue2());
    record.AddToObject(parent, group);
}
