/*
 * Finds, reads and rewrites the part records attached to handle objects. Two walks serve this:
 * FindHandlePartRecord follows symbol instances into their definitions and stops at cabinet units,
 * while ForEachRecordCarrier does neither and hands each record it meets to a callback. Rewriting
 * means building a fresh CuttingListInfo, copying chosen fields and swapping the data objects.
 * HandleRecordReport adds report lines and keeps its target and written flag between calls.
 */
#include "fronts/builders/HandlePartRecords.h"

#include <functional>

#include "hostobjects/objects/CADObject.h"
#include "model/records/RecordTag.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/DediroVedodir.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// The object's first part record, or an empty wrapper.
DataObject FindPartRecordObject(MCObjectHandle h)
{
    const CADObject owner(h);
    // The object tag alone is not enough; the record's own tag decides whether it is a part
    // record.
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag))
        if (ReadRecordTag(d) == CuttingListInfo::kTag)
            return d;
    return DataObject();
}

bool CarriesUnit(MCObjectHandle h) { return ReadUnitRecordsFromObject(CADObject(h), nullptr, nullptr, nullptr); }

bool IsHandleType(int16_t type) { return type == kHandlePartType || type == kHandleStripPartType; }

// Calls `visit` for every object with a part record, from the object down through all its members;
// symbol instances are not resolved. Answers the sum of the visits.
int ForEachRecordCarrier(MCObjectHandle h, const std::function<int(MCObjectHandle, DataObject&)>& visit)
{
    if (!h)
        return 0;
    // An object with a record ends the descent, so its members are not visited. The next sibling
    // is read after the visit, which therefore must not delete or move the object.
    DataObject record = FindPartRecordObject(h);
    if (record.IsValid())
        return visit(h, record);
    int count = 0;
    for (MCObjectHandle m = Doc().FirstMember(h); m; m = Doc().NextObject(m))
        count += ForEachRecordCarrier(m, visit);
    return count;
}

// The new record goes on before the old one is removed: a failed attach leaves the old record in place.
bool ReplaceRecord(MCObjectHandle h, DataObject& old, CuttingListInfo& fresh)
{
    DataObject stored = fresh.CreateDataObject();
    if (!stored.IsValid())
        return false;
    CADObject owner(h);
    stored.AttachTo(owner);
    owner.RemoveDataObject(old);
    return true;
}

void SetClassOfEntry(MCObjectHandle h, int32_t entry)
{
    CADObject(h).SetClass(DediroVedodir::Instance()->GetClassID(entry, true));
}

void WriteLine(std::ostream& report, const TXString& name, const TXString& article, int type)
{
    // The CR is written explicitly, so on Windows the stream must be binary, or text mode would
    // add a second one.
    report << name.bytes() << '\t' << article.bytes() << '\t' << type << "\r\n";
}

}  // namespace

bool FindHandlePartRecord(MCObjectHandle object, CuttingListInfo* record)
{
    if (!object)
        return false;
    if (Doc().GetObjectType(object) == ObjectType::kSymbol)
        object = Doc().GetSymbolDefinition(object);
    if (!object)
        return false;
    DataObject stored = FindPartRecordObject(object);
    if (stored.IsValid()) {
        CuttingListInfo local;
        CuttingListInfo& target = record ? *record : local;
        // The record is filled before its type is tested, so its content counts only when the
        // answer is true.
        target.ReadFromObject(stored);
        return IsHandleType(target.GetPartType());
    }
    // A unit ends the walk among these siblings only; in a recursive call the caller goes on with
    // its own next member.
    for (MCObjectHandle m = Doc().FirstMember(object); m; m = Doc().NextObject(m)) {
        if (CarriesUnit(m))
            return false;
        if (FindHandlePartRecord(m, record))
            return true;
    }
    return false;
}

bool IsHandleStripSymbol(const TXString& name, TXString& article)
{
    MCObjectHandle definition = Doc().GetNamedObject(name);
    if (!definition || Doc().GetObjectType(definition) != ObjectType::kSymbolDefinition)
        return false;
    // The search runs on a temporary instance at the origin, which is deleted again whether or not
    // a strip is found. `article` is written only for a strip.
    MCObjectHandle instance = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    if (!instance)
        return false;
    CuttingListInfo record;
    const bool strip = FindHandlePartRecord(instance, &record) && record.GetPartType() == kHandleStripPartType;
    if (strip)
        article = record.GetArticleNo();
    Doc().DeleteObject(instance, false);
    return strip;
}

int NormaliseHandleRecords(MCObjectHandle object)
{
    return ForEachRecordCarrier(object, [](MCObjectHandle h, DataObject& stored) {
        CuttingListInfo old;
        old.ReadFromObject(stored);
        // Only material, article and remark are carried over; other fields, such as the length,
        // start as in a new CuttingListInfo.
        CuttingListInfo fresh;
        fresh.SetMaterialName(old.GetMaterialName().c_str());
        fresh.SetArticleNo(old.GetArticleNo().c_str());
        fresh.SetRemark(old.GetRemark().c_str());
        // Type 1022 stays 1022 with class entry 70; any other type becomes 1003 with entry 69.
        const bool strip = old.GetPartType() == kHandleStripPartType;
        SetClassOfEntry(h, strip ? kEntryHandleStrips : kEntryHandles);
        fresh.SetPartType(strip ? kHandleStripPartType : kHandlePartType);
        fresh.SetAutoAssignPartKind(false);
        ReplaceRecord(h, stored, fresh);
        return 1;
    });
}

