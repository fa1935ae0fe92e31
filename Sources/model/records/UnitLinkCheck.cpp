/*
 * Sorts the selected objects into units and parts linked to a unit, then resolves each link by
 * unit id. Links that no selected unit answers go into a missing list, and a walk over the
 * document fills in the object of each one it finds and selects it. What still has no object after
 * that walk is unresolved, and the parts naming it lose their link. The lists are shared by the
 * steps of Run and stay readable through the getters until the next Run.
 */
#include "model/records/UnitLinkCheck.h"

#include <algorithm>

#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/RecordTag.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

void ObjectNameList::Add(MCObjectHandle object, const TXString& name)
{
    // Each entry has its own allocation, so pointers from GetAt and FindName stay valid while the
    // list grows; only Clear ends them.
    fEntries.push_back(std::make_unique<ObjectNameEntry>(ObjectNameEntry{object, name}));
}

ObjectNameEntry* ObjectNameList::GetAt(int32_t index) const
{
    return index >= 0 && index < GetCount() ? fEntries[size_t(index)].get() : nullptr;
}

// Linear search that returns the first match, so with duplicate names the entry added earliest
// wins. Null means the name is not in the list.
ObjectNameEntry* ObjectNameList::FindName(const TXString& name) const
{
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
    // The name is handed out even when no record was found, so callers go by the return value.
    if (unitName)
        *unitName = name;
    return found;
}

// Classifies one object from its records. A carcass with a unit id makes it a unit, a link without
// a carcass makes it a linked part, and neither of these is searched further. Anything else is
// opened if it is a symbol or a group, so units and parts nested inside are found through
// VisitMembers, which calls back here.
void UnitLinkCheck::VisitObject(MCObjectHandle object)
{
    if (!object)
        return;
    bool hasCarcass = false;
    TXString unitId, link;
    const CADObject owner(object);
    // Both record kinds hang on the same object tag, so the record's own tag tells them apart. If
    // a kind occurs more than once, the last one read counts.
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
    if (hasCarcass && !unitId.IsEmpty()) {
        // Nothing filters duplicates here: a unit reached twice, for instance through two
        // instances of one symbol, is listed twice.
        fUnits.Add(object, unitId);
    } else if (hasCarcass || link.IsEmpty()) {
        IHostDocument& doc = Host().Document();
        const int16_t type = doc.GetObjectType(object);
        if (type == ObjectType::kSymbol) {
            // A definition that holds an instance of itself is not entered again.
            const MCObjectHandle definition = doc.GetSymbolDefinition(object);
            if (std::find(fOpenDefinitions.begin(), fOpenDefinitions.end(), definition) != fOpenDefinitions.end())
                return;
            fOpenDefinitions.push_back(definition);
            VisitMembers(definition);
            // Only definitions still being walked are blocked. Without this pop, a second instance
            // of the same symbol elsewhere in the selection would be skipped.
            fOpenDefinitions.pop_back();
        } else if (type == ObjectType::kGroup) {
            VisitMembers(object);
        }
    } else {
        fLinkedParts.Add(object, link);
    }
}

void UnitLinkCheck::VisitMembers(MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m))
        VisitObject(m);
}

// Reads each cutting-list record in full before writing it back, so its other values survive and
// only the assignment name becomes empty.
void UnitLinkCheck::ClearLinks(MCObjectHandle object)
{
    const CADObject owner(object);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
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
    // The object can be run again, so results of an earlier run are dropped first. The open
    // definitions need no reset, since every push is matched by a pop.
    fUnits.Clear();
    fLinkedParts.Clear();
    fMissingUnits.Clear();
    fUnresolved.clear();
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        VisitObject(selection.GetAt(i).GetHandle());

    for (int32_t i = 0; i < fLinkedParts.GetCount(); ++i) {
        const TXString& link = fLinkedParts.GetAt(i)->name;
        // Each missing name is entered once, with a null object meaning not found yet. With unit
        // A1 selected and parts linked to A1, B2 and B2, the list holds just B2.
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
        // The first object with the id is taken and selected; a later one with the same id finds
        // the object set and stays as it is. The walk goes on after a hit because other missing
        // names may still be open.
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
    // Only the records on the objects change; the entries in the linked parts list keep the old
    // link name.
    for (int32_t i = 0; i < fLinkedParts.GetCount(); ++i) {
        const ObjectNameEntry& part = *fLinkedParts.GetAt(i);
        for (const TXString& gone : fUnresolved) {
            if (part.name == gone) {
                ClearLinks(part.object);
                // Unresolved names are distinct, so a part can match just one of them.
                break;
            }
        }
    }
}
