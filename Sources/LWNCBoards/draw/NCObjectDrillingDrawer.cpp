/*
 * Draws one drilling into the host document as 2D lines, arcs, ovals and dimensions. The
 * constructor and setters only store values; Draw picks a view from the angle, and that view first
 * deals with two special cases, a marker without size and a centre punch, before it draws a real
 * hole. The top and side views build their shapes unrotated around the position and then apply the
 * rotation. Draw changes no member, so options must be set before it and a second call draws
 * everything again.
 */
#include "LWNCBoards/draw/NCObjectDrillingDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "LWNCBoards/draw/NCDimension.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDrillingSymbolDrawer.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr double kViewTolerance = 1e-13;
// Degrees per radian, about 57.3: dividing by it turns degrees into radians, multiplying turns
// radians into degrees.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

IHostDocument& Doc() { return Host().Document(); }

// Turns p about centre, counterclockwise for positive degrees: (1, 0) about the origin by 90
// becomes (0, 1).
WorldPt Rotated(const WorldPt& p, const WorldPt& centre, double degrees)
{
    const double a = degrees / kDegrees, c = std::cos(a), s = std::sin(a);
    const WorldPt d = p - centre;
    return centre + WorldPt(d.x * c - d.y * s, d.x * s + d.y * c);
}

WorldRect Square(const WorldPt& centre, double halfX, double halfY)
{
    return WorldRect(centre.y + halfY, centre.x - halfX, centre.y - halfY, centre.x + halfX);
}

// The cut edge is first built on the right of the circle; this is the turn that brings it to the
// wanted side. Right and unknown codes need none.
double BaseAngle(int32_t side)
{
    switch (side) {
    case NCDirection::kTop: return 90;
    case NCDirection::kBottom: return 270;
    case NCDirection::kLeft: return 180;
    default: return 0;
    }
}

}  // namespace

NCObjectDrillingDrawer::NCObjectDrillingDrawer() = default;

// A depth of nearly -1 is replaced by 20. The cut-off distance starts as the full diameter, which
// is beyond the radius, so the circle stays whole until a smaller distance is set. The rotation
// centre starts at the position, so that a cut on another side than the right turns the circle in
// place even without SetRotation.
NCObjectDrillingDrawer::NCObjectDrillingDrawer(const WorldPt& position, double diameter, double depth, double angle,
                                               int16_t mainWeight, int16_t halfWeight, int32_t direction)
    : fPosition(position), fDiameter(diameter), fDepth(IsNearlyEqual(depth, -1) ? 20 : depth), fAngle(angle),
      fMainWeight(mainWeight), fHalfWeight(halfWeight), fDirection(direction), fCutOffDistance(diameter),
      fRotationCentre(position)
{
}

void NCObjectDrillingDrawer::SetTopViewDimensions(int32_t kind, int32_t outsideSide, double insideAngle,
                                                  double outsideDistance)
{
    fDimensionKind = kind;
    fOutsideSide = outsideSide;
    fInsideAngle = insideAngle;
    fOutsideDistance = outsideDistance;
}

// With front false the side view draws neither the depth nor the diameter dimension. The top and
// angled views do not read these settings.
void NCObjectDrillingDrawer::SetFrontDimensions(bool front, bool mirrorDepth, bool mirrorDiameter, double distance)
{
    fFrontDimensions = front;
    fMirrorDepth = mirrorDepth;
    fMirrorDiameter = mirrorDiameter;
    fDimensionDistance = distance;
}

void NCObjectDrillingDrawer::SetXYDimensions(const WorldPt& controlPoint, bool showX, double xOffset, bool showY,
                                             double yOffset)
{
    fControlPoint = controlPoint;
    fShowX = showX;
    fXOffset = xOffset;
    fShowY = showY;
    fYOffset = yOffset;
}

bool NCObjectDrillingDrawer::IsMarker() const { return IsNearlyEqual(fDiameter, 0) && IsNearlyEqual(fDepth, 0); }

bool NCObjectDrillingDrawer::IsCentrePunch() const { return NCIsCentrePunch(fDiameter, fDepth); }

bool NCIsCentrePunch(double diameter, double depth)
{
    return (IsNearlyEqual(diameter, 5) && IsNearlyEqual(depth, 0)) || (IsNearlyEqual(diameter, 0) && IsNearlyEqual(depth, 0.5));
}

void NCObjectDrillingDrawer::Draw() const
{
    if (IsNearlyEqualWithin(fAngle, 90, kViewTolerance))
        DrawTopView();
    else if (IsNearlyEqualWithin(fAngle, 0, kViewTolerance))
        DrawSideView();
    else
        DrawAngledView();
    NCDrawXYDimensions(fPosition, fControlPoint, fShowX, fXOffset, fShowY, fYOffset, fXYDimensionClass);
}

