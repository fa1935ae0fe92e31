/*
 * Checks whether the parts in the selection that name a unit still have that unit. Run first walks
 * the selection, entering groups and symbols, and sorts what it finds into units and linked parts.
 * Links without a unit in the selection are then searched for in the whole document, and an object
 * found there is added to the selection. Links that remain without a unit are listed in
 * fUnresolved and removed from their parts.
 */
#include "model/UnitLinkCheck.h"

#include "hostobjects/CADObject.h"
#include "hostobjects/VWSelection.h"
#include "model/CarcassRecord.h"
#include "model/CuttingListCollector.h"
#include "model/CuttingListInfo.h"
#include "model/UnitObjectRecords.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

namespace {

// A symbol definition that holds an instance of itself must not take the walk round forever.
constexpr int kMaxDepth = 64;

}  // namespace

void ObjectNameList::Add(MCObjectHandle object, const TXString& name)
{
    fEntries.push_back(std::make_unique<ObjectNameEntry>(ObjectNameEntry{object, name}));
}

ObjectNameEntry* ObjectNameList::GetAt(int32_t index) const
{
    return index >= 0 && index < GetCount() ? fEntries[size_t(index)].get() : nullptr;
}

ObjectNameEntry* ObjectNameList::FindName(const TXString& name) const
{
    // The first entry with the name wins. Each entry is its own heap object, so a returned pointer
    // stays good while further entries are added.
    for (const auto& e : fEntries) {
        if (e->name == name)
            return e.get();
    }
    return nullptr;
}

bool ReadUnitIdOfObject(MCObjectHandle object, TXString& unitId, TXString* unitName)
{
    TXString name;
    const bool found = ReadUnitNameAndIdTexts(CADObject(object), name, unitId);
    // The name is read into a local first because callers may pass no unitName.
    if (unitName)
        *unitName = name;
    return found;
}

void UnitLinkCheck::VisitObject(MCObjectHandle object, int depth)
{
    if (!object || depth > kMaxDepth)
        return;
    bool hasCarcass = false;
    TXString unitId, link;
    const CADObject owner(object);
    // An object can carry several records under this one tag, and ReadRecordTag tells them apart.
    // With more than one of the same kind, the last one read decides.
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        const uint32_t tag = ReadRecordTag(d);
        if (tag == CarcassRecord::kTag) {
            CarcassRecord carcass(false);
            carcass.ReadFromObject(d);
            hasCarcass = true;
            unitId = TXString(carcass.GetUnitId());
        } else if (tag == CuttingListInfo::kTag) {
            CuttingListInfo record;
            record.ReadFromObject(d);
            link = record.GetAssignmentName();
        }
    }
    // A unit with an id and a linked part both end the descent: their contents are not visited. A
    // carcass without an id is handled like a plain object, even if it also has a link, so just
    // its group or symbol members count.
    if (hasCarcass && !unitId.IsEmpty()) {
        fUnits.Add(object, unitId);
    } else if (hasCarcass || link.IsEmpty()) {
        IHostDocument& doc = Host().Document();
        const int16_t type = doc.GetObjectType(object);
        if (type == ObjectType::kSymbol)
            VisitMembers(doc.GetSymbolDefinition(object), depth + 1);
        else if (type == ObjectType::kGroup)
            VisitMembers(object, depth + 1);
    } else {
        fLinkedParts.Add(object, link);
    }
}

void UnitLinkCheck::VisitMembers(MCObjectHandle container, int depth)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m))
        VisitObject(m, depth);
}

void UnitLinkCheck::ClearLinks(MCObjectHandle object)
{
    const CADObject owner(object);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        // The link sits in the cutting list record; other records under the same tag, such as the
        // carcass, must stay as they are.
        if (ReadRecordTag(d) != CuttingListInfo::kTag)
            continue;
        CuttingListInfo record;
        record.ReadFromObject(d);
        record.SetAssignmentName("");
        record.WriteToObject(d);
    }
}

void UnitLinkCheck::Run()
{
    fUnits.Clear();
    fLinkedParts.Clear();
    fMissingUnits.Clear();
    fUnresolved.clear();
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        VisitObject(selection.GetAt(i).GetHandle(), 0);

    // Links are compared after the whole selection has been visited, since a part may come before
    // its unit. The second look-up keeps a link shared by several parts to one entry, whose null
    // object means that the unit is not found yet.
    for (int32_t i = 0; i < fLinkedParts.GetCount(); ++i) {
        const TXString& link = fLinkedParts.GetAt(i)->name;
        if (!fUnits.FindName(link) && !fMissingUnits.FindName(link))
            fMissingUnits.Add(nullptr, link);
    }
    if (fMissingUnits.GetCount() == 0)
        return;

    // The whole document is walked before any link is judged missing.
    IHostDocument& doc = Host().Document();
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        const int16_t type = doc.GetObjectType(h);
        if (type != ObjectType::kPluginObject && type != ObjectType::kSymbol)
            return false;
        TXString id;
        if (!ReadUnitIdOfObject(h, id) || id.IsEmpty())
            return false;
        // The first object with the id fills the entry and gets selected; later objects with the
        // same id are passed over.
        if (ObjectNameEntry* missing = fMissingUnits.FindName(id); missing && !missing->object) {
            missing->object = h;
            doc.SetSelected(h, true);
        }
        return false;
    });

    for (int32_t i = 0; i < fMissingUnits.GetCount(); ++i) {
        if (!fMissingUnits.GetAt(i)->object)
            fUnresolved.push_back(fMissingUnits.GetAt(i)->name);
    }
    if (fUnresolved.empty())
        return;
    // Parts whose unit was found elsewhere in the document keep their link; just the names in
    // fUnresolved are cleared.
    for (int32_t i = 0; i < fLinkedParts.GetCount(); ++i) {
        const ObjectNameEntry& part = *fLinkedParts.GetAt(i);
        for (const TXString& gone : fUnresolved) {
            if (part.name == gone) {
                ClearLinks(part.object);
                break;
            }
        }
    }
}
