#pragma once
// Geometry shared by the edge machinings of a board (grooves, rabbets, mitres, chamfers): the closed path
// polygon of a machining, its placement in the workpiece group and the edges of a face moved inwards.

#include <array>
#include <functional>
#include <vector>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class PIOHandler;

// A closed 2-D polygon through the points; null when the host makes none.
MCObjectHandle MakeClosedPolygon(const std::vector<WorldPt>& points);
// Regenerates the object, moves it by WorkpiecePlacement and puts it into the group (when there is one).
void PlaceEdgeMachining(PIOHandler& object, MCObjectHandle group);
// The segments of the face (0 front, 1 back) on the edge face, as (start, end) pairs, moved by distance
// towards the face's middle. The number of points.
int InwardEdgePoints(MeasureBoard& board, int list, int16_t edgeFace, double distance,
                     std::array<WorldPt3, MeasureBoard::kMaxFacePoints>& out);
// The indices of the pairs' points as one run along the edge, shared points once.
std::vector<int> EdgeChain(const WorldPt3* points, int count);
// The front face's edge face that runs along the board (x for horizontal boards, y for the others) and
// lies deepest in the unit by depthOf (a board point's depth), or, when that does not decide, farthest
// across the board; -1 when none.
int16_t BackEdgeFace(const MeasureBoard& board, bool horizontal, const std::function<double(const WorldPt3&)>& depthOf);