// A weight of 0 means that no style is set. A hidden drilling whose half weight is 0 falls through
// to the solid main weight, and with both at 0 the object keeps the style the host gave it.
void NCObjectDrillingDrawer::StyleOutline(MCObjectHandle object) const
{
    if (fHidden && fHalfWeight != 0)
        NCSetLineStyle(object, NCLineStyle::kHidden, fHalfWeight);
    else if (fMainWeight != 0)
        NCSetLineStyle(object, 0, fMainWeight);
}

void NCObjectDrillingDrawer::DrawSymbol(double angle) const
{
    // A punch given as diameter 0 and depth 0.5 would get a symbol of no size, so it is drawn with
    // 5 like the other form.
    NCObjectDrillingSymbolDrawer symbol(fPosition, fDiameter == 0 ? 5 : fDiameter, angle, fMainWeight, fHalfWeight,
                                        angle == 90 ? NCDirection::kRight : fDirection);
    symbol.SetDashed(fHidden);
    symbol.Draw();
}

void NCObjectDrillingDrawer::DrawTopView() const
{
    if (IsMarker()) {
        if (fNoMarker)
            return;
        for (MCObjectHandle line : {Doc().CreateLine(fPosition + WorldPt(-5, 5), fPosition + WorldPt(5, -5)),
                                    Doc().CreateLine(fPosition + WorldPt(-5, -5), fPosition + WorldPt(5, 5))}) {
            if (fHidden)
                NCSetLineStyle(line, NCLineStyle::kHidden, fHalfWeight);
            else
                NCSetLineStyle(line, 0, fMainWeight);
            NCSetPenRed(line);
        }
        return;
    }
    if (IsCentrePunch()) {
        DrawSymbol(90);
        return;
    }
    const double d = fDiameter, r = d / 2, c = fCutOffDistance;
    const bool rotated = !IsNearlyEqual(fRotation, 0);
    // The edge cuts the circle only inside it, on either side of the centre; a zero diameter or an edge
    // beyond the far side (no angle to draw) keeps it whole.
    const bool cut = r > 0 && IsClearlyGreater(c, -r) && !IsGreaterOrNearlyEqual(c, r);
    if (!cut) {
        MCObjectHandle circle = Doc().CreateOval(Square(fPosition, r, r));
        StyleOutline(circle);
        if (circle && rotated)
            Doc().RotateInPlan(circle, fRotationCentre, fRotation);
    } else {
        // The edge at x = c meets the circle at the angles h and -h, and the arc starts at h and
        // sweeps the part left of the edge. With r = 10 and c = 5, h is 60, the sweep is 240
        // degrees and the chord joins (5, 8.66) and (5, -8.66). A negative c gives h above 90 and
        // leaves less than half the circle.
        const double h = std::acos(std::clamp(c / r, -1.0, 1.0)) * kDegrees;
        const double s = std::sqrt(std::max(0.0, r * r - c * c));
        const double turn = fRotation + BaseAngle(fCutOffSide);
        MCObjectHandle arc = Doc().CreateArc(Square(fPosition, r, r), h, 360 - 2 * h);
        MCObjectHandle chord = Doc().CreateLine(fPosition + WorldPt(c, s), fPosition + WorldPt(c, -s));
        for (MCObjectHandle part : {arc, chord}) {
            if (!part)
                continue;
            StyleOutline(part);
            if (!IsNearlyEqual(turn, 0))
                Doc().RotateInPlan(part, fRotationCentre, turn);
        }
    }
    // The axes are not turned by the host: their points are calculated already rotated, so q must
    // be the point to which the circle's centre moved.
    const WorldPt q = rotated ? Rotated(fPosition, fRotationCentre, fRotation) : fPosition;
    // At scale 1 each half axis is a whole diameter long, so for a diameter of 8 it reaches 4
    // beyond the circle.
    const double a = d * fAxisScale;
    WorldPt axes[4] = {WorldPt(-a, 0), WorldPt(a, 0), WorldPt(0, a), WorldPt(0, -a)};
    if (cut && IsClearlyGreater(r, c)) {
        // The half axis on the cut side ends at the cut edge instead of running past it. The cases
        // describe the unrotated drilling; the loop below applies the rotation.
        switch (fCutOffSide) {
        case NCDirection::kLeft: axes[0] = WorldPt(-c, 0); break;
        case NCDirection::kRight: axes[1] = WorldPt(c, 0); break;
        case NCDirection::kTop: axes[2] = WorldPt(0, c); break;
        case NCDirection::kBottom: axes[3] = WorldPt(0, -c); break;
        default: break;
        }
    }
    for (WorldPt axis : axes) {
        if (rotated)
            axis = Rotated(axis, WorldPt(0, 0), fRotation);
        NCSetLineStyle(Doc().CreateLine(q, q + axis), NCLineStyle::kCentre, fHalfWeight);
    }
    DrawTopDimensions();
}

