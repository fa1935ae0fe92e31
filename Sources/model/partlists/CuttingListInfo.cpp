#include "model/partlists/CuttingListInfo.h"

#include "model/records/GrainCodes.h"

#include <algorithm>
#include <memory>

#include "model/partlists/NCCuttingValues.h"
#include "hostobjects/objects/CADObject.h"
#include "model/materials/MaterialTemplate.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

struct StoredLength {
    int16_t version;
    int32_t bytes;
};
// Versions 213, 221, 222 and 232 on read the whole record.
constexpr StoredLength kStoredLengths[] = {
    {201, 1252}, {202, 1260}, {203, 1264}, {204, 1364}, {205, 1364}, {206, 1394}, {207, 1395},
    {208, 1396}, {209, 1404}, {210, 1412}, {211, 1668}, {212, 1769}, {214, 1770}, {215, 1772},
    {216, 1774}, {217, 1776}, {218, 1777}, {219, 1827}, {220, 1828}, {223, 1958}, {224, 2006},
    {225, 2054}, {226, 2058}, {227, 2061}, {228, 2101}, {229, 2101}, {230, 2152}, {231, 2168},
};

using F = CuttingListInfo;
constexpr uint16_t kRealOffsets[] = {
    F::kEdgeThickness1, F::kEdgeThickness1 + 8, F::kEdgeThickness1 + 16, F::kEdgeThickness1 + 24,
    F::kLength, F::kWidth, F::kThickness, F::kExtent1, F::kExtent1 + 8, F::kExtent1 + 16, F::kReserved1,
    F::kReserved2, F::kOversize, F::kLengthAddition, F::kMachiningValue1, F::kMachiningValue1 + 8,
    F::kMachiningValue1 + 16, F::kAuxReal,
    F::kRunValues, F::kRunValues + 8, F::kRunValues + 16, F::kRunValues + 24, F::kRunValues + 32,
    F::kRunValues + 40, F::kRunValues + 48, F::kRunValues + 56, F::kRunValues + 64, F::kRunValues + 72,
    F::kRunValues + 80, F::kRunValues + 88,
    F::kBoundingCube, F::kBoundingCube + 8, F::kBoundingCube + 16, F::kBoundingCube + 24,
    F::kBoundingCube + 32, F::kBoundingCube + 40};
constexpr uint16_t kShortOffsets[] = {
    F::kPartType, F::kMachiningCode1, F::kMachiningCode2, F::kConstructionKind16, F::kSourcePartKind,
    F::kPieceNumber, F::kEdgeOrder1, F::kEdgeOrder1 + 2, F::kEdgeOrder1 + 4, F::kEdgeOrder1 + 6,
    F::kFixingEdge1, F::kFixingEdge1 + 2, F::kFixingEdge1 + 4, F::kFixingEdge1 + 6};
constexpr uint16_t kLongOffsets[] = {F::kQuantity, F::kPartReferenceNumber, F::kAuxInteger1, F::kAuxInteger2};

struct TextField {
    uint16_t offset;
    uint16_t width;
};
constexpr TextField kTextFields[] = {
    {F::kArticleNo, 50}, {F::kMaterialName, 50}, {F::kEdge1, 50}, {F::kEdge1 + 50, 50}, {F::kEdge1 + 100, 50},
    {F::kEdge1 + 150, 50}, {F::kCovering1, 50}, {F::kCovering2, 50}, {F::kRemark, 255}, {F::kCNCProgram, 255},
    {F::kPosition, 14}, {F::kLaminate1, 24}, {F::kLaminate1 + 24, 24}, {F::kLaminate1 + 48, 24},
    {F::kLaminate4, 24}, {F::kLaminate4 + 24, 24}, {F::kLaminate4 + 48, 24}, {F::kCoveringDescription1, 50},
    {F::kCoveringDescription2, 50}, {F::kPartReferenceText, 256}, {F::kOrderNumber, 50},
    {F::kCustomKindName, 128}, {F::kAssignmentName, 40}, {F::kMaterialGroup, 50}, {F::kSupplier, 50}};

bool InRange(int32_t v, int32_t high) { return v >= 0 && v <= high; }

}  // namespace

