/*
 * Creates and styles the drawing parts of NC objects in the host document and turns parameter
 * texts into codes. The primitives hand back the host's handle and the styling calls accept a null
 * one, so the two can be chained without a check. The arrowhead functions just compute three
 * points, which the caller passes to a triangle function. Class names go through
 * NCResolveDimensionClass first, whose empty answer makes NCAssignClass leave the object alone.
 */
#include "LWNCBoards/draw/NCDrawOperations.h"

#include <cmath>

#include "LWNCBoards/draw/NCDimension.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

constexpr RGBColor kRed{65535, 0, 0};
constexpr RGBColor kDarkRed{32767, 0, 0};
constexpr RGBColor kBlack{0, 0, 0};

void SetAllColors(MCObjectHandle object, const RGBColor& rgb)
{
    if (!object)
        return;
    const auto index = uint16_t(Doc().RGBToColorIndex(rgb));
    Doc().SetColors(object, ObjectColors{index, index, index, index});
}

}  // namespace

// Host vertices count from 1. A path without vertices still gives an outline, with plain true;
// when null is returned, plain is not written, so the caller must set it beforehand.
MCObjectHandle NCDrawPathCopy(MCObjectHandle path, bool* plain)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle outline = path ? doc.CreatePolyline() : nullptr;
    if (!outline)
        return nullptr;
    bool simple = true;
    const int16_t count = doc.GetVertexCount(path);
    for (int16_t i = 1; i <= count; ++i) {
        WorldPt pt;
        int16_t type = 0;
        double radius = 0;
        // An unreadable vertex is left out of the copy and does not affect plain.
        if (!doc.GetVertex(path, i, pt, type, radius))
            continue;
        doc.AddVertex(outline, pt, type, radius, true);
        simple = simple && (type == VertexType::kCorner || type == VertexType::kArc);
    }
    // A polygon counts as closed whatever its own flag says.
    doc.SetClosed(outline, doc.IsClosed(path) || doc.GetObjectType(path) == ObjectType::kPolygon);
    if (plain)
        *plain = simple;
    return outline;
}

// A rectangle without height or width, within tolerance, becomes a line between its corners.
MCObjectHandle NCDrawRectOrLine(const WorldRect& r)
{
    if (!IsNearlyEqual(r.top, r.bottom) && !IsNearlyEqual(r.left, r.right))
        return Doc().CreateRectangle(r);
    return Doc().CreateLine(WorldPt(r.left, r.top), WorldPt(r.right, r.bottom));
}

void NCSetNoFill(MCObjectHandle object)
{
    if (object)
        Doc().SetFillPattern(object, 0);
}

// The rectangle takes top, left, bottom, right with y upwards: centre (10, 5) and radius 2 give 7,
// 8, 3, 12.
MCObjectHandle NCDrawCircle(const WorldPt& c, double r)
{
    return Doc().CreateOval(WorldRect(c.y + r, c.x - r, c.y - r, c.x + r));
}

MCObjectHandle NCDrawCenteredText(const WorldRect& rect, const TXString& text, double textSize)
{
    if (text.IsEmpty())
        return nullptr;
    MCObjectHandle block = Doc().CreateText(rect.Center(), text);
    if (!block)
        return nullptr;
    ObjectVariable size;
    size.kind = ObjectVariable::kReal;
    size.realValue = textSize;
    // The size must be set before the bounds are read, or the block would be centred by its old
    // extent.
    Doc().SetObjectVariable(block, TextVariable::kCharacterSize, size);
    WorldRect bounds;
    // Half the width to the left and half the height up centres a block that hangs down to the
    // right of its insertion point: 20 by 6 moves by (-10, 3). Without bounds it stays where it
    // was created.
    if (Doc().Get2DBounds(block, bounds))
        Doc().Move2D(block, -bounds.Width() / 2, bounds.Height() / 2);
    return block;
}

MCObjectHandle NCDrawTriangle(const WorldPt& a, const WorldPt& b, const WorldPt& c)
{
    MCObjectHandle polygon = Doc().CreatePolygon();
    if (!polygon)
        return nullptr;
    for (const WorldPt& p : {a, b, c})
        Doc().AddVertex(polygon, p, 0, 0, true);
    Doc().SetClosed(polygon, true);
    return polygon;
}

