#pragma once
// Where a worktop accessory lies: its plan rectangle from one insertion point, two alignment codes and a
// turn; its symbol moved to where the codes ask; the origin the accessories of a worktop are measured
// from; which accessory lies under a point; the box edges the accessory tool draws.

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/WorldGeometry.h"

// Alignment codes: where the insertion point lies on the rectangle.
namespace AccessoryAlignment {
constexpr int32_t kLeft = 0;
constexpr int32_t kMiddle = 1;
constexpr int32_t kRight = 2;
constexpr int32_t kLower = 3;
constexpr int32_t kUpper = 4;
constexpr int32_t kBySymbol = WorktopAccessoryEntry::kModeBySymbol;
}  // namespace AccessoryAlignment

// The four corners by the entry's codes at the insertion point's height, turned about the entry's
// position; the entry's footprint takes corners 1, 2, 4, 3. Codes outside the table keep the corners.
void ComputeAccessoryCorners(WorktopAccessoryEntry& entry, const WorldPt3& insertion, double angle,
                             WorldPt3 (&corners)[4]);
// The same; mirrored alignments keep one winding in the footprint.
void ComputeAccessoryCornersOrdered(WorktopAccessoryEntry& entry, const WorldPt3& insertion, double angle,
                                    WorldPt3 (&corners)[4]);
// The points and the centre turned about the centre by degrees, counter-clockwise; z stays.
void TurnCorners(WorldPt3 (&points)[4], WorldPt3& centre, double angle);
// Moves a placed object of the accessory to where its codes put it (in plan only without in3D).
void PlaceAccessorySymbol(VWObjectHandle& object, const WorktopAccessoryEntry& entry, const WorldPt3& insertion,
                          bool in3D);
// The worktop's location less how far the accessories reach left of and above it; per axis the last
// accessory in the list that reaches past it counts.
WorldPt3 GetAccessoryOrigin(const VWObjectHandle& worktop, const WorktopAccessoryEntries& entries);
// The first entry whose footprint, moved by the origin and transformed, holds the point; -1 when none.
int32_t FindAccessoryEntryAtPoint(const WorktopAccessoryEntries& entries, const WorldPt& point,
                                  const WorldPt3& origin, const TransformMatrix& transform);
// The entry under the cursor on that worktop; -1 when none.
int32_t FindAccessoryAtCursor(const VWObjectHandle& worktop, const WorldPt3& cursor,
                              const WorktopAccessoryEntries& entries);
// The twelve edges of a box of eight points as tool feedback lines.
void DrawBoxEdges(const WorldPt3 (&points)[8]);
bool IsConnectorAccessory(const WorktopAccessoryEntry& entry);
// Only placement matters: offsets, turn, symbol, recess, distances text and count; sizes and texts
// describing the article do not. False when either is missing.
bool AccessoryChanged(const WorktopAccessoryEntry* before, const WorktopAccessoryEntry* after);
