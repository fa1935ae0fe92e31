#pragma once
// One saved state of a front (sub)tree for the front editor: the tree as front code and copies of the
// fitting records of its nodes. Copy takes a state, cut takes one and empties the node, paste restores
// it into a node as written (mode 0) or mirrored (mode 1: hinge sides, handle positions and gaps).

#include <cstdint>
#include <vector>

#include "hostobjects/records/FittingRecord.h"
#include "sdk/TXString.h"

class CabinetUnit;
class FittingList;
class FrontNode;

// Front code read into a node in place of what it held. The code is tried first on a scratch copy: a
// code the parser refuses builds nothing and leaves the node and the list as they were (false).
// Mode 0 reads as written, 1 mirrored; the node ids continue above the unit's highest one.
bool ReplaceFrontFromCode(FrontNode* node, const TXString& code, CabinetUnit* unit, int32_t mode,
                          bool storedFeetAndInch, double storedAccuracy);

class FrontSnapshot {
public:
    FrontSnapshot() = default;
    explicit FrontSnapshot(CabinetUnit* unit) : fUnit(unit) {}
    FrontSnapshot(const FrontSnapshot&) = delete;
    FrontSnapshot& operator=(const FrontSnapshot&) = delete;

    void SetUnit(CabinetUnit* unit) { fUnit = unit; }

    // Saves the node's subtree; answers the number of fitting records saved.
    int32_t Take(FrontNode* root);
    // Take, then the node is emptied.
    int32_t TakeAndClear(FrontNode* root);
    // Restores the saved state into the node; false (nothing changed) while nothing was taken or when
    // the saved code is refused. The state stays, so it can be restored again.
    bool RestoreMode0(FrontNode* root) { return Restore(root, 0); }
    bool RestoreMode1(FrontNode* root) { return Restore(root, 1); }
    bool Restore(FrontNode* root, int32_t mode);

    bool HasContent() const { return fTaken; }
    const TXString& GetFrontCode() const { return fFrontCode; }
    int32_t GetSavedNodeId() const { return fNodeId; }
    int32_t GetRecordCount() const { return int32_t(fRecords.size()); }

private:
    FittingList* GetList() const;

    TXString fFrontCode;
    int32_t fNodeId = -1;
    std::vector<FittingRecord> fRecords;
    CabinetUnit* fUnit = nullptr;
    bool fTaken = false;
};

// The front editor's clipboard of segment divisions.
using SegmentClipboard = FrontSnapshot;