MCObjectHandle NCDrawBlackTriangle(const WorldPt& a, const WorldPt& b, const WorldPt& c)
{
    MCObjectHandle polygon = NCDrawTriangle(a, b, c);
    SetAllColors(polygon, kBlack);
    return polygon;
}

MCObjectHandle NCDrawRedTriangle(const WorldPt& a, const WorldPt& b, const WorldPt& c, bool dark)
{
    MCObjectHandle polygon = NCDrawTriangle(a, b, c);
    SetAllColors(polygon, dark ? kDarkRed : kRed);
    return polygon;
}

void NCSetPenRed(MCObjectHandle object)
{
    ObjectColors colors;
    // The current colours are read first, so that the entries other than the pen's are written
    // back unchanged.
    if (!object || !Doc().GetColors(object, colors))
        return;
    colors.penFore = colors.penBack = uint16_t(Doc().RGBToColorIndex(kRed));
    Doc().SetColors(object, colors);
}

void NCSetLineStyle(MCObjectHandle object, int16_t style, int16_t weight)
{
    if (!object)
        return;
    if (style)
        Doc().SetLineStyle(object, style);
    if (weight)
        Doc().SetLineWeight(object, weight);
}

WorldPt NCScaledVector(const WorldPt& v, double length)
{
    const double l = std::hypot(v.x, v.y);
    // The negated test also catches a NaN length, and a zero vector never reaches the division.
    // (3, 4) scaled to 10 gives (6, 8).
    if (!(l > 0) || !std::isfinite(l) || !std::isfinite(length))
        return WorldPt(0, 0);
    return WorldPt(v.x / l * length, v.y / l * length);
}

WorldPt NCHalfVector(const WorldPt& p) { return WorldPt(p.x / 2, p.y / 2); }

// The size is a minimum: a rectangle 30 high with size 10 uses 15, so the base spans the full
// height and the tip lies 15 from the centre.
NCArrowPoints NCGetRectArrowPoints(const WorldRect& r, bool reverse, double size)
{
    const double w = r.Width(), h = r.Height();
    const double s = size > h / 2 ? size : h / 2;
    const WorldPt c(r.left + w / 2, r.bottom + h / 2);
    return {c + WorldPt(0, s), c - WorldPt(0, s), reverse ? c - WorldPt(s, 0) : c + WorldPt(s, 0)};
}

// The size is half the base as well as the distance from the midpoint to the tip. Reversing turns
// the tip alone; the base points stay.
NCArrowPoints NCGetMidArrowPoints(const WorldPt& start, const WorldPt& end, bool reverse, double size)
{
    const WorldPt d = end - start;
    const WorldPt m = start + NCHalfVector(d);
    const WorldPt tip = reverse ? WorldPt(-d.x, -d.y) : d;
    return {m + NCScaledVector(WorldPt(-d.y, d.x), size), m + NCScaledVector(WorldPt(d.y, -d.x), size),
            m + NCScaledVector(tip, size)};
}

// Unlike in NCGetMidArrowPoints, the base width is the whole base, and the length is set apart
// from it.
NCArrowPoints NCGetArrowPointsAt(const WorldPt& p, const WorldPt& d, bool reverse, double baseWidth, double length)
{
    const WorldPt tip = reverse ? WorldPt(-d.x, -d.y) : d;
    return {p + NCScaledVector(WorldPt(-d.y, d.x), baseWidth / 2), p + NCScaledVector(WorldPt(d.y, -d.x), baseWidth / 2),
            p + NCScaledVector(tip, length)};
}

NCArrowPoints NCGetTipArrowPoints(const WorldPt& start, const WorldPt& end, double side)
{
    const WorldPt d = end - start;
    const double height = std::min(std::sqrt(side * side - side * side / 4), std::hypot(d.x, d.y));
    const WorldPt back = NCScaledVector(d, height);
    return {end + NCScaledVector(WorldPt(-d.y, d.x), side / 2) - back,
            end + NCScaledVector(WorldPt(d.y, -d.x), side / 2) - back, end};
}

