#pragma once
// Whether a clothes-rail bearing (fitting kind 14) still has what carries it in its node: the side
// support (a carcass side or a middle side on each side) and the top support (the carcass top or a
// construction bottom above). The end points of a rail in its compartment.

#include <cstdint>

#include "sdk/WorldGeometry.h"

class CabinetUnit;
class FittingRecord;
class FrontNode;

// Both supports, or the one its mounting letter asks for ('B' and 'T' the top, 'S' the sides); false
// without unit or node.
bool ClothesRailBearingFits(const FittingRecord& bearing, CabinetUnit* unit, const FrontNode* node);

namespace clothes_rails {

// A board on each side: the carcass side where the node has no neighbour, else a middle side.
bool HasSideSupport(CabinetUnit* unit, const FrontNode* node);
// A board above: the carcass top without a node above, else a construction bottom.
bool HasTopSupport(CabinetUnit* unit, const FrontNode* node);

// The node of the tree below root with that id; none for the root's id and the carcass (ids up to 0).
const FrontNode* RailNode(const FrontNode& root, int32_t id);
// The node whose left face bounds the rail: the first real middle side to the left, or the node itself.
const FrontNode& LeftBoundary(const FrontNode& root, const FrontNode& node);
// The inner end points of a rail in the compartment (front-view x, height y); with a fitting each end
// moves in by half its length compensation.
void ComputeRailEnds(const FittingRecord* fitting, const FrontNode& root, const FrontNode& node, WorldPt3& left,
                     WorldPt3& right);

}  // namespace clothes_rails
