#pragma once
// The two tools that place a new cabinet object by clicks, in the plan and in 3-D: the first click is the
// insertion corner, the direction to the second gives the rotation (whole degrees while Shift is held).
// While the pointer moves the plan tool draws the cabinet's outline and the 3-D tool its box (in a plan
// view only its base) at the insertion corner of the defaults.
//
// The states are kept by the tool's caller between events (zero-filled blocks of the host).

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

struct UnitToolState {
    uint8_t firstPointSet = 0;
    WorldPt firstPoint;
    double width = 0;
    double height = 0;  // not drawn by the plan preview
    double depth = 0;
    int32_t insertionPoint = 0;  // the corner code 0..7 of the cabinet's insertion point
};

struct UnitToolState3D {
    uint8_t firstPointSet = 0;
    WorldPt3 firstPoint;
    double width = 0;
    double height = 0;
    double depth = 0;
    int32_t insertionPoint = 0;
};

namespace UnitTool {

constexpr int16_t kUndoMode = 21;
constexpr int16_t kDrawingModeVariable = 250;
constexpr int32_t kPreviewDrawingMode = 21;

// Degrees of the direction a -> b from -180 to 180: 0 for no direction, -180 straight along -x.
double DirectionAngle(const WorldPt& a, const WorldPt& b);
// The cabinet's back-left-bottom corner from its insertion point, by corner code (its front faces -y
// before rotation): codes 0..3 the top corners, 4..7 the bottom ones; front, back, front, back; left, left,
// right, right. Another code gives no offset.
WorldPt3 InsertionOffset(int32_t code, double width, double height, double depth);

// The outline's corners for the pointer at cursor: the back-left one first, then front left, front right,
// back right; turned about the first click towards the pointer once there is one.
void PreviewCorners(const UnitToolState& state, const WorldPt& cursor, WorldPt corners[4]);
// The box: the four base corners (as above) at its bottom, then the same four at its top.
void PreviewCorners(const UnitToolState3D& state, const WorldPt3& cursor, WorldPt3 corners[8]);

// Width, height and depth from the object type's defaults, or before the document knows the type from
// the main dialog's favourite "Main.txt" (with its insertion corner); nothing changes when neither is
// there. Answers 0.
int32_t ReadToolDefaults(UnitToolState& state);
int32_t ReadToolDefaults(UnitToolState3D& state);
// The last point the host recorded becomes the first click.
void OnFirstClick(UnitToolState& state);
void OnFirstClick(UnitToolState3D& state);
void OnReset(UnitToolState& state);
void OnReset(UnitToolState3D& state);
void DrawPreview(const UnitToolState& state);
void DrawPreview(const UnitToolState3D& state);
// The new cabinet at tool point 0, turned towards tool point 1 (when there is one), as one undo step;
// null when the host made none.
MCObjectHandle CreateUnit(UnitToolState& state);
MCObjectHandle CreateUnit(UnitToolState3D& state);
// The user edits the object type's defaults, which the tool then reads.
void EditPreferences(UnitToolState& state);
void EditPreferences(UnitToolState3D& state);

}  // namespace UnitTool
