/*
 * Stores material entries as data records on a host object and reads them back into a list. Write
 * and Read pass the entry's body through a buffer in stored byte order; ReadFrom walks the
 * object's records and keeps those whose name is the wanted slot letter. The list owns its items
 * and keeps each item's record handle at the same index, so both vectors must change together;
 * RemoveAllFrom deletes by these handles.
 */
#include "materials/MaterialTemplateObject.h"

#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

MaterialTemplateObject::MaterialTemplateObject(char letter, const MaterialTemplate& entry)
    : VWNamedAuxObject(TXString(std::string(1, letter)), kTag), MaterialTemplate(entry)
{
}

void MaterialTemplateObject::Write(VWAuxObjectStreamer& streamer)
{
    uint8_t body[kBodySize];
    // The entry itself is swapped, not the copy, and the second call restores it. Code placed
    // between the two calls would see its numbers in stored order.
    SwapByteOrder();
    CopyBodyTo(body);
    SwapByteOrder();
    streamer.WriteBlock(body, kBodySize);
}

void MaterialTemplateObject::Read(VWAuxObjectReader& reader)
{
    Clear();
    // The cleared body in stored order, so that bytes the block lacks convert back to their defaults.
    uint8_t body[kBodySize];
    SwapByteOrder();
    CopyBodyTo(body);
    reader.ReadBlock(body, kBodySize);
    CopyBodyFrom(body);
    SwapByteOrder();
    // Runs last, on the final bytes: a stored text may fill its field without a closing zero, and
    // the getters hand texts out as C strings.
    TerminateTexts();
}

MaterialTemplateObjectList::MaterialTemplateObjectList(const VWObjectHandle& object, char slot)
{
    ReadFrom(object, slot);
}

MaterialTemplateObjectList::MaterialTemplateObjectList(const VWObjectHandle& object, std::string_view slots)
{
    for (char slot : slots)
        ReadFrom(object, slot);
}

void MaterialTemplateObjectList::ReadFrom(const VWObjectHandle& object, char slot)
{
    if (!object.IsSet())
        return;
    IHostRecords& records = Host().Records();
    const TXString slotText(std::string(1, slot));
    for (MCObjectHandle r = records.FindDataObject(object.GetHandle(), MaterialTemplateObject::kTag); r;) {
        // Made before the size test because GetTotalSize needs an object; an item that fails the
        // size or name test is deleted again below.
        auto* item = new MaterialTemplateObject(slot, MaterialTemplate());
        // Shorter than the layout of a one-letter record: a damaged record, read as absent.
        const bool whole = records.GetDataObjectSize(r) >= size_t(item->GetTotalSize());
        if (whole)
            item->LoadFromRecord(VWObjectHandle(r));
        if (whole && item->GetName() == slotText) {
            fItems.insert(fItems.begin(), item);
            fRecords.insert(fRecords.begin(), r);
        } else
            DeleteMaterialTemplateObject(&item);
        const MCObjectHandle next = VWObjectHandle(r).GetNext().GetHandle();
        r = next ? records.FindDataObjectFrom(next, MaterialTemplateObject::kTag) : nullptr;
    }
}

void MaterialTemplateObjectList::RemoveAllFrom(const VWObjectHandle& object) const
{
    if (!object.IsSet())
        return;
    IHostRecords& records = Host().Records();
    for (MCObjectHandle record : fRecords) {
        bool held = false;
        // The handle may be out of date since the list was read, so it is only compared at first.
        // It is used for deletion once the walk has met it on the object.
        for (MCObjectHandle r = records.FindDataObject(object.GetHandle(), MaterialTemplateObject::kTag); r && !held;) {
            held = r == record;
            const MCObjectHandle next = VWObjectHandle(r).GetNext().GetHandle();
            r = next ? records.FindDataObjectFrom(next, MaterialTemplateObject::kTag) : nullptr;
        }
        if (held)
            VWObjectHandle(record).Delete(false);
    }
}

void MaterialTemplateObjectList::DeleteAll()
{
    while (!fItems.empty()) {
        MaterialTemplateObject* last = fItems.back();
        fItems.pop_back();
        DeleteMaterialTemplateObject(&last);
    }
    fItems.shrink_to_fit();
    fRecords.clear();
}

void DeleteMaterialTemplateObject(MaterialTemplateObject** object)
{
    if (object && *object) {
        delete *object;
        *object = nullptr;
    }
}
