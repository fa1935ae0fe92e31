/*
 * Keeps accessory records in one raw block of the host's memory. Records are built there with
 * placement new and destroyed by explicit destructor calls, so fCount marks which slots hold live
 * objects. Copying and Assign go through Append, and Grow moves the records to a larger block once
 * count meets capacity. Hit tests and renumbering run on a vector copy from ToEntries.
 */
#include "worktop/ContourRecordList.h"

#include <new>
#include <utility>

#include "sdk/IHost.h"
#include "sdk/IHostMemory.h"
#include "worktop/WorktopAccessoryPlacement.h"
#include "worktop/WorktopSawCache.h"

ContourRecordList::ContourRecordList(const ContourRecordList& other)
{
    for (int32_t i = 0; i < other.fCount; ++i)
        Append(other.fRecords[i]);
}

ContourRecordList& ContourRecordList::operator=(const ContourRecordList& other)
{
    // Without this test a self-assignment would destroy the source before copying from it.
    if (this != &other) {
        Clear();
        for (int32_t i = 0; i < other.fCount; ++i)
            Append(other.fRecords[i]);
    }
    return *this;
}

void ContourRecordList::Clear()
{
    for (int32_t i = 0; i < fCount; ++i)
        fRecords[i].~WorktopAccessoryEntry();
    if (fRecords)
        Host().Memory().Free(fRecords);
    fRecords = nullptr;
    fCount = fCapacity = 0;
}

bool ContourRecordList::Grow()
{
    // Capacity climbs in equal steps: 0, 350, 700. The old block is given up only after its
    // records have moved.
    const int32_t capacity = fCapacity + kGrowth;
    void* block = Host().Memory().Allocate(size_t(capacity) * sizeof(WorktopAccessoryEntry));
    if (!block)
        return false;
    auto* records = static_cast<WorktopAccessoryEntry*>(block);
    for (int32_t i = 0; i < fCount; ++i) {
        new (records + i) WorktopAccessoryEntry(std::move(fRecords[i]));
        fRecords[i].~WorktopAccessoryEntry();
    }
    if (fRecords)
        Host().Memory().Free(fRecords);
    fRecords = records;
    fCapacity = capacity;
    return true;
}

bool ContourRecordList::Append(const WorktopAccessoryEntry& record)
{
    if (fCount == fCapacity && !Grow())
        return false;
    // The slot is raw memory, so the record is constructed in place; a plain assignment would need
    // a live object there.
    new (fRecords + fCount) WorktopAccessoryEntry(record);
    ++fCount;
    return true;
}

WorktopAccessoryEntry& ContourRecordList::CopyAt(WorktopAccessoryEntry& target, int16_t index) const
{
    target = fRecords[index];
    return target;
}

int32_t ContourRecordList::IndexUnderPoint(const WorldPt& point, const WorldPt& offset,
                                           const TransformMatrix& transform) const
{
    return FindAccessoryEntryAtPoint(ToEntries(), point, WorldPt3(offset.x, offset.y, 0), transform);
}

void ContourRecordList::RenumberConnectors()
{
    WorktopAccessoryEntries entries = ToEntries();
    ::RenumberConnectors(entries);
    // The renumbering worked on copies, so the records are written back by index.
    for (int32_t i = 0; i < fCount; ++i)
        fRecords[i] = entries[size_t(i)];
}

WorktopAccessoryEntries ContourRecordList::ToEntries() const
{
    return WorktopAccessoryEntries(fRecords, fRecords + fCount);
}

void ContourRecordList::Assign(const WorktopAccessoryEntries& entries)
{
    Clear();
    for (const WorktopAccessoryEntry& e : entries)
        if (!Append(e))
            break;
}
