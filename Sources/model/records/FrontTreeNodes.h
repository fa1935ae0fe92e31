#pragma once
// What model code asks of the nodes of a front tree, whose class lives in fronts: the unit lays its tree
// out, walks it and reads its notches and part kinds; the fitting list and the part list read a node.

#include <vector>

#include "core/settings/RegisteredOperation.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class FrontNode;
class UnitCounts;
class UnitModelBase;

struct FrontTreeNodes {
    // FrontNode::Layout of the root by the unit's front division, without hooks, messages shown.
    static RegisteredOperation<bool(FrontNode&, UnitModelBase&)>& LayOut();
    // FrontNode::CollectNotchPoints (points, useAKV, unit, offset, topAllowance).
    static RegisteredOperation<void(FrontNode&, std::vector<WorldPt3>&, bool, CabinetUnit*, double, double)>&
    CollectNotchPoints();
    static RegisteredOperation<bool(FrontNode&, int)>& UsesPartKind();
    // The thickness of the tree's plain front boards of a part kind (0 for none), and setting it on all of
    // them (true when one changed).
    static RegisteredOperation<double(FrontNode&, int)>& FrontBoardThickness();
    static RegisteredOperation<bool(FrontNode&, int, double)>& SetFrontBoardThickness();
    // FrontNode::GetThicknessOfPartKind and SetThicknessOfPartKind of the root: any part kind of the tree.
    static RegisteredOperation<double(FrontNode&, int)>& PartThickness();
    static RegisteredOperation<bool(FrontNode&, int, double)>& SetPartThickness();
    // Whether a node of the tree asks for a front or back notch of the carcass sides next to it.
    static RegisteredOperation<bool(FrontNode&)>& AsksForCarcass();
    // The first termination kind of the tree's node of an id; false when the tree has no such node.
    static RegisteredOperation<bool(FrontNode&, int32_t, int32_t&)>& TerminationKind1();
    static RegisteredOperation<void(FrontNode&, void (*)(FrontNode*, void*), void*)>& WalkTree();
    // The node holds the divider before it: it has a parent, is not the first child and has a kind letter.
    static RegisteredOperation<bool(const FrontNode&)>& HoldsDivider();
    // Adds the node's door or drawer to the unit's counts.
    static RegisteredOperation<void(FrontNode&, UnitCounts&)>& CountFronts();
};
