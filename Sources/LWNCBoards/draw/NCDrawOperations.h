#pragma once
// The drawing operations every NC object kind shares: primitives created in the object being
// regenerated, arrowhead geometry, the popup texts of line group, direction and dimension kind, the X/Y
// distance dimensions and class assignment. Stateless; a null handle makes every operation do nothing.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// Popup "Bemassung" and its relatives.
namespace NCDimensionKind {
constexpr int32_t kNone = 0;
constexpr int32_t kInside = 1;
constexpr int32_t kOutside = 2;
constexpr int32_t kBaseline = 3;
constexpr int32_t kChain = 4;
}  // namespace NCDimensionKind

// Popups "BohrRichtung", "AussenBemassung" and the like.
namespace NCDirection {
constexpr int32_t kTop = 1;
constexpr int32_t kBottom = 2;
constexpr int32_t kLeft = 3;
constexpr int32_t kRight = 4;
}  // namespace NCDirection

// Dash styles of the document the drawers use.
namespace NCLineStyle {
constexpr int16_t kHidden = -4;
constexpr int16_t kCentre = -9;
constexpr int16_t kDash10 = -10;
}  // namespace NCLineStyle

// Line weights in thousandths of an inch: outlines and auxiliary lines.
struct NCLineWeights {
    int16_t main = 28;
    int16_t half = 14;
};

// Three points of an arrowhead; p3 is the tip.
struct NCArrowPoints {
    WorldPt p1, p2, p3;
};

MCObjectHandle NCDrawRectOrLine(const WorldRect& rect);
// A polyline with the vertices of a path object (which the host never shows itself), closed as the path
// is; null when none could be made. plain: every vertex was a corner or an arc.
MCObjectHandle NCDrawPathCopy(MCObjectHandle path, bool* plain = nullptr);
void NCSetNoFill(MCObjectHandle object);
MCObjectHandle NCDrawCircle(const WorldPt& centre, double radius);
MCObjectHandle NCDrawCenteredText(const WorldRect& rect, const TXString& text, double textSize);
MCObjectHandle NCDrawTriangle(const WorldPt& a, const WorldPt& b, const WorldPt& c);
MCObjectHandle NCDrawBlackTriangle(const WorldPt& a, const WorldPt& b, const WorldPt& c);
MCObjectHandle NCDrawRedTriangle(const WorldPt& a, const WorldPt& b, const WorldPt& c, bool dark);
void NCSetPenRed(MCObjectHandle object);
// A style of 0 and a weight of 0 leave the object's own.
void NCSetLineStyle(MCObjectHandle object, int16_t style, int16_t weight);

NCArrowPoints NCGetRectArrowPoints(const WorldRect& rect, bool reverse, double size);
NCArrowPoints NCGetMidArrowPoints(const WorldPt& start, const WorldPt& end, bool reverse, double size);
NCArrowPoints NCGetArrowPointsAt(const WorldPt& point, const WorldPt& direction, bool reverse, double baseWidth, double length);
NCArrowPoints NCGetTipArrowPoints(const WorldPt& start, const WorldPt& end, double side);
// The vector scaled to the length; a zero (or not finite) vector stays zero.
WorldPt NCScaledVector(const WorldPt& v, double length);
WorldPt NCHalfVector(const WorldPt& p);

NCLineWeights NCParseLineGroup(const TXString& text);
int32_t NCParseDirection(const TXString& text);
int32_t NCParseDimensionKind(const TXString& text);
TXString NCResolveDimensionClass(const TXString& chosen, const TXString& userClass);

void NCSetClassByName(MCObjectHandle object, const TXString& className);
void NCAssignClass(MCObjectHandle object, const TXString& className);

// The distances from a to b along x and y as two linear dimensions meeting in a corner.
void NCDrawXYDimensions(const WorldPt& a, const WorldPt& b, bool showX, double xOffset, bool showY, double yOffset,
                        const TXString& className);
