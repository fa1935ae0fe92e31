#pragma once
// Whether a clothes-rail bearing (fitting kind 14) still has what carries it in its node: the side
// support (a carcass side or a middle side on each side) and the top support (the carcass top or a
// construction bottom above).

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

}  // namespace clothes_rails