// ---- report tool ----

void HandleRecordReport::ResetCollection()
{
    // The written flag and the target container are not reset here.
    for (auto& items : fItems)
        items.fill(0);
    fCounts[0] = fCounts[1] = 0;
    fSwitch = 0;
    for (int32_t& c : fFurtherCounts)
        c = 0;
}

int32_t HandleRecordReport::GetItem(int i) const
{
    // The index is checked against both the count and the capacity, so a count above 2048 cannot
    // read past the array.
    const int which = fSwitch ? 1 : 0;
    if (i < 0 || i >= fCounts[which] || i >= kCapacity)
        return 0;
    return fItems[which][i];
}

int HandleRecordReport::ConvertHandleRecords(MCObjectHandle object, std::ostream& report, const TXString& symbolName)
{
    return ForEachRecordCarrier(object, [&](MCObjectHandle h, DataObject& stored) {
        CuttingListInfo old;
        old.ReadFromObject(stored);
        TXString article = old.GetArticleNo();
        // Judged on the old record, before `article` may be replaced. A strip (1022) is therefore
        // reported, and unlike in NormaliseHandleRecords it becomes a plain handle.
        const bool doubtful = article.IsEmpty() || article.Contains(".") || old.GetPartType() != kHandlePartType;
        CuttingListInfo fresh;
        fresh.SetMaterialName(old.GetMaterialName().c_str());
        if (!article.IsEmpty() && !article.Contains(".")) {
            fresh.SetArticleNo(old.GetMaterialName().c_str());
        } else {
            // The symbol name stands in for an empty or dotted article, without its dot: "AB.12"
            // gives "AB12". The report line then shows this new article beside the old part type.
            article = symbolName;
            article.ReplaceExact(".", "");
            fresh.SetArticleNo(article.c_str());
        }
        fresh.SetRemark(old.GetRemark().c_str());
        fresh.SetPartType(kHandlePartType);
        fresh.SetAutoAssignPartKind(false);
        if (ReplaceRecord(h, stored, fresh)) {
            // Class and flag change only once the new record is in place.
            SetClassOfEntry(h, kEntryHandles);
            SetRecordWritten(true);
        }
        if (doubtful)
            WriteLine(report, symbolName, article, old.GetPartType());
        return 1;
    });
}

int HandleRecordReport::ListHandleRecords(MCObjectHandle object, std::ostream& report, const TXString& symbolName)
{
    return ForEachRecordCarrier(object, [&](MCObjectHandle, DataObject& stored) {
        CuttingListInfo record;
        record.ReadFromObject(stored);
        WriteLine(report, symbolName, record.GetArticleNo(), record.GetPartType());
        return 1;
    });
}

void HandleRecordReport::ReportMissingRecord(MCObjectHandle, std::ostream& report, const TXString& symbolName)
{
    // Meant to follow ConvertHandleRecords, which sets the flag but never clears it; for an answer
    // per symbol, call SetRecordWritten(false) before each conversion.
    if (!fRecordWritten)
        WriteLine(report, symbolName, "-", -999);
}

int HandleRecordReport::MoveHandleRecords(MCObjectHandle object, std::ostream& report, const TXString& symbolName)
{
    return ForEachRecordCarrier(object, [&](MCObjectHandle h, DataObject& stored) {
        // The destination is the first member of the container given to SetTargetContainer. A
        // record already on that group is left alone, as moving it would attach a copy to the same
        // object and remove the original.
        MCObjectHandle first = fTarget ? Doc().FirstMember(fTarget) : nullptr;
        if (h == first && Doc().GetObjectType(h) == ObjectType::kGroup)
            return 1;
        // Without a group to take it the record stays where it is.
        if (!first || Doc().GetObjectType(first) != ObjectType::kGroup)
            return 1;
        CuttingListInfo record;
        record.ReadFromObject(stored);
        DataObject moved = record.CreateDataObject();
        if (!moved.IsValid())
            return 1;
        // Attached to the group before the source loses it. Carriers whose record stays put also
        // count as 1 in the answer.
        moved.AttachTo(CADObject(first));
        CADObject(h).RemoveDataObject(stored);
        WriteLine(report, symbolName, "-", -999);
        return 1;
    });
}

bool ReadHandleSymbolForTree(MCObjectHandle symbol, int16_t& partType, double& length)
{
    CuttingListInfo record;
    // On false, `partType` and `length` keep the caller's values.
    if (!FindHandlePartRecord(symbol, &record))
        return false;
    partType = record.GetPartType();
    length = record.GetLength();
    return true;
}
