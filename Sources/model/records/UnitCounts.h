#pragma once
// The per-unit values that export templates ask by keyword ("DoorCnt", "UnitID", ...), and the "part_"
// entries of one listed part in the data tracker.

#include <cstdint>

#include "sdk/TXString.h"

class IDataTracker;
class PartListRecord;

class UnitCounts {
public:
    void Reset();

    // Leaf count 1 or 2; a bifold code other than 0 marks bifold leaves.
    void AddPlainDoor(int32_t leaves, int32_t bifoldCode) { AddDoor(leaves, bifoldCode, fPlainDoors); }
    void AddFramedDoor(int32_t leaves, int32_t bifoldCode) { AddDoor(leaves, bifoldCode, fFramedDoors); }
    void AddPlainDrawer()
    {
        ++fDrawers;
        ++fPlainDrawers;
    }
    void AddFramedDrawer()
    {
        ++fDrawers;
        ++fFramedDrawers;
    }

    // The keyword's value text; false for a keyword of no field (compared without regard to case).
    bool GetValue(const TXString& keyword, TXString& value) const;

    TXString fMaterialFinish;
    TXString fUnitId;
    int32_t fDoors = 0;
    int32_t fBifoldDoors = 0;
    TXString fBifoldConfiguration;
    int32_t fPlainDoors = 0;
    int32_t fFramedDoors = 0;
    int32_t fDrawers = 0;
    int32_t fPlainDrawers = 0;
    int32_t fFramedDrawers = 0;
    int32_t fMitredCorners = 0;
    bool fSidesToBottom = false;

private:
    void AddDoor(int32_t leaves, int32_t bifoldCode, int32_t& kindCount);
};

// A part to write and the unit identifier text its entries are stored under.
struct ExportPartDataTrackerEntry {
    const PartListRecord* part = nullptr;
    TXString unitId;
};

// The 50 "part_" entries of the part, in their fixed order, under (unit identifier, subindex, key).
void WritePartDataTrackerEntries(const ExportPartDataTrackerEntry& entry, IDataTracker& tracker, int32_t subindex);
