#pragma once
// What the reshape tools of custom parts and cabinets share: the six handle slots on a box (0 and 1 the
// first axis, 2 and 3 the second, 4 and 5 the third), their removal and pick, the host's numbers of a
// reshape, and the small vector sums of the box's corners.

#include <array>
#include <cstdint>

#include "hostobjects/pio/ReshapeDataBarField.h"
#include "sdk/IHostTools.h"
#include "sdk/WorldGeometry.h"

namespace reshape {

constexpr int kHandleSlots = 6;
using HandleSlots = std::array<ToolHandle, kHandleSlots>;
using Axes = std::array<WorldPt3, 3>;

// The host's undo mode of a reshape, its tool setting that the pick clears, and its picture of the 2-D
// reshape cursor.
constexpr int16_t kUndoMode = 21;
constexpr int16_t kToolSettingAfterPick = 403;
constexpr int32_t kCursorPicture = 2;

inline WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }
inline WorldPt3 Plus(const WorldPt3& a, const WorldPt3& b) { return WorldPt3(a.x + b.x, a.y + b.y, a.z + b.z); }
inline WorldPt3 Minus(const WorldPt3& a, const WorldPt3& b) { return WorldPt3(a.x - b.x, a.y - b.y, a.z - b.z); }
inline double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A point of the object's frame in the drawing (left alone by an identity matrix).
inline WorldPt3 Transformed(const TransformMatrix& m, const WorldPt3& local)
{
    return m.v == TransformMatrix::Identity().v ? local : m.TransformPoint(local);
}

// The data bar field removed and its typed value freed.
inline void ResetDataBar(ReshapeDataBarField& dataBar)
{
    dataBar.Close();
    dataBar.Clear();
}

// The axis of a handle slot (0 first, 1 second, 2 third), -1 for no slot.
inline int AxisOfSlot(int32_t slot) { return slot >= 0 && slot < kHandleSlots ? slot / 2 : -1; }

// Deletes every handle shown and clears its slot.
void DeleteHandles(HandleSlots& handles);
// The slot of the handle under the cursor, -1 for none or a handle of no slot. With a slot: the
// constraint line through the centre along its axis; with any handle: the data bar opened and told the
// slot, and the host's tool setting cleared.
int32_t PickHandle(const HandleSlots& handles, const WorldPt3& centre, const Axes& axes, ReshapeDataBarField& dataBar);

}  // namespace reshape
