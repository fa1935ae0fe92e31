#pragma once
// "LW NC Contour": a routing along the object's path polygon (open or closed). A reset draws the path
// as one polyline, cleaned, run in the machining direction, started at the chosen vertex and extended
// by its approach and exit moves, with marks for the start, the direction and the radius correction.
// Two buttons step the start vertex of a closed path; parameter changes keep correction and approach
// sides consistent with the direction.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/VWPolyLine.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// Radius correction codes of the settings.
namespace NCRadiusCorrection {
constexpr int32_t kNone = 0;
constexpr int32_t kRight = 1;
constexpr int32_t kLeft = 2;
}  // namespace NCRadiusCorrection

struct NCContourSettings {
    double width = 0;
    int32_t radiusCorrection = NCRadiusCorrection::kNone;
    bool invert = false;
    int16_t approachKind = 0;
    double approachLength = 0;
    int16_t exitKind = 0;
    double exitLength = 0;
    bool showRadiusCorrection = false;
    bool showDirection = false;
    double markSize = 0;
    int32_t startIndex = 1;  // counted from 1
    bool hide3D = false;
    bool ignore3D = false;
};

// The prepared vertices of a path; each owned, dropped with the list.
struct NCContourVertices {
    std::vector<std::unique_ptr<VWPolyLineVertex>> vertices;
    bool closed = false;
};

namespace NCContourObject {

// The widgets of the two buttons that step the start vertex.
constexpr int32_t kNextButton = 22;
constexpr int32_t kPreviousButton = 23;

void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
int32_t OnParameterChanged(MCObjectHandle object, int32_t parameterIndex);
int32_t OnButton(MCObjectHandle object, int32_t widgetId);

// The settings of an object, or with no object the type's defaults.
NCContourSettings ReadSettings(MCObjectHandle object);
// Kinds 0 (corner: no move) to 7 of an approach or exit instruction and its side ("Inner", else outer).
int16_t ParseApproachKind(const TXString& instruction, const TXString& side);
// True without a path; inverted by "InvertRichtung".
bool RunsCounterClockwise(MCObjectHandle object);
// Steps "PolyStartPtIndex" by the step, round the path's vertices, and resets the object.
void MoveStartPoint(MCObjectHandle object, int32_t step);

// The drawing of a path: the created polyline, or null when nothing was drawn (a path without vertices
// draws a locus at the object's origin).
MCObjectHandle DrawPath(MCObjectHandle path, const NCContourSettings& settings);
// Copies, cleans, orients and fills the path's vertices; true when no vertex type had to be changed.
bool CollectVertices(MCObjectHandle path, const NCContourSettings& settings, NCContourVertices& list);
void FillToFourVertices(NCContourVertices& list);
// The start vertex (from 0): the first corner followed by a corner from the chosen index on.
int16_t FindStartIndex(const NCContourVertices& list, int32_t startIndex);
MCObjectHandle CreatePolyline(const VWPolyLine& polyline, bool closed);
void DrawMarks(const VWPolyLine& polyline, int16_t markVertex, const NCContourSettings& settings);

}  // namespace NCContourObject
