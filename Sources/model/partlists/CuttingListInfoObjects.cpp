/*
 * Reads, writes and searches cutting-list records that hang on drawing objects as data objects,
 * and merges several records into their common values. Several kinds of data share one object tag,
 * so the loops walk the chain under that tag and use the four-byte tag stored in the data to pick
 * out the records. A record is read into a CuttingListInfo, converted or changed there, and
 * written back to the same data object or a new one. Collecting and WriteToObjectHandle convert
 * the texts between two character sets, while the in-place changes work on the texts as stored. NC
 * information travels beside the record through CNCInfo and is loaded or written separately.
 */
#include "model/partlists/CuttingListInfoObjects.h"

#include <memory>

#include "model/partlists/CNCInfo.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/RecordTag.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

// Stamping sets the first value on every record it changes, except on one that already has the
// second.
constexpr int16_t kStampedPartKind = 1003;
constexpr int16_t kKeptPartKind = 1022;

// The tag is put together byte by byte, highest first, so the result does not depend on the
// machine's byte order: bytes 1, 2, 3, 4 give 0x01020304. Data without a record pointer or with
// fewer than four bytes after the prefix gives 0, which the callers compare with kTag like any
// other tag.
uint32_t StoredTag(const DataObject& data)
{
    const uint8_t* bytes = data.GetRecord();
    if (!bytes || Host().Records().GetDataObjectSize(data.GetHandle()) < kDataObjectPrefixSize + 4)
        return 0;
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// Only a record that holds its version's whole layout is read: a shorter one would be read past its end.
bool HoldsWholeRecord(const DataObject& data)
{
    // Both sizes become signed before the subtraction, so an object smaller than the prefix gives
    // a negative length instead of a huge unsigned one, and the next test rejects it.
    const long available = long(Host().Records().GetDataObjectSize(data.GetHandle())) - long(kDataObjectPrefixSize);
    if (available < long(sizeof(RecordTagVersion)))
        return false;
    // The needed length depends on the version, so the header is read first. The test above has
    // already made sure that the tag and version are there to read.
    CuttingListInfo header;
    header.ReadHeader(data);
    return available >= CuttingListInfo::GetStoredLength(header.GetVersion());
}

// Shared by both list readers. It only appends: entries already in the list stay, and a null
// handle adds nothing.
bool AppendWholeRecords(MCObjectHandle h, CuttingListInfos& records)
{
    if (!h)
        return false;
    bool found = false;
    CADObject object(h);
    for (DataObject d = object.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = object.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        // The tag is tested before the length because other data under the same object tag has its
        // own layout, and its bytes must not be taken for a version.
        if (StoredTag(d) != CuttingListInfo::kTag || !HoldsWholeRecord(d))
            continue;
        DataObject wrapper = d;
        auto record = std::make_unique<CuttingListInfo>();
        record->ReadFromObject(wrapper);
        record->ConvertTextsToMacCharset();
        // The list owns the record from here on, so the unique_ptr lets go of it in the same call.
        records.Append(record.release());
        found = true;
    }
    return found;
}

// Looks only for the object tag and not at the stored tag, so an object whose data under it is of
// another kind counts as a carrier too.
bool CarriesRecords(MCObjectHandle h) { return h && CADObject(h).HasDataObject(CuttingListInfo::kObjectTag); }

// Depth-first from h on along its list; `intoAll` descends into every container, else into groups only.
MCObjectHandle FindCarrier(MCObjectHandle h, bool intoAll)
{
    IHostDocument& doc = Host().Document();
    for (; h; h = doc.NextObject(h)) {
        if (CarriesRecords(h))
            return h;
        // An object is tested before its contents, and its contents before its next neighbour. An
        // empty container gives a null first member, for which the recursive call returns null at
        // once, and the search goes on along the list.
        if (intoAll || CADObject(h).IsGroup())
            if (MCObjectHandle inner = FindCarrier(doc.FirstMember(h), intoAll))
                return inner;
    }
    return nullptr;
}

}  // namespace

bool HasCuttingListRecord(MCObjectHandle object)
{
    const CADObject owner(object);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag))
        if (ReadRecordTag(d) == CuttingListInfo::kTag)
            return true;
    return false;
}

