#pragma once
// Whether a clothes-rail bearing (fitting kind 14) still has what carries it in its node: the first
// support on the node's left, the second on its right, each a carcass side or a middle side.

class CabinetUnit;
class FittingRecord;
class FrontNode;

// Both supports, or the one its mounting letter asks for ('B' and 'T' the second, 'S' the first); false
// without unit or node.
bool ClothesRailBearingFits(const FittingRecord& bearing, CabinetUnit* unit, FrontNode* node);
