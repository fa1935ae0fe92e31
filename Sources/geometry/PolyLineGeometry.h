#pragma once
// The plane maths of core/PlaneGeometry.h over polylines: containment, crossing and the pairs of 3-D
// polylines (each taken by its first two vertices).

#include "core/text/PlaneGeometry.h"

class VWPolyLine;
class VWPolyLine3D;

// Distance of the second polyline's first vertex from the line through the first's first two; -1 when
// either has fewer than two vertices.
double DistancePointToLine3D(const VWPolyLine3D& line, const VWPolyLine3D& point);
bool IsInsideConvexPolygon(const WorldPt& point, const VWPolyLine& polyline);
bool SegmentContains(const VWPolyLine& s, const VWPolyLine& t);
bool SegmentContains(const VWPolyLine3D& s, const VWPolyLine3D& t);
bool SegmentsIntersect(const VWPolyLine3D& s, const VWPolyLine3D& t);

bool SameSegment3D(const VWPolyLine3D& s, const VWPolyLine3D& t);
bool AreParallelNotCollinear3D(const VWPolyLine3D& s, const VWPolyLine3D& t, double tolerance);
bool SamePlanLine(const VWPolyLine3D& s, const VWPolyLine3D& t, double tolerance);
// Parallel and not on one line (at 1e-8): edges that face each other across a gap.
bool AreParallelApart3D(const VWPolyLine3D& s, const VWPolyLine3D& t);
bool AreParallelAndSamePlanLine(const VWPolyLine3D& s, const VWPolyLine3D& t, double tolerance);
bool PlanSegmentsTouch(const VWPolyLine3D& s, const VWPolyLine3D& t);