CuttingListInfo::CuttingListInfo()
{
    InitHeader();
    ResetToDefaults();
}

void CuttingListInfo::ResetToDefaults()
{
    std::memset(fBody, 0, sizeof fBody);
    SetTag(kTag);
    StoreVersion(kVersion);
    SetGrain(0);
    SetPartType(kNoPartKind);
    SetQuantity(1);
    SetBodyRun(0, 0, 1);
    SetAutoAssignPartKind(true);
    SetPartReferenceNumber(-1);
    Set<int16_t>(kMachiningCode1, kNoMachining);
    Set<int16_t>(kMachiningCode2, kNoMachining);
    SetSourcePartKind(kNoPartKind);
    SetEdgeCoverOrders(-1, -1, -1, -1);
    SetFixingEdges(kFixingDefault, kFixingDefault, kFixingDefault, kFixingDefault);
}

void CuttingListInfo::CopyFrom(const CuttingListInfo& other)
{
    if (&other != this)
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), kSize);
}

// ---- stored form ----

int32_t CuttingListInfo::GetStoredLength(int16_t version)
{
    if (version <= 200)
        return 1250;
    for (const StoredLength& entry : kStoredLengths)
        if (entry.version == version)
            return entry.bytes;
    return kSize;
}

void CuttingListInfo::SwapByteOrder(bool toStored)
{
    uint8_t* bytes = MutableBytes();
    SwapFieldsAt(bytes, kRealOffsets, kShortOffsets, kLongOffsets);

    // The body-run integers stay in the machine's order while they are in range; values out of range
    // came (or go) the other way round, so all three turn together.
    if (!InRange(GetBodyRunType(), 6) || !InRange(GetBodyRunCode(), 6) || !InRange(GetBodyRunLayout(), 2)) {
        SwapBytes32(bytes + kBodyRunType);
        SwapBytes32(bytes + kBodyRunCode);
        SwapBytes32(bytes + kBodyRunLayout);
    }

    // The 32-bit construction kind is stored as 16 bits big-endian plus a fill.
    if (toStored) {
        const int32_t kind = Get<int32_t>(kConstructionKind);
        const uint16_t v = uint16_t(int16_t(kind));
        bytes[kConstructionKind] = uint8_t(v >> 8);
        bytes[kConstructionKind + 1] = uint8_t(v);
        const uint8_t fill = (kind & 0xFF) < 0x80 ? 0x00 : 0xFF;
        bytes[kConstructionKind + 2] = fill;
        bytes[kConstructionKind + 3] = fill;
    } else {
        const int16_t v = int16_t(uint16_t(bytes[kConstructionKind] << 8 | bytes[kConstructionKind + 1]));
        Set<int32_t>(kConstructionKind, v);
    }
    SwapHeader();
}

void CuttingListInfo::TerminateTexts()
{
    for (const TextField& t : kTextFields)
        MutableBytes()[t.offset + t.width - 1] = 0;
}

void CuttingListInfo::ReadFromObject(DataObject& object, CabinetUnit* unit)
{
    ReadHeader(object);
    const int32_t length = GetStoredLength(GetVersion());
    object.SetRecordSize(length);
    // Bytes the copy does not reach are turned twice and so keep their values; a whole record needs
    // no turn before the copy.
    const long available = long(Host().Records().GetDataObjectSize(object.GetHandle())) - long(kDataObjectPrefixSize);
    if (std::min<long>(available, length) < kSize)
        SwapByteOrder(true);
    DataRecord::ReadFromObject(object);
    SwapByteOrder(false);
    TerminateTexts();
    if (SetVersion(kVersion) == 1 && unit)
        unit->SetNewerVersionFound(1);
}

DataObject CuttingListInfo::CreateDataObject()
{
    DataObject object(kSize, kObjectTag);
    if (!object.IsValid())
        return DataObject();
    StoreVersion(kVersion);
    WriteToObject(object);
    return object;
}

