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
// Control texts of a file that does not read, and of the kept copy built in its place.
constexpr int16_t kCtlDynalogFileUnreadable = 31957;
constexpr int16_t kCtlDynalogBuiltFromCopy = 31958;

// A file that does not read (empty, not well-formed, too deep, declaring a document type) is said in the
// run log; the cabinet is built from the copy the object kept, and without one the object holds only a
// note naming the file.
void RebuildDynalogObject(DynalogRebuildRequest& request);
// Whether the file is there and reads whole, as a rebuild reads it.
bool DynalogFileReads(const TXString& path);
// The note (and the alert's text) of a file that does not read.
TXString DynalogUnreadableNote(const TXString& path);
void ImportDynalogObject(MCObjectHandle object);
// Moves every member of the object into a new group and attaches that group to it (in place of the one
// attached before).
void GroupObjectMembers(MCObjectHandle object);
