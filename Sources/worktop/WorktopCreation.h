#pragma once
// Worktop objects made from what the user selected: from drawn objects (rectangles, polygons, polylines,
// 3-D polygons, extrudes of a flat outline) and from an outline with its four side lines. The new worktop
// carries the side kinds of its edges in its segment cache and ends up the only selected object.

#include <initializer_list>
#include <vector>

#include "geometry/VWPolyLine3D.h"
#include "hostobjects/objects/VWObjectHandle.h"

// A worktop from each selected object that is no cabinet; an object that gives none is named in an alert.
void CreateWorktopsFromObjects();
// One worktop from the object; null when none results.
VWObjectHandle CreateWorktopFromObject(const VWObjectHandle& object);
VWObjectHandle CreateWorktopFromRectangle(const VWObjectHandle& object);
// From the first four vertices A, B, C, D: the longer pair of sides runs left and right.
VWObjectHandle CreateWorktopFromCorners(const VWPolyLine3D& corners);
VWObjectHandle CreateWorktopFromShape(const VWObjectHandle& object);
// The worktop on the outline, its edges given the kinds of the side lines; lifted to the highest cabinet
// top point when there are any. Null (after an alert) for an outline no worktop can be built on.
VWObjectHandle CreateWorktopFromOutline(const VWPolyLine3D& outline, const VWPolyLine3D& front,
                                        const VWPolyLine3D& back, const VWPolyLine3D& left,
                                        const VWPolyLine3D& right, const std::vector<WorldPt3>& cabinetTops);
// One worktop over the selected cabinet units, lifted to their top; null (after an alert) when their tops
// do not join into one outline.
VWObjectHandle CreateWorktopOverCabinets();
// The older storage of a worktop over the selected cabinets: their joined sides as four polygons of a
// group (front, back, left, right) that becomes the profile group of a worktop on a unit square, which
// its regeneration converts; false (after the alert) when their tops do not join. No caller.
bool CreateWorktopOverCabinetsWithSideGroup(std::vector<WorldPt3>& cabinetTops);
// A worktop on the unit square with the side group as its profile group, lifted to the highest cabinet top
// point; always true.
bool CreateUnitSquareWorktop(const std::vector<WorldPt3>& cabinetTops, MCObjectHandle sideGroup);
// The union of the objects' outlines as a closed polyline of the drawing (the first outer contour when
// they do not meet); null without outlines. No caller.
MCObjectHandle MergeObjectOutlines(const std::vector<MCObjectHandle>& objects);
// The first selected worktop rebuilt over the selected cabinets, keeping its parameters, accessories,
// connectors and saw cuts.
VWObjectHandle ReshapeWorktopOverCabinets();
// The create command: worktops from the selected objects, or one over the selected cabinets, or the
// selected worktop reshaped over them; one undo step.
void CreateWorktopFromSelection();
// A side line from a to b.
VWPolyLine3D SideLine(const WorldPt3& a, const WorldPt3& b);
// The side lines chained in the order given into one outline, without edges shorter than 1e-7.
VWPolyLine3D JoinSideLines(std::initializer_list<const VWPolyLine3D*> sides);
// Whether a plan polygon can carry a worktop: three distinct corners at least, no edge of zero length and
// no crossing edges.
bool IsUsableWorktopOutline(const VWPolyLine& outline);