// Any text but exactly "0.5", an empty one included, gives the heavier pair.
NCLineWeights NCParseLineGroup(const TXString& text)
{
    if (text.EqualExact("0.5"))
        return {20, 10};
    return {28, 14};
}

int32_t NCParseDirection(const TXString& text)
{
    if (text == "Left")
        return NCDirection::kLeft;
    if (text == "Top")
        return NCDirection::kTop;
    if (text == "Bottom")
        return NCDirection::kBottom;
    return NCDirection::kRight;
}

// An unknown text means no dimension, whereas an unknown direction falls back to right.
int32_t NCParseDimensionKind(const TXString& text)
{
    if (text == "Inside")
        return NCDimensionKind::kInside;
    if (text == "Outside")
        return NCDimensionKind::kOutside;
    if (text == "Chain Dimension")
        return NCDimensionKind::kChain;
    if (text == "Baseline Dimension")
        return NCDimensionKind::kBaseline;
    return NCDimensionKind::kNone;
}

// An empty user class has the same effect as the active class, as both give an empty name.
TXString NCResolveDimensionClass(const TXString& chosen, const TXString& userClass)
{
    if (chosen == "User-defined")
        return userClass;
    if (chosen == "Active Class")
        return {};
    return chosen;
}

// A missing class is created on the way; if that fails too, the index stays negative and the
// object keeps its class.
void NCSetClassByName(MCObjectHandle object, const TXString& className)
{
    if (!object || className.IsEmpty())
        return;
    IHostClasses& classes = Host().Classes();
    int32_t index = classes.FindClass(className);
    if (index < 0)
        index = classes.CreateClass(className);
    if (index >= 0)
        Doc().SetClassIndex(object, index);
}

void NCAssignClass(MCObjectHandle object, const TXString& className)
{
    if (!object || className.IsEmpty())
        return;
    NCSetClassByName(object, className);
    // Attributes are switched to the class only after the class has been set, so that they follow
    // the new one.
    VWObjectHandle(object).SetAttributesByClass();
}

void NCDrawXYDimensions(const WorldPt& a, const WorldPt& b, bool showX, double xOffset, bool showY, double yOffset,
                        const TXString& className)
{
    WorldPt k(0, 0);
    if (IsClearlyLess(a.x, b.x) && IsClearlyLess(a.y, b.y))
        k = WorldPt(b.x, a.y);
    else if (IsClearlyLess(a.x, b.x) && IsClearlyGreater(a.y, b.y))
        k = WorldPt(a.x, b.y);
    else if (IsClearlyGreater(a.x, b.x) && IsClearlyGreater(a.y, b.y))
        k = WorldPt(b.x, a.y);
    else if (IsClearlyGreater(a.x, b.x) && IsClearlyLess(a.y, b.y))
        k = WorldPt(a.x, b.y);
    // The code is 1 for a leg that runs vertically. Exact comparison works because the cases above
    // copy k.x from a or b: a (0, 0) and b (30, 20) give k (30, 0) and the codes 0 and 1.
    const int16_t firstCode = k.x == a.x ? 1 : 0;
    const int16_t secondCode = k.x == b.x ? 1 : 0;
    // The signs depend on where b lies about the object's origin, not about a. With b at (30, 20)
    // the x offset flips, at (30, -20) both, at (-30, -20) the y offset; on an axis neither does.
    if (IsClearlyGreater(b.x, 0) && (IsClearlyGreater(b.y, 0) || IsClearlyLess(b.y, 0)))
        xOffset = -xOffset;
    if (IsClearlyLess(b.y, 0) && (IsClearlyGreater(b.x, 0) || IsClearlyLess(b.x, 0)))
        yOffset = -yOffset;
    if (showX) {
        NCDimension d;
        d.InitLinear(a, k, xOffset, WorldPt(0, 0), firstCode, className);
        d.DrawLinear();
    }
    if (showY) {
        NCDimension d;
        d.InitLinear(k, b, yOffset, WorldPt(0, 0), secondCode, className);
        d.DrawLinear();
    }
}
