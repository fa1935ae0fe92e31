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
// The shelf-support offset of a shelf-stud or connector record. The fitting record does not carry it
// yet, so it is 0 until the record's complete layout is built.
inline double ShelfSupportOffset(const FittingRecord&) { return 0.0; }