// Adds a new data object each time and leaves existing ones alone, so a second call gives the
// object a second record. The texts are stored as they are, without conversion, unlike in
// WriteToObjectHandle.
void WriteCuttingListInfo(const CADObject& object, const CuttingListInfo& record, CNCInfo& nc)
{
    if (!object.IsValid())
        return;
    DataObject data = const_cast<CADObject&>(object).AddDataObject(CuttingListInfo::kObjectTag, CuttingListInfo::kSize);
    if (data.IsValid()) {
        // The version is set on a copy because the caller's record is const and keeps its own
        // version.
        CuttingListInfo copy(record);
        copy.StoreVersion(CuttingListInfo::kVersion);
        copy.WriteToObject(data);
    }
    // The NC information does not depend on the record: it is written even when no data object
    // could be added, and an empty one writes nothing.
    if (!nc.IsEmpty())
        nc.WriteNew(VWObjectHandle(object.GetHandle()));
}

// Updates the object's record in place and adds a data object only when it has none. If there are
// several records, only the last changes and the earlier ones keep their contents.
void CuttingListInfo::WriteToObjectHandle(MCObjectHandle h, const CuttingListInfo& record, CNCInfo& nc)
{
    if (!h)
        return;
    CADObject object(h);
    DataObject target;
    for (DataObject d = object.GetDataObject(kObjectTag); d.IsValid(); d = object.GetNextDataObject(d, kObjectTag)) {
        // The last one is the one collecting reads.
        if (StoredTag(d) == kTag)
            target = d;
    }
    // Collected texts are in the host's character set; the stored record keeps the other.
    CuttingListInfo copy(record);
    copy.ConvertTextsToWindowsCharset();
    copy.StoreVersion(kVersion);
    if (target.IsValid())
        copy.WriteToObject(target);
    else if (DataObject data = object.AddDataObject(kObjectTag, kSize); data.IsValid())
        copy.WriteToObject(data);
    if (!nc.IsEmpty())
        nc.Save(VWObjectHandle(h));
}

void RemoveCuttingListRecords(const CADObject& object)
{
    const_cast<CADObject&>(object).RemoveDataObjects(CuttingListInfo::kObjectTag);
}

// Each record found overwrites the one before, so the last remains. Without a record the caller's
// `record` stays unchanged, yet the NC information is still loaded; the result speaks for the
// record only.
bool CollectCuttingListInfo(MCObjectHandle h, CuttingListInfo& record, CNCInfo& nc)
{
    CADObject object(h);
    bool found = false;
    if (h) {
        for (DataObject d = object.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
             d = object.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
            if (StoredTag(d) != CuttingListInfo::kTag)
                continue;
            DataObject wrapper = d;
            record.ReadFromObject(wrapper);
            record.ConvertTextsToMacCharset();
            found = true;
        }
    }
    nc.Load(VWObjectHandle(h));
    return found;
}

void ReadCuttingListInfos(MCObjectHandle h, CuttingListInfos& records) { AppendWholeRecords(h, records); }

void ReplaceCuttingListRecord(const CADObject& object, const CuttingListInfo& record, CNCInfo& nc)
{
    // Removal has to come first: it takes everything under the object tag and would delete the new
    // record as well.
    RemoveCuttingListRecords(object);
    WriteCuttingListInfo(object, record, nc);
}

void ReplaceCuttingListRecord(MCObjectHandle object, const CuttingListInfo& record, CNCInfo& nc)
{
    ReplaceCuttingListRecord(CADObject(object), record, nc);
}

bool ReadCuttingListRecords(MCObjectHandle h, CuttingListInfos& records, CNCInfo& nc)
{
    // The result is fixed before the NC information is loaded, so an object with NC information
    // but no record gives false.
    const bool found = AppendWholeRecords(h, records);
    if (h)
        nc.Load(VWObjectHandle(h));
    return found;
}

void AppendCuttingListRecord(CuttingListInfos& records, CuttingListInfo* record)
{
    if (record)
        records.Append(record);
}

bool ReadFirstCuttingListInfo(MCObjectHandle h, CuttingListInfo& record, CNCInfo& nc)
{
    bool found = false;
    if (h) {
        CADObject object(h);
        // The search ends at the first record with the right tag, where CollectCuttingListInfo
        // would go on to the last. The two differ only for an object with several records.
        for (DataObject d = object.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid() && !found;
             d = object.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
            if (StoredTag(d) != CuttingListInfo::kTag)
                continue;
            DataObject wrapper = d;
            record.ReadFromObject(wrapper);
            record.ConvertTextsToMacCharset();
            found = true;
        }
    }
    nc.Load(VWObjectHandle(h));
    return found;
}

bool CollectCuttingListInfoInTree(MCObjectHandle h, CuttingListInfo& record, CNCInfo& nc)
{
    // Only the first carrier counts. If its data holds no record the result is false, and later
    // objects are not tried. Without a carrier neither `record` nor `nc` is touched.
    MCObjectHandle carrier = FindCarrier(h, true);
    return carrier ? CollectCuttingListInfo(carrier, record, nc) : false;
}

