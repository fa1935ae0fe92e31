#pragma once
// The two workpiece objects, "LW NC Workpiece Polygon" (its outline is the object's path) and "LW NC
// Workpiece Rectangle" (length by width): outline, stop symbol at the reference corner, label and the
// red mark of a workpiece that is turned off the grid or has curve vertices.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

namespace NCWorkpiecePolygonObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCWorkpiecePolygonObject

namespace NCWorkpieceRectangleObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCWorkpieceRectangleObject

// The corner named "1" bottom left, "2" bottom right, "3" top right, "4" top left; (0, 0) for any other
// text or an empty rectangle.
WorldPt NCStopCorner(const WorldRect& rect, const TXString& position);
void NCDrawStandardStopSymbol(MCObjectHandle object, const WorldPt& at, double radius, const TXString& className);
// An instance of the document's symbol definition "<base>-<position>"; the standard symbol when none
// can be placed.
void NCDrawCustomStopSymbol(MCObjectHandle object, const WorldPt& at, const TXString& baseName, const TXString& position,
                            double radius, const TXString& className);
MCObjectHandle NCCreateLabelText(const WorldPt& at, const TXString& text);
void NCDrawWorkpieceLabel(const WorldRect& bounds, bool show, double distance, const TXString& text, double rotation);
void NCMarkIfRotatedOffGrid(MCObjectHandle object, double rotation, bool force);
