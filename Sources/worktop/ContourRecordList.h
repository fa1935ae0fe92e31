#pragma once
// The growable list of a worktop's connector and accessory records the saw tool keeps: one block of
// host memory grown in steps of 350 records, the record under a point and the connectors renumbered.

#include <cstdint>

#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/WorldGeometry.h"

class ContourRecordList {
public:
    static constexpr int32_t kGrowth = 350;

    ContourRecordList() = default;
    ContourRecordList(const ContourRecordList& other);
    ContourRecordList& operator=(const ContourRecordList& other);
    ~ContourRecordList() { Clear(); }

    // Destroys the records and gives the block back.
    void Clear();
    int32_t Count() const { return fCount; }
    int32_t Capacity() const { return fCapacity; }
    // False, and the list unchanged, when the host cannot give the larger block.
    bool Append(const WorktopAccessoryEntry& record);
    // Callers keep the index below the count; addresses hold until an Append grows the block.
    WorktopAccessoryEntry* At(int16_t index) const { return fRecords + index; }
    WorktopAccessoryEntry& CopyAt(WorktopAccessoryEntry& target, int16_t index) const;
    // The first record whose footprint, moved by the offset and transformed, holds the point; -1 for none.
    int32_t IndexUnderPoint(const WorldPt& point, const WorldPt& offset, const TransformMatrix& transform) const;
    // Consecutive connectors of one cut share one new number, counting from 0 without gaps.
    void RenumberConnectors();

    WorktopAccessoryEntries ToEntries() const;
    void Assign(const WorktopAccessoryEntries& entries);

private:
    bool Grow();

    int32_t fCount = 0;
    int32_t fCapacity = 0;
    WorktopAccessoryEntry* fRecords = nullptr;
};
