/*
 * Sorts integer part kinds into groups with compile-time tests against fixed literals, and contact
 * letters in the same way. The groups overlap, so one kind can pass several tests: 26 is a
 * horizontal carcass kind, a horizontal board kind and a traverse kind. Nothing is stored, and a
 * kind that is in none of the lists fails every test.
 */
#pragma once
// Part kinds (construction groups) as the measurement's aspects group them, and the face letters of a
// joint's contact.

#include <cstdint>
#include <initializer_list>

namespace PartKinds {
// Scans the list from the front and stops at the first match; an empty list gives false.
constexpr bool In(int32_t kind, std::initializer_list<int32_t> kinds)
{
    for (int32_t k : kinds)
        if (k == kind)
            return true;
    return false;
}
}  // namespace PartKinds

// Kind 0 is a real kind here, so a kind left at zero counts as a side.
constexpr bool IsSideKind(int32_t k) { return k == 0 || k == 31; }
// Also accepts 23, which neither IsSideKind nor IsPartitionKind does.
constexpr bool IsSideOrPartitionKind(int32_t k) { return PartKinds::In(k, {0, 31, 5, 23}); }
constexpr bool IsHorizontalCarcassKind(int32_t k) { return PartKinds::In(k, {1, 32, 26, 41}); }
// Exactly the union of IsHorizontalCarcassKind and IsShelfKind; a kind added to one of those has
// to be added here too.
constexpr bool IsHorizontalBoardKind(int32_t k) { return PartKinds::In(k, {2, 11, 1, 32, 26, 41, 54}); }
constexpr bool IsShelfKind(int32_t k) { return PartKinds::In(k, {2, 11, 54}); }
constexpr bool IsFixedShelfOrStretcherKind(int32_t k) { return k == 11 || k == 54; }
constexpr bool IsTraverseKind(int32_t k) { return k == 26 || k == 41; }
constexpr bool IsPartitionKind(int32_t k) { return k == 5; }
constexpr bool IsPlainDoorKind(int32_t k) { return k == 3; }
constexpr bool IsBackKind(int32_t k) { return k == 8; }
constexpr bool IsNailerKind(int32_t k) { return k == 27 || k == 42; }
constexpr bool IsPlinthKind(int32_t k) { return PartKinds::In(k, {7, 37, 38, 39, 40}); }
constexpr bool IsStopKind(int32_t k) { return k == 55 || k == 30; }
constexpr bool IsScribeKind(int32_t k) { return PartKinds::In(k, {9, 34, 35}); }
constexpr bool IsFillingFrameKind(int32_t k) { return PartKinds::In(k, {51, 52, 53}); }
constexpr bool IsFinishedKind(int32_t k) { return k == 6 || k == 29; }
constexpr bool IsFinishedSideKind(int32_t k) { return k == 10 || k == 36; }
constexpr bool IsFrameKind(int32_t k) { return PartKinds::In(k, {43, 56, 57, 58}); }
constexpr bool IsTopFillingKind(int32_t k) { return PartKinds::In(k, {48, 49, 50}); }
constexpr bool IsDoorKind(int32_t k) { return PartKinds::In(k, {3, 13, 14, 15, 24, 33}); }
constexpr bool IsDrawerFrontKind(int32_t k) { return PartKinds::In(k, {16, 44, 45, 46, 47}); }
constexpr bool IsBlindFrontKind(int32_t k) { return PartKinds::In(k, {62, 63, 64, 65}); }
// Cuts across three groups: 15 and 33 are door kinds, 44 and 45 drawer fronts, 63 and 64 blind
// fronts.
constexpr bool IsFramePieceKind(int32_t k) { return PartKinds::In(k, {15, 33, 44, 45, 63, 64}); }
constexpr bool IsDoorFrameKind(int32_t k) { return k == 15 || k == 33; }

constexpr bool IsFrontLetter(char c) { return c == 'F' || c == 'f'; }
constexpr bool IsBackLetter(char c) { return c == 'B' || c == 'b'; }
// Lower case only: the stretchers' own letters.
constexpr bool IsFrontOrBackLetter(char c) { return c == 'b' || c == 'f'; }
