#pragma once
// What the worktop accessory tool keeps between two host tool events, in the data block the host holds
// for the tool: the mode and its flags, the accessory to insert with its clicks, the working plane to
// give back, the worktop worked on and its accessories, and the reference point's marker.

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/WorldGeometry.h"

class WorktopEditToolData {
public:
    // Modes of the mode bar, in its order.
    static constexpr int16_t kInsert = 1;
    static constexpr int16_t kInsertByReference = 2;
    static constexpr int16_t kDelete = 3;
    static constexpr int16_t kEdit = 4;

    WorktopEditToolData() { Reset(); }
    WorktopEditToolData(const WorktopEditToolData&) = delete;
    WorktopEditToolData& operator=(const WorktopEditToolData&) = delete;

    // The initial state: flags off, mode 1, the accessory cleared, no handles, no accessories.
    void Reset();
    // At the tool's end: the accessories, the accessory's texts, the marker and the worktop go, the flags
    // and the reference offset are zero; the mode stays.
    void Clear();

    bool referenceMode = false;
    bool pickMode = false;
    bool firstClickTaken = false;
    bool secondClickTaken = false;
    bool deleteMode = false;
    int16_t mode = kInsert;
    // Its first point holds the first click, its second point the second click.
    WorktopAccessoryEntry accessory;
    // Where the symbol's own insertion point lies in its bounds.
    WorldPt referenceOffset{0, 0};
    // Origin, x axis, y axis and normal of the document's working plane at a fresh activation.
    WorldPt3 savedPlane[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    VWObjectHandle worktopUnderCursor;
    WorktopAccessoryEntries accessories;
    MCObjectHandle referenceMarker = nullptr;
    VWObjectHandle currentWorktop;
};