void CuttingListInfo::WriteToObject(DataObject& object)
{
    if (!object.GetRecord())
        return;
    // Never more than the record holds, nor more than the object has room for.
    const long room = long(Host().Records().GetDataObjectSize(object.GetHandle())) - long(kDataObjectPrefixSize);
    const int32_t count = int32_t(std::min<long>({long(object.GetRecordSize()), room, long(kSize)}));
    if (count <= 0)
        return;
    SwapByteOrder(true);
    DataRecord::WriteToObject(object, count);
    SwapByteOrder(false);
}

void CuttingListInfo::WriteCopyToObject(DataObject& object) const
{
    CuttingListInfo copy(*this);
    copy.WriteToObject(object);
}

// ---- field access ----

TXString CuttingListInfo::GetText(size_t offset, size_t width) const
{
    const char* text = reinterpret_cast<const char*>(Bytes() + offset);
    return TXString(std::string(text, strnlen(text, width - 1)));
}

void CuttingListInfo::SetText(size_t offset, size_t width, const char* text)
{
    char* field = reinterpret_cast<char*>(MutableBytes() + offset);
    std::memset(field, 0, width);
    if (text)
        std::memcpy(field, text, strnlen(text, width - 1));
}

bool CuttingListInfo::SameText(const CuttingListInfo& other, size_t offset, size_t width) const
{
    return std::memcmp(Bytes() + offset, other.Bytes() + offset, width) == 0;
}

WorldPt3 CuttingListInfo::GetPoint(size_t offset) const
{
    return WorldPt3(Get<double>(offset), Get<double>(offset + 8), Get<double>(offset + 16));
}

void CuttingListInfo::SetPoint(size_t offset, const WorldPt3& p)
{
    Set(offset, p.x);
    Set(offset + 8, p.y);
    Set(offset + 16, p.z);
}

void CuttingListInfo::SetEdge(int edge, const char* text)
{
    if (edge >= 1 && edge <= 4)
        SetText(kEdge1 + size_t(edge - 1) * kShortText, kShortText, text);
}

TXString CuttingListInfo::GetEdge(int edge) const
{
    return edge >= 1 && edge <= 4 ? GetText(kEdge1 + size_t(edge - 1) * kShortText, kShortText) : TXString();
}

void CuttingListInfo::SetLaminate(int laminate, const char* text)
{
    if (laminate >= 1 && laminate <= 3)
        SetText(kLaminate1 + size_t(laminate - 1) * kLaminateWidth, kLaminateWidth, text);
    else if (laminate >= 4 && laminate <= 6)
        SetText(kLaminate4 + size_t(laminate - 4) * kLaminateWidth, kLaminateWidth, text);
}

TXString CuttingListInfo::GetLaminate(int laminate) const
{
    if (laminate >= 1 && laminate <= 3)
        return GetText(kLaminate1 + size_t(laminate - 1) * kLaminateWidth, kLaminateWidth);
    if (laminate >= 4 && laminate <= 6)
        return GetText(kLaminate4 + size_t(laminate - 4) * kLaminateWidth, kLaminateWidth);
    return {};
}

void CuttingListInfo::SetEdgeThicknesses(double e1, double e2, double e3, double e4)
{
    Set(kEdgeThickness1, e1);
    Set(kEdgeThickness1 + 8, e2);
    Set(kEdgeThickness1 + 16, e3);
    Set(kEdgeThickness1 + 24, e4);
}

double CuttingListInfo::GetEdgeThickness(int edge) const
{
    return edge >= 1 && edge <= 4 ? Get<double>(kEdgeThickness1 + size_t(edge - 1) * 8) : 0.0;
}

char CuttingListInfo::GrainToCharacter(int grain) { return GrainToCode(grain, false); }

int CuttingListInfo::GrainFromCharacter(char c, bool templateReading) { return GrainFromCode(c, templateReading); }

void CuttingListInfo::SetGrain(int grain) { Set<uint8_t>(kGrain, uint8_t(GrainToCharacter(grain))); }

void CuttingListInfo::SetGrainFromText(const char* text)
{
    SetGrain(text && *text ? GrainFromCharacter(*text, false) : 0);
}

void CuttingListInfo::SetCNCFlags(bool length, bool width, bool thickness)
{
    SetFlag(kCNCLength, length);
    SetFlag(kCNCWidth, width);
    SetFlag(kCNCThickness, thickness);
}

