/*
 * Finds the rectangle by turning the outline until the edge lies along x, taking plain x/y bounds
 * and turning the result back. The constructor fixes the angle and the centre, and the later
 * rotations share this pair, so a turn and its reverse cancel out. The outline copy itself is
 * turned, which makes the frame it stands in part of the object's state.
 */
#include "geometry/EdgeAlignedRectangle.h"

#include <cmath>

#include "core/text/Tolerance.h"

EdgeAlignedRectangle::EdgeAlignedRectangle(const VWPolyLine& outline, const WorldPt& first, const WorldPt& second)
    : fOutline(outline)
{
    // The outline's direction is settled first, because SetEdge aligns the edge with it and the
    // angle is then read from the aligned edge.
    fOutline.MakeClockwiseByArea();
    SetEdge(first, second);
    ComputeEdgeAngle();
    // The vertex mean, not the area centroid: the aligned rectangle's position depends on it.
    if (fOutline.GetVertexCount() > 0)
        fCentre = fOutline.VertexCentroid();
}

void EdgeAlignedRectangle::SetEdge(const WorldPt& first, const WorldPt& second)
{
    fEdge.AddVertex(first);
    fEdge.AddVertex(second);
    fEdge.AlignWithOutline(fOutline);
}

WorldPt EdgeAlignedRectangle::EdgeDirection() const
{
    // Vertices (0,0) and (0,5) give the direction (0,-1) and so an angle of -90 degrees.
    const WorldPt d = fEdge.GetVertexPoint(0) - fEdge.GetVertexPoint(1);
    if (IsNearlyEqual(d.x, 0) && IsNearlyEqual(d.y, 0))
        return WorldPt(0, 0);
    const double length = std::sqrt(d.x * d.x + d.y * d.y);
    return WorldPt(d.x / length, d.y / length);
}

double EdgeAlignedRectangle::ComputeEdgeAngle()
{
    const WorldPt d = EdgeDirection();
    fEdgeAngle = (d.x == 0 && d.y == 0) ? 0 : std::atan2(d.y, d.x) * 180 / M_PI;
    return fEdgeAngle;
}

bool EdgeAlignedRectangle::IsEdgeAlongX() const
{
    const WorldPt d = EdgeDirection();
    return IsNearlyEqual(d.x, 1) && IsNearlyEqual(d.y, 0);
}

void EdgeAlignedRectangle::RotateByEdgeAngle(VWPolyLine& polyline) const { polyline.RotateAbout(fEdgeAngle, fCentre); }

void EdgeAlignedRectangle::RotateBackByEdgeAngle(VWPolyLine& polyline) const
{
    polyline.RotateAbout(-fEdgeAngle, fCentre);
}

void EdgeAlignedRectangle::ComputeBounds() { fRectangle = fOutline.BoundsPolyLine(); }

void EdgeAlignedRectangle::ComputeOrientedRectangle()
{
    if (fOutline.GetVertexCount() == 0) {
        fRectangle = VWPolyLine();
        return;
    }
    const bool rotate = !IsEdgeAlongX();
    if (rotate)
        RotateBackByEdgeAngle(fOutline);
    ComputeBounds();
    if (rotate) {
        // The outline is turned back as well as the rectangle, so that a further call starts from
        // the same orientation.
        RotateByEdgeAngle(fOutline);
        RotateByEdgeAngle(fRectangle);
    }
}

void EdgeAlignedRectangle::ComputeAlignedRectangle()
{
    ComputeOrientedRectangle();
    // The oriented step left both polylines in the outline's own orientation; an edge already
    // along x needs no turn.
    if (fOutline.GetVertexCount() > 0 && !IsEdgeAlongX()) {
        RotateBackByEdgeAngle(fOutline);
        RotateBackByEdgeAngle(fRectangle);
    }
}

MCObjectHandle EdgeAlignedRectangle::CreateRectangleObject() const { return fRectangle.CreateHostObject(true); }