// The callback runs once per record, the object's own before those inside it, so a callback that
// counts numbers the parts in drawing order. It sees the texts in the stored character set,
// because nothing is converted here, and texts it sets must be in that set too.
void ChangeCuttingListRecordsInTree(MCObjectHandle h, const std::function<void(CuttingListInfo&)>& change)
{
    if (!h)
        return;
    CADObject owner(h);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        if (StoredTag(d) != CuttingListInfo::kTag)
            continue;
        CuttingListInfo record;
        DataObject wrapper = d;
        record.ReadFromObject(wrapper);
        change(record);
        // The record goes back into the data object it came from, so the chain being walked
        // neither grows nor changes order.
        DataObject target = d;
        record.WriteToObject(target);
    }
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle inner = doc.FirstMember(h); inner; inner = doc.NextObject(inner))
        ChangeCuttingListRecordsInTree(inner, change);
}

bool StampCuttingListPosition(MCObjectHandle h, const char* position)
{
    if (!h)
        return false;
    CADObject object(h);
    MCObjectHandle carrier = nullptr;
    // The object's own data wins over its contents, so a group that carries data itself is stamped
    // itself and its parts are not searched.
    if (CarriesRecords(h))
        carrier = h;
    else if (object.IsSymbol())
        carrier = FindCarrier(Host().Document().FirstMember(Host().Document().GetSymbolDefinition(h)), false);
    else if (object.IsGroup())
        carrier = FindCarrier(Host().Document().FirstMember(h), false);
    if (!carrier)
        return false;

    CADObject owner(carrier);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        if (StoredTag(d) != CuttingListInfo::kTag)
            continue;
        CuttingListInfo record;
        DataObject wrapper = d;
        record.ReadFromObject(wrapper);
        // A null position leaves the stored one, whereas an empty string is passed on as the new
        // position.
        if (position)
            record.SetPosition(position);
        // A part type of 5 becomes 1003, and 1022 stays 1022.
        if (record.GetPartType() != kKeptPartKind)
            record.SetPartType(kStampedPartKind);
        record.SetSerialNumber(0);
        DataObject target = d;
        record.WriteToObject(target);
        // Only the first record of the carrier is stamped; further ones stay as they are.
        return true;
    }
    return false;
}

// ---- common values ----