void CuttingListInfo::SetBodyRun(int32_t type, int32_t code, int32_t layout)
{
    Set(kBodyRunType, type);
    Set(kBodyRunCode, code);
    Set(kBodyRunLayout, layout);
}

double CuttingListInfo::GetExtent(int index) const
{
    return index >= 1 && index <= 3 ? Get<double>(kExtent1 + size_t(index - 1) * 8) : 0.0;
}

void CuttingListInfo::SetMachining(double v1, double v2, double v3, int16_t code1, int16_t code2, char kind)
{
    Set(kMachiningValue1, v1);
    Set(kMachiningValue1 + 8, v2);
    Set(kMachiningValue1 + 16, v3);
    Set(kMachiningCode1, code1);
    Set(kMachiningCode2, code2);
    Set<uint8_t>(kMachiningKind, uint8_t(kind));
}

double CuttingListInfo::GetMachiningValue(int index) const
{
    return index >= 1 && index <= 3 ? Get<double>(kMachiningValue1 + size_t(index - 1) * 8) : 0.0;
}

void CuttingListInfo::SetConstructionKind(int32_t kind)
{
    Set<int16_t>(kConstructionKind16, int16_t(kind));
    Set(kConstructionKind, kind);
}

void CuttingListInfo::SetAuxIntegers(int32_t a, int32_t b)
{
    Set(kAuxInteger1, a);
    Set(kAuxInteger2, b);
}

void CuttingListInfo::SetRunValues(const double (&values)[12])
{
    for (size_t i = 0; i < 12; ++i)
        Set(kRunValues + i * 8, values[i]);
}

double CuttingListInfo::GetRunValue(int index) const
{
    return index >= 0 && index < 12 ? Get<double>(kRunValues + size_t(index) * 8) : 0.0;
}

void CuttingListInfo::SetDirections(const WorldPt3& first, const WorldPt3& second)
{
    SetPoint(kDirection1, first);
    SetPoint(kDirection2, second);
}

void CuttingListInfo::SetEdgeCoverOrders(int16_t e1, int16_t e2, int16_t e3, int16_t e4)
{
    Set(kEdgeOrder1, e1);
    Set(kEdgeOrder1 + 2, e2);
    Set(kEdgeOrder1 + 4, e3);
    Set(kEdgeOrder1 + 6, e4);
}

int16_t CuttingListInfo::GetEdgeCoverOrder(int edge) const
{
    return edge >= 1 && edge <= 4 ? Get<int16_t>(kEdgeOrder1 + size_t(edge - 1) * 2) : int16_t(-1);
}

void CuttingListInfo::SetFixingEdges(int16_t e1, int16_t e2, int16_t e3, int16_t e4)
{
    Set(kFixingEdge1, e1);
    Set(kFixingEdge1 + 2, e2);
    Set(kFixingEdge1 + 4, e3);
    Set(kFixingEdge1 + 6, e4);
}

int16_t CuttingListInfo::GetFixingEdge(int edge) const
{
    return edge >= 1 && edge <= 4 ? Get<int16_t>(kFixingEdge1 + size_t(edge - 1) * 2) : int16_t(kFixingDefault);
}

NCCuttingValues CuttingListInfo::GetNCCuttingValues() const
{
    NCCuttingValues values;
    for (int edge = 1; edge <= 4; ++edge) {
        values.fixingEdges[size_t(edge - 1)] = GetFixingEdge(edge);
        values.orderEdges[size_t(edge - 1)] = GetEdgeCoverOrder(edge);
    }
    values.materialDescription = GetMaterialName();
    values.record = std::make_shared<const CuttingListInfo>(*this);
    return values;
}

// ---- the list ----

CuttingListInfos::~CuttingListInfos()
{
    while (!fItems.empty())
        fItems.pop_back();
}

bool CuttingListInfo::IsListedPart() const
{
    switch (GetPartType()) {
    case 17:  // box side
    case 18:  // runner body
    case 19:  // box bottom
    case 20:  // box back
    case 25:  // box front
        // A record entered by hand keeps its kind whatever the letter.
        return !GetDerived() || GetListLetter() != 0;
    default: return true;
    }
}
