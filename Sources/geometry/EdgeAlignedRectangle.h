#pragma once
// The smallest rectangle around a flat part's outline with two sides along one reference edge of it: the
// raw board a part is cut from when the board's length runs along that edge. Only vertex points count
// (arc bulges do not widen it). The edge angle and the rotation centre are fixed at construction.

#include "geometry/VWPolyLine.h"

class EdgeAlignedRectangle {
public:
    EdgeAlignedRectangle(const VWPolyLine& outline, const WorldPt& first, const WorldPt& second);

    // The rectangle in the edge-aligned frame (x along the edge); leaves the outline copy in that frame,
    // so afterwards the object only serves GetRectangle and CreateRectangleObject.
    void ComputeAlignedRectangle();
    // The rectangle turned back into the outline's own orientation; repeatable.
    void ComputeOrientedRectangle();
    // Empty before a computation, and for an outline without vertices.
    VWPolyLine GetRectangle() const { return fRectangle; }
    MCObjectHandle CreateRectangleObject() const;
    bool IsEdgeAlongX() const;
    double GetEdgeAngle() const { return fEdgeAngle; }
    WorldPt GetCentre() const { return fCentre; }
    const VWPolyLine& GetEdge() const { return fEdge; }

    void RotateByEdgeAngle(VWPolyLine& polyline) const;
    void RotateBackByEdgeAngle(VWPolyLine& polyline) const;
    void ComputeBounds();

private:
    void SetEdge(const WorldPt& first, const WorldPt& second);
    double ComputeEdgeAngle();
    // Second edge vertex to first, normalised; (0, 0) for coinciding points.
    WorldPt EdgeDirection() const;

    VWPolyLine fOutline;
    VWPolyLine fRectangle;
    VWPolyLine fEdge;
    double fEdgeAngle = 0;
    WorldPt fCentre{1e100, 1e100};
};