namespace {

// The kind decides how a group is compared in Differs and what Empty puts in its place. kKeep is
// compared byte-wise like a text but never emptied.
enum class Kind : uint8_t { kText, kReal, kQuantity, kFlag, kPoint, kAxisOrder, kKeep };
struct Group {
    Kind kind;
    uint16_t offset;
    uint16_t width;
};
using F = CuttingListInfo;
// The position in this table is the group number that IsCommon takes and the index into fCommon,
// so a new entry in the middle shifts the meaning of all later numbers. kGroupCount must grow with
// the table. The width matters only for kText and kKeep, since the other kinds read a fixed size.
constexpr Group kGroups[CommonCuttingListValues::kGroupCount] = {
    {Kind::kText, F::kArticleNo, 50}, {Kind::kText, F::kMaterialName, 50},
    {Kind::kText, F::kEdge1, 50}, {Kind::kText, F::kEdge1 + 50, 50}, {Kind::kText, F::kEdge1 + 100, 50},
    {Kind::kText, F::kEdge1 + 150, 50},
    {Kind::kReal, F::kEdgeThickness1, 8}, {Kind::kReal, F::kEdgeThickness1 + 8, 8},
    {Kind::kReal, F::kEdgeThickness1 + 16, 8}, {Kind::kReal, F::kEdgeThickness1 + 24, 8},
    {Kind::kText, F::kCovering1, 50}, {Kind::kText, F::kCovering2, 50}, {Kind::kText, F::kRemark, 255},
    {Kind::kKeep, F::kGrain, 1}, {Kind::kKeep, F::kPartType, 2},
    {Kind::kReal, F::kLength, 8}, {Kind::kReal, F::kWidth, 8}, {Kind::kReal, F::kThickness, 8},
    {Kind::kQuantity, F::kQuantity, 4}, {Kind::kText, F::kPosition, 14},
    {Kind::kText, F::kLaminate1, 24}, {Kind::kText, F::kLaminate1 + 24, 24}, {Kind::kText, F::kLaminate1 + 48, 24},
    {Kind::kReal, F::kExtent1, 8}, {Kind::kReal, F::kExtent1 + 8, 8}, {Kind::kReal, F::kExtent1 + 16, 8},
    {Kind::kReal, F::kReserved1, 8}, {Kind::kReal, F::kReserved2, 8}, {Kind::kReal, F::kOversize, 8},
    {Kind::kText, F::kLaminate4, 24}, {Kind::kText, F::kLaminate4 + 24, 24}, {Kind::kText, F::kLaminate4 + 48, 24},
    {Kind::kFlag, F::kAutoAssignPartKind, 1}, {Kind::kReal, F::kLengthAddition, 8},
    {Kind::kText, F::kCoveringDescription1, 50}, {Kind::kText, F::kCoveringDescription2, 50},
    {Kind::kText, F::kOrderNumber, 50}, {Kind::kText, F::kCustomKindName, 128},
    {Kind::kReal, F::kBoundingCube, 8}, {Kind::kReal, F::kBoundingCube + 8, 8}, {Kind::kReal, F::kBoundingCube + 16, 8},
    {Kind::kReal, F::kBoundingCube + 24, 8}, {Kind::kReal, F::kBoundingCube + 32, 8},
    {Kind::kReal, F::kBoundingCube + 40, 8},
    {Kind::kPoint, F::kDirection1, 24}, {Kind::kPoint, F::kDirection2, 24}, {Kind::kAxisOrder, F::kAxisOrder, 3},
    {Kind::kText, F::kAssignmentName, 40}, {Kind::kText, F::kMaterialGroup, 50}};

// Two invalid orders count as equal whatever their bytes hold, and a valid one always differs from
// an invalid one. Only two valid orders are compared letter by letter: x, y, z differs from x, z,
// y.
bool AxisOrdersDiffer(const CuttingListInfo& a, const CuttingListInfo& b)
{
    const bool va = a.IsAxisOrderValid3D(), vb = b.IsAxisOrderValid3D();
    if (va != vb)
        return true;
    return va && !a.SameText(b, F::kAxisOrder, 3);
}

bool Differs(const Group& g, const CuttingListInfo& a, const CuttingListInfo& b)
{
    switch (g.kind) {
    case Kind::kText: return !a.SameText(b, g.offset, g.width);
    // Reals are compared with a tolerance, so rounding differences between parts do not make a
    // dimension count as different.
    case Kind::kReal: return !IsNearlyEqual(a.Get<double>(g.offset), b.Get<double>(g.offset));
    case Kind::kQuantity: return a.Get<int32_t>(g.offset) != b.Get<int32_t>(g.offset);
    // Any value other than 0 is true, so 1 and 2 are the same flag.
    case Kind::kFlag: return (a.Get<uint8_t>(g.offset) != 0) != (b.Get<uint8_t>(g.offset) != 0);
    // A point is three doubles in a row, at offsets 0, 8 and 16 from the group's own; one
    // differing coordinate makes the whole point differ.
    case Kind::kPoint:
        for (uint16_t i = 0; i < 3; ++i)
            if (!IsNearlyEqual(a.Get<double>(g.offset + i * 8u), b.Get<double>(g.offset + i * 8u)))
                return true;
        return false;
    case Kind::kAxisOrder: return AxisOrdersDiffer(a, b);
    case Kind::kKeep: return !a.SameText(b, g.offset, g.width);
    }
    return false;
}

void Empty(const Group& g, CuttingListInfo& record)
{
    switch (g.kind) {
    case Kind::kText: record.SetText(g.offset, g.width, nullptr); break;
    case Kind::kReal: record.Set(g.offset, 0.0); break;
    case Kind::kQuantity: record.Set<int32_t>(g.offset, 0); break;
    case Kind::kFlag: record.Set<uint8_t>(g.offset, 0); break;
    case Kind::kPoint:
        for (uint16_t i = 0; i < 3; ++i)
            record.Set(g.offset + i * 8u, 0.0);
        break;
    case Kind::kAxisOrder: record.ClearAxisOrder(); break;
    // The record keeps its first value here, so IsCommon alone tells that the parts differ.
    case Kind::kKeep: break;
    }
}

}  // namespace

// Keeps the pointer and not a copy: the record must outlive the merging, must already hold the
// first part's values, and is changed by Merge. Setting every flag again allows the same object to
// serve a new selection.
void CommonCuttingListValues::Start(CuttingListInfo* common)
{
    fRecord = common;
    for (uint8_t& flag : fCommon)
        flag = 1;
}

void CommonCuttingListValues::Merge(const CuttingListInfo& other)
{
    if (!fRecord)
        return;
    for (int i = 0; i < kGroupCount; ++i) {
        // A group that has differed once stays that way. With quantities 2, 3 and 0, the second
        // record empties the quantity to 0 and clears the flag; the third is not compared, so its
        // 0 does not make the quantity common again.
        if (!fCommon[i] || !Differs(kGroups[i], *fRecord, other))
            continue;
        fCommon[i] = 0;
        Empty(kGroups[i], *fRecord);
    }
}