void NCObjectDrillingDrawer::DrawTopDimensions() const
{
    const double r = fDiameter / 2;
    NCDimension dimension;
    if (fDimensionKind == NCDimensionKind::kInside) {
        dimension.InitDiameter(Rotated(fPosition + WorldPt(-r, 0), fPosition, fInsideAngle),
                               Rotated(fPosition + WorldPt(r, 0), fPosition, fInsideAngle), Square(fPosition, r, r),
                               fDimensionClass);
        dimension.DrawDiameter();
    } else if (fDimensionKind == NCDimensionKind::kOutside) {
        WorldPt a(-r, 0), b(r, 0);
        // Measured from the centre, positive upwards or to the right, so bottom and left negate
        // it: a diameter of 10 with a distance of 5 gives 10 for the top and -10 for the bottom.
        // Code 1 goes with the vertical pair of points.
        double offset = r + fOutsideDistance;
        int32_t code = 0;
        switch (fOutsideSide) {
        case NCDirection::kBottom: offset = -offset; break;
        case NCDirection::kLeft: a = WorldPt(0, -r); b = WorldPt(0, r); offset = -offset; code = 1; break;
        case NCDirection::kRight: a = WorldPt(0, -r); b = WorldPt(0, r); code = 1; break;
        default: break;
        }
        dimension.InitLinear(fPosition + a, fPosition + b, offset, WorldPt(0, 0), code, fDimensionClass);
        dimension.DrawLinear();
    }
}

bool NCObjectDrillingDrawer::DrawMarkerOrPunch(double symbolAngle) const
{
    if (IsMarker()) {
        if (!fNoMarker) {
            NCSetPenRed(NCDrawCircle(fPosition, 3));
            Doc().CreateLocus2D(fPosition);
        }
        // True even when fNoMarker kept the marker from being drawn, so that the calling view
        // stops and draws no hole.
        return true;
    }
    if (IsCentrePunch()) {
        DrawSymbol(symbolAngle);
        return true;
    }
    return false;
}

void NCObjectDrillingDrawer::DrawSideView() const
{
    if (DrawMarkerOrPunch(0))
        return;
    const double r = fDiameter / 2, t = fDepth;
    WorldPt upper[2], lower[2], axis[2];
    // Index 0 of each pair is at the position, where the hole starts, and index 1 at its depth. A
    // drilling to the left with depth 12 and diameter 8 has its upper edge from (0, 4) to (-12,
    // 4).
    switch (fDirection) {
    case NCDirection::kRight:
    case NCDirection::kLeft: {
        const double e = fDirection == NCDirection::kRight ? t : -t;
        upper[0] = WorldPt(0, r); upper[1] = WorldPt(e, r);
        lower[0] = WorldPt(0, -r); lower[1] = WorldPt(e, -r);
        axis[0] = WorldPt(0, 0); axis[1] = WorldPt(e, 0);
        break;
    }
    case NCDirection::kTop:
    case NCDirection::kBottom: {
        const double e = fDirection == NCDirection::kTop ? t : -t;
        upper[0] = WorldPt(r, 0); upper[1] = WorldPt(r, e);
        lower[0] = WorldPt(-r, 0); lower[1] = WorldPt(-r, e);
        axis[0] = WorldPt(0, 0); axis[1] = WorldPt(0, e);
        break;
    }
    default:
        DrawFrontDimensions();
        return;
    }
    const bool rotated = !IsNearlyEqual(fRotation, 0);
    auto line = [&](const WorldPt& a, const WorldPt& b) { return Doc().CreateLine(fPosition + a, fPosition + b); };
    // The turn comes last because the lines are built from unrotated points; a line that was not
    // created is not turned.
    auto finish = [&](MCObjectHandle h, int16_t style) {
        NCSetLineStyle(h, style, fHalfWeight);
        if (h && rotated)
            Doc().RotateInPlan(h, fRotationCentre, fRotation);
    };
    MCObjectHandle top = line(upper[0], upper[1]), bottom = line(lower[0], lower[1]), centre = line(axis[0], axis[1]);
    if (top && bottom && centre) {
        finish(top, NCLineStyle::kHidden);
        finish(bottom, NCLineStyle::kHidden);
        finish(centre, NCLineStyle::kCentre);
    }
    if (!fNoEndLines) {
        finish(line(upper[0], lower[0]), NCLineStyle::kHidden);
        finish(line(upper[1], lower[1]), NCLineStyle::kHidden);
    }
    const NCArrowPoints tip = NCGetTipArrowPoints(fPosition + axis[0], fPosition + axis[1], fDiameter);
    MCObjectHandle arrow = NCDrawBlackTriangle(tip.p1, tip.p2, tip.p3);
    if (arrow && rotated)
        Doc().RotateInPlan(arrow, fRotationCentre, fRotation);
    DrawFrontDimensions();
}

