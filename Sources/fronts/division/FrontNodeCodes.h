#pragma once
// Component codes of the fitting records of a node's elements and dividers; the node id is the
// component id, and the second leaf of a two-leaf door adds kSecondLeafIdOffset.

#include <cstdint>

#include "sdk/MCObjectHandle.h"

constexpr uint32_t kCodeDOOR = MakeTag('D', 'O', 'O', 'R');
constexpr uint32_t kCodeDRWF = MakeTag('D', 'R', 'W', 'F');
constexpr uint32_t kCodeDRWZ = MakeTag('D', 'R', 'W', 'Z');
constexpr uint32_t kCodeDRWV = MakeTag('D', 'R', 'W', 'V');
constexpr uint32_t kCodeDRVV = MakeTag('D', 'R', 'V', 'V');
constexpr uint32_t kCodeDRVH = MakeTag('D', 'R', 'V', 'H');
constexpr uint32_t kCodeFRBL = MakeTag('F', 'R', 'B', 'L');
constexpr uint32_t kCodeFAUF = MakeTag('F', 'A', 'U', 'F');
constexpr uint32_t kCodeSHKA = MakeTag('S', 'H', 'K', 'A');
constexpr uint32_t kCodeSHEI = MakeTag('S', 'H', 'E', 'I');
constexpr uint32_t kCodeSHST = MakeTag('S', 'H', 'S', 'T');
constexpr int32_t kSecondLeafIdOffset = 987654321;

class FittingRecord;
// The shelf-support offset of a shelf-stud or connector record: how far a stud's pin lies below the face
// the shelf rests on (its D14, which the stud placement takes off the shelf's lower face), so that a shelf
// snapped to the 32 mm grid puts its studs' pins into the row's holes. 0 for other records.
double ShelfSupportOffset(const FittingRecord& record);
