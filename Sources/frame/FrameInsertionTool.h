#pragma once
// The two tools that insert a frame by clicks, in the plan and in 3-D: the first click is the frame's
// lower-left corner, the line to the second gives its direction. While the mouse moves the tool draws
// the frame's footprint (and in a 3-D view its box).

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// The tool's record, kept by the host between events.
struct FrameToolData {
    char objectType[64] = "LW Frame";
    double width = 600;
    double height = 800;
    double depth = 20;
    bool hasFirstPoint = false;
    WorldPt firstPoint;
};

namespace FrameInsertion {
constexpr double kDefaultWidth = 600;
constexpr double kDefaultHeight = 800;
constexpr double kDefaultDepth = 20;
constexpr int16_t kUndoMode = 21;
constexpr int16_t kDrawingModeVariable = 250;
constexpr int32_t kPreviewDrawingMode = 21;
}  // namespace FrameInsertion

// Degrees from the x axis to the direction p -> q, negative below it, 0 for no direction.
double AngleOf(const WorldPt& p, const WorldPt& q);

void InitToolData3D(FrameToolData& data, const TXString& name);
void ResetTool(FrameToolData& data);
void ResetTool3D(FrameToolData& data);
// The larger 2-D height of the default stile and panel symbols; the current depth without both.
double GetToolDepth(const FrameToolData& data);
void AddFirstPoint(FrameToolData& data);
void AddFirstPoint3D(FrameToolData& data);
void RemoveFirstPoint(FrameToolData& data);
// The footprint's four corners p, a, b, c for the mouse point m (p the first click when there is one).
void PreviewCorners(const FrameToolData& data, const WorldPt& m, WorldPt corners[4]);
void DrawPreview(const FrameToolData& data);
void DrawPreview3D(const FrameToolData& data);
// The new frame object; null when the host made none.
VWObjectHandle CreateFrame(FrameToolData& data);
VWObjectHandle CreateFrame3D(FrameToolData& data);
void RestartTool(FrameToolData& data);
void RestartTool3D(FrameToolData& data);

// Field i of the record format's defaults as text and as a number.
TXString FormatDefaultText(const TXString& format, int16_t field);
double FormatDefaultNumber(const TXString& format, int16_t field);