void NCObjectDrillingDrawer::DrawFrontDimensions() const
{
    if (!fFrontDimensions)
        return;
    const double r = fDiameter / 2, dd = fDimensionDistance;
    WorldPt bottom = fPosition;
    int16_t depthCode = 0;
    WorldPt a(0, 0), b(0, 0);
    int16_t diameterCode = 1;
    switch (fDirection) {
    case NCDirection::kRight: bottom = fPosition + WorldPt(fDepth, 0); a = WorldPt(0, -r); b = WorldPt(0, r); break;
    case NCDirection::kLeft: bottom = fPosition + WorldPt(-fDepth, 0); a = WorldPt(0, -r); b = WorldPt(0, r); break;
    case NCDirection::kTop:
        bottom = fPosition + WorldPt(0, fDepth); depthCode = 1; a = WorldPt(-r, 0); b = WorldPt(r, 0); diameterCode = 0;
        break;
    case NCDirection::kBottom:
        bottom = fPosition + WorldPt(0, -fDepth); depthCode = 1; a = WorldPt(-r, 0); b = WorldPt(r, 0); diameterCode = 0;
        break;
    default: break;
    }
    NCDimension depth;
    depth.InitLinear(fPosition, bottom, fMirrorDepth ? -r - dd : r + dd, WorldPt(0, 0), depthCode, fDimensionClass);
    depth.DrawLinear();
    // Without mirroring the diameter is measured at the bottom of the hole, with it at the
    // position, and the sign moves the dimension away from the hole in both cases. To the right
    // with depth 20, diameter 8 and distance 10 it stands at x = 20 shifted by 14, or mirrored at
    // x = 0 shifted by -14. Left and bottom need the opposite signs.
    const bool reversed = fDirection == NCDirection::kLeft || fDirection == NCDirection::kBottom;
    const WorldPt at = fMirrorDiameter ? fPosition : bottom;
    NCDimension across;
    across.InitLinear(at + a, at + b, fMirrorDiameter != reversed ? -r - dd : r + dd, WorldPt(0, 0), diameterCode,
                      fDimensionClass);
    across.DrawLinear();
}

void NCObjectDrillingDrawer::DrawAngledView() const
{
    if (DrawMarkerOrPunch(fAngle))
        return;
    const double r = fDiameter / 2, e = fDiameter / 4;
    // The depth as seen from above: 20 deep at 60 degrees reaches 10 in the drilling direction.
    const double l = std::cos(fAngle / kDegrees) * fDepth;
    WorldRect box = Square(fPosition, r, r);
    WorldPt end(0, 0);
    switch (fDirection) {
    // The ellipse is half as long again in the drilling direction: a diameter of 8 gives 12 by 8.
    case NCDirection::kRight: box = Square(fPosition, r + e, r); end = WorldPt(l, 0); break;
    case NCDirection::kLeft: box = Square(fPosition, r + e, r); end = WorldPt(-l, 0); break;
    case NCDirection::kTop: box = Square(fPosition, r, r + e); end = WorldPt(0, l); break;
    case NCDirection::kBottom: box = Square(fPosition, r, r + e); end = WorldPt(0, -l); break;
    default: break;
    }
    MCObjectHandle ellipse = Doc().CreateOval(box);
    std::vector<MCObjectHandle> lines{Doc().CreateLine(fPosition, fPosition + end)};
    for (const WorldPt& corner : {WorldPt(-5, -5), WorldPt(-5, 5), WorldPt(5, 5), WorldPt(5, -5)})
        lines.push_back(Doc().CreateLine(fPosition, fPosition + corner));
    if (!ellipse || std::find(lines.begin(), lines.end(), nullptr) != lines.end())
        return;
    StyleOutline(ellipse);
    for (MCObjectHandle h : lines)
        NCSetLineStyle(h, NCLineStyle::kCentre, fHalfWeight);
}
