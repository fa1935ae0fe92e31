#pragma once
// The regeneration of a "LW Dynalog Object": its exchange file (or the copy the object keeps of it) read
// into bodies and fittings and built into the object: the finished bodies as one group, their plain
// copies as the object's attached group, the fittings' articles as another group, and the part names
// kept for the object's palette.

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// What one rebuild works on: the object and the exchange file's path once read.
struct DynalogRebuildRequest {
    MCObjectHandle object = nullptr;
    TXString path;
    DynalogRebuildRequest() = default;
    explicit DynalogRebuildRequest(MCObjectHandle h) : object(h) {}
};

// The size of the note an object without a file shows.
constexpr double kDynalogNoteSize = 10;

void RebuildDynalogObject(DynalogRebuildRequest& request);
void ImportDynalogObject(MCObjectHandle object);
